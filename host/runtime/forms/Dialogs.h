#pragma once
// Modal dialogs of the modules and the host's message boxes.
//
// A TQoDialog binds its controls to calculation elements like a page does,
// and remembers what those elements held when it was created so that Cancel
// can put it all back, rows of bound tables included. Its buttons set the
// result byte (2 OK or an action, 1 Cancel) and call Close; CloseQuery may
// refuse by leaving the byte at 0 or raising EInvalidEntry, and the dialog
// then stays open with the message shown.
//
// The host raises a dialog's events in this order: QoDialogCreate once,
// before the dialog is first shown and after its controls were bound;
// QoDialogShow each time it is shown; QoDialogRecalculate after every entry
// (sender: the control); QoDialogCloseQuery and QoDialogClose when it closes.
// An override that keeps the host's protocol calls the base.

#include "host/runtime/forms/ParvenForm.h"

#include <QDialog>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

class QCloseEvent;
class TCalcRow;

// What a modal dialog or a message box answers.
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrIgnore = 5, mrYes = 6, mrNo = 7 };

// ---- message dialogs

enum class TMsgDlgType { mtInformation, mtWarning, mtError, mtConfirmation };
enum TMsgDlgBtn { mbYes = 0x1, mbNo = 0x2, mbOK = 0x4, mbCancel = 0x8, mbAbort = 0x10, mbIgnore = 0x20 };

struct TMessageRequest {
    TMsgDlgType Type = TMsgDlgType::mtInformation;
    QString Text;
    int Buttons = mbOK;  // TMsgDlgBtn flags
};

// Answers the button chosen as a TModalResult (mrOk, mrYes, mrNo, mrCancel, mrIgnore).
using TMessageHandler = std::function<int(const TMessageRequest&)>;

int MessageDlg(const QString& text, TMsgDlgType type, int buttons);
void ShowInformation(const QString& text);
void ShowWarning(const QString& text);
void ShowError(const QString& text);
// A Yes/No question whose safe answer, No, is the default.
bool Confirm(const QString& text);
// Shows the message of an error raised in an event handler; EAbort shows nothing.
void ShowException(const std::exception& error);

// Puts a handler in place of the message boxes (tests, a host that tells the
// preparer its own way) and answers the one it replaces; an empty handler
// brings the boxes back.
TMessageHandler SetMessageHandler(TMessageHandler handler);

// ---- modal dialogs

class TQoDialog : public QDialog {
public:
    explicit TQoDialog(QWidget* parent = nullptr);
    ~TQoDialog() override;

    // The help topic of the dialog's Help button, and the second context
    // number the host reads.
    int HelpContext = 0;
    int InsContext = 0;

    // 2: OK or an action button, 1: Cancel, 0: none yet or a refused close.
    int ResultByte() const { return FResultByte; }
    void SetResultByte(int value) { FResultByte = value; }
    // What exec answers: by default mrOk when the byte was 2, else mrCancel.
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int value) { FModalResult = value; }

    // Shows the dialog modally and answers its modal result. The first time,
    // the controls are bound and QoDialogCreate is raised; every time,
    // QoDialogShow. An error raised by either propagates and nothing is shown.
    int exec() override;
    int ShowModal() { return exec(); }

    // Closes through QoDialogCloseQuery and QoDialogClose. A close without a
    // button (the window's close box, Escape) counts as Cancel.
    void Close();
    // The OK and Cancel buttons' work: set the byte, then Close.
    void OkClick();
    void CancelClick();

    // Remembers the value of every element the bound controls show and every
    // row of every table a bound control or grid shows.
    void SaveForCancel();
    // Puts back what SaveForCancel remembered: values, rows added are gone,
    // rows deleted are back. The controls show the values again.
    void CancelChanges();
    // Asked in QoDialogCloseQuery. With ask set, a close without a button
    // after changes asks whether to keep them (Yes: as OK, No: as Cancel,
    // Cancel: the dialog stays open). Answers whether the close may go on.
    bool QueryUserToSave(bool ask);
    // Whether a remembered value differs from its element now.
    virtual bool Modified() const;
    // The same for a dialog that edits one row of a table it shows: whether
    // a remembered element or that row (with its nested tables) differs.
    bool RowModified(const TCalcRow& row) const;
    // Before rows are freed: every bound control in the dialog that shows a
    // cell of one of them lets go of it, so that nothing reads or writes the
    // freed row afterwards. freed is asked for the cell's row and for each
    // row its table is nested in; keepEntry first writes what is being typed
    // into the control into that row (its checks may raise). CancelChanges
    // does this for the rows it frees; a dialog that deletes a row calls it.
    void ReleaseRowControls(const std::function<bool(const TCalcRow&)>& freed, bool keepEntry);

    // Inside Close: the close is allowed and being carried out or refused.
    bool Closing() const { return FInClose; }

    void SetupCalcLayer() { FBinding.SetupCalcLayer(); }
    void ReleaseCalcLayer() { FBinding.ReleaseCalcLayer(); }
    // The bound controls and grids show their elements again.
    void ForceUpdate() { FBinding.ForceUpdate(); }
    bool SetFocusControl(const QString& name) { return FBinding.SetFocusControl(name); }
    TFormBinding& Binding() { return FBinding; }

    // The object a caller handed over (ShowRegisteredDialog); the caller owns it.
    QObject* Parameter() const { return FParameter; }
    void SetParameter(QObject* parameter) { FParameter = parameter; }

    // Host events; see the top of this file for the order.
    // The base saves for cancel.
    virtual void QoDialogCreate();
    virtual void QoDialogShow() {}
    virtual void QoDialogRecalculate(QObject* sender) {}
    // The base asks QueryUserToSave(false).
    virtual void QoDialogCloseQuery(bool& canClose);
    // The base puts the saved values back when the byte is 1, then recalculates.
    virtual void QoDialogClose();

    // Tests drive modal dialogs through a hook that runs in place of the
    // event loop: the dialog is shown, the hook acts on it and closes it. A
    // dialog the hook leaves open is closed as cancelled. Answers the hook it
    // replaces; an empty hook restores the event loop.
    using TExecHook = std::function<void(TQoDialog*)>;
    static TExecHook SetExecHook(TExecHook hook);

    // Escape, accept and reject come here: routed through Close.
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct TSavedValues;
    void RaiseRecalculate(QObject* sender);
    TSavedValues TakeImage() const;

    TFormBinding FBinding;
    std::unique_ptr<TSavedValues> FSaved;
    QObject* FParameter = nullptr;
    int FResultByte = 0;
    int FModalResult = mrNone;
    bool FCreated = false;
    bool FInClose = false;
    bool FButtonless = false;
};

// Creates the dialog class registered under that name (any case), hands it
// the parameter object, shows it modally and answers its modal result. The
// dialog and the parameter object are freed afterwards, also on error. An
// unknown name or a class that is not a dialog raises Exception.
int ShowRegisteredDialog(const QString& className, std::unique_ptr<QObject> parameter = nullptr,
                         QWidget* parent = nullptr);
