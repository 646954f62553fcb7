/*
 * Computes, rolls over and prints Schedule O (Form 1120) for a controlled group. The data is a
 * record of yes/no and date answers plus three member grids: income by bracket with the tax on
 * each bracket, tax amounts by rate, and other items. The constructor builds the records and then
 * wraps the income and other-items grids in calculators that fill each row and sum the columns.
 * Rollover keeps the answers and the member names only when page 3 marks a controlled group.
 * Printing fills DmCommon's numbered slots, with one other-items page for each block of rows, and
 * the print callbacks reach the module through one global instance.
 */
#include "modules/corp/core/Dm1120SchO.h"

#include "host/app/DmCommon.h"
#include "host/app/print/PrintList.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/corp/core/DmCCalc.h"

#include <QPointer>

#include <algorithm>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace CalcDef;

// Set by the first module built and cleared when that module is destroyed; the print callbacks
// read it when the page prints.
TDm1120SchO* Dm1120SchO = nullptr;

TDm1120SchO* DmSchO() { return Dm1120SchO; }

// The field name comes from the variable's spelling, so renaming the variable changes which field
// it binds to.
#define EL(name) El(QStringLiteral(#name), &name)

namespace {

// Indexed by the calculator's column enum and sized by cCount, so the order here must follow that
// enum.
const QStringView SchOIncomeColumns[TclcSchOIncome::cCount] = {
    u"15", u"25", u"34", u"35", u"Total", u"Tax15", u"Tax25", u"Tax34", u"Tax35", u"Tax5", u"Tax3", u"TaxTotal"};
const QStringView SchOTaxColumns[TclcSchOTax::cCount] = {u"15", u"25", u"34", u"35", u"5", u"3", u"Total"};

// Adds one cell's amount into a 64-bit running total.
void SchOAddColumn(TCalcSchedule& table, int row, QStringView column, qint64& total)
{
    const ICalcElement* cell = table.GetSchItem(row, column);
    AddAmount(total, cell->AsAmount(), cell);
}

// Gives the last two digits of a year with zero padding: 5 gives "05" and 100 gives "00", so 99 +
// 1 rolls over to "00".
QString SchOTwoDigits(int year) { return u"%1"_s.arg(year % 100, 2, 10, QChar(u'0')); }

}  // namespace

// Moves a year-end one year on, judged by its digit count once the slashes and outer spaces are
// gone: "12/31/23" (six digits) keeps its first six characters and becomes "12/31/24"; "23/06"
// (four digits) becomes "24/06". An empty value or any other length comes back unchanged, and a
// four-digit value whose first two characters are not a number comes back empty.
QString SchONextYearEnd(const QString& yearEnd)
{
    QString digits = yearEnd;
    digits.remove(u'/');
    digits = digits.trimmed();
    if (digits.isEmpty())
        return yearEnd;
    if (digits.size() == 6) {  // mm/dd/yy of older files
        bool ok = false;
        const int year = digits.right(2).toInt(&ok);
        return ok ? yearEnd.left(6) + SchOTwoDigits(year + 1) : yearEnd;
    }
    if (digits.size() == 4) {  // yy/mm
        bool ok = false;
        const int year = yearEnd.left(2).toInt(&ok);
        if (!ok)
            return QString();
        return SchOTwoDigits(year + 1) + u'/' + yearEnd.right(2);
    }
    return yearEnd;
}

// ------------------------------------------------------------ calculators

void TclcSchOIncome::CalcRecord()
{
    const auto f = [this](TColumn column) { return Field(SchOIncomeColumns[column]); };
    // Only the first row, the filer's own, gets its 35 % bracket derived, and only when a page-1
    // module exists: with a taxable income of 100000 and 50000, 25000 and 9925 in the lower
    // brackets, the bracket is 15075; with lower brackets above the income it is 0.
    if (Record() == 0 && DmCClc) {
        // The filer's 35 % bracket is what its taxable income leaves over
        // the lower brackets, never less than nothing.
        const qint64 rest = DmCClc->cePg1TaxableIncome->AsAmount() - f(c15)->AsAmount() - f(c25)->AsAmount() -
                            f(c34)->AsAmount();
        f(c35)->SetAmount(rest < 0 ? 0 : rest);
    }
    // The row total counts only the four bracket incomes. The tax total adds the four computed
    // taxes to Tax5 and Tax3, which this method never sets, so those two keep what was typed.
    f(cTotal)->SetText(AddEm({f(c15), f(c25), f(c34), f(c35)}));
    f(cTax15)->SetText(Multiply(f(c15), 0.15));
    f(cTax25)->SetText(Multiply(f(c25), 0.25));
    f(cTax34)->SetText(Multiply(f(c34), 0.34));
    f(cTax35)->SetText(Multiply(f(c35), 0.35));
    f(cTaxTotal)->SetText(AddEm({f(cTax15), f(cTax25), f(cTax34), f(cTax35), f(cTax5), f(cTax3)}));
}

