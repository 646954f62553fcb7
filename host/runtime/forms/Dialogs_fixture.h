#pragma once
// Driving modal dialogs and message boxes in tests without an event loop:
// a recorder answers the message boxes from a script and keeps what they
// said; a driver acts on every modal dialog in place of its event loop.

#include "host/runtime/forms/Dialogs.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

class TMessageRecorder {
public:
    TMessageRecorder();
    ~TMessageRecorder();
    TMessageRecorder(const TMessageRecorder&) = delete;
    TMessageRecorder& operator=(const TMessageRecorder&) = delete;

    std::vector<TMessageRequest> Messages;
    // Answers given in order; once they are used up a question gets its safe
    // answer (Cancel, else No) and a message OK.
    std::deque<int> Answers;
    QStringList Texts() const;

private:
    TMessageHandler FPrevious;
};

class TDialogDriver {
public:
    explicit TDialogDriver(std::function<void(TQoDialog*)> act);
    ~TDialogDriver();
    TDialogDriver(const TDialogDriver&) = delete;
    TDialogDriver& operator=(const TDialogDriver&) = delete;

    int Shown = 0;

private:
    TQoDialog::TExecHook FPrevious;
};
