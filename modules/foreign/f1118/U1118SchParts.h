#pragma once
// What the Schedule C, D, E and G pages share: the Schedule A row they work
// on, the foreign corporation it names, the PTEP groups and the headings
// over their lists.
//
// Each of these pages binds its fields to the current row of a table nested
// in the current 1118. Writing into a row that is not there makes it, so a
// page whose row is missing keeps its fields disabled: an entry typed there
// would otherwise make a Schedule A row (or a Form 1118) that names nothing.

#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;
class TCalcSchedule;

namespace F1118Sch {

// The Schedule A and B rows of the 1118 being worked on; none without one.
TCalcSchedule* SchARows();
// The current Schedule A row of the 1118 being worked on, -1 when there is none.
int CurrentSchARow();

// The corporation a Schedule A row names (its row of so1118Corp), -1 for a
// code row or a corporation that is gone.
int CorpRowOf(TCalcSchedule* rows, int row);
// A code row shows its code in the code label; a corporation row its
// identification in the name label; the other label is emptied.
void ShowIdentification(TCalcSchedule* rows, int row, QLabel* code, QLabel* name);
// The unit a corporation reports for: its QBU branch name, else its QBU name.
QString UnitName(int corpRow);
// The corporation of the current Schedule A row made current in
// so1118Corp, so the corporations dialog opens on it.
void MakeRowCorpCurrent();

// "description" + tab + "code" for each PTEP group.
const QStringList& PTEPGroupItems();

// A heading line over a list of a fixed-width font: each caption starting
// at its tab stop (in characters, the first at 0), a right-aligned one
// (rightWidth > 0) ending where a right-justified amount of that width ends.
struct THeading {
    QString Caption;
    int RightWidth = 0;
};
QString HeadingText(const QList<THeading>& headings, const QList<int>& stops);
// The label set in the list's own font, so its captions stand over the columns.
void UseListFont(QLabel* label, const QWidget* list);

}  // namespace F1118Sch
