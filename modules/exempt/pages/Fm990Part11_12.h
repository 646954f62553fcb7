#pragma once
// Form 990, Part XI: the reconciliation of net assets, from the year's
// revenue and expenses and the beginning balance to the end-of-year net
// assets, checked against Part X.

#include "host/runtime/forms/PageForm.h"

class QLabel;
class TSEdit;

class TFm990Part11_12 final : public TPageForm {
public:
    explicit TFm990Part11_12(QWidget* parent = nullptr);

    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

private:
    void SpeedButton1Click();

    QLabel* lbYear = nullptr;
    TSEdit* SEdit5 = nullptr;
};
