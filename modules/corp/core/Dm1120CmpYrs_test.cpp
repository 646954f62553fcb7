/*
 * Exercises TDm1120CmpYrs against a live TDmCClc. Each test builds a fresh bed for a return year,
 * seeds rows of the history directly through so1120Data and sets Form 1120 figures on the
 * calculator. It then checks the written rows, the print decision, the recalculated row figures,
 * both comparisons, and a save and reload of the compare-years file. Rows are matched by their
 * Year cell, so the tests add years out of order and repeat one to show which row wins. Cells are
 * compared as text, so a blank cell and "0" are different outcomes.
 */
#include "modules/corp/core/Dm1120CmpYrs.h"

#include "host/runtime/calc/CalcFileBytes.h"
#include "modules/corp/core/DmCCalc.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// C is declared before Y, so the calculator is built first and outlives the compare-years module.
// The return year defaults to 2023, and every expected year below counts back from it.
struct CmpYrsBed {
    explicit CmpYrsBed(int year = 2023) { C.SetReturnYear(year); }
    TDmCClc C;
    TDm1120CmpYrs Y;

    // A row of the history for a year, with the figures given.
    int AddYear(int year, std::initializer_list<std::pair<QStringView, QString>> cells)
    {
        // Rows go in the order added, not by year; the returned index is what Cell and the
        // report's Rows refer to.
        const int row = Y.so1120Data->AddRow();
        Y.so1120Data->GetSchItem(row, u"Year")->SetText(QString::number(year));
        for (const auto& [column, value] : cells)
            Y.so1120Data->GetSchItem(row, column)->SetText(value);
        return row;
    }
    QString Cell(int row, QStringView column) const { return Y.so1120Data->GetSchItem(row, column)->Text(); }
};

// Finds a report line by the history column it shows; nullptr means the comparison left that line
// out, and several checks rely on that.
const TCompareYearsReport::TLine* CmpYrsLine(const TCompareYearsReport& report, QStringView column)
{
    for (const auto& line : report.Lines)
        if (line.Column == column)
            return &line;
    return nullptr;
}

}  // namespace

TEST(Dm1120CmpYrs, TheReturnYearsFiguresGoIntoItsOwnRow)
{
    CmpYrsBed bed;
    bed.AddYear(2022, {{u"Pg1GrossRents", u"4000"_s}});
    EXPECT_TRUE(bed.Y.InputCompareGetInUse());
    bed.C.cePg1GrossRents->SetText(u"5000"_s);
    bed.C.cePg1DomProduc->SetText(u"70"_s);
    bed.C.cePg3JTotCred->SetText(u"900"_s);
    bed.C.cePg3JBusCred->SetText(u"600"_s);
    bed.C.cePg1PaymentsSubtot->SetText(u"1000"_s);
    bed.C.ceSchJWH->SetText(u"25"_s);
    bed.C.ceSchJRefundable->SetText(u"40"_s);
    bed.C.cePg1Payments->SetText(u"1065"_s);
    bed.C.cePg1TaxDue->SetText(u"300"_s);
    bed.C.cePg1Penalty->SetText(u"20"_s);

    // The expected row holds derived figures: Pg3OtherCred is 900 - 600 = 300, Pg1PaymentsSubtot
    // is 1000 + 25 withholding = 1025, Pg1OtherCred takes the 40 refundable credit, and
    // Pg1Underpaid is the 300 tax due less the 20 penalty = 280.
    bed.Y.AddYearlyComparisonRecord();
    ASSERT_EQ(bed.Y.so1120Data->RowCount(), 2);
    EXPECT_EQ(bed.Cell(0, u"Pg1GrossRents"), u"4000"_s);  // the earlier year stays as it was
    EXPECT_EQ(bed.Cell(1, u"Year"), u"2023"_s);
    EXPECT_EQ(bed.Cell(1, u"Pg1GrossRents"), u"5000"_s);
    EXPECT_EQ(bed.Cell(1, u"Pg1DomProdAct"), u"70"_s);
    EXPECT_EQ(bed.Cell(1, u"Pg3OtherCred"), u"300"_s);
    EXPECT_EQ(bed.Cell(1, u"Pg1PaymentsSubtot"), u"1025"_s);
    EXPECT_EQ(bed.Cell(1, u"Pg1OtherCred"), u"40"_s);
    EXPECT_EQ(bed.Cell(1, u"Pg1TotPaid"), u"1065"_s);
    EXPECT_EQ(bed.Cell(1, u"Pg1Underpaid"), u"280"_s);
    // The write must show on the compare-years file's Modified flag, not only in the grid.
    EXPECT_TRUE(bed.C.dfCompareYears->Modified());

    // Again in the same year: the row is brought up to date, not repeated.
    bed.C.cePg1GrossRents->SetText(u"5500"_s);
    bed.Y.AddYearlyComparisonRecord();
    ASSERT_EQ(bed.Y.so1120Data->RowCount(), 2);
    EXPECT_EQ(bed.Cell(1, u"Pg1GrossRents"), u"5500"_s);
}

