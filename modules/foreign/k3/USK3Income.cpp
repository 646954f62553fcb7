#include "modules/foreign/k3/USK3Income.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/foreign/common/Ovaris.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// The lambda builds the page on the parent it is given; the object ties that factory to the page's
// class name.
const TOvarisClass RegisteredFmSK3Income(u"TFmSK3Income", [](QWidget* p) -> QWidget* { return new TFmSK3Income(p); });

// Where the columns start, in characters. Income lines: line, country or
// code (or a totals-only line's description), category, K-2 amount, mark,
// amount to the shareholder; the stored country or code and the row index
// stay out of sight.
const QList<int> SK3Inc_IncomeStops = {4, 44, 53, 73, 76, 300, 400};
// Other income: description, country or code, category, K-2 amount, mark,
// amount to the shareholder; the row index out of sight.
const QList<int> SK3Inc_OtherStops = {36, 44, 53, 73, 76, 400};
// Width in characters of each amount column's heading, and a term in the gap headings' width
// below.
constexpr int SK3Inc_AmountWidth = 12;

// A totals-only line has no country breakdown, so its entry and detail show the line's description
// instead of a country or code.
bool SK3Inc_TotalsOnly(const QString& lineNumber)
{
    return K2::InDollarList(TclcK2AllIncome::dlTotalsLineOnly, lineNumber);
}

// Negative, zero or positive, ignoring case, as the sort comparators below expect.
int SK3Inc_CompareText(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive); }


}  // namespace

