#pragma once
// The demo food bank's Schedule M: donated food is its noncash contribution,
// a few hundred gifts of groceries and produce from stores, farms and food
// drives (the grocery chain of its Schedule B among them), valued at fair
// market value. Their total is the 990's Part VIII line 1g, which the
// schedule now gives in place of the demo's override, and Part IV line 29
// is answered Yes.

#include <QtGlobal>

namespace DemoSchM {

constexpr qint64 DonatedFood = 1250000;  // line 19, and Part VIII line 1g
constexpr int FoodContributions = 286;

}  // namespace DemoSchM

// Fills Dm990SchM and the main data module's Part IV answers and line 1g;
// both modules must exist and the demo 990 be filled.
void FillDemoSchM();
