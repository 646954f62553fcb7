// The depreciation schedule as it prints: its report grid over a small
// register, its columns and totals, the value of each column key, and the
// print list its pages make.

#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/depreciation/reports/DzGroupReports_fixture.h"
#include "modules/depreciation/reports/DzGroupSchs.h"
#include "modules/depreciation/reports/DzGroupAdd.h"
#include "modules/depreciation/reports/DzGroupDelete.h"
#include "modules/depreciation/reports/ZazReportBed_fixture.h"
#include "modules/depreciation/reports/clZazPrint.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/module/ZazPrintPrepare.h"
#include "modules/depreciation/module/retZaz.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

using namespace ZazReportBed;

// Renders the depreciation schedule of the groups and books into page images.
class TScheduleRun : public TReportRun {
public:
    // The print routine is a lambda that holds savePaper by value; it writes the choice as "Y" or
    // "N" into ceSavePaper before PrintGroupSchs runs, so each run overwrites whatever an earlier
    // run left there.
    TScheduleRun(const QStringList& groups, const QString& books, bool savePaper = false)
        : TReportRun({TDPrint::DepreciationScheduleName()}, groups, books, [savePaper] {
              DmDClc->ceSavePaper->SetText(savePaper ? u"Y"_s : u"N"_s);
              PrintGroupSchs();
          })
    {
    }
};

// The fixture's register has the groups Office Equipment, Vehicles and Land Improvements, which
// the tests below refer to by name.
class Schedule : public TSixAssetsSuite {};

TEST_F(Schedule, TwoGroupsByTaxAndAmtPrintFourSchedulesWithTheReconciliation)
{
    TScheduleRun run({u"Office Equipment"_s, u"Vehicles"_s}, u"FA"_s);
    // Save paper is off: every schedule starts a page, group by group and book by book.
    ASSERT_EQ(run.Doc.GetCount(), 4) << run.Text().toStdString();
    ExpectGolden(u"schedule-office-vehicles-tax-amt"_s, run.Text());
    // Each print-list entry is the report name, the group and the book index, joined by tabs: one
    // entry per page, with index 0 for the tax pages and 1 for the AMT pages.
    EXPECT_EQ(DPrint->slGroupNames(),
              QStringList({u"Depreciation Schedule\tOffice Equipment\t0"_s, u"Depreciation Schedule\tOffice Equipment\t1"_s,
                           u"Depreciation Schedule\tVehicles\t0"_s, u"Depreciation Schedule\tVehicles\t1"_s}));
    // The date is read once, so every title compared below carries the same suffix.
    const QString date = TDPrint::GetReportDate();
    // The cost total of 20500 is 12000 + 6000 + 2500. The starred Old printer is disposed, so the
    // Dispositions line removes its 2500 cost and 834 depreciation: 20500 - 2500 = 18000, 6234 -
    // 834 = 5400, and 14266 - 1666 = 12600.
    const QStringList expected = {
        DPrint->CompanyInfo(),
        u"Office Equipment"_s,
        u"Tax Depreciation Schedule"_s + date,
        u"                                    Date    Cost or    %                   Prior            Current       Accum     Adj Tax Depr & S179"_s,
        u"Description                     Acquired      Basis Bsns  M  Lf   S 179    Deprec    S 179    Deprec     Deprec       Basis   Next Year"_s,
        u"Copier                          03/15/22      12000       M   5                 0               4800       4800        7200        2880"_s,
        u"Laptops                         02/01/24       6000  50%  M   5                 0                600        600        5400         960"_s,
        u"Old printer                     06/01/20       2500*      M   5                 0                834        834*       1666*          0"_s,
        u"    Totals                                    20500                   0         0        0      6234       6234       14266        3840"_s,
        u"    Total current expense                                                                0      6234"_s,
        u"    Dispositions (*)                          -2500                                                        -834       -1666"_s,
        u"    Ending balance (12/31/24)                 18000                                                        5400       12600"_s,
    };
    const QStringList page = Printed(run.Page(0));
    // Only the leading lines are compared; the size check keeps mid() from returning a shorter
    // list that would fail for the wrong reason.
    ASSERT_GE(page.size(), expected.size());
    EXPECT_EQ(page.mid(0, expected.size()), expected);
    EXPECT_TRUE(DPrint->CompanyInfo().endsWith(u" - Year Ended 12/31/24"_s));
    // The AMT book prints its adjustments and no reconciliation.
    const QStringList amt = Printed(run.Page(1));
    EXPECT_EQ(amt.value(2), u"AMT Adjustment Schedule"_s + date);
    EXPECT_TRUE(amt.value(3).contains(u"AMT Cost    %                AMT Prior        AMT Current    Reg Tax    AMT MACRS AMT Adjust"_s));
    EXPECT_FALSE(run.Page(1).join(u'\n').contains(u"Ending balance"_s));
    // This year's special allowance is split out of the current expense.
    const QString vehicles = run.Page(2).join(u'\n');
    EXPECT_TRUE(vehicles.contains(u"Forklift                        09/01/24      21000       M   7                 0              13800 S"_s));
    EXPECT_TRUE(vehicles.contains(u"    Total special allowance (S)                                                                12600"_s));
    EXPECT_TRUE(vehicles.contains(u"    Total regular depreciation                                                                 16400"_s));
}

