#pragma once
// Schedule K-2 of a partnership or S corporation (Parts II and III and the
// Part I attachments the pages take): the categories the client uses, the
// line rows of gross income and deductions by country or code and category
// or sourcing, the foreign taxes, the splitter arrangements, the research,
// high-tax, asset, FDII, other-tax and oil and gas detail. The module
// computes the row and column totals; everything a preparer reports is
// entered. Every table has its own ID counter, stored with the records, so
// an ID is never handed out twice, even after its row was deleted.
//
// The records are the block "hbSchK2", which a pass-through client's data
// file keeps.

#include "host/runtime/calc/DataModule.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QObject;
class TCalcSchedule;
class TQoformInfo;
class TDmSchK2;

// What the fixed-grid calculators give for "all other categories".
inline const QString OTHER_CAT = QStringLiteral("Other");

// The Part II lines by number ("1" to "55"), with their identifiers and the
// year's descriptions.
class TTransferToK2 {
public:
    // The six lines of Part III Section 4 line 2 (reductions of taxes), in
    // identifier order.
    static const QStringList REDUC_LINE_IDS;
    static QString GetLineDescription(const QString& lineNumber);
    // The identifier of a line number, empty for no line of the schedule.
    static QString GetLineID(const QString& lineNumber);
    // The line number of an identifier, empty for no line.
    static QString GetLineNumber(const QString& lineID);
};

// The deduction lines the deductions page takes (25 to 48).
class TTransferK2Deducs {
public:
    static const QStringList K2Ded_LineID;
};

class TclcK2AllIncome {
public:
    // The gross income lines reported as totals only, no country or code:
    // line numbers between "$" signs.
    static const QString dlTotalsLineOnly;
};

// The fixed grid of one page: one row per line and category of
// soThis (ID, LineID, Category, Amount); the line's total is the row of
// LineID + "CatTot" with no category. Other categories (those the page has
// no column for) are rows the preparer generates in the other-category
// dialog.
class TclcK2Grid {
public:
    TclcK2Grid(TDmSchK2& owner, TCalcSchedule* const& table) : FOwner(owner), FTable(table) {}
    virtual ~TclcK2Grid() = default;
    virtual const QStringList& LineIDs() const = 0;
    // The categories with a column of their own on the page.
    virtual const QStringList& Columns() const = 0;
    virtual QString GetLineNumber(const QString& lineID) const = 0;
    virtual QString GetLineDescription(const QString& lineNumber) const = 0;
    // The module's ID counter of the grid's rows.
    virtual TCalcElement* Counter() const = 0;
    // Whether the category counts as "other" on these lines.
    virtual bool IsOtherCategory(const QString& category) const;
    // The row, -1 when absent.
    int FindRecord(const QString& lineID, const QString& category) const;
    // With OTHER_CAT: the sum over the line's other categories; otherwise
    // the category's own amount. Empty when nothing was entered.
    QString GetOtherCatTotal(const QString& lineID, const QString& category) const;
    // Makes every line and column row and every total row; twice adds nothing.
    void CreateAllRecords();
    // The line totals (and any line figured from others).
    virtual void Calculate();

protected:
    TDmSchK2& FOwner;
    TCalcSchedule* const& FTable;
};

class TclcK2Assets final : public TclcK2Grid {
public:
    using TclcK2Grid::TclcK2Grid;
    TCalcElement* Counter() const override;
    static const QStringList K2_LineID;
    // The form's number of a line and the description of a line number,
    // without a module (the print pages lay the lines out from them).
    static QString NumberOf(const QString& lineID);
    static QString DescriptionOf(const QString& lineNumber);
    const QStringList& LineIDs() const override { return K2_LineID; }
    const QStringList& Columns() const override;
    QString GetLineNumber(const QString& lineID) const override;
    QString GetLineDescription(const QString& lineNumber) const override;
    // Line 6a is line 1 less lines 3, 4 and 5, category by category.
    void Calculate() override;
};

class TclcK2FDII final : public TclcK2Grid {
public:
    using TclcK2Grid::TclcK2Grid;
    TCalcElement* Counter() const override;
    static const QStringList K2_LineID;
    // The form's number of a line and the description of a line number,
    // without a module (the print pages lay the lines out from them).
    static QString NumberOf(const QString& lineID);
    static QString DescriptionOf(const QString& lineNumber);
    const QStringList& LineIDs() const override { return K2_LineID; }
    const QStringList& Columns() const override;
    QString GetLineNumber(const QString& lineID) const override;
    QString GetLineDescription(const QString& lineNumber) const override;
};

