// Schedule I page: the food bank's grants through the list, the controls a
// recipient kind calls for, grants added, typed, moved through and deleted,
// refused amounts and the two explanations.
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/Notes.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/pages/Fm990SchI_10.h"
#include "modules/exempt/pages/PageBed_fixture.h"
#include "modules/exempt/print/PrintSlots.h"
#include "modules/exempt/schedules/DemoSchI_fixture.h"
#include "modules/exempt/schedules/Dm990SchICalc.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every control of a grant's row, and the kinds of recipient it serves.
const struct {
    // Control is the object name the fixture looks up. Org and Indiv say for which recipient kind
    // the control is enabled; both true means either kind, so SEdit15 is enabled for any kind
    // while SEdit3 is enabled only for individuals.
    const char16_t* Control;
    bool Org;
    bool Indiv;
} kRowControls[] = {
    {u"cmBusName2", true, false}, {u"SEdit1", true, false},  {u"SEdit2", true, false},  {u"SEdit4", true, false},
    {u"cmState", true, false},    {u"SEdit5", true, false},  {u"SEdit6", true, false},  {u"QoComboBox1", true, false},
    {u"SEdit19", true, false},    {u"SEdit3", false, true},  {u"SEdit7", false, true},  {u"SEdit15", true, true},
    {u"SEdit16", true, true},     {u"SEdit17", true, true},  {u"SEdit18", true, true},
};

// Every test starts from the demo grants and reaches the page's controls by object name through
// Bed.
class SchIPage : public TPageTest {
protected:
    // The demo grants are filled before any test turns the page, so the first TurnAgain shows four
    // grants.
    SchIPage() : TPageTest(&TNDescriptors::InputSchI, &TNDescriptors::InputPart9) { FillDemoSchI(); }

    // Current is the row the page's controls show and edit.
    TCalcSchedule* Grants() const { return Dm990SchI->soSchIGrants; }
    QString Cell(int row, QStringView column) const { return Dm990SchI->Cell(row, column); }
    // Each line is the name or type of grant, a tab, the cash amount, a tab, and the non-cash
    // amount.
    QStringList Lines() const { return Bed.Control<TRkTabbedListBox>(u"ls"_s)->Lines(); }
    QString Focused() const
    {
        // An empty name when nothing has focus lets a focus check fail as a plain mismatch.
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

    // The row controls enabled exactly as the kinds say; the recipient
    // boxes whenever there is a grant.
    void ExpectEnabledFor(bool org, bool indiv, bool grant = true)
    {
        // A control is expected enabled only if a requested kind matches one it serves. With
        // org=true and indiv=false, SEdit3 (false, true) must be disabled and SEdit15 (true, true)
        // enabled; with both false every row control must be disabled.
        for (const auto& c : kRowControls)
            EXPECT_EQ(Bed.Enabled(c.Control), (org && c.Org) || (indiv && c.Indiv))
                << QString::fromUtf16(c.Control).toStdString();
        // The three recipient boxes depend only on whether there is a grant, not on its kind.
        for (const char16_t* box : {u"QoCheckBox2", u"QoCheckBox3", u"QoCheckBox4"})
            EXPECT_EQ(Bed.Enabled(box), grant) << QString::fromUtf16(box).toStdString();
    }
};

TEST_F(SchIPage, TheListShowsEveryGrantWithItsAmountsAndTheRowsControlsFollowItsKind)
{
    ASSERT_NE(TurnAgain(), nullptr);
    ASSERT_EQ(Grants()->RowCount(), 4);
    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), 4);
    // Each amount is padded to eight characters: three spaces before "6,000" and three before
    // "4,500".
    EXPECT_EQ(lines.front(), u"Eastside Community Pantry\t   6,000\t   4,500"_s) << "amounts right-aligned, separated";
    // An individuals' row puts its type of grant where an organization's row puts its name, since
    // both use NameTypeGrant.
    EXPECT_EQ(lines.back().section(u'\t', 0, 0), u"Emergency grocery assistance"_s);
    EXPECT_TRUE(Bed.Enabled(u"bbDelete"));

    const struct {
        int Row;
        bool Org, Indiv;
    } rows[] = {{0, true, false}, {3, false, true}, {2, true, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Row);
        Bed.Select(u"ls", r.Row);
        EXPECT_EQ(Grants()->Current(), r.Row);
        ExpectEnabledFor(r.Org, r.Indiv);
        // The cash edit follows the selection and shows the stored amount in its display form.
        EXPECT_EQ(Bed.Edit(u"SEdit15")->text(), AmountDisplay(Cell(r.Row, u"AmtCash")));
        EXPECT_EQ(Bed.Edit(u"SEdit15")->alignment() & Qt::AlignRight, Qt::AlignRight);
    }
    // The page opens again on the grant the preparer left it at.
    ASSERT_NE(TurnAgain(), nullptr);
    // Row 2 was the last one selected in the loop above.
    EXPECT_EQ(Bed.Control<TRkTabbedListBox>(u"ls"_s)->currentRow(), 2);
    ExpectEnabledFor(true, false);
}

