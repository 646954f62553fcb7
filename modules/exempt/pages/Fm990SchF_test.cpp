// The Schedule F pages driven as a preparer drives them: regions and grants
// added through the lists, the controls a grant's kind calls for, the totals
// shown, the explanations, and the Part IV dialog that Cancel leaves as it
// found.
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/Notes.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/pages/PageBed_fixture.h"
#include "modules/exempt/schedules/Dm990SchFCalc.h"

#include <QApplication>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Gives the object name of the focused widget, or an empty string when nothing has focus, so a tab
// order can be compared as a list of names.
QString Focused()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// The six Part IV answers, in line order.
QStringList PartIV()
{
    // Collects the text of each Part IV answer so a before/after comparison is a plain list
    // compare.
    QStringList answers;
    for (const TCalcElement* answer : Dm990SchF->PartIVAnswers())
        answers << answer->Text();
    return answers;
}

// The Part IV dialog from the page's button: its boxes clicked, then OK or Cancel.
void AnswerPartIV(TPageBed& bed, const QStringList& boxes, bool ok)
{
    // The driver's callback runs when the dialog opens. It checks the title, clicks the named
    // boxes, then closes with OK or Cancel.
    TDialogDriver driver([&](TQoDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), u"Part IV Foreign Forms Additional Questions"_s);
        for (const QString& box : boxes)
            TPageBed::Click(dialog->findChild<TQoCheckBox*>(box));
        ok ? dialog->OkClick() : dialog->CancelClick();
    });
    bed.Click<QPushButton>(u"bbSchFPart4"_s);
    // Shown counts the dialogs the driver handled. Exactly one must have opened for the button
    // press.
    EXPECT_EQ(driver.Shown, 1);
}

class SchFPart1Page : public TPageTest {
protected:
    // Sets the foreign-revenue answer to "Y" and empties the region schedule, so every test begins
    // with no regions.
    SchFPart1Page() : TPageTest(&TNDescriptors::InputSchF1, &TNDescriptors::InputPart9)
    {
        DmNClc->cersForeignRevenue->SetText(u"Y"_s);
        Dm990SchF->soSchFp1Activity->Clear();
    }
    TCalcSchedule* Regions() const { return Dm990SchF->soSchFp1Activity; }
    QStringList Lines() const { return Bed.Control<TRkTabbedListBox>(u"ls"_s)->Lines(); }
};

TEST_F(SchFPart1Page, ARegionTypedInGoesToTheGridTheListAndTheTotals)
{
    // ASSERT stops the test when the page cannot be turned to, since every later step needs its
    // controls.
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_FALSE(Bed.Enabled(u"bbDelete")) << "nothing to delete";
    Bed.Click<QPushButton>(u"bbAdd"_s);
    ASSERT_EQ(Regions()->RowCount(), 1);
    EXPECT_TRUE(Bed.Enabled(u"bbDelete"));
    Bed.Type(u"SEdit1", u"Sub-Saharan Africa"_s);
    Bed.Type(u"SEdit2", u"3"_s);
    Bed.Type(u"SEdit3", u"25"_s);
    Bed.Type(u"SEdit4", u"Program services"_s);
    Bed.Type(u"SEdit5", u"Clean water"_s);
    // The trailing Tab leaves the amount edit so its exit stores it. The row keeps "1250000"
    // without separators, while the list line shows "1,250,000", which is wider than 8 and so not
    // padded.
    Bed.Type(u"SEdit6", u"1,250,000"_s, Qt::Key_Tab);
    EXPECT_EQ(Regions()->GetSchItem(0, u"Region")->Text(), u"Sub-Saharan Africa"_s);
    EXPECT_EQ(Regions()->GetSchItem(0, u"RegnExpend")->Text(), u"1250000"_s);
    EXPECT_EQ(Lines(), QStringList{u"Sub-Saharan Africa\t1,250,000"_s});

    Bed.Click<QPushButton>(u"bbAdd"_s);
    Bed.Type(u"SEdit1", u"Europe"_s);
    Bed.Type(u"SEdit2", u"1"_s);
    // With two regions the totals add up as follows: offices 3+1=4; employees 25 from the first
    // region alone; expenditures 1,250,000+2,000,000,000=2,001,250,000.
    Bed.Type(u"SEdit6", u"2,000,000,000"_s, Qt::Key_Tab);
    // The totals of line 3c, past the 32-bit range.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit7"), 4);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit9"), 25);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit10"), 2001250000);
    EXPECT_EQ(Lines().size(), 2);

    // Deleting every region leaves Delete disabled after the recalculation.
    for (int i = 0; i < 2; ++i) {
        // Row 0 is selected on each pass because deleting it moves the other region into its
        // place.
        Bed.Select(u"ls", 0);
        Bed.Click<QPushButton>(u"bbDelete"_s);
    }
    EXPECT_EQ(Regions()->RowCount(), 0);
    EXPECT_FALSE(Bed.Enabled(u"bbDelete"));
}

