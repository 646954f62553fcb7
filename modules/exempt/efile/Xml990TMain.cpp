/*
 * Builds the main Form 990-T part of an electronic return and checks that return before it is
 * sent. GenXML reads one TDm990T, Dm990T, and writes its answers and amounts as XML elements,
 * groups and schedule references, in the order its calls run. The elements it writes depend on the
 * return year and on the kind of filing. CheckForErrors reads the same data and adds a fatal entry
 * to the error object for each rule the figures or attachments break, then one warning per
 * calculation warning. Both methods share YearOf990T for the year and kOtherSections for the
 * accepted exemption sections.
 */
#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/IrsTypes.h"
#include "host/app/efile/XmlReturn.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/Xml990T.h"
#include "modules/exempt/efile/Xml990TRows.h"
#include "modules/exempt/efile/XmlElementReads.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "modules/exempt/ubit/Tclc990TNOL.h"

#include <QDate>

using namespace Qt::StringLiterals;
using namespace x990t;

// Takes the year from the form's XML return when there is one and it is positive. Otherwise it
// uses Dm990T's own year, and gives 0 when neither is available.
int YearOf990T(const TxmForm& form)
{
    const TxmlReturn* ret = form.GetxmlReturn();
    const int year = ret ? ret->ReturnYear() : 0;
    return year > 0 ? year : (Dm990T ? Dm990T->ReturnYear() : 0);
}

namespace {

using XmlReads::Text;

// A null element counts as blank, and so does text that is only whitespace, so callers can pass
// elements that may be missing.
bool NonBlank(const ICalcElement* element) { return element && !element->Text().trimmed().isEmpty(); }
using XmlReads::A;

// Trims each ID and drops the blank ones, so a schedule that GetScheduleDocID does not find adds
// nothing. The kept IDs go out space-separated in a single AddRefDocID call. Example: {"A1", " ",
// "B2 "} becomes "A1 B2", and {""} adds no reference at all.
void RefDocs(TxmlBaseClass& w, const QStringList& ids)
{
    QStringList kept;
    for (const QString& id : ids)
        if (!id.trimmed().isEmpty())
            kept << id.trimmed();
    if (!kept.isEmpty())
        w.AddRefDocID(kept.join(u' '));
}

// What the return answers about the kind of filing.
struct TKind {
    // Refund, Proxy and OtherTax hold ClaimARefund and the proxy-tax-only and other-tax-only
    // answers. Full is true only when all three are false, and GenXML uses it to decide whether
    // Schedule A, the parent corporation and Part IV are written.
    bool Refund, Proxy, OtherTax;
    bool Full() const { return !Refund && !Proxy && !OtherTax; }
};

TKind KindOf(const TDm990T& t)
{
    return {t.ClaimARefund(), t.ceGenTProxyTaxOnly->AsBoolean(), t.ceGenTOthTaxOnly->AsBoolean()};
}

// InDollarList checks the "other trust" text against this list. A match is written as
// OtherTrustTypeCd; any other text is written as OtherTrustTypeDesc.
const QString kTrustTypes = u"$CRT$IRA$SEP$SIMPLE$ROTH IRA$COVERDELL IRA$ARCHER MSA$"_s;
// The position of each section here must match its indicator tag in GenXML's indicators list,
// because that list is read with the index found here. CheckForErrors also accepts these exact
// values for the exemption section.
const QStringList kOtherSections = {u"220(e)"_s, u"408A"_s, u"408(e)"_s, u"529(a)"_s, u"529A"_s, u"530(a)"_s};

}  // namespace