class TclcK2OthTax final : public TclcK2Grid {
public:
    using TclcK2Grid::TclcK2Grid;
    TCalcElement* Counter() const override;
    static const QStringList K2_LineID;
    // The form's number of a line and the description of a line number,
    // without a module (the print pages lay the lines out from them).
    static QString NumberOf(const QString& lineID);
    static QString DescriptionOf(const QString& lineNumber);
    const QStringList& LineIDs() const override { return K2_LineID; }
    const QStringList& Columns() const override;
    QString GetLineNumber(const QString& lineID) const override;
    QString GetLineDescription(const QString& lineNumber) const override;
    // On these lines "951A" has a column of its own.
    bool IsOtherCategory(const QString& category) const override;
};

// The grid dialogs' totals: made on no table, the dialog sets it.
class TclcK2Assets10per {
public:
    void SetTable(TCalcSchedule* table) { FTable = table; }
    void CalcTotals();
    qint64 GetTotalBus() const { return FBus; }
    qint64 GetTotalInv() const { return FInv; }
    qint64 GetTotalPas() const { return FPas; }

private:
    TCalcSchedule* FTable = nullptr;
    qint64 FBus = 0, FInv = 0, FPas = 0;
};

class TclcK2AssetsCFC {
public:
    void SetTable(TCalcSchedule* table) { FTable = table; }
    void CalcTotals();
    qint64 GetTotal() const { return FTotal; }

private:
    TCalcSchedule* FTable = nullptr;
    qint64 FTotal = 0;
};

class TclcK2Loans {
public:
    void SetTable(TCalcSchedule* table) { FTable = table; }
    void CalcTotals();
    qint64 GetTotal() const { return FTotal; }
    qint64 GetTotalExpense() const { return FExpense; }

private:
    TCalcSchedule* FTable = nullptr;
    qint64 FTotal = 0, FExpense = 0;
};

class TclcK2Redeter {
public:
    explicit TclcK2Redeter(TDmSchK2& owner) : FOwner(owner) {}
    // The dates a redetermination's taxes were paid or refunded, as the
    // preparer typed them separated by commas: each one a row of the
    // redetermination's soPaidDates, in order; the text is kept in
    // CombinedPaidDates.
    void SeparateDates(int row, const QString& text);

private:
    TDmSchK2& FOwner;
};

class TDmSchK2 final : public TControlledDataModule {
public:
    TDmSchK2();
    ~TDmSchK2() override;

    TCalcNul* hbSchK2 = nullptr;

    // Entries of the whole schedule and the ID counters, one per table.
    TSimpleHeader* ioK2Misc = nullptr;
    TCalcElement* ceK2TaxesPorA = nullptr;  // "P" or "A"
    TCalcElement* ceK2ReducMineralTT = nullptr;
    TCalcElement* ceK2ReducBoycottTT = nullptr;
    TCalcElement* ceK2ReducPenaltyTT = nullptr;
    TCalcElement* ceK2ReducSplitterTT = nullptr;
    TCalcElement* ceK2ReducCorpDistribTT = nullptr;
    TCalcElement* ceK2ReducOtherTT = nullptr;
    TCalcElement* ceK2IncomeID = nullptr;
    TCalcElement* ceK2IncomeOtherID = nullptr;
    TCalcElement* ceK2TaxTransID = nullptr;
    TCalcElement* ceK2TaxesID = nullptr;
    TCalcElement* ceK2ReducID = nullptr;
    TCalcElement* ceK2RedeterID = nullptr;
    TCalcElement* ceK2SplitSusID = nullptr;
    TCalcElement* ceK2SplitUnID = nullptr;
    TCalcElement* ceK2DeducID = nullptr;
    TCalcElement* ceK2RandESHID = nullptr;
    TCalcElement* ceK2DeducOtherID = nullptr;
    TCalcElement* ceK2RandERcptsID = nullptr;
    TCalcElement* ceK2RandESICTotalsID = nullptr;
    TCalcElement* ceK2HighTaxID = nullptr;
    TCalcElement* ceK2AssetsID = nullptr;
    TCalcElement* ceK2FDIIID = nullptr;
    TCalcElement* ceK2OthTaxID = nullptr;
    TCalcElement* ceK2GasNOilID = nullptr;
    TCalcElement* ceK2GasNOilPart1ID = nullptr;
    TCalcElement* ceK2PersPropID = nullptr;
    // Part I, the attachments the preparer alone knows of ("Y" when
    // checked) and the two Yes/No questions of the partnership's page ("Y",
    // "N", empty when unanswered).
    TCalcElement* ceK2Sec267A = nullptr;
    TCalcElement* ceK2Form5471 = nullptr;
    TCalcElement* ceK2Form8858 = nullptr;
    TCalcElement* ceK2OtherForms = nullptr;
    TCalcElement* ceK2OtherInternational = nullptr;
    TCalcElement* ceK2FrgnWHPship = nullptr;
    TCalcElement* ceK2DerivDealer = nullptr;
    // Part I, the attachments whose schedules the module keeps: "Y" when the
    // schedule has rows, figured by UpdatePart1Boxes, never stored.
    TCalcElement* ceK2PersPropSale = nullptr;
    TCalcElement* ceK2FrgnGasTax = nullptr;
    TCalcElement* ceK2Splitter = nullptr;
    TCalcElement* ceK2FrgnTaxTrans = nullptr;
    TCalcElement* ceK2HighTaxed = nullptr;
    TCalcElement* ceK2SHLoans = nullptr;

