// Schedule N on paper: each part's assets on its page and its continuation
// pages (11 on the form, then 15 a page for Part I and 16 for Part II), the
// texts the form cannot hold sent to the statement, the explanations the
// answers ask for, and the pages themselves.

#include "modules/exempt/print/NPrintSchN.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/SuppPrinters.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/module/Demo990Client_fixture.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/print/PrintFill_fixture.h"
#include "modules/exempt/print/PrintSlots.h"
#include "modules/exempt/schedules/Dm990SchNCalc.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fixture for the Schedule N print tests. R is the fill harness and S holds the assets table and
// the answers. Answering the termination question Y puts the schedule in use; the in-use test
// shows that answering N takes the input form and page 1 out of use.
class SchNOnPaper : public ::testing::Test {
protected:
    TPrintFill R;
    TDm990SchN S;

    void SetUp() override
    {
        TestApplication();
        SetScheduleEvents(R.Forms);
        R.N.cersOrgTerminated->SetText(u"Y"_s);
    }

    // Appends one note to DmFed's notes table, tagged with Schedule N's note group, the given key
    // and its explanation. Each call adds a row, so notes accumulate across a test.
    void SetNote(const QString& key, const QString& text)
    {
        const int row = DmFed->soNotes->AddRow();
        DmFed->soNotes->GetSchItem(row, u"Group")->SetText(TDm990SchN::NoteGroup);
        DmFed->soNotes->GetSchItem(row, u"FormID")->SetText(key);
        DmFed->soNotes->GetSchItem(row, u"Explanation")->SetText(text);
    }

    // Appends an asset row, sets its Disposition first (Total for Part I, Significant for Part
    // II), then the given values, and returns the new row's index.
    int Asset(const QString& disposition, TPrintFill::TValues values = {})
    {
        const int row = S.soSchN->AddRow();
        S.soSchN->GetSchItem(row, u"Disposition")->SetText(disposition);
        TPrintFill::SetRow(S.soSchN, row, values);
        return row;
    }

    // `total` Part I and `significant` Part II assets, interleaved, named
    // by part and number ("Total 1", "Significant 1" ...).
    void Assets(int total, int significant)
    {
        // Alternates between the two parts up to the larger count, so Assets(2, 1) gives the rows
        // Total 1, Significant 1, Total 2.
        for (int i = 0; i < std::max(total, significant); ++i) {
            if (i < total)
                Asset(TDm990SchN::Total, {{u"Description", u"Total "_s + QString::number(i + 1)}});
            if (i < significant)
                Asset(TDm990SchN::Significant, {{u"Description", u"Significant "_s + QString::number(i + 1)}});
        }
    }

    using TPage = TScheduleListPage;
    // When statements is given, it is an out flag that the statement test expects to be true once
    // a statement page is prepared.
    std::vector<TPage> Prepare(bool* statements = nullptr) { return PrepareSchedulePages(R.Forms, u"N"_s, statements); }

    // Concatenates the lines of every page in order.
    static QStringList AllLines(const std::vector<TPage>& pages)
    {
        QStringList lines;
        for (const TPage& p : pages)
            lines += p.Lines;
        return lines;
    }
    static bool Has(const std::vector<TPage>& pages, const QString& text) { return PagesShow(pages, text); }
};

// ---------------------------------------------------------------- rows on the form

