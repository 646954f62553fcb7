/*
 * Tests Form 1120-H by setting entries on the return module (C) and the 1120-H module (H), running
 * CalcHOA or the grid and rollover methods, and checking the texts of the resulting lines. Each
 * case builds a fresh HoaBed, so no entry or calculated value carries from one case to the next.
 * The cases cover the tax at the association's rate, the 60 % and 90 % qualification tests, the
 * balance due or overpayment, the elective payment by year, overrides and detail grids, rollover,
 * the item lists, the refused year, and the round trip through the 1120 data file.
 */
#include "modules/corp/core/Dm1120H.h"

#include "host/runtime/calc/CalcFileBytes.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/DmCCalc.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The return and the 1120-H module side by side, as the library loads them.
struct HoaBed {
    // The year goes to the return module before either module computes, because the rates, the
    // payment lines and the meals items all depend on it. Without an argument the bed uses 2023.
    explicit HoaBed(int year = 2023) { C.SetReturnYear(year); }
    TDmCClc C;
    TDm1120H H;
};

}  // namespace

TEST(Dm1120H, TaxAfterTheSpecificDeductionAtTheAssociationsRate)
{
    struct Case {
        const char* Name;
        QString Type, Interest, Repairs;
        QString BeforeSpec, TaxInc, Tax;
    };
    // Each case is interest 10100, so 10100 before the deduction, less $100 gives 10000 taxable.
    // At 30 % for types 1, 2 and blank, the tax is 3000; at 32 % for type 3, it is 3200. Interest
    // of 80 leaves no taxable income. Interest 100 less repairs 500 shows -400 before the
    // deduction but 0 taxable. The last case is 1205 - 100 = 1105, and 1105 × 0.32 = 353.6, which
    // rounds to 354.
    const Case cases[] = {
        {"condominium", u"1"_s, u"10100"_s, {}, u"10100"_s, u"10000"_s, u"3000"_s},
        {"residential", u"2"_s, u"10100"_s, {}, u"10100"_s, u"10000"_s, u"3000"_s},
        {"timeshare", u"3"_s, u"10100"_s, {}, u"10100"_s, u"10000"_s, u"3200"_s},
        {"no type", {}, u"10100"_s, {}, u"10100"_s, u"10000"_s, u"3000"_s},
        {"income within the $100", u"1"_s, u"80"_s, {}, u"80"_s, u"0"_s, u"0"_s},
        {"a loss stays a loss before the deduction", u"1"_s, u"100"_s, u"500"_s, u"-400"_s, u"0"_s, u"0"_s},
        {"rounded to whole dollars", u"3"_s, u"1205"_s, {}, u"1205"_s, u"1105"_s, u"354"_s},
    };
    for (const Case& c : cases) {
        // A new bed per case keeps one case's type or repairs from reaching the next.
        HoaBed bed;
        bed.H.ceHOAPERtype->SetText(c.Type);
        bed.C.cePg1INCInterest->SetText(c.Interest);
        bed.C.cePg1Repairs->SetText(c.Repairs);
        bed.H.CalcHOA();
        EXPECT_EQ(bed.H.ceHOATOTbeforeSpec->Text(), c.BeforeSpec) << c.Name;
        EXPECT_EQ(bed.H.ceHOATOTtaxInc->Text(), c.TaxInc) << c.Name;
        EXPECT_EQ(bed.H.ceHOATOTtax->Text(), c.Tax) << c.Name;
    }
}

