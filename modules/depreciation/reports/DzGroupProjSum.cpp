/*
 * Specializes the shared group summary for the five-year projection. Its columns are the group
 * name, the projected cost, the accumulated depreciation as of the projection's start and five
 * projected years. One span heading sits over those years. PrintGroupProjSummary builds the
 * statement and hands it, with its caption, to the shared summary printing.
 */
#include "modules/depreciation/reports/DzGroupProjSum.h"

#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/reports/clZazPrint.h"

using namespace Qt::StringLiterals;

namespace DzGroupProjSum {

void TGroupReportSummaryCols::CreateColumns()
{
    const TProgramDates& dates = *ReportAsset().Ctx.ProgDates;
    AddColumn(u"Description"_s, {}, u"Group Name"_s, false, 3, 30);
    AddColumn(u"CostProj"_s, {}, u"Cost"_s, true, 3, 9);
    AddColumn(u"AccumProj"_s, u"Accum Depr"_s, ProjectionAccumHeading(dates), true, 3, 9);
    // Only the first year is added on its own, because the span heading is anchored at the left of
    // this column. The later years take their keys from their year number, as ZazYear2 to
    // ZazYear5.
    AddColumn(u"ZazNext"_s, {}, ProjectionYearHeading(dates, 1), true, 2, 9);
    for (int y = 2; y <= 4; ++y)
        AddColumn(u"ZazYear"_s + QString::number(y), {}, ProjectionYearHeading(dates, y), true, 2, 9);
    AddColumn(u"ZazYear5"_s, {}, ProjectionYearHeading(dates, 5), true, 0, 9);
}

}  // namespace DzGroupProjSum

QString TGroupProjSum::ReportName() const { return u"5-year Projection Summary"_s; }

QString TGroupProjSum::BookTitle(TBookIndex book) const
{
    return TDPrint::GetBookName(book) + u" Depreciation - 5-Year Projection Summary"_s;
}

std::unique_ptr<DzGroupSum::TReportSummaryCols> TGroupProjSum::MakeColumns() const
{
    return std::make_unique<DzGroupProjSum::TGroupReportSummaryCols>();
}

void TGroupProjSum::PrintSpanHeadings(const DzGroupSum::TReportSummaryCols& cols, TBookIndex book, int line) const
{
    // The span heading starts at the left edge of the first projected year, over the book's five
    // years, and names either the depreciation or the AMT or ACE adjustment.
    PrintColumnHeader(cols.Col(u"ZazNext"_s).Left, line, 53, {ProjectionSpanHeading(book)});
}

void PrintGroupProjSummary()
{
    TGroupProjSum sum({3}, GroupSumPageHeading, TRegSuppSch::PageFooter);
    PrintGroupSummaryStatement(sum, u"Tax Depreciation - 5-Year Projection Summary"_s);
}
