/*
 * Tests the NOL calculator through TDmCClc. Each case builds a fresh data module, sets the return
 * year, fills page-1 lines and soNOL rows, then runs CalcNOL, Add20YearsOfNOL or Rollover. It
 * reads the cells and lines back as text, so a blank cell compares equal to an empty QString.
 * Cases sit in tables walked by loops, and each failure is tagged with the case name and, where
 * there is one, the row.
 */
#include "modules/corp/core/CNol.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "modules/corp/core/DmCCalc.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One grid row as typed; an empty string leaves its cell blank.
struct TNolRow {
    QString Year, LossCO;
};

// Appends the rows in vector order, so the grid order is the vector order; the case with a 2016
// row after a 2019 row depends on that.
void NolRows(TDmCClc& dm, const std::vector<TNolRow>& rows)
{
    for (const TNolRow& r : rows) {
        const int row = dm.soNOL->AddRow();
        dm.soNOL->GetSchItem(row, u"Year")->SetText(r.Year);
        dm.soNOL->GetSchItem(row, u"LossCO")->SetText(r.LossCO);
    }
}

QString Cell(TDmCClc& dm, int row, const char16_t* column) { return dm.soNOL->GetSchItem(row, column)->Text(); }

// The Year column in grid order, used to count the window's rows and spot a year held twice.
QStringList Years(TDmCClc& dm)
{
    QStringList years;
    for (int row = 0; row < dm.soNOL->RowCount(); ++row)
        years << Cell(dm, row, u"Year");
    return years;
}

}  // namespace

