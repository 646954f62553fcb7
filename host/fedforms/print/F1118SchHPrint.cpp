// Form 1118's Schedule H: Part I (research and experimental deductions by
// product line), Part II (deductions apportioned on assets, with the method
// of valuing them) and Part III (other deductions), from the module's
// records by ID.
#include "host/fedforms/print/F1118SchHPrint.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/print/PrintElements.h"

#include <algorithm>
#include <functional>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Both strings are handed to every Schedule H page constructor, so all five pages share one form
// name and title.
const QString SchH_Title = u"Foreign Tax Credit - Corporations"_s;
const QString SchH_Name = u"Schedule H (Form 1118)"_s;

// ---- Part I: the rows of a page, each a record of the product line.
struct TSchHPart1Row {
    // Line and Caption label the printed row; they play no part in finding the record.
    QString Line, Caption;
    // A trailing dash marks the ID as a prefix: SchH_FillPart1Rows appends the category code to
    // it, so "FrgnSrcTotal-" becomes "FrgnSrcTotal-" plus the code of the block being filled.
    QString Id;      // the record; a category's ends in "-"
    // Such a row gets slots only in the R&E cells (columns 2, 5 and 6 of SchH_Cell), so its gross
    // income and receipts cells stay blank on both the layout and the fill side.
    bool RandEOnly;  // the line has only the deductions column
};

const std::vector<TSchHPart1Row>& SchH_Page1Rows()
{
    // A function-local static is built once, on first use, and lives to program exit, so the
    // reference returned here and held by callers stays valid.
    static const std::vector<TSchHPart1Row> rows = {
        {u"1"_s, u"Total"_s, u"Worldwide"_s, false},
        {u"2a"_s, u"Exclusive (50%) to U.S. source"_s, u"USSrcGII"_s, true},
        {u"2b"_s, u"Exclusive (50%) to foreign source"_s, u"FrgnSrcGII"_s, true},
        {u"3"_s, u"Remaining R&E to apportion"_s, u"RandEAppor"_s, true},
        {u"4a"_s, u"U.S.: taxpayer's receipts"_s, u"USSrcTpGross"_s, false},
        {u"4b"_s, u"U.S.: controlled parties"_s, u"USSrcCtrlGross"_s, false},
        {u"4c"_s, u"U.S.: uncontrolled parties"_s, u"USSrcUnctrlGross"_s, false},
        {u"4d"_s, u"Total line 4"_s, u"USSrcTotal"_s, false},
        {u"5a"_s, u"Foreign: taxpayer's receipts"_s, u"FrgnSrcTpGross"_s, false},
        {u"5b"_s, u"Foreign: controlled parties"_s, u"FrgnSrcCtrlGross"_s, false},
        {u"5c"_s, u"Foreign: uncontrolled parties"_s, u"FrgnSrcUnctrlGross"_s, false},
        {u"5d"_s, u"Total line 5"_s, u"FrgnSrcTotal"_s, false},
    };
    return rows;
}

// Line 6's seven rows of one category.
const std::vector<TSchHPart1Row>& SchH_CategoryRows()
{
    static const std::vector<TSchHPart1Row> rows = {
        {u"(1)"_s, u"Taxpayer's gross receipts"_s, u"FrgnSrcTpGross-"_s, false},
        {u"(2)"_s, u"Controlled parties' receipts"_s, u"FrgnSrcCtrlGross-"_s, false},
        {u"(3)"_s, u"Uncontrolled parties' receipts"_s, u"FrgnSrcUnctrlGross-"_s, false},
        {u"(4)"_s, u"Add lines (1) to (3)"_s, u"FrgnSrcTotal-"_s, false},
        {u"(5)"_s, u"Line 3 R&E apportioned"_s, u"FrgnSrcLn3Appor-"_s, true},
        {u"(6)"_s, u"Line 2b R&E apportioned"_s, u"FrgnSrcLn2bAppor-"_s, true},
        {u"(7)"_s, u"Total R&E (add (5) and (6))"_s, u"FrgnSrcTotAppor-"_s, true},
    };
    return rows;
}

const QStringView SchH_Part1Columns[] = {u"GII", u"Receipts", u"RandE"};

