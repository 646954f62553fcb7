// Form 7205 on paper: when the print list gets it, its buildings in rows A
// to D of both pages, the deduction on line 3, and the statement of the
// buildings past row D.
#include "host/fedforms/print/F7205Print.h"

#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm7205.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/app/print/PrintCon.h"
#include "host/app/print/SuppSch.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every test starts and ends with no buildings and no entered deduction. Deduction reruns
// Calc7205, so the module's figures follow the cleared inputs.
class F7205Print : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dm7205->so7205Buildings->Clear();
        Deduction(QString());
    }
    void TearDown() override
    {
        Dm7205->so7205Buildings->Clear();
        Deduction(QString());
        // Takes back the print setup a test's PreparedPages may have left, so pages prepared in
        // one test do not reach the next.
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
    }
    // Sets the entered deduction and recalculates, so ce7205Deduction holds what the page will
    // print.
    static void Deduction(const QString& entered)
    {
        Dm7205->ce7205DeductionEntered->SetText(entered);
        Dm7205->Calc7205();
    }
    TFedFormsBed Bed;
};

TEST_F(F7205Print, ThePageGoesWithTheDeductionOrAsTheBlankFormOfEveryForm)
{
    // Each case names its inputs and whether both pages should be prepared: none with nothing
    // entered, both for the blank form of every form, both for any entered deduction, 0 included.
    const struct {
        const char* What;
        QString Entered;
        bool All;
        bool Page;
    } cases[] = {
        {"no deduction", QString(), false, false},
        {"every form: the blank form", QString(), true, true},
        {"a deduction", u"182500"_s, false, true},
        {"a deduction of 0 is an answer", u"0"_s, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Deduction(c.Entered);
        // Collects the pages PrintPrepare7205 adds in this call.
        const std::vector<TQoformInfo*> pages = PreparedPages([&c] { PrintPrepare7205(c.All); });
        ASSERT_EQ(pages.size(), c.Page ? 2u : 0u);
        if (!c.Page)
            continue;
        // The corporation's link to its input page reads these descriptions.
        EXPECT_EQ(pages[0]->Description, u"7205"_s);
        EXPECT_EQ(pages[0]->GetFormClass(), u"TFmz7205"_s);
        EXPECT_EQ(pages[1]->Description, u"7205 p2"_s);
        EXPECT_EQ(pages[1]->GetFormClass(), u"TFmz7205p2"_s);
        for (TQoformInfo* page : pages) {
            // With no buildings, slot 10 (row A's street) must come out empty, which shows the
            // print event clears slots left by earlier printing.
            PutSlot(10, u"left over"_s);
            page->DoOnPrint();
            EXPECT_EQ(Bed.Slot(10), QString());
        }
    }
}

TEST_F(F7205Print, TheDeductionPrintsOnLine3AndNothingElseIsInvented)
{
    Deduction(u"182,500"_s);
    TFedPageProbe probe(u"TFmz7205"_s);
    ASSERT_TRUE(probe.Page);
    EXPECT_EQ(probe.Problems(), QStringList());
    Print7205Print(nullptr);
    probe.Print();
    EXPECT_EQ(probe.ValueOf(u"Dm7205.ce7205Deduction"_s), u"182,500"_s);
    // The only figure on the page is the one the module keeps.
    for (const QString& calc : probe.Calcs()) {
        if (calc != u"Dm7205.ce7205Deduction"_s && !calc.startsWith(u"DmFed."_s)) {
            EXPECT_EQ(probe.ValueOf(calc), QString()) << calc.toStdString();
        }
    }
    EXPECT_TRUE(probe.Text().contains(u"Commercial Buildings Deduction"_s));
}

// Five buildings: the first four in rows A to D of both pages, each cell
// under its column, the fifth only on the statement, with every column
// kept of it.
TEST_F(F7205Print, TheFirstFourBuildingsFillRowsAToDAndTheRestGoOnTheStatement)
{
    TCalcSchedule* t = Dm7205->so7205Buildings;
    // Five buildings, one more than the form's four rows. Only the street and the cost differ from
    // row to row.
    for (int row = 0; row < 5; ++row) {
        t->EnsureRow(row);
        const auto set = [&](const char16_t* column, const QString& text) {
            t->GetSchItem(row, QStringView(column))->SetText(text);
        };
        set(u"Street", u"%1 Marina Way"_s.arg(row + 1));
        set(u"City", u"Harbor City"_s);
        set(u"State", u"ME"_s);
        set(u"Zip", u"04101"_s);
        set(u"PerSqFt", u"2.68"_s);
        set(u"SqFt", u"1000"_s);
        set(u"Remaining", u"5.36"_s);
        set(u"Cost", QString::number((row + 1) * 1000));
        set(u"QualName", u"Robin Lake"_s);
    }
    Dm7205->Calc7205();
    // Potential is 2.68 × 1,000 = 2,680 each, with 5.36 remaining covering it. The lesser of cost
    // and 2,680 is 1,000, 2,000, then 2,680 three times, 11,040 in all.
    EXPECT_EQ(Dm7205->ce7205Deduction->Text(), u"11040"_s) << "1,000 + 2,000 + 2,680 three times";

    TFedPageProbe page1(u"TFmz7205"_s);
    ASSERT_TRUE(page1.Page);
    EXPECT_EQ(page1.Problems(), QStringList());
    Print7205Print(nullptr);
    page1.Print();
    // Row A's street is slot 10 and its city line slot 11, each later row's forty slots on.
    EXPECT_EQ(page1.ValueOf(TFmzPage::Slot(10)), u"1 Marina Way"_s) << page1.Text().toStdString();
    EXPECT_EQ(page1.ValueOf(TFmzPage::Slot(11)), u"Harbor City, ME 04101"_s);
    EXPECT_EQ(page1.ValueOf(TFmzPage::Slot(130)), u"4 Marina Way"_s);
    EXPECT_EQ(page1.ValueOf(TFmzPage::Slot(131)), u"Harbor City, ME 04101"_s);
    EXPECT_FALSE(page1.Text().contains(u"5 Marina Way"_s)) << "row E is the statement's";
    EXPECT_EQ(page1.ValueOf(u"Dm7205.ce7205Deduction"_s), u"11,040"_s);
    TFedPageProbe page2(u"TFmz7205p2"_s);
    ASSERT_TRUE(page2.Page);
    EXPECT_EQ(page2.Problems(), QStringList());
    page2.Print();
    // Only rows A to D reach page 2, so the qualified individual's name shows four times, not
    // five.
    EXPECT_EQ(page2.Text().count(u"Robin Lake"_s), 4);

    // Prints the TPrint7205 statement and returns its lines with the spaces collapsed, joined by
    // newlines. Nothing prints when the statement is not needed.
    const auto statement = [] {
        TmetafileSupp document;
        {
            TPrintCon con(document);
            TObjSuppSchs set(0);
            set.HeadingLines = {u"Harbor Marine Supply Inc"_s};
            set.SetupPrinting<TPrint7205>(0);
            set.PrintSch();
        }
        document.Finish();
        QStringList lines;
        for (int p = 0; p < document.GetCount(); ++p)
            lines << document.PageLines(p);
        for (QString& line : lines)
            line = line.simplified();
        return lines.join(u'\n');
    };
    const QString listed = statement();
    EXPECT_TRUE(listed.contains(u"Building E"_s)) << listed.toStdString();
    EXPECT_TRUE(listed.contains(u"5 Marina Way"_s)) << listed.toStdString();
    EXPECT_TRUE(listed.contains(u"City or town, state, and ZIP code Harbor City, ME 04101"_s)) << listed.toStdString();
    // The fifth building's deduction, the lesser of cost 5,000 and potential 2,680.
    EXPECT_TRUE(listed.contains(u"2(k) Section 179D deduction for the building 2,680"_s)) << listed.toStdString();
    EXPECT_FALSE(listed.contains(u"4 Marina Way"_s)) << "row D is on the form";
    // Back to four buildings, Needed is false and nothing prints.
    t->DeleteRecord(4);
    EXPECT_EQ(statement(), QString()) << "four buildings fit the form";
}

}  // namespace