TEST_F(SchNOnPaper, AnAssetFillsTwelveSlotsAndSendsWhatDoesNotFitToTheStatement)
{
    struct TCase {
        const char* Name;
        TPrintFill::TValues Values;
        TSlots Slots;  // of page row 0
    };
    // Traced cases: the 45-character description breaks at spaces into lines of at most 20:
    // "Delivery vans," (14), "forklifts and the" (17), "cold storage". A method that needs two
    // lines of 11 prints on both lines, and one that needs three prints "See Attached". An empty
    // date mask prints nothing.
    const TCase cases[] = {
        {"a whole asset",
         {{u"Description", u"Office building"_s}, {u"DateDist", u"06/30/23"_s}, {u"FMVDist", u"125000"_s},
          {u"MethValuate", u"Appraisal"_s}, {u"EIN", u"12-3456789"_s}, {u"Name", u"Harbor Housing Trust"_s},
          {u"Address1", u"40 Quay St"_s}, {u"City", u"Dover"_s}, {u"State", u"DE"_s}, {u"Zip", u"19901"_s},
          {u"IRCcode", u"501(c)(3)"_s}, {u"EntityType", u"Trust"_s}},
         {{1, u"Office building"_s}, {2, u""_s}, {3, u""_s}, {4, u"06/30/23"_s}, {5, u"501(c)(3)"_s},
          {6, u"125000"_s}, {7, u"Appraisal"_s}, {8, u""_s}, {9, u"12-3456789"_s}, {10, u"Harbor Housing Trust"_s},
          {11, u"40 Quay St"_s}, {12, u"Dover, DE 19901"_s}}},
        {"a description of 45 characters on three lines of 20",
         {{u"Description", u"Delivery vans, forklifts and the cold storage"_s}},
         {{1, u"Delivery vans,"_s}, {2, u"forklifts and the"_s}, {3, u"cold storage"_s}}},
        {"an entity type without IRC section", {{u"EntityType", u"Individual"_s}}, {{5, u"Individual"_s}}},
        {"a method on two lines of 11", {{u"MethValuate", u"Book value at cost"_s}},
         {{7, u"Book value"_s}, {8, u"at cost"_s}}},
        {"a method on three lines", {{u"MethValuate", u"Independent appraisal of fair value"_s}},
         {{7, u"See"_s}, {8, u"Attached"_s}}},
        {"no date", {{u"DateDist", u"  /  /    "_s}}, {{4, u""_s}}},
        // Past what 32 bits hold.
        {"three billion dollars", {{u"FMVDist", u"3000000000"_s}}, {{6, u"3000000000"_s}}},
    };
    // Each case clears the table, so the asset is row 0 and the page's first row.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        S.soSchN->Clear();
        Asset(TDm990SchN::Total, c.Values);
        R.Forms.PrintSchN1->DoOnPrint();
        ExpectSlots(R, c.Slots, c.Name);
    }
    // After the loop, slot 6 holds the last case's 3000000000, which is above the 32-bit maximum
    // of 2147483647 and must read back whole as a 64-bit amount.
    EXPECT_EQ(PrintSlots::Slot(6)->AsAmount(), Q_INT64_C(3000000000));
}

TEST_F(SchNOnPaper, ACityLineTooLongForTheFormKeepsItsStateAndZipWhole)
{
    // The form's line holds 25 characters. The first case is exactly 25: 15 + ", DE " + 5. For the
    // third, ", DE 19733-1234" takes 15, so the city is cut to 10, "Llanfairpw", and the padded
    // state is trimmed. With no state or zip, the city stands alone.
    struct {
        const char16_t* City;
        const char16_t* State;
        const char16_t* Zip;
        const char16_t* Line;
    } cases[] = {
        {u"Saint Georges H", u"DE", u"19733", u"Saint Georges H, DE 19733"},      // 25: as it is
        {u"Saint Georges Hu", u"DE", u"19733", u"Saint Georges H, DE 19733"},     // 26: the city cut
        {u"Llanfairpwllgwyngyll", u" DE ", u"19733-1234", u"Llanfairpw, DE 19733-1234"},
        {u"Saint Georges Hundred", u"", u"", u"Saint Georges Hundred"},
    };
    for (const auto& c : cases) {
        S.soSchN->Clear();
        Asset(TDm990SchN::Total, {{u"City", QString::fromUtf16(c.City)}, {u"State", QString::fromUtf16(c.State)},
                                  {u"Zip", QString::fromUtf16(c.Zip)}});
        // The line FormCityLine builds for row 0 is what the page fill writes to slot 12.
        EXPECT_EQ(SchNPrint::FormCityLine(0), QString::fromUtf16(c.Line));
        R.Forms.PrintSchN1->DoOnPrint();
        EXPECT_EQ(R.Slot(12), QString::fromUtf16(c.Line));
    }
}

