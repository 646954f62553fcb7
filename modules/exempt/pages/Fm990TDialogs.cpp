#include "modules/exempt/pages/Fm990TDialogs.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QVariant>

void T990TDialog::bbOKClick() { OkClick(); }

void T990TDialog::bbCancelClick()
{
    FCancelled = true;
    CancelClick();
}

int T990TDialog::CurrentActivity() const
{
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

void T990TDialog::RestoreIfCancelled()
{
    if (FCancelled)
        CancelChanges();
}

void T990TDialog::BindRow(TCalcSchedule* table,
                          std::initializer_list<std::pair<const char16_t*, const char16_t*>> fields)
{
    for (const auto& [edit, field] : fields)
        if (auto* control = FindControl<TSEdit>(this, QString::fromUtf16(edit)))
            control->SetCalc(table ? table->GetSchItem(0, field) : nullptr);
}
