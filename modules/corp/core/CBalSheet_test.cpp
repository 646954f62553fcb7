/*
 * Tests the Schedule L, M-1 and M-2 calculations and the small-corporation check by filling
 * entries on a TDmCClc, running one calculation and comparing text outputs. The balance-sheet test
 * includes a net line below zero and treasury stock larger than the other end-of-year lines. The
 * M-1 tests rerun the calculation on the same object, so they also show that outputs from an
 * earlier run do not linger. The small-corporation cases sit on either side of 250000.
 */
#include "host/fedforms/FederalForms.h"
#include "modules/corp/core/DmCCalc.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CorpBalSheet, NetLinesAndTotals)
{
    TDmCClc dm;
    dm.SetReturnYear(2023);
    // Beginning of the year: depreciation beyond the buildings' cost.
    dm.cePg4CashB->SetText(u"10000"_s);
    dm.cePg4AcctsRecA->SetText(u"5000"_s);
    dm.cePg4BadDebtsA->SetText(u"500"_s);
    dm.cePg4BuildingsA->SetText(u"1000"_s);
    dm.cePg4AccumZazA->SetText(u"1500"_s);
    dm.cePg4OtherAssetsB->SetText(u"200"_s);
    // End of the year.
    dm.cePg4CashD->SetText(u"12000"_s);
    dm.cePg4DepletableC->SetText(u"3000"_s);
    dm.cePg4AccumDepletionC->SetText(u"1000"_s);
    dm.cePg4IntangAssetsC->SetText(u"800"_s);
    dm.cePg4AccumAmortC->SetText(u"300"_s);
    dm.cePg4LandD->SetText(u"4000"_s);
    // Liabilities and equity.
    dm.cePg4PrefStockA->SetText(u"100"_s);
    dm.cePg4ComStockA->SetText(u"400"_s);
    dm.cePg4ComStockC->SetText(u"400"_s);
    dm.cePg4AcctsPayableB->SetText(u"3000"_s);
    dm.cePg4RetainedEarningsB->SetText(u"10700"_s);
    dm.cePg4TreasuryStockB->SetText(u"500"_s);
    dm.cePg4TreasuryStockD->SetText(u"2000"_s);
    dm.cePg4AcctsPayableD->SetText(u"1000"_s);
    dm.CalcBalSheet();
    // Receivables of 5000 less 500 of bad debts give 4500; buildings of 1000 less 1500 of
    // depreciation give -500.
    EXPECT_EQ(dm.cePg4BadDebtsB->Text(), u"4500"_s);
    EXPECT_EQ(dm.cePg4AccumZazB->Text(), u"-500"_s);
    EXPECT_EQ(dm.cePg4AccumDepletionD->Text(), u"2000"_s);
    EXPECT_EQ(dm.cePg4AccumAmortD->Text(), u"500"_s);
    // The beginning total is 10000 + 4500 - 500 + 200 = 14200.
    EXPECT_EQ(dm.cePg4TotAssetsB->Text(), u"14200"_s) << "the negative net line counts";
    // The end total is cash 12000, plus depletable 3000 - 1000 = 2000, plus intangibles 800 - 300
    // = 500, plus land 4000, which makes 18500.
    EXPECT_EQ(dm.cePg4TotAssetsD->Text(), u"18500"_s);
    EXPECT_EQ(dm.cePg1TotAssets->Text(), u"18500"_s);
    EXPECT_EQ(dm.cePg4ComStockB->Text(), u"500"_s);
    EXPECT_EQ(dm.cePg4ComStockD->Text(), u"400"_s);
    // Column B is payables 3000, stock 500 and retained earnings 10700 less 500 of treasury stock;
    // column D is 1000 + 400 - 2000.
    EXPECT_EQ(dm.cePg4TotLiabB->Text(), u"13700"_s);
    EXPECT_EQ(dm.cePg4TotLiabD->Text(), u"-600"_s) << "treasury stock beyond the other lines";
}

