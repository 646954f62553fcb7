/*
 * Prints the current additions report and defines the two-part statement it prints with.
 * PrintReport counts the qualifying assets per group. It enables part 0 when any asset qualifies
 * and part 1 when, in addition, more than four books are chosen; PrintSch then runs
 * PrintAddDelPart once per part. Each part builds its columns with CreateColumns, which lays out
 * the fixed asset columns and the book blocks that LayOut assigns to that part. It computes
 * totals, then prints group names, qualifying assets and the totals. The heading routines reach
 * the report through the GroupAddDel pointer and its Columns member, and both are set only while
 * printing.
 */
#include "modules/depreciation/reports/DzGroupAdd.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/reports/DzSuppKinds.h"
#include "modules/depreciation/reports/clZazPrint.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

#include <QScopeGuard>

#include <numeric>

using namespace Qt::StringLiterals;

// ---------------------------------------------------------------- the register

namespace ZazReportData {

// Day 0 stands for no date and is never inside a year; year y's bounds come from the report's
// program dates.
bool InYear(TZazDay day, int y)
{
    const TProgramDates& dates = *ReportContext().ProgDates;
    return day != 0 && day >= dates.YearStart(y).AsDate() && day <= dates.YearEnd(y).AsDate();
}

bool InCurrentPeriod(TZazDay day)
{
    // Outside interim reports the current period is tax year 0.
    if (!Interim())
        return InYear(day, 0);
    const TZazInterimYearDates& interim = ReportContext().ProgDates->InterimDate();
    return day != 0 && day >= interim.Start().AsDate() && day <= interim.Stop().AsDate();
}

bool InterimStartsYear(int y)
{
    const TProgramDates& dates = *ReportContext().ProgDates;
    // The two dates are compared as eight-character texts.
    return dates.InterimDate().Start().As8Str() == dates.YearStart(y).As8Str();
}

int ChosenBookCount()
{
    int n = 0;
    // PrintReport uses this count to decide whether a second part is needed.
    for (TBookIndex book : AllBooks)
        n += DPrint->BookIndexes().Contains(book) ? 1 : 0;
    return n;
}

}  // namespace ZazReportData

// GroupCount and AssetCount keep their namespace where they are called: the
// tangible listings, compiled in one unit with this file, have a pair of their own.
using namespace ZazReportData;

// ---------------------------------------------------------------- TGroupPartsSch

TGroupPartsSch::TGroupPartsSch(const QString& Title, TPageRoutine PageHdr)
    : TGroupStatement({3, 3}, std::move(PageHdr), TRegSuppSch::PageFooter)
{
    Header.FirstLine = ReportTopLine();
    Header.Lines = {DPrint->CompanyInfo(), Title + TDPrint::GetReportDate()};
    // A blank line between the rule under the title and the column headings.
    Header.SetOnFirstDataLine(1);
}

// SchHdr becomes the kind's column-heading routine before the part's first page starts, so that
// page and every later one print it.
int TGroupPartsSch::PrintScheduleHeader(int SchType, std::function<int()> SchHdr)
{
    TSuppSchedules& kind = Schedules(SchType);
    kind.ColumnHeader = std::move(SchHdr);
    // A part never shares a page with the part before it: the page's caption
    // names the part and its books.
    kind.IncrementPageCountandorPrintFirstHeader();
    return GetYPos() + 1;
}

void TGroupPartsSch::PrintSch()
{
    // An empty report installs no page hooks and does not reach EndReport.
    if (NothingToPrint)
        return;
    InstallPageHooks();
    TCurrentAsset asset(DmDClc->Ctx());
    // ActiveIndex tells the page heading and the part routine which part is printing; it is reset
    // to 0 afterwards.
    for (ActiveIndex = 0; ActiveIndex < ScheduleCount(); ++ActiveIndex)
        Schedules(ActiveIndex).PrintSch();
    ActiveIndex = 0;
    EndReport();
}

int TGroupPartsSch::PrintPageHeading(TRegSuppSch& report)
{
    PrintHeadingLines(report);
    if (!report.Header.Lines.isEmpty())
        PrintFullRule(0);
    return report.Header.FirstDataLine;
}

