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

#include "host/fedforms/Dm2439.h"
#include "host/fedforms/Dm3468.h"
#include "host/fedforms/Dm3800.h"
#include "host/fedforms/Dm4136.h"
#include "host/fedforms/Dm4255.h"
#include "host/fedforms/Dm4626.h"
#include "host/fedforms/Dm4684calc.h"
#include "host/fedforms/Dm4952calc.h"
#include "host/fedforms/Dm6765.h"
#include "host/fedforms/Dm8826.h"
#include "host/fedforms/Dm8827.h"
#include "host/fedforms/Dm8868calc.h"
#include "host/fedforms/Dm8936.h"
#include "host/fedforms/Dm8941.h"
#include "host/runtime/calc/DataModule.h"

#include <QDate>
#include <QObject>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class ICalcElement;
class TCalcSchedule;

// A tax routine a worksheet is handed: the tax on a taxable income, whole dollars.
using TTaxRoutine = std::function<qint64(qint64 taxableIncome)>;
// A return's routine that writes the return's figures into a module's inputs;
// the module calls it inside its calculation, before it reads them.
using TReturnValues = std::function<void()>;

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
// A record the next year starts without: emptied as the preparer would empty
// it, so that the file keeping it is written without it.
void EmptyRecord(TCalcHeader* record);
// A form whose carryover this build cannot compute stops the rollover when
// the module's records hold entries (Exception naming the form and the
// carryover): carried as it is, this year's figures would pass for next year's.
void RefuseWithEntries(const TControlledDataModule& module, std::initializer_list<TCalcHeader*> records,
                       const QString& form, const QString& carryover);
// The part of a record this build keeps as read (positions, columns or a
// table of a fuller layout) holds something.
bool KeptPartHoldsEntries(TCalcHeader* record);
// The same refusal when only what the module keeps as read holds entries:
// the named figures roll by their own rules.
void RefuseKeptAsRead(const TControlledDataModule& module, std::initializer_list<TCalcHeader*> records,
                      const QString& form, const QString& carryover);
// Some return's data file keeps records of this module that the module does
// not declare (a block of it, or a record while the module was not there),
// and they hold entries.
bool KeptAsReadHoldsEntries(const TControlledDataModule& module);
// Moves the dates of the named columns on one year in a table that a record
// keeps as read (a fuller layout's table in a record that declares none of
// it); any other value stays as it was.
void BumpKeptTableDates(TCalcHeader* record, const QStringList& columns);

// Schedule D of Forms 1041 and 1120, and the section 1250 worksheet.
//
// Entered figures are stored in the records' first positions (added by this
// build; the positions after them stay kept as read). The gains handed over
// by the returns (Forms 4797 and 6252) and the tax worksheet's inputs are
// calculated, never stored. Every figure is empty while nothing it is made
// of holds a value.
class TDmSchD final : public TControlledDataModule {
public:
    TDmSchD();
    ~TDmSchD() override;
    TSimpleHeader* io1041D = nullptr;
    TSimpleHeader* ioSchD1250ws = nullptr;
    TSimpleHeader* io1120D = nullptr;

    // ---- Form 1120 Schedule D. Entered ("FORM1120SCHD$" positions 1-4):
    TCalcElement* ce1120DSTGain = nullptr;       // lines 1a-3: short-term gain (loss) of the sales
    TCalcElement* ce1120DSTCarryover = nullptr;  // line 6: unused capital loss carryover, as a positive amount
    TCalcElement* ce1120DLTGain = nullptr;       // lines 8a-10: long-term gain (loss) of the sales
    TCalcElement* ce1120DCapGainDist = nullptr;  // line 13: capital gain distributions
    // Handed over by the return:
    TCalcElement* ce1120D6252ST = nullptr;  // line 4: short-term gain from Form 6252
    TCalcElement* ce1120D6252LT = nullptr;  // line 12: long-term gain from Form 6252
    TCalcElement* ce1120D4797 = nullptr;    // line 11: gain from Form 4797
    // Calculated:
    TCalcElement* ce1120DNetST = nullptr;      // line 7: net short-term gain (loss)
    TCalcElement* ce1120DNetLT = nullptr;      // line 15: net long-term gain (loss)
    TCalcElement* ce1120DSTExcess = nullptr;   // line 16: net short-term gain over net long-term loss
    TCalcElement* ce1120DLTExcess = nullptr;   // line 17: net capital gain (long-term gain over short-term loss)
    TCalcElement* ce1120DNetCapGain = nullptr; // line 18: capital gain net income (0 for a net loss)

