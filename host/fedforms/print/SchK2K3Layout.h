#pragma once
// The tables Schedules K-2 and K-3 print alike: Part II (gross income and
// deductions by line, country and category) and Part III (R&E, interest
// expense apportionment, FDII, foreign taxes, other tax information). The
// same table prints the schedule's own amounts on the K-2 and one owner's
// on a K-3, so the builders know nothing of either module: a print event
// collects its rows (TSourceRow, one amount each) from whichever tables it
// prints, MakeRows groups them into the form's rows and columns, and
// FillTable puts one page's share of them into the slots LayTable laid.
//
//     // the page's constructor
//     const SchK2K3::TTableSlots slots =
//         SchK2K3::LayTable(l, SchK2K3::tkGrossIncome, SchK2K3::enPartnership, 1, 20);
//     // its print event, copy `copy` of the page
//     std::vector<SchK2K3::TSourceRow> source;
//     SchK2K3::Collect(source, table, SchK2K3::K2LineColumns(u"CodeCountryOrNA"));
//     const auto rows = SchK2K3::MakeRows(SchK2K3::tkGrossIncome, source);
//     SchK2K3::FillTable(slots, rows, copy * slots.Rows);

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TCalcSchedule;
class TPrintLayout;

namespace SchK2K3 {

// Whose schedule: names the "sourced by" column.
enum TEntity { enPartnership, enSCorporation };

enum TTableKind {
    tkGrossIncome,   // Part II Section 1, lines 1 to 24
    tkDeductions,    // Part II Section 2, lines 25 to 55
    tkRandE,         // Part III Section 1
    tkAssets,        // Part III Section 2
    tkFDII,          // Part III Section 3 (partnership only)
    tkForeignTaxes,  // Part III Section 4
    tkOtherTax,      // Part III Section 5 (partnership only)
};

// One amount as a module keeps it.
struct TSourceRow {
    QString Line;         // the form's line number ("1", "6a", "2A")
    QString Description;  // the row's own text (other income, a tax type); empty: the line's caption
    QString Key;          // country code, SIC code, "N/A"
    QString Category;     // a category code ("FB", "PAS", "GEN", "951A", "901j ...", "RBT ...") or a
                          // sourcing ("U.S. source", "Sourced by SH", "Sourced by partner")
    QString Amount;       // whole dollars; empty: nothing entered
};

// A printed row: one line, description, key and other-category code, its
// amounts by the table's columns (the last the row's total).
struct TTableRow {
    QString Line;
    QString Description;
    QString Key;
    QString OtherCode;
    QStringList Amounts;
    bool operator==(const TTableRow&) const = default;
};

// The slots a laid table reads: Rows rows from FirstSlot, SlotsPerRow
// each (line, description, key, other code, then the amounts).
struct TTableSlots {
    TTableKind Kind = tkGrossIncome;
    int FirstSlot = 1;
    int Rows = 0;
};
inline constexpr int SlotsPerRow = 12;

// The amount column headings of a table, "(a) U.S. source" ... the total.
QStringList ColumnHeadings(TTableKind kind, TEntity entity);
// The line caption of a table's line number, empty for none.
QString LineCaption(TTableKind kind, const QString& line);
// The column of a category or sourcing on a table, -1 for none (the total
// column is never a category's).
int ColumnOf(TTableKind kind, const QString& category);
// Whether the category prints in the "other" column with its code.
bool IsOtherColumn(TTableKind kind, const QString& category);

// The section's heading, its column headings and `rows` rows of slots
// from firstSlot (rows * SlotsPerRow slots); rows: as many as fit when 0.
TTableSlots LayTable(TPrintLayout& l, TTableKind kind, TEntity entity, int firstSlot, int rows = 0);
// How many table rows fit from the layout's place down to the page's end.
int RowsThatFit(const TPrintLayout& l);

// The form's rows of the source amounts: one per line, key, description and
// other-category code, in line order then as they came, amounts summed by
// column and totalled; an amount that is no category's goes to no column
// but still into the total. withTotals: the table's total lines (24, 54,
// 55 of Part II) after the lines, summed from them.
std::vector<TTableRow> MakeRows(TTableKind kind, const std::vector<TSourceRow>& source, bool withTotals = true);

// Puts rows [first, first + slots.Rows) into the table's slots, blanking
// the rest; answers how many were placed.
int FillTable(const TTableSlots& slots, const std::vector<TTableRow>& rows, int first);
// The copies of a page a table needs: at least one.
int CopiesFor(const TTableSlots& slots, const std::vector<TTableRow>& rows);

// ---- collecting from a module's table
// Which columns of a table hold a source row's parts; empty: the table has none.
struct TSourceColumns {
    QString LineID;       // a line identifier of Part II (TTransferToK2) or a grid's
    QString Key;
    QString Category;     // category code
    QString Sourcing;     // "U.S. source"/"Sourced by SH", when kept apart from the category
    QString Description;
    QString Amount = QStringLiteral("Ovr");
    QString FixedLine;    // every row on this line, when the table has no LineID
};
// Part II rows of the K-2 module's line tables.
TSourceColumns K2LineColumns(const QString& keyColumn = QString());
// Adds a source row per table row with an amount. lineNumber turns the
// LineID into the form's line (default: Part II's line numbers); amount reads a
// row's amount (default: the Amount column), so that a K-3 owner's share
// can be read instead.
void Collect(std::vector<TSourceRow>& into, TCalcSchedule* table, const TSourceColumns& columns,
             const std::function<QString(const QString& lineID)>& lineNumber = {},
             const std::function<QString(int row)>& amount = {});
// The foreign taxes rows (line 1 and 2 of Part III Section 4): each row's
// U.S., foreign and owner-sourced amounts (USSrc, FrgnSrc, SHSrc) as three
// source rows; line: "1" for taxes, "2" for reductions (LineID the letter).
void CollectTaxes(std::vector<TSourceRow>& into, TCalcSchedule* table, const QString& line,
                  const std::function<QString(int row, const QString& column)>& amount = {});

}  // namespace SchK2K3