// ---------------------------------------------------------------- columns

namespace DzGroupAdd {

QString TReportCol::GetValue() const
{
    const TAsset& a = CurrentAsset();
    const TBookIndex b = BookIndexCol;
    const QString& key = fieldName;
    if (key == u"AssetType")
        return a.AssetType.Empty() ? QString() : QString(a.AssetType.AsChar());
    if (key == u"Cost")
        return a.bkCost[b].AsStr();
    if (key == u"DateAcq")
        return a.DateAcq.AsStr();
    if (key == u"DateSold")
        return a.DateSold.AsStr();
    if (key == u"Description")
        return a.Description;
    if (key == u"Method")
        return a.bkMethod[b].Empty() ? QString() : QString(a.bkMethod[b].AsChar());
    if (key == u"PercentBus")
        return a.PercentBus.AsReal() != 1 ? a.PercentBus.AsStr() + u'%' : QString();
    if (key == u"Life")
        return a.bkLife[b].AsStr() + u' ';
    // For interim reports the amount is rebuilt: 0 for an asset acquired after the interim period,
    // otherwise section 179, special allowance, prior and interim amounts, plus bkZaz[b][0] when
    // the interim period starts on year 1's first day.
    if (key == u"Accum") {
        if (!Interim())
            return TextOr0(a.bkAccum[b].AsStr());
        const TProgramDates& dates = *a.Ctx.ProgDates;
        if (a.DateAcq.AsDate() > dates.InterimDate().Stop().AsDate())
            return u"0"_s;
        qint64 accum = a.bkSec179[b].AsInt() + a.bkSpecAllowance[b].AsInt() + a.bkPrior[b].AsInt() +
                       a.bkInterim[b].AsInt();
        if (InterimStartsYear(1))
            accum += a.bkZaz[b][0].AsInt();
        return QString::number(accum);
    }
    // An unknown key prints fourteen @ signs.
    return QString(14, u'@');
}

TColAlignment TReportCol::GetAlignment() const
{
    return KeyAlignment(fieldName, CenteredFields(), LeftJustifiedFields());
}

void TReportCol::UpdateTotal()
{
    // Only columns marked for totals, and only assets that pass the report's test, add to Total.
    if (ShowTotal && AssetQualifies())
        Total += GetAssetValue();
}

TReportCol& TReportCols::AddColumn(const QString& key, const QString& heading1, const QString& heading2,
                                   bool showTotal, int gap, int width, TBookIndex book)
{
    TReportCol& col = TBookColumns::AddColumn(key, heading1, heading2, showTotal, gap, width, book);
    // Each column asks this column set whether the current asset qualifies, so the column set must
    // outlive its columns.
    col.OnDoesAssetQualify = [this] { return AssetQualifies(); };
    return col;
}

void TReportCols::LayOut(int rpNum, const QString& dateKey, const QString& dateHeading1,
                         const QString& dateHeading2, std::initializer_list<TBlockCol> block)
{
    // A book block is 18 print columns and a gap of 3.
    constexpr int BlockWidth = 18, BlockStep = 21, LastColumn = 138;
    // bookArea records where book blocks begin, and every part restarts there.
    AddColumn(u"Description"_s, {}, u"Description"_s, false, 2, 30);
    AddColumn(dateKey, dateHeading1, dateHeading2, false, 1, 8);
    AddColumn(u"AssetType"_s, {}, u"Type"_s, false, 1, 4);
    AddColumn(u"PercentBus"_s, u"%"_s, u"Bsns"_s, false, 1, 4);
    const int bookArea = Position;
    int part = 0;
    // Each chosen book takes one block slot: in part rpNum its columns are added, and elsewhere
    // Position just advances by a block. The block's gaps and widths (1+8, 1+4, 3+4) total 21, the
    // same as BlockStep. If the blocks start at 55, four of them reach 139, past 138, so the fifth
    // and sixth books fall into part 1.
    for (TBookIndex book : AllBooks) {
        if (!DPrint->BookIndexes().Contains(book))
            continue;
        if (part == rpNum && Position + BlockWidth <= LastColumn) {
            for (const TBlockCol& c : block)
                AddColumn(QString::fromUtf16(c.Key), {}, QString::fromUtf16(c.Heading2), c.ShowTotal, c.Gap, c.Width,
                          book);
        } else {
            Position += BlockStep;
        }
        if (Position > LastColumn) {
            Position = bookArea;
            ++part;
        }
    }
}

void TReportCols::CalcTotals() { AddUpAssets(*this, 0, ZazReportData::GroupCount() - 1); }

// Example: Cost columns for books with indexes 0, 2 and 3 give 023.
QString TReportCols::BookDigits() const
{
    QString digits;
    for (const auto& col : FCols)
        if (col->fieldName == u"Cost")
            digits += QString::number(int(col->BookIndexCol));
    return digits;
}

TGroupAddReportCols::TGroupAddReportCols(int rpNum)
{
    LayOut(rpNum, u"DateAcq"_s, u"Date"_s, u"Acquired"_s,
           {{u"Cost", u"Cost", true, 8, 1}, {u"Method", u"Meth", false, 4, 1}, {u"Life", u"Life", false, 4, 3}});
}

bool TGroupAddReportCols::AssetQualifies() const { return InCurrentPeriod(CurrentAsset().DateAcq.AsDate()); }

}  // namespace DzGroupAdd