void TclcSchOIncome::CalcTotals()
{
    // Zeroed first because the loop only adds.
    FTotals.fill(0);
    for (int row = 0; row < RowCount(); ++row) {
        LoadRecord(row);
        // Sums every column from c15 through cTax3, the row totals included, but not TaxTotal,
        // which is rebuilt below from the six tax column totals.
        for (int column = c15; column <= cTax3; ++column)
            SchOAddColumn(*Table(), row, SchOIncomeColumns[column], FTotals[size_t(column)]);
    }
    qint64 tax = 0;
    for (TColumn column : {cTax15, cTax25, cTax34, cTax35, cTax5, cTax3})
        AddAmount(tax, FTotals[size_t(column)], nullptr);
    FTotals[cTaxTotal] = tax;
}

QString TclcSchOIncome::TotalText(TColumn column) const { return PositiveOrNull(FTotals[size_t(column)]); }

void TclcSchOTax::CalcRecord()
{
    const auto f = [this](TColumn column) { return Field(SchOTaxColumns[column]); };
    f(cTotal)->SetText(AddEm({f(c15), f(c25), f(c34), f(c35), f(c5), f(c3)}));
}

void TclcSchOTax::CalcTotals()
{
    FTotals.fill(0);
    for (int row = 0; row < RowCount(); ++row) {
        LoadRecord(row);
        // Here every column up to cCount is summed, the row totals included.
        for (int column = c15; column < cCount; ++column)
            SchOAddColumn(*Table(), row, SchOTaxColumns[column], FTotals[size_t(column)]);
    }
}

QString TclcSchOTax::TotalText(TColumn column) const { return PositiveOrNull(FTotals[size_t(column)]); }

void TclcSchOother::CalcTotals()
{
    // Unlike the other grids, the rows are summed straight from the table's cells, without
    // LoadRecord.
    FTotAccumEarn = FTotPenalty = FTotOther = 0;
    for (int row = 0; row < RowCount(); ++row) {
        SchOAddColumn(*Table(), row, u"AccumEarn", FTotAccumEarn);
        SchOAddColumn(*Table(), row, u"Penalty", FTotPenalty);
        SchOAddColumn(*Table(), row, u"Other", FTotOther);
    }
}

QString TclcSchOother::GetTotalAccumEarn() const { return PositiveOrNull(FTotAccumEarn); }
QString TclcSchOother::GetTotalPenalty() const { return PositiveOrNull(FTotPenalty); }
QString TclcSchOother::GetTotalOther() const { return PositiveOrNull(FTotOther); }

// ------------------------------------------------------------ the module

TDm1120SchO::TDm1120SchO() : TControlledDataModule(u"Dm1120SchO"_s)
{
    // The records come first: the build sets soSchOIncome and soSchOother, which the calculators
    // are handed.
    InitializeCalcComponent();
    csSchOIncome = new TclcSchOIncome(soSchOIncome);
    csSchOother = new TclcSchOother(soSchOother);
    // Only the first instance becomes the global one; the destructor clears the global only when
    // this instance is the one it holds.
    if (!Dm1120SchO)
        Dm1120SchO = this;
}

TDm1120SchO::~TDm1120SchO()
{
    if (Dm1120SchO == this)
        Dm1120SchO = nullptr;
    delete csSchOIncome;
    delete csSchOother;
}

