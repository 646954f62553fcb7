// The custom book comparisons: how their columns spread over column pages
// of 138 print columns, and the pages they print over the six-asset register.

#include "modules/depreciation/reports/DzCustomBooks.h"
#include "modules/depreciation/reports/CustomReportBed_fixture.h"
#include "modules/depreciation/reports/clZazPrint.h"

#include "modules/depreciation/screens/ZazScreenBed_fixture.h"

#include "host/app/print/PrintList.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace CustomReportBed;
using namespace ZazReportBed;
using DzCustReports::TFieldLine;
using DzCustomBooks::LayOutPages;

namespace {

// Builds a field line with the given key, width and blanks (1 by default). Its second member is
// left empty.
TFieldLine Line(const QString& key, int width, int blanks = 1) { return {key, {}, width, blanks}; }

// Book columns of width 9 (with their blank, 10) after the fixed columns.
std::vector<TFieldLine> BookColumns(int count)
{
    // Every column has the same key, so only widths and order matter to the layout.
    std::vector<TFieldLine> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(Line(u"CostAMT"_s, 9));
    return lines;
}

// Each case is checked for its page count, its book columns starting at PageStart on each page,
// and its columns following one another. For "identifier and VIN", 8+1+17+1 puts the start at 28,
// and columns of 9 plus a blank fit 11 to a page, so 12 take 2 pages. With no fixed columns the
// start is 1 and 13 fit to a page, so 30 take 3.
TEST(BookComparisonColumns, BookColumnsSpreadOverAsManyPagesAsTheyNeedBesideTheFixedOnes)
{
    const auto with = [](std::vector<TFieldLine> fixed, const std::vector<TFieldLine>& books) {
        fixed.insert(fixed.end(), books.begin(), books.end());
        return fixed;
    };
    struct TCase {
        const char* Name;
        std::vector<TFieldLine> Lines;
        int Pages;
        int PageStart;  // where each page's book columns start
    } cases[] = {
        {"fixed columns alone", {Line(u"Description"_s, 30), Line(u"DateAcq"_s, 8)}, 1, 0},
        // 40 fixed, then 150 positions of book columns: two pages from 41.
        {"two pages", with({Line(u"Description"_s, 30), Line(u"DateAcq"_s, 8)}, BookColumns(15)), 2, 41},
        // Nine book columns a page: 45 need five column pages.
        {"five pages", with({Line(u"Description"_s, 30), Line(u"DateAcq"_s, 8)}, BookColumns(45)), 5, 41},
        // The identifier and the VIN are fixed columns too.
        {"identifier and VIN fixed", with({Line(u"AssetID"_s, 8), Line(u"VIN"_s, 17)}, BookColumns(12)), 2, 28},
        {"no fixed columns", BookColumns(30), 3, 1},
    };
    for (const TCase& c : cases) {
        const auto pages = LayOutPages(u"R"_s, c.Lines, false);
        EXPECT_EQ(pages.pgCnt, c.Pages) << c.Name;
        std::vector<int> perPage(size_t(pages.pgCnt), 0);
        bool fixedPart = true;
        for (size_t i = 0; i < c.Lines.size(); ++i) {
            const auto& place = pages.Places[i];
            // A fixed column must come before every book column. Once a book column has been seen,
            // a later page -1 fails.
            if (place.Page < 0) {
                EXPECT_TRUE(fixedPart) << c.Name << ": a fixed column after a book column";
                continue;
            }
            fixedPart = false;
            ASSERT_LT(place.Page, pages.pgCnt) << c.Name;
            // This is the same bound LayOutPages keeps: left edge plus width at most 138.
            EXPECT_LE(place.Left + c.Lines[i].Width, 138) << c.Name << " column " << i;
            if (perPage[size_t(place.Page)]++ == 0)
                EXPECT_EQ(place.Left, c.PageStart) << c.Name << " page " << place.Page;
            // Columns keep their order: each follows the one before on its page.
            if (i > 0 && pages.Places[i - 1].Page == place.Page)
                EXPECT_EQ(place.Left, pages.Places[i - 1].Left + c.Lines[i - 1].Width + c.Lines[i - 1].Blanks)
                    << c.Name;
        }
        // Runs only when there were book columns. It checks that the layout never counts a page it
        // leaves empty.
        for (int p = 0; p < pages.pgCnt && !fixedPart; ++p)
            EXPECT_GT(perPage[size_t(p)], 0) << c.Name << ": page " << p << " holds no column";
    }
}

TEST(BookComparisonColumns, TheSummaryLeavesOneBlankBetweenColumnsWhateverTheLinesSay)
{
    const auto pages = LayOutPages(u"R"_s, {Line(u"Description"_s, 30, 5), Line(u"CostReg"_s, 8, 9),
                                            Line(u"CostAMT"_s, 8, 0)},
                                   true);
    // Description's 30 plus one blank puts CostReg at 32, not 36. CostReg's 8 plus one blank puts
    // CostAMT at 41, despite its line's 9.
    EXPECT_EQ(pages.Places[1].Left, 32);
    EXPECT_EQ(pages.Places[2].Left, 41);
}

TEST(BookComparisonColumns, FixedColumnsThatLeaveNoRoomForABookColumnAreNamed)
{
    // The fixed columns take 136 print columns, so even alone on a page the 8-wide cost column
    // cannot fit.
    const std::vector<TFieldLine> lines = {Line(u"Description"_s, 99, 1), Line(u"TangLoc"_s, 35, 1),
                                           Line(u"CostAMT"_s, 8)};
    try {
        LayOutPages(u"Wide"_s, lines, false);
        ADD_FAILURE() << "the cost column was dropped";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"\"Wide\" cannot print its column \"CostAMT\""_s)) << e.Message().toStdString();
    }
}

