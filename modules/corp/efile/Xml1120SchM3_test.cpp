// Schedule M-3 and Schedule B of the manufacturer's return (CONTINEN): what
// they write, that the IRS knows every name and value, that each Part II
// and III line carries its own columns, when Parts II and III go, and the
// checks.

#include "modules/corp/efile/Xml1120SchB.h"
#include "modules/corp/efile/Xml1120SchM3.h"
#include "modules/corp/efile/Xml1120M3_fixture.h"
#include "modules/corp/module/CDescriptors.h"

#include "host/fedforms/DmSchM3.h"
#include "host/runtime/calc/CalcElement.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// Each test gets a fresh bed, and C refers to the bed's own calculation object, so entries made
// through C are the ones the bed writes out.
class Xml1120SchM3Test : public ::testing::Test {
protected:
    Xml1120M3Bed Bed;
    TDmCClc& C = Bed.C;

    // The schedule's leaves as the bed writes them, each a "path=value" string such as
    // "EIN=524567890", in document order.
    QStringList M3() { return Bed.Leaves(u"IRS1120ScheduleM3"_s); }
};

// Joins a leaf list into one string so that EXPECT_EQ compares order as well as content and prints
// the whole list on a mismatch.
std::string Lines(const QStringList& list) { return list.join(u'\n').toStdString(); }

// The leaves of one group of the schedule.
QStringList Under(const QStringList& leaves, const QString& group)
{
    // Matching on group plus "/" keeps a group from taking the leaves of another group whose name
    // only starts the same way; the leaves keep their order.
    QStringList found;
    for (const QString& leaf : leaves)
        if (leaf.startsWith(group + u'/'))
            found << leaf;
    return found;
}

}  // namespace

// Worked numbers: 3,980,810 + 1,058,190 = 5,039,000. The tax enters Part III as expense 1,058,190
// with a permanent difference of -1,058,190, and Part II's line for Part III's total carries both
// figures with their signs turned.
TEST_F(Xml1120SchM3Test, TheManufacturersScheduleM3)
{
    // Its books and return differ by the federal income tax of 1,058,190
    // alone: income per statement 3,980,810, line 28 5,039,000.
    const QStringList expected = {
        u"BusinessName/BusinessNameLine1Txt=Continental Fastener Holdings Inc"_s,
        u"EIN=524567890"_s,
        u"CorporationFiledSECForm10KInd=false"_s,
        u"CorpPrepCertAuditedIncmStmtInd=true"_s,
        u"IncomeStatementBeginningDt=2024-01-01"_s,
        u"IncomeStatementEndingDt=2024-12-31"_s,
        u"CorporationIncmStmtRestatedInd=false"_s,
        u"CorpIncmStmtRestated5PrecInd=false"_s,
        u"CorporationVtngComStkPubTrdInd=false"_s,
        u"WorldwideCnsldtNetIncmLossAmt=3980810"_s,
        u"NetIncomeLossPerIncomeStmtAmt=3980810"_s,
        u"IncomeLossItems/TotalExpenseDeductionItems/IncomeLossPerIncomeStmtAmt=-1058190"_s,
        u"IncomeLossItems/TotalExpenseDeductionItems/PermanentDifferenceAmt=1058190"_s,
        u"IncomeLossItems/OtherItemsNoDifferences/IncomePerIncomeStatementAmt=5039000"_s,
        u"IncomeLossItems/OtherItemsNoDifferences/IncomeLossPerTaxReturnAmt=5039000"_s,
        u"IncomeLossItems/MixedGroupsAllOthers/IncomeLossPerIncomeStmtAmt=3980810"_s,
        u"IncomeLossItems/MixedGroupsAllOthers/PermanentDifferenceAmt=1058190"_s,
        u"IncomeLossItems/MixedGroupsAllOthers/IncomeLossPerTaxReturnAmt=5039000"_s,
        u"IncomeLossItems/ReconciliationTotals/IncomeLossPerIncomeStmtAmt=3980810"_s,
        u"IncomeLossItems/ReconciliationTotals/PermanentDifferenceAmt=1058190"_s,
        u"IncomeLossItems/ReconciliationTotals/IncomeLossPerTaxReturnAmt=5039000"_s,
        u"ExpenseDeductionItems/USCurrentIncomeTaxExpense/ExpensePerIncomeStmtAmt=1058190"_s,
        u"ExpenseDeductionItems/USCurrentIncomeTaxExpense/PermanentDifferenceAmt=-1058190"_s,
        u"ExpenseDeductionItems/TotalExpenseDeductionItems/ExpensePerIncomeStmtAmt=1058190"_s,
        u"ExpenseDeductionItems/TotalExpenseDeductionItems/PermanentDifferenceAmt=-1058190"_s,
    };
    // The whole leaf list must match in order, and no path may be one the IRS schema does not know
    // or hold a value of the wrong type.
    const QByteArray xml = Bed.Xml();
    EXPECT_EQ(Lines(Xml1120FormBed::LeavesOf(xml, u"IRS1120ScheduleM3"_s)), Lines(expected));
    EXPECT_EQ(Lines(Xml1120FormUnknownPaths(xml, u"IRS1120ScheduleM3"_s)), "");
    EXPECT_EQ(Lines(Xml1120M3TypeErrors(xml, u"IRS1120ScheduleM3"_s)), "");
    // The schedule's lines and the return's own agree.
    EXPECT_EQ(C.ceM31NetIncome->AsAmount(), 3980810);
    EXPECT_EQ(C.cePg1BeforeNetOpLoss->AsAmount(), 5039000);
}

