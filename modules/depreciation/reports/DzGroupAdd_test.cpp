// The current additions and deletions as they print: the pages over the
// six-asset register in two books and in five or six (the books past the
// fourth in a second part), which assets each period takes, a group that
// does not fit moving to the next page, and the print list of the reports.

#include "modules/depreciation/reports/DzGroupAdd.h"
#include "modules/depreciation/reports/DzGroupDelete.h"
#include "modules/depreciation/reports/DzGroupAdd_fixture.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

using namespace ZazReportBed;
using namespace ZazPartsBed;

class AddDel : public TEveryBookSuite {};

TEST_F(AddDel, AdditionsListThisYearsPurchasesByGroupWithACostTotalPerBook)
{
    TReportRun run({u"Current Additions"_s}, AllGroups, u"FA"_s, PrintGroupAdditions);
    ExpectOnePageGolden(run, u"additions-tax-amt"_s);
    EXPECT_EQ(DPrint->slGroupNames(), QStringList{u"Current Additions\t0\t01"_s});
}

TEST_F(AddDel, DeletionsListTheAssetSoldThisYearWithItsDepreciation)
{
    TReportRun run({u"Current Deletions"_s}, AllGroups, u"FA"_s, PrintGroupDeletions);
    ExpectOnePageGolden(run, u"deletions-tax-amt"_s);
    EXPECT_EQ(DPrint->slGroupNames(), QStringList{u"Current Deletions\t0\t01"_s});
}

// Four book blocks fit across the page; the books after them print as a
// second part on pages of their own, named by their own books.
TEST_F(AddDel, BooksPastTheFourthPrintInASecondPart)
{
    struct TCase {
        const char16_t* Golden;
        const char16_t* Books;
        void (*Routine)();
        QStringList Names;
    };
    const TCase cases[] = {
        {u"additions-five-books", u"FACBS", PrintGroupAdditions,
         {u"Current Additions\t0\t0123"_s, u"Current Additions\t1\t4"_s}},
        {u"deletions-every-book", u"FACBSO", PrintGroupDeletions,
         {u"Current Deletions\t0\t0123"_s, u"Current Deletions\t1\t45"_s}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Golden).toStdString());
        TReportRun run({}, AllGroups, QString::fromUtf16(c.Books), c.Routine);
        ASSERT_EQ(run.Count(), 2) << run.Text().toStdString();
        ExpectGolden(QString::fromUtf16(c.Golden), run.Text());
        EXPECT_EQ(DPrint->slGroupNames(), c.Names);
    }
}

TEST_F(AddDel, FourBooksStayInOnePart)
{
    TReportRun run({}, AllGroups, u"FACB"_s, PrintGroupAdditions);
    ASSERT_EQ(run.Count(), 1) << run.Text().toStdString();
    EXPECT_EQ(DPrint->slGroupNames(), QStringList{u"Current Additions\t0\t0123"_s});
}

// A register with purchases and sales on and around the bounds of the tax
// year 2024 and of the interim period January to June 2024.
void Bounds(TDmDClc& dm)
{
    const int g = Group(dm, u"Tools"_s);
    Asset(dm, g, u"Bought 12/31/23"_s, u"12/31/23"_s, u"1000"_s, u"5"_s);
    Asset(dm, g, u"Bought 01/01/24"_s, u"01/01/24"_s, u"1000"_s, u"5"_s);
    Asset(dm, g, u"Bought 06/30/24"_s, u"06/30/24"_s, u"1000"_s, u"5"_s, {{u"Sold"_s, u"07/01/24"_s}});
    Asset(dm, g, u"Bought 07/01/24"_s, u"07/01/24"_s, u"1000"_s, u"5"_s);
    Asset(dm, g, u"Bought 12/31/24"_s, u"12/31/24"_s, u"1000"_s, u"5"_s);
    Asset(dm, g, u"Bought 01/01/25"_s, u"01/01/25"_s, u"1000"_s, u"5"_s);
    Asset(dm, g, u"Sold 06/30/24"_s, u"03/15/22"_s, u"1000"_s, u"5"_s, {{u"Sold"_s, u"06/30/24"_s}});
    Asset(dm, g, u"Sold 12/31/24"_s, u"03/15/22"_s, u"1000"_s, u"5"_s, {{u"Sold"_s, u"12/31/24"_s}});
    Asset(dm, g, u"Sold 01/01/25"_s, u"03/15/22"_s, u"1000"_s, u"5"_s, {{u"Sold"_s, u"01/01/25"_s}});
    Asset(dm, g, u"Sold 12/31/23"_s, u"03/15/22"_s, u"1000"_s, u"5"_s, {{u"Sold"_s, u"12/31/23"_s}});
}