TFmSK3Income::TFmSK3Income(QWidget* parent) : TFmK3Page(parent, u"TFmSK3Income"_s, 21099)
{
    std::vector<TControlDef> firstBoxes, lastBoxes;
    for (int line = 1; line <= 21; ++line) {
        const QString caption = QString::number(line);
        TControlDef box = Check(u"cb"_s + caption, QString(), caption)
                              .Checked(u"Line"_s)
                              .WithHint(TTransferToK2::GetLineDescription(caption));
        // Line 20 has the list below; lines 5 and 9 are not offered.
        if (line == 5 || line == 9 || line == 20)
            box.Disabled();
        else
            box.Click([this](TQoCheckBox* b) { cbLineClick(b); });
        (line <= 11 ? firstBoxes : lastBoxes).push_back(std::move(box));
    }
    // The widths add up to the list's stops: 4 + 40 = 44, + 9 = 53, + 12 = 65, and the gap of 73 -
    // 53 - 12 + 3 = 11 brings the shareholder heading to 76, the mark's stop.
    const QList<K3::THead> incomeHeads = {
        {u"lbByLine"_s, u"Ln"_s, 4},
        {u"lbByCountryDesc"_s, u"Country / Code / Description"_s, 40},
        {u"lbIncCategoryHead"_s, u"Category"_s, 9},
        {u"lbIncFromHead"_s, u"From K-2"_s, SK3Inc_AmountWidth, true},
        {u"lbIncGapHead"_s, QString(), 73 - 53 - SK3Inc_AmountWidth + 3},
        {u"lbIncToHead"_s, K3::ToOwner(), SK3Inc_AmountWidth, true},
    };
    // A first heading row that puts "Country" over the code column, which the row below heads
    // "/Code".
    const QList<K3::THead> otherTopHeads = {
        {u"lbOthTopGapHead"_s, QString(), 36},
        {u"lbOthCountryHead"_s, u"Country"_s, 8},
    };
    const QList<K3::THead> otherHeads = {
        {u"lbDescripSort"_s, u"Description"_s, 36},
        {u"lbCodeSort"_s, u"/Code"_s, 8},
        {u"lbOthCategoryHead"_s, u"Category"_s, 9},
        {u"lbOthFromHead"_s, u"From K-2"_s, SK3Inc_AmountWidth, true},
        {u"lbOthGapHead"_s, QString(), 73 - 53 - SK3Inc_AmountWidth + 3},
        {u"lbOthToHead"_s, K3::ToOwner(), SK3Inc_AmountWidth, true},
    };

    BuildPage(this, Page(u"Schedule K-3"_s, {
        Section(QString(), {
            Row({Label(u"lbK3Title"_s, K3::Owner() + u"'s Share of Gross Income"_s)}).Across(),
            Row({Label(u"lbYear"_s, u"9999"_s)}),
            Note(u"Part 2"_s),
            Note(u"Foreign Tax Credit Limitation"_s),
        }),
        Section(u"Section 1, Gross Income - Lines other than 20"_s, {
            Row(u"Show lines:"_s, std::move(firstBoxes)),
            Row(std::move(lastBoxes)),
            K3::ShareholderRow(u"Inc"_s, &lbSHInc, &lbSHPctInc),
            Row(K3::HeadDefs(incomeHeads)).Across(),
            Row({List(u"lsIncome"_s, SK3Inc_IncomeStops).Rows(10).To(&lsIncome)
                     .Select([this](TRkTabbedListBox*) { lsIncomeClick(); })})
                .Across(),
            Row({Label(u"lbLineDesc"_s, u"Line Description"_s).To(&lbLineDesc)}).Across(),
            Row(u"Country:"_s, {Edit(u"edCountry"_s).Read().NoTab().Chars(36).To(&edCountry)})
                .Named(u"lbCountryInc"_s),
            Row(u"Calculated:"_s, {Amount(u"edClc"_s).Read().NoTab().Length(9).Chars(12).To(&edClc)}),
            Row(u"Override:"_s, {Amount(u"edOvr"_s).Length(9).Chars(12).To(&edOvr)
                                      .Exit([this](TSEdit*) { edOvrExit(); })}),
        }),
        Section(u"Section 1, Gross Income, Line 20 - Other Income"_s, {
            K3::ShareholderRow(u"Other"_s, &lbSHOther, &lbSHPctOther),
            Row(K3::HeadDefs(otherTopHeads)).Across(),
            Row(K3::HeadDefs(otherHeads)).Across(),
            Row({List(u"lsOther"_s, SK3Inc_OtherStops).Rows(6).To(&lsOther)
                     .Select([this](TRkTabbedListBox*) { lsOtherClick(); })})
                .Across(),
            Row({Label(u"lbCountryOth"_s, u"Code or Country"_s).To(&lbCountryOth)}).Across(),
            Row(u"Description:"_s, {Edit(u"edDescrip"_s).Read().NoTab().Chars(30).To(&edDescrip)}),
            Row(u"Calculated:"_s, {Amount(u"edClcOth"_s, u"DmSchK3.soK3IncomeOther.soOther.Clc"_s)
                                       .Read().NoTab().Length(9).Chars(12).To(&edClcOth)}),
            Row(u"Override:"_s, {Amount(u"edOvrOth"_s, u"DmSchK3.soK3IncomeOther.soOther.Ovr"_s)
                                     .Length(9).Chars(12).To(&edOvrOth)
                                     .Exit([this](TSEdit*) { edOvrOthExit(); })}),
        }),
    }));
    FindFrameLabels();
    lbCountryInc = findChild<QLabel*>(u"lbCountryInc"_s);
    // LineBoxes holds the boxes in line order, so line n is at index n - 1.
    for (int line = 1; line <= 21; ++line)
        LineBoxes.append(findChild<TQoCheckBox*>(u"cb"_s + QString::number(line)));
    // Line descriptions can outrun the label's width.
    if (lbLineDesc)
        lbLineDesc->setWordWrap(true);

    // Both heading rows of the other-income list are placed over lsOther, the top one first.
    K3::PlaceHeads(this, lsIncome, incomeHeads);
    K3::PlaceHeads(this, lsOther, otherTopHeads);
    K3::PlaceHeads(this, lsOther, otherHeads);
    // Only these four headings sort; modes 1 and 2 sort the income table, 3 and 4 the other-income
    // table.
    const std::pair<QString, std::function<void()>> sorts[] = {
        {u"lbByLine"_s, [this] { lbByLineClick(); }},
        {u"lbByCountryDesc"_s, [this] { lbByCountryDescClick(); }},
        {u"lbDescripSort"_s, [this] { lbDescripSortClick(); }},
        {u"lbCodeSort"_s, [this] { lbCodeSortClick(); }},
    };
    // Headings not found are left alone and get no click.
    for (const auto& [name, click] : sorts)
        if (auto* head = findChild<QLabel*>(name)) {
            head->setStyleSheet(u"color: navy; text-decoration: underline"_s);
            K2::SortHeading(head, click);
        }
    if (auto* head = findChild<QLabel*>(u"lbDescripSort"_s))
        head->setToolTip(u"Sort by Description"_s);
    if (auto* head = findChild<QLabel*>(u"lbCodeSort"_s))
        head->setToolTip(u"Sort by Country / Code"_s);
}

