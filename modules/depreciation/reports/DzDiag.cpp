/*
 * Prints the diagnostics report: the engine's register-wide messages, then one row per asset
 * finding under its group's name. PrintDiagnostics builds a TDiagnosticsSch on the stack and
 * publishes it through a file-level pointer, because the print and heading routines take no
 * arguments. A routine is registered for a kind only when that kind has content, and PrintSch runs
 * general before asset. AssetHeading prints the group name stored on the schedule, so PrintAssets
 * updates that name before each page-break decision.
 */
#include "modules/depreciation/reports/DzDiag.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ScheduleCells.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/reports/DzSuppKinds.h"

#include "host/app/print/PrintCon.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Set only while PrintDiagnostics runs; the routines below dereference it without a check, so they
// must be called from inside that run.
TDiagnosticsSch* DiagnosticsSch = nullptr;

// The general lines are counted at this width to see whether they fit,
// and printed across the page.
constexpr int GenEstimateWidth = 80;
constexpr int GenPrintWidth = 130;
constexpr int DescriptionWidth = 30;
constexpr int DiagnosticWidth = 80;

TZazDiagnostics& Diags()
{
    return LinkedRegister(u"The diagnostics report has no client's register to print"_s).Engine().Diags;
}

const QStringList& GeneralLines() { return Diags().GenDiag.slDiags(); }

TCalcSchedule* AssetTable()
{
    TCalcSchedule* table = Diags().AssetDiag.SchObj();
    // Falls back to the calculator's asset diagnostics schedule when the engine holds none; the
    // result can still be null, which PrintDiagnostics checks.
    return table ? table : DmDClc->soAssetDiag;
}

int GroupIndexOf(TCalcSchedule& table, int row) { return CellAt(table, row, u"GroupIndex").trimmed().toInt(); }

int GeneralHeading()
{
    Print(1, GetYPos(), u"General Diagnostics"_s);
    return GetYPos() + 2;
}

int AssetHeading()
{
    const int y = GetYPos();
    Print(1, y, u"Asset Diagnostics"_s);
    PrintColHeader(1, y + 2, u"Description"_s);
    PrintColHeader(31, y + 2, u"Date Acq"_s);
    PrintColHeader(40, y + 2, u"T"_s);
    PrintColHeader(42, y + 2, u"M"_s);
    PrintColHeader(44, y + 2, u"Lf"_s);
    PrintColHeader(50, y + 2, u"Diagnostic"_s);
    PrintBold(1, y + 4, DiagnosticsSch->GroupName);
    return y + 5;
}

void PrintGeneral()
{
    TDiagnosticsSch& sch = *DiagnosticsSch;
    const QStringList& lines = GeneralLines();
    int count = 0;
    // An empty line still counts as one printed line; counting at 80 while printing at 130 can
    // give more lines than are printed.
    for (const QString& line : lines)
        count += line.isEmpty() ? 1 : int(WrapWords(line, GenEstimateWidth).size());
    sch.ScheduleLineCount = count;
    // The header routine returns the first data line; one less, because each Print at -1 first
    // moves down a line.
    SetYPos(sch.PrintScheduleHeader(dsGen, GeneralHeading) - 1);
    for (const QString& line : lines) {
        if (line.isEmpty()) {
            Print(1, -1, QString());
            continue;
        }
        for (const QString& piece : WrapWords(line, GenPrintWidth))
            Print(1, -1, piece);
    }
}

void PrintAssets()
{
    TDiagnosticsSch& sch = *DiagnosticsSch;
    TCalcSchedule& table = *AssetTable();
    // Read from the first row before the header prints, so the first page's heading names the
    // first group and row 0 is not taken as a group change.
    sch.GroupName = CellAt(table, 0, u"GroupName");
    sch.DiagSchNum = GroupIndexOf(table, 0);
    sch.ScheduleLineCount = table.RowCount();
    SetYPos(sch.PrintScheduleHeader(dsAsset, AssetHeading) - 1);
    for (int r = 0; r < table.RowCount(); ++r) {
        const QStringList description = WrapWords(CellAt(table, r, u"Description"), DescriptionWidth);
        const QStringList diagnostic = WrapWords(CellAt(table, r, u"Diagnostic"), DiagnosticWidth);
        const int group = GroupIndexOf(table, r);
        const bool newGroup = group != sch.DiagSchNum;
        // A row takes as many lines as its longer wrapped column: a description of 2 lines beside
        // a diagnostic of 3 prints 3 lines.
        const int lines = int(std::max(description.size(), diagnostic.size()));
        // Set before the fit check so that a page started for this row carries this row's group in
        // its heading.
        sch.GroupName = CellAt(table, r, u"GroupName");
        if (GetYPos() + lines + (newGroup ? 1 : 0) > sch.Footer.LastDataLine)
            // The next line starts a page, whose heading names the new group.
            SetYPos(sch.Footer.LastDataLine);
        else if (newGroup)
            PrintBold(1, -1, sch.GroupName);
        sch.DiagSchNum = group;
        Print(31, -1, CellAt(table, r, u"DateAcq"));
        Print(40, 0, CellAt(table, r, u"AssetType"));
        Print(42, 0, CellAt(table, r, u"Method"));
        PrRJ(44, 0, 2, CellAt(table, r, u"Life"));
        for (int i = 0; i < lines; ++i) {
            // value() gives an empty string once the description runs out, so the remaining lines
            // carry only diagnostic text.
            Print(3, i == 0 ? 0 : -1, description.value(i));
            if (i < diagnostic.size())
                Print(50, 0, diagnostic[i]);
        }
    }
}

}  // namespace

TDiagnosticsSch::TDiagnosticsSch(const std::vector<int>& HdrLines, TPageRoutine PageFtr, TPageRoutine PageHdr)
    : TSuppKindSch(HdrLines, std::move(PageFtr), std::move(PageHdr))
{
}

void TDiagnosticsSch::SetPrintingInfo(TDiagnosticsSupp SchType, bool Condition, std::function<void()> routine)
{
    if (!Condition)
        return;
    Schedules(SchType).SetPrintSch(std::move(routine));
    FAny = true;
}

void TDiagnosticsSch::PrintSch()
{
    // With no kind registered nothing prints, not even a page.
    if (!FAny)
        return;
    InstallPageRoutines();
    for (TDiagnosticsSupp kind : {dsGen, dsAsset}) {
        ActiveIndex = kind;
        Schedules(kind).PrintSch();
    }
    EndReport();
}

void PrintDiagnostics()
{
    TZazDiagnostics& diags = Diags();
    TDiagnosticsSch sch({2, 5}, TRegSuppSch::PageFooter, TSuppKindSch::PageHeading);
    DiagnosticsSch = &sch;
    // Clears the pointer on every exit, including a throw while printing, so it never outlives the
    // stack schedule.
    const auto done = qScopeGuard([] { DiagnosticsSch = nullptr; });
    sch.Header.FirstLine = ReportTopLine();
    sch.Header.Lines = {SuppClientName(), u"Diagnostics - Year Ended "_s + DmDClc->ceFYEnd->Text().trimmed()};
    sch.Header.SetOnFirstDataLine(1);
    sch.Footer.LastDataLine = 61;
    TCalcSchedule* assets = AssetTable();
    sch.SetPrintingInfo(dsGen, diags.GenDiag.Count() > 0, PrintGeneral);
    sch.SetPrintingInfo(dsAsset, assets && assets->RowCount() > 0, PrintAssets);
    sch.PrintSch();
}
