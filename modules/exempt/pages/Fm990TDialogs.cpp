/*
 * Opens the 990-T's grid dialogs and holds what its modal dialogs share. Both Show overloads feed
 * one template that ties a TGridDialog to the edit it refreshes, the Dm990T data module and one of
 * two recalculation routines. T990TDialog records a Cancel click, so that closing puts the saved
 * values back only then. Every close recalculates the whole return through DmNClc. The activity
 * and row a dialog works on come from the parameter object's properties when the opening page sets
 * them.
 */
#include "modules/exempt/pages/Fm990TDialogs.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QVariant>

namespace Grid990T {

namespace {

template <class Source>
void ShowOver(QWidget* owner, const QString& caption, const QString& dialogClass, TSEdit* edit, Source* source,
              TRoutine routine)
{
    // Without the 990-T data module there is nothing to bind or recalculate, so no dialog is
    // shown.
    if (!Dm990T)
        return;
    TGridDialog dialog(owner);
    dialog.SetCaption(caption);
    dialog.SetDialogClass(dialogClass);
    dialog.SetEdit(edit);
    dialog.SetDataModule(Dm990T);
    // SimpleSchedules recalculates only the description/amount tables; AllSchedules runs every
    // schedule.
    if (routine == SimpleSchedules)
        dialog.SetRecalc([](QObject* sender) { Dm990T->CalcSimpleSchedules(sender); });
    else
        dialog.SetRecalc([](QObject* sender) { Dm990T->CalculateAllSchedules(sender); });
    dialog.ShowGridDialog(source);
}

}  // namespace

void Show(QWidget* owner, const QString& caption, const QString& dialogClass, TSEdit* edit, TclcSchedule* calculator,
          TRoutine routine)
{
    ShowOver(owner, caption, dialogClass, edit, calculator, routine);
}

void Show(QWidget* owner, const QString& caption, const QString& dialogClass, TSEdit* edit, TCalcSchedule* table,
          TRoutine routine)
{
    ShowOver(owner, caption, dialogClass, edit, table, routine);
}

}  // namespace Grid990T

void T990TDialog::bbOKClick() { OkClick(); }

void T990TDialog::bbCancelClick()
{
    // The flag is set before CancelClick, so it is already in place when QoDialogClose checks it.
    FCancelled = true;
    CancelClick();
}

int T990TDialog::CurrentActivity() const
{
    // A handed SchAIndex wins even over a different current row; -1 means no index was handed and
    // no activity table exists.
    if (Parameter() && Parameter()->property("SchAIndex").isValid())
        return Parameter()->property("SchAIndex").toInt();
    return Dm990T && Dm990T->so990TSchA ? Dm990T->so990TSchA->Current() : -1;
}

int T990TDialog::HandedRow(int fallback) const
{
    if (Parameter() && Parameter()->property("n").isValid())
        return Parameter()->property("n").toInt();
    return fallback;
}

void T990TDialog::QoDialogClose()
{
    RestoreIfCancelled();
    QoDialogRecalculate(this);
}

void T990TDialog::QoDialogRecalculate(QObject*)
{
    if (DmNClc)
        DmNClc->RecalcAll();
}

void T990TDialog::RestoreIfCancelled()
{
    if (FCancelled)
        CancelChanges();
}

void T990TDialog::BindRow(TCalcSchedule* table,
                          std::initializer_list<std::pair<const char16_t*, const char16_t*>> fields)
{
    // A name with no matching control is skipped, and a null table unbinds each edit that is
    // found.
    for (const auto& [edit, field] : fields)
        if (auto* control = FindControl<TSEdit>(this, QString::fromUtf16(edit)))
            control->SetCalc(table ? table->GetSchItem(0, field) : nullptr);
}
