#pragma once
// Writes a row of a register table from column and text pairs, as the test
// registers are filled.

#include "host/runtime/calc/CalcSchedule.h"

#include <QString>

#include <utility>
#include <vector>

inline void FillScheduleRow(TCalcSchedule& table, int row, const std::vector<std::pair<QString, QString>>& cells)
{
    for (const auto& [column, value] : cells)
        table.GetSchItem(row, column)->SetText(value);
}
