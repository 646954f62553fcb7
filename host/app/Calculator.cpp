/*
 * Runs an adding machine over a read-only display. Key edits the entry being typed, or on an
 * operator folds it into the accumulator through Apply and Show. FPending holds the operator still
 * waiting for its second operand, FStartNew marks that the next digit starts a fresh entry, and
 * FError blocks every key but Clear. Paste finishes a pending operation, types the display into
 * the target entry and closes the dialog; ShowTheCalculator records whether that happened.
 */
#include "host/app/Calculator.h"

#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/util/Exceptions.h"

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Set even when the dialog throws, so CalculatorPasted always answers for the last calculator
// shown.
bool LastPasted = false;

}  // namespace

TFmCalculator::TFmCalculator(QLineEdit* target, QWidget* parent) : TQoDialog(parent), FTarget(target)
{
    setObjectName(u"FmCalculator"_s);
    setWindowTitle(u"Calculator"_s);
    auto* grid = new QGridLayout(this);
    FDisplay = new QLineEdit(u"0"_s);
    FDisplay->setObjectName(u"edDisplay"_s);
    FDisplay->setReadOnly(true);
    FDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(FDisplay, 0, 0, 1, 4);

    struct TButton {
        const char16_t* Name;
        const char16_t* Caption;
        QChar Key;
        int Row, Column;
    };
    const TButton buttons[] = {
        {u"btnClear", u"C", u'C', 1, 0},  {u"btnBack", u"<-", u'\b', 1, 1}, {u"btnDivide", u"/", u'/', 1, 2},
        {u"btnTimes", u"*", u'*', 1, 3},  {u"btn7", u"7", u'7', 2, 0},      {u"btn8", u"8", u'8', 2, 1},
        {u"btn9", u"9", u'9', 2, 2},      {u"btnMinus", u"-", u'-', 2, 3},  {u"btn4", u"4", u'4', 3, 0},
        {u"btn5", u"5", u'5', 3, 1},      {u"btn6", u"6", u'6', 3, 2},      {u"btnPlus", u"+", u'+', 3, 3},
        {u"btn1", u"1", u'1', 4, 0},      {u"btn2", u"2", u'2', 4, 1},      {u"btn3", u"3", u'3', 4, 2},
        {u"btnEquals", u"=", u'=', 4, 3}, {u"btn0", u"0", u'0', 5, 0},      {u"btnPoint", u".", u'.', 5, 1},
    };
    for (const TButton& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf16(b.Caption));
        button->setObjectName(QString::fromUtf16(b.Name));
        button->setAutoDefault(false);
        const QChar key = b.Key;
        connect(button, &QPushButton::clicked, this, [this, key] { Key(key); });
        grid->addWidget(button, b.Row, b.Column);
    }
    auto* paste = new QPushButton(u"&Paste"_s);
    paste->setObjectName(u"btnPaste"_s);
    paste->setAutoDefault(false);
    paste->setEnabled(FTarget && !FTarget->isReadOnly() && FTarget->isEnabled());
    connect(paste, &QPushButton::clicked, this, [this] { Paste(); });
    grid->addWidget(paste, 5, 2);
    auto* close = new QPushButton(u"Close"_s);
    close->setObjectName(u"btnClose"_s);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, [this] { CancelClick(); });
    grid->addWidget(close, 5, 3);
}

QString TFmCalculator::Display() const { return FDisplay->text(); }

void TFmCalculator::Keys(const QString& keys)
{
    for (const QChar key : keys)
        Key(key);
}

