#include "modules/foreign/k2/UK2Deducs.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/foreign/common/Ovaris.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Pairs the class name with a factory that builds the page on the given parent widget.
const TOvarisClass RegisteredFmK2Deducs(u"TFmK2Deducs", [](QWidget* p) -> QWidget* { return new TFmK2Deducs(p); });

// Tab stops in character columns, turned into pixels by K2Ded_LineUpHeadings. Deduction entries:
// line number 0-4, description 4-50, empty gap 50-55, category 55-71, value after 71.
const QList<int> K2Ded_DeducStops = {4, 50, 55, 71};
const QList<int> K2Ded_RandEStops = {4, 13, 66};
// Other deductions: description 0-45, empty gap 45-50, category 50-69, value after 69.
const QList<int> K2Ded_OtherStops = {45, 50, 69};
// The row index that ends an entry is for the page, not the preparer: its
// stop lies past any width the list is given.
constexpr int K2Ded_HiddenStop = 400;

// Reads a cell's text by row and column name; the table is taken const so the const entry builders
// can call it.
QString K2Ded_Cell(const TCalcSchedule* table, int row, QStringView column)
{
    return const_cast<TCalcSchedule*>(table)->GetSchItem(row, column)->Text();
}

// A heading over a list's column: as wide as the column, in the list's font.
TControlDef K2Ded_Heading(const QString& name, const QString& caption) { return Label(name, caption); }

// Each heading needs one more entry than there are stops: heading i spans from stop i-1 to stop i,
// and the last spans amountWidth characters. Example with a 7-pixel '0' and a 1-pixel frame
// (indent 4), deduction stops 4, 50, 55, 71 and width 12: widths 32, 322, 35, 112 and 84 pixels.
void K2Ded_LineUpHeadings(const TRkTabbedListBox* list, const QList<QLabel*>& headings, const QList<int>& stops,
                          int amountWidth)
{
    const QFontMetrics metrics(list->font());
    // One column unit is the advance of '0' in the list's own font, so headings and entries scale
    // together.
    const int charWidth = metrics.horizontalAdvance(u'0');
    // The list draws its text inside its frame and the item's margin.
    const int indent = list->frameWidth() + 3;
    for (int i = 0; i < headings.size(); ++i) {
        QLabel* heading = headings.at(i);
        heading->setFont(list->font());
        // stops.value gives 0 past the end, so the first column starts at the left edge.
        const int start = i == 0 ? 0 : stops.value(i - 1);
        const bool last = i + 1 == headings.size();
        int width = last ? amountWidth * charWidth : (stops.value(i) - start) * charWidth;
        if (i == 0)
            width += indent;
        // Only the first heading is indented, since only the first column starts inside the frame
        // and margin.
        heading->setIndent(i == 0 ? indent : 0);
        if (last)
            heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        heading->setFixedWidth(width);
        heading->setContentsMargins(0, 0, 0, 0);
    }
    // The row's own spacing would push each heading right of its column.
    if (!headings.isEmpty())
        if (QWidget* parent = headings.front()->parentWidget())
            if (parent->layout())
                for (QLayout* row : parent->findChildren<QLayout*>())
                    if (row->indexOf(headings.front()) >= 0)
                        row->setSpacing(0);
}

// A SIC code as a number for the sort: codes without one first.
int K2Ded_SICOrder(const QString& sic)
{
    // " 123 " gives 123; an empty or non-numeric code such as "12a" gives -1, so blank codes sort
    // ahead of code 0.
    bool ok = false;
    const int number = sic.trimmed().toInt(&ok);
    return ok ? number : -1;
}

// Picks the given tab-separated fields of one entry; a null list or an item out of range, such as
// -1 with nothing selected, gives an empty list.
QStringList K2Ded_Fields(const TRkTabbedListBox* list, int item, std::initializer_list<int> fields)
{
    QStringList values;
    if (!list || item < 0 || item >= list->count())
        return values;
    for (int field : fields)
        values << F1118::EntryField(list, item, field);
    return values;
}

// The first entry whose fields are these; -1 with none.
int K2Ded_FindEntry(const TRkTabbedListBox* list, const QStringList& values, std::initializer_list<int> fields)
{
    // No values means nothing was selected before the sort, so nothing is made current. Among
    // identical entries, the first one wins.
    if (values.isEmpty())
        return -1;
    for (int item = 0; item < list->count(); ++item)
        if (K2Ded_Fields(list, item, fields) == values)
            return item;
    return -1;
}

}  // namespace

