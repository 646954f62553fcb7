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

#include "host/fedforms/FedFormRecords.h"
#include "host/fedforms/Dm1125A.h"
#include "host/fedforms/Dm2220.h"
#include "host/fedforms/Dm4684calc.h"
#include "host/fedforms/Dm4797.h"
#include "host/fedforms/Dm6252.h"
#include "host/fedforms/Dm7205.h"
#include "host/fedforms/Dm8824.h"
#include "host/fedforms/Dm8990.h"
#include "host/fedforms/Dm982.h"
#include "host/fedforms/DmSchD.h"
#include "host/fedforms/Dm4952calc.h"
#include "host/fedforms/Dm8283.h"
#include "host/fedforms/Dm8868calc.h"
#include "host/runtime/calc/DataModule.h"

#include <QDate>
#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ICalcElement;
class TCalcSchedule;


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

// Schedule I of Form 1041: alternative minimum tax.
// The schedule is a form of its own: its results are entered ("FORM1041SCHI1$"
// positions 1-3, added by this build); the return's figures it is given are
// shown beside them.
class TDm1041SchI final : public TControlledDataModule {
public:
    TDm1041SchI();
    ~TDm1041SchI() override;
    TSimpleHeader* ioAltMin1 = nullptr;
    TSimpleHeader* ioAltMin2 = nullptr;
    TSimpleHeader* ioAltMin3 = nullptr;
    TSimpleHeader* ioAltMinAdj = nullptr;
    // Entered:
    TCalcElement* ce1041SchIAdjTotalIncOvr = nullptr;  // line 1 override (return years from 2023)
    TCalcElement* ce1041SchITentMinTax = nullptr;      // line 52: tentative minimum tax
    TCalcElement* ce1041SchIAMT = nullptr;             // line 54: alternative minimum tax
    // Handed over by the return:
    TCalcElement* ceSchIGrantorTrust = nullptr;
    TCalcElement* ce1041SchIAdjTotalInc = nullptr;  // line 1: adjusted total income
    TCalcElement* ce1041SchITaxes = nullptr;        // line 2: taxes deducted
    TCalcElement* ce1041SchIOtherAdj1 = nullptr;    // two inputs the return empties
    TCalcElement* ce1041SchIOtherAdj2 = nullptr;
    TCalcElement* ce1041SchIExemptInt = nullptr;    // line 4: tax-exempt interest
    TCalcElement* ce1041SchICapGain = nullptr;      // capital gain of the return
    TCalcElement* ce1041SchICapLoss = nullptr;      // capital loss of the return, positive
    TCalcElement* ce1041SchIRegTax = nullptr;       // regular tax
    TCalcElement* ce1041SchIForTaxCred = nullptr;   // foreign tax credit
    TCalcElement* ce1041SchITaxableInc = nullptr;   // taxable income
    // Calculated:
    TCalcElement* ce1041SchIRegTaxLessFTC = nullptr;  // line 53: regular tax less the foreign tax credit
    // The year's alternative minimum tax (line 54 as entered), the figure the return reads.
    TCalcElement* ce1041SchIAltMinTax = nullptr;

    // The return's figures first (getReturnValues), then the schedule's.
    void Calc1041SchI(const TReturnValues& getReturnValues);
    void Rollover();
};

// Form 1116: the credit is the foreign taxes available, limited to the share
// of the tax that the foreign source income bears in the taxable income.
class TDm1116 final : public TControlledDataModule {
public:
    TDm1116();
    ~TDm1116() override;
    TSimpleHeader* io1116Misc = nullptr;
    TSimpleHeader* io1116 = nullptr;
    // Entered ("FORM1116$" positions 1-2):
    TCalcElement* ce1116ForeignIncome = nullptr;  // line 15: net foreign source taxable income
    TCalcElement* ce1116TaxesAvail = nullptr;     // line 14: foreign taxes available for credit
    // Handed over by the return:
    TCalcElement* ce1116Input1 = nullptr;         // emptied by the return
    TCalcElement* ce1116TaxableIncome = nullptr;  // line 18: taxable income
    TCalcElement* ce1116TotalTax = nullptr;       // line 20: the tax the credit may offset
    TCalcElement* ce1116Input2 = nullptr;         // three inputs the return empties
    TCalcElement* ce1116Input3 = nullptr;
    TCalcElement* ce1116Input4 = nullptr;
    // Calculated:
    TCalcElement* ce1116Limitation = nullptr;  // line 21
    TCalcElement* ce1116Credit = nullptr;      // line 22: the credit

    void Calc1116(const TReturnValues& getReturnValues);
    void Rollover();
};

