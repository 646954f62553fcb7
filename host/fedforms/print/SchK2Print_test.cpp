// Schedule K-2's pages: readable as laid out for either owner, the pages a
// print takes with their continuations, what the first page answers and
// marks, and a page printed with the module's amounts.
#include "host/fedforms/print/SchK2Print.h"

#include "host/app/DmCommon.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/fedforms/print/SchK2K3Layout.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The fixture works on the one global K-2 module, so each test starts from an empty module and
// leaves one behind; Bed is the shared print bed the page probes and prepared pages run against.
class SchK2Print : public ::testing::Test {
protected:
    // The federal forms' own module, emptied before and after.
    void SetUp() override
    {
        ASSERT_TRUE(DmSchK2);
        DmSchK2->CalcLayer->ClearCalcElements();
    }
    void TearDown() override
    {
        // Owner layout is process-wide state, and the readability test leaves it set for the S
        // corporation (its loop ends on false), so it is put back to the partnership layout before
        // the next test.
        SetK2PrintPartnership(true);
        if (DmSchK2)
            DmSchK2->CalcLayer->ClearCalcElements();
    }
    // Adds one row to the K-2 income table. The line is turned into the module's line ID, and the
    // category text goes to OtherFld instead of Category when sourcing is set, which is how the
    // "sourced by" entries are kept.
    void Income(const QString& line, const QString& country, const QString& category, const QString& amount,
                bool sourcing = false)
    {
        TCalcSchedule* t = K2.soK2Income;
        const int row = t->AddRow();
        t->GetSchItem(row, u"LineID")->SetText(TTransferToK2::GetLineID(line));
        t->GetSchItem(row, u"CodeCountryOrNA")->SetText(country);
        t->GetSchItem(row, sourcing ? u"OtherFld" : u"Category")->SetText(category);
        t->GetSchItem(row, u"Ovr")->SetText(amount);
    }
    // Collects the page list's descriptions, so a whole prepared list can be compared in one
    // expectation.
    QStringList Descriptions(const std::vector<TQoformInfo*>& pages)
    {
        QStringList shown;
        for (TQoformInfo* page : pages)
            shown << page->Description;
        return shown;
    }
    TFedFormsBed Bed;
    TDmSchK2& K2 = *DmSchK2;
};

// For each owner, every listed class must be a registered print class and must build a page whose
// probe reports no problems.
TEST_F(SchK2Print, EveryPageIsReadableForEitherOwner)
{
    for (const bool partnership : {true, false}) {
        SetK2PrintPartnership(partnership);
        const QStringList classes = K2PrintClasses(partnership);
        EXPECT_EQ(classes.size(), partnership ? 8 : 8);
        for (const QString& name : classes) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_TRUE(FedPrintClassNames().contains(name));
            TFedPageProbe probe(name);
            ASSERT_TRUE(probe.Page);
            EXPECT_EQ(probe.Problems().join(u"\n").toStdString(), "");
        }
    }
    // The high-taxed box of both first pages reads the K-2 module itself.
    for (const QString name : {u"TFmz1065K2p1"_s, u"TFmz1120SK2p1"_s}) {
        TFedPageProbe probe(name);
        ASSERT_TRUE(probe.Page);
        EXPECT_TRUE(probe.Calcs().contains(u"DmSchK2.ceK2HighTaxed"_s)) << name.toStdString();
        EXPECT_FALSE(probe.Calcs().join(u' ').contains(u"Dm1120SK2"_s)) << name.toStdString();
    }
    // Each owner's list has its own pages: page 2 in the partnership's list, page 7 in the S
    // corporation's, and the partnership-only page 3 absent from the S corporation's list.
    EXPECT_TRUE(K2PrintClasses(true).contains(u"TFmzSchK2p2"_s));
    EXPECT_TRUE(K2PrintClasses(false).contains(u"TFmzSchK2p7"_s));
    EXPECT_FALSE(K2PrintClasses(false).contains(u"TFmz1065K2p3"_s));
}

