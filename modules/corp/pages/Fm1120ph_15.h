#pragma once
// Schedule PH (Form 1120), the personal holding company tax: the page of
// its Parts I to IV, and the Part VI dialog of the deduction for dividends
// paid. The page is the corporation's when page 1 says it is a personal
// holding company.

#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/PageForm.h"

#include <QStringList>

#include <vector>

class QLabel;
class TSEdit;
class TSpeedButtonHelper;

class TFm1120ph_15 final : public TPageForm {
public:
    explicit TFm1120ph_15(QWidget* parent = nullptr);

    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    // Line 12 is at most the smaller of 20 % of the dividends paid and
    // line 11: more is replaced by that limitation, with the reason.
    void SEdit8Exit(TSEdit* edit);
    // Line 9: the Part VI dialog.
    void SpeedButton5Click();
    // Part IV's indicator: "Schedule" until a shareholder is listed.
    void ShowStockOwnership();

    QLabel *lbYear = nullptr, *GenLabel11 = nullptr, *GenLabel66 = nullptr;
    TSEdit* SEdit35 = nullptr;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;

private:
    void PageFormActivate();
};

class TFmDgPHDeducForDiv final : public TQoDialog {
public:
    explicit TFmDgPHDeducForDiv(QWidget* parent = nullptr);

    void QoDialogCreate() override;
    void QoDialogRecalculate(QObject* sender) override;
    void QoDialogClose() override;
    // Line 4: the carryover years' grid; while it has rows its total is the line.
    void SpeedButton5Click();

private:
    void ShowCarryoverAsResult();
    // The carryover grid is no control of this dialog: Cancel puts its rows
    // back from here.
    std::vector<QStringList> FSavedCarryover;
};
