/*
 * Checks the bound controls on a live form over a calculation fixture. Each test adds controls to
 * the form, binds them by calc path, drives them with keys, synthetic mouse events or direct
 * calls, then checks four things: what the element holds, what the control shows, where the focus
 * is and how many recalculations the recording form logged. BoundControlsTest builds the
 * application, a message catcher, the fixture data and the form in SetUp, and drops them in
 * reverse order in TearDown. GridTest adds a three-row table with a grid on it and an edit bound
 * to one of its columns. Most tests are tables of cases run under SCOPED_TRACE, so a failure names
 * the case it came from.
 */
#include "host/runtime/forms/BoundControls.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/TestModules_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/StdString_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StateCodes.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

// Sends one mouse event straight to the widget with sendEvent, so it never depends on where the
// real cursor is. A press or double click reports the left button held. A release reports no
// button held, as a real release does once the button is up.
void Click(QWidget* widget, QEvent::Type type = QEvent::MouseButtonPress)
{
    // A check box takes clicks on its box, at its left.
    const QPointF at = qobject_cast<QCheckBox*>(widget) ? QPointF(6, widget->height() / 2.0)
                                                        : QRectF(widget->rect()).center();
    // The local point is also mapped to screen coordinates, so a handler reading either position
    // sees the same spot.
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so the caller can check the outcome on its next line
    // without running the event loop.
    QApplication::sendEvent(widget, &event);
}

// A press followed by a release. A button or check box counts a click only on the release, so a
// press alone would change nothing.
void MouseClick(QWidget* widget)
{
    Click(widget, QEvent::MouseButtonPress);
    Click(widget, QEvent::MouseButtonRelease);
}

// A form over the fixtures' 990 module, shown and active.
class BoundControlsTest : public ::testing::Test {
protected:
    // Builds everything in dependency order. The application object must exist before any widget.
    // The catcher is made before the form so it is already in place when a refusal shows a
    // message. The form comes last because its controls bind to the fixture's elements.
    void SetUp() override
    {
        TestApplication();
        Caught = std::make_unique<TMessageCatcher>();
        Dm = std::make_unique<TDmFixtureNClc>();
        Form = std::make_unique<TRecordingForm>();
        // The layout is parented to the form, so the layout and every control added through it are
        // destroyed with the form. That is why Layout is kept only as a raw pointer.
        Layout = new QVBoxLayout(Form.get());
    }

    // Resets in the reverse order of SetUp: the form and its bound controls go before the elements
    // they point at, and the catcher outlives both, catching any message shown while they are torn
    // down.
    void TearDown() override
    {
        Form.reset();
        Dm.reset();
        Caught.reset();
    }

    // Creates a control owned by the form and sets the object name that pages and e-file errors
    // look controls up by. Only a type derived from IBoundControl gets the calc path. For a plain
    // widget such as TRkTabbedListBox or TSpeedButton, the if constexpr keeps SetCalcNm out of the
    // instantiation, so the call compiles and any path passed is ignored.
    template <class T>
    T* Add(const QString& name, const QString& path = {})
    {
        auto* control = new T(Form.get());
        control->setObjectName(name);
        if constexpr (std::is_base_of_v<IBoundControl, T>)
            if (!path.isEmpty())
                control->SetCalcNm(path);
        // Added to the layout so the control gets a size and a place in tab order once the form is
        // shown.
        Layout->addWidget(control);
        return control;
    }

    // Binds the form's controls and shows it, ready for the keyboard.
    void Start()
    {
        // Binds every control that names an element. An unknown path would raise ECalcError here,
        // before anything is shown.
        Form->SetupCalcLayer();
        // Shown and made active so focus changes and key presses reach the controls as they would
        // for a preparer at the keyboard.
        ShowActive(Form.get());
    }

    // Looks an element up by its bare name. Controls are given paths with the DmNClc. prefix;
    // these lookups leave it off.
    ICalcElement* Element(const char16_t* name) { return Dm->CalcLayer->Element(QStringView(name)); }
    // The recording form keeps one sender per recalculation, so the number of senders is the
    // number of recalculations. Tests take this as a baseline before acting and compare
    // afterwards.
    size_t Recalcs() const { return Form->Senders.size(); }

    // The amount edit "Gross receipts" and the edit after it, bound and shown.
    std::pair<TSEdit*, TSEdit*> StartGrossReceipts()
    {
        auto* amount = Add<TSEdit>(u"SEdit8"_s, u"DmNClc.ceGenGrossRec3"_s);
        // The label is the amount's buddy, and its caption names the field in refusal messages
        // with the ampersand and the colon dropped: "&Gross receipts:" is quoted as "Gross
        // receipts".
        auto* label = new QLabel(u"&Gross receipts:"_s, Form.get());
        label->setBuddy(amount);
        Layout->addWidget(label);
        // A second bound edit gives Tab somewhere to go. An accepted entry is then seen to move
        // the focus there and a refused one to keep it.
        auto* next = Add<TSEdit>(u"edNext"_s, u"DmNClc.ceGenCity"_s);
        Start();
        return {amount, next};
    }

    // Types an entry over the amount's 100 and leaves it by Tab: it is either
    // stored (null refusal) or refused with that message, the old value kept,
    // the entry and the focus left to be put right, and nothing recalculated.
    void TypeOverGrossReceipts(TSEdit* amount, TSEdit* next, TFieldType type, const QString& typed,
                               const char16_t* stored, const QString& refusal)
    {
        // A catcher local to the case, so Take answers only this case's messages and leaves none
        // for the next.
        TMessageCatcher messages;
        amount->SetFieldType(type);
        // The element is reset to 100 and ForceUpdate shows it again, so every case starts from
        // the same value whatever the previous case stored.
        Element(u"ceGenGrossRec3")->SetText(u"100"_s);
        Form->ForceUpdate();
        // Baseline for the recalculation count: an accepted entry must add exactly one to it, a
        // refused one none.
        const size_t recalcs = Recalcs();
        amount->setFocus();
        // The whole old text is selected so the typed keys replace 100 rather than being inserted
        // into it.
        amount->selectAll();
        TypeText(amount, typed);
        EXPECT_EQ(amount->text(), typed) << "every key shows";
        // Tab is the commit: the entry is written, the exit checks run, and the focus either moves
        // or stays.
        PressKey(amount, Qt::Key_Tab);
        if (stored) {
            EXPECT_TRUE(messages.Take().isEmpty());
            EXPECT_EQ(S(Element(u"ceGenGrossRec3")->Text()), S(QString::fromUtf16(stored)));
            EXPECT_EQ(QApplication::focusWidget(), next);
            EXPECT_EQ(Recalcs(), recalcs + 1);
        } else {
            EXPECT_EQ(messages.Take(), QStringList{refusal});
            EXPECT_EQ(S(Element(u"ceGenGrossRec3")->Text()), "100") << "the old value stays";
            EXPECT_EQ(amount->text(), typed) << "the entry stays to be put right";
            EXPECT_EQ(QApplication::focusWidget(), amount);
            EXPECT_EQ(Recalcs(), recalcs);
            // Leaving the page raises the same refusal.
            EXPECT_THROW(Form->Binding().MakeExit(), EInvalidEntry);
            EXPECT_EQ(S(Element(u"ceGenGrossRec3")->Text()), "100");
            // The refused text is erased and the now empty entry committed. The next case then
            // starts with nothing pending. With ZeroOnEmpty off the element is stored empty, and
            // the next case overwrites it with 100.
            amount->selectAll();
            PressKey(amount, Qt::Key_Backspace);
            amount->MakeExit();
        }
        // The focus leaves the amount so the next case's setFocus enters it afresh instead of
        // finding it already focused.
        next->setFocus();
    }

    // Refused entries' messages, for the whole test and its tear-down.
    std::unique_ptr<TMessageCatcher> Caught;
    std::unique_ptr<TDmFixtureNClc> Dm;
    std::unique_ptr<TRecordingForm> Form;
    QVBoxLayout* Layout = nullptr;
};

// ------------------------------------------------------------ entry rules

struct TTypingCase {
    // Label shown by SCOPED_TRACE when a case fails.
    const char* What;
    TFieldType Type;
    // An empty string means no mask. The case is tested through its first character, so the
    // pointer is never null.
    const char16_t* Mask;
    // Empty: no special set is given.
    const char16_t* Special;
    TEditCharCase Case;
    // Zero keeps the default entry length; any other value is passed to SetMaxLength.
    int MaxLength;
    const char16_t* Typed;
    const char16_t* Shown;   // what the edit shows after typing (refused keys left out)
    const char16_t* Stored;  // what the element holds after the entry is left
};

// One row per edit configuration. Keys a type refuses drop out of Shown: a letter in a date, a
// tenth EIN digit, a character outside the special set. An amount shows every key, and its
// separators, dollar sign and parentheses disappear only in Stored. For example "(1,500)" shows as
// typed and stores "-1500", and a lone "-" shows but stores nothing. Masked rows show their
// literals put in by themselves: "123456789" becomes "12-3456789".
const TTypingCase TypingCases[] = {
    {"general text as typed", ftGeneral, u"", u"", ecNormal, 0, u"Harbor & Co.", u"Harbor & Co.", u"Harbor & Co."},
    {"general text upper case", ftGeneral, u"", u"", ecUpperCase, 0, u"pw 12", u"PW 12", u"PW 12"},
    {"general text cut at its length", ftGeneral, u"", u"", ecNormal, 3, u"abcdef", u"abc", u"abc"},
    {"amount keeps its separators on screen", ftInteger, u"", u"", ecNormal, 0, u"1,234", u"1,234", u"1234"},
    {"negative amount", ftInteger, u"", u"", ecNormal, 0, u"-500", u"-500", u"-500"},
    {"negative amount in parentheses", ftInteger, u"", u"", ecNormal, 0, u"(1,500)", u"(1,500)", u"-1500"},
    {"amount with a dollar sign and blanks", ftInteger, u"", u"", ecNormal, 0, u" $ 2,000 ", u" $ 2,000 ", u"2000"},
    {"a lone minus is no amount", ftInteger, u"", u"", ecNormal, 0, u"-", u"-", u""},
    {"ordinal with separators", ftOrdinal, u"", u"", ecNormal, 0, u"1,203", u"1,203", u"1203"},
    {"real negative with a dollar sign", ftReal, u"", u"", ecNormal, 0, u"-$1,234.56", u"-$1,234.56", u"-1234.56"},
    {"real without decimals", ftReal, u"", u"", ecNormal, 0, u"7.", u"7.", u"7"},
    {"date as typed", ftDate, u"", u"", ecNormal, 0, u"1/5/2024", u"1/5/2024", u"1/5/2024"},
    {"date refuses letters", ftDate, u"", u"", ecNormal, 0, u"ab", u"", u""},
    {"special set, upper case", ftSpecial, u"", u"CAO", ecUpperCase, 0, u"caxo", u"CAO", u"CAO"},
    {"EIN from digits", ftGeneral, u"99-9999999", u"", ecNormal, 0, u"123456789", u"12-3456789", u"12-3456789"},
    {"EIN typed with its dash", ftGeneral, u"99-9999999", u"", ecNormal, 0, u"12-3456789", u"12-3456789", u"12-3456789"},
    {"EIN takes no tenth digit", ftGeneral, u"99-9999999", u"", ecNormal, 0, u"12345678901", u"12-3456789", u"12-3456789"},
    {"EIN refuses letters", ftGeneral, u"99-9999999", u"", ecNormal, 0, u"12a34", u"12-34", u"12-34"},
    {"phone", ftGeneral, u"(999)999-9999", u"", ecNormal, 0, u"2075550143", u"(207)555-0143", u"(207)555-0143"},
    {"five-digit ZIP", ftGeneral, u"99999-9999", u"", ecNormal, 0, u"04101", u"04101", u"04101"},
    {"nine-digit ZIP", ftGeneral, u"99999-9999", u"", ecNormal, 0, u"041012209", u"04101-2209", u"04101-2209"},
    {"masked date", ftDate, u"99/99/99", u"", ecNormal, 0, u"010524", u"01/05/24", u"01/05/24"},
};

