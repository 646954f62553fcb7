#pragma once
// What the Form 990-T pages share: the data module's paths and its amounts.

#include "host/runtime/forms/PageDef.h"

#include <QString>

// Amounts of 13 digits still show whole, separators included.
inline constexpr int kT990AmountChars = 15;

inline QString T990Path(const QString& element) { return QStringLiteral("Dm990T.") + element; }

inline TControlDef T990Money(const QString& name, const QString& element)
{
    return PageDef::Amount(name, T990Path(element)).Chars(kT990AmountChars);
}
// A figure the computation gives: shown, never typed, passed over by Tab.
inline TControlDef T990Shown(const QString& name, const QString& element)
{
    return T990Money(name, element).Display();
}
