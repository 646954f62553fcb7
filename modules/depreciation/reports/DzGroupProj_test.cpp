// The five-year projection and the two group summaries as they print over
// the shared register: golden pages read by hand, the figures each report
// must agree with (the schedule's next year, the projection's totals), the
// roll-forward that must balance, and the pages they give the print list.

#include "modules/depreciation/reports/DzGroupProj.h"
#include "modules/depreciation/reports/DzGroupAdd_fixture.h"
#include "modules/depreciation/reports/DzGroupReports_fixture.h"
#include "modules/depreciation/reports/DzGroupProjSum.h"
#include "modules/depreciation/reports/DzGroupSchs.h"
#include "modules/depreciation/reports/DzGroupSum.h"
#include "modules/depreciation/reports/ZazReportBed_fixture.h"
#include "modules/depreciation/reports/clZazPrint.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/clZazCalc.h"
#include "modules/depreciation/engine/clZazTotals.h"
#include "modules/depreciation/module/ZazPrintPrepare.h"
#include "modules/depreciation/module/retZaz.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"

#include "host/app/print/PrintList.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

using namespace ZazReportBed;

const QString Projection = u"5-year Depreciation Projection"_s;
const QString Summary = u"Asset/Accum Deprec Summary"_s;
const QString ProjSummary = u"5-year Projection Summary"_s;
using ZazPartsBed::AllGroups;

// The whole numbers of a printed line, left to right (dates left out).
QList<qint64> Amounts(const QString& line)
{
    static const QRegularExpression number(u"(?<![/\\d])-?\\d+(?![/\\d%])"_s);
    QList<qint64> amounts;
    for (auto it = number.globalMatch(line.mid(30)); it.hasNext();)
        amounts << it.next().captured().toLongLong();
    return amounts;
}

// The printed line that starts with the text.
QString LineOf(const QStringList& page, const QString& start)
{
    for (const QString& line : page)
        if (line.startsWith(start))
            return line;
    return {};
}

class GroupReports : public TSixAssetsSuite {};

// Each row of the summary (a group's, the totals) rolls cost and
// depreciation forward, and its net value is what is left of the cost.
void ExpectRowsRollForward(const QStringList& page, const QStringList& rows)
{
    for (const QString& row : rows) {
        const QList<qint64> a = Amounts(LineOf(page, row));
        ASSERT_EQ(a.size(), 9) << row.toStdString();
        EXPECT_EQ(a[0] + a[1] - a[2], a[3]) << "cost of " << row.toStdString();
        EXPECT_EQ(a[4] + a[5] - a[6], a[7]) << "depreciation of " << row.toStdString();
        EXPECT_EQ(a[3] - a[7], a[8]) << "net value of " << row.toStdString();
    }
}

TEST_F(GroupReports, TheProjectionOfTheAmtBookShowsTheAdjustmentToTheRegularBook)
{
    TReportRun run({Projection}, {u"Office Equipment"_s, u"Vehicles"_s}, u"FA"_s, PrintGroupProjection);
    ASSERT_EQ(run.Count(), 4) << run.Text().toStdString();
    ExpectGolden(u"projection-office-vehicles-tax-amt"_s, run.Text());
    EXPECT_EQ(DPrint->slGroupNames(),
              QStringList({Projection + u"\tOffice Equipment\t0"_s, Projection + u"\tOffice Equipment\t1"_s,
                           Projection + u"\tVehicles\t0"_s, Projection + u"\tVehicles\t1"_s}));

    // The next year of each asset is the schedule's: the depreciation of the
    // tax book, the AMT adjustment (regular less AMT) of the AMT book.
    TReportRun schedule({TDPrint::DepreciationScheduleName()}, {u"Office Equipment"_s, u"Vehicles"_s}, u"FA"_s,
                        PrintGroupSchs);
    ASSERT_EQ(schedule.Count(), 4);
    for (int p = 0; p < 4; ++p) {
        const QStringList proj = Printed(run.Page(p)), sch = Printed(schedule.Page(p));
        for (const QString& asset : {u"Copier"_s, u"Laptops"_s, u"Pickup truck"_s, u"Forklift"_s}) {
            const QString projLine = LineOf(proj, asset), schLine = LineOf(sch, asset);
            if (projLine.isEmpty() && schLine.isEmpty())
                continue;
            // Projection: cost, [%], accumulated, five years; schedule: its last figure is next year.
            const QList<qint64> projected = Amounts(projLine), scheduled = Amounts(schLine);
            ASSERT_GE(projected.size(), 7) << projLine.toStdString();
            ASSERT_FALSE(scheduled.isEmpty()) << schLine.toStdString();
            EXPECT_EQ(projected[projected.size() - 5], scheduled.last()) << "page " << p + 1 << ": "
                                                                         << asset.toStdString();
        }
    }
    // The printer sold this year has nothing left to project and prints no line.
    EXPECT_FALSE(run.Text().contains(u"Old printer"_s));
}

