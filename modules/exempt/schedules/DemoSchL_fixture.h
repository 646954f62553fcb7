#pragma once
// The demo food bank's Schedule L: its refrigerated warehouse space is
// rented from a company that a director, Angela Ruiz, owns, a business
// transaction with an interested person (Part IV), so Form 990 Part IV
// line 28a is answered Yes. The rent is part of the occupancy the demo
// return already reports: no total of the return changes.

#include <QString>

namespace DemoSchL {

constexpr qint64 ColdStorageRent = 36000;

}  // namespace DemoSchL

class TCalcSchedule;

// Gives a Part I or Part IV row its description (the row's note).
void SetSchLDescription(TCalcSchedule* table, int row, const QString& text);

// Fills Dm990SchL and the main data module's Part IV answer; both modules
// must exist and the demo 990 be filled.
void FillDemoSchL();
