// Schedule O for the marina entered as the parent of a controlled group:
// what it writes, the names and types the IRS knows, which answers each
// choice of the page gives, and how the filer's own apportionment is found.

#include "modules/corp/efile/Xml1120SchO.h"
#include "modules/corp/efile/Xml1120Form_fixture.h"

#include "host/app/efile/IrsTypes.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/corp/core/Dm1120SchO.h"
#include "modules/corp/core/DmCCalc.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Joins with newlines so that a failed comparison shows the two lists line by line.
std::string XSchOTest_Lines(const QStringList& lines) { return lines.join(u'\n').toStdString(); }

class Xml1120SchO : public ::testing::Test {
protected:
    // Members initialize in declaration order, so Bed is built before C and O dereference DmCClc
    // and DmSchO.
    Xml1120FormBed Bed;
    TDmCClc& C = *DmCClc;
    TDm1120SchO& O = *DmSchO();

    // Each test starts from the fixture's controlled-group member, so cases change only what they
    // set.
    void SetUp() override { Xml1120EnterControlledGroupMember(); }

    static QByteArray Xml(int year = 2023)
    {
        // A return holding only this section, for the given year (2023 by default).
        Xml1120FormSections r([](TxmlReturn& l) { l.SetupSection<TIRS1120SchO>(u"IRS1120ScheduleO"_s); }, year);
        return r.GenXmlBytes();
    }
    // The leaves under IRS1120ScheduleO as path=value lines, in document order.
    static QStringList Leaves() { return Xml1120FormBed::LeavesOf(Xml(), u"IRS1120ScheduleO"_s); }
    // Each pair names a member of O by pointer-to-member and the Latin-1 text to enter; the
    // element must exist, since it is dereferenced.
    void Set(std::initializer_list<std::pair<TCalcElement* TDm1120SchO::*, const char*>> values)
    {
        for (const auto& [element, text] : values)
            (O.*element)->SetText(QString::fromLatin1(text));
    }
};

}  // namespace

TEST_F(Xml1120SchO, TheGroupMembersScheduleOf2023)
{
    // The name and EIN are expected through the same IRS helpers as the writer, so the fixture's
    // values are not repeated here.
    const QStringList head = {
        u"BusinessName/BusinessNameLine1Txt="_s + IrsBusinessNameLine(C.cePg1Name->Text()),
        u"EIN="_s + IrsDigits(C.cePg1EIN->Text()),
    };
    const QStringList expected = {
        u"ParentSubsidiaryGroupInd=X"_s,
        u"CorporateMemberEntireYearInd=X"_s,
        u"TermCurrPlanAdoptNewPlanInd=X"_s,
        u"TermCurrPlanAdoptNewPlanDt=2023-12-31"_s,
        u"TermCurrApportionPlnElectedInd=X"_s,
        u"ApportionmentPlanEffectInd=X"_s,
        u"ApportionmentPlanAdptTYEndDt=2019-12-31"_s,
        u"OneYearRemainingStatuteLmtInd=true"_s,
        u"AgreementExtendStatuteLimitInd=X"_s,
        u"AgreementExtendStatuteLimitDt=2023-03-01"_s,
        u"StatuteLimitPurposesAssmntDt=2025-12-31"_s,
        // The marina's own row, though second in the grid, comes first.
        u"MemberApportionmentGrp/FilerApportionment/FilerTaxYearEndDt=2023-12"_s,
        u"MemberApportionmentGrp/FilerApportionment/FilersAccumulatedEarningsCrAmt=150000"_s,
        u"MemberApportionmentGrp/FilerApportionment/FilersPenaltyFTPEstTxAmt=0"_s,
        u"MemberApportionmentGrp/FilerApportionment/FilersOtherAmt=20"_s,
        u"MemberApportionmentGrp/MemberApportionmentDetail/GroupMemberName/BusinessNameLine1Txt=Lakeview Holdings Inc"_s,
        u"MemberApportionmentGrp/MemberApportionmentDetail/GroupMemberEIN=412345678"_s,
        u"MemberApportionmentGrp/MemberApportionmentDetail/TaxYearEndDt=2023-06"_s,
        u"MemberApportionmentGrp/MemberApportionmentDetail/AccumulatedEarningsCreditAmt=100000"_s,
        u"MemberApportionmentGrp/MemberApportionmentDetail/FailureToPayEstTaxPnltyAmt=75"_s,
        u"MemberApportionmentGrp/MemberApportionmentDetail/OtherAmt=0"_s,
        u"MemberApportionmentGrp/MemberApportionmentDetail/GroupMemberName/BusinessNameLine1Txt=Dockside Fuel LLC"_s,
        u"MemberApportionmentGrp/MemberApportionmentDetail/GroupMemberEIN=417654321"_s,
        // An older file's month/day/year.
        u"MemberApportionmentGrp/MemberApportionmentDetail/TaxYearEndDt=2023-12"_s,
        u"MemberApportionmentGrp/MemberApportionmentDetail/AccumulatedEarningsCreditAmt=0"_s,
        u"MemberApportionmentGrp/MemberApportionmentDetail/FailureToPayEstTaxPnltyAmt=0"_s,
        u"MemberApportionmentGrp/MemberApportionmentDetail/OtherAmt=0"_s,
        u"MemberApportionmentGrp/TotalAccumulatedEarningsCrAmt=250000"_s,
        u"MemberApportionmentGrp/TotalPenaltyFailurePayEstTxAmt=75"_s,
        u"MemberApportionmentGrp/TotalOtherAmt=20"_s,
    };
    // The lists are compared whole and in order, so the order of the elements is checked as well.
    EXPECT_EQ(XSchOTest_Lines(Leaves()), XSchOTest_Lines(head + expected));
}

