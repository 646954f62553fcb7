/*
 * Tests for notes kept in calc schedules. A test data module builds one notes file with four
 * tables, and AddNote fills rows for each test. Dialog tests set up a TExplanation in a fixed
 * order: SetNotesTable, then any fields, then AddThisNoteRecord or AddAllGroupRecords, then
 * ShowOne or ShowGroup. The callback given to TDialogDriver types into the editor and clicks its
 * buttons. The tests then check the rows through Rows, the indicator's text and the messages
 * recorded. Reader tests check lookup by key, walking a group, totals and counts, with no dialog
 * involved.
 */
#include "host/runtime/forms/Notes.h"

#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/DataModule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/NotesLayout_fixture.h"
#include "host/runtime/forms/ScheduleRows_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The file holds four tables: plain notes, a table whose rows each embed their own notes, a table
// without the note columns, and notes with extra reference columns.
class TDmNotesTest final : public TControlledDataModule {
public:
    TDmNotesTest() : TControlledDataModule(u"DmNotesTest"_s)
    {
        using namespace CalcDef;
        // A lambda, so each table gets its own list. The columns run Group, FormID, Description,
        // Explanation, and the Rows strings in the tests print them in that order.
        const auto noteColumns = [] {
            return std::vector<TCalcDef>{Col(u"Group"_s), Col(u"FormID"_s), Col(u"Description"_s),
                                         Col(u"Explanation"_s)};
        };
        // Build is handed the addresses of the members below, and every test relies on it to set
        // them. Until it runs they are null.
        CalcLayer->Build({
            File(u"dfNotes"_s, &dfNotes, {
                Table(u"NOTES$"_s, u"ioNotes"_s, &ioNotes, u"soNotes"_s, &soNotes, noteColumns()),
                Table(u"SCHLP1$"_s, u"ioLp1"_s, &ioLp1, u"soLp1"_s, &soLp1,
                      {Col(u"NameDisqualPerson"_s), Nested(u"soLp1Notes"_s, nullptr, noteColumns())}),
                Table(u"OTHER$"_s, u"ioOther"_s, &ioOther, u"soOther"_s, &soOther, {Col(u"Name"_s)}),
                Table(u"REFNOTES$"_s, u"ioRefNotes"_s, &ioRefNotes, u"soRefNotes"_s, &soRefNotes,
                      [&] {
                          std::vector<TCalcDef> columns = noteColumns();
                          for (const QString& name : {u"LineRef"_s, u"RegRef"_s, u"Amount1"_s})
                              columns.push_back(Col(name));
                          return columns;
                      }()),
            }),
        });
    }
    // The file whose Modified flag the ShowOne test checks after a note is written.
    TCalcFile* dfNotes = nullptr;
    TEmbeddedSchHeader* ioNotes = nullptr;
    TCalcSchedule* soNotes = nullptr;
    // Rows here hold a name and, in each row, a nested notes schedule.
    TEmbeddedSchHeader* ioLp1 = nullptr;
    TCalcSchedule* soLp1 = nullptr;
    // This table lacks the note columns, so SetNotesTable refuses it and group counts on it are
    // zero.
    TEmbeddedSchHeader* ioOther = nullptr;
    TCalcSchedule* soOther = nullptr;
    // Notes that say which part and line they explain.
    TEmbeddedSchHeader* ioRefNotes = nullptr;
    TCalcSchedule* soRefNotes = nullptr;
};

// Appends one row and fills the four note columns. The description defaults to empty, which Rows
// prints as an empty field between key and text.
void AddNote(TCalcSchedule* notes, const QString& group, const QString& key, const QString& text,
             const QString& description = {})
{
    const int row = notes->AddRow();
    notes->GetSchItem(row, u"Group")->SetText(group);
    notes->GetSchItem(row, u"FormID")->SetText(key);
    notes->GetSchItem(row, u"Description")->SetText(description);
    notes->GetSchItem(row, u"Explanation")->SetText(text);
}

