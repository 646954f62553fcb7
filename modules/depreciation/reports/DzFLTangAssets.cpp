/*
 * Prints the Florida tangible personal property listing: for each client location, the listed
 * assets by return line with each chosen book's cost, life and estimated values and line totals,
 * then the assets removed during the return year. PrintFLTangAssets returns before any page when
 * no asset is listed, otherwise installs page hooks and runs TTangPrint::Run as schedule 0's print
 * routine. LocIndex, LineIndex and GroupIndex decide what Heading names, both when a location
 * starts and on each page heading. PrintEntry adds into Total and TotCurr, which Run resets before
 * each line and before the removed assets.
 */
#include "modules/depreciation/reports/DzFLTangAssets.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/engine/clTang.h"
#include "modules/depreciation/reports/DzTangAssets.h"
#include "modules/depreciation/reports/DzSuppKinds.h"
#include "modules/depreciation/reports/clZazPrint.h"

#include "host/runtime/util/Exceptions.h"

#include <QDate>
#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace TangAssets;

namespace {

// Where each book's figures print: the "$" mark of a current acquisition,
// cost, life, the estimate at December 31 and the one at the fiscal year end.
struct TBookCols {
    TBookIndex Book;
    int Mark, Cost, Life, Dec31, FYE;
    QString Name;
    int Slot;  // the book's first of three places in the totals
};
// Reg fills totals 0 to 2 and Int 3 to 5, each as cost, December 31 value, fiscal-year-end value.
const TBookCols RegCols{biReg, 58, 60, 69, 74, 87, u"Reg"_s, 0};
const TBookCols IntCols{biInt, 98, 100, 109, 114, 124, u"Int"_s, 3};

constexpr int LineCol = 4;
constexpr int DescCol = 6;
constexpr int IDCol = 38;
constexpr int DateCol = 49;

using TTotals = std::array<qint64, 6>;

struct TAssetRef {
    int g;
    int a;
};

class TTangPrint {
public:
    explicit TTangPrint(TTangAssets& sch);
    void Run();

private:
    bool Chosen(const TBookCols& book) const { return DPrint->BookIndexes().Contains(book.Book); }
    std::vector<const TBookCols*> Books() const;
    // A fiscal year is one whose year-end month is not December; only then do the fiscal-year-end
    // columns print.
    bool FiscalYear() const { return FFYEmo != 12; }
    TAsset& Asset() const { return *DmDClc->Ctx().Asset; }

    QString Which() const { return DmDClc->ceWhichTang->Text().trimmed().toUpper(); }
    QString Location(int g, int a) const;
    QString LocationName(const QString& code) const;
    bool AtLocation(int g, int a, int k) const;
    int GetNextLocIndex(int k) const;
    int GetLineNumbersForLocation(int k, int& GrpIndex);
    std::vector<TAssetRef> Removed(int k) const;

    void StartLocation();
    int Heading();
    void PrintLineAndGroup(int line);
    void PrintEntry(int grpIndex, bool removed);
    void PrintTotals(bool removed);
    void PrintFigures(const TTotals& totals);
    qint64 GetEstValue(bool CalenderCalc);

