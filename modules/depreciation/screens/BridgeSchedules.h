#pragma once
// The Form 4562 bridge of the client's depreciation register, as the set-up
// and Section 179 dialogs reach it: none when no register is loaded.

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/cl4562Zaz.h"

#include "host/runtime/calc/CalcSchedule.h"

inline TZazBridgeAccess* RegisterBridgeAccess() { return DmDClc ? DmDClc->cs4562Zaz : nullptr; }

// The bridge table of an activity; none without a register.
inline TCalcSchedule* RegisterBridgeSch(int activity)
{
    TZazBridgeAccess* access = RegisterBridgeAccess();
    return access ? access->GetBridgeSch(activity) : nullptr;
}
