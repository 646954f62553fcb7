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
#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/fedforms/Dm1125A.h"
#include "host/fedforms/Dm2220.h"
#include "host/fedforms/Dm2439.h"
#include "host/fedforms/Dm3468.h"
#include "host/fedforms/Dm3800.h"
#include "host/fedforms/Dm4136.h"
#include "host/fedforms/Dm4255.h"
#include "host/fedforms/Dm4626.h"
#include "host/fedforms/Dm4684calc.h"
#include "host/fedforms/Dm6765.h"
#include "host/fedforms/Dm8826.h"
#include "host/fedforms/Dm8827.h"
#include "host/fedforms/Dm8936.h"
#include "host/fedforms/Dm8941.h"
#include "host/fedforms/Dm8949.h"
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
#include "host/fedforms/PrepTime.h"
#include "host/runtime/calc/DataModule.h"

#include <QDate>
#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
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
// The year-end rules every form's unit shares (host/fedforms/FedFormRecords.h).
using FedRecords::EmptyRecord;
using FedRecords::KeptPartHoldsEntries;
using FedRecords::RefuseKeptAsRead;
using FedRecords::RefuseWithEntries;
// Some return's data file keeps records of this module that the module does
// not declare (a block of it, or a record while the module was not there),
// and they hold entries.
bool KeptAsReadHoldsEntries(const TControlledDataModule& module);
// Moves the dates of the named columns on one year in a table that a record
// keeps as read (a fuller layout's table in a record that declares none of
// it); any other value stays as it was.
void BumpKeptTableDates(TCalcHeader* record, const QStringList& columns);

// The foreign tax credit limitation of Forms 1116 and 1118: the tax times
// the foreign income's share of the taxable income (never more than all of
// it); the credit is the smaller of it and the taxes available. Both empty
// while no tax is available to credit.
void ForeignTaxCredit(const ICalcElement* foreignIncome, const ICalcElement* taxableIncome, const ICalcElement* tax,
                      const ICalcElement* available, ICalcElement* limitation, ICalcElement* credit);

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

// Schedule I's Part III lines by the schedule's year, as its print numbers
// them and as Form 8801 cites them: the schedule of 2023 on has them two
// lines up.
enum class TSchILine { TentativeMinTax, RegularTax, AltMinTax };
int ScheduleILine(TSchILine line, int year);

// Form 1116: the credit is the foreign taxes available, limited to the share
// of the tax that the foreign source income bears in the taxable income.
// What of the credits (or foreign taxes) available the year did not take,
// as next year's carryover: empty when nothing is left.
QString CreditCarryover(const ICalcElement* available, const ICalcElement* allowed);

// Form 1116, a trust's foreign tax credit: one form per category of income,
// each limited by its category's share of the taxable income; the credit
// is their sum, at most the tax (Part IV).
class TDm1116 final : public TControlledDataModule {
public:
    TDm1116();
    ~TDm1116() override;
    TSimpleHeader* io1116Misc = nullptr;
    TSimpleHeader* io1116 = nullptr;
    // The one form a client kept before the list ("FORM1116$" positions
    // 1-3): moved into the list as its first form when the return
    // calculates, then empty.
    TCalcElement* ce1116ForeignIncome = nullptr;  // line 15: net foreign source taxable income
    TCalcElement* ce1116TaxesAvail = nullptr;     // line 14: foreign taxes available for credit
    // The category of income the form is for, the letter of its box above
    // Part I ("a" section 951A ... "g" lump-sum distributions), "" unchosen.
    TCalcElement* ce1116Category = nullptr;
    // The forms ("FORM1116LIST$", added by this build), a row each: the
    // entries "Category" (its letter), "TaxesAvail" (line 14),
    // "ForeignIncome" (line 15, as line 17), and the figures "Limitation"
    // (line 21) and "Credit" (line 24).
    TEmbeddedSchHeader* io1116List = nullptr;
    TCalcSchedule* so1116 = nullptr;
    // Handed over by the return:
    TCalcElement* ce1116Input1 = nullptr;         // emptied by the return
    TCalcElement* ce1116TaxableIncome = nullptr;  // line 18: taxable income
    TCalcElement* ce1116TotalTax = nullptr;       // line 20: the tax the credit may offset
    TCalcElement* ce1116Input2 = nullptr;         // three inputs the return empties
    TCalcElement* ce1116Input3 = nullptr;
    TCalcElement* ce1116Input4 = nullptr;
    // Calculated, over the forms:
    TCalcElement* ce1116Limitation = nullptr;  // the limitations' sum
    TCalcElement* ce1116Credit = nullptr;      // line 35: the credit, the forms' at most the tax

