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

#include <functional>
#include <memory>

class ICalcElement;

// ---- the year-end rollover of the federal forms
//
// Each module rolls only what it names. A record kept as read (positions or
// records this build does not declare) is emptied when the form carries
// nothing into the next year, and kept whole when all of it carries; a form
// whose carryover must be computed from lines this build does not name
// refuses (Exception naming the form) rather than carry this year's figures
// into next year's return as if they were that year's. A refusal stops the
// return's rollover before anything is written.

// The record holds an entry: a field, a row with a value, or anything kept
// as read. A record of another module holds what its owner holds.
bool RecordHoldsEntries(TCalcHeader* record);
// Some return's data file keeps records of this module that the module does
// not declare (a block of it, or a record while the module was not there),
// and they hold entries.
bool KeptAsReadHoldsEntries(const TControlledDataModule& module);
// Moves the dates of the named columns on one year in a table that a record
// keeps as read (a fuller layout's table in a record that declares none of
// it); any other value stays as it was.
void BumpKeptTableDates(TCalcHeader* record, const QStringList& columns);

// Schedule D of Forms 1041 and 1120, and the section 1250 worksheet.
class TDmSchD final : public TControlledDataModule {
public:
    TDmSchD();
    TSimpleHeader* io1041D = nullptr;
    TSimpleHeader* ioSchD1250ws = nullptr;
    TSimpleHeader* io1120D = nullptr;
    TCalcElement* ce1120DLTExcess = nullptr;  // net capital gain; calculated, never stored

    // The capital loss carryover into next year, from the unrelated business
    // taxable income (and a second income figure, none for the 990-T). The
    // carryover worksheet's lines are not named here: a Schedule D with
    // entries refuses.
    void Calc1041DCapLossCarryOverForNextYear(const ICalcElement* taxableIncome, const ICalcElement* second);
    // The year's sales go; for the program whose return keeps the records.
    void Rollover(int program);
};

// Schedule I of Form 1041: alternative minimum tax.
class TDm1041SchI final : public TControlledDataModule {
public:
    TDm1041SchI();
    TSimpleHeader* ioAltMin1 = nullptr;
    TSimpleHeader* ioAltMin2 = nullptr;
    TSimpleHeader* ioAltMin3 = nullptr;
    TSimpleHeader* ioAltMinAdj = nullptr;
    void Rollover();
};

class TDm1116 final : public TControlledDataModule {
public:
    TDm1116();
    TSimpleHeader* io1116Misc = nullptr;
    TSimpleHeader* io1116 = nullptr;
    void Rollover();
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

    // Next year's prior-year tax, for the penalty's safe harbor. Its lines
    // are not named here: a form with entries refuses.
    void RollPriorYearTax();
    void Rollover();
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
    void Rollover();
};

class TDm3468 final : public TControlledDataModule {
public:
    TDm3468();
    TSimpleHeader* io3468Sch = nullptr;
    TSimpleHeader* io3468 = nullptr;
    TSimpleHeader* io3468Lessor = nullptr;
    void Rollover();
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
    void Rollover();
};

class TDm4136 final : public TControlledDataModule {
public:
    TDm4136();
    TSimpleHeader* io4136Sch = nullptr;
    TSimpleHeader* io4136RegNum = nullptr;
    void Rollover();
};

class TDm4255 final : public TControlledDataModule {
public:
    TDm4255();
    TSimpleHeader* io4255Prop = nullptr;
    TSimpleHeader* io4255 = nullptr;
    void Rollover();
};

class TDm4626 final : public TControlledDataModule {
public:
    TDm4626();
    TCalcNul* hb4626 = nullptr;
};

