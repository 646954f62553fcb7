// The statements behind the lines of Schedule M-3 in the manufacturer's
// return (CONTINEN): which ones go with which entries, what their rows
// write, how the schedule's lines refer to them, and the rows the IRS
// cannot take.

#include "modules/corp/efile/Xml1120M3Stmts.h"
#include "modules/corp/efile/Xml1120M3_fixture.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/DmSchM3.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/Notes.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/module/Ret1120c.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The statements' tags, in the return's order.
const QStringList XmsTestTags = {
    u"IntercompanyDivAdjustmentsSch"_s,  u"OtherFrgnDisregardedEntStmt"_s,    u"OtherStryAcctAdjReconcileSch"_s,
    u"ResearchAndDevelopmentCostSch"_s,  u"Section118ExclusionSchedule"_s,    u"AddnlInfoGrossForeignDistriSch"_s,
    u"AddnlInfoGrossForeignDivSch"_s,    u"AdjToEliminateTransBtwnEntSch"_s,  u"AdjustmentToReconcileIncomeSch"_s,
    u"EquityMethodOrMinorityIntSch"_s,   u"IncmInclusionsOrGrossUpSectSch"_s, u"NonincludibleForeignEntitySch"_s,
    u"NonincludibleUSEntitySchedule"_s,  u"OthExpenseDedItemsWithDiffSch"_s,  u"OtherIncludibleEntitiesSch"_s,
    u"OthIncomeLossItemsWithDiffSch"_s,  u"PartnershipInterestSchedule"_s,    u"PassThroughEntitiesSchedule"_s,
    u"PrecedingPrdRestatedIncomeStmt"_s, u"RestatedIncomeStatement"_s,        u"SupplementalSupportingSchedule"_s,
    u"USDivNotElimnatedTaxCnsldtSch"_s,  u"WorthlessStockLossesSchedule"_s,
};

// Returns the M-3 statements among the tags the bed keeps. They come in the order Kept() gives,
// not XmsTestTags' order, and any kept tag outside the list is dropped. Each case can then compare
// against statements alone.
QStringList XmsTestStatements(Xml1120M3Bed& bed)
{
    QStringList kept;
    // Order follows bed.Kept(). Each case expects at most one tag, except the full-schedule test,
    // which only counts them.
    for (const QString& tag : bed.Kept())
        if (XmsTestTags.contains(tag))
            kept << tag;
    // Empty when no statement is kept, which the "nothing behind the lines" case expects.
    return kept;
}

// An attribute of the first element `tag`; "" when it has none.
QString XmsTestAttribute(const QByteArray& xml, const QString& tag, const QString& attribute)
{
    // The start tag of the first element named `tag`, attributes included. Attribute values are
    // read from its text.
    const QString first = Xml1120FormFirstTag(xml, tag);
    // The leading space makes the match start at an attribute name, so a name is not found as the
    // tail of a longer one. The `="` ending anchors it to the value.
    const qsizetype at = first.indexOf(u' ' + attribute + u"=\""_s);
    // Skips the space, the name and `="` (size + 3) and cuts at the next quote. Worked example: in
    // `<X documentId="D1" a="2">`, asking for documentId skips 13 characters and yields D1. No
    // match gives an empty string.
    return at < 0 ? QString() : first.mid(at + attribute.size() + 3).section(u'"', 0, 0);
}

// Appends a note to the federal notes list with the given key and explanation. The restatement
// cases use keys SchM3CurrRestate and SchM3PriorRestate, and the explanation is the text
// RestatedIncomeStatement writes.
void XmsTestNote(const QString& key, const QString& text)
{
    // The notes list is global, reached through DmFed rather than through the bed.
    TCalcSchedule* notes = DmFed->soNotes;
    // AddRow returns the new row's index, so both cells land on the same note.
    const int row = notes->AddRow();
    notes->GetSchItem(row, kNoteKey)->SetText(key);
    notes->GetSchItem(row, kNoteExplanation)->SetText(text);
}

}  // namespace

