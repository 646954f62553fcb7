// The Schedule J e-file section: its checks as a preparer sees them
// (message, page, control), and its document, which the IRS schema accepts.

#include "modules/exempt/efile/XmlSchJ.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/XmlReturn.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/efile/EfileReturn_fixture.h"
#include "modules/exempt/efile/IrsValidate_fixture.h"
#include "modules/exempt/schedules/Dm990SchJCalc.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A return whose form list holds only the Schedule J section, so SectionProblems and the XML cover
// that section alone.
class TOnlyJ : public TxmlReturn {
public:
    using TxmlReturn::TxmlReturn;
    void GenFormList() override { SetupSection<TIRS990ScheduleJ>(u"IRS990ScheduleJ"_s, u"IRS990ScheduleJ"_s); }
};

// Each test starts from a fresh return and from the Schedule J object J, whose elements the tests
// set and then read back in the XML.
class SchJEfile : public ::testing::Test {
protected:
    TEfileReturn F;
    TDm990SchJ J;
    void SetUp() override
    {
        // Part VII's Yes makes the section exist at all, as TheSectionIsWrittenForLine23Only
        // shows; the schedule is emptied so rows start at 0.
        F.N.cersEmpComp->SetText(u"Y"_s);
        F.N.soEmpComp->Clear();
    }
    // Fills the named columns of one Part VII row.
    void Person(int row, TEfileReturn::TValues values) { TEfileReturn::SetRow(F.N.soEmpComp, row, values); }
    // Fills a line of the person's embedded Schedule J record, the table that GetEmbSch(person, 0)
    // returns and that CheckForErrors reads.
    void Record(int person, int line, TEfileReturn::TValues values)
    {
        TEfileReturn::SetRow(F.N.soEmpComp->GetEmbSch(person, 0), line, values);
    }
};

