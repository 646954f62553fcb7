// The federal forms the 990-T computation drives, in the order it drives
// them, and the figures of this return it hands them while they calculate.
// A form whose module is not made leaves its figures empty.
#include "modules/exempt/ubit/Dm990TCalc.h"

#include "modules/exempt/ubit/Tclc990TSchA.h"

#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/Dm4626.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"

using namespace Qt::StringLiterals;

namespace {

QString TextOf(const ICalcElement* element) { return element ? element->Text() : QString(); }

// The tax the prior-year minimum tax credit may offset: the tax before
// credits less the foreign, other and business credits.
qint64 TaxLessCredits(const TDm990T& t)
{
    return t.ceT2SubTot->AsAmount() - t.ce990TFrgnTaxCred->AsAmount() - t.ceT2OthCred->AsAmount() -
           t.ceT2BusCred->AsAmount();
}

}  // namespace

// ---------------------------------------------------------------- sales and capital gains

void TDm990T::CalcSalesOfProperty()
{
    ceT14797->SetText(QString());
    if (Dm8824)
        Dm8824->Calc8824();
    // The installment sales' totals before Form 4797 takes them.
    if (Dm6252)
        Dm6252->CalculateAllSchedules(nullptr);
    if (Dm4797) {
        Dm4797->CalcTotals();
        Dm4797->ce47976252LT->SetText(Dm6252 ? Dm6252->ce6252To4797LT->Text() : QString());
        Dm4797->ce47976252ST->SetText(Dm6252 ? Dm6252->ce6252To4797ST->Text() : QString());
        Dm4797->ce47978824LT->SetText(Dm8824 ? Dm8824->ce8824To4797LT->Text() : QString());
        Dm4797->ce47978824ST->SetText(Dm8824 ? Dm8824->ce8824To4797ST->Text() : QString());
        Dm4797->Calc4797();
        ceT14797->SetText(Dm4797->ce4797OrdinaryGain->Text());
    }
    if (!DmSchD)
        return;
    DmSchD->ce1120D4797->SetText(QString());
    DmSchD->ce1041D4797->SetText(QString());
    if (!Dm4797 || Dm4797->ce4797Sec1231Net->AsAmount() <= 0)
        return;
    // The section 1231 gain left after the prior years' nonrecaptured losses.
    QString gain = Dm4797->ce4797Sec1231Net->Text();
    if (Dm4797->ce4797PriorLosses->AsAmount() != 0)
        gain = Dm4797->ce4797GainAfterLosses->AsAmount() > 0 ? Dm4797->ce4797GainAfterLosses->Text() : QString();
    (TaxedAsACorp() ? DmSchD->ce1120D4797 : DmSchD->ce1041D4797)->SetText(gain);
}

void TDm990T::CalcCapitalGain()
{
    ceT1CapGain->SetText(QString());
    if (!DmSchD)
        return;
    DmSchD->SetFinalReturn(false);
    DmSchD->SetGrantorTrust(false);
    TakeInstallmentSalesIntoScheduleD();
    if (TaxedAsACorp()) {
        DmSchD->Calc1120D();
        ceT1CapGain->SetText(DmSchD->ce1120DNetCapGain->Text());
        return;
    }
    if (Dm4952)
        Dm4952->Calc4952();
    DmSchD->Calc1041D();
    const qint64 net = DmSchD->ce1041DNetGain->AsAmount();
    // A trust deducts only the loss allowed this year.
    if (net > 0)
        ceT1CapGain->SetText(DmSchD->ce1041DNetGain->Text());
    else if (net < 0)
        ceT1CapGain->SetText(QString::number(-DmSchD->ce1041DLossAllowed->AsAmount()));
}

void TDm990T::SpreadDepreciationOnActivities()
{
    if (!dm4562)
        return;
    // Form code 6: the forms of the 990-T's Schedule A activities.
    dm4562->SpreadToActivityRows(*dm4562->csCalculatedAssets(), 6, so990TSchA, u"AmortClc"_s, u"ZazClc"_s);
    dm4562->SpreadToActivityRows(*dm4562->csManualAssets(), 6, so990TSchA, u"AmortManual"_s, u"ZazManual"_s);
}

QString TDm990T::QualifiedBusinessIncomeDeduction()
{
    if (!Dm8995)
        return {};
    Dm8995->Calc8995([this] { Get8995ReturnValues(); });
    return Dm8995->ce8995Deduction->Text();
}

// ---------------------------------------------------------------- tax

QString TDm990T::CorporateTax(qint64 taxableIncome, int year) const
{
    return QString::number(TDmSchD::CorpTaxOn(taxableIncome, year));
}

