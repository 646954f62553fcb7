#include "host/fedforms/Dm8826.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"

using namespace CalcDef;
using namespace Qt::StringLiterals;

TDm8826* Dm8826 = nullptr;

TDm8826::TDm8826() : TControlledDataModule(u"Dm8826"_s)
{
    CalcLayer->Build({
        Nul(u"Headers"_s, {Simple(u"FORM8826$"_s, u"io8826"_s, &io8826,
                                  {El(u"ce8826CreditEntered"_s, &ce8826CreditEntered)})}),
        Nul(u"Loose_Elements"_s, {El(u"ce8826Credit"_s, &ce8826Credit)}),
    });
    if (!Dm8826)
        Dm8826 = this;
}

TDm8826::~TDm8826()
{
    if (Dm8826 == this)
        Dm8826 = nullptr;
}

void TDm8826::Calc8826() { SetFigure(ce8826Credit, TFigure::Of(ce8826CreditEntered)); }

void TDm8826::Rollover()
{
    EmptyRecord(io8826);
}