// Slots of Part I's pages: 1 and 2 the product lines' SIC codes, 3 to 5 the
// codes of the categories the page shows; row r (from 0) in 10 (r + 1) +
// 1 to 3 (first product line), 4 to 6 (second) and 7 (column (b)).
enum : int { SchH_SIC = 1, SchH_Code = 3 };
// Each slot row is ten numbers wide, so row 0 takes 11 to 17 and row 3 column 6 gives 10 * 4 + 1 +
// 6 = 47; the SIC and code slots 1 to 5 sit below every cell.
int SchH_Cell(int row, int column) { return 10 * (row + 1) + 1 + column; }
// Column index 6 is the seventh cell, after the two product lines' three cells each.
constexpr int SchH_TotalColumn = 6;

// Categories per page: line 6a and 6b on the second page, 6c to 6e on the
// third.
constexpr int SchH_Page2Categories = 2;
constexpr int SchH_Page3Categories = 3;
constexpr int SchH_CategoriesPerSet = SchH_Page2Categories + SchH_Page3Categories;

void SchH_Part1Headings(TPrintLayout& l)
{
    // Seven headings, one for each cell SchH_Part1Rows lays out per row, in the same order as the
    // column index of SchH_Cell.
    l.Columns({u"Line A: gross intangible income"_s, u"Line A: gross receipts"_s, u"Line A: R&E deductions"_s,
               u"Line B: gross intangible income"_s, u"Line B: gross receipts"_s, u"Line B: R&E deductions"_s,
               u"(b) Total R&E deductions"_s},
              82);
}

// The rows of a Part I table from slot row `first`.
void SchH_Part1Rows(TPrintLayout& l, const std::vector<TSchHPart1Row>& rows, int first)
{
    // Row i of the table takes slot row first + i, so the fill side must pass the same first for
    // its values to land under these captions.
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = first + int(i);
        QStringList calcs;
        for (int column = 0; column < 7; ++column) {
            const bool randE = column == 2 || column == 5 || column == SchH_TotalColumn;
            calcs << (randE || !rows[i].RandEOnly ? TFmzPage::Slot(SchH_Cell(row, column)) : QString());
        }
        l.Amounts(rows[i].Line, rows[i].Caption, calcs);
    }
}

void SchH_ProductLines(TPrintLayout& l)
{
    l.Fields(QString(), {{u"Product line A (SIC code)"_s, TFmzPage::Slot(SchH_SIC), 8},
                         {u"Product line B (SIC code)"_s, TFmzPage::Slot(SchH_SIC + 1), 8}});
}

class TFmz1118SchHPart1p1 final : public TFmzPage {
public:
    explicit TFmz1118SchHPart1p1(QWidget* parent = nullptr)
        : TFmzPage(parent, u"1118 Sch H p1"_s, 2023, SchH_Name, SchH_Title, u"Schedule H, Part I"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Part(u"Part I"_s, u"Research and Experimental Deductions (gross receipts method)"_s);
        SchH_ProductLines(l);
        SchH_Part1Headings(l);
        SchH_Part1Rows(l, SchH_Page1Rows(), 0);
        BoldAll();
    }
};

void SchH_CategoryBlocks(TPrintLayout& l, int blocks)
{
    // Block b takes code slot 3 + b and seven slot rows from 7 b; on page 2 block 1 starts at row
    // 7, slot 81.
    for (int block = 0; block < blocks; ++block) {
        // Letters run from 'a', so this helper only suits page 2, whose blocks are 6a and 6b; page
        // 3 letters its own from 'c'.
        const QString letter = QString(QChar(u'a' + block));
        l.Fields(u"6"_s + letter, {{u"Enter code"_s, TFmzPage::Slot(SchH_Code + block), 20}});
        SchH_Part1Rows(l, SchH_CategoryRows(), block * int(SchH_CategoryRows().size()));
    }
}

class TFmz1118SchHPart1p2 final : public TFmzPage {
public:
    explicit TFmz1118SchHPart1p2(QWidget* parent = nullptr)
        : TFmzPage(parent, u"1118 Sch H p2"_s, 2023, SchH_Name, SchH_Title, u"Schedule H, Part I (continued)"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Part(u"Part I"_s, u"Research and Experimental Deductions (continued)"_s);
        SchH_ProductLines(l);
        SchH_Part1Headings(l);
        l.Note(u"6  Foreign source gross intangible income, related gross receipts and R&E deductions by separate "
               u"category"_s);
        // The count here must equal the count passed by the page 2 copy in PrintPrepare1118SchH,
        // or filled blocks would have no slots.
        SchH_CategoryBlocks(l, SchH_Page2Categories);
        BoldAll();
    }
};

