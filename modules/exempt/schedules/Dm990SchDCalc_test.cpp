// Schedule D's figures and what the 990 takes from them. The cases are
// small hand-worked returns; the demo food bank's Schedule D is checked in
// DemoSchD_test.cpp.

#include "modules/exempt/schedules/Dm990SchDCalc.h"

#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/RowEntry_fixture.h"
#include "modules/exempt/schedules/SchModules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A 990 return with its Schedule D module plugged in, as the module library
// makes them.
struct TSchDBed {
    // Declared before N, so members are built in this order: D exists before N's constructor runs
    // and is destroyed only after N.
    TDm990SchD D;
    TDmNClc N;
    TSchDBed()
    {
        // Every bed is a full 990 return; the page case later sets the 990-EZ answer on top of
        // this to turn the pages off.
        N.ceGenReturnType->SetText(u"990"_s);
        // Links the main module to the schedule modules; the first case checks the record targets
        // this leaves.
        ConnectScheduleModules(N);
    }
};

}  // namespace

// The main data module's remote records store Schedule D's: a record the
// module did not adopt would be carried unread, and its entries would never
// reach a page or a computation.
TEST(Dm990SchD, AdoptsTheRecordsThe990FileStores)
{
    TSchDBed bed;
    EXPECT_EQ(Dm990SchD, &bed.D);
    // Each pair is a remote record of the main module and the Schedule D record it must reach: the
    // eleven part records and the three lists, fourteen in all.
    const std::pair<TRemoteHeader*, TCalcHeader*> records[] = {
        {bed.N.ioSchDPart1, bed.D.ioSchDPart1},   {bed.N.ioSchDPart2, bed.D.ioSchDPart2},
        {bed.N.ioSchDPart3, bed.D.ioSchDPart3},   {bed.N.ioSchDPart4, bed.D.ioSchDPart4},
        {bed.N.ioSchDPart5, bed.D.ioSchDPart5},   {bed.N.ioSchDPart6, bed.D.ioSchDPart6},
        {bed.N.ioSchDPart7, bed.D.ioSchDPart7},   {bed.N.ioSchDPart10, bed.D.ioSchDPart10},
        {bed.N.ioSchDPart11, bed.D.ioSchDPart11}, {bed.N.ioSchDPart12, bed.D.ioSchDPart12},
        {bed.N.ioSchDPart13, bed.D.ioSchDPart13}, {bed.N.ioSchDInvestment, bed.D.ioSchDInvestment},
        {bed.N.ioSchDInvProgRel, bed.D.ioSchDInvProgRel}, {bed.N.ioSchDDescInv, bed.D.ioSchDDescInv},
    };
    // The tag in the failure message names the record whose target is wrong.
    for (const auto& [remote, own] : records)
        EXPECT_EQ(remote->Target(), own) << remote->Tag().toStdString();

    // Positions are the file format: a field that moved reads an older return into the wrong line.
    const std::pair<TSimpleHeader*, int> sizes[] = {
        {bed.D.ioSchDPart1, 10}, {bed.D.ioSchDPart2, 15}, {bed.D.ioSchDPart3, 11}, {bed.D.ioSchDPart4, 5},
        {bed.D.ioSchDPart5, 36}, {bed.D.ioSchDPart6, 16}, {bed.D.ioSchDPart7, 4},  {bed.D.ioSchDPart10, 1},
        {bed.D.ioSchDPart11, 5}, {bed.D.ioSchDPart12, 7}, {bed.D.ioSchDPart13, 7}};
    // MaxP1 must equal the number of fields the header declares for the record; Part V's 36 is its
    // twelve current-year fields plus six for each of the four back years, 12 + 4 × 6.
    for (const auto& [record, size] : sizes)
        EXPECT_EQ(record->MaxP1(), size) << record->Tag().toStdString();
    // Positions count from 1 in the header's declaration order: ceD5EndowmntInvestCurrYr is the
    // ninth current-year field, ceD5EndowmntBegYrBack1 the thirteenth, and
    // ceD5EndowmntInvestYrBack4 the thirty-sixth.
    const std::pair<TCalcElement*, int> positions[] = {
        {bed.D.ceD1InformGranteeYN, 10},       {bed.D.ceD2EasementSatsfyReqsYN, 15}, {bed.D.ceD3SigUseOtherDesc, 11},
        {bed.D.ceD4IncludAmtYN, 5},            {bed.D.ceD5EndowmntInvestCurrYr, 9},  {bed.D.ceD5ListSchdRYN, 12},
        {bed.D.ceD5EndowmntBegYrBack1, 13},    {bed.D.ceD5EndowmntInvestYrBack4, 36}, {bed.D.ceD6EquipBookval, 16},
        {bed.D.ceD7HldEqtyIntMthdVal, 4},      {bed.D.ceD12Other2, 7},               {bed.D.ceD13InvestExpense, 5},
    };
    // The element's own header, looked up at the element's position, must hand back that same
    // element.
    for (const auto& [element, position] : positions)
        EXPECT_EQ(static_cast<TSimpleHeader*>(element->Header())->Field(position), element)
            << element->Name().toStdString();
}

