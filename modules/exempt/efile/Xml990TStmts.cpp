/*
 * Writes the 990-T e-file supplemental statements as XML. Per-activity schedules use NeedItem(i)
 * to decide whether activity i gets a statement and GenXMLItem(i) to write its body. Return-level
 * statements use Needed and GenXML instead, and those Needed methods test Dm990T before calling
 * T(). All amounts come from calculation grids and elements reached through T(). Helpers in the
 * anonymous namespaces turn grid rows into name/amount groups with totals, number the
 * debt-financed properties and test whether any row qualifies. Several statements branch on the
 * return year to pick an element layout, and the amended-return section builds one item per
 * matching note row.
 */
#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/XmlReturn.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/efile/Xml990T.h"
#include "modules/exempt/efile/Xml990TRows.h"
#include "modules/exempt/efile/XmlElementReads.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/print/NSuppSchs990T.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "modules/exempt/ubit/Tclc990TExploit.h"
#include "modules/exempt/ubit/Tclc990TInvest.h"
#include "modules/exempt/ubit/Tclc990TPships.h"
#include "modules/exempt/ubit/Tclc990TNOL.h"

#include <QList>
#include <QPair>

using namespace Qt::StringLiterals;
using namespace x990t;

namespace {

// Dereferences the global Dm990T without a check, so each caller relies on it being set; the
// return-level Needed methods test it first.
TDm990T& T() { return *Dm990T; }
using XmlReads::A;
// Formats a summed amount for AddElement: 1250 becomes "1250" and -300 becomes "-300", with no
// grouping.
QString Num(qint64 value) { return QString::number(value); }

using TPairs = QList<QPair<QString, QString>>;

// One group per (name, amount) pair.
void Groups(TxmlBaseClass& w, const QString& group, const QString& nameTag, const QString& amountTag,
            const TPairs& pairs)
{
    // Writes the pairs in their stored order, each in its own group element; an empty list writes
    // nothing, so callers decide separately whether a total follows.
    for (const auto& [name, amount] : pairs) {
        w.StartElement(group);
        w.AddIt(nameTag, name);
        w.AddIt(amountTag, amount);
        w.EndElement(group);
    }
}

// A column's amounts over the rows a statement keeps: each one above zero
// listed under its row's description, all of them summed.
struct TListed {
    // Each pair holds a row's Description and the column's text as written, kept only for amounts
    // above zero, in row order.
    TPairs Pairs;
    // Sums every amount passed to Add, zero and negative ones included, so Sum can differ from the
    // listed pairs: amounts 300, 0 and -50 list one pair of 300 yet leave Sum at 250.
    qint64 Sum = 0;
    void Add(TCalcSchedule* grid, int n, const QString& column)
    {
        const qint64 amount = Amt(grid, n, column);
        if (amount > 0)
            Pairs.append({Col(grid, n, u"Description"_s), Col(grid, n, column)});
        Sum += amount;
    }
};

// The groups with their total after them; neither when the total is not
// above zero.
void GroupsWithTotal(TxmlBaseClass& w, const QString& group, const QString& nameTag, const QString& amountTag,
                     const TPairs& pairs, const QString& totalTag, qint64 total)
{
    // With the total at zero or below, both the groups and the total element are skipped even if
    // some pairs were listed; sums of 300 and -400 give -100 and write nothing.
    if (total <= 0)
        return;
    Groups(w, group, nameTag, amountTag, pairs);
    w.AddElement(totalTag, Num(total));
}

// Whether any row of the grid passes `keep`.
template <class P>
bool AnyRow(TCalcSchedule* grid, P keep)
{
    // Stops at the first row that passes, so `keep` may not run for later rows.
    for (int n = 0; n < Rows(grid); ++n)
        if (keep(n))
            return true;
    return false;
}

// A debt-financed or rented property counts for the property letters when
// it shows on the printed Schedule A.
bool DebtPresent(TCalcSchedule* debt, int n) { return Amt(debt, n, u"Gross"_s) > 0; }

// Walks the debt-financed rows with their letters: each present row steps
// the letter whether or not `visit` writes anything for it.
template <class F>
void ForDebtRows(TCalcSchedule* debt, F visit)
{
    // Counts only present rows, so rows with Gross 500, 0 and 200 get letter numbers 1 and 2, and
    // the row between them takes none.
    int letter = 0;
    for (int n = 0; n < Rows(debt); ++n)
        if (DebtPresent(debt, n))
            visit(n, NumToLetters(++letter));
}

// Whether some row that takes a letter has an amount above zero in `column`; this is the NeedItem
// test of the property statements, which skip the same rows when writing.
bool AnyDebt(int i, const QString& column)
{
    TCalcSchedule* debt = T().Getso990TSchADebt(i);
    return AnyRow(debt, [&](int n) { return DebtPresent(debt, n) && Amt(debt, n, column) > 0; });
}

// An investment row of activity i that shows on the printed Schedule A
// with an amount above zero in the column.
bool InvestAbove(int i, TCalcSchedule* invest, int n, const QString& column)
{
    // Both tests must hold: a printable row with a zero or negative amount does not count, nor
    // does a positive amount on a row that is not printable.
    return TclcT4Invest::PrintableRec(i, n) && Amt(invest, n, column) > 0;
}

}  // namespace

// ------------------------------------------------------ simple-line ones

namespace {

// A statement of one simple line of the activity: needed when the line's
// amount is above zero and its itemized grid exists; one group per item,
// then the line's amount as the total.
struct TSimpleLine {
    const char16_t* Column;  // the activity's amount
    const char16_t* LineID;  // the itemized grid
    // Element names: the group around each item, the item's amount and description tags, and the
    // element that carries the line's amount as the total.
    const char16_t *Group, *AmountTag, *DescTag, *TotalTag;
};

bool NeedSimple(TCalcSchedule* grid, int i, const TSimpleLine& line)
{
    // Both the positive amount and the itemized grid must be present; the same lookup, with the
    // same false argument, is repeated in WriteSimple.
    return Amt(grid, i, QString::fromUtf16(line.Column)) > 0 &&
           T().Getso990TSchASimple(i, QString::fromUtf16(line.LineID), false);
}

void WriteSimple(TxmlBaseClass& w, TCalcSchedule* grid, int i, const TSimpleLine& line)
{
    // Items come from the itemized grid, but the total repeats the activity's own amount text
    // rather than a sum of the items.
    w.GenSimple(T().Getso990TSchASimple(i, QString::fromUtf16(line.LineID), false), QString::fromUtf16(line.Group),
                -1, QString::fromUtf16(line.AmountTag), QString::fromUtf16(line.DescTag));
    w.AddIt(QString::fromUtf16(line.TotalTag), Col(grid, i, QString::fromUtf16(line.Column)));
}

// Each table maps one simple line: the activity column tested and totalled, the itemized grid's
// line ID, then the group, amount, description and total tags.
const TSimpleLine kSec263A = {u"COGSec263A", u"COG263a", u"AdditionalSection263ACostGrp",
                              u"AdditionalSection263ACostsAmt", u"AdditionalSect263ACostTypeDesc",
                              u"TotalAddnlSection263ACostAmt"};
const TSimpleLine kOtherCosts = {u"COGOthCosts", u"COGCosts", u"CostGoodSoldOtherCostGrp",
                                 u"Amt", u"Desc", u"TotalOtherCostAmt"};
const TSimpleLine kInterest = {u"Interest", u"Interest", u"InterestScheduleGrp",
                               u"InterestAmt", u"ExplanationTxt", u"TotalInterestAmt"};
const TSimpleLine kOtherIncome = {u"OtherIncInc", u"OthInc", u"OtherIncomeSchedule3Grp",
                                  u"OtherIncomeAmt", u"ExplanationTxt", u"TotalOtherIncomeAmt"};

}  // namespace

