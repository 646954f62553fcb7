/*
 * Builds Schedule A's calculation tree, registers the module's steps with the main data module,
 * decides which input pages are in use, totals its grids into the elements that show them, and
 * carries the schedule into the next year. The registrar stores handles to this module's
 * calculation and rollover steps on the main module, which then drives them. The global Dm990SchA
 * points at the first live instance and is cleared when that instance goes. Construction must
 * build the tree before the grid calculators, since the calculators wrap grid pointers that the
 * tree fills in.
 */
#include "modules/exempt/schedules/Dm990SchACalc.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/SchModules.h"

using namespace Qt::StringLiterals;
using namespace CalcDef;

// Null until a module is constructed, and null again after that module is destroyed.
TDm990SchA* Dm990SchA = nullptr;

// Returns the current global as it stands, so callers get null while no Schedule A module exists.
TDm990SchA* DmSchA() { return Dm990SchA; }

// The tree names each element after the member it binds, so the two cannot drift apart.
#define EL(name) El(QStringLiteral(#name), &name)

namespace {

// When the registrar's function runs for a main data module, it places five calculation handles in
// that module's Neighbours.SchA and the rollover handle in its RolloverSteps. Each handle is made
// from the global Dm990SchA and a member function of this class.
const TScheduleModuleRegistrar RegisteredDm990SchA(ScheduleModule(u"Dm990SchA"_s, Dm990SchA,
    [](TDmNClc& main) {
        main.Neighbours.SchA.CalcSchAPart2 = ModuleStep(Dm990SchA, &TDm990SchA::CalcSchAPart2);
        main.Neighbours.SchA.CalcSchAPart3 = ModuleStep(Dm990SchA, &TDm990SchA::CalcSchAPart3);
        main.Neighbours.SchA.CalcSchAPart5 = ModuleStep(Dm990SchA, &TDm990SchA::CalcSchAPart5);
        main.Neighbours.SchA.CalcSimpleSchedules = ModuleStep(Dm990SchA, &TDm990SchA::CalcSimpleSchedules);
        main.Neighbours.SchA.CalculateAllSchedules = ModuleStep(Dm990SchA, &TDm990SchA::CalculateAllSchedules);
        main.RolloverSteps.SchA = ModuleStep(Dm990SchA, &TDm990SchA::Rollover);
    }));

}  // namespace

// The base class is given the module's name, the same string the registrar uses.
TDm990SchA::TDm990SchA() : TControlledDataModule(u"Dm990SchA"_s)
{
    // Must run first: the Table entries of the tree set soSchASupOrgDlg and the other grid
    // pointers, and ControlledDataModuleCreate hands those pointers to the calculators.
    InitializeCalcComponent();
    ControlledDataModuleCreate();
    // Only the first instance becomes the global. A later instance is built but is not reachable
    // through Dm990SchA or DmSchA.
    if (!Dm990SchA)
        Dm990SchA = this;
}

TDm990SchA::~TDm990SchA()
{
    // The calculators are freed before the global is released.
    ControlledDataModuleDestroy();
    // Clears the global only if it is this instance, so destroying a second instance leaves the
    // first one registered.
    if (Dm990SchA == this)
        Dm990SchA = nullptr;
}

// Creates one calculator per grid. The supported-organizations grid gets its own class, which
// keeps two totals; the other four grids use TclcSimple, whose single total is read through
// GetTotal.
void TDm990SchA::ControlledDataModuleCreate()
{
    csSchASupOrgDlg = new TclcSchASupOrgDlg(soSchASupOrgDlg);
    csSchAOtherIncome170 = new TclcSimple(soSchAOtherIncome170);
    csSchAOtherIncome590 = new TclcSimple(soSchAOtherIncome590);
    csSchAExcessCO = new TclcSimple(soSchAExcessCO);
    csSchAExcessCONY = new TclcSimple(soSchAExcessCONY);
}

void TDm990SchA::ControlledDataModuleDestroy()
{
    // Frees the calculators in the reverse of their creation order, then nulls every pointer. A
    // repeated call therefore deletes null pointers, which does nothing.
    delete csSchAExcessCONY;
    delete csSchAExcessCO;
    delete csSchAOtherIncome590;
    delete csSchAOtherIncome170;
    delete csSchASupOrgDlg;
    csSchAExcessCONY = csSchAExcessCO = csSchAOtherIncome590 = csSchAOtherIncome170 = nullptr;
    csSchASupOrgDlg = nullptr;
}

