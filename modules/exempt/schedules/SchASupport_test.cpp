/*
 * Checks the Part II, III and V calculations by writing entries as text into a fresh TDm990SchA,
 * calling one Calc method, and comparing chosen elements' text with expected strings. Cases are
 * tables of pointers to members paired with text, so each case names only the elements it cares
 * about. The Part V tests start from one complete set of entries and lay each case's changes over
 * it before the calculation.
 */
#include "modules/exempt/schedules/Dm990SchACalc.h"

#include "host/runtime/calc/CalcSchedule.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

using TMember = TCalcElement* TDm990SchA::*;
using TEntries = std::vector<std::pair<TMember, const char16_t*>>;

// Entries are written in list order, so a later pair for the same member overrides an earlier one;
// the Part V edge cases rely on this to change or blank single entries of the base set.
void Enter(TDm990SchA& a, const TEntries& entries)
{
    for (const auto& [member, value] : entries)
        (a.*member)->SetText(QString::fromUtf16(value));
}

// A failure message carries the case name and the element's Name, so the failing line and the
// failing case can both be found from one table-driven loop.
void Expect(TDm990SchA& a, const TEntries& expected, const char* name)
{
    for (const auto& [member, value] : expected)
        EXPECT_EQ((a.*member)->Text(), QString::fromUtf16(value)) << name << ": " << (a.*member)->Name().toStdString();
}

// One table row holds a name for messages, the entries to write, and the results to expect after
// the calculation.
struct TSupportCase {
    const char* Name;
    TEntries Entries;
    TEntries Expected;
};

}  // namespace

// ---------------------------------------------------------------- Part II

TEST(CalcSchAPart2, PublicSupportPercentage)
{
    using A = TDm990SchA;
    // Some cases also enter fields the calculation never reads, such as last year's percentage or
    // the test boxes, to show that the result ignores them and that their text is left as entered.
    const TSupportCase cases[] = {
        {"nothing entered: no totals, no percentage, no test met", {},
         {{&A::ceA2PubSupTot, u""}, {&A::ceA2PubSupTotL2, u""}, {&A::ceA2TotSupAll, u""},
          {&A::ceA2PublicSupCurYr, u""}}},
        {"columns and lines add up; 12,345 of 67,890 is 18.18 %",
         {{&A::ceA2PubSupGiftGrantPrior4, u"2000"}, {&A::ceA2PubSupTaxRevPrior4, u"300"},
          {&A::ceA2PubSupValSVCPrior4, u"45"}, {&A::ceA2PubSupGiftGrantCurYr, u"10000"},
          {&A::ceA2TotSupGrosIncPrior2, u"50000"}, {&A::ceA2TotSupNetIncPrior1, u"4545"},
          {&A::ceA2TotSupOthrIncCurYr, u"1000"}},
         {{&A::ceA2PubSupGiftGrantTot, u"12000"}, {&A::ceA2PubSupTaxRevTot, u"300"},
          {&A::ceA2PubSupValSVCTot, u"45"}, {&A::ceA2PubSupTotPrYr4, u"2345"}, {&A::ceA2PubSupTotPrYr3, u""},
          {&A::ceA2PubSupTotCurYr, u"10000"}, {&A::ceA2PubSupTot, u"12345"}, {&A::ceA2PubSupTotL2, u"12345"},
          {&A::ceA2TotSupGrosInc, u"50000"}, {&A::ceA2TotSupNetInc, u"4545"}, {&A::ceA2TotSupOthrInc, u"1000"},
          {&A::ceA2TotSupAll, u"67890"}, {&A::ceA2PublicSupCurYr, u"18.18"}}},
        {"line 5 comes off the five years' public support",
         {{&A::ceA2PubSupGiftGrantPrior4, u"200000"}, {&A::ceA2PubSupGiftGrantCurYr, u"300000"},
          {&A::ceA2ExceedsPers2Pct, u"100000"}},
         {{&A::ceA2PubSupTot, u"500000"}, {&A::ceA2PubSupTotL2, u"400000"}, {&A::ceA2TotSupAll, u"500000"},
          {&A::ceA2PublicSupCurYr, u"80"}}},
        {"total support of zero gives no percentage and no division",
         {{&A::ceA2PubSupGiftGrantCurYr, u"1000"}, {&A::ceA2TotSupNetIncCurYr, u"-1000"}},
         {{&A::ceA2PubSupTotL2, u"1000"}, {&A::ceA2TotSupAll, u"0"}, {&A::ceA2PublicSupCurYr, u""}}},
        {"exactly a third shows 33.33",
         {{&A::ceA2PubSupGiftGrantCurYr, u"1000"}, {&A::ceA2TotSupGrosIncCurYr, u"2000"}},
         {{&A::ceA2PublicSupCurYr, u"33.33"}}},
        {"a dollar short of a third shows 33.32",
         {{&A::ceA2PubSupGiftGrantCurYr, u"1000"}, {&A::ceA2TotSupGrosIncCurYr, u"2001"},
          {&A::ceA2PublicSupPriorYr, u"35.2"}},
         {{&A::ceA2PublicSupCurYr, u"33.32"}}},
        {"the test boxes are the preparer's answers: a computation never clears them",
         {{&A::ceA2PubSupGiftGrantCurYr, u"100"}, {&A::ceA2TotSupGrosIncCurYr, u"900"},
          {&A::ceA23rdTestStopCurYr, u"Y"}, {&A::ceA2TenPctTestStopCurYr, u"Y"}},
         {{&A::ceA2PublicSupCurYr, u"10"}, {&A::ceA23rdTestStopCurYr, u"Y"}, {&A::ceA2TenPctTestStopCurYr, u"Y"}}},
        {"amounts beyond 32 bits",
         {{&A::ceA2PubSupGiftGrantPrior4, u"4000000000000"}, {&A::ceA2PubSupGiftGrantCurYr, u"5000000000000"},
          {&A::ceA2TotSupGrosIncCurYr, u"1000000000000"}},
         {{&A::ceA2PubSupTot, u"9000000000000"}, {&A::ceA2TotSupAll, u"10000000000000"},
          {&A::ceA2PublicSupCurYr, u"90"}}},
    };
    // A new TDm990SchA for each case keeps one case's entries and results from leaking into the
    // next.
    for (const TSupportCase& c : cases) {
        TDm990SchA a;
        Enter(a, c.Entries);
        a.CalcSchAPart2();
        Expect(a, c.Expected, c.Name);
    }
}