// One case per entry that a statement supports, plus entries that must keep nothing. Each case
// enters rows or flags on a fresh bed and checks which statement tags are kept. Each kept
// statement must then write at least one leaf and nothing the IRS types reject.
TEST(Xml1120M3Statements, EachGoesWithTheEntriesItSupports)
{
    using R = Xml1120M3Bed;
    // Name labels failures, Enter fills the bed, and Kept lists the expected statement tags in the
    // order bed.Kept() returns them.
    struct Case {
        const char* Name;
        std::function<void(Xml1120M3Bed&)> Enter;
        QStringList Kept;
    };
    // Paired cases show the conditions. A restated flag needs its note. Gross foreign dividends in
    // column (d) alone keep nothing. An expense row whose columns (a) and (d) agree, with no
    // difference, keeps nothing.
    const Case cases[] = {
        {"nothing behind the lines", [](R&) {}, {}},
        {"a nonincludible foreign entity's loss",
         [](R& b) { R::Row(DmSchM3->soM31Foreign, {{u"Entity", u"Rheinland GmbH"}, {u"Amount", u"-4000"}}); },
         {u"NonincludibleForeignEntitySch"_s}},
        {"a nonincludible US entity",
         [](R& b) { R::Row(DmSchM3->soM31US, {{u"Entity", u"Delmarva Holdings LLC"}, {u"Amount", u"2500"}}); },
         {u"NonincludibleUSEntitySchedule"_s}},
        {"a foreign disregarded entity",
         [](R& b) { R::Row(DmSchM3->soM31ForeignDisregarded, {{u"Entity", u"Fastener BV"}, {u"Amount", u"900"}}); },
         {u"OtherFrgnDisregardedEntStmt"_s}},
        // A net loss of line 7b is reported and supported like a net income.
        {"a US disregarded entity's net loss",
         [](R& b) { R::Row(DmSchM3->soM31Disregarded, {{u"Entity", u"Harbor Bolt LLC"}, {u"Amount", u"-3000"}}); },
         {u"OtherIncludibleEntitiesSch"_s}},
        {"an elimination adjustment",
         [](R& b) { R::Row(DmSchM3->soM31EliminationAdj, {{u"Description", u"Intercompany sales"}, {u"Amount", u"-700"}}); },
         {u"AdjToEliminateTransBtwnEntSch"_s}},
        {"a period adjustment",
         [](R& b) { R::Row(DmSchM3->soM31StatementAdj, {{u"Description", u"Stub period"}, {u"Amount", u"1200"}}); },
         {u"AdjustmentToReconcileIncomeSch"_s}},
        {"an intercompany dividend adjustment",
         [](R& b) { R::Row(b.C.soM31DivAdj, {{u"Name", u"Bolt Sub Inc"}, {u"EIN", u"52-1111111"}, {u"Net", u"500"}}); },
         {u"IntercompanyDivAdjustmentsSch"_s}},
        {"a statutory accounting adjustment",
         [](R& b) { R::Row(b.C.soM31AcctAdj, {{u"Description", u"Statutory reserve"}, {u"Amount", u"800"}}); },
         {u"OtherStryAcctAdjReconcileSch"_s}},
        {"another adjustment",
         [](R& b) { R::Row(b.C.soM31OtherAdj, {{u"Description", u"Rounding"}, {u"Amount", u"-12"}}); },
         {u"SupplementalSupportingSchedule"_s}},
        {"a restated statement without its explanation",
         [](R& b) { b.C.ceM31IncomeRestated->SetText(u"Y"_s); }, {}},
        {"a restated statement explained",
         [](R& b) {
             // The flag alone keeps nothing (previous case). The note keyed SchM3CurrRestate
             // supplies the explanation that makes the statement go.
             b.C.ceM31IncomeRestated->SetText(u"Y"_s);
             XmsTestNote(u"SchM3CurrRestate"_s, u"Inventory error of 2023 corrected"_s);
         },
         {u"RestatedIncomeStatement"_s}},
        {"a restated earlier period explained",
         [](R& b) {
             // The earlier period has its own flag and note key. The current-period statement
             // stays out.
             b.C.ceM31PriorRestated->SetText(u"Y"_s);
             XmsTestNote(u"SchM3PriorRestate"_s, u"Lease accounting changed"_s);
         },
         {u"PrecedingPrdRestatedIncomeStmt"_s}},
        {"a US partnership",
         [](R& b) { R::Row(DmSchM3->soM32USpships, {{u"Description", u"Chesapeake Wire LP"}, {u"ColA", u"1500"}}); },
         {u"PartnershipInterestSchedule"_s}},
        {"a pass-through entity",
         [](R& b) { R::Row(DmSchM3->soM32OtherPassThru, {{u"Description", u"Bay Trust"}, {u"ColD", u"300"}}); },
         {u"PassThroughEntitiesSchedule"_s}},
        {"worthless stock",
         [](R& b) { R::Row(DmSchM3->soM32Worthless, {{u"Description", u"Rivet Co stock"}, {u"ColD", u"-6000"}}); },
         {u"WorthlessStockLossesSchedule"_s}},
        {"another income item with differences",
         [](R& b) { R::Row(DmSchM3->soM32OtherDiff, {{u"Description", u"Insurance recovery"}, {u"ColB", u"400"}}); },
         {u"OthIncomeLossItemsWithDiffSch"_s}},
        {"a foreign equity-method corporation",
         [](R& b) { R::Row(DmSchM3->soM32ForEqMeth, {{u"Description", u"Osaka Screw KK"}, {u"ColA", u"2500"}}); },
         {u"EquityMethodOrMinorityIntSch"_s}},
        {"a minority interest",
         [](R& b) { R::Row(b.C.soM32MinorityInterest, {{u"Description", u"Bolt Sub Inc"}, {u"ColC", u"-90"}}); },
         {u"EquityMethodOrMinorityIntSch"_s}},
        {"gross foreign dividends",
         [](R& b) { R::Row(DmSchM3->soM32GrossForDiv, {{u"Description", u"Osaka Screw KK"}, {u"ColA", u"700"}}); },
         {u"AddnlInfoGrossForeignDivSch"_s}},
        {"gross foreign dividends only in column (d)",
         [](R& b) { R::Row(DmSchM3->soM32GrossForDiv, {{u"Description", u"Osaka Screw KK"}, {u"ColD", u"700"}}); }, {}},
        {"a subpart F inclusion",
         [](R& b) { R::Row(b.C.soM32QEF, {{u"Description", u"Fastener CFC"}, {u"ColD", u"1100"}}); },
         {u"IncmInclusionsOrGrossUpSectSch"_s}},
        {"gross foreign distributions",
         [](R& b) { R::Row(b.C.soM32GrossForDistrib, {{u"Description", u"Fastener CFC"}, {u"ColB", u"-250"}}); },
         {u"AddnlInfoGrossForeignDistriSch"_s}},
        {"US dividends not eliminated",
         [](R& b) { R::Row(DmSchM3->soM32Div10per, {{u"Description", u"Bolt Sub Inc"}, {u"ColA", u"100"}}); },
         {u"USDivNotElimnatedTaxCnsldtSch"_s}},
        {"research costs",
         [](R& b) { R::Row(DmSchM3->soM33RandD, {{u"Description", u"Thread design"}, {u"ColA", u"5000"}}); },
         {u"ResearchAndDevelopmentCostSch"_s}},
        {"a section 118 exclusion",
         [](R& b) { R::Row(DmSchM3->soM33Sec118, {{u"Description", u"County grant"}, {u"ColC", u"-800"}}); },
         {u"Section118ExclusionSchedule"_s}},
        // A negative temporary difference on line 37 needs its statement as
        // much as a positive one.
        {"another expense item with a negative difference",
         [](R& b) {
             // Column (a) 900 with a temporary difference of -900 keeps the statement. The next
             // case, with only (a) and (d) equal at 900, keeps none.
             R::Row(DmSchM3->soM33OtherDiff,
                    {{u"Description", u"Warranty reserve"}, {u"ColA", u"900"}, {u"ColB", u"-900"}});
         },
         {u"OthExpenseDedItemsWithDiffSch"_s}},
        {"another expense item without a difference",
         [](R& b) { R::Row(DmSchM3->soM33OtherDiff, {{u"Description", u"Freight"}, {u"ColA", u"900"}, {u"ColD", u"900"}}); },
         {}},
        // Reporting on Schedule M-1: Parts II and III are not filed, and
        // nothing of their detail goes, whatever the lists hold.
        {"Part II and III detail of a filer reporting on Schedule M-1",
         [](R& b) {
             // Filing on Schedule M-1 switches off Parts II and III. The partnership and research
             // rows below write nothing, but the Part I US entity row still keeps
             // NonincludibleUSEntitySchedule.
             b.C.ceM31UseSchM1->SetText(u"Y"_s);
             R::Row(DmSchM3->soM32USpships, {{u"Description", u"Chesapeake Wire LP"}, {u"ColA", u"1500"}});
             R::Row(DmSchM3->soM33RandD, {{u"Description", u"Thread design"}, {u"ColA", u"5000"}});
             R::Row(DmSchM3->soM31US, {{u"Entity", u"Delmarva Holdings LLC"}, {u"Amount", u"2500"}});
         },
         {u"NonincludibleUSEntitySchedule"_s}},
    };
    // Each case is independent. The first case expects an empty result, so every case relies on
    // starting from a new bed.
    for (const Case& k : cases) {
        // Names the case in any failure message, since all cases share the same EXPECT lines.
        SCOPED_TRACE(k.Name);
        Xml1120M3Bed bed;
        k.Enter(bed);
        // Every test here settles the bed after entering and before reading kept tags or XML.
        bed.Settle();
        // Joined with ", " and turned into std::string so a mismatch prints both lists readably.
        const QStringList kept = XmsTestStatements(bed);
        EXPECT_EQ(kept.join(u", "_s).toStdString(), k.Kept.join(u", "_s).toStdString());
        // What a statement writes is of the IRS types.
        const QByteArray xml = kept.isEmpty() ? QByteArray() : bed.Xml();
        for (const QString& tag : kept) {
            // A statement that is kept but writes no leaf would be an empty element, so each kept
            // tag must write at least one leaf.
            EXPECT_FALSE(Xml1120FormBed::LeavesOf(xml, tag).isEmpty()) << tag.toStdString();
            // Each kept statement is checked against the IRS types. Any errors are joined and must
            // be empty, with the tag attached to the failure.
            EXPECT_EQ(Xml1120M3TypeErrors(xml, tag).join(u'\n').toStdString(), "") << tag.toStdString();
        }
    }
}

