// The ownership lists of Schedule K driven as the preparer drives them: an
// identifying number or a percentage that cannot be is refused with the row
// keeping what it held, the name column's status text says whose names the
// list holds, the country is chosen by name and kept as its code, Cancel
// leaves the list as it was and a row added and left empty is not kept.
#include "modules/corp/pages/FmDgKOwners.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/GridTyping_fixture.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Drives the Schedule K page with the Schedule J form also loaded; each ownership list is opened
// by its button on the page.
class SchKOwnerDialogs : public TCorpPageTest {
protected:
    SchKOwnerDialogs() : TCorpPageTest(&TCDescriptors::InputSchK, &TCDescriptors::InputSchJ)
    {
        // All four lists are emptied first, so each test sees only the rows it adds.
        for (TCalcSchedule* table : {DmCClc->soCorpOwnsMe, DmCClc->soIndOwnsMe, DmCClc->soiOwnCorp, DmCClc->soiOwnPship})
            table->Clear();
    }
    // One row of a list, its fields by name.
    static void FillRows(TCalcSchedule& table, std::initializer_list<std::pair<const char16_t*, const char16_t*>> fields)
    {
        // Fields not named keep what AddRow gave them.
        const int row = table.AddRow();
        for (const auto& [field, value] : fields)
            table.GetSchItem(row, QString::fromUtf16(field))->SetText(QString::fromUtf16(value));
    }
    // Opens a line's list by its button and acts in the dialog.
    int Open(const char16_t* button, const std::function<void(TFmDgKOwnership&)>& act)
    {
        // The page is turned to Schedule K only when it is not already there.
        if (!Bed.Page() || Bed.Page()->Descriptor() != Bed.Forms().InputSchK)
            Turn();
        // act runs while the dialog is shown. A dialog of any other type fails the test, and Open
        // returns how many dialogs were shown.
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* d = dynamic_cast<TFmDgKOwnership*>(dialog);
            ASSERT_NE(d, nullptr);
            act(*d);
        });
        Bed.Click<QAbstractButton>(button);
        return driver.Shown;
    }
    // The column the cursor goes on to from this one.
    static int NextColumn(const TFmDgKOwnership& d, int column)
    {
        // The last column wraps to 0, as the assertion on where the cursor went expects.
        return column + 1 < d.Grid->columnCount() ? column + 1 : 0;
    }
    // Types into a cell and moves on to the next column.
    static void TypeCell(TFmDgKOwnership& d, int row, int column, const QString& text)
    {
        d.Grid->setCurrentCell(row, column);
        // The text is set on the item with no editor, and the cursor moves after it, so
        // GridSelectCell checks it on leaving.
        d.Grid->item(row, column)->setText(text);
        d.Grid->setCurrentCell(row, NextColumn(d, column));
        // Lets queued events run before the test looks at the grid.
        QApplication::processEvents();
    }
};