TEST_F(Schedule, AGroupNotChosenPrintsNothingAndNamesNoPage)
{
    TScheduleRun run({u"Vehicles"_s}, u"F"_s);
    ASSERT_EQ(run.Doc.GetCount(), 1);
    EXPECT_EQ(DPrint->slGroupNames(), QStringList{u"Depreciation Schedule\tVehicles\t0"_s});
    EXPECT_FALSE(run.Text().contains(u"Copier"_s));
    // An unknown group prints no page and leaves the print list empty, which shows the list is
    // rebuilt on each run rather than kept from the run above.
    TScheduleRun none({u"No such group"_s}, u"F"_s);
    EXPECT_EQ(none.Doc.GetCount(), 0);
    EXPECT_TRUE(DPrint->slGroupNames().isEmpty());
}

TEST_F(Schedule, SavingPaperPutsSchedulesThatFitOnOnePage)
{
    // With save paper on, the schedules of all three groups share one page instead of each
    // starting its own.
    TScheduleRun run({u"Office Equipment"_s, u"Vehicles"_s, u"Land Improvements"_s}, u"F"_s, true);
    ASSERT_EQ(run.Doc.GetCount(), 1) << run.Text().toStdString();
    const QString page = run.Page(0).join(u'\n');
    for (const QString& group : {u"Office Equipment"_s, u"Vehicles"_s, u"Land Improvements"_s, u"Parking lot"_s})
        EXPECT_TRUE(page.contains(group)) << group.toStdString();
}

// A register of one group longer than a page.
void LongScheduleGroup(TDmDClc& dm)
{
    // The AMT book is kept so that the two-book run below has a second schedule to print.
    dm.ceKeepAMT->SetText(u"Y"_s);
    const int g = Group(dm, u"Tools"_s);
    // Seventy assets with the same date, cost and life make the group longer than one page; the
    // test finds "Tool 70" on the second page.
    NumberedAssets(dm, g, 70, u"Tool"_s, u"03/15/22"_s, u"1000"_s, u"5"_s);
}

TEST(ScheduleLong, ASchedulePastThePageNumbersItsPagesAndTheNextStartsAgain)
{
    TZazScreenBed bed(LongScheduleGroup);
    // The guard frees the print choices even when an ASSERT returns from the test early.
    const auto done = qScopeGuard([] { FreeDPrint(); });
    TScheduleRun run({u"Tools"_s}, u"FA"_s);
    // Each of the two books overflows onto a second page, so 2 books times 2 pages gives 4.
    ASSERT_EQ(run.Doc.GetCount(), 4) << run.Text().toStdString();
    for (int p = 0; p < 4; ++p) {
        const QStringList page = Printed(run.Page(p));
        // The heading of each page names the schedule's own page, right-aligned.
        const QString number = p % 2 == 0 ? u"Page 1"_s : u"Page 2"_s;
        ASSERT_GE(page.size(), 3);
        EXPECT_TRUE(page[2].endsWith(number)) << page[2].toStdString();
        // The heading line is padded to 138 characters, so the page number ends at the right edge
        // of the line.
        EXPECT_EQ(page[2].size(), 138);
    }
    EXPECT_TRUE(run.Page(1).join(u'\n').contains(u"Tool 70"_s));
    EXPECT_EQ(DPrint->slGroupNames().value(1), u"Depreciation Schedule\tTools\t0"_s);
    // The second page still names book 0 and the third names book 1, so an entry follows the book
    // of each page, not of each schedule.
    EXPECT_EQ(DPrint->slGroupNames().value(2), u"Depreciation Schedule\tTools\t1"_s);
}

