/*
 * Works out each shareholder's share of the Schedule K-2 amounts on Schedule K-3 and keeps the K-3
 * tables in step with the K-2 tables and the shareholder list. Each K-3 section is an outer table
 * with one row per SHID, and each such row holds an inner table keyed by K-2 row ID; Sections
 * pairs each outer table with its K-2 table and the columns it shares. CalculateAllSchedules first
 * gives every outer table a row for each shareholder and reads each K-2 section once. It then
 * multiplies each shareholder's K-2 amounts by that shareholder's percentage, keeps any override
 * the preparer entered, and fills the asset totals, high-taxed items and gas-and-oil tables. The
 * current shareholder is held in a loose element and sets the current row of every outer table, so
 * input pages reach only that shareholder's rows; a shareholder with no row is given emptied
 * tables from K3NoShareholder.
 */
#include "host/fedforms/Dmschk3calc.h"

#include "host/app/Return.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/FedFormRecords.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <optional>

using namespace CalcDef;
using namespace Qt::StringLiterals;

// The module's instance. A TK3AssetOthCatHelper built with no owner uses it, and it is handed with
// the module to FedRecords::Register and Unregister.
TDmSchK3* DmSchK3 = nullptr;

namespace {

// An amount of a K-3 row: its name (empty for a row of one amount, whose
// columns are Clc, Ovr and Amount) and the K-2 column it shares.
struct TK3Amount {
    QString Name;
    QString K2Column;
    // Column names of an amount: for Name "USSrc" they are USSrcClc, USSrcOvr and USSrc, and for
    // an empty Name they are Clc, Ovr and Amount, matching what K3RowColumns builds.
    QString Clc() const { return Name + u"Clc"_s; }
    QString Ovr() const { return Name + u"Ovr"_s; }
    QString Result() const { return Name.isEmpty() ? u"Amount"_s : Name; }
};

// The eleven amounts of a high-taxed income item, a K-3 row each.
const QStringList& K3HighTaxAmounts()
{
    // Static, so the list is built once and the returned reference stays valid. CalcHighTax makes
    // one inner row per name for every K-2 high-tax item and reads the K-2 column of the same
    // name.
    static const QStringList names = {u"WHHighIncome"_s, u"WHHighExp"_s,    u"WHHighTax"_s, u"WHLowIncome"_s,
                                      u"WHLowExp"_s,     u"WHLowTax"_s,     u"WHNoneIncome"_s, u"WHNoneExp"_s,
                                      u"OtherIncome"_s,  u"OtherExp"_s,     u"OtherTax"_s};
    return names;
}

// Reads a cell's text and gives an empty string for a null table or a row out of range, so callers
// may pass the -1 of a failed lookup straight in.
QString K3Cell(TCalcSchedule* table, int row, QStringView column)
{
    if (!table || row < 0 || row >= table->RowCount())
        return {};
    return table->GetSchItem(row, column)->Text();
}

// Writes only a change, so that a recalculation of what is already there
// leaves the client's file unchanged.
void K3SetCell(TCalcSchedule* table, int row, QStringView column, const QString& value)
{
    ICalcElement* cell = table->GetSchItem(row, column);
    if (cell->Text() != value)
        cell->SetText(value);
}

// Gives the inner table of an outer row, which is the row's first embedded table. It returns null
// for a null table, a row out of range (including FindSHID's -1) or a table with no embedded
// tables.
TCalcSchedule* K3Nested(TCalcSchedule* table, int row)
{
    if (!table || row < 0 || row >= table->RowCount() || table->GetEmbSchCount() == 0)
        return nullptr;
    return table->GetEmbSch(row, 0);
}

// Builds an inner table's columns: K2ID first, then each amount's Clc, Ovr and result columns,
// then any nested tables. For {u"Frgn", u"Dollars"} this gives K2ID, FrgnClc, FrgnOvr, Frgn,
// DollarsClc, DollarsOvr, Dollars.
std::vector<TCalcDef> K3RowColumns(std::initializer_list<const char16_t*> amounts, std::vector<TCalcDef> nested = {})
{
    std::vector<TCalcDef> columns = {Col(u"K2ID"_s)};
    for (const char16_t* name : amounts) {
        const TK3Amount amount{QString::fromUtf16(name), {}};
        columns.push_back(Col(amount.Clc()));
        columns.push_back(Col(amount.Ovr()));
        columns.push_back(Col(amount.Result()));
    }
    for (TCalcDef& table : nested)
        columns.push_back(std::move(table));
    return columns;
}

// One unnamed amount gives the columns K2ID, Clc, Ovr and Amount.
std::vector<TCalcDef> K3OneAmount() { return K3RowColumns({u""}); }
std::vector<TCalcDef> K3Sources() { return K3RowColumns({u"USSrc", u"FrgnSrc", u"SHSrc"}); }
std::vector<TCalcDef> K3HighTaxColumns() { return Cols({u"K2ID", u"LineID", u"Clc", u"Ovr", u"Amount"}); }
std::vector<TCalcDef> K3NotesColumns() { return Cols({u"Group", u"FormID", u"Description", u"Amount2", u"Explanation"}); }
std::vector<TCalcDef> K3IntlOvrColumns() { return Cols({u"FormID", u"Clc", u"Ovr", u"Amount"}); }
std::vector<TCalcDef> K3SplitUnColumns()
{
    return K3RowColumns({u"PdOrAccrd", u"Income", u"RelatedIncome", u"RelatedTax"});
}
std::vector<TCalcDef> K3GasNOilLineColumns() { return Cols({u"LineID", u"Clc", u"Ovr", u"Amount"}); }
std::vector<TCalcDef> K3GasNOilPart1Columns()
{
    return Cols({u"Part1ID", u"Income", u"Deducs", u"Taxable"},
                {Nested(u"soLines"_s, nullptr, K3GasNOilLineColumns())});
}
// Three levels per shareholder: category rows keyed by K2ID, their Part 1 rows keyed by Part1ID,
// and those rows' lines keyed by LineID. CalcGasNOil and Rollover walk them in that order.
std::vector<TCalcDef> K3GasNOilColumns()
{
    return Cols({u"K2ID", u"SchIPart1Total", u"SchISec907RecapClc", u"SchISec907RecapOvr", u"SchISec907Recap",
                 u"SchIPart2", u"SchICOFromLYClc", u"SchICOFromLYOvr", u"SchICOFromLY"},
                {Nested(u"soPart1"_s, nullptr, K3GasNOilPart1Columns())});
}

// An outer table: one row per shareholder, holding the shareholder's inner table.
TCalcDef K3Outer(const QString& tag, const QString& header, TEmbeddedSchHeader** bindHeader, const QString& name,
                 TCalcSchedule** bindTable, const QString& inner, std::vector<TCalcDef> innerColumns)
{
    // The inner table is the outer row's only nested table, which is what K3Nested reads as
    // embedded table 0.
    return Table(tag, header, bindHeader, name, bindTable,
                 Cols({u"SHID"}, {Nested(inner, nullptr, std::move(innerColumns))}));
}

}  // namespace

// ------------------------------------------------------------------ the sections

struct TDmSchK3::TSection {
    // The outer K-3 table, with one row per shareholder.
    TCalcSchedule* Outer;
    // The K-2 table whose rows the inner tables follow, matched by its ID column against each
    // inner row's K2ID.
    TCalcSchedule* K2Table;
    // The amounts shared. Each one names the K-3 columns and the K-2 column read: {"Gain",
    // "Gains"} reads the K-2 Gains column into GainClc and Gain.
    std::vector<TK3Amount> Amounts;
};

