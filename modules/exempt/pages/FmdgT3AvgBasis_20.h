#pragma once
// The average adjusted basis of a debt-financed property (return years up to
// 2020): cost, depreciation and other adjustments on the first and the last
// day of the tax year, the adjusted bases, their average and the part
// allocable to the unrelated business, which goes to Schedule A. The figures
// are row 0 of the property's average-basis table.

#include "modules/exempt/pages/Fm990TDialogs.h"

class TfmdgT3AvgBasis_20 final : public T990TDialog {
public:
    // The property is row n of the activity's debt-financed property; a
    // page that opens the dialog by its name hands n over instead.
    explicit TfmdgT3AvgBasis_20(QWidget* parent = nullptr, int n = -1);

    void QoDialogCreate() override;
    void QoDialogShow() override;
    void QoDialogCloseQuery(bool& canClose) override;
    void QoDialogClose() override;

    int n;
    TCalcSchedule* soSch = nullptr;
};
