#include "modules/depreciation/engine/clMACRS.h"

#include "modules/depreciation/engine/ZazData_fixture.h"
#include "modules/depreciation/engine/clZazCalc.h"

#include "host/runtime/calc/CalcItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Publication 946, Table A-1 (half-year convention), in percent.
struct TTableA1 {
    int Life;
    QChar Method;
    std::vector<double> Percent;
};

const std::vector<TTableA1>& TableA1()
{
    static const std::vector<TTableA1> table = {
        {3, u'M', {33.33, 44.45, 14.81, 7.41}},
        {5, u'M', {20.00, 32.00, 19.20, 11.52, 11.52, 5.76}},
        {7, u'M', {14.29, 24.49, 17.49, 12.49, 8.93, 8.92, 8.93, 4.46}},
        {10, u'M', {10.00, 18.00, 14.40, 11.52, 9.22, 7.37, 6.55, 6.55, 6.56, 6.55, 3.28}},
        {15, u'2', {5.00, 9.50, 8.55, 7.70, 6.93, 6.23, 5.90, 5.90, 5.91, 5.90, 5.91, 5.90, 5.91, 5.90, 5.91, 2.95}},
        {20, u'2', {3.750, 7.219, 6.677, 6.177, 5.713, 5.285, 4.888, 4.522, 4.462, 4.461, 4.462,
                    4.461, 4.462, 4.461, 4.462, 4.461, 4.462, 4.461, 4.462, 4.461, 2.231}},
    };
    return table;
}

qint64 Dollars(double percentOf100k) { return qint64(std::llround(percentOf100k * 1000)); }

// A test bed with one group and the tax tables on or off.
struct TMacrsBed {
    explicit TMacrsBed(int taxYear = 2024, bool tables = true) : Bed(taxYear)
    {
        Bed.Dm.Set(u"ceUseTaxTables", tables ? u"Y"_s : u"N"_s);
        // No bonus unless a test asks for it, so the tables show through.
        Bed.Dm.Set(u"ceStimulusLives", u"$3$5$7$10$15$20$"_s);
        G = Bed.Dm.AddGroup();
        Bed.Init();
    }
    int Add(const QString& dateAcq, QChar type, QChar method, int life, qint64 cost, TColumnValues asset = {},
            TColumnValues book = {})
    {
        asset.push_back({u"DateAcq"_s, dateAcq});
        asset.push_back({u"AssetType"_s, QString(type)});
        book.push_back({u"Book"_s, u"F"_s});
        book.push_back({u"Method"_s, QString(method)});
        book.push_back({u"Life"_s, QString::number(life)});
        book.push_back({u"Cost"_s, QString::number(cost)});
        return Bed.Dm.AddAsset(G, asset, {book});
    }
    std::vector<qint64> Follow(int a, int from, int to, TBookIndex book = biReg)
    {
        std::vector<qint64> zaz;
        for (const TZazYear& y : FollowAsset(Bed, G, a, book, from, to))
            zaz.push_back(y.Zaz);
        return zaz;
    }
    TZazTestBed Bed;
    int G = 0;
};

// ------------------------------------------------------------ the IRS tables

TEST(MACRSTablePercent, EqualsPublication946TableA1)
{
    for (const TTableA1& c : TableA1()) {
        const long double rate = (c.Method == u'M' ? 2.0L : 1.5L) / c.Life;
        for (size_t n = 0; n < c.Percent.size(); ++n)
            EXPECT_NEAR(double(MACRSTablePercent(int(n), c.Life, rate, 0.5L)), c.Percent[n], 1e-9)
                << c.Life << "-year, year " << n + 1;
    }
}