QString TDm990T::TrustTax(qint64 taxableIncome, int year) const
{
    const std::optional<qint64> tax = TDmSchD::TrustTaxOn(taxableIncome, year);
    return tax ? QString::number(*tax) : QString();
}

bool TDm990T::TrustTaxFromSchDWorksheet() const
{
    return DmSchD && DmSchD->ce1041DTaxMethod && DmSchD->ce1041DTaxMethod->Text() == u"D";
}

void TDm990T::CalcTrustTaxWorksheetAndCredits()
{
    const int year = ReturnYear();
    // Without the year's schedule there is no tax for the worksheet to lower.
    if (DmSchD && TDmSchD::HasTrustRateSchedule(year)) {
        DmSchD->Calc1041DTaxWorksheet(
            year, [year](qint64 income) { return TDmSchD::TrustTaxOn(income, year).value_or(0); },
            [this] { GetSchD2ReturnValues(); });
        if (TrustTaxFromSchDWorksheet())
            ceT2TrustTax->SetText(DmSchD->ce1041DTaxWS->Text());
    }
    if (year < 2021) {
        ce990TFrgnTaxCred->SetText(ceT2ForTaxCred->Text());
    } else {
        ce990TFrom1116->SetText(QString());
        if (Dm1116) {
            Dm1116->Calc1116([this] { Get1116ReturnValues(); });
            ce990TFrom1116->SetText(Dm1116->ce1116Credit->Text());
        }
        ce990TFrgnTaxCred->SetText(ce990TFrom1116->Text());
    }
    if (Dm1041SchI) {
        Dm1041SchI->Calc1041SchI([this] { Get1041SchIReturnValues(); });
        ce990TAltMinClc->SetText(Dm1041SchI->ce1041SchIAltMinTax->Text());
    }
    ce990TAltMin->SetText(clcOvr(ce990TAltMinClc, ceT2AltMin));
}

void TDm990T::CalcCorporateAltMinTax()
{
    if (Dm4626) {
        Dm4626->TakeRegularTax({ceT2CorpTax, cePrxTax, ceTOtherTaxes, ceT2NonCompFacil}, Dm1118,
                               ceT2BeforeNOL->Text());
        Dm4626->ce4626BEAT->SetText(QString());
        Dm4626->Calc4626();
        ce990TAltMinClc->SetText(Dm4626->ce4626Tax->Text());
    }
    ce990TAltMin->SetText(clcOvr(ce990TAltMinClc, ceT2AltMin));
}

void TDm990T::CalcCorporateForeignTaxCredit()
{
    if (TDm1118* f1118 = Dm1118) {
        f1118->ce1118TaxInput->SetText(ceT2SubTot->Text());
        f1118->ce1118IncomeInput->SetText(ceT2BeforeNOL->Text());
        f1118->CalculateUnlessCurrent();
        // From 2023 the corporation's credit is Form 1118's, not an entry.
        ceT2ForTaxCred->SetText(f1118->ce1118TaxCredit->Text());
    }
    ce990TFrgnTaxCred->SetText(ceT2ForTaxCred->Text());
}

// ---------------------------------------------------------------- credits

void TDm990T::CalcBusinessCredits()
{
    ceT2BusCred->SetText(QString());
    if (Dm3468)
        Dm3468->Calc3468();
    if (Dm6765)
        Dm6765->Calc6765C();
    if (Dm3800) {
        Dm3800->Calc8844();
        Dm3800->Calc8845();
        Dm3800->ce3800InvestCredit->SetText(Dm3468 ? Dm3468->ce3468Credit->Text() : QString());
        Dm3800->Calc3800([this] { Get3800ReturnValues(); });
        ceT2BusCred->SetText(Dm3800->ce3800Allowed->Text());
    }
    if (Dm6765)
        Dm6765->Calc6765D();
}

void TDm990T::CalcPriorYearMinimumTax()
{
    ceT2PriorMinTax->SetText(ceT2PriorMinTaxOvr->Text());
    BlankOutElements({ceT2From8801, ceT2From8827});
    if (TaxedAsATrust()) {
        if (Dm8801) {
            Dm8801->ce8801EntityType->SetText(u"Trust"_s);
            Dm8801->ce8801RegTax->SetAmount(std::max<qint64>(0, TaxLessCredits(*this)));
            Dm8801->ce8801TentMinTax->SetText(TextOf(Dm1041SchI ? Dm1041SchI->ce1041SchITentMinTax : nullptr));
            Dm8801->Calc8801(ReturnYear());
            ceT2From8801->SetText(Dm8801->ce8801Credit->Text());
        }
        if (ceT2PriorMinTax->IsEmpty())
            ceT2PriorMinTax->SetText(ceT2From8801->Text());
        return;
    }
    if (Dm8827) {
        Dm8827->Calc8827([this] { Get8827ReturnValues(); });
        ceT2From8827->SetText(Dm8827->ce8827Credit->Text());
    }
    if (ceT2PriorMinTax->IsEmpty())
        ceT2PriorMinTax->SetText(ceT2From8827->Text());
}