// Each case gives the stored text, the separator put between lines or paragraphs, and the plain
// text expected.
TEST(NoteText, RichAndPlainTextBecomePlainText)
{
    struct TCase {
        const char* Name;
        QString Stored;
        QString Separator;
        QString Plain;
    };
    // A space separator collapses blank lines, so "First\n\n\nSecond" becomes "First Second". With
    // "\n" the blank line is kept, as in the print case. Blank paragraphs at the ends are dropped
    // either way.
    const TCase cases[] = {
        {"plain text as typed", u"Board approved the change."_s, u" "_s, u"Board approved the change."_s},
        {"plain lines joined", u"First line\r\nSecond line\nThird"_s, u" "_s, u"First line Second line Third"_s},
        {"blank lines joined on one line", u"First\n\n\nSecond"_s, u" "_s, u"First Second"_s},
        {"plain lines for print", u"First line\n\nSecond line"_s, u"\n"_s, u"First line\n\nSecond line"_s},
        {"paragraphs", u"<p>Reason <b>one</b></p><p>Reason two</p>"_s, u" "_s, u"Reason one Reason two"_s},
        {"line breaks", u"<html><body>a<br>b<br/>c</body></html>"_s, u"|"_s, u"a|b|c"_s},
        {"entities", u"<p>Smith &amp; Jones&nbsp;LLP &lt;affiliate&gt;</p>"_s, u" "_s,
         u"Smith & Jones LLP <affiliate>"_s},
        {"style sheet is no text",
         u"<html><head><style>p { margin: 0 }</style></head><body><p>Only this</p></body></html>"_s, u" "_s,
         u"Only this"_s},
        {"blank paragraphs at the ends go", u"<p></p><p>Kept</p><p>&nbsp;</p>"_s, u"\n"_s, u"Kept"_s},
        {"formatting without text", u"<html><body><p><b> </b></p></body></html>"_s, u" "_s, QString()},
        {"nothing", QString(), u" "_s, QString()},
        {"a lone less-than is text", u"Income < expenses"_s, u" "_s, u"Income < expenses"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Compared as std::string so a failure prints both texts readably.
        EXPECT_EQ(HTMLToAscii(c.Stored, c.Separator).toStdString(), c.Plain.toStdString());
    }
}

class NotesTest : public ::testing::Test {
protected:
    // Each test gets a fresh module and a 400x300 page at the origin. The indicator edit sits at
    // the top with stretch below it, so there is room under it for the editor.
    void SetUp() override
    {
        TestApplication();
        m = std::make_unique<TDmNotesTest>();
        page = std::make_unique<QWidget>();
        page->resize(400, 300);
        auto* layout = new QVBoxLayout(page.get());
        edIndicator = new TSEdit(page.get());
        edIndicator->setObjectName(u"edMission"_s);
        layout->addWidget(edIndicator);
        layout->addStretch(1);
        page->move(0, 0);
        page->show();
    }
    std::unique_ptr<TDmNotesTest> m;
    std::unique_ptr<QWidget> page;
    TSEdit* edIndicator = nullptr;
};

// Lookup by key through the reader and the static helpers, over notes with a duplicate key and an
// empty body.
TEST_F(NotesTest, ANoteReaderFindsNotesByKey)
{
    AddNote(m->soNotes, u"Part 1"_s, u"Purpose"_s, u"Feeding the hungry"_s);
    AddNote(m->soNotes, u"SchF"_s, u"SchFGrants"_s, QString());
    AddNote(m->soNotes, u"SchF"_s, u"SchFGrants"_s, u"<p>Grants are <i>monitored</i></p>"_s);
    AddNote(m->soNotes, u"SchG"_s, u"SchGEmpty"_s, u"<html><body><p></p></body></html>"_s);
    struct TCase {
        QString Key;
        bool Has;
        QString Xml;
    };
    // "purpose" still finds "Purpose", so the key match ignores case. Of the two SchFGrants rows,
    // the one with text answers. HTML with an empty body counts as no explanation, and an empty
    // key finds nothing.
    const TCase cases[] = {
        {u"Purpose"_s, true, u"Feeding the hungry"_s},
        {u"purpose"_s, true, u"Feeding the hungry"_s},
        {u"SchFGrants"_s, true, u"Grants are monitored"_s},  // the duplicate with text wins
        {u"SchGEmpty"_s, false, QString()},
        {u"NoSuchKey"_s, false, QString()},
        {QString(), false, QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Key.toStdString());
        // A reader on no row (-1) per case, so one case's lookup cannot leave a row for the next.
        TProgramNote reader(m->soNotes, -1);
        EXPECT_EQ(!reader.GetExplanation(c.Key).isEmpty(), c.Has);
        // The four ways of asking must agree. GetXmlText answers with the plain text, markup
        // stripped.
        EXPECT_EQ(TProgramNote::HasExplanation(m->soNotes, c.Key), c.Has);
        EXPECT_EQ(TProgramNote::GetXmlText(m->soNotes, c.Key), c.Xml);
        EXPECT_EQ(TProgramNote(m->soNotes, c.Key).GetXmlText(), c.Xml);
    }
    // A null table answers false rather than throwing.
    EXPECT_FALSE(TProgramNote::HasExplanation(nullptr, u"Purpose"_s));
    EXPECT_EQ(TProgramNote(m->soNotes, u"SchFGrants"_s).HTMLToAscii(u"\n"_s), u"Grants are monitored"_s);
}

TEST_F(NotesTest, ShowOneAddsTheNoteUnderItsGroupAndKeyAndMarksTheIndicator)
{
    QPoint editorAt;
    QString description;
    // Records where the editor opened and its caption, checks the title, types two lines and
    // presses OK.
    TDialogDriver driver([&](TQoDialog* dialog) {
        auto* editor = dynamic_cast<TFmNoteEditor*>(dialog);
        ASSERT_NE(editor, nullptr);
        editorAt = editor->pos();
        description = editor->lbDescription->text();
        EXPECT_EQ(editor->windowTitle(), u"Organization's mission"_s);
        editor->reNote->setPlainText(u"Feeding the hungry\nin three counties"_s);
        editor->sbOkay->click();
    });
    TExplanation explanation(u"Organization's mission"_s);
    explanation.SetNotesTable(m->soNotes);
    explanation.AddThisNoteRecord(u"Part 1"_s, u"Purpose"_s, u"Mission statement"_s);
    EXPECT_TRUE(explanation.ShowOne(edIndicator));

    // The line break is stored as typed. Description comes from the third argument of
    // AddThisNoteRecord.
    EXPECT_EQ(Rows(m->soNotes), "Part 1|Purpose|Mission statement|Feeding the hungry\nin three counties");
    EXPECT_EQ(TProgramNote(m->soNotes, -1).GetExplanation(u"Purpose"_s), u"Feeding the hungry\nin three counties"_s);
    EXPECT_TRUE(TProgramNote::HasExplanation(m->soNotes, u"Purpose"_s));
    // The indicator reads "Attached" once a note with text exists.
    EXPECT_EQ(edIndicator->text(), u"Attached"_s);
    EXPECT_EQ(description, u"Mission statement"_s);
    // Opened under the control it explains.
    EXPECT_GE(editorAt.y(), edIndicator->mapToGlobal(QPoint(0, edIndicator->height())).y());
    EXPECT_TRUE(m->dfNotes->Modified());
}

TEST_F(NotesTest, ShowOneWritesNothingUnlessThePreparerKeepsText)
{
    // Traced from the cases: a new note is written only on OK with non-blank text, and "  \n "
    // counts as blank. Cancel keeps an old note as it was. OK on an emptied note keeps the row
    // with an empty explanation but clears the indicator.
    struct TCase {
        const char* Name;
        QString Before;  // empty: no note yet
        QString Typed;
        bool Ok;
        std::string Rows;
        QString Indicator;
    };
    const TCase cases[] = {
        {"cancelled new note", {}, u"Some text"_s, false, "", QString()},
        {"empty new note", {}, QString(), true, "", QString()},
        {"blank new note", {}, u"  \n "_s, true, "", QString()},
        {"cancelled edit", u"Old reason"_s, u"New reason"_s, false, "SchJ|SchJNotReq||Old reason", u"Attached"_s},
        {"edited", u"Old reason"_s, u"New reason"_s, true, "SchJ|SchJNotReq||New reason", u"Attached"_s},
        {"emptied", u"Old reason"_s, QString(), true, "SchJ|SchJNotReq||", QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The table is emptied between cases so each starts from its own Before.
        m->soNotes->Clear(true);
        if (!c.Before.isEmpty())
            AddNote(m->soNotes, u"SchJ"_s, u"SchJNotReq"_s, c.Before);
        // The indicator starts as a real page would show it: "Attached" only when a note is
        // already there.
        edIndicator->setText(c.Before.isEmpty() ? QString() : u"Attached"_s);
        QString shown;
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* editor = static_cast<TFmNoteEditor*>(dialog);
            shown = editor->reNote->toPlainText();
            editor->reNote->setPlainText(c.Typed);
            c.Ok ? editor->sbOkay->click() : editor->sbCancel->click();
        });
        TExplanation explanation(u"Not required"_s);
        explanation.SetNotesTable(m->soNotes);
        explanation.AddThisNoteRecord(u"SchJ"_s, u"SchJNotReq"_s);
        EXPECT_EQ(explanation.ShowOne(edIndicator), c.Ok);
        // The editor opens on the stored text, or empty for a new note.
        EXPECT_EQ(shown, c.Before);
        EXPECT_EQ(Rows(m->soNotes), c.Rows);
        EXPECT_EQ(edIndicator->text(), c.Indicator);
    }
}

