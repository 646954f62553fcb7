/*
 * Helpers shared by the K-2 pages. They cover wording that depends on the client type, how stored
 * countries, sources and categories are displayed, and "$"-delimited line lists. Tabbed list
 * entries are mapped to table rows through a row number held in each entry's last field. Table
 * rows are sorted in place by a series of exchanges. Line rows are added from the new-line dialog,
 * and the asset-line table is defined here. TFmK2Page recalculates through the K-2 module and
 * commits a focused edit before the page moves on.
 */
#include "modules/foreign/k2/K2Common.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/foreign/k2/DgK2NewRec.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace K2 {

namespace {

// Without TaxApi this gives a null character, so the client counts as neither an S corporation nor
// a partnership.
QChar ClientType() { return TaxApi ? TaxApi->GetClType() : QChar(); }

QString Cell(const TCalcSchedule* table, int row, QStringView column)
{
    return const_cast<TCalcSchedule*>(table)->GetSchItem(row, column)->Text();
}

// "12" gives 12 and "", "6a" gives 6 and "a": numbers first, then the letter.
std::pair<int, QString> LineOrder(const QString& lineNumber)
{
    // Counts the leading digits: "12" gives 12 and "", "6a" gives 6 and "a". With no leading digit
    // the number is 0.
    int digits = 0;
    while (digits < lineNumber.size() && lineNumber.at(digits).isDigit())
        ++digits;
    return {lineNumber.left(digits).toInt(), lineNumber.mid(digits)};
}

}  // namespace

bool IsSCorp() { return ClientType() == u'S'; }

bool IsPartnership() { return ClientType() == u'P'; }

// Any client that is not an S corporation, including an unknown one, gets the partner wording.
QString ByClientType(const QString& partner, const QString& shareholder) { return IsSCorp() ? shareholder : partner; }

QString Title()
{
    return ByClientType(u"Partners' Distributive Share Items - International"_s,
                        u"Shareholders' Pro Rata Share Items - International"_s);
}

QString CountryShown(const QString& codeOrCountry)
{
    // Only a two-character value is treated as a code; anything longer is returned as it stands.
    if (codeOrCountry.size() != 2)
        return codeOrCountry;
    // A code the IRS's list lacks still shows what was stored.
    const QString name = CountryCodeToName(codeOrCountry);
    return name.isEmpty() ? codeOrCountry : name;
}

QString ReceiptsSourceShown(const QString& stored)
{
    // The stored "Sourced by SH" is shown as "Ptnr Src" unless the client is an S corporation.
    if (stored == u"Sourced by SH"_s)
        return ByClientType(u"Ptnr Src"_s, u"SH Src"_s);
    if (stored == u"U.S. source"_s)
        return u"US Src"_s;
    return stored;
}

QString CategoryShown(const TCalcSchedule* table, int row)
{
    return CategoryShown(table, row, ByClientType(u"Ptnr srcd"_s, u"Src by SH"_s));
}

QString CategoryShown(const TCalcSchedule* table, int row, const QString& sourcedByOwners)
{
    // A missing table or an out-of-range row gives an empty string.
    if (!table || row < 0 || row >= table->RowCount())
        return {};
    const QString category = Cell(table, row, u"Category");
    // Rows from Form 1118, and any row with a category, show that category unchanged. Only other
    // rows fall back to the sourcing method held in OtherFld.
    if (Cell(table, row, u"Form") == u"1118"_s || !category.isEmpty())
        return category;
    const QString source = Cell(table, row, u"OtherFld");
    if (source == u"U.S. source"_s)
        return u"U.S. srcd"_s;
    if (source == u"Sourced by SH"_s)
        return sourcedByOwners;
    return {};
}

bool IsSourcingMethod(const QString& categoryOrSource)
{
    return categoryOrSource == u"U.S. source"_s || categoryOrSource == u"Sourced by SH"_s;
}

bool InDollarList(const QString& list, const QString& item)
{
    // The "$" on each side stops "6" from matching inside "$6a$", and an empty item never matches.
    return !item.isEmpty() && list.contains(u"$"_s + item + u"$"_s);
}

