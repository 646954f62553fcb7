/*
 * Calculates an activity's rents, its debt-financed properties and the straight-line depreciation
 * table nested in each property. For each property row, TclcT3DebtFin binds its nested tables: 0
 * depreciation, 1 other deductions, 2 monthly debt and 3 basis. It totals them and applies the
 * ratio of average acquisition debt to average adjusted basis to the row's gross income and
 * deductions. From return year 2021 the average basis comes from the depreciation table, and up to
 * 2020 from the basis table. Results are written back into table cells, and LoadRecord must bind a
 * row before CalcRecord reads it.
 */
#include "modules/exempt/ubit/Tclc990TRents.h"

#include "host/runtime/calc/CalcHelpers.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "modules/exempt/ubit/Tclc990TCells.h"

using namespace Tclc990T;

namespace {

// A percentage as the form shows it: up to four decimals, no trailing zeros.
QString PercentText(double percent)
{
    // Example: 12.5 becomes "12.5000" and then "12.5"; 100 becomes "100.0000", then "100." and
    // then "100".
    QString text = QString::number(percent, 'f', 4);
    while (text.endsWith(u'0'))
        text.chop(1);
    // Drops a decimal point left bare once every decimal was a zero.
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

// The business share of an amount: an empty percentage means all of it.
qint64 BusinessShare(ICalcElement* percent, qint64 amount)
{
    // The 100 is written into the cell itself, so the table shows the full share that was assumed.
    if (percent->IsEmpty())
        percent->SetText(QStringLiteral("100"));
    return RoundIt(percent->AsFloat() * double(amount));
}

}  // namespace

// ---- rents

TclcT3Rents::TclcT3Rents(TCalcSchedule* table) : TclcSchedule(table), csTemp(std::make_unique<TclcSimple>()) {}
TclcT3Rents::~TclcT3Rents() = default;

// Binds the row's cells and points csTemp at the row's first nested table, whose total becomes the
// row's deductions.
void TclcT3Rents::LoadRecord(int row)
{
    TCalcSchedule* t = Table();
    FRent1 = Cell(t, row, u"Rent1");
    FRent2 = Cell(t, row, u"Rent2");
    FRentTotal = Cell(t, row, u"RentTotal");
    FDeducs = Cell(t, row, u"Deducs");
    csTemp->SetTable(t->GetEmbSch(row, 0));
    TclcSchedule::LoadRecord(row);
}

void TclcT3Rents::CalcRecord()
{
    csTemp->CalcTotals();
    // RentTotal is Rent1 plus Rent2, and Deducs is replaced by the nested total, so a figure typed
    // into Deducs is overwritten.
    FRentTotal->SetText(AddEm({FRent1, FRent2}));
    FDeducs->SetText(csTemp->GetTotal());
}

void TclcT3Rents::CalcTotals()
{
    // Reset first because the calculator is rebound and reused; every row is summed, including
    // rows PrintableRec would hide.
    FTotRent1 = FTotRent2 = FTotDeducts = 0;
    for (int row = 0; row < RowCount(); ++row) {
        LoadRecord(row);
        AddAmount(FTotRent1, FRent1->AsAmount(), FRent1);
        AddAmount(FTotRent2, FRent2->AsAmount(), FRent2);
        AddAmount(FTotDeducts, FDeducs->AsAmount(), FDeducs);
    }
}

QString TclcT3Rents::GetTotalRent1() const { return NumberOrNull(FTotRent1); }
QString TclcT3Rents::GetTotalRent2() const { return NumberOrNull(FTotRent2); }
QString TclcT3Rents::GetTotalRents() const { return NumberOrNull(SumAmounts(FTotRent1, FTotRent2, nullptr)); }
QString TclcT3Rents::GetTotalDeduc() const { return NumberOrNull(FTotDeducts); }

bool TclcT3Rents::PrintableRec(int SchAIndex, int row)
{
    TCalcSchedule* table = ActivityTable(&TDm990T::Getso990TSchARents, SchAIndex);
    // Only rent above zero counts, so a row whose only rent is negative is hidden.
    return HasRow(table, row) && (AmountAt(table, row, u"Rent1") > 0 || AmountAt(table, row, u"Rent2") > 0);
}

int TclcT3Rents::PrintableRecs(int SchAIndex) { return PrintableRows<TclcT3Rents>(&TDm990T::Getso990TSchARents, SchAIndex); }

// ---- straight-line depreciation of a debt-financed property

void TclcDFSLZaz::LoadRecord(int row)
{
    TCalcSchedule* t = Table();
    FYearAcq = Cell(t, row, u"YearAcq");
    FLife = Cell(t, row, u"Life");
    FRemaining = Cell(t, row, u"Remaining");
    FAnnualZaz = Cell(t, row, u"AnnualZaz");
    FZaz = Cell(t, row, u"Zaz");
    FBasisF = Cell(t, row, u"BasisF");
    FOthAdj = Cell(t, row, u"OthAdj");
    FBasisL = Cell(t, row, u"BasisL");
    FAvgBasis = Cell(t, row, u"AvgBasis");
    FPercent = Cell(t, row, u"Percent");
    FAdjBasis = Cell(t, row, u"AdjBasis");
    TclcSchedule::LoadRecord(row);
}

void TclcDFSLZaz::CalcRecord()
{
    const int year = ReturnYear();
    // The remaining life is the preparer's once entered.
    if (!FYearAcq->IsEmpty() && !FLife->IsEmpty() && FRemaining->IsEmpty()) {
        // Example: return year 2023, acquired 2018 and a life of 27 give 5 elapsed and 22
        // remaining. An acquisition after the return year counts as 0 elapsed, and a used-up life
        // gives 0.
        const qint64 elapsed = max(0, year - FYearAcq->AsAmount());
        FRemaining->SetAmount(max(0, FLife->AsAmount() - elapsed));
    }
    // Before 2021 only the remaining life is worked out, and the basis cells keep what they hold.
    if (year < 2021)
        return;
    // A first basis with no percentage takes 100, written into the cell.
    if (!FBasisF->IsEmpty() && FPercent->IsEmpty())
        FPercent->SetText(QStringLiteral("100"));
    const qint64 first = FBasisF->AsAmount();
    // Example: first basis 10,000, annual amount 400 and other adjustments 100 give a last basis
    // of 9,500; it never goes below 0.
    const qint64 last = max(0, SumAmounts(SumAmounts(first, -FAnnualZaz->AsAmount(), FAnnualZaz),
                                          -FOthAdj->AsAmount(), FOthAdj));
    FBasisL->SetAmount(last);
    // Continuing the example: (10,000 + 9,500) / 2 gives an average of 9,750.
    const qint64 average = RoundIt((double(first) + double(last)) / 2);
    FAvgBasis->SetAmount(average);
    // The adjusted basis is the percentage cell's AsFloat times that average.
    FAdjBasis->SetAmount(RoundIt(FPercent->AsFloat() * double(average)));
}

void TclcDFSLZaz::CalcTotals()
{
    FTotalZaz = FTotalAdjBasis = 0;
    // Before 2021 CalcRecord fills no adjusted basis, so that total stays at the 0 set above.
    const bool averageHere = ReturnYear() >= 2021;
    for (int row = 0; row < RowCount(); ++row) {
        LoadRecord(row);
        AddAmount(FTotalZaz, FZaz->AsAmount(), FZaz);
        if (averageHere)
            AddAmount(FTotalAdjBasis, FAdjBasis->AsAmount(), FAdjBasis);
    }
}

QString TclcDFSLZaz::GetTotalZaz() const { return PositiveOrNull(FTotalZaz); }
QString TclcDFSLZaz::GetTotalAdjBasis() const { return PositiveOrNull(FTotalAdjBasis); }

// ---- debt-financed property

TclcT3DebtFin::TclcT3DebtFin(TCalcSchedule* table)
    : TclcIncomeDeducs(table), csDeduc(std::make_unique<TclcSimple>()), csSLZaz(std::make_unique<TclcDFSLZaz>())
{
}
TclcT3DebtFin::~TclcT3DebtFin() = default;

// Binds the row's cells and the depreciation and other-deduction calculators; nested tables 2 and
// 3 are read later by row index.
void TclcT3DebtFin::LoadRecord(int row)
{
    TCalcSchedule* t = Table();
    FGross = Cell(t, row, u"Gross");
    FSLZaz = Cell(t, row, u"SLZaz");
    FOthDedClc = Cell(t, row, u"OthDedClc");
    FOthDedBusPct = Cell(t, row, u"OthDedBusPct");
    FOthDed = Cell(t, row, u"OthDed");
    FTotalDed = Cell(t, row, u"TotalDed");
    FAcqDebt = Cell(t, row, u"AcqDebt");
    FAvgBasis = Cell(t, row, u"AvgBasis");
    FPercent = Cell(t, row, u"Percent");
    FIncome = Cell(t, row, u"Income");
    FDeducs = Cell(t, row, u"Deducs");
    // The property's own tables: the same ones the data module's accessors
    // give for SchAIndex, and there even when the table stands alone.
    csSLZaz->SetTable(t->GetEmbSch(row, 0));
    csDeduc->SetTable(t->GetEmbSch(row, 1));
    TclcSchedule::LoadRecord(row);
}

void TclcT3DebtFin::CalcRecord()
{
    const int year = ReturnYear();
    const int row = Record();
    // Depreciation comes first because its total feeds TotalDed, and from 2021 its adjusted basis
    // is the average basis used below.
    csSLZaz->CalcTotals();
    FSLZaz->SetText(csSLZaz->GetTotalZaz());
    if (year >= 2021)
        FAvgBasis->SetText(csSLZaz->GetTotalAdjBasis());

    csDeduc->CalcTotals();
    // Cleared first so that when the deduction table totals to nothing, OthDed stays empty rather
    // than keeping an old figure.
    FOthDed->SetText(QString());
    FOthDedClc->SetText(csDeduc->GetTotal());
    if (!FOthDedClc->IsEmpty())
        FOthDed->SetAmount(BusinessShare(FOthDedBusPct, FOthDedClc->AsAmount()));
    FTotalDed->SetAmount(SumAmounts(FSLZaz->AsAmount(), FOthDed->AsAmount(), FOthDed));

    FAcqDebt->SetAmount(GetMonthlyDebtAverage(row));
    // Up to 2020 the basis table supplies the average basis, replacing whatever the cell held.
    if (year <= 2020)
        FAvgBasis->SetAmount(GetAverageAdjBasis(row));

    const qint64 basis = FAvgBasis->AsAmount();
    // A zero or negative basis leaves no ratio to take, so the percentage and both shares are
    // blanked and the row adds nothing to the totals.
    if (basis <= 0) {
        BlankOutElements({FPercent, FIncome, FDeducs});
        return;
    }
    // Example: debt 30,000 over basis 120,000 gives 25 and the text "25"; debt 150,000 over basis
    // 100,000 gives 150, which is capped at "100.0000".
    const double percent = double(FAcqDebt->AsAmount()) / double(basis) * 100;
    FPercent->SetText(NumberOf(PercentText(percent)) > 100 ? QStringLiteral("100.0000") : PercentText(percent));
    // Both shares read the percentage cell as stored, so they follow its rounding to four
    // decimals.
    FIncome->SetAmount(RoundIt(FPercent->AsFloat() * double(FGross->AsAmount())));
    FDeducs->SetAmount(RoundIt(FPercent->AsFloat() * double(FTotalDed->AsAmount())));
}

qint64 TclcT3DebtFin::GetMonthlyDebtAverage(int row)
{
    // Nested table 2 of the property row; with no table bound, or no row in it, there is nothing
    // to average.
    TCalcSchedule* months = Table() ? Table()->GetEmbSch(row, 2) : nullptr;
    if (!months || months->RowCount() == 0)
        return 0;
    // The month count comes from row 0 only and is held between 0 and 12, so at most Mo1 to Mo12
    // are read.
    const qint64 count = std::clamp<qint64>(Cell(months, 0, u"NumMo")->AsAmount(), 0, 12);
    qint64 sum = 0;
    for (int month = 1; month <= count; ++month) {
        ICalcElement* cell = Cell(months, 0, QStringLiteral("Mo%1").arg(month));
        AddAmount(sum, cell->AsAmount(), cell);
    }
    // Example: NumMo 3 with Mo1 100, Mo2 200 and Mo3 300 sums to 600 and averages 200; a count of
    // 0 gives 0 instead of dividing.
    const qint64 average = count > 0 ? RoundIt(double(sum) / double(count)) : 0;
    // The average and its business share are written back into the monthly table as well as
    // returned.
    Cell(months, 0, u"Avg")->SetAmount(average);
    const qint64 total = BusinessShare(Cell(months, 0, u"BusPct"), average);
    Cell(months, 0, u"Total")->SetAmount(total);
    return total;
}

qint64 TclcT3DebtFin::GetAverageAdjBasis(int row)
{
    // Nested table 3; only its first row is read.
    TCalcSchedule* basis = Table() ? Table()->GetEmbSch(row, 3) : nullptr;
    if (!basis || basis->RowCount() == 0)
        return 0;
    auto adjusted = [&](QStringView cost, QStringView depreciation, QStringView other) {
        ICalcElement* d = Cell(basis, 0, depreciation);
        ICalcElement* o = Cell(basis, 0, other);
        // Each adjusted basis is cost less depreciation less other adjustments, with no floor at
        // zero.
        return SumAmounts(SumAmounts(AmountAt(basis, 0, cost), -d->AsAmount(), d), -o->AsAmount(), o);
    };
    const qint64 first = adjusted(u"CostF", u"DeprF", u"OtherF");
    const qint64 last = adjusted(u"CostL", u"DeprL", u"OtherL");
    Cell(basis, 0, u"AdjBasisF")->SetAmount(first);
    Cell(basis, 0, u"AdjBasisL")->SetAmount(last);
    // Example: CostF 1,000 less DeprF 100 gives 900, CostL 1,000 less DeprL 200 gives 800, and the
    // average is 850.
    const qint64 average = RoundIt((double(first) + double(last)) / 2);
    Cell(basis, 0, u"AvgBasis")->SetAmount(average);
    return BusinessShare(Cell(basis, 0, u"BusPct"), average);
}

void TclcT3DebtFin::CalcTotals()
{
    // Zeroed before the loop so that repeated calls do not add up.
    ZeroIncomeDeducs();
    for (int row = 0; row < RowCount(); ++row) {
        LoadRecord(row);
        AddIncomeDeducs(FIncome, FDeducs);
    }
}


bool TclcT3DebtFin::PrintableRec(int SchAIndex, int row)
{
    TCalcSchedule* table = ActivityTable(&TDm990T::Getso990TSchADebt, SchAIndex);
    // Properties with no gross income above zero are hidden but still count in CalcTotals.
    return HasRow(table, row) && AmountAt(table, row, u"Gross") > 0;
}

int TclcT3DebtFin::PrintableRecs(int SchAIndex) { return PrintableRows<TclcT3DebtFin>(&TDm990T::Getso990TSchADebt, SchAIndex); }
