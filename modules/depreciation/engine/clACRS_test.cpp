/*
 * Tests ACRS through the engine as a whole rather than through CalcZaz. TAcrsBed builds a data
 * module with one group, adds an asset with a single book F row holding method, life and cost, and
 * collects the asset's regular-book amount for each tax year in a range. The tables check whole
 * recovery schedules and disposals, the choice between the two low-income housing tables, the
 * month column GetACRSRates reads, and how a short year is counted once it becomes a prior year.
 */
#include "modules/depreciation/engine/clACRS.h"

#include "modules/depreciation/engine/ZazData_fixture.h"
#include "modules/depreciation/engine/clZazCalc.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct TAcrsBed {
    explicit TAcrsBed(int taxYear) : Bed(taxYear)
    {
        // The group is added before Init, so the bed is set up with that group in place.
        G = Bed.Dm.AddGroup();
        Bed.Init();
    }
    // The asset columns are passed in, so extra columns such as Sold or AltRecov go in the same
    // row as the date and type.
    int Add(const QString& dateAcq, QChar type, QChar method, int life, qint64 cost, TColumnValues asset = {})
    {
        asset.push_back({u"DateAcq"_s, dateAcq});
        asset.push_back({u"AssetType"_s, QString(type)});
        return Bed.Dm.AddAsset(G, asset,
                               {{{u"Book"_s, u"F"_s},
                                 {u"Method"_s, QString(method)},
                                 {u"Life"_s, QString::number(life)},
                                 {u"Cost"_s, QString::number(cost)}}});
    }
    // Each expected vector holds one amount per tax year from from to to inclusive, so 1985 to
    // 1990 gives six values.
    std::vector<qint64> Follow(int a, int from, int to)
    {
        std::vector<qint64> zaz;
        for (const TZazYear& y : FollowAsset(Bed, G, a, biReg, from, to))
            zaz.push_back(y.Zaz);
        return zaz;
    }
    TZazTestBed Bed;
    int G = 0;
};

struct TAcrsCase {
    const char* Name;
    QChar Type;
    QChar Method;
    int Life;
    const char16_t* Acquired;
    const char16_t* Sold;
    int From;
    int To;
    // A cost of 100,000 makes each amount read as the rate in thousandths: 15,000 is 15 percent.
    std::vector<qint64> Expected;  // of a cost of 100,000
};

TEST(ACRS, StatutoryTablesFollowedToTheirLastYear)
{
    // In the 5-year case, 15, 22 and three years of 21 already sum to 100 percent, so the sixth
    // year is capped to 0. In the straight-line case, method O over 5 years takes 1/5, or 20,000,
    // each year.
    const TAcrsCase cases[] = {
        {"5-year: 15, 22, 21, 21, 21 percent", u'P', u'A', 5, u"03/01/85", u"", 1985, 1990,
         {15000, 22000, 21000, 21000, 21000, 0}},
        {"3-year: 25, 38, 37 percent", u'P', u'A', 3, u"07/01/83", u"", 1983, 1986, {25000, 38000, 37000, 0}},
        // 19-year real property placed in service in March: the R19 tables,
        // 4.2 percent from year 10, and what is left in year 20.
        {"19-year real property, March", u'R', u'A', 19, u"03/10/86", u"", 1986, 2006,
         {7300, 8500, 7700, 7000, 6400, 5800, 5300, 4800, 4300, 4200, 4200, 4200, 4200, 4200, 4200, 4200, 4200,
          4200, 4200, 900, 0}},
        // 15-year real property of December: 95 percent in 15 years, the rest
        // at the straight-line rate in year 16.
        {"15-year real property, December", u'R', u'A', 15, u"12/05/83", u"", 1983, 2000,
         {1000, 12000, 10000, 9000, 8000, 7000, 6000, 6000, 6000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 0,
          0}},
        {"straight-line ACRS, 5 years", u'P', u'O', 5, u"03/01/85", u"", 1985, 1990,
         {20000, 20000, 20000, 20000, 20000, 0}},
        {"5-year sold in year 3", u'P', u'A', 5, u"03/01/85", u"06/30/87", 1985, 1988, {15000, 22000, 0, 0}},
        // 19-year property sold in April keeps 3.5 months of the year.
        {"19-year sold in April of year 3", u'R', u'A', 19, u"03/10/86", u"04/20/88", 1986, 1989,
         {7300, 8500, 2246, 0}},
    };
    for (const TAcrsCase& c : cases) {
        TAcrsBed t(c.From);
        const int a = t.Add(QString::fromUtf16(c.Acquired), c.Type, c.Method, c.Life, 100000,
                            {{u"Sold"_s, QString::fromUtf16(c.Sold)}});
        EXPECT_EQ(t.Follow(a, c.From, c.To), c.Expected) << c.Name;
    }
}

