#include "host/app/print/RegSuppSch.h"

#include "host/runtime/util/Exceptions.h"

using namespace Qt::StringLiterals;

int THeaderInfo::SetOnFirstDataLine(int headingLines)
{
    FirstDataLine = FirstLine + int(Lines.size()) + qMax(0, headingLines);
    return FirstDataLine;
}

// ---------------------------------------------------------------- TSuppSchedules

TSuppSchedules::TSuppSchedules(TRegSuppSch* owner, int headingLines) : HeadingLines(headingLines), FOwner(owner) {}

void TSuppSchedules::PrintSch()
{
    if (!FPrint)
        return;
    TSuppSchedules* previous = FOwner->Current;
    FOwner->Current = this;
    try {
        FPrint();
    } catch (...) {
        FOwner->Current = previous;
        throw;
    }
    FOwner->Current = previous;
}

void TSuppSchedules::IncrementPageCountandorPrintFirstHeader()
{
    TPrintCon* con = TPrintCon::Current();
    if (!con)
        throw Exception(u"A report page was started outside a print preparation"_s);
    TSuppSchedules* previous = FOwner->Current;
    FOwner->Current = this;
    if (con->PageNumber() == 0)
        con->EnsurePage();
    else
        con->BreakPage();
    FOwner->Current = previous ? previous : this;
}

// ---------------------------------------------------------------- TRegSuppSch

TRegSuppSch::TRegSuppSch(int number, TPageRoutine pageFooter, TPageRoutine pageHeader)
    : Number(number), FPageFooter(std::move(pageFooter)), FPageHeader(std::move(pageHeader))
{
}

TRegSuppSch::~TRegSuppSch() = default;

TSuppSchedules& TRegSuppSch::AddSchedules(int headingLines)
{
    FKinds.push_back(std::make_unique<TSuppSchedules>(this, headingLines));
    return *FKinds.back();
}

TSuppSchedules& TRegSuppSch::Schedules(int kind)
{
    if (kind < 0 || kind >= ScheduleCount())
        throw Exception(u"The report has no schedule kind %1"_s.arg(kind));
    return *FKinds[size_t(kind)];
}

int TRegSuppSch::PageHeader(TRegSuppSch& report)
{
    int line = report.Header.FirstLine;
    for (const QString& text : report.Header.Lines)
        Print(1, line++, text);
    return line;
}

int TRegSuppSch::PageFooter(TRegSuppSch& report)
{
    TPrintCon* con = TPrintCon::Current();
    if (!con)
        return -1;
    int line = report.Footer.LastDataLine + 1;
    for (const QString& text : report.Footer.Lines)
        Print(1, line++, text);
    PrCJ(1, con->Document().Lines(), con->Document().Columns(), u"Page "_s + QString::number(con->PageNumber()));
    return -1;
}

int TRegSuppSch::RunPageHeader()
{
    int next = FPageHeader ? FPageHeader(*this) : Header.FirstLine;
    if (Current && Current->ColumnHeader) {
        SetYPos(next);
        next = Current->ColumnHeader();
    }
    return next;
}

void TRegSuppSch::RunPageFooter()
{
    if (FPageFooter)
        FPageFooter(*this);
}

void TRegSuppSch::InstallPageRoutines()
{
    SetHdrFtr([this] { return RunPageHeader(); }, [this] { RunPageFooter(); },
              Header.FirstDataLine > 0 ? Header.FirstDataLine : Header.FirstLine, Footer.LastDataLine);
}

void TRegSuppSch::EndReport()
{
    TPrintCon* con = TPrintCon::Current();
    if (con && con->PageNumber() > 0)
        RunPageFooter();
}
