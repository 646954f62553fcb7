/*
 * Prints the Form 4562 supporting schedules: for each of the sixteen support kinds whose table has
 * rows, the assets by activity entry and then by asset group, with totals.
 * Print4562DetailSupportSupp builds a TSupport4562Sch on the stack and points the file-wide
 * Support4562Sch at it. It then registers PrintKind for each kind with rows and calls PrintSch,
 * which runs each set kind's schedule in kind order. A scope guard clears the pointer on exit, so
 * the routines that read it work only during that call.
 */
#include "modules/depreciation/reports/Dz4562Support.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ScheduleCells.h"
#include "modules/depreciation/engine/cl4562Zaz.h"
#include "modules/depreciation/engine/clAsset.h"

#include "host/app/print/PrintCon.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

#include <QScopeGuard>

#include <algorithm>

#include <map>
#include <set>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Every routine below dereferences this pointer without checking it.
TSupport4562Sch* Support4562Sch = nullptr;

// Covers the form line, the column headings two lines below and the group line four below; the
// answer of KindHeading is this many lines after its start.
constexpr int HeadingLines = 5;

// The three layouts of the statement's kinds.
enum class TLayout { Sec179, Macrs, Deduction };

// spCost is Section 179, and spPrior and spACRS show only the deduction. Every other kind is a
// MACRS class.
TLayout LayoutOf(TSupport4562 kind)
{
    if (kind == spCost)
        return TLayout::Sec179;
    if (kind == spPrior || kind == spACRS)
        return TLayout::Deduction;
    return TLayout::Macrs;
}

struct TKindText {
    bool Ads;
    const char16_t* Letter;
    const char16_t* Title;
};

// The MACRS classes in kind order from sp3yr to sp40yr.
const TKindText& MacrsText(TSupport4562 kind)
{
    static const TKindText texts[] = {
        {false, u"a", u"GDS 3 yr Property"},  {false, u"b", u"GDS 5 yr Property"},
        {false, u"c", u"GDS 7 yr Property"},  {false, u"d", u"GDS 10 yr Property"},
        {false, u"e", u"GDS 15 yr Property"}, {false, u"f", u"GDS 20 yr Property"},
        {false, u"g", u"GDS 25 yr Property"}, {false, u"h", u"GDS Residential Rental Property"},
        {false, u"i", u"GDS Nonresidential Real Property"}, {true, u"a", u"ADS Class life"},
        {true, u"b", u"ADS 12 yr Property"},  {true, u"c", u"ADS 30 yr Property"},
        {true, u"d", u"ADS 40 yr Property"}};
    // This relies on sp3yr to sp40yr being contiguous and in table order; callers reach it only
    // for those kinds.
    return texts[size_t(kind) - size_t(sp3yr)];
}

TDmDClc& SupportRegister()
{
    // Each function here that reaches the register or the bridge goes through this check, so a
    // missing register throws instead of being dereferenced.
    if (!DmDClc || !DmDClc->EngineLinked() || !DmDClc->cs4562Zaz)
        throw Exception(u"The Form 4562 supporting schedules have no client's register to print"_s);
    return *DmDClc;
}

TZazBridgeAccess& SupportBridge() { return *SupportRegister().cs4562Zaz; }

// Since 2002 the form carries the MACRS classes in Part III (GDS line 19,
// ADS line 20) and ACRS and other depreciation in Part II (line 16).
bool CurrentFormLayout() { return SupportBridge().Dm4562().TaxYear() >= 2002; }

QString TitleOf(TSupport4562 kind)
{
    if (kind == spPrior)
        return u"Prior Year GDS & ADS Deductions"_s;
    if (kind == spACRS)
        return u"ACRS & Other Depreciation"_s;
    return QString::fromUtf16(MacrsText(kind).Title);
}

QString HeadingOf(TSupport4562 kind)
{
    if (kind == spCost)
        return u"Page 1,  PART I,  Line 2  - Total Cost of Section 179 Property Placed into Service During Tax Year"_s;
    const bool current = CurrentFormLayout();
    QString part, line;
    if (kind == spPrior) {
        part = u"III"_s;
        line = u"17"_s;
    } else if (kind == spACRS) {
        part = current ? u"II"_s : u"III"_s;
        line = current ? u"16"_s : u"19"_s;
    } else {
        const TKindText& text = MacrsText(kind);
        part = current ? u"III"_s : u"II"_s;
        // For example, GDS 5-year under the current layout gives 19 + 0 and "b", so "19b"; ADS
        // 12-year under the earlier layout gives 15 + 1 and "b", so "16b".
        line = QString::number((current ? 19 : 15) + (text.Ads ? 1 : 0)) + QString::fromUtf16(text.Letter);
    }
    const QString head = u"Page 1,  PART "_s + part + u",  Line "_s + line;
    return LayoutOf(kind) == TLayout::Macrs ? head + u" - Depreciation of "_s + TitleOf(kind)
                                            : head + u" - "_s + TitleOf(kind);
}

