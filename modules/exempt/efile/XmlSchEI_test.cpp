// The e-file sections of Schedules E and I: their checks (message, page,
// control) and their documents, which the IRS schema accepts.

#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/efile/XmlSchE.h"
#include "modules/exempt/efile/XmlSchI.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/IrsSchema_fixture.h"
#include "host/app/efile/XmlReturn.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/efile/EfileReturn_fixture.h"
#include "modules/exempt/efile/IrsValidate_fixture.h"
#include "modules/exempt/schedules/Dm990SchECalc.h"
#include "modules/exempt/schedules/Dm990SchICalc.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A return whose form list holds only the section T, with Tag() used for both names that
// SetupSection takes.
template <class T>
class TOnly : public TxmlReturn {
public:
    using TxmlReturn::TxmlReturn;
    void GenFormList() override { SetupSection<T>(Tag(), Tag()); }
    static QString Tag() { return std::is_same_v<T, TIRS990ScheduleE> ? u"IRS990ScheduleE"_s : u"IRS990ScheduleI"_s; }
};

// Fixture with one return and both schedule modules; each test builds its return from the state
// that its fixture fields hold.
class SchEIEfile : public ::testing::Test {
protected:
    TEfileReturn F;
    TDm990SchE E;
    TDm990SchI I;
    void SetUp() override
    {
        // A 501(c)(3) school with government grants answered Yes, so both schedules are needed;
        // switching the status to 501(c)(4) drops Schedule E in a test below.
        F.N.ceGenExemptStatus->SetText(u"501(c)(3)"_s);
        F.N.cersSchool->SetText(u"Y"_s);
        F.N.cersGovtGrantsFE->SetText(u"Y"_s);
    }
};

TEST_F(SchEIEfile, EveryUnansweredQuestionOfScheduleEIsFatalAndJumpsToItsYesBox)
{
    // The return is built before any answer is set, so every question is still blank.
    auto r = F.Make<TOnly<TIRS990ScheduleE>>();
    ASSERT_NE(r->FindClassInstance<TIRS990ScheduleE>(), nullptr);
    const QStringList errors = TEfileReturn::SectionProblems(*r);
    // ASSERT rather than EXPECT, so the indexing below cannot go past the end of the list.
    ASSERT_EQ(errors.size(), 18);
    struct {
        int Index;
        QString Line;
    } expected[] = {
        {0, u"InputSchE QoCheckBox17: Error: Line 1 must be answered on Schedule E"_s},
        {3, u"InputSchE QoCheckBox3: Error: Line 4a must be answered on Schedule E"_s},
        {9, u"InputSchE QoCheckBox19: Error: Line 5c must be answered on Schedule E"_s},
        {17, u"InputSchE QoCheckBox35: Error: Line 7 must be answered on Schedule E"_s},
    };
    for (const auto& e : expected)
        EXPECT_EQ(errors[size_t(e.Index)], e.Line);
    // The same return r is checked again, which shows that the check reads the current answers on
    // each call.
    for (const auto& q : E.Questions())
        q.Answer->SetText(u"N"_s);
    E.ceEOrgCertComplyYN->SetText(QString());
    EXPECT_EQ(TEfileReturn::SectionProblems(*r), QStringList{u"InputSchE QoCheckBox35: Error: Line 7 must be answered on Schedule E"_s});
}

TEST_F(SchEIEfile, ScheduleEIsWrittenOnlyForASchoolOf501c3Or4947)
{
    EXPECT_NE(F.Make<TOnly<TIRS990ScheduleE>>()->FindClassInstance<TIRS990ScheduleE>(), nullptr);
    F.N.ceGenExemptStatus->SetText(u"501(c)(4)"_s);
    EXPECT_EQ(F.Make<TOnly<TIRS990ScheduleE>>()->FindClassInstance<TIRS990ScheduleE>(), nullptr);
}

TEST_F(SchEIEfile, ScheduleEWritesItsAnswersAndTheExplanationsItsAnswersAskFor)
{
    for (const auto& q : E.Questions())
        q.Answer->SetText(u"Y"_s);
    for (TCalcElement* answer : {E.ceEOrgDscrmStudYN, E.ceEOrgDscrmAdmissYN, E.ceEOrgDscrmEmployYN,
                                 E.ceEOrgDscrmScholFinYN, E.ceEOrgDscrmEdPolicyYN, E.ceEOrgDscrmUseFacilYN,
                                 E.ceEOrgDscrmAthltProgYN, E.ceEOrgDscrmOthrXcurYN, E.ceEGovFinAidRevokSuspYN})
        answer->SetText(u"N"_s);
    // The newline in this note comes out as a space in ExplanationTxt.
    F.SetNote(TDm990SchE::PubDiscrimKey, u"Announced in the\nHarbor Gazette."_s);
    // Records kept and no discrimination: these explanations are not asked for.
    F.SetNote(TDm990SchE::MaintainRecsKey, u"Kept."_s);
    F.SetNote(TDm990SchE::RacismKey, u"None."_s);
    F.SetNote(TDm990SchE::ReceivesAidKey, u"State textbook grant."_s);
    auto r = F.Make<TOnly<TIRS990ScheduleE>>();
    EXPECT_EQ(TEfileReturn::SectionProblems(*r), QStringList());
    const QByteArray xml = r->GenXmlBytes();
    EXPECT_EQ(FirstText(xml, u"NondiscriminatoryPolicyStmtInd"_s), u"true"_s);
    EXPECT_EQ(FirstText(xml, u"DiscriminateRaceSchsInd"_s), u"false"_s);
    EXPECT_EQ(ChildNames(xml, u"IRS990ScheduleE"_s).count(u"SupplementalInformationDetail"_s), 2);
    EXPECT_TRUE(xml.contains("<FormAndLineReferenceDesc>Line 3</FormAndLineReferenceDesc>"));
    EXPECT_TRUE(xml.contains("<ExplanationTxt>Announced in the Harbor Gazette.</ExplanationTxt>"));
    EXPECT_TRUE(xml.contains("<FormAndLineReferenceDesc>Line 6</FormAndLineReferenceDesc>"));
    // The written section must also validate against the IRS schema.
    EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleE"_s), QStringList());
}

