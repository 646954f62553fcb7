#pragma once
// Form 1118 Schedule H Part 1, research and experimental deductions by the
// gross receipts method: one set of lines per product line, the lines of
// the chosen category of income below. Filled in once for all categories.

#include "modules/foreign/common/U1118Frame.h"
#include "modules/foreign/f1118/U1118SchHCommon.h"

class QAbstractButton;
class TQoCheckBox;
class TQoComboBox;

class TFm1118SchHPart1 : public TFm1118Page {
public:
    explicit TFm1118SchHPart1(QWidget* parent = nullptr);
    ~TFm1118SchHPart1() override;

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void PageTurning(QObject* sender, QObject* argument) override;

    // The list's entry of a product line: SIC, product line and the foreign
    // source research and experimental total.
    static QString Entry(int productLine);

    void NewClick();
    void DeleteClick();
    void ApportionmentClick();

    TRkTabbedListBox* lsProductLines = nullptr;
    TQoComboBox* cbCategory = nullptr;
    TSEdit* edSIC = nullptr;
    TSEdit* edProductLine = nullptr;
    TQoCheckBox* cbExclApporA = nullptr;
    TQoCheckBox* cbExclApporB = nullptr;
    QAbstractButton* bbApportionment = nullptr;

protected:
    void AfterRecalculate(QObject* sender) override;

private:
    void FillCategories();
    void ListClick();
    void Bind(int productLine);
    void Enable(bool selected);
    void CategoryChosen();
    void RowEntryExit();
    void ReleaseRecords();

    QList<SchH::TRecordEdit> FRecords;
    QString FBoundCategory;
};
