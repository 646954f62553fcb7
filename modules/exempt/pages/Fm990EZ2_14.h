#pragma once
// Form 990-EZ page 2: Part II balance sheets (lines 22 to 27), Part III
// program service accomplishments (lines 28 to 32, with the mission
// statement) and Part IV, the officers, directors, trustees and key
// employees, one row of the officer table each.

#include "host/runtime/forms/PageForm.h"

#include <memory>

class QAbstractButton;
class QLabel;
class QPushButton;
class TQoCheckBox;
class TQoComboBox;
class TRkTabbedListBox;
class TScheduleUpdater;
class TSEdit;
class TSpeedButtonHelper;

class TFm990EZ2_14 final : public TPageForm {
public:
    explicit TFm990EZ2_14(QWidget* parent = nullptr);
    ~TFm990EZ2_14() override;

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void PageTurning(QObject* sender, QObject* argument) override;
    void Recalculate(QObject* sender) override;
    void DoDeactivate() override;

    void bbAddClick();
    void bbDeleteClick();
    void edUpdateListExit(TSEdit* edit);
    void lsClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void sbOthPrgSrvClick();
    void sbMissionClick();

    QLabel* lbYear = nullptr;
    QLabel* lbTotal = nullptr;
    TSEdit* SEdit12 = nullptr;
    TSEdit* SEdit15 = nullptr;
    TSEdit* SEdit112 = nullptr;
    TSEdit* edMission = nullptr;
    TSEdit* SEdit26 = nullptr;
    TSEdit* SEdit29 = nullptr;
    TSEdit* SEdit27 = nullptr;
    TSEdit* SEdit23 = nullptr;
    TSEdit* SEdit24 = nullptr;
    TSEdit* SEdit25 = nullptr;
    TQoComboBox* cmBusName = nullptr;
    TRkTabbedListBox* ls = nullptr;
    QPushButton* bbAdd = nullptr;
    QPushButton* bbDelete = nullptr;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;

private:
    // The officer list of this visit.
    std::unique_ptr<TScheduleUpdater> FScheduleUpdater;
};