// Built afresh on each call from the current K-2 tables. It is empty when no K-2 module is found,
// so DeleteShareholder, EnsureShareholderRows and Rollover then skip every section table.
std::vector<TDmSchK3::TSection> TDmSchK3::Sections() const
{
    TDmSchK2* k2 = K2();
    if (!k2)
        return {};
    // The K-2 line rows keep the preparer's amount in Ovr; the other
    // tables name their amounts.
    const std::vector<TK3Amount> entered = {{QString(), u"Ovr"_s}};
    // For K-2 tables whose single amount column is named Amount.
    const std::vector<TK3Amount> amount = {{QString(), u"Amount"_s}};
    const std::vector<TK3Amount> sources = {
        {u"USSrc"_s, u"USSrc"_s}, {u"FrgnSrc"_s, u"FrgnSrc"_s}, {u"SHSrc"_s, u"SHSrc"_s}};
    return {
        {soK3Income, k2->soK2Income, entered},
        {soK3IncomeOther, k2->soK2IncomeOther, entered},
        {soK3Deducs, k2->soK2Deduc, entered},
        {soK3DeducsRandE, k2->soK2RandESH, amount},
        {soK3DeducsOther, k2->soK2DeducOther, entered},
        {soK3TaxTrans, k2->soK2TaxTrans, {{u"Frgn"_s, u"TaxFrgnCurr"_s}, {u"Dollars"_s, u"TaxDollars"_s}}},
        {soK3Taxes, k2->soK2Taxes, sources},
        {soK3Reduc, k2->soK2Reduc, sources},
        {soK3Redeter, k2->soK2Redeter, sources},
        {soK3SplitSus, k2->soK2SplitSus, {{u"PdOrAccrd"_s, u"PdOrAccrd"_s}, {u"Income"_s, u"Income"_s}}},
        {soK3SplitUn, k2->soK2SplitUn,
         {{u"PdOrAccrd"_s, u"PdOrAccrd"_s},
          {u"Income"_s, u"Income"_s},
          {u"RelatedIncome"_s, u"RelatedIncome"_s},
          {u"RelatedTax"_s, u"RelatedTax"_s}}},
        {soK3RandERcpts, k2->soK2RandERcptsFromSchH, amount},
        {soK3SICTotals, k2->soK2RandESICTotals, amount},
        {soK3Assets, k2->soK2Assets, amount},
        {soK3PersProp, k2->soK2PersProp,
         {{u"Gain"_s, u"Gains"_s}, {u"TaxPaidUS"_s, u"TaxPaidUS"_s}, {u"TaxPaidFrgn"_s, u"TaxPaidFrgn"_s}}},
    };
}

// ------------------------------------------------------------------ the shareholder

int TSHIntf::Row() const
{
    // Matches on the trimmed SHID and gives -1 for a blank ID or no match. The search runs on each
    // call, so the row follows inserts and deletes.
    TCalcSchedule* table = FOwner.soK3Shareholders;
    if (FSHID.trimmed().isEmpty())
        return -1;
    for (int row = 0; row < table->RowCount(); ++row)
        if (K3Cell(table, row, u"SHID").trimmed() == FSHID.trimmed())
            return row;
    return -1;
}

void TSHIntf::SetSHID(const QString& id)
{
    // The empty percentage element is cleared as well, so no text left in it from the previous
    // shareholder carries over.
    FSHID = id;
    FNoPct->SetText(QString());
}

// Name and number are both read through Row, so each is empty when the current shareholder has no
// row.
QString TSHIntf::GetSHName() const { return K3Cell(FOwner.soK3Shareholders, Row(), u"Name"); }

QString TSHIntf::GetSHNumber() const { return K3Cell(FOwner.soK3Shareholders, Row(), u"IDNumber"); }

// Gives the current shareholder's Pct cell. When there is no row it gives the interface's own
// element instead, cleared on each call, so an edit bound to it never shows a percentage.
ICalcElement* TSHIntf::GetdeSHPct() const
{
    const int row = Row();
    if (row < 0) {
        FNoPct->SetText(QString());
        return FNoPct.get();
    }
    return FOwner.soK3Shareholders->GetSchItem(row, u"Pct");
}

// Count, NameOf and NumberOf address shareholders by row for lists; a row out of range gives empty
// text through K3Cell.
int TSHIntf::Count() const { return FOwner.soK3Shareholders->RowCount(); }
QString TSHIntf::NameOf(int row) const { return K3Cell(FOwner.soK3Shareholders, row, u"Name"); }
QString TSHIntf::NumberOf(int row) const { return K3Cell(FOwner.soK3Shareholders, row, u"IDNumber"); }

// ------------------------------------------------------------------ other-category totals

TK3AssetOthCatHelper::TK3AssetOthCatHelper(const QString& shID, TDmSchK3* owner)
    : FOwner(owner ? owner : DmSchK3), FSHID(shID)
{
}

// Each call adds a new element owned by FTotals, so pointers handed out earlier stay valid while
// the helper lives. It sums the Amount of the shareholder's asset rows whose K-2 grid row has the
// given LineID and category; for OTHER_CAT, every category the K-2 asset calculation calls other
// counts. With no K-2 module the new element is returned unset.
ICalcElement* TK3AssetOthCatHelper::GetdeTotal(const QString& lineID, const QString& category)
{
    FTotals.push_back(std::make_unique<TK3Value>());
    TK3Value* total = FTotals.back().get();
    TDmSchK2* k2 = FOwner ? FOwner->K2() : nullptr;
    if (!k2)
        return total;
    // A shareholder with no asset row gets the emptied K3NoShareholder table, so the total is a
    // sum of no amounts.
    TCalcSchedule* inner = FOwner->GetsoSHAssets(FOwner->FindSHID(FOwner->soK3Assets, FSHID));
    std::vector<const ICalcElement*> amounts;
    for (int row = 0; row < inner->RowCount(); ++row) {
        // k2Row is -1 for a K2ID the K-2 grid no longer has. K3Cell then reads empty text, so such
        // a row matches only an empty lineID.
        const int k2Row = k2->FindK2ID(k2->soK2Assets, K3Cell(inner, row, u"K2ID"));
        if (K3Cell(k2->soK2Assets, k2Row, u"LineID") != lineID)
            continue;
        const QString rowCategory = K3Cell(k2->soK2Assets, k2Row, u"Category");
        if (category == OTHER_CAT ? k2->clcAssets->IsOtherCategory(rowCategory) : rowCategory == category)
            amounts.push_back(inner->GetSchItem(row, u"Amount"));
    }
    total->SetText(AddEm(amounts));
    return total;
}

ICalcElement* TK3AssetOthCatHelper::GetdeTotal6a(const QString& category)
{
    return GetdeTotal(u"Apportion"_s, category);
}

// ------------------------------------------------------------------ the module

