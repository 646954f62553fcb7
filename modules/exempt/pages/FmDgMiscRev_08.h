#pragma once
// Miscellaneous revenue by business code, Form 990 Part VIII lines 11a-11c.

#include "modules/exempt/pages/FmDgPrgSrv_08.h"

class TFmDgMiscRev_08 final : public TBusCodeRevenueDialog {
public:
    explicit TFmDgMiscRev_08(QWidget* parent = nullptr);
};
