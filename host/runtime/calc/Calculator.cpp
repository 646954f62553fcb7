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
