#pragma once
// The amounts a social club, VEBA or supplemental unemployment plan sets
// aside for charity, for one investment-income line of a Schedule A
// activity: the set-asides, their administration costs and the total.

#include "modules/exempt/pages/Fm990TDialogs.h"

class TFmDgSchASetAsides final : public T990TDialog {
public:
    explicit TFmDgSchASetAsides(QWidget* parent = nullptr);
};
