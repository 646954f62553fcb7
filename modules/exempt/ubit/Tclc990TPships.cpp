#include "modules/exempt/ubit/Tclc990TPships.h"

#include "host/runtime/calc/CalcHelpers.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "modules/exempt/ubit/Tclc990TCells.h"

using namespace Tclc990T;

namespace {

// The sum of a column over the table's rows, each row's amount passed
// through the pick first.
qint64 SumColumn(TCalcSchedule* table, QStringView column, qint64 (*pick)(qint64) = nullptr)
{
    qint64 total = 0;
    for (int row = 0; table && row < table->RowCount(); ++row) {
        ICalcElement* cell = Cell(table, row, column);
        const qint64 amount = pick ? pick(cell->AsAmount()) : cell->AsAmount();
        AddAmount(total, amount, cell);
    }
    return total;
}

qint64 GainPart(qint64 amount) { return amount > 0 ? amount : 0; }
qint64 LossPart(qint64 amount) { return amount < 0 ? -amount : 0; }

}  // namespace

// ---- partnerships

void TclcT1Pships::CalcTotals()
{
    FTotGross = SumColumn(Table(), u"Gross");
    FTotDeducs = SumColumn(Table(), u"Deducs");
}

QString TclcT1Pships::GetTotGross() const { return NumberOrNull(FTotGross); }
QString TclcT1Pships::GetTotDeducs() const { return NumberOrNull(FTotDeducs); }
QString TclcT1Pships::GetNet() const { return NumberOrNull(SumAmounts(FTotGross, -FTotDeducs, nullptr)); }

bool TclcT1Pships::PrintableRec(int SchAIndex, int row)
{
    TCalcSchedule* table = ActivityTable(&TDm990T::Getso990TSchAPships, SchAIndex);
    return HasRow(table, row) && (AmountAt(table, row, u"Gross") != 0 || AmountAt(table, row, u"Deducs") != 0);
}

int TclcT1Pships::PrintableRecs(int SchAIndex) { return PrintableRows<TclcT1Pships>(&TDm990T::Getso990TSchAPships, SchAIndex); }

// ---- S corporations

void TclcT1SCorps::CalcTotals()
{
    FTotGainLoss = SumColumn(Table(), u"GainLoss");
    FTotCGCL = SumColumn(Table(), u"CGCL");
}

QString TclcT1SCorps::GetTotalGainLoss() const { return NumberOrNull(FTotGainLoss); }
QString TclcT1SCorps::GetTotalCGCL() const { return NumberOrNull(FTotCGCL); }
QString TclcT1SCorps::GetNet() const { return NumberOrNull(SumAmounts(FTotGainLoss, FTotCGCL, nullptr)); }
QString TclcT1SCorps::GetTotalGain() const { return NumberOrNull(SumColumn(Table(), u"GainLoss", GainPart)); }
QString TclcT1SCorps::GetTotalCG() const { return NumberOrNull(SumColumn(Table(), u"CGCL", GainPart)); }
QString TclcT1SCorps::GetTotalLoss() const { return NumberOrNull(SumColumn(Table(), u"GainLoss", LossPart)); }
QString TclcT1SCorps::GetTotalCL() const { return NumberOrNull(SumColumn(Table(), u"CGCL", LossPart)); }

bool TclcT1SCorps::PrintableRec(int SchAIndex, int row)
{
    TCalcSchedule* table = ActivityTable(&TDm990T::Getso990TSchASCorps, SchAIndex);
    return HasRow(table, row) && AmountAt(table, row, u"GainLoss") != 0;
}

int TclcT1SCorps::PrintableRecs(int SchAIndex) { return PrintableRows<TclcT1SCorps>(&TDm990T::Getso990TSchASCorps, SchAIndex); }

// ---- officers

void TclcT4OffComp::CalcTotals() { FTotComp = SumColumn(Table(), u"Compensation"); }

QString TclcT4OffComp::GetCompensation() const { return PositiveOrNull(FTotComp); }
