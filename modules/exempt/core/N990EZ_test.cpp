/*
 * Tests the short-form path: the receipts and assets limits at their edges, one hand-worked
 * 501(c)(3) return recalculated in full, and the Part III program figures through status changes
 * and a save. Each test builds its own TDmNClc and recalculates it, with CalculateAllSchedules
 * before RecalcAll for the full returns and RecalcAll alone for the limit cases. Most figures go
 * in through the Ovr fields, so ShowTypedOrCalculated shows the typed figure whatever the 990's
 * own parts hold. The fixture's TDmFixtureSchG supplies the gaming income that Calc990EZ looks up
 * by calc path.
 */
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/core/ExemptArchive_fixture.h"
#include "modules/exempt/core/ExemptNeighbours_fixture.h"
#include "modules/exempt/core/ScheduleCells_fixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// ---------------------------------------------------------------- who may file it

TEST(Form990EZThresholds, AreTwoHundredThousandOfReceiptsAndHalfAMillionOfAssets)
{
    // Both start at zero, so a getter that failed to write them cannot pass by accident.
    int receipts = 0;
    int assets = 0;
    TDmNClc::Get990EZThreshholds(receipts, assets);
    EXPECT_EQ(receipts, 200000);
    EXPECT_EQ(assets, 500000);
}

// One limit case, entered as text, where an empty string leaves the line blank. GrossReceipts is
// the expected cePgZ1TotLines: total revenue plus the cost of other assets, the event expenses and
// the cost of goods, which puts the netted amounts back at their gross.
struct TQualifyCase {
    const char16_t* Contributions;
    const char16_t* EventsGross;
    const char16_t* EventsExpenses;
    const char16_t* InventorySales;
    const char16_t* CostOfGoods;
    const char16_t* EndAssets;
    qint64 GrossReceipts;
    bool Qualifies;
};

// Lets gtest name a failing case by its two deciding figures instead of by raw bytes.
void PrintTo(const TQualifyCase& c, std::ostream* out)
{
    *out << "gross receipts " << c.GrossReceipts << ", assets "
         << QString::fromUtf16(c.EndAssets).toStdString();
}

class QualifiesFor990EZ : public testing::TestWithParam<TQualifyCase> {};

TEST_P(QualifiesFor990EZ, BothFiguresUnderTheirLimits)
{
    const TQualifyCase& c = GetParam();
    TDmNClc n;
    n.ceGenReturnType->SetText(u"990"_s);
    n.ceFile990EZ->SetBoolean(true);
    // Contributions, inventory sales and cost of goods go in through their override fields; with
    // no 990 parts entered, these are the figures the short form shows.
    n.ccPg1TotContOvr->SetText(QString::fromUtf16(c.Contributions));
    n.cePg1GrossSpec->SetText(QString::fromUtf16(c.EventsGross));
    n.cePg1ExpSpec->SetText(QString::fromUtf16(c.EventsExpenses));
    n.cePg1GrossInvenOvr->SetText(QString::fromUtf16(c.InventorySales));
    n.cePg1GrossCGSOvr->SetText(QString::fromUtf16(c.CostOfGoods));
    // End assets are entered as cash alone, so cePgZ1EndAssets equals them.
    n.cePgZ1EndCashOvr->SetText(QString::fromUtf16(c.EndAssets));
    n.RecalcAll();
    // QualifiesFor990EZ rebuilds the same sum from its four lines, so both checks must agree.
    EXPECT_EQ(n.cePgZ1TotLines->AsAmount(), c.GrossReceipts);
    EXPECT_EQ(n.QualifiesFor990EZ(), c.Qualifies);
}

// Both limits are strict: 200,000 of receipts or 500,000 of assets fails. In the last pair,
// 150,000 + 20,000 net events + 10,000 net inventory = 180,000 of revenue. Adding back 10,000 and
// 9,999 gives 199,999, the gross of 150,000 + 30,000 + 19,999. One more dollar of sales reaches
// 200,000.
INSTANTIATE_TEST_SUITE_P(
    Edges, QualifiesFor990EZ,
    testing::Values(TQualifyCase{u"199999", u"", u"", u"", u"", u"499999", 199999, true},
                    TQualifyCase{u"200000", u"", u"", u"", u"", u"499999", 200000, false},
                    TQualifyCase{u"199999", u"", u"", u"", u"", u"500000", 199999, false},
                    TQualifyCase{u"150000", u"", u"", u"", u"", u"600000", 150000, false},
                    // events and inventory count at their gross, not their net
                    TQualifyCase{u"150000", u"30000", u"10000", u"19999", u"9999", u"0", 199999, true},
                    TQualifyCase{u"150000", u"30000", u"10000", u"20000", u"9999", u"0", 200000, false}));

