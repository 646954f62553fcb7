/*
 * Recomputes one asset's depreciation, one book at a time. RecalcAssetBooks loads the asset and
 * sets its allowance and stimulus figures once. It then sets BookIndex for each kept book, calls
 * RecalcAssetZaz, and writes back only the rows whose stored results differ. RecalcAssetZaz picks
 * a route from the book, the asset type and the method letter: a table amount for vehicles on
 * activity 4, the MACRS, ACRS or pre-1981 calculator objects, or the override alone. When the
 * current period is asked for, it then sets accumulated depreciation and, from that, the
 * interim-period figure, using the year index the caller had set.
 */
#include "modules/depreciation/engine/clZazCalc.h"

#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/ZazCutoffDates.h"
#include "modules/depreciation/engine/ZazTypeLetters.h"
#include "modules/depreciation/engine/clACRS.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/engine/clMACRS.h"
#include "modules/depreciation/engine/clPre81.h"

#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

using namespace Qt::StringLiterals;

namespace {

// Puts the asset's year index back however the method ends.
class TYearIndexKeeper {
public:
    // The index is read at construction, so whatever year the calculator objects step through, the
    // caller's index is restored when the keeper leaves scope.
    explicit TYearIndexKeeper(TAsset& asset) : FAsset(asset), FIndex(asset.YearIndex()) {}
    ~TYearIndexKeeper() { FAsset.SetYearIndex(FIndex); }

private:
    TAsset& FAsset;
    int FIndex;
};

// The five-year MACRS percentage of a vehicle's year of service, counted back
// from the return year: half-year from January, fourth-quarter from October.
long double Form2106Percent(const TAsset& a, int returnYear)
{
    // One row per cutoff: the first day of Month in the year YearsBack before the return year,
    // with the percentage for each method letter.
    struct TRow {
        int Month;
        int YearsBack;
        long double Sl;
        long double Db150;
        long double Db200;
    };
    // Rows run from the newest cutoff back, October before January of the same year, and the first
    // cutoff on or before the acquisition wins. For example, with return year 2024, an acquisition
    // on 03/01/24 skips the 10/01/24 row and stops at the 01/01/24 row, giving 20 for method M.
    static constexpr TRow rows[] = {
        {10, 0, 2.5L, 3.75L, 5},     {1, 0, 10, 15, 20},          {10, 1, 20, 28.88L, 38},
        {1, 1, 20, 25.5L, 32},       {10, 2, 20, 20.21L, 22.8L},  {1, 2, 20, 17.85L, 19.2L},
        {10, 3, 20, 16.4L, 13.68L},  {1, 3, 20, 16.66L, 11.52L},  {10, 4, 20, 16.41L, 10.94L},
        {1, 4, 20, 16.66L, 11.52L},  {10, 5, 17.5L, 14.35L, 9.58L}, {1, 5, 10, 8.33L, 5.76L},
    };
    const TZazDay acq = a.DateAcq.AsDate();
    const QChar method = a.Method().AsChar();
    for (const TRow& r : rows) {
        if (acq < ZazDay(returnYear - r.YearsBack, r.Month, 1))
            continue;
        if (method == u'3')
            return r.Sl;
        if (method == u'2')
            return r.Db150;
        if (method == u'M')
            return r.Db200;
        // Any other method letter gets no percentage, even when a row matches.
        return 0;
    }
    // Reached when the vehicle was acquired before January of the fifth year back.
    return 0;
}

qint64 Form2106Limit(TZazDay acq)
{
    struct TRow {
        TZazDay From;
        qint64 Limit;
    };
    // Rows are in descending date order, so the first From on or before the acquisition date picks
    // the limit; an acquisition before every From gives 0.
    static constexpr TRow rows[] = {
        {ZazDay(2015, 1, 1), 11160}, {ZazDay(2014, 1, 1), 3460}, {ZazDay(2012, 1, 1), 11160},
        {ZazDay(2011, 1, 1), 11060}, {ZazDay(2007, 1, 1), 3060}, {ZazDay(2004, 1, 1), 7660},
        {ZazDay(2003, 5, 6), 10710}, {ZazDay(2001, 9, 11), 7660}, {ZazDay(2001, 1, 1), 3060},
        {ZazDay(2000, 1, 1), 4900},  {ZazDay(1999, 1, 1), 2950}, {ZazDay(1995, 1, 1), 1775},
        {ZazDay(1993, 1, 1), 1675},  {ZazDay(1991, 1, 1), 1575}, {ZazDay(1987, 1, 1), 1475},
        {ZazDay(1985, 4, 3), 4800},  {ZazDay(1985, 1, 1), 6200}, {ZazDay(1984, 6, 19), 6000},
    };
    for (const TRow& r : rows)
        if (acq >= r.From)
            return r.Limit;
    return 0;
}

qint64 Form2106Amount(const TZazContext& ctx, TAsset& a)
{
    // Without an acquisition date there is no row to pick, so the amount is zero.
    if (a.DateAcq.Empty())
        return 0;
    const long double p = Form2106Percent(a, ctx.Host.ReturnYear);
    const qint64 limit = Form2106Limit(a.DateAcq.AsDate());
    // The percentage of the limit, less Section 179 and the special allowance, floored at zero so
    // large deductions cannot make it negative.
    const qint64 amount =
        std::max<qint64>(0, RoundIt(double(p / 100 * limit)) - a.Sec179().AsInt() - a.SpecAllowance().AsInt());
    // The result is then capped at the same percentage of cost times business share.
    return std::min(amount, RoundIt(double(a.Cost().AsInt() * a.PercentBus.AsReal() * p / 100)));
}

// Months from x through y, across the year end.
int Span(int x, int y) { return y - x + 1 + (y < x ? 12 : 0); }

void SetInterim(const TZazContext& ctx, TAsset& a)
{
    const TProgramDates& pd = *ctx.ProgDates;
    const TZazInterimYearDates& interim = pd.InterimDate();
    // k is 1 only when the interim period starts on the first day of year index 1; otherwise the
    // figures of year index 0 are prorated.
    const int k = interim.Start().AsDate() && interim.Start().AsDate() == pd.YearStart(1).AsDate() ? 1 : 0;
    const TZazDay acq = a.DateAcq.AsDate();
    const TZazDay sold = a.DateSold.AsDate();
    const TZazDay start = interim.Start().AsDate();
    const TZazDay stop = interim.Stop().AsDate();
    const qint64 yearValue = a.GetZaz(k).AsInt();

    // Vehicles are measured against their full cost; other assets against cost times business
    // share, rounded.
    const qint64 limit = IsVehicle(a.AssetType.AsChar()) ? a.Cost().AsInt()
                                                         : RoundEven(a.Cost().AsInt() * a.PercentBus.AsReal());
    const qint64 allowance = a.SpecAllowance().AsInt();
    // In year 1 the accumulated figure already holds every deduction. In year 0 prior, allowance
    // and Section 179 are added up, and the asset is not treated as spent when the allowance alone
    // equals the limit.
    const bool fullyDepreciated =
        k == 1 ? a.Accum().AsInt() >= limit
               : a.Prior().AsInt() + allowance + a.Sec179().AsInt() >= limit && limit != allowance;
    // No interim figure for an asset acquired after the period, sold before it, or already fully
    // depreciated.
    if (acq > stop || (sold > 0 && sold < start) || fullyDepreciated) {
        a.Interim().SetAsInt(0);
        return;
    }
    auto prorated = [&]() -> qint64 {
        // Held since before the year: the year's amount per month times the interim months, e.g.
        // 11,520 / 12 * 6 = 5,760.
        if (acq < pd.YearStart(k).AsDate())
            return RoundIt(double(static_cast<long double>(yearValue) / pd.MonthsInYear(k) * interim.Months()));
        const int am = MonthOf(acq);
        const int bm = MonthOf(sold ? std::min(stop, sold) : stop);
        const int em = MonthOf(pd.YearEnd(k).AsDate());
        // Acquired in the year: the year's amount spread over the months from acquisition to year
        // end, taken through the earlier of the period end and the sale. For example, March to
        // December is 10 months and March to June is 4, so 20,000 / 10 * 4 = 8,000, plus the
        // allowance.
        return RoundIt(double(static_cast<long double>(yearValue) / Span(am, em) * Span(am, bm))) + allowance;
    };
    // A sale within the year and before the day after the period end takes the year's whole figure
    // rather than a proration.
    if (sold && sold <= pd.YearEnd(k).AsDate() && sold < interim.DayAfterInterimPeriodEnd().AsDate())
        a.Interim().SetAsInt(yearValue);
    else
        a.Interim().SetAsInt(prorated());
}

// Keeps, empties or leaves the special allowance a pre-1981 method will use:
// only straight-line three-year software of the allowance periods keeps an
// allowance taken in an earlier year.
void PreparePre81Allowance(const TZazContext& ctx, TAsset& a)
{
    const QChar type = a.AssetType.AsChar();
    const TZazDay acq = a.DateAcq.AsDate();
    bool notEligible;
    // The period tests run in order and the first that applies decides; only the last branch
    // admits type M as well as type C.
    if (a.InGOZonePeriodOnly())
        notEligible = type != u'C';
    else if (a.InStimulusPeriod())
        notEligible = type != u'C';
    else if (acq < d091101 || a.AfterSpecAllPeriod())
        notEligible = true;
    else
        notEligible = type != u'C' && type != u'M';
    // Used property is not eligible unless the asset falls after the 50 percent stimulus bonus end
    // date.
    if (!a.IsAfterStimBonus50PerEndDate() && a.UsedProperty)
        notEligible = true;
    // Only straight-line three-year property over 50 percent business use, straight line in both
    // the regular and this book, reaches the keeping branch.
    if (!notEligible && a.PercentBus.AsReal() > 0.5L && a.bkMethod[biReg].AsChar() == u'S' &&
        a.Method().AsChar() == u'S' && a.bkLife[biReg].AsInt() == 3) {
        // An asset acquired before the current year keeps its stored allowance and bonus
        // untouched.
        if (acq < ctx.ProgDates->YearStart(0).AsDate())
            return;
        a.SpecAllowance().Clear();
        // The bonus is cleared only for the regular book, and only when acquired after the special
        // allowance period and no later than the stimulus period end.
        if (a.AfterSpecAllPeriod() && acq <= kStimulusPeriodEnd && a.BookIndex == biReg)
            a.BonusZaz.Clear();
        return;
    }
    a.SpecAllowance().Clear();
    // The bonus rate is the asset's, elected for its regular book: a straight
    // line kept in another book (internal, AMT) must not wipe the election the
    // regular book's MACRS allowance is computed from.
    if (a.BookIndex == biReg)
        a.BonusZaz.Clear();
}

}  // namespace

