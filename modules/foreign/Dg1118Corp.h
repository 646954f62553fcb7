#pragma once
// One foreign corporation of the Form 1118 module.

#include "host/runtime/forms/Dialogs.h"

#include <QString>

class TFmDg1118Corp : public TQoDialog {
public:
    explicit TFmDg1118Corp(QWidget* parent = nullptr);
    ~TFmDg1118Corp() override;

    // The corporation's number, -1 for a new one.
    int RecID = -1;
};
