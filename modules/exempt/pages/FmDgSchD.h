#pragma once
// The grid dialogs of Schedule D's lists: other fixed assets held for
// investment (Part VI line 1e), other securities and program-related
// investments (Parts VII and VIII), and other liabilities with the federal
// income tax (Part X; the 990's balance sheet and the 990-EZ open it too).
// Each opens on the list's last row; amounts are whole dollars and an entry
// that is no number is refused naming its line.

#include "host/runtime/forms/GridDialog.h"

#include <memory>

class QLabel;
class TclcSchDDescInv;
class TclcSchDInvest;

class TFmDgSchDDescInv final : public TFmGridDlg {
public:
    explicit TFmDgSchDDescInv(QWidget* parent = nullptr);
    ~TFmDgSchDDescInv() override;

    void FormCreate() override;
    void FormShow() override;
    void RecalcGrid() override;

    QLabel* lbInv = nullptr;
    QLabel* lbOther = nullptr;
    QLabel* lbZaz = nullptr;

private:
    std::unique_ptr<TclcSchDDescInv> clc;
};

class TFmDgSchDInvest final : public TFmGridDlg {
public:
    explicit TFmDgSchDInvest(QWidget* parent = nullptr);
    ~TFmDgSchDInvest() override;

    void FormCreate() override;
    void FormShow() override;
    void RecalcGrid() override;

private:
    std::unique_ptr<TclcSchDInvest> clc;
};

// The other liabilities with the federal income tax entered beside them; the
// total shown is both. Cancel puts the tax back as it was.
class TFmdgSchDOthLiab final : public TFmDgSimple {
public:
    explicit TFmdgSchDOthLiab(QWidget* parent = nullptr);

    void FormShow() override;
    void RecalcGrid() override;

    TSEdit* SEdit1 = nullptr;  // "Federal Tax  $"
};