// Line 7 on the third page, after its three categories.
constexpr int SchH_Line7Row = SchH_Page3Categories * 7;

// Page 3 reuses code slots 3 to 5 and slot rows from 0; each copy is filled on its own after
// ClearFedPrintSlots, so the numbers never meet page 2's.
class TFmz1118SchHPart1p3 final : public TFmzPage {
public:
    explicit TFmz1118SchHPart1p3(QWidget* parent = nullptr)
        : TFmzPage(parent, u"1118 Sch H p3"_s, 2023, SchH_Name, SchH_Title, u"Schedule H, Part I (continued)"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Part(u"Part I"_s, u"Research and Experimental Deductions (continued)"_s);
        SchH_ProductLines(l);
        SchH_Part1Headings(l);
        // The blocks are lettered on from line 6b.
        for (int block = 0; block < SchH_Page3Categories; ++block) {
            const QString letter = QString(QChar(u'c' + block));
            l.Fields(u"6"_s + letter, {{u"Enter code"_s, TFmzPage::Slot(SchH_Code + block), 20}});
            // block * 7 equals the block's start under SchH_CategoryBlocks, since the category
            // table has seven rows.
            SchH_Part1Rows(l, SchH_CategoryRows(), block * 7);
        }
        // An R&E-only row with no ID: only cells (21, 2), (21, 5) and (21, 6) exist, the last
        // being 10 * 22 + 1 + 6 = 227, and SchH_PrintPart1p3 fills them from the record
        // "FrgnSrcCategoryTotal".
        SchH_Part1Rows(l, {{u"7"_s, u"Total foreign-source R&E (lines 6a(7) to 6e(7))"_s, QString(), true}},
                       SchH_Line7Row);
        BoldAll();
    }
};

// ---- Parts II and III: rows of so1118SchHPart2 by ID.
const QStringView SchH_Part2Columns[] = {u"AvgValueNonFi", u"AvgValueFinan", u"InterestNonFi", u"InterestFinan",
                                         u"Stewardship",   u"IndusDamages",  u"Part2Other"};
// Column (f) adds the deductions, not the values of the assets.
constexpr int SchH_Part2FirstDeduction = 2;
// Part III's five amount columns; its column (f) or (g) total follows them in SchH_PrintGrid.
const QStringView SchH_Part3Columns[] = {u"CompExpense", u"Amort", u"Depletion", u"ProductDamages", u"Part3Other"};

struct TSchHFixedRow {
    QString Line, Caption, Id;
};
// The Id of each row is the record's full ID in so1118SchHPart2, looked up as it stands, without a
// category added.
const TSchHFixedRow SchH_Part2Fixed[] = {
    {u"1a"_s, u"Totals"_s, u"Total"_s},
    {u"b"_s, u"Allocable, 1.861-10T(e)"_s, u"Sec1861"_s},
    {u"c"_s, u"Other specific, 1.861-10T"_s, u"OtherSpec"_s},
    {u"d"_s, u"Assets excluded"_s, u"Excluded"_s},
    {u"2"_s, u"Total to be apportioned"_s, u"Apportion"_s},
};
// Must equal the entries of SchH_Part2Fixed; it is also the first slot row of the groupings in
// Part II.
constexpr int SchH_Part2FixedRows = 5;
// Each grouping takes three rows, and the record of row p is this prefix plus the category, such
// as "Other-" followed by the code.
const QString SchH_Prefixes[] = {u"Sec245A-"_s, u"Other-"_s, u"Total-"_s};
// The statutory groupings a page gives: lines a to e, then f (U.S. source).
constexpr int SchH_GroupingsPerPage = 5;
// The category part of the U.S. source records, which SchH_Part2Categories keeps out of the
// lettered groupings.
const QString SchH_USSource = u"US Src"_s;

// Slots of Parts II and III: 1 to 5 the codes of lines a to e; row r (from
// 0) in 10 (r + 1) + 1 to 8 (Part II's columns (a)(i) to (f)) or + 1 to 7
// (Part III's (a) to (g)).
int SchH_GridCell(int row, int column) { return 10 * (row + 1) + 1 + column; }

