// The other international items of Schedule K-3 on the demo partnership with
// two partners at 25 % and 75 %: the K-2 notes shared out with overrides that
// stay through closing, saving and opening again; the partner's own K-3 notes
// copied from the K-2 notes and matched to them by description; switching
// between the two ways keeping what was entered in the other; the overrides
// following K-2 notes that were changed.

#include "modules/foreign/k3/DgK3International.h"

#include "modules/foreign/common/BedK2_fixture.h"

#include "host/fedforms/Dmschk3calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

#include "host/runtime/forms/NotesLayout_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString IntlTest_K2 = u"K2OtherInternational"_s;
const QString IntlTest_K3 = u"K3OtherInternational"_s;

class K3International : public ::testing::Test {
protected:
    K3International()
    {
        TCalcSchedule* notes = DmFed->soNotes;
        for (int row = notes->RowCount() - 1; row >= 0; --row)
            if (notes->GetSchItem(row, u"Group")->Text().startsWith(u"K2OtherInt"_s, Qt::CaseInsensitive))
                notes->DeleteRecord(row);
        Ids = BedK2::AddTwoPartners();
    }

    static int AddNote(TCalcSchedule* notes, const QString& group, const QString& key, const QString& description,
                       const QString& amount)
    {
        const int row = notes->AddRow();
        notes->GetSchItem(row, u"Group")->SetText(group);
        notes->GetSchItem(row, u"FormID")->SetText(key);
        notes->GetSchItem(row, u"Description")->SetText(description);
        notes->GetSchItem(row, u"Amount2")->SetText(amount);
        notes->GetSchItem(row, u"Explanation")->SetText(description + u" in detail"_s);
        return row;
    }
    static void AddK2Note(const QString& key, const QString& description, const QString& amount)
    {
        AddNote(DmFed->soNotes, IntlTest_K2, key, description, amount);
    }
    static TCalcSchedule* K3Notes(const QString& shID)
    {
        return DmSchK3->GetsoSHOtherIntlNotes(DmSchK3->FindSHID(DmSchK3->soK3OtherIntlNotes, shID));
    }
    static TCalcSchedule* Overrides(const QString& shID)
    {
        return DmSchK3->GetsoSHOtherIntlOvr(DmSchK3->FindSHID(DmSchK3->soK3OtherIntlOvr, shID));
    }
    static QString Cell(TCalcSchedule* table, int row, const char16_t* column)
    {
        return table->GetSchItem(row, column)->Text();
    }

    // The dialog as the pass-through program opens it, act run in it, then
    // closed with its Close button; notes editors it opens go to OnNotes.
    void Open(const std::function<void(TFmDgK3International&)>& act)
    {
        int shown = 0;
        TDialogDriver driver([&](TQoDialog* dialog) {
            dialog->activateWindow();
            QApplication::processEvents();
            if (auto* editor = dynamic_cast<TFmNoteGroupEditor*>(dialog)) {
                ASSERT_TRUE(bool(OnNotes)) << "a notes editor nobody expected";
                OnNotes(*editor);
                return;
            }
            auto* d = dynamic_cast<TFmDgK3International*>(dialog);
            ASSERT_NE(d, nullptr) << dialog->objectName().toStdString();
            ++shown;
            act(*d);
            if (d->isVisible())
                TDemoPageBed::Click(d->bbClose);
        });
        ShowRegisteredDialog(TFmDgK3International::ClassName());
        EXPECT_EQ(shown, 1);
    }

    // A line of the list as the preparer reads it: description, note kind,
    // from K-2, mark, to the shareholder.
    static QStringList Line(TFmDgK3International& d, int line)
    {
        QStringList fields;
        for (int field = 0; field < 5; ++field)
            fields << d.ls->GetField(line, field).trimmed();
        return fields;
    }
    static QList<QStringList> Lines(TFmDgK3International& d)
    {
        QList<QStringList> lines;
        for (int line = 0; line < d.ls->count(); ++line)
            lines << Line(d, line);
        return lines;
    }
    static void Select(TFmDgK3International& d, int line)
    {
        d.ls->setCurrentRow(line);
        d.ls->OnClick(d.ls);
    }
    static void Override(TFmDgK3International& d, int line, const QString& amount)
    {
        Select(d, line);
        TDemoPageBed::Type(d.edOvr, amount);
    }