// ---------------------------------------------------------------- TGroupAddDel

namespace {

// The report being printed (none outside its print routine).
TGroupAddDel* GroupAddDel = nullptr;

int AddDelPageHeading(TRegSuppSch& report)
{
    const int next = TGroupPartsSch::PrintPageHeading(report);
    auto& sch = static_cast<TGroupAddDel&>(report);
    // Each page adds a print-list entry of the report name, the part index and the part's book
    // digits, tab-separated.
    if (DPrint)
        DPrint->slGroupNames() << sch.ReportName() + u'\t' + QString::number(sch.ActiveIndex) + u'\t' +
                                      (sch.Columns ? sch.Columns->BookDigits() : QString());
    return next;
}

// The column headings, each book's name over its block and the group the
// page starts with; answers the first line below them.
int AddDelColumnHeading()
{
    // Reads the report through GroupAddDel, so it works only while PrintReport has set it and a
    // part's Columns exist.
    TGroupAddDel& sch = *GroupAddDel;
    const DzGroupAdd::TReportCols& cols = *sch.Columns;
    const int r = GetYPos();
    for (int i = 0; i < cols.GetCount(); ++i) {
        const DzGroupAdd::TReportCol& col = cols.Cols(i);
        if (col.fieldName == u"Description") {
            // The heading starts at the page's margin, left of the descriptions.
            const int width = col.Left + col.Width - 1;
            PrintColumnHeader(1, r, width, {col.TitleLine[0], col.TitleLine[1].leftJustified(width, u' ')});
        } else {
            PrintColumnHeader(col.Left, r, col.Width, {col.TitleLine[0], col.TitleLine[1]});
        }
    }
    for (int i = 0; i < cols.GetCount(); ++i) {
        const DzGroupAdd::TReportCol& col = cols.Cols(i);
        // Each book's name spans its 18-column block, starting over its Cost column.
        if (col.fieldName == u"Cost")
            PrintColumnHeader(col.Left, r, 18, {TDPrint::GetBookName(col.BookIndexCol)});
    }
    Print(1, r + 2, sch.GroupName);
    SetYPos(r + 3);
    return r + 3;
}

// One part of the report: the qualifying assets group by group, then the totals.
void PrintAddDelPart()
{
    TGroupAddDel& sch = *GroupAddDel;
    // The columns live only for this part; Columns points at them for the heading routines and is
    // cleared on leaving, even on a throw.
    const std::unique_ptr<DzGroupAdd::TReportCols> cols = sch.CreateColumns(sch.ActiveIndex);
    sch.Columns = cols.get();
    const auto done = qScopeGuard([&sch] { sch.Columns = nullptr; });
    const auto& counts = sch.ilLineCount;
    const auto first = std::find_if(counts.begin(), counts.end(), [](int n) { return n > 0; });
    // The headings name the first group with qualifying assets, or no group if none has any.
    sch.GroupName = first == counts.end() ? QString() : GroupDescription(int(first - counts.begin()));
    cols->CalcTotals();
    const int assets = std::accumulate(counts.begin(), counts.end(), 0);
    const int groups = int(std::count_if(counts.begin(), counts.end(), [](int n) { return n > 0; }));
    // The planned line count is one line per asset, two per group (its name and a blank) less one,
    // and two for the totals. Example: 5 assets in 2 groups give 5 + 4 - 1 + 2 = 10.
    sch.ScheduleLineCount = assets + 2 * groups - 1 + 2;
    const int y = sch.PrintScheduleHeader(sch.ActiveIndex, AddDelColumnHeading);
    // Returns to the heading's last line, so a print at offset -1 lands on y.
    SetYPos(y - 1);

    TAsset& asset = CurrentAsset();
    bool firstGroup = true;
    for (int g = 0; g < int(counts.size()); ++g) {
        // A group with no qualifying assets prints nothing, not even its name.
        if (counts[size_t(g)] == 0)
            continue;
        sch.GroupName = GroupDescription(g);
        // The first group's name is in the headings; a group that does not
        // fit on the rest of the page starts the next, whose headings name it.
        if (GetYPos() >= sch.Header.FirstDataLine + 3) {
            // A group whose assets plus two lines would pass the footer's last data line sends the
            // position there. Otherwise its name prints on the next line, or after a blank line
            // for groups after the first.
            if (sch.Footer.LastDataLine < counts[size_t(g)] + GetYPos() + 2)
                SetYPos(sch.Footer.LastDataLine);
            else
                Print(1, firstGroup ? -1 : -2, sch.GroupName);
        }
        firstGroup = false;
        for (int i = 0; i < ZazReportData::AssetCount(g); ++i) {
            asset.LoadRecord(g, i);
            if (!cols->AssetQualifies())
                continue;
            // The first column moves down a line and the rest print on that line.
            for (int c = 0; c < cols->GetCount(); ++c)
                cols->Cols(c).PrintValue(c == 0 ? -1 : 0);
        }
    }
    PrintColumnTotals(*cols, true, 0);
}

}  // namespace