// Lays out six groupings of three rows each, 18 rows from firstRow; cellOf(part, column) decides
// whether a cell gets a slot, so the fill side and this layout must agree on rows and columns.
void SchH_Groupings(TPrintLayout& l, int firstRow, int columns, const std::function<bool(int, int)>& cellOf)
{
    // Captions index by part: 0 the section 245A row, 1 other, 2 total, matching SchH_Prefixes.
    const QString captions[] = {u"Section 245A dividend"_s, u"Other"_s, u"Total"_s};
    int row = firstRow;
    // The loop runs one past SchH_GroupingsPerPage: groups 0 to 4 are lines a to e with code slots
    // 1 to 5, group 5 is line f, which has a fixed label and no code slot.
    for (int group = 0; group <= SchH_GroupingsPerPage; ++group) {
        const QString letter = QString(QChar(u'a' + group));
        if (group < SchH_GroupingsPerPage)
            l.Fields(letter, {{u"Enter code"_s, TFmzPage::Slot(group + 1), 20}});
        else
            l.Fields(letter, {{u"U.S. source"_s, QString()}});
        // row advances with each part, so grouping g's part p lands on firstRow + 3 g + p; in Part
        // II, with firstRow 5, line f's total is row 22.
        for (int part = 0; part < 3; ++part, ++row) {
            QStringList calcs;
            for (int column = 0; column < columns; ++column)
                calcs << (cellOf(part, column) ? TFmzPage::Slot(SchH_GridCell(row, column)) : QString());
            l.Amounts(u"("_s + QString::number(part + 1) + u')', captions[part], calcs);
        }
    }
}

// The method boxes of Part II, marked by the module's method by the exact word.
bool SchH_MethodIs(const ICalcElement* value, QStringView word) { return value && value->Text() == word; }

// Part II's fixed lines take slot rows 0 to 4 and its groupings rows 5 to 22, with eight cells a
// row, column 7 being (f).
class TFmz1118SchHPart2 final : public TFmzPage {
public:
    explicit TFmz1118SchHPart2(QWidget* parent = nullptr)
        : TFmzPage(parent, u"1118 Sch H p4"_s, 2023, SchH_Name, SchH_Title, u"Schedule H, Part II"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Part(u"Part II"_s, u"Deductions Allocated and Apportioned Based on Assets"_s);
        // Both boxes are bound to the same method element; the two OnPrintX handlers decide which
        // one prints marked, so at most one is marked, and neither when the element is missing or
        // holds any other text.
        const std::vector<TQoElement*> method = l.Checks(
            QString(), u"Average value of assets, method used:"_s,
            {{u"Tax book value"_s, u"Dm1118.ce1118SchHPart2Method"_s},
             {u"Alternative tax book value"_s, u"Dm1118.ce1118SchHPart2Method"_s}});
        method[0]->OnPrintX = [](ICalcElement* value) { return SchH_MethodIs(value, u"Tax"); };
        method[1]->OnPrintX = [](ICalcElement* value) { return SchH_MethodIs(value, u"Alt"); };
        l.Name(method[0], u"cbMethodTax"_s);
        l.Name(method[1], u"cbMethodAlt"_s);
        l.Columns({u"(a)(i) Assets, nonfinancial"_s, u"(a)(ii) Assets, financial"_s, u"(b)(iii) Interest, nonfinancial"_s,
                   u"(b)(iv) Interest, financial"_s, u"(c) Steward-ship"_s, u"(d) Industrial damages"_s,
                   u"(e) Other deductions"_s, u"(f) Totals"_s},
                  74);
        // Every fixed line gets all eight cells, 10 (row + 1) + 1 to 8; SchH_PrintGrid fills them
        // from the records of SchH_Part2Fixed on the first copy only.
        for (int row = 0; row < SchH_Part2FixedRows; ++row) {
            QStringList calcs;
            for (int column = 0; column < 8; ++column)
                calcs << Slot(SchH_GridCell(row, column));
            l.Amounts(SchH_Part2Fixed[row].Line, SchH_Part2Fixed[row].Caption, calcs);
        }
        l.Note(u"3  Apportionment among statutory groupings and residual grouping"_s);
        // Every grouping cell in Part II gets a slot, including (f) on the section 245A rows.
        SchH_Groupings(l, SchH_Part2FixedRows, 8, [](int, int) { return true; });
        l.Columns(1);
        l.Amount(u"4"_s, u"Expenses allocated and apportioned to section 245A dividends (to Schedule B, Part II, "
                         u"line 8b)"_s,
                 u"Dm1118.ce1118SchHPart2Sec245A"_s);
        BoldAll();
    }
};