TEST_F(GroupReports, TheSummaryRollsEachGroupForwardToTheEndOfTheYear)
{
    TReportRun run({Summary}, AllGroups, u"F"_s, PrintGroupSummary);
    ASSERT_NO_FATAL_FAILURE(ExpectOnePageGolden(run, u"summary-three-groups-tax"_s));
    EXPECT_EQ(DPrint->slGroupNames(), QStringList{Summary + u"\t\t0"_s});
    const QStringList page = Printed(run.Page(0));
    // Office Equipment: the copier and the printer begin the year, the laptops
    // are added, the printer leaves with the 834 of depreciation it took.
    EXPECT_EQ(Amounts(LineOf(page, u"Office Equipment"_s)),
              QList<qint64>({14500, 6000, 2500, 18000, 0, 6234, 834, 5400, 12600}));
    ExpectRowsRollForward(page, AllGroups + QStringList{u"    Totals"_s});
}

// The printed lines of a page from the line that starts with title on.
QStringList From(const QStringList& page, const QString& title)
{
    for (qsizetype i = 0; i < page.size(); ++i)
        if (page[i].startsWith(title))
            return page.mid(i);
    return {};
}

TEST_F(GroupReports, TheProjectionSummaryOfAGroupIsItsProjectionsTotals)
{
    TReportRun run({ProjSummary}, AllGroups, u"FA"_s, PrintGroupProjSummary);
    // Both books' tables fit on one page.
    ExpectOnePageGolden(run, u"projection-summary-tax-amt"_s);
    EXPECT_EQ(DPrint->slGroupNames(), QStringList{ProjSummary + u"\t\t0"_s});
    TReportRun projection({Projection}, AllGroups, u"FA"_s, PrintGroupProjection);
    ASSERT_EQ(projection.Count(), 6);
    // Group by group, book by book: the projection's totals line (cost,
    // accumulated, five years) is the summary's row of the group.
    const QStringList page = Printed(run.Page(0));
    const QStringList tables[] = {From(page, u"Tax Depreciation - 5-Year"_s), From(page, u"AMT Depreciation - 5-Year"_s)};
    for (int g = 0; g < 3; ++g) {
        for (int book = 0; book < 2; ++book) {
            const QList<qint64> totals = Amounts(LineOf(Printed(projection.Page(g * 2 + book)), u"    Totals"_s));
            const QList<qint64> row = Amounts(LineOf(tables[book], AllGroups[g]));
            ASSERT_EQ(totals.size(), 7);
            EXPECT_EQ(row, totals) << AllGroups[g].toStdString() << " in book " << book;
        }
    }
}

TEST_F(GroupReports, TheReportsComeToThePrintListInTheirOrderWithTheirCaptions)
{
    CreateDPrint();
    DPrint->SetPrintingGroup(pgGroup);
    // The report page names the projection in its own letter case.
    DPrint->SetupGroups({u"5-year projection summary"_s, u"5-year depreciation projection"_s, Summary},
                        {u"Vehicles"_s}, u"F"_s);
    TZazReturn& ret = Bed->Return();
    ret.UpdatePrintList();
    const auto clear = qScopeGuard([] {
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
    });
    QStringList hints;
    for (int i = 0; i < ret.GetPrintListCount(); ++i)
        hints << ret.GetfiPrintForm(i)->Hint;
    EXPECT_EQ(hints, QStringList({Summary + u"~~Tax~p. 1"_s, Projection + u"~Vehicles~Tax~p. 1"_s,
                                  ProjSummary + u"~~Tax~p. 1"_s}));
    EXPECT_FALSE(Bed->Messages().contains(u"not available"_s)) << Bed->Messages().toStdString();
}

