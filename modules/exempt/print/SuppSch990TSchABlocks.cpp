// The column-block statements of a 990-T Schedule A activity (debt-financed
// property, controlled organizations, advertising: every qualifying row
// again, four or two to a block, once the form's columns are too few) and
// the worksheets behind single cells (each debt-financed property's
// depreciation, deductions, debt and basis; each investment income row's
// deductions and the set-asides).

#include "host/app/print/PrintCon.h"
#include "host/app/print/SuppPrinters.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/print/NzSuppSchs990TSchA.h"
#include "modules/exempt/print/SchAStmtColumns.h"
#include "modules/exempt/print/SuppSch990TSchATables.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "modules/exempt/ubit/Tclc990TExploit.h"
#include "modules/exempt/ubit/Tclc990TInvest.h"
#include "modules/exempt/ubit/Tclc990TRents.h"

#include <array>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace SchAStmt;

namespace {

// ---------------------------------------------------------------- column blocks

// Qualifying rows side by side, a block at a time; each block's slots are
// labelled from the label number of its first slot on.
class TBlockTable : public TSchATable {
public:
    // blockSize is the number of rows set side by side (4, or 2 for controlled organizations).
    // extraLines is the number of fixed lines per block counted into the page plan.
    TBlockTable(TObjSuppSchs* set, TClassParameters* parameters, int blockSize, int extraLines)
        : TSchATable(set, parameters), FBlockSize(blockSize), FExtraLines(extraLines)
    {
        FormCount = 4;
    }

    // Collects the qualifying rows first, so that blocks, labels and the line plan all count only
    // rows that print. The plan adds, for each block, its slots plus extraLines, plus one
    // separating line before every block after the first. For six debt-financed rows: block one 4
    // + 8 = 12, block two 2 + 8 + 1 = 11, planned 23. With no qualifying rows both loops are
    // skipped.
    void PrintIt(TObjSuppSchs*) override
    {
        std::vector<int> rows;
        for (int row = 0; row < soTemp->RowCount(); ++row)
            if (IsItem(row))
                rows.push_back(row);
        int planned = 0;
        for (size_t start = 0; start < rows.size(); start += size_t(FBlockSize))
            planned += int(qMin(rows.size() - start, size_t(FBlockSize))) + FExtraLines + (start > 0 ? 1 : 0);
        Start(planned);
        // The blocks are slices of the qualifying rows: six rows give [0,4) and [4,6), with first
        // labels 1 and 5, so labels continue across blocks.
        for (size_t start = 0; start < rows.size(); start += size_t(FBlockSize)) {
            const std::vector<int> block(rows.begin() + qsizetype(start),
                                         rows.begin() + qsizetype(qMin(rows.size(), start + size_t(FBlockSize))));
            // Passes the block's first row, the block's height from BlockLines and the first
            // qualifying row, so the whole block stays on one page.
            Set()->SkipALineBetweenRecords(block.front(), BlockLines(int(block.size())), rows.front());
            PrintBlock(block, int(start) + 1);
        }
    }

protected:
    virtual void PrintBlock(const std::vector<int>& rows, int firstLabel) = 0;
    // The lines a block of so many slots prints, kept on one page.
    virtual int BlockLines(int slots) const = 0;
    // One row of figures: the label at column 1, each slot's text in its column.
    void FigureRow(const QString& label, const std::vector<int>& rows, const std::function<QString(int)>& text)
    {
        Print(1, -1, label);
        for (size_t slot = 0; slot < rows.size(); ++slot)
            PrRJ(Col(int(slot) + 1), 0, TableColumnWidth, text(rows[slot]));
    }
    QString Money(int row, QStringView column) { return fmt(Cell(soTemp, row, column)); }