TEST(CorpSchM1, ReconcilesBookIncomeToTheReturn)
{
    TDmCClc dm;
    dm.SetReturnYear(2023);
    dm.cePg4BookIncome->SetText(u"50000"_s);
    dm.cePg1Tax->SetText(u"9000"_s);
    dm.cePg4KIncome->SetText(u"700"_s);
    dm.cePg4M1BookZaz->SetText(u"1200"_s);
    dm.cePg4M1OtherExpenses->SetText(u"300"_s);
    dm.ceDEDMeals->SetText(u"800"_s);
    dm.ceDEDMealsAt50->SetText(u"400"_s);
    dm.ceDEDCHARM1Adj->SetText(u"1000"_s);
    dm.cePg4ExemptInterest->SetText(u"600"_s);
    dm.cePg4M1OtherIncome->SetText(u"100"_s);
    dm.cePg4M1Depreciation->SetText(u"2500"_s);
    dm.cePg4M1OtherDed->SetText(u"50"_s);
    dm.CalcSchM1();
    EXPECT_EQ(dm.cePg4M1FedIncTax->Text(), u"9000"_s);
    EXPECT_EQ(dm.cePg4M1Contributions->Text(), u"1000"_s);
    EXPECT_EQ(dm.cePg4M1MoreContributions->Text(), QString());
    EXPECT_EQ(dm.cePg4Entertainment->Text(), u"400"_s);
    // Expenses add depreciation 1200, contributions 1000, meals 800 - 400 and other 300, which
    // gives 2900. Book income 50000 plus tax 9000, 700 and 2900 gives 62600; less 700 + 2550 =
    // 3250, it makes 59350.
    EXPECT_EQ(dm.cePg4M1Expenses->Text(), u"2900"_s);
    EXPECT_EQ(dm.cePg4IncomePlusExpenses->Text(), u"62600"_s);
    EXPECT_EQ(dm.cePg4M1Income->Text(), u"700"_s);
    EXPECT_EQ(dm.cePg4M1Deductions->Text(), u"2550"_s);
    EXPECT_EQ(dm.cePg4IncludeZazAndExempt->Text(), u"3250"_s);
    EXPECT_EQ(dm.cePg4M1Total->Text(), u"59350"_s);

    dm.ceM1IncomeTaxOvr->SetText(u"8500"_s);
    // A negative adjustment moves to the deduction side and equal meal figures blank their line,
    // so this rerun also shows earlier outputs being replaced.
    dm.ceDEDCHARM1Adj->SetText(u"-1200"_s);
    dm.ceDEDMealsAt50->SetText(u"800"_s);
    dm.CalcSchM1();
    EXPECT_EQ(dm.cePg4M1FedIncTax->Text(), u"8500"_s) << "the override replaces the page-1 tax";
    EXPECT_EQ(dm.cePg4M1Contributions->Text(), QString());
    EXPECT_EQ(dm.cePg4M1MoreContributions->Text(), u"1200"_s);
    EXPECT_EQ(dm.cePg4Entertainment->Text(), QString()) << "meals deducted in full";
}

