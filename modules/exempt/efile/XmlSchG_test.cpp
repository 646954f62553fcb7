// Schedule G's e-file section: the Part III checks (message, page,
// control), the state list, and what it writes for each part, validated
// against the IRS schema.

#include "modules/exempt/efile/XmlSchG.h"

#include "host/app/efile/XmlReturn.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/efile/EfileReturn_fixture.h"
#include "modules/exempt/efile/IrsValidate_fixture.h"
#include "modules/exempt/efile/XmlStateList.h"
#include "modules/exempt/schedules/Dm990SchGCalc.h"
#include "modules/exempt/schedules/SchModules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A return whose form list holds only the Schedule G section, so `SectionProblems` and
// `GenXmlBytes` report on that section alone.
class TSchGOnly : public TxmlReturn {
public:
    using TxmlReturn::TxmlReturn;
    void GenFormList() override { SetupSection<TIRS990ScheduleG>(u"IRS990ScheduleG"_s, u"IRS990ScheduleG"_s); }
};

// `G` is the Schedule G data module and `F` the return around it. `SetUp` connects the schedule
// modules to `F.N` before each test, and the tests then set both `G`'s fields and `F.N`'s
// main-form answers.
class SchGEfile : public ::testing::Test {
protected:
    TDm990SchG G;
    TEfileReturn F;
    void SetUp() override { ConnectScheduleModules(F.N); }

    // Part III in use with every answer that draws no complaint.
    void AnswerPart3()
    {
        F.N.cersGamingRV->SetText(u"Y"_s);
        // These five answers draw no complaint when `"N"`. The cases below show that `"Y"` on
        // revocation, third party or distributions each asks for more.
        for (TCalcElement* no : {G.ceGameOrgLicRevokedYN, G.ceGameOpNonMbrYN, G.ceGameOrgAMbrOfYN,
                                 G.ceGameOp3rdPartyYN, G.ceGameRqqCharityDistYN})
            no->SetText(u"N"_s);
        G.ceGameOrgLicensedYN->SetText(u"Y"_s);
        // Blanks the states list, the manager and the distribution amount, because a listed
        // manager or unknown states would each draw a warning.
        for (TCalcElement* blank : {G.ceGameMultiStates, G.ceGameMgrName, G.ceGameRqqCharityDist})
            blank->SetText({});
        // Gaming in a single state, so the multi-state list is not consulted.
        G.ceGameHasMultiStates->SetText(u"N"_s);
        G.ceGameSingleState->SetText(u"MD"_s);
        G.ceGameOpBusPers->SetText(u"Person's Name:"_s);
        G.ceGameOpName->SetText(u"Dana Okafor"_s);
        G.ceGameOpAddr->SetText(u"1200 Harbor Road"_s);
        G.ceGameOpCity->SetText(u"Annapolis"_s);
        G.ceGameOpState->SetText(u"MD"_s);
        G.ceGameOpZip->SetText(u"21401"_s);
    }

    // Writes one row of Part II's events table by column name; an empty string leaves that column
    // blank, as row 2's facility cost in the schema test shows.
    void Event(int row, QString name, QString receipts, QString charitable, QString facility, QString food)
    {
        TEfileReturn::SetRow(G.soSchGEvents, row,
                             {{u"Name", name}, {u"Receipts", receipts}, {u"Charitable", charitable},
                              {u"FacilityCost", facility}, {u"Food", food}});
    }
};

}  // namespace