TEST_F(GroupReports, SummaryColumnsRefuseWhatTheyDoNotHold)
{
    CreateDPrint();
    TCurrentAsset asset(DmDClc->Ctx());
    asset->LoadRecord(0, 0);
    DzGroupSum::TReportCol col;
    col.fieldName = u"Cost"_s;
    EXPECT_THROW(col.GetAssetValue(), Exception);
    col.fieldName = u"CostBegin"_s;
    EXPECT_EQ(col.GetAssetValue(), 12000);
    col.FclValue = {5};
    EXPECT_EQ(col.GetValue(0), u"5"_s);
    EXPECT_THROW(col.GetValue(1), Exception);
    DzGroupSum::TGroupReportSummaryCols cols;
    EXPECT_THROW(cols.Cols(cols.GetCount()), Exception);
    EXPECT_THROW(cols.Col(u"Zaz"_s), Exception);
}

TEST(GroupReportsEveryBook, EachBookHasItsTableOfTheSameGroups)
{
    TZazScreenBed bed(SixAssetsEveryBook);
    const auto done = qScopeGuard([] { FreeDPrint(); });
    TReportRun run({Summary}, AllGroups, u"FACBSO"_s, PrintGroupSummary);
    ExpectGolden(u"summary-three-groups-every-book"_s, run.Text());
    EXPECT_EQ(DPrint->slGroupNames().join(u' ').count(Summary), run.Count());
    QStringList titles;
    for (int p = 0; p < run.Count(); ++p) {
        const QStringList page = Printed(run.Page(p));
        for (const QString& line : page)
            if (line.contains(u" Depreciation Summary"_s))
                titles << line.section(u" Depreciation Summary"_s, 0, 0);
        ExpectRowsRollForward(page, AllGroups + QStringList{u"    Totals"_s});
    }
    EXPECT_EQ(titles, QStringList({u"Tax"_s, u"AMT"_s, u"ACE"_s, u"Internal"_s, u"State"_s, u"Other"_s}));

    // The ACE book projects its adjustment to the AMT book.
    TReportRun proj({ProjSummary}, AllGroups, u"AC"_s, PrintGroupProjSummary);
    ExpectGolden(u"projection-summary-amt-ace"_s, proj.Text());
    EXPECT_TRUE(proj.Text().contains(u"ACE Adjustment"_s));
}

// An asset bought and sold in the year, beside one bought after it ends.
void BoughtAndSold(TDmDClc& dm)
{
    dm.ceKeepAMT->SetText(u"Y"_s);
    const int g = Group(dm, u"Trailers"_s);
    Asset(dm, g, u"Rented trailer"_s, u"03/01/24"_s, u"9000"_s, u"5"_s, {{u"Sold"_s, u"11/30/24"_s}});
    Asset(dm, g, u"Next year's trailer"_s, u"02/01/25"_s, u"7000"_s, u"5"_s);
    Group(dm, u"Empty"_s);
}

TEST(GroupSummaryOwn, AnAssetBoughtAndSoldInTheYearPassesThroughAdditionsAndDeletions)
{
    TZazScreenBed bed(BoughtAndSold);
    const auto done = qScopeGuard([] { FreeDPrint(); });
    TReportRun run({Summary}, {u"Trailers"_s, u"Empty"_s}, u"F"_s, PrintGroupSummary);
    ASSERT_EQ(run.Count(), 1) << run.Text().toStdString();
    const QStringList page = Printed(run.Page(0));
    const QList<qint64> trailers = Amounts(LineOf(page, u"Trailers"_s));
    ASSERT_EQ(trailers.size(), 9) << run.Text().toStdString();
    // Nothing at the beginning or the end; next year's trailer adds nothing at all.
    EXPECT_EQ(trailers.mid(0, 4), QList<qint64>({0, 9000, 9000, 0}));
    EXPECT_EQ(trailers[4], 0);
    EXPECT_EQ(trailers[5], trailers[6]);
    EXPECT_EQ(trailers.mid(7), QList<qint64>({0, 0}));
    // A chosen group without assets still has its row.
    EXPECT_EQ(Amounts(LineOf(page, u"Empty"_s)), QList<qint64>(9, 0));
}

// Interim reports through June 2024 (the register's year is 2024).
class TInterimBed : public TZazScreenBed {
public:
    explicit TInterimBed(const QString& period = u"Jun 2024"_s) : TZazScreenBed(SixAssets)
    {
        DmDClc->Ctx().ProgDates->SetInterimDate(period);
        DmDClc->csZaz->CalcSections = {clcInterim};
        DmDClc->csZaz->UserPrompt = ccpIfChanged;
        DmDClc->RecalcAll();
    }
    ~TInterimBed() { FreeDPrint(); }
};

