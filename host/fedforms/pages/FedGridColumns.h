#pragma once
// The federal forms' grid dialogs: their columns declared as data (the
// table's field, the heading, the status-line text and what a cell takes),
// and the dialog that checks each row as the cursor leaves it and every
// row on OK.

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"

#include <QString>
#include <QStringList>

#include <cstddef>

struct TFedGridColumn {
    const char16_t* Field;
    const char16_t* Caption;
    const char16_t* Status;
    TFieldType Type;
};

// The mask of a grid's date cell: the digits typed come in as mm/dd/yy,
// the slashes by themselves.
inline const QString FedGridDateMask = QStringLiteral("99/99/99");

// Shows the columns in the dialog's grid, each cell taking its type.
inline void SetUpFedGridColumns(TFmGridDlg& dialog, const TFedGridColumn* columns, size_t count)
{
    QStringList fields, captions, status;
    for (size_t i = 0; i < count; ++i) {
        fields << QString::fromUtf16(columns[i].Field);
        captions << QString::fromUtf16(columns[i].Caption);
        status << QString::fromUtf16(columns[i].Status);
    }
    dialog.SetColumns(fields, captions, status);
    // The form's column headings are long ("(b) Date placed in service"):
    // on lines of their own they read whole without the grid growing wide.
    dialog.Grid->FitHeadings(16);
    for (size_t i = 0; i < count; ++i)
        dialog.Grid->SetColumnFormat(int(i), columns[i].Type, columns[i].Type == ftDate ? FedGridDateMask : QString());
}

template <size_t N>
void SetUpFedGridColumns(TFmGridDlg& dialog, const TFedGridColumn (&columns)[N])
{
    SetUpFedGridColumns(dialog, columns, N);
}

// Raises EInvalidEntry naming the column and line of a date cell of the
// row that holds no date.
template <size_t N>
void CheckFedGridDates(const TFmGridDlg& dialog, int row, const TFedGridColumn (&columns)[N])
{
    TCalcSchedule* table = dialog.Table();
    if (!table || row < 0 || row >= table->RowCount())
        return;
    for (size_t i = 0; i < N; ++i)
        if (columns[i].Type == ftDate)
            dialog.CheckDateCell(table->GetSchItem(row, columns[i].Field)->Text(), int(i), row);
}

// A grid dialog whose rows are checked: the row the cursor leaves, and
// every row before OK closes it.
class TFedCheckedGridDlg : public TFmGridDlg {
public:
    using TFmGridDlg::TFmGridDlg;
    void GridSelectCell(int col, int row, bool& canSelect) override
    {
        CheckRow(Row());
        ChangeStatusBar(col);
        TFmGridDlg::GridSelectCell(col, row, canSelect);
    }
    void QoDialogCloseQuery(bool& canClose) override
    {
        TFmGridDlg::QoDialogCloseQuery(canClose);
        CheckRowsForOk(canClose, [this](int row) { CheckRow(row); });
    }

protected:
    // Raises EInvalidEntry naming the field of the row that is not right.
    virtual void CheckRow(int row) const = 0;
};
