#include "modules/exempt/efile/XmlSchJ.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/Xml990Common.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/schedules/Dm990SchJCalc.h"

using namespace Qt::StringLiterals;

namespace {

// The written name of each Part I element, in schema order.
struct TOut {
    // The XML element name, turned into a QString with QString::fromUtf16 each time it is written.
    const char16_t* Tag;
    TCalcElement* TDm990SchJ::*Element;
};
// Checkboxes, each written through CheckYes with TDm990SchJ::Marked deciding from the element's
// text.
const TOut Line1a[] = {
    {u"FirstClassOrCharterTravelInd", &TDm990SchJ::ceClassTrav},
    {u"TravelForCompanionsInd", &TDm990SchJ::ceTravCompans},
    // The IRS's own spelling.
    {u"IdemnificationGrossUpPmtsInd", &TDm990SchJ::ceGrossUpPymt},
    {u"DiscretionarySpendingAcctInd", &TDm990SchJ::ceDiscretAcct},
    {u"HousingAllowanceOrResidenceInd", &TDm990SchJ::ceHousAllow},
    {u"PaymentsForUseOfResidenceInd", &TDm990SchJ::cePymt4Res},
    {u"ClubDuesOrFeesInd", &TDm990SchJ::ceClubDues},
    {u"PersonalServicesInd", &TDm990SchJ::cePersSrvc},
};
const TOut Lines1bAnd2[] = {
    {u"WrittenPolicyRefTAndEExpnssInd", &TDm990SchJ::ceWritPolicyYN},
    {u"SubstantiationRequiredInd", &TDm990SchJ::ceSubstantReqYN},
};
const TOut Line3[] = {
    {u"CompensationCommitteeInd", &TDm990SchJ::ceCompComm},
    {u"IndependentConsultantInd", &TDm990SchJ::ceIndConsult},
    {u"Form990OfOtherOrganizationsInd", &TDm990SchJ::ceOthOrg990},
    {u"WrittenEmploymentContractInd", &TDm990SchJ::ceEmpContract},
    {u"CompensationSurveyInd", &TDm990SchJ::ceCompSurvey},
    {u"BoardOrCommitteeApprovalInd", &TDm990SchJ::ceBoardApprov},
};
const TOut Lines4To9[] = {
    {u"SeverancePaymentInd", &TDm990SchJ::ceSevPaymtYN},
    {u"SupplementalNonqualRtrPlanInd", &TDm990SchJ::ceSuppNonQualYN},
    {u"EquityBasedCompArrngmInd", &TDm990SchJ::ceEquityCompYN},
    {u"CompBasedOnRevenueOfFlngOrgInd", &TDm990SchJ::ceCompFilOrgYN},
    {u"CompBsdOnRevRelatedOrgsInd", &TDm990SchJ::ceCompRelOrgYN},
    {u"CompBsdNetEarnsFlngOrgInd", &TDm990SchJ::ceCompNetFilOrgYN},
    {u"CompBsdNetEarnsRltdOrgsInd", &TDm990SchJ::ceCompNetRelOrgYN},
    {u"AnyNonFixedPaymentsInd", &TDm990SchJ::ceAnyNonFixPymtYN},
    {u"InitialContractExceptionInd", &TDm990SchJ::ceInitContExcepYN},
    {u"RebuttablePresumptionProcInd", &TDm990SchJ::ceRebuttProcYN},
};

// Each Part II tag with the record column that TDm990SchJ::Field reads for it. Filing-organization
// and related-organization columns alternate, in schema order.
const std::pair<const char16_t*, const char16_t*> PartII[] = {
    {u"BaseCompensationFilingOrgAmt", u"BaseOrg"},     {u"CompensationBasedOnRltdOrgsAmt", u"BaseRel"},
    {u"BonusFilingOrganizationAmount", u"BonusOrg"},   {u"BonusRelatedOrganizationsAmt", u"BonusRel"},
    {u"OtherCompensationFilingOrgAmt", u"OtherOrg"},   {u"OtherCompensationRltdOrgsAmt", u"OtherRel"},
    {u"DeferredCompensationFlngOrgAmt", u"DeferCompOrg"}, {u"DeferredCompRltdOrgsAmt", u"DeferCompRel"},
    {u"NontaxableBenefitsFilingOrgAmt", u"NonTaxBeneOrg"}, {u"NontaxableBenefitsRltdOrgsAmt", u"NonTaxBeneRel"},
    {u"TotalCompensationFilingOrgAmt", u"TotColsOrg"}, {u"TotalCompensationRltdOrgsAmt", u"TotColsRel"},
    {u"CompReportPrior990FilingOrgAmt", u"PrevOrg"},   {u"CompReportPrior990RltdOrgsAmt", u"PrevRel"},
};

// Note keys, held by reference, each with the line reference its explanation is filed under;
// GenXML writes only the keys that have a note, in this order.
const std::pair<const QString&, const char16_t*> Explanations[] = {
    {TDm990SchJ::NotRequiredKey, u"Schedule J, Part III"},
    {TDm990SchJ::OrgProvidedKey, u"Schedule J, Part I, line 1a"},
    {TDm990SchJ::NoWrittenPolicyKey, u"Schedule J, Part I, line 1b"},
    {TDm990SchJ::PaymentInfoKey, u"Schedule J, Part I, Line 4"},
    {TDm990SchJ::ContingentRevenueKey, u"Schedule J, Part I, Line 5"},
    {TDm990SchJ::ContingentEarningsKey, u"Schedule J, Part I, Line 6"},
    {TDm990SchJ::NonFixedKey, u"Schedule J, Part I, Line 7"},
    {TDm990SchJ::ContractKey, u"Schedule J, Part I, Line 8"},
};

// Text of one column in a Part VII row; callers pass rows taken from the schedule's own RowCount
// or from EntryRows.
QString Person(int row, QStringView column) { return DmNClc->soEmpComp->GetSchItem(row, column)->Text(); }

}  // namespace

