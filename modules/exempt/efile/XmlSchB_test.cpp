/*
 * Tests Schedule B's checks and XML against a demo return whose form list holds only that section.
 * TSchBReturn keeps the return and its own Schedule B module, with helpers that set the exempt
 * status, the four rule boxes and donor rows. Each Problems or Xml call builds a fresh TSchBOnly,
 * so whatever was set before the call is what gets checked or written. Table-driven tests pin each
 * page-1 and contributor message with its page and control, filtering out the other kind of check.
 * The remaining tests compare generated XML with the IRS schema, slicing groups out of it with
 * Group.
 */
#include "modules/exempt/efile/XmlSchB.h"

#include "host/app/efile/IrsSchema_fixture.h"
#include "host/app/efile/XmlReturn.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/efile/EfileReturn_fixture.h"
#include "modules/exempt/efile/IrsValidate_fixture.h"
#include "modules/exempt/schedules/Dm990SchBCalc.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Generating only this section keeps other forms' problems and elements out of what the tests
// compare.
class TSchBOnly : public TxmlReturn {
public:
    using TxmlReturn::TxmlReturn;
    void GenFormList() override { SetupSection<TIRS990ScheduleB>(u"IRS990ScheduleB"_s, u"IRS990ScheduleB"_s); }
};

// The demo return with a Schedule B module of its own.
struct TSchBReturn {
    TEfileReturn F;
    TDm990SchB B;

    // Sets the status text the checks compare, such as "501(c)(3)". The tests show an empty status
    // leaving no type box Yes.
    void Status(const QString& status) { F.N.ceGenExemptStatus->SetText(status); }
    // Takes the General rule and the three special rules in that order. The tests use both "N" and
    // "" for a box that is not Yes.
    void Rules(const char16_t* gen, const char16_t* spec1, const char16_t* spec2, const char16_t* spec3)
    {
        B.ceBrbGen->SetText(QString::fromUtf16(gen));
        B.ceBrbSpec1->SetText(QString::fromUtf16(spec1));
        B.ceBrbSpec2->SetText(QString::fromUtf16(spec2));
        B.ceBrbSpec3->SetText(QString::fromUtf16(spec3));
    }
    // A complete domestic business contributor, then the changes.
    void Contributor(int row, TEfileReturn::TValues changes = {})
    {
        TEfileReturn::SetRow(B.soSchBDonors, row,
                             {{u"TypeOfName", BUS_NAME()}, {u"Name", u"Donor "_s + QString::number(row + 1)},
                              {u"Addr1", u"1 Main St"_s}, {u"City", u"Dover"_s}, {u"State", u"DE"_s},
                              {u"Zip", u"19901"_s}, {u"Cont", u"60000"_s}, {u"Type", u"Person"_s}});
        // The changes are applied over the defaults, so a QString() value empties a default cell,
        // as the "no city" case does.
        TEfileReturn::SetRow(B.soSchBDonors, row, changes);
    }
    // SectionProblems gives one line per message, as "page control: Error|Warning: text", with "-
    // -" when the message names no page.
    QStringList Problems() { return TEfileReturn::SectionProblems(*F.Make<TSchBOnly>()); }
    QByteArray Xml() { return F.Make<TSchBOnly>()->GenXmlBytes(); }
};

// Returns the text from the (index+1)-th "<name>" tag up to, but not including, its closing tag,
// so callers append that tag before parsing. A tag with attributes is not matched, and fewer than
// index+1 groups yield an empty string.
QString Group(const QByteArray& xml, const QByteArray& name, int index)
{
    qsizetype at = -1;
    for (int i = 0; i <= index; ++i) {
        // Searching from at+1 starts the first pass at 0 and skips the previous match on later
        // passes.
        at = xml.indexOf("<" + name + ">", at + 1);
        if (at < 0)
            return {};
    }
    const qsizetype end = xml.indexOf("</" + name + ">", at);
    return QString::fromUtf8(xml.mid(at, end - at));
}