// The one-note editor edits the fields added to the explanation, where a
// note says which part and line it explains: a new note starts with what the
// page gives, a kept one shows its own, and only OK writes them.
TEST_F(NotesTest, ShowOneEditsTheNotesFields)
{
    struct TCase {
        const char* Name;
        QStringList Before;  // text and fields of the note there; empty: none yet
        QStringList Typed;   // the fields' entries; empty: left as shown
        QString Text;
        bool Ok;
        QStringList Shown;
        std::string Rows;
    };
    // Starting values for a new note only. The kept-note case shows "Part 9" and an empty line
    // instead.
    const QStringList start = {u"990T, Part 4"_s, u"Line 4b"_s};
    const TCase cases[] = {
        {"a new note with the references it starts with", {}, {}, u"To accrual"_s, true, start,
         "990T|TAcctMethChg||To accrual|990T, Part 4|Line 4b|"},
        {"references typed in a new note", {}, {u"990T, Part IV"_s, u"Line 6b"_s}, u"To accrual"_s, true, start,
         "990T|TAcctMethChg||To accrual|990T, Part IV|Line 6b|"},
        {"a new note left empty", {}, {}, QString(), true, start, ""},
        {"a reference typed without text is kept", {}, {u"990T, Part 4"_s, u"Line 6b"_s}, QString(), true, start,
         "990T|TAcctMethChg|||990T, Part 4|Line 6b|"},
        {"a cancelled new note", {}, {u"Part 9"_s, u"Line 1"_s}, u"To accrual"_s, false, start, ""},
        {"a kept note shows its own references", {u"Old"_s, u"Part 9"_s, QString()}, {}, u"Old"_s, true,
         {u"Part 9"_s, QString()}, "990T|TAcctMethChg||Old|Part 9||"},
        {"references changed", {u"Old"_s, u"Part 9"_s, u"Line 1"_s}, {u"Part 4"_s, u"Line 4b"_s}, u"Old"_s, true,
         {u"Part 9"_s, u"Line 1"_s}, "990T|TAcctMethChg||Old|Part 4|Line 4b|"},
        {"a cancelled change", {u"Old"_s, u"Part 9"_s, u"Line 1"_s}, {u"Part 4"_s, u"Line 4b"_s}, u"New"_s, false,
         {u"Part 9"_s, u"Line 1"_s}, "990T|TAcctMethChg||Old|Part 9|Line 1|"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        m->soRefNotes->Clear(true);
        if (!c.Before.isEmpty()) {
            // Before[0] is the text, Before[1] LineRef, Before[2] RegRef. Row 0 is the row just
            // added to the cleared table.
            AddNote(m->soRefNotes, u"990T"_s, u"TAcctMethChg"_s, c.Before[0]);
            m->soRefNotes->GetSchItem(0, u"LineRef")->SetText(c.Before[1]);
            m->soRefNotes->GetSchItem(0, u"RegRef")->SetText(c.Before[2]);
        }
        QStringList shown;
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* editor = static_cast<TFmNoteEditor*>(dialog);
            // Two edits, one per AddField below, in the order they were added.
            ASSERT_EQ(editor->FieldCount(), 2);
            for (int i = 0; i < 2; ++i) {
                shown << editor->FieldEdit(i)->text();
                if (!c.Typed.isEmpty())
                    editor->FieldEdit(i)->setText(c.Typed[i]);
            }
            editor->reNote->setPlainText(c.Text);
            c.Ok ? editor->sbOkay->click() : editor->sbCancel->click();
        });
        TExplanation explanation(u"Change in accounting"_s);
        explanation.SetNotesTable(m->soRefNotes);
        // Column, maximum length and caption. The next test reads the length back as the edit's
        // maxLength.
        explanation.AddField(u"LineRef"_s, 25, u"Part number:"_s);
        explanation.AddField(u"RegRef"_s, 25, u"Line number:"_s);
        // The pairs give a new note's columns their starting values.
        explanation.AddThisNoteRecord(u"990T"_s, u"TAcctMethChg"_s, QString(),
                                      {{u"LineRef"_s, start[0]}, {u"RegRef"_s, start[1]}});
        EXPECT_EQ(explanation.ShowOne(edIndicator), c.Ok);
        EXPECT_EQ(shown, c.Shown);
        EXPECT_EQ(Rows(m->soRefNotes), c.Rows);
    }
}

