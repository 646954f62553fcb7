#pragma once
// The grants and similar amounts paid, a detail page of Forms 990 and
// 990-EZ: a list of the grants with the fields of the selected grant below
// it, the property given when it was not cash, and the totals in cash and
// in property.

#include "modules/exempt/pages/FmAssetSales.h"

class TfmGrantAlloc final : public TDetailListPage {
public:
    explicit TfmGrantAlloc(QWidget* parent = nullptr);

    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    QLabel* lbTitle1 = nullptr;
    QLabel* lbTitle2 = nullptr;
    QLabel* lbCash = nullptr;
    QLabel* lbNonCash = nullptr;
    QLabel* lbTotal = nullptr;

protected:
    TCalcSchedule* Table() const override;
    QString MakeListEntry(int row) const override;
    void EnableEdits(bool selected) override;
    QString FirstField() const override;
    QStringList PackFields() const override;

private:
    void EnableOtherThanCash(bool selected);
};
