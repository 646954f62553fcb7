// Part VI page: answers land as "Y"/"N", line 17's single or multiple
// states, the explanations' marks and editors, line 15's enabling from the
// page turn on, and the books' keeper's ZIP check.
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/pages/FmDgSelStates.h"
#include "modules/exempt/pages/PageBed_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fixture that opens the Part 6 input page in the page bed; N is a shortcut to the calc module the
// page binds to.
class Part6Page : public TPageTest {
protected:
    Part6Page() : TPageTest(&TNDescriptors::InputPart6, &TNDescriptors::InputPart5) {}
    TDmNClc& N = *DmNClc;

    // Writes a notes row with the group, key column and non-empty explanation the page looks up,
    // so marks and indicators see it without opening an editor.
    void AddNote(const QString& key)
    {
        TCalcSchedule* notes = DmFed->soNotes;
        const int row = notes->AddRow();
        notes->GetSchItem(row, u"Group")->SetText(u"Part 6"_s);
        notes->GetSchItem(row, u"FormID")->SetText(key);
        notes->GetSchItem(row, u"Explanation")->SetText(u"Explained for the board."_s);
    }
};

TEST_F(Part6Page, AnswersAreStoredAsTheFormAsksThem)
{
    ASSERT_NE(TurnAgain(), nullptr);
    // Each case clicks one box and checks the stored text. A second box on the same element (14
    // after 15, 49 after 48) shows that a click switches the answer rather than only setting it.
    const struct {
        const char16_t* Box;
        ICalcElement* Element;
        const char16_t* Value;
    } cases[] = {
        {u"QoCheckBox15", N.cegvOfficerRelationship, u"N"},
        {u"QoCheckBox14", N.cegvOfficerRelationship, u"Y"},
        {u"QoCheckBox16", N.cegvRecordsOnGovBody, u"N"},
        {u"QoCheckBox43", N.ceplJointVenturePolicy, u"Y"},
        {u"QoCheckBox36", N.ceplDocumentRetention, u"N"},
        {u"QoCheckBox46", N.cedsOtherWebsite, u"Y"},
        {u"QoCheckBox48", N.cedsHasMultipleStates, u"Y"},
        {u"QoCheckBox49", N.cedsHasMultipleStates, u"N"},
    };
    // Unanswered first: a click on a box already checked would clear it.
    for (const auto& c : cases)
        c.Element->SetText(QString());
    // Pushes the cleared elements into the boxes so that every click starts from unchecked.
    Bed.Page()->ForceUpdate();
    for (const auto& c : cases) {
        const QString box = QString::fromUtf16(c.Box);
        Bed.Click<TQoCheckBox>(box);
        EXPECT_EQ(c.Element->Text(), QString::fromUtf16(c.Value)) << box.toStdString();
    }
    Bed.Type(u"SEdit7", u"14"_s);
    EXPECT_EQ(N.cegvVotingMembers->Text(), u"14"_s);
}

TEST_F(Part6Page, Line17StartsAsASingleStateAndTheBoxesSwitchTheEntries)
{
    N.cedsHasMultipleStates->SetText(QString());
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_EQ(N.cedsHasMultipleStates->Text(), u"N"_s) << "a return new to line 17 files with one state";
    EXPECT_TRUE(Bed.Control<TQoCheckBox>(u"QoCheckBox49"_s)->isChecked());
    const auto expect = [this](bool multiple) {
        EXPECT_EQ(Bed.Enabled(u"cmSingle"_s), !multiple);
        EXPECT_EQ(Bed.Enabled(u"SEdit2"_s), multiple);
        EXPECT_EQ(Bed.Enabled(u"SpeedButton11"_s), multiple);
    };
    expect(false);
    Bed.Click<TQoCheckBox>(u"QoCheckBox48"_s);
    expect(true);
    // The choice survives a page turn because PageTurnSteps reads the element again.
    ASSERT_NE(TurnAgain(), nullptr);
    expect(true);
    Bed.Click<TQoCheckBox>(u"QoCheckBox49"_s);
    expect(false);
}