TEST_F(BoundControlsTest, TypedEntriesAreShownAndStoredByFieldTypeAndMask)
{
    // Each case builds a new edit on the same element, sets its rules, binds the form again,
    // types, commits with MakeExit and deletes the edit. Each case therefore sees a single edit on
    // ceGenName.
    for (const TTypingCase& c : TypingCases) {
        SCOPED_TRACE(c.What);
        auto* edit = Add<TSEdit>(u"edCase"_s, u"DmNClc.ceGenName"_s);
        edit->SetFieldType(c.Type);
        // The setters are used here. RulesSetAsPlainFieldsApply covers writing the same rules as
        // plain fields.
        if (*c.Special)
            edit->SetSpecialSet(QString::fromUtf16(c.Special));
        edit->SetCharCase(c.Case);
        if (c.MaxLength)
            edit->SetMaxLength(c.MaxLength);
        if (*c.Mask)
            edit->SetEditMask(QString::fromUtf16(c.Mask));
        // The element is emptied and the form bound again: the new edit did not exist at the
        // previous binding, and it must show an empty value before typing starts.
        Element(u"ceGenName")->SetText(QString());
        Form->SetupCalcLayer();
        edit->selectAll();
        TypeText(edit, QString::fromUtf16(c.Typed));
        EXPECT_EQ(S(edit->text()), S(QString::fromUtf16(c.Shown)));
        // MakeExit commits without moving the focus. The form is never shown in this test, so Tab
        // is not used to leave the edit.
        edit->MakeExit();
        EXPECT_EQ(S(Element(u"ceGenName")->Text()), S(QString::fromUtf16(c.Stored)));
        // Deleted before the next case adds an edit of the same name on the same element.
        delete edit;
    }
}

TEST_F(BoundControlsTest, MaskedEditsTakeKeysAroundTheirLiterals)
{
    auto* edit = Add<TSEdit>(u"QoFEIN"_s, u"DmNClc.ceGenEIN"_s);
    edit->SetEditMask(u"99-9999999"_s);
    Start();

    // A paste loses its blanks and finds its dash.
    edit->insert(u" 12 3456789 "_s);
    // The blanks are dropped and the dash comes from the mask's literal, so the paste lands as a
    // complete EIN.
    EXPECT_EQ(S(edit->text()), "12-3456789");

    // Backspace just after the dash deletes the digit before it.
    edit->setCursorPosition(3);
    PressKey(edit, Qt::Key_Backspace);
    // From "12-3456789" with the cursor after the dash, the 2 goes and the digits after it close
    // up across the dash: "13-456789".
    EXPECT_EQ(S(edit->text()), "13-456789");

    // Delete just before the dash deletes the digit after it.
    edit->setCursorPosition(2);
    PressKey(edit, Qt::Key_Delete);
    // With the cursor before the dash, the 4 after it goes: "13-56789".
    EXPECT_EQ(S(edit->text()), "13-56789");

    // A digit typed in the middle pushes the rest along the mask.
    edit->setCursorPosition(2);
    TypeText(edit, u"4"_s);
    // A 4 inserted after "13" pushes "56789" one place along the mask, giving "13-456789" again.
    EXPECT_EQ(S(edit->text()), "13-456789");
}

TEST_F(BoundControlsTest, RulesSetAsPlainFieldsApply)
{
    // Each rule is written as a public field, bypassing the setters. This shows the edit reads the
    // fields as each key arrives, not only when a setter ran.
    auto* edit = Add<TSEdit>(u"SEdit3"_s, u"DmNClc.ceGenYearOfFormation"_s);
    edit->FieldType = ftOrdinal;
    TypeText(edit, u"19x87"_s);
    EXPECT_EQ(S(edit->text()), "19x87") << "shown as typed, for its check to refuse";
    // Cleared before each new type so the next typing is judged on its own.
    edit->clear();
    edit->FieldType = ftDate;
    TypeText(edit, u"1/5/24x"_s);
    // A date refuses the letter key, so "1/5/24x" shows "1/5/24". Dates drop keys; amounts and
    // counts keep them for their checks.
    EXPECT_EQ(S(edit->text()), "1/5/24");
    edit->FieldType = ftSpecial;
    edit->SpecialSet = u"YN"_s;
    edit->CharCase = ecUpperCase;
    edit->clear();
    TypeText(edit, u"ny?"_s);
    // "n" and "y" are in the set and turn upper case; "?" is outside it and never shows.
    EXPECT_EQ(S(edit->text()), "NY");
}

TEST_F(BoundControlsTest, EmptiedAmountStoresZeroOnlyWhenAsked)
{
    auto* zero = Add<TSEdit>(u"edZero"_s, u"DmNClc.ceGenGrossRec1"_s);
    zero->SetFieldType(ftInteger);
    zero->ZeroOnEmpty = true;
    auto* plain = Add<TSEdit>(u"edPlain"_s, u"DmNClc.ceGenGrossRec2"_s);
    plain->SetFieldType(ftInteger);
    Element(u"ceGenGrossRec1")->SetText(u"100"_s);
    Element(u"ceGenGrossRec2")->SetText(u"100"_s);
    Start();
    // Each edit is emptied by Backspace over a selection: a change the preparer made, so there is
    // an entry to commit.
    for (TSEdit* edit : {zero, plain}) {
        edit->selectAll();
        PressKey(edit, Qt::Key_Backspace);
        edit->MakeExit();
    }
    // Only the ZeroOnEmpty edit turns the emptied amount into "0"; the plain one stores it empty.
    EXPECT_EQ(S(Element(u"ceGenGrossRec1")->Text()), "0");
    EXPECT_EQ(S(Element(u"ceGenGrossRec2")->Text()), "");

    // Passing through an untouched empty edit stores nothing.
    Element(u"ceGenGrossRec1")->SetText(QString());
    // The empty value is shown again, which clears any pending entry.
    Form->ForceUpdate();
    // Nothing was typed since the value was shown, so no entry is pending and ZeroOnEmpty has
    // nothing to turn into "0".
    zero->MakeExit();
    EXPECT_EQ(S(Element(u"ceGenGrossRec1")->Text()), "");
}

// --------------------------------------------------- entries and recalculation

TEST_F(BoundControlsTest, LeavingAnEditWritesItsEntryAndRecalculatesOnceWithTheEditAsSender)
{
    auto* name = Add<TSEdit>(u"QoCorpName"_s, u"DmNClc.ceGenName"_s);
    auto* city = Add<TSEdit>(u"edCity"_s, u"DmNClc.ceGenCity"_s);
    Element(u"ceGenName")->SetText(u"Harbor Foundation"_s);
    Start();
    // Binding shows the element's value at once, before any focus or key.
    EXPECT_EQ(S(name->text()), "Harbor Foundation");

    name->setFocus();
    name->selectAll();
    TypeText(name, u"Harbor Community Foundation"_s);
    EXPECT_EQ(S(Element(u"ceGenName")->Text()), "Harbor Foundation") << "nothing is written while typing";
    PressKey(name, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), city);
    EXPECT_EQ(S(Element(u"ceGenName")->Text()), "Harbor Community Foundation");
    // ASSERT rather than EXPECT, so Senders[0] is read only when exactly one recalculation was
    // recorded.
    ASSERT_EQ(Recalcs(), 1u);
    EXPECT_EQ(Form->Senders[0], name);

    // Passing through, and typing the same text again, change nothing.
    name->setFocus();
    city->setFocus();
    name->setFocus();
    // Retyping the same text marks the edit modified, but the element does not change, so no
    // recalculation is raised.
    name->selectAll();
    TypeText(name, u"Harbor Community Foundation"_s);
    city->setFocus();
    EXPECT_EQ(Recalcs(), 1u);
}

TEST_F(BoundControlsTest, RefreshKeepsTheEntryBeingTyped)
{
    auto* name = Add<TSEdit>(u"QoCorpName"_s, u"DmNClc.ceGenName"_s);
    auto* city = Add<TSEdit>(u"edCity"_s, u"DmNClc.ceGenCity"_s);
    Start();
    name->setFocus();
    TypeText(name, u"Harbor"_s);
    // A tool button's command refreshes the page while the preparer types.
    Element(u"ceGenCity")->SetText(u"Portland"_s);
    // Every bound control shows its element again. The name edit holds an uncommitted entry that
    // its still-empty element must not overwrite, while the city edit shows its new value.
    Form->ForceUpdate();
    EXPECT_EQ(S(name->text()), "Harbor");
    EXPECT_EQ(S(city->text()), "Portland");
    // Leaving the name edit commits "Harbor". The typing survived the refresh as a pending entry,
    // not just as text on screen.
    city->setFocus();
    EXPECT_EQ(S(Element(u"ceGenName")->Text()), "Harbor");
}