TEST_F(SchFPart1Page, AnExpenditureThatIsNoNumberIsRefusedNamingTheFieldAndTheOldAmountStays)
{
    // The row is made and filled in the data before the turn, so the page opens with one line
    // already in the list.
    Regions()->EnsureRow(0);
    Regions()->GetSchItem(0, u"Region")->SetText(u"Europe"_s);
    Regions()->GetSchItem(0, u"RegnExpend")->SetText(u"9000"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    Bed.Select(u"ls", 0);
    TMessageCatcher messages;
    // "4,50" is refused. The one message names the field's caption, the row keeps 9000, and the
    // line still shows it right-aligned to 8 as "   9,000".
    Bed.Type(u"SEdit6", u"4,50"_s);
    EXPECT_EQ(Regions()->GetSchItem(0, u"RegnExpend")->Text(), u"9000"_s);
    const QStringList told = messages.Take();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains(u"Total expenditures for and investments in the region"_s))
        << told.front().toStdString();
    EXPECT_EQ(Lines(), QStringList{u"Europe\t   9,000"_s});
}

TEST_F(SchFPart1Page, TabReachesEveryFieldOfARegionAndMovingThroughTheListAddsNone)
{
    // EnsureRow(1) makes rows 0 and 1, so the list has two regions to move between.
    Regions()->EnsureRow(1);
    Regions()->GetSchItem(0, u"Region")->SetText(u"Europe"_s);
    Regions()->GetSchItem(1, u"Region")->SetText(u"South Asia"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    Bed.Select(u"ls", 1);
    Bed.Control<QWidget>(u"SEdit1")->setFocus(Qt::TabFocusReason);
    QStringList order{Focused()};
    for (int i = 0; i < 5; ++i) {
        PressKeyOnFocus(Qt::Key_Tab);
        order << Focused();
    }
    EXPECT_EQ(order, (QStringList{u"SEdit1"_s, u"SEdit2"_s, u"SEdit3"_s, u"SEdit4"_s, u"SEdit5"_s, u"SEdit6"_s}));
    auto* list = Bed.Control<TRkTabbedListBox>(u"ls"_s);
    list->setFocus(Qt::TabFocusReason);
    // Keys that move the selection through the list, then twenty Tabs around the page. The row
    // count must still be two afterwards, so none of this movement adds a region.
    for (int key : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Up, Qt::Key_PageDown})
        PressKey(list, key);
    for (int step = 0; step < 20; ++step)
        PressKeyOnFocus(Qt::Key_Tab);
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_EQ(Regions()->RowCount(), 2);
}

