// The Part V page: the lines for one kind of organization open only to it,
// the 990-T questions open each other, and the club lines turn to Part VIII.
#include "modules/exempt/pages/PageBed_fixture.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/Notes.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"

#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Exercises the Part V page through a page bed. Each test sets stored answers or the return year
// on the shared calculation or demo interface, turns to the page, and checks enabled states,
// attached marks, page jumps or stored entries. The fixture is given the Part V and Part IV page
// descriptors, and N() exposes the shared calculation. Enabling by exempt status and attached
// marks happen only at a page turn, so the tests call TurnAgain after changing answers behind the
// page.
class Part5 : public TPageTest {
protected:
    Part5() : TPageTest(&TNDescriptors::InputPart5, &TNDescriptors::InputPart4) {}
    TDmNClc& N() { return *DmNClc; }
};

TEST_F(Part5, LinesForOneKindOfOrganizationOpenOnlyToIt)
{
    const struct {
        const char16_t* Status;
        int Year;
        bool Club, Mutual, Trust, BlackLung;
    } cases[] = {
        {u"501(c)(3)", 2024, false, false, false, false},  {u"501(c)(7)", 2024, true, false, false, false},
        {u"501(c)(12)", 2024, false, true, false, false},  {u"4947(a)(1)", 2024, false, false, true, false},
        {u"501(c)(21)", 2020, false, false, false, false}, {u"501(c)(21)", 2021, false, false, false, true},
    };
    // The return year is saved and restored at the end, because SetReturnYear changes the demo
    // interface that later tests share.
    const int year = Bed.Demo.Api().GetReturnYear().GetAsInt();
    for (const auto& c : cases) {
        const std::string what = QString::fromUtf16(c.Status).toStdString() + " " + std::to_string(c.Year);
        N().ceGenExemptStatus->SetText(QString::fromUtf16(c.Status));
        Bed.Demo.Api().SetReturnYear(c.Year);
        // A new turn is needed for each case, because the status and year are read only in
        // PageTurn.
        TurnAgain();
        for (const QString& name : {u"SEdit5"_s, u"SpeedButton1"_s, u"SEdit4"_s, u"SpeedButton2"_s})
            EXPECT_EQ(Bed.Enabled(name), c.Club) << what << " " << name.toStdString();
        for (const QString& name : {u"SEdit6"_s, u"SEdit8"_s})
            EXPECT_EQ(Bed.Enabled(name), c.Mutual) << what << " " << name.toStdString();
        for (const QString& name : {u"SEdit9"_s, u"QoCheckBox41"_s, u"QoCheckBox42"_s})
            EXPECT_EQ(Bed.Enabled(name), c.Trust) << what << " " << name.toStdString();
        for (const QString& name : {u"cb17Y"_s, u"cb17N"_s})
            EXPECT_EQ(Bed.Enabled(name), c.BlackLung) << what << " " << name.toStdString();
        EXPECT_TRUE(Bed.Enabled(u"QoCheckBox43"_s)) << what << ": line 13 is every organization's";
    }
    Bed.Demo.Api().SetReturnYear(year);
}

TEST_F(Part5, TheUnrelatedBusinessQuestionsOpenEachOther)
{
    N().ceifUnrelatedBusIncome->SetText(u"N"_s);
    N().ceifFiled990ThisYear->SetText(u"N"_s);
    Turn();
    // 3a is stored as N, so the turn opens the page with 3b closed; 3b's own N still opens the
    // explanation.
    EXPECT_FALSE(Bed.Enabled(u"QoCheckBox5"_s)) << "3b closed from the page turn on";
    EXPECT_TRUE(Bed.Enabled(u"SEdit12"_s)) << "a 990-T not filed asks why";

    const struct {
        const char16_t* Box;
        bool Line3b, Why;
    } clicks[] = {
        {u"QoCheckBox3", true, true},   // 3a Yes
        {u"QoCheckBox5", true, false},  // 3b Yes: filed, nothing to explain
        {u"QoCheckBox6", true, true},   // 3b No
        {u"QoCheckBox4", false, true},  // 3a No
    };
    // Trace: 3a Yes opens 3b while 3b stays N; 3b Yes closes the explanation; 3b No opens it
    // again; 3a No closes 3b, but the explanation stays open because only 3b's handler touches it.
    for (const auto& c : clicks) {
        const QString box = QString::fromUtf16(c.Box);
        Bed.Click(box);
        EXPECT_EQ(Bed.Enabled(u"QoCheckBox5"_s), c.Line3b) << box.toStdString();
        EXPECT_EQ(Bed.Enabled(u"QoCheckBox6"_s), c.Line3b) << box.toStdString();
        EXPECT_EQ(Bed.Enabled(u"SEdit12"_s), c.Why) << box.toStdString();
        EXPECT_EQ(Bed.Enabled(u"sbPrgSrvRev"_s), c.Why) << box.toStdString();
    }
    EXPECT_EQ(N().ceifUnrelatedBusIncome->Text(), u"N"_s);
    EXPECT_EQ(N().ceifFiled990ThisYear->Text(), u"N"_s) << "a closed line keeps its answer";
}