    int FBlockSize;
    int FExtraLines;
};

// Four properties to a block. BlockLines counts the address lines (one per slot), the letter row
// and the ten label lines from "2. Gross Income" to "9.": a full block takes 4 + 11 = 15 lines.
class TPrintDebtFin final : public TBlockTable {
public:
    TPrintDebtFin(TObjSuppSchs* set, TClassParameters* parameters) : TBlockTable(set, parameters, 4, 8) {}
    bool IsItem(int row) override { return TclcT3DebtFin::PrintableRec(SchAIndex, row); }

protected:
    int BlockLines(int slots) const override { return slots + 11; }
    void PrintBlock(const std::vector<int>& rows, int firstLabel) override
    {
        Columns = {1, 29, 42, 55, 68};
        for (size_t slot = 0; slot < rows.size(); ++slot) {
            const int row = rows[slot];
            // A dual-use property's line is marked with "* " before its address.
            const QString dual = soTemp->GetSchItem(row, u"DualUse")->AsBoolean() ? u"* "_s : QString();
            // When city, state and ZIP are all blank, the address prints alone with no trailing
            // comma.
            const QString place = csz(Cell(soTemp, row, u"City"), Cell(soTemp, row, u"State"), Cell(soTemp, row, u"Zip"));
            Print(1, -1,
                  NumToLetters(firstLabel + int(slot)) + u". "_s + dual + Cell(soTemp, row, u"Address") +
                      (place.isEmpty() ? QString() : u", "_s + place));
        }
        // The lettered heading row goes on the line after the last address; the label rows then
        // follow it.
        SetYPos(GetYPos() + 1);
        for (size_t slot = 0; slot < rows.size(); ++slot)
            PrRJ(Col(int(slot) + 1), 0, TableColumnWidth, NumToLetters(firstLabel + int(slot)));
        FigureRow(u"2. Gross Income"_s, rows, [&](int r) { return Money(r, u"Gross"); });
        Print(1, -1, u"3  Deductions"_s);
        FigureRow(u" a.  SL Deprec"_s, rows, [&](int r) { return Money(r, u"SLZaz"); });
        FigureRow(u" b.  Other"_s, rows, [&](int r) { return Money(r, u"OthDed"); });
        FigureRow(u" c.  Total"_s, rows, [&](int r) { return Money(r, u"TotalDed"); });
        FigureRow(u"4. Avg acq debt"_s, rows, [&](int r) { return Money(r, u"AcqDebt"); });
        FigureRow(u"5. Avg adj basis"_s, rows, [&](int r) { return Money(r, u"AvgBasis"); });
        FigureRow(u"6. Ln 4 div Ln 5"_s, rows, [&](int r) { return Percent(Cell(soTemp, r, u"Percent")); });
        FigureRow(u"7. Gross reportable"_s, rows, [&](int r) { return Money(r, u"Income"); });
        FigureRow(u"9. Allocable deduc"_s, rows, [&](int r) { return Money(r, u"Deducs"); });
    }
};

// Two organizations to a block, because each takes two columns (exempt and nonexempt), filling
// Col(1) to Col(4). BlockLines counts the name lines, the number line, three header lines and the
// six label lines.
class TPrintCtrlOrgs final : public TBlockTable {
public:
    TPrintCtrlOrgs(TObjSuppSchs* set, TClassParameters* parameters) : TBlockTable(set, parameters, 2, 10) {}
    bool IsItem(int row) override { return TclcT3ContOrg::PrintableRec(SchAIndex, row); }

protected:
    int BlockLines(int slots) const override { return slots + 10; }
    void PrintBlock(const std::vector<int>& rows, int firstLabel) override
    {
        // Each organization has an exempt and a nonexempt column.
        Columns = {1, 22, 38, 53, 69};
        for (size_t slot = 0; slot < rows.size(); ++slot)
            Print(1, -1,
                  QString::number(firstLabel + int(slot)) + u". "_s + Cell(soTemp, rows[slot], u"EIN") + u",  "_s +
                      Cell(soTemp, rows[slot], u"Name"));
        SetYPos(GetYPos() + 1);
        // Each organization's number is centred over the 28 columns starting at its exempt column,
        // so it spans that organization's pair of columns.
        for (size_t slot = 0; slot < rows.size(); ++slot)
            PrCJ(Col(1 + 2 * int(slot)), 0, 28, QString::number(firstLabel + int(slot)));
        const int y = GetYPos() + 1;
        for (size_t slot = 0; slot < rows.size(); ++slot) {
            PrintColumnHeader(Col(1 + 2 * int(slot)), y, TableColumnWidth, {u"Exempt"_s, u"Controlled"_s, u"Orgs"_s});
            PrintColumnHeader(Col(2 + 2 * int(slot)), y, TableColumnWidth,
                              {u"Nonexempt"_s, u"Controlled"_s, u"Orgs"_s});
        }
        // The label lines start after the three header lines begun at y.
        SetYPos(y + 2);
        // One printed line: its label, then the form line number and the grid column for the
        // exempt and the nonexempt side. An empty column name leaves that side blank, so "Taxable
        // Income" has only a nonexempt figure, and "Specified payments" is a label line continued
        // by the next row.
        struct TLine {
            const char16_t* Label;
            const char16_t *ExNumber, *ExColumn, *NonNumber, *NonColumn;
        };
        const std::array<TLine, 6> lines = {{
            {u"Taxable Income", u"", u"", u"1", u"NonTaxable"},
            {u"Net unrl incm/loss", u"3", u"ExIncome", u"8", u"NonIncome"},
            {u"Total pymnts made", u"4", u"ExPayments", u"9", u"NonPayments"},
            {u"Specified payments", u"", u"", u"", u""},
            {u"incl in gross incm", u"5", u"ExInGross", u"10", u"NonInGross"},
            {u"Drctly cnctd deduc", u"6", u"ExDeducs", u"11", u"NonDeducs"},
        }};
        for (const TLine& line : lines) {
            Print(1, -1, QString::fromUtf16(line.Label));
            for (size_t slot = 0; slot < rows.size(); ++slot) {
                const int row = rows[slot];
                const auto cell = [&](int column, const char16_t* number, const char16_t* name) {
                    // Skips a side that has no column, so neither a line number nor a figure
                    // prints there.
                    if (!*name)
                        return;
                    // The form line number is right-justified in two characters ending two columns
                    // left of the figure, leaving one blank column between them.
                    PrRJ(column - 3, 0, 2, QString::fromUtf16(number));
                    PrRJ(column, 0, TableColumnWidth, fmt(Cell(soTemp, row, name)));
                };
                cell(Col(1 + 2 * int(slot)), line.ExNumber, line.ExColumn);
                cell(Col(2 + 2 * int(slot)), line.NonNumber, line.NonColumn);
            }
        }
    }
};

// Four periodicals to a block. BlockLines counts the name lines, the letter row and the seven
// figure lines, so a full block takes 12 lines.
class TPrintAdver final : public TBlockTable {
public:
    TPrintAdver(TObjSuppSchs* set, TClassParameters* parameters) : TBlockTable(set, parameters, 4, 8) {}
    bool IsItem(int row) override { return TclcT4Adver::PrintableRec(SchAIndex, row); }

protected:
    int BlockLines(int slots) const override { return slots + 8; }
    void PrintBlock(const std::vector<int>& rows, int firstLabel) override
    {
        Columns = {1, 29, 42, 55, 68};
        for (size_t slot = 0; slot < rows.size(); ++slot) {
            const int row = rows[slot];
            // A row whose Consol cell reads "Consol" is marked with "* " before its name.
            const QString consolidated = Cell(soTemp, row, u"Consol") == u"Consol"_s ? u"* "_s : QString();
            Print(1, -1, NumToLetters(firstLabel + int(slot)) + u". "_s + consolidated + Cell(soTemp, row, u"Name"));
        }
        SetYPos(GetYPos() + 1);
        for (size_t slot = 0; slot < rows.size(); ++slot)
            PrRJ(Col(int(slot) + 1), 0, TableColumnWidth, NumToLetters(firstLabel + int(slot)));
        FigureRow(u"2 Gross adver income"_s, rows, [&](int r) { return Money(r, u"Gross"); });
        FigureRow(u"3 Direct adver costs"_s, rows, [&](int r) { return Money(r, u"Costs"); });
        FigureRow(u"4 Gain/Loss"_s, rows, [&](int r) { return Money(r, u"GainLoss"); });
        // Readership figures count only for a periodical with a gain.
        const auto gain = [&](int r, const char16_t* column) {
            // A zero or negative GainLoss leaves the readership cells blank, but the label lines
            // still print, which keeps every block at the height BlockLines gives.
            return Amount(soTemp, r, u"GainLoss") > 0 ? Money(r, column) : QString();
        };
        FigureRow(u"5 Readership costs"_s, rows, [&](int r) { return gain(r, u"RshipCosts"); });
        FigureRow(u"6 Circulation income"_s, rows, [&](int r) { return gain(r, u"Circulation"); });
        FigureRow(u"7 Excess rdrshp costs"_s, rows, [&](int r) { return gain(r, u"LessCirc"); });
        FigureRow(u"8 Excss rdrshp csts deduc"_s, rows, [&](int r) { return gain(r, u"Excess"); });
    }
};

// ---------------------------------------------------------------- debt-financed worksheets

// A worksheet of one property: the property's row of the debt-financed grid.
class TPropertySheet : public TSchATable {
public:
    using TSchATable::TSchATable;
    // The debt-financed grid and the property's row in it; the closing lines of some worksheets
    // read their figures from there rather than from the nested grid.
    TCalcSchedule* soProp = nullptr;
    int PropIndex = -1;
    // The property's nested grid the worksheet prints.
    virtual int Grid() const = 0;
    virtual QString Title() const = 0;
    // Must be called before Needed or PrintIt, since both read soTemp, which this repoints to the
    // property's nested grid number Grid(). Grid 0 serves both the depreciation sheet and the
    // 2021-on basis sheet; 1 is other deductions, 2 acquisition debt and 3 the older basis sheet.
    void Point(TCalcSchedule* property, int row)
    {
        soProp = property;
        PropIndex = row;
        SetsoTemp(property->GetEmbSch(row, Grid()));
    }

protected:
    // Returns the line just below the base heading, where each sheet starts its own column
    // headers.
    int HeaderStart(TObjSuppSchs* sender)
    {
        // The base heading: the property's line, then the worksheet's title.
        TPrintGeneric::PrintHdr(sender);
        return GetYPos();
    }
};

const QString DebtFinancedTitle = u"Part 5, Unrelated Debt financed Income, "_s;

class TPrintDebtFinSLZaz final : public TPropertySheet {
public:
    TPrintDebtFinSLZaz(TObjSuppSchs* set, TClassParameters* parameters) : TPropertySheet(set, parameters)
    {
        HdrSize = 5;
    }
    int Grid() const override { return 0; }
    QString Title() const override { return DebtFinancedTitle + u"Line 3a - Straight line depreciation"_s; }
    bool Needed() override { return soTemp->RowCount() > 0; }

