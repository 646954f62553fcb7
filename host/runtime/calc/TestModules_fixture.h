#pragma once
// Slices of the real data modules' trees, small enough to read in a test and
// shaped like the real thing: the exempt-organization general record with its
// reusable position, a table, a table with a nested table per row, remote
// records with and without a tag of their own, a remote block, and the
// depreciation register's table of groups holding assets holding books.

#include "host/runtime/calc/DataModule.h"

// Schedule C's module: stores its affiliates under its own tag "AFFILIATES$",
// which the 990 file keeps as "SCHCAFFIL$".
class TDmFixtureSchC final : public TControlledDataModule {
public:
    TDmFixtureSchC();
    TEmbeddedSchHeader* ioSchCAffil = nullptr;
    TCalcSchedule* soSchCAffil = nullptr;
};

// A federal form whose two records have no tag of their own.
class TDmFixture2439 final : public TControlledDataModule {
public:
    TDmFixture2439();
    TSimpleHeader* io2439 = nullptr;
    TSimpleHeader* io2439Misc = nullptr;
    TCalcElement* ce2439Amount1 = nullptr;
    TCalcElement* ce2439Amount2 = nullptr;
};

// A federal form kept in the 990 file as a whole block.
class TDmFixture3800 final : public TControlledDataModule {
public:
    TDmFixture3800();
    TSimpleHeader* io3800Part1 = nullptr;
    TEmbeddedSchHeader* io3800Sch = nullptr;
    TCalcSchedule* so3800Sch = nullptr;
    TCalcElement* ce3800Line1 = nullptr;
};

class TDmFixtureNClc final : public TControlledDataModule {
public:
    TDmFixtureNClc();

    TCalcFile* df990 = nullptr;
    TLimboHeader* ioPg1Clc = nullptr;
    TCalcElement* cePg1Total = nullptr;
    TCalcElement* ceHasReturn = nullptr;

    TSimpleHeader* ioGen = nullptr;
    TCalcElement* ceGenName = nullptr;
    TCalcElement* ceGenEIN = nullptr;
    TCalcElement* ceGenForeignZip = nullptr;
    TCalcElement* ceGenName2 = nullptr;
    TCalcElement* ceGenReturnType = nullptr;
    TCalcElement* ceGenOfficerForZip = nullptr;

    TSimpleHeader* ioPg1Old = nullptr;
    TCalcElement* ceFuncExpSOP982 = nullptr;
    TCalcElement* ceSumC3FRExpenseOvr = nullptr;

    TEmbeddedSchHeader* ioAssetSales = nullptr;
    TCalcSchedule* soAssetSales = nullptr;
    TCalcColumn* colPrice = nullptr;

    TEmbeddedSchHeader* io990psaExemptPurpose = nullptr;
    TCalcSchedule* sopsaExemptPurpose = nullptr;

    TEmbeddedSchHeader* ioEmpComp = nullptr;
    TCalcSchedule* soEmpComp = nullptr;

    TEmbeddedSchHeader* ioFunctionalExpense = nullptr;
    TCalcSchedule* soFuncExp = nullptr;

    TRemoteHeader* ioSchCAffil = nullptr;
    TRemoteHeader* io2439 = nullptr;
    TRemoteHeader* io2439Misc = nullptr;
    TRemoteHeaderBlock* hb3800 = nullptr;

    TOneLineHeader* ioBill = nullptr;
    TCalcElement* ceBill = nullptr;
};

class TDmFixtureDClc final : public TControlledDataModule {
public:
    TDmFixtureDClc();
    TCalcFile* dfZaz = nullptr;
    TSimpleHeader* ioSettings = nullptr;
    TCalcElement* ceScreenBook = nullptr;
    TCalcElement* ceLastAssetID = nullptr;
    TSimpleHeader* ioBooksToKeep = nullptr;
    TCalcElement* ceKeepAMT = nullptr;
    TEmbeddedSchHeader* ioAssetGroup = nullptr;
    TCalcSchedule* soAssetGroups = nullptr;
};

// The three exempt-organization neighbours and the 990 module, created
// together the way the module library creates them at load.
struct TFixtureExempt {
    TDmFixtureSchC SchC;
    TDmFixture2439 F2439;
    TDmFixture3800 F3800;
    TDmFixtureNClc NClc;
};