// Blank, decimal or other non-integer text counts as 0, so such a cell adds nothing to a total and
// files its row under group 0.
qint64 WholeOr0(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

QString SupportGroupName(int g)
{
    TCalcSchedule& groups = *SupportRegister().soAssetGroups;
    // A group number out of range gives an empty name instead of throwing.
    return g >= 0 && g < groups.RowCount() ? groups.GetSchItem(g, u"Description")->Text() : QString();
}

// The activity entry a support row was reported on: the entry the asset
// names, or, as the Form 4562 run does, the first entry of its activity
// when the index is none of the activity's, and the default activity's
// first entry when the asset names an activity the client does not use.
std::pair<int, int> EntryOf(TCalcSchedule& table, int row)
{
    TZazBridgeAccess& access = SupportBridge();
    const int named = ::SchToAct(CellAt(table, row, u"Sch4562"));
    if (!access.GetUserActivities().Contains(named))
        return {access.GetDefaultActivity(), 0};
    const TCalcSchedule* bridge = access.GetBridgeSch(named);
    const qint64 index = WholeOr0(CellAt(table, row, u"Index4562"));
    // A negative index, an index past the entries (7 with one entry), a blank index or a missing
    // bridge all fall to entry 0.
    return {named, bridge && index >= 0 && index < bridge->RowCount() ? int(index) : 0};
}

struct TSection {
    int Act = 0;
    int Index = 0;
    // Asset group number to the rows of the group, in table order.
    std::map<qint64, std::vector<int>> Groups;
};

// The kind's rows by activity entry, activity by activity and entry by entry.
std::vector<TSection> SectionsOf(TCalcSchedule& table)
{
    // The map orders sections by activity and then entry, and the group map orders by group
    // number; rows keep table order only inside a group.
    std::map<std::pair<int, int>, TSection> sections;
    for (int r = 0; r < table.RowCount(); ++r) {
        const auto entry = EntryOf(table, r);
        TSection& s = sections[entry];
        s.Act = entry.first;
        s.Index = entry.second;
        s.Groups[WholeOr0(CellAt(table, r, u"SchNum"))].push_back(r);
    }
    std::vector<TSection> ordered;
    for (auto& [key, s] : sections)
        ordered.push_back(std::move(s));
    return ordered;
}

QString ActivityHeaderOf(int act, int index)
{
    TZazBridgeAccess& access = SupportBridge();
    TCalcSchedule* bridge = access.GetBridgeSch(act);
    // An entry past the bridge's rows leaves the name blank but keeps both separators.
    const QString name = bridge && index < bridge->RowCount() ? CellAt(*bridge, index, u"Description") : QString();
    return access.GetScheduleName(act) + u" - "_s + name + u" - "_s;
}

void PrintGroupLine(int line)
{
    PrintBold(4, line, Support4562Sch->ActivityHeader + Support4562Sch->GroupName);
}

// The kind's heading: its line of the form, the column headings two lines
// below and the group line four lines below; answers the line after it.
int KindHeading()
{
    const TSupport4562 kind = Support4562Sch->ActiveIndex;
    const int y = GetYPos();
    Print(1, y, HeadingOf(kind));
    const int c = y + 2;
    PrintColHeader(4, c, u"Description"_s);
    PrintColHeader(45, c, u"Date Acq"_s);
    switch (LayoutOf(kind)) {
    case TLayout::Sec179:
        PrintColHeader(55, c, u"  Cost  "_s);
        PrintColHeader(67, c, u"% bus"_s);
        PrintColumnHeader(74, c - 1, 8, {u"Sec 179"_s, u"Claimed"_s});
        break;
    case TLayout::Macrs:
        PrintColHeader(55, c, u"  Cost  "_s);
        PrintColHeader(65, c, u"% bus"_s);
        PrintColHeader(73, c, u"Method"_s);
        PrintColHeader(81, c, u"Life"_s);
        PrintColHeader(86, c, u"Conv"_s);
        PrintColHeader(91, c, u"Depreciation"_s);
        break;
    case TLayout::Deduction:
        PrintColHeader(55, c, u"Depreciation"_s);
        break;
    }
    PrintGroupLine(y + 4);
    // This leaves the cursor on the group line while answering the line after it; PrintKind sets
    // the cursor one before that answer.
    SetYPos(y + 4);
    return y + HeadingLines;
}

// A group line below the rows: printed only when it stays above the last
// data line; otherwise the next row starts a page, whose heading shows it.
void GroupLineBelow(int spacing)
{
    const int last = Support4562Sch->Footer.LastDataLine;
    const int line = GetYPos() + spacing;
    // The group line is printed only if it fits above the footer's last data line.
    if (line < last)
        PrintGroupLine(line);
    else
        SetYPos(last);
}

void PrintRow(TLayout layout, TCalcSchedule& t, int r)
{
    // A long description stops short of the date.
    Print(7, -1, CellAt(t, r, u"Description").left(37));
    Print(45, 0, CellAt(t, r, u"DateAcq"));
    switch (layout) {
    case TLayout::Sec179:
        PrRJ(55, 0, 8, CellAt(t, r, u"Cost"));
        Print(67, 0, Support4562PercentText(CellAt(t, r, u"PercentBus")));
        PrRJ(74, 0, 8, CellAt(t, r, u"CurrZaz"));
        break;
    case TLayout::Macrs:
        PrRJ(55, 0, 8, CellAt(t, r, u"Cost"));
        Print(65, 0, Support4562PercentText(CellAt(t, r, u"PercentBus")));
        PrCJ(73, 0, 6, CellAt(t, r, u"Method"));
        PrRJ(81, 0, 3, CellAt(t, r, u"Life"));
        PrRJ(86, 0, 3, CellAt(t, r, u"MidQtr"));
        PrRJ(91, 0, 12, CellAt(t, r, u"CurrZaz"));
        break;
    case TLayout::Deduction:
        PrRJ(55, 0, 12, CellAt(t, r, u"CurrZaz"));
        break;
    }
}

// The rules over the amounts, the caption two lines down with the totals
// beside it, and the double rules under them.
void PrintTotals(TLayout layout, const QString& caption, qint64 cost, qint64 zaz)
{
    struct TTotal {
        int Column;
        int Width;
        qint64 Value;
    };
    std::vector<TTotal> totals;
    switch (layout) {
    case TLayout::Sec179:
        // The amount columns match the headings; the cost totals get 11 or 12 places against 8 for
        // each row's cost.
        totals = {{52, 11, cost}, {74, 8, zaz}};
        break;
    case TLayout::Macrs:
        totals = {{51, 12, cost}, {91, 12, zaz}};
        break;
    case TLayout::Deduction:
        totals = {{55, 12, zaz}};
        break;
    }
    for (const TTotal& t : totals)
        PrLine(t.Column, 0, 0, t.Width);
    Print(4, -2, caption);
    for (const TTotal& t : totals)
        PrRJ(t.Column, 0, t.Width, fmt(t.Value));
    for (const TTotal& t : totals)
        PrDblLine(t.Column, 0, 0, t.Width);
}

// One kind: its sections, each by asset group, with the totals.
void PrintKind()
{
    TSupport4562Sch& sch = *Support4562Sch;
    const TSupport4562 kind = sch.ActiveIndex;
    const TLayout layout = LayoutOf(kind);
    TCalcSchedule& table = *SupportRegister().soSupport[size_t(kind)];
    const std::vector<TSection> sections = SectionsOf(table);
    if (sections.empty())
        return;
    // This counts on the stored cell text, so each distinct activity, index and group gives one
    // group line.
    std::set<std::tuple<QString, QString, QString>> combinations;
    for (int r = 0; r < table.RowCount(); ++r)
        combinations.insert(
            {CellAt(table, r, u"Sch4562"), CellAt(table, r, u"Index4562"), CellAt(table, r, u"SchNum")});
    // The count is the group lines plus the rows plus one; for example, eight rows in three
    // combinations give 12.
    sch.ScheduleLineCount = int(combinations.size()) + table.RowCount() + 1;

    qint64 allZaz = 0;
    bool firstSection = true;
    for (const TSection& s : sections) {
        sch.ActivityHeader = ActivityHeaderOf(s.Act, s.Index);
        // This is set before the heading so the first group line shows the section's lowest group.
        sch.GroupName = SupportGroupName(int(s.Groups.begin()->first));
        bool headed = false;
        // Only the first section prints the kind's heading; later sections start at a group line.
        if (firstSection) {
            SetYPos(sch.PrintScheduleHeader(kind, KindHeading) - 1);
            headed = true;
        }
        qint64 cost = 0, zaz = 0;
        bool firstGroup = true;
        for (const auto& [group, rows] : s.Groups) {
            sch.GroupName = SupportGroupName(int(group));
            if (!headed) {
                const int remaining = sch.Footer.LastDataLine - GetYPos();
                // The spacing is 1 in the first section or between groups. Before a later
                // section's first group it is 2, or 3 when fewer than 3 lines remain: with 2 left,
                // the line lands past the last data line and a new page starts.
                GroupLineBelow(firstSection || !firstGroup ? 1 : remaining < 3 ? 3 : 2);
            }
            // After the first group, headed is false, so every later group gets its own group
            // line.
            headed = false;
            firstGroup = false;
            for (int r : rows) {
                PrintRow(layout, table, r);
                // Deduction kinds have no cost column, so their cost stays 0.
                if (layout != TLayout::Deduction)
                    cost += WholeOr0(CellAt(table, r, u"Cost"));
                zaz += WholeOr0(CellAt(table, r, u"CurrZaz"));
            }
        }
        allZaz += zaz;
        // Section 179 sections get no subtotal; a single total closes the kind.
        if (layout != TLayout::Sec179)
            PrintTotals(layout, TitleOf(kind) + u" Totals:"_s, cost, zaz);
        firstSection = false;
    }
    // The cost total comes from the bridge's Section 179 cost and not from the rows, while the
    // claimed total sums the rows.
    if (layout == TLayout::Sec179)
        PrintTotals(layout, u"Total Cost of Section 179 Property"_s,
                    SupportBridge().Dm4562().ceBrdgSec179Cost->AsAmount(), allZaz);
}

}  // namespace

