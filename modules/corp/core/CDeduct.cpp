#include "modules/corp/core/DmCCalc.h"

void TDmCClc::Calc1120SchC() {}
void TDmCClc::CalcContributions(qint64 Reduction) { Q_UNUSED(Reduction); }
