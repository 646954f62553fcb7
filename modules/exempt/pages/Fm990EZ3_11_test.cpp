// Form 990-EZ page 3 (Part V) of the demo food bank, filed as a 990-EZ.
#include "modules/exempt/pages/Fm990EZ3_11.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/Notes.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/PageBed_fixture.h"

#include <QApplication>
#include <QListWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test starts with the return marked as a 990-EZ and recalculated, arriving on this page from
// page Z2; Turn can be called again to rerun PageTurn from stored data.
class Form990EZPage3 : public ::testing::Test {
protected:
    void SetUp() override
    {
        DmNClc->ceFile990EZ->SetText(u"Y"_s);
        DmNClc->RecalcAll();
        Turn();
    }
    void Turn()
    {
        // Turning from InputZ2 makes the page go through its normal PageTurn path, and the cast
        // checks that the page shown is this page class.
        Page = Bed.TurnFrom(Bed.Forms().InputZ2, Bed.Forms().InputZ3);
        ASSERT_NE(dynamic_cast<TFm990EZ3_11*>(Page), nullptr);
    }
    // The pages the side list offers.
    QStringList SidePages()
    {
        QStringList pages;
        // With no side panel the list stays empty; the campaign test asserts it isn't, so an empty
        // result there means no panel, not a missing schedule.
        if (QWidget* side = Bed.Demo.SidePanel())
            for (const QListWidget* list : side->findChildren<QListWidget*>())
                for (int i = 0; i < list->count(); ++i)
                    pages << list->item(i)->text();
        return pages;
    }

    // Outlives the host, whose closing may still refuse an entry.
    TMessageCatcher Messages;
    // Declared after Messages so it is destroyed first, which keeps the existing comment's
    // promise; swapping the two members would break it.
    TPageBed Bed;
    TPageForm* Page = nullptr;
};

// For each question: clear the element, turn, click No and expect "N" with Yes unchecked, then
// click Yes and expect "Y" with No unchecked, which shows the two boxes exclude each other.
TEST_F(Form990EZPage3, EveryAnswerIsStoredAsYesOrNo)
{
    const struct {
        const char16_t *Yes, *No;
        TCalcElement* TDmNClc::*Element;
    } questions[] = {
        {u"QoCheckBox14", u"QoCheckBox15", &TDmNClc::ce5IRSActivity},
        {u"QoCheckBox1", u"QoCheckBox2", &TDmNClc::ce5DocChanges},
        {u"QoCheckBox3", u"QoCheckBox4", &TDmNClc::cePgZ2UBI1000},
        {u"QoCheckBox5", u"QoCheckBox6", &TDmNClc::cePgZ2UBI1000Yes},
        {u"QoCheckBox33", u"QoCheckBox34", &TDmNClc::cePgZ3UBI1000NeedSchC},
        {u"QoCheckBox7", u"QoCheckBox8", &TDmNClc::ce5Liquidation},
        {u"QoCheckBox13", u"QoCheckBox16", &TDmNClc::ce5File1120POL},
        {u"QoCheckBox9", u"QoCheckBox10", &TDmNClc::cePgZ2Loans},
        {u"QoCheckBox35", u"QoCheckBox36", &TDmNClc::ce5ExcessBeneTrans},
        {u"QoCheckBox23", u"QoCheckBox24", &TDmNClc::ce5prohibTransac},
        {u"QoCheckBox19", u"QoCheckBox20", &TDmNClc::cePgZ3ForBank},
        {u"QoCheckBox21", u"QoCheckBox22", &TDmNClc::cePgZ3ForOffice},
        {u"QoCheckBox11", u"QoCheckBox12", &TDmNClc::cersDonorAdvised},
        {u"QoCheckBox26", u"QoCheckBox25", &TDmNClc::cersHospital},
        {u"QoCheckBox28", u"QoCheckBox27", &TDmNClc::ceEZ3Tanning},
        {u"QoCheckBox83", u"QoCheckBox84", &TDmNClc::cersControlledEntity},
        {u"QoCheckBox17", u"QoCheckBox18", &TDmNClc::cersCampaign},
    };
    for (const auto& q : questions) {
        SCOPED_TRACE(QString::fromUtf16(q.Yes).toStdString());
        (DmNClc->*q.Element)->SetText(QString());
        Turn();
        Bed.Control<TQoCheckBox>(q.No)->click();
        EXPECT_EQ((DmNClc->*q.Element)->Text(), u"N"_s);
        EXPECT_FALSE(Bed.Control<TQoCheckBox>(q.Yes)->isChecked());
        Bed.Control<TQoCheckBox>(q.Yes)->click();
        EXPECT_EQ((DmNClc->*q.Element)->Text(), u"Y"_s);
        EXPECT_FALSE(Bed.Control<TQoCheckBox>(q.No)->isChecked());
    }
}

