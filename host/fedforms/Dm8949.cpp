/*
 * Form 8949's data module together with the helpers that read its sales. The module builds two
 * records and the sales list, checks each cell the preparer types, and writes column (h) for every
 * row. Form8949Sales collects the list's rows and then the rows of JSON tables kept in the
 * records, turning each one into a T8949Sale through a single column table. Form8949Box then picks
 * the sales of one part and box and totals their amounts for Schedule D.
 */
#include "host/fedforms/Dm8949.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/PostalAddress.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/DateFuncs.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace CalcDef;
using namespace Qt::StringLiterals;

namespace {

// The columns of a sale, in the order of T8949Sale's texts.
const char16_t* const D8949_Columns[] = {u"Description", u"DateAcq", u"Sold",       u"SalesPrice",
                                         u"Cost",        u"AdjCode", u"Adjustment", u"Gain"};
// D8949_Text's array has this many members, and it must list them in the same order as
// D8949_Columns.
constexpr int D8949_TextColumns = int(std::size(D8949_Columns));

// Maps a column index to the sale's matching member; the column must run from 0 to
// D8949_TextColumns - 1.
QString* D8949_Text(T8949Sale& sale, int column)
{
    QString* texts[D8949_TextColumns] = {&sale.Description, &sale.Acquired, &sale.Sold,       &sale.Proceeds,
                                         &sale.Cost,        &sale.Code,     &sale.Adjustment, &sale.Gain};
    return texts[column];
}

// Held more than one year: sold after the anniversary of the day acquired.
bool D8949_HeldLong(const T8949Sale& sale)
{
    // A word such as VARIOUS is not a valid date, so that sale is not held long. Selling exactly
    // on the anniversary is not long either, because the test is strictly after.
    const QDate acquired = mdyToDateTime(sale.Acquired.trimmed());
    const QDate sold = mdyToDateTime(sale.Sold.trimmed());
    return acquired.isValid() && sold.isValid() && sold > acquired.addYears(1);
}

// A sale of its cells (by column name); none for a row with nothing in it.
std::optional<T8949Sale> D8949_Sale(const std::function<QString(QStringView column)>& cell)
{
    // The Box column is not among D8949_Columns, so a row holding only a box counts as empty and
    // gives no sale.
    T8949Sale sale;
    bool any = false;
    for (int column = 0; column < D8949_TextColumns; ++column) {
        *D8949_Text(sale, column) = cell(QStringView(D8949_Columns[column])).trimmed();
        any = any || !D8949_Text(sale, column)->isEmpty();
    }
    if (!any)
        return std::nullopt;
    const QString box = cell(u"Box").trimmed().toUpper();
    // Any text other than one letter from A to F, in either case, leaves Box null.
    if (box.size() == 1 && u"ABCDEF"_s.contains(box))
        sale.Box = box[0];
    // A box decides the part by itself; with no box, the dates decide it. For example, 01/10/2015
    // to 07/01/2024 is long-term.
    sale.LongTerm = sale.Box.isNull() ? D8949_HeldLong(sale) : u"DEF"_s.contains(sale.Box);
    return sale;
}

void D8949_ReadTable(const TCalcHeader* record, std::vector<T8949Sale>& sales)
{
    if (!record)
        return;
    // The stored table has "columns", an array of names, and "rows", an array of arrays of text. A
    // key that is missing gives an empty array, so the record then adds no sales.
    const QJsonObject table = record->OtherMembers().value(u"table").toObject();
    const QJsonArray names = table.value(u"columns").toArray();
    // Finds a column name without regard to case, returning -1 when the table lacks that column.
    const auto indexOf = [&names](QStringView name) -> qsizetype {
        for (qsizetype i = 0; i < names.size(); ++i)
            if (names[i].toString().compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    for (const QJsonValue& value : table.value(u"rows").toArray()) {
        const QJsonArray row = value.toArray();
        const auto cell = [&](QStringView column) {
            const qsizetype i = indexOf(column);
            // A column the table lacks, or a row shorter than the names, reads as an empty cell.
            return i >= 0 && i < row.size() ? row[i].toString() : QString();
        };
        if (std::optional<T8949Sale> sale = D8949_Sale(cell))
            sales.push_back(std::move(*sale));
    }
}

// The IRS's words for a date no single day gives.
const QStringList D8949_AcquiredWords = {u"VARIOUS"_s, u"INHERITED"_s};
const QStringList D8949_SoldWords = {u"BANKRUPT"_s, u"WORTHLESS"_s};
// The adjustment codes of column (f).
const QString D8949_Codes = u"BCDEHLMNOPQRSTWXYZ"_s;

// The total stays empty until some text parses as an amount, and text that does not parse is
// skipped. So a box whose sales hold no figure keeps an empty total rather than 0.
void D8949_Total(std::optional<qint64>& total, const QString& text)
{
    if (const std::optional<qint64> amount = AmountIn(text))
        total = total.value_or(0) + *amount;
}

}  // namespace

const std::vector<TListColumn>& TDm8949::SaleColumns()
{
    using C = TListColumn;
    static const std::vector<TListColumn> columns = {
        {u"Box"_s, u"Box"_s, u"A-F"_s, C::lcText},
        {u"Description"_s, u"(a)"_s, u"Description of property"_s, C::lcText},
        {u"DateAcq"_s, u"(b)"_s, u"Date acquired (or VARIOUS)"_s, C::lcText},
        {u"Sold"_s, u"(c)"_s, u"Date sold or disposed of"_s, C::lcText},
        {u"SalesPrice"_s, u"(d)"_s, u"Proceeds (sales price)"_s, C::lcAmount},
        {u"Cost"_s, u"(e)"_s, u"Cost or other basis"_s, C::lcAmount},
        {u"AdjCode"_s, u"(f)"_s, u"Code(s)"_s, C::lcText},
        {u"Adjustment"_s, u"(g)"_s, u"Amount of adjustment"_s, C::lcAmount},
        {u"Gain"_s, u"(h)"_s, u"Gain or (loss)"_s, C::lcAmount, true},
    };
    return columns;
}

QString TDm8949::SaleEntryProblem(int row, const QString& column, const QString& entry)
{
    // The message names row + 1 and the column's label from SaleColumns, such as "(b)" or "Box".
    // For example, row 1 in column DateAcq reads "Form 8949, sale 2, column (b)".
    const QString field = u"Form 8949, sale %1, column %2"_s;
    const QString text = entry.trimmed();
    const TListColumn* c = FedRecords::FindListColumn(SaleColumns(), column);
    // An empty cell, or a column the list does not have, is accepted.
    if (text.isEmpty() || !c)
        return {};
    const auto refused = [&](const QString& why) {
        return u"%1: \"%2\" %3"_s.arg(field.arg(row + 1).arg(c->Line), text, why);
    };
    // Accepts a valid mm/dd/yyyy date or one of the column's words, with the words matched in any
    // case.
    const auto dateOr = [&](const QStringList& words) {
        return mdyToDateTime(text).isValid() || words.contains(text.toUpper())
                   ? QString()
                   : refused(u"is neither a date (mm/dd/yyyy) nor %1"_s.arg(words.join(u" or "_s)));
    };
    if (column == u"Box"_s)
        return text.size() == 1 && u"ABCDEF"_s.contains(text.toUpper())
                   ? QString()
                   : refused(u"is no box of the form; enter A, B or C for a short-term sale, D, E or F for a "
                             "long-term one"_s);
    if (column == u"DateAcq"_s || column == u"Sold"_s) {
        const bool acquiredColumn = column == u"DateAcq"_s;
        if (QString problem = dateOr(acquiredColumn ? D8949_AcquiredWords : D8949_SoldWords); !problem.isEmpty())
            return problem;
        // Checked against the row's other date, whichever is typed last.
        auto* forms = dynamic_cast<TDm8949*>(FindDataModule(u"Dm8949"));
        // Without the module, or for a row the list does not hold, there is no other date to
        // compare, so the entry is accepted.
        if (!forms || row < 0 || row >= forms->so8949->RowCount())
            return {};
        const QString other = forms->so8949->GetSchItem(row, acquiredColumn ? u"Sold" : u"DateAcq")->Text().trimmed();
        // Comparing against the stored date works in both directions, so the error is caught
        // whichever date the preparer types second.
        if (acquiredColumn && Form8949SoldBeforeAcquired(text, other))
            return refused(u"comes after the sale's date sold (c), %1"_s.arg(other));
        if (!acquiredColumn && Form8949SoldBeforeAcquired(other, text))
            return refused(u"comes before the property's date acquired (b), %1"_s.arg(other));
        return {};
    }
    if (column == u"AdjCode"_s) {
        // Every character must be a code letter, so several codes can share one cell, as in "BW",
        // while a space or comma between them is refused.
        for (const QChar code : text.toUpper())
            if (!D8949_Codes.contains(code))
                return refused(u"holds a code the form does not have; enter the letters of the instructions' "
                               "codes (B, C, D, E, H, L, M, N, O, P, Q, R, S, T, W, X, Y, Z)"_s);
        return {};
    }
    // An adjustment reduces the gain as often as it adds to it.
    if (column == u"Adjustment"_s)
        return AmountIn(text) ? QString() : refused(u"is not an amount"_s);
    // The description, the proceeds, the cost and the gain get the shared list check, which is
    // given the untrimmed entry.
    return FedRecords::ListEntryProblem(SaleColumns(), field, row, column, entry);
}

TDm8949::TDm8949() : TControlledDataModule(u"Dm8949"_s)
{
    // One record is named "FORM8949INPUT$", another "FORM8949$", and the list "FORM8949SALE$"; the
    // list's columns come from SaleColumns.
    CalcLayer->Build({
        FedRecords::Headers({FedRecords::Rec(u"FORM8949INPUT$"_s, u"io8949Input"_s, &io8949Input),
                             FedRecords::Rec(u"FORM8949$"_s, u"io8949"_s, &io8949),
                             Table(u"FORM8949SALE$"_s, u"io8949Sales"_s, &io8949Sales, u"so8949"_s, &so8949,
                                   FedRecords::ListColumns(SaleColumns()))}),
    });
}

void TDm8949::Calc8949()
{
    // Only (d), (e) and (g) are copied into the sale, so a row holding none of them has its Gain
    // figured as empty. Its Gain is then cleared rather than kept. Gain is set only when the text
    // changes; for example, 5,000 less 4200 writes 800.
    for (int row = 0; row < so8949->RowCount(); ++row) {
        const auto cell = [&](QStringView column) { return so8949->GetSchItem(row, column)->Text(); };
        T8949Sale sale;
        sale.Proceeds = cell(u"SalesPrice");
        sale.Cost = cell(u"Cost");
        sale.Adjustment = cell(u"Adjustment");
        ICalcElement* gain = so8949->GetSchItem(row, u"Gain");
        const QString figured = Form8949Gain(sale);
        if (gain->Text() != figured)
            gain->SetText(figured);
    }
}

// All three stores are emptied, so Form8949Sales returns no sales after the rollover.
void TDm8949::Rollover()
{
    // The year's sales and exchanges.
    FedRecords::EmptyRecord(io8949Input);
    FedRecords::EmptyRecord(io8949);
    FedRecords::EmptyTable(so8949);
}

void TDm8949::BumpDates()
{
    // The tables kept in the records are moved on through BumpKeptTableDates, and the list through
    // its own BumpDates. The list is marked modified only when it has rows.
    for (TCalcHeader* record : std::initializer_list<TCalcHeader*>{io8949Input, io8949})
        BumpKeptTableDates(record, {u"DateAcq"_s, u"Sold"_s});
    if (so8949->RowCount() > 0) {
        so8949->BumpDates({u"DateAcq"_s, u"Sold"_s});
        so8949->MarkModified();
    }
}

// Returns true only when both texts parse as dates and the sale is strictly earlier. The same day,
// or a word in either date, is never refused.
bool Form8949SoldBeforeAcquired(const QString& acquired, const QString& sold)
{
    const QDate from = mdyToDateTime(acquired.trimmed());
    const QDate to = mdyToDateTime(sold.trimmed());
    return from.isValid() && to.isValid() && to < from;
}

// Returns an empty vector when the module cannot be found by its name.
std::vector<T8949Sale> Form8949Sales()
{
    std::vector<T8949Sale> sales;
    auto* forms = dynamic_cast<TDm8949*>(FindDataModule(u"Dm8949"));
    if (!forms)
        return sales;
    TCalcSchedule* list = forms->so8949;
    for (int row = 0; row < list->RowCount(); ++row)
        if (std::optional<T8949Sale> sale =
                D8949_Sale([&](QStringView column) { return list->GetSchItem(row, column)->Text(); }))
            sales.push_back(std::move(*sale));
    D8949_ReadTable(forms->io8949Input, sales);
    D8949_ReadTable(forms->io8949, sales);
    return sales;
}

// An amount that is missing or does not parse counts as 0. For example, 80000 less 30000 plus
// -1000 gives 49000, and a cost of 700 alone gives -700.
QString Form8949Gain(const T8949Sale& sale)
{
    const std::optional<qint64> proceeds = AmountIn(sale.Proceeds), cost = AmountIn(sale.Cost),
                                adjustment = AmountIn(sale.Adjustment);
    if (!proceeds && !cost && !adjustment)
        return sale.Gain;
    return QString::number(proceeds.value_or(0) - cost.value_or(0) + adjustment.value_or(0));
}

// A null box collects the sales that name no box. The pointers refer into the caller's vector, so
// they are valid only while that vector lives and is not changed. For box A, 5000 plus 1000 gives
// proceeds of 6000, cost 5700 and gain 800 plus -500, or 300.
T8949Box Form8949Box(const std::vector<T8949Sale>& sales, bool longTerm, QChar box)
{
    T8949Box group;
    for (const T8949Sale& sale : sales)
        if (sale.LongTerm == longTerm && sale.Box == box) {
            group.Sales.push_back(&sale);
            D8949_Total(group.Proceeds, sale.Proceeds);
            D8949_Total(group.Cost, sale.Cost);
            D8949_Total(group.Adjustment, sale.Adjustment);
            D8949_Total(group.Gain, Form8949Gain(sale));
        }
    return group;
}
