#pragma once
// Form 8697, the look-back interest on long-term contracts, and the
// look-back computation Form 8866 (income forecast method) shares with it.
//
// The return hands over its taxable income as reported; the preparer
// enters the net change the look-back gives that income; the return's tax
// routine figures the tax on the recomputed income (its callback, inside
// the calculation). The interest itself runs over the years redetermined
// at each quarter's underpayment rate: it is figured on the form and
// entered.

#include "host/runtime/calc/DataModule.h"

#include <functional>
#include <initializer_list>

using TLookBackReturnValues = std::function<void()>;

// The lines of one look-back computation, bound to its module's elements.
struct TLookBackLines {
    TCalcElement* Income = nullptr;          // handed over: taxable income as reported
    TCalcElement* Adjustment = nullptr;      // entered: the look-back's net change of it
    TCalcElement* Recomputed = nullptr;      // calculated: income with the change
    TCalcElement* RecomputedTax = nullptr;   // written by the return: the tax on it
    TCalcElement* InterestEntered = nullptr; // entered: the interest due (a refund negative)
    TCalcElement* Interest = nullptr;        // calculated: the interest the return takes

    // The recomputed income (empty while no change is entered), the
    // return's tax on it, and the interest.
    void Calc(const TLookBackReturnValues& getReturnValues);
};

// A table of prior years redetermined (the columns of
// TDm8697::YearColumns): lines 3 and 6 of each row figured from the
// entered lines; then the interest the return takes, the preparer's entry
// or else the net of the tables' interest due less interest refunded.
void CalcLookBackYears(TCalcSchedule* years);
void CalcLookBackInterest(TCalcElement* interest, const TCalcElement* entered,
                          std::initializer_list<TCalcSchedule*> parts);

class TDm8697 final : public TControlledDataModule {
public:
    TDm8697();
    ~TDm8697() override;
    TSimpleHeader* io8697 = nullptr;                 // "FORM8697$"
    TSimpleHeader* io8697PassThruOwner = nullptr;    // kept as read
    TSimpleHeader* io8697Part1 = nullptr;            // kept as read
    TSimpleHeader* io8697Part2 = nullptr;            // kept as read
    // The de minimis election's trades or businesses: one row each, with
    // the name and identifying number of the taxpayer carrying it on.
    TEmbeddedSchHeader* io8697DeminimusTrades = nullptr;  // "FORM8697DEMINIMUSTRADES$"
    TCalcSchedule* so8697DeminimusTrades = nullptr;       // Name, EIN, SSN, Business
    // Part I's prior years redetermined, one row each: the year ended
    // ("mm/yyyy"), lines 1 and 2 as entered, line 3 figured, line 4 and
    // line 5 as entered, line 6 figured, lines 7 and 8 as entered.
    TEmbeddedSchHeader* io8697Years = nullptr;  // "FORM8697YEARS$"
    TCalcSchedule* so8697Years = nullptr;
    // Part II, the simplified marginal impact method, one row per prior
    // year: the year ended ("mm/yyyy") and lines 1 to 9 as entered.
    TEmbeddedSchHeader* io8697Simplified = nullptr;  // "FORM8697SIMPLIFIED$"
    TCalcSchedule* so8697Simplified = nullptr;
    // The contracts whose look-back adjusts the prior years' income, one
    // row each: a contract of the taxpayer's own (its number, job name and
    // other identifying information) or the contracts an entity's Schedule
    // K-1 reports (the entity's name). AMT marks a contract's adjustment to
    // alternative minimum taxable income under the simplified method. Each
    // row holds its prior years in the nested table Years.
    TEmbeddedSchHeader* io8697Contracts = nullptr;  // "FORM8697CONTRACTS$"
    TCalcSchedule* so8697Contracts = nullptr;
    // The alternative method of interest computation: each step explained
    // with its amount.
    TEmbeddedSchHeader* io8697AltMethod = nullptr;  // "FORM8697ALTMETHOD$"
    TCalcSchedule* so8697AltMethod = nullptr;       // Explanation, Amount
    // The pass-through entities the contracts are held through.
    TEmbeddedSchHeader* io8697PassThruEntities = nullptr;  // "FORM8697PASSTHRUENTITIES$"
    TCalcSchedule* so8697PassThruEntities = nullptr;       // Name, EIN

