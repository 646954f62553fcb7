#pragma once
// What every depreciation report builds on, whatever its statement: the
// register it prints from, the preparer's top line, the heading lines and
// the rule across the page, and the start of a schedule kind on the current
// page only when all of it fits there. Also what the Form 4562 supporting
// schedules and the diagnostics report share: their statement of fixed
// kinds, the client's name that heads both, a bold line, and the word wrap
// of long texts into a column.

#include "host/app/print/RegSuppSch.h"

#include <QString>
#include <QStringList>

#include <functional>

class TAsset;
class TDmDClc;
#include <vector>

class TSuppKindSch : public TRegSuppSch {
public:
    // One kind per entry of HdrLines, with that many heading lines.
    TSuppKindSch(const std::vector<int>& HdrLines, TPageRoutine PageFtr, TPageRoutine PageHdr);

    // The title lines from the top line; the kinds' headings start on the
    // first data line below them.
    static int PageHeading(TRegSuppSch& report);

    // The lines the kind about to print needs, its headings not counted.
    int ScheduleLineCount = 0;

    // Makes SchHdr the kind's heading and prints it: on the current page
    // when the whole kind fits below what is there, else at the top of a new
    // page. Answers the first line below the heading.
    int PrintScheduleHeader(int SchType, std::function<int()> SchHdr);
};

// Makes SchHdr the kind's heading and starts the kind on line start of the
// current page when the page has begun and the kind's headings and
// lineCount lines fit there; else at the top of a new page, whose headings
// print it. Answers whether it went to a new page.
bool StartKind(TRegSuppSch& report, int SchType, std::function<int()> SchHdr, int start, int lineCount);

// The heading lines of a report from its first line (no lines: the first
// line becomes the current one).
void PrintHeadingLines(const TRegSuppSch& report);
// A hairline across the page on the line.
void PrintFullRule(int line);

// The register the reports print from; raises with the message when no
// client's register is open.
TDmDClc& LinkedRegister(const QString& message);
// Every asset of the register in turn as the current asset, with its group.
void ForEachRegisterAsset(TDmDClc& dm, const std::function<void(int, TAsset&)>& visit);

// The client's name as the statements head their pages: the taxpayer's
// full name for an individual, else the client's name.
QString SuppClientName();

// The first line of a report page as the preparer set it (2 when the
// setting is not a line number).
int ReportTopLine();

// Bold text on the grid, the font otherwise kept.
void PrintBold(int column, int line, const QString& text);

// Splits text at blanks into lines of at most width characters (a word
// longer than the width keeps a line of its own). A first word that does
// not fit after one blank leaves the first line empty.
QStringList WrapWords(const QString& text, int width);
