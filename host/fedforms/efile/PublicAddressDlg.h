#pragma once
// "Public IP Address": asked before a transmission when the address service
// did not answer. The IRS wants the sender's public address with every
// return; the preparer can read it off the router or an "what is my IP" page
// and type it here. The reason the service failed heads the dialog; OK takes
// an IPv4 or IPv6 address only, refusing anything else with the field named.

#include "host/runtime/forms/Dialogs.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFmDgPublicAddress final : public TQoDialog {
public:
    TFmDgPublicAddress(const QString& why, const QString& suggested, QWidget* parent = nullptr);

    void QoDialogCloseQuery(bool& canClose) override;

    // The address taken, as the IRS takes it; "" until OK took one.
    const QString& Address() const { return FAddress; }

    QLabel* lbWhy = nullptr;
    QLineEdit* edAddress = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbCancel = nullptr;

private:
    QString FAddress;
};

// Shows the dialog; the address typed, or "" when the preparer cancelled.
QString AskPublicAddress(const QString& why, const QString& suggested, QWidget* parent = nullptr);