// At least 60 % of gross income from exempt functions and at least 90 % of
// the expenditures for the association's purposes.
TEST(Dm1120H, QualifiesOnTheSixtyAndNinetyPercentTests)
{
    struct Case {
        const char* Name;
        QString Exempt, Income, OpExp, TotExp;
        QString ExemptPer, OpExpPer;
        bool InUse;
    };
    // Gross income is the exempt amount plus the 1120 interest. For example, 6000 + 4000 = 10000
    // gives 60.0000 %, and 900 of 1000 gives 90.0000 %. 599999 of 1000000 is 59.9999 %. 5999996 of
    // 10000000 is 59.99996 %, which shows as 60.0000 but still fails, so the test compares the
    // amounts and not the shown text. 899 of 1000 is 89.9 %. A blank total or a blank gross income
    // leaves its percentage blank and fails.
    const Case cases[] = {
        {"exactly 60 and 90", u"6000"_s, u"4000"_s, u"900"_s, u"1000"_s, u"60.0000"_s, u"90.0000"_s, true},
        {"59.9999 fails", u"599999"_s, u"400001"_s, u"900"_s, u"1000"_s, u"59.9999"_s, u"90.0000"_s, false},
        // The percentage shows 60.0000 but the income falls short of 60 %.
        {"shown rounded up, still short", u"5999996"_s, u"4000004"_s, u"900"_s, u"1000"_s, u"60.0000"_s,
         u"90.0000"_s, false},
        {"expenditures short", u"8000"_s, u"2000"_s, u"899"_s, u"1000"_s, u"80.0000"_s, u"89.9000"_s, false},
        {"total expenditures blank", u"8000"_s, u"2000"_s, u"900"_s, {}, u"80.0000"_s, {}, false},
        {"no gross income", {}, {}, u"900"_s, u"1000"_s, {}, u"90.0000"_s, false},
    };
    for (const Case& c : cases) {
        HoaBed bed;
        bed.H.ceHOAPERExempt->SetText(c.Exempt);
        bed.C.cePg1INCInterest->SetText(c.Income);
        bed.H.ceHOAPEROpExp->SetText(c.OpExp);
        bed.H.ceHOAPERTotExp->SetText(c.TotExp);
        bed.H.CalcHOA();
        EXPECT_EQ(bed.H.ceHOAPERExemptPer->Text(), c.ExemptPer) << c.Name;
        EXPECT_EQ(bed.H.ceHOAPEROpExpPer->Text(), c.OpExpPer) << c.Name;
        // Both percentages must meet their limits together. A blank percentage counts as failing.
        EXPECT_EQ(bed.H.Input1120HGetInUse(), c.InUse) << c.Name;
    }
}

TEST(Dm1120H, BalanceDueOrOverpaymentWithTheCreditsNeverBelowNoTax)
{
    struct Case {
        const char* Name;
        QString Credits, EstTax, Credited;
        QString Tax, Due, Overpay, CreditedAfter, Refund;
    };
    // Taxable income 10,000 at 30 %: a tax of 3,000 before credits.
    const Case cases[] = {
        {"payments below the tax", {}, u"1000"_s, u"400"_s, u"3000"_s, u"2000"_s, {}, {}, {}},
        {"payments above the tax", {}, u"5000"_s, u"500"_s, u"3000"_s, {}, u"2000"_s, u"500"_s, u"1500"_s},
        {"credits above the tax are no payment", u"5000"_s, u"1000"_s, {}, u"0"_s, {}, u"1000"_s, {}, u"1000"_s},
        {"no more credited than overpaid", {}, u"4000"_s, u"2500"_s, u"3000"_s, {}, u"1000"_s, u"1000"_s, u"0"_s},
        {"tax and payments equal", {}, u"3000"_s, {}, u"3000"_s, u"0"_s, {}, {}, {}},
    };
    // Interest 10100 always gives taxable income 10000 and a 3000 tax before credits. For example,
    // estimated tax 5000 leaves an overpayment of 2000, of which 500 is credited and 1500
    // refunded. Credits of 5000 bring the tax to 0 but add nothing to the overpayment of 1000. A
    // credit request of 2500 is cut to the 1000 overpaid. When payments equal the tax, the due
    // line shows 0 and the overpayment stays blank.
    for (const Case& c : cases) {
        HoaBed bed;
        bed.C.cePg1INCInterest->SetText(u"10100"_s);
        bed.C.ceSchJ1118->SetText(c.Credits);
        bed.C.cePg1EstTax->SetText(c.EstTax);
        bed.H.ceHOATOTcredited->SetText(c.Credited);
        bed.H.CalcHOA();
        EXPECT_EQ(bed.H.ceHOATOTtax->Text(), c.Tax) << c.Name;
        EXPECT_EQ(bed.H.ceHOATOTdue->Text(), c.Due) << c.Name;
        EXPECT_EQ(bed.H.ceHOATOToverpay->Text(), c.Overpay) << c.Name;
        // The entered credit is rewritten by CalcHOA. It is blanked when there is no overpayment
        // and capped at the overpayment when larger.
        EXPECT_EQ(bed.H.ceHOATOTcredited->Text(), c.CreditedAfter) << c.Name;
        EXPECT_EQ(bed.H.ceHOATOTrefund->Text(), c.Refund) << c.Name;
    }
}