    TTangAssets& FSch;
    int FFYEmo = 12;
    int FGroupLine = 0;  // the line of the last location heading's "Line" caption

public:
    double ProRate = 0;
    // Positive: the line the next location heading goes on; zero or negative: how many lines under
    // the current position, as StartLocation reads it.
    int y = 0;
    int GroupIndex = -1;
    int LineCount = 0;
    int LineIndex = 0;
    int LocIndex = 0;
    QStringList slLines;
    // True only between return lines, so the next entry printed starts a new line caption.
    bool FirstLine = false;
    TCurrAcq CurrDisp = caUndefined;
    TTotals Total{};
    TTotals TotCurr{};
};

TTangPrint::TTangPrint(TTangAssets& sch) : FSch(sch)
{
    FFYEmo = DmDClc->Ctx().ProgDates->FYEmo().AsInt();
    ProRate = GetProRate(FFYEmo);
}

std::vector<const TBookCols*> TTangPrint::Books() const
{
    std::vector<const TBookCols*> books;
    for (const TBookCols* b : {&RegCols, &IntCols})
        if (Chosen(*b))
            books.push_back(b);
    return books;
}

// The location an asset is listed at; an empty one is the client's first
// location when the client's tangible state is Florida.
QString TTangPrint::Location(int g, int a) const
{
    // For an FL client an empty location defaults to code 1; otherwise the default is empty.
    const QString loc = AssetLocation(g, a, Which() == u"FL"_s ? u"1"_s : QString());
    const TTangProgram* tang = Program();
    // A location since taken out of the location file still belongs to the
    // client's one Florida location.
    if (!loc.isEmpty() && tang && tang->Loc().GetName(loc).isEmpty() && tang->Loc().GetNumLocs(u"FL") == 1)
        return u"1"_s;
    return loc;
}

QString TTangPrint::LocationName(const QString& code) const
{
    const TTangProgram* tang = Program();
    return tang ? tang->Loc().GetName(code) : QString();
}

bool TTangPrint::AtLocation(int g, int a, int k) const
{
    const QString loc = Location(g, a);
    // Compared by name, not code, so codes sharing a name match; with no tangible program every
    // name is empty and any asset with a location matches every k.
    return !loc.isEmpty() && LocationName(loc) == LocationName(QString::number(k));
}

// Whether an asset belongs on a Florida listing at all.
bool Listed(int g, int a, const QString& which)
{
    if (AssetText(g, a, u"TangLine"_s).isEmpty())
        return false;
    // Assets disposed of before the return year are off the return.
    if (ReturnYearPeriod(AssetText(g, a, u"Sold"_s)) == caPrior)
        return false;
    const QString loc = AssetLocation(g, a, QString());
    // Unlike Location, no default is applied: an empty location counts only when the tangible
    // state is FL.
    return loc.startsWith(u"FL"_s) || (loc.isEmpty() && which == u"FL"_s);
}

bool AnyListed()
{
    const QString which = DmDClc->ceWhichTang->Text().trimmed().toUpper();
    for (int g = 0; g < GroupCount(); ++g)
        for (int a = 0; a < AssetCount(g); ++a)
            if (Listed(g, a, which))
                return true;
    return false;
}

int TTangPrint::GetNextLocIndex(int k) const
{
    const TTangProgram* tang = Program();
    // With no locations, or no program, there is still location 1; past the count the result is
    // -1, which ends Run's loop, so 3 locations give 1 to 3 and then -1.
    const int n = tang && tang->Loc().Count() > 0 ? tang->Loc().Count() : 1;
    if (k > n)
        return -1;
    // An asset removed during the year is listed too, even where nothing else is left.
    return AnyListed() ? k : -1;
}

int TTangPrint::GetLineNumbersForLocation(int k, int& GrpIndex)
{
    slLines.clear();
    GrpIndex = -1;
    for (int g = 0; g < GroupCount(); ++g)
        for (int a = 0; a < AssetCount(g); ++a) {
            const QString line = AssetText(g, a, u"TangLine"_s);
            if (line.isEmpty())
                continue;
            CurrDisp = ReturnYearPeriod(AssetText(g, a, u"Sold"_s));
            // Skips assets elsewhere, lines already collected, and assets whose disposal period is
            // neither next nor undefined.
            if (!AtLocation(g, a, k) || slLines.contains(line) || (CurrDisp != caNext && CurrDisp != caUndefined))
                continue;
            slLines.append(line);
            slLines.sort();
            // GrpIndex ends as the group of the first asset met on the lowest line in sort order.
            if (slLines.indexOf(line) == 0)
                GrpIndex = g;
        }
    return 0;
}

// The same location substitution as the lines above: an asset whose location
// was defaulted is removed from where it was listed.
std::vector<TAssetRef> TTangPrint::Removed(int k) const
{
    std::vector<TAssetRef> removed;
    for (int g = 0; g < GroupCount(); ++g)
        for (int a = 0; a < AssetCount(g); ++a)
            if (!AssetText(g, a, u"TangLine"_s).isEmpty() && AtLocation(g, a, k) &&
                ReturnYearPeriod(AssetText(g, a, u"Sold"_s)) == caCurrent)
                removed.push_back({g, a});
    return removed;
}

void TTangPrint::PrintLineAndGroup(int line)
{
    const TItalics italics;
    const QString what = LineIndex < 0 ? u"Removed"_s : u"Line "_s + slLines.value(LineIndex);
    Print(LineCol, line, what + u" - "_s + GroupText(GroupIndex, u"Description"_s));
}

int TTangPrint::Heading()
{
    const int a = GetYPos();
    const TTangProgram* tang = Program();
    PrintColHeader(1, a, tang && tang->Loc().Count() > 0 ? LocationName(QString::number(LocIndex))
                                                         : u"FL Tangible Return"_s);
    Print(1, a + 1, u"($-Curr Acq)"_s);
    for (const TBookCols* b : Books())
        PrCJ(b->Life, a + 1, 14, u"Est "_s + b->Name + u" Value"_s);
    PrintColHeader(LineCol, a + 2, u"Description"_s);
    PrintColumnHeader(IDCol, a + 2, 10, {u"Asset ID"_s});
    PrintColHeader(DateCol, a + 2, u"Date Acq"_s);
    const TProgramDates& dates = *DmDClc->Ctx().ProgDates;
    // Two digits: a return year of 2024 prints 24 and 2005 prints 05.
    const QString yy = QString::number(ReturnYear() % 100).rightJustified(2, u'0');
    for (const TBookCols* b : Books()) {
        PrintColumnHeader(b->Cost, a + 1, 8, {b->Name, u"  Cost  "_s});
        PrintColumnHeader(b->Life, a + 2, 4, {u"Life"_s});
        PrintColumnHeader(b->Dec31, a + 2, 9, {u"@12/31/"_s + yy});
        if (FiscalYear())
            PrintColumnHeader(b->FYE, a + 1, 9, {b->Name + u" Value"_s, u'@' + dates.CurrYear().Stop().As8Str()});
    }
    // The caption's line is kept so PrintEntry can tell whether the heading already names the
    // current group.
    PrintLineAndGroup(a + 3);
    FGroupLine = a + 3;
    SetYPos(a + 4);
    return a + 4;
}

// Puts the location's heading at y, or at the top of the next page when the
// heading and a first entry would not fit.
void TTangPrint::StartLocation()
{
    TSuppSchedules& kind = FSch.Schedules(0);
    const TPrintCon* con = TPrintCon::Current();
    const int target = y > 0 ? y : GetYPos() - y;
    // target + 4 is the heading's first data line; when that passes the last data line, or no page
    // has started, the heading goes to a new page instead.
    if (con->PageNumber() == 0 || FSch.Footer.LastDataLine < target + 4) {
        // The page heading prints the location's heading.
        kind.IncrementPageCountandorPrintFirstHeader();
        return;
    }
    SetYPos(target);
    // Heading leaves the position on the first data line; one less so the next Print at -1 lands
    // on it.
    SetYPos(Heading() - 1);
}

qint64 TTangPrint::GetEstValue(bool CalenderCalc)
{
    TAsset& asset = Asset();
    const qint64 current = asset.GetZaz(0).AsInt();
    // Cost 10000, prior 2000 and current 1200 give 6800 at fiscal year end; with ProRate 0.5 the
    // December 31 value is 6800 + 600 = 7400, the add-back truncated toward zero.
    qint64 value = asset.Cost().AsInt() - asset.Prior().AsInt() - asset.Sec179().AsInt() -
                   asset.SpecAllowance().AsInt() - current;
    // The December 31 value adds back the share of the year's depreciation that
    // falls after December 31, in the months of the fiscal year past it.
    if (CalenderCalc && FiscalYear())
        value += qint64(std::trunc(double(current) * ProRate));
    return value;
}

void TTangPrint::PrintEntry(int grpIndex, bool removed)
{
    TAsset& asset = Asset();
    ++LineCount;
    // Removed assets never carry the $ mark nor add to the current-acquisition totals.
    const bool current = !removed && ReturnYearPeriod(asset.DateAcq.AsDate()) == caCurrent;
    struct TFigures {
        const TBookCols* Cols;
        QString Cost, Life;
        qint64 Dec31, FYE;
    };
    std::vector<TFigures> figures;
    for (const TBookCols* b : Books()) {
        // Set before each read so the cost, life and values come from that book.
        asset.BookIndex = b->Book;
        const TFigures f{b, asset.Cost().AsStr(), asset.Life().AsStr(), GetEstValue(true), GetEstValue(false)};
        const qint64 add[3] = {asset.Cost().AsInt(), f.Dec31, f.FYE};
        // The fiscal-year-end value is totalled even in a calendar year; it just never prints
        // there.
        for (int i = 0; i < 3; ++i) {
            Total[size_t(b->Slot + i)] += add[i];
            if (current)
                TotCurr[size_t(b->Slot + i)] += add[i];
        }
        figures.push_back(f);
    }

    const int last = FSch.Footer.LastDataLine;
    // A caption prints when a new return line starts or the group changes within a line.
    if (grpIndex != GroupIndex || FirstLine) {
        GroupIndex = grpIndex;
        if (FirstLine) {
            // Where the caption and an entry no longer fit, the next page's
            // heading names the line and group.
            if (GetYPos() + 3 > last)
                SetYPos(last);
            else
                PrintLineAndGroup(GetYPos() + 2);
        } else if (GetYPos() > FGroupLine) {
            if (GetYPos() + 1 < last) {
                const TItalics italics;
                Print(DescCol, -1, GroupText(grpIndex, u"Description"_s));
            } else {
                SetYPos(last);
            }
        }
    }

    // Cut to 31 characters, so it stops one column short of the asset ID.
    Print(DescCol, -1, asset.Description.left(IDCol - DescCol - 1));
    PrRJ(IDCol, 0, 10, asset.AssetID);
    Print(DateCol, 0, DateText8(asset.DateAcq.AsStr()));
    if (current && !figures.empty())
        Print(figures.front().Cols->Mark, 0, u"$"_s);
    for (const TFigures& f : figures) {
        PrRJ(f.Cols->Cost, 0, 8, f.Cost);
        PrRJ(f.Cols->Life, 0, 3, f.Life);
        PrRJ(f.Cols->Dec31, 0, 9, QString::number(f.Dec31));
        if (FiscalYear())
            PrRJ(f.Cols->FYE, 0, 9, QString::number(f.FYE));
    }
}

void TTangPrint::PrintFigures(const TTotals& totals)
{
    for (const TBookCols* b : Books()) {
        PrRJ(b->Cost, 0, 8, QString::number(totals[size_t(b->Slot)]));
        PrRJ(b->Dec31, 0, 9, QString::number(totals[size_t(b->Slot + 1)]));
        if (FiscalYear())
            PrRJ(b->FYE, 0, 9, QString::number(totals[size_t(b->Slot + 2)]));
    }
}

void TTangPrint::PrintTotals(bool removed)
{
    for (const TBookCols* b : Books()) {
        PrLine(b->Cost, 0, 0, 8);
        PrLine(b->Dec31, 0, 0, 9);
        if (FiscalYear())
            PrLine(b->FYE, 0, 0, 9);
    }
    // Totals print two lines below the underlines; with fewer than three lines left they start the
    // next page instead.
    int line = -2;
    if (FSch.Footer.LastDataLine < GetYPos() + 3) {
        // The totals go to the next page rather than under the page's foot.
        SetYPos(FSch.Footer.LastDataLine);
        line = -1;
    }
    Print(removed ? DescCol : LineCol, line, u"Totals"_s);
    PrintFigures(Total);
    if (removed)
        return;
    Print(LineCol, -1, u"Current year acquisition Totals"_s);
    PrintFigures(TotCurr);
}

void TTangPrint::Run()
{
    TSuppSchedules& kind = FSch.Schedules(0);
    // Page headings print through Heading too, so each new page repeats the location and the
    // caption of the line or group being printed.
    kind.ColumnHeader = [this] { return Heading(); };
    TAsset& asset = Asset();
    y = FSch.Header.FirstDataLine;
    LocIndex = GetNextLocIndex(1);
    while (LocIndex > 0) {
        FirstLine = false;
        LineCount = 0;
        LineIndex = GetLineNumbersForLocation(LocIndex, GroupIndex);
        const std::vector<TAssetRef> removed = Removed(LocIndex);
        if (!slLines.isEmpty() || !removed.empty()) {
            // A location left with removed assets only is headed by them.
            if (slLines.isEmpty()) {
                // LineIndex -1 makes the heading's caption read Removed, under the group of the
                // first removed asset.
                LineIndex = -1;
                GroupIndex = removed.front().g;
            }
            StartLocation();
        }

        for (qsizetype i = 0; i < slLines.size(); ++i) {
            LineIndex = int(i);
            LineCount = 0;
            Total.fill(0);
            TotCurr.fill(0);
            for (int g = 0; g < GroupCount(); ++g)
                for (int a = 0; a < AssetCount(g); ++a) {
                    if (AssetText(g, a, u"TangLine"_s) != slLines[i] || !AtLocation(g, a, LocIndex))
                        continue;
                    CurrDisp = ReturnYearPeriod(AssetText(g, a, u"Sold"_s));
                    if (CurrDisp != caNext && CurrDisp != caUndefined)
                        continue;
                    asset.LoadRecord(g, a);
                    PrintEntry(g, false);
                    FirstLine = false;
                }
            // Totals print only for a line with two or more entries.
            FirstLine = true;
            if (LineCount > 1)
                PrintTotals(false);
        }

        // True when return lines printed above, so the first removed asset prints a Removed
        // caption; with no lines the location heading already reads Removed.
        FirstLine = LineCount > 0;
        LineCount = 0;
        LineIndex = -1;
        Total.fill(0);
        TotCurr.fill(0);
        for (const TAssetRef& r : removed) {
            asset.LoadRecord(r.g, r.a);
            PrintEntry(r.g, true);
            FirstLine = false;
        }
        if (LineCount > 1)
            PrintTotals(true);

        LocIndex = GetNextLocIndex(LocIndex + 1);
        // The next location heading goes two lines down, or three when fewer than three lines
        // remain, which sends it to a new page in StartLocation.
        y = FSch.Footer.LastDataLine < GetYPos() + 3 ? -3 : -2;
    }
}

}  // namespace

