#pragma once
// Schedule H Parts 2 and 3: the specified deductions by column and category.

#include "host/runtime/forms/Dialogs.h"

#include <QString>

class TFmDg1118SchHPart2 : public TQoDialog {
public:
    explicit TFmDg1118SchHPart2(QWidget* parent = nullptr);
    ~TFmDg1118SchHPart2() override;

};
