#pragma once
// Schedule A, Part V: Type III non-functionally integrated supporting
// organizations. The preparer enters last year's and this year's figures;
// the adjusted net income, the minimum asset amount, the distributable
// amount and the allocation of distributions follow every entry. The excess
// distributions carried over from prior years and carried to the next year
// are entered by year in their own dialogs.

#include "host/runtime/forms/PageForm.h"

class QLabel;
class TSEdit;
class TSpeedButtonHelper;

class TFm990SchA5 final : public TPageForm {
public:
    explicit TFm990SchA5(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    void sb2Click();
    void sbE3aClick();
    // The carryover from prior years by year (line E3f); the page
    // recalculates when its total changed.
    void SpeedButton1Click();
    // The carryover to next year by year of origin (line E8).
    void SpeedButton2Click();

    QLabel* lbYear = nullptr;
    QLabel* GenLabel115 = nullptr;
    QLabel* GenLabel102 = nullptr;
    TSEdit* edB1e = nullptr;
    TSEdit* SEdit60 = nullptr;

private:
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
};
