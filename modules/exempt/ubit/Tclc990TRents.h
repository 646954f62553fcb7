#pragma once
// The rents and the unrelated debt-financed income of a Schedule A activity
// (its nested tables 1 and 2), and the straight-line depreciation of one
// debt-financed property.

#include "modules/exempt/ubit/Tclc990TCells.h"

#include <memory>

class ICalcElement;

// Rents of one activity: each row's two kinds of rent and its deductions.
class TclcT3Rents : public TclcSchedule {
public:
    explicit TclcT3Rents(TCalcSchedule* table = nullptr);
    ~TclcT3Rents() override;

    void LoadRecord(int row) override;
    void CalcRecord() override;
    void CalcTotals() override;

    // Empty when zero.
    QString GetTotalRent1() const;
    QString GetTotalRent2() const;
    QString GetTotalRents() const;
    QString GetTotalDeduc() const;
    qint64 TotalRents() const { return FTotRent1 + FTotRent2; }
    qint64 TotalDeduc() const { return FTotDeducts; }

    // A rent row prints when either kind of rent is above zero; rows that do
    // not print still count in the totals.
    static bool PrintableRec(int SchAIndex, int row);
    static int PrintableRecs(int SchAIndex);

private:
    ICalcElement *FRent1 = nullptr, *FRent2 = nullptr, *FRentTotal = nullptr, *FDeducs = nullptr;
    std::unique_ptr<TclcSimple> csTemp;
    qint64 FTotRent1 = 0, FTotRent2 = 0, FTotDeducts = 0;
};

// Straight-line depreciation of one debt-financed property; from return
// year 2021 also the property's average adjusted basis.
class TclcDFSLZaz : public TclcSchedule {
public:
    using TclcSchedule::TclcSchedule;

    void LoadRecord(int row) override;
    void CalcRecord() override;
    void CalcTotals() override;

    // Empty unless above zero.
    QString GetTotalZaz() const;
    QString GetTotalAdjBasis() const;
    qint64 TotalZaz() const { return FTotalZaz; }
    qint64 TotalAdjBasis() const { return FTotalAdjBasis; }

private:
    qint64 FTotalZaz = 0, FTotalAdjBasis = 0;
    ICalcElement *FYearAcq = nullptr, *FLife = nullptr, *FRemaining = nullptr, *FAnnualZaz = nullptr,
                 *FZaz = nullptr, *FBasisF = nullptr, *FOthAdj = nullptr, *FBasisL = nullptr,
                 *FAvgBasis = nullptr, *FPercent = nullptr, *FAdjBasis = nullptr;
};

// Debt-financed property of one activity: the debt-financed share of each
// property's income and deductions.
class TclcT3DebtFin : public TclcIncomeDeducs {
public:
    explicit TclcT3DebtFin(TCalcSchedule* table = nullptr);
    ~TclcT3DebtFin() override;

    // The activity row the table belongs to; its property tables are
    // reached through the 990-T data module.
    int SchAIndex = -1;

    void LoadRecord(int row) override;
    void CalcRecord() override;
    void CalcTotals() override;

    // The property's average acquisition debt (its business share), written
    // into its monthly table; 0 when the table has no row.
    qint64 GetMonthlyDebtAverage(int row);
    // The property's average adjusted basis (its business share) from its
    // basis table (return years up to 2020); 0 when the table has no row.
    qint64 GetAverageAdjBasis(int row);

    // A property prints when its gross income is above zero.
    static bool PrintableRec(int SchAIndex, int row);
    static int PrintableRecs(int SchAIndex);

private:
    ICalcElement *FGross = nullptr, *FSLZaz = nullptr, *FOthDedClc = nullptr, *FOthDedBusPct = nullptr,
                 *FOthDed = nullptr, *FTotalDed = nullptr, *FAcqDebt = nullptr, *FAvgBasis = nullptr,
                 *FPercent = nullptr, *FIncome = nullptr, *FDeducs = nullptr;
    std::unique_ptr<TclcSimple> csDeduc;
    std::unique_ptr<TclcDFSLZaz> csSLZaz;
};