// These four statements differ only in their table, so each NeedItem and GenXMLItem pair forwards
// to the shared helpers.
bool TxmAdditionalSection263ACostSchedule::NeedItem(int i) { return NeedSimple(Grid(), i, kSec263A); }
void TxmAdditionalSection263ACostSchedule::GenXMLItem(int i) { WriteSimple(*this, Grid(), i, kSec263A); }
bool TxmCostGoodSoldOtherCostSchedule::NeedItem(int i) { return NeedSimple(Grid(), i, kOtherCosts); }
void TxmCostGoodSoldOtherCostSchedule::GenXMLItem(int i) { WriteSimple(*this, Grid(), i, kOtherCosts); }
bool TxmInterestSchedule::NeedItem(int i) { return NeedSimple(Grid(), i, kInterest); }
void TxmInterestSchedule::GenXMLItem(int i) { WriteSimple(*this, Grid(), i, kInterest); }
bool TxmOtherIncomeSchedule3::NeedItem(int i) { return NeedSimple(Grid(), i, kOtherIncome); }
void TxmOtherIncomeSchedule3::GenXMLItem(int i) { WriteSimple(*this, Grid(), i, kOtherIncome); }

bool TxmOtherDeductionSchedule::NeedItem(int i)
{
    // Same test as NeedSimple, on the OtherDeduc amount and the OthDeducs grid, but the body is
    // written by the code below, not by WriteSimple.
    return Amt(Grid(), i, u"OtherDeduc"_s) > 0 && T().Getso990TSchASimple(i, u"OthDeducs"_s, false);
}
void TxmOtherDeductionSchedule::GenXMLItem(int i)
{
    // Fixed categories: each maps an element to the label that itemized descriptions are matched
    // against, after trimming and upper-casing both sides.
    static const struct {
        const char16_t* Element;
        const char16_t* Label;
    } categories[] = {
        {u"Form8873Amt", u"Form 8873"},
        {u"ManagementFeeNonEmployeeAmt", u"Mgt fees for non-employees"},
        {u"LegalFeesAmt", u"Legal fees"},
        {u"AccountingAmt", u"Accounting"},
        {u"LobbyingAmt", u"Lobbying"},
        {u"InvestmentManagementAmt", u"Investment management"},
        {u"AdvertisingPromotionAmt", u"Advertising and promotions"},
        {u"InsuranceAmt", u"Insurance"},
        {u"OccupancyAmt", u"Occupancy"},
        {u"TravelAmt", u"Travel"},
        {u"InformationTechnologyAmt", u"Information technology"},
        {u"OfficeExpenseAmt", u"Office expense"},
    };
    TCalcSchedule* rows = T().Getso990TSchASimple(i, u"OthDeducs"_s, false);
    // Amortization is written first, from the activity's own Amort column rather than from the
    // itemized rows.
    if (Amt(Grid(), i, u"Amort"_s) > 0)
        AddIt(u"Form4562Amt"_s, Col(Grid(), i, u"Amort"_s));
    // Builds a `$`-delimited list of the upper-cased labels that starts and ends with `$`; the
    // second pass tests descriptions against it.
    QString labels = u"$"_s;
    for (const auto& category : categories) {
        const QString label = QString::fromUtf16(category.Label).toUpper();
        labels += label + u'$';
        qint64 sum = 0;
        // Sums every row whose trimmed, upper-cased description equals the label: "legal fees " at
        // 100 and "Legal Fees" at 50 give LegalFeesAmt 150. A category whose sum is zero or below
        // writes no element.
        for (int n = 0; n < Rows(rows); ++n)
            if (Col(rows, n, u"Description"_s).trimmed().toUpper() == label)
                sum += Amt(rows, n, u"Amount"_s);
        if (sum > 0)
            AddIt(QString::fromUtf16(category.Element), Num(sum));
    }
    // Second pass: each row with a positive amount whose description InDollarList does not find in
    // the label list gets its own group, with the description as typed, e.g. "Postage" at 20.
    for (int n = 0; n < Rows(rows); ++n) {
        const QString description = Col(rows, n, u"Description"_s);
        if (Amt(rows, n, u"Amount"_s) <= 0 || InDollarList(description.trimmed().toUpper(), labels))
            continue;
        StartElement(u"OtherTypeDeductionGrp"_s);
        AddIt(u"OtherDeductionsDesc"_s, description);
        AddIt(u"OtherDeductionsAmt"_s, Col(rows, n, u"Amount"_s));
        EndElement(u"OtherTypeDeductionGrp"_s);
    }
}

bool TxmOpeningInventoryAdjustmentStatement::NeedItem(int i)
{
    // Needed only when the activity's notes hold an explanation under the COGOpeningInven key; the
    // body is that note's text.
    return TProgramNote::HasExplanation(T().Getso990TSchANotes(i), u"COGOpeningInven"_s);
}
void TxmOpeningInventoryAdjustmentStatement::GenXMLItem(int i)
{
    AddIt(u"ExplanationTxt"_s, TProgramNote::GetXmlText(T().Getso990TSchANotes(i), u"COGOpeningInven"_s));
}

// -------------------------------------------------------------- property