namespace {

// Each cell of a Part II or III table a figure of its own: the column's
// place in the table and the row (the form's column) can be read back
// from the figure written.
void M3TestNumberCells(TCalcSchedule* table, const QStringList& blank)
{
    // In these tables each table column is a line of the form and each of rows 0 to 3 is one of
    // the form's columns (a) to (d). The loop below writes rows 0 to 3.
    table->EnsureRow(3);
    // Example: the fifth table column (index 4), form column (c) (row 2), gets 1000 × 5 + 3 =
    // 5003. A named blank column gets no text, so its line has no figure to write.
    const int count = table->Def().Count();
    for (int column = 0; column < count; ++column)
        for (int row = 0; row < 4; ++row)
            table->GetSchItem(row, column)
                ->SetText(blank.contains(table->Def().Columns()[size_t(column)]->Name())
                              ? QString()
                              : QString::number(1000 * (column + 1) + row + 1));
}

// The leaves of a part, each checked against the table line its group
// stands for: the figure must come from that line and from the form column
// its element names.
QStringList M3TestMisplaced(const QStringList& leaves, TCalcSchedule* table, const QStringList& tags,
                            const std::map<QString, QString>& lineOf, QSet<QString>& seen)
{
    // Figures are decoded the way M3TestNumberCells encodes them: 5003 gives table column 4 and
    // row 2. Any leaf whose line or form column does not match is reported with where its figure
    // came from.
    QStringList wrong;
    for (const QString& leaf : leaves) {
        const QString path = leaf.section(u'=', 0, 0);
        // Section 0 of the path is the part's group, section 1 the line's group and section 2 the
        // column element.
        const QString group = path.section(u'/', 1, 1);
        const QString tag = path.section(u'/', 2, 2);
        const qint64 figure = AmountOf(leaf.section(u'=', 1));
        const int column = int(figure / 1000) - 1;
        const int row = int(figure % 1000) - 1;
        // A figure that points outside the table is named "?", so it never matches a line.
        const QString from = column >= 0 && column < table->Def().Count()
                                 ? table->Def().Columns()[size_t(column)]->Name()
                                 : u"?"_s;
        // The row wanted is the element's place among the part's column names.
        // IncomePerIncomeStatementAmt is not among them and stands for column (a), so row 0. A tag
        // missing from the list gives -1, which never matches.
        const int wanted = tag == u"IncomePerIncomeStatementAmt"_s ? 0 : int(tags.indexOf(tag));
        const auto line = lineOf.find(group);
        if (line == lineOf.end() || line->second != from || row != wanted)
            wrong << leaf + u" comes from "_s + from + u" row "_s + QString::number(row);
        // Every group is recorded, including one that is wrong, so the count check in
        // M3TestEachLine also catches groups the map lacks.
        seen.insert(group);
    }
    return wrong;
}

// Writes the return, each cell of the part numbered, and checks every leaf
// of the part's group against the line it stands for; every line is there,
// of its IRS type.
QByteArray M3TestEachLine(Xml1120M3Bed& bed, TCalcSchedule* table, const QString& group, const QStringList& tags,
                          const std::map<QString, QString>& lineOf)
{
    // Each call writes the return anew, so the numbering must be in place beforehand.
    const QByteArray xml = bed.Xml();
    QSet<QString> seen;
    EXPECT_EQ(Lines(M3TestMisplaced(Under(Xml1120FormBed::LeavesOf(xml, u"IRS1120ScheduleM3"_s), group), table, tags,
                                    lineOf, seen)),
              "");
    // Every line in the map must have written at least one leaf; a group outside the map has
    // already been reported as misplaced.
    EXPECT_EQ(seen.size(), lineOf.size());
    EXPECT_EQ(Lines(Xml1120M3TypeErrors(xml, u"IRS1120ScheduleM3"_s)), "");
    return xml;
}

}  // namespace

