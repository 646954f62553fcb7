// Schedules E and I on paper: the pages read the slots their print events
// fill, the explanations and long texts move to the statements exactly
// when the form cannot hold them, and Schedule I's continuation pages start
// where the official pages end.

#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/print/NPrintSchE.h"
#include "modules/exempt/print/NPrintSchI.h"

#include "host/app/print/PrintList.h"
#include "host/app/print/SuppPrinters.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/print/PrintLayout.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "host/app/print/PrintCon.h"
#include "modules/exempt/module/Demo990Client_fixture.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/SchPages.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "modules/exempt/print/PrintFill_fixture.h"
#include "modules/exempt/schedules/Dm990SchECalc.h"
#include "modules/exempt/schedules/Dm990SchICalc.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

// A 990 with both schedules, its notes and its descriptors.
class SchEIPrint : public ::testing::Test {
protected:
    // The print fixture. Its Forms carry the print descriptors and page events the tests call, its
    // N holds the return's answers that put the schedules in use, and its slots are what
    // ExpectSlots reads back after each event.
    TPrintFill R;
    TDm990SchE E;
    TDm990SchI I;

    // Runs before every test: the test application, the schedule events hooked onto R.Forms, then
    // three answers that put Schedule E (school) and Schedule I (government and individual grants)
    // in use. The last test turns the individual answer back to N to see page 2 leave the return.
    void SetUp() override
    {
        TestApplication();
        SetScheduleEvents(R.Forms);
        R.N.cersSchool->SetText(u"Y"_s);
        R.N.cersGovtGrantsFE->SetText(u"Y"_s);
        R.N.cersGrantsToIndFE->SetText(u"Y"_s);
    }

    // The keys are the schedules' own note keys, such as TDm990SchE::PubDiscrimKey or
    // TDm990SchI::ProceduresKey.
    void SetNote(const QString& key, const QString& text) { R.SetNote(key, text); }

    // Rows of Part II and Part III share soSchIGrants and are told apart only by SourceCbox. The
    // kind is set before the other columns, and the row index is returned so a test can overwrite
    // the row later, as the Part III test does with row 6.
    int Grant(const QString& kind, TPrintFill::TValues values = {})
    {
        const int row = I.soSchIGrants->AddRow();
        I.soSchIGrants->GetSchItem(row, u"SourceCbox")->SetText(kind);
        TPrintFill::SetRow(I.soSchIGrants, row, values);
        return row;
    }

    // Names run 1-based after the kind, so Grants("Organization", 30) makes Organization1 to
    // Organization30. The continuation test reads those names back to see which grant starts each
    // page.
    void Grants(const QString& kind, int count)
    {
        for (int i = 0; i < count; ++i)
            Grant(kind, {{u"NameTypeGrant", kind + QString::number(i + 1)}});
    }

    using TPage = TScheduleListPage;
    std::vector<TPage> Prepare(const QString& schedule, bool* statements = nullptr, bool all = false)
    {
        return PrepareSchedulePages(R.Forms, schedule, statements, all);
    }
    // True when any line of any prepared page contains text.
    static bool Has(const std::vector<TPage>& pages, const QString& text) { return PagesShow(pages, text); }
};

// ---------------------------------------------------------------- Schedule E

