/*
 * Computes each year's depreciation of the context's asset for straight line (S) and 200, 150 and
 * 125 percent declining balance (D, 5, B). Calculate clears the asset's six year slots and builds
 * two amounts: a basis (cost, less salvage for S, scaled by business percent, less special
 * allowance and Sec179) and a depreciable amount. It then has WalkMethodYears call YearStep once
 * per year. YearStep sets dtDayFirst and dtDayLast and adds the previous year's amount to Prior
 * before CalcZaz runs, so SLCalc, DBCalc and GetTotDaysInYear read the year that YearStep just
 * set.
 */
#include "modules/depreciation/engine/clPre81.h"

#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/ZazCutoffDates.h"
#include "modules/depreciation/engine/ZazTypeLetters.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcHelpers.h"

#include <cmath>

using namespace Qt::StringLiterals;

TPre81obj::TPre81obj(TZazContext& ctx) : Ctx(ctx), Asset(*ctx.Asset) {}

bool TPre81obj::EligibleSoftware() const
{
    const TAsset& a = Asset;
    const TZazDay acq = a.DateAcq.AsDate();
    const QChar type = a.AssetType.AsChar();
    // Before the d091101 cutoff nothing qualifies. Up to d123104 type C or M qualifies, after it
    // only C. The asset must also be straight line over 3 years, and either past the bonus-50 end
    // date or not used property.
    if (acq < d091101)
        return false;
    if (acq <= d123104 ? !(type == u'C' || type == u'M') : type != u'C')
        return false;
    if (a.Method().AsChar() != u'S' || a.Life().AsInt() != 3)
        return false;
    return a.IsAfterStimBonus50PerEndDate() || !a.UsedProperty;
}

bool TPre81obj::ElectedOut() const
{
    const TAsset& a = Asset;
    const QString lives = a.InStimulusPeriod() ? Ctx.Dm.ceStimulusLives->Text() : Ctx.Dm.ceSpecAllLives->Text();
    // kEveryClass elects out every class. Otherwise lives are "$n$" tokens matched against the
    // asset's life and the regular book's life, so "$3$" elects out a 3-year asset.
    if (lives == kEveryClass)
        return true;
    return lives.contains(u'$' + QString::number(a.Life().AsInt()) + u'$') ||
           lives.contains(u'$' + QString::number(a.bkLife[biReg].AsInt()) + u'$');
}

void TPre81obj::Calculate(TAssetCalcPeriods periods)
{
    TAsset& a = Asset;
    // When acPrior is being recalculated, prior depreciation is rebuilt from zero by the walk.
    // Otherwise it starts from the stored amount.
    Prior = periods.Contains(acPrior) ? 0 : a.Prior().AsInt();
    for (int y = 0; y < 6; ++y)
        a.GetZaz(y).Clear();
    Life.Assign(a.Life());
    // On a missing date or type, or a cost or life of zero or less, the asset keeps its cleared
    // slots.
    if (a.DateAcq.Empty() || a.Cost().AsInt() <= 0 || a.AssetType.Empty() || Life.AsInt() <= 0)
        return;

    const QChar method = a.Method().AsChar();
    const TBookIndex book = a.BookIndex;
    // Only straight line takes salvage out of the basis. Declining balance keeps it in and stops
    // at salvage in YearStep.
    long double basis = a.Cost().AsInt() - (method == u'S' ? a.Salvage().AsInt() : 0);
    const long double percentage = a.PercentBus.AsReal();
    // A business percent below 1 scales the basis: 0.6 of 10,000 is 6,000.
    if (percentage < 1)
        basis = RoundIt(double(percentage * basis));
    long double depreciable;
    // On state or other books, or for an asset not acquired this year, the stored special
    // allowance is used and Sec179 reduces only the depreciable amount.
    if (book == biState || book == biOther || a.CurrAcq() == caPrior || a.CurrAcq() == caUndefined) {
        basis -= a.SpecAllowance().AsInt();
        depreciable = basis - a.Sec179().AsInt();
    } else if (EligibleSoftware() && book != biInt && !ElectedOut()) {
        basis -= a.Sec179().AsInt();
        if (a.AfterSpecAllPeriod()) {
            // On the regular, AMT and ACE books in the stimulus period, the bonus rate is 0 for
            // the "None" override, BonusRateAfter092717 after the 50 percent end date, and 50
            // otherwise.
            if (a.InStimulusPeriod() && a.CurrAcq() == caCurrent && (book == biReg || book == biAMT || book == biACE)) {
                int rate;
                if (a.StimulusOvr == u"None")
                    rate = 0;
                else if (a.IsAfterStimBonus50PerEndDate())
                    rate = a.BonusRateAfter092717();
                else
                    rate = 50;
                a.BonusZaz.SetAsInt(rate);
            }
            a.SpecAllowance().SetAsInt(RoundIt(double(a.BonusZaz.AsInt() * basis / 100)));
        } else {
            // Before that period the allowance is 30 or 50 percent of basis: 3,000 or 5,000 of
            // 10,000.
            a.SpecAllowance().SetAsInt(RoundIt(double(basis * (CalcAt30Percent(Ctx) ? 0.3L : 0.5L))));
        }
        basis -= a.SpecAllowance().AsInt();
        depreciable = basis;
    } else {
        depreciable = basis - a.Sec179().AsInt();
    }
    Life.SetEndDate(a.DateAcq.AsDate());

    WalkMethodYears(Ctx, a, periods, Prior, FYEmo, [&](int index, int month, qint64 previous) {
        return YearStep(index, month, previous, basis, depreciable);
    });
}

