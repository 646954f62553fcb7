// The full Form 990's figures. The demo return's figures were worked out by
// hand from its entries (see Demo990_fixture.h); the smaller cases test one
// rule each at its edge.

#include "modules/exempt/core/Demo990_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/core/ExemptNeighbours_fixture.h"
#include "modules/exempt/core/QuotedText_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Whole-number text for the demo's qint64 constants, in the form the elements' Text gives them.
QString Text(qint64 amount) { return QString::number(amount); }

// ---------------------------------------------------------------- the demo return

class Demo990Figures : public testing::Test {
protected:
    // Fills the demo return, then recalculates the schedules before the whole return; every test
    // below reads this settled state.
    void SetUp() override
    {
        Demo990::Fill(N);
        N.ceFYEnd->SetText(u"12/31/24"_s);
        N.csFuncExp->ClientInit(false);
        N.CalculateAllSchedules(nullptr);
        N.RecalcAll();
    }
    // Row 0 is the total column and rows 1 to 3 are program, management and fundraising, as the
    // expected Demo990 totals show.
    QString Func(int row, QStringView field) { return N.soFuncExp->GetSchItem(row, field)->Text(); }
    TDmNClc N;
};

TEST_F(Demo990Figures, Revenue)
{
    EXPECT_EQ(N.cecntTotal->Text(), u"2740500"_s);
    EXPECT_EQ(N.cecntNoncash->Text(), u"1250000"_s);  // the override, not a line of the total
    EXPECT_EQ(N.cepsrTotal->Text(), u"55000"_s);
    EXPECT_EQ(N.cepsrTotalRl->Text(), u"55000"_s);
    EXPECT_EQ(N.cepsrTotalUn->Text(), QString());
    EXPECT_EQ(N.cepsrTotalEx->Text(), u"0"_s);
    EXPECT_EQ(N.cemrTotal->Text(), u"3150"_s);
    EXPECT_EQ(N.cemrTotalEx->Text(), u"3150"_s);
    EXPECT_EQ(N.cervInvIncEx->Text(), u"8350"_s);
    EXPECT_EQ(N.cervAssetGainS->Text(), QString());
    EXPECT_EQ(N.cervAssetGainO->Text(), u"6050"_s);
    EXPECT_EQ(N.cervAssetGain->Text(), u"6050"_s);
    EXPECT_EQ(N.cervFundRaising->Text(), u"36600"_s);
    EXPECT_EQ(N.cervRents->Text(), QString());
    EXPECT_EQ(N.cervTotal->Text(), Text(Demo990::TotalRevenue));
    // the columns add up to the total, contributions having none
    EXPECT_EQ(N.cervTotalRl->Text(), u"55000"_s);
    EXPECT_EQ(N.cervTotalUn->Text(), u"0"_s) << "page 1 line 7a: no unrelated revenue";
    // Matches 3,150 miscellaneous + 8,350 investment income + 6,050 gain on other assets + 36,600
    // fundraising from the lines checked above.
    EXPECT_EQ(N.cervTotalEx->Text(), u"54150"_s);
    EXPECT_EQ(2740500 + 55000 + 54150, Demo990::TotalRevenue);
    // the event and sales costs added back
    EXPECT_EQ(N.ceGrossReceiptsClc->Text(), u"2878300"_s);
    // Event contributions plus gross income exceed 15,000; the single-rule test below fixes that
    // edge.
    EXPECT_TRUE(N.cersFundraisingRV->AsBoolean());
}