    // Categories used: Category, CategoryCountry.
    TEmbeddedSchHeader* ioK2Categories = nullptr;
    TCalcSchedule* soK2Categories = nullptr;
    // Part II Section 1: lines other than 20, and line 20.
    TEmbeddedSchHeader* ioK2Income = nullptr;
    TCalcSchedule* soK2Income = nullptr;
    TEmbeddedSchHeader* ioK2IncomeOther = nullptr;
    TCalcSchedule* soK2IncomeOther = nullptr;
    // Part II Section 2: lines other than 32 and 49, line 32, line 49.
    TEmbeddedSchHeader* ioK2Deduc = nullptr;
    TCalcSchedule* soK2Deduc = nullptr;
    TEmbeddedSchHeader* ioK2RandESH = nullptr;
    TCalcSchedule* soK2RandESH = nullptr;
    TEmbeddedSchHeader* ioK2DeducOther = nullptr;
    TCalcSchedule* soK2DeducOther = nullptr;
    // Part I line 4 and Part III Section 4 lines 1 to 3.
    TEmbeddedSchHeader* ioK2TaxTrans = nullptr;
    TCalcSchedule* soK2TaxTrans = nullptr;
    TEmbeddedSchHeader* ioK2Taxes = nullptr;
    TCalcSchedule* soK2Taxes = nullptr;
    TEmbeddedSchHeader* ioK2Reduc = nullptr;
    TCalcSchedule* soK2Reduc = nullptr;
    TEmbeddedSchHeader* ioK2Redeter = nullptr;
    TCalcSchedule* soK2Redeter = nullptr;
    // Part I line 3.
    TEmbeddedSchHeader* ioK2SplitSus = nullptr;
    TCalcSchedule* soK2SplitSus = nullptr;
    TEmbeddedSchHeader* ioK2SplitUn = nullptr;
    TCalcSchedule* soK2SplitUn = nullptr;
    // Part III Section 1.
    TEmbeddedSchHeader* ioK2RandERcpts = nullptr;
    TCalcSchedule* soK2RandERcptsFromSchH = nullptr;
    TEmbeddedSchHeader* ioK2RandESICTotals = nullptr;
    TCalcSchedule* soK2RandESICTotals = nullptr;
    // Part I line 5.
    TEmbeddedSchHeader* ioK2HighTax = nullptr;
    TCalcSchedule* soK2HighTax = nullptr;
    // Part III Sections 2, 3 and 5: the fixed grids.
    TEmbeddedSchHeader* ioK2Assets = nullptr;
    TCalcSchedule* soK2Assets = nullptr;
    TEmbeddedSchHeader* ioK2FDII = nullptr;
    TCalcSchedule* soK2FDII = nullptr;
    TEmbeddedSchHeader* ioK2OthTax = nullptr;
    TCalcSchedule* soK2OthTax = nullptr;
    // The stock of lines 7 and 8, by corporation.
    TEmbeddedSchHeader* ioK2Assets10per = nullptr;
    TCalcSchedule* soK2Assets10per = nullptr;
    TEmbeddedSchHeader* ioK2AssetsCFC = nullptr;
    TCalcSchedule* soK2AssetsCFC = nullptr;
    // Part I lines 1 and 10.
    TEmbeddedSchHeader* ioK2LoansFromSH = nullptr;
    TCalcSchedule* soK2LoansFromSH = nullptr;
    TEmbeddedSchHeader* ioK2LoansToSH = nullptr;
    TCalcSchedule* soK2LoansToSH = nullptr;
    TEmbeddedSchHeader* ioK2PersProp = nullptr;
    TCalcSchedule* soK2PersProp = nullptr;
    // Part I line 2: categories, each with its corporations (soPart1), each
    // with its twelve lines (soLines).
    TEmbeddedSchHeader* ioK2GasNOil = nullptr;
    TCalcSchedule* soK2GasNOil = nullptr;

