#include "host/fedforms/Dm8586.h"

#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"

using namespace CalcDef;
using namespace Qt::StringLiterals;

TDm8586* Dm8586 = nullptr;

TDm8586::TDm8586() : TControlledDataModule(u"Dm8586"_s)
{
    CalcLayer->Build({
        Nul(u"Headers"_s,
            {Simple(u"FORM8586$"_s, u"io8586"_s, &io8586, {El(u"ce8586CreditEntered"_s, &ce8586CreditEntered)}),
             Simple(u"FORM8609A$"_s, u"io8609A"_s, &io8609A, {})}),
        Nul(u"Loose_Elements"_s, {El(u"ce8586Credit"_s, &ce8586Credit)}),
    });
    if (!Dm8586)
        Dm8586 = this;
}

TDm8586::~TDm8586()
{
    if (Dm8586 == this)
        Dm8586 = nullptr;
}

void TDm8586::Calc8586() { SetFigure(ce8586Credit, TFigure::Of(ce8586CreditEntered)); }

void TDm8586::Rollover()
{
    if (ce8586CreditEntered->IsEmpty())
        return;
    ce8586CreditEntered->SetText(QString());
    io8586->MarkModified();
}
