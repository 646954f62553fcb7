#pragma once
// Typing into a grid as the preparer does, by real key events, with the
// message boxes the program shows answered as they come up: a refusal's box
// runs an event loop of its own while the grid's move is still under way,
// which a recorder standing in for the boxes would hide.

#include <QString>
#include <QStringList>

class QLineEdit;
class QTableWidget;

// Types the keys one by one where the focus is (the first opens the grid's
// current cell, the others reach its editor), then Tab; every message box
// shown meanwhile is answered OK. Answers what the boxes said.
QStringList TypeThenTab(const QString& keys);

// The grid's open line editor, else null.
QLineEdit* OpenLineEditor(const QTableWidget& grid);
