#include "modules/depreciation/reports/DzSuppKinds.h"

#include "modules/depreciation/engine/DmDCalc.h"

#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintCon.h"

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
    TSuppSchedules& kind = Schedules(SchType);
    kind.ColumnHeader = std::move(SchHdr);
    const TPrintCon* con = TPrintCon::Current();
    const int start = NewPagePerSchedule ? Header.FirstDataLine : GetYPos() + BlankLines + 1;
    if (!con || con->PageNumber() == 0 || NewPagePerSchedule ||
        start + kind.HeadingLines + ScheduleLineCount + 1 > Footer.LastDataLine) {
        kind.IncrementPageCountandorPrintFirstHeader();
        // The page's headings end on the current line.
        return GetYPos() + 1;
    }
    SetYPos(start);
    kind.ColumnHeader();
    return start + kind.HeadingLines;
}

QString SuppClientName()
{
    const TPrmFile* prm = TaxApi ? TaxApi->PrmFile() : nullptr;
    if (prm)
        return prm->ClientType.toUpper() == u'I' ? prm->GetTpFullName() : prm->Name;
    return DmDClc ? DmDClc->Host.ClientName : QString();
}

int ReportTopLine()
{
    bool ok = false;
    const int top = DmDClc ? DmDClc->ceTopLine->Text().trimmed().toInt(&ok) : 0;
    return ok && top > 0 ? top : 2;
}

void PrintBold(int column, int line, const QString& text)
{
    TPrintCon* con = TPrintCon::Current();
    SaveFontInfo();
    SetFontInfo(con ? con->Font.Name : QString(), con ? con->Font.Size : 0, (con ? con->Font.Styles : 0) | fsBold);
    Print(column, line, text);
    RestoreFontInfo();
}

QStringList WrapWords(const QString& text, int width)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ')) {
        if (line.size() + 1 + word.size() <= width) {
            line += u' ' + word;
            continue;
        }
        lines << line.trimmed();
        line = word;
    }
    const QString rest = line.trimmed();
    if (lines.isEmpty() || rest != lines.back())
        lines << rest;
    return lines;
}