// ---------------------------------------------------------------- Parts IV and V

TEST(Dm990SchD, EscrowEndingBalanceIsBeginningPlusAdditionsLessDistributions)
{
    TSchDBed bed;
    bed.D.ceD4BeginAssetBal->SetText(u"5000"_s);
    bed.D.ceD4AddAssetYr->SetText(u"1200"_s);
    bed.D.ceD4DestribAssetYr->SetText(u"7000"_s);
    bed.D.CalcSchD3to5();
    // 5000 + 1200 − 7000 = −800: distributing more than the account held is not clamped at zero.
    EXPECT_EQ(bed.D.ceD4EndAssetBal->Text(), u"-800"_s);

    // With all three inputs blank, the rerun must replace the −800 left by the first calculation.
    BlankOutElements({bed.D.ceD4BeginAssetBal, bed.D.ceD4AddAssetYr, bed.D.ceD4DestribAssetYr});
    bed.D.CalcSchD3to5();
    EXPECT_EQ(bed.D.ceD4EndAssetBal->Text(), QString());  // an untouched line prints blank
}

// Every column of the endowment table is one year's own line 1g; a figure in
// the wrong column, or a column added into another, would show here.
TEST(Dm990SchD, EachEndowmentColumnEndsAtItsOwnBalance)
{
    TSchDBed bed;
    // One pass per column: the chosen column gets figures, and every other column must stay blank.
    for (size_t year = 0; year < bed.D.Endowment.size(); ++year) {
        SCOPED_TRACE(year);
        // Each pass first blanks every column's inputs, so figures set in the previous pass cannot
        // leak into this one.
        for (const auto& column : bed.D.Endowment)
            BlankOutElements({column.Beg, column.Contr, column.Invest, column.Grant, column.Other, column.Admin});
        const auto& c = bed.D.Endowment[year];
        c.Beg->SetText(u"1000"_s);
        c.Contr->SetText(u"200"_s);
        c.Invest->SetText(u"50"_s);
        c.Grant->SetText(u"100"_s);
        c.Other->SetText(u"30"_s);
        c.Admin->SetText(u"20"_s);
        bed.D.CalcSchD3to5();
        // Columns without input must print blank, not zero.
        for (size_t other = 0; other < bed.D.Endowment.size(); ++other)
            EXPECT_EQ(bed.D.Endowment[other].EndOfYear->Text(), other == year ? u"1100"_s : QString());
    }
    // Losses can take the fund below zero; the line shows it.
    const auto& current = bed.D.Endowment[0];
    // The loop's last pass blanked the current column, so only these two figures count: 1000 −
    // 2000 = −1000.
    current.Beg->SetText(u"1000"_s);
    current.Invest->SetText(u"-2000"_s);
    bed.D.CalcSchD3to5();
    EXPECT_EQ(current.EndOfYear->Text(), u"-1000"_s);
}