// Form 1118, the corporation's foreign tax credit: like Form 1116's, the
// taxes available limited to the foreign income's share of the tax. The
// returns keep no record of their own for it: its entries are the record
// "FORM1118$" (added by this build) of the corporate minimum tax block
// (Dm4626.hb4626), whose module owns it; its calc paths begin "Dm4626.".
class TDm1118 {
public:
    explicit TDm1118(TControlledDataModule& owner);
    ~TDm1118();
    TDm1118(const TDm1118&) = delete;
    TDm1118& operator=(const TDm1118&) = delete;
    TSimpleHeader* io1118 = nullptr;
    // Entered:
    TCalcElement* ce1118ForeignIncome = nullptr;  // Schedule B: foreign source taxable income
    TCalcElement* ce1118TaxableIncome = nullptr;  // taxable income from all sources
    TCalcElement* ce1118TaxesAvail = nullptr;     // foreign taxes available for credit
    // Handed over by the return:
    TCalcElement* ce1118TaxInput = nullptr;  // the tax the credit may offset
    // Calculated:
    TCalcElement* ce1118Limitation = nullptr;
    TCalcElement* ce1118Credit = nullptr;

    // The schedules: the credit before the tax is known (no limitation yet:
    // empty), then RecalcCredit once the tax input is given.
    void RecalculateAllSchedules();
    void RecalcCredit();
    void Rollover();
};

// Form 2439; the returns keep its records without a tag of their own.
class TDm2439 final : public TControlledDataModule {
public:
    TDm2439();
    ~TDm2439() override;
    TSimpleHeader* io2439 = nullptr;
    TSimpleHeader* io2439Misc = nullptr;
    // The undistributed capital gain figures; the 990 file's 2020 repair
    // moves the former 990-T amount (the credit) into the first while both
    // are empty. The first is the tax the company paid on the gains (box 2,
    // the credit), the second the undistributed long-term gains (box 1a).
    TCalcElement* ce2439Amount1 = nullptr;
    TCalcElement* ce2439Amount2 = nullptr;
    TCalcElement* ce2439Credit = nullptr;  // calculated: the tax paid, empty while not entered
    void Calc2439();
    void Rollover();
};

class TDm3468 final : public TControlledDataModule {
public:
    TDm3468();
    ~TDm3468() override;
    TSimpleHeader* io3468Sch = nullptr;
    TSimpleHeader* io3468 = nullptr;
    TSimpleHeader* io3468Lessor = nullptr;
    TCalcElement* ce3468CreditEntered = nullptr;  // entered ("FORM3468$" position 1): the form's credit
    TCalcElement* ce3468Credit = nullptr;         // calculated: the credit Form 3800 takes
    void Calc3468();
    void Rollover();
};

// Form 3800 with the credits it gathers (Forms 8844, 8845, 8994). The
// credits are entered on their forms; the allowed credit is the credits
// available limited by the net income tax less the greater of the tentative
// minimum tax and 25 % of the net regular tax above 25,000.
class TDm3800 final : public TControlledDataModule {
public:
    TDm3800();
    ~TDm3800() override;
    TCalcNul* hb3800 = nullptr;
    TSimpleHeader* io3800 = nullptr;
    TSimpleHeader* io3800Sch = nullptr;
    TSimpleHeader* io8844 = nullptr;
    TSimpleHeader* io8845 = nullptr;
    TSimpleHeader* io8994 = nullptr;
    // Entered ("FORM3800$" positions 1-4; "FORM8844$", "FORM8845$" position 1):
    TCalcElement* ce3800OtherCredits = nullptr;   // other current-year general business credits
    TCalcElement* ce3800Carryforward = nullptr;   // credits carried forward from earlier years
    TCalcElement* ce3800TentMinTax = nullptr;     // line 15: tentative minimum tax
    TCalcElement* ce3800ElectivePayEntered = nullptr;  // Part III: elective payment (return years from 2023)
    TCalcElement* ce8844CreditEntered = nullptr;  // Form 8844: empowerment zone employment credit
    TCalcElement* ce8845CreditEntered = nullptr;  // Form 8845: Indian employment credit
    // Handed over by the return:
    TCalcElement* ce3800RegTax = nullptr;
    TCalcElement* ce3800AltMin = nullptr;
    TCalcElement* ce3800ForTaxCred = nullptr;
    TCalcElement* ce3800Input1 = nullptr;        // emptied by the return
    TCalcElement* ce3800InvestCredit = nullptr;  // Form 3468's credit
    // Calculated:
    TCalcElement* ce8844Credit = nullptr;
    TCalcElement* ce8845Credit = nullptr;
    TCalcElement* ce3800ResearchCredit = nullptr;  // Form 6765's credit, read when the 3800 calculates
    TCalcElement* ce3800Available = nullptr;       // the credits available
    TCalcElement* ce3800Limit = nullptr;           // line 17: the limit on the credit
    TCalcElement* ce3800Allowed = nullptr;         // the allowed general business credit
    TCalcElement* ce3800ElectivePay = nullptr;     // the elective payment the return takes

