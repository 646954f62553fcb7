#include "host/fedforms/Dm4136.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"

#include <algorithm>

using namespace CalcDef;
using namespace Qt::StringLiterals;

TDm4136* Dm4136 = nullptr;

TDm4136::TDm4136() : TControlledDataModule(u"Dm4136"_s)
{
    CalcLayer->Build({
        Nul(u"Headers"_s, {Simple(u"FORM4136SCH$"_s, u"io4136Sch"_s, &io4136Sch,
                     {El(u"ce4136CreditEntered"_s, &ce4136CreditEntered)}),
                 Simple(u"FORM4136MISC$"_s, u"io4136RegNum"_s, &io4136RegNum, {})}),
        Nul(u"Loose_Elements"_s, {El(u"ce4136Credit"_s, &ce4136Credit)}),
    });
    if (!Dm4136)
        Dm4136 = this;
}

TDm4136::~TDm4136()
{
    if (Dm4136 == this)
        Dm4136 = nullptr;
}

void TDm4136::Rollover()
{
    // The year's fuel goes; the registration numbers are the organization's
    // and stay.
    EmptyRecord(io4136Sch);
}

void TDm4136::Calc4136() { SetFigure(ce4136Credit, TFigure::Of(ce4136CreditEntered)); }
