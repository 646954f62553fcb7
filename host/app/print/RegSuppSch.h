#pragma once
// Paged reports of fixed schedule kinds (the depreciation reports): a page
// heading (title lines from a settable top line), a page footing, and one
// TSuppSchedules per kind that starts pages with its own column headings.
// Reports print on the text grid of PrintCon.h, usually 138 columns by 63
// lines into page images.

#include "host/app/print/PrintCon.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TRegSuppSch;

class THeaderInfo {
public:
    int FirstLine = 1;   // the page heading's first line (the report's top line)
    QStringList Lines;   // the page heading: company line, title
    int FirstDataLine = 0;
    // The first data line when a kind adds headingLines below the page
    // heading; it becomes the first data line.
    int SetOnFirstDataLine(int headingLines);
};

class TFooterInfo {
public:
    int LastDataLine = 60;
    QStringList Lines;  // printed below the last data line
};

class TSuppSchedules {
public:
    TSuppSchedules(TRegSuppSch* owner, int headingLines);

    void SetPrintSch(std::function<void()> routine) { FPrint = std::move(routine); }
    // Runs the kind's print routine when it has one.
    void PrintSch();
    // Starts a page (the first, or a new one when this holds data) with the
    // page heading and this kind's column headings.
    void IncrementPageCountandorPrintFirstHeader();

    // The kind's column headings; answers the next free line.
    std::function<int()> ColumnHeader;
    int HeadingLines;

private:
    TRegSuppSch* FOwner;
    std::function<void()> FPrint;
};

class TRegSuppSch {
public:
    using TPageRoutine = std::function<int(TRegSuppSch&)>;
    // The host's page heading: the heading lines from the top line; answers
    // the line after them.
    static int PageHeader(TRegSuppSch& report);
    // The host's page footing: the footer lines, then "Page n" centred on
    // the page's last line.
    static int PageFooter(TRegSuppSch& report);

    // number: the report's own setting, kept as given (-1 for none).
    TRegSuppSch(int number, TPageRoutine pageFooter = PageFooter, TPageRoutine pageHeader = PageHeader);
    virtual ~TRegSuppSch();

    int Number;
    THeaderInfo Header;
    TFooterInfo Footer;
    bool NothingToPrint = false;
    bool NewPagePerSchedule = false;
    int BlankLines = 1;  // between schedules on one page

    // The kinds; the report makes one per kind with its heading-line count.
    TSuppSchedules& AddSchedules(int headingLines);
    TSuppSchedules& Schedules(int kind);
    int ScheduleCount() const { return int(FKinds.size()); }
    // The kind whose column headings head new pages (set while it prints).
    TSuppSchedules* Current = nullptr;

    // Installs the page routines on the current print context: the page
    // heading, then the current kind's column headings; the page footing.
    void InstallPageRoutines();
    // Ends the report: the last page gets its footing too.
    void EndReport();
    int RunPageHeader();
    void RunPageFooter();

private:
    TPageRoutine FPageFooter;
    TPageRoutine FPageHeader;
    std::vector<std::unique_ptr<TSuppSchedules>> FKinds;
};