// The deduction by the return year's rule: no limit in 2020; from 2021 the
// losses of 2018 and later take at most the rate (80 % unless entered) of
// what the earlier losses leave, whatever order the rows stand in.
TEST(CorpNol, DeductionFollowsTheYearsLimit)
{
    // Used and Remaining are indexed like Rows, one entry per row. An empty Rate means none was
    // entered, and RateAfter is what the rate cell shows after the calculation: blank in 2020, 80
    // from 2021.
    const struct {
        const char* Name;
        int Year;
        qint64 TI;
        QString Rate;
        std::vector<TNolRow> Rows;
        QStringList Used, Remaining;
        // Example, 2021 with a 2016 loss of 30000 and taxable income of 100000: the 2016 row takes
        // 30000, leaving 70000 (At100). 80 % of that is 56000 (AtPercent), so 2019 uses 56000 and
        // keeps 94000, and the deduction is 86000.
        QString Deduction, RateAfter, At100, AtPercent;
    } cases[] = {
        {"2020: every loss in full", 2020, 100000, {}, {{u"2016"_s, u"30000"_s}, {u"2019"_s, u"150000"_s}},
         {u"30000"_s, u"70000"_s}, {u"0"_s, u"80000"_s}, u"100000"_s, {}, {}, {}},
        {"2021: the 80 % limit already holds", 2021, 100000, {}, {{u"2019"_s, u"150000"_s}},
         {u"80000"_s}, {u"70000"_s}, u"80000"_s, u"80"_s, u"100000"_s, u"80000"_s},
        {"2022: 80 % of taxable income", 2022, 100000, {}, {{u"2019"_s, u"150000"_s}},
         {u"80000"_s}, {u"70000"_s}, u"80000"_s, u"80"_s, u"100000"_s, u"80000"_s},
        {"2021: a 2016 loss is not held to the limit", 2021, 100000, {},
         {{u"2016"_s, u"30000"_s}, {u"2019"_s, u"150000"_s}}, {u"30000"_s, u"56000"_s}, {u"0"_s, u"94000"_s},
         u"86000"_s, u"80"_s, u"70000"_s, u"56000"_s},
        {"2022: the same", 2022, 100000, {}, {{u"2016"_s, u"30000"_s}, {u"2019"_s, u"150000"_s}},
         {u"30000"_s, u"56000"_s}, {u"0"_s, u"94000"_s}, u"86000"_s, u"80"_s, u"70000"_s, u"56000"_s},
        {"2023: pre-2018 first, the limit on what is left", 2023, 100000, {},
         {{u"2016"_s, u"30000"_s}, {u"2019"_s, u"150000"_s}}, {u"30000"_s, u"56000"_s}, {u"0"_s, u"94000"_s},
         u"86000"_s, u"80"_s, u"70000"_s, u"56000"_s},
        {"2023: a pre-2018 row after a later one still comes first", 2023, 100000, {},
         {{u"2019"_s, u"150000"_s}, {u"2016"_s, u"30000"_s}}, {u"56000"_s, u"30000"_s}, {u"94000"_s, u"0"_s},
         u"86000"_s, u"80"_s, u"70000"_s, u"56000"_s},
        {"2024: the 2023 rule carries on", 2024, 100000, {}, {{u"2016"_s, u"30000"_s}, {u"2021"_s, u"150000"_s}},
         {u"30000"_s, u"56000"_s}, {u"0"_s, u"94000"_s}, u"86000"_s, u"80"_s, u"70000"_s, u"56000"_s},
        {"the preparer's rate stays and applies", 2023, 100000, u"90"_s, {{u"2019"_s, u"150000"_s}},
         {u"90000"_s}, {u"60000"_s}, u"90000"_s, u"90"_s, u"100000"_s, u"90000"_s},
        {"a blank year is a loss of 2017 or earlier", 2023, 100000, {}, {{QString(), u"30000"_s}},
         {u"30000"_s}, {u"0"_s}, u"30000"_s, u"80"_s, {}, {}},
        {"a loss year: nothing is used", 2023, -5000, {}, {{u"2016"_s, u"3000"_s}, {u"2019"_s, u"4000"_s}},
         {u"0"_s, u"0"_s}, {u"3000"_s, u"4000"_s}, u"0"_s, u"80"_s, u"0"_s, u"0"_s},
        {"a blank or zero loss row stays blank", 2023, 100000, {}, {{u"2018"_s, u"0"_s}, {u"2019"_s, {}}},
         {QString(), QString()}, {QString(), QString()}, {}, u"80"_s, {}, {}},
    };
    for (const auto& c : cases) {
        TDmCClc dm;
        dm.SetReturnYear(c.Year);
        // A negative amount makes a loss year, in which no row uses anything and every loss
        // remains whole.
        dm.cePg1BeforeNetOpLoss->SetAmount(c.TI);
        dm.ceNOLTILimitRate->SetText(c.Rate);
        NolRows(dm, c.Rows);
        dm.CalcNOL();
        // The loop runs over Rows, so Used and Remaining must hold at least as many entries.
        for (int row = 0; row < int(c.Rows.size()); ++row) {
            EXPECT_EQ(Cell(dm, row, u"Used"), c.Used[row]) << c.Name << " row " << row;
            EXPECT_EQ(Cell(dm, row, u"Remaining"), c.Remaining[row]) << c.Name << " row " << row;
        }
        EXPECT_EQ(dm.ceNOLTotUsed->Text(), c.Deduction) << c.Name;
        // With no override entered, the page-1 line carries the same deduction as the grid total.
        EXPECT_EQ(dm.cePg1NetOpLoss->Text(), c.Deduction) << c.Name;
        EXPECT_EQ(dm.ceNOLTILimitRate->Text(), c.RateAfter) << c.Name;
        EXPECT_EQ(dm.csNOLDeduc->ExcessAt100Percent(), c.At100) << c.Name;
        EXPECT_EQ(dm.csNOLDeduc->ExcessAtPercent(), c.AtPercent) << c.Name;
    }
}

