#pragma once
// Form 990, Part V: statements regarding other IRS filings and tax
// compliance. The lines that apply only to one kind of organization (social
// clubs, mutual companies, charitable trusts, black lung trusts) are open
// only to that kind, by the exempt status of the general page.

#include "host/runtime/forms/PageForm.h"

#include <initializer_list>

class QLabel;
class TSEdit;
class TSpeedButtonHelper;

class TFm990Part5_10 final : public TPageForm {
public:
    explicit TFm990Part5_10(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

private:
    void QoCheckBox3Click();
    void QoCheckBox5Click();
    void sbPrgSrvRevClick();
    void SpeedButton3Click();
    // Lines 10a and 10b are part of the revenue statement: their detail
    // turns to it, from the line's own edit so that Back returns there.
    void RevenueClick(TSEdit* own);
    // Enables the named controls of the page.
    void Enable(std::initializer_list<const char16_t*> names, bool enabled);

    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
    QLabel* lbYear = nullptr;
    TSEdit* SEdit12 = nullptr;
    TSEdit* SEdit13 = nullptr;
};