    TK2Bed Bed;
    QStringList Ids;
    TMessageRecorder Messages;
    std::function<void(TFmNoteGroupEditor&)> OnNotes;
};

// With nothing entered the list is empty and the edits closed, and Close
// keeps no override row for the partner.
TEST_F(K3International, WithoutNotesNothingIsListedOrKept)
{
    Open([&](TFmDgK3International& d) {
        EXPECT_EQ(d.lbSH->text(), u"Alder Holdings LLC"_s);
        EXPECT_EQ(d.lbSHPct->text(), u"@25%"_s);
        EXPECT_EQ(d.ls->count(), 0);
        EXPECT_FALSE(d.edOvr->isEnabled());
        EXPECT_FALSE(d.edClc->isEnabled());
        EXPECT_TRUE(d.cbK2->isChecked()) << "no choice yet is K-2 mode";
        EXPECT_FALSE(d.cbK3->isChecked());
    });
    EXPECT_EQ(Overrides(Ids[0])->RowCount(), 0);
    EXPECT_TRUE(Messages.Texts().isEmpty()) << Messages.Texts().join(u'|').toStdString();
}

// K-2 mode: each note goes to the partner at 25 %, sorted by description;
// an override typed and left shows "O" and goes to the partner, stays when
// the dialog is opened again and after the client is saved and opened
// again, belongs to that partner alone, and emptied brings the share back.
TEST_F(K3International, AnOverrideOfAK2NoteStaysWithItsPartner)
{
    AddK2Note(u"n1"_s, u"Section 965 item"_s, u"10000"_s);
    AddK2Note(u"n2"_s, u"Boycott income"_s, u"402"_s);
    Open([&](TFmDgK3International& d) {
        EXPECT_EQ(Lines(d), (QList<QStringList>{{u"Boycott income"_s, u"K2"_s, u"402"_s, QString(), u"101"_s},
                                               {u"Section 965 item"_s, u"K2"_s, u"10,000"_s, QString(), u"2,500"_s}}));
        EXPECT_EQ(d.ls->currentRow(), 0);
        EXPECT_EQ(d.edClc->text(), u"101"_s);
        EXPECT_EQ(d.lbOvr->text(), u"Override:"_s);
        Override(d, 1, u"3000"_s);
        EXPECT_EQ(Line(d, 1), (QStringList{u"Section 965 item"_s, u"K2"_s, u"10,000"_s, u"O"_s, u"3,000"_s}));
    });
    TCalcSchedule* kept = Overrides(Ids[0]);
    ASSERT_EQ(kept->RowCount(), 2);
    EXPECT_EQ(Cell(kept, 1, u"FormID"), u"n1"_s);
    EXPECT_EQ(Cell(kept, 1, u"Ovr"), u"3000"_s);
    EXPECT_EQ(Cell(kept, 1, u"Amount"), u"3000"_s);

    Bed.SaveAndReopen();
    Ids = QStringList{DmSchK3->soK3Shareholders->GetSchItem(0, u"SHID")->Text(),
                      DmSchK3->soK3Shareholders->GetSchItem(1, u"SHID")->Text()};
    DmSchK3->SetCurrentSHID(Ids[1]);
    Open([&](TFmDgK3International& d) {
        EXPECT_EQ(d.lbSH->text(), u"Birch Family Trust"_s);
        EXPECT_EQ(Line(d, 1), (QStringList{u"Section 965 item"_s, u"K2"_s, u"10,000"_s, QString(), u"7,500"_s}))
            << "the other partner's override is not this one's";
    });
    DmSchK3->SetCurrentSHID(Ids[0]);
    Open([&](TFmDgK3International& d) {
        EXPECT_EQ(Line(d, 1), (QStringList{u"Section 965 item"_s, u"K2"_s, u"10,000"_s, u"O"_s, u"3,000"_s}));
        Select(d, 1);
        EXPECT_EQ(d.edOvr->EntryText(), u"3000"_s);
        EXPECT_EQ(d.edClc->EntryText(), u"2500"_s);
        Override(d, 1, QString());
        EXPECT_EQ(Line(d, 1), (QStringList{u"Section 965 item"_s, u"K2"_s, u"10,000"_s, QString(), u"2,500"_s}));
    });
    EXPECT_EQ(Cell(Overrides(Ids[0]), 1, u"Ovr"), QString());
}