TEST_F(SchK2Print, APageTakesItsLinesAndALongTableGoesOnOverFurtherCopies)
{
    // Twenty-two countries on line 6: one more than page 2 holds.
    for (int i = 0; i < 22; ++i)
        Income(u"6"_s, u"C"_s + QString::number(i), u"PAS"_s, u"100"_s);
    Income(u"13"_s, u"DE"_s, u"GEN"_s, u"500"_s);
    // With all false, only the first page and pages with rows are kept, so the list is p1, two
    // copies of p2 for the 22 rows, and p3.
    std::vector<TQoformInfo*> pages = PreparedPages([] { PrintPrepareK2(false, true); });
    EXPECT_EQ(Descriptions(pages),
              (QStringList{u"Sch K-2 (1065) p1"_s, u"Sch K-2 (1065) p2"_s, u"Sch K-2 (1065) p2"_s,
                           u"Sch K-2 (1065) p3"_s}))
        << "pages with nothing to print are left out";
    ASSERT_EQ(pages.size(), 4u);

    // A row spans SlotsPerRow slots, so slot 1 + row is the first slot of a table's second row;
    // within a row, slot 1 is the line, 3 the country and 1 + 4 + 2 the passive column.
    const int row = SchK2K3::SlotsPerRow;
    // The third list entry is page 2's second copy. Its first row is the 22nd row (country C21),
    // and its second row stays blank.
    pages[2]->DoOnPrint();
    const TFedSlotCase continued[] = {
        {1, u"6"_s, "the second copy goes on with the 22nd row"},
        {3, u"C21"_s, "its country"},
        {1 + 4 + 2, u"100"_s, "in the passive column"},
        {1 + row, QString(), "and nothing after it"},
    };
    ExpectFedSlots(continued);
    pages[3]->DoOnPrint();
    const TFedSlotCase lines13to24[] = {
        {1, u"13"_s, "page 3 starts at line 13"},
        {2, u"Collectibles (28%) gain"_s, "with its caption"},
        {1 + row, u"24"_s, "line 24 totals the section"},
        {1 + row + 4 + 2, u"2200"_s, "passive: line 6's on page 2"},
        {1 + row + 4 + 3, u"500"_s, "general"},
        {1 + row + 4 + 6, u"2700"_s, "all of it"},
    };
    ExpectFedSlots(lines13to24);

    // Every page when all are asked for, the blank ones included.
    pages = PreparedPages([] { PrintPrepareK2(true, false); });
    // An S corporation list asked for in full starts with the 1120-S first page and keeps the
    // blank pages, nine in all.
    EXPECT_EQ(Descriptions(pages).first(), u"Sch K-2 (1120-S) p1"_s);
    EXPECT_EQ(Descriptions(pages).size(), 9) << Descriptions(pages).join(u", ").toStdString();
}

TEST_F(SchK2Print, TheFirstPageAnswersOnlyWhatIsKnownAndMarksTheKeptSchedules)
{
    Income(u"1"_s, u"FR"_s, u"U.S. source"_s, u"10"_s, true);
    K2.soK2PersProp->AddRow();
    std::vector<TQoformInfo*> pages = PreparedPages([] { PrintPrepareK2(false, true); });
    ASSERT_FALSE(pages.empty());
    pages[0]->DoOnPrint();
    const TFedSlotCase parts[] = {
        {1, u"Y"_s, "Part I: a personal property sale is kept"},
        {2, u"Y"_s, "Part II: gross income"},
        {3, u"N"_s, "Part III: nothing kept"},
        {4, QString(), "Part IV: the program cannot know"},
        {12, QString(), "Part XII"},
    };
    ExpectFedSlots(parts);
    EXPECT_EQ(K2.ceK2PersPropSale->Text(), u"Y"_s);

    TFedPageProbe probe(u"TFmz1065K2p1"_s);
    ASSERT_TRUE(probe.Page);
    // A Yes/No question nobody answered prints neither box; an answer, its own.
    const auto marks = [&probe](const char16_t* element) {
        QStringList marked;
        const QString calc = u"DmSchK2."_s + QString::fromUtf16(element);
        for (const TQoElement* box : probe.Page->Elements())
            if (box->CalcNm == calc)
                marked << box->PrintText(FindCalcPath(calc));
        return marked;
    };
    const struct {
        QString Value;
        QStringList Marks;
    } answers[] = {{QString(), {QString(), QString()}}, {u"Y"_s, {u"X"_s, QString()}}, {u"N"_s, {QString(), u"X"_s}}};
    for (const auto& a : answers) {
        K2.ceK2FrgnWHPship->SetText(a.Value);
        EXPECT_EQ(marks(u"ceK2FrgnWHPship"), a.Marks) << a.Value.toStdString();
    }
    // A single check box bound to a Y element prints X.
    K2.ceK2Form5471->SetText(u"Y"_s);
    EXPECT_EQ(marks(u"ceK2Form5471"), QStringList{u"X"_s});
}