// The fields stand above the note under their captions; the editor opens in
// the first, Enter and Tab go down through them to the note, and OK refuses
// an amount that is no number, naming its field, until it is one.
TEST_F(NotesTest, TheOneNoteEditorsFieldsAreCaptionedAndTakenInOrder)
{
    QStringList reached;
    bool refusedStaysOpen = false;
    TMessageRecorder messages;
    TDialogDriver driver([&](TQoDialog* dialog) {
        auto* editor = static_cast<TFmNoteEditor*>(dialog);
        // Shown and active, so focus and the key presses below land in the editor.
        ShowActive(editor);
        QLineEdit* part = NoteEditCaptioned(*editor, u"Part number:"_s);
        QLineEdit* line = NoteEditCaptioned(*editor, u"Line number:"_s);
        QLineEdit* old = NoteEditCaptioned(*editor, u"Old value:"_s);
        ASSERT_NE(part, nullptr);
        ASSERT_NE(line, nullptr);
        ASSERT_NE(old, nullptr);
        EXPECT_EQ(part->maxLength(), 25);
        EXPECT_EQ(old->maxLength(), 9);
        EXPECT_LT(old->geometry().bottom(), editor->reNote->y()) << "above the note";
        // Focus starts in the first field. Return, Tab and Enter each move one step: edExtra,
        // edExtra2, edExtra3, then reNote.
        reached << QApplication::focusWidget()->objectName();
        for (int key : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Enter}) {
            PressKeyOnFocus(key);
            reached << QApplication::focusWidget()->objectName();
        }
        part->setText(u"Part 4"_s);
        // "12x" in the amount field that was added with true makes the first OK fail.
        old->setText(u"12x"_s);
        editor->reNote->setPlainText(u"Changed"_s);
        editor->sbOkay->click();
        // A refused OK keeps the dialog visible and puts focus on the bad field. The message names
        // the caption without its colon.
        refusedStaysOpen = editor->isVisible() && QApplication::focusWidget() == old;
        // "1,500" is accepted and stored as 1500. The line field was never set, so it stays empty.
        old->setText(u"1,500"_s);
        editor->sbOkay->click();
    });
    TExplanation explanation(u"Change in accounting"_s);
    explanation.SetNotesTable(m->soRefNotes);
    explanation.AddField(u"LineRef"_s, 25, u"Part number:"_s);
    explanation.AddField(u"RegRef"_s, 25, u"Line number:"_s);
    explanation.AddField(u"Amount1"_s, 9, u"Old value:"_s, true);
    explanation.AddThisNoteRecord(u"990T"_s, u"TAcctMethChg"_s);
    EXPECT_TRUE(explanation.ShowOne(edIndicator));
    EXPECT_EQ(reached, (QStringList{u"edExtra"_s, u"edExtra2"_s, u"edExtra3"_s, u"reNote"_s}));
    EXPECT_TRUE(refusedStaysOpen);
    EXPECT_EQ(messages.Texts(), QStringList{u"The entry in \"Old value\" is not a number - Try again"_s});
    // Part 4 typed, line left empty, amount 1500 with its grouping comma gone.
    EXPECT_EQ(Rows(m->soRefNotes), "990T|TAcctMethChg||Changed|Part 4||1500");
}

