// Schedule G's figures and what the return takes from them: small
// hand-worked grids. The pages' in-use answers at the $15,000 limits are
// checked with the print pages (PrintSchG_test.cpp), where the descriptors
// live.

#include "modules/exempt/schedules/Dm990SchGCalc.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/RowEntry_fixture.h"
#include "modules/exempt/schedules/SchModules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// G is declared first, so it is built, and claims Dm990SchG, before N's constructor runs and
// before ConnectScheduleModules wires N's steps to it.
struct TSchGBed {
    TDm990SchG G;
    TDmNClc N;
    TSchGBed()
    {
        // The bed files a 990; tests that need the 990-EZ turn ceFile990EZ on themselves.
        N.ceGenReturnType->SetText(u"990"_s);
        ConnectScheduleModules(N);
    }
    // Schedule G's totals are handed to N first, so RecalcAll then works from this pass's figures.
    void Recalc()
    {
        N.CalculateAllSchedules(nullptr);
        N.RecalcAll();
    }
};

QString Cell(TCalcSchedule* table, int row, QStringView column) { return table->GetSchItem(row, column)->Text(); }

}  // namespace

// The main data module's remote records store Schedule G's: a record the
// module did not adopt would be carried unread.
TEST(Dm990SchG, AdoptsTheRecordsThe990FileStores)
{
    TSchGBed bed;
    // The module just built is the global one that the registered steps reach.
    EXPECT_EQ(Dm990SchG, &bed.G);
    const std::pair<TRemoteHeader*, TCalcHeader*> records[] = {
        {bed.N.ioSchGActivities, bed.G.ioSchGActivities}, {bed.N.ioSchGp1Activities, bed.G.ioSchGp1Activities},
        {bed.N.ioSchGEvents, bed.G.ioSchGEvents},         {bed.N.ioSchGGaming, bed.G.ioSchGGaming},
        {bed.N.ioSchGp3Gaming, bed.G.ioSchGp3Gaming}};
    // Every remote record of N must target the matching record of this module.
    for (const auto& [remote, own] : records)
        EXPECT_EQ(remote->Target(), own) << remote->Tag().toStdString();

    // Positions are the file format.
    EXPECT_EQ(bed.G.ioSchGp1Activities->MaxP1(), 10);
    EXPECT_EQ(bed.G.ioSchGp3Gaming->MaxP1(), 30);
    // Positions count from 1 in the order of the Simple lists: ceGActMailSol is first,
    // ceGActAllStates tenth and ceGameRqqCharityDist thirtieth.
    const std::pair<TCalcElement*, int> positions[] = {
        {bed.G.ceGActMailSol, 1},         {bed.G.ceGActSpeEvent, 7},        {bed.G.ceGActAgreemnt, 8},
        {bed.G.ceGActAllStates, 10},      {bed.G.ceGameHasMultiStates, 1},  {bed.G.ceGamePctOpInFac, 8},
        {bed.G.ceGameOp3rdPartyYN, 16},   {bed.G.ceGameMgrBusPers, 25},     {bed.G.ceGameMgrType, 28},
        {bed.G.ceGameRqqCharityDist, 30}};
    for (const auto& [element, position] : positions)
        EXPECT_EQ(static_cast<TSimpleHeader*>(element->Header())->Field(position), element)
            << element->Name().toStdString();
    const std::pair<TCalcSchedule*, QStringList> columns[] = {
        {bed.G.soSchGActivities,
         {u"IndivOrEntity"_s, u"Name"_s, u"Address1"_s, u"Address2"_s, u"City"_s, u"State"_s, u"Zip"_s,
          u"Activity"_s, u"CtrlFunds"_s, u"GrossRcpt"_s, u"AmtToCntr"_s, u"NetToOrg"_s}},
        {bed.G.soSchGEvents,
         {u"Name"_s, u"Receipts"_s, u"Charitable"_s, u"Revenue"_s, u"CashPrize"_s, u"NoncashPrize"_s,
          u"FacilityCost"_s, u"Food"_s, u"Entertainment"_s, u"OtherExp"_s, u"TotalExp"_s}},
        {bed.G.soSchGGaming,
         {u"GrossRev"_s, u"CashPrize"_s, u"NoncashPrize"_s, u"FacilityCost"_s, u"OtherExp"_s, u"VolLaborPct"_s}}};
    // Column indexes count from 0 in the order of Cols.
    for (const auto& [table, names] : columns)
        for (int i = 0; i < names.size(); ++i)
            EXPECT_EQ(table->Def().IndexOf(names[i]), i) << names[i].toStdString();
}