TEST_F(Xml1120SchO, EveryElementIsOneTheIrsReadsAndOfItsType)
{
    // Each answer in turn, so that every element is written once.
    const std::function<void()> answers[] = {
        [] {},
        [this] {
            // Nothing is reset between answers, so each answer builds on the one before; the
            // first, empty answer checks the fixture as entered.
            Set({{&TDm1120SchO::ceSchOGroupType, "Brother"}, {&TDm1120SchO::ceSchOCalenderYear, "N"},
                 {&TDm1120SchO::ceSchOYearStart, "03/01/23"}, {&TDm1120SchO::ceSchOYearEnd, "12/31/23"},
                 {&TDm1120SchO::ceSchOConsent, "Adopt"}, {&TDm1120SchO::ceSchOAppPlan, "None"},
                 {&TDm1120SchO::ceSchOExtendSOL, "N"}, {&TDm1120SchO::ceSchOStatuteDate, "04/15/27"},
                 {&TDm1120SchO::ceSchOShortTaxYr, "Y"}});
        },
        [this] {
            Set({{&TDm1120SchO::ceSchOGroupType, "Combined"}, {&TDm1120SchO::ceSchOConsent, "Amend"}});
        },
        [this] {
            Set({{&TDm1120SchO::ceSchOGroupType, "Life"}, {&TDm1120SchO::ceSchOConsent, "Terminate"},
                 {&TDm1120SchO::ceSchOVoluntary, "I"}});
        },
    };
    // A year end is a year and a month; whether a year remains on the
    // statute is answered either way.
    const QList<std::pair<QString, QString>> yearMonths = {{u"FilerTaxYearEndDt"_s, u"YearMonthType"_s},
                                                           {u"TaxYearEndDt"_s, u"YearMonthType"_s},
                                                           {u"OneYearRemainingStatuteLmtInd"_s, u"BooleanType"_s}};
    // Each state is checked both for element names the IRS does not know and for values not of
    // their type.
    for (const auto& answer : answers) {
        answer();
        const QByteArray xml = Xml();
        EXPECT_EQ(XSchOTest_Lines(Xml1120FormUnknownNames(xml, u"IRS1120ScheduleO"_s, u"IRS1120ScheduleO"_s)), "");
        // The three pairs give the expected types of those leaves.
        EXPECT_EQ(XSchOTest_Lines(Xml1120LeafTypeErrors(xml, u"IRS1120ScheduleO"_s, yearMonths)), "");
    }
}