// Rich text is stored as HTML for the editor, while readers give it back as plain text.
TEST_F(NotesTest, FormattedTextIsKeptRichAndReadBackPlain)
{
    TDialogDriver driver([](TQoDialog* dialog) {
        auto* editor = static_cast<TFmNoteEditor*>(dialog);
        editor->reNote->setHtml(u"<p>The change was <b>approved</b></p><p>by the board &amp; members</p>"_s);
        editor->sbOkay->click();
    });
    TExplanation explanation(u"Change in accounting"_s);
    explanation.SetNotesTable(m->soNotes);
    explanation.AddThisNoteRecord(u"990T"_s, u"TAcctMethChg"_s);
    explanation.ShowOne(edIndicator);

    const QString stored = m->soNotes->GetSchItem(0, u"Explanation")->Text();
    EXPECT_TRUE(stored.contains(u"<"_s));  // the bold survives for the editor
    // GetXmlText joins the two paragraphs with a space; HTMLToAscii with "\n" puts them on
    // separate lines.
    EXPECT_EQ(TProgramNote::GetXmlText(m->soNotes, u"TAcctMethChg"_s),
              u"The change was approved by the board & members"_s);
    EXPECT_EQ(TProgramNote(m->soNotes, u"TAcctMethChg"_s).HTMLToAscii(u"\n"_s),
              u"The change was approved\nby the board & members"_s);

    // The editor shows the stored rich text again, formatting and all.
    TDialogDriver reopen([](TQoDialog* dialog) {
        auto* editor = static_cast<TFmNoteEditor*>(dialog);
        EXPECT_EQ(editor->reNote->toPlainText(), u"The change was approved\nby the board & members"_s);
        EXPECT_TRUE(editor->reNote->toHtml().contains(u"font-weight"_s));
        editor->sbOkay->click();
    });
    explanation.ShowOne(edIndicator);
    // Reopening and pressing OK without a change writes the same stored text back.
    EXPECT_EQ(m->soNotes->GetSchItem(0, u"Explanation")->Text(), stored);
}

