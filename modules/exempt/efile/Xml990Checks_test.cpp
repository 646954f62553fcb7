// The checks of the Form 990 section, run over the demo food bank: each case
// changes what one page holds and expects the problem the preparer sees,
// with the page and the control it jumps to.
#include "modules/exempt/efile/Xml990.h"

#include "host/app/DmCommon.h"
#include "host/app/efile/XmlReturn.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/efile/EfileReturn_fixture.h"
#include "modules/exempt/efile/XmlStateList.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A document that is always in the list: it stands for a schedule whose
// module brings its own writer.
class TStandIn : public TxmFormDocID {};

// The affiliate listing of a group return, listed whatever the grid holds.
class TListedAffiliates : public TxmAffiliateListing990 {
public:
    // Answering true whatever the affiliate grid holds keeps the listing in the return even with
    // an empty grid, so a run built with it finds a list of affiliates attached.
    bool Needed() override { return true; }
};

// A return of the Form 990 section alone, so that every problem it reports
// is one of the section's; on request with a Schedule M document or an
// affiliate listing beside it.
class TChecksReturn : public TxmlReturn {
public:
    using TxmlReturn::TxmlReturn;
    // Reads the two flags when the list is built, so they must be set before the list is
    // regenerated; RunChecks sets both and only then calls RegenList.
    void GenFormList() override
    {
        // The main section always goes in, and goes in first, so each run has the checks of
        // TIRS990Main that FindClassInstance later looks up.
        SetupSection<TIRS990Main>(u"IRS990"_s);
        // A document that is merely listed is enough for the Schedule M demand to see a Schedule M
        // in the return.
        if (WithScheduleM)
            SetupSection<TStandIn>(u"IRS990ScheduleM"_s, u"IRS990ScheduleM"_s);
        // Puts an affiliate listing beside the section, which the group-return check takes as the
        // list of affiliates it asks for.
        if (WithAffiliates)
            SetupSection<TListedAffiliates>(u"AffiliateListing"_s, u"AffiliateListing"_s);
    }
    // Both flags start false, so a plain RunChecks builds the 990 section alone.
    bool WithScheduleM = false;
    bool WithAffiliates = false;
};

using TChange = std::function<void(TEfileReturn&)>;

// The demo food bank with what it leaves open answered, so that a case's
// change is the only thing wrong with it. As shipped the demo leaves most
// of Part IV and Part V lines 5b and 14a unanswered, has no unrelated
// business revenue total, pays nobody related compensation and its
// end-of-year net assets (1,320,350) are not its assets less its
// liabilities (1,332,250).
class TCompleteDemo : public TEfileReturn {
public:
    // The year defaults to 2023; the first demo test passes 2020 to 2023 in turn, and the
    // compensation-row test picks the year per case.
    explicit TCompleteDemo(int returnYear = 2023) : TEfileReturn(returnYear)
    {
        // Answers No to every question the demo leaves open, which covers the Part IV and Part V
        // lines named above.
        AnswerOpenQuestionsNo();
        // A total of 0 counts as answered, so the unrelated business revenue line is filled
        // without adding revenue.
        N.cervTotalUn->SetText(u"0"_s);
        // Only row 0 of the compensation grid gets a related-compensation figure, which is enough
        // for that row to be complete.
        N.soEmpComp->GetSchItem(0, u"RelatedComp")->SetText(u"0"_s);
        N.cc3IVNetAssetsB->SetAmount(N.cc3IVTotAssetsB->AsAmount() - N.cc3IVTotLiabB->AsAmount());
    }
};

// Pairs the problem lines with the return that produced them, since Find and FindClassInstance
// need the return itself.
struct TRun {
    QStringList Problems;
    // Held by pointer so the return outlives RunChecks and can still be asked after the run.
    std::unique_ptr<TChecksReturn> Return;
};

// Builds a fresh return from the fixture on each call, so one case's run never sees another's; the
// two flags choose which documents sit beside the 990 section.
TRun RunChecks(TEfileReturn& fx, bool withScheduleM = false, bool withAffiliates = false)
{
    TRun run;
    // Make builds the return from the fixture's current data, so every change to the fixture must
    // come before this call.
    run.Return = fx.Make<TChecksReturn>();
    run.Return->WithScheduleM = withScheduleM;
    run.Return->WithAffiliates = withAffiliates;
    // The flags only take effect when the list is regenerated, so the return is made first,
    // flagged and only then regenerated.
    run.Return->RegenList();
    // The problems come back as lines in the order the checks report them; Joined and the exact
    // comparisons rely on that order.
    run.Problems = TEfileReturn::Problems(*run.Return);
    return run;
}

// Lets the tests clear a grid without naming TEfileReturn each time.
void ClearRows(TCalcSchedule* table) { TEfileReturn::ClearRows(table); }

// One newline-joined string lets EXPECT_EQ compare the whole list in order and print every problem
// when a case fails.
QString Joined(const QStringList& lines) { return lines.join(u'\n'); }

// ---------------------------------------------------------------- the demo

// A 501(c)(3) that answers Part IV lines 2, 11a and 18 "Yes" needs
// Schedules A, B, D and G, whose modules are not part of the return yet;
// every page of the completed demo passes otherwise, in every year.
TEST(Form990Checks, CompleteDemoFailsOnlyForTheSchedulesItNeeds)
{
    // Each return year gets its own fixture and run, and SCOPED_TRACE names the failing year.
    for (int year : {2020, 2021, 2022, 2023}) {
        SCOPED_TRACE(year);
        TCompleteDemo fx(year);
        TRun run = RunChecks(fx);
        // The four lines and their order are the whole list: any other problem in any year fails
        // this comparison.
        EXPECT_EQ(Joined(run.Problems),
                  u"Error: Schedule A must be attached when Form 990, Part 4, line 1 is checked \"Yes\" or you are "
                  u"a 501(c)(3) or a 4947(a)(1) organization\n"
                  u"Error: Schedule B must be attached when Form 990, Part 4, line 2 is checked \"Yes\"\n"
                  u"Error: Schedule D must be attached when any of the following lines is checked \"Yes\", Form "
                  u"990, Part 4, lines 6 thru 12\n"
                  u"Error: Schedule G must be attached when any of the following lines is checked \"Yes\", Form "
                  u"990, Part 4, lines 17 thru 19"_s);
        // CheckForErrors reports true while the section has errors; the club test below expects
        // false when the list is empty.
        EXPECT_TRUE(run.Return->FindClassInstance<TIRS990Main>()->CheckForErrors());
    }
}

// The demo as a 501(c)(7) social club that needs no schedule, so that one
// answer of Part IV decides.
void SocialClub(TEfileReturn& fx)
{
    // A 501(c)(7) is not asked for Schedule A on its status, so with the answers below nothing
    // needs a schedule.
    fx.N.ceGenExemptStatus->SetText(u"501(c)(7)"_s);
    // These five answers are the ones that put the Schedule A, B, D and G demands on the demo;
    // each is set to N.
    for (TCalcElement* answer : {fx.N.cersIsC3or4947, fx.N.cersSchBrequired, fx.N.cerscbLandBE, fx.N.cerscbOthrLiab,
                                 fx.N.cersFundraisingRV})
        answer->SetText(u"N"_s);
}

// With all four demands taken away the list is empty and the main section reports no errors.
TEST(Form990Checks, AClubThatNeedsNoSchedulePasses)
{
    TCompleteDemo fx;
    SocialClub(fx);
    TRun run = RunChecks(fx);
    EXPECT_EQ(Joined(run.Problems), QString());
    EXPECT_FALSE(run.Return->FindClassInstance<TIRS990Main>()->CheckForErrors());
}

// ---------------------------------------------------------------- one problem per case

struct TCase {
    // Printed through SCOPED_TRACE to tell the cases of one test apart.
    const char* Name;
    // Applied to a fresh completed demo before the run; it must leave everything else as it was.
    TChange Change;
    QString Text;  // the problem's line as the preparer sees it
    // The screen the preparer is sent to, as Find reports it.
    QString Page;
    // The control on that screen; for a grid cell it starts with the zero-based row, as in
    // "0,SEdit4" for row 1 or "1,soContractor,SEdit10" for row 2.
    QString Control;
};

// The case's problem, which the return it starts from (the completed demo,
// changed by `base`) does not have.
void ExpectProblem(const TCase& c, const TChange& base = {})
{
    // Every assertion below is reported under the case's name.
    SCOPED_TRACE(c.Name);
    {
        // The before run shows that the problem comes from the case's change and not from the
        // starting return.
        TCompleteDemo fx;
        // base is applied to this before run only; a case that needs it in its own run applies it
        // itself, as ClubWith does by calling SocialClub.
        if (base)
            base(fx);
        TRun before = RunChecks(fx);
        // ASSERT stops the case here, so a problem already present is never mistaken for one the
        // change caused.
        ASSERT_FALSE(before.Problems.contains(c.Text)) << "reported before the change";
    }
    // A second, untouched fixture: only the case's change is applied to it.
    TCompleteDemo fx;
    c.Change(fx);
    TRun run = RunChecks(fx);
    const TEfileReturn::TFound found = TEfileReturn::Find(*run.Return, c.Text);
    // Prints every problem when the expected one is absent, so a changed wording shows up in the
    // failure.
    ASSERT_TRUE(found.Found) << Joined(run.Problems).toStdString();
    // Since Find matches a fragment, comparing Text pins the whole line as the preparer sees it.
    EXPECT_EQ(found.Text, c.Text);
    EXPECT_EQ(found.Page, c.Page);
    EXPECT_EQ(found.Control, c.Control);
}

