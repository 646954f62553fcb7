#pragma once
// Schedule A of the food bank demo (DEMOFOUN): a publicly supported charity
// of section 170(b)(1)(A)(vi) whose five years of support end with the demo
// 990's own current year. Only entries are filled; the support figures the
// computation derives stay empty until the return is recalculated.

#include <QtGlobal>

namespace DemoSchA {

// The current year's column, as the demo 990 reports it: contributions of
// Part VIII line 1h, investment income of line 3, the other revenue of
// line 11 (recycling), program service revenue of line 2.
constexpr qint64 GiftsCurYr = 2740500;
constexpr qint64 InvestmentIncomeCurYr = 8350;
constexpr qint64 OtherIncomeCurYr = 3150;
constexpr qint64 ProgramServiceCurYr = 55000;
// The five years' contributions of two donors beyond 2 % of total support.
constexpr qint64 ExcessContributions = 196876;

}  // namespace DemoSchA

// Fills the Schedule A module (Dm990SchA) of the demo client.
void FillDemoSchA();