QString Support4562PercentText(const QString& percentBus)
{
    QString text = percentBus.trimmed();
    if (text.isEmpty())
        return text;
    // A decimal share is rounded and right-aligned in five characters: "75.5" gives 76 and then "
    // 76%". Text that fails to parse keeps its own form.
    if (text.contains(u'.')) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        // Rounded half away from zero, as the platform's fixed-point format does.
        const QString whole = ok ? QString::number(qint64(value < 0 ? value - 0.5 : value + 0.5)) : text;
        text = (u' ' + whole + u'%').right(5);
    } else {
        text += u'%';
    }
    // Only the exact "100%" is blanked; "100.0" prints as " 100%".
    return text == u"100%" ? QString() : text;
}

TSupport4562Sch::TSupport4562Sch(const std::vector<int>& HdrLines, TPageRoutine PageFtr, TPageRoutine PageHdr)
    : TSuppKindSch(HdrLines, std::move(PageFtr), std::move(PageHdr))
{
}

void TSupport4562Sch::SetPrintingInfo(TSupport4562 SchType, std::function<void()> routine)
{
    const TCalcSchedule* table = SupportRegister().soSupport[size_t(SchType)];
    // A kind with no table or no rows stays unset, so not even its heading prints.
    if (!table || table->RowCount() == 0)
        return;
    Schedules(SchType).SetPrintSch(std::move(routine));
    FSet[size_t(SchType)] = true;
}

