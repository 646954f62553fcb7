#include "modules/exempt/efile/XmlSchedules990.h"

#include "modules/exempt/schedules/Dm990SchACalc.h"

// Without the Schedule A module the return has no Schedule A figures.
bool IsSchAInUse() { return DmSchA() && DmSchA()->IsSchAInUse(); }
