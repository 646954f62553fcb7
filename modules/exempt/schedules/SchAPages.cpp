// What Schedule A's input pages ask of the module beyond its computations.

#include "modules/exempt/schedules/Dm990SchACalc.h"

#include "host/runtime/calc/CalcSchedule.h"

using namespace Qt::StringLiterals;

int TDm990SchA::YearRow(const TCalcSchedule* Grid, int Year) const
{
    const QString year = QString::number(Year);
    const int description = Grid->ColumnIndex(u"Description");
    for (int row = 0; row < Grid->RowCount(); ++row)
        if (Grid->Row(row)->Cell(description).Text() == year)
            return row;
    return -1;
}
