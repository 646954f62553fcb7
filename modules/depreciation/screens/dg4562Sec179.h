#pragma once
// Form 4562 Part I (the Section 179 election) as the client's assets give
// it, with the preparer's overrides; the split of the Section 179 deduction
// among the activities when it is capped below what they elected; and the
// other-information questions of each activity's Form 4562. Everything is
// written straight into the federal Form 4562 module and its bridge.

#include "host/runtime/forms/Dialogs.h"

#include <QStringView>

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QTabBar;
class QTabWidget;
class TQoComboBox;
class TQoGrid;
class TSEdit;
class TclcZaz4562Alloc;
class TFmDg4562Sec179;

// The controls of the activity pages by activity and bridge column.
class Ted4562 {
public:
    static constexpr int EditColumns = 4;
    static constexpr int ComboColumns = 9;
    explicit Ted4562(TFmDg4562Sec179& dialog);

    // The column's place among the edits or the combos; -1: not one of them.
    static int GetedIndex(QStringView column);
    static int GetcmIndex(QStringView column);
    static QStringView EditColumn(int index);
    static QStringView ComboColumn(int index);
    TSEdit* edSch(int activity, QStringView column) const;
    TQoComboBox* cmSch(int activity, QStringView column) const;
    // Binds the activity's controls to one entry of its bridge.
    void LoadEdits(int activity, int entry);

    std::array<TSEdit*, 7 * EditColumns> FedSch{};
    std::array<TQoComboBox*, 7 * ComboColumns> FcmSch{};
};

class TFmDg4562Sec179 : public TQoDialog {
public:
    explicit TFmDg4562Sec179(QWidget* parent = nullptr);
    ~TFmDg4562Sec179() override;

    std::unique_ptr<TclcZaz4562Alloc> clc;
    std::unique_ptr<Ted4562> ed4562;
    bool NeedRecalc = false;

    QTabWidget* pc = nullptr;
    QWidget* tsSec179 = nullptr;
    QTabWidget* pcSec179 = nullptr;
    QWidget* tsSec179Summary = nullptr;
    QWidget* tsSec179Allocations = nullptr;
    // The activity pages and their entry tabs, by activity (the return's has none).
    std::array<QWidget*, 7> ActivityPages{};
    std::array<QTabBar*, 7> EntryTabs{};

    // Part I: the amounts (lines 1 to 13) and the override edits.
    QLabel* lbDollarLimit = nullptr;
    QLabel* lbSec179Cost = nullptr;
    QLabel* lbThreshhold = nullptr;
    QLabel* lbLimitReduc = nullptr;
    QLabel* lbDollarLimitTot = nullptr;
    QLabel* lbSec179Other = nullptr;
    QLabel* lbSec179Auto = nullptr;
    QLabel* lbElectedCost = nullptr;
    QLabel* lbTentDeduc = nullptr;
    QLabel* lbSec179Deduc = nullptr;
    QLabel* lbNextDeduc = nullptr;
    TSEdit* QoDollarLimit = nullptr;
    TSEdit* QoSec179Cost = nullptr;
    TSEdit* QoThreshHold = nullptr;
    TSEdit* QoSec179Other = nullptr;
    TSEdit* QoSec179Auto = nullptr;
    TSEdit* QoPriorDeduc = nullptr;
    TSEdit* QoIncomeLimit = nullptr;

    TQoGrid* GridSec179 = nullptr;
    QLabel* lbElected = nullptr;
    QLabel* lbClc = nullptr;
    QLabel* lbAllocated = nullptr;
    QLabel* lbNeeded = nullptr;
    QPushButton* bbClose = nullptr;
    QPushButton* bbHelp = nullptr;

    void Setup();
    void SetupSec179();
    void RecalcSec179Deduc();
    void RecalcGrid();
    void SaveAllocationsToEditSchedules();

    void QoDialogCreate() override;
    void QoDialogRecalculate(QObject* sender) override;
    void QoDialogCloseQuery(bool& canClose) override;
    void QoDialogClose() override;

    void lbShowOverrideDblClick(QLabel* label);
    void edOverrideExit(TSEdit* edit);
    void pcSec179Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* MakeActivityPage(int activity, const QString& suffix);
    QWidget* MakeSummary();
    QWidget* MakeAllocations();
    void EntryTabChange(int activity, int index);
    void CommitFocused();
    void MainPageChange(int index);
    std::array<TSEdit*, 5> FOverrides{};
    QHash<const TSEdit*, QString> FEntryText;
    int FSec179Tab = 0;
    int FMainPage = 0;
    bool FOpening = false;
};
