#pragma once
// Schedule K-2's research and experimental expense apportionment factors:
// the gross receipts by SIC (line 1) and the R&E expense totals by SIC,
// inside or outside the U.S. (line 2). Both lists show their rows by SIC
// and then by source, whatever order the rows were entered in.

#include "modules/foreign/k2/K2Common.h"

class QAbstractButton;
class QLabel;
class TCalcSchedule;
class TQoCheckBox;
class TRkTabbedListBox;
class TSEdit;

class TFmK2RandE final : public TFmK2Page {
public:
    explicit TFmK2RandE(QWidget* parent = nullptr);
    ~TFmK2RandE() override;

    void PageTurn(QObject* sender) override;

    void lsRcptsClick();
    void lsRandEClick();
    void bbAddRcptsClick();
    void bbDeleteRcptsClick();
    void bbAddRandEClick();
    void bbDeleteRandEClick();
    void cbInUSClick();

    void FillListBoxRcpts();
    void FillListBoxRandE();
    QString GetListEntryRcpts(int row) const;
    QString GetListEntryRandE(int row) const;
    void SelectListItemRcpts();
    void SelectListItemRandE();
    void UpdateListItemRcpts();
    void UpdateListItemRandE();
    void EnableEditsRcpts();
    void EnableEditsRandE();

    TRkTabbedListBox* lsRcpts = nullptr;
    TRkTabbedListBox* lsRandE = nullptr;

protected:
    void AfterRecalculate(QObject* sender) override;

private:
    enum TWhich { Rcpts, RandE };
    void Fill(TWhich which);
    void Delete(TWhich which);
    void UpdateEntry(TWhich which);
    QString Entry(TWhich which, int row) const;

    TCalcSchedule* soRcpts = nullptr;
    TCalcSchedule* soRandE = nullptr;
    TSEdit *SEdit1 = nullptr, *SEdit2 = nullptr, *SEdit3 = nullptr, *SEdit4 = nullptr;
    TSEdit *edOvr = nullptr, *edOvrRandE = nullptr;
    TQoCheckBox* cbInUS = nullptr;
    QLabel *lbOverride = nullptr, *lbOverrideRandE = nullptr;
    QAbstractButton *bbDeleteRcpts = nullptr, *bbDeleteRandE = nullptr;
};
