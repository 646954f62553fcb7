/*
 * Prints the custom reports that set books side by side, both the asset-by-asset comparison and
 * the per-group summary. BookFields crossed with BookSuffixes gives the book keys the designer
 * offers, such as "CostAMT". LayOutPages spreads a report's field lines over column pages of 138
 * print columns, and PrintComparison builds a TBookComparisonSch with one schedule per column
 * page. While printing, the file-scope Sch, Active and Pages pointers let PageHeading,
 * ComparisonSchedule and SummarySchedule reach the statement, report and layout; a scope guard
 * clears them again. TBookComparisonSch::PrintSch sets ActiveIndex before each schedule, and every
 * column reads its own book's amount by the key's prefix.
 */
#include "modules/depreciation/reports/DzCustomBooks.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/reports/DzSuppKinds.h"
#include "modules/depreciation/reports/clZazPrint.h"

#include "host/runtime/util/Exceptions.h"

#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace DzCustomBooks {

// Here and not at file scope: the files compiled in one unit after this one
// have their own GroupCount, CurrentAsset and report columns.
using namespace DzCustReports;

// Built once. The order is the order in which OfferedBookFields emits fields and in which PrefixOf
// tries prefixes with startsWith. No prefix here begins another, so that order never picks the
// wrong one. Width is the column's default print width.
const std::vector<TBookField>& BookFields()
{
    static const std::vector<TBookField> fields = {
        {u"Cost"_s, u"Cost"_s, 8, u"Cost"_s},
        {u"Method"_s, u"Method"_s, 4, u"Meth"_s},
        {u"Life"_s, u"Life"_s, 4, u"Life"_s},
        {u"Prior"_s, u"Prior Deprec"_s, 8, u"Prior"_s},
        {u"Sec179"_s, u"Section 179"_s, 6, u"Sec 179"_s},
        {u"Zaz0"_s, u"Current Deprec"_s, 8, u"Curr Depr"_s},
        {u"Accum"_s, u"Accumulated Deprec"_s, 8, u"Accum Depr"_s},
        {u"Zaz1"_s, u"Deprec Next Year"_s, 8, u"Next Year"_s},
        {u"Zaz2"_s, u"Deprec Year2"_s, 8, u"Year 2"_s},
        {u"Zaz3"_s, u"Deprec Year3"_s, 8, u"Year 3"_s},
        {u"Zaz4"_s, u"Deprec Year4"_s, 8, u"Year 4"_s},
        {u"Zaz5"_s, u"Deprec Year5"_s, 8, u"Year 5"_s},
        {u"SpecAllowance"_s, u"Spec Allow"_s, 8, u"Sp Allow"_s},
    };
    return fields;
}

// The key suffixes have distinct last three characters ("Reg", "AMT", "ACE", "Int", "ate", "her").
// BookOfKey depends on that to recover the book from a key.
const std::array<TBookSuffix, BookCount>& BookSuffixes()
{
    static const std::array<TBookSuffix, BookCount> suffixes = {{
        {biReg, u"Reg"_s, u"(Reg)"_s, u"Reg"_s},
        {biAMT, u"AMT"_s, u"(AMT)"_s, u"AMT"_s},
        {biACE, u"ACE"_s, u"(ACE)"_s, u"ACE"_s},
        {biInt, u"Int"_s, u"(Internal)"_s, u"Int"_s},
        {biState, u"State"_s, u"(State)"_s, u"State"_s},
        {biOther, u"Other"_s, u"(Other)"_s, u"Other"_s},
    }};
    return suffixes;
}

// Grouped by field, then by book. For example, "$Cost$" gives CostReg … CostOther with labels such
// as "Cost(Reg)", the book as first heading and the field's short name as second.
std::vector<TCatalogueField> OfferedBookFields(const QString& prefixes)
{
    std::vector<TCatalogueField> offered;
    for (const TBookField& field : BookFields()) {
        if (!Listed(prefixes, field.Prefix))
            continue;
        for (const TBookSuffix& book : BookSuffixes())
            offered.push_back({field.Prefix + book.Key, field.Label + book.Label, field.Width, book.Heading1,
                               field.Heading2});
    }
    return offered;
}

// The list is delimited by "$" so that Listed matches whole keys. LayOutPages treats these keys as
// the fixed columns, and GetValue reads them on the tax book.
QString AllReports()
{
    // The asset's identifier and VIN print on every column page too.
    return u"$AssetID$Description$DateAcq$Sold$AssetType$TangLine$TangLoc$Sch4562$Index4562$Convention$AltRecov$"
           u"ITC$AmortCode$VIN$PercentBus$BusMiles$TotMiles$CommMiles$OthMiles$PrinUse$PersUse$OtherVeh$"
           u"MidQtrInd$SoldInd$SpecAllInd$"_s;
}

