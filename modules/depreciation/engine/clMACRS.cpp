/*
 * Computes MACRS depreciation for one asset, year by year, either from the rounded percentages of
 * the printed IRS tables or by direct declining-balance and straight-line arithmetic.
 * TMACRSobj::Calculate sets the life, method and convention, then WalkMethodYears calls back into
 * YearStep for each year. YearStep sets that year's dates and the running prior total and hands
 * off to CalcZaz. CalcZaz reduces the basis by business use, section 179 and any special
 * allowance, picks DBCalc or the straight-line path by method, then scales by the disposal
 * fraction and short-year factor and caps at any auto limit. The members dtDayFirst, dtDayLast,
 * FYEmo, Prior and Convention are shared state that Calculate and YearStep must set before the
 * helpers read them.
 */
#include "modules/depreciation/engine/clMACRS.h"

#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/ZazCutoffDates.h"
#include "modules/depreciation/engine/ZazTypeLetters.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcHelpers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A percentage rounded as the IRS tables print it.
long double RoundTo(long double percent, int decimals)
{
    // Only 3 gives thousandths; any other count gives hundredths. Example: 100/39/12 = 0.213675
    // becomes 213.675 thousandths, RoundUp gives 214, so 0.214.
    const long double scale = decimals == 3 ? 1000.0L : 100.0L;
    return RoundUp(percent * scale) / scale;
}

}  // namespace

int NumberElement(const ICalcElement* element, int none)
{
    // A missing or blank element yields the caller's default, so CalcAt30Percent treats an unset
    // percent as 50.
    if (!element || element->IsEmpty())
        return none;
    return int(AmountOf(element->Text()));
}

// ---------------------------------------------------------------- rounding and tables

qint64 RoundEven(long double value)
{
    // NaN or infinity has no integer result, so it becomes 0. Under the default rounding mode
    // llrint rounds halves to even: 2.5 gives 2 and 3.5 gives 4.
    if (!std::isfinite(value))
        return 0;
    return std::llrint(value);
}

// Nudging by 0.00001 turns exact halves into round-half-up: 1428.5 gives 1429 rather than 1428.
qint64 RoundUp(long double value) { return RoundEven(value + 0.00001L); }

namespace {

// Cells where the printed tables depart from the IRS's own arithmetic. The
// printed table is what preparers and examiners check a return against, so it
// rules: 17.85 (not 17.86) in the first year of 7-year property placed in
// service in the second quarter, with 3.34 in its last year to make up 100;
// 7.000 (not 7.008) in the second year of 20-year property placed in service
// in the first quarter, the following years printed as if it were 7.008 but
// the last (0.565) making up 100.
struct TPrintedCell {
    // Recovery period in whole years, compared with the truncated life.
    int Years;
    long double Multiple;  // 2 for 200 %, 1.5 for 150 %
    long double F;         // the first year's fraction
    int Year;              // 0 = first
    // Replaces the computed entry, in percent.
    long double Percent;
};

constexpr TPrintedCell kPrintedCells[] = {
    {7, 2.0L, 0.625L, 0, 17.85L},
    {7, 2.0L, 0.625L, 7, 3.34L},
    {20, 1.5L, 0.875L, 1, 7.000L},
    {20, 1.5L, 0.875L, 20, 0.565L},
};

// Runs after the loop has built the table. Matching allows a 1e-9 tolerance because multiple and f
// arrive as computed long doubles, and a cell index past the table's end is skipped.
void ApplyPrintedCells(std::vector<long double>& table, int years, long double multiple, long double f)
{
    for (const TPrintedCell& c : kPrintedCells)
        if (c.Years == years && std::fabs(c.Multiple - multiple) < 1e-9L && std::fabs(c.F - f) < 1e-9L &&
            c.Year < int(table.size()))
            table[size_t(c.Year)] = c.Percent;
}

// Every year's percentage of a table, by the loop the IRS tables follow. In
// units of the table's last decimal, the straight-line step is rounded to it
// like the declining-balance step, so 7-year property gives 8.92 in its sixth
// year and 20-year property keeps its three decimals.
std::vector<long double> MACRSTableYears(long double life, long double rate, long double f)
{
    // The loop makes years + 1 entries, because a half-year or mid-quarter first year pushes
    // recovery into one more year; 27.5 truncates to 27.
    const int years = int(std::trunc(life));
    // Lives of 20 years and up work in thousandths of a percent, shorter ones in hundredths.
    const long double scale = years >= 20 ? 1000.0L : 100.0L;
    std::vector<long double> table;
    table.reserve(size_t(std::max(0, years + 1)));
    long double left = 100.0L * scale;
    for (int i = 1; i <= years + 1; ++i) {
        // Declining-balance step; the first year takes only the fraction f. For 7-year 200 %
        // half-year property (rate 2/7): 10000 × 0.2857 × 0.5 = 1428.57 gives 1429, so 14.29,
        // leaving 8571.
        long double p = RoundUp(left * rate * (i == 1 ? f : 1.0L));
        if (i > 1)
            p = std::max(p, static_cast<long double>(RoundUp(left / (years + 1 - i + (1 - f)))));
        // Never more than is left, so the entries sum to exactly 100.
        p = std::min(p, left);
        table.push_back(p / scale);
        left -= p;
    }
    // rate × life gives back the multiple (2 or 1.5) that the printed cells are keyed on.
    ApplyPrintedCells(table, years, rate * life, f);
    return table;
}

}  // namespace

