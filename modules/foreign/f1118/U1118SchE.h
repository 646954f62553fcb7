#pragma once
// Form 1118 Schedule E: the tax deemed paid with respect to previously taxed
// earnings and profits, Part 1 for the current Schedule A row and Part 2 for
// its first- and lower-tier corporations.

#include "modules/foreign/common/U1118Frame.h"

class QAbstractButton;
class QLabel;
class TCalcSchedule;
class TRkTabbedListBox;
class TSEdit;

class TFm1118SchE : public TFm1118Page {
public:
    explicit TFm1118SchE(QWidget* parent = nullptr);
    ~TFm1118SchE() override;

    void PageTurn(QObject* sender) override;

protected:
    void AfterRecalculate(QObject* sender) override;

private:
    QString Entry(int row) const;
    void ShowCorporation();
    void ShowTierCurrencyName();
    void FillAndSelect();
    void lsClick();
    void EnableTierFields(bool selected);
    void RebuildEntry();
    void NewClick();
    void DeleteClick();
    void ForeignCorporationsClick();

    TCalcSchedule* soThis = nullptr;
    TRkTabbedListBox* ls = nullptr;
    QLabel* lbPart1 = nullptr;
    QLabel* lbPart2 = nullptr;
    QLabel* lbCode = nullptr;
    QLabel* lbName = nullptr;
    QLabel* lbCodePart2 = nullptr;
    QLabel* lbNamePart2 = nullptr;
    TSEdit* edCurrency = nullptr;
    QLabel* lbCurrencyName = nullptr;
    TSEdit* edName = nullptr;
    QLabel* lbTierCurrencyName = nullptr;
    QAbstractButton* btNew = nullptr;
    QAbstractButton* btDelete = nullptr;
};