TEST_F(SchEIPrint, ScheduleEExplanationsFillTheirAreasOrSayAttached)
{
    const QString fits = u"Announced in the Harbor Gazette every August."_s;
    // Sixty 4-letter words with spaces make 299 characters. Slot 5 takes the first 54 characters,
    // which is 11 words, and slot 6 then reads Attached.
    const QString tooLong = QString(u"word "_s).repeated(60).trimmed();  // 5+ lines of 54
    SetNote(TDm990SchE::PubDiscrimKey, fits);
    SetNote(TDm990SchE::MaintainRecsKey, tooLong);
    SetNote(TDm990SchE::RacismKey, u"None."_s);
    struct {
        const char* Name;
        const char16_t* Line4d;
        const char16_t* Line5h;
        TSlots Expected;
    } cases[] = {
        // Blank or "Yes" records and no discrimination: only line 3's area.
        {"nothing asked", u"", u"N", {{1, fits}, {5, u""_s}, {7, u""_s}}},
        {"records not kept", u"N", u"", {{1, fits}, {5, u"word word word word word word word word word word word"_s},
                                          {6, u"Attached"_s}, {7, u""_s}}},
        {"discrimination", u"Y", u"Y", {{1, fits}, {2, u""_s}, {5, u""_s}, {7, u"None."_s}, {8, u""_s}}},
    };
    // The cases run in order on one fixture with the same notes. A slot left filled by an earlier
    // case fails a later case's blank expectation, so each DoOnPrint must clear what it does not
    // fill.
    for (const auto& c : cases) {
        E.ceECpyMatrlSolcitYN->SetText(QString::fromUtf16(c.Line4d));
        E.ceEOrgDscrmOthrXcurYN->SetText(QString::fromUtf16(c.Line5h));
        R.Forms.PrintSchE->DoOnPrint();
        ExpectSlots(R, c.Expected, c.Name);
    }
}

TEST_F(SchEIPrint, ScheduleEStatementsPrintWhatTheFormDoesNotHold)
{
    const QString longText = QString(u"publicity "_s).repeated(30).trimmed();
    SetNote(TDm990SchE::PubDiscrimKey, longText);
    SetNote(TDm990SchE::MaintainRecsKey, u"Records of 2019 were lost in a flood."_s);
    SetNote(TDm990SchE::ReceivesAidKey, u"State textbook grant."_s);
    SetNote(TDm990SchE::RaceCompliantKey, u"Certification pending."_s);

    bool statements = false;
    std::vector<TPage> pages = Prepare(u"E"_s, &statements);
    ASSERT_TRUE(statements);
    // All of the statement text lands on one supplementary page, printed with the page class
    // TFmNz990SchE2.
    EXPECT_EQ(Descriptions(pages), QStringList{u"Sch E - supp 1"_s});
    EXPECT_EQ(pages[0].PageForm, u"TFmNz990SchE2"_s);
    EXPECT_TRUE(Has(pages, u"Line 3 - Publicization of discrimination"_s));
    // Lines 4 and 6 have no "No"/Yes to explain; line 7 blank is no "No".
    EXPECT_FALSE(Has(pages, u"Line 4 - Maintenance"_s));
    EXPECT_FALSE(Has(pages, u"Line 6 -"_s));
    EXPECT_FALSE(Has(pages, u"Line 7 -"_s));

    E.ceERecRaclDemogrYN->SetText(u"N"_s);
    E.ceEOrgRecvGovFinAidYN->SetText(u"Y"_s);
    E.ceEOrgCertComplyYN->SetText(u"N"_s);
    pages = Prepare(u"E"_s);
    // Line 4's note fits its two lines on the form: no statement of it.
    EXPECT_FALSE(Has(pages, u"Line 4 - Maintenance"_s));
    EXPECT_TRUE(Has(pages, u"Line 6 - Government financial aid / Revocation"_s));
    EXPECT_TRUE(Has(pages, u"State textbook grant."_s));
    EXPECT_TRUE(Has(pages, u"Line 7 - Non-compliance regarding racial nondiscrimination"_s));

    // A school outside section 501(c)(3) still has its statements prepared.
    R.N.ceGenExemptStatus->SetText(u"501(c)(4)"_s);
    // Even with this input reporting Schedule E not in use, the statement pages are still prepared
    // while the school answer stays Y.
    EXPECT_FALSE(TDm990SchE::InputSchEGetInUse());
    EXPECT_TRUE(Has(Prepare(u"E"_s), u"Line 7 - Non-compliance"_s));
    // Not a school: none.
    R.N.cersSchool->SetText(u"N"_s);
    // With the school answer N, nothing is prepared, whatever the notes and answers.
    EXPECT_TRUE(Prepare(u"E"_s).empty());
}