TEST(ScheduleBEfile, IsAttachedWhenAnyRuleIsAnsweredYes)
{
    TSchBReturn r;
    r.Rules(u"N", u"N", u"", u"");
    // With all four boxes No or empty the schedule is not attached; the 3rd special rule alone
    // being Yes attaches it.
    EXPECT_FALSE(r.F.Make<TSchBOnly>()->IsAttached<TIRS990ScheduleB>());
    r.Rules(u"N", u"N", u"", u"Y");
    EXPECT_TRUE(r.F.Make<TSchBOnly>()->IsAttached<TIRS990ScheduleB>());
}

// The checks of page 1: message, page and control of each.
TEST(ScheduleBEfile, PageOneChecks)
{
    // Page-1 checks name the rb controls, or btAdd when contributors are missing, after the page
    // name.
    const QString page = u"InputSchB "_s;
    const QString notOrg = page + u"rbGenY: Error: You must be a 501(c), 4947(a)(1), or 527 organization to file "
                                  u"Schedule B"_s;
    const QString moreThanOne = page + u"rbGenY: Error: Organizations other than 501(c)(7), 501(c)(8) and "
                                       u"501(c)(10) cannot have more than one box checked under the General rule "
                                       u"and Special Rules on Schedule B, Page 1"_s;
    const QString spec1 = page + u"rbSpec1Y: Error: Schedule B, 1st special rule only applies to 501(c)(3) "
                                 u"organizations"_s;
    const QString spec2 = page + u"rbSpec2Y: Error: Schedule B, 2nd special rule only applies to 501(c)(7), "
                                 u"501(c)(8) & 501(c)(10) organizations"_s;
    const QString spec3 = page + u"rbSpec3Y: Error: When Schedule B, 3rd special rule is checked, there must also "
                                 u"be a value for the total contribution amount"_s;
    const QString none = page + u"btAdd: Error: There must be at least one contributor on Schedule B when (1) the "
                                u"General rule is checked; or (2) one of the first two special rules is checked"_s;
    struct TCase {
        const char16_t* Status;
        const char16_t *Gen, *Spec1, *Spec2, *Spec3, *Spec3Amt;
        bool Contributor;
        QStringList Problems;
    };
    // For example: 501(c)(3) with General and 1st rule Yes counts 2 boxes and fails, while
    // 501(c)(7) may pair General with the 2nd rule. 501(c)(4) with General and 1st rule fails
    // twice, on the count and on the status. An empty or 0 total fails the 3rd rule, while 800
    // passes with no contributor at all.
    const TCase cases[] = {
        {u"501(c)(3)", u"N", u"Y", u"", u"", u"", true, {}},
        {u"501(c)(3)", u"Y", u"Y", u"", u"", u"", true, {moreThanOne}},
        {u"501(c)(7)", u"Y", u"", u"Y", u"", u"", true, {}},
        {u"501(c)(4)", u"Y", u"Y", u"", u"", u"", true, {moreThanOne, spec1}},
        {u"501(c)(3)", u"N", u"", u"Y", u"", u"", true, {spec2}},
        {u"501(c)(10)", u"", u"", u"", u"Y", u"0", false, {spec3}},
        {u"501(c)(10)", u"", u"", u"", u"Y", u"", false, {spec3}},
        {u"501(c)(10)", u"", u"", u"", u"Y", u"800", false, {}},
        {u"501(c)(3)", u"Y", u"N", u"", u"", u"", false, {none}},
        {u"", u"Y", u"", u"", u"", u"", true, {notOrg}},
        {u"4947(a)(1)", u"Y", u"", u"", u"", u"", true, {}},
    };
    for (const TCase& c : cases) {
        TSchBReturn r;
        r.Status(QString::fromUtf16(c.Status));
        r.Rules(c.Gen, c.Spec1, c.Spec2, c.Spec3);
        r.B.ceBrbSpec3Amt->SetText(QString::fromUtf16(c.Spec3Amt));
        if (c.Contributor)
            r.Contributor(0);
        // Both severities come back, so any line not filtered out below must appear in the case's
        // list.
        QStringList problems = r.Problems();
        // The contributor's own checks are not this test's.
        problems.removeIf([](const QString& line) { return line.startsWith(u"InputSchB 0,"_s); });
        EXPECT_EQ(problems, c.Problems) << QString::fromUtf16(c.Status).toStdString() << " "
                                            << QString::fromUtf16(c.Gen).toStdString()
                                            << QString::fromUtf16(c.Spec1).toStdString()
                                            << QString::fromUtf16(c.Spec2).toStdString()
                                            << QString::fromUtf16(c.Spec3).toStdString();
    }
}

