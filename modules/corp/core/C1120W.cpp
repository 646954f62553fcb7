#include "modules/corp/core/DmCCalc.h"

void TDmCClc::Calc1120w() {}
