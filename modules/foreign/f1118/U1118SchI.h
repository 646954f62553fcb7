#pragma once
// Form 1118 Schedule I Part 1, the reduction of foreign oil and gas taxes of
// the 1118 being worked on: one row per foreign corporation or single-line
// code, its income, deductions and taxes below the list, with an
// explanation of how the taxes of lines 11 and 12 were figured.

#include "modules/foreign/common/U1118Frame.h"

class QAbstractButton;
class TCalcSchedule;
class TRkTabbedListBox;
class TSEdit;

class TFm1118SchI final : public TFm1118Page {
public:
    explicit TFm1118SchI(QWidget* parent = nullptr);
    ~TFm1118SchI() override;

    void PageTurn(QObject* sender) override;
    void PageTurning(QObject* sender, QObject* argument) override;

    void lsClick();
    void bbNewClick();
    void bbDeleteClick();
    void sbExplainClick();
    void bbCorporationsClick();

    // The list line of a row: its code or corporation, the corporation's
    // country, then the taxable income and total taxes.
    QString Entry(int row) const;

protected:
    void AfterRecalculate(QObject* sender) override;

private:
    void FillAndSelect();
    void EnableDetail(bool selected);

    TCalcSchedule* soThis = nullptr;
    TRkTabbedListBox* ls = nullptr;
    TSEdit* edExplain = nullptr;
    QWidget* lbPart1 = nullptr;
};
