/*
 * GoogleTest cases driving TPre81obj through a test bed. TPre81Bed adds one group and creates
 * assets with a single book "F", then reads back the regular book's yearly amounts and special
 * allowances over a range of years. The cases cover day proration, the switch to straight line,
 * sale proration, leap short years, software special allowance and carrying a prior short year.
 */
#include "modules/depreciation/engine/clPre81.h"

#include "modules/depreciation/engine/ZazData_fixture.h"
#include "modules/depreciation/engine/clZazCalc.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct TPre81Bed {
    explicit TPre81Bed(int taxYear) : Bed(taxYear)
    {
        // The group is added before Init so that assets added later belong to an initialised bed.
        G = Bed.Dm.AddGroup();
        Bed.Init();
    }
    // Extra asset and book columns come in through the two lists; date, type, method, life and
    // cost are appended to them. Returns the new asset's index.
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
    std::vector<qint64> Follow(int a, int from, int to)
    {
        std::vector<qint64> zaz;
        // Years run from "from" through "to" inclusive: 2019 to 2029 yields eleven amounts.
        for (const TZazYear& y : FollowAsset(Bed, G, a, biReg, from, to))
            zaz.push_back(y.Zaz);
        return zaz;
    }
    TZazTestBed Bed;
    int G = 0;
};

TEST(Pre81, StraightLineByDaysHeldThenEvenShares)
{
    // 9,000 over 9 years from 1 July: 184 of 365 days, eight even years, the rest.
    TPre81Bed t(2019);
    const int a = t.Add(u"07/01/19"_s, u'P', u'S', 9, 10000, {}, {{u"Salvage"_s, u"1000"_s}});
    EXPECT_EQ(t.Follow(a, 2019, 2029),
              (std::vector<qint64>{504, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 496, 0}));
}

TEST(Pre81, DecliningBalanceSwitchesToStraightLineAndStopsAtSalvage)
{
    TPre81Bed t(2019);
    const int d = t.Add(u"01/01/19"_s, u'P', u'D', 5, 10000, {}, {{u"Salvage"_s, u"1000"_s}});
    // 40 percent of the declining balance gives 4,000, 2,400 and 1,440. The fourth year takes the
    // larger straight-line share of what is left, and the fifth stops at 1,000 salvage.
    EXPECT_EQ(t.Follow(d, 2019, 2024), (std::vector<qint64>{4000, 2400, 1440, 1081, 79, 0}));

    struct TCase {
        QChar Method;
        qint64 FirstYear;
    };
    // First years are 1.5/5 and 1.25/5 of 10,000, and both methods must total cost less salvage
    // over the eight years.
    for (const TCase& c : {TCase{u'5', 3000}, TCase{u'B', 2500}}) {
        const int a = t.Add(u"01/01/19"_s, u'P', c.Method, 5, 10000, {}, {{u"Salvage"_s, u"1000"_s}});
        const std::vector<qint64> zaz = t.Follow(a, 2019, 2026);
        EXPECT_EQ(zaz[0], c.FirstYear) << QString(c.Method).toStdString();
        EXPECT_EQ(std::accumulate(zaz.begin(), zaz.end(), qint64(0)), 9000) << QString(c.Method).toStdString();
    }
}

TEST(Pre81, SoldOnTheHundredthDayKeepsAHundredDays)
{
    TPre81Bed t(2015);
    // 36,500 over 10 years is 3,650 a year. 04/10/23 is the hundredth day of 2023.
    const int a = t.Add(u"01/01/15"_s, u'P', u'S', 10, 36500, {{u"Sold"_s, u"04/10/23"_s}});
    const std::vector<qint64> zaz = t.Follow(a, 2022, 2024);
    // In the year of sale the even-share rounding does not apply: 7,300 left
    // over the 2.0011 years left is 3,648, of which 100 of 365 days.
    EXPECT_EQ(zaz, (std::vector<qint64>{3650, 999, 0}));
}