long double MACRSTablePercent(int n, long double life, long double rate, long double f)
{
    const std::vector<long double> table = MACRSTableYears(life, rate, f);
    if (table.empty())
        return 0;
    // n counts from 0; an index past the end returns the final entry, and a table left empty by a
    // negative life gives 0.
    return n >= 0 && n < int(table.size()) ? table[size_t(n)] : table.back();
}

long double MidMonthFirstYearPercent(long double life, long double months)
{
    // The IRS built its 39-year table month by month from rounded monthly
    // and half-month percentages (2.461 for January, not 2.457).
    if (int(std::trunc(life)) == 39) {
        // 100/39/12 = 0.2137 rounds to 0.214 and 100/39/24 = 0.1068 to 0.107; January's 11.5
        // months give 0.107 + 11 × 0.214 = 2.461.
        const long double monthly = RoundTo(100.0L / life / 12, 3);
        const long double half = RoundTo(100.0L / life / 24, 3);
        return half + (months - 0.5L) * monthly;
    }
    // Other lives round once: 27.5 years placed in service in January is 100/27.5 × 11.5/12 =
    // 3.485.
    return RoundTo(100.0L / life * months / 12, 3);
}

// 27.5 gives 3.636; 39 gives 2.564.
long double MidMonthFullYearPercent(long double life) { return RoundTo(100.0L / life, 3); }

long double MidMonthTablePercent(long double life, int month, int n)
{
    // Month 1 leaves 11.5 months in the first year under the mid-month convention.
    const long double firstMonths = 12 - month + 0.5L;
    const long double first = MidMonthFirstYearPercent(life, firstMonths);
    if (n <= 0)
        return n == 0 ? first : 0;
    // In thousandths of a percent. The 27.5- and 31.5-year tables spread what
    // the rounded full years leave over the years left, so from some year
    // they alternate a thousandth up and down; the 39- and 40-year tables
    // keep their full-year rate to the end.
    const bool spread = life == 27.5L || life == 31.5L;
    const qint64 full = RoundUp(MidMonthFullYearPercent(life) * 1000);
    qint64 left = 100000 - RoundUp(first * 1000);
    // Example: 27.5 years from January leaves 26.54 years and 96515 thousandths after the first
    // year's 3.485.
    long double yearsLeft = life - firstMonths / 12;
    qint64 p = 0;
    for (int k = 1; k <= n; ++k) {
        // Once a year or less remains, and for every year of the 39- and 40-year lives, the
        // full-year rate is used, clamped to what is left, so the final year takes the remainder.
        // First step of the example: 96515 / 26.54 = 3636.4 gives 3636.
        p = spread && yearsLeft > 1 ? RoundUp(left / yearsLeft) : full;
        p = std::max<qint64>(0, std::min(p, left));
        left -= p;
        yearsLeft -= 1;
    }
    // Only the last step's amount is returned, so each call recomputes years 1 through n.
    return p / 1000.0L;
}

// ---------------------------------------------------------------- unit routines

void TMACRSLife::SetEndDate(TZazDay acquired, bool halfYearLives)
{
    // A zero acquisition date leaves no end date.
    if (!acquired) {
        FEndDate = 0;
        return;
    }
    FEndDate = AddYears(acquired, int(AsInt()));
    // Stored lives 27 and 31 stand for 27.5 and 31.5, so half a year is added. The day is clamped
    // to the new month's length: August 31 becomes the last day of February.
    if (halfYearLives && (AsInt() == 27 || AsInt() == 31)) {
        TZazYmd d = YmdOf(FEndDate);
        d.Month += 6;
        if (d.Month > 12) {
            d.Month -= 12;
            d.Year += 1;
        }
        FEndDate = ZazDay(d.Year, d.Month, std::min(d.Day, DaysInMonth(d.Year, d.Month)));
    }
}