// The tail decides the book. "CostState" ends in "ate" and gives biState, while "CostReg" matches
// no other tail and falls through to biReg. A key shorter than three characters is compared whole.
TBookIndex BookOfKey(const QString& key)
{
    const QStringView end = QStringView(key).right(3);
    if (end == u"AMT")
        return biAMT;
    if (end == u"ACE")
        return biACE;
    if (end == u"Int")
        return biInt;
    if (end == u"ate")
        return biState;
    if (end == u"her")
        return biOther;
    return biReg;
}

// Positions are 1-based print columns. A column fits while its left edge plus its width stays at
// most 138.
TColumnPages LayOutPages(const QString& reportName, const std::vector<TFieldLine>& lines, bool oneBlank)
{
    constexpr int PageWidth = 138;
    static const QString fixedKeys = AllReports();
    TColumnPages pages;
    pages.Places.resize(lines.size());
    // The summary passes oneBlank. With Description 30 first, CostReg goes at 32 and CostAMT at
    // 41, whatever Blanks those lines hold.
    const auto gap = [&](const TFieldLine& line) { return oneBlank ? 1 : line.Blanks; };
    int position = 1;
    size_t i = 0;
    // Only the unbroken run of fixed keys at the front is fixed (page -1). A fixed key after a
    // book column is laid out as a book column. For example, Description 30 and DateAcq 8 each
    // take one blank, so the book columns start at 41.
    for (; i < lines.size() && Listed(fixedKeys, lines[i].Key); ++i) {
        pages.Places[i] = {-1, position};
        position += lines[i].Width + gap(lines[i]);
    }
    const int pageStart = position;
    int page = 0;
    for (; i < lines.size(); ++i) {
        const TFieldLine& line = lines[i];
        // A new column page is started only when the current one already holds a book column. A
        // column too wide for an empty page falls to the throw below instead of starting page
        // after page.
        if (position > pageStart && position + line.Width > PageWidth) {
            ++page;
            position = pageStart;
        }
        // After a fresh page the column still does not fit. For example, fixed columns of 99+1 and
        // 35+1 put pageStart at 137, and 137 + 8 > 138 names "CostAMT".
        if (position + line.Width > PageWidth)
            throw Exception(u"The custom report \"%1\" cannot print its column \"%2\": the columns before the "
                            u"book columns take %3 of the %4 print columns. Narrow them on the report designer."_s
                                .arg(reportName, line.Key)
                                .arg(pageStart - 1)
                                .arg(PageWidth));
        pages.Places[i] = {page, position};
        position += line.Width + gap(line);
        // Raised only when a column is placed, so the early wrap below never counts an empty
        // trailing page. With no book columns pgCnt keeps its default of 1. For example, with
        // columns of 9 plus a blank from 41, nine fit on each page.
        pages.pgCnt = page + 1;
        // The blank after the column passed 138, so the next column starts a new page.
        if (position > PageWidth) {
            ++page;
            position = pageStart;
        }
    }
    return pages;
}

TColAlignment ComparisonAlignment(const QString& key)
{
    return KeyAlignment(key, u"$DateAcq$DateSold$Method$AssetType$", u"$Description$");
}

namespace {

// The book prefix a key begins with; empty for a fixed key.
QString PrefixOf(const QString& key)
{
    // Fixed keys are checked first and map to no prefix. A key that is neither fixed nor begins
    // with a book prefix also gives empty, and the callers then fall back to the whole key.
    static const QString fixedKeys = AllReports();
    if (Listed(fixedKeys, key))
        return {};
    for (const TBookField& field : BookFields())
        if (key.startsWith(field.Prefix))
            return field.Prefix;
    return {};
}

}  // namespace

// The book is this column's BookIndexCol, not the asset's current book, so one row can show every
// book. The prefix picks the stored array. Accum, Prior and Zaz amounts pass through TextOr0;
// Cost, Sec179 and SpecAllowance do not.
QString TBookComparisonCol::GetValue() const
{
    TAsset& asset = CurrentAsset();
    const QString prefix = PrefixOf(fieldName);
    const TBookIndex b = BookIndexCol;
    if (prefix == u"Accum")
        return TextOr0(asset.bkAccum[b].AsStr());
    if (prefix == u"Prior")
        return TextOr0(asset.bkPrior[b].AsStr());
    // The prefix's last digit picks the year: "Zaz0" reads index 0 and "Zaz5" reads index 5.
    if (prefix.startsWith(u"Zaz"))
        return TextOr0(asset.bkZaz[b][size_t(prefix.back().digitValue())].AsStr());
    if (prefix == u"Cost")
        return asset.bkCost[b].AsStr();
    if (prefix == u"Sec179")
        return asset.bkSec179[b].AsStr();
    if (prefix == u"SpecAllowance")
        return asset.bkSpecAllowance[b].AsStr();
    // A trailing space is added to the life text.
    if (prefix == u"Life")
        return asset.bkLife[b].AsStr() + u' ';
    if (prefix == u"Method")
        return AssetValue(u"Method"_s, asset, b);
    // A fixed column reads the tax book. Any other key gives the unknown-field text.
    if (Listed(AllReports(), fieldName))
        return AssetValue(fieldName, asset, biReg);
    return UnknownFieldText();
}

