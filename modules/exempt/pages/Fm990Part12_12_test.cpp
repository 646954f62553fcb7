// Part XII page: every answer's enabling holds from the moment the page is
// shown, the answers land in their elements, and the explanations' marks
// follow the notes.
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/Notes.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/pages/PageBed_fixture.h"

#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The fixture opens the pages given by the Part XII and Part XI descriptors. N binds once, at
// construction, to the module DmNClc points to then, so the tests can write answers straight into
// its elements.
class Part12Page : public TPageTest {
protected:
    Part12Page() : TPageTest(&TNDescriptors::InputPart12, &TNDescriptors::InputPart11) {}
    TDmNClc& N = *DmNClc;
};

TEST_F(Part12Page, EveryEnablingRuleHoldsAtPageTurnNotOnlyAfterAClick)
{
    // Each case: the answers the page finds, and what must be enabled then.
    struct TCase {
        const char* Reviewed;  // 2a
        const char* Audited;   // 2b
        const char* Required;  // 3a
        const char* Underwent; // 3b
        // Basis2a and Basis2b cover the three basis boxes of 2a and of 2b. Line2c covers the four
        // 2c controls, Line3b covers both 3b boxes, and Explain3b covers the explanation edit and
        // its button.
        bool Basis2a, Basis2b, Line2c, Line3b, Explain3b;
    };
    // From the rows, 2c is on when either 2a or 2b is Y, and 3b is on only when 3a is Y. The
    // explanation follows a 3b of N even when 3a is N, as the fourth row shows: 3a N and 3b N
    // still give Explain3b true. With all answers blank, nothing is enabled.
    const TCase cases[] = {
        {"N", "Y", "Y", "Y", false, true, true, true, false},
        {"Y", "N", "N", "", true, false, true, false, false},
        {"N", "N", "Y", "N", false, false, false, true, true},
        {"Y", "Y", "N", "N", true, true, true, false, true},
        {"", "", "", "", false, false, false, false, false},
    };
    for (const TCase& c : cases) {
        // All cases run the same assertions, so the four answers are attached to every failure to
        // show which case broke.
        SCOPED_TRACE(std::string("2a ") + c.Reviewed + " 2b " + c.Audited + " 3a " + c.Required + " 3b " + c.Underwent);
        N.cefsReviewedByAccountant->SetText(QString::fromLatin1(c.Reviewed));
        N.cefsAuditedByAccountant->SetText(QString::fromLatin1(c.Audited));
        N.cefsAuditRequired->SetText(QString::fromLatin1(c.Required));
        N.cefsUnderwentAudit->SetText(QString::fromLatin1(c.Underwent));
        // The answers were written to the elements, not clicked, so the page must be shown again
        // for the enabling to be computed at the turn. ASSERT ends the whole test, not only this
        // case, if no page comes back.
        ASSERT_NE(TurnAgain(), nullptr);
        for (const char16_t* box : {u"cbSep", u"cbCon", u"cbBoth"})
            EXPECT_EQ(Bed.Enabled(box), c.Basis2a) << QString::fromUtf16(box).toStdString();
        for (const char16_t* box : {u"cbSep2", u"cbCon2", u"cbBoth2"})
            EXPECT_EQ(Bed.Enabled(box), c.Basis2b) << QString::fromUtf16(box).toStdString();
        for (const char16_t* control : {u"QoCheckBox3", u"QoCheckBox4", u"SEdit2", u"SpeedButton1"})
            EXPECT_EQ(Bed.Enabled(control), c.Line2c) << QString::fromUtf16(control).toStdString();
        EXPECT_EQ(Bed.Enabled(u"QoCheckBox7"), c.Line3b);
        EXPECT_EQ(Bed.Enabled(u"QoCheckBox8"), c.Line3b);
        // Explain3b is checked apart from Line3b because the explanation edit can be enabled while
        // the 3b boxes are disabled.
        EXPECT_EQ(Bed.Enabled(u"SEdit3"), c.Explain3b);
        EXPECT_EQ(Bed.Enabled(u"SpeedButton2"), c.Explain3b);
    }
}

