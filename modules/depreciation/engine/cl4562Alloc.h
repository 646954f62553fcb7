#pragma once
// The split of the return's Section 179 deduction (Form 4562 line 12) among
// the activity entries that elected Section 179, when the deduction is less
// than what they elected together: each entry gets its share of the
// deduction, the rounding difference going to the last entry with a share,
// unless the preparer overrides the entry's share. The table is rebuilt from
// the bridge each time; the overrides live in the bridge entries.

#include "host/runtime/calc/Calculator.h"

#include <QString>

class TZazBridgeAccess;

class TclcZaz4562Alloc final : public TclcSchedule {
public:
    // Made without a table; the caller gives it "soZaz4562Alloc".
    explicit TclcZaz4562Alloc(TZazBridgeAccess& activities);

    // The amount to split.
    qint64 Limitation = 0;

    // One row per named entry of the activities in use (the return's entry
    // whatever its name).
    void CreateEntrys();
    void LoadRecord(int row) override;
    // The row's activity and its entry within the activity.
    void GetActivityAndIndex(int row, int& activity, int& index);
    void CalcTotals() override;

    qint64 TotalElected() const { return FTotalElected; }
    qint64 TotalCalculated() const { return FTotalClc; }
    qint64 TotalAllocated() const { return FTotalAlloc; }
    QString GetTotalElected() const { return QString::number(FTotalElected); }
    QString GetTotalCalculated() const { return QString::number(FTotalClc); }
    QString GetTotalAllocated() const { return QString::number(FTotalAlloc); }
    QString GetNeedToBalance() const { return QString::number(FTotalClc - FTotalAlloc); }

private:
    TZazBridgeAccess& FActivities;
    ICalcElement* FElected = nullptr;
    ICalcElement* FClc = nullptr;
    ICalcElement* FOvr = nullptr;
    ICalcElement* FAlloc = nullptr;
    qint64 FTotalElected = 0;
    qint64 FTotalClc = 0;
    qint64 FTotalAlloc = 0;
};
