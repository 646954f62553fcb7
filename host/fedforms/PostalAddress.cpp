/*
 * Reads addresses and row entries from a schedule's table. Every cell goes through one helper that
 * looks the cell up by row and column name and trims it, so a cell of only spaces counts as empty.
 */
#include "host/fedforms/PostalAddress.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

using namespace Qt::StringLiterals;

namespace {

QString PostalAddress_Cell(TCalcSchedule* table, int row, const QString& column)
{
    return table->GetSchItem(row, column)->Text().trimmed();
}

}  // namespace

TPostalAddress PostalAddressOfRow(TCalcSchedule* table, int row, const QString& prefix)
{
    const auto cell = [&](const QString& part) { return PostalAddress_Cell(table, row, prefix + part); };
    return {cell(u"Address"_s), cell(u"City"_s), cell(u"State"_s), cell(u"Zip"_s), cell(u"Country"_s)};
}

QList<int> RowsWithEntries(TCalcSchedule* table, const QStringList& columns)
{
    QList<int> rows;
    // A null table gives no rows. The break stops at the first column with an entry, so each row
    // is listed once, in row order.
    for (int row = 0; table && row < table->RowCount(); ++row)
        for (const QString& column : columns)
            if (!PostalAddress_Cell(table, row, column).isEmpty()) {
                rows.append(row);
                break;
            }
    return rows;
}