TTangAssets::TTangAssets() : TRegSuppSch(-1) { AddSchedules(4); }

double GetProRate(int fyeMonth)
{
    const TProgramDates& dates = *DmDClc->Ctx().ProgDates;
    const TZazDay dec31 = DayOf(QDate(ReturnYear(), 12, 31));
    // No months of the fiscal year fall after December 31 when the year stops on or before that
    // date.
    if (dec31 >= dates.CurrYear().Stop().AsDate())
        return 0;
    if (dates.ShortYear().Index != 0)
        return fyeMonth / 12.0;
    // A short current year: its months after December 31 over all its months.
    const int months = dates.MonthsInYear(0);
    if (months <= 0)
        return 0;
    // A 4-month short year ending in March gives min(3, 4) / 4 = 0.75.
    return std::clamp(double(std::min(fyeMonth, months)) / months, 0.0, 1.0);
}

void PrintFLTangAssets()
{
    if (!DPrint)
        throw Exception(u"The Florida tangible property listing has no print choices to print"_s);
    LinkedRegister(u"The Florida tangible property listing has no client's register to print"_s);
    TTangAssets sch;
    sch.Header.FirstLine = ReportTopLine();
    // A blank line between the title and the first location.
    sch.Header.Lines = {DPrint->CompanyInfo(), u"FL Tangible Personal Property"_s + TDPrint::GetReportDate(), QString()};
    sch.Header.SetOnFirstDataLine(0);
    // No asset listed anywhere: the report ends before any page or hook is set up.
    sch.NothingToPrint = !AnyListed();
    if (sch.NothingToPrint)
        return;
    TCurrentAsset asset(DmDClc->Ctx());
    TTangPrint print(sch);
    // The routine captures print by reference; it runs only inside the PrintSch call below, while
    // print is alive.
    sch.Schedules(0).SetPrintSch([&print] { print.Run(); });
    SetHdrFtr([&sch] { return sch.RunPageHeader(); }, [&sch] { sch.RunPageFooter(); }, -1, sch.Footer.LastDataLine);
    // Unhooks the header and footer on every exit, including a throw while printing.
    const auto unhook = qScopeGuard([] { SetHdrFtr(nullptr, nullptr, -1, -1); });
    sch.Schedules(0).PrintSch();
    sch.EndReport();
}