// A register whose descriptions are longer than the description column.
void LongDescriptions(TDmDClc& dm)
{
    dm.ceKeepAMT->SetText(u"Y"_s);
    const int g = Group(dm, u"Leasehold Improvements"_s);
    // This description is longer than the 30-character description column, and the asset is sold
    // within the year, so it also appears on the deletions report.
    Asset(dm, g, u"Interior improvements, showroom #1 and the offices behind it"_s, u"03/17/24"_s, u"59640"_s,
          u"15"_s, {{u"Sold"_s, u"11/30/24"_s}});
    Asset(dm, g, u"Signs"_s, u"03/17/22"_s, u"1200"_s, u"7"_s);
}

// On paper a text that runs into the next column prints over it; each text
// of a line must end before the next one starts.
TEST(ScheduleLongText, NoTextRunsIntoTheNextColumn)
{
    TZazScreenBed bed(LongDescriptions);
    const auto done = qScopeGuard([] { FreeDPrint(); });
    const struct {
        const char* report;
        std::function<void()> routine;
    } reports[] = {{"schedule", PrintGroupSchs}, {"additions", PrintGroupAdditions}, {"deletions", PrintGroupDeletions}};
    for (const auto& r : reports) {
        // All three routines run under the same report name and over the same group and books;
        // only the routine changes.
        TReportRun run({TDPrint::DepreciationScheduleName()}, {u"Leasehold Improvements"_s}, u"FA"_s, r.routine);
        ASSERT_GT(run.Count(), 0) << r.report;
        EXPECT_TRUE(run.Text().contains(u"Interior improvements"_s)) << r.report;
        // Checks every printed line so that each text ends before the next one starts.
        ExpectNoTextRunsIntoAnother(run.Doc, QString::fromUtf8(r.report));
    }
}

// Columns laid out by a test: the running position and gaps.
class TTestCols : public TReportCols {
public:
    TTestCols() { CreateColumns(); }

protected:
    void CreateColumns() override
    {
        AddColumn(u"Description"_s, {}, u"Description"_s, false, 2, 30);
        AddColumn(u"DateSoldInd"_s, {}, {}, false, 1, 8);
        AddColumn(u"DateSoldInd"_s, {}, {}, true, 0, 5);
    }
};

TEST(ReportColumns, ColumnsFollowEachOtherByWidthAndGap)
{
    TTestCols cols;
    // Each column's left edge is the previous left edge plus its width plus its gap: 1 + 30 + 2 =
    // 33, then 33 + 8 + 1 = 42.
    EXPECT_EQ(cols.Cols(0).Left, 1);
    EXPECT_EQ(cols.Cols(1).Left, 33);
    EXPECT_EQ(cols.Cols(2).Left, 42);
    // The name appears twice, and the lookup returns the first column with that name.
    EXPECT_EQ(&cols.Col(u"DateSoldInd"_s), &cols.Cols(1));
    // Both an unknown name and an index past the last column throw instead of returning a column.
    EXPECT_THROW(cols.Col(u"Nothing"_s), Exception);
    EXPECT_THROW(cols.Cols(3), Exception);
    EXPECT_EQ(cols.Cols(0).GetAlignment(), taLeftJustify);
    TReportCol date;
    date.fieldName = u"DateAcq"_s;
    // The alignment comes from the field name: the description is left-justified, the acquisition
    // date is centred and the cost is right-justified.
    EXPECT_EQ(date.GetAlignment(), taCenter);
    date.fieldName = u"Cost"_s;
    EXPECT_EQ(date.GetAlignment(), taRightJustify);
}

TEST(ReportColumns, BottomLinesMakeEachSubTotalOnce)
{
    TReportTotals totals;
    totals.Add(u"TotalYearEnd"_s);
    totals.Add(u"TotalYearCurrent"_s);
    totals.Add(u"Something else"_s);
    QStringList names;
    for (int i = 0; i < totals.GetCount(); ++i)
        names << totals.GetTotals(i)->Name;
    // The two year keys expand into these four subtotals, each added only once, and the unknown
    // name adds none.
    EXPECT_EQ(names, QStringList({u"TotalAcqNextYear"_s, u"TotalPriorDisp"_s, u"TotalCurrDisp"_s, u"TotalNextDisp"_s}));
    // An index past the last subtotal gives a null pointer, not an exception.
    EXPECT_EQ(totals.GetTotals(4), nullptr);
    EXPECT_FALSE(totals.Tracking(u"TotalCurrSpecAllowance"_s));
}

