#pragma once
// What the calculators of a Schedule A activity's tables share: reading
// cells by column name and summing a column, the return year, the
// printable-row count, and the income and deductions totals most of them
// carry.

#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/Calculator.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <functional>

namespace Tclc990T {

inline ICalcElement* Cell(TCalcSchedule* table, int row, QStringView column)
{
    return table->GetSchItem(row, column);
}

inline qint64 AmountAt(TCalcSchedule* table, int row, QStringView column)
{
    return table->GetSchItem(row, column)->AsAmount();
}

// The rows of a table (none when there is no table) that pass the test.
inline int CountRows(TCalcSchedule* table, const std::function<bool(int)>& test)
{
    int count = 0;
    for (int row = 0; table && row < table->RowCount(); ++row)
        if (test(row))
            ++count;
    return count;
}

// The sum of a column over the rows of a table (none without one) that
// pass the test; over every row without a test.
inline qint64 SumColumn(TCalcSchedule* table, QStringView column, const std::function<bool(int)>& take = {})
{
    qint64 total = 0;
    for (int row = 0; table && row < table->RowCount(); ++row) {
        if (take && !take(row))
            continue;
        ICalcElement* cell = Cell(table, row, column);
        AddAmount(total, cell->AsAmount(), cell);
    }
    return total;
}

// The sum of a column's amounts above zero.
inline qint64 SumGains(TCalcSchedule* table, QStringView column)
{
    return SumColumn(table, column, [&](int row) { return AmountAt(table, row, column) > 0; });
}

inline bool HasRow(TCalcSchedule* table, int row) { return table && row >= 0 && row < table->RowCount(); }

inline int ReturnYear() { return Dm990T ? Dm990T->ReturnYear() : 0; }

using TActivityTable = TCalcSchedule* (TDm990T::*)(int) const;

// One of an activity's nested tables, none without the data module or the row.
inline TCalcSchedule* ActivityTable(TActivityTable table, int SchAIndex)
{
    return Dm990T ? (Dm990T->*table)(SchAIndex) : nullptr;
}

// How many rows of an activity's table the calculator's test prints.
template <typename Calculator>
int PrintableRows(TActivityTable table, int SchAIndex)
{
    return CountRows(ActivityTable(table, SchAIndex),
                     [SchAIndex](int row) { return Calculator::PrintableRec(SchAIndex, row); });
}

}  // namespace Tclc990T

// A calculator whose rows add up to an income and a deductions line of the
// activity.
class TclcIncomeDeducs : public TclcSchedule {
public:
    using TclcSchedule::TclcSchedule;

    // Empty when zero.
    QString GetTotalIncome() const { return NumberOrNull(FTotIncome); }
    QString GetTotalDeducs() const { return NumberOrNull(FTotDeducts); }
    qint64 TotalIncome() const { return FTotIncome; }
    qint64 TotalDeducs() const { return FTotDeducts; }

protected:
    void ZeroIncomeDeducs() { FTotIncome = FTotDeducts = 0; }
    void AddIncomeDeducs(const ICalcElement* income, const ICalcElement* deducs)
    {
        AddAmount(FTotIncome, income->AsAmount(), income);
        AddAmount(FTotDeducts, deducs->AsAmount(), deducs);
    }

    qint64 FTotIncome = 0, FTotDeducts = 0;
};
