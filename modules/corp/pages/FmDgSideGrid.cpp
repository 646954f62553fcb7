#include "modules/corp/pages/FmDgSideGrid.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/Calculator.h"

#include <QHeaderView>

bool SideGridDropEmptyRows(TCalcSchedule* table, const QStringList& computed)
{
    if (!table)
        return false;
    bool dropped = false;
    for (int row = table->RowCount() - 1; row >= 0; --row)
        if (table->EmptyRecord(row, computed)) {
            table->DeleteRecord(row);
            dropped = true;
        }
    if (dropped)
        table->MarkModified();
    return dropped;
}

TFmDgSideGrid::TFmDgSideGrid(QWidget* parent, const QString& name, int helpContext,
                             std::vector<TFedGridColumn> columns, std::unique_ptr<TclcSchedule> calculator)
    : TCorpListGridDlg(parent, name, std::move(columns), std::move(calculator))
{
    HelpContext = helpContext;
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void TFmDgSideGrid::FormClose(TCloseAction& action)
{
    // The list dialog's own rule looks at the grid's columns only; these
    // rows keep entries the grid does not show.
    TFmGridDlg::FormClose(action);
    TCalcSchedule* table = Table();
    if (ResultByte() != 2 || !table || !FDropEmptyRows)
        return;
    // The panel lets go of a row before it goes.
    ReleaseRowControls(
        [this, table](const TCalcRow& r) { return r.Table() == table && table->EmptyRecord(r.Index(), FComputed); },
        false);
    if (SideGridDropEmptyRows(table, FComputed))
        Grid->Refresh();
}
