// Schedule K-3, Parts II and III: the K-2's tables with one partner's
// amounts. The rows are the K-2's (their lines, countries, categories), the
// amounts the partner's K-3 rows that share them: the share, or the
// preparer's override where there is one.
#include "host/fedforms/print/SchK3PartsPrint.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/fedforms/print/SchK2K3Layout.h"
#include "host/fedforms/print/SchK3Print.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/print/PrintLayout.h"

#include <QHash>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;
using namespace SchK2K3;

namespace {

// Slots 1 and 2 head every page with the partner; the tables start here.
constexpr int SchK3T_FirstSlot = 30;
// The slots the host has (DmCommon.cePrint1 .. 272).
constexpr int SchK3T_LastSlot = 272;

// Returns an empty string for a null table, a row out of range or an unknown column, so callers
// can ask for columns a table lacks. Otherwise it returns the cell text with its ends trimmed.
QString SchK3T_Cell(TCalcSchedule* table, int row, const QString& column)
{
    if (!table || row < 0 || row >= table->RowCount() || table->ColumnIndex(column) < 0)
        return {};
    return table->GetSchItem(row, column)->Text().trimmed();
}

// The layout of the tables' columns follows the return's client type, as read by SchK3IsSCorp.
TEntity SchK3T_Entity() { return SchK3IsSCorp() ? enSCorporation : enPartnership; }

// The current partner's inner table of an outer table.
TCalcSchedule* SchK3T_Inner(TCalcSchedule* (TDmSchK3::*accessor)(int), TCalcSchedule* outer)
{
    // FindSHID picks the outer table's row for the current partner, and the accessor returns that
    // row's inner table. This is only meaningful after the partner has been made current.
    TDmSchK3& k3 = *DmSchK3;
    return (k3.*accessor)(k3.FindSHID(outer, k3.GetCurrentSHID()));
}

// The partner's amount of a K-2 row: the K-3 row sharing it, by K2ID.
class TSchK3Shares {
public:
    // Indexes the partner's inner rows by their K2ID text. If two inner rows share a K2ID,
    // QHash::insert keeps the later row. A null inner table leaves the index empty, so every
    // lookup yields an empty string.
    TSchK3Shares(TCalcSchedule* k2Table, TCalcSchedule* inner) : FK2(k2Table)
    {
        for (int row = 0; inner && row < inner->RowCount(); ++row)
            FRows.insert(SchK3T_Cell(inner, row, u"K2ID"_s), row);
        FInner = inner;
    }
    // Looks up the K-2 row's ID among the partner's K2IDs and reads the column from the matching
    // inner row. A K-2 row the partner has no row for, or a missing column, gives an empty string.
    QString Of(int k2Row, const QString& column = u"Amount"_s) const
    {
        const auto at = FRows.constFind(SchK3T_Cell(FK2, k2Row, u"ID"_s));
        return at == FRows.constEnd() ? QString() : SchK3T_Cell(FInner, *at, column);
    }
    std::function<QString(int)> Amount() const
    {
        // The closure holds its own copy of the index and the two table pointers, so it stays
        // usable after the TSchK3Shares it came from is gone, as long as the tables live.
        return [shares = *this](int row) { return shares.Of(row); };
    }

private:
    TCalcSchedule* FK2;
    TCalcSchedule* FInner = nullptr;
    QHash<QString, int> FRows;
};

// ------------------------------------------------------------------ Part II

// The partner's Part II source amounts: every line of gross income and of
// deductions (line 55 takes the gross income from the deductions' table).
std::vector<TSourceRow> SchK3T_PartII()
{
    // The K-2 rows give the line, country and category, and TSchK3Shares supplies the partner's
    // amount for each row.
    std::vector<TSourceRow> source;
    TDmSchK3& k3 = *DmSchK3;
    TDmSchK2* k2 = k3.K2();
    // Without a K-2 module there are no rows, so every Part II table and its page count come out
    // empty.
    if (!k2)
        return source;
    const auto collect = [&](TCalcSchedule* k2Table, TCalcSchedule* inner, const TSourceColumns& columns) {
        Collect(source, k2Table, columns, {}, TSchK3Shares(k2Table, inner).Amount());
    };
    // Income rows carry their own line ID; the country comes from CodeCountryOrNA.
    collect(k2->soK2Income, SchK3T_Inner(&TDmSchK3::GetsoSHIncome, k3.soK3Income), K2LineColumns(u"CodeCountryOrNA"_s));
    TSourceColumns other = K2LineColumns(u"CodeOrCountry"_s);
    other.LineID.clear();
    other.FixedLine = u"20"_s;
    other.Description = u"Description"_s;
    collect(k2->soK2IncomeOther, SchK3T_Inner(&TDmSchK3::GetsoSHIncomeOther, k3.soK3IncomeOther), other);
    collect(k2->soK2Deduc, SchK3T_Inner(&TDmSchK3::GetsoSHDeducs, k3.soK3Deducs), K2LineColumns());
    TSourceColumns randE;
    randE.FixedLine = u"32"_s;
    randE.Key = u"SIC"_s;
    randE.Description = u"ProductLine"_s;
    collect(k2->soK2RandESH, SchK3T_Inner(&TDmSchK3::GetsoSHDeducsRandE, k3.soK3DeducsRandE), randE);
    TSourceColumns deducOther = K2LineColumns();
    deducOther.LineID.clear();
    deducOther.FixedLine = u"49"_s;
    deducOther.Description = u"Description"_s;
    collect(k2->soK2DeducOther, SchK3T_Inner(&TDmSchK3::GetsoSHDeducsOther, k3.soK3DeducsOther), deducOther);
    return source;
}

std::vector<TTableRow> SchK3T_Lines(TTableKind kind, int first, int last)
{
    std::vector<TTableRow> rows;
    for (TTableRow& row : MakeRows(kind, SchK3T_PartII())) {
        const int line = row.Line.toInt();
        if (line >= first && line <= last)
            rows.push_back(std::move(row));
    }
    return rows;
}

// A table of a page: its kind, the rows it holds on one copy, where its
// slots start and which of the partner's rows it prints.
struct TSchK3Table {
    // Rows is how many table rows one copy of the page holds; FirstSlot is the slot where the
    // table's first row begins.
    TTableKind Kind;
    int Rows;
    int FirstSlot;
    // Called again for every count and every fill, so it always reads the module as it stands at
    // that moment.
    std::vector<TTableRow> (*Source)();
    TTableSlots Slots() const { return {Kind, FirstSlot, Rows}; }
};

// Returns the most copies any of the page's tables needs, and at least 1. If none of the tables
// has a row, it returns 0, which tells the caller the page can be left out.
int SchK3T_Copies(std::initializer_list<TSchK3Table> tables)
{
    int copies = 1;
    bool any = false;
    for (const TSchK3Table& table : tables) {
        const auto rows = table.Source();
        any = any || !rows.empty();
        // Tables that share a page continue together: on page 6, a long deductions table gives the
        // R&E table the same number of copies.
        copies = std::max(copies, CopiesFor(table.Slots(), rows));
    }
    return any ? copies : 0;
}

void SchK3T_Fill(std::initializer_list<TSchK3Table> tables, int copy)
{
    for (const TSchK3Table& table : tables)
        FillTable(table.Slots(), table.Source(), copy * table.Rows);
}

void SchK3T_Lay(TPrintLayout& l, const TSchK3Table& table)
{
    // The table must end at or before slot 272, the last one the host provides. For example, a
    // 20-row table from slot 30 uses slots 30 to 29 + 20 × SlotsPerRow.
    Q_ASSERT(table.FirstSlot + table.Rows * SlotsPerRow - 1 <= SchK3T_LastSlot);
    LayTable(l, table.Kind, SchK3T_Entity(), table.FirstSlot, table.Rows);
}

const TSchK3Table SchK3T_Income1{tkGrossIncome, 16, SchK3T_FirstSlot, [] { return SchK3T_Lines(tkGrossIncome, 1, 7); }};
const TSchK3Table SchK3T_Income2{tkGrossIncome, 20, SchK3T_FirstSlot, [] { return SchK3T_Lines(tkGrossIncome, 8, 15); }};
const TSchK3Table SchK3T_Income3{tkGrossIncome, 20, SchK3T_FirstSlot, [] { return SchK3T_Lines(tkGrossIncome, 16, 24); }};
const TSchK3Table SchK3T_Deduc1{tkDeductions, 20, SchK3T_FirstSlot, [] { return SchK3T_Lines(tkDeductions, 25, 45); }};
const TSchK3Table SchK3T_Deduc2{tkDeductions, 10, SchK3T_FirstSlot, [] { return SchK3T_Lines(tkDeductions, 46, 55); }};

// ------------------------------------------------------------------ Part III

std::vector<TTableRow> SchK3T_RandE()
{
    std::vector<TSourceRow> source;
    TDmSchK3& k3 = *DmSchK3;
    TDmSchK2* k2 = k3.K2();
    if (!k2)
        return {};
    TSourceColumns receipts;
    receipts.FixedLine = u"1"_s;
    receipts.Key = u"SIC"_s;
    receipts.Description = u"ProductLine"_s;
    receipts.Category = u"CategoryUSorSHSrc"_s;
    Collect(source, k2->soK2RandERcptsFromSchH, receipts, {},
            TSchK3Shares(k2->soK2RandERcptsFromSchH, SchK3T_Inner(&TDmSchK3::GetsoSHRandERcpts, k3.soK3RandERcpts))
                .Amount());
    TSourceColumns totals = receipts;
    totals.FixedLine = u"2"_s;
    totals.Category.clear();
    Collect(source, k2->soK2RandESICTotals, totals, {},
            TSchK3Shares(k2->soK2RandESICTotals, SchK3T_Inner(&TDmSchK3::GetsoSHSICTotals, k3.soK3SICTotals))
                .Amount());
    return MakeRows(tkRandE, source);
}

std::vector<TTableRow> SchK3T_Assets()
{
    std::vector<TSourceRow> source;
    TDmSchK3& k3 = *DmSchK3;
    TDmSchK2* k2 = k3.K2();
    if (!k2)
        return {};
    TSourceColumns grid;
    grid.LineID = u"LineID"_s;
    grid.Category = u"Category"_s;
    // A line's total row is the table's own sum: the rows are added up again.
    Collect(source, k2->soK2Assets, grid,
            [k2](const QString& lineID) {
                return lineID.endsWith(u"CatTot"_s) ? QString() : k2->clcAssets->GetLineNumber(lineID);
            },
            TSchK3Shares(k2->soK2Assets, SchK3T_Inner(&TDmSchK3::GetsoSHAssets, k3.soK3Assets)).Amount());
    return MakeRows(tkAssets, source);
}

std::vector<TTableRow> SchK3T_Taxes()
{
    std::vector<TSourceRow> source;
    TDmSchK3& k3 = *DmSchK3;
    TDmSchK2* k2 = k3.K2();
    if (!k2)
        return {};
    // Unlike the other tables, taxes read more than one amount column, so the share function takes
    // the column name along with the K-2 row.
    const auto shares = [](TCalcSchedule* k2Table, TCalcSchedule* inner) {
        return [s = TSchK3Shares(k2Table, inner)](int row, const QString& column) { return s.Of(row, column); };
    };
    CollectTaxes(source, k2->soK2Taxes, u"1"_s,
                 shares(k2->soK2Taxes, SchK3T_Inner(&TDmSchK3::GetsoSHTaxes, k3.soK3Taxes)));
    CollectTaxes(source, k2->soK2Reduc, u"2"_s,
                 shares(k2->soK2Reduc, SchK3T_Inner(&TDmSchK3::GetsoSHReduc, k3.soK3Reduc)));
    return MakeRows(tkForeignTaxes, source);
}

// Page 6 lays the 10-row deductions table from slot 30 first, so the R&E table starts 10 rows
// later and the two share no slots.
const TSchK3Table SchK3T_RandETable{tkRandE, 8, SchK3T_FirstSlot + 10 * SlotsPerRow, &SchK3T_RandE};
const TSchK3Table SchK3T_AssetsTable{tkAssets, 20, SchK3T_FirstSlot, &SchK3T_Assets};
const TSchK3Table SchK3T_TaxesTable{tkForeignTaxes, 20, SchK3T_FirstSlot, &SchK3T_Taxes};

// The redeterminations of foreign taxes: a row each, its country, year,
// type and category and the partner's amounts by sourcing.
constexpr int SchK3T_RedeterRows = 30;
// Eight cells per row: the four keys, the three sources and the total. 30 rows × 8 = 240 slots,
// from 30 to 269, within the host's 272.
constexpr int SchK3T_RedeterSlots = 8;
const QStringList SchK3T_RedeterKeys = {u"Country"_s, u"RelatedYear"_s, u"TaxType"_s, u"Category"_s};
const QStringList SchK3T_Sources = {u"USSrc"_s, u"FrgnSrc"_s, u"SHSrc"_s};

std::vector<QStringList> SchK3T_Redeter()
{
    std::vector<QStringList> rows;
    TDmSchK3& k3 = *DmSchK3;
    TDmSchK2* k2 = k3.K2();
    if (!k2)
        return rows;
    TCalcSchedule* table = k2->soK2Redeter;
    // Redetermination rows are matched to the partner's rows by the K-2 row's ID, the same as
    // every other table.
    const TSchK3Shares shares(table, SchK3T_Inner(&TDmSchK3::GetsoSHRedeter, k3.soK3Redeter));
    for (int row = 0; row < table->RowCount(); ++row) {
        QStringList cells;
        for (const QString& key : SchK3T_RedeterKeys)
            cells << SchK3T_Cell(table, row, key);
        bool any = false;
        std::optional<qint64> total;
        for (const QString& source : SchK3T_Sources) {
            const QString amount = shares.Of(row, source);
            cells << amount;
            // Only amounts that AmountIn reads as numbers enter the total. For example, USSrc
            // "100", a blank FrgnSrc and SHSrc "50" give cells 100, blank, 50 and a total of 150.
            if (const std::optional<qint64> value = AmountIn(amount)) {
                total = total.value_or(0) + *value;
                any = true;
            }
        }
        cells << (total ? QString::number(*total) : QString());
        // A row where none of the three sources holds a readable amount is dropped, so it never
        // takes a printed row.
        if (any)
            rows.push_back(cells);
    }
    return rows;
}

// ------------------------------------------------------------------ the pages

QString SchK3T_Tax(int page)
{
    // Gives the page's tax string, e.g. "1065 K-3 p5", or "1120S K-3 p5" when the return is an S
    // corporation.
    return (SchK3IsSCorp() ? u"1120S K-3 p"_s : u"1065 K-3 p"_s) + QString::number(page);
}

class TSchK3TablePage : public TFmzPage {
protected:
    // Page wording is chosen from the client type when the page is built, so the S corporation and
    // partnership texts follow the open return.
    TSchK3TablePage(QWidget* parent, int page)
        : TFmzPage(parent, SchK3T_Tax(page), 2024, SchK3FormName(), SchK3Title(), u"Page "_s + QString::number(page))
    {
    }
    // Every tables page heads with the entity's name and EIN, then the partner's name and number,
    // read from slots 1 and 2.
    void Head(TPrintLayout& l)
    {
        NameAndEIN(l);
        SchK3HolderRow(l);
    }
    static QString PartIITitle() { return u"Foreign Tax Credit Limitation"_s; }
    static QString PartIIITitle()
    {
        return SchK3IsSCorp() ? u"Other Information for Preparation of Form 1116"_s
                              : u"Other Information for Preparation of Form 1116 or 1118"_s;
    }
    // Section headings are notes in 11-point type.
    static void Section(TPrintLayout& l, const QString& text) { l.Note(text, 11); }
};

class TFmzSchK3p3 final : public TSchK3TablePage {
public:
    explicit TFmzSchK3p3(QWidget* parent = nullptr) : TSchK3TablePage(parent, 3)
    {
        TPrintLayout l(*this);
        Head(l);
        l.Part(u"Part II"_s, PartIITitle() + u" (continued)"_s);
        Section(l, u"Section 1\u2014Gross Income (continued)"_s);
        SchK3T_Lay(l, SchK3T_Income2);
        BoldAll();
    }
};

class TFmzSchK3p4 final : public TSchK3TablePage {
public:
    explicit TFmzSchK3p4(QWidget* parent = nullptr) : TSchK3TablePage(parent, 4)
    {
        TPrintLayout l(*this);
        Head(l);
        l.Part(u"Part II"_s, PartIITitle() + u" (continued)"_s);
        Section(l, u"Section 1\u2014Gross Income (continued)"_s);
        SchK3T_Lay(l, SchK3T_Income3);
        BoldAll();
    }
};

class TFmzSchK3p5 final : public TSchK3TablePage {
public:
    explicit TFmzSchK3p5(QWidget* parent = nullptr) : TSchK3TablePage(parent, 5)
    {
        TPrintLayout l(*this);
        Head(l);
        l.Part(u"Part II"_s, PartIITitle() + u" (continued)"_s);
        Section(l, u"Section 2\u2014Deductions"_s);
        SchK3T_Lay(l, SchK3T_Deduc1);
        BoldAll();
    }
};

class TFmzSchK3p6 final : public TSchK3TablePage {
public:
    explicit TFmzSchK3p6(QWidget* parent = nullptr) : TSchK3TablePage(parent, 6)
    {
        TPrintLayout l(*this);
        Head(l);
        l.Part(u"Part II"_s, PartIITitle() + u" (continued)"_s);
        Section(l, u"Section 2\u2014Deductions (continued)"_s);
        SchK3T_Lay(l, SchK3T_Deduc2);
        // Part III begins on this page, below the end of Part II. The R&E table's slots follow the
        // deduction table's, as set in SchK3T_RandETable.
        l.Part(u"Part III"_s, PartIIITitle());
        Section(l, u"Section 1\u2014R&E Expenses Apportionment Factors"_s);
        SchK3T_Lay(l, SchK3T_RandETable);
        BoldAll();
    }
};

class TFmzSchK3p7 final : public TSchK3TablePage {
public:
    explicit TFmzSchK3p7(QWidget* parent = nullptr) : TSchK3TablePage(parent, 7)
    {
        TPrintLayout l(*this);
        Head(l);
        l.Part(u"Part III"_s, PartIIITitle() + u" (continued)"_s);
        Section(l, u"Section 2\u2014Interest Expense Apportionment Factors"_s);
        SchK3T_Lay(l, SchK3T_AssetsTable);
        BoldAll();
    }
};

// The form's one answer for the whole of its foreign taxes.
constexpr int SchK3T_PaidSlot = 3;

class TFmzSchK3p8 final : public TSchK3TablePage {
public:
    explicit TFmzSchK3p8(QWidget* parent = nullptr) : TSchK3TablePage(parent, 8)
    {
        TPrintLayout l(*this);
        Head(l);
        l.Part(u"Part III"_s, PartIIITitle() + u" (continued)"_s);
        // The foreign taxes are section 3 on the S corporation's form and section 4 on the
        // partnership's.
        Section(l, (SchK3IsSCorp() ? u"Section 3"_s : u"Section 4"_s) + u"\u2014Foreign Taxes"_s);
        // Both boxes are bound to the one K-2 element. Each box's OnPrintX decides whether it is
        // marked, so "P" marks only Paid and "A" marks only Accrued.
        const std::vector<TQoElement*> boxes =
            l.Checks(QString(), u"Check if foreign taxes are:"_s,
                     {{u"Paid"_s, u"DmSchK2.ceK2TaxesPorA"_s}, {u"Accrued"_s, u"DmSchK2.ceK2TaxesPorA"_s}});
        boxes[0]->OnPrintX = &SchK3TaxesPaid;
        boxes[1]->OnPrintX = &SchK3TaxesAccrued;
        l.Name(boxes[0], u"TaxesPaid"_s);
        l.Name(boxes[1], u"TaxesAccrued"_s);
        SchK3T_Lay(l, SchK3T_TaxesTable);
        BoldAll();
    }
};

class TFmzSchK3p9 final : public TSchK3TablePage {
public:
    explicit TFmzSchK3p9(QWidget* parent = nullptr) : TSchK3TablePage(parent, 9)
    {
        TPrintLayout l(*this);
        Head(l);
        l.Part(u"Part III"_s, PartIIITitle() + u" (continued)"_s);
        Section(l, (SchK3IsSCorp() ? u"Section 3"_s : u"Section 4"_s) +
                       u"\u2014Foreign Taxes (continued): foreign tax redeterminations"_s);
        const QString holder = SchK3IsSCorp() ? u"shareholder"_s : u"partner"_s;
        l.Table(QString(), QString(),
                {{u"Country"_s, 70},
                 {u"Year to which\nthe tax relates"_s, 84},
                 {u"Type of tax"_s, 70},
                 {u"Category"_s, 70},
                 {u"U.S. source"_s, 100, TColumn::ckAmount},
                 {u"Foreign source"_s, 100, TColumn::ckAmount},
                 {u"Sourced by\n"_s + holder, 100, TColumn::ckAmount},
                 {u"Total"_s, 110, TColumn::ckAmount}});
        // Row r, cell c is at slot 30 + r × 8 + c, so the second row starts at slot 38. This
        // matches what SchK3T_FillRedeter writes.
        for (int row = 0; row < SchK3T_RedeterRows; ++row) {
            QStringList calcs;
            for (int cell = 0; cell < SchK3T_RedeterSlots; ++cell)
                calcs << Slot(SchK3T_FirstSlot + row * SchK3T_RedeterSlots + cell);
            l.Row(calcs);
        }
        BoldAll();
    }
};

template <class TPage>
TFedPrintClass SchK3T_Register(const char16_t* name)
{
    // Registers the class name with a factory that builds the page under the given parent.
    return TFedPrintClass(name, [](QWidget* parent) -> QWidget* { return new TPage(parent); });
}

const TFedPrintClass SchK3T_ClassP3 = SchK3T_Register<TFmzSchK3p3>(u"TFmzSchK3p3");
const TFedPrintClass SchK3T_ClassP4 = SchK3T_Register<TFmzSchK3p4>(u"TFmzSchK3p4");
const TFedPrintClass SchK3T_ClassP5 = SchK3T_Register<TFmzSchK3p5>(u"TFmzSchK3p5");
const TFedPrintClass SchK3T_ClassP6 = SchK3T_Register<TFmzSchK3p6>(u"TFmzSchK3p6");
const TFedPrintClass SchK3T_ClassP7 = SchK3T_Register<TFmzSchK3p7>(u"TFmzSchK3p7");
const TFedPrintClass SchK3T_ClassP8 = SchK3T_Register<TFmzSchK3p8>(u"TFmzSchK3p8");
const TFedPrintClass SchK3T_ClassP9 = SchK3T_Register<TFmzSchK3p9>(u"TFmzSchK3p9");

int SchK3T_RedeterCopies()
{
    const size_t rows = SchK3T_Redeter().size();
    // Rounds up to whole pages of 30 rows: 31 rows need 2 copies, and no rows need 0, so the page
    // is dropped unless every page prints.
    return int((rows + SchK3T_RedeterRows - 1) / SchK3T_RedeterRows);
}

void SchK3T_FillRedeter(int copy)
{
    const std::vector<QStringList> rows = SchK3T_Redeter();
    for (int row = 0; row < SchK3T_RedeterRows; ++row) {
        // Every slot of all 30 rows is written. Rows past the data, and cells past a row's list
        // (QStringList::value), get empty strings, so a part-filled last copy prints blanks.
        const size_t index = size_t(copy * SchK3T_RedeterRows + row);
        for (int cell = 0; cell < SchK3T_RedeterSlots; ++cell)
            PutSlot(SchK3T_FirstSlot + row * SchK3T_RedeterSlots + cell,
                    index < rows.size() ? rows[index].value(cell) : QString());
    }
}

}  // namespace