void TIRS990TMain::GenXML()
{
    TDm990T* t = Dm990T;
    if (!t)
        return;
    const int year = YearOf990T(*this);
    const TKind kind = KindOf(*t);
    // Only the first document for each tag is looked up. An absent schedule yields an empty ID,
    // and RefDocs then drops it.
    auto doc = [&](const QString& tag) { return GetScheduleDocID(tag, 0); };

    CheckYes(u"NameChangeInd"_s, t->ceGenTNameChg);
    CheckYes(u"AddressChangeInd"_s, t->ceGenTAddrChg);

    const QString section = t->ceGenTExmptSec->Text().trimmed();
    // Any section text containing 501(a) or 501(c) takes the 501 group. Otherwise the section must
    // equal one of kOtherSections exactly before an indicator is written.
    if (section.contains(u"501(a)"_s) || section.contains(u"501(c)"_s)) {
        StartElement(u"Organization501IndicatorGrp"_s);
        CheckYes(u"Organization501Ind"_s, true);
        if (!section.contains(u"501(a)"_s)) {
            // The type is taken from the last pair of parentheses. Example: "501(c)(3)" gives open
            // 8 and close 10, so "3" is extracted and "c3" is written. "501(c)" alone gives "cc".
            const qsizetype open = section.lastIndexOf(u'('), close = section.lastIndexOf(u')');
            AddElement(u"Organization501cTypeTxt"_s, u'c' + section.mid(open + 1, close - open - 1));
        } else {
            AddElement(u"Organization501aTypeTxt"_s, u"a"_s);
        }
        EndElement(u"Organization501IndicatorGrp"_s);
    } else if (const qsizetype at = kOtherSections.indexOf(section); at >= 0) {
        static const QStringList indicators = {u"Section220eInd"_s, u"Section408AInd"_s, u"Section408eInd"_s,
                                               u"Section529aInd"_s, u"Section529AInd"_s, u"Section530aInd"_s};
        CheckYes(indicators[at], true);
    }
    AddIt(u"BookValueAssetsEOYAmt"_s, t->ceGenTBV);
    if (const QString group = t->ceGenTGroupNo->Text().trimmed(); !group.isEmpty())
        AddElement(u"GroupExemptionNum"_s, (u"000"_s + group).right(4));
    RefDocs(*this, {doc(u"AmendedReturnChanges2"_s)});
    CheckYes(u"AmendedReturnInd"_s, t->ceGenTAmended);

    const QString type = t->ceGenTType->Text();
    // Each organization type writes its own indicator. Some types have a year gate: reinsurance in
    // 2020 only, state college or university from 2022, and 6417(d)(1)(A) entities from 2023. A
    // type matching none of these writes nothing here.
    if (type == u"501(c) corporation"_s) {
        CheckYes(u"Organization501cCorporationInd"_s, true);
    } else if (type == u"501(c) trust"_s) {
        CheckYes(u"Organization501cTrustInd"_s, true);
    } else if (type == u"401(a) trust"_s) {
        CheckYes(u"Organization401aTrustInd"_s, true);
    } else if (type == u"Applicable Reinsurance Entity"_s) {
        if (year == 2020)
            CheckYes(u"ApplicableReinsuranceEntityInd"_s, true);
    } else if (type == u"State college/university"_s) {
        if (year >= 2022)
            CheckYes(u"OrgStateCollegeUniversityInd"_s, true);
    } else if (type == u"6417(d)(1)(A) Applicable entity"_s) {
        if (year >= 2023)
            CheckYes(u"Section6417d1AEntityInd"_s, true);
    } else if (type == u"Other trust"_s) {
        StartElement(u"OrganizationOtherTrustIndGrp"_s);
        CheckYes(u"OrganizationOtherTrustInd"_s, true);
        const QString other = t->ceGenTOtherType->Text();
        AddIt(InDollarList(other, kTrustTypes) ? u"OtherTrustTypeCd"_s : u"OtherTrustTypeDesc"_s, other);
        EndElement(u"OrganizationOtherTrustIndGrp"_s);
    }
    const QString refundForm = t->ceGenTRefundForm->Text();
    // These calls receive the comparison result rather than an element, so at most one of the
    // refund-form boxes gets a true answer.
    CheckYes(u"ClaimCreditForm8941Ind"_s, refundForm == u"8941"_s);
    CheckYes(u"ClaimRefundForm2439Ind"_s, refundForm == u"2439"_s);
    if (year >= 2023)
        CheckYes(u"ElectivePaymentInd"_s, refundForm == u"3800"_s);
    CheckYes(u"ConsolidatedReturn501c3c2Ind"_s, t->ceGenTc3Consol);

    // Refund-only, proxy-only and other-tax-only returns write no Schedule A count and no parent
    // corporation. The count is the number of rows in so990TSchA.
    if (kind.Full()) {
        if (year >= 2023)
            RefDocs(*this, {doc(u"IRS990TScheduleA"_s)});
        // Rows is turned into text so the count goes through AddIt like the other amounts.
        AddIt(u"Form990TScheduleAAttachedCnt"_s, QString::number(Rows(t->so990TSchA)));
        YesOrNo(u"SubsidiaryCorporationInd"_s, t->ceGenTAffil);
        if (t->ceGenTAffil->AsBoolean()) {
            AddBusName(u"ParentCorporationName"_s, t->ceGenTParent->Text());
            AddNmCtrlB(u"PrntCorporationNameControlTxt"_s, t->ceGenTParent->Text());
            AddEIN(u"ParentCorporationEIN"_s, t->ceGenTParentEIN);
        }
    }
    if (NonBlank(t->ceGenTBooksICO)) {
        StartElement(u"BooksInCareOfDetail"_s);
        // Any name type other than PERSON_NAME is written as a business name. A person's name goes
        // through AddPerson, which takes the element itself.
        if (t->ceGenTBooksTypeOfName->Text() != PERSON_NAME())
            AddBusName(u"BusinessName"_s, t->ceGenTBooksICO->Text());
        else
            AddPerson(u"PersonNm"_s, t->ceGenTBooksICO);
        // The address is passed both as US and as foreign fields, and AddAddressGrp chooses which
        // group to write from these texts.
        AddAddressGrp(u"USAddress"_s, u"ForeignAddress"_s, Text(t->ceGenTBooksAddress), Text(t->ceGenTBooksCity),
                      Text(t->ceGenTBooksState), Text(t->ceGenTBooksZip), Text(t->ceGenTBooksProvince),
                      Text(t->ceGenTBooksCountry), Text(t->ceGenTBooksForZip));
        AddPhone(u"PhoneNum"_s, t->ceGenTBooksTel);
        EndElement(u"BooksInCareOfDetail"_s);
    }

    // Part I
    if (!kind.Proxy && !kind.OtherTax) {
        AddElement(u"TotalUBTIComputedAmt"_s, OrZero(t->ceT1AllUnrelated));
        if (!kind.Refund) {
            AddIt(u"CharitableContributionsDedAmt"_s, t->ceT1Contrib);
            AddIt(u"TotalUBTIBeforeNOLSpecificAmt"_s, t->ceT2BeforeNOL);
            RefDocs(*this, {doc(u"Pre2018NOLSchedule"_s), doc(u"Post2017NOLSchedule"_s)});
            AddIt(u"NetOperatingLossDeductionAmt"_s, t->ceT1NOL);
            AddIt(u"TotalUBTIBeforeSection199AAmt"_s, t->ceT1BeforeSpec);
            RefDocs(*this, {doc(u"LocalUnitSpecificDeductionSch"_s)});
            AddIt(u"SpecificDeductionAmt"_s, t->ceT1SpecDed);
            // The Section 199A deduction and its Form 8995 references are written only when the
            // return is taxed as a trust.
            if (t->TaxedAsATrust()) {
                RefDocs(*this, {doc(u"IRS8995"_s), doc(u"IRS8995A"_s)});
                AddIt(u"Section199ADeductionAmt"_s, t->ceTSec199A);
            }
            AddIt(u"TotalDeductionAmt"_s, t->ceTTotalDeduc);
        }
        AddElement(u"TotalUBTIAmt"_s, OrZero(t->ceT1UBTI));
    }

    // Part II: what page 1's print shows of the tax computation
    const QString zeroTag = t->OrgedAsACorp() ? u"TaxableCorporationAmt"_s : u"TaxableTrustAmt"_s;
    if (kind.Refund) {
        AddElement(zeroTag, u"0"_s);
    } else {
        if (kind.Proxy) {
            AddElement(zeroTag, u"0"_s);
        } else {
            if (t->OrgedAsACorp())
                AddElement(u"TaxableCorporationAmt"_s, OrZero(t->ceT2CorpTax));
            else
                AddElement(u"TaxableTrustAmt"_s, OrZero(t->ceT2TrustTax));
            // The trust's two boxes, as page 1 ticks them: the rate
            // schedule unless the Schedule D worksheet figured the tax.
            const bool trustBoxes = !t->TaxedAsACorp();
            const bool schDWorksheet = t->TrustTaxFromSchDWorksheet();
            CheckYes(u"TaxRateScheduleInd"_s, trustBoxes && !schDWorksheet);
            if (t->TaxedAsATrust())
                RefDocs(*this, {doc(u"IRS1041ScheduleD"_s)});
            CheckYes(u"Form1041ScheduleDInd"_s, trustBoxes && schDWorksheet);
        }
        // The proxy-tax reference and amount are written for proxy-only returns and for ordinary
        // returns. The other-tax, AMT and noncompliant-facility lines below are skipped for
        // proxy-only returns.
        RefDocs(*this, {doc(u"ProxyTaxSchedule"_s)});
        AddIt(u"ProxyTaxAmt"_s, t->cePrxTax);
        if (!kind.Proxy) {
            RefDocs(*this, {doc(u"OtherTaxAmountSchedule"_s)});
            AddIt(u"OtherTaxAmt"_s, t->ceTOtherTaxes);
            if (t->TaxedAsATrust() || year >= 2023) {
                RefDocs(*this, {doc(t->TaxedAsATrust() ? u"IRS1041ScheduleI"_s : u"IRS4626"_s)});
                AddIt(u"AlternativeMinimumTaxAmt"_s, t->ce990TAltMin);
            }
            AddIt(u"NoncompliantFacilityIncmTaxAmt"_s, t->ceT2NonCompFacil);
        }
        // For a refund-only return no Part II total is written, and neither is any of Part III's
        // credits.
        AddIt(u"TotalTaxComputationAmt"_s, t->ceT2SubTot);
    }

    // Part III: the credits, the same lines in every year; the other taxes
    // as boxes through 2022, as amounts from 2023.
    if (!kind.Refund) {
        // The year is read once and used to pick between the 2023-and-later amounts and the
        // earlier check boxes for the whole of Part III.
        const bool from2023 = year >= 2023;
        if (from2023)
            RefDocs(*this, {doc(t->TaxedAsATrust() ? u"IRS1116"_s : u"IRS1118"_s)});
        AddIt(u"ForeignTaxCreditAmt"_s, t->ce990TFrgnTaxCred);
        AddIt(u"OtherCreditsAmt"_s, t->ceT2OthCred);
        RefDocs(*this, {doc(u"IRS3800"_s)});
        AddIt(u"CYGenBusinessCreditAllowedAmt"_s, t->ceT2BusCred);
        if (from2023)
            RefDocs(*this, {doc(u"IRS8801"_s), doc(u"IRS8827"_s)});
        AddIt(u"CurrentYearMinimumTaxCreditAmt"_s, t->ceT2PriorMinTax);
        AddIt(u"TotalCreditsAmt"_s, t->ceT2TotCred);
        AddIt(u"TaxLessCreditsAmt"_s, t->ceT2TaxAfterCred);
        if (!from2023)
            AddIt(u"OtherTaxesAmt"_s, t->ceT2TotOthTaxes);
        RefDocs(*this, {doc(u"IRS4255"_s)});
        // forms and amounts are parallel: entry f of one belongs with entry f of the other, and
        // the loop assumes both have four entries. Moving an entry in one array without the other
        // pairs the wrong amount with the wrong tag.
        const std::pair<const char16_t*, const char16_t*> forms[] = {
            {u"Form4255Ind", u"TotalIncreaseInTaxAmt"},
            {u"Form8611Ind", u"RecaptureTaxAmt"},
            {u"Form8697Ind", u"NetAmtOfInterestOwedAmt"},
            {u"Form8866Ind", u"IntDueUndLkbckMthdIncmFrcstAmt"}};
        const ICalcElement* amounts[] = {t->ceT24255, t->ceT28611, t->ceT28697, t->ceT28866};
        // Before 2023 each box is ticked when its amount is non-blank. For 2023 each amount is
        // written under its form's tag. From 2024 the first entry, Form 4255, uses
        // TotalChapter1TaxAmt in place of its 2023 tag.
        for (int f = 0; f < 4; ++f) {
            // From 2024 the Form 4255 splits its tax by chapter; the
            // recapture of a credit is chapter 1 tax.
            if (f == 0 && year >= 2024)
                AddIt(u"TotalChapter1TaxAmt"_s, amounts[f]);
            else if (from2023)
                AddIt(QString::fromUtf16(forms[f].second), amounts[f]);
            else
                CheckYes(QString::fromUtf16(forms[f].first), NonBlank(amounts[f]));
        }
        RefDocs(*this, {doc(u"OtherTaxSchedule"_s)});
        if (from2023) {
            AddIt(u"OtherAmt"_s, t->ceT2OthTaxes);
            AddIt(u"OtherTaxesAmt"_s, t->ceT2TotOthTaxes);
        } else {
            // Before 2023 the other-tax line becomes a box, ticked only for a positive amount.
            CheckYes(u"OtherInd"_s, A(t->ceT2OthTaxes) > 0);
        }
    }
    // Total tax, the Section 1294 lines and every payment line below are written for every kind of
    // filing, including refund-only returns.
    AddIt(u"TotalTaxAmt"_s, t->ceT2TotTax);
    const bool deferred = t->ceTInclDeferred->AsBoolean();
    // The IRS's 2022 schema already names line 4's box and amount as the
    // later years do.
    CheckYes(year < 2022 ? u"Section1294InterestInd"_s : u"Section1294Ind"_s, deferred);
    // The deferred amount is written only when the box is ticked, so an amount left over with the
    // box unticked is not sent.
    if (deferred)
        AddIt(year < 2022 ? u"Section1294InterestAmt"_s : u"Section1294Amt"_s, t->ceTDeferredTax);
    if (!kind.Refund)
        AddIt(u"PaidTaxLiabilityAmt"_s, t->ceT2965TaxLiab);

    AddIt(u"PriorYearOverpaymentCreditAmt"_s, t->ceT2PriorOverPayment);
    AddIt(u"EstimatedTaxPaymentsAmt"_s, t->ceT2EstTax);
    AddIt(u"ExtsnRequestIncomeTaxPaidAmt"_s, t->ceT28868Tax);
    AddIt(u"ForeignTaxPdWithheldAtSrceAmt"_s, t->ceT2ForeignWH);
    AddIt(u"BackupWithholdingAmt"_s, t->ceT2BackupWH);
    RefDocs(*this, {doc(u"IRS8941"_s)});
    AddIt(u"SmllEmplrHIPTaxExemptCreditAmt"_s, t->ceT2SmallEmpHI);
    // Before 2024 the Form 2439, Form 4136 and other-credit amounts go out through AddAttr, each
    // followed by its reference and indicator. From 2024 each is written as its own amount
    // element.
    if (year < 2024) {
        // The form of 2023 gives each of these its own line, but the IRS
        // reads them there as the earlier years' amounts on the check boxes
        // and has no element for line 6g's elective payment or for a total:
        // the payment stays out of the breakdown and counts in line 7 alone.
        if (NonBlank(t->ceT22439))
            AddAttr(u"totalUndistributedLTCapGainAmt"_s, Text(t->ceT22439));
        // All Form 2439 documents are referenced here, not just the first, because the return may
        // hold more than one.
        RefDocs(*this, {GetAllScheduleDocIDs(u"IRS2439"_s)});
        CheckYes(u"Form2439Ind"_s, NonBlank(t->ceT22439));
        // The Form 4136 block is keyed on ceT24136Clc, while its amount and box come from
        // ceT24136.
        if (NonBlank(t->ceT24136Clc)) {
            AddAttr(u"totalFuelTaxCreditAmt"_s, Text(t->ceT24136));
            RefDocs(*this, {doc(u"IRS4136"_s)});
            CheckYes(u"Form4136Ind"_s, NonBlank(t->ceT24136));
        }
        if (NonBlank(t->ceT2OtherCred))
            AddAttr(u"creditsAdjPaymentOtherAmt"_s, Text(t->ceT2OtherCred));
        RefDocs(*this, {doc(u"OtherCreditPaymentSchedule"_s)});
        CheckYes(u"CreditsAdjPaymentOtherInd"_s, NonBlank(t->ceT2OtherCred));
        // The total of other credits and payments is written before 2023 only. In 2023 neither
        // that total nor the elective payment is written; see the note above.
        if (year < 2023)
            AddIt(u"TotalOtherCreditsAdjPaymentAmt"_s, t->ceT2OtherCredTot);
    } else {
        RefDocs(*this, {doc(u"IRS3800"_s)});
        AddIt(u"ElectivePaymentAmt"_s, t->ceT23800Payment);
        RefDocs(*this, {GetAllScheduleDocIDs(u"IRS2439"_s)});
        AddIt(u"TotalUndistributedLTCapGainAmt"_s, t->ceT22439);
        RefDocs(*this, {doc(u"IRS4136"_s)});
        AddIt(u"TotalFuelTaxCreditAmt"_s, t->ceT24136);
        RefDocs(*this, {doc(u"OtherCreditPaymentSchedule"_s)});
        AddIt(u"CreditsAdjPaymentOtherAmt"_s, t->ceT2OtherCred);
    }
    AddIt(u"TotalPaymentsAmt"_s, t->ceT2Payments);
    if (!kind.Refund) {
        RefDocs(*this, {doc(u"IRS2220"_s)});
        // The Form 2220 box is ticked whenever a penalty is present. The penalty element is left
        // out for refund-only returns.
        CheckYes(u"Form2220AttachedInd"_s, NonBlank(t->ceT2Penalty));
        AddIt(u"ESPenaltyAmt"_s, t->ceT2Penalty);
    }
    // A balance due is written only on a non-refund return with a non-blank amount. Otherwise a
    // non-blank overpayment opens the overpayment group. When both are blank nothing is written.
    if (!kind.Refund && NonBlank(t->ceT2TaxDue)) {
        AddIt(u"BalanceDueAmt"_s, t->ceT2TaxDue);
    } else if (NonBlank(t->ceT2OverPayment)) {
        StartElement(u"OverpaymentSection"_s);
        AddIt(u"OverpaymentAmt"_s, t->ceT2OverPayment);
        AddIt(u"AppliedToESTaxAmt"_s, t->ceT2CreditedApplied);
        AddIt(u"RefundAmt"_s, t->ceT2Refund);
        EndElement(u"OverpaymentSection"_s);
    }

    // Part IV
    if (!kind.Full())
        return;
    const bool foreignAccount = t->ceT2ForAcct->AsBoolean();
    YesOrNo(u"ForeignAccountsQuestionInd"_s, t->ceT2ForAcct);
    // The country code is written only for a Yes answer, so a country kept from an earlier answer
    // is not sent after the answer changes to No.
    if (foreignAccount)
        // The page takes the country's name or its code; the IRS takes the code.
        AddIt(u"ForeignCountryCd"_s, IrsCountry(t->ceT2ForCountry->Text()));
    YesOrNo(u"ForeignTrustQuestionInd"_s, t->ceT2ForTrust);
    AddIt(u"TaxExemptInterestAmt"_s, t->ceT2Exempt);
    if (year >= 2021) {
        AddIt(u"AvlblPre2018NOLCarryoverAmt"_s, t->ceNOLTotCarryover);
        // One group is written per Schedule A row that has NOL rows and a positive siloed
        // carryover total. Rows with no NOL rows, or with a zero or negative total, are skipped.
        // The whole loop runs only when the Post2017NOLSchedule tag is attached.
        if (IsAttachedTag(u"Post2017NOLSchedule"_s)) {
            for (int r = 0; r < Rows(t->so990TSchA); ++r) {
                if (Rows(t->Getso990TSchANOL(r)) == 0)
                    continue;
                // A new Tclc990TNOL is built for each row, and only the row number reaches
                // GetTotalSiloedLossCO.
                Tclc990TNOL nol;
                const QString total = nol.GetTotalSiloedLossCO(r);
                if (Amt(total) <= 0)
                    continue;
                StartElement(u"Post2017NOLCarryoverGrp"_s);
                AddElement(u"PrincipalBusinessActivityCd"_s, Col(t->so990TSchA, r, u"BusCode"_s));
                AddIt(u"AvlblPost2017NOLCarryoverAmt"_s, total);
                EndElement(u"Post2017NOLCarryoverGrp"_s);
            }
        }
    }
    // The accounting-method questions are written only through 2022. The program note is sent only
    // when 4b is answered "N" and a TAcctMethChg note exists: LineRef becomes PartNum, RegRef
    // becomes LineNum, and the note's HTML becomes plain text.
    if (year <= 2022) {
        const bool methodChange = t->ceTAcctMethChg->AsBoolean();
        YesOrNo(u"ChangeInMethodOfAccountingInd"_s, t->ceTAcctMethChg);
        if (methodChange) {
            YesOrNo(u"ProvChangeMethodOfAcctDescInd"_s, t->ceTAcctMethDesc);
            if (t->ceTAcctMethDesc->Text() == u"N"_s && DmFed) {
                TProgramNote note(DmFed->soNotes, u"TAcctMethChg"_s);
                if (note.Exists()) {
                    StartElement(u"ItmzdSupplementalInfoGrp"_s);
                    AddIt(u"PartNum"_s, Col(DmFed->soNotes, note.Row(), u"LineRef"_s));
                    AddIt(u"LineNum"_s, Col(DmFed->soNotes, note.Row(), u"RegRef"_s));
                    AddIt(u"ExplanationTxt"_s, note.HTMLToAscii(u" "_s));
                    EndElement(u"ItmzdSupplementalInfoGrp"_s);
                }
            }
        }
    }
}

