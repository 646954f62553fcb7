#pragma once
// Form 1118 Schedule H Part 2, the deductions apportioned on the basis of
// assets, with the chosen category's apportionment and the Part 3 total.
// Filled in once for all categories.

#include "modules/foreign/common/U1118Frame.h"
#include "modules/foreign/f1118/U1118SchHCommon.h"

class QAbstractButton;
class TQoComboBox;

class TFm1118SchHPart2 : public TFm1118Page {
public:
    explicit TFm1118SchHPart2(QWidget* parent = nullptr);
    ~TFm1118SchHPart2() override;

    void PageTurn(QObject* sender) override;
    void PageTurning(QObject* sender, QObject* argument) override;

    void ApportionmentClick();
    void DeductionsClick();

    TQoComboBox* cbCategory = nullptr;

private:
    void FillCategories();
    void Bind();
    void Enable();
    void CategoryChosen();

    QList<SchH::TRecordEdit> FRecords;
    QString FBoundCategory;
    bool FBound = false;
};
