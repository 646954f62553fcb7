#pragma once
// Schedule K-3's research and experimental expense apportionment factors
// for the current partner or shareholder: the share of the gross receipts by
// SIC code and of the R&E expense totals by SIC code. Two lists in SIC order,
// each SIC and its product line shown once, on its first line, with the
// selected line's calculated share and override under each.

#include "modules/foreign/k3/K3Common.h"

#include <QString>

class QLabel;
class TCalcSchedule;
class TRkTabbedListBox;
class TSEdit;

class TFmSK3RandE final : public TFmK3Page {
public:
    explicit TFmSK3RandE(QWidget* parent = nullptr);
    ~TFmSK3RandE() override;

    void PageTurn(QObject* sender) override;

    void lsRcptsClick();
    void lsRandEClick();

    // A list line of the shareholder's row: showFirst puts the SIC and
    // product line in its first two fields (the first line of its SIC).
    QString GetListEntryRcpts(int row, bool showFirst = true) const;
    QString GetListEntryRandE(int row, bool showFirst = true) const;
    void FillListBoxRcpts();
    void FillListBoxRandE();
    void SelectListItemRcpts();
    void SelectListItemRandE();
    void EnableEditsRcpts();
    void EnableEditsRandE();
    void UpdateListItemRcpts();
    void UpdateListItemRandE();
    // The shareholder's row of a list line, -1 for none.
    int GetActiveRecRcpts(int line) const;
    int GetActiveRecRandE(int line) const;
    // The K-2 row a shareholder's row shares, -1 when it is gone.
    int GetK2Rcpts(int row) const;
    int GetK2RandE(int row) const;

    // The shareholder's tables; none when the shareholder has no row.
    TCalcSchedule *soRcpts = nullptr, *soRandE = nullptr;
    TRkTabbedListBox *lsRcpts = nullptr, *lsRandE = nullptr;

protected:
    void AfterRecalculate(QObject* sender) override;

private:
    QString Entry(bool randE, int row, bool showFirst) const;
    void Fill(bool randE);
    void Select(bool randE);
    void UpdateItem(bool randE);

    QLabel *lbSHRcpts = nullptr, *lbSHRandE = nullptr, *lbSHPctRcp = nullptr, *lbSHPctSIC = nullptr;
    QLabel *lbSICandProduct = nullptr, *lbSICandProduct2 = nullptr;
    TSEdit *edClcRcpts = nullptr, *edOvrRcpts = nullptr, *edClcRandE = nullptr, *edOvrRandE = nullptr;
};
