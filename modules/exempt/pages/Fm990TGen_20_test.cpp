// The 990-T's general information page and its Form 990-W page driven as the
// preparer drives them: the amended mark counts the explanations the editor
// keeps, the lists and boxes the year and the state call for, the forms menu
// rebuilt only when the taxation changes, and the 990-W's year and entries.

#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/pages/Fm990TGen_20.h"
#include "modules/exempt/pages/Fm990W.h"

#include "modules/exempt/pages/PageBed_fixture.h"
#include "modules/exempt/pages/Pages990T_fixture.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/NotesLayout_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Form990TGeneral : public TPageTest {
protected:
    Form990TGeneral() : TPageTest(&TNDescriptors::GenInfoT, &TNDescriptors::InputT1)
    {
        FYear = Bed.Demo.Api().GetReturnYear().GetAsInt();
        // The page is a 990-T return's: its forms menu holds it.
        SetReturnType(u"990T"_s);
        T().ceGenTAmended->SetText(u"Y"_s);
        ClearNotes();
    }
    ~Form990TGeneral() override
    {
        ClearNotes();
        Bed.Demo.Api().SetReturnYear(FYear);
        SetReturnType(u"990"_s);
    }
    void SetReturnType(const QString& type)
    {
        DmNClc->ceGenReturnType->SetText(type);
        Bed.Demo.Return().RedoFormsMenu();
        QApplication::processEvents();
    }
    static TDm990T& T() { return *Dm990T; }
    static void ClearNotes()
    {
        while (DmFed->soNotes->RowCount() > 0)
            DmFed->soNotes->DeleteRecord(0);
    }
    static void AddNote(const QString& group, const QString& key, const QString& text)
    {
        const int row = DmFed->soNotes->AddRow();
        DmFed->soNotes->GetSchItem(row, kNoteGroup)->SetText(group);
        DmFed->soNotes->GetSchItem(row, kNoteKey)->SetText(key);
        DmFed->soNotes->GetSchItem(row, kNoteExplanation)->SetText(text);
    }
    TMessageCatcher Caught;

private:
    int FYear = 0;
};

// An amended return's box and button are marked while its explanations exist.
TEST_F(Form990TGeneral, TheAmendedMarkCountsTheExplanationsTheEditorKeeps)
{
    const struct {
        const char16_t* Group;
        bool Bold;
    } cases[] = {{nullptr, false}, {u"Amended", false}, {u"AmendedChg", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Group ? QString::fromUtf16(c.Group).toStdString() : "no note");
        ClearNotes();
        if (c.Group)
            AddNote(QString::fromUtf16(c.Group), u"A1"_s, u"Line 1a was understated."_s);
        ASSERT_NE(TurnAgain(), nullptr);
        EXPECT_EQ(Bed.Control<TQoCheckBox>(u"cbAmended")->font().bold(), c.Bold);
        EXPECT_EQ(Bed.Control<QAbstractButton>(u"sbAmended")->font().bold(), c.Bold);
    }

    // An explanation written in the editor marks the box at once.
    ClearNotes();
    ASSERT_NE(TurnAgain(), nullptr);
    TDialogDriver driver([](TQoDialog* dialog) {
        auto* editor = dynamic_cast<TFmNoteGroupEditor*>(dialog);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->windowTitle(), u"Amended Return Explanation(s)"_s);
        editor->AddNote();
        editor->edDescription->setText(u"Part 1 line 4"_s);
        editor->reNote->setPlainText(u"Contributions were overstated by 2,000."_s);
        editor->OkClick();
    });
    Bed.Click<QAbstractButton>(u"sbAmended");
    EXPECT_EQ(driver.Shown, 1);
    EXPECT_EQ(NoteGroupCount(DmFed->soNotes, u"AmendedChg"_s), 1);
    EXPECT_TRUE(Bed.Control<TQoCheckBox>(u"cbAmended")->font().bold());
}