    // Prints its own heading from the set: the schedule description at the set's left column, the
    // second title line, then two rows of column headers. The header columns match the data
    // columns of PrintIt: description at 1 (14 wide), year at 16, cost at 21, life at 34,
    // remaining life at 39, annual depreciation at 44 and allowed depreciation at 57.
    int PrintHdr(TObjSuppSchs* sender) override
    {
        TObjSuppSchs* set = SetOf(sender);
        int y = GetYPos();
        Print(set->LeftColumn, y++, Titled(set, set->ScheduleDescription()));
        PrintColHeader(1, y++, set->SecondTitleLine);
        PrintColumnHeader(16, y, 4, {u"Year"_s, u"Acq"_s});
        PrintColumnHeader(39, y, 4, {u"Rmng"_s, u"Life"_s});
        PrintColumnHeader(44, y, TableColumnWidth, {u"Annual"_s, u"Deprec"_s});
        PrintColumnHeader(57, y, TableColumnWidth, {u"Deprec"_s, u"Allowed"_s});
        PrintColHeader(1, y + 1, u"Description"_s);
        PrintColumnHeader(21, y + 1, TableColumnWidth, {u"Cost"_s});
        PrintColumnHeader(34, y + 1, 4, {u"Life"_s});
        SetYPos(y + 2);
        return y + 2;
    }