void TDm990SchA::InitializeCalcComponent()
{
    // Lays out the tree under one Nul node bound to Loose_Headers. Simple headers carry a file tag
    // and single elements. Tables carry a tag, their grid and its column names. Group headers, for
    // Parts IV and V, have no tag of their own. Limbo headers hold the computed totals, which are
    // never stored. Every EL entry binds an element to the member of the same name. The grid
    // column names given here are the ones later code looks up by string, for example
    // "AmountOfSupport" and "Description".
    CalcLayer->Build({Nul(u"Loose_Headers"_s, {
        Simple(u"SCHEDULEAPART1$"_s, u"ioSchAPart1"_s, &ioSchAPart1, {
            Reusable(), EL(ceA1TypeSupportOrg), EL(ceA1CertifyControl), EL(ceA1WritIRSType),
            EL(ceA1GiftFrPersonYN), EL(ceA1GiftFrFamilYN), EL(ceA1GiftFr35percentCntrlYN), EL(ceA1HospitalName),
            EL(ceA1HospitalCity), EL(ceA1HospitalState), EL(ceA1CollegeState), EL(ceSchANonPriv),
            EL(ceA1CollegeName), EL(ceA1CollegeCity)}),
        Simple(u"SCHEDULEAPART2$"_s, u"ioSchAPart2"_s, &ioSchAPart2, {
            EL(ceA2PubSupGiftGrantPrior4), EL(ceA2PubSupGiftGrantPrior3), EL(ceA2PubSupGiftGrantPrior2),
            EL(ceA2PubSupGiftGrantPrior1), EL(ceA2PubSupGiftGrantCurYr),
            EL(ceA2PubSupTaxRevPrior4), EL(ceA2PubSupTaxRevPrior3), EL(ceA2PubSupTaxRevPrior2),
            EL(ceA2PubSupTaxRevPrior1), EL(ceA2PubSupTaxRevCurYr),
            EL(ceA2PubSupValSVCPrior4), EL(ceA2PubSupValSVCPrior3), EL(ceA2PubSupValSVCPrior2),
            EL(ceA2PubSupValSVCPrior1), EL(ceA2PubSupValSVCCurYr),
            EL(ceA2ExceedsPers2Pct),
            EL(ceA2TotSupGrosIncPrior4), EL(ceA2TotSupGrosIncPrior3), EL(ceA2TotSupGrosIncPrior2),
            EL(ceA2TotSupGrosIncPrior1), EL(ceA2TotSupGrosIncCurYr),
            EL(ceA2TotSupNetIncPrior4), EL(ceA2TotSupNetIncPrior3), EL(ceA2TotSupNetIncPrior2),
            EL(ceA2TotSupNetIncPrior1), EL(ceA2TotSupNetIncCurYr),
            EL(ceA2TotSupOthrIncPrior4), EL(ceA2TotSupOthrIncPrior3), EL(ceA2TotSupOthrIncPrior2),
            EL(ceA2TotSupOthrIncPrior1), EL(ceA2TotSupOthrIncCurYr),
            EL(ceA2PublicSupPriorYr), EL(ceA23rdTestStopCurYr), EL(ceA23rdTestStopPriorYr),
            EL(ceA2TenPctTestStopCurYr), EL(ceA2TenPctTestStopPriorYr), EL(ceA2PrivFoundation),
            EL(ceA2GrossRcptFrRelAct), EL(ceA2FirstFiveTest)}),
        Simple(u"SCHEDULEAPART3$"_s, u"ioSchAPart3"_s, &ioSchAPart3, {
            EL(ceA3GiftGrantRcvdPrYr4), EL(ceA3GiftGrantRcvdPrYr3), EL(ceA3GiftGrantRcvdPrYr2),
            EL(ceA3GiftGrantRcvdPrYr1), EL(ceA3GiftGrantRcvdCurYr),
            EL(ceA3GrosRcptRelTxExmpPrYr4), EL(ceA3GrosRcptRelTxExmpPrYr3), EL(ceA3GrosRcptRelTxExmpPrYr2),
            EL(ceA3GrosRcptRelTxExmpPrYr1), EL(ceA3GrosRcptRelTxExmpCurYr),
            EL(ceA3GrosRcptActPrYr4), EL(ceA3GrosRcptActPrYr3), EL(ceA3GrosRcptActPrYr2),
            EL(ceA3GrosRcptActPrYr1), EL(ceA3GrosRcptActCurYr),
            EL(ceA3TxRevLvyPrYr4), EL(ceA3TxRevLvyPrYr3), EL(ceA3TxRevLvyPrYr2), EL(ceA3TxRevLvyPrYr1),
            EL(ceA3TxRevLvyCurYr),
            EL(ceA3ValSvcNoChPrYr4), EL(ceA3ValSvcNoChPrYr3), EL(ceA3ValSvcNoChPrYr2), EL(ceA3ValSvcNoChPrYr1),
            EL(ceA3ValSvcNoChCurYr),
            EL(ceA3AmtFrDisqualPersPrYr4), EL(ceA3AmtFrDisqualPersPrYr3), EL(ceA3AmtFrDisqualPersPrYr2),
            EL(ceA3AmtFrDisqualPersPrYr1), EL(ceA3AmtFrDisqualPersCurYr),
            EL(ceA3AmtsInclExceedPrYr4), EL(ceA3AmtsInclExceedPrYr3), EL(ceA3AmtsInclExceedPrYr2),
            EL(ceA3AmtsInclExceedPrYr1), EL(ceA3AmtsInclExceedCurYr),
            EL(ceA3TSGrosIncomePrYr4), EL(ceA3TSGrosIncomePrYr3), EL(ceA3TSGrosIncomePrYr2),
            EL(ceA3TSGrosIncomePrYr1), EL(ceA3TSGrosIncomeCurYr),
            EL(ceA3TSUnrelBusTxIncPrYr4), EL(ceA3TSUnrelBusTxIncPrYr3), EL(ceA3TSUnrelBusTxIncPrYr2),
            EL(ceA3TSUnrelBusTxIncPrYr1), EL(ceA3TSUnrelBusTxIncCurYr),
            EL(ceA3TSNetIncFrBusPrYr4), EL(ceA3TSNetIncFrBusPrYr3), EL(ceA3TSNetIncFrBusPrYr2),
            EL(ceA3TSNetIncFrBusPrYr1), EL(ceA3TSNetIncFrBusCurYr),
            EL(ceA3TSOtherIncPrYr4), EL(ceA3TSOtherIncPrYr3), EL(ceA3TSOtherIncPrYr2), EL(ceA3TSOtherIncPrYr1),
            EL(ceA3TSOtherIncCurYr),
            EL(ceA3First5StopTest), EL(ceA3PubSupPctPrYr), EL(ceA3PubSupInvPctPrYr), EL(ceA3Stop33TestCurYr),
            EL(ceA3Stop33TestPrYr), EL(ceA3PrivFoundation)}),
        Table(u"SCHASUPORGDLG$"_s, u"ioSchASupOrgDlg"_s, &ioSchASupOrgDlg, u"soSchASupOrgDlg"_s, &soSchASupOrgDlg,
              Cols({u"NameSupportedOrg", u"EIN", u"TypeOrganization", u"OrgListedInGovDocYN", u"AmountOfSupport",
                    u"OthSupport"})),
        Table(u"SCHAOTHERINCOME590$"_s, u"ioSchAOtherIncome590"_s, &ioSchAOtherIncome590,
              u"soSchAOtherIncome590"_s, &soSchAOtherIncome590, Cols({u"Description", u"Amount"})),
        // Parts IV and V have no tag of their own: the 990 data file stores
        // them under its tags.
        Group(u"ioSchAPart4"_s, &ioSchAPart4, {
            EL(ceA4InGovDocs), EL(ceA4NoStatus), EL(ceA4SuppC4), EL(ceA4QualC4), EL(ceA4SuppExcl), EL(ceA4Foreign),
            EL(ceA4Ultimate), EL(ceA4FrgnNonC3), EL(ceA4ChgInSupp), EL(ceA4SubstiInDocs), EL(ceA4Substitute),
            EL(ceA4SupportForOth), EL(ceA4GrantToContrib), EL(ceA4LoanToDisqual), EL(ceA4CtrlByDisqual),
            EL(ceA4DisqualInSupp), EL(ceA4DisqualBenefits), EL(ceA4HoldingRule), EL(ceA4ExcessHolding),
            EL(ceA4ContribByPers), EL(ceA4ContribByFam), EL(ceA4ContribBy35), EL(ceA4PowerToAppoint),
            EL(ceA4OperateForBene), EL(ceA4DirectorsOnSupp), EL(ceA4WrittenInfo), EL(ceA4OffOnSuppOrg),
            EL(ceA4VoiceInInvest), EL(ceA4IntegTest), EL(ceA4ExemptPurpose), EL(ceA4RealSuppOrg),
            EL(ceA4PowerToAppoint2), EL(ceA4ExerciseDirection)}),
        Group(u"ioSchAPart5"_s, &ioSchAPart5, {
            EL(ceA51970Qualifier), EL(ceA5STCGPY), EL(ceA5STCG), EL(ceA5RecovPY), EL(ceA5Recov),
            EL(ceA5OthGrossPY), EL(ceA5OthGross), EL(ceA5ZazPY), EL(ceA5Zaz), EL(ceA5OpExpPY), EL(ceA5OpExp),
            EL(ceA5OthExpPY), EL(ceA5OthExp), EL(ceA5AvgSecurPY), EL(ceA5AvgSecur), EL(ceA5AvgCashBalPY),
            EL(ceA5AvgCashBal), EL(ceA5FMVAssetsPY), EL(ceA5FMVAssets), EL(ceA5IndebtPY), EL(ceA5Indebt),
            EL(ceA5ExemptUsePY), EL(ceA5ExemptUse), EL(ceA5TaxImposed), EL(ceA5FirstYear), EL(ceA5PaidToSuppOrg),
            EL(ceA5PaidForSuppOrg), EL(ceA5AdminExp), EL(ceA5PaidExemptUse), EL(ceA5SetAside), EL(ceA5OthDistrib),
            EL(ceA5AttentiveOrg), EL(ceA5Underdist), EL(ceA5AppliedToPYCO), EL(ceA5AppliedToCYCO),
            EL(ceA5AppliedToPY), EL(ceA5AppliedToCY), EL(ceA5Discount), EL(ceA5AncientExcess)}),
        Table(u"SCHAEXCESSCO$"_s, u"ioSchAExcessCO"_s, &ioSchAExcessCO, u"soSchAExcessCO"_s, &soSchAExcessCO,
              Cols({u"Description", u"Amount"})),
        Table(u"SCHAEXCESSCONY$"_s, u"ioSchAExcessCONY"_s, &ioSchAExcessCONY, u"soSchAExcessCONY"_s,
              &soSchAExcessCONY, Cols({u"Description", u"Amount"})),
        Table(u"SCHAOTHERINCOME170$"_s, u"ioSchAOtherIncome170"_s, &ioSchAOtherIncome170,
              u"soSchAOtherIncome170"_s, &soSchAOtherIncome170, Cols({u"Description", u"Amount"})),
        Limbo(u"SchedA1$"_s, &ioSchedA1, {EL(ceA1NameSupdOrg), EL(ceA1TotOrgsSup), EL(ceA1TotOrgsSupOth)}),
        Limbo(u"SchedA2$"_s, &ioSchedA2, {
            EL(ceA2PubSupGiftGrantTot), EL(ceA2PubSupTaxRevTot), EL(ceA2PubSupValSVCTot), EL(ceA2PubSupTotPrYr4),
            EL(ceA2PubSupTotPrYr3), EL(ceA2PubSupTotPrYr2), EL(ceA2PubSupTotPrYr1), EL(ceA2PubSupTotCurYr),
            EL(ceA2PubSupTot), EL(ceA2PubSupTotL2), EL(ceA2TotSupGrosInc), EL(ceA2TotSupNetInc),
            EL(ceA2TotSupOthrInc), EL(ceA2TotSupAll), EL(ceA2PublicSupCurYr)}),
        Limbo(u"SchedA3$"_s, &ioSchedA3, {
            EL(ceA3GiftGrantRcvdTot), EL(ceA3GrosRcptRelTxExmpTot), EL(ceA3GrosRcptActTot), EL(ceA3TxRevLvyTot),
            EL(ceA3ValSvcNoChTot), EL(ceAA3PubSupTotPrYr4), EL(ceAA3PubSupTotPrYr3), EL(ceAA3PubSupTotPrYr2),
            EL(ceAA3PubSupTotPrYr1), EL(ceAA3PubSupTotCurYr), EL(ceAA3PubSupTot), EL(ceA3AmtFrDisqualPersTot),
            EL(ceA3AmtsInclExceedTot), EL(ceA3AmtDisqExcsTotPrYr4), EL(ceA3AmtDisqExcsTotPrYr3),
            EL(ceA3AmtDisqExcsTotPrYr2), EL(ceA3AmtDisqExcsTotPrYr1), EL(ceA3AmtDisqExcsTotCurYr),
            EL(ceA3AmtDisqExcsTot), EL(ceA3PublicSupTotal), EL(ceA3TSGrosIncomeTot), EL(ceA3TSUnrelBusTxIncTot),
            EL(ceA3TSGrIncUnrlBTxTotPr4), EL(ceA3TSGrIncUnrlBTxTotPr3), EL(ceA3TSGrIncUnrlBTxTotPr2),
            EL(ceA3TSGrIncUnrlBTxTotPr1), EL(ceA3TSGrIncUnrlBTxTotCur), EL(ceA3TSGrIncUnrlBTxTot),
            EL(ceA3ceA3TSNetIncFrBusTot), EL(ceA3ceA3TSOtherIncTot), EL(ceA3TotalSupTot), EL(ceA3PubSupPctCurYr),
            EL(ceA3PubSupInvPctCurYr), EL(ceA3TotalSupCurYr), EL(ceA3TotalSupPrYr1), EL(ceA3TotalSupPrYr2),
            EL(ceA3TotalSupPrYr3), EL(ceA3TotalSupPrYr4)}),
        Limbo(u"ioSchA5Clc"_s, &ioSchA5Clc, {
            EL(ceA5IncPY), EL(ceA5Inc), EL(ceA5AdjNet), EL(ceA5TotAssetsPY), EL(ceA5AdjNetPY), EL(ceA5TotAssets),
            EL(ceA5Subtract1PY), EL(ceA5Subtract1), EL(ceA5NetValPY), EL(ceA5NetVal), EL(ceA5Multiply1PY),
            EL(ceA5Multiply1), EL(ceA5MinAssetPY), EL(ceA5MinAsset), EL(ceA5Divide1), EL(ceA5GreaterOf1),
            EL(ceA5Distrib), EL(ceA5AnnualDistrib), EL(ceA5Divide2), EL(ceA5ExcessDistCO), EL(ceA5RemainderCO),
            EL(ceA5Remainder), EL(ceA5Subtract2), EL(ceA5Subtract3), EL(ceA5Add1), EL(ceA5ExcessDistCONY)}),
    }, &Loose_Headers)});
}