    // Entered ("FORM8697$" positions 1-2): the interest due, the change of income.
    TCalcElement* ce8697InterestEntered = nullptr;
    TCalcElement* ce8697Adjustment = nullptr;
    // Entered ("FORM8697$" positions 3-6): the form goes to the IRS on its
    // own, apart from the return; the de minimis exception is elected, and
    // the date it takes effect; the election of the simplified marginal
    // impact method, as the statement words it.
    TCalcElement* ce8697FilingSeparately = nullptr;
    TCalcElement* ce8697Deminimus = nullptr;
    TCalcElement* ce8697DeminimusDate = nullptr;
    TCalcElement* ce8697SimplifiedElection = nullptr;
    TCalcElement* ce8697Income = nullptr;
    TCalcElement* ce8697Recomputed = nullptr;
    TCalcElement* ce8697Tax = nullptr;
    TCalcElement* ce8697Interest = nullptr;
    // Handed over: the return's unextended due date, the date the
    // interest runs to ("mm/dd/yy").
    TCalcElement* ce8697DueDate = nullptr;
    TLookBackLines Lines;

    // The columns of so8697Years in the form's order of lines.
    static QStringList YearColumns();
    // Those the preparer enters (lines 3 and 6 are figured).
    static QStringList EnteredYearColumns();
    // The columns of so8697Simplified in the form's order of lines.
    static QStringList SimplifiedColumns();
    // The columns of so8697Contracts and of its nested table of years.
    static QStringList ContractColumns();
    static QStringList ContractYearColumns();
    // A contract's years (none for a row out of range).
    TCalcSchedule* ContractYears(int row) const;
    // Rows of so8697Contracts holding an entry that go on the schedule
    // named: the schedule of Part I or of Part II (whichever part is in use,
    // UsesSimplifiedMethod), of contracts or of Schedules K-1 (fromK1), and
    // under Part II of regular or of alternative minimum taxable income.
    enum class TContractSchedule { Regular, RegularFromK1, Simplified, SimplifiedFromK1, AMT, AMTFromK1 };
    QList<int> ContractRows(TContractSchedule schedule) const;
    // The schedule's title as the IRS gives it.
    static QString ScheduleCaption(TContractSchedule schedule);
    static bool FromK1(TContractSchedule schedule);
    // A year column's caption, as the schedules word it (without the
    // letter, which differs between them).
    static QString ContractYearCaption(const QString& column);
    // The year columns a contract's schedule carries, in its order.
    static QStringList ScheduleYearColumns(TContractSchedule schedule);
    // The schedule a contract row goes on.
    TContractSchedule ScheduleOf(int row) const;
    // The rows of a table holding an entry.
    static QList<int> RowsWithEntries(TCalcSchedule* table);
    // The totals of Part I's prior years: lines 7 and 8 (empty while no
    // year holds an interest).
    QString TotalInterestDue() const;
    QString TotalInterestRefunded() const;
    // A column's total over the rows holding an entry (empty: none holds one).
    static QString Total(TCalcSchedule* table, const QString& column);
    // Part II is the part in use: it holds an entry and Part I none.
    bool UsesSimplifiedMethod() const;

    bool FilingSeparately() const;
    // The de minimis exception is elected (the answer is Yes).
    bool DeminimusElected() const;

    // The filing year's computation, then lines 3 and 6 of each prior year;
    // the interest the return takes is the preparer's entry, else the net
    // of the prior years' interest due and refunded of both parts.
    void Calc8697Part1(const TLookBackReturnValues& getReturnValues);
    QString Form8697InterestDue() const;
    // Each year's look-back is figured when a contract ends: nothing carries.
    void Rollover();
};

extern TDm8697* Dm8697;
