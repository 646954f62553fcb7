// Schedule J: the tax, the credits against it, the other taxes, and the
// payments that page 1 carries. The credit forms are the federal forms
// library's; what they need of the return they pull through the callbacks
// below while they calculate.
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/core/Dm1120PH.h"

#include "host/fedforms/Dm3800.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/Dm8586.h"
#include "host/fedforms/Dm8826.h"
#include "host/fedforms/Dm8866.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/util/Exceptions.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int TaxFirstYear = 2020;
constexpr int TaxLastYear = 2024;

// An element of a side module, by name; none while the module is not there.
const ICalcElement* TaxSideElement(QStringView path) { return FindCalcPath(path); }

QString TaxTextOf(const ICalcElement* element) { return element ? element->Text() : QString(); }

void TaxCopy(ICalcElement* target, const ICalcElement* source) { target->SetText(TaxTextOf(source)); }

}  // namespace

QString TDmCClc::CalcTax(const ICalcElement* income)
{
    if (!income || income->IsEmpty())
        return QString();
    // 21 % for every corporation and every year since 2018.
    return QString::number(TDmSchD::CorpTaxOn(income->AsAmount(), FormYear));
}

QString TDmCClc::CalcTaxComp()
{
    const int year = ReturnYear();
    if (year < TaxFirstYear || year > TaxLastYear)
        throw Exception(u"Form 1120 Schedule J: this version holds no tax rates for return year %1 "
                        u"(it prepares %2 to %3)."_s.arg(year).arg(TaxFirstYear).arg(TaxLastYear));

    cePg3JTax->SetText(CalcTax(cePg1TaxableIncome));

    // The corporate minimum tax and the base erosion tax came with 2023;
    // the foreign tax credit is limited by the tax they make.
    if (year >= 2023) {
        TDm1118* foreign = Dm1118;
        if (Dm4626) {
            Dm4626->TakeRegularTax({cePg3JTax}, foreign, cePg1BeforeNetOpLoss->Text());
            Dm4626->ce4626BEAT->SetText(ceSchJ8991Ovr->Text());
            Dm4626->Calc4626();
            ceSchJ4626Part2->SetText(Dm4626->ce4626Tax->Text());
        } else {
            ceSchJ4626Part2->SetText(QString());
        }
        // From 2024 the taxes of chapter 1 besides the income tax have
        // lines of their own (1b to 1z) in the total of line 2.
        std::vector<const ICalcElement*> chapter1 = {cePg3JTax, ceSchJ8991Ovr};
        if (year >= 2024)
            chapter1.insert(chapter1.end(), {ceSchJ1120LTax, ceSchJSec1291Tax, ceSchJ8978Tax, ceSchJSec197Tax,
                                             ceSchJ4255Ch1Tax, ceSchJOthCh1Tax});
        ceSchJIncomeTax->SetText(AddEm(chapter1));
        cePg3JSubtot->SetText(AddEm({ceSchJIncomeTax, ceSchJ4626Part2}));
        if (foreign) {
            foreign->ce1118TaxInput->SetText(cePg3JSubtot->Text());
            foreign->ce1118IncomeInput->SetText(cePg1BeforeNetOpLoss->Text());
            foreign->CalculateAllSchedules();
            ceSchJ1118->SetText(foreign->ce1118TaxCredit->Text());
        } else {
            ceSchJ1118->SetText(QString());
        }
    } else {
        ceSchJIncomeTax->SetText(QString());
        cePg3JSubtot->SetText(AddEm({cePg3JTax, cePg3JAltMin}));
        ceSchJ1118->SetText(cePg3JForTaxCred->Text());
    }

    // The credit forms in the order Form 3800 gathers them.
    if (Dm3468)
        Dm3468->Calc3468();
    if (Dm8826)
        Dm8826->Calc8826();
    if (DmFed)
        DmFed->Calc5884();
    if (Dm3800)
        Dm3800->Calc5884A();
    if (Dm6765)
        Dm6765->Calc6765C();
    if (Dm3800) {
        Dm3800->Calc8844();
        Dm3800->Calc8845();
    }
    if (DmFed)
        DmFed->Calc8846();
    if (Dm8941)
        Dm8941->Calc8941();
    if (Dm8586)
        Dm8586->Calc8586();
    if (Dm3800) {
        TaxCopy(Dm3800->ce3800InvestCredit, Dm3468 ? Dm3468->ce3468Credit : nullptr);
        Dm3800->Calc3800([this] { Get3800ReturnValues(); });
        cePg3JBusCred->SetText(Dm3800->ce3800Allowed->Text());
    } else {
        cePg3JBusCred->SetText(QString());
    }
    if (Dm6765)
        Dm6765->Calc6765D();
    if (Dm8827) {
        Dm8827->Calc8827([this] { Get8827ReturnValues(); });
        cePg3JPriorMinTax->SetText(Dm8827->ce8827Credit->Text());
    } else {
        cePg3JPriorMinTax->SetText(QString());
    }
    std::vector<const ICalcElement*> credits = {ceSchJ1118, cePg3JBusCred, cePg3JPriorMinTax, cePg3JZoneCred,
                                                cePg38834};
    if (year >= 2024)
        credits.push_back(ceSchJ8978Cred);
    cePg3JTotCred->SetText(AddEm(credits));
    cePg3JTaxAfterCred->SetText(Subtract(cePg3JSubtot, cePg3JTotCred, 0));

    // Recapture and the other taxes.
    if (Dm4255)
        Dm4255->Calc4255();
    TaxCopy(cePg3J4255, Dm4255 ? Dm4255->ce4255Tax : nullptr);
    if (Dm8697) {
        Dm8697->ce8697Income->SetText(cePg1BeforeNetOpLoss->Text());
        Dm8697->Calc8697Part1([this] { Get8697ReturnValues(); });
        ceSchJ8697Clc->SetText(Dm8697->Form8697InterestDue());
    } else {
        ceSchJ8697Clc->SetText(QString());
    }
    ceSchJ8697->SetText(clcOvr(ceSchJ8697Clc, cePg3J8697Ovr));
    if (Dm8866) {
        Dm8866->ce8866Income->SetText(cePg1BeforeNetOpLoss->Text());
        Dm8866->Calc8866([this] { Get8866ReturnValues(); });
        ceSchJ8866Clc->SetText(Dm8866->ce8866Interest->Text());
    } else {
        ceSchJ8866Clc->SetText(QString());
    }
    ceSchJ8866->SetText(clcOvr(ceSchJ8866Clc, cePg3J8866Ovr));
    // Interest under section 453A(c) is the preparer's entry. Older files
    // hold -1 where none was figured: that adds nothing, and the entry stays.
    const bool sec453AIsAmount = ceSchJSec453A->IsEmpty() || AmountIn(ceSchJSec453A->Text()).has_value();
    if (!sec453AIsAmount)
        throw Exception(u"Schedule J, interest due under section 453A(c): \"%1\" is not an amount."_s.arg(
            ceSchJSec453A->Text().trimmed()));
    const ICalcElement* sec453A = ceSchJSec453A->AsAmount() == -1 ? nullptr : ceSchJSec453A;
    std::vector<const ICalcElement*> others = {cePg3J4255, cePg3J8611, ceSchJ8697, ceSchJ8866,
                                               cePg3J8902, ceSchJSec453,  cePg3JOther};
    if (sec453A)
        others.push_back(sec453A);
    cePg3JRecapTax->SetText(AddEm(others));

    // The personal holding company tax.
    QString phTax;
    if (PersonalHoldingCompanyTax)
        phTax = PersonalHoldingCompanyTax();
    else {
        // Schedule PH is figured on the year's taxable income, known by now.
        if (Dm1120PH)
            Dm1120PH->Calc1120PH();
        phTax = TaxTextOf(TaxSideElement(u"Dm1120PH.cePHCTax"));
    }
    cePg3JPHTaxClc->SetText(phTax);
    cePg3JPHTax->SetText(clcOvr(cePg3JPHTaxClc, cePg3JPHCoTax));

    ceSchJTaxBeforeDeferred->SetText(AddEm({cePg3JTaxAfterCred, cePg3JPHTax, cePg3JRecapTax}));
    // From 2024 the deferred taxes come off the total (lines 11b and 11c);
    // they defer no more than the tax there is.
    if (year >= 2024 && (!ceSchJQEFDeferred->IsEmpty() || !ceSchJLIFODeferred->IsEmpty()))
        cePg3JTotTax->SetText(
            Subtract(ceSchJTaxBeforeDeferred->Text(), AddEm({ceSchJQEFDeferred, ceSchJLIFODeferred}), 0));
    else
        cePg3JTotTax->SetText(ceSchJTaxBeforeDeferred->Text());
    return cePg3JTotTax->Text();
}