TEST_F(SchGEfile, PartIIIChecksNameTheirLineAndJumpToItsControl)
{
    AnswerPart3();
    // `r` is built once and reused for every case below, so each `SectionProblems` call checks
    // `G`'s values as they stand at that moment.
    auto r = F.Make<TSchGOnly>();
    ASSERT_NE(r->FindClassInstance<TIRS990ScheduleG>(), nullptr);
    EXPECT_EQ(TEfileReturn::SectionProblems(*r), QStringList());

    struct TCase {
        const char* Name;
        std::function<void(TDm990SchG&)> Change;
        QString Problem;
    };
    // `blank` and `set` turn a pointer to a member of `TDm990SchG` into a change applied to the
    // fixture's `G`. This lets the table name each field once.
    const auto blank = [](TCalcElement* TDm990SchG::*e) { return [e](TDm990SchG& g) { (g.*e)->SetText({}); }; };
    const auto set = [](TCalcElement* TDm990SchG::*e, QString v) {
        return [e, v](TDm990SchG& g) { (g.*e)->SetText(v); };
    };
    // Each case moves one field away from the clean answers and expects exactly one problem. The
    // problem is given as input page, control, severity and the form line it names.
    const TCase cases[] = {
        {"unknown states", set(&TDm990SchG::ceGameMultiStates, u"NY, XX, ZZ"_s),
         u"InputSchG3 SEdit15: Warning: Could not recognize all states in list (ZZ,XX) on Schedule G, Part 3, "
         u"line 9"_s},
        {"licence unanswered", blank(&TDm990SchG::ceGameOrgLicensedYN),
         u"InputSchG3 QoCheckBox3: Error: You must check Yes or No on Schedule G, Part 3, line 9"_s},
        {"not licensed, unexplained", set(&TDm990SchG::ceGameOrgLicensedYN, u"N"_s),
         u"InputSchG3 SEdit51: Warning: Explanation has not been entered on Schedule G, Part 3, line 9b when line 9a "
         u"is checked, \"No\""_s},
        {"revocation unanswered", blank(&TDm990SchG::ceGameOrgLicRevokedYN),
         u"InputSchG3 QoCheckBox1: Error: You must check Yes or No on Schedule G, Part 3, line 10"_s},
        {"revoked, unexplained", set(&TDm990SchG::ceGameOrgLicRevokedYN, u"Y"_s),
         u"InputSchG3 SEdit53: Warning: Explanation has not been entered on Schedule G, Part 3, line 10b when line "
         u"10a is checked, \"Yes\""_s},
        {"nonmembers unanswered", blank(&TDm990SchG::ceGameOpNonMbrYN),
         u"InputSchG3 QoCheckBox5: Error: You must check Yes or No on Schedule G, Part 3, line 11"_s},
        {"member unanswered", blank(&TDm990SchG::ceGameOrgAMbrOfYN),
         u"InputSchG3 QoCheckBox7: Error: You must check Yes or No on Schedule G, Part 3, line 12"_s},
        {"books address incomplete", blank(&TDm990SchG::ceGameOpZip),
         u"InputSchG3 SEdit17: Warning: Address is incomplete on Schedule G, Part 3, line 14"_s},
        {"third party unanswered", blank(&TDm990SchG::ceGameOp3rdPartyYN),
         u"InputSchG3 QoCheckBox9: Error: You must check Yes or No on Schedule G, Part 3, line 15a"_s},
        {"third party without details", set(&TDm990SchG::ceGameOp3rdPartyYN, u"Y"_s),
         u"InputSchG3 SEdit18: Warning: You must fill in all values in Schedule G, Part 3, line 15b and 15c when "
         u"line 15a is checked, \"Yes\""_s},
        {"manager without services", set(&TDm990SchG::ceGameMgrName, u"Pat Lee"_s),
         u"InputSchG3 SEdit27: Warning: On Schedule G, Part 3, line 16, a gaming manager is listed but a "
         u"description of services provided is not."_s},
        {"distributions unanswered", blank(&TDm990SchG::ceGameRqqCharityDistYN),
         u"InputSchG3 QoCheckBox13: Error: You must check Yes or No on Schedule G, Part 3, line 17a"_s},
        {"distributions without amount", set(&TDm990SchG::ceGameRqqCharityDistYN, u"Y"_s),
         u"InputSchG3 SEdit28: Warning: Expected an answer on Schedule G, Part 3, line 17b when line 17a is "
         u"answered \"Yes\""_s},
    };
    // Every case starts again from `AnswerPart3`, so one case's change cannot carry into the next;
    // `SCOPED_TRACE` names the case that fails.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        AnswerPart3();
        c.Change(G);
        EXPECT_EQ(TEfileReturn::SectionProblems(*r), QStringList{c.Problem});
    }

    // Explained, the answers that ask for an explanation pass.
    AnswerPart3();
    G.ceGameOrgLicensedYN->SetText(u"N"_s);
    G.ceGameOrgLicRevokedYN->SetText(u"Y"_s);
    G.ceGameMgrName->SetText(u"Pat Lee"_s);
    // Each explanation is a note under the key its warning looks for; with all three set, the
    // not-licensed, revoked and manager cases pass together.
    F.SetNote(TDm990SchG::NoLicenseKey, u"Maryland licenses raffles only."_s);
    F.SetNote(TDm990SchG::LicenseRevokedKey, u"Lapsed in March; renewed in April."_s);
    F.SetNote(TDm990SchG::ManagerServicesKey, u"Runs the bingo nights."_s);
    EXPECT_EQ(TEfileReturn::SectionProblems(*r), QStringList());

    // Without Part III there is nothing to check.
    G.ceGameOrgLicensedYN->SetText({});
    // With gaming turned off, even the licence question left blank just above draws no error.
    F.N.cersGamingRV->SetText(u"N"_s);
    EXPECT_EQ(TEfileReturn::SectionProblems(*r), QStringList());
}

