// Form 1120-X: every column (a) and (c) figure is the preparer's entry;
// column (b) and the balance are figured from them.
#include "modules/corp/core/DmCCalc.h"

#include "host/runtime/calc/CalcHelpers.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

void TDmCClc::Calc1120x()
{
    BlankOutElements({ceXTaxIncClc, ceXTaxIncRep});
    if (!ceXTotIncClc->IsEmpty() || !ceXTotDedClc->IsEmpty())
        ceXTaxIncClc->SetText(Subtract(ceXTotIncClc, ceXTotDedClc));
    if (!ceXTotIncRep->IsEmpty() || !ceXTotDedRep->IsEmpty())
        ceXTaxIncRep->SetText(Subtract(ceXTotIncRep, ceXTotDedRep));

    ceXPaidClc->SetText(Subtract(AddEm({ceXPriorYrClc, ceXEstTaxClc}), ceXRefundClc->Text()));
    ceXPaidRep->SetText(Subtract(AddEm({ceXPriorYrRep, ceXEstTaxRep}), ceXRefundRep->Text()));

    // Column (b) only where column (c) gives the correct amount.
    const std::array<std::array<TCalcElement*, 3>, 11> lines = {{
        {ceXTotIncClc, ceXTotIncRep, ceXTotIncChg},
        {ceXTotDedClc, ceXTotDedRep, ceXTotDedChg},
        {ceXTaxIncClc, ceXTaxIncRep, ceXTaxIncChg},
        {ceXTaxClc, ceXTaxRep, ceXTaxChg},
        {ceXPriorYrClc, ceXPriorYrRep, ceXPriorYrChg},
        {ceXEstTaxClc, ceXEstTaxRep, ceXEstTaxChg},
        {ceXRefundClc, ceXRefundRep, ceXRefundChg},
        {ceXPaidClc, ceXPaidRep, ceXPaidChg},
        {ceX7004Clc, ceX7004Rep, ceX7004Chg},
        {ceXInvCoClc, ceXInvCoRep, ceXInvCoChg},
        {ceXFuelCredClc, ceXFuelCredRep, ceXFuelCredChg},
    }};
    for (const auto& [original, correct, change] : lines)
        change->SetText(correct->IsEmpty() ? QString() : Subtract(correct, original));

    ceXPayAndCred->SetText(AddEm({ceXTaxPaid, ceXPaidRep, ceX7004Rep, ceXInvCoRep, ceXFuelCredRep}));
    ceXOwe->SetText(Subtract(ceXPayAndCred, ceXoverpay));
    const qint64 tax = ceXTaxRep->AsAmount();
    const qint64 paid = ceXOwe->AsAmount();
    ceXDue->SetAmount(std::max<qint64>(0, tax - paid));
    ceXOverpay2->SetAmount(std::max<qint64>(0, paid - tax));
    // The form credits to next year's estimated tax no more than the
    // overpayment, and nothing while tax is due.
    if (ceXDue->AsAmount() > 0) {
        BlankOutElements({ceXCredited, ceXRefund});
    } else if (ceXOverpay2->AsAmount() > 0) {
        // The preparer's choice stands as typed; no more than the
        // overpayment is credited.
        ceXCredited->SetText(ceXCreditedOvr->IsEmpty() ? QString()
                             : ceXOverpay2->AsAmount() < ceXCreditedOvr->AsAmount() ? ceXOverpay2->Text()
                                                                                     : ceXCreditedOvr->Text());
        ceXRefund->SetText(Subtract(ceXOverpay2, ceXCredited, 0));
    } else {
        ceXDue->SetText(u"0"_s);
        ceXOverpay2->SetText(u"0"_s);
        BlankOutElements({ceXCredited, ceXRefund});
    }
}