TEST(MACRSTablePercent, MidQuarterFirstYearsFollowTablesA2ToA5)
{
    // 5-year property placed in service in each quarter.
    const double first[] = {35.00, 25.00, 15.00, 5.00};
    const double second[] = {26.00, 30.00, 34.00, 38.00};
    const long double f[] = {0.875L, 0.625L, 0.375L, 0.125L};
    for (int q = 0; q < 4; ++q) {
        EXPECT_NEAR(double(MACRSTablePercent(0, 5, 0.4L, f[q])), first[q], 1e-9) << "quarter " << q + 1;
        EXPECT_NEAR(double(MACRSTablePercent(1, 5, 0.4L, f[q])), second[q], 1e-9) << "quarter " << q + 1;
    }
}

TEST(MACRSTables, EveryYearOfTableA1IsItsPercentageOfTheBasis)
{
    for (const TTableA1& c : TableA1()) {
        TMacrsBed t(2020);
        const int a = t.Add(u"06/15/20"_s, u'P', c.Method, c.Life, 100000);
        const std::vector<qint64> zaz = t.Follow(a, 2020, 2020 + int(c.Percent.size()));
        for (size_t n = 0; n < c.Percent.size(); ++n)
            EXPECT_EQ(zaz[n], Dollars(c.Percent[n])) << c.Life << "-year, year " << n + 1;
        EXPECT_EQ(zaz.back(), 0) << c.Life << "-year, the year after the last";
    }
}

TEST(MACRSTables, RealPropertyFirstAndFullYears)
{
    struct TCase {
        const char16_t* Acquired;
        int Life;
        qint64 FirstYear;
        qint64 FullYear;
    };
    const TCase cases[] = {
        {u"01/15/24", 27, 3485, 3636},  // residential rental, January
        {u"03/10/24", 27, 2879, 3636},  // March: 9.5 months
        {u"01/15/24", 39, 2461, 2564},  // nonresidential, January
        {u"03/10/24", 39, 2033, 2564},
        {u"12/01/24", 39, 107, 2564},
    };
    for (const TCase& c : cases) {
        TMacrsBed t(2024);
        const int a = t.Add(QString::fromUtf16(c.Acquired), u'R', u'3', c.Life, 100000);
        const std::vector<qint64> zaz = t.Follow(a, 2024, 2026);
        EXPECT_EQ(zaz[0], c.FirstYear) << c.Life << " acquired " << QString::fromUtf16(c.Acquired).toStdString();
        EXPECT_EQ(zaz[1], c.FullYear) << c.Life;
        EXPECT_EQ(zaz[2], c.FullYear) << c.Life;
    }
}

TEST(MACRSTables, ResidentialRentalRecoversItsWholeBasisIncludingTheLastHalfYear)
{
    // Placed in service in July: 5.5 months, 27 full years, and half a month
    // in the 29th year.
    TMacrsBed t(2020);
    const int a = t.Add(u"07/10/20"_s, u'R', u'3', 27, 100000);
    const std::vector<qint64> zaz = t.Follow(a, 2020, 2049);
    EXPECT_EQ(zaz[0], 1667);
    for (size_t y = 1; y <= 27; ++y)
        EXPECT_EQ(zaz[y], 3636) << "year " << y + 1;
    EXPECT_EQ(zaz[28], 100000 - 1667 - 27 * 3636);
    EXPECT_EQ(zaz[29], 0);
}

// ------------------------------------------------------------ tables on and off

TEST(MACRSFormula, DecliningBalanceSwitchesToStraightLineWithoutTheTables)
{
    TMacrsBed t(2020, false);
    const int five = t.Add(u"06/15/20"_s, u'P', u'M', 5, 100000);
    EXPECT_EQ(t.Follow(five, 2020, 2026), (std::vector<qint64>{20000, 32000, 19200, 11520, 11520, 5760, 0}));
    // Unrounded rates: 14,286 where the table gives 14.29 percent.
    const int seven = t.Add(u"06/15/20"_s, u'P', u'M', 7, 100000);
    const std::vector<qint64> zaz = t.Follow(seven, 2020, 2028);
    EXPECT_EQ(zaz[0], 14286);
    EXPECT_EQ(zaz[1], 24490);
    qint64 total = 0;
    for (qint64 z : zaz)
        total += z;
    EXPECT_EQ(total, 100000);
}