    // ---- Form 1041 Schedule D. Entered ("FORM1041SCHD$" positions 1-10):
    TCalcElement* ce1041DSTGain = nullptr;       // lines 1a-3: short-term gain (loss) of the sales
    TCalcElement* ce1041DSTK1 = nullptr;         // line 5: short-term gain (loss) from Schedules K-1
    TCalcElement* ce1041DSTCarryover = nullptr;  // line 6: short-term capital loss carryover, positive
    TCalcElement* ce1041DLTGain = nullptr;       // lines 8a-10: long-term gain (loss) of the sales
    TCalcElement* ce1041DLTK1 = nullptr;         // line 12: long-term gain (loss) from Schedules K-1
    TCalcElement* ce1041DCapGainDist = nullptr;  // line 13: capital gain distributions
    TCalcElement* ce1041DLTCarryover = nullptr;  // line 15: long-term capital loss carryover, positive
    TCalcElement* ce1041D28Rate = nullptr;       // line 18b: 28% rate gain
    TCalcElement* ce1041DUnrecap1250 = nullptr;  // line 18c: unrecaptured section 1250 gain
    // The tax of the Schedule D Tax Worksheet of the instructions, which
    // replaces Part V when there is 28% rate gain or unrecaptured section
    // 1250 gain; entered, as that worksheet is figured off the form.
    TCalcElement* ce1041DTaxWSOvr = nullptr;
    // Handed over by the return:
    TCalcElement* ce1041D6252ST = nullptr;  // line 4: short-term gain from Form 6252
    TCalcElement* ce1041D6252LT = nullptr;  // line 11: long-term gain from Form 6252
    TCalcElement* ce1041D4797 = nullptr;    // line 11: gain from Form 4797, Part I
    TCalcElement* ce1041DTaxableIncome = nullptr;  // Part V line 21: taxable income
    TCalcElement* ce1041DInvIntElected = nullptr;  // Part V line 25: Form 4952 line 4g
    TCalcElement* ce1041DQualDiv = nullptr;        // Part V line 23: qualified dividends
    TCalcElement* ceSchDFinalReturn = nullptr;     // "Y" on the trust's final return
    TCalcElement* ceSchDGrantorTrust = nullptr;    // "Y" for a grantor trust
    // Calculated:
    TCalcElement* ce1041DNetST = nullptr;       // line 7: net short-term gain (loss)
    TCalcElement* ce1041DNetLT = nullptr;       // line 16: net long-term gain (loss)
    TCalcElement* ce1041DNetGain = nullptr;     // line 19: net gain (loss), may be negative
    TCalcElement* ce1041DLossAllowed = nullptr; // line 20: the loss allowed this year, as a positive amount
    TCalcElement* ce1041DTaxWS = nullptr;       // Part V line 45: tax on all taxable income
    // "D" when the tax is figured on the Schedule D worksheet (Part V applies
    // and the trust has taxable income); empty otherwise.
    TCalcElement* ce1041DTaxMethod = nullptr;

    // Corporate tax on a taxable income: 21 %, whole dollars; 0 for no income.
    static qint64 CorpTaxOn(qint64 taxableIncome, int year);
    // The trust rate schedule of the year (10 %, 24 %, 35 %, 37 %), whole
    // dollars; none for a year whose schedule this build does not hold.
    static std::optional<qint64> TrustTaxOn(qint64 taxableIncome, int year);
    static bool HasTrustRateSchedule(int year);
    // The same as text for the returns' elements: "0" for no income; the
    // trust tax is empty for a year without a rate schedule.
    QString CorpTax(qint64 taxableIncome, int year) const;
    QString TrustTax(qint64 taxableIncome, int year) const;