TEST_F(Demo990Figures, FunctionalExpensesAndAccomplishments)
{
    EXPECT_EQ(Func(0, u"Total"), Text(Demo990::TotalExpenses));
    EXPECT_EQ(Func(1, u"Total"), Text(Demo990::ProgramExpenses));
    EXPECT_EQ(Func(2, u"Total"), Text(Demo990::ManagementExpenses));
    EXPECT_EQ(Func(3, u"Total"), Text(Demo990::FundraisingExpenses));
    EXPECT_EQ(Func(0, u"Depreciation"), u"64300"_s);  // the override, through the 990-T step
    EXPECT_EQ(Func(3, u"Depreciation"), u"1290"_s);
    EXPECT_EQ(Func(0, u"OtherFees"), u"12600"_s);
    EXPECT_EQ(Func(0, u"Other"), u"1482500"_s);

    EXPECT_EQ(N.cepsaExemptPurposeTotExp->Text(), Text(Demo990::ProgramExpenses));
    EXPECT_EQ(N.cepsaExemptPurpose->Text(), Text(Demo990::ProgramExpenses));
    // Program service accomplishments carry the program column's expenses, the 25,000 of grants
    // and the 55,000 of program service revenue.
    EXPECT_EQ(N.cepsaExemptPurposeTotGrt->Text(), u"25000"_s);
    EXPECT_EQ(N.cepsaExemptPurposeTotRev->Text(), u"55000"_s);
    EXPECT_EQ(N.cepsaExemptPurBal->Text(), QString());  // every program expense described

    EXPECT_EQ(N.ceecTotComp->Text(), u"112500"_s);
    EXPECT_EQ(N.ceecTotOtherComp->Text(), u"14200"_s);
    EXPECT_EQ(N.ceecOver100Gclc->Text(), u"1"_s);
    EXPECT_EQ(N.ceccOver100Gclc->Text(), u"1"_s);
}

TEST_F(Demo990Figures, EveryExpenseLineIsTheSumOfItsThreeColumns)
{
    // Other fees, other expenses and benefits arrive from their grids, and
    // depreciation's fundraising share is what the total leaves: each line
    // and each column must still add up. Joint costs are never totalled.
    const auto amount = [this](int row, const QString& field) {
        return N.soFuncExp->GetSchItem(row, field)->AsAmount();
    };
    // Indexed by row, which takes RowTotal to RowFundRs to be 0 to 3, the same rows Func reads.
    qint64 columns[4] = {0, 0, 0, 0};
    for (const QString& field : N.csFuncExp->slFields) {
        if (field == u"JointCosts")
            continue;
        qint64 split = 0;
        // One pass per field adds each row to its column, and the three split rows to the field's
        // own check.
        for (int row = TclcFuncExp::RowTotal; row <= TclcFuncExp::RowFundRs; ++row) {
            columns[row] += amount(row, field);
            if (row != TclcFuncExp::RowTotal)
                split += amount(row, field);
        }
        // A line fails by name when its total column differs from program + management +
        // fundraising.
        EXPECT_EQ(amount(TclcFuncExp::RowTotal, field), split) << field.toStdString();
    }
    // Each row's Total must be the sum of its fields, and the three split columns must together
    // make the total column.
    for (int row = TclcFuncExp::RowTotal; row <= TclcFuncExp::RowFundRs; ++row)
        EXPECT_EQ(Func(row, u"Total"), Text(columns[row])) << row;
    EXPECT_EQ(columns[1] + columns[2] + columns[3], columns[0]);
}

TEST_F(Demo990Figures, Summary)
{
    // Total revenue of 2,849,650 = 2,740,500 contributions + 55,000 program service + 14,400
    // investment + 39,750 other. Expenses of 2,827,800 = 25,000 + 0 + 976,600 + 0 + 1,826,200,
    // leaving 21,850; fundraising is not added on its own.
    EXPECT_EQ(N.ceSumInvInc->Text(), u"14400"_s);
    EXPECT_EQ(N.ceSumOthRevenue->Text(), u"39750"_s);
    EXPECT_EQ(N.ceSumTotRevenue->Text(), Text(Demo990::TotalRevenue));
    EXPECT_EQ(N.ceSumTotRevenuePrior->Text(), u"2601800"_s);
    EXPECT_EQ(N.ceSumGrants->Text(), u"25000"_s);
    EXPECT_EQ(N.ceSumMemBenefits->Text(), u"0"_s);
    EXPECT_EQ(N.ceSumSalaries->Text(), u"976600"_s);
    EXPECT_EQ(N.ceSumPF->Text(), u"0"_s);
    EXPECT_EQ(N.ceSumC3FRExpense->Text(), Text(Demo990::FundraisingExpenses));
    EXPECT_EQ(N.ceSumOthExp->Text(), u"1826200"_s);
    EXPECT_EQ(N.ceSumTotExp->Text(), Text(Demo990::TotalExpenses));
    EXPECT_EQ(N.ceSumRevLessExp->Text(), u"21850"_s);
    EXPECT_EQ(N.ceSumTotExpPrior->Text(), u"2574400"_s);
    // 27,400 = 2,601,800 - 2,574,400, the prior year's columns on the same rule.
    EXPECT_EQ(N.ceSumRevLessExpPrior->Text(), u"27400"_s);
    EXPECT_FALSE(N.ceSumDiscontinued->AsBoolean());
}