bool TxmDeductionsConnectedRentalIncomeSchedule::NeedItem(int i)
{
    // A row counts when its RentTotal text is not blank and its deductions are above zero.
    TCalcSchedule* rents = T().Getso990TSchARents(i);
    return AnyRow(rents, [&](int n) {
        return !Col(rents, n, u"RentTotal"_s).trimmed().isEmpty() && Amt(rents, n, u"Deducs"_s) > 0;
    });
}
void TxmDeductionsConnectedRentalIncomeSchedule::GenXMLItem(int i)
{
    TCalcSchedule* rents = T().Getso990TSchARents(i);
    // Letters advance for each row with RentTotal above zero before the Deducs check, so a rented
    // property with no deductions still takes its letter and later rows keep theirs.
    int letter = 0;
    qint64 total = 0;
    for (int n = 0; n < Rows(rents); ++n) {
        if (Amt(rents, n, u"RentTotal"_s) <= 0)
            continue;
        const QString label = NumToLetters(++letter);
        if (Amt(rents, n, u"Deducs"_s) <= 0)
            continue;
        StartElement(u"DeductionsConnectedRntlIncmGrp"_s);
        AddIt(u"PropertyLineNum"_s, label);
        // Expense items come from the row's own other-deductions grid; PropertyTotalAmt is the
        // row's Deducs text, and the same amount joins the total.
        GenSimple(T().Getso990TSchARentsOther(i, n), u"ExpenseDescriptionGrp"_s, -1, u"Amt"_s, u"Desc"_s);
        AddIt(u"PropertyTotalAmt"_s, Col(rents, n, u"Deducs"_s));
        EndElement(u"DeductionsConnectedRntlIncmGrp"_s);
        total += Amt(rents, n, u"Deducs"_s);
    }
    // The total element is written even when it sums to zero.
    AddElement(u"TotalExpensesAllocableAmt"_s, Num(total));
}

bool TxmStraightlineDepreciationSchedule::NeedItem(int i) { return AnyDebt(i, u"SLZaz"_s); }
void TxmStraightlineDepreciationSchedule::GenXMLItem(int i)
{
    TCalcSchedule* debt = T().Getso990TSchADebt(i);
    // The year picks the layout: from 2021 each depreciation item also carries its description.
    const int year = Year();
    qint64 total = 0;
    // Properties with SLZaz at zero or below still take a letter through ForDebtRows but write no
    // groups.
    ForDebtRows(debt, [&](int n, const QString& label) {
        if (Amt(debt, n, u"SLZaz"_s) <= 0)
            return;
        TCalcSchedule* rows = T().Getso990TSchADebtSLZaz(i, n);
        // One group per depreciation row with Zaz above zero, all under the same property letter.
        // The total adds the property's SLZaz amount, not the per-row Zaz values.
        for (int d = 0; d < Rows(rows); ++d) {
            if (Amt(rows, d, u"Zaz"_s) <= 0)
                continue;
            const auto c = RowCols(rows, d);
            StartElement(u"StraightlineDepreciationGrp"_s);
            AddIt(u"PropertyLineNum"_s, label);
            if (year >= 2021)
                AddIt(u"PropertyDesc"_s, c(u"Description"));
            WriteCells(*this, rows, d,
                       {{u"SalvageValueCostAmt", u"Cost"},
                        {u"AcquiredYr", u"YearAcq"},
                        {u"UsefulLifeYearNum", u"Life"},
                        {u"RemainingYearNum", u"Remaining"},
                        {u"AnnualDeprecExpenseAmt", u"AnnualZaz"},
                        {u"AllowableDeprecExpenseAmt", u"Zaz"}});
            EndElement(u"StraightlineDepreciationGrp"_s);
        }
        total += Amt(debt, n, u"SLZaz"_s);
    });
    AddElement(u"TotalAllowableDeprecExpenseAmt"_s, Num(total));
}

bool TxmDebtFinancedExpenseSchedule::NeedItem(int i) { return AnyDebt(i, u"OthDed"_s); }
void TxmDebtFinancedExpenseSchedule::GenXMLItem(int i)
{
    TCalcSchedule* debt = T().Getso990TSchADebt(i);
    qint64 total = 0;
    // Each property with OthDed above zero writes its expense items, the calculated total from
    // OthDedClc, the business percentage from OthDedBusPct and the allocable OthDed amount; only
    // that last amount is summed.
    ForDebtRows(debt, [&](int n, const QString& label) {
        if (Amt(debt, n, u"OthDed"_s) <= 0)
            return;
        StartElement(u"DebtFinancedExpenseGrp"_s);
        AddIt(u"PropertyLineNum"_s, label);
        GenSimple(T().Getso990TSchADebtDeducs(i, n), u"ExpenseDescriptionGrp"_s, -1, u"Amt"_s, u"Desc"_s);
        AddIt(u"PropertyTotalAmt"_s, Col(debt, n, u"OthDedClc"_s));
        AddRatio(u"AllocableDebtFinancedIncomePct"_s, Col(debt, n, u"OthDedBusPct"_s), 5);
        AddIt(u"ExpensesAllocableAmt"_s, Col(debt, n, u"OthDed"_s));
        EndElement(u"DebtFinancedExpenseGrp"_s);
        total += Amt(debt, n, u"OthDed"_s);
    });
    AddElement(u"TotalExpensesAllocableAmt"_s, Num(total));
}

bool TxmAverageAcquisitionDebtFinancedPropertySchedule::NeedItem(int i) { return AnyDebt(i, u"AcqDebt"_s); }
void TxmAverageAcquisitionDebtFinancedPropertySchedule::GenXMLItem(int i)
{
    TCalcSchedule* debt = T().Getso990TSchADebt(i);
    // Writes no total element; each property reads its average, percentage and total from the
    // first row of its own acquisition-debt grid.
    ForDebtRows(debt, [&](int n, const QString& label) {
        if (Amt(debt, n, u"AcqDebt"_s) <= 0)
            return;
        TCalcSchedule* months = T().Getso990TSchADebtAcqDebt(i, n);
        StartElement(u"AvgAcquisDebtFincdPropGrp"_s);
        AddIt(u"PropertyLineNum"_s, label);
        AddIt(u"MonthlyAvgAcquisIndbtAmt"_s, Col(months, 0, u"Avg"_s));
        AddRatio(u"AllocableDebtFinancedIncomePct"_s, Col(months, 0, u"BusPct"_s), 5);
        AddIt(u"AvgAcquisDebtFincdPropAmt"_s, Col(months, 0, u"Total"_s));
        EndElement(u"AvgAcquisDebtFincdPropGrp"_s);
    });
}