// The book is dropped from the key ("CostAMT" gives "Cost") and comes back through AmountBook. A
// fixed key such as "Description" stays whole.
QString TComparisonSummaryCol::AmountKey() const
{
    const QString prefix = PrefixOf(fieldName);
    return prefix.isEmpty() ? fieldName : prefix;
}

namespace {

// Gives "$CostReg$CostAMT$…$" for every totalled amount in every book. The comparison passes false
// and so leaves SpecAllowance columns untotalled; the summary totals them.
QString BookTotals(bool withAllowance)
{
    QString totals = u"$"_s;
    for (const char16_t* prefix : {u"Cost", u"Prior", u"Sec179", u"Zaz0", u"Zaz1", u"Zaz2", u"Zaz3", u"Zaz4", u"Zaz5",
                                   u"Accum", u"SpecAllowance"}) {
        if (!withAllowance && QStringView(prefix) == u"SpecAllowance")
            continue;
        for (const TBookSuffix& book : BookSuffixes())
            totals += QString::fromUtf16(prefix) + book.Key + u'$';
    }
    return totals;
}

// The statement being printed, its report and column pages (none outside
// the print routines).
TBookComparisonSch* Sch = nullptr;
const TActiveReport* Active = nullptr;
const TColumnPages* Pages = nullptr;

// The title lines and a rule on every page; each page names its report,
// column page and books for the print list.
int PageHeading(TRegSuppSch& report)
{
    // A rule is printed under the title only when there are title lines.
    PrintHeadingLines(report);
    if (!report.Header.Lines.isEmpty())
        PrintFullRule(0);
    // Holds the book digits of the book columns on this column page, in order of first appearance;
    // "450123" is one such result. Fixed columns sit on page -1, never equal ActiveIndex, and so
    // add no digit.
    QString digits;
    for (size_t i = 0; i < Active->Lines.size(); ++i) {
        if (Pages->Places[i].Page != Sch->ActiveIndex)
            continue;
        // The digit is the book's index added to '0', so biReg gives '0'.
        const QChar digit = QChar(u'0' + int(BookOfKey(Active->Lines[i].Key)));
        if (!digits.contains(digit))
            digits += digit;
    }
    // The print-list entry is the report name, the column page and the book digits, separated by
    // tabs. The data starts at the header's first data line.
    DPrint->slGroupNames() << Active->Name + u'\t' + QString::number(Sch->ActiveIndex) + u'\t' + digits;
    return report.Header.FirstDataLine;
}

// The headings of a column page; a first column of descriptions has its
// heading from the left margin.
template <class TCols>
void PrintHeadings(const TCols& cols, int y)
{
    // Only the first column, and only when it is Description, prints its heading from the left
    // margin.
    for (int i = 0; i < cols.Count(); ++i) {
        const auto& col = cols.GetReportCols(i);
        if (col.HasHeadings())
            col.PrintHeadings(y, i == 0 && col.fieldName == u"Description");
    }
}

void ComparisonSchedule()
{
    TBookComparisonSch& sch = *Sch;
    const int k = sch.ActiveIndex;
    TBookComparisonCols cols(Active->Lines, *Pages, k, BookTotals(false));
    // A column page with no column of its own prints nothing.
    if (cols.Count() == 0)
        return;
    int printed = 0;
    int groupsPrinted = 0;
    // ilLineCount comes from SetLineCounts. Until it is cleared at the end, GroupName keeps the
    // first group that has rows, for the first heading.
    for (int g = 0; g < GroupCount(); ++g) {
        printed += sch.ilLineCount[size_t(g)];
        groupsPrinted += sch.ilLineCount[size_t(g)] > 0 ? 1 : 0;
        if (sch.ilLineCount[size_t(g)] > 0 && sch.GroupName.isNull())
            sch.GroupName = GroupDescription(g);
    }
    AddUpAssets(cols, 0, GroupCount() - 1);
    // Each printed group adds two lines, and one more line is for totals. For example, groups with
    // 2, 0 and 4 rows give 6 + 2·2 + 1 = 11.
    sch.ScheduleLineCount = printed + 2 * groupsPrinted + 1;
    // The heading puts the group name two lines under the column headings. Data starts on the
    // third line.
    const auto heading = [&cols] {
        const int y = GetYPos();
        PrintHeadings(cols, y);
        Print(1, y + 2, Sch->GroupName);
        SetYPos(y + 3);
        return y + 3;
    };
    const int y = sch.PrintScheduleHeader(k, heading);
    SetYPos(y - 1);
    bool first = true;
    for (int g = 0; g < GroupCount(); ++g) {
        if (sch.ilLineCount[size_t(g)] == 0)
            continue;
        sch.GroupName = GroupDescription(g);
        // The column headings show the first group's name, and the name of a
        // group that starts a page.
        if (!first) {
            // A group whose rows and two lines no longer fit is pushed to the last data line. The
            // next page's heading then names it through GroupName; otherwise its name prints after
            // one blank line.
            if (sch.ilLineCount[size_t(g)] + GetYPos() + 2 > sch.Footer.LastDataLine) {
                SetYPos(sch.Footer.LastDataLine);
            } else {
                SetYPos(GetYPos() + 1);
                Print(1, -1, sch.GroupName);
            }
        }
        first = false;
        // The predicate skips assets that fail the query, so only the rows counted in ilLineCount
        // print.
        PrintAssetRows(cols, g, [] { return !QueryPasses(); });
    }
    PrintColumnTotals(cols, true, 0);
    // clear() leaves GroupName null, so the next column page looks for its first group again.
    sch.GroupName.clear();
}

void SummarySchedule()
{
    TBookComparisonSch& sch = *Sch;
    const int k = sch.ActiveIndex;
    TComparisonSummaryCols cols(Active->Lines, *Pages, k, BookTotals(true));
    if (cols.Count() == 0)
        return;
    SumPerGroup(cols);
    // Every group gets one row whether or not it has assets, plus two lines for the totals.
    sch.ScheduleLineCount = GroupCount() + 2;
    const auto heading = [&cols] {
        const int y = GetYPos();
        PrintHeadings(cols, y);
        SetYPos(y + 2);
        return y + 2;
    };
    const int y = sch.PrintScheduleHeader(k, heading);
    SetYPos(y - 1);
    PrintGroupRows(cols, false);
    PrintColumnTotals(cols, true);
}

// Prints the active report as a comparison or its summary: one schedule
// kind per column page, registered when the statement prints anything.
void PrintComparison(bool summary)
{
    if (!DPrint)
        throw Exception(u"The custom reports have no print choices to print"_s);
    const TActiveReport report = ActiveReport();
    // The summary lays out with one blank after every column.
    const TColumnPages pages = LayOutPages(report.Name, report.Lines, summary);
    TBookComparisonSch sch(std::vector<int>(size_t(pages.pgCnt), 3), PageHeading, TRegSuppSch::PageFooter);
    Sch = &sch;
    Active = &report;
    Pages = &pages;
    // The pointers are cleared on every exit, including a throw, so no hook is left reading a
    // finished statement.
    const auto done = qScopeGuard([] {
        Sch = nullptr;
        Active = nullptr;
        Pages = nullptr;
    });
    sch.Header.FirstLine = ReportTopLine();
    sch.Header.Lines = TitleLines(DPrint->GetCompanyInfo(), report.Name + TDPrint::GetReportDate());
    // A blank line under the rule.
    sch.Header.SetOnFirstDataLine(1);
    // Only the comparison counts passing assets. The summary always prints, so a query that nobody
    // passes still gives zero rows for every group.
    bool any = true;
    if (!summary) {
        sch.SetLineCounts();
        any = std::any_of(sch.ilLineCount.begin(), sch.ilLineCount.end(), [](int n) { return n > 0; });
    }
    for (int k = 0; k < pages.pgCnt; ++k)
        sch.SetPrintingInfo(k, any, summary ? SummarySchedule : ComparisonSchedule);
    // When no asset passes, nothing prints: no page and no print-list entry.
    if (any)
        sch.PrintSch();
}

}  // namespace

void TBookComparisonSch::SetLineCounts()
{
    // Counts, per group, the assets that pass the active query. ComparisonSchedule sizes its
    // schedule and skips empty groups by these counts.
    ilLineCount = CountPassingAssets([](int) { return QueryPasses(); });
}

void TBookComparisonSch::PrintSch()
{
    InstallPageHooks();
    // Kept alive across every schedule. The columns and the row printers read the asset it holds.
    TCurrentAsset asset(DmDClc->Ctx());
    for (int k = 0; k < ScheduleCount(); ++k) {
        // ActiveIndex is set before each schedule prints. PageHeading, the schedule functions and
        // FitsOnPage read it to tell which column page is printing.
        ActiveIndex = k;
        Schedules(k).PrintSch();
    }
    EndReport();
}

}  // namespace DzCustomBooks

// The report dispatch's entry points: the comparison prints rows per asset, and the summary prints
// rows per group.
void PrintCustomBookComparison() { DzCustomBooks::PrintComparison(false); }
void PrintCustomBookComparisonSummary() { DzCustomBooks::PrintComparison(true); }
