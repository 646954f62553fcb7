#pragma once
// Schedule G Part II: the fundraising events, one list of no set length
// kept through the list binder, each event's revenue and direct expenses
// and the totals of every event.

#include "host/runtime/forms/PageForm.h"

#include <QList>

#include <memory>

class QAbstractButton;
class QLabel;
class TRkTabbedListBox;
class TScheduleUpdater;
class TSEdit;
class TSpeedButtonHelper;

class TFm990SchGPart2_09 final : public TPageForm {
public:
    explicit TFm990SchGPart2_09(QWidget* parent = nullptr);
    ~TFm990SchGPart2_09() override;

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void PageTurning(QObject* sender, QObject* argument) override;
    void Recalculate(QObject* sender) override;

    void SetSection(const QString& key);
    void bbAddClick();
    void bbDeleteClick();
    void lsClick();
    // An event's name or amount left: its list line shows the row again.
    void SEdit26Exit();
    void sb1Click();

    TScheduleUpdater* ScheduleUpdater() const { return FScheduleUpdater.get(); }

private:
    QLabel* lbYear = nullptr;
    TSEdit *SEdit25 = nullptr, *SEdit26 = nullptr, *SEdit3 = nullptr, *SEdit11 = nullptr;
    TRkTabbedListBox* ls = nullptr;
    QAbstractButton* bbDelete = nullptr;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
    QList<QWidget*> FInputs;
    std::unique_ptr<TScheduleUpdater> FScheduleUpdater;
};
