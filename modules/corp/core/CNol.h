#pragma once
// The net operating loss deduction of the 1120: the carryover grid by year
// of loss (soNOL, columns Year, LossCO, Used, Remaining) and its calculator.
//
// Losses are absorbed oldest first. From 2021 (years beginning after 2020,
// IRC 172(a)) the losses of 2018 and later may take only a percentage of
// taxable income (80 % unless the preparer enters another rate), figured
// after the losses of 2017 and earlier, which are never held to it: those
// rows are walked first whatever their place in the grid. Before 2021 every
// loss absorbs taxable income in full.

#include "host/runtime/calc/Calculator.h"

#include <QString>

class ICalcElement;
class TDmCClc;

class TclcNOLDeduc final : public TclcSchedule {
public:
    TclcNOLDeduc(TDmCClc& dm, TCalcSchedule* table);

    // Walks every row: clears the flags and totals, then each row's Used
    // and Remaining from the taxable income handed in.
    void CalcTotals() override;
    // Binds the row's four cells and computes it by the return year's rule.
    void LoadRecord(int row) override;
    // The grid at one row per year of the 20 before BaseYear (-1: the
    // return year), sorted by year. A year held twice keeps its later row;
    // rows outside the window go when BaseYear is the return year, except
    // a loss the law still carries (2018 and later) or one dated after the
    // return year.
    void Add20YearsOfNOL(int BaseYear);
    // Year end: what remains of each loss becomes next year's carryover,
    // losses of 2017 and earlier past their 20 years go, and this year's
    // loss joins under the return year.
    void Rollover() override;

    // Taxable income the losses may absorb: TI is the income after special
    // deductions, LossRemaining what is left of it for the next row.
    void SetTI(qint64 ti) { FTI = ti; }
    void SetLossRemaining(qint64 amount) { FLossRemaining = amount; }
    // The rate (a percentage) that holds the losses of 2018 and later; 100
    // where the law sets no limit.
    void SetLimitRate(double percent) { FRate = percent; }
    // Empty when no row holds a loss.
    QString TotalCOLoss() const;
    QString TotalDeduc() const;
    // Taxable income left when the first loss of 2018 or later was reached,
    // before and after the percentage limit; empty when none was reached.
    QString ExcessAt100Percent() const;
    QString ExcessAtPercent() const;
    bool HasResult() const { return FHasResult; }
    bool Has2018NOL() const { return FHas2018NOL; }
    bool HasPriorNOL() const { return FHasPriorNOL; }

private:
    // Up to 2020: every row in grid order, no limit.
    void CalcOldRecord();
    // From 2021: the rate applied once, before the first loss of 2018 or later.
    void CalcRecord() override;
    // The row's loss year; 0 for a blank year (a loss of 2017 or earlier).
    int RowYear(int row) const;
    bool IsPost2017(int row) const { return RowYear(row) >= 2018; }

    TDmCClc& FDm;
    qint64 FTI = 0;
    qint64 FLossRemaining = 0;
    qint64 FTotalCOLoss = 0;
    qint64 FTotalDeduc = 0;
    qint64 FExcessAt100Percent = 0;
    qint64 FExcessAtPercent = 0;
    double FRate = 100;
    bool FHasResult = false;
    bool FHas2018NOL = false;
    bool FHasPriorNOL = false;
    bool Done2018 = false;
    ICalcElement *FYear = nullptr, *FLossCO = nullptr, *FUsed = nullptr, *FRemaining = nullptr;
};