// Every element is set through its text, with an empty string standing for a blank entry.
void Set(TCalcElement* element, const QString& text) { element->SetText(text); }

// A group return with its exemption number, the affiliates answer as given.
TChange GroupReturn(const QString& affiliates, const QString& number = u"0928"_s)
{
    // Captures both strings by value, so the returned change stays valid after GroupReturn
    // returns; an empty number or answer leaves that entry blank.
    return [affiliates, number](TEfileReturn& fx) {
        // Marking the return a group return is what asks for the number and the affiliates answer.
        Set(fx.N.ceGenGroupRet, u"Y"_s);
        Set(fx.N.ceGen4Gen, number);
        Set(fx.N.ceGenAffilIncl, affiliates);
    };
}

TEST(Form990Checks, GeneralInformation)
{
    // Most of these problems send the preparer to the General screen; the gross receipts one goes
    // to the revenue page.
    const QString g = u"GenInfo"_s;
    // Two cases share GroupReturn("N"), because a partial group return raises both the listing and
    // the attachment problem.
    const TCase cases[] = {
        {"gross receipts blank", [](TEfileReturn& fx) { Set(fx.N.ceGrossReceiptsClc, {}); },
         u"Error: Page 1, Item G, Gross Receipts must not be blank"_s, u"InputPart8"_s, u"SEdit69"_s},
        {"group return unanswered", [](TEfileReturn& fx) { Set(fx.N.ceGenGroupRet, {}); },
         u"Error: You must specify if this is a group return on the General screen"_s, g, u"cbGroupY"_s},
        {"group exemption number missing", GroupReturn(u"Y"_s, {}),
         u"Error: When this return is a group return, you must specify the group exemption number on the General "
         u"screen"_s,
         g, u"SEdit4"_s},
        {"all affiliates, no attachment", GroupReturn(u"Y"_s),
         u"Error: A pdf attachment with a description of \"Subordinates Included\" must be included when the group "
         u"return for affiliates is for all the affiliates in the group"_s,
         g, u"SEdit7"_s},
        {"some affiliates, no listing", GroupReturn(u"N"_s),
         u"Error: A list of affiliates must be attached when a group return is not for the entire group"_s, g,
         u"SEdit7"_s},
        {"some affiliates, no attachment", GroupReturn(u"N"_s),
         u"Error: A pdf attachment with a description of \"Subordinates Not Included\" must be included when the "
         u"group return is for affiliates, but not for the entire group"_s,
         g, u"SEdit7"_s},
        {"affiliates unanswered", GroupReturn({}),
         u"Error: Item H(b), All affiliates included in return, must be answered when Item H(a), Group Return, is "
         u"marked \"Yes\" on the General screen"_s,
         g, u"cbAffilY"_s},
        {"exempt status", [](TEfileReturn& fx) { Set(fx.N.ceGenExemptStatus, u"501(c)(24)"_s); },
         u"Error: Invalid Exempt Status"_s, g, u"cmExempt"_s},
    };
    // Each case runs through ExpectProblem with no base, so it starts from the completed demo.
    for (const TCase& c : cases)
        ExpectProblem(c);
}

TEST(Form990Checks, AffiliatesListedOrNotAGroupReturn)
{
    // A fragment, so it matches the listing problem whatever follows it.
    const QString listing = u"A list of affiliates must be attached"_s;
    {
        // A partial group return with an affiliate listing beside it: the listing demand is met.
        TCompleteDemo fx;
        GroupReturn(u"N"_s)(fx);
        // The third argument adds the always-listed affiliate listing.
        TRun run = RunChecks(fx, false, true);
        EXPECT_FALSE(TEfileReturn::Find(*run.Return, listing).Found) << Joined(run.Problems).toStdString();
    }
    // The affiliates answer of a return that is no group return is not asked.
    TCompleteDemo fx;
    // The affiliates answer is left blank and the return then marked no group return, so none of
    // the group checks may speak.
    GroupReturn({})(fx);
    Set(fx.N.ceGenGroupRet, u"N"_s);
    TRun run = RunChecks(fx);
    // Each fragment stands for one group check: the listing, the Item H(b) answer, both
    // attachments and the exemption number.
    for (const QString& part : {listing, u"Item H(b)"_s, u"Subordinates"_s, u"group exemption number"_s})
        EXPECT_FALSE(TEfileReturn::Find(*run.Return, part).Found) << part.toStdString();
}

// An all-affiliates group return with a matching attachment row must not ask for the attachment.
TEST(Form990Checks, SubordinatesAttachmentFound)
{
    TCompleteDemo fx;
    GroupReturn(u"Y"_s)(fx);
    // Writes the attachment list of the federal forms, row 0, with the program, the description
    // the check looks for and a file name.
    TEfileReturn::SetRow(DmFed->soPDFFiles, 0,
                         {{u"Prog", u"990"_s}, {u"Description", u"Subordinates Included"_s},
                          {u"FileName", u"subordinates.pdf"_s}});
    // Skips rather than fails when the federal forms do not see the row just written, since the
    // check cannot then find the attachment either.
    if (!HasPDFAttachment(u"990"_s, u"Subordinates Included"_s))
        GTEST_SKIP() << "the federal forms do not read their attachment list yet";
    TRun run = RunChecks(fx);
    // The fragment matches both the demand and the description, so its absence shows the demand
    // was met.
    EXPECT_FALSE(TEfileReturn::Find(*run.Return, u"Subordinates Included"_s).Found) << Joined(run.Problems).toStdString();
}

// The writer pads the group exemption number to four digits; one it would
// have to cut, or one that is no number, must be stopped here.
TEST(Form990Checks, GroupExemptionNumberOfOneToFourDigits)
{
    // Both the failing and the passing numbers are checked against this one line.
    const QString message = u"Error: The group exemption number must be 1 to 4 digits on the General screen"_s;
    const struct {
        QString Number;
        bool Fails;
    } cases[] = {{u"7"_s, false},    {u"0928"_s, false}, {u" 928 "_s, false}, {u"12345"_s, true},
                 {u"09280"_s, true}, {u"92a"_s, true},   {u"9-28"_s, true},   {u"１２"_s, true}};
    // Each number gets its own fixture, so no case leaks into the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Number.toStdString());
        TCompleteDemo fx;
        // An all-affiliates group return, so the number is asked and nothing else about it
        // changes.
        GroupReturn(u"Y"_s, c.Number)(fx);
        TRun run = RunChecks(fx);
        const TEfileReturn::TFound found = TEfileReturn::Find(*run.Return, message);
        // A number that passes must raise nothing, and one that fails must raise exactly this
        // line.
        EXPECT_EQ(found.Found, c.Fails);
        // Page and control are checked only when the problem is there to carry them.
        if (found.Found) {
            EXPECT_EQ(found.Page, u"GenInfo"_s);
            EXPECT_EQ(found.Control, u"SEdit4"_s);
        }
    }
}

TEST(Form990Checks, ExemptStatuses)
{
    // The statuses pin the edges of what is accepted: 501(c)(19) passes and 501(c)(20) does not,
    // 501(c)(29) passes and 501(c)(30) does not; 527 and 4947(a)(1) pass, 4947(a)(2) does not.
    const struct {
        QString Status;
        bool Valid;
    } cases[] = {
        {u"501(c)(1)"_s, true},  {u"501(c)(3)"_s, true},  {u"501(c)(19)"_s, true}, {u"501(c)(29)"_s, true},
        {u"501(c)(20)"_s, false}, {u"501(c)(24)"_s, false}, {u"501(c)(30)"_s, false}, {u"501(c)(0)"_s, false},
        {u"501(c)()"_s, false},  {u"501(c)"_s, false},    {u""_s, false},          {u"527"_s, true},
        {u"4947(a)(1)"_s, true}, {u"4947(a)(2)"_s, false}, {u"501(e)"_s, false},    {u"501(c)(x)"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Status.toStdString());
        TCompleteDemo fx;
        Set(fx.N.ceGenExemptStatus, c.Status);
        TRun run = RunChecks(fx);
        // The fragment omits the prefix, so the case checks only whether the status is rejected.
        EXPECT_EQ(TEfileReturn::Find(*run.Return, u"Invalid Exempt Status"_s).Found, !c.Valid);
    }
}

TEST(Form990Checks, Page1)
{
    // All the page 1 problems send the preparer to this screen.
    const QString p = u"InputPart1"_s;
    const TCase cases[] = {
        {"no mission", [](TEfileReturn& fx) { fx.RemoveNote(u"Purpose"_s); },
         u"Error: Must have an explanation on Part 1, line 1"_s, p, u"SEdit1"_s},
        {"voting members", [](TEfileReturn& fx) { Set(fx.N.cegvVotingMembers, {}); },
         u"Missing: line 3, Voting members of the governing body (990 - Page 1 screen)"_s, p, u"SEdit2"_s},
        {"employees", [](TEfileReturn& fx) { Set(fx.N.ceifW2Emp, {}); },
         u"Missing: line 5, Individuals employed in the calendar year (990 - Page 1 screen)"_s,
         p, u"SEdit4"_s},
        {"total revenue", [](TEfileReturn& fx) { Set(fx.N.ceSumTotRevenue, {}); },
         u"Missing: line 12, Total revenue, current year (990 - Page 1 screen)"_s, p, u"SEdit16"_s},
        {"fundraising expenses", [](TEfileReturn& fx) { Set(fx.N.ceSumC3FRExpense, {}); },
         u"Missing: line 16b, Total fundraising expenses (990 - Page 1 screen)"_s, p, u"SEdit26"_s},
        {"net assets", [](TEfileReturn& fx) { Set(fx.N.cc3IVNetAssetsB, {}); },
         u"Missing: line 22, Net assets or fund balances, end of year (990 - Page 1 screen)"_s, p, u"SEdit37"_s},
    };
    for (const TCase& c : cases)
        ExpectProblem(c);
}

