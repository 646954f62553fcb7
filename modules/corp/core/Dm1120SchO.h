#pragma once

#include "host/runtime/calc/DataModule.h"

class QObject;

class TDm1120SchO final : public TControlledDataModule {
public:
    TDm1120SchO();
    ~TDm1120SchO() override;
    void CalculateAllSchedules(QObject* Sender);
    void Rollover();

};

extern TDm1120SchO* Dm1120SchO;
