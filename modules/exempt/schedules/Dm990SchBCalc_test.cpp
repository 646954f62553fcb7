/*
 * Tests the Schedule B module through a fixture that owns one TDm990SchB. Each test sets the four
 * rule answers and donor rows through the fixture's helpers, then checks one thing: the filing
 * decision, the input page's in-use flag, the Part III test of a row, the rollover, the wiring
 * into the main data module, or the demo return. The first test checks that the fixture's instance
 * is the global one. The later tests rely on that when a TDmNClc reaches the module through its
 * neighbour hooks and rollover steps.
 */
#include "modules/exempt/schedules/Dm990SchBCalc.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcItem.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/Demo990_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/DemoSchB_fixture.h"
#include "modules/exempt/schedules/SchModules.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

class Dm990SchBTest : public ::testing::Test {
protected:
    // Constructed fresh for each test, so no rule answer or donor row carries over from one test
    // to the next.
    TDm990SchB B;

    // Sets the general rule and the three special rules in one go, with "" leaving a rule
    // unanswered. Every call overwrites all four, so a case table can run its cases one after
    // another with nothing left over from the previous case.
    void Rules(const char16_t* gen, const char16_t* spec1, const char16_t* spec2, const char16_t* spec3)
    {
        B.ceBrbGen->SetText(QString::fromUtf16(gen));
        B.ceBrbSpec1->SetText(QString::fromUtf16(spec1));
        B.ceBrbSpec2->SetText(QString::fromUtf16(spec2));
        B.ceBrbSpec3->SetText(QString::fromUtf16(spec3));
    }
    // Appends one donor row and fills only the named columns, leaving the others as the new row
    // has them. It returns the new row's index for GetSchItem, IsPartIII and Cell.
    int Row(std::initializer_list<std::pair<const char16_t*, QStringView>> values)
    {
        const int row = B.soSchBDonors->AddRow();
        for (const auto& [column, text] : values)
            B.soSchBDonors->GetSchItem(row, QStringView(column))->SetText(text.toString());
        return row;
    }
};

TEST_F(Dm990SchBTest, TheModuleIsTheOneGlobalAndItsRecordsKeepTheirTags)
{
    EXPECT_EQ(Dm990SchB, &B);
    EXPECT_EQ(DmSchB(), &B);
    // The tags and column positions checked here are the ones the records are stored under, so
    // renaming or reordering them changes what is read back.
    EXPECT_EQ(B.ioSchB->Tag(), u"SchB$"_s);
    EXPECT_EQ(B.ioSchB->MaxP1(), 6);
    EXPECT_EQ(B.ioSchBDonors->Tag(), u"SchBDonors$"_s);
    // Stored order: a column moved would read last year's files wrongly.
    EXPECT_EQ(B.soSchBDonors->ColumnIndex(u"Cont"), 10);
    EXPECT_EQ(B.soSchBDonors->ColumnIndex(u"FMV"), 17);
    EXPECT_EQ(B.soSchBDonors->ColumnIndex(u"Relation1"), 31);
}