TEST(ACRS, LowIncomeHousingTablesDependOnTheDatePlacedInService)
{
    struct TCase {
        const char16_t* Acquired;
        qint64 SecondYear;
    };
    // The 1985 acquisition reads LB row 2 for June, 12.3 percent; the 1984 acquisition takes the
    // older second-year rate of 12 for a month before 8.
    const TCase cases[] = {{u"06/10/85", 12300}, {u"06/10/84", 12000}};
    for (const TCase& c : cases) {
        const QString acquired = QString::fromUtf16(c.Acquired);
        // The tax year comes from the date's two-digit year, so 06/10/85 gives 1985.
        const int year = 1900 + acquired.right(2).toInt();
        TAcrsBed t(year);
        const int a = t.Add(acquired, u'L', u'A', 15, 100000);
        EXPECT_EQ(t.Follow(a, year, year + 1)[1], c.SecondYear) << acquired.toStdString();
    }
}

TEST(ACRS, GetACRSRatesReadsTheMonthColumn)
{
    TAcrsBed t(1986);
    const int a = t.Add(u"03/10/86"_s, u'R', u'A', 19, 100000);
    TCurrentAsset asset(t.Bed.Ctx);
    asset->LoadRecord(t.G, a);
    TACRSobj acrs(t.Bed.Ctx);
    // Calculate is run first so the rate lookups see an asset that has been loaded and computed.
    acrs.Calculate({acCurrent});
    // These read R19 row 1 column 3 (7.3) and row 9 column 12 (4.7); year 12 is past the tables
    // and takes the flat 4.2.
    EXPECT_NEAR(double(acrs.GetACRSRates(1, 3, 20, 1.0L / 19)), 0.073, 1e-7);
    EXPECT_NEAR(double(acrs.GetACRSRates(9, 12, 20, 1.0L / 19)), 0.047, 1e-7);
    EXPECT_NEAR(double(acrs.GetACRSRates(12, 3, 20, 1.0L / 19)), 0.042, 1e-7);
    EXPECT_EQ(acrs.GetACRSRates(1, 0, 20, 1.0L / 19), 0);  // no month, no rate
}

TEST(ACRS, APriorShortYearKeepsItsEightMonths)
{
    // Straight-line ACRS over an alternate 45 years: the short year of 2022
    // must count in later years as it did when it was the current year.
    TAcrsBed t(2022);
    // An alternate period of 45 overrides method A with O and life 45, so 90,000 recovers 2,000 a
    // year.
    const int a = t.Add(u"06/15/86"_s, u'R', u'A', 19, 90000, {{u"AltRecov"_s, u"45"_s}});
    // A current short year beginning in May runs 8 months, so the current year takes 2,000 times
    // 8/12, about 1,333.3, rounded to 1,333.
    t.Bed.Dm.Set(u"ceCurrentShortYearBeginMo", u"5"_s);
    t.Bed.Init();
    TCurrentAsset asset(t.Bed.Ctx);
    asset->LoadRecord(t.G, a);
    RecalcAssetZaz(t.Bed.Ctx, {acPrior});
    const qint64 prior2022 = asset->Prior().AsInt();
    RecalcAssetZaz(t.Bed.Ctx, {acCurrent});
    const qint64 short2022 = asset->GetZaz(0).AsInt();
    EXPECT_EQ(short2022, 1333);  // 2,000 a year for 8 months

    // The same 2022 span is then set up as the prior short year of a 2023 return; the prior total
    // recomputed there must include exactly the 1,333 that 2022 took.
    t.Bed.Dm.Set(u"ceCurrentShortYearBeginMo", QString());
    t.Bed.Dm.Set(u"cePriorShortYearBegin", u"05/01/22"_s);
    t.Bed.Dm.Set(u"cePriorShortYearEnd", u"12/31/22"_s);
    t.Bed.SetCalendarYear(2023);
    TCurrentAsset later(t.Bed.Ctx);
    later->LoadRecord(t.G, a);
    RecalcAssetZaz(t.Bed.Ctx, {acPrior});
    EXPECT_EQ(later->Prior().AsInt(), prior2022 + short2022);
}

}  // namespace