QString RestrictLines(QString lineList, const QString& caption, bool checked)
{
    // Checking "2" on an empty list gives "$2$"; then checking "4" gives "$2$4$". Clearing "2"
    // removes "2$" after the leading "$", leaving "$4$". Clearing the last line leaves "$", which
    // becomes empty, meaning every line.
    if (checked) {
        if (lineList.isEmpty())
            lineList = u"$"_s;
        if (!InDollarList(lineList, caption))
            lineList += caption + u"$"_s;
        return lineList;
    }
    if (const int at = lineList.indexOf(u"$"_s + caption + u"$"_s); at >= 0)
        lineList.remove(at + 1, caption.size() + 1);
    return lineList == u"$"_s ? QString() : lineList;
}

int RowOfEntry(const TRkTabbedListBox* list, int entry)
{
    if (!list || entry < 0 || entry >= list->count())
        return -1;
    // The last tab-separated field of an entry holds its table row. When that field is not a
    // number, the result is -1.
    const QStringList fields = list->item(entry)->text().split(u'\t');
    bool ok = false;
    const int row = fields.last().trimmed().toInt(&ok);
    return ok ? row : -1;
}

int EntryOfRow(const TRkTabbedListBox* list, int row)
{
    if (!list || row < 0)
        return -1;
    // A linear scan that returns the first entry holding the row.
    for (int entry = 0; entry < list->count(); ++entry)
        if (RowOfEntry(list, entry) == row)
            return entry;
    return -1;
}

int SelectedRowOfEntry(const TRkTabbedListBox* list) { return RowOfEntry(list, F1118::SelectedRow(list)); }