// A note added through a row's embedded table lands there, and the main notes table stays empty.
TEST_F(NotesTest, ARowsOwnNotesTableTakesItsNotes)
{
    const int row = m->soLp1->AddRow();
    m->soLp1->GetSchItem(row, u"NameDisqualPerson")->SetText(u"J. Smith"_s);
    TCalcSchedule* rowNotes = m->soLp1->GetEmbSch(row);
    TDialogDriver driver([](TQoDialog* dialog) {
        static_cast<TFmNoteEditor*>(dialog)->reNote->setPlainText(u"Loan forgiven"_s);
        // OkClick is called directly rather than through the button.
        static_cast<TFmNoteEditor*>(dialog)->OkClick();
    });
    TExplanation explanation(u"Description of excess benefit transaction (J. Smith)"_s);
    explanation.SetNotesTable(rowNotes);
    explanation.AddThisNoteRecord(u"Group"_s, u"Transac"_s);
    explanation.ShowOne(edIndicator);
    EXPECT_EQ(TProgramNote(rowNotes, -1).GetExplanation(u"Transac"_s), u"Loan forgiven"_s);
    EXPECT_EQ(m->soNotes->RowCount(), 0);
}

// The list shows the group's descriptions in table order and skips the SchF note. The editor
// revises the first note, deletes the second after the confirmation, and adds one with a
// description. A second Add with nothing typed writes no row.
TEST_F(NotesTest, ShowGroupEditsAddsAndDeletesTheGroupsNotes)
{
    AddNote(m->soNotes, u"IRS Reg"_s, u"IRS Reg-1"_s, u"First"_s, u"Late filing"_s);
    AddNote(m->soNotes, u"SchF"_s, u"SchFGrants"_s, u"Other group"_s);
    AddNote(m->soNotes, u"IRS Reg"_s, u"IRS Reg-2"_s, u"Second"_s, u"Address"_s);
    TMessageRecorder messages;
    // Answers the "Delete this note?" question with Yes.
    messages.Answers = {mrYes};
    QStringList listed;
    TDialogDriver driver([&](TQoDialog* dialog) {
        auto* editor = dynamic_cast<TFmNoteGroupEditor*>(dialog);
        ASSERT_NE(editor, nullptr);
        for (int i = 0; i < editor->lsNotes->count(); ++i)
            listed << editor->lsNotes->item(i)->text();
        editor->lsNotes->setCurrentRow(0);
        editor->reNote->setPlainText(u"First, revised"_s);
        editor->lsNotes->setCurrentRow(1);
        editor->sbDelete->click();
        editor->sbAdd->click();
        editor->edDescription->setText(u"Reasonable cause"_s);
        editor->reNote->setPlainText(u"Hurricane"_s);
        editor->sbAdd->click();  // left empty: no row
        editor->sbOkay->click();
    });
    TExplanation explanation(u"IRS efile Notes"_s);
    explanation.SetNotesTable(m->soNotes);
    explanation.AddAllGroupRecords(u"IRS Reg"_s);
    EXPECT_TRUE(explanation.ShowGroup(u"IRS Reg"_s));
    EXPECT_EQ(listed, (QStringList{u"Late filing"_s, u"Address"_s}));
    EXPECT_EQ(messages.Texts(), QStringList{u"Delete this note?"_s});
    // The new note takes a key no note has had in this session, not the deleted one.
    EXPECT_EQ(Rows(m->soNotes), "IRS Reg|IRS Reg-1|Late filing|First, revised / SchF|SchFGrants||Other group / "
                                "IRS Reg|IRS Reg-3|Reasonable cause|Hurricane");
}