// Renumbers a date's month within a fiscal year ending in month fyEmo, paired with the year in
// which that fiscal year starts. With fyEmo 6, July 2020 gives month 1 of 2020 and June 2020 gives
// month 12 of 2019; fyEmo 12 returns the calendar month and year.
TCalendarMoAndYr GetCalendarMoAndYr(TZazDay date, int fyEmo)
{
    const TZazYmd d = YmdOf(date);
    if (fyEmo == 12)
        return {d.Month, d.Year};
    int month = d.Month - fyEmo;
    int year = d.Year;
    if (month <= 0) {
        month += 12;
        year -= 1;
    }
    return {month, year};
}

// Fraction of a year between month and the year-end month, counted forward (month − fyEmo) or
// backward (fyEmo − month), plus start, wrapping once by 12. Backward with fyEmo 12, month 3 and
// start 0.5 gives 9.5/12: half of March plus April through December.
float GetFactor(int fyEmo, int month, bool forward, float start)
{
    float c = start + float(forward ? month - fyEmo : fyEmo - month);
    if (c < 0)
        c += 12;
    return c / 12.0f;
}

int GetEndMo(const TZazContext& ctx, int index) { return MonthOf(ctx.ProgDates->YearEnd(index).AsDate()); }

TZazDay GetPrevCurrentYearEnd(const TZazContext& ctx, int index)
{
    return ctx.ProgDates->YearStart(index).AsDate() - 1;
}

// Day before the short year starts, when its index lies from −50 to 5; otherwise 0.
TZazDay GetPrevShortYearEnd(const TZazContext& ctx)
{
    const TZazShortYearDates& sy = ctx.ProgDates->ShortYear();
    if (sy.Index >= -50 && sy.Index <= 5)
        return sy.Start().AsDate() - 1;
    return 0;
}

int GetPriorYearStartIndex(const TZazContext& ctx)
{
    const TZazDay acq = ctx.Asset->DateAcq.AsDate();
    // Walks back from year 0 toward FirstIndex for the latest year starting on or before
    // acquisition; if none does, FirstIndex.
    for (int i = 0; i >= TProgramDates::FirstIndex; --i)
        if (ctx.ProgDates->YearStart(i).AsDate() <= acq)
            return i;
    return TProgramDates::FirstIndex;
}

// True when a short year falls between acquisition and the year at index: a prior short year
// ending on or after acquisition, or a current short year, for index 1 only, ending after it.
bool InterveningYear(const TZazContext& ctx, int index, TZazDay dateAcq)
{
    const TZazShortYearDates& sy = ctx.ProgDates->ShortYear();
    if (sy.syKind == syPrior)
        return sy.Stop().AsDate() >= dateAcq;
    if (sy.syKind == syCurr)
        return index == 1 && sy.Stop().AsDate() > dateAcq;
    return false;
}

int CountYears(const TZazContext& ctx, int index, TZazDay prevYearEnd, TZazDay dateAcq, TZazDay prevShortYearEnd)
{
    const TZazYmd acq = YmdOf(dateAcq);
    if (!InterveningYear(ctx, index, dateAcq)) {
        const TZazYmd p = YmdOf(prevYearEnd);
        // Counts fiscal years from the acquisition year through the one after prevYearEnd. With a
        // June year end and prevYearEnd in June 2022, an asset acquired September 2020 gives 2022
        // + 1 − 2020 + 0 = 3; one acquired March 2020 gives 4, since March falls in the fiscal
        // year before.
        return p.Year + 1 - acq.Year + (p.Month == 12 || p.Month >= acq.Month ? 1 : 0);
    }
    const TZazShortYearDates& sy = ctx.ProgDates->ShortYear();
    // With a short year between, years after the short year are counted from its stop; years
    // before it are added only when acquisition predates its start, measured to prevShortYearEnd.
    int r = YearOf(prevYearEnd) - YearOf(sy.Stop().AsDate()) + 2;
    if (sy.Start().AsDate() > dateAcq) {
        const TZazYmd p = YmdOf(prevShortYearEnd);
        r += p.Year - acq.Year + (p.Month == 12 || p.Month >= acq.Month ? 1 : 0);
    }
    return r;
}

bool CalcAt30Percent(const TZazContext& ctx)
{
    const TZazDay acq = ctx.Asset->DateAcq.AsDate();
    // Acquisitions outside the d050603 to d123104 window always take 30 %; inside it, 30 only when
    // the percent element says 30, a blank element counting as 50.
    if (acq < d050603 || acq > d123104)
        return true;
    return NumberElement(ctx.Dm.ceSpecAllPercent, 50) == 30;
}

// ---------------------------------------------------------------- TMACRSobj