// The checks of one contributor: each names its row and the control.
TEST(ScheduleBEfile, ContributorChecks)
{
    // The message of a named contributor; a nameless one gets the shorter text without "Address".
    const QString incomplete = u"InputSchB 0,SEdit28: Error: Schedule B, contributor information is incomplete for "
                               u"Donor 1.  Address, aggregate contributions, and type of contributions must be "
                               u"entered"_s;
    struct TCase {
        const char* What;
        const char16_t* Status;
        const char16_t* Spec2;
        TEfileReturn::TValues Row;
        QStringList Problems;
    };
    // The "no name" case also clears the amount yet reports only the name, since that check
    // returns early. Anonymous for a 501(c)(4) shows "- -" as its page and control. Part 3 starts
    // at exactly 1,000, so 999 with only a purpose passes. A domestic transferee with street and
    // city passes until ZIP 19901 is added.
    const TCase cases[] = {
        {"complete", u"501(c)(3)", u"", {}, {}},
        {"no name", u"501(c)(3)", u"", {{u"Name", QString()}, {u"Cont", QString()}},
         {u"InputSchB 0,SEdit26: Error: Schedule B, contributor #1 does not have a name"_s}},
        {"no city", u"501(c)(3)", u"", {{u"City", QString()}}, {incomplete}},
        {"foreign without city", u"501(c)(3)", u"",
         {{u"State", u"OC"_s}, {u"City", QString()}, {u"Country", u"CA"_s}}, {}},
        {"foreign without country", u"501(c)(3)", u"", {{u"State", u"OC"_s}}, {incomplete}},
        {"anonymous of a 501(c)(4)", u"501(c)(4)", u"", {{u"TypeOfName", u"Anonymous"_s}},
         {u"- -: Error: Schedule B, Contributors, Item 1, \"Anonymous\" is a name used for 501(c)(3), 4947(a) and "
          u"527 organizations."_s}},
        {"anonymous of a 527", u"527", u"", {{u"TypeOfName", u"Anonymous"_s}}, {}},
        {"anonymous without type", u"501(c)(3)", u"", {{u"TypeOfName", u"Anonymous"_s}, {u"Type", QString()}},
         {u"InputSchB 0,SEdit28: Error: Schedule B, contributor information is incomplete for Donor 1.  Aggregate "
          u"contributions, and type of contributions must be entered"_s}},
        {"non-cash without value", u"501(c)(3)", u"", {{u"Type", u"NonCash"_s}, {u"Desc1", u"Van"_s}},
         {u"InputSchB 0,SEdit2: Error: Noncash property section must include a \"description\" and \"fair market "
          u"value\" for Donor 1 on Schedule B"_s}},
        {"part III at 1,000 without use", u"501(c)(7)", u"Y", {{u"Cont", u"1000"_s}, {u"Purpose1", u"Camp"_s}},
         {u"InputSchB 0,SEdit6: Error: Part 3 of Schedule B must include a \"Purpose\" and \"Use\" for Donor 1"_s}},
        {"part III at 999", u"501(c)(7)", u"Y", {{u"Cont", u"999"_s}, {u"Purpose1", u"Camp"_s}}, {}},
        {"transferee street and city, no state or ZIP", u"501(c)(7)", u"Y",
         {{u"Cont", u"1000"_s}, {u"Purpose1", u"Camp"_s}, {u"Use1", u"Tents"_s}, {u"TransfereeAddr", u"2 Oak"_s},
          {u"TransfereeCity", u"Kent"_s}},
         {}},
        {"transferee street, city and ZIP, no state", u"501(c)(7)", u"Y",
         {{u"Cont", u"1000"_s}, {u"Purpose1", u"Camp"_s}, {u"Use1", u"Tents"_s}, {u"TransfereeAddr", u"2 Oak"_s},
          {u"TransfereeCity", u"Kent"_s}, {u"TransfereeZip", u"19901"_s}},
         {u"InputSchB 0,SEdit19: Warning: Transferee Address for Donor 1 is not complete on Schedule B, Part 3"_s}},
        {"foreign transferee without country", u"501(c)(7)", u"Y",
         {{u"Cont", u"1000"_s}, {u"Purpose1", u"Camp"_s}, {u"Use1", u"Tents"_s}, {u"TransfereeAddr", u"2 Oak"_s},
          {u"TransfereeState", u"OC"_s}},
         {u"InputSchB 0,SEdit19: Warning: Transferee Address for Donor 1 is not complete on Schedule B, Part 3"_s}},
    };
    for (const TCase& c : cases) {
        TSchBReturn r;
        r.Status(QString::fromUtf16(c.Status));
        // General rule Yes means page 1 needs a contributor, which every case supplies; page-1
        // lines are filtered below.
        r.Rules(u"Y", c.Status == std::u16string_view(u"501(c)(3)") ? u"N" : u"", c.Spec2, u"");
        r.Contributor(0, c.Row);
        QStringList problems = r.Problems();
        // Page 1's own checks are not this test's.
        problems.removeIf([](const QString& line) { return line.startsWith(u"InputSchB rb"_s); });
        // c.What names the failing case.
        EXPECT_EQ(problems, c.Problems) << c.What;
    }
}

