#pragma once
// Form 1118, the foreign tax credit of a corporation: one 1118 per category
// of income (and sanctioned or treaty country, where the category needs
// one), each with its Schedule A and B rows by foreign corporation or
// single-line code, Schedules C to E and I nested in those, Schedule G's
// reductions; Schedule H apportioned once for all categories; Schedule L's
// redeterminations per category. The module computes the row and column
// totals, the currency conversion, Schedule B's limitation and the credit
// it hands the return; what would be a product of its own (the
// apportionment inputs of Schedule H, the tiered-corporation detail) is
// entered.
//
// The records are the block "hb1118": the 1120 file keeps the block, the
// 990 file (for the 990-T of a corporation) each record under its own tag.

#include "host/runtime/calc/DataModule.h"

#include <QString>
#include <QStringList>

#include <memory>

class QObject;
class TCalcSchedule;
class TQoformInfo;
class TDm1118;

// Schedule H Part 1: the records of one product line, by ID ("Worldwide",
// "FrgnSrcTpGross-GEN" ...), made for every line and category the schedule
// shows.
class Tclc1118SchHPart1 {
public:
    explicit Tclc1118SchHPart1(TDm1118& owner) : FOwner(owner) {}
    // Makes every record the product line's page binds and its categories
    // need; an existing record keeps its figures.
    void CreateAllRecords(int productLine);
    // The record's row in the product line's records, -1 when absent.
    int FindID(int productLine, const QString& id) const;
    // Research and experimental deductions apportioned to the category over
    // every product line (line 6 column 7), whole dollars.
    qint64 GetTotalRandE(const QString& category) const;

private:
    TDm1118& FOwner;
};

// Schedule H Parts 2 and 3: the records of so1118SchHPart2 by ID ("Total",
// "Sec1861", "OtherSpec", "Excluded", "Apportion", "Sec245A-" + category,
// "Other-" + category, "Total-" + category).
class Tclc1118SchHPart2 {
public:
    explicit Tclc1118SchHPart2(TDm1118& owner) : FOwner(owner) {}
    void CreateAllRecords();
    int FindID(const QString& id) const;
    // The sum, over the records whose ID begins with prefix, of the columns
    // named between "$" signs ("$InterestNonFi$InterestFinan$").
    qint64 GetColumnTotal(const QString& idPrefix, const QString& columns) const;
    // Part "2" or "3": the category's deductions other than those of section
    // 245A dividends, apportioned to it.
    qint64 GetTotalOtherApportionment(const QString& part, const QString& category) const;

private:
    TDm1118& FOwner;
};

// Schedule L Parts 3 and 4: one row per back year, each with its nine tax
// types ("901", "951(a)", "960(a)", "951A", "960(d)", "960(b)", "902",
// "FTC", "US") in its nested table soTaxTypes.
class Tclc1118SchLChanges {
public:
    explicit Tclc1118SchLChanges(TCalcSchedule* changes) : FChanges(changes) {}
    static const QStringList& TaxTypeCodes();
    void CreateAllTaxTypes(int row);
    // The tax type's row in the back year's tax types, -1 when absent.
    int FindTaxType(int row, const QString& type) const;
    // The types holding an amount, joined by ", ".
    QString GetTaxTypes(int row) const;
    // column: "Redetermined", "Return" or "Difference".
    qint64 GetTotal(int row, const QString& column) const;

private:
    TCalcSchedule* FChanges;
};

// Schedule B Part 1: the currency conversion of one Schedule A row's taxes.
// Made on no table; the grid dialog sets it and asks for the totals.
class Tclc1118SchBCurrConv {
public:
    void SetTable(TCalcSchedule* table) { FTable = table; }
    TCalcSchedule* Table() const { return FTable; }
    // Each row's dollars: the foreign amount divided by the rate (foreign
    // currency units to the dollar), rounded; the total of the dollars.
    void CalcTotals();
    qint64 GetTotal() const { return FTotal; }

private:
    TCalcSchedule* FTable = nullptr;
    qint64 FTotal = 0;
};

class TDm1118 final : public TControlledDataModule {
public:
    TDm1118();
    ~TDm1118() override;