TEST(Dm1120H, TheElectivePaymentCountsFrom2023)
{
    // The 3800 payment override of 700 enters total payments only from 2023.
    for (const int year : {2022, 2023}) {
        HoaBed bed(year);
        bed.C.cePg1PriorOverpayment->SetText(u"100"_s);
        bed.C.cePg1EstTax->SetText(u"200"_s);
        bed.C.cePg17004Tax->SetText(u"50"_s);
        bed.H.ceHOATAX3800PymtOvr->SetText(u"700"_s);
        bed.H.CalcHOA();
        // 100 + 200 + 50 = 350 in 2022. In 2023, 350 + 700 = 1050. The payments line C holds 100 +
        // 200 = 300 in 2022 and is blank in 2023.
        EXPECT_EQ(bed.H.ceHOATOTpay->Text(), year == 2022 ? u"350"_s : u"1050"_s) << year;
        EXPECT_EQ(bed.H.ceHOAPaymentsC->Text(), year == 2022 ? u"300"_s : QString()) << year;
    }
}

TEST(Dm1120H, AnOverrideReplacesTheFigureOfTheReturnUntilCleared)
{
    HoaBed bed;
    bed.C.cePg1Dividends->SetText(u"500"_s);
    bed.C.cePg1OtherIncome->SetText(u"40"_s);
    bed.C.cePg1GrossProfit->SetText(u"60"_s);
    bed.C.cePg1OfficerComp->SetText(u"10"_s);
    bed.C.ceDEDAmort->SetText(u"5"_s);
    bed.H.ceHOAINCdivOvr->SetText(u"800"_s);
    // Dividends are calculated as 500 but overridden to 800. Other income is 40 + 60 = 100, so
    // total income is 800 + 100 = 900. Other deductions are officer compensation 10 plus
    // amortization 5, which is 15.
    bed.H.CalcHOA();
    EXPECT_EQ(bed.H.ceHOAINCdivClc->Text(), u"500"_s);
    EXPECT_EQ(bed.H.ceHOAINCdiv->Text(), u"800"_s);
    EXPECT_EQ(bed.H.ceHOAINCoth->Text(), u"100"_s);
    EXPECT_EQ(bed.H.ceHOATOTincome->Text(), u"900"_s);
    EXPECT_EQ(bed.H.ceHOADEDoth->Text(), u"15"_s);
    EXPECT_EQ(bed.H.ceHOAINCdivOvr->Text(), u"800"_s);  // the entry itself is never touched

    // Clearing the override returns the line to its calculated 500, and total income to 500 + 100
    // = 600.
    bed.H.ceHOAINCdivOvr->SetText(QString());
    bed.H.CalcHOA();
    EXPECT_EQ(bed.H.ceHOAINCdiv->Text(), u"500"_s);
    EXPECT_EQ(bed.H.ceHOATOTincome->Text(), u"600"_s);
}

