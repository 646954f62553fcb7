#pragma once
// Schedule A, Part I line 12g: the organizations a supporting organization
// supports, with their EIN, type, whether the governing documents list them
// and the support given; the totals of monetary and other support follow
// every change.

#include "host/runtime/forms/GridDialog.h"

#include <memory>

class QLabel;
class TclcSchASupOrgDlg;

class TFmDgSchASupOrg final : public TFmGridDlg {
public:
    explicit TFmDgSchASupOrg(QWidget* parent = nullptr);
    ~TFmDgSchASupOrg() override;

    void FormCreate() override;
    void FormShow() override;
    void GridSelectCell(int col, int row, bool& canSelect) override;
    void ChangeStatusBar(int col) override;
    void RecalcGrid() override;
    void QoDialogCloseQuery(bool& canClose) override;

    QLabel* lbOther = nullptr;

    // The type codes of the grid's list, in its order, with their texts.
    static const QStringList& TypeItems();

private:
    // Raises "FEIN must be complete" for an EIN of some but not all nine digits.
    void CheckEIN(int row) const;
    std::unique_ptr<TclcSchASupOrgDlg> clc;
};
