// Schedule N page: assets added and typed into the one list of both parts,
// the questions each asset's disposition opens, a refused date, the
// explanations and a deletion that asks first.
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/Notes.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/pages/Fm990SchN_10.h"
#include "modules/exempt/pages/PageBed_fixture.h"
#include "modules/exempt/schedules/Dm990SchNCalc.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const char16_t* const kLine2[] = {u"lb2",   u"lb2a",  u"lb2d",  u"lb2e",  u"cbox3", u"cbox4",
                                  u"cbox5", u"cbox6", u"cbox7", u"cbox8", u"cbox9", u"cbox10"};
const char16_t* const kLines3To6[] = {u"lb3",    u"lb4a",   u"lb6b",   u"lb6c",   u"cbox11", u"cbox12", u"cbox13",
                                      u"cbox14", u"cbox15", u"cbox16", u"cbox17", u"cbox18", u"cbox19", u"cbox20",
                                      u"cbox21", u"cbox22", u"sb3",    u"SEdit7"};

// Each test starts on the Schedule N input page, with cersOrgTerminated already set to "Y". The
// helpers read state rather than widgets: the schedule's rows through Dm990SchN, the "ls" list
// box's lines, and the name of the focused widget.
class SchNPage : public TPageTest {
protected:
    SchNPage() : TPageTest(&TNDescriptors::InputSchN, &TNDescriptors::InputPart4)
    {
        DmNClc->cersOrgTerminated->SetText(u"Y"_s);
    }

    TCalcSchedule* Assets() const { return Dm990SchN->soSchN; }
    // Rows are counted from 0 in the order the assets were added. The column is a schedule column
    // name, not a control name.
    QString Cell(int row, QStringView column) const { return Dm990SchN->Cell(row, column); }
    // Each line holds tab-separated fields, with the description first and the name after it, as
    // the typing test checks.
    QStringList Lines() const { return Bed.Control<TRkTabbedListBox>(u"ls"_s)->Lines(); }
    // Gives an empty name when no widget has focus, so a lost focus shows up as a failed
    // comparison instead of a null dereference.
    QString Focused() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    // Streams the control's name with each failure, so a mismatch says which box of the array was
    // wrong.
    template <size_t N>
    void ExpectEnabled(const char16_t* const (&names)[N], bool on)
    {
        for (const char16_t* name : names)
            EXPECT_EQ(Bed.Enabled(name), on) << QString::fromUtf16(name).toStdString();
    }
    // A Part I asset and a Part II asset, the first one current.
    TPageForm* TwoAssets()
    {
        // Clicking cbox1 makes the first asset's disposition "Total" and clicking cbox2 makes the
        // second one "Significant", as the next test checks.
        TPageForm* page = TurnAgain();
        Bed.Click<QPushButton>(u"bbAdd"_s);
        Bed.Click<TQoCheckBox>(u"cbox1");
        Bed.Click<QPushButton>(u"bbAdd"_s);
        Bed.Click<TQoCheckBox>(u"cbox2");
        Bed.Select(u"ls", 0);
        return page;
    }
};

TEST_F(SchNPage, ANewAssetHasNoPartAndLeavesTheQuestionsClosed)
{
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_FALSE(Bed.Enabled(u"bbDelete"));
    ExpectEnabled(kLine2, false);
    Bed.Click<QPushButton>(u"bbAdd"_s);
    ASSERT_EQ(Assets()->RowCount(), 1);
    EXPECT_EQ(Cell(0, u"Description"), u"Description"_s);
    EXPECT_EQ(Cell(0, u"BusOrIndiv"), u"Business Name:"_s);
    EXPECT_TRUE(Cell(0, u"Disposition").isEmpty());
    // The list line's first tab field follows the row's description cell.
    EXPECT_EQ(Lines().value(0).section(u'\t', 0, 0), u"Description"_s);
    EXPECT_TRUE(Bed.Enabled(u"bbDelete"));
    ExpectEnabled(kLine2, false);
    ExpectEnabled(kLines3To6, false);
}

TEST_F(SchNPage, EachAssetsPartOpensItsQuestions)
{
    ASSERT_NE(TwoAssets(), nullptr);
    EXPECT_EQ(Cell(0, u"Disposition"), u"Total"_s);
    EXPECT_EQ(Cell(1, u"Disposition"), u"Significant"_s);
    struct {
        const char* Name;
        int Row;
        bool Lines3To6;
        const QString& Line2d;
    } cases[] = {
        {"Part I", 0, true, TFm990SchN_10::Line2dOnLiquidation},
        {"Part II", 1, false, TFm990SchN_10::Line2dOnDisposition},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The page is turned again before each selection, so the enabled states come from a page
        // turn plus one selection.
        ASSERT_NE(TurnAgain(), nullptr);
        Bed.Select(u"ls", c.Row);
        ExpectEnabled(kLine2, true);
        ExpectEnabled(kLines3To6, c.Lines3To6);
        EXPECT_EQ(Bed.Control<QLabel>(u"lb2d2")->text(), c.Line2d);
    }
}

