#pragma once
// The diagnostics report: the register-wide findings of the last
// recalculation with diagnostics, then the findings of single assets under
// the names of their asset groups.

#include "modules/depreciation/reports/DzSuppKinds.h"

#include <QString>

enum TDiagnosticsSupp { dsGen, dsAsset };

class TDiagnosticsSch : public TSuppKindSch {
public:
    TDiagnosticsSch(const std::vector<int>& HdrLines, TPageRoutine PageFtr, TPageRoutine PageHdr);

    TDiagnosticsSupp ActiveIndex = dsGen;
    // The group of the asset rows being printed.
    int DiagSchNum = 0;
    QString GroupName;

    // The kind prints with the routine only when Condition holds.
    void SetPrintingInfo(TDiagnosticsSupp SchType, bool Condition, std::function<void()> routine);
    void PrintSch();

private:
    bool FAny = false;
};

// Prints the report with the print routines (into the document being rendered).
void PrintDiagnostics();
