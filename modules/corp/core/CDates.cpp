#include "modules/corp/core/DmCCalc.h"

void TDmCClc::CalcDates() {}
QString TDmCClc::GetDueDate(const QDate& FYEnd, int Extended)
{
    Q_UNUSED(FYEnd);
    Q_UNUSED(Extended);
    return {};
}
bool TDmCClc::QualifiesForFEMAFilingRelief() { return false; }
QString TDmCClc::DueDate(bool WithExtension) const
{
    Q_UNUSED(WithExtension);
    return {};
}