bool TxmAdjustedBasisAllocableDebtFinancedPropertySchedule::NeedItem(int i) { return AnyDebt(i, u"AvgBasis"_s); }
void TxmAdjustedBasisAllocableDebtFinancedPropertySchedule::GenXMLItem(int i)
{
    TCalcSchedule* debt = T().Getso990TSchADebt(i);
    // Up to 2020, each property writes one group from the first row of its basis grid. From 2021,
    // it writes one group per depreciation row with a beginning basis above zero, and only then is
    // the total element written.
    const int year = Year();
    qint64 total = 0;
    ForDebtRows(debt, [&](int n, const QString& label) {
        if (Amt(debt, n, u"AvgBasis"_s) <= 0)
            return;
        if (year <= 2020) {
            TCalcSchedule* basis = T().Getso990TSchADebtAvgBasis(i, n);
            StartElement(u"AdjBssAllcblDebtFincdPropGrp"_s);
            AddIt(u"PropertyLineNum"_s, label);
            AddIt(u"PropertyDesc"_s, Col(debt, n, u"Description"_s));
            AddIt(u"AdjustedBasisAmt"_s, Col(basis, 0, u"AvgBasis"_s));
            AddRatio(u"AllocableDebtFinancedIncomePct"_s, Col(basis, 0, u"BusPct"_s), 5);
            AddIt(u"AdjBssAllcblDebtFincdPropAmt"_s, Col(debt, n, u"AvgBasis"_s));
            EndElement(u"AdjBssAllcblDebtFincdPropGrp"_s);
            return;
        }
        TCalcSchedule* rows = T().Getso990TSchADebtSLZaz(i, n);
        for (int d = 0; d < Rows(rows); ++d) {
            if (Amt(rows, d, u"BasisF"_s) <= 0)
                continue;
            const auto c = RowCols(rows, d);
            StartElement(u"AdjBssAllcblDebtFincdPropGrp"_s);
            AddIt(u"PropertyLineNum"_s, label);
            AddIt(u"PropertyDesc"_s, c(u"Description"));
            AddIt(u"BeginningAdjustedBasisAmt"_s, c(u"BasisF"));
            AddIt(u"EndingAdjustedBasisAmt"_s, c(u"BasisL"));
            AddIt(u"AverageAdjustedBasisAmt"_s, c(u"AvgBasis"));
            AddRatio(u"AllocableDebtFinancedIncomePct"_s, c(u"Percent"), 5);
            AddIt(u"AdjBssAllcblDebtFincdPropAmt"_s, c(u"AdjBasis"));
            EndElement(u"AdjBssAllcblDebtFincdPropGrp"_s);
        }
        // The property's AvgBasis is added in the 2021-on layout only, since the earlier layout
        // returns before this line; the total is likewise written only from 2021.
        total += Amt(debt, n, u"AvgBasis"_s);
    });
    if (year >= 2021)
        AddElement(u"TotalAdjustedBasisPropertyAmt"_s, Num(total));
}

// ------------------------------------------------------------ advertising

bool TxmAdvertisingIncomeConsolidatedSchedule::NeedItem(int i)
{
    // A row counts when its Consol column is exactly "Consol" and TclcT4Adver::PrintableRec
    // passes.
    TCalcSchedule* adver = T().Getso990TSchAAdver(i);
    return AnyRow(adver,
                  [&](int n) { return Col(adver, n, u"Consol"_s) == u"Consol"_s && TclcT4Adver::PrintableRec(i, n); });
}
void TxmAdvertisingIncomeConsolidatedSchedule::GenXMLItem(int i)
{
    TCalcSchedule* adver = T().Getso990TSchAAdver(i);
    // Each consolidated periodical adds a pair to both lists whatever its amounts, so a periodical
    // with zero gross is still listed once the gross total is above zero.
    TPairs gross, costs;
    qint64 grossSum = 0, costSum = 0;
    for (int n = 0; n < Rows(adver); ++n) {
        if (Col(adver, n, u"Consol"_s) != u"Consol"_s || !TclcT4Adver::PrintableRec(i, n))
            continue;
        TCalcSchedule* consol = T().Getso990TSchAAdverConsol(i, n);
        for (int c = 0; c < Rows(consol); ++c) {
            const QString name = Col(consol, c, u"Name"_s);
            gross.append({name, Col(consol, c, u"Gross"_s)});
            costs.append({name, Col(consol, c, u"Costs"_s)});
            grossSum += Amt(consol, c, u"Gross"_s);
            costSum += Amt(consol, c, u"Costs"_s);
        }
    }
    // Each list is written with its total only when that total is above zero, but the gain or loss
    // is always written: gross 900 and costs 1200 give -300.
    GroupsWithTotal(*this, u"GrossAdvertisingIncmGrp"_s, u"AdvertisedPeriodicalNameTxt"_s,
                    u"GrossAdvertisingIncomeAmt"_s, gross, u"TotalGrossAdvertisingIncomeAmt"_s, grossSum);
    GroupsWithTotal(*this, u"DirectAdvertisingCostGrp"_s, u"AdvertisedPeriodicalNameTxt"_s,
                    u"DirectAdvertisingCostAmt"_s, costs, u"TotalDirectAdvertisingCostAmt"_s, costSum);
    AddElement(u"AdvertisingGainLossAmt"_s, Num(grossSum - costSum));
}

bool TxmAdvertisingIncomeExcessSchedule::NeedItem(int i)
{
    TCalcSchedule* adver = T().Getso990TSchAAdver(i);
    return AnyRow(adver, [&](int n) {
        // Needs a consolidated row with a gain above zero and with either readership costs or
        // circulation income above zero.
        return Col(adver, n, u"Consol"_s) == u"Consol"_s && Amt(adver, n, u"GainLoss"_s) > 0 &&
               (Amt(adver, n, u"RshipCosts"_s) > 0 || Amt(adver, n, u"Circulation"_s) > 0);
    });
}
void TxmAdvertisingIncomeExcessSchedule::GenXMLItem(int i)
{
    TCalcSchedule* adver = T().Getso990TSchAAdver(i);
    TPairs readership, circulation;
    qint64 rshipSum = 0, circSum = 0, lessCirc = 0, excess = 0;
    for (int n = 0; n < Rows(adver); ++n) {
        // Rows pass on Consol and gain alone here; unlike NeedItem, the readership and circulation
        // amounts are not part of this filter.
        if (Col(adver, n, u"Consol"_s) != u"Consol"_s || Amt(adver, n, u"GainLoss"_s) <= 0)
            continue;
        TCalcSchedule* consol = T().Getso990TSchAAdverConsol(i, n);
        for (int c = 0; c < Rows(consol); ++c) {
            // Per periodical, each list takes only amounts above zero.
            if (Amt(consol, c, u"RshipCosts"_s) > 0)
                readership.append({Col(consol, c, u"Name"_s), Col(consol, c, u"RshipCosts"_s)});
            if (Amt(consol, c, u"Circulation"_s) > 0)
                circulation.append({Col(consol, c, u"Name"_s), Col(consol, c, u"Circulation"_s)});
        }
        // Both totals come from the activity rows, with negatives clamped to zero, so -40 adds
        // nothing; LessCirc and Excess are summed unclamped.
        rshipSum += std::max<qint64>(Amt(adver, n, u"RshipCosts"_s), 0);
        circSum += std::max<qint64>(Amt(adver, n, u"Circulation"_s), 0);
        lessCirc += Amt(adver, n, u"LessCirc"_s);
        excess += Amt(adver, n, u"Excess"_s);
    }
    // Unlike GroupsWithTotal, both totals and the two excess amounts are written whatever their
    // value.
    Groups(*this, u"CirculationIncomeGrp"_s, u"AdvertisedPeriodicalNameTxt"_s, u"CirculationIncomeAmt"_s,
           circulation);
    AddElement(u"TotalCirculationIncomeAmt"_s, Num(circSum));
    Groups(*this, u"ReadershipCostGrp"_s, u"AdvertisedPeriodicalNameTxt"_s, u"ReadershipCostsAmt"_s, readership);
    AddElement(u"TotalReadershipCostsAmt"_s, Num(rshipSum));
    AddElement(u"ExcessReadershipCostsAmt"_s, Num(lessCirc));
    AddElement(u"ExcessReadershipCostsDedAmt"_s, Num(excess));
}