TFmSK3Income::~TFmSK3Income() = default;

void TFmSK3Income::PageTurn(QObject* sender)
{
    Q_UNUSED(sender);
    // The edits may still hold the rows of the shareholder shown last.
    ReleaseCalcLayer();
    // Unlike edClcOth and edOvrOth, which keep their path through the other-income table's current
    // row, these two are bound to a row by SetupIncome and must lose the last shareholder's row
    // here.
    edClc->SetCalcNm(QString());
    edOvr->SetCalcNm(QString());
    ShowShareholder({lbSHInc, lbSHOther}, {lbSHPctInc, lbSHPctOther});
    // The shareholder's tables are looked up after the calculation, which
    // makes the rows of a shareholder added since the last one.
    RaiseRecalculate(this);
    // Either table may come back null; the fill, select and sort methods check for that.
    soIncome = K3::SHTableOrEmpty(&TDmSchK3::soK3Income, &TDmSchK3::GetsoSHIncome);
    soOther = K3::SHTableOrEmpty(&TDmSchK3::soK3IncomeOther, &TDmSchK3::GetsoSHIncomeOther);
    // Both lists are filled from the tables just looked up, then each selects an entry, which
    // binds and enables its edits.
    FillListBoxIncome();
    SelectListItemIncome();
    FillListBoxOther();
    SelectListItemOther();
}

// ------------------------------------------------------------------ K-2 rows

int TFmSK3Income::GetK2IncomeInfo(int row, QString* k2ID, QString* lineNumber, const K3::TK2Rows* k2Rows) const
{
    // The K-2 ID is read from the shareholder's row even when no K-2 row matches it.
    if (k2ID)
        *k2ID = K3::Cell(soIncome, row, u"K2ID");
    // Without the K-2 module the result is -1; a prebuilt k2Rows lookup is used when given,
    // otherwise the K-2 income table is searched for this row.
    const int k2Row = !DmSchK2 ? -1 : k2Rows ? k2Rows->Of(soIncome, row) : K3::K2Row(DmSchK2->soK2Income, soIncome, row);
    // An empty line number means the shareholder's row has no K-2 row.
    if (lineNumber)
        *lineNumber = k2Row < 0 ? QString()
                                : TTransferToK2::GetLineNumber(K3::Cell(DmSchK2->soK2Income, k2Row, u"LineID"));
    return k2Row;
}

int TFmSK3Income::GetK2OtherInfo(int row, QString* k2ID, const K3::TK2Rows* k2Rows) const
{
    if (k2ID)
        *k2ID = K3::Cell(soOther, row, u"K2ID");
    return !DmSchK2 ? -1 : k2Rows ? k2Rows->Of(soOther, row) : K3::K2Row(DmSchK2->soK2IncomeOther, soOther, row);
}

// The K-2 ID of a list item's row, used to find the same item again after sorting.
QString TFmSK3Income::GetK2IDIncome(int item) const { return K3::Cell(soIncome, GetActiveRecIncome(item), u"K2ID"); }

QString TFmSK3Income::GetK2IDOther(int item) const { return K3::Cell(soOther, GetActiveRecOther(item), u"K2ID"); }

// ------------------------------------------------------------------ entries

QString TFmSK3Income::GetListEntryIncome(int row, const K3::TK2Rows* k2Rows) const
{
    QString line;
    // k2Row is -1 when nothing matches; the cells read below are then looked up with that row.
    const int k2Row = GetK2IncomeInfo(row, nullptr, &line, k2Rows);
    TCalcSchedule* k2 = DmSchK2 ? DmSchK2->soK2Income : nullptr;
    const QString code = K3::Cell(k2, k2Row, u"CodeCountryOrNA");
    // A totals-only line shows its line description in the country column; any other shows its
    // country or code.
    const QString shown = SK3Inc_TotalsOnly(line) ? TTransferToK2::GetLineDescription(line) : K2::CountryShown(code);
    // EnableEditsIncome reads field 1 (what is shown) and field 6 (the stored code) of this entry,
    // so the field order here and there must change together. The row index is kept because
    // filtering and skipped rows make list positions differ from table rows.
    return QStringList{line,
                       shown,
                       K3::CategoryShown(k2, k2Row),
                       K3::ShareColumns(K3::Cell(k2, k2Row, u"Ovr"), soIncome, row),
                       code,
                       QString::number(row)}
        .join(u'\t');
}

