// Schedule F on paper: which rows each page holds and where the
// continuation pages start (17 regions on page 1, the 18th makes page 2),
// the page totals in 64 bits, the texts that send a row to the statement,
// the statement itself, and the print pages reading exactly the slots the
// print events fill.

#include "modules/exempt/print/NPrintSchF.h"

#include "host/app/print/PrintList.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/print/PrintLayout.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/print/PrintFill_fixture.h"
#include "modules/exempt/schedules/Dm990SchFCalc.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace SchFPrint;

namespace {

// A 990 with Schedule F's module and its print descriptors and events.
class SchFPrintTest : public ::testing::Test {
protected:
    TPrintFill R;
    TDm990SchF F;

    // Revenue, organization grants and individual grants abroad, all answered Y so that Schedule F
    // is in use. One test turns all three back to N.
    void SetUp() override
    {
        TestApplication();
        SetScheduleEvents(R.Forms);
        R.N.cersForeignRevenue->SetText(u"Y"_s);
        R.N.cersForeignOrg->SetText(u"Y"_s);
        R.N.cersForeignInd->SetText(u"Y"_s);
    }

    int Region(TPrintFill::TValues values)
    {
        const int row = F.soSchFp1Activity->AddRow();
        TPrintFill::SetRow(F.soSchFp1Activity, row, values);
        return row;
    }
    // Each region has 1 office, 10 employees and 200,000,000 in expenditures. Seventeen of them
    // total 3,400,000,000, more than a signed 32-bit int holds (2,147,483,647).
    void Regions(int count)
    {
        for (int i = 0; i < count; ++i)
            Region({{u"Region", u"Region %1"_s.arg(i + 1)}, {u"NumOffice", u"1"_s}, {u"NumEmploy", u"10"_s},
                    {u"RegnExpend", u"200000000"_s}});
    }
    // Part II and Part III rows share soSchFp2Grants. TaxExempt and Organization rows are Part II
    // and Individual rows are Part III, while rows with no kind belong to neither.
    int Grant(const QString& kind, TPrintFill::TValues values = {})
    {
        const int row = F.soSchFp2Grants->AddRow();
        F.soSchFp2Grants->GetSchItem(row, u"SourceCbox")->SetText(kind);
        TPrintFill::SetRow(F.soSchFp2Grants, row, values);
        return row;
    }
    // place names the section: F part 1, F part 2, F part 3, or F for the statement.
    std::vector<TScheduleListPage> Prepare(const QString& place) { return PrepareSchedulePages(R.Forms, place); }
    // Calls a print event as the print list would, with PageParam set to the table row where the
    // page starts.
    void Print(void (*event)(TQoformInfo*), int firstRow = 0)
    {
        TQoformInfo page;
        page.PageParam = firstRow;
        event(&page);
    }
};

// ---------------------------------------------------------------- Part I

TEST_F(SchFPrintTest, SeventeenRegionsFillPageOneAndTheEighteenthMakesPageTwo)
{
    // Each case gives a region count, the continuation pages expected, and the table row that
    // starts each page.
    struct {
        int Regions;
        QStringList Pages;
        std::vector<int> FirstRows;
    } cases[] = {
        {0, {}, {}},
        {17, {}, {}},
        {18, {u"Sch F part 1 p2"_s}, {17}},
        {42, {u"Sch F part 1 p2"_s}, {17}},
        {43, {u"Sch F part 1 p2"_s, u"Sch F part 1 p3"_s}, {17, 42}},
    };
    // Page 1 holds 17 regions and a continuation page holds 25 (rows 17 to 41). So 42 regions need
    // one extra page and 43 need two, with the second starting at row 42. Tag numbers the pages
    // from 2.
    for (const auto& c : cases) {
        F.soSchFp1Activity->Clear();
        Regions(c.Regions);
        const std::vector<TScheduleListPage> pages = Prepare(u"F part 1"_s);
        EXPECT_EQ(Descriptions(pages), c.Pages) << c.Regions;
        for (size_t p = 0; p < pages.size() && p < c.FirstRows.size(); ++p) {
            EXPECT_EQ(pages[p].PageForm, u"TFmNz990SchF6"_s);
            EXPECT_EQ(pages[p].PageParam, c.FirstRows[p]) << c.Regions;
            EXPECT_EQ(pages[p].Tag, int(p) + 2) << c.Regions;
        }
    }
}

TEST_F(SchFPrintTest, PageTotalsSplitAtTheSeventeenthRegionAndDoNotWrapAt32Bits)
{
    // Page 1 totals 17 offices, 170 employees and 3,400,000,000. Slots 106 to 108 stay blank while
    // there is no page 2.
    Regions(17);
    Print(PrintSchF1Print);
    // 17 regions of 200 million dollars: past the 32-bit range on page 1 alone.
    ExpectSlots(R, {{103, u"17"_s}, {104, u"170"_s}, {105, u"3400000000"_s},
                    {106, u""_s}, {107, u""_s}, {108, u""_s}, {97, u"Region 17"_s}, {98, u"1"_s},
                    {102, u"200000000"_s}},
                "17 regions");

    // An 18th region: page 1's slots 106 to 108 now take 4, 9 and 75000, exactly this region's
    // figures, while slots 103 to 105 keep page 1's own totals.
    Region({{u"Region", u"Oceania"_s}, {u"NumOffice", u"4"_s}, {u"NumEmploy", u"9"_s}, {u"RegnExpend", u"75000"_s}});
    Print(PrintSchF1Print);
    ExpectSlots(R, {{105, u"3400000000"_s}, {106, u"4"_s}, {107, u"9"_s}, {108, u"75000"_s}, {103, u"17"_s}},
                "18 regions, page 1");
    // The 18th region is row 0 of page 2, whose totals are its own.
    Print(PrintSchF1contPrint, 17);
    // On page 2 this region is row 0, page 2's totals 205 to 207 are its own figures, and page 1's
    // total slot 103 is blank.
    ExpectSlots(R, {{151, u""_s}, {1, u"Oceania"_s}, {2, u"4"_s}, {3, u"9"_s}, {6, u"75000"_s}, {7, u""_s},
                    {205, u"4"_s}, {206, u"9"_s}, {207, u"75000"_s}, {103, u""_s}},
                "page 2");

    // Page 2 of 25 regions of 200 million: its own total passes 32 bits too.
    F.soSchFp1Activity->Clear();
    // Rows 17 to 41 fill page 2 exactly: 25 regions totalling 5,000,000,000, which is past 2^32 as
    // well.
    Regions(42);
    Print(PrintSchF1contPrint, 17);
    ExpectSlots(R, {{205, u"25"_s}, {207, u"5000000000"_s}, {145, u"Region 42"_s}}, "page 2 full");
}

TEST_F(SchFPrintTest, PartIRowTextsFitTheirBoxesOrGoToTheStatement)
{
    // Above and InRow are the two lines a region can take. TypeSlot and ServiceSlot are the
    // printed boxes, and Attached is what PartIRowAttached must answer.
    struct {
        const char* Name;
        QString Region, Type, Service;
        QString Above, InRow, TypeSlot, ServiceSlot;
        bool Attached;
    } cases[] = {
        {"short texts", u"Europe"_s, u"Grantmaking"_s, u"Scholarsh."_s, u""_s, u"Europe"_s, u"Grantmaking"_s,
         u"Scholarsh."_s, false},
        {"type of 12", u"Europe"_s, u"Fundraising."_s, u"Wells"_s, u""_s, u"Europe"_s, See, Attached, true},
        {"service of 11", u"Europe"_s, u"Programs"_s, u"Scholarship"_s, u""_s, u"Europe"_s, See, Attached, true},
        {"region on two lines", u"Middle East and North Africa"_s, u"Programs"_s, u"Wells"_s, u"Middle East and"_s,
         u"North Africa"_s, u"Programs"_s, u"Wells"_s, false},
        {"region past two lines", u"Sub-Saharan Africa, Central America and Caribbean"_s, u""_s, u""_s,
         u"Sub-Saharan"_s, u"Africa, Central"_s, u""_s, u""_s, false},
    };
    // By these cases a type of 12 characters or a service of 11 sends the row to the statement. A
    // region over two lines prints just its first two and does not.
    for (const auto& c : cases) {
        F.soSchFp1Activity->Clear();
        Region({{u"Region", c.Region}, {u"ActivType", c.Type}, {u"PrgSvcDesc", c.Service}});
        EXPECT_EQ(PartIRowAttached(0), c.Attached) << c.Name;
        Print(PrintSchF1Print);
        ExpectSlots(R, {{111, c.Above}, {1, c.InRow}, {4, c.TypeSlot}, {5, c.ServiceSlot}}, c.Name);
    }
}

// ---------------------------------------------------------------- Parts II and III

TEST_F(SchFPrintTest, PartIIRowsFillTheirBoxesOrKeepOnlyTheAmounts)
{
    // Rows of the other part and of no kind between Part II rows take no line.
    Grant(u"Individual"_s, {{u"PurpOrType", u"Tuition"_s}});
    // Table rows go Individual, TaxExempt, no kind, then Organization, so Part II's rows 0 and 1
    // are table rows 1 and 3.
    Grant(u"TaxExempt"_s, {{u"Region", u"Europe"_s}, {u"PurpOrType", u"Relief"_s}, {u"CashGrant", u"2500"_s},
                           {u"ManCashDisp", u"other bank transfer by wire"_s}, {u"NonCashGrant", u"300"_s},
                           {u"DescNonCash", u"Medical supplies"_s}, {u"MethValuate", u"18 characters ok."_s}});
    Grant(u""_s, {{u"PurpOrType", u"No kind"_s}});
    Grant(u"Organization"_s, {{u"Region", u"South Asia"_s}, {u"PurpOrType", u"Schools"_s},
                              {u"CashGrant", u"9000"_s}, {u"ManCashDisp", u"check"_s}, {u"NonCashGrant", u"50"_s},
                              {u"DescNonCash", u"Books"_s}, {u"MethValuate", u"Fair market value."_s + u"."_s}});
    // Row 1's method is 19 characters: its texts give way to See and Attached while its cash and
    // noncash amounts still print.
    Print(PrintSchF2Print);
    ExpectSlots(R, {
        // Row 0: slots 1 to 4, 137, 5 to 7; a manner of three lines prints its first two.
        {1, u"Europe"_s}, {2, u"Relief"_s}, {3, u"2500"_s}, {4, u"other bank"_s}, {137, u"transfer by"_s},
        {5, u"300"_s}, {6, u"Medical supplies"_s}, {7, u"18 characters ok."_s},
        // Row 1: a method of 19 characters sends the texts to the statement; the amounts stay.
        {8, See}, {9, Attached}, {10, u"9000"_s}, {11, u""_s}, {138, u""_s}, {12, u"50"_s}, {13, u""_s},
        {14, u""_s},
        {15, u""_s}, {120, u""_s},
    }, "Part II page");
    // The argument is the table row, not the printed Part II row: row 1 fits and row 3 is
    // attached.
    EXPECT_FALSE(PartIIRowAttached(1));
    EXPECT_TRUE(PartIIRowAttached(3));
}

TEST_F(SchFPrintTest, PartIIAndIIIContinuationPagesCountOnlyTheirOwnKind)
{
    // TrailingIndivs are individual rows added after all the interleaved rows.
    struct {
        const char* Name;
        int Orgs, Indivs, TrailingIndivs;
        QStringList PartII, PartIII;
    } cases[] = {
        {"16 and 18 fill the pages", 16, 18, 0, {}, {}},
        {"17 and 19", 17, 19, 0, {u"Sch F part 2 p2"_s}, {u"Sch F part 3 p2"_s}},
        {"33 and 36", 33, 36, 0, {u"Sch F part 2 p2"_s}, {u"Sch F part 3 p2"_s}},
        // After a full Part II page only individual grants are left: no Part II page 3.
        {"33 then individuals", 33, 0, 5, {u"Sch F part 2 p2"_s}, {}},
        {"34 and 37", 34, 37, 0, {u"Sch F part 2 p2"_s, u"Sch F part 2 p3"_s},
         {u"Sch F part 3 p2"_s, u"Sch F part 3 p3"_s}},
    };
    // Each pass adds a Part II row (alternating TaxExempt and Organization), a Part III row and a
    // row of no kind. Part II's page 1 holds 16 rows and a continuation page 17 (33 fit, and the
    // 34th starts page 3). Part III's page 1 holds 18 and a continuation page 18 (36 fit, and the
    // 37th starts page 3).
    for (const auto& c : cases) {
        F.soSchFp2Grants->Clear();
        for (int i = 0; i < std::max(c.Orgs, c.Indivs); ++i) {
            if (i < c.Orgs)
                Grant(i % 2 ? u"Organization"_s : u"TaxExempt"_s, {{u"Region", u"Org %1"_s.arg(i + 1)}});
            if (i < c.Indivs)
                Grant(u"Individual"_s, {{u"PurpOrType", u"Indiv %1"_s.arg(i + 1)}});
            Grant(u""_s);
        }
        for (int i = 0; i < c.TrailingIndivs; ++i)
            Grant(u"Individual"_s);
        const std::vector<TScheduleListPage> partII = Prepare(u"F part 2"_s);
        EXPECT_EQ(Descriptions(partII), c.PartII) << c.Name;
        if (!partII.empty()) {
            // The first Part II continuation page starts at the 17th Part II row, index 16 of
            // OrgRows.
            EXPECT_EQ(partII[0].PageParam, F.OrgRows()[16]) << c.Name;
            EXPECT_EQ(partII[0].PageForm, u"TFmNz990SchF7"_s);
        }
        const std::vector<TScheduleListPage> partIII = Prepare(u"F part 3"_s);
        EXPECT_EQ(Descriptions(partIII), c.PartIII) << c.Name;
        if (!partIII.empty()) {
            // The first Part III continuation page starts at the 19th individual row.
            EXPECT_EQ(partIII[0].PageParam, F.IndivRows()[18]) << c.Name;
            EXPECT_EQ(partIII[0].PageForm, u"TFmNz990SchF8"_s);
        }
    }

    // 34 and 37: page 2 of each part numbers its rows on from page 1's.
    Print(PrintSchF2contPrint, F.OrgRows()[16]);
    // Row numbers carry on from page 1: the first row is numbered 17 in slot 120 and the last 33
    // in slot 136.
    ExpectSlots(R, {{120, u"17"_s}, {1, u"Org 17"_s}, {136, u"33"_s}, {113, u"Org 33"_s}},
                "Part II p2");
    // Part III rows take 12 slots each, so row 17's type sits at slot 207 and its number at 236,
    // with the numbers 19 to 36 in slots 219 to 236.
    Print(PrintSchF3contPrint, F.IndivRows()[18]);
    ExpectSlots(R, {{219, u"19"_s}, {3, u"Indiv 19"_s}, {236, u"36"_s}, {12 * 17 + 3, u"Indiv 36"_s}},
                "Part III p2");
}

TEST_F(SchFPrintTest, PartIIIRowsStandOnTheirLastLinesAndSendLongTextsToTheStatement)
{
    // A first individual row that fits every box, with its manner of payment broken over two
    // slots.
    Grant(u"Individual"_s, {{u"PurpOrType", u"Scholarships"_s}, {u"Region", u"South Asia"_s},
                            {u"NumRecips", u"40"_s}, {u"CashGrant", u"80000"_s}, {u"ManCashDisp", u"wire transfer"_s},
                            {u"NonCashGrant", u"100"_s}, {u"DescNonCash", u"Laptops"_s}, {u"MethValuate", u"Cost"_s}});
    // A type that takes three lines, and a region of 15 characters that is over its box.
    Grant(u"Individual"_s, {{u"PurpOrType", u"Emergency relief for families after floods"_s},
                            {u"Region", u"Central Europe."_s}, {u"ManCashDisp", u"check"_s}});
    // Row 0's type stands on its last line (slot 3, with slots 1 and 2 blank). Row 1 keeps its
    // cash manner but prints See and Attached in place of its long texts.
    Print(PrintSchF3Print);
    ExpectSlots(R, {
        // Row 0: slots 1 to 12.
        {1, u""_s}, {2, u""_s}, {3, u"Scholarships"_s}, {4, u"South Asia"_s}, {5, u"40"_s}, {6, u"80000"_s},
        {7, u""_s}, {8, u"wire"_s}, {9, u"transfer"_s}, {10, u"100"_s}, {11, u"Laptops"_s}, {12, u"Cost"_s},
        // Row 1: three lines of type; a region of 15 characters goes to the statement.
        {13, u"Emergency"_s}, {14, u"relief for"_s}, {15, u"families after"_s}, {16, u""_s}, {20, u""_s},
        {21, u"check"_s}, {23, See}, {24, Attached},
    }, "Part III page");
    EXPECT_FALSE(PartIIIRowAttached(0));
    EXPECT_TRUE(PartIIIRowAttached(1));
}

// ---------------------------------------------------------------- the statement

TEST_F(SchFPrintTest, TheStatementPrintsTheNotesAndEveryRowTheFormSentToIt)
{
    // A region row that fits its boxes, expected to stay out of the statement.
    Region({{u"Region", u"Europe"_s}, {u"ActivType", u"Grants"_s}, {u"PrgSvcDesc", u"Wells"_s}});
    // A long region and a type of 16 characters, so this row goes to the statement.
    Region({{u"Region", u"Latin America and the Caribbean"_s}, {u"ActivType", u"Program services"_s},
            {u"PrgSvcDesc", u"Clean water"_s}});
    // Regions cut to 12 characters fit their boxes, so these four rows stay out of the statement.
    for (int i = 1; i <= 4; ++i)
        Grant(u"Organization"_s, {{u"Region", u"Org region %1"_s.arg(i).left(12)}});
    Grant(u"Individual"_s, {{u"PurpOrType", u"Individual grant"_s}, {u"DescNonCash", u"Winter clothing and boots"_s}});
    // After four organizations this is the fifth Part II row, and its long method sends it to the
    // statement.
    Grant(u"TaxExempt"_s, {{u"Region", u"Asia"_s}, {u"PurpOrType", u"Clinics"_s},
                           {u"MethValuate", u"Independent appraisal"_s}});
    // A note stored under Schedule F's own notes group.
    R.SetNote(TDm990SchF::ProceduresKey, u"Quarterly site visits by our field staff."_s, TDm990SchF::NotesGroup);

    bool statements = false;
    const std::vector<TScheduleListPage> pages = PrepareSchedulePages(R.Forms, u"F"_s, &statements);
    ASSERT_TRUE(statements);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages[0].Description, u"Sch F - Supp 1"_s);
    EXPECT_EQ(pages[0].PageForm, u"TFmNz990SchF5"_s);
    // Text that must appear in the statement (true) or must not (false).
    const struct {
        const char16_t* Text;
        bool Shown;
    } expected[] = {
        {u"Schedule F, Part 1, Line 2 - Monitoring foreign use of grant funds", true},
        {u"Quarterly site visits by our field staff.", true},
        {u"Schedule F Part I - General Information on Activities Outside the United States", true},
        {u"Latin America and the Caribbean", true},
        {u"Clean water", true},
        {u"Europe", false},
        {u"Schedule F Part II - Grants & Other Assistance to Orgs/Entities Outside US", true},
        {u"Independent appraisal", true},
        {u"Method of valuation...........", true},
        // The individual row is on the Part III table only.
        {u"Schedule F Part III - Grants & Other Assistance to Individuals Outside US", true},
        {u"Winter clothing and boots", true},
        {u"Org region 1", false},
        {u"Schedule F is not required", false},
    };
    for (const auto& e : expected)
        EXPECT_EQ(PagesShow(pages, QString::fromUtf16(e.Text)), e.Shown) << QString::fromUtf16(e.Text).toStdString();
    // The organization grant is the fifth of Part II: it prints as item 5.
    bool item5 = false;
    // Looks for a line numbered 5 carrying the Asia region: the row is numbered by Part II
    // position, which skips the individual row in between.
    for (const TScheduleListPage& p : pages)
        for (const QString& line : p.Lines)
            item5 = item5 || (line.startsWith(u"5 "_s) && line.contains(u"Region"_s) && line.contains(u"Asia"_s));
    EXPECT_TRUE(item5);
}

