#pragma once
// Schedule K-3's gain on personal property sales: each property sale of
// Schedule K-2 as three entries (the gain, the tax paid in US dollars and
// the tax paid in foreign currency), each with the K-2 amount, the current
// shareholder's share and the preparer's override of it.

#include "modules/foreign/k3/K3Common.h"

#include <QString>

class QLabel;
class TCalcSchedule;
class TRkTabbedListBox;
class TSEdit;

class TFmSK3PersProp final : public TFmK3Page {
public:
    explicit TFmSK3PersProp(QWidget* parent = nullptr);
    ~TFmSK3PersProp() override;

    void PageCreate() override;
    void PageTurn(QObject* sender) override;

    void lsClick();
    void edExit(TSEdit* edit);

    void FillListBox();
    void SelectListItem();
    // The entry of a K-3 row for one of its amounts ("Gain", "TaxPaidUS",
    // "TaxPaidFrgn").
    QString GetListEntry(int row, const QString& amountName) const;
    // The K-3 row of an entry (negative: the selected entry), -1 for none.
    int GetActiveRec(int item = -1) const;
    // The amount name of the selected entry, empty with none.
    QString GetActiveField() const;
    void Setup();
    void EnableEdits();
    void UpdateListItem();

    // An entry's label by its amount name and back; any other raises.
    static QString FldIDFor(const QString& amountName);
    static QString K3FldFor(const QString& label);

    // The current shareholder's table; none when the shareholder has no row.
    TCalcSchedule* soThis = nullptr;

    TRkTabbedListBox* ls = nullptr;
    TSEdit* edClc = nullptr;
    TSEdit* edOvr = nullptr;
    QLabel *lbSH = nullptr, *lbSHPct = nullptr;
    QLabel *lbPropDesc = nullptr, *lbAmountType = nullptr, *lbCapGain = nullptr, *lbFrgnCurr = nullptr;

protected:
    void AfterRecalculate(QObject* sender) override;

private:
    int K2RowOf(int row) const;
};
