#pragma once
// Form 990-EZ page 3: Part V, other information. The Yes/No questions with
// their amounts and explanations, the links to Schedules C and L, the states
// the return is filed with, the keeper of the books, foreign accounts and
// offices, and the approval of a changed accounting period.

#include "host/runtime/forms/PageForm.h"

class QAbstractButton;
class QLabel;
class TQoCheckBox;
class TQoComboBox;
class TSEdit;
class TSpeedButton;
class TSpeedButtonHelper;

class TFm990EZ3_11 final : public TPageForm {
public:
    explicit TFm990EZ3_11(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    void sb76Click();
    void sb34Click();
    void SpeedButton1Click();
    void SpeedButton5Click();
    void sb89Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void sbForeignClick();
    void QoCheckBox83Click();
    void cbLine38aClick();
    void ShowForeignCountry(bool foreign);

    QLabel* lbYear = nullptr;
    QLabel* GenLabel1 = nullptr;
    QLabel* GenLabel2 = nullptr;
    TSEdit* SEdit1 = nullptr;
    TSEdit* SEdit2 = nullptr;
    TSEdit* SEdit3 = nullptr;
    TSEdit* SEdit5 = nullptr;
    TSEdit* SEdit6 = nullptr;
    TSEdit* SEdit8 = nullptr;
    TSEdit* SEdit9 = nullptr;
    TSEdit* SEdit10 = nullptr;
    TSEdit* edZip = nullptr;
    QAbstractButton* SpeedButton2 = nullptr;
    QAbstractButton* SpeedButton5 = nullptr;
    TSpeedButton* sbForeign = nullptr;
    TQoCheckBox* QoCheckBox29 = nullptr;
    TQoCheckBox* QoCheckBox30 = nullptr;
    TQoCheckBox* QoCheckBox31 = nullptr;
    TQoCheckBox* QoCheckBox32 = nullptr;
    TQoCheckBox* QoCheckBox39 = nullptr;
    TQoComboBox* cmState = nullptr;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;

private:
    // Enabling that follows the answers of the page's own questions.
    void ApplyAnswers();
    bool HasC1 = false;
    bool HasC2 = false;
    bool HasE = false;
    bool HasL = false;
};