// Builds the page declaratively; the .To(&member) calls fill the member pointers during BuildPage,
// so every lookup and setup that uses them must follow it.
TFmK2Deducs::TFmK2Deducs(QWidget* parent) : TFmK2Page(parent, u"TFmK2Deducs"_s, 21099)
{
    std::vector<TControlDef> firstBoxes, secondBoxes;
    for (int line = 25; line <= 48; ++line) {
        const QString caption = QString::number(line);
        TControlDef box = Check(u"cb"_s + caption, QString(), caption)
                              .Checked(u"Line"_s)
                              .WithHint(TTransferToK2::GetLineDescription(caption))
                              .Click([this](TQoCheckBox* b) { cbLineClick(b); });
        // Line 32 has a section of its own below.
        if (line == 32)
            box.Disabled();
        (line <= 36 ? firstBoxes : secondBoxes).push_back(std::move(box));
    }

    BuildPage(this, Page(u"Schedule K-2"_s, {
        Section(QString(), {
            Row({Label(u"lbYear"_s)}),
            Row({Label(u"lbTitle"_s)}).Across(),
            Note(u"Part II - Foreign Tax Credit Limitation"_s),
        }),
        Section(u"Section 2 - Deductions - Lines other than 32 and 49"_s, {
            Row(u"Show lines:"_s, std::move(firstBoxes)),
            Row(std::move(secondBoxes)),
            Row({K2Ded_Heading(u"lbLineSort"_s, u"Ln"_s).To(&lbLineSort),
                 K2Ded_Heading(u"lbDeducDescHead"_s, u"Description"_s),
                 K2Ded_Heading(u"lbDeducGapHead"_s, QString()),
                 K2Ded_Heading(u"lbDeducCatHead"_s, u"Category"_s),
                 K2Ded_Heading(u"lbDeducValueHead"_s, u"Value"_s)}).Across(),
            Row({List(u"lsDeduc"_s).Rows(7).To(&lsDeduc).Select([this](TRkTabbedListBox*) { lsDeducClick(); })})
                .Across(),
            Row({Button(u"bbAddDeduc"_s, u"Add"_s).Pressed([this](QAbstractButton*) { bbAddDeducClick(); }),
                 Button(u"bbDeleteDeduc"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { bbDeleteDeducClick(); })}),
            Row(u"Line Description"_s, {Amount(u"edOvrDeduc"_s).Length(9).To(&edOvrDeduc).Exit([this](TSEdit*) {
                    edDeducExit();
                })}).Named(u"lbLineDesc"_s),
        }),
        Section(u"Section 2, Deductions, Line 32 - Research && experimental (R&&E) expenses"_s, {
            Row({K2Ded_Heading(u"lbRandEGapHead"_s, QString()), K2Ded_Heading(u"lbSICSort"_s, u"SIC"_s).To(&lbSICSort),
                 K2Ded_Heading(u"lbProductLineHead"_s, u"Product line"_s),
                 K2Ded_Heading(u"lbRandEValueHead"_s, u"Value"_s)}).Across(),
            Row({List(u"lsRandE"_s).Rows(4).To(&lsRandE).Select([this](TRkTabbedListBox*) { lsRandEClick(); })})
                .Across(),
            Row({Button(u"bbAddRandE"_s, u"Add"_s).Pressed([this](QAbstractButton*) { bbAddRandEClick(); }),
                 Button(u"bbDeleteRandE"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { bbDeleteRandEClick(); })}),
            Row(u"SIC code:"_s, {Edit(u"edSIC"_s, u"DmSchK2.soK2RandESH.SIC"_s)
                                     .Type(ftOrdinal)
                                     .Length(3)
                                     .Chars(5)
                                     .To(&edSIC)
                                     .Exit([this](TSEdit* e) { edRandEExit(e); }),
                                 Label(u"lbDuplicate"_s).Hidden().To(&lbDuplicate)}),
            Row(u"Product line:"_s, {Edit(u"edProductLine"_s, u"DmSchK2.soK2RandESH.ProductLine"_s)
                                         .Length(25)
                                         .Chars(27)
                                         .To(&edProductLine)
                                         .Exit([this](TSEdit* e) { edRandEExit(e); })}),
            Row(u"Sourced by Partner:"_s, {Amount(u"edOvrRandE"_s, u"DmSchK2.soK2RandESH.Amount"_s)
                                               .Length(9)
                                               .To(&edOvrRandE)
                                               .Exit([this](TSEdit* e) { edRandEExit(e); })})
                .Named(u"lbOverride"_s),
        }).Named(u"lbRandEHdr"_s),
        Section(u"Section 2, Deductions, Line 49 - Other allocable deductions"_s, {
            Row({K2Ded_Heading(u"lbDescripSort"_s, u"Description"_s).To(&lbDescripSort),
                 K2Ded_Heading(u"lbOtherGapHead"_s, QString()), K2Ded_Heading(u"lbOtherCatHead"_s, u"Category"_s),
                 K2Ded_Heading(u"lbOtherValueHead"_s, u"Value"_s)}).Across(),
            Row({List(u"lsOther"_s).Rows(4).To(&lsOther).Select([this](TRkTabbedListBox*) { lsOtherClick(); })})
                .Across(),
            Row({Button(u"bbAddOther"_s, u"Add"_s).Pressed([this](QAbstractButton*) { bbAddOtherClick(); }),
                 Button(u"bbDeleteOther"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { bbDeleteOtherClick(); })}),
            Row(u"Description:"_s, {Edit(u"edDescrip"_s, u"DmSchK2.soK2DeducOther.Description"_s)
                                        .Length(27)
                                        .Chars(29)
                                        .To(&edDescrip)
                                        .Exit([this](TSEdit*) { edOtherExit(); })}),
            Row(u"Value:"_s, {Amount(u"edOvrOther"_s, u"DmSchK2.soK2DeducOther.Ovr"_s)
                                  .Length(9)
                                  .To(&edOvrOther)
                                  .Exit([this](TSEdit*) { edOtherExit(); })}),
        }).Named(u"lbOtherDeducHdr"_s),
    }));
    FindFrameLabels();
    // These labels are created by Named rows and sections, not bound with To, so they are found by
    // name after the page is built.
    lbLineDesc = FindControl<QLabel>(this, u"lbLineDesc"_s);
    lbOverride = FindControl<QLabel>(this, u"lbOverride"_s);
    lbRandEHdr = FindControl<QLabel>(this, u"lbRandEHdr"_s);
    lbOtherDeducHdr = FindControl<QLabel>(this, u"lbOtherDeducHdr"_s);
    if (lbLineDesc)
        lbLineDesc->setWordWrap(true);
    if (lbDuplicate)
        lbDuplicate->setStyleSheet(u"color: red; font-weight: bold"_s);

    // The hidden stop is added only where entries end with a row number, pushing that number out
    // of view; R&E entries carry none.
    lsDeduc->SetTabStops(K2Ded_DeducStops + QList<int>{K2Ded_HiddenStop});
    lsRandE->SetTabStops(K2Ded_RandEStops);
    lsOther->SetTabStops(K2Ded_OtherStops + QList<int>{K2Ded_HiddenStop});
    const auto labels = [this](std::initializer_list<const char16_t*> names) {
        QList<QLabel*> found;
        for (const char16_t* name : names)
            found << FindControl<QLabel>(this, QString::fromUtf16(name));
        return found;
    };
    // Heading names are listed left to right in column order, matching the stop lists; each value
    // column is 12 characters wide.
    K2Ded_LineUpHeadings(lsDeduc,
                         labels({u"lbLineSort", u"lbDeducDescHead", u"lbDeducGapHead", u"lbDeducCatHead",
                                 u"lbDeducValueHead"}),
                         K2Ded_DeducStops, 12);
    K2Ded_LineUpHeadings(lsRandE, labels({u"lbRandEGapHead", u"lbSICSort", u"lbProductLineHead", u"lbRandEValueHead"}),
                         K2Ded_RandEStops, 12);
    K2Ded_LineUpHeadings(lsOther,
                         labels({u"lbDescripSort", u"lbOtherGapHead", u"lbOtherCatHead", u"lbOtherValueHead"}),
                         K2Ded_OtherStops, 12);
    // The three headings that sort their tables: each is underlined, given a tooltip and handed
    // its click handler through K2::SortHeading.
    const std::pair<QLabel*, std::function<void()>> sorts[] = {
        {lbLineSort, [this] { lbLineSortClick(); }},
        {lbSICSort, [this] { lbSICSortClick(); }},
        {lbDescripSort, [this] { lbDescripSortClick(); }},
    };
    for (const auto& [sort, click] : sorts) {
        sort->setToolTip(u"Sort"_s);
        QFont underlined = sort->font();
        underlined.setUnderline(true);
        sort->setFont(underlined);
        K2::SortHeading(sort, click);
    }
    // Kept in line order 25 to 48, so the first checked box met in bbAddDeducClick is the lowest
    // checked line.
    for (int line = 25; line <= 48; ++line)
        LineBoxes << FindControl<TQoCheckBox>(this, u"cb"_s + QString::number(line));
}

