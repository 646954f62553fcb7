#pragma once
// The federal form data modules whose records the returns keep in their own
// data files, each declaring the headers those files link to under the
// names they link by. A header declares only the fields some module reads or
// writes by name; the positions, columns and records it does not declare
// are kept as read and written back by the calculation engine, so a record
// stored by a fuller layout loses nothing here. A block is a group named as
// the block, holding the headers it stores.
//
// CreateFederalForms makes every one of them (and the Form 4562 module) once
// for the life of the program; FreeFederalForms frees what it made.

#include "host/runtime/calc/DataModule.h"

// Schedule D of Forms 1041 and 1120, and the section 1250 worksheet.
class TDmSchD final : public TControlledDataModule {
public:
    TDmSchD();
    TSimpleHeader* io1041D = nullptr;
    TSimpleHeader* ioSchD1250ws = nullptr;
    TSimpleHeader* io1120D = nullptr;
    TCalcElement* ce1120DLTExcess = nullptr;  // net capital gain; calculated, never stored
};

// Schedule I of Form 1041: alternative minimum tax.
class TDm1041SchI final : public TControlledDataModule {
public:
    TDm1041SchI();
    TSimpleHeader* ioAltMin1 = nullptr;
    TSimpleHeader* ioAltMin2 = nullptr;
    TSimpleHeader* ioAltMin3 = nullptr;
    TSimpleHeader* ioAltMinAdj = nullptr;
};

class TDm1116 final : public TControlledDataModule {
public:
    TDm1116();
    TSimpleHeader* io1116Misc = nullptr;
    TSimpleHeader* io1116 = nullptr;
};

class TDm2220 final : public TControlledDataModule {
public:
    TDm2220();
    TSimpleHeader* io2220Sch = nullptr;
    TSimpleHeader* io2220 = nullptr;
    TSimpleHeader* ioEstTax = nullptr;
    // The preparer's choice of the disaster postponement of the due date,
    // bound by the returns' own first pages.
    TCalcElement* ceUseHurricaneDueDate = nullptr;
};

// Form 2439; the returns keep its records without a tag of their own.
class TDm2439 final : public TControlledDataModule {
public:
    TDm2439();
    TSimpleHeader* io2439 = nullptr;
    TSimpleHeader* io2439Misc = nullptr;
    // The undistributed capital gain figures; the 990 file's 2020 repair
    // moves the former 990-T amount into the first while both are empty.
    TCalcElement* ce2439Amount1 = nullptr;
    TCalcElement* ce2439Amount2 = nullptr;
};

class TDm3468 final : public TControlledDataModule {
public:
    TDm3468();
    TSimpleHeader* io3468Sch = nullptr;
    TSimpleHeader* io3468 = nullptr;
    TSimpleHeader* io3468Lessor = nullptr;
};

// Form 3800 with the credits it gathers (Forms 8844, 8845, 8994).
class TDm3800 final : public TControlledDataModule {
public:
    TDm3800();
    TCalcNul* hb3800 = nullptr;
    TSimpleHeader* io3800 = nullptr;
    TSimpleHeader* io3800Sch = nullptr;
    TSimpleHeader* io8844 = nullptr;
    TSimpleHeader* io8845 = nullptr;
    TSimpleHeader* io8994 = nullptr;
};

class TDm4136 final : public TControlledDataModule {
public:
    TDm4136();
    TSimpleHeader* io4136Sch = nullptr;
    TSimpleHeader* io4136RegNum = nullptr;
};

class TDm4255 final : public TControlledDataModule {
public:
    TDm4255();
    TSimpleHeader* io4255Prop = nullptr;
    TSimpleHeader* io4255 = nullptr;
};

class TDm4626 final : public TControlledDataModule {
public:
    TDm4626();
    TCalcNul* hb4626 = nullptr;
};

class TDm4684 final : public TControlledDataModule {
public:
    TDm4684();
    TSimpleHeader* io4684 = nullptr;
};

class TDm4797 final : public TControlledDataModule {
public:
    TDm4797();
    TSimpleHeader* io4797 = nullptr;
    TSimpleHeader* io4797Sch = nullptr;
};

class TDm4952 final : public TControlledDataModule {
public:
    TDm4952();
    TSimpleHeader* io4952 = nullptr;
};

class TDm6252 final : public TControlledDataModule {
public:
    TDm6252();
    TSimpleHeader* io6252 = nullptr;
};

class TDm6765 final : public TControlledDataModule {
public:
    TDm6765();
    TSimpleHeader* io6765 = nullptr;
};

class TDm8283 final : public TControlledDataModule {
public:
    TDm8283();
    TCalcNul* hb8283 = nullptr;
    TCalcElement* ce8283ContribCOAll = nullptr;  // prior years' carryover; calculated, never stored
};

class TDm8801 final : public TControlledDataModule {
public:
    TDm8801();
    TSimpleHeader* io8801 = nullptr;
};

class TDm8824 final : public TControlledDataModule {
public:
    TDm8824();
    TSimpleHeader* io8824 = nullptr;
};

class TDm8826 final : public TControlledDataModule {
public:
    TDm8826();
    TSimpleHeader* io8826 = nullptr;
};

class TDm8827 final : public TControlledDataModule {
public:
    TDm8827();
    TSimpleHeader* io8827 = nullptr;
};

// Form 8868: one row per extension, identified by program and extension.
class TDm8868 final : public TControlledDataModule {
public:
    TDm8868();
    TEmbeddedSchHeader* io8868 = nullptr;
    TCalcSchedule* so8868 = nullptr;
};

class TDm8936 final : public TControlledDataModule {
public:
    TDm8936();
    TSimpleHeader* io8936 = nullptr;
    TSimpleHeader* io8936Veh = nullptr;
    TSimpleHeader* io8936Cars = nullptr;
};

class TDm8941 final : public TControlledDataModule {
public:
    TDm8941();
    TSimpleHeader* io8941 = nullptr;
    TSimpleHeader* io8941Sch = nullptr;
};

class TDm8949 final : public TControlledDataModule {
public:
    TDm8949();
    TSimpleHeader* io8949Input = nullptr;
    TSimpleHeader* io8949 = nullptr;
};

// Form 8995: the qualified business income deduction.
class TDm8995 final : public TControlledDataModule {
public:
    TDm8995();
    TSimpleHeader* ioQBI = nullptr;
    TSimpleHeader* ioQBISch = nullptr;
};

class TDmSchK1 final : public TControlledDataModule {
public:
    TDmSchK1();
    TSimpleHeader* ioPSK1 = nullptr;
    TSimpleHeader* ioETK1 = nullptr;
};

// The federal forms' shared module: e-file responsibility, attached PDF
// files, transmission history and the return's notes.
class TDmFed final : public TControlledDataModule {
public:
    TDmFed();
    TSimpleHeader* ioEFileResponsibility = nullptr;
    TSimpleHeader* ioPDFFiles = nullptr;
    TSimpleHeader* ioTransHistory = nullptr;
    TEmbeddedSchHeader* ioNotes = nullptr;
    TCalcSchedule* soNotes = nullptr;
    // The entity's name and EIN as the print pages show them, and the prior
    // year's income the e-file set-up asks for.
    TCalcElement* ceNameOnReturn = nullptr;
    TCalcElement* ceFEIN = nullptr;
    TCalcElement* ceefPYIncome = nullptr;
};

// Makes every federal form module whose calculation layer is not there yet;
// a second call makes nothing. FreeFederalForms frees only what was made here.
void CreateFederalForms();
void FreeFederalForms();