TEST_F(SchJEfile, ChecksNameThePersonsRowAndTheControlToFix)
{
    // A nameless person without a record: the name error alone.
    Person(0, {{u"Comp", u"40000"_s}});
    // 150000 = 100000 + 30000 + 20000: in balance.
    Person(1, {{u"Name", u"Maria Alvarez"_s}, {u"Comp", u"150000"_s}});
    // 100000 + 30000 + 20000 = 150000, so Maria Alvarez raises no error.
    Record(1, 0, {{u"BaseOrg", u"100000"_s}, {u"BonusOrg", u"30000"_s}, {u"OtherOrg", u"20000"_s}});
    // One dollar short for the organization; the related side on its own.
    Person(2, {{u"Name", u"Sam Reyes"_s}, {u"Comp", u"150000"_s}, {u"RelatedComp", u"9000"_s}});
    Record(2, 0, {{u"BaseOrg", u"100000"_s}, {u"BonusOrg", u"30000"_s}, {u"OtherOrg", u"19999"_s},
                  {u"BaseRel", u"9000"_s}});
    Person(3, {{u"Name", u"Lee Chen"_s}, {u"Comp", u"80000"_s}, {u"RelatedComp", u"5000"_s}});
    // Lee Chen: the organization side balances at 80000. Related 5000 against 0 + 4000 + 0 = 4000
    // is out, while a bonus of 4000 alone stays under 5000.
    Record(3, 0, {{u"BaseOrg", u"80000"_s}, {u"BonusRel", u"4000"_s}});
    // Two lines are no one person's breakdown: no balance test.
    Person(4, {{u"Name", u"Two Lines"_s}, {u"Comp", u"1"_s}});
    // Two lines make RowCount 2, so every amount test is skipped even though 7 + 8 is far from the
    // Comp of 1.
    Record(4, 0, {{u"BonusOrg", u"7"_s}});
    Record(4, 1, {{u"BonusOrg", u"8"_s}});
    // Bonus and other past the Part VII amount: a negative base balances
    // the sum but is no base compensation.
    Person(5, {{u"Name", u"Ann Park"_s}, {u"Comp", u"1000"_s}, {u"RelatedComp", u"10"_s}});
    // Organization: -1000 + 1500 + 500 = 1000 balances, yet 1500 + 500 = 2000 > 1000. Related: -5
    // + 0 + 15 = 10 balances, yet 15 > 10.
    Record(5, 0, {{u"BaseOrg", u"-1000"_s}, {u"BonusOrg", u"1500"_s}, {u"OtherOrg", u"500"_s},
                  {u"BaseRel", u"-5"_s}, {u"OtherRel", u"15"_s}});

    auto r = F.Make<TOnlyJ>();
    ASSERT_NE(r->FindClassInstance<TIRS990ScheduleJ>(), nullptr);
    // Problems come in row order, and within a row in check order. Row 0 has no record, so its
    // name is its only error.
    EXPECT_EQ(TEfileReturn::SectionProblems(*r),
              (QStringList{
                  u"InputPart7 0,SEdit6: Error: Form 990, Part 7, record 1 must have a valid Individual or Business name"_s,
                  u"InputSchJ2 2,SEdit4: Error: Schedule J, Part II Organization Compensation out of balance for Sam Reyes"_s,
                  u"InputSchJ2 3,SEdit12: Error: Schedule J, Part 2, Related Organization Compensation out of balance for "
                  u"Lee Chen"_s,
                  u"InputSchJ2 5,SEdit5: Error: Schedule J, Part II bonus and other compensation from the organization are "
                  u"more than Form 990, Part VII, column (D) for Ann Park"_s,
                  u"InputSchJ2 5,SEdit13: Error: Schedule J, Part II bonus and other compensation from related "
                  u"organizations are more than Form 990, Part VII, column (E) for Ann Park"_s,
              }));
    // CheckForErrors reports true while any error stands.
    EXPECT_TRUE(r->FindClassInstance<TIRS990ScheduleJ>()->CheckForErrors());

    // The calculation puts every row in balance with a base of its own.
    F.N.soEmpComp->DeleteRecord(5);
    F.N.soEmpComp->GetSchItem(0, u"Name")->SetText(u"Pat Doe"_s);
    // CalcTotals recomputes the Part II breakdowns, after which Sam Reyes and Lee Chen no longer
    // draw an error.
    F.N.csEmpComp->CalcTotals();
    EXPECT_EQ(TEfileReturn::SectionProblems(*r), QStringList());
}

TEST_F(SchJEfile, TheSectionIsWrittenForLine23Only)
{
    // With Part VII's Yes from SetUp the section is created; a No leaves no instance at all.
    EXPECT_NE(F.Make<TOnlyJ>()->FindClassInstance<TIRS990ScheduleJ>(), nullptr);
    F.N.cersEmpComp->SetText(u"N"_s);
    EXPECT_EQ(F.Make<TOnlyJ>()->FindClassInstance<TIRS990ScheduleJ>(), nullptr);
}