    void PrintIt(TObjSuppSchs*) override
    {
        // Reserves one line per row plus two for the total.
        Start(soTemp->RowCount() + 2);
        for (int row = 0; row < soTemp->RowCount(); ++row) {
            // Descriptions are cut to 14 characters so they stop before the year column at 16.
            Print(1, -1, Fit(Cell(soTemp, row, u"Description"), 14));
            PrRJ(16, 0, 4, Cell(soTemp, row, u"YearAcq"));
            PrRJ(21, 0, TableColumnWidth, fmt(Cell(soTemp, row, u"Cost")));
            PrRJ(34, 0, 4, Cell(soTemp, row, u"Life"));
            PrRJ(39, 0, 3, Cell(soTemp, row, u"Remaining"));
            PrRJ(44, 0, TableColumnWidth, fmt(Cell(soTemp, row, u"AnnualZaz")));
            PrRJ(57, 0, TableColumnWidth, fmt(Cell(soTemp, row, u"Zaz")));
        }
        PrLine(57, 0, 0, TableColumnWidth);
        Print(47, -1, u"Total:"_s);
        // The total adds the Zaz column over every row of the grid.
        PrRJ(57, 0, TableColumnWidth, fmt(Sum(soTemp, u"Zaz")));
        PrDblLine(57, 0, 0, TableColumnWidth);
    }
};

// Three closing lines of a worksheet: labels ending just left of the values.
void ClosingLine(int valueColumn, int width, const QString& label, const QString& value)
{
    // The label is right-aligned to end two columns before the value's column: with values at 60
    // it ends at 58. The value is right-justified in the given width.
    PrRt(valueColumn - 2, -1, label);
    PrRJ(valueColumn, 0, width, value);
}

class TPrintDebtFinSimpleBusPct final : public TPropertySheet {
public:
    using TPropertySheet::TPropertySheet;
    int Grid() const override { return 1; }
    QString Title() const override { return DebtFinancedTitle + u"Line 3b - Other deductions"_s; }
    // Only rows with an amount print; the row count from these rows sizes the reservation below.
    bool IsItem(int row) override { return !Cell(soTemp, row, u"Amount").isEmpty(); }
    bool Needed() override { return GetCount() > 0; }

    void PrintIt(TObjSuppSchs*) override
    {
        // Reserves one line per printed row plus three closing lines: total, percentage and the
        // figure carried to Schedule A.
        Start(GetCount() + 3);
        for (int row = 0; row < soTemp->RowCount(); ++row) {
            if (!IsItem(row))
                continue;
            Print(11, -1, Fit(Cell(soTemp, row, u"Description"), 48));
            PrRJ(60, 0, TableColumnWidth, fmt(Cell(soTemp, row, u"Amount")));
        }
        PrLine(60, 0, 0, TableColumnWidth);
        ClosingLine(60, TableColumnWidth, u"Total:"_s, fmt(Sum(soTemp, u"Amount")));
        // The percentage and the carried figure come from the property's own row in the
        // debt-financed grid, not from this worksheet's rows.
        ClosingLine(60, TableColumnWidth, u"Allocable business percentage:"_s,
                    Percent(Cell(soProp, PropIndex, u"OthDedBusPct")));
        ClosingLine(60, TableColumnWidth, u"To Schedule A:"_s, fmt(Cell(soProp, PropIndex, u"OthDed")));
        PrDblLine(60, 0, 0, TableColumnWidth);
    }
};

class TPrintDebtFinAcqDebt final : public TPropertySheet {
public:
    using TPropertySheet::TPropertySheet;
    int Grid() const override { return 2; }
    QString Title() const override { return DebtFinancedTitle + u"Line 4 - Avg Acquisition debt"_s; }
    bool Needed() override { return soTemp->RowCount() > 0; }

