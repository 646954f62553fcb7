// The expense and projection report as it prints: the current and projected
// expense per group and book with the monthly and quarterly amounts, the
// next year in a second part past four books, interim spans, and the print
// list the standard reports make together.

#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/depreciation/reports/DzGroupAdd.h"
#include "modules/depreciation/reports/DzGroupExpense.h"
#include "modules/depreciation/reports/DzGroupAdd_fixture.h"

#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/module/retZaz.h"

#include "host/app/print/PrintList.h"
#include "host/runtime/util/Exceptions.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

using namespace ZazReportBed;
using namespace ZazPartsBed;

// Runs over the six-asset register kept in every book.
class Expense : public TEveryBookSuite {};

// The page-list entry reads report name, part index and chosen book digits, tab-separated, as
// ExpPageHeading builds it; with only the tax book that is part 0 and digit 0.
TEST_F(Expense, TaxBookShowsThisYearNextYearAndTheMonthlyAndQuarterlyAmounts)
{
    TReportRun run({u"Expense/Projection Report"_s}, AllGroups, u"F"_s, PrintGroupExpenses);
    ExpectOnePageGolden(run, u"expense-tax"_s);
    EXPECT_EQ(DPrint->slGroupNames(), QStringList{u"Expense/Projection Report\t0\t0"_s});
}

// With only the AMT book the columns are CurrAMTAdj and NextAMTAdj, so the part has no NextZaz
// column, prints no monthly or quarterly lines, and heads the book MACRS.
TEST_F(Expense, AdjustmentBooksGetNoMonthlyAmounts)
{
    TReportRun run({}, {u"Office Equipment"_s, u"Vehicles"_s}, u"FA"_s, PrintGroupExpenses);
    ExpectOnePageGolden(run, u"expense-tax-amt"_s);
    TReportRun amt({}, {u"Office Equipment"_s}, u"A"_s, PrintGroupExpenses);
    EXPECT_FALSE(amt.Text().contains(u"Monthly"_s)) << amt.Text().toStdString();
    EXPECT_TRUE(amt.Text().contains(u"MACRS"_s));
}

// Five books put the part 0 columns at or past position 79, so its next-year columns are left out
// and, with no NextZaz column there, page one has no monthly amounts.
TEST_F(Expense, FiveBooksPutTheNextYearInASecondPart)
{
    TReportRun run({}, AllGroups, u"FACBS"_s, PrintGroupExpenses);
    ASSERT_EQ(run.Count(), 2) << run.Text().toStdString();
    ExpectGolden(u"expense-five-books"_s, run.Text());
    // Each part names all the chosen books.
    EXPECT_EQ(DPrint->slGroupNames(), QStringList({u"Expense/Projection Report\t0\t01234"_s,
                                                   u"Expense/Projection Report\t1\t01234"_s}));
    EXPECT_FALSE(run.Page(0).join(u'\n').contains(u"Monthly"_s));
}

TEST_F(Expense, DividedTotalsRoundHalvesAwayFromZero)
{
    struct TCase {
        qint64 Total;
        int Divisor;
        const char16_t* Printed;
    };
    // Worked: 1000/12 = 83.33 prints 83, 1002/4 = 250.5 prints 251, and -1002/4 = -250.5 prints
    // -251, the half going away from zero.
    const TCase cases[] = {{1000, 12, u"83"}, {1000, 4, u"250"}, {1002, 4, u"251"}, {-1002, 4, u"-251"}, {0, 12, u"0"}};
    TmetafileSupp doc(-63.0, 138, 7);
    {
        TPrintCon con(doc);
        for (const TCase& c : cases) {
            // With Left 1 and Width 8 the amount is right-justified in the first eight print
            // columns, which the left(8) check reads back.
            DzGroupExpense::TReportCol col;
            col.Left = 1;
            col.Width = 8;
            col.Total = c.Total;
            Print(20, -1, u"|"_s);
            col.PrintTotalDividedBy(c.Divisor);
        }
    }
    doc.Finish();
    const QStringList lines = Printed(doc.PageLines(0));
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(lines[qsizetype(i)].left(8).trimmed(), QString::fromUtf16(cases[i].Printed)) << cases[i].Total;
}

// Cost starts with neither Curr nor Next, so GetAssetValue refuses it before reading the loaded
// asset.
TEST_F(Expense, AKeyWithoutAnAmountIsRefused)
{
    TCurrentAsset asset(DmDClc->Ctx());
    asset->LoadRecord(0, 0);
    DzGroupExpense::TReportCol col;
    col.fieldName = u"Cost"_s;
    EXPECT_THROW(col.GetAssetValue(), Exception);
    // A one-element value list has no index 1, and GetValue throws for it.
    col.FclValue = {5};
    EXPECT_THROW(col.GetValue(1), Exception);
}

TEST(ExpenseInterim, InterimSpansNameThePeriodAndTheFullYearItFallsIn)
{
    TZazScreenBed bed(SixAssets);
    const auto done = qScopeGuard([] { FreeDPrint(); });
    SetInterimPeriod(u"Jun 2024"_s);
    TReportRun run({}, AllGroups, u"FA"_s, PrintGroupExpenses, true);
    ExpectOnePageGolden(run, u"expense-interim-jun"_s);

    // An interim period in the next year projects that year in full: the
    // year-end report's next year.
    SetInterimPeriod(u"Mar 2025"_s);
    TReportRun next({}, AllGroups, u"F"_s, PrintGroupExpenses, true);
    const QStringList page = Printed(next.Page(0));
    ASSERT_GE(page.size(), 11) << next.Text().toStdString();
    // With one book each span is a single date: the interim stop over the current column and the
    // year end over the next.
    EXPECT_EQ(page[2], u"                                 03/31/25      12/31/25"_s);
    EXPECT_TRUE(page[8].endsWith(u"  20217"_s)) << page[8].toStdString();
    // 1685 is the monthly amount: 20217 / 12 = 1684.75, rounded.
    EXPECT_TRUE(page[9].endsWith(u"   1685"_s)) << page[9].toStdString();
}

// The standard reports reach the print list in the order of the report
// table, each page captioned with its report and books.
TEST(ExpenseList, TheReportsReachThePrintListInTheTablesOrder)
{
    TZazScreenBed bed(SixAssets);
    CreateDPrint();
    // The guard restores the print list setup and clears DPrint even when an expectation fails.
    const auto done = qScopeGuard([] {
        FreeDPrint();
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
    });
    DPrint->SetPrintingGroup(pgGroup);
    // The reports are chosen out of table order and one name in lower case; the hints below still
    // come in table order with the table's own spelling.
    DPrint->SetupGroups(QStringList{u"Current Deletions"_s, u"current additions"_s, u"Expense/Projection Report"_s},
                        AllGroups, u"FA"_s);
    TZazReturn& ret = bed.Return();
    ret.UpdatePrintList();
    QStringList hints;
    for (int i = 0; i < ret.GetPrintListCount(); ++i)
        hints << ret.GetfiPrintForm(i)->Hint;
    // Each hint reads report, book names and page, separated by tildes.
    EXPECT_EQ(hints, QStringList({u"Expense/Projection Report~Tax, AMT~p.1"_s, u"Current Additions~Tax, AMT~p.1"_s,
                                  u"Current Deletions~Tax, AMT~p.1"_s}));
    EXPECT_FALSE(bed.Messages().contains(u"not available"_s)) << bed.Messages().toStdString();
}

}  // namespace
