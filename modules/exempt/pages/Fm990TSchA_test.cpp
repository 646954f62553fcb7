// The 990-T's Schedule A list page driven as the preparer drives it: adding,
// renaming and deleting activities through the activity dialog, a
// double-click on an empty list, the allocation of the form totals, the
// lines that open with the organization's kind, the amounts as the form
// shows them, the keys that reach every entry and the buttons that lead on.
#include "modules/exempt/pages/Fm990TSchA.h"

#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/pages/FmDg990TNOL.h"
#include "modules/exempt/pages/FmDg990TSchA.h"
#include "modules/exempt/pages/PageBed_fixture.h"
#include "modules/exempt/pages/Sch990TParts.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/NotesLayout_fixture.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test starts from an empty set of Schedule A rows, an empty last-number field and an
// organization set to 501(c)(3) taxed as Corp. Because the constructor runs for every test, the
// first activity a test adds always gets number 1, and the kind-dependent lines start closed.
class SchAListPage : public TPageTest {
protected:
    SchAListPage() : TPageTest(&TNDescriptors::InputTSchA, &TNDescriptors::InputT1)
    {
        // Clearing ceSchALastID together with the rows is what the numbering checks rely on: the
        // first added activity gets "1" (see ADoubleClickOnAnEmptyListAddsAnActivity), and a
        // cancelled dialog must leave this field empty.
        Dm990T->so990TSchA->Clear();
        Dm990T->ceSchALastID->SetText(QString());
        Dm990T->ceGenTExmptSec->SetText(u"501(c)(3)"_s);
        Dm990T->ceGenTaxedAs->SetText(u"Corp"_s);
    }
    // The NOL test changes the return year through TaxApi. Setting it back to 2024 here means the
    // next test starts in that year, whichever year the last case left.
    ~SchAListPage() override
    {
        if (TaxApi)
            TaxApi->SetReturnYear(2024);
    }
    // The rows live on the shared Dm990T, so reads here see exactly what the page and its dialog
    // wrote.
    static TCalcSchedule& Rows() { return *Dm990T->so990TSchA; }
    // Page is null when the bed's current page is not a TFm990TSchA, for example after a section
    // button has turned to a detail page.
    TFm990TSchA* Page() { return dynamic_cast<TFm990TSchA*>(Bed.Page()); }
    // The tests split each list line on tabs. Section 0 holds the business code, 1 the trade
    // description, 2 the allocated amount padded to its column, and 3 the activity number.
    QStringList Lines() const { return Bed.Control<TRkTabbedListBox>(u"ls"_s)->Lines(); }
    // Focused returns an empty name when nothing has the focus, so the Tab walk can record every
    // step without checking for null.
    static QString Focused()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    // Acts in the activity dialog that the action opens; answers how many opened.
    static int InDialog(const std::function<void(TFmDg990TSchA&)>& act, const std::function<void()>& action)
    {
        // The driver is set up before the action runs, so it catches the dialog the action opens.
        // A failed ASSERT inside the lambda leaves only the lambda; the test still fails, and the
        // count still records that a dialog appeared.
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* d = dynamic_cast<TFmDg990TSchA*>(dialog);
            ASSERT_NE(d, nullptr);
            act(*d);
        });
        action();
        // Tests compare this count with 1 to prove that a click or double-click opened exactly one
        // activity dialog.
        return driver.Shown;
    }
    // Code and trade are captured by value because the returned action runs later, inside the
    // dialog driver, after Enter has returned. Each Type ends with Tab so the edit commits its
    // text before OK reads it.
    static std::function<void(TFmDg990TSchA&)> Enter(const QString& code, const QString& trade)
    {
        return [code, trade](TFmDg990TSchA& d) {
            TPageBed::Type(d.edCode, code, Qt::Key_Tab);
            TPageBed::Type(d.edTrade, trade, Qt::Key_Tab);
            d.bbOKClick();
        };
    }
    // Real values are typed before Cancel so the tests show that typed entries are thrown away,
    // not merely that nothing was entered.
    static std::function<void(TFmDg990TSchA&)> Cancel()
    {
        return [](TFmDg990TSchA& d) {
            TPageBed::Type(d.edCode, u"453220"_s, Qt::Key_Tab);
            TPageBed::Type(d.edTrade, u"Typed, then cancelled"_s, Qt::Key_Tab);
            d.bbCancelClick();
        };
    }
    // Add does not check the dialog count. Tests that must prove a dialog opened call InDialog
    // themselves.
    void Add(const QString& code, const QString& trade)
    {
        InDialog(Enter(code, trade), [this] { Bed.Click(u"sbAdd"_s); });
    }
    // (5, 5) lies near the top-left of the viewport. It falls on the first line when one exists,
    // and on empty space when the list is empty. processEvents lets the page's double-click
    // handler run before the caller checks the rows.
    void DoubleClickList()
    {
        auto* list = Bed.Control<TRkTabbedListBox>(u"ls"_s);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QApplication::processEvents();
    }
    // Messages records each message box shown. Its Answers are used in turn to reply to
    // confirmations, as the delete test does with mrCancel and then mrOk.
    TMessageRecorder Messages;
};

