#include "modules/corp/efile/Xml1120SchCJ.h"

#include "modules/corp/efile/Xml1120Form.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/XmlReturn.h"
#include "host/fedforms/Dm2439.h"
#include "host/fedforms/efile/FedXml.h"
#include "host/runtime/calc/CalcElement.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"

using namespace Qt::StringLiterals;

namespace {

using Xml1120SchCJElement = TCalcElement* TDmCClc::*;

// One element of a schedule: its name, its source, the years it is written
// (inclusive) and the tag of the document it refers to.
struct Xml1120SchCJLine {
    const char16_t* Name;
    Xml1120SchCJElement Element;
    int FromYear = 0;
    int ToYear = 9999;
    const char16_t* Ref = nullptr;
};

void Xml1120SchCJWrite(TxmForm& w, int year, std::initializer_list<Xml1120SchCJLine> lines)
{
    const TDmCClc& c = *DmCClc;
    for (const Xml1120SchCJLine& line : lines) {
        if (year < line.FromYear || year > line.ToYear)
            continue;
        if (line.Ref)
            if (const QString ids = w.GetAllScheduleDocIDs(QString::fromUtf16(line.Ref)); !ids.isEmpty())
                w.AddRefDocID(ids);
        w.AddIt(QString::fromUtf16(line.Name), c.*line.Element);
    }
}

// The document id of the PDF the preparer attached as the 1099s behind the
// tax withheld; "" when there is none.
QString Xml1120SchCJ1099Attachment(const TxmForm& form)
{
    const auto* pdfs = form.FindClassInstance<TxmBinaryAttachment>();
    return pdfs ? pdfs->DocIDOfDescription(u"1099"_s) : QString();
}

}  // namespace

// ---------------------------------------------------------------- Schedule C

bool TIRS1120SchC::Needed()
{
    return Xml1120Amount(DmCClc->cePg2CTotDiv) != 0 || Xml1120Amount(DmCClc->cePg2CDedTot) != 0;
}

