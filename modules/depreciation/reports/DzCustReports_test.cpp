// The custom asset list and group summary as they print over the six-asset
// register, and the field lines they print from.

#include "modules/depreciation/reports/DzCustReports.h"
#include "modules/depreciation/reports/CustomReportBed_fixture.h"
#include "modules/depreciation/reports/DzGroupAdd_fixture.h"
#include "modules/depreciation/reports/clZazPrint.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace CustomReportBed;
using namespace ZazReportBed;

namespace {

// Adds nothing to TCustomReportSuite. The TEST_F cases below use it and run over the suite's
// register and print state. The plain TEST cases build their own TZazScreenBed and free DPrint
// themselves.
class CustomReports : public TCustomReportSuite {};

using ZazPartsBed::AllGroups;

// Each print-list entry is the report name, the group and a book digit, separated by tabs. With
// the two letters "FA" chosen, every chosen group gives one entry per book, digits 0 and 1, in
// group order.
TEST_F(CustomReports, AssetListPrintsEachGroupInEachChosenBookWithTotals)
{
    const QStringList keys = {u"Description"_s, u"DateAcq"_s, u"Sold"_s,  u"SoldInd"_s, u"PercentBus"_s,
                              u"Cost"_s,        u"Method"_s,  u"Life"_s,  u"Prior"_s,   u"Sec179"_s,
                              u"SpecAllowance"_s, u"Zaz0"_s,  u"Accum"_s, u"Zaz1"_s,    u"SpecAllInd"_s};
    // Only Office Equipment and Vehicles are passed as groups. That is why no asset of any other
    // group may appear in the text.
    TCustomRun run(u"Schedule"_s, FieldLines(keys), {u"Office Equipment"_s, u"Vehicles"_s}, u"FA"_s,
                   u"Asset list"_s);
    // The golden file pins the whole text. The checks after it pin the group and book order
    // separately, so a changed golden file cannot hide a reordering.
    ExpectGolden(u"custom-asset-list-office-vehicles-tax-amt"_s, run.Text());
    // Group by group, each chosen book within its group; the land is not chosen.
    EXPECT_EQ(DPrint->slGroupNames(),
              QStringList({u"Asset list\tOffice Equipment\t0"_s, u"Asset list\tOffice Equipment\t1"_s,
                           u"Asset list\tVehicles\t0"_s, u"Asset list\tVehicles\t1"_s}));
    EXPECT_FALSE(run.Text().contains(u"Parking lot"_s));
}

// The summary is given no groups at all and still prints every group. The schedule in the last
// test prints nothing when given none.
TEST_F(CustomReports, GroupSummaryPrintsEveryGroupOnceABook)
{
    const QStringList keys = {u"Description"_s, u"Cost"_s, u"Prior"_s, u"Sec179"_s,
                              u"Zaz0"_s,        u"Accum"_s, u"Zaz1"_s};
    // The empty group list is deliberate: the summary ignores the chosen groups.
    TCustomRun run(u"Schedule Summary"_s, FieldLines(keys), {}, u"FA"_s, u"Group totals"_s);
    ExpectGolden(u"custom-group-summary-tax-amt"_s, run.Text());
    // Both books' tables fit on one page, which is named by the first.
    ASSERT_EQ(run.Count(), 1);
    // The summary's one entry leaves the group field empty and gives only book 0. Both books'
    // tables sit on the page that book 0 starts.
    EXPECT_EQ(DPrint->slGroupNames(), QStringList{u"Group totals\t\t0"_s});
    // Every group prints, chosen or not.
    EXPECT_TRUE(run.Text().contains(u"Land Improvements"_s));
}

// The query is a tab-separated line passed beside the field lines. Only assets that pass it are
// listed and totalled, and a group with none that pass gets no schedule.
TEST_F(CustomReports, AQueryListsOnlyTheAssetsThatPassItAndSaysSo)
{
    const QStringList lines = FieldLines({u"Description"_s, u"Cost"_s, u"Zaz0"_s});
    const QStringList big = {u"Cost\tCost\t>=\t20000\t"_s};
    // All groups are passed with the single book "F", so every group that has a passing asset
    // gives exactly one entry, with digit 0.
    TCustomRun run(u"Schedule"_s, lines, AllGroups, u"F"_s, u"Big assets"_s, big);
    // The office equipment has no asset that passes: no schedule of it.
    EXPECT_EQ(DPrint->slGroupNames(),
              QStringList({u"Big assets\tVehicles\t0"_s, u"Big assets\tLand Improvements\t0"_s}));
    const QStringList vehicles = Printed(run.Page(0));
    EXPECT_EQ(vehicles.value(1), u"Big assets"_s);
    EXPECT_EQ(vehicles.value(2), u"Cost >= 20000"_s) << "the query heads every page";
    EXPECT_FALSE(run.Text().contains(u"Copier"_s));
    // The totals add up only the assets that pass: 59000 of cost and 16400 of Zaz0. The Copier,
    // below 20000, is in neither.
    EXPECT_TRUE(vehicles.contains(u"    Totals                        59000    16400"_s)) << run.Text().toStdString();

    // A query no asset passes prints nothing at all; the summary still shows every group.
    const QStringList none = {u"Cost\tCost\t>=\t1000000\t"_s};
    // With a query that no asset passes, both the schedule and the book comparison stop before
    // printing. They give zero pages and add no print-list entry.
    for (const QString type : {u"Schedule"_s, u"Book Comparison"_s}) {
        TCustomRun nothing(type, lines, AllGroups, u"F"_s, u"None"_s, none);
        EXPECT_EQ(nothing.Count(), 0) << type.toStdString();
        EXPECT_TRUE(DPrint->slGroupNames().isEmpty()) << type.toStdString();
    }
    // The summary still prints every group, with zero amounts and zero totals, when the query
    // passes no asset.
    TCustomRun summary(u"Schedule Summary"_s, lines, {}, u"F"_s, u"None"_s, none);
    const QStringList page = Printed(summary.Page(0));
    EXPECT_TRUE(page.contains(u"Land Improvements                     0        0"_s)) << summary.Text().toStdString();
    EXPECT_TRUE(page.contains(u"    Totals                            0        0"_s)) << summary.Text().toStdString();
}

// Only assets typed "A" or "T" count toward the miles columns. Sedan plus Van give 12000 + 8000 =
// 20000 business miles and 15000 + 9000 = 24000 total miles. The untyped Trailer's 500 business
// miles are left out.
TEST(CustomGroupSummary, AMilesColumnShowsEachGroupsVehicleMiles)
{
    TZazScreenBed bed([](TDmDClc& dm) {
        const int cars = Group(dm, u"Cars"_s);
        Asset(dm, cars, u"Sedan"_s, u"03/01/24"_s, u"30000"_s, u"5"_s,
              {{u"AssetType"_s, u"A"_s}, {u"BusMiles"_s, u"12000"_s}, {u"TotMiles"_s, u"15000"_s}});
        Asset(dm, cars, u"Van"_s, u"05/01/24"_s, u"40000"_s, u"5"_s,
              {{u"AssetType"_s, u"T"_s}, {u"BusMiles"_s, u"8000"_s}, {u"TotMiles"_s, u"9000"_s}});
        // Not a vehicle type: its miles are not a vehicle's.
        Asset(dm, cars, u"Trailer"_s, u"05/01/24"_s, u"4000"_s, u"5"_s, {{u"BusMiles"_s, u"500"_s}});
    });
    TCustomRun run(u"Schedule Summary"_s, FieldLines({u"Description"_s, u"BusMiles"_s, u"TotMiles"_s}), {}, u"F"_s);
    const QStringList page = Printed(run.Page(0));
    EXPECT_TRUE(page.contains(u"Cars                            20000  24000"_s)) << run.Text().toStdString();
    // A plain TEST has no suite teardown, so it releases DPrint itself. The next test then starts
    // without a print object.
    FreeDPrint();
}

TEST(CustomAssetList, AnAssetBoughtNextYearShowsAllItDeductsThenUnderNextYear)
{
    TZazScreenBed bed([](TDmDClc& dm) {
        const int g = Group(dm, u"Next year"_s);
        Asset(dm, g, u"Kiln"_s, u"03/01/25"_s, u"10000"_s, u"5"_s, {}, u"F"_s);
    });
    const QStringList keys = {u"Description"_s, u"Sec179"_s, u"SpecAllowance"_s, u"Zaz1"_s};
    // The list is given the one group by name. The summary, given none, prints it anyway.
    TCustomRun list(u"Schedule"_s, FieldLines(keys), {u"Next year"_s}, u"F"_s);
    TCustomRun summary(u"Schedule Summary"_s, FieldLines(keys), {}, u"F"_s);
    // Bought after 01/19/25: all of it is the allowance of its first year,
    // which the list shows under next year; the summary adds up the stored
    // projection alone, and has no allowance column to total.
    EXPECT_TRUE(Printed(list.Page(0)).contains(u"Kiln                                      10000     10000"_s))
        << list.Text().toStdString();
    EXPECT_TRUE(Printed(summary.Page(0)).contains(u"Next year                           0         0         0"_s))
        << summary.Text().toStdString();
    FreeDPrint();
}

// A schedule with an empty group list prints no page and registers nothing. This is the reverse of
// the summary, which ignores the choice.
TEST_F(CustomReports, NothingChosenPrintsNoPage)
{
    TCustomRun run(u"Schedule"_s, FieldLines({u"Description"_s, u"Cost"_s}), {}, u"F"_s);
    EXPECT_EQ(run.Count(), 0);
    EXPECT_TRUE(DPrint->slGroupNames().isEmpty());
}

// A field line is tab-separated. The second field is the width, which may carry a leading blank ("
// 8" gives 8), and the last is the space between columns. A missing or empty last field gives 1
// and "0" is kept as 0. Widths "x", "0", "" and "100" are refused, and so are spaces of "1.5" and
// "-1". Width and Blanks are read only for lines that print.
TEST_F(CustomReports, AFieldLineThatCannotPrintIsRefusedBeforeAnythingPrints)
{
    struct TCase {
        const char16_t* Line;
        const char16_t* Refused;  // empty: it prints
        int Width;
        int Blanks;
    } cases[] = {
        {u"Cost\t 8\tCost\t\tCost\t1", u"", 8, 1},
        {u"Cost\t12\tCost\t\tCost\t3", u"", 12, 3},
        {u"Cost\t 8\tCost\t\tCost\t", u"", 8, 1},  // not yet completed by the designer
        {u"Cost\t 8\tCost", u"", 8, 1},
        {u"Cost\t 8\tCost\t\tCost\t0", u"", 8, 0},
        {u"Cost\tx\tCost\t\tCost\t1", u"the width of its field \"Cost\" is \"x\"", 0, 0},
        {u"Cost\t 0\tCost\t\tCost\t1", u"the width of its field \"Cost\" is \"0\"", 0, 0},
        {u"Cost\t\tCost\t\tCost\t1", u"the width of its field \"Cost\" is \"\"", 0, 0},
        {u"Cost\t100\tCost\t\tCost\t1", u"the width of its field \"Cost\" is \"100\"", 0, 0},
        {u"Cost\t 8\tCost\t\tCost\t1.5", u"the space between columns of its field \"Cost\" is \"1.5\"", 0, 0},
        {u"Cost\t 8\tCost\t\tCost\t-1", u"the space between columns of its field \"Cost\" is \"-1\"", 0, 0},
    };
    for (const TCase& c : cases) {
        const QString line = QString::fromUtf16(c.Line);
        const QString refused = QString::fromUtf16(c.Refused);
        try {
            // FieldLines throws Exception to refuse a line. The report name passed here, "Costs",
            // must appear quoted in the message together with the refused text.
            const auto lines = DzCustReports::FieldLines(u"Costs"_s, {line});
            EXPECT_TRUE(refused.isEmpty()) << line.toStdString();
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].Width, c.Width) << line.toStdString();
            EXPECT_EQ(lines[0].Blanks, c.Blanks) << line.toStdString();
        } catch (const Exception& e) {
            EXPECT_FALSE(refused.isEmpty()) << line.toStdString() << ": " << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(u"\"Costs\""_s)) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(refused)) << e.Message().toStdString();
        }
    }
    // Printed, such a report ends with the message and leaves no page behind.
    try {
        // An invalid line throws while the run is being built, so no TCustomRun is left to count
        // pages from. Reaching ADD_FAILURE means the run printed instead.
        TCustomRun run(u"Schedule"_s, {u"Cost\tx\tCost\t\tCost\t1"_s}, AllGroups, u"F"_s);
        ADD_FAILURE() << "printed " << run.Count() << " pages";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"is \"x\""_s)) << e.Message().toStdString();
    }
}