class TFmz1118SchHPart3 final : public TFmzPage {
public:
    explicit TFmz1118SchHPart3(QWidget* parent = nullptr)
        : TFmzPage(parent, u"1118 Sch H p5"_s, 2023, SchH_Name, SchH_Title, u"Schedule H, Part III"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Part(u"Part III"_s, u"Other Deductions"_s);
        l.Columns({u"(a) Officers' compen-sation"_s, u"(b) Amorti-zation"_s, u"(c) Depletion"_s,
                   u"(d) Product liability damages"_s, u"(e) Other deductions"_s, u"(f) To section 245A dividend"_s,
                   u"(g) Totals"_s},
                  82);
        QStringList line1;
        for (int column = 0; column < 7; ++column)
            line1 << (column == 5 ? QString() : Slot(SchH_GridCell(0, column)));
        l.Amounts(u"1"_s, u"Total to be apportioned"_s, line1);
        l.Note(u"2  Apportionment among statutory groupings and residual grouping"_s);
        // Column (f) on the section 245A lines, (g) on the others.
        SchH_Groupings(l, 1, 7, [](int part, int column) {
            // Columns (a) to (e) always; column 5 (f) only on part 0, the section 245A row; column
            // 6 (g) only on parts 1 and 2. This matches the total column chosen in
            // SchH_PrintGrid's putRow.
            return column < 5 || (column == 5) == (part == 0);
        });
        l.Columns(1);
        l.Amount(u"3"_s, u"Expenses allocated and apportioned to section 245A dividends (to Schedule B, Part II, "
                         u"line 8b)"_s,
                 u"Dm1118.ce1118SchHPart3Sec245A"_s);
        // Part III never prints bold: the host is not asked.
    }
};

// The registered names must match the page class strings AddFormCopy is given in
// PrintPrepare1118SchH.
const TFedPrintClass SchH_Class1(u"TFmz1118SchHPart1p1", [](QWidget* p) -> QWidget* { return new TFmz1118SchHPart1p1(p); });
const TFedPrintClass SchH_Class2(u"TFmz1118SchHPart1p2", [](QWidget* p) -> QWidget* { return new TFmz1118SchHPart1p2(p); });
const TFedPrintClass SchH_Class3(u"TFmz1118SchHPart1p3", [](QWidget* p) -> QWidget* { return new TFmz1118SchHPart1p3(p); });
const TFedPrintClass SchH_Class4(u"TFmz1118SchHPart2", [](QWidget* p) -> QWidget* { return new TFmz1118SchHPart2(p); });
const TFedPrintClass SchH_Class5(u"TFmz1118SchHPart3", [](QWidget* p) -> QWidget* { return new TFmz1118SchHPart3(p); });

// ---- print events

const ICalcElement* SchH_Item(TCalcSchedule* records, const QString& id, QStringView column)
{
    // A missing schedule, such as a product line without records, reads as no item, so its cells
    // stay blank.
    if (!records)
        return nullptr;
    // Scans rows in order and returns the first whose ID text matches, so with duplicate IDs only
    // the first record prints; no match gives nullptr.
    for (int row = 0; row < records->RowCount(); ++row)
        if (records->GetSchItem(row, u"ID")->Text() == id)
            return records->GetSchItem(row, column);
    return nullptr;
}

void SchH_Put(int slot, const ICalcElement* value)
{
    // Skipping a null value leaves the slot as ClearFedPrintSlots left it.
    if (value)
        PutAmount(slot, value);
}

void SchH_PutSum(int slot, const std::vector<const ICalcElement*>& items)
{
    // Null items, for records or lines that were not found, are dropped before the sum.
    std::vector<const ICalcElement*> held;
    for (const ICalcElement* item : items)
        if (item)
            held.push_back(item);
    // The slot is written even when every item was missing, in which case AddEm receives an empty
    // vector.
    PutSlot(slot, AddEm(held));
}