TEST_F(SchJEfile, PartIAndEachPersonWithAnEntryAreWrittenAndFitTheSchema)
{
    // Boxes holding their own texts rather than Y still count as marked, and are written as X.
    J.ceClassTrav->SetText(u"FirstClass"_s);
    J.ceGrossUpPymt->SetText(u"GrossUpPymt"_s);
    J.ceWritPolicyYN->SetText(u"Y"_s);
    J.ceSubstantReqYN->SetText(u"N"_s);
    J.ceCompComm->SetText(u"CompCom"_s);
    J.ceCompSurvey->SetText(u"CompSurv"_s);
    J.ceSuppNonQualYN->SetText(u"Y"_s);
    J.ceRebuttProcYN->SetText(u"Y"_s);
    Person(0, {{u"TypeOfName", u"Person's Name:"_s}, {u"Name", u"Maria Alvarez"_s},
               {u"Title", u"Executive Director"_s}, {u"Comp", u"168000"_s}, {u"RelatedComp", u"0"_s}});
    // BaseOrg is left for CalcTotals: 168000 - 12000 - 1500 = 154500. The total is then 154500 +
    // 12000 + 1500 + 8400 + 11200 = 187600.
    Record(0, 0, {{u"BonusOrg", u"12000"_s}, {u"OtherOrg", u"1500"_s}, {u"DeferCompOrg", u"8400"_s},
                  {u"NonTaxBeneOrg", u"11200"_s}, {u"PrevOrg", u"0"_s}});
    // Visited on the page but nothing typed: no group.
    Person(1, {{u"TypeOfName", u""_s}, {u"Name", u"James Whitfield"_s}, {u"Comp", u"0"_s}});
    Record(1, 0, {});
    // No record at all, so no group.
    Person(2, {{u"Name", u"No Record"_s}, {u"Comp", u"50000"_s}});
    Person(3, {{u"TypeOfName", u"Business Name:"_s}, {u"Name", u"Harbor Management LLC"_s},
               {u"Title", u"Management company"_s}, {u"Comp", u"160000"_s}});
    Record(3, 0, {{u"PrevOrg", u"4000"_s}});
    // "Other" is not the business kind, so it takes the person branch.
    Person(4, {{u"TypeOfName", u"Other"_s}, {u"Name", u"Lee Chen"_s}, {u"Comp", u"1000"_s}});
    Record(4, 0, {{u"NonTaxBeneRel", u"300"_s}});
    F.N.csEmpComp->CalcTotals();
    // The line break in this note comes out as a blank in ExplanationTxt.
    F.SetNote(TDm990SchJ::NotRequiredKey, u"Filed to show the\ndirector's pay."_s);
    F.SetNote(TDm990SchJ::ContractKey, u"Contract of 2019."_s);

    auto r = F.Make<TOnlyJ>();
    EXPECT_EQ(TEfileReturn::SectionProblems(*r), QStringList());
    const QByteArray xml = r->GenXmlBytes();
    const QStringList children = ChildNames(xml, u"IRS990ScheduleJ"_s);
    EXPECT_EQ(children.mid(0, 6),
              (QStringList{u"FirstClassOrCharterTravelInd"_s, u"IdemnificationGrossUpPmtsInd"_s,
                           u"WrittenPolicyRefTAndEExpnssInd"_s, u"SubstantiationRequiredInd"_s,
                           u"CompensationCommitteeInd"_s, u"CompensationSurveyInd"_s}))
        << "a box is written when it holds its own value, not only Y";
    // Maria Alvarez, Harbor Management LLC and Lee Chen; James Whitfield and No Record are left
    // out.
    EXPECT_EQ(children.count(u"RltdOrgOfficerTrstKeyEmplGrp"_s), 3);
    // Only the two keys given a note are written.
    EXPECT_EQ(children.count(u"SupplementalInformationDetail"_s), 2);
    EXPECT_EQ(FirstText(xml, u"FirstClassOrCharterTravelInd"_s), u"X"_s);
    EXPECT_EQ(FirstText(xml, u"SupplementalNonqualRtrPlanInd"_s), u"true"_s);
    // Maria's related-organization columns are absent from her group; only filing-organization
    // elements appear.
    EXPECT_EQ(ChildNames(xml, u"RltdOrgOfficerTrstKeyEmplGrp"_s),
              (QStringList{u"PersonNm"_s, u"TitleTxt"_s, u"BaseCompensationFilingOrgAmt"_s,
                           u"BonusFilingOrganizationAmount"_s, u"OtherCompensationFilingOrgAmt"_s,
                           u"DeferredCompensationFlngOrgAmt"_s, u"NontaxableBenefitsFilingOrgAmt"_s,
                           u"TotalCompensationFilingOrgAmt"_s, u"CompReportPrior990FilingOrgAmt"_s}));
    EXPECT_EQ(FirstText(xml, u"BaseCompensationFilingOrgAmt"_s), u"154500"_s);
    EXPECT_EQ(FirstText(xml, u"TotalCompensationFilingOrgAmt"_s), u"187600"_s);
    EXPECT_TRUE(xml.contains("<BusinessNameLine1Txt>Harbor Management LLC</BusinessNameLine1Txt>"));
    EXPECT_TRUE(xml.contains("<PersonNm>Lee Chen</PersonNm>")) << "any kind but a business is a person";
    EXPECT_FALSE(xml.contains("James Whitfield"));
    EXPECT_FALSE(xml.contains("No Record"));
    EXPECT_TRUE(xml.contains("<FormAndLineReferenceDesc>Schedule J, Part III</FormAndLineReferenceDesc>"));
    EXPECT_TRUE(xml.contains("<ExplanationTxt>Filed to show the director's pay.</ExplanationTxt>"));
    EXPECT_TRUE(xml.contains("<FormAndLineReferenceDesc>Schedule J, Part I, Line 8</FormAndLineReferenceDesc>"));
    EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleJ"_s), QStringList());
}