// ---------------------------------------------------------------- Part III

TEST(CalcSchAPart3, SupportAndInvestmentIncomePercentages)
{
    using A = TDm990SchA;
    // The prior-year percentages entered in one case are only read here as input, never as part of
    // the current-year result.
    const TSupportCase cases[] = {
        {"public support is all the support: 100 %, and no investment income shows 0",
         {{&A::ceA3GiftGrantRcvdPrYr4, u"1000"}, {&A::ceA3GrosRcptRelTxExmpPrYr3, u"200"},
          {&A::ceA3GrosRcptActPrYr2, u"30"}, {&A::ceA3TxRevLvyPrYr1, u"4"}, {&A::ceA3ValSvcNoChCurYr, u"5000"}},
         {{&A::ceA3GiftGrantRcvdTot, u"1000"}, {&A::ceAA3PubSupTotPrYr3, u"200"}, {&A::ceAA3PubSupTotCurYr, u"5000"},
          {&A::ceAA3PubSupTot, u"6234"}, {&A::ceA3PublicSupTotal, u"6234"}, {&A::ceA3TotalSupPrYr4, u"1000"},
          {&A::ceA3TotalSupTot, u"6234"}, {&A::ceA3PubSupPctCurYr, u"100"}, {&A::ceA3PubSupInvPctCurYr, u"0"}}},
        {"nothing entered: lines 15 and 17 stay empty", {},
         {{&A::ceA3TotalSupTot, u""}, {&A::ceA3PubSupPctCurYr, u""}, {&A::ceA3PubSupInvPctCurYr, u""}}},
        {"total support of zero: lines 15 and 17 stay empty",
         {{&A::ceA3GiftGrantRcvdCurYr, u"500"}, {&A::ceA3TSNetIncFrBusCurYr, u"-500"}},
         {{&A::ceA3TotalSupTot, u"0"}, {&A::ceA3PubSupPctCurYr, u""}, {&A::ceA3PubSupInvPctCurYr, u""}}},
        {"disqualified persons' and excess amounts come off; investment income counts in total support",
         {{&A::ceA3GiftGrantRcvdCurYr, u"6000"}, {&A::ceA3GrosRcptRelTxExmpCurYr, u"4000"},
          {&A::ceA3AmtFrDisqualPersCurYr, u"1000"}, {&A::ceA3AmtsInclExceedPrYr1, u"500"},
          {&A::ceA3TSGrosIncomeCurYr, u"2000"}, {&A::ceA3TSUnrelBusTxIncPrYr2, u"300"},
          {&A::ceA3TSNetIncFrBusCurYr, u"700"}, {&A::ceA3TSOtherIncCurYr, u"1000"}},
         {{&A::ceA3AmtDisqExcsTotCurYr, u"1000"}, {&A::ceA3AmtDisqExcsTotPrYr1, u"500"},
          {&A::ceA3AmtDisqExcsTot, u"1500"}, {&A::ceA3PublicSupTotal, u"8500"},
          {&A::ceA3TSGrIncUnrlBTxTotCur, u"2000"}, {&A::ceA3TSGrIncUnrlBTxTot, u"2300"},
          {&A::ceA3ceA3TSNetIncFrBusTot, u"700"}, {&A::ceA3ceA3TSOtherIncTot, u"1000"},
          {&A::ceA3TotalSupCurYr, u"13700"}, {&A::ceA3TotalSupPrYr2, u"300"}, {&A::ceA3TotalSupTot, u"14000"},
          {&A::ceA3PubSupPctCurYr, u"60.71"}, {&A::ceA3PubSupInvPctCurYr, u"16.43"}}},
        {"investment income counts in total support and has its own percentage",
         {{&A::ceA3GiftGrantRcvdCurYr, u"600"}, {&A::ceA3TSGrosIncomeCurYr, u"400"},
          {&A::ceA3PubSupPctPrYr, u"70"}, {&A::ceA3PubSupInvPctPrYr, u"0"}},
         {{&A::ceA3PubSupPctCurYr, u"60"}, {&A::ceA3PubSupInvPctCurYr, u"40"}}},
        {"public support of exactly a third shows 33.33",
         {{&A::ceA3GiftGrantRcvdCurYr, u"100"}, {&A::ceA3TSNetIncFrBusCurYr, u"200"}},
         {{&A::ceA3PubSupPctCurYr, u"33.33"}}},
    };
    // As in Part II, each case gets a new object, so every case starts from nothing entered.
    for (const TSupportCase& c : cases) {
        TDm990SchA a;
        Enter(a, c.Entries);
        a.CalcSchAPart3();
        Expect(a, c.Expected, c.Name);
    }
}

