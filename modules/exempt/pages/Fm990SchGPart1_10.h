#pragma once
// Schedule G Part I: the fundraising methods, the professional fundraisers
// (a list of at most ten, kept through the list binder, open once line 2a
// is answered Yes) and the states of line 3.

#include "host/runtime/forms/PageForm.h"

#include <QList>

#include <memory>

class QAbstractButton;
class QLabel;
class TRkTabbedListBox;
class TScheduleUpdater;
class TSEdit;
class TSpeedButtonHelper;

class TFm990SchGPart1_10 final : public TPageForm {
public:
    explicit TFm990SchGPart1_10(QWidget* parent = nullptr);
    ~TFm990SchGPart1_10() override;

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void PageTurning(QObject* sender, QObject* argument) override;
    void Recalculate(QObject* sender) override;

    void SetSection(const QString& key);
    void bbAddClick();
    void bbDeleteClick();
    void lsClick();
    // An amount left: the fundraiser's net is current at once; any of the
    // list's edits left: its list line shows the row again.
    void SEdit1Exit(TSEdit* edit);
    void sb1Click();
    void sb2Click();

    TScheduleUpdater* ScheduleUpdater() const { return FScheduleUpdater.get(); }

private:
    QLabel* lbYear = nullptr;
    TSEdit *SEdit1 = nullptr, *SEdit11 = nullptr, *SEdit12 = nullptr, *SEdit14 = nullptr, *SEdit25 = nullptr;
    TRkTabbedListBox* ls = nullptr;
    QAbstractButton *bbAdd = nullptr, *bbDelete = nullptr;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
    QList<QWidget*> FInputs;
    std::unique_ptr<TScheduleUpdater> FScheduleUpdater;
};