// The descriptions of the asset lines a report printed.
QStringList Listed(const TReportRun& run)
{
    QStringList names;
    for (int p = 0; p < run.Count(); ++p)
        for (const QString& line : run.Page(p))
            if (line.startsWith(u"   Bought"_s) || line.startsWith(u"   Sold"_s))
                names << line.mid(3, 30).trimmed();
    return names;
}

TEST(AddDelPeriods, BothBoundsOfTheYearAndOfTheInterimPeriodCount)
{
    TZazScreenBed bed(Bounds);
    const auto done = qScopeGuard([] { FreeDPrint(); });
    const QStringList tools = {u"Tools"_s};
    SetInterimPeriod(u"Jun 2024"_s);
    struct TCase {
        bool Interim;
        void (*Routine)();
        QStringList Listed;
    };
    const TCase cases[] = {
        {false, PrintGroupAdditions, {u"Bought 01/01/24"_s, u"Bought 06/30/24"_s, u"Bought 07/01/24"_s, u"Bought 12/31/24"_s}},
        {false, PrintGroupDeletions, {u"Bought 06/30/24"_s, u"Sold 06/30/24"_s, u"Sold 12/31/24"_s}},
        {true, PrintGroupAdditions, {u"Bought 01/01/24"_s, u"Bought 06/30/24"_s}},
        {true, PrintGroupDeletions, {u"Sold 06/30/24"_s}},
    };
    for (const TCase& c : cases) {
        TReportRun run({}, tools, u"F"_s, c.Routine, c.Interim);
        EXPECT_EQ(Listed(run), c.Listed) << run.Text().toStdString();
    }
    TReportRun interim({}, tools, u"F"_s, PrintGroupDeletions, true);
    ExpectGolden(u"deletions-interim-jun"_s, interim.Text());
}

// An interim period in the next tax year: the accumulated depreciation of
// an asset sold in it holds this year's full depreciation (400) and the
// next year's until the sale (120).
TEST(AddDelPeriods, DeletionsInTheNextYearsInterimCarryThisYearsDepreciation)
{
    TZazScreenBed bed(Bounds);
    const auto done = qScopeGuard([] { FreeDPrint(); });
    SetInterimPeriod(u"Mar 2025"_s);
    TReportRun run({}, {u"Tools"_s}, u"F"_s, PrintGroupDeletions, true);
    EXPECT_EQ(Listed(run), QStringList{u"Sold 01/01/25"_s});
    EXPECT_TRUE(run.Text().contains(u"   Sold 01/01/25                   01/01/25  P            1000       520\n"_s))
        << run.Text().toStdString();
    TReportRun additions({}, {u"Tools"_s}, u"F"_s, PrintGroupAdditions, true);
    EXPECT_EQ(Listed(additions), QStringList{u"Bought 01/01/25"_s});
}

TEST(AddDelPeriods, NothingBoughtPrintsNoPageAndNamesNone)
{
    TZazScreenBed bed(Bounds);
    const auto done = qScopeGuard([] { FreeDPrint(); });
    SetInterimPeriod(u"Feb 2024"_s);
    // Nothing of the register was bought in February or sold by its end.
    TReportRun run({}, {u"Tools"_s}, u"FACBSO"_s, PrintGroupDeletions, true);
    EXPECT_EQ(run.Count(), 0) << run.Text().toStdString();
    EXPECT_TRUE(DPrint->slGroupNames().isEmpty());
}

// Two groups of purchases: the first fills most of the page.
void TwoLongGroups(TDmDClc& dm)
{
    const int tools = Group(dm, u"Tools"_s);
    NumberedAssets(dm, tools, 50, u"Tool"_s, u"03/15/24"_s, u"1000"_s, u"5"_s);
    const int dies = Group(dm, u"Dies"_s);
    NumberedAssets(dm, dies, 20, u"Die"_s, u"04/15/24"_s, u"500"_s, u"5"_s);
}

TEST(AddDelPages, AGroupThatDoesNotFitStartsTheNextPageNamedInItsHeadings)
{
    TZazScreenBed bed(TwoLongGroups);
    const auto done = qScopeGuard([] { FreeDPrint(); });
    TReportRun run({}, {}, u"F"_s, PrintGroupAdditions);
    ASSERT_EQ(run.Count(), 2) << run.Text().toStdString();
    const QStringList first = Printed(run.Page(0)), second = Printed(run.Page(1));
    EXPECT_FALSE(run.Page(0).join(u'\n').contains(u"Die 1"_s));
    // The headings of the second page name the group under them.
    ASSERT_GE(second.size(), 6);
    EXPECT_EQ(second[4], u"Dies"_s);
    EXPECT_TRUE(second[5].startsWith(u"   Die 1 "_s)) << second[5].toStdString();
    EXPECT_TRUE(run.Page(1).join(u'\n').contains(u"   Totals"_s));
    EXPECT_EQ(DPrint->slGroupNames(), QStringList({u"Current Additions\t0\t0"_s, u"Current Additions\t0\t0"_s}));
}

}  // namespace
