// Schedule G pages driven as the preparer drives them: Part I's methods,
// fundraisers and states, Part II's events, Part III's gaming columns and
// the answers that open their neighbours.
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/Notes.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/pages/Fm990SchGPart1_10.h"
#include "modules/exempt/pages/PageBed_fixture.h"
#include "modules/exempt/schedules/Dm990SchGCalc.h"

#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The stored text of one cell of a schedule table, by row and column name.
QString Cell(TCalcSchedule* table, int row, QStringView column) { return table->GetSchItem(row, column)->Text(); }

class SchGPart1Page : public TPageTest {
protected:
    SchGPart1Page() : TPageTest(&TNDescriptors::InputSchG1, &TNDescriptors::InputPart9)
    {
        // Set in the constructor so it already holds when TurnAgain shows the page.
        DmNClc->cersFundraisingFE->SetText(u"Y"_s);
    }
    TCalcSchedule* Fundraisers() const { return Dm990SchG->soSchGActivities; }
    QStringList Lines() const { return Bed.Control<TRkTabbedListBox>(u"ls"_s)->Lines(); }
};

// The seven methods of line 1 are stored "Y" when checked, as the print
// page and the e-file section read them, and nothing when cleared.
TEST_F(SchGPart1Page, EachMethodCheckedIsStoredYes)
{
    // TurnAgain returns null when no page is shown, and the test stops there.
    ASSERT_NE(TurnAgain(), nullptr);
    TDm990SchG& g = *Dm990SchG;
    const std::pair<const char16_t*, TCalcElement*> methods[] = {
        {u"QoCheckBox49", g.ceGActMailSol},     {u"QoCheckBox1", g.ceGActEMailSol},
        {u"QoCheckBox2", g.ceGActPhoneSol},     {u"QoCheckBox3", g.ceGActInPersSol},
        {u"QoCheckBox4", g.ceGActNonGovGrant},  {u"QoCheckBox5", g.ceGActGovGrant},
        {u"QoCheckBox6", g.ceGActSpeEvent}};
    for (const auto& [box, element] : methods) {
        SCOPED_TRACE(QString::fromUtf16(box).toStdString());
        // Clearing the element and refreshing makes the box start unchecked, so the first click
        // stores "Y" and the second clears it.
        element->SetText({});
        Bed.Page()->ForceUpdate();
        Bed.Click<TQoCheckBox>(box);
        EXPECT_EQ(element->Text(), u"Y");
        EXPECT_TRUE(element->AsBoolean());
        Bed.Click<TQoCheckBox>(box);
        EXPECT_NE(element->Text(), u"Y");
    }
}

// Fundraisers are listed only after line 2a is answered Yes, ten at most; a
// new one is a business; leaving an amount shows its net at once.
TEST_F(SchGPart1Page, FundraisersOpenWithLine2aAndStopAtTen)
{
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_FALSE(Bed.Enabled(u"bbAdd"));
    EXPECT_FALSE(Bed.Enabled(u"bbDelete"));
    Bed.Click<TQoCheckBox>(u"QoCheckBox9");  // No
    EXPECT_FALSE(Bed.Enabled(u"bbAdd"));
    Bed.Click<TQoCheckBox>(u"QoCheckBox8");  // Yes
    ASSERT_TRUE(Bed.Enabled(u"bbAdd"));

    Bed.Click<QPushButton>(u"bbAdd"_s);
    ASSERT_EQ(Fundraisers()->RowCount(), 1);
    // A new fundraiser's kind starts as the business name kind.
    EXPECT_EQ(Cell(Fundraisers(), 0, u"IndivOrEntity"), u"Business Name:");
    EXPECT_TRUE(Bed.Enabled(u"bbDelete"));
    Bed.Type(u"SEdit1", u"Chesapeake Appeals LLC"_s);
    Bed.Type(u"SEdit11", u"40000"_s);
    // With no expenses the net equals the gross, 40000; leaving the expense edit with Tab gives
    // 40000 − 12000 = 28000.
    EXPECT_EQ(Cell(Fundraisers(), 0, u"NetToOrg"), u"40000");
    Bed.Type(u"SEdit12", u"12,000"_s, Qt::Key_Tab);
    EXPECT_EQ(Cell(Fundraisers(), 0, u"NetToOrg"), u"28000");
    EXPECT_EQ(Bed.ShownAmount(u"SEdit13"), 28000);
    // The list line is the name, then the two amounts, separated by tabs.
    EXPECT_EQ(Lines().value(0), u"Chesapeake Appeals LLC\t  40,000\t  12,000");

    // Nine more adds make ten rows, and Add is disabled at ten; deleting the tenth line (index 9)
    // enables Add again.
    for (int i = 1; i < 10; ++i)
        Bed.Click<QPushButton>(u"bbAdd"_s);
    EXPECT_EQ(Fundraisers()->RowCount(), 10);
    EXPECT_FALSE(Bed.Enabled(u"bbAdd")) << "ten fundraisers fill the form";
    Bed.Select(u"ls", 9);
    Bed.Click<QPushButton>(u"bbDelete"_s);
    EXPECT_EQ(Fundraisers()->RowCount(), 9);
    EXPECT_TRUE(Bed.Enabled(u"bbAdd"));

    // Answered No again: the fundraisers stay, but no more are added or deleted.
    Bed.Click<TQoCheckBox>(u"QoCheckBox9");
    EXPECT_FALSE(Bed.Enabled(u"bbAdd"));
    EXPECT_FALSE(Bed.Enabled(u"bbDelete"));
    EXPECT_EQ(Fundraisers()->RowCount(), 9);
}