    // Recomputes what the credit forms hold (Forms 8844, 8845).
    void CalculateAllSchedules(QObject* sender);
    void Calc8844();
    void Calc8845();
    void Calc3800(const TReturnValues& getReturnValues);
    void CalcElectivePayment(int returnYear);
    void Rollover();
};

class TDm4136 final : public TControlledDataModule {
public:
    TDm4136();
    ~TDm4136() override;
    TSimpleHeader* io4136Sch = nullptr;
    TSimpleHeader* io4136RegNum = nullptr;
    // Entered ("FORM4136SCH$" position 1, added by this build): the credit
    // of Form 4136, line 17, a figure of the year's fuel.
    TCalcElement* ce4136CreditEntered = nullptr;
    TCalcElement* ce4136Credit = nullptr;  // calculated
    void Calc4136();
    void Rollover();
};

class TDm4255 final : public TControlledDataModule {
public:
    TDm4255();
    ~TDm4255() override;
    TSimpleHeader* io4255Prop = nullptr;
    TSimpleHeader* io4255 = nullptr;
    TCalcElement* ce4255TaxEntered = nullptr;  // entered ("FORM4255$" position 1): the recapture tax
    TCalcElement* ce4255Tax = nullptr;         // calculated
    void Calc4255();
    void Rollover();
};

// Form 4626, the corporate alternative minimum tax: the tentative minimum
// tax is figured on the form (adjusted financial statement income) and
// entered in the block's record "FORM4626$" (added by this build); the tax
// is its excess over the regular tax and the base erosion minimum tax.
class TDm4626 final : public TControlledDataModule {
public:
    TDm4626();
    ~TDm4626() override;
    TCalcNul* hb4626 = nullptr;
    TSimpleHeader* io4626 = nullptr;
    TCalcElement* ce4626TentMinTax = nullptr;  // entered: line 8
    TCalcElement* ce4626RegTax = nullptr;      // handed over: line 9, regular tax
    TCalcElement* ce4626BEAT = nullptr;        // handed over: line 10, the return empties it
    TCalcElement* ce4626Tax = nullptr;         // calculated: line 11
    std::unique_ptr<TDm1118> Form1118;
    void Calc4626();
};

// Form 6765. Section C: the current year credit, the credit figured in
// section A or B (entered) less the payroll tax election; section D: the
// election, never more than that credit.
class TDm6765 final : public TControlledDataModule {
public:
    TDm6765();
    ~TDm6765() override;
    TSimpleHeader* io6765 = nullptr;
    // Entered ("FORM6765$" positions 1-2):
    TCalcElement* ce6765CreditAB = nullptr;     // the credit of section A or B
    TCalcElement* ce6765PayrollElect = nullptr; // the payroll tax election asked for
    // Calculated:
    TCalcElement* ce6765Credit = nullptr;       // section C: the current year credit
    TCalcElement* ce6765PayrollCredit = nullptr;  // section D: the payroll tax credit elected
    void Calc6765C();
    void Calc6765D();
    void Rollover();
};

// Form 8801, a trust's credit for prior-year minimum tax: the credit
// available (entered) up to the regular tax less credits over the
// tentative minimum tax.
class TDm8801 final : public TControlledDataModule {
public:
    TDm8801();
    ~TDm8801() override;
    TSimpleHeader* io8801 = nullptr;
    TCalcElement* ce8801Available = nullptr;   // entered ("FORM8801$" position 1): line 25, credit available
    TCalcElement* ce8801EntityType = nullptr;  // handed over: "Trust"
    TCalcElement* ce8801RegTax = nullptr;      // handed over: regular tax less credits
    TCalcElement* ce8801TentMinTax = nullptr;  // handed over: Schedule I's tentative minimum tax
    TCalcElement* ce8801Credit = nullptr;      // calculated
    void Calc8801();
    void Rollover();
};

class TDm8826 final : public TControlledDataModule {
public:
    TDm8826();
    TSimpleHeader* io8826 = nullptr;
    void Rollover();
};

