#pragma once
// The depreciation screens' test bed: the food bank's client folder with a
// small register (two groups: furniture and equipment with three assets,
// vehicles with a car), the host's application object and federal forms, the
// module loaded by the host and the client's register loaded and computed
// as the module's start does, so that DmDClc and its engine are ready for a
// page or dialog made by the test.

#include "modules/depreciation/module/ZazClient_fixture.h"

class TDmDClc;
class TZazReturn;

class TZazScreenBed : public TZazClientBed {
public:
    // With fill, the register the routine fills in place of the small one.
    TZazScreenBed();
    explicit TZazScreenBed(const std::function<void(TDmDClc&)>& fill);

    TZazReturn& Return();
    TDmDClc& Dm();
    // Loads and computes the stored register again, as a new start would.
    void Reload();

    // The small register of the bed.
    static void SmallRegister(TDmDClc& dm);
};