// ---------------------------------------------------------------- the figures

// A 501(c)(3) filing the short form, with its grids, Schedule G's gaming and
// the balance sheet's grids; the figures below are worked out by hand.
class Form990EZ : public testing::Test {
protected:
    // Worked totals: revenue 72,500 = 50,000 + 10,000 + 2,000 + 300 + 2,000 net asset sales +
    // 6,000 net events (1,000 gaming + 8,000 - 3,000) + 1,500 net inventory + 700. Expenses 46,000
    // = 4,000 + 500 + 30,000 + 2,000 + 6,000 + 1,000 + 2,500.
    void SetUp() override
    {
        N.ceGenReturnType->SetText(u"990"_s);
        N.ceFile990EZ->SetBoolean(true);
        N.ceGenExemptStatus->SetText(u"501(c)(3)"_s);
        SchG.ceTotGrossRev->SetText(u"1000"_s);

        N.ccPg1TotContOvr->SetText(u"50000"_s);
        N.cePg1PrgSrvRevOvr->SetText(u"10000"_s);
        N.cePg1MemberDues->SetText(u"2000"_s);
        N.cePgZ1InvestIncOvr->SetText(u"300"_s);
        SetRow(N.soAssetSales, 0, {{u"Price", u"5000"}, {u"Cost", u"3000"}});
        N.cePg1GrossSpec->SetText(u"8000"_s);
        N.cePg1ExpSpec->SetText(u"3000"_s);
        N.cePg1GrossInvenOvr->SetText(u"4000"_s);
        N.cePg1GrossCGSOvr->SetText(u"2500"_s);
        SetRow(N.soEZOthRevenue, 0, {{u"Description", u"Vending"}, {u"Amount", u"700"}});

        SetRow(N.soGrantAlloc, 0, {{u"Amount", u"4000"}});
        N.ce2IIMemberBeneA->SetText(u"500"_s);
        N.cePgZ1SalariesOvr->SetText(u"30000"_s);
        N.cePgZ1ProfFeesOvr->SetText(u"2000"_s);
        N.cePgZ1RentOvr->SetText(u"6000"_s);
        N.cePgZ1Print->SetText(u"1000"_s);
        SetRow(N.soOthExp, 0, {{u"Desc", u"Insurance"}, {u"Total", u"2500"}});

        // Beginning assets of 71,000 less 11,000 of liabilities give 60,000. The end roll is
        // 26,500 excess + 60,000 + 500 other change = 87,000, which matches 98,000 of end assets
        // less 11,000.
        N.cePgZ1BegCashOvr->SetText(u"20000"_s);
        N.cePgZ1BegLandOvr->SetText(u"50000"_s);
        N.cePgZ1BegOtherOvr->SetText(u"1000"_s);
        N.cePgZ1BegLiabOvr->SetText(u"11000"_s);
        SetRow(N.soOthChanges, 0, {{u"Description", u"Donated equipment"}, {u"Amount", u"500"}});
        N.cePgZ1EndCashOvr->SetText(u"45000"_s);
        N.cePgZ1EndLandOvr->SetText(u"50000"_s);
        SetRow(N.soOthAss, 0, {{u"Description", u"Deposits"}, {u"Amount", u"3000"}});
        SetRow(N.soOthLiab, 0, {{u"Description", u"Loan"}, {u"Amount", u"11000"}});

        // Part III total expenses: 20,000 here plus the grid's 1,500 = 21,500; the grid's 200 of
        // grants becomes line E's grants.
        N.ce2IIIGrantsA->SetText(u"4000"_s);
        N.ce2IIIExpensesA->SetText(u"20000"_s);
        SetRow(N.soOthPrgSrv, 0, {{u"Desc", u"Other programs"}, {u"Grants", u"200"}, {u"Exp", u"1500"}});
    }
    // Schedules first, then the whole return, the order every recalculation in this fixture uses.
    void Recalculate()
    {
        N.CalculateAllSchedules(nullptr);
        N.RecalcAll();
    }
    // Declared before N, so the Schedule G fixture exists for N's whole life and is destroyed
    // after it.
    TDmFixtureSchG SchG;
    TDmNClc N;
};

