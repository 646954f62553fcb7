#pragma once
// The other expenses and other fees of Form 990 Part IX, as grids of
// descriptions and amounts. An organization that splits its expenses
// enters each row in the program-services, management and fundraising
// columns and the row's total follows (TfmDgOthExpAlloc); the others enter
// the total only (TfmDgOthExpTot). The grid's totals follow every change.

#include "host/runtime/forms/GridDialog.h"

#include <memory>

class QLabel;
class TclcOthExp;

class TOthExpDialog : public TFmGridDlg {
public:
    ~TOthExpDialog() override;


    void FormCreate() override;
    void FormShow() override;
    void RecalcGrid() override;

protected:
    explicit TOthExpDialog(QWidget* parent);
    // Shows the calculator's totals; the base shows the grand total.
    virtual void ShowTotals();
    std::unique_ptr<TclcOthExp> FCalculator;
};

class TfmDgOthExpAlloc final : public TOthExpDialog {
public:
    explicit TfmDgOthExpAlloc(QWidget* parent = nullptr);

    QLabel* lbPrgSrv = nullptr;
    QLabel* lbMgt = nullptr;
    QLabel* lbFundRaise = nullptr;

protected:
    void ShowTotals() override;
};