// Each case reloads the current asset by group and index, then reads one key for one book. This
// shows that empty text stands for "nothing to say" (wholly business, not sold, not a vehicle). It
// also shows that Method differs by book, and that an unknown key gives the fixed unknown-field
// text.
TEST_F(CustomReports, CatalogueValuesOfTheCurrentAsset)
{
    TDmDClc& dm = Bed->Dm();
    TCurrentAsset asset(dm.Ctx());
    struct TCase {
        int Group;
        int Asset;
        TBookIndex Book;
        const char16_t* Key;
        const char16_t* Value;
    } cases[] = {
        {1, 0, biReg, u"AssetID", u"104"},
        {1, 0, biReg, u"VIN", u"1FTFW1E50NFA00001"},
        {0, 0, biReg, u"VIN", u""},
        {0, 1, biReg, u"PercentBus", u"50%"},
        {0, 0, biReg, u"PercentBus", u""},  // wholly business: nothing to say
        {0, 2, biReg, u"Sold", u"08/15/24"},
        {0, 2, biReg, u"SoldInd", u"*"},
        {0, 0, biReg, u"SoldInd", u""},
        {0, 0, biReg, u"Convention", u"HY"},
        {0, 0, biAMT, u"Method", u"2"},
        {0, 0, biReg, u"Method", u"M"},
        {1, 0, biReg, u"BusMiles", u""},  // not a vehicle type
        {0, 0, biReg, u"NoSuchField", u"@@@@@@@@@@@@@@"},
    };
    for (const TCase& c : cases) {
        // LoadRecord is called before every read, so the cases do not depend on each other's
        // order.
        asset->LoadRecord(c.Group, c.Asset);
        EXPECT_EQ(DzCustReports::AssetValue(QString::fromUtf16(c.Key), *asset, c.Book), QString::fromUtf16(c.Value))
            << QString::fromUtf16(c.Key).toStdString() << " of asset " << c.Group << "/" << c.Asset;
    }
}

}  // namespace
