#include "host/runtime/forms/Dialogs_fixture.h"

TMessageRecorder::TMessageRecorder()
{
    FPrevious = SetMessageHandler([this](const TMessageRequest& request) {
        Messages.push_back(request);
        if (!Answers.empty()) {
            const int answer = Answers.front();
            Answers.pop_front();
            return answer;
        }
        if (request.Buttons & mbCancel)
            return int(mrCancel);
        if (request.Buttons & mbNo)
            return int(mrNo);
        return int(mrOk);
    });
}

TMessageRecorder::~TMessageRecorder() { SetMessageHandler(std::move(FPrevious)); }

QStringList TMessageRecorder::Texts() const
{
    QStringList texts;
    for (const TMessageRequest& message : Messages)
        texts << message.Text;
    return texts;
}

TDialogDriver::TDialogDriver(std::function<void(TQoDialog*)> act)
{
    FPrevious = TQoDialog::SetExecHook([this, act = std::move(act)](TQoDialog* dialog) {
        ++Shown;
        act(dialog);
    });
}

TDialogDriver::~TDialogDriver() { TQoDialog::SetExecHook(std::move(FPrevious)); }