    void PrintIt(TObjSuppSchs*) override
    {
        // Reads only row 0. The number of months is clamped to 0 to 12 for the grid, while the
        // sentence and the average line print the entered number.
        const int months = soTemp->GetSchItem(0, u"NumMo")->Text().trimmed().toInt();
        const int shown = qBound(0, months, 12);
        // Month lines hold four months each. The reservation is (max(shown,1) − 1) / 4 + 4: 4 for
        // up to four months, 6 for twelve.
        Start((qMax(shown, 1) - 1) / 4 + 4);
        Print(1, -1, u"Property was held by the organization for %1 calendar months."_s.arg(months));
        constexpr std::array<int, 4> labels = {1, 18, 35, 52};
        qint64 sum = 0;
        // Month m goes to slot (m − 1) % 4, with labels at columns 1, 18, 35 and 52 and its value
        // right-justified 8 wide at label + 8. Only slot 0 starts a new line. For example, month 6
        // has its label at 18 and its value in columns 26 to 33.
        for (int m = 1; m <= shown; ++m) {
            const int slot = (m - 1) % 4;
            Print(labels[size_t(slot)], slot == 0 ? -1 : 0, u"Mo %1:"_s.arg(m));
            const QString column = u"Mo"_s + QString::number(m);
            PrRJ(labels[size_t(slot)] + 8, 0, 8, fmt(Cell(soTemp, 0, column)));
            // Only the months shown are summed; the average printed after the sum is the grid's
            // Avg cell, not computed here.
            sum += Amount(soTemp, 0, column);
        }
        Print(1, -2,
              u"Average acquisition indebtedness for the year(%1 / %2) = %3"_s.arg(fmt(sum)).arg(months).arg(
                  fmt(Cell(soTemp, 0, u"Avg"))));
        ClosingLine(60, TableColumnWidth, u"Allocable business percentage:"_s, Percent(Cell(soTemp, 0, u"BusPct")));
        ClosingLine(60, TableColumnWidth, u"To Schedule A:"_s, fmt(Cell(soTemp, 0, u"Total")));
        PrDblLine(60, 0, 0, TableColumnWidth);
    }
};

class TPrintDebtFinAvgBasis final : public TPropertySheet {
public:
    TPrintDebtFinAvgBasis(TObjSuppSchs* set, TClassParameters* parameters) : TPropertySheet(set, parameters)
    {
        HdrSize = 5;
    }
    int Grid() const override { return 0; }
    QString Title() const override { return DebtFinancedTitle + u"Line 5 - Avg Adjusted Basis"_s; }
    // Only rows with a positive beginning basis print, and that count sizes the reservation of
    // three lines per row.
    bool IsItem(int row) override { return Amount(soTemp, row, u"BasisF") > 0; }
    bool Needed() override { return GetCount() > 0; }

    int PrintHdr(TObjSuppSchs* sender) override
    {
        int y = HeaderStart(sender);
        PrintColumnHeader(1, y, TableColumnWidth, {u"Property"_s, u"Description"_s});
        PrintColumnHeader(14, y, TableColumnWidth, {u"Beg adj bss/"_s, u"End adj bss"_s});
        PrintColumnHeader(27, y, TableColumnWidth, {u"Depreciation"_s, u"/adjustmnts"_s});
        PrintColumnHeader(40, y, TableColumnWidth, {u"Average"_s, u"adj basis"_s});
        PrintColumnHeader(62, y, TableColumnWidth, {u"Allocable"_s, u"adj basis"_s});
        PrintColumnHeader(53, y + 1, 8, {u"Percent"_s});
        SetYPos(y + 2);
        return y + 2;
    }

    void PrintIt(TObjSuppSchs*) override
    {
        Start(GetCount() * 3);
        // Each row takes two lines: the description, beginning basis and depreciation on the
        // first; the ending basis, other adjustments, average basis, percent and allocable basis
        // on the second.
        EachRecord(2, [&](int row) {
            Print(1, -1, Fit(Cell(soTemp, row, u"Description"), 12));
            PrRJ(14, 0, TableColumnWidth, fmt(Cell(soTemp, row, u"BasisF")));
            PrRJ(27, 0, TableColumnWidth, fmt(Cell(soTemp, row, u"AnnualZaz")));
            PrRJ(14, -1, TableColumnWidth, fmt(Cell(soTemp, row, u"BasisL")));
            PrRJ(27, 0, TableColumnWidth, fmt(Cell(soTemp, row, u"OthAdj")));
            PrRJ(40, 0, TableColumnWidth, fmt(Cell(soTemp, row, u"AvgBasis")));
            PrRJ(53, 0, 8, Percent(Cell(soTemp, row, u"Percent")));
            PrRJ(62, 0, TableColumnWidth, fmt(Cell(soTemp, row, u"AdjBasis")));
        });
        PrLine(62, 0, 0, TableColumnWidth);
        // The total of allocable basis goes on the line below the rule, in the same column.
        PrRJ(62, -1, TableColumnWidth, fmt(Sum(soTemp, u"AdjBasis")));
        PrDblLine(62, 0, 0, TableColumnWidth);
    }
};

class TPrintDebtFinAvgBasisOld final : public TPropertySheet {
public:
    TPrintDebtFinAvgBasisOld(TObjSuppSchs* set, TClassParameters* parameters) : TPropertySheet(set, parameters)
    {
        HdrSize = 5;
    }
    int Grid() const override { return 3; }
    QString Title() const override { return DebtFinancedTitle + u"Line 5 - Avg Adjusted Basis"_s; }
    bool Needed() override { return soTemp->RowCount() > 0; }