void TDm990T::CalcRecaptureTax()
{
    if (!Dm4255)
        return;
    Dm4255->Calc4255();
    ceT24255->SetText(Dm4255->ce4255Tax->Text());
}

void TDm990T::CalcPaymentsAndCredits()
{
    const int year = ReturnYear();
    ceT2SmallEmpHIclc->SetText(QString());
    if (Dm8941) {
        Dm8941->Calc8941();
        ceT2SmallEmpHIclc->SetText(Dm8941->ce8941Credit->Text());
    }
    ceT2SmallEmpHI->SetText(clcOvr(ceT2SmallEmpHIclc, ceT2SmallEmpHIovr));

    ceT2EstTax->SetText(Dm2220 ? Dm2220->cs2220EstTax->GetTotal() : QString());

    if (Dm2439) {
        Dm2439->Calc2439();
        ceT22439->SetText(Dm2439->ce2439Credit->Text());
    }

    ceT28868Tax->SetText(QString());
    if (Dm8868) {
        if (OnGetDueMonths)
            Dm8868->cs8868->OnGetDueMonths = OnGetDueMonths;
        Dm8868->RecalculateAllSchedules(nullptr);
        ceT28868Tax->SetText(NumberOrNull(Dm8868->cs8868->GetTaxDeposited()));
    }

    ceT24136Clc->SetText(QString());
    if (Dm4136) {
        Dm4136->Calc4136();
        ceT24136Clc->SetText(Dm4136->ce4136Credit->Text());
    }
    // The override of the fuel credit was dropped from the form after 2020.
    ceT24136->SetText(year == 2020 ? clcOvr(ceT24136Clc, ceT24136Ovr) : ceT24136Clc->Text());

    ceT23800Payment->SetText(QString());
    if (year >= 2023 && Dm3800) {
        Dm3800->CalcElectivePayment(year);
        ceT23800Payment->SetText(Dm3800->ce3800ElectivePay->Text());
    }
}

void TDm990T::CalcPenalty()
{
    ceT2Penalty->SetText(QString());
    if (!Dm2220)
        return;
    Dm2220->ce2220Tax->SetText(ceT2TotTax->Text());
    Dm2220->ce2220PriorOverpay->SetText(ceT2PriorOverPayment->Text());
    Dm2220->Calc2220();
    if (Dm2220->ce2220NoPenalty->Text() == u"Y")
        return;
    ceT2Penalty->SetText(clcOvr(Dm2220->ce2220PenaltyClc, Dm2220->ce2220PenaltyOvr));
    // No penalty is due on a tax under 500 dollars.
    if (AmountOf(Dm2220->ce2220Line3->Text()) < 500)
        ceT2Penalty->SetText(QString());
}

void TDm990T::CalcFederalSchedules(QObject* sender)
{
    if (Dm3800)
        Dm3800->CalculateAllSchedules(nullptr);
    if (!Dm6252)
        return;
    Dm6252->CalculateAllSchedules(sender);
    TakeInstallmentSalesIntoScheduleD();
}

void TDm990T::TakeInstallmentSalesIntoScheduleD()
{
    // Taken at every recalculation, as Form 4797 takes its part: a gain
    // entered in the session is on Schedule D before the return prints.
    if (!Dm6252 || !DmSchD)
        return;
    const bool corp = TaxedAsACorp();
    (corp ? DmSchD->ce1120D6252LT : DmSchD->ce1041D6252LT)->SetText(Dm6252->ce6252ToSchDLT->Text());
    (corp ? DmSchD->ce1120D6252ST : DmSchD->ce1041D6252ST)->SetText(Dm6252->ce6252ToSchDST->Text());
}

// ---------------------------------------------------------------- contributions