int FindBook(const TCalcSchedule& books, TBookIndex book)
{
    // The whole cell text must equal the book's letter; rows after the first match are never
    // looked at.
    const int column = books.ColumnIndex(u"Book");
    for (int r = 0; r < books.RowCount(); ++r)
        if (books.Row(r)->Cell(column).Text() == Book[size_t(book)])
            return r;
    return -1;
}

void RecalcAssetZaz(TZazContext& ctx, TAssetCalcPeriods periods)
{
    // Every route below reads and writes the context's current asset, so there must be one.
    if (!ctx.Asset)
        throw Exception(u"No asset is loaded to compute"_s);
    TAsset& a = *ctx.Asset;
    {
        // This scope closes before the accumulated figure is computed, so that figure reads the
        // caller's year index, not the last one a calculator left.
        TYearIndexKeeper keeper(a);
        const TBookIndex book = a.BookIndex;
        // State and other books keep a stored special allowance as entered.
        const bool ownBook = book != biState && book != biOther;
        const QChar method = a.Method().AsChar();
        // A vehicle on activity 4 in the regular book takes the table amount as year 0 and clears
        // years 1 to 5; other books of the same vehicle still run their method.
        if (book == biReg && IsVehicle(a.AssetType.AsChar()) && a.Form4562.Activity() == 4) {
            a.ZazClc().SetAsInt(Form2106Amount(ctx, a));
            a.ClcOvrZaz0();
            for (int y = 1; y < 6; ++y)
                a.GetZaz(y).Clear();
        } else if (method == u'M' || method == u'2' || method == u'3') {
            if (periods.Contains(acCurrent) && ownBook) {
                const TZazDay acq = a.DateAcq.AsDate();
                // An allowance of an earlier year of the allowance periods is kept as stored.
                if (acq >= ctx.ProgDates->YearStart(0).AsDate() || acq < d091101)
                    a.SpecAllowance().Clear();
            }
            // The allowance is cleared only when the current period is asked and only for an
            // acquisition this year or before d091101; other acquisitions keep the stored one.
            TMACRSobj(ctx).Calculate(periods);
        } else if (method == u'A' || method == u'O') {
            a.SpecAllowance().Clear();
            TACRSobj(ctx).Calculate(periods);
        } else if (method == u'D' || method == u'5' || method == u'B' || method == u'S') {
            // The allowance rules run before the pre-1981 calculator because that calculator uses
            // whatever allowance remains.
            if (periods.Contains(acCurrent) && ownBook)
                PreparePre81Allowance(ctx, a);
            TPre81obj(ctx).Calculate(periods);
        } else {
            // Any other method letter, including an empty one, takes the override text as year 0
            // and clears the computed and later-year figures.
            a.ZazClc().Clear();
            a.GetZaz(0).SetAsStr(a.ZazOvr().AsStr());
            for (int y = 1; y < 6; ++y)
                a.GetZaz(y).Clear();
        }
    }
    // Accumulated and interim figures belong to the current period only; a prior-years run leaves
    // them as they were.
    if (!periods.Contains(acCurrent))
        return;
    // An asset not yet acquired, or with no acquisition status, has nothing accumulated.
    if (a.CurrAcq() == caNext || a.CurrAcq() == caUndefined) {
        a.Accum().SetAsInt(0);
    } else {
        // Section 179 counts only when the acquisition falls on or before the end of the year
        // index.
        const bool sec179InYear = a.DateAcq.AsDate() <= ctx.ProgDates->YearEnd(a.YearIndex()).AsDate();
        a.Accum().SetAsInt(a.GetZaz(0).AsInt() + a.SpecAllowance().AsInt() + a.Prior().AsInt() +
                           (sec179InYear ? a.Sec179().AsInt() : 0));
    }
    // Must follow the accumulated figure, because the year-1 fully-depreciated test in SetInterim
    // reads it.
    SetInterim(ctx, a);
}

int RecalcAssetBooks(TZazContext& ctx, int gi, int ai, TAssetCalcPeriods periods)
{
    if (!ctx.Asset)
        throw Exception(u"No asset is loaded to compute"_s);
    TAsset& a = *ctx.Asset;
    a.LoadRecord(gi, ai);
    // These are computed once per asset, before any book, because every book's recalculation uses
    // them.
    a.SetSpecAllClc();
    a.SetStimulusClc();
    int written = 0;
    for (TBookIndex book : AllBooks) {
        // Books not kept are skipped, so they get neither a calculation nor a row.
        if (!ctx.CalcOps.BooksToKeep.Contains(book))
            continue;
        a.BookIndex = book;
        RecalcAssetZaz(ctx, periods);
        const int row = a.FindBookRow(gi, ai, book);
        // A row is written, and counted, only when the newly computed figures differ from what is
        // stored.
        if (!a.StoredResultsEqual(gi, ai, row)) {
            a.UpdateDepreciationSch(gi, ai, row);
            ++written;
        }
    }
    return written;
}
