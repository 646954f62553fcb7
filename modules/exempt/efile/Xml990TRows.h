#pragma once
// Reading the 990-T's grids for its e-file writers and checks: cells by
// column name (a grid without the column reads empty), whole-dollar amounts,
// and which nested rows the printed Schedule A shows.

#include <QString>

class TCalcSchedule;

namespace x990t {

// The cell's text; "" for a missing grid, row or column.
QString Col(TCalcSchedule* grid, int row, const QString& column);
// Whole dollars of the cell (0 when empty or not a number).
qint64 Amt(TCalcSchedule* grid, int row, const QString& column);
qint64 Amt(const QString& text);
inline int Rows(TCalcSchedule* grid);

// Rows of a Schedule A activity that the printed statements show.
bool PrintableCtrlOrg(TCalcSchedule* grid, int n);
bool PrintableInvest(TCalcSchedule* grid, int n);
bool PrintableExploited(TCalcSchedule* grid, int n);
int PrintableExploitedCount(TCalcSchedule* grid);
bool PrintableAdver(TCalcSchedule* grid, int n);
bool PrintablePship(TCalcSchedule* grid, int n);
bool PrintableSCorp(TCalcSchedule* grid, int n);

}  // namespace x990t

#include "host/runtime/calc/CalcSchedule.h"

inline int x990t::Rows(TCalcSchedule* grid) { return grid ? grid->RowCount() : 0; }