TDmSchK3::TDmSchK3()
    : TControlledDataModule(u"DmSchK3"_s), SHIntf(std::make_unique<TSHIntf>(*this)),
      FDescriptors(std::make_unique<QObject>())
{
    // The hbSchK3 records bind each table and element to the member whose address is given. Each
    // K3Outer table holds an SHID column and the nested inner table.
    CalcLayer->Build({
        Nul(u"hbSchK3"_s,
            {FedRecords::Rec(u"K3MISC$"_s, u"ioK3Misc"_s, &ioK3Misc, {El(u"ceK3SHID"_s, &ceK3SHID)}),
             Table(u"K3SHAREHOLDERS$"_s, u"ioK3Shareholders"_s, &ioK3Shareholders, u"soK3Shareholders"_s,
                   &soK3Shareholders, Cols({u"SHID", u"Name", u"IDNumber", u"Pct"})),
             Table(u"K3ATTACHED$"_s, u"ioK3Attached"_s, &ioK3Attached, u"soK3Attached"_s, &soK3Attached,
                   Cols({u"SHID", u"UseOtherIntlK2orK3"})),
             K3Outer(u"K3INCOME$"_s, u"ioK3Income"_s, &ioK3Income, u"soK3Income"_s, &soK3Income, u"soIncome"_s,
                     K3OneAmount()),
             K3Outer(u"K3INCOMEOTHER$"_s, u"ioK3IncomeOther"_s, &ioK3IncomeOther, u"soK3IncomeOther"_s,
                     &soK3IncomeOther, u"soOther"_s, K3OneAmount()),
             K3Outer(u"K3DEDUCS$"_s, u"ioK3Deducs"_s, &ioK3Deducs, u"soK3Deducs"_s, &soK3Deducs, u"soDeduc"_s,
                     K3OneAmount()),
             K3Outer(u"K3DEDUCSRANDE$"_s, u"ioK3DeducsRandE"_s, &ioK3DeducsRandE, u"soK3DeducsRandE"_s,
                     &soK3DeducsRandE, u"soRandE"_s, K3OneAmount()),
             K3Outer(u"K3DEDUCSOTHER$"_s, u"ioK3DeducsOther"_s, &ioK3DeducsOther, u"soK3DeducsOther"_s,
                     &soK3DeducsOther, u"soOther"_s, K3OneAmount()),
             K3Outer(u"K3TAXTRANS$"_s, u"ioK3TaxTrans"_s, &ioK3TaxTrans, u"soK3TaxTrans"_s, &soK3TaxTrans,
                     u"soTaxTrans"_s, K3RowColumns({u"Frgn", u"Dollars"})),
             K3Outer(u"K3TAXES$"_s, u"ioK3Taxes"_s, &ioK3Taxes, u"soK3Taxes"_s, &soK3Taxes, u"soTax"_s, K3Sources()),
             K3Outer(u"K3REDUC$"_s, u"ioK3Reduc"_s, &ioK3Reduc, u"soK3Reduc"_s, &soK3Reduc, u"soReduc"_s,
                     K3Sources()),
             K3Outer(u"K3REDETER$"_s, u"ioK3Redeter"_s, &ioK3Redeter, u"soK3Redeter"_s, &soK3Redeter,
                     u"soRedeter"_s, K3Sources()),
             K3Outer(u"K3SPLITSUS$"_s, u"ioK3SplitSus"_s, &ioK3SplitSus, u"soK3SplitSus"_s, &soK3SplitSus,
                     u"soSplitSus"_s, K3RowColumns({u"PdOrAccrd", u"Income"})),
             K3Outer(u"K3SPLITUN$"_s, u"ioK3SplitUn"_s, &ioK3SplitUn, u"soK3SplitUn"_s, &soK3SplitUn,
                     u"soSplitUn"_s, K3SplitUnColumns()),
             K3Outer(u"K3RANDERCPTS$"_s, u"ioK3RandERcpts"_s, &ioK3RandERcpts, u"soK3RandERcpts"_s,
                     &soK3RandERcpts, u"soRcpts"_s, K3OneAmount()),
             K3Outer(u"K3SICTOTALS$"_s, u"ioK3SICTotals"_s, &ioK3SICTotals, u"soK3SICTotals"_s, &soK3SICTotals,
                     u"soSICTotals"_s, K3OneAmount()),
             K3Outer(u"K3HIGHTAX$"_s, u"ioK3HighTax"_s, &ioK3HighTax, u"soK3HighTax"_s, &soK3HighTax,
                     u"soHighTax"_s, K3HighTaxColumns()),
             K3Outer(u"K3ASSETS$"_s, u"ioK3Assets"_s, &ioK3Assets, u"soK3Assets"_s, &soK3Assets, u"soAssets"_s,
                     K3OneAmount()),
             K3Outer(u"K3PERSPROP$"_s, u"ioK3PersProp"_s, &ioK3PersProp, u"soK3PersProp"_s, &soK3PersProp,
                     u"soPersProp"_s, K3RowColumns({u"Gain", u"TaxPaidUS", u"TaxPaidFrgn"})),
             K3Outer(u"K3GASNOIL$"_s, u"ioK3GasNOil"_s, &ioK3GasNOil, u"soK3GasNOil"_s, &soK3GasNOil,
                     u"soGasNOil"_s, K3GasNOilColumns()),
             K3Outer(u"K3INTLNOTES$"_s, u"ioK3OtherIntlNotes"_s, &ioK3OtherIntlNotes, u"soK3OtherIntlNotes"_s,
                     &soK3OtherIntlNotes, u"soNotes"_s, K3NotesColumns()),
             K3Outer(u"K3INTLOVR$"_s, u"ioK3OtherIntlOvr"_s, &ioK3OtherIntlOvr, u"soK3OtherIntlOvr"_s,
                     &soK3OtherIntlOvr, u"soOvr"_s, K3IntlOvrColumns())},
            &hbSchK3),
        // Not kept: the current shareholder, and the empty tables handed out
        // for a shareholder with no row.
        FedRecords::Loose({El(u"ceK3CurrentSHID"_s, &ceK3CurrentSHID)}),
        Nul(u"K3NoShareholder"_s,
            {Table(u"K3NOSH$"_s, u"ioK3NoSH"_s, nullptr, u"soK3NoSH"_s, &soK3NoSH,
                   Cols({u"SHID"}, {Nested(u"Income"_s, nullptr, K3OneAmount()),
                                    Nested(u"IncomeOther"_s, nullptr, K3OneAmount()),
                                    Nested(u"Deducs"_s, nullptr, K3OneAmount()),
                                    Nested(u"DeducsRandE"_s, nullptr, K3OneAmount()),
                                    Nested(u"DeducsOther"_s, nullptr, K3OneAmount()),
                                    Nested(u"TaxTrans"_s, nullptr, K3RowColumns({u"Frgn", u"Dollars"})),
                                    Nested(u"Taxes"_s, nullptr, K3Sources()),
                                    Nested(u"Reduc"_s, nullptr, K3Sources()),
                                    Nested(u"Redeter"_s, nullptr, K3Sources()),
                                    Nested(u"SplitSus"_s, nullptr, K3RowColumns({u"PdOrAccrd", u"Income"})),
                                    Nested(u"SplitUn"_s, nullptr, K3SplitUnColumns()),
                                    Nested(u"RandERcpts"_s, nullptr, K3OneAmount()),
                                    Nested(u"SICTotals"_s, nullptr, K3OneAmount()),
                                    Nested(u"HighTax"_s, nullptr, K3HighTaxColumns()),
                                    Nested(u"Assets"_s, nullptr, K3OneAmount()),
                                    Nested(u"PersProp"_s, nullptr, K3RowColumns({u"Gain", u"TaxPaidUS", u"TaxPaidFrgn"})),
                                    Nested(u"GasNOil"_s, nullptr, K3GasNOilColumns()),
                                    Nested(u"GasNOilPart1"_s, nullptr, K3GasNOilPart1Columns()),
                                    Nested(u"GasNOilLines"_s, nullptr, K3GasNOilLineColumns()),
                                    Nested(u"OtherIntlNotes"_s, nullptr, K3NotesColumns()),
                                    Nested(u"OtherIntlOvr"_s, nullptr, K3IntlOvrColumns())}))}),
    });
    // Order 1: after the K-2 pages (order 0) in a side list sorted by order.
    QObject* owner = FDescriptors.get();
    // Every descriptor is owned by FDescriptors, so all go with the module. Each gets kind
    // pkInput, order 1 and the Schedule K-3 group.
    const auto page = [owner](const char16_t* name, const char16_t* description, const char16_t* form) {
        return MakeDescriptor(owner, name, pkInput, 1, description, u"Schedule K-3", form);
    };
    InputK3Income = page(u"InputK3Income", u"Schedule K-3, Part II, Section 1", u"TFmSK3Income");
    InputK3Deducs = page(u"InputK3Deducs", u"Schedule K-3, Part II, Section 2", u"TFmSK3Deducs");
    InputK3Taxes = page(u"InputK3Taxes", u"Schedule K-3, foreign taxes", u"TFmSK3Taxes");
    InputK3Splitter = page(u"InputK3Splitter", u"Schedule K-3, Part I, line 3", u"TFmSK3Splitter");
    InputK3HighTax = page(u"InputK3HighTax", u"Schedule K-3, Part I, line 5", u"TFmSK3HighTax");
    InputK3Loans = page(u"InputK3Loans", u"Schedule K-3, Part I, line 10", u"TFmSK3Loans");
    InputK3PersProp = page(u"InputK3PersProp", u"Schedule K-3, Part I, line 1", u"TFmSK3PersProp");
    InputK3RandE = page(u"InputK3RandE", u"Schedule K-3, Part III, Section 1", u"TFmSK3RandE");
    InputK3Assets = page(u"InputK3Assets", u"Schedule K-3, Part III, Section 2", u"TFmSK3Assets");
    InputK3GasNOil = page(u"InputK3GasNOil", u"Schedule K-3, Part I, line 2", u"TFmSK3GasNOil");
    // Registered in Pages order under the module's name; the destructor unregisters the same list.
    for (TQoformInfo* descriptor : Pages())
        RegisterRemoteDetailForm(Name(), descriptor);
    FedRecords::Register(DmSchK3, this);
}

