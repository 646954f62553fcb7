#pragma once
// Reading the return's elements as the e-file writers and checks do.

#include "host/runtime/calc/CalcElement.h"

#include <QString>

namespace XmlReads {

// A missing element reads as blank.
inline QString TextOf(const ICalcElement* element) { return element ? element->Text() : QString(); }

// The same without a copy, for the writers that read many elements.
inline const QString& Text(const ICalcElement* element)
{
    static const QString none;
    return element ? element->Text() : none;
}

inline bool Blank(const QString& text) { return text.trimmed().isEmpty(); }

// A missing element's amount is 0.
inline qint64 A(const ICalcElement* element) { return element ? element->AsAmount() : 0; }

inline bool No(const ICalcElement* element) { return element->Text() == u"N"; }

// A PIN the IRS takes: a number, and not 0.
inline bool PinIsNumberNotZero(const QString& pin)
{
    bool ok = false;
    const qint64 value = pin.trimmed().toLongLong(&ok);
    return ok && value != 0;
}

}  // namespace XmlReads
