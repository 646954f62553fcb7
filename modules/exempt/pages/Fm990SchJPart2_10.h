#pragma once
// Schedule J Part II: the compensation breakdown of each person of the Form
// 990 Part VII list. The persons are entered on the Part VII page; this page
// lists them and edits each one's Schedule J record through the list
// binder. Base compensation is what remains of the person's Part VII amount
// after the bonus and the other compensation the preparer enters, so the
// three always add up to Part VII; it and the totals are shown, not typed.

#include "host/runtime/forms/PageForm.h"

#include <memory>

class QLabel;
class TRkTabbedListBox;
class TScheduleUpdater;
class TSpeedButtonHelper;

class TFm990SchJPart2_10 final : public TPageForm {
public:
    explicit TFm990SchJPart2_10(QWidget* parent = nullptr);
    ~TFm990SchJPart2_10() override;

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void PageTurning(QObject* sender, QObject* argument) override;
    void Recalculate(QObject* sender) override;

    void SetSection(const QString& key);
    // A person chosen: the person gets a Schedule J record to edit (the
    // records left empty go when the page is left).
    void lsClick();

    TScheduleUpdater* ScheduleUpdater() const { return FScheduleUpdater.get(); }

private:
    QLabel* lbYear = nullptr;
    TRkTabbedListBox* ls = nullptr;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
    QList<QWidget*> FInputs;
    std::unique_ptr<TScheduleUpdater> FScheduleUpdater;
};