// ---------------------------------------------------------------- Schedule I rows

TEST_F(SchEIPrint, NameAndAddressTakeThreeLines)
{
    // Each case feeds set3Lines a street and a city line and gives the three lines expected back
    // for the name Eastside Pantry at width 18.
    struct {
        const char* Name;
        QString Address, CityLine;
        QStringList Lines;
    } cases[] = {
        {"no address", u""_s, u""_s, {u""_s, u""_s, u"Eastside Pantry"_s}},
        {"both", u"12 Elm St"_s, u"Dover, DE 19901"_s, {u"Eastside Pantry"_s, u"12 Elm St"_s, u"Dover, DE 19901"_s}},
        {"street only", u"12 Elm St"_s, u""_s, {u""_s, u"Eastside Pantry"_s, u"12 Elm St"_s}},
        {"19 characters", u"1234 Long Street Rd"_s, u"Dover"_s, {u""_s, u"Eastside Pantry"_s, u"Schedule Attached"_s}},
        {"18 characters", u"123 Long Street Rd"_s, u"Dover"_s, {u"Eastside Pantry"_s, u"123 Long Street Rd"_s, u"Dover"_s}},
    };
    for (const auto& c : cases) {
        QString l1, l2, l3;
        SchIPrint::set3Lines(u"Eastside Pantry"_s, c.Address, c.CityLine, 18, l1, l2, l3);
        EXPECT_EQ((QStringList{l1, l2, l3}), c.Lines) << c.Name;
    }
}

TEST_F(SchEIPrint, PageOneFillsItsRowsAndCountsEveryOrganization)
{
    // Table row 0 is a full organization row with every column, which page 1 prints as its row 0.
    Grant(u"Organization"_s, {{u"NameTypeGrant", u"Eastside Pantry"_s}, {u"Address1", u"12 Elm St"_s},
                              {u"City", u"Dover"_s}, {u"State", u"DE"_s}, {u"Zip", u"19901"_s},
                              {u"EINRcip", u"12-3456789"_s}, {u"IRCcode", u"501(c)(3)"_s}, {u"AmtCash", u"6000"_s},
                              {u"AmtNonCash", u"4500"_s}, {u"MethValuate", u"Fair market value"_s},
                              {u"DescNonCash", u"Canned goods"_s}, {u"PurpOfGrant", u"Food relief"_s}});
    // Individual rows between organization rows are no Part II rows.
    Grant(u"Individual"_s, {{u"NameTypeGrant", u"Groceries"_s}});
    // A row with no kind belongs to neither part, and an individual row belongs to Part III. The
    // printed row numbers skip both.
    Grant(u""_s, {{u"NameTypeGrant", u"No kind"_s}});
    // These are Org 2 to Org 12, page rows 1 to 11. The twelfth is a government, which still
    // counts as a Part II row. Each description is 16 characters, which the expectations show is
    // enough to send the row's description and purpose to the statement.
    for (int i = 2; i <= 12; ++i)
        Grant(i == 12 ? u"Government"_s : u"Organization"_s,
              {{u"NameTypeGrant", u"Org "_s + QString::number(i)}, {u"EINRcip", u"--"_s},
               {u"IRCcode", u"501(c)(4)"_s}, {u"MethValuate", u"Cost"_s},
               {u"DescNonCash", u"Sixteen chars.."_s + u"."_s}});
    // This organization falls past page 1's twelve rows, so it must show only in the counts.
    Grant(u"Organization"_s, {{u"NameTypeGrant", u"Thirteenth"_s}});
    // Fills page 1 from the table. Slots 126 and 127 hold the page's counts, and these include the
    // thirteenth organization although it has no row on this page.
    R.Forms.PrintSchI1->DoOnPrint();
    ExpectSlots(R, {
        // Row 0: cePrint6 .. 13, 128, 14, 15.
        {6, u"Eastside Pantry"_s}, {7, u"12 Elm St"_s}, {8, u"Dover, DE 19901"_s}, {9, u"12-3456789"_s},
        {10, u"501(c)(3)"_s}, {11, u"6000"_s}, {12, u"4500"_s}, {13, u"Fair"_s}, {128, u"market"_s},
        {14, u"Canned goods"_s}, {15, u"Food relief"_s},
        // Row 11 (the government, 501(c)(4)): cePrint116 .. 123, 139, 124, 125. A method on one line
        // takes the lower slot; an EIN of dashes prints blank; a long description sends both texts to
        // the statement.
        {116, u""_s}, {117, u""_s}, {118, u"Org 12"_s}, {119, u""_s}, {120, u"501(c)(4)"_s}, {123, u""_s},
        {139, u"Cost"_s}, {124, u"See"_s}, {125, u"Attached"_s},
        // The thirteenth organization is not on page 1, but it is counted.
        {126, u"2"_s}, {127, u"11"_s}, {140, u""_s},
    }, "page 1");
}

