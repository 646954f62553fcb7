/*
 * Computes Form 990 Schedule D. It declares the schedule's record headers, three grids and
 * computed elements in the calc tree, totals the grids through two calculator classes, and writes
 * results both into its own lines and into the return's balance sheet elements. The return drives
 * it through the steps that the registration at the bottom stores in the return's Neighbours and
 * RolloverSteps, each bound to the global Dm990SchD, which the first module constructed claims and
 * its destructor releases. CalculateAllSchedules copies grid totals into the Part VI and Part VII
 * other lines that CalcSchD6to10 reads, so the grid step has to run first for those lines to be
 * current. Rollover carries the figures next year needs and blanks the rest.
 */
#include "modules/exempt/schedules/Dm990SchDCalc.h"

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/SchModules.h"

using namespace Qt::StringLiterals;
using namespace CalcDef;

// Set by the first module constructed and cleared only by that module's destructor; the registered
// steps are bound to it.
TDm990SchD* Dm990SchD = nullptr;

// The tree names each element after the member it binds, so the two cannot drift apart.
#define EL(name) El(QStringLiteral(#name), &name)

namespace {

// A grid total as the form's lines take it: only a figure above zero.
QString PositiveTotal(qint64 total) { return PositiveOrNull(total); }

// plus... less minus, empty when none of them holds a value.
QString Net(TElementList plus, const ICalcElement* minus) { return Subtract(AddEm(plus), minus->Text()); }

}  // namespace

// ---------------------------------------------------------------- calculators

void TclcSchDInvest::AddRecordToTotals()
{
    // Only the book value column is totalled for the investment grids; description and method stay
    // per row.
    const ICalcElement* bookValue = Field(u"BookValue");
    AddAmount(FTotBkVal, bookValue->AsAmount(), bookValue);
}

// Reads the running total that AddRecordToTotals builds, so a grid whose book values net to zero
// or less gives no figure.
QString TclcSchDInvest::GetTotBkVal() const { return PositiveTotal(FTotBkVal); }

void TclcSchDDescInv::CalcRecord()
{
    // Each row's book value is its two cost bases less depreciation, e.g. 1,000 + 200 - 300 = 900,
    // and a row with none of the three filled gets no book value.
    Field(u"BookValue")->SetText(Net({Field(u"CostBasisInv"), Field(u"CostBasisOther")}, Field(u"Depr")));
}

// All four running totals are reset together, since AddRecordToTotals only adds to them.
void TclcSchDDescInv::ZeroTotals() { FTotBkVal = FTotCostInv = FTotCostOth = FTotDepr = 0; }

void TclcSchDDescInv::AddRecordToTotals()
{
    // Cells are looked up by column name, so these names must match the grid's Cols list in
    // InitializeCalcComponent.
    const auto add = [this](qint64& total, QStringView column) {
        const ICalcElement* cell = Field(column);
        AddAmount(total, cell->AsAmount(), cell);
    };
    add(FTotBkVal, u"BookValue");
    add(FTotCostInv, u"CostBasisInv");
    add(FTotCostOth, u"CostBasisOther");
    add(FTotDepr, u"Depr");
}

// The four getters report the grid's column sums, which become Part VI's other line.
QString TclcSchDDescInv::GetTotBkVal() const { return PositiveTotal(FTotBkVal); }
QString TclcSchDDescInv::GetTotCostInv() const { return PositiveTotal(FTotCostInv); }
QString TclcSchDDescInv::GetTotCostOth() const { return PositiveTotal(FTotCostOth); }
QString TclcSchDDescInv::GetTotDepr() const { return PositiveTotal(FTotDepr); }

// ---------------------------------------------------------------- the module

