// The print events of Form 1120's pages 3 to 6 and Schedule G: which value
// goes to which print slot, and when.
#include "modules/corp/print/CzPages.h"

#include "host/app/DmCommon.h"
#include "host/runtime/calc/CalcItem.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/StateCodes.h"
#include "host/app/print/PrintList.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

class Cz1120PrintEventBed : public ::testing::Test {
protected:
    TCorpPageBed Bed;
    TDmCClc& C = *DmCClc;
    TDmCommon& Common = *DmCommon;
    // Reads the current text of print slot n through Common, which is how every test checks what a
    // print event wrote.
    QString SlotText(int n) const { return Common.cePrint(n)->Text(); }
    // The slots from first to last that hold anything, by number.
    std::map<int, QString> Filled(int first, int last) const
    {
        // Only non-empty slots are kept, so one map comparison over a whole range also catches a
        // stray value in a slot no case expected, such as the "left over" text some tests plant.
        std::map<int, QString> filled;
        for (int n = first; n <= last; ++n)
            if (!SlotText(n).isEmpty())
                filled[n] = SlotText(n);
        return filled;
    }
    // A list of `count` owners "Owner 1" ..., each row's cells named by the
    // table's columns; a blank row where `blankAt` says.
    static void FillOwners(TCalcSchedule* table, int count, int blankAt = -1)
    {
        // Clearing first makes each case start from an empty table, whatever rows the previous
        // case left in the same schedule.
        table->Clear();
        for (int i = 0; i < count; ++i) {
            // The row is added before the blank check, so a blank row still counts toward count:
            // with count 4 and blankAt 1 the table has four rows and only three filled ones.
            const int row = table->AddRow();
            if (i == blankAt)
                continue;
            for (const QString& name : {u"Name"_s, u"EIN"_s, u"EntityType"_s, u"Country"_s, u"Percent"_s}) {
                // Names the table's definition does not have are skipped, so one helper fills
                // tables with different column sets.
                if (table->Def().IndexOf(name) < 0)
                    continue;
                // Worked example: row index 2 gets "Name 3", "EIN 3", "EntityType 3", country "CA"
                // and percent "12".
                const QString text = name == u"Country"_s   ? u"CA"_s
                                     : name == u"Percent"_s ? QString::number(10 + i)
                                                            : name + u' ' + QString::number(i + 1);
                table->GetSchItem(row, name)->SetText(text);
            }
        }
    }
};

// ---------------------------------------------------------------- page 4

class Cz1120Pg4PrintEvent : public Cz1120PrintEventBed {};

TEST_F(Cz1120Pg4PrintEvent, OwnedCorporationsAndPartnershipsFillThreeRowsOrAreAttached)
{
    // PrintedRows is the number of owner rows expected on the form; BlankAt marks a row left empty
    // by FillOwners.
    struct Case {
        const char16_t* What;
        bool Owns;
        int Rows, BlankAt;
        int PrintedRows;  // -1: "Schedule attached"
    };
    const Case cases[] = {
        {u"none owned", false, 2, -1, 0},     {u"box unanswered, rows left over", false, 3, -1, 0},
        {u"one", true, 1, -1, 1},             {u"three fill the form", true, 3, -1, 3},
        {u"a fourth is attached", true, 4, -1, -1}, {u"a blank fourth row is no owner", true, 4, 1, 3},
        {u"box set, no rows", true, 0, -1, 0},
    };
    // Each pair is one list's yes/no box and its owner table; firsts gives the slot each list
    // starts printing at, 1 and 25.
    const std::pair<TCalcElement*, TCalcSchedule*> lists[] = {{C.cePg3KiOwnCorp, C.soiOwnCorp},
                                                              {C.cePg3KiOwnPship, C.soiOwnPship}};
    const int firsts[] = {1, 25};
    for (int list = 0; list < 2; ++list)
        for (const Case& c : cases) {
            SCOPED_TRACE((QString::number(list) + u' ' + QString::fromUtf16(c.What)).toStdString());
            // Both boxes are reset before one is set, so the other list's box from an earlier
            // iteration cannot add output to the compared range.
            C.cePg3KiOwnCorp->SetBoolean(false);
            C.cePg3KiOwnPship->SetBoolean(false);
            lists[list].first->SetBoolean(c.Owns);
            FillOwners(lists[list].second, c.Rows, c.BlankAt);
            TCzPrint::PrintPg4Print(nullptr);
            const int first = firsts[list];
            std::map<int, QString> expected;
            // Overflow expects one "Schedule attached" note in the first slot; zero printed rows
            // expects nothing; otherwise each non-blank row takes four consecutive slots, so a
            // skipped blank row leaves no gap.
            if (c.PrintedRows < 0) {
                expected[first] = u"Schedule attached"_s;
            } else if (c.PrintedRows > 0) {
                int slot = first;
                for (int row = 0; row < c.Rows; ++row) {
                    if (row == c.BlankAt)
                        continue;
                    const QString n = QString::number(row + 1);
                    expected[slot++] = u"Name "_s + n;
                    expected[slot++] = u"EIN "_s + n;
                    // The expectation uses the same ExpandCountryNames call with width 12, so the
                    // test does not depend on the expanded text itself.
                    expected[slot++] = ExpandCountryNames(u"CA"_s, 12);
                    expected[slot++] = QString::number(10 + row);
                }
            }
            // Slots 1 to 48 cover both lists, so this also proves the list not under test printed
            // nothing.
            EXPECT_EQ(Filled(1, 48), expected);
        }
}