// ---------------------------------------------------------------- pages in use

bool TDm990SchA::IsSchAInUse() const { return DmNClc && (DmNClc->IsC3() || DmNClc->Is4947()); }

bool TDm990SchA::InputSchA1GetInUse() const { return IsSchAInUse(); }

// Part II follows the reason chosen in Part I. The text is compared exactly, so an empty reason,
// or one such as "Charity", leaves Part II out.
bool TDm990SchA::InputSchA2GetInUse() const
{
    const QString& reason = ceSchANonPriv->Text();
    return IsSchAInUse() && (reason == u"College" || reason == u"Support" || reason == u"Trust");
}

// Part III is shown only for the reason "Charity", so no single reason shows both Part II and Part
// III.
bool TDm990SchA::InputSchA3GetInUse() const { return IsSchAInUse() && ceSchANonPriv->Text() == u"Charity"; }

// Part IV is shown only for the reason "Disqual".
bool TDm990SchA::InputSchA4GetInUse() const { return IsSchAInUse() && ceSchANonPriv->Text() == u"Disqual"; }

// Part V needs Part IV in use and the supporting-organization type "4". The 1970 qualifier is not
// consulted here.
bool TDm990SchA::InputSchA5GetInUse() const { return InputSchA4GetInUse() && ceA1TypeSupportOrg->Text() == u"4"; }

