#include "modules/corp/pages/FmDgSideGrid.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/Calculator.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs.h"

#include <QBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

QString SideGridShown(const QString& total) { return total.isEmpty() ? QString() : AmountDisplay(total); }

TFmDgSideGrid::TFmDgSideGrid(QWidget* parent, const QString& name, int helpContext, const QStringList& fields,
                             const QStringList& captions, const QStringList& statusTexts, const QList<int>& widths,
                             std::unique_ptr<TclcSchedule> calculator)
    : TFmGridDlg(parent), FCalculator(std::move(calculator)), FStatusTexts(statusTexts), FWidths(widths)
{
    setObjectName(name);
    HelpContext = helpContext;
    SetColumns(fields, captions, statusTexts);
}

TFmDgSideGrid::~TFmDgSideGrid() = default;

QLabel* TFmDgSideGrid::Total(const QString& name, const QString& caption)
{
    QLabel* label = AddTotalLabel(name, true);
    auto* row = static_cast<QBoxLayout*>(pnTotals->layout());
    row->removeWidget(label);
    if (!caption.isEmpty())
        row->addWidget(new QLabel(caption, pnTotals));
    row->addWidget(label);
    return label;
}

void TFmDgSideGrid::SetStatusText(int column, const QString& text)
{
    if (column >= 0 && column < FStatusTexts.size())
        FStatusTexts[column] = text;
}

void TFmDgSideGrid::FormShow()
{
    FCalculator->SetTable(Table());
    TFmGridDlg::FormShow();
    // The columns are as wide as their entries, once the grid has them.
    const QFontMetrics metrics(Grid->font());
    for (int column = 0; column < FWidths.size() && column < Grid->columnCount(); ++column)
        Grid->setColumnWidth(column, metrics.horizontalAdvance(u'0') * (FWidths[column] + 3));
    // The preparer goes on where the list ends.
    const int last = Grid->rowCount() - 1;
    if (last >= 0 && Table()) {
        Table()->SetCurrent(last);
        Grid->setCurrentCell(last, Grid->currentColumn() >= 0 ? Grid->currentColumn() : 0);
    }
}

void TFmDgSideGrid::RecalcGrid()
{
    if (FCalculator->Table())
        FCalculator->CalcTotals();
    ShowTotals();
    TFmGridDlg::RecalcGrid();
}

void TFmDgSideGrid::ChangeStatusBar(int col)
{
    const int column = col - FixedCols();
    if (column >= 0 && column < FStatusTexts.size()) {
        PnStatusBar->setText(FStatusTexts[column]);
        return;
    }
    ShowInformation(u"Unrecognized column number ("_s + QString::number(Col() - FixedCols()) + u")"_s);
    PnStatusBar->setText(u"???????"_s);
}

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

void TFmDgSideGrid::GridSelectCell(int col, int row, bool& canSelect)
{
    ChangeStatusBar(col);
    TFmGridDlg::GridSelectCell(col, row, canSelect);
}

void TFmDgSideGrid::FormClose(TCloseAction& action)
{
    TCalcSchedule* table = Table();
    if (ResultByte() == 2 && table && FDropEmptyRows) {
        CommitGridEdit();
        // The panel lets go of a row before it goes.
        ReleaseRowControls(
            [this, table](const TCalcRow& r) { return r.Table() == table && table->EmptyRecord(r.Index(), FComputed); },
            false);
        if (SideGridDropEmptyRows(table, FComputed))
            Grid->Refresh();
    }
    TFmGridDlg::FormClose(action);
}
