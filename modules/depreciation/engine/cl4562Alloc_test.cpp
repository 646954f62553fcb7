/*
 * Tests the Section 179 split on beds of Schedule C entries, each electing a given amount. The
 * cases cover the proportional shares and where rounding lands, how an override leaves an amount
 * to balance, and which bridge entries get rows. The last test also covers the names rows get for
 * an S corporation and rebuilding without growth.
 */
#include "modules/depreciation/engine/cl4562Alloc.h"

#include "modules/depreciation/engine/Zaz4562Data_fixture.h"

#include "host/runtime/calc/CalcSchedule.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Schedule C entries electing the amounts given, some with an override.
struct TAllocBed {
    // A 2024 bed with client type I. Each elected amount becomes one named Schedule C entry
    // holding a single Section 179 row, and the override given at the same position, if any, is
    // stored on that entry.
    explicit TAllocBed(const std::vector<qint64>& elected, const std::vector<const char16_t*>& overrides = {})
        : Bed(2024, u'I'), Alloc(Bed.Activities)
    {
        for (size_t i = 0; i < elected.size(); ++i) {
            const int e = Bed.AddEntry(actSchC, u"Business "_s + QString::number(i));
            TCalcSchedule& list = Bed.List(actSchC, e, u"soSec179");
            list.GetSchItem(list.AddRow(), u"Sec179")->SetAmount(elected[i]);
            if (i < overrides.size())
                Bed.Entry(actSchC, e, u"S179DeductionOvr")->SetText(QString::fromUtf16(overrides[i]));
        }
        // The table must be set before CreateEntrys, which throws without one.
        Alloc.SetTable(Bed.Dm.soZaz4562Alloc);
        Alloc.CreateEntrys();
    }
    std::vector<qint64> Column(QStringView column)
    {
        std::vector<qint64> values;
        for (int r = 0; r < Alloc.RowCount(); ++r)
            values.push_back(Bed.Dm.soZaz4562Alloc->GetSchItem(r, column)->AsAmount());
        return values;
    }
    TZaz4562TestBed Bed;
    TclcZaz4562Alloc Alloc;
};

TEST(Sec179Allocation, SharesOfTheDeductionWithTheRoundingOnTheLastRow)
{
    struct TCase {
        const char* Name;
        std::vector<qint64> Elected;
        qint64 Limitation;
        std::vector<qint64> Clc;
    };
    // Traces: 1,1,1 against 2 round to 1 each, and the excess 1 comes off the last. 999,999,0
    // against 999 round to 500 and 500; the third share is zero, so the second gives back 1.
    const TCase cases[] = {
        {"in proportion", {30000, 10000}, 20000, {15000, 5000}},
        {"three thirds of two: the last row gives back what rounding added", {1, 1, 1}, 2, {1, 1, 0}},
        {"a third each: the last row takes what rounding lost", {100, 100, 100}, 100, {33, 33, 34}},
        {"a limit above what was elected: the excess to the last share", {500, 300}, 1000, {500, 500}},
        {"the last row without a share gives way to the row before", {999, 999, 0}, 999, {500, 499, 0}},
        // Ten rows each rounding a half up: the excess is more than the last
        // share holds, and no entry may be given less than nothing.
        {"many shares rounding up", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 5, {1, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
        {"nothing to split", {30000, 10000}, 0, {0, 0}},
    };
    for (const TCase& c : cases) {
        TAllocBed t(c.Elected);
        t.Alloc.Limitation = c.Limitation;
        t.Alloc.CalcTotals();
        EXPECT_EQ(t.Column(u"Elected"), c.Elected) << c.Name;
        EXPECT_EQ(t.Column(u"Clc"), c.Clc) << c.Name;
        // Without overrides the allocated share equals the calculated one.
        EXPECT_EQ(t.Column(u"Alloc"), c.Clc) << c.Name;
        EXPECT_EQ(t.Alloc.TotalCalculated(), c.Limitation) << c.Name;
        EXPECT_EQ(t.Alloc.GetNeedToBalance(), u"0"_s) << c.Name;
    }
}

TEST(Sec179Allocation, AnOverrideShowsWhatIsLeftToBalance)
{
    // The second entry's override " 8000 " is trimmed: 15000 + 8000 = 23000 allocated against
    // 20000 calculated, leaving -3000 to balance.
    TAllocBed t({30000, 10000}, {u"", u" 8000 "});
    t.Alloc.Limitation = 20000;
    t.Alloc.CalcTotals();
    EXPECT_EQ(t.Column(u"Clc"), (std::vector<qint64>{15000, 5000}));
    EXPECT_EQ(t.Column(u"Alloc"), (std::vector<qint64>{15000, 8000}));
    EXPECT_EQ(t.Alloc.GetTotalElected(), u"40000"_s);
    EXPECT_EQ(t.Alloc.GetTotalCalculated(), u"20000"_s);
    EXPECT_EQ(t.Alloc.GetTotalAllocated(), u"23000"_s);
    EXPECT_EQ(t.Alloc.GetNeedToBalance(), u"-3000"_s);
}

TEST(Sec179Allocation, OneRowPerNamedEntryOfTheActivitiesInUse)
{
    // For an S corporation the return's entry reads as 1120S and Schedule E as 8825, and the
    // Schedule C entry gets no row.
    TZaz4562TestBed t(2024, u'S');
    t.AddEntry(actReturn, QString());  // the return's entry counts whatever its name
    t.AddEntry(actSchE, u"Warehouse"_s);
    t.AddEntry(actSchE, QString());
    t.AddEntry(actSchE, u"Offices"_s);
    t.AddEntry(actSchC, u"not an S corporation's"_s);
    // Offices, entry 2 of Schedule E, elects only listed Section 179.
    TCalcSchedule& listed = t.List(actSchE, 2, u"soListed179");
    listed.GetSchItem(listed.AddRow(), u"Sec179")->SetAmount(4000);
    t.Entry(actSchE, 2, u"S179DeductionOvr")->SetText(u"3000"_s);

    TclcZaz4562Alloc alloc(t.Activities);
    alloc.SetTable(t.Dm.soZaz4562Alloc);
    alloc.CreateEntrys();
    TCalcSchedule& table = *t.Dm.soZaz4562Alloc;
    ASSERT_EQ(table.RowCount(), 3);
    const QString expected[3][3] = {
        {u"1120S"_s, QString(), u"0"_s}, {u"8825"_s, u"Warehouse"_s, u"0"_s}, {u"8825"_s, u"Offices"_s, u"2"_s}};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(table.GetSchItem(r, u"Schedule")->Text(), expected[r][0]);
        EXPECT_EQ(table.GetSchItem(r, u"Description")->Text(), expected[r][1]);
        EXPECT_EQ(table.GetSchItem(r, u"SyncIndex")->Text(), expected[r][2]);
    }
    EXPECT_EQ(table.GetSchItem(2, u"Ovr")->Text(), u"3000"_s);
    int activity = -1;
    int entry = -1;
    // The table row maps back to Schedule E entry 2, although the unnamed entry 1 has no row.
    alloc.GetActivityAndIndex(2, activity, entry);
    EXPECT_EQ(activity, actSchE);
    EXPECT_EQ(entry, 2);

    // A limit below the 4000 elected.
    alloc.Limitation = 1000;
    alloc.CalcTotals();
    EXPECT_EQ(alloc.TotalElected(), 4000) << "listed property counts toward what an entry elected";

    // Rebuilt, not added to.
    alloc.CreateEntrys();
    EXPECT_EQ(table.RowCount(), 3);
}

}  // namespace