// The comparison is exact and untrimmed, and a null element marks neither box.
bool SchK3TaxesPaid(ICalcElement* value) { return value && value->Text() == u"P"_s; }
bool SchK3TaxesAccrued(ICalcElement* value) { return value && value->Text() == u"A"_s; }

const std::vector<TSchK3Page>& SchK3PartsPages()
{
    // Built once, the first time it is called. The count and fill functions read the module at
    // print time.
    static const std::vector<TSchK3Page> pages = {
        {u"TFmzSchK3p3", [] { return SchK3T_Copies({SchK3T_Income2}); },
         [](int copy) { SchK3T_Fill({SchK3T_Income2}, copy); }},
        {u"TFmzSchK3p4", [] { return SchK3T_Copies({SchK3T_Income3}); },
         [](int copy) { SchK3T_Fill({SchK3T_Income3}, copy); }},
        {u"TFmzSchK3p5", [] { return SchK3T_Copies({SchK3T_Deduc1}); },
         [](int copy) { SchK3T_Fill({SchK3T_Deduc1}, copy); }},
        {u"TFmzSchK3p6", [] { return SchK3T_Copies({SchK3T_Deduc2, SchK3T_RandETable}); },
         [](int copy) { SchK3T_Fill({SchK3T_Deduc2, SchK3T_RandETable}, copy); }},
        {u"TFmzSchK3p7", [] { return SchK3T_Copies({SchK3T_AssetsTable}); },
         [](int copy) { SchK3T_Fill({SchK3T_AssetsTable}, copy); }},
        {u"TFmzSchK3p8", [] { return SchK3T_Copies({SchK3T_TaxesTable}); },
         [](int copy) { SchK3T_Fill({SchK3T_TaxesTable}, copy); }},
        {u"TFmzSchK3p9", &SchK3T_RedeterCopies, &SchK3T_FillRedeter},
    };
    return pages;
}

void SchK3LayPartIIStart(TPrintLayout& l)
{
    l.Part(u"Part II"_s, u"Foreign Tax Credit Limitation"_s);
    l.Note(u"Section 1\u2014Gross Income"_s, 11);
    SchK3T_Lay(l, SchK3T_Income1);
}

// Page 2 itself always prints; SchK3Pages raises this count to at least 1.
int SchK3PartIIStartCopies() { return SchK3T_Copies({SchK3T_Income1}); }

void SchK3FillPartIIStart(int copy) { SchK3T_Fill({SchK3T_Income1}, copy); }