// A date edit's check as the pages write it.
void CheckDate(TSEdit* edit)
{
    // ResumeFocus comes before the throw. The exception unwinds past whatever moved the focus
    // away, so the edit is put back first. The message travels on EInvalidEntry to be shown to the
    // preparer.
    if (!edit->ValidDate()) {
        edit->ResumeFocus();
        throw EInvalidEntry(u"Invalid date - Try again"_s);
    }
}

TEST_F(BoundControlsTest, RefusedExitKeepsFocusAndEntryAndGivesTheElementItsValueBack)
{
    auto* date = Add<TSEdit>(u"QoShort"_s, u"DmNClc.ceGenShort"_s);
    date->SetFieldType(ftDate);
    date->SetEditMask(u"99/99/99"_s);
    QString seenDuringCheck;
    // Records what the element holds while the check runs, to show that the entry is written
    // before the checks and taken back after a refusal.
    date->OnExit = [&](TSEdit* e) {
        seenDuringCheck = e->Calc()->Text();
        CheckDate(e);
    };
    auto* next = Add<TSEdit>(u"edNext"_s, u"DmNClc.ceGenCity"_s);
    int nextChecks = 0;
    // Counts the next edit's checks: the focus only passes through it during the refusal, and none
    // should run.
    next->OnExit = [&](TSEdit*) { ++nextChecks; };
    Element(u"ceGenShort")->SetText(u"01/05/24"_s);
    Start();
    TMessageCatcher messages;

    date->setFocus();
    date->selectAll();
    // The digits fill the "99/99/99" picture, so "134524" shows as "13/45/24": month 13, day 45,
    // which ValidDate refuses.
    TypeText(date, u"134524"_s);
    PressKey(date, Qt::Key_Tab);

    EXPECT_EQ(messages.Take(), QStringList{u"Invalid date - Try again"_s});
    EXPECT_EQ(QApplication::focusWidget(), date);
    EXPECT_EQ(S(date->text()), "13/45/24") << "the entry stays for the preparer to put right";
    EXPECT_EQ(S(seenDuringCheck), "13/45/24") << "the check sees the entry in the element";
    EXPECT_EQ(S(Element(u"ceGenShort")->Text()), "01/05/24") << "no refused entry stays in the element";
    EXPECT_EQ(Recalcs(), 0u);
    EXPECT_EQ(nextChecks, 0) << "the field the focus passed runs no checks of its own";

    // The page is left (a page turn): the same refusal raises.
    EXPECT_THROW(Form->Binding().MakeExit(), EInvalidEntry);
    EXPECT_EQ(S(Element(u"ceGenShort")->Text()), "01/05/24");

    date->selectAll();
    TypeText(date, u"022924"_s);
    // "02/29/24" is a real date, 2024 being a leap year, so this time the entry is accepted and
    // Tab moves on.
    PressKey(date, Qt::Key_Tab);
    EXPECT_TRUE(messages.Take().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), next);
    EXPECT_EQ(S(Element(u"ceGenShort")->Text()), "02/29/24");
    ASSERT_EQ(Recalcs(), 1u);
    // The one recalculation is raised by the date edit, for the accepted entry only.
    EXPECT_EQ(Form->Senders[0], date);
}

TEST_F(BoundControlsTest, DateOfSeparatorsAloneIsRefusedAndNotStored)
{
    auto* date = Add<TSEdit>(u"QoShort"_s, u"DmNClc.ceGenShort"_s);
    date->SetFieldType(ftDate);
    // No mask here, so the two slashes are keys the preparer typed, not a picture left blank.
    date->OnExit = CheckDate;
    Add<TSEdit>(u"edNext"_s, u"DmNClc.ceGenCity"_s);
    Element(u"ceGenShort")->SetText(u"01/05/24"_s);
    Start();
    TMessageCatcher messages;

    date->setFocus();
    date->selectAll();
    // "//" is separators alone: ValidDate treats an untouched picture as empty, but not this.
    TypeText(date, u"//"_s);
    PressKey(date, Qt::Key_Tab);
    EXPECT_EQ(messages.Take(), QStringList{u"Invalid date - Try again"_s});
    EXPECT_EQ(QApplication::focusWidget(), date);
    EXPECT_EQ(S(date->text()), "//");
    EXPECT_EQ(S(Element(u"ceGenShort")->Text()), "01/05/24");
    EXPECT_EQ(Recalcs(), 0u);
}

// Amount entries hold the IRS amount type's 15 digits: a longer one is
// refused naming the field, before the element or a sum could take it.
TEST_F(BoundControlsTest, AmountEntryPastFifteenDigitsIsRefusedNamingTheField)
{
    struct TCase {
        const char* What;
        TFieldType Type;
        const char16_t* Typed;
        const char16_t* Stored;  // null: refused
    };
    // Only whole-dollar digits count: separators, a sign and cents do not. So
    // "-999,999,999,999,999" has 15 digits and is kept, while "1000000000000000" has 16 and is
    // refused. The values at and around the edge of a signed 64-bit integer are refused the same
    // way, by their digit count.
    const TCase cases[] = {
        {"15 digits", ftInteger, u"999999999999999", u"999999999999999"},
        {"15 digits with separators and sign", ftInteger, u"-999,999,999,999,999", u"-999999999999999"},
        {"16 digits", ftInteger, u"1000000000000000", nullptr},
        {"2^63 - 1", ftInteger, u"9223372036854775807", nullptr},
        {"2^63", ftInteger, u"9223372036854775808", nullptr},
        {"-2^63", ftInteger, u"-9223372036854775808", nullptr},
        {"-2^63 + 1", ftInteger, u"-9223372036854775807", nullptr},
        {"real: cents are no part of the length", ftReal, u"999999999999999.99", u"999999999999999.99"},
        {"real of 16 whole digits", ftReal, u"1000000000000000.5", nullptr},
    };
    // The amount edit and the edit Tab moves to, both bound and shown once for all the cases.
    const auto [amount, next] = StartGrossReceipts();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Every refused case expects the same message, naming the field by its label's caption.
        TypeOverGrossReceipts(amount, next, c.Type, QString::fromUtf16(c.Typed), c.Stored,
                              u"The amount in \"Gross receipts\" has more than 15 digits - Try again"_s);
    }
}

TEST_F(BoundControlsTest, AnEntryThatIsNoNumberIsRefusedNamingTheFieldNeverReadAsZero)
{
    struct TCase {
        const char* What;
        TFieldType Type;
        QString Entry;
        const char16_t* Stored;  // null: refused
    };
    // A comma counts only as a thousands separator in full groups of three digits. So "12,345" is
    // kept, "1,00" is refused, and "1,5" in a real is refused rather than read as one and a half.
    // "+3" is no count, and an empty entry stores empty instead of zero.
    const TCase cases[] = {
        {"grouped thousands", ftInteger, u"12,345"_s, u"12345"},
        {"a comma for a decimal point", ftReal, u"1,5"_s, nullptr},
        {"misplaced separators", ftInteger, u"1,00"_s, nullptr},
        {"letters that came in past the keys", ftInteger, u"12abc"_s, nullptr},
        {"a count with a plus sign", ftOrdinal, u"+3"_s, nullptr},
        {"a percentage", ftReal, u"12.5"_s, u"12.5"},
        {"a blank entry is no entry", ftInteger, QString(), u""},
    };
    TSEdit* amount = StartGrossReceipts().first;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        amount->SetFieldType(c.Type);
        // Reset and shown for each case so the refused cases can prove the old 100 stays.
        Element(u"ceGenGrossRec3")->SetText(u"100"_s);
        Form->ForceUpdate();
        amount->setFocus();
        // Put in as a paste or another program would, past the keys' rules.
        amount->setText(c.Entry);
        // setText leaves the modified flag false, so it is set by hand. MakeExit then treats the
        // text as a pending entry to commit and check.
        amount->setModified(true);
        if (c.Stored) {
            amount->MakeExit();
            EXPECT_EQ(S(Element(u"ceGenGrossRec3")->Text()), S(QString::fromUtf16(c.Stored)));
        } else {
            // Called directly, MakeExit raises the refusal instead of showing it, so the message
            // is read from the exception.
            try {
                amount->MakeExit();
                ADD_FAILURE() << "accepted";
            } catch (const EInvalidEntry& error) {
                EXPECT_EQ(error.Message(), u"The entry in \"Gross receipts\" is not a number - Try again"_s);
            }
            // The element keeps 100 and the edit keeps the bad text, as after a refused Tab.
            EXPECT_EQ(S(Element(u"ceGenGrossRec3")->Text()), "100") << "the old value stays";
            EXPECT_EQ(amount->text(), c.Entry) << "the entry stays to be put right";
        }
    }
}

// Typed key by key: no key is dropped, so what the element keeps is the
// figure typed or nothing at all. An amount takes a negative, a count none.
TEST_F(BoundControlsTest, TypedNumbersAreKeptAsTypedOrRefusedNamingTheField)
{
    struct TCase {
        const char* What;
        TFieldType Type;
        const char16_t* Typed;
        const char16_t* Stored;  // null: refused
        bool NegativeCount = false;  // refused as a negative, else as no number
    };
    // Two messages. A count (ftOrdinal) written as a negative, with parentheses or a minus, gets
    // the negative one. Anything else that does not read as a figure gets the not-a-number one.
    const QString notNumber = u"The entry in \"Gross receipts\" is not a number - Try again"_s;
    const QString negative = u"The entry in \"Gross receipts\" cannot be negative - Try again"_s;
    // The accepted forms: "(500)" stores "-500", and "($1,234.50)" stores "-1234.50" with its
    // cents as typed, trailing zero kept. The refused forms break a rule: "(-500)" mixes both
    // negative signs, "()" has no digits, "(500" has no closing parenthesis, and "5-0" has a minus
    // inside the figure.
    const TCase cases[] = {
        {"parentheses are a negative amount", ftInteger, u"(500)", u"-500"},
        {"parentheses around dollars and cents", ftReal, u"($1,234.50)", u"-1234.50"},
        {"a minus before the dollar sign", ftInteger, u"-$75", u"-75"},
        {"a dollar sign, separators and blanks", ftInteger, u" $12,345 ", u"12345"},
        {"letters inside an amount", ftInteger, u"12a5x", nullptr},
        {"a stray symbol", ftInteger, u"12#5", nullptr},
        {"a minus inside", ftInteger, u"5-0", nullptr},
        {"a second point", ftReal, u"1.2.3", nullptr},
        {"parentheses and a minus", ftInteger, u"(-500)", nullptr},
        {"empty parentheses", ftInteger, u"()", nullptr},
        {"an open parenthesis alone", ftInteger, u"(500", nullptr},
        {"a count", ftOrdinal, u"1,203", u"1203"},
        {"a count in parentheses", ftOrdinal, u"(3)", nullptr, true},
        {"a count with a minus", ftOrdinal, u"-3", nullptr, true},
        {"letters inside a count", ftOrdinal, u"19x87", nullptr},
    };
    const auto [amount, next] = StartGrossReceipts();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TypeOverGrossReceipts(amount, next, c.Type, QString::fromUtf16(c.Typed), c.Stored,
                              c.NegativeCount ? negative : notNumber);
    }
}

