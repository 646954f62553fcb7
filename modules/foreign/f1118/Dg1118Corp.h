#pragma once
// One foreign corporation of the Form 1118 module. A new corporation gets its
// row (and number) when the dialog opens; Cancel takes the row away again,
// so that no empty corporation is left for the schedules to offer.

#include "host/runtime/forms/Dialogs.h"

#include <QString>

class QLabel;
class TQoComboBox;

class TFmDg1118Corp : public TQoDialog {
public:
    explicit TFmDg1118Corp(QWidget* parent = nullptr);
    ~TFmDg1118Corp() override;

    void QoDialogCreate() override;
    void QoDialogClose() override;
    // The corporation's currency, and its name beside it, from the country.
    void CurrencyStep(const QString& country);

    // The corporation's number, -1 for a new one.
    int RecID = -1;

    TQoComboBox* cbCountry = nullptr;
    QLabel* lbCurrencyName = nullptr;

private:
    // The number given to the new corporation; 0 when editing one.
    int FAddedID = 0;
};
