#include "modules/exempt/schedules/Dm990SchCCalc.h"

#include "host/app/DmCommon.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcItem.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/SchModules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A 990 with its Schedule C module plugged in, as the module library makes them.
struct TSchCBed {
    TDmNClc N;
    TDm990SchC C;
    TSchCBed()
    {
        // Both members are already constructed when the body runs, so the module exists when
        // ConnectScheduleModules wires the return to it; the first test checks that the global
        // pointer and the return's remote headers land on C.
        ConnectScheduleModules(N);
        N.ceGenReturnType->SetText(u"990"_s);
        N.ceGenExemptStatus->SetText(u"501(c)(3)"_s);
    }
    // Fills one grid row from column-name/value pairs, creating the row first so GetSchItem has a
    // row to return a cell from; columns not listed keep whatever they held.
    void Row(TCalcSchedule* table, int row,
             std::initializer_list<std::pair<const char16_t*, const char16_t*>> values)
    {
        table->EnsureRow(row);
        for (const auto& [column, value] : values)
            table->GetSchItem(row, QStringView(column))->SetText(QString::fromUtf16(value));
    }
    QString Cell(TCalcSchedule* table, int row, const char16_t* column)
    {
        // An unset cell reads as an empty QString, which several expectations compare against.
        return table->GetSchItem(row, QStringView(column))->Text();
    }
};

}  // namespace

// An older return's figures are read by position: a moved field would read
// them into the wrong line.
TEST(Dm990SchC, RecordsKeepTheirLayoutAndTheReturnAdoptsThem)
{
    TSchCBed b;
    // Building the bed makes this module the one the global pointer names.
    EXPECT_EQ(Dm990SchC, &b.C);
    EXPECT_EQ(b.C.ioSchCPart1->MaxP1(), 10);
    EXPECT_EQ(b.C.ioSchCPart2->MaxP1(), 49);
    EXPECT_EQ(b.C.ioSchCPart3->MaxP1(), 8);
    // Each element is paired with its zero-based place in its record, so ceC1cDetail527Orgs,
    // listed at 9, must come back from Field(10).
    const std::pair<TCalcElement*, int> positions[] = {
        {b.C.ceC1cDetail527Orgs, 9},       {b.C.ceC2aFile4720Rep4911YN, 8}, {b.C.ceC2bInfluThruVolYN, 17},
        {b.C.ceC2bIncur4912TxFile4720YN, 37}, {b.C.ceC2aTotGrassRtCur, 45}, {b.C.ceC2First501hEndDate, 47},
        {b.C.ceC2501hRevoked, 48},         {b.C.ceC3AmtCarryOverNextYr, 7},
    };
    // The header counts fields from 1.
    for (const auto& [element, position] : positions)
        EXPECT_EQ(static_cast<TSimpleHeader*>(element->Header())->Field(position + 1), element)
            << element->Name().toStdString();
    // The positional reading applies to grid columns too, so their indexes are pinned alongside
    // the record fields.
    EXPECT_EQ(b.C.soSchCAffil->ColumnIndex(u"Other"), 13);
    EXPECT_EQ(b.C.soSchCAffil->ColumnIndex(u"Excess"), 19);
    EXPECT_EQ(b.C.soSchC527PolOrgPaymt->ColumnIndex(u"AmtPd2SepOrg"), 7);

    // The return reaches each Schedule C record and grid through a remote header, and each one
    // must target the matching header in this module.
    const std::pair<TRemoteHeader*, TCalcHeader*> remotes[] = {
        {b.N.ioSchCPart1, b.C.ioSchCPart1},
        {b.N.ioSchCPart2, b.C.ioSchCPart2},
        {b.N.ioSchCPart3, b.C.ioSchCPart3},
        {b.N.ioSchC527PolOrgPaymt, b.C.ioSchC527PolOrgPaymt},
        {b.N.ioSchCAffil, b.C.ioSchCAffil},
    };
    for (const auto& [remote, own] : remotes)
        EXPECT_EQ(remote->Target(), own) << remote->Tag().toStdString();
}