// Cancel throws away the revised text, the added note and the deletion alike.
TEST_F(NotesTest, ACancelledGroupLeavesTheNotesAsTheyWere)
{
    AddNote(m->soNotes, u"1120X"_s, u"1120X-1"_s, u"Line 3 changed"_s);
    TMessageRecorder messages;
    messages.Answers = {mrYes};
    TDialogDriver driver([](TQoDialog* dialog) {
        auto* editor = static_cast<TFmNoteGroupEditor*>(dialog);
        editor->reNote->setPlainText(u"Changed"_s);
        editor->sbAdd->click();
        editor->reNote->setPlainText(u"New"_s);
        editor->lsNotes->setCurrentRow(0);
        editor->sbDelete->click();
        editor->sbCancel->click();
    });
    TExplanation explanation(u"1120X - Explain any changes"_s);
    explanation.SetNotesTable(m->soNotes);
    explanation.AddAllGroupRecords(u"1120X"_s);
    EXPECT_FALSE(explanation.ShowGroup(u"1120X"_s));
    EXPECT_EQ(Rows(m->soNotes), "1120X|1120X-1||Line 3 changed");
}

// Each misuse throws Exception before any editor is shown, so the driver sees no dialog.
TEST_F(NotesTest, MisuseIsAClearError)
{
    TDialogDriver driver([](TQoDialog* d) { d->OkClick(); });
    TExplanation explanation(u"Mission"_s);
    // Name of each case for the trace, with the action that must throw.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"not a notes table", [&] { explanation.SetNotesTable(m->soOther); }},
        {"no table", [&] { TExplanation(u"Mission"_s).ShowOne(edIndicator); }},
        {"no note queued", [&] {
             TExplanation e(u"Mission"_s);
             e.SetNotesTable(m->soNotes);
             e.ShowOne(edIndicator);
         }},
        {"no key", [&] { explanation.AddThisNoteRecord(u"Part 1"_s, QString()); }},
    };
    for (const auto& [name, act] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(act(), Exception);
    }
    EXPECT_EQ(driver.Shown, 0);
}

