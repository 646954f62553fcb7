#include "modules/exempt/schedules/Dm990SchCCalc.h"

#include "host/app/DmCommon.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/SchModules.h"

using namespace Qt::StringLiterals;
using namespace CalcDef;

// Set by the first instance constructed and cleared only by that same instance's destructor; null
// before and after.
TDm990SchC* Dm990SchC = nullptr;

// The tree names each element after the member it binds, so the two cannot drift apart.
#define EL(name) El(QStringLiteral(#name), &name)

namespace {

// The lambda receives the main module and binds each Schedule C hook, and the rollover step, to
// the global instance and the matching member function.
const TScheduleModuleRegistrar RegisteredDm990SchC(ScheduleModule(u"Dm990SchC"_s, Dm990SchC,
    [](TDmNClc& main) {
        auto& c = main.Neighbours.SchC;
        c.InputSchC1GetInUse = ModuleStep(Dm990SchC, &TDm990SchC::InputSchC1GetInUse);
        c.InputSchC2GetInUse = ModuleStep(Dm990SchC, &TDm990SchC::InputSchC2GetInUse);
        c.InputSchC3GetInUse = ModuleStep(Dm990SchC, &TDm990SchC::InputSchC3GetInUse);
        c.CalcSchCpart1 = ModuleStep(Dm990SchC, &TDm990SchC::CalcSchCpart1);
        c.CalcSchCpart2 = ModuleStep(Dm990SchC, &TDm990SchC::CalcSchCpart2);
        c.CalcSchCpart3 = ModuleStep(Dm990SchC, &TDm990SchC::CalcSchCpart3);
        main.RolloverSteps.SchC = ModuleStep(Dm990SchC, &TDm990SchC::Rollover);
    }));

// Adds each element's amount through AddAmount, which is given the element along with its amount.
// An empty list gives 0.
qint64 Sum(std::initializer_list<const ICalcElement*> elements)
{
    qint64 total = 0;
    for (const ICalcElement* element : elements)
        AddAmount(total, element->AsAmount(), element);
    return total;
}

// a - b, or 0 when a is not greater.
qint64 Excess(qint64 a, qint64 b) { return a > b ? a - b : 0; }

}  // namespace

// ---------------------------------------------------------------- the module

TDm990SchC::TDm990SchC() : TControlledDataModule(u"Dm990SchC"_s)
{
    // Build is passed the address of soSchCAffil, so the tree goes up before csAffil takes that
    // pointer. CalcSchCpart2 also hands csAffil the table again before each use.
    InitializeCalcComponent();
    csAffil = std::make_unique<TclcAffil>(soSchCAffil);
    // Only the first instance becomes the global; a later one leaves the existing global
    // untouched.
    if (!Dm990SchC)
        Dm990SchC = this;
}

TDm990SchC::~TDm990SchC()
{
    // Only the instance that became the global clears it, so destroying a second instance does not
    // unhook the first.
    if (Dm990SchC == this)
        Dm990SchC = nullptr;
}

