#pragma once
// Schedule M-3 of the 1120: the module's own calculators of Parts I to III.
// Parts II and III are stored transposed: four rows, one per column of the
// form ((a) per income statement, (b) temporary difference, (c) permanent
// difference, (d) per tax return), and a field per line of the form.

#include "host/runtime/calc/Calculator.h"

class TDmCClc;

// Part II: column (d) of each line from (a) to (c) where the form adds
// them, the subtotal of the lines, line 29 (items with no differences) and
// the reconciliation total of line 30.
class TclcM3Part2 final : public TclcSchedule {
public:
    explicit TclcM3Part2(TCalcSchedule* table);
    void CalcTotals() override;
};

// Part III: column (d) of each line and the total of every line.
class TclcM3Part3 final : public TclcSchedule {
public:
    explicit TclcM3Part3(TCalcSchedule* table);
    void CalcTotals() override;
};

// The intercompany dividend adjustments of Part I line 10a ("Net").
class TclcM31DivAdj final : public TclcSchedule {
public:
    explicit TclcM31DivAdj(TCalcSchedule* table);
    void CalcTotals() override;
    // Signed, empty when zero.
    QString Net() const;

private:
    qint64 FTotNet = 0;
};

// The Part II lists of columns (b) to (d) only (Subpart F and QEF
// inclusions, the section 78 gross-up).
class TclcBigBalSheetBCD final : public TclcSchedule {
public:
    explicit TclcBigBalSheetBCD(TCalcSchedule* table);
    void CalcTotals() override;
    // Each total signed, empty when zero: a negative inclusion is a figure
    // of the schedule like any other.
    QString ColBTotal() const;
    QString ColCTotal() const;
    QString ColDTotal() const;
    // The list has rows and one of its totals is not empty.
    bool InUse() const;

private:
    qint64 FTotColB = 0, FTotColC = 0, FTotColD = 0;
};
