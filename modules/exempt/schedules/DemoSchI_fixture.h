#pragma once
// The demo food bank's Schedule I: food and cash to three partner pantries
// (Form 990 Part IX line 1) and emergency grocery assistance to households
// (line 2), with Part IV lines 21 and 22 answered Yes. The demo return
// grants nothing to individuals until this fill moves the grocery
// assistance out of its food purchases into line 2, so every total of the
// return stays as it was.

#include <QtGlobal>

namespace DemoSchI {

constexpr qint64 OrganizationGrants = 25000;  // line 1, as the demo enters it
constexpr qint64 IndividualGrants = 8400;     // line 2

}  // namespace DemoSchI

// Fills Dm990SchI and the main data module's line 2 and Part IV answers;
// both modules must exist and the demo 990 be filled.
void FillDemoSchI();