// The section is built only when the Schedule J data object exists and its Part II page is in use.
bool TIRS990ScheduleJ::Needed() { return Dm990SchJ && TDm990SchJ::InputSchJ2GetInUse(); }

bool TIRS990ScheduleJ::CheckForErrors()
{
    TErrorEntry& errors = *GetErrorObj();
    const TDm990SchJ& j = *Dm990SchJ;
    // The Part 1 page's controls are named in the missing entries below; with no form list the
    // page pointer is null.
    TQoformInfo* schJ1 = NForms ? NForms->InputSchJ1 : nullptr;
    errors.SetScreen(u"Schedule J - Part 1 screen"_s);
    if (j.AnyLine1aMarked()) {
        if (j.ceWritPolicyYN->IsEmpty())
            errors.MissingCtrl(schJ1, u"QoCheckBox9"_s, u"Part I, line 1b"_s);
        if (j.ceSubstantReqYN->IsEmpty())
            errors.MissingCtrl(schJ1, u"QoCheckBox11"_s, u"Part I, line 2"_s);
    }
    if (IsTrue(j.ceInitContExcepYN) && j.ceRebuttProcYN->IsEmpty())
        errors.MissingCtrl(schJ1, u"QoCheckBox37"_s, u"Part I, line 9"_s);
    // Closes the Part 1 screen's missing entries; the tests show each one reported with this
    // screen title appended.
    errors.AddMissing(u"Schedule J - Part 1 screen"_s);

    // The persons' names are Part VII's, checked against the IRS type with
    // its rows (TIRS990Main::CheckPart7).
    TQoformInfo* part7 = NForms ? NForms->InputPart7 : nullptr;
    TQoformInfo* schJ2 = NForms ? NForms->InputSchJ2 : nullptr;
    const TCalcSchedule* persons = DmNClc->soEmpComp;
    // Every Part VII row is checked here, not only the rows GenXML writes.
    for (int i = 0; i < persons->RowCount(); ++i) {
        const QString row = QString::number(i);
        const QString name = Person(i, u"Name");
        // The control is "row,SEdit6" with a zero-based row, while the message shows row + 1 as
        // the record number.
        if (name.trimmed().isEmpty())
            errors.AddFatal(part7, row + u",SEdit6"_s,
                            u"Form 990, Part 7, record "_s + QString::number(i + 1)
                                + u" must have a valid Individual or Business name"_s);
        TCalcSchedule* record = DmNClc->soEmpComp->GetEmbSch(i, 0);
        // A record of zero lines, or of two or more, skips all four amount tests; the name check
        // above still ran. Example: lines of BonusOrg 7 and 8 are never summed against a Comp of
        // 1.
        if (record->RowCount() != 1)
            continue;
        const auto amount = [record](QStringView column) { return record->GetSchItem(0, column)->AsAmount(); };
        const qint64 comp = DmNClc->soEmpComp->GetSchItem(i, u"Comp")->AsAmount();
        const qint64 related = DmNClc->soEmpComp->GetSchItem(i, u"RelatedComp")->AsAmount();
        // Example: a Comp of 150000 against 100000 + 30000 + 19999 = 149999 is one dollar out, and
        // the error is reported at the row's SEdit4.
        if (comp != amount(u"BaseOrg") + amount(u"BonusOrg") + amount(u"OtherOrg"))
            errors.AddFatal(schJ2, row + u",SEdit4"_s,
                            u"Schedule J, Part II Organization Compensation out of balance for "_s + name);
        // The related-organization side is tested on its own. Example: 5000 against 0 + 4000 + 0 =
        // 4000 is out by 1000 even when the organization side balances.
        if (related != amount(u"BaseRel") + amount(u"BonusRel") + amount(u"OtherRel"))
            errors.AddFatal(schJ2, row + u",SEdit12"_s,
                            u"Schedule J, Part 2, Related Organization Compensation out of balance for "_s + name);
        // Base compensation is what remains of the Part VII amount after the
        // bonus and the other compensation: more of those than the amount
        // would report a negative base.
        if (amount(u"BonusOrg") + amount(u"OtherOrg") > comp)
            errors.AddFatal(schJ2, row + u",SEdit5"_s,
                            u"Schedule J, Part II bonus and other compensation from the organization are more than "
                            u"Form 990, Part VII, column (D) for "_s
                                + name);
        // Example: related 10 with bonus 0 and other 15 gives 15 > 10. This is an error even
        // though a base of -5 makes the sum balance.
        if (amount(u"BonusRel") + amount(u"OtherRel") > related)
            errors.AddFatal(schJ2, row + u",SEdit13"_s,
                            u"Schedule J, Part II bonus and other compensation from related organizations are more "
                            u"than Form 990, Part VII, column (E) for "_s
                                + name);
    }
    return errors.HasErrors();
}

