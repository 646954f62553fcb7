#pragma once
// Writing the host's print slots ("DmCommon.cePrint" + n), as the print
// events of the 990 family fill them.

#include "host/app/DmCommon.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/util/Exceptions.h"

namespace PrintSlots {

// Line A of a return's first page: the year its fiscal or short year begins
// in, beside the month and day (the official form prints the year there).
constexpr int FYBeginYearSlot = 37;

inline TDmCommon& Common()
{
    if (!DmCommon)
        throw Exception(QStringLiteral("The print pages need the common data module for their print slots."));
    return *DmCommon;
}

inline TCalcElement* Slot(int n) { return Common().cePrint(n); }
inline void Put(int n, const QString& text) { Slot(n)->SetText(text); }
inline void Put(int n, const ICalcElement* element) { Slot(n)->SetText(element->Text()); }
inline void PutAmount(int n, qint64 amount) { Slot(n)->SetAmount(amount); }
inline void PutFlag(int n, bool on) { Slot(n)->SetBoolean(on); }

}  // namespace PrintSlots