void TDm990T::CalcContributions()
{
    BlankOutElements({ceT1From8283, ceT1ContribExcess});
    if (!Dm8283) {
        ceT1Contrib->SetText(ceT1ContribOvr->Text());
        return;
    }
    Dm8283->SetOrgedAsCorp(OrgedAsACorp());
    Dm8283->ce8283IsSCorp->SetText(QString());
    Dm8283->CalculateAllSchedules(nullptr);
    const qint64 fromForm = AmountOf(Dm8283->cs8283->GetTotalCY()) + AmountOf(Dm8283->cs8283->GetTotalCash());
    ceT1From8283->SetText(QString::number(fromForm));
    // The year's gifts, property and cash, and the carryover, each within
    // its limit: a corporation's 10 %, a trust's Publication 526 limits.
    TclcPub526 limit(ceT1AllUnrelated->AsAmount(), *Dm8283->cs8283, *Dm8283->csContribCO);
    limit.SetYear(ReturnYear());
    limit.SetCorporation(TaxedAsACorp());
    limit.LimitContrib();
    ceT1ContribExcess->SetText(QString::number(limit.UnusedCY()));
    const QString allowed = QString::number(limit.AllowedCY() + limit.AllowedCarryover());
    ceT1Contrib->SetText(ceT1ContribOvr->IsEmpty() ? allowed : ceT1ContribOvr->Text());
}

// ---------------------------------------------------------------- return values

void TDm990T::Get8995ReturnValues()
{
    BlankOutElements({Dm8995->ce8995Input1, Dm8995->ce8995Input2});
    Dm8995->ce8995CapGain1->SetText(TextOf(DmSchD ? DmSchD->ce1041DNetLT : nullptr));
    Dm8995->ce8995CapGain2->SetText(TextOf(DmSchD ? DmSchD->ce1041DNetGain : nullptr));
    Dm8995->ce8995QualDiv->SetText(ceTQualDiv->Text());
    const qint64 beforeSpec = ceT1BeforeSpec->AsAmount();
    Dm8995->Set8995TaxableIncome(ReturnYear() < 2021 ? beforeSpec : beforeSpec - ceT1SpecDed->AsAmount());
}

void TDm990T::GetSchD2ReturnValues()
{
    DmSchD->ce1041DTaxableIncome->SetAmount(ceT1UBTI->AsAmount());
    DmSchD->ce1041DInvIntElected->SetText(TextOf(Dm4952 ? Dm4952->ce4952Line4g : nullptr));
    DmSchD->ce1041DQualDiv->SetAmount(ceTQualDiv->AsAmount());
}

void TDm990T::Get1116ReturnValues()
{
    BlankOutElements({Dm1116->ce1116Input1, Dm1116->ce1116Input2, Dm1116->ce1116Input3, Dm1116->ce1116Input4});
    Dm1116->ce1116TaxableIncome->SetAmount(
        std::max<qint64>(0, ceT1AllUnrelated->AsAmount() - ceT1NOL->AsAmount() - ceTSec199A->AsAmount()));
    Dm1116->ce1116TotalTax->SetAmount(ceT2TrustTax->AsAmount() + cePrxTax->AsAmount() + ceTOtherTaxes->AsAmount() +
                                      ceT2NonCompFacil->AsAmount());
}

void TDm990T::Get1041SchIReturnValues()
{
    TDm1041SchI& schI = *Dm1041SchI;
    schI.ceSchIGrantorTrust->SetText(u"N"_s);
    const QString adjusted = cs990TSchA->GetTotalBeforeNOLGainsOnly();
    schI.ce1041SchIAdjTotalInc->SetText(ReturnYear() >= 2023 ? clcOvrS(adjusted, schI.ce1041SchIAdjTotalIncOvr->Text())
                                                             : adjusted);
    schI.ce1041SchITaxes->SetText(cs990TSchA->GetTotalTaxesAndLicenses());
    BlankOutElements({schI.ce1041SchIOtherAdj1, schI.ce1041SchIOtherAdj2, schI.ce1041SchICapGain,
                      schI.ce1041SchICapLoss});
    schI.ce1041SchIExemptInt->SetText(ceT2Exempt->Text());
    const qint64 capital = ceT1CapGain->AsAmount();
    if (capital > 0)
        schI.ce1041SchICapGain->SetText(ceT1CapGain->Text());
    else if (capital < 0)
        schI.ce1041SchICapLoss->SetText(QString::number(-capital));
    schI.ce1041SchIRegTax->SetText(ceT2TrustTax->Text());
    schI.ce1041SchIForTaxCred->SetText(ReturnYear() <= 2020 ? ceT2ForTaxCred->Text() : ce990TFrgnTaxCred->Text());
    schI.ce1041SchITaxableInc->SetText(ceT1UBTI->Text());
}