TFmK2Deducs::~TFmK2Deducs() = default;

// Tables are rebound from the module on every turn, before anything reads them. The recalculation
// runs before any list is filled, so the values shown are current. UpdateRandESHSICForm runs
// before the R&E list is filled, and each list is filled before its selection is set, because
// selecting reads the list's entries.
void TFmK2Deducs::PageTurn(QObject* sender)
{
    ShowYearAndTitle();
    soDeduc = DmSchK2->soK2Deduc;
    soRandE = DmSchK2->soK2RandESH;
    soOther = DmSchK2->soK2DeducOther;
    if (lbOverride)
        lbOverride->setText(K2::ByClientType(u"Sourced by Partner:"_s, u"Sourced by SH:"_s));
    DmSchK2->CalculateAllSchedules(nullptr);
    FillListBoxDeduc();
    SelectListItemDeduc();
    DmSchK2->UpdateRandESHSICForm();
    FillListBoxRandE();
    SelectListItemRandE();
    FillListBoxOther();
    SelectListItemOther();
    TFmK2Page::PageTurn(sender);
}

void TFmK2Deducs::PageTurning(QObject*, QObject*)
{
    // The value edit holds its row's own element: a page put away lets go
    // of it, so that nothing reads a row the module drops meanwhile.
    edOvrDeduc->SetCalc(nullptr);
}

