#pragma once
// Schedule K-2's splitter arrangements (section 909): the potentially
// suspended taxes and, apart from them, the potentially unsuspended taxes
// with their origin year. Two lists, each over its own table of the K-2
// module, with the selected arrangement's fields under each. The only
// figures the page fills in itself are an unsuspended arrangement's related
// income and tax, from its origin-year amounts, and only while both are
// still empty.

#include "modules/foreign/k2/K2Common.h"

#include <QList>

class QAbstractButton;
class TCalcSchedule;
class TQoComboBox;
class TRkTabbedListBox;
class TSEdit;

class TFmK2Splitter final : public TFmK2Page {
public:
    explicit TFmK2Splitter(QWidget* parent = nullptr);
    ~TFmK2Splitter() override;

    void PageTurn(QObject* sender) override;
    // Only the related amounts; the page leaves the K-2 module's
    // recalculation to the module.
    void Recalculate(QObject* sender) override;

    void bbAddSusClick();
    void bbAddUnClick();
    void bbDeleteSusClick();
    void bbDeleteUnClick();
    void lsSusClick();
    void lsUnClick();

    QString GetListEntrySus(int row) const;
    QString GetListEntryUn(int row) const;
    void FillListBoxSus();
    void FillListBoxUn();
    void SelectListItemSus();
    void SelectListItemUn();
    void UpdateListItemSus();
    void UpdateListItemUn();
    void EnableEditsSus(bool selected);
    void EnableEditsUn(bool selected);

    TCalcSchedule *soSus = nullptr, *soUn = nullptr;
    TRkTabbedListBox *lsSus = nullptr, *lsUn = nullptr;

private:
    void DescribeNew(const QString& edit);
    void DeleteFrom(TRkTabbedListBox* list, TCalcSchedule* table);
    int Selected(TRkTabbedListBox* list, TCalcSchedule* table) const;

    QList<QWidget*> FSusDetail, FUnDetail;
    TSEdit *edTaxUn = nullptr, *edIncomeUn = nullptr;
    TQoComboBox *cmCategorySus = nullptr, *cmCategoryUn = nullptr;
};