    void Calc1116(const TReturnValues& getReturnValues);
    // The form kept before the list becomes its first form.
    void MoveSingleFormIntoList();
    // The rows holding an entry, in the list's order.
    QList<int> FormRows() const;
    // Part IV's lines 25 to 31, each category's credit (line 24 of its
    // form), and line 32 their sum, in that order; a line no form reached
    // is empty. All empty while one form is filed alone: it skips them and
    // carries line 24 to line 33.
    QStringList PartIVLines() const;
    void Rollover();

    // The categories of income, in the order of the form's boxes a to g
    // ("Section 951A category income" ...).
    static const QStringList& Categories();
    // The category's letter ("a" for the first).
    static QString CategoryLetter(int category) { return QString(QChar(u'a' + category)); }
    // The columns of a form the preparer enters, and those the form figures.
    static const QStringList& EnteredColumns();
    static const QStringList& FiguredColumns();
};

// Form 8801, a trust's credit for prior-year minimum tax: last year's
// minimum tax on the exclusion items (Part I) and last year's minimum tax
// less it, with the carryforward and the unallowed vehicle credit (Part
// II), up to the regular tax less credits over the tentative minimum tax.
class TDm8801 final : public TControlledDataModule {
public:
    TDm8801();
    ~TDm8801() override;
    TSimpleHeader* io8801 = nullptr;
    TSimpleHeader* io8801Part1 = nullptr;
    // Entered. "FORM8801$" position 1 was the credit available, which a
    // return kept before Part I holds as last year's carryforward, the
    // credit it gives unchanged; the others "FORM8801P1$" positions 1-7.
    TCalcElement* ce8801Available = nullptr;  // line 19: last year's credit carryforward
    TCalcElement* ce8801Line1 = nullptr;      // last year's alternative minimum taxable income
    TCalcElement* ce8801Line2 = nullptr;      // adjustments and preferences that are exclusion items
    TCalcElement* ce8801Line3 = nullptr;      // minimum tax credit net operating loss deduction
    TCalcElement* ce8801Line12 = nullptr;     // minimum tax foreign tax credit on exclusion items
    TCalcElement* ce8801Line14 = nullptr;     // last year's regular tax (Schedule I)
    TCalcElement* ce8801Line16 = nullptr;     // last year's alternative minimum tax
    TCalcElement* ce8801Line20 = nullptr;     // last year's unallowed qualified electric vehicle credit
    TCalcElement* ce8801EntityType = nullptr;  // handed over: "Trust"
    TCalcElement* ce8801RegTax = nullptr;      // handed over: line 22, regular tax less credits
    TCalcElement* ce8801TentMinTax = nullptr;  // handed over: line 23, Schedule I's tentative minimum tax
    TCalcElement* ce8801Credit = nullptr;      // calculated: line 25
    // The credit of the return's year (its exemption, phase-out and rates
    // are last year's).
    void Calc8801(int returnYear);
    // Next year's form: this year's carryforward (line 26) becomes its line
    // 19, this year's regular and alternative minimum tax its lines 14 and
    // 16, and part3 (line and figure) Part III's entries; what the preparer
    // gave of this year's exclusion items and of Part III was this year's.
    void CarryForward(int returnYear, const QString& regularTax, const QString& minimumTax,
                      const std::vector<std::pair<int, QString>>& part3 = {});
    // Part III's entries are last year's figures: emptied.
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
    // Nothing of the last client's stays for the next one.
    void Clear();
};

