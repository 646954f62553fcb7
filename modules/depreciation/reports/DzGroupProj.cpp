/*
 * Prints a five-year depreciation projection for one asset group in the book of the current report
 * asset. PrintGroupProjection hands PrintProjection to PrintAll; PrintProjection builds the
 * columns for that book, sums the group, then prints the headings through ProjHeading, a row per
 * asset and the totals. GroupProj and GroupProjCols pass the report and its columns to the heading
 * callbacks, which take no arguments of their own, and each is reset to null by a scope guard when
 * its run ends.
 */
#include "modules/depreciation/reports/DzGroupProj.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/reports/clZazPrint.h"

#include "host/runtime/calc/CalcSchedule.h"

#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Set only while a run is in progress; the callbacks dereference them without checking.
TGroupProj* GroupProj = nullptr;
TGroupProjReportCols* GroupProjCols = nullptr;

int ProjPageHeading(TRegSuppSch& report)
{
    auto& proj = static_cast<TGroupProj&>(report);
    // The page caption holds the report title, the group description and the book index as a
    // number, tab-separated.
    return PrintGroupPageHeading(proj, u"5-year Depreciation Projection\t"_s +
                                           ReportGroupDescription(proj.GroupIndex) + u'\t' +
                                           QString::number(int(ReportAsset().BookIndex)));
}

int ProjHeading()
{
    TGroupProjReportCols& cols = *GroupProjCols;
    const int e = PrintStatementHeading(*GroupProj, &GroupProj->PageNumber);
    PrintColumnHeadings(cols, e + 1);
    const TBookIndex book = cols.Book();
    // The span heading begins over the first year column, the Next key, and is 48 characters wide.
    PrintColumnHeader(cols.Col(TGroupProjReportCols::YearKeys(book).first()).Left, e + 1, 48,
                      {ProjectionSpanHeading(book)});
    SetYPos(e + 3);
    return e + 3;
}

void PrintProjection()
{
    TGroupProj& proj = *GroupProj;
    TGroupProjReportCols cols(ReportAsset().BookIndex);
    GroupProjCols = &cols;
    const auto done = qScopeGuard([] { GroupProjCols = nullptr; });
    // Restarts at 0 for every run, since PrintStatementHeading receives its address in
    // ProjHeading.
    proj.PageNumber = 0;
    // One line per asset of the group plus two, the same allowance the expense report makes for
    // its totals.
    proj.ScheduleLineCount = ReportGroupAssetCount(proj.GroupIndex) + 2;
    // Totals are summed before any row prints, so assets skipped below still count in them.
    cols.CalcTotals(proj.GroupIndex);
    SetYPos(proj.PrintScheduleHeader(gsProj, ProjHeading) - 1);
    // An asset with nothing to project prints no row but stays in the totals.
    PrintAssetRows(cols, proj.GroupIndex, [&cols] { return cols.ValuesAreZero(); });
    PrintColumnTotals(cols, true);
}

}  // namespace

TGroupProjReportCols::TGroupProjReportCols(TBookIndex book) : FBook(book) { CreateColumns(); }

QStringList TGroupProjReportCols::YearKeys(TBookIndex book)
{
    // For the tax book this yields ZazNext, ZazYear2, ZazYear3, ZazYear4 and ZazYear5, one key for
    // each of the five year columns.
    const QString stem = book == biAMT ? u"AMTAdj"_s : book == biACE ? u"ACEAdj"_s : u"Zaz"_s;
    QStringList keys = {stem + u"Next"_s};
    for (int y = 2; y <= 5; ++y)
        keys << stem + u"Year"_s + QString::number(y);
    return keys;
}

void TGroupProjReportCols::CreateColumns()
{
    const TProgramDates& dates = *ReportAsset().Ctx.ProgDates;
    AddColumn(u"Description"_s, {}, u"Description"_s, false, 2, 30);
    AddColumn(u"DateAcq"_s, u"Date"_s, u"Acquired"_s, false, 2, 8);
    AddColumn(u"CostProj"_s, u"Cost or"_s, u"Basis"_s, true, 2, 8);
    AddColumn(u"PercentBus"_s, u"%"_s, u"Bsns"_s, false, 2, 4);
    AddColumn(u"Method"_s, {}, u"M"_s, false, 2, 1);
    AddColumn(u"Life"_s, {}, u"Lf"_s, false, 3, 2);
    AddColumn(u"AccumProj"_s, u"Accum Depr"_s, ProjectionAccumHeading(dates), true, 3, 8);
    const QStringList years = YearKeys(FBook);
    // Keys and headings pair by position: year 1 takes the Next key and years 2 to 5 the YearN
    // keys.
    for (int y = 1; y <= 5; ++y)
        AddColumn(years[y - 1], {}, ProjectionYearHeading(dates, y), true, 2, 8);
}

bool TGroupProjReportCols::ValuesAreZero() const
{
    // Any positive cost keeps the row even with nothing left to depreciate; otherwise the asset
    // counts as zero only when no year's amount is above zero.
    if (Col(u"CostProj"_s).GetAssetValue() > 0)
        return false;
    const QStringList years = YearKeys(FBook);
    return std::all_of(years.begin(), years.end(), [this](const QString& key) { return Col(key).GetAssetValue() <= 0; });
}

QString TGroupProj::ScheduleTitle(TBookIndex book) const { return BookScheduleName(book) + u" - 5-Year Projection"_s; }

QString ProjectionSpanHeading(TBookIndex book)
{
    return book == biAMT   ? u"AMT Adjustment"_s
           : book == biACE ? u"ACE Adjustment"_s
                           : u"Depreciation and Section 179"_s;
}

void PrintGroupProjection()
{
    // The guard further down clears GroupProj even if PrintAll throws.
    TGroupProj proj({4}, ProjPageHeading, TRegSuppSch::PageFooter);
    GroupProj = &proj;
    const auto done = qScopeGuard([] { GroupProj = nullptr; });
    proj.PrintAll(gsProj, PrintProjection);
}