// An amended return's change is printed and e-filed with its part, line and
// the amounts before and after: the editor takes each of them, keeps the
// amounts as figures, and names the field whose entry is no number.
TEST_F(Form990TGeneral, AnAmendedChangeTakesItsPartLineAndBothAmounts)
{
    ASSERT_NE(TurnAgain(), nullptr);
    TMessageRecorder messages;
    TDialogDriver driver([](TQoDialog* dialog) {
        auto* editor = dynamic_cast<TFmNoteGroupEditor*>(dialog);
        ASSERT_NE(editor, nullptr);
        editor->AddNote();
        const struct {
            const char16_t* Caption;
            const char16_t* Entry;
        } entries[] = {{u"Part number:", u"Part 1"}, {u"Line number:", u"Line 4"},
                       {u"Old Value:", u"1,500"},    {u"New Value:", u"two thousand"}};
        for (const auto& e : entries) {
            QLineEdit* edit = NoteEditCaptioned(*editor, QString::fromUtf16(e.Caption));
            ASSERT_NE(edit, nullptr) << QString::fromUtf16(e.Caption).toStdString();
            edit->setText(QString::fromUtf16(e.Entry));
        }
        EXPECT_TRUE(NoteEditCaptioned(*editor, u"Old Value:"_s)->alignment() & Qt::AlignRight);
        editor->reNote->setPlainText(u"Contributions were overstated."_s);
        editor->OkClick();
        ASSERT_TRUE(editor->isVisible()) << "a value that is no number is not taken";
        NoteEditCaptioned(*editor, u"New Value:"_s)->setText(u"2,000"_s);
        editor->OkClick();
    });
    Bed.Click<QAbstractButton>(u"sbAmended");
    ASSERT_EQ(driver.Shown, 1);
    EXPECT_EQ(messages.Texts(), QStringList{u"The entry in \"New Value\" is not a number - Try again"_s});
    TCalcSchedule* notes = DmFed->soNotes;
    ASSERT_EQ(notes->RowCount(), 1);
    const QStringList kept = {notes->GetSchItem(0, u"Description")->Text(), notes->GetSchItem(0, u"LineRef")->Text(),
                              notes->GetSchItem(0, u"Amount1")->Text(), notes->GetSchItem(0, u"Amount2")->Text()};
    EXPECT_EQ(kept, (QStringList{u"Part 1"_s, u"Line 4"_s, u"1500"_s, u"2000"_s}));
}

TEST_F(Form990TGeneral, TheListsAndBoxesFollowTheReturnYear)
{
    const struct {
        int Year;
        bool Elective;
        int Types;
    } cases[] = {{2020, false, 5}, {2022, false, 5}, {2023, true, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Year);
        Bed.Demo.Api().SetReturnYear(c.Year);
        ASSERT_NE(TurnAgain(), nullptr);
        EXPECT_EQ(Bed.Shown(u"cb3800"), c.Elective);
        EXPECT_EQ(Bed.Control<TQoComboBox>(u"cmOrgType")->count(), c.Types);
        EXPECT_EQ(Bed.Control<QLabel>(u"lbYear")->text(), QString::number(c.Year));
    }
    auto* exempt = Bed.Control<TQoComboBox>(u"cmExempt");
    EXPECT_EQ(exempt->count(), 36);
    Bed.Pick(exempt, u"501(c)(7) - Social"_s);
    EXPECT_EQ(T().ceGenTExmptSec->Text(), u"501(c)(7)"_s);
    Bed.Pick(Bed.Control<TQoComboBox>(u"cmOrgType"), u"501(c) trust"_s);
    EXPECT_EQ(T().ceGenTType->Text(), u"501(c) trust"_s);
    // The refund-only boxes are one answer.
    Bed.Click(u"cb2439");
    Bed.Click(u"cbBackupWH");
    EXPECT_EQ(T().ceGenTRefundForm->Text(), u"BackupWH"_s);
    EXPECT_FALSE(Bed.Control<TQoCheckBox>(u"cb2439")->isChecked());
}

