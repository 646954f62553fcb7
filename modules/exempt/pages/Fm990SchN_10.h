#pragma once
// Schedule N of Forms 990 and 990-EZ: one list of the assets of both parts
// kept through the list binder, each row's disposition (Part I, total
// liquidation; Part II, significant disposition) chosen by its two boxes,
// and the questions of lines 2 to 6 with their explanations. The current
// row's disposition decides which questions apply; the others are disabled
// but keep their answers.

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

class TFm990SchN_10 final : public TPageForm {
public:
    explicit TFm990SchN_10(QWidget* parent = nullptr);
    ~TFm990SchN_10() override;

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void PageTurning(QObject* sender, QObject* argument) override;
    void Recalculate(QObject* sender) override;

    void SetSection(const QString& key);
    void bbAddClick();
    void bbDeleteClick();
    void lsClick();
    // The description or name left: the list line shows the row again.
    void SEdit8Exit();
    // A date that is no date is refused and the focus stays.
    void SEdit9Exit(TSEdit* edit);
    void sb1Click();
    void sb2Click();
    void sb3Click();

    TScheduleUpdater* ScheduleUpdater() const { return FScheduleUpdater.get(); }

    static inline const QString Line2dOnLiquidation =
        QStringLiteral("result of the organization\u2019s liquidation, termination, or dissolution?");
    static inline const QString Line2dOnDisposition =
        QStringLiteral("result of the organization\u2019s significant disposition of assets?");

private:
    // Whether the box's value is what its element holds (the current row's
    // disposition, or the answer of a question).
    bool Answered(const TQoCheckBox* box) const;
    void EditNote(const QString& title, const QString& key, TSEdit* indicator);

    QLabel *lbYear = nullptr, *lb2d2 = nullptr;
    TSEdit *SEdit18 = nullptr, *SEdit3 = nullptr, *SEdit7 = nullptr, *SEdit8 = nullptr, *SEdit1 = nullptr;
    TQoCheckBox *cbox1 = nullptr, *cbox2 = nullptr, *cbox12 = nullptr, *cbox21 = nullptr;
    QList<TQoCheckBox*> FLine2Yes;  // cbox3, cbox5, cbox7, cbox9
    TRkTabbedListBox* ls = nullptr;
    QAbstractButton *bbDelete = nullptr, *sb1 = nullptr, *sb2 = nullptr, *sb3 = nullptr;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
    QList<QWidget*> FInputs, FLine2, FLines3To6;
    std::unique_ptr<TScheduleUpdater> FScheduleUpdater;
};