TEST_F(Cz1120Pg4PrintEvent, TheMethodParentAndForeignOwnerPrintOnlyWhenAsked)
{
    // These texts stay set for both runs; only the method, affiliated-group box and foreign-owner
    // box change between them.
    C.cePg3OtherAcctExplanation->SetText(u"Hybrid"_s);
    C.cePg3ParentFEIN->SetText(u"98-7654321"_s);
    C.cePg3ParentCorp->SetText(u"Harbor Holdings Inc"_s);
    C.cePg3KForAt25Per->SetText(u"30"_s);
    C.cePg3KForAt25Coun->SetText(u"CA"_s);
    C.cePg3K5472->SetText(u"2"_s);
    C.cePg3KiOwnCorp->SetBoolean(false);
    C.cePg3KiOwnPship->SetBoolean(false);

    // Method "O" with both boxes set expects the explanation in slot 60, the parent's EIN and name
    // in 61 and 62, and the foreign owner's percentage, country (expanded to width 30) and 5472
    // count in 49 to 51.
    C.cePg3AcctMethod->SetText(u"O"_s);
    C.cePg3AffGrp->SetBoolean(true);
    C.cePg3KForAt25->SetBoolean(true);
    // Slot 70 is planted and must be absent from the result, showing the event clears slots it
    // does not fill.
    Common.cePrint(70)->SetText(u"left over"_s);
    TCzPrint::PrintPg4Print(nullptr);
    EXPECT_EQ(Filled(1, 80), (std::map<int, QString>{{49, u"30"_s},
                                                      {50, ExpandCountryNames(u"CA"_s, 30)},
                                                      {51, u"2"_s},
                                                      {60, u"Hybrid"_s},
                                                      {61, u"98-7654321"_s},
                                                      {62, u"Harbor Holdings Inc"_s}}));

    // Method "A" with both boxes cleared expects slots 1 to 80 empty, although every text set
    // above is still present.
    C.cePg3AcctMethod->SetText(u"A"_s);
    C.cePg3AffGrp->SetBoolean(false);
    C.cePg3KForAt25->SetBoolean(false);
    TCzPrint::PrintPg4Print(nullptr);
    EXPECT_EQ(Filled(1, 80), (std::map<int, QString>{})) << "an explanation of an unused method is not printed";
}

// ---------------------------------------------------------------- page 5

