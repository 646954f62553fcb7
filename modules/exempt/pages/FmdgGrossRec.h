#pragma once
// The gross receipts test of the 990-EZ general page: the organization's
// gross receipts of this year and the two before, and their average.
//
// TTotalsDialog is the frame of the small modal dialogs over fixed elements
// of the return whose figure a core calculation totals (gross receipts,
// membership benefits, other revenue): the total follows every entry, and
// Cancel, or closing the window, puts back what every edit showed when the
// dialog opened and totals that again.

#include "host/runtime/forms/Dialogs.h"

#include <functional>
#include <vector>

struct TControlDef;

class TTotalsDialog : public TQoDialog {
public:
    // calculation totals the dialog's elements; firstEdit takes the focus.
    TTotalsDialog(QWidget* parent, std::function<void()> calculation, QString firstEdit);


    void QoDialogShow() override;
    void QoDialogRecalculate(QObject* sender) override;

protected:
    // The OK and Cancel buttons, for the end of the dialog's layout.
    static std::vector<TControlDef> Buttons(TTotalsDialog* dialog);

private:
    std::function<void()> FCalculation;
    QString FFirstEdit;
};

class TfmdgGrossRec final : public TTotalsDialog {
public:
    explicit TfmdgGrossRec(QWidget* parent = nullptr);
};
