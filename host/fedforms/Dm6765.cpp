/*
 * Form 6765's credit of section A or B and its payroll election are entered in one record. Two
 * loose elements hold sections C and D, each emptied while its driving entry is empty. The first
 * instance built becomes the global Dm6765, and only that instance clears it.
 */
#include "host/fedforms/Dm6765.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"

#include <algorithm>

using namespace CalcDef;
using namespace Qt::StringLiterals;

TDm6765* Dm6765 = nullptr;

TDm6765::TDm6765() : TControlledDataModule(u"Dm6765"_s)
{
    CalcLayer->Build({
        Nul(u"Headers"_s,
            {Simple(u"FORM6765$"_s, u"io6765"_s, &io6765,
                    {El(u"ce6765CreditAB"_s, &ce6765CreditAB), El(u"ce6765PayrollElect"_s, &ce6765PayrollElect)})}),
        Nul(u"Loose_Elements"_s,
            {El(u"ce6765Credit"_s, &ce6765Credit), El(u"ce6765PayrollCredit"_s, &ce6765PayrollCredit)}),
    });
    if (!Dm6765)
        Dm6765 = this;
}

TDm6765::~TDm6765()
{
    if (Dm6765 == this)
        Dm6765 = nullptr;
}

void TDm6765::Rollover()
{
    // The year's research expenses and base figures; the unused credit
    // carries on Form 3800.
    EmptyRecord(io6765);
}

void TDm6765::Calc6765C()
{
    if (ce6765CreditAB->IsEmpty()) {
        ce6765Credit->SetText(QString());
        return;
    }
    // A negative election counts as 0. A credit of 1000 with an election of 300 gives 700; with an
    // election of 1500 it gives 0.
    ce6765Credit->SetAmount(
        std::max<qint64>(0, ce6765CreditAB->AsAmount() - std::max<qint64>(0, ce6765PayrollElect->AsAmount())));
}

void TDm6765::Calc6765D()
{
    if (ce6765PayrollElect->IsEmpty()) {
        ce6765PayrollCredit->SetText(QString());
        return;
    }
    // The upper bound is held at 0 or more, so std::clamp never gets an upper bound below its
    // lower one. An election of 1500 against a credit of 1000 gives 1000; a credit of -200 gives
    // 0.
    ce6765PayrollCredit->SetAmount(
        std::clamp<qint64>(ce6765PayrollElect->AsAmount(), 0, std::max<qint64>(0, ce6765CreditAB->AsAmount())));
}
