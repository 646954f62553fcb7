#pragma once
// The return's own lists in a grid dialog (the Schedule M-3 lists, the
// refundable credits of Schedule J): the columns declared as data, a
// calculator the dialog owns for its life and whose totals it shows, each
// row checked as the cursor leaves it and every row before OK (an amount
// that is no number, an EIN begun but not complete), the preparer put on
// the last row, and a row left empty not kept.

#include "host/fedforms/pages/FedGridColumns.h"

#include <memory>
#include <vector>

class TclcSchedule;

class TCorpListGridDlg : public TFedCheckedGridDlg {
public:
    TCorpListGridDlg(QWidget* parent, const QString& name, std::vector<TFedGridColumn> columns,
                   std::unique_ptr<TclcSchedule> calculator);
    ~TCorpListGridDlg() override;

    void GridSelectCell(int col, int row, bool& canSelect) override;
    void FormShow() override;
    void RecalcGrid() override;
    void ChangeStatusBar(int col) override;
    void FormClose(TCloseAction& action) override;

    // The dialog's own calculator, over the grid's table once shown.
    TclcSchedule* clc() const { return FClc.get(); }

    // What the EIN check tells the preparer.
    static QString IncompleteEINMessage();

protected:
    void CheckRow(int row) const override;
    // Shows the calculator's totals on the totals line.
    virtual void ShowTotals() = 0;

private:
    std::vector<TFedGridColumn> FColumns;
    std::unique_ptr<TclcSchedule> FClc;
};

// A total as the totals line shows it: with separators, empty when empty.
QString CorpListShownTotal(const QString& total);
