#include "host/runtime/calc/Calculator.h"

#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/util/Exceptions.h"

TclcSchedule::TclcSchedule(TCalcSchedule* table) : FTable(table) {}

TclcSchedule::~TclcSchedule() = default;

void TclcSchedule::LoadRecord(int row)
{
    FRecord = row;
    CalcRecord();
}

void TclcSchedule::CalcTotals()
{
    ZeroTotals();
    for (int row = 0; row < RowCount(); ++row) {
        LoadRecord(row);
        AddRecordToTotals();
    }
}

bool TclcSchedule::Concerns(const QObject* sender) const
{
    if (!sender || sender == this)
        return true;
    const auto* other = dynamic_cast<const TclcSchedule*>(sender);
    return !other || (other->Table() && other->Table() == FTable);
}

bool TclcSchedule::RecalcIfNeeded(QObject* sender)
{
    if (!Concerns(sender))
        return false;
    CalcTotals();
    return true;
}

ICalcElement* TclcSchedule::Field(QStringView column) const
{
    if (!FTable)
        throw ECalcError(QStringLiteral("A calculator without a table was asked for %1").arg(column.toString()));
    return FTable->GetSchItem(FRecord, column);
}

ICalcElement* TclcSchedule::Field(int column) const
{
    if (!FTable)
        throw ECalcError(QStringLiteral("A calculator without a table was asked for a field"));
    return FTable->GetSchItem(FRecord, column);
}

TclcSimple::TclcSimple(TCalcSchedule* table, QString amountColumn)
    : TclcSchedule(table), FAmountColumn(std::move(amountColumn))
{
}

void TclcSimple::CalcTotals()
{
    FTotal = 0;
    FAny = false;
    if (!Table())
        return;
    const int column = Table()->ColumnIndex(FAmountColumn);
    for (int row = 0; row < RowCount(); ++row) {
        const ICalcElement& cell = Table()->Row(row)->Cell(column);
        if (!cell.IsEmpty()) {
            FAny = true;
            AddAmount(FTotal, cell.AsAmount(), &cell);
        }
    }
}

QString TclcSimple::GetTotal() const { return FAny ? QString::number(FTotal) : QString(); }

TclcBalSheet::TclcBalSheet(TCalcSchedule* table) : TclcSchedule(table) {}

void TclcBalSheet::CalcTotals()
{
    FTotal[0] = FTotal[1] = 0;
    FAny[0] = FAny[1] = false;
    if (!Table())
        return;
    const int columns[2] = {Table()->ColumnIndex(u"YrBegin"), Table()->ColumnIndex(u"YrEnd")};
    for (int row = 0; row < RowCount(); ++row)
        for (int side = 0; side < 2; ++side) {
            const ICalcElement& cell = Table()->Row(row)->Cell(columns[side]);
            if (!cell.IsEmpty()) {
                FAny[side] = true;
                AddAmount(FTotal[side], cell.AsAmount(), &cell);
            }
        }
}

QString TclcBalSheet::GetTotal(int column) const
{
    if (column < 0 || column > 1)
        throw ECalcError(QStringLiteral("A balance-sheet list has totals 0 (beginning) and 1 (end), not %1").arg(column));
    return FAny[column] ? QString::number(FTotal[column]) : QString();
}

void TclcBalSheet::Rollover()
{
    if (!Table())
        return;
    TCalcSchedule& table = *Table();
    for (int row = 0; row < table.RowCount(); ++row) {
        table.GetSchItem(row, u"YrBegin")->SetText(table.GetSchItem(row, u"YrEnd")->Text());
        table.GetSchItem(row, u"YrEnd")->SetText(QString());
    }
    table.Pack();
    table.MarkModified();
}