// ---------------------------------------------------------------- Parts VI and VII, the Part X feed

TEST(Dm990SchD, LandBuildingsAndEquipmentGivePartXLineTen)
{
    TSchDBed bed;
    TDm990SchD& d = bed.D;
    // Each Part VI line's book value is its two costs less the amount in its ceD6…Desc field: land
    // is 100 + 50000 − 400 = 49700.
    d.ceD6LandCostInv->SetText(u"100"_s);
    d.ceD6LandCostOthr->SetText(u"50000"_s);
    d.ceD6LandDesc->SetText(u"400"_s);  // land does not depreciate, but an entry still counts
    d.ceD6BldsCostInv->SetText(u"200000"_s);
    d.ceD6LBldsDesc->SetText(u"80000"_s);
    d.ceD6LeasImpCostOthr->SetText(u"12000"_s);
    d.ceD6LeasImpDesc->SetText(u"3000"_s);
    d.ceD6EquipCostOthr->SetText(u"9000"_s);
    d.ceD6EquipDesc->SetText(u"9000"_s);
    // The row's book value is 7000 − 1000 = 6000; its blank CostBasisOther reads zero.
    AddRow(d.soSchDDescInv, {{u"Description", u"Rental lot"}, {u"CostBasisInv", u"7000"}, {u"Depr", u"1000"}});
    // Totals only the Part VI list's calculator, before the full recalculation reads its totals.
    bed.N.CalculateAllSchedules(d.csSchDDescInv);
    bed.N.RecalcAll();

    EXPECT_EQ(d.ceD6LandBookVal->Text(), u"49700"_s);
    EXPECT_EQ(d.ceD6LBldsBookVal->Text(), u"120000"_s);
    EXPECT_EQ(d.ceD6LeasImpBookVal->Text(), u"9000"_s);
    // Equipment's 9000 − 9000 prints 0, unlike the blank of an untouched line.
    EXPECT_EQ(d.ceD6EquipBookval->Text(), u"0"_s);
    EXPECT_EQ(d.soSchDDescInv->GetSchItem(0, u"BookValue")->Text(), u"6000"_s);
    EXPECT_EQ(d.ceD6OtherBookval->Text(), u"6000"_s);
    // Part VI total: 49700 + 120000 + 9000 + 0 + 6000 = 184700.
    EXPECT_EQ(d.ceD6BookvalTot->Text(), u"184700"_s);

    EXPECT_EQ(bed.N.ce3IVFA->Text(), u"278100"_s);
    EXPECT_EQ(bed.N.ce3IVFAAccumDepr->Text(), u"93400"_s);
    EXPECT_EQ(bed.N.cc3IVNetFAB->Text(), u"184700"_s);
    EXPECT_EQ(bed.N.cc3IVTotAssetsB->Text(), u"184700"_s);
    // The Part IV answer for land, buildings and equipment comes out true, though nothing in this
    // case sets it directly.
    EXPECT_TRUE(bed.N.cerscbLandBE->AsBoolean());
}

// A return whose land, buildings and equipment were entered on the balance
// sheet before Schedule D was filled keeps them until Part VI holds an entry.
TEST(Dm990SchD, AnEmptyPartVILeavesTheBalanceSheetEntriesStanding)
{
    TSchDBed bed;
    bed.N.ce3IVFA->SetText(u"1402600"_s);
    bed.N.ce3IVFAAccumDepr->SetText(u"850100"_s);
    bed.N.RecalcAll();
    EXPECT_EQ(bed.N.ce3IVFA->Text(), u"1402600"_s);
    EXPECT_EQ(bed.N.ce3IVFAAccumDepr->Text(), u"850100"_s);
    // With Part VI empty, the balance sheet's own entries stand and give 1402600 − 850100 =
    // 552500.
    EXPECT_EQ(bed.N.cc3IVNetFAB->Text(), u"552500"_s);

    bed.D.ceD6LandCostOthr->SetText(u"180000"_s);
    bed.N.RecalcAll();
    EXPECT_EQ(bed.N.ce3IVFA->Text(), u"180000"_s);
    EXPECT_EQ(bed.N.ce3IVFAAccumDepr->Text(), QString());
    EXPECT_EQ(bed.N.cc3IVNetFAB->Text(), u"180000"_s);
}