TEST_F(Form990EZPage3, TheForm720AnswerAndItsExplanationFollowTheTanningAnswer)
{
    const struct {
        const char16_t* Tanning;
        const char16_t* Form720;
        bool AnswerOpen;
        bool ExplanationOpen;
    } cases[] = {
        {u"QoCheckBox27", nullptr, false, false},          // No
        {u"QoCheckBox28", u"QoCheckBox29", true, true},    // Yes, Form 720 not filed
        {u"QoCheckBox28", u"QoCheckBox30", true, false},   // Yes, Form 720 filed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Tanning).toStdString());
        DmNClc->ceEZ3Tanning->SetText(QString());
        DmNClc->ceEZ3Form720->SetText(QString());
        Turn();
        Bed.Control<TQoCheckBox>(c.Tanning)->click();
        if (c.Form720)
            Bed.Control<TQoCheckBox>(c.Form720)->click();
        // Checked twice: after the clicks, through the shared tanning handler, and after a fresh
        // Turn, through ApplyAnswers reading the stored elements.
        const auto check = [&](const char* when) {
            SCOPED_TRACE(when);
            EXPECT_EQ(Bed.Enabled(u"QoCheckBox30"), c.AnswerOpen);
            EXPECT_EQ(Bed.Enabled(u"QoCheckBox29"), c.AnswerOpen);
            EXPECT_EQ(Bed.Enabled(u"SpeedButton5"), c.ExplanationOpen);
            EXPECT_EQ(Bed.Enabled(u"SEdit3"), c.ExplanationOpen);
        };
        check("after the clicks");
        Turn();
        check("at page turn");
    }
}

TEST_F(Form990EZPage3, AmountsOpenOnlyForTheOrganizationsTheyConcern)
{
    const struct {
        const char16_t* Status;
        bool Club;
        bool Trust;
    } cases[] = {{u"501(c)(7)", true, false}, {u"501(c)(3)", false, false}, {u"4947(a)(1)", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Status).toStdString());
        DmNClc->ceGenExemptStatus->SetText(QString::fromUtf16(c.Status));
        Turn();
        EXPECT_EQ(Bed.Enabled(u"SEdit8"), c.Club);
        EXPECT_EQ(Bed.Enabled(u"SEdit9"), c.Club);
        EXPECT_EQ(Bed.Enabled(u"QoCheckBox39"), c.Trust);
        EXPECT_EQ(Bed.Enabled(u"SEdit10"), c.Trust);
    }
}

TEST_F(Form990EZPage3, LoansAndControlledEntityAnswersOpenTheirFollowUps)
{
    const struct {
        const char16_t* Answer;  // none: unanswered
        bool Open;
    } loans[] = {{nullptr, false}, {u"QoCheckBox9", true}, {u"QoCheckBox10", false}};
    for (const auto& c : loans) {
        SCOPED_TRACE(c.Answer ? QString::fromUtf16(c.Answer).toStdString() : "unanswered");
        DmNClc->cePgZ2Loans->SetText(QString());
        Turn();
        if (c.Answer)
            Bed.Control<TQoCheckBox>(c.Answer)->click();
        EXPECT_EQ(Bed.Enabled(u"SpeedButton2"), c.Open);
        EXPECT_EQ(Bed.Enabled(u"SEdit5"), c.Open);
    }
    // The payment question of line 45b follows 45a, from the page turn on.
    for (const QString& answer : {u"N"_s, u"Y"_s}) {
        DmNClc->cersControlledEntity->SetText(answer);
        Turn();
        EXPECT_EQ(Bed.Enabled(u"QoCheckBox32"), answer == u"Y"_s);
        EXPECT_EQ(Bed.Enabled(u"QoCheckBox31"), answer == u"Y"_s);
    }
    // After the loop, 45a is Yes; clicking its No box runs QoCheckBox83Click through the handler
    // both boxes share, closing 45b at once.
    Bed.Control<TQoCheckBox>(u"QoCheckBox84")->click();
    EXPECT_FALSE(Bed.Enabled(u"QoCheckBox32"));
}