TEST_F(Part6Page, TheSelectorStoresTheStatesOnOkOnly)
{
    N.cedsHasMultipleStates->SetText(u"Y"_s);
    N.cedsMultipleStates->SetText(u"TX"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    auto* states = Bed.Control<TSEdit>(u"SEdit2"_s);
    // Cancel runs first, then OK, against a selector seeded with "TX"; only OK writes, and in the
    // selector's normalized form.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        // The driver answers the modal dialog when it opens; Shown counts how many times it did.
        TDialogDriver driver([ok](TQoDialog* dialog) {
            auto* selector = dynamic_cast<TFmDgSelStates*>(dialog);
            ASSERT_NE(selector, nullptr);
            EXPECT_EQ(selector->windowTitle(), u"Multi-state selector"_s);
            selector->Edit1->setText(u"TX, ca, NY"_s);
            (ok ? selector->BitBtn1 : selector->BitBtn2)->click();
        });
        Bed.Detail(states);
        EXPECT_EQ(driver.Shown, 1);
        EXPECT_EQ(N.cedsMultipleStates->Text(), ok ? u"CA,NY,TX"_s : u"TX"_s);
        EXPECT_EQ(states->text(), N.cedsMultipleStates->Text());
    }
}

TEST_F(Part6Page, ManyStatesAreKeptWhole)
{
    // A national organization files with many states: nothing is cut off.
    const QString many = u"AL,AK,AZ,AR,CA,CO,CT,DE,FL,GA,HI,ID,IL,IN,IA,KS,KY,LA,ME,MD"_s;
    N.cedsHasMultipleStates->SetText(u"Y"_s);
    N.cedsMultipleStates->SetText(many);
    ASSERT_NE(TurnAgain(), nullptr);
    auto* states = Bed.Control<TSEdit>(u"SEdit2"_s);
    EXPECT_EQ(states->text(), many);
    states->setFocus();
    // Moves the cursor to the end without selecting, so the typed text is appended.
    states->end(false);
    TypeText(states, u",MA"_s);
    // Return commits the edit to the element.
    PressKey(states, Qt::Key_Return);
    EXPECT_EQ(N.cedsMultipleStates->Text(), many + u",MA"_s);
}

