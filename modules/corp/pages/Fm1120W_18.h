#pragma once
// Form 1120-W, the worksheet of next year's estimated tax: the figures the
// return gives, the preparer's overrides beside them, and the four
// installments with their due dates.

#include "host/runtime/forms/PageForm.h"

class QLabel;

class TFm1120W_18 final : public TPageForm {
public:
    explicit TFm1120W_18(QWidget* parent = nullptr);

    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

private:
    QLabel* lbYear = nullptr;
};
