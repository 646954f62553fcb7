// The federal forms the 990-T computation drives, in the order it drives
// them, and the figures of this return it hands them.
#include "modules/exempt/ubit/Dm990TCalc.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"

using namespace Qt::StringLiterals;

namespace {

template <class T>
T* Fed(QStringView name)
{
    return dynamic_cast<T*>(FindDataModule(name));
}

}  // namespace

void TDm990T::CalcSalesOfProperty() { ceT14797->SetText(QString()); }

void TDm990T::CalcCapitalGain() { ceT1CapGain->SetText(QString()); }

void TDm990T::SpreadDepreciationOnActivities() {}

QString TDm990T::QualifiedBusinessIncomeDeduction() { return {}; }

void TDm990T::CalcTrustTaxWorksheetAndCredits()
{
    if (ReturnYear() < 2021)
        ce990TFrgnTaxCred->SetText(ceT2ForTaxCred->Text());
    ce990TAltMin->SetText(clcOvr(ce990TAltMinClc, ceT2AltMin));
}

void TDm990T::CalcCorporateAltMinTax() { ce990TAltMin->SetText(clcOvr(ce990TAltMinClc, ceT2AltMin)); }

void TDm990T::CalcCorporateForeignTaxCredit() { ce990TFrgnTaxCred->SetText(ceT2ForTaxCred->Text()); }

void TDm990T::CalcBusinessCredits() { ceT2BusCred->SetText(QString()); }

void TDm990T::CalcPriorYearMinimumTax()
{
    ceT2PriorMinTax->SetText(ceT2PriorMinTaxOvr->Text());
    BlankOutElements({ceT2From8801, ceT2From8827});
    const TCalcElement* credit = TaxedAsATrust() ? ceT2From8801 : ceT2From8827;
    if (ceT2PriorMinTax->IsEmpty())
        ceT2PriorMinTax->SetText(credit->Text());
}

void TDm990T::CalcRecaptureTax() {}

void TDm990T::CalcPaymentsAndCredits()
{
    ceT2SmallEmpHIclc->SetText(QString());
    ceT2SmallEmpHI->SetText(clcOvr(ceT2SmallEmpHIclc, ceT2SmallEmpHIovr));
    ceT2EstTax->SetText(QString());
    ceT28868Tax->SetText(QString());
    ceT24136Clc->SetText(QString());
    // The override of the fuel credit was dropped from the form after 2020.
    ceT24136->SetText(ReturnYear() == 2020 ? clcOvr(ceT24136Clc, ceT24136Ovr) : ceT24136Clc->Text());
    ceT23800Payment->SetText(QString());
}

void TDm990T::CalcPenalty() { ceT2Penalty->SetText(QString()); }

void TDm990T::CalcFederalSchedules(QObject*) {}

QString TDm990T::CorporateTax(qint64, int) const { return {}; }

QString TDm990T::TrustTax(qint64, int) const { return {}; }

void TDm990T::CalcContributions()
{
    auto* f8283 = Fed<TDm8283>(u"Dm8283");
    if (!f8283) {
        ceT1From8283->SetText(QString());
        BlankOutElements({ceT1ContribExcess});
        ceT1Contrib->SetText(ceT1ContribOvr->Text());
        return;
    }
    const qint64 fromForm = AmountOf(f8283->cs8283->GetTotalCY()) + AmountOf(f8283->cs8283->GetTotalCash());
    ceT1From8283->SetText(QString::number(fromForm));
    if (!TaxedAsACorp()) {
        ceT1Contrib->SetText(clcOvr(ceT1From8283, ceT1ContribOvr));
        TclcPub526 limit(ceT1AllUnrelated->AsAmount(), *f8283->cs8283, *f8283->csContribCO);
        limit.LimitContrib();
        ceT1ContribExcess->SetText(QString::number(limit.UnusedCY()));
        if (ceT1ContribOvr->IsEmpty()) {
            qint64 contributions = std::max<qint64>(0, fromForm + AmountOf(f8283->csContribCO->GetTotal()));
            if (contributions > 0)
                contributions = std::max<qint64>(0, contributions - limit.UnusedCY());
            ceT1Contrib->SetText(QString::number(contributions));
        }
        return;
    }
    ceT1Contrib->SetText(ceT1ContribOvr->Text());
}

void TDm990T::RollValuesTo8801()
{
    auto* f8801 = Fed<TDm8801>(u"Dm8801");
    if (!f8801)
        return;
    // Only a trust carries its minimum tax into next year's Form 8801.
    if (!ceGenTType->Text().contains(u"trust")) {
        if (RecordHoldsEntries(f8801->io8801)) {
            f8801->io8801->Clear(true);
            f8801->io8801->MarkModified();
        }
        return;
    }
}
