// Schedule D's e-file section: its check, and what it writes from the demo
// food bank with every part answered, validated against the IRS schema.

#include "modules/exempt/efile/XmlSchD.h"

#include "host/app/efile/IrsSchema_fixture.h"
#include "host/app/efile/XmlReturn.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/Demo990_fixture.h"
#include "modules/exempt/efile/EfileReturn_fixture.h"
#include "modules/exempt/efile/IrsValidate_fixture.h"
#include "modules/exempt/schedules/DemoSchD_fixture.h"
#include "modules/exempt/schedules/Dm990SchDCalc.h"
#include "modules/exempt/schedules/SchModules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A return that sets up only the Schedule D section, so the problems and XML the tests inspect
// come from this section alone.
class TSchDOnly : public TxmlReturn {
public:
    using TxmlReturn::TxmlReturn;
    void GenFormList() override { SetupSection<TIRS990ScheduleD>(u"IRS990ScheduleD"_s, u"IRS990ScheduleD"_s); }
};

// The demo food bank with its Schedule D.
struct TSchDReturn {
    // D is declared before F, so it is constructed first and destroyed last. The constructor then
    // connects the schedule modules to F's module, fills the demo Schedule D and recalculates.
    TDm990SchD D;
    TEfileReturn F;
    TSchDReturn()
    {
        ConnectScheduleModules(F.N);
        FillDemoSchD();
        F.Recalc();
    }
};

}  // namespace

