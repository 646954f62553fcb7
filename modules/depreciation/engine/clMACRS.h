#pragma once
// The Modified Accelerated Cost Recovery System: 200 % (M), 150 % (2) and
// straight-line (3) MACRS with the half-year, mid-quarter and mid-month
// conventions, the IRS percentage tables or the remaining-basis formula,
// short tax years, the year of disposition, the special allowance and the
// passenger-automobile limits. Also the date routines the ACRS and pre-1981
// methods share.

#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/clZazCalc.h"
#include "host/runtime/calc/CalcElement.h"

#include <array>
#include <vector>

class TZazContext;

enum TConvention { cvHalfYear, cvMidQtr, cvMidMonth };

class TMACRSLife : public TZazLife {
public:
    TZazDay EndDate() const { return FEndDate; }
    // The acquisition day the life's whole years on. With halfYearLives a
    // life of 27 or 31 (27.5 or 31.5 years) runs six months longer, so the
    // last half year of residential rental property is not cut off.
    void SetEndDate(TZazDay acquired, bool halfYearLives = false);

private:
    TZazDay FEndDate = 0;
};

// ---------------------------------------------------------------- unit routines

struct TCalendarMoAndYr {
    int Month = 0;  // 1 = first month of the fiscal year
    int Year = 0;   // the year in which that fiscal year began
};
TCalendarMoAndYr GetCalendarMoAndYr(TZazDay date, int fyEmo);
// (start + months between month and the fiscal-year end, forward or back) / 12,
// in single precision as the short-year rules take it.
float GetFactor(int fyEmo, int month, bool forward, float start);
int GetEndMo(const TZazContext& ctx, int index);
// The day before the year of that index begins.
TZazDay GetPrevCurrentYearEnd(const TZazContext& ctx, int index);
TZazDay GetPrevShortYearEnd(const TZazContext& ctx);
// The first index, from the current year back, whose year begins on or before
// the current asset's acquisition.
int GetPriorYearStartIndex(const TZazContext& ctx);

// The number an element holds, `none` when it is empty.
int NumberElement(const ICalcElement* element, int none);

// The years every method computes, walked in one order: the prior years
// summed into Prior (and nothing else), or the current year (its first month
// from a short year's beginning), the next year (to a next short year's end)
// and, with acNext, the projected years 2 to 5. `step(index, month, previous)`
// computes one year of the method.
template <class TStep>
void WalkMethodYears(const TZazContext& ctx, TAsset& a, TAssetCalcPeriods periods, qint64& prior, int& fyEmo,
                     TStep step)
{
    if (periods.Contains(acPrior)) {
        // A prior short year gets its own months over twelve, as the current
        // year's short year does.
        for (int i = GetPriorYearStartIndex(ctx); i <= -1; ++i)
            prior += step(i, MonthOf(ctx.ProgDates->YearStart(i).AsDate()) - 1, 0);
        a.Prior().SetAsInt(prior);
        return;
    }
    if (!periods.Contains(acCurrent))
        return;
    fyEmo = ctx.ProgDates->FYEmo().AsInt();
    a.ZazClc().SetAsInt(step(0, NumberElement(ctx.Dm.ceCurrentShortYearBeginMo, 0) - 1, 0));
    a.ClcOvrZaz0();
    a.GetZaz(1).SetAsInt(step(1, NumberElement(ctx.Dm.ceNextYearsShortYearEndMo, -1), a.GetZaz(0).AsInt()));
    if (periods.Contains(acNext))
        for (int i = 2; i <= 5; ++i)
            a.GetZaz(i).SetAsInt(step(i, GetEndMo(ctx, i), a.GetZaz(i - 1).AsInt()));
}
bool InterveningYear(const TZazContext& ctx, int index, TZazDay dateAcq);
// The year of service (1 = first) of the year of that index.
int CountYears(const TZazContext& ctx, int index, TZazDay prevYearEnd, TZazDay dateAcq, TZazDay prevShortYearEnd);
// Acquired outside 05/06/03-12/31/04, or inside it with the 30 percent election.
bool CalcAt30Percent(const TZazContext& ctx);

