// Net operating losses: the pooled years up to 2017 shared by the
// activities, each activity's own years from 2018, their year rows and the
// year-end roll.

#include "modules/exempt/ubit/Tclc990TBed_fixture.h"
#include "modules/exempt/ubit/Tclc990TNOL.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Collects a column's text in row order, blanks included, so whole columns can be compared.
QStringList Column(TCalcSchedule* table, const char* column)
{
    QStringList values;
    for (int row = 0; row < table->RowCount(); ++row)
        values << TSchABed::Get(table, row, column);
    return values;
}

QStringList Years(int first, int last)
{
    QStringList years;
    for (int year = first; year <= last; ++year)
        years << QString::number(year);
    return years;
}

// Every pooled year open again, as the return's computation leaves them
// before the activities draw on them.
void OpenPooled(TCalcSchedule* pooled)
{
    // Without this, CORemaining is blank, CalcRecord finds nothing open and no year is drawn on.
    for (int row = 0; row < pooled->RowCount(); ++row)
        TSchABed::Set(pooled, row, {{"Used", QString()}, {"Remaining", QString()},
                                    {"CORemaining", TSchABed::Get(pooled, row, "LossCO")}});
}

}  // namespace

TEST(Dm990TNOLYears, PooledYearsRunFromTwentyYearsBackThrough2017)
{
    struct {
        int year;
        QStringList years;
    } const cases[] = {{2023, Years(2003, 2017)}, {2037, {u"2017"_s}}, {2038, {}}};
    for (const auto& c : cases) {
        TSchABed bed(c.year);
        bed.Dm.AddNOLYearsThru2017();
        EXPECT_EQ(Column(bed.Dm.so990TNOL, "Year"), c.years) << c.year;
    }
}

TEST(Dm990TNOLYears, DuplicateAndExpiredYearsGoAndTheRestIsSorted)
{
    TSchABed bed(2023);
    // 2002 and 2019 fall outside 2003 to 2017 and are pruned; 2003 is held twice, and the later
    // row, LossCO 2, survives.
    bed.Pooled(2002, u"100"_s);
    bed.Pooled(2003, u"1"_s);
    bed.Pooled(2010, u"7000"_s);
    bed.Pooled(2003, u"2"_s);
    bed.Pooled(2019, u"5"_s);
    bed.Dm.AddNOLYearsThru2017();
    EXPECT_EQ(Column(bed.Dm.so990TNOL, "Year"), Years(2003, 2017));
    // Of a year held twice the row nearer the end stays; other years keep their carryover.
    EXPECT_EQ(TSchABed::Get(bed.Dm.so990TNOL, 0, "LossCO"), u"2"_s);
    // Row 7 is 2010, seven years after 2003.
    EXPECT_EQ(TSchABed::Get(bed.Dm.so990TNOL, 7, "LossCO"), u"7000"_s);
}

TEST(Dm990TNOLYears, SiloedYearsRunFrom2018ToTheYearBefore)
{
    {
        TSchABed bed(2018);
        const int a = bed.Activity();
        // On a 2018 return the range 2018 to 2017 is empty, so nothing is added.
        bed.Dm.CreateSiloedNOLYears(a);
        EXPECT_EQ(bed.Dm.Getso990TSchANOL(a)->RowCount(), 0);
        // A negative activity row returns with no effect.
        bed.Dm.CreateSiloedNOLYears(-1);
    }
    TSchABed bed(2023);
    const int a = bed.Activity();
    TCalcSchedule* years = bed.Dm.Getso990TSchANOL(a);
    TSchABed::Add(years, {{"Year", u"2020"_s}, {"LossCO", u"800"_s}});
    TSchABed::Add(years, {{"Year", u"2016"_s}, {"LossCO", u"9"_s}});
    bed.Dm.CreateSiloedNOLYears(a);
    // No pruning keeps 2016 first; 2020 sits at index 3, after 2016, 2018 and 2019, and keeps its
    // 800.
    EXPECT_EQ(Column(years, "Year"), QStringList{u"2016"_s} + Years(2018, 2022));
    EXPECT_EQ(TSchABed::Get(years, 3, "LossCO"), u"800"_s);
}