// -------------------------------------------------------------- exploited

bool TxmExploitedActivityUnrelatedBusinessIncomeSchedule::NeedItem(int i)
{
    // Needed only when more than one exploited-activity record is printable; with one or none, no
    // statement is written.
    return TclcT4Exploited::PrintableRecs(i) > 1;
}
void TxmExploitedActivityUnrelatedBusinessIncomeSchedule::GenXMLItem(int i)
{
    TCalcSchedule* g = T().Getso990TSchAExploit(i);
    // Each printable row feeds both collectors: amounts above zero are listed, and every amount is
    // summed.
    TListed income, deducs;
    for (int n = 0; n < Rows(g); ++n) {
        if (!TclcT4Exploited::PrintableRec(i, n))
            continue;
        income.Add(g, n, u"Income"_s);
        deducs.Add(g, n, u"Deducs"_s);
    }
    GroupsWithTotal(*this, u"GrossIncomeActyUBIGrp"_s, u"ExploitedActivityDesc"_s, u"ExploitedActivityIncomeAmt"_s,
                    income.Pairs, u"TotalGrossUBIAmt"_s, income.Sum);
    GroupsWithTotal(*this, u"ExpenseActivityUBIGrp"_s, u"ExploitedActivityDesc"_s, u"ExploitedActivityIncomeAmt"_s,
                    deducs.Pairs, u"TotalExploitExpnssCnnctUBIAmt"_s, deducs.Sum);
    // The net is always written, e.g. income 5000 and deductions 3200 give 1800, even when neither
    // group section was.
    AddElement(u"ExploitedActivityNetIncomeAmt"_s, Num(income.Sum - deducs.Sum));
}

namespace {
// A row counts when its net is above zero and either its gross or its expense is above zero.
bool NotUBIRow(TCalcSchedule* g, int n)
{
    return Amt(g, n, u"Net"_s) > 0 && (Amt(g, n, u"Gross"_s) > 0 || Amt(g, n, u"Expense"_s) > 0);
}
}  // namespace

bool TxmExploitedActivityNotUnrelatedBusinessIncomeSchedule::NeedItem(int i)
{
    TCalcSchedule* g = T().Getso990TSchAExploit(i);
    // Also requires more than one printable record, as the UBI statement above does.
    return TclcT4Exploited::PrintableRecs(i) > 1 && AnyRow(g, [&](int n) { return NotUBIRow(g, n); });
}
void TxmExploitedActivityNotUnrelatedBusinessIncomeSchedule::GenXMLItem(int i)
{
    TCalcSchedule* g = T().Getso990TSchAExploit(i);
    TListed gross, expense;
    qint64 excessSum = 0;
    for (int n = 0; n < Rows(g); ++n) {
        if (!NotUBIRow(g, n))
            continue;
        gross.Add(g, n, u"Gross"_s);
        expense.Add(g, n, u"Expense"_s);
        excessSum += Amt(g, n, u"Excess"_s);
    }
    GroupsWithTotal(*this, u"GrossIncomeActyNotUBIGrp"_s, u"ExploitedActivityDesc"_s, u"ExploitedActivityIncomeAmt"_s,
                    gross.Pairs, u"GrossIncomeActyNotUBIAmt"_s, gross.Sum);
    GroupsWithTotal(*this, u"ExpenseActivityNotUBIGrp"_s, u"ExploitedActivityDesc"_s, u"ExploitedActivityIncomeAmt"_s,
                    expense.Pairs, u"GrossIncomeActyNotUBIExpnsAmt"_s, expense.Sum);
    // Excess expense is expense minus gross, e.g. 800 - 500 = 300; the allowed deduction is the
    // sum of the rows' own Excess column.
    AddElement(u"ExploitedExcessExemptExpnssAmt"_s, Num(expense.Sum - gross.Sum));
    AddElement(u"ExploitExExmptExpnsAllwDedAmt"_s, Num(excessSum));
}

// -------------------------------------------------------------- investment

bool TxmExpenseConnectedInvestmentIncome501c7917Schedule::NeedItem(int i)
{
    TCalcSchedule* g = T().Getso990TSchAInvInc(i);
    return AnyRow(g, [&](int n) { return InvestAbove(i, g, n, u"Deducs"_s); });
}
void TxmExpenseConnectedInvestmentIncome501c7917Schedule::GenXMLItem(int i)
{
    TCalcSchedule* g = T().Getso990TSchAInvInc(i);
    const int year = Year();
    // `line` counts printable rows only, so a printable row without deductions still takes a
    // number and later rows keep their place.
    int line = 0;
    qint64 total = 0;
    for (int n = 0; n < Rows(g); ++n) {
        if (!TclcT4Invest::PrintableRec(i, n))
            continue;
        ++line;
        if (Amt(g, n, u"Deducs"_s) <= 0)
            continue;
        TCalcSchedule* deducs = T().Getso990TSchAInvIncDeducs(i, n);
        // Up to 2020, one group per row, with the row's expense items and its Deducs total. From
        // 2021, one group per entry of the row's deductions grid, each with its own expense grid,
        // total, percentage and allocable amount, all under the same line number.
        if (year <= 2020) {
            StartElement(u"ExpnsCnnctInvstIncm501c7917Grp"_s);
            AddElement(u"LineNum"_s, QString::number(line));
            GenSimple(deducs, u"ExpenseDescriptionGrp"_s, -1, u"Amt"_s, u"Desc"_s);
            AddIt(u"TotalInvestmentAmt"_s, Col(g, n, u"Deducs"_s));
            EndElement(u"ExpnsCnnctInvstIncm501c7917Grp"_s);
        } else {
            for (int d = 0; d < Rows(deducs); ++d) {
                StartElement(u"ExpnsCnnctInvstIncm501c7917Grp"_s);
                AddElement(u"LineNum"_s, QString::number(line));
                AddIt(u"InvestmentIncomeDesc"_s, Col(deducs, d, u"Desc"_s));
                GenSimple(T().Getso990TSchAInvIncDeducsExpSch(i, n, d), u"ExpenseDescriptionGrp"_s, -1, u"Amt"_s,
                          u"Desc"_s);
                AddIt(u"TotalInvestmentAmt"_s, Col(deducs, d, u"ExpTotal"_s));
                AddRatio(u"AllocableInvestmentPct"_s, Col(deducs, d, u"Percent"_s), 5);
                AddIt(u"ExpenseInvestmentIncomeAmt"_s, Col(deducs, d, u"Deduc"_s));
                EndElement(u"ExpnsCnnctInvstIncm501c7917Grp"_s);
            }
        }
        // The closing total adds the row's Deducs in both layouts.
        total += Amt(g, n, u"Deducs"_s);
    }
    AddElement(u"TotExpenseInvestmentIncomeAmt"_s, Num(total));
}