// Refreshes the duplicate SIC warning after the module recalculates.
void TFmK2Deducs::AfterRecalculate(QObject*) { ShowDuplicateSIC(); }

// ------------------------------------------------------------------ the deduction lines

QString TFmK2Deducs::GetListEntryDeduc(int row) const
{
    // The LineID cell is turned into a line number such as "31", and the description is looked up
    // from that number.
    const QString line = TTransferToK2::GetLineNumber(K2Ded_Cell(soDeduc, row, u"LineID"));
    // The whole description is under the list for the selected line; here
    // it keeps to its column so that the category and value stand in theirs.
    QString description = TTransferToK2::GetLineDescription(line);
    // Room is 50 - 4 - 1 = 45 characters; a 60-character description becomes its first 42
    // characters plus "...", 45 in all.
    const int room = K2Ded_DeducStops.at(1) - K2Ded_DeducStops.at(0) - 1;
    if (description.size() > room)
        description = description.left(room - 3) + u"..."_s;
    // Fields: line, description, empty gap, category, right-justified value, then the table row
    // behind the hidden stop. The row is needed because a filtered list's positions differ from
    // row numbers.
    return line + u'\t' + description + u'\t' + u'\t' + K2::CategoryShown(soDeduc, row) + u'\t' +
           F1118::rjn(K2Ded_Cell(soDeduc, row, u"Ovr")) + u'\t' + QString::number(row);
}

void TFmK2Deducs::FillListBoxDeduc()
{
    // With no table the list is emptied. With an empty LineList every row is listed; otherwise
    // only rows whose line number is in LineList.
    QStringList entries;
    if (soDeduc)
        for (int row = 0; row < soDeduc->RowCount(); ++row)
            if (LineList.isEmpty() ||
                K2::InDollarList(LineList, TTransferToK2::GetLineNumber(K2Ded_Cell(soDeduc, row, u"LineID"))))
                entries << GetListEntryDeduc(row);
    // Blocks selection signals so replacing the lines does not run the click handler part-way
    // through.
    const QSignalBlocker quiet(lsDeduc);
    lsDeduc->SetLines(entries);
}