    void SetFinalReturn(bool final);
    void SetGrantorTrust(bool grantor);
    // Netting of the gains and losses of each schedule.
    void Calc1120D();
    void Calc1041D();
    // Part V of the trust's Schedule D: the return's figures come through
    // getReturnValues (called first), the tax on ordinary income through tax;
    // capital gain rates of the year. Sets the tax-method indicator.
    void Calc1041DTaxWorksheet(int year, const TTaxRoutine& tax, const TReturnValues& getReturnValues);

    // The capital loss carryover into next year, from the unrelated business
    // taxable income (and a second income figure, none for the 990-T): the
    // trust's by the carryover worksheet of the instructions (short-term
    // loss first, each absorbed by the loss allowed and the other side's
    // gain), kept for Rollover. A corporation's net capital loss carries by
    // the year it arose in, which this build does not record: a Form 1120
    // Schedule D ending in a net loss refuses, as do records kept as read.
    void Calc1041DCapLossCarryOverForNextYear(const ICalcElement* taxableIncome, const ICalcElement* second);
    // The year's sales go; for the program whose return keeps the records.
    // The trust's carryover figured above becomes next year's lines 6 and 15.
    void Rollover(int program);

private:
    std::optional<qint64> FNextSTCarryover, FNextLTCarryover;
};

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

// The foreign tax credit limitation of Forms 1116 and 1118: the tax times
// the foreign income's share of the taxable income (never more than all of
// it); the credit is the smaller of it and the taxes available. Both empty
// while no tax is available to credit.
void ForeignTaxCredit(const ICalcElement* foreignIncome, const ICalcElement* taxableIncome, const ICalcElement* tax,
                      const ICalcElement* available, ICalcElement* limitation, ICalcElement* credit);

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


// The estimated tax payments of the year ("ESTTAX$" positions 1-4, added by
// this build): one amount per installment.
class Tclc2220EstTax {
public:
    explicit Tclc2220EstTax(const std::array<TCalcElement*, 4>& payments) : FPayments(payments) {}
    // The total as text; empty while no payment is entered.
    QString GetTotal() const;

private:
    std::array<TCalcElement*, 4> FPayments;
};

// Form 2220. The penalty is figured on the form itself (installments,
// days late, the quarters' rates) and entered; the module answers whether
// it applies: not under the 500-dollar test, nor when the preparer says none is due.
class TDm2220 final : public TControlledDataModule {
public:
    TDm2220();
    ~TDm2220() override;
    TSimpleHeader* io2220Sch = nullptr;
    TSimpleHeader* io2220 = nullptr;
    TSimpleHeader* ioEstTax = nullptr;
    // The preparer's choice of the disaster postponement of the due date,
    // bound by the returns' own first pages.
    TCalcElement* ceUseHurricaneDueDate = nullptr;
    // Entered ("FORM2220$" positions 1-4):
    TCalcElement* ce2220NoPenalty = nullptr;     // "Y": no penalty is due (the form is not filed)
    TCalcElement* ce2220PenaltyClc = nullptr;    // line 38: the penalty as figured on the form
    TCalcElement* ce2220PenaltyOvr = nullptr;    // the preparer's penalty in its place
    TCalcElement* ce2220PriorYearTax = nullptr;  // line 4: the tax shown on last year's return
    // Entered ("ESTTAX$" positions 1-4): the installments paid.
    TCalcElement* ceEstTaxPaid1 = nullptr;
    TCalcElement* ceEstTaxPaid2 = nullptr;
    TCalcElement* ceEstTaxPaid3 = nullptr;
    TCalcElement* ceEstTaxPaid4 = nullptr;
    // Handed over by the return:
    TCalcElement* ce2220Tax = nullptr;            // line 1: total tax
    TCalcElement* ce2220PriorOverpay = nullptr;   // prior year's overpayment credited
    // Calculated:
    TCalcElement* ce2220Line3 = nullptr;  // the tax of the 500-dollar test; empty while no tax is given
    std::unique_ptr<Tclc2220EstTax> cs2220EstTax;