TMACRSobj::TMACRSobj(TZazContext& ctx) : Ctx(ctx), Asset(*ctx.Asset) {}

bool TMACRSobj::CanUseTaxTable() const
{
    // Tables are also off when the asset is held during the short year and its recovery has not
    // ended before the short year starts.
    if (!Ctx.CalcOps.UseIRSTables)
        return false;
    const TZazShortYearDates& sy = Ctx.ProgDates->ShortYear();
    return !(Asset.DateAcq.AsDate() <= sy.Stop().AsDate() && Asset.DateSold.AsDate() >= sy.Start().AsDate() &&
             Life.EndDate() >= sy.Start().AsDate());
}

void TMACRSobj::Calculate(TAssetCalcPeriods periods)
{
    TAsset& a = Asset;
    if (periods.Contains(acPrior)) {
        // When prior periods are recomputed, the running prior total starts at 0 and YearStep adds
        // each year to it; otherwise it starts from the stored prior depreciation.
        Prior = 0;
    } else {
        Prior = a.Prior().AsInt();
        a.ZazClc().Clear();
    }
    // Six year slots are cleared before any early return, so an asset with missing data ends with
    // no depreciation.
    for (int y = 0; y < 6; ++y)
        a.GetZaz(y).Clear();
    Life.Assign(a.Life());
    Method = a.Method().AsChar();
    // An alternate recovery period forces straight line (method 3) over that period.
    if (!a.AltRecov.Empty()) {
        Life.Assign(a.AltRecov);
        Method = u'3';
    }
    if (a.DateAcq.Empty() || a.Cost().AsInt() <= 0 || a.AssetType.Empty() || Life.AsInt() <= 0)
        return;

    // The convention follows the regular book's life even when another book is computed: 27, 31
    // and 39 mean mid-month real property.
    const qint64 regLife = a.bkLife[biReg].AsInt();
    if (regLife == 27 || regLife == 31 || regLife == 39)
        Convention = cvMidMonth;
    else
        Convention = a.MidQtr ? cvMidQtr : cvHalfYear;
    // Must come before CanUseTaxTable, which compares the end date with the short year.
    Life.SetEndDate(a.DateAcq.AsDate(), true);
    UseTaxTable = CanUseTaxTable();
    YearAcqIndex = Ctx.ProgDates->YearIndexOf(a.DateAcq.AsDate());
    const TZazDay prevShortYearEnd = GetPrevShortYearEnd(Ctx);

    WalkMethodYears(Ctx, a, periods, Prior, FYEmo, [&](int index, int month, qint64 previous) {
        return YearStep(index, month, previous, prevShortYearEnd);
    });
}

qint64 TMACRSobj::YearStep(int index, int month, qint64 previous, TZazDay prevShortYearEnd)
{
    TAsset& a = Asset;
    a.SetYearIndex(index);
    const TProgramDates& pd = *Ctx.ProgDates;
    dtDayFirst = pd.YearStart(index).AsDate();
    dtDayLast = pd.YearEnd(index).AsDate();
    const TZazDay prevYearEnd = GetPrevCurrentYearEnd(Ctx, index);
    // Nothing for years ending before acquisition, nor for years starting after recovery ends,
    // except for auto-limited types.
    if (a.DateAcq.AsDate() > dtDayLast || (!IsAutoLimited(a.AssetType.AsChar()) && dtDayFirst > Life.EndDate()))
        return 0;
    // Non-negative indices add the previous year's amount to Prior. Negative indices instead set
    // FYEmo: the program's year-end month once the short year has begun, that year's own end month
    // before it.
    if (index >= 0)
        Prior += previous;
    else
        FYEmo = dtDayLast >= pd.ShortYear().Start().AsDate() ? pd.FYEmo().AsInt() : MonthOf(dtDayLast);
    // Only the short year gets a month fraction; every other year uses 1.
    long double factor = index == pd.ShortYear().Index ? GetFactor(FYEmo, month, index > 0, 0) : 1.0L;
    return CalcZaz(prevYearEnd, prevShortYearEnd, factor);
}

