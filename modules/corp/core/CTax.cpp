#include "modules/corp/core/DmCCalc.h"

void TDmCClc::CalcSchJ() {}
QString TDmCClc::CalcTaxComp() { return {}; }
QString TDmCClc::CalcTax(const ICalcElement* income)
{
    Q_UNUSED(income);
    return {};
}
void TDmCClc::Get3800ReturnValues() {}
void TDmCClc::Get8697ReturnValues() {}
void TDmCClc::Get8827ReturnValues() {}
void TDmCClc::Get8866ReturnValues() {}
void TDmCClc::Get7004ProgramValues() {}
bool TDmCClc::Is4626Required() const { return false; }