TEST_F(Part5, TheReasonNoForm990TWasFiledIsKeptOnlyOnOK)
{
    N().ceifUnrelatedBusIncome->SetText(u"Y"_s);
    N().ceifFiled990ThisYear->SetText(u"N"_s);
    Turn();
    const struct {
        bool Ok;
        const char16_t* Shown;
    } uses[] = {{false, u""}, {true, u"Attached"}};
    for (const auto& use : uses) {
        // A new driver for each use answers the one editor the click opens, either cancelling it
        // or pressing OK.
        TDialogDriver driver([&use](TQoDialog* dialog) {
            auto* editor = dynamic_cast<TFmNoteEditor*>(dialog);
            ASSERT_NE(editor, nullptr);
            editor->reNote->setPlainText(u"The activity's gross income was under $1,000 after all."_s);
            use.Ok ? dialog->OkClick() : dialog->CancelClick();
        });
        Bed.Click(u"sbPrgSrvRev"_s);
        EXPECT_EQ(driver.Shown, 1);
        EXPECT_EQ(TProgramNote::HasExplanation(DmFed->soNotes, u"ReasonNo990T"_s), use.Ok);
        EXPECT_EQ(Bed.Control<TSEdit>(u"SEdit12"_s)->text(), QString::fromUtf16(use.Shown));
    }
    // A new turn re-marks the edit from the stored note, showing the mark does not depend on the
    // click just made.
    TurnAgain();
    EXPECT_EQ(Bed.Control<TSEdit>(u"SEdit12"_s)->text(), u"Attached"_s) << "marked at the page turn";
    EXPECT_TRUE(Bed.Control<TSEdit>(u"SEdit13"_s)->text().isEmpty()) << "the Form 720 note is another";
}

TEST_F(Part5, TheClubLinesTurnToTheRevenueStatementAndBackReturnsToThem)
{
    N().ceGenExemptStatus->SetText(u"501(c)(7)"_s);
    const struct {
        const char16_t* Button;
        const char16_t* Own;
    } jumps[] = {{u"SpeedButton1", u"SEdit5"}, {u"SpeedButton2", u"SEdit4"}};
    for (const auto& jump : jumps) {
        // The page is turned again for each button, so every jump starts from the Part V page.
        TPageForm* page = TurnAgain();
        Bed.Click(jump.Button);
        EXPECT_EQ(Bed.Demo.Api().ActivePage(), Bed.Forms().InputPart8);
        Bed.GoBack();
        ASSERT_EQ(Bed.Demo.Api().ActivePage(), Bed.Forms().InputPart5);
        // Back must return focus to the edit of the line whose button was pressed.
        EXPECT_EQ(page->focusWidget(), Bed.Control<TSEdit>(QString::fromUtf16(jump.Own)));
    }
    // A double click on the line's edit does the same.
    Turn();
    // A double click on the edit opens the detail just as the button does.
    QTest::mouseDClick(Bed.Control<TSEdit>(u"SEdit4"_s), Qt::LeftButton);
    EXPECT_EQ(Bed.Demo.Api().ActivePage(), Bed.Forms().InputPart8);
}

TEST_F(Part5, EntriesLandAndWhatIsNoNumberIsRefused)
{
    N().ceGenExemptStatus->SetText(u"501(c)(7)"_s);
    TurnAgain();
    // Each entry is typed, then the element's text is compared. Thousands separators are dropped:
    // 12,500 is stored as 12500.
    Bed.ExpectEntriesLand({
        {u"SEdit7", u"14", &TDmNClc::ceif1096Emp, u"14"},
        {u"SEdit2", u"31", &TDmNClc::ceifW2Emp, u"31"},
        {u"SEdit3", u"2", &TDmNClc::ceifNumOf8282s, u"2"},
        {u"SEdit5", u"12,500", &TDmNClc::ceifInitiationFees, u"12500"},
        {u"SEdit10", u"250000", &TDmNClc::ce990LicStsRsrvAmt, u"250000"},
    });
    EXPECT_EQ(N().ceifW2Emp->Text(), u"31"_s) << "Part I, line 5 reads it";

    TMessageCatcher messages;
    // "1,0" is not taken as a number: the element stays empty and exactly one message is raised.
    Bed.Type(u"SEdit11"_s, u"1,0"_s);
    EXPECT_TRUE(N().ce990LicStsRsrvOnHand->Text().isEmpty());
    EXPECT_EQ(messages.Take().size(), 1);

    // The foreign account's country is kept by its IRS code.
    auto* country = Bed.Control<TQoComboBox>(u"QoStateComboBox1"_s);
    country->setCurrentIndex(country->findText(u"Canada"_s));
    // setCurrentIndex does not emit activated, so the test emits it to make the combo box store
    // its choice.
    Q_EMIT country->activated(country->currentIndex());
    EXPECT_EQ(N().ceifForeignCountry->Text(), u"CA"_s);
}

}  // namespace