void TDm1120SchO::InitializeCalcComponent()
{
    // One loose header holds the answers record and three grids. The income grid's columns after
    // Name, EIN and YearEnd follow SchOIncomeColumns, and the tax grid's columns after Name follow
    // SchOTaxColumns.
    CalcLayer->Build({
        Nul(u"Loose_Headers"_s, {
            Simple(u"SCHO$"_s, u"ioSchO"_s, &ioSchO, {
                EL(ceSchOGroupType), EL(ceSchOCalenderYear), EL(ceSchOYearStart), EL(ceSchOYearEnd),
                EL(ceSchOConsent), EL(ceSchOAppPlan), EL(ceSchOAppPlanEnd), EL(ceSchOAppPlanEndReason),
                EL(ceSchOOneYearRemaining), EL(ceSchOExtendSOL), EL(ceSchOStatuteDate), EL(ceSchOAgreementDate),
                EL(ceSchONewStatuteDate), EL(ceSchOSelfDetermining), EL(ceSchOFIFO), EL(ceSchOAppAdoptedDate),
                EL(ceSchOVoluntary), EL(ceSchOShortTaxYr)}),
            Table(u"SCHOINCOME$"_s, u"ioSchOIncome"_s, &ioSchOIncome, u"soSchOIncome"_s, &soSchOIncome,
                  Cols({u"Name", u"EIN", u"YearEnd", u"15", u"25", u"34", u"35", u"Total", u"Tax15", u"Tax25",
                        u"Tax34", u"Tax35", u"Tax5", u"Tax3", u"TaxTotal"})),
            Table(u"SCHOTAX$"_s, u"ioSchOTax"_s, &ioSchOTax, u"soSchOTax"_s, &soSchOTax,
                  Cols({u"Name", u"15", u"25", u"34", u"35", u"5", u"3", u"Total"})),
            Table(u"SCHOOTHER$"_s, u"ioSchOother"_s, &ioSchOother, u"soSchOother"_s, &soSchOother,
                  Cols({u"Name", u"EIN", u"YearEnd", u"AccumEarn", u"AMTexempt", u"PhaseOut", u"Penalty",
                        u"Other"})),
        }),
    });
}

// Only the other-items grid is handed the sender here.
void TDm1120SchO::CalculateAllSchedules(QObject* Sender) { csSchOother->RecalcIfNeeded(Sender); }

void TDm1120SchO::Rollover()
{
    // Without a page-1 module or a controlled group nothing carries over: the answers record rolls
    // with no field kept, and each grid that has rows is emptied and marked modified; empty grids
    // are left untouched.
    if (!DmCClc || !DmCClc->cePg3JCtrlGrp->AsBoolean()) {
        ioSchO->Rollover({});
        for (TCalcSchedule* grid : {soSchOIncome, soSchOTax, soSchOother})
            if (grid->RowCount() > 0) {
                grid->Clear(true);
                grid->MarkModified();
            }
        return;
    }

    // These values are set before ioSchO->Rollover so that the kept values are the new ones: the
    // next year is a calendar year, a terminated plan becomes None, and a redone plan becomes an
    // existing plan adopted on the old plan-end date. The consent answer itself is not in the kept
    // list.
    ceSchOCalenderYear->SetText(u"Y"_s);
    const QString consent = ceSchOConsent->Text();
    if (consent == u"Terminate"_s) {
        ceSchOAppPlan->SetText(u"None"_s);
    } else if (consent == u"Redo"_s) {
        ceSchOAppPlan->SetText(u"Exists"_s);
        ceSchOAppAdoptedDate->SetText(ceSchOAppPlanEnd->Text());
    }
    ioSchO->Rollover({ceSchOGroupType, ceSchOCalenderYear, ceSchOAppPlan, ceSchOAppAdoptedDate,
                      ceSchOSelfDetermining, ceSchOFIFO, ceSchOVoluntary});

    // Each member's year-end moves one year on; a value that SchONextYearEnd returns unchanged is
    // not written back.
    for (int row = 0; row < soSchOIncome->RowCount(); ++row) {
        ICalcElement* yearEnd = soSchOIncome->GetSchItem(row, u"YearEnd");
        const QString next = SchONextYearEnd(yearEnd->Text());
        if (next != yearEnd->Text())
            yearEnd->SetText(next);
    }
    // Only the identifying columns survive: name, EIN and year-end in the income grid, and the
    // name in the other two.
    soSchOIncome->KeepColumns({u"Name"_s, u"EIN"_s, u"YearEnd"_s});
    soSchOTax->KeepColumns({u"Name"_s});
    soSchOother->KeepColumns({u"Name"_s});
}