TEST(Dm1120H, ADetailGridStandsForItsLineOnlyOnceItHasRows)
{
    HoaBed bed;
    bed.H.ceHOAINCothOvr->SetText(u"75"_s);
    bed.H.ceHOADEDothOvr->SetText(u"30"_s);
    // The income grid's rows 120 and 80 total 200, which replaces the 75 override. The empty
    // deduction grid leaves its 30 override in place.
    const int row = bed.H.soHOAOthInc->AddRow();
    bed.H.soHOAOthInc->GetSchItem(row, u"Amount")->SetText(u"120"_s);
    bed.H.soHOAOthInc->GetSchItem(bed.H.soHOAOthInc->AddRow(), u"Amount")->SetText(u"80"_s);
    // A null sender is passed, and the income grid's total still reaches its override line.
    bed.H.CalculateAllSchedules(nullptr);
    EXPECT_EQ(bed.H.ceHOAINCothOvr->Text(), u"200"_s);
    EXPECT_EQ(bed.H.ceHOADEDothOvr->Text(), u"30"_s);
}

TEST(Dm1120H, RolloverKeepsTheTypeAndTheDescriptions)
{
    HoaBed bed;
    bed.H.ceHOAPERtype->SetText(u"3"_s);
    bed.H.ceHOAPERExempt->SetText(u"6000"_s);
    bed.H.ceHOAINCdivOvr->SetText(u"10"_s);
    bed.H.ceHOATOTcredited->SetText(u"20"_s);
    for (TCalcSchedule* grid : {bed.H.soHOAOthInc, bed.H.soHOAOthDed}) {
        const int row = grid->AddRow();
        grid->GetSchItem(row, u"Description")->SetText(u"Laundry"_s);
        grid->GetSchItem(row, u"Amount")->SetText(u"90"_s);
    }
    // Rollover empties every amount and the credited entry, but the association type and each grid
    // row's description stay.
    bed.H.Rollover();
    EXPECT_EQ(bed.H.ceHOAPERtype->Text(), u"3"_s);
    EXPECT_TRUE(bed.H.ceHOAPERExempt->IsEmpty());
    EXPECT_TRUE(bed.H.ceHOAINCdivOvr->IsEmpty());
    EXPECT_TRUE(bed.H.ceHOATOTcredited->IsEmpty());
    for (TCalcSchedule* grid : {bed.H.soHOAOthInc, bed.H.soHOAOthDed}) {
        // The row itself survives with an empty amount, so the grids start next year with their
        // descriptions.
        ASSERT_EQ(grid->RowCount(), 1);
        EXPECT_EQ(grid->GetSchItem(0, u"Description")->Text(), u"Laundry"_s);
        EXPECT_TRUE(grid->GetSchItem(0, u"Amount")->IsEmpty());
    }
}

TEST(Dm1120H, OtherDeductionItemsOfTheReturnByYear)
{
    struct Case {
        int Year;
        QStringList Items;
        QString Text;
    };
    // In 2022 the meals appear as two items, at 100 % (30) and at 50 % (20). From 2023 there is
    // one Meals item carrying the 50 % figure, and the 30 drops out. The pair list holds only
    // figures with an amount. The text holds every figure, with a tab before the amount and \r
    // between items.
    const Case cases[] = {
        {2022,
         {u"Officer Compensation"_s, u"10"_s, u"Meals @100%"_s, u"30"_s, u"Meals @50%"_s, u"20"_s},
         u"Officer Compensation\t10\rBad debts\t\rCharitable contributions\t\rAdvertising\t\r"
         u"Pension/profit sharing\t\rEmployee benefit programs\t\rDomestic production activ\t\r"
         u"Meals @100%\t30\rMeals @50%\t20\rAmortization\t"_s},
        {2023,
         {u"Officer Compensation"_s, u"10"_s, u"Meals"_s, u"20"_s},
         u"Officer Compensation\t10\rBad debts\t\rCharitable contributions\t\rAdvertising\t\r"
         u"Pension/profit sharing\t\rEmployee benefit programs\t\rDomestic production activ\t\r"
         u"Meals\t20\rAmortization\t"_s},
    };
    for (const Case& c : cases) {
        HoaBed bed(c.Year);
        bed.C.cePg1OfficerComp->SetText(u"10"_s);
        bed.C.ceDEDMealsAt50->SetText(u"20"_s);
        bed.C.cePg1Meals100->SetText(u"30"_s);
        QStringList items;
        bed.H.GetHOAOthDed(items);
        EXPECT_EQ(items, c.Items) << c.Year;
        EXPECT_EQ(bed.H.GetHOAOthDed(), c.Text) << c.Year;
    }
    // The income side is checked once in the default year, with gross profit 450 as its only
    // figure.
    HoaBed bed;
    bed.C.cePg1GrossProfit->SetText(u"450"_s);
    QStringList income;
    bed.H.GetHOAOthInc(income);
    EXPECT_EQ(income, (QStringList{u"Gross profits from sales"_s, u"450"_s}));
    EXPECT_EQ(bed.H.GetHOAOthInc(), u"Gross profits from sales\t450"_s);
}

