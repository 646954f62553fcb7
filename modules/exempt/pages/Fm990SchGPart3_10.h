#pragma once
// Schedule G Part III: gaming. Three columns (bingo, pull tabs, other
// gaming) over the three rows of the gaming table, with their totals, and
// the answers of lines 9 to 17. The e-file checks of the part jump to its
// controls.

#include "host/runtime/forms/PageForm.h"

class QAbstractButton;
class QLabel;
class TSEdit;
class TSpeedButtonHelper;

class TFm990SchGPart3_10 final : public TPageForm {
public:
    explicit TFm990SchGPart3_10(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void PageTurning(QObject* sender, QObject* argument) override;
    void Recalculate(QObject* sender) override;

    // The name kinds start as a business name, the gaming table holds its
    // three rows, and the column edits are bound to them.
    void Setup();
    void EnableCheck();
    void EnableMultipleStates(bool multi);
    void sb9Click();
    void sb1Click();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();

private:
    QLabel* lbYear = nullptr;
    TSEdit *SEdit25 = nullptr, *SEdit27 = nullptr, *SEdit51 = nullptr, *SEdit53 = nullptr;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
};
