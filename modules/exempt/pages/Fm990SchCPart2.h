#pragma once
// Schedule C, Part II: lobbying. With the section 501(h) election the
// organization completes Part II-A (its own and its affiliated group's
// figures and the four-year averaging), without it Part II-B; the page says
// which. The affiliated group's members are kept on their own page.

#include "host/runtime/forms/PageForm.h"

class QLabel;
class TSEdit;
class TSpeedButtonHelper;

class TFm990SchCPart2 final : public TPageForm {
public:
    explicit TFm990SchCPart2(QWidget* parent = nullptr);
    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    void SpeedButton3Click();
    void sbLobbyClick();
    void sbFEINClick();

private:
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
    QLabel *lbYear = nullptr, *lbWhichSec = nullptr;
    QLabel *GenLabel63 = nullptr, *GenLabel65 = nullptr, *GenLabel64 = nullptr, *GenLabel67 = nullptr;
    TSEdit *SEdit26 = nullptr, *SEdit32 = nullptr, *SEdit56 = nullptr;
};