TEST(Dm1120CmpYrs, WhetherAComparisonCanPrint)
{
    struct Case {
        const char* Name;
        bool All, Last2, Suppress, AllDflt, Last2Dflt;
        std::vector<int> Years;
        bool Expected;
    };
    // Every case runs in 2023, so 2022 is the year before, 2020 is the oldest year counted and
    // 2019 falls outside. The first two cases fail whatever the options say, because no earlier
    // year is present.
    const Case cases[] = {
        {"no history", true, true, false, false, true, {}, false},
        {"only the return year", true, true, false, false, true, {2023}, false},
        {"the year before", false, false, false, false, true, {2022, 2023}, true},
        {"three years back", false, true, false, false, false, {2020}, true},
        {"four years back is too old", false, true, false, false, false, {2019}, false},
        {"the client's choice wins over the suppression", true, false, true, false, false, {2022}, true},
        {"suppressed without a choice", false, false, true, true, true, {2022}, false},
        {"no choice and no default", false, false, false, false, false, {2022}, false},
    };
    // A fresh bed per case keeps the options and rows of one case out of the next.
    for (const Case& c : cases) {
        CmpYrsBed bed;
        bed.Y.ceCYall->SetBoolean(c.All);
        bed.Y.ceCYLast2->SetBoolean(c.Last2);
        bed.C.ceCYSuppress->SetBoolean(c.Suppress);
        bed.C.ceCYAllDflt->SetBoolean(c.AllDflt);
        bed.C.ceCYLast2Dflt->SetBoolean(c.Last2Dflt);
        for (int year : c.Years)
            bed.AddYear(year, {});
        EXPECT_EQ(bed.Y.AnyYearsToCompare(), c.Expected) << c.Name;
    }
}

TEST(Dm1120CmpYrs, AYearsRowFollowsFromItsOwnFigures)
{
    struct Case {
        const char* Name;
        std::initializer_list<std::pair<QStringView, QString>> Cells;
        std::initializer_list<std::pair<QStringView, QString>> Expected;
    };
    // Case one traces the whole chain: 9000 - 4000 = 5000 gross profit, plus 1000 rents = 6000
    // income, less 2000 deductions = 4000, less the 500 loss = 3500 taxable. Then 700 tax less the
    // 100 credit = 600, less 250 paid = 350 underpaid, plus the 15 penalty = 365 due.
    const Case cases[] = {
        {"tax above payments",
         {{u"Pg1ReceiptsMinusReturns", u"9000"_s}, {u"Pg1CostOfGoods", u"4000"_s}, {u"Pg1GrossRents", u"1000"_s},
          {u"Pg1Salaries", u"2000"_s}, {u"Pg1NetOpLoss", u"500"_s}, {u"Pg3JTax", u"700"_s},
          {u"Pg3OtherCred", u"100"_s}, {u"Pg1PaymentsSubtot", u"250"_s}, {u"Pg1Penalty", u"15"_s}},
         {{u"Pg1GrossProfit", u"5000"_s}, {u"Pg1TotIncome", u"6000"_s}, {u"Pg1TotDed", u"2000"_s},
          {u"Pg1BeforeNetOpLoss", u"4000"_s}, {u"Pg1TaxableIncome", u"3500"_s}, {u"Pg3JTotTax", u"600"_s},
          {u"Pg1TotPaid", u"250"_s}, {u"Pg1Underpaid", u"350"_s}, {u"Pg1TaxDue", u"365"_s},
          {u"Pg1Overpayment", QString()}, {u"Pg1Refund", u"0"_s}}},
        {"payments above tax",
         {{u"Pg1Dividends", u"1000"_s}, {u"Pg3JTax", u"200"_s}, {u"Pg17004Tax", u"500"_s},
          {u"Pg1Credited", u"100"_s}, {u"Pg1Underpaid", u"9"_s}},
         {{u"Pg1Overpayment", u"300"_s}, {u"Pg1Refund", u"200"_s}, {u"Pg1Underpaid", QString()},
          {u"Pg1TaxDue", u"0"_s}}},
        {"income that cancels out shows 0",
         {{u"Pg1Dividends", u"500"_s}, {u"Pg1OtherIncome", u"-500"_s}},
         {{u"Pg1TotIncome", u"0"_s}, {u"Pg1TotDed", QString()}, {u"Pg1BeforeNetOpLoss", u"0"_s},
          {u"Pg1TaxableIncome", u"0"_s}, {u"Pg3JTotTax", u"0"_s}, {u"Pg1TotPaid", u"0"_s}}},
        {"an empty year stays empty", {}, {{u"Pg1TotIncome", QString()}, {u"Pg1TaxableIncome", QString()}}},
    };
    // In case two, 500 paid against 200 tax overpays 300, and crediting 100 of it leaves a 200
    // refund. The stale 9 underpaid is cleared. The side without a result reads blank while its
    // counterpart reads 0, and a row with no figures gets no zeros at all.
    for (const Case& c : cases) {
        CmpYrsBed bed;
        const int row = bed.AddYear(2023, c.Cells);
        bed.Y.CalculateAllSchedules(nullptr);
        for (const auto& [column, value] : c.Expected)
            EXPECT_EQ(bed.Cell(row, column), value) << c.Name << " " << column.toString().toStdString();
    }
}