bool TxmSetAsideSchedule::NeedItem(int i)
{
    TCalcSchedule* g = T().Getso990TSchAInvInc(i);
    return AnyRow(g, [&](int n) { return InvestAbove(i, g, n, u"SetAsides"_s); });
}
void TxmSetAsideSchedule::GenXMLItem(int i)
{
    TCalcSchedule* g = T().Getso990TSchAInvInc(i);
    // Each element sums one column over the rows where InvestAbove holds for SetAsides, so the
    // component sums use the same rows as the total; a row with SetAsides at zero adds to none of
    // them.
    const struct {
        const char16_t* Element;
        const char16_t* Column;
    } sums[] = {{u"SetAsideCharitableAmt", u"SetAsideChar"},
                {u"AdminCostRltdChrtblSetAsideAmt", u"SetAsideCharCost"},
                {u"SetAsideBenefitAmt", u"SetAsideBene"},
                {u"AdminCostRltdBnftSetAsideAmt", u"SetAsideBeneCost"},
                {u"TotalSetAsideAmt", u"SetAsides"}};
    for (const auto& sum : sums) {
        qint64 total = 0;
        for (int n = 0; n < Rows(g); ++n)
            if (InvestAbove(i, g, n, u"SetAsides"_s))
                total += Amt(g, n, QString::fromUtf16(sum.Column));
        // Every element is written, zeros included.
        AddElement(QString::fromUtf16(sum.Element), Num(total));
    }
}

// ------------------------------------------------- partnerships, S corps

bool TxmIncomeLossPartnershipSCorporationSchedule::NeedItem(int i)
{
    // Needs a nonzero partnership or S corporation amount together with its grid; losses count
    // because the test is != 0, not > 0.
    return (Amt(Grid(), i, u"PShipInc"_s) != 0 && T().Getso990TSchAPships(i)) ||
           (Amt(Grid(), i, u"SCorpInc"_s) != 0 && T().Getso990TSchASCorps(i));
}
void TxmIncomeLossPartnershipSCorporationSchedule::GenXMLItem(int i)
{
    TCalcSchedule* pships = T().Getso990TSchAPships(i);
    TCalcSchedule* scorps = T().Getso990TSchASCorps(i);
    // `gross` and `deducs` sum partnerships only; `gains` sums the S corporations' GainLoss.
    qint64 gross = 0, deducs = 0, gains = 0;
    for (int n = 0; n < Rows(pships); ++n) {
        if (!TclcT1Pships::PrintableRec(i, n))
            continue;
        const qint64 g = Amt(pships, n, u"Gross"_s), d = Amt(pships, n, u"Deducs"_s);
        StartElement(u"IncomeLossPartnershipSCorpGrp"_s);
        AddBusName(u"PartnershipSCorpName"_s, Col(pships, n, u"Name"_s));
        AddIt(u"GrossIncomeShareAmt"_s, Col(pships, n, u"Gross"_s));
        AddIt(u"DeductionShareAmt"_s, Col(pships, n, u"Deducs"_s));
        // A partnership's gain or loss is computed here, e.g. 1000 - 400 = 600, while S
        // corporations supply theirs from their own column.
        AddElement(u"GainOrLossAmt"_s, Num(g - d));
        EndElement(u"IncomeLossPartnershipSCorpGrp"_s);
        gross += g;
        deducs += d;
    }
    for (int n = 0; n < Rows(scorps); ++n) {
        if (!TclcT1SCorps::PrintableRec(i, n))
            continue;
        StartElement(u"IncomeLossPartnershipSCorpGrp"_s);
        AddBusName(u"PartnershipSCorpName"_s, Col(scorps, n, u"Name"_s));
        AddIt(u"GainOrLossAmt"_s, Col(scorps, n, u"GainLoss"_s));
        EndElement(u"IncomeLossPartnershipSCorpGrp"_s);
        gains += Amt(scorps, n, u"GainLoss"_s);
    }
    AddElement(u"TotalGrossIncomeShareAmt"_s, Num(gross));
    AddElement(u"TotalDeductionShareAmt"_s, Num(deducs));
    // Combines both kinds: partnership gross minus deductions plus S corporation gains, e.g. (1000
    // - 400) + (-200) = 400.
    AddElement(u"TotalGainOrLossAmt"_s, Num(gains + gross - deducs));
}

// ------------------------------------------------ the return's statements

bool TxmLocalUnitSpecificDeductionSchedule::Needed() { return Dm990T && A(T().ceTSpecDedBig) > 1000; }
// Lists each local unit with a specific deduction above zero; units with none are left out.
void TxmLocalUnitSpecificDeductionSchedule::GenXML()
{
    TCalcSchedule* g = T().soTSpecificDed;
    for (int n = 0; n < Rows(g); ++n) {
        if (Amt(g, n, u"Deduc"_s) <= 0)
            continue;
        StartElement(u"LocalUnitSpecificDeductionGrp"_s);
        AddBusName(u"LocalUnitName"_s, Col(g, n, u"Name"_s));
        AddIt(u"GrossUBIAmt"_s, Col(g, n, u"GrossUBI"_s));
        AddIt(u"SpecificDeductionAllowableAmt"_s, Col(g, n, u"Deduc"_s));
        EndElement(u"LocalUnitSpecificDeductionGrp"_s);
    }
}
bool TxmLocalUnitSpecificDeductionSchedule::CheckForErrors()
{
    // With no error object or no return data there is nothing to check, reported as no errors.
    TErrorEntry* e = GetErrorObj();
    if (!e || !Dm990T)
        return false;
    // Errors point at the InputT1 page when NForms exists, otherwise at no page.
    TQoformInfo* page = NForms ? NForms->InputT1 : nullptr;
    TCalcSchedule* g = T().soTSpecificDed;
    for (int n = 0; n < Rows(g); ++n) {
        const qint64 deduc = Amt(g, n, u"Deduc"_s), gross = Amt(g, n, u"GrossUBI"_s);
        if (deduc <= 0)
            continue;
        const QString head = u"The entry for "_s + Col(g, n, u"Name"_s) +
                             u" is incorrect for 990T, Part 1, line 8, Specific deduction."_s;
        // Below 1,000 of gross UBI the deduction must equal the UBI; from 1,000 up it must be
        // exactly 1,000. Gross 700 with deduction 700 passes, 700 with 500 fails, and 5000 with
        // 1000 passes.
        if (gross < 1000 && deduc != gross)
            e->AddFatal(page, u"SEdit63"_s,
                        head + u" UBI is less than $1,000, therefore the allowed deduction must be equal to UBI."_s);
        else if (gross >= 1000 && deduc != 1000)
            e->AddFatal(page, u"SEdit63"_s,
                        head + u" UBI is greater than or equal to $1,000, therefore the allowed deduction must be "
                               u"equal to $1,000."_s);
    }
    // Every failing unit is reported before the result is returned.
    return e->HasErrors();
}