// ---------------------------------------------------------------- the list

TEST_F(SchAListPage, WithoutActivitiesNothingBelowTheListTakesAnEntry)
{
    // With no activities there is no row for the lines to bind to. Every control below the list is
    // therefore expected to be disabled, and the streamed name reports which control failed.
    Turn();
    EXPECT_TRUE(Lines().isEmpty());
    for (const char16_t* control : {u"sbDelete", u"SEdit41", u"SpeedButton1", u"SEdit1", u"SEdit34", u"SEdit7",
                                    u"edSchD2", u"sbPart4", u"sbNOL"})
        EXPECT_FALSE(Bed.Enabled(control)) << QString::fromUtf16(control).toStdString();
    EXPECT_FALSE(Bed.Shown(u"edTotal"));
    // Turning to an empty page must not create a placeholder row, or the list would show an
    // activity nobody entered.
    EXPECT_EQ(Rows().RowCount(), 0) << "turning to the page adds no row";
}

TEST_F(SchAListPage, AnAddedActivityGetsTheNextNumberAndIsSelected)
{
    // Two adds give numbers 1 and 2, and each new row becomes current. Row index 1 therefore holds
    // number "2" and code 541800, and the list shows it as its second line.
    Turn();
    Add(u"453220"_s, u"Museum gift shop"_s);
    Add(u"541800"_s, u"Magazine advertising"_s);
    ASSERT_EQ(Rows().RowCount(), 2);
    EXPECT_EQ(Rows().GetSchItem(1, u"ID")->Text(), u"2"_s);
    EXPECT_EQ(Rows().GetSchItem(1, u"BusCode")->Text(), u"541800"_s);
    EXPECT_EQ(Rows().Current(), 1);
    ASSERT_EQ(Lines().size(), 2);
    EXPECT_EQ(Lines()[1].section(u'\t', 1, 1), u"Magazine advertising"_s);
    EXPECT_EQ(Lines()[1].section(u'\t', 3, 3), u"2"_s);
    EXPECT_TRUE(Bed.Enabled(u"sbDelete"));
    EXPECT_TRUE(Bed.Enabled(u"SEdit1"));

    // The lines show the selected activity's figures.
    Bed.Type(u"SEdit1", u"125000"_s);
    // The typed receipts land in row 1, the current one, which shows that the bound lines follow
    // the selection.
    EXPECT_EQ(Rows().GetSchItem(1, u"Receipts")->Text(), u"125000"_s);
    Bed.Select(u"ls", 0);
    EXPECT_EQ(Rows().Current(), 0);
    EXPECT_TRUE(Bed.Edit(u"SEdit1")->text().isEmpty());
}

// A double-click where there is no line to rename asks for a new activity;
// it neither writes over a line nor leaves one that has no row.
TEST_F(SchAListPage, ADoubleClickOnAnEmptyListAddsAnActivity)
{
    Turn();
    // A count of 1 proves the double-click opened the add dialog once. The row checks that follow
    // prove the result was a real new row numbered 1, not a line added to the list alone.
    EXPECT_EQ(InDialog(Enter(u"453220"_s, u"Museum gift shop"_s), [this] { DoubleClickList(); }), 1);
    ASSERT_EQ(Rows().RowCount(), 1);
    EXPECT_EQ(Lines().size(), 1);
    EXPECT_EQ(Lines().value(0).section(u'\t', 0, 1), u"453220\tMuseum gift shop"_s);
    EXPECT_EQ(Rows().GetSchItem(0, u"ID")->Text(), u"1"_s);
    EXPECT_TRUE(Bed.Enabled(u"SEdit1")) << "the new activity is selected";
}

