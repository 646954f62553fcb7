#pragma once
// The average acquisition indebtedness of a debt-financed property (return
// years up to 2020): the months the organization held it, the principal owed
// on the first day of each month, their average and the part allocable to
// the unrelated business. The figures are row 0 of the property's
// acquisition-debt table; a row left with nothing but the month count goes
// when the dialog closes.

#include "modules/exempt/pages/Fm990TDialogs.h"

class TFmDgT3AcqDebt_20 final : public T990TDialog {
public:
    // The property is row n of the activity's debt-financed property; a
    // page that opens the dialog by its name hands n over instead.
    explicit TFmDgT3AcqDebt_20(QWidget* parent = nullptr, int n = -1);

    void QoDialogCreate() override;
    void QoDialogShow() override;
    void QoDialogRecalculate(QObject* sender) override;
    void QoDialogCloseQuery(bool& canClose) override;
    void QoDialogClose() override;
    // Leaving the month count (and the edits after the months): a count out
    // of 1 to 12 becomes 12; a text that is no number is refused.
    void SEdit1Exit(TSEdit* edit);

    int n;
    TCalcSchedule* soSch = nullptr;
};
