#pragma once
// Schedule I of Form 990: grants and other assistance in the United States.
// The two questions of Part I with their explanations, and one list of
// grants for Parts II (governments and organizations) and III (individuals)
// kept through the list binder. A row's recipient kind decides which of its
// controls apply; the others are disabled but keep what they hold.

#include "host/runtime/forms/PageForm.h"

#include <QList>

#include <memory>

class QAbstractButton;
class QLabel;
class TQoCheckBox;
class TRkTabbedListBox;
class TScheduleUpdater;
class TSEdit;
class TSpeedButtonHelper;

class TFm990SchI_10 final : public TPageForm {
public:
    explicit TFm990SchI_10(QWidget* parent = nullptr);
    ~TFm990SchI_10() override;

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void PageTurning(QObject* sender, QObject* argument) override;
    void Recalculate(QObject* sender) override;

    void SetSection(const QString& key);
    void bbAddClick();
    void bbDeleteClick();
    void lsClick();
    // The name, type or an amount left, or a recipient kind chosen: the
    // name goes to the row and the list line shows the row again.
    void SEdit1Exit();
    // Only the controls that apply to the row's recipient kind are enabled.
    void EnableLSedits();
    void sb1Click();
    void sb2Click();

    // The binder of this visit; none while the page is not shown.
    TScheduleUpdater* ScheduleUpdater() const { return FScheduleUpdater.get(); }

private:
    // Whether the current grant's recipient kind is this box's.
    bool Answered(const TQoCheckBox* box) const;
    void EditNote(const QString& title, const QString& key, TSEdit* indicator);

    QLabel* lbYear = nullptr;
    TSEdit *SEdit1 = nullptr, *SEdit3 = nullptr, *SEdit8 = nullptr, *SEdit25 = nullptr;
    TQoCheckBox *QoCheckBox2 = nullptr, *QoCheckBox3 = nullptr, *QoCheckBox4 = nullptr;
    TRkTabbedListBox* ls = nullptr;
    QAbstractButton* bbDelete = nullptr;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
    // The row's controls by the recipient kinds they serve.
    QList<QWidget*> FOrgOnly, FIndivOnly, FEither;
    QList<QWidget*> FInputs;
    std::unique_ptr<TScheduleUpdater> FScheduleUpdater;
};