QString TxmUnrealizedAppreciationOfCollectiblesStatement::Text() const
{
    // Reads the collectibles note from the federal notes grid on each call, so Needed,
    // CheckForErrors and GenXML all see the current text; with no DmFed or no explanation the
    // result is empty.
    const QString key = QString::fromUtf16(TSuppSch990T::CollectiblesKey);
    TCalcSchedule* notes = DmFed ? DmFed->soNotes : nullptr;
    return TProgramNote::HasExplanation(notes, key) ? TProgramNote::GetXmlText(notes, key) : QString();
}

bool TxmUnrealizedAppreciationOfCollectiblesStatement::Needed() { return !Text().isEmpty(); }

bool TxmUnrealizedAppreciationOfCollectiblesStatement::CheckForErrors()
{
    // The IRS takes 100,000 characters; cut short it would say less than
    // the preparer wrote.
    if (Text().size() <= 100000)
        return false;
    // Only text over the limit fails; exactly 100,000 characters passes.
    GetErrorObj()->AddFatal(u"Schedule D (Form 1041), line 18c: the note on the unrealized appreciation of "
                            u"collectibles is longer than 100,000 characters; shorten it"_s);
    return true;
}

void TxmUnrealizedAppreciationOfCollectiblesStatement::GenXML() { AddIt(u"MediumExplanationTxt"_s, Text()); }

bool TxmProxyTaxSchedule::Needed()
{
    // Needed when proxy tax is above zero and ceT2ProxyTax holds no text; any non-blank text there
    // suppresses the schedule.
    return Dm990T && A(T().cePrxTax) > 0 && T().ceT2ProxyTax->Text().trimmed().isEmpty();
}
void TxmProxyTaxSchedule::GenXML()
{
    TDm990T& t = T();
    AddIt(u"DuesAssessmentSimilarRcvdAmt"_s, t.cePrxDues);
    AddIt(u"LbbyngPoliticalExpenditureAmt"_s, t.cePrxLobby);
    AddIt(u"DuesDeclaredNondedInNoticeAmt"_s, t.cePrxNondeduc);
    AddIt(u"DuesReceivedMinusDuesDclrAmt"_s, t.cePrxSubtract1);
    AddIt(u"LobbyingPaidMinusDuesDclrAmt"_s, t.cePrxSubtract2);
    AddIt(u"TaxableLobbyingPltclExpendAmt"_s, t.cePrxSmaller1);
    AddIt(u"ProxyTaxRt"_s, t.cePrxRate);
    AddIt(u"ProxyTaxAmt"_s, t.cePrxTax);
}

// Only the itemized list of other taxes is written, with no total element.
bool TxmOtherTaxAmountSchedule::Needed() { return Dm990T && A(T().ceTOtherTaxes) > 0; }
void TxmOtherTaxAmountSchedule::GenXML()
{
    GenSimple(T().soTOthTax, u"OtherTaxAmountGrp"_s, -1, u"OtherTaxAmt"_s, u"OtherTaxDesc"_s);
}

bool TxmOtherTaxSchedule::Needed() { return Dm990T && A(T().ceT2TotOthTaxes) > 0; }
void TxmOtherTaxSchedule::GenXML()
{
    TDm990T& t = T();
    // The year comes from the XML return when one is attached, otherwise from the return data.
    const int year = GetxmlReturn() ? GetxmlReturn()->ReturnYear() : t.ReturnYear();
    // Through 2022, the four form-based taxes above zero are written as groups before the itemized
    // ones, and the total is ceT2TotOthTaxes. Later years write only the itemized groups, totalled
    // from ceT2OthTaxes.
    if (year <= 2022) {
        const std::pair<const char16_t*, const ICalcElement*> forms[] = {
            {u"4255", t.ceT24255}, {u"8611", t.ceT28611}, {u"8697", t.ceT28697}, {u"8866", t.ceT28866}};
        for (const auto& [form, amount] : forms) {
            if (A(amount) <= 0)
                continue;
            StartElement(u"OtherTaxScheduleGrp"_s);
            AddIt(u"FormNum"_s, QString::fromUtf16(form));
            AddIt(u"TaxAmt"_s, amount->Text());
            EndElement(u"OtherTaxScheduleGrp"_s);
        }
    }
    GenSimple(t.soT2OthTaxes, u"OtherTaxScheduleGrp"_s, -1, u"TaxAmt"_s, u"TaxDesc"_s);
    AddIt(u"TotalOtherTaxAmt"_s, year <= 2022 ? t.ceT2TotOthTaxes : t.ceT2OthTaxes);
}

bool TxmOtherCreditPaymentSchedule::Needed() { return Dm990T && A(T().ceT2OtherCred) > 0; }
void TxmOtherCreditPaymentSchedule::GenXML()
{
    GenSimple(T().soTOthCreds, u"OtherCreditPaymentGrp"_s, -1, u"OtherCreditPaymentAmt"_s,
              u"OtherCreditPaymentDesc"_s);
}

