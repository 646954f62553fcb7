/*
 * Checks the automobile limits end to end: a fixture builds a one-group file for a tax year, adds
 * a vehicle with a single book F on method M over 5 years, and runs the depreciation calculation
 * for the years asked. The table lookup is checked directly. The other tests trace first-year and
 * later-year amounts, recovery of the whole basis, Section 179 and allowance deductions,
 * business-use scaling, the stored Section 179 cap and the choice of table by vehicle kind. The
 * last ones cover the pre-1992 rule and the fallbacks for years the table lacks or that lie past
 * the processing year.
 */
#include "modules/depreciation/engine/clAutoLimits.h"

#include "modules/depreciation/engine/ZazData_fixture.h"
#include "modules/depreciation/engine/clZazCalc.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// All settings must be written before Init; G is the one group every added asset goes into.
struct TAutoBed {
    // bonus: whether the client claims the special allowance.
    TAutoBed(int taxYear, bool bonus) : Bed(taxYear)
    {
        Bed.Dm.Set(u"ceUseTaxTables", u"Y"_s);
        // These two ceStimulusLives values are what the tests use to switch the special allowance
        // on or off.
        Bed.Dm.Set(u"ceStimulusLives", bonus ? u"$"_s : u"$3$5$7$10$15$20$"_s);
        // A file whose 2022 cars take the table's first-year limit as the
        // most the allowance can be.
        Bed.Dm.Set(u"ceFixSpecAll2023", u"Y"_s);
        G = Bed.Dm.AddGroup();
        Bed.Init();
    }
    int Add(const QString& dateAcq, QChar type, qint64 cost, TColumnValues asset = {}, TColumnValues book = {})
    {
        asset.push_back({u"DateAcq"_s, dateAcq});
        asset.push_back({u"AssetType"_s, QString(type)});
        book.push_back({u"Book"_s, u"F"_s});
        book.push_back({u"Method"_s, u"M"_s});
        book.push_back({u"Life"_s, u"5"_s});
        book.push_back({u"Cost"_s, QString::number(cost)});
        // Caller columns come first and the fixed ones are appended; returns the asset's index
        // within G.
        return Bed.Dm.AddAsset(G, asset, {book});
    }
    std::vector<qint64> Follow(int a, int from, int to)
    {
        std::vector<qint64> zaz;
        // The allowance is added only in the first year, so a first-year figure is depreciation
        // plus allowance, e.g. 10,200 + 8,000 = 18,200 for 2021.
        for (const TZazYear& y : FollowAsset(Bed, G, a, biReg, from, to))
            zaz.push_back(y.Zaz + y.SpecAllowance * (y.Year == from ? 1 : 0));
        return zaz;
    }
    TZazTestBed Bed;
    int G = 0;
};

TEST(PassengerAutoLimits, RowsOfTheRevenueProcedures)
{
    struct TCase {
        int Year;
        TAutoRow Row;
    };
    // Must stay in step with kPassenger; the 2007 and 2026 checks below test both ends of the
    // table.
    const TCase cases[] = {
        {2018, {10000, 16000, 9600, 5760}}, {2019, {10100, 16100, 9700, 5760}}, {2020, {10100, 16100, 9700, 5760}},
        {2021, {10200, 16400, 9800, 5860}}, {2022, {11200, 18000, 10800, 6460}},
        {2023, {12200, 19500, 11700, 6960}}, {2024, {12400, 19800, 11900, 7160}},
        {2025, {12200, 19600, 11800, 7060}},
    };
    for (const TCase& c : cases) {
        ASSERT_TRUE(PassengerAutoLimits(c.Year).has_value()) << c.Year;
        EXPECT_EQ(*PassengerAutoLimits(c.Year), c.Row) << c.Year;
    }
    EXPECT_FALSE(PassengerAutoLimits(2007).has_value());
    EXPECT_FALSE(PassengerAutoLimits(2026).has_value());
}

