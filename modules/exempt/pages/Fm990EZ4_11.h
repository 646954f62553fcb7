#pragma once
// Form 990-EZ page 4: Part VI, questions for section 501(c)(3)
// organizations and section 4947(a)(1) trusts: lobbying, school and
// transfers, the five highest compensated employees (section "A" of the
// list binder, table soKeyEmpEZ) and independent contractors (section "B",
// table soContractor), and whether Schedule A is completed.

#include "host/runtime/forms/PageForm.h"

#include <memory>

class QAbstractButton;
class QLabel;
class QPushButton;
class TQoCheckBox;
class TQoComboBox;
class TRkTabbedListBox;
class TScheduleListInput;
class TScheduleUpdater;
class TSEdit;
class TSpeedButtonHelper;

class TFm990EZ4_11 final : public TPageForm {
public:
    explicit TFm990EZ4_11(QWidget* parent = nullptr);
    ~TFm990EZ4_11() override;

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void PageTurning(QObject* sender, QObject* argument) override;
    void Recalculate(QObject* sender) override;

    void bbAddClick();
    void bbDeleteClick();
    void lsClick();
    void SEdit26Exit();
    void Button1Click();
    void Button2Click();
    void lsContractorClick();
    void SEdit10Exit();
    void QoCheckBox2Click();
    void QoCheckBox7Click();
    void QoCheckBox1Click();
    void QoCheckBox8Click();
    void SpeedButton1Click();
    void SpeedButton2Click();

    void SetSection(const QString& letter);
    void SetupSecA(TScheduleListInput* section);
    void SetupSecB(TScheduleListInput* section);
    bool EnableSecA(QWidget* control, bool selected) const;
    TScheduleUpdater* ScheduleUpdater() const { return FScheduleUpdater.get(); }

    QLabel* lbYear = nullptr;
    TQoCheckBox *QoCheckBox3 = nullptr, *QoCheckBox4 = nullptr, *QoCheckBox5 = nullptr, *QoCheckBox6 = nullptr;
    TQoCheckBox *QoCheckBox8 = nullptr, *QoCheckBox9 = nullptr, *QoCheckBox10 = nullptr, *QoCheckBox11 = nullptr;
    TQoCheckBox *QoCheckBox12 = nullptr, *QoCheckBox13 = nullptr;
    TQoCheckBox *QoCheckBox1 = nullptr, *QoCheckBox2 = nullptr, *QoCheckBox7 = nullptr;
    TRkTabbedListBox* ls = nullptr;
    TRkTabbedListBox* lsContractor = nullptr;
    TSEdit *SEdit26 = nullptr, *SEdit29 = nullptr, *SEdit27 = nullptr, *SEdit23 = nullptr, *SEdit24 = nullptr;
    TSEdit *SEdit25 = nullptr, *SEdit28 = nullptr, *SEdit1 = nullptr, *SEdit2 = nullptr;
    TQoComboBox* cmState2 = nullptr;
    TQoComboBox* cmBusName = nullptr;
    TSEdit *SEdit10 = nullptr, *SEdit11 = nullptr, *SEdit12 = nullptr, *SEdit13 = nullptr, *SEdit14 = nullptr;
    TSEdit* edZip = nullptr;
    TQoComboBox* cmState = nullptr;
    QPushButton *bbAdd = nullptr, *bbDelete = nullptr, *Button1 = nullptr, *Button2 = nullptr;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;

private:
    // The two lists of this visit; none while the page is not shown.
    std::unique_ptr<TScheduleUpdater> FScheduleUpdater;
};
