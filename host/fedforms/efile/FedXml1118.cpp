// Form 1118's schedules inside the form's own document, from the module's
// tables: the category, Schedule A with Schedule B Part I by row, and
// Schedules C, D, E, G and H (Parts II and III).

#include "host/fedforms/efile/FedXml1118.h"

#include "host/app/efile/IrsTypes.h"
#include "host/app/efile/XmlBase.h"
#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/efile/FedXmlForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// How a cell goes out: as its element's type says (an amount, a code), as
// a date, or as the fraction the module figured, to its four places.
enum class TCellKind { Plain, Date, Fraction };

struct TCellTag {
    const char16_t* Column;
    const char16_t* Tag;
    TCellKind Kind = TCellKind::Plain;
};

QString F1118_Text(TCalcSchedule* t, int row, QStringView column)
{
    return t && row >= 0 && row < t->RowCount() ? t->GetSchItem(row, column)->Text().trimmed() : QString();
}

bool F1118_Holds(TCalcSchedule* t, int row, const std::vector<TCellTag>& cells)
{
    for (const TCellTag& c : cells)
        if (!F1118_Text(t, row, c.Column).isEmpty())
            return true;
    return false;
}

void F1118_Write(TxmlBaseClass& w, TCalcSchedule* t, int row, const std::vector<TCellTag>& cells)
{
    for (const TCellTag& c : cells) {
        const QString tag = QString::fromUtf16(c.Tag);
        const QString text = F1118_Text(t, row, c.Column);
        switch (c.Kind) {
        case TCellKind::Date:
            w.AddDate(tag, text);
            break;
        case TCellKind::Fraction:
            w.AddRatio(tag, text, 4, false);
            break;
        case TCellKind::Plain:
            w.AddIt(tag, text);
            break;
        }
    }
}

// The form's totals of a schedule: each the module's own total of the
// column (a cell of the 1118's row) or, with `fromRows`, the column's sum
// over the schedule's rows.
struct TTotal {
    const char16_t* Column;
    const char16_t* Tag;
    bool FromRows = false;
};

QString F1118_Total(int form, const TTotal& total)
{
    return total.FromRows ? XmlColumnTotal(Dm1118->Getso1118SchAandSchB(form), total.Column)
                          : F1118_Text(Dm1118->so1118, form, total.Column);
}

// The single-line codes of Schedule A and the element of each: a line
// without one here (the reattributions between branch and general income)
// has no place on the IRS's schedule.
struct TSingleLine {
    const char16_t* Code;
    const char16_t* Tag;
};
constexpr TSingleLine kSchALines[] = {
    {u"863(B)", u"Section863bIncomeCd"},
    {u"NOL", u"NetOperatingLossCd"},
    {u"RIC", u"ForeignRegulatedInvestmtCompCd"},
    {u"HTKO", u"ForeignIncHighTaxedKickOutCd"},
    {u"951A", u"Section951AIncomeCd"},
};

const TSingleLine* F1118_SingleLine(const QString& code, T1118Lines codes)
{
    for (const TSingleLine& line : kSchALines)
        if (code == QStringView(line.Code) && (codes == T1118Lines::SchA || code == u"863(B)"_s))
            return &line;
    return nullptr;
}