TEST_F(SchFPrintTest, WithNoRowOverTheLimitsTheStatementHoldsOnlyTheNotes)
{
    // Both rows fit, and with no notes there is no statement at all.
    Region({{u"Region", u"Europe"_s}, {u"ActivType", u"Grants"_s}});
    Grant(u"Organization"_s, {{u"Region", u"Asia"_s}});
    EXPECT_TRUE(PrepareSchedulePages(R.Forms, u"F"_s).empty());
    R.SetNote(TDm990SchF::PartIIIAcctMethKey, u"Cash basis; 120 recipients estimated."_s, TDm990SchF::NotesGroup);
    const std::vector<TScheduleListPage> pages = PrepareSchedulePages(R.Forms, u"F"_s);
    EXPECT_TRUE(PagesShow(pages, u"Cash basis; 120 recipients estimated."_s));
    EXPECT_FALSE(PagesShow(pages, u"Schedule F Part I - "_s));
    // Schedule F not in use: nothing, whatever its notes.
    for (TCalcElement* line : {R.N.cersForeignRevenue, R.N.cersForeignOrg, R.N.cersForeignInd})
        line->SetText(u"N"_s);
    // With all three answers N, the schedule drops out and no pages are prepared.
    EXPECT_TRUE(PrepareSchedulePages(R.Forms, u"F"_s).empty());
}