void TDmCClc::CalcSchJ()
{
    const int year = ReturnYear();
    cePg1Tax->SetText(CalcTaxComp());
    cePg1TaxDup1->SetText(cePg1Tax->Text());
    cePg1EstTax->SetText(Dm2220 && Dm2220->cs2220EstTax ? Dm2220->cs2220EstTax->GetTotal() : QString());
    cePg1PaymentsSubtot->SetText(
        Subtract(AddEm({cePg1PriorOverpayment, cePg1EstTax}), cePg1PriorRefund->Text(), true));
    if (Dm4136)
        Dm4136->Calc4136();
    TaxCopy(cePg1FuelCredit, Dm4136 ? Dm4136->ce4136Credit : nullptr);

    // Form 2439 first: the extension's payments and the lines below take
    // its credit, and a figure of the pass before would leave them a
    // recalculation behind.
    // Without the form the line is the preparer's entry and stays.
    if (Dm2439) {
        Dm2439->Calc2439();
        TaxCopy(cePg1UndisCGs, Dm2439->ce2439Credit);
    }

    // A printed extension has gone as it stood.
    if (Dm7004 && !Dm7004->Printed()) {
        Get7004ProgramValues();
        Dm7004->Calc7004();
    }
    cePg17004Tax->SetText(Dm7004 ? Dm7004->TaxDeposited() : QString());
    cePg1OtherCredits->SetText(AddEm({cePg1UndisCGs, cePg1FuelCredit}));
    cePg1TotPaid->SetText(AddEm({cePg1PaymentsSubtot, cePg17004Tax, cePg1UndisCGs, cePg1FuelCredit}));
    ceSchJPayments->SetText(AddEm({cePg1PaymentsSubtot, cePg17004Tax, ceSchJWH}));
    // The credit for tax withheld under chapter 3 or 4 is line 20c from 2024.
    ceSchJRefundable->SetText(year >= 2024
                                  ? AddEm({cePg1UndisCGs, cePg1FuelCredit, ceSchJCh3Withheld, ceSchJOthRefundable})
                                  : AddEm({cePg1UndisCGs, cePg1FuelCredit, ceSchJOthRefundable}));

    // The elective payment of the credits came with 2023; the section 965
    // instalment line left the form after 2020, and an amount typed there
    // in an older year counts no more (it stays in the file as typed).
    if (year >= 2023 && Dm3800) {
        Dm3800->CalcElectivePayment(year);
        ceSchJ3800Pymt->SetText(Dm3800->ce3800ElectivePay->Text());
    } else {
        ceSchJ3800Pymt->SetText(QString());
    }
    const ICalcElement* last = year >= 2023 ? static_cast<const ICalcElement*>(ceSchJ3800Pymt)
                                            : (year <= 2020 ? ceSchJ965BPaidOvr : nullptr);
    cePg1Payments->SetText(last ? AddEm({ceSchJPayments, ceSchJRefundable, last})
                                : AddEm({ceSchJPayments, ceSchJRefundable}));
}