TDm990SchD::TDm990SchD() : TControlledDataModule(u"Dm990SchD"_s)
{
    // Build fills in the member pointers passed through EL, Table and the other builders, so it
    // has to run before the Endowment table and the calculators copy those pointers; in the other
    // order they would copy unset pointers.
    InitializeCalcComponent();
    // Row 0 is the current year and rows 1 to 4 are the years back; each row gives Beg, Contr,
    // Invest, Grant, Other, Admin and EndOfYear in that order.
    Endowment = {{
        {ceD5EndowmntBegCurrYr, ceD5EndowmntContrCurrYr, ceD5EndowmntInvestCurrYr, ceD5EndowmntGrantCurrYr,
         ceD5EndowmntOtherCurrYr, ceD5EndowmntAdminCurrYr, ceD5EndowmntEOYBal},
        {ceD5EndowmntBegYrBack1, ceD5EndowmntContrYrBack1, ceD5EndowmntInvestYrBack1, ceD5EndowmntGrantYrBack1,
         ceD5EndowmntOtherYrBack1, ceD5EndowmntAdminYrBack1, ceD5EndowmntEOYBalBk1},
        {ceD5EndowmntBegYrBack2, ceD5EndowmntContrYrBack2, ceD5EndowmntInvestYrBack2, ceD5EndowmntGrantYrBack2,
         ceD5EndowmntOtherYrBack2, ceD5EndowmntAdminYrBack2, ceD5EndowmntEOYBalBk2},
        {ceD5EndowmntBegYrBack3, ceD5EndowmntContrYrBack3, ceD5EndowmntInvestYrBack3, ceD5EndowmntGrantYrBack3,
         ceD5EndowmntOtherYrBack3, ceD5EndowmntAdminYrBack3, ceD5EndowmntEOYBalBk3},
        {ceD5EndowmntBegYrBack4, ceD5EndowmntContrYrBack4, ceD5EndowmntInvestYrBack4, ceD5EndowmntGrantYrBack4,
         ceD5EndowmntOtherYrBack4, ceD5EndowmntAdminYrBack4, ceD5EndowmntEOYBalBk4},
    }};
    // Both investment grids share one calculator class; the module owns all three calculators and
    // deletes them in the destructor.
    csSchDInvestment = new TclcSchDInvest(soSchDInvestment);
    csSchDInvProgRel = new TclcSchDInvest(soSchDInvProgRel);
    csSchDDescInv = new TclcSchDDescInv(soSchDDescInv);
    // Only the first module constructed becomes the global one; a later one leaves the pointer
    // alone.
    if (!Dm990SchD)
        Dm990SchD = this;
}

TDm990SchD::~TDm990SchD()
{
    delete csSchDInvestment;
    delete csSchDInvProgRel;
    delete csSchDDescInv;
    // Cleared only when this module is the global one, so destroying a second module does not
    // unset the first.
    if (Dm990SchD == this)
        Dm990SchD = nullptr;
}