TEST_F(SchIPage, AnAddedGrantIsTypedIntoTheGridAndThePrintedScheduleFollows)
{
    ASSERT_NE(TurnAgain(), nullptr);
    // The new grant is appended and becomes current, so it is row 4 of 5.
    Bed.Click<QPushButton>(u"bbAdd"_s);
    ASSERT_EQ(Grants()->RowCount(), 5);
    EXPECT_EQ(Grants()->Current(), 4);
    EXPECT_EQ(Cell(4, u"NameTypeGrant"), QString()) << "nothing the typing adds to";
    EXPECT_EQ(Cell(4, u"BusOrIndiv"), u"Business Name:"_s);
    EXPECT_EQ(Focused(), u"QoCheckBox2"_s) << "the kind is chosen first";
    // With no kind chosen every row control is disabled, but the recipient boxes stay enabled.
    ExpectEnabledFor(false, false);

    // QoCheckBox3 stands for an organization.
    Bed.Click<TQoCheckBox>(u"QoCheckBox3");
    EXPECT_EQ(Cell(4, u"SourceCbox"), u"Organization"_s);
    ExpectEnabledFor(true, false);
    // The list line keeps an empty name until the name edit is left.
    EXPECT_EQ(Lines().value(4).section(u'\t', 0, 0), QString());
    // A click into the name and what is typed there is the name.
    TSEdit* name = Bed.Edit(u"SEdit1");
    // The click lands near the right end of the name edit.
    QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(name->width() - 4, name->height() / 2));
    ASSERT_EQ(Focused(), u"SEdit1"_s);
    TypeText(name, u"Severn River Youth League"_s);
    // Leaving the name edit is what moves the name to the row and redraws its list line.
    PressKey(name, Qt::Key_Tab);
    // The nine typed digits are stored with a hyphen after the second, "52-1234567".
    Bed.Type(u"SEdit6", u"521234567"_s);
    Bed.Pick(Bed.Control<TQoComboBox>(u"QoComboBox1"_s), u"501(c)(4)"_s);
    Bed.Type(u"SEdit15", u"1250"_s);
    // A typed separator is dropped in the stored value: "12,500" is kept as "12500".
    Bed.Type(u"SEdit16", u"12,500"_s, Qt::Key_Tab);
    EXPECT_EQ(Cell(4, u"NameTypeGrant"), u"Severn River Youth League"_s);
    EXPECT_EQ(Cell(4, u"EINRcip"), u"52-1234567"_s);
    EXPECT_EQ(Cell(4, u"IRCcode"), u"501(c)(4)"_s);
    EXPECT_EQ(Cell(4, u"AmtCash"), u"1250"_s);
    EXPECT_EQ(Cell(4, u"AmtNonCash"), u"12500"_s);
    EXPECT_EQ(Bed.Edit(u"SEdit16")->text(), u"12,500"_s) << "separators shown once left";
    // "1,250" takes three padding spaces and "12,500" two, so both amounts fill eight characters.
    EXPECT_EQ(Lines().value(4), u"Severn River Youth League\t   1,250\t  12,500"_s);
    EXPECT_EQ(Lines().size(), 5);

    // Part II prints the fourth organization on its fourth line and counts
    // it among the organizations that are not 501(c)(3).
    Bed.Forms().PrintSchI1->DoOnPrint();
    EXPECT_EQ(PrintSlots::Slot(40)->Text(), u"501(c)(4)"_s);
    EXPECT_EQ(PrintSlots::Slot(41)->AsAmount(), 1250);
    EXPECT_EQ(PrintSlots::Slot(127)->AsAmount(), 1);

    // The same row made a grant to individuals: its type is the same field,
    // and what only organizations have stays for a change of mind.
    Bed.Click<TQoCheckBox>(u"QoCheckBox4");
    // QoCheckBox4 stands for individuals.
    EXPECT_EQ(Cell(4, u"SourceCbox"), u"Individual"_s);
    ExpectEnabledFor(false, true);
    // The type edit shows the same NameTypeGrant text the name edit held.
    EXPECT_EQ(Bed.Edit(u"SEdit3")->text(), u"Severn River Youth League"_s);
    Bed.Type(u"SEdit3", u"Summer meal vouchers"_s);
    EXPECT_EQ(Cell(4, u"NameTypeGrant"), u"Summer meal vouchers"_s);
    EXPECT_EQ(Lines().value(4).section(u'\t', 0, 0), u"Summer meal vouchers"_s);
    // The EIN stays in the row though its edit is now disabled.
    EXPECT_EQ(Cell(4, u"EINRcip"), u"52-1234567"_s);
    Bed.Type(u"SEdit7", u"40"_s);
    EXPECT_EQ(Cell(4, u"NumRecips"), u"40"_s);
}

