#include "modules/exempt/efile/XmlSchedules990.h"

// Without the Schedule A module the return has no Schedule A figures.
bool IsSchAInUse() { return false; }