void TIRS990ScheduleJ::GenXML()
{
    TDm990SchJ& j = *Dm990SchJ;
    for (const TOut& box : Line1a)
        CheckYes(QString::fromUtf16(box.Tag), TDm990SchJ::Marked(j.*box.Element));
    // Lines 1b and 2 ask about the items checked on line 1a: with none
    // checked they are left out, as is an answer nobody gave.
    if (j.AnyLine1aMarked())
        for (const TOut& answer : Lines1bAnd2)
            YesOrNo(QString::fromUtf16(answer.Tag), j.*answer.Element);
    for (const TOut& box : Line3)
        CheckYes(QString::fromUtf16(box.Tag), TDm990SchJ::Marked(j.*box.Element));
    for (const TOut& answer : Lines4To9) {
        // Line 9 follows a "Yes" on line 8 only.
        if (answer.Element == &TDm990SchJ::ceRebuttProcYN && !IsTrue(j.ceInitContExcepYN))
            continue;
        YesOrNo(QString::fromUtf16(answer.Tag), j.*answer.Element);
    }

    // One group per row that EntryRows yields. The tests show that a person with no record, or
    // with an empty one, gets no group.
    for (int row : TDm990SchJ::EntryRows()) {
        const QString group = u"RltdOrgOfficerTrstKeyEmplGrp"_s;
        StartElement(group);
        // Only the exact "Business Name:" kind is written as a business. Any other kind, an empty
        // one included, is written as a person's name.
        if (Person(row, u"TypeOfName") == u"Business Name:")
            AddBusName(u"BusinessName"_s, Person(row, u"Name"));
        else
            AddPerson(u"PersonNm"_s, Person(row, u"Name"));
        AddIt(u"TitleTxt"_s, Person(row, u"Title").trimmed());
        // Every Part II tag is offered to AddIt. The test shows a person who has only
        // filing-organization amounts getting only those elements.
        for (const auto& [tag, column] : PartII)
            AddIt(QString::fromUtf16(tag), TDm990SchJ::Field(row, column));
        EndElement(group);
    }

    // Each explanation's text comes from NoteXmlText for its key.
    for (const auto& [key, reference] : Explanations)
        if (HasNote(key))
            AddExplanation(QString::fromUtf16(reference), NoteXmlText(key));
}