// The computation runs for every corporation: only an association that
// files the form is refused a year without rates.
TEST(Dm1120H, AYearWithoutRatesIsRefusedToAnAssociation)
{
    // 2025 falls outside the years with rates. A corporation that does not qualify computes
    // without error and gets no tax.
    HoaBed bed(2025);
    bed.C.cePg1INCInterest->SetText(u"10100"_s);
    EXPECT_NO_THROW(bed.H.CalcHOA());
    EXPECT_TRUE(bed.H.ceHOATOTtax->IsEmpty());
    // Exempt 90000 + interest 10100 is 89.9 % of gross income, and 950 of 1000 is 95 %. The
    // association now qualifies, so the missing rate throws ECalcError.
    bed.H.ceHOAPERExempt->SetText(u"90000"_s);
    bed.H.ceHOAPEROpExp->SetText(u"950"_s);
    bed.H.ceHOAPERTotExp->SetText(u"1000"_s);
    EXPECT_THROW(bed.H.CalcHOA(), ECalcError);
}

// The records travel in the 1120 data file under the tags it has always used.
TEST(Dm1120H, RecordsReadBackThroughTheReturnsDataFile)
{
    QByteArray bytes;
    {
        HoaBed bed;
        bed.H.ceHOAPERtype->SetText(u"3"_s);
        bed.H.ceHOATAX3800PymtOvr->SetText(u"700"_s);
        bed.H.ceHOATOTcredited->SetText(u"25"_s);
        bed.H.soHOAOthDed->GetSchItem(bed.H.soHOAOthDed->AddRow(), u"Description")->SetText(u"Pool"_s);
        // Only the 1120 data file of the return module is saved, yet it carries the H entries and
        // the grid row.
        bytes = CalcFileBytes::Save(*bed.C.dfC1120);
    }
    HoaBed bed;
    // Loading into a fresh bed fills H's records, showing they belong to that same file.
    CalcFileBytes::Load(*bed.C.CalcLayer, *bed.C.dfC1120, bytes, u"test"_s, -1);
    EXPECT_EQ(bed.H.ceHOAPERtype->Text(), u"3"_s);
    EXPECT_EQ(bed.H.ceHOATAX3800PymtOvr->Text(), u"700"_s);
    EXPECT_EQ(bed.H.ceHOATOTcredited->Text(), u"25"_s);
    ASSERT_EQ(bed.H.soHOAOthDed->RowCount(), 1);
    EXPECT_EQ(bed.H.soHOAOthDed->GetSchItem(0, u"Description")->Text(), u"Pool"_s);
}