// ---------------------------------------------------------------- section 4911

TEST(Dm990SchC, LobbyingNontaxableAmountFollowsTheBracketsAndStopsAtTheCap)
{
    // Expected amounts follow 20% of the first 500,000, 15% of the next 500,000, 10% of the next
    // 500,000 and 5% above that, capped at 1,000,000, with halves rounded up: 500,010 gives
    // 100,000 + 1.5, so 100,002; 750,000 gives 100,000 + 37,500 = 137,500; 17,000,000 gives
    // 250,000 + 750,000, exactly the cap.
    const std::pair<qint64, qint64> cases[] = {
        {-1, 0},
        {0, 0},
        {2, 0},  // 20 % of 2 is 0.4
        {3, 1},
        {400'000, 80'000},
        {499'999, 100'000},  // 99,999.80
        {500'000, 100'000},
        {500'010, 100'002},
        {750'000, 137'500},
        {999'999, 175'000},  // 174,999.85
        {1'000'000, 175'000},
        {1'000'010, 175'001},
        {1'200'000, 195'000},
        {1'499'999, 225'000},
        {1'500'000, 225'000},
        {1'500'020, 225'001},
        {2'000'000, 250'000},
        {16'999'980, 999'999},
        {17'000'000, 1'000'000},
        {17'000'001, 1'000'000},
        {5'000'000'000, 1'000'000},  // past 32 bits
    };
    // Called through the class with no bed, so the brackets are checked on their own; a negative
    // total gives 0, and 5,000,000,000 checks that the arithmetic is not done in 32 bits.
    for (const auto& [expenditures, nontaxable] : cases)
        EXPECT_EQ(TDm990SchC::AffilGrpNonExemptExpenses(expenditures), nontaxable) << expenditures;
}

// ---------------------------------------------------------------- Part II

TEST(Dm990SchC, PartIIComputesBothColumnsWithTheGrassrootsQuarterAndTheExcess)
{
    TSchCBed b;
    TDm990SchC& c = b.C;
    // Filing organization: 30,000 grassroots of a 500,000 total, so a
    // 100,000 nontaxable amount and a 25,000 grassroots one.
    c.ceC2aFilingOrgGrassRtLobby->SetText(u"30000"_s);
    c.ceC2aFilingOrgOthrExmpt->SetText(u"470000"_s);
    // Affiliated group: totals past 32 bits, and lobbying over the cap.
    c.ceC2aAfilGrpGrassRtLobby->SetText(u"400000"_s);
    c.ceC2aAfilGrpDirectLobby->SetText(u"1100000"_s);
    c.ceC2aAfilGrpOthrExmpt->SetText(u"5000000000"_s);
    c.CalcSchCpart2();

    // Filing organization: lobbying 30,000 with no direct lobbying, exempt total 30,000 + 470,000
    // = 500,000, Calc1 the grassroots excess 30,000 - 25,000 = 5,000, Calc2 the lobbying excess
    // 30,000 - 100,000 shown as 0. Group: 400,000 + 1,100,000 = 1,500,000; the cap gives 1,000,000
    // and a quarter of that, 250,000; excesses are 150,000 and 500,000.
    const std::pair<TCalcElement*, const char16_t*> expected[] = {
        {c.ceC2aFilingOrgLobTot, u"30000"},   {c.ceC2aFilingOrgExmptTot, u"500000"},
        {c.ceC2aFilingOrgNonTxTot, u"100000"}, {c.ceC2aFilingOrgGrRtTot, u"25000"},
        {c.ceC2aFilingOrgCalc1, u"5000"},      {c.ceC2aFilingOrgCalc2, u"0"},
        {c.ceC2aAfilGrpLobTot, u"1500000"},    {c.ceC2aAfilGrpExmptTot, u"5001500000"},
        {c.ceC2aAfilGrpNonTxTot, u"1000000"},  {c.ceC2aAfilGrpGrRtTot, u"250000"},
        {c.ceC2aAfilGrpCalc1, u"150000"},      {c.ceC2aAfilGrpCalc2, u"500000"},
    };
    for (const auto& [element, text] : expected)
        EXPECT_EQ(element->Text(), QString::fromUtf16(text)) << element->Name().toStdString();

    // Grassroots exactly at the grassroots nontaxable amount: no excess.
    c.ceC2aFilingOrgGrassRtLobby->SetText(u"25000"_s);
    // The exempt total stays at 500,000, so only the grassroots figure moves onto its 25,000
    // limit, and the excess comes out as 0 rather than empty.
    c.ceC2aFilingOrgOthrExmpt->SetText(u"475000"_s);
    c.CalcSchCpart2();
    EXPECT_EQ(c.ceC2aFilingOrgGrRtTot->Text(), u"25000"_s);
    EXPECT_EQ(c.ceC2aFilingOrgCalc1->Text(), u"0"_s);
}

TEST(Dm990SchC, FourYearTotalsGiveCeilingsOfOneAndAHalfTimesAndPaidStaffStaysOutOfLine1j)
{
    TSchCBed b;
    TDm990SchC& c = b.C;
    // Each of the four years holds 75,000, so the total is 300,000 and the ceiling half as much
    // again, 450,000.
    for (TCalcElement* e : {c.ceC2aLobbyNonTxAmtPrYr3, c.ceC2aLobbyNonTxAmtPrYr2, c.ceC2aLobbyNonTxAmtPrYr1,
                            c.ceC2aLobbyNonTxAmtCurYr})
        e->SetText(u"75000"_s);
    c.ceC2aGrassRtNonTxAmtPrYr1->SetText(u"1"_s);  // 1.5 rounds away from zero
    // An entry in only one year carries into its total unchanged, showing the totals are plain
    // sums across the years.
    c.ceC2aLobbyExpTotCur->SetText(u"10"_s);
    c.ceC2aTotGrassRtPr3->SetText(u"7"_s);
    // The influence total adds media and other, 100 + 20 = 120, and leaves out the 9,999
    // paid-staff amount.
    c.ceC2bInfluThruPdStaffAmt->SetText(u"9999"_s);
    c.ceC2bInfluThruMediaAmt->SetText(u"100"_s);
    c.ceC2bInfluThruOtherAmt->SetText(u"20"_s);
    c.CalcSchCpart2();
    EXPECT_EQ(c.ceC2aLobbyNonTxAmtTot->Text(), u"300000"_s);
    EXPECT_EQ(c.ceC2aLobbyCeilAmtTot->Text(), u"450000"_s);
    EXPECT_EQ(c.ceC2aGrassRtNonTxAmtTot->Text(), u"1"_s);
    EXPECT_EQ(c.ceC2aGrassRtCeilAmtTot->Text(), u"2"_s);
    EXPECT_EQ(c.ceC2aLobbyExpTot->Text(), u"10"_s);
    EXPECT_EQ(c.ceC2aTotGrassRtTot->Text(), u"7"_s);
    EXPECT_EQ(c.ceC2bInflunceTot->Text(), u"120"_s);
}

// Each affiliate's other exempt purpose expenditures are its own entry: the
// filing organization's Part IX never reaches an affiliate's row, so its
// nontaxable amount and excess are the affiliate's.
TEST(Dm990SchC, AffiliatesAreComputedFromTheirOwnFiguresAlone)
{
    TSchCBed b;
    // The filing organization's Part IX gets large figures that would show up in every affiliate
    // row if they reached it.
    b.N.soFuncExp->EnsureRow(0);
    b.N.soFuncExp->GetSchItem(0, u"Total")->SetText(u"8000000"_s);
    b.N.soFuncExp->GetSchItem(0, u"Lobbying")->SetText(u"10000"_s);
    TCalcSchedule* affil = b.C.soSchCAffil;
    b.Row(affil, 0, {{u"Name", u"North chapter"}, {u"GrassRoots", u"60000"}, {u"Direct", u"40000"},
                     {u"Other", u"900000"}});
    b.Row(affil, 1, {{u"Name", u"South chapter"}, {u"GrassRoots", u"10000"}, {u"Direct", u"20000"}});
    b.Row(affil, 2, {{u"Name", u"Large chapter"}, {u"Direct", u"3000000000"}, {u"Other", u"4000000000"}});
    b.C.CalcSchCpart2();

    // North traced: lobbying 60,000 + 40,000 = 100,000, exempt purpose 1,000,000, nontaxable
    // 100,000 + 75,000 = 175,000, grassroots quarter 43,750, grassroots excess 16,250, no lobbying
    // excess; Excess is the sum of the two excesses.
    const char16_t* columns[] = {u"TotalLobby",  u"Other",       u"PurposeExp", u"NonExAll",
                                 u"NonExGrass",  u"ExcessGrass", u"ExcessOther", u"Excess"};
    // South: 30,000 at 20% gives 6,000 and 1,500, so 8,500 + 24,000 = 32,500. Large: 7,000,000,000
    // passes the cap, so 1,000,000 and 250,000, and the lobbying excess is 3,000,000,000 -
    // 1,000,000.
    const std::vector<std::vector<QString>> expected = {
        {u"100000"_s, u"900000"_s, u"1000000"_s, u"175000"_s, u"43750"_s, u"16250"_s, u"0"_s, u"16250"_s},
        // no "Other": the exempt purpose total is the lobbying alone
        {u"30000"_s, QString(), u"30000"_s, u"6000"_s, u"1500"_s, u"8500"_s, u"24000"_s, u"32500"_s},
        {u"3000000000"_s, u"4000000000"_s, u"7000000000"_s, u"1000000"_s, u"250000"_s, u"0"_s, u"2999000000"_s,
         u"2999000000"_s},
    };
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(b.Cell(affil, row, columns[i]), expected[row][i])
                << "row " << row << " " << QString::fromUtf16(columns[i]).toStdString();
    // The group's own column is the preparer's: the rows are not summed into it.
    EXPECT_EQ(b.C.ceC2aAfilGrpGrassRtLobby->Text(), QString());
}

// ---------------------------------------------------------------- Parts I and III

TEST(Dm990SchC, PartITotalAndPartIIITaxableAmountWhichMayGoNegative)
{
    TSchCBed b;
    TDm990SchC& c = b.C;
    // 3,000,000,000 does not fit in 32 bits, so the 3,000,000,250 total checks 64-bit arithmetic.
    c.ceC1cAmtDirctlyExpended->SetText(u"3000000000"_s);
    c.ceC1cAmtOrgInternalFunds->SetText(u"250"_s);
    c.CalcSchCpart1();
    EXPECT_EQ(c.ceC1cAmtOrgFundsTot->Text(), u"3000000250"_s);

    c.ceC3NonDeductLobbyExpCurYr->SetText(u"1000"_s);
    c.ceC3NonDeductLobbyExpLastYr->SetText(u"200"_s);
    c.ceC3AggregateAmtReported->SetText(u"900"_s);
    c.ceC3AmtCarryOverNextYr->SetText(u"100"_s);
    // Taxable amount is the total 1,000 + 200 = 1,200 less the 900 reported and the 100 carried
    // over, giving 200; with 1,500 reported it is 1,200 - 1,500 - 100 = -400, which is kept rather
    // than floored.
    c.CalcSchCpart3();
    EXPECT_EQ(c.ceC3NonDductLobbyTot->Text(), u"1200"_s);
    EXPECT_EQ(c.ceC3TaxAmtLobbyExp->Text(), u"200"_s);
    c.ceC3AggregateAmtReported->SetText(u"1500"_s);
    c.CalcSchCpart3();
    EXPECT_EQ(c.ceC3TaxAmtLobbyExp->Text(), u"-400"_s);
}

// ---------------------------------------------------------------- in use

TEST(Dm990SchC, PartsAreInUseByTheReturnsAnswersAndStatus)
{
    struct TCase {
        const char* Name;
        const char16_t* Status;
        bool EZ, Campaign, Lobby, Sec6033, EZUbi, EZNeedSchC;
        bool Part1, Part2, Part3;
    };
    const TCase cases[] = {
        {"campaign only", u"501(c)(3)", false, true, false, false, false, false, true, false, false},
        {"c3 lobbying", u"501(c)(3)", false, false, true, false, false, false, false, true, false},
        {"trust lobbying", u"4947(a)(1)", false, false, true, false, false, false, false, true, false},
        {"c4 lobbying is not Part II", u"501(c)(4)", false, false, true, false, false, false, false, false, false},
        {"c4 section 6033", u"501(c)(4)", false, false, false, true, false, false, false, false, true},
        {"c6 section 6033", u"501(c)(6)", false, false, false, true, false, false, false, false, true},
        {"c7 section 6033", u"501(c)(7)", false, false, false, true, false, false, false, false, false},
        {"EZ ignores 6033", u"501(c)(5)", true, false, false, true, false, false, false, false, false},
        {"EZ UBI answer", u"501(c)(5)", true, false, false, false, true, false, false, false, true},
        {"EZ proxy answer", u"501(c)(4)", true, false, false, false, false, true, false, false, true},
    };
    for (const TCase& t : cases) {
        TSchCBed b;
        b.N.ceGenExemptStatus->SetText(QString::fromUtf16(t.Status));
        b.N.ceFile990EZ->SetBoolean(t.EZ);
        b.N.cersCampaign->SetBoolean(t.Campaign);
        b.N.cersLobby->SetBoolean(t.Lobby);
        b.N.cersSec6033->SetBoolean(t.Sec6033);
        b.N.cePgZ2UBI1000->SetBoolean(t.EZUbi);
        b.N.cePgZ3UBI1000NeedSchC->SetBoolean(t.EZNeedSchC);
        EXPECT_EQ(b.C.InputSchC1GetInUse(), t.Part1) << t.Name;
        EXPECT_EQ(b.C.InputSchC2GetInUse(), t.Part2) << t.Name;
        EXPECT_EQ(b.C.InputSchC3GetInUse(), t.Part3) << t.Name;
        // The return's neighbour entry for Part III must give the same answer as the module
        // itself.
        EXPECT_EQ(b.N.Neighbours.SchC.InputSchC3GetInUse(), t.Part3) << t.Name;
    }
}

TEST(Dm990SchC, TheElectionNeedsADateAndNoRevocation)
{
    TSchCBed b;
    // Without a first election year end date there is no election.
    EXPECT_FALSE(b.C.Making501hElection());
    b.C.ceC2First501hEndDate->SetText(u"12/31/19"_s);
    EXPECT_TRUE(b.C.Making501hElection());
    b.C.ceC2501hRevoked->SetBoolean(true);
    EXPECT_FALSE(b.C.Making501hElection());
}

// The return's recalculation reaches the parts in use, and only those.
TEST(Dm990SchC, TheReturnsRecalculationRunsThePartsInUse)
{
    TSchCBed b;
    b.N.cersLobby->SetBoolean(true);
    b.C.ceC1cAmtDirctlyExpended->SetText(u"5"_s);
    b.C.ceC2aFilingOrgDirectLobby->SetText(u"7"_s);
    b.C.ceC3NonDeductLobbyExpCurYr->SetText(u"9"_s);
    b.N.RecalcAll();
    EXPECT_EQ(b.C.ceC1cAmtOrgFundsTot->Text(), QString());
    EXPECT_EQ(b.C.ceC2aFilingOrgLobTot->Text(), u"7"_s);
    EXPECT_EQ(b.C.ceC3NonDductLobbyTot->Text(), QString());
}

// ---------------------------------------------------------------- rollover

TEST(Dm990SchC, RolloverShiftsTheFourYearsAndKeepsWhatCarriesOver)
{
    // The federal module holds the notes grid that the Schedule C notes below are written to.
    TDmFed fed;
    TSchCBed b;
    TDm990SchC& c = b.C;
    c.ceC1aPoliticalExp->SetText(u"10"_s);
    const std::vector<TCalcElement*> rows[] = {
        {c.ceC2aLobbyNonTxAmtPrYr3, c.ceC2aLobbyNonTxAmtPrYr2, c.ceC2aLobbyNonTxAmtPrYr1, c.ceC2aLobbyNonTxAmtCurYr},
        {c.ceC2aLobbyExpTotPr3, c.ceC2aLobbyExpTotPr2, c.ceC2aLobbyExpTotPr1, c.ceC2aLobbyExpTotCur},
        {c.ceC2aGrassRtNonTxAmtPrYr3, c.ceC2aGrassRtNonTxAmtPrYr2, c.ceC2aGrassRtNonTxAmtPrYr1,
         c.ceC2aGrassRtNonTxAmtCurYr},
        {c.ceC2aTotGrassRtPr3, c.ceC2aTotGrassRtPr2, c.ceC2aTotGrassRtPr1, c.ceC2aTotGrassRtCur},
    };
    // Years are filled 10, 20, 30, 40 from the oldest prior year to the current one, so a shift by
    // one reads 20, 30, 40 and an empty current year.
    for (const auto& row : rows)
        for (int i = 0; i < 4; ++i)
            row[i]->SetText(QString::number(10 * (i + 1)));
    c.ceC2aFilingOrgGrassRtLobby->SetText(u"500"_s);
    c.ceC2aBilOrgBlongAfilGrp->SetBoolean(true);
    c.ceC2bInfluThruOtherYN->SetText(u"Y"_s);
    c.ceC2bInfluThruOtherAmt->SetText(u"44"_s);
    c.ceC2First501hEndDate->SetText(u"06/30/18"_s);
    c.ceC2501hRevoked->SetBoolean(true);
    c.ceC3AllRecvdNondedudctYN->SetText(u"Y"_s);
    c.ceC3NonDeductLobbyExpLastYr->SetText(u"1"_s);
    c.ceC3AmtCarryOverNextYr->SetText(u"321"_s);
    b.Row(c.soSchC527PolOrgPaymt, 0, {{u"Name", u"PAC"}, {u"AmtPdFilingOrg", u"5"}, {u"AmtPd2SepOrg", u"6"}});
    b.Row(c.soSchCAffil, 0, {{u"Name", u"North"}, {u"GrassRoots", u"1"}, {u"Direct", u"2"}, {u"Other", u"3"}});
    fed.soNotes->EnsureRow(1);
    fed.soNotes->GetSchItem(0, kNoteKey)->SetText(SchCNotes::CorrectionsMade);
    fed.soNotes->GetSchItem(1, kNoteKey)->SetText(SchCNotes::NotAllYears);

    b.N.RolloverSteps.SchC();  // the step the return's rollover runs

    EXPECT_EQ(c.ceC1aPoliticalExp->Text(), QString());
    for (const auto& row : rows) {
        EXPECT_EQ(row[0]->Text(), u"20"_s) << row[0]->Name().toStdString();
        EXPECT_EQ(row[1]->Text(), u"30"_s);
        EXPECT_EQ(row[2]->Text(), u"40"_s);
        EXPECT_EQ(row[3]->Text(), QString());
    }
    // Answers split across the rollover: the other-means answer and the first election date carry
    // over, while the revocation, the affiliated-group box and the amounts are cleared.
    EXPECT_EQ(c.ceC2aFilingOrgGrassRtLobby->Text(), QString());
    EXPECT_EQ(c.ceC2aBilOrgBlongAfilGrp->Text(), QString());
    EXPECT_EQ(c.ceC2bInfluThruOtherYN->Text(), u"Y"_s);
    EXPECT_EQ(c.ceC2bInfluThruOtherAmt->Text(), QString());
    EXPECT_EQ(c.ceC2First501hEndDate->Text(), u"06/30/18"_s);
    EXPECT_EQ(c.ceC2501hRevoked->Text(), QString());
    EXPECT_EQ(c.ceC3AllRecvdNondedudctYN->Text(), QString());
    // This year's carryover becomes next year's last-year figure, and the carryover itself
    // empties.
    EXPECT_EQ(c.ceC3NonDeductLobbyExpLastYr->Text(), u"321"_s);
    EXPECT_EQ(c.ceC3AmtCarryOverNextYr->Text(), QString());
    // Grid rows survive with their names, and only the amounts are cleared.
    ASSERT_EQ(c.soSchC527PolOrgPaymt->RowCount(), 1);
    EXPECT_EQ(b.Cell(c.soSchC527PolOrgPaymt, 0, u"Name"), u"PAC"_s);
    EXPECT_EQ(b.Cell(c.soSchC527PolOrgPaymt, 0, u"AmtPdFilingOrg"), QString());
    EXPECT_EQ(b.Cell(c.soSchC527PolOrgPaymt, 0, u"AmtPd2SepOrg"), QString());
    ASSERT_EQ(c.soSchCAffil->RowCount(), 1);
    EXPECT_EQ(b.Cell(c.soSchCAffil, 0, u"Name"), u"North"_s);
    for (const char16_t* column : {u"GrassRoots", u"Direct", u"Other"})
        EXPECT_EQ(b.Cell(c.soSchCAffil, 0, column), QString());
    // Of the two Schedule C notes only NotAllYears survives; the corrections note's row is
    // removed, leaving one row.
    ASSERT_EQ(fed.soNotes->RowCount(), 1);
    EXPECT_EQ(fed.soNotes->GetSchItem(0, kNoteKey)->Text(), SchCNotes::NotAllYears);
}

// ---------------------------------------------------------------- first print page

TEST(Dm990SchC, FirstPageListsUpToSixOrganizationsAndOtherwiseRefersToTheStatement)
{
    TDmCommon common;
    TSchCBed b;
    b.N.ceGenExemptStatus->SetText(u"501(c)(4)"_s);
    TCalcSchedule* orgs = b.C.soSchC527PolOrgPaymt;
    b.Row(orgs, 0, {{u"Name", u"Citizens for a Cleaner River Valley Action Fund of the North"},
                    {u"Address", u"12 Main Street"}, {u"City", u"Springfield"}, {u"State", u"IL"},
                    {u"Zip", u"62701"}, {u"EIN", u"12-3456789"}, {u"AmtPdFilingOrg", u"1500"},
                    {u"AmtPd2SepOrg", u"25"}});
    for (int row = 1; row < 6; ++row)
        b.Row(orgs, row, {{u"Name", u"PAC"}});
    // A slot filled by an earlier print must come out empty.
    common.cePrint(100)->SetText(u"left over"_s);
    b.C.PrintSchC1Print();
    // The long name is split over the first two slots and the part that does not fit is dropped;
    // the street gets a trailing comma, and city, state and ZIP share one slot.
    const QStringList first = {u"Citizens for a Cleaner"_s, u"River Valley Action"_s, u"12 Main Street,"_s,
                               u"Springfield, IL 62701"_s, u"12-3456789"_s, u"1500"_s, u"25"_s};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(common.cePrint(i + 1)->Text(), first[i]) << i + 1;
    // Each organization takes seven slots, so the sixth starts at slot 36, and its missing address
    // leaves slot 38 empty.
    EXPECT_EQ(common.cePrint(36)->Text(), u"PAC"_s);
    EXPECT_EQ(common.cePrint(38)->Text(), QString());  // no address at all
    EXPECT_EQ(common.cePrint(100)->Text(), QString());

    // A seventh organization no longer fits, so slot 1 refers to the attached statement and the
    // rest of the list stays empty.
    b.Row(orgs, 6, {{u"Name", u"Seventh PAC"}});
    b.C.PrintSchC1Print();
    EXPECT_EQ(common.cePrint(1)->Text(), u"Schedule Attached"_s);
    EXPECT_EQ(common.cePrint(8)->Text(), QString());

    // A 501(c)(3) has no Part I-C list, whatever the grid holds.
    b.N.ceGenExemptStatus->SetText(u"501(c)(3)"_s);
    b.C.PrintSchC1Print();
    EXPECT_EQ(common.cePrint(1)->Text(), QString());
}