// ------------------------------------------------------------ printing

namespace {

// Writes one numbered DmCommon print slot; each caller checks DmCommon first.
void SchOPut(int slot, const QString& text) { DmCommon->cePrint(slot)->SetText(text); }

// A date as the form asks for it: its month and day in one slot, its year
// in the next.
void SchOPutDate(int slot, const TCalcElement* date)
{
    // "12/31/2023" prints as "12/31" and "23"; a text of five characters or fewer leaves the year
    // slot empty.
    const QString text = date->Text().trimmed();
    SchOPut(slot, text.left(5));
    SchOPut(slot + 1, text.size() > 5 ? text.right(2) : QString());
}

}  // namespace

void TDm1120SchO::PrintSchOPrint(TQoformInfo*)
{
    if (!DmCommon)
        return;
    // Clears every slot first so that values from an earlier page do not linger.
    DmCommon->ClearPrintElements();
    // Dates take slot pairs: 1–2 and 3–4 for a year that is not a calendar year, 5–6 for an
    // existing plan's adoption, then the plan-end date at 7, 9 or 11 depending on the consent
    // answer, with the reason at 13 only for Redo.
    if (ceSchOCalenderYear->Text() == u"N"_s) {
        SchOPutDate(1, ceSchOYearStart);
        SchOPutDate(3, ceSchOYearEnd);
    }
    if (ceSchOAppPlan->Text() == u"Exists"_s)
        SchOPutDate(5, ceSchOAppAdoptedDate);
    const QString consent = ceSchOConsent->Text();
    if (consent == u"Amend"_s) {
        SchOPutDate(7, ceSchOAppPlanEnd);
    } else if (consent == u"Adopt"_s) {
        SchOPutDate(9, ceSchOAppPlanEnd);
    } else if (consent == u"Redo"_s) {
        SchOPutDate(11, ceSchOAppPlanEnd);
        SchOPut(13, ceSchOAppPlanEndReason->Text());
    }
    // The extension answer prints at 17; a yes prints the agreement and new statute dates at 20
    // and 22, an N prints the statute date at 18, and any other answer prints no date.
    if (ceSchOOneYearRemaining->AsBoolean()) {
        SchOPut(17, ceSchOExtendSOL->Text());
        if (ceSchOExtendSOL->AsBoolean()) {
            SchOPutDate(20, ceSchOAgreementDate);
            SchOPutDate(22, ceSchONewStatuteDate);
        } else if (ceSchOExtendSOL->Text() == u"N"_s) {
            SchOPutDate(18, ceSchOStatuteDate);
        }
    }
}

void TDm1120SchO::PrintPrepareSchOOther(TQoformInfo* linkForm)
{
    TfiList& list = TfiList::GetInstance();
    const int rows = soSchOother->RowCount();
    // Rounds up: if a page holds ten rows, 23 rows make (23 + 9) / 10 = 3 pages; no rows make
    // none.
    const int pages = (rows + SchO_MembersOnPage - 1) / SchO_MembersOnPage;
    // QPointer yields null rather than a dangling pointer if the link form is deleted before the
    // page prints.
    const QPointer<TQoformInfo> link(linkForm);
    for (int k = 1; k <= pages; ++k) {
        auto* info = new TQoformInfo(nullptr);
        info->Kind = pkForm;
        // Each page's PageParam is the index of its first row, a multiple of the page size, which
        // SchOPrintGridPage relies on for its slot numbers.
        info->PageParam = SchO_MembersOnPage * (k - 1);
        info->Description = u"Sch O, p2-"_s + QString::number(k);
        info->PageForm = u"TFmCzSchOp2_18"_s;
        info->OnGetLinkForm = [link](TQoformInfo*) { return link.data(); };
        // The list may keep the page after the module is gone: ask for it
        // when the page prints.
        info->OnPrint = [](TQoformInfo* sender) {
            if (Dm1120SchO)
                Dm1120SchO->PrintSchOOtherPrint(sender);
        };
        list.AddTemp(info);
    }
    // With no rows, a blank page is listed only when every form is to print.
    if (pages == 0 && list.PrintAllForms())
        list.AddBlankPages(nullptr, {u"Sch O, p2"_s}, {u"Blank Sch O, p2"_s});
    list.AddTempToList();
}