class Cz1120Pg5PrintEvent : public Cz1120PrintEventBed {
protected:
    // Every page 5 answer gets a value and every controlling box is cleared, so each case turns on
    // exactly one box and expects only the slots that box adds.
    void SetUp() override
    {
        C.cePg3CashDist->SetText(u"40000"_s);
        C.cePg3PropDist->SetText(u"2500"_s);
        C.ceSchK1099Filed->SetText(u"Y"_s);
        C.ceSchKSignifOwnerChg->SetText(u"N"_s);
        C.ceSchKTrashedAssets->SetText(u"N"_s);
        C.ceSchKSec351->SetText(u"Y"_s);
        C.ceSchK1042->SetText(u"N"_s);
        C.ceKUnallowed267AAmt->SetText(u"1200"_s);
        C.ceK8996Amt->SetText(u"5000"_s);
        C.ceKForeignCorpVote->SetText(u"55"_s);
        C.ceKForeignCorpVal->SetText(u"60"_s);
        C.ceKCY4626Required->SetText(u"N"_s);
        C.ceK4626SafeHarbor->SetText(u"Y"_s);
        for (TCalcElement* box : {C.cePg3TotRec, C.ceSchK1099Req, C.ceKUnallowed267A, C.ceK8996, C.ceKForeignCorp,
                                  C.ceKPYSec59k1})
            box->SetBoolean(false);
    }
};

TEST_F(Cz1120Pg5PrintEvent, EachAnswerFollowsTheQuestionItDependsOn)
{
    // The answers page 5 prints whatever was asked before them.
    const std::map<int, QString> always{{55, u"N"_s}, {56, u"N"_s}, {57, u"Y"_s}, {59, u"N"_s}, {67, u"Y"_s}};
    // Slot 1 is planted with another page's text; the first comparison shows the event clears it.
    Common.cePrint(1)->SetText(u"page 1's"_s);
    TCzPrint::PrintPg5Print(nullptr);
    EXPECT_EQ(Filled(1, 99), always) << "page 5 alone shows only its own values";

    struct Case {
        const char16_t* What;
        TCalcElement* Box;
        std::map<int, QString> Added;
    };
    // Property distributions are expected with a "Cash & Property:" prefix, and the foreign
    // acquirer's two percentages with "%" appended.
    const Case cases[] = {
        {u"small corporation's distributions", C.cePg3TotRec,
         {{52, u"40000"_s}, {53, u"Cash & Property:2500"_s}}},
        {u"Forms 1099 required", C.ceSchK1099Req, {{54, u"Y"_s}}},
        {u"section 267A", C.ceKUnallowed267A, {{58, u"1200"_s}}},
        {u"Form 8996", C.ceK8996, {{63, u"5000"_s}}},
        {u"foreign acquirer", C.ceKForeignCorp, {{64, u"55%"_s}, {65, u"60%"_s}}},
        // An applicable corporation in a prior year answers 29b; 29c only
        // when it is not one this year.
        {u"applicable corporation before", C.ceKPYSec59k1, {{66, u"N"_s}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.What).toStdString());
        c.Box->SetBoolean(true);
        TCzPrint::PrintPg5Print(nullptr);
        // Clearing the box right after printing keeps exactly one box on in the next case.
        c.Box->SetBoolean(false);
        std::map<int, QString> expected = always;
        expected.insert(c.Added.begin(), c.Added.end());
        EXPECT_EQ(Filled(1, 99), expected);
    }

    // With the prior-year box on and CY4626Required "Y", slot 66 is expected to show Y and slot 67
    // to be empty, unlike the earlier case where 66 printed N and 67 kept its Y.
    C.ceKPYSec59k1->SetBoolean(true);
    C.ceKCY4626Required->SetText(u"Y"_s);
    TCzPrint::PrintPg5Print(nullptr);
    EXPECT_EQ(SlotText(66), u"Y"_s);
    EXPECT_EQ(SlotText(67), QString()) << "an applicable corporation files Form 4626 and skips the safe harbor";
}

TEST_F(Cz1120Pg5PrintEvent, AnEmptyPercentagePrintsNoSign)
{
    C.ceKForeignCorp->SetBoolean(true);
    // An empty text and a single space are both expected to print nothing, not a bare "%".
    C.ceKForeignCorpVote->SetText(QString());
    C.ceKForeignCorpVal->SetText(u" "_s);
    TCzPrint::PrintPg5Print(nullptr);
    EXPECT_EQ(SlotText(64), QString());
    EXPECT_EQ(SlotText(65), QString());
}

// ---------------------------------------------------------------- page 6

class Cz1120Pg6PrintEvent : public Cz1120PrintEventBed {};

