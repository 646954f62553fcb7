// Schedule D on paper: the slots of pages 2 and 3, where a list longer than
// its place on page 3 goes, and the statements that take page 4's Part XIII
// area and its continuation pages.

#include "modules/exempt/print/NSuppSch990SchD.h"

#include "host/app/DmCommon.h"
#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/print/SchOReturn_fixture.h"
#include "modules/exempt/schedules/Dm990SchDCalc.h"
#include "modules/exempt/schedules/SchModules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A 990 with its Schedule D module; prints Schedule D's statements as the
// print list does.
struct TSchDPrintBed {
    // R is the 990 fixture and D the Schedule D module that ConnectScheduleModules ties to R.N.
    TSchOReturn R;
    TDm990SchD D;
    TSchDPrintBed() { ConnectScheduleModules(R.N); }

    // Reads slot n of the common print elements that the page events fill.
    QString Slot(int n) const { return DmCommon->cePrint(n)->Text(); }

    // Row i gets description "Item i" and amount 100 i, so 3 rows hold 100, 200 and 300;
    // investment rows also get method "C".
    void Rows(TCalcSchedule* table, int rows, bool investment)
    {
        for (int i = 1; i <= rows; ++i)
            TSchOReturn::AddRow(table, investment ? std::initializer_list<std::pair<const char16_t*, QString>>{
                                                        {u"Description", u"Item %1"_s.arg(i)},
                                                        {u"BookValue", QString::number(100 * i)},
                                                        {u"Method", u"C"_s}}
                                                  : std::initializer_list<std::pair<const char16_t*, QString>>{
                                                        {u"Description", u"Item %1"_s.arg(i)},
                                                        {u"Amount", QString::number(100 * i)}});
    }

    // Schedules first, then Parts VI to X, so the lists' totals are set before page 3 or the
    // statements read them.
    void Recalc()
    {
        R.N.CalculateAllSchedules(nullptr);
        D.CalcSchD6to10(R.N);
    }

    struct TPrinted {
        int Pages = 0;
        QStringList Descriptions, PageForms;
        QStringList Lines;  // every page's lines in order, trimmed, without blanks
        // Prefix match: a caption line is found even when more text follows it; returns -1 when no
        // line starts with the text.
        int LineOf(const QString& text) const
        {
            for (qsizetype i = 0; i < Lines.size(); ++i)
                if (Lines[i].startsWith(text))
                    return int(i);
            return -1;
        }
    };
    TPrinted Statements()
    {
        const TPrintedStatements pages =
            PrintStatements([] { return TPrintSuppBase::PrintPrepare<TSuppSch990SchD>(); });
        // Page lines are flattened into one list so LineOf positions can be compared across a page
        // break.
        TPrinted printed{pages.Pages, pages.Descriptions, pages.PageForms, {}};
        for (const QStringList& page : pages.Lines)
            for (const QString& line : page)
                if (!line.trimmed().isEmpty())
                    printed.Lines << line.trimmed();
        return printed;
    }
};

}  // namespace

// ---------------------------------------------------------------- page 2

