// Schedule J pages driven as a preparer drives them: Part I's explanations
// and lines 5 to 9 enabled by the answers and the exempt status, its boxes
// storing their own values; Part II's persons from the Part VII list, other
// compensation typed and kept through every recalculation while base
// compensation follows, and the records left empty gone when the page is
// left.
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/Notes.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/pages/Fm990SchJPart1_11.h"
#include "modules/exempt/pages/PageBed_fixture.h"
#include "modules/exempt/schedules/DemoSchJ_fixture.h"
#include "modules/exempt/schedules/Dm990SchJCalc.h"

#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SchJPart1Page : public TPageTest {
protected:
    // Demo Schedule J data is filled after the base fixture has opened the page.
    SchJPart1Page() : TPageTest(&TNDescriptors::InputSchJ1, &TNDescriptors::InputPart9) { FillDemoSchJ(); }
    // Bound by the default member initializer, which runs after the TPageTest base and before the
    // body, so Dm990SchJ must already be set by then.
    TDm990SchJ& J = *Dm990SchJ;
};

TEST_F(SchJPart1Page, ABoxStoresItsOwnValueAndAnyMarkedLine1aBoxOpensItsExplanation)
{
    // TurnAgain returns null when the page can't be shown; ASSERT stops the test there.
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_FALSE(Bed.Enabled(u"sb2"));
    EXPECT_FALSE(Bed.Enabled(u"SEdit8"));
    const struct {
        const char16_t* Box;
        // A pointer to member, so one loop can check the element each box writes.
        TCalcElement* TDm990SchJ::*Element;
        const char16_t* Value;
    } boxes[] = {
        {u"QoCheckBox1", &TDm990SchJ::ceClassTrav, u"FirstClass"},
        {u"QoCheckBox4", &TDm990SchJ::cePymt4Res, u"BusResidence"},
        {u"QoCheckBox8", &TDm990SchJ::cePersSrvc, u"PersonalServices"},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(QString::fromUtf16(b.Box).toStdString());
        // The first click checks the box and stores the box's own value. The second click clears
        // it and disables sb2, showing that each box stands alone.
        Bed.Click<TQoCheckBox>(b.Box);
        EXPECT_EQ((J.*b.Element)->Text(), QString::fromUtf16(b.Value));
        EXPECT_TRUE(Bed.Enabled(u"sb2"));
        EXPECT_TRUE(Bed.Enabled(u"SEdit8"));
        Bed.Click<TQoCheckBox>(b.Box);
        EXPECT_EQ((J.*b.Element)->Text(), QString());
        EXPECT_FALSE(Bed.Enabled(u"sb2"));
    }
    // Line 3 stores its values too, and they carry to the page's next visit.
    Bed.Click<TQoCheckBox>(u"QoCheckBox14");
    EXPECT_EQ(J.ceEmpContract->Text(), u"WritContract"_s);
    // Turning again re-reads the controls from data, which proves the value was stored and not
    // only shown.
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_TRUE(Bed.Control<TQoCheckBox>(u"QoCheckBox14"_s)->isChecked());
    EXPECT_TRUE(Bed.Control<TQoCheckBox>(u"QoCheckBox13"_s)->isChecked()) << "the demo's committee";
}

