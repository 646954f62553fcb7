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

#include "host/fedforms/Dm4684calc.h"
#include "host/fedforms/Dm4952calc.h"
#include "host/fedforms/Dm8868calc.h"
#include "host/runtime/calc/DataModule.h"

#include <QDate>
#include <QObject>

#include <memory>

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

// Form 4797. The sale-items table holds one row per item sold; an item the
// depreciation module linked to an asset names it in "CRFAsset", an item the
// preparer entered by hand leaves it empty.
class TDm4797 final : public TControlledDataModule {
public:
    TDm4797();
    ~TDm4797() override;
    TSimpleHeader* io4797 = nullptr;
    TEmbeddedSchHeader* io4797Sch = nullptr;
    TCalcSchedule* so4797Sch = nullptr;
    // Cost and accumulated depreciation of the items linked to assets;
    // calculated, never stored, empty while no linked item has the figure.
    TCalcElement* ceZaz4797Cost = nullptr;
    TCalcElement* ceZaz4797Deprec = nullptr;
    // The same over every item, linked or entered by hand.
    TCalcElement* ce4797ItemsCost = nullptr;
    TCalcElement* ce4797ItemsDeprec = nullptr;

    void CalcZaz4797();
    // The sale items' totals. The sales of several items for one price are
    // not held here: no file this module reads names the record they are
    // stored under, and a guessed one would split them from their data.
    void CalcTotals();

private:
    void TotalItems(bool linkedOnly, TCalcElement* cost, TCalcElement* deprec) const;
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
    ~TDm8868() override;
    TEmbeddedSchHeader* io8868 = nullptr;
    TCalcSchedule* so8868 = nullptr;
    std::unique_ptr<Tclc8868> cs8868;
    // Which 990-T filer the extension page is for ("Form 990-T - Corporation"
    // ...), set by the return when the page is entered.
    QString Caption990TOrgType;

    // The row identifier of a program's extension ("" the 990 family, "T"
    // the 990-T): "1" and "T1" before return year 2023, "990" and "990T"
    // from then on (DmFed's return year; the newest form when none is known).
    static QString GetProgAndExtID(const QString& prog);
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

// The Schedules K-1 the return received: one from a partnership, one from
// an estate or trust, each a single record whose figures are its totals.
class TDmSchK1 final : public TControlledDataModule {
public:
    TDmSchK1();
    ~TDmSchK1() override;
    TSimpleHeader* ioPSK1 = nullptr;
    TSimpleHeader* ioETK1 = nullptr;

    // Derives nothing while no return reads a K-1 figure by name: a single
    // record's figures are its own totals, read where they are kept.
    void CalcTotals();
};

// The entity the return is for, as the current return hands it over.
struct TGenInfo {
    QString Name, Name2, EIN, Fourth, Fifth;
    // A person's return: the taxpayer and the spouse.
    QString TpFirst, TpLast, TpNameLine, TpSSN;
    QString SpFirst, SpLast, SpNameLine, SpSSN;
    QString Address, City, State, Zip, ForeignProvince, ForeignCountry, ForeignZip;
    QDate FYBegin, FYEnd;

    void SetCorpInfo(const QString& name, const QString& name2, const QString& ein, const QString& fourth,
                     const QString& fifth);
    void SetTpInfo(const QString& first, const QString& last, const QString& nameLine, const QString& ssn);
    void SetSpInfo(const QString& first, const QString& last, const QString& nameLine, const QString& ssn);
    void SetAddress(const QString& addr, const QString& city, const QString& state, const QString& zip,
                    const QString& foreignProvince, const QString& foreignCountry, const QString& foreignZip);
    void SetFYDates(const QDate& begin, const QDate& end);
};

// The federal forms' shared module: e-file responsibility, attached PDF
// files, transmission history and the return's notes.
class TDmFed final : public TControlledDataModule {
public:
    TDmFed();
    ~TDmFed() override;

    TGenInfo GenInfo;
    // The return year of the program the forms serve; 0 while not known.
    int ReturnYear = 0;

    // The current return's pages for the federal forms, so that their
    // links and error jumps reach them (page descriptors, kept as QObject).
    struct TFedFormInfos {
        QObject *Input970List = nullptr, *InputSchD = nullptr, *InputSchD2 = nullptr, *Input1041SchI = nullptr,
                *Input1116List = nullptr, *Input1118List = nullptr, *Input3115List = nullptr, *Input3468 = nullptr,
                *Detail3800Line = nullptr, *Input4136 = nullptr, *Input4255 = nullptr, *Input4626 = nullptr,
                *Input4797 = nullptr, *Input4952 = nullptr, *Input5884 = nullptr, *Input6252 = nullptr,
                *Input6765 = nullptr, *InputContrib = nullptr, *Input8824 = nullptr, *Input8844 = nullptr,
                *Input8845 = nullptr, *Input8868 = nullptr, *Input8936 = nullptr, *Input8941 = nullptr,
                *Input8994 = nullptr, *Input8995 = nullptr;
    } FormInfos;

    // Due dates, "mm/dd/yy" in and out; a text that is not a date, or a date
    // no rule moves, comes back as given.
    QString BumpupFriday415(const QString& due) const;
    // With the preparer's choice of the disaster postponement, a due date
    // inside an IRS relief of the organization's state (any relief while the
    // state is not known) moves to the relief's postponed date.
    QString BumpupDueDateForHurricaneToNextYear(const QString& due, bool useHurricaneDueDate) const;
    QString BumpupDueDateForCoronaVirus(const QString& due) const;
    // A relief of the organization's state reaches into the filing season
    // of a return of that year.
    bool QualifiesForFEMAFilingRelief(int returnYear) const;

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

    // "EFILESIGN$": the e-file signature of the return (Form 8879-EO/TE):
    // whether the return is filed electronically, the signing officer and
    // the officer's PIN, the date signed, the ERO's EFIN and PIN, and the
    // officer's choice that the ERO enters the PIN ("Y") rather than the
    // officer ("N"). Entered on the e-file set-up; the 8879 prints them.
    TSimpleHeader* ioEFileSign = nullptr;
    TCalcElement *ceEFileIt = nullptr, *ceEFOfficerFirst = nullptr, *ceEFOfficerLast = nullptr,
                 *ceEFOfficerTitle = nullptr, *ceEFOfficerPIN = nullptr, *ceEFOfficerEMail = nullptr,
                 *ceEFSignatureDate = nullptr, *ceEFIN = nullptr, *ceEFEROPIN = nullptr,
                 *ceEFSignatureOption = nullptr, *ceEFPayByWithdrawal = nullptr;
};

extern TDmFed* DmFed;
extern TDm8868* Dm8868;
extern TDm4797* Dm4797;
extern TDmSchK1* DmSchK1;
// The current return's main data module; each return sets it at its start.
extern TControlledDataModule* DmReturn;

// Makes every federal form module whose calculation layer is not there yet;
// a second call makes nothing. FreeFederalForms frees only what was made here.
void CreateFederalForms();
void FreeFederalForms();