void TDmCClc::Get3800ReturnValues()
{
    if (!Dm3800)
        return;
    Dm3800->ce3800RegTax->SetText(cePg3JTax->Text());
    Dm3800->ce3800ForTaxCred->SetText(ceSchJ1118->Text());
    Dm3800->ce3800NonBusCredits->SetText(cePg38834->Text());
    Dm3800->ce3800AltMin->SetText(ReturnYear() >= 2023 ? ceSchJ4626Part2->Text() : QString());
    Dm3800->ce3800Input1->SetText(QString());
    Dm3800->ce3800ReturnCredits->SetText(AddEm({Dm8826 ? Dm8826->ce8826Credit : nullptr,
                                                Dm8586 ? Dm8586->ce8586Credit : nullptr,
                                                DmFed ? DmFed->ce5884Credit : nullptr,
                                                DmFed ? DmFed->ce8846Credit : nullptr,
                                                Dm8941 ? Dm8941->ce8941Credit : nullptr}));
}

void TDmCClc::Get8827ReturnValues()
{
    if (!Dm8827)
        return;
    qint64 room = cePg3JTax->AsAmount() - ceSchJ1118->AsAmount() - cePg38834->AsAmount() - cePg3JBusCred->AsAmount();
    if (ReturnYear() >= 2023)
        room = std::max<qint64>(0, room);
    Dm8827->ce8827RegTax->SetAmount(room);
}

void TDmCClc::Get8697ReturnValues()
{
    if (Dm8697)
        Dm8697->ce8697Tax->SetText(CalcTax(Dm8697->ce8697Recomputed));
}

void TDmCClc::Get8866ReturnValues()
{
    if (Dm8866)
        Dm8866->ce8866Tax->SetText(CalcTax(Dm8866->ce8866Recomputed));
}

void TDmCClc::Get7004ProgramValues()
{
    if (!Dm7004)
        return;
    if (Dm7004->For1120H()) {
        Dm7004->ce7004TentTax->SetText(TaxTextOf(TaxSideElement(u"Dm1120H.ceHOATOTtax")));
        Dm7004->ce7004Payments->SetText(AddEm({TaxSideElement(u"Dm1120H.ceHOATAXoverpay"),
                                               TaxSideElement(u"Dm1120H.ceHOATAXestTax"),
                                               TaxSideElement(u"Dm1120H.ceHOATAXinvCred"),
                                               TaxSideElement(u"Dm1120H.ceHOATAXfuelCred")}));
    } else {
        Dm7004->ce7004TentTax->SetText(cePg1Tax->Text());
        // A refund applied for (Form 4466) comes off the payments, as on page 1.
        Dm7004->ce7004Payments->SetText(AddEm({cePg1PaymentsSubtot, cePg1UndisCGs, cePg1FuelCredit}));
    }
    Dm7004->ce7004ExtDueDate->SetText(GetDueDate(ceFYEnd->AsDate(), -1));
}

bool TDmCClc::Is4626Required() const
{
    return ceK4626SafeHarbor->Text() == u"N"_s || (ceKPYSec59k1->AsBoolean() && ceKCY4626Required->AsBoolean());
}