// Schedule A, columns 3 to 17, then Schedule B Part I, columns 1 to 3, of
// one row, in the form's order.
const std::vector<TCellTag>& F1118_SchARow()
{
    static const std::vector<TCellTag> cells = {
        {u"InclusionsGrossUpExcl", u"InclsnSect951AExcldGrossUpAmt"},
        {u"InclusionsGrossUp", u"InclusionSection951AGrossUpAmt"},
        {u"Dividends", u"DividendsAmt"},
        {u"Interest", u"InterestReceivedAmt"},
        {u"Rents", u"GroRentsRyltsLcnsFeesAmt"},
        {u"Sales", u"SalesAmt"},
        {u"Performance", u"GrossIncomeAmt"},
        {u"CurrencyGain", u"CurrencyGainAmt"},
        {u"ItemizedIncome", u"OtherIncomeLossAmt"},
        {u"TotalIncome", u"TotalGrossIncomeOrLossAmt"},
        {u"DivReceived", u"DividendsReceivedDeductionAmt"},
        {u"FrgnIntang", u"DedAllwSect250a1AIntangibleAmt"},
        {u"LowTaxed", u"DedAllwSect250a1BIntangibleAmt"},
        {u"Depreciation", u"DeprecDpltnAmortExpnsAmt"},
        {u"OtherRentalExp", u"OtherExpensesAmt"},
        {u"SalesExp", u"ExpensesRelatedSalesIncomeAmt"},
        {u"PerformanceExp", u"GroIncmRelatedExpensesAmt"},
        {u"CurrencyLoss", u"CurrencyLossAmt"},
        {u"OtherAllocable", u"OtherAllocableDeductionsAmt"},
        {u"TotalAllocable", u"TotalAllocableDeductionsAmt"},
        {u"Apportioned", u"ApportionedShareDeductionAmt"},
        {u"NOL", u"NetOperatingLossDeductionAmt"},
        {u"TotalDeduc", u"TotalDeductionAmt"},
        {u"TotalIncomeLoss", u"TotIncmOrLossBfrAdjustmentsAmt"},
        // Schedule B Part I.
        {u"TaxPaidDate", u"PaidDt", TCellKind::Date},
        {u"TaxAccruedDate", u"AccruedDt", TCellKind::Date},
        {u"DividendsWH", u"TaxWithheldDividendsAmt"},
        {u"DistWH", u"TaxWithheldDistributionsAmt"},
        {u"BranchRemit", u"TaxWithheldBranchRemittanceAmt"},
        {u"InterestWH", u"TaxWithheldInterestAmt"},
        {u"RentsWH", u"TaxWithheldRentsRyltsLcnsAmt"},
        {u"OtherWH", u"TaxWithheldOtherAmt"},
        {u"SalesTax", u"TxPdOrAccrSalesIncomeAmt"},
        {u"ServicesTax", u"TxPdOrAccrServicesIncmAmt"},
        {u"OtherTax", u"TxPdOrAccrOtherIncmAmt"},
        {u"TotalTaxPorA", u"TotalForeignTaxesPaidOrAccrAmt"},
        {u"TaxDeemedPaid", u"TaxesDeemedPaidAmt"},
    };
    return cells;
}

// Schedule A's totals line, in the form's order.
constexpr TTotal kSchATotals[] = {
    {u"InclusionsGrossUpExcl", u"TotInclsn951AExcldGrossUpAmt"},
    {u"InclusionsGrossUp", u"TotInclusionSec951AGrossUpAmt"},
    {u"Dividends", u"TotDividendsExcldGrossUpAmt"},
    {u"Interest", u"TotalInterestReceivedAmt"},
    {u"Rents", u"TotalGroRentsRyltsLcnsFeesAmt"},
    {u"Sales", u"TotalSalesAmt"},
    {u"Performance", u"TotalGrossIncomeAmt"},
    {u"Sec986cGain", u"TotSection986cGainOrLossAmt", true},
    {u"Sec987Gain", u"TotSection987GainOrLossAmt", true},
    {u"OtherIncome", u"TotalOtherIncomeLossAmt"},
    {u"TotalIncome", u"AggrgtTotGrossIncomeOrLossAmt"},
    {u"DivReceived", u"TotalDividendsReceivedDedAmt"},
    {u"FrgnIntang", u"TotDedSect250a1AIntngblIncmAmt"},
    {u"LowTaxed", u"TotDedSect250a1BIntngblIncmAmt"},
    {u"Depreciation", u"TotalDeprecDpltnAmortExpnsAmt"},
    {u"OtherRentalExp", u"TotalOtherExpensesAmt"},
    {u"SalesExp", u"TotExpensesRelatedSalesIncmAmt"},
    {u"PerformanceExp", u"TotalGroIncmRelatedExpensesAmt"},
    {u"OtherAllocable", u"TotOtherAllocableDeductionsAmt"},
    {u"TotalAllocable", u"AggrgtTotalAllocableDedAmt"},
    {u"Apportioned", u"TotalApportionedShareDedAmt"},
    {u"NOL", u"TotalNOLDeductionAmt"},
    {u"TotalDeduc", u"AggregateTotalDeductionAmt"},
    {u"TotalIncomeLoss", u"AggrgtTotIncmOrLossBfrAdjAmt"},
};

