#pragma once
// The methods that follow no statutory recovery table: straight line (S) and
// 200 % (D), 150 % (5) and 125 % (B) declining balance. The first year and the
// year of sale are prorated by days held; declining balance switches to
// straight line when that is larger and stops at salvage value.

#include "modules/depreciation/engine/clMACRS.h"

class TPre81obj {
public:
    explicit TPre81obj(TZazContext& ctx);
    void Calculate(TAssetCalcPeriods periods);

private:
    qint64 YearStep(int index, int month, qint64 previous, long double basis, long double depreciable);
    qint64 CalcZaz(long double basis, long double depreciable, long double factor);
    long double SLCalc(long double depreciable, long double remaining, long double fallback) const;
    long double DBCalc(long double basis, long double depreciable, long double remaining, float rate) const;
    int GetTotDaysInYear() const;
    bool EligibleSoftware() const;
    bool ElectedOut() const;

    TZazContext& Ctx;
    TAsset& Asset;
    int FYEmo = 12;
    TMACRSLife Life;
    TZazDay dtDayFirst = 0;
    TZazDay dtDayLast = 0;
    qint64 Prior = 0;
};
