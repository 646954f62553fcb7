/*
 * Form 8941's data module builds one record holding the entered credit, a second record with no
 * elements, and a loose element for the calculated credit. Calc8941 copies the entered credit to
 * the calculated one, and Rollover empties both records.
 */
#include "host/fedforms/Dm8941.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"

#include <algorithm>

using namespace CalcDef;
using namespace Qt::StringLiterals;

TDm8941* Dm8941 = nullptr;

TDm8941::TDm8941() : TControlledDataModule(u"Dm8941"_s)
{
    CalcLayer->Build({
        Nul(u"Headers"_s,
            {Simple(u"FORM8941$"_s, u"io8941"_s, &io8941, {El(u"ce8941CreditEntered"_s, &ce8941CreditEntered)}),
             Simple(u"FORM8941SCH$"_s, u"io8941Sch"_s, &io8941Sch, {})}),
        Nul(u"Loose_Elements"_s, {El(u"ce8941Credit"_s, &ce8941Credit)}),
    });
    // The first instance built becomes the global Dm8941, and the destructor clears the global
    // only when it names this one.
    if (!Dm8941)
        Dm8941 = this;
}

TDm8941::~TDm8941()
{
    if (Dm8941 == this)
        Dm8941 = nullptr;
}

void TDm8941::Rollover()
{
    // The year's premiums and employees.
    EmptyRecord(io8941);
    EmptyRecord(io8941Sch);
}

void TDm8941::Calc8941() { SetFigure(ce8941Credit, TFigure::Of(ce8941CreditEntered)); }