TEST_F(SchFPrintTest, TheDescriptorsAnswerFromTheModule)
{
    // Without individual rows the input page links to Part II's page, and with one it links to
    // Part III's page.
    EXPECT_EQ(R.Forms.InputSchF2->OnGetLinkForm(R.Forms.InputSchF2), R.Forms.PrintSchF2);
    Grant(u"Individual"_s, {{u"PurpOrType", u"Tuition"_s}});
    EXPECT_EQ(R.Forms.InputSchF2->OnGetLinkForm(R.Forms.InputSchF2), R.Forms.PrintSchF3);
    // Part I's page is in use only once a region row exists.
    EXPECT_TRUE(R.Forms.PrintSchF3->InUse());
    EXPECT_FALSE(R.Forms.PrintSchF1->InUse());
    Region({{u"Region", u"Europe"_s}});
    EXPECT_TRUE(R.Forms.PrintSchF1->InUse());
    // Page 4 goes into use when the boycott answer is No.
    EXPECT_FALSE(R.Forms.PrintSchF4->InUse());
    F.ceOrgOpBoycotYN->SetText(u"N"_s);
    EXPECT_TRUE(R.Forms.PrintSchF4->InUse());
}

// ---------------------------------------------------------------- the pages

// The Part III rows' unused seventh value has no place on the pages.
QString PartIIISlots(int rows, int firstRowNumberSlot)
{
    // Row k reads slots 12k+1 to 12k+6 and 12k+8 to 12k+12: row 0 is 1-6 and 8-12, row 1 is 13-18
    // and 20-24.
    QStringList ranges;
    for (int k = 0; k < rows; ++k)
        ranges << u"%1-%2, %3-%4"_s.arg(12 * k + 1).arg(12 * k + 6).arg(12 * k + 8).arg(12 * k + 12);
    // Zero means a page without row numbers. Otherwise the numbers take rows consecutive slots,
    // 219 to 236 for 18 rows.
    if (firstRowNumberSlot)
        ranges << u"%1-%2"_s.arg(firstRowNumberSlot).arg(firstRowNumberSlot + rows - 1);
    return ranges.join(u", "_s);
}