// ---------------------------------------------------------------- checks

bool TIRS990TMain::CheckForErrors()
{
    // Returns false without adding anything when there is no error object or no 990-T data.
    // Otherwise it runs every check, adds one fatal entry per broken rule and returns
    // e.HasErrors(). gen and p1 are the screens the entries point at, and both are null when
    // NForms is missing.
    TErrorEntry* errors = GetErrorObj();
    TDm990T* t = Dm990T;
    if (!errors || !t)
        return false;
    TErrorEntry& e = *errors;
    const int year = YearOf990T(*this);
    TQoformInfo* gen = NForms ? NForms->GenInfoT : nullptr;
    TQoformInfo* p1 = NForms ? NForms->InputT1 : nullptr;
    const QString S = u"General Information screen"_s;
    // A schedule counts as present when its first document ID is non-empty, the same lookup GetXML
    // uses.
    auto has = [&](const QString& tag) { return !GetScheduleDocID(tag, 0).isEmpty(); };
    const bool corp = t->OrgedAsACorp(), trust = t->OrgedAsATrust(), reinsurance = t->OrgedAsReinsurance();

    // 1
    if (DmFed && DmFed->GenInfo.FYEnd.isValid() && QDate::currentDate() < DmFed->GenInfo.FYEnd)
        e.AddFatal(u"The fiscal year \"Tax Period Ending Date\" must be less than (today's transmission) "
                   u"\"Received Date\""_s);
    // 2 - 4
    const QString type = t->ceGenTType->Text();
    if (type.trimmed().isEmpty())
        e.AddFatal(gen, u"cmOrgType"_s, u"Organization type must be entered on the "_s + S);
    const QString otherType = t->ceGenTOtherType->Text().trimmed();
    // The placeholder "Type in your own" counts as no answer.
    if (type == u"Other trust"_s && (otherType.isEmpty() || otherType == u"Type in your own"_s))
        e.AddFatal(gen, u"cmOrgType"_s, u"Please specify the \"other type of trust\" on the "_s + S);
    const QString section = t->ceGenTExmptSec->Text().trimmed();
    // Exemption sections are checked as GenXML uses them: text containing 501(a) or 501(c), or an
    // exact kOtherSections value. Applicable reinsurance entities skip this check.
    if (type != u"Applicable Reinsurance Entity"_s && !section.contains(u"501(a)"_s) &&
        !section.contains(u"501(c)"_s) && !kOtherSections.contains(section))
        e.AddFatal(gen, u"cmExempt"_s,
                   u"When the organization type is not an \"Applicable Reinsurance Entity,\" \"Exempt under section\" "
                   u"must \"begin with\" or \"have\" one of the following values: 501(a), 501(c), 220(e), 408A, "
                   u"408(e), 529(a), 529A, or 530(a) on the"_s +
                       S);
    // 5 - 9
    const QString refundForm = t->ceGenTRefundForm->Text();
    if (refundForm == u"2439"_s && GetAllScheduleDocIDs(u"IRS2439"_s).isEmpty())
        e.AddFatal(gen, u"cb2439"_s,
                   u"When you are \"only filing to claim a refund for Form 2439,\" on the "_s + S +
                       u" Form 2439 must be in the return"_s);
    if (refundForm == u"8941"_s && !has(u"IRS8941"_s))
        e.AddFatal(gen, u"cb8941"_s,
                   u"When you are \"only filing to claim a refund for Form 8941,\" on the "_s + S +
                       u" Form 8941 must be in the return"_s);
    if (t->ClaimARefund() && has(u"IRS990TScheduleA"_s))
        e.AddFatal(gen, u"cb8941"_s,
                   u"When you are \"only filing to claim a refund\" on the "_s + S +
                       u" Form 990T, Schedule A, must not be in the return"_s);
    if (t->ClaimARefund() && A(t->ceT1UBTI) != 0)
        e.AddFatal(p1, u"edSchA"_s,
                   u"When you are \"only filing to claim a refund\" on the "_s + S +
                       u" Form 990T, Part 1, line \"1 & 3\" must not have a value"_s);
    if (t->ceGenTc3Consol->AsBoolean())
        e.AddFatal(gen, u"cbConsol"_s,
                   u"Cannot efile when \"501(c)(3) is filing a consolidated return with a 501(c)(2) title holding "
                   u"corp\" because Form 851 is required but not supported by PARVEN"_s);
    // 10 - 11
    if (t->ceGenTAffil->AsBoolean()) {
        const QString ein = DmNClc ? DmNClc->ceGenEIN->Text() : QString();
        const QString parentEIN = t->ceGenTParentEIN->Text();
        // The EINs are compared as raw text. When DmNClc is missing, ein is empty, and an empty
        // parent EIN then matches it.
        if (parentEIN == ein)
            e.AddFatal(gen, u"SEdit3"_s,
                       u"When corp is a subsidiary in an affiliated group, the corporation's EIN ("_s + ein +
                           u") must not be the same as the EIN of the parent corporation ("_s + parentEIN + u')');
        if (RawEIN(parentEIN).isEmpty() || t->ceGenTParent->Text().trimmed().isEmpty())
            e.AddFatal(gen, u"SEdit3"_s,
                       u"When corp is a subsidiary in an affiliated group, the name and EIN of the parent "
                       u"organization must, both, be entered"_s);
    }
    // 12 - 13
    const bool booksName = NonBlank(t->ceGenTBooksICO);
    const bool booksPhone = !RawPhone(t->ceGenTBooksTel->Text()).isEmpty();
    // Entering any one of name, phone or city triggers both checks. A phone counts only when
    // RawPhone leaves something of it.
    if (booksName || booksPhone || NonBlank(t->ceGenTBooksCity)) {
        if (!booksName || !booksPhone)
            e.AddFatal(gen, u"QoAddress"_s,
                       u"Name, Address and phone number of the \"Books are in care of:\" field must all be answered "
                       u"(if any are answered) on the "_s +
                           S);
        const QString country = t->ceGenTBooksCountry->Text().trimmed();
        // A blank country, "US" or "USA" is treated as domestic and needs state and ZIP. Any other
        // country needs the foreign postal code instead.
        const bool foreign = !country.isEmpty() && country != u"US"_s && country != u"USA"_s;
        const bool complete = NonBlank(t->ceGenTBooksAddress) && NonBlank(t->ceGenTBooksCity) &&
                              (foreign ? NonBlank(t->ceGenTBooksForZip)
                                       : NonBlank(t->ceGenTBooksState) && NonBlank(t->ceGenTBooksZip));
        if (!complete)
            e.AddFatal(gen, u"QoAddress"_s,
                       u"The complete address of \"Books are in care of:\" field is required on the "_s + S +
                           u" when the name or phone number have been answered"_s);
    }
    // 14 - 21
    if (year >= 2022) {
        qint64 nonNegative = 0;
        for (int r = 0; r < Rows(t->so990TSchA); ++r)
            if (const qint64 ubti = Amt(t->so990TSchA, r, u"UBTI"_s); ubti >= 0)
                nonNegative += ubti;
        if (A(t->ceT1AllUnrelated) != nonNegative)
            e.AddFatal(p1, u"edSchA"_s,
                       u"Form 990T, Part 1, Line 1 must be equal to the sum of all non-negative amounts on Schedule "
                       u"A, Part 2, line(s) 18."_s);
    }
    const qint64 line1 = A(t->ceT1AllUnrelated), line4 = A(t->ceT1Contrib), line5 = A(t->ceT2BeforeNOL),
                 line6 = A(t->ceT1NOL), line7 = A(t->ceT1BeforeSpec), line8 = A(t->ceT1SpecDed),
                 line9 = A(t->ceTSec199A), line10 = A(t->ceTTotalDeduc), line11 = A(t->ceT1UBTI);
    if (line5 != line1 - line4)
        e.AddFatal(p1, u"SEdit40"_s, u"Form 990T, Part 1, line 5 must be equal to Line 1 minus line 4"_s);
    if (line7 != line5 - line6)
        e.AddFatal(p1, u"SEdit40"_s, u"Form 990T, Part 1, line 7 must be equal to Line 5 minus line 6"_s);
    // A deduction of exactly 1,000 needs no schedule; only an amount above it does.
    if (line8 > 1000 && !has(u"LocalUnitSpecificDeductionSch"_s))
        e.AddFatal(p1, u"SEdit56"_s,
                   u"When 990T, Part 1, line 8 (Specific deduction) has a value greater than $1,000, a detailed "
                   u"schedule must be attached"_s);
    if (corp && line9 != 0)
        e.AddFatal(p1, u"SEdit52"_s,
                   u"When filing as a \"501(c) corporation,\" there must not be an amount on 990T, Part 1, line 9, "
                   u"Section 199A deduction"_s);
    if (line10 != line8 + line9)
        e.AddFatal(p1, u"SEdit52"_s,
                   u"Form 990T, Part 1, line 10, total deductions, must be equal to line 8 plus line 9"_s);
    if (line10 > line7 && line11 != 0)
        e.AddFatal(p1, u"SEdit52"_s,
                   u"When 990T, Part 1, line 10, total deductions, is larger than line 7, UBTI before specific "
                   u"deduction, line 11 must be -0-"_s);
    if (line10 <= line7 && line11 != line7 - line10)
        e.AddFatal(p1, u"SEdit52"_s,
                   u"Form 990T, Part 1, line 11, unrelated business taxable income must be equal to line 7 minus "
                   u"line 10"_s);
    // 22 - 27
    if (corp && A(t->ceT2CorpTax) != RoundIt(double(line11) * 0.21))
        e.AddFatal(p1, u"SEdit60"_s,
                   u"Form 990T, Part 2, line 1, Organizations taxable as corporations, must be equal to Part 1, line "
                   u"11 multiplied by 21%"_s);
    const qint64 amt = A(t->ce990TAltMin);
    if (amt > 0 && !corp && !has(u"IRS1041ScheduleI"_s))
        e.AddFatal(p1, u"SEdit8"_s,
                   u"When 990T, Part 2, line 5, alternative minimum tax, has a value then Form 1041, Schedule I must be "
                   u"in the return and not overridden when filing as a: 501(c) trust, 401(a) trust, Applicable "
                   u"Reinsurance Entity or Other trust"_s);
    if (has(u"IRS1041ScheduleI"_s)) {
        const ICalcElement* schI = FindCalcPath(u"Dm1041SchI.ceAMTTotal"_s);
        if (schI && amt != schI->AsAmount())
            e.AddFatal(p1, u"SEdit8"_s,
                       u"Form 990T, Part 2, line 5, alternative minimum tax, must be equal to the total from Form "
                       u"1041, Schedule I"_s);
    }
    if (corp && amt != 0)
        e.AddFatal(p1, u"SEdit8"_s,
                   u"Form 990T, Part 2, line 5, alternative minimum tax, must not have a value when filing as a 501(c) "
                   u"corporation"_s);
    const qint64 rest = A(t->cePrxTax) + A(t->ceTOtherTaxes) + amt + A(t->ceT2NonCompFacil);
    const qint64 subTotal = A(t->ceT2SubTot);
    if (corp && subTotal != A(t->ceT2CorpTax) + rest)
        e.AddFatal(p1, u"SEdit36"_s,
                   u"Form 990T, Part 2, line 7, Total, must be equal to the sum of lines 1 through 6 if the nonprofit "
                   u"is organized as a corporation"_s);
    else if (!corp && trust && subTotal != A(t->ceT2TrustTax) + rest)
        e.AddFatal(p1, u"SEdit36"_s,
                   u"Form 990T, Part 2, line 7, Total, must be equal to the sum of lines 2 through 6 for the "
                   u"following types of organizations: 501(c) trust, 401(a) trust, or Other trust"_s);
    // 28 - 36
    const QString cannot = u"Cannot efile Form 990T because Part 3, line 1a, Foreign tax credit has a value and "_s;
    if (A(t->ceT2ForTaxCred) > 0) {
        // With a foreign tax credit: a reinsurance entity with any tax, or a trust before 2021,
        // cannot be filed at all. From 2021 a trust needs Form 1116 attached, and a corporation is
        // stopped only before 2023. Other cases add nothing here.
        if ((reinsurance && (A(t->ceT2CorpTax) > 0 || A(t->ceT2TrustTax) > 0)) ||
            (!reinsurance && trust && year < 2021))
            e.AddFatal(p1, u"SEdit10"_s, cannot + u"Form 1116 is not supported at this time."_s);
        else if (!reinsurance && trust && year >= 2021 && !IsAttachedTag(u"IRS1116"_s))
            e.AddFatal(p1, u"SEdit10"_s, cannot + u"Form 1116 is not attached."_s);
        else if (!reinsurance && !trust && corp && year < 2023)
            e.AddFatal(p1, u"SEdit10"_s, cannot + u"Form 1118 is not supported at this time."_s);
    }
    if (A(t->ceT2OthCred) > 0)
        e.AddFatal(p1, u"SEdit11"_s,
                   u"Cannot efile this return because Form 8834 or Form 8912 is required, and not supported by "
                   u"PARVEN, when 990T, Part 3, line 1b, other credits has a value"_s);
    if (A(t->ceT2BusCred) > 0 && !has(u"IRS3800"_s))
        e.AddFatal(p1, u"SEdit12"_s, u"Form 3800 must be in the return when 990T, Part 3, line 1c has a value"_s);
    if (A(t->ceT2PriorMinTax) > 0 && !has(u"IRS8801"_s) && !has(u"IRS8827"_s))
        e.AddFatal(p1, u"SEdit13"_s,
                   u"When 990T, Part 3, line 1d has a value, Form 8801 or Form 8827 must be included in the return "
                   u"and not overridden"_s);
    if (year <= 2020 && A(t->ceT2TotCred) != A(t->ce990TFrgnTaxCred) + A(t->ceT2OthCred) + A(t->ceT2BusCred) +
                                                 A(t->ceT2PriorMinTax))
        e.AddFatal(p1, u"SEdit13"_s,
                   u"Form 990T, Part 3, line 1e, total credits, must be equal to the sum of lines 1a through 1d"_s);
    if (A(t->ceT2TaxAfterCred) != subTotal - A(t->ceT2TotCred))
        e.AddFatal(p1, u"SEdit13"_s,
                   u"Form 990T, Part 3, line 2, must be equal to Part 2, line 7, total, minus Part 3, line 1e, total "
                   u"credits"_s);
    const qint64 tax = A(t->ceT2TotTax);
    if (tax != A(t->ceT2TaxAfterCred) + A(t->ceT2TotOthTaxes) + A(t->ceTDeferredTax))
        e.AddFatal(p1, u"SEdit20"_s,
                   u"Form 990T, Part 3, line 4, total tax, must be equal to line 2, plus line 3, other taxes"_s);
    // 37 - 44
    if (A(t->ceT22439) > 0 && GetAllScheduleDocIDs(u"IRS2439"_s).isEmpty())
        e.AddFatal(p1, u"ed2439"_s,
                   u"When 990T, Part 3, line %1, Form 2439 has a value, Form 2439 must be in the return"_s.arg(
                       year < 2023 ? u"6g"_s : u"6h"_s));
    if (A(t->ceT24136Ovr) > 0)
        e.AddFatal(p1, u"SEdit11"_s,
                   u"Cannot efile this return because 990T, Part 3, line 6g, Form 4136 is overridden.  Please remove "
                   u"this input, fill out Form 4136, and efile again."_s);
    qint64 payments = A(t->ceT2PriorOverPayment) + A(t->ceT2EstTax) + A(t->ceT28868Tax) + A(t->ceT2ForeignWH) +
                      A(t->ceT2BackupWH) + A(t->ceT2SmallEmpHI);
    // Before 2023 the payments include the single other-credits total. From 2023 they include the
    // elective payment, Form 2439, Form 4136 and other credits separately, as GenXML writes them.
    payments += year < 2023 ? A(t->ceT2OtherCredTot)
                            : A(t->ceT23800Payment) + A(t->ceT22439) + A(t->ceT24136) + A(t->ceT2OtherCred);
    const qint64 line7p = A(t->ceT2Payments);
    if (line7p != payments)
        e.AddFatal(p1, u"SEdit30"_s, u"Form 990T, Part 3, line 7 must be equal to the sum of all the amounts in line 6"_s);
    const qint64 penalty = A(t->ceT2Penalty);
    if (penalty > 0 && has(u"IRS2220"_s)) {
        const ICalcElement* f2220 = FindCalcPath(u"Dm2220.cePenalty"_s);
        if (f2220 && penalty != f2220->AsAmount())
            e.AddFatal(p1, u"SEdit30"_s,
                       u"Form 990T, Part 3, line 8, estimated tax penalty, must be equal to the amount from Form 2220"_s);
    }
    if (penalty > 0 && !has(u"IRS2220"_s))
        e.AddFatal(p1, u"SEdit30"_s,
                   u"When Form 990T, Part 3, line 8, estimated tax penalty, has a value, Form 2220 must be in the "
                   u"return"_s);
    const QString sumText = u"When the following sum: (1) 990T, Part 3, line 4, tax, plus (2) line 5, 965 tax "
                            u"liability, plus (3) line 8, estimated tax penalty,\r is greater than line 7, total "
                            u"payments, then line 10, "_s;
    // Example: tax of 2,100, no 965 liability, no penalty and payments of 1,500 require a balance
    // due of 600. Payments equal to the sum need neither a balance due nor an overpayment.
    const qint64 owed = tax + A(t->ceT2965TaxLiab) + penalty;
    if (owed > line7p && A(t->ceT2TaxDue) != owed - line7p)
        e.AddFatal(p1, u"SEdit30"_s, sumText + u"balance due must be equal to the sum minus \"total payments\""_s);
    if (owed < line7p && A(t->ceT2OverPayment) != line7p - owed)
        e.AddFatal(p1, u"SEdit30"_s, sumText + u"overpayment must be equal to \"total payments\" minus the sum"_s);
    if (A(t->ceT2OverPayment) > 0 && (A(t->ceT2Credited) < 0 || A(t->ceT2Refund) < 0))
        e.AddFatal(p1, u"SEdit28"_s, u"Cannot have a negative number on 990T, Part 3, line 11"_s);
    // 45 - 46: the accounting-method lines are gone from the 2023 form; an
    // answer kept from an earlier year must not stop the return at a line
    // the page no longer shows.
    if (year <= 2022 && t->ceTAcctMethChg->AsBoolean()) {
        if (t->ceTAcctMethDesc->Text().trimmed().isEmpty())
            e.AddFatal(p1, QString(),
                       u"When 990T, Part 4, line 4a is answered \"Yes\",line 4b must also be answered"_s);
        else if (t->ceTAcctMethDesc->Text() == u"N"_s && DmFed) {
            TProgramNote note(DmFed->soNotes, u"TAcctMethChg"_s);
            // Only an "N" answer with an existing note is checked, and both the note's LineRef and
            // RegRef must be filled, since GenXML sends them as part and line numbers.
            if (note.Exists() && (Col(DmFed->soNotes, note.Row(), u"LineRef"_s).trimmed().isEmpty() ||
                                  Col(DmFed->soNotes, note.Row(), u"RegRef"_s).trimmed().isEmpty()))
                e.AddFatal(p1, u"SEdit4"_s,
                           u"When specifying a note on 990T, Part 4, line 4b, the note must contain a value for "
                           u"\"Part number\" and \"Line number\""_s);
        }
    }
    if (t->ceGenTBooksTypeOfName->Text() == PERSON_NAME())
        e.CheckPersonName(gen, u"SEdit4"_s, u"Form 990T, Books are in care of, Name"_s, t->ceGenTBooksICO->Text());
    // What the computation found the preparer should look at; the return
    // is figured without it, so it does not stop the return.
    for (const TDm990T::TCalcWarning& w : t->CalcWarnings())
        e.AddWarning(p1, w.Element == t->ceT2Credited ? u"SEdit28"_s : QString(), w.Message);
    return e.HasErrors();
}