// Unlike InputSchA5GetInUse, this does not call IsSchAInUse, and it returns false once the 1970
// qualifier is set. For example, reason "Disqual", type "4" and the qualifier unchecked gives
// true; checking the qualifier gives false.
bool TDm990SchA::NeedsPart5Answers() const
{
    return ceSchANonPriv->Text() == u"Disqual" && ceA1TypeSupportOrg->Text() == u"4" &&
           !ceA51970Qualifier->AsBoolean();
}

// Fixed page class names. The input and print names differ only in their prefix.
QString TDm990SchA::InputSchA1GetClassName() const { return u"TFm990SchA1_16"_s; }
QString TDm990SchA::InputSchA2GetClassName() const { return u"Tfm990SchA2_08"_s; }
QString TDm990SchA::InputSchA3GetClassName() const { return u"Tfm990SchA3_08"_s; }
QString TDm990SchA::PrintSchA1GetClassName() const { return u"TFmNz990SchA1_16"_s; }
QString TDm990SchA::PrintSchA2GetClassName() const { return u"TFmNz990SchA2_08"_s; }
QString TDm990SchA::PrintSchA3GetClassName() const { return u"TFmNz990SchA3_08"_s; }

// Clears Amount first, so a miss leaves it empty rather than holding the caller's old value. The
// column positions are looked up once. The year is matched as plain decimal text against
// "Description", so 2021 matches "2021" but not "FY2021". When two rows carry the same year, the
// first one wins.
void TDm990SchA::LookupYear(const TCalcSchedule* Grid, int Year, QString& Amount) const
{
    Amount.clear();
    const QString year = QString::number(Year);
    const int description = Grid->ColumnIndex(u"Description");
    const int amount = Grid->ColumnIndex(u"Amount");
    for (int row = 0; row < Grid->RowCount(); ++row) {
        if (Grid->Row(row)->Cell(description).Text() == year) {
            Amount = Grid->Row(row)->Cell(amount).Text();
            return;
        }
    }
}