void TFmK2Deducs::SelectListItemDeduc() { K2::SelectShownRow(lsDeduc, soDeduc); }

int TFmK2Deducs::GetActiveRecDeduc(int item) const { return K2::RowOfEntry(lsDeduc, item); }

void TFmK2Deducs::SetupDeduc()
{
    // The selected entry is mapped to its table row; a row that no longer exists counts as none.
    const int row = GetActiveRecDeduc(F1118::SelectedRow(lsDeduc));
    if (row >= 0 && soDeduc && row < soDeduc->RowCount()) {
        // Binds the value edit to that row's Ovr cell, so typing changes the table directly.
        edOvrDeduc->SetCalc(soDeduc->GetSchItem(row, u"Ovr"));
        return;
    }
    // With no valid row the edit is unbound and the description label goes back to its caption.
    edOvrDeduc->SetCalc(nullptr);
    lbLineDesc->setText(u"Line Description"_s);
}

void TFmK2Deducs::lsDeducClick()
{
    // With nothing selected, SetupDeduc is run first so the edit is unbound before the shared
    // click handling.
    if (K2::SelectedRowOfEntry(lsDeduc) < 0)
        SetupDeduc();
    ShownListClick(lsDeduc, soDeduc, [this](int) { SetupDeduc(); }, [this](bool) { EnableEditsDeduc(); });
}

void TFmK2Deducs::EnableEditsDeduc()
{
    const int row = GetActiveRecDeduc(F1118::SelectedRow(lsDeduc));
    const bool selected = row >= 0;
    // Enables or disables the edits between the deduction list and the R&E section heading, which
    // are the edits of the first section only.
    F1118::EnableDetail(F1118::ControlsBetween(this, lsDeduc, lbRandEHdr, F1118::ckEdits), selected);
    EnableControl(FindControl<QWidget>(this, u"bbDeleteDeduc"_s), selected);
    if (selected)
        lbLineDesc->setText(
            TTransferToK2::GetLineDescription(TTransferToK2::GetLineNumber(K2Ded_Cell(soDeduc, row, u"LineID"))));
}

void TFmK2Deducs::UpdateListItemDeduc()
{
    K2::UpdateSelectedEntry(lsDeduc, soDeduc, [this](int row) { return GetListEntryDeduc(row); });
}

void TFmK2Deducs::edDeducExit() { UpdateListItemDeduc(); }

void TFmK2Deducs::RestrictList(TQoCheckBox* box)
{
    // Adds or removes the box's line in LineList, then refills the list and re-runs the click so
    // the bound edit follows the new selection.
    LineList = K2::RestrictLines(LineList, box->text(), box->isChecked());
    FillListBoxDeduc();
    lsDeducClick();
}

void TFmK2Deducs::cbLineClick(TQoCheckBox* box) { RestrictList(box); }

void TFmK2Deducs::bbAddDeducClick()
{
    // The lowest checked line is offered as the default, and the set of checked lines says whether
    // the new row will be shown.
    QString defaultLine, shown;
    for (TQoCheckBox* box : LineBoxes)
        if (box->isChecked()) {
            if (defaultLine.isEmpty())
                defaultLine = box->text();
            shown = K2::RestrictLines(shown, box->text(), true);
        }
    K2::TNewLine line;
    if (!K2::AskNewLine(this, u"New line for Sch K-2, Part 2, Section 2 - Deductions"_s, u"Deducs"_s, defaultLine,
                        line))
        return;
    // A dialog closed without a line number adds nothing.
    if (line.LineNum.isEmpty())
        return;
    // The row is added to the table even when the filter hides it; it is appended to the list only
    // when no box is checked or its line is checked.
    const int row = K2::AddLineRow(soDeduc, DmSchK2->ceK2DeducID, line, QString(), true);
    if (!shown.isEmpty() && !K2::InDollarList(shown, line.LineNum))
        return;
    AppendAndSelect(lsDeduc, GetListEntryDeduc(row));
}

void TFmK2Deducs::bbDeleteDeducClick()
{
    // item is the list position and row is the table row; under a filter they differ.
    const int item = F1118::SelectedRow(lsDeduc);
    const int row = GetActiveRecDeduc(item);
    if (row < 0 || row >= soDeduc->RowCount()) {
        F1118::Inform(u"You must select the item you want to delete"_s);
        return;
    }
    // The value edit lets go of the row's element before the row goes.
    edOvrDeduc->SetCalc(nullptr);
    soDeduc->DeleteRecord(row);
    // Refilled rather than removing one entry, because every later row number shifts down by one
    // and the entries hold row numbers.
    FillListBoxDeduc();
    K2::SelectAfterDelete(lsDeduc, item);
}