// A list started from the return carries every part of its line: the rows
// of the Form 1120 list behind it and the single figures, and they total to
// the line.
TEST(Dm1120H, AListStartedFromTheReturnTotalsToItsLine)
{
    struct Case {
        const char* Name;
        int Year;
        bool Income;
        QStringList Listed;
        QString Line;
    };
    // Other income lists Laundry 250 and Vending 75 (together the 1120 other income of 325), then
    // gross profit 450, for a line of 775. Deductions list Landscaping 600, officer compensation
    // 10 and meals 20, for 630. In 2022 the meals at 100 % add 30, for 660.
    const Case cases[] = {
        {"other income: the list's rows and the gross profit", 2023, true,
         {u"Laundry"_s, u"250"_s, u"Vending"_s, u"75"_s, u"Gross profits from sales"_s, u"450"_s}, u"775"_s},
        {"other deductions: the list's rows and the single figures", 2023, false,
         {u"Landscaping"_s, u"600"_s, u"Officer Compensation"_s, u"10"_s, u"Meals"_s, u"20"_s}, u"630"_s},
        {"meals in full in 2022", 2022, false,
         {u"Landscaping"_s, u"600"_s, u"Officer Compensation"_s, u"10"_s, u"Meals @100%"_s, u"30"_s,
          u"Meals @50%"_s, u"20"_s},
         u"660"_s},
    };
    for (const Case& c : cases) {
        HoaBed bed(c.Year);
        const auto row = [](TCalcSchedule* grid, const QString& description, const QString& amount) {
            const int r = grid->AddRow();
            grid->GetSchItem(r, u"Description")->SetText(description);
            grid->GetSchItem(r, u"Amount")->SetText(amount);
        };
        row(bed.C.soINCOthInc, u"Laundry"_s, u"250"_s);
        row(bed.C.soINCOthInc, u"Vending"_s, u"75"_s);
        // A row with no amount is left out of the pair list, so it never breaks the pairing or the
        // total.
        row(bed.C.soINCOthInc, u"Not yet priced"_s, QString());
        row(bed.C.soDEDOthDed, u"Landscaping"_s, u"600"_s);
        bed.C.cePg1OtherIncome->SetText(u"325"_s);
        bed.C.ceDEDOtherSch->SetText(u"600"_s);
        bed.C.cePg1GrossProfit->SetText(u"450"_s);
        bed.C.cePg1OfficerComp->SetText(u"10"_s);
        bed.C.ceDEDMealsAt50->SetText(u"20"_s);
        bed.C.cePg1Meals100->SetText(u"30"_s);
        bed.H.CalcHOA();
        QStringList listed;
        c.Income ? bed.H.GetHOAOthInc(listed) : bed.H.GetHOAOthDed(listed);
        EXPECT_EQ(listed, c.Listed) << c.Name;
        // The amounts sit at the odd positions of the description and amount pairs. Summing them
        // must give the line's text.
        qint64 total = 0;
        for (qsizetype i = 1; i < listed.size(); i += 2)
            total += listed[i].toLongLong();
        const TCalcElement* line = c.Income ? bed.H.ceHOAINCoth : bed.H.ceHOADEDoth;
        EXPECT_EQ(line->Text(), c.Line) << c.Name;
        EXPECT_EQ(QString::number(total), line->Text()) << c.Name;
    }
}

// A Form 1120 line whose list has no rows is listed as itself.
TEST(Dm1120H, ALineOfTheReturnWithoutItsListIsListedAsItself)
{
    HoaBed bed;
    bed.C.cePg1OtherIncome->SetText(u"40"_s);
    bed.C.cePg1GrossProfit->SetText(u"60"_s);
    bed.C.ceDEDOtherSch->SetText(u"70"_s);
    bed.H.CalcHOA();
    QStringList income, deductions;
    bed.H.GetHOAOthInc(income);
    bed.H.GetHOAOthDed(deductions);
    // With no rows in the 1120 lists, the 40 of other income and the 70 of other deductions appear
    // under generic descriptions. The lines still total 40 + 60 = 100 and 70.
    EXPECT_EQ(income, (QStringList{u"Other income"_s, u"40"_s, u"Gross profits from sales"_s, u"60"_s}));
    EXPECT_EQ(bed.H.ceHOAINCoth->Text(), u"100"_s);
    EXPECT_EQ(deductions, (QStringList{u"Other deductions"_s, u"70"_s}));
    EXPECT_EQ(bed.H.ceHOADEDoth->Text(), u"70"_s);
}
