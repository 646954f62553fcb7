#include "host/fedforms/Dm4952calc.h"

#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcHelpers.h"

#include <algorithm>

using namespace CalcDef;
using namespace Qt::StringLiterals;

TDm4952* Dm4952 = nullptr;

TDm4952::TDm4952() : TControlledDataModule(u"Dm4952"_s)
{
    // New entries take positions after these, never between them: a
    // position once written keeps its meaning in every file.
    CalcLayer->Build({
        Nul(u"Headers"_s,
            {Simple(u"FORM4952$"_s, u"io4952"_s, &io4952,
                    {El(u"ce4952Line1"_s, &ce4952Line1), El(u"ce4952Line2"_s, &ce4952Line2),
                     El(u"ce4952Line4a"_s, &ce4952Line4a), El(u"ce4952Line4b"_s, &ce4952Line4b),
                     El(u"ce4952Line4d"_s, &ce4952Line4d), El(u"ce4952NetCapGain"_s, &ce4952NetCapGain),
                     El(u"ce4952Line4g"_s, &ce4952Line4g), El(u"ce4952Line5"_s, &ce4952Line5)})}),
        Nul(u"Loose_Elements"_s,
            {El(u"ce4952Line3"_s, &ce4952Line3), El(u"ce4952Line4c"_s, &ce4952Line4c),
             El(u"ce4952Line4e"_s, &ce4952Line4e), El(u"ce4952Line4f"_s, &ce4952Line4f),
             El(u"ce4952Line4h"_s, &ce4952Line4h), El(u"ce4952Line6"_s, &ce4952Line6),
             El(u"ce4952Line7"_s, &ce4952Line7), El(u"ce4952Line8"_s, &ce4952Line8)}),
    });
    // A later instance, such as one made in a test, does not replace the registered module.
    if (!Dm4952)
        Dm4952 = this;
}

TDm4952::~TDm4952()
{
    if (Dm4952 == this)
        Dm4952 = nullptr;
}

void TDm4952::Calc4952()
{
    ce4952Line3->SetText(AddEm({ce4952Line1, ce4952Line2}));
    ce4952Line4c->SetText(Subtract(ce4952Line4a, ce4952Line4b, 0));
    // A net capital gain is never below zero: a loss entered there adds
    // nothing to line 4f.
    const QString smaller = SmallerOf(ce4952Line4d->Text(), ce4952NetCapGain->Text());
    ce4952Line4e->SetText(smaller.isEmpty() ? smaller : QString::number(std::max<qint64>(0, AmountOf(smaller))));
    ce4952Line4f->SetText(Subtract(ce4952Line4d, ce4952Line4e, 0));
    ce4952Line4h->SetText(AddEm({ce4952Line4c, ce4952Line4f, ce4952Line4g}));
    ce4952Line6->SetText(Subtract(ce4952Line4h, ce4952Line5, 0));
    ce4952Line7->SetText(Subtract(ce4952Line3, ce4952Line6, 0));
    ce4952Line8->SetText(SmallerOf(ce4952Line3->Text(), ce4952Line6->Text()));
}

void TDm4952::Rollover()
{
    Calc4952();
    const QString disallowed = AmountOf(ce4952Line7->Text()) > 0 ? ce4952Line7->Text() : QString();
    io4952->Rollover(QStringList());
    ce4952Line2->SetText(disallowed);
    Calc4952();
}