QStringList TFmK2Deducs::GetDeducValuesToLookup(int item) const { return K2Ded_Fields(lsDeduc, item, {0, 2, 3}); }

void TFmK2Deducs::ResetDeducCurrentAfterSort(const QStringList& values)
{
    if (const int item = K2Ded_FindEntry(lsDeduc, values, {0, 2, 3}); item >= 0)
        soDeduc->SetCurrent(GetActiveRecDeduc(item));
}

// Steps: commit any typing (stop if refused), keep the selected entry's fields, unbind the edit
// while rows move, sort, refill, make the kept entry's row current, and select it again.
void TFmK2Deducs::lbLineSortClick()
{
    if (!StorePending({edOvrDeduc}))
        return;
    const QStringList kept = GetDeducValuesToLookup(F1118::SelectedRow(lsDeduc));
    edOvrDeduc->SetCalc(nullptr);
    K2::SortRows(soDeduc, [this](int a, int b) {
        // Rows are ordered by the line number in their LineID, not by the LineID text.
        return K2::SortLineIDbyLineNum(K2Ded_Cell(soDeduc, a, u"LineID"), K2Ded_Cell(soDeduc, b, u"LineID")) < 0;
    });
    FillListBoxDeduc();
    ResetDeducCurrentAfterSort(kept);
    SelectListItemDeduc();
}

// ------------------------------------------------------------------ lists of every row

void TFmK2Deducs::SelectWholeList(TRkTabbedListBox* list, TCalcSchedule* table)
{
    // A current row out of range in the table or the list falls back to the first entry, which
    // also becomes the table's current row. Example: current 5 with 3 entries selects entry 0; an
    // empty list selects nothing (-1).
    int row = table->Current();
    if (row < 0 || row >= table->RowCount() || row >= list->count()) {
        row = list->count() > 0 ? 0 : -1;
        if (table->RowCount() > 0)
            table->SetCurrent(0);
    }
    {
        const QSignalBlocker quiet(list);
        list->clearSelection();
        list->setCurrentRow(row);
        if (row >= 0)
            list->item(row)->setSelected(true);
    }
    // The signals were blocked while selecting, so the click handler is called here once
    // explicitly.
    if (list->OnClick)
        list->OnClick(list);
}

void TFmK2Deducs::WholeListClick(TRkTabbedListBox* list, TCalcSchedule* table, const std::function<void()>& enable)
{
    // No per-row setup is passed: these lists' edits name their fields by data path in the
    // constructor rather than being bound with SetCalc.
    ListClick(list, table, nullptr, [&](bool) { enable(); });
}

bool TFmK2Deducs::DeleteWholeListRow(TRkTabbedListBox* list, TCalcSchedule* table)
{
    // In these lists the list position is the table row, so the same index is deleted from both.
    const int row = F1118::SelectedRow(list);
    if (row < 0 || row >= table->RowCount()) {
        F1118::Inform(u"You must select the item you want to delete"_s);
        return false;
    }
    table->DeleteRecord(row);
    {
        const QSignalBlocker quiet(list);
        // takeItem only detaches the item from the list, so it is deleted here.
        delete list->takeItem(row);
    }
    K2::SelectAfterDelete(list, row);
    return true;
}

void TFmK2Deducs::AppendAndSelect(TRkTabbedListBox* list, const QString& entry)
{
    {
        const QSignalBlocker quiet(list);
        list->addItem(entry);
        list->clearSelection();
        list->setCurrentRow(list->count() - 1);
        list->item(list->count() - 1)->setSelected(true);
    }
    if (list->OnClick)
        list->OnClick(list);
}

bool TFmK2Deducs::StorePending(std::initializer_list<TSEdit*> edits)
{
    // Only a focused edit can hold typing not yet stored; MakeExit commits it through the edit's
    // exit handling.
    for (TSEdit* edit : edits) {
        if (!edit || !edit->hasFocus())
            continue;
        try {
            edit->MakeExit();
        } catch (const EAbort&) {
            edit->ResumeFocus();
            return false;
        } catch (const Exception& e) {
            // A refused entry keeps its edit and the order of the rows.
            F1118::Inform(e.Message());
            edit->ResumeFocus();
            return false;
        }
    }
    return true;
}

