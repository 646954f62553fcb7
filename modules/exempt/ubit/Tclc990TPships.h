#pragma once
// Partnerships (nested table 8 of a Schedule A activity), S corporations
// (table 9) and the compensation of officers, directors and trustees
// (table 7).

#include "modules/exempt/ubit/Tclc990TCells.h"

class TclcT1Pships : public TclcSchedule {
public:
    using TclcSchedule::TclcSchedule;

    void CalcTotals() override;
    // Empty when zero.
    QString GetTotGross() const;
    QString GetTotDeducs() const;
    // Gross less deductions: the activity's partnership income.
    QString GetNet() const;
    qint64 TotGross() const { return FTotGross; }
    qint64 TotDeducs() const { return FTotDeducs; }

    // A partnership prints when its gross income or deductions are not zero.
    static bool PrintableRec(int SchAIndex, int row);
    static int PrintableRecs(int SchAIndex);

private:
    qint64 FTotGross = 0, FTotDeducs = 0;
};

class TclcT1SCorps : public TclcSchedule {
public:
    using TclcSchedule::TclcSchedule;

    void CalcTotals() override;
    // Empty when zero.
    QString GetTotalGainLoss() const;
    QString GetTotalCGCL() const;
    // Gain or loss plus capital gain or loss: the activity's S corporation income.
    QString GetNet() const;
    // The gains (not below zero) and the losses (as positive amounts) of the
    // rows, read from the table when asked; empty when zero.
    QString GetTotalGain() const;
    QString GetTotalCG() const;
    QString GetTotalLoss() const;
    QString GetTotalCL() const;
    qint64 TotalGainLoss() const { return FTotGainLoss; }
    qint64 TotalCGCL() const { return FTotCGCL; }

    // An S corporation prints when its gain or loss is not zero.
    static bool PrintableRec(int SchAIndex, int row);
    static int PrintableRecs(int SchAIndex);

private:
    qint64 FTotGainLoss = 0, FTotCGCL = 0;
};

class TclcT4OffComp : public TclcSchedule {
public:
    using TclcSchedule::TclcSchedule;

    void CalcTotals() override;
    // Empty unless above zero: the activity's compensation of officers.
    QString GetCompensation() const;
    qint64 Compensation() const { return FTotComp; }

private:
    qint64 FTotComp = 0;
};