// The categories Part I shows: those of the 1118s in the order of their
// codes, then any a product line holds records for without a 1118 of its
// own, so that no record goes unprinted.
QStringList SchH_Part1Categories()
{
    // The module's own list comes first, keeping its order; categories found only in records are
    // appended after it.
    QStringList categories = Dm1118->GetAllCategoriesAndCountries(false, true);
    for (int line = 0; line < Dm1118->so1118SchHPart1->RowCount(); ++line)
        if (TCalcSchedule* recs = Dm1118->GetsoSchHPart1Recs(line))
            for (int row = 0; row < recs->RowCount(); ++row) {
                const QString id = recs->GetSchItem(row, u"ID")->Text();
                // The category is the text after the first dash, and dash > 0 needs something
                // before it, so "FrgnSrcTotal-X" yields "X", while an ID with no dash, such as
                // "Worldwide", adds nothing.
                const int dash = id.indexOf(u'-');
                // contains keeps each category once, however many records or product lines carry
                // it.
                if (dash > 0 && !categories.contains(id.mid(dash + 1)))
                    categories << id.mid(dash + 1);
            }
    return categories;
}

// The groupings of Parts II and III other than U.S. source, the same way.
QStringList SchH_Part2Categories()
{
    // Parts II and III share this list, so both get the same number of copies and the same
    // lettering.
    QStringList categories = Dm1118->GetAllCategoriesAndCountries(false, true);
    TCalcSchedule* t = Dm1118->so1118SchHPart2;
    for (int row = 0; row < t->RowCount(); ++row) {
        const QString id = t->GetSchItem(row, u"ID")->Text();
        const int dash = id.indexOf(u'-');
        const QString category = dash > 0 ? id.mid(dash + 1) : QString();
        // "Total-US Src" and the like are left out, since U.S. source has its own line f; fixed
        // IDs such as "Total" have no dash and give an empty category.
        if (!category.isEmpty() && category != SchH_USSource && !categories.contains(category))
            categories << category;
    }
    return categories;
}

// The rows of a Part I page for product lines 2 group and 2 group + 1.
void SchH_FillPart1Rows(int group, const std::vector<TSchHPart1Row>& rows, const QString& category, int first)
{
    // The product line count is read once and bounds both the two lines shown and the lines summed
    // into column (b).
    const int lines = Dm1118->so1118SchHPart1->RowCount();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Prefix IDs get the category appended; full IDs like "Worldwide" are used as they stand
        // and category is ignored.
        const QString id = rows[i].Id.endsWith(u'-') ? rows[i].Id + category : rows[i].Id;
        const int row = first + int(i);
        for (int side = 0; side < 2; ++side) {
            const int line = 2 * group + side;
            if (line >= lines)
                continue;
            // Column c of side s goes to cell 3 s + c; an R&E-only row fills only c = 2, matching
            // the layout's slots.
            for (int column = 0; column < 3; ++column)
                if (column == 2 || !rows[i].RandEOnly)
                    SchH_Put(SchH_Cell(row, 3 * side + column),
                             SchH_Item(Dm1118->GetsoSchHPart1Recs(line), id, SchH_Part1Columns[column]));
        }
        // Column (b): the deductions of every product line, on the first copy.
        if (group == 0) {
            std::vector<const ICalcElement*> all;
            for (int line = 0; line < lines; ++line)
                all.push_back(SchH_Item(Dm1118->GetsoSchHPart1Recs(line), id, u"RandE"));
            SchH_PutSum(SchH_Cell(row, SchH_TotalColumn), all);
        }
    }
}

void SchH_FillProductLines(int group)
{
    TCalcSchedule* lines = Dm1118->so1118SchHPart1;
    // The same bounds check as SchH_FillPart1Rows, so an odd last line leaves product line B's SIC
    // blank.
    for (int side = 0; side < 2; ++side)
        if (2 * group + side < lines->RowCount())
            PutSlot(SchH_SIC + side, lines->GetSchItem(2 * group + side, u"SIC")->Text());
}

void SchH_PrintPart1p1(int group)
{
    // Every print event starts from cleared slots, so values from the copy printed before cannot
    // show through on this one.
    ClearFedPrintSlots();
    if (!Dm1118)
        return;
    SchH_FillProductLines(group);
    SchH_FillPart1Rows(group, SchH_Page1Rows(), QString(), 0);
}