// Whichever way the dialog was opened, Cancel leaves the rows and the list as they were.
TEST_F(SchAListPage, ACancelledActivityDialogChangesNothing)
{
    Turn();
    // Cancel is tried from both entry points: the add button and a double-click on the empty list.
    // Neither may create a row, a list line or an activity number.
    EXPECT_EQ(InDialog(Cancel(), [this] { Bed.Click(u"sbAdd"_s); }), 1);
    EXPECT_EQ(InDialog(Cancel(), [this] { DoubleClickList(); }), 1);
    EXPECT_EQ(Rows().RowCount(), 0);
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_TRUE(Dm990T->ceSchALastID->Text().isEmpty()) << "no number handed out";

    // Once an activity exists, a double-click reaches the rename path. A cancelled rename must
    // leave the trade description in both the row and the list line.
    Add(u"453220"_s, u"Museum gift shop"_s);
    EXPECT_EQ(InDialog(Cancel(), [this] { DoubleClickList(); }), 1);
    EXPECT_EQ(Rows().RowCount(), 1);
    EXPECT_EQ(Rows().GetSchItem(0, u"TradeDesc")->Text(), u"Museum gift shop"_s);
    EXPECT_EQ(Lines().value(0).section(u'\t', 1, 1), u"Museum gift shop"_s);
}

TEST_F(SchAListPage, ADoubleClickRenamesTheSelectedActivity)
{
    Turn();
    Add(u"453220"_s, u"Museum gift shop"_s);
    Add(u"541800"_s, u"Magazine advertising"_s);
    Bed.Select(u"ls", 0);
    // The values are captured inside the dialog to show that a rename opens with the selected
    // row's code and description filled in.
    QString shownCode, shownTrade;
    InDialog([&](TFmDg990TSchA& d) {
        shownCode = d.edCode->text();
        shownTrade = d.edTrade->text();
        TPageBed::Type(d.edTrade, u"Museum store and cafe"_s, Qt::Key_Tab);
        d.bbOKClick();
    }, [this] { DoubleClickList(); });
    EXPECT_EQ(shownCode, u"453220"_s);
    EXPECT_EQ(shownTrade, u"Museum gift shop"_s);
    EXPECT_EQ(Rows().RowCount(), 2);
    EXPECT_EQ(Rows().GetSchItem(0, u"TradeDesc")->Text(), u"Museum store and cafe"_s);
    // After the rename the row count stays 2 and row 0 keeps ID "1". A rename edits the row in
    // place rather than deleting it and adding a new one.
    EXPECT_EQ(Rows().GetSchItem(0, u"ID")->Text(), u"1"_s) << "a rename keeps the number";
    EXPECT_EQ(Lines().value(0).section(u'\t', 1, 1), u"Museum store and cafe"_s);
}

TEST_F(SchAListPage, ABusinessCodeIsSixDigitsOrNone)
{
    // A five-digit code fails the six-digit rule. The check accepts the rule's text either as a
    // thrown exception or as a recorded message, and Cancel then closes the dialog, so no row may
    // appear.
    Turn();
    QString told;
    InDialog([&](TFmDg990TSchA& d) {
        TPageBed::Type(d.edCode, u"45322"_s, Qt::Key_Tab);
        try {
            d.bbOKClick();
        } catch (const std::exception& error) {
            told = QString::fromUtf8(error.what());
        }
        d.bbCancelClick();
    }, [this] { Bed.Click(u"sbAdd"_s); });
    EXPECT_TRUE(told.contains(u"Business code must be 6 numerics"_s) ||
                Messages.Texts().contains(u"Business code must be 6 numerics"_s))
        << told.toStdString();
    EXPECT_EQ(Rows().RowCount(), 0);

    // An empty code passes the check, so an activity can be added with its code left for later.
    Add(QString(), u"Parking lot"_s);
    EXPECT_EQ(Rows().RowCount(), 1) << "the code may be left for later";
}