// Two table columns are left blank because their lines also receive the figure of another table
// column, which would make the figure's origin ambiguous.
TEST_F(Xml1120SchM3Test, EachPartIILineCarriesTheFiguresOfItsOwnLineAndColumn)
{
    // The lines the print event adds another column to hold one figure here.
    M3TestNumberCells(C.soM3Part2, {u"USDividendsVoteStock"_s, u"CapLossCF"_s});
    const std::map<QString, QString> lineOf = {
        {u"IncomeLossEquityMethodFrgnCorp"_s, u"ForeignEquityMethod"_s},
        {u"GrossFrgnDividendsNotPrevTaxed"_s, u"GrossForeignDiv"_s},
        {u"SubpartFQEFSimilarIncmInclsn"_s, u"QEF"_s},
        {u"GrossUpForeignTaxesDeemedPd"_s, u"Sec78GrossUp"_s},
        {u"GrossForeignDistriPrevTaxed"_s, u"GrossForeignDist"_s},
        {u"IncomeLossEquityMethodUSCorp"_s, u"USEquityMethod"_s},
        {u"USDivNotEliminatedTaxConsol"_s, u"USDividends"_s},
        {u"MinorityInterestIncludibleCorp"_s, u"MinorityInterest"_s},
        {u"IncomeLossUSPartnerships"_s, u"USpshipIncome"_s},
        {u"IncomeLossForeignPartnerships"_s, u"ForeignPshipIncome"_s},
        {u"IncomeLossPassThroughEntities"_s, u"PassThruIncome"_s},
        {u"ItemsRelatedReportableTransGrp"_s, u"ReportableTrans"_s},
        {u"InterestIncomeForm8916AGrp"_s, u"InterestInc"_s},
        {u"TotalAccrualCashAdjustmentGrp"_s, u"AccrualToCash"_s},
        {u"HedgingTransactions"_s, u"Hedging"_s},
        {u"MarkToMarketIncomeLoss"_s, u"MarkToMarket"_s},
        {u"CostOfGoodsSoldGrp"_s, u"CostOfGoods"_s},
        {u"SalesVersusLease"_s, u"SaleVsLease"_s},
        {u"Section481aAdjustments"_s, u"Sec481"_s},
        {u"UnearnedDeferredRevenueGrp"_s, u"DeferredRevenue"_s},
        {u"IncomeRecognitionLTContracts"_s, u"LongTermContracts"_s},
        {u"OrigIssueDiscountOthImputedInt"_s, u"OrigIssueDiscount"_s},
        {u"IncmStmtGainLossAstNotInvntry"_s, u"IncomeOnSale"_s},
        {u"GrossCapitalGainsFromSchD"_s, u"GrossCapGain"_s},
        {u"GrossCapitalLossesFromSchD"_s, u"GrossCapLoss"_s},
        {u"GainLossReportedOnForm4797"_s, u"NetFrom4797"_s},
        {u"AbandonmentLosses"_s, u"Abandonment"_s},
        {u"WorthlessStockLosses"_s, u"WorthlessStock"_s},
        {u"OthGainLossAssetsNotInventory"_s, u"OtherDisp"_s},
        {u"CapLossLimitationAndCfwdUsed"_s, u"DisallowedCL"_s},
        {u"OthIncmLossItemsDifferences"_s, u"OtherDiff"_s},
        {u"TotalIncomeLossItems"_s, u"Subtotal"_s},
        {u"TotalExpenseDeductionItems"_s, u"FromPart3"_s},
        {u"OtherItemsNoDifferences"_s, u"OtherNoDiff"_s},
        // Lines 29a and 30 carry the same figures.
        {u"MixedGroupsAllOthers"_s, u"Total"_s},
        {u"ReconciliationTotals"_s, u"Total"_s},
    };
    // The part's column names in form order; an element's index in this list is the row it must
    // come from.
    const QByteArray xml = M3TestEachLine(Bed, C.soM3Part2, u"IncomeLossItems"_s, TDmSchM3::Part2Tags(), lineOf);
    // The form has column (d) on line 23g; the 2023 display stylesheet
    // alone does not show it.
    EXPECT_EQ(Lines(Xml1120FormUnknownPaths(xml, u"IRS1120ScheduleM3"_s)),
              "/IRS1120ScheduleM3/IncomeLossItems/OthGainLossAssetsNotInventory/IncomeLossPerTaxReturnAmt");
}