TEST(ScheduleD, AnOtherUseOfTheCollectionNeedsItsDescription)
{
    struct TCase {
        const char* Name;
        const char16_t* Art;
        const char16_t* Other;
        const char16_t* Description;
        QStringList Problems;
    };
    const QString fatal = u"InputSchD3 SEdit48: Error: When specifying \"Other\" on Schedule D, Part 3, line 3, you "
                          u"must describe the \"other\" method"_s;
    const TCase cases[] = {
        {"other without description", u"Y", u"Y", u"", {fatal}},
        {"other described", u"Y", u"Y", u"Touring", {}},
        {"no other use", u"Y", u"", u"", {}},
        {"no collection", u"N", u"Y", u"", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh return for each case, so one case's answers never carry into the next.
        TSchDReturn s;
        s.F.N.cersArtCollection->SetText(QString::fromUtf16(c.Art));
        s.D.ceD3SignificantUseOther->SetText(QString::fromUtf16(c.Other));
        s.D.ceD3SigUseOtherDesc->SetText(QString::fromUtf16(c.Description));
        // Make builds the return with only this section, and SectionProblems lists what its
        // CheckForErrors recorded.
        auto r = s.F.Make<TSchDOnly>();
        EXPECT_EQ(TEfileReturn::SectionProblems(*r), c.Problems);
    }
}

// The audited statements' revenue and expenses, reconciled, end on the
// return's totals of page 1; figures of the statements that do not are
// errors that name both and go to the audited figure.
TEST(ScheduleD, TheReconciliationsEndOnTheReturnsTotals)
{
    const QString revenue = u"InputSchD11 SEdit11: Error: Schedule D, Part 11, line 5, Total revenue must equal Form "
                            u"990, Part 1, line 12, Total revenue (2,850,650 and 2,849,650)"_s;
    const QString expenses = u"InputSchD11 SEdit22: Error: Schedule D, Part 12, line 5, Total expenses must equal "
                             u"Form 990, Part 1, line 18, Total expenses (2,826,800 and 2,827,800)"_s;
    const struct {
        const char* Name;
        qint64 Revenue;   // more than the return reports
        qint64 Expenses;
        const char16_t* Audited;  // Part IV line 12a
        QStringList Problems;
    } cases[] = {
        {"both agree", 0, 0, u"Y", {}},
        {"revenue 1,000 more", 1000, 0, u"Y", {revenue}},
        {"expenses 1,000 fewer", 0, -1000, u"Y", {expenses}},
        {"no audited statements", 1000, -1000, u"N", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TSchDReturn s;
        // The offsets change only the audited statements' starting figures; after the
        // recalculation the reconciliations' last lines move by the same amount while page 1 stays
        // as it was.
        s.D.ceD12TotRevGain->SetAmount(s.D.ceD12TotRevGain->AsAmount() + c.Revenue);
        s.D.ceD13TotExpensLoss->SetAmount(s.D.ceD13TotExpensLoss->AsAmount() + c.Expenses);
        s.F.N.cersGAAP->SetText(QString::fromUtf16(c.Audited));
        // Without this recalculation the reconciled totals would still hold the demo's values, and
        // the first two error cases would find no difference.
        s.F.Recalc();
        auto r = s.F.Make<TSchDOnly>();
        EXPECT_EQ(TEfileReturn::SectionProblems(*r), c.Problems);
    }
}

TEST(ScheduleD, NeededByAnyPartFourAnswerAndNeverOnA990EZ)
{
    TSchDReturn s;
    // Every answer is set to No first, so a single Yes, here other liabilities, is shown to be
    // enough on its own.
    for (TCalcElement* answer :
         {s.F.N.cersDonorAdvised, s.F.N.cersEasement, s.F.N.cersArtCollection, s.F.N.cersCreditRepair,
          s.F.N.cersQuasiEndowments, s.F.N.cerscbLandBE, s.F.N.cerscbInvOthrSec, s.F.N.cerscbInvProgRel,
          s.F.N.cerscbOthrAsset, s.F.N.cerscbOthrLiab, s.F.N.cerscbFIN48, s.F.N.cersGAAP, s.F.N.cersConsolFiler})
        answer->SetText(u"N"_s);
    // The section is built bare; Needed reads the answers from the modules s set up, so the
    // changes below reach it without rebuilding.
    TIRS990ScheduleD section;
    EXPECT_FALSE(section.Needed());
    s.F.N.cerscbOthrLiab->SetText(u"Y"_s);
    EXPECT_TRUE(section.Needed());
    s.F.N.ceFile990EZ->SetText(u"Y"_s);
    EXPECT_FALSE(section.Needed());
}

TEST(ScheduleD, EveryPartWritesInTheSchemasOrder)
{
    TSchDReturn s;
    TDmNClc& n = s.F.N;
    TDm990SchD& d = s.D;
    // Every part listed is switched on, and the figures below give each part enough content for
    // its groups to be written.
    for (TCalcElement* yes : {n.cersDonorAdvised, n.cersEasement, n.cersArtCollection, n.cersCreditRepair,
                              n.cersQuasiEndowments, n.cerscbInvOthrSec, n.cerscbInvProgRel, n.cerscbOthrAsset,
                              n.cerscbFIN48, n.cersGAAP})
        yes->SetText(u"Y"_s);
    d.ceD1TotNumDonorFnd->SetText(u"3"_s);
    d.ceD1AgValDonorFnd->SetText(u"45000"_s);
    d.ceD1InformDonorAssetYN->SetText(u"Y"_s);
    d.ceD1InformGranteeYN->SetText(u"Y"_s);
    d.ceD2PurpProtectNatHab->SetText(u"Y"_s);
    d.ceD2TotConsrvtnEasmnt->SetText(u"2"_s);
    d.ceD2TotAcreEasmnt->SetText(u"40"_s);
    d.ceD2WritPolicyMonitorYN->SetText(u"Y"_s);
    d.ceD2EasementSatsfyReqsYN->SetText(u"Y"_s);
    d.ceD3SFAS116ReportRevIncl->SetText(u"1200"_s);
    d.ceD3SignifUsePublicExhib->SetText(u"Y"_s);
    d.ceD3SignificantUseOther->SetText(u"Y"_s);
    d.ceD3SigUseOtherDesc->SetText(u"Touring"_s);
    d.ceD3DonateYN->SetText(u"N"_s);
    d.ceD4IntermediaryYN->SetText(u"N"_s);
    d.ceD4BeginAssetBal->SetText(u"500"_s);
    d.ceD4IncludAmtYN->SetText(u"N"_s);
    d.Endowment[0].Beg->SetText(u"1000"_s);
    d.Endowment[0].Contr->SetText(u"200"_s);
    d.Endowment[1].Beg->SetText(u"900"_s);
    d.ceD5EstHeldPermantEndow->SetText(u"60"_s);
    d.ceD5EstHeldTermEndow->SetText(u"40"_s);
    d.ceD5EndowmntUnrelatedYN->SetText(u"N"_s);
    d.ceD5EndowmntRelatedYN->SetText(u"N"_s);
    d.ceD7FinDerivMthdVal->SetText(u"M"_s);  // a method without a book value still writes
    // The grid row's M should come out as F, checked below; the program-related row's X gives no
    // method code at all.
    TEfileReturn::SetRow(d.soSchDInvestment, 0, {{u"Description", u"Bond fund"_s}, {u"BookValue", u"4000"_s}, {u"Method", u"M"_s}});
    TEfileReturn::SetRow(d.soSchDInvProgRel, 0, {{u"Description", u"Loan to co-op"_s}, {u"BookValue", u"7500"_s}, {u"Method", u"X"_s}});
    s.F.SetNote(u"SchDOthLiabInfo"_s, u"Footnote text"_s, u"SchD"_s);
    s.F.SetNote(u"SchDAdditionalInfo"_s, u"More"_s, u"SchD"_s);
    // The schedules and the Part 3-5 figures are recalculated after the inputs are set, instead of
    // a full Recalc.
    n.CalculateAllSchedules(nullptr);
    d.CalcSchD3to5();
    // The answers are the preparer's; the recalculation would set the balance sheet's own again.
    auto r = s.F.Make<TSchDOnly>();
    const QByteArray xml = r->GenXmlBytes();

    // The section must validate against the IRS schema, which also catches elements written out of
    // order.
    EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleD"_s), QStringList());
    EXPECT_EQ(FirstText(xml, u"PrmnntEndowmentBalanceEOYPct"_s), u"0.60000"_s);
    // The first EndYearBalanceAmt belongs to the current year's group; the test expects 1,200 from
    // the 1,000 beginning balance and 200 contributed.
    EXPECT_EQ(FirstText(xml, u"EndYearBalanceAmt"_s), u"1200"_s);
    EXPECT_EQ(ChildNames(xml, u"FinancialDerivativesGrp"_s), QStringList{u"MethodValuationCd"_s});
    EXPECT_EQ(ChildNames(xml, u"InvstProgramRelatedOrgGrp"_s), (QStringList{u"Desc"_s, u"BookValueAmt"_s}));
    EXPECT_EQ(FirstText(xml, u"OtherSecuritiesGrp"_s).contains(u"F"_s), true);
    EXPECT_EQ(FirstText(xml, u"TotalBookValueLandBuildingsAmt"_s), u"552500"_s);
    EXPECT_EQ(FirstText(xml, u"FootnoteTextInd"_s), u"X"_s);
    EXPECT_FALSE(xml.contains("Footnote text"));  // reported only by the box
    // The reconciled revenue ends on the demo return's page-1 total revenue.
    EXPECT_EQ(FirstText(xml, u"TotalRevenuePerForm990Amt"_s), QString::number(Demo990::TotalRevenue));
    EXPECT_EQ(FirstText(xml, u"FormAndLineReferenceDesc"_s), u"Schedule D, Part 13"_s);
}