TEST(AutoLimits, FirstYearWithAndWithoutTheSpecialAllowanceByYear)
{
    // A $90,000 car used only for business, placed in service in the tax year.
    struct TCase {
        int Year;
        qint64 WithAllowance;
        qint64 Without;
    };
    // Each figure with the allowance is 8,000 above the one without; at 90,000 of cost the limit,
    // not the MACRS rate, decides the amount.
    const TCase cases[] = {{2021, 18200, 10200}, {2022, 19200, 11200}, {2023, 20200, 12200}, {2024, 20400, 12400},
                           {2025, 20200, 12200}};
    for (const TCase& c : cases) {
        for (bool bonus : {true, false}) {
            TAutoBed t(c.Year, bonus);
            const int a = t.Add(u"03/01/"_s + QString::number(c.Year), u'A', 90000);
            EXPECT_EQ(t.Follow(a, c.Year, c.Year)[0], bonus ? c.WithAllowance : c.Without)
                << c.Year << (bonus ? " with the allowance" : " without");
        }
    }
}

TEST(AutoLimits, LaterYearsOfEachYearPlacedInService)
{
    struct TCase {
        int Year;
        std::vector<qint64> Expected;  // years 1 to 4 without the allowance
    };
    // Years 2 to 4 never carry the allowance, so these are exactly the table rows.
    const TCase cases[] = {
        {2021, {10200, 16400, 9800, 5860}},
        {2022, {11200, 18000, 10800, 6460}},
        {2023, {12200, 19500, 11700, 6960}},
        {2024, {12400, 19800, 11900, 7160}},
        {2025, {12200, 19600, 11800, 7060}},
    };
    for (const TCase& c : cases) {
        TAutoBed t(c.Year, false);
        const int a = t.Add(u"03/01/"_s + QString::number(c.Year), u'A', 90000);
        EXPECT_EQ(t.Follow(a, c.Year, c.Year + 3), c.Expected) << c.Year;
    }
}

TEST(AutoLimits, ACarKeepsItsLaterYearLimitUntilItsBasisIsRecovered)
{
    TAutoBed t(2021, false);
    const int a = t.Add(u"03/01/21"_s, u'A', 60000);
    // 10,200 + 16,400 + 9,800 + 4 × 5,860 = 59,840, so the eighth year takes the last 160 of the
    // 60,000 basis and the ninth takes nothing.
    EXPECT_EQ(t.Follow(a, 2021, 2029), (std::vector<qint64>{10200, 16400, 9800, 5860, 5860, 5860, 5860, 160, 0}));
}

TEST(AutoLimits, Section179AndTheAllowanceComeOutOfTheFirstYearLimit)
{
    struct TCase {
        const char16_t* Sec179;
        qint64 Depreciation;
    };
    // 12,000 exceeds the 10,200 limit, and the result is floored at 0 rather than going negative.
    const TCase cases[] = {{u"0", 10200}, {u"2000", 8200}, {u"12000", 0}};
    for (const TCase& c : cases) {
        TAutoBed t(2021, false);
        const int a = t.Add(u"03/01/21"_s, u'A', 60000, {}, {{u"Sec179"_s, QString::fromUtf16(c.Sec179)}});
        EXPECT_EQ(FollowAsset(t.Bed, t.G, a, biReg, 2021, 2021)[0].Zaz, c.Depreciation)
            << QString::fromUtf16(c.Sec179).toStdString();
    }
    // With the allowance the first-year limit includes it: 60 % bonus of a
    // 2024 car is capped so that both together are 20,400.
    TAutoBed t(2024, true);
    const int a = t.Add(u"03/01/24"_s, u'A', 60000);
    const TZazYear y = FollowAsset(t.Bed, t.G, a, biReg, 2024, 2024)[0];
    // The allowance alone takes the full 20,400 (12,400 + 8,000), leaving 0 for depreciation.
    EXPECT_EQ(y.SpecAllowance, 20400);
    EXPECT_EQ(y.Zaz, 0);
}

TEST(AutoLimits, BusinessUseScalesEveryLimit)
{
    TAutoBed t(2024, false);
    const int a = t.Add(u"03/01/24"_s, u'A', 90000, {{u"PercentBusOvr"_s, u"60"_s}});
    // Every limit is multiplied by 0.60: 12,400 gives 7,440, 19,800 gives 11,880 and 11,900 gives
    // 7,140.
    EXPECT_EQ(t.Follow(a, 2024, 2026), (std::vector<qint64>{7440, 11880, 7140}));
}

