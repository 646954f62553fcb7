/*
 * Applies net operating loss carryovers to one business activity's income, and rolls the loss
 * tables into the next year. CalcTotals first walks the leading pre-2018 rows of the shared pooled
 * table. Each of those rows keeps an open balance (CORemaining) that successive activities draw
 * down, and every draw is logged in that row's embedded use table under BusCode. It then applies
 * the activity's own siloed table, capped at 80 % of the income left on returns from 2021 on.
 * FLossRemaining carries the income still to be offset from row to row, so SetLossRemaining must
 * come before CalcTotals, and soSiloed must point at the current activity's table.
 */
#include "modules/exempt/ubit/Tclc990TNOL.h"

#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/log/Log.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "modules/exempt/ubit/Tclc990TCells.h"

#include <QSet>

using namespace Qt::StringLiterals;
using namespace Tclc990T;

namespace {

// Losses of years up to 2017 are the organization's; later ones belong to
// the activity that had them.
constexpr int FirstSiloedYear = 2018;

// The first tax year whose deduction of the losses from 2018 on is limited
// to 80 % of the income.
constexpr int FirstLimitedYear = 2021;

// Pooled means a year before 2018; CalcTotals assumes these rows lead the table, which the year
// sort in EnsureYears gives.
bool IsPooled(TCalcSchedule* table, int row) { return AmountAt(table, row, u"Year") < FirstSiloedYear; }

// Joins the Year texts in row order for the debug log; a null table gives an empty string.
QString YearList(TCalcSchedule* table)
{
    QStringList years;
    for (int row = 0; table && row < table->RowCount(); ++row)
        years << Cell(table, row, u"Year")->Text();
    return years.join(u", "_s);
}

// Makes the table hold each year from first to last once: missing years are
// added, of a year held twice the row nearer the end stays, and with prune
// the years outside the range go. Sorted by year.
void EnsureYears(TCalcSchedule* table, int first, int last, bool prune)
{
    // An empty table gets first through last appended in order, so no dedupe, prune or sort is
    // needed; when first exceeds last nothing is added, e.g. 2018 to 2017 for a 2018 return.
    if (table->RowCount() == 0) {
        for (int year = first; year <= last; ++year)
            Cell(table, table->AddRow(), u"Year")->SetText(QString::number(year));
        return;
    }
    // Presence is matched on the Year text, so a year counts as present only when its text equals
    // QString::number(year).
    QSet<QString> present;
    for (int row = 0; row < table->RowCount(); ++row)
        present.insert(Cell(table, row, u"Year")->Text());
    for (int year = first; year <= last; ++year)
        if (!present.contains(QString::number(year)))
            Cell(table, table->AddRow(), u"Year")->SetText(QString::number(year));

    QSet<QString> seen;
    // Walking from the end keeps the last row of each year: the first one met going backward is
    // recorded, and earlier duplicates are deleted without shifting rows not yet visited.
    for (int row = table->RowCount() - 1; row >= 0; --row) {
        const QString year = Cell(table, row, u"Year")->Text();
        if (seen.contains(year))
            table->DeleteRecord(row);
        else
            seen.insert(year);
    }
    // Pruning compares the year as a number; without prune, rows outside the range, such as a
    // pre-2018 year in a siloed table, stay.
    if (prune)
        for (int row = table->RowCount() - 1; row >= 0; --row) {
            const qint64 year = AmountAt(table, row, u"Year");
            if (year < first || year > last)
                table->DeleteRecord(row);
        }
    // Added years sit at the end, so this sort is what puts them in place; the pooled-first walk
    // and the older-before-newer order depend on it.
    table->Sort(u"Year\t1"_s);
}

}  // namespace

Tclc990TNOL::Tclc990TNOL(TCalcSchedule* pooled) : TclcSchedule(pooled) {}