TEST_F(SchIPage, ARowWithoutAKindOffersOnlyTheRecipientBoxes)
{
    // The kind is cleared before the page is turned, so the page reads a row without one.
    Grants()->GetSchItem(1, u"SourceCbox")->SetText(QString());
    ASSERT_NE(TurnAgain(), nullptr);
    Bed.Select(u"ls", 1);
    ExpectEnabledFor(false, false);
    EXPECT_EQ(Bed.Edit(u"SEdit1")->text(), Cell(1, u"NameTypeGrant")) << "disabled, not emptied";
}

TEST_F(SchIPage, EveryFieldOfAGrantIsReachedByTab)
{
    ASSERT_NE(TurnAgain(), nullptr);
    const struct {
        int Row;
        QStringList Order;
    } cases[] = {
        {0, {u"QoCheckBox2"_s, u"QoCheckBox3"_s, u"QoCheckBox4"_s, u"SEdit1"_s, u"SEdit2"_s, u"SEdit4"_s,
             u"cmState"_s, u"SEdit5"_s, u"SEdit6"_s, u"QoComboBox1"_s, u"SEdit15"_s, u"SEdit16"_s, u"SEdit17"_s,
             u"SEdit18"_s, u"SEdit19"_s}},
        {3, {u"QoCheckBox2"_s, u"QoCheckBox3"_s, u"QoCheckBox4"_s, u"SEdit3"_s, u"SEdit7"_s, u"SEdit15"_s,
             u"SEdit16"_s, u"SEdit17"_s, u"SEdit18"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Row);
        Bed.Select(u"ls", c.Row);
        // Tabbing starts from the first recipient box.
        Bed.Control<QWidget>(u"QoCheckBox2")->setFocus(Qt::TabFocusReason);
        QStringList order{Focused()};
        // Only as many steps are taken as names are expected; a different order shows up as a
        // mismatch below.
        while (order.size() < c.Order.size()) {
            PressKeyOnFocus(Qt::Key_Tab);
            order << Focused();
        }
        EXPECT_EQ(order, c.Order);
    }
    // Tabbing past the last field must not add a grant.
    EXPECT_EQ(Grants()->RowCount(), 4);
}

TEST_F(SchIPage, MovingThroughTheListNeverAddsAGrant)
{
    const struct {
        const char* Name;
        bool Empty;
    } cases[] = {{"the demo grants", false}, {"no grants", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Empty)
            Grants()->Clear();
        const int rows = Grants()->RowCount();
        ASSERT_NE(TurnAgain(), nullptr);
        auto* list = Bed.Control<TRkTabbedListBox>(u"ls"_s);
        list->setFocus(Qt::TabFocusReason);
        // Five Down presses are more than the four demo rows, so the moves run past the end of the
        // list.
        for (int key : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                        Qt::Key_End, Qt::Key_Up, Qt::Key_PageDown})
            PressKey(list, key);
        // Twenty-five tabs are more than the fifteen row controls and three recipient boxes
        // together.
        for (int step = 0; step < 25; ++step)
            PressKeyOnFocus(Qt::Key_Tab);
        // Turning again redraws the list from the schedule, so the counts below are the stored
        // ones.
        ASSERT_NE(TurnAgain(), nullptr);
        EXPECT_EQ(Grants()->RowCount(), rows);
        EXPECT_EQ(Lines().size(), rows);
        // With no grants, delete and the recipient boxes are disabled and the name edit stays
        // empty.
        if (c.Empty) {
            EXPECT_FALSE(Bed.Enabled(u"bbDelete"));
            ExpectEnabledFor(false, false, false);
            EXPECT_TRUE(Bed.Edit(u"SEdit1")->text().isEmpty());
        }
    }
}

