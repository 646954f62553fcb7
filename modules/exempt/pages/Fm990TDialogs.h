#pragma once
// What the 990-T's modal dialogs share: the figures they bind are put back
// only by their Cancel button; a dialog closed from its window frame keeps
// what the preparer entered.

#include "host/runtime/forms/Dialogs.h"

#include <QString>

class TCalcSchedule;
class TclcSchedule;
class TSEdit;

// A grid dialog of the 990-T over a table or its calculator, with the edit
// the dialog refreshes; it recalculates through the 990-T's routine for all
// schedules, or for the simple description/amount tables.
namespace Grid990T {
enum TRoutine { AllSchedules, SimpleSchedules };
void Show(QWidget* owner, const QString& caption, const QString& dialogClass, TSEdit* edit, TclcSchedule* calculator,
          TRoutine routine = AllSchedules);
void Show(QWidget* owner, const QString& caption, const QString& dialogClass, TSEdit* edit, TCalcSchedule* table,
          TRoutine routine = AllSchedules);
}  // namespace Grid990T

class T990TDialog : public TQoDialog {
public:
    using TQoDialog::TQoDialog;

    void bbOKClick();
    void bbCancelClick();
    // Whether the preparer chose Cancel.
    bool Cancelled() const { return FCancelled; }
    // Puts back the saved values after Cancel only, then recalculates.
    void QoDialogClose() override;
    // Every entry recalculates the whole return; a dialog that shows more
    // calls this first.
    void QoDialogRecalculate(QObject* sender) override;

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
