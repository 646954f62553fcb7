#pragma once
// Schedule K-2 Part III Section 2 lines 7 and 8, by corporation: the stock
// held in each foreign corporation, with the corporation's reference ID or
// EIN on the panel under the grid, the running totals of the grid and the
// line's category total from the assets page. TFmDgK2StockByCorp is what
// both grids share; line 7 (10%-owned noncontrolled corporations) is
// TFmDgK2Assets10per, line 8 (CFCs) TFmDgK2AssetsCFC.

#include "host/runtime/forms/GridDialog.h"

#include <QStringList>

#include <memory>

class QLabel;
class TSEdit;
class TclcK2Assets10per;

class TFmDgK2StockByCorp : public TFmGridDlg {
public:
    ~TFmDgK2StockByCorp() override;

    void FormCreate() override;
    void FormShow() override;
    void GridSelectCell(int col, int row, bool& canSelect) override;
    void ChangeStatusBar(int col) override;
    void RecalcGrid() override;
    void sbInsertClick() override;
    void sbDeleteClick() override;
    void SyncRowAndPanel(int row) override;

    void GridEnter();
    void SEdit1Exit();
    void edPanelEditExit();
    void SetLastField(QWidget* edit);

    TSEdit* SEdit1 = nullptr;  // EIN
    TSEdit* SEdit2 = nullptr;  // reference ID number
    QLabel* lbLineTotal = nullptr;
    std::unique_ptr<TMoreGridFields> MoreFields;

protected:
    struct TStockColumn {
        const char16_t* Field;
        const char16_t* Caption;
        TFieldType Type;
        int Chars;
        const char16_t* Status;
    };
    // lineNumber "7" or "8"; lineTotalID the asset row of the line's total.
    TFmDgK2StockByCorp(QWidget* parent, const QString& className, const std::vector<TStockColumn>& columns,
                       const QString& lineNumber, const QString& lineTotalID);
    // The calculator takes the grid's table; then the panel totals from it.
    virtual void SetCalculatorTable() = 0;
    virtual void ShowTotals() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<TStockColumn> FColumns;
    QString FLineTotalID;
    bool FSyncing = false;
};

class TFmDgK2Assets10per final : public TFmDgK2StockByCorp {
public:
    explicit TFmDgK2Assets10per(QWidget* parent = nullptr);
    ~TFmDgK2Assets10per() override;
    static QString ClassName() { return QStringLiteral("TFmDgK2Assets10per"); }

    std::unique_ptr<TclcK2Assets10per> clc;
    QLabel* lbInv = nullptr;
    QLabel* lbPas = nullptr;

protected:
    void SetCalculatorTable() override;
    void ShowTotals() override;
};