TEST_F(SchFPart1Page, EachExplanationOpensFromItsIndicator)
{
    ASSERT_NE(TurnAgain(), nullptr);
    // Each case ties an indicator to its note key and to the title its dialog must show. Key is a
    // reference to the page's static key.
    const struct {
        const char16_t* Indicator;
        const QString& Key;
        const char* Title;
    } cases[] = {
        {u"SEdit25", TDm990SchF::NotRequiredKey, "Explain why Schedule F is not required"},
        {u"SEdit8", TDm990SchF::ProceduresKey,
         "Describe monitoring procedures of grant funds outside the United States."},
        {u"SEdit11", TDm990SchF::PartIAcctMethKey, "Acct meth and amounts of invstmnts vs expenditures per region"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Title);
        QString title;
        // Types "Cash basis" into the dialog's text edit when it has one, then confirms.
        TDialogDriver driver([&](TQoDialog* dialog) {
            title = dialog->windowTitle();
            if (auto* note = dialog->findChild<QTextEdit*>())
                note->setPlainText(u"Cash basis"_s);
            dialog->OkClick();
        });
        Bed.Detail(c.Indicator);
        EXPECT_EQ(title, QString::fromUtf8(c.Title));
        // After OK the note is stored under its key and the indicator reads "Attached".
        EXPECT_TRUE(TProgramNote::HasExplanation(DmFed->soNotes, c.Key));
        EXPECT_EQ(Bed.Edit(c.Indicator)->text(), u"Attached"_s);
    }
}