// Each fundraiser keeps the gross less what the fundraiser took; the totals
// and the number of fundraisers go to the return for the Part I page.
TEST(Dm990SchG, FundraisersNetAndTotalsReachTheReturn)
{
    TSchGBed bed;
    TCalcSchedule* t = bed.G.soSchGActivities;
    // Row 0 nets 40000 - 12000 = 28000, row 1's fundraiser took more than it raised, and row 2 has
    // only a name.
    AddRow(t, {{u"Name", u"Phone Appeals LLC"}, {u"GrossRcpt", u"40000"}, {u"AmtToCntr", u"12000"}});
    AddRow(t, {{u"Name", u"Mail House Inc"}, {u"GrossRcpt", u"10000"}, {u"AmtToCntr", u"10500"}});
    AddRow(t, {{u"Name", u"Not yet paid"}});
    bed.Recalc();
    EXPECT_EQ(Cell(t, 0, u"NetToOrg"), u"28000");
    EXPECT_EQ(Cell(t, 1, u"NetToOrg"), u"-500") << "a fundraiser paid more than it raised";
    EXPECT_EQ(Cell(t, 2, u"NetToOrg"), u"") << "no figure entered, none made up";
    // The totals are 40000 + 10000 = 50000, 12000 + 10500 = 22500, and 28000 - 500 = 27500, the
    // negative row included.
    EXPECT_EQ(bed.N.ceTotGrossRcpt->Text(), u"50000");
    EXPECT_EQ(bed.N.ceTotAmtToCntr->Text(), u"22500");
    EXPECT_EQ(bed.N.ceTotNetToOrg->Text(), u"27500");
    // The blank row still counts as a fundraiser.
    EXPECT_EQ(bed.N.ceTotTop10Count->Text(), u"3");
}

