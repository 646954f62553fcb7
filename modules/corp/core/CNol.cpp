/*
 * Computes the corporate net operating loss deduction and the loss carried out of the year.
 * CalcNOL derives taxable income before the deduction, the year's new carryover and the percentage
 * limit, passes the income and rate to the TclcNOLDeduc grid, and copies the grid's totals to the
 * return. The grid's CalcTotals walks the rows through LoadRecord, which binds the row's cells;
 * CalcRecord or CalcOldRecord then fills them while FLossRemaining tracks the income still to
 * absorb. Add20YearsOfNOL keeps a row for each of the 20 prior years, and Rollover turns each
 * row's remaining loss into next year's carryover.
 */
#include "modules/corp/core/CNol.h"

#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/DmCCalc.h"

#include <QSet>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// The first year the percentage limit holds (years beginning after 2020)
// and the first loss year held to it (losses arising after 2017).
constexpr int NolLimitFromYear = 2021;
constexpr int NolFirstLimitedLoss = 2018;
// Length of the carryover window: a 2024 return holds the rows 2004 to 2023.
constexpr int NolYearsBack = 20;
// Percentage written into a blank rate cell by CalcNOL.
constexpr double NolDefaultRate = 80;

// A four-digit loss year, 0 for a blank; ok is false for anything else.
int NolYearOf(const ICalcElement* cell, bool& ok)
{
    // Trims before parsing, so surrounding spaces are accepted. A blank yields ok true with year
    // 0, so callers that need a real year also test it against 0, as Rollover and Add20YearsOfNOL
    // do.
    const QString text = cell->Text().trimmed();
    ok = true;
    if (text.isEmpty())
        return 0;
    bool number = false;
    const int year = text.toInt(&number);
    ok = number && text.size() == 4 && year > 0;
    return ok ? year : 0;
}

// Blank rather than 0 when no row produced a result.
QString NolText(bool any, qint64 amount) { return any ? QString::number(amount) : QString(); }

}  // namespace

TclcNOLDeduc::TclcNOLDeduc(TDmCClc& dm, TCalcSchedule* table) : TclcSchedule(table), FDm(dm) {}

int TclcNOLDeduc::RowYear(int row) const
{
    bool ok = false;
    return NolYearOf(Table()->GetSchItem(row, u"Year"), ok);
}

QString TclcNOLDeduc::TotalCOLoss() const { return NolText(FHasResult, FTotalCOLoss); }
QString TclcNOLDeduc::TotalDeduc() const { return NolText(FHasResult, FTotalDeduc); }
// The excess figures show only once a post-2017 loss has applied the limit in CalcRecord.
QString TclcNOLDeduc::ExcessAt100Percent() const { return NolText(Done2018, FExcessAt100Percent); }
QString TclcNOLDeduc::ExcessAtPercent() const { return NolText(Done2018, FExcessAtPercent); }

void TclcNOLDeduc::CalcTotals()
{
    // Every total is rebuilt from zero on each call, and FTI must already be set through SetTI. A
    // negative income leaves nothing to absorb.
    FHasResult = FHas2018NOL = FHasPriorNOL = Done2018 = false;
    FTotalCOLoss = FTotalDeduc = FExcessAt100Percent = FExcessAtPercent = 0;
    FLossRemaining = std::max<qint64>(0, FTI);
    if (!Table())
        return;
    // Before 2021 the rows are taken in grid order, with no limit.
    if (FDm.ReturnYear() < NolLimitFromYear) {
        for (int row = 0; row < RowCount(); ++row)
            LoadRecord(row);
        return;
    }
    // The losses of 2017 and earlier come off first and in full, wherever
    // they stand in the grid; the limit then holds only what follows.
    for (int row = 0; row < RowCount(); ++row)
        if (!IsPost2017(row))
            LoadRecord(row);
    for (int row = 0; row < RowCount(); ++row)
        if (IsPost2017(row))
            LoadRecord(row);
}

void TclcNOLDeduc::LoadRecord(int row)
{
    // The row's cells are held in members that CalcOldRecord and CalcRecord use, so those run only
    // after LoadRecord has bound a row.
    FYear = Table()->GetSchItem(row, u"Year");
    FLossCO = Table()->GetSchItem(row, u"LossCO");
    FUsed = Table()->GetSchItem(row, u"Used");
    FRemaining = Table()->GetSchItem(row, u"Remaining");
    if (FDm.ReturnYear() < NolLimitFromYear)
        CalcOldRecord();
    else
        CalcRecord();
}