TEST_F(SchEIPrint, ContinuationPagesStartAtTheFirstRowPastTheOfficialPage)
{
    // FirstOrg gives, for each Part II continuation page, which organization (0-based among
    // organization rows only) its first row must be.
    struct {
        const char* Name;
        int Orgs, Indivs;
        QStringList Pages;
        std::vector<int> FirstOrg;  // the k-th org row starting each page
    } cases[] = {
        {"12 and 7 fill the pages", 12, 7, {}, {}},
        {"13 and 8", 13, 8, {u"Sch I part II p2"_s, u"Sch I part III p2"_s}, {12}},
        {"29 and 23", 29, 23, {u"Sch I part II p2"_s, u"Sch I part III p2"_s}, {12}},
        {"30 and 24", 30, 24,
         {u"Sch I part II p2"_s, u"Sch I part II p3"_s, u"Sch I part III p2"_s, u"Sch I part III p3"_s}, {12, 29}},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty table, so rows do not pile up across cases.
        I.soSchIGrants->Clear();
        // The kinds interleave: each part counts its own rows only.
        for (int i = 0; i < std::max(c.Orgs, c.Indivs); ++i) {
            if (i < c.Orgs)
                Grant(u"Organization"_s, {{u"NameTypeGrant", u"Org "_s + QString::number(i)}});
            if (i < c.Indivs)
                Grant(u"Individual"_s, {{u"NameTypeGrant", u"Type "_s + QString::number(i)}});
        }
        // Page 1 holds 12 organizations and page 2 holds 7 individuals. A Part II continuation
        // page holds 17 (organizations 12 to 28, so 29 fit and the 30th starts page 3). A Part III
        // continuation page holds 16 (23 individuals fit, and the 24th starts page 3).
        const std::vector<TPage> pages = Prepare(u"I continuation"_s);
        EXPECT_EQ(Descriptions(pages), c.Pages) << c.Name;
        // Rows alternate between the kinds, so the k-th organization's table row is looked up
        // rather than taken as k.
        const std::vector<int> orgs = I.OrgRows();
        for (size_t p = 0; p < c.FirstOrg.size() && p < pages.size(); ++p) {
            EXPECT_EQ(pages[p].PageForm, u"TFmNz990SchI4_10"_s);
            // PageParam is the table row of the page's first organization, not its position among
            // organizations.
            EXPECT_EQ(pages[p].PageParam, orgs[size_t(c.FirstOrg[p])]) << c.Name;
        }
        if (!c.Pages.isEmpty()) {
            // The last page must be a Part III continuation page. Only the Part II pages' first
            // rows are checked here.
            EXPECT_EQ(pages.back().PageForm, u"TFmNz990SchI5_11"_s);
        }
    }
    // Blank forms: the official pages stand in for the continuation pages.
    I.soSchIGrants->Clear();
    // With all set and no rows, the blank official pages stand in for the continuation pages.
    EXPECT_EQ(Descriptions(Prepare(u"I continuation"_s, nullptr, true)),
              (QStringList{u"Blank Sch I pg 1"_s, u"Blank Sch I pg 2"_s}));
}

