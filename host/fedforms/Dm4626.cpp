#include "host/fedforms/Dm4626.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"

#include <algorithm>

using namespace CalcDef;
using namespace Qt::StringLiterals;

TDm4626* Dm4626 = nullptr;

TDm4626::TDm4626() : TControlledDataModule(u"Dm4626"_s)
{
    // The block stores what it holds; records of a fuller layout stay kept as read beside these.
    CalcLayer->Build({
        Nul(u"hb4626"_s,
            {Simple(u"FORM4626$"_s, u"io4626"_s, &io4626, {El(u"ce4626TentMinTax"_s, &ce4626TentMinTax)}),
             Simple(u"FORM1118$"_s, u"io1118Old"_s, &io1118Old, {Reusable(3)})},
            &hb4626),
        Nul(u"Loose_Elements"_s,
            {El(u"ce4626RegTax"_s, &ce4626RegTax), El(u"ce4626BEAT"_s, &ce4626BEAT), El(u"ce4626Tax"_s, &ce4626Tax)}),
    });
    if (!Dm4626)
        Dm4626 = this;
}

TDm4626::~TDm4626()
{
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
    RefuseKeptAsRead(*this, {io4626, io1118Old}, u"Form 4626"_s, u"carryover"_s);
    EmptyRecord(io4626);
    EmptyRecord(io1118Old);
}
