#pragma once
// The grid dialogs of Schedule L's parts II to IV, opened from the Schedule
// L page: the loans (with the purpose of the current loan under the grid,
// the part of the balance sheet's loans attributable to disqualified
// persons, and the loans' totals), the grants, and the business
// transactions (with the current transaction's description note).
// Single-letter columns take only their letters, in capitals.

#include "host/runtime/forms/GridDialog.h"

#include <memory>

class QLabel;
class QToolButton;
class TSEdit;
class TclcSchLLoanToFrIntPrsn;

// What every Schedule L dialog shares: the status line by column, and the
// grid's cursor on the last row when the dialog opens.
class TFmDgSchLBase : public TFmGridDlg {
public:
    void ChangeStatusBar(int col) override;
    void FormShow() override;
    // The host's insert or delete, then the panel follows the row.
    void sbInsertClick() override;
    void sbDeleteClick() override;

protected:
    virtual void RowsChanged() { SyncRowAndPanel(Grid->currentRow()); }
    TFmDgSchLBase(QWidget* parent, const QString& name, const QStringList& fields, const QStringList& captions,
                  const QStringList& statusTexts, const QList<int>& widths);

private:
    QStringList FStatusTexts;
};

class TFmDgSchLLoans_12 final : public TFmDgSchLBase {
public:
    explicit TFmDgSchLLoans_12(QWidget* parent = nullptr);
    ~TFmDgSchLLoans_12() override;

    void FormShow() override;
    void RecalcGrid() override;
    void SyncRowAndPanel(int row) override;
    void GridSelectCell(int col, int row, bool& canSelect) override;
    void GridEnter();

    TSEdit* SEdit1 = nullptr;  // the current loan's purpose
    TSEdit* SEdit2 = nullptr;  // Part X line 6: attributable to disqualified persons
    QLabel *lbTotalFrom = nullptr, *lbTotalTo = nullptr, *lbToOfficers = nullptr;
    std::unique_ptr<TclcSchLLoanToFrIntPrsn> clc;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void RowsChanged() override;

private:
    std::unique_ptr<TMoreGridFields> FMoreFields;
};

class TFmDgSchLGrants_12 final : public TFmDgSchLBase {
public:
    explicit TFmDgSchLGrants_12(QWidget* parent = nullptr);
};

class TFmDgSchLBusTrans_10 final : public TFmDgSchLBase {
public:
    explicit TFmDgSchLBusTrans_10(QWidget* parent = nullptr);
    ~TFmDgSchLBusTrans_10() override;

    void FormShow() override;
    void SyncRowAndPanel(int row) override;
    void GridSelectCell(int col, int row, bool& canSelect) override;
    bool Modified() const override;
    void SEdit1Exit();
    void SpeedButton1Click();

    TSEdit* SEdit1 = nullptr;  // "Attached" while the transaction has a description
    QToolButton* SpeedButton1 = nullptr;
    std::unique_ptr<TMoreGridFields> MoreFields;
    // A description was changed in this use of the dialog.
    bool NoteModified = false;
};