TEST(Dm990SchD, SecuritiesAndProgramRelatedInvestmentsGivePartXLinesTwelveAndThirteen)
{
    TSchDBed bed;
    TDm990SchD& d = bed.D;
    // Part VII's total is the two fixed lines plus the list: 1000 + 2000 + 4000 + 500 = 7500, the
    // list alone giving 4500.
    d.ceD7FinDerivBookVal->SetText(u"1000"_s);
    d.ceD7HldEqtyIntBookVal->SetText(u"2000"_s);
    AddRow(d.soSchDInvestment, {{u"Description", u"Bond fund"}, {u"BookValue", u"4000"}, {u"Method", u"M"}});
    AddRow(d.soSchDInvestment, {{u"Description", u"Notes"}, {u"BookValue", u"500"}, {u"Method", u"C"}});
    AddRow(d.soSchDInvProgRel, {{u"Description", u"Loan to co-op"}, {u"BookValue", u"7500"}});
    // With a null sender, both lists come out totalled here.
    bed.N.CalculateAllSchedules(nullptr);
    bed.N.RecalcAll();

    EXPECT_EQ(d.ceD7OtherBookVal->Text(), u"4500"_s);
    EXPECT_EQ(d.ceD7BookValTot->Text(), u"7500"_s);
    EXPECT_EQ(bed.N.cc3IVSecuritiesOthB->Text(), u"7500"_s);
    // The detail line reads "See Detail" while the program-related list has rows.
    EXPECT_EQ(d.ceD8InvstProgRelDtl->Text(), u"See Detail"_s);
    EXPECT_EQ(d.ceD8InvstProgRelTot->Text(), u"7500"_s);
    EXPECT_EQ(bed.N.cebsProgRelB->Text(), u"7500"_s);
    EXPECT_EQ(bed.N.cc3IVTotAssetsB->Text(), u"15000"_s);

    // The list emptied: no detail, and line 13 no longer carries the old total.
    d.soSchDInvProgRel->Clear();
    bed.N.CalculateAllSchedules(d.csSchDInvProgRel);
    EXPECT_EQ(d.ceD8InvstProgRelDtl->Text(), QString());
    EXPECT_EQ(d.ceD8InvstProgRelTot->Text(), QString());
    EXPECT_EQ(bed.N.cebsProgRelB->Text(), QString());
}

// A grid total that is not above zero is left off the form's line, and the
// column total then counts it as nothing.
TEST(Dm990SchD, ANegativeListTotalLeavesItsLineEmpty)
{
    TSchDBed bed;
    TDm990SchD& d = bed.D;
    AddRow(d.soSchDDescInv, {{u"Description", u"Lot"}, {u"CostBasisInv", u"1000"}, {u"Depr", u"3000"}});
    d.ceD6BldsCostInv->SetText(u"5000"_s);
    bed.N.CalculateAllSchedules(nullptr);
    bed.N.RecalcAll();
    // The row itself keeps its negative book value: 1000 − 3000 = −2000.
    EXPECT_EQ(d.soSchDDescInv->GetSchItem(0, u"BookValue")->Text(), u"-2000"_s);
    EXPECT_EQ(d.ceD6OtherBookval->Text(), QString());
    // Only the book-value total is dropped; the cost column still totals 1000.
    EXPECT_EQ(d.ceD6OtherCostInv->Text(), u"1000"_s);
    // The 5000 comes from buildings alone; the list's −2000 is neither shown nor subtracted.
    EXPECT_EQ(d.ceD6BookvalTot->Text(), u"5000"_s);
}

