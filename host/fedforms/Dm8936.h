#pragma once

#include "host/runtime/calc/DataModule.h"

// Form 8936, the clean vehicle credit: its records are kept as read; the
// credit goes to Form 3800 among the other credits.
class TDm8936 final : public TControlledDataModule {
public:
    TDm8936();
    ~TDm8936() override;
    TSimpleHeader* io8936 = nullptr;
    TSimpleHeader* io8936Veh = nullptr;
    TSimpleHeader* io8936Cars = nullptr;
    void Rollover();
};

extern TDm8936* Dm8936;
