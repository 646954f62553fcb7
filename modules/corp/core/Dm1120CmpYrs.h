#pragma once

#include "host/runtime/calc/DataModule.h"

class QObject;

class TDm1120CmpYrs final : public TControlledDataModule {
public:
    TDm1120CmpYrs();
    ~TDm1120CmpYrs() override;
    void CalculateAllSchedules(QObject* Sender);
    void Rollover();
    void AddYearlyComparisonRecord();

};

extern TDm1120CmpYrs* Dm1120CmpYrs;