TEST(ScheduleBEfile, WritesThePublicCharitysContributorsAndFitsTheSchema)
{
    TSchBReturn r;
    r.Status(u"501(c)(3)"_s);
    r.Rules(u"N", u"Y", u"", u"");
    r.Contributor(0);
    // A person giving non-cash property, with a 150-character description to show the
    // 100-character cut.
    r.Contributor(1, {{u"TypeOfName", PERSON_NAME()}, {u"Name", u"Ada Byers"_s}, {u"Type", u"NonCash"_s},
                      {u"Desc1", QString(150, u'x')}, {u"FMV", u"70000"_s}, {u"Date", u"06/30/23"_s}});
    // A foreign payroll contributor whose total, 5000000000, is beyond 32-bit range.
    r.Contributor(2, {{u"State", u"OC"_s}, {u"City", u"Toronto"_s}, {u"Province", u"ON"_s}, {u"Country", u"CA"_s},
                      {u"ForZip", u"M5V 2T6"_s}, {u"Cont", u"5000000000"_s}, {u"Type", u"Payroll"_s}});
    // This kind is written with only its indicator.
    r.Contributor(3, {{u"TypeOfName", u"Pd. 527(j)(1)"_s}});
    // The data must pass the checks first, so the XML below is what a valid return writes.
    ASSERT_EQ(r.Problems(), QStringList());
    const QByteArray xml = r.Xml();
    EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleB"_s), QStringList());
    // General rule "N" writes no element. The four rows give four contributor groups, and only row
    // 1, the non-cash one, gets a non-cash group.
    EXPECT_EQ(ChildNames(xml, u"IRS990ScheduleB"_s),
              (QStringList{u"Organization501cInd"_s, u"SpclRuleMetOne3rdSuprtTestInd"_s,
                           u"ContributorInformationGrp"_s, u"ContributorInformationGrp"_s,
                           u"ContributorInformationGrp"_s, u"ContributorInformationGrp"_s,
                           u"NonCashPropertyContributionGrp"_s}));
    EXPECT_TRUE(xml.contains(R"(<Organization501cInd organization501cTypeTxt="3">X</Organization501cInd>)"));
    // Group drops the closing tag, so it is appended back for the slice to parse. The person row
    // shows only NoncashContributionInd of the three type indicators.
    EXPECT_EQ(ChildNames(Group(xml, "ContributorInformationGrp", 1).toUtf8() + "</ContributorInformationGrp>",
                         u"ContributorInformationGrp"_s),
              (QStringList{u"ContributorNum"_s, u"ContributorPersonNm"_s, u"ContributorUSAddress"_s,
                           u"TotalContributionsAmt"_s, u"NoncashContributionInd"_s}));
    EXPECT_TRUE(Group(xml, "ContributorInformationGrp", 2).contains(u"<ContributorForeignAddress>"_s));
    EXPECT_TRUE(Group(xml, "ContributorInformationGrp", 2).contains(u"5000000000"_s));
    const QString paid = Group(xml, "ContributorInformationGrp", 3);
    EXPECT_TRUE(paid.contains(u"<Paid527j1Ind>X</Paid527j1Ind>"_s));
    // Neither "Address" nor "Name" appears anywhere in the group, which also rules out the N/A
    // codes.
    EXPECT_FALSE(paid.contains(u"Address"_s));
    EXPECT_FALSE(paid.contains(u"Name"_s));
    const QString nonCash = Group(xml, "NonCashPropertyContributionGrp", 0);
    // The 150 x's come back as 100.
    EXPECT_EQ(FirstText(nonCash.toUtf8() + "</NonCashPropertyContributionGrp>", u"NoncashPropertyDesc"_s),
              QString(100, u'x'));
    // Carries 2, the row's own number, though it is the first non-cash group.
    EXPECT_TRUE(nonCash.contains(u"<ContributorNum>2</ContributorNum>"_s));
    EXPECT_TRUE(nonCash.contains(u"<ReceivedDt>2023-06-30</ReceivedDt>"_s));
}