void TDm990SchC::InitializeCalcComponent()
{
    // The three Simple headers hold the entered parts. The two Tables are the grids, and their
    // Cols lists name the columns that GetSchItem, Field and ClearColumns look up by name. The
    // Limbo headers hold computed elements only.
    CalcLayer->Build({Nul(u"Loose_Headers"_s, {
        Simple(u"SCHEDULECPART1$"_s, u"ioSchCPart1"_s, &ioSchCPart1, {
            EL(ceC1aPoliticalExp), EL(ceC1aVolunteerHrs), EL(ceC1bAmtExciseTaxOrg), EL(ceC1bAmtExciseTaxOrgMgr),
            EL(ceC1bFile4720ThisYrYN), EL(ceC1bCorrectionMadeYN), EL(ceC1cAmtDirctlyExpended),
            EL(ceC1cAmtOrgInternalFunds), EL(ceC1cFile1120PolThisYrYN), EL(ceC1cDetail527Orgs)}),
        Simple(u"SCHEDULECPART2$"_s, u"ioSchCPart2"_s, &ioSchCPart2, {
            EL(ceC2aBilOrgBlongAfilGrp), EL(ceC2aLimitContrlProv), EL(ceC2aFilingOrgGrassRtLobby),
            EL(ceC2aAfilGrpGrassRtLobby), EL(ceC2aFilingOrgDirectLobby), EL(ceC2aAfilGrpDirectLobby),
            EL(ceC2aFilingOrgOthrExmpt), EL(ceC2aAfilGrpOthrExmpt), EL(ceC2aFile4720Rep4911YN),
            EL(ceC2aLobbyNonTxAmtPrYr3), EL(ceC2aLobbyNonTxAmtPrYr2), EL(ceC2aLobbyNonTxAmtPrYr1),
            EL(ceC2aLobbyNonTxAmtCurYr), EL(ceC2aGrassRtNonTxAmtPrYr3), EL(ceC2aGrassRtNonTxAmtPrYr2),
            EL(ceC2aGrassRtNonTxAmtPrYr1), EL(ceC2aGrassRtNonTxAmtCurYr), EL(ceC2bInfluThruVolYN),
            EL(ceC2bInfluThruPdStaffYN), EL(ceC2bInfluThruPdStaffAmt), EL(ceC2bInfluThruMediaYN),
            EL(ceC2bInfluThruMediaAmt), EL(ceC2bInfluThruMailYN), EL(ceC2bInfluThruMailAmt),
            EL(ceC2bInfluThruPublcatnYN), EL(ceC2bInfluThruPublcatnAmt), EL(ceC2bInfluThruGrantYN),
            EL(ceC2bInfluThruGrantAmt), EL(ceC2bInfluThruDirContYN), EL(ceC2bInfluThruDirContAmt),
            EL(ceC2bInfluThruRalliesYN), EL(ceC2bInfluThruRalliesAmt), EL(ceC2bInfluThruOtherYN),
            EL(ceC2bInfluThruOtherAmt), EL(ceC2bActvtyNotDescYN), EL(ceC2bActvtyNDescTx4912),
            EL(ceC2bActvtyNDescOrgTx4912), EL(ceC2bIncur4912TxFile4720YN), EL(ceC2aLobbyExpTotPr3),
            EL(ceC2aLobbyExpTotPr2), EL(ceC2aLobbyExpTotPr1), EL(ceC2aLobbyExpTotCur), EL(ceC2aTotGrassRtPr3),
            EL(ceC2aTotGrassRtPr2), EL(ceC2aTotGrassRtPr1), EL(ceC2aTotGrassRtCur), Reusable(),
            EL(ceC2First501hEndDate), EL(ceC2501hRevoked)}),
        Simple(u"SCHEDULECPART3$"_s, u"ioSchCPart3"_s, &ioSchCPart3, {
            EL(ceC3AllRecvdNondedudctYN), EL(ceC3OnlyInHouseLobbyExYN), EL(ceC3CarryOverExpendPrYrYN),
            EL(ceC3DuesAssessAmtsFrMember), EL(ceC3NonDeductLobbyExpCurYr), EL(ceC3NonDeductLobbyExpLastYr),
            EL(ceC3AggregateAmtReported), EL(ceC3AmtCarryOverNextYr)}),
        Table(u"SCHC527pOLoRGPAYMT$"_s, u"ioSchC527PolOrgPaymt"_s, &ioSchC527PolOrgPaymt,
              u"soSchC527PolOrgPaymt"_s, &soSchC527PolOrgPaymt,
              Cols({u"Name", u"Address", u"City", u"State", u"Zip", u"EIN", u"AmtPdFilingOrg", u"AmtPd2SepOrg"})),
        Table(u"AFFILIATES$"_s, u"ioSchCAffil"_s, &ioSchCAffil, u"soSchCAffil"_s, &soSchCAffil,
              Cols({u"Name", u"FEIN", u"Address", u"City", u"State", u"Zip", u"Province", u"Country", u"ForZip",
                    u"Sec501h", u"GrassRoots", u"Direct", u"TotalLobby", u"Other", u"PurposeExp", u"NonExAll",
                    u"NonExGrass", u"ExcessGrass", u"ExcessOther", u"Excess"})),
        Limbo(u"SchedC1$"_s, &ioSchedC1, {EL(ceC1cAmtOrgFundsTot)}),
        Limbo(u"SchedC2$"_s, &ioSchedC2, {
            EL(ceC2aFilingOrgLobTot), EL(ceC2aAfilGrpLobTot), EL(ceC2aFilingOrgExmptTot), EL(ceC2aAfilGrpExmptTot),
            EL(ceC2aFilingOrgNonTxTot), EL(ceC2aAfilGrpNonTxTot), EL(ceC2aFilingOrgGrRtTot), EL(ceC2aAfilGrpGrRtTot),
            EL(ceC2aFilingOrgCalc1), EL(ceC2aAfilGrpCalc1), EL(ceC2aFilingOrgCalc2), EL(ceC2aAfilGrpCalc2),
            EL(ceC2aLobbyNonTxAmtTot), EL(ceC2aLobbyCeilAmtTot), EL(ceC2aLobbyExpTot), EL(ceC2aGrassRtNonTxAmtTot),
            EL(ceC2aGrassRtCeilAmtTot), EL(ceC2aTotGrassRtTot), EL(ceC2bInflunceTot)}),
        Limbo(u"SchedC3$"_s, &ioSchedC3, {EL(ceC3NonDductLobbyTot), EL(ceC3TaxAmtLobbyExp)}),
    })});
}