// Form 4797. The sale-items table holds one row per item sold; an item the
// depreciation module linked to an asset names it in "CRFAsset", an item the
// preparer entered by hand leaves it empty. Items sold together for one price
// carry the sale's "SaleIDID"; the sale table holds those sales, each with
// its member list (an asset's link in "CRF4797", an item that is no asset in
// "CRFSaleID") and the share of the price allocated to each member.
class TDm4797 final : public TControlledDataModule {
public:
    TDm4797();
    ~TDm4797() override;
    TSimpleHeader* io4797 = nullptr;
    TEmbeddedSchHeader* io4797Sch = nullptr;
    TCalcSchedule* so4797Sch = nullptr;
    TEmbeddedSchHeader* io4797SaleIDsZaz = nullptr;
    TCalcSchedule* so4797SaleIDsZaz = nullptr;
    // The recapture schedule: the items of one sale (or the single items)
    // while the recapture dialog edits them; never stored, the items keep
    // what it holds.
    TEmbeddedSchHeader* io4797Temp = nullptr;
    TCalcSchedule* so4797Temp = nullptr;
    // Cost and accumulated depreciation of the items linked to assets;
    // calculated, never stored, empty while no linked item has the figure.
    TCalcElement* ceZaz4797Cost = nullptr;
    TCalcElement* ceZaz4797Deprec = nullptr;
    // The same over every item, linked or entered by hand.
    TCalcElement* ce4797ItemsCost = nullptr;
    TCalcElement* ce4797ItemsDeprec = nullptr;
    // The gain over the items with a sales price (price less the basis left
    // after depreciation) and the part of it that is ordinary income by
    // recapture: section 1245 property ("45") gives back its depreciation,
    // section 1250 property ("50") its additional depreciation, never more
    // than the gain. Calculated, never stored; empty while no item has a price.
    TCalcElement* ce4797Gain = nullptr;
    TCalcElement* ce4797Recapture = nullptr;

    std::unique_ptr<class Tclc4797SaleIDs> SaleIDs;
    std::unique_ptr<class Tclc4797> Items;

    void CalcZaz4797();
    // The sale items' totals.
    void CalcTotals();
    // Empties the calculated figures, before the schedules are figured again.
    void ClearCalculated();
    // The gain and recapture figures; the callback, when given, hears each
    // item row as it is figured.
    void Calc4797(const std::function<void(int row)>& callback = {});
    // The year's sales go, every one of them.
    void Rollover4797();

private:
    void TotalItems(bool linkedOnly, TCalcElement* cost, TCalcElement* deprec) const;
};

class TDm6252 final : public TControlledDataModule {
public:
    TDm6252();
    TSimpleHeader* io6252 = nullptr;
    void Rollover();
    // The sales' dates acquired, sold and disposed of move on one year, in
    // the table a fuller layout stored and this module keeps as read.
    void BumpDates();
};

class TDm6765 final : public TControlledDataModule {
public:
    TDm6765();
    TSimpleHeader* io6765 = nullptr;
    void Rollover();
};

class TclcPub526;

// The contributions of the year that Form 8283 and the cash lines report.
// The module declares no record of them yet, so there are no figures: the
// totals are empty, never a zero standing in for what was given.
class Tclc8283 {
public:
    QString GetTotalCY() const { return {}; }
    QString GetTotalCash() const { return {}; }
};

// The charitable contributions carried over from earlier years. A
// Publication 526 worksheet attached while the module rolls over decides
// what carries into next year.
class TclcContribCO {
public:
    // The carryover into this year; empty while no record of it is declared.
    QString GetTotal() const { return {}; }
    void SetPub526(TclcPub526* worksheet) { FPub526 = worksheet; }
    TclcPub526* Pub526() const { return FPub526; }

private:
    TclcPub526* FPub526 = nullptr;
};

// The Publication 526 worksheet of a trust's unrelated business return: the
// year's contributions and the carryover limited by the contribution base
// (the unrelated business taxable income), and what is left over carried
// into the next year. With no contribution declared there is nothing to
// limit and nothing left over.
class TclcPub526 {
public:
    TclcPub526(qint64 contributionBase, Tclc8283& contributions, TclcContribCO& carryover);
    void LimitContrib();
    void RollAndDistributeCarryover();
    qint64 ContributionBase() const { return FBase; }
    // The year's contributions and the carryover the base did not absorb.
    qint64 UnusedCY() const { return FUnusedCY; }
    qint64 UnusedCarryover() const { return FUnusedCarryover; }

private:
    qint64 FBase;
    Tclc8283& FContributions;
    TclcContribCO& FCarryover;
    qint64 FUnusedCY = 0;
    qint64 FUnusedCarryover = 0;
};