// ---------------------------------------------------------------- grid totals

void TDm990SchA::CalculateAllSchedules(QObject* Sender)
{
    // A grid is totalled only when its calculator reports a recalculation for this sender.
    // Otherwise the display elements keep the values they last received.
    if (csSchASupOrgDlg->RecalcIfNeeded(Sender)) {
        // The supported-organizations grid fills two elements: monetary support and other support.
        ceA1TotOrgsSup->SetText(csSchASupOrgDlg->GetTotSupport());
        ceA1TotOrgsSupOth->SetText(csSchASupOrgDlg->GetTotOther());
    }
    // The totals of the two carryover grids land in Part V's computed elements, ceA5ExcessDistCO
    // and ceA5ExcessDistCONY.
    if (csSchAExcessCO->RecalcIfNeeded(Sender))
        ceA5ExcessDistCO->SetText(csSchAExcessCO->GetTotal());
    if (csSchAExcessCONY->RecalcIfNeeded(Sender))
        ceA5ExcessDistCONY->SetText(csSchAExcessCONY->GetTotal());
}

// Each detail grid's total overwrites a current-year input element: Part II's other income for the
// 170 grid and Part III's other income for the 590 grid. Whatever was typed there is replaced
// whenever that grid recalculates.
void TDm990SchA::CalcSimpleSchedules(QObject* Sender)
{
    if (csSchAOtherIncome170->RecalcIfNeeded(Sender))
        ceA2TotSupOthrIncCurYr->SetText(csSchAOtherIncome170->GetTotal());
    if (csSchAOtherIncome590->RecalcIfNeeded(Sender))
        ceA3TSOtherIncCurYr->SetText(csSchAOtherIncome590->GetTotal());
}