TEST(GroupReportsInterim, TheSummaryRollsForwardThroughTheInterimEnd)
{
    TInterimBed bed;
    TReportRun run({Summary}, AllGroups, u"F"_s, PrintGroupSummary, true);
    ASSERT_NO_FATAL_FAILURE(ExpectOnePageGolden(run, u"summary-three-groups-tax-interim"_s));
    const QStringList page = Printed(run.Page(0));
    EXPECT_TRUE(page.value(0).endsWith(u" - Interim Reports (01/01/24-06/30/24)"_s)) << page.value(0).toStdString();
    EXPECT_TRUE(page.value(2).contains(u"Cost or Basis - thru 06/30/24"_s)) << page.value(2).toStdString();
    EXPECT_TRUE(page.value(2).contains(u"Accumulated Depreciation - thru 06/30/24"_s));
    // The printer sold in August and the forklift bought in September lie
    // outside the period: the printer is still held, the forklift not yet.
    const QList<qint64> office = Amounts(LineOf(page, u"Office Equipment"_s));
    ASSERT_EQ(office.size(), 9);
    EXPECT_EQ(office.mid(0, 4), QList<qint64>({14500, 6000, 0, 20500}));
    EXPECT_EQ(Amounts(LineOf(page, u"Vehicles"_s)).mid(0, 4), QList<qint64>({38000, 0, 0, 38000}));
    ExpectRowsRollForward(page, AllGroups + QStringList{u"    Totals"_s});
}

TEST(GroupReportsInterim, TheProjectionStartsFromTheInterimEnd)
{
    TInterimBed bed;
    TReportRun run({Projection}, {u"Office Equipment"_s, u"Vehicles"_s}, u"FA"_s, PrintGroupProjection, true);
    ASSERT_EQ(run.Count(), 4) << run.Text().toStdString();
    ExpectGolden(u"projection-office-vehicles-tax-amt-interim"_s, run.Text());
    // The headings name the years the figures are of: the depreciation up to
    // the interim end, then the whole current year (the period starts it).
    EXPECT_TRUE(Printed(run.Page(0)).value(4).endsWith(u"06/30/24   12/31/24  12/31/26  12/31/27  12/31/28  12/31/29"_s))
        << Printed(run.Page(0)).value(4).toStdString();
    // Still held at the interim end, the printer is projected.
    EXPECT_TRUE(run.Page(0).join(u'\n').contains(u"Old printer"_s));
}

TEST(GroupReportsInterim, TheScheduleReconcilesToTheInterimEnd)
{
    TInterimBed bed;
    TReportRun run({TDPrint::DepreciationScheduleName()}, AllGroups, u"F"_s, PrintGroupSchs, true);
    ASSERT_EQ(run.Count(), 3) << run.Text().toStdString();
    ExpectGolden(u"schedule-three-groups-tax-interim"_s, run.Text());
    const QStringList office = Printed(run.Page(0));
    EXPECT_TRUE(office.value(3).contains(u"thru 06/30/24"_s)) << office.value(3).toStdString();
    EXPECT_TRUE(office.value(4).endsWith(u"Full Year"_s)) << office.value(4).toStdString();
    // The printer, sold after the period, is still held at its end and
    // leaves only in the balance of today.
    EXPECT_EQ(Amounts(LineOf(office, u"    Ending balance (06/30/24)"_s)), QList<qint64>({20500, 3090, 17410}));
    EXPECT_EQ(Amounts(LineOf(office, u"    Dispositions after FYE (#)"_s)), QList<qint64>({-2500, -417, -2083}));
    EXPECT_EQ(Amounts(LineOf(office, u"    Ending balance (Current)"_s)), QList<qint64>({18000, 2673, 15327}));
}

