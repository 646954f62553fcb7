#pragma once
// Form 990-W, the worksheet of next year's estimated tax on unrelated
// business taxable income: the expected income and taxes, the estimated tax,
// and four instalments with their due dates, the overpayment applied to
// them and what is left to pay. The preparer may override each instalment.
// Its heading shows the tax year of the program, not the return year.

#include "host/runtime/forms/PageForm.h"

class QLabel;
class TSpeedButtonHelper;

class TFm990W final : public TPageForm {
public:
    explicit TFm990W(QWidget* parent = nullptr);

    void PageCreate() override;
    void DoActivate() override;
    void Recalculate(QObject* sender) override;

    QLabel* lbYear = nullptr;

private:
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
};
