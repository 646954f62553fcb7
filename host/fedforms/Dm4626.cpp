#include "host/fedforms/Dm4626.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"

#include <algorithm>

using namespace CalcDef;
using namespace Qt::StringLiterals;

TDm4626* Dm4626 = nullptr;

TDm4626::TDm4626() : TControlledDataModule(u"Dm4626"_s), Form1118(std::make_unique<TDm1118>(*this))
{
    TDm1118& f = *Form1118;
    // The block stores what it holds; records of a fuller layout stay kept as read beside these.
    CalcLayer->Build({
        Nul(u"hb4626"_s,
            {Simple(u"FORM4626$"_s, u"io4626"_s, &io4626, {El(u"ce4626TentMinTax"_s, &ce4626TentMinTax)}),
             Simple(u"FORM1118$"_s, u"io1118"_s, &f.io1118,
                 {El(u"ce1118ForeignIncome"_s, &f.ce1118ForeignIncome),
                  El(u"ce1118TaxableIncome"_s, &f.ce1118TaxableIncome),
                  El(u"ce1118TaxesAvail"_s, &f.ce1118TaxesAvail)})},
            &hb4626),
        Nul(u"Loose_Elements"_s,
            {El(u"ce4626RegTax"_s, &ce4626RegTax), El(u"ce4626BEAT"_s, &ce4626BEAT), El(u"ce4626Tax"_s, &ce4626Tax),
             El(u"ce1118TaxInput"_s, &f.ce1118TaxInput), El(u"ce1118Limitation"_s, &f.ce1118Limitation),
             El(u"ce1118Credit"_s, &f.ce1118Credit)}),
    });
    if (!Dm4626)
        Dm4626 = this;
    if (!Dm1118)
        Dm1118 = Form1118.get();
}

TDm4626::~TDm4626()
{
    if (Dm1118 == Form1118.get())
        Dm1118 = nullptr;
    if (Dm4626 == this)
        Dm4626 = nullptr;
}

void TDm4626::Calc4626()
{
    if (ce4626TentMinTax->IsEmpty()) {
        ce4626Tax->SetText(QString());
        return;
    }
    ce4626Tax->SetAmount(std::max<qint64>(
        0, ce4626TentMinTax->AsAmount() - ce4626RegTax->AsAmount() - ce4626BEAT->AsAmount()));
}

void TDm4626::Rollover()
{
    RefuseKeptAsRead(*this, {io4626, Form1118->io1118}, u"Form 4626"_s, u"carryover"_s);
    EmptyRecord(io4626);
    Form1118->Rollover();
}