TEST_F(SchKOwnerDialogs, AnEinThatIsNotCompleteOrAPercentOver100IsRefusedAndTheRowKeepsItsOwn)
{
    // Each case gives the held value, the typed value and whether leaving the cell refuses it.
    // "12-34567" has 7 digits and "1234" has 4, so both EINs are refused; "150", "101" and "100.5"
    // are above 100.
    const struct {
        const char16_t* Button;
        int Column;
        const char16_t* Field;
        const char16_t* Held;
        const char16_t* Typed;
        bool Refused;
        const char16_t* Message;
    } cases[] = {
        {u"SpeedButton6", 1, u"EIN", u"98-7654321", u"12-3456789", false, nullptr},
        {u"SpeedButton6", 1, u"EIN", u"98-7654321", u"", false, nullptr},
        {u"SpeedButton6", 1, u"EIN", u"98-7654321", u"12-34567", true, u"The EIN must be entered in the format 99-9999999"},
        {u"SpeedButton6", 4, u"Percent", u"40", u"55.5", false, nullptr},
        {u"SpeedButton6", 4, u"Percent", u"40", u"150", true, u"\"% owned of voting stock\" must be a percentage from 0 to 100"},
        {u"SpeedButton5", 1, u"EIN", u"98-7654321", u"1234", true, u"The EIN must be entered in the format 99-9999999"},
        {u"SpeedButton5", 3, u"Percent", u"40", u"101", true,
         u"\"% owned in Profit/Loss or Capital\" must be a percentage from 0 to 100"},
        {u"SpeedButton7", 3, u"Percent", u"40", u"100.5", true, u"\"% owned of voting stock\" must be a percentage from 0 to 100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString(u"%1 %2"_s).arg(QString::fromUtf16(c.Button), QString::fromUtf16(c.Typed)).toStdString());
        // SpeedButton6 is the corporate owners list (percent at column 4), SpeedButton5 the
        // partnerships (percent at 3), and anything else the individuals list.
        TCalcSchedule& table = *(QStringView(c.Button) == u"SpeedButton6"   ? DmCClc->soCorpOwnsMe
                                 : QStringView(c.Button) == u"SpeedButton5" ? DmCClc->soiOwnPship
                                                                            : DmCClc->soIndOwnsMe);
        table.Clear();
        FillRows(table, {{u"Name", u"Harbor Holdings Inc"}, {c.Field, c.Held}});
        TMessageRecorder messages;
        Open(c.Button, [&](TFmDgKOwnership& d) {
            TypeCell(d, 0, c.Column, QString::fromUtf16(c.Typed));
            // A refusal keeps the cursor on the typed column; an accepted entry moves to the next
            // one.
            EXPECT_EQ(d.Grid->currentColumn(), c.Refused ? c.Column : NextColumn(d, c.Column));
            // OK still succeeds after a refusal, because the refused cell already holds its old
            // value again.
            d.sbOkay->click();
        });
        // A refusal gives exactly one message, and an accepted entry gives none.
        EXPECT_EQ(messages.Texts(), c.Refused ? QStringList{QString::fromUtf16(c.Message)} : QStringList())
            << messages.Texts().join(u" | "_s).toStdString();
        // The table holds the typed text if accepted and the held text if refused.
        EXPECT_EQ(table.GetSchItem(0, QString::fromUtf16(c.Field))->Text(),
                  QString::fromUtf16(c.Refused ? c.Held : c.Typed));
    }
}

// A percentage that is no number, typed and left by Tab in the row's last
// cell: the message, then that cell open again with what it holds selected.
// The move the Tab asked for is not made: no other cell opens for the
// next typing, and the owner's name stays as it was.
TEST_F(SchKOwnerDialogs, APercentageThatIsNoNumberKeepsItsCellForTheRetyping)
{
    FillRows(*DmCClc->soCorpOwnsMe, {{u"Name", u"Ann Walker"}, {u"EIN", u"98-7654321"}});
    Open(u"SpeedButton6", [&](TFmDgKOwnership& d) {
        ExpectRefusedEntryRetyped(d, 0, 4, u"35%"_s, QString(),
                                  u"The entry in \"% owned of voting stock\" on line 1 is not a number - Try again"_s,
                                  u"35"_s);
        QApplication::processEvents();
        d.sbOkay->click();
    });
    // The refusal left the Name cell in the same row untouched.
    EXPECT_EQ(DmCClc->soCorpOwnsMe->GetSchItem(0, u"Name"_s)->Text(), u"Ann Walker"_s);
    EXPECT_EQ(DmCClc->soCorpOwnsMe->GetSchItem(0, u"Percent"_s)->Text(), u"35"_s);
}

// Tab out of the last row's last cell goes on to a new row, as a list
// written down goes on; the rows above keep what they hold.
TEST_F(SchKOwnerDialogs, TabFromTheLastCellGoesOnToANewRow)
{
    // The one row has a name, so the Tab-past-end handler adds a row instead of leaving it to the
    // grid.
    FillRows(*DmCClc->soiOwnPship, {{u"Name", u"Bayfront Partners LP"}, {u"EIN", u"12-3456789"}, {u"Percent", u"40"}});
    Open(u"SpeedButton5", [&](TFmDgKOwnership& d) {
        d.activateWindow();
        d.Grid->setFocus();
        // Row 0, column 3 is the partnerships list's last column, the percent.
        MoveGridCursor(d, 0, 3);
        // 45 is a valid percentage, so the Tab goes through.
        EXPECT_TRUE(TypeThenTab(u"45"_s).isEmpty());
        EXPECT_EQ(d.Grid->rowCount(), 2);
        // The new row is row 1, and the cursor is on its name column.
        EXPECT_EQ(std::make_pair(d.Grid->currentRow(), d.Grid->currentColumn()), std::make_pair(1, 0));
        TypeThenTab(u"Harbor Trust"_s);
        QApplication::processEvents();
        d.sbOkay->click();
    });
    // Two rows are kept: the edited first one and the named new one.
    ASSERT_EQ(DmCClc->soiOwnPship->RowCount(), 2);
    EXPECT_EQ(DmCClc->soiOwnPship->GetSchItem(0, u"Name"_s)->Text(), u"Bayfront Partners LP"_s);
    EXPECT_EQ(DmCClc->soiOwnPship->GetSchItem(0, u"Percent"_s)->Text(), u"45"_s);
    EXPECT_EQ(DmCClc->soiOwnPship->GetSchItem(1, u"Name"_s)->Text(), u"Harbor Trust"_s);
}

// Each list's window says which line of Schedule K it is, whole.
TEST_F(SchKOwnerDialogs, EachListsTitleNamesItsLineAndReadsWhole)
{
    // SpeedButton7 and SpeedButton8 open the same voting stock dialog class on different tables.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"SpeedButton6", u"Schedule K, line 4a - Corporations owning the corporation"},
        {u"SpeedButton7", u"Schedule K, line 4b - Individuals and estates owning the corporation"},
        {u"SpeedButton8", u"Schedule K, line 5a - Corporations the corporation owns"},
        {u"SpeedButton5", u"Schedule K, line 5b - Partnerships and trusts the corporation owns"},
    };
    for (const auto& [button, caption] : cases) {
        SCOPED_TRACE(QString::fromUtf16(button).toStdString());
        // A lambda takes a copy: clang 14 captures no structured binding.
        const QString title = QString::fromUtf16(caption);
        Open(button, [&](TFmDgKOwnership& d) {
            EXPECT_EQ(d.windowTitle(), title);
            // FormShow widens the dialog to the title plus 160, which meets this plus 120 check.
            EXPECT_GE(d.width(), d.fontMetrics().horizontalAdvance(d.windowTitle()) + 120) << "room for the title";
            // Cancel, so the list is left as it was for the next case.
            d.sbCancel->click();
        });
    }
}

