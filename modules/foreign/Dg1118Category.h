#pragma once
// The category of income of a Form 1118, its sanctioned or treaty country and whether
// credit is claimed for taxes paid or accrued.

#include "host/runtime/forms/Dialogs.h"

#include <QString>

class TFmDg1118Category : public TQoDialog {
public:
    explicit TFmDg1118Category(QWidget* parent = nullptr);
    ~TFmDg1118Category() override;

    // -1 for a new 1118, else its row of so1118.
    int recIndex = -1;
};
