#pragma once
// Form 1118 Schedule A (income before adjustments) and Schedule B Part 1
// (foreign taxes paid, accrued and deemed paid) of the 1118 being worked
// on: one list row per foreign corporation or single-line code, its lines
// below the list.

#include "modules/foreign/common/U1118Frame.h"

#include <QList>

class QAbstractButton;
class QLabel;
class TCalcSchedule;
class TQoComboBox;
class TRkTabbedListBox;
class TSEdit;

class TFm1118SchA : public TFm1118Page {
public:
    explicit TFm1118SchA(QWidget* parent = nullptr);
    ~TFm1118SchA() override;

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    // The list's line of a row: the code or the corporation's name, its
    // country, and the row's income, taxes and taxes deemed paid.
    QString Entry(int row) const;

    void bbNewClick();
    void bbDeleteClick();
    void bbApportionClick();
    void bbCurrConvClick();
    void bbCorporationsClick();
    void bbExplainClick();

protected:
    void AfterRecalculate(QObject* sender) override;

private:
    void FillAndSelect();
    void lsClick();
    void EnableStep(bool selected);
    // Whether the row's currency is known enough to go on (an "HTKO" row
    // needs its functional currency); tells the preparer when it is not.
    bool FunctionalCurrencyChecked();
    void ShowOtherGrid(const QString& caption, TCalcSchedule* table, TSEdit* edit);
    void JumpTo(TQoformInfo* target, TSEdit* focus, bool checkCurrency);
    void SetLine17(bool entry, bool bold);
    QString RowCode(int row) const;

    TCalcSchedule* soThis = nullptr;
    TRkTabbedListBox* ls = nullptr;
    QLabel* lbSchA = nullptr;
    QLabel* lbSchB = nullptr;
    QLabel* lbSchAName = nullptr;
    QLabel* lbSchBName = nullptr;
    QLabel* lbLine17 = nullptr;
    QLabel* lbFuncCurr = nullptr;
    TQoComboBox* cbFuncCurrCode = nullptr;
    QAbstractButton* bbApportion = nullptr;
    QAbstractButton* bbCurrConv = nullptr;
    TSEdit* edTaxPaidDate = nullptr;
    TSEdit* edTaxAccruedDate = nullptr;
    TSEdit* edTotalIncomeLoss = nullptr;
    TSEdit* edNOL = nullptr;
    TSEdit* edTotalDeduc = nullptr;
    TSEdit* edSchDToGrossUp = nullptr;
    TSEdit* edSchDDeemedPaid = nullptr;
    TSEdit* edItemizedIncome = nullptr;
    TSEdit* edOtherDeduc = nullptr;
    TSEdit* edTotalTaxPorA = nullptr;
};
