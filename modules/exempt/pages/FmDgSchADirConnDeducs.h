#pragma once
// The directly connected deductions of one investment-income line of a
// Schedule A activity (return years from 2021): a list of deductions, each
// with its description, its itemized expenses (kept in a description/amount
// grid) and the percentage allocable to the non-exempt activity, which give
// the deduction allowed.

#include "modules/exempt/pages/Fm990TDialogs.h"

class TRkTabbedListBox;

class TFmDgSchADirConnDeducs final : public T990TDialog {
public:
    explicit TFmDgSchADirConnDeducs(QWidget* parent = nullptr);

    void QoDialogCreate() override;
    void QoDialogShow() override;
    void QoDialogRecalculate(QObject* sender) override;
    void bbAddClick();
    void bbDeleteClick();
    void lsClick();
    void edInvIncExit(TSEdit* edit);
    void sbDirConnClick();

    // A deduction's line in the list: description, expenses and deduction.
    QString Entry(int row) const;

    TCalcSchedule* soThis = nullptr;
    TRkTabbedListBox* ls = nullptr;

private:
    // The selected deduction's row, -1 without one.
    int Selected() const;
    void RefreshEntry();
    void FillList();
};