TEST_F(Xml1120SchM3Test, EachPartIIILineCarriesTheFiguresOfItsOwnLineAndColumn)
{
    // Part III has no table column that adds into another, so nothing is left blank.
    M3TestNumberCells(C.soM3Part3, {});
    const std::map<QString, QString> lineOf = {
        {u"USCurrentIncomeTaxExpense"_s, u"CurrUS"_s},
        {u"USDeferredIncomeTaxExpense"_s, u"DefUS"_s},
        {u"StateLocalCurrIncomeTaxExpense"_s, u"CurrState"_s},
        {u"StateLocalDefrdIncmTaxExpense"_s, u"DefState"_s},
        {u"ForeignCurrentIncomeTaxExpense"_s, u"CurrForeign"_s},
        {u"ForeignDeferredIncmTaxExpense"_s, u"DefForeign"_s},
        {u"ForeignWithholdingTaxes"_s, u"ForeignWH"_s},
        {u"InterestExpenseForm8916AGrp"_s, u"InterestExp"_s},
        {u"StockOptionExpense"_s, u"StockOption"_s},
        {u"OtherEquityBasedCompensation"_s, u"EquityBased"_s},
        {u"MealsAndEntertainmentGrp"_s, u"Meals"_s},
        {u"FinesAndPenalties"_s, u"Fines"_s},
        {u"JudgmentsDamagesAwardsSmlrCost"_s, u"Judgements"_s},
        {u"ParachutePayments"_s, u"Parachute"_s},
        {u"CompWithSect162mLimitation"_s, u"CompSec162"_s},
        {u"PensionAndProfitSharing"_s, u"Pension"_s},
        {u"OtherPostRetirementBenefits"_s, u"Retirement"_s},
        {u"DeferredCompensation"_s, u"DefComp"_s},
        {u"CharitbleContriCashTngblProp"_s, u"CashContrib"_s},
        {u"CharitableContriIntangibleProp"_s, u"IntangContrib"_s},
        {u"CharitableContriLimitationCfwd"_s, u"CharLimit"_s},
        {u"DomesticProductionActyDedGrp"_s, u"DomProd"_s},
        {u"CYAcquisReorgInvstBankingFees"_s, u"BankingFees"_s},
        {u"CYAcquisReorgLegalAcctFees"_s, u"LegalFees"_s},
        {u"CYAcquisReorgOtherCosts"_s, u"OtherCosts"_s},
        {u"AmortizationImpairmentGoodwill"_s, u"Goodwill"_s},
        {u"AmortzAcquisReorgStartupCosts"_s, u"StartupCosts"_s},
        {u"OtherAmortzImpairmentWriteOffs"_s, u"WriteOffs"_s},
        {u"DepletionGrp"_s, u"Depletion"_s},
        {u"DepreciationGrp"_s, u"Depreciation"_s},
        {u"BadDebtExpnsAgencyBalWrttnOff"_s, u"BadDebts"_s},
        {u"CorpOwnedLifeInsurancePremiums"_s, u"CorpOwnLifeIns"_s},
        {u"PurchaseVersusLease"_s, u"PurchaseVsLease"_s},
        {u"ResearchAndDevelopmentCosts"_s, u"RandD"_s},
        {u"Section118Exclusion"_s, u"Sec118"_s},
        {u"Sect162rFDICPremPdLgFinclInstn"_s, u"FDICPrem"_s},
        {u"OtherExpnsDedItemsDifferences"_s, u"OtherDiff"_s},
        {u"TotalExpenseDeductionItems"_s, u"Total"_s},
    };
    const QByteArray xml = M3TestEachLine(Bed, C.soM3Part3, u"ExpenseDeductionItems"_s, TDmSchM3::Part3Tags(), lineOf);
    // Unlike Part II, no Part III element is unknown to the schema.
    EXPECT_EQ(Lines(Xml1120FormUnknownPaths(xml, u"IRS1120ScheduleM3"_s)), "");
}