// ------------------------------------------------------------ conventions

TEST(MACRSConventions, MidQuarterFirstYearByQuarter)
{
    struct TCase {
        const char16_t* Acquired;
        qint64 Expected;
    };
    const TCase cases[] = {{u"02/10/24", 35000}, {u"05/10/24", 25000}, {u"08/10/24", 15000}, {u"11/10/24", 5000}};
    for (bool tables : {true, false}) {
        for (const TCase& c : cases) {
            TMacrsBed t(2024, tables);
            const int a = t.Add(QString::fromUtf16(c.Acquired), u'P', u'M', 5, 100000, {{u"MidQtr"_s, u"Y"_s}});
            EXPECT_EQ(t.Follow(a, 2024, 2024)[0], c.Expected)
                << QString::fromUtf16(c.Acquired).toStdString() << (tables ? " with tables" : " formula");
        }
    }
}

TEST(MACRSConventions, MidQuarterInAnEightMonthShortYear)
{
    // A current short year May to December: quarters of two months, each
    // placed in service at the first day of its second month.
    struct TCase {
        const char16_t* Acquired;
        qint64 Expected;  // 40 percent of 100,000 for 7, 5, 3 and 1 months
    };
    const TCase cases[] = {{u"05/20/24", 23333}, {u"08/31/24", 16667}, {u"09/01/24", 10000}, {u"12/31/24", 3333}};
    for (const TCase& c : cases) {
        TMacrsBed t(2024, false);
        t.Bed.Dm.Set(u"ceCurrentShortYearBeginMo", u"5"_s);
        t.Bed.Init();
        ASSERT_EQ(t.Bed.Ctx.ProgDates->ShortYear().ExactMonths(), 8);
        const int a = t.Add(QString::fromUtf16(c.Acquired), u'P', u'M', 5, 100000, {{u"MidQtr"_s, u"Y"_s}});
        TCurrentAsset asset(t.Bed.Ctx);
        asset->LoadRecord(t.G, a);
        RecalcAssetZaz(t.Bed.Ctx, {acCurrent});
        EXPECT_EQ(asset->GetZaz(0).AsInt(), c.Expected) << QString::fromUtf16(c.Acquired).toStdString();
    }
}

TEST(MACRSConventions, HalfYearShortYearUsesItsMonths)
{
    // Nine months (April to December): 9/12 of the half-year amount.
    TMacrsBed t(2024, false);
    t.Bed.Dm.Set(u"ceCurrentShortYearBeginMo", u"4"_s);
    t.Bed.Init();
    const int a = t.Add(u"06/15/24"_s, u'P', u'M', 5, 100000);
    TCurrentAsset asset(t.Bed.Ctx);
    asset->LoadRecord(t.G, a);
    RecalcAssetZaz(t.Bed.Ctx, {acCurrent});
    EXPECT_EQ(asset->GetZaz(0).AsInt(), 15000);
}

// ------------------------------------------------------------ dispositions

struct TLifeCase {
    const char* Name;
    QChar Method;
    int Life;
    QChar Type;
    bool MidQtr;
    const char16_t* Acquired;
    const char16_t* Sold;  // empty: held
    int From;
    int To;
    std::vector<qint64> Expected;
};