// Schedule C, by Schedule A row: the section 951(a)(1) inclusion's share of
// the income group's taxes.
const std::vector<TCellTag>& F1118_SchCRow()
{
    static const std::vector<TCellTag> cells = {
        {u"SchCSubpartFGroup", u"SubpartFIncomeGrpRegSect1960Cd"},
        {u"SchCSubsec", u"SubpartFIncomeGrpRegSect1904Cd"},
        {u"SchCNetFrgnInc", u"TotNetIncmSubpartFIncmGrpAmt"},
        {u"SchCCYTaxes", u"TotCYTaxesSubpartFIncmGrpAmt"},
        {u"SchCFrgnInclusion", u"Section951a1InclsnFuncCurAmt"},
        {u"SchCInclusion", u"Sect951a1InclsnUSDollarAmt"},
        {u"SchCDivide", u"FunctionalCurComputationRt", TCellKind::Fraction},
        {u"SchCDeemedPaid", u"TaxesDeemedPaidAmt"},
    };
    return cells;
}

// Schedule D, by Schedule A row: Part I, the corporation's tested income
// and taxes, and Part II, the section 951A inclusion's deemed-paid taxes.
const std::vector<TCellTag>& F1118_SchDPart1()
{
    static const std::vector<TCellTag> cells = {
        {u"SchDTestIncProRata", u"ProRataShareCFCTestedIncmAmt"},
        {u"SchDTestInc", u"NetTestedIncomeAmt"},
        {u"SchDDivide", u"CFCTestedIncomeComputationRt", TCellKind::Fraction},
        {u"SchD5471SchQ", u"CFCTestedForeignTaxesAmt"},
        {u"SchDTaxesPorA", u"ShareFrgnIncmTxPdOrAccrCFCAmt"},
    };
    return cells;
}
const std::vector<TCellTag>& F1118_SchDPart2()
{
    static const std::vector<TCellTag> cells = {
        {u"SchDFrom8992Part2", u"GlobalIntangibleLowTxIncmAmt"},
        {u"SchDInclusion", u"GlobalDivideTotalProRataRt", TCellKind::Fraction},
        {u"SchDToGrossUp", u"TotalCFCAmtTimesProrataRtAmt"},
        {u"SchDDeemedPaid", u"TxDeemedPd951AInclsnAmt"},
    };
    return cells;
}

// Schedule E Part I, by Schedule A row, and Part II's lower-tier
// corporations (the row's own table).
const std::vector<TCellTag>& F1118_SchERow()
{
    static const std::vector<TCellTag> cells = {
        {u"SchEGroupCode", u"PTEPGroupCd"},
        {u"SchEYear", u"AnnualPTEPAccountYr"},
        {u"SchEPTEPPTEP", u"TotalPTEPInPTEPGrpAmt"},
        {u"SchEPTEPTaxes", u"TotPTEPGrpTxsRespectPTEPGrpAmt"},
        {u"SchEPTEPDist", u"DistributionPrevTxdIncmAmt"},
        {u"SchEDivide", u"PTEPComputationRt", TCellKind::Fraction},
        {u"SchEDeemedPaid", u"FrgnIncmPTEPNotPrevDmdPdAmt"},
    };
    return cells;
}
const std::vector<TCellTag>& F1118_SchETiered()
{
    static const std::vector<TCellTag> cells = {
        {u"Currency", u"FunctionalCurrencyCd"},
        {u"GroupCode", u"PTEPGroupCd"},
        {u"PTEPYear", u"AnnualPTEPAccountYr"},
        {u"PTEPPTEP", u"TotalPTEPInPTEPGrpAmt"},
        {u"PTEPTaxes", u"TotPTEPGrpTxsRespectPTEPGrpAmt"},
        {u"PTEPDist", u"DistributionPrevTxdIncmAmt"},
        {u"Divide", u"PTEPComputationRt", TCellKind::Fraction},
        {u"DeemedPaid", u"FrgnIncmPTEPNotPrevDmdPdAmt"},
    };
    return cells;
}

// Schedule G, lines A to I, and its two boxes.
const std::vector<TCellTag>& F1118_SchG()
{
    static const std::vector<TCellTag> cells = {
        {u"SchGSec901e", u"Section901eTaxReductionAmt"},
        {u"SchGFromSchI", u"ReductionForeignOilGasTaxesAmt"},
        {u"SchG5713SchC", u"ForeignTaxCreditReductionAmt"},
        {u"SchGSec6038c", u"Sect6038cPnltyTxReductionAmt"},
        {u"SchGSec909", u"TaxesSuspendedUnderSect909Amt"},
        {u"SchGSec965g", u"RedDsallwTaxesUnderSect965gAmt"},
        {u"SchGSec245A", u"RedDsallwTaxesUnderSect245AAmt"},
        {u"SchGOther", u"OtherTaxReductionsAmt"},
        {u"SchGTotal", u"ForeignTaxReductionAmt"},
    };
    return cells;
}

