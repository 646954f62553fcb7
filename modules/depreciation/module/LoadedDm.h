#pragma once
// The client's depreciation data module, for the return object, the menu and
// the pages, none of which can go on without one.

#include "modules/depreciation/engine/DmDCalc.h"

#include "host/runtime/util/Exceptions.h"

#include <QString>

inline TDmDClc& LoadedDm()
{
    if (!DmDClc)
        throw Exception(QStringLiteral("The depreciation data module is not loaded."));
    return *DmDClc;
}