TEST(MACRSLives, EachConventionFollowedToItsLastYearAndSoldOnTheWay)
{
    const TLifeCase cases[] = {
        // Half-year: held; sold in year 3 (half of 19.20 %); sold in its last year (the whole remainder).
        {"half-year held", u'M', 5, u'P', false, u"06/15/20", u"", 2020, 2026,
         {20000, 32000, 19200, 11520, 11520, 5760, 0}},
        {"half-year sold in year 3", u'M', 5, u'P', false, u"06/15/20", u"03/01/22", 2020, 2024,
         {20000, 32000, 9600, 0, 0}},
        {"half-year sold in its last year", u'M', 5, u'P', false, u"06/15/20", u"03/01/25", 2020, 2026,
         {20000, 32000, 19200, 11520, 11520, 5760, 0}},
        // Mid-quarter, fourth quarter (Table A-5): sold in the second quarter of year 3 keeps 3/8 of that year.
        {"mid-quarter held", u'M', 7, u'P', true, u"11/15/20", u"", 2020, 2028,
         {3570, 27550, 19680, 14060, 10040, 8730, 8730, 7640, 0}},
        {"mid-quarter sold in year 3", u'M', 7, u'P', true, u"11/15/20", u"05/20/22", 2020, 2023,
         {3570, 27550, 7380, 0}},
        {"mid-quarter sold in its last year", u'M', 7, u'P', true, u"11/15/20", u"02/01/2027", 2020, 2028,
         {3570, 27550, 19680, 14060, 10040, 8730, 8730, 7640, 0}},
        // Mid-month (39-year, January): sold in June of year 5 keeps 5.5 months of it.
        {"mid-month sold in year 5", u'3', 39, u'R', false, u"01/15/20", u"06/10/24", 2020, 2025,
         {2461, 2564, 2564, 2564, 1175, 0}},
        // Residential rental of July: its last half month is all the 29th year holds.
        {"mid-month sold in its last year", u'3', 27, u'R', false, u"07/10/20", u"09/10/2048", 2046, 2049,
         {3636, 3636, 100000 - 1667 - 27 * 3636, 0}},
    };
    for (const TLifeCase& c : cases) {
        TMacrsBed t(c.From);
        TColumnValues asset = {{u"Sold"_s, QString::fromUtf16(c.Sold)}};
        if (c.MidQtr)
            asset.push_back({u"MidQtr"_s, u"Y"_s});
        const int a = t.Add(QString::fromUtf16(c.Acquired), c.Type, c.Method, c.Life, 100000, asset);
        EXPECT_EQ(t.Follow(a, c.From, c.To), c.Expected) << c.Name;
    }
}

TEST(MACRSConventions, MidQuarterSaleByQuarter)
{
    // 5-year property of the first quarter (Table A-2: 26.00 % in year 2),
    // sold in each quarter of year 2: 1/8, 3/8, 5/8 or 7/8 of that year.
    struct TCase {
        const char16_t* Sold;
        qint64 Expected;
    };
    const TCase cases[] = {{u"02/15/25", 3250}, {u"05/15/25", 9750}, {u"08/15/25", 16250}, {u"11/15/25", 22750}};
    for (const TCase& c : cases) {
        TMacrsBed t(2024);
        const int a = t.Add(u"02/10/24"_s, u'P', u'M', 5, 100000,
                            {{u"MidQtr"_s, u"Y"_s}, {u"Sold"_s, QString::fromUtf16(c.Sold)}});
        EXPECT_EQ(t.Follow(a, 2024, 2026), (std::vector<qint64>{35000, c.Expected, 0}))
            << QString::fromUtf16(c.Sold).toStdString();
    }
}

TEST(MACRSLives, AcquiredAndSoldInTheSameYear)
{
    struct TCase {
        const char* Name;
        QChar Method;
        int Life;
        QChar Type;
        bool MidQtr;
        qint64 Expected;
    };
    // Half-year and mid-quarter property gets nothing; mid-month property its
    // months from mid-January to mid-June.
    const TCase cases[] = {{"half-year", u'M', 5, u'P', false, 0},
                           {"mid-quarter", u'M', 5, u'P', true, 0},
                           {"mid-month", u'3', 39, u'R', false, 1068}};
    for (const TCase& c : cases) {
        TMacrsBed t(2024);
        TColumnValues asset = {{u"Sold"_s, u"06/10/24"_s}};
        if (c.MidQtr)
            asset.push_back({u"MidQtr"_s, u"Y"_s});
        const int a = t.Add(u"01/15/24"_s, c.Type, c.Method, c.Life, 100000, asset);
        EXPECT_EQ(t.Follow(a, 2024, 2024)[0], c.Expected) << c.Name;
    }
}

