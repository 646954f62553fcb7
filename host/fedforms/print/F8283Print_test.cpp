// Form 8283's pages: as many as the gifts of property fill, each with its
// own gifts, none when the property given is within the filing minimum.
#include "host/fedforms/print/F8283Print.h"

#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm8283.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Form8283Print : public ::testing::Test {
protected:
    void SetUp() override
    {
        F8283.so8283->Clear();
        F8283.so8283B->Clear();
        F8283.so8283P3->Clear();
    }
    void TearDown() override
    {
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
    }
    void Gift(const QString& kind, const QString& amount, const QString& description,
              const QString& donee = u"Harbor Arts Council"_s)
    {
        TCalcSchedule* table = F8283.so8283;
        const int row = table->AddRow();
        table->GetSchItem(row, u"Kind")->SetText(kind);
        table->GetSchItem(row, u"Amount")->SetText(amount);
        table->GetSchItem(row, u"Description")->SetText(description);
        table->GetSchItem(row, u"Donee")->SetText(donee);
        table->GetSchItem(row, u"Date")->SetText(u"03/15/2024"_s);
    }
    // The donee's address of a row: street, city, state, ZIP code, country.
    void DoneeAddress(int row, const QStringList& parts)
    {
        const char16_t* columns[] = {u"DoneeAddress", u"DoneeCity", u"DoneeState", u"DoneeZip", u"DoneeCountry"};
        for (int n = 0; n < int(std::size(columns)); ++n)
            F8283.so8283->GetSchItem(row, QStringView(columns[n]))->SetText(parts.value(n));
    }
    // Runs the preparation into a fresh list and answers the pages it made.
    std::vector<TQoformInfo*> Prepare(bool all = false)
    {
        return PreparedPages([this, all] { PrintPrepare8283(all, [this](TQoformInfo*) { return &Link; }); });
    }
    QString Slot(int n) const { return Bed.Slot(n); }

    TFedFormsBed Bed;
    TDmFed& Fed = *DmFed;
    TDm8283& F8283 = *Dm8283;
    TQoformInfo Link;
};

