// Form 1118's pages: the category and Schedule A, Schedule B (the taxes by
// row, the separate credit and the summary of the credits), Schedules C, D,
// E and G, each filled from the module's tables of the 1118 printed.
#include "host/fedforms/print/F1118Print.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/CreditFormsPrint.h"
#include "host/fedforms/print/F1116Print.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The 1118 printed is the current row of the module's list of 1118s.
QString F1118(const char16_t* name) { return u"Dm1118.so1118."_s + QString::fromUtf16(name); }

// ------------------------------------------------------------------ tables by row

using F1118_Kind = TPrintLayout::TColumn::TKind;

// A column of a schedule's table and where its figure comes from: a column
// of the schedule's row; "corp:" and a column of the row's foreign
// corporation; "@id" (the corporation's EIN, else its reference ID),
// "@currency" (the row's functional currency), "@incorp" (the country of
// incorporation given on Schedule E, else the corporation's), "@unit" (the
// corporation's QBU), "@tierid" (the tiered corporation's EIN, else its
// reference ID); none: a column the return keeps nothing for. Total: the
// 1118's column that totals it, or "+" and the column of the Schedule A and
// B rows that is totalled over them (as the e-file totals it).
struct F1118_Col {
    // The column's header; a newline breaks it onto a second printed line.
    QString Heading;
    // Width handed unchanged to the layout's column.
    int Width;
    F1118_Kind Kind;
    // Empty means the cell prints blank and no slot is filled for it (the gain, loss and PTEP
    // group codes).
    QString Source;
    // Empty means the column has no totals cell; a leading "+" makes F1118_FillTable sum over the
    // Schedule A and B rows instead of reading the 1118's own column.
    QString Total;
};

// A strip of columns laid out as one table; a non-empty Part starts a new part heading above it.
// Each row of the schedule spans all bands of its table.
struct F1118_Band {
    QString Part, Title;
    std::vector<F1118_Col> Cols;
};

// A schedule's table as printed, split into bands that stack down the page.
struct F1118_Table {
    int Rows = 3;         // rows on one copy of the page
    // Lettered tables print A, B, C... beside each row, from the slots after F1118_LetterBase.
    bool Lettered = false;
    std::vector<F1118_Band> Bands;
    // The stride of one row in the slot numbering: every band's columns counted together.
    int ColumnCount() const
    {
        int n = 0;
        for (const F1118_Band& b : Bands)
            n += int(b.Cols.size());
        return n;
    }
    // True when any column of any band is totalled; F1118_LayTable still checks each band before
    // printing its own totals row.
    bool HasTotals() const
    {
        for (const F1118_Band& b : Bands)
            for (const F1118_Col& c : b.Cols)
                if (!c.Total.isEmpty())
                    return true;
        return false;
    }
};

// Cell slots are numbered row by row across all bands: slot = 20 + row × ColumnCount + column.
// Schedule A has 7 + 7 + 7 + 8 = 29 columns, so row 1, column 3 is 20 + 29 + 3 = 52. Its totals
// row uses row 3 (Rows), giving slots 107 to 135.
constexpr int F1118_TableBase = 20;
// With three lettered rows the letters take slots 15 to 17, above page 1's slots (up to 14) and
// below the table base of 20.
constexpr int F1118_LetterBase = 15;

// Column counts from the first band's first column, the same count F1118_LayTable keeps in
// `first`.
int F1118_CellSlot(const F1118_Table& t, int row, int column) { return F1118_TableBase + row * t.ColumnCount() + column; }

constexpr F1118_Kind F1118_Text = F1118_Kind::ckText;
constexpr F1118_Kind F1118_Amt = F1118_Kind::ckAmount;
constexpr F1118_Kind F1118_Num = F1118_Kind::ckNumber;

// Four bands of 7, 7, 7 and 8 columns, lettered, three rows to a page. Every amount is totalled
// from the 1118's own column of the same or a related name.
const F1118_Table& F1118_SchA()
{
    static const F1118_Table t{3, true, {
        {u"Schedule A"_s, u"Income or (Loss) Before Adjustments (in U.S. dollars)"_s, {
            {u"1(a) EIN or\nreference ID"_s, 110, F1118_Text, u"@id"_s, {}},
            {u"1(b) Code"_s, 50, F1118_Text, u"SingleLineCode"_s, {}},
            {u"2 Country"_s, 54, F1118_Text, u"corp:Country"_s, {}},
            {u"3(a) Inclusions,\nexcl. gross-up"_s, 104, F1118_Amt, u"InclusionsGrossUpExcl"_s, u"InclusionsGrossUpExcl"_s},
            {u"3(b) Gross-up\n(section 78)"_s, 104, F1118_Amt, u"InclusionsGrossUp"_s, u"InclusionsGrossUp"_s},
            {u"4 Dividends"_s, 104, F1118_Amt, u"Dividends"_s, u"Dividends"_s},
            {u"5 Interest"_s, 104, F1118_Amt, u"Interest"_s, u"Interest"_s}}},
        {{}, {}, {
            {u"6 Gross rents,\nroyalties, fees"_s, 104, F1118_Amt, u"Rents"_s, u"Rents"_s},
            {u"7 Sales"_s, 104, F1118_Amt, u"Sales"_s, u"Sales"_s},
            {u"8 Performance\nof services"_s, 104, F1118_Amt, u"Performance"_s, u"Performance"_s},
            {u"9 Currency\ngain"_s, 104, F1118_Amt, u"CurrencyGain"_s, u"CurrencyGain"_s},
            {u"10 Gain\ncode"_s, 60, F1118_Text, {}, {}},
            {u"11 Other"_s, 104, F1118_Amt, u"ItemizedIncome"_s, u"OtherIncome"_s},
            {u"12 Total"_s, 104, F1118_Amt, u"TotalIncome"_s, u"TotalIncome"_s}}},
        {u"13"_s, u"Allocable Deductions"_s, {
            {u"(a) Dividends\nreceived ded."_s, 100, F1118_Amt, u"DivReceived"_s, u"DivReceived"_s},
            {u"(b) Sec. 250\nFDII"_s, 100, F1118_Amt, u"FrgnIntang"_s, u"FrgnIntang"_s},
            {u"(c) Sec. 250\nGILTI"_s, 100, F1118_Amt, u"LowTaxed"_s, u"LowTaxed"_s},
            {u"(d) Rental:\ndepreciation"_s, 100, F1118_Amt, u"Depreciation"_s, u"Depreciation"_s},
            {u"(e) Rental:\nother"_s, 100, F1118_Amt, u"OtherRentalExp"_s, u"OtherRentalExp"_s},
            {u"(f) Sales\nexpenses"_s, 100, F1118_Amt, u"SalesExp"_s, u"SalesExp"_s},
            {u"(g) Services\nexpenses"_s, 100, F1118_Amt, u"PerformanceExp"_s, u"PerformanceExp"_s}}},
        {{}, {}, {
            {u"13(h) Currency\nloss"_s, 88, F1118_Amt, u"CurrencyLoss"_s, u"CurrencyLoss"_s},
            {u"(i) Loss\ncode"_s, 60, F1118_Text, {}, {}},
            {u"(j) Other\nallocable"_s, 88, F1118_Amt, u"OtherAllocable"_s, u"OtherAllocable"_s},
            {u"(k) Total\nallocable"_s, 88, F1118_Amt, u"TotalAllocable"_s, u"TotalAllocable"_s},
            {u"14 Apportioned\ndeductions"_s, 88, F1118_Amt, u"Apportioned"_s, u"Apportioned"_s},
            {u"15 Net\noperating loss"_s, 88, F1118_Amt, u"NOL"_s, u"NOL"_s},
            {u"16 Total\ndeductions"_s, 88, F1118_Amt, u"TotalDeduc"_s, u"TotalDeduc"_s},
            {u"17 Income or\n(loss)"_s, 88, F1118_Amt, u"TotalIncomeLoss"_s, u"TotalIncomeLoss"_s}}}}};
    return t;
}