void TclcNOLDeduc::CalcOldRecord()
{
    // Clearing first means a row with no loss ends with Used and Remaining blank, and figures from
    // an earlier run never survive.
    FUsed->SetText(QString());
    FRemaining->SetText(QString());
    const qint64 loss = FLossCO->AsAmount();
    if (loss == 0)
        return;
    bool ok = false;
    NolYearOf(FYear, ok);
    if (!ok)
        throw Exception(u"The net operating loss carryover \"%1\" has no four-digit year of loss: \"%2\"."_s.arg(
            FLossCO->Text(), FYear->Text()));
    if (loss < 0)
        throw Exception(u"The net operating loss carryover of %1 is negative (%2): "
                        u"enter the loss as a positive amount."_s.arg(FYear->Text().trimmed(), FLossCO->Text()));
    FHasResult = true;
    AddAmount(FTotalCOLoss, loss, FLossCO);
    // Losses are used in the order the rows are loaded. Income of 1,000 against losses of 600 and
    // 700 uses 600 (0 left) and then 400 (300 left). A third row then shows 0 used and its whole
    // loss remaining.
    if (FLossRemaining != 0) {
        const qint64 used = std::min(FLossRemaining, loss);
        FUsed->SetAmount(used);
        FRemaining->SetAmount(std::max<qint64>(0, loss - used));
        AddAmount(FTotalDeduc, used, FUsed);
        FLossRemaining -= used;
    } else {
        FUsed->SetText(u"0"_s);
        FRemaining->SetText(FLossCO->Text());
    }
}

void TclcNOLDeduc::CalcRecord()
{
    const qint64 loss = FLossCO->AsAmount();
    if (loss != 0) {
        bool ok = false;
        const int year = NolYearOf(FYear, ok);
        if (ok && year >= NolFirstLimitedLoss) {
            if (!Done2018) {
                // The first post-2017 loss applies the limit once, to the income the older losses
                // left. Income of 10,000 less a 2,000 pre-2018 loss leaves 8,000; at 80 percent,
                // 6,400 (rounded by RoundIt) remains for the later losses. 8,000 and 6,400 become
                // the two excess figures.
                FExcessAt100Percent = FLossRemaining;
                FLossRemaining = RoundIt(double(FLossRemaining) * FRate / 100.0);
                FExcessAtPercent = FLossRemaining;
                Done2018 = true;
            }
            FHas2018NOL = true;
        } else if (ok) {
            FHasPriorNOL = true;
        }
    }
    // Then the same checks and the same use of income as before 2021, against the limited
    // remainder.
    CalcOldRecord();
}

void TclcNOLDeduc::Add20YearsOfNOL(int BaseYear)
{
    TCalcSchedule* table = Table();
    const int returnYear = FDm.ReturnYear();
    // A BaseYear of -1 means the return year.
    const int base = BaseYear == -1 ? returnYear : BaseYear;
    const int first = base - NolYearsBack;
    const int last = base - 1;
    // An empty grid gets 20 rows, newest year first, which the final sort reorders.
    if (table->RowCount() == 0) {
        for (int year = last; year >= first; --year)
            table->GetSchItem(table->AddRow(), u"Year")->SetText(QString::number(year));
    } else {
        QSet<QString> held;
        for (int row = 0; row < table->RowCount(); ++row)
            held.insert(table->GetSchItem(row, u"Year")->Text().trimmed());
        for (int year = first; year <= last; ++year)
            if (!held.contains(QString::number(year)))
                table->GetSchItem(table->AddRow(), u"Year")->SetText(QString::number(year));
        // One row per year: the later of two rows of a year stays.
        QSet<QString> seen;
        // Scanning from the end keeps the highest-indexed row of each year; blank years are never
        // merged.
        for (int row = table->RowCount() - 1; row >= 0; --row) {
            const QString year = table->GetSchItem(row, u"Year")->Text().trimmed();
            if (year.isEmpty())
                continue;
            if (seen.contains(year))
                table->DeleteRecord(row);
            else
                seen.insert(year);
        }
        // Pruning runs only for the return's own window; Rollover's call with the next year skips
        // it.
        if (base == returnYear) {
            for (int row = table->RowCount() - 1; row >= 0; --row) {
                bool ok = false;
                const int year = NolYearOf(table->GetSchItem(row, u"Year"), ok);
                if (ok && year >= first && year <= last)
                    continue;
                const bool holdsLoss = !table->GetSchItem(row, u"LossCO")->IsEmpty();
                // A loss still carried by law, or one whose year the preparer
                // must correct (after the return year, or none), is never dropped.
                const bool expired = ok && year != 0 && year < first && year < NolFirstLimitedLoss;
                // With return year 2024 (window 2004 to 2023), a 2003 loss is dropped, but a
                // post-2017, 2025 or blank-year loss stays. Rows outside the window with no loss
                // go too.
                if (!holdsLoss || expired)
                    table->DeleteRecord(row);
            }
        }
    }
    table->Sort(u"Year\t1"_s);
}

