// The 990-T computation: from the activities' totals to the unrelated
// business taxable income, the tax of a corporation or a trust, the proxy
// tax, credits, payments, the penalty and the balance, then the 990-W.
// The federal forms it drives are reached in Dm990TFed.cpp.
#include "modules/exempt/ubit/Dm990TCalc.h"

#include "modules/exempt/ubit/Tclc990TNOL.h"
#include "modules/exempt/ubit/Tclc990TSchA.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/NNeighbours.h"

using namespace Qt::StringLiterals;

namespace {

QString Amount(qint64 value) { return QString::number(value); }

// What the element holds as an amount, empty staying empty.
QString AmountTextOf(const QString& text) { return IsEmpty(text) ? QString() : Amount(AmountOf(text)); }

}  // namespace

void TDm990T::Calc990T()
{
    FWarnings.clear();
    ceGenTaxedAs->SetText(OrgedAsACorp() ? u"Corp"_s : u"Trust"_s);

    // Sales of property and capital gains come from the federal forms.
    CalcSalesOfProperty();
    CalcCapitalGain();

    // The override alone, for the activities' loss allocation; the full
    // deduction follows once the activities are figured.
    ceT1Contrib->SetText(ceT1ContribOvr->Text());
    SpreadDepreciationOnActivities();

    // The activities' totals open every pooled loss year afresh before
    // allocating it.
    cs990TSchA->CalcTotals();
    // The contribution limits are a share of this income: it is set first, or
    // the limits would follow the previous recalculation's income.
    ceT1AllUnrelated->SetText(cs990TSchA->GetUBTI());
    CalcContributions();

    const Tclc990TNOL* nol = cs990TSchA->NOL();
    ceNOLTotCarryover->SetText(NumberOrNull(nol->GetNOL2017TotalLossCO()));
    ceNOLTotUsed->SetText(nol->GetTotalDeduc());
    ceNOLTotRemaining->SetText(nol->GetTotalRemaining());

    ceT2BeforeNOL->SetText(Subtract(ceT1AllUnrelated, ceT1Contrib, -1));
    // With the pooled loss inside the activities' rows it is not taken again.
    ceT1NOLClc->SetText(ceNOLAllToSchA->AsBoolean() ? QString() : nol->GetNOL2017());
    ceT1NOL->SetText(clcOvr(ceT1NOLClc, ceT1NOLOvr));
    ceT1BeforeSpec->SetText(Subtract(ceT2BeforeNOL, ceT1NOL, -1));

    BlankOutElements({ceTSec199AClc, ceTSec199A});
    if (TaxedAsATrust()) {
        ceTSec199AClc->SetText(QualifiedBusinessIncomeDeduction());
        ceTSec199A->SetText(clcOvr(ceTSec199AClc, ceTSec199AOvr));
    }
    // The local units' grid, when it gives a deduction, stands for the
    // single figure entered beside it.
    ceT1SpecDed->SetText(ceTSpecDedBig->AsAmount() > 0 ? ceTSpecDedBig->Text() : ceTSpecDedSmall->Text());
    ceTTotalDeduc->SetText(AddEm({ceT1SpecDed, ceTSec199A}));
    ceT1UBTI->SetText(Subtract(ceT1BeforeSpec, ceTTotalDeduc, 0));

    BlankOutElements({ceT2CorpTax, ceT2TrustTax, ceT2Penalty, ceT2TaxDue, ceT2OverPayment, ceT2Refund,
                      ceT2CreditedApplied, ce990TAltMinClc, ce990TFrgnTaxCred});
    ce990TAltMin->SetText(ceT2AltMin->Text());
    if (TaxedAsACorp()) {
        ceT2CorpTax->SetText(CalcCorpTax(ceT1UBTI));
        ce990TFrgnTaxCred->SetText(ceT2ForTaxCred->Text());
    } else {
        ceT2TrustTax->SetText(CalcTrustTax(ceT1UBTI));
        CalcTrustTaxWorksheetAndCredits();
    }

    CalcProxyTax();
    if (ReturnYear() > 2022 && TaxedAsACorp())
        CalcCorporateAltMinTax();
    ceT2SubTot->SetText(
        AddEm({ceT2CorpTax, ceT2TrustTax, cePrxTax, ceTOtherTaxes, ce990TAltMin, ceT2NonCompFacil}));
    if (ReturnYear() > 2022 && TaxedAsACorp())
        CalcCorporateForeignTaxCredit();

    CalcBusinessCredits();
    CalcPriorYearMinimumTax();
    ceT2TotCred->SetText(AddEm({ce990TFrgnTaxCred, ceT2OthCred, ceT2BusCred, ceT2PriorMinTax}));
    ceT2TaxAfterCred->SetText(Subtract(ceT2SubTot, ceT2TotCred, 0));

    CalcRecaptureTax();
    ceT2TotOthTaxes->SetText(AddEm({ceT24255, ceT28611, ceT28697, ceT28866, ceT2OthTaxes}));
    ceT2TotTax->SetText(AddEm({ceT2TaxAfterCred, ceT2TotOthTaxes, ceTDeferredTax}));

    CalcPaymentsAndCredits();
    ceT2OtherCredTot->SetText(AddEm({ceT22439, ceT24136, ceT2OtherCred}));
    ceT2Payments->SetText(AddEm({ceT2PriorOverPayment, ceT2EstTax, ceT28868Tax, ceT2ForeignWH, ceT2BackupWH,
                                 ceT2SmallEmpHI, ceT23800Payment, ceT2OtherCredTot}));

    CalcPenalty();
    CalcBalance();

    Calc990W();
    RefuseTrustTaxWithoutRates();
    JDebug.Send(u"Trace"_s, u"Leaving 990T.RecalcAll"_s);
}

