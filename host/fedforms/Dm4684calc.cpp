#include "host/fedforms/Dm4684calc.h"

#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcHelpers.h"

using namespace CalcDef;
using namespace Qt::StringLiterals;

TDm4684* Dm4684 = nullptr;

TDm4684::TDm4684() : TControlledDataModule(u"Dm4684"_s)
{
    // New entries take positions after these, never between them: a
    // position once written keeps its meaning in every file.
    CalcLayer->Build({
        Nul(u"Headers"_s,
            {Simple(u"FORM4684$"_s, u"io4684"_s, &io4684,
                    {El(u"ce4684Line20"_s, &ce4684Line20), El(u"ce4684Line21"_s, &ce4684Line21),
                     El(u"ce4684Line23"_s, &ce4684Line23), El(u"ce4684Line24"_s, &ce4684Line24),
                     El(u"ce4684Destroyed"_s, &ce4684Destroyed)})}),
        Nul(u"Loose_Elements"_s,
            {El(u"ce4684Line22"_s, &ce4684Line22), El(u"ce4684Line25"_s, &ce4684Line25),
             El(u"ce4684Line26"_s, &ce4684Line26), El(u"ce4684Line27"_s, &ce4684Line27),
             El(u"ce4684TotGain"_s, &ce4684TotGain), El(u"ce4684Line28"_s, &ce4684Line28),
             El(u"ce4684To4797Gain"_s, &ce4684To4797Gain), El(u"ce4684To4797Loss"_s, &ce4684To4797Loss)}),
    });
    if (!Dm4684)
        Dm4684 = this;
}

TDm4684::~TDm4684()
{
    if (Dm4684 == this)
        Dm4684 = nullptr;
}

void TDm4684::Calc4684()
{
    // The form skips line 22 unless the reimbursement exceeds the basis.
    const QString excess = Subtract(ce4684Line21, ce4684Line20, 0);
    ce4684Line22->SetText(AmountOf(excess) > 0 ? excess : QString());
    ce4684Line25->SetText(Subtract(ce4684Line23, ce4684Line24));
    ce4684Line26->SetText(ce4684Destroyed->AsBoolean() ? ce4684Line20->Text()
                                                        : SmallerOf(ce4684Line20->Text(), ce4684Line25->Text()));
    ce4684Line27->SetText(Subtract(ce4684Line26, ce4684Line21, 0));
    // One property: its own figures are the totals.
    ce4684TotGain->SetText(ce4684Line22->Text());
    ce4684Line28->SetText(ce4684Line27->Text());
    const bool any = !ce4684TotGain->IsEmpty() || !ce4684Line28->IsEmpty();
    const qint64 net = ce4684TotGain->AsAmount() - ce4684Line28->AsAmount();
    ce4684To4797Gain->SetText(any && net >= 0 ? QString::number(net) : QString());
    ce4684To4797Loss->SetText(any && net < 0 ? QString::number(net) : QString());
}

bool TDm4684::GetInUse() const
{
    for (const TCalcElement* entered : {ce4684Line20, ce4684Line21, ce4684Line23, ce4684Line24})
        if (!entered->IsEmpty())
            return true;
    return ce4684Destroyed->AsBoolean();
}

void TDm4684::Rollover()
{
    io4684->Rollover(QStringList());
    Calc4684();
}