    int PrintHdr(TObjSuppSchs* sender) override
    {
        const int y = HeaderStart(sender);
        PrintColumnHeader(41, y, TableColumnWidth, {u"First day of"_s, u"Tax Year"_s});
        PrintColumnHeader(54, y, TableColumnWidth, {u"Last day of"_s, u"Tax Year"_s});
        SetYPos(y + 2);
        return y + 2;
    }

    void PrintIt(TObjSuppSchs*) override
    {
        // Four label lines, the average and two closing lines make the seven lines reserved.
        Start(7);
        const std::array<std::array<const char16_t*, 3>, 4> pairs = {{
            {u"Original cost of the property:", u"CostF", u"CostL"},
            {u"Allowed and allowable depreciation:", u"DeprF", u"DeprL"},
            {u"Other Adjustments:", u"OtherF", u"OtherL"},
            {u"Adjusted basis:", u"AdjBasisF", u"AdjBasisL"},
        }};
        for (const auto& [label, first, last] : pairs) {
            Print(1, -1, QString::fromUtf16(label));
            PrRJ(41, 0, TableColumnWidth, fmt(Cell(soTemp, 0, first)));
            PrRJ(54, 0, TableColumnWidth, fmt(Cell(soTemp, 0, last)));
        }
        // The average stands centred under the two columns, and the closing
        // figures line up with it.
        const QString average = fmt(Cell(soTemp, 0, u"AvgBasis"));
        const int w = int(average.size());
        // Centres the average in the 13 columns from 48, with c its first column. A width of 7
        // ("100,000") gives c = 48 + 3 = 51, ending at 57. A width of 13 gives c = 48, ending at
        // 60. For widths over 13 the division truncates toward zero, and an even width adds 1: 14
        // gives c = 49, 15 gives c = 47.
        const int c = 48 + (13 - w) / 2 + (w >= 14 && w % 2 == 0 ? 1 : 0);
        // The double rule is at least a column wide and ends under the average's last character.
        const int width = qMax(w, TableColumnWidth);
        const int end = c + w - 1;  // the average's last character
        Print(1, -1, u"Average adjusted basis:"_s);
        PrRt(end, 0, average);
        const auto closing = [&](const QString& label, const QString& value) {
            // Closing labels end two columns before the average starts, and their values end where
            // the average ends, so all three figures line up on the right.
            PrRt(c - 2, -1, label);
            PrRt(end, 0, value);
        };
        closing(u"Allocable Business Percentage:"_s, Percent(Cell(soTemp, 0, u"BusPct")));
        closing(u"To Schedule A:"_s, fmt(Cell(soProp, PropIndex, u"AvgBasis")));
        PrDblLine(end - width + 1, 0, 0, width);
    }
};

// Every worksheet of every lettered property, each under the property's
// letter and address.
class TPrintDebtFinSchs final : public TSchAComposite {
public:
    // The debt-financed grid is kept in soParent because each sheet's Point repoints that sheet's
    // own soTemp. The sheets are listed in print order, and the basis sheet is chosen by return
    // year: the per-asset one from 2021 on, the single-row one before. Each sheet takes this
    // activity's index.
    TPrintDebtFinSchs(TObjSuppSchs* set, TClassParameters* parameters) : TSchAComposite(set, parameters)
    {
        soParent = soTemp;
        const int year = T().ReturnYear();
        ScheduleList.push_back(std::make_unique<TPrintDebtFinSLZaz>(set, nullptr));
        ScheduleList.push_back(std::make_unique<TPrintDebtFinSimpleBusPct>(set, nullptr));
        ScheduleList.push_back(std::make_unique<TPrintDebtFinAcqDebt>(set, nullptr));
        if (year >= 2021)
            ScheduleList.push_back(std::make_unique<TPrintDebtFinAvgBasis>(set, nullptr));
        else
            ScheduleList.push_back(std::make_unique<TPrintDebtFinAvgBasisOld>(set, nullptr));
        for (auto& sheet : ScheduleList)
            sheet->SchAIndex = SchAIndex;
    }

    // Answers true at the first property and sheet that would print. The sheets are left pointed
    // at that property, and PrintIt points them again for each property.
    bool Needed() override
    {
        for (int row : DebtFinLetteredRows(SchAIndex))
            for (auto& sheet : ScheduleList) {
                sheet->Point(soParent, row);
                if (sheet->Needed())
                    return true;
            }
        return false;
    }

