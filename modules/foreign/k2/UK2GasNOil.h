#pragma once
// Schedule K-2's foreign oil and gas taxes, laid out as Form 1118 Schedule
// I: per foreign corporation the reduction of its oil and gas taxes (Part
// 1, lines 2 to 13), per category the reduction under section 907(a) (Part
// 2) and the taxes carried to the current year (Part 3). One list shows
// every corporation of every category; the fields below it show the
// selected corporation and its category.

#include "modules/foreign/k2/K2Common.h"

#include <QList>
#include <QString>

#include <vector>

class QAbstractButton;
class QLabel;
class TCalcSchedule;
class TRkTabbedListBox;
class TSEdit;

class TFmK2GasNOil final : public TFmK2Page {
public:
    explicit TFmK2GasNOil(QWidget* parent = nullptr);
    ~TFmK2GasNOil() override;

    void PageTurn(QObject* sender) override;
    void PageTurning(QObject* sender, QObject* argument) override;

    void lsClick();
    void bbAddDeducClick();
    void bbDeleteDeducClick();
    void edEINExit(TSEdit* edit);
    void edRefIDExit(TSEdit* edit);

    // One corporation as the list shows it.
    struct TRecord {
        QString Category, EINorRefID, CodeOrCountry, Taxable, PaidOrAccrued;
        int c = -1, k = -1;
    };

    void FillListBox();
    QString GetListEntry(int record) const;
    void SelectListItem();
    void UpdateListItem();
    void UpdateCalcs();
    void Setup(int c, int k);
    void EnableEdits();
    // The corporation's EIN when it has one, else its reference ID; kept in
    // its EINorRefID as well.
    QString GetEINorRefID(int c, int k);

    TRkTabbedListBox* ls = nullptr;

protected:
    void AfterRecalculate(QObject* sender) override;

private:
    void Unbind();
    int SelectedRecord() const;

    TCalcSchedule* soThis = nullptr;
    std::vector<TRecord> fsThis;
    QLabel *lbCategory = nullptr, *lbCategory2 = nullptr;
    TSEdit *edCorp = nullptr, *edEIN = nullptr, *edRefID = nullptr, *SEdit22 = nullptr, *SEdit21 = nullptr;
    // The twelve line edits in line order, each with its line and column.
    struct TLineEdit {
        TSEdit* Edit;
        QString LineID;
        const char16_t* Column;
    };
    QList<TLineEdit> FLines;
};
