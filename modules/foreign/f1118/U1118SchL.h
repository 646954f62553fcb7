#pragma once
// Form 1118 Schedule L, the foreign tax redeterminations of the category
// chosen on the list page: Part 1 the increases of foreign taxes accrued,
// Part 2 the decreases of taxes paid or accrued, each row for a foreign
// corporation, Parts 3 and 4 the changes by relation back year, each with
// its nine tax types redetermined and per return, and Part 5 the contested
// taxes a provisional credit was claimed for, each row for its payor.

#include "modules/foreign/common/U1118Frame.h"

#include <QList>

class QAbstractButton;
class QLabel;
class TCalcSchedule;
class TQoComboBox;
class TRkTabbedListBox;
class TSEdit;

class TFm1118SchL final : public TFm1118Page {
public:
    // The parts of the page: Part 1 increases, Part 2 decreases, Part 3
    // changes, Part 5 contested taxes.
    enum TPart { Increase, Decrease, Changes, Contested };

    explicit TFm1118SchL(QWidget* parent = nullptr);
    ~TFm1118SchL() override;

    void PageTurn(QObject* sender) override;
    void PageTurning(QObject* sender, QObject* argument) override;

    void lsClick(TPart part);
    void AddClick(TPart part);
    void DeleteClick(TPart part);
    void bbCorporationsClick();
    // A back-year edit left: the date checked and its part's entry rebuilt.
    void BackYearExit(TPart part, TSEdit* edit);
    // A country chosen in Part 1, 2 or 5: written and the entry rebuilt.
    void CountryChange(TPart part, TQoComboBox* combo);

    QString Entry(TPart part, int row) const;

protected:
    void AfterRecalculate(QObject* sender) override;

private:
    struct TPartControls {
        TCalcSchedule* Table = nullptr;
        TRkTabbedListBox* List = nullptr;
        QAbstractButton* Delete = nullptr;
        QList<QWidget*> Detail;
    };

    void FillAndSelect(TPart part);
    void EnablePart(TPart part, bool selected);
    // Part 3's tax-type edits bound to the records of the back year.
    void BindTaxTypes(int row);
    void UnbindTaxTypes();
    void RebuildEntry(TPart part);
    QString CategoryDescription() const;
    int SchLRow() const;

    TPartControls FParts[4];
    QList<TSEdit*> FRedetermined, FReturn;
    TSEdit* edDifferenceUS = nullptr;
    TSEdit* edLocalConvRateInc = nullptr;
    TSEdit* edLocalConvRateDec = nullptr;
    QLabel* lbHeader2 = nullptr;
    QLabel* lbHeader3 = nullptr;
};