// Whether the organization files Schedule B, by its exempt section and the
// rules answered ("" not answered).
TEST_F(Dm990SchBTest, FileBFollowsTheGeneralAndSpecialRules)
{
    struct TCase {
        const char16_t *Status, *Gen, *Spec1, *Spec2, *Spec3;
        bool Files;
    };
    // Each case is the exempt status, the four answers and the expected result. For example, a
    // 501(c)(3) with the general rule "Y" and the first special rule still "" does not file, and
    // it files once that rule reads "N".
    const TCase cases[] = {
        // A 501(c)(3) under the general rule files once it says whether the special rule applies.
        {u"501(c)(3)", u"Y", u"", u"", u"", false},
        {u"501(c)(3)", u"Y", u"N", u"", u"", true},
        {u"501(c)(3)", u"N", u"Y", u"", u"", true},
        {u"501(c)(3)", u"N", u"N", u"", u"", false},
        {u"501(c)(3)", u"", u"", u"", u"", false},
        {u"501(c)(4)", u"Y", u"", u"", u"", true},
        {u"501(c)(4)", u"N", u"", u"", u"", false},
        // 501(c)(7), (8) and (10) file unless they answered the third special rule.
        {u"501(c)(10)", u"", u"", u"", u"", true},
        {u"501(c)(10)", u"", u"", u"", u"N", false},
        {u"501(c)(7)", u"N", u"", u"", u"N", false},
        {u"501(c)(8)", u"N", u"", u"Y", u"N", true},
        {u"501(c)(7)", u"N", u"", u"", u"Y", true},
        {u"501(c)(7)", u"Y", u"", u"", u"N", true},
        {u"527", u"Y", u"", u"", u"", true},
        {u"4947(a)(1)", u"", u"", u"", u"", false},
    };
    // Rules resets all four answers on every pass, so each case sees only its own answers.
    for (const TCase& c : cases) {
        Rules(c.Gen, c.Spec1, c.Spec2, c.Spec3);
        const QString status = QString::fromUtf16(c.Status);
        // The message repeats the case's inputs, so a failing case can be told apart from the
        // others in the table.
        EXPECT_EQ(B.FileB(status), c.Files) << status.toStdString() << " gen '" << QString::fromUtf16(c.Gen).toStdString()
                                            << "' spec1 '" << QString::fromUtf16(c.Spec1).toStdString() << "' spec2 '"
                                            << QString::fromUtf16(c.Spec2).toStdString() << "' spec3 '"
                                            << QString::fromUtf16(c.Spec3).toStdString() << "'";
    }
}

TEST_F(Dm990SchBTest, TheInputPageIsInUseWhenAnyRuleIsAnsweredYes)
{
    // With every rule answered "N" the page is out of use; that is the baseline each loop pass
    // returns to.
    Rules(u"N", u"N", u"N", u"N");
    EXPECT_FALSE(B.InputSchBGetInUse());
    for (TCalcElement* rule : {B.ceBrbGen, B.ceBrbSpec1, B.ceBrbSpec2, B.ceBrbSpec3}) {
        // Resetting first means exactly one rule reads "Y" on each pass, so each rule is shown to
        // bring the page into use alone.
        Rules(u"N", u"N", u"N", u"N");
        rule->SetText(u"Y"_s);
        EXPECT_TRUE(B.InputSchBGetInUse()) << rule->Name().toStdString();
    }
    EXPECT_EQ(TDm990SchB::InputSchBGetClassName(), u"Tfm990SchB_10"_s);
}

TEST_F(Dm990SchBTest, PartIIIHoldsGiftsOfAThousandOrMoreWithADetail)
{
    struct TCase {
        const char16_t* Cont;
        const char16_t* Column;  // the one Part III text entered; none: all empty
        bool PartIII;
    };
    // 1000 is the inclusive bound: 1000 with a purpose counts and 999 does not. A gift of 1000
    // with no Part III text does not count either. 5,000,000,000 exceeds a 32-bit integer, so that
    // case checks that the amount is read at full width. An empty amount never counts.
    const TCase cases[] = {
        {u"1000", u"Purpose1", true}, {u"999", u"Purpose1", false}, {u"1000", nullptr, false},
        {u"1000", u"Use1", true},     {u"1000", u"Held1", true},     {u"1000", u"Transferee1", true},
        {u"5000000000", u"Use1", true},  // above 32 bits
        {u"", u"Purpose1", false},
    };
    for (const TCase& c : cases) {
        // Clearing leaves one row in the table per case, so the index Row returns is always that
        // row's.
        B.soSchBDonors->Clear();
        const int row = Row({{u"Cont", QString::fromUtf16(c.Cont)}});
        // Any non-empty text serves; only the column it goes into varies between cases.
        if (c.Column)
            B.soSchBDonors->GetSchItem(row, QStringView(c.Column))->SetText(u"Scholarships"_s);
        EXPECT_EQ(B.IsPartIII(row), c.PartIII) << QString::fromUtf16(c.Cont).toStdString() << " "
                                               << (c.Column ? QString::fromUtf16(c.Column).toStdString() : "none");
    }
}