// Both totals restart at zero on each pass, so repeated recalculation does not accumulate. For
// example, rows with support 1000 and 500 and other support 200 and 300 give totals of 1500 and
// 500.
void TclcSchASupOrgDlg::CalcTotals()
{
    FTotSupport = 0;
    FTotOther = 0;
    for (int row = 0; row < RowCount(); ++row) {
        const ICalcElement* support = Table()->GetSchItem(row, u"AmountOfSupport");
        const ICalcElement* other = Table()->GetSchItem(row, u"OthSupport");
        // Each amount is added together with the element it came from.
        AddAmount(FTotSupport, support->AsAmount(), support);
        AddAmount(FTotOther, other->AsAmount(), other);
    }
}

// NumberOrNull turns a zero total into an empty string rather than "0".
QString TclcSchASupOrgDlg::GetTotSupport() const { return NumberOrNull(FTotSupport); }
QString TclcSchASupOrgDlg::GetTotOther() const { return NumberOrNull(FTotOther); }

// ---------------------------------------------------------------- rollover

namespace {

// Column (a) takes (b), (b) takes (c), (c) takes (d), (d) takes the current
// year, and the current year starts empty.
void ShiftYear(std::initializer_list<TCalcElement*> oldestFirst)
{
    // The list is copied into a vector so the columns can be indexed. Each call in this file
    // passes five elements, oldest first.
    const std::vector<TCalcElement*> columns(oldestFirst);
    // The loop runs oldest to newest, so each column reads its newer neighbour before that
    // neighbour is overwritten. For example, values 1, 2, 3, 4, 5 become 2, 3, 4, 5 and an empty
    // current year. Running the loop the other way would copy one value into every column.
    for (size_t i = 0; i + 1 < columns.size(); ++i)
        columns[i]->SetText(columns[i + 1]->Text());
    columns.back()->SetText(QString());
}

}  // namespace