// Rows of two lists feed one statement in list order. Worked example: EIN "52-7654321" goes out as
// 527654321 and -3000.40 as whole dollars, -3000. A row with nothing entered writes no group, and
// a row without an EIN writes no EIN leaf.
TEST(Xml1120M3Statements, EntityRowsWriteNameEinAndNetIncomeLossInListOrder)
{
    Xml1120M3Bed bed;
    using R = Xml1120M3Bed;
    R::Row(DmSchM3->soM31Disregarded,
           {{u"Entity", u"Harbor Bolt LLC"}, {u"EIN", u"52-7654321"}, {u"Amount", u"-3000.40"}});
    // An empty row of the disregarded-entity list. It must leave no group between the two
    // entities.
    R::Row(DmSchM3->soM31Disregarded, {});
    // A second list, bed.C.soM31Corp, whose rows follow the disregarded entities' rows in the same
    // OtherIncludibleEntitiesSch.
    R::Row(bed.C.soM31Corp, {{u"Entity", u"Bolt & Nut Sub Inc"}, {u"Amount", u"1200"}});
    bed.Settle();
    const QStringList expected = {
        u"OtherIncludibleEntitiesInfo/BusinessName/BusinessNameLine1Txt=Harbor Bolt LLC"_s,
        u"OtherIncludibleEntitiesInfo/EIN=527654321"_s,
        u"OtherIncludibleEntitiesInfo/NetIncomeLossAmt=-3000"_s,
        u"OtherIncludibleEntitiesInfo/BusinessName/BusinessNameLine1Txt=Bolt & Nut Sub Inc"_s,
        u"OtherIncludibleEntitiesInfo/NetIncomeLossAmt=1200"_s,
    };
    // Leaves gives one path=value line per leaf, in document order, so the comparison checks both
    // content and order.
    EXPECT_EQ(bed.Leaves(u"OtherIncludibleEntitiesSch"_s).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

// Columns (a) to (d) become the income-statement, temporary, permanent and tax-return amounts, and
// empty columns write nothing. Shares are divided by 100 to five places: 25 gives 0.25000 and
// 33.333 gives 0.33333. The foreign partnership row follows the US one in the same statement.
TEST(Xml1120M3Statements, PartnershipRowsWriteTheFourPartIIColumns)
{
    Xml1120M3Bed bed;
    using R = Xml1120M3Bed;
    R::Row(DmSchM3->soM32USpships, {{u"Description", u"Chesapeake Wire LP"}, {u"EIN", u"52-2222222"}, {u"ColA", u"1500"},
                                    {u"ColB", u"-200"}, {u"ColD", u"1300"}, {u"ProfitPer", u"25"},
                                    {u"LossPer", u"33.333"}});
    // Only columns (c) and (d) and no shares, so this group holds the name, PermanentDifferenceAmt
    // and IncomeLossPerTaxReturnAmt.
    R::Row(DmSchM3->soM32ForPships, {{u"Description", u"Rhein Draht KG"}, {u"ColC", u"75"}, {u"ColD", u"75"}});
    bed.Settle();
    const QStringList expected = {
        u"PartnershipInterestItemGrp/BusinessName/BusinessNameLine1Txt=Chesapeake Wire LP"_s,
        u"PartnershipInterestItemGrp/EIN=522222222"_s,
        u"PartnershipInterestItemGrp/EOYProfitSharingPct=0.25000"_s,
        u"PartnershipInterestItemGrp/EOYLossSharingPct=0.33333"_s,
        u"PartnershipInterestItemGrp/IncomeLossPerIncomeStmtAmt=1500"_s,
        u"PartnershipInterestItemGrp/TemporaryDifferenceAmt=-200"_s,
        u"PartnershipInterestItemGrp/IncomeLossPerTaxReturnAmt=1300"_s,
        u"PartnershipInterestItemGrp/BusinessName/BusinessNameLine1Txt=Rhein Draht KG"_s,
        u"PartnershipInterestItemGrp/PermanentDifferenceAmt=75"_s,
        u"PartnershipInterestItemGrp/IncomeLossPerTaxReturnAmt=75"_s,
    };
    EXPECT_EQ(bed.Leaves(u"PartnershipInterestSchedule"_s).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

// A pass-through entity's shares go out as ratios; the dividend payers'
// rows carry the class of stock and the part of the class held: the gross
// foreign dividends' class as its word, the US dividends' as entered.
TEST(Xml1120M3Statements, SharesAndStockClassesGoOutAsEntered)
{
    Xml1120M3Bed bed;
    using R = Xml1120M3Bed;
    // A share of 100 goes out as 1.00000. A share of "0" is still written, as 0.00000, unlike
    // empty amounts, which are left out.
    R::Row(DmSchM3->soM32OtherPassThru, {{u"Description", u"Bay Trust"}, {u"ColD", u"300"}, {u"ProfitPer", u"100"},
                                         {u"LossPer", u"0"}});
    // Class "P" goes out as the word Preferred. A 12.5 percent part of the class goes out as
    // 0.12500.
    R::Row(DmSchM3->soM32GrossForDiv, {{u"Description", u"Osaka Screw KK"}, {u"ColA", u"700"},
                                       {u"ClassOfStock", u"P"}, {u"PercentageOfClass", u"12.5"}});
    // A class letter the statement does not translate writes no class leaf. No part of the class
    // is entered, so no percentage leaf is written either.
    R::Row(DmSchM3->soM32GrossForDiv, {{u"Description", u"Lyon Vis SA"}, {u"ColA", u"50"}, {u"ClassOfStock", u"X"}});
    // The US dividend's class goes out as entered, "C", and 80 percent as 0.80000. The dash is
    // stripped from the EIN.
    R::Row(DmSchM3->soM32Div10per, {{u"Description", u"Bolt Sub Inc"}, {u"EIN", u"52-1111111"}, {u"ColA", u"100"},
                                    {u"ClassOfStock", u"C"}, {u"PercentageOfClass", u"80"}});
    bed.Settle();
    // One XML build serves all three statements' checks.
    const QByteArray xml = bed.Xml();
    EXPECT_EQ(Xml1120FormBed::LeavesOf(xml, u"PassThroughEntitiesSchedule"_s).join(u'\n').toStdString(),
              QStringList({u"PassThroughItemGrp/BusinessName/BusinessNameLine1Txt=Bay Trust"_s,
                           u"PassThroughItemGrp/EOYProfitSharingPct=1.00000"_s,
                           u"PassThroughItemGrp/EOYLossSharingPct=0.00000"_s,
                           u"PassThroughItemGrp/IncomeLossPerTaxReturnAmt=300"_s})
                  .join(u'\n')
                  .toStdString());
    EXPECT_EQ(Xml1120FormBed::LeavesOf(xml, u"AddnlInfoGrossForeignDivSch"_s).join(u'\n').toStdString(),
              QStringList({u"AddnlInfoGrossForeignDiv/BusinessName/BusinessNameLine1Txt=Osaka Screw KK"_s,
                           u"AddnlInfoGrossForeignDiv/ClassOfVotingStockTxt=Preferred"_s,
                           u"AddnlInfoGrossForeignDiv/StockClassPct=0.12500"_s,
                           u"AddnlInfoGrossForeignDiv/IncomeLossPerIncomeStmtAmt=700"_s,
                           u"AddnlInfoGrossForeignDiv/BusinessName/BusinessNameLine1Txt=Lyon Vis SA"_s,
                           u"AddnlInfoGrossForeignDiv/IncomeLossPerIncomeStmtAmt=50"_s})
                  .join(u'\n')
                  .toStdString());
    EXPECT_EQ(Xml1120FormBed::LeavesOf(xml, u"USDivNotElimnatedTaxCnsldtSch"_s).join(u'\n').toStdString(),
              QStringList({u"USDivNotElimnatedTaxCnsldtInfo/BusinessName/BusinessNameLine1Txt=Bolt Sub Inc"_s,
                           u"USDivNotElimnatedTaxCnsldtInfo/EIN=521111111"_s,
                           u"USDivNotElimnatedTaxCnsldtInfo/ClassOfVotingStockTxt=C"_s,
                           u"USDivNotElimnatedTaxCnsldtInfo/StockClassPct=0.80000"_s,
                           u"USDivNotElimnatedTaxCnsldtInfo/IncomeLossPerIncomeStmtAmt=100"_s})
                  .join(u'\n')
                  .toStdString());
    // Besides the exact leaves, each statement must pass the IRS type check.
    for (const QString& tag : {u"PassThroughEntitiesSchedule"_s, u"AddnlInfoGrossForeignDivSch"_s,
                               u"USDivNotElimnatedTaxCnsldtSch"_s})
        EXPECT_EQ(Xml1120M3TypeErrors(xml, tag).join(u'\n').toStdString(), "") << tag.toStdString();
}

// Shows how typed text reaches the XML. A note's line break becomes one space, markup characters
// survive escaping once, and quotes stay as typed. It also shows that the supplemental schedule
// carries the filer's name and EIN and the M-3 line it supports.
TEST(Xml1120M3Statements, ExplanationsAndListsAreWrittenAsTheIrsTypesTakeThem)
{
    Xml1120M3Bed bed;
    using R = Xml1120M3Bed;
    bed.C.ceM31IncomeRestated->SetText(u"Y"_s);
    // The \r\n inside the note comes back as a single space in ExplanationTxt. The < > &
    // characters must come back unchanged after one round of escaping.
    XmsTestNote(u"SchM3CurrRestate"_s, u"Inventory error\r\nof 2023 <corrected> & restated"_s);
    // A double quote in a description, which must reach ShortExplanationTxt as typed.
    R::Row(bed.C.soM31OtherAdj, {{u"Description", u"Rounding \"adj\""}, {u"Amount", u"-12"}});
    // Part III naming: column (a) becomes ExpensePerIncomeStmtAmt, column (c)
    // PermanentDifferenceAmt, and the description goes to Desc, not BusinessName.
    R::Row(DmSchM3->soM33Sec118, {{u"Description", u"County grant"}, {u"ColA", u"800"}, {u"ColC", u"-800"}});
    bed.Settle();
    const QByteArray xml = bed.Xml();
    EXPECT_EQ(Xml1120FormBed::LeavesOf(xml, u"RestatedIncomeStatement"_s),
              QStringList{u"ExplanationTxt=Inventory error of 2023 <corrected> & restated"_s});
    EXPECT_EQ(Xml1120FormBed::LeavesOf(xml, u"SupplementalSupportingSchedule"_s),
              (QStringList{u"BusinessName/BusinessNameLine1Txt=Continental Fastener Holdings Inc"_s,
                           u"EIN=524567890"_s, u"LineNum=Schedule M-3, Page 1, Line 10c"_s,
                           u"ExplanationAndAmountsGrp/ShortExplanationTxt=Rounding \"adj\""_s,
                           u"ExplanationAndAmountsGrp/Amt=-12"_s}));
    EXPECT_EQ(Xml1120FormBed::LeavesOf(xml, u"Section118ExclusionSchedule"_s),
              (QStringList{u"Section118ExclusionGrp/Desc=County grant"_s,
                           u"Section118ExclusionGrp/ExpensePerIncomeStmtAmt=800"_s,
                           u"Section118ExclusionGrp/PermanentDifferenceAmt=-800"_s}));
    // Escaped once: the text comes back as typed.
    EXPECT_TRUE(xml.contains("&lt;corrected&gt; &amp; restated")) << xml.constData();
    for (const QString& tag : {u"RestatedIncomeStatement"_s, u"SupplementalSupportingSchedule"_s,
                               u"Section118ExclusionSchedule"_s})
        EXPECT_EQ(Xml1120M3TypeErrors(xml, tag).join(u'\n').toStdString(), "") << tag.toStdString();
}

// A schedule line backed by a statement refers to it by the statement's documentId. The positive
// foreign entity amount refers from the net-income line. The worthless stock loss in column (b)
// refers from WorthlessStockLosses.
TEST(Xml1120M3Statements, ScheduleLinesReferToTheStatementsWritten)
{
    Xml1120M3Bed bed;
    using R = Xml1120M3Bed;
    R::Row(DmSchM3->soM31Foreign, {{u"Entity", u"Rheinland GmbH"}, {u"Amount", u"4000"}});
    R::Row(DmSchM3->soM32Worthless, {{u"Description", u"Rivet Co stock"}, {u"ColB", u"-6000"}});
    bed.Settle();
    const QByteArray xml = bed.Xml();
    // Reads an attribute of the first element with the given tag from this test's XML.
    const auto id = [&xml](const QString& tag, const QString& attribute) { return XmsTestAttribute(xml, tag, attribute); };
    const QString foreign = id(u"NonincludibleForeignEntitySch"_s, u"documentId"_s);
    // XmsTestAttribute returns "" when the attribute is missing. Without this assertion, a missing
    // documentId would equal a missing reference.
    ASSERT_FALSE(foreign.isEmpty()) << xml.constData();
    EXPECT_EQ(id(u"NetIncmNonincludibleFrgnEntAmt"_s, u"referenceDocumentId"_s), foreign);
    const QString worthless = id(u"WorthlessStockLossesSchedule"_s, u"documentId"_s);
    ASSERT_FALSE(worthless.isEmpty());
    // The worthless stock line refers to its statement in the same way as the entity line.
    EXPECT_EQ(id(u"WorthlessStockLosses"_s, u"referenceDocumentId"_s), worthless);
    // A line whose statement the return does not hold refers to nothing.
    EXPECT_FALSE(Xml1120FormFirstTag(xml, u"NetLossNonincludibleFrgnEntAmt"_s).contains(u"referenceDocumentId"_s));
}

// The restated indicator refers to the restatement statement, while the preceding-period
// indicator, not restated here, carries no reference. Part II interest income makes its 8916-A
// group refer to the IRS8916A document that the Xml call names.
TEST(Xml1120M3Statements, TheRestatementAndForm8916AAreReferredTo)
{
    Xml1120M3Bed bed;
    bed.C.ceM31IncomeRestated->SetText(u"Y"_s);
    XmsTestNote(u"SchM3CurrRestate"_s, u"Inventory error of 2023 corrected"_s);
    // Writes straight into row 1 of the Part II grid, without the bed's Row helper.
    bed.C.soM3Part2->GetSchItem(1, u"InterestInc")->SetText(u"500"_s);
    const QByteArray xml = bed.Xml({u"IRS8916A"_s});
    const auto id = [&xml](const QString& tag, const QString& attribute) { return XmsTestAttribute(xml, tag, attribute); };
    // The restatement's documentId, which must be nonempty before the indicator's reference is
    // compared with it.
    const QString restated = id(u"RestatedIncomeStatement"_s, u"documentId"_s);
    ASSERT_FALSE(restated.isEmpty()) << xml.constData();
    EXPECT_EQ(id(u"CorporationIncmStmtRestatedInd"_s, u"referenceDocumentId"_s), restated);
    EXPECT_TRUE(Xml1120FormFirstTag(xml, u"CorpIncmStmtRestated5PrecInd"_s).indexOf(u"referenceDocumentId"_s) < 0);
    // IRS8916A is among the tags passed to bed.Xml, so its documentId can be read here.
    const QString form8916A = id(u"IRS8916A"_s, u"documentId"_s);
    ASSERT_FALSE(form8916A.isEmpty());
    EXPECT_EQ(id(u"InterestIncomeForm8916AGrp"_s, u"referenceDocumentId"_s), form8916A);
}

// Each error names the page and control of the list, the part, line and 1-based row, the column
// label and the value. Worked example: an EIN of "98-76543" has 7 digits, while nine are required.
// "APPLD FOR", which Xml1120FilerEIN accepts for the filer, counts 0 digits in a list.
TEST(Xml1120M3Statements, ARowTheIrsCannotTakeIsAnErrorOnItsList)
{
    using R = Xml1120M3Bed;
    // Problems holds the expected messages joined in order. An empty list means the rows pass.
    struct Case {
        const char* Name;
        std::function<void(Xml1120M3Bed&)> Enter;
        QStringList Problems;
    };
    const Case cases[] = {
        {"sound rows",
         [](R& b) {
             // EINs with and without the dash both pass.
             R::Row(DmSchM3->soM31Foreign,
                    {{u"Entity", u"Rheinland GmbH"}, {u"EIN", u"98-7654321"}, {u"Amount", u"4000"}});
             R::Row(DmSchM3->soM32USpships,
                    {{u"Description", u"Chesapeake Wire LP"}, {u"EIN", u"522222222"}, {u"ColA", u"15"}});
         },
         {}},
        {"a short EIN",
         [](R& b) { R::Row(DmSchM3->soM31Foreign, {{u"Entity", u"Rheinland GmbH"}, {u"EIN", u"98-76543"}, {u"Amount", u"4000"}}); },
         {u"InputM3Part1 SpeedButton2: Schedule M-3, Part I, line 5, row 1, EIN: \"98-76543\" cannot be e-filed as an "
          "EIN, it has 7 digits where the IRS takes nine"_s}},
        {"an EIN applied for",
         [](R& b) {
             // The first row has no EIN and raises nothing. The second row's applied-for EIN is
             // reported as row 2.
             R::Row(DmSchM3->soM32USpships, {{u"Description", u"Chesapeake Wire LP"}, {u"ColA", u"15"}});
             R::Row(DmSchM3->soM32USpships,
                    {{u"Description", u"Bay Wire LP"}, {u"EIN", u"APPLD FOR"}, {u"ColA", u"15"}});
         },
         {u"InputM3Part2 sbUSpships: Schedule M-3, Part II, line 9, row 2, EIN: \"APPLD FOR\" cannot be e-filed as an "
          "EIN, it has 0 digits where the IRS takes nine"_s}},
        {"an amount that is no number",
         [](R& b) {
             // "3OO" is written with letters O, so it is no amount.
             R::Row(DmSchM3->soM32OtherPassThru, {{u"Description", u"Bay Trust"}, {u"ColD", u"3OO"}});
         },
         {u"InputM3Part2 SpeedButton2: Schedule M-3, Part II, line 11, row 1, column (d): \"3OO\" cannot be e-filed as an "
          "amount, it is no amount"_s}},
        // A share held in the list from elsewhere than its grid (a file of
        // an earlier version, a paste) that the IRS's ratio cannot take.
        {"a share over 100 percent",
         [](R& b) {
             // The profit share of 150 is outside 0 to 100 and is reported. The loss share of 40
             // raises nothing.
             R::Row(DmSchM3->soM32ForPships,
                    {{u"Description", u"Rhein Draht KG"}, {u"ColA", u"15"}, {u"ProfitPer", u"150"}, {u"LossPer", u"40"}});
         },
         {u"InputM3Part2 SpeedButton1: Schedule M-3, Part II, line 10, row 1, Profit %: \"150\" cannot be e-filed as "
          "a percentage, it is none from 0 to 100"_s}},
        {"a part of a class that is no number",
         [](R& b) {
             // A part of a class given as a word fails the 0 to 100 percentage check, as an
             // out-of-range number does.
             R::Row(DmSchM3->soM32Div10per,
                    {{u"Description", u"Bolt Sub Inc"}, {u"ColA", u"100"}, {u"PercentageOfClass", u"eighty"}});
         },
         {u"InputM3Part2 SpeedButton7: Schedule M-3, Part II, line 7, row 1, % of class: \"eighty\" cannot be e-filed "
          "as a percentage, it is none from 0 to 100"_s}},
        {"a name in another script",
         [](R& b) { R::Row(b.C.soM31DivAdj, {{u"Name", u"大阪螺子"}, {u"EIN", u"52-1111111"}, {u"Net", u"500"}}); },
         {u"InputM3Part1 SpeedButton12: Schedule M-3, Part I, line 10a, row 1, name: \"大阪螺子\" cannot be e-filed as "
          "a business name, none of its characters is one a business name may hold"_s}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        Xml1120M3Bed bed;
        k.Enter(bed);
        bed.Settle();
        // Only errors raised by M-3 statements are read, so messages from other forms of the
        // return do not enter the comparison.
        EXPECT_EQ(bed.Problems<TXml1120M3Statement>().join(u'\n').toStdString(), k.Problems.join(u'\n').toStdString());
    }
}

// The schedule and every statement written at once: nothing in them that
// the IRS types refuse, so the return's own check of the written values
// stays quiet.
TEST(Xml1120M3Statements, AFullScheduleLeavesNoValueTheIrsRefuses)
{
    // Rows are entered for every list these tests use except minority interests, so the statements
    // of all three parts are written together.
    Xml1120M3Bed bed;
    using R = Xml1120M3Bed;
    R::Row(DmSchM3->soM31Foreign, {{u"Entity", u"Rheinland GmbH"}, {u"EIN", u"98-7654321"}, {u"Amount", u"4000"}});
    R::Row(DmSchM3->soM31US, {{u"Entity", u"Delmarva LLC"}, {u"Amount", u"-700"}});
    R::Row(DmSchM3->soM31ForeignDisregarded, {{u"Entity", u"Fastener BV"}, {u"Amount", u"900"}});
    R::Row(DmSchM3->soM31Disregarded, {{u"Entity", u"Harbor Bolt LLC"}, {u"Amount", u"-3000"}});
    R::Row(DmSchM3->soM31EliminationAdj, {{u"Description", u"Intercompany sales"}, {u"Amount", u"-700"}});
    R::Row(DmSchM3->soM31StatementAdj, {{u"Description", u"Stub period"}, {u"Amount", u"1200"}});
    // A class of stock on the dividend adjustment, absent from the earlier single-row case.
    R::Row(bed.C.soM31DivAdj, {{u"Name", u"Bolt Sub Inc"}, {u"EIN", u"52-1111111"}, {u"ClassOfStock", u"C"},
                               {u"Net", u"500"}});
    R::Row(bed.C.soM31AcctAdj, {{u"Description", u"Statutory reserve"}, {u"Amount", u"800"}});
    R::Row(bed.C.soM31OtherAdj, {{u"Description", u"Rounding"}, {u"Amount", u"-12"}});
    R::Row(DmSchM3->soM32USpships, {{u"Description", u"Chesapeake Wire LP"}, {u"ColA", u"1500"}});
    R::Row(DmSchM3->soM32OtherPassThru, {{u"Description", u"Bay Trust"}, {u"ColD", u"300"}});
    R::Row(DmSchM3->soM32Worthless, {{u"Description", u"Rivet Co stock"}, {u"ColD", u"-6000"}});
    R::Row(DmSchM3->soM32OtherDiff, {{u"Description", u"Insurance recovery"}, {u"ColB", u"400"}});
    // The equity-method row carries an entity type, which the other tests leave empty.
    R::Row(DmSchM3->soM32ForEqMeth, {{u"Description", u"Osaka Screw KK"}, {u"EntityType", u"Corporation"},
                                     {u"ColA", u"2500"}});
    R::Row(DmSchM3->soM32GrossForDiv, {{u"Description", u"Osaka Screw KK"}, {u"ColA", u"700"}});
    R::Row(bed.C.soM32QEF, {{u"Description", u"Fastener CFC"}, {u"ColD", u"1100"}});
    R::Row(bed.C.soM32GrossForDistrib, {{u"Description", u"Fastener CFC"}, {u"ColB", u"-250"}});
    R::Row(DmSchM3->soM32Div10per, {{u"Description", u"Bolt Sub Inc"}, {u"ColA", u"100"}});
    R::Row(DmSchM3->soM33RandD, {{u"Description", u"Thread design"}, {u"ColA", u"5000"}});
    R::Row(DmSchM3->soM33Sec118, {{u"Description", u"County grant"}, {u"ColC", u"-800"}});
    bed.Settle();
    // The list is regenerated and its errors cleared before the written-value check, so the
    // messages read afterward come from that check.
    Xml1120M3Return r;
    r.RegenList();
    r.Errors().Clear();
    r.CheckWrittenValues();
    EXPECT_EQ(Xml1120FormMessages(r).join(u'\n').toStdString(), "");
    // At least 18 of the 23 statement tags must be kept alongside the quiet check.
    EXPECT_GE(XmsTestStatements(bed).size(), 18);
}

// Next year a Form 8916-A statement keeps its descriptions and nothing else:
// none of the form prints or goes out until a figure is entered, on the
// statement or on one of the form's parts. The statement goes out with
// amounts of its own only.
TEST(Xml1120M3Statements, ARolledOverForm8916AStatementGoesNowhereUntilAFigureIsEntered)
{
    using R = Xml1120M3Bed;
    // The 8916-A lists and the print list are reached through the bed's corporate page bed and the
    // global M-3 data.
    R bed;
    TCorpPageBed& corp = bed.Form.Bed;
    TDmSchM3& m3 = *DmSchM3;
    // Text looked for on the supplementary pages to tell that the statement printed.
    const QString caption = u"Form 8916A, Cost of Goods Sold"_s;
    // "IRS8916A" / "OtherItemsWithDifferencesSch" for each that goes out,
    // then the print list's pages of the form and whether the statement
    // is among the statements printed.
    const auto where = [&] {
        // Each call settles first, so every result reflects the entries made just before it.
        bed.Settle();
        QStringList found;
        const QByteArray xml = bed.Xml();
        // Looks for "<tag " with a trailing space, so only a start tag of exactly that name
        // counts.
        for (const QString& tag : {u"IRS8916A"_s, u"OtherItemsWithDifferencesSch"_s})
            if (xml.contains(u"<%1 "_s.arg(tag).toUtf8()))
                found << tag;
        // Rebuilds the print list before it is scanned, so pages appear only while their contents
        // call for them.
        corp.Return().UpdatePrintList(false);
        TPrintList& printed = TfiList::GetInstance().PrintList();
        for (int i = 0; i < printed.GetPrintListCount(); ++i) {
            TQoformInfo* page = printed.GetfiPrintForm(i);
            if (page->Description.startsWith(u"Form 8916-A"_s))
                found << page->Description;
            // Only image pages can be searched for their printed lines. dynamic_cast gives null
            // for the other pages, which are then skipped.
            auto* image = dynamic_cast<TImageFormInfo*>(page);
            if (image && page->Description.startsWith(u"Supp Sch-Pg "_s))
                for (const QString& line : image->Document()->PageLines(image->Page()))
                    if (line.contains(caption))
                        found << u"statement printed"_s;
        }
        // The caption may appear on more than one page or line, but "statement printed" is counted
        // once.
        found.removeDuplicates();
        return found;
    };
    // This year's statement, with a figure in column (a) and a temporary difference, so everything
    // goes out and prints.
    R::Row(m3.so8916AOtherDiff, {{u"Description", u"Warranty reserve"}, {u"ColA", u"1250"}, {u"ColB", u"-40"}});
    const QStringList all = {u"IRS8916A"_s, u"OtherItemsWithDifferencesSch"_s, u"Form 8916-A p1"_s,
                             u"statement printed"_s};
    EXPECT_EQ(where(), all) << "this year's statement";

    // The demo return is closed and its client file set as the temporary file before Rollover
    // writes next year's return into the temporary directory.
    ASSERT_TRUE(corp.Demo.Close());
    QTemporaryDir nextYear;
    corp.Demo.Api().SetTempClFile(corp.Demo.ClientFile());
    corp.Return().Rollover(QString(), nextYear.path(), QString());
    // Exactly one row survives the rollover. Its description is kept and its column (a) is
    // emptied.
    ASSERT_EQ(m3.so8916AOtherDiff->RowCount(), 1);
    EXPECT_EQ(m3.so8916AOtherDiff->GetSchItem(0, u"Description")->Text(), u"Warranty reserve"_s) << "kept";
    EXPECT_TRUE(m3.so8916AOtherDiff->GetSchItem(0, u"ColA")->IsEmpty());
    // Next year's balance sheet: the return files Schedule M-3 again.
    DmCClc->cePg4CashD->SetText(u"60000000"_s);
    bed.Settle();
    // Part II is asserted in use, so the empty result that follows comes from the descriptions
    // alone and not from Part II being off.
    ASSERT_TRUE(TCDescriptors::InputM3Part2GetInUse());
    EXPECT_EQ(where(), QStringList()) << "descriptions alone";

    // A figure on the statement: all of it again.
    m3.so8916AOtherDiff->GetSchItem(0, u"ColA")->SetText(u"900"_s);
    // Entering a figure on the statement brings back both forms and both printed pages.
    EXPECT_EQ(where(), all);
    m3.so8916AOtherDiff->GetSchItem(0, u"ColA")->SetText(QString());
    // Clearing the figure returns to nothing, so the outcome follows the current entries.
    EXPECT_EQ(where(), QStringList()) << "the figure taken back";

    // A figure on Part II: the form goes, its statement of descriptions stays home.
    TDmSchM3::CreateScheduleRecords({m3.so8916AIntInc});
    // A figure on an 8916-A part, not on the statement. The form and both its pages go out, while
    // the descriptions-only statement neither goes out nor prints.
    m3.so8916AIntInc->GetSchItem(0, u"Hybrid")->SetText(u"300"_s);
    EXPECT_EQ(where(), (QStringList{u"IRS8916A"_s, u"Form 8916-A p1"_s, u"Form 8916-A p2"_s}));
}
