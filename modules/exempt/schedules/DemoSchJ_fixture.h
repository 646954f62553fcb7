#pragma once
// The demo food bank's Schedule J: its executive director, the Part VII
// person paid over $150,000 (Part IV line 23 and Part VII line 4 answered
// Yes), with her pay broken down into base, bonus and other reportable
// compensation, her 403(b) contribution and her nontaxable benefits, and
// Part I answered as a board that sets her pay from a compensation survey.
// Her raise comes out of the other salaries of Part IX line 7 into line 5,
// so every total of the return stays as it was.

#include <QtGlobal>

namespace DemoSchJ {

constexpr qint64 DirectorComp = 152500;  // Part VII column (D)
constexpr qint64 Bonus = 5000;
constexpr qint64 OtherReportable = 1800;
constexpr qint64 Deferred = 4500;
constexpr qint64 Nontaxable = 9700;

}  // namespace DemoSchJ

// Fills Dm990SchJ and the main data module's Part VII, Part IX lines 5 and 7
// and Part IV line 23; both modules must exist and the demo 990 be filled.
void FillDemoSchJ();
