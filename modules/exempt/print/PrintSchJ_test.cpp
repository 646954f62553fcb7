// Schedule J on paper: Part II takes 16 persons with a Schedule J entry a
// page (the 17th starts a continuation page), each on its own line with
// its name on three lines at most; the explanations go to the statement;
// and the pages read what their fills write and fit their sheets.

#include "modules/exempt/print/NPrintSchJ.h"

#include "host/app/print/PrintList.h"
#include "host/app/print/PrintCon.h"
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
#include "modules/exempt/schedules/Dm990SchJCalc.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SchJPrint_ : public ::testing::Test {
protected:
    TPrintFill R;
    TDm990SchJ J;

    void SetUp() override
    {
        TestApplication();
        SetScheduleEvents(R.Forms);
        R.N.cersEmpComp->SetText(u"Y"_s);
    }

    // A person of Part VII; with a bonus, a Schedule J entry.
    int Person(const QString& name, const QString& bonus = {})
    {
        // Every person gets Comp 200000. The embedded table at index 0, row 0, is filled only when
        // a bonus is given, and that row is what makes the person count as having a Schedule J
        // entry.
        const int row = R.N.soEmpComp->AddRow();
        TPrintFill::SetRow(R.N.soEmpComp, row, {{u"Name", name}, {u"Comp", u"200000"_s}});
        if (!bonus.isEmpty())
            TPrintFill::SetRow(R.N.soEmpComp->GetEmbSch(row, 0), 0, {{u"BonusOrg", bonus}});
        return row;
    }

    // TPage copies what the tests read from each print-list entry, so the results stay usable
    // after the list is reused by the next Prepare.
    struct TPage {
        QString Description, PageForm;
        int PageParam = 0;
        QStringList Lines;
    };
    std::vector<TPage> Prepare(bool* statements = nullptr)
    {
        // The shared list is set up again on each call, so pages from an earlier Prepare don't
        // carry over. PrintPrepareSchedule's result, read as whether a statement was added, is
        // handed back through statements before the pages are moved to the print list.
        TfiList& list = TfiList::GetInstance();
        list.SetupPrinting(false);
        const bool added = PrintPrepareSchedule(u"J"_s, R.Forms, list, false);
        if (statements)
            *statements = added;
        list.MoveToPrintList();
        std::vector<TPage> pages;
        TPrintList& printed = list.PrintList();
        for (int i = 0; i < printed.GetPrintListCount(); ++i) {
            TQoformInfo* info = printed.GetfiPrintForm(i);
            TPage page{info->Description, info->PageForm, info->PageParam, {}};
            // Only image pages carry text lines; any other entry leaves Lines empty.
            if (auto* image = dynamic_cast<TImageFormInfo*>(info))
                page.Lines = image->Document()->PageLines(image->Page());
            pages.push_back(page);
        }
        return pages;
    }

    // The statement finds a note by its FormID key, so each note added here can produce its own
    // heading and text.
    void SetNote(const QString& key, const QString& text)
    {
        const int row = DmFed->soNotes->AddRow();
        DmFed->soNotes->GetSchItem(row, u"FormID")->SetText(key);
        DmFed->soNotes->GetSchItem(row, u"Explanation")->SetText(text);
    }
};

TEST_F(SchJPrint_, PartIIPutsEachPersonWithAnEntryOnItsOwnLine)
{
    Person(u"No Entry Before"_s);
    const int maria = Person(u"Maria Alvarez"_s, u"5000"_s);
    // Maria's Comp is overwritten to 152500. Expected column 4 is 152500 less the 5000 bonus and
    // 1800 other, giving 145700. Column 14 adds back 5000, 1800, 4500 and 9700 for 166700. Related
    // 12000 less the 2000 related bonus gives column 5's 10000.
    TPrintFill::SetRow(R.N.soEmpComp, maria, {{u"Comp", u"152500"_s}, {u"RelatedComp", u"12000"_s}});
    TPrintFill::SetRow(R.N.soEmpComp->GetEmbSch(maria, 0), 0,
                       {{u"OtherOrg", u"1800"_s}, {u"DeferCompOrg", u"4500"_s}, {u"NonTaxBeneOrg", u"9700"_s},
                        {u"PrevOrg", u"3000"_s}, {u"BonusRel", u"2000"_s}, {u"PrevRel", u"500"_s}});
    Person(u"No Entry Between"_s);
    // With Comp 200000 and a 100 bonus, column 4 on this line is 199900.
    Person(u"Christopher Alexander Montgomery Whitfield"_s, u"100"_s);
    // Totals are calculated before the fill, which reads the person rows as they stand.
    R.N.csEmpComp->CalcTotals();
    R.Forms.PrintSchJp2->DoOnPrint();
    ExpectSlots(R, {
        // Line 0: cePrint1 .. 17, name, then each column's organization and
        // related figures.
        {1, u"Maria Alvarez"_s}, {2, u""_s}, {3, u""_s},
        {4, u"145700"_s}, {5, u"10000"_s}, {6, u"5000"_s}, {7, u"2000"_s}, {8, u"1800"_s}, {9, u""_s},
        {10, u"4500"_s}, {11, u""_s}, {12, u"9700"_s}, {13, u""_s}, {14, u"166700"_s}, {15, u"12000"_s},
        {16, u"3000"_s}, {17, u"500"_s},
        // Line 1: cePrint18 .. 34. A long name breaks at 14 characters and
        // keeps three lines; its amounts stay on its line.
        {18, u"Christopher"_s}, {19, u"Alexander"_s}, {20, u"Montgomery"_s}, {21, u"199900"_s}, {23, u"100"_s},
        // Nothing further.
        {35, u""_s}, {38, u""_s},
    });
}