// Form 8827, a corporation's credit for prior-year minimum tax: the credit
// available (entered) up to the regular tax less credits.
class TDm8827 final : public TControlledDataModule {
public:
    TDm8827();
    ~TDm8827() override;
    TSimpleHeader* io8827 = nullptr;
    TCalcElement* ce8827Available = nullptr;    // entered ("FORM8827$" position 1)
    TCalcElement* ce8827RegTax = nullptr;       // handed over: regular tax less credits, may be negative
    TCalcElement* ce8827Flag = nullptr;         // handed over: a Boolean input, "N"
    TCalcElement* ce8827Input1 = nullptr;       // handed over: emptied
    TCalcElement* ce8827Credit = nullptr;       // calculated
    void Calc8827(const TReturnValues& getReturnValues);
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
    // Recalculates every extension row (the return's routine per row, then
    // each row's balance); the tax deposited is the calculator's.
    void RecalculateAllSchedules(QObject* sender = nullptr);
    // Which 990-T filer the extension page is for ("Form 990-T - Corporation"
    // ...), set by the return when the page is entered.
    QString Caption990TOrgType;

    // The members of the group listed with a row (name "Name", EIN "FEIN"),
    // none for a row that is not there.
    TCalcSchedule* GroupMembers(int row) const;
    // The extension is for part of a group: a member with a name is listed.
    bool ForPartOfGroup(int row) const;

    // The row identifier of a program's extension ("" the 990 family, "T"
    // the 990-T): "1" and "T1" before return year 2023, "990" and "990T"
    // from then on (DmFed's return year; the newest form when none is known).
    static QString GetProgAndExtID(const QString& prog);

    // An extension is asked for anew each year: a row keeps who keeps the
    // books and where, the group number and its members, under the identifier of next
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
    ~TDm8941() override;
    TSimpleHeader* io8941 = nullptr;
    TSimpleHeader* io8941Sch = nullptr;
    TCalcElement* ce8941CreditEntered = nullptr;  // entered ("FORM8941$" position 1): the credit
    TCalcElement* ce8941Credit = nullptr;         // calculated
    void Calc8941();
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

// Form 8995: the qualified business income deduction, 20 % of the
// qualified business income and of the REIT dividends and PTP income (each
// with its loss carryforward, not below zero), never more than 20 % of the
// taxable income less the net capital gain.
class TDm8995 final : public TControlledDataModule {
public:
    TDm8995();
    ~TDm8995() override;
    TSimpleHeader* ioQBI = nullptr;
    TSimpleHeader* ioQBISch = nullptr;
    // Entered ("QBI$" positions 1-4, added by this build):
    TCalcElement* ce8995QBI = nullptr;          // lines 1-2: qualified business income (loss)
    TCalcElement* ce8995QBILossCO = nullptr;    // line 3: prior-year qualified business loss, positive
    TCalcElement* ce8995REIT = nullptr;         // line 6: REIT dividends and PTP income (loss)
    TCalcElement* ce8995REITLossCO = nullptr;   // line 7: prior-year REIT/PTP loss, positive
    // Handed over by the return:
    TCalcElement* ce8995Input1 = nullptr;        // two inputs the return empties
    TCalcElement* ce8995Input2 = nullptr;
    TCalcElement* ce8995CapGain1 = nullptr;      // the Schedule D gains: the net capital gain is the
    TCalcElement* ce8995CapGain2 = nullptr;      // smaller of the two, not below zero
    TCalcElement* ce8995QualDiv = nullptr;       // qualified dividends
    TCalcElement* ce8995TaxableIncome = nullptr; // line 11: taxable income before the deduction
    // Calculated:
    TCalcElement* ce8995NetCapGain = nullptr;    // line 12
    TCalcElement* ce8995IncomeLimit = nullptr;   // line 14
    TCalcElement* ce8995Deduction = nullptr;     // line 15: the deduction
    TCalcElement* ce8995QBILossNext = nullptr;   // line 16: loss carried forward, positive
    TCalcElement* ce8995REITLossNext = nullptr;  // line 17

    void Set8995TaxableIncome(qint64 taxableIncome);
    void Calc8995(const TReturnValues& getReturnValues);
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
extern TDmSchK1* DmSchK1;
// The modules the 990-T drives; none until they are made.
extern TDm1041SchI* Dm1041SchI;
extern TDm1116* Dm1116;
extern TDm1118* Dm1118;
extern TDm2439* Dm2439;
extern TDm3468* Dm3468;
extern TDm3800* Dm3800;
extern TDm4136* Dm4136;
extern TDm4255* Dm4255;
extern TDm4626* Dm4626;
extern TDm6765* Dm6765;
extern TDm8801* Dm8801;
extern TDm8827* Dm8827;
extern TDm8941* Dm8941;
extern TDm8995* Dm8995;
// The current return's main data module; each return sets it at its start.
extern TControlledDataModule* DmReturn;

// Makes every federal form module whose calculation layer is not there yet;
// a second call makes nothing. FreeFederalForms frees only what was made here.
void CreateFederalForms();
void FreeFederalForms();