TEST_F(Cz1120Pg6PrintEvent, ScheduleM1OnlyWhereTheReturnReconcilesOnIt)
{
    // Voluntary feeds ceGenVoluntaryM3 and UseM1 feeds ceM31UseSchM1; M1 says whether book income
    // and the M-1 total are expected in slots 1 and 22.
    struct Case {
        const char16_t *What, *Voluntary, *UseM1;
        bool M1;
    };
    const Case cases[] = {
        {u"no Schedule M-3", u"N", u"Y", true},
        {u"M-3 filer", u"Y", u"N", false},
        {u"M-3 filer reporting on M-1", u"Y", u"Y", true},
    };
    // These figures stay fixed across cases, so only the two answers set in the loop change what
    // prints.
    C.cePg4TotAssetsD->SetText(u"2500000"_s);
    C.cePg4BookIncome->SetText(u"690203"_s);
    C.cePg4M1Total->SetText(u"907296"_s);
    C.cePg4M2BalAtFYBegin->SetText(u"1418000"_s);
    C.cePg4M2Total->SetText(u"2068203"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.What).toStdString());
        C.ceGenVoluntaryM3->SetText(QString::fromUtf16(c.Voluntary));
        C.ceM31UseSchM1->SetText(QString::fromUtf16(c.UseM1));
        // The assert checks that, with this setup, the M-3 requirement follows the voluntary
        // answer alone; otherwise a case would not test what its name says.
        ASSERT_EQ(C.MustFileM3() || C.VoluntaryM3Filer(), c.Voluntary == std::u16string_view(u"Y"));
        TCzPrint::PrintPg6Print(nullptr);
        EXPECT_EQ(SlotText(1), c.M1 ? u"690203"_s : QString());
        EXPECT_EQ(SlotText(22), c.M1 ? u"907296"_s : QString());
        EXPECT_EQ(SlotText(23), u"1418000"_s) << "Schedule M-2 prints in every case";
        EXPECT_EQ(SlotText(32), u"2068203"_s);
    }
}

TEST_F(Cz1120Pg6PrintEvent, AnItemisedDetailPrintsItsStatementsNote)
{
    C.ceGenVoluntaryM3->SetText(u"N"_s);
    C.cePg4TotAssetsD->SetText(u"2500000"_s);
    // Amount is the slot for a detail's value, Note the slot for its statement note, and Printed
    // the expected amount.
    struct Case {
        TCalcElement* Detail;
        int Amount, Note;
        const char16_t* Printed;
    };
    const Case cases[] = {
        {C.cePg4KIncome, 4, 33, u"1500"},
        // Other expenses print as an amount, whatever their text.
        {C.cePg4M1OtherExpenses, 9, 8, u"3200"},
        {C.cePg4M1OtherIncome, 14, 13, u"700"},
        {C.cePg4M1OtherDed, 19, 18, u"450"},
        {C.cePg4M2OthInc, 25, 34, u"900"},
        {C.cePg4M2Decreases, 30, 35, u"60"},
    };
    // First pass: every detail empty, expecting neither note nor amount in any case.
    for (const Case& c : cases)
        c.Detail->SetText(QString());
    TCzPrint::PrintBalanceSheets();
    for (const Case& c : cases) {
        EXPECT_EQ(SlotText(c.Note), QString()) << c.Note << ": nothing itemised, no note";
        EXPECT_EQ(SlotText(c.Amount), QString()) << c.Amount << ": nothing entered prints nothing";
    }
    for (const Case& c : cases)
        c.Detail->SetText(c.Detail == C.cePg4M1OtherExpenses ? u"3,200"_s : QString::fromUtf16(c.Printed));
    TCzPrint::PrintBalanceSheets();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Note);
        EXPECT_EQ(SlotText(c.Note), u"Sch Attached"_s);
        // The slot is compared through AsAmount as a number, so the comma-entered value is
        // expected to equal 3200.
        EXPECT_EQ(Common.cePrint(c.Amount)->AsAmount(), QString::fromUtf16(c.Printed).toLongLong());
    }
}

// ---------------------------------------------------------------- Schedule G

class Cz1120SchGPrintEvent : public Cz1120PrintEventBed {};

