#pragma once
// What the form tests share: a form that records its recalculations, typing
// and keys as the preparer sends them, a shown and active window (the focus
// moves only in one), and the messages of refused entries caught instead of
// shown.

#include "host/runtime/forms/ParvenForm.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

// A form that counts its recalculations and remembers their senders.
class TRecordingForm : public TParvenForm {
public:
    explicit TRecordingForm(QWidget* parent = nullptr) : TParvenForm(parent) {}
    void Recalculate(QObject* sender) override { Senders.push_back(sender); }
    std::vector<QObject*> Senders;
};

// Types text into a control key by key, as the keyboard would.
void TypeText(QWidget* control, const QString& text);
// A key press (and its release) sent to a control.
void PressKey(QWidget* control, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key sent where the keyboard sends it: to the focused control.
void PressKeyOnFocus(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Shows the window and makes it active, so that the focus can move in it.
void ShowActive(QWidget* window);

// Catches the messages of refused entries while it lives (a message box
// would wait for a click no test gives).
class TMessageCatcher {
public:
    TMessageCatcher();
    ~TMessageCatcher();
    TMessageCatcher(const TMessageCatcher&) = delete;
    TMessageCatcher& operator=(const TMessageCatcher&) = delete;
    QStringList Messages;
    QStringList Take();

private:
    std::function<void(QWidget*, const QString&)> FPrevious;
};