// ---------------------------------------------------------------- Part V

namespace {

// A Type III non-functionally integrated supporting organization with
// figures in every section.
TEntries Part5Entries()
{
    using A = TDm990SchA;
    // The first two entries decide whether Part V is worked out at all; the test further down
    // swaps each of them. The discount entry is never read by CalcSchAPart5, as the comment on
    // Section B's expected figures notes.
    return {{&A::ceSchANonPriv, u"Disqual"},   {&A::ceA1TypeSupportOrg, u"4"},
            {&A::ceA5STCGPY, u"10000"},        {&A::ceA5RecovPY, u"2000"},
            {&A::ceA5OthGrossPY, u"88000"},    {&A::ceA5ZazPY, u"5000"},
            {&A::ceA5OpExpPY, u"3000"},        {&A::ceA5OthExpPY, u"2000"},
            {&A::ceA5STCG, u"1000"},           {&A::ceA5OthGross, u"500"},
            {&A::ceA5OpExp, u"2000"},          {&A::ceA5AvgSecurPY, u"900000"},
            {&A::ceA5AvgCashBalPY, u"80000"},  {&A::ceA5FMVAssetsPY, u"40010"},
            {&A::ceA5IndebtPY, u"10000"},      {&A::ceA5ExemptUsePY, u"10000"},
            {&A::ceA5AvgSecur, u"1000010"},    {&A::ceA5Discount, u"99999"},
            {&A::ceA5TaxImposed, u"1000"},     {&A::ceA5PaidToSuppOrg, u"60000"},
            {&A::ceA5AdminExp, u"5000"},       {&A::ceA5AttentiveOrg, u"25500"},
            {&A::ceA5Underdist, u"4000"},      {&A::ceA5AppliedToPYCO, u"1000"},
            {&A::ceA5AppliedToCYCO, u"2000"},  {&A::ceA5AppliedToPY, u"3000"},
            {&A::ceA5AppliedToCY, u"70000"},   {&A::ceA5AncientExcess, u"500"},
            {&A::ceA5ExcessDistCO, u"9000"}};
}

}  // namespace