TEST(MACRSLives, MidMonthAssetHeldToItsLastYear)
{
    TMacrsBed t(2020);
    const int a = t.Add(u"01/15/20"_s, u'R', u'3', 39, 100000);
    const std::vector<qint64> zaz = t.Follow(a, 2020, 2060);
    EXPECT_EQ(zaz[0], 2461);
    for (size_t y = 1; y <= 38; ++y)
        ASSERT_EQ(zaz[y], 2564) << "year " << y + 1;
    EXPECT_EQ(zaz[39], 100000 - 2461 - 38 * 2564);  // year 40: what is left (0.107 % in the table)
    EXPECT_EQ(zaz[40], 0);
}

TEST(MACRSLives, PriorDepreciationRecomputedEachYearEqualsTheYearsBefore)
{
    for (bool midQtr : {false, true}) {
        TMacrsBed t(2019);
        const int a = t.Add(u"08/20/19"_s, u'P', u'2', 10, 87654, {{u"MidQtr"_s, midQtr ? u"Y"_s : u"N"_s}});
        qint64 sum = 0;
        for (const TZazYear& y : FollowAsset(t.Bed, t.G, a, biReg, 2019, 2031)) {
            EXPECT_EQ(y.Prior, sum) << y.Year;
            EXPECT_EQ(y.Accum, sum + y.Zaz) << y.Year;
            sum += y.Zaz;
        }
        EXPECT_EQ(sum, 87654);
    }
}

// ------------------------------------------------------------ special allowance

TEST(MACRSSpecialAllowance, BonusRateOnBothSidesOfEachDate)
{
    struct TCase {
        const char16_t* Acquired;
        int Rate;
    };
    const TCase cases[] = {
        {u"01/01/08", 50},  {u"09/08/10", 50},  {u"09/09/10", 100}, {u"12/31/11", 100},
        {u"01/01/12", 50},  {u"09/27/17", 50},  {u"09/28/17", 100}, {u"12/31/22", 100}, {u"01/01/23", 80},
        {u"12/31/23", 80},  {u"01/01/24", 60},  {u"12/31/24", 60},
    };
    for (const TCase& c : cases) {
        const QString acquired = QString::fromUtf16(c.Acquired);
        TMacrsBed t(2000 + acquired.right(2).toInt());
        t.Bed.Dm.Set(u"ceStimulusLives", u"$"_s);
        const int a = t.Add(acquired, u'P', u'M', 7, 100000);
        const std::vector<TZazYear> y = FollowAsset(t.Bed, t.G, a, biReg, t.Bed.Ctx.Host.TaxYear,
                                                    t.Bed.Ctx.Host.TaxYear);
        EXPECT_EQ(t.Bed.Dm.AssetValue(t.G, a, u"BonusZaz"), QString::number(c.Rate)) << acquired.toStdString();
        EXPECT_EQ(y[0].SpecAllowance, c.Rate * 1000) << acquired.toStdString();
        // The year's depreciation is on what the allowance left.
        EXPECT_EQ(y[0].Zaz, std::llround((100000 - c.Rate * 1000) * 0.1429)) << acquired.toStdString();
    }
    // Before the bonus years there is none.
    TMacrsBed t(2007);
    t.Bed.Dm.Set(u"ceStimulusLives", u"$"_s);
    const int a = t.Add(u"12/31/07"_s, u'P', u'M', 7, 100000);
    const std::vector<TZazYear> y = FollowAsset(t.Bed, t.G, a, biReg, 2007, 2007);
    EXPECT_EQ(y[0].SpecAllowance, 0);
    EXPECT_EQ(y[0].Zaz, 14290);
}