using SchFPages = TDemoPagesTest;

// Each entry gives a page class, its tax form, the slots it reads and a count checked with the
// prefix Dm990SchF. Pages 3 and 8 get their slots from PartIIISlots, with page 8 also numbering
// its rows.
TEST_F(SchFPages, EveryPageIsRegisteredReadsItsSlotsAndFitsItsSheet)
{
    ExpectSchedulePrintPages({
        {u"TFmNz990SchF1", u"990 - Sch F p1", u"1-108, 111-127"_s, 5},
        {u"TFmNz990SchF2", u"990 - Sch F p2", u"1-112, 137-152"_s, 2},
        {u"TFmNz990SchF3", u"990 - Sch F p3", PartIIISlots(18, 0), 0},
        {u"TFmNz990SchF4", u"990 - Sch F p4", u""_s, 12},
        {u"TFmNz990SchF5", u"990 - Sch F p5", u""_s, 0},
        {u"TFmNz990SchF6", u"990 - Sch F p6", u"1-175, 205-207"_s, 0},
        {u"TFmNz990SchF7", u"990 - Sch F p7", u"1-153"_s, 0},
        {u"TFmNz990SchF8", u"990 - Sch F p8", PartIIISlots(18, 219), 0},
    }, u"Dm990SchF."_s, ExpectNoPrintEvents);
}

}  // namespace