// Traces every Part V result from the base entries; the inline comments hold the key arithmetic,
// and Section E adds up as 9,000 - 1,000 - 2,000 - 500 = 5,500 and 4,000 - 3,000 - 1,000 = 0.
TEST(CalcSchAPart5, DistributableAmountDistributionsAndCarryovers)
{
    using A = TDm990SchA;
    TDm990SchA a;
    Enter(a, Part5Entries());
    a.CalcSchAPart5();
    // The last pair checks that an entry read by Section E keeps its entered text after the
    // calculation.
    Expect(a,
           {// Section A: 100,000 of income less 10,000 of expenses
            {&A::ceA5IncPY, u"100000"}, {&A::ceA5AdjNetPY, u"90000"}, {&A::ceA5Inc, u"1500"},
            {&A::ceA5AdjNet, u"-500"},
            // Section B: 3.5 % of 1,000,010 is 35,000 (35,000.35 rounded); the discount counts nowhere
            {&A::ceA5TotAssetsPY, u"1020010"}, {&A::ceA5Subtract1PY, u"1010010"}, {&A::ceA5NetValPY, u"1000010"},
            {&A::ceA5Multiply1PY, u"35000"}, {&A::ceA5MinAssetPY, u"37000"}, {&A::ceA5TotAssets, u"1000010"},
            {&A::ceA5NetVal, u"1000010"}, {&A::ceA5Multiply1, u"35000"}, {&A::ceA5MinAsset, u"35000"},
            // Section C: the greater of 85 % of 90,000 and 37,000, less last year's tax
            {&A::ceA5Divide1, u"76500"}, {&A::ceA5GreaterOf1, u"76500"}, {&A::ceA5Distrib, u"75500"},
            // Section D: 25,500 of 75,500
            {&A::ceA5AnnualDistrib, u"65000"}, {&A::ceA5Divide2, u"0.338"},
            // Section E, none of it stopped at zero
            {&A::ceA5RemainderCO, u"5500"}, {&A::ceA5Remainder, u"-8000"}, {&A::ceA5Subtract2, u"0"},
            {&A::ceA5Subtract3, u"3500"}, {&A::ceA5Add1, u"-2500"}, {&A::ceA5ExcessDistCO, u"9000"}},
           "full Part V");
}

