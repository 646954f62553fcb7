// Schedule G on paper: page 1's fundraisers and states, page 2's event
// columns (the third event by name, four or more as "Misc Events") and
// gaming columns, page 3, the statement of what the form cannot hold, the
// pages' in-use answers at the $15,000 limits, and the pages themselves.

#include "modules/exempt/print/NPrintSchG.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/module/Demo990Client_fixture.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/print/PrintFill_fixture.h"
#include "modules/exempt/schedules/Dm990SchGCalc.h"
#include "modules/exempt/schedules/SchModules.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;
using namespace SchGPrint;

namespace {

class SchGPrintTest : public ::testing::Test {
protected:
    TDm990SchG G;
    TPrintFill R;

    void SetUp() override
    {
        TestApplication();
        SetScheduleEvents(R.Forms);
        ConnectScheduleModules(R.N);
        R.N.cersFundraisingFE->SetText(u"Y"_s);
        R.N.cersFundraisingRV->SetText(u"Y"_s);
        R.N.cersGamingRV->SetText(u"Y"_s);
    }

    void SetNote(const QString& key, const QString& text)
    {
        const int row = DmFed->soNotes->AddRow();
        DmFed->soNotes->GetSchItem(row, u"FormID")->SetText(key);
        DmFed->soNotes->GetSchItem(row, u"Explanation")->SetText(text);
    }

    void Recalc() { G.CalculateAllSchedules(R.N, nullptr); }

    void Event(int row, const QString& name, const QString& receipts, const QString& food = {})
    {
        TPrintFill::SetRow(G.soSchGEvents, row,
                           {{u"Name", name}, {u"Receipts", receipts}, {u"Charitable", u"100"_s}, {u"Food", food}});
    }