void Tclc990TNOL::CalcTotals()
{
    // Totals restart on each call rather than accumulating across activities.
    FTotalDeduc = FTotBusActUsed = FTotalRemaining = 0;
    TCalcSchedule* pooled = Table();
    int pooledRows = 0;
    // Counts the leading run of pooled rows, stopping at the first 2018-or-later year; each row is
    // bound by LoadRecord and its BusActUsed, this activity's draw, is added.
    for (; pooledRows < RowCount() && IsPooled(pooled, pooledRows); ++pooledRows) {
        LoadRecord(pooledRows);
        AddAmount(FTotBusActUsed, FBusActUsed->AsAmount(), FBusActUsed);
    }
    // The activity's own losses (2018 on) take, in years beginning after
    // 2020, at most 80 % of the income the pooled losses leave; what they
    // cannot take stays in their Remaining and carries.
    const qint64 incomeLeft = FLossRemaining;
    // Without a data module there is no cap. Example: 1,000 of income left on a 2023 return gives
    // a working limit of 800, and a negative amount left gives a limit of 0.
    const bool limited = Dm990T && Dm990T->ReturnYear() >= FirstLimitedYear;
    FLossRemaining = limited ? PercentOf(std::max<qint64>(0, incomeLeft), 80) : incomeLeft;
    qint64 siloedUsed = 0;
    // Siloed rows are applied in table order, oldest first once sorted; a null soSiloed skips
    // them.
    for (int row = 0; soSiloed && row < soSiloed->RowCount(); ++row) {
        LoadSiloedRecord(row);
        AddAmount(FTotBusActUsed, FUsed->AsAmount(), FUsed);
        siloedUsed += FUsed->AsAmount();
    }
    // The income left is rebuilt from the uncapped figure: 1,000 less 800 used leaves 200, not the
    // 0 the capped working value reached.
    FLossRemaining = incomeLeft - siloedUsed;
    // The member pointers now refer to siloed cells, so the pooled totals are read straight from
    // the table; rows with no carryover stay out of both totals.
    for (int row = 0; row < pooledRows; ++row) {
        if (AmountAt(pooled, row, u"LossCO") == 0)
            continue;
        ICalcElement* remaining = Cell(pooled, row, u"Remaining");
        ICalcElement* used = Cell(pooled, row, u"Used");
        AddAmount(FTotalRemaining, remaining->AsAmount(), remaining);
        AddAmount(FTotalDeduc, used->AsAmount(), used);
    }
}

// The cells and the embedded use table are bound before the base call, so any calculation it runs
// works on this row rather than the previous one.
void Tclc990TNOL::LoadRecord(int row)
{
    TCalcSchedule* t = Table();
    FLossCO = Cell(t, row, u"LossCO");
    FCORemaining = Cell(t, row, u"CORemaining");
    FUsed = Cell(t, row, u"Used");
    FBusActUsed = Cell(t, row, u"BusActUsed");
    FRemaining = Cell(t, row, u"Remaining");
    soBusAct = t->GetEmbSch(row, 0);
    TclcSchedule::LoadRecord(row);
}

// BusActUsed is cleared first, so a year this activity draws nothing from shows blank even if an
// earlier pass filled it.
void Tclc990TNOL::CalcRecord()
{
    FBusActUsed->SetText(QString());
    const qint64 open = FCORemaining->AsAmount();
    // A year that earlier activities have used up (CORemaining 0) is left untouched.
    if (open == 0)
        return;
    if (FLossRemaining == 0) {
        // What earlier activities applied stays; nothing more is used.
        FUsed->SetAmount(FUsed->AsAmount());
        // Remaining copies the still-open balance; the line above rewrites Used as an amount, so a
        // blank Used reads 0, as the tests show.
        FRemaining->SetText(FCORemaining->Text());
        return;
    }
    qint64 applied = 0;
    // Only a positive open balance is drawn on. Example: open 10,000 with 50,000 of income left
    // gives applied 10,000, logged as this BusCode's amount.
    if (open > 0) {
        applied = min(FLossRemaining, open);
        FBusActUsed->SetAmount(applied);
        const int use = soBusAct->AddRow();
        Cell(soBusAct, use, u"BusAct")->SetText(BusCode);
        Cell(soBusAct, use, u"Amount")->SetAmount(applied);
    }
    // Used accumulates across activities: 30,000 from one plus 10,000 from the next gives 40,000,
    // and Remaining is LossCO less that total, floored at 0.
    FUsed->SetAmount(SumAmounts(FUsed->AsAmount(), applied, FUsed));
    FRemaining->SetAmount(max(0, SumAmounts(FLossCO->AsAmount(), -FUsed->AsAmount(), FUsed)));
    // CORemaining is what later activities may still draw, and FLossRemaining hands the rest of
    // the income to the next year row.
    FCORemaining->SetAmount(open - applied);
    FLossRemaining -= applied;
}