void TSupport4562Sch::PrintSch()
{
    // With no kind set there is no page and no EndReport.
    if (std::none_of(FSet.begin(), FSet.end(), [](bool set) { return set; }))
        return;
    InstallPageRoutines();
    TZazBridgeAccess& access = SupportBridge();
    const T4562Activities user = access.GetUserActivities();
    int first = actNone;
    // This takes the first activity the client uses, in activity order, and stays actNone when the
    // client uses none.
    for (int act = 0; act < actNone && first == actNone; ++act)
        if (user.Contains(act))
            first = act;
    for (int k = 0; k < int(FSet.size()); ++k) {
        if (!FSet[size_t(k)])
            continue;
        // This is reset before each kind so every kind starts from the first activity's first
        // entry.
        access.SetCurrAct(first);
        access.SetCurrIndex4562(0);
        ActiveIndex = TSupport4562(k);
        Schedules(k).PrintSch();
    }
    EndReport();
}

void Print4562DetailSupportSupp()
{
    TDmDClc& dm = SupportRegister();
    // Sixteen kinds, each with a heading of HeadingLines lines.
    TSupport4562Sch sch(std::vector<int>(16, HeadingLines), TRegSuppSch::PageFooter, TSuppKindSch::PageHeading);
    Support4562Sch = &sch;
    const auto done = qScopeGuard([] { Support4562Sch = nullptr; });
    sch.Header.FirstLine = ReportTopLine();
    sch.Header.Lines = {SuppClientName(),
                        u"Form 4562, Supporting Schedules - Year Ended "_s + dm.ceFYEnd->Text().trimmed()};
    // A blank line between the title and the first kind.
    sch.Header.SetOnFirstDataLine(1);
    // The bound matches FSet's sixteen slots.
    for (int k = 0; k < 16; ++k)
        sch.SetPrintingInfo(TSupport4562(k), PrintKind);
    sch.PrintSch();
}