QString TDm990T::TrustTaxRefusal() const
{
    if (!TaxedAsATrust())
        return {};
    const int year = ReturnYear();
    if (!TDmSchD::HasTrustRateSchedule(year))
        return u"No trust tax rates for %1: the 990-T's tax of a trust cannot be figured for that year."_s.arg(year);
    const int estimateYear = TaxYear();
    if (!IsEmpty(ceWTaxableInc) && !TDmSchD::HasTrustRateSchedule(estimateYear))
        return u"No trust tax rates for %1: the 990-W's estimated tax cannot be figured for that year."_s.arg(
            estimateYear);
    return {};
}

void TDm990T::RefuseTrustTaxWithoutRates()
{
    // A trust's tax is its year's rate schedule: without it the return would
    // owe nothing, so the tax and every figure made of it stay empty and the
    // computation stops, naming the year.
    const QString refusal = TrustTaxRefusal();
    if (refusal.isEmpty())
        return;
    if (!TDmSchD::HasTrustRateSchedule(ReturnYear()))
        BlankOutElements({ceT2TrustTax, ceT2SubTot, ceT2TaxAfterCred, ceT2TotTax, ceT2TaxDue, ceT2OverPayment,
                          ceT2Refund, ceT2CreditedApplied, ceT2Penalty});
    Blank990WTax();
    throw ECalcError(refusal);
}

void TDm990T::CalcProxyTax()
{
    cePrxSubtract1->SetText(Subtract(cePrxDues, cePrxNondeduc, 0));
    cePrxSubtract2->SetText(Subtract(cePrxLobby, cePrxNondeduc, 0));
    // Without dues the lobbying line stands alone.
    if (cePrxDues->IsEmpty())
        cePrxSmaller1->SetText(cePrxSubtract2->Text());
    else
        cePrxSmaller1->SetText(Amount(std::min(cePrxSubtract1->AsAmount(), cePrxSubtract2->AsAmount())));
    cePrxRate->SetText(u"0.21"_s);
    cePrxTaxClc->SetText(Multiply(cePrxSmaller1, cePrxRate->Text().toDouble()));
    cePrxTax->SetText(clcOvr(cePrxTaxClc, ceT2ProxyTax));
}