// The persons' names of Parts I and III: each one the IRS's PersonNameType
// cannot take is fatal on its field; a name marked a business's is no
// person's.
TEST_F(SchGEfile, PersonsNamesTheIrsCannotTakeAreFatalOnTheirField)
{
    // Three characters outside A-Z; the expected message lists each one the IRS cannot take.
    const QString chinese = u"\u674e\u5c0f\u9f8d"_s;
    // 53 characters (10+1+9+1+11+1+3+1+16), over the 35 allowed, as the messages report.
    const QString tooLong = u"Maximilian Alexander Bartholomew von Habsburg-Lothrin"_s;
    // Appended to every name error below.
    const QString rule = u". The IRS takes a name of at most 35 characters: letters A-Z, digits, hyphens, "
                         u"apostrophes and single blanks"_s;
    F.N.cersFundraisingFE->SetText(u"Y"_s);
    AnswerPart3();
    // A business's name is not checked as a person's, so this too-long row draws nothing. Row
    // index 1 is reported as "row 2".
    TEfileReturn::SetRow(G.soSchGActivities, 0, {{u"IndivOrEntity", u"Business Name:"_s}, {u"Name", tooLong}});
    TEfileReturn::SetRow(G.soSchGActivities, 1, {{u"IndivOrEntity", u"Person's Name:"_s}, {u"Name", chinese}});
    G.ceGameOpName->SetText(tooLong);
    G.ceGameOp3rdPartyYN->SetText(u"Y"_s);
    G.ceGameOp3rdBusPers->SetText(u"Person's Name:"_s);
    G.ceGameOp3rdName->SetText(tooLong);
    // The manager is marked a business, so its too-long name passes. The services note keeps the
    // manager warning away.
    G.ceGameMgrBusPers->SetText(u"Business Name:"_s);
    G.ceGameMgrName->SetText(tooLong);
    F.SetNote(TDm990SchG::ManagerServicesKey, u"Runs the bingo nights."_s);
    for (TCalcElement* e : {G.ceGameOpOrgAmt, G.ceGameOp3rdPartyAmt})
        e->SetText(u"100"_s);
    for (TCalcElement* e : {G.ceGameOp3rdAddr, G.ceGameOp3rdCity})
        e->SetText(u"A"_s);
    G.ceGameOp3rdState->SetText(u"MD"_s);
    G.ceGameOp3rdZip->SetText(u"21401"_s);
    auto r = F.Make<TSchGOnly>();
    EXPECT_EQ(TEfileReturn::SectionProblems(*r),
              (QStringList{u"InputSchG1 1,SEdit1: Error: Schedule G, Part 1, line 4, (i) Name of individual or "
                           u"entity, row 2: \""_s + chinese + u"\" cannot be e-filed as a person's name, the IRS "
                           u"cannot take \"\u674e\", \"\u5c0f\" or \"\u9f8d\""_s + rule,
                           u"InputSchG3 SEdit16: Error: Schedule G, Part 3, line 14, Name of the person with the "
                           u"books: \""_s + tooLong + u"\" cannot be e-filed as a person's name, it is 53 "
                           u"characters long"_s + rule,
                           u"InputSchG3 SEdit1: Error: Schedule G, Part 3, line 15c, Name of the third party: \""_s +
                               tooLong + u"\" cannot be e-filed as a person's name, it is 53 characters long"_s +
                               rule}));
}

