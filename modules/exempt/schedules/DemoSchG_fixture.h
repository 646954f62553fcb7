#pragma once
// The demo food bank's Schedule G: two fundraising events, a gala dinner
// and a golf outing, whose figures are its Form 990 Part VIII line 1c
// (contributions at the events, 36,500), line 8a (gross income, 58,000) and
// line 8b (direct expenses, 21,400); the ways it raised funds; no
// professional fundraisers and no gaming. Only entries are filled; Schedule
// G's module must exist.

#include <QtGlobal>

namespace DemoSchG {

constexpr qint64 EventContributions = 36500;  // Part VIII line 1c
constexpr qint64 EventGrossIncome = 58000;    // Part VIII line 8a
constexpr qint64 EventExpenses = 21400;       // Part VIII line 8b

}  // namespace DemoSchG

void FillDemoSchG();