QString TFmSK3Income::GetListEntryOther(int row, const K3::TK2Rows* k2Rows) const
{
    const int k2Row = GetK2OtherInfo(row, nullptr, k2Rows);
    TCalcSchedule* k2 = DmSchK2 ? DmSchK2->soK2IncomeOther : nullptr;
    // The entry ends with the table row index, as the income entries do.
    return QStringList{K3::Cell(k2, k2Row, u"Description"),
                       K3::Cell(k2, k2Row, u"CodeOrCountry"),
                       K3::CategoryShown(k2, k2Row),
                       K3::ShareColumns(K3::Cell(k2, k2Row, u"Ovr"), soOther, row),
                       QString::number(row)}
        .join(u'\t');
}

int TFmSK3Income::GetActiveRecIncome(int item) const { return K2::RowOfEntry(lsIncome, item); }

int TFmSK3Income::GetActiveRecOther(int item) const { return K2::RowOfEntry(lsOther, item); }

void TFmSK3Income::FillListBoxIncome()
{
    QStringList lines;
    // Built once for the whole fill and passed to each lookup.
    const K3::TK2Rows k2Rows(DmSchK2 ? DmSchK2->soK2Income : nullptr);
    if (soIncome)
        for (int row = 0; row < soIncome->RowCount(); ++row) {
            QString line;
            // Shareholder rows without a K-2 row are never listed.
            if (GetK2IncomeInfo(row, nullptr, &line, &k2Rows) < 0)
                continue;
            // An empty LineList means no box narrows the list, so every line is shown.
            if (LineList.isEmpty() || K2::InDollarList(LineList, line))
                lines << GetListEntryIncome(row, &k2Rows);
        }
    // The list's signals stay blocked while its lines are replaced; the selection and edits are
    // set afterwards by SelectListItemIncome.
    const QSignalBlocker quiet(lsIncome);
    lsIncome->SetLines(lines);
}

void TFmSK3Income::FillListBoxOther()
{
    const K3::TK2Rows k2Rows(DmSchK2 ? DmSchK2->soK2IncomeOther : nullptr);
    F1118::FillList(lsOther, soOther, [this, &k2Rows](int row) { return GetListEntryOther(row, &k2Rows); });
}

void TFmSK3Income::SelectListItemIncome()
{
    // Without a table nothing can be selected, so the click handler runs directly to set the edits
    // up for an empty selection.
    if (soIncome)
        K2::SelectShownRow(lsIncome, soIncome);
    else
        lsIncomeClick();
}

void TFmSK3Income::SelectListItemOther() { F1118::SelectRow(lsOther, soOther); }

// ------------------------------------------------------------------ clicks and enabling

void TFmSK3Income::SetupIncome()
{
    // Binds edClc and edOvr to the selected row's share; a selection without a row gives row -1.
    K3::BindShare(edClc, edOvr, soIncome, GetActiveRecIncome(F1118::SelectedRow(lsIncome)));
}

void TFmSK3Income::lsIncomeClick()
{
    ReleaseCalcLayer();
    SetupIncome();
    // The row is made current before the layer is set up again, so the layer starts from the
    // selected row.
    if (const int row = GetActiveRecIncome(F1118::SelectedRow(lsIncome)); row >= 0 && soIncome)
        soIncome->SetCurrent(row);
    SetupCalcLayer();
    EnableEditsIncome();
    // Setting the layer up binds the other list's edits again: they stay
    // let go of while that list has nothing selected.
    if (F1118::SelectedRow(lsOther) < 0)
        EnableEditsOther();
}

void TFmSK3Income::lsOtherClick()
{
    ReleaseCalcLayer();
    // The other-income edits reach their row through the table's current row, so it must be set
    // before SetupCalcLayer.
    if (const int row = GetActiveRecOther(F1118::SelectedRow(lsOther)); row >= 0 && soOther)
        soOther->SetCurrent(row);
    SetupCalcLayer();
    EnableEditsOther();
    // As in lsIncomeClick, the income edits are disabled again when their list has nothing
    // selected.
    if (F1118::SelectedRow(lsIncome) < 0)
        EnableEditsIncome();
}

