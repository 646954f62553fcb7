#include "host/fedforms/Dm8936.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"

#include <algorithm>

using namespace CalcDef;
using namespace Qt::StringLiterals;

TDm8936* Dm8936 = nullptr;

TDm8936::TDm8936() : TControlledDataModule(u"Dm8936"_s)
{
    CalcLayer->Build({
        Nul(u"Headers"_s, {Simple(u"FORM8936$"_s, u"io8936"_s, &io8936, {}),
                 Simple(u"FORM8936VEH$"_s, u"io8936Veh"_s, &io8936Veh, {}),
                 Simple(u"FORM8936CARS$"_s, u"io8936Cars"_s, &io8936Cars, {})}),
    });
    if (!Dm8936)
        Dm8936 = this;
}

TDm8936::~TDm8936()
{
    if (Dm8936 == this)
        Dm8936 = nullptr;
}

void TDm8936::Rollover()
{
    // Vehicles placed in service in the year; the unused credit carries on Form 3800.
    for (TCalcHeader* record : std::initializer_list<TCalcHeader*>{io8936, io8936Veh, io8936Cars})
        EmptyRecord(record);
}