TEST_F(Xml1120SchO, EachAnswerOfThePageGivesItsElements)
{
    // The elements of the group, the period, the plan and the statute, as
    // the page's answers change from the fixture's.
    const auto answered = [] {
        // Only the page's answers are kept: the grid, the name and the EIN are filtered out, and
        // each leaf is cut to its name before '='.
        QStringList names;
        for (const QString& leaf : Leaves())
            if (!leaf.startsWith(u"MemberApportionmentGrp"_s) && !leaf.startsWith(u"BusinessName"_s) &&
                !leaf.startsWith(u"EIN="_s))
                names << leaf.section(u'=', 0, 0);
        return names;
    };
    const struct {
        const char* Why;
        // The element names are expected in this order, matching GenXML's order of writing.
        std::initializer_list<std::pair<TCalcElement* TDm1120SchO::*, const char*>> Values;
        QStringList Names;
    } cases[] = {
        {"part of the year, a plan adopted, none in effect, statute runs this year",
         {{&TDm1120SchO::ceSchOGroupType, "Brother"}, {&TDm1120SchO::ceSchOCalenderYear, "N"},
          {&TDm1120SchO::ceSchOYearStart, "03/01/23"}, {&TDm1120SchO::ceSchOYearEnd, "12/31/23"},
          {&TDm1120SchO::ceSchOConsent, "Adopt"}, {&TDm1120SchO::ceSchOAppPlan, "None"},
          {&TDm1120SchO::ceSchOExtendSOL, "N"}, {&TDm1120SchO::ceSchOStatuteDate, "04/15/27"},
          {&TDm1120SchO::ceSchOShortTaxYr, "Y"}},
         {u"BrotherSisterGroupInd"_s, u"CorporateGroupMemberInd"_s, u"CorpMemberSinceDt"_s, u"CorpMemberToDt"_s,
          u"ApportionmentPlanAdoptionInd"_s, u"ApportionmentPlanAdoptnTYEndDt"_s, u"NoApportionmentPlanInd"_s,
          u"OneYearRemainingStatuteLmtInd"_s, u"StatuteLimitationsDtThisYrInd"_s,
          u"StatuteLimitationsExpirationDt"_s, u"ShortTaxYearExcludeDec31Ind"_s}},
        {"a plan amended; whether terminated by choice is no question then",
         {{&TDm1120SchO::ceSchOGroupType, "Combined"}, {&TDm1120SchO::ceSchOConsent, "Amend"}},
         {u"CombinedGroupInd"_s, u"CorporateMemberEntireYearInd"_s, u"AmendCurrApportionmentPlanInd"_s,
          u"AmendPreviousAdptPlanTYEndDt"_s, u"ApportionmentPlanEffectInd"_s, u"ApportionmentPlanAdptTYEndDt"_s,
          u"OneYearRemainingStatuteLmtInd"_s, u"AgreementExtendStatuteLimitInd"_s,
          u"AgreementExtendStatuteLimitDt"_s, u"StatuteLimitPurposesAssmntDt"_s}},
        {"terminated as required, less than a year left on the statute",
         {{&TDm1120SchO::ceSchOGroupType, "Life"}, {&TDm1120SchO::ceSchOConsent, "Terminate"},
          {&TDm1120SchO::ceSchOVoluntary, "I"}, {&TDm1120SchO::ceSchOOneYearRemaining, "N"}},
         {u"LifeInsuranceCompaniesOnlyInd"_s, u"CorporateMemberEntireYearInd"_s, u"TermCurrApportionmentPlanInd"_s,
          u"TermCurrApportionPlanRqrInd"_s, u"ApportionmentPlanEffectInd"_s, u"ApportionmentPlanAdptTYEndDt"_s,
          u"OneYearRemainingStatuteLmtInd"_s}},
        {"nothing answered says nothing",
         {{&TDm1120SchO::ceSchOGroupType, ""}, {&TDm1120SchO::ceSchOCalenderYear, ""},
          {&TDm1120SchO::ceSchOConsent, ""}, {&TDm1120SchO::ceSchOAppPlan, ""},
          {&TDm1120SchO::ceSchOOneYearRemaining, ""}},
         {}},
    };
    for (const auto& c : cases) {
        // Re-entering the fixture keeps each case from building on the one before.
        Xml1120EnterControlledGroupMember();
        Set(c.Values);
        EXPECT_EQ(XSchOTest_Lines(answered()), XSchOTest_Lines(c.Names)) << c.Why;
        // The grid is emptied after each case, before the next re-entry.
        O.soSchOother->Clear();
    }
}