TEST(CorpNol, FlagsTotalsAndTheLineOnPageOne)
{
    {
        TDmCClc dm;
        dm.SetReturnYear(2023);
        dm.cePg1BeforeNetOpLoss->SetText(u"50000"_s);
        dm.CalcNOL();
        EXPECT_EQ(dm.ceNOLTotCarryover->Text(), QString()) << "no loss rows";
        EXPECT_EQ(dm.ceNOLTotUsed->Text(), QString());
        // With no rows the total remaining still reads 0, while the carryover and used totals stay
        // blank.
        EXPECT_EQ(dm.ceNOLTotRemaining->Text(), u"0"_s);
        EXPECT_FALSE(dm.csNOLDeduc->HasResult());
    }
    {
        TDmCClc dm;
        dm.SetReturnYear(2023);
        dm.cePg1BeforeNetOpLoss->SetText(u"120000"_s);
        dm.cePg1SpecialDed->SetText(u"20000"_s);
        // The override stands on page 1, while ceTAXNOLclc keeps the calculated 82000.
        dm.ceTAXNOLOvr->SetText(u"5000"_s);
        NolRows(dm, {{u"2015"_s, u"10000"_s}, {u"2020"_s, u"200000"_s}});
        dm.CalcNOL();
        EXPECT_EQ(dm.ceNOLTI->Text(), u"100000"_s) << "taxable income after special deductions";
        EXPECT_EQ(dm.ceNOLTILimit->Text(), u"80000"_s);
        EXPECT_EQ(dm.ceNOLTotCarryover->Text(), u"210000"_s);
        EXPECT_EQ(dm.ceNOLTotUsed->Text(), u"82000"_s);  // 10,000 + 80 % of 90,000
        // The 210000 carried less the 82000 used.
        EXPECT_EQ(dm.ceNOLTotRemaining->Text(), u"128000"_s);
        EXPECT_EQ(dm.ceTAXNOLclc->Text(), u"82000"_s);
        EXPECT_EQ(dm.cePg1NetOpLoss->Text(), u"5000"_s) << "the override replaces the deduction";
        EXPECT_TRUE(dm.csNOLDeduc->HasPriorNOL());
        EXPECT_TRUE(dm.csNOLDeduc->Has2018NOL());
        EXPECT_EQ(dm.ceNOLCarryover->Text(), QString()) << "no loss this year";
    }
}

// The year's loss to carry is line 30's: taxable income before the NOL
// deduction less the special deductions, which a loss year takes in full.
TEST(CorpNol, TheYearsLossIsLineThirtysLoss)
{
    // The year's loss is income before the NOL less special deductions. For example, 150000 -
    // 195000 carries 45000, -10000 - 50000 carries 60000, and 150000 - 100000 or 50000 - 50000
    // leaves the carryover blank. In the first case the other-modification and carryback entries
    // bring the 40000 loss to 35000.
    const struct {
        const char* Name;
        QString BeforeNol, Special, OtherMod, CarryBack, Carryover;
    } cases[] = {
        {"line 28 a loss", u"-40000"_s, {}, u"5000"_s, u"10000"_s, u"35000"_s},
        {"the dividends deduction makes the loss", u"150000"_s, u"195000"_s, {}, {}, u"45000"_s},
        {"the dividends deduction deepens a loss", u"-10000"_s, u"50000"_s, {}, {}, u"60000"_s},
        {"the deduction leaves income", u"150000"_s, u"100000"_s, {}, {}, {}},
        {"nil is no loss", u"50000"_s, u"50000"_s, {}, {}, {}},
    };
    for (const auto& c : cases) {
        TDmCClc dm;
        dm.SetReturnYear(2024);
        dm.cePg1BeforeNetOpLoss->SetText(c.BeforeNol);
        dm.cePg1SpecialDed->SetText(c.Special);
        dm.ceNOLOtherMod->SetText(c.OtherMod);
        dm.ceNOLCarryBack->SetText(c.CarryBack);
        dm.CalcNOL();
        EXPECT_EQ(dm.ceNOLCarryover->Text(), c.Carryover) << c.Name;
        // No rows are entered, so the page-1 NOL line is blank in all five cases.
        EXPECT_EQ(dm.cePg1NetOpLoss->Text(), QString()) << c.Name << ": a loss year deducts no NOL";
    }
}