void TclcNOLDeduc::Rollover()
{
    TCalcSchedule* table = Table();
    const int returnYear = FDm.ReturnYear();
    const ICalcElement* carryover = FDm.ceNOLCarryover;
    LogValue(u"This year's amount to add to NOL schedule"_s, carryover->Text());
    LogValue(u"SchObj(NOL).Count"_s, table->RowCount());
    // Nothing to roll when the grid is empty and the year made no loss.
    if (table->RowCount() == 0 && carryover->AsAmount() <= 0)
        return;
    // Losses of 2017 and earlier carry 20 years; later losses carry on
    // until used (IRC 172(b)(1)(A)).
    for (int row = table->RowCount() - 1; row >= 0; --row) {
        bool ok = false;
        const int year = NolYearOf(table->GetSchItem(row, u"Year"), ok);
        // For a 2023 return, a 2003 loss has had its 20 years and goes, while 2004 stays for next
        // year's window.
        if (ok && year != 0 && year <= returnYear - NolYearsBack && year < NolFirstLimitedLoss)
            table->DeleteRecord(row);
    }
    // With exactly 20 rows left, no missing years are added.
    if (table->RowCount() != NolYearsBack) {
        LogValue(u"soNOLDeduc.Count"_s, table->RowCount());
        // The window of the year the grid rolls into.
        Add20YearsOfNOL(returnYear + 1);
        LogValue(u"soNOLDeduc.Count should be 20 here"_s, table->RowCount());
    }
    int thisYear = -1;
    for (int row = 0; row < table->RowCount(); ++row) {
        LogValue(u"Year[%1]"_s.arg(row), table->GetSchItem(row, u"Year")->Text());
        ICalcElement* remaining = table->GetSchItem(row, u"Remaining");
        // Each row's remaining loss becomes its carryover for next year; a used-up or negative
        // remainder leaves the carryover blank.
        table->GetSchItem(row, u"LossCO")->SetText(remaining->AsAmount() > 0 ? remaining->Text() : QString());
        if (table->GetSchItem(row, u"Year")->Text().trimmed() == QString::number(returnYear))
            thisYear = row;
    }
    // A grid left at 20 rows skips the fill and may lack the return year's row, so one is added
    // here.
    if (thisYear < 0) {
        thisYear = table->AddRow();
        table->GetSchItem(thisYear, u"Year")->SetText(QString::number(returnYear));
    }
    // Set after the loop, so the year's new loss replaces whatever carryover that row held.
    table->GetSchItem(thisYear, u"LossCO")->SetText(carryover->AsAmount() > 0 ? carryover->Text() : QString());
    table->MarkModified();
}

void TDmCClc::CalcNOL()
{
    const int year = ReturnYear();
    ceNOLTI->SetText(Subtract(cePg1BeforeNetOpLoss, cePg1SpecialDed, true));
    // The year's loss is line 30's: the special deductions count in full
    // (IRC 172(d), 246(b)(2)), so dividends deducted beyond the income make
    // a loss to carry even when line 28 is not below zero.
    if (ceNOLTI->AsAmount() < 0) {
        qint64 loss = -ceNOLTI->AsAmount();
        AddAmount(loss, ceNOLOtherMod->AsAmount(), ceNOLOtherMod);
        AddAmount(loss, -ceNOLCarryBack->AsAmount(), ceNOLCarryBack);
        ceNOLCarryover->SetAmount(loss);
    } else {
        ceNOLCarryover->SetText(QString());
    }
    // Before 2021 the limit is the whole income.
    ceNOLTILimit->SetText(ceNOLTI->Text());
    double rate = 100;
    if (year >= NolLimitFromYear) {
        // The preparer may enter another rate; a blank one shows the law's.
        if (ceNOLTILimitRate->IsEmpty())
            ceNOLTILimitRate->SetText(QString::number(NolDefaultRate));
        bool ok = false;
        rate = ceNOLTILimitRate->Text().trimmed().toDouble(&ok);
        if (!ok || rate < 0 || rate > 100)
            throw Exception(u"The percentage of taxable income the net operating loss deduction may absorb "
                            u"must be a number from 0 to 100, not \"%1\"."_s.arg(ceNOLTILimitRate->Text()));
        // Income of 10,000 at the default 80 gives a limit of 8,000.
        ceNOLTILimit->SetText(Multiply(ceNOLTI, rate / 100.0));
    }
    // The income and the rate are set before CalcTotals, which reads both.
    csNOLDeduc->SetTI(ceNOLTI->AsAmount());
    csNOLDeduc->SetLimitRate(rate);
    csNOLDeduc->CalcTotals();
    ceNOLTotCarryover->SetText(csNOLDeduc->TotalCOLoss());
    ceNOLTotUsed->SetText(csNOLDeduc->TotalDeduc());
    const QString remaining = Subtract(ceNOLTotCarryover, ceNOLTotUsed, 0);
    // An empty difference shows as 0, so the remaining total is never blank.
    ceNOLTotRemaining->SetText(remaining.isEmpty() ? u"0"_s : remaining);
    ceTAXNOLclc->SetText(ceNOLTotUsed->Text());
    // Page 1 takes its figure from the calculated deduction and the preparer's override through
    // clcOvrS.
    cePg1NetOpLoss->SetText(clcOvrS(ceTAXNOLclc->Text(), ceTAXNOLOvr->Text()));
}