TEST(Tclc990TNOL, ActivitiesDrawOnTheOldestPooledYearsInTurn)
{
    TSchABed bed(2023);
    bed.Pooled(2010, u"40000"_s);
    bed.Pooled(2015, u"25000"_s);
    bed.Pooled(2016, u"3000"_s);
    OpenPooled(bed.Dm.so990TNOL);
    Tclc990TNOL nol(bed.Dm.so990TNOL);
    nol.BusCode = u"111"_s;
    // Activity 111 takes 30,000 of the 2010 year's 40,000, leaving 10,000 open and nothing for
    // 2015 or 2016.
    nol.SetLossRemaining(30000);
    nol.CalcTotals();
    EXPECT_EQ(nol.GetBusActUsed(), u"30000"_s);
    nol.BusCode = u"222"_s;
    // Activity 222, with 50,000, takes the 10,000 left of 2010, then 25,000 and 3,000: 38,000 in
    // all, leaving 12,000 of income.
    nol.SetLossRemaining(50000);
    nol.CalcTotals();
    EXPECT_EQ(nol.GetBusActUsed(), u"38000"_s);
    EXPECT_EQ(nol.GetAllBusActNOL(), u"38000"_s);
    EXPECT_EQ(nol.LossRemaining(), 12000);

    TCalcSchedule* pooled = bed.Dm.so990TNOL;
    EXPECT_EQ(Column(pooled, "Used"), (QStringList{u"40000"_s, u"25000"_s, u"3000"_s}));
    EXPECT_EQ(Column(pooled, "Remaining"), (QStringList{u"0"_s, u"0"_s, u"0"_s}));
    TCalcSchedule* uses = pooled->GetEmbSch(0, 0);
    EXPECT_EQ(Column(uses, "BusAct"), (QStringList{u"111"_s, u"222"_s}));
    // The 2010 log holds both activities' draws, 30,000 and 10,000.
    EXPECT_EQ(Column(uses, "Amount"), (QStringList{u"30000"_s, u"10000"_s}));
    EXPECT_EQ(nol.GetNOL2017(), u"68000"_s);
    EXPECT_EQ(nol.GetTotalDeduc(), u"68000"_s);
    EXPECT_EQ(nol.GetTotalRemaining(), u"0"_s);
    EXPECT_EQ(nol.GetNOL2017TotalLossCO(), 68000);
}

TEST(Tclc990TNOL, AnActivityWithoutIncomeUsesNothingAndKeepsTheOthersUse)
{
    TSchABed bed(2023);
    bed.Pooled(2010, u"40000"_s);
    bed.Pooled(2015, u"25000"_s);
    OpenPooled(bed.Dm.so990TNOL);
    Tclc990TNOL nol(bed.Dm.so990TNOL);
    nol.BusCode = u"111"_s;
    nol.SetLossRemaining(30000);
    nol.CalcTotals();
    nol.BusCode = u"222"_s;
    // With no income, the second pass rewrites Remaining from the open balances and leaves the
    // 30,000 Used on 2010.
    nol.SetLossRemaining(0);
    nol.CalcTotals();
    TCalcSchedule* pooled = bed.Dm.so990TNOL;
    EXPECT_EQ(Column(pooled, "Used"), (QStringList{u"30000"_s, u"0"_s}));
    EXPECT_EQ(Column(pooled, "Remaining"), (QStringList{u"10000"_s, u"25000"_s}));
    // Each year still balances: LossCO equals Used plus Remaining.
    for (int row = 0; row < pooled->RowCount(); ++row)
        EXPECT_EQ(TSchABed::Get(pooled, row, "LossCO").toLongLong(),
                  TSchABed::Get(pooled, row, "Used").toLongLong() + TSchABed::Get(pooled, row, "Remaining").toLongLong());
    EXPECT_EQ(nol.GetAllBusActNOL(), QString());
}

TEST(Tclc990TNOL, SiloedYearsFollowThePooledOnes)
{
    TSchABed bed(2023);
    bed.Pooled(2015, u"500"_s);
    const int a = bed.Activity();
    TCalcSchedule* own = bed.Dm.Getso990TSchANOL(a);
    TSchABed::Add(own, {{"Year", u"2019"_s}, {"LossCO", u"800"_s}});
    TSchABed::Add(own, {{"Year", u"2020"_s}, {"LossCO", u"-50"_s}});
    TSchABed::Add(own, {{"Year", u"2021"_s}, {"LossCO", u"900"_s}});
    TSchABed::Add(own, {{"Year", u"2022"_s}});
    OpenPooled(bed.Dm.so990TNOL);
    Tclc990TNOL nol(bed.Dm.so990TNOL);
    nol.soSiloed = own;
    // The 1,500 of income takes 500 from 2015; the 1,000 left is capped at 800 on a 2023 return.
    nol.SetLossRemaining(1500);
    nol.CalcTotals();
    // The 1,000 the pooled year leaves admits 800 of the later losses.
    EXPECT_EQ(Column(own, "Used"), (QStringList{u"800"_s, u"0"_s, u"0"_s, QString()}));
    // The -50 year and the 2021 year come after the cap is spent, so Used is 0 and Remaining is 0
    // and 900; the blank 2022 row stays blank.
    EXPECT_EQ(Column(own, "Remaining"), (QStringList{u"0"_s, u"0"_s, u"900"_s, QString()}));
    EXPECT_EQ(nol.GetNOL2018(), u"800"_s);
    EXPECT_EQ(nol.GetNOL2017(), u"500"_s);
    // The income left is 1,000 less the 800 used, not the spent cap.
    EXPECT_EQ(nol.LossRemaining(), 200);
    // 800 - 50 + 900 = 1,650.
    EXPECT_EQ(nol.GetTotalSiloedLossCO(a), u"1650"_s);
    EXPECT_EQ(nol.GetTotalSiloedRemaining(a), u"900"_s);
}