TEST_F(Demo990Figures, BalanceSheetBalancesAtBothEnds)
{
    EXPECT_EQ(N.cc3IVNetPlARB->Text(), u"90000"_s);
    EXPECT_EQ(N.cc3IVNetFAB->Text(), u"552500"_s);  // cost less accumulated depreciation
    EXPECT_EQ(N.cc3IVOtherAssetsB->Text(), u"6500"_s);
    EXPECT_EQ(N.cc3IVOtherLiabB->Text(), u"18400"_s);
    EXPECT_EQ(N.cc3IVTotAssetsA->Text(), Text(Demo990::TotalAssetsBegin));
    EXPECT_EQ(N.cc3IVTotAssetsB->Text(), Text(Demo990::TotalAssetsEnd));
    EXPECT_EQ(N.cc3IVTotLiabA->Text(), Text(Demo990::TotalLiabilitiesBegin));
    EXPECT_EQ(N.cc3IVTotLiabB->Text(), Text(Demo990::TotalLiabilitiesEnd));
    // Net assets grow from 1,298,500 to 1,320,350, exactly the year's 21,850 of revenue less
    // expenses.
    EXPECT_EQ(N.cc3IVNetAssetsA->Text(), u"1298500"_s);
    EXPECT_EQ(N.cc3IVNetAssetsB->Text(), u"1320350"_s);
    // Liabilities and net assets at the end equal total assets, so both balance lines stay empty.
    EXPECT_EQ(N.cc3IVTotLiabFundB->Text(), Text(Demo990::TotalAssetsEnd));
    EXPECT_EQ(N.cc3IVToBalA->Text(), QString());
    EXPECT_EQ(N.cc3IVToBalB->Text(), QString());

    // These flags ask for Schedule D parts; the 5 % rule is pinned at its edge in a test below.
    EXPECT_TRUE(N.cerscbLandBE->AsBoolean());
    EXPECT_FALSE(N.cerscbInvOthrSec->AsBoolean());
    EXPECT_FALSE(N.cerscbInvProgRel->AsBoolean());
    EXPECT_FALSE(N.cerscbOthrAsset->AsBoolean());  // 6,500 of 1,684,950
    EXPECT_TRUE(N.cerscbOthrLiab->AsBoolean());
}

TEST_F(Demo990Figures, NetAssetsReconcileWithTheBalanceSheet)
{
    EXPECT_EQ(N.ceNARevLessExpense->Text(), Text(Demo990::TotalRevenue - Demo990::TotalExpenses));
    EXPECT_EQ(N.ceNATotal->Text(), u"1320350"_s);
    // Here a balanced reconciliation shows 0, not an empty line.
    EXPECT_EQ(N.ceNAtoBalance->Text(), u"0"_s);

    // An unrealized gain the balance sheet does not show is reported, not hidden.
    N.ceNetUnrealGL->SetText(u"700"_s);
    N.RecalcAll();
    EXPECT_EQ(N.ceNATotal->Text(), u"1321050"_s);
    // The roll now exceeds the balance sheet's 1,320,350 by 700, shown as a negative difference.
    EXPECT_EQ(N.ceNAtoBalance->Text(), u"-700"_s);
}