// A date picture holding a two-digit year refuses a four-digit one rather
// than keep its first two digits as another year.
TEST_F(BoundControlsTest, ADateTooLongForItsPictureIsRefusedNeverCut)
{
    // The date's own element does not matter here; the refusal comes from the picture before
    // anything is written.
    auto* date = Add<TSEdit>(u"edDate"_s, u"DmNClc.ceGenCity"_s);
    date->SetFieldType(ftDate);
    date->SetEditMask(u"99/99/99"_s);
    // The buddy label's caption, without "&" and ":", names the field in the message.
    auto* label = new QLabel(u"Date &signed:"_s, Form.get());
    label->setBuddy(date);
    Layout->addWidget(label);
    auto* next = Add<TSEdit>(u"edNext"_s, u"DmNClc.ceGenState"_s);
    Element(u"ceGenCity")->SetText(u"04/01/24"_s);
    Start();
    TMessageCatcher messages;
    date->setFocus();
    date->selectAll();
    // Typed key by key, the four-digit year runs past the eight places of the picture. Every key
    // still shows instead of being cut to "05/01/20".
    TypeText(date, u"05/01/2025"_s);
    EXPECT_EQ(date->text(), u"05/01/2025"_s);
    PressKey(date, Qt::Key_Tab);
    EXPECT_EQ(messages.Take(),
              QStringList{u"\"Date signed\" holds a date as mm/dd/yy: \"05/01/2025\" does not fit - Try again"_s});
    EXPECT_EQ(Element(u"ceGenCity")->Text(), u"04/01/24"_s) << "the old value stays";
    EXPECT_EQ(QApplication::focusWidget(), date);
    // What the picture holds is taken.
    date->selectAll();
    // Six digits fill the picture exactly and are stored as "05/01/25".
    TypeText(date, u"050125"_s);
    PressKey(date, Qt::Key_Tab);
    EXPECT_TRUE(messages.Take().isEmpty());
    EXPECT_EQ(Element(u"ceGenCity")->Text(), u"05/01/25"_s);
    EXPECT_EQ(QApplication::focusWidget(), next);
}