    void Calc2220();

    // Next year's prior-year tax, for the penalty's safe harbor: the tax the
    // return last handed over (line 1), kept for Rollover. Records kept as
    // read refuse.
    void RollPriorYearTax();
    void Rollover();

private:
    QString FNextPriorYearTax;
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
    // The form's parts over the items: an item held more than a year (an
    // item without both dates counts as such) is section 1231 property,
    // its recapture ordinary income and the rest of its gain section 1231
    // gain; an item held a year or less is ordinary. Entered ("FORM4797$"
    // position 1, added by this build): line 8, the nonrecaptured section
    // 1231 losses of the prior years.
    TCalcElement* ce4797PriorLosses = nullptr;
    // Handed over by the return: Form 6252 gain (line 4 long-term, line 15
    // short-term) and Form 8824 gain (line 5 long-term, line 16 short-term).
    TCalcElement* ce47976252LT = nullptr;
    TCalcElement* ce47976252ST = nullptr;
    TCalcElement* ce47978824LT = nullptr;
    TCalcElement* ce47978824ST = nullptr;
    // Calculated, empty while nothing they are made of holds a value:
    TCalcElement* ce4797Sec1231Net = nullptr;       // line 7: net section 1231 gain (loss)
    TCalcElement* ce4797GainAfterLosses = nullptr;  // line 9: line 7 less line 8
    TCalcElement* ce4797OrdinaryGain = nullptr;     // line 17: ordinary gain (loss)

    std::unique_ptr<class Tclc4797SaleIDs> SaleIDs;
    std::unique_ptr<class Tclc4797> Items;

    void CalcZaz4797();
    // The sale items' totals.
    void CalcTotals();
    // Empties the calculated figures, before the schedules are figured again.
    void ClearCalculated();
    // The gain and recapture figures and the form's totals; the callback,
    // when given, hears each item row as it is figured.
    void Calc4797(const std::function<void(int row)>& callback = {});
    // The year's sales go, every one of them.
    void Rollover4797();

private:
    void TotalItems(bool linkedOnly, TCalcElement* cost, TCalcElement* deprec) const;
};

// Form 6252: the installment sales are figured each on its own form; the
// year's gains from them are entered ("FORM6252$" positions 1-4, added by
// this build), as they go to Form 4797 and to Schedule D.
class TDm6252 final : public TControlledDataModule {
public:
    TDm6252();
    ~TDm6252() override;
    TSimpleHeader* io6252 = nullptr;
    TCalcElement* ce6252To4797LT = nullptr;  // Form 4797 line 4: section 1231 gain
    TCalcElement* ce6252To4797ST = nullptr;  // Form 4797 line 15: ordinary gain
    TCalcElement* ce6252ToSchDLT = nullptr;  // Schedule D: long-term gain
    TCalcElement* ce6252ToSchDST = nullptr;  // Schedule D: short-term gain
    void CalculateAllSchedules(QObject* sender);
    void Rollover();
    // The sales' dates acquired, sold and disposed of move on one year, in
    // the table a fuller layout stored and this module keeps as read.
    void BumpDates();
};


class TclcPub526;

// The contributions of the year, one row per gift of the block's table
// "CONTRIB8283$" (added by this build): "Description", "Donee", "Date",
// "Kind" ("Cash", else property reported on Form 8283), "Amount". The
// totals are empty while no gift of the kind has an amount, never a zero
// standing in for what was given.
class Tclc8283 {
public:
    Tclc8283() = default;
    explicit Tclc8283(TCalcSchedule* table) : FTable(table) {}
    void SetTable(TCalcSchedule* table) { FTable = table; }
    // The property (non-cash) gifts and the cash gifts of the year.
    QString GetTotalCY() const;
    QString GetTotalCash() const;

private:
    TCalcSchedule* FTable = nullptr;
};