TEST_F(Form8283Print, APagePerFourGiftsOfPropertyOnceTheyPassTheMinimum)
{
    const struct {
        const char* Case;
        int PropertyGifts;
        QString Amount;
        bool All;
        QStringList Pages;
    } cases[] = {
        {"no gifts", 0, {}, false, {}},
        {"no gifts, every form: the blank form", 0, {}, true, {u"Form 8283"_s}},
        {"property within the minimum", 2, u"250"_s, false, {}},
        {"within the minimum, every form: the gifts listed", 2, u"250"_s, true, {u"Form 8283"_s}},
        {"over the minimum: one page", 2, u"300"_s, false, {u"Form 8283"_s}},
        {"a full page", 4, u"300"_s, false, {u"Form 8283"_s}},
        {"one gift more: a second page", 5, u"300"_s, false, {u"Form 8283"_s, u"Form 8283 (2)"_s}},
        {"three pages", 9, u"300"_s, true, {u"Form 8283"_s, u"Form 8283 (2)"_s, u"Form 8283 (3)"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        F8283.so8283->Clear();
        // Cash is never on the form, however much.
        Gift(u"Cash"_s, u"50000"_s, u"Cash"_s);
        for (int i = 0; i < c.PropertyGifts; ++i)
            Gift(u"Property"_s, c.Amount, u"Item %1"_s.arg(i + 1));
        const std::vector<TQoformInfo*> pages = Prepare(c.All);
        QStringList descriptions;
        for (int i = 0; i < int(pages.size()); ++i) {
            descriptions << pages[size_t(i)]->Description;
            EXPECT_EQ(pages[size_t(i)]->PageParam, i);
            EXPECT_EQ(pages[size_t(i)]->GetFormClass(), u"TFmz8283"_s);
            EXPECT_EQ(pages[size_t(i)]->OnGetLinkForm(pages[size_t(i)]), &Link);
        }
        EXPECT_EQ(descriptions, c.Pages);
        // Every page prints: the blank form with its slots emptied.
        PutSlot(TFmz8283::FirstSlot(0), u"left over"_s);
        for (TQoformInfo* page : pages)
            EXPECT_NO_THROW(page->DoOnPrint());
        if (!pages.empty() && c.PropertyGifts == 0)
            EXPECT_EQ(Slot(TFmz8283::FirstSlot(0)), QString());
    }
}

TEST_F(Form8283Print, EachPageListsItsOwnGiftsAndNoneIsLeftOut)
{
    Gift(u"Property"_s, u"1200"_s, u"Oil painting, harbor scene, good condition"_s, u"Bayside Maritime Museum"_s);
    Gift(u"Cash"_s, u"900"_s, u"Cash"_s);
    Gift(u"Securities"_s, u"2000"_s, u"Item 2"_s);
    Gift(u"Securities"_s, u"3000"_s, u"Item 3"_s,
         u"Harbor Arts Council of the Chesapeake Bay and the Eastern Shore Maritime Heritage Trust"_s);
    DoneeAddress(3, {u"1200 Pier Street, Suite 400"_s, u"Baltimore"_s, u"MD"_s, u"21202"_s, QString()});
    for (int i = 4; i <= 5; ++i)
        Gift(u"Securities"_s, QString::number(1000 * i), u"Item %1"_s.arg(i));
    Gift(u"Property"_s, QString(), u"Not valued"_s);  // no amount: not a gift the form reports
    const std::vector<TQoformInfo*> pages = Prepare();
    ASSERT_EQ(pages.size(), 2u);

    const auto text = [this](int row, TFmz8283::TColumnSlot column, int line) {
        return Slot(TFmz8283::TextSlot(row, column, line));
    };
    const auto cell = [this](int row, TFmz8283::TColumnSlot column) { return Slot(TFmz8283::FirstSlot(row) + column); };
    pages[0]->DoOnPrint();
    EXPECT_EQ(text(0, TFmz8283::csDonee, 0), u"Bayside Maritime Museum"_s);
    // A description longer than its line goes on the next, broken between words.
    EXPECT_EQ(text(0, TFmz8283::csDescription, 0), u"Oil painting, harbor scene, good"_s);
    EXPECT_EQ(text(0, TFmz8283::csDescription, 1), u"condition"_s);
    EXPECT_EQ(text(0, TFmz8283::csDescription, 2), QString());
    EXPECT_EQ(cell(0, TFmz8283::csDate), u"03/15/2024"_s);
    EXPECT_EQ(cell(0, TFmz8283::csValue), u"1200"_s);
    EXPECT_EQ(text(3, TFmz8283::csDescription, 0), u"Item 4"_s);
    // The address keeps its lines; a name longer than the lines it leaves
    // shows it goes on.
    const QStringList donee = {u"Harbor Arts Council of the"_s, u"Chesapeake Bay and the..."_s,
                               u"1200 Pier Street, Suite 400"_s, u"Baltimore, MD 21202"_s};
    for (int line = 0; line < TFmz8283::TextLines; ++line)
        EXPECT_EQ(text(2, TFmz8283::csDonee, line), donee.value(line)) << line;

    pages[1]->DoOnPrint();
    EXPECT_EQ(text(0, TFmz8283::csDescription, 0), u"Item 5"_s);
    EXPECT_EQ(cell(0, TFmz8283::csValue), u"5000"_s);
    // The rest of the last page stays blank.
    EXPECT_EQ(text(1, TFmz8283::csDescription, 0), QString());
    EXPECT_EQ(cell(1, TFmz8283::csValue), QString());

    // A page whose gifts were taken out must not print blank as if there were none.
    F8283.so8283->Clear();
    EXPECT_THROW(pages[1]->DoOnPrint(), Exception);
}

TEST_F(Form8283Print, ThePageReadsAsSectionA)
{
    Fed.ReturnYear = 2024;
    SetFedNameOnReturn(u"Bayside Maritime Museum"_s, u"12-3456789"_s);
    Gift(u"Property"_s, u"12500"_s, u"Ship model, 1:48 scale"_s, u"Harbor Arts Council"_s);
    DoneeAddress(0, {u"80 Front Street West"_s, u"Toronto"_s, u"Ontario"_s, u"M5V 2T6"_s, u"Canada"_s});
    TQoformInfo page;
    page.PageParam = 0;
    Print8283Print(&page);
    TFedPageProbe probe(u"TFmz8283"_s);
    ASSERT_TRUE(probe.Page);
    EXPECT_EQ(probe.Problems(), QStringList());
    probe.Print();
    EXPECT_EQ(probe.ValueOf(TFmzPage::Slot(TFmz8283::FirstSlot(0) + TFmz8283::csValue)), u"12,500"_s);
    // Column (a): the donee's name, then its address, abroad with the country.
    const QStringList donee = {u"Harbor Arts Council"_s, u"80 Front Street West"_s, u"Toronto, Ontario M5V 2T6,"_s,
                               u"Canada"_s};
    for (int line = 0; line < TFmz8283::TextLines; ++line)
        EXPECT_EQ(probe.ValueOf(TFmzPage::Slot(TFmz8283::TextSlot(0, TFmz8283::csDonee, line))), donee.value(line));
    const QString text = probe.Text();
    for (const QString& s : {u"Noncash Charitable Contributions"_s, u"Section A"_s, u"(h) Fair market"_s,
                             u"A Harbor Arts Council Ship model, 1:48 scale 03/15/2024 12,500"_s})
        EXPECT_TRUE(text.contains(s)) << s.toStdString() << ":\n" << text.toStdString();
}

// Section B's page: its items lettered on from page to page, each with its
// columns; Part II's answers for the one item they are given for, and for
// more than one a pointer to the statement holding them.
TEST_F(Form8283Print, SectionBPrintsItsItemsAndPartTwoOnItsOwnPage)
{
    const auto item = [this](int row, std::initializer_list<std::pair<const char16_t*, QString>> cells) {
        F8283.so8283B->EnsureRow(row);
        for (const auto& [column, text] : cells)
            F8283.so8283B->GetSchItem(row, QStringView(column))->SetText(text);
    };
    for (int i = 0; i < 5; ++i)
        item(i, {{u"Description", u"Item %1"_s.arg(i + 1)}, {u"Claimed", QString::number(6000 + i)}});
    item(0, {{u"Condition", u"Good"_s}, {u"Acquired", u"03/2011"_s}, {u"Appraised", u"9000"_s},
             {u"Date", u"06/15/2024"_s}});
    item(4, {{u"PriorYears", u"2500"_s}, {u"PriorOrg", u"County Land Trust"_s}, {u"PriorOrgCity", u"Dover"_s},
             {u"PriorOrgState", u"DE"_s}, {u"PriorOrgZip", u"19901"_s}, {u"Restricted", u"Y"_s},
             {u"UseLimited", u"N"_s}});
    std::vector<TQoformInfo*> pages = Prepare();
    QStringList descriptions;
    for (TQoformInfo* page : pages)
        descriptions << page->Description + u' ' + page->GetFormClass();
    // The form goes out whole: its first page with no gift of Section A.
    EXPECT_EQ(descriptions, (QStringList{u"Form 8283 TFmz8283"_s, u"Form 8283 Section B TFmz8283p2"_s,
                                         u"Form 8283 Section B (2) TFmz8283p2"_s}));
    pages.erase(pages.begin());

    const auto cell = [this](int row, TFmz8283p2::TColumnSlot column) {
        return Slot(TFmz8283p2::FirstSlot(row) + column);
    };
    const auto two = [this](TFmz8283p2::TPartTwoSlot slot) { return Slot(TFmz8283p2::PartTwoSlot + slot); };
    pages[0]->DoOnPrint();
    EXPECT_EQ(cell(0, TFmz8283p2::csLetter), u"A"_s);
    EXPECT_EQ(cell(0, TFmz8283p2::csCondition), u"Good"_s);
    EXPECT_EQ(cell(0, TFmz8283p2::csAcquired), u"03/2011"_s);
    EXPECT_EQ(cell(0, TFmz8283p2::csAppraised), u"9000"_s);
    EXPECT_EQ(cell(3, TFmz8283p2::csClaimed), u"6003"_s);
    EXPECT_EQ(two(TFmz8283p2::psLetter), u"E"_s) << "Part II is the fifth item's, whatever page";
    EXPECT_EQ(two(TFmz8283p2::psPriorYears), u"2500"_s);
    EXPECT_EQ(two(TFmz8283p2::psOrgCity), u"Dover, DE 19901"_s);
    EXPECT_EQ(two(TFmz8283p2::psRestricted), u"Y"_s);
    EXPECT_EQ(two(TFmz8283p2::psUseLimited), u"N"_s);
    EXPECT_EQ(two(TFmz8283p2::psRightsGiven), QString()) << "a question nobody answered";
    pages[1]->DoOnPrint();
    EXPECT_EQ(cell(0, TFmz8283p2::csLetter), u"E"_s);
    EXPECT_EQ(cell(0, TFmz8283p2::csDescription), u"Item 5"_s);
    EXPECT_EQ(cell(1, TFmz8283p2::csDescription), QString());

    item(1, {{u"Location", u"Main gallery"_s}});
    pages[0]->DoOnPrint();
    EXPECT_EQ(two(TFmz8283p2::psLetter), u"See statement"_s);
    EXPECT_EQ(two(TFmz8283p2::psPriorYears), QString());

    F8283.so8283B->Clear();
    EXPECT_THROW(pages[1]->DoOnPrint(), Exception);
}

// Part III lists its items four to a Section B page, taking pages of its
// own past the items' when it has more; each row prints its letter as the
// form letters the items.
TEST_F(Form8283Print, PartThreeFillsTheSectionBPagesAndTakesMoreWhenItNeedsThem)
{
    const struct {
        const char* Case;
        int Items, PartThree;
        QStringList Pages;
    } cases[] = {
        {"Part III alone files nothing", 0, 3, {}},
        {"within the items' page", 1, 4, {u"Form 8283 Section B"_s}},
        {"one more: a page of its own", 1, 5, {u"Form 8283 Section B"_s, u"Form 8283 Section B (2)"_s}},
        {"fewer than the items' pages", 9, 2,
         {u"Form 8283 Section B"_s, u"Form 8283 Section B (2)"_s, u"Form 8283 Section B (3)"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        F8283.so8283B->Clear();
        F8283.so8283P3->Clear();
        for (int i = 0; i < c.Items; ++i) {
            F8283.so8283B->EnsureRow(i);
            F8283.so8283B->GetSchItem(i, u"Description")->SetText(u"Item %1"_s.arg(i + 1));
        }
        for (int i = 0; i < c.PartThree; ++i) {
            F8283.so8283P3->EnsureRow(i);
            F8283.so8283P3->GetSchItem(i, u"Letter")->SetText(u"a"_s);
            F8283.so8283P3->GetSchItem(i, u"Description")->SetText(u"Piece %1"_s.arg(i + 1));
        }
        QStringList sectionB;
        std::vector<TQoformInfo*> pages;
        for (TQoformInfo* page : Prepare())
            if (page->GetFormClass() == u"TFmz8283p2") {
                sectionB << page->Description;
                pages.push_back(page);
            }
        EXPECT_EQ(sectionB, c.Pages);
        for (size_t page = 0; page < pages.size(); ++page) {
            pages[page]->DoOnPrint();
            for (int k = 0; k < TFmz8283p2::PartThreeRows; ++k) {
                const int n = int(page) * TFmz8283p2::PartThreeRows + k;
                const bool listed = n < c.PartThree;
                EXPECT_EQ(Slot(TFmz8283p2::PartThreeSlot + 2 * k), listed ? u"A"_s : QString()) << page << k;
                EXPECT_EQ(Slot(TFmz8283p2::PartThreeSlot + 2 * k + 1), listed ? u"Piece %1"_s.arg(n + 1) : QString())
                    << page << k;
            }
        }
    }
}

// Line 4c's organization abroad prints its province, postal code and
// country on the line of its city.
TEST_F(Form8283Print, Line4cAbroadPrintsItsCountry)
{
    const struct {
        const char* Case;
        QString State, Zip, Country, Printed;
    } cases[] = {
        {"in the United States", u"DE"_s, u"19901"_s, QString(), u"Dover, DE 19901"_s},
        {"the United States named", u"DE"_s, u"19901"_s, u"US"_s, u"Dover, DE 19901"_s},
        {"abroad", u"Ontario"_s, u"M5V 2T6"_s, u"Canada"_s, u"Dover, Ontario M5V 2T6, Canada"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        F8283.so8283B->EnsureRow(0);
        for (const auto& [column, text] :
             {std::pair{u"Description", u"Land"_s}, std::pair{u"PriorOrg", u"County Land Trust"_s},
              std::pair{u"PriorOrgCity", u"Dover"_s}, std::pair{u"PriorOrgState", c.State},
              std::pair{u"PriorOrgZip", c.Zip}, std::pair{u"PriorOrgCountry", c.Country}})
            F8283.so8283B->GetSchItem(0, QStringView(column))->SetText(text);
        TQoformInfo page;
        page.PageParam = 0;
        Print8283SectionB(&page);
        EXPECT_EQ(Slot(TFmz8283p2::PartTwoSlot + TFmz8283p2::psOrgCity), c.Printed);
    }
}

TEST_F(Form8283Print, TheSectionBPageReadsAsTheForm)
{
    F8283.so8283B->EnsureRow(0);
    F8283.so8283B->GetSchItem(0, u"Description")->SetText(u"Bronze sculpture"_s);
    F8283.so8283B->GetSchItem(0, u"Claimed")->SetText(u"42000"_s);
    F8283.SectionBLine(u"ce8283B2a"_s)->SetText(u"Y"_s);
    F8283.SectionBLine(u"ce8283BAppraiserName"_s)->SetText(u"Ada Quill"_s);
    F8283.SectionBLine(u"ce8283BDoneeCountry"_s)->SetText(u"France"_s);
    F8283.so8283P3->EnsureRow(0);
    F8283.so8283P3->GetSchItem(0, u"Letter")->SetText(u"A"_s);
    F8283.so8283P3->GetSchItem(0, u"Description")->SetText(u"Bronze base"_s);
    TQoformInfo page;
    page.PageParam = 0;
    Print8283SectionB(&page);
    TFedPageProbe probe(u"TFmz8283p2"_s);
    ASSERT_TRUE(probe.Page);
    EXPECT_EQ(probe.Problems(), QStringList());
    probe.Print();
    const QString text = probe.Text();
    for (const QString& s : {u"Section B"_s, u"Part II"_s, u"Declaration of Appraiser"_s, u"Donee Acknowledgment"_s,
                             u"A Bronze sculpture"_s, u"42,000"_s, u"Ada Quill"_s, u"Part III"_s,
                             u"Taxpayer (Donor) Statement"_s, u"A Bronze base"_s, u"France"_s})
        EXPECT_TRUE(text.contains(s)) << s.toStdString() << ":\n" << text.toStdString();
    F8283.SectionBLine(u"ce8283B2a"_s)->SetText(QString());
    F8283.SectionBLine(u"ce8283BAppraiserName"_s)->SetText(QString());
    F8283.SectionBLine(u"ce8283BDoneeCountry"_s)->SetText(QString());
}

}  // namespace
