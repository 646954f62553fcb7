/*
 * Lays out the two pages of Form 7205, fills their print slots from the Dm7205 module's building
 * list, and lists the buildings past the form's rows on a statement. Each page constructor builds
 * its tables through F7205_TableRows, which places every cell at the slot F7205_Slot gives.
 * Print7205Print writes each building's text to those same slots, so layout and fill agree only
 * while both count columns in F7205_PrintColumns' order. PrintPrepare7205 adds both pages with
 * Print7205Print as their print event. TPrint7205 formats the remaining rows with the same
 * F7205_Text.
 */
#include "host/fedforms/print/F7205Print.h"

#include "host/fedforms/Dm7205.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/print/PrintLayout.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The name registered here is the form class PrintPrepare7205 passes to AddFormCopy, and the test
// checks GetFormClass against it, so the strings must stay alike.
const TFedPrintClass F7205_Class(u"TFmz7205", [](QWidget* parent) -> QWidget* { return new TFmz7205(parent); });
const TFedPrintClass F7205_Class2(u"TFmz7205p2", [](QWidget* parent) -> QWidget* { return new TFmz7205p2(parent); });

// The buildings the form's rows A to D name.
const QString F7205_Rows = u"ABCD"_s;

// The cells a row of the form prints, in the order of its tables: a column
// of the list, or an address's city line made of three (its street is a
// column of its own, the city line printed under it).
const std::vector<QStringList>& F7205_PrintColumns()
{
    // Built on the first call and kept, as a function-local static. For building columns Street,
    // City, State, Zip, InService the result is {Street}, {City, State, Zip}, {InService}: a city
    // line's group goes where its first part appears, and its other parts add nothing.
    static const std::vector<QStringList> columns = [] {
        std::vector<QStringList> all;
        const QStringList cityLines[] = {{u"City"_s, u"State"_s, u"Zip"_s},
                                         {u"QualCity"_s, u"QualState"_s, u"QualZip"_s},
                                         {u"RepCity"_s, u"RepState"_s, u"RepZip"_s}};
        for (const TListColumn& c : TDm7205::BuildingColumns()) {
            bool inCityLine = false;
            for (const QStringList& parts : cityLines) {
                // Accumulates over all three groups, so State or Zip of any address is kept out of
                // the single-column entries.
                inCityLine = inCityLine || parts.contains(c.Name);
                if (parts.first() == c.Name)
                    all.push_back(parts);
            }
            if (!inCityLine)
                all.push_back({c.Name});
        }
        return all;
    }();
    return columns;
}

// The print slot of row r's cell of the print column that starts with `first`.
int F7205_Slot(int row, const QString& first)
{
    // k is the index of the print column whose first name matches; a name not in the list leaves k
    // at the list's size, one slot past its last column.
    int k = 0;
    for (const QStringList& c : F7205_PrintColumns()) {
        if (c.first() == first)
            break;
        ++k;
    }
    // Each row owns forty slots from 10, so the print columns must number at most forty or rows
    // overlap. Row 0's Street at index 0 is slot 10; row 3's Street is 10 + 120 + 0 = 130.
    return 10 + row * 40 + k;
}

// The rows of one of the form's tables, each cell its slot; an address's
// city line under its street.
void F7205_TableRows(TFmzPage& page, TPrintLayout& l, const QStringList& columns)
{
    // A street column gets its address's city line printed on the line beneath it in the same
    // cell.
    const std::pair<QString, QString> under[] = {
        {u"Street"_s, u"City"_s}, {u"QualStreet"_s, u"QualCity"_s}, {u"RepStreet"_s, u"RepCity"_s}};
    for (int row = 0; row < F7205_Rows.size(); ++row) {
        // The row's letter is printed left of its cells, taken from the four letters of
        // F7205_Rows.
        l.Label(QString(F7205_Rows[row]), TPrintLayout::Left + 16, l.Top() + 2, 16);
        QStringList slots, below;
        for (const QString& column : columns) {
            slots << page.Slot(F7205_Slot(row, column));
            QString second;
            // Columns that are not a street leave an empty string, which keeps `below` one entry
            // per cell, aligned with `slots`.
            for (const auto& [street, city] : under)
                if (street == column)
                    second = page.Slot(F7205_Slot(row, city));
            below << second;
        }
        l.Row(slots, below);
    }
    l.Skip(6);
}

