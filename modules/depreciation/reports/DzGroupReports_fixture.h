#pragma once
// A test suite of the group reports over one bed of the six-asset register,
// loaded once for all its tests; the print state is freed with it.

#include <gtest/gtest.h>

class TZazScreenBed;

class TSixAssetsSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    static TZazScreenBed* Bed;
};