TEST(Pre81, AShortYearWithTheTwentyNinthOfFebruaryHas366Days)
{
    // A fiscal year ending in June, short from January: 182 days of 2024.
    TZazHost host = TZazTestBed::CalendarHost(2024);
    host.FYEnd = QDate(2024, 6, 30);
    host.FYEmo = u"6"_s;
    TZazTestBed bed(host);
    // With the fiscal year ending in June, the short year begins in January.
    bed.Dm.Set(u"ceCurrentShortYearBeginMo", u"1"_s);
    const int g = bed.Dm.AddGroup();
    const int a = bed.Dm.AddAsset(g, {{u"DateAcq"_s, u"01/01/24"_s}, {u"AssetType"_s, u"P"_s}},
                                  {{{u"Book"_s, u"F"_s}, {u"Method"_s, u"S"_s}, {u"Life"_s, u"10"_s},
                                    {u"Cost"_s, u"36600"_s}}});
    bed.Init();
    ASSERT_EQ(bed.Ctx.ProgDates->CurrYear().Start().AsStr(), u"01/01/24"_s);
    TCurrentAsset asset(bed.Ctx);
    asset->LoadRecord(g, a);
    RecalcAssetZaz(bed.Ctx, {acCurrent});
    EXPECT_EQ(asset->GetZaz(0).AsInt(), 1820);  // 3,660 x 182 / 366
}

TEST(Pre81, SoftwareGetsItsSpecialAllowance)
{
    struct TCase {
        const char* Name;
        int Year;
        const char16_t* Acquired;
        const char16_t* Percent;  // ceSpecAllPercent
        const char16_t* Lives;    // classes elected out
        qint64 Allowance;
        const char16_t* Bonus;
    };
    // The "$" lives text matches no "$3$" token, so it elects nothing out. BonusZaz stays empty
    // for 2003, where the rate is not written.
    const TCase cases[] = {
        {"2003, before 05/06/03: 30 percent", 2003, u"03/01/03", u"50", u"", 3000, u""},
        {"2003, after 05/06/03: 50 percent", 2003, u"06/01/03", u"50", u"", 5000, u""},
        {"2003, 30 percent chosen", 2003, u"06/01/03", u"30", u"", 3000, u""},
        {"2003, three-year class elected out", 2003, u"06/01/03", u"50", u"$3$", 0, u""},
        {"2024: 60 percent", 2024, u"06/01/24", u"50", u"$", 6000, u"60"},
        {"2023: 80 percent", 2023, u"06/01/23", u"50", u"$", 8000, u"80"},
    };
    for (const TCase& c : cases) {
        TPre81Bed t(c.Year);
        t.Bed.Dm.Set(u"ceSpecAllPercent", QString::fromUtf16(c.Percent));
        // The setting written follows the year, so ElectedOut reads the setting that applies to
        // that year.
        t.Bed.Dm.Set(c.Year < 2008 ? u"ceSpecAllLives" : u"ceStimulusLives", QString::fromUtf16(c.Lives));
        const int a = t.Add(QString::fromUtf16(c.Acquired), u'C', u'S', 3, 10000);
        const TZazYear y = FollowAsset(t.Bed, t.G, a, biReg, c.Year, c.Year)[0];
        EXPECT_EQ(y.SpecAllowance, c.Allowance) << c.Name;
        EXPECT_EQ(t.Bed.Dm.AssetValue(t.G, a, u"BonusZaz"), QString::fromUtf16(c.Bonus)) << c.Name;
        // What is left is depreciated over the three years.
        const qint64 left = 10000 - c.Allowance;
        const TZazYear next = FollowAsset(t.Bed, t.G, a, biReg, c.Year + 1, c.Year + 1)[0];
        EXPECT_EQ(next.SpecAllowance, c.Allowance) << c.Name << ": kept in the next year";
        // Rounding can leave the next year one unit off a third of what is left.
        EXPECT_NEAR(double(next.Zaz), left / 3.0, 1.0) << c.Name;
    }
}

TEST(Pre81, APriorShortYearKeepsItsEightMonths)
{
    TPre81Bed t(2022);
    // 12,000 over 10 years is 1,200 a year. A short year beginning in May holds 8 months.
    const int a = t.Add(u"01/01/15"_s, u'P', u'S', 10, 12000);
    t.Bed.Dm.Set(u"ceCurrentShortYearBeginMo", u"5"_s);
    t.Bed.Init();
    TCurrentAsset asset(t.Bed.Ctx);
    asset->LoadRecord(t.G, a);
    RecalcAssetZaz(t.Bed.Ctx, {acPrior});
    const qint64 prior2022 = asset->Prior().AsInt();
    RecalcAssetZaz(t.Bed.Ctx, {acCurrent});
    const qint64 short2022 = asset->GetZaz(0).AsInt();
    EXPECT_EQ(short2022, 800);  // 1,200 a year for 8 months

    // Moving to 2023 with 2022 recorded as the prior short year, prior depreciation must include
    // the 800 taken in it.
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