TEST(ScheduleBEfile, WritesASocialClubsReligiousGiftsAndFitsTheSchema)
{
    TSchBReturn r;
    r.Status(u"501(c)(7)"_s);
    // General and 2nd special rule together are allowed for a 501(c)(7).
    r.Rules(u"Y", u"", u"Y", u"");
    r.B.ceBrbSpec2Amt->SetText(u"450"_s);
    // Exactly 1,000, so this row qualifies for Part 3, with a person transferee.
    r.Contributor(0, {{u"Cont", u"1000"_s}, {u"Purpose1", u"Scholarships"_s}, {u"Use1", u"Tuition"_s},
                      {u"Held1", u"Savings account"_s}, {u"TransfereeType", PERSON_NAME()},
                      {u"Transferee1", u"Lee Park"_s}, {u"TransfereeAddr", u"4 Elm St"_s},
                      {u"TransfereeCity", u"Dover"_s}, {u"TransfereeState", u"DE"_s}, {u"TransfereeZip", u"19901"_s},
                      {u"Relation1", u"None"_s}});
    // At 999 this row gets no Part 3 group and no Part 3 checks.
    r.Contributor(1, {{u"Cont", u"999"_s}, {u"Purpose1", u"Food drive"_s}, {u"Use1", u"Food"_s}});
    // A business transferee with a foreign ("OC") address.
    r.Contributor(2, {{u"Cont", u"2500"_s}, {u"Purpose1", u"Relief"_s}, {u"Use1", u"Shelter"_s},
                      {u"TransfereeType", BUS_NAME()}, {u"Transferee1", u"Rideau Aid"_s},
                      {u"TransfereeAddr", u"9 Bank St"_s}, {u"TransfereeCity", u"Ottawa"_s},
                      {u"TransfereeState", u"OC"_s}, {u"TransfereeProvince", u"ON"_s},
                      {u"TransfereeCountry", u"CA"_s}, {u"TransfereeForZip", u"K1P 5N2"_s}});
    ASSERT_EQ(r.Problems(), QStringList());
    const QByteArray xml = r.Xml();
    EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleB"_s), QStringList());
    EXPECT_TRUE(xml.contains(R"(<Organization501cInd organization501cTypeTxt="7">X</Organization501cInd>)"));
    EXPECT_EQ(FirstText(xml, u"TotalUnder1000ContributionsAmt"_s), u"450"_s);
    EXPECT_TRUE(Group(xml, "CharitableContributionsDetail", 0).contains(u"<TransfereeNameIndividual>"_s));
    const QString second = Group(xml, "CharitableContributionsDetail", 1);
    // Row numbers survive the gap left by the 999 row.
    EXPECT_TRUE(second.contains(u"<ContributorNum>3</ContributorNum>"_s)) << "999 is not written";
    EXPECT_TRUE(second.contains(u"<TransfereeForeignAddress>"_s));
    // Only two rows qualify, so there is no third group and Group returns empty.
    EXPECT_EQ(Group(xml, "CharitableContributionsDetail", 2), QString());
}

