#pragma once
// Schedule PH's grid dialogs: the properties whose expenses and
// depreciation exceed their rent (Part V, with each property's repairs in a
// grid of its own), the stock owners (Part IV, with a shareholder's address
// under the grid) and the federal and foreign income and war profits taxes
// (line 5).

#include "modules/corp/pages/FmDgSideGrid.h"

class QAbstractButton;
class QLabel;
class QPushButton;
class TQoStateComboBox;
class TSEdit;

class TFmDgPHExcessExp final : public TFmDgSideGrid {
public:
    explicit TFmDgPHExcessExp(QWidget* parent = nullptr);

    void GridSelectCell(int col, int row, bool& canSelect) override;
    // The repairs of the current property in their own grid; their total
    // lands in the row's "Repairs".
    void sbRepairsClick();
    void UpdateSchTotal();

    QPushButton* sbRepairs = nullptr;

protected:
    void ShowTotals() override;
    // In the repairs column "*" opens the repairs; nothing is typed there.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class TFmDgPHSH final : public TFmDgSideGrid {
public:
    explicit TFmDgPHSH(QWidget* parent = nullptr);
    ~TFmDgPHSH() override;

    void GridSelectCell(int col, int row, bool& canSelect) override;
    void FormShow() override;
    void SyncRowAndPanel(int row) override;
    void sbInsertClick() override;
    void sbDeleteClick() override;
    void ShowForeignCountry(bool foreign);
    void sbForeignClick();

    TSEdit *SEdit1 = nullptr, *SEdit2 = nullptr, *edZip = nullptr;
    TQoStateComboBox* cmState = nullptr;
    QPushButton* sbForeign = nullptr;
    QLabel *lbTotPref = nullptr, *Label2 = nullptr, *Label3 = nullptr;

protected:
    void ShowTotals() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // "Program only lists first 5 shareholders" while more than five have a name.
    void ShowOnlyFiveNote();
    bool FSyncing = false;
};

class TFmDgPHWarProfits final : public TFmDgSideGrid {
public:
    explicit TFmDgPHWarProfits(QWidget* parent = nullptr);

protected:
    void ShowTotals() override;
};