TDmSchK3::~TDmSchK3()
{
    // Unregisters the same pages the constructor registered, then the module's records.
    for (TQoformInfo* descriptor : Pages())
        UnregisterRemoteDetailForm(descriptor);
    FedRecords::Unregister(DmSchK3, this);
}

std::vector<TQoformInfo*> TDmSchK3::Pages() const
{
    // The form's order: Part I by line, then Parts II and III by section.
    return {InputK3PersProp, InputK3GasNOil, InputK3Splitter, InputK3HighTax, InputK3Loans,
            InputK3Income,   InputK3Deducs,  InputK3RandE,    InputK3Assets,  InputK3Taxes};
}

// An explicitly set K-2 module takes precedence over the global DmSchK2. Either may be null, which
// Sections, CalculateAllSchedules and the asset helper check for.
TDmSchK2* TDmSchK3::K2() const { return FK2 ? FK2 : DmSchK2; }

// ------------------------------------------------------------------ shareholders

QString TDmSchK3::NewSHID()
{
    // Takes the next ID from the counter kept in the misc record: "7" gives "8", and blank or
    // non-numeric text reads as 0, giving "1". The counter only grows here, so a deleted
    // shareholder's ID is not reissued unless the counter is edited.
    const QString id = QString::number(ceK3SHID->Text().trimmed().toLongLong() + 1);
    ceK3SHID->SetText(id);
    return id;
}

int TDmSchK3::AddShareholder(const QString& name, const QString& idNumber, const QString& pct)
{
    const QString id = NewSHID();
    // Only the shareholder list gets a row here; the outer tables get theirs from
    // EnsureShareholderRows at the next calculation. The Pct text is stored as given and parsed
    // only when shares are figured.
    const int row = soK3Shareholders->AddRow();
    K3SetCell(soK3Shareholders, row, u"SHID", id);
    K3SetCell(soK3Shareholders, row, u"Name", name);
    K3SetCell(soK3Shareholders, row, u"IDNumber", idNumber);
    K3SetCell(soK3Shareholders, row, u"Pct", pct);
    return row;
}

void TDmSchK3::DeleteShareholder(const QString& shareholder)
{
    // A copy: the ID handed in may be the text of the very row deleted first.
    const QString shID = shareholder;
    // A blank ID would match nothing in FindSHID, so the method returns early.
    if (shID.trimmed().isEmpty())
        return;
    // Every table keyed by SHID: the shareholder list itself, tables outside Sections (attached,
    // high tax, gas and oil, notes, overrides), and each section's outer table added below.
    std::vector<TCalcSchedule*> tables = {soK3Shareholders, soK3Attached, soK3HighTax, soK3GasNOil,
                                          soK3OtherIntlNotes, soK3OtherIntlOvr};
    for (const TSection& section : Sections())
        tables.push_back(section.Outer);
    // FindSHID searches again after each delete, so every duplicate row of one ID goes and no
    // stale index is used.
    for (TCalcSchedule* table : tables)
        for (int row = FindSHID(table, shID); row >= 0; row = FindSHID(table, shID))
            table->DeleteRecord(row);
    // Deleting the current shareholder leaves none current, which moves every outer table past its
    // end.
    if (GetCurrentSHID().trimmed() == shID.trimmed())
        SetCurrentSHID(QString());
}

QString TDmSchK3::GetCurrentSHID() const { return ceK3CurrentSHID->Text(); }

void TDmSchK3::SetCurrentSHID(const QString& shID)
{
    // The loose element is set first, then the shareholder interface, then every outer table's
    // current row.
    ceK3CurrentSHID->SetText(shID);
    SHIntf->SetSHID(shID);
    // With no row of the shareholder the current row lies past the end: a
    // path through the outer table then reaches no other shareholder's rows.
    for (TCalcSchedule* table : {soK3Attached, soK3Income, soK3IncomeOther, soK3Deducs, soK3DeducsRandE,
                                 soK3DeducsOther, soK3TaxTrans, soK3Taxes, soK3Reduc, soK3Redeter, soK3SplitSus,
                                 soK3SplitUn, soK3RandERcpts, soK3SICTotals, soK3HighTax, soK3Assets, soK3PersProp,
                                 soK3GasNOil, soK3OtherIntlNotes, soK3OtherIntlOvr}) {
        // For a blank shID, FindSHID returns -1, so every table points past its end.
        const int row = FindSHID(table, shID);
        table->SetCurrent(row >= 0 ? row : table->RowCount());
    }
}

void TDmSchK3::KeepCurrentSHID()
{
    // Set again also when kept, so that the outer tables' current rows
    // follow a list that changed.
    const QString current = GetCurrentSHID();
    if (FindSHID(soK3Shareholders, current) >= 0)
        SetCurrentSHID(current);
    else
        SetCurrentSHID(soK3Shareholders->RowCount() > 0 ? K3Cell(soK3Shareholders, 0, u"SHID").trimmed() : QString());
}

// Compares trimmed IDs, so " 3" matches "3", and the first matching row wins. Gives -1 for a null
// table or a blank ID.
int TDmSchK3::FindSHID(TCalcSchedule* outer, const QString& shID) const
{
    if (!outer || shID.trimmed().isEmpty())
        return -1;
    for (int row = 0; row < outer->RowCount(); ++row)
        if (K3Cell(outer, row, u"SHID").trimmed() == shID.trimmed())
            return row;
    return -1;
}

// ------------------------------------------------------------------ inner tables

TCalcSchedule* TDmSchK3::Inner(TCalcSchedule* outer, int row, const char16_t* standIn)
{
    // Gives the shareholder's own inner table when the outer row exists. Otherwise it gives the
    // nested table of soK3NoSH row 0 whose column is named standIn.
    if (TCalcSchedule* inner = K3Nested(outer, row))
        return inner;
    // Row 0 must exist before its nested table can be read.
    soK3NoSH->EnsureRow(0);
    TCalcSchedule* empty = soK3NoSH->GetEmbSch(0, soK3NoSH->Def().NestedOrdinal(soK3NoSH->ColumnIndex(standIn)));
    // Emptied on each call, so anything a page wrote there for one shareholder with no row lasts
    // only until the next call.
    if (empty->RowCount() > 0)
        empty->Clear(true);
    return empty;
}