TEST_F(Form990EZ, RevenueExpensesAndNetAssets)
{
    Recalculate();
    EXPECT_EQ(N.ceGEVTotalGaming->Text(), u"1000"_s);
    EXPECT_EQ(N.cePg1NetFromSpec->Text(), u"6000"_s);
    EXPECT_EQ(N.ccPg1NetFromInven->Text(), u"1500"_s);
    EXPECT_EQ(N.ccPg1NetFromSales->Text(), u"2000"_s);
    EXPECT_EQ(N.cePgZ1GrossOther->Text(), u"5000"_s);
    EXPECT_EQ(N.cePgZ1CostOther->Text(), u"3000"_s);
    EXPECT_EQ(N.cePg1OtherRev->Text(), u"700"_s);
    EXPECT_EQ(N.cePgZ1TotRev->Text(), u"72500"_s);

    EXPECT_EQ(N.ce2IIGrantsA->Text(), u"4000"_s);
    EXPECT_EQ(N.cePgZ1OtherExp->Text(), u"2500"_s);
    EXPECT_EQ(N.cePgZ1TotExp->Text(), u"46000"_s);
    EXPECT_EQ(N.ccPg1ExcessDeficit->Text(), u"26500"_s);

    EXPECT_EQ(N.cePgZ1BegAssets->Text(), u"71000"_s);
    EXPECT_EQ(N.cePgZ1BegNet->Text(), u"60000"_s);
    EXPECT_EQ(N.ccPg1NetBeg->Text(), u"60000"_s);
    EXPECT_EQ(N.ccPg1Changes->Text(), u"500"_s);
    EXPECT_EQ(N.ccPg1NetEnd->Text(), u"87000"_s);
    EXPECT_EQ(N.cePgZ1EndOther->Text(), u"3000"_s);
    EXPECT_EQ(N.cePgZ1EndLiab->Text(), u"11000"_s);
    EXPECT_EQ(N.cePgZ1EndAssets->Text(), u"98000"_s);
    EXPECT_EQ(N.cePgZ1EndNet->Text(), u"87000"_s);
    EXPECT_EQ(N.cePgZ1Needed->Text(), QString());  // the roll agrees with the balance sheet

    // 81,000 = 72,500 revenue + 3,000 cost of assets sold + 3,000 event expenses + 2,500 cost of
    // goods, well under the limit.
    EXPECT_EQ(N.cePgZ1TotLines->Text(), u"81000"_s);
    EXPECT_TRUE(N.QualifiesFor990EZ());

    EXPECT_EQ(N.cc2IIIGrantsE->Text(), u"200"_s);
    EXPECT_EQ(N.cc2IIITotExp->Text(), u"21500"_s);

    // the full form's figures are not computed
    EXPECT_EQ(N.cervTotal->Text(), QString());
    EXPECT_EQ(N.ccPg1CostOther->Text(), QString());
}

TEST_F(Form990EZ, ABalanceSheetThatDisagreesShowsWhatIsNeeded)
{
    // With a thousand less cash, end net assets are 86,000 while the roll still gives 87,000, so
    // the shortfall shows.
    N.cePgZ1EndCashOvr->SetText(u"44000"_s);
    Recalculate();
    EXPECT_EQ(N.cePgZ1EndNet->Text(), u"86000"_s);
    EXPECT_EQ(N.cePgZ1Needed->Text(), u"1000"_s);
}

TEST_F(Form990EZ, TheOtherRevenueOverrideReplacesTheGridsTotal)
{
    // The calculated figure stays 700; only the shown line and the revenue total (72,500 - 700 +
    // 900) change.
    N.cePg1OtherRevOvr->SetText(u"900"_s);
    Recalculate();
    EXPECT_EQ(N.cePg1OtherRevClc->Text(), u"700"_s);
    EXPECT_EQ(N.cePg1OtherRev->Text(), u"900"_s);
    EXPECT_EQ(N.cePgZ1TotRev->Text(), u"72700"_s);
}

TEST_F(Form990EZ, GamingCountsAmongEventsWithoutEventsOfTheirOwn)
{
    // With the events' own lines blank, net events are Schedule G's 1,000 alone.
    N.cePg1GrossSpec->SetText(QString());
    N.cePg1ExpSpec->SetText(QString());
    Recalculate();
    EXPECT_EQ(N.cePg1NetFromSpec->Text(), u"1000"_s);
}

