#pragma once
// Spreads a category's Schedule H totals over its Schedule A rows: each
// row's share of the research and experimental deductions (Part 1) and of
// the other deductions of Parts 2 and 3, with what is still needed to
// balance to the Schedule H totals.

#include "host/runtime/forms/Dialogs.h"

#include <QString>

#include <array>

class QLabel;
class TCalcSchedule;
class TQoComboBox;
class TRkTabbedListBox;
class TSEdit;

class TFmDg1118AllocCatTotalToCorp : public TQoDialog {
public:
    explicit TFmDg1118AllocCatTotalToCorp(QWidget* parent = nullptr);
    ~TFmDg1118AllocCatTotalToCorp() override;

    // The 1118 (row of so1118) whose Schedule A rows take the totals.
    int CategoryIndex = 0;
    // Whether the preparer may choose the category.
    bool ShowCategory = false;
    // That 1118's Schedule A rows.
    TCalcSchedule* soThis = nullptr;

    void QoDialogShow() override;
    void QoDialogCloseQuery(bool& canClose) override;

    // Shows the 1118 of that row: its rows, the category's Schedule H
    // totals and what the rows leave to balance.
    void ChangeCategory(int form);

    TQoComboBox* cbCategory = nullptr;
    TRkTabbedListBox* lsRows = nullptr;
    std::array<TSEdit*, 3> edAmounts{};

private:
    QString Entry(int row) const;
    void ListClick();
    void AmountExit(int part);
    void Recount();

    std::array<QLabel*, 3> lbSchH{};
    std::array<QLabel*, 3> lbTotals{};
    std::array<QLabel*, 3> lbNeeded{};
    std::array<qint64, 3> FSchHTotals{};
    QLabel* lbCategory = nullptr;
    QLabel* lbTotalCaption = nullptr;
    int FRow = -1;
};
