#pragma once
// Schedule K-3's high-taxed income: for each high-tax item of Schedule K-2
// the item's eleven amounts, the current shareholder's calculated share of
// each and the preparer's override of that share. The list names each item,
// marks it "O" when any of its shares is overridden and tells which kinds of
// passive income reach the shareholder.
//
// A shareholder without high-tax rows (none chosen, or one the K-3 module
// has not calculated yet) gets an empty list and disabled edits: an entry
// typed there would have no row to go to.

#include "modules/foreign/k3/K3Common.h"

#include <QList>
#include <QString>

class QLabel;
class TCalcSchedule;
class TRkTabbedListBox;
class TSEdit;

class TFmSK3HighTax final : public TFmK3Page {
public:
    explicit TFmSK3HighTax(QWidget* parent = nullptr);
    ~TFmSK3HighTax() override;

    void PageTurn(QObject* sender) override;

    void lsClick();
    void edOvrExit(TSEdit* edit);

    void FillListBox();
    void SelectListItem();
    // The entry of a K-2 high-tax item (its row of the K-2 table).
    QString GetListEntry(int index) const;
    void Setup();
    void EnableEdits();
    void UpdateListItem();

    // The current shareholder's high-tax table, none when the shareholder
    // has no row of it.
    static TCalcSchedule* ShareholderTable();

    TRkTabbedListBox* ls = nullptr;
    QLabel* lbSH = nullptr;
    QLabel* lbSHPct = nullptr;

protected:
    void AfterRecalculate(QObject* sender) override;

private:
    // One of the eleven amounts: its K-2, calculated and override edits.
    struct TAmountEdits {
        QString Name;
        TSEdit* K2 = nullptr;
        TSEdit* Clc = nullptr;
        TSEdit* Ovr = nullptr;
    };
    QList<TAmountEdits> FAmounts;
};