qint64 TMACRSobj::CalcZaz(TZazDay prevYearEnd, TZazDay prevShortYearEnd, long double& factor)
{
    TAsset& a = Asset;
    const QChar type = a.AssetType.AsChar();
    const TZazDay acq = a.DateAcq.AsDate();
    const TBookIndex book = a.BookIndex;
    // Stored lives 27 and 31 are the half-year lives 27.5 and 31.5.
    long double life = Life.AsInt() == 27 ? 27.5L : Life.AsInt() == 31 ? 31.5L : Life.AsInt();
    const long double percentage = a.PercentBus.AsReal();
    long double basis = a.Cost().AsInt() - a.ITC;
    // Partial business use scales the basis: cost 10000 at 0.6 becomes 6000.
    if (percentage < 1)
        basis = RoundUp(percentage * basis);

    // In a stimulus period on the regular book, a current-year acquisition takes the stimulus
    // bonus rate; an older asset with an allowance but no rate gets 0, so the field is no longer
    // empty.
    if (book == biReg && a.InStimulusPeriod()) {
        if (a.CurrAcq() == caCurrent)
            a.BonusZaz.SetAsInt(a.StimulusBonusRate());
        else if (a.SpecAllowance().AsInt() > 0 && a.BonusZaz.Empty())
            a.BonusZaz.SetAsInt(0);
    }

    const long double sec179 = a.Sec179().AsInt();
    if (a.GetSpecAllBook(book)) {
        // The allowance is recomputed only in the acquisition year, only when the asset is not
        // disposed of that same year, not on the state or other books, and only for non-negative
        // year indices; otherwise the stored amount stands.
        if (a.CurrAcq() == caCurrent && a.CurrDisp() != caCurrent && book != biState && book != biOther &&
            a.YearIndex() >= 0) {
            const long double base = basis - sec179;
            qint64 allowance;
            if (a.HasBonusZaz())
                allowance = std::max<qint64>(0, RoundIt(double(base * a.BonusZaz.AsInt() / 100)));
            else
                allowance = std::max<qint64>(0, RoundIt(double(base * (CalcAt30Percent(Ctx) ? 0.3L : 0.5L))));
            a.SpecAllowance().SetAsInt(allowance);
            if (IsAutoLimited(type)) {
                // Auto-limited types cap the allowance at the maximum scaled by business use, less
                // section 179, never below 0.
                const qint64 cap = RoundIt(double(GetAutoMaxSpecAllowance() * percentage - sec179));
                a.SpecAllowance().SetAsInt(std::max<qint64>(0, std::min(cap, allowance)));
            }
        }
        // The basis loses the allowance in the acquisition year and every later one.
        if (a.YearIndex() >= YearAcqIndex)
            basis -= a.SpecAllowance().AsInt();
    }

    bool limited = false;
    long double limit = 0;
    // Types A and T, and E acquired after the cutoff here, are capped by a limit chosen by type
    // and acquisition date; the limit is scaled by factor before the method branches can reset
    // factor to 1.
    if (type == u'A' || type == u'T' || (type == u'E' && acq > ZazDay(1997, 8, 5))) {
        limited = true;
        // Electric vehicles placed in service from 2007 have the passenger
        // limits; the tripled electric limits ended with 2006.
        if (type == u'A' || (type == u'T' && (acq <= ZazDay(2002, 12, 31) || acq >= ZazDay(2018, 1, 1))) ||
            (type == u'E' && acq >= ZazDay(2007, 1, 1)))
            limit = GetAutoZaz(prevYearEnd, percentage, prevShortYearEnd);
        else if (type == u'E')
            limit = GetElecAutoZaz(prevYearEnd, percentage, prevShortYearEnd);
        else
            limit = GetTruckAndVanAutoZaz(prevYearEnd, percentage, prevShortYearEnd);
        limit *= factor;
    }

    long double value = 0;
    bool firstYearSL = false;
    // Method 2 is 150 % declining balance, 3 is straight line and M is 200 % declining balance;
    // any other method gives 0.
    if (Method == u'2') {
        if (a.AltRecov.AsInt() > 0)
            life = a.AltRecov.AsInt();
        if (life > 0)
            value = DBCalc(basis, life, 1.5L / life, prevYearEnd, factor);
    } else if (Method == u'3') {
        if (a.AltRecov.AsInt() > 0)
            life = a.AltRecov.AsInt();
        const long double rate = life > 0 ? 1.0L / life : 0.0L;
        // Plain straight line on the basis net of section 179; the branches below replace it in
        // the acquisition year and in later years.
        value = std::max(0.0L, rate * (basis - sec179));
        if (a.CurrAcq() == caCurrent) {
            firstYearSL = true;
            if (UseTaxTable && Convention == cvMidMonth && a.CurrDisp() != caCurrent) {
                // Half-months from acquisition to the year end, wrapping: year end June, acquired
                // September gives −2.5 + 12 = 9.5.
                long double months = FYEmo - MonthOf(acq) + 0.5L;
                if (months < 0)
                    months += 12;
                value = MidMonthFirstYearPercent(life, months) * std::max(0.0L, basis - sec179) / 100;
            } else if (UseTaxTable && Convention != cvMidMonth) {
                // The straight-line tables print two decimals (7.14 for the
                // first year of 7-year property, not 7.142857).
                const long double f = Convention == cvMidQtr ? GetConventionFactor(factor) : 0.5L;
                value = TablePercent(0, life, rate, f) * std::max(0.0L, basis - sec179) / 100;
            } else {
                value *= SLFirstYearFactor(factor);
            }
        } else {
            // With tables the percentage applies to the full basis; without them the remaining
            // basis is spread over the years left.
            value = UseTaxTable ? SLCalc(life, basis - sec179, prevYearEnd)
                                : SLCalc(life, basis - Prior - sec179, prevYearEnd);
        }
    } else if (Method == u'M') {
        value = DBCalc(basis, life, 2.0L / life, prevYearEnd, factor);
    }

    // Any disposal state other than undefined scales the amount by the share of the year held.
    if (a.CurrDisp() != caUndefined)
        value *= CalcZazFracAtSoldDate(life, prevYearEnd, factor);
    // Mid-month first-year straight line already counts its months, so the short-year factor is
    // not applied again.
    if (!(firstYearSL && Convention == cvMidMonth))
        value *= factor;
    if (limited && value > limit)
        return RoundUp(limit);
    return RoundUp(value);
}

