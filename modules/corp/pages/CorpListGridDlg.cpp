#include "modules/corp/pages/CorpListGridDlg.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/Calculator.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs.h"

#include <QHeaderView>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

const QString kCorpListEINField = u"EIN"_s;
const QString kCorpListEINMask = u"99-9999999"_s;

bool CorpListRowEmpty(TCalcSchedule& table, int row, const std::vector<TFedGridColumn>& columns)
{
    for (const TFedGridColumn& c : columns) {
        QString text = table.GetSchItem(row, c.Field)->Text();
        if (QStringView(c.Field) == kCorpListEINField)
            text.remove(u'-');
        if (!text.trimmed().isEmpty())
            return false;
    }
    return true;
}

}  // namespace

QString CorpListShownTotal(const QString& total) { return total.isEmpty() ? QString() : AmountDisplay(total); }

TCorpListGridDlg::TCorpListGridDlg(QWidget* parent, const QString& name, std::vector<TFedGridColumn> columns,
                               std::unique_ptr<TclcSchedule> calculator)
    : TFedCheckedGridDlg(parent), FColumns(std::move(columns)), FClc(std::move(calculator))
{
    setObjectName(name);
    QStringList fields, captions, status;
    for (const TFedGridColumn& c : FColumns) {
        fields << QString::fromUtf16(c.Field);
        captions << QString::fromUtf16(c.Caption);
        status << QString::fromUtf16(c.Status);
    }
    SetColumns(fields, captions, status);
    for (int i = 0; i < int(FColumns.size()); ++i)
        Grid->SetColumnFormat(i, FColumns[size_t(i)].Type,
                              fields[i] == kCorpListEINField ? kCorpListEINMask : QString());
}

TCorpListGridDlg::~TCorpListGridDlg() = default;

QString TCorpListGridDlg::IncompleteEINMessage() { return u"FEIN must be complete"_s; }

void TCorpListGridDlg::GridSelectCell(int col, int row, bool& canSelect)
{
    // The cell being left is checked as typed, not as it stood before.
    CommitGridEdit();
    TFedCheckedGridDlg::GridSelectCell(col, row, canSelect);
}

void TCorpListGridDlg::FormShow()
{
    FClc->SetTable(Table());
    TFmGridDlg::FormShow();
    // The preparer goes on where the list ends.
    const int last = Grid->rowCount() - 1;
    if (last >= 0 && Table()) {
        Table()->SetCurrent(last);
        Grid->setCurrentCell(last, Grid->currentColumn() >= 0 ? Grid->currentColumn() : 0);
    }
}

void TCorpListGridDlg::RecalcGrid()
{
    if (FClc->Table())
        FClc->CalcTotals();
    ShowTotals();
    TFmGridDlg::RecalcGrid();
}

void TCorpListGridDlg::ChangeStatusBar(int col)
{
    const int column = col - FixedCols();
    if (column >= 0 && column < int(FColumns.size())) {
        PnStatusBar->setText(QString::fromUtf16(FColumns[size_t(column)].Status));
        return;
    }
    ShowInformation(u"Unrecognized column number ("_s + QString::number(Col() - FixedCols()) + u")"_s);
    PnStatusBar->setText(u"???????"_s);
}

void TCorpListGridDlg::CheckRow(int row) const
{
    TCalcSchedule* table = Table();
    if (!table || row < 0 || row >= table->RowCount())
        return;
    for (const TFedGridColumn& c : FColumns) {
        const QString text = table->GetSchItem(row, c.Field)->Text();
        if (QStringView(c.Field) == kCorpListEINField) {
            QString digits = text;
            digits.remove(u'-');
            digits = digits.trimmed();
            if (!digits.isEmpty() && (digits.size() != 9 || !TextFitsMask(text, kCorpListEINMask)))
                throw EInvalidEntry(IncompleteEINMessage());
        } else if (c.Type == ftInteger && !IsBlank(text) && !AmountIn(text)) {
            throw EInvalidEntry(u"%1 on line %2 is not an amount: \"%3\""_s.arg(QString::fromUtf16(c.Caption))
                                    .arg(row + 1)
                                    .arg(text.trimmed()));
        }
    }
}

void TCorpListGridDlg::FormClose(TCloseAction& action)
{
    TFmGridDlg::FormClose(action);
    // A row the preparer added and left empty is no entry of the list.
    TCalcSchedule* table = Table();
    if (ResultByte() != 2 || !table)
        return;
    for (int row = table->RowCount() - 1; row >= 0; --row)
        if (CorpListRowEmpty(*table, row, FColumns)) {
            ReleaseRowControls([&](const TCalcRow& r) { return &r == table->Row(row); }, false);
            table->DeleteRecord(row);
        }
}