// Rounds halves up, as the depreciation rules do where they add 0.00001.
qint64 RoundUp(long double value);
// Rounds halves to even.
qint64 RoundEven(long double value);

// The IRS MACRS table percentage of recovery year n (0 = first) of a
// declining-balance life at the rate given, with first-year fraction f:
// two decimals, three for lives of 20 years and more, as the tables print them.
long double MACRSTablePercent(int n, long double life, long double rate, long double f);
// The IRS table percentage of the first year of mid-month straight-line
// property in service for `months` months (9.5 for March of a calendar year).
long double MidMonthFirstYearPercent(long double life, long double months);
// The full-year percentage of the mid-month tables (3.636 for 27.5 years).
long double MidMonthFullYearPercent(long double life);
// The percentage of the mid-month tables in recovery year n (0 = first) of
// property placed in service in that month of its first year (1-12).
long double MidMonthTablePercent(long double life, int month, int n);

// ---------------------------------------------------------------- TMACRSobj

// A row of an automobile limit table: year 1, 2, 3, and each later year.
using TAutoRow = std::array<qint64, 4>;

class TMACRSobj {
public:
    explicit TMACRSobj(TZazContext& ctx);
    // Computes the current asset in its current book and writes the results.
    void Calculate(TAssetCalcPeriods periods);

private:
    qint64 YearStep(int index, int month, qint64 previous, TZazDay prevShortYearEnd);
    qint64 CalcZaz(TZazDay prevYearEnd, TZazDay prevShortYearEnd, long double& factor);
    long double DBCalc(long double basis, long double life, long double rate, TZazDay prevYearEnd,
                       long double& factor);
    long double SLCalc(long double life, long double amount, TZazDay prevYearEnd);
    long double SLFirstYearFactor(long double& factor);
    bool CanUseTaxTable() const;
    void GetYearsLeftAndConvention(TZazDay prevYearEnd, long double life, long double& e, long double& f) const;
    long double GetYearsLeft(TZazDay prevYearEnd, long double life) const;
    long double GetConventionFactor(long double& factor);
    long double GetShortYearFactor(bool acquisition, TZazDay boundary, TZazDay date, long double& factor);
    long double CalcZazFracAtSoldDate(long double life, TZazDay prevYearEnd, long double& factor);
    bool UseSpecAllTables() const;
    bool UseStimulusTables() const;
    long double TablePercent(int n, long double life, long double rate, long double f);

    // Automobile limits.
    int GetAutoYear() const;
    long double AutoCalc(const TAutoRow& row, bool deduct, long double percentage, int yearOfService);
    bool GetAutoTableArray(qint64& bonus, TAutoRow& row);
    long double GetAutoZaz(TZazDay prevYearEnd, long double percentage, TZazDay prevShortYearEnd);
    long double GetElecAutoZaz(TZazDay prevYearEnd, long double percentage, TZazDay prevShortYearEnd);
    long double GetTruckAndVanAutoZaz(TZazDay prevYearEnd, long double percentage, TZazDay prevShortYearEnd);
    qint64 GetAutoMaxSpecAllowance();

    TZazContext& Ctx;
    TAsset& Asset;
    int FYEmo = 12;
    int YearAcqIndex = -1;
    TMACRSLife Life;
    QChar Method = u'M';
    TConvention Convention = cvHalfYear;
    bool UseTaxTable = false;
    TZazDay dtDayFirst = 0;
    TZazDay dtDayLast = 0;
    qint64 Prior = 0;
    // The percentages of the table last used, every year of it.
    std::vector<long double> FTable;
    long double FTableLife = 0;
    long double FTableRate = 0;
    long double FTableF = -1;
};
