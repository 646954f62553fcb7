// The print events of Schedule M-3 and Form 8879-C: what goes into which
// print slot, and under which answers, before the host draws the page.
#include "modules/corp/print/CzM3Print.h"
#include "host/fedforms/FirmEFile.h"
#include "modules/corp/print/CzPrintEvents.h"

#include "host/app/DmCommon.h"
#include "host/fedforms/DmSchM3.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/F7004Print.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"

using namespace Qt::StringLiterals;

namespace {

void CzM3_Put(int slot, const QString& text) { DmCommon->cePrint(slot)->SetText(text); }
void CzM3_Put(int slot, const ICalcElement* element)
{
    if (element)
        CzM3_Put(slot, element->Text());
}

bool CzM3_ReadsNo(const ICalcElement* answer) { return answer->Text().trimmed() == u"N"_s; }

// A cell of a Part II or III schedule: row r is the form's column r.
QString CzM3_Cell(TCalcSchedule* table, int row, QStringView column)
{
    if (!table || row >= table->RowCount() || table->ColumnIndex(column) < 0)
        return {};
    const ICalcElement* cell = table->GetSchItem(row, column);
    return cell ? cell->Text() : QString();
}

bool CzM3_Blank(const QString& text) { return text.trimmed().isEmpty(); }

}  // namespace

// ---------------------------------------------------------------- Part I

void TCzM3Print::PrintM3Part1Print(TQoformInfo*)
{
    if (!DmCClc || !DmCommon)
        return;
    const TDmCClc& c = *DmCClc;
    DmCommon->ClearPrintElements();
    CzM3_Put(19, c.ceM31DivAdj);
    CzM3_Put(20, c.ceM31AcctAdj);
    if (DmSchM3)
        CzM3_Put(21, DmSchM3->ceM31OtherAdjSch);

    const auto standard = [&c] {
        CzM3_Put(22, c.ceM31StmtIncAcctMeth);
        if (c.ceM31StmtIncAcctMeth->Text().trimmed() == u"Other"_s)
            CzM3_Put(23, c.ceM31StmtIncAcctMethOther);
    };
    // Without any income statement the books' net income is all the part
    // asks for: the statement's dates, restatements and amounts do not
    // apply, whatever was entered for them once.
    if (CzM3_ReadsNo(c.ceM31FileSEC10K) && CzM3_ReadsNo(c.ceM31AuditedIncome) &&
        CzM3_ReadsNo(c.ceM31IncomeStatement)) {
        CzM3_Put(1, c.ceM31AuditedIncome);
        CzM3_Put(2, c.ceM31IncomeStatement);
        CzM3_Put(10, c.ceM31StatementIncome);
        standard();
        return;
    }

    // With a 10-K lines 1b and 1c are skipped; with an audited statement 1c.
    if (CzM3_ReadsNo(c.ceM31FileSEC10K)) {
        CzM3_Put(1, c.ceM31AuditedIncome);
        if (CzM3_ReadsNo(c.ceM31AuditedIncome))
            CzM3_Put(2, c.ceM31IncomeStatement);
    }
    CzM3_Put(3, c.ceM31IncomeStartDate);
    CzM3_Put(4, c.ceM31IncomeEndDate);
    CzM3_Put(5, c.ceM31IncomeRestated);
    CzM3_Put(6, c.ceM31PriorRestated);
    CzM3_Put(7, c.ceM31PubliclyTraded);
    if (c.ceM31PubliclyTraded->AsBoolean()) {
        CzM3_Put(8, c.ceM31StockSymbol);
        CzM3_Put(9, c.ceM31Cusip);
    }
    CzM3_Put(10, c.ceM31StatementIncome);
    standard();
    if (DmSchM3) {
        const TDmSchM3& m3 = *DmSchM3;
        const std::pair<int, const TCalcElement*> amounts[] = {
            {11, m3.ceM31ForeignGain},        {12, m3.ceM31ForeignLoss}, {13, m3.ceM31USGain},
            {14, m3.ceM31USLoss},             {15, m3.ceM31ForeignDisregarded},
            {16, m3.ceM31Disregarded},        {17, m3.ceM31EliminationAdj},
            {18, m3.ceM31StatementAdj},
        };
        for (const auto& [slot, element] : amounts)
            CzM3_Put(slot, element);
    }
    CzM3_Put(24, c.ceM31CorpTotal);
}

// ---------------------------------------------------------------- Part II