// An override still being typed when Close is pressed is kept.
TEST_F(K3International, CloseKeepsTheOverrideBeingTyped)
{
    AddK2Note(u"n1"_s, u"Boycott income"_s, u"400"_s);
    Open([&](TFmDgK3International& d) {
        Select(d, 0);
        d.edOvr->setFocus();
        d.edOvr->selectAll();
        d.edOvr->insert(u"77"_s);
    });
    EXPECT_EQ(Cell(Overrides(Ids[0]), 0, u"Ovr"), u"77"_s);
}

// K-3 mode: the partner's notes are made from the K-2 notes with the
// partner's amounts (each its own, though two share a description); a note
// of the partner's own is listed without a K-2 amount; K-2 mode brings back
// the K-2 overrides, and K-3 mode the partner's notes.
TEST_F(K3International, SwitchingModesKeepsWhatEachHolds)
{
    AddK2Note(u"n1"_s, u"Boycott income"_s, u"400"_s);
    AddK2Note(u"n2"_s, u"Boycott income"_s, u"1200"_s);
    AddK2Note(u"n3"_s, u"Section 965 item"_s, u"10000"_s);
    OnNotes = [](TFmNoteGroupEditor& e) {
        EXPECT_EQ(e.windowTitle(), u"Other international items for shareholder"_s);
        ExpectAmountBesideDescription(e);
        QStringList amounts;
        for (const auto& note : e.Notes)
            amounts << note.Fields.value(0);
        EXPECT_EQ(amounts, (QStringList{u"100"_s, u"300"_s, u"2600"_s})) << "the amounts going to the partner";
        e.sbAdd->click();
        e.edDescription->setText(u"Partner's own item"_s);
        e.edExtra->setText(u"55"_s);
        e.reNote->setPlainText(u"Only this partner"_s);
        e.sbOkay->click();
    };
    Open([&](TFmDgK3International& d) {
        Override(d, 2, u"2600"_s);
        EXPECT_FALSE(d.btK3->isEnabled());
        TDemoPageBed::Click(d.cbK3);
        EXPECT_EQ(Messages.Texts(), QStringList{u"Click the \"K-3 note(s)\" button to continue"_s});
        EXPECT_TRUE(d.btK3->isEnabled());
        EXPECT_TRUE(d.edOvr->isReadOnly()) << "an override in K-3 mode would be kept nowhere";
        TDemoPageBed::Click(d.btK3);
        EXPECT_EQ(Messages.Texts().last(),
                  u"All K-2 notes have been copied to the shareholder as well as shareholder amounts."_s);
        EXPECT_EQ(Lines(d), (QList<QStringList>{{u"Boycott income"_s, u"K3"_s, u"400"_s, QString(), u"100"_s},
                                               {u"Boycott income"_s, u"K3"_s, u"1,200"_s, QString(), u"300"_s},
                                               {u"Partner's own item"_s, u"K3"_s, QString(), u"O"_s, u"55"_s},
                                               {u"Section 965 item"_s, u"K3"_s, u"10,000"_s, u"O"_s, u"2,600"_s}}));
        EXPECT_TRUE(d.btUpdate->isVisible());
        EXPECT_EQ(d.lbOvr->text(), u"Note value:"_s);
        EXPECT_FALSE(d.lbOnly1->isVisible());
    });
    TCalcSchedule* notes = K3Notes(Ids[0]);
    ASSERT_EQ(notes->RowCount(), 4);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(Cell(notes, row, u"FormID"), IntlTest_K3 + QString::number(row + 1));

    OnNotes = nullptr;
    Open([&](TFmDgK3International& d) {
        EXPECT_TRUE(d.cbK3->isChecked());
        EXPECT_EQ(Line(d, 3), (QStringList{u"Section 965 item"_s, u"K3"_s, u"10,000"_s, u"O"_s, u"2,600"_s}));
        TDemoPageBed::Click(d.cbK2);
        EXPECT_EQ(Lines(d), (QList<QStringList>{{u"Boycott income"_s, u"K2"_s, u"400"_s, QString(), u"100"_s},
                                               {u"Boycott income"_s, u"K2"_s, u"1,200"_s, QString(), u"300"_s},
                                               {u"Section 965 item"_s, u"K2"_s, u"10,000"_s, u"O"_s, u"2,600"_s}}))
            << "the K-2 override typed before K-3 mode";
        TDemoPageBed::Click(d.cbK3);
        EXPECT_EQ(d.ls->count(), 4);
        EXPECT_EQ(Line(d, 2), (QStringList{u"Partner's own item"_s, u"K3"_s, QString(), u"O"_s, u"55"_s}));
    });
}