// Rows 0, 2 and 3 become RecipientTable groups and row 1 becomes the individuals' group; row 4 has
// no kind and is left out entirely.
TEST_F(SchEIEfile, ScheduleIWritesEachPartsRowsWithTheCountsAndFitsTheSchema)
{
    I.ceSchIRecYN->SetText(u"Y"_s);
    TEfileReturn::SetRow(I.soSchIGrants, 0,
                         {{u"SourceCbox", u"Organization"_s}, {u"NameTypeGrant", u"Eastside Pantry"_s},
                          {u"Address1", u"12 Elm St"_s}, {u"City", u"Dover"_s}, {u"State", u"DE"_s},
                          {u"Zip", u"19901"_s}, {u"EINRcip", u"12-3456789"_s}, {u"IRCcode", u"501(c)(3)"_s},
                          {u"AmtCash", u"6000"_s}, {u"AmtNonCash", u"4500"_s}, {u"MethValuate", u"FMV"_s},
                          {u"DescNonCash", u"Canned goods"_s}, {u"PurpOfGrant", u"Food relief"_s}});
    TEfileReturn::SetRow(I.soSchIGrants, 1,
                         {{u"SourceCbox", u"Individual"_s}, {u"NameTypeGrant", u"Emergency groceries"_s},
                          {u"NumRecips", u"210"_s}, {u"AmtCash", u"2400"_s}});
    TEfileReturn::SetRow(I.soSchIGrants, 2,
                         {{u"SourceCbox", u"Government"_s}, {u"NameTypeGrant", u"Kent County"_s},
                          {u"IRCcode", u"501(c)(4)"_s}, {u"AmtCash", u"1000"_s}});
    TEfileReturn::SetRow(I.soSchIGrants, 3,
                         {{u"SourceCbox", u"Organization"_s}, {u"NameTypeGrant", u"Harbor Youth League"_s},
                          {u"IRCcode", u"501(c)(4)"_s}, {u"AmtCash", u"500"_s}});
    // No SourceCbox: the text "No kind" must not appear anywhere in the output.
    TEfileReturn::SetRow(I.soSchIGrants, 4, {{u"NameTypeGrant", u"No kind"_s}, {u"AmtCash", u"99"_s}});
    F.SetNote(TDm990SchI::ProceduresKey, u"Site visits twice a year."_s);
    auto r = F.Make<TOnly<TIRS990ScheduleI>>();
    ASSERT_NE(r->FindClassInstance<TIRS990ScheduleI>(), nullptr);
    EXPECT_EQ(TEfileReturn::SectionProblems(*r), QStringList());
    const QByteArray xml = r->GenXmlBytes();
    // The order of the children matters: the tables, then the two counts, then the individuals'
    // group, then the explanation.
    EXPECT_EQ(ChildNames(xml, u"IRS990ScheduleI"_s),
              (QStringList{u"GrantRecordsMaintainedInd"_s, u"RecipientTable"_s, u"RecipientTable"_s,
                           u"RecipientTable"_s, u"Total501c3OrgCnt"_s, u"TotalOtherOrgCnt"_s,
                           u"GrantsOtherAsstToIndivInUSGrp"_s, u"SupplementalInformationDetail"_s}));
    EXPECT_EQ(FirstText(xml, u"Total501c3OrgCnt"_s), u"2"_s);
    EXPECT_EQ(FirstText(xml, u"TotalOtherOrgCnt"_s), u"1"_s);
    // The hyphen of the EIN entered in row 0 is removed in the output.
    EXPECT_EQ(FirstText(xml, u"RecipientEIN"_s), u"123456789"_s);
    EXPECT_EQ(FirstText(xml, u"RecipientCnt"_s), u"210"_s);
    EXPECT_FALSE(xml.contains("No kind"));
    EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleI"_s), QStringList());

    // Without Part IV line 21 or 22 the schedule stays out.
    F.N.cersGovtGrantsFE->SetText(u"N"_s);
    EXPECT_EQ(F.Make<TOnly<TIRS990ScheduleI>>()->FindClassInstance<TIRS990ScheduleI>(), nullptr);
}

// With only an individual row, no organization counts are written, and the schedule still fits the
// schema.
TEST_F(SchEIEfile, ScheduleIWithoutOrganizationsWritesNoCounts)
{
    TEfileReturn::SetRow(I.soSchIGrants, 0, {{u"SourceCbox", u"Individual"_s}, {u"NameTypeGrant", u"Rent"_s}});
    const QByteArray xml = F.Make<TOnly<TIRS990ScheduleI>>()->GenXmlBytes();
    EXPECT_FALSE(xml.contains("Total501c3OrgCnt"));
    EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleI"_s), QStringList());
}

}  // namespace