TEST_F(Dm990SchBTest, RolloverKeepsTheContributorsAndEmptiesTheYearsFigures)
{
    // The rule answers and the two special-rule amounts are set before the rollover, so the test
    // can show the answers survive while the amounts are emptied.
    Rules(u"Y", u"N", u"", u"");
    B.ceBrbSpec2Amt->SetText(u"400"_s);
    B.ceBrbSpec3Amt->SetText(u"900"_s);
    Row({{u"TypeOfName", u"Person's Name:"}, {u"Name", u"Ada Byers"}, {u"Addr1", u"1 Elm St"}, {u"Addr2", u"Apt 2"},
         {u"City", u"Salem"}, {u"State", u"OR"}, {u"Zip", u"97301"}, {u"Cont", u"25000"}, {u"Type", u"NonCash"},
         {u"Desc1", u"Painting"}, {u"FMV", u"25000"}, {u"Date", u"03/04/23"}, {u"Purpose1", u"Museum"},
         {u"Transferee1", u"Art League"}, {u"Relation1", u"None"}});
    // A foreign contributor, so the test also covers the Province, Country and ForZip columns.
    Row({{u"TypeOfName", u"Business Name:"}, {u"Name", u"Maple Ltd"}, {u"State", u"OC"}, {u"Province", u"ON"},
         {u"Country", u"CA"}, {u"ForZip", u"K1A 0B1"}, {u"Cont", u"9000"}, {u"Type", u"Person"}});

    B.Rollover();

    // The answers entered before the rollover are checked to be unchanged after it.
    EXPECT_EQ(B.ceBrbGen->Text(), u"Y"_s);
    EXPECT_EQ(B.ceBrbSpec1->Text(), u"N"_s);
    EXPECT_TRUE(B.ceBrbSpec2Amt->IsEmpty());
    EXPECT_TRUE(B.ceBrbSpec3Amt->IsEmpty());
    // Both rows must survive the rollover; contributors are kept and not deleted.
    ASSERT_EQ(B.soSchBDonors->RowCount(), 2);
    EXPECT_EQ(B.Cell(0, u"Name"), u"Ada Byers"_s);
    EXPECT_EQ(B.Cell(0, u"Type"), u"NonCash"_s);
    EXPECT_EQ(B.Cell(0, u"Zip"), u"97301"_s);
    EXPECT_EQ(B.Cell(1, u"Country"), u"CA"_s);
    EXPECT_EQ(B.Cell(1, u"ForZip"), u"K1A 0B1"_s);
    // These columns of row 0 must come back empty; Addr2 is among them, while Name and Zip in row
    // 0 are checked above to be kept.
    for (QStringView gone : {u"Addr2", u"Cont", u"Desc1", u"FMV", u"Date", u"Purpose1", u"Transferee1", u"Relation1"})
        EXPECT_EQ(B.Cell(0, gone), QString()) << gone.toString().toStdString();
}