TEST_F(Schedule, NegativeSubTotalsPrintWithOneMinusSign)
{
    TReportCol col;
    col.Left = 11;
    col.Width = 8;
    // The column ends at column 18 (left 11 plus width 8, less one), which is where every total
    // below ends.
    col.Totals().Add(u"TotalYearCurrent"_s);
    col.Totals().GetTotal(u"TotalPriorDisp"_s)->Value = 1500;
    col.Totals().GetTotal(u"TotalCurrDisp"_s)->Value = -20;
    TmetafileSupp doc(-63.0, 138, 7);
    {
        // The print context lives in its own block, so it ends before doc.Finish() closes the
        // document.
        TPrintCon con(doc);
        for (const char16_t* name : {u"TotalPriorDisp", u"TotalCurrDisp", u"TotalNextDisp"}) {
            Print(1, -1, u"x"_s);
            col.PrintNegReportTotal(QString::fromUtf16(name));
        }
    }
    doc.Finish();
    const QStringList lines = Printed(doc.PageLines(0));
    // 1500 prints as -1500, -20 keeps a single minus sign, and an unset subtotal prints 0.
    EXPECT_EQ(lines, QStringList({u"x            -1500"_s, u"x              -20"_s, u"x                0"_s}));
}

TEST_F(Schedule, ColumnValuesOfTheCurrentAsset)
{
    TAsset asset(DmDClc->Ctx());
    TAsset* previous = DmDClc->Ctx().Asset;
    DmDClc->Ctx().Asset = &asset;
    // The context's asset is swapped for a local one, and the guard puts the previous pointer back
    // on every exit path.
    const auto back = qScopeGuard([previous] { DmDClc->Ctx().Asset = previous; });
    struct TCase {
        int Group, Asset;
        const char16_t* Key;
        const char16_t* Value;
    };
    const TCase cases[] = {
        {0, 1, u"PercentBus", u"50%"},     {0, 0, u"PercentBus", u""},        {0, 0, u"NoSuchKey", u"@@@@@@@@@@@@@@"},
        {0, 2, u"DateSoldInd", u"*"},      {0, 2, u"AccumProj", u"0"},        {0, 2, u"CostProj", u"0"},
        {0, 0, u"CostProj", u"12000"},     {1, 1, u"CurrSpecAll", u"S"},      {1, 1, u"Zaz", u"13800"},
        {1, 0, u"CurrSpecAll", u""},       {1, 0, u"AdjTax", u"22800"},       {0, 0, u"DateAcq", u"03/15/22"},
        {0, 0, u"MidQtr", u""},            {0, 0, u"Method", u"M"},           {2, 0, u"Life", u"15"},
    };
    for (const TCase& c : cases) {
        // The book index is reset to the regular book before each load, so every case reads that
        // book.
        asset.BookIndex = biReg;
        asset.LoadRecord(c.Group, c.Asset);
        TReportCol col;
        col.fieldName = QString::fromUtf16(c.Key);
        EXPECT_EQ(col.GetValue(), QString::fromUtf16(c.Value)) << col.fieldName.toStdString() << " of asset "
                                                               << c.Group << "/" << c.Asset;
    }
    // A value that is not a whole number adds nothing to a total.
    asset.LoadRecord(0, 0);
    TReportCol text;
    text.fieldName = u"Description"_s;
    text.ShowTotal = true;
    // The description is text, not a whole number, so UpdateTotal leaves the total at 0 even with
    // ShowTotal set.
    text.UpdateTotal();
    EXPECT_EQ(text.Total, 0);
}

TEST_F(Schedule, YearEndSubTotalsCountDispositionsOfTheYearOnly)
{
    CreateDPrint();
    TCurrentAsset asset(DmDClc->Ctx());
    TGroupSchReportCols cols(biReg);
    // Totals are computed for group 0, Office Equipment, so the cost total is the 20500 printed on
    // its schedule page.
    cols.CalcTotals(0);
    const TReportCol& cost = cols.Col(u"Cost"_s);
    EXPECT_EQ(cost.Total, 20500);
    // Only the Old printer's 2500 is disposed of within this year; the prior-year and next-year
    // disposal subtotals stay at 0.
    EXPECT_EQ(cost.SubTotal(u"TotalCurrDisp"_s), 2500);
    EXPECT_EQ(cost.SubTotal(u"TotalPriorDisp"_s), 0);
    EXPECT_EQ(cost.SubTotal(u"TotalNextDisp"_s), 0);
    EXPECT_EQ(cols.Col(u"Zaz"_s).Totals().GetCount(), 1);
}


}  // namespace