void TFmSK3Income::EnableEditsIncome()
{
    const int item = F1118::SelectedRow(lsIncome);
    // No selection, or an item with no table row: the detail returns to its resting text and the
    // share edits are disabled.
    if (item < 0 || GetActiveRecIncome(item) < 0) {
        lbLineDesc->setText(u"Line Description"_s);
        ControlsVisible({lbCountryInc, edCountry}, true);
        F1118::ClearShown(edCountry);
        F1118::EnableDetail({edClc, edOvr}, false);
        return;
    }
    F1118::EnableDetail({edClc, edOvr}, true);
    const QString line = F1118::EntryField(lsIncome, item, 0);
    lbLineDesc->setText(TTransferToK2::GetLineDescription(line));
    // The country row is hidden for totals-only lines.
    const bool byCountry = !SK3Inc_TotalsOnly(line);
    ControlsVisible({lbCountryInc, edCountry}, byCountry);
    const QString code = lsIncome->GetField(item, 6);
    const QString shown = lsIncome->GetField(item, 1);
    if (!byCountry) {
        F1118::ClearShown(edCountry);
    } else if (code.size() == 2) {
        lbCountryInc->setText(u"Country:"_s);
        edCountry->QLineEdit::setText(shown + u" ("_s + code + u")"_s);
    } else {
        lbCountryInc->setText(u"Code:"_s);
        edCountry->QLineEdit::setText(shown);
    }
}

void TFmSK3Income::EnableEditsOther()
{
    const int item = F1118::SelectedRow(lsOther);
    const int row = GetActiveRecOther(item);
    if (item < 0 || row < 0) {
        lbCountryOth->setText(u"Code or Country"_s);
        F1118::ClearShown(edDescrip);
        // The edits' paths reach the outer table's current row, which for a
        // shareholder without rows is no one's: they let go of it.
        F1118::EnableDetail({edClcOth, edOvrOth}, false);
        return;
    }
    F1118::EnableDetail({edClcOth, edOvrOth}, true);
    // The other-income detail shows the K-2 row's country or code as the label and its description
    // in the edit.
    const int k2Row = GetK2OtherInfo(row);
    TCalcSchedule* k2 = DmSchK2 ? DmSchK2->soK2IncomeOther : nullptr;
    lbCountryOth->setText(K2::CountryShown(K3::Cell(k2, k2Row, u"CodeOrCountry")));
    edDescrip->QLineEdit::setText(K3::Cell(k2, k2Row, u"Description"));
}

// ------------------------------------------------------------------ overrides

void TFmSK3Income::edOvrExit() { OverrideExit(edOvr, [this] { UpdateListItemIncome(); }); }

// After the override edit is left, the selected entry is rebuilt so its mark and shareholder
// amount follow the override.
void TFmSK3Income::edOvrOthExit() { OverrideExit(edOvrOth, [this] { UpdateListItemOther(); }); }

void TFmSK3Income::UpdateListItemIncome()
{
    // Only the selected entry is rebuilt; the rest of the list stays as filled.
    K2::UpdateSelectedEntry(lsIncome, soIncome, [this](int row) { return GetListEntryIncome(row); });
}

void TFmSK3Income::UpdateListItemOther()
{
    K2::UpdateSelectedEntry(lsOther, soOther, [this](int row) { return GetListEntryOther(row); });
}

// ------------------------------------------------------------------ the line filter

void TFmSK3Income::RestrictList(TQoCheckBox* box)
{
    // LineList gains or loses the box's line number according to whether the box is now checked.
    LineList = K2::RestrictLines(LineList, box->text(), box->isChecked());
}

void TFmSK3Income::cbLineClick(TQoCheckBox* box)
{
    // Both lists are refilled and reselected after the filter changes.
    RestrictList(box);
    FillListBoxIncome();
    SelectListItemIncome();
    FillListBoxOther();
    SelectListItemOther();
}

// ------------------------------------------------------------------ sorting

int TFmSK3Income::SortIncome(int a, int b) const
{
    // Callers check DmSchK2 before sorting, since it is used here without a check.
    TCalcSchedule* k2 = DmSchK2->soK2Income;
    const int rowA = GetK2IncomeInfo(a);
    const int rowB = GetK2IncomeInfo(b);
    const QString lineA = K3::Cell(k2, rowA, u"LineID");
    const QString lineB = K3::Cell(k2, rowB, u"LineID");
    // "N/A" stands for no country: such a row sorts by its line's name.
    const auto countryKey = [k2](int k2Row, const QString& lineID) {
        const QString code = K3::Cell(k2, k2Row, u"CodeCountryOrNA");
        // A row whose code is "N/A" sorts among the codes by its line's description.
        return code == u"N/A"_s ? TTransferToK2::GetLineDescription(TTransferToK2::GetLineNumber(lineID)) : code;
    };
    const int byLine = K2::SortLineIDbyLineNum(lineA, lineB);
    const int byCountry = SK3Inc_CompareText(countryKey(rowA, lineA), countryKey(rowB, lineB));
    // Mode 1 orders by line number, then by country key; any other mode puts the country key first
    // and the line number second.
    if (SortMode == 1)
        return byLine != 0 ? byLine : byCountry;
    return byCountry != 0 ? byCountry : byLine;
}

