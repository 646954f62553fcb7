/*
 * Implements the test helpers. A recorder takes over message boxes for its lifetime, a driver
 * takes over modal exec, and two small helpers fill tables and move a grid's cursor.
 */
#include "host/runtime/forms/Dialogs_fixture.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/GridDialog.h"

TMessageRecorder::TMessageRecorder()
{
    // Scripted answers are used in order. After them, a request offering Cancel answers mrCancel,
    // else one offering No answers mrNo, else mrOk.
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

// Puts back the handler that was in place when this recorder was made.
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
    // Shown counts each exec that reached the hook, before the test's action runs.
    FPrevious = TQoDialog::SetExecHook([this, act = std::move(act)](TQoDialog* dialog) {
        ++Shown;
        act(dialog);
    });
}

TDialogDriver::~TDialogDriver() { TQoDialog::SetExecHook(std::move(FPrevious)); }

void FillRows(TCalcSchedule* table,
              std::initializer_list<std::initializer_list<std::pair<const char16_t*, QString>>> rows)
{
    for (const auto& cells : rows) {
        // AddRow answers the new row's index, which addresses its cells by field name.
        const int row = table->AddRow();
        for (const auto& [field, value] : cells)
            table->GetSchItem(row, field)->SetText(value);
    }
}

std::pair<int, int> MoveGridCursor(TFmGridDlg& dialog, int row, int column)
{
    dialog.Grid->setCurrentCell(row, column);
    // Processing events lets the grid's cursor-move handlers run before the position is read back.
    QApplication::processEvents();
    return {dialog.Grid->currentRow(), dialog.Grid->currentColumn()};
}
