#pragma once
// Small rules the 990 and 990-EZ writers and checks share.

#include <QString>

#include <functional>

class ICalcElement;
class TCalcSchedule;
class TErrorEntry;
class TQoformInfo;

// The exempt status a return may be filed under: "501(c)(n)" with n from 1
// to 29 but 20 and 24, "4947(a)(1)" or "527".
bool ValidExemptStatus(const QString& status);
// The number between the status's last "(" and last ")": "4" of
// "501(c)(4)"; "" when there is none.
QString Sec501cNumber(const QString& status);
// The status begins "501(c)" but is not a 501(c)(3).
bool IsOther501c(const QString& status);

// The explanation notes of the return (DmFed's notes): whether the note of
// a key holds text, and its text as e-file text (one line, plain).
bool HasNote(const QString& key);
QString NoteXmlText(const QString& key);
// The note's text as plain text with its line breaks kept.
QString NotePlainText(const QString& key);

// Whole dollars of an element's or a cell's text (0 for an empty text).
qint64 Dollars(const ICalcElement* element);
qint64 Dollars(const QString& text);
// A Boolean answer: "Y", "true", "X" or "1".
bool IsTrue(const ICalcElement* element);
bool IsTrue(const QString& text);
// The cell of a grid row as text, "" for a missing column or row.
QString Cell(TCalcSchedule* grid, int row, const QString& column);
// Whole dollars as the pages show them, "1,234,567", for a message that
// names a figure.
QString ShownDollars(qint64 amount);

// The names of a grid's first `maxRows` rows (-1: all) that the writer
// sends as a person's — the rows `isPerson` answers for, every row without
// it — checked against the IRS type (TErrorEntry::CheckPersonName). The jump
// goes to "row," + control and the message names `field` and the row.
void CheckPersonNameRows(TErrorEntry& errors, TQoformInfo* page, TCalcSchedule* grid, const QString& column,
                         const QString& control, const QString& field, int maxRows = -1,
                         const std::function<bool(int row)>& isPerson = {});