TEST_F(SchEIPrint, ContinuationPagesFillTheirRowsFromTheirFirstGrant)
{
    // Thirty organizations and 24 individuals give two continuation pages for each part, four in
    // all.
    Grants(u"Organization"_s, 30);
    Grants(u"Individual"_s, 24);
    std::vector<TPage> pages = Prepare(u"I continuation"_s);
    ASSERT_EQ(pages.size(), 4u);
    // A page info built by hand. The continuation events read their first grant row from PageParam
    // alone.
    TQoformInfo page;
    // Part II page 2: organizations 13 to 29; row 12 is cePrint140 .. 150, row 16 cePrint184 .. 194.
    page.PageParam = pages[0].PageParam;
    // Organizations 13 to 29 fill this page. Rows 0 to 11 put their names 10 slots apart (8, then
    // 118 for row 11), and from row 12 on rows take 11 slots (142, then 186 for row 16).
    // Continuation pages leave the count slot 126 blank.
    SchIPrint::PrintSchI1contPrint(&page);
    ExpectSlots(R, {{8, u"Organization13"_s}, {118, u"Organization24"_s}, {142, u"Organization25"_s},
                    {186, u"Organization29"_s}, {126, u""_s}}, "Part II p2");
    page.PageParam = pages[1].PageParam;
    SchIPrint::PrintSchI1contPrint(&page);
    // Only Organization30 remains, on row 0, so row 1's name slot 18 is blank.
    ExpectSlots(R, {{8, u"Organization30"_s}, {18, u""_s}}, "Part II p3");
    // Part III page 2: individuals 8 to 23; row 7 is cePrint78 .. 87 and 168, row 15 cePrint158 .. 167 and 176.
    page.PageParam = pages[2].PageParam;
    // Individuals 8 to 23 fill this page. Rows 0 to 6 are 8 slots apart (3, then 51 for row 6),
    // and from row 7 on the name sits at 80, then 160 for row 15.
    SchIPrint::PrintSchI2contPrint(&page);
    ExpectSlots(R, {{3, u"Individual8"_s}, {51, u"Individual14"_s}, {80, u"Individual15"_s},
                    {160, u"Individual23"_s}}, "Part III p2");
}

TEST_F(SchEIPrint, PartIIIRowsBreakTheirTextsAndSendTheLongOnesToTheStatement)
{
    // A first individual row whose type of grant spans two printed lines and whose other texts
    // fit.
    Grant(u"Individual"_s, {{u"NameTypeGrant", u"Emergency grocery assistance"_s}, {u"NumRecips", u"210"_s},
                            {u"AmtCash", u"2400"_s}, {u"AmtNonCash", u"6000"_s},
                            {u"MethValuate", u"Cost"_s}, {u"DescNonCash", u"Grocery boxes"_s}});
    // Table rows 1 to 6, all individual, so table row 6 is also Part III row 6.
    for (int i = 1; i < 7; ++i)
        Grant(u"Individual"_s, {{u"NameTypeGrant", u"Rent"_s}});
    // Overwrites row 6 with a type, a description and a method too long for their boxes.
    TPrintFill::SetRow(I.soSchIGrants, 6, {{u"NameTypeGrant", u"Utility bills for families of four or more "
                                                                u"persons after a fire"_s},
                                           {u"DescNonCash", u"Blankets, winter coats, boots, hats and gloves "
                                                            u"for every member of the household"_s},
                                           {u"MethValuate", u"Fair market value"_s}});
    // Texts are aligned to their last lines. Row 0's type fills slots 2 and 3 with slot 1 blank.
    // Row 6 keeps the first words of its type and prints Schedule Attached, its method breaks over
    // two slots, and its description prints Schedule Attached.
    R.Forms.PrintSchI2->DoOnPrint();
    ExpectSlots(R, {
        // Row 0: cePrint1 .. 8 and 57 .. 59, the texts aligned to the last lines.
        {1, u""_s}, {2, u"Emergency grocery"_s}, {3, u"assistance"_s}, {4, u"210"_s}, {5, u"2400"_s},
        {6, u"6000"_s}, {7, u""_s}, {8, u"Cost"_s}, {57, u""_s}, {58, u""_s}, {59, u"Grocery boxes"_s},
        // Row 6: cePrint49 .. 56 and 75 .. 77.
        {49, u"Utility bills for"_s}, {50, u""_s}, {51, u"Schedule Attached"_s}, {55, u"Fair"_s},
        {56, u"market"_s}, {75, u""_s}, {76, u"Schedule"_s}, {77, u"Attached"_s},
    }, "page 2");

    // Row 6's long texts are enough to make statement pages.
    bool statements = false;
    const std::vector<TPage> pages = Prepare(u"I"_s, &statements);
    ASSERT_TRUE(statements);
    ASSERT_FALSE(pages.empty());
    // The statement begins on page 2 itself, which prints the Part III table.
    EXPECT_EQ(pages[0].Description, u"Sch I p2"_s);
    EXPECT_EQ(pages[0].PageForm, u"TFmNz990SchI2_10"_s);
    EXPECT_TRUE(Has(pages, u"Type of grant or assistance"_s));
    EXPECT_TRUE(Has(pages, u"Utility bills for families of"_s));
    EXPECT_TRUE(Has(pages, u"Blankets, winter coats, boots, hats and"_s));
    // Row 0 fitted its boxes, so it must not be repeated in the statement.
    EXPECT_FALSE(Has(pages, u"Emergency grocery"_s));
}

