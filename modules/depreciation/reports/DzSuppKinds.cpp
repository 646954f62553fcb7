/*
 * Shared printing helpers for the depreciation reports. A schedule-kind report decides, kind by
 * kind, whether to start on the current page or a new one: PrintScheduleHeader works out the start
 * line and hands it to StartKind, which installs the kind's column header and either prints it in
 * place or leaves it to the new page's paging. ForEachRegisterAsset loads each register row into
 * one current-asset object before calling the visitor. The printing helpers act on the current
 * print context and its position and font, saving and restoring what they change.
 */
#include "modules/depreciation/reports/DzSuppKinds.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/clAsset.h"

#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintCon.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TSuppKindSch::TSuppKindSch(const std::vector<int>& HdrLines, TPageRoutine PageFtr, TPageRoutine PageHdr)
    : TRegSuppSch(-1, std::move(PageFtr), std::move(PageHdr))
{
    for (int lines : HdrLines)
        AddSchedules(lines);
}

int TSuppKindSch::PageHeading(TRegSuppSch& report)
{
    return std::max(PageHeader(report), report.Header.FirstDataLine);
}

int TSuppKindSch::PrintScheduleHeader(int SchType, std::function<int()> SchHdr)
{
    const int start = NewPagePerSchedule ? Header.FirstDataLine : GetYPos() + BlankLines + 1;
    // A new page's headings end on the current line.
    if (StartKind(*this, SchType, std::move(SchHdr), start, ScheduleLineCount))
        return GetYPos() + 1;
    // The headings printed from start, so data follows them. Start 22 with 3 heading lines gives
    // 25.
    return start + Schedules(SchType).HeadingLines;
}

bool StartKind(TRegSuppSch& report, int SchType, std::function<int()> SchHdr, int start, int lineCount)
{
    TSuppSchedules& kind = report.Schedules(SchType);
    kind.ColumnHeader = std::move(SchHdr);
    const TPrintCon* con = TPrintCon::Current();
    // A new page is taken when there is no print context, when nothing has printed yet (page 0),
    // when each schedule gets its own page, or when the kind overruns the last data line. For
    // example, start 50 with 3 headings, 10 lines and one spare is 64, past a LastDataLine of 60.
    if (!con || con->PageNumber() == 0 || report.NewPagePerSchedule ||
        start + kind.HeadingLines + lineCount + 1 > report.Footer.LastDataLine) {
        kind.IncrementPageCountandorPrintFirstHeader();
        return true;
    }
    // The position must be set before the header runs, since the header prints from the current
    // line.
    SetYPos(start);
    kind.ColumnHeader();
    return false;
}

void PrintHeadingLines(const TRegSuppSch& report)
{
    // With no heading lines, the position still moves to the first line, so what follows starts
    // there.
    if (report.Header.Lines.isEmpty())
        SetYPos(report.Header.FirstLine);
    for (qsizetype i = 0; i < report.Header.Lines.size(); ++i)
        Print(1, report.Header.FirstLine + int(i), report.Header.Lines[i]);
}

void PrintFullRule(int line)
{
    // The caller's pen is kept and put back, so the hairline does not change the pen for later
    // lines.
    const int pen = TPrintCon::Current()->PenSize;
    SetPenSize(0);
    PrLine(1, line, 0, GetLineWidthChars());
    SetPenSize(pen);
}

TDmDClc& LinkedRegister(const QString& message)
{
    // Throws when there is no register or its engine is not linked. The caller supplies the
    // message.
    if (!DmDClc || !DmDClc->EngineLinked())
        throw Exception(message);
    return *DmDClc;
}

void ForEachRegisterAsset(TDmDClc& dm, const std::function<void(int, TAsset&)>& visit)
{
    TCurrentAsset asset(dm.Ctx());
    TCalcSchedule& groups = *dm.soAssetGroups;
    for (int g = 0; g < groups.RowCount(); ++g) {
        // Rows that TryLoadRecord refuses are skipped, and visit is not called for them.
        const int count = groups.Row(g)->Nested(0)->RowCount();
        for (int n = 0; n < count; ++n)
            if (asset->TryLoadRecord(g, n))
                visit(g, *asset);
    }
}

QString SuppClientName()
{
    // The parameter file wins whenever the tax host supplies one. Client type "i" or "I" picks the
    // taxpayer's full name.
    const TPrmFile* prm = TaxApi ? TaxApi->PrmFile() : nullptr;
    if (prm)
        return prm->ClientType.toUpper() == u'I' ? prm->GetTpFullName() : prm->Name;
    // Without a parameter file this falls back to the host's client name, or an empty name when no
    // register is open.
    return DmDClc ? DmDClc->Host.ClientName : QString();
}

int ReportTopLine()
{
    bool ok = false;
    // Blank text, "0", negative numbers and non-numbers all give 2.
    const int top = DmDClc ? DmDClc->ceTopLine->Text().trimmed().toInt(&ok) : 0;
    return ok && top > 0 ? top : 2;
}

void PrintBold(int column, int line, const QString& text)
{
    TPrintCon* con = TPrintCon::Current();
    SaveFontInfo();
    // With no print context, an empty font name and size 0 are passed with bold as the only style.
    SetFontInfo(con ? con->Font.Name : QString(), con ? con->Font.Size : 0, (con ? con->Font.Styles : 0) | fsBold);
    Print(column, line, text);
    RestoreFontInfo();
}

QStringList WrapWords(const QString& text, int width)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ')) {
        // A blank is counted before every word, the first one included. With width 10, "alpha beta
        // gamma" gives "alpha" and "beta gamma".
        if (line.size() + 1 + word.size() <= width) {
            line += u' ' + word;
            continue;
        }
        // The line closed here is trimmed of the blank that led it.
        lines << line.trimmed();
        line = word;
    }
    const QString rest = line.trimmed();
    // The remainder is added unless it equals the last line. Empty text gives one empty line.
    if (lines.isEmpty() || rest != lines.back())
        lines << rest;
    return lines;
}