TEST_F(Cz1120SchGPrintEvent, TenOwnersFillThePartAndAnEleventhIsAttached)
{
    struct Case {
        const char16_t* What;
        bool Owned;
        int Rows;
    };
    // "not asked" has four rows but its box off, so nothing is expected to print.
    const Case cases[] = {{u"ten", true, 10}, {u"eleven", true, 11}, {u"one", true, 1}, {u"not asked", false, 4}};
    struct Part {
        TCalcElement* Box;
        TCalcSchedule* Table;
        int First, Columns;
    };
    // The corporate part uses five values per row, entity type included, and the individual part
    // four; ten corporate rows fill slots 10 to 59, and the individual part starts at 60.
    const Part parts[] = {{C.cePg3KCorpOwnsMe, C.soCorpOwnsMe, 10, 5}, {C.cePg3KIndOwnsMe, C.soIndOwnsMe, 60, 4}};
    for (const Part& part : parts)
        for (const Case& c : cases) {
            SCOPED_TRACE((QString::number(part.First) + u' ' + QString::fromUtf16(c.What)).toStdString());
            C.cePg3KCorpOwnsMe->SetBoolean(false);
            C.cePg3KIndOwnsMe->SetBoolean(false);
            part.Box->SetBoolean(c.Owned);
            FillOwners(part.Table, c.Rows);
            TCzPrint::LoadFormSchG(nullptr);
            std::map<int, QString> expected;
            // More than ten rows replace the whole part with one "Schedule attached" note in its
            // first slot.
            if (c.Owned && c.Rows > 10)
                expected[part.First] = u"Schedule attached"_s;
            for (int row = 0; c.Owned && c.Rows <= 10 && row < c.Rows; ++row) {
                // Worked example: corporate row index 1 starts at 10 + 5 = 15, with name 15, EIN
                // 16, type 17, country 18 and percent 19; individual row index 1 starts at 64,
                // with country 66 and percent 67.
                const int slot = part.First + part.Columns * row;
                const QString n = QString::number(row + 1);
                expected[slot] = u"Name "_s + n;
                expected[slot + 1] = u"EIN "_s + n;
                if (part.Columns == 5)
                    expected[slot + 2] = u"EntityType "_s + n;
                // Country and percent are the last two columns in both parts, so their slots are
                // found from Columns.
                expected[slot + part.Columns - 2] = ExpandCountryNames(u"CA"_s, 12);
                expected[slot + part.Columns - 1] = QString::number(10 + row);
            }
            EXPECT_EQ(Filled(1, 120), expected);
        }
}

// ---------------------------------------------------------------- the bindings

class Cz1120PrintEventBinding : public Cz1120PrintEventBed {};

TEST_F(Cz1120PrintEventBinding, EachPagesDescriptorRaisesItsOwnEvent)
{
    // Data is set so each page has a known value in a known slot when its descriptor's event runs.
    C.cePg3KCorpOwnsMe->SetBoolean(true);
    FillOwners(C.soCorpOwnsMe, 1);
    C.cePg3KiOwnCorp->SetBoolean(true);
    FillOwners(C.soiOwnCorp, 1);
    C.cePg4M2Total->SetText(u"2068203"_s);
    C.ceSchK1042->SetText(u"N"_s);
    // The form descriptors come from the bed, the same ones whose OnPrint handlers the loop calls.
    TCDescriptors& forms = Bed.Forms();
    // Each event clears what another page left and fills its own slot;
    // Schedule J's page prints the return's figures alone.
    const struct {
        TQoformInfo* Descriptor;
        int Slot;
        const char16_t* Text;
    } cases[] = {{forms.PrintPg3, 1, u""}, {forms.PrintPg4, 1, u"Name 1"}, {forms.PrintPg5, 59, u"N"},
                 {forms.PrintPg6, 32, u"2068203"}, {forms.PrintSchG, 10, u"Name 1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Slot);
        // Slot 120 is planted before each event and must be empty afterwards, showing every event
        // clears slots it does not fill.
        Common.cePrint(120)->SetText(u"left over"_s);
        // The assert stops the test before it calls an unset handler.
        ASSERT_TRUE(c.Descriptor->OnPrint);
        c.Descriptor->OnPrint(c.Descriptor);
        EXPECT_EQ(SlotText(c.Slot), QString::fromUtf16(c.Text));
        EXPECT_EQ(SlotText(120), QString());
    }
}

}  // namespace
