#pragma once
// The Accelerated Cost Recovery System (property placed in service 1981 to
// 1986): the statutory percentage tables (A) and straight line over the
// recovery period or an alternate period (O).

#include "modules/depreciation/engine/clMACRS.h"

class TACRSobj {
public:
    explicit TACRSobj(TZazContext& ctx);
    void Calculate(TAssetCalcPeriods periods);

    // The rate of recovery year n for the month m placed in service; x is the
    // life, plus 1 for lives of 15 years and more.
    long double GetACRSRates(int n, int m, int x, long double defaultRate) const;

private:
    qint64 YearStep(int index, int month, qint64 previous, TZazDay prevShortYearEnd);
    qint64 CalcZaz(TZazDay prevYearEnd, int m, TZazDay prevShortYearEnd, float factor);

    TZazContext& Ctx;
    TAsset& Asset;
    int FYEmo = 12;
    TMACRSLife Life;
    QChar Method = u'A';
    TZazDay dtDayFirst = 0;
    TZazDay dtDayLast = 0;
    qint64 Prior = 0;
};