// Lists of large holdings: totals past two billion dollars are whole-dollar
// figures like any other and must not wrap into negatives.
TEST(Dm990SchD, ListTotalsHoldFiguresBeyondTwoBillion)
{
    TSchDBed bed;
    TDm990SchD& d = bed.D;
    // Three rows of 1,500,000,000 make 4,500,000,000, above both 2,147,483,647 and 4,294,967,296,
    // so neither a signed nor an unsigned 32-bit total could hold it.
    for (int i = 0; i < 3; ++i) {
        AddRow(d.soSchDInvestment, {{u"Description", u"Fund"}, {u"BookValue", u"1500000000"}});
        AddRow(d.soSchDInvProgRel, {{u"Description", u"Loan"}, {u"BookValue", u"1500000000"}});
        // Each tower row's book value is 1,500,000,000 + 1,000,000,000 − 900,000,000 =
        // 1,600,000,000; three rows make 4,800,000,000.
        AddRow(d.soSchDDescInv, {{u"Description", u"Tower"},
                                 {u"CostBasisInv", u"1500000000"},
                                 {u"CostBasisOther", u"1000000000"},
                                 {u"Depr", u"900000000"}});
    }
    bed.N.CalculateAllSchedules(nullptr);
    bed.N.RecalcAll();
    EXPECT_EQ(d.ceD7OtherBookVal->Text(), u"4500000000"_s);
    EXPECT_EQ(d.ceD8InvstProgRelTot->Text(), u"4500000000"_s);
    EXPECT_EQ(d.ceD6OtherCostInv->Text(), u"4500000000"_s);
    EXPECT_EQ(d.ceD6OtherCostOthr->Text(), u"3000000000"_s);
    EXPECT_EQ(d.ceD6OtherDepr->Text(), u"2700000000"_s);
    EXPECT_EQ(d.ceD6OtherBookval->Text(), u"4800000000"_s);
    EXPECT_EQ(bed.N.ce3IVFA->Text(), u"7500000000"_s);
    EXPECT_EQ(bed.N.cc3IVNetFAB->Text(), u"4800000000"_s);
    EXPECT_EQ(bed.N.cc3IVSecuritiesOthB->Text(), u"4500000000"_s);
    EXPECT_EQ(bed.N.cebsProgRelB->Text(), u"4500000000"_s);
}

// The balance sheet's list of other assets and liabilities is the 990's own;
// its totals reach Schedule D's Parts IX and X, federal income taxes included.
TEST(Dm990SchD, OtherAssetsAndLiabilitiesComeFromTheBalanceSheetLists)
{
    TSchDBed bed;
    AddRow(bed.N.soOthAss, {{u"Description", u"Deposits"}, {u"Amount", u"6500"}});
    AddRow(bed.N.soOthLiab, {{u"Description", u"Accrued vacation"}, {u"Amount", u"18400"}});
    bed.D.ceD10OthrLiabFedTax->SetText(u"1600"_s);
    // The list calculation alone carries these figures; no full recalculation runs in this case.
    bed.N.CalculateAllSchedules(nullptr);
    EXPECT_EQ(bed.D.ceD9OthrAsstDtl->Text(), u"6500"_s);
    EXPECT_EQ(bed.D.ceD10OthrLiabAmt->Text(), u"20000"_s);
    EXPECT_EQ(bed.N.cc3IVOtherLiabB->Text(), u"20000"_s);
}

// ---------------------------------------------------------------- the form's Parts XI and XII