void TIRS1120SchC::GenXML()
{
    using D = TDmCClc;
    Xml1120SchCJWrite(*this, Xml1120Year(*this),
               {
                   {u"DomCorpBelow20OwnDivRcvdAmt", &D::cePg2CDom70Div},
                   {u"DomCorpBelow20OwnDeductionAmt", &D::cePg2CDom70Ded},
                   {u"DomCorp20OrMoreOwnDivRcvdAmt", &D::cePg2CDom80Div},
                   {u"DomCorp20OrMoreOwnDeductionAmt", &D::cePg2CDom80Ded},
                   {u"DebtFincdStockCorpDivRcvdAmt", &D::cePg2CDebtFinanceDiv},
                   {u"DebtFincdStockCorpDeductionAmt", &D::cePg2CDebtFinanceDed},
                   {u"PubUtilityBelow20DivRcvdAmt", &D::cePg2CPreferredDiv},
                   {u"PubUtilityBelow20DedAmt", &D::cePg2CPreferredDed},
                   {u"PubUtility20OrMoreDivRcvdAmt", &D::cePg2CPrefMoreDiv},
                   {u"PubUtility20OrMoreDedAmt", &D::cePg2CPrefMoreDed},
                   {u"FrgnCorpBelow20OwnDivRcvdAmt", &D::cePg2CFor70Div},
                   {u"FrgnCorpBelow20OwnDeductionAmt", &D::cePg2CFor70Ded},
                   {u"FrgnCorp20OrMoreOwnDivRcvdAmt", &D::cePg2CFor80Div},
                   {u"FrgnCorp20OrMoreOwnDedAmt", &D::cePg2CFor80Ded},
                   {u"WhollyOwnFrgnSbsdryDivRcvdAmt", &D::cePg2CForSubsidDiv},
                   {u"WhollyOwnFrgnSbsdryDedAmt", &D::cePg2CForSubsidDed},
                   // Line 9: the subtotal of column (a); column (c) holds the
                   // deductions as the limitation leaves them.
                   {u"DivRcvdLimitationAmt", &D::cePg2CDivSubtot},
                   {u"DivRcvdDedLimitationAmt", &D::cePg2CDedSubtot},
                   {u"DomSmallBusInvstCoDivRcvdAmt", &D::cePg2C1958Div},
                   {u"DomSmallBusInvstCoDedAmt", &D::cePg2C1958Ded},
                   {u"CertainAffltCompanyDivRcvdAmt", &D::cePg2CAffGrpDiv},
                   {u"CertainAffltCompanyDedAmt", &D::cePg2CAffGrpDed},
                   {u"CertainFSCDivRcvdAmt", &D::cePg2CFSCDiv},
                   {u"CertainFSCDedAmt", &D::cePg2CFSCDed},
                   {u"FrgnSrceDiv10PctOwnDivRcvdAmt", &D::cePg2CFrgn10perDiv},
                   {u"FrgnSrceDiv10PctOwnDedAmt", &D::cePg2CFrgn10perDed},
                   {u"OtherDivForeignCorpTotRcvdAmt", &D::cePg2COthForDiv},
                   {u"Section965aInclusionRcvdAmt", &D::cePg2CSec965aDiv, 0, 2020},
                   {u"Section965cDeductionAmt", &D::cePg2CSec965aDed, 0, 2020},
                   {u"SubpartFLowTierCFCRcvdAmt", &D::cePg2CSubpartFDiv},
                   {u"SubpartFLowTierCFCDedAmt", &D::cePg2CSubpartFDed},
                   {u"SubpartFHybridDivRcvdAmt", &D::cePg2CSubpartFHybrid},
                   {u"OtherSubpartFNotIncludedAmt", &D::cePg2CSubpartFOther},
                   {u"GILTIReceivedAmt", &D::cePg2CGILTI},
                   {u"ForeignDivGrossUpTotRcvdAmt", &D::cePg2CForGrossUp},
                   {u"ICDISCFormerDISCDivRcvdAmt", &D::cePg2CDISC},
                   {u"OtherDividendsTotRcvdAmt", &D::cePg2COthDiv},
                   {u"PubUtilityPrefStockDivDedAmt", &D::cePg2CUtilitiesDed},
                   {u"Section250DeductionAmt", &D::cePg2CSec250},
                   {u"TotDividendsInclusionsRcvdAmt", &D::cePg2CTotDiv},
                   {u"TotalSpecialDeductionsAmt", &D::cePg2CDedTot},
               });
}

bool TIRS1120SchC::CheckForErrors()
{
    TErrorEntry& errors = *GetErrorObj();
    const TDmCClc& c = *DmCClc;
    TQoformInfo* page = Xml1120CheckedPage(errors, &TCDescriptors::InputPg2);
    if (Xml1120Year(*this) <= 2021 &&
        (Xml1120Amount(c.cePg2CSubpartFDiv) > 0 || Xml1120Amount(c.cePg2CSubpartFHybrid) > 0 ||
         Xml1120Amount(c.cePg2CSubpartFOther) > 0))
        errors.AddFatal(page, u"SEdit33"_s,
                        u"Cannot efile this return because Form 5471 is required when Schedule C, line 16a, "
                        "16b, or 16c has a non-zero value"_s);
    return errors.HasErrors();
}

// ---------------------------------------------------------------- Schedule J

bool TIRS1120SchJ::Needed()
{
    const TDmCClc& c = *DmCClc;
    if (c.cePg3JCtrlGrp->AsBoolean() || c.cePg1PersServiceCorp->AsBoolean())
        return true;
    for (const TCalcElement* e : {c.cePg3J8611, c.ceSchJ8697, c.ceSchJ8866, c.cePg3J8902, c.cePg3JOther,
                                  c.cePg3JSubtot, c.cePg3JTotCred, c.cePg3JPHCoTax, c.cePg3JPHTax, c.cePg3JRecapTax,
                                  c.cePg1Payments})
        if (Xml1120Amount(e) > 0)
            return true;
    return false;
}

