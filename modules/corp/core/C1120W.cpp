// Form 1120-W, the estimated tax worksheet for the tax year after the
// return's: the required annual payment in four instalments, less the
// overpayment the return credits to them.
#include "modules/corp/core/DmCCalc.h"

#include "host/runtime/calc/CalcHelpers.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// IRC 6655(c): the 15th day of the 4th, 6th, 9th and 12th months of the year.
constexpr std::array<int, 4> EstimateMonths = {4, 6, 9, 12};
// IRC 6655(f): no addition under 500 dollars of tax.
constexpr qint64 EstimateThreshold = 500;

}  // namespace

void TDmCClc::Calc1120w()
{
    const std::array<TCalcElement*, 4> dates = {ceWDueDatea, ceWDueDateb, ceWDueDatec, ceWDueDated};
    const std::array<TCalcElement*, 4> gross = {ceWInstall1, ceWInstall2, ceWInstall3, ceWInstall4};
    const std::array<TCalcElement*, 4> overpaid = {ceWOverpay1, ceWOverpay2, ceWOverpay3, ceWOverpay4};
    const std::array<TCalcElement*, 4> net = {ceWNet1, ceWNet2, ceWNet3, ceWNet4};
    const std::array<TCalcElement*, 4> overrides = {ceWOvr1, ceWOvr2, ceWOvr3, ceWOvr4};
    const std::array<TCalcElement*, 4> toPay = {ceWInsta, ceWInstb, ceWInstc, ceWInstd};

    ceWTaxClc->SetText(CalcTax(ceWTaxInc));
    ceWTaxMinusCred->SetText(Subtract(ceWTaxClc, ceWEstTaxCred));
    ceWTaxLessFuel->SetText(AddEm({ceWTaxMinusCred, ceWRecapTax}));
    ceWEstTaxClc->SetText(Subtract(ceWTaxLessFuel, ceWFuelTaxCred));

    for (std::size_t n = 0; n < dates.size(); ++n)
        dates[n]->SetText(DueOnThe15th(dtFYEnd, EstimateMonths[n], n < 2));

    const auto blankInstalments = [&] {
        ceWYrlyPayClc->SetText(QString());
        for (std::size_t n = 0; n < gross.size(); ++n)
            BlankOutElements({gross[n], overpaid[n], net[n], toPay[n]});
    };
    if (ceWEstTaxClc->AsAmount() < EstimateThreshold && ceWYrlyPayOvr->IsEmpty()) {
        blankInstalments();
        ceWYrlyPay->SetText(QString());
        return;
    }

    // The year's tax caps the payment only when the return showed a tax
    // (IRC 6655(d)(1)(B)(ii)): a year with none gives no such exception.
    ceWPriorYrTax->SetText(clcOvrS(ceWPriorYrTaxClc->Text(), ceWPriorYrTaxOvr->Text()));
    if (!ceWPriorYrTax->IsEmpty() && ceWPriorYrTax->AsAmount() > 0)
        ceWYrlyPayClc->SetAmount(std::min(ceWPriorYrTax->AsAmount(), ceWEstTaxClc->AsAmount()));
    else
        ceWYrlyPayClc->SetText(ceWEstTaxClc->Text());
    ceWYrlyPay->SetText(clcOvr(ceWYrlyPayClc, ceWYrlyPayOvr));

    // The odd dollars go to the earliest instalments.
    const qint64 annual = ceWYrlyPay->AsAmount();
    const qint64 base = annual / 4;
    const qint64 odd = annual % 4;
    for (std::size_t n = 0; n < gross.size(); ++n)
        gross[n]->SetAmount(base + (qint64(n) < odd ? 1 : 0));

    for (std::size_t n = 0; n < gross.size(); ++n)
        BlankOutElements({overpaid[n], net[n], toPay[n]});
    qint64 left = cePg1Credited->AsAmount();
    for (std::size_t n = 0; n < gross.size() && left > 0; ++n) {
        const qint64 applied = std::min(gross[n]->AsAmount(), left);
        overpaid[n]->SetAmount(applied);
        left -= applied;
    }
    for (std::size_t n = 0; n < gross.size(); ++n) {
        net[n]->SetText(Subtract(gross[n], overpaid[n], 0));
        toPay[n]->SetText(clcOvrS(net[n]->Text(), overrides[n]->Text()));
    }
}