// Only the Total column of each part is filled; whether the parts' figures balance does not matter
// here, only whether any leaf of the part is written.
TEST(Xml1120SchM3Parts, APartIsFiledWhenItsTotalsHoldAFigure)
{
    // Totals holds form columns (a) to (d) of the Total line, written alike to Part II and Part
    // III.
    struct Case {
        const char* Name;
        const char16_t* Totals[4];
        bool Part2, Part3;
    };
    // A loss is as much a reconciliation as an income.
    const Case cases[] = {
        {"income", {u"5000", u"", u"", u"5000"}, true, true},
        {"a loss in every column", {u"-5000", u"-10", u"-20", u"-5030"}, true, true},
        {"a difference only", {u"", u"", u"35", u""}, true, true},
        {"nothing", {u"", u"0", u"", u"0"}, false, false},
    };
    // The "nothing" case holds zeros and blanks only, and neither part is filed for it, so a zero
    // counts as no figure.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        // A fresh bed per case, so one case's totals cannot carry into the next.
        Xml1120M3Bed bed;
        for (TCalcSchedule* part : {bed.C.soM3Part2, bed.C.soM3Part3})
            for (int row = 0; row < 4; ++row)
                part->GetSchItem(row, u"Total")->SetText(QString::fromUtf16(k.Totals[row]));
        const QStringList leaves = bed.Leaves(u"IRS1120ScheduleM3"_s);
        // Each part counts as filed when at least one leaf falls under its group.
        EXPECT_EQ(!Under(leaves, u"IncomeLossItems"_s).isEmpty(), k.Part2);
        EXPECT_EQ(!Under(leaves, u"ExpenseDeductionItems"_s).isEmpty(), k.Part3);
    }
}

TEST_F(Xml1120SchM3Test, AFilerReportingOnScheduleM1FilesPartIOnly)
{
    // The election to report on Schedule M-1 drops Parts II and III but keeps Part I.
    C.ceM31UseSchM1->SetText(u"Y"_s);
    // The bed is settled before the election is checked, so the check sees the entry just made.
    Bed.Settle();
    ASSERT_TRUE(C.ReportM3onM1());
    const QStringList leaves = M3();
    // The filter on "Items/" covers both IncomeLossItems and ExpenseDeductionItems.
    EXPECT_TRUE(leaves.filter(u"Items/"_s).isEmpty()) << Lines(leaves);
    EXPECT_TRUE(leaves.contains(u"NetIncomeLossPerIncomeStmtAmt="_s + C.ceM31NetIncome->Text()));
    EXPECT_TRUE(DmSchM3->UsingM3Part1());
    EXPECT_FALSE(DmSchM3->UsingM3Part2());
}