qint64 TPre81obj::YearStep(int index, int month, qint64 previous, long double basis, long double depreciable)
{
    TAsset& a = Asset;
    a.SetYearIndex(index);
    const TProgramDates& pd = *Ctx.ProgDates;
    dtDayFirst = pd.YearStart(index).AsDate();
    dtDayLast = pd.YearEnd(index).AsDate();
    // A year ending before acquisition, or (except for type A) starting after the life's end date,
    // gets nothing.
    if (a.DateAcq.AsDate() > dtDayLast || (a.AssetType.AsChar() != u'A' && dtDayFirst > Life.EndDate()))
        return 0;
    // Non-negative indices add the previous year's amount to Prior. A negative index instead sets
    // FYEmo: the fiscal end month once the year reaches the short year, else the month of the
    // year's last day.
    if (index >= 0)
        Prior += previous;
    else
        FYEmo = dtDayLast >= pd.ShortYear().Start().AsDate() ? pd.FYEmo().AsInt() : MonthOf(dtDayLast);
    const long double factor = index == pd.ShortYear().Index ? GetFactor(FYEmo, month, index > 0, 0) : 1.0L;
    qint64 value = CalcZaz(basis, depreciable, factor);
    const qint64 salvage = a.Salvage().AsInt();
    // For declining balance, for example with basis 10,000, salvage 1,000 and Prior 8,921, the
    // fifth year is cut to 79.
    if (a.Method().AsChar() != u'S' && basis < salvage + value + Prior)
        value = std::max<qint64>(0, qint64(basis) - Prior - salvage);
    return value;
}

qint64 TPre81obj::CalcZaz(long double basis, long double depreciable, long double factor)
{
    TAsset& a = Asset;
    const long double remaining = depreciable - Prior;
    const long double life = Life.AsInt();
    long double value = 0;
    switch (a.Method().AsChar().unicode()) {
    // Rates are the multiple over the life: 2.0/5 gives 40 percent, so 4,000 of 10,000 in a full
    // first year.
    case u'5': value = DBCalc(basis, depreciable, remaining, float(1.5L / life)); break;
    case u'B': value = DBCalc(basis, depreciable, remaining, float(1.25L / life)); break;
    case u'D': value = DBCalc(basis, depreciable, remaining, float(2.0L / life)); break;
    case u'S':
        value = SLCalc(depreciable, remaining, 0);
        if (a.CurrAcq() != caCurrent && a.CurrDisp() != caCurrent) {
            // A year's amount within 2 percent of the even share is the even share.
            const long double s = RoundEven(depreciable / life);
            if (0.02L * s > std::fabs(static_cast<long double>(RoundEven(s - value))))
                value = s;
        }
        break;
    default: break;
    }
    // A year of sale keeps the share of days held, e.g. 100 of 365.
    if (a.CurrDisp() == caPrior)
        value = 0;
    else if (a.CurrDisp() == caCurrent)
        value = value * RoundEven(a.DateSold.AsDate() - dtDayFirst + 1) / RoundEven(dtDayLast - dtDayFirst + 1);
    // The short-year factor applies only to assets acquired before this year, because a current
    // acquisition is already prorated by days.
    if (a.CurrAcq() != caCurrent)
        value *= factor;
    // The amount never exceeds what remains and never drops below zero.
    return std::max<qint64>(0, RoundEven(std::min(value, remaining)));
}

long double TPre81obj::SLCalc(long double depreciable, long double remaining, long double fallback) const
{
    const TAsset& a = Asset;
    const TZazDay acq = a.DateAcq.AsDate();
    const long double life = Life.AsInt();
    if (a.CurrAcq() == caCurrent)
        return depreciable / life * RoundEven(dtDayLast - acq + 1) / GetTotDaysInYear();
    // An asset acquired on or after the year's start returns the fallback: DBCalc's own amount, or
    // 0 from CalcZaz.
    if (dtDayFirst <= acq)
        return fallback;
    const long double d = RoundEven(dtDayFirst - acq);
    const long double e = RoundEven(Life.EndDate() - acq);
    // f is the years of life left, found from the days elapsed over the days of the whole life.
    const float f = e > 0 ? float(life - life * d / e) : 0.0f;
    if (f <= 0)
        return 0;
    if (remaining > 1)
        return a.Method().AsChar() == u'S' && Ctx.CalcOps.StraightLineOption ? depreciable / life : remaining / f;
    return remaining;
}

long double TPre81obj::DBCalc(long double basis, long double depreciable, long double remaining, float rate) const
{
    const TAsset& a = Asset;
    const long double v = float(basis - Prior - a.Sec179().AsInt()) * rate;
    if (a.CurrAcq() == caCurrent)
        return v * (RoundEven(dtDayLast - a.DateAcq.AsDate()) + 1) / GetTotDaysInYear();
    // Declining balance switches to straight line by taking whichever amount is larger.
    return std::max(v, SLCalc(depreciable, remaining, v));
}

int TPre81obj::GetTotDaysInYear() const
{
    const int days = dtDayLast - dtDayFirst + 1;
    // A short year counts 365 unless it holds 29 February: January to June 2024, 182 days, counts
    // 366.
    if (days == 365 || days == 366)
        return days;
    // A short year counts 366 days when a 29 February falls inside it.
    const int firstYear = YearOf(dtDayFirst);
    for (int y = firstYear; y <= YearOf(dtDayLast); ++y)
        if (DaysInMonth(y, 2) == 29) {
            const TZazDay leap = ZazDay(y, 2, 29);
            if (leap >= dtDayFirst && leap <= dtDayLast)
                return 366;
        }
    return 365;
}
