#pragma once
// Schedule K-2 Part I: sales of personal property on which foreign tax was
// paid, each with its taxing country and the currency the tax was paid in.
// Opened by class name from outside the library, over the K-2 module's table.

#include "host/runtime/forms/GridDialog.h"

class QLabel;

class TFmDgK2PersProp final : public TFmGridDlg {
public:
    explicit TFmDgK2PersProp(QWidget* parent = nullptr);
    ~TFmDgK2PersProp() override;
    static QString ClassName() { return QStringLiteral("TFmDgK2PersProp"); }

    void FormCreate() override;
    void FormShow() override;
    void GridSelectCell(int col, int row, bool& canSelect) override;
    void ChangeStatusBar(int col) override;
    // A row holding nothing but its identifier is empty.
    bool GridEmptyRow(int row) const;

    QLabel* lbCurrency = nullptr;

private:
    void ShowCurrency(int col, int row);
};