TEST_F(Part6Page, ExplanationMarksFollowTheAnswerTheyBelongTo)
{
    // Notes are added before the turn, so marking at page turn is checked first, then re-marking
    // on clicks, for one Yes-marked and one No-marked question.
    AddNote(u"Conflict Policy"_s);   // 12c, belongs to Yes
    AddNote(u"Gov Body Docs"_s);     // 8a, belongs to No
    N.ceplMonitorCompliance->SetText(u"N"_s);
    N.cegvRecordsOnGovBody->SetText(u"N"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    const auto bold = [this](const char16_t* name) { return Bed.Control<QWidget>(QString::fromUtf16(name))->font().bold(); };
    EXPECT_FALSE(bold(u"QoCheckBox31")) << "12c answered No";
    EXPECT_TRUE(bold(u"QoCheckBox16")) << "8a answered No: marked at page turn";
    Bed.Click<TQoCheckBox>(u"QoCheckBox31"_s);
    EXPECT_TRUE(bold(u"QoCheckBox31")) << "12c now Yes";
    Bed.Click<TQoCheckBox>(u"QoCheckBox32"_s);
    EXPECT_FALSE(bold(u"QoCheckBox31"));
    Bed.Click<TQoCheckBox>(u"QoCheckBox13"_s);
    EXPECT_FALSE(bold(u"QoCheckBox16")) << "8a now Yes";
}

TEST_F(Part6Page, EachDetailOpensItsOwnExplanation)
{
    ASSERT_NE(TurnAgain(), nullptr);
    const struct {
        const char16_t* Edit;
        const char16_t* Title;
    } cases[] = {
        {u"SEdit10", u"How org makes Forms 1023/1024 Documentation public"},
        {u"SEdit9", u"How org makes Documentation, Policies, and Statements public"},
        {u"SEdit6", u"Process used by the organization to review this 990 return"},
    };
    // Each indicator's detail must open the editor with its own title; the editor is cancelled so
    // no note is written.
    for (const auto& c : cases) {
        QString title;
        TDialogDriver driver([&](TQoDialog* dialog) {
            title = dialog->windowTitle();
            dialog->CancelClick();
        });
        Bed.Detail(c.Edit);
        EXPECT_EQ(title, QString::fromUtf16(c.Title)) << QString::fromUtf16(c.Edit).toStdString();
    }
    // A question's button opens its editor too.
    QString title;
    TDialogDriver driver([&](TQoDialog* dialog) {
        title = dialog->windowTitle();
        dialog->CancelClick();
    });
    // sb13 is one of the table questions' buttons, checked apart from the indicator edits.
    Bed.Control<QAbstractButton>(u"sb13"_s)->click();
    EXPECT_EQ(title, u"Monitoring and enforcement of conflict of interest policy"_s);
}

TEST_F(Part6Page, Line15sExplanationIsOpenOnlyWhileAReviewIsAnswered)
{
    const struct {
        const char* Ceo;
        const char* Officers;
        bool Open;
    } cases[] = {{"N", "N", false}, {"Y", "N", true}, {"N", "Y", true}, {"", "", false}};
    // Answers are set before each turn, then 15a's boxes are clicked to show that the enabling
    // also follows answers without a turn.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Ceo) + "/" + c.Officers);
        N.ceplCEOsalaryReviewed->SetText(QString::fromLatin1(c.Ceo));
        N.ceplOffSalaryReviewed->SetText(QString::fromLatin1(c.Officers));
        ASSERT_NE(TurnAgain(), nullptr);
        EXPECT_EQ(Bed.Enabled(u"SEdit8"_s), c.Open);
        EXPECT_EQ(Bed.Enabled(u"sb14"_s), c.Open);
    }
    Bed.Click<TQoCheckBox>(u"QoCheckBox37"_s);
    EXPECT_TRUE(Bed.Enabled(u"SEdit8"_s));
    Bed.Click<TQoCheckBox>(u"QoCheckBox38"_s);
    EXPECT_FALSE(Bed.Enabled(u"SEdit8"_s));
}

TEST_F(Part6Page, ABadZipIsToldAndKeepsTheOldOneAndTheFocus)
{
    N.cedsBooksZip->SetText(u"04101-2209"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    auto* zip = Bed.Control<TSEdit>(u"edZip"_s);
    TMessageCatcher messages;
    TMessageRecorder boxes;
    // Three digits fail the ZIP check; the stored ZIP, the single message and the focus are all
    // checked.
    Bed.Type(zip, u"123"_s);
    EXPECT_EQ(N.cedsBooksZip->Text(), u"04101-2209"_s);
    EXPECT_EQ(messages.Take() + boxes.Texts(), QStringList{u"Invalid ZIP code - Try again"_s});
    EXPECT_EQ(zip->window()->focusWidget(), zip);
    zip->SetText(N.cedsBooksZip->Text());  // the refused entry goes, so closing the client asks nothing
}

TEST_F(Part6Page, TheDemoFoodBankShowsItsGoverningBody)
{
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_GT(Bed.Control<TSEdit>(u"SEdit7"_s)->text().toInt(), 0) << "voting members, line 1a";
    EXPECT_GT(Bed.Control<TSEdit>(u"SEdit1"_s)->text().toInt(), 0) << "independent members, line 1b";
    EXPECT_TRUE(Bed.Control<TQoCheckBox>(u"QoCheckBox27"_s)->isChecked()) << "a conflict of interest policy, line 12a";
}

}  // namespace
