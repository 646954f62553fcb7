#pragma once
// Form 990, Part III: the statement of program service accomplishments. The
// mission, the two questions on new and changed program services, and the
// list of program services (line 4), each with its code, expenses, grants,
// revenue and the text of its achievements. The list and the row's controls
// are kept in step by the list binder, made for each visit of the page.

#include "host/runtime/forms/PageForm.h"

#include <memory>

class ICalcElement;
class QAbstractButton;
class QLabel;
class TQoCheckBox;
class TRkTabbedListBox;
class TScheduleListInput;
class TScheduleUpdater;
class TSEdit;
class TSpeedButtonHelper;

class TFm990Part3 final : public TPageForm {
public:
    explicit TFm990Part3(QWidget* parent = nullptr);
    ~TFm990Part3() override;

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void PageTurning(QObject* sender, QObject* argument) override;
    void Recalculate(QObject* sender) override;

    // The binder of this visit; none while the page is not shown.
    TScheduleUpdater* ScheduleUpdater() const { return FScheduleUpdater.get(); }

private:
    void SetupSecA(TScheduleListInput* section);
    bool EnableSecA(QWidget* control, bool enabled);
    void sbMissionClick();
    // Lines 2 and 3: the detail button edits the explanation; a click on a
    // box marks whether the Yes answer has one.
    void SpeedButton2Click(QObject* sender);
    void SpeedButton3Click(QObject* sender);
    void ExplainAnswer(QObject* sender, QAbstractButton* button, TQoCheckBox* yes, const ICalcElement* answer,
                       const QString& title, const QString& key);
    void SpeedButton1Click();
    void SEdit5Exit();
    void lsClick();

    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
    QLabel* lbYear = nullptr;
    TSEdit* SEdit12 = nullptr;
    TSEdit* SEdit1 = nullptr;
    TSEdit* SEdit2 = nullptr;
    TSEdit* SEdit3 = nullptr;
    TSEdit* SEdit4 = nullptr;
    TSEdit* SEdit5 = nullptr;
    TSEdit* SEdit6 = nullptr;
    TQoCheckBox* QoCheckBox1 = nullptr;
    TQoCheckBox* QoCheckBox3 = nullptr;
    QAbstractButton* SpeedButton1 = nullptr;
    QAbstractButton* SpeedButton2 = nullptr;
    QAbstractButton* SpeedButton3 = nullptr;
    QAbstractButton* bbDelete = nullptr;
    TRkTabbedListBox* ls = nullptr;
    std::unique_ptr<TScheduleUpdater> FScheduleUpdater;
};