const std::vector<TCzM3Part2Line>& TCzM3Print::Part2Lines()
{
    static const std::vector<TCzM3Part2Line> lines = {
        {u"ForeignEquityMethod", nullptr, u"1", u"Income (loss) from equity method foreign corporations", u"abc", 1},
        {u"GrossForeignDiv", nullptr, u"2", u"Gross foreign dividends not previously taxed", u"abcd", 4},
        {u"QEF", nullptr, u"3", u"Subpart F, QEF, and similar income inclusions", u"bcd", 8},
        {u"Sec78GrossUp", nullptr, u"4", u"Gross-up for foreign taxes deemed paid", u"bcd", 115},
        {u"GrossForeignDist", nullptr, u"5", u"Gross foreign distributions previously taxed", u"abc", 11},
        {u"USEquityMethod", nullptr, u"6", u"Income (loss) from equity method U.S. corporations", u"abc", 14},
        {u"USDividends", u"USDividendsVoteStock", u"7", u"U.S. dividends not eliminated in tax consolidation",
         u"abcd", 17},
        {u"MinorityInterest", nullptr, u"8", u"Minority interest for includible corporations", u"abc", 118},
        {u"USpshipIncome", nullptr, u"9", u"Income (loss) from U.S. partnerships", u"abcd", 21},
        {u"ForeignPshipIncome", nullptr, u"10", u"Income (loss) from foreign partnerships", u"abcd", 25},
        {u"PassThruIncome", nullptr, u"11", u"Income (loss) from other pass-through entities", u"abcd", 29},
        {u"ReportableTrans", nullptr, u"12", u"Items relating to reportable transactions", u"abcd", 33},
        {u"InterestInc", nullptr, u"13", u"Interest income (see instructions)", u"abcd", 37},
        {u"AccrualToCash", nullptr, u"14", u"Total accrual to cash adjustment", u"abcd", 41},
        {u"Hedging", nullptr, u"15", u"Hedging transactions", u"abcd", 45},
        {u"MarkToMarket", nullptr, u"16", u"Mark-to-market income (loss)", u"abcd", 49},
        {u"CostOfGoods", nullptr, u"17", u"Cost of goods sold (see instructions)", u"abcd", 53, true},
        {u"SaleVsLease", nullptr, u"18", u"Sale versus lease (for sellers and/or lessors)", u"abcd", 57},
        {u"Sec481", nullptr, u"19", u"Section 481(a) adjustments", u"bcd", 61},
        {u"DeferredRevenue", nullptr, u"20", u"Unearned/deferred revenue", u"abcd", 64},
        {u"LongTermContracts", nullptr, u"21", u"Income recognition from long-term contracts", u"abcd", 68},
        {u"OrigIssueDiscount", nullptr, u"22", u"Original issue discount and other imputed interest", u"abcd", 72},
        {u"IncomeOnSale", nullptr, u"23a",
         u"Income statement gain/loss on sale, exchange, abandonment, worthlessness, or other disposition of "
         u"assets other than inventory and pass-through entities",
         u"abc", 76},
        {u"GrossCapGain", nullptr, u"b",
         u"Gross capital gains from Schedule D, excluding amounts from pass-through entities", u"bcd", 79},
        {u"GrossCapLoss", nullptr, u"c",
         u"Gross capital losses from Schedule D, excluding amounts from pass-through entities, abandonment "
         u"losses, and worthless stock losses",
         u"bcd", 82},
        {u"NetFrom4797", nullptr, u"d",
         u"Net gain/loss reported on Form 4797, line 17, excluding amounts from pass-through entities, "
         u"abandonment losses, and worthless stock losses",
         u"bcd", 85},
        {u"Abandonment", nullptr, u"e", u"Abandonment losses", u"bcd", 88},
        {u"WorthlessStock", nullptr, u"f", u"Worthless stock losses (attach statement)", u"bcd", 91},
        {u"OtherDisp", nullptr, u"g", u"Other gain/loss on disposition of assets other than inventory", u"bcd", 94},
        {u"DisallowedCL", u"CapLossCF", u"24", u"Capital loss limitation and carryforward used", u"bcd", 121},
        {u"OtherDiff", nullptr, u"25", u"Other income (loss) items with differences (attach statement)", u"abcd",
         97},
        {u"Subtotal", nullptr, u"26", u"Total income (loss) items. Combine lines 1 through 25", u"abcd", 101},
        {u"FromPart3", nullptr, u"27", u"Total expense/deduction items (from Part III, line 39)", u"abcd", 105},
        {u"OtherNoDiff", nullptr, u"28", u"Other items with no differences", u"ad", 109},
        {u"Total", nullptr, u"29a", u"Mixed groups, see instructions. All others, combine lines 26 through 28",
         u"abcd", 111},
    };
    return lines;
}

void TCzM3Print::PrintM3Part2Print(TQoformInfo*)
{
    if (!DmCClc || !DmCommon)
        return;
    DmCommon->ClearPrintElements();
    TCalcSchedule* table = DmCClc->soM3Part2;
    if (!table || table->RowCount() == 0)
        return;
    for (const TCzM3Part2Line& line : Part2Lines()) {
        const QStringView columns(line.Columns);
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const int row = columns[i].unicode() - u'a';
            const QString text = CzM3_Cell(table, row, line.Column);
            QString printed = text;
            if (line.Added) {
                const QString added = CzM3_Cell(table, row, line.Added);
                printed = CzM3_Blank(text) && CzM3_Blank(added)
                              ? QString()
                              : QString::number(AmountOf(text) + AmountOf(added));
            } else if (line.Deducted && (row == 0 || row == 3) && !CzM3_Blank(text)) {
                printed = QString::number(-AmountOf(text));
            }
            CzM3_Put(line.FirstSlot + int(i), printed);
        }
    }
}