TEST_F(BoundControlsTest, AmountsShowThousandsSeparatorsWhenNotBeingEdited)
{
    auto* amount = Add<TSEdit>(u"SEdit8"_s, u"DmNClc.ceGenGrossRec3"_s);
    amount->SetFieldType(ftInteger);
    auto* year = Add<TSEdit>(u"edYear"_s, u"DmNClc.ceGenCity"_s);
    year->SetFieldType(ftInteger);
    // A four-character limit keeps the year from being shown as an amount: separators are shown
    // only on an amount longer than four characters, so "2024" never becomes "2,024".
    year->SetMaxLength(4);
    auto* other = Add<TSEdit>(u"edOther"_s, u"DmNClc.ceGenState"_s);
    Element(u"ceGenGrossRec3")->SetText(u"-1234567"_s);
    Element(u"ceGenCity")->SetText(u"2024"_s);
    Start();
    // The focus is put elsewhere so the amount shows its display form: grouped, with the sign kept
    // ahead of the digits.
    other->setFocus();
    EXPECT_EQ(amount->text(), u"-1,234,567"_s);
    EXPECT_EQ(amount->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(year->text(), u"2024"_s);  // a year is no amount

    amount->setFocus();
    // Entering the edit shows the bare figure, so the preparer edits digits without separators in
    // the way.
    EXPECT_EQ(amount->text(), u"-1234567"_s);  // the figure itself while it is edited
    amount->selectAll();
    TypeText(amount, u"2500000"_s);
    // Leaving commits "2500000", and the edit shows "2,500,000" once it is no longer being edited.
    other->setFocus();
    EXPECT_EQ(S(Element(u"ceGenGrossRec3")->Text()), "2500000");
    EXPECT_EQ(amount->text(), u"2,500,000"_s);

    struct TCase {
        QString Stored;
        QString Shown;
    };
    // AmountDisplay groups only text that reads as a figure. A letter, a second point, a lone sign
    // or only cents come back unchanged. Cents stay as stored: "1234." keeps its point and
    // "1234.5" is not padded to two places.
    const TCase cases[] = {{u"999"_s, u"999"_s},         {u"1000"_s, u"1,000"_s},   {u"1234.5"_s, u"1,234.5"_s},
                           {u"-1000"_s, u"-1,000"_s},     {u"-999"_s, u"-999"_s},     {u"1234."_s, u"1,234."_s},
                           {u"123456789"_s, u"123,456,789"_s}, {u"-"_s, u"-"_s},     {u"12a45"_s, u"12a45"_s},
                           {u"1.2.3"_s, u"1.2.3"_s},      {u".5"_s, u".5"_s},         {u"abc"_s, u"abc"_s},
                           {QString(), QString()}};
    for (const TCase& c : cases)
        EXPECT_EQ(AmountDisplay(c.Stored), c.Shown) << S(c.Stored);
}

// A nine-digit field holds ten million and more: shown, its separators do
// not count against the nine digits the preparer may type.
TEST_F(BoundControlsTest, AnAmountAsLongAsItsFieldIsShownWholeWithItsSeparators)
{
    auto* amount = Add<TSEdit>(u"SEdit8"_s, u"DmNClc.ceGenGrossRec3"_s);
    amount->SetFieldType(ftInteger);
    // Nine digits may be typed, yet "-12,345,678" shows eleven characters when not edited, so the
    // shown limit leaves room for the separators and the sign.
    amount->SetMaxLength(9);
    auto* other = Add<TSEdit>(u"edOther"_s, u"DmNClc.ceGenState"_s);
    Element(u"ceGenGrossRec3")->SetText(u"-12345678"_s);
    Start();
    other->setFocus();
    EXPECT_EQ(amount->text(), u"-12,345,678"_s);

    amount->setFocus();
    amount->selectAll();
    // Eleven digits typed; the last two are refused by the nine-character entry length.
    TypeText(amount, u"12345678901"_s);
    EXPECT_EQ(amount->text(), u"123456789"_s) << "no more digits than the field takes";
    other->setFocus();
    EXPECT_EQ(S(Element(u"ceGenGrossRec3")->Text()), "123456789");
    EXPECT_EQ(amount->text(), u"123,456,789"_s);
    EXPECT_EQ(amount->EntryLength(), 9);
}

TEST_F(BoundControlsTest, AYesNoPairShowsEveryAnswerItsReadersSee)
{
    auto* yes = Add<TQoCheckBox>(u"cbGroupY"_s, u"DmNClc.ceGenGroupRet"_s);
    auto* no = Add<TQoCheckBox>(u"cbGroupN"_s, u"DmNClc.ceGenGroupRet"_s);
    yes->CheckedValue = u"Y"_s;
    no->CheckedValue = u"N"_s;
    yes->RadioGroup = no->RadioGroup = u"Group"_s;
    auto* single = Add<TQoCheckBox>(u"cbSingle"_s, u"DmNClc.ceGenAffilIncl"_s);
    // Each stored form is one that AsBoolean reads as yes. The Y box must show checked for each,
    // with lower case and a leading blank ignored.
    for (const QString& stored : {u"y"_s, u" Y"_s, u"Y"_s}) {
        Element(u"ceGenGroupRet")->SetText(stored);
        // Bound again each pass so both boxes show the new stored form.
        Start();
        ASSERT_TRUE(Element(u"ceGenGroupRet")->AsBoolean());
        EXPECT_TRUE(yes->isChecked()) << S(stored);
        EXPECT_FALSE(no->isChecked()) << S(stored);
    }
    // click runs the box's own click handling as a real click would, writing the element and
    // raising OnClick.
    no->click();
    EXPECT_EQ(S(Element(u"ceGenGroupRet")->Text()), "N");
    EXPECT_FALSE(Element(u"ceGenGroupRet")->AsBoolean());
    yes->click();
    EXPECT_EQ(S(Element(u"ceGenGroupRet")->Text()), "Y");
    yes->click();  // the answer cleared
    EXPECT_EQ(S(Element(u"ceGenGroupRet")->Text()), "");

    // A box without a checked value answers as AsBoolean reads.
    single->click();
    EXPECT_TRUE(Element(u"ceGenAffilIncl")->AsBoolean());
    // The second click stores "N" rather than emptying the element: a Boolean box answers No
    // explicitly.
    single->click();
    EXPECT_EQ(S(Element(u"ceGenAffilIncl")->Text()), "N");
}

TEST_F(BoundControlsTest, ArraysOfControlsAreEnabledAndInitializedUpToTheirLastIndex)
{
    auto* a = Add<TSEdit>(u"a"_s);
    auto* b = Add<TSEdit>(u"b"_s);
    auto* c = Add<TSEdit>(u"c"_s);
    const QList<TSEdit*> edits{a, b, c};
    // lastIndex 1 covers the first two entries: a and b are disabled, c is past the range and
    // stays enabled.
    EnableControls(edits, 1, false);
    EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(c->isEnabled());
    auto* box1 = Add<TQoCheckBox>(u"cb1"_s);
    auto* box2 = Add<TQoCheckBox>(u"cb2"_s);
    int clicks = 0;
    box1->OnClick = box2->OnClick = [&](TQoCheckBox*) { ++clicks; };
    // lastIndex 0 covers only box1, so exactly one handler runs.
    InitCbSbPair(std::vector<TQoCheckBox*>{box1, box2}, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(BoundControlsTest, SilentRefusalShowsNothingAndKeepsTheFocus)
{
    auto* zip = Add<TSEdit>(u"edZip"_s, u"DmNClc.ceGenZip"_s);
    zip->SetEditMask(u"99999-9999"_s);
    zip->OnExit = [](TSEdit* e) {
        // Three characters is short of the ZIP mask; Abort refuses silently.
        if (e->text().size() == 3)
            Abort();
    };
    auto* next = Add<TSEdit>(u"edNext"_s);
    Start();
    TMessageCatcher messages;
    zip->setFocus();
    TypeText(zip, u"041"_s);
    // The focus is moved by a call, not by Tab: losing the focus still runs the exit, and the
    // silent refusal pulls the focus back.
    next->setFocus();
    EXPECT_TRUE(messages.Messages.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), zip);
    EXPECT_EQ(S(zip->text()), "041");
    // Empty: "041" was written for the check and then taken back out of the element.
    EXPECT_EQ(S(Element(u"ceGenZip")->Text()), "");
}

TEST_F(BoundControlsTest, ClickThatCausedARefusedExitDoesNotAct)
{
    auto* date = Add<TSEdit>(u"QoShort"_s, u"DmNClc.ceGenShort"_s);
    date->SetFieldType(ftDate);
    date->OnExit = CheckDate;
    auto* box = Add<TQoCheckBox>(u"cbFinal"_s, u"DmNClc.ceGenFinalRet"_s);
    Start();
    TMessageCatcher messages;
    date->setFocus();
    // Typed without a mask, "99/99/99" reads as month 99, so CheckDate will refuse it.
    TypeText(date, u"99/99/99"_s);

    // The click gives the box the focus first; the date refuses it back.
    box->setFocus(Qt::MouseFocusReason);
    // The click reaches the box after the refusal; it must be dropped instead of toggling the
    // answer.
    MouseClick(box);
    EXPECT_EQ(QApplication::focusWidget(), date);
    EXPECT_EQ(S(Element(u"ceGenFinalRet")->Text()), "") << "the click was not taken";
    EXPECT_EQ(messages.Take().size(), 1);

    // The next click is the preparer's own again.
    MouseClick(box);
    // A Boolean box's taken click stores "Y".
    EXPECT_EQ(S(Element(u"ceGenFinalRet")->Text()), "Y");
}

TEST_F(BoundControlsTest, CalculationErrorAfterAnAcceptedEntryIsShownAndTheEntryStands)
{
    // A form whose every recalculation raises ECalcError. It shows what happens when an error
    // comes after an entry was already accepted.
    struct TFailingForm : TParvenForm {
        void Recalculate(QObject*) override { throw ECalcError(u"No calculation element DmNClc.ceGone"_s); }
    } form;
    // Built by hand on this form, so the fixture's recording form and its count play no part.
    auto* edit = new TSEdit(&form);
    edit->SetCalcNm(u"DmNClc.ceGenName"_s);
    auto* next = new TSEdit(&form);
    new QVBoxLayout(&form);
    form.layout()->addWidget(edit);
    form.layout()->addWidget(next);
    form.SetupCalcLayer();
    ShowActive(&form);
    TMessageCatcher messages;
    edit->setFocus();
    TypeText(edit, u"Harbor"_s);
    next->setFocus();
    // The calculation error is shown, but the entry is already written and stays, and the focus
    // moves on. Only the exit checks refuse an entry; a failing recalculation does not.
    EXPECT_EQ(messages.Take(), QStringList{u"No calculation element DmNClc.ceGone"_s});
    EXPECT_EQ(S(Element(u"ceGenName")->Text()), "Harbor");
    EXPECT_EQ(QApplication::focusWidget(), next);
}

TEST_F(BoundControlsTest, DetailActionRunsOnceFromKeyButtonAndDoubleClick)
{
    auto* amount = Add<TSEdit>(u"SEdit11"_s, u"DmNClc.cePg1GrossSpec"_s);
    auto* button = Add<TSpeedButton>(u"sbGross"_s);
    amount->SetDetailButton(button);
    int details = 0;
    QString seen;
    amount->OnEnterDetail = [&](TSEdit* e) {
        ++details;
        seen = e->Calc()->Text();
    };
    Start();
    amount->setFocus();

    // F11 on the focused edit runs the detail once.
    PressKey(amount, Qt::Key_F11);
    EXPECT_EQ(details, 1);

    // The main window runs it, then the key goes on to the edit.
    EXPECT_TRUE(BoundEditEnterDetail(amount));
    PressKey(amount, Qt::Key_F11);
    EXPECT_EQ(details, 2);

    // A double click on the edit is the third way in, and runs the detail once more.
    Click(amount, QEvent::MouseButtonDblClick);
    EXPECT_EQ(details, 3);

    // The button counts the amount being typed before it acts.
    amount->selectAll();
    TypeText(amount, u"2500"_s);
    MouseClick(button);
    EXPECT_EQ(details, 4);
    // The detail reads "2500" from the element: the button committed the typed entry before
    // acting.
    EXPECT_EQ(S(seen), "2500");
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(button->Tag, 99);

    // A refused entry keeps the button from acting.
    amount->OnExit = [](TSEdit*) { throw EInvalidEntry(u"Enter a whole amount"_s); };
    TMessageCatcher messages;
    // The new key makes an entry pending, so the button's click runs the failing check first.
    TypeText(amount, u"1"_s);
    MouseClick(button);
    // The refusal stops the button; the count stays at 4 and only the check's message is shown.
    EXPECT_EQ(details, 4);
    EXPECT_EQ(messages.Take(), QStringList{u"Enter a whole amount"_s});

    amount->setEnabled(false);
    // A disabled edit answers false and runs nothing.
    EXPECT_FALSE(amount->EnterDetail());
    // A plain QLineEdit, owned by the form so it is freed with it, is no bound edit, so nothing
    // runs.
    EXPECT_FALSE(BoundEditEnterDetail(new QLineEdit(Form.get())));
}

TEST_F(BoundControlsTest, NeighboursForTheArrowKeys)
{
    auto* top = Add<TSEdit>(u"edTop"_s);
    auto* bottom = Add<TSEdit>(u"edBottom"_s);
    top->DownNeighbour = bottom;
    bottom->UpNeighbour = top;
    EXPECT_EQ(BoundEditNeighbour(top, false), bottom);
    EXPECT_EQ(BoundEditNeighbour(bottom, true), top);
    // The top edit has no Up neighbour set, so the answer is null.
    EXPECT_EQ(BoundEditNeighbour(top, true), nullptr);
    // The form is no bound edit, so it has no neighbours.
    EXPECT_EQ(BoundEditNeighbour(Form.get(), true), nullptr);
}

TEST_F(BoundControlsTest, SetTextWritesTheElementWithoutRecalculating)
{
    auto* ein = Add<TSEdit>(u"QoFEIN"_s, u"DmNClc.ceGenEIN"_s);
    ein->SetEditMask(u"99-9999999"_s);
    Start();
    // "Appld For" does not fit the EIN mask, yet SetText shows and stores it: the page's own text
    // is not held to the preparer's key rules.
    ein->SetText(u"Appld For"_s);
    EXPECT_EQ(S(ein->text()), "Appld For") << "a text the page sets is not the preparer's typing";
    EXPECT_EQ(S(Element(u"ceGenEIN")->Text()), "Appld For");
    EXPECT_EQ(Recalcs(), 0u);
}

// ------------------------------------------------------------------ check boxes

struct TBoxStep {
    const char* Box;     // "Y" or "N": which box is clicked
    const char* Stored;  // the element afterwards
};

TEST_F(BoundControlsTest, YesNoPairAnswersClearsAndShowsTheElement)
{
    struct TCase {
        const char* What;
        bool AllowClear;
        std::vector<TBoxStep> Steps;
    };
    // Traced with AllowClear: Y stores "Y", N switches to "N", N again clears to "", N answers
    // "N", Y switches to "Y", Y again clears. Without AllowClear, clicking the checked box leaves
    // the answer as it is.
    const TCase cases[] = {
        {"answers and clears", true, {{"Y", "Y"}, {"N", "N"}, {"N", ""}, {"N", "N"}, {"Y", "Y"}, {"Y", ""}}},
        {"without clearing", false, {{"Y", "Y"}, {"Y", "Y"}, {"N", "N"}, {"N", "N"}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        auto* yes = Add<TQoCheckBox>(u"cbGroupY"_s, u"DmNClc.ceGenGroupRet"_s);
        auto* no = Add<TQoCheckBox>(u"cbGroupN"_s, u"DmNClc.ceGenGroupRet"_s);
        yes->CheckedValue = u"Y"_s;
        no->CheckedValue = u"N"_s;
        yes->RadioGroup = no->RadioGroup = u"Group"_s;
        yes->AllowClear = no->AllowClear = c.AllowClear;
        QStringList seenByClick;
        for (TQoCheckBox* box : {yes, no})
            box->OnClick = [&](TQoCheckBox* b) { seenByClick << b->Calc()->Text(); };
        Element(u"ceGenGroupRet")->SetText(QString());
        Start();
        // Cleared after binding, so only the clicks' recalculations are counted.
        Form->Senders.clear();
        for (const TBoxStep& step : c.Steps) {
            (std::string(step.Box) == "Y" ? yes : no)->click();
            EXPECT_EQ(S(Element(u"ceGenGroupRet")->Text()), step.Stored);
            EXPECT_EQ(yes->isChecked(), std::string(step.Stored) == "Y");
            EXPECT_EQ(no->isChecked(), std::string(step.Stored) == "N");
            // takeLast removes what this click recorded, so each step checks its own click's
            // entry.
            EXPECT_EQ(S(seenByClick.takeLast()), step.Stored) << "the click handler sees the new answer";
        }
        // At most one per click. Without clearing, a repeated click leaves the element unchanged
        // and raises none, so the count can be lower than the number of steps.
        EXPECT_LE(Recalcs(), c.Steps.size()) << "at most one recalculation a click";

        // The boxes always show the element, whoever changed it.
        Element(u"ceGenGroupRet")->SetText(u"N"_s);
        Form->ForceUpdate();
        EXPECT_FALSE(yes->isChecked());
        EXPECT_TRUE(no->isChecked());
        // Deleted so the next case's boxes are the only ones bound to the element.
        delete yes;
        delete no;
    }
}

TEST_F(BoundControlsTest, SingleBoxesStoreTheirCheckedValueOrABoolean)
{
    struct TCase {
        const char* What;
        const char16_t* CheckedValue;
        bool ReadOnly;
        const char16_t* Start;
        std::vector<const char*> AfterClicks;
    };
    // With checked value "State" the box toggles between "State" and empty. Over another box's
    // answer "Country" it shows unchecked, and a click stores "State". A Boolean box toggles "Y",
    // "N", "Y". A read-only box keeps "Y" and never raises OnClick.
    const TCase cases[] = {
        {"checked value", u"State", false, u"", {"State", "", "State"}},
        {"checked value over another box's answer", u"State", false, u"Country", {"State"}},
        {"Boolean", u"", false, u"", {"Y", "N", "Y"}},
        {"read-only", u"", true, u"Y", {"Y", "Y"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        auto* box = Add<TQoCheckBox>(u"QoCheckBox6"_s, u"DmNClc.ceGenStateOrCountry"_s);
        box->CheckedValue = QString::fromUtf16(c.CheckedValue);
        box->SetReadOnly(c.ReadOnly);
        int clicks = 0;
        box->OnClick = [&](TQoCheckBox*) { ++clicks; };
        Element(u"ceGenStateOrCountry")->SetText(QString::fromUtf16(c.Start));
        Start();
        for (const char* expected : c.AfterClicks) {
            box->click();
            EXPECT_EQ(S(Element(u"ceGenStateOrCountry")->Text()), expected);
            // Checked exactly when the element holds this box's own value.
            EXPECT_EQ(box->isChecked(), std::string(expected) == S(box->Value()));
        }
        EXPECT_EQ(clicks, c.ReadOnly ? 0 : int(c.AfterClicks.size()));
        delete box;
    }
}

TEST_F(BoundControlsTest, SetCheckedWritesTheAnswerAsThePagesOwnChange)
{
    auto* yes = Add<TQoCheckBox>(u"cbGroupY"_s, u"DmNClc.ceGenGroupRet"_s);
    auto* no = Add<TQoCheckBox>(u"cbGroupN"_s, u"DmNClc.ceGenGroupRet"_s);
    yes->CheckedValue = u"Y"_s;
    no->CheckedValue = u"N"_s;
    yes->RadioGroup = no->RadioGroup = u"Group"_s;
    int clicks = 0;
    yes->OnClick = [&](TQoCheckBox*) { ++clicks; };
    Element(u"ceGenGroupRet")->SetText(u"Y"_s);
    Start();

    // Clearing a box that is not checked leaves the other box's answer in place; only the checked
    // box's value is removed.
    no->SetChecked(false);
    EXPECT_EQ(S(Element(u"ceGenGroupRet")->Text()), "Y") << "clearing the other box leaves this answer";
    yes->SetChecked(false);
    EXPECT_EQ(S(Element(u"ceGenGroupRet")->Text()), "");
    no->SetChecked(true);
    EXPECT_EQ(S(Element(u"ceGenGroupRet")->Text()), "N");
    EXPECT_FALSE(yes->isChecked());
    EXPECT_TRUE(no->isChecked());
    // SetChecked is the page's own change: no OnClick and no recalculation.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Recalcs(), 0u);
}

// ------------------------------------------------------------------ combo boxes

TEST_F(BoundControlsTest, ComboStoresTheCodeWithMapListElseTheText)
{
    // "Blank\t" has an empty code. Under MapList the Blank item stores empty; without it, it
    // stores the word Blank.
    const QStringList items = {u"Yes\tY"_s, u"No\tN"_s, u"Blank\t"_s};
    for (const bool mapped : {true, false}) {
        SCOPED_TRACE(mapped ? "MapList" : "text");
        auto* combo = Add<TQoComboBox>(u"cbIRSDiscuss"_s, u"DmNClc.ceGenIRSDiscuss"_s);
        combo->MapList = mapped;
        combo->SetItems(items);
        // The same answer is stored as "N" or "No" depending on MapList, and both show the item
        // "No".
        Element(u"ceGenIRSDiscuss")->SetText(mapped ? u"N"_s : u"No"_s);
        Start();
        EXPECT_EQ(S(combo->currentText()), "No");

        // In a list combo a key that moves the current item is itself a pick: Up from "No" writes
        // "Yes" (or "Y") at once.
        PressKey(combo, Qt::Key_Up);
        EXPECT_EQ(S(Element(u"ceGenIRSDiscuss")->Text()), mapped ? "Y" : "Yes");
        // End picks the last item.
        PressKey(combo, Qt::Key_End);
        EXPECT_EQ(S(Element(u"ceGenIRSDiscuss")->Text()), mapped ? "" : "Blank");
        delete combo;
    }
}

TEST_F(BoundControlsTest, ComboRaisesOnChangeAtItsFirstShowingAndOnEachPick)
{
    auto* combo = Add<TQoComboBox>(u"cmExempt"_s, u"DmNClc.ceGenExemptStatus"_s);
    combo->MapList = true;
    combo->SetItems({u"501(c)(3) - Charitable\t501(c)(3)"_s, u"501(c)(4) - Civic Leagues\t501(c)(4)"_s,
                     u"527 - Political Organizations\t527"_s});
    QStringList changes;
    combo->OnChange = [&](TQoComboBox* c) { changes << c->Value(); };
    Element(u"ceGenExemptStatus")->SetText(u"527"_s);
    Start();
    EXPECT_EQ(changes, QStringList{u"527"_s}) << "the pages skip this first one";

    // Shown again and bound again without a pick: OnChange already ran at the first showing and
    // does not run for a repeat.
    Form->ForceUpdate();
    Form->ReleaseCalcLayer();
    Form->SetupCalcLayer();
    EXPECT_EQ(changes.size(), 1) << "showing the value again is no change";

    // Home picks the first item, writing its code and raising one recalculation with the combo as
    // sender.
    PressKey(combo, Qt::Key_Home);
    EXPECT_EQ(changes.last(), u"501(c)(3)"_s);
    EXPECT_EQ(S(Element(u"ceGenExemptStatus")->Text()), "501(c)(3)");
    ASSERT_EQ(Recalcs(), 1u);
    EXPECT_EQ(Form->Senders[0], combo);

    // A stored value the list does not hold shows nothing and stays stored.
    Element(u"ceGenExemptStatus")->SetText(u"501(c)(99)"_s);
    Form->ForceUpdate();
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(S(Element(u"ceGenExemptStatus")->Text()), "501(c)(99)");
}

TEST_F(BoundControlsTest, WheelOverAComboNotBeingEditedNeverChangesIt)
{
    auto* combo = Add<TQoComboBox>(u"cmType"_s, u"DmNClc.ceGenOrgType"_s);
    combo->SetItems({u"Corporation"_s, u"Trust"_s, u"Association"_s});
    auto* other = Add<TSEdit>(u"edOther"_s);
    Element(u"ceGenOrgType")->SetText(u"Trust"_s);
    Start();
    // The focus is elsewhere, so the combo is not being edited and the wheel must not turn its
    // value.
    other->setFocus();
    const QPointF at = QRectF(combo->rect()).center();
    // One notch downward (a vertical angle delta of -120), sent straight to the combo.
    QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &wheel);
    EXPECT_EQ(S(Element(u"ceGenOrgType")->Text()), "Trust");
    EXPECT_EQ(S(combo->currentText()), "Trust");
}

TEST_F(BoundControlsTest, AKeyFilteredComboTakesOnlyItsKeysUpperCased)
{
    auto* typed = Add<TQoComboBox>(u"cmMethod"_s, u"DmNClc.ceGenOrgType"_s);
    typed->SetStyle(csDropDown);
    typed->SetKeyFilter(u"M23S"_s, true);
    auto* listed = Add<TQoComboBox>(u"cmKind"_s, u"DmNClc.ceGenName"_s);
    listed->SetItems({u"P - Personal"_s, u"R - Real"_s, u"Z - Not a type"_s});
    listed->SetKeyFilter(u"PR"_s, true);
    Start();

    typed->lineEdit()->clear();
    // The keys are sent with no key code, only text, to the combo's line edit. "m" passes as "M",
    // "x" and "q" are not among the accepted keys and are dropped, "2" passes: the text is "M2".
    for (const char* key : {"m", "x", "2", "q"}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QApplication::sendEvent(typed->lineEdit(), &press);
    }
    EXPECT_EQ(S(typed->lineEdit()->text()), "M2");

    listed->setCurrentIndex(0);
    QKeyEvent z(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, u"z"_s);
    // "z" is refused before the list's own key search could pick "Z - Not a type".
    QApplication::sendEvent(listed, &z);
    EXPECT_EQ(listed->currentIndex(), 0) << "a refused letter must not pick the item it starts";
    QKeyEvent r(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, u"r"_s);
    QApplication::sendEvent(listed, &r);
    // "r" is accepted and picks "R - Real", the item at index 1.
    EXPECT_EQ(listed->currentIndex(), 1);
}

TEST_F(BoundControlsTest, BackspaceInAListBoxWithAnEmptyItemClearsTheAnswer)
{
    auto* line = Add<TQoComboBox>(u"cmTangLine"_s, u"DmNClc.ceGenOrgType"_s);
    // The first item is empty, so Backspace has an empty answer to pick.
    line->SetItems({QString(), u"10"_s, u"11"_s});
    line->BackspaceSelectsEmpty = true;
    Element(u"ceGenOrgType")->SetText(u"11"_s);
    Start();
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(line, &back);
    EXPECT_EQ(S(Element(u"ceGenOrgType")->Text()), "");
    EXPECT_EQ(line->currentIndex(), 0);
}

TEST_F(BoundControlsTest, StateComboStoresTheCodeTypedOrPicked)
{
    auto* state = Add<TQoStateComboBox>(u"cmState"_s, u"DmNClc.ceGenState"_s);
    Element(u"ceGenState")->SetText(u"ME"_s);
    Start();
    // One item per state code plus the Out of Country item.
    EXPECT_EQ(state->count(), StateCodes().size() + 1);
    // The Out of Country item comes last, with "OC" as its code.
    EXPECT_EQ(S(state->itemData(state->count() - 1, Qt::UserRole + 1).toString()), "OC") << "foreign address last";
    // The shown text puts the code first, then the name.
    EXPECT_EQ(S(state->currentText()), "ME - Maine");

    // Typed letters find the item whose text starts with that code; its code "CA" is stored.
    TypeText(state, u"ca"_s);
    EXPECT_EQ(S(Element(u"ceGenState")->Text()), "CA");
    EXPECT_EQ(S(state->Value()), "CA");
}

// ------------------------------------------------------------------ lists

TEST_F(BoundControlsTest, TabbedListGivesFieldsOfItsLines)
{
    auto* list = Add<TRkTabbedListBox>(u"ls"_s);
    // The tab stops affect display only; GetField splits at the tab characters.
    list->SetTabStops({39, 57, 75});
    list->SetLines({u"Delivery van\t     9500\t    31200\t   -21700"_s, u"Parcel 14\t   162000"_s});
    struct TCase {
        int Row, Field;
        const char* Text;
    };
    // Fields keep their blanks as stored. A field past the line's end, a row past the list's end
    // and a negative index all answer empty.
    const TCase cases[] = {{0, 0, "Delivery van"}, {0, 1, "     9500"}, {0, 3, "   -21700"},
                           {1, 1, "   162000"},   {1, 2, ""},          {2, 0, ""}, {0, -1, ""}};
    for (const TCase& c : cases)
        EXPECT_EQ(S(list->GetField(c.Row, c.Field)), c.Text) << c.Row << "," << c.Field;

    list->SetMultiSelect(true);
    list->item(1)->setSelected(true);
    list->item(0)->setSelected(true);
    // Selected out of order, row 1 then row 0; SelectedRows answers them in row order.
    EXPECT_EQ(list->SelectedRows(), (QList<int>{0, 1}));
}

// ------------------------------------------------------------------ grids

class GridTest : public BoundControlsTest {
protected:
    void SetUp() override
    {
        BoundControlsTest::SetUp();
        TCalcSchedule* sales = Dm->soAssetSales;
        // Three rows with Price set to 1000 times row + 1: Bonds 1000, Van 2000, Parcel 3000.
        for (const char16_t* desc : {u"Bonds", u"Van", u"Parcel"}) {
            const int row = sales->AddRow();
            sales->GetSchItem(row, u"Desc")->SetText(QString::fromUtf16(desc));
            sales->GetSchItem(row, u"Price")->SetText(QString::number(1000 * (row + 1)));
        }
        // Row 0 is current, so the column edit starts on "Bonds".
        sales->SetCurrent(0);
        Grid = Add<TQoGrid>(u"Grid"_s, u"DmNClc.soAssetSales"_s);
        // Three columns but only two captions: Gain shows its column name in the heading.
        Grid->SetColumns({u"Desc"_s, u"Price"_s, u"Gain"_s}, {u"Description"_s, u"Price"_s});
        // The Price column takes amounts, as an ftInteger edit does, and shows them with
        // separators.
        Grid->SetColumnFormat(1, ftInteger);
        Grid->SetColumnReadOnly(2, true);
        // The path runs through the table to one column, so this edit shows that column on the
        // table's current row.
        Desc = Add<TSEdit>(u"SEdit10"_s, u"DmNClc.soAssetSales.Desc"_s);
    }
    TQoGrid* Grid = nullptr;
    TSEdit* Desc = nullptr;
};

TEST_F(GridTest, ShowsTheTablesRowsAndColumns)
{
    Start();
    ASSERT_EQ(Grid->rowCount(), 3);
    ASSERT_EQ(Grid->columnCount(), 3);
    EXPECT_EQ(S(Grid->horizontalHeaderItem(0)->text()), "Description");
    EXPECT_EQ(S(Grid->horizontalHeaderItem(2)->text()), "Gain") << "a column without caption shows its name";
    EXPECT_EQ(S(Grid->item(1, 0)->text()), "Van");
    EXPECT_EQ(S(Grid->item(2, 1)->text()), "3,000");  // amounts read as on the form
    EXPECT_FALSE(Grid->item(0, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(Grid->item(0, 1)->flags() & Qt::ItemIsEditable);

    Dm->soAssetSales->AddRow();
    Form->ForceUpdate();
    // The grid is rebuilt from the table on each refresh, picking up the row added since it was
    // bound.
    EXPECT_EQ(Grid->rowCount(), 4) << "a refresh shows rows added since";
}

TEST_F(GridTest, EditedCellWritesTheTableAndRecalculatesWithTheGridAsSender)
{
    int changes = 0;
    Grid->OnChanged = [&](TQoGrid*) { ++changes; };
    Start();
    // Writing an item's text stands for a cell the preparer committed: the table takes "12500" and
    // the cell shows it grouped again.
    Grid->item(1, 1)->setText(u"12,500"_s);
    EXPECT_EQ(S(Dm->soAssetSales->GetSchItem(1, u"Price")->Text()), "12500");
    EXPECT_EQ(S(Grid->item(1, 1)->text()), "12,500");
    ASSERT_EQ(Recalcs(), 1u);
    EXPECT_EQ(Form->Senders[0], Grid);
    EXPECT_EQ(changes, 1);

    // "12500" is the value already stored, so nothing is written and no recalculation follows,
    // even though the cell text changed from "12,500".
    Grid->item(1, 1)->setText(u"12500"_s);
    EXPECT_EQ(Recalcs(), 1u) << "the same value again changes nothing";
}

TEST_F(GridTest, AmountCellPastFifteenDigitsIsRefusedNamingColumnAndLine)
{
    Start();
    TMessageCatcher messages;
    Grid->item(1, 1)->setText(u"9223372036854775808"_s);
    EXPECT_EQ(messages.Take(), QStringList{u"The amount in \"Price\" on line 2 has more than 15 digits - Try again"_s});
    EXPECT_EQ(S(Dm->soAssetSales->GetSchItem(1, u"Price")->Text()), "2000");
    // The refused entry never reached the table, and the cell shows the stored 2000 again,
    // grouped.
    EXPECT_EQ(S(Grid->item(1, 1)->text()), "2,000");
    EXPECT_EQ(Recalcs(), 0u);

    // Fifteen digits with separators are taken, stored without the separators.
    Grid->item(1, 1)->setText(u"999,999,999,999,999"_s);
    EXPECT_TRUE(messages.Take().isEmpty());
    EXPECT_EQ(S(Dm->soAssetSales->GetSchItem(1, u"Price")->Text()), "999999999999999");
}

TEST_F(GridTest, LongHeadingsReadWholeOnLinesAndTheMessageNamesTheCaptionAsGiven)
{
    // Captions much longer than any column, so FitHeadings must break them across lines.
    Grid->SetColumns({u"Desc"_s, u"Price"_s, u"Gain"_s},
                     {u"(a) Name of controlled foreign corporation (CFC)"_s,
                      u"Appraised fair market value of the item"_s});
    Grid->SetColumnFormat(1, ftInteger);
    Start();
    const QHeaderView* header = Grid->horizontalHeader();
    const QFontMetrics metrics = header->fontMetrics();
    // The current column's heading is drawn bold: it reads whole too.
    QFont boldFont = header->font();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    // The header's margin on both sides of a section's text.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // First 22 characters a line, then 12, which needs more lines. After each, every line of every
    // heading must fit that count and its column's width, measured in bold.
    for (const int lineChars : {22, 12}) {
        SCOPED_TRACE(lineChars);
        Grid->FitHeadings(lineChars);
        for (int column = 0; column < Grid->columnCount(); ++column) {
            const QStringList lines = Grid->horizontalHeaderItem(column)->text().split(u'\n');
            for (const QString& line : lines) {
                EXPECT_LE(line.size(), lineChars) << line.toStdString();
                EXPECT_GE(header->sectionSize(column), bold.horizontalAdvance(line) + margins)
                    << "reads whole in bold: " << line.toStdString();
            }
        }
    }
    // The header must be tall enough for at least four lines of the header font.
    EXPECT_GE(header->minimumHeight(), 4 * metrics.height()) << "the longest heading's four lines show";

    TMessageCatcher messages;
    Grid->item(0, 1)->setText(u"9223372036854775808"_s);
    EXPECT_EQ(messages.Take(),
              QStringList{u"The amount in \"Appraised fair market value of the item\" on line 1 has more than 15 digits - Try again"_s});
}

TEST_F(GridTest, SelectedRowIsTheTablesCurrentRow)
{
    Start();
    EXPECT_EQ(S(Desc->text()), "Bonds");
    // Moving the grid's cursor makes row 2 the table's current row, and the column edit follows to
    // "Parcel".
    Grid->setCurrentCell(2, 0);
    EXPECT_EQ(Dm->soAssetSales->Current(), 2);
    EXPECT_EQ(S(Desc->text()), "Parcel") << "controls on the table's columns follow the row";

    Dm->soAssetSales->SetCurrent(1);
    Form->ForceUpdate();
    EXPECT_EQ(Grid->currentRow(), 1) << "and the grid follows the table";

    // The table's row moved behind the form's back (a jump, a calculation):
    // the row the preparer moves to shows its own lines all the same.
    Dm->soAssetSales->SetCurrent(2);
    Grid->setCurrentCell(2, 0);
    EXPECT_EQ(S(Desc->text()), "Parcel") << "the row moved to, current already";
}

// ------------------------------------------------------------------ helpers

TEST_F(BoundControlsTest, ZipCheckAcceptsFiveOrNineDigits)
{
    struct TCase {
        const char16_t* Text;
        bool Good;
    };
    // Five digits, or nine with the dash, pass. Four, six or seven digits fail, as does a letter.
    // Empty passes.
    const TCase cases[] = {{u"", true},       {u"04101", true},  {u"04101-2209", true}, {u"0410", false},
                           {u"041012", false}, {u"04101-22", false}, {u"0410A", false}};
    auto* zip = Add<TSEdit>(u"edZip"_s);
    TMessageCatcher messages;
    for (const TCase& c : cases) {
        zip->setText(QString::fromUtf16(c.Text));
        EXPECT_EQ(GoodZip(zip), c.Good) << S(zip->text());
        // A message only for a refused ZIP, and exactly one.
        EXPECT_EQ(messages.Take(), c.Good ? QStringList() : QStringList{u"Invalid ZIP code - Try again"_s});
    }
}

TEST_F(BoundControlsTest, MaskMatchesOnlyACompleteOrEmptyEntry)
{
    struct TCase {
        const char16_t* Mask;
        const char16_t* Text;
        bool Fits;
    };
    // A blank date picture counts as empty and fits. A partial text fails, and so does a text of
    // letters in a digit picture. An empty mask fits anything.
    const TCase cases[] = {
        {u"99-9999999", u"", true},          {u"99-9999999", u"12-3456789", true},
        {u"99-9999999", u"12-345", false},   {u"99-9999999", u"Appld For", false},
        {u"(999)999-9999", u"(207)555-0143", true}, {u"(999)999-9999", u"(207)555", false},
        {u"99/99/99", u"  /  /  ", true},     {u"", u"anything", true},
    };
    auto* edit = Add<TSEdit>(u"QoFEIN"_s);
    TMessageCatcher messages;
    for (const TCase& c : cases) {
        edit->SetEditMask(QString::fromUtf16(c.Mask));
        // setText bypasses the key rules, so texts that typing could never produce reach the
        // check.
        edit->setText(QString::fromUtf16(c.Text));
        EXPECT_EQ(MaskMatches(edit, u"EIN"_s), c.Fits) << S(edit->text());
        EXPECT_EQ(messages.Take(), c.Fits ? QStringList() : QStringList{u"Invalid EIN - Try again"_s});
    }
    // A form is no edit and has no mask, so it always fits.
    EXPECT_TRUE(MaskMatches(Form.get(), u"EIN"_s)) << "only an edit has a mask";
}

TEST_F(BoundControlsTest, ValidDateTable)
{
    struct TCase {
        const char16_t* Text;
        bool Valid;
    };
    // "02/29/23" fails because 2023 has no February 29; "1/5/2024" passes without a mask,
    // four-digit year and all. A blank picture with room for a four-digit year counts as empty.
    // Slashes or dashes alone, and " / / ", are refused.
    const TCase cases[] = {{u"", true},          {u"  /  /  ", true}, {u"01/05/24", true}, {u"02/29/24", true},
                           {u"02/29/23", false}, {u"13/01/24", false}, {u"1/5/2024", true}, {u"01/05", false},
                           {u"  /  /    ", true}, {u"//", false},      {u"/", false},        {u"--", false},
                           {u" / / ", false}};
    auto* edit = Add<TSEdit>(u"QoShort"_s);
    for (const TCase& c : cases) {
        edit->setText(QString::fromUtf16(c.Text));
        EXPECT_EQ(edit->ValidDate(), c.Valid) << S(edit->text());
    }
    edit->setText(u"01/05/24"_s);
    // The two-digit year 24 is read as 2024.
    EXPECT_EQ(edit->GetAsDate(), QDate(2024, 1, 5));
}

TEST_F(BoundControlsTest, AttachedIndicators)
{
    auto* indicator = Add<TSEdit>(u"SEdit7"_s);
    auto* amount = Add<TSEdit>(u"SEdit8"_s, u"DmNClc.ceGenGrossRec3"_s);
    Element(u"ceGenGrossRec3")->SetText(u"1200"_s);
    Start();
    // The flag alone sets or clears "Attached" in an indicator with no element.
    UpdateAttached(true, indicator);
    EXPECT_EQ(S(indicator->text()), "Attached");
    UpdateAttached(false, indicator);
    EXPECT_EQ(S(indicator->text()), "");
    // The table has no rows yet, so nothing is attached.
    UpdateAttached(Dm->soAssetSales, indicator);
    EXPECT_EQ(S(indicator->text()), "") << "a table without rows attaches nothing";
    Dm->soAssetSales->AddRow();
    UpdateAttached(Dm->soAssetSales, indicator);
    EXPECT_EQ(S(indicator->text()), "Attached");

    // An edit showing an element's value keeps that value; the attachment shows as bold text
    // instead, and the element is not touched.
    UpdateAttached(true, amount);
    EXPECT_EQ(S(amount->text()), "1200") << "an edit with a value of its own keeps it";
    EXPECT_TRUE(amount->font().bold());
    EXPECT_EQ(S(Element(u"ceGenGrossRec3")->Text()), "1200");
}

TEST_F(BoundControlsTest, ExplanationMarksFollowTheAnswerTheyBelongTo)
{
    auto* yes = Add<TQoCheckBox>(u"cbY"_s, u"DmNClc.ceGenAffilIncl"_s);
    auto* no = Add<TQoCheckBox>(u"cbN"_s, u"DmNClc.ceGenAffilIncl"_s);
    yes->CheckedValue = u"Y"_s;
    no->CheckedValue = u"N"_s;
    yes->RadioGroup = no->RadioGroup = u"Affil"_s;
    auto* plain = Add<TQoCheckBox>(u"cbPlain"_s, u"DmNClc.ceGenRecTest"_s);
    auto* button = Add<TSpeedButton>(u"sbExplain"_s);
    Start();

    struct TCase {
        const char* What;
        const char16_t* Answer;
        bool Explanation;
        std::function<void()> Mark;
        TQoCheckBox* Box;
        bool Bold;
    };
    // A mark is bold only when an explanation exists and the element holds the answer it belongs
    // to. The Yes mark with "N" stored stays plain, and the No mark with nothing stored stays
    // plain.
    const TCase cases[] = {
        {"Yes answered, explained", u"Y", true, [&] { CheckTextBold(true, yes, button); }, yes, true},
        {"Yes answered, nothing written", u"Y", false, [&] { CheckTextBold(false, yes, button); }, yes, false},
        {"No answered, explanation of Yes", u"N", true, [&] { CheckTextBold(true, yes, button); }, yes, false},
        {"No answered, explanation of No", u"N", true, [&] { CheckTextBoldNo(true, no, button); }, no, true},
        {"unanswered", u"", true, [&] { CheckTextBoldNo(true, no, button); }, no, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Element(u"ceGenAffilIncl")->SetText(QString::fromUtf16(c.Answer));
        Form->ForceUpdate();
        c.Mark();
        // The box and the button are marked together.
        EXPECT_EQ(c.Box->font().bold(), c.Bold);
        EXPECT_EQ(button->font().bold(), c.Bold);
    }

    // A Boolean box answers No by "N", not by being empty.
    Element(u"ceGenRecTest")->SetText(u"N"_s);
    Form->ForceUpdate();
    CheckTextBoldNo(true, plain, button);
    EXPECT_TRUE(plain->font().bold());
    Element(u"ceGenRecTest")->SetText(QString());
    Form->ForceUpdate();
    CheckTextBoldNo(true, plain, button);
    EXPECT_FALSE(plain->font().bold());
}

TEST_F(BoundControlsTest, InitCbSbPairRunsTheBoxesClickHandlers)
{
    auto* first = Add<TQoCheckBox>(u"cb1"_s);
    auto* second = Add<TQoCheckBox>(u"cb2"_s);
    auto* bare = Add<TQoCheckBox>(u"cb3"_s);
    QStringList ran;
    first->OnClick = [&](TQoCheckBox* b) { ran << b->objectName(); };
    second->OnClick = first->OnClick;
    // The box without a handler and the null entry are passed over; the two handlers run in list
    // order.
    InitCbSbPair({first, bare, second, nullptr});
    EXPECT_EQ(ran, (QStringList{u"cb1"_s, u"cb2"_s}));
}

TEST_F(BoundControlsTest, AResultIsPassedByTabAndClickAndLooksUnlikeAnEntry)
{
    auto* first = Add<TSEdit>(u"edFirst"_s, u"DmNClc.ceGenCity"_s);
    auto* total = Add<TSEdit>(u"edTotal"_s, u"DmNClc.ceGenGrossRec3"_s);
    auto* after = Add<TSEdit>(u"edAfter"_s);
    total->SetFieldType(ftInteger);
    int details = 0;
    total->OnEnterDetail = [&details](TSEdit*) { ++details; };
    Start();
    Element(u"ceGenGrossRec3")->SetText(u"1500"_s);
    Form->ForceUpdate();
    // An ordinary entry's background colour, for comparing against the result's.
    const QColor entryBase = first->palette().color(QPalette::Base);

    // Each way the keyboard or the mouse could reach the figure.
    const auto mouse = [total](QEvent::Type type) {
        const QPointF at(total->width() / 2.0, total->height() / 2.0);
        QMouseEvent event(type, at, total->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(total, &event);
    };
    const auto tabFromFirst = [first] {
        first->setFocus();
        PressKey(first, Qt::Key_Tab);
    };
    // Made a result first, then an entry again, checking each property in both states.
    for (bool result : {true, false}) {
        SCOPED_TRACE(result ? "result" : "entry");
        total->SetResult(result);
        EXPECT_EQ(total->IsResult(), result);
        EXPECT_EQ(total->isReadOnly(), result);
        EXPECT_EQ(total->palette().color(QPalette::Base) != entryBase, result) << "a result is not drawn as an entry";

        tabFromFirst();
        // Tab from the first edit passes a result by and lands on the edit after it; an entry
        // takes the focus.
        EXPECT_EQ(QApplication::focusWidget(), result ? static_cast<QWidget*>(after) : total);
        EXPECT_EQ(bool(total->focusPolicy() & Qt::ClickFocus), !result) << "a click gives a result no focus";
        if (result) {
            // Typing into the read-only result changes nothing; it still shows "1,500".
            TypeText(total, u"9"_s);
            EXPECT_EQ(total->text(), u"1,500"_s) << "typing never reaches a result";
        }
        // Shows the value again before the double click, as the page would.
        total->SetText(u"1500"_s);
        mouse(QEvent::MouseButtonDblClick);
        EXPECT_EQ(details, 1) << "its detail still opens";
        // Reset so each pass counts only its own double click.
        details = 0;
    }
    // A result made while it had the focus hands the focus on.
    total->setFocus();
    total->SetResult(true);
    EXPECT_NE(QApplication::focusWidget(), total);
}

TEST_F(BoundControlsTest, EnablingVisibilityAndTabStops)
{
    auto* a = Add<TSEdit>(u"edA"_s);
    auto* b = Add<TSEdit>(u"edB"_s);
    // The null entry is passed over; both edits are disabled.
    EnableControls({a, b, nullptr}, false);
    EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(b->isEnabled());
    EnableControl(a, true);
    EXPECT_TRUE(a->isEnabled());
    // Shown first: isVisible answers true only once the form itself is shown.
    Start();
    ControlsVisible({a, b}, false);
    EXPECT_FALSE(a->isVisible());
    ControlVisible(a, true);
    EXPECT_TRUE(a->isVisible());
    SetTabStop(a, false);
    // Without a tab stop the edit takes the focus only by a click.
    EXPECT_EQ(a->focusPolicy(), Qt::ClickFocus);
    SetTabStop(a, true);
    // A tab stop gives it Tab, Enter and click focus again.
    EXPECT_EQ(a->focusPolicy(), Qt::StrongFocus);
}

}  // namespace