TEST_F(SchJPart1Page, ExplanationsFollowTheAnswersAndLines5To9TheExemptStatus)
{
    // Each case sets the exempt status and four answers in data, then records which controls the
    // page must enable.
    const struct {
        const char* Name;
        const char16_t* Status;
        const char16_t* Line1b;
        const char16_t* Line4c;
        const char16_t* Line5b;
        const char16_t* Line8;
        bool Sb3, Sb4, Lines5To9, Sb5, Sb10;
    } cases[] = {
        {"unanswered 1b", u"501(c)(3)", u"", u"N", u"N", u"N", false, false, true, false, false},
        {"1b No, 4c Yes", u"501(c)(3)", u"N", u"Y", u"N", u"N", true, true, true, false, false},
        {"1b Yes, 5b and 8 Yes", u"501(c)(4)", u"Y", u"N", u"Y", u"Y", false, false, true, true, true},
        {"a 501(c)(6)", u"501(c)(6)", u"N", u"N", u"Y", u"Y", true, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set directly in data, so the enabling must be derived on the page turn and not only on
        // clicks.
        DmNClc->ceGenExemptStatus->SetText(QString::fromUtf16(c.Status));
        J.ceWritPolicyYN->SetText(QString::fromUtf16(c.Line1b));
        J.ceEquityCompYN->SetText(QString::fromUtf16(c.Line4c));
        J.ceCompRelOrgYN->SetText(QString::fromUtf16(c.Line5b));
        J.ceInitContExcepYN->SetText(QString::fromUtf16(c.Line8));
        ASSERT_NE(TurnAgain(), nullptr);
        EXPECT_EQ(Bed.Enabled(u"sb3"), c.Sb3);
        EXPECT_EQ(Bed.Enabled(u"sb4"), c.Sb4);
        // SEdit1 is sb4's indicator and follows it.
        EXPECT_EQ(Bed.Enabled(u"SEdit1"), c.Sb4);
        for (const QString& control : TFm990SchJPart1_11::Lines5To9())
            EXPECT_EQ(Bed.Enabled(control), c.Lines5To9) << control.toStdString();
        EXPECT_EQ(Bed.Enabled(u"sb5"), c.Sb5);
        EXPECT_EQ(Bed.Enabled(u"sb6"), c.Sb5);
        EXPECT_EQ(Bed.Enabled(u"sb10"), c.Sb10);
        // Disabled boxes keep their answers.
        EXPECT_EQ(J.ceCompRelOrgYN->Text(), QString::fromUtf16(c.Line5b));
    }
    // A click changes the enabling at once.
    Bed.Click<TQoCheckBox>(u"QoCheckBox9");  // 1b Yes
    // The click re-evaluates the enabling without another page turn.
    EXPECT_FALSE(Bed.Enabled(u"sb3"));
}

TEST_F(SchJPart1Page, AnExplanationIsWrittenInItsEditorUnderItsCorrectedTitle)
{
    ASSERT_NE(TurnAgain(), nullptr);
    Bed.Click<TQoCheckBox>(u"QoCheckBox7");  // a discretionary spending account
    const struct {
        const char16_t* Button;
        const char16_t* Indicator;  // "" for none
        const char16_t* Title;
        // A reference, because the keys are static QString members of TDm990SchJ.
        const QString& Key;
    } cases[] = {
        {u"sb2", u"SEdit8", u"Schedule J Part I Line 1a Relevant Information", TDm990SchJ::OrgProvidedKey},
        {u"sb1", u"SEdit25", u"Explain why Schedule J is not required", TDm990SchJ::NotRequiredKey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Button).toStdString());
        QString title;
        // The driver runs when the modal editor opens: it records the title, types the text and
        // confirms.
        TDialogDriver driver([&](TQoDialog* dialog) {
            title = dialog->windowTitle();
            dialog->findChild<QTextEdit*>()->setPlainText(u"Used for donor meetings only."_s);
            dialog->OkClick();
        });
        Bed.Click(Bed.Control<QWidget>(c.Button));
        // Exactly one editor per click.
        EXPECT_EQ(driver.Shown, 1);
        EXPECT_EQ(title, QString::fromUtf16(c.Title));
        // The note is kept in the federal notes table under the explanation's key.
        EXPECT_TRUE(TProgramNote::HasExplanation(DmFed->soNotes, c.Key));
        // After a saved explanation, the indicator shows "Attached".
        EXPECT_EQ(Bed.Edit(c.Indicator)->text(), u"Attached"_s);
    }
}

class SchJPart2Page : public TPageTest {
protected:
    SchJPart2Page() : TPageTest(&TNDescriptors::InputSchJ2, &TNDescriptors::InputPart9) { FillDemoSchJ(); }

    TCalcSchedule* Persons() const { return DmNClc->soEmpComp; }
    // Reads a stored field of a person's Schedule J record as text.
    QString Field(int person, QStringView column) const { return TDm990SchJ::Field(person, column); }
    // Counts records across all persons; each person's embedded schedule holds at most the one
    // record lsClick adds.
    int Records() const
    {
        int count = 0;
        for (int row = 0; row < Persons()->RowCount(); ++row)
            count += Persons()->GetEmbSch(row, 0)->RowCount();
        return count;
    }
};