// The row's corporation (its ID in the row's `CorpID`), -1 for none.
int F1118_Corp(TCalcSchedule* rows, int row)
{
    return F1118_Text(rows, row, u"SingleLineCode").isEmpty() ? Dm1118->GetCorpIndex(F1118_Text(rows, row, u"CorpID"))
                                                               : -1;
}

// The names a group of Schedules C to E gives the foreign corporation it
// is for.
struct TCorpTags {
    const char16_t* Name;
    const char16_t* EIN;
};
constexpr TCorpTags kForeignCorp{u"ForeignCorporationName", u"ForeignCorporationEIN"};
constexpr TCorpTags kDistributingCorp{u"DistributingForeignCorpName", u"DistributingForeignCorpEIN"};

// A foreign corporation of Schedules C to E (a row of the corporations'
// table or of a lower tier, which name their columns alike): its name, its
// EIN or else its reference ID, and its country of incorporation, which
// these schedules read as a country code of their own.
void F1118_CorpIdentity(TxmlBaseClass& w, TCalcSchedule* t, int row, const TCorpTags& tags)
{
    w.AddBusName(QString::fromUtf16(tags.Name), F1118_Text(t, row, u"Name"));
    if (const QString ein = F1118_Text(t, row, u"EIN"); !ein.isEmpty()) {
        w.AddEIN(QString::fromUtf16(tags.EIN), ein);
    } else if (const QString id = F1118_Text(t, row, u"RefIDNum"); !id.isEmpty()) {
        w.StartElement(u"ForeignEntityIdentificationGrp"_s);
        w.AddIt(u"ForeignEntityReferenceIdNum"_s, id);
        w.EndElement(u"ForeignEntityIdentificationGrp"_s);
    }
    w.AddIt(u"CountryCd"_s, F1118_Text(t, row, u"Country"));
}

// A schedule's group per Schedule A row that holds one of its cells, led by
// the row's corporation under `tags` (none: the group is read by its
// figures alone).
void F1118_RowGroups(TxmlBaseClass& w, int form, const QString& group, const std::vector<TCellTag>& cells,
                     const TCorpTags* tags)
{
    TCalcSchedule* rows = Dm1118->Getso1118SchAandSchB(form);
    for (int row = 0; rows && row < rows->RowCount(); ++row) {
        if (!F1118_Holds(rows, row, cells))
            continue;
        w.StartElement(group);
        if (const int corp = F1118_Corp(rows, row); tags && corp >= 0)
            F1118_CorpIdentity(w, Dm1118->so1118Corp, corp, *tags);
        F1118_Write(w, rows, row, cells);
        w.EndElement(group);
    }
}

bool F1118_AnyRowHolds(int form, const std::vector<TCellTag>& cells)
{
    TCalcSchedule* rows = Dm1118->Getso1118SchAandSchB(form);
    for (int row = 0; rows && row < rows->RowCount(); ++row)
        if (F1118_Holds(rows, row, cells))
            return true;
    return false;
}

void F1118_ScheduleC(TxmlBaseClass& w, int form)
{
    if (!F1118_AnyRowHolds(form, F1118_SchCRow()))
        return;
    w.StartElement(u"IRS1118ScheduleC"_s);
    F1118_RowGroups(w, form, u"Section951a1InclusionsCorpGrp"_s, F1118_SchCRow(), &kForeignCorp);
    w.AddIt(u"TotalTaxesDeemedPaidAmt"_s, XmlColumnTotal(Dm1118->Getso1118SchAandSchB(form), u"SchCDeemedPaid"));
    w.EndElement(u"IRS1118ScheduleC"_s);
}