namespace {

// One grid page's print slots: each row of the page's block of ten takes
// its own ten slots (the name in up to three lines, then the columns in
// order), and the page totals add only the rows on this page.
struct TSchOGridPage {
    std::function<QStringList(const QString&)> NameLines;
    std::vector<const char16_t*> Columns;
    std::vector<std::pair<const char16_t*, int>> Totals;  // column, slot
};

void SchOPrintGridPage(TCalcSchedule* grid, const TQoformInfo* Sender, const TSchOGridPage& page)
{
    if (!DmCommon)
        return;
    DmCommon->ClearPrintElements();
    constexpr int rowsOnPage = TDm1120SchO::SchO_MembersOnPage;
    // PageParam picks the first row, held at zero or above; the page takes up to rowsOnPage rows
    // and stops at the end of the grid.
    const int first = Sender ? std::max(0, Sender->PageParam) : 0;
    const int last = std::min(grid->RowCount(), first + rowsOnPage);
    std::vector<qint64> totals(page.Totals.size(), 0);
    for (int row = first; row < last; ++row) {
        // A row's block starts at rowsOnPage × its place on the page + 1: if a page holds ten, row
        // 12 sits third on the second page and starts at slot 21. The place comes from row %
        // rowsOnPage, which is right only when first is a multiple of rowsOnPage.
        const int slot = rowsOnPage * (row % rowsOnPage) + 1;
        const QStringList name = page.NameLines(grid->GetSchItem(row, u"Name")->Text());
        // At most three name lines print; the columns always start after the third slot, whether
        // or not the name used all three.
        for (int line = 0; line < std::min<int>(3, int(name.size())); ++line)
            SchOPut(slot + line, name[line]);
        int next = slot + 3;
        for (const char16_t* column : page.Columns)
            SchOPut(next++, grid->GetSchItem(row, column)->Text());
        size_t t = 0;
        for (const auto& [column, totalSlot] : page.Totals) {
            const ICalcElement* cell = grid->GetSchItem(row, column);
            AddAmount(totals[t++], cell->AsAmount(), cell);
        }
    }
    size_t t = 0;
    for (const auto& [column, totalSlot] : page.Totals) {
        // A page total of zero leaves its slot empty; any other total prints as plain digits.
        if (totals[t] != 0)
            SchOPut(totalSlot, QString::number(totals[t]));
        ++t;
    }
}

}  // namespace

void TDm1120SchO::PrintSchOOtherPrint(TQoformInfo* Sender)
{
    SchOPrintGridPage(soSchOother, Sender,
                      {[](const QString& name) { return BustupNote(name, 15, 27); },
                       {u"EIN", u"YearEnd", u"AccumEarn", u"Penalty", u"Other"},
                       {{u"AccumEarn", 104}, {u"Penalty", 107}, {u"Other", 108}}});
}

void TDm1120SchO::PrintSchOp2Print(TQoformInfo* Sender)
{
    SchOPrintGridPage(soSchOIncome, Sender,
                      {[](const QString& name) { return BustupNote(name, 11, 20); },
                       {u"EIN", u"YearEnd", u"15", u"25", u"34", u"35", u"Total"},
                       {{u"15", 106}, {u"25", 107}, {u"34", 108}, {u"35", 109}, {u"Total", 110}}});
}

// The tax page walks the same rows as page 2, printing the tax columns instead of the bracket
// incomes.
void TDm1120SchO::PrintSchOp3Print(TQoformInfo* Sender)
{
    SchOPrintGridPage(soSchOIncome, Sender,
                      {[](const QString& name) { return BreakupString(name, 13); },
                       {u"Tax15", u"Tax25", u"Tax34", u"Tax35", u"Tax5", u"Tax3", u"TaxTotal"},
                       {{u"Tax15", 104}, {u"Tax25", 105}, {u"Tax34", 106}, {u"Tax35", 107}, {u"Tax5", 108},
                        {u"Tax3", 109}, {u"TaxTotal", 110}}});
}