void TIRS1120SchJ::GenXML()
{
    using D = TDmCClc;
    const TDmCClc& c = *DmCClc;
    const int year = Xml1120Year(*this);
    if (year <= 2022) {
        if (const QString id = GetScheduleDocID(u"IRS1120ScheduleO"_s); !id.isEmpty())
            AddRefDocID(id);
        CheckYes(u"MemberOfControlledGroupInd"_s, c.cePg3JCtrlGrp);
    }
    Xml1120SchCJWrite(*this, year,
               {
                   {u"IncomeTaxAmt", &D::cePg3JTax},
                   // From 2024 the taxes of chapter 1 have lines of their own
                   // and come to a total (line 2) before the minimum tax is added.
                   {u"Form1120LTaxAmt", &D::ceSchJ1120LTax, 2024},
                   {u"Section1291Amt", &D::ceSchJSec1291Tax, 2024},
                   {u"Form8978Amt", &D::ceSchJ8978Tax, 2024},
                   {u"Section197Amt", &D::ceSchJSec197Tax, 2024},
                   {u"BaseErosionMinimumTaxAmt", &D::cePg3JAltMin, 0, 2022},
                   {u"BaseErosionMinimumTaxAmt", &D::ceSchJ8991Ovr, 2023},
                   {u"TotalChapter1TaxAmt", &D::ceSchJ4255Ch1Tax, 2024},
                   {u"OtherChapter1TaxAmt", &D::ceSchJOthCh1Tax, 2024},
                   {u"TotalIncomeTaxAmt", &D::ceSchJIncomeTax, 2024},
                   {u"CorpAlternativeMinimumTaxAmt", &D::ceSchJ4626Part2, 2023, 9999, u"IRS4626"},
                   {u"IncomeTaxPlusBaseErosionTaxAmt", &D::cePg3JSubtot, 0, 2022},
                   {u"IncmTxBaseErosionTxCAMTSumAmt", &D::cePg3JSubtot, 2023},
                   {u"ForeignTaxCreditAmt", &D::ceSchJ1118, 0, 9999, u"IRS1118"},
                   {u"QlfyElecMotorVehCrAmt", &D::cePg38834},
                   {u"CYGenBusinessCreditAllowedAmt", &D::cePg3JBusCred, 0, 9999, u"IRS3800"},
                   {u"CurrentYearMinimumTaxCreditAmt", &D::cePg3JPriorMinTax, 0, 9999, u"IRS8827"},
                   {u"CurrentYearAllowableCreditAmt", &D::cePg3JZoneCred},
                   {u"Form8978AdjustmentCrAmt", &D::ceSchJ8978Cred, 2024},
                   {u"TotalCreditAmt", &D::cePg3JTotCred},
                   {u"TaxLessCreditsAmt", &D::cePg3JTaxAfterCred},
                   {u"PersonalHoldingCompanyTaxAmt", &D::cePg3JPHTax, 0, 9999, u"IRS1120SchedulePH"},
                   {u"TotalIncreaseInTaxAmt", &D::cePg3J4255, 0, 2023, u"IRS4255"},
                   // From 2024 line 9a, where the return carries the recapture of Form 4255.
                   {u"TotalNonChapter1TaxAmt", &D::cePg3J4255, 2024, 9999, u"IRS4255"},
                   {u"RecaptureTaxAmt", &D::cePg3J8611},
                   {u"IntDueUndLkbckMthdLTCntrctAmt", &D::ceSchJ8697, 0, 9999, u"IRS8697"},
                   {u"IntDueUndLkbckMthdIncmFrcstAmt", &D::ceSchJ8866, 0, 9999, u"IRS8866"},
                   {u"AlternativeTaxQlfyShipActyAmt", &D::cePg3J8902},
                   {u"InterestTaxDueSection453AcAmt", &D::ceSchJSec453A, 2023},
                   {u"InterestTaxDueSection453IAmt", &D::ceSchJSec453, 2023},
                   {u"InterestTaxDueSection453Amt", &D::ceSchJSec453A, 0, 2022},
                   {u"OtherTaxesAmt", &D::cePg3JOther},
                   {u"TotalOtherTaxesAndInterestAmt", &D::cePg3JRecapTax},
                   {u"TotTaxBeforeDefrdTaxesAmt", &D::ceSchJTaxBeforeDeferred, 2024},
                   {u"DefrdTaxCorpUndistrEarnQEFAmt", &D::ceSchJQEFDeferred, 2024},
                   {u"DefrdLIFORcptrTaxAmt", &D::ceSchJLIFODeferred, 2024},
                   {u"TotalTaxAmt", &D::cePg3JTotTax},
                   {u"NetSection965TaxLiabPaidAmt", &D::ceSchJ965BTaxLiabOvr, 0, 2020},
                   {u"PriorYearOverpaymentCreditAmt", &D::cePg1PriorOverpayment},
                   {u"EstimatedTaxPaymentsAmt", &D::cePg1EstTax},
                   {u"OverpaymentOfEstimatedTaxAmt", &D::cePg1PriorRefund},
                   {u"BalanceAmt", &D::cePg1PaymentsSubtot, 0, 2023},
                   {u"TaxPaidForm7004Amt", &D::cePg17004Tax},
               });
    if (Xml1120Amount(c.ceSchJWH) >= 500)
        if (const QString id = Xml1120SchCJ1099Attachment(*this); !id.isEmpty())
            AddRefDocID(id);
    AddIt(u"FederalIncomeTaxWithheldAmt"_s, c.ceSchJWH);
    Xml1120SchCJWrite(*this, year,
               {
                   {u"TotalPaymentsAmt", &D::ceSchJPayments},
                   {u"TotalUndistributedLTCapGainAmt", &D::cePg1UndisCGs, 0, 9999, u"IRS2439"},
                   {u"TotalFuelTaxCreditAmt", &D::cePg1FuelCredit, 0, 9999, u"IRS4136"},
                   {u"TaxWithheldChapter3Or4CrAmt", &D::ceSchJCh3Withheld, 2024},
                   {u"OtherRefundableCreditsAmt", &D::ceSchJOthRefundable, 0, 9999,
                    u"OtherRefundableCreditsSchedule"},
                   {u"TotalRefundableCreditsAmt", &D::ceSchJRefundable},
                   {u"NetSection965TaxLiabilityAmt", &D::ceSchJ965BPaidOvr, 0, 2020},
                   {u"ElectivePaymentAmt", &D::ceSchJ3800Pymt, 2023, 9999, u"IRS3800"},
                   {u"TotalPaymentsAndCreditsAmt", &D::cePg1Payments},
               });
}