TEST_F(SchNPage, AnswersOpenTheirExplanations)
{
    ASSERT_NE(TwoAssets(), nullptr);
    struct {
        const char* Name;
        int Row;
        const char16_t* Click;  // a box of the page, none: as the row stands
        bool Line2e, Line3;
    } steps[] = {
        {"nothing answered", 0, nullptr, false, false},
        {"line 2c Yes", 0, u"cbox7", true, false},
        {"line 3 No", 0, u"cbox12", true, true},
        {"line 2c No", 0, u"cbox8", false, true},
        // Line 3 belongs to Part I: a Part II asset does not open it.
        {"a Part II asset", 1, nullptr, false, false},
        {"line 2a Yes on the Part II asset", 1, u"cbox3", true, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Name);
        Bed.Select(u"ls", s.Row);
        if (s.Click)
            Bed.Click<TQoCheckBox>(s.Click);
        EXPECT_EQ(Bed.Enabled(u"sb1"), s.Line2e);
        EXPECT_EQ(Bed.Enabled(u"SEdit18"), s.Line2e);
        EXPECT_EQ(Bed.Enabled(u"sb2"), s.Line3);
        EXPECT_EQ(Bed.Enabled(u"SEdit3"), s.Line3);
    }
    // The clicks reach the data module, not only the screen: these three answers hold after the
    // last step.
    EXPECT_EQ(Dm990SchN->ceOwnerSucc->Text(), u"N"_s);
    EXPECT_EQ(Dm990SchN->ceDistGovYN->Text(), u"N"_s);
    EXPECT_EQ(Dm990SchN->ceDirector->Text(), u"Y"_s);
}

