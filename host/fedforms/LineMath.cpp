#include "host/fedforms/LineMath.h"

#include "host/runtime/calc/CalcElement.h"

#include <algorithm>

QString SmallerOf(const QString& a, const QString& b)
{
    if (IsBlank(a) && IsBlank(b))
        return QString();
    return QString::number(std::min(AmountOf(a), AmountOf(b)));
}
