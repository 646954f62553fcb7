#pragma once
// Schedule M, lines 25 to 28: the other types of noncash property, each with
// its description, number of items, value and method of valuation (one of
// the page's methods or the preparer's own). The total under the grid
// follows every change.

#include "host/runtime/forms/GridDialog.h"

#include <memory>

class TFmDg990SchMOther final : public TFmGridDlg {
public:
    explicit TFmDg990SchMOther(QWidget* parent = nullptr);
    ~TFmDg990SchMOther() override;

    void FormCreate() override;
    void FormShow() override;
    void GridSelectCell(int col, int row, bool& canSelect) override;
    void ChangeStatusBar(int col) override;
    void RecalcGrid() override;

private:
    std::unique_ptr<TclcSimple> FCalc;
};
