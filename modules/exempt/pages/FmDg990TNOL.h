#pragma once
// "Losses from Prior Years": the 990-T's net operating losses. Losses of
// years up to 2017 are pooled for the whole return, one group of carryover,
// use and remainder per year; losses from 2018 on are kept per activity,
// and the dialog shows the years of the activity chosen, with its NOL
// override. TFmDg990TNOL serves returns before 2022, TFmDg990TNOL_22 the
// later ones, whose income limitation of the pooled loss is the small
// dialog TFmDgOldNOLLimit. The year rows are made when the dialog opens, so
// every year of the return has its carryover entry.

#include "host/runtime/forms/Dialogs.h"

#include <array>

class QAbstractButton;
class QLabel;
class TCalcSchedule;
class TQoCheckBox;
class TQoComboBox;
class TSEdit;

class TFmDg990TNOLBase : public TQoDialog {
public:
    // The Schedule A row whose own years are shown; -1 for none.
    int SchAIndex = -1;

    void QoDialogCreate() override;
    void QoDialogShow() override;
    void QoDialogRecalculate(QObject* sender) override;
    // The dialog has no Cancel: what was entered stays, however it closes.
    void QoDialogClose() override;
    void cmActivityCloseUp();
    void cbNOLToSchAClick();
    void bbCloseClick();

    // One line per Schedule A row: its code, a tab, its description;
    // lines separated by a carriage return.
    static QString GetSchABusActivities();

    // The pooled group of a year (label and three edits) and the siloed group n.
    QLabel* PooledLabel(int year) const;
    TSEdit* PooledEdit(const QString& kind, int year) const;
    QLabel* SiloedLabel(int n) const;
    TSEdit* SiloedEdit(const QString& kind, int n) const;

    TQoComboBox* cmActivity = nullptr;
    TQoCheckBox* cbNOLToSchA = nullptr;
    TSEdit *SEdit8 = nullptr, *SEdit6 = nullptr, *SEdit4 = nullptr, *SEdit10 = nullptr;
    TSEdit *edNOLOvr = nullptr, *edNOL = nullptr;

protected:
    // The first pooled year with a group (2000 or 2002) and the number of
    // siloed groups (3, or 7 of which the last two are never used).
    TFmDg990TNOLBase(QWidget* parent, const QString& name, int firstPooledYear, int siloedGroups, bool limitButton);

    void SetupAggregate();
    void SetupSiloed(int index);
    void ShowNOLOvr();
    std::array<TSEdit*, 3> PooledGroup(int year) const;
    std::array<TSEdit*, 3> SiloedGroup(int n) const;
    // A year's label and its carryover, use and remainder edits: shown and
    // bound to the row, or hidden and bound to nothing (no table).
    void BindGroup(QLabel* label, const std::array<TSEdit*, 3>& edits, TCalcSchedule* table, int row);
    virtual void ShowTotalsCaption() {}
    QWidget* Named(const QString& name) const;

    int FFirstPooledYear;
    int FSiloedGroups;
};

class TFmDg990TNOL final : public TFmDg990TNOLBase {
public:
    explicit TFmDg990TNOL(QWidget* parent = nullptr);
    void QoDialogShow() override;
};

class TFmDg990TNOL_22 final : public TFmDg990TNOLBase {
public:
    explicit TFmDg990TNOL_22(QWidget* parent = nullptr);
    void btNOLLimitClick();

protected:
    void ShowTotalsCaption() override;
};

class TFmDgOldNOLLimit final : public TQoDialog {
public:
    explicit TFmDgOldNOLLimit(QWidget* parent = nullptr);
    void QoDialogShow() override;
    void QoDialogClose() override;

    TSEdit* SEdit7 = nullptr;
};