int TFmSK3Income::SortOther(int a, int b) const
{
    TCalcSchedule* k2 = DmSchK2->soK2IncomeOther;
    const int rowA = GetK2OtherInfo(a);
    const int rowB = GetK2OtherInfo(b);
    const int byDescription =
        SK3Inc_CompareText(K3::Cell(k2, rowA, u"Description"), K3::Cell(k2, rowB, u"Description"));
    const int byCode =
        SK3Inc_CompareText(K3::Cell(k2, rowA, u"CodeOrCountry"), K3::Cell(k2, rowB, u"CodeOrCountry"));
    // Mode 3 orders by description, then code; any other mode puts the code first.
    if (SortMode == 3)
        return byDescription != 0 ? byDescription : byCode;
    return byCode != 0 ? byCode : byDescription;
}

void TFmSK3Income::ResetIncomeCurrentUsingK2ID(const QString& k2ID)
{
    // An empty ID or a missing table leaves the current row unchanged.
    if (k2ID.isEmpty() || !soIncome)
        return;
    // The first list item with the same K-2 ID makes its row current, so the SelectListItem call
    // that follows can put the selection back on it.
    for (int item = 0; item < lsIncome->count(); ++item)
        if (GetK2IDIncome(item) == k2ID) {
            soIncome->SetCurrent(GetActiveRecIncome(item));
            return;
        }
}

void TFmSK3Income::ResetOtherCurrentUsingK2ID(const QString& k2ID)
{
    if (k2ID.isEmpty() || !soOther)
        return;
    for (int item = 0; item < lsOther->count(); ++item)
        if (GetK2IDOther(item) == k2ID) {
            soOther->SetCurrent(GetActiveRecOther(item));
            return;
        }
}

void TFmSK3Income::SortIncomeList(int mode)
{
    // Nothing is sorted when there is no table or K-2 module, or when FinishEntry reports false
    // for the override edit.
    if (!soIncome || !DmSchK2 || !FinishEntry(edOvr))
        return;
    // The selected item's K-2 ID is taken before the sort, while list items still match the old
    // row order.
    const QString k2ID = GetK2IDIncome(F1118::SelectedRow(lsIncome));
    SortMode = mode;
    // The edits name their rows by position, which the sort changes.
    ReleaseCalcLayer();
    edClc->SetCalcNm(QString());
    edOvr->SetCalcNm(QString());
    // The comparator turns the three-way result into less-than: SortIncome(a, b) < 0.
    K2::SortRows(soIncome, [this](int a, int b) { return SortIncome(a, b) < 0; });
    FillListBoxIncome();
    ResetIncomeCurrentUsingK2ID(k2ID);
    SelectListItemIncome();
}

void TFmSK3Income::SortOtherList(int mode)
{
    if (!soOther || !DmSchK2 || !FinishEntry(edOvrOth))
        return;
    // SortMode is shared with the income list; SortIncome and SortOther only read it right after
    // one of these methods sets it.
    const QString k2ID = GetK2IDOther(F1118::SelectedRow(lsOther));
    SortMode = mode;
    // The other-income edits keep their path names; they follow the current row that
    // ResetOtherCurrentUsingK2ID sets again.
    ReleaseCalcLayer();
    K2::SortRows(soOther, [this](int a, int b) { return SortOther(a, b) < 0; });
    FillListBoxOther();
    ResetOtherCurrentUsingK2ID(k2ID);
    SelectListItemOther();
}

void TFmSK3Income::lbByLineClick() { SortIncomeList(1); }

void TFmSK3Income::lbByCountryDescClick() { SortIncomeList(2); }

void TFmSK3Income::lbDescripSortClick() { SortOtherList(3); }

void TFmSK3Income::lbCodeSortClick() { SortOtherList(4); }