TEST(Dm1120CmpYrs, TheTwoYearComparison)
{
    CmpYrsBed bed;
    bed.AddYear(2022, {{u"Pg1Dividends", u"300"_s}, {u"Pg1GrossRents", u"1000"_s}, {u"Pg1TotIncome", u"1300"_s},
                       {u"Pg1Salaries", u"400"_s}, {u"Pg1TotDed", u"400"_s}, {u"Pg1TaxableIncome", u"900"_s}});
    bed.AddYear(2023, {{u"Pg1GrossRents", u"1500"_s}, {u"Pg1TotIncome", u"1500"_s}, {u"Pg1Salaries", u"400"_s},
                       {u"Pg1Pension", u"50"_s}, {u"Pg1TotDed", u"450"_s}, {u"Pg1TaxableIncome", u"1050"_s}});
    // Both years are present, so the change is the 2023 figure less the 2022 one. Income gives
    // 1500 - 1300 = 200, taxable income 1050 - 900 = 150, and dividends, present only in 2022,
    // give 0 - 300 = -300.
    const TCompareYearsReport r = bed.Y.Comparison(2);
    EXPECT_EQ(r.Years, (std::vector<int>{2022, 2023}));
    EXPECT_EQ(r.Period(), u"For Years 2022 - 2023"_s);

    const auto* dividends = CmpYrsLine(r, u"Pg1Dividends");
    ASSERT_TRUE(dividends);
    EXPECT_EQ(dividends->Amounts, (std::vector<QString>{u"300"_s, QString()}));
    EXPECT_EQ(dividends->Change, u"-300"_s);
    const auto* salaries = CmpYrsLine(r, u"Pg1Salaries");
    ASSERT_TRUE(salaries);
    // Labels are padded with dots to 32 characters, detail lines behind a two-space indent. A
    // caption already longer, as Salaries is at 33, gets no dots and is not cut.
    EXPECT_EQ(salaries->Label, u"  Salaries & wages (less credits)"_s);
    EXPECT_EQ(salaries->Change, u"0"_s);
    EXPECT_EQ(CmpYrsLine(r, u"Pg1Pension")->Label, u"  Pension, profit-sharing, etc.."_s);
    EXPECT_EQ(CmpYrsLine(r, u"Pg1GrossRents")->Label, u"  Gross rents..................."_s);
    EXPECT_FALSE(CmpYrsLine(r, u"Pg1Interest"));  // nothing in either year

    const auto* income = CmpYrsLine(r, u"Pg1TotIncome");
    ASSERT_TRUE(income);
    EXPECT_EQ(income->Kind, TCompareYearsReport::lkTotal);
    EXPECT_EQ(income->Amounts, (std::vector<QString>{u"1300"_s, u"1500"_s}));
    EXPECT_EQ(income->Change, u"200"_s);

    // No detail of taxable income in use: its caption carries the totals.
    const auto* taxable = CmpYrsLine(r, u"Pg1TaxableIncome");
    ASSERT_TRUE(taxable);
    EXPECT_EQ(taxable->Kind, TCompareYearsReport::lkCaptionTotal);
    EXPECT_EQ(taxable->Label, u"Taxable Income.................."_s);
    EXPECT_EQ(taxable->Change, u"150"_s);
    // Overpayment and total paid have no figure in either year, so neither prints a line.
    EXPECT_FALSE(CmpYrsLine(r, u"Pg1Overpayment"));
    EXPECT_FALSE(CmpYrsLine(r, u"Pg1TotPaid"));
}

