#pragma once
// What the e-file writers and checks read of the module's state besides the
// return's elements: its page descriptors, the print slots, the status.

#include "host/app/DmCommon.h"
#include "host/runtime/calc/CalcElement.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"

#include <QString>

namespace XmlModule {

// A page of the module's descriptors; none while the module has none.
inline TQoformInfo* Page(TQoformInfo* TNDescriptors::*page) { return NForms ? NForms->*page : nullptr; }

// A print slot the page's print preparation filled.
inline QString Slot(int n) { return DmCommon ? DmCommon->cePrint(n)->Text() : QString(); }

inline QString Status() { return DmNClc ? DmNClc->ExemptStatus() : QString(); }

}  // namespace XmlModule