namespace {

// Takes left-button releases on the heading and runs the click; other events pass on. Parented to
// the heading, so it is deleted with it.
class K2Common_HeadingClick : public QObject {
public:
    K2Common_HeadingClick(QLabel* head, std::function<void()> click) : QObject(head), FClick(std::move(click)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (FClick)
                FClick();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> FClick;
};

}  // namespace

void ListHeads(QLabel* label, const TRkTabbedListBox* list, const QString& text)
{
    if (!label || !list)
        return;
    // Plain text in the list's font, so the heading lines up with the list's tabbed columns.
    label->setTextFormat(Qt::PlainText);
    label->setFont(list->font());
    if (!text.isEmpty())
        label->setText(text);
}

void SortHeading(QLabel* head, const std::function<void()>& click)
{
    if (!head)
        return;
    head->setCursor(Qt::PointingHandCursor);
    head->installEventFilter(new K2Common_HeadingClick(head, click));
}

namespace {

void K2Select(TRkTabbedListBox* list, int entry)
{
    {
        // The selection is changed with the list's signals blocked, so none of them fire. OnClick
        // is then called once directly, even when entry is -1.
        const QSignalBlocker quiet(list);
        list->clearSelection();
        list->setCurrentRow(entry);
        if (entry >= 0)
            list->item(entry)->setSelected(true);
    }
    if (list->OnClick)
        list->OnClick(list);
}

}  // namespace

void SelectShownRow(TRkTabbedListBox* list, TCalcSchedule* table)
{
    if (!list || !table)
        return;
    // A current row past the table's end counts as none. Without a matching entry the first entry
    // is selected, and its row becomes the table's current row.
    int entry = EntryOfRow(list, table->Current() < table->RowCount() ? table->Current() : -1);
    if (entry < 0 && list->count() > 0) {
        entry = 0;
        if (const int row = RowOfEntry(list, 0); row >= 0)
            table->SetCurrent(row);
    }
    K2Select(list, entry);
}

void SelectAfterDelete(TRkTabbedListBox* list, int position)
{
    if (!list)
        return;
    // The position is clamped to the last entry. With four entries left, position 4 selects entry
    // 3; with none left, -1 clears the selection.
    K2Select(list, list->count() == 0 ? -1 : std::min(position, list->count() - 1));
}

void UpdateSelectedEntry(TRkTabbedListBox* list, const TCalcSchedule* table,
                         const std::function<QString(int row)>& entry)
{
    const int item = F1118::SelectedRow(list);
    const int row = RowOfEntry(list, item);
    // Only the selected entry is rewritten, and only when its row lies inside the table.
    if (row >= 0 && table && row < table->RowCount())
        F1118::SetEntry(list, item, entry(row));
}

void SortRows(TCalcSchedule* table, const std::function<bool(int a, int b)>& less)
{
    if (!table || table->RowCount() < 2)
        return;
    std::vector<int> order(size_t(table->RowCount()));
    std::iota(order.begin(), order.end(), 0);
    // stable_sort keeps rows that compare equal in their old order; the permutation is then
    // applied with ExchangeRecords.
    std::stable_sort(order.begin(), order.end(), less);
    // order[i] is the row (as it was) that belongs at i; where[r] is where
    // that row stands now, as the exchanges move it.
    std::vector<int> where(order.size()), at(order.size());
    std::iota(where.begin(), where.end(), 0);
    std::iota(at.begin(), at.end(), 0);
    for (int i = 0; i < int(order.size()); ++i) {
        // For order [2,0,1], i=0 exchanges 0 and 2, and i=1 exchanges 1 and 2. At i=2 the row is
        // already in place, giving rows 2,0,1. at[i] is the original row now standing at i, so
        // both maps stay in step.
        const int from = where[size_t(order[size_t(i)])];
        if (from == i)
            continue;
        table->ExchangeRecords(i, from);
        const int displaced = at[size_t(i)];
        std::swap(at[size_t(i)], at[size_t(from)]);
        where[size_t(order[size_t(i)])] = i;
        where[size_t(displaced)] = from;
    }
}

// Line numbers compare as a number first, then by letter, so "6b" comes after "6a" and "10" after
// "9". The result is negative, zero or positive.
int SortLineIDbyLineNum(const QString& lineIdA, const QString& lineIdB)
{
    const auto a = LineOrder(TTransferToK2::GetLineNumber(lineIdA));
    const auto b = LineOrder(TTransferToK2::GetLineNumber(lineIdB));
    if (a.first != b.first)
        return a.first - b.first;
    return QString::compare(a.second, b.second);
}

bool AskNewLine(QWidget* owner, const QString& caption, const QString& dlgType, const QString& presetLine,
                TNewLine& line)
{
    TFmDgK2NewRec dialog(owner);
    dialog.setWindowTitle(caption);
    dialog.ReqInfo->SetDlgType(dlgType);
    // Only the income and deduction dialogs are preset with the caller's line.
    if (dlgType == u"Income"_s || dlgType == u"Deducs"_s)
        dialog.ReqInfo->SetLineNum(presetLine);
    // Any result but mrOk returns false and leaves line unchanged.
    if (dialog.ShowModal() != mrOk)
        return false;
    line.LineNum = dialog.ReqInfo->LineNum();
    line.CodeOrCountry = dialog.ReqInfo->CodeOrCountry();
    line.CategoryOrSrc = dialog.ReqInfo->CategoryOrSrc();
    return true;
}

int AddLineRow(TCalcSchedule* table, TCalcElement* counter, const TNewLine& line, const QString& codeField,
               bool withLine)
{
    // The new row gets the counter's next ID and Form "User". A sourcing method goes into
    // OtherFld, anything else into Category. The row becomes the table's current row.
    const int row = table->AddRow();
    table->GetSchItem(row, u"ID")->SetText(DmSchK2->NextID(counter));
    if (withLine)
        table->GetSchItem(row, u"LineID")->SetText(TTransferToK2::GetLineID(line.LineNum));
    table->GetSchItem(row, u"Form")->SetText(u"User"_s);
    if (!codeField.isEmpty())
        table->GetSchItem(row, codeField)->SetText(line.CodeOrCountry);
    table->GetSchItem(row, IsSourcingMethod(line.CategoryOrSrc) ? u"OtherFld" : u"Category")
        ->SetText(line.CategoryOrSrc);
    table->SetCurrent(row);
    return row;
}

bool TAssetLine::IsSum() const { return QStringView(ID) == u"Apportion"; }

bool TAssetLine::IsLine2() const { return QStringView(ID) == u"Sec734"; }

const std::vector<TAssetLine>& AssetLines()
{
    static const std::vector<TAssetLine> lines = {
        {u"1", u"Total average value of assets", u"AvgValue", u"Avg"},
        {u"2", u"Sections 734(b) and 743(b) adjustment to assets - average value", u"Sec734", u"734"},
        {u"3", u"Assets attracting directly allocable interest expense under Regulations section 1.861-10(e)",
         u"Assets10e", u"10e"},
        {u"4", u"Other assets attracting directly allocable interest expense under Regulations section 1.861.10T",
         u"Assets10T", u"10T"},
        {u"5", u"Assets excluded from apportionment formula", u"Excluded", u"Excl"},
        {u"6a", u"Total assets used for apportionment  (Line 1 minus the sum of lines 3, 4, and 5)", u"Apportion",
         u"Sum"},
        {u"6b", u"Assets attracting business interest expense", u"BusExp", u"Bus"},
        {u"6c", u"Assets attracting investment interest expense", u"InvExp", u"Inv"},
        {u"6d", u"Assets attracting passive activity expense", u"Passive", u"Pas"},
        {u"7", u"Basis in stock of 10%-owned noncontrolled foreign corporations (see attachment)", u"Stock10",
         u"Stk"},
        {u"8", u"Basis in stock of CFCs (see attachment)", u"CFC", u"CFC"},
    };
    return lines;
}

QString GridLineDescriptions(const TclcK2Grid& grid)
{
    QStringList lines;
    // One text line per line ID in the grid's order: number, ID and description, separated by
    // tabs.
    for (const QString& id : grid.LineIDs()) {
        const QString number = grid.GetLineNumber(id);
        lines << number + u"\t"_s + id + u"\t"_s + grid.GetLineDescription(number);
    }
    return lines.join(u'\n');
}

QStringList OtherCategoryEntries(const TclcK2Grid& grid, const QString& lineList, int rows,
                                 const std::function<std::pair<QString, QString>(int row)>& lineAndCategory,
                                 const std::function<QString(int row, const TOthCatLine& line)>& entry)
{
    QStringList entries;
    for (const QString& id : grid.LineIDs()) {
        TOthCatLine line;
        line.Number = grid.GetLineNumber(id);
        line.Description = grid.GetLineDescription(line.Number);
        line.LineAndDesc = line.Number + u". "_s + line.Description;
        // The description is read before the filter; an empty lineList keeps every line.
        if (!lineList.isEmpty() && !InDollarList(lineList, line.Number))
            continue;
        for (int row = 0; row < rows; ++row) {
            const auto [lineID, category] = lineAndCategory(row);
            // A row counts only when its LineID is this line's ID and the grid treats its category
            // as an other category.
            if (lineID.isEmpty() || lineID != id || !grid.IsOtherCategory(category))
                continue;
            entries << entry(row, line);
            // Only a line's first entry shows its number and description.
            line.Number.clear();
            line.Description.clear();
        }
    }
    return entries;
}

TOthCatLine OthCatLineOfEntry(const TRkTabbedListBox* list, int entry, int lineAndDescField)
{
    // Number from field 0, description from field 1, and line-and-description from the field the
    // caller gives.
    return {list->GetField(entry, 0), list->GetField(entry, 1), list->GetField(entry, lineAndDescField)};
}

QString OthCatShown(const QString& category)
{
    // "901j(CU" gives "901j(" plus CountryCodeToName of "CU" plus ")"; without "(" the result is
    // empty.
    const int open = category.indexOf(u'(');
    if (open < 0)
        return {};
    return category.left(open + 1) + CountryCodeToName(category.mid(open + 1, 2)) + u")"_s;
}

}  // namespace K2