    TCalcNul* hb1118 = nullptr;
    // Entries of the whole form: the boycott reduction, the Schedule H
    // category and method, and the 1118 being worked on.
    TSimpleHeader* io1118Misc = nullptr;
    TCalcElement* ce1118Boycott = nullptr;
    TCalcElement* ce1118SchHCategory = nullptr;
    TCalcElement* ce1118SchHPart2Method = nullptr;  // "Tax" or "Alt"
    TCalcElement* ce1118CurrCategory = nullptr;
    TCalcElement* ce1118CurrCountry = nullptr;
    TCalcElement* ce1118CurrPaidOrAccrued = nullptr;

    // One row per Form 1118, with the nested soSchAandSchB (and in each of its
    // rows soCurrConv, soTiered, soOthInc, soOthDeduc), soSchI (with soNotes
    // per row) and soNotes.
    TEmbeddedSchHeader* io1118 = nullptr;
    TCalcSchedule* so1118 = nullptr;
    TEmbeddedSchHeader* io1118Corp = nullptr;
    TCalcSchedule* so1118Corp = nullptr;
    // Schedule H Part 1: one row per product line, its records nested (soRecs).
    TEmbeddedSchHeader* io1118SchHPart1 = nullptr;
    TCalcSchedule* so1118SchHPart1 = nullptr;
    TEmbeddedSchHeader* io1118SchHPart2 = nullptr;
    TCalcSchedule* so1118SchHPart2 = nullptr;
    // Schedule L: one row per category and country, with soIncrease,
    // soDecrease, soChanges (each change with its soTaxTypes) and
    // soContested, Part V's contested taxes a provisional credit was claimed
    // for: "BackYear", "CorpID" (the payor), "RefID" (the contested tax's
    // reference ID), "Country", "Claimed" (the amount provisionally claimed),
    // "Ongoing" and "Resolved" (boxes), "ResolvedDate" and "Refund" (tax
    // refunded or additional tax paid) of the year.
    TEmbeddedSchHeader* io1118SchL = nullptr;
    TCalcSchedule* so1118SchL = nullptr;

    // Calculated, never stored.
    TCalcElement* ce1118TaxCredit = nullptr;  // the credit the return takes
    TCalcElement* ce1118951A = nullptr;
    TCalcElement* ce1118FB = nullptr;
    TCalcElement* ce1118PAS = nullptr;
    TCalcElement* ce1118GEN = nullptr;
    TCalcElement* ce1118901j = nullptr;
    TCalcElement* ce1118RBT = nullptr;
    TCalcElement* ce1118CategoryTotal = nullptr;
    // Schedule B Part III line 8: the category total held to the tax the
    // credit is allowed against, before the boycott reduction.
    TCalcElement* ce1118CreditBeforeBoycott = nullptr;
    TCalcElement* ce1118SchHPart2Deducs = nullptr;
    TCalcElement* ce1118SchHPart2Sec245A = nullptr;
    TCalcElement* ce1118SchHPart3Sec245A = nullptr;
    // Handed over by the return: the U.S. income tax against which the
    // credit is allowed (Schedule B Part II line 10 of every 1118).
    TCalcElement* ce1118TaxInput = nullptr;
    // The return's taxable income before the NOL and special deductions (line 8a).
    TCalcElement* ce1118IncomeInput = nullptr;

    // The pages of the schedules, which the list page and the schedules turn
    // to; both returns show them as detail pages of this module.
    TQoformInfo* Input1118SchA = nullptr;
    TQoformInfo* Input1118SchC = nullptr;
    TQoformInfo* Input1118SchD = nullptr;
    TQoformInfo* Input1118SchE = nullptr;
    TQoformInfo* Input1118SchG = nullptr;
    TQoformInfo* Input1118SchHPart1 = nullptr;
    TQoformInfo* Input1118SchHPart2 = nullptr;
    TQoformInfo* Input1118SchI = nullptr;
    TQoformInfo* Input1118SchL = nullptr;

    std::unique_ptr<Tclc1118SchHPart1> clcSchHPart1;
    std::unique_ptr<Tclc1118SchHPart2> clcSchHPart2;

    // Every table's totals, each 1118's Schedule B limitation against the
    // tax handed over, the category totals and the credit. sender: unused,
    // the pages pass none.
    void CalculateAllSchedules(QObject* sender = nullptr);
    // The same, skipped while nothing it reads or writes changed since it
    // last ran: a return's recalculation right after a page's finds the
    // figures already made.
    void CalculateUnlessCurrent();