// Categories first .. first + count - 1 of the list, in blocks of seven rows.
void SchH_PrintCategories(int group, int first, int count)
{
    ClearFedPrintSlots();
    if (!Dm1118)
        return;
    SchH_FillProductLines(group);
    // The category list is rebuilt on every call, from the same data PrintPrepare1118SchH used to
    // count the sets.
    const QStringList categories = SchH_Part1Categories();
    // Blocks past the end of the list are skipped, so the last set may print its code fields and
    // rows empty.
    for (int block = 0; block < count && first + block < categories.size(); ++block) {
        // Code slot 3 + block is the one the page's block b shows under "Enter code".
        PutSlot(SchH_Code + block, categories[first + block]);
        SchH_FillPart1Rows(group, SchH_CategoryRows(), categories[first + block], block * 7);
    }
}

void SchH_PrintPart1p3(int group, int set, bool last)
{
    // Page 3 of set s takes the list from 5 s + 2: set 1 shows categories 7, 8 and 9 (from 0),
    // after page 2's 5 and 6.
    SchH_PrintCategories(group, set * SchH_CategoriesPerSet + SchH_Page2Categories, SchH_Page3Categories);
    // Dm1118 is checked again because SchH_PrintCategories only returns on null; it does not stop
    // its caller.
    if (!Dm1118 || !last)
        return;
    SchH_FillPart1Rows(group, {{QString(), QString(), u"FrgnSrcCategoryTotal"_s, true}}, QString(), SchH_Line7Row);
}

// Parts II and III: the fixed lines on the first copy, the U.S. source
// grouping on the last, the categories set by set.
void SchH_PrintGrid(bool part2, int set, bool last)
{
    ClearFedPrintSlots();
    if (!Dm1118)
        return;
    TCalcSchedule* t = Dm1118->so1118SchHPart2;
    const std::vector<QStringView> columns =
        part2 ? std::vector<QStringView>(std::begin(SchH_Part2Columns), std::end(SchH_Part2Columns))
              : std::vector<QStringView>(std::begin(SchH_Part3Columns), std::end(SchH_Part3Columns));
    // Part II adds only the interest and later columns (index 2 on) into (f), leaving out the two
    // asset values; Part III adds all five.
    const int firstTotalled = part2 ? SchH_Part2FirstDeduction : 0;
    // A record's row: its amounts, then the total of its deductions in the
    // column after them (Part III's (g); a section 245A line's (f)).
    const auto putRow = [&](int row, const QString& id, bool sec245A) {
        std::vector<const ICalcElement*> deductions;
        for (size_t c = 0; c < columns.size(); ++c) {
            const ICalcElement* item = SchH_Item(t, id, columns[c]);
            SchH_Put(SchH_GridCell(row, int(c)), item);
            if (int(c) >= firstTotalled)
                deductions.push_back(item);
        }
        // Part II's total is always cell 7, (f). Part III's is 6, (g), except on a section 245A
        // row, where it is 5, (f); the layout gives section 245A rows a slot only in (f), and the
        // other rows only in (g).
        const int totalColumn = int(columns.size()) + (part2 || sec245A ? 0 : 1);
        SchH_PutSum(SchH_GridCell(row, totalColumn), deductions);
    };
    if (set == 0) {
        if (part2)
            for (int row = 0; row < SchH_Part2FixedRows; ++row)
                putRow(row, SchH_Part2Fixed[row].Id, false);
        else
            putRow(0, u"Apportion"_s, false);
    }
    // Groupings start after the fixed rows: row 5 in Part II and row 1 in Part III, as
    // SchH_Groupings was given in each page's layout.
    const int firstGrouping = part2 ? SchH_Part2FixedRows : 1;
    const QStringList categories = SchH_Part2Categories();
    for (int group = 0; group <= SchH_GroupingsPerPage; ++group) {
        QString category;
        if (group < SchH_GroupingsPerPage) {
            // Copy set shows categories 5 set to 5 set + 4; set 2, group 3 gives index 13. When
            // the list has run out, the grouping's code and rows stay blank.
            const int index = set * SchH_GroupingsPerPage + group;
            if (index >= categories.size())
                continue;
            category = categories[index];
            // Code slot group + 1 is the "Enter code" field of lines a to e.
            PutSlot(group + 1, category);
        } else if (last) {
            // Line f, U.S. source, is filled only on the last copy and is left blank on earlier
            // ones.
            category = SchH_USSource;
        } else {
            continue;
        }
        for (int part = 0; part < 3; ++part)
            putRow(firstGrouping + 3 * group + part, SchH_Prefixes[part] + category, !part2 && part == 0);
    }
}