// A building's cell as the form's box reads it: a box "Y" when checked,
// an address's city line on one line, the rest as entered or figured.
QString F7205_Text(TCalcSchedule* t, int row, const QStringList& columns)
{
    // Cells are looked up by the print column's first name. A name not found in BuildingColumns
    // leaves c null and takes the text path.
    const TListColumn* c = FedRecords::FindListColumn(TDm7205::BuildingColumns(), columns.first());
    if (c && c->Kind == TListColumn::lcBox)
        return BooleanOf(t->GetSchItem(row, columns.first())->Text()) ? u"Y"_s : QString();
    // Every part is trimmed, so a cell of only spaces prints as empty.
    const auto text = [&](int i) { return t->GetSchItem(row, columns[i])->Text().trimmed(); };
    if (columns.size() == 1)
        return text(0);
    // "City, ST 01234"
    const QString stateZip = (text(1) + u' ' + text(2)).trimmed();
    // A comma only goes between two non-empty halves: an empty city gives the bare state and zip,
    // an empty state and zip gives the bare city.
    if (text(0).isEmpty() || stateZip.isEmpty())
        return text(0) + stateZip;
    return text(0) + u", "_s + stateZip;
}

}  // namespace

// Page 1: the owner or designer check, then Part I's table and Part II's two tables. Every name
// passed to F7205_TableRows must be a first name in F7205_PrintColumns, or its slot falls past the
// row's columns.
TFmz7205::TFmz7205(QWidget* parent)
    : TFmzPage(parent, u"7205"_s, 2023, u"Form 7205"_s, u"Energy Efficient Commercial Buildings Deduction"_s,
               u"Page 1"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    // The two checks are bound to Dm7205 elements by name, not to print slots, so Print7205Print
    // does not fill them.
    l.Checks(QString(), u"Claiming deduction as (check one):"_s,
             {{u"Building owner"_s, u"Dm7205.ce7205Owner"_s},
              {u"Designer of energy efficient property (EEP)"_s, u"Dm7205.ce7205Designer"_s}});

    l.Part(u"Part I"_s, u"Building and EEP Information"_s);
    l.Table(u"1"_s, u"Buildings whose energy efficient property was placed in service this year"_s,
            {{u"(a) Address of building"_s, 160},
             {u"(b) Date EEP\nplaced in service"_s, 82},
             {u"(c) Energy savings\nor EUI reduction %"_s, 72, TColumn::ckNumber},
             {u"(d) Increased\namount criteria met"_s, 70, TColumn::ckBox},
             {u"(e) EEBRP under a\nretrofit plan"_s, 70, TColumn::ckBox},
             {u"(f) Potential amount\nper square foot"_s, 76, TColumn::ckNumber},
             {u"(g) Building\nsquare footage"_s, 70, TColumn::ckNumber},
             {u"(h) Potential\nsection 179D amount"_s, 96, TColumn::ckAmount}});
    // "Street" takes the City, State and Zip line as its second line through F7205_TableRows.
    F7205_TableRows(*this, l,
                    {u"Street"_s, u"InService"_s, u"Savings"_s, u"Increased"_s, u"Retrofit"_s, u"PerSqFt"_s,
                     u"SqFt"_s, u"Potential"_s});

    l.Part(u"Part II"_s, u"Computation of Energy Efficient Commercial Buildings Deduction Amount"_s);
    l.Table(u"2"_s, u"Columns (a) to (f)"_s,
            {{u"(a) Per square foot\namount claimed\nin prior years"_s, 120, TColumn::ckNumber},
             {u"(b) The maximum\namount allowed less\ncolumn 2(a)"_s, 120, TColumn::ckNumber},
             {u"(c) 2(b) is at least\ncolumn 1(f)"_s, 90, TColumn::ckBox},
             {u"(d) If 2(c) is checked,\namount from 1(h)"_s, 130, TColumn::ckAmount},
             {u"(e) 2(b) is less\nthan column 1(f)"_s, 90, TColumn::ckBox},
             {u"(f) If 2(e) is checked,\n2(b) times 1(g)"_s, 130, TColumn::ckAmount}});
    F7205_TableRows(*this, l,
                    {u"PriorPerSqFt"_s, u"Remaining"_s, u"AtLeast"_s, u"FullPotential"_s, u"Less"_s, u"Reduced"_s});
    l.Table(QString(), u"Columns (g) to (k)"_s,
            {{u"(g) Cost of EEP placed\nin service during\nthe tax year"_s, 136, TColumn::ckAmount},
             {u"(h) The greater of\ncolumn 2(d) or 2(f)"_s, 136, TColumn::ckAmount},
             {u"(i) The lesser of\ncolumn 2(g) or 2(h)"_s, 136, TColumn::ckAmount},
             {u"(j) Designers: the\ndeduction allocated\nto you"_s, 136, TColumn::ckAmount},
             {u"(k) Section 179D\ndeduction for\nthe building"_s, 136, TColumn::ckAmount}});
    F7205_TableRows(*this, l, {u"Cost"_s, u"Greater"_s, u"Lesser"_s, u"Allocated"_s, u"Deduction"_s});
    l.Skip(2);
    l.Columns(1, 112);
    l.Amount(u"3"_s, u"Total section 179D deduction. Add amounts from column 2(k). Enter here and on the "
                     u"appropriate line of your return"_s,
             u"Dm7205.ce7205Deduction"_s);
    BoldAll();
}

