#pragma once
// The category of income of a Form 1118, its sanctioned or treaty country and whether
// credit is claimed for taxes paid or accrued. The choice is made in the module's
// three elements of the 1118 being worked on; the caller writes them into the 1118.
// A category (and country) another 1118 already has closes the dialog as cancelled.

#include "host/runtime/forms/Dialogs.h"

#include <QString>

class TQoComboBox;

class TFmDg1118Category : public TQoDialog {
public:
    explicit TFmDg1118Category(QWidget* parent = nullptr);
    ~TFmDg1118Category() override;

    void QoDialogShow() override;
    void QoDialogCloseQuery(bool& canClose) override;
    void QoDialogClose() override;
    // A category box clicked: the country applies only to the categories that need one.
    void CategoryClick();

    // -1 for a new 1118, else its row of so1118.
    int recIndex = -1;

    TQoComboBox* cbCountry = nullptr;

private:
    QString OldCategory, OldTreatyCountry, OldPaidOrAccrued;
};