long double TMACRSobj::DBCalc(long double basis, long double life, long double rate, TZazDay prevYearEnd,
                              long double& factor)
{
    TAsset& a = Asset;
    const long double sec179 = a.Sec179().AsInt();
    basis = std::max(basis, 0.0L);
    // What earlier years and section 179 leave, never negative.
    const long double remaining = std::max(basis - Prior - sec179, 0.0L);
    long double value = remaining * rate;
    if (a.CurrAcq() == caCurrent) {
        // First-year share: half a year, or the mid-quarter fraction.
        const long double f = Convention == cvMidQtr ? GetConventionFactor(factor) : 0.5L;
        // With the tables the first year too is the table's percentage (14.29
        // for 7-year property, not 14.2857).
        if (UseTaxTable)
            value = TablePercent(0, life, rate, f) * std::max(basis - sec179, 0.0L) / 100;
        else
            value *= f;
    } else if (UseTaxTable) {
        long double e = 0;
        long double f = 0;
        GetYearsLeftAndConvention(prevYearEnd, life, e, f);
        // Table year from years elapsed: 7-year half-year property acquired one fiscal year before
        // prevYearEnd's gives e = 1.5 and f = 0.5, so n = 2, the third entry.
        const int n = int(RoundEven(e + 1 - f));
        // Once n reaches the life, the rest of the basis is taken.
        if (life > n)
            value = std::min(remaining, TablePercent(n, life, rate, f) * std::max(basis - sec179, 0.0L) / 100);
        else
            value = remaining;
    } else {
        // Without tables, declining balance switches to straight line once that is larger.
        value = std::max(value, SLCalc(life, remaining, prevYearEnd));
    }
    return RoundUp(value);
}

long double TMACRSobj::SLCalc(long double life, long double amount, TZazDay prevYearEnd)
{
    const long double result = std::max(0.0L, amount);
    const long double y = GetYearsLeft(prevYearEnd, life);
    // Past the end of recovery, only auto-limited types keep a value.
    if (y < 0 && !IsAutoLimited(Asset.AssetType.AsChar()))
        return 0;
    if (y >= 1) {
        if (!UseTaxTable)
            return result / y;
        // Real property tables print three decimals, year by year: 3.636
        // for 27.5 years, and 3.637 every other year from the tenth.
        if (Convention == cvMidMonth) {
            // prevYearEnd's month serves as the year-end month; a zero date uses December.
            const int m0 = prevYearEnd ? MonthOf(prevYearEnd) : 12;
            const TCalendarMoAndYr prev = GetCalendarMoAndYr(prevYearEnd, m0);
            const TCalendarMoAndYr acq = GetCalendarMoAndYr(Asset.DateAcq.AsDate(), m0);
            // Years since acquisition pick the table year: acquired in one year with prevYearEnd
            // in the next gives n = 2.
            return result * MidMonthTablePercent(life, acq.Month, prev.Year - acq.Year + 1) / 100;
        }
        // The half-year and mid-quarter straight-line tables round each year
        // to the table's decimals, spreading what rounding leaves (14.29,
        // 14.29, 14.28 ... for 7-year property), never past what is left.
        long double e = 0;
        long double f = 0;
        GetYearsLeftAndConvention(prevYearEnd, life, e, f);
        const int n = int(RoundEven(e + 1 - f));
        // Capped at the part of the basis not yet taken.
        return std::min(result - Prior, TablePercent(n, life, 1.0L / life, f) * result / 100);
    }
    // Less than a year left: with tables, the rest of the basis; without, amount already is the
    // rest.
    if (UseTaxTable)
        return result - Prior;
    return result;
}