TEST(Form990Checks, ProgramServiceAccomplishments)
{
    // Both cases expect the same line; only the control differs, by whether a program row exists.
    const QString message =
        u"Error: Form 990, Part 3, line 4, Exempt purpose achievement schedule is required on the Prg Srv Accom "
        u"screen"_s;
    const TCase cases[] = {
        {"no program", [](TEfileReturn& fx) { ClearRows(fx.N.sopsaExemptPurpose); }, message, u"InputPart3"_s,
         u"bbAdd"_s},
        {"first program undescribed",
         [](TEfileReturn& fx) { ClearRows(fx.N.sopsaExemptPurpose->GetEmbSch(0, 0)); }, message, u"InputPart3"_s,
         u"0,SEdit4"_s},
    };
    for (const TCase& c : cases)
        ExpectProblem(c);
}

// Takes pointers to members so the same change can be applied to each fixture's N; an empty status
// keeps the club's 501(c)(7).
TChange ClubWith(std::initializer_list<TCalcElement* TDmNClc::*> yes, const QString& status = {})
{
    // The initializer_list's array lives only until this call returns, so the members are copied
    // into a vector the lambda can keep.
    std::vector<TCalcElement* TDmNClc::*> answers(yes);
    return [answers, status](TEfileReturn& fx) {
        // Starts from the club so the answers given are the only Part IV lines that ask for a
        // schedule.
        SocialClub(fx);
        if (!status.isEmpty())
            Set(fx.N.ceGenExemptStatus, status);
        // Every member named is answered Y on this fixture's N.
        for (TCalcElement* TDmNClc::*answer : answers)
            Set(fx.N.*answer, u"Y"_s);
    };
}

TEST(Form990Checks, RequiredSchedules)
{
    // Every Part IV problem sends the preparer to the Req Schedules screen.
    const QString p = u"InputPart4"_s;
    using N = TDmNClc;
    // Each case is checked against the club as its before return, passed as base below.
    const TCase cases[] = {
        {"line 1 unanswered", [](TEfileReturn& fx) { Set(fx.N.cersIsC3or4947, {}); },
         u"Missing: line 1, Described in section 501(c)(3) or 4947(a)(1) (Req Schedules screen)"_s,
         p, u"QoCheckBox14"_s},
        {"line 18 unanswered", [](TEfileReturn& fx) { Set(fx.N.cersFundraisingRV, {}); },
         u"Missing: line 18, Fundraising events (Req Schedules screen)"_s, p, u"cbG2Y"_s},
        {"line 37 unanswered", [](TEfileReturn& fx) { Set(fx.N.cersTaxedAsPship, {}); },
         u"Missing: line 37, Activities through an unrelated partnership (Req Schedules screen)"_s,
         p, u"QoCheckBox87"_s},
        {"line 1 yes", ClubWith({&N::cersIsC3or4947}),
         u"Error: Schedule A must be attached when Form 990, Part 4, line 1 is checked \"Yes\" or you are a "
         u"501(c)(3) or a 4947(a)(1) organization"_s,
         p, u"QoCheckBox14"_s},
        {"a charitable trust", ClubWith({}, u"4947(a)(1)"_s),
         u"Error: Schedule A must be attached when Form 990, Part 4, line 1 is checked \"Yes\" or you are a "
         u"501(c)(3) or a 4947(a)(1) organization"_s,
         p, u"QoCheckBox14"_s},
        {"line 2 yes", ClubWith({&N::cersSchBrequired}),
         u"Error: Schedule B must be attached when Form 990, Part 4, line 2 is checked \"Yes\""_s, p,
         u"QoCheckBox1"_s},
        {"line 4 unanswered",
         [](TEfileReturn& fx) {
             ClubWith({&N::cersIsC3or4947})(fx);
             Set(fx.N.cersLobby, {});
         },
         u"Error: 501(c)(3) and 4947(a)(1) organizations must answer Form 990, Part 4, line 4"_s, p,
         u"QoCheckBox5"_s},
        {"line 3 yes", ClubWith({&N::cersCampaign}),
         u"Error: Schedule C must be attached when Form 990, Part 4, line 3 or 4 is checked \"Yes\""_s, p,
         u"QoCheckBox3"_s},
        {"line 4 yes", ClubWith({&N::cersLobby}),
         u"Error: Schedule C must be attached when Form 990, Part 4, line 3 or 4 is checked \"Yes\""_s, p,
         u"QoCheckBox3"_s},
        {"line 5 yes", ClubWith({&N::cersSec6033}, u"501(c)(6)"_s),
         u"Error: Schedule C must be attached when Form 990, Part 4, line 5 is checked \"Yes\""_s, p,
         u"QoCheckBox7"_s},
        {"line 5 unanswered", ClubWith({}, u"501(c)(5)"_s),
         u"Error: 501(c)(4), 501(c)(5), and 501(c)(6) organizations must answer Form 990, Part 4, line 5"_s, p,
         u"QoCheckBox7"_s},
        {"line 11e alone", ClubWith({&N::cerscbOthrLiab}),
         u"Error: Schedule D must be attached when any of the following lines is checked \"Yes\", Form 990, Part 4, "
         u"lines 6 thru 12"_s,
         p, u"QoCheckBox9"_s},
        {"line 12b", ClubWith({&N::cersConsolFiler}),
         u"Error: Schedule D must be attached when any of the following lines is checked \"Yes\", Form 990, Part 4, "
         u"lines 6 thru 12"_s,
         p, u"QoCheckBox9"_s},
        {"line 13", ClubWith({&N::cersSchool}),
         u"Error: Schedule E must be attached when Form 990, Part 4, line 13 is checked \"Yes\""_s, p,
         u"QoCheckBox25"_s},
        {"line 16", ClubWith({&N::cersForeignInd}),
         u"Error: Schedule F must be attached when Form 990, Part 4, line 14b, 15 or 16 is checked \"Yes\""_s, p,
         u"QoCheckBox27"_s},
        {"line 19", ClubWith({&N::cersGamingRV}),
         u"Error: Schedule G must be attached when any of the following lines is checked \"Yes\", Form 990, Part 4, "
         u"lines 17 thru 19"_s,
         p, u"QoCheckBox33"_s},
        {"line 20", ClubWith({&N::cersHospital}),
         u"Error: Cannot efile this return when Form 990, Part 4, line 20 is checked \"Yes\" because Schedule H is "
         u"not supported"_s,
         p, u"QoCheckBox41"_s},
        {"line 20b", ClubWith({&N::cersHospital}),
         u"Error: Form 990, Part 4, line 20b must have a value when Part 4, line 20a is checked \"Yes\""_s, p,
         u"QoCheckBox105"_s},
        {"line 22", ClubWith({&N::cersGrantsToIndFE}),
         u"Error: Schedule I must be attached when any of the following lines is checked \"Yes\", Form 990, Part 4, "
         u"lines 21 and 22"_s,
         p, u"QoCheckBox43"_s},
        {"line 23", ClubWith({&N::cersEmpComp}),
         u"Error: Schedule J must be attached when Form 990, Part 4, line 23 is checked \"Yes\""_s, p,
         u"QoCheckBox47"_s},
        {"line 24a", ClubWith({&N::cersExemptBonds}),
         u"Error: Cannot efile this return when Form 990, Part 4, line 24a is checked \"Yes\" because Schedule K "
         u"is not supported"_s,
         p, u"QoCheckBox49"_s},
        {"line 25b unanswered",
         [](TEfileReturn& fx) {
             ClubWith({}, u"501(c)(4)"_s)(fx);
             Set(fx.N.cersSec6033, u"N"_s);
             Set(fx.N.cersExcessBenefitPrior, {});
         },
         u"Error: 501(c)(3), 501(c)(4) and 4947(a)(1) organizations must answer Form 990, Part 4, line 25a and "
         u"25b, Excess benefit transactions"_s,
         p, u"QoCheckBox61"_s},
        {"line 28b", ClubWith({&N::cersFamilyBus}),
         u"Error: Schedule L must be attached when any line in Form 990, Part 4, lines 25a thru 28c is checked "
         u"\"Yes\""_s,
         p, u"QoCheckBox51"_s},
        {"line 30", ClubWith({&N::cersArtContributions}),
         u"Error: When Form 990, Part 4, line 29 or 30 is checked \"Yes\", Schedule M must be attached"_s, p,
         u"QoCheckBox67"_s},
        {"line 32", ClubWith({&N::cersSellOffAssets}),
         u"Error: Schedule N must be present in the return when Form 990, Part 4, line 31 or 32 is checked "
         u"\"Yes\""_s,
         p, u"QoCheckBox75"_s},
        {"line 36", ClubWith({&N::cersExemptNonChar}),
         u"Error: Cannot efile this return when Form 990, Part 4, line 33, 34, 35a & 35b, 36 or 37 is checked "
         u"\"Yes\" because Schedule R is not supported"_s,
         p, u"QoCheckBox79"_s},
        {"lines 35a and 35b", ClubWith({&N::cersControlledEntity, &N::cersControlledEntityPymt}),
         u"Error: Cannot efile this return when Form 990, Part 4, line 33, 34, 35a & 35b, 36 or 37 is checked "
         u"\"Yes\" because Schedule R is not supported"_s,
         p, u"QoCheckBox79"_s},
    };
    // SocialClub as base: every case is new against the club, whether or not the completed demo
    // already had it.
    for (const TCase& c : cases)
        ExpectProblem(c, SocialClub);
}

