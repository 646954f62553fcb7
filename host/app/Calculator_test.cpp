/*
 * Drives the calculator through keys and buttons. A table checks the display after each key
 * string. One test pastes into a focused bound entry through a dialog driver and checks that its
 * element took the value. Another checks that with no target, or a read-only one, Paste is
 * disabled and does nothing.
 */
#include "host/app/Calculator.h"

#include "host/runtime/calc/TestModules_fixture.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

TEST(Calculator, AddsUpAsAnAddingMachineDoes)
{
    TestApplication();
    struct TCase {
        const char16_t* Keys;
        const char16_t* Display;
    };
    const TCase cases[] = {
        {u"1200+34=", u"1234"},
        // operations run in the order keyed, not by precedence
        {u"2+3*4=", u"20"},
        {u"10/4=", u"2.5"},
        {u"0.1+0.2=", u"0.3"},
        {u"5-8=", u"-3"},
        // a second operator replaces the first; "=" again keeps the result
        {u"6+*2=", u"12"},
        {u"7=", u"7"},
        {u"12+3==", u"15"},
        // the result goes on into the next sum
        {u"9*2=+1=", u"19"},
        {u"1..5+1=", u"2.5"},
        {u"123\b\b9=", u"19"},
        {u"99C4+4=", u"8"},
        {u"8/0=", u"Cannot divide by zero"},
        // only Clear gets out of an error
        {u"8/0=5+5=", u"Cannot divide by zero"},
        {u"8/0=C5+5=", u"10"},
        {u"", u"0"},
    };
    for (const TCase& c : cases) {
        // Each case gets a fresh calculator, so no state carries over between key strings; no
        // target is needed because nothing is pasted.
        TFmCalculator calculator(nullptr);
        calculator.Keys(QString::fromUtf16(c.Keys));
        EXPECT_EQ(calculator.Display(), QString::fromUtf16(c.Display)) << QString::fromUtf16(c.Keys).toStdString();
    }
}

TEST(Calculator, PastesIntoTheEntryThatHadTheFocusAsTypedAndCommitsIt)
{
    TestApplication();
    TDmFixtureNClc module;
    TCalcElement* element = module.ceGenName;
    QWidget window;
    auto* edit = new TSEdit(&window);
    edit->SetCalc(element);
    window.show();
    window.activateWindow();
    edit->setFocus();
    // Focus arrives through the event loop; up to twenty passes let the window activate before the
    // check.
    for (int i = 0; i < 20 && QApplication::focusWidget() != edit; ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), edit);

    // The driver's routine acts on the dialog once it is shown. Pressing Paste completes the
    // pending 1200+34 and types 1234 into the entry.
    TDialogDriver driver([](TQoDialog* dialog) {
        auto* calculator = dynamic_cast<TFmCalculator*>(dialog);
        ASSERT_NE(calculator, nullptr);
        calculator->Keys(u"1200+34"_s);
        calculator->findChild<QPushButton*>(u"btnPaste"_s)->click();
    });
    EXPECT_TRUE(ShowTheCalculator());
    EXPECT_TRUE(CalculatorPasted());
    EXPECT_EQ(driver.Shown, 1);
    EXPECT_EQ(edit->text(), u"1234"_s);
    EXPECT_EQ(element->Text(), u"1234"_s) << "the entry was committed to its element";

    // Closed without pasting: nothing changes and nothing is reported.
    TDialogDriver closing([](TQoDialog* dialog) {
        static_cast<TFmCalculator*>(dialog)->Keys(u"5="_s);
        dialog->findChild<QPushButton*>(u"btnClose"_s)->click();
    });
    // Close cancels, so the element keeps 1234 and the pasted flag resets for this showing.
    EXPECT_FALSE(ShowTheCalculator());
    EXPECT_FALSE(CalculatorPasted());
    EXPECT_EQ(element->Text(), u"1234"_s);
}

TEST(Calculator, HasNothingToPasteIntoWithoutAnEntry)
{
    TestApplication();
    QLineEdit readOnly;
    readOnly.setReadOnly(true);
    // Both targets go through the same steps; the read-only entry must stay empty after Paste.
    for (QLineEdit* target : {static_cast<QLineEdit*>(nullptr), &readOnly}) {
        TFmCalculator calculator(target);
        EXPECT_FALSE(calculator.findChild<QPushButton*>(u"btnPaste"_s)->isEnabled());
        calculator.Keys(u"42"_s);
        calculator.Paste();
        EXPECT_FALSE(calculator.Pasted());
        EXPECT_EQ(readOnly.text(), QString());
    }
}

}  // namespace
