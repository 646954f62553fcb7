#pragma once
// "Form 4562, Supporting Schedules": line by line of Form 4562, the assets
// behind each figure (Section 179 property, each MACRS class placed in
// service this year, prior years' MACRS, ACRS and other depreciation), by
// Form 4562 activity and asset group, with totals. The rows are the
// register's Form 4562 support tables as the last Form 4562 run left them.

#include "modules/depreciation/engine/clZaz.h"
#include "modules/depreciation/reports/DzSuppKinds.h"

#include <QString>

#include <array>
#include <functional>

class TSupport4562Sch : public TSuppKindSch {
public:
    TSupport4562Sch(const std::vector<int>& HdrLines, TPageRoutine PageFtr, TPageRoutine PageHdr);

    TSupport4562 ActiveIndex = spCost;
    // The asset group being printed and the activity part of its group line.
    QString GroupName;
    QString ActivityHeader;

    // The kind prints with the routine only when its support table has rows.
    void SetPrintingInfo(TSupport4562 SchType, std::function<void()> routine);
    bool HasPrintingInfo(TSupport4562 SchType) const { return FSet[size_t(SchType)]; }
    // Every kind that has rows, in kind order, from the first activity the
    // client uses.
    void PrintSch();

private:
    std::array<bool, 16> FSet{};
};

// Prints the statement with the print routines (into the document being rendered).
void Print4562DetailSupportSupp();

// The business-use share as the statement shows it: "" for full business
// use ("100"), "50%", a decimal share rounded to whole percent (" 76%").
QString Support4562PercentText(const QString& percentBus);