// Each case starts from a fresh bed, applies its entries, names the forms attached, and must give
// exactly the listed problems in order; an empty list means no problem at all.
TEST(Xml1120SchM3Checks, EachFaultNamesTheEntryToMend)
{
    using R = Xml1120M3Bed;
    struct Case {
        const char* Name;
        std::function<void(Xml1120M3Bed&)> Enter;
        QStringList Attached;
        QStringList Problems;
    };
    // One message shared by the Form 8916-A checks; each case's own prefix names the page and the
    // check that raises it.
    const QString form8916A = u"Form 8916A must be attached when there is an amount on Schedule M-3, Part 2, lines 13 "
                              "or 17, or on Schedule M-3, Part 3, line 8"_s;
    const Case cases[] = {
        {"the demo as entered", [](R&) {}, {}, {}},
        {"a CUSIP of zeros",
         [](R& b) {
             // All-zero CUSIPs are checked only when the stock is answered as publicly traded; the
             // next case shows that an answer of N raises nothing.
             b.C.ceM31PubliclyTraded->SetText(u"Y"_s);
             b.C.ceM31Cusip->SetText(u"000000000"_s);
         },
         {},
         {u"InputM3Part1 SEdit4: Cusip on M-3 must not be all zeros"_s}},
        {"a CUSIP of zeros for stock not traded",
         [](R& b) {
             b.C.ceM31PubliclyTraded->SetText(u"N"_s);
             b.C.ceM31Cusip->SetText(u"000000000"_s);
         },
         {},
         {}},
        {"Part II's total apart from line 11",
         [](R& b) { b.C.soM3Part2->GetSchItem(0, u"Total")->SetAmount(b.C.ceM31NetIncome->AsAmount() + 1); },
         {},
         {u"InputM3Part1 SEdit16: Schedule M-3, Part 1, Line 11 must be equal to Schedule M-3, Part 2, line 30"_s}},
        {"interest income without Form 8916-A",
         [](R& b) { b.C.soM3Part2->GetSchItem(1, u"InterestInc")->SetText(u"500"_s); },
         {},
         {u"InputM3Part2 sedit32: "_s + form8916A}},
        {"interest income with Form 8916-A",
         [](R& b) { b.C.soM3Part2->GetSchItem(1, u"InterestInc")->SetText(u"500"_s); },
         {u"IRS8916A"_s},
         {}},
        {"cost of goods sold without Form 8916-A",
         [](R& b) { b.C.soM3Part2->GetSchItem(0, u"CostOfGoods")->SetText(u"-500"_s); },
         {},
         {u"InputM3Part2 sedit60: "_s + form8916A}},
        {"interest expense without Form 8916-A",
         [](R& b) { b.C.soM3Part3->GetSchItem(2, u"InterestExp")->SetText(u"75"_s); },
         {},
         {u"InputM3Part3 sedit14: "_s + form8916A}},
        {"Schedule M-1 in place of Parts II and III, books apart",
         [](R& b) {
             b.C.ceM31UseSchM1->SetText(u"Y"_s);
             b.C.cePg4BookIncome->SetAmount(b.C.ceM31NetIncome->AsAmount() + 1);
         },
         {},
         {u"InputM3Part1 SEdit16: Schedule M-3, Part 1, Line 11 must be equal to Schedule M-1, line 1 when filer "
          "elects not to file Schedule M-3, Part 2 and Part 3"_s}},
        {"Schedule M-1 in place of Parts II and III, books agreeing",
         [](R& b) { b.C.ceM31UseSchM1->SetText(u"Y"_s); },
         {},
         {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        Xml1120M3Bed bed;
        k.Enter(bed);
        // The check runs through TIRS1120SchM3 with the case's attached forms.
        EXPECT_EQ(Lines(bed.Problems<TIRS1120SchM3>(k.Attached)), Lines(k.Problems));
    }
}

// The questions form a chain: a Form 10-K answer of Y ends it, N asks about audited statements,
// and N there asks whether a statement was prepared. Blank answers write none of them.
TEST_F(Xml1120SchM3Test, TheIncomeStatementQuestionsFollowTheAnswers)
{
    struct Case {
        const char16_t *SEC10K, *Audited, *Prepared;
        QStringList Written;
    };
    const Case cases[] = {
        {u"Y", u"N", u"N", {u"CorporationFiledSECForm10KInd=true"_s}},
        {u"N", u"Y", u"N", {u"CorporationFiledSECForm10KInd=false"_s, u"CorpPrepCertAuditedIncmStmtInd=true"_s}},
        {u"N", u"N", u"Y",
         {u"CorporationFiledSECForm10KInd=false"_s, u"CorpPrepCertAuditedIncmStmtInd=false"_s,
          u"CorporationPreparedIncmStmtInd=true"_s}},
        // Not answered: nothing said for the preparer.
        {u"", u"", u"", {}},
    };
    // All three answers are set on every case, so no answer from an earlier case remains on the
    // shared fixture.
    for (const Case& k : cases) {
        C.ceM31FileSEC10K->SetText(QString::fromUtf16(k.SEC10K));
        C.ceM31AuditedIncome->SetText(QString::fromUtf16(k.Audited));
        C.ceM31IncomeStatement->SetText(QString::fromUtf16(k.Prepared));
        QStringList asked;
        for (const QString& leaf : M3())
            if (leaf.contains(u"IncmStmtInd="_s) || leaf.contains(u"10KInd="_s))
                asked << leaf;
        // The 10-K answer is printed to name the failing case.
        EXPECT_EQ(Lines(asked), Lines(k.Written)) << QString::fromUtf16(k.SEC10K).toStdString();
    }
}

// Exactly one of the five accounting-standard indicators must appear for each answer, and the
// result must stay valid by type.
TEST_F(Xml1120SchM3Test, TheAccountingStandardIsOneBox)
{
    struct Case {
        const char16_t *Standard, *Other;
        const char* Tag;
    };
    const Case cases[] = {
        {u"GAAP", u"", "<GAAPInd>X</GAAPInd>"},
        {u"IFRS", u"", "<IFRSInd>X</IFRSInd>"},
        {u"Statutory", u"", "<StatutoryInd>X</StatutoryInd>"},
        {u"Tax-basis", u"", "<TaxBasisInd>X</TaxBasisInd>"},
        // The description is cut to the attribute's 20 characters.
        {u"Other", u"Regulatory accounting basis",
         "<OtherInd methodOfAccountingOtherDesc=\"Regulatory accountin\">X</OtherInd>"},
    };
    for (const Case& k : cases) {
        // The Other description is cleared for the standards that do not use it, so it cannot leak
        // into their output.
        C.ceM31StmtIncAcctMeth->SetText(QString::fromUtf16(k.Standard));
        C.ceM31StmtIncAcctMethOther->SetText(QString::fromUtf16(k.Other));
        const QByteArray xml = Bed.Xml();
        EXPECT_TRUE(xml.contains(k.Tag)) << k.Tag;
        int boxes = 0;
        // The opening tags are counted in the raw XML, so an indicator written twice or alongside
        // another fails the count of one.
        for (const char* box : {"<GAAPInd", "<IFRSInd", "<StatutoryInd", "<TaxBasisInd", "<OtherInd"})
            boxes += int(xml.count(box));
        EXPECT_EQ(boxes, 1) << k.Tag;
        EXPECT_EQ(Lines(Xml1120M3TypeErrors(xml, u"IRS1120ScheduleM3"_s)), "") << k.Tag;
    }
}

TEST_F(Xml1120SchM3Test, EveryPartIElementIsOneTheIrsReadsAndOfItsType)
{
    using R = Xml1120M3Bed;
    C.ceM31Consol->SetText(u"X"_s);
    C.ceM31Dormant->SetText(u"X"_s);
    C.ceM31PubliclyTraded->SetText(u"Y"_s);
    C.ceM31StockSymbol->SetText(u"cfh"_s);
    C.ceM31Cusip->SetText(u"21036P108"_s);
    C.ceM31IncomeRestated->SetText(u"Y"_s);
    C.ceM31PriorRestated->SetText(u"Y"_s);
    // One foreign entity with income and one with a loss: each goes to its own element, and the
    // loss is written as 1500 without its sign. The US entity's -700 becomes a loss of 700.
    R::Row(DmSchM3->soM31Foreign, {{u"Entity", u"Rheinland GmbH"}, {u"Amount", u"4000"}});
    R::Row(DmSchM3->soM31Foreign, {{u"Entity", u"Lyon Vis SA"}, {u"Amount", u"-1500"}});
    R::Row(DmSchM3->soM31US, {{u"Entity", u"Delmarva LLC"}, {u"Amount", u"-700"}});
    R::Row(DmSchM3->soM31ForeignDisregarded, {{u"Entity", u"Fastener BV"}, {u"Amount", u"900"}});
    // The elimination adjustment, by contrast, keeps its sign (-700).
    R::Row(DmSchM3->soM31EliminationAdj, {{u"Description", u"Intercompany sales"}, {u"Amount", u"-700"}});
    R::Row(C.soM31DivAdj, {{u"Name", u"Bolt Sub Inc"}, {u"Net", u"500"}});
    // Assets and liabilities of the entities included in the worldwide statement.
    DmSchM3->ceM3IncStmtAssets->SetText(u"15000000"_s);
    DmSchM3->ceM3IncStmtLiab->SetText(u"7000000"_s);
    // The bed is settled after all the entries and before the XML is written.
    Bed.Settle();
    const QByteArray xml = Bed.Xml();
    EXPECT_EQ(Lines(Xml1120FormUnknownPaths(xml, u"IRS1120ScheduleM3"_s)), "");
    EXPECT_EQ(Lines(Xml1120M3TypeErrors(xml, u"IRS1120ScheduleM3"_s)), "");
    const QStringList leaves = Xml1120FormBed::LeavesOf(xml, u"IRS1120ScheduleM3"_s);
    // The stock symbol entered as "cfh" is written in capitals.
    for (const QString& leaf :
         {u"ConsolidatedReturnInd=X"_s, u"DormantSubsidiariesSchAttInd=X"_s, u"StockSymbolCd=CFH"_s,
          u"CUSIPNum=21036P108"_s, u"NetIncmNonincludibleFrgnEntAmt=4000"_s, u"NetLossNonincludibleFrgnEntAmt=1500"_s,
          u"NetLossNonincludibleUSEntAmt=700"_s, u"NetIncmOthIncludibleFrgnEntAmt=900"_s,
          u"AdjustmentToEliminateTransAmt=-700"_s, u"IntercompanyDivAdjToRecnclAmt=500"_s,
          u"EntIncldWorldwideCnsldtAstAmt=15000000"_s, u"EntIncldWorldwideCnsldtLiabAmt=7000000"_s})
        EXPECT_TRUE(leaves.contains(leaf)) << leaf.toStdString();
    // With the consolidated box marked, the non-consolidated indicator must be absent.
    EXPECT_TRUE(leaves.filter(u"NonConsolidatedReturnInd"_s).isEmpty());
}

TEST_F(Xml1120SchM3Test, ScheduleBGoesWithScheduleM3)
{
    // Each answer maps to one indicator: N is written as false and Y as true.
    C.ceM3DisproRatio->SetText(u"N"_s);
    C.ceM3AcctMethodChg->SetText(u"Y"_s);
    C.ceM3Sec118->SetText(u"N"_s);
    const QByteArray xml = Bed.Xml();
    const QStringList expected = {
        u"FilerBusinessName/BusinessNameLine1Txt=Continental Fastener Holdings Inc"_s,
        u"EIN=524567890"_s,
        u"AllocationReflectCorpPrtshpInd=false"_s,
        u"ChangeInMethodOfAccountingInd=true"_s,
        u"CorpSectTakeContriNonShrInd=false"_s,
    };
    EXPECT_EQ(Lines(Xml1120FormBed::LeavesOf(xml, u"IRS1120ScheduleB"_s)), Lines(expected));
    EXPECT_EQ(Lines(Xml1120FormUnknownPaths(xml, u"IRS1120ScheduleB"_s)), "");
    EXPECT_EQ(Lines(Xml1120M3TypeErrors(xml, u"IRS1120ScheduleB"_s)), "");

    // A corporation whose EIN is applied for says so in place of the number.
    C.cePg1EIN->SetText(u"APPLD FOR"_s);
    const QByteArray applied = Bed.Xml();
    for (const QString& tag : {u"IRS1120ScheduleB"_s, u"IRS1120ScheduleM3"_s}) {
        const QStringList leaves = Xml1120FormBed::LeavesOf(applied, tag);
        EXPECT_TRUE(leaves.contains(u"MissingEINReasonCd=APPLD FOR"_s)) << tag.toStdString();
        // The anchored pattern matches only a top-level EIN leaf, so other paths that contain
        // "EIN=" are not counted.
        EXPECT_TRUE(leaves.filter(QRegularExpression(u"^EIN="_s)).isEmpty()) << tag.toStdString();
    }
}

TEST(Xml1120SchM3Needed, NeitherScheduleForACorporationOutsideScheduleM3)
{
    Xml1120FormBed marina;
    ASSERT_FALSE(TCDescriptors::InputM3Part1GetInUse());
    Xml1120M3Return r;
    // The return year is set before the list is regenerated, and the two checks below are made on
    // the regenerated list.
    r.SetReturnYear(2023);
    r.RegenList();
    EXPECT_FALSE(r.IsAttachedTag(u"IRS1120ScheduleB"_s));
    EXPECT_FALSE(r.IsAttachedTag(u"IRS1120ScheduleM3"_s));
    // The schedule stays among the listed sections even when it is not attached, while the
    // restated income statement that belongs to it is not listed.
    QStringList listed = r.ListedSections();
    EXPECT_TRUE(listed.contains(u"IRS1120ScheduleM3"_s));
    EXPECT_FALSE(listed.contains(u"RestatedIncomeStatement"_s)) << "statements of an M-3 not attached are not listed";
}