void TFmK2Page::Recalculate(QObject* sender)
{
    // All schedules are recalculated only when the module exists, but AfterRecalculate always
    // runs.
    if (DmSchK2)
        DmSchK2->CalculateAllSchedules(nullptr);
    AfterRecalculate(sender);
}

void TFmK2Page::ShowYearAndTitle()
{
    if (lbYear && TaxApi)
        lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    if (auto* title = findChild<QLabel*>(u"lbTitle"_s))
        title->setText(K2::Title());
}

void TFmK2Page::ShownListClick(TRkTabbedListBox* list, TCalcSchedule* table, const std::function<void(int row)>& bind,
                               const std::function<void(bool selected)>& enable)
{
    // The row is taken from the selected entry's stored row number, not from its position in the
    // list.
    RowClick(K2::SelectedRowOfEntry(list), table, bind, enable);
}

bool TFmK2Page::FinishEntry(TSEdit* edit)
{
    // An edit without focus has nothing pending, so entry is finished.
    if (!edit || !edit->hasFocus())
        return true;
    try {
        // MakeExit commits the typed value. An EAbort fails quietly, while any other Exception is
        // shown against the edit; both make the caller stop.
        edit->MakeExit();
    } catch (const EAbort&) {
        return false;
    } catch (const Exception& e) {
        ShowEntryMessage(edit, e.Message());
        return false;
    }
    return true;
}