// ---- what the schedule holds

bool SchH_Holds(TCalcSchedule* t, const QStringView* columns, size_t count)
{
    if (!t)
        return false;
    for (int row = 0; row < t->RowCount(); ++row)
        for (size_t c = 0; c < count; ++c)
            if (t->ColumnIndex(columns[c]) >= 0 && !t->GetSchItem(row, columns[c])->IsEmpty())
                return true;
    return false;
}

TQoformInfo* SchH_Link(TQoformInfo*) { return Dm1118 ? Dm1118->Input1118SchHPart1 : nullptr; }
TQoformInfo* SchH_Link2(TQoformInfo*) { return Dm1118 ? Dm1118->Input1118SchHPart2 : nullptr; }

// Ceiling division with a floor of one: a count of 0 gives 1, 7 with 5 a set gives 2, and 10 also
// gives 2, so a part that prints always gets at least one copy.
int SchH_Sets(int count, int perSet) { return std::max(1, (count + perSet - 1) / perSet); }

}  // namespace

void PrintPrepare1118SchH(bool all)
{
    if (!Dm1118)
        return;
    const QString description = u"Form 1118 Sch H"_s;
    // Part I: for every two product lines, line 1 to 5, then line 6 five
    // categories a set.
    const int lines = Dm1118->so1118SchHPart1->RowCount();
    bool part1 = false;
    for (int line = 0; line < lines && !part1; ++line)
        part1 = SchH_Holds(Dm1118->GetsoSchHPart1Recs(line), SchH_Part1Columns, std::size(SchH_Part1Columns));
    if (part1 || all) {
        const int groups = SchH_Sets(lines, 2);
        // Every group repeats the same number of category sets, since the category list does not
        // depend on the product line.
        const int sets = SchH_Sets(int(SchH_Part1Categories().size()), SchH_CategoriesPerSet);
        for (int group = 0; group < groups; ++group) {
            const QString hint = SchH_Title + u" (Part I, product lines "_s + QString::number(2 * group + 1) +
                                 u" and "_s + QString::number(2 * group + 2) + u')';
            // Copies are added in print order: for each group, page 1, then page 2 and page 3 for
            // every set; each lambda captures its numbers by value, for use when the copy prints.
            AddFormCopy(description, hint, u"TFmz1118SchHPart1p1"_s, [group](TQoformInfo*) { SchH_PrintPart1p1(group); },
                        &SchH_Link);
            for (int set = 0; set < sets; ++set) {
                AddFormCopy(description, hint, u"TFmz1118SchHPart1p2"_s,
                            [group, set](TQoformInfo*) {
                                SchH_PrintCategories(group, set * SchH_CategoriesPerSet, SchH_Page2Categories);
                            },
                            &SchH_Link);
                AddFormCopy(description, hint, u"TFmz1118SchHPart1p3"_s,
                            [group, set, last = set == sets - 1](TQoformInfo*) { SchH_PrintPart1p3(group, set, last); },
                            &SchH_Link);
            }
        }
    }
    // Parts II and III: five statutory groupings a copy, U.S. source on the last.
    TCalcSchedule* t = Dm1118->so1118SchHPart2;
    const int sets = SchH_Sets(int(SchH_Part2Categories().size()), SchH_GroupingsPerPage);
    // Part II also prints when only a valuation method has been entered, so that the marked box
    // shows.
    const bool part2 = SchH_Holds(t, SchH_Part2Columns, std::size(SchH_Part2Columns)) ||
                       !Dm1118->ce1118SchHPart2Method->Text().isEmpty();
    const bool part3 = SchH_Holds(t, SchH_Part3Columns, std::size(SchH_Part3Columns));
    // Both parts go through the same loop and share the set count from SchH_Part2Categories.
    for (const auto& [holds, isPart2, pageClass] :
         {std::tuple{part2, true, u"TFmz1118SchHPart2"_s}, std::tuple{part3, false, u"TFmz1118SchHPart3"_s}}) {
        if (!holds && !all)
            continue;
        for (int set = 0; set < sets; ++set)
            AddFormCopy(description, SchH_Title + (isPart2 ? u" (Part II)"_s : u" (Part III)"_s), pageClass,
                        [isPart2 = isPart2, set, last = set == sets - 1](TQoformInfo*) { SchH_PrintGrid(isPart2, set, last); },
                        &SchH_Link2);
    }
}