void Tclc990TNOL::LoadSiloedRecord(int row)
{
    // Siloed rows have no open balance and no per-activity log, so those pointers are cleared, and
    // the row is calculated at once.
    FLossCO = Cell(soSiloed, row, u"LossCO");
    FUsed = Cell(soSiloed, row, u"Used");
    FRemaining = Cell(soSiloed, row, u"Remaining");
    FCORemaining = FBusActUsed = nullptr;
    CalcSiloedRecord();
}

void Tclc990TNOL::CalcSiloedRecord()
{
    // Both outputs are blanked first, so a row with no carryover ends with both blank.
    BlankOutElements({FUsed, FRemaining});
    const qint64 loss = FLossCO->AsAmount();
    if (loss == 0)
        return;
    // Once the income is used up, the loss carries whole: Used 0 and Remaining the loss, never
    // below 0.
    if (FLossRemaining == 0) {
        FUsed->SetText(u"0"_s);
        FRemaining->SetAmount(max(0, loss));
        return;
    }
    // A negative carryover is no loss: it must not hand income back.
    const qint64 used = max(0, min(FLossRemaining, loss));
    // Example: a working limit of 800 and a loss of 800 give Used 800, Remaining 0 and a limit of
    // 0 for later years; a loss of -50 gives Used 0 and Remaining 0.
    FUsed->SetAmount(used);
    FRemaining->SetAmount(max(0, loss - used));
    FLossRemaining -= used;
}

// Empties every pooled row's use table; CalcRecord only appends to it.
void Tclc990TNOL::ClearBusActRecSch()
{
    for (int row = 0; row < RowCount(); ++row)
        Table()->GetEmbSch(row, 0)->Clear();
}

// Sums Used over every pre-2018 row wherever it sits; a zero total comes back as an empty string.
QString Tclc990TNOL::GetNOL2017() const
{
    TCalcSchedule* t = Table();
    return PositiveOrNull(SumColumn(t, u"Used", [&](int row) { return IsPooled(t, row); }));
}

qint64 Tclc990TNOL::GetNOL2017TotalLossCO() const
{
    TCalcSchedule* t = Table();
    return SumColumn(t, u"LossCO", [&](int row) { return IsPooled(t, row); });
}

// Only the row for returnYear - 20 counts, e.g. 2003 on a 2023 return: the oldest year kept, which
// Rollover then deletes.
qint64 Tclc990TNOL::GetNOL2017Expires(int returnYear) const
{
    TCalcSchedule* t = Table();
    return SumColumn(t, u"Remaining", [&](int row) { return AmountAt(t, row, u"Year") == returnYear - 20; });
}

// Reads whichever siloed table soSiloed last pointed to.
QString Tclc990TNOL::GetNOL2018() const { return PositiveOrNull(SumColumn(soSiloed, u"Used")); }