TCalcSchedule* TDmSchK3::GetsoSHAssets(int row) { return Inner(soK3Assets, row, u"Assets"); }
TCalcSchedule* TDmSchK3::GetsoSHDeducs(int row) { return Inner(soK3Deducs, row, u"Deducs"); }
TCalcSchedule* TDmSchK3::GetsoSHDeducsOther(int row) { return Inner(soK3DeducsOther, row, u"DeducsOther"); }
TCalcSchedule* TDmSchK3::GetsoSHDeducsRandE(int row) { return Inner(soK3DeducsRandE, row, u"DeducsRandE"); }
TCalcSchedule* TDmSchK3::GetsoSHGasNOil(int row) { return Inner(soK3GasNOil, row, u"GasNOil"); }
TCalcSchedule* TDmSchK3::GetsoSHHighTax(int row) { return Inner(soK3HighTax, row, u"HighTax"); }
TCalcSchedule* TDmSchK3::GetsoSHIncome(int row) { return Inner(soK3Income, row, u"Income"); }
TCalcSchedule* TDmSchK3::GetsoSHIncomeOther(int row) { return Inner(soK3IncomeOther, row, u"IncomeOther"); }
TCalcSchedule* TDmSchK3::GetsoSHOtherIntlNotes(int row) { return Inner(soK3OtherIntlNotes, row, u"OtherIntlNotes"); }
TCalcSchedule* TDmSchK3::GetsoSHOtherIntlOvr(int row) { return Inner(soK3OtherIntlOvr, row, u"OtherIntlOvr"); }
TCalcSchedule* TDmSchK3::GetsoSHPersProp(int row) { return Inner(soK3PersProp, row, u"PersProp"); }
TCalcSchedule* TDmSchK3::GetsoSHRandERcpts(int row) { return Inner(soK3RandERcpts, row, u"RandERcpts"); }
TCalcSchedule* TDmSchK3::GetsoSHRedeter(int row) { return Inner(soK3Redeter, row, u"Redeter"); }
TCalcSchedule* TDmSchK3::GetsoSHReduc(int row) { return Inner(soK3Reduc, row, u"Reduc"); }
TCalcSchedule* TDmSchK3::GetsoSHSICTotals(int row) { return Inner(soK3SICTotals, row, u"SICTotals"); }
TCalcSchedule* TDmSchK3::GetsoSHSplitSus(int row) { return Inner(soK3SplitSus, row, u"SplitSus"); }
TCalcSchedule* TDmSchK3::GetsoSHSplitUn(int row) { return Inner(soK3SplitUn, row, u"SplitUn"); }
TCalcSchedule* TDmSchK3::GetsoSHTaxTrans(int row) { return Inner(soK3TaxTrans, row, u"TaxTrans"); }
TCalcSchedule* TDmSchK3::GetsoSHTaxes(int row) { return Inner(soK3Taxes, row, u"Taxes"); }

// Two levels down: gasNOil is a shareholder's category table and row is a category; in
// GetsoSHGasNOilLines, part1 is a Part 1 table and row is one of its rows.
TCalcSchedule* TDmSchK3::GetsoSHGasNOilPart1(TCalcSchedule* gasNOil, int row)
{
    return Inner(gasNOil, row, u"GasNOilPart1");
}

TCalcSchedule* TDmSchK3::GetsoSHGasNOilLines(TCalcSchedule* part1, int row)
{
    return Inner(part1, row, u"GasNOilLines");
}

// ------------------------------------------------------------------ rows

int TDmSchK3::FindAssetID(const QString& shID, const QString& k2ID)
{
    // Searches the shareholder's asset table for the trimmed k2ID. Gives -1 when the shareholder
    // has no asset row or the ID is blank or not found.
    TCalcSchedule* inner = K3Nested(soK3Assets, FindSHID(soK3Assets, shID));
    if (!inner || k2ID.trimmed().isEmpty())
        return -1;
    for (int row = 0; row < inner->RowCount(); ++row)
        if (K3Cell(inner, row, u"K2ID").trimmed() == k2ID.trimmed())
            return row;
    return -1;
}

// LineID is compared exactly, with no trimming; the first match wins.
int TDmSchK3::FindGasNOilLineID(TCalcSchedule* lines, const QString& lineID) const
{
    if (!lines)
        return -1;
    for (int row = 0; row < lines->RowCount(); ++row)
        if (K3Cell(lines, row, u"LineID") == lineID)
            return row;
    return -1;
}

// A high-tax row is keyed by the pair of trimmed K2ID and exact LineID, so each K-2 item has one
// row per amount name.
int TDmSchK3::FindHighTaxLineID(TCalcSchedule* highTax, const QString& k2ID, const QString& amountName) const
{
    if (!highTax || k2ID.trimmed().isEmpty())
        return -1;
    for (int row = 0; row < highTax->RowCount(); ++row)
        if (K3Cell(highTax, row, u"K2ID").trimmed() == k2ID.trimmed() && K3Cell(highTax, row, u"LineID") == amountName)
            return row;
    return -1;
}

// Finds a row by trimmed K2ID or adds one. A new row gets only its K2ID and leaves the amounts to
// the caller; gives -1 for a null table or a blank ID.
int TDmSchK3::CreateK3Record(TCalcSchedule* inner, const QString& k2ID)
{
    if (!inner || k2ID.trimmed().isEmpty())
        return -1;
    for (int row = 0; row < inner->RowCount(); ++row)
        if (K3Cell(inner, row, u"K2ID").trimmed() == k2ID.trimmed())
            return row;
    const int row = inner->AddRow();
    K3SetCell(inner, row, u"K2ID", k2ID.trimmed());
    return row;
}

// ------------------------------------------------------------------ calculation

namespace {

// A percentage as the fraction a share is figured at, none for one that is no
// number from 0 to 100.
std::optional<double> ShareFraction(const QString& pct)
{
    bool ok = false;
    // "25%" and " 25 " both give 0.25. "abc", "-5" and "150" give none, and a share figured at
    // none is empty text.
    const double percent = QString(pct).remove(u'%').trimmed().toDouble(&ok);
    if (!ok || percent < 0 || percent > 100)
        return std::nullopt;
    return percent / 100.0;
}

// Gives empty text when there is no fraction or the K-2 amount is blank, so a shareholder without
// a valid percentage gets blank figured amounts rather than zero. Otherwise it passes the trimmed
// text and the fraction to Multiply.
QString ShareAt(const QString& k2Amount, std::optional<double> fraction)
{
    if (!fraction || k2Amount.trimmed().isEmpty())
        return {};
    return Multiply(k2Amount.trimmed(), *fraction);
}

}  // namespace

QString TDmSchK3::Share(const QString& k2Amount, const QString& pct) { return ShareAt(k2Amount, ShareFraction(pct)); }

QString TDmSchK3::OverrideMark(TCalcSchedule* inner, int row, const QStringList& amounts)
{
    // Gives "O" when any of the named amounts has text in its Ovr column on that row. A row out of
    // range reads as blank and gives empty.
    for (const QString& name : amounts)
        if (!K3Cell(inner, row, QString(name + u"Ovr"_s)).trimmed().isEmpty())
            return u"O"_s;
    return {};
}

// If current is one of entryRows, gives its position and current: entryRows {2, 5, 9} and current
// 5 give {1, 5}. Otherwise it gives the first entry, so current 4 gives {0, 2}; with no entries
// the position is -1 and current is passed back.
TDmSchK3::TSelection TDmSchK3::SelectRuleA(const std::vector<int>& entryRows, int current, int rowCount)
{
    if (current >= 0 && current < rowCount)
        for (size_t item = 0; item < entryRows.size(); ++item)
            if (entryRows[item] == current)
                return {int(item), current};
    if (entryRows.empty())
        return {-1, current};
    return {0, entryRows.front()};
}

TDmSchK3::TSelection TDmSchK3::SelectRuleB(int current, int rowCount)
{
    // A valid current row selects itself twice. Otherwise the position is 0, or -1 when the table
    // has no rows, and the row is 0.
    if (current >= 0 && current < rowCount)
        return {current, current};
    return {rowCount > 0 ? 0 : -1, 0};
}

