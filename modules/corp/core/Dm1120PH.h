#pragma once

#include "host/runtime/calc/DataModule.h"

class QObject;

class TDm1120PH final : public TControlledDataModule {
public:
    TDm1120PH();
    ~TDm1120PH() override;
    void CalculateAllSchedules(QObject* Sender);
    void Rollover();

};

extern TDm1120PH* Dm1120PH;