TEST_F(SchAListPage, DeletingAsksFirstAndTakesTheActivityWithItsTables)
{
    Turn();
    Add(u"453220"_s, u"Museum gift shop"_s);
    // The first answer is Cancel. The confirmation's text names the selected activity's trade
    // description, with a carriage return before the question, and the row must survive.
    Messages.Answers = {mrCancel};
    Bed.Click(u"sbDelete"_s);
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_EQ(Messages.Messages[0].Text, u"Delete the selected Schedule A (Museum gift shop)\rAre you sure?"_s);
    EXPECT_EQ(Rows().RowCount(), 1) << "Cancel keeps the activity";

    Add(u"541800"_s, u"Magazine advertising"_s);
    Add(u"812930"_s, u"Parking lot"_s);
    // A rents row is added to activity index 1 before it is deleted. After the delete, index 1 is
    // Parking lot, whose rents table must be empty; this shows the deleted activity's table did
    // not shift onto the next activity.
    Dm990T->Getso990TSchARents(1)->AddRow();
    Bed.Select(u"ls", 1);
    Messages.Answers = {mrOk};
    Bed.Click(u"sbDelete"_s);
    ASSERT_EQ(Rows().RowCount(), 2);
    EXPECT_EQ(Rows().GetSchItem(1, u"TradeDesc")->Text(), u"Parking lot"_s);
    EXPECT_EQ(Lines().size(), 2);
    EXPECT_EQ(Lines().value(1).section(u'\t', 1, 1), u"Parking lot"_s);
    EXPECT_EQ(Dm990T->Getso990TSchARents(1)->RowCount(), 0) << "the tables went with their activity";
    // After the delete, the list's selected line must match the schedule's current row, so the
    // lines below show the activity that is highlighted.
    const int selected = Bed.Control<TRkTabbedListBox>(u"ls"_s)->currentRow();
    EXPECT_EQ(selected, Rows().Current()) << "the list selects the row the grid made current";
    EXPECT_TRUE(Bed.Enabled(u"SEdit1"));
}

// ---------------------------------------------------------------- allocation

TEST_F(SchAListPage, TheFormTotalsAreAllocatedOnceThereAreTwoActivities)
{
    // With one activity, edSchD2 is read-only because that activity takes the whole form amount,
    // and neither the share-all button nor the balance is shown. A second activity makes edSchD2
    // editable and shows both.
    Turn();
    Add(u"453220"_s, u"Museum gift shop"_s);
    EXPECT_TRUE(Bed.Edit(u"edSchD2")->isReadOnly()) << "one activity takes the whole form amount";
    EXPECT_FALSE(Bed.Shown(u"sbSchDAll"));
    EXPECT_FALSE(Bed.Shown(u"edBalance"));
    EXPECT_TRUE(Bed.Shown(u"edTotal"));

    Add(u"541800"_s, u"Magazine advertising"_s);
    EXPECT_FALSE(Bed.Edit(u"edSchD2")->isReadOnly());
    EXPECT_TRUE(Bed.Shown(u"sbSchDAll"));
    EXPECT_TRUE(Bed.Shown(u"edBalance"));

    // Worked figures: with Schedule D picked and a form amount of 50000, row 0 is given 12345 and
    // row 1 is given 7655. After RecalcList the total is 12345 + 7655 = 20,000, the form shows
    // 50,000, and the balance left is 50000 − 20000 = 30,000.
    Bed.Pick(Bed.Control<TQoComboBox>(u"cmFedForm"_s), u"Schedule D"_s);
    Dm990T->ceT1CapGain->SetText(u"50000"_s);
    Bed.Select(u"ls", 0);
    Bed.Type(u"edSchD2", u"12345"_s);
    Bed.Select(u"ls", 1);
    Bed.Type(u"edSchD2", u"7655"_s);
    Dm990T->ceT1CapGain->SetText(u"50000"_s);
    Page()->RecalcList();
    EXPECT_EQ(Bed.Edit(u"edTotal")->text(), u"20,000"_s);
    EXPECT_EQ(Bed.Edit(u"edFromForm")->text(), u"50,000"_s);
    EXPECT_EQ(Bed.Edit(u"edBalance")->text(), u"30,000"_s);
    // The allocated amount stands right-justified in its column.
    EXPECT_EQ(Lines().value(0).section(u'\t', 2, 2), u"    12,345"_s);

    // Picking Form 4797 moves the page to sheet 1. No amount was allocated for that form, so the
    // total shows 0 or nothing and the first line's amount column is blank.
    Bed.Pick(Bed.Control<TQoComboBox>(u"cmFedForm"_s), u"Form 4797"_s);
    EXPECT_EQ(Page()->Sheet(), 1);
    EXPECT_TRUE(Bed.Edit(u"edTotal")->text() == u"0"_s || Bed.Edit(u"edTotal")->text().isEmpty());
    EXPECT_EQ(Lines().value(0).section(u'\t', 2, 2).trimmed(), QString());
}

// ---------------------------------------------------------------- enabling