// ---------------------------------------------------------------- continuation pages

TEST_F(SchNOnPaper, ContinuationPagesTakeEachPartsAssetsPastTheElevenOnTheForm)
{
    // Pages lists the expected continuation pages in order, and FirstAsset gives each page's first
    // asset number within its part.
    struct {
        const char* Name;
        int Total, Significant;
        QStringList Pages;
        std::vector<int> FirstAsset;  // the number of each page's first asset in its part
    } cases[] = {
        {"11 and 11 fill the forms", 11, 11, {}, {}},
        {"12 Part I", 12, 0, {u"Sch N4 p1"_s}, {12}},
        {"11 Part I among 12 Part II", 11, 12, {u"Sch N5 p1"_s}, {12}},
        {"26 and 27 fill one page each", 26, 27, {u"Sch N4 p1"_s, u"Sch N5 p1"_s}, {12, 12}},
        {"27 and 28", 27, 28, {u"Sch N4 p1"_s, u"Sch N4 p2"_s, u"Sch N5 p1"_s, u"Sch N5 p2"_s}, {12, 27, 12, 28}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        S.soSchN->Clear();
        Assets(c.Total, c.Significant);
        const std::vector<TPage> pages = Prepare();
        // An assert is used here, so a wrong page count stops the case before FirstAsset is
        // indexed.
        ASSERT_EQ(Descriptions(pages), c.Pages);
        for (size_t p = 0; p < pages.size(); ++p) {
            const bool part1 = pages[p].Description.startsWith(u"Sch N4"_s);
            EXPECT_EQ(pages[p].PageForm, part1 ? u"TFmNz990SchN4"_s : u"TFmNz990SchN5"_s);
            // The page starts at its first asset's table row.
            const QString first = (part1 ? u"Total "_s : u"Significant "_s) + QString::number(c.FirstAsset[p]);
            // PageParam is the table row of the page's first asset. Because the parts are
            // interleaved, that row differs from the asset number, so the description is compared
            // instead.
            EXPECT_EQ(S.Cell(pages[p].PageParam, u"Description"), first);
        }
    }
}

TEST_F(SchNOnPaper, EachPageFillsItsRowsWithItsPartsAssetsOnly)
{
    Assets(27, 28);
    std::vector<TPage> pages = Prepare();
    ASSERT_EQ(pages.size(), 4u);
    // Page 1 and 2 of the form: assets 1 to 11 of each part, row k from slot 12k + 1.
    R.Forms.PrintSchN1->DoOnPrint();
    // Row 10 (asset 11) starts at 12 × 10 + 1 = 121; slot 133 would be a twelfth row and stays
    // empty.
    ExpectSlots(R, {{1, u"Total 1"_s}, {121, u"Total 11"_s}, {133, u""_s}}, "page 1");
    R.Forms.PrintSchN2->DoOnPrint();
    ExpectSlots(R, {{1, u"Significant 1"_s}, {121, u"Significant 11"_s}, {133, u""_s}}, "page 2");
    // Part I continuation: 15 a page; Part II: 16.
    TQoformInfo page;
    // Copies the listed page's PageParam into a form info and calls the page's fill function with
    // it.
    const auto print = [&page, &pages](size_t p, void (*fill)(TQoformInfo*)) {
        page.PageParam = pages[p].PageParam;
        fill(&page);
    };
    print(0, SchNPrint::PrintSchN4Print);
    ExpectSlots(R, {{1, u"Total 12"_s}, {169, u"Total 26"_s}, {181, u""_s}}, "Part I p1");
    print(1, SchNPrint::PrintSchN4Print);
    ExpectSlots(R, {{1, u"Total 27"_s}, {13, u""_s}}, "Part I p2");
    print(2, SchNPrint::PrintSchN5Print);
    // Sixteen Part II rows: the last, row 15, starts at slot 181, and 193 stays empty.
    ExpectSlots(R, {{1, u"Significant 12"_s}, {181, u"Significant 27"_s}, {193, u""_s}}, "Part II p1");
    print(3, SchNPrint::PrintSchN5Print);
    ExpectSlots(R, {{1, u"Significant 28"_s}, {13, u""_s}}, "Part II p2");
}

// ---------------------------------------------------------------- statements

TEST_F(SchNOnPaper, TheStatementListsEachPartsAssetsThatDoNotFit)
{
    // This asset fits the form entirely, so the statement leaves it out.
    Asset(TDm990SchN::Total, {{u"Description", u"Office building"_s}, {u"MethValuate", u"Appraisal"_s},
                              {u"Name", u"Harbor Housing Trust"_s}});
    // Only its method overflows: the name and address columns stay empty.
    Asset(TDm990SchN::Total, {{u"Description", u"Furniture"_s},
                              {u"MethValuate", u"Independent appraisal of fair value"_s},
                              {u"Name", u"Quay Street Mission"_s}, {u"Address1", u"2 Quay St"_s}});
    // Its name is longer than 25 characters.
    Asset(TDm990SchN::Significant, {{u"Description", u"Vans"_s}, {u"MethValuate", u"Book"_s},
                                    {u"Name", u"Delaware Valley Community Transport"_s},
                                    {u"Address1", u"9 Mill Rd"_s}, {u"City", u"Smyrna"_s}, {u"State", u"DE"_s},
                                    {u"Zip", u"19977"_s}});
    bool statements = false;
    const std::vector<TPage> pages = Prepare(&statements);
    ASSERT_TRUE(statements);
    // Only the statement page prints, since neither part has more than 11 assets.
    ASSERT_EQ(Descriptions(pages), QStringList{u"Sch N3 p1"_s});
    EXPECT_EQ(pages[0].PageForm, u"TFmNz990SchN3"_s);
    // Each statement page leads to the schedule's input page.
    TQoformInfo info;
    // SetFormInfo is given a page info with PrintIndex 1, and its OnGetLinkForm must lead to the
    // input form.
    info.PrintIndex = 1;
    TSuppSchSchN().SetFormInfo(&info);
    ASSERT_TRUE(info.OnGetLinkForm);
    EXPECT_EQ(info.OnGetLinkForm(&info), R.Forms.InputSchN);
    const QStringList lines = AllLines(pages);
    EXPECT_TRUE(Has(pages, u"Schedule N Part I - Total Liquidation, Termination, or Dissolution of Assets"_s));
    EXPECT_TRUE(Has(pages, u"Schedule N Part II - Sale, Exchange, Disposition, Transfer of Assets"_s));
    EXPECT_TRUE(Has(pages, u"Desc. of Assets"_s));
    EXPECT_FALSE(Has(pages, u"Assests"_s));
    // The whole-fitting first asset does not appear on the statement.
    EXPECT_FALSE(Has(pages, u"Office building"_s));
    // The method's lines of 15 beside the description.
    const auto line = [&lines](const QString& start) {
        for (const QString& l : lines)
            if (l.trimmed().startsWith(start))
                return l;
        return QString();
    };
    const QString furniture = line(u"Furniture"_s);
    EXPECT_TRUE(furniture.contains(u"Independent"_s)) << furniture.toStdString();
    // Only the method of the second asset overflows, so its name is not listed.
    EXPECT_FALSE(Has(pages, u"Quay Street Mission"_s));
    // The name over 25 characters is listed beside "Vans", while its short method "Book" is not.
    const QString vans = line(u"Vans"_s);
    EXPECT_TRUE(vans.contains(u"Delaware Valley Community Transport"_s)) << vans.toStdString();
    EXPECT_FALSE(vans.contains(u"Book"_s));
    EXPECT_TRUE(Has(pages, u"Smyrna, DE 19977"_s));
}

TEST_F(SchNOnPaper, ExplanationsPrintOnlyWhileTheirAnswersAskForThem)
{
    // One asset is needed so that the schedule's pages print at all.
    Asset(TDm990SchN::Total, {{u"Description", u"Office building"_s}});
    SetNote(TDm990SchN::PersonRoleKey, u"Ana Reyes chairs the successor."_s);
    SetNote(TDm990SchN::NotDistributedKey, u"Kept in escrow."_s);
    SetNote(TDm990SchN::BondsKey, u"Bonds defeased."_s);
    struct {
        const char* Name;
        const char16_t* Line2a;
        const char16_t* Line2d;
        const char16_t* Line3;
        bool Person, Escrow;
    } cases[] = {
        {"line 2a Yes alone", u"Y", u"N", u"Y", false, false},
        {"line 2d Yes and line 3 No", u"N", u"Y", u"N", true, true},
        {"line 3 unanswered", u"", u"", u"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case sets the three answers; the three notes stay the same throughout.
        S.ceDirector->SetText(QString::fromUtf16(c.Line2a));
        S.ceRecvComp->SetText(QString::fromUtf16(c.Line2d));
        S.ceDistGovYN->SetText(QString::fromUtf16(c.Line3));
        const std::vector<TPage> pages = Prepare();
        EXPECT_EQ(Has(pages, u"Line 2e - Name of person and their role in asset disposition."_s), c.Person);
        EXPECT_EQ(Has(pages, u"Ana Reyes chairs the successor."_s), c.Person);
        EXPECT_EQ(Has(pages, u"Kept in escrow."_s), c.Escrow);
        EXPECT_TRUE(Has(pages, u"Line 6c - Organization's handling of tax-exempt bond liabilities"_s));
        EXPECT_TRUE(Has(pages, u"Bonds defeased."_s));
    }
}

TEST_F(SchNOnPaper, EachPartsPagePrintsOnlyWithTheScheduleAndAnAssetOfItsPart)
{
    // With no asset, neither part's page is in use.
    EXPECT_FALSE(R.Forms.PrintSchN1->InUse());
    EXPECT_FALSE(R.Forms.PrintSchN2->InUse());
    Asset(TDm990SchN::Significant);
    EXPECT_FALSE(R.Forms.PrintSchN1->InUse());
    EXPECT_TRUE(R.Forms.PrintSchN2->InUse());
    EXPECT_EQ(R.Forms.InputSchN->OnGetLinkForm(R.Forms.InputSchN), R.Forms.PrintSchN2);
    Asset(TDm990SchN::Total);
    EXPECT_TRUE(R.Forms.PrintSchN1->InUse());
    EXPECT_EQ(R.Forms.InputSchN->OnGetLinkForm(R.Forms.InputSchN), R.Forms.PrintSchN1);
    // Answering N takes the input form and page 1 out of use even though assets remain.
    R.N.cersOrgTerminated->SetText(u"N"_s);
    EXPECT_FALSE(R.Forms.InputSchN->InUse());
    EXPECT_FALSE(R.Forms.PrintSchN1->InUse());
}

// ---------------------------------------------------------------- the pages

class SchNPages : public TDemoPagesTest {};

TEST_F(SchNPages, EveryPageIsRegisteredReadsItsSlotsAndFitsItsSheet)
{
    // Pages 1 and 2 read 11 rows of 12 slots (1 to 132), and the continuation pages read 15 and 16
    // rows (1 to 180 and 1 to 192). The statement page reads none.
    ExpectSchedulePrintPages({
        {u"TFmNz990SchN1", u"990 - Sch N p1", u"1-132"_s, 8},
        {u"TFmNz990SchN2", u"990 - Sch N p2", u"1-132"_s, 20},
        {u"TFmNz990SchN3", u"990 - Sch N p3", u""_s, 0},
        {u"TFmNz990SchN4", u"990 - Sch N p4", u"1-180"_s, 0},
        {u"TFmNz990SchN5", u"990 - Sch N p5", u"1-192"_s, 0},
    }, u"Dm990SchN."_s, ExpectNoPrintEvents);
}

}  // namespace