long double TMACRSobj::SLFirstYearFactor(long double& factor)
{
    switch (Convention) {
    case cvHalfYear:
        return 0.5L;
    case cvMidQtr:
        return GetConventionFactor(factor);
    case cvMidMonth:
        if (Asset.CurrDisp() == caCurrent)
            return 1;
        // Half the acquisition month plus the months to the year end; an asset also disposed of
        // this year gets 1, since CalcZazFracAtSoldDate counts its months.
        return GetFactor(FYEmo, MonthOf(Asset.DateAcq.AsDate()), false, 0.5f);
    }
    return 0.5L;
}

void TMACRSobj::GetYearsLeftAndConvention(TZazDay prevYearEnd, long double life, long double& e,
                                          long double& f) const
{
    (void)life;
    const int m0 = prevYearEnd ? MonthOf(prevYearEnd) : 12;
    const TCalendarMoAndYr prev = GetCalendarMoAndYr(prevYearEnd, m0);
    const TCalendarMoAndYr acq = GetCalendarMoAndYr(Asset.DateAcq.AsDate(), m0);
    // Whole fiscal years from acquisition's to prevYearEnd's; each convention then adds the first
    // year's fraction.
    e = prev.Year - acq.Year;
    switch (Convention) {
    case cvHalfYear:
        f = 0.5L;
        e += 0.5L;
        break;
    case cvMidQtr:
        // Fiscal months 1–3 give 0.875, 4–6 give 0.625, 7–9 give 0.375 and 10–12 give 0.125.
        f = 0.875L - ((acq.Month - 1) / 3) * 0.25L;
        e += f;
        break;
    case cvMidMonth:
        // Month 3 with one year elapsed: (12 + 12 − 2.5) / 12 = 1.79 years, so f = 0.79.
        e = (12 * e + 12 - (acq.Month - 0.5L)) / 12;
        f = e - std::trunc(e);
        break;
    }
    // Clamped so an acquisition after prevYearEnd counts as no time elapsed.
    if (e < 0)
        e = 0;
}

long double TMACRSobj::GetYearsLeft(TZazDay prevYearEnd, long double life) const
{
    long double e = 0;
    long double f = 0;
    GetYearsLeftAndConvention(prevYearEnd, life, e, f);
    // Negative once recovery is over.
    return life - e;
}

long double TMACRSobj::GetConventionFactor(long double& factor)
{
    const TZazDay acq = Asset.DateAcq.AsDate();
    // In the short year its own quarter fraction replaces the fiscal-quarter one.
    if (dtDayFirst == Ctx.ProgDates->ShortYear().Start().AsDate())
        return GetShortYearFactor(true, dtDayLast, acq, factor);
    const int m = GetCalendarMoAndYr(acq, FYEmo).Month;
    // FYEmo 12, acquired August: month 8, quarter index 2, 0.875 − 0.5 = 0.375.
    return 0.875L - ((m - 1) / 3) * 0.25L;
}

long double TMACRSobj::GetShortYearFactor(bool acquisition, TZazDay boundary, TZazDay date, long double& factor)
{
    // The short year's own fraction replaces the month factor.
    factor = 1;
    // Short year length in days, and the date's 1-based day within it.
    const long double days = dtDayLast - dtDayFirst + 1;
    const long double d = date - dtDayFirst + 1;
    const int exact = Ctx.ProgDates->ShortYear().ExactMonths();
    TZazYmd mid;
    // Short years of exactly 8 or 4 months split into quarters of 2 or 1 whole months, for
    // acquisitions after d013103 or when the mid-quarter months option is set.
    if (acquisition && (Asset.DateAcq.AsDate() > d013103 || Ctx.Dm.ceSpecMidQtrMonths->AsBoolean()) &&
        (exact == 8 || exact == 4)) {
        const int quarterMonths = exact / 4;
        const TZazYmd first = YmdOf(dtDayFirst);
        const TZazYmd at = YmdOf(date);
        const int monthsIn = (at.Year - first.Year) * 12 + at.Month - first.Month;
        const int quarter = std::min(3, std::max(0, monthsIn / quarterMonths));
        // Quarters of two months: the first day of the quarter's second
        // month; of one month: its 15th.
        const int offset = quarter * quarterMonths + (quarterMonths == 2 ? 1 : 0);
        const int month0 = first.Month - 1 + offset;
        // Short year May through December, acquired July 10: 2 months in, quarter 1, offset 3, so
        // the midpoint is August 1.
        mid = {first.Year + month0 / 12, month0 % 12 + 1, quarterMonths == 2 ? 1 : 15};
    } else {
        // Otherwise quarters are days/4 long; the first quarter bound the day does not pass picks
        // the quarter, and the midpoint lies days/8 into it.
        int i = 4;
        for (int q = 1; q <= 4; ++q)
            if (d <= q * days / 4) {
                i = q;
                break;
            }
        mid = YmdOf(dtDayFirst + TZazDay(std::trunc(days / 8 + (i - 1) * days / 4)));
    }
    const int bm = MonthOf(boundary);
    long double months;
    if (acquisition) {
        // Acquisition counts months from the midpoint to the boundary month inclusive, half a
        // month less past the 15th: August 1 to December gives 5/12.
        months = bm - mid.Month + 1;
        if (months < 1)
            months += 12;
        if (mid.Day > 15)
            months -= 0.5L;
    } else {
        // Disposal counts months from the boundary month to the midpoint, half a month more past
        // the 15th.
        months = mid.Month - bm;
        if (months < 0)
            months += 12;
        if (mid.Day > 15)
            months += 0.5L;
    }
    return months / 12;
}