TEST_F(SchAListPage, TheOrganizationsKindDecidesLinesAtPageTurn)
{
    struct {
        const char16_t* Section;
        const char16_t* TaxedAs;
        bool TrustLine, SocialClub;
    } cases[] = {
        {u"501(c)(3)", u"Corp", false, false},
        {u"501(c)(3)", u"Trust", true, false},
        {u"501(c)(7)", u"Corp", false, true},
        {u"501(c)(9)", u"Trust", true, true},
        {u"501(c)(17)", u"Corp", false, true},
    };
    Turn();
    // One activity is added first, because with none the lines below the list are disabled
    // whatever the kind (see the first test).
    Add(u"453220"_s, u"Museum gift shop"_s);
    for (const auto& c : cases) {
        const std::string name = QString::fromUtf16(c.Section).toStdString() + " " +
                                 QString::fromUtf16(c.TaxedAs).toStdString();
        Dm990T->ceGenTExmptSec->SetText(QString::fromUtf16(c.Section));
        Dm990T->ceGenTaxedAs->SetText(QString::fromUtf16(c.TaxedAs));
        // The kind is changed on Dm990T and then the page is turned again, since these lines are
        // decided when the page is turned.
        TurnAgain();
        EXPECT_EQ(Bed.Enabled(u"SEdit8"), c.TrustLine) << name;
        EXPECT_EQ(Bed.Enabled(u"SEdit62"), c.TrustLine) << name;
        EXPECT_EQ(Bed.Shown(u"sbPart4"), !c.SocialClub) << name;
        EXPECT_EQ(Bed.Shown(u"sbPart7"), c.SocialClub) << name;
        EXPECT_EQ(Bed.Enabled(u"SEdit19"), c.SocialClub) << name;
        EXPECT_EQ(Bed.Edit(u"SEdit10")->isReadOnly(), !c.SocialClub) << name;
        EXPECT_EQ(Bed.Control<QLabel>(u"lbLine6"_s)->text(),
                  c.SocialClub ? u"6  Gross rents"_s : u"6  Rent Income (Part 4)"_s)
            << name;
    }
}