void TDm990T::Get3800ReturnValues()
{
    // The entered alternative minimum tax, not the calculated one.
    Dm3800->ce3800RegTax->SetText(Subtract(ceT2SubTot, ceT2AltMin, -1));
    Dm3800->ce3800AltMin->SetText(ceT2AltMin->Text());
    Dm3800->ce3800ForTaxCred->SetText(ce990TFrgnTaxCred->Text());
    Dm3800->ce3800Input1->SetText(QString());
}

void TDm990T::Get8827ReturnValues()
{
    Dm8827->ce8827RegTax->SetAmount(TaxLessCredits(*this));
    Dm8827->ce8827Flag->SetText(u"N"_s);
    Dm8827->ce8827Input1->SetText(QString());
}

// ---------------------------------------------------------------- year end

namespace {

// Next year's Part III figures from this year's Schedule D (line and figure):
// where Part V figured the tax, its line 26 is line 28 and its line 27 lines
// 35 and 42. Where the instructions' worksheet did, only the schedule's own
// unrecaptured section 1250 gain (line 18b, column (2)) is line 29: the
// worksheet's lines are figured off the form, only its tax is entered. A
// trust that completed neither starts Part III from its instructions.
std::vector<std::pair<int, QString>> Part3Of8801(const TDmSchD* schD)
{
    if (!schD || schD->ce1041DTaxMethod->Text() != u"D")
        return {};
    if (schD->TaxOnInstructionsWorksheet()) {
        if (schD->ce1041DUnrecap1250->IsEmpty())
            return {};
        return {{29, QString::number(schD->ce1041DUnrecap1250->AsAmount())}};
    }
    const TDmSchD::T1041DPartV partV = schD->PartVLines();
    return {{28, QString::number(partV.Line26)},
            {35, QString::number(partV.Line27)},
            {42, QString::number(partV.Line27)}};
}

}  // namespace

void TDm990T::RollValuesTo8801()
{
    if (!Dm8801)
        return;
    // Only a trust carries its minimum tax into next year's Form 8801.
    if (!ceGenTType->Text().contains(u"trust")) {
        for (TSimpleHeader* record : {Dm8801->io8801, Dm8801->io8801Part1})
            if (RecordHoldsEntries(record)) {
                record->Clear(true);
                record->MarkModified();
            }
        Dm8801->Rollover();
        return;
    }
    Dm8801->ce8801EntityType->SetText(u"Trust"_s);
    // This year's carryforward, this year's taxes of Schedule I (its
    // regular tax less the foreign tax credit, and its alternative minimum
    // tax) and this year's capital gain figures are what next year's form
    // starts from.
    const TDm1041SchI* schI = Dm1041SchI;
    Dm8801->CarryForward(ReturnYear(), TextOf(schI ? schI->ce1041SchIRegTaxLessFTC : nullptr),
                         TextOf(schI ? schI->ce1041SchIAltMinTax : nullptr), Part3Of8801(DmSchD));
}

void TDm990T::Get8868ReturnValuesRec(int row)
{
    if (!Dm8868 || !Dm8868->so8868 || !Dm8868->cs8868->RowNeedsRecalc(row))
        return;
    TCalcSchedule& rows = *Dm8868->so8868;
    // The 990-T's extension types; a row without a type is the 990-T's by its identifier.
    const QString type = Tclc8868::ExtTypeCode(rows.GetSchItem(row, u"ExtType")->Text());
    const bool own = type.isEmpty() ? rows.GetSchItem(row, u"ID")->Text() == TDm8868::GetProgAndExtID(u"T"_s)
                                    : u"$05$06$07$"_s.contains(u'$' + type + u'$');
    rows.GetSchItem(row, u"TentTaxClc")->SetText(own ? ceT2TotTax->Text() : QString());
    rows.GetSchItem(row, u"PriorOverpayClc")->SetText(own ? ceT2PriorOverPayment->Text() : QString());
    rows.GetSchItem(row, u"EstTaxClc")->SetText(own ? ceT2EstTax->Text() : QString());
    if (!own)
        return;
    // A fiscal year shows its beginning: month/day/ and a two-digit year.
    ICalcElement* fyBegin = rows.GetSchItem(row, u"FYBegin");
    const ICalcElement* coreBegin = FindCalcPath(u"DmNClc.ceFYBegin");
    const ICalcElement* coreEnd = FindCalcPath(u"DmNClc.ceFYEnd");
    if (fyBegin->AsDate().isValid() || !coreBegin || !coreEnd || coreEnd->Text().contains(u"12/31/"))
        return;
    const QString begin = coreBegin->Text();
    if (begin.size() >= 8)
        fyBegin->SetText(begin.left(6) + begin.right(2));
}