// The federal forms' shared module: e-file responsibility, attached PDF
// files, transmission history and the return's notes.
class TDmFed final : public TControlledDataModule {
public:
    TDmFed();
    ~TDmFed() override;
    // The entity handed over goes with the tree.
    void EmptyForNextClient() override;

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
                *Input8994 = nullptr, *Input8995 = nullptr, *Input982 = nullptr, *Input3800 = nullptr,
                *Input46842List = nullptr, *Input7205 = nullptr, *Input8586 = nullptr, *Input8697 = nullptr,
                *Input8826 = nullptr, *Input8846 = nullptr, *Input8866 = nullptr, *Input8881 = nullptr,
                *Input8882 = nullptr, *Input1125E = nullptr;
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
    // "USERELECTIONS$": the elections made with the return ("Y"): the de
    // minimis safe harbor of Treas. Reg. 1.263(a)-1(f), and the section 179(f)
    // election to treat qualified real property as section 179 property with
    // the property it covers. They stay from year to year as entered.
    TSimpleHeader* ioUserElections = nullptr;
    TCalcElement *ceElectDeMinimis = nullptr, *ceElect179f = nullptr, *ceElect179fProperty = nullptr;
    // The repair regulations' other two elections: to capitalize repair and
    // maintenance costs, and the small taxpayers' safe harbor for the
    // buildings it names.
    TCalcElement *ceElectCapRepairs = nullptr, *ceElectSmallTaxpayer = nullptr,
                 *ceElectSmallTaxpayerBuildings = nullptr;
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
    // The submission id of the last original return sent (a superseded
    // one leaves it): what the return was filed as.
    TCalcElement* ceSubmissionID = nullptr;

    // Forms 5884 (work opportunity credit) and 8846 (credit for employer
    // social security tax paid on tips), which a corporation's return keeps
    // here: each credit is figured on its form and entered ("C5884SCRN$",
    // "C8846SCRN$" position 1, added by this build); the figure Form 3800
    // takes is calculated, empty while not entered.
    TSimpleHeader* io5884 = nullptr;
    TSimpleHeader* io8846 = nullptr;
    TCalcElement *ce5884CreditEntered = nullptr, *ce8846CreditEntered = nullptr;
    TCalcElement *ce5884Credit = nullptr, *ce8846Credit = nullptr;
    // "C8846SCRN$" position 2: how the tips of the employees whose wages
    // with tips passed the social security wage base were figured, the
    // explanation the form asks to attach; text as typed.
    TCalcElement* ce8846ComputationExpln = nullptr;
    void Calc5884();
    void Calc8846();

    // "PREPTIME$" position 1 (added by this build): the seconds the
    // preparer has worked on the return, written when the return is saved on
    // closing; the clock that counts them.
    TSimpleHeader* ioPrepTime = nullptr;
    TCalcElement* cePrepTime = nullptr;
    TPrepTime PrepTime{cePrepTime};
    // Both credits are the year's; what they leave unused carries on Form 3800.
    void RolloverCredits();

    // The e-file set-up and the signing officer carry into next year; the
    // files attached to this year's return, its transmissions, what was
    // signed for it (the PINs, the date signed, the payment authorized) and
    // the time spent preparing it do not.
    void RolloverEFile();
};

extern TDmFed* DmFed;
extern TDm8868* Dm8868;
extern TDmSchK1* DmSchK1;
// The modules the 990-T drives; none until they are made.
extern TDm1041SchI* Dm1041SchI;
extern TDm1116* Dm1116;
extern TDm8801* Dm8801;
extern TDm8995* Dm8995;
// The current return's main data module; each return sets it at its start.
extern TControlledDataModule* DmReturn;

// Makes every federal form module whose calculation layer is not there yet;
// a second call makes nothing. FreeFederalForms frees only what was made here.
void CreateFederalForms();
void FreeFederalForms();