// GetFirstNote and GetNextNote return row indices, and -1 ends the walk. The group match ignores
// case, so "990t sch a" counts, while the emptied n2 is skipped.
TEST_F(NotesTest, AGroupIsWalkedInTableOrderAndCounted)
{
    // Notes of two groups interleaved, and an emptied note that is no note.
    AddNote(m->soNotes, u"990T Sch A"_s, u"n1"_s, u"First"_s);
    AddNote(m->soNotes, u"Amended"_s, u"a1"_s, u"Other group"_s);
    AddNote(m->soNotes, u"990T Sch A"_s, u"n2"_s, QString());
    AddNote(m->soNotes, u"990t sch a"_s, u"n3"_s, u"Third"_s);
    // Descriptions 100, 200, 300, 400 by row, so the total covers only rows 0 and 3: 100 + 400.
    for (int row = 0; row < m->soNotes->RowCount(); ++row)
        m->soNotes->GetSchItem(row, u"Description")->SetText(QString::number((row + 1) * 100));

    TProgramNote reader(m->soNotes, -1);
    QStringList walked;
    for (int row = reader.GetFirstNote(u"990T Sch A"_s); row >= 0; row = reader.GetNextNote(row))
        walked << reader.Text();
    EXPECT_EQ(walked, (QStringList{u"First"_s, u"Third"_s}));
    // A finished walk leaves the reader on no row, and asking for the next after -1 stays at -1.
    EXPECT_EQ(reader.Row(), -1);
    EXPECT_EQ(reader.GetNextNote(-1), -1);
    EXPECT_EQ(reader.GetGroupTotal(u"990T Sch A"_s, u"Description"_s), 100 + 400);
    // An unknown column totals zero.
    EXPECT_EQ(reader.GetGroupTotal(u"990T Sch A"_s, u"NoSuchColumn"_s), 0);

    struct TCase {
        const TCalcSchedule* Table;
        QString Group;
        int Count;
    };
    const TCase cases[] = {
        {m->soNotes, u"990T Sch A"_s, 2},
        {m->soNotes, u"Amended"_s, 1},
        {m->soNotes, u"K3OtherInternational"_s, 0},
        {m->soOther, u"Amended"_s, 0},  // a table without the note columns
        {nullptr, u"Amended"_s, 0},
    };
    // Counts skip the emptied note. A null table and a table without the note columns both give
    // zero.
    for (const TCase& c : cases)
        EXPECT_EQ(NoteGroupCount(c.Table, c.Group), c.Count) << c.Group.toStdString();
    // A reader on a table without the note columns finds no first note.
    TProgramNote none(m->soOther, -1);
    EXPECT_EQ(none.GetFirstNote(u"Amended"_s), -1);
}

}  // namespace

namespace {

// The caller's layout callback runs once the editor has placed its
// controls, and again whenever it places them anew, so what it moves stays.
TEST_F(NotesTest, TheLayoutCallbackMovesControlsAfterEveryLayout)
{
    // Counts the callback's runs, so the driver can check it ran before the dialog was inspected.
    int calls = 0;
    TDialogDriver driver([&](TQoDialog* dialog) {
        auto* editor = static_cast<TFmNoteGroupEditor*>(dialog);
        // Lets pending layout work run before the checks.
        QApplication::processEvents();
        EXPECT_GT(calls, 0) << "ran as the editor was shown";
        // Checks the amount at the current size and again 160x120 larger, so the callback must run
        // after the relayout too.
        ExpectAmountBesideDescription(*editor);
        editor->sbCancel->click();
    });
    TExplanation explanation(u"Basis adjustments"_s);
    explanation.SetNotesTable(m->soNotes);
    // Column, maximum length, caption and the numeric flag. This gives the group editor the
    // lbExtra and edExtra controls that the callback moves.
    explanation.SetExtraField(u"Amount2"_s, 9, u"Basis adjustment:"_s, true);
    explanation.SetLayoutCallback([&calls](TFmNoteGroupEditor* editor) {
        ++calls;
        // Moves the amount beside the description's caption.
        editor->PutExtraFieldBesideDescription();
    });
    explanation.ShowGroup(u"K2Sec743bBasisAdj"_s);
    EXPECT_EQ(driver.Shown, 1);
}

// Without an amount field there is nothing to move: the editor keeps its layout.
TEST_F(NotesTest, AnEditorWithoutAnAmountLeavesItsControlsWhereTheyAre)
{
    // No SetExtraField here, so lbExtra is null.
    TDialogDriver driver([](TQoDialog* dialog) {
        auto* editor = static_cast<TFmNoteGroupEditor*>(dialog);
        QApplication::processEvents();
        EXPECT_EQ(editor->lbExtra, nullptr);
        // The description's caption stays above its edit even though the callback still ran.
        EXPECT_LT(editor->lbDescription->geometry().bottom(), editor->edDescription->y());
        editor->sbCancel->click();
    });
    TExplanation explanation(u"1120X - Explain any changes"_s);
    explanation.SetNotesTable(m->soNotes);
    explanation.SetLayoutCallback([](TFmNoteGroupEditor* editor) { editor->PutExtraFieldBesideDescription(); });
    explanation.ShowGroup(u"1120X"_s);
    EXPECT_EQ(driver.Shown, 1);
}

}  // namespace