void TDmSchK3::EnsureShareholderRows()
{
    // The shareholder list is left out because it is the source of the IDs.
    std::vector<TCalcSchedule*> tables = {soK3Attached, soK3HighTax, soK3GasNOil, soK3OtherIntlNotes,
                                          soK3OtherIntlOvr};
    for (const TSection& section : Sections())
        tables.push_back(section.Outer);
    for (TCalcSchedule* table : tables) {
        // A row naming no shareholder is one a path wrote through while the
        // current shareholder had none: its entry belongs to no one.
        for (int row = table->RowCount() - 1; row >= 0; --row)
            if (K3Cell(table, row, u"SHID").trimmed().isEmpty())
                table->DeleteRecord(row);
        // Adds a row for each shareholder the table lacks, so every shareholder has an inner table
        // before CalculateAllSchedules looks it up. An existing row keeps its data.
        for (int row = 0; row < soK3Shareholders->RowCount(); ++row) {
            const QString id = K3Cell(soK3Shareholders, row, u"SHID").trimmed();
            if (!id.isEmpty() && FindSHID(table, id) < 0)
                K3SetCell(table, table->AddRow(), u"SHID", id);
        }
    }
}

bool TDmSchK3::ShareTotalsOf(const ICalcElement* overrideElement, TShareTotals& totals) const
{
    // Finds the section, amount and K-2 ID that the element overrides. It then sums, over every
    // shareholder of that section, the result and figured amounts of that shareholder's row for
    // the K-2 ID. Returns false when the element is no override the sections know, and leaves
    // totals untouched in that case.
    if (!overrideElement)
        return false;
    // An edit bound by a column's path addresses the current row of the
    // table the column currently reaches: that row's cell is the one meant.
    if (const auto* column = dynamic_cast<const TCalcColumn*>(overrideElement)) {
        TCalcSchedule* table = column->CurrentInstance();
        TCalcRow* row = table ? table->CurrentRow() : nullptr;
        if (!row)
            return false;
        overrideElement = &row->Cell(column->Index());
    }
    // A cell tells its row and table; any other element is found by its path.
    // Either way only the amount the element overrides is searched for.
    const auto* cell = dynamic_cast<const TCalcCell*>(overrideElement);
    // The path is needed only when the element is not a cell.
    const QString path = cell ? QString() : overrideElement->CalcPath();
    for (const TSection& section : Sections()) {
        TCalcSchedule* outer = section.Outer;
        for (const TK3Amount& amount : section.Amounts) {
            const QString ovr = amount.Ovr();
            int found = -1;
            TCalcSchedule* inner = nullptr;
            if (cell) {
                TCalcRow* row = cell->Row();
                TCalcRow* ownerRow = row->Table()->OwnerRow();
                // The cell's table must be the inner table of a row of this section's outer table.
                // If it is not, no amount of this section can match, so the loop moves to the next
                // section.
                if (!ownerRow || ownerRow->Table() != outer || K3Nested(outer, ownerRow->Index()) != row->Table())
                    break;
                const int column = row->Table()->Def().IndexOf(ovr);
                // The cell must sit in this amount's Ovr column; another amount of the same
                // section may still match.
                if (column < 0 || &row->Cell(column) != cell)
                    continue;
                inner = row->Table();
                found = row->Index();
            } else {
                // The leading dot stops an unnamed amount's ".Ovr.#" from matching a path through
                // "USSrcOvr", because that path holds "cOvr.#" there instead.
                if (!path.contains(u'.' + ovr + u".#"_s))
                    continue;
                // Searches every shareholder's rows for the cell with exactly this path; the first
                // one found ends the search.
                for (int sh = 0; sh < outer->RowCount() && found < 0; ++sh) {
                    inner = K3Nested(outer, sh);
                    const int column = inner ? inner->Def().IndexOf(ovr) : -1;
                    for (int row = 0; column >= 0 && row < inner->RowCount() && found < 0; ++row)
                        if (inner->Row(row)->Cell(column).CalcPath() == path)
                            found = row;
                }
                if (found < 0)
                    continue;
            }
            const QString k2ID = K3Cell(inner, found, u"K2ID").trimmed();
            // Column indices come from the table found and are used for every shareholder's table;
            // all of these are built from the outer table's one nested definition.
            const int k2IDColumn = inner->ColumnIndex(u"K2ID");
            const int resultColumn = inner->ColumnIndex(amount.Result());
            const int clcColumn = inner->ColumnIndex(amount.Clc());
            // Reset before summing. Each shareholder adds only their first row with the K-2 ID,
            // and a shareholder without one adds nothing; the method returns at the first amount
            // matched.
            totals = {};
            for (int other = 0; other < outer->RowCount(); ++other) {
                TCalcSchedule* theirs = K3Nested(outer, other);
                for (int r = 0; theirs && r < theirs->RowCount(); ++r) {
                    const TCalcRow* row = theirs->Row(r);
                    if (row->Cell(k2IDColumn).Text().trimmed() == k2ID) {
                        totals.Shares += AmountOf(row->Cell(resultColumn).Text());
                        totals.Figured += AmountOf(row->Cell(clcColumn).Text());
                        break;
                    }
                }
            }
            return true;
        }
    }
    return false;
}

struct TDmSchK3::TK2Shares {
    // Per K-2 row its ID, trimmed (empty: the row is shared by no one), and
    // row by row the K-2 text of each of the section's amounts.
    std::vector<QString> IDs;
    // Flattened by row: the entry for K-2 row r and amount a sits at r times the amount count plus
    // a, so with three amounts, row 2's second amount is at index 7.
    std::vector<QString> Amounts;
    // The non-empty IDs, used to drop inner rows whose K-2 row is gone.
    QSet<QString> Known;
};

TDmSchK3::TK2Shares TDmSchK3::K2SharesOf(const TSection& section) const
{
    // Read once for every shareholder: a K-2 of hundreds of rows shared by
    // many partners would otherwise be read again for each of them.
    TK2Shares k2;
    TCalcSchedule* table = section.K2Table;
    // An empty K-2 table gives an empty result, so CalcSection then deletes every inner row of the
    // section.
    if (table->RowCount() == 0)
        return k2;
    const int idColumn = table->ColumnIndex(u"ID");
    std::vector<int> columns;
    for (const TK3Amount& amount : section.Amounts)
        columns.push_back(table->Def().IndexOf(amount.K2Column));
    for (int k2Row = 0; k2Row < table->RowCount(); ++k2Row) {
        const TCalcRow* row = table->Row(k2Row);
        const QString id = row->Cell(idColumn).Text().trimmed();
        if (!id.isEmpty())
            k2.Known.insert(id);
        // Blank IDs keep a slot too, so IDs and Amounts stay aligned by K-2 row.
        k2.IDs.push_back(id);
        for (int column : columns)
            k2.Amounts.push_back(column >= 0 ? row->Cell(column).Text() : QString());
    }
    return k2;
}

