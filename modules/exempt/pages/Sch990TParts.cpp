/*
 * Helpers of the 990-T's Schedule A pages: calc path strings under so990TSchA, list amounts, the
 * current activity row, and grid dialogs wired to Dm990T whose recalculation runs all of its
 * schedules.
 */
#include "modules/exempt/pages/Sch990TParts.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/Calculator.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageForm.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/ubit/Dm990TCalc.h"


using namespace Qt::StringLiterals;

namespace Sch990TParts {

QString ActivityPath(const QString& field) { return u"Dm990T.so990TSchA."_s + field; }

QString NestedPath(const QString& grid, const QString& field)
{
    return u"Dm990T.so990TSchA."_s + grid + u'.' + field;
}

QString ListAmount(const QString& text, int width)
{
    // Blank text stays blank but is still padded, so with width 9 it becomes nine spaces.
    const QString shown = text.trimmed().isEmpty() ? QString() : AmountDisplay(text.trimmed());
    return shown.rightJustified(width, u' ');
}

int CurrentActivity()
{
    const TCalcSchedule* activities = Dm990T ? Dm990T->so990TSchA : nullptr;
    if (!activities)
        return -1;
    const int row = activities->Current();
    // A current row outside the table, as in an empty table, counts as no activity.
    return row >= 0 && row < activities->RowCount() ? row : -1;
}

int OpenGrid(QWidget* owner, const QString& caption, const QString& dialogClass, TSEdit* indicator,
             TCalcSchedule* table, TclcSchedule* calculator)
{
    if (!Dm990T || (!table && !calculator))
        return mrCancel;
    TGridDialog dialog(owner);
    dialog.SetCaption(caption);
    dialog.SetDialogClass(dialogClass);
    dialog.SetEdit(indicator);
    dialog.SetDataModule(Dm990T);
    // The lambda looks up Dm990T each time it runs, so a recalculation after the module is gone
    // does nothing.
    dialog.SetRecalc([](QObject* sender) {
        if (Dm990T)
            Dm990T->CalculateAllSchedules(sender);
    });
    // A calculator wins over the table, and a table given alongside it is handed to the calculator
    // first.
    if (calculator) {
        if (table)
            calculator->SetTable(table);
        return dialog.ShowGridDialog(calculator);
    }
    return dialog.ShowGridDialog(table);
}

TQoformInfo* DetailSchASupportPage() { return NForms ? NForms->DetailSchASupport : nullptr; }

}  // namespace Sch990TParts