// Line 3 is this year's excess of capital losses, figured anew each time:
// a later gain empties it, and the carryover from earlier years is not
// part of it.
TEST(CorpSchM1, ExcessCapitalLossEachTime)
{
    TDmSchD schD;
    // Constructing TDmSchD is expected to point the global DmSchD at it; CalcSchM1 reads the
    // capital figures through that pointer.
    ASSERT_EQ(DmSchD, &schD);
    const struct {
        const char* Name;
        QString NetST, Carryover, NetLT, Excess;
    } cases[] = {
        {"a net capital loss", u"-1000"_s, {}, u"-2000"_s, u"3000"_s},
        {"then a gain", u"500"_s, {}, u"-200"_s, QString()},
        {"a loss made of the carryover only", u"-4000"_s, u"4000"_s, u"0"_s, QString()},
        {"the year's loss beside the carryover", u"-5000"_s, u"4000"_s, u"-500"_s, u"1500"_s},
    };
    // One TDmCClc serves every case, so a blank result also shows that the previous case's figure
    // was not kept.
    TDmCClc dm;
    dm.SetReturnYear(2023);
    // The sums per case are: -3000 gives 3000; 300 is a gain; -4000 + 4000 + 0 = 0; and -5000 +
    // 4000 - 500 = -1500 gives 1500.
    for (const auto& c : cases) {
        schD.ce1120DNetST->SetText(c.NetST);
        schD.ce1120DSTCarryover->SetText(c.Carryover);
        schD.ce1120DNetLT->SetText(c.NetLT);
        dm.CalcSchM1();
        EXPECT_EQ(dm.cePg4M1ExcessCL->Text(), c.Excess) << c.Name;
    }
}

TEST(CorpSchM2, RetainedEarnings)
{
    TDmCClc dm;
    dm.SetReturnYear(2023);
    dm.cePg4RetainedEarningsB->SetText(u"20000"_s);
    dm.cePg4BookIncome->SetText(u"-3000"_s);
    dm.cePg4M2OthInc->SetText(u"500"_s);
    dm.cePg4M2Cash->SetText(u"4000"_s);
    dm.cePg4M2Property->SetText(u"1000"_s);
    dm.CalcSchM2();
    EXPECT_EQ(dm.cePg4M2BalAtFYBegin->Text(), u"20000"_s);
    EXPECT_EQ(dm.cePg4M2NetBooks->Text(), u"-3000"_s);
    // An opening 20000, plus a book loss of -3000 and 500 of other increases, gives 17500. Cash of
    // 4000 and property of 1000 make 5000, leaving 12500.
    EXPECT_EQ(dm.cePg4M2TotInc->Text(), u"17500"_s);
    EXPECT_EQ(dm.cePg4M2TotExp->Text(), u"5000"_s);
    EXPECT_EQ(dm.cePg4M2Total->Text(), u"12500"_s);
}

// Schedule K's question: receipts and total assets both under $250,000,
// and Schedules L, M-1 and M-2 are not required.
TEST(CorpBalSheet, ReceiptsAndAssetsUnder250000)
{
    // Receipts here are sales plus interest plus the Form 4797 gain. The first case, 249999 with
    // assets of 249999, passes, while assets of exactly 250000 fail. A gain of 1 brings receipts
    // to 250000 and fails. 300000 - 60000 = 240000 passes, and all-empty entries count as zero and
    // pass.
    const struct {
        QString Sales, Interest, Gain4797, Assets;
        bool Small;
    } cases[] = {
        {u"200000"_s, u"49999"_s, {}, u"249999"_s, true},
        {u"200000"_s, u"49999"_s, {}, u"250000"_s, false},
        {u"200000"_s, u"49999"_s, u"1"_s, u"1000"_s, false},
        {u"300000"_s, {}, u"-60000"_s, u"1000"_s, true},
        {{}, {}, {}, {}, true},
    };
    for (const auto& c : cases) {
        TDmCClc dm;
        dm.SetReturnYear(2023);
        dm.cePg1GrossSales->SetText(c.Sales);
        dm.cePg1INCInterest->SetText(c.Interest);
        dm.cePg1NetGain4797II->SetText(c.Gain4797);
        dm.cePg4CashD->SetText(c.Assets);
        // CalcBalSheet must run first so that the end-of-year total, which here is the cash entry
        // alone, holds the assets the check reads.
        dm.CalcBalSheet();
        EXPECT_EQ(dm.ReceiptsAndAssetsUnder250K(), c.Small)
            << c.Sales.toStdString() << " " << c.Interest.toStdString() << " " << c.Assets.toStdString();
    }
}
