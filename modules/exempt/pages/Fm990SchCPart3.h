#pragma once
// Schedule C, Part III: the lobbying and political expenditures of
// 501(c)(4), (5) and (6) organizations, with the taxable amount.

#include "host/runtime/forms/PageForm.h"

class QLabel;
class TSpeedButtonHelper;

class TFm990SchCPart3 final : public TPageForm {
public:
    explicit TFm990SchCPart3(QWidget* parent = nullptr);
    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

private:
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
    QLabel* lbYear = nullptr;
};
