#pragma once
// What the register hands the federal Form 4797: the items linked to sold
// assets take the assets' dates, cost and depreciation, the sales their
// members' cost and adjusted basis, and for an individual each Form 4562
// activity entry learns which items are its own ("Zaz4797IDs").

#include <QString>

class TCalcSchedule;
class Tdm4562;

// The activity table of the federal 4562 module an asset's Form 4562
// schedule name ("Sch C", "Sch E", "Sch F", "4835") points to; none for
// any other name.
TCalcSchedule* Zaz4797ActivityTable(Tdm4562& fed, const QString& sch4562);

// An activity's item list with one more item: "$" + id + "$" + id + "$" ...
QString AppendZaz4797ID(const QString& list, const QString& id);

// The asset's regular book row (letter "F"), -1 when it keeps none.
int RegularBookRow(TCalcSchedule* books);