TEST(GroupReportsInterim, ScheduleColumnValuesAreThoseOfThePeriod)
{
    struct TCase {
        const char16_t* Period;
        int Group, Asset;
        TBookIndex Book;
        const char16_t* Key;
        const char16_t* Value;
    };
    // The copier (2022), the laptops (02/01/24), the printer (sold 08/15/24),
    // the forklift (09/01/24, special allowance 12,600).
    const TCase cases[] = {
        // A period from the first day of the year: its figures, the whole
        // current year as the next, the prior text.
        {u"Jun 2024", 0, 0, biReg, u"Zaz", u"2400"},
        {u"Jun 2024", 0, 0, biReg, u"Accum", u"2400"},
        {u"Jun 2024", 0, 0, biReg, u"Prior", u"0"},
        {u"Jun 2024", 0, 0, biReg, u"ZazNext", u"4800"},
        {u"Jun 2024", 0, 0, biReg, u"AdjTax", u"9600"},
        {u"Jun 2024", 0, 1, biReg, u"ZazNext", u"600"},
        {u"Jun 2024", 0, 1, biReg, u"Accum", u"273"},
        {u"Jun 2024", 0, 2, biReg, u"DateSoldInd", u"#"},
        {u"Jun 2024", 0, 2, biReg, u"CostProj", u"2500"},
        {u"Jun 2024", 0, 2, biReg, u"AccumProj", u"417"},
        // Bought after the period: not yet depreciated, its cost its basis.
        {u"Jun 2024", 1, 1, biReg, u"Accum", u"0"},
        {u"Jun 2024", 1, 1, biReg, u"AdjTax", u"21000"},
        {u"Jun 2024", 1, 1, biReg, u"CurrSpecAll", u""},
        {u"Jun 2024", 1, 1, biReg, u"CostProj", u"0"},
        {u"Jun 2024", 1, 1, biReg, u"ZazNext", u"13800"},
        {u"Jun 2024", 0, 0, biAMT, u"AMTAdj", u"600"},
        {u"Jun 2024", 0, 0, biAMT, u"AMTAdjNext", u"1200"},
        {u"Jun 2024", 0, 0, biAMT, u"RegZaz", u"2400"},
        {u"Jun 2024", 1, 1, biAMT, u"RegZaz", u"0"},
        // A period of the next year: the current year is all behind it.
        {u"Jun 2025", 0, 0, biReg, u"Prior", u"4800"},
        {u"Jun 2025", 0, 0, biReg, u"Accum", u"6240"},
        {u"Jun 2025", 0, 0, biReg, u"ZazNext", u"2880"},
        {u"Jun 2025", 0, 2, biReg, u"DateSoldInd", u"!"},
    };
    for (const char16_t* period : {u"Jun 2024", u"Jun 2025"}) {
        TInterimBed bed(QString::fromUtf16(period));
        CreateDPrint();
        DPrint->InterimReports = true;
        TCurrentAsset asset(DmDClc->Ctx());
        for (const TCase& c : cases) {
            if (QStringView(c.Period) != QStringView(period))
                continue;
            asset->BookIndex = c.Book;
            asset->LoadRecord(c.Group, c.Asset);
            TReportCol col;
            col.fieldName = QString::fromUtf16(c.Key);
            EXPECT_EQ(col.GetValue(), QString::fromUtf16(c.Value))
                << QString::fromUtf16(period).toStdString() << ": " << col.fieldName.toStdString() << " of asset "
                << c.Group << "/" << c.Asset << " in book " << int(c.Book);
        }
    }
}

// One group longer than a page.
void LongProjectionGroup(TDmDClc& dm)
{
    const int g = Group(dm, u"Tools"_s);
    NumberedAssets(dm, g, 70, u"Tool"_s, u"03/15/23"_s, u"1000"_s, u"5"_s, {}, u"F"_s);
}

TEST(GroupProjectionOwn, AProjectionPastThePageNumbersItsPages)
{
    TZazScreenBed bed(LongProjectionGroup);
    const auto done = qScopeGuard([] { FreeDPrint(); });
    TReportRun run({Projection}, {u"Tools"_s}, u"F"_s, PrintGroupProjection);
    ASSERT_EQ(run.Count(), 2) << run.Text().toStdString();
    for (int p = 0; p < 2; ++p) {
        const QStringList page = Printed(run.Page(p));
        ASSERT_GE(page.size(), 3);
        EXPECT_TRUE(page[2].endsWith(u"Page %1"_s.arg(p + 1))) << page[2].toStdString();
    }
    EXPECT_TRUE(run.Page(1).join(u'\n').contains(u"Tool 70"_s));
    EXPECT_TRUE(run.Page(1).join(u'\n').contains(u"    Totals"_s));
}

}  // namespace
