#pragma once
// The group summaries: one row per chosen asset group, one table per chosen
// book. The columns here sum, per group, an amount figured for every asset
// of it: the "Asset/Accum Deprec Summary" rolls cost and accumulated
// depreciation from the beginning to the end of the year (or of the interim
// period); the projection summary (DzGroupProjSum) gives the projected
// cost, accumulated depreciation and next five years.

#include "modules/depreciation/reports/DzGroupSchs.h"

#include <vector>

namespace DzGroupSum {

class TReportCol : public TGroupAmountCol {
public:
    // The current asset's amount of the column (in its current book).
    qint64 GetAssetValue() const override;
};

class TReportSummaryCols : public TColumnSet<TReportCol> {
public:
    TReportSummaryCols();
    // Per group chosen, the amounts of all its assets; the column totals.
    void CalcTotals() { SumChosenGroups(*this); }

protected:
    virtual void CreateColumns() = 0;
};

// The columns of the "Asset/Accum Deprec Summary".
class TGroupReportSummaryCols : public TReportSummaryCols {
public:
    TGroupReportSummaryCols() { CreateColumns(); }

protected:
    void CreateColumns() override;
};

}  // namespace DzGroupSum

enum TGroupSumSupp { gsGroupSum };

// A summary printed per chosen book: the report's title over one table of
// the chosen groups.
class TGroupSum : public TGroupStatement {
public:
    TGroupSum(const std::vector<int>& HdrLines, TPageRoutine PageHdr, TPageRoutine PageFtr);
    void PrintSch();

    // The report's name on its pages in the print list.
    virtual QString ReportName() const;
    // The title of the table of a book (without the printed date).
    virtual QString BookTitle(TBookIndex book) const;
    virtual std::unique_ptr<DzGroupSum::TReportSummaryCols> MakeColumns() const;
    // The headings that span several columns of the book, on the line.
    virtual void PrintSpanHeadings(const DzGroupSum::TReportSummaryCols& cols, TBookIndex book, int line) const;
};

// The page heading of the summaries: the heading lines, and the report and
// book of the page for the print list (a summary names no group).
int GroupSumPageHeading(TRegSuppSch& report);

void PrintGroupSummary();
// Prints a summary statement made and headed by the caller.
void PrintGroupSummaryStatement(TGroupSum& statement, const QString& firstTitle);