    TQoformInfo* InputK2Categories = nullptr;
    TQoformInfo* InputK2Income = nullptr;
    TQoformInfo* InputK2Deducs = nullptr;
    TQoformInfo* InputK2Taxes = nullptr;
    TQoformInfo* InputK2Splitter = nullptr;
    TQoformInfo* InputK2RandE = nullptr;
    TQoformInfo* InputK2HighTax = nullptr;
    TQoformInfo* InputK2Assets = nullptr;
    TQoformInfo* InputK21065OthTax = nullptr;
    TQoformInfo* InputK21065FDII = nullptr;
    TQoformInfo* InputK2GasNOil = nullptr;
    // The pages of the sections only the partnership's schedule has (Part
    // III Sections 3 and 5): an S corporation's schedule has no such lines.
    bool PartnershipOnly(const TQoformInfo* page) const
    {
        return page && (page == InputK21065OthTax || page == InputK21065FDII);
    }

    std::unique_ptr<TclcK2Assets> clcAssets;
    std::unique_ptr<TclcK2FDII> clcFDII;
    std::unique_ptr<TclcK2OthTax> clcOthTax;
    std::unique_ptr<TclcK2Redeter> clcRedeter;

    // Row and column totals of every table. sender: unused, the pages pass none.
    void CalculateAllSchedules(QObject* sender = nullptr);

    // The Part I boxes of the schedules the module keeps, from their rows.
    void UpdatePart1Boxes();

    // The ID of a new row: the counter moves on by one, so no ID comes twice.
    QString NextID(TCalcElement* counter);

    // Rows, negative when absent.
    int FindK2ID(TCalcSchedule* table, const QString& id) const;
    int FindK2SchIPart1ID(TCalcSchedule* corporations, const QString& part1ID) const;
    int FindK2SchIPart1Line(int category, int corporation, const QString& lineID) const;

    // The corporations of an oil and gas category; the lines of one.
    TCalcSchedule* GetsoK2SchIPart1(int category) const;
    TCalcSchedule* GetsoK2SchIPart1Lines(int category, int corporation) const;
    // The twelve line identifiers of a corporation, in form order.
    static const QStringList& GasNOilLineIDs();
    // Adds a corporation with its twelve lines to a category; its row.
    int AddGasNOilCorporation(int category, const QString& codeOrCountry);

    void CreateAllAssetRecs() { clcAssets->CreateAllRecords(); }
    void CreateAllFDIIRecs() { clcFDII->CreateAllRecords(); }
    void CreateAllOthTaxRecs() { clcOthTax->CreateAllRecords(); }
    // Corporations nothing was entered for go, then categories left with
    // neither corporations nor figures.
    void PackSchK2GasNOilRecs();
    // The line 32 SICs' totals for Part III Section 1 line 2: one row per
    // SIC of line 32 (Form "K-2"), its Amount the SIC's line 32 total; a
    // SIC no longer on line 32 loses its row; the preparer's rows stay.
    void UpdateRandESHSICForm();

    // Texts.
    static const QStringList& TaxTypeCodes();
    QString GetTaxTypeDescription(const QString& code) const;
    // what: "Long" or "Short".
    QString GetReducLineDesc(const QString& id, const QString& what) const;
    // The tax type the preparer gave the reduction line.
    QString GetReducTaxType(const QString& id) const;
    TCalcElement* ReducTaxTypeElement(const QString& id) const;
    // The line a new reduction row takes: of the lines no row has yet, the
    // first with a tax type, else the first; empty when every line is taken.
    QString DefaultReducLine() const;
    // The categories used, "category" or "category(country" (with
    // withUSSource "U.S. source" and "Sourced by SH" first), each once;
    // sorted: in the order of the category codes.
    QStringList GetAllCategoriesAndCountries(bool withUSSource, bool sorted) const;
    // The used categories that are "other" on some fixed grid ("951A",
    // "901j..." and "RBT ..."), entries as above.
    QStringList GetAllOtherCategoriesAndCountries() const;

    // The sum of "Amount2" over the notes of the group "K2Sec743bBasisAdj"
    // in the return's notes table (those without text too): the 743(b)
    // basis adjustments.
    static qint64 GetSec743bBasisAdjTotal(const TCalcSchedule* notes);

    // Next year: the categories, the line rows with their identities and
    // descriptions stay, the year's figures go.
    void Rollover();

private:
    std::unique_ptr<QObject> FDescriptors;
    std::vector<TQoformInfo*> Pages() const;
};

extern TDmSchK2* DmSchK2;