// Every "+" total is summed over the form's Schedule A and B rows; columns 2(j) and 3 instead read
// the 1118's own totals.
const F1118_Table& F1118_SchBPart1()
{
    static const F1118_Table t{3, true, {
        {u"2"_s, u"Foreign Taxes Paid or Accrued (in U.S. dollars)"_s, {
            {u"Date paid"_s, 76, F1118_Text, u"TaxPaidDate"_s, {}},
            {u"Date accrued"_s, 76, F1118_Text, u"TaxAccruedDate"_s, {}},
            {u"(a) Withheld:\ndividends"_s, 100, F1118_Amt, u"DividendsWH"_s, u"+DividendsWH"_s},
            {u"(b)(1) Withheld:\nPTEP distrib."_s, 100, F1118_Amt, u"DistWH"_s, u"+DistWH"_s},
            {u"(b)(2) PTEP\ngroup"_s, 60, F1118_Text, {}, {}},
            {u"(c) Branch\nremittances"_s, 100, F1118_Amt, u"BranchRemit"_s, u"+BranchRemit"_s},
            {u"(d) Withheld:\ninterest"_s, 100, F1118_Amt, u"InterestWH"_s, u"+InterestWH"_s}}},
        {{}, {}, {
            {u"2(e) Withheld:\nrents, royalties"_s, 100, F1118_Amt, u"RentsWH"_s, u"+RentsWH"_s},
            {u"(f) Withheld:\nother"_s, 100, F1118_Amt, u"OtherWH"_s, u"+OtherWH"_s},
            {u"(g) Other taxes:\nsales"_s, 100, F1118_Amt, u"SalesTax"_s, u"+SalesTax"_s},
            {u"(h) Other taxes:\nservices"_s, 100, F1118_Amt, u"ServicesTax"_s, u"+ServicesTax"_s},
            {u"(i) Other taxes:\nother"_s, 100, F1118_Amt, u"OtherTax"_s, u"+OtherTax"_s},
            {u"(j) Total paid\nor accrued"_s, 100, F1118_Amt, u"TotalTaxPorA"_s, u"SchBPart1PorA"_s},
            {u"3 Tax deemed\npaid"_s, 100, F1118_Amt, u"TaxDeemedPaid"_s, u"SchBPart1Deemed"_s}}}}};
    return t;
}

// Three bands of 6, 6 and 3 columns, four unlettered rows to a page, with no totals row.
const F1118_Table& F1118_SchC()
{
    static const F1118_Table t{4, false, {
        {{}, {}, {
            {u"1a Name of foreign corporation"_s, 260, F1118_Text, u"corp:Name"_s, {}},
            {u"1b EIN or\nreference ID"_s, 110, F1118_Text, u"@id"_s, {}},
            {u"1c Tested unit\nreference ID"_s, 110, F1118_Text, u"corp:QBURefID"_s, {}},
            {u"2 Tax year\nend"_s, 70, F1118_Text, u"corp:TaxYearEnd"_s, {}},
            {u"3 Country"_s, 60, F1118_Text, u"corp:Country"_s, {}},
            {u"4 Functional\ncurrency"_s, 60, F1118_Text, u"@currency"_s, {}}}},
        {{}, {}, {
            {u"5(a) Income\ngroup"_s, 100, F1118_Text, u"SchCSubpartFGroup"_s, {}},
            {u"5(b) Reg. sec.\n1.904-4(c)(3)"_s, 80, F1118_Text, u"SchCSubsec"_s, {}},
            {u"5(c) Unit"_s, 150, F1118_Text, u"@unit"_s, {}},
            {u"6 Net income\n(functional)"_s, 110, F1118_Amt, u"SchCNetFrgnInc"_s, {}},
            {u"7 Current year\ntaxes"_s, 110, F1118_Amt, u"SchCCYTaxes"_s, {}},
            {u"8(a) Inclusion\n(functional)"_s, 110, F1118_Amt, u"SchCFrgnInclusion"_s, {}}}},
        {{}, {}, {
            {u"8(b) Inclusion\n(U.S. dollars)"_s, 110, F1118_Amt, u"SchCInclusion"_s, {}},
            {u"9 Divide 8(a)\nby 6"_s, 90, F1118_Num, u"SchCDivide"_s, {}},
            {u"10 Tax deemed\npaid"_s, 110, F1118_Amt, u"SchCDeemedPaid"_s, {}}}}}};
    return t;
}