// The charitable contributions carried over from earlier years, one row per
// year of the block's table "CONTRIBCOYEARS$" (added by this build): "Year",
// "Amount". A Publication 526 worksheet attached while the module rolls
// over decides what carries into next year.
class TclcContribCO {
public:
    TclcContribCO() = default;
    explicit TclcContribCO(TCalcSchedule* table) : FTable(table) {}
    void SetTable(TCalcSchedule* table) { FTable = table; }
    TCalcSchedule* Table() const { return FTable; }
    // The carryover into this year; empty while no year holds an amount.
    QString GetTotal() const;
    void SetPub526(TclcPub526* worksheet) { FPub526 = worksheet; }
    TclcPub526* Pub526() const { return FPub526; }

private:
    TCalcSchedule* FTable = nullptr;
    TclcPub526* FPub526 = nullptr;
};

// The corporation's contributions deduction: the contributions of the year
// and the carryover, limited to 10 % of the taxable income figured without
// them (and without the other deductions given). The year's gifts, property
// and cash alike, take the limit first, the carryover what they leave.
class TclcCorpContribLimit {
public:
    TclcCorpContribLimit(qint64 taxableIncome, qint64 propertyGifts, qint64 cashGifts, qint64 carryover,
                         qint64 otherDeductions);
    void CalcCurrentYearDeduction();
    qint64 Limit() const { return FLimit; }
    // The deduction of the year; the part of the gifts over the limit carries.
    qint64 CurrentYearDeduction() const { return FDeduction; }
    qint64 Excess() const { return FExcess; }
    qint64 AllowedCY() const { return FAllowedCY; }
    qint64 AllowedCarryover() const { return FDeduction - FAllowedCY; }

private:
    qint64 FIncome, FProperty, FCash, FCarryover, FOther;
    qint64 FLimit = 0, FDeduction = 0, FExcess = 0, FAllowedCY = 0;
};

// The Publication 526 worksheet of a trust's unrelated business return: the
// year's contributions and the carryover limited by the contribution base
// (the unrelated business taxable income), and what is left over carried
// into the next year. Property gifts are limited to 50 % of the base, cash
// gifts to 60 % less the property gifts allowed (100 % in 2020 and 2021),
// the carryover to what the 50 % limit leaves. For a corporation the limit
// is the 10 % of TclcCorpContribLimit instead; the carryover rolls alike.
class TclcPub526 {
public:
    TclcPub526(qint64 contributionBase, Tclc8283& contributions, TclcContribCO& carryover);
    // The year the limits are of; DmFed's return year until set.
    void SetYear(int year) { FYear = year; }
    void SetCorporation(bool corporation) { FCorporation = corporation; }
    void LimitContrib();
    void RollAndDistributeCarryover();
    qint64 ContributionBase() const { return FBase; }
    // The year's contributions and the carryover the base did not absorb.
    qint64 UnusedCY() const { return FUnusedCY; }
    qint64 UnusedCarryover() const { return FUnusedCarryover; }
    qint64 AllowedCY() const { return FAllowedCY; }
    qint64 AllowedCarryover() const { return FAllowedCarryover; }
    // Next year's carryover by the year of the gift, oldest first, as
    // RollAndDistributeCarryover leaves it: the carryover used oldest first,
    // a gift carried five years at most, the year's unused gifts added.
    struct TCarriedGift {
        int Year;
        qint64 Amount;
    };
    const std::vector<TCarriedGift>& NextYearCarryover() const { return FNext; }

private:
    int Year() const;
    qint64 FBase;
    Tclc8283& FContributions;
    TclcContribCO& FCarryover;
    int FYear = 0;
    bool FCorporation = false;
    qint64 FUnusedCY = 0;
    qint64 FUnusedCarryover = 0;
    qint64 FAllowedCY = 0;
    qint64 FAllowedCarryover = 0;
    std::vector<TCarriedGift> FNext;
};