// ---------------------------------------------------------------- Part III

const std::array<const char16_t*, 39>& TCzM3Print::Part3Lines()
{
    static const std::array<const char16_t*, 39> lines = {
        u"CurrUS",        u"DefUS",        u"CurrState",   u"DefState",        u"CurrForeign",  u"DefForeign",
        u"ForeignWH",     u"InterestExp",  u"StockOption", u"EquityBased",     u"Meals",        u"Fines",
        u"Judgements",    u"Parachute",    u"CompSec162",  u"Pension",         u"Retirement",   u"DefComp",
        u"CashContrib",   u"IntangContrib", u"CharLimit",  u"DomProd",         u"BankingFees",  u"LegalFees",
        u"OtherCosts",    u"Goodwill",     u"StartupCosts", u"WriteOffs",      u"Sec198",       u"Depletion",
        u"Depreciation",  u"BadDebts",     u"CorpOwnLifeIns", u"PurchaseVsLease", u"RandD",     u"Sec118",
        u"FDICPrem",      u"OtherDiff",    u"Total",
    };
    return lines;
}

int TCzM3Print::Part3Slot(int position, int column)
{
    if (position < 1 || position > 39 || column < 0 || column > 3)
        return 0;
    // The form leaves these cells shaded.
    if (column == 0 && (position == 21 || position == 22))
        return 0;
    if (column == 3 && (position == 1 || position == 2 || position == 4 || position == 6))
        return 0;
    // The FDIC premiums' line came after the page's slots were numbered: it
    // took the slot after the total's, and the two lines below it kept theirs.
    int slot = position;
    if (position == 37)
        slot = 39;
    else if (position == 38)
        slot = 37;
    else if (position == 39)
        slot = 38;
    return 40 * column + slot;
}

void TCzM3Print::PrintM3Part3Print(TQoformInfo*)
{
    if (!DmCClc || !DmCommon)
        return;
    DmCommon->ClearPrintElements();
    TCalcSchedule* table = DmCClc->soM3Part3;
    if (!table || table->RowCount() == 0)
        return;
    const auto& lines = Part3Lines();
    for (int column = 0; column < 4; ++column)
        for (int position = 1; position <= int(lines.size()); ++position) {
            // Line 29 is reserved on the form; its old entries are not printed.
            const int slot = position == 29 ? 0 : Part3Slot(position, column);
            if (slot > 0)
                CzM3_Put(slot, CzM3_Cell(table, column, lines[size_t(position - 1)]));
        }
}

// ---------------------------------------------------------------- Form 8879-C

QString TCzM3Print::Print8879GetClassName(TQoformInfo*)
{
    // From 2022 the federal forms' page of the corporation's authorization.
    return TCDescriptors::ReturnYear() < 2022 ? u"TFmCz8879C"_s : Print8879CorpGetClassName();
}

void TCzM3Print::Print8879DlgPrint(TQoformInfo*)
{
    if (!DmCClc || !DmCommon)
        return;
    DmCommon->ClearPrintElements();
    if (TCDescriptors::ReturnYear() >= 2022) {
        // The federal forms' page fills its tax year and Parts II and III;
        // row -1 is the return's own signature, not a member's.
        PrintCalendarOrFiscalYear(TFmz8879C::YearSlots);
        CzM3_Put(TFmz8879C::TotalIncomeSlot, DmCClc->cePg1TotIncome);
        Print8879CORPPart2andPart3(TFmz8879C::SignatureSlots, -1);
        return;
    }
    DmCommon->cePrint(1)->SetBoolean(true);
    CzM3_Put(2, DmCommon->ceEROFirmName);
    if (!DmFed)
        return;
    const TDmFed& fed = *DmFed;
    CzM3_Put(3, fed.ceEFOfficerPIN);
    if (!RawDate(fed.ceEFSignatureDate).isEmpty())
        CzM3_Put(16, fed.ceEFSignatureDate);
    CzM3_Put(14, fed.ceEFOfficerTitle);
    CzM3_Put(5, FirmsOwnEFIN() + FirmsOwnPIN());
}

// ---------------------------------------------------------------- binding

void BindM3PrintEvents(TCDescriptors& forms)
{
    forms.PrintM3Part1->OnPrint = &TCzM3Print::PrintM3Part1Print;
    forms.PrintM3Part2->OnPrint = &TCzM3Print::PrintM3Part2Print;
    forms.PrintM3Part3->OnPrint = &TCzM3Print::PrintM3Part3Print;
    forms.OnPrint8879Dlg = &TCzM3Print::Print8879DlgPrint;
}