TEST_F(SchKOwnerDialogs, OkKeepsNoNumberTheCursorWasNeverMovedOff)
{
    FillRows(*DmCClc->soCorpOwnsMe, {{u"Name", u"Harbor Holdings Inc"}, {u"EIN", u"98-7654321"}});
    TMessageRecorder messages;
    bool stayed = false;
    Open(u"SpeedButton6", [&](TFmDgKOwnership& d) {
        // The cursor is put on the EIN cell first and never leaves it, so GridSelectCell makes no
        // check.
        d.Grid->setCurrentCell(0, 1);
        d.Grid->item(0, 1)->setText(u"98-76"_s);
        // Only the OK-time check sees the short EIN, and it refuses the close.
        d.sbOkay->click();
        // Checks that the refused OK left the dialog open, whether judged by visibility or a
        // result of 0.
        stayed = d.isVisible() || d.ResultByte() == 0;
        // Cancel is what closes it in the end, so the stored EIN is the seeded one.
        d.sbCancel->click();
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(messages.Texts(), QStringList{u"The EIN must be entered in the format 99-9999999 (line 1)"_s})
        << messages.Texts().join(u" | "_s).toStdString();
    EXPECT_EQ(DmCClc->soCorpOwnsMe->GetSchItem(0, u"EIN"_s)->Text(), u"98-7654321"_s);
}

TEST_F(SchKOwnerDialogs, TheVotingStockListTakesAnSsnOrAnEinInTheirFormats)
{
    const struct {
        const char16_t* Typed;
        bool Passes;
    } cases[] = {{u"123-45-6789", true}, {u"12-3456789", true},  {u"", true},
                 {u"1234-56789", false}, {u"12-345678", false},  {u"123-45-678", false},
                 {u"123456789", false},  {u"12-34-56789", false}, {u"1-2-3456789", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
        DmCClc->soIndOwnsMe->Clear();
        // The row is seeded with an SSN, which a refused entry goes back to.
        FillRows(*DmCClc->soIndOwnsMe, {{u"Name", u"Dana Reyes"}, {u"EIN", u"987-65-4321"}});
        TMessageRecorder messages;
        Open(u"SpeedButton7", [&](TFmDgKOwnership& d) {
            TypeCell(d, 0, 1, QString::fromUtf16(c.Typed));
            // TypeCell already moved off the cell, so a refusal came before OK and the message
            // list holds only that one.
            d.sbOkay->click();
        });
        EXPECT_EQ(messages.Texts(),
                  c.Passes ? QStringList()
                           : QStringList{u"You must enter SSNs in the format 999-99-9999 and EINs in the format 99-9999999"_s});
        EXPECT_EQ(DmCClc->soIndOwnsMe->GetSchItem(0, u"EIN"_s)->Text(),
                  c.Passes ? QString::fromUtf16(c.Typed) : u"987-65-4321"_s);
    }
}

TEST_F(SchKOwnerDialogs, TheStatusLineSaysWhatEachColumnHolds)
{
    const struct {
        const char16_t* Button;
        QStringList Texts;
    } cases[] = {
        {u"SpeedButton6",
         {u"Name of corporate owner / voting stock holder"_s, u"FEIN"_s, u"Entity type"_s, u"Country of organization"_s,
          u"Percentage owned of voting stock"_s}},
        {u"SpeedButton7",
         {u"Name of individual or estate"_s, u"FEIN"_s, u"Country of organization"_s,
          u"Percentage owned of voting stock"_s}},
        {u"SpeedButton8",
         {u"Name of company"_s, u"FEIN"_s, u"Country of organization"_s, u"Percentage owned of voting stock"_s}},
        {u"SpeedButton5",
         {u"Name of partnership or trust"_s, u"FEIN"_s, u"Country of organization"_s,
          u"Percentage owned in profit, loss or capital"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Button).toStdString());
        QStringList shown;
        ASSERT_EQ(Open(c.Button,
                       [&](TFmDgKOwnership& d) {
                           // Insert adds row 0 in the empty list, so there is a cell for each
                           // column to stand on.
                           d.sbInsert->click();
                           for (int column = 0; column < c.Texts.size(); ++column) {
                               // Each move runs ChangeStatusBar for the column reached.
                               d.Grid->setCurrentCell(0, column);
                               shown << d.PnStatusBar->text();
                           }
                           d.sbCancel->click();
                       }),
                  1);
        EXPECT_EQ(shown, c.Texts) << shown.join(u" | "_s).toStdString();
    }
    // Every list is empty after Cancel, so none of the rows inserted above was kept.
    for (TCalcSchedule* table : {DmCClc->soCorpOwnsMe, DmCClc->soIndOwnsMe, DmCClc->soiOwnCorp, DmCClc->soiOwnPship})
        EXPECT_EQ(table->RowCount(), 0) << "Cancel kept no row";
}

TEST_F(SchKOwnerDialogs, TheCountryIsChosenByNameAndKeptAsItsCode)
{
    // CA is seeded as the stored code, not as a name.
    FillRows(*DmCClc->soiOwnPship, {{u"Name", u"Bayfront Partners LP"}, {u"Country", u"CA"}});
    Open(u"SpeedButton5", [&](TFmDgKOwnership& d) {
        d.Grid->setCurrentCell(0, 2);
        d.Grid->editItem(d.Grid->item(0, 2));
        // The editor is found by the object name the delegate gave it.
        auto* combo = d.Grid->findChild<QComboBox*>(u"cmCountry"_s);
        ASSERT_NE(combo, nullptr);
        // setEditorData found the item by its CA data, so the name shows.
        EXPECT_EQ(combo->currentText(), u"Canada"_s) << "the stored code shows by its name";
        combo->setCurrentIndex(combo->findText(u"Mexico"_s));
        // Moving the cursor off the cell commits the editor through setModelData.
        d.Grid->setCurrentCell(0, 3);
        QApplication::processEvents();
        d.sbOkay->click();
    });
    // The name chosen is stored as its code.
    EXPECT_EQ(DmCClc->soiOwnPship->GetSchItem(0, u"Country"_s)->Text(), u"MX"_s);
}

// Owners and holdings are mostly American: typing "US" or "U" lands on the
// United States, never on Uganda, and keeps its code.
TEST_F(SchKOwnerDialogs, TypingUsPicksTheUnitedStates)
{
    for (const char* typed : {"US", "u"}) {
        SCOPED_TRACE(typed);
        // Each run starts from a row with no country, so only the typing picks one.
        DmCClc->soiOwnCorp->Clear();
        FillRows(*DmCClc->soiOwnCorp, {{u"Name", u"Dock Parts Inc"}});
        Open(u"SpeedButton8", [&](TFmDgKOwnership& d) {
            d.Grid->setCurrentCell(0, 2);
            d.Grid->editItem(d.Grid->item(0, 2));
            auto* combo = d.Grid->findChild<QComboBox*>(u"cmCountry"_s);
            ASSERT_NE(combo, nullptr);
            // Keys are sent to the closed combo box itself, as typing in the cell would.
            QTest::keyClicks(combo, QString::fromLatin1(typed));
            EXPECT_EQ(combo->currentText(), u"United States"_s);
            d.Grid->setCurrentCell(0, 3);
            QApplication::processEvents();
            d.sbOkay->click();
        });
        // The stored value is the code US.
        EXPECT_EQ(DmCClc->soiOwnCorp->GetSchItem(0, u"Country"_s)->Text(), u"US"_s);
    }
}

TEST_F(SchKOwnerDialogs, CancelLeavesTheListAsItWasAndAnEmptyRowIsNotKept)
{
    FillRows(*DmCClc->soCorpOwnsMe, {{u"Name", u"Harbor Holdings Inc"}, {u"EIN", u"98-7654321"}, {u"Percent", u"60"}});
    Open(u"SpeedButton6", [&](TFmDgKOwnership& d) {
        // The edit to row 0 and the new row 1 are both made before Cancel.
        TypeCell(d, 0, 0, u"Bay Holdings Inc"_s);
        d.sbInsert->click();
        d.Grid->item(1, 0)->setText(u"Pier Capital LLC"_s);
        d.sbCancel->click();
    });
    // Cancel dropped the new row and the edit to row 0.
    ASSERT_EQ(DmCClc->soCorpOwnsMe->RowCount(), 1);
    EXPECT_EQ(DmCClc->soCorpOwnsMe->GetSchItem(0, u"Name"_s)->Text(), u"Harbor Holdings Inc"_s);

    Open(u"SpeedButton6", [&](TFmDgKOwnership& d) {
        // With one row, the last row FormShow moves the cursor to is row 0.
        EXPECT_EQ(d.Grid->currentRow(), 0) << "opened on the last row";
        d.sbInsert->click();
        d.sbInsert->click();
        // Two inserts give rows 1 and 2, and only row 2 is named.
        d.Grid->item(2, 0)->setText(u"Pier Capital LLC"_s);
        d.sbOkay->click();
    });
    // OK keeps two rows: the empty row 1 is dropped and the named row moves up to row 1.
    ASSERT_EQ(DmCClc->soCorpOwnsMe->RowCount(), 2);
    EXPECT_EQ(DmCClc->soCorpOwnsMe->GetSchItem(1, u"Name"_s)->Text(), u"Pier Capital LLC"_s);
}

}  // namespace
