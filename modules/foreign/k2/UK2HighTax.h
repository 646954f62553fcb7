#pragma once
// Schedule K-2's high-taxed income: one entry for the amounts under the
// Regulations' section 1.904-4(c)(3) and one per qualified business unit,
// each with its passive income, expense and taxes by withholding rate.
//
// The Regulations entry is known by its name, never by where it stands: a
// QBU the preparer named keeps its name when the entry above it goes.

#include "modules/foreign/k2/K2Common.h"

#include <QList>

class QAbstractButton;
class QLabel;
class TCalcSchedule;
class TRkTabbedListBox;
class TSEdit;

class TFmK2HighTax final : public TFmK2Page {
public:
    explicit TFmK2HighTax(QWidget* parent = nullptr);
    ~TFmK2HighTax() override;

    void PageTurn(QObject* sender) override;

    void lsClick();
    void bbAddClick();
    void bbDeleteClick();

    void FillListBox();
    QString GetListEntry(int row) const;
    void SelectListItem();
    void UpdateListItem();
    void EnableEdits();

    // The name the Regulations entry goes by.
    static QString RegsDescription();
    // Whether the row is the Regulations entry.
    static bool IsRegsRow(TCalcSchedule* table, int row);

    TRkTabbedListBox* ls = nullptr;

protected:
    void AfterRecalculate(QObject* sender) override;

private:
    TCalcSchedule* soThis = nullptr;
    TSEdit* edName = nullptr;
    QLabel* lbName = nullptr;
    QAbstractButton* bbDelete = nullptr;
    QList<TSEdit*> FEdits;
};