TEST_F(Demo990Figures, ASecondRecalculationChangesNothing)
{
    // Cleared first so that only the second pass can set it; the pass must leave both the settled
    // figures and the flag as they were.
    N.df990->SetModified(false);
    N.CalculateAllSchedules(nullptr);
    N.RecalcAll();
    EXPECT_FALSE(N.df990->Modified());
    EXPECT_EQ(N.cervTotal->Text(), Text(Demo990::TotalRevenue));
}

// ---------------------------------------------------------------- single rules

class Form990 : public testing::Test {
protected:
    TDmNClc N;
};

TEST_F(Form990, FundraisingEventsNeedScheduleGAboveFifteenThousand)
{
    // 10,000 + 5,000 is exactly 15,000 and needs nothing; one dollar more does; gross alone at
    // 15,001 does; nothing entered does not.
    for (const auto& [contributions, gross, needed] :
         {std::tuple{u"10000", u"5000", false}, std::tuple{u"10000", u"5001", true}, std::tuple{u"", u"15001", true},
          std::tuple{u"", u"", false}}) {
        N.cecntFundraising->SetText(QString::fromUtf16(contributions));
        N.cervFundRaisingGross->SetText(QString::fromUtf16(gross));
        N.Calc990();
        EXPECT_EQ(N.cersFundraisingRV->AsBoolean(), needed)
            << QString::fromUtf16(contributions).toStdString() << " + " << QString::fromUtf16(gross).toStdString();
    }
}

TEST_F(Form990, FivePercentOfTotalAssetsOrMoreAsksForScheduleD)
{
    // Each line at exactly 5 % of 1,000,000, then one dollar under.
    const std::vector<TCalcElement*> lines = {N.cc3IVSecuritiesOthB, N.cebsProgRelB, N.cc3IVOtherAssetsB};
    const std::vector<TCalcElement*> flags = {N.cerscbInvOthrSec, N.cerscbInvProgRel, N.cerscbOthrAsset};
    // Each line in turn, with the others cleared, so only its own flag may be set.
    for (size_t i = 0; i < lines.size(); ++i) {
        for (TCalcElement* line : lines)
            line->SetText(QString());
        for (const auto& [amount, cash, expected] :
             {std::tuple{u"50000", u"950000", true}, std::tuple{u"49999", u"950001", false}}) {
            lines[i]->SetText(QString::fromUtf16(amount));
            N.ce3IVCashB->SetText(QString::fromUtf16(cash));
            N.Calc990();
            // Guards the premise: a wrong total would make the flag checks meaningless.
            ASSERT_EQ(N.cc3IVTotAssetsB->Text(), u"1000000"_s);
            for (size_t f = 0; f < flags.size(); ++f)
                EXPECT_EQ(flags[f]->AsBoolean(), f == i && expected) << i << " " << f;
        }
    }

    // No total assets: none of the three, whatever the lines hold.
    for (TCalcElement* line : lines)
        line->SetText(QString());
    // Cash of -50,000 offsets the 50,000 of securities, so total assets come to zero.
    N.ce3IVCashB->SetText(u"-50000"_s);
    N.cc3IVSecuritiesOthB->SetText(u"50000"_s);
    N.Calc990();
    ASSERT_EQ(N.cc3IVTotAssetsB->AsAmount(), 0);
    for (TCalcElement* flag : flags)
        EXPECT_FALSE(flag->AsBoolean());
}

TEST_F(Form990, LiabilitiesShowZeroOnlyBesideAssets)
{
    N.ce3IVCashA->SetText(u"100"_s);
    N.Calc990();
    // With beginning assets present, beginning liabilities and the liabilities-and-net-assets
    // total show 0, and the 100 the balance sheet is off shows in cc3IVToBalA.
    EXPECT_EQ(N.cc3IVTotLiabA->Text(), u"0"_s);
    EXPECT_EQ(N.cc3IVTotLiabFundA->Text(), u"0"_s);
    EXPECT_EQ(N.cc3IVToBalA->Text(), u"100"_s);
    // The end column has no entries, so every total there stays empty instead of 0.
    EXPECT_EQ(N.cc3IVTotAssetsB->Text(), QString());
    EXPECT_EQ(N.cc3IVTotLiabB->Text(), QString());
    EXPECT_EQ(N.cc3IVToBalB->Text(), QString());
}