// The event columns: revenue is receipts less the contributions among them
// (negative when the contributions are larger), direct expenses the six
// expense lines; the totals feed the 990-EZ lines 6b and 6c, together with
// gaming's direct expenses.
TEST(Dm990SchG, EventColumnsAndTheReturnsFundraisingLines)
{
    TSchGBed bed;
    TCalcSchedule* t = bed.G.soSchGEvents;
    // Row 0 has revenue 62000 - 18000 = 44000 and expenses 9500 + 7800 + 1700 = 19000. Row 1 has
    // 24000 - 10000 = 14000 and 500 + 1200 + 5800 + 400 = 7900.
    AddRow(t, {{u"Name", u"Harvest Gala"}, {u"Receipts", u"62000"}, {u"Charitable", u"18000"},
               {u"FacilityCost", u"9500"}, {u"Food", u"7800"}, {u"Entertainment", u"1700"}});
    AddRow(t, {{u"Name", u"Golf Outing"}, {u"Receipts", u"24000"}, {u"Charitable", u"10000"},
               {u"CashPrize", u"500"}, {u"NoncashPrize", u"1200"}, {u"FacilityCost", u"5800"},
               {u"OtherExp", u"400"}});
    // Contributions above receipts give a revenue of -500, and with no expense column filled the
    // row's total expense stays blank.
    AddRow(t, {{u"Name", u"Pledge Breakfast"}, {u"Receipts", u"1000"}, {u"Charitable", u"1500"}});
    bed.Recalc();

    struct TRowCase {
        int Row;
        const char16_t* Revenue;
        const char16_t* TotalExp;
    } rows[] = {{0, u"44000", u"19000"}, {1, u"14000", u"7900"}, {2, u"-500", u""}};
    for (const TRowCase& c : rows) {
        EXPECT_EQ(Cell(t, c.Row, u"Revenue"), QString::fromUtf16(c.Revenue)) << c.Row;
        EXPECT_EQ(Cell(t, c.Row, u"TotalExp"), QString::fromUtf16(c.TotalExp)) << c.Row;
    }
    const TclcSchGEvents& e = *bed.G.csSchGEvents;
    EXPECT_EQ(e.GetTotalReceipts(), u"87000");
    EXPECT_EQ(e.GetTotalCharitable(), u"29500");
    // The revenue total includes the negative row: 44000 + 14000 - 500 = 57500.
    EXPECT_EQ(e.GetTotalRevenue(), u"57500");
    EXPECT_EQ(e.GetTotalCashPrizes(), u"500");
    EXPECT_EQ(e.GetTotalNonCashPrizes(), u"1200");
    EXPECT_EQ(e.GetTotalFacilityCosts(), u"15300");
    EXPECT_EQ(e.GetTotalFood(), u"7800");
    EXPECT_EQ(e.GetTotalEntertainment(), u"1700");
    EXPECT_EQ(e.GetTotalOtherExpenses(), u"400");
    // Direct expenses total 19000 + 7900 = 26900.
    EXPECT_EQ(e.GetTotalExpenses(), u"26900");

    EXPECT_EQ(bed.N.ceGEVTotalRevenue->Text(), u"57500");
    EXPECT_EQ(bed.N.ceGEVTotalExpense->Text(), u"26900");
    // Net income is 57500 - 26900 = 30600.
    EXPECT_EQ(bed.N.ceGEVNetIncome->Text(), u"30600");
    // This is filled on this 990 bed too, because at least one event is listed.
    EXPECT_EQ(bed.N.cePg1GrossSpecCont->Text(), u"29500");
    EXPECT_EQ(bed.N.cePg1GrossSpec->Text(), u"57500");
    EXPECT_EQ(bed.N.cePg1ExpSpec->Text(), u"26900");

    // Gaming's direct expenses join the events' on line 6c.
    TCalcSchedule* g = bed.G.soSchGGaming;
    AddRow(g, {{u"GrossRev", u"20000"}, {u"CashPrize", u"9000"}});
    AddRow(g, {});
    AddRow(g, {{u"OtherExp", u"1000"}});
    bed.Recalc();
    EXPECT_EQ(bed.N.cePg1ExpSpec->Text(), u"36900");
}

// Amounts are 64-bit: a total past 2^31 dollars is the sum, not a wrapped figure.
TEST(Dm990SchG, TotalsBeyondThirtyTwoBitsAreWhole)
{
    TSchGBed bed;
    // Each event's 2,500,000,000 facility cost makes a 5,000,000,000 expense total; receipts of
    // 4,500,000,000 less that give -500,000,000.
    AddRow(bed.G.soSchGEvents, {{u"Receipts", u"3000000000"}, {u"FacilityCost", u"2500000000"}});
    AddRow(bed.G.soSchGEvents, {{u"Receipts", u"1500000000"}, {u"FacilityCost", u"2500000000"}});
    // 4294967296 is 2^32, so the net of 4294967295 needs more than 31 bits.
    AddRow(bed.G.soSchGActivities, {{u"GrossRcpt", u"4294967296"}, {u"AmtToCntr", u"1"}});
    bed.Recalc();
    EXPECT_EQ(bed.G.csSchGEvents->GetTotalReceipts(), u"4500000000");
    EXPECT_EQ(bed.N.ceGEVTotalExpense->Text(), u"5000000000");
    EXPECT_EQ(bed.N.ceGEVNetIncome->Text(), u"-500000000");
    EXPECT_EQ(bed.N.cePg1ExpSpec->Text(), u"5000000000");
    EXPECT_EQ(bed.N.ceTotNetToOrg->Text(), u"4294967295");
}

