#pragma once
// Reading the 990-T's grids for its e-file writers and checks: cells by
// column name (a grid without the column reads empty) and whole-dollar
// amounts. Which nested rows count is the Schedule A calculators' to say
// (PrintableRec), as the printed statements show them.

#include <QString>

#include <initializer_list>

class TCalcSchedule;
class TxmlBaseClass;

namespace x990t {

// The cell's text; "" for a missing grid, row or column.
QString Col(TCalcSchedule* grid, int row, const QString& column);
// Whole dollars of the cell (0 when empty or not a number).
qint64 Amt(TCalcSchedule* grid, int row, const QString& column);
qint64 Amt(const QString& text);
inline int Rows(TCalcSchedule* grid);
// A reader of one row's cells, for the writers that name many of them.
inline auto RowCols(TCalcSchedule* grid, int row)
{
    return [grid, row](const char16_t* column) { return Col(grid, row, QString::fromUtf16(column)); };
}

// Writes a row's cells, each under its element (nothing for an empty one).
struct TCellElement {
    const char16_t* Element;
    const char16_t* Column;
};
void WriteCells(TxmlBaseClass& w, TCalcSchedule* grid, int row, std::initializer_list<TCellElement> cells);

}  // namespace x990t

#include "host/runtime/calc/CalcSchedule.h"

inline int x990t::Rows(TCalcSchedule* grid) { return grid ? grid->RowCount() : 0; }