// A K-3 note joins the K-2 note of its description whatever the letter
// case; a K-2 note without one shows the warning, and "Update value" copies
// it to the partner at the share only when the preparer agrees, numbered
// after the partner's notes whatever keys the editor gave.
TEST_F(K3International, UpdateValueCopiesAMissingNoteOnlyWhenAsked)
{
    AddK2Note(u"n1"_s, u"Boycott income"_s, u"400"_s);
    AddK2Note(u"n2"_s, u"Section 965 item"_s, u"10000"_s);
    TCalcSchedule* attached = DmSchK3->soK3Attached;
    attached->GetSchItem(DmSchK3->FindSHID(attached, Ids[0]), u"UseOtherIntlK2orK3")->SetText(u"K3"_s);
    TCalcSchedule* notes = K3Notes(Ids[0]);
    AddNote(notes, IntlTest_K3, IntlTest_K3 + u"3"_s, u"BOYCOTT INCOME"_s, u"90"_s);
    AddNote(notes, IntlTest_K3, IntlTest_K3 + u"-1"_s, u"Partner's own item"_s, u"5"_s);
    Open([&](TFmDgK3International& d) {
        EXPECT_EQ(Lines(d), (QList<QStringList>{{u"Boycott income"_s, u"K3"_s, u"400"_s, u"O"_s, u"90"_s},
                                               {u"Partner's own item"_s, u"K3"_s, QString(), u"O"_s, u"5"_s},
                                               {u"Section 965 item"_s, u"K2"_s, u"10,000"_s, u"O"_s, QString()}}));
        EXPECT_TRUE(d.lbOnly1->isVisible());
        Select(d, 2);
        ASSERT_TRUE(d.btUpdate->isEnabled());
        for (const int answer : {int(mrCancel), int(mrOk)}) {
            Messages.Answers = {answer};
            TDemoPageBed::Click(d.btUpdate);
            EXPECT_EQ(Messages.Texts().last(), u"Could not find this K-3 note.  Copy K-2 note to shareholder now?"_s);
            EXPECT_EQ(notes->RowCount(), answer == mrOk ? 3 : 2);
        }
        EXPECT_EQ(Line(d, 2), (QStringList{u"Section 965 item"_s, u"K3"_s, u"10,000"_s, QString(), u"2,500"_s}));
        EXPECT_FALSE(d.btUpdate->isEnabled());
    });
    ASSERT_EQ(notes->RowCount(), 3);
    EXPECT_EQ(Cell(notes, 2, u"FormID"), IntlTest_K3 + u"4"_s);
    EXPECT_EQ(Cell(notes, 2, u"Amount2"), u"2500"_s);
    EXPECT_EQ(Cell(notes, 2, u"Description"), u"Section 965 item"_s);
}

