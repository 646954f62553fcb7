#include "modules/foreign/K3Common.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace K3 {

QString CurrentSHID() { return DmSchK3 ? DmSchK3->GetCurrentSHID().trimmed() : QString(); }

int SHRow(TCalcSchedule* outer) { return DmSchK3 ? DmSchK3->FindSHID(outer, CurrentSHID()) : -1; }

QString Cell(TCalcSchedule* table, int row, QStringView column)
{
    if (!table || row < 0 || row >= table->RowCount())
        return {};
    return table->GetSchItem(row, column)->Text();
}

int K2Row(TCalcSchedule* k2Table, TCalcSchedule* inner, int row)
{
    if (!DmSchK2 || !k2Table)
        return -1;
    return DmSchK2->FindK2ID(k2Table, Cell(inner, row, u"K2ID"));
}

QString OMark(TCalcSchedule* inner, int row, std::initializer_list<QString> amounts)
{
    if (!inner || row < 0 || row >= inner->RowCount())
        return {};
    return TDmSchK3::OverrideMark(inner, row, QStringList(amounts));
}

}  // namespace K3

void TFmK3Page::Recalculate(QObject* sender)
{
    if (DmSchK3)
        DmSchK3->CalculateAllSchedules(nullptr);
    AfterRecalculate(sender);
}

void TFmK3Page::ShowShareholder(std::initializer_list<QLabel*> names, std::initializer_list<QLabel*> percentages,
                                bool withAt)
{
    ShowYearAndTitle();
    QString name;
    QString percentage;
    if (DmSchK3) {
        TSHIntf& shareholder = *DmSchK3->SHIntf;
        shareholder.SetSHID(K3::CurrentSHID());
        name = shareholder.GetSHName();
        const QString pct = shareholder.GetdeSHPct()->Text().trimmed();
        // No shareholder, no percentage: a lone "@%" would read as a figure.
        if (!pct.isEmpty())
            percentage = (withAt ? u"@"_s : QString()) + pct + u'%';
    }
    for (QLabel* label : names)
        if (label)
            label->setText(name);
    for (QLabel* label : percentages)
        if (label)
            label->setText(percentage);
}

void TFmK3Page::OverrideExit(TSEdit* edit, const std::function<void()>& update)
{
    if (!edit)
        return;
    // The bound edit writes a changed entry itself; an unchanged one is
    // written too, so the shares are worked out again either way.
    if (ICalcElement* element = edit->Calc(); element && edit->isEnabled() && !edit->isReadOnly())
        element->SetText(edit->EntryText());
    Recalculate(edit);
    if (update)
        update();
}

void TFmK3Page::OverrideEdits(std::initializer_list<TSEdit*> edits, const std::function<void()>& update)
{
    for (TSEdit* edit : edits)
        if (edit)
            edit->OnExit = [this, update](TSEdit* e) { OverrideExit(e, update); };
}
