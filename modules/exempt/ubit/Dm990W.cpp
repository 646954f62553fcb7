// Form 990-W: next year's estimated tax on unrelated business taxable
// income, its four instalments and their due dates, and this year's
// overpayment credited against them.
#include "modules/exempt/ubit/Dm990TCalc.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/util/DateFuncs.h"

using namespace Qt::StringLiterals;

// Prefers the tax year the host interface reports and falls back to the module's return year when
// there is no interface.
int TDm990T::TaxYear() const
{
    if (TaxApi)
        return TaxApi->GetTaxYear().GetAsInt();
    return ReturnYear();
}

// Answers MM/15/YY, or an empty string for an invalid year end or an instalment outside 1 to 4.
// The day of the year end plays no part, and the month wraps once into the next year: a year
// ending in month 6 gives months 10 and 12, then 15 and 18, which become months 3 and 6 of the
// following year.
QString TDm990T::InstalmentDueDate(const QDate& fyEnd, int instalment)
{
    if (!fyEnd.isValid() || instalment < 1 || instalment > 4)
        return {};
    // 4, 6, 9 and 12 months after the month the year ends in.
    int month = fyEnd.month() + 3 * instalment + (instalment == 1 ? 1 : 0);
    int year = fyEnd.year();
    if (month > 12) {
        month -= 12;
        ++year;
    }
    return u"%1/15/%2"_s.arg(month, 2, 10, QLatin1Char('0')).arg(year % 100, 2, 10, QLatin1Char('0'));
}

// With truncating division, 1,003 gives a quarter of 250 and a remainder of 3, hence instalments
// of 251, 251, 251 and 250.
std::array<qint64, 4> TDm990T::Instalments(qint64 estimatedTax)
{
    // The remainder of the division by four falls on the first instalments,
    // so the four add up to the estimated tax.
    const qint64 quarter = estimatedTax / 4;
    const qint64 left = estimatedTax - 4 * quarter;
    return {quarter + (left >= 1 ? 1 : 0), quarter + (left >= 2 ? 1 : 0), quarter + (left >= 3 ? 1 : 0), quarter};
}

void TDm990T::Calc990W()
{
    // Corporate or trust rates are chosen by how the organization is taxed; without taxable income
    // the tax line is left empty.
    if (TaxedAsACorp())
        ceWTax->SetText(IsEmpty(ceWTaxableInc) ? QString() : CorporateTax(ceWTaxableInc->AsAmount(), TaxYear()));
    else
        ceWTax->SetText(IsEmpty(ceWTaxableInc) ? QString() : TrustTax(ceWTaxableInc->AsAmount(), TaxYear()));
    ceWTotalTax->SetText(AddEm({ceWTax, ceWAltMin}));
    ceWBalance->SetText(Subtract(ceWTotalTax, ceWEstTaxCred, 0));
    ceWTaxOutstanding->SetText(AddEm({ceWBalance, ceWOthTaxes}));
    ceWEstTaxClc->SetText(Subtract(ceWTaxOutstanding, ceWFuelCredit, 0));
    // Last year's tax, when entered, is a safe harbor the organization may pay instead.
    if (ceWPriorTax->IsEmpty())
        ceWEstTax->SetText(ceWEstTaxClc->Text());
    else
        ceWEstTax->SetText(QString::number(std::min(ceWEstTaxClc->AsAmount(), ceWPriorTax->AsAmount())));

    // A missing year-end element gives an invalid date, which leaves every due date empty.
    const ICalcElement* fyEndElement = FindCalcPath(u"DmNClc.ceFYEnd");
    const ICalcElement* hurricane = FindCalcPath(u"DmNClc.ceUseHurricaneDueDate");
    const QDate fyEnd = fyEndElement ? fyEndElement->AsDate() : QDate();
    TCalcElement* const dueDates[] = {ceWDueDateA, ceWDueDateB, ceWDueDateC, ceWDueDateD};
    for (int k = 0; k < 4; ++k) {
        QString due = GoodBusinessDay(InstalmentDueDate(fyEnd, k + 1), 1);
        // The hurricane adjustment is skipped when there is no federal module or the date is
        // empty.
        if (DmFed && !due.isEmpty())
            due = DmFed->BumpupDueDateForHurricaneToNextYear(due, hurricane && hurricane->AsBoolean());
        dueDates[k]->SetText(due);
    }

    TCalcElement* const calculated[] = {ceWInstAClc, ceWInstBClc, ceWInstCClc, ceWInstDClc};
    TCalcElement* const overrides[] = {ceWInstAOvr, ceWInstBOvr, ceWInstCOvr, ceWInstDOvr};
    TCalcElement* const instalments[] = {ceWInstA, ceWInstB, ceWInstC, ceWInstD};
    TCalcElement* const overpaid[] = {ceWOverpayA, ceWOverpayB, ceWOverpayC, ceWOverpayD};
    TCalcElement* const amountsDue[] = {ceWAmountDueA, ceWAmountDueB, ceWAmountDueC, ceWAmountDueD};
    const std::array<qint64, 4> amounts = Instalments(ceWEstTax->AsAmount());
    // This year's overpayment credited to next year, never more than was overpaid.
    qint64 credit = CreditedToNextYear();
    // The calculated amount is written before clcOvr chooses between it and the override. The
    // credit is used up from A to D, each instalment taking at most its own amount: a credit of
    // 1,500 on four instalments of 1,000 applies 1,000 and 500, leaving 0, 500, 1,000 and 1,000
    // due.
    for (int k = 0; k < 4; ++k) {
        calculated[k]->SetText(QString::number(amounts[size_t(k)]));
        instalments[k]->SetText(clcOvr(calculated[k], overrides[k]));
        const qint64 instalment = instalments[k]->AsAmount();
        // A negative instalment, possible through an override, takes no credit, so the credit
        // never grows.
        const qint64 applied = credit < 1 ? 0 : std::max<qint64>(0, std::min(instalment, credit));
        credit -= applied;
        overpaid[k]->SetText(QString::number(applied));
        amountsDue[k]->SetText(QString::number(instalment - applied));
    }
}

// Clears the computed lines only; the entries and the due dates keep their values.
void TDm990T::Blank990WTax()
{
    BlankOutElements({ceWTax, ceWTotalTax, ceWBalance, ceWTaxOutstanding, ceWEstTaxClc, ceWEstTax, ceWInstAClc,
                      ceWInstBClc, ceWInstCClc, ceWInstDClc, ceWInstA, ceWInstB, ceWInstC, ceWInstD, ceWOverpayA,
                      ceWOverpayB, ceWOverpayC, ceWOverpayD, ceWAmountDueA, ceWAmountDueB, ceWAmountDueC,
                      ceWAmountDueD});
}

// Both amounts are floored at zero before the smaller is taken: 800 credited against a 500
// overpayment gives 500, and a negative overpayment gives 0.
qint64 TDm990T::CreditedToNextYear() const
{
    return std::min(std::max<qint64>(0, ceT2Credited->AsAmount()), std::max<qint64>(0, ceT2OverPayment->AsAmount()));
}

// An instalment override puts the form in use even when the estimated tax is below 500.
bool TDm990T::Input990WGetInUse() const
{
    if (ceWEstTax->AsAmount() >= 500)
        return true;
    for (const TCalcElement* instalment : {ceWInstAOvr, ceWInstBOvr, ceWInstCOvr, ceWInstDOvr})
        if (!instalment->IsEmpty())
            return true;
    return false;
}