// Page 2: Parts III and IV, with the qualified individual's and the representative's addresses
// each split into a street and a city line beneath it.
TFmz7205p2::TFmz7205p2(QWidget* parent)
    : TFmzPage(parent, u"7205 p2"_s, 2023, u"Form 7205"_s, u"Energy Efficient Commercial Buildings Deduction"_s,
               u"Page 2"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Part III"_s, u"Certification Information for Each Property Listed in Part I"_s);
    l.Table(u"4"_s, QString(),
            {{u"(a) Name of Qualified Individual\ncompleting certification"_s, 176},
             {u"(b) Date of\ncertification"_s, 84},
             {u"(c) Employer of\nQualified Individual"_s, 160},
             {u"(d) Address of\nQualified Individual"_s, 260}});
    F7205_TableRows(*this, l, {u"QualName"_s, u"CertDate"_s, u"Employer"_s, u"QualStreet"_s});
    l.Part(u"Part IV"_s, u"Designer Allocation Information for Each Property Listed in Part I (to be completed by "
                         u"Designer only)"_s);
    l.Table(u"5"_s, QString(),
            {{u"(a) Identified owner\nof building"_s, 176},
             {u"(b) Date of\nallocation"_s, 84},
             {u"(c) Name of building owner's\nauthorized representative"_s, 160},
             {u"(d) Address of building owner's\nauthorized representative"_s, 260}});
    F7205_TableRows(*this, l, {u"Owner"_s, u"AllocDate"_s, u"RepName"_s, u"RepStreet"_s});
    BoldAll();
}

