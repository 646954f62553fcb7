#pragma once
// The charitable contributions carried over from earlier years (the Form
// 8283 module's carryover table): one row per year the gift was made, with
// what is left of it, and their total.

#include "host/runtime/forms/GridDialog.h"

class TFmDgContribCO : public TFmDgSimple {
public:
    explicit TFmDgContribCO(QWidget* parent = nullptr);
    static QString ClassName() { return QStringLiteral("TFmDgContribCO"); }
};

void RegisterContribCODialog();
void UnRegisterContribCODialog();