// For each pooled year only the first use row with this BusCode counts; the Used column of the
// current soSiloed is added whole.
QString Tclc990TNOL::GetAllBusActNOL() const
{
    qint64 total = 0;
    TCalcSchedule* t = Table();
    for (int row = 0; row < RowCount(); ++row) {
        if (!IsPooled(t, row))
            continue;
        TCalcSchedule* uses = t->GetEmbSch(row, 0);
        for (int use = 0; use < uses->RowCount(); ++use)
            if (Cell(uses, use, u"BusAct")->Text() == BusCode) {
                ICalcElement* amount = Cell(uses, use, u"Amount");
                AddAmount(total, amount->AsAmount(), amount);
                break;
            }
    }
    return PositiveOrNull(SumAmounts(total, SumColumn(soSiloed, u"Used"), nullptr));
}

QString Tclc990TNOL::GetBusActUsed() const { return PositiveOrNull(FTotBusActUsed); }
// Unlike the other getters, these two return 0 rather than an empty string.
QString Tclc990TNOL::GetTotalDeduc() const { return QString::number(FTotalDeduc); }
QString Tclc990TNOL::GetTotalRemaining() const { return QString::number(FTotalRemaining); }

// Each of these three repoints soSiloed to the activity's table, so later calls such as GetNOL2018
// read that activity.
QString Tclc990TNOL::GetTotalSiloedLossCO(int schARow)
{
    soSiloed = Dm990T ? Dm990T->Getso990TSchANOL(schARow) : nullptr;
    return NumberOrNull(SumColumn(soSiloed, u"LossCO"));
}

QString Tclc990TNOL::GetTotalSiloedUsed(int schARow)
{
    soSiloed = Dm990T ? Dm990T->Getso990TSchANOL(schARow) : nullptr;
    return NumberOrNull(SumColumn(soSiloed, u"Used"));
}

QString Tclc990TNOL::GetTotalSiloedRemaining(int schARow)
{
    soSiloed = Dm990T ? Dm990T->Getso990TSchANOL(schARow) : nullptr;
    return NumberOrNull(SumColumn(soSiloed, u"Remaining"));
}

void Tclc990TNOL::Rollover()
{
    TCalcSchedule* t = Table();
    if (!t || t->RowCount() == 0 || !Dm990T)
        return;
    // Runs while the closing year is still the return year: closing 2023 deletes 2003 and older,
    // which matches the 2004 start that AddNOLYearsThru2017 gives the next return.
    const int year = Dm990T->ReturnYear();
    // Twenty years on, a loss can no longer be carried.
    for (int row = t->RowCount() - 1; row >= 0; --row)
        if (AmountAt(t, row, u"Year") <= year - 20)
            t->DeleteRecord(row);
    for (int row = 0; row < t->RowCount(); ++row) {
        ICalcElement* loss = Cell(t, row, u"LossCO");
        ICalcElement* used = Cell(t, row, u"Used");
        ICalcElement* remaining = Cell(t, row, u"Remaining");
        ICalcElement* open = Cell(t, row, u"CORemaining");
        ICalcElement* busActUsed = Cell(t, row, u"BusActUsed");
        JDebug.Send(Cell(t, row, u"Year")->Text() + u":  LossCO = "_s,
                    loss->Text() + u";  Used   = "_s + used->Text() + u";  Remaining = "_s + remaining->Text());
        JDebug.Send(u"continued: CORemaining: "_s, open->Text() + u";  BusActUsed = "_s + busActUsed->Text());
        // A positive Remaining becomes next year's carryover, and a year fully used (Remaining 0,
        // Used above 0) goes blank; otherwise LossCO stays, as for a year with both at 0.
        if (remaining->AsAmount() > 0)
            loss->SetText(remaining->Text());
        else if (remaining->AsAmount() == 0 && used->AsAmount() > 0)
            loss->SetText(QString());
        // The working columns and the use log are emptied, so the next year starts with nothing
        // drawn.
        BlankOutElements({open, used, busActUsed, remaining});
        t->GetEmbSch(row, 0)->Clear();
    }
    JDebug.Send(u"Aggregate NOL Years"_s, YearList(t));
}

