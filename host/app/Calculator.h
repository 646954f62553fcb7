#pragma once
// The host's calculator: a small adding machine the preparer opens from a
// module's menu or tool bar (F2). Its result can be pasted into the entry
// that had the focus when it was opened; that entry is then committed as if
// typed, with its checks.

#include "host/runtime/forms/Dialogs.h"

#include <QPointer>
#include <QString>

#include <QLineEdit>

class TFmCalculator final : public TQoDialog {
public:
    explicit TFmCalculator(QLineEdit* target, QWidget* parent = nullptr);

    // One key: a digit, ".", "+", "-", "*", "/", "=" (or Enter), "C"
    // (clear) or Backspace ("\b"); any other character is ignored.
    void Key(QChar key);
    void Keys(const QString& keys);
    // What the display shows.
    QString Display() const;
    // The entry the result goes into; none when no edit had the focus.
    QLineEdit* Target() const { return FTarget; }
    // Puts the display's value into the target entry, commits it and
    // closes; nothing happens without a target or with an error shown.
    void Paste();
    bool Pasted() const { return FPasted; }

private:
    void Apply();
    void Show(double value);

    QLineEdit* FDisplay = nullptr;
    QPointer<QLineEdit> FTarget;
    double FAccumulator = 0;
    QChar FPending;
    bool FStartNew = true;
    bool FError = false;
    bool FPasted = false;
};

// Shows the calculator for the entry that has the focus; answers whether
// its result was pasted there.
bool ShowTheCalculator(QWidget* parent = nullptr);
// Whether the last calculator shown pasted its result.
bool CalculatorPasted();