TEST_F(SchIPage, DeletingAGrantAsksFirst)
{
    ASSERT_NE(TurnAgain(), nullptr);
    Bed.Select(u"ls", 1);
    // Row 2's name is taken before deleting because that grant moves up into row 1.
    const QString third = Cell(2, u"NameTypeGrant");
    {
        TMessageRecorder messages;
        // Answering No must leave all four grants.
        messages.Answers = {mrNo};
        Bed.Click<QPushButton>(u"bbDelete"_s);
        ASSERT_EQ(messages.Messages.size(), 1u);
        EXPECT_EQ(messages.Messages.front().Type, TMsgDlgType::mtConfirmation);
        // The confirmation names the grant being deleted.
        EXPECT_TRUE(messages.Messages.front().Text.contains(u"St. Anne's Food Closet"_s));
        EXPECT_EQ(Grants()->RowCount(), 4);
    }
    {
        TMessageRecorder messages;
        messages.Answers = {mrYes};
        Bed.Click<QPushButton>(u"bbDelete"_s);
        EXPECT_EQ(Grants()->RowCount(), 3);
        EXPECT_EQ(Lines().size(), 3);
        EXPECT_EQ(Cell(1, u"NameTypeGrant"), third);
        EXPECT_EQ(Bed.Edit(u"SEdit1")->text(), third) << "the grant that took its place is shown";
    }
    {
        auto* list = Bed.Control<TRkTabbedListBox>(u"ls"_s);
        // With no current row, delete asks nothing and only reports that no item is selected.
        list->clearSelection();
        list->setCurrentRow(-1);
        TMessageRecorder messages;
        Bed.Click<QPushButton>(u"bbDelete"_s);
        EXPECT_EQ(messages.Texts(), QStringList{u"No item selected"_s});
        EXPECT_EQ(Grants()->RowCount(), 3);
    }
}

TEST_F(SchIPage, AnAmountThatIsNoNumberIsRefusedNamingTheFieldAndTheOldAmountStays)
{
    ASSERT_NE(TurnAgain(), nullptr);
    Bed.Select(u"ls", 0);
    const struct {
        const char16_t* Control;
        const char16_t* Column;
        const char* Field;
    } cases[] = {{u"SEdit15", u"AmtCash", "\"Amount of cash grant\""},
                 {u"SEdit16", u"AmtNonCash", "\"Amount of non-cash assistance\""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field);
        const QString before = Cell(0, c.Column);
        const QString line = Lines().front();
        TMessageCatcher messages;
        // "4,50" puts the separator in the wrong place, so it does not read as a number.
        Bed.Type(c.Control, u"4,50"_s);
        EXPECT_EQ(Cell(0, c.Column), before);
        EXPECT_EQ(Lines().front(), line);
        const QStringList told = messages.Take();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told.front().contains(QString::fromUtf8(c.Field))) << told.front().toStdString();
        // The old amount is put back and the edit left, so the refused text does not carry into
        // the next case.
        Bed.Edit(c.Control)->setText(AmountDisplay(before));
        PressKey(Bed.Edit(c.Control), Qt::Key_Tab);
    }
    EXPECT_EQ(Grants()->RowCount(), 4);
}

TEST_F(SchIPage, EachExplanationOpensFromItsIndicatorAndACancelledOneLeavesNothing)
{
    ASSERT_NE(TurnAgain(), nullptr);
    const struct {
        const char16_t* Indicator;
        const QString& Key;
        const char* Title;
    } cases[] = {{u"SEdit25", TDm990SchI::NotRequiredKey, "Explain why Schedule I is not required"},
                 {u"SEdit8", TDm990SchI::ProceduresKey,
                  "Describe grant monitoring procedures and any other additional information."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Title);
        // The explanation is cancelled first and confirmed second, so a note exists only after OK.
        for (const bool ok : {false, true}) {
            QString title;
            // The driver acts on the dialog once it is shown: it records the title, types a note
            // and then clicks OK or Cancel.
            TDialogDriver driver([&](TQoDialog* dialog) {
                title = dialog->windowTitle();
                if (auto* note = dialog->findChild<QTextEdit*>()) note->setPlainText(u"Site visits each quarter"_s);
                ok ? dialog->OkClick() : dialog->CancelClick();
            });
            Bed.Detail(c.Indicator);
            EXPECT_EQ(driver.Shown, 1);
            EXPECT_EQ(title, QString::fromUtf8(c.Title));
            EXPECT_EQ(TProgramNote::HasExplanation(DmFed->soNotes, c.Key), ok);
            // The indicator reads "Attached" only once a note has been kept.
            EXPECT_EQ(Bed.Edit(c.Indicator)->text(), ok ? u"Attached"_s : QString());
        }
    }
    // The marks come from the notes when the page is turned to again.
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_EQ(Bed.Edit(u"SEdit25")->text(), u"Attached"_s);
    EXPECT_EQ(Bed.Edit(u"SEdit8")->text(), u"Attached"_s);
}

}  // namespace