void F1118_ScheduleD(TxmlBaseClass& w, int form)
{
    const bool part1 = F1118_AnyRowHolds(form, F1118_SchDPart1());
    const bool part2 = F1118_AnyRowHolds(form, F1118_SchDPart2());
    // Line 5 of Part I, the shareholder's tested income over all its
    // corporations, is the 1118's own entry.
    const QString testedIncome = F1118_Text(Dm1118->so1118, form, u"SchDTestIncProRata");
    if (!part1 && !part2 && testedIncome.isEmpty())
        return;
    TCalcSchedule* rows = Dm1118->Getso1118SchAandSchB(form);
    w.StartElement(u"IRS1118ScheduleD"_s);
    F1118_RowGroups(w, form, u"ForeignTestedIncmAndFrgnTxGrp"_s, F1118_SchDPart1(), &kForeignCorp);
    w.AddIt(u"TotProRataShrCFCTestedIncmAmt"_s, testedIncome);
    w.AddIt(u"TotShrFrgnIncmTxPdOrAccrCFCAmt"_s, XmlColumnTotal(rows, u"SchDTaxesPorA"));
    F1118_RowGroups(w, form, u"GlobalIntangibleLowTxIncmGrp"_s, F1118_SchDPart2(), nullptr);
    w.EndElement(u"IRS1118ScheduleD"_s);
}

void F1118_ScheduleE(TxmlBaseClass& w, int form)
{
    TCalcSchedule* rows = Dm1118->Getso1118SchAandSchB(form);
    bool tiered = false;
    for (int row = 0; rows && row < rows->RowCount() && !tiered; ++row)
        if (TCalcSchedule* lower = Dm1118->GetsoSchETiered(form, row))
            for (int r = 0; r < lower->RowCount() && !tiered; ++r)
                tiered = !lower->EmptyRecord(r);
    if (!tiered && !F1118_AnyRowHolds(form, F1118_SchERow()))
        return;
    w.StartElement(u"IRS1118ScheduleE"_s);
    F1118_RowGroups(w, form, u"TaxDeemedPdSection960bGrp"_s, F1118_SchERow(), &kDistributingCorp);
    w.AddIt(u"TotalTaxDeemedPdSection960bAmt"_s, XmlColumnTotal(rows, u"SchEDeemedPaid"));
    // Part II: the corporations below the row's, each with the row's
    // corporation it distributed to.
    for (int row = 0; rows && row < rows->RowCount(); ++row) {
        TCalcSchedule* lower = Dm1118->GetsoSchETiered(form, row);
        for (int r = 0; lower && r < lower->RowCount(); ++r) {
            if (lower->EmptyRecord(r))
                continue;
            w.StartElement(u"LowerTierSect960bFrgnCorpGrp"_s);
            F1118_CorpIdentity(w, lower, r, kDistributingCorp);
            if (const int corp = F1118_Corp(rows, row); corp >= 0) {
                TCalcSchedule* corps = Dm1118->so1118Corp;
                w.StartElement(u"LowerTierRecipientFrgnCorpGrp"_s);
                w.AddBusName(u"RecipientForeignCorpName"_s, F1118_Text(corps, corp, u"Name"));
                w.AddEIN(u"RecipientForeignCorpEIN"_s, F1118_Text(corps, corp, u"EIN"));
                w.AddIt(u"CountryCd"_s, F1118_Text(corps, corp, u"Country"));
                w.EndElement(u"LowerTierRecipientFrgnCorpGrp"_s);
            }
            F1118_Write(w, lower, r, F1118_SchETiered());
            w.EndElement(u"LowerTierSect960bFrgnCorpGrp"_s);
        }
    }
    w.EndElement(u"IRS1118ScheduleE"_s);
}

void F1118_ScheduleG(TxmlBaseClass& w, int form)
{
    TCalcSchedule* forms = Dm1118->so1118;
    const bool sec901m = IsYes(F1118_Text(forms, form, u"SchGSec901m"));
    const bool sec901j = IsYes(F1118_Text(forms, form, u"SchGSec901j"));
    if (!F1118_Holds(forms, form, F1118_SchG()) && !sec901m && !sec901j)
        return;
    w.StartElement(u"IRS1118ScheduleG"_s);
    F1118_Write(w, forms, form, F1118_SchG());
    w.CheckYes(u"CorpPayAccrFrgnTaxSect901mInd"_s, sec901m);
    w.CheckYes(u"CorpPayAccrFrgnTxSect901jklInd"_s, sec901j);
    w.EndElement(u"IRS1118ScheduleG"_s);
}

// ---- Schedule H, Parts II and III