// ------------------------------------------------------------------ line 32

QString TFmK2Deducs::GetListEntryRandE(int row) const
{
    // The leading tab leaves field 0 empty, so the SIC is field 1 and the product line field 2;
    // there is no row number because positions equal rows.
    return u'\t' + K2Ded_Cell(soRandE, row, u"SIC") + u'\t' + K2Ded_Cell(soRandE, row, u"ProductLine") + u'\t' +
           F1118::rjn(K2Ded_Cell(soRandE, row, u"Amount"));
}

void TFmK2Deducs::FillListBoxRandE()
{
    F1118::FillList(lsRandE, soRandE, [this](int row) { return GetListEntryRandE(row); });
}

void TFmK2Deducs::SelectListItemRandE() { SelectWholeList(lsRandE, soRandE); }

void TFmK2Deducs::lsRandEClick() { WholeListClick(lsRandE, soRandE, [this] { EnableEditsRandE(); }); }

void TFmK2Deducs::EnableEditsRandE()
{
    const bool selected = F1118::SelectedRow(lsRandE) >= 0;
    F1118::EnableDetail(F1118::ControlsBetween(this, lsRandE, lbOtherDeducHdr, F1118::ckEdits), selected);
    EnableControl(FindControl<QWidget>(this, u"bbDeleteRandE"_s), selected);
}

void TFmK2Deducs::UpdateListItemRandE()
{
    const int row = F1118::SelectedRow(lsRandE);
    // A list position past the table's end leaves the entry as it is.
    if (row >= 0 && row < soRandE->RowCount())
        F1118::SetEntry(lsRandE, row, GetListEntryRandE(row));
}

void TFmK2Deducs::edRandEExit(TSEdit* edit)
{
    UpdateListItemRandE();
    if (edit == edSIC)
        EnableEditsRandE();
}

void TFmK2Deducs::bbAddRandEClick()
{
    // A new row gets the next ID from the module's counter, placeholder text and Form "User", and
    // is made current before it is listed.
    const int row = soRandE->AddRow();
    soRandE->GetSchItem(row, u"ID")->SetText(DmSchK2->NextID(DmSchK2->ceK2RandESHID));
    soRandE->GetSchItem(row, u"ProductLine")->SetText(u"New product line"_s);
    soRandE->GetSchItem(row, u"Form")->SetText(u"User"_s);
    soRandE->SetCurrent(row);
    AppendAndSelect(lsRandE, GetListEntryRandE(row));
}

void TFmK2Deducs::bbDeleteRandEClick()
{
    // Deleting may remove one of a duplicate pair, so the warning is checked again.
    if (DeleteWholeListRow(lsRandE, soRandE))
        ShowDuplicateSIC();
}

// Reads SICs from the list entries, so the list must be filled first.
void TFmK2Deducs::ShowDuplicateSIC()
{
    QString repeated;
    bool found = false;
    // Scans from the last entry back, comparing each with every earlier entry and stopping at the
    // first match; entry 0 has no earlier one. Example: SICs 100, 200, 100, 200 report 200, found
    // at entry 3.
    for (int item = lsRandE->count() - 1; item > 0 && !found; --item) {
        const QString sic = F1118::EntryField(lsRandE, item, 1);
        for (int earlier = 0; earlier < item && !found; ++earlier)
            if (F1118::EntryField(lsRandE, earlier, 1) == sic) {
                found = true;
                repeated = sic;
            }
    }
    // Repeated blank SICs raise no warning.
    if (found && !repeated.isEmpty()) {
        lbDuplicate->setText(u"Duplicate SIC entry ("_s + repeated + u")"_s);
        lbDuplicate->show();
    } else {
        lbDuplicate->hide();
    }
}

QStringList TFmK2Deducs::GetRandEValuesToLookup(int item) const { return K2Ded_Fields(lsRandE, item, {0, 1, 2}); }

void TFmK2Deducs::ResetRandECurrentAfterSort(const QStringList& values)
{
    // In this list the found entry's position is the table row, so it is made current directly.
    if (const int item = K2Ded_FindEntry(lsRandE, values, {0, 1, 2}); item >= 0)
        soRandE->SetCurrent(item);
}