void PrintPrepare7205(bool all)
{
    // Without `all`, the pages go out only when the deduction is not empty or a building exists.
    // An entered 0 is not empty, so it still prints, as the test's "a deduction of 0" case checks.
    if (!Dm7205 || (!all && Dm7205->ce7205Deduction->IsEmpty() && Dm7205->BuildingRows().isEmpty()))
        return;
    // Both pages share Print7205Print, which fills the slots of every table on each call,
    // whichever page is printing.
    AddFormCopy(u"7205"_s, u"Energy Efficient Commercial Buildings Deduction"_s, u"TFmz7205"_s, &Print7205Print);
    AddFormCopy(u"7205 p2"_s, u"Energy Efficient Commercial Buildings Deduction"_s, u"TFmz7205p2"_s,
                &Print7205Print);
}

void Print7205Print(TQoformInfo*)
{
    // Clearing first keeps slots from a page printed before out of this one. The test puts "left
    // over" in slot 10 and expects it gone after printing.
    ClearFedPrintSlots();
    if (!Dm7205)
        return;
    const TDm7205& d = *Dm7205;
    const QList<int> rows = d.BuildingRows();
    // rows holds indexes into so7205Buildings. n is the form's row, so the list's n-th building
    // goes to row n, up to RowsOnForm.
    for (int n = 0; n < rows.size() && n < TDm7205::RowsOnForm; ++n)
        for (const QStringList& columns : F7205_PrintColumns())
            PutSlot(F7205_Slot(n, columns.first()), F7205_Text(d.so7205Buildings, rows[n], columns));
}

// ------------------------------------------------------------ the statement

bool TPrint7205::Needed() { return Dm7205 && Dm7205->BuildingRows().size() > TDm7205::RowsOnForm; }

// The heading of the statement TPrint7205 prints for the buildings the form cannot hold.
QString TPrint7205::Title() const
{
    return u"Form 7205 - Energy Efficient Commercial Buildings Deduction: buildings past row D"_s;
}

// One block per building from RowsOnForm on, the same rows Print7205Print leaves off. Each block
// has a heading line, then a line for each non-empty print column.
std::vector<TFedFigureLine> TPrint7205::FigureLines() const
{
    if (!Dm7205)
        return {};
    const TDm7205& d = *Dm7205;
    const QList<int> rows = d.BuildingRows();
    std::vector<TFedFigureLine> lines;
    for (qsizetype n = TDm7205::RowsOnForm; n < rows.size(); ++n) {
        // A blank line separates each building's block from the one before.
        if (!lines.empty())
            lines.push_back({QString(), QString(), false});
        // Rows past Z go on as AA, AB ...
        const auto letterOf = [](qsizetype i) { return QChar(char16_t(u'A' + i)); };
        // n = 4 gives E and n = 25 gives Z. n = 26 gives 26/26 − 1 = 0 and 26 % 26 = 0, so "AA"; n
        // = 27 gives "AB"; n = 52 gives "BA".
        const QString letter = n < 26 ? QString(letterOf(n)) : QString(letterOf(n / 26 - 1)) + letterOf(n % 26);
        lines.push_back({u"Building "_s + letter, QString(), false});
        for (const QStringList& columns : F7205_PrintColumns()) {
            // Every print column's first name comes from BuildingColumns, so this lookup finds it.
            const TListColumn* c = FedRecords::FindListColumn(TDm7205::BuildingColumns(), columns.first());
            QString text = F7205_Text(d.so7205Buildings, rows[n], columns);
            // Empty cells are left off, so an unchecked box, which F7205_Text returns as empty,
            // prints no line.
            if (text.isEmpty())
                continue;
            // A checked box, "Y" on the form, reads "X" on the statement.
            if (c->Kind == TListColumn::lcBox)
                text = u"X"_s;
            // A city line has no caption of its own in the column list, so it gets the form's
            // address caption.
            const QString caption = columns.size() > 1 ? u"City or town, state, and ZIP code"_s : c->Caption;
            // Indented, the column's Line and caption, then its text. The flag marks amount
            // columns; the test shows column 2(k) printing as 2,680.
            lines.push_back({u"    "_s + c->Line + u' ' + caption, text, c->Kind == TListColumn::lcAmount});
        }
    }
    return lines;
}