void TDm990SchD::InitializeCalcComponent()
{
    // Each Simple binds a record header with its tag and fields, and each Table binds a grid with
    // named columns that the calculators and Rollover use by name. Limbo binds further groups,
    // most of whose elements the computations below write. Part V lists its fields in an order
    // that differs from both the form and Endowment, so a field's place in a list cannot be
    // inferred from the line it fills.
    CalcLayer->Build({Nul(u"Loose_Headers"_s, {
        Simple(u"SCHEDULEDPART1$"_s, u"ioSchDPart1"_s, &ioSchDPart1, {
            EL(ceD1TotNumDonorFnd), EL(ceD1TotNumOthrFnd), EL(ceD1AgContrDonorFnd), EL(ceD1AgContrOthrFnd),
            EL(ceD1AgGrantDonorFnd), EL(ceD1AgGrantOthrFnd), EL(ceD1AgValDonorFnd), EL(ceD1AgValOthrFnd),
            EL(ceD1InformDonorAssetYN), EL(ceD1InformGranteeYN)}),
        Simple(u"SCHEDULEDPART2$"_s, u"ioSchDPart2"_s, &ioSchDPart2, {
            EL(ceD2TotConsrvtnEasmnt), EL(ceD2TotAcreEasmnt), EL(ceD2NumCertHistoric), EL(ceD2NumEasmntAquird),
            EL(ceD2NumEasmntMod), EL(ceD2NumStOrgEasement), EL(ceD2StaffHrsMonitoring), EL(ceD2AmtExpMonitorEsmt),
            EL(ceD2PurpPresrvLand), EL(ceD2PurpProtectNatHab), EL(ceD2PurpProtectOpenSpc),
            EL(ceD2PurpPresrvHistLand), EL(ceD2PurpPresrvHistStruct), EL(ceD2WritPolicyMonitorYN),
            EL(ceD2EasementSatsfyReqsYN)}),
        Simple(u"SCHEDULEDPART3$"_s, u"ioSchDPart3"_s, &ioSchDPart3, {
            EL(ceD3SFAS116ReportRevIncl), EL(ceD3SFAS116RepportAssetIncl), EL(ceD3SFAS116RevIncluded),
            EL(ceD3SFAS116AssetIncluded), EL(ceD3DonateYN), EL(ceD3SignifUsePublicExhib),
            EL(ceD3SignifUseScholResearch), EL(ceD3SignifUsePresFutureGen), EL(ceD3SignifUseLoanExchProg),
            EL(ceD3SignificantUseOther), EL(ceD3SigUseOtherDesc)}),
        Simple(u"SCHEDULEDPART4$"_s, u"ioSchDPart4"_s, &ioSchDPart4, {
            EL(ceD4BeginAssetBal), EL(ceD4AddAssetYr), EL(ceD4DestribAssetYr), EL(ceD4IntermediaryYN),
            EL(ceD4IncludAmtYN)}),
        Simple(u"SCHEDULEDPART5$"_s, u"ioSchDPart5"_s, &ioSchDPart5, {
            EL(ceD5EndowmntBegCurrYr), EL(ceD5EndowmntContrCurrYr), EL(ceD5EndowmntGrantCurrYr),
            EL(ceD5EndowmntOtherCurrYr), EL(ceD5EstHeldQuassiEndow), EL(ceD5EstHeldPermantEndow),
            EL(ceD5EstHeldTermEndow), EL(ceD5EndowmntAdminCurrYr), EL(ceD5EndowmntInvestCurrYr),
            EL(ceD5EndowmntUnrelatedYN), EL(ceD5EndowmntRelatedYN), EL(ceD5ListSchdRYN),
            EL(ceD5EndowmntBegYrBack1), EL(ceD5EndowmntContrYrBack1), EL(ceD5EndowmntGrantYrBack1),
            EL(ceD5EndowmntOtherYrBack1), EL(ceD5EndowmntAdminYrBack1), EL(ceD5EndowmntInvestYrBack1),
            EL(ceD5EndowmntBegYrBack2), EL(ceD5EndowmntContrYrBack2), EL(ceD5EndowmntGrantYrBack2),
            EL(ceD5EndowmntOtherYrBack2), EL(ceD5EndowmntAdminYrBack2), EL(ceD5EndowmntInvestYrBack2),
            EL(ceD5EndowmntBegYrBack3), EL(ceD5EndowmntContrYrBack3), EL(ceD5EndowmntGrantYrBack3),
            EL(ceD5EndowmntOtherYrBack3), EL(ceD5EndowmntAdminYrBack3), EL(ceD5EndowmntInvestYrBack3),
            EL(ceD5EndowmntBegYrBack4), EL(ceD5EndowmntContrYrBack4), EL(ceD5EndowmntGrantYrBack4),
            EL(ceD5EndowmntOtherYrBack4), EL(ceD5EndowmntAdminYrBack4), EL(ceD5EndowmntInvestYrBack4)}),
        Simple(u"SCHEDULEDPART6$"_s, u"ioSchDPart6"_s, &ioSchDPart6, {
            EL(ceD6LandCostInv), EL(ceD6LandCostOthr), EL(ceD6LandDesc), EL(ceD6LandBookVal),
            EL(ceD6BldsCostInv), EL(ceD6LBldsCostOthr), EL(ceD6LBldsDesc), EL(ceD6LBldsBookVal),
            EL(ceD6LeasImpCostInv), EL(ceD6LeasImpCostOthr), EL(ceD6LeasImpDesc), EL(ceD6LeasImpBookVal),
            EL(ceD6EquipCostInv), EL(ceD6EquipCostOthr), EL(ceD6EquipDesc), EL(ceD6EquipBookval)}),
        Simple(u"SCHEDULEDPART7$"_s, u"ioSchDPart7"_s, &ioSchDPart7, {
            EL(ceD7FinDerivBookVal), EL(ceD7FinDerivMthdVal), EL(ceD7HldEqtyIntBookVal),
            EL(ceD7HldEqtyIntMthdVal)}),
        Simple(u"SCHEDULEDPART10$"_s, u"ioSchDPart10"_s, &ioSchDPart10, {EL(ceD10OthrLiabFedTax)}),
        Simple(u"SCHEDULEDPART11$"_s, u"ioSchDPart11"_s, &ioSchDPart11, {
            EL(ceD11UnrealizedGains), EL(ceD11DonatedSvcsFacs), EL(ceD11InvestExpense), EL(ceD11PriorAdj),
            EL(ceD11Other)}),
        Simple(u"SCHEDULEDPART12$"_s, u"ioSchDPart12"_s, &ioSchDPart12, {
            EL(ceD12TotRevGain), EL(ceD12UnrealizedGains), EL(ceD12DonatdSvc), EL(ceD12RecovPrGrant),
            EL(ceD12InvestExpense), EL(ceD12Other), EL(ceD12Other2)}),
        Simple(u"SCHEDULEDPART13$"_s, u"ioSchDPart13"_s, &ioSchDPart13, {
            EL(ceD13TotExpensLoss), EL(ceD13DoantedSvcFac), EL(ceD13PriorYrAdj), EL(ceD13LossRetd),
            EL(ceD13InvestExpense), EL(ceD13Other), EL(ceD13Other2)}),
        Table(u"SCHDINVESTMENT$"_s, u"ioSchDInvestment"_s, &ioSchDInvestment, u"soSchDInvestment"_s,
              &soSchDInvestment, Cols({u"Description", u"BookValue", u"Method"})),
        Table(u"SCHDINVPROGREL$"_s, u"ioSchDInvProgRel"_s, &ioSchDInvProgRel, u"soSchDInvProgRel"_s,
              &soSchDInvProgRel, Cols({u"Description", u"BookValue", u"Method"})),
        Table(u"SCHDDESCINV$"_s, u"ioSchDDescInv"_s, &ioSchDDescInv, u"soSchDDescInv"_s, &soSchDDescInv,
              Cols({u"Description", u"CostBasisInv", u"CostBasisOther", u"Depr", u"BookValue"})),
        Limbo(u"SchedD2$"_s, &ioSchedD2, {EL(ceD2DescConsrvEsmt)}),
        Limbo(u"SchedD3$"_s, &ioSchedD3, {EL(ceD3NoReprtRevText), EL(ceD3DescCollection)}),
        Limbo(u"SchedD4$"_s, &ioSchedD4, {EL(ceD4IntermediaryDesc), EL(ceD4EndAssetBal), EL(ceD4IncludAmtDesc)}),
        Limbo(u"SchedD5$"_s, &ioSchedD5, {
            EL(ceD5EndowmntEOYBal), EL(ceD5EndowmntEOYBalBk1), EL(ceD5EndowmntEOYBalBk2),
            EL(ceD5EndowmntEOYBalBk3), EL(ceD5EndowmntEOYBalBk4)}),
        Limbo(u"SchedD6$"_s, &ioSchedD6, {
            EL(ceD6OtherCostInv), EL(ceD6OtherCostOthr), EL(ceD6OtherDepr), EL(ceD6OtherBookval),
            EL(ceD6BookvalTot)}),
        Limbo(u"SchedD7$"_s, &ioSchedD7, {EL(ceD7OtherBookVal), EL(ceD7BookValTot)}),
        Limbo(u"SchedD8$"_s, &ioSchedD8, {EL(ceD8InvstProgRelDtl), EL(ceD8InvstProgRelTot)}),
        Limbo(u"SchedD9$"_s, &ioSchedD9, {EL(ceD9OthrAsstDtl)}),
        Limbo(u"SchedD10$"_s, &ioSchedD10, {EL(ceD10OthrLiabAmt)}),
        Limbo(u"SchedD12$"_s, &ioSchedD12, {
            EL(ceD12OtherDesc), EL(ceD12RecnRevAudtSum1), EL(ceD12RecnRevAudtDiff1), EL(ceD12Other2Desc),
            EL(ceD12RecnRevAudtSum2), EL(ceD12RecnRevAudtDiff2), EL(ceD12BalanceAmt)}),
        Limbo(u"SchedD13$"_s, &ioSchedD13, {
            EL(ceD13OtherDesc), EL(ceD13RecnExpAudtSum1), EL(ceD13RecnExpAudtDiff1), EL(ceD13Other2Desc),
            EL(ceD13RecnExpAudtSum2), EL(ceD13RecnExpAudtDiff2), EL(ceD13BalanceAmt)}),
    })});
}