// Each edge changes a few base entries around Sections C and D. For example, a tax of 73,500
// leaves 3,000 distributable, and 1,000 of it gives 0.333; 18,875 of 75,500 gives "0.250",
// shortened to "0.25".
TEST(CalcSchAPart5, EdgesOfSectionsCAndD)
{
    using A = TDm990SchA;
    struct TEdge {
        const char* Name;
        TEntries Entries;
        TEntries Expected;
    };
    // In the last edge, adjusted net income is 31,529 + 3,000 - 10,000 = 24,529, and 85 % of that
    // is 20,849.65, shown as 20,850; the minimum asset amount is 35,000 + 3,000 = 38,000, so it
    // wins.
    const TEdge edges[] = {
        {"a third of the distributable amount", {{&A::ceA5AttentiveOrg, u"1000"}, {&A::ceA5TaxImposed, u"73500"}},
         {{&A::ceA5Distrib, u"3000"}, {&A::ceA5Divide2, u"0.333"}}},
        {"all of it", {{&A::ceA5AttentiveOrg, u"75500"}}, {{&A::ceA5Divide2, u"1"}}},
        {"a quarter", {{&A::ceA5AttentiveOrg, u"18875"}}, {{&A::ceA5Divide2, u"0.25"}}},
        {"no distributable amount", {{&A::ceA5TaxImposed, u"76500"}},
         {{&A::ceA5Distrib, u"0"}, {&A::ceA5Divide2, u"0.00"}}},
        {"a negative distributable amount", {{&A::ceA5TaxImposed, u"80000"}},
         {{&A::ceA5Distrib, u"-3500"}, {&A::ceA5Divide2, u"0.00"}, {&A::ceA5Subtract3, u"-75500"}}},
        {"the minimum asset amount above 85 % of income",
         {{&A::ceA5OthGrossPY, u"31529"}, {&A::ceA5STCGPY, u""}, {&A::ceA5RecovPY, u"3000"}},
         {{&A::ceA5AdjNetPY, u"24529"}, {&A::ceA5Divide1, u"20850"}, {&A::ceA5MinAssetPY, u"38000"},
          {&A::ceA5GreaterOf1, u"38000"}}},
    };
    // The base entries go in first and the edge's entries second, so the edge's values win under
    // Enter's ordering.
    for (const TEdge& e : edges) {
        TDm990SchA a;
        Enter(a, Part5Entries());
        Enter(a, e.Entries);
        a.CalcSchAPart5();
        Expect(a, e.Expected, e.Name);
    }

    // Both sides of the greater-of equal: either gives the figure.
    TDm990SchA a;
    // On the minimum-asset side, 1,064,000 - 4,000 = 1,060,000, and 3.5 % of that is 37,100, plus
    // 39,400 of recoveries gives 76,500.
    Enter(a, Part5Entries());
    // On the income side, 10,000 + 39,400 + 50,600 = 100,000, less 10,000 of expenses is 90,000,
    // and 85 % of that is again 76,500.
    Enter(a, {{&A::ceA5AvgSecurPY, u"1064000"}, {&A::ceA5AvgCashBalPY, u""}, {&A::ceA5FMVAssetsPY, u""},
              {&A::ceA5IndebtPY, u""}, {&A::ceA5ExemptUsePY, u"4000"}, {&A::ceA5RecovPY, u"39400"},
              {&A::ceA5OthGrossPY, u"50600"}});
    a.CalcSchAPart5();
    // Both sides print the same text, so this equality check confirms the tie before the
    // greater-of is checked.
    EXPECT_EQ(a.ceA5MinAssetPY->Text(), a.ceA5Divide1->Text());
    EXPECT_EQ(a.ceA5GreaterOf1->Text(), u"76500"_s);
}

// For each organization that falls outside the rule, a full run first fills every result; changing
// one entry and running again must leave every result empty.
TEST(CalcSchAPart5, OnlyTypeIIINonFunctionallyIntegratedOrganizationsOutsideThe1970RuleHaveFigures)
{
    using A = TDm990SchA;
    // Each alternative changes exactly one of the base entries that put the organization through
    // NeedsPart5Answers.
    const std::pair<const char*, TEntries> others[] = {
        {"the November 1970 box", {{&A::ceA51970Qualifier, u"Y"}}},
        {"a functionally integrated Type III", {{&A::ceA1TypeSupportOrg, u"3"}}},
        {"a 509(a)(2) organization", {{&A::ceSchANonPriv, u"Charity"}}},
        {"no type given", {{&A::ceA1TypeSupportOrg, u""}}},
    };
    for (const auto& [name, entries] : others) {
        TDm990SchA a;
        Enter(a, Part5Entries());
        a.CalcSchAPart5();  // figures of an earlier recalculation
        Enter(a, entries);
        a.CalcSchAPart5();
        // This list mirrors the results cleared at the start of CalcSchAPart5; a result missing
        // from that clearing would still show a figure here.
        for (TCalcElement* result : {a.ceA5IncPY, a.ceA5AdjNetPY, a.ceA5Inc, a.ceA5AdjNet, a.ceA5TotAssetsPY,
                                     a.ceA5Subtract1PY, a.ceA5NetValPY, a.ceA5Multiply1PY, a.ceA5MinAssetPY,
                                     a.ceA5TotAssets, a.ceA5Subtract1, a.ceA5NetVal, a.ceA5Multiply1, a.ceA5MinAsset,
                                     a.ceA5Divide1, a.ceA5GreaterOf1, a.ceA5Distrib, a.ceA5AnnualDistrib,
                                     a.ceA5Divide2, a.ceA5RemainderCO, a.ceA5Remainder, a.ceA5Subtract2,
                                     a.ceA5Subtract3, a.ceA5Add1})
            EXPECT_EQ(result->Text(), QString()) << name << ": " << result->Name().toStdString();
        // The carryover grid's total is not Part V's to clear; the entries stay.
        EXPECT_EQ(a.ceA5ExcessDistCO->Text(), u"9000"_s) << name;
        // An entry Section D reads must also survive the early return unchanged.
        EXPECT_EQ(a.ceA5PaidToSuppOrg->Text(), u"60000"_s) << name;
    }
}