// The list is parsed into an out-parameter. An empty list is valid; codes and names pass in any
// case and spacing. Unknown entries come back joined by commas without blanks, here in the order
// `"ZZ,XX"`.
TEST(SchGStateList, CodesAndNamesInAnyCaseWithIrregularBlanksAreKnown)
{
    struct TCase {
        QString Text;
        bool Valid;
        QString Invalid;
    } cases[] = {{u""_s, true, u""_s}, {u"NY, nj ,Ohio"_s, true, u""_s}, {u"NY, XX, ZZ"_s, false, u"ZZ,XX"_s}};
    for (const TCase& c : cases) {
        QString invalid;
        EXPECT_EQ(AllStatesInFieldValid(c.Text, invalid), c.Valid) << c.Text.toStdString();
        EXPECT_EQ(invalid, c.Invalid) << c.Text.toStdString();
    }
}

// Part I with a fundraiser of each name kind, the checked methods and the
// licensed states; Part II with three events; Part III with its columns.
TEST_F(SchGEfile, EveryPartIsWrittenAndFitsTheSchema)
{
    // Both fundraising answers on the main form are `"Y"` and Part III is answered, so all three
    // parts are in use.
    F.N.cersFundraisingFE->SetText(u"Y"_s);
    F.N.cersFundraisingRV->SetText(u"Y"_s);
    AnswerPart3();
    // Checked methods are stored "Y" and reported; an unchecked one is not.
    for (TCalcElement* method : {G.ceGActMailSol, G.ceGActPhoneSol, G.ceGActSpeEvent})
        method->SetText(u"Y"_s);
    G.ceGActAgreemnt->SetText(u"Y"_s);
    // One code and one full name, each written as its own `LicensedStatesCd`, two in all.
    G.ceGActLicStates->SetText(u"MD, Virginia"_s);
    // The business row fills every column. Net to the organization is gross less the amount to the
    // contractor: 40000−12000=28000 here, plus 5000−1000=4000 from the next row, giving 32000.
    TEfileReturn::SetRow(G.soSchGActivities, 0,
                         {{u"IndivOrEntity", u"Business Name:"_s}, {u"Name", u"Chesapeake Appeals LLC"_s},
                          {u"Address1", u"9 Dock St"_s}, {u"City", u"Annapolis"_s}, {u"State", u"MD"_s},
                          {u"Zip", u"21401"_s}, {u"Activity", u"Phone"_s}, {u"CtrlFunds", u"N"_s},
                          {u"GrossRcpt", u"40000"_s}, {u"AmtToCntr", u"12000"_s}});
    // A person's name is written as `PersonNm` and needs no address for the schema.
    TEfileReturn::SetRow(G.soSchGActivities, 1,
                         {{u"IndivOrEntity", u"Person's Name:"_s}, {u"Name", u"Robin Hale"_s},
                          {u"Activity", u"Mail"_s}, {u"CtrlFunds", u"Y"_s}, {u"GrossRcpt", u"5000"_s},
                          {u"AmtToCntr", u"1000"_s}});
    // A row carrying only its name kind is written as no fundraiser.
    TEfileReturn::SetRow(G.soSchGActivities, 2, {{u"IndivOrEntity", u"Business Name:"_s}});
    // Receipts less charitable contributions gives gross revenue: 68000−28000=40000 for event 1.
    // Gross receipts sum to 68000+26500+3000=97500. Gross revenue is 40000+18000+2000=60000 and
    // direct costs 6500+7900+2800+600+400=18200, so net income is 41800.
    Event(0, u"Harvest Gala"_s, u"68000"_s, u"28000"_s, u"6500"_s, u"7900"_s);
    Event(1, u"Golf Outing"_s, u"26500"_s, u"8500"_s, u"2800"_s, u"600"_s);
    // The third event becomes the other events, with a count of 1; its blank facility cost is
    // written as 0.
    Event(2, u"Pledge Breakfast"_s, u"3000"_s, u"1000"_s, u""_s, u"400"_s);
    // Net gaming is revenue less prizes and other expenses: (20000−9000)+(1500−300)=12200. Row 0's
    // 100 percent volunteer labour reads true, and empty row 1's reads false.
    TEfileReturn::SetRow(G.soSchGGaming, 0,
                         {{u"GrossRev", u"20000"_s}, {u"CashPrize", u"9000"_s}, {u"VolLaborPct", u"100"_s}});
    TEfileReturn::SetRow(G.soSchGGaming, 1, {});
    TEfileReturn::SetRow(G.soSchGGaming, 2, {{u"GrossRev", u"1500"_s}, {u"OtherExp", u"300"_s}});
    // A manager who is a person and an employee sets `GamingManagerIsEmployeeInd`.
    G.ceGameMgrBusPers->SetText(u"Person's Name:"_s);
    G.ceGameMgrName->SetText(u"Pat Lee"_s);
    G.ceGameMgrComp->SetText(u"4000"_s);
    G.ceGameMgrType->SetText(u"Employee"_s);
    G.ceGamePctOpInFac->SetText(u"100"_s);
    F.SetNote(TDm990SchG::ManagerServicesKey, u"Runs the bingo nights."_s);
    // Recomputes the derived totals before the section is built, since the asserted sums depend on
    // them.
    F.Recalc();

    auto r = F.Make<TSchGOnly>();
    EXPECT_EQ(TEfileReturn::SectionProblems(*r), QStringList());
    const QByteArray xml = r->GenXmlBytes();
    EXPECT_EQ(FirstText(xml, u"MailSolicitationsInd"_s), u"X"_s);
    EXPECT_EQ(FirstText(xml, u"SpecialFundraisingEventsInd"_s), u"X"_s);
    EXPECT_FALSE(xml.contains("EmailSolicitationsInd"));
    EXPECT_EQ(QString::fromUtf8(xml).count(u"<FundraiserActivityInfoGrp>"_s), 2) << "the empty row is left out";
    EXPECT_TRUE(xml.contains("<PersonNm>Robin Hale</PersonNm>"));
    EXPECT_EQ(FirstText(xml, u"TotalNetToOrganizationAmt"_s), u"32000"_s);
    EXPECT_EQ(QString::fromUtf8(xml).count(u"<LicensedStatesCd>"_s), 2);
    // Events 1 and 2 by name, the third as the other events.
    EXPECT_EQ(FirstText(xml, u"Event2Nm"_s), u"Golf Outing"_s);
    EXPECT_EQ(FirstText(xml, u"GrossRevenueEvent1Amt"_s), u"40000"_s);
    EXPECT_EQ(FirstText(xml, u"OtherEventsTotalCnt"_s), u"1"_s);
    EXPECT_EQ(FirstText(xml, u"GrossReceiptsOtherEventsAmt"_s), u"3000"_s);
    EXPECT_EQ(FirstText(xml, u"FoodAndBeverageOtherEventsAmt"_s), u"400"_s);
    EXPECT_EQ(FirstText(xml, u"RentFcltyCostsOtherEventsAmt"_s), u"0"_s);
    EXPECT_EQ(FirstText(xml, u"GrossReceiptsTotalAmt"_s), u"97500"_s);
    EXPECT_EQ(FirstText(xml, u"DirectExpenseSummaryEventsAmt"_s), u"18200"_s);
    EXPECT_EQ(FirstText(xml, u"NetIncomeSummaryAmt"_s), u"41800"_s);
    EXPECT_EQ(FirstText(xml, u"VolunteerLaborBingoInd"_s), u"true"_s);
    EXPECT_EQ(FirstText(xml, u"VolunteerLaborPullTabsInd"_s), u"false"_s);
    EXPECT_EQ(FirstText(xml, u"NetGamingIncomeSummaryAmt"_s), u"12200"_s);
    EXPECT_EQ(FirstText(xml, u"StatesWhereGamingConductedCd"_s), u"MD"_s);
    EXPECT_EQ(FirstText(xml, u"GamingManagerIsEmployeeInd"_s), u"X"_s);
    EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleG"_s), QStringList());

    // Two events write no other events.
    G.soSchGEvents->DeleteRecord(2);
    // Recomputes after the third event is deleted so the totals no longer include it.
    F.Recalc();
    const QByteArray two = F.Make<TSchGOnly>()->GenXmlBytes();
    EXPECT_FALSE(two.contains("OtherEvents"));
    EXPECT_EQ(SectionSchemaErrors(two, u"IRS990ScheduleG"_s), QStringList());

    // The page's three kinds of game, shown but none played: no gaming to report.
    G.soSchGGaming->Clear();
    // Restores three blank game rows, up to index 2, after `Clear`, as the page shows them.
    G.soSchGGaming->EnsureRow(2);
    F.Recalc();
    const QByteArray unplayed = F.Make<TSchGOnly>()->GenXmlBytes();
    // Rows with nothing played write no gaming group.
    EXPECT_FALSE(unplayed.contains("GamingInformationGrp"));
}