void Tclc990TNOL::RolloverSiloed(int schARow)
{
    if (!Dm990T)
        return;
    soSiloed = Dm990T->Getso990TSchANOL(schARow);
    if (!soSiloed)
        return;
    const int year = Dm990T->ReturnYear();
    const qint64 beforeNOL = AmountAt(Dm990T->so990TSchA, schARow, u"BeforeNOL");
    // An activity takes part if it has a loss this year or already carries siloed years; one with
    // neither keeps its empty table.
    const bool takesPart = beforeNOL < 0 || soSiloed->RowCount() > 0;
    if (takesPart) {
        // Fills 2018 through the year before the closing year, so every carry year has a row
        // before the balances move.
        Dm990T->CreateSiloedNOLYears(schARow);
        // A loss year absorbs nothing of the earlier losses.
        if (beforeNOL < 0)
            for (int row = 0; row < soSiloed->RowCount(); ++row)
                Cell(soSiloed, row, u"Remaining")->SetText(Cell(soSiloed, row, u"LossCO")->Text());
    }
    // Each row's Remaining becomes its new LossCO, blank when not positive, then Used and
    // Remaining are cleared; a row with Remaining 500 carries 500.
    for (int row = 0; row < soSiloed->RowCount(); ++row) {
        ICalcElement* remaining = Cell(soSiloed, row, u"Remaining");
        Cell(soSiloed, row, u"LossCO")->SetText(remaining->AsAmount() > 0 ? remaining->Text() : QString());
        BlankOutElements({Cell(soSiloed, row, u"Used"), remaining});
    }
    if (takesPart) {
        // The closing year's loss starts its own carryover; a row the
        // preparer already gave that year is used, not doubled.
        int row = -1;
        for (int r = 0; r < soSiloed->RowCount() && row < 0; ++r)
            if (AmountAt(soSiloed, r, u"Year") == year)
                row = r;
        if (row < 0) {
            row = soSiloed->AddRow();
            Cell(soSiloed, row, u"Year")->SetText(QString::number(year));
        }
        // BeforeNOL -12,000 gives a 12,000 carryover in the closing-year row; with income the row
        // stays blank.
        if (beforeNOL < 0)
            Cell(soSiloed, row, u"LossCO")->SetAmount(-beforeNOL);
    }
    JDebug.Send(u"Siloed NOL Years ["_s + QString::number(schARow) + u"]"_s, YearList(soSiloed));
}

// ---- the year tables of the data module

void TDm990T::AddNOLYearsThru2017()
{
    // On a 2023 return this keeps 2003 through 2017 and prunes every other year.
    EnsureYears(so990TNOL, ReturnYear() - 20, FirstSiloedYear - 1, true);
}

void TDm990T::CreateSiloedNOLYears(int row)
{
    // A negative row, or an activity without a table, does nothing.
    TCalcSchedule* years = row < 0 ? nullptr : Getso990TSchANOL(row);
    if (!years)
        return;
    // No pruning, so a row older than 2018 stays.
    EnsureYears(years, FirstSiloedYear, ReturnYear() - 1, false);
}

QString TDm990T::GetSiloedLossCOByActivity() const
{
    QStringList lines;
    // A calculator without a pooled table serves only to sum each activity's LossCO; doing so
    // repoints its soSiloed.
    Tclc990TNOL nol;
    for (int row = 0; row < so990TSchA->RowCount(); ++row) {
        TCalcSchedule* years = Getso990TSchANOL(row);
        if (!years || years->RowCount() == 0)
            continue;
        const QString total = nol.GetTotalSiloedLossCO(row);
        // Only positive totals are listed, one line per activity as BusCode, a tab and the total,
        // with no trailing newline.
        if (AmountOf(total) > 0)
            lines << Cell(so990TSchA, row, u"BusCode")->Text() + u'\t' + total;
    }
    return lines.join(u'\n');
}
