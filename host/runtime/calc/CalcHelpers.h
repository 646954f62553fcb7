#pragma once
// The text-amount routines every computation uses. Amounts are whole dollars
// held as text; an empty element counts as zero, and a result that no input
// contributed to stays empty so a form line the preparer never touched prints
// blank instead of "0".
//
// A result beyond the amount range (MaxAmount either way) raises ECalcError
// naming the element, or the figures, that took it there. It never wraps
// round and never stops at the limit: either would print a figure the return
// does not hold, with nothing to show it.

#include "host/runtime/calc/CalcElement.h"

#include <initializer_list>
#include <vector>

using TElementList = std::initializer_list<const ICalcElement*>;

// total + amount, where amount is what `from` holds (null: a figure of no
// element). The one range check of every sum: AddEm, Subtract, the
// calculators' running totals.
qint64 SumAmounts(qint64 total, qint64 amount, const ICalcElement* from);
inline void AddAmount(qint64& total, qint64 amount, const ICalcElement* from)
{
    total = SumAmounts(total, amount, from);
}

// The sum as text; empty when no element holds a value.
QString AddEm(TElementList elements);
QString AddEm(const std::vector<const ICalcElement*>& elements);
// The same for figures that are no element's, as the calculators' totals.
QString AddTexts(std::initializer_list<QString> amounts);
void BlankOutElements(std::initializer_list<ICalcElement*> elements);
bool IsEmpty(const ICalcElement* element);
bool IsEmpty(const QString& text);

// a - b as text. keepNegative (-1, true) keeps a negative result; 0 gives 0
// instead. Empty when both are empty.
QString Subtract(const QString& a, const QString& b, int keepNegative = -1);
QString Subtract(const ICalcElement* a, const ICalcElement* b, int keepNegative = -1);
// An amount times a rate, rounded to whole dollars; empty for an empty amount.
QString Multiply(const QString& amount, double factor);
QString Multiply(const ICalcElement* amount, double factor);

// The preparer's override when it is not empty, else the calculated value.
QString clcOvr(const ICalcElement* calculated, const ICalcElement* override_);
QString clcOvrS(const QString& calculated, const QString& override_);

QString NumberOrNull(qint64 amount);    // empty when zero
QString PositiveOrNull(qint64 amount);  // empty unless above zero
// Whole dollars, halves away from zero. Beyond the amount range it stops at
// MaxAmount (either way); callers whose figure must not stop check first, as
// Multiply does.
qint64 RoundIt(double value);
qint64 min(qint64 a, qint64 b);
qint64 max(qint64 a, qint64 b);

// The element's text when it holds a date, else empty.
QString RawDate(const ICalcElement* element);