TEST_F(SchAListPage, AmountsStandRightWithThousandsSeparators)
{
    Turn();
    Add(u"453220"_s, u"Museum gift shop"_s);
    // 1234567 is stored without separators but shown as 1,234,567. ShownAmount reads the shown
    // text back as the same number.
    Bed.Type(u"SEdit34", u"1234567"_s, Qt::Key_Tab);
    EXPECT_EQ(Rows().GetSchItem(0, u"Salaries")->Text(), u"1234567"_s);
    EXPECT_EQ(Bed.Edit(u"SEdit34")->text(), u"1,234,567"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit34"), 1234567);
    // The alignment check covers typed amounts and worked-out figures (SEdit55, edTotal) alike.
    for (const char16_t* edit : {u"SEdit1", u"SEdit34", u"SEdit55", u"edTotal", u"SEdit7"})
        EXPECT_TRUE(Bed.Edit(edit)->alignment() & Qt::AlignRight) << QString::fromUtf16(edit).toStdString();
}

// Tab from the first line goes through every entry of the activity.
TEST_F(SchAListPage, TabReachesEveryEntryOfTheActivity)
{
    Turn();
    Add(u"453220"_s, u"Museum gift shop"_s);
    Add(u"541800"_s, u"Magazine advertising"_s);
    Turn();
    TSEdit* first = Bed.Edit(u"SEdit1");
    first->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QStringList reached{Focused()};
    // The walk stops after 80 presses, or when focus leaves the application, so a Tab chain that
    // cycles short of an entry or drops the focus ends the loop instead of hanging the test.
    for (int step = 0; step < 80 && QApplication::focusWidget(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        reached << Focused();
    }
    for (const char16_t* entry : {u"SEdit1", u"SEdit2", u"edSchD2", u"ed47972", u"SEdit34", u"SEdit35", u"SEdit36",
                                  u"SEdit38", u"edZazOvrD", u"SEdit43", u"SEdit45", u"SEdit46", u"SEdit47",
                                  u"edAmortOvrA", u"SEdit7"})
        EXPECT_TRUE(reached.contains(QString::fromUtf16(entry))) << QString::fromUtf16(entry).toStdString();
    // SEdit55 is shown as a worked-out figure, so Tab must pass over it.
    EXPECT_FALSE(reached.contains(u"SEdit55"_s)) << "figures worked out take no stop";
}

// ---------------------------------------------------------------- leading on

TEST_F(SchAListPage, ASectionButtonOpensTheDetailPageAtItsSection)
{
    Turn();
    Add(u"453220"_s, u"Museum gift shop"_s);
    Turn();
    // sbPart4 turns to the support page with the focus on its add-rents button. GoBack must return
    // to the list page itself.
    Bed.Click(u"sbPart4"_s);
    ASSERT_NE(Bed.Page(), nullptr);
    EXPECT_EQ(Bed.Page()->objectName(), u"TFm990TSchASupport"_s);
    EXPECT_EQ(Focused(), u"bbAddRents"_s);
    Bed.GoBack();
    EXPECT_EQ(Bed.Page()->objectName(), u"TFm990TSchA"_s);
}

// An activity's note is e-filed only with the part and line it explains:
// the note editor takes both, and keeps them with the note.
TEST_F(SchAListPage, AnActivitysNoteTakesThePartAndLineItExplains)
{
    Turn();
    Add(u"453220"_s, u"Museum gift shop"_s);
    Turn();
    // The driver adds a note, finds the part and line edits by their captions, and fills them with
    // the description and text before OK. The note's part is stored as LineRef and its line as
    // RegRef in activity 0's notes table.
    TDialogDriver driver([](TQoDialog* dialog) {
        auto* editor = dynamic_cast<TFmNoteGroupEditor*>(dialog);
        ASSERT_NE(editor, nullptr);
        editor->AddNote();
        QLineEdit* part = NoteEditCaptioned(*editor, u"Part number:"_s);
        QLineEdit* line = NoteEditCaptioned(*editor, u"Line number:"_s);
        ASSERT_NE(part, nullptr);
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(part->isEnabled());
        part->setText(u"Part 1"_s);
        line->setText(u"Line 4a"_s);
        editor->edDescription->setText(u"Inventory"_s);
        editor->reNote->setPlainText(u"The shop's stock was counted at year end."_s);
        editor->OkClick();
    });
    Bed.Click(u"SpeedButton1"_s);
    ASSERT_EQ(driver.Shown, 1);
    TCalcSchedule* notes = Dm990T->Getso990TSchANotes(0);
    ASSERT_NE(notes, nullptr);
    ASSERT_EQ(notes->RowCount(), 1);
    EXPECT_EQ(notes->GetSchItem(0, u"LineRef")->Text(), u"Part 1"_s);
    EXPECT_EQ(notes->GetSchItem(0, u"RegRef")->Text(), u"Line 4a"_s);
    EXPECT_EQ(notes->GetSchItem(0, u"Description")->Text(), u"Inventory"_s);
    // After OK, SEdit41 shows "Attached" in place of an amount, marking that the activity has a
    // note.
    EXPECT_EQ(Bed.Edit(u"SEdit41")->text(), u"Attached"_s);
}

TEST_F(SchAListPage, TheNOLButtonOpensTheDialogOfTheYearForTheActivity)
{
    // Up to 2021 the button opens the older loss dialog; from 2022 it opens the _22 one.
    struct {
        int Year;
        bool Form22;
    } cases[] = {{2021, false}, {2022, true}, {2024, true}};
    for (const auto& c : cases) {
        // The year is set before Turn so the page is built for that year. The destructor sets it
        // back to 2024.
        TaxApi->SetReturnYear(c.Year);
        Turn();
        // The constructor runs once per test while this loop runs three times, so the two
        // activities are added only on the first pass and kept after that.
        if (Rows().RowCount() == 0) {
            Add(u"453220"_s, u"Museum gift shop"_s);
            Add(u"541800"_s, u"Magazine advertising"_s);
        }
        Bed.Select(u"ls", 1);
        QString opened;
        // -2 cannot be a row index, so a dialog that is not a TFmDg990TNOLBase leaves a value that
        // fails the check against 1.
        int activity = -2;
        TDialogDriver driver([&](TQoDialog* dialog) {
            opened = dialog->objectName();
            if (auto* nol = dynamic_cast<TFmDg990TNOLBase*>(dialog))
                activity = nol->SchAIndex;
            dialog->Close();
        });
        Bed.Click(u"sbNOL"_s);
        EXPECT_EQ(opened, c.Form22 ? u"TFmDg990TNOL_22"_s : u"TFmDg990TNOL"_s) << c.Year;
        // The selected second activity has index 1, and the dialog must receive that index as
        // SchAIndex.
        EXPECT_EQ(activity, 1) << c.Year;
    }
}

}  // namespace
