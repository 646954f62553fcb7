#pragma once
// Form 990, Part VII: Section A, the officers, directors, trustees, key and
// highest compensated employees with their hours, positions and pay, and
// the questions of lines 2 to 5; Section B, the independent contractors.
// Each list is a table of the return shown through the list binder.

#include "host/runtime/forms/PageForm.h"

#include <QList>

#include <memory>

class QLabel;
class QWidget;
class TRkTabbedListBox;
class TScheduleListInput;
class TScheduleUpdater;
class TSEdit;

class TFm990Part7_11 final : public TPageForm {
public:
    explicit TFm990Part7_11(QWidget* parent = nullptr);
    ~TFm990Part7_11() override;

    void PageTurn(QObject* sender) override;
    void PageTurning(QObject* sender, QObject* argument) override;
    void Recalculate(QObject* sender) override;

private:
    void SetupSecA(TScheduleListInput* section);
    void SetupSecB(TScheduleListInput* section);
    bool EnableSecA(QWidget* control, bool enabled) const;
    // Runs a step of the binder on a section, when the binder is there.
    template <class Step>
    void OnSection(const QString& id, Step step);
    void AddPerson(const QString& id);
    void sbFAClick();

    QLabel* lbYear = nullptr;
    QLabel* GenLabel15 = nullptr;
    TRkTabbedListBox *ls = nullptr, *lsContractor = nullptr;
    QList<QWidget*> FInputsA, FInputsB;
    QList<QWidget*> FPortions;
    std::unique_ptr<TScheduleUpdater> FScheduleUpdater;
};