const F1118_Table& F1118_SchD()
{
    static const F1118_Table t{4, false, {
        {u"Part I"_s, u"Foreign Corporation's Tested Income and Foreign Taxes"_s, {
            {u"1a Name of foreign corporation"_s, 260, F1118_Text, u"corp:Name"_s, {}},
            {u"1b EIN or\nreference ID"_s, 110, F1118_Text, u"@id"_s, {}},
            {u"2 Tax year\nend"_s, 70, F1118_Text, u"corp:TaxYearEnd"_s, {}},
            {u"3 Country"_s, 60, F1118_Text, u"corp:Country"_s, {}},
            {u"4 Functional\ncurrency"_s, 60, F1118_Text, u"@currency"_s, {}}}},
        {{}, {}, {
            {u"5 Pro rata share of\ntested income"_s, 120, F1118_Amt, u"SchDTestIncProRata"_s, u"SchDTestIncProRata"_s},
            {u"6 CFC's tested\nincome"_s, 120, F1118_Amt, u"SchDTestInc"_s, {}},
            {u"7 Divide 5 by 6"_s, 90, F1118_Num, u"SchDDivide"_s, {}},
            {u"8 Tested foreign\nincome taxes"_s, 120, F1118_Amt, u"SchD5471SchQ"_s, {}},
            {u"9 Pro rata share\nof taxes"_s, 120, F1118_Amt, u"SchDTaxesPorA"_s, u"SchDTaxesPorA"_s}}},
        {u"Part II"_s, u"Foreign Income Tax Deemed Paid"_s, {
            {u"1 GILTI (section\n951A inclusion)"_s, 130, F1118_Amt, u"SchDFrom8992Part2"_s, {}},
            {u"2 Inclusion\npercentage"_s, 100, F1118_Num, u"SchDInclusion"_s, {}},
            {u"3 Part I col. 9\ntimes col. 2"_s, 130, F1118_Amt, u"SchDToGrossUp"_s, {}},
            {u"4 Tax deemed paid\n(80% of col. 3)"_s, 130, F1118_Amt, u"SchDDeemedPaid"_s, {}}}}}};
    return t;
}

const F1118_Table& F1118_SchE1()
{
    static const F1118_Table t{4, false, {
        {u"Part I"_s, u"Taxes Paid, Accrued, and Deemed Paid by Domestic Corporation"_s, {
            {u"1a Name of distributing\nforeign corporation"_s, 260, F1118_Text, u"corp:Name"_s, {}},
            {u"1b EIN or\nreference ID"_s, 110, F1118_Text, u"@id"_s, {}},
            {u"2 Tax year\nend"_s, 70, F1118_Text, u"corp:TaxYearEnd"_s, {}},
            {u"3 Country"_s, 60, F1118_Text, u"@incorp"_s, {}},
            {u"4 Functional\ncurrency"_s, 60, F1118_Text, u"@currency"_s, {}},
            {u"5 PTEP\ngroup"_s, 70, F1118_Text, u"SchEGroupCode"_s, {}},
            {u"6 PTEP\nyear"_s, 60, F1118_Text, u"SchEYear"_s, {}}}},
        {{}, {}, {
            {u"7 PTEP in the\nPTEP group"_s, 110, F1118_Amt, u"SchEPTEPPTEP"_s, {}},
            {u"8 Taxes of the\nPTEP group"_s, 110, F1118_Amt, u"SchEPTEPTaxes"_s, {}},
            {u"9 Distribution\nfrom the group"_s, 110, F1118_Amt, u"SchEPTEPDist"_s, {}},
            {u"10 Divide 9\nby 7"_s, 80, F1118_Num, u"SchEDivide"_s, {}},
            {u"11 Taxes under\nsec. 960(b)(1)"_s, 110, F1118_Amt, u"SchEDeemedPaid"_s, {}}}}}};
    return t;
}

// Sources without a prefix here read the tiered corporation's row (the line's Table). The "corp:"
// and "@incorp" sources still go through the Schedule A row above it.
const F1118_Table& F1118_SchE2()
{
    static const F1118_Table t{4, false, {
        {u"Part II"_s, u"Tax Deemed Paid by First- and Lower-Tier Foreign Corporations"_s, {
            {u"1a Name of distributing\nforeign corporation"_s, 260, F1118_Text, u"corp:Name"_s, {}},
            {u"1b EIN or\nreference ID"_s, 110, F1118_Text, u"@id"_s, {}},
            {u"2 Tax year\nend"_s, 70, F1118_Text, u"corp:TaxYearEnd"_s, {}},
            {u"3 Country"_s, 60, F1118_Text, u"@incorp"_s, {}}}},
        {{}, {}, {
            {u"4a Name of recipient\nforeign corporation"_s, 260, F1118_Text, u"Name"_s, {}},
            {u"4b EIN or\nreference ID"_s, 110, F1118_Text, u"@tierid"_s, {}},
            {u"5 Tax year\nend"_s, 70, F1118_Text, u"TaxYearEnd"_s, {}},
            {u"6 Country"_s, 60, F1118_Text, u"Country"_s, {}}}},
        {{}, {}, {
            {u"7 Currency"_s, 60, F1118_Text, u"Currency"_s, {}},
            {u"8 PTEP\ngroup"_s, 60, F1118_Text, u"GroupCode"_s, {}},
            {u"9 PTEP\nyear"_s, 50, F1118_Text, u"PTEPYear"_s, {}},
            {u"10 PTEP in\nthe group"_s, 98, F1118_Amt, u"PTEPPTEP"_s, {}},
            {u"11 Taxes of\nthe group"_s, 98, F1118_Amt, u"PTEPTaxes"_s, {}},
            {u"12 PTEP\ndistributed"_s, 98, F1118_Amt, u"PTEPDist"_s, {}},
            {u"13 Divide\n12 by 10"_s, 70, F1118_Num, u"Divide"_s, {}},
            {u"14 Taxes under\n960(b)(2)"_s, 98, F1118_Amt, u"DeemedPaid"_s, {}}}}}};
    return t;
}