// Runs as the main module's rollover step. The order matters: the grids lose their amounts, the
// five-year groups shift, the computed percentages are copied before the answers that depend on
// them are blanked, the year's Part V excess is appended as a carryover row, and the prior-year
// column is filled before Part V's header rolls over.
void TDm990SchA::Rollover()
{
    // Only the named amount columns are cleared, so the organizations' names, EINs and the other
    // columns stay for the next year.
    soSchASupOrgDlg->ClearColumns({u"AmountOfSupport"_s, u"OthSupport"_s});
    soSchAOtherIncome170->ClearColumns({u"Amount"_s});
    soSchAOtherIncome590->ClearColumns({u"Amount"_s});

    ShiftYear({ceA2PubSupGiftGrantPrior4, ceA2PubSupGiftGrantPrior3, ceA2PubSupGiftGrantPrior2,
               ceA2PubSupGiftGrantPrior1, ceA2PubSupGiftGrantCurYr});
    ShiftYear({ceA2PubSupTaxRevPrior4, ceA2PubSupTaxRevPrior3, ceA2PubSupTaxRevPrior2, ceA2PubSupTaxRevPrior1,
               ceA2PubSupTaxRevCurYr});
    ShiftYear({ceA2PubSupValSVCPrior4, ceA2PubSupValSVCPrior3, ceA2PubSupValSVCPrior2, ceA2PubSupValSVCPrior1,
               ceA2PubSupValSVCCurYr});
    ShiftYear({ceA2TotSupGrosIncPrior4, ceA2TotSupGrosIncPrior3, ceA2TotSupGrosIncPrior2, ceA2TotSupGrosIncPrior1,
               ceA2TotSupGrosIncCurYr});
    ShiftYear({ceA2TotSupNetIncPrior4, ceA2TotSupNetIncPrior3, ceA2TotSupNetIncPrior2, ceA2TotSupNetIncPrior1,
               ceA2TotSupNetIncCurYr});
    ShiftYear({ceA2TotSupOthrIncPrior4, ceA2TotSupOthrIncPrior3, ceA2TotSupOthrIncPrior2, ceA2TotSupOthrIncPrior1,
               ceA2TotSupOthrIncCurYr});
    // Reads a computed, unstored element, so the copy holds whatever the latest recalculation left
    // in it.
    ceA2PublicSupPriorYr->SetText(ceA2PublicSupCurYr->Text());
    // Line 5 measures each donor against the total support of the five
    // years: next year's five are other years, so it is figured again.
    BlankOutElements({ceA2ExceedsPers2Pct, ceA23rdTestStopCurYr, ceA23rdTestStopPriorYr, ceA2TenPctTestStopCurYr,
                      ceA2TenPctTestStopPriorYr, ceA2PrivFoundation, ceA2GrossRcptFrRelAct, ceA2FirstFiveTest});

    ShiftYear({ceA3GiftGrantRcvdPrYr4, ceA3GiftGrantRcvdPrYr3, ceA3GiftGrantRcvdPrYr2, ceA3GiftGrantRcvdPrYr1,
               ceA3GiftGrantRcvdCurYr});
    ShiftYear({ceA3GrosRcptRelTxExmpPrYr4, ceA3GrosRcptRelTxExmpPrYr3, ceA3GrosRcptRelTxExmpPrYr2,
               ceA3GrosRcptRelTxExmpPrYr1, ceA3GrosRcptRelTxExmpCurYr});
    ShiftYear({ceA3GrosRcptActPrYr4, ceA3GrosRcptActPrYr3, ceA3GrosRcptActPrYr2, ceA3GrosRcptActPrYr1,
               ceA3GrosRcptActCurYr});
    ShiftYear({ceA3TxRevLvyPrYr4, ceA3TxRevLvyPrYr3, ceA3TxRevLvyPrYr2, ceA3TxRevLvyPrYr1, ceA3TxRevLvyCurYr});
    ShiftYear({ceA3ValSvcNoChPrYr4, ceA3ValSvcNoChPrYr3, ceA3ValSvcNoChPrYr2, ceA3ValSvcNoChPrYr1,
               ceA3ValSvcNoChCurYr});
    ShiftYear({ceA3AmtFrDisqualPersPrYr4, ceA3AmtFrDisqualPersPrYr3, ceA3AmtFrDisqualPersPrYr2,
               ceA3AmtFrDisqualPersPrYr1, ceA3AmtFrDisqualPersCurYr});
    ShiftYear({ceA3AmtsInclExceedPrYr4, ceA3AmtsInclExceedPrYr3, ceA3AmtsInclExceedPrYr2, ceA3AmtsInclExceedPrYr1,
               ceA3AmtsInclExceedCurYr});
    ShiftYear({ceA3TSGrosIncomePrYr4, ceA3TSGrosIncomePrYr3, ceA3TSGrosIncomePrYr2, ceA3TSGrosIncomePrYr1,
               ceA3TSGrosIncomeCurYr});
    ShiftYear({ceA3TSUnrelBusTxIncPrYr4, ceA3TSUnrelBusTxIncPrYr3, ceA3TSUnrelBusTxIncPrYr2,
               ceA3TSUnrelBusTxIncPrYr1, ceA3TSUnrelBusTxIncCurYr});
    ShiftYear({ceA3TSNetIncFrBusPrYr4, ceA3TSNetIncFrBusPrYr3, ceA3TSNetIncFrBusPrYr2, ceA3TSNetIncFrBusPrYr1,
               ceA3TSNetIncFrBusCurYr});
    ShiftYear({ceA3TSOtherIncPrYr4, ceA3TSOtherIncPrYr3, ceA3TSOtherIncPrYr2, ceA3TSOtherIncPrYr1,
               ceA3TSOtherIncCurYr});
    // Part III's two percentages move to their prior-year slots from the computed current-year
    // values, the same way as Part II's.
    ceA3PubSupPctPrYr->SetText(ceA3PubSupPctCurYr->Text());
    ceA3PubSupInvPctPrYr->SetText(ceA3PubSupInvPctCurYr->Text());
    // Part III's stop-here boxes and private-foundation answer are blanked so they must be
    // answered again for the new year.
    BlankOutElements({ceA3First5StopTest, ceA3Stop33TestCurYr, ceA3Stop33TestPrYr, ceA3PrivFoundation});

    // Only these four Part IV answers are blanked; the rest of Part IV carries into the next year
    // as it stands.
    BlankOutElements({ceA4ExcessHolding, ceA4ContribByPers, ceA4ContribByFam, ceA4ContribBy35});

    // This year's excess distributions become a year of origin of the
    // carryover; the year named is the one being closed.
    if (!TaxApi)
        throw Exception(u"Schedule A's rollover needs the application object to name the year."_s);
    // This runs only after the TaxApi check above, so a missing application object throws before
    // the carryover grid is changed. Running the rollover twice for the same year adds a second
    // row with the same year, and LookupYear then finds the first one.
    const int row = soSchAExcessCO->AddRow();
    // The year named is the tax year being closed, as four digits, which matches the text
    // LookupYear compares against.
    soSchAExcessCO->GetSchItem(row, u"Description")->SetText(TaxApi->GetTaxYear().GetAs4str());
    // The amount comes from ceA5Add1, a computed element, so it reflects the latest recalculation.
    soSchAExcessCO->GetSchItem(row, u"Amount")->SetText(ceA5Add1->Text());

    // Each pair names the prior-year column (A) element first and its current-year source second.
    const std::pair<TCalcElement*, TCalcElement*> priorFromCurrent[] = {
        {ceA5STCGPY, ceA5STCG},           {ceA5RecovPY, ceA5Recov},         {ceA5OthGrossPY, ceA5OthGross},
        {ceA5ZazPY, ceA5Zaz},             {ceA5OpExpPY, ceA5OpExp},         {ceA5OthExpPY, ceA5OthExp},
        {ceA5AvgSecurPY, ceA5AvgSecur},   {ceA5AvgCashBalPY, ceA5AvgCashBal}, {ceA5FMVAssetsPY, ceA5FMVAssets},
        {ceA5IndebtPY, ceA5Indebt},       {ceA5ExemptUsePY, ceA5ExemptUse},
    };
    // The current-year values are copied but not cleared here.
    for (const auto& [prior, current] : priorFromCurrent)
        prior->SetText(current->Text());
    // The underdistribution is the sum of the two Subtract elements. It is set before the header's
    // rollover, which receives it in its list.
    ceA5Underdist->SetText(AddEm({ceA5Subtract2, ceA5Subtract3}));
    // Part V's header gets the 1970 qualifier, the prior-year column just filled and the
    // underdistribution. The current-year Part V inputs are not in this list.
    ioSchAPart5->Rollover({ceA51970Qualifier, ceA5STCGPY, ceA5RecovPY, ceA5OthGrossPY, ceA5ZazPY, ceA5OpExpPY,
                           ceA5OthExpPY, ceA5AvgSecurPY, ceA5AvgCashBalPY, ceA5FMVAssetsPY, ceA5IndebtPY,
                           ceA5ExemptUsePY, ceA5Underdist});
}