bool TxmPre2018NOLSchedule::Needed()
{
    if (!Dm990T)
        return false;
    // When all NOL goes to Schedule A the test is on the total used; otherwise it needs a line NOL
    // above zero and no override text.
    if (T().ceNOLAllToSchA->AsBoolean())
        return A(T().ceNOLTotUsed) > 0;
    return A(T().ceT1NOL) > 0 && T().ceT1NOLOvr->Text().trimmed().isEmpty();
}
void TxmPre2018NOLSchedule::GenXML()
{
    TDm990T& t = T();
    const int year = GetxmlReturn() ? GetxmlReturn()->ReturnYear() : t.ReturnYear();
    // The amount expiring this year comes from the pooled NOL grid; it is also subtracted from the
    // remaining balance at the end.
    Tclc990TNOL pooled(t.so990TNOL);
    const qint64 expiring = pooled.GetNOL2017Expires(year);
    AddIt(u"NOLCarryoverFromPriorYearAmt"_s, t.ceNOLTotCarryover);
    AddIt(u"SpcfdYrNOLIncldNOLDedAmt"_s, t.ceT1NOL);
    QList<QPair<QString, qint64>> activities;
    // Merges the used amounts of every NOL year by business activity code, in first-seen order:
    // code X with 100 and 50 plus code Y with 30 give X 150 and Y 30.
    if (t.ceNOLAllToSchA->AsBoolean()) {
        for (int y = 0; y < Rows(t.so990TNOL); ++y) {
            // Each year's used rows come from its first embedded schedule; with no embedded
            // schedules, `used` is null.
            TCalcSchedule* used = t.so990TNOL->GetEmbSchCount() > 0 ? t.so990TNOL->GetEmbSch(y, 0) : nullptr;
            for (int n = 0; n < Rows(used); ++n) {
                const QString code = Col(used, n, u"BusAct"_s);
                auto found = std::find_if(activities.begin(), activities.end(),
                                          [&](const auto& entry) { return entry.first == code; });
                if (found == activities.end())
                    activities.append({code, Amt(used, n, u"Amount"_s)});
                else
                    found->second += Amt(used, n, u"Amount"_s);
            }
        }
    } else {
        // Otherwise, one entry per Schedule A row with its code and NOL amount, whatever that
        // amount is.
        for (int r = 0; r < Rows(t.so990TSchA); ++r)
            activities.append({Col(t.so990TSchA, r, u"BusCode"_s), Amt(t.so990TSchA, r, u"NOL"_s)});
    }
    qint64 total = 0;
    for (const auto& [code, amount] : activities) {
        StartElement(u"Pre2018NOLIncldSchANOLGrp"_s);
        AddElement(u"PrincipalBusinessActivityCd"_s, code);
        AddElement(u"ActivityAmt"_s, Num(amount));
        EndElement(u"Pre2018NOLIncldSchANOLGrp"_s);
        total += amount;
    }
    AddElement(u"TotalSpcfdYrNOLIncldSchANOLAmt"_s, Num(total));
    AddIt(u"TotalSpcfdYrNOLAppliedAmt"_s, t.ceNOLTotUsed);
    AddIt(u"TotalSpcfdYrAppliedBalanceAmt"_s, t.ceNOLTotRemaining);
    AddIt(u"SpcfdYrNOLExpiringCYAmt"_s, Num(expiring));
    // The carryover to later years is what remains minus what expires, e.g. 1000 - 200 = 800.
    AddElement(u"SpcfdYrNOLCyovSubsequentYrAmt"_s, Num(A(t.ceNOLTotRemaining) - expiring));
}

namespace {
// A Schedule A row counts when its NOL is above zero, it has no NOL override text, and
// GetTotalSiloedUsed returns text for the row.
bool Post2017Row(int r)
{
    TDm990T& t = T();
    if (Amt(t.so990TSchA, r, u"NOL"_s) <= 0 || !Col(t.so990TSchA, r, u"NOLOvr"_s).trimmed().isEmpty())
        return false;
    Tclc990TNOL nol;
    return !nol.GetTotalSiloedUsed(r).isEmpty();
}
}  // namespace

bool TxmPost2017NOLSchedule::Needed()
{
    if (!Dm990T)
        return false;
    for (int r = 0; r < Rows(T().so990TSchA); ++r)
        if (Post2017Row(r))
            return true;
    return false;
}
void TxmPost2017NOLSchedule::GenXML()
{
    TDm990T& t = T();
    // SequenceTotalNum is the count of all Schedule A rows and SequenceReferenceNum is the row's
    // index plus one, so with three rows the second writes 2 of 3 even when other rows are
    // skipped.
    const int count = Rows(t.so990TSchA);
    for (int r = 0; r < count; ++r) {
        if (Amt(t.so990TSchA, r, u"NOL"_s) <= 0 || !Col(t.so990TSchA, r, u"NOLOvr"_s).trimmed().isEmpty())
            continue;
        // A fresh Tclc990TNOL per row supplies the siloed carryover, used and remaining text for
        // row r.
        Tclc990TNOL nol;
        StartElement(u"Post2017NOLGrp"_s);
        AddElement(u"PrincipalBusinessActivityCd"_s, Col(t.so990TSchA, r, u"BusCode"_s));
        AddElement(u"SequenceReferenceNum"_s, QString::number(r + 1));
        AddElement(u"SequenceTotalNum"_s, QString::number(count));
        AddIt(u"NOLCarryoverFromPriorYearAmt"_s, nol.GetTotalSiloedLossCO(r));
        AddIt(u"TotalSpcfdYrNOLIncldSchANOLAmt"_s, nol.GetTotalSiloedUsed(r));
        AddIt(u"SpcfdYrNOLCyovSubsequentYrAmt"_s, nol.GetTotalSiloedRemaining(r));
        EndElement(u"Post2017NOLGrp"_s);
    }
}

// --------------------------------------------------------------- amended

namespace {
// Uses the table held by the form's TxmlTableRef data object when it has one; otherwise the
// federal notes grid, or null without DmFed.
TCalcSchedule* NotesOf(const TxmForm& form)
{
    if (auto* ref = dynamic_cast<TxmlTableRef*>(form.DataObject()); ref && ref->Table)
        return ref->Table;
    return DmFed ? DmFed->soNotes : nullptr;
}
}  // namespace

void TAmendedReturn2Chg::Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject)
{
    // The base Create runs first; fldGroup is set afterwards so that NeedItem keeps only notes
    // whose Group column is AmendedChg.
    TxmSchedule::Create(xmlTag, std::move(dataObject));
    fldGroup = u"AmendedChg"_s;
}

// One candidate item per notes row; NeedItem filters them.
int TAmendedReturn2Chg::GetItemCount() { return Rows(NotesOf(*this)); }

bool TAmendedReturn2Chg::NeedItem(int n)
{
    TCalcSchedule* notes = NotesOf(*this);
    // Needs an exact group match and a non-blank explanation.
    return Col(notes, n, u"Group"_s) == fldGroup && !Col(notes, n, u"Explanation"_s).trimmed().isEmpty();
}

void TAmendedReturn2Chg::GenXMLItem(int n)
{
    TCalcSchedule* notes = NotesOf(*this);
    AddIt(u"PartNum"_s, Col(notes, n, u"Description"_s));
    AddIt(u"LineNum"_s, Col(notes, n, u"LineRef"_s));
    AddIt(u"OnPreviousReturnAmt"_s, Col(notes, n, u"Amount1"_s));
    AddIt(u"OnAmendedReturnAmt"_s, Col(notes, n, u"Amount2"_s));
    // The explanation is looked up using the row's FormID column as the note key.
    AddIt(u"ExplanationTxt"_s, TProgramNote::GetXmlText(notes, Col(notes, n, u"FormID"_s)));
}

bool TAmendedReturnChanges2::Needed()
{
    // Clears earlier sections first so that repeated Needed calls rebuild the list rather than add
    // to it.
    ClearObjectList();
    // Passes a TxmlTableRef wrapping the same notes table, the kind of data object NotesOf looks
    // for.
    SetupSection<TAmendedReturn2Chg>(u"AmendedReturnChanges2Grp"_s, QString(),
                                     std::make_unique<TxmlTableRef>(NotesOf(*this)));
    // Needed only when the setup produced at least one form.
    return FormListCount() > 0;
}

// Writes nothing itself.
void TAmendedReturnChanges2::GenXML() {}