// A column of Parts II and III (the module's column of its records) and the
// IRS's group of it; the first four also take lines 1a to 1d and 2, the
// Part III columns line 2 ("Apportion") alone.
struct TSchHColumn {
    const char16_t* Column;
    const char16_t* Group;  // "Outer/Inner" for the asset and interest columns
    bool Lines1To2;
    bool Line2;
};
constexpr TSchHColumn kSchHColumns[] = {
    {u"AvgValueNonFi", u"AverageValueAssetsGrp/AvgAstNonFinclCorporationsGrp", true, true},
    {u"AvgValueFinan", u"AverageValueAssetsGrp/AvgAstFinancialCorporationsGrp", true, true},
    {u"InterestNonFi", u"ApportionmentInterestDedGrp/IntDedNonFinclCorporationsGrp", true, true},
    {u"InterestFinan", u"ApportionmentInterestDedGrp/IntDedFinancialCorporationsGrp", true, true},
    {u"Stewardship", u"StewardshipDeductionsGrp", false, false},
    {u"IndusDamages", u"CrtnIndustrialInvstDamagesGrp", false, false},
    {u"Part2Other", u"ApprtnOtherDeductionsGrp", false, false},
    {u"CompExpense", u"OfficerCompensationExpenseGrp", false, true},
    {u"Amort", u"AmortizationDeductionsGrp", false, true},
    {u"Depletion", u"DepletionDeductionsGrp", false, true},
    {u"ProductDamages", u"ProductLiabilityDamagesGrp", false, true},
    {u"Part3Other", u"OtherCertainApprtnDedGrp", false, true},
};

// Lines 1a to 1d and 2 of a column, by record. The IRS reads line 1d (the
// assets excluded) of the nonfinancial corporations only.
constexpr TCellTag kSchHLines[] = {
    {u"Total", u"CorporationTotalsAmt"},
    {u"Sec1861", u"TempRegulationAmt"},
    {u"OtherSpec", u"OtherAllocUnderTempRegsAmt"},
    {u"Excluded", u"AssetsExcldApportionmentAmt"},
    {u"Apportion", u"TotalApportionedAmt"},
};

// The category column of line 3 ("US Src" the U.S. source column) and the
// IRS's group of it; a category resourced by treaty has none.
QString F1118_SchHCategoryGroup(const QString& category)
{
    static const std::pair<const char16_t*, const char16_t*> groups[] = {
        {u"951A", u"Section951AIncomeGrp"},         {u"FB", u"ForeignBranchIncomeGrp"},
        {u"PAS", u"PassiveCategoryIncomeGrp"},      {u"GEN", u"GeneralCategoryIncomeGrp"},
        {u"901j", u"Section901jIncomeCatGrp"},      {u"US Src", u"USSourceIncomeGrp"},
    };
    const QString code = category.section(u" - "_s, 0, 0);
    for (const auto& [key, group] : groups)
        if (code == QStringView(key))
            return QString::fromUtf16(group);
    return {};
}

QString F1118_Record(const QString& id, QStringView column)
{
    return F1118_Text(Dm1118->so1118SchHPart2, Dm1118->clcSchHPart2->FindID(id), column);
}

// Line 3 of a column: the category groups that hold an amount.
void F1118_SchHLine3(TxmlBaseClass& w, QStringView column)
{
    std::vector<std::pair<QString, std::vector<QString>>> held;
    for (const QString& category : Dm1118->GetAllCategoriesAndCountries(true, true)) {
        const QString group = F1118_SchHCategoryGroup(category);
        std::vector<QString> amounts;
        bool any = false;
        for (const QString& prefix : {u"Sec245A-"_s, u"Other-"_s, u"Total-"_s}) {
            amounts.push_back(F1118_Record(prefix + category, column));
            any = any || !amounts.back().isEmpty();
        }
        if (!group.isEmpty() && any)
            held.emplace_back(category, amounts);
    }
    if (held.empty())
        return;
    w.StartElement(u"ApportionmentStatutoryGrp"_s);
    for (const auto& [category, amounts] : held) {
        const QString group = F1118_SchHCategoryGroup(category);
        // A sanctioned country's group names the country and holds the
        // amounts in an income group of their own, where the IRS reads them.
        const bool sanctioned = category.startsWith(u"901j"_s);
        w.StartElement(group);
        if (sanctioned) {
            w.AddIt(u"SanctionedCountryCd"_s, category.section(u" - "_s, 1));
            w.StartElement(u"Section901jIncomeGrp"_s);
        }
        w.AddIt(u"Section245ADividendAmt"_s, amounts[0]);
        w.AddIt(u"OtherCategoryIncomeAmt"_s, amounts[1]);
        w.AddIt(u"TotalCategoryIncomeAmt"_s, amounts[2]);
        if (sanctioned)
            w.EndElement(u"Section901jIncomeGrp"_s);
        w.EndElement(group);
    }
    w.EndElement(u"ApportionmentStatutoryGrp"_s);
}