TEST_F(Form990, NetAssetsFollowTheModelTheOrganizationReports)
{
    // Each model's lines get different figures, so the result shows which model was read.
    N.cebsNetwoDonorA->SetText(u"100"_s);
    N.cebsNetwDonorB->SetText(u"200"_s);
    N.ce3IVStockA->SetText(u"1"_s);
    N.ce3IVRetainedEarningsB->SetText(u"2"_s);

    // Checked: net assets come from the donor-restriction lines, 100 and 200.
    N.ce3IVSFAS117->SetBoolean(true);
    N.Calc990();
    EXPECT_EQ(N.cc3IVNetAssetsA->Text(), u"100"_s);
    EXPECT_EQ(N.cc3IVNetAssetsB->Text(), u"200"_s);

    // Unchecked: net assets come from stock and retained earnings, 1 and 2.
    N.ce3IVSFAS117->SetBoolean(false);
    N.Calc990();
    EXPECT_EQ(N.cc3IVNetAssetsA->Text(), u"1"_s);
    EXPECT_EQ(N.cc3IVNetAssetsB->Text(), u"2"_s);
}

TEST_F(Form990, EscrowBalancesComeFromScheduleDWhenItIsLoaded)
{
    // Without a Schedule D fixture, the entered escrow stands and counts in liabilities.
    N.cebsEscrowA->SetText(u"10"_s);
    N.Calc990();
    EXPECT_EQ(N.cebsEscrowA->Text(), u"10"_s);
    EXPECT_EQ(N.cc3IVTotLiabA->Text(), u"10"_s);

    // While this fixture exists, its beginning and end balances replace both escrow lines and flow
    // into the end liabilities total.
    TDmFixtureSchD schD;
    schD.ceD4BeginAssetBal->SetText(u"300"_s);
    schD.ceD4EndAssetBal->SetText(u"400"_s);
    N.Calc990();
    EXPECT_EQ(N.cebsEscrowA->Text(), u"300"_s);
    EXPECT_EQ(N.cebsEscrowB->Text(), u"400"_s);
    EXPECT_EQ(N.cc3IVTotLiabB->AsAmount(), 400);
}

TEST_F(Form990, OrganizationsThatDoNotSplitEnterTheirFundraisingTotal)
{
    N.csFuncExp->ClientInit(false);
    N.soFuncExp->GetSchItem(3, u"Total")->SetText(u"777"_s);
    N.soFuncExp->GetSchItem(0, u"Travel")->SetText(u"50"_s);
    N.ceSumC3FRExpenseOvr->SetText(u"1200"_s);

    // For 501(c)(5), the override is the fundraising figure and the grid's fundraising total of
    // 777 is cleared; with no override, the line stays empty.
    N.ceGenExemptStatus->SetText(u"501(c)(5)"_s);
    N.Calc990();
    EXPECT_EQ(N.ceSumC3FRExpense->Text(), u"1200"_s);
    EXPECT_EQ(N.soFuncExp->GetSchItem(3, u"Total")->Text(), QString());
    N.ceSumC3FRExpenseOvr->SetText(QString());
    N.Calc990();
    EXPECT_EQ(N.ceSumC3FRExpense->Text(), QString());  // no "0" fill for them

    // For 501(c)(3), the override of 1,200 is not used: the figure comes from the fundraising
    // column, which has only a program-column entry beside it.
    N.ceGenExemptStatus->SetText(u"501(c)(3)"_s);
    N.ceSumC3FRExpenseOvr->SetText(u"1200"_s);
    N.soFuncExp->GetSchItem(1, u"Travel")->SetText(u"50"_s);
    N.Calc990();
    EXPECT_EQ(N.ceSumC3FRExpense->Text(), u"0"_s);  // the fundraising column, empty but filled
}