// ---------------------------------------------------------------- computations

void TDm990SchD::CalcSchD3to5()
{
    // Part IV's closing balance is opening plus additions less distributions, e.g. 1,000 + 500 -
    // 200 = 1,300; Rollover later carries it into the opening balance.
    ceD4EndAssetBal->SetText(Net({ceD4BeginAssetBal, ceD4AddAssetYr}, ceD4DestribAssetYr));
    // Each of the five endowment years ends at beginning + contributions + investment less grants
    // + other + administration, e.g. 10,000 + 2,000 + 500 - (1,000 + 300 + 200) = 11,000.
    for (const TEndowmentYear& year : Endowment)
        year.EndOfYear->SetText(Subtract(AddEm({year.Beg, year.Contr, year.Invest}),
                                         AddEm({year.Grant, year.Other, year.Admin})));
}

bool TDm990SchD::HoldsPartVI() const
{
    // Only costs and depreciation count as entries, including the other line filled from the
    // description grid; book values are left out because CalcSchD6to10 writes them itself. The
    // depreciation elements are the ones named ...Desc plus ceD6OtherDepr.
    for (const ICalcElement* element :
         {ceD6LandCostInv, ceD6LandCostOthr, ceD6BldsCostInv, ceD6LBldsCostOthr, ceD6LeasImpCostInv,
          ceD6LeasImpCostOthr, ceD6EquipCostInv, ceD6EquipCostOthr, ceD6OtherCostInv, ceD6OtherCostOthr, ceD6LandDesc,
          ceD6LBldsDesc, ceD6LeasImpDesc, ceD6EquipDesc, ceD6OtherDepr})
        if (!element->IsEmpty())
            return true;
    return false;
}