// A prior year missing from the history: its column stays empty and the
// change is the current year's figure.
TEST(Dm1120CmpYrs, TheTwoYearComparisonWithoutThePriorYear)
{
    CmpYrsBed bed;
    bed.AddYear(2021, {{u"Pg1GrossRents", u"800"_s}});
    bed.AddYear(2023, {{u"Pg1GrossRents", u"1500"_s}, {u"Pg1TotIncome", u"1500"_s}});
    // 2021 is two years back and outside a two-year comparison, so its 800 is ignored. Rows holds
    // -1 for the missing 2022 and 1 for the 2023 row, and the change counts 2022 as 0: 1500 - 0 =
    // 1500.
    const TCompareYearsReport r = bed.Y.Comparison(2);
    EXPECT_EQ(r.Rows, (std::vector<int>{-1, 1}));
    const auto* rents = CmpYrsLine(r, u"Pg1GrossRents");
    ASSERT_TRUE(rents);
    EXPECT_EQ(rents->Amounts, (std::vector<QString>{QString(), u"1500"_s}));
    EXPECT_EQ(rents->Change, u"1500"_s);
}

TEST(Dm1120CmpYrs, TheFourYearComparison)
{
    CmpYrsBed bed;
    bed.AddYear(2020, {{u"Pg1GrossRents", u"700"_s}, {u"Pg1TotIncome", u"700"_s}, {u"Pg1TaxDue", u"9"_s}});
    bed.AddYear(2022, {{u"Pg1GrossRents", u"900"_s}, {u"Pg1TotIncome", u"900"_s}});
    bed.AddYear(2023, {{u"Pg1GrossRents", u"100"_s}});
    bed.AddYear(2023, {{u"Pg1GrossRents", u"1000"_s}, {u"Pg1TotIncome", u"1000"_s}});  // the last row of a year counts
    bed.AddYear(2019, {{u"Pg1GrossRents", u"5"_s}});
    // Rows are 0 for 2020, -1 for 2021, 1 for 2022 and 3 for the second 2023 row. Row 2, the first
    // 2023 row, loses to the later one, and row 4 for 2019 is too old.
    const TCompareYearsReport r = bed.Y.Comparison(4);
    EXPECT_EQ(r.Years, (std::vector<int>{2020, 2021, 2022, 2023}));
    EXPECT_EQ(r.Rows, (std::vector<int>{0, -1, 1, 3}));
    EXPECT_EQ(r.Period(), u"For Years 2020 - 2023"_s);
    // Four years print no change column, so every line's Change stays empty.
    EXPECT_FALSE(r.WithChange);
    const auto* rents = CmpYrsLine(r, u"Pg1GrossRents");
    ASSERT_TRUE(rents);
    EXPECT_EQ(rents->Amounts, (std::vector<QString>{u"700"_s, QString(), u"900"_s, u"1000"_s}));
    EXPECT_TRUE(rents->Change.isEmpty());
    // One income line in use: no total line.
    EXPECT_FALSE(CmpYrsLine(r, u"Pg1TotIncome"));
    // The first line is the Income section's title, which carries no history column.
    EXPECT_EQ(r.Lines.front().Kind, TCompareYearsReport::lkTitle);
    EXPECT_EQ(r.Lines.front().Label, u"Income"_s);
}

TEST(Dm1120CmpYrs, TheHistoryReadsBackThroughItsOwnFile)
{
    QByteArray bytes;
    {
        CmpYrsBed bed;
        // The first bed saves a file holding the option and a 2022 row. Rollover there adds the
        // finished 2023 year's row, which is why the reload in 2024 finds two rows.
        bed.Y.ceCYLast2->SetText(u"Y"_s);
        bed.AddYear(2022, {{u"Pg1TaxDue", u"321"_s}});
        bed.Y.Rollover();
        bytes = CalcFileBytes::Save(*bed.C.dfCompareYears);
    }
    CmpYrsBed bed(2024);
    // The reload goes into a bed a year later, and the option must come back with the rows, since
    // the one file carries both.
    CalcFileBytes::Load(*bed.C.CalcLayer, *bed.C.dfCompareYears, bytes, u"test"_s, -1);
    EXPECT_EQ(bed.Y.ceCYLast2->Text(), u"Y"_s);
    ASSERT_EQ(bed.Y.so1120Data->RowCount(), 2);
    EXPECT_EQ(bed.Cell(0, u"Pg1TaxDue"), u"321"_s);
    EXPECT_EQ(bed.Cell(1, u"Year"), u"2023"_s);
}