// After the K-2 notes change in K-2 mode an override follows its note by
// form ID (its description changed), else by description (deleted and
// entered again); the one left says its override must be entered again. The
// line selected stays selected only while its note does.
TEST_F(K3International, OverridesFollowChangedK2Notes)
{
    AddK2Note(u"n1"_s, u"Alpha"_s, u"100"_s);
    AddK2Note(u"n2"_s, u"Bravo"_s, u"200"_s);
    AddK2Note(u"n3"_s, u"Charlie"_s, u"300"_s);
    Messages.Answers = {mrYes, mrYes};
    OnNotes = [](TFmNoteGroupEditor& e) {
        EXPECT_EQ(e.windowTitle(), u"Other international items - K-2 only (not shareholder)"_s);
        ExpectAmountBesideDescription(e);
        e.lsNotes->setCurrentRow(0);
        e.edDescription->setText(u"Alpha renamed"_s);
        e.lsNotes->setCurrentRow(2);
        e.sbDelete->click();
        e.lsNotes->setCurrentRow(1);
        e.sbDelete->click();
        e.sbAdd->click();
        e.edDescription->setText(u"bravo"_s);
        e.edExtra->setText(u"200"_s);
        e.reNote->setPlainText(u"Entered again"_s);
        e.sbOkay->click();
    };
    Open([&](TFmDgK3International& d) {
        Override(d, 0, u"11"_s);
        Override(d, 1, u"22"_s);
        Override(d, 2, u"33"_s);
        Select(d, 1);
        TDemoPageBed::Click(d.btK2);
        EXPECT_TRUE(d.ls->selectedItems().isEmpty()) << "the note selected was deleted";
        EXPECT_FALSE(d.edOvr->isEnabled());
        EXPECT_EQ(Messages.Texts().last(), u"Could not find matching items for \"Charlie.\" Override (33) must be reentered"_s);
        EXPECT_EQ(Lines(d), (QList<QStringList>{{u"Alpha renamed"_s, u"K2"_s, u"100"_s, u"O"_s, u"11"_s},
                                               {u"bravo"_s, u"K2"_s, u"200"_s, u"O"_s, u"22"_s}}));
    });
    TCalcSchedule* kept = Overrides(Ids[0]);
    ASSERT_EQ(kept->RowCount(), 2);
    EXPECT_EQ(Cell(kept, 0, u"Ovr"), u"11"_s);
    EXPECT_EQ(Cell(kept, 1, u"Ovr"), u"22"_s);
}

// A copied note's key: the group and one more than the largest number after
// the group; keys of another kind count for nothing.
TEST_F(K3International, ACopiedNoteIsNumberedAfterThePartnersNotes)
{
    AddK2Note(u"n1"_s, u"Boycott income"_s, u"400"_s);
    struct TCase {
        QStringList Keys;
        QString Expected;
    };
    const TCase cases[] = {
        {{}, IntlTest_K3 + u"1"_s},
        {{IntlTest_K3 + u"3"_s, IntlTest_K3 + u"-1"_s, u"mine"_s, IntlTest_K3 + u"x"_s}, IntlTest_K3 + u"4"_s},
        {{IntlTest_K3 + u"-7"_s}, IntlTest_K3 + u"1"_s},
    };
    for (const TCase& c : cases) {
        TCalcSchedule* notes = K3Notes(Ids[1]);
        while (notes->RowCount() > 0)
            notes->DeleteRecord(0);
        for (const QString& key : c.Keys)
            AddNote(notes, IntlTest_K3, key, key, u"1"_s);
        QString id;
        ASSERT_TRUE(TFmDgK3International::CopyK2NoteToK3(DmFed->soNotes, u"n1"_s, id, IntlTest_K3, notes));
        EXPECT_EQ(id, c.Expected) << c.Keys.join(u',').toStdString();
        EXPECT_EQ(Cell(notes, notes->RowCount() - 1, u"Description"), u"Boycott income"_s);
    }
    QString id;
    EXPECT_FALSE(TFmDgK3International::CopyK2NoteToK3(DmFed->soNotes, u"none"_s, id, IntlTest_K3, K3Notes(Ids[1])));
}

}  // namespace