// A 990-EZ files Part II above $15,000 of events and gaming; an explanation
// of a part not required goes in whatever parts are in use.
TEST_F(SchGEfile, A990EZWithEventsWritesPartIIAndTheExplanations)
{
    // Fills the 990-EZ pages, whose gross special-events line decides whether Schedule G is
    // needed.
    F.FillEZPages();
    // Receipts of exactly 15000 reach that line unchanged. The section is needed only above that
    // amount, so none is built.
    Event(0, u"Harvest Gala"_s, u"15000"_s, u""_s, u"2000"_s, u""_s);
    F.SetNote(TDm990SchG::Part1NotRequiredKey, u"No professional fundraisers."_s);
    F.Recalc();
    EXPECT_EQ(F.N.cePg1GrossSpec->Text(), u"15000");
    EXPECT_EQ(F.Make<TSchGOnly>()->FindClassInstance<TIRS990ScheduleG>(), nullptr) << "$15,000 is not over";

    // One dollar over the limit brings the section in.
    Event(0, u"Harvest Gala"_s, u"15001"_s, u""_s, u"2000"_s, u""_s);
    F.Recalc();
    auto r = F.Make<TSchGOnly>();
    ASSERT_NE(r->FindClassInstance<TIRS990ScheduleG>(), nullptr);
    const QByteArray xml = r->GenXmlBytes();
    EXPECT_EQ(ChildNames(xml, u"IRS990ScheduleG"_s),
              (QStringList{u"FundraisingEventInformationGrp"_s, u"SupplementalInformationDetail"_s}));
    EXPECT_TRUE(xml.contains("<FormAndLineReferenceDesc>Schedule G, Part 1</FormAndLineReferenceDesc>"));
    EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleG"_s), QStringList());
}
