#pragma once
// What the 990-T's modal dialogs share: the figures they bind are put back
// only by their Cancel button; a dialog closed from its window frame keeps
// what the preparer entered.

#include "host/runtime/forms/Dialogs.h"

#include <QString>

class TCalcSchedule;
class TSEdit;

class T990TDialog : public TQoDialog {
public:
    using TQoDialog::TQoDialog;

    void bbOKClick();
    void bbCancelClick();
    // Whether the preparer chose Cancel.
    bool Cancelled() const { return FCancelled; }
    // Puts back the saved values after Cancel only, then recalculates.
    void QoDialogClose() override;

    // The Schedule A activity: the one the opening page hands over (the
    // parameter object's "SchAIndex"), else the current one.
    int CurrentActivity() const;
    // The row of the activity's table the opening page hands over ("n"), else fallback.
    int HandedRow(int fallback) const;

protected:
    // After Cancel, the values saved when the dialog was shown return.
    void RestoreIfCancelled();
    // Binds the named edits to row 0 of the table, field by field.
    void BindRow(TCalcSchedule* table, std::initializer_list<std::pair<const char16_t*, const char16_t*>> fields);

private:
    bool FCancelled = false;
};