TEST_F(SchEIPrint, PartIIStatementListsTheRowsThatDoNotFit)
{
    // This row fits its boxes and must stay out of the statement.
    Grant(u"Organization"_s, {{u"NameTypeGrant", u"Eastside Pantry"_s}, {u"PurpOfGrant", u"Food relief"_s}});
    // A long name for a government row.
    Grant(u"Government"_s, {{u"NameTypeGrant", u"Kent County Department of Human Services"_s},
                            {u"Address1", u"12 Elm St"_s}});
    // A street of 19 characters, one over the width of 18, plus a long description and purpose.
    Grant(u"Organization"_s, {{u"NameTypeGrant", u"Westside Pantry"_s}, {u"Address1", u"1234 Long Street Rd"_s},
                              {u"DescNonCash", u"Fresh produce from the county farm partnership"_s},
                              {u"PurpOfGrant", u"Weekend meals for school children in the county"_s}});
    // The procedures note prints in the same statement as the rows.
    SetNote(TDm990SchI::ProceduresKey, u"Site visits twice a year."_s);
    const std::vector<TPage> pages = Prepare(u"I"_s);
    ASSERT_FALSE(pages.empty());
    EXPECT_TRUE(Has(pages, u"Schedule I Part II - Addresses, Description and Purpose"_s));
    EXPECT_TRUE(Has(pages, u"Kent County Department of Human Services"_s));
    EXPECT_TRUE(Has(pages, u"1234 Long Street Rd"_s));
    EXPECT_TRUE(Has(pages, u"Weekend meals for school children"_s));
    EXPECT_TRUE(Has(pages, u"Site visits twice a year."_s));
    // Only the rows that did not fit are listed, with the note.
    EXPECT_FALSE(Has(pages, u"Eastside Pantry"_s));
    // No individual row: no Part III statement.
    EXPECT_FALSE(Has(pages, u"Type of grant or assistance"_s));
}

TEST_F(SchEIPrint, WithoutStatementsTheReturnPrintsPageTwoItself)
{
    // A single short individual row has nothing that overflows.
    Grant(u"Individual"_s, {{u"NameTypeGrant", u"Rent"_s}});
    // Starts true to prove that Prepare sets the flag back to false.
    bool statements = true;
    EXPECT_TRUE(Prepare(u"I"_s, &statements).empty());
    EXPECT_FALSE(statements);
    // Page 2 still prints the row, because it is in use through the individual grants answer.
    EXPECT_TRUE(R.Forms.PrintSchI2->InUse());
    // Turning that answer off takes page 2 out of use even with the row still there.
    R.N.cersGrantsToIndFE->SetText(u"N"_s);
    EXPECT_FALSE(R.Forms.PrintSchI2->InUse());
}

