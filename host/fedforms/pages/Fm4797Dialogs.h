#pragma once
// Form 4797's grid dialogs, registered with the host by class name.

#include "host/fedforms/pages/FedGridColumns.h"

// The recapture schedule: each item's dates, section, price and basis.
class TFmDg4797 : public TFedCheckedGridDlg {
public:
    explicit TFmDg4797(QWidget* parent = nullptr);
    static QString ClassName() { return QStringLiteral("TFmDg4797"); }

    void FormShow() override;

protected:
    void CheckRow(int row) const override;
};

// One sale's members with their cost, adjusted basis and allocated price.
// The price follows the basis: only the figures of items that are no asset
// can be changed here.
class TFmDg4797Items : public TFmGridDlg {
public:
    explicit TFmDg4797Items(QWidget* parent = nullptr);
    static QString ClassName() { return QStringLiteral("TFmDg4797Items"); }

    void FormShow() override;
};

void RegisterFed4797Dialogs();
void UnRegisterFed4797Dialogs();
