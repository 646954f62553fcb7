/*
 * Computes ACRS recovery for the current asset one year at a time. Calculate resets the six yearly
 * amounts, takes the life and method (an alternate recovery period forces method O), and hands a
 * step to WalkMethodYears, which calls YearStep for each year. YearStep sets the year's bounds,
 * the fiscal end month and the short-year factor, then CalcZaz turns basis, rate and disposition
 * into a rounded amount. GetACRSRates reads the percentage tables by recovery year n and month m.
 * Prior is the running total of earlier years, and CalcZaz caps each year at basis less section
 * 179 less Prior.
 */
#include "modules/depreciation/engine/clACRS.h"

#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/ZazCutoffDates.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcHelpers.h"

using namespace Qt::StringLiterals;

namespace {

// Rates in percent by month placed in service, January first.
using TRateTable = std::array<float, 12>;
// Each table is one recovery year of percentages, one column per month placed in service;
// GetACRSRates reads them only through Rate, which maps month m to column m-1.
constexpr TRateTable LA1 = {13, 12, 11, 10, 9, 8, 7, 6, 4, 3, 2, 1};
constexpr TRateTable LA12 = {4, 4, 4, 5, 4, 5, 5, 5, 5, 5, 5, 5};
constexpr TRateTable LA13 = {4, 4, 4, 4, 4, 4, 5, 4, 5, 5, 5, 5};
// Row n-1 holds recovery year n, for years 1 to 14; later years use a flat 4.5.
constexpr std::array<TRateTable, 14> LB = {{
    {13.3f, 12.2f, 11.1f, 10, 8.9f, 7.8f, 6.6f, 5.6f, 4.4f, 3.3f, 2.2f, 1.1f},
    {11.6f, 11.7f, 11.9f, 12, 12.1f, 12.3f, 12.5f, 12.6f, 12.7f, 12.9f, 13, 13.2f},
    {10, 10.1f, 10.2f, 10.4f, 10.5f, 10.7f, 10.8f, 10.9f, 11.1f, 11.2f, 11.3f, 11.4f},
    {8.7f, 8.8f, 8.9f, 9, 9.1f, 9.2f, 9.3f, 9.5f, 9.6f, 9.7f, 9.8f, 9.9f},
    {7.5f, 7.6f, 7.7f, 7.8f, 7.9f, 8, 8.1f, 8.2f, 8.3f, 8.4f, 8.5f, 8.6f},
    {6.5f, 6.6f, 6.7f, 6.8f, 6.9f, 6.9f, 7, 7.1f, 7.2f, 7.3f, 7.4f, 7.4f},
    {5.7f, 5.7f, 5.8f, 5.9f, 5.9f, 6, 6.1f, 6.1f, 6.2f, 6.3f, 6.4f, 6.5f},
    {4.9f, 5, 5, 5.1f, 5.2f, 5.2f, 5.3f, 5.3f, 5.4f, 5.5f, 5.5f, 5.6f},
    {4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.7f, 4.8f, 4.8f},
    {4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f},
    {4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f},
    {4.5f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f},
    {4.5f, 4.5f, 4.6f, 4.5f, 4.6f, 4.6f, 4.6f, 4.6f, 4.6f, 4.5f, 4.6f, 4.6f},
    {4.5f, 4.5f, 4.5f, 4.5f, 4.5f, 4.5f, 4.5f, 4.6f, 4.6f, 4.5f, 4.5f, 4.5f},
}};
// The suffix is the recovery year GetACRSRates reads the table for, as in R15_1 for n == 1.
constexpr TRateTable R15_1 = {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
constexpr TRateTable R15_2 = {10, 10, 11, 11, 11, 11, 11, 11, 11, 11, 11, 12};
constexpr TRateTable R15_9 = {6, 6, 6, 6, 5, 6, 5, 5, 5, 6, 6, 6};
constexpr TRateTable R15_10 = {5, 6, 5, 6, 5, 5, 5, 5, 5, 5, 6, 5};
constexpr TRateTable R18a_1 = {10, 9, 8, 7, 6, 6, 5, 4, 3, 2, 2, 1};
constexpr TRateTable R18a_13 = {4, 4, 4, 5, 4, 4, 5, 4, 4, 4, 5, 5};
constexpr TRateTable R18b_1 = {9, 9, 8, 7, 6, 5, 4, 4, 3, 2, 1, 0.4f};
constexpr TRateTable R18b_13 = {4, 4, 4, 5, 5, 4, 4, 5, 4, 4, 4, 4};
// Row n-1 holds recovery year n for years 1 to 9; years from 10 use a flat 4.2. For example, year
// 1 of a March placement reads R19[0][2], 7.3.
constexpr std::array<TRateTable, 9> R19 = {{
    {8.8f, 8.1f, 7.3f, 6.5f, 5.8f, 5, 4.2f, 3.5f, 2.7f, 1.9f, 1.1f, 0.4f},
    {8.4f, 8.5f, 8.5f, 8.6f, 8.7f, 8.8f, 8.8f, 8.9f, 9, 9, 9.1f, 9.2f},
    {7.6f, 7.7f, 7.7f, 7.8f, 7.9f, 7.9f, 8, 8.1f, 8.1f, 8.1f, 8.3f, 8.3f},
    {6.9f, 7, 7, 7.1f, 7.1f, 7.2f, 7.3f, 7.3f, 7.4f, 7.4f, 7.5f, 7.6f},
    {6.3f, 6.3f, 6.4f, 6.4f, 6.5f, 6.5f, 6.6f, 6.6f, 6.7f, 6.7f, 6.8f, 6.9f},
    {5.7f, 5.7f, 5.8f, 5.9f, 5.9f, 5.9f, 6, 6, 6.1f, 6.1f, 6.2f, 6.2f},
    {5.2f, 5.2f, 5.3f, 5.3f, 5.3f, 5.4f, 5.4f, 5.5f, 5.5f, 5.6f, 5.6f, 5.6f},
    {4.7f, 4.7f, 4.8f, 4.8f, 4.8f, 4.9f, 4.9f, 5, 5, 5.1f, 5.1f, 5.1f},
    {4.2f, 4.3f, 4.3f, 4.4f, 4.4f, 4.5f, 4.5f, 4.5f, 4.5f, 4.6f, 4.6f, 4.7f},
}};

// The m-th rate of a table, in percent; -1 for a month of 0.
long double Rate(const TRateTable& table, int m)
{
    // Any month outside 1 to 12 returns -1, not only 0; GetACRSRates turns the negative value into
    // a rate of 0.
    if (m < 1 || m > 12)
        return -1;
    return table[size_t(m - 1)];
}

}  // namespace

TACRSobj::TACRSobj(TZazContext& ctx) : Ctx(ctx), Asset(*ctx.Asset) {}

void TACRSobj::Calculate(TAssetCalcPeriods periods)
{
    TAsset& a = Asset;
    // When the prior periods are being computed, the total restarts at 0 and is built up again
    // year by year; otherwise it starts from the stored Prior.
    Prior = periods.Contains(acPrior) ? 0 : a.Prior().AsInt();
    // Clearing first means an early return below leaves every yearly amount at zero, not at a
    // stale value from another asset.
    for (int y = 0; y < 6; ++y)
        a.GetZaz(y).Clear();
    Life.Assign(a.Life());
    Method = a.Method().AsChar();
    // An alternate recovery period replaces both the life and the method, so the tables are
    // skipped and CalcZaz uses straight line over that period.
    if (!a.AltRecov.Empty()) {
        Life.Assign(a.AltRecov);
        Method = u'O';
    }
    // Without a date acquired, a positive cost, a type or a positive life nothing is computed and
    // the yearly amounts stay cleared.
    if (a.DateAcq.Empty() || a.Cost().AsInt() <= 0 || a.AssetType.Empty() || Life.AsInt() <= 0)
        return;
    // Read once here so that every year in the walk compares against the same prior short-year
    // end.
    const TZazDay prevShortYearEnd = GetPrevShortYearEnd(Ctx);

    // The callback returns each year's amount to WalkMethodYears, which passes an amount back as
    // previous on the next step.
    WalkMethodYears(Ctx, a, periods, Prior, FYEmo, [&](int index, int month, qint64 previous) {
        return YearStep(index, month, previous, prevShortYearEnd);
    });
}

qint64 TACRSobj::YearStep(int index, int month, qint64 previous, TZazDay prevShortYearEnd)
{
    TAsset& a = Asset;
    a.SetYearIndex(index);
    const TProgramDates& pd = *Ctx.ProgDates;
    dtDayFirst = pd.YearStart(index).AsDate();
    dtDayLast = pd.YearEnd(index).AsDate();
    const TZazDay prevYearEnd = GetPrevCurrentYearEnd(Ctx, index);
    const TZazDay acq = a.DateAcq.AsDate();
    // A year ending before the acquisition recovers nothing.
    if (acq > dtDayLast)
        return 0;
    // From year 0 onward the amount passed in is added to the running total, so CalcZaz sees
    // everything recovered before this year.
    if (index >= 0)
        Prior += previous;
    else
        FYEmo = dtDayLast >= pd.ShortYear().Start().AsDate() ? pd.FYEmo().AsInt() : MonthOf(dtDayLast);
    // Only the short year is prorated; GetFactor gets the fiscal end month and the month from the
    // walk, and every other year keeps a factor of 1.
    const float factor = index == pd.ShortYear().Index ? GetFactor(FYEmo, month, index > 0, 0) : 1.0f;

    const TZazShortYearDates& sy = pd.ShortYear();
    int fyEmo = FYEmo;
    // When a prior or current short year starts after the acquisition, the end month becomes the
    // month before the short year's first month, so a short year starting in May gives 4 and one
    // starting in January gives 12.
    if ((sy.syKind == syPrior || sy.syKind == syCurr) && sy.Start().AsDate() > acq) {
        const int first = MonthOf(sy.Start().AsDate());
        fyEmo = first == 1 ? 12 : first - 1;
    }
    // The month m the tables are read with is the month GetCalendarMoAndYr returns for the
    // acquisition under that end month.
    return CalcZaz(prevYearEnd, GetCalendarMoAndYr(acq, fyEmo).Month, prevShortYearEnd, factor);
}

qint64 TACRSobj::CalcZaz(TZazDay prevYearEnd, int m, TZazDay prevShortYearEnd, float factor)
{
    TAsset& a = Asset;
    const int life = int(Life.AsInt());
    // x is the last recovery year that can still carry an amount: a 19-year life gives 20 and a
    // 5-year life stays 5.
    const int x = life + (life >= 15 ? 1 : 0);
    long double basis = a.Cost().AsInt() - a.ITC;
    const long double percentage = a.PercentBus.AsReal();
    // A business use below 100 percent scales the basis and rounds it, so 60 percent of 100,000
    // gives 60,000.
    if (percentage < 1)
        basis = RoundIt(double(percentage * basis));
    const long double s = a.Sec179().AsInt();
    const long double p = Prior;
    const TZazDay acq = a.DateAcq.AsDate();
    // n is the recovery year, counted by CountYears from the year index, the previous year end,
    // the acquisition and the previous short-year end.
    const int n = CountYears(Ctx, a.YearIndex(), prevYearEnd, acq, prevShortYearEnd);

    // Straight line is the fallback: method O with any life other than 18 or 19, and any method
    // other than A or O.
    long double rate = 1.0L / life;
    if (Method == u'A') {
        rate = GetACRSRates(n, m, x, 1.0L / life);
    } else if (Method == u'O' && life == 18) {
        // Method O over 18 years uses fixed rates: 6 percent through year 10, then 5 percent,
        // except year 11 of a December placement.
        if (n <= 10)
            rate = 0.06L;
        else if (n == 11 && m == 12)
            rate = acq >= d062384 ? 0.058L : 0.055L;
        else
            rate = 0.05L;
    } else if (Method == u'O' && life == 19) {
        // Method O over 19 years uses 5.3 percent through year 13 and 5.2 percent after it.
        rate = n <= 13 ? 0.053L : 0.052L;
    }
    long double amount = (basis - s) * rate;
    // In the intervening years, year x takes everything left and later years take nothing, which
    // keeps rounded table rates from leaving a remainder.
    if (InterveningYear(Ctx, a.YearIndex(), acq)) {
        if (x == n)
            amount = basis - s - p;
        else if (x < n)
            amount = 0;
    }
    if (a.CurrDisp() == caPrior) {
        amount = 0;
    } else if (a.CurrDisp() == caCurrent) {
        // k counts the whole months before the month sold: a sale in April gives 3. Lives of 15
        // and older 18 years prorate by k/12, and later 18-year and all 19-year property add half
        // a month.
        const int k = MonthOf(a.DateSold.AsDate()) - 1;
        switch (life) {
        case 3:
        case 5:
        case 10: amount = 0; break;
        case 15: amount = amount * k / 12; break;
        case 18: amount = acq < d062384 ? amount * k / 12 : amount * (k + 0.5L) / 12; break;
        case 19: amount = amount * (k + 0.5L) / 12; break;
        default: break;
        }
    }
    // The short-year factor is applied after the disposal proration, so both can reduce the same
    // year.
    amount *= factor;
    // Never more than what is left, and nothing once it is all recovered.
    amount = std::min(amount, std::max(0.0L, basis - s - p));
    return RoundEven(amount);
}

long double TACRSobj::GetACRSRates(int n, int m, int x, long double defaultRate) const
{
    const TAsset& a = Asset;
    const QChar type = a.AssetType.AsChar();
    const TZazDay acq = a.DateAcq.AsDate();
    long double pct = -1;
    // The 3, 5 and 10-year percentages do not depend on the month, and the last value repeats for
    // every later year; the cap in CalcZaz brings those years to zero once the percentages reach
    // 100.
    switch (Life.AsInt()) {
    case 3: pct = n == 1 ? 25 : n == 2 ? 38 : 37; break;
    case 5: pct = n == 1 ? 15 : n == 2 ? 22 : 21; break;
    case 10: pct = n == 1 ? 8 : n == 2 ? 14 : n == 3 ? 12 : n <= 6 ? 10 : 9; break;
    case 15:
        if (type == u'R') {
            switch (n) {
            case 1: pct = Rate(R15_1, m); break;
            case 2: pct = Rate(R15_2, m); break;
            case 3: pct = m < 5 ? 9 : 10; break;
            case 4: pct = m < 6 ? 8 : 9; break;
            case 5: pct = m < 7 ? 7 : 8; break;
            case 6: pct = m < 5 ? 6 : 7; break;
            case 7: pct = 6; break;
            case 8: pct = m == 7 ? 5 : 6; break;
            case 9: pct = Rate(R15_9, m); break;
            case 10: pct = Rate(R15_10, m); break;
            default:
                // Years 11 to 15 take 5 percent and year x takes the straight-line default. With x
                // equal to 16, a later year never reaches that branch and gets 5 percent, which
                // the cap in CalcZaz limits to what is left.
                if (n >= 11 && n <= 15)
                    pct = 5;
                else if (n == x)
                    return defaultRate;
                else
                    pct = 5;
            }
        } else if (type == u'L' && acq >= d050985) {
            if (n >= 1 && n <= 14)
                pct = Rate(LB[size_t(n - 1)], m);
            else
                pct = 4.5f;
        } else if (type == u'L') {
            switch (n) {
            case 1: pct = Rate(LA1, m); break;
            case 2: pct = m < 8 ? 12 : 13; break;
            case 3: pct = m < 5 ? 10 : 11; break;
            case 4: pct = m < 9 ? 9 : 10; break;
            case 5: pct = m < 12 ? 8 : 9; break;
            case 6: pct = 7; break;
            case 7: pct = 6; break;
            case 8: pct = m < 11 ? 5 : 6; break;
            case 9:
            case 10: pct = 5; break;
            case 11: pct = m == 1 ? 4 : 5; break;
            case 12: pct = Rate(LA12, m); break;
            case 13: pct = Rate(LA13, m); break;
            case 14: pct = m == 10 ? 5 : 4; break;
            default: pct = 4; break;
            }
        } else {
            return defaultRate;
        }
        break;
    case 18:
        // 18-year property has two sets of rates, split at d062384; the later set ends after year
        // 18 and falls back to the straight-line default.
        if (acq > d062384) {
            if (n == 1) pct = Rate(R18a_1, m);
            else if (n == 2) pct = m < 10 ? 9 : 10;
            else if (n == 3) pct = m < 9 ? 8 : 9;
            else if (n == 4) pct = m < 7 ? 7 : 8;
            else if (n == 5) pct = m < 2 ? 6 : 7;
            else if (n == 6) pct = 6;
            else if (n == 7) pct = m < 5 ? 5 : 6;
            else if (n <= 12) pct = 5;
            else if (n == 13) pct = Rate(R18a_13, m);
            else if (n <= 18) pct = 4;
            else return defaultRate;
        } else {
            // Year 18 is the last with a table rate, and a February placement takes 3 percent in
            // that year.
            if (n == 1) pct = Rate(R18b_1, m);
            else if (n == 2) pct = m < 10 ? 9 : 10;
            else if (n == 3) pct = m < 9 ? 8 : 9;
            else if (n == 4) pct = m < 6 ? 7 : 8;
            else if (n == 5) pct = 7;
            else if (n == 6) pct = 6;
            else if (n == 7) pct = m < 5 ? 5 : 6;
            else if (n <= 12) pct = 5;
            else if (n == 13) pct = Rate(R18b_13, m);
            else if (n <= 17) pct = 4;
            else if (n == 18) pct = m == 2 ? 3 : 4;
            else return defaultRate;
        }
        break;
    case 19:
        // Years past 9 stay at 4.2 percent; the cap in CalcZaz ends recovery once the basis is
        // used up.
        if (n >= 1 && n <= 9)
            pct = Rate(R19[size_t(n - 1)], m);
        else
            pct = 4.2f;
        break;
    default:
        return defaultRate;
    }
    // A month outside 1 to 12 gives a negative rate; no year is negative.
    if (pct < 0)
        return 0;
    // Table values are percentages, so 7.3 becomes 0.073.
    return pct / 100;
}