TEST_F(Form990, SummaryLinesShowZeroOnceThereIsATotal)
{
    // With nothing entered, every summary line stays empty.
    N.Calc990();
    for (const TCalcElement* line : {N.ceSumTotRevenue, N.cecntTotal, N.cepsrTotal, N.ceSumInvInc, N.ceSumTotExp,
                                     N.ceSumGrants, N.ceSumSalaries, N.ceSumRevLessExp})
        EXPECT_EQ(line->Text(), QString()) << line->CalcPath().toStdString();

    // One contribution gives revenue a total, so the other revenue lines fill with 0 while the
    // expense lines stay empty.
    N.cecntOther->SetText(u"100"_s);
    N.Calc990();
    EXPECT_EQ(N.ceSumTotRevenue->Text(), u"100"_s);
    EXPECT_EQ(N.cepsrTotal->Text(), u"0"_s);
    EXPECT_EQ(N.ceSumInvInc->Text(), u"0"_s);
    EXPECT_EQ(N.ceSumOthRevenue->Text(), u"0"_s);
    EXPECT_EQ(N.ceSumGrants->Text(), QString());

    // a total-column entry of an organization that does not split its expenses
    N.soFuncExp->GetSchItem(0, u"Interest")->SetText(u"5"_s);
    // Now expenses have a total, so their summary lines show 0 too, and the single interest figure
    // lands in other expenses.
    N.Calc990();
    EXPECT_EQ(N.ceSumTotExp->Text(), u"5"_s);
    EXPECT_EQ(N.ceSumOthExp->Text(), u"5"_s);
    EXPECT_EQ(N.ceSumGrants->Text(), u"0"_s);
    EXPECT_EQ(N.ceSumMemBenefits->Text(), u"0"_s);
    EXPECT_EQ(N.ceSumPF->Text(), u"0"_s);
}

// ---------------------------------------------------------------- gross receipts test

struct TGrossReceiptsCase {
    // The three years' gross receipts as entered, the expected whole-dollar average, and the
    // expected Yes or No of ceGenRecTest.
    const char16_t* Year1;
    const char16_t* Year2;
    const char16_t* Year3;
    const char16_t* Average;
    const char16_t* Test;
};

// Names a failing case by its three years.
void PrintTo(const TGrossReceiptsCase& c, std::ostream* out)
{
    *out << U(c.Year1) << ", " << U(c.Year2) << ", " << U(c.Year3);
}

class GrossReceiptsTest : public testing::TestWithParam<TGrossReceiptsCase> {};

TEST_P(GrossReceiptsTest, NormallyMoreThanFiftyThousand)
{
    const TGrossReceiptsCase& c = GetParam();
    TDmNClc n;
    n.ceGenGrossRec1->SetText(QString::fromUtf16(c.Year1));
    n.ceGenGrossRec2->SetText(QString::fromUtf16(c.Year2));
    n.ceGenGrossRec3->SetText(QString::fromUtf16(c.Year3));
    // Only the gross receipts step runs, so each case depends on nothing but the three year lines.
    n.CalcGrossReceipts();
    EXPECT_EQ(n.ceGenGrossRecAvg->Text(), QString::fromUtf16(c.Average));
    EXPECT_EQ(n.ceGenRecTest->Text(), QString::fromUtf16(c.Test));
}

