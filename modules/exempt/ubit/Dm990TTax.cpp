#include "modules/exempt/ubit/Dm990TCalc.h"

void TDm990T::Calc990T() {}
void TDm990T::CalcContributions() {}
QString TDm990T::CalcCorpTax(const ICalcElement*) const { return {}; }
QString TDm990T::CalcTrustTax(const ICalcElement*) const { return {}; }
void TDm990T::CalculateAllSchedules(QObject*) {}
void TDm990T::CalcSimpleSchedules(QObject*) {}
void TDm990T::UpdateSchDHelpContext() {}