bool TIRS1120SchJ::CheckForErrors()
{
    TErrorEntry& errors = *GetErrorObj();
    const TDmCClc& c = *DmCClc;
    const int year = Xml1120Year(*this);
    TQoformInfo* page = Xml1120CheckedPage(errors, &TCDescriptors::InputSchJ);
    const auto fatal = [&](const char16_t* control, const QString& text) {
        errors.AddFatal(page, QString::fromUtf16(control), text);
    };
    const auto has = [this](const char16_t* tag) { return IsAttachedTag(QString::fromUtf16(tag)); };

    if (year <= 2022 && c.cePg3JCtrlGrp->AsBoolean() && GetScheduleDocID(u"IRS1120ScheduleO"_s).isEmpty())
        fatal(u"cbCtrlGrp", u"If Schedule J, line 1 is checked then Schedule O must be attached"_s);
    // The base erosion tax moved from line 3 to line 2 in 2023 and to line 1f in 2024.
    if (year < 2023 ? Xml1120Amount(c.cePg3JAltMin) > 0 : Xml1120Amount(c.ceSchJ8991Ovr) > 0)
        fatal(u"SEdit16", u"If Schedule J, line %1 is non-zero then Form 8991 must be attached. PARVEN does not "
                          "support Form 8991"_s.arg(year < 2023 ? u"3"_s : year < 2024 ? u"2"_s : u"1f"_s));
    if (Xml1120Amount(c.ceSchJ1118) != 0 && (year < 2023 || GetScheduleDocID(u"IRS1118"_s).isEmpty()))
        fatal(u"SEdit6", u"Cannot efile this return because Form 1118 is required when Schedule J, line 5a is "
                         "non-zero"_s);
    if (Xml1120Amount(c.cePg38834) > 0)
        fatal(u"SEdit7", u"If Schedule J, line 5b is greater than -0- then Form 5735 or Form 8834 must be attached"_s);
    if (Xml1120Amount(c.cePg3JBusCred) != 0 && !has(u"IRS3800"))
        fatal(u"SEdit3", u"If Schedule J, line 5c is non-zero then Form 3800 must be attached"_s);
    if (Xml1120Amount(c.cePg3JPriorMinTax) != 0 && GetScheduleDocID(u"IRS8827"_s).isEmpty())
        fatal(u"SEdit10", u"If Schedule J, line 5d is non-zero then Form 8827 must be attached"_s);
    if (Xml1120Amount(c.cePg3JZoneCred) > 0)
        fatal(u"SEdit18", u"Cannot efile this return because Form 8912 is required when Schedule J, line 5e has a "
                          "non-zero value"_s);
    if (Xml1120Amount(c.cePg3JPHTax) != 0 && (Xml1120Amount(c.cePg3JPHCoTax) != 0 || !has(u"IRS1120SchedulePH")))
        fatal(u"SEdit34", u"If Schedule J, line 8 is non-zero then Schedule PH must be attached (and cannot be "
                          "overridden)"_s);
    if (Xml1120Amount(c.cePg3J4255) != 0 && !has(u"IRS4255"))
        fatal(u"SEdit15", u"If Schedule J, line 9a includes amounts from the 4255 then Form 4255 must be attached"_s);
    if (Xml1120Amount(c.cePg3J8611) != 0)
        fatal(u"SEdit26", u"Cannot efile this return because Form 8611 is required when Schedule J, line 9b is "
                          "checked"_s);
    if (Xml1120Amount(c.cePg3J8697Ovr) > 0)
        fatal(u"sedit28", u"Form 8697 must be in the return, and not overridden when there is an amount on Schedule "
                          "J, line 9c"_s);
    else if (Xml1120Amount(c.ceSchJ8697) > 0 && GetScheduleDocID(u"IRS8697"_s).isEmpty())
        fatal(u"sedit28", u"When there is an amount on Schedule J, line 9c, Form 8697 must be in the return"_s);
    if (Xml1120Amount(c.cePg3J8866Ovr) != 0)
        fatal(u"SEdit32", u"Form 8866 must be in the return, and not overridden when there is an amount on Schedule "
                          "J, line 9d"_s);
    else if (Xml1120Amount(c.ceSchJ8866) > 0 && GetScheduleDocID(u"IRS8866"_s).isEmpty())
        fatal(u"sedit32", u"When there is an amount on Schedule J, line 9d, Form 8866 must be in the return"_s);
    if (Xml1120Amount(c.ceSchJWH) >= 500 && Xml1120SchCJ1099Attachment(*this).isEmpty())
        fatal(u"SEdit25", u"When Schedule J, line 18, withholding is greater than or equal to $500, a pdf attachment "
                          "with a description of \"1099\" is required to be attached to the return"_s);
    if (const qint64 undistributed = Xml1120Amount(c.cePg1UndisCGs); undistributed != 0) {
        if (!has(u"IRS2439"))
            fatal(u"ed2439", u"Form 2439 must be attached when Schedule J, line 20a is non-zero"_s);
        else if (Dm2439 && undistributed != Xml1120Amount(Dm2439->ce2439Credit))
            fatal(u"ed2439", u"Schedule J, line 20a must be equal to the sum of all 2439s, line 2 (and must not be "
                             "overridden)"_s);
    }
    if (Xml1120Amount(c.cePg1FuelCredit) != 0 && !has(u"IRS4136"))
        fatal(u"SEdit8", u"If Schedule J, line 20b is non-zero then Form 4136 must be attached"_s);
    if (year <= 2020 && Xml1120Amount(c.ceSchJ965BPaidOvr) > 0)
        fatal(u"SEdit14", u"Cannot efile this return because Form 965-B is required when Schedule J, line 22 has a "
                          "value. PARVEN does not support Form 965-B."_s);
    return errors.HasErrors();
}
