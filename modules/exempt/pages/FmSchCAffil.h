#pragma once
// The affiliated group of Schedule C, Part II-A: one line per member with
// its name, EIN, address, election mark and its own lobbying and other
// exempt purpose expenditures, from which its nontaxable amounts and excess
// follow. A detail page reached from the Part II page; Back returns there.

#include "modules/exempt/pages/FmAssetSales.h"

class TFmSchCAffil final : public TDetailListPage {
public:
    explicit TFmSchCAffil(QWidget* parent = nullptr);
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

protected:
    TCalcSchedule* Table() const override;
    QString MakeListEntry(int row) const override;
    void EnableEdits(bool selected) override;
    void NewRow(int row) override;
    QString FirstField() const override { return QStringLiteral("edName"); }
    QStringList PackFields() const override { return {QStringLiteral("Sec501h")}; }

private:
    // The ZIP edit is for a domestic address, the foreign-address button for "OC".
    void ShowForeignCountry(bool foreign);
    bool Foreign() const;
};