TEST(CorpNol, BadEntriesAreRefusedNamingThem)
{
    const struct {
        const char* Name;
        QString Rate, Year, Loss;
    } cases[] = {
        {"a rate that is no number", u"eighty"_s, u"2019"_s, u"1000"_s},
        {"a rate over 100", u"120"_s, u"2019"_s, u"1000"_s},
        {"a two-digit year", {}, u"19"_s, u"1000"_s},
        {"a negative loss", {}, u"2019"_s, u"-1000"_s},
    };
    // Each bad entry makes CalcNOL throw, and what was typed stays in its cell.
    for (const auto& c : cases) {
        TDmCClc dm;
        dm.SetReturnYear(2023);
        dm.cePg1BeforeNetOpLoss->SetText(u"10000"_s);
        dm.ceNOLTILimitRate->SetText(c.Rate);
        NolRows(dm, {{c.Year, c.Loss}});
        EXPECT_ANY_THROW(dm.CalcNOL()) << c.Name;
        // Only a typed rate is checked; a blank one is left unchecked.
        if (!c.Rate.isEmpty()) {
            EXPECT_EQ(dm.ceNOLTILimitRate->Text(), c.Rate) << c.Name << ": the entry stays";
        }
        EXPECT_EQ(Cell(dm, 0, u"LossCO"), c.Loss) << c.Name;
    }
}

TEST(CorpNol, TwentyYearsOfRowsOneEach)
{
    {
        TDmCClc dm;
        dm.SetReturnYear(2023);
        // -1 takes the return year as base, so a 2023 return gets the 20 rows 2003 to 2022.
        dm.csNOLDeduc->Add20YearsOfNOL(-1);
        ASSERT_EQ(dm.soNOL->RowCount(), 20);
        EXPECT_EQ(Cell(dm, 0, u"Year"), u"2003"_s);
        EXPECT_EQ(Cell(dm, 19, u"Year"), u"2022"_s);
    }
    {
        TDmCClc dm;
        dm.SetReturnYear(2023);
        // 2019 is held twice, and the later row (200) is the one kept. Sorting places the 2020 row
        // right after it.
        NolRows(dm, {{u"2019"_s, u"100"_s}, {u"2020"_s, u"50"_s}, {u"2019"_s, u"200"_s}});
        dm.csNOLDeduc->Add20YearsOfNOL(-1);
        const QStringList years = Years(dm);
        ASSERT_EQ(years.size(), 20);
        EXPECT_EQ(years.count(u"2019"_s), 1);
        const int row = int(years.indexOf(u"2019"_s));
        EXPECT_EQ(Cell(dm, row, u"LossCO"), u"200"_s) << "the later row of the year stays";
        EXPECT_EQ(Cell(dm, row + 1, u"LossCO"), u"50"_s);
    }
    {
        // Outside the window: an expired pre-2018 loss and empty rows go; a
        // loss of 2018 or later carries on past 20 years; a loss of a year to
        // come or without a year stays for the preparer to correct.
        TDmCClc dm;
        dm.SetReturnYear(2039);
        NolRows(dm, {{u"2017"_s, u"700"_s}, {u"2018"_s, u"5000"_s}, {u"2012"_s, {}}, {u"2040"_s, u"90"_s},
                     {u"2041"_s, {}}, {QString(), u"60"_s}, {QString(), {}}});
        dm.csNOLDeduc->Add20YearsOfNOL(-1);
        const QStringList years = Years(dm);
        // Return year 2039, window 2019 to 2038. The 2017 loss, the blank 2012 and 2041 rows and
        // the fully blank row go. The 2018 loss, the 2040 loss and the loss without a year stay,
        // so 20 + 3 = 23 rows.
        EXPECT_EQ(years.size(), 23);
        EXPECT_FALSE(years.contains(u"2017"_s));
        EXPECT_FALSE(years.contains(u"2012"_s));
        EXPECT_FALSE(years.contains(u"2041"_s));
        EXPECT_TRUE(years.contains(u"2018"_s));
        EXPECT_TRUE(years.contains(u"2040"_s));
        EXPECT_EQ(years.count(QString()), 1);
    }
    {
        // Another base year adds its window but deletes nothing.
        TDmCClc dm;
        dm.SetReturnYear(2023);
        NolRows(dm, {{u"1999"_s, u"10"_s}});
        // A base year other than the return year adds 2004 to 2023 and deletes nothing. The 1999
        // row sorts first, giving 21 rows.
        dm.csNOLDeduc->Add20YearsOfNOL(2024);
        EXPECT_EQ(dm.soNOL->RowCount(), 21);
        EXPECT_EQ(Cell(dm, 0, u"Year"), u"1999"_s);
    }
}