// The table's rows, each band under its part's title; the rows lettered from
// a slot of their own where the form letters them, a totals row where the
// 1118 totals a column.
void F1118_LayTable(TPrintLayout& l, const F1118_Table& t)
{
    // Column offset of the current band within the table's slot numbering; it advances by each
    // band's width at the bottom of the loop.
    int first = 0;
    for (const F1118_Band& band : t.Bands) {
        if (!band.Part.isEmpty())
            l.Part(band.Part, band.Title);
        std::vector<TPrintLayout::TColumn> columns;
        for (const F1118_Col& c : band.Cols)
            columns.push_back({c.Heading, c.Width, c.Kind});
        l.Table(QString(), QString(), columns);
        for (int r = 0; r < t.Rows; ++r) {
            // The letter is placed at the row's current top, before Row lays out the cells and
            // moves down.
            if (t.Lettered)
                l.Place(TFmzPage::Slot(F1118_LetterBase + r), TPrintLayout::Left + 8, l.Top(), 24,
                        taLeftJustify, 9);
            QStringList calcs;
            for (size_t c = 0; c < band.Cols.size(); ++c)
                calcs << (band.Cols[c].Source.isEmpty() ? QString()
                                                        : TFmzPage::Slot(F1118_CellSlot(t, r, first + int(c))));
            l.Row(calcs);
        }
        // Each band prints a totals row only if one of its own columns is totalled. In Schedule D,
        // for example, only the middle band does.
        if (t.HasTotals()) {
            QStringList calcs;
            bool any = false;
            for (size_t c = 0; c < band.Cols.size(); ++c) {
                const bool total = !band.Cols[c].Total.isEmpty();
                any = any || total;
                // The totals row is addressed as row index Rows, one past the last data row.
                calcs << (total ? TFmzPage::Slot(F1118_CellSlot(t, t.Rows, first + int(c))) : QString());
            }
            if (any) {
                l.Label(u"Totals"_s, TPrintLayout::Left, l.Top() + 2, 34, 9, true);
                l.Row(calcs);
            }
        }
        l.Skip(4);
        // Keeps `first` equal to the slot column of this band's first column, as F1118_CellSlot
        // expects.
        first += int(band.Cols.size());
    }
}

// One row of a table printed: the row of its table and the Schedule A row of
// its foreign corporation (the same row but on Schedule E Part II, where the
// row is a tiered corporation under it).
struct F1118_Line {
    // The schedule whose row supplies the plain column sources: Schedule A itself, or a tiered
    // schedule for Schedule E Part II.
    TCalcSchedule* Table = nullptr;
    int Row = -1;
    // The Schedule A row used to find the foreign corporation and the row-level fallbacks such as
    // the functional currency.
    TCalcSchedule* SchA = nullptr;
    int SchARow = -1;
};

// Returns empty text for a null schedule, a row out of range (including -1) or an unknown column.
// A failed lookup further up the chain therefore prints as a blank cell.
QString F1118_Cell(TCalcSchedule* t, int row, const QString& column)
{
    if (!t || row < 0 || row >= t->RowCount() || t->ColumnIndex(column) < 0)
        return {};
    return t->GetSchItem(row, column)->Text().trimmed();
}

// Finds the corporation by the CorpID typed on the Schedule A row, not on the tiered row.
int F1118_CorpRow(const F1118_Line& line)
{
    return Dm1118->GetCorpIndex(F1118_Cell(line.SchA, line.SchARow, u"CorpID"_s));
}

// Checks "corp:" first, then each "@" source, and treats anything else as a column of line.Table.
QString F1118_Value(const F1118_Line& line, const QString& source)
{
    TCalcSchedule* corps = Dm1118->so1118Corp;
    if (source.startsWith(u"corp:"_s))
        return F1118_Cell(corps, F1118_CorpRow(line), source.mid(5));
    if (source == u"@id"_s) {
        const int corp = F1118_CorpRow(line);
        return corp < 0 ? QString() : Dm1118->GetEINorRefID(corp);
    }
    if (source == u"@currency"_s) {
        // A Schedule A row with a single-line code carries its own functional currency; otherwise
        // the corporation's currency is used.
        if (!F1118_Cell(line.SchA, line.SchARow, u"SingleLineCode"_s).isEmpty())
            return F1118_Cell(line.SchA, line.SchARow, u"FuncCurrCode"_s);
        return F1118_Cell(corps, F1118_CorpRow(line), u"Currency"_s);
    }
    if (source == u"@incorp"_s) {
        const QString country = F1118_Cell(line.SchA, line.SchARow, u"SchEIncorpCountry"_s);
        return country.isEmpty() ? F1118_Cell(corps, F1118_CorpRow(line), u"Country"_s) : country;
    }
    if (source == u"@unit"_s) {
        const int corp = F1118_CorpRow(line);
        const QString branch = F1118_Cell(corps, corp, u"QBUBranchName"_s);
        return branch.isEmpty() ? F1118_Cell(corps, corp, u"QBUName"_s) : branch;
    }
    if (source == u"@tierid"_s) {
        const QString ein = F1118_Cell(line.Table, line.Row, u"EIN"_s);
        // Falls back to the reference ID only when the EIN cell is empty.
        return ein.isEmpty() ? F1118_Cell(line.Table, line.Row, u"RefIDNum"_s) : ein;
    }
    return F1118_Cell(line.Table, line.Row, source);
}

