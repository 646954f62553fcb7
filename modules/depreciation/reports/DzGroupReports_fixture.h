#pragma once
// A test suite of the group reports over one bed of a register, loaded once
// for all its tests; the print state is freed with it.

#include "modules/depreciation/reports/ZazReportBed_fixture.h"
#include "modules/depreciation/reports/clZazPrint.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"

#include <gtest/gtest.h>

template <void (*Fill)(TDmDClc&)>
class TRegisterSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Bed = new TZazScreenBed(Fill); }
    static void TearDownTestSuite()
    {
        FreeDPrint();
        delete Bed;
        Bed = nullptr;
    }
    static inline TZazScreenBed* Bed = nullptr;
};

using TSixAssetsSuite = TRegisterSuite<ZazReportBed::SixAssets>;