TEST_F(SchFPart1Page, CancellingThePartIVDialogLeavesTheAnswersAsTheyWere)
{
    Dm990SchF->ceOrg4nTrustYN->SetText(u"N"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    const QStringList before = PartIV();
    // Cancel after clicking cb1, cb3 and cb12 must leave all six answers as they were. The same
    // clicks with OK then give "Y", "Y", three empty answers and "N".
    AnswerPartIV(Bed, {u"cb1"_s, u"cb3"_s, u"cb12"_s}, false);
    EXPECT_EQ(PartIV(), before);
    AnswerPartIV(Bed, {u"cb1"_s, u"cb3"_s, u"cb12"_s}, true);
    EXPECT_EQ(PartIV(), (QStringList{u"Y"_s, u"Y"_s, QString(), QString(), QString(), u"N"_s}));
}

class SchFPart2Page : public TPageTest {
protected:
    // Answers both the foreign-organization and the foreign-individual questions "Y" and empties
    // the grants before each test.
    SchFPart2Page() : TPageTest(&TNDescriptors::InputSchF2, &TNDescriptors::InputPart9)
    {
        DmNClc->cersForeignOrg->SetText(u"Y"_s);
        DmNClc->cersForeignInd->SetText(u"Y"_s);
        Dm990SchF->soSchFp2Grants->Clear();
    }
    TCalcSchedule* Grants() const { return Dm990SchF->soSchFp2Grants; }
    QString Cell(int row, QStringView column) const { return Dm990SchF->Grant(row, column); }
    QStringList Lines() const { return Bed.Control<TRkTabbedListBox>(u"ls"_s)->Lines(); }

    // The grant's controls enabled as its kind says; the kind boxes always.
    void ExpectEnabledFor(bool kind, bool individual)
    {
        // A sample of the FAnyKind controls with two of their labels. The recipients edit and its
        // label follow the individual flag instead, and the kind boxes must stay enabled either
        // way.
        for (const char16_t* control : {u"SEdit9", u"SEdit10", u"SEdit12", u"QoComboBox1", u"SEdit14", u"SEdit15",
                                        u"SEdit16", u"GenLabel8", u"GenLabel16"})
            EXPECT_EQ(Bed.Enabled(control), kind) << QString::fromUtf16(control).toStdString();
        EXPECT_EQ(Bed.Enabled(u"SEdit11"), individual);
        EXPECT_EQ(Bed.Enabled(u"GenLabel11"), individual);
        for (const char16_t* box : {u"QoCheckBox5", u"QoCheckBox6", u"QoCheckBox7"})
            EXPECT_TRUE(Bed.Enabled(box)) << QString::fromUtf16(box).toStdString();
    }
};

TEST_F(SchFPart2Page, AGrantsKindDecidesItsControlsAndItsCount)
{
    ASSERT_NE(TurnAgain(), nullptr);
    // With no grants, Delete starts disabled.
    EXPECT_FALSE(Bed.Enabled(u"bbDelete"));
    Bed.Click<QPushButton>(u"bbAdd"_s);
    ASSERT_EQ(Grants()->RowCount(), 1);
    EXPECT_TRUE(Bed.Enabled(u"bbDelete"));
    // A new grant has no kind yet: only the kind boxes.
    ExpectEnabledFor(false, false);

    // Choosing Organization stores "Organization", opens the kind controls but not the recipients,
    // and counts the grant on the line-3 total SEdit22 as 1.
    Bed.Click<TQoCheckBox>(u"QoCheckBox6");
    EXPECT_EQ(Cell(0, u"SourceCbox"), u"Organization"_s);
    ExpectEnabledFor(true, false);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit22"), 1);
    Bed.Type(u"SEdit9", u"Disaster relief"_s);
    Bed.Type(u"SEdit10", u"Central America"_s);
    Bed.Type(u"SEdit12", u"45,000"_s, Qt::Key_Tab);
    // The list line joins purpose, region and the cash amount padded to 8 characters.
    EXPECT_EQ(Lines(), QStringList{u"Disaster relief\tCentral America\t  45,000"_s});

    Bed.Click<TQoCheckBox>(u"QoCheckBox7");
    EXPECT_EQ(Cell(0, u"SourceCbox"), u"Individual"_s);
    ExpectEnabledFor(true, true);
    // Switching the same grant to Individual opens the recipients and removes it from the
    // Organization count, which drops to 0.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit22"), 0);
    Bed.Type(u"SEdit11", u"120"_s);
    EXPECT_EQ(Cell(0, u"NumRecips"), u"120"_s);

    // Back to a recognized charity: the recipients stay, disabled.
    Bed.Click<TQoCheckBox>(u"QoCheckBox5");
    // Back at TaxExempt, the recipients are disabled but still hold 120, and the grant now counts
    // 1 on SEdit21.
    ExpectEnabledFor(true, false);
    EXPECT_EQ(Cell(0, u"NumRecips"), u"120"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit21"), 1);
}

TEST_F(SchFPart2Page, TheMannerOfDisbursementIsPickedOrTypedAndTheKindIsKeptOnTurningBack)
{
    Grants()->EnsureRow(0);
    // The kind is set in the data before the turn, so the enabling has to come from the stored row
    // rather than from a click.
    Grants()->GetSchItem(0, u"SourceCbox")->SetText(u"Organization"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    Bed.Select(u"ls", 0);
    auto* manner = Bed.Control<TQoComboBox>(u"QoComboBox1"_s);
    // Picking by "wire" selects the list entry and stores its full text, "wire transfer".
    Bed.Pick(manner, u"wire"_s);
    EXPECT_EQ(Cell(0, u"ManCashDisp"), u"wire transfer"_s);
    manner->setFocus(Qt::TabFocusReason);
    manner->setEditText(u"Hand-delivered vouchers by staff"_s);
    PressKeyOnFocus(Qt::Key_Tab);
    EXPECT_EQ(Cell(0, u"ManCashDisp"), u"Hand-delivered voucher"_s) << "22 characters at most";

    // A second turn must enable the same controls from the stored kind and must not add a grant.
    ASSERT_NE(TurnAgain(), nullptr);
    ExpectEnabledFor(true, false);
    EXPECT_EQ(Grants()->RowCount(), 1);
}

TEST_F(SchFPart2Page, CancellingThePartIVDialogLeavesTheAnswersAsTheyWere)
{
    ASSERT_NE(TurnAgain(), nullptr);
    // Checking cb9 and confirming sets the fifth answer, at index 4, to "Y". A later Cancel with
    // other boxes clicked must keep that state.
    AnswerPartIV(Bed, {u"cb9"_s}, true);
    const QStringList answered = PartIV();
    EXPECT_EQ(answered.value(4), u"Y"_s);
    AnswerPartIV(Bed, {u"cb10"_s, u"cb7"_s}, false);
    EXPECT_EQ(PartIV(), answered);
}

}  // namespace