    void PrintIt(TObjSuppSchs*) override
    {
        const QList<int> rows = DebtFinLetteredRows(SchAIndex);
        for (qsizetype place = 0; place < rows.size(); ++place) {
            const int row = rows[place];
            // The line letter comes from the property's place in the lettered list, not from its
            // row number, so the third lettered property gets NumToLetters(3) wherever its row
            // lies. The city is added only when present.
            const QString city = Cell(soParent, row, u"City");
            const QString title = u"Line "_s + NumToLetters(int(place) + 1) + u", "_s +
                                  Cell(soParent, row, u"Address") + (city.isEmpty() ? QString() : u", "_s + city);
            for (auto& sheet : ScheduleList) {
                sheet->Point(soParent, row);
                if (!sheet->Needed())
                    continue;
                // The description and second title line are set before each run, because the
                // sheets' headings read them from the set.
                Set()->SetScheduleDescription(title);
                Set()->SecondTitleLine = sheet->Title();
                Run(*sheet);
            }
        }
    }

private:
    TCalcSchedule* soParent = nullptr;
    std::vector<std::unique_ptr<TPropertySheet>> ScheduleList;
};

// ---------------------------------------------------------------- investment income worksheets

const QString Part7 = u"Part 7, Inv Inc for c7, c9, or c17 orgs, "_s;

class TPrintInvIncDeducs final : public TSchATable {
public:
    TPrintInvIncDeducs(TObjSuppSchs* set, TClassParameters* parameters) : TSchATable(set, parameters)
    {
        HdrSize = 5;
    }
    // The investment income row whose deductions this table prints; its Description becomes the
    // title and its number + 1 is printed as the line number, so row 0 prints "1".
    int SchAInvIncIndex = -1;
    bool IsItem(int row) override { return Amount(soTemp, row, u"Deduc") > 0; }
    bool Needed() override { return GetCount() > 0; }

    // Reads the title from the investment income grid rather than the set's description, then
    // prints its own two rows of column headers under the fixed Part 7 line.
    int PrintHdr(TObjSuppSchs* sender) override
    {
        TObjSuppSchs* set = SetOf(sender);
        const int y = GetYPos();
        Print(1, y, Titled(set, Cell(T().Getso990TSchAInvInc(SchAIndex), SchAInvIncIndex, u"Description")));
        PrintColHeader(1, y + 1, Part7 + u"Line 3 - Directly connected deducs"_s);
        PrintColumnHeader(30, y + 2, TableColumnWidth, {u"Itemized"_s, u"expenses"_s});
        PrintColumnHeader(53, y + 2, TableColumnWidth, {u"Deduction"_s, u"allowed"_s});
        PrintColHeader(1, y + 3, u"Ln"_s);
        PrintColHeader(4, y + 3, u"Description of income"_s);
        PrintColumnHeader(43, y + 3, 8, {u"Percent"_s});
        SetYPos(y + 4);
        return y + 4;
    }

    void PrintIt(TObjSuppSchs*) override
    {
        Start(GetCount());
        for (int row = 0; row < soTemp->RowCount(); ++row) {
            Print(1, -1, QString::number(SchAInvIncIndex + 1));
            Print(4, 0, Fit(Cell(soTemp, row, u"Desc"), 25));
            PrRJ(30, 0, TableColumnWidth, fmt(Cell(soTemp, row, u"ExpTotal")));
            PrRJ(43, 0, 8, Percent(Cell(soTemp, row, u"Percent")));
            PrRJ(53, 0, TableColumnWidth, fmt(Cell(soTemp, row, u"Deduc")));
        }
    }
};

class TPrintInvIncSetAsides final : public TSchATable {
public:
    using TSchATable::TSchATable;
    // Needed as soon as any row has a positive SetAsides amount.
    bool Needed() override
    {
        for (int row = 0; row < soTemp->RowCount(); ++row)
            if (Amount(soTemp, row, u"SetAsides") > 0)
                return true;
        return false;
    }

    void PrintIt(TObjSuppSchs*) override
    {
        const qint64 charity = Sum(soTemp, u"SetAsideChar");
        const qint64 benefits = Sum(soTemp, u"SetAsideBene");
        // The reservation matches the lines printed: two for charity set-asides when there are
        // any, two for benefits when there are any, and one total line. For both kinds that is 2 +
        // 3 = 5.
        Start((charity > 0 ? 2 : 0) + (benefits > 0 ? 3 : 1));
        const auto line = [](const QString& label, qint64 amount) {
            Print(7, -1, label);
            // Every amount is right-justified 8 wide at column 53, labels at column 7.
            PrRJ(53, 0, 8, fmt(amount));
        };
        if (charity > 0) {
            line(u"Set-asides to charity"_s, charity);
            line(u"Admin costs for set-asides to charity"_s, Sum(soTemp, u"SetAsideCharCost"));
        }
        if (benefits > 0) {
            line(u"Set-asides for benefits"_s, benefits);
            line(u"Admin costs for set-asides for benefits"_s, Sum(soTemp, u"SetAsideBeneCost"));
        }
        line(u"Total Set-asides"_s, Sum(soTemp, u"SetAsides"));
    }
};

class TPrintInvIncSchs2 final : public TSchAComposite {
public:
    TPrintInvIncSchs2(TObjSuppSchs* set, TClassParameters* parameters) : TSchAComposite(set, parameters)
    {
        soParent = soTemp;
    }