// The gaming columns' totals, line 7 and line 8.
TEST(Dm990SchG, GamingTotalsDirectExpensesAndNetIncome)
{
    TSchGBed bed;
    bed.Recalc();
    for (const TCalcElement* total : {bed.G.ceTotGrossRev, bed.G.ceTotCashPrize, bed.G.ceTotNoncashPrize,
                                      bed.G.ceTotFacilityCost, bed.G.ceTotOtherExp})
        EXPECT_EQ(total->Text(), u"") << total->Name().toStdString();
    EXPECT_EQ(bed.G.ceDirExpSum->Text(), u"0");
    EXPECT_EQ(bed.G.ceNetGamingIncSum->Text(), u"0");

    TCalcSchedule* g = bed.G.soSchGGaming;
    // Gross revenue totals 30000 + 8000 = 38000 and cash prizes 12000 + 5500 = 17500; VolLaborPct
    // is not totalled.
    AddRow(g, {{u"GrossRev", u"30000"}, {u"CashPrize", u"12000"}, {u"FacilityCost", u"3000"}, {u"VolLaborPct", u"100"}});
    AddRow(g, {{u"GrossRev", u"8000"}, {u"CashPrize", u"5500"}, {u"OtherExp", u"250"}});
    AddRow(g, {{u"NoncashPrize", u"700"}});
    bed.Recalc();
    EXPECT_EQ(bed.G.ceTotGrossRev->Text(), u"38000");
    EXPECT_EQ(bed.G.ceTotCashPrize->Text(), u"17500");
    EXPECT_EQ(bed.G.ceTotNoncashPrize->Text(), u"700");
    EXPECT_EQ(bed.G.ceTotFacilityCost->Text(), u"3000");
    EXPECT_EQ(bed.G.ceTotOtherExp->Text(), u"250");
    EXPECT_EQ(bed.G.ceDirExpSum->Text(), u"21450");
    EXPECT_EQ(bed.G.ceNetGamingIncSum->Text(), u"16550");
    // The 990-EZ's line 6a is Schedule G's gaming income.
    bed.N.ceFile990EZ->SetBoolean(true);
    bed.Recalc();
    // ceGEVTotalGaming takes the gross gaming revenue, 38000, not the net.
    EXPECT_EQ(bed.N.ceGEVTotalGaming->Text(), u"38000");
}

// A 990-EZ filer types line 6b's contributions while no event is listed;
// listing events replaces them with the events' own figure.
TEST(Dm990SchG, TypedEventContributionsStandUntilEventsAreListed)
{
    TSchGBed bed;
    bed.N.ceFile990EZ->SetBoolean(true);
    // A typed figure with no event listed survives recalculation.
    bed.N.cePg1GrossSpecCont->SetText(u"4200"_s);
    bed.Recalc();
    EXPECT_EQ(bed.N.cePg1GrossSpecCont->Text(), u"4200");
    AddRow(bed.G.soSchGEvents, {{u"Receipts", u"9000"}, {u"Charitable", u"3000"}});
    bed.Recalc();
    // Once an event is listed, its 3000 of contributions replaces the typed 4200.
    EXPECT_EQ(bed.N.cePg1GrossSpecCont->Text(), u"3000");
}