TEST(SchDPage2, OtherUseAndTheEscrowExplanationBox)
{
    struct TCase {
        const char* Name;
        const char16_t* Other;
        const char16_t* Description;
        bool EscrowNote;
        const char16_t* Included;
        QString Slot1;
        bool Slot2;
    };
    // Slot 1 prints only when "other" is ticked, empty when its description is; slot 2 needs both
    // the escrow note and "Y".
    const TCase cases[] = {
        {"other ticked", u"Y", u"Touring", false, u"", u"Touring"_s, false},
        {"other ticked, no description", u"Y", u"", false, u"", QString(), false},
        {"other not ticked", u"", u"Touring", false, u"", QString(), false},
        {"escrow note and line 2a Yes", u"", u"", true, u"Y", QString(), true},
        {"escrow note, line 2a No", u"", u"", true, u"N", QString(), false},
        {"line 2a Yes, no note", u"", u"", false, u"Y", QString(), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSchDPrintBed bed;
        bed.D.ceD3SignificantUseOther->SetText(QString::fromUtf16(c.Other));
        bed.D.ceD3SigUseOtherDesc->SetText(QString::fromUtf16(c.Description));
        bed.D.ceD4IncludAmtYN->SetText(QString::fromUtf16(c.Included));
        if (c.EscrowNote)
            bed.R.SetNote(u"SchDEscrow"_s, u"Held for the county"_s, u"SchD"_s);
        // Pre-filled so each case proves the event clears slots it does not set.
        DmCommon->cePrint(1)->SetText(u"left over"_s);
        PrintSchD2Print(nullptr);
        EXPECT_EQ(bed.Slot(1), c.Slot1);
        EXPECT_EQ(DmCommon->cePrint(2)->AsBoolean(), c.Slot2);
    }
}

// ---------------------------------------------------------------- page 3 and its overflow

TEST(SchDPage3, ListsLongerThanThePageGoToTheStatements)
{
    struct TCase {
        const char* Name;
        int Securities, ProgramRelated, Assets, Liabilities;
    };
    // Each case sits at a limit or one past it: 9, 9, 9 and 8 fit exactly, while 10 or 9
    // liabilities overflow.
    const TCase cases[] = {
        {"all fit", 9, 9, 9, 8},
        {"securities overflow", 10, 0, 0, 0},
        {"program-related overflow", 0, 10, 0, 0},
        {"other assets overflow", 0, 0, 10, 0},
        {"other liabilities overflow", 0, 0, 0, 9},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSchDPrintBed bed;
        bed.Rows(bed.D.soSchDInvestment, c.Securities, true);
        bed.Rows(bed.D.soSchDInvProgRel, c.ProgramRelated, true);
        bed.Rows(bed.R.N.soOthAss, c.Assets, false);
        bed.Rows(bed.R.N.soOthLiab, c.Liabilities, false);
        bed.D.ceD10OthrLiabFedTax->SetText(u"2500"_s);
        bed.Recalc();
        PrintSchD3Print(nullptr);

        // A list's total of n rows of 100, 200, ...: 100 n (n + 1) / 2.
        const auto total = [](int rows) { return QString::number(50 * rows * (rows + 1)); };
        // On overflow only the first two slots are set and the rest of the list's area, width ×
        // room slots, stays empty; otherwise row r's description and amount land on first + width
        // × r and the slot after it.
        const auto check = [&](int rows, int room, int first, int width, const QString& listTotal) {
            if (rows > room) {
                EXPECT_EQ(bed.Slot(first), u"Schedule Attached"_s);
                EXPECT_EQ(bed.Slot(first + 1), listTotal);
                for (int slot = first + 2; slot < first + width * room; ++slot)
                    EXPECT_EQ(bed.Slot(slot), QString()) << slot;
            } else {
                for (int row = 0; row < rows; ++row) {
                    EXPECT_EQ(bed.Slot(first + width * row), u"Item %1"_s.arg(row + 1));
                    EXPECT_EQ(bed.Slot(first + width * row + 1), QString::number(100 * (row + 1)));
                }
            }
        };
        check(c.Securities, 9, 1, 3, total(c.Securities));
        check(c.ProgramRelated, 9, 31, 3, total(c.ProgramRelated));
        check(c.Assets, 9, 61, 2, total(c.Assets));
        // Liabilities differ: no total beside the word, and slot 101 stays empty because the taxes
        // move to the statement.
        if (c.Liabilities > 8) {
            EXPECT_EQ(bed.Slot(81), u"Schedule Attached"_s);
            EXPECT_EQ(bed.Slot(82), QString());   // no total beside the word
            EXPECT_EQ(bed.Slot(101), QString());  // the taxes print on the statement
        } else {
            check(c.Liabilities, 8, 81, 2, QString());
            EXPECT_EQ(bed.Slot(101), u"2500"_s);
        }
        // The method is the third slot of the first securities row.
        if (c.Securities <= 9 && c.Securities > 0) {
            EXPECT_EQ(bed.Slot(3), u"C"_s);
        }

        // The overflowing list prints whole on the statements; one that fits does not.
        const auto printed = bed.Statements();
        // A caption appears in the statements only for the list that overflowed.
        EXPECT_EQ(printed.LineOf(u"Part VII - Investments - Other Securities"_s) >= 0, c.Securities > 9);
        EXPECT_EQ(printed.LineOf(u"Part VIII - Investments - Program Related"_s) >= 0, c.ProgramRelated > 9);
        EXPECT_EQ(printed.LineOf(u"Part IX - Other Assets"_s) >= 0, c.Assets > 9);
        EXPECT_EQ(printed.LineOf(u"Part X - Other Liabilities"_s) >= 0, c.Liabilities > 8);
        if (c.Securities > 9) {
            EXPECT_GE(printed.LineOf(u"Item 10"_s), 0);
            EXPECT_GE(printed.LineOf(u"5,500"_s), 0);  // the ten rows' sum, with its separator
        }
        if (c.Liabilities > 8) {
            EXPECT_GE(printed.LineOf(u"Federal Income Taxes"_s), 0);
        }
    }
}

// Box 102 is clear with no note and ticked once the note has text, with the lists empty both
// times.
TEST(SchDPage3, TheFootnoteBoxFollowsItsNote)
{
    TSchDPrintBed bed;
    PrintSchD3Print(nullptr);
    EXPECT_FALSE(DmCommon->cePrint(102)->AsBoolean());
    bed.R.SetNote(u"SchDOthLiabInfo"_s, u"No uncertain positions."_s, u"SchD"_s);
    PrintSchD3Print(nullptr);
    EXPECT_TRUE(DmCommon->cePrint(102)->AsBoolean());
}

// ---------------------------------------------------------------- statements

TEST(SchDStatements, NothingToSayPrintsNoPageAndTheListTakesPlainPageFour)
{
    // GAAP is Yes but no note has text, so no kind prints and no page is produced.
    TSchDPrintBed bed;
    bed.R.N.cersGAAP->SetText(u"Y"_s);
    EXPECT_EQ(bed.Statements().Pages, 0);
}

TEST(SchDStatements, NotesPrintUnderTheirCaptionsWhenTheirAnswersCallForThem)
{
    struct TCase {
        const char* Name;
        const char16_t* Key;
        // Pointer to the 990 answer that gates this case's note.
        TCalcElement* TDmNClc::* Answer;
        const char16_t* Caption;
    };
    const TCase cases[] = {
        {"easements", u"SchDConservation", &TDmNClc::cersEasement,
         u"Part II, line 9 - Reporting of conservation easements"},
        {"art footnote", u"SchDFootnoteReArt", &TDmNClc::cersArtCollection,
         u"Part III, line 1a - Footnote re art in Financial statement"},
        {"endowment", u"SchDEndowment", &TDmNClc::cersQuasiEndowments,
         u"Part V, line 4 - Org's use of endowment funds"},
        {"not on revenue", u"SchDNotOnRevenue", &TDmNClc::cersGAAP,
         u"Part XI, line 2d - Other on Financial stmt/not on Revenue"},
        {"supplemental", u"SchDAdditionalInfo", &TDmNClc::cersGAAP, u"Part XIII, Supplemental Information"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSchDPrintBed bed;
        bed.R.SetNote(QString::fromUtf16(c.Key), u"An explanation of the line."_s, u"SchD"_s);
        // The note alone prints nothing until its answer is Yes.
        EXPECT_EQ(bed.Statements().Pages, 0);  // the answer is not Yes
        (bed.R.N.*c.Answer)->SetText(u"Y"_s);
        const auto printed = bed.Statements();
        ASSERT_EQ(printed.Pages, 1);
        EXPECT_EQ(printed.Descriptions, QStringList{u"Sch D p4"_s});
        // One page means the note fit in page 4's Part XIII area, so only page 4's form appears.
        EXPECT_EQ(printed.PageForms, QStringList{u"TFmNz990SchD4_13"_s});
        const int caption = printed.LineOf(QString::fromUtf16(c.Caption));
        ASSERT_GE(caption, 0);
        // The note's text sits on the line right under its caption.
        EXPECT_EQ(printed.LineOf(u"An explanation of the line."_s), caption + 1);
    }
}

TEST(SchDStatements, ANineteenNinetyEZPrintsNone)
{
    TSchDPrintBed bed;
    bed.R.N.ceFile990EZ->SetText(u"Y"_s);
    bed.R.N.cersGAAP->SetText(u"Y"_s);
    bed.R.SetNote(u"SchDAdditionalInfo"_s, u"Text"_s, u"SchD"_s);
    EXPECT_EQ(bed.Statements().Pages, 0);
}

TEST(SchDStatements, OtherFixedAssetsPrintWithTheirTotalsAndContinuePastPageFour)
{
    TSchDPrintBed bed;
    // Forty rows of 1000, 500 and 250 are more than page 4's 61 lines hold, so the list continues
    // onto a second page.
    for (int i = 1; i <= 40; ++i)
        TSchOReturn::AddRow(bed.D.soSchDDescInv, {{u"Description", u"Lot %1"_s.arg(i)},
                                                  {u"CostBasisInv", u"1000"_s},
                                                  {u"CostBasisOther", u"500"_s},
                                                  {u"Depr", u"250"_s}});
    bed.Recalc();
    const auto printed = bed.Statements();
    ASSERT_EQ(printed.Pages, 2);
    EXPECT_EQ(printed.Descriptions, (QStringList{u"Sch D p4"_s, u"Sch D - Supp 2"_s}));
    EXPECT_EQ(printed.PageForms, (QStringList{u"TFmNz990SchD4_13"_s, u"TFmNz990SchD5"_s}));
    EXPECT_GE(printed.LineOf(u"Schedule D, Part VI - Other fixed assets held for investment"_s), 0);
    const int last = printed.LineOf(u"Lot 40"_s);
    ASSERT_GE(last, 0);
    EXPECT_TRUE(printed.Lines[last].contains(u"1,250"_s));
    // The total follows the last row either directly or after its rule line.
    EXPECT_TRUE(printed.Lines[last + 1].contains(u"40,000"_s) || printed.Lines[last + 2].contains(u"40,000"_s));
    EXPECT_TRUE(printed.Lines.join(u'\n').contains(u"50,000"_s));
}
