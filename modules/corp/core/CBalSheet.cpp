#include "modules/corp/core/DmCCalc.h"

void TDmCClc::CalcBalSheet() {}
void TDmCClc::CalcSchM1() {}
void TDmCClc::CalcSchM2() {}
