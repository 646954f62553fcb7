#pragma once
// The "5-year Projection Summary": per chosen book, one row per chosen
// asset group with its projected cost, its accumulated depreciation at the
// end of the current tax year and the depreciation of the next five tax
// years (the AMT or ACE adjustment in those books). Built on the summary
// columns and statement of DzGroupSum.

#include "modules/depreciation/reports/DzGroupProj.h"
#include "modules/depreciation/reports/DzGroupSum.h"

namespace DzGroupProjSum {

class TGroupReportSummaryCols : public DzGroupSum::TReportSummaryCols {
public:
    TGroupReportSummaryCols() { CreateColumns(); }

protected:
    void CreateColumns() override;
};

}  // namespace DzGroupProjSum

enum TGroupProjSumSupp { gsGroupProjSum };

class TGroupProjSum : public TGroupSum {
public:
    using TGroupSum::TGroupSum;

    QString ReportName() const override;
    QString BookTitle(TBookIndex book) const override;
    std::unique_ptr<DzGroupSum::TReportSummaryCols> MakeColumns() const override;
    void PrintSpanHeadings(const DzGroupSum::TReportSummaryCols& cols, TBookIndex book, int line) const override;
};

void PrintGroupProjSummary();