TEST(Dm990SchD, ReconciliationsShowWhatIsStillNeededToBalance)
{
    TSchDBed bed;
    TDm990SchD& d = bed.D;
    bed.N.cecntOther->SetText(u"9000"_s);  // total revenue on the 990: 9,000
    // Audited revenue of 10000, less the items it includes that the 990 does not (700 + 400 + 100
    // = 1200), gives 8800.
    d.ceD12TotRevGain->SetText(u"10000"_s);
    d.ceD12UnrealizedGains->SetText(u"700"_s);
    d.ceD12DonatdSvc->SetText(u"400"_s);
    d.ceD12Other->SetText(u"100"_s);
    // Other2 is an amount on the 990 but not in the audited figure; added back, it gives 8800 + 50
    // = 8850.
    d.ceD12Other2->SetText(u"50"_s);
    d.ceD13TotExpensLoss->SetText(u"3000"_s);
    d.ceD13LossRetd->SetText(u"250"_s);
    d.ceD13InvestExpense->SetText(u"125"_s);
    bed.N.RecalcAll();

    EXPECT_EQ(bed.N.ceSumTotRevenue->Text(), u"9000"_s);
    EXPECT_EQ(d.ceD12RecnRevAudtSum1->Text(), u"1200"_s);
    EXPECT_EQ(d.ceD12RecnRevAudtDiff1->Text(), u"8800"_s);
    EXPECT_EQ(d.ceD12RecnRevAudtSum2->Text(), u"50"_s);
    EXPECT_EQ(d.ceD12RecnRevAudtDiff2->Text(), u"8850"_s);
    // The balance is what remains between the 990's total and the reconciled figure: 9000 − 8850 =
    // 150.
    EXPECT_EQ(d.ceD12BalanceAmt->Text(), u"150"_s);

    // Expenses follow the same steps: 3000 − 250 = 2750, then 2750 + 125 = 2875.
    EXPECT_EQ(d.ceD13RecnExpAudtSum1->Text(), u"250"_s);
    EXPECT_EQ(d.ceD13RecnExpAudtDiff1->Text(), u"2750"_s);
    EXPECT_EQ(d.ceD13RecnExpAudtSum2->Text(), u"125"_s);
    EXPECT_EQ(d.ceD13RecnExpAudtDiff2->Text(), u"2875"_s);
    // The 990's total expenses are not set here, so the expected balance is derived from whatever
    // that total comes to.
    EXPECT_EQ(d.ceD13BalanceAmt->Text(), QString::number(bed.N.ceSumTotExp->AsAmount() - 2875));
    // Computed on a 990 whether or not the page is in use.
    EXPECT_FALSE(d.InputSchD11GetInUse(bed.N));
}

// ---------------------------------------------------------------- pages in use

TEST(Dm990SchD, PagesFollowThePartFourAnswersAndNeverAppearOnA990EZ)
{
    struct TCase {
        const char* Answer;
        // A pointer to a TDmNClc member lets each row name which Part IV answer to set on a fresh
        // bed.
        TCalcElement* TDmNClc::* Element;
        bool D1, D3, D6, D11;
    };
    // Each answer turns on one input page: D1 for donor advised funds and easements; D3 for art,
    // escrow and endowments; D6 for the balance-sheet items; D11 for audited statements. The
    // consolidated-only answer turns on none.
    const TCase cases[] = {
        {"donor advised funds", &TDmNClc::cersDonorAdvised, true, false, false, false},
        {"easements", &TDmNClc::cersEasement, true, false, false, false},
        {"art", &TDmNClc::cersArtCollection, false, true, false, false},
        {"escrow", &TDmNClc::cersCreditRepair, false, true, false, false},
        {"endowments", &TDmNClc::cersQuasiEndowments, false, true, false, false},
        {"land", &TDmNClc::cerscbLandBE, false, false, true, false},
        {"securities", &TDmNClc::cerscbInvOthrSec, false, false, true, false},
        {"program-related", &TDmNClc::cerscbInvProgRel, false, false, true, false},
        {"other assets", &TDmNClc::cerscbOthrAsset, false, false, true, false},
        {"other liabilities", &TDmNClc::cerscbOthrLiab, false, false, true, false},
        {"FIN 48", &TDmNClc::cerscbFIN48, false, false, true, false},
        {"audited", &TDmNClc::cersGAAP, false, false, false, true},
        {"consolidated only", &TDmNClc::cersConsolFiler, false, false, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Answer);
        // A new bed for each case, so only one answer is ever set.
        TSchDBed bed;
        (bed.N.*c.Element)->SetText(u"Y"_s);
        EXPECT_EQ(bed.D.InputSchD1GetInUse(bed.N), c.D1);
        EXPECT_EQ(bed.D.InputSchD3GetInUse(bed.N), c.D3);
        EXPECT_EQ(bed.D.InputSchD6GetInUse(bed.N), c.D6);
        EXPECT_EQ(bed.D.InputSchD11GetInUse(bed.N), c.D11);
        // Marking the return a 990-EZ must turn every page off, even with the answer still set.
        bed.N.ceFile990EZ->SetText(u"Y"_s);
        EXPECT_FALSE(bed.D.InputSchD1GetInUse(bed.N) || bed.D.InputSchD3GetInUse(bed.N)
                     || bed.D.InputSchD6GetInUse(bed.N) || bed.D.InputSchD11GetInUse(bed.N));
    }
}