TEST_F(Part12Page, AnswersLandInTheirElementsAndTheEnablingFollowsTheClick)
{
    // These starting answers give, by the table above, 2c off and 3b on before any click.
    N.cefsReviewedByAccountant->SetText(u"N"_s);
    N.cefsAuditedByAccountant->SetText(u"N"_s);
    N.cefsAuditRequired->SetText(u"Y"_s);
    N.cefsUnderwentAudit->SetText(u"Y"_s);
    ASSERT_NE(TurnAgain(), nullptr);

    // Only 2b changes here, so 2c being enabled shows that 2c follows either accountant answer.
    Bed.Click<TQoCheckBox>(u"QoCheckBox1");  // 2b Yes
    EXPECT_EQ(N.cefsAuditedByAccountant->Text(), u"Y"_s);
    EXPECT_TRUE(Bed.Enabled(u"cbCon2"));
    EXPECT_TRUE(Bed.Enabled(u"QoCheckBox3")) << "2c follows 2b";
    EXPECT_FALSE(Bed.Enabled(u"cbCon")) << "2a is still No";
    Bed.Click<TQoCheckBox>(u"cbCon2");
    // The basis box stores its short code in the element, not its caption.
    EXPECT_EQ(N.cefsIssuedBasis2->Text(), u"con"_s);
    Bed.Click<TQoCheckBox>(u"QoCheckBox2");  // 2b No again
    EXPECT_EQ(N.cefsAuditedByAccountant->Text(), u"N"_s);
    EXPECT_FALSE(Bed.Enabled(u"cbCon2"));
    EXPECT_FALSE(Bed.Enabled(u"QoCheckBox3"));

    // QoCheckBox7 and QoCheckBox8 are 3b's pair, so this click answers 3b No.
    Bed.Click<TQoCheckBox>(u"QoCheckBox8");  // 3b No: the missing audit wants its explanation
    EXPECT_EQ(N.cefsUnderwentAudit->Text(), u"N"_s);
    EXPECT_TRUE(Bed.Enabled(u"SEdit3"));
    // Only the 3b boxes are checked here, not the explanation edit, which the first test shows can
    // stay enabled.
    Bed.Click<TQoCheckBox>(u"QoCheckBox6");  // 3a No
    EXPECT_EQ(N.cefsAuditRequired->Text(), u"N"_s);
    EXPECT_FALSE(Bed.Enabled(u"QoCheckBox7"));
    EXPECT_FALSE(Bed.Enabled(u"QoCheckBox8"));

    auto* method = Bed.Control<TQoComboBox>(u"cmMethod"_s);
    // Focus goes to the combo first, as it would for a user's pick. setCurrentIndex on its own
    // does not emit activated in Qt, so the signal is emitted here by hand.
    method->setFocus();
    // findText returns -1 when no item has this caption, and that clears the selection instead of
    // picking Accrual.
    const int accrual = method->findText(u"Accrual"_s);
    method->setCurrentIndex(accrual);
    Q_EMIT method->activated(accrual);  // as the preparer's pick
    EXPECT_EQ(N.ceGenMeth->Text(), u"A"_s) << "the code is stored, not the caption";
}

TEST_F(Part12Page, TheMissingAuditExplanationIsMarkedAtPageTurnAndEditedUnderItsGroup)
{
    TCalcSchedule* notes = DmFed->soNotes;
    // rowOf does a linear scan of FormID and returns the first matching row, or -1 when none
    // matches.
    const auto rowOf = [notes](const QString& key) {
        for (int row = 0; row < notes->RowCount(); ++row)
            if (notes->GetSchItem(row, u"FormID")->Text() == key)
                return row;
        return -1;
    };
    // This precondition ensures the explanation's mark starts blank because no note exists yet,
    // not because of some leftover.
    ASSERT_EQ(rowOf(u"AuditProcess"_s), -1);
    N.cefsAuditRequired->SetText(u"Y"_s);
    N.cefsUnderwentAudit->SetText(u"N"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    auto* indicator = Bed.Control<TSEdit>(u"SEdit3"_s);
    EXPECT_EQ(indicator->text(), QString());

    // Cancelled: nothing stored. OK: the note lands under the statements' group.
    for (const bool ok : {false, true}) {
        QString title;
        // The driver's lambda acts as the user inside the modal dialog. If no QTextEdit is found,
        // the dialog is still closed, just without text.
        TDialogDriver driver([&](TQoDialog* dialog) {
            title = dialog->windowTitle();
            if (auto* editor = dialog->findChild<QTextEdit*>())
                editor->setPlainText(u"The single audit was delayed by the federal agency."_s);
            ok ? dialog->OkClick() : dialog->CancelClick();
        });
        // Bed.Detail acts as the detail key on the indicator edit, which opens the explanation
        // editor.
        Bed.Detail(indicator);
        EXPECT_EQ(driver.Shown, 1);
        EXPECT_EQ(title, u"Org did not undergo required audit or audits"_s);
        // Row existence becomes a bool, so a row is required after OK and forbidden after Cancel.
        EXPECT_EQ(rowOf(u"AuditProcess"_s) >= 0, ok);
    }
    const int row = rowOf(u"AuditProcess"_s);
    ASSERT_GE(row, 0);
    EXPECT_EQ(notes->GetSchItem(row, u"Group")->Text(), u"990Stmts"_s);

    // The mark is refreshed right after the dialog closes, with no page turn in between.
    EXPECT_EQ(indicator->text(), u"Attached"_s);

    // The mark is read again at every page turn: a note gone is no longer marked.
    notes->DeleteRecord(row);
    ASSERT_NE(TurnAgain(), nullptr);
    // The edit is looked up again after the turn instead of reusing indicator.
    EXPECT_EQ(Bed.Control<TSEdit>(u"SEdit3"_s)->text(), QString());
}

}  // namespace