TEST_F(SchGPart1Page, AllStatesDisablesTheListAndTheExplanationShowsAttached)
{
    // Stored before the page turn, so the list edit shows "MD,VA" on arrival.
    Dm990SchG->ceGActLicStates->SetText(u"MD,VA"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_EQ(Bed.Edit(u"SEdit14")->text(), u"MD,VA");
    EXPECT_TRUE(Bed.Enabled(u"SEdit14"));
    // Checking all states disables the states edit but keeps the stored states.
    Bed.Click<TQoCheckBox>(u"QoCheckBox11");
    EXPECT_EQ(Dm990SchG->ceGActAllStates->Text(), u"Y");
    EXPECT_FALSE(Bed.Enabled(u"SEdit14"));
    EXPECT_EQ(Dm990SchG->ceGActLicStates->Text(), u"MD,VA") << "the states are kept";

    EXPECT_EQ(Bed.Edit(u"SEdit25")->text(), QString());
    QString title;
    // The driver answers the note dialog: it records the title, types a note and presses OK.
    TDialogDriver driver([&](TQoDialog* dialog) {
        title = dialog->windowTitle();
        if (auto* note = dialog->findChild<QTextEdit*>())
            note->setPlainText(u"No professional fundraisers were paid."_s);
        dialog->OkClick();
    });
    // The detail opens the note dialog; once a note is saved the indicator reads "Attached", and
    // it still does after another page turn.
    Bed.Detail(u"SEdit25");
    EXPECT_EQ(title, u"Explain why Schedule G Part I is not required");
    EXPECT_EQ(Bed.Edit(u"SEdit25")->text(), u"Attached");
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_EQ(Bed.Edit(u"SEdit25")->text(), u"Attached");
}

// ---------------------------------------------------------------- Part II

class SchGPart2Page : public TPageTest {
protected:
    SchGPart2Page() : TPageTest(&TNDescriptors::InputSchG2, &TNDescriptors::InputPart9) {}
    TCalcSchedule* Events() const { return Dm990SchG->soSchGEvents; }
};

TEST_F(SchGPart2Page, AnEventTypedShowsItsRevenueExpensesAndTheTotals)
{
    ASSERT_NE(TurnAgain(), nullptr);
    // The count before the add is kept because the table may already hold events, and the new
    // event is the last row.
    const int before = Events()->RowCount();
    Bed.Click<QPushButton>(u"bbAdd"_s);
    ASSERT_EQ(Events()->RowCount(), before + 1);
    const int row = before;
    EXPECT_TRUE(Bed.Enabled(u"bbDelete"));
    Bed.Type(u"SEdit26", u"Harvest Gala Dinner"_s);
    Bed.Type(u"SEdit1", u"68000"_s);
    Bed.Type(u"SEdit2", u"28000"_s);
    Bed.Type(u"SEdit6", u"6500"_s);
    // Revenue is 68000 − 28000 = 40000 and the expenses 6500 + 7900 = 14400. The Tab leaves the
    // last edit so the row is recalculated.
    Bed.Type(u"SEdit12", u"7900"_s, Qt::Key_Tab);
    EXPECT_EQ(Cell(Events(), row, u"Revenue"), u"40000");
    EXPECT_EQ(Cell(Events(), row, u"TotalExp"), u"14400");
    EXPECT_EQ(Bed.ShownAmount(u"SEdit3"), 40000);
    EXPECT_EQ(Bed.Control<TRkTabbedListBox>(u"ls"_s)->Lines().value(row),
              u"Harvest Gala Dinner\t  40,000\t  14,400");
    // The return's event expense equals the schedule's TotalExp total, and the total edits show
    // the return's figures.
    EXPECT_EQ(DmNClc->ceGEVTotalExpense->AsAmount(), Dm990SchG->csSchGEvents->Total(u"TotalExp"));
    EXPECT_EQ(Bed.ShownAmount(u"SEdit8"), DmNClc->ceGEVTotalExpense->AsAmount());
    EXPECT_EQ(Bed.ShownAmount(u"SEdit9"), DmNClc->cePg1GrossSpec->AsAmount());
}

// ---------------------------------------------------------------- Part III

class SchGPart3Page : public TPageTest {
protected:
    SchGPart3Page() : TPageTest(&TNDescriptors::InputSchG3, &TNDescriptors::InputPart9)
    {
        DmNClc->cersGamingRV->SetText(u"Y"_s);
        // Emptied in the fixture so the test can check that the page itself gives the table its
        // three rows.
        Dm990SchG->soSchGGaming->Clear();
    }
};

TEST_F(SchGPart3Page, ThreeGamingColumnsAreTypedIntoTheirRowsAndTotalled)
{
    ASSERT_NE(TurnAgain(), nullptr);
    TDm990SchG& g = *Dm990SchG;
    ASSERT_EQ(g.soSchGGaming->RowCount(), 3) << "bingo, pull tabs, other gaming";
    // Setup gave the empty name kind the business name text.
    EXPECT_EQ(g.ceGameOpBusPers->Text(), u"Business Name:");
    const struct {
        const char16_t* Edit;
        int Row;
        const char16_t* Column;
        const char16_t* Typed;
    } entries[] = {{u"SEdit12", 0, u"GrossRev", u"20000"}, {u"SEdit13", 1, u"GrossRev", u"5000"},
                   {u"SEdit30", 0, u"CashPrize", u"8000"}, {u"SEdit44", 2, u"OtherExp", u"300"},
                   {u"SEdit46", 0, u"VolLaborPct", u"100"}};
    // Each typed value lands in the row and column its edit is bound to, e.g. SEdit13 in row 1 of
    // GrossRev.
    for (const auto& e : entries) {
        Bed.Type(e.Edit, QString::fromUtf16(e.Typed));
        EXPECT_EQ(Cell(g.soSchGGaming, e.Row, e.Column), QString::fromUtf16(e.Typed))
            << QString::fromUtf16(e.Edit).toStdString();
    }
    // Gross total 20000 + 5000 = 25000. Direct expenses are 8000 cash prizes + 300 other = 8300.
    // Net gaming income is 25000 − 8300 = 16700.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit29"), 25000);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit49"), 8300);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit50"), 16700);
}

TEST_F(SchGPart3Page, AnswersEnableWhatTheyAskFor)
{
    // Clearing the answer lets PageTurn store its "N" default.
    Dm990SchG->ceGameHasMultiStates->SetText({});
    ASSERT_NE(TurnAgain(), nullptr);
    TDm990SchG& g = *Dm990SchG;
    // A first visit with no answer: a single state.
    EXPECT_EQ(g.ceGameHasMultiStates->Text(), u"N");
    EXPECT_TRUE(Bed.Enabled(u"cmSingle"));
    EXPECT_FALSE(Bed.Enabled(u"SEdit15"));
    EXPECT_FALSE(Bed.Enabled(u"sb9"));
    Bed.Click<TQoCheckBox>(u"QoCheckBox48");
    EXPECT_FALSE(Bed.Enabled(u"cmSingle"));
    EXPECT_TRUE(Bed.Enabled(u"SEdit15"));
    EXPECT_TRUE(Bed.Enabled(u"sb9"));
    Bed.Click<TQoCheckBox>(u"QoCheckBox49");
    EXPECT_TRUE(Bed.Enabled(u"cmSingle"));

    // The cases run in order on one page, so each one starts from the answers the earlier cases
    // left.
    struct TCase {
        const char* Name;
        const char16_t* Box;  // clicked
        std::vector<const char16_t*> Enabled, Disabled;
    } cases[] = {
        {"9a No", u"QoCheckBox4", {u"SpeedButton1", u"SEdit51"}, {}},
        {"9a Yes", u"QoCheckBox3", {}, {u"SpeedButton1", u"SEdit51"}},
        {"10a Yes", u"QoCheckBox1", {u"SpeedButton3", u"SEdit53"}, {}},
        {"10a No", u"QoCheckBox2", {}, {u"SpeedButton3", u"SEdit53"}},
        {"15a No", u"QoCheckBox10", {}, {u"SEdit18", u"SEdit19", u"QoComboBox1", u"SEdit1", u"SEdit5"}},
        {"15a Yes", u"QoCheckBox9", {u"SEdit18", u"SEdit19", u"QoComboBox1", u"SEdit1", u"QoStateComboBox1"}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Bed.Click<TQoCheckBox>(c.Box);
        for (const char16_t* name : c.Enabled)
            EXPECT_TRUE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
        for (const char16_t* name : c.Disabled)
            EXPECT_FALSE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
    }
}

}  // namespace