TEST(CorpNol, RolloverCarriesWhatRemains)
{
    {
        TDmCClc dm;
        dm.SetReturnYear(2023);
        // No rows and no loss this year leave the grid empty.
        dm.csNOLDeduc->Rollover();
        EXPECT_EQ(dm.soNOL->RowCount(), 0) << "no rows and no loss: nothing";
    }
    {
        TDmCClc dm;
        dm.SetReturnYear(2023);
        // A 12000 loss year: the rollover lays out next year's window, 2004 to 2023, with the
        // 12000 under 2023.
        dm.cePg1BeforeNetOpLoss->SetText(u"-12000"_s);
        dm.CalcNOL();
        dm.csNOLDeduc->Rollover();
        const QStringList years = Years(dm);
        ASSERT_EQ(years.size(), 20) << "next year's window";
        EXPECT_EQ(years.first(), u"2004"_s);
        EXPECT_EQ(years.last(), u"2023"_s);
        EXPECT_EQ(Cell(dm, 19, u"LossCO"), u"12000"_s);
    }
    {
        TDmCClc dm;
        dm.SetReturnYear(2023);
        dm.cePg1BeforeNetOpLoss->SetText(u"100000"_s);
        NolRows(dm, {{u"2003"_s, u"4000"_s}, {u"2016"_s, u"30000"_s}, {u"2019"_s, u"150000"_s}});
        dm.CalcNOL();  // 2003 and 2016 in full, 80 % of 66,000 = 52,800 of 2019
        dm.csNOLDeduc->Rollover();
        const QStringList years = Years(dm);
        // The window for 2024 starts at 2004, so the 2003 loss is dropped.
        EXPECT_FALSE(years.contains(u"2003"_s)) << "its twenty years are over";
        EXPECT_EQ(Cell(dm, int(years.indexOf(u"2016"_s)), u"LossCO"), QString()) << "used up";
        // 150000 less the 52800 used.
        EXPECT_EQ(Cell(dm, int(years.indexOf(u"2019"_s)), u"LossCO"), u"97200"_s);
        EXPECT_EQ(Cell(dm, int(years.indexOf(u"2023"_s)), u"LossCO"), QString()) << "no loss this year";
        EXPECT_EQ(years.count(u"2023"_s), 1);
        EXPECT_EQ(years.size(), 20);
    }
    {
        // A loss of 2018 is not dropped after twenty years.
        TDmCClc dm;
        // 80 % of 1000 is 800, so 6000 - 800 = 5200 carries on. It stays even though 2018 falls
        // before next year's window of 2019 to 2038.
        dm.SetReturnYear(2038);
        dm.cePg1BeforeNetOpLoss->SetText(u"1000"_s);
        NolRows(dm, {{u"2018"_s, u"6000"_s}});
        dm.CalcNOL();
        dm.csNOLDeduc->Rollover();
        const QStringList years = Years(dm);
        ASSERT_TRUE(years.contains(u"2018"_s));
        EXPECT_EQ(Cell(dm, int(years.indexOf(u"2018"_s)), u"LossCO"), u"5200"_s);
    }
}