// Each case checks a fragment is absent, so no line containing it may be reported.
TEST(Form990Checks, RequiredSchedulesThatDoNotApply)
{
    using N = TDmNClc;
    const struct {
        const char* Name;
        TChange Change;
        QString Part;
        // Only the Schedule M case sets this, putting a listed Schedule M beside the section.
        bool WithScheduleM = false;
    } cases[] = {
        // Only these statuses answer line 5.
        {"line 5 of a 501(c)(7)", ClubWith({}), u"Part 4, line 5"_s},
        // Line 35a alone: the controlled entity paid nothing.
        {"line 35a alone", ClubWith({&N::cersControlledEntity}), u"Schedule R"_s},
        {"Schedule M in the return", ClubWith({&N::cersNonCash}), u"Schedule M must be attached"_s, true},
        // A 501(c)(7) need not answer line 25.
        {"line 25 of a 501(c)(7)", ClubWith({}), u"line 25a and 25b"_s},
        {"line 20b answered",
         [](TEfileReturn& fx) {
             ClubWith({&N::cersHospital})(fx);
             Set(fx.N.cersHospitalFinan, u"N"_s);
         },
         u"line 20b"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TCompleteDemo fx;
        c.Change(fx);
        // Passes the case's Schedule M flag; affiliates stay out.
        TRun run = RunChecks(fx, c.WithScheduleM);
        EXPECT_FALSE(TEfileReturn::Find(*run.Return, c.Part).Found) << Joined(run.Problems).toStdString();
    }
}

TEST(Form990Checks, IrsFilings)
{
    // Every Part V problem sends the preparer to the IRS & Tax Compliance screen.
    const QString p = u"InputPart5"_s;
    // A blank country and an unknown one give the same line.
    const QString country = u"Error: Form 990, Part 5, line 4b must name a country on the IRS & Tax Compliance screen"_s;
    const auto foreignAccountIn = [](const QString& where) {
        return [where](TEfileReturn& fx) {
            Set(fx.N.ceifForeignAuthority, u"Y"_s);
            Set(fx.N.ceifForeignCountry, where);
        };
    };
    const TCase cases[] = {
        {"line 1a", [](TEfileReturn& fx) { Set(fx.N.ceif1096Emp, {}); },
         u"Missing: line 1a, Forms 1096, number of Forms 1099 (IRS & Tax Compliance screen)"_s, p, u"SEdit7"_s},
        {"line 14a", [](TEfileReturn& fx) { Set(fx.N.ce990IndoorTan, {}); },
         u"Missing: line 14a, Indoor tanning services (IRS & Tax Compliance screen)"_s, p, u"QoCheckBox45"_s},
        {"no country", foreignAccountIn({}), country, p, u"QoStateComboBox1"_s},
        {"unknown country", foreignAccountIn(u"Atlantis"_s), country, p, u"QoStateComboBox1"_s},
        {"501(c)(29) without line 13",
         [](TEfileReturn& fx) {
             SocialClub(fx);
             Set(fx.N.ceGenExemptStatus, u"501(c)(29)"_s);
         },
         u"Error: 501(c)(29) organizations must answer Form 990, Part 5, line 13"_s, p, u"QoCheckBox43"_s},
        {"line 14b", [](TEfileReturn& fx) { Set(fx.N.ce990IndoorTan, u"Y"_s); },
         u"Error: There must be a value on Form 990, Part 5, line 14b when line 14a is checked \"Yes\""_s, p,
         u"QoCheckBox47"_s},
    };
    // No base: the completed demo is the before return for every case.
    for (const TCase& c : cases)
        ExpectProblem(c);
}

TEST(Form990Checks, ForeignAccountCountryByCodeOrName)
{
    // A code or a name is accepted in any case and with surrounding blanks: "CA", "ca", "Canada"
    // and " canada " all pass.
    for (const QString& where : {u"CA"_s, u"ca"_s, u"Canada"_s, u" canada "_s}) {
        SCOPED_TRACE(where.toStdString());
        TCompleteDemo fx;
        Set(fx.N.ceifForeignAuthority, u"Y"_s);
        Set(fx.N.ceifForeignCountry, where);
        TRun run = RunChecks(fx);
        // The fragment covers both the missing and the unknown country wording.
        EXPECT_FALSE(TEfileReturn::Find(*run.Return, u"line 4b"_s).Found);
    }
    // Without a foreign account the country is not asked.
    TCompleteDemo fx;
    Set(fx.N.ceifForeignCountry, u"Atlantis"_s);
    TRun run = RunChecks(fx);
    EXPECT_FALSE(TEfileReturn::Find(*run.Return, u"line 4b"_s).Found);
}

TEST(Form990Checks, Governance)
{
    // Every Part VI problem sends the preparer to the Govrnce, Mgt, Disclosure screen.
    const QString p = u"InputPart6"_s;
    const TCase cases[] = {
        {"line 1b", [](TEfileReturn& fx) { Set(fx.N.cegvIndependentVoters, {}); },
         u"Missing: line 1b, Independent voting members (Govrnce, Mgt, Disclosure screen)"_s, p, u"SEdit1"_s},
        {"line 16a", [](TEfileReturn& fx) { Set(fx.N.ceplJointVenture, {}); },
         u"Missing: line 16a, Joint venture (Govrnce, Mgt, Disclosure screen)"_s, p, u"QoCheckBox41"_s},
        {"books city", [](TEfileReturn& fx) { Set(fx.N.cedsBooksCity, {}); },
         u"Error: All information must be entered on Govrnce, Mgt, Disclosure screen, line 20"_s, p, u"SEdit3"_s},
        {"books phone short", [](TEfileReturn& fx) { Set(fx.N.cedsBooksPhone, u"(410)555-014"_s); },
         u"Error: 10 digit phone number required on Govrnce, Mgt, Disclosure screen, line 20"_s, p, u"SEdit5"_s},
        {"books phone blank", [](TEfileReturn& fx) { Set(fx.N.cedsBooksPhone, {}); },
         u"Error: 10 digit phone number required on Govrnce, Mgt, Disclosure screen, line 20"_s, p, u"SEdit5"_s},
    };
    for (const TCase& c : cases)
        ExpectProblem(c);
}

TEST(Form990Checks, Compensation)
{
    // Every Part VII problem sends the preparer to the Compensation screen.
    const QString p = u"InputPart7"_s;
    const TCase cases[] = {
        {"nobody listed", [](TEfileReturn& fx) { ClearRows(fx.N.soEmpComp); },
         u"Error: Form 990, Part 7, Key employee schedule must have at least 1 entry"_s, p, u"bbAdd"_s},
        {"nobody named though none was paid",
         [](TEfileReturn& fx) {
             // With nobody paid a row still needs a name and a title, so clearing the title of
             // every row leaves no such row.
             Set(fx.N.ceecZeroCompensation, u"Y"_s);
             // Every row is cleared, not just row 0, so no later row can satisfy the check.
             for (int row = 0; row < fx.N.soEmpComp->RowCount(); ++row)
                 fx.N.soEmpComp->GetSchItem(row, u"Title")->SetText({});
         },
         u"Error: Form 990, Part 7, Key Employee schedule must contain at least one entry with the name and title "
         u"even when no individual was compensated"_s,
         p, u"0,SEdit8"_s},
        {"nobody complete",
         [](TEfileReturn& fx) {
             // Clearing average hours in every row leaves no complete row; the message names the
             // row 0 person and the first field missing, and the control points at row 0.
             for (int row = 0; row < fx.N.soEmpComp->RowCount(); ++row)
                 fx.N.soEmpComp->GetSchItem(row, u"AvgHrs")->SetText({});
         },
         u"Error: Form 990, Part 7, Key Employee schedule must contain at least one entry with all fields "
         u"answered: Maria Alvarez has no (B) Average hours per week"_s,
         p, u"0,SEdit1"_s},
        {"line 4", [](TEfileReturn& fx) { Set(fx.N.ceecGT150G, {}); },
         u"Missing: line 4, Compensation of more than $150,000 (Compensation screen)"_s, p, u"QoCheckBox1"_s},
    };
    for (const TCase& c : cases)
        ExpectProblem(c);
}

// A person's name the IRS's PersonNameType cannot take is fatal on the field
// it was typed in, before anything is written; a name marked a business's
// goes into the business-name type and is not a person's.
TEST(Form990Checks, PersonNamesTheIrsCannotTake)
{
    // Three characters outside A to Z, each named in the expected reason.
    const QString chinese = u"\u674e\u5c0f\u9f8d"_s;
    // Any name over the 35-character limit in the rule would do; this one is 53 long, the figure
    // the reason quotes.
    const QString tooLong = u"Maximilian Alexander Bartholomew von Habsburg-Lothrin"_s;  // 53 characters
    // The rule is appended to every name problem, after the reason.
    const QString rule =
        u". The IRS takes a name of at most 35 characters: letters A-Z, digits, hyphens, apostrophes and single "
        u"blanks"_s;
    // Builds the expected line from the field label, the name as typed and the reason, in that
    // order.
    const auto problem = [&](const QString& field, const QString& name, const QString& why) {
        return u"Error: "_s + field + u": \""_s + name + u"\" cannot be e-filed as a person's name, "_s + why + rule;
    };
    // Each character the IRS cannot take is listed, quoted, in the order typed.
    const QString lost = u"the IRS cannot take \"\u674e\", \"\u5c0f\" or \"\u9f8d\""_s;
    const TCase cases[] = {
        {"principal officer in Chinese characters", [&](TEfileReturn& fx) { Set(fx.N.ceGenOfficer, chinese); },
         problem(u"General Information, Item F, Name of principal officer"_s, chinese, lost), u"GenInfo"_s,
         u"QoCorpName"_s},
        {"books kept by a person of 53 characters",
         [&](TEfileReturn& fx) {
             // Marking the books-keeper's name a person's is what makes the 35-character limit
             // apply.
             Set(fx.N.cedsBooksTypeOfName, PERSON_NAME());
             Set(fx.N.cedsBooksName, tooLong);
         },
         problem(u"Form 990, Part 6, line 20, Name of the person with the books"_s, tooLong,
                 u"it is 53 characters long"_s),
         u"InputPart6"_s, u"SEdit3"_s},
        {"Part VII person in Chinese characters",
         [&](TEfileReturn& fx) { fx.N.soEmpComp->GetSchItem(0, u"Name")->SetText(chinese); },
         problem(u"Form 990, Part 7, Section A, (A) Name, row 1"_s, chinese, lost), u"InputPart7"_s,
         u"0,SEdit6"_s},
        {"contractor named in part in Chinese characters",
         [&](TEfileReturn& fx) {
             // Row 1 of the contractors grid gets a name in which only the Latin part would pass,
             // and is marked a person's; the text says "row 2".
             TEfileReturn::SetRow(fx.N.soContractor, 1,
                                  {{u"Name", u"Wei "_s + chinese}, {u"TypeOfName", PERSON_NAME()}});
         },
         problem(u"Form 990, Part 7, Section B, (A) Name, row 2"_s, u"Wei "_s + chinese, lost), u"InputPart7"_s,
         u"1,soContractor,SEdit10"_s},
    };
    // Each case checks through ExpectProblem that the completed demo had no such problem before.
    for (const TCase& c : cases)
        ExpectProblem(c);

    // Names the types take, and long names marked a business's.
    TCompleteDemo fx;
    // Apostrophe, hyphen and single blanks are all within the rule, so this officer's name passes.
    Set(fx.N.ceGenOfficer, u"Jose O'Brien-Smith Jr"_s);
    // The same 53-character name that fails as a person's is given to row 0 here.
    fx.N.soEmpComp->GetSchItem(0, u"Name")->SetText(tooLong);
    // Marked a business's, the name goes into the business-name type and escapes the person-name
    // rule.
    fx.N.soEmpComp->GetSchItem(0, u"TypeOfName")->SetText(BUS_NAME());
    // The contractor row marks its name with "B" and passes the same way.
    TEfileReturn::SetRow(fx.N.soContractor, 0, {{u"Name", tooLong}, {u"TypeOfName", u"B"_s}});
    TRun run = RunChecks(fx);
    // No line anywhere may call a name unfit as a person's.
    EXPECT_FALSE(TEfileReturn::Find(*run.Return, u"as a person's name"_s).Found) << Joined(run.Problems).toStdString();
}

// One row with name and title only: enough when nobody was paid; otherwise,
// from return year 2021, a row must be complete.
TEST(Form990Checks, CompensationRowOfNameAndTitleOnly)
{
    // The fragment of the complete-row problem; the name-and-title one follows.
    const QString complete = u"at least one entry with all fields answered"_s;
    const QString named = u"at least one entry with the name and title"_s;
    const struct {
        int Year;
        bool ZeroCompensation;
        bool Fails;
    } cases[] = {{2020, true, false}, {2020, false, false}, {2021, true, false},
                 {2021, false, true}, {2023, true, false},  {2023, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Year << (c.ZeroCompensation ? " zero compensation" : ""));
        // The year goes to the fixture, since the rule depends on the return year.
        TCompleteDemo fx(c.Year);
        // Clears the demo's rows so the only row is the one written next.
        ClearRows(fx.N.soEmpComp);
        // Row 0 gets a name and a title and nothing else.
        TEfileReturn::SetRow(fx.N.soEmpComp, 0, {{u"Name", u"Ann Lee"_s}, {u"Title", u"Director"_s}});
        Set(fx.N.ceecZeroCompensation, c.ZeroCompensation ? u"Y"_s : u"N"_s);
        TRun run = RunChecks(fx);
        EXPECT_EQ(TEfileReturn::Find(*run.Return, complete).Found, c.Fails) << Joined(run.Problems).toStdString();
        // The row has a name and a title, so the name-and-title problem never appears, in any
        // year.
        EXPECT_FALSE(TEfileReturn::Find(*run.Return, named).Found);
    }
}

TEST(Form990Checks, CompleteCompensationRow)
{
    TCompleteDemo fx;
    // The grid is used directly, without a run, to test the row helpers.
    TCalcSchedule* grid = fx.N.soEmpComp;
    ClearRows(grid);
    // Six entries and the Director box, which is what a complete row needs.
    const TEfileReturn::TValues full{{u"Name", u"Ann Lee"_s},     {u"Title", u"Director"_s},
                                     {u"AvgHrs", u"2"_s},         {u"Comp", u"0"_s},
                                     {u"RelatedComp", u"0"_s},    {u"OtherComp", u"0"_s},
                                     {u"Director", u"Y"_s}};
    // Row 0 holds a name and nothing else.
    TEfileReturn::SetRow(grid, 0, {{u"Name", u"Bo Park"_s}});
    TEfileReturn::SetRow(grid, 1, full);
    TEfileReturn::SetRow(grid, 2, full);
    // Row 0 lacks the other entries, so it is not complete.
    EXPECT_FALSE(TIRS990Main::EmpCompRowComplete(grid, 0));
    EXPECT_TRUE(TIRS990Main::EmpCompRowComplete(grid, 1));
    // Row 3 is past the last row and counts as incomplete, as does a null grid.
    EXPECT_FALSE(TIRS990Main::EmpCompRowComplete(grid, 3));
    EXPECT_FALSE(TIRS990Main::EmpCompRowComplete(nullptr, 0));
    // Row 0 has a name but no title, so the first named row is row 1.
    EXPECT_EQ(TIRS990Main::FirstNamedEmpCompRow(grid), 1);
    EXPECT_EQ(TIRS990Main::FirstCompleteEmpCompRow(grid), 1);

    // Each entry the row needs, taken away in turn.
    for (const char16_t* column : {u"Name", u"Title", u"AvgHrs", u"Comp", u"RelatedComp", u"OtherComp"}) {
        SCOPED_TRACE(QString::fromUtf16(column).toStdString());
        // A single blank counts as empty.
        grid->GetSchItem(1, column)->SetText(u" "_s);
        EXPECT_FALSE(TIRS990Main::EmpCompRowComplete(grid, 1));
        // "0" counts as an answer, for names as well as amounts.
        grid->GetSchItem(1, column)->SetText(u"0"_s);
        EXPECT_TRUE(TIRS990Main::EmpCompRowComplete(grid, 1));
    }
    // A position: any of the six boxes ticked; a cleared box stores "N".
    grid->GetSchItem(1, u"Director")->SetText(u"N"_s);
    EXPECT_FALSE(TIRS990Main::EmpCompRowComplete(grid, 1));
    // Any one of the five other boxes gives the row its position back; each is cleared again
    // before the next.
    for (const char16_t* column : {u"InstTrustee", u"Officer", u"KeyEmp", u"BigBucks", u"Former"}) {
        grid->GetSchItem(1, column)->SetText(u"Y"_s);
        EXPECT_TRUE(TIRS990Main::EmpCompRowComplete(grid, 1)) << QString::fromUtf16(column).toStdString();
        grid->GetSchItem(1, column)->SetText(u"N"_s);
    }
    // Row 1 ends the loop with no box ticked, so the first complete row is now row 2.
    EXPECT_EQ(TIRS990Main::FirstCompleteEmpCompRow(grid), 2);
    ClearRows(grid);
    // An empty grid has neither, and both helpers answer -1.
    EXPECT_EQ(TIRS990Main::FirstNamedEmpCompRow(grid), -1);
    EXPECT_EQ(TIRS990Main::FirstCompleteEmpCompRow(grid), -1);
}

// The lines of Part VIII line 12 as the demo holds them.
qint64 RevenueLines(TDmNClc& n)
{
    // Adds the eleven elements in the order of the lines the line-12 message names, 1h through
    // 11e.
    qint64 sum = 0;
    for (TCalcElement* e : {n.cecntTotal, n.cepsrTotal, n.cervInvInc, n.cervExemptBonds, n.cervRoyalties, n.cervRents,
                            n.cervAssetGain, n.cervFundRaising, n.cervGaming, n.cervInven, n.cemrTotal})
        sum += e->AsAmount();
    return sum;
}

TEST(Form990Checks, Revenue)
{
    const QString p = u"InputPart8"_s;
    const TCase cases[] = {
        {"line 6d",
         [](TEfileReturn& fx) {
             Set(fx.N.cervRentsR, u"600"_s);
             Set(fx.N.cervRentsP, u"300"_s);
             Set(fx.N.cervRents, u"1000"_s);
         },
         u"Error: Form 990, Part 8, line 6d, column A must equal line 6c(i) plus line 6c(ii)"_s, p, u"SEdit25"_s},
        {"line 8c",
         [](TEfileReturn& fx) { Set(fx.N.cervFundRaising, QString::number(fx.N.cervFundRaising->AsAmount() + 1)); },
         u"Error: Form 990, Part 8, line 8c, column A must equal line 8a minus line 8b"_s, p, u"SEdit57"_s},
        {"line 9c",
         [](TEfileReturn& fx) {
             Set(fx.N.cervGamingGross, u"5000"_s);
             Set(fx.N.cervGamingExpense, u"1000"_s);
             Set(fx.N.cervGaming, u"3000"_s);
         },
         u"Error: Form 990, Part 8, line 9c, column A must equal line 9a minus line 9b"_s, p, u"SEdit63"_s},
        {"line 12 blank", [](TEfileReturn& fx) { Set(fx.N.cervTotal, {}); },
         u"Missing: line 12, column A, Total revenue (Stmt of revenue screen)"_s, p, u"SEdit80"_s},
    };
    for (const TCase& c : cases)
        ExpectProblem(c);
}

TEST(Form990Checks, RevenueLinesThatAgree)
{
    TCompleteDemo fx;
    Set(fx.N.cervRentsR, u"600"_s);
    Set(fx.N.cervRentsP, u"-200"_s);
    Set(fx.N.cervRents, u"400"_s);
    Set(fx.N.cervGaming, {});  // a line left blank is not compared
    // Gross gaming is set while 9c stays blank, which must raise no line-9c problem.
    Set(fx.N.cervGamingGross, u"5000"_s);
    // The total is taken after the changes above, so it holds the new rents figure.
    Set(fx.N.cervTotal, QString::number(RevenueLines(fx.N)));
    TRun run = RunChecks(fx);
    // None of the three checks touched may report.
    for (const QString& part : {u"line 6d"_s, u"line 9c"_s, u"line 12, column A"_s})
        EXPECT_FALSE(TEfileReturn::Find(*run.Return, part).Found) << part.toStdString();
}

// A total may differ from the sum of its lines by 100 either way, no more.
struct TOffBy {
    qint64 By;
    bool Fails;
};
// Zero and 100 either way pass; 101 either way fails, so the tolerance is inclusive.
constexpr TOffBy kOffBy[] = {{0, false}, {100, false}, {-100, false}, {101, true}, {-101, true}};

TEST(Form990Checks, RevenueTotalWithin100)
{
    // Without its "Error: " prefix, so Find matches the line whatever precedes it.
    const QString message = u"Form 990, Part 8, line 12, column A must equal the sum of lines 1h, 2g, 3, 4, 5, 6d, "
                            u"7d, 8c, 9c, 10c and 11e (plus or minus 100)"_s;
    for (const TOffBy& c : kOffBy) {
        SCOPED_TRACE(c.By);
        TCompleteDemo fx;
        Set(fx.N.cervTotal, QString::number(RevenueLines(fx.N) + c.By));
        TRun run = RunChecks(fx);
        const TEfileReturn::TFound found = TEfileReturn::Find(*run.Return, message);
        // The problem appears only for the cases marked to fail.
        EXPECT_EQ(found.Found, c.Fails);
        if (found.Found) {
            EXPECT_EQ(found.Page, u"InputPart8"_s);
            EXPECT_EQ(found.Control, u"SEdit80"_s);
        }
    }
}

// Amounts at the edge of the amount range compare without overflowing.
TEST(Form990Checks, HugeAmountsCompare)
{
    TCompleteDemo fx;
    // MaxAmount is written as text, the way any figure is set.
    const QString max = QString::number(MaxAmount);
    Set(fx.N.cervRentsR, max);
    Set(fx.N.cervRentsP, max);
    Set(fx.N.cervRents, max);
    // A total of minus MaxAmount is about as far from its lines as the range allows, and the
    // comparison must still see it.
    Set(fx.N.cervTotal, u"-"_s + max);
    TRun run = RunChecks(fx);
    // Both checks must report their problem rather than let the figures wrap round and agree.
    EXPECT_TRUE(TEfileReturn::Find(*run.Return, u"line 6d, column A must equal"_s).Found);
    EXPECT_TRUE(TEfileReturn::Find(*run.Return, u"line 12, column A must equal"_s).Found);
}

// Reads row 0 of the expenses grid across its columns, each a Part IX line.
qint64 ExpenseLines(TCalcSchedule* expenses)
{
    qint64 sum = 0;
    // Every column but the total, the old fees line and the joint costs.
    for (const TCalcColumn* column : expenses->Def().Columns()) {
        const QString& name = column->Name();
        // Leaves out the total and the two columns named, which are not among the lines summed.
        if (name != u"Total" && name != u"FeesForServices" && name != u"JointCosts")
            sum += expenses->GetSchItem(0, column->Index())->AsAmount();
    }
    return sum;
}

TEST(Form990Checks, FunctionalExpenses)
{
    const QString p = u"InputPart9"_s;
    const QString columns =
        u"Error: When Form 990, Part 9, line 25, column A, Total functional expenses, has a value, column B, C, and D "
        u"must also have a value for 501(c)(3), 501(c)(4) and 4947(a)(1) organizations"_s;
    const auto clearTotalOfRow = [](int row) {
        return [row](TEfileReturn& fx) { fx.N.soFuncExp->GetSchItem(row, u"Total")->SetText({}); };
    };
    // Clears rows 1 to 3, the three functional columns, together.
    const auto clearColumns = [clearTotalOfRow](TEfileReturn& fx) {
        for (int row = 1; row <= 3; ++row)
            clearTotalOfRow(row)(fx);
    };
    const TCase cases[] = {
        {"line 25 blank", clearTotalOfRow(0),
         u"Missing: line 25, column A, Total functional expenses (Functional expenses screen)"_s, p, u"SEdit114"_s},
        {"columns B to D all blank", clearColumns, columns, p, u"SEdit114"_s},
    };
    for (const TCase& c : cases)
        ExpectProblem(c);

    // A column without expenses totals 0: the return is not held up for it.
    for (const int row : {1, 2, 3}) {
        SCOPED_TRACE(row);
        TCompleteDemo fx;
        clearTotalOfRow(row)(fx);
        TRun run = RunChecks(fx);
        EXPECT_FALSE(TEfileReturn::Find(*run.Return, columns).Found) << Joined(run.Problems).toStdString();
    }

    // An organization that does not split its expenses has no columns B to D.
    TCompleteDemo fx;
    // The club's status is not among those asked to split expenses, so clearing column B raises
    // nothing.
    SocialClub(fx);
    clearTotalOfRow(1)(fx);
    TRun run = RunChecks(fx);
    EXPECT_FALSE(TEfileReturn::Find(*run.Return, columns).Found);
}

TEST(Form990Checks, FunctionalExpenseTotalWithin100)
{
    const QString message = u"Form 990, Part 9, line 25, column A, Total functional expenses, must equal the sum of "
                            u"lines 1 thru 24 (plus or minus 100)"_s;
    for (const TOffBy& c : kOffBy) {
        SCOPED_TRACE(c.By);
        TCompleteDemo fx;
        // Row 0's Total is set to the sum of its lines plus By, so only the line-25 sum can fail.
        fx.N.soFuncExp->GetSchItem(0, u"Total")->SetText(QString::number(ExpenseLines(fx.N.soFuncExp) + c.By));
        TRun run = RunChecks(fx);
        const TEfileReturn::TFound found = TEfileReturn::Find(*run.Return, message);
        EXPECT_EQ(found.Found, c.Fails);
        if (found.Found) {
            // The problem is filed on the Part IX page.
            EXPECT_EQ(found.Page, u"InputPart9"_s);
            EXPECT_EQ(found.Control, u"SEdit114"_s);
        }
    }
}

qint64 AssetLines(TDmNClc& n)
{
    qint64 sum = 0;
    for (TCalcElement* e : {n.ce3IVCashB, n.ce3IVSavingsB, n.cc3IVNetPlARB, n.cc3IVNetARB, n.cc3IVOfficersARB,
                            n.cebsDisqualB, n.cc3IVNetNotesARB, n.ce3IVInvenB, n.ce3IVPrepaidB, n.cc3IVNetFAB,
                            n.cc3IVSecuritiesB, n.cc3IVSecuritiesOthB, n.cebsProgRelB, n.cebsIntangB,
                            n.cc3IVOtherAssetsB})
        sum += e->AsAmount();
    return sum;
}

TEST(Form990Checks, BalanceSheet)
{
    // Every Part X problem sends the preparer to the balance sheet screen.
    const QString p = u"InputBalSheet"_s;
    const TCase cases[] = {
        {"assets BOY", [](TEfileReturn& fx) { Set(fx.N.cc3IVTotAssetsA, {}); },
         u"Missing: line 16, Total assets, beginning of year (Balance sheets screen)"_s, p, u"SEdit39"_s},
        {"liabilities EOY", [](TEfileReturn& fx) { Set(fx.N.cc3IVTotLiabB, {}); },
         u"Missing: line 26, Total liabilities, end of year (Balance sheets screen)"_s, p, u"SEdit56"_s},
        {"net assets EOY", [](TEfileReturn& fx) { Set(fx.N.cc3IVNetAssetsB, {}); },
         u"Missing: line 33, Total net assets or fund balances, end of year (Balance sheets screen)"_s,
         p, u"SEdit70"_s},
        {"net assets BOY off by 1",
         [](TEfileReturn& fx) { Set(fx.N.cc3IVNetAssetsA, QString::number(fx.N.cc3IVNetAssetsA->AsAmount() + 1)); },
         u"Error: Form 990, Part 10, line 33 must equal line 16 minus line 26 (both columns)"_s, p, u"SEdit69"_s},
        {"net assets EOY off by 1",
         [](TEfileReturn& fx) { Set(fx.N.cc3IVNetAssetsB, QString::number(fx.N.cc3IVNetAssetsB->AsAmount() - 1)); },
         u"Error: Form 990, Part 10, line 33 must equal line 16 minus line 26 (both columns)"_s, p, u"SEdit70"_s},
        {"line 34B", [](TEfileReturn& fx) { Set(fx.N.cc3IVTotLiabFundB, {}); },
         u"Missing: line 34, Total liabilities and net assets, end of year (Balance sheets screen)"_s, p, u"SEdit72"_s},
    };
    for (const TCase& c : cases)
        ExpectProblem(c);
}

TEST(Form990Checks, TotalAssetsWithin100)
{
    // Within 100 of its lines, like the revenue and expense totals.
    const QString message = u"Form 990, Part 10, line 16 column B, Total assets, must equal the sum of lines 1 thru "
                            u"15 (plus or minus 100)"_s;
    for (const TOffBy& c : kOffBy) {
        SCOPED_TRACE(c.By);
        TCompleteDemo fx;
        Set(fx.N.cc3IVTotAssetsB, QString::number(AssetLines(fx.N) + c.By));
        TRun run = RunChecks(fx);
        const TEfileReturn::TFound found = TEfileReturn::Find(*run.Return, message);
        EXPECT_EQ(found.Found, c.Fails);
        if (found.Found) {
            EXPECT_EQ(found.Page, u"InputBalSheet"_s);
            EXPECT_EQ(found.Control, u"SEdit40"_s);
        }
    }
}

// A final return must end the year with no assets: "0" entered, nothing
// else, not even a blank.
TEST(Form990Checks, FinalReturnEndsWithNoAssets)
{
    const QString message = u"Error: Total assets at the end of the year (Part 10, line 16, column B) must be zero "
                            u"when filing a \"final return\""_s;
    const struct {
        QString Final;
        QString Assets;
        bool Fails;
    } cases[] = {{u"Y"_s, u"0"_s, false},   {u"Y"_s, {}, true},     {u"Y"_s, u"1"_s, true},
                 {u"Y"_s, u"-5"_s, true},   {u"N"_s, {}, false},    {u"N"_s, u"250"_s, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE((c.Final + u" / "_s + c.Assets).toStdString());
        TCompleteDemo fx;
        // Final return answered as the case says.
        Set(fx.N.ceGenFinalRet, c.Final);
        // The total assets are set as given, blank included.
        Set(fx.N.cc3IVTotAssetsB, c.Assets);
        TRun run = RunChecks(fx);
        const TEfileReturn::TFound found = TEfileReturn::Find(*run.Return, message);
        EXPECT_EQ(found.Found, c.Fails);
        if (found.Found) {
            EXPECT_EQ(found.Page, u"InputBalSheet"_s);
            EXPECT_EQ(found.Control, u"SEdit40"_s);
        }
    }
}

// The figures one part carries from another. A figure of page 1 or a
// column total is set as a file saved before its recalculation would hold
// it; Part III and Part XI are changed as the preparer would and
// recalculated.
TEST(Form990Checks, FiguresCarriedBetweenPartsAgree)
{
    // Adds by to a figure without recalculating, as a file saved before its recalculation would
    // hold it.
    const auto plus = [](TCalcElement* TDmNClc::*element, qint64 by) {
        return [element, by](TEfileReturn& fx) {
            TCalcElement* figure = fx.N.*element;
            Set(figure, QString::number(figure->AsAmount() + by));
        };
    };
    // Six of the cases send the preparer to page 1.
    const QString p1 = u"InputPart1"_s;
    const struct {
        const char* Name;
        TChange Change;
        // Matched as a fragment and then checked with startsWith, since the figures that follow
        // depend on the demo.
        QString Start;  // the problem's text up to its figures
        QString Page;
        QString Control;
    } cases[] = {
        {"page 1 revenue", plus(&TDmNClc::ceSumTotRevenue, 500),
         u"Error: Form 990, Part 1, line 12, Total revenue must equal Part 8, column A, line 12 ("_s, p1, u"SEdit16"_s},
        {"page 1 grants", plus(&TDmNClc::ceSumGrants, 1),
         u"Error: Form 990, Part 1, line 13, Grants and similar amounts paid must equal Part 9, lines 1 thru 3, "
         u"column A ("_s,
         p1, u"SEdit18"_s},
        {"page 1 salaries", plus(&TDmNClc::ceSumSalaries, -1),
         u"Error: Form 990, Part 1, line 15, Salaries, other compensation, employee benefits must equal Part 9, "
         u"lines 5 thru 10, column A ("_s,
         p1, u"SEdit22"_s},
        {"page 1 expenses", plus(&TDmNClc::ceSumTotExp, 100),
         u"Error: Form 990, Part 1, line 18, Total expenses must equal Part 9, line 25, column A ("_s, p1,
         u"SEdit29"_s},
        {"page 1 revenue less expenses", plus(&TDmNClc::ceSumRevLessExp, 1),
         u"Error: Form 990, Part 1, line 19, Revenue less expenses must equal line 12 minus line 18 ("_s, p1,
         u"SEdit31"_s},
        {"page 1 fundraising", plus(&TDmNClc::ceSumC3FRExpense, 10),
         u"Error: Form 990, Part 1, line 16b, Total fundraising expenses must equal Part 9, line 25, column D ("_s,
         p1, u"SEdit26"_s},
        {"program services",
         [](TEfileReturn& fx) {
             ICalcElement* expense = fx.N.sopsaExemptPurpose->GetSchItem(0, u"Expense");
             expense->SetAmount(expense->AsAmount() + 11655);
             fx.Recalc();
         },
         u"Error: Form 990, Part 3, line 4e, Total program service expenses must equal Part 9, line 25, column B, "
         u"Program service expenses (2,531,265 and 2,519,610)"_s,
         u"InputPart3"_s, u"0,SEdit1"_s},
        {"functional columns",
         [](TEfileReturn& fx) {
             ICalcElement* management = fx.N.soFuncExp->GetSchItem(2, u"Total");
             management->SetAmount(management->AsAmount() + 100);
         },
         u"Error: Form 990, Part 9, line 25, column A, Total functional expenses must equal the sum of columns B, C "
         u"and D ("_s,
         u"InputPart9"_s, u"SEdit114"_s},
        {"net assets reconciled",
         [](TEfileReturn& fx) {
             Set(fx.N.ceNAOtherChanges, u"1800"_s);
             fx.Recalc();
             fx.N.cc3IVNetAssetsB->SetAmount(fx.N.cc3IVTotAssetsB->AsAmount() - fx.N.cc3IVTotLiabB->AsAmount());
         },
         u"Error: Form 990, Part 11, line 10, Net assets or fund balances at end of year must equal Part 10, line "
         u"33, column B, Total net assets or fund balances ("_s,
         u"InputPart11"_s, u"SEdit9"_s},
        {"audit",
         [](TEfileReturn& fx) {
             Set(fx.N.cersGAAP, u"Y"_s);
             Set(fx.N.cefsAuditedByAccountant, u"N"_s);
         },
         u"Warning: Form 990, Part 12, line 2b, Audited by an independent accountant, is answered \"No\" while "
         u"Part 4, line 12a, Separate independent audited financial statements, is answered \"Yes\""_s,
         u"InputPart12"_s, u"QoCheckBox1"_s},
    };
    {
        // The unchanged demo must have none of these problems, or the run below proves nothing.
        TCompleteDemo fx;
        TRun run = RunChecks(fx);
        for (const auto& c : cases)
            EXPECT_FALSE(TEfileReturn::Find(*run.Return, c.Start).Found) << c.Name;
    }
    // Each case gets its own fixture, so the figures changed in one never reach another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TCompleteDemo fx;
        c.Change(fx);
        TRun run = RunChecks(fx);
        const TEfileReturn::TFound found = TEfileReturn::Find(*run.Return, c.Start);
        ASSERT_TRUE(found.Found) << Joined(run.Problems).toStdString();
        // Find matched a fragment; this checks the line actually begins with it.
        EXPECT_TRUE(found.Text.startsWith(c.Start)) << found.Text.toStdString();
        EXPECT_EQ(found.Page, c.Page);
        EXPECT_EQ(found.Control, c.Control);
    }
}

// The reconciliation names both figures and what is left to reconcile.
TEST(Form990Checks, NetAssetsReconciliationNamesTheDifference)
{
    TCompleteDemo fx;
    Set(fx.N.ceNAOtherChanges, u"-1800"_s);
    fx.Recalc();
    // Read after Recalc, which is what the check compares; the expected text shows it as
    // 1,320,350.
    const qint64 balanceSheet = fx.N.cc3IVNetAssetsB->AsAmount();
    ASSERT_EQ(fx.N.ceNATotal->AsAmount(), balanceSheet - 1800);
    TRun run = RunChecks(fx);
    const TEfileReturn::TFound found = TEfileReturn::Find(*run.Return, u"Part 11, line 10"_s);
    EXPECT_EQ(found.Text, u"Error: Form 990, Part 11, line 10, Net assets or fund balances at end of year must equal "
                          u"Part 10, line 33, column B, Total net assets or fund balances (1,318,550 and "
                          u"1,320,350): 1,800 to reconcile"_s);
}

TEST(Form990Checks, NetAssetsAndFinancialStatements)
{
    // These cases send the preparer to Part XI or Part XII screens.
    const TCase cases[] = {
        {"line 3 of Part XI", [](TEfileReturn& fx) { Set(fx.N.ceNARevLessExpense, {}); },
         u"Missing: line 3, Revenue less expenses (Reconcil net assets screen)"_s, u"InputPart11"_s, u"SEdit2"_s},
        {"no method", [](TEfileReturn& fx) { Set(fx.N.ceGenMeth, {}); },
         u"Error: You must specify an accounting method on Finan Stmts & Reporting screen, line 1"_s,
         u"InputPart12"_s, u"cmMethod"_s},
        {"other method unnamed", [](TEfileReturn& fx) { Set(fx.N.ceGenMeth, u"O"_s); },
         u"Error: You must identify the \"Other\" method on Finan Stmts & Reporting screen, line 1"_s,
         u"InputPart12"_s, u"SEdit20"_s},
        {"line 2a", [](TEfileReturn& fx) { Set(fx.N.cefsReviewedByAccountant, {}); },
         u"Missing: line 2a, Compiled or reviewed by an independent accountant (Finan Stmts & Reporting "
         u"screen)"_s,
         u"InputPart12"_s, u"QoCheckBox23"_s},
        {"line 2b", [](TEfileReturn& fx) { Set(fx.N.cefsAuditedByAccountant, {}); },
         u"Missing: line 2b, Audited by an independent accountant (Finan Stmts & Reporting screen)"_s, u"InputPart12"_s,
         u"QoCheckBox1"_s},
    };
    for (const TCase& c : cases)
        ExpectProblem(c);

    TCompleteDemo fx;
    // Other method with a name given: neither method problem may appear.
    Set(fx.N.ceGenMeth, u"O"_s);
    Set(fx.N.ceGenMethOther, u"Modified cash"_s);
    TRun run = RunChecks(fx);
    // The fragment matches both method lines.
    EXPECT_FALSE(TEfileReturn::Find(*run.Return, u"method on"_s).Found);
}

// Missing entries are filed under the screen of the routine that found
// them, in the routines' order, and the checks report what they found.
// A line that a "Yes" above it asks is missing while unanswered: the
// writer leaves it out rather than say "No" for the preparer. Its gate
// answered "No", or not at all, asks nothing.
TEST(Form990Checks, LinesAskedByAYesAreMissingUnanswered)
{
    // A gated line: Gate set to GateYes asks Answer, whose blank must give Text on Page at
    // Control.
    struct TGated {
        const char* Name;
        TCalcElement* TDmNClc::*Gate;
        QString GateYes;  // what puts the question
        TCalcElement* TDmNClc::*Answer;
        QString Text;
        QString Page;
        QString Control;
    };
    const QString part4 = u"InputPart4"_s, part5 = u"InputPart5"_s, part6 = u"InputPart6"_s,
                  part12 = u"InputPart12"_s;
    // Suffixes shared by the Part V and Part VI lines.
    const QString irs = u" (IRS & Tax Compliance screen)"_s, gov = u" (Govrnce, Mgt, Disclosure screen)"_s;
    // Thirteen gates across Parts IV, V, VI and XII.
    const TGated cases[] = {
        {"IV 24c", &TDmNClc::cersExemptBonds, u"Y"_s, &TDmNClc::cersEscrow,
         u"Missing: line 24c, Escrow account other than a refunding escrow (Req Schedules screen)"_s,
         part4, u"QoCheckBox55"_s},
        {"IV 35b", &TDmNClc::cersControlledEntity, u"Y"_s, &TDmNClc::cersControlledEntityPymt,
         u"Missing: line 35b, Payments from a controlled entity (Req Schedules screen)"_s, part4, u"QoCheckBox103"_s},
        {"V 2b", &TDmNClc::ceifW2Emp, u"23"_s, &TDmNClc::ceifFiledEmploymentReturns,
         u"Missing: line 2b, Employment tax returns filed"_s + irs,
         part5, u"QoCheckBox1"_s},
        {"V 3b", &TDmNClc::ceifUnrelatedBusIncome, u"Y"_s, &TDmNClc::ceifFiled990ThisYear,
         u"Missing: line 3b, Form 990-T filed"_s + irs, part5, u"QoCheckBox5"_s},
        {"V 5c", &TDmNClc::ceifProhibTaxShelter, u"Y"_s, &TDmNClc::ceif8886T,
         u"Missing: line 5c, Form 8886-T filed"_s + irs, part5,
         u"QoCheckBox13"_s},
        {"V 6b", &TDmNClc::ceifNonDeducContrib, u"Y"_s, &TDmNClc::ceifStateNonDeduc,
         u"Missing: line 6b, Donors told contributions were not deductible"_s + irs,
         part5, u"QoCheckBox19"_s},
        {"V 7b", &TDmNClc::ceifGoodsAndServices, u"Y"_s, &TDmNClc::ceifDonorNotified,
         u"Missing: line 7b, Donors notified of goods and services provided"_s + irs,
         part5, u"QoCheckBox23"_s},
        {"V 9a, a sponsor of donor advised funds", &TDmNClc::cersDonorAdvised, u"Y"_s,
         &TDmNClc::ceifAnyTaxableDist, u"Missing: line 9a, Taxable distributions"_s + irs, part5, u"QoCheckBox37"_s},
        {"VI 10b", &TDmNClc::cegvHasAffil, u"Y"_s, &TDmNClc::cegvHasAffilPolicy,
         u"Missing: line 10b, Policies governing the affiliates"_s + gov, part6,
         u"QoCheckBox21"_s},
        {"VI 12c", &TDmNClc::ceplConflictOfInterest, u"Y"_s, &TDmNClc::ceplMonitorCompliance,
         u"Missing: line 12c, Policy monitored and enforced"_s + gov, part6, u"QoCheckBox31"_s},
        {"VI 16b", &TDmNClc::ceplJointVenture, u"Y"_s, &TDmNClc::ceplJointVenturePolicy,
         u"Missing: line 16b, Joint venture policy"_s + gov,
         part6, u"QoCheckBox43"_s},
        {"XII 2c", &TDmNClc::cefsAuditedByAccountant, u"Y"_s, &TDmNClc::cefsCommitteeOverseesAudit,
         u"Missing: line 2c, Committee that oversees the audit (Finan Stmts & Reporting screen)"_s,
         part12, u"QoCheckBox3"_s},
        {"XII 3b", &TDmNClc::cefsAuditRequired, u"Y"_s, &TDmNClc::cefsUnderwentAudit,
         u"Missing: line 3b, Single Audit undergone (Finan Stmts & Reporting screen)"_s, part12, u"QoCheckBox7"_s},
    };
    for (const TGated& c : cases) {
        // The gate is set and its answer blanked, and ExpectProblem checks the completed demo had
        // no such problem.
        ExpectProblem({c.Name,
                       [&c](TEfileReturn& fx) {
                           // c is taken by reference; it outlives the change, which runs inside
                           // ExpectProblem.
                           Set(fx.N.*c.Gate, c.GateYes);
                           Set(fx.N.*c.Answer, {});
                       },
                       c.Text, c.Page, c.Control});
        // A numeric gate has no No or blank to try.
        if (c.GateYes != u"Y")
            continue;
        // A gate answered No, and one left blank, must both ask nothing.
        for (const QString& gate : {u"N"_s, QString()}) {
            SCOPED_TRACE(std::string(c.Name) + " under " + (gate.isEmpty() ? "no answer" : "No"));
            TCompleteDemo fx;
            // The answer is blanked under each gate value, just as in the Yes run.
            Set(fx.N.*c.Gate, gate);
            Set(fx.N.*c.Answer, {});
            TRun run = RunChecks(fx);
            // Compared as whole lines, so only the exact missing-entry line is ruled out.
            EXPECT_FALSE(run.Problems.contains(c.Text)) << Joined(run.Problems).toStdString();
        }
    }
}

TEST(Form990Checks, MissingEntriesFiledPerScreen)
{
    TCompleteDemo fx;
    // Starts from the club so the list holds only the missing entries below.
    SocialClub(fx);
    // The voting members figure is asked on two screens, so one blank gives two lines.
    Set(fx.N.cegvVotingMembers, {});
    Set(fx.N.ceNARevLessExpense, {});
    TRun run = RunChecks(fx);
    // The page 1 line, then the governance line, then the Part XI line: the routines' order, each
    // line under its own screen.
    EXPECT_EQ(Joined(run.Problems),
              u"Missing: line 3, Voting members of the governing body (990 - Page 1 screen)\n"
              u"Missing: line 1a, Voting members of the governing body (Govrnce, Mgt, Disclosure screen)\n"
              u"Missing: line 3, Revenue less expenses (Reconcil net assets screen)"_s);
    // Nothing found stays pending after the checks, so every missing entry reached the list.
    EXPECT_EQ(run.Return->Errors().PendingMissing(), 0);
}

}  // namespace