void TDm990T::CalcBalance()
{
    const qint64 due = SumAmounts(SumAmounts(ceT2TotTax->AsAmount(), ceT2965TaxLiab->AsAmount(), ceT2965TaxLiab),
                                  ceT2Penalty->AsAmount(), ceT2Penalty);
    const qint64 payments = ceT2Payments->AsAmount();
    // The amount credited to next year is the preparer's entry and stays as
    // entered; the figures use no more of it than there is overpaid.
    const qint64 credited = std::max<qint64>(0, ceT2Credited->AsAmount());
    qint64 overpaid = 0;
    if (payments > due) {
        overpaid = payments - due;
        ceT2OverPayment->SetText(Amount(overpaid));
        const qint64 applied = CreditedToNextYear();
        ceT2CreditedApplied->SetText(ceT2Credited->IsEmpty() ? QString() : Amount(applied));
        ceT2Refund->SetText(Amount(overpaid - applied));
    } else {
        ceT2TaxDue->SetText(Amount(due - payments));
    }
    if (credited > overpaid)
        FWarnings.push_back(
            {ceT2Credited,
             overpaid > 0
                 ? u"The amount credited to next year's estimated tax (%1) is more than the overpayment (%2); "
                   "only %2 is credited and nothing is refunded."_s.arg(credited)
                       .arg(overpaid)
                 : u"The amount credited to next year's estimated tax (%1) is not used: there is no "
                   "overpayment."_s.arg(credited)});
}

QString TDm990T::CalcCorpTax(const ICalcElement* taxableIncome) const
{
    if (!taxableIncome || taxableIncome->IsEmpty())
        return {};
    if (taxableIncome->AsAmount() <= 0)
        return u"0"_s;
    return CorporateTax(taxableIncome->AsAmount(), ReturnYear());
}

QString TDm990T::CalcTrustTax(const ICalcElement* taxableIncome) const
{
    return AmountTextOf(TrustTax(taxableIncome ? taxableIncome->AsAmount() : 0, ReturnYear()));
}

void TDm990T::CalculateAllSchedules(QObject* sender)
{
    csTSpecificDed->CalcTotals();
    ceTSpecDedBig->SetText(csTSpecificDed->GetTotal());
    CalcFederalSchedules(sender);
}

void TDm990T::CalcSimpleSchedules(QObject* sender)
{
    const std::pair<TclcSimple*, TCalcElement*> grids[] = {
        {csT2OthTaxes.get(), ceT2OthTaxes}, {csTOthTax.get(), ceTOtherTaxes}, {csTOthCreds.get(), ceT2OtherCred}};
    for (const auto& [calculator, total] : grids)
        if (calculator->RecalcIfNeeded(sender))
            total->SetText(calculator->GetTotal());
}

int TDm990T::SchDHelpContext() const { return TaxedAsACorp() ? 65 : 54; }

void TDm990T::UpdateSchDHelpContext()
{
    if (OnSchDHelpContext)
        OnSchDHelpContext(SchDHelpContext());
}

void Connect990T(TExemptNeighbours& neighbours)
{
    auto& ubit = neighbours.Ubit;
    ubit.Calc4562ForPage1990T = [] {
        if (Dm990T)
            Dm990T->Calc4562ForPage1990T();
    };
    ubit.Calc990T = [] {
        if (Dm990T)
            Dm990T->Calc990T();
    };
    ubit.CalcSimpleSchedules = [](QObject* sender) {
        if (Dm990T)
            Dm990T->CalcSimpleSchedules(sender);
    };
    ubit.CalculateAllSchedules = [](QObject* sender) {
        if (Dm990T)
            Dm990T->CalculateAllSchedules(sender);
    };
}