// The main data module stores the records through its remote headers and
// asks the module, once connected, for FileB and the rollover.
TEST_F(Dm990SchBTest, TheMainModuleAdoptsTheRecordsAndAsksTheModule)
{
    // ConnectScheduleModules points the main module's remote headers at this module's records and
    // fills its neighbour hooks and rollover steps.
    TDmNClc main;
    ConnectScheduleModules(main);
    ASSERT_TRUE(main.ioSchB->Target());
    EXPECT_EQ(main.ioSchB->Target(), B.ioSchB);
    EXPECT_EQ(main.ioSchBDonors->Target(), B.ioSchBDonors);

    // A 501(c)(10) with no rule answered files, as in the case table above. Answering the third
    // special rule "N" turns it off, which shows the hook reads the module's current answers.
    main.ceGenExemptStatus->SetText(u"501(c)(10)"_s);
    ASSERT_TRUE(main.Neighbours.SchB.FileB);
    EXPECT_TRUE(main.Neighbours.SchB.FileB());
    B.ceBrbSpec3->SetText(u"N"_s);
    EXPECT_FALSE(main.Neighbours.SchB.FileB());

    // The rollover reached through the main module empties the amount and keeps the answer, the
    // same as calling Rollover directly.
    B.ceBrbSpec3Amt->SetText(u"700"_s);
    ASSERT_TRUE(main.RolloverSteps.SchB);
    main.RolloverSteps.SchB();
    EXPECT_TRUE(B.ceBrbSpec3Amt->IsEmpty());
    EXPECT_EQ(B.ceBrbSpec3->Text(), u"N"_s);
}

// The food bank is a publicly supported 501(c)(3) that meets the one-third
// support test: it files under the special rule alone, and lists only the
// contributors above 2% of its contributions, each of a kind the form knows.
TEST_F(Dm990SchBTest, TheDemoFoodBankFilesUnderTheSpecialRule)
{
    TDmNClc main;
    // Fills the main return first and then this module's donors, which the module holds as the
    // global instance.
    Demo990::Fill(main);
    FillDemoSchB();

    EXPECT_EQ(main.ExemptStatus(), u"501(c)(3)"_s);
    EXPECT_TRUE(B.FileB(main.ExemptStatus()));
    EXPECT_TRUE(B.InputSchBGetInUse());
    EXPECT_TRUE(B.ceBrbSpec1->AsBoolean());
    EXPECT_FALSE(B.ceBrbGen->AsBoolean());  // one rule box only

    // Contributions are the sum of three main-module amounts, and the demo's constant must agree
    // with them.
    const qint64 contributions = main.cecntFundraising->AsAmount() + main.cecntGovGrants->AsAmount()
                               + main.cecntOther->AsAmount();
    EXPECT_EQ(contributions, DemoSchB::Contributions);
    EXPECT_GT(DemoSchB::Threshold, 5000);

    qint64 listed = 0, nonCash = 0;
    int nonCashRows = 0;
    ASSERT_GE(B.soSchBDonors->RowCount(), 5);
    // Every listed row must be above the threshold and carry a name and a first address line. A
    // non-cash row must also have a description.
    for (int row = 0; row < B.soSchBDonors->RowCount(); ++row) {
        const qint64 cont = B.soSchBDonors->GetSchItem(row, u"Cont")->AsAmount();
        EXPECT_GT(cont, DemoSchB::Threshold) << row;
        EXPECT_FALSE(B.Cell(row, u"Name").isEmpty());
        EXPECT_FALSE(B.Cell(row, u"Addr1").isEmpty());
        listed += cont;
        if (B.IsNonCash(row)) {
            ++nonCashRows;
            nonCash += B.soSchBDonors->GetSchItem(row, u"FMV")->AsAmount();
            EXPECT_FALSE(B.Cell(row, u"Desc1").isEmpty());
        }
    }
    // The demo holds exactly one non-cash row. Its fair market value may not exceed the return's
    // non-cash total, and the listed gifts together may not exceed the contributions.
    EXPECT_EQ(nonCashRows, 1);
    EXPECT_LE(nonCash, main.cecntNoncashOvr->AsAmount());
    EXPECT_LE(listed, contributions);
    // The first row's contribution must be no more than the government grants on the main return.
    EXPECT_LE(B.soSchBDonors->GetSchItem(0, u"Cont")->AsAmount(), main.cecntGovGrants->AsAmount());
}

}  // namespace
