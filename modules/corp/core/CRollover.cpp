#include "modules/corp/core/DmCCalc.h"

void TDmCClc::Rollover() {}
void TDmCClc::BumpUpDates() {}
