#pragma once
// A cell of a register table by row and column name, for the pages and
// reports that read and write the tables as they stand.

#include "host/runtime/calc/CalcSchedule.h"

#include <QString>
#include <QStringView>

inline QString CellAt(TCalcSchedule& table, int row, QStringView column)
{
    return table.GetSchItem(row, column)->Text();
}

inline void SetCellAt(TCalcSchedule& table, int row, QStringView column, const QString& value)
{
    table.GetSchItem(row, column)->SetText(value);
}
