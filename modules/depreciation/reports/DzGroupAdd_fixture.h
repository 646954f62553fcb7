#pragma once
// What the tests of the additions, deletions and expense reports share: the
// six-asset register kept in every book, loaded once per suite, its three
// groups, and interim figures computed as the report page computes them.

#include "modules/depreciation/reports/DzGroupReports_fixture.h"
#include "modules/depreciation/reports/ZazReportBed_fixture.h"
#include "modules/depreciation/reports/clZazPrint.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/clZazTotals.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"

#include <QStringList>

namespace ZazPartsBed {

inline const QStringList AllGroups = {QStringLiteral("Office Equipment"), QStringLiteral("Vehicles"),
                                      QStringLiteral("Land Improvements")};

// Interim figures through the end of the month ("Jun 2024").
inline void SetInterimPeriod(const QString& month)
{
    DmDClc->Ctx().ProgDates->SetInterimDate(month);
    DmDClc->csZaz->CalcSections = {clcInterim};
    DmDClc->csZaz->UserPrompt = ccpIfChanged;
    DmDClc->RecalcAll();
}

using TEveryBookSuite = TRegisterSuite<ZazReportBed::SixAssetsEveryBook>;

}  // namespace ZazPartsBed
