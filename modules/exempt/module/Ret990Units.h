#pragma once
// What the units of the exempt-organization return object share: the
// application object and the main data module, each raising a clear error
// when it is not there.

#include "host/app/TaxInterface.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/DmNCalc.h"

namespace Ret990Units {

inline TTaxInterface& Api()
{
    if (!TaxApi)
        throw Exception(QStringLiteral("The exempt-organization return needs the application object."));
    return *TaxApi;
}

inline TDmNClc& Dm()
{
    if (!DmNClc)
        throw Exception(QStringLiteral("The exempt-organization data module is not loaded."));
    return *DmNClc;
}

inline QString TwoDigitTaxYear() { return Api().GetTaxYear().GetAs2str(); }

}  // namespace Ret990Units