long double TMACRSobj::CalcZazFracAtSoldDate(long double life, TZazDay prevYearEnd, long double& factor)
{
    TAsset& a = Asset;
    const TZazDay sold = a.DateSold.AsDate();
    // No share for years starting after the sale; years without a disposal keep the full amount.
    if (dtDayFirst > sold)
        return 0;
    if (a.CurrDisp() != caCurrent)
        return 1;
    if (a.CurrAcq() == caCurrent) {
        // Bought and sold in one year gives nothing, except under mid-month, which counts the
        // months between the two: March to September gives 6/12.
        if (Convention != cvMidMonth)
            return 0;
        int months = MonthOf(sold) - MonthOf(a.DateAcq.AsDate());
        if (months < 0)
            months += 12;
        return months / 12.0L;
    }
    switch (Convention) {
    case cvHalfYear:
        // Half a year in a disposal year, but the whole of a final partial year.
        return GetYearsLeft(prevYearEnd, life) >= 1 ? 0.5L : 1.0L;
    case cvMidMonth: {
        int months = MonthOf(sold) - MonthOf(dtDayFirst);
        if (months < 0)
            months += 12;
        // Sold in the year's fourth month: (3 + 0.5) / 12.
        const long double fraction = (months + 0.5L) / 12;
        // In the last recovery year the value is what is left, less than a
        // year's worth: it is prorated only if the sale comes before the
        // recovery would have ended.
        const long double left = GetYearsLeft(prevYearEnd, life);
        if (left > 0 && left < 1)
            return std::min(1.0L, fraction / left);
        return fraction;
    }
    case cvMidQtr:
        if (GetYearsLeft(prevYearEnd, life) < 1)
            return 1;
        if (dtDayFirst != Ctx.ProgDates->ShortYear().Start().AsDate())
            return ((GetCalendarMoAndYr(sold, FYEmo).Month - 1) / 3) * 0.25L + 0.125L;
        return GetShortYearFactor(false, dtDayFirst, sold, factor);
    }
    return 1;
}

long double TMACRSobj::TablePercent(int n, long double life, long double rate, long double f)
{
    // Rebuilds only when life, rate or f differ by exact comparison, so later years of one asset
    // reuse the cached table.
    if (life != FTableLife || rate != FTableRate || f != FTableF) {
        FTableLife = life;
        FTableRate = rate;
        FTableF = f;
        FTable = MACRSTableYears(life, rate, f);
    }
    if (FTable.empty())
        return 0;
    return n >= 0 && n < int(FTable.size()) ? FTable[size_t(n)] : FTable.back();
}

bool TMACRSobj::UseSpecAllTables() const
{
    const TAsset& a = Asset;
    if (!a.GetSpecAllBook(a.BookIndex))
        return false;
    // True for a positive allowance, or for no allowance with section 179 taken, on a book that
    // uses the allowance.
    return a.SpecAllowance().AsInt() > 0 || (a.SpecAllowance().AsInt() == 0 && a.Sec179().AsInt() > 0);
}

bool TMACRSobj::UseStimulusTables() const
{
    const TAsset& a = Asset;
    const QChar m = a.Method().AsChar();
    // Reads the asset's stored method rather than the Method member, which an alternate recovery
    // period sets to 3.
    if (!a.InStimulusPeriod() || !(m == u'M' || m == u'2' || m == u'3') || a.BonusZaz.AsInt() < 1)
        return false;
    return a.SpecAllowance().AsInt() > 0 || (a.SpecAllowance().AsInt() == 0 && a.Sec179().AsInt() > 0);
}
