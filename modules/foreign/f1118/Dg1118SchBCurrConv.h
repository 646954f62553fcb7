#pragma once
// Schedule B Part 1 line 2 of one Schedule A row: the foreign taxes, each
// with its form and line, converted into dollars at the rate entered, and
// the explanation of the rate used. The page hands over the row's currency
// code as the first line of a TParamFreeMe.

#include "host/runtime/forms/GridDialog.h"

#include <memory>

class QLabel;
class TSEdit;
class Tclc1118SchBCurrConv;

class TFmDg1118SchBCurrConv : public TFmGridDlg {
public:
    explicit TFmDg1118SchBCurrConv(QWidget* parent = nullptr);
    ~TFmDg1118SchBCurrConv() override;

    static QString ClassName() { return QStringLiteral("TFmDg1118SchBCurrConv"); }

    void FormCreate() override;
    void FormShow() override;
    void RecalcGrid() override;
    void ChangeStatusBar(int col) override;
    void GridSelectCell(int col, int row, bool& canSelect) override;
    void SyncRowAndPanel(int row) override;

    // The currency code from the parameter, shown after "Foreign currency:".
    void SendParams();

    std::unique_ptr<Tclc1118SchBCurrConv> clc;
    QLabel* lbCurrency = nullptr;
    TSEdit* edShortExpl = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<TMoreGridFields> FMoreFields;
    bool FSyncing = false;
};
