#pragma once
// Typing into a grid as the preparer does, by real key events, with the
// message boxes the program shows answered as they come up: a refusal's box
// runs an event loop of its own while the grid's move is still under way,
// which a recorder standing in for the boxes would hide.

#include <QString>
#include <QStringList>

class QLineEdit;
class QTableWidget;
class TFmGridDlg;

// Types the keys one by one where the focus is (the first opens the grid's
// current cell, the others reach its editor), then Tab; every message box
// shown meanwhile is answered OK. Answers what the boxes said.
QStringList TypeThenTab(const QString& keys);

// The grid's open line editor, else null.
QLineEdit* OpenLineEditor(const QTableWidget& grid);

// Types the keys into the dialog's cell at row and column and leaves it by
// Tab: expects the move refused with the message and the cell open again,
// the focus in it, its refused text selected; then the retyped entry, over
// it, accepted without a message and the cursor moved on.
void ExpectRefusedEntryRetyped(TFmGridDlg& dialog, int row, int column, const QString& keys, const QString& refused,
                               const QString& message, const QString& retyped);
