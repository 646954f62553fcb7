#pragma once
// What the tests of the statements that follow Form 4562 share: assets
// reported on a Form 4562 activity entry, the client's activity entries
// made on the loaded client.

#include "modules/depreciation/reports/ZazReportBed_fixture.h"

#include <gtest/gtest.h>

#include <functional>

class TDmDClc;
class TZazScreenBed;

namespace ZazFormsBed {

using ZazReportBed::TCells;

// An asset kept in the tax book only, by method and life, with further
// asset columns (its "Sch4562" and "Index4562") and tax-book columns.
int TaxAsset(TDmDClc& dm, int group, const QString& description, const QString& acquired, const QString& cost,
             const QString& method, const QString& life, TCells asset, TCells book = {});

// A new entry of an activity of the loaded client, described by name, with
// the activity's flag on; answers its index.
int AddEntry(TDmDClc& dm, int activity, const QString& name);

// A suite of tests over one register, loaded once for the suite.
class TRegisterSuite : public ::testing::Test {
protected:
    static void Load(const std::function<void(TDmDClc&)>& fill);
    static void TearDownTestSuite();
    static TZazScreenBed* Bed;
};

}  // namespace ZazFormsBed