void TFmCalculator::Key(QChar key)
{
    // Clear resets every part of the state and is the only key that leaves the error state.
    if (key == u'C' || key == u'c') {
        FAccumulator = 0;
        FPending = QChar();
        FStartNew = true;
        FError = false;
        FDisplay->setText(u"0"_s);
        return;
    }
    if (FError)
        return;
    if (key.isDigit() || key == u'.') {
        // With display "0" and keys "0" then "5", the lone zero is dropped and "5" shows. A "." on
        // a fresh entry becomes "0.".
        QString text = FStartNew ? QString() : FDisplay->text();
        if (key == u'.' && text.contains(u'.'))
            return;
        if (text == u"0" && key != u'.')
            text.clear();
        text += key;
        if (text.startsWith(u'.'))
            text.prepend(u'0');
        FDisplay->setText(text);
        FStartNew = false;
        return;
    }
    if (key == u'\b') {
        // Backspace edits only an entry being typed, never a result. Chopping "-3" leaves "-",
        // which shows as "0".
        if (FStartNew)
            return;
        QString text = FDisplay->text();
        text.chop(1);
        FDisplay->setText(text.isEmpty() || text == u"-" ? u"0"_s : text);
        return;
    }
    if (key == u'+' || key == u'-' || key == u'*' || key == u'/' || key == u'=' || key == u'\r' || key == u'\n') {
        // An operator right after another replaces it; after "=" the
        // result shown is the first operand.
        if (!FStartNew)
            Apply();
        else if (FPending.isNull())
            FAccumulator = FDisplay->text().toDouble();
        if (FError)
            return;
        // "=" and Enter leave no operator pending, so in "12+3==" the second "=" keeps 15.
        FPending = (key == u'=' || key == u'\r' || key == u'\n') ? QChar() : key;
        FStartNew = true;
    }
}

void TFmCalculator::Apply()
{
    const double entry = FDisplay->text().toDouble();
    // With no operator pending the entry itself becomes the result, as for "7=".
    double result = entry;
    if (FPending == u'+')
        result = FAccumulator + entry;
    else if (FPending == u'-')
        result = FAccumulator - entry;
    else if (FPending == u'*')
        result = FAccumulator * entry;
    else if (FPending == u'/') {
        // Returns before the accumulator changes; the message then stays on the display until
        // Clear.
        if (entry == 0) {
            FError = true;
            FDisplay->setText(u"Cannot divide by zero"_s);
            return;
        }
        result = FAccumulator / entry;
    }
    FAccumulator = result;
    Show(result);
}

void TFmCalculator::Show(double value)
{
    // Ten significant places keep sums of cents exact on the display.
    QString text = QString::number(value, 'f', 10);
    // Trailing zeros and a bare point are trimmed, so 2.5000000000 shows as 2.5 and
    // 1234.0000000000 shows as 1234.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    // A zero or a tiny negative rounded to ten places prints as "-0", and "0" shows instead.
    if (text == u"-0")
        text = u"0"_s;
    FDisplay->setText(text);
}

void TFmCalculator::Paste()
{
    if (!FTarget || FTarget->isReadOnly() || !FTarget->isEnabled() || FError)
        return;
    // A pending operation completes first, as "=" would.
    if (!FPending.isNull() && !FStartNew) {
        Apply();
        if (FError)
            return;
        FPending = QChar();
        FStartNew = true;
    }
    const QString value = FDisplay->text();
    // Inserted as the preparer would type it, so the entry's own handling
    // (its mask, its pending entry) sees it.
    FTarget->selectAll();
    FTarget->insert(value);
    // A bound entry also runs its exit, which commits the pasted text.
    if (auto* bound = dynamic_cast<IBoundControl*>(FTarget.data()))
        bound->MakeExit();
    FPasted = true;
    OkClick();
}

bool ShowTheCalculator(QWidget* parent)
{
    LastPasted = false;
    // Any focused widget that is not a line edit gives no target, and Paste is then disabled.
    auto* target = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    TFmCalculator calculator(target, parent);
    try {
        calculator.exec();
    } catch (...) {
        LastPasted = calculator.Pasted();
        throw;
    }
    LastPasted = calculator.Pasted();
    return LastPasted;
}

bool CalculatorPasted() { return LastPasted; }