TGroupAddDel::TGroupAddDel(const QString& Name, const QString& Title)
    : TGroupPartsSch(Title, AddDelPageHeading), FName(Name)
{
}

void TGroupAddDel::SetLineCounts()
{
    const std::unique_ptr<DzGroupAdd::TReportCols> cols = CreateColumns(0);
    // Every group is counted with the qualifying test of part 0's columns.
    ilLineCount = CountPassingAssets([&cols](int) { return cols->AssetQualifies(); });
}

void TGroupAddDel::PrintReport()
{
    // The file-level pointer lets the heading routines reach this report; the guard clears it even
    // if printing throws.
    GroupAddDel = this;
    const auto done = qScopeGuard([] { GroupAddDel = nullptr; });
    SetLineCounts();
    const int n = std::accumulate(ilLineCount.begin(), ilLineCount.end(), 0);
    NothingToPrint = n == 0;
    SetPrintingInfo(0, n > 0, PrintAddDelPart);
    // Part 1 holds the books that do not fit in part 0, so it prints only when some asset
    // qualifies and more than four books are chosen.
    SetPrintingInfo(1, n >= 1 && ChosenBookCount() > 4, PrintAddDelPart);
    PrintSch();
}

TGroupAdd::TGroupAdd() : TGroupAddDel(u"Current Additions"_s, u"Additions"_s) {}

std::unique_ptr<DzGroupAdd::TReportCols> TGroupAdd::CreateColumns(int rpNum) const
{
    return std::make_unique<DzGroupAdd::TGroupAddReportCols>(rpNum);
}

void PrintGroupAdditions()
{
    if (!DPrint)
        throw Exception(u"The additions report has no print choices to print"_s);
    TGroupAdd report;
    report.PrintReport();
}