TEST_F(SchJPart2Page, OtherCompensationIsTypedAndKeptWhileBaseFollowsPartVII)
{
    ASSERT_NE(TurnAgain(), nullptr);
    // One list line per person, in schedule order.
    const QStringList lines = Bed.Control<TRkTabbedListBox>(u"ls"_s)->Lines();
    ASSERT_EQ(lines.size(), Persons()->RowCount());
    EXPECT_EQ(lines.front(), u"Maria Alvarez"_s);
    // Selecting the first person creates or reuses the record that the edits bind to.
    Bed.Select(u"ls", 0);
    // Base and the totals are the calculation's: shown, never typed.
    for (const char16_t* shown : {u"SEdit4", u"SEdit12", u"SEdit17", u"SEdit18", u"SEdit7", u"SEdit15", u"SEdit10",
                                  u"SEdit21"}) {
        EXPECT_TRUE(Bed.Edit(shown)->isReadOnly()) << QString::fromUtf16(shown).toStdString();
    }
    EXPECT_FALSE(Bed.Edit(u"SEdit6")->isReadOnly());
    // SEdit7 shows Part VII column (D) unchanged; base is that amount less the demo's bonus and
    // other compensation.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit7"), DemoSchJ::DirectorComp);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit4"), DemoSchJ::DirectorComp - DemoSchJ::Bonus - DemoSchJ::OtherReportable);

    // Typed with a thousands separator and left with Tab; the field stores the plain number
    // "2500".
    Bed.Type(u"SEdit6", u"2,500"_s, Qt::Key_Tab);
    EXPECT_EQ(Field(0, u"OtherOrg"), u"2500"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit4"), DemoSchJ::DirectorComp - DemoSchJ::Bonus - 2500);
    // Base, bonus and other always add back to the Part VII amount.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit17"), DemoSchJ::DirectorComp) << "(i) + (ii) + (iii) is Part VII (D)";
    // Every recalculation keeps the entry; base follows a new Part VII amount.
    DmNClc->RecalcAll();
    DmNClc->CalculateAllSchedules(nullptr);
    // A new Part VII amount is picked up on the next turn: base becomes 160000 less the bonus less
    // 2500.
    Persons()->GetSchItem(0, u"Comp")->SetAmount(160000);
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_EQ(Field(0, u"OtherOrg"), u"2500"_s);
    EXPECT_EQ(Field(0, u"BaseOrg"), QString::number(160000 - DemoSchJ::Bonus - 2500));
    EXPECT_EQ(Bed.ShownAmount(u"SEdit6"), 2500);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit4"), 160000 - DemoSchJ::Bonus - 2500);

    // The related organizations' column alike.
    Persons()->GetSchItem(0, u"RelatedComp")->SetAmount(12000);
    Bed.Type(u"SEdit14", u"3000"_s, Qt::Key_Tab);
    Bed.Type(u"SEdit13", u"1000"_s, Qt::Key_Tab);
    EXPECT_EQ(Field(0, u"OtherRel"), u"3000"_s);
    EXPECT_EQ(Field(0, u"BaseRel"), u"8000"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit12"), 8000);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit21"), 12000);
}

TEST_F(SchJPart2Page, RecordsLeftEmptyGoWhenThePageIsLeftAndEnteredOnesStay)
{
    ASSERT_NE(TurnAgain(), nullptr);
    ASSERT_GE(Persons()->RowCount(), 4);
    // Visiting each person gives each one a record.
    for (int line = 0; line < Persons()->RowCount(); ++line)
        Bed.Select(u"ls", line);
    EXPECT_EQ(Records(), Persons()->RowCount()) << "every visited person has a record to edit";
    // A prior-year figure alone keeps the treasurer's record.
    Bed.Select(u"ls", 2);
    // Person 2 gets only a prior-year figure, which is not a derived column.
    Bed.Type(u"SEdit11", u"4000"_s, Qt::Key_Tab);
    // Turning to another page runs PageTurning, which deletes the empty records.
    ASSERT_NE(Bed.Turn(Bed.Forms().InputPart9), nullptr);
    // Person 0 keeps the demo's figures and person 2 the typed one; the rest are removed.
    EXPECT_EQ(Records(), 2);
    EXPECT_TRUE(TDm990SchJ::HasEntry(0));
    EXPECT_TRUE(TDm990SchJ::HasEntry(2));
    EXPECT_EQ(Field(2, u"PrevOrg"), u"4000"_s);
    // Navigation adds no person.
    EXPECT_EQ(Persons()->RowCount(), 4);
}

}  // namespace