    // Needed and PrintIt share one walk, so the answer to whether anything prints always agrees
    // with what PrintIt prints.
    bool Needed() override { return Walk(false); }
    void PrintIt(TObjSuppSchs*) override { Walk(true); }

private:
    // Goes through the worksheets in print order: prints them, or answers
    // at the first one that would print.
    bool Walk(bool print)
    {
        TDm990T& t = T();
        // Before 2021 each investment income row gets only a plain list of its deductions. From
        // 2021 it gets the deductions table, then one itemized expense list per deduction.
        const bool recent = t.ReturnYear() >= 2021;
        for (int r = 0; r < soParent->RowCount(); ++r) {
            const QString description = Cell(soParent, r, u"Description");
            TCalcSchedule* deductions = t.Getso990TSchAInvIncDeducs(SchAIndex, r);
            if (!recent) {
                if (Simple(deductions, description, Part7 + u"Line 3 - Directly connected deducs"_s, print) &&
                    !print)
                    return true;
                continue;
            }
            // The parameters and the table live on the stack for this row only, and
            // SchAInvIncIndex must be set before Needed, since the table's heading reads it.
            TClassObjParameters parameters(deductions, QString::number(SchAIndex));
            TPrintInvIncDeducs table(Set(), &parameters);
            table.SchAInvIncIndex = r;
            if (table.Needed()) {
                if (!print)
                    return true;
                Run(table);
            }
            for (int d = 0; d < deductions->RowCount(); ++d) {
                const QString desc = Cell(deductions, d, u"Desc");
                // An itemized list is titled with the income description alone when the
                // deduction's own description is empty or equal to it; otherwise both, as in
                // "Rents - Repairs".
                const QString title = desc == description || desc.isEmpty() ? description
                                                                            : description + u" - "_s + desc;
                if (Simple(t.Getso990TSchAInvIncDeducsExpSch(SchAIndex, r, d), title,
                           Part7 + u"Line 3 - Itemized expenses"_s, print) &&
                    !print)
                    return true;
            }
        }
        TClassObjParameters parameters(soParent, QString::number(SchAIndex));
        TPrintInvIncSetAsides setAsides(Set(), &parameters);
        // Set-asides come last, from the investment income grid itself. In print mode the result
        // is ignored, so returning false here does not undo what already printed.
        if (!setAsides.Needed())
            return false;
        if (print) {
            Set()->SetScheduleDescription(Part7 + u"Line 4 - All Set-asides"_s);
            // Cleared so that the second title line left by the previous worksheet does not print
            // under the set-asides.
            Set()->SecondTitleLine.clear();
            Run(setAsides);
        }
        return true;
    }

    // A description-and-amount list under the titles given, when it has rows.
    bool Simple(TCalcSchedule* table, const QString& title, const QString& second, bool print)
    {
        // Wraps the table in TPrintSimple2 and uses that class's own Needed to decide whether it
        // has anything to print.
        TClassParameters parameters(table);
        TPrintSimple2 simple(Set(), &parameters);
        if (!simple.Needed())
            return false;
        if (print) {
            Set()->SetScheduleDescription(title);
            Set()->SecondTitleLine = second;
            Run(simple);
        }
        return true;
    }

    TCalcSchedule* soParent = nullptr;
};

}  // namespace

// Registers the five statement kinds of one activity, each with the activity's grid and the
// activity number as text. The block statement and the worksheets of debt-financed property both
// read the debt grid, and investment income gets only its worksheets here.
void SchAStmt::SetupBlockAndDetailItems(TObjSuppSchs& set, int activity)
{
    TDm990T& t = T();
    const QString index = QString::number(activity);
    set.SetupPrinting<TPrintDebtFin>(TSuppSch990TSchA::DebtFin,
                                     new TClassObjParameters(t.Getso990TSchADebt(activity), index));
    set.SetupPrinting<TPrintDebtFinSchs>(TSuppSch990TSchA::DebtFinWorksheets,
                                         new TClassObjParameters(t.Getso990TSchADebt(activity), index));
    set.SetupPrinting<TPrintCtrlOrgs>(TSuppSch990TSchA::CtrlOrgs,
                                      new TClassObjParameters(t.Getso990TSchACtrlOrg(activity), index));
    set.SetupPrinting<TPrintInvIncSchs2>(TSuppSch990TSchA::InvIncWorksheets,
                                         new TClassObjParameters(t.Getso990TSchAInvInc(activity), index));
    set.SetupPrinting<TPrintAdver>(TSuppSch990TSchA::Adver,
                                   new TClassObjParameters(t.Getso990TSchAAdver(activity), index));
}