class BookComparisons : public TCustomReportSuite {};

// These are the six book suffixes in BookSuffixes order, so each prefix expands into keys in the
// layout's book order.
QStringList EveryBook(const QStringList& prefixes)
{
    QStringList keys;
    for (const QString& prefix : prefixes)
        for (const char16_t* book : {u"Reg", u"AMT", u"ACE", u"Int", u"State", u"Other"})
            keys << prefix + QString::fromUtf16(book);
    return keys;
}

// Only Vehicles is chosen, yet the comparison loops over every group. Each page must therefore
// hold assets of all three groups. The second page's digits "450123" show that its first book
// columns come from State and Other.
TEST_F(BookComparisons, WiderThanAPageSplitsAt138WithTheFixedColumnsRepeated)
{
    const QStringList keys = QStringList{u"Description"_s, u"DateAcq"_s} + EveryBook({u"Cost"_s, u"Zaz0"_s, u"Accum"_s});
    // The tax book chosen alone on the print page: the comparison prints its own books.
    TCustomRun run(u"Book Comparison"_s, FieldLines(keys), {u"Vehicles"_s}, u"F"_s, u"Books side by side"_s);
    ExpectGolden(u"custom-book-comparison-split-at-138"_s, run.Text());
    ExpectNoTextRunsIntoAnother(run.Doc, u"book comparison"_s);
    ASSERT_EQ(run.Count(), 2) << run.Text().toStdString();
    for (int p = 0; p < run.Count(); ++p) {
        const QString page = run.Page(p).join(u'\n');
        for (const QString& asset : {u"Copier"_s, u"Forklift"_s, u"Parking lot"_s})
            EXPECT_TRUE(page.contains(asset)) << "page " << p + 1 << " lacks " << asset.toStdString();
    }
    EXPECT_EQ(DPrint->slGroupNames(),
              QStringList({u"Books side by side\t0\t012345"_s, u"Books side by side\t1\t450123"_s}));
}

TEST_F(BookComparisons, ThePrintListHasAPageForEachColumnPageNamingItsBooks)
{
    const QStringList keys = QStringList{u"Description"_s, u"DateAcq"_s} + EveryBook({u"Cost"_s, u"Zaz0"_s, u"Accum"_s});
    // The report is prepared through the print list rather than printed. Each description gains a
    // further tab-separated field after the book digits.
    DefineReport(u"Side by side"_s, u"Book Comparison"_s, FieldLines(keys));
    if (!DPrint)
        CreateDPrint();
    DPrint->SetupGroups(QStringList{u"Side by side"_s}, QStringList{}, u"F"_s);
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    Reports->PrintPrepareCustomReports();
    EXPECT_EQ(list.Descriptions(),
              QStringList({u"Side by side\t0\t012345\t1"_s, u"Side by side\t1\t450123\t1"_s}));
    list.SetupPrinting(false);
    list.MoveToPrintList();
}

TEST_F(BookComparisons, MoreThanThreeColumnPagesPrintEveryBookColumnAndTheIdentifiers)
{
    const QStringList keys = QStringList{u"AssetID"_s, u"Description"_s, u"VIN"_s} +
                             EveryBook({u"Cost"_s, u"Prior"_s, u"Sec179"_s, u"Zaz0"_s, u"Accum"_s, u"Zaz1"_s});
    // No group is chosen and the comparison still prints them all. The identifier and the VIN are
    // fixed columns, so they repeat on every column page.
    TCustomRun run(u"Book Comparison"_s, FieldLines(keys), {}, u"F"_s, u"Every book"_s);
    ExpectGolden(u"custom-book-comparison-five-column-pages"_s, run.Text());
    ASSERT_GT(run.Count(), 3);
    const QString all = run.Text();
    // The unknown-field text must not appear: every key, fixed or book, must be one GetValue
    // knows.
    EXPECT_FALSE(all.contains(u"@@@"_s));
    // The asset with this VIN prints exactly once on each column page.
    EXPECT_EQ(all.count(u"1FTFW1E50NFA00001"_s), run.Count()) << "the VIN on every column page";
    // The last book's last column is there.
    EXPECT_TRUE(run.Page(run.Count() - 1).join(u'\n').contains(u"Other"_s));
}

TEST_F(BookComparisons, SummaryTotalsEachBookPerGroup)
{
    const QStringList keys = {u"Description"_s, u"CostReg"_s, u"CostAMT"_s, u"Zaz0Reg"_s, u"Zaz0AMT"_s,
                              u"SpecAllowanceReg"_s, u"SpecAllowanceAMT"_s};
    // Only Reg and AMT columns are chosen, so the single page registers the digits "01". The
    // SpecAllowance columns are totalled here because the summary includes them in its totals.
    TCustomRun run(u"Book Comparison Summary"_s, FieldLines(keys), {}, u"F"_s, u"Books by group"_s);
    ExpectGolden(u"custom-book-comparison-summary"_s, run.Text());
    EXPECT_EQ(DPrint->slGroupNames(), QStringList{u"Books by group\t0\t01"_s});
}

}  // namespace