QString F1118_Letters(int index)
{
    // A to Z, then AA, AB ... as a long schedule goes on.
    QString letters;
    // Works as base 26 without a zero digit. Index 0 gives n = 1, "A"; index 25 gives n = 26, "Z".
    // Index 26 gives n = 27, which yields "A", then n becomes 1, which prepends another "A": "AA".
    // Index 27 gives "AB".
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

// The rows of one copy (from `first`) into their slots; the totals of the
// 1118 `form` on the copy that ends the table.
void F1118_FillTable(const F1118_Table& t, const std::vector<F1118_Line>& lines, int first, int form)
{
    // r is the row on this copy of the page and first + r the row in `lines`. The rows after the
    // last line stay as ClearFedPrintSlots left them.
    for (int r = 0; r < t.Rows && first + r < int(lines.size()); ++r) {
        const F1118_Line& line = lines[size_t(first + r)];
        if (t.Lettered)
            PutSlot(F1118_LetterBase + r, F1118_Letters(first + r));
        int c = 0;
        for (const F1118_Band& band : t.Bands)
            for (const F1118_Col& col : band.Cols) {
                // c runs over every band's columns in order, so it matches the slot columns
                // F1118_LayTable assigned.
                const int slot = F1118_CellSlot(t, r, c++);
                if (col.Source.isEmpty())
                    continue;
                // Plain-column amounts go through PutAmount with the calc element. Text, numbers
                // and the derived "corp:" and "@" sources go through PutSlot as text.
                if (col.Kind == F1118_Amt && !col.Source.contains(u':') && !col.Source.startsWith(u'@'))
                    PutAmount(slot, line.Table->GetSchItem(line.Row, col.Source));
                else
                    PutSlot(slot, F1118_Value(line, col.Source));
            }
    }
    // Totals fill only on the copy that holds the last line. With 7 lines and 3 rows to a page,
    // copies start at 0, 3 and 6, and only the copy at 6 passes, since 6 + 3 ≥ 7. With no lines,
    // the single copy at 0 gets them.
    if (first + t.Rows < int(lines.size()))
        return;
    int c = 0;
    for (const F1118_Band& band : t.Bands)
        for (const F1118_Col& col : band.Cols) {
            const int slot = F1118_CellSlot(t, t.Rows, c++);
            if (col.Total.startsWith(u'+'))
                PutSlot(slot, Dm1118->SchAandSchBTotal(form, QStringView(col.Total).mid(1)));
            else if (!col.Total.isEmpty())
                PutAmount(slot, Dm1118->so1118->GetSchItem(form, col.Total));
        }
}

// ------------------------------------------------------------------ which rows a schedule prints

bool F1118_AnyEntry(TCalcSchedule* t, int row, std::initializer_list<const char16_t*> columns)
{
    // Any non-blank text counts, including zeros written as text; a column the schedule lacks
    // counts as empty.
    for (const char16_t* column : columns)
        if (!F1118_Cell(t, row, QString::fromUtf16(column)).isEmpty())
            return true;
    return false;
}

// Which rows of a form's Schedule A and B table a page prints.
enum class F1118_Rows { SchA, SchC, SchD, SchE1, SchE2 };

std::vector<F1118_Line> F1118_LinesOf(int form, F1118_Rows which)
{
    std::vector<F1118_Line> lines;
    // An absent module or a form index out of range gives no rows, so the page prints blank.
    if (!Dm1118 || form < 0 || form >= Dm1118->so1118->RowCount())
        return lines;
    TCalcSchedule* schA = Dm1118->Getso1118SchAandSchB(form);
    if (!schA)
        return lines;
    for (int row = 0; row < schA->RowCount(); ++row) {
        bool take = true;
        switch (which) {
        // Page 1 and Schedule B take every row.
        case F1118_Rows::SchA:
            break;
        case F1118_Rows::SchC:
            take = F1118_AnyEntry(schA, row, {u"SchCSubpartFGroup", u"SchCSubsec", u"SchCNetFrgnInc", u"SchCCYTaxes",
                                              u"SchCFrgnInclusion", u"SchCInclusion", u"SchCDeemedPaid"});
            break;
        case F1118_Rows::SchD:
            take = F1118_AnyEntry(schA, row, {u"SchDTestIncProRata", u"SchDTestInc", u"SchD5471SchQ",
                                              u"SchDFrom8992Part2", u"SchDDeemedPaid"});
            break;
        case F1118_Rows::SchE1:
            take = F1118_AnyEntry(schA, row, {u"SchEIncorpCountry", u"SchEGroupCode", u"SchEYear", u"SchEPTEPPTEP",
                                              u"SchEPTEPTaxes", u"SchEPTEPDist", u"SchEDeemedPaid"});
            break;
        case F1118_Rows::SchE2: {
            // The Schedule A row itself never prints on Part II; each row of its tiered schedule
            // does instead, in tier order.
            take = false;
            TCalcSchedule* tiered = Dm1118->GetsoSchETiered(form, row);
            for (int tier = 0; tiered && tier < tiered->RowCount(); ++tier)
                lines.push_back({tiered, tier, schA, row});
            break;
        }
        }
        if (take)
            lines.push_back({schA, row, schA, row});
    }
    return lines;
}

// ------------------------------------------------------------------ the pages

// Schedule B Part II's lines.
enum : int {
    F1118_Line1a = 1, F1118_Line1b, F1118_Line2, F1118_Line3, F1118_Line4, F1118_Line5, F1118_Line8b, F1118_Line8c,
    F1118_Line9, F1118_Line12, F1118_Line13
};
// Schedule B: the 1118's "Paid" or "Accrued"; Part III's lines 1 to 9.
constexpr int F1118_PaidOrAccrued = 12;
constexpr int F1118_Part3Base = 200;
// Page 1: the category and the sanctioned or treaty country.
enum : int { F1118_Category = 12, F1118_SanctionedCountry, F1118_TreatyCountry };

class TFmz1118 final : public TFmzPage {
public:
    // Page 1: name and EIN, the category lines a to c, then the Schedule A table.
    explicit TFmz1118(QWidget* parent = nullptr)
        : TFmzPage(parent, u"1118 p1"_s, 2023, u"Form 1118"_s, u"Foreign Tax Credit - Corporations"_s, u"Page 1"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Note(u"Use a separate Form 1118 for each applicable category of income."_s);
        l.Fields(u"a"_s, {Value(u"Separate category (code)"_s, Slot(F1118_Category), 10)});
        l.Fields(u"b"_s, {Value(u"If code 901j is entered on line a, the country code for the sanctioned country"_s,
                                Slot(F1118_SanctionedCountry), 4)});
        l.Fields(u"c"_s, {Value(u"If one of the RBT codes is entered on line a, the country code for the treaty "
                                u"country"_s,
                                Slot(F1118_TreatyCountry), 4)});
        F1118_LayTable(l, F1118_SchA());
        BoldAll();
    }
};

class TFmz1118SchB final : public TFmzPage {
public:
    explicit TFmz1118SchB(QWidget* parent = nullptr)
        : TFmzPage(parent, u"1118 Sch B"_s, 2023, u"Form 1118"_s, u"Foreign Tax Credit - Corporations"_s,
                   u"Schedule B"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Part(u"Schedule B"_s, u"Part I - Foreign Taxes Paid, Accrued, and Deemed Paid"_s);
        // One value marks one of the two boxes: the 1118's word, as the
        // category dialog writes it.
        const std::vector<TQoElement*> boxes = l.Checks(u"1"_s, u"Credit is claimed for taxes (check one):"_s,
                                                        {{u"Paid"_s, Slot(F1118_PaidOrAccrued)},
                                                         {u"Accrued"_s, Slot(F1118_PaidOrAccrued)}});
        l.Name(boxes[0], u"PaidBox"_s);
        l.Name(boxes[1], u"AccruedBox"_s);
        // The match is exact, so an empty or differently spelled value leaves both boxes unmarked.
        boxes[0]->OnPrintX = [](ICalcElement* value) { return value && value->Text() == u"Paid"_s; };
        boxes[1]->OnPrintX = [](ICalcElement* value) { return value && value->Text() == u"Accrued"_s; };
        F1118_LayTable(l, F1118_SchBPart1());

        l.Part(u"Schedule B"_s, u"Part II - Separate Foreign Tax Credit"_s);
        l.Columns(1);
        l.Amount(u"1a"_s, u"Total foreign taxes paid or accrued (total from Part I, column 2(j))"_s,
                 Slot(F1118_Line1a));
        l.Amount(u"1b"_s, u"Foreign taxes paid or accrued in prior tax years suspended under section 909 and "
                          u"released this year"_s,
                 Slot(F1118_Line1b));
        l.Amount(u"2"_s, u"Total taxes deemed paid (total from Part I, column 3)"_s, Slot(F1118_Line2));
        l.Amount(u"3"_s, u"Reductions of taxes paid, accrued, or deemed paid (enter total from Schedule G, Part I)"_s,
                 Slot(F1118_Line3));
        l.Amount(u"4"_s, u"Taxes reclassified under high-tax kickout"_s, Slot(F1118_Line4));
        l.Amount(u"5"_s, u"Carryover of foreign taxes plus any carrybacks to the current tax year"_s,
                 Slot(F1118_Line5));
        // These lines read the current row of the 1118 list directly, so they print the right form
        // only after the print event's SetCurrent.
        l.Amount(u"6"_s, u"Total foreign taxes (combine lines 1a through 5)"_s, F1118(u"FrgnTaxTotal"));
        l.Amount(u"7"_s, u"Taxable income or (loss) from sources outside the United States (Schedule J, Part I, "
                         u"line 11)"_s,
                 F1118(u"IncomeFromSch"));
        l.Amount(u"8a"_s, u"Total taxable income from all sources (taxable income from the corporation's tax "
                          u"return)"_s,
                 F1118(u"IncomeAllSources"));
        l.Amount(u"8b"_s, u"Adjustments to line 8a"_s, Slot(F1118_Line8b));
        l.Amount(u"8c"_s, u"Subtract line 8b from line 8a"_s, Slot(F1118_Line8c));
        l.Number(u"9"_s, u"Divide line 7 by line 8c. If line 7 is greater than line 8c, enter 1"_s,
                 Slot(F1118_Line9));
        l.Amount(u"10"_s, u"Total U.S. income tax against which credit is allowed"_s, F1118(u"TaxOnReturn"));
        l.Amount(u"11"_s, u"Multiply line 9 by line 10"_s, F1118(u"CreditLimit"));
        l.Amount(u"12"_s, u"Increase in limitation (section 960(c))"_s, Slot(F1118_Line12));
        l.Amount(u"13"_s, u"Credit limitation (add lines 11 and 12)"_s, Slot(F1118_Line13));
        l.Amount(u"14"_s, u"Separate foreign tax credit (enter the smaller of line 6 or line 13)"_s,
                 F1118(u"Credit"));

        // Part III in the nine lines of the revision the IRS's e-file of
        // 2023 to 2025 takes: no line holds line 7 to Part II's line 10
        // (a later revision's line 8).
        l.Part(u"Schedule B"_s, u"Part III - Summary of Separate Credits"_s);
        const char16_t* const part3[] = {
            u"Credit for taxes on section 951A category income",
            u"Credit for taxes on foreign branch category income",
            u"Credit for taxes on passive category income",
            u"Credit for taxes on general category income",
            u"Credit for taxes on section 901(j) category income",
            u"Credit for taxes on income re-sourced by treaty",
            u"Total (add lines 1 through 6)",
            u"Reduction in credit for international boycott operations",
            u"Total foreign tax credit (subtract line 8 from line 7)",
        };
        // The nine lines are laid out here; F1118_PrintSchB fills slots 200 to 208 in the same
        // order.
        for (int n = 0; n < 9; ++n)
            l.Amount(QString::number(n + 1), QString::fromUtf16(part3[n]), Slot(F1118_Part3Base + n));
        BoldAll();
    }
};

class TFmz1118SchC final : public TFmzPage {
public:
    explicit TFmz1118SchC(QWidget* parent = nullptr)
        : TFmzPage(parent, u"1118 Sch C"_s, 2023, u"Form 1118"_s, u"Foreign Tax Credit - Corporations"_s,
                   u"Schedule C"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Part(u"Schedule C"_s, u"Tax Deemed Paid With Respect to Section 951(a)(1) Inclusions (Section 960(a))"_s);
        F1118_LayTable(l, F1118_SchC());
        BoldAll();
    }
};

class TFmz1118SchD final : public TFmzPage {
public:
    explicit TFmz1118SchD(QWidget* parent = nullptr)
        : TFmzPage(parent, u"1118 Sch D"_s, 2023, u"Form 1118"_s, u"Foreign Tax Credit - Corporations"_s,
                   u"Schedule D"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Note(u"Schedule D: Tax Deemed Paid With Respect to Section 951A Income (Section 960(d))"_s, 11);
        F1118_LayTable(l, F1118_SchD());
        BoldAll();
    }
};

class TFmz1118SchE1 final : public TFmzPage {
public:
    explicit TFmz1118SchE1(QWidget* parent = nullptr)
        : TFmzPage(parent, u"1118 Sch E p1"_s, 2023, u"Form 1118"_s, u"Foreign Tax Credit - Corporations"_s,
                   u"Schedule E"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Note(u"Schedule E: Taxes Paid, Accrued, or Deemed Paid With Respect to Previously Taxed Earnings and "
               u"Profits (PTEP) (Sections 901 and 960(b))"_s,
               11);
        F1118_LayTable(l, F1118_SchE1());
        BoldAll();
    }
};

// Never bold: the page prints as the form's continuation sheet.
class TFmz1118SchE2 final : public TFmzPage {
public:
    explicit TFmz1118SchE2(QWidget* parent = nullptr)
        : TFmzPage(parent, u"1118 Sch E p2"_s, 2023, u"Form 1118"_s, u"Foreign Tax Credit - Corporations"_s,
                   u"Schedule E (continued)"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        F1118_LayTable(l, F1118_SchE2());
    }
};

// Schedule G's lines: A to H, the total, the two boxes.
enum : int { F1118_SchGFirst = 1, F1118_SchGTotal = 9, F1118_SchG901m, F1118_SchG901j };
// One column for each of lines A to H, in the same order as the labels the page lays out.
const char16_t* const F1118_SchGColumns[] = {u"SchGSec901e", u"SchGFromSchI", u"SchG5713SchC", u"SchGSec6038c",
                                             u"SchGSec909",  u"SchGSec965g",  u"SchGSec245A",  u"SchGOther"};

class TFmz1118SchG final : public TFmzPage {
public:
    explicit TFmz1118SchG(QWidget* parent = nullptr)
        : TFmzPage(parent, u"1118 Sch G"_s, 2023, u"Form 1118"_s, u"Foreign Tax Credit - Corporations"_s,
                   u"Schedule G"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Part(u"Schedule G"_s, u"Reductions of Taxes Paid, Accrued, or Deemed Paid"_s);
        l.Columns(1);
        const char16_t* const lines[][2] = {
            {u"A", u"Reduction of taxes under section 901(e) (attach separate schedule)"},
            {u"B", u"Reduction of foreign oil and gas taxes (Schedule I, Part II, line 4)"},
            {u"C", u"Reduction of taxes due to international boycott provisions (Schedule C (Form 5713))"},
            {u"D", u"Reduction of taxes for section 6038(c) penalty (attach separate schedule)"},
            {u"E", u"Taxes suspended under section 909"},
            {u"F", u"Reduction for disallowed taxes under section 965(g)"},
            {u"G", u"Reduction for disallowed taxes under section 245A"},
            {u"H", u"Other reductions of taxes (attach schedule)"},
        };
        for (int n = 0; n < 8; ++n)
            l.Amount(QString::fromUtf16(lines[n][0]), QString::fromUtf16(lines[n][1]), Slot(F1118_SchGFirst + n));
        l.Amount(QString(), u"Total (add lines A through H). Enter here and on Schedule B, Part II, line 3"_s,
                 Slot(F1118_SchGTotal));
        l.Check(QString(), u"The corporation paid or accrued foreign tax disqualified for credit under section "
                           u"901(m)"_s,
                Slot(F1118_SchG901m));
        l.Check(QString(), u"The corporation paid or accrued foreign tax disqualified for credit under section "
                           u"901(j), (k), or (l)"_s,
                Slot(F1118_SchG901j));
        BoldAll();
    }
};

// Each registration ties the class name listed in F1118_Pages to a factory that builds the page
// under the given parent.
const TFedPrintClass F1118_Class1(u"TFmz1118", [](QWidget* p) -> QWidget* { return new TFmz1118(p); });
const TFedPrintClass F1118_ClassSchB(u"TFmz1118SchB", [](QWidget* p) -> QWidget* { return new TFmz1118SchB(p); });
const TFedPrintClass F1118_ClassSchC(u"TFmz1118SchC", [](QWidget* p) -> QWidget* { return new TFmz1118SchC(p); });
const TFedPrintClass F1118_ClassSchD(u"TFmz1118SchD", [](QWidget* p) -> QWidget* { return new TFmz1118SchD(p); });
const TFedPrintClass F1118_ClassSchE1(u"TFmz1118SchE1", [](QWidget* p) -> QWidget* { return new TFmz1118SchE1(p); });
const TFedPrintClass F1118_ClassSchE2(u"TFmz1118SchE2", [](QWidget* p) -> QWidget* { return new TFmz1118SchE2(p); });
const TFedPrintClass F1118_ClassSchG(u"TFmz1118SchG", [](QWidget* p) -> QWidget* { return new TFmz1118SchG(p); });

// ------------------------------------------------------------------ print events

// Each event fills the slots of 1118 `form`, copy `copy` of its page.

void F1118_PrintPage1(int form, int copy)
{
    TCalcSchedule* f = Dm1118->so1118;
    // The category code prints as stored; the country goes to line b or c depending on the code.
    const QString category = F1118_Cell(f, form, u"Category"_s);
    PutSlot(F1118_Category, category);
    if (Dm1118->NeedsCatCountry(category))
        PutSlot(category.startsWith(u"RBT"_s) ? F1118_TreatyCountry : F1118_SanctionedCountry,
                F1118_Cell(f, form, u"CategoryCountry"_s));
    // Copy n starts at row n × 3 of Schedule A.
    F1118_FillTable(F1118_SchA(), F1118_LinesOf(form, F1118_Rows::SchA), copy * F1118_SchA().Rows, form);
}

void F1118_PrintSchB(int form, int copy)
{
    TCalcSchedule* f = Dm1118->so1118;
    // The stored word is what the two boxes' OnPrintX compares against "Paid" and "Accrued".
    PutSlot(F1118_PaidOrAccrued, f->GetSchItem(form, u"PaidOrAccrued")->Text());
    F1118_FillTable(F1118_SchBPart1(), F1118_LinesOf(form, F1118_Rows::SchA), copy * F1118_SchBPart1().Rows, form);
    // Later copies carry only the overflow rows of Part I; Parts II and III print once, on the
    // first copy.
    if (copy > 0)
        return;
    const auto put = [f, form](int slot, const char16_t* column) { PutAmount(slot, f->GetSchItem(form, column)); };
    put(F1118_Line1a, u"SchBPart1PorA");
    put(F1118_Line1b, u"PYTaxSuspended");
    put(F1118_Line2, u"SchBPart1Deemed");
    put(F1118_Line3, u"SchGTotal");
    put(F1118_Line4, u"HighTaxKickout");
    put(F1118_Line5, u"COandCB");
    // Line 8b as the form takes it, subtracted from line 8a: what the
    // adjustments took off (the section 245A deductions add back).
    const qint64 adjustments = f->GetSchItem(form, u"IncomeAllSources")->AsAmount() -
                               f->GetSchItem(form, u"Income")->AsAmount();
    PutSlot(F1118_Line8b, adjustments == 0 ? QString() : QString::number(adjustments));
    put(F1118_Line8c, u"Income");
    PutSlot(F1118_Line9, f->GetSchItem(form, u"USFraction")->Text());
    put(F1118_Line12, u"CreditIncrease");
    put(F1118_Line13, u"CreditAllowed");

    // Part III, the credits of every 1118 by category.
    TDm1118& m = *Dm1118;
    const ICalcElement* const part3[] = {m.ce1118951A, m.ce1118FB, m.ce1118PAS, m.ce1118GEN, m.ce1118901j,
                                         m.ce1118RBT, m.ce1118CategoryTotal};
    for (int n = 0; n < 7; ++n)
        PutAmount(F1118_Part3Base + n, part3[n]);
    PutAmount(F1118_Part3Base + 7, m.ce1118Boycott);
    PutAmount(F1118_Part3Base + 8, m.ce1118TaxCredit);
}

// Schedule G prints one copy, so the copy number goes unused.
void F1118_PrintSchG(int form, int)
{
    TCalcSchedule* f = Dm1118->so1118;
    for (int n = 0; n < 8; ++n)
        PutAmount(F1118_SchGFirst + n, f->GetSchItem(form, F1118_SchGColumns[n]));
    PutAmount(F1118_SchGTotal, f->GetSchItem(form, u"SchGTotal"));
    PutSlot(F1118_SchG901m, f->GetSchItem(form, u"SchGSec901m")->Text());
    PutSlot(F1118_SchG901j, f->GetSchItem(form, u"SchGSec901j")->Text());
}

// Schedule G prints when any reduction amount or the total holds text, or when either
// disqualification box is "Y".
bool F1118_HasSchG(int form)
{
    TCalcSchedule* f = Dm1118->so1118;
    // A box left unchecked ("N") is nothing to report.
    return F1118_AnyEntry(f, form,
                          {u"SchGSec901e", u"SchGFromSchI", u"SchG5713SchC", u"SchGSec6038c", u"SchGSec909",
                           u"SchGSec965g", u"SchGSec245A", u"SchGOther", u"SchGTotal"}) ||
           F1118_Cell(f, form, u"SchGSec901m"_s) == u"Y"_s || F1118_Cell(f, form, u"SchGSec901j"_s) == u"Y"_s;
}

// Each copy links back to the 1118 input list; the result is null without the federal module or
// when the cast fails.
TQoformInfo* F1118_Link(TQoformInfo*)
{
    return DmFed ? dynamic_cast<TQoformInfo*>(DmFed->FormInfos.Input1118List) : nullptr;
}

// A page of the set: its description, class, the table whose rows it
// prints (none: one copy) and its print event.
struct F1118_Page {
    const char16_t* Description;
    const char16_t* Class;
    // Null marks a page with a single copy and no row table: Schedule G.
    const F1118_Table* Table;
    // Selects the rows for the page's copies. Together with a table, SchA also marks the pages
    // printed for every 1118.
    F1118_Rows Rows;
    void (*Print)(int form, int copy);
};

void F1118_PrintTableOnly(const F1118_Table& t, F1118_Rows rows, int form, int copy)
{
    F1118_FillTable(t, F1118_LinesOf(form, rows), copy * t.Rows, form);
}

// The order here is the order the pages print for each 1118.
const std::vector<F1118_Page>& F1118_Pages()
{
    static const std::vector<F1118_Page> pages = {
        {u"Form 1118 p1", u"TFmz1118", &F1118_SchA(), F1118_Rows::SchA, &F1118_PrintPage1},
        {u"Form 1118 Sch B", u"TFmz1118SchB", &F1118_SchBPart1(), F1118_Rows::SchA, &F1118_PrintSchB},
        {u"Form 1118 Sch C", u"TFmz1118SchC", &F1118_SchC(), F1118_Rows::SchC,
         [](int form, int copy) { F1118_PrintTableOnly(F1118_SchC(), F1118_Rows::SchC, form, copy); }},
        {u"Form 1118 Sch D", u"TFmz1118SchD", &F1118_SchD(), F1118_Rows::SchD,
         [](int form, int copy) { F1118_PrintTableOnly(F1118_SchD(), F1118_Rows::SchD, form, copy); }},
        {u"Form 1118 Sch E p1", u"TFmz1118SchE1", &F1118_SchE1(), F1118_Rows::SchE1,
         [](int form, int copy) { F1118_PrintTableOnly(F1118_SchE1(), F1118_Rows::SchE1, form, copy); }},
        {u"Form 1118 Sch E p2", u"TFmz1118SchE2", &F1118_SchE2(), F1118_Rows::SchE2,
         [](int form, int copy) { F1118_PrintTableOnly(F1118_SchE2(), F1118_Rows::SchE2, form, copy); }},
        {u"Form 1118 Sch G", u"TFmz1118SchG", nullptr, F1118_Rows::SchA, &F1118_PrintSchG},
    };
    return pages;
}

}  // namespace