// ---------------------------------------------------------------- rollover

TEST(Dm990SchD, RolloverMovesBalancesOnAndEmptiesTheYearsActivity)
{
    TSchDBed bed;
    TDm990SchD& d = bed.D;
    d.ceD1TotNumDonorFnd->SetText(u"4"_s);
    d.ceD1InformDonorAssetYN->SetText(u"Y"_s);
    d.ceD2TotConsrvtnEasmnt->SetText(u"3"_s);
    d.ceD2NumEasmntMod->SetText(u"1"_s);
    d.ceD2StaffHrsMonitoring->SetText(u"40"_s);
    d.ceD3SFAS116RevIncluded->SetText(u"900"_s);
    d.ceD3SignificantUseOther->SetText(u"Y"_s);
    d.ceD3SigUseOtherDesc->SetText(u"Touring"_s);
    d.ceD3DonateYN->SetText(u"N"_s);
    d.ceD4BeginAssetBal->SetText(u"100"_s);
    d.ceD4AddAssetYr->SetText(u"50"_s);
    d.ceD4IntermediaryYN->SetText(u"Y"_s);
    d.ceD4IncludAmtYN->SetText(u"Y"_s);
    const char16_t* beg[] = {u"1000", u"900", u"800", u"700", u"600"};
    for (size_t year = 0; year < d.Endowment.size(); ++year) {
        d.Endowment[year].Beg->SetText(QString::fromUtf16(beg[year]));
        d.Endowment[year].Contr->SetText(u"10"_s);
    }
    d.ceD5EstHeldPermantEndow->SetText(u"60"_s);
    d.ceD5EndowmntRelatedYN->SetText(u"N"_s);
    d.ceD6BldsCostInv->SetText(u"5000"_s);
    d.ceD6LBldsDesc->SetText(u"2000"_s);
    d.ceD7FinDerivBookVal->SetText(u"800"_s);
    d.ceD7FinDerivMthdVal->SetText(u"M"_s);
    d.ceD10OthrLiabFedTax->SetText(u"300"_s);
    d.ceD12TotRevGain->SetText(u"9000"_s);
    d.ceD11Other->SetText(u"1"_s);
    AddRow(d.soSchDInvestment, {{u"Description", u"Fund"}, {u"BookValue", u"10"}, {u"Method", u"C"}});
    AddRow(d.soSchDDescInv, {{u"Description", u"Lot"}, {u"CostBasisInv", u"10"}});
    // The ending balances are computed before the rollover step, since they are what moves into
    // next year: escrow 100 + 50 = 150, and the current endowment column 1000 + 10 = 1010.
    d.CalcSchD3to5();
    bed.N.RolloverSteps.SchD();

    EXPECT_EQ(d.ceD1TotNumDonorFnd->Text(), QString());
    // Standing answers survive: the donor-information answer stays while the count of funds is
    // emptied.
    EXPECT_EQ(d.ceD1InformDonorAssetYN->Text(), u"Y"_s);
    EXPECT_EQ(d.ceD2TotConsrvtnEasmnt->Text(), u"3"_s);
    EXPECT_EQ(d.ceD2NumEasmntMod->Text(), QString());
    EXPECT_EQ(d.ceD2StaffHrsMonitoring->Text(), QString());
    EXPECT_EQ(d.ceD3SFAS116RevIncluded->Text(), QString());
    // Not every yes/no answer stands: the donation answer is emptied, while the description of
    // other significant use stays.
    EXPECT_EQ(d.ceD3DonateYN->Text(), QString());
    EXPECT_EQ(d.ceD3SigUseOtherDesc->Text(), u"Touring"_s);
    // Last year's ending escrow balance, 150, becomes this year's beginning; the year's additions
    // are emptied.
    EXPECT_EQ(d.ceD4BeginAssetBal->Text(), u"150"_s);
    EXPECT_EQ(d.ceD4AddAssetYr->Text(), QString());
    EXPECT_EQ(d.ceD4IntermediaryYN->Text(), u"Y"_s);
    EXPECT_EQ(d.ceD4IncludAmtYN->Text(), QString());

    // Current column: only last year's ending balance; the back columns: last
    // year's current and first three back columns.
    EXPECT_EQ(d.Endowment[0].Beg->Text(), u"1010"_s);
    EXPECT_EQ(d.Endowment[0].Contr->Text(), QString());
    const char16_t* movedBeg[] = {u"1000", u"900", u"800", u"700"};
    for (size_t year = 1; year < d.Endowment.size(); ++year) {
        // Each back column takes the column one year newer, contributions included: beginnings
        // 1000, 900, 800, 700. The oldest column's 600 is dropped.
        EXPECT_EQ(d.Endowment[year].Beg->Text(), QString::fromUtf16(movedBeg[year - 1])) << year;
        EXPECT_EQ(d.Endowment[year].Contr->Text(), u"10"_s) << year;
    }
    EXPECT_EQ(d.ceD5EstHeldPermantEndow->Text(), QString());
    EXPECT_EQ(d.ceD5EndowmntRelatedYN->Text(), u"N"_s);

    // Part VI is next year's year-end figures: none is known yet.
    EXPECT_EQ(d.ceD6BldsCostInv->Text(), QString());
    EXPECT_EQ(d.ceD6LBldsDesc->Text(), QString());
    EXPECT_EQ(d.ceD7FinDerivBookVal->Text(), QString());
    // The valuation method stays while the book value is emptied.
    EXPECT_EQ(d.ceD7FinDerivMthdVal->Text(), u"M"_s);
    for (const TCalcElement* emptied : {d.ceD10OthrLiabFedTax, d.ceD12TotRevGain, d.ceD11Other})
        EXPECT_EQ(emptied->Text(), QString()) << emptied->Name().toStdString();

    // List rows survive with their descriptions and methods; only the amounts are emptied.
    ASSERT_EQ(d.soSchDInvestment->RowCount(), 1);
    EXPECT_EQ(d.soSchDInvestment->GetSchItem(0, u"Description")->Text(), u"Fund"_s);
    EXPECT_EQ(d.soSchDInvestment->GetSchItem(0, u"Method")->Text(), u"C"_s);
    EXPECT_EQ(d.soSchDInvestment->GetSchItem(0, u"BookValue")->Text(), QString());
    ASSERT_EQ(d.soSchDDescInv->RowCount(), 1);
    EXPECT_EQ(d.soSchDDescInv->GetSchItem(0, u"Description")->Text(), u"Lot"_s);
    EXPECT_EQ(d.soSchDDescInv->GetSchItem(0, u"CostBasisInv")->Text(), QString());
}