class TDm8283 final : public TControlledDataModule {
public:
    TDm8283();
    ~TDm8283() override;
    TCalcNul* hb8283 = nullptr;
    TCalcElement* ce8283ContribCOAll = nullptr;  // prior years' carryover; calculated, never stored
    std::unique_ptr<Tclc8283> cs8283;
    std::unique_ptr<TclcContribCO> csContribCO;

    // The contribution carryover is the form's own figure: records of it
    // that a return keeps as read (this module does not declare them yet)
    // cannot be carried, and refuse.
    void Rollover();
};

class TDm8801 final : public TControlledDataModule {
public:
    TDm8801();
    TSimpleHeader* io8801 = nullptr;
    void Rollover();
};

class TDm8824 final : public TControlledDataModule {
public:
    TDm8824();
    TSimpleHeader* io8824 = nullptr;
    void Rollover();
};

class TDm8826 final : public TControlledDataModule {
public:
    TDm8826();
    TSimpleHeader* io8826 = nullptr;
    void Rollover();
};

class TDm8827 final : public TControlledDataModule {
public:
    TDm8827();
    TSimpleHeader* io8827 = nullptr;
    void Rollover();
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

    // An extension is asked for anew each year: a row keeps who keeps the
    // books and where, and the group number, under the identifier of next
    // year's form; the year's request, dates and tax figures go. A row left
    // with nothing but its identifier goes.
    void Rollover();
};

class TDm8936 final : public TControlledDataModule {
public:
    TDm8936();
    TSimpleHeader* io8936 = nullptr;
    TSimpleHeader* io8936Veh = nullptr;
    TSimpleHeader* io8936Cars = nullptr;
    void Rollover();
};

class TDm8941 final : public TControlledDataModule {
public:
    TDm8941();
    TSimpleHeader* io8941 = nullptr;
    TSimpleHeader* io8941Sch = nullptr;
    void Rollover();
};

class TDm8949 final : public TControlledDataModule {
public:
    TDm8949();
    TSimpleHeader* io8949Input = nullptr;
    TSimpleHeader* io8949 = nullptr;
    void Rollover();
    // The dates acquired and sold of the sales table a fuller layout stored
    // (under either record) move on one year.
    void BumpDates();
};

// Form 8995: the qualified business income deduction.
class TDm8995 final : public TControlledDataModule {
public:
    TDm8995();
    TSimpleHeader* ioQBI = nullptr;
    TSimpleHeader* ioQBISch = nullptr;
    void Rollover();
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
    // A Schedule K-1 reports one year: next year's is a new one.
    void Rollover();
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
    TEmbeddedSchHeader* ioPDFFiles = nullptr;
    TCalcSchedule* soPDFFiles = nullptr;
    TEmbeddedSchHeader* ioTransHistory = nullptr;
    TCalcSchedule* soTransHistory = nullptr;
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
    // The rest of the e-file set-up: the officer's telephone; the officer
    // who signs when another than the one above (first, last name, SSN); the
    // date the return was prepared; the answer whether the IRS's record of
    // the responsible party is current ("Y"/"N"); the taxpayer's PIN an
    // extension is signed with.
    TCalcElement *ceEFOfficerPhone = nullptr, *ceEFSignFirst = nullptr, *ceEFSignLast = nullptr,
                 *ceEFSignSSN = nullptr, *ceEFPrepDate = nullptr, *ceEFIRSRespParty = nullptr,
                 *ceEFTaxpayerPIN = nullptr;

    // The e-file set-up and the signing officer carry into next year; the
    // files attached to this year's return, its transmissions and what was
    // signed for it (the PINs, the date signed, the payment authorized) do not.
    void RolloverEFile();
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
