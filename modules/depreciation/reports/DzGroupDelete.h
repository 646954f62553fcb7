#pragma once
// Current deletions: the assets disposed of in the current tax year, or in
// the interim period for interim reports, with their cost and accumulated
// depreciation in each chosen book. The additions' design and columns
// (DzGroupAdd) with the disposal date in place of the acquisition date.

#include "modules/depreciation/reports/DzGroupAdd.h"

class TGroupDelReportCols : public DzGroupAdd::TReportCols {
public:
    explicit TGroupDelReportCols(int rpNum);
    // Disposed of within the current tax year (interim: the interim period).
    bool AssetQualifies() const override;
};

enum TGroupDelSupp { gsDel1, gsDel2 };

class TGroupDel : public TGroupAddDel {
public:
    TGroupDel();
    std::unique_ptr<DzGroupAdd::TReportCols> CreateColumns(int rpNum) const override;
};

void PrintGroupDeletions();