// ---------------------------------------------------------------- in use

bool TDm990SchC::InputSchC1GetInUse() const { return DmNClc && DmNClc->cersCampaign->AsBoolean(); }

bool TDm990SchC::InputSchC2GetInUse() const
{
    // Part II applies only to a 501(c)(3) or a 4947 trust that answered the lobbying question
    // "yes"; with no main module it is false.
    return DmNClc && (DmNClc->IsC3() || DmNClc->Is4947()) && DmNClc->cersLobby->AsBoolean();
}

bool TDm990SchC::InputSchC3GetInUse() const
{
    if (!DmNClc)
        return false;
    const TDmNClc& n = *DmNClc;
    // On a 990-EZ the two EZ answers decide whether there are activities; on a full 990 the
    // section 6033 answer does.
    const bool activities = n.ceFile990EZ->AsBoolean()
                                ? n.cePgZ2UBI1000->AsBoolean() || n.cePgZ3UBI1000NeedSchC->AsBoolean()
                                : n.cersSec6033->AsBoolean();
    const QString status = n.ExemptStatus();
    // Only 501(c)(4), (5) and (6) use Part III. A 501(c)(4) with activities gives true, while a
    // 501(c)(3) with the same answers gives false.
    return activities && (status == u"501(c)(4)" || status == u"501(c)(5)" || status == u"501(c)(6)");
}

bool TDm990SchC::Making501hElection() const
{
    // The raw date is tested, so any entered text counts as an election unless it was revoked.
    return !RawDate(ceC2First501hEndDate).isEmpty() && !ceC2501hRevoked->AsBoolean();
}

// ---------------------------------------------------------------- computations

