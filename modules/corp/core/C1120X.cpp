// Form 1120-X: every column (a) and (c) figure is the preparer's entry;
// column (b) and the balance are figured from them.
#include "modules/corp/core/DmCCalc.h"

#include "host/runtime/calc/CalcHelpers.h"

#include <QLocale>

#include <algorithm>
#include <cstdlib>
#include <array>

using namespace Qt::StringLiterals;

QString TDmCClc::AmendedTaxableIncomeCheck() const
{
    // Column (c) is what the preparer typed: its line 2 holds the total
    // deductions with the net operating loss and special deductions (Form
    // 1120 lines 27 and 29c), so its line 3 is the corrected line 30. A line 3
    // apart from the return's taxable income is said, not figured away.
    if (ceXTaxIncRep->IsEmpty())
        return QString();
    const qint64 amended = ceXTaxIncRep->AsAmount();
    const qint64 returned = cePg1TaxableIncome->AsAmount();
    if (amended == returned)
        return QString();
    const auto figure = [](qint64 amount) { return QLocale(QLocale::English).toString(amount); };
    return u"Form 1120-X line 3, column (c), taxable income %1 differs from the taxable income of Form 1120, line 30, "
           u"%2, by %3: line 2, column (c), takes the total deductions with the net operating loss and special "
           u"deductions (Form 1120, lines 27 and 29c)."_s.arg(figure(amended), figure(returned),
                                                             figure(std::llabs(amended - returned)));
}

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
