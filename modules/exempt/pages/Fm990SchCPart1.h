#pragma once
// Schedule C, Part I: political campaign activities. The correction's
// description opens only once a correction was made; the section 527
// organizations paid are kept in a grid dialog.

#include "host/runtime/forms/PageForm.h"

class QLabel;
class TSEdit;
class TSpeedButtonHelper;

class Tfm990SchCPart1 final : public TPageForm {
public:
    explicit Tfm990SchCPart1(QWidget* parent = nullptr);
    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

private:
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
    QLabel* lbYear = nullptr;
    TSEdit *SEdit8 = nullptr, *SEdit9 = nullptr, *SEdit10 = nullptr;
};
