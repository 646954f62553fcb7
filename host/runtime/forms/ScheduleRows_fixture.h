#pragma once

#include "host/runtime/calc/CalcSchedule.h"

#include <QString>
#include <QStringList>

#include <string>

// A table's cells as one line, "a|b / c|d", which a failed comparison shows
// whole.
inline std::string Rows(const TCalcSchedule* table)
{
    using namespace Qt::StringLiterals;
    QStringList rows;
    for (int r = 0; r < table->RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->Def().Count(); ++c)
            cells << table->Row(r)->Cell(c).Text();
        rows << cells.join(u'|');
    }
    return rows.join(u" / "_s).toStdString();
}