// The demo food bank opened through the host: the module loaded, its page
// classes registered and its descriptors made.
using SchEIPages = TDemoPagesTest;

// ---------------------------------------------------------------- the pages

TEST_F(SchEIPages, EveryPageIsRegisteredReadsItsSlotsAndFitsItsSheet)
{
    // Direct counts the page elements whose calc name starts with Dm990Sch (case aside). SlotsBold
    // tells whether every other element carries an OnPrint handler.
    struct {
        const char16_t* Class;
        const char16_t* TaxForm;
        const char16_t* TaxYear;
        const char16_t* Slots;
        int Direct;  // elements of the schedule's module
        bool SlotsBold;
    } pages[] = {
        {u"TFmNz990SchE_20", u"990 - Sch E p1", u"2021", u"1-9", 36, true},
        {u"TFmNz990SchE_22", u"990 - Sch E p1", u"2023", u"1-9", 36, true},
        {u"TFmNz990SchE2", u"990 - Sch E p2", u"2023", u"", 0, true},
        {u"TFmNz990SchI1_10", u"990 - Sch I p1", u"2023", u"6-139", 2, false},
        {u"TFmNz990SchI2_10", u"990 - Sch I p2", u"2023", u"1-77", 0, false},
        {u"TFmNz990SchI3_10", u"990 - Sch I p3", u"2023", u"", 0, false},
        {u"TFmNz990SchI4_10", u"990 - Sch I p4", u"2023", u"6-125, 128-194", 0, false},
        {u"TFmNz990SchI5_11", u"990 - Sch I p5", u"2023", u"1-176", 0, false},
    };
    for (const auto& c : pages) {
        const QString name = QString::fromUtf16(c.Class);
        SCOPED_TRACE(name.toStdString());
        // Creation by class name fails for a page class that is not registered.
        const std::unique_ptr<TPrintPageForm> page = CreatePrintPage(name);
        ASSERT_TRUE(page);
        // Checks each page's tax form, tax year and the slot numbers it reads against the table.
        ExpectPageBasics(*page, QString::fromUtf16(c.TaxForm), QString::fromUtf16(c.TaxYear),
                         QString::fromUtf16(c.Slots));
        // Counts elements bound straight to the schedule's module and checks, per element, that
        // only the other elements get an OnPrint on Schedule E.
        int direct = 0;
        for (const TQoElement* element : page->Elements()) {
            const bool own = element->CalcNm.startsWith(u"Dm990Sch"_s, Qt::CaseInsensitive);
            direct += own;
            // The name, the EIN and the explanations print bold on Schedule E,
            // nothing on Schedule I.
            EXPECT_EQ(bool(element->OnPrint), !own && c.SlotsBold) << element->CalcNm.toStdString();
        }
        EXPECT_EQ(direct, c.Direct);
        // Binding must succeed for every element on the page.
        EXPECT_NO_THROW(page->BindElements());
    }
}

TEST_F(SchEIPages, ScheduleEPrintsOnThePageOfItsReturnYear)
{
    // The demo's own year is saved here and restored at the end, so the tests after this one see
    // it unchanged.
    const int year0 = Demo->Api().GetReturnYear().GetAsInt();
    // 2021 has its own page class, while 2022 and 2023 share the later one.
    for (const auto& [year, page] : {std::pair{2021, u"TFmNz990SchE_20"_s}, std::pair{2022, u"TFmNz990SchE_22"_s},
                                     std::pair{2023, u"TFmNz990SchE_22"_s}}) {
        Demo->Api().SetReturnYear(year);
        EXPECT_EQ(NForms->PrintSchE->GetFormClass(), page) << year;
    }
    // Restores the year saved at the start.
    Demo->Api().SetReturnYear(year0);
}

}  // namespace