TEST_F(Form990EZPage3, ACampaignAnswerBringsScheduleCIntoTheSideList)
{
    // Starts from No with the menu rebuilt, so the baseline has no Schedule C1; the Yes click
    // should add it and No remove it again.
    DmNClc->cersCampaign->SetText(u"N"_s);
    DmNClc->RecalcAll();
    Bed.Demo.Return().RedoFormsMenu();
    Turn();
    ASSERT_FALSE(SidePages().isEmpty());
    const QString scheduleC = Bed.Forms().InputSchC1->Description;
    EXPECT_FALSE(SidePages().contains(scheduleC));
    Bed.Control<TQoCheckBox>(u"QoCheckBox17")->click();
    EXPECT_TRUE(SidePages().contains(scheduleC));
    Bed.Control<TQoCheckBox>(u"QoCheckBox18")->click();
    EXPECT_FALSE(SidePages().contains(scheduleC));
}

TEST_F(Form990EZPage3, TheBooksKeeperAbroadHasNoZipCode)
{
    auto* state = Bed.Control<TQoComboBox>(u"cmState"_s);
    // "OC" marks a foreign keeper: the button shows and ZIP is disabled; "TX" reverses both.
    DmNClc->ce5HasBooksState->SetText(u"OC"_s);
    Turn();
    EXPECT_FALSE(Bed.Control<QWidget>(u"sbForeign")->isHidden());
    EXPECT_FALSE(Bed.Enabled(u"edZip"));
    DmNClc->ce5HasBooksState->SetText(u"TX"_s);
    Turn();
    EXPECT_TRUE(Bed.Control<QWidget>(u"sbForeign")->isHidden());
    EXPECT_TRUE(Bed.Enabled(u"edZip"));
    (void)state;
}

// Line 33's and line 34's buttons each keep the explanation under the key
// Schedule O reads (line 34's is Form 990 Part VI line 4's, the same
// question), and the line shows it attached.
TEST_F(Form990EZPage3, ExplanationsAreMarkedAttached)
{
    const struct {
        const char16_t* Button;
        const char16_t* Key;
        const char16_t* Indicator;
    } lines[] = {{u"sb76", u"ActivityNotReported", u"SEdit1"}, {u"sb34", u"Change Org Docs", u"SEdit6"}};
    // The hook fills in and accepts each note editor as it opens, so the buttons finish without
    // waiting on a modal dialog; the earlier hook is restored at the end.
    TQoDialog::TExecHook previous = TQoDialog::SetExecHook([](TQoDialog* dialog) {
        if (auto* editor = dynamic_cast<TFmNoteEditor*>(dialog)) {
            editor->reNote->setPlainText(u"Opened a second pantry in Harlow."_s);
            editor->OkClick();
        }
    });
    for (const auto& line : lines) {
        SCOPED_TRACE(QString::fromUtf16(line.Button).toStdString());
        // Before the click the indicator must not read "Attached"; after saving and a Turn,
        // MarkExplanation should show it.
        EXPECT_NE(Bed.Control<TSEdit>(QString::fromUtf16(line.Indicator))->text(), u"Attached"_s);
        Bed.Control<QAbstractButton>(QString::fromUtf16(line.Button))->click();
        EXPECT_TRUE(TProgramNote::HasExplanation(DmFed->soNotes, QString::fromUtf16(line.Key)));
        Turn();
        EXPECT_EQ(Bed.Control<TSEdit>(QString::fromUtf16(line.Indicator))->text(), u"Attached"_s);
    }
    TQoDialog::SetExecHook(previous);
}

TEST_F(Form990EZPage3, ScheduleButtonsJumpToTheirLines)
{
    Bed.Control<QAbstractButton>(u"SpeedButton3"_s)->click();
    // Lets queued events run so the jump finishes before the active page is checked.
    QApplication::processEvents();
    EXPECT_EQ(Bed.Demo.Api().ActivePage(), Bed.Forms().InputSchC1);
    Turn();
    Bed.Control<QAbstractButton>(u"sb89"_s)->click();
    QApplication::processEvents();
    EXPECT_EQ(Bed.Demo.Api().ActivePage(), Bed.Forms().InputSchL);
}

TEST_F(Form990EZPage3, ReadsLikeTheForm)
{
    Page->resize(1000, 1600);
    QApplication::processEvents();
    Page->grab().save(u"/tmp/p5_ez3.png"_s);
    EXPECT_EQ(Page->HelpContext, 148);
    EXPECT_EQ(Page->InsContext, 9004);
    EXPECT_EQ(Bed.Control<QLabel>(u"GenLabel1"_s)->text(),
              u"33  Did the org. make a change in its activities or methods of conducting activities?"_s);
}

}  // namespace