void TDm990SchD::CalcSchD6to10(TDmNClc& n)
{
    const TElementList costs = {ceD6LandCostInv, ceD6LandCostOthr, ceD6BldsCostInv, ceD6LBldsCostOthr,
                                ceD6LeasImpCostInv, ceD6LeasImpCostOthr, ceD6EquipCostInv, ceD6EquipCostOthr,
                                ceD6OtherCostInv, ceD6OtherCostOthr};
    const TElementList depreciation = {ceD6LandDesc, ceD6LBldsDesc, ceD6LeasImpDesc, ceD6EquipDesc, ceD6OtherDepr};
    const bool partVI = HoldsPartVI();
    // Until Part VI holds an entry, line 10 stays as the preparer entered it
    // on the balance sheet: an empty schedule must not erase the return's
    // land, buildings and equipment.
    if (partVI) {
        // The return's fixed-asset line gets the sum of the ten costs and its
        // accumulated-depreciation line the sum of the five depreciation elements, e.g. land
        // 50,000 and equipment 20,000 with 5,000 depreciation give 70,000 and 5,000.
        n.ce3IVFA->SetText(AddEm(costs));
        n.ce3IVFAAccumDepr->SetText(AddEm(depreciation));
    }

    // Line book values are computed whether or not Part VI holds entries; the other line's book
    // value is not computed here but comes from the description grid.
    ceD6LandBookVal->SetText(Net({ceD6LandCostInv, ceD6LandCostOthr}, ceD6LandDesc));
    ceD6LBldsBookVal->SetText(Net({ceD6BldsCostInv, ceD6LBldsCostOthr}, ceD6LBldsDesc));
    ceD6LeasImpBookVal->SetText(Net({ceD6LeasImpCostInv, ceD6LeasImpCostOthr}, ceD6LeasImpDesc));
    ceD6EquipBookval->SetText(Net({ceD6EquipCostInv, ceD6EquipCostOthr}, ceD6EquipDesc));

    ceD6BookvalTot->SetText(
        AddEm({ceD6LandBookVal, ceD6LBldsBookVal, ceD6LeasImpBookVal, ceD6EquipBookval, ceD6OtherBookval}));
    // With Part VI entries, the net line is Part VI's total book value; without them, it is the
    // return's own cost less depreciation, so the figures the preparer entered there still net
    // out.
    n.cc3IVNetFAB->SetText(partVI ? ceD6BookvalTot->Text() : Subtract(n.ce3IVFA, n.ce3IVFAAccumDepr));

    // Part VII's other line holds the investment grid's total, and the sum is copied to the
    // return's other-securities line even when it is empty.
    ceD7BookValTot->SetText(AddEm({ceD7FinDerivBookVal, ceD7HldEqtyIntBookVal, ceD7OtherBookVal}));
    n.cc3IVSecuritiesOthB->SetText(ceD7BookValTot->Text());
}