// The test compares the whole-dollar average the preparer sees: just under,
// at and just over each limit, and averages of a fraction that round.
INSTANTIATE_TEST_SUITE_P(
    YearsOfFigures, GrossReceiptsTest,
    testing::Values(
        TGrossReceiptsCase{u"", u"", u"", u"", u"No"},
        // one year: $75,000 or less
        TGrossReceiptsCase{u"74999", u"", u"", u"74999", u"No"},
        TGrossReceiptsCase{u"75000", u"", u"", u"75000", u"No"},
        TGrossReceiptsCase{u"75001", u"", u"", u"75001", u"Yes"},
        TGrossReceiptsCase{u"", u"", u"80000", u"80000", u"Yes"},
        // two years: an average of $60,000 or less
        TGrossReceiptsCase{u"60000", u"59998", u"", u"59999", u"No"},
        TGrossReceiptsCase{u"70000", u"50000", u"", u"60000", u"No"},
        TGrossReceiptsCase{u"70001", u"50001", u"", u"60001", u"Yes"},
        TGrossReceiptsCase{u"", u"55000", u"58000", u"56500", u"No"},
        // 59,999.50 shows as 60,000: not over; 60,000.50 shows as 60,001: over
        TGrossReceiptsCase{u"59999", u"60000", u"", u"60000", u"No"},
        TGrossReceiptsCase{u"60000", u"", u"60001", u"60001", u"Yes"},
        // three years: an average of $50,000 or less
        TGrossReceiptsCase{u"49999", u"49999", u"49999", u"49999", u"No"},
        TGrossReceiptsCase{u"50000", u"50000", u"50000", u"50000", u"No"},
        TGrossReceiptsCase{u"50001", u"50001", u"50001", u"50001", u"Yes"},
        // 50,000.33 shows as 50,000: not over; 50,000.67 shows as 50,001: over
        TGrossReceiptsCase{u"50001", u"50000", u"50000", u"50000", u"No"},
        TGrossReceiptsCase{u"50001", u"50001", u"50000", u"50001", u"Yes"},
        // an entered zero is a year of figures
        TGrossReceiptsCase{u"0", u"", u"110000", u"55000", u"No"}));

TEST(GrossReceiptsThresholds, AreTheCurrentLimits)
{
    int oneYear = 0;
    int multiYear = 0;
    TDmNClc::GetGRAvgThresholds(oneYear, multiYear);
    EXPECT_EQ(oneYear, 75000);
    EXPECT_EQ(multiYear, 50000);
    // The two-year limit is a class constant, not one of the values the getter returns.
    EXPECT_EQ(TDmNClc::GRAvgTwoYears, 60000);
}

// ---------------------------------------------------------------- other revenue, membership benefits

TEST_F(Form990, OtherRevenueTotalsTheAmountColumnsOnly)
{
    // Only the B, D and E entries reach the total: 100 + 20 + 3 = 123, leaving out 900,099 and 14.
    N.ceOthRevA1->SetText(u"900099"_s);
    N.ceOthRevB1->SetText(u"100"_s);
    N.ceOthRevC2->SetText(u"14"_s);
    N.ceOthRevD2->SetText(u"20"_s);
    N.ceOthRevE5->SetText(u"3"_s);
    N.CalcOtherRev();
    EXPECT_EQ(N.ceOthRevTot->Text(), u"123"_s);
    EXPECT_EQ(N.cePg1OtherRev->Text(), u"123"_s);

    // past the 32-bit range
    N.ceOthRevB2->SetText(u"2147483647"_s);
    N.ceOthRevE1->SetText(u"2147483647"_s);
    N.CalcOtherRev();
    EXPECT_EQ(N.ceOthRevTot->Text(), u"4294967417"_s);

    // the 990-EZ's other revenue is its own grid's
    N.ceFile990EZ->SetBoolean(true);
    N.cePg1OtherRev->SetText(u"5"_s);
    N.CalcOtherRev();
    EXPECT_EQ(N.cePg1OtherRev->Text(), u"5"_s);
}

TEST_F(Form990, MembershipBenefitsGoToPartTwo)
{
    // With nothing entered, both lines stay empty rather than showing 0.
    N.CalcMemBene();
    EXPECT_EQ(N.ccMemBeneTot->Text(), QString());
    EXPECT_EQ(N.ce2IIMemberBeneA->Text(), QString());
    // 1,000 + 25 = 1,025, copied to the Part II member-benefits line.
    N.ceMemBeneDeath->SetText(u"1000"_s);
    N.ceMemBeneAmount3->SetText(u"25"_s);
    N.CalcMemBene();
    EXPECT_EQ(N.ccMemBeneTot->Text(), u"1025"_s);
    EXPECT_EQ(N.ce2IIMemberBeneA->Text(), u"1025"_s);
}

}  // namespace