    // ---- rows, negative when absent
    int GetCorpIndex(const QString& id) const;
    int FindCorpIDIndex(int id) const;
    int FindCategory(const QString& code) const;
    int FindSchLCategory(const QString& category, const QString& country) const;

    // ---- texts
    // The category and country of so1118's row (table: none), or of the 1118
    // being worked on for row -1: "GEN", "901j - Cuba" ...
    QString GetCategoryAndCountry(int row, TCalcSchedule* table = nullptr) const;
    QString GetCategoryAndCountryHint(int row) const;
    QString GetLongCategoryName(const QString& code) const;
    QString GetEINorRefID(int corpRow) const;
    QString GetCorpCurrency(const QString& id) const;
    QString GetSchCSubsectionText(const QString& code) const;
    QString GetCurrencyName(const QString& currency) const;
    // what: "Abbr" (the ISO code) or "Name".
    QString GetCurrency(const QString& country, const QString& what) const;

    // ---- answers
    bool NeedsCatCountry(const QString& code) const;
    bool QualifyingB2GCategory(const QString& code) const;
    bool QualifyingHTKOCategory(const QString& code) const;
    bool QualifyingSchDCategory(const QString& code) const;
    bool Input1118ListGetInUse() const;

    int GetNewCorpID() const;

    // ---- line lists
    // The categories of the return's 1118s, each "category" or "category -
    // country" (withUSSource: "US Src" first, for Schedule H Part 2), each
    // once; sorted: in the order of the category codes.
    QStringList GetAllCategoriesAndCountries(bool withUSSource, bool sorted) const;
    // combo: the combo's items; else code, tab, description.
    QStringList GetAllSchCIncomeGroupNames(bool combo) const;
    QStringList GetAllSchBFormsAndLines() const;
    QStringList GetAllCurrencyCodes() const;
    // The category codes of the year, each code, tab, caption.
    static const QStringList& CategoryCodes();

    // ---- nested tables; none when the row is not there
    TCalcSchedule* Getso1118SchAandSchB(int row) const;
    // A column of the 1118's Schedule A and B rows, totalled (Schedule B
    // Part I's totals line): "" while no row holds a figure.
    QString SchAandSchBTotal(int row, QStringView column) const;
    TCalcSchedule* Getso1118Notes(int row) const;
    TCalcSchedule* GetsoSchI(int row) const;
    TCalcSchedule* GetsoSchINotes(int row, int schIRow) const;
    TCalcSchedule* GetsoSchAOthInc(int row, int schARow) const;
    TCalcSchedule* GetsoSchAOthDeduc(int row, int schARow) const;
    TCalcSchedule* GetsoSchBCurrConv(int row, int schARow) const;
    TCalcSchedule* GetsoSchETiered(int row, int schARow) const;
    TCalcSchedule* GetsoSchHPart1Recs(int productLine) const;
    TCalcSchedule* Getso1118SchLIncrease(int row) const;
    TCalcSchedule* Getso1118SchLDecrease(int row) const;
    TCalcSchedule* Getso1118SchLChanges(int row) const;
    TCalcSchedule* Getso1118SchLContested(int row) const;
    TCalcSchedule* GetsoSchLTaxTypes(TCalcSchedule* changes, int row) const;

    // ---- compaction when a page is left: rows nothing was entered in go
    void PackSchHPart1Records();
    void PackSchHPart2Records();
    void PackSchIPart1Records(int row);

    // Next year: the categories, corporations and product lines stay, the
    // year's figures go; each 1118's unused foreign taxes become its
    // carryover (Schedule B Part II line 5).
    void Rollover();

private:
    std::unique_ptr<QObject> FDescriptors;
    // What the last whole calculation left: the tables' change clock, the
    // year, and the text of every element of the module.
    struct TCalculated {
        quint64 Clock = 0;
        int Year = 0;
        std::vector<QString> Texts;
    };
    TCalculated FCalculated;
    std::vector<const TCalcElement*> FElements;
    TCalculated Snapshot() const;
};

extern TDm1118* Dm1118;