TEST(AutoLimits, TheCurrentYearsLimitIsKeptForSection179)
{
    TAutoBed t(2024, true);
    const int a = t.Add(u"03/01/24"_s, u'A', 60000);
    TCurrentAsset asset(t.Bed.Ctx);
    asset->LoadRecord(t.G, a);
    asset->SetStimulusClc();
    RecalcAssetZaz(t.Bed.Ctx, {acCurrent, acNext});
    // AutoCalc stores the year-1 limit including the 8,000 bonus while the current year is
    // recalculated.
    EXPECT_EQ(asset->AutoMaxSec179().AsInt(), 20400);
}

TEST(AutoLimits, VehicleKindsPickTheirTables)
{
    struct TCase {
        const char* Name;
        int Year;
        QChar Type;
        const char16_t* Acquired;
        qint64 FirstYear;
    };
    // Kinds without a limit get plain 5-year MACRS: 20 percent of 90,000 is 18,000.
    const TCase cases[] = {
        {"truck of 2019: passenger limits", 2019, u'T', u"03/01/19", 10100},
        {"truck of 2016: truck limits", 2016, u'T', u"03/01/16", 3560},
        {"electric car of 2024: passenger limits", 2024, u'E', u"03/01/24", 12400},
        {"electric car of 2005: electric limits", 2005, u'E', u"03/01/05", 8880},
        {"non-luxury car: no limit", 2024, u'N', u"03/01/24", 18000},
        {"heavy SUV: no limit", 2024, u'S', u"03/01/24", 18000},
    };
    for (const TCase& c : cases) {
        TAutoBed t(c.Year, false);
        const int a = t.Add(QString::fromUtf16(c.Acquired), c.Type, 90000);
        EXPECT_EQ(t.Follow(a, c.Year, c.Year)[0], c.FirstYear) << c.Name;
    }
}

TEST(AutoLimits, AnOldCarsFirstYearLimitIsNotReducedBySection179)
{
    TAutoBed t(1990, false);
    const int a = t.Add(u"03/01/90"_s, u'A', 30000, {}, {{u"Sec179"_s, u"1000"_s}});
    // 1990 takes the 1989 row, and Section 179 is not taken out of it because the deduction
    // applies only from 1992 on.
    EXPECT_EQ(FollowAsset(t.Bed, t.G, a, biReg, 1990, 1990)[0].Zaz, 2660);
}

TEST(AutoLimits, AYearTheTableDoesNotHoldIsCappedAndReported)
{
    TAutoBed t(2026, false);
    const int a = t.Add(u"03/01/26"_s, u'A', 90000, {{u"AssetID"_s, u"7"_s}});
    // 2026 lies past the table, so the 2025 year-1 limit of 12,200 applies and one message is
    // recorded, carrying the asset's ID and both years.
    EXPECT_EQ(t.Follow(a, 2026, 2026)[0], 12200);
    ASSERT_EQ(t.Bed.Ctx.CalcMessages.size(), 1u);
    EXPECT_EQ(t.Bed.Ctx.CalcMessages[0].AssetID, u"7"_s);
    EXPECT_TRUE(t.Bed.Ctx.CalcMessages[0].Message.contains(u"2026"_s));
    EXPECT_TRUE(t.Bed.Ctx.CalcMessages[0].Message.contains(u"2025"_s));
}

TEST(AutoLimits, TheYearPlacedInServiceIsCappedAtTheProcessingYear)
{
    // Projected from 2023 (processing year 2024): a car of 2025 takes the 2024 limits, silently.
    TAutoBed t(2023, false);
    const int a = t.Add(u"03/01/2025"_s, u'A', 90000);
    TCurrentAsset asset(t.Bed.Ctx);
    asset->LoadRecord(t.G, a);
    RecalcAssetZaz(t.Bed.Ctx, {acCurrent, acNext});
    // The year is capped at 2024, which the table holds, so no message is added.
    EXPECT_EQ(asset->GetZaz(2).AsInt(), 12400);
    EXPECT_TRUE(t.Bed.Ctx.CalcMessages.empty());
}

}  // namespace