// Whether a column writes the line: lines 1a to 1d and 2 where the column
// has them (1d the nonfinancial corporations' assets alone), line 2 alone
// in Part III.
bool F1118_SchHColumnHasLine(const TSchHColumn& c, const TCellTag& line)
{
    const bool apportion = QStringView(line.Column) == u"Apportion";
    const bool excluded = QStringView(line.Column) == u"Excluded";
    return (c.Lines1To2 && (!excluded || QStringView(c.Column) == u"AvgValueNonFi")) || (apportion && c.Line2);
}

// Whether the column writes anything: a line it has, or a category of line
// 3 the IRS has a group for. A group with nothing in it is never written.
bool F1118_SchHColumnHolds(const TSchHColumn& c)
{
    for (const TCellTag& line : kSchHLines)
        if (F1118_SchHColumnHasLine(c, line) && !F1118_Record(QString::fromUtf16(line.Column), c.Column).isEmpty())
            return true;
    for (const QString& category : Dm1118->GetAllCategoriesAndCountries(true, true)) {
        if (F1118_SchHCategoryGroup(category).isEmpty())
            continue;
        for (const QString& prefix : {u"Sec245A-"_s, u"Other-"_s, u"Total-"_s})
            if (!F1118_Record(prefix + category, c.Column).isEmpty())
                return true;
    }
    return false;
}

void F1118_ScheduleH(TxmlBaseClass& w)
{
    const QString method = Dm1118->ce1118SchHPart2Method->Text().trimmed();
    const QString otherDeductions = Dm1118->ce1118SchHPart2Deducs->Text().trimmed();
    const QString sec245A = Dm1118->ce1118SchHPart2Sec245A->Text().trimmed();
    bool any = !method.isEmpty() || !otherDeductions.isEmpty() || !sec245A.isEmpty();
    // Asked once a column: each asks every category of the return.
    std::array<bool, std::size(kSchHColumns)> holds{};
    for (size_t i = 0; i < std::size(kSchHColumns); ++i) {
        holds[i] = F1118_SchHColumnHolds(kSchHColumns[i]);
        any = any || holds[i];
    }
    if (!any)
        return;
    w.StartElement(u"IRS1118ScheduleH"_s);
    QString open;  // the outer group of the asset and interest columns
    for (size_t i = 0; i < std::size(kSchHColumns); ++i) {
        const TSchHColumn& c = kSchHColumns[i];
        const QString group = QString::fromUtf16(c.Group);
        const QString outer = group.contains(u'/') ? group.section(u'/', 0, 0) : QString();
        // Only a method the form has a box for is marked.
        const bool methods = outer == u"AverageValueAssetsGrp"_s && (method == u"Tax"_s || method == u"Alt"_s);
        const bool other = group == u"ApprtnOtherDeductionsGrp"_s && !otherDeductions.isEmpty();
        if (!holds[i] && !methods && !other)
            continue;
        if (outer != open) {
            if (!open.isEmpty())
                w.EndElement(open);
            open = outer;
            if (!open.isEmpty()) {
                w.StartElement(open);
                if (open == u"AverageValueAssetsGrp"_s) {
                    w.CheckYes(u"AvgAstVlTaxBookValueMthdInd"_s, method == u"Tax"_s);
                    w.CheckYes(u"AvgAstVlAltTaxBookValueMthdInd"_s, method == u"Alt"_s);
                }
            }
        }
        const QString inner = outer.isEmpty() ? group : group.section(u'/', 1);
        if (holds[i] || other) {
            w.StartElement(inner);
            if (other)
                w.AddIt(u"OthDedNotAllcblTotalsAmt"_s, otherDeductions);
            for (const TCellTag& line : kSchHLines)
                if (F1118_SchHColumnHasLine(c, line))
                    w.AddIt(QString::fromUtf16(line.Tag), F1118_Record(QString::fromUtf16(line.Column), c.Column));
            F1118_SchHLine3(w, c.Column);
            w.EndElement(inner);
        }
    }
    if (!open.isEmpty())
        w.EndElement(open);
    // Part II line 4: the deductions apportioned to section 245A dividends.
    w.AddIt(u"CrtnDedExpnssApprtn245ADivAmt"_s, sec245A);
    w.EndElement(u"IRS1118ScheduleH"_s);
}

}  // namespace