qint64 TDm990SchC::AffilGrpNonExemptExpenses(qint64 amount)
{
    struct TBracket {
        qint64 From, Base;
        double Rate;
    };
    // Section 4911(c)(2): the highest bracket whose lower bound the total reaches.
    static constexpr TBracket Brackets[] = {
        {17'000'000, 1'000'000, 0.0},
        {1'500'000, 225'000, 0.05},
        {1'000'000, 175'000, 0.10},
        {500'000, 100'000, 0.15},
        {0, 0, 0.20},
    };
    // A negative total gives 0 rather than being sent through the brackets.
    if (amount < 0)
        return 0;
    // Example: 600,000 reaches the 500,000 bracket, giving 100,000 + 15% of 100,000 = 115,000.
    // Likewise 2,000,000 gives 225,000 + 5% of 500,000 = 250,000.
    for (const TBracket& b : Brackets)
        if (amount >= b.From)
            return b.Base + RoundIt(double(amount - b.From) * b.Rate);
    return 0;
}

// Example: a lobbying nontaxable amount of 115,000 gives a grassroots one of 28,750.
qint64 TDm990SchC::GrassrootsNontaxable(qint64 lobbyingNontaxable) { return RoundIt(double(lobbyingNontaxable) * 0.25); }

void TDm990SchC::CalcSchCpart1()
{
    ceC1cAmtOrgFundsTot->SetAmount(Sum({ceC1cAmtDirctlyExpended, ceC1cAmtOrgInternalFunds}));
}

void TDm990SchC::CalcSchCpart2()
{
    // CalcTotals (below) walks every affiliate row through LoadRecord; the grid yields no total
    // that feeds the columns that follow.
    csAffil->SetTable(soSchCAffil);
    csAffil->CalcTotals();

    // The two columns of lines 1a to 1i: the filing organization's and the
    // affiliated group's, each entered and computed alike.
    struct TColumn {
        TCalcElement *Grass, *Direct, *Other, *LobTot, *ExmptTot, *NonTx, *GrRt, *Calc1, *Calc2;
    };
    const TColumn columns[] = {
        {ceC2aFilingOrgGrassRtLobby, ceC2aFilingOrgDirectLobby, ceC2aFilingOrgOthrExmpt, ceC2aFilingOrgLobTot,
         ceC2aFilingOrgExmptTot, ceC2aFilingOrgNonTxTot, ceC2aFilingOrgGrRtTot, ceC2aFilingOrgCalc1,
         ceC2aFilingOrgCalc2},
        {ceC2aAfilGrpGrassRtLobby, ceC2aAfilGrpDirectLobby, ceC2aAfilGrpOthrExmpt, ceC2aAfilGrpLobTot,
         ceC2aAfilGrpExmptTot, ceC2aAfilGrpNonTxTot, ceC2aAfilGrpGrRtTot, ceC2aAfilGrpCalc1, ceC2aAfilGrpCalc2},
    };
    // Example: grassroots 50,000, direct 150,000 and other 400,000 give lobbying 200,000 and
    // exempt purpose 600,000. The nontaxable amount is 115,000 and the grassroots nontaxable
    // 28,750, so Calc1 is 21,250 and Calc2 is 85,000.
    for (const TColumn& c : columns) {
        const qint64 lobbying = Sum({c.Grass, c.Direct});
        c.LobTot->SetAmount(lobbying);
        // LobTot is read back here, so it must be set on the line before.
        c.ExmptTot->SetAmount(Sum({c.LobTot, c.Other}));
        // The brackets get the exempt total just stored, not a sum worked out again.
        const qint64 nontaxable = AffilGrpNonExemptExpenses(c.ExmptTot->AsAmount());
        c.NonTx->SetAmount(nontaxable);
        const qint64 grassroots = GrassrootsNontaxable(nontaxable);
        c.GrRt->SetAmount(grassroots);
        c.Calc1->SetAmount(Excess(c.Grass->AsAmount(), grassroots));
        c.Calc2->SetAmount(Excess(lobbying, nontaxable));
    }

    // Each total covers the three prior years and the current one. The total must be set before
    // its ceiling line, because Multiply reads it to give 150% of it (100,000 gives 150,000).
    ceC2aLobbyNonTxAmtTot->SetAmount(
        Sum({ceC2aLobbyNonTxAmtPrYr3, ceC2aLobbyNonTxAmtPrYr2, ceC2aLobbyNonTxAmtPrYr1, ceC2aLobbyNonTxAmtCurYr}));
    ceC2aLobbyCeilAmtTot->SetText(Multiply(ceC2aLobbyNonTxAmtTot, 1.5));
    ceC2aLobbyExpTot->SetAmount(
        Sum({ceC2aLobbyExpTotPr3, ceC2aLobbyExpTotPr2, ceC2aLobbyExpTotPr1, ceC2aLobbyExpTotCur}));
    ceC2aGrassRtNonTxAmtTot->SetAmount(Sum({ceC2aGrassRtNonTxAmtPrYr3, ceC2aGrassRtNonTxAmtPrYr2,
                                            ceC2aGrassRtNonTxAmtPrYr1, ceC2aGrassRtNonTxAmtCurYr}));
    ceC2aGrassRtCeilAmtTot->SetText(Multiply(ceC2aGrassRtNonTxAmtTot, 1.5));
    ceC2aTotGrassRtTot->SetAmount(
        Sum({ceC2aTotGrassRtPr3, ceC2aTotGrassRtPr2, ceC2aTotGrassRtPr1, ceC2aTotGrassRtCur}));

    // Paid staff (line 1b) has no amount column on the form's total.
    ceC2bInflunceTot->SetAmount(Sum({ceC2bInfluThruMediaAmt, ceC2bInfluThruMailAmt, ceC2bInfluThruPublcatnAmt,
                                     ceC2bInfluThruGrantAmt, ceC2bInfluThruDirContAmt, ceC2bInfluThruRalliesAmt,
                                     ceC2bInfluThruOtherAmt}));
}

void TDm990SchC::CalcSchCpart3()
{
    // Example: 10,000 this year plus 2,000 from last year makes 12,000. With 9,000 reported and
    // 1,000 carried over, 2,000 is taxable.
    ceC3NonDductLobbyTot->SetAmount(Sum({ceC3NonDeductLobbyExpCurYr, ceC3NonDeductLobbyExpLastYr}));
    // A plain difference: more reported and carried over than spent shows negative.
    qint64 taxable = ceC3NonDductLobbyTot->AsAmount();
    AddAmount(taxable, -ceC3AggregateAmtReported->AsAmount(), ceC3AggregateAmtReported);
    AddAmount(taxable, -ceC3AmtCarryOverNextYr->AsAmount(), ceC3AmtCarryOverNextYr);
    ceC3TaxAmtLobbyExp->SetAmount(taxable);
}

// Runs the same chain as one column of CalcSchCpart2 on one affiliate row, then adds the two
// excesses. With the numbers from that example, Excess is 21,250 + 85,000 = 106,250.
void TclcAffil::CalcRecord()
{
    ICalcElement* grass = Field(u"GrassRoots");
    ICalcElement* direct = Field(u"Direct");
    ICalcElement* other = Field(u"Other");
    qint64 lobbying = 0;
    AddAmount(lobbying, grass->AsAmount(), grass);
    AddAmount(lobbying, direct->AsAmount(), direct);
    Field(u"TotalLobby")->SetAmount(lobbying);
    qint64 purpose = lobbying;
    AddAmount(purpose, other->AsAmount(), other);
    Field(u"PurposeExp")->SetAmount(purpose);
    // The brackets are applied to the row's own exempt purpose total, not the group's.
    const qint64 nontaxable = TDm990SchC::AffilGrpNonExemptExpenses(purpose);
    Field(u"NonExAll")->SetAmount(nontaxable);
    const qint64 grassNontaxable = TDm990SchC::GrassrootsNontaxable(nontaxable);
    Field(u"NonExGrass")->SetAmount(grassNontaxable);
    const qint64 excessGrass = Excess(grass->AsAmount(), grassNontaxable);
    const qint64 excessOther = Excess(lobbying, nontaxable);
    Field(u"ExcessGrass")->SetAmount(excessGrass);
    Field(u"ExcessOther")->SetAmount(excessOther);
    qint64 excess = excessGrass;
    AddAmount(excess, excessOther, Field(u"Excess"));
    Field(u"Excess")->SetAmount(excess);
}

// Loads each row in turn and adds nothing up, because the grid's figures reach no line of the
// return.
void TclcAffil::CalcTotals()
{
    for (int row = 0; row < RowCount(); ++row)
        LoadRecord(row);
}

// ---------------------------------------------------------------- rollover

void TDm990SchC::Rollover()
{
    ioSchCPart1->Clear();

    // Moves each history one year older and drops the oldest. The order copies pr2 into pr3 before
    // pr2 is overwritten, so 10, 20, 30, 40 (pr3 to cur) become 20, 30, 40, "".
    const auto shift = [](TCalcElement* pr3, TCalcElement* pr2, TCalcElement* pr1, TCalcElement* cur) {
        pr3->SetText(pr2->Text());
        pr2->SetText(pr1->Text());
        pr1->SetText(cur->Text());
        cur->SetText(QString());
    };
    shift(ceC2aLobbyNonTxAmtPrYr3, ceC2aLobbyNonTxAmtPrYr2, ceC2aLobbyNonTxAmtPrYr1, ceC2aLobbyNonTxAmtCurYr);
    shift(ceC2aLobbyExpTotPr3, ceC2aLobbyExpTotPr2, ceC2aLobbyExpTotPr1, ceC2aLobbyExpTotCur);
    shift(ceC2aGrassRtNonTxAmtPrYr3, ceC2aGrassRtNonTxAmtPrYr2, ceC2aGrassRtNonTxAmtPrYr1,
          ceC2aGrassRtNonTxAmtCurYr);
    shift(ceC2aTotGrassRtPr3, ceC2aTotGrassRtPr2, ceC2aTotGrassRtPr1, ceC2aTotGrassRtCur);

    ioSchCPart2->Rollover({ceC2aLobbyNonTxAmtPrYr3, ceC2aLobbyNonTxAmtPrYr2, ceC2aLobbyNonTxAmtPrYr1,
                           ceC2aLobbyExpTotPr3, ceC2aLobbyExpTotPr2, ceC2aLobbyExpTotPr1,
                           ceC2aGrassRtNonTxAmtPrYr3, ceC2aGrassRtNonTxAmtPrYr2, ceC2aGrassRtNonTxAmtPrYr1,
                           ceC2aTotGrassRtPr3, ceC2aTotGrassRtPr2, ceC2aTotGrassRtPr1, ceC2bInfluThruVolYN,
                           ceC2bInfluThruPdStaffYN, ceC2bInfluThruMediaYN, ceC2bInfluThruMailYN,
                           ceC2bInfluThruPublcatnYN, ceC2bInfluThruGrantYN, ceC2bInfluThruDirContYN,
                           ceC2bInfluThruRalliesYN, ceC2bInfluThruOtherYN, ceC2bActvtyNotDescYN,
                           ceC2bIncur4912TxFile4720YN, ceC2First501hEndDate});

    // Last year's figure takes this year's carryover before the Part III rollover, which is given
    // that element.
    ceC3NonDeductLobbyExpLastYr->SetText(ceC3AmtCarryOverNextYr->Text());
    ioSchCPart3->Rollover({ceC3NonDeductLobbyExpLastYr});

    // The organizations' names and addresses stay; only the year's payments are emptied.
    soSchC527PolOrgPaymt->ClearColumns({u"AmtPdFilingOrg"_s, u"AmtPd2SepOrg"_s});
    // "Other" is the affiliate's own figure of the year, like its lobbying.
    soSchCAffil->ClearColumns({u"GrassRoots"_s, u"Direct"_s, u"Other"_s});

    if (DmFed && DmFed->soNotes) {
        TCalcSchedule& notes = *DmFed->soNotes;
        // Walks backwards, so deleting a row does not shift a row that has not been checked yet.
        // The step is skipped when there is no federal module or notes grid.
        for (int row = notes.RowCount() - 1; row >= 0; --row)
            if (notes.GetSchItem(row, kNoteKey)->Text() == SchCNotes::CorrectionsMade)
                notes.DeleteRecord(row);
    }
}

// ---------------------------------------------------------------- print

QString TDm990SchC::OrgAddressLine(int row) const
{
    TCalcSchedule& orgs = *soSchC527PolOrgPaymt;
    const QString address = orgs.GetSchItem(row, u"Address")->Text();
    const QString cityLine = csz(orgs.GetSchItem(row, u"City")->Text(), orgs.GetSchItem(row, u"State")->Text(),
                                 orgs.GetSchItem(row, u"Zip")->Text());
    // When both parts are blank the result is "", so no lone ", " is printed.
    if ((address + cityLine).trimmed().isEmpty())
        return {};
    return (address + u", "_s + cityLine).trimmed();
}

void TDm990SchC::PrintSchC1Print()
{
    if (!DmCommon)
        return;
    // Slots are cleared before any further check, so a return that ends up printing nothing leaves
    // no stale text behind.
    DmCommon->ClearPrintElements();
    if (!DmNClc)
        return;
    const QString status = DmNClc->ExemptStatus();
    // Only 501(c) organizations other than (3) print the list; a "527" or "4947(a)(1)" status
    // prints nothing.
    if (!status.contains(u"501(c)") || status == u"501(c)(3)")
        return;
    TCalcSchedule& orgs = *soSchC527PolOrgPaymt;
    // More than OrgsOnForm (6) rows do not fit, so slot 1 says the schedule is attached and no
    // rows are printed.
    if (orgs.RowCount() > OrgsOnForm) {
        DmCommon->cePrint(1)->SetText(u"Schedule Attached"_s);
        return;
    }
    for (int row = 0; row < orgs.RowCount(); ++row) {
        // Each row takes 7 slots: row 0 uses slots 1 to 7 and row 5 uses slots 36 to 42.
        const int first = row * 7 + 1;
        // Name and address are split into 23-character pieces. value gives "" for a missing second
        // piece, and any third piece is dropped.
        const QStringList name = BreakupString(orgs.GetSchItem(row, u"Name")->Text(), 23);
        const QStringList address = BreakupString(OrgAddressLine(row), 23);
        const QString texts[] = {name.value(0),
                                 name.value(1),
                                 address.value(0),
                                 address.value(1),
                                 orgs.GetSchItem(row, u"EIN")->Text(),
                                 orgs.GetSchItem(row, u"AmtPdFilingOrg")->Text(),
                                 orgs.GetSchItem(row, u"AmtPd2SepOrg")->Text()};
        for (int i = 0; i < 7; ++i)
            DmCommon->cePrint(first + i)->SetText(texts[i]);
    }
}

bool SchCHasNote(const QString& key)
{
    // False when there is no federal module.
    return DmFed && TProgramNote::HasExplanation(DmFed->soNotes, key);
}
