#pragma once
// Schedule K-3's shareholder loan transactions: the loans of Schedule K-2
// made to and by the current shareholder, each with its date, amount and
// interest expense, and their totals. Nothing here is entered: the loans
// are the K-2 loan grids' rows that name the shareholder.

#include "modules/foreign/k3/K3Common.h"

class QLabel;
class TCalcSchedule;
class TRkTabbedListBox;
class TSEdit;

class TFmSK3Loans final : public TFmK3Page {
public:
    explicit TFmSK3Loans(QWidget* parent = nullptr);
    ~TFmSK3Loans() override;

    void PageTurn(QObject* sender) override;
    // The page shows K-2 rows only: there is nothing to recalculate.
    void Recalculate(QObject* sender) override {}

    TRkTabbedListBox* lsToSH = nullptr;
    TRkTabbedListBox* lsFromSH = nullptr;
    TSEdit* edBorrowed = nullptr;
    TSEdit* edIntExpToSH = nullptr;
    TSEdit* edLoaned = nullptr;
    TSEdit* edIntExpFromSH = nullptr;
    QLabel* lbSHSus = nullptr;

private:
    // The loans of the table that name the current shareholder, into the
    // list, and their totals into the two edits.
    static void FillLoans(TCalcSchedule* loans, TRkTabbedListBox* list, TSEdit* amount, TSEdit* interest);
};