void TDm990SchD::CalcSchD11to13(const TDmNClc& n)
{
    // Part XII reconciles revenue: e.g. a 100,000 total less 15,000 in the first group of
    // adjustments gives 85,000, adding 5,000 from the second gives 90,000, and against the
    // return's 90,000 total revenue the balance is 0.
    ceD12RecnRevAudtSum1->SetText(AddEm({ceD12UnrealizedGains, ceD12DonatdSvc, ceD12RecovPrGrant, ceD12Other}));
    ceD12RecnRevAudtDiff1->SetText(Subtract(ceD12TotRevGain, ceD12RecnRevAudtSum1));
    ceD12RecnRevAudtSum2->SetText(AddEm({ceD12InvestExpense, ceD12Other2}));
    ceD12RecnRevAudtDiff2->SetText(AddEm({ceD12RecnRevAudtDiff1, ceD12RecnRevAudtSum2}));
    ceD12BalanceAmt->SetText(Subtract(n.ceSumTotRevenue, ceD12RecnRevAudtDiff2));

    // Part XIII takes the same steps for expenses, measuring the balance against the return's
    // total expenses.
    ceD13RecnExpAudtSum1->SetText(AddEm({ceD13DoantedSvcFac, ceD13PriorYrAdj, ceD13LossRetd, ceD13Other}));
    ceD13RecnExpAudtDiff1->SetText(Subtract(ceD13TotExpensLoss, ceD13RecnExpAudtSum1));
    ceD13RecnExpAudtSum2->SetText(AddEm({ceD13InvestExpense, ceD13Other2}));
    ceD13RecnExpAudtDiff2->SetText(AddEm({ceD13RecnExpAudtDiff1, ceD13RecnExpAudtSum2}));
    ceD13BalanceAmt->SetText(Subtract(n.ceSumTotExp, ceD13RecnExpAudtDiff2));
}