    std::vector<TScheduleListPage> Prepare(bool* statements = nullptr)
    {
        return PrepareSchedulePages(R.Forms, u"G"_s, statements);
    }
    static bool Has(const std::vector<TScheduleListPage>& pages, const QString& text) { return PagesShow(pages, text); }
};

// ---------------------------------------------------------------- in use

// A 990-EZ files Part II above $15,000 of event contributions, event income
// and gaming together, and Part III above $15,000 of gaming; Part I never.
// A Form 990 follows its Part IV answers whatever the amounts.
TEST_F(SchGPrintTest, TheFifteenThousandDollarLimitsOfA990EZ)
{
    struct TCase {
        const char* Name;
        bool EZ;
        const char16_t* Receipts;    // one event's gross receipts
        const char16_t* Charitable;  // of which contributions
        const char16_t* Gaming;      // bingo gross revenue
        bool Part2, Part3;
    } cases[] = {
        {"events at the limit", true, u"15000", u"4000", u"", false, false},
        {"events a dollar over", true, u"15001", u"4000", u"", true, false},
        {"events and gaming at the limit", true, u"9000", u"", u"6000", false, false},
        {"events and gaming over", true, u"9001", u"", u"6000", true, false},
        {"gaming at the limit", true, u"", u"", u"15000", false, false},
        {"gaming over", true, u"", u"", u"15001", true, true},
        {"a 990 follows Part IV", false, u"", u"", u"", true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        R.N.ceFile990EZ->SetBoolean(c.EZ);
        // The Form 990's Part VIII line 8a answers its Part IV line 18.
        R.N.cervFundRaisingGross->SetText(c.EZ ? QString() : u"20000"_s);
        G.soSchGEvents->Clear();
        G.soSchGGaming->Clear();
        TPrintFill::SetRow(G.soSchGEvents, 0,
                           {{u"Receipts", QString::fromUtf16(c.Receipts)},
                            {u"Charitable", QString::fromUtf16(c.Charitable)}});
        TPrintFill::SetRow(G.soSchGGaming, 0, {{u"GrossRev", QString::fromUtf16(c.Gaming)}});
        R.N.CalculateAllSchedules(nullptr);
        R.N.RecalcAll();
        EXPECT_EQ(R.Forms.InputSchG2->InUse(), c.Part2);
        EXPECT_EQ(R.Forms.InputSchG3->InUse(), c.Part3);
        EXPECT_EQ(R.Forms.PrintSchG2->InUse(), c.Part2 || c.Part3);
        EXPECT_EQ(R.Forms.InputSchG1->InUse(), !c.EZ);
    }
}

// ---------------------------------------------------------------- page 1

TEST_F(SchGPrintTest, PageOneFundraisersAndStates)
{
    struct TCase {
        const char* Name;
        QString Address, City, Activity;
        TSlots Expected;  // row 1's slots 1 to 3
    } cases[] = {
        {"no address: the name on the address line", u""_s, u""_s, u"Phone"_s,
         {{1, u""_s}, {2, u"Robin Hale"_s}, {3, u"Phone"_s}}},
        // "12 Dock St, Dover" + ", " ... 18 characters in all
        {"18 characters", u"123 Dock Street"_s, u"Y"_s, u"Telephone"_s,
         {{1, u"Robin Hale"_s}, {2, u"123 Dock Street, Y"_s}, {3, u"Telephone"_s}}},
        {"19 characters", u"1234 Dock Street"_s, u"Y"_s, u"Telephones"_s,
         {{1, u"Robin Hale"_s}, {2, u"Schedule Attached"_s}, {3, u"Attached"_s}}},
    };
    for (const TCase& c : cases) {
        G.soSchGActivities->Clear();
        TPrintFill::SetRow(G.soSchGActivities, 0,
                           {{u"Name", u"Robin Hale"_s}, {u"Address1", c.Address}, {u"City", c.City},
                            {u"Activity", c.Activity}, {u"CtrlFunds", u"N"_s}, {u"GrossRcpt", u"5000"_s},
                            {u"AmtToCntr", u"1000"_s}});
        Recalc();
        R.Forms.PrintSchG1->DoOnPrint();
        ExpectSlots(R, c.Expected, c.Name);
        ExpectSlots(R, {{4, u"N"_s}, {5, u"5000"_s}, {6, u"1000"_s}, {7, u"4000"_s}}, c.Name);
    }

    // Eleven fundraisers: ten rows on the form, the eleventh only in the totals.
    G.soSchGActivities->Clear();
    for (int i = 0; i < 11; ++i)
        TPrintFill::SetRow(G.soSchGActivities, i,
                           {{u"Name", u"Fundraiser "_s + QString::number(i + 1)}, {u"GrossRcpt", u"100"_s}});
    Recalc();
    R.Forms.PrintSchG1->DoOnPrint();
    EXPECT_EQ(R.Slot(FundraiserSlot(9, 1)), u"Fundraiser 10");
    EXPECT_EQ(R.N.ceTotGrossRcpt->Text(), u"1100");
    for (const auto& [slot, text] : R.Filled())
        EXPECT_FALSE(text.contains(u"Fundraiser 11"_s)) << slot;

    // Line 3: all states, a list that fits, a list broken into lines.
    struct TStates {
        QString AllStates, States;
        TSlots Expected;
    } states[] = {
        {u"Y"_s, u"MD"_s, {{71, u"All States"_s}, {72, u""_s}}},
        {u""_s, QString(u'x').repeated(59), {{71, QString(u'x').repeated(59)}, {72, u""_s}}},
    };
    for (const TStates& c : states) {
        G.ceGActAllStates->SetText(c.AllStates);
        G.ceGActLicStates->SetText(c.States);
        R.Forms.PrintSchG1->DoOnPrint();
        ExpectSlots(R, c.Expected, c.States.toStdString());
    }
    // Sixty characters and more: broken into the form's lines, commas gone.
    G.ceGActLicStates->SetText(u"MD, VA, DE, PA, NJ, NY, CT, RI, MA, VT, NH, ME, OH, WV, KY, TN, NC, SC, GA"_s);
    R.Forms.PrintSchG1->DoOnPrint();
    EXPECT_TRUE(R.Slot(71).startsWith(u"MD"_s)) << R.Slot(71).toStdString();
    EXPECT_LE(R.Slot(71).length(), 60);
    EXPECT_FALSE(R.Slot(71).contains(u','));
    EXPECT_TRUE(R.Slot(72).endsWith(u"GA"_s)) << R.Slot(72).toStdString();
    EXPECT_EQ(R.Slot(73), u"");
}

// ---------------------------------------------------------------- page 2

TEST_F(SchGPrintTest, EventColumnsTheThirdByNameFourOrMoreAsMiscEvents)
{
    struct TCase {
        const char* Name;
        int Events;
        TSlots Expected;
    } cases[] = {
        {"two events: no other column", 2,
         {{1, u""_s}, {2, u"Harvest Gala"_s}, {10, u"Annual Golf"_s}, {11, u"Outing at Bay"_s},
          {19, u""_s}, {20, u""_s}, {21, u""_s}, {28, u"3000"_s}, {41, u"700"_s}}},
        {"three events: the third by name", 3,
         {{19, u"Pledge"_s}, {20, u"Breakfast"_s}, {21, u"3000"_s}, {23, u"2900"_s}, {39, u"300"_s},
          {28, u"6000"_s}}},
        {"four events: Misc Events and their sums", 4,
         {{19, u""_s}, {20, u"Misc Events"_s}, {21, u"7000"_s}, {22, u"200"_s}, {23, u"6800"_s}, {39, u"700"_s},
          {28, u"10000"_s}, {30, u"9600"_s}, {41, u"1400"_s}}},
    };
    const QString names[] = {u"Harvest Gala"_s, u"Annual Golf Outing at Bay Hills"_s, u"Pledge Breakfast"_s,
                             u"Trivia Night"_s};
    const QString receipts[] = {u"1000"_s, u"2000"_s, u"3000"_s, u"4000"_s};
    const QString food[] = {u"100"_s, u"600"_s, u"300"_s, u"400"_s};
    for (const TCase& c : cases) {
        G.soSchGEvents->Clear();
        for (int i = 0; i < c.Events; ++i)
            Event(i, names[i], receipts[i], food[i]);
        Recalc();
        R.Forms.PrintSchG2->DoOnPrint();
        ExpectSlots(R, c.Expected, c.Name);
    }
    // Lines 10 and 11 of the four events.
    ExpectSlots(R, {{71, u"1400"_s}, {72, u"8200"_s}, {3, u"1000"_s}, {4, u"100"_s}, {5, u"900"_s}, {35, u"100"_s}});
}

TEST_F(SchGPrintTest, AnEventsNameBreaksBetweenWordsWithinItsCell)
{
    Event(0, u"Chesapeake Golf Outing"_s, u"1000"_s);
    Event(1, u"Chesapeake Bay Crab Feast"_s, u"2000"_s);
    Recalc();
    R.Forms.PrintSchG2->DoOnPrint();
    ExpectSlots(R, {{1, u"Chesapeake"_s}, {2, u"Golf Outing"_s}, {10, u"Chesapeake"_s}, {11, u"Bay Crab"_s}});
}

TEST_F(SchGPrintTest, GamingColumnsAndTheVolunteerLaborBoxes)
{
    struct TRow {
        QString GrossRev, Pct;
    };
    const TRow rows[] = {{u"20000"_s, u"100"_s}, {u"5000"_s, u"0"_s}, {u""_s, u""_s}};
    for (int row = 0; row < 3; ++row)
        TPrintFill::SetRow(G.soSchGGaming, row, {{u"GrossRev", rows[row].GrossRev}, {u"VolLaborPct", rows[row].Pct}});
    TPrintFill::SetRow(G.soSchGGaming, 0, {{u"CashPrize", u"8000"_s}});
    G.ceGameHasMultiStates->SetText(u"N"_s);
    G.ceGameSingleState->SetText(u"MD"_s);
    G.ceGameMultiStates->SetText(u"MD, VA"_s);
    R.Forms.PrintSchG2->DoOnPrint();
    ExpectSlots(R, {{43, u"20000"_s}, {44, u"8000"_s}, {48, u"100"_s}, {49, u"Y"_s},  // a share: Yes
                    {51, u"5000"_s}, {56, u"0"_s}, {57, u"N"_s},                         // none: No
                    {59, u""_s}, {65, u""_s},                                            // nothing: neither
                    {73, u"25000"_s}, {74, u"8000"_s}, {78, u"8000"_s}, {79, u"17000"_s}, {50, u"MD"_s}});
    G.ceGameHasMultiStates->SetText(u"Y"_s);
    R.Forms.PrintSchG2->DoOnPrint();
    EXPECT_EQ(R.Slot(50), u"MD, VA");

    // No gaming rows: no totals column.
    G.soSchGGaming->Clear();
    R.Forms.PrintSchG2->DoOnPrint();
    EXPECT_EQ(R.Slot(78), u"");
}

// ---------------------------------------------------------------- page 3 and the statement

TEST_F(SchGPrintTest, ExplanationsFitTheFormOrGoToTheStatementOnPageThree)
{
    G.ceGameOpAddr->SetText(u" 9 Dock St "_s);
    G.ceGameOpCity->SetText(u"Annapolis"_s);
    G.ceGameOpState->SetText(u"MD"_s);
    G.ceGameOpZip->SetText(u"21401"_s);
    G.ceGameOp3rdPartyYN->SetText(u"N"_s);
    G.ceGameOp3rdName->SetText(u"Bingo Services Inc"_s);
    G.ceGameMgrType->SetText(u"Employee"_s);
    SetNote(TDm990SchG::ManagerServicesKey, u"Calls the numbers."_s);
    R.Forms.PrintSchG3->DoOnPrint();
    ExpectSlots(R, {{1, u"9 Dock St, Annapolis, MD 21401"_s}, {4, u""_s}, {6, u"Calls the numbers."_s},
                    {7, u"N"_s}, {8, u"Y"_s}, {9, u"N"_s}});

    // Nothing too long: no statement, the return prints page 3 itself.
    bool statements = true;
    EXPECT_TRUE(Prepare(&statements).empty());
    EXPECT_FALSE(statements);

    const QString longText = QString(u"licence "_s).repeated(30).trimmed();
    SetNote(TDm990SchG::NoLicenseKey, longText);
    G.ceGameOrgLicensedYN->SetText(u"N"_s);
    TPrintFill::SetRow(G.soSchGActivities, 0,
                       {{u"Name", u"Chesapeake Fundraising Partners"_s}, {u"Activity", u"Phone"_s}});
    R.Forms.PrintSchG2->DoOnPrint();
    EXPECT_EQ(R.Slot(70), u"");
    EXPECT_EQ(R.Slot(67), u"Attached");
    EXPECT_TRUE(R.Slot(58).startsWith(u"licence licence"_s));

    const std::vector<TScheduleListPage> pages = Prepare(&statements);
    ASSERT_TRUE(statements);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages[0].Description, u"Sch G p3");
    EXPECT_EQ(pages[0].PageForm, u"TFmNz990SchG3");
    EXPECT_TRUE(Has(pages, u"Schedule G, Part III - Not Licensed in All States"_s));
    EXPECT_TRUE(Has(pages, u"Schedule G Part I - Addresses and Activities"_s));
    EXPECT_TRUE(Has(pages, u"Chesapeake Fundraising Partners"_s));
    // The short explanation of line 16 is on the form, not the statement.
    EXPECT_FALSE(Has(pages, u"Calls the numbers."_s));
}

// ---------------------------------------------------------------- the pages

// The demo food bank opened through the host: the module loaded, its page
// classes registered and its descriptors made.
using SchGPages = TDemoPagesTest;

TEST_F(SchGPages, EveryPageIsRegisteredReadsItsSlotsAndFitsItsSheet)
{
    // Page 1 also reads the return's three Part I totals, beside the name and EIN.
    const std::map<QString, int> main = {{u"TFmNz990SchG1"_s, 3}};
    ExpectSchedulePrintPages({
        {u"TFmNz990SchG1", u"990 - Sch G p1", u"1-73"_s, 9},
        {u"TFmNz990SchG2_12", u"990 - Sch G p2", u"1-79"_s, 4},
        {u"TFmNz990SchG3", u"990 - Sch G p3", u"1-9"_s, 14},
        {u"TFmNz990SchG4_10", u"990 - Sch G p4", u""_s, 0},
    }, u"Dm990SchG."_s, [&main](const TPrintPageForm& page, const TSchedulePrintPage& c) {
        const auto it = main.find(QString::fromUtf16(c.Class));
        EXPECT_EQ(ElementsReading(page, u"DmNClc.ceTot"_s), it == main.end() ? 0 : it->second);
    });
}

// An event's name is broken where the cell above its column can hold each
// line whole: "Chesapeake Golf Outing" printed as "Chesapeake Go" / "Outing"
// when the lines were made longer than the cell.
TEST_F(SchGPages, AnEventsNameIsBrokenIntoLinesItsCellPrintsWhole)
{
    const std::unique_ptr<TPrintPageForm> page = CreatePrintPage(u"TFmNz990SchG2_12"_s);
    ASSERT_TRUE(page);
    int cells = 0;
    for (const TQoElement* element : page->Elements())
        for (int slot : {1, 2, 10, 11, 19, 20})
            if (element->CalcNm.compare(u"DmCommon.cePrint"_s + QString::number(slot), Qt::CaseInsensitive) == 0) {
                ++cells;
                EXPECT_GE(element->MaxLength, EventNameWidth) << element->CalcNm.toStdString();
            }
    EXPECT_EQ(cells, 6);
}

}  // namespace