TEST_F(Form990TGeneral, AForeignStateOpensTheForeignAddressAndClosesTheZip)
{
    T().ceGenTBooksState->SetText(u"OC"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_TRUE(Bed.Shown(u"sbForeign"));
    EXPECT_FALSE(Bed.Enabled(u"edZip"));
    Bed.Pick(Bed.Control<TQoComboBox>(u"cmState"), u"OH"_s);
    EXPECT_EQ(T().ceGenTBooksState->Text(), u"OH"_s);
    EXPECT_FALSE(Bed.Shown(u"sbForeign"));
    EXPECT_TRUE(Bed.Enabled(u"edZip"));
}

TEST_F(Form990TGeneral, AParentEINThatDoesNotFillItsMaskKeepsTheCursorAndTheOldEIN)
{
    T().ceGenTParentEIN->SetText(u"12-3456789"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    Bed.Type(u"SEdit3", u"12-345"_s, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Bed.Edit(u"SEdit3"));
    EXPECT_EQ(T().ceGenTParentEIN->Text(), u"12-3456789"_s);
    EXPECT_EQ(Caught.Messages, QStringList{u"Invalid EIN - Try again"_s});
    // A whole EIN lets the preparer go on.
    Bed.Type(u"SEdit3", u"12-3456780"_s, Qt::Key_Tab);
    EXPECT_EQ(T().ceGenTParentEIN->Text(), u"12-3456780"_s);
}

TEST_F(Form990TGeneral, OnlyAChangedTaxationRebuildsTheFormsMenu)
{
    T().ceGenTType->SetText(u"501(c) corporation"_s);
    T().ceGenTaxedAs->SetText(u"Corp"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    TMenuRebuilds rebuilds;
    Bed.Type(u"SEdit14", u"250000"_s, Qt::Key_Tab);
    EXPECT_EQ(rebuilds.Count(), 0) << "the taxation did not change";
    EXPECT_EQ(T().ceGenTBV->Text(), u"250000"_s);
    EXPECT_EQ(Bed.Edit(u"SEdit14")->text(), u"250,000"_s);

    // The computation rewrites the answer from the organization type: a
    // trust's type changes it at the next entry.
    T().ceGenTType->SetText(u"501(c) trust"_s);
    Bed.Type(u"SEdit1", u"0123"_s, Qt::Key_Tab);
    EXPECT_EQ(T().ceGenTaxedAs->Text(), u"Trust"_s);
    EXPECT_EQ(rebuilds.Count(), 1);
    Bed.Type(u"SEdit2", u"Parent Holding Co"_s, Qt::Key_Tab);
    EXPECT_EQ(rebuilds.Count(), 1) << "the change was followed once";
}

class Form990WPage : public TPageTest {
protected:
    Form990WPage() : TPageTest(&TNDescriptors::Input990W, &TNDescriptors::InputT1)
    {
        FYear = Bed.Demo.Api().GetReturnYear().GetAsInt();
    }
    ~Form990WPage() override { Bed.Demo.Api().SetReturnYear(FYear); }
    int FYear = 0;
};

TEST_F(Form990WPage, TheHeadingIsTheProgramsTaxYearAndEntriesLand)
{
    const QString taxYear = Bed.Demo.Api().GetTaxYear().GetAs4str();
    Bed.Demo.Api().SetReturnYear(taxYear.toInt() - 2);
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_EQ(Bed.Control<QLabel>(u"lbYear")->text(), taxYear);

    ExpectEntriesLand(Bed, {
        {u"SEdit1", u"1003000", &TDm990T::ceWTaxableInc, u"1,003,000"},
        {u"SEdit3", u"2500", &TDm990T::ceWAltMin, u"2,500"},
        {u"SEdit11", u"48000", &TDm990T::ceWPriorTax, u"48,000"},
        {u"SEdit21", u"251", &TDm990T::ceWInstAOvr, u"251"},
        {u"SEdit24", u"12500", &TDm990T::ceWInstDOvr, u"12,500"},
    });
    // The worksheet's own figures are shown, never typed.
    for (const char16_t* shown : {u"SEdit2", u"SEdit10", u"SEdit12", u"SEdit13", u"SEdit17", u"SEdit25", u"SEdit32"})
        EXPECT_TRUE(Bed.Edit(shown)->isReadOnly()) << QString::fromUtf16(shown).toStdString();
    for (const char16_t* entry : {u"SEdit1", u"SEdit5", u"SEdit7", u"SEdit9", u"SEdit22", u"SEdit23"})
        EXPECT_FALSE(Bed.Edit(entry)->isReadOnly()) << QString::fromUtf16(entry).toStdString();
}

}  // namespace
