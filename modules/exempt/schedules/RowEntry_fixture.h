#pragma once

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <QStringView>

#include <initializer_list>
#include <utility>

// A new last row of the table with the cells given, by column name, as the
// preparer types them; the row's number back.
inline int AddRow(TCalcSchedule* table, std::initializer_list<std::pair<QStringView, QStringView>> cells)
{
    const int row = table->AddRow();
    for (const auto& [column, value] : cells)
        table->GetSchItem(row, column)->SetText(value.toString());
    return row;
}
