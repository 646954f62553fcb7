#pragma once
// The section 527 political organizations the filing organization paid
// (Schedule C, Part I-C line 5): name, EIN and the two amounts in the grid,
// the row's address in the panel under it. An EIN is complete or empty; a
// new organization's address comes before its EIN. Opening the list marks
// the page's line 5 indicator.

#include "host/runtime/forms/GridDialog.h"

#include <memory>

class TQoComboBox;
class TSEdit;

class TFmDgSchC527PolOrgPaymt final : public TFmGridDlg {
public:
    explicit TFmDgSchC527PolOrgPaymt(QWidget* parent = nullptr);
    ~TFmDgSchC527PolOrgPaymt() override;

    void FormShow() override;
    void ChangeStatusBar(int col) override;
    void GridSelectCell(int col, int row, bool& canSelect) override;
    void SyncRowAndPanel(int row) override;
    void sbInsertClick() override;
    void sbDeleteClick() override;
    void QoDialogCloseQuery(bool& canClose) override;

    // The address panel of the current row.
    TSEdit* SEdit1 = nullptr;      // address
    TSEdit* SEdit2 = nullptr;      // city
    TQoComboBox* cmState = nullptr;
    TSEdit* SEdit3 = nullptr;      // ZIP

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The cursor comes into the grid from elsewhere in the dialog.
    void GridEnter();
    // Raises "FEIN must be complete" for an EIN with some but not all digits.
    void CheckEIN(int row) const;
    // Remembers what the EIN cell held as the cursor reaches it.
    void NoteEIN(int col, int row);
    // Sends the focus to the address edit, also past the grid's own handling
    // of the key that asked for the move.
    void FocusAddress();

    std::unique_ptr<TMoreGridFields> FMoreFields;
    int FEinRow = -1;
    QString FEinBefore;
    bool FAddressFirst = false;  // the panel was entered for a row without an address
    bool FEntering = false;
};