TEST_F(Xml1120SchO, TheFilersRowIsTheOneNamedExactlyAsTheReturn)
{
    const struct {
        const char* Why;
        QString Name;
        int Filer;
    } cases[] = {
        {"the return's name", C.cePg1Name->Text(), 1},
        {"another case is another name", C.cePg1Name->Text().toUpper(), -1},
        {"no such row", u"Nobody"_s, -1},
    };
    for (const auto& c : cases) {
        // Only row 1's name changes, so the other two rows stay members in every case.
        O.soSchOother->GetSchItem(1, u"Name")->SetText(c.Name);
        EXPECT_EQ(TIRS1120SchO::GetFilerIndex(), c.Filer) << c.Why;
        const QString leaves = Leaves().join(u'\n');
        EXPECT_EQ(leaves.contains(u"FilerApportionment"_s), c.Filer >= 0) << c.Why;
        // Without the filer's row every row is a member's.
        EXPECT_EQ(int(leaves.count(u"/GroupMemberEIN="_s)), c.Filer >= 0 ? 2 : 3) << c.Why;
    }
}

TEST(Xml1120SchOYearEnd, AYearEndIsItsYearAndMonth)
{
    const struct {
        const char* Entered;
        int ReturnYear;
        const char* Written;
    } cases[] = {
        {"23/12", 2023, "2023-12"},   {"24/06", 2023, "2024-06"},   {"98/09", 2023, "1998-09"},
        {"12/31/23", 2023, "2023-12"}, {"06/30/2024", 2024, "2024-06"}, {"", 2023, ""},
        {"  /  ", 2023, ""},           {"23/13", 2023, ""},           {"xx/12", 2023, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TIRS1120SchO::GetYearMonth(QString::fromLatin1(c.Entered), c.ReturnYear).toStdString(), c.Written)
            << c.Entered;
}

TEST_F(Xml1120SchO, WrittenForAControlledGroupMemberOnly)
{
    // Only "Y" writes the schedule; an empty answer and "N" alike leave it out.
    for (const char* member : {"Y", "", "N"}) {
        C.cePg3JCtrlGrp->SetText(QString::fromLatin1(member));
        // The whole return is searched for the schedule's opening tag.
        EXPECT_EQ(QString::fromUtf8(Xml()).contains(u"<IRS1120ScheduleO"_s), QByteArray(member) == "Y") << member;
    }
}

TEST_F(Xml1120SchO, AMembersNameOrEINTheIrsRefusesStopsTheReturn)
{
    // Row 2 is member 3, and the messages carry the page's name ahead of the member.
    const QString member = u"InputSchO : Schedule O, Part III, member 3, "_s;
    const struct {
        const char* Why;
        QString Name, EIN;
        QStringList Problems;
    } cases[] = {
        {"as the IRS takes them", u"Dockside Fuel LLC"_s, u"41-7654321"_s, {}},
        {"no EIN given", u"Dockside Fuel LLC"_s, QString(), {}},
        {"an EIN short of a digit", u"Dockside Fuel LLC"_s, u"41-765432"_s, {member + u"EIN must be 9 digits"_s}},
        {"a letter the IRS has no form for", u"港 Fuel"_s, u"41-7654321"_s,
         {member + u"name: \"港 Fuel\" cannot be e-filed as a business name, the IRS cannot take \"港\". The IRS "
                   "takes letters A-Z, digits, blanks and # - ( ) & '"_s}},
    };
    for (const auto& c : cases) {
        O.soSchOother->GetSchItem(2, u"Name")->SetText(c.Name);
        O.soSchOother->GetSchItem(2, u"EIN")->SetText(c.EIN);
        // The return is built so that the problems it gathers can be compared, not its XML.
        Xml1120FormSections r([](TxmlReturn& l) { l.SetupSection<TIRS1120SchO>(u"IRS1120ScheduleO"_s); }, 2023);
        EXPECT_EQ(XSchOTest_Lines(r.Problems()), XSchOTest_Lines(c.Problems)) << c.Why;
    }
}
