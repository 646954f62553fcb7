#pragma once
// Form 982, the reduction of tax attributes for discharged debt. The
// return keeps the form's record ("IODISCHARGE$") as read: no figure of it
// enters the return's lines here.

#include "host/runtime/calc/DataModule.h"

class TDm982 final : public TControlledDataModule {
public:
    TDm982();
    ~TDm982() override;
    TSimpleHeader* ioDischarge = nullptr;
    // The discharge is the year's: the attributes it reduced carry on their own forms.
    void Rollover();
};

extern TDm982* Dm982;