// Maps a page class and table coordinates to a slot number. For example, "TFmz1118SchC", row 0,
// column 3 gives 23. A class without a table, or an unknown one, gives 0.
int F1118TableSlot(const QString& pageClass, int row, int column)
{
    for (const F1118_Page& page : F1118_Pages())
        if (page.Table && pageClass == QString::fromUtf16(page.Class))
            return F1118_CellSlot(*page.Table, row, column);
    return 0;
}

void PrintPrepare1118(bool all)
{
    if (!Dm1118)
        return;
    TCalcSchedule* forms = Dm1118->so1118;
    const QString hint = u"Foreign Tax Credit - Corporations"_s;
    // An empty list prints only when `all` is set: one blank copy of each page, with its slots
    // cleared.
    if (forms->RowCount() == 0) {
        // The blank set of the whole list.
        if (all)
            for (const F1118_Page& page : F1118_Pages())
                AddFormCopy(QString::fromUtf16(page.Description), hint, QString::fromUtf16(page.Class),
                            [](TQoformInfo*) { ClearFedPrintSlots(); }, &F1118_Link);
        return;
    }
    for (int form = 0; form < forms->RowCount(); ++form) {
        for (const F1118_Page& page : F1118_Pages()) {
            // Page 1 and Schedule B print for every 1118; the others where
            // their schedule holds something.
            const bool always = page.Rows == F1118_Rows::SchA && page.Table;
            int copies = 1;
            if (page.Table) {
                const int rows = int(F1118_LinesOf(form, page.Rows).size());
                // The row count rounded up to whole pages, with at least one: 7 Schedule A rows at
                // 3 a page give 3 copies, and 0 rows give 1.
                copies = std::max(1, (rows + page.Table->Rows - 1) / page.Table->Rows);
                // A schedule with no rows is skipped unless it always prints or `all` is set.
                if (rows == 0 && !always && !all)
                    continue;
            } else if (!all && !F1118_HasSchG(form)) {
                continue;
            }
            for (int copy = 0; copy < copies; ++copy)
                AddFormCopy(QString::fromUtf16(page.Description),
                            hint + u" ("_s + Dm1118->GetCategoryAndCountry(form) + u')', QString::fromUtf16(page.Class),
                            [form, copy, print = page.Print](TQoformInfo*) {
                                ClearFedPrintSlots();
                                // A form the list no longer holds when the page prints leaves the
                                // page blank.
                                if (!Dm1118 || form >= Dm1118->so1118->RowCount())
                                    return;
                                // Makes this form the current row, so the lines bound through
                                // F1118() read it.
                                Dm1118->so1118->SetCurrent(form);
                                print(form, copy);
                            },
                            &F1118_Link);
        }
    }
}
