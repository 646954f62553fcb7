#pragma once
// What the depreciation data file and the diagnostics ask of the client's
// Form 4562 activities. The federal forms library keeps one bridge table per
// activity (0 the return, 1 Schedule C, 2 Schedule E, 3 Schedule F, 4 Form
// 2106, 5 Form 4835, 6 Schedule A), one row per form of that activity; the
// depreciation module's bridge accessor answers these questions over them.
// Neither the data file nor the diagnostics need more, so they see only this.

#include <QString>

class TCalcSchedule;

class IZaz4562Link {
public:
    virtual ~IZaz4562Link() = default;

    // The bridge table of an activity; none when the federal forms have none.
    virtual TCalcSchedule* GetBridgeSch(int activity) = 0;
    // Names the first entry of an activity as a new one ("Page 1" for the return).
    virtual void SetNewActivityName(int activity) = 0;

    // The return itself is the only activity the client's return type allows.
    virtual bool ReturnIsTheOnlyActivity() = 0;
    // Among the activities the client's return type allows.
    virtual bool IsClientActivity(int activity) = 0;
    // Among the activities the client uses.
    virtual bool IsUserActivity(int activity) = 0;
    // Entries of a client activity, 0 for any other.
    virtual int SchsInActivity(int activity) = 0;
};

// The federal Form 4562 figures the diagnostics compare the preparer's
// overrides with; the Form 4562 module computes them.
class IZaz4562Figures {
public:
    virtual ~IZaz4562Figures() = default;
    // The Section 179 dollar limit of a tax year (line 1).
    virtual qint64 Sec179MaxValue(int taxYear) = 0;
    // The calculated total cost of Section 179 property (line 2).
    virtual qint64 Sec179TotalCost() = 0;
    // The threshold cost before the limit is reduced (line 3).
    virtual qint64 Threshold() = 0;
    // The elected cost of Section 179 property as line 6 shows it, and of
    // listed property as line 7 shows it, each as the module prints it.
    virtual QString Line6Figure() = 0;
    virtual QString Line7Figure() = 0;
    // The Section 179 deduction the taxable-income limit of line 11 applies to.
    virtual qint64 Sec179BeforeIncomeLimit() = 0;
};