void TDmSchK3::CalcSection(const TSection& section, const TK2Shares& k2, TCalcSchedule* inner,
                           std::optional<double> fraction)
{
    // An outer row with no inner table is skipped.
    if (!inner)
        return;
    struct TColumns {
        int Clc, Ovr, Result;
    };
    // Column indices are looked up once per inner table, not once per cell.
    std::vector<TColumns> columns;
    for (const TK3Amount& amount : section.Amounts)
        columns.push_back({inner->ColumnIndex(amount.Clc()), inner->ColumnIndex(amount.Ovr()),
                           inner->ColumnIndex(amount.Result())});
    const int k2IDColumn = inner->ColumnIndex(u"K2ID");
    const auto text = [inner](int row, int column) -> const QString& { return inner->Row(row)->Cell(column).Text(); };
    // Writes only a change, as K3SetCell does.
    const auto put = [inner](int row, int column, const QString& value) {
        TCalcCell& cell = inner->Row(row)->Cell(column);
        if (cell.Text() != value)
            cell.SetText(value);
    };
    // A K-2 row the preparer removed takes its shares with it.
    for (int row = inner->RowCount() - 1; row >= 0; --row)
        if (!k2.Known.contains(text(row, k2IDColumn).trimmed()))
            inner->DeleteRecord(row);
    QHash<QString, int> rows;
    // Filled from the bottom up, and insert replaces the earlier value: for an ID on rows 1 and 4,
    // the hash ends at row 1.
    for (int row = inner->RowCount() - 1; row >= 0; --row)
        rows.insert(text(row, k2IDColumn).trimmed(), row);  // the first row of an ID wins
    const size_t amounts = columns.size();
    for (size_t k2Row = 0; k2Row < k2.IDs.size(); ++k2Row) {
        const QString& id = k2.IDs[k2Row];
        if (id.isEmpty())
            continue;
        // When the K-2 table repeats an ID, both K-2 rows write the same inner row and the later
        // row's amounts remain.
        int row = rows.value(id, -1);
        if (row < 0) {
            row = inner->AddRow();
            put(row, k2IDColumn, id);
            rows.insert(id, row);
        }
        for (size_t a = 0; a < amounts; ++a) {
            // Each share is written to Clc, and the result combines it with the row's Ovr through
            // clcOvrS. Ovr itself is never written, so the preparer's entry survives every
            // recalculation.
            const QString clc = ShareAt(k2.Amounts[k2Row * amounts + a], fraction);
            put(row, columns[a].Clc, clc);
            put(row, columns[a].Result, clcOvrS(clc, text(row, columns[a].Ovr)));
        }
    }
}

void TDmSchK3::CalcHighTax(TCalcSchedule* inner, const QString& pct)
{
    // Each K-2 high-tax item becomes eleven inner rows, one per name in K3HighTaxAmounts, so two
    // items give 22 rows. Rows whose K2ID the K-2 table no longer has are removed first, bottom
    // up.
    TDmSchK2* k2 = K2();
    TCalcSchedule* items = k2->soK2HighTax;
    for (int row = inner->RowCount() - 1; row >= 0; --row)
        if (k2->FindK2ID(items, K3Cell(inner, row, u"K2ID")) < 0)
            inner->DeleteRecord(row);
    for (int k2Row = 0; k2Row < items->RowCount(); ++k2Row) {
        const QString id = K3Cell(items, k2Row, u"ID").trimmed();
        if (id.isEmpty())
            continue;
        for (const QString& name : K3HighTaxAmounts()) {
            int row = FindHighTaxLineID(inner, id, name);
            if (row < 0) {
                row = inner->AddRow();
                K3SetCell(inner, row, u"K2ID", id);
                K3SetCell(inner, row, u"LineID", name);
            }
            // The K-2 amount is read from the column named like the LineID. Share parses the Pct
            // text, so an invalid percentage gives an empty Clc.
            const QString clc = Share(K3Cell(items, k2Row, name), pct);
            K3SetCell(inner, row, u"Clc", clc);
            K3SetCell(inner, row, u"Amount", clcOvrS(clc, K3Cell(inner, row, u"Ovr")));
        }
    }
}

void TDmSchK3::CalcGasNOil(TCalcSchedule* inner, const QString& pct)
{
    // Works through categories, then their Part 1 rows, then those rows' lines. The per-row totals
    // are built from the shareholder's own line amounts and then rolled up to the category.
    TDmSchK2* k2 = K2();
    TCalcSchedule* categories = k2->soK2GasNOil;
    for (int row = inner->RowCount() - 1; row >= 0; --row)
        if (k2->FindK2ID(categories, K3Cell(inner, row, u"K2ID")) < 0)
            inner->DeleteRecord(row);
    // Writes the figured share to the name's Clc column and sets the name's column from it and the
    // preserved Ovr.
    const auto put = [&](TCalcSchedule* table, int row, const QString& name, const QString& clc) {
        K3SetCell(table, row, name + u"Clc"_s, clc);
        K3SetCell(table, row, name, clcOvrS(clc, K3Cell(table, row, name + u"Ovr"_s)));
    };
    for (int category = 0; category < categories->RowCount(); ++category) {
        // CreateK3Record returns -1 for a blank K-2 ID, so such a category is skipped.
        const int row = CreateK3Record(inner, K3Cell(categories, category, u"ID"));
        if (row < 0)
            continue;
        // Reads the K-2 category's SchISec907RecapOvr and SchICOFromLYOvr and shares them.
        put(inner, row, u"SchISec907Recap"_s, Share(K3Cell(categories, category, u"SchISec907RecapOvr"), pct));
        put(inner, row, u"SchICOFromLY"_s, Share(K3Cell(categories, category, u"SchICOFromLYOvr"), pct));
        TCalcSchedule* k2Corps = k2->GetsoK2SchIPart1(category);
        TCalcSchedule* corps = GetsoSHGasNOilPart1(inner, row);
        // Part 1 rows whose Part1ID the K-2 category no longer has are removed, bottom up.
        for (int corp = corps->RowCount() - 1; corp >= 0; --corp)
            if (k2->FindK2SchIPart1ID(k2Corps, K3Cell(corps, corp, u"Part1ID")) < 0)
                corps->DeleteRecord(corp);
        std::vector<const ICalcElement*> taxable;
        for (int k2Corp = 0; k2Corp < k2Corps->RowCount(); ++k2Corp) {
            const QString part1ID = K3Cell(k2Corps, k2Corp, u"Part1ID").trimmed();
            if (part1ID.isEmpty())
                continue;
            int corp = -1;
            // Matches on trimmed Part1ID, and a K-2 row new to this shareholder gets a new Part 1
            // row.
            for (int r = 0; r < corps->RowCount() && corp < 0; ++r)
                if (K3Cell(corps, r, u"Part1ID").trimmed() == part1ID)
                    corp = r;
            if (corp < 0) {
                corp = corps->AddRow();
                K3SetCell(corps, corp, u"Part1ID", part1ID);
            }
            TCalcSchedule* k2Lines = k2->GetsoK2SchIPart1Lines(category, k2Corp);
            TCalcSchedule* lines = GetsoSHGasNOilLines(corps, corp);
            // Lines are found by exact LineID, and a new K-2 line adds one; each line keeps its
            // own Ovr.
            for (int k2Line = 0; k2Line < k2Lines->RowCount(); ++k2Line) {
                const QString lineID = K3Cell(k2Lines, k2Line, u"LineID");
                int line = FindGasNOilLineID(lines, lineID);
                if (line < 0) {
                    line = lines->AddRow();
                    K3SetCell(lines, line, u"LineID", lineID);
                }
                const QString clc = Share(K3Cell(k2Lines, k2Line, u"Amount"), pct);
                K3SetCell(lines, line, u"Clc", clc);
                K3SetCell(lines, line, u"Amount", clcOvrS(clc, K3Cell(lines, line, u"Ovr")));
            }
            // The totals are the partner's own lines added, so an override
            // of a line carries into them.
            const auto amountOf = [&](const QString& lineID) {
                const int line = FindGasNOilLineID(lines, lineID);
                return line < 0 ? QString() : K3Cell(lines, line, u"Amount");
            };
            const auto total = [&](const QString& lineID, const QString& clc) {
                const int line = FindGasNOilLineID(lines, lineID);
                if (line < 0)
                    return;
                K3SetCell(lines, line, u"Clc", clc);
                K3SetCell(lines, line, u"Amount", clcOvrS(clc, K3Cell(lines, line, u"Ovr")));
            };
            // Order matters: Taxable reads the TotalIncome and TotalDeduc amounts written just
            // above, override included. Each total is written only when this shareholder's lines
            // include that line.
            total(u"TotalIncome"_s, AddTexts({amountOf(u"ExtractionInc"_s), amountOf(u"RelatedIncome"_s),
                                              amountOf(u"Inclusions"_s), amountOf(u"OtherIncome"_s)}));
            total(u"TotalDeduc"_s, AddTexts({amountOf(u"AllocableDeduc"_s), amountOf(u"Apportioned"_s)}));
            total(u"Taxable"_s, Subtract(amountOf(u"TotalIncome"_s), amountOf(u"TotalDeduc"_s)));
            total(u"TotalTax"_s, AddTexts({amountOf(u"PaidOrAccrued"_s), amountOf(u"DeemedPaid"_s)}));
            // Copied from the totals' Amount. A missing total line reads as empty, because K3Cell
            // takes the -1.
            K3SetCell(corps, corp, u"Income", K3Cell(lines, FindGasNOilLineID(lines, u"TotalIncome"_s), u"Amount"));
            K3SetCell(corps, corp, u"Deducs", K3Cell(lines, FindGasNOilLineID(lines, u"TotalDeduc"_s), u"Amount"));
            K3SetCell(corps, corp, u"Taxable", K3Cell(lines, FindGasNOilLineID(lines, u"Taxable"_s), u"Amount"));
            taxable.push_back(corps->GetSchItem(corp, u"Taxable"));
        }
        // Adds the Taxable cells of the Part 1 rows the K-2 still has.
        K3SetCell(inner, row, u"SchIPart1Total", AddEm(taxable));
        // Part 2: the combined income less the recapture, both the partner's.
        K3SetCell(inner, row, u"SchIPart2",
                  Subtract(K3Cell(inner, row, u"SchIPart1Total"), K3Cell(inner, row, u"SchISec907Recap")));
    }
}