TEST_F(Form990EZ, ScheduleBAnswerComesFromItsModuleWhenThereIsOne)
{
    N.ceGenSchB->SetBoolean(true);
    Recalculate();
    EXPECT_TRUE(N.ceGenSchB->AsBoolean());  // the preparer's answer stands

    // Once the neighbour callback exists, its answer overwrites the preparer's true.
    N.Neighbours.SchB.FileB = [] { return false; };
    Recalculate();
    EXPECT_EQ(N.ceGenSchB->Text(), u"N"_s);
}

TEST_F(Form990EZ, FigureGrowingPastTheLimitLosesTheShortForm)
{
    // Revenue becomes 191,499, and gross receipts 199,999 with the 8,500 added back; one more
    // dollar reaches the strict 200,000 limit.
    N.ccPg1TotContOvr->SetText(u"168999"_s);
    Recalculate();
    EXPECT_EQ(N.cePgZ1TotLines->Text(), u"199999"_s);
    EXPECT_TRUE(N.QualifiesFor990EZ());
    N.ccPg1TotContOvr->SetText(u"169000"_s);
    Recalculate();
    EXPECT_FALSE(N.QualifiesFor990EZ());
}

// ---------------------------------------------------------------- programs of another status

// The three programs' grants and expenses are the preparer's: a status that
// does not report them (none chosen yet included) leaves them out of the
// totals, keeps them through a save, and counts them again when it changes back.
TEST(Form990EZPartIII, ProgramFiguresSurviveAStatusThatDoesNotReportThem)
{
    // An empty status is checked along with two others; each must take the blanking branch of
    // Calc990EZ.
    for (const char16_t* status : {u"501(c)(7)", u"", u"501(e)"}) {
        SCOPED_TRACE("status \"" + QString::fromUtf16(status).toStdString() + '"');
        TExemptBed bed;
        auto n = std::make_unique<TDmNClc>();
        // Captures n by reference, so it recalculates whatever object n holds after SaveAndReopen.
        const auto recalculate = [&n] {
            n->CalculateAllSchedules(nullptr);
            n->RecalcAll();
        };
        n->ceGenReturnType->SetText(u"990"_s);
        n->ceFile990EZ->SetBoolean(true);
        n->ceGenExemptStatus->SetText(u"501(c)(3)"_s);
        // Member pointers instead of element pointers, so the same list also checks the object n
        // holds after the reopen.
        const std::pair<TCalcElement* TDmNClc::*, const char16_t*> entries[] = {
            {&TDmNClc::ce2IIIGrantsA, u"4000"},    {&TDmNClc::ce2IIIGrantsB, u"300"},
            {&TDmNClc::ce2IIIGrantsC, u"20"},      {&TDmNClc::ce2IIIExpensesA, u"20000"},
            {&TDmNClc::ce2IIIExpensesB, u"1500"},  {&TDmNClc::ce2IIIExpensesC, u"70"}};
        for (const auto& [element, value] : entries)
            ((*n).*element)->SetText(QString::fromUtf16(value));
        SetRow(n->soOthPrgSrv, 0, {{u"Desc", u"Other programs"}, {u"Grants", u"200"}, {u"Exp", u"1500"}});
        recalculate();
        // 23,070 = expenses of 20,000 + 1,500 + 70 + the grid's 1,500; the grants are not part of
        // this total.
        ASSERT_EQ(n->cc2IIITotExp->Text(), u"23070"_s);

        // The entries and the grid keep their values, while the line-E totals and the overall
        // total stay empty.
        const auto expectKeptAndLeftOut = [&] {
            for (const auto& [element, value] : entries)
                EXPECT_EQ(((*n).*element)->Text(), QString::fromUtf16(value)) << ((*n).*element)->Name().toStdString();
            EXPECT_EQ(n->soOthPrgSrv->GetSchItem(0, u"Exp")->Text(), u"1500"_s);
            EXPECT_EQ(n->cc2IIIGrantsE->Text(), QString());
            EXPECT_EQ(n->cc2IIIExpensesE->Text(), QString());
            EXPECT_EQ(n->cc2IIITotExp->Text(), QString());
        };
        n->ceGenExemptStatus->SetText(QString::fromUtf16(status));
        recalculate();
        expectKeptAndLeftOut();

        bed.SaveAndReopen(n);
        recalculate();
        expectKeptAndLeftOut();

        // Back under 501(c)(3), the totals return from the kept entries alone, with nothing typed
        // again.
        n->ceGenExemptStatus->SetText(u"501(c)(3)"_s);
        recalculate();
        EXPECT_EQ(n->cc2IIIGrantsE->Text(), u"200"_s);
        EXPECT_EQ(n->cc2IIITotExp->Text(), u"23070"_s);
    }
}

}  // namespace