TEST(MACRSSpecialAllowance, ElectionsSection179AndLaterYears)
{
    {
        // The 50 percent election after 09/27/17.
        TMacrsBed t(2024);
        t.Bed.Dm.Set(u"ceStimulusLives", u"$"_s);
        TCalcElement retro50(u"ceSpecAllRetro50"_s);
        retro50.SetText(u"Y"_s);
        t.Bed.Ctx.Dm.ceSpecAllRetro50 = &retro50;
        const int a = t.Add(u"03/01/24"_s, u'P', u'M', 5, 100000);
        EXPECT_EQ(FollowAsset(t.Bed, t.G, a, biReg, 2024, 2024)[0].SpecAllowance, 50000);
    }
    {
        // Section 179 comes off first; the allowance stays with the asset later.
        TMacrsBed t(2024);
        t.Bed.Dm.Set(u"ceStimulusLives", u"$"_s);
        const int a = t.Add(u"03/01/24"_s, u'P', u'M', 5, 100000, {}, {{u"Sec179"_s, u"10000"_s}});
        const std::vector<TZazYear> y = FollowAsset(t.Bed, t.G, a, biReg, 2024, 2025);
        EXPECT_EQ(y[0].SpecAllowance, 54000);
        EXPECT_EQ(y[0].Zaz, 7200);                   // 20 % of 36,000
        EXPECT_EQ(y[0].Accum, 10000 + 54000 + 7200);
        EXPECT_EQ(y[1].SpecAllowance, 54000);
        EXPECT_EQ(y[1].Zaz, 11520);                  // 32 % of 36,000
    }
    {
        // The 7-year class elected out: no allowance.
        TMacrsBed t(2024);
        t.Bed.Dm.Set(u"ceStimulusLives", u"$7$"_s);
        const int seven = t.Add(u"03/01/24"_s, u'P', u'M', 7, 100000);
        const int five = t.Add(u"03/01/24"_s, u'P', u'M', 5, 100000);
        EXPECT_EQ(FollowAsset(t.Bed, t.G, seven, biReg, 2024, 2024)[0].SpecAllowance, 0);
        EXPECT_EQ(FollowAsset(t.Bed, t.G, five, biReg, 2024, 2024)[0].SpecAllowance, 60000);
    }
}

// ------------------------------------------------------------ short years

TEST(MACRSShortYears, APriorShortYearKeepsItsEightMonths)
{
    // The year computed as the current short year in 2022 must be what the
    // prior depreciation of 2023 counts for it.
    for (bool tables : {false, true}) {
        TMacrsBed t(2022, tables);
        const int a = t.Add(u"06/15/19"_s, u'P', u'M', 5, 100000);
        t.Bed.Dm.Set(u"ceCurrentShortYearBeginMo", u"5"_s);
        t.Bed.Init();
        TCurrentAsset asset(t.Bed.Ctx);
        asset->LoadRecord(t.G, a);
        RecalcAssetZaz(t.Bed.Ctx, {acPrior});
        const qint64 prior2022 = asset->Prior().AsInt();
        RecalcAssetZaz(t.Bed.Ctx, {acCurrent});
        const qint64 short2022 = asset->GetZaz(0).AsInt();

        t.Bed.Dm.Set(u"ceCurrentShortYearBeginMo", QString());
        t.Bed.Dm.Set(u"cePriorShortYearBegin", u"05/01/22"_s);
        t.Bed.Dm.Set(u"cePriorShortYearEnd", u"12/31/22"_s);
        t.Bed.SetCalendarYear(2023);
        TCurrentAsset later(t.Bed.Ctx);
        later->LoadRecord(t.G, a);
        RecalcAssetZaz(t.Bed.Ctx, {acPrior});
        EXPECT_EQ(later->Prior().AsInt(), prior2022 + short2022) << (tables ? "tables" : "formula");
    }
}

}  // namespace
