#pragma once

#include "host/runtime/calc/DataModule.h"

class QObject;

class TDm1120H final : public TControlledDataModule {
public:
    TDm1120H();
    ~TDm1120H() override;
    void CalculateAllSchedules(QObject* Sender);
    void Rollover();
    void CalcHOA();
    bool Print1120HGetInUse() const;
};

extern TDm1120H* Dm1120H;