QString Form1118RowLetter(int row)
{
    QString letters;
    for (int n = row + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

QString Form1118CategoryTag(int year)
{
    return year >= 2024 ? u"Sect951AOrPassiveCatIncomeCd"_s : u"SeparateCategoryCd"_s;
}

void Write1118Category(TxmlBaseClass& w, int form, const QString& tag)
{
    TCalcSchedule* forms = Dm1118->so1118;
    const QString category = F1118_Text(forms, form, u"Category");
    const QString country = F1118_Text(forms, form, u"CategoryCountry");
    w.AddIt(tag, category);
    if (category == u"901j"_s)
        w.AddIt(u"SanctionedCountryCd"_s, country);
    else if (category.startsWith(u"RBT"_s))
        w.AddIt(u"TreatyCountryCd"_s, country);
}

void Write1118RowIdentity(TxmlBaseClass& w, TCalcSchedule* rows, int row, T1118Lines codes)
{
    const int corp = F1118_Corp(rows, row);
    if (corp >= 0) {
        TCalcSchedule* corps = Dm1118->so1118Corp;
        if (const QString ein = F1118_Text(corps, corp, u"EIN"); !ein.isEmpty()) {
            w.AddEIN(u"ForeignCorporationEIN"_s, ein);
        } else if (const QString id = F1118_Text(corps, corp, u"RefIDNum"); !id.isEmpty()) {
            w.StartElement(u"ForeignEntityIdentificationGrp"_s);
            w.AddIt(u"ForeignEntityReferenceIdNum"_s, id);
            w.EndElement(u"ForeignEntityIdentificationGrp"_s);
        }
        w.AddIt(u"ForeignCountryOrUSPossessionCd"_s, F1118_Text(corps, corp, u"Country"));
        return;
    }
    const QString code = F1118_Text(rows, row, u"SingleLineCode");
    if (const TSingleLine* line = F1118_SingleLine(code, codes))
        w.AddIt(QString::fromUtf16(line->Tag), code);
}

void Write1118ScheduleA(TxmlBaseClass& w, int form)
{
    TCalcSchedule* rows = Dm1118->Getso1118SchAandSchB(form);
    const std::vector<TCellTag>& cells = F1118_SchARow();
    bool any = false;
    for (const TTotal& total : kSchATotals)
        any = any || !F1118_Total(form, total).isEmpty();
    if (!any && !F1118_AnyRowHolds(form, cells))
        return;
    w.StartElement(u"IRS1118ScheduleA"_s);
    int letter = 0;
    for (int row = 0; rows && row < rows->RowCount(); ++row) {
        if (!F1118_Holds(rows, row, cells))
            continue;
        w.StartElement(u"IncmLossBfrAdjFrgnTxsPdAccrGrp"_s);
        w.AddIt(u"RowId"_s, Form1118RowLetter(letter++));
        Write1118RowIdentity(w, rows, row, T1118Lines::SchA);
        F1118_Write(w, rows, row, cells);
        w.EndElement(u"IncmLossBfrAdjFrgnTxsPdAccrGrp"_s);
    }
    for (const TTotal& total : kSchATotals)
        w.AddIt(QString::fromUtf16(total.Tag), F1118_Total(form, total));
    w.EndElement(u"IRS1118ScheduleA"_s);
}

void Write1118SchedulesCToH(TxmlBaseClass& w, int form)
{
    F1118_ScheduleC(w, form);
    F1118_ScheduleD(w, form);
    F1118_ScheduleE(w, form);
    F1118_ScheduleG(w, form);
    // Schedule H is filled in once for all categories: with the first 1118.
    if (form == 0)
        F1118_ScheduleH(w);
}

QStringList Form1118LinesWithoutAPlace(int form)
{
    QStringList codes;
    TCalcSchedule* rows = Dm1118 ? Dm1118->Getso1118SchAandSchB(form) : nullptr;
    for (int row = 0; rows && row < rows->RowCount(); ++row) {
        const QString code = F1118_Text(rows, row, u"SingleLineCode");
        if (!code.isEmpty() && !F1118_SingleLine(code, T1118Lines::SchA) && !codes.contains(code) &&
            F1118_Holds(rows, row, F1118_SchARow()))
            codes << code;
    }
    return codes;
}