class TDm8283 final : public TControlledDataModule {
public:
    TDm8283();
    ~TDm8283() override;
    TCalcNul* hb8283 = nullptr;
    TEmbeddedSchHeader* io8283 = nullptr;  // "CONTRIB8283$" in the block
    TCalcSchedule* so8283 = nullptr;
    TEmbeddedSchHeader* ioContribCO = nullptr;  // "CONTRIBCOYEARS$" in the block
    TCalcSchedule* soContribCO = nullptr;
    TCalcElement* ce8283ContribCOAll = nullptr;  // prior years' carryover; calculated, never stored
    // Handed over by the return: organized as a corporation; a second flag the return clears.
    TCalcElement* ce8283IsCorp = nullptr;
    TCalcElement* ce8283IsSCorp = nullptr;
    // Calculated: the year's totals (property, cash).
    TCalcElement* ce8283TotalCY = nullptr;
    TCalcElement* ce8283TotalCash = nullptr;
    std::unique_ptr<Tclc8283> cs8283;
    std::unique_ptr<TclcContribCO> csContribCO;

    void SetOrgedAsCorp(bool corp);
    void CalculateAllSchedules(QObject* sender);

    // The contribution carryover is the form's own figure: records of it
    // that a return keeps as read (this module does not declare them yet)
    // cannot be carried, and refuse.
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

// Form 8824: each exchange is figured on its own form; the year's gain
// from them is entered ("FORM8824$" positions 1-2, added by this build) as
// it goes to Form 4797.
class TDm8824 final : public TControlledDataModule {
public:
    TDm8824();
    ~TDm8824() override;
    TSimpleHeader* io8824 = nullptr;
    TCalcElement* ce8824To4797LT = nullptr;  // Form 4797 line 5: section 1231 gain (loss)
    TCalcElement* ce8824To4797ST = nullptr;  // Form 4797 line 16: ordinary gain (loss)
    void Calc8824();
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

    // Forms 5884 (work opportunity credit) and 8846 (credit for employer
    // social security tax paid on tips), which a corporation's return keeps
    // here: each credit is figured on its form and entered ("C5884SCRN$",
    // "C8846SCRN$" position 1, added by this build); the figure Form 3800
    // takes is calculated, empty while not entered.
    TSimpleHeader* io5884 = nullptr;
    TSimpleHeader* io8846 = nullptr;
    TCalcElement *ce5884CreditEntered = nullptr, *ce8846CreditEntered = nullptr;
    TCalcElement *ce5884Credit = nullptr, *ce8846Credit = nullptr;
    void Calc5884();
    void Calc8846();
    // Both credits are the year's; what they leave unused carries on Form 3800.
    void RolloverCredits();

    // The e-file set-up and the signing officer carry into next year; the
    // files attached to this year's return, its transmissions and what was
    // signed for it (the PINs, the date signed, the payment authorized) do not.
    void RolloverEFile();
};

extern TDmFed* DmFed;
extern TDm8868* Dm8868;
extern TDm4797* Dm4797;
extern TDmSchK1* DmSchK1;
// The modules the 990-T drives; none until they are made.
extern TDmSchD* DmSchD;
extern TDm1041SchI* Dm1041SchI;
extern TDm1116* Dm1116;
extern TDm2220* Dm2220;
extern TDm6252* Dm6252;
extern TDm8283* Dm8283;
extern TDm8801* Dm8801;
extern TDm8824* Dm8824;
extern TDm8995* Dm8995;
// The current return's main data module; each return sets it at its start.
extern TControlledDataModule* DmReturn;

// Makes every federal form module whose calculation layer is not there yet;
// a second call makes nothing. FreeFederalForms frees only what was made here.
void CreateFederalForms();
void FreeFederalForms();