void TDm990SchD::CalculateAllSchedules(TDmNClc& n, QObject* sender)
{
    // A grid's totals are copied out only when RecalcIfNeeded returns true for this sender;
    // otherwise the lines it feeds keep their text.
    if (csSchDInvestment->RecalcIfNeeded(sender))
        ceD7OtherBookVal->SetText(csSchDInvestment->GetTotBkVal());
    if (csSchDInvProgRel->RecalcIfNeeded(sender)) {
        const QString total = csSchDInvProgRel->GetTotBkVal();
        // The detail line shows the reference only when the grid has a total, and the same total
        // goes to the return's program-related investment line.
        ceD8InvstProgRelDtl->SetText(total.isEmpty() ? QString() : u"See Detail"_s);
        ceD8InvstProgRelTot->SetText(total);
        n.cebsProgRelB->SetText(total);
    }
    if (csSchDDescInv->RecalcIfNeeded(sender)) {
        // The description grid's four column totals become Part VI's other line, which HoldsPartVI
        // and CalcSchD6to10 then see.
        ceD6OtherCostInv->SetText(csSchDDescInv->GetTotCostInv());
        ceD6OtherCostOthr->SetText(csSchDDescInv->GetTotCostOth());
        ceD6OtherDepr->SetText(csSchDDescInv->GetTotDepr());
        ceD6OtherBookval->SetText(csSchDDescInv->GetTotBkVal());
    }
}

// ---------------------------------------------------------------- descriptors

namespace {

// True as soon as one answer reads yes; an empty list gives false.
bool AnyYes(std::initializer_list<const ICalcElement*> answers)
{
    for (const ICalcElement* answer : answers)
        if (answer->AsBoolean())
            return true;
    return false;
}

}  // namespace

// Each in-use check first rules out the 990-EZ and then needs at least one of its return answers
// to be yes; here it is the donor-advised or the easement answer.
bool TDm990SchD::InputSchD1GetInUse(const TDmNClc& n) const
{
    return !n.ceFile990EZ->AsBoolean() && AnyYes({n.cersDonorAdvised, n.cersEasement});
}

bool TDm990SchD::InputSchD3GetInUse(const TDmNClc& n) const
{
    return !n.ceFile990EZ->AsBoolean() && AnyYes({n.cersArtCollection, n.cersCreditRepair, n.cersQuasiEndowments});
}

bool TDm990SchD::InputSchD6GetInUse(const TDmNClc& n) const
{
    return !n.ceFile990EZ->AsBoolean()
        && AnyYes({n.cerscbLandBE, n.cerscbInvOthrSec, n.cerscbInvProgRel, n.cerscbOthrAsset, n.cerscbOthrLiab,
                   n.cerscbFIN48});
}

// This page depends on the single GAAP answer rather than a list.
bool TDm990SchD::InputSchD11GetInUse(const TDmNClc& n) const
{
    return !n.ceFile990EZ->AsBoolean() && n.cersGAAP->AsBoolean();
}

QString TDm990SchD::InputSchD6GetClassName() const { return u"TFm990SchDPart6_13"_s; }
QString TDm990SchD::InputSchD11GetClassName() const { return u"TFm990SchDPart11_13"_s; }
QString TDm990SchD::PrintSchD1GetClassName() const { return u"TFmNz990SchD1_10"_s; }
QString TDm990SchD::PrintSchD2GetClassName() const { return u"TFmNz990SchD2_13"_s; }
QString TDm990SchD::PrintSchD3GetClassName() const { return u"TFmNz990SchD3_20"_s; }
QString TDm990SchD::PrintSchD4GetClassName() const { return u"TFmNz990SchD4_13"_s; }

// ---------------------------------------------------------------- rollover

