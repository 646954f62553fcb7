#pragma once
// Reading the cells of the Schedule A tables by column name, shared by the
// activity's calculators (internal to this library).

#include "host/runtime/calc/CalcSchedule.h"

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

inline bool HasRow(TCalcSchedule* table, int row) { return table && row >= 0 && row < table->RowCount(); }

}  // namespace Tclc990T