TEST_F(SchJPrint_, SixteenPersonsFillAPageAndTheSeventeenthStartsTheNext)
{
    // Pages lists only the continuation pages expected from Prepare, so 16 entries or fewer expect
    // none.
    struct {
        const char* Name;
        int Entries;
        int Without;  // persons without an entry after each fourth entry
        QStringList Pages;
    } cases[] = {
        {"none", 0, 0, {}},
        {"16, and 4 without after", 16, 1, {}},
        {"17", 17, 0, {u"Sch J1p2 p2"_s}},
        {"32 with gaps", 32, 1, {u"Sch J1p2 p2"_s}},
        {"33", 33, 0, {u"Sch J1p2 p2"_s, u"Sch J1p2 p3"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        R.N.soEmpComp->Clear();
        std::vector<int> entries;
        // Persons without entries are slotted in after every fourth entry, so entries records row
        // indices that run ahead of the entry numbers.
        for (int i = 1; i <= c.Entries; ++i) {
            entries.push_back(Person(u"Entry "_s + QString::number(i), u"1"_s));
            if (i % 4 == 0)
                for (int w = 0; w < c.Without; ++w)
                    Person(u"Without"_s);
        }
        const std::vector<TPage> pages = Prepare();
        QStringList descriptions;
        for (const TPage& p : pages)
            descriptions << p.Description;
        EXPECT_EQ(descriptions, c.Pages);
        for (size_t p = 0; p < pages.size(); ++p) {
            EXPECT_EQ(pages[p].PageForm, u"TFmNz990SchJ4"_s);
            // Page p + 2 starts past the entries of the pages before it.
            const int first = 16 * int(p + 1);
            EXPECT_GT(pages[p].PageParam, entries[size_t(first) - 1]);
            EXPECT_LE(pages[p].PageParam, entries[size_t(first)]);
            // A bare page info holding only PageParam is enough for the fill to put that page's
            // first entry in slot 1.
            TQoformInfo page;
            page.PageParam = pages[p].PageParam;
            SchJPrint::PrintSchJp2Print(&page);
            EXPECT_EQ(R.Slot(1), u"Entry "_s + QString::number(first + 1));
        }
    }
    // Without line 23 there is no Part II and nothing continues it.
    R.N.cersEmpComp->SetText(u"N"_s);
    EXPECT_TRUE(Prepare().empty());
}

TEST_F(SchJPrint_, TheStatementPrintsEachExplanationUnderItsDescription)
{
    // With no notes and no persons, nothing is added and statements comes back false.
    bool statements = true;
    EXPECT_TRUE(Prepare(&statements).empty());
    EXPECT_FALSE(statements);

    SetNote(TDm990SchJ::ContractKey, u"The director's contract of 2019 predates the rules."_s);
    SetNote(TDm990SchJ::PaymentInfoKey, u"Maria Alvarez: 403(b) plan, $4,500."_s);
    const std::vector<TPage> pages = Prepare(&statements);
    EXPECT_TRUE(statements);
    // Both notes go onto one statement page, each under its own heading.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].Description, u"Sch J - Supp 1"_s);
    EXPECT_EQ(pages[0].PageForm, u"TFmNz990SchJ3"_s);
    const QString text = pages[0].Lines.join(u'\n');
    EXPECT_TRUE(text.contains(u"Schedule J Part 1 lines 4a-c - Participate/Received Payment Information"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Schedule J Part 1 line 8 - Initial Contract Exceptions sect. 53.4958-4(a)(3)"_s));
    EXPECT_TRUE(text.contains(u"403(b) plan"_s));
    // A heading appears only for a note that exists.
    EXPECT_FALSE(text.contains(u"Non-Fixed Payments"_s)) << "no note, no heading";
    // A schedule that is not required still explains why.
    R.N.cersEmpComp->SetText(u"N"_s);
    EXPECT_EQ(Prepare().size(), 1u);
}

using SchJPages = TDemoPagesTest;

TEST_F(SchJPages, EveryPageIsRegisteredReadsItsSlotsAndFitsItsSheet)
{
    // Pages 2 and 4 read slots 1 to 272, which is 16 lines of 17 slots each, matching the 1-17 and
    // 18-34 lines filled above.
    ExpectSchedulePrintPages({
        {u"TFmNz990SchJ1_11", u"990 - Sch J p1", u""_s, 38},
        {u"TFmNz990SchJ2", u"990 - Sch J p2", u"1-272"_s, 0},
        {u"TFmNz990SchJ3", u"990 - Sch J p3", u""_s, 0},
        {u"TFmNz990SchJ4", u"990 - Sch J p4", u"1-272"_s, 0},
    }, u"Dm990SchJ."_s);
}

TEST_F(SchJPages, APartIBoxPrintsItsXForTheValueItHolds)
{
    const std::unique_ptr<TPrintPageForm> page = CreatePrintPage(u"TFmNz990SchJ1_11"_s);
    ASSERT_TRUE(page);
    TQoElement* box = nullptr;
    // The loop keeps the last element whose calculation name matches, ignoring case.
    for (TQoElement* element : page->Elements())
        if (element->CalcNm.compare(u"Dm990SchJ.ceClassTrav"_s, Qt::CaseInsensitive) == 0)
            box = element;
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->OnPrintX);
    // A box shows its X when the field holds a value, such as FirstClass, and shows none when the
    // field is empty.
    Dm990SchJ->ceClassTrav->SetText(u"FirstClass"_s);
    EXPECT_TRUE(box->OnPrintX(Dm990SchJ->ceClassTrav));
    Dm990SchJ->ceClassTrav->SetText(QString());
    EXPECT_FALSE(box->OnPrintX(Dm990SchJ->ceClassTrav));
}

}  // namespace
