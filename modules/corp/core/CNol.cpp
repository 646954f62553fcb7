#include "modules/corp/core/CNol.h"

#include "modules/corp/core/DmCCalc.h"

TclcNOLDeduc::TclcNOLDeduc(TDmCClc& dm, TCalcSchedule* table) : TclcSchedule(table), FDm(dm) {}

void TDmCClc::CalcNOL() {}
