/*
 * Totals an activity's partnership, S corporation and officer tables and returns the figures as
 * form text. CalcTotals fills the cached F fields that the Get and plain getters read, so it must
 * run first. The S corporation gain and loss getters read the table on every call instead. The
 * static PrintableRec and PrintableRecs find the table by activity index through the 990-T data
 * module.
 */
#include "modules/exempt/ubit/Tclc990TPships.h"

#include "host/runtime/calc/CalcHelpers.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "modules/exempt/ubit/Tclc990TCells.h"

using namespace Tclc990T;

namespace {

// The size of a column's amounts below zero.
qint64 SumLosses(TCalcSchedule* table, QStringView column)
{
    // The sum is negated so losses come back positive: amounts -300, 50 and -200 give 500.
    return -SumColumn(table, column, [&](int row) { return AmountAt(table, row, column) < 0; });
}

}  // namespace

// ---- partnerships

void TclcT1Pships::CalcTotals()
{
    FTotGross = SumColumn(Table(), u"Gross");
    FTotDeducs = SumColumn(Table(), u"Deducs");
}

QString TclcT1Pships::GetTotGross() const { return NumberOrNull(FTotGross); }
QString TclcT1Pships::GetTotDeducs() const { return NumberOrNull(FTotDeducs); }
// Built from the cached totals: gross 1,000 less deductions 400 gives 600.
QString TclcT1Pships::GetNet() const { return NumberOrNull(SumAmounts(FTotGross, -FTotDeducs, nullptr)); }

bool TclcT1Pships::PrintableRec(int SchAIndex, int row)
{
    TCalcSchedule* table = ActivityTable(&TDm990T::Getso990TSchAPships, SchAIndex);
    // Any non-zero amount counts, so a row whose only figure is a negative gross still prints.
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
QString TclcT1SCorps::GetTotalGain() const { return NumberOrNull(SumGains(Table(), u"GainLoss")); }
QString TclcT1SCorps::GetTotalCG() const { return NumberOrNull(SumGains(Table(), u"CGCL")); }
QString TclcT1SCorps::GetTotalLoss() const { return NumberOrNull(SumLosses(Table(), u"GainLoss")); }
QString TclcT1SCorps::GetTotalCL() const { return NumberOrNull(SumLosses(Table(), u"CGCL")); }

bool TclcT1SCorps::PrintableRec(int SchAIndex, int row)
{
    TCalcSchedule* table = ActivityTable(&TDm990T::Getso990TSchASCorps, SchAIndex);
    return HasRow(table, row) && AmountAt(table, row, u"GainLoss") != 0;
}

int TclcT1SCorps::PrintableRecs(int SchAIndex) { return PrintableRows<TclcT1SCorps>(&TDm990T::Getso990TSchASCorps, SchAIndex); }

// ---- officers

void TclcT4OffComp::CalcTotals() { FTotComp = SumColumn(Table(), u"Compensation"); }

// Unlike the other getters, a negative total shows as empty too.
QString TclcT4OffComp::GetCompensation() const { return PositiveOrNull(FTotComp); }