// Only an exact upper-case "P" or "A" marks a box; lower case, blank and whole words mark neither.
TEST_F(SchK2Print, TheTaxesBoxesMarkPaidOrAccruedByTheExactLetter)
{
    TCalcElement value(u"cePorA"_s);
    const struct {
        QString Text;
        bool Paid, Accrued;
    } cases[] = {{u"P"_s, true, false},  {u"A"_s, false, true},  {u"p"_s, false, false},
                 {u"a"_s, false, false}, {QString(), false, false}, {u"Paid"_s, false, false}};
    for (const auto& c : cases) {
        value.SetText(c.Text);
        EXPECT_EQ(K2TaxesPaidX(&value), c.Paid) << c.Text.toStdString();
        EXPECT_EQ(K2TaxesAccruedX(&value), c.Accrued) << c.Text.toStdString();
    }
    // A null element marks nothing and is not dereferenced.
    EXPECT_FALSE(K2TaxesPaidX(nullptr));

    // The page's two boxes read the module's element through them.
    TFedPageProbe probe(u"TFmzSchK2p7"_s);
    ASSERT_TRUE(probe.Page);
    K2.ceK2TaxesPorA->SetText(u"A"_s);
    QStringList marked;
    for (const TQoElement* box : probe.Page->Elements())
        if (box->CalcNm == u"DmSchK2.ceK2TaxesPorA"_s)
            marked << box->objectName() + u'=' + box->PrintText(K2.ceK2TaxesPorA);
    EXPECT_EQ(marked, (QStringList{u"TaxesPaid="_s, u"TaxesAccrued=X"_s}));
}

// One passive line-1 amount of 1234567 for FR prints in page 2's first row as 1,234,567, with the
// country at slot 3. The PDF text carries the form name, the return's name and the partners'
// "sourced by" column heading.
TEST_F(SchK2Print, APagePrintsTheModulesAmountsIntoThePdf)
{
    Income(u"1"_s, u"FR"_s, u"PAS"_s, u"1234567"_s);
    SetFedNameOnReturn(u"Cedar Test Partners"_s, u"12-3456789"_s);
    std::vector<TQoformInfo*> pages = PreparedPages([] { PrintPrepareK2(false, true); });
    ASSERT_GE(pages.size(), 2u);
    TFedPageProbe probe(u"TFmzSchK2p2"_s);
    ASSERT_TRUE(probe.Page);
    pages[1]->DoOnPrint();
    probe.Print();
    EXPECT_EQ(probe.ValueOf(TFmzPage::Slot(1 + 4 + 2)), u"1,234,567"_s);
    EXPECT_EQ(probe.ValueOf(TFmzPage::Slot(1 + 2)), u"FR"_s);
    const QString text = probe.Text();
    for (const QString& word : {u"Schedule K-2 (Form 1065)"_s, u"Cedar Test Partners"_s, u"Sales"_s,
                                u"(f) Sourced by"_s, u"partners"_s})
        EXPECT_TRUE(text.contains(word)) << word.toStdString() << "\n" << text.toStdString();
}

}  // namespace