// Of a schedule answered on line 4a alone, only that answer is written: no
// box unmarked, no question left open, no line 1b or 2 without a box of
// line 1a, no line 9 without a "Yes" on line 8.
TEST_F(SchJEfile, UnmarkedBoxesAndOpenQuestionsWriteNothing)
{
    J.ceSevPaymtYN->SetText(u"N"_s);
    J.ceWritPolicyYN->SetText(u"Y"_s);
    J.ceRebuttProcYN->SetText(u"Y"_s);
    const QByteArray xml = F.Make<TOnlyJ>()->GenXmlBytes();
    EXPECT_EQ(ChildNames(xml, u"IRS990ScheduleJ"_s), QStringList{u"SeverancePaymentInd"_s});
    EXPECT_EQ(FirstText(xml, u"SeverancePaymentInd"_s), u"false"_s);
    EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleJ"_s), QStringList());

    // A box of line 1a asks lines 1b and 2, a "Yes" on line 8 line 9.
    J.ceClassTrav->SetText(u"FirstClass"_s);
    J.ceInitContExcepYN->SetText(u"Y"_s);
    const QByteArray asked = F.Make<TOnlyJ>()->GenXmlBytes();
    EXPECT_EQ(FirstText(asked, u"WrittenPolicyRefTAndEExpnssInd"_s), u"true"_s);
    EXPECT_FALSE(asked.contains("SubstantiationRequiredInd")) << "line 2 is unanswered";
    EXPECT_EQ(FirstText(asked, u"RebuttablePresumptionProcInd"_s), u"true"_s);
    EXPECT_EQ(SectionSchemaErrors(asked, u"IRS990ScheduleJ"_s), QStringList());
}

// Lines 1b and 2 asked by a box of line 1a, line 9 by a "Yes" on line 8,
// are missing while unanswered, on the page that asks them.
TEST_F(SchJEfile, AskedLinesUnansweredAreMissing)
{
    J.ceClassTrav->SetText(u"FirstClass"_s);
    J.ceInitContExcepYN->SetText(u"Y"_s);
    const QString screen = u" (Schedule J - Part 1 screen)"_s;
    EXPECT_EQ(TEfileReturn::SectionProblems(*F.Make<TOnlyJ>()),
              (QStringList{u"InputSchJ1 QoCheckBox9: Missing: Part I, line 1b"_s + screen,
                           u"InputSchJ1 QoCheckBox11: Missing: Part I, line 2"_s + screen,
                           u"InputSchJ1 QoCheckBox37: Missing: Part I, line 9"_s + screen}));
    // A No counts as an answer, so every missing entry clears.
    J.ceWritPolicyYN->SetText(u"N"_s);
    J.ceSubstantReqYN->SetText(u"N"_s);
    J.ceRebuttProcYN->SetText(u"N"_s);
    EXPECT_EQ(TEfileReturn::SectionProblems(*F.Make<TOnlyJ>()), QStringList());
}

}  // namespace