void TFmK2Deducs::lbSICSortClick()
{
    if (!StorePending({edSIC, edProductLine, edOvrRandE}))
        return;
    const QStringList kept = GetRandEValuesToLookup(F1118::SelectedRow(lsRandE));
    K2::SortRows(soRandE, [this](int a, int b) {
        // Sorts by numeric SIC; blanks and non-numbers count as -1 and come first.
        return K2Ded_SICOrder(K2Ded_Cell(soRandE, a, u"SIC")) < K2Ded_SICOrder(K2Ded_Cell(soRandE, b, u"SIC"));
    });
    FillListBoxRandE();
    ResetRandECurrentAfterSort(kept);
    SelectListItemRandE();
}

// ------------------------------------------------------------------ line 49

QString TFmK2Deducs::GetListEntryOther(int row) const
{
    // Fields: description, empty gap, category, right-justified value, then the row number behind
    // the hidden stop.
    return K2Ded_Cell(soOther, row, u"Description") + u'\t' + u'\t' + K2::CategoryShown(soOther, row) + u'\t' +
           F1118::rjn(K2Ded_Cell(soOther, row, u"Ovr")) + u'\t' + QString::number(row);
}

void TFmK2Deducs::FillListBoxOther()
{
    F1118::FillList(lsOther, soOther, [this](int row) { return GetListEntryOther(row); });
}

void TFmK2Deducs::SelectListItemOther() { SelectWholeList(lsOther, soOther); }

void TFmK2Deducs::lsOtherClick() { WholeListClick(lsOther, soOther, [this] { EnableEditsOther(); }); }

void TFmK2Deducs::EnableEditsOther()
{
    const bool selected = F1118::SelectedRow(lsOther) >= 0;
    F1118::EnableDetail(F1118::ControlsBetween(this, lsOther, nullptr, F1118::ckEdits), selected);
    EnableControl(FindControl<QWidget>(this, u"bbDeleteOther"_s), selected);
}

void TFmK2Deducs::UpdateListItemOther()
{
    const int row = F1118::SelectedRow(lsOther);
    if (row >= 0 && row < soOther->RowCount())
        F1118::SetEntry(lsOther, row, GetListEntryOther(row));
}

void TFmK2Deducs::edOtherExit() { UpdateListItemOther(); }

void TFmK2Deducs::bbAddOtherClick()
{
    K2::TNewLine line;
    if (!K2::AskNewLine(this, u"New line for Sch K-2, Part 2, Section 2, Line 49 - Other allocable deductions"_s,
                        u"OthDed"_s, QString(), line))
        return;
    // A dialog closed without a category or source adds nothing.
    if (line.CategoryOrSrc.isEmpty())
        return;
    const int row = K2::AddLineRow(soOther, DmSchK2->ceK2DeducOtherID, line, QString(), false);
    // The row starts with a placeholder description, which the preparer edits below the list.
    soOther->GetSchItem(row, u"Description")->SetText(u"New Item"_s);
    AppendAndSelect(lsOther, GetListEntryOther(row));
}

void TFmK2Deducs::bbDeleteOtherClick() { DeleteWholeListRow(lsOther, soOther); }

QStringList TFmK2Deducs::GetOtherValuesToLookup(int item) const { return K2Ded_Fields(lsOther, item, {0, 1, 2}); }

void TFmK2Deducs::ResetOtherCurrentAfterSort(const QStringList& values)
{
    if (const int item = K2Ded_FindEntry(lsOther, values, {0, 1, 2}); item >= 0)
        soOther->SetCurrent(item);
}

void TFmK2Deducs::lbDescripSortClick()
{
    if (!StorePending({edDescrip, edOvrOther}))
        return;
    const QStringList kept = GetOtherValuesToLookup(F1118::SelectedRow(lsOther));
    // Case-insensitive, so "apple" sorts ahead of "Banana".
    K2::SortRows(soOther, [this](int a, int b) {
        return QString::compare(K2Ded_Cell(soOther, a, u"Description"), K2Ded_Cell(soOther, b, u"Description"),
                                Qt::CaseInsensitive) < 0;
    });
    FillListBoxOther();
    ResetOtherCurrentAfterSort(kept);
    SelectListItemOther();
}