// A contributor or transferee the schedule sends as a person is checked
// against the IRS's PersonNameType; a transferee of a gift under $1,000 is
// not written, and not checked.
TEST(ScheduleBEfile, PersonsNamesTheIrsCannotTakeAreFatalOnTheirField)
{
    // Each of these characters is listed in the expected message as one the IRS cannot take.
    const QString chinese = u"\u674e\u5c0f\u9f8d"_s;
    // 53 characters, over the rule's 35.
    const QString tooLong = u"Maximilian Alexander Bartholomew von Habsburg-Lothrin"_s;
    TSchBReturn r;
    r.Status(u"501(c)(7)"_s);
    r.Rules(u"Y", u"", u"Y", u"");
    r.B.ceBrbSpec2Amt->SetText(u"450"_s);
    // At the default 60000 this person row is a Part 3 row. With no person transferee, only its
    // Name is checked.
    r.Contributor(0, {{u"TypeOfName", PERSON_NAME()}, {u"Name", chinese}, {u"Purpose1", u"Relief"_s},
                      {u"Use1", u"Shelter"_s}});
    // A business contributor, so only its person transferee is checked, on SEdit18 and as
    // contributor #2.
    r.Contributor(1, {{u"Cont", u"1000"_s}, {u"Purpose1", u"Scholarships"_s}, {u"Use1", u"Tuition"_s},
                      {u"TransfereeType", PERSON_NAME()}, {u"Transferee1", tooLong}});
    // The same transferee at 999 is neither written nor checked, so it adds no line.
    r.Contributor(2, {{u"Cont", u"999"_s}, {u"Purpose1", u"Food drive"_s}, {u"Use1", u"Food"_s},
                      {u"TransfereeType", PERSON_NAME()}, {u"Transferee1", tooLong}});
    const QString rule = u". The IRS takes a name of at most 35 characters: letters A-Z, digits, hyphens, "
                         u"apostrophes and single blanks"_s;
    // Exactly two lines, in row order.
    EXPECT_EQ(r.Problems(),
              (QStringList{u"InputSchB 0,SEdit26: Error: Schedule B, Part 1, contributor #1, (b) Name: \""_s + chinese +
                               u"\" cannot be e-filed as a person's name, the IRS cannot take \"\u674e\", \"\u5c0f\" or "
                               u"\"\u9f8d\""_s + rule,
                           u"InputSchB 1,SEdit18: Error: Schedule B, Part 3, contributor #2, (e) Transferee's name: "
                           u"\""_s + tooLong + u"\" cannot be e-filed as a person's name, it is 53 characters long"_s +
                               rule}));
}

TEST(ScheduleBEfile, TheThirdSpecialRuleCarriesItsTotal)
{
    TSchBReturn r;
    // 501(c)(10) with only the 3rd rule needs no contributor rows.
    r.Status(u"501(c)(10)"_s);
    r.Rules(u"", u"", u"", u"Y");
    r.B.ceBrbSpec3Amt->SetText(u"825"_s);
    ASSERT_EQ(r.Problems(), QStringList());
    const QByteArray xml = r.Xml();
    EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleB"_s), QStringList());
    // The total 825 becomes the attribute of the 3rd rule's indicator.
    EXPECT_TRUE(xml.contains(R"(<TotContriRcvdUpTo1000Ind totalContributionsAmt="825">X</TotContriRcvdUpTo1000Ind>)"));
    // The organization's type attribute carries "10" for this status.
    EXPECT_TRUE(xml.contains(R"(organization501cTypeTxt="10")"));
}

// An anonymous contributor files "N/A" for its name and address.
TEST(ScheduleBEfile, AnAnonymousContributorFilesNotApplicable)
{
    TSchBReturn r;
    r.Status(u"501(c)(3)"_s);
    r.Rules(u"Y", u"N", u"", u"");
    // The row keeps the default name "Donor 1", which must not be written.
    r.Contributor(0, {{u"TypeOfName", u"Anonymous"_s}});
    const QByteArray xml = r.Xml();
    const QString group = Group(xml, "ContributorInformationGrp", 0);
    EXPECT_TRUE(group.contains(u"<NameNotApplicableCd>N/A</NameNotApplicableCd>"_s));
    EXPECT_TRUE(group.contains(u"<AddressNotApplicableCd>N/A</AddressNotApplicableCd>"_s));
    EXPECT_FALSE(group.contains(u"Donor"_s));
}

}  // namespace
