#pragma once
// What both Schedule H pages share: the "Form 1118 category:" list, the
// binding of an edit to a schedule record found by its ID, and amount
// columns that stay under their headings.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QWidget;
class TRkTabbedListBox;
class TCalcSchedule;
class TSEdit;

namespace SchH {

// An edit of a record's field. A category line's record is the ID with
// "-" and the chosen category appended.
struct TRecordEdit {
    QString Id;
    QString Field;
    bool CategoryLine = false;
    TSEdit* Edit = nullptr;
};

// The category list of a page: an empty line (no category chosen), the
// module's categories, then the category after the first "-" of every
// record ID that holds one, and the category now chosen; each once.
QStringList CategoryItems(const QStringList& moduleCategories, const QStringList& recordIds, const QString& chosen);

// The IDs of a table's records (its "ID" column).
QStringList RecordIds(const TCalcSchedule* records);

// Binds every edit to its record's field, the records found by find (-1:
// absent, which raises "Invalid ID (" + ID + ") in HookupEdits" with the
// edits bound so far kept). With no category chosen the category lines'
// edits are bound to nothing and show nothing.
void BindRecords(const QList<TRecordEdit>& edits, TCalcSchedule* records, const QString& category,
                 const std::function<int(const QString& id)>& find);
// Lets every edit go of its record, before records are dropped.
void UnbindRecords(const QList<TRecordEdit>& edits);

// The Form 1118 (row of so1118) of a category as the category list shows
// it ("GEN", "901j - Cuba"); -1 when the return has none.
int FormOfCategory(const QString& category);

// The edits of the category lines.
QList<QWidget*> CategoryEdits(const QList<TRecordEdit>& edits);

// The amount edits of the page (those of amountChars characters) and its
// column cells (labels made by ColumnCell) take one width, so that every
// column stands under its heading.
void LineUpColumns(QWidget* page, int amountChars);
// A heading over a tabbed list, in the list's font: each line's fields set
// at the list's tab stops, a field right-justified in the width given for
// its column (0: from the stop), as the list sets its amounts.
void SetListHeading(QLabel* label, const TRkTabbedListBox* list, const QList<QStringList>& lines,
                    const QList<int>& rightJustified);

// Marks a label made by the page as a column cell (a heading or a gap).
void MarkColumnCell(QWidget* label);

}  // namespace SchH