TEST(Tclc990TNOL, RolloverCarriesWhatRemainsAndDropsExpiredYears)
{
    TSchABed bed(2023);
    TCalcSchedule* pooled = bed.Dm.so990TNOL;
    bed.Pooled(2003, u"100"_s);
    const int used = bed.Pooled(2010, u"4000"_s);
    const int part = bed.Pooled(2012, u"5000"_s);
    const int idle = bed.Pooled(2015, u"700"_s);
    TSchABed::Set(pooled, used, {{"Used", u"4000"_s}, {"Remaining", u"0"_s}});
    TSchABed::Set(pooled, part, {{"Used", u"1000"_s}, {"Remaining", u"4000"_s}, {"CORemaining", u"4000"_s}});
    TSchABed::Set(pooled, idle, {{"Used", u"0"_s}, {"Remaining", u"0"_s}});
    TSchABed::Add(pooled->GetEmbSch(part, 0), {{"BusAct", u"111"_s}, {"Amount", u"1000"_s}});
    // Closing 2023 drops 2003; 2010 was fully used, so its LossCO goes blank, 2012 carries its
    // 4,000 Remaining, and the idle 2015 year keeps 700.
    Tclc990TNOL(pooled).Rollover();
    EXPECT_EQ(Column(pooled, "Year"), (QStringList{u"2010"_s, u"2012"_s, u"2015"_s}));
    EXPECT_EQ(Column(pooled, "LossCO"), (QStringList{QString(), u"4000"_s, u"700"_s}));
    EXPECT_EQ(Column(pooled, "Used"), (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(Column(pooled, "CORemaining"), (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(pooled->GetEmbSch(1, 0)->RowCount(), 0);
}

TEST(Tclc990TNOL, RolloverOfAnActivityStartsTheClosingYearsLoss)
{
    TSchABed bed(2023);
    // BeforeNOL -12,000 makes this a loss year, so its rows carry LossCO whole despite the
    // Remaining 3 given.
    const int loss = bed.Activity({{"BusCode", u"111"_s}, {"BeforeNOL", u"-12000"_s}});
    TCalcSchedule* own = bed.Dm.Getso990TSchANOL(loss);
    for (int year = 2018; year <= 2022; ++year)
        TSchABed::Add(own, {{"Year", QString::number(year)}, {"LossCO", QString::number(year)},
                            {"Used", u"5"_s}, {"Remaining", u"3"_s}});
    const int gain = bed.Activity({{"BusCode", u"222"_s}, {"BeforeNOL", u"1000"_s}});
    TCalcSchedule* other = bed.Dm.Getso990TSchANOL(gain);
    TSchABed::Add(other, {{"Year", u"2020"_s}, {"LossCO", u"1500"_s}, {"Used", u"1000"_s}, {"Remaining", u"500"_s}});
    TSchABed::Add(other, {{"Year", u"2021"_s}, {"LossCO", u"300"_s}, {"Used", u"300"_s}, {"Remaining", u"0"_s}});
    // An activity with income and no siloed rows does not take part and stays empty.
    const int quiet = bed.Activity({{"BeforeNOL", u"400"_s}});

    Tclc990TNOL nol;
    for (int row : {loss, gain, quiet})
        nol.RolloverSiloed(row);
    // A loss year uses nothing, so every carryover stays.
    EXPECT_EQ(Column(own, "Year"), Years(2018, 2023));
    EXPECT_EQ(Column(own, "LossCO"), Years(2018, 2022) + QStringList{u"12000"_s});
    EXPECT_EQ(Column(own, "Used"), QStringList(6));
    // The gain activity gets rows for 2018, 2019, 2022 and 2023; only 2020 carries, its 500
    // Remaining.
    EXPECT_EQ(Column(other, "Year"), Years(2018, 2023));
    EXPECT_EQ(Column(other, "LossCO"), (QStringList{QString(), QString(), u"500"_s, QString(), QString(), QString()}));
    EXPECT_EQ(bed.Dm.Getso990TSchANOL(quiet)->RowCount(), 0);

    // 111 totals 2018 through 2022 (10,100) plus 12,000, giving 22,100; the quiet activity has no
    // rows and is skipped.
    EXPECT_EQ(bed.Dm.GetSiloedLossCOByActivity(), u"111\t22100\n222\t500"_s);
}

TEST(Tclc990TNOL, NoActivitiesReportNoSiloedCarryover)
{
    TSchABed bed(2023);
    EXPECT_EQ(bed.Dm.GetSiloedLossCOByActivity(), QString());
    const int a = bed.Activity({{"BusCode", u"111"_s}});
    // A zero carryover is not listed.
    TSchABed::Add(bed.Dm.Getso990TSchANOL(a), {{"Year", u"2019"_s}, {"LossCO", u"0"_s}});
    EXPECT_EQ(bed.Dm.GetSiloedLossCOByActivity(), QString());
}