void TDm990SchD::Rollover()
{
    // Part I's header rolls over with its two informational answers named to it, as Part III's
    // does with its significant-use answers and Part VII's with its valuation methods.
    ioSchDPart1->Rollover({ceD1InformDonorAssetYN, ceD1InformGranteeYN});
    // Only Part II's year-specific modification count and its monitoring hours and expenses are
    // blanked; its other fields are left as they are.
    BlankOutElements({ceD2NumEasmntMod, ceD2StaffHrsMonitoring, ceD2AmtExpMonitorEsmt});
    ioSchDPart3->Rollover({ceD3SignifUsePublicExhib, ceD3SignifUseScholResearch, ceD3SignifUsePresFutureGen,
                           ceD3SignifUseLoanExchProg, ceD3SignificantUseOther, ceD3SigUseOtherDesc});

    // The closing balance is copied into the opening balance before the header rolls over, and the
    // opening balance is one of the fields named to the rollover.
    ceD4BeginAssetBal->SetText(ceD4EndAssetBal->Text());
    ioSchDPart4->Rollover({ceD4IntermediaryYN, ceD4BeginAssetBal});

    // Oldest first, so each column moves before the one after it overwrites it.
    for (size_t back = Endowment.size() - 1; back > 0; --back) {
        const TEndowmentYear& to = Endowment[back];
        const TEndowmentYear& from = Endowment[back - 1];
        to.Beg->SetText(from.Beg->Text());
        to.Contr->SetText(from.Contr->Text());
        to.Invest->SetText(from.Invest->Text());
        to.Grant->SetText(from.Grant->Text());
        to.Other->SetText(from.Other->Text());
        to.Admin->SetText(from.Admin->Text());
    }
    // The new current year opens at last year's closing balance, e.g. 11,000, with its activity
    // and the three held estimates blanked.
    const TEndowmentYear& current = Endowment[0];
    current.Beg->SetText(current.EndOfYear->Text());
    BlankOutElements({current.Contr, current.Invest, current.Grant, current.Other, current.Admin,
                      ceD5EstHeldQuassiEndow, ceD5EstHeldPermantEndow, ceD5EstHeldTermEndow});

    // Part VI is figured at the year's end, cost and depreciation alike: a
    // cost carried alone would stand in Form 990 Part X line 10 as next
    // year's net book value.
    BlankOutElements({ceD6LandCostInv, ceD6LandCostOthr, ceD6BldsCostInv, ceD6LBldsCostOthr, ceD6LeasImpCostInv,
                      ceD6LeasImpCostOthr, ceD6EquipCostInv, ceD6EquipCostOthr, ceD6OtherCostInv, ceD6OtherCostOthr,
                      ceD6LandDesc, ceD6LBldsDesc, ceD6LeasImpDesc, ceD6EquipDesc, ceD6OtherDepr});
    ioSchDPart7->Rollover({ceD7FinDerivMthdVal, ceD7HldEqtyIntMthdVal});
    // Parts X to XIII are cleared outright.
    for (TSimpleHeader* record : {ioSchDPart10, ioSchDPart11, ioSchDPart12, ioSchDPart13})
        record->Clear();

    // Grid rows stay with their descriptions, and for the investment grids their methods; the
    // amount columns are dropped, so costs, depreciation and book values start empty.
    soSchDInvestment->KeepColumns({u"Description"_s, u"Method"_s});
    soSchDInvProgRel->KeepColumns({u"Description"_s, u"Method"_s});
    soSchDDescInv->KeepColumns({u"Description"_s});
}

// ---------------------------------------------------------------- registration

namespace {

// Registers this module under the name Dm990SchD. The hook fills in the return's Schedule D
// calculation steps and its Schedule D rollover step, each bound to the global module pointer, and
// passes the return as main to the steps that need it.
const TScheduleModuleRegistrar RegisteredDm990SchD(ScheduleModule(u"Dm990SchD"_s, Dm990SchD,
    [](TDmNClc& main) {
        main.Neighbours.SchD.CalcSchD3to5 = ModuleStep(Dm990SchD, &TDm990SchD::CalcSchD3to5);
        main.Neighbours.SchD.CalcSchD6to10 = ModuleStep(Dm990SchD, &TDm990SchD::CalcSchD6to10, main);
        main.Neighbours.SchD.CalcSchD11to13 = ModuleStep(Dm990SchD, &TDm990SchD::CalcSchD11to13, main);
        main.Neighbours.SchD.CalculateAllSchedules = ModuleStep(Dm990SchD, &TDm990SchD::CalculateAllSchedules, main);
        main.RolloverSteps.SchD = ModuleStep(Dm990SchD, &TDm990SchD::Rollover);
    }));

}  // namespace