// Next year keeps the fundraisers, the event names and the lasting answers;
// this year's amounts, the gaming columns and shares in between go.
TEST(Dm990SchG, RolloverKeepsWhoAndHowNotHowMuch)
{
    TSchGBed bed;
    TDm990SchG& g = bed.G;
    AddRow(g.soSchGActivities, {{u"Name", u"Phone Appeals LLC"}, {u"Activity", u"Phone"}, {u"CtrlFunds", u"N"},
                                {u"GrossRcpt", u"40000"}, {u"AmtToCntr", u"12000"}, {u"NetToOrg", u"28000"}});
    AddRow(g.soSchGEvents, {{u"Name", u"Harvest Gala"}, {u"Receipts", u"62000"}, {u"Food", u"7800"}});
    AddRow(g.soSchGGaming, {{u"GrossRev", u"100"}});
    g.ceGActMailSol->SetText(u"Y"_s);
    g.ceGameOrgLicRevokedYN->SetText(u"N"_s);
    g.ceGameOpNonMbrYN->SetText(u"Y"_s);
    g.ceGameMgrName->SetText(u"Pat Lee"_s);
    // Each of the four amounts gets a value, so the checks below can see it cleared.
    for (TCalcElement* amount : {g.ceGameOpOrgAmt, g.ceGameOp3rdPartyAmt, g.ceGameMgrComp, g.ceGameRqqCharityDist})
        amount->SetText(u"500"_s);

    struct TShareCase {
        const char16_t* In;
        const char16_t* Out;
        const char16_t* InAfter;
        const char16_t* OutAfter;
    } shares[] = {{u"100", u"0", u"100", u"0"}, {u"50", u"50", u"", u""}, {u"0", u"", u"0", u""}};
    // Shares of 100 and 0 stand; 50 and 50 are this year's and go; a lone 0 stays and a blank
    // stays blank.
    for (const TShareCase& c : shares) {
        g.ceGamePctOpInFac->SetText(QString::fromUtf16(c.In));
        g.ceGamePctOpOutFac->SetText(QString::fromUtf16(c.Out));
        // Rollover runs once per case, three times in all, so the checks after the loop also show
        // that repeated rollovers keep names and lasting answers.
        bed.N.RolloverSteps.SchG();
        EXPECT_EQ(g.ceGamePctOpInFac->Text(), QString::fromUtf16(c.InAfter)) << QString::fromUtf16(c.In).toStdString();
        EXPECT_EQ(g.ceGamePctOpOutFac->Text(), QString::fromUtf16(c.OutAfter));
    }

    EXPECT_EQ(Cell(g.soSchGActivities, 0, u"Name"), u"Phone Appeals LLC");
    EXPECT_EQ(Cell(g.soSchGActivities, 0, u"Activity"), u"Phone");
    EXPECT_EQ(Cell(g.soSchGActivities, 0, u"CtrlFunds"), u"N");
    for (QStringView amount : {u"GrossRcpt", u"AmtToCntr", u"NetToOrg"})
        EXPECT_EQ(Cell(g.soSchGActivities, 0, amount), u"");
    ASSERT_EQ(g.soSchGEvents->RowCount(), 1);
    EXPECT_EQ(Cell(g.soSchGEvents, 0, u"Name"), u"Harvest Gala");
    EXPECT_EQ(Cell(g.soSchGEvents, 0, u"Receipts"), u"");
    EXPECT_EQ(Cell(g.soSchGEvents, 0, u"Food"), u"");
    // The gaming grid has no rows left.
    EXPECT_EQ(g.soSchGGaming->RowCount(), 0);
    EXPECT_EQ(g.ceGActMailSol->Text(), u"Y");
    EXPECT_EQ(g.ceGameOpNonMbrYN->Text(), u"Y");
    EXPECT_EQ(g.ceGameMgrName->Text(), u"Pat Lee");
    // The revoked-license answer is cleared even though the other Part III answers stay.
    for (TCalcElement* gone : {g.ceGameOrgLicRevokedYN, g.ceGameOpOrgAmt, g.ceGameOp3rdPartyAmt, g.ceGameMgrComp,
                               g.ceGameRqqCharityDist})
        EXPECT_EQ(gone->Text(), u"") << gone->Name().toStdString();
}