// Typing converts some entries before they are stored. The six digits "063023" become "06/30/23",
// and the nine EIN digits gain a hyphen after the second one.
TEST_F(SchNPage, AnAssetIsTypedIntoTheTableAndItsListLine)
{
    ASSERT_NE(TwoAssets(), nullptr);
    Bed.Type(u"SEdit8", u"Office building"_s);
    Bed.Type(u"SEdit9", u"063023"_s);
    Bed.Type(u"SEdit10", u"3,000,000,000"_s);
    Bed.Type(u"SEdit17", u"Appraisal"_s);
    Bed.Type(u"SEdit1", u"Harbor Housing Trust"_s);
    Bed.Type(u"SEdit2", u"40 Quay St"_s);
    Bed.Type(u"SEdit4", u"Dover"_s);
    Bed.Type(u"SEdit6", u"123456789"_s);
    Bed.Pick(Bed.Control<TQoComboBox>(u"QoComboBox1"_s), u"501(c)(3)"_s);
    Bed.Pick(Bed.Control<TQoComboBox>(u"QoComboBox2"_s), u"Trust"_s);
    EXPECT_EQ(Cell(0, u"Description"), u"Office building"_s);
    EXPECT_EQ(Cell(0, u"DateDist"), u"06/30/23"_s);
    // Past what 32 bits hold.
    EXPECT_EQ(Assets()->GetSchItem(0, u"FMVDist")->AsAmount(), Q_INT64_C(3000000000));
    // The edit shows the full 64-bit amount and stays right-aligned like the other amounts.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit10"), Q_INT64_C(3000000000));
    EXPECT_EQ(Bed.Edit(u"SEdit10")->alignment() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(Cell(0, u"MethValuate"), u"Appraisal"_s);
    EXPECT_EQ(Cell(0, u"Name"), u"Harbor Housing Trust"_s);
    EXPECT_EQ(Cell(0, u"EIN"), u"12-3456789"_s);
    EXPECT_EQ(Cell(0, u"IRCcode"), u"501(c)(3)"_s);
    EXPECT_EQ(Cell(0, u"EntityType"), u"Trust"_s);
    // Only the description and the name make up the list line.
    EXPECT_EQ(Lines().value(0), u"Office building\tHarbor Housing Trust"_s);
    // The other asset kept what it held.
    EXPECT_EQ(Cell(1, u"Description"), u"Description"_s);
    // Typing into the current asset adds no row.
    EXPECT_EQ(Assets()->RowCount(), 2);
}

// The first entry stores a valid date. A month of 13 then has to be refused when Tab is pressed.
TEST_F(SchNPage, AnImpossibleDateIsRefusedAndTheFocusStays)
{
    ASSERT_NE(TwoAssets(), nullptr);
    Bed.Type(u"SEdit9", u"063023"_s);
    // The catcher starts after the valid entry, so it holds only the refusal's message.
    TMessageCatcher messages;
    Bed.Type(u"SEdit9", u"133123"_s, Qt::Key_Tab);
    EXPECT_EQ(messages.Take(), QStringList{u"Invalid date - Try again"_s});
    EXPECT_EQ(Focused(), u"SEdit9"_s);
    EXPECT_EQ(Cell(0, u"DateDist"), u"06/30/23"_s) << "the old date stays";
}

TEST_F(SchNPage, EachExplanationOpensFromItsIndicatorAndACancelledOneLeavesNothing)
{
    ASSERT_NE(TwoAssets(), nullptr);
    Bed.Click<TQoCheckBox>(u"cbox7");
    Bed.Click<TQoCheckBox>(u"cbox12");
    // The two bonds cases share SEdit7 and one key. The box clicked first sets which title the
    // dialog shows.
    const struct {
        const char16_t* Indicator;
        const QString& Key;
        const char16_t* Answer;  // clicked first, none: nothing
        const char* Title;
    } cases[] = {
        {u"SEdit18", TDm990SchN::PersonRoleKey, nullptr,
         "Provide the name of the person involved and their role in asset disposition."},
        {u"SEdit3", TDm990SchN::NotDistributedKey, nullptr,
         "Describe how the organization did not distribute its assets in accordance with its governing "
         "instrument(s)"},
        {u"SEdit7", TDm990SchN::BondsKey, u"cbox22",
         "Describe how the organization did not defease or otherwise settle these liabilities."},
        {u"SEdit7", TDm990SchN::BondsKey, u"cbox21",
         "Describe how the organization defeased or otherwise settled these liabilities."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Title);
        if (c.Answer)
            Bed.Click<TQoCheckBox>(c.Answer);
        // Cancel runs before OK, so the cancelled run is checked with no note from this case yet.
        for (const bool ok : {false, true}) {
            QString title;
            TDialogDriver driver([&](TQoDialog* dialog) {
                title = dialog->windowTitle();
                if (auto* note = dialog->findChild<QTextEdit*>())
                    note->setPlainText(u"Ana Reyes chairs the successor."_s);
                ok ? dialog->OkClick() : dialog->CancelClick();
            });
            // Clearing the notes table removes a note saved by an earlier case. Without it, the
            // cancelled run could not show that cancelling adds nothing.
            if (!ok)
                DmFed->soNotes->Clear();
            Bed.Detail(c.Indicator);
            EXPECT_EQ(driver.Shown, 1);
            EXPECT_EQ(title, QString::fromUtf8(c.Title));
            EXPECT_EQ(TProgramNote::HasExplanation(DmFed->soNotes, c.Key), ok);
            // The indicator reads "Attached" only after a confirmed note, and stays empty after a
            // cancelled one.
            EXPECT_EQ(Bed.Edit(c.Indicator)->text(), ok ? u"Attached"_s : QString());
        }
    }
    // A fresh page turn still shows the bonds note, so the indicator is rebuilt from the stored
    // notes.
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_EQ(Bed.Edit(u"SEdit7")->text(), u"Attached"_s);
}

// Delete asks about the current asset, row 0, and its message names the typed description.
TEST_F(SchNPage, DeletingAnAssetAsksFirst)
{
    ASSERT_NE(TwoAssets(), nullptr);
    Bed.Type(u"SEdit8", u"Office building"_s);
    {
        TMessageRecorder messages;
        messages.Answers = {mrNo};
        Bed.Click<QPushButton>(u"bbDelete"_s);
        ASSERT_EQ(messages.Messages.size(), 1u);
        EXPECT_TRUE(messages.Messages.front().Text.contains(u"Office building"_s));
        // Answering No keeps both assets.
        EXPECT_EQ(Assets()->RowCount(), 2);
    }
    {
        TMessageRecorder messages;
        messages.Answers = {mrYes};
        Bed.Click<QPushButton>(u"bbDelete"_s);
        EXPECT_EQ(Assets()->RowCount(), 1);
        EXPECT_EQ(Cell(0, u"Disposition"), u"Significant"_s);
        EXPECT_EQ(Lines().size(), 1);
    }
}


// Starting on cbox1, thirteen Tab presses should walk through the fourteen fields of an asset in
// form order.
TEST_F(SchNPage, EveryFieldOfAnAssetIsReachedByTab)
{
    ASSERT_NE(TwoAssets(), nullptr);
    const QStringList expected = {u"cbox1"_s,  u"cbox2"_s,  u"SEdit8"_s, u"SEdit9"_s,       u"SEdit10"_s,
                                  u"SEdit17"_s, u"SEdit1"_s, u"SEdit2"_s, u"SEdit4"_s,        u"cmState"_s,
                                  u"SEdit5"_s, u"SEdit6"_s, u"QoComboBox1"_s, u"QoComboBox2"_s};
    Bed.Control<QWidget>(u"cbox1")->setFocus(Qt::TabFocusReason);
    QStringList order{Focused()};
    // The loop stops at the expected count, so a focus that stays put or cycles early gives a
    // wrong list instead of an endless loop.
    while (order.size() < expected.size()) {
        PressKeyOnFocus(Qt::Key_Tab);
        order << Focused();
    }
    EXPECT_EQ(order, expected);
    // Tabbing through the fields adds no asset.
    EXPECT_EQ(Assets()->RowCount(), 2);
}

}  // namespace
