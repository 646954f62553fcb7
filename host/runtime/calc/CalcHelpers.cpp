#include "host/runtime/calc/CalcHelpers.h"

#include "host/runtime/util/DateFuncs.h"

#include <cmath>
#include <limits>

namespace {

template <typename List>
QString Sum(const List& elements)
{
    qint64 total = 0;
    bool any = false;
    for (const ICalcElement* element : elements) {
        if (!element || element->IsEmpty())
            continue;
        any = true;
        total += element->AsAmount();
    }
    return any ? QString::number(total) : QString();
}

}  // namespace

QString AddEm(TElementList elements) { return Sum(elements); }
QString AddEm(const std::vector<const ICalcElement*>& elements) { return Sum(elements); }

void BlankOutElements(std::initializer_list<ICalcElement*> elements)
{
    for (ICalcElement* element : elements)
        if (element)
            element->SetText(QString());
}

bool IsEmpty(const ICalcElement* element) { return !element || element->IsEmpty(); }
bool IsEmpty(const QString& text) { return IsBlank(text); }

QString Subtract(const QString& a, const QString& b, int keepNegative)
{
    if (IsBlank(a) && IsBlank(b))
        return QString();
    qint64 result = AmountOf(a) - AmountOf(b);
    if (!keepNegative && result < 0)
        result = 0;
    return QString::number(result);
}

QString Subtract(const ICalcElement* a, const ICalcElement* b, int keepNegative)
{
    return Subtract(a ? a->Text() : QString(), b ? b->Text() : QString(), keepNegative);
}

QString Multiply(const QString& amount, double factor)
{
    if (IsBlank(amount))
        return QString();
    return QString::number(RoundIt(NumberOf(amount) * factor));
}

QString Multiply(const ICalcElement* amount, double factor)
{
    return Multiply(amount ? amount->Text() : QString(), factor);
}

QString clcOvr(const ICalcElement* calculated, const ICalcElement* override_)
{
    if (override_ && !override_->IsEmpty())
        return override_->Text();
    return calculated ? calculated->Text() : QString();
}

QString clcOvrS(const QString& calculated, const QString& override_)
{
    return IsBlank(override_) ? calculated : override_;
}

QString NumberOrNull(qint64 amount) { return amount == 0 ? QString() : QString::number(amount); }
QString PositiveOrNull(qint64 amount) { return amount > 0 ? QString::number(amount) : QString(); }

qint64 RoundIt(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double a = std::fabs(value);
    if (a >= 9.2e18)
        return value > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    // A product such as 0.35 * 10 lands a few units of the last place below
    // the half in binary; such a near-half still rounds away from zero.
    const double whole = std::floor(a);
    const double fraction = a - whole;
    const double tolerance = a * 4 * std::numeric_limits<double>::epsilon();
    const double rounded = fraction > 0 && fraction >= 0.5 - tolerance ? whole + 1 : whole;
    const auto result = static_cast<qint64>(rounded);
    return value < 0 ? -result : result;
}

qint64 min(qint64 a, qint64 b) { return a < b ? a : b; }
qint64 max(qint64 a, qint64 b) { return a > b ? a : b; }

QString RawDate(const ICalcElement* element) { return element ? RawDate(element->Text()) : QString(); }