void TDmSchK3::CalcAssetTotals(TCalcSchedule* inner)
{
    // Line 6a and the line totals are the shareholder's own figures over
    // the lines they come from, so an override on a line carries into them.
    TDmSchK2* k2 = K2();
    TCalcSchedule* grid = k2->soK2Assets;
    // Finds the K-2 grid row for a line and category, creates the shareholder's row for it if
    // missing, and gives that row's Amount. Gives empty when the grid has no such line.
    const auto amountOf = [&](const QString& lineID, const QString& category) {
        const int k2Row = k2->clcAssets->FindRecord(lineID, category);
        const int row = k2Row < 0 ? -1 : CreateK3Record(inner, K3Cell(grid, k2Row, u"ID"));
        return K3Cell(inner, row, u"Amount");
    };
    // Each row's K-2 grid row, found once: the totals below look at every
    // row for every total line.
    QHash<QString, int> gridRows;
    // Filled from the bottom up, so the first grid row of an ID wins.
    for (int k2Row = grid->RowCount() - 1; k2Row >= 0; --k2Row)
        gridRows.insert(K3Cell(grid, k2Row, u"ID").trimmed(), k2Row);
    const auto gridRowOf = [&](int row) { return gridRows.value(K3Cell(inner, row, u"K2ID").trimmed(), -1); };
    // RowCount is read again on each pass, so rows that amountOf appends are visited too.
    for (int row = 0; row < inner->RowCount(); ++row) {
        const int k2Row = gridRowOf(row);
        const QString lineID = K3Cell(grid, k2Row, u"LineID");
        const QString category = K3Cell(grid, k2Row, u"Category");
        if (lineID == u"Apportion"_s) {
            const QString excluded = AddTexts({amountOf(u"Assets10e"_s, category), amountOf(u"Assets10T"_s, category),
                                               amountOf(u"Excluded"_s, category)});
            const QString apportioned = Subtract(amountOf(u"AvgValue"_s, category), excluded);
            K3SetCell(inner, row, u"Clc", apportioned);
            K3SetCell(inner, row, u"Amount", apportioned);
        }
    }
    // amountOf may have added rows: the lines are read after it.
    QHash<QString, std::vector<const ICalcElement*>> byLine;
    std::vector<QString> lines(size_t(inner->RowCount()));
    for (int row = 0; row < inner->RowCount(); ++row) {
        lines[size_t(row)] = K3Cell(grid, gridRowOf(row), u"LineID");
        byLine[lines[size_t(row)]].push_back(inner->GetSchItem(row, u"Amount"));
    }
    for (int row = 0; row < inner->RowCount(); ++row) {
        const QString& lineID = lines[size_t(row)];
        // A line such as "AvgValueCatTot" sums the Amount of every row on line "AvgValue",
        // whatever its category, by dropping the last six characters. The sum goes to both Clc and
        // Amount.
        if (!lineID.endsWith(u"CatTot"_s))
            continue;
        const QString total = AddEm(byLine.value(lineID.chopped(6)));
        K3SetCell(inner, row, u"Clc", total);
        K3SetCell(inner, row, u"Amount", total);
    }
}

void TDmSchK3::CalculateAllSchedules(QObject* /*sender*/)
{
    // With no K-2 module there is nothing to share, and the tables are left as they are.
    if (!K2())
        return;
    // Rows come first, so every shareholder has an inner table for the lookups below.
    EnsureShareholderRows();
    const std::vector<TSection> sections = Sections();
    std::vector<TK2Shares> shared;
    for (const TSection& section : sections)
        shared.push_back(K2SharesOf(section));
    for (int sh = 0; sh < soK3Shareholders->RowCount(); ++sh) {
        const QString id = K3Cell(soK3Shareholders, sh, u"SHID").trimmed();
        if (id.isEmpty())
            continue;
        // The raw text goes to CalcHighTax and CalcGasNOil, which parse it again through Share.
        // The sections use the parsed fraction.
        const QString pct = K3Cell(soK3Shareholders, sh, u"Pct");
        const std::optional<double> fraction = ShareFraction(pct);
        for (size_t s = 0; s < sections.size(); ++s)
            CalcSection(sections[s], shared[s], K3Nested(sections[s].Outer, FindSHID(sections[s].Outer, id)), fraction);
        // Runs after the sections because the totals read the Amounts that the soK3Assets section
        // has just written.
        CalcAssetTotals(K3Nested(soK3Assets, FindSHID(soK3Assets, id)));
        CalcHighTax(K3Nested(soK3HighTax, FindSHID(soK3HighTax, id)), pct);
        CalcGasNOil(K3Nested(soK3GasNOil, FindSHID(soK3GasNOil, id)), pct);
    }
    // The rows may have moved: the current shareholder's stay current.
    SetCurrentSHID(GetCurrentSHID());
}

// ------------------------------------------------------------------ next year

void TDmSchK3::Rollover()
{
    // Tables with no rows are skipped.
    const auto keep = [](TCalcSchedule* table, const QStringList& columns) {
        if (table && table->RowCount() > 0)
            table->KeepColumns(columns);
    };
    std::vector<TCalcSchedule*> outers = {soK3HighTax, soK3GasNOil};
    for (const TSection& section : Sections())
        outers.push_back(section.Outer);
    // Inner rows keep K2ID and LineID, the keys the next year's calculation matches on.
    for (TCalcSchedule* outer : outers)
        for (int row = 0; row < outer->RowCount(); ++row)
            keep(K3Nested(outer, row), {u"K2ID"_s, u"LineID"_s});
    // The gas-and-oil levels below the categories keep their own keys: Part1ID on Part 1 rows and
    // LineID on lines.
    for (int sh = 0; sh < soK3GasNOil->RowCount(); ++sh) {
        TCalcSchedule* categories = K3Nested(soK3GasNOil, sh);
        for (int category = 0; category < categories->RowCount(); ++category) {
            TCalcSchedule* corps = K3Nested(categories, category);
            keep(corps, {u"Part1ID"_s});
            for (int corp = 0; corp < corps->RowCount(); ++corp)
                keep(K3Nested(corps, corp), {u"LineID"_s});
        }
    }
    // The year's notes and their overrides do not come again.
    for (TCalcSchedule* outer : {soK3OtherIntlNotes, soK3OtherIntlOvr})
        for (int row = 0; row < outer->RowCount(); ++row)
            FedRecords::EmptyTable(K3Nested(outer, row));
}
