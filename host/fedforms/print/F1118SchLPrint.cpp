// Form 1118's Schedule L: one set of pages per category, each record of
// Parts I and II a column of the page (lines 1 to 14 down), the changes of
// Parts III and IV by relation back year and tax type, and Part V's
// contested taxes a row each.
#include "host/fedforms/print/F1118SchLPrint.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/print/PrintElements.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString SchL_Title = u"Foreign Tax Redeterminations"_s;
const QString SchL_Name = u"Schedule L (Form 1118)"_s;

// Slots of every page: 1 the category, 2 the sanctioned country, 3 the
// treaty country, 4 the election. Parts I and II: record column j (from 0)
// line i (from 0, in the order of SchL_Lines) in 10 + 20 j + i.
enum : int { SchL_Category = 1, SchL_Sanctioned, SchL_Treaty, SchL_Election };
constexpr int SchL_RecordsPerPage = 3;
int SchL_Cell(int record, int line) { return 10 + 20 * record + line; }

enum TSchLKind { SchL_Text, SchL_Amount, SchL_Box };
struct TSchLLine {
    const char16_t* Line;
    const char16_t* Caption;
    const char16_t* Column;  // the record's (increase; decrease where it differs)
    const char16_t* DecreaseColumn;
    TSchLKind Kind;
};
const TSchLLine SchL_Lines[] = {
    {u"1", u"Relation back year", u"BackYear", nullptr, SchL_Text},
    {u"2a", u"Name of payor entity", u"", nullptr, SchL_Text},  // from the corporation
    {u"2b", u"EIN or reference ID of payor", u"", nullptr, SchL_Text},
    {u"2c", u"Name of owner", u"OwnerName", nullptr, SchL_Text},
    {u"2d", u"Owner's reference ID or EIN", u"", nullptr, SchL_Text},
    {u"3", u"Country or U.S. possession (code)", u"Country", nullptr, SchL_Text},
    {u"4", u"Date the tax was paid (refunded)", u"FrgnTaxDate", nullptr, SchL_Text},
    {u"5", u"Foreign tax year", u"FrgnTaxYear", nullptr, SchL_Text},
    {u"6", u"Income", u"Income", nullptr, SchL_Amount},
    {u"7", u"Tax in local currency", u"AddlTaxLocal", u"RefundedLocal", SchL_Amount},
    {u"8", u"Tax in functional currency", u"AddlTaxFunc", u"RefundedFunc", SchL_Amount},
    {u"9", u"Conversion rate", u"LocalConvRate", nullptr, SchL_Text},
    {u"10", u"Tax in U.S. dollars", u"AddlTaxDollars", u"RefundedDollars", SchL_Amount},
    {u"11", u"Amount reported on return", u"ReturnAmt", nullptr, SchL_Amount},
    {u"12", u"Revised tax", u"RevisedTax", nullptr, SchL_Amount},
    {u"13", u"Reference ID number for contested tax, if applicable", u"ContestedTaxRefID", u"TwoYear", SchL_Text},
    {u"14", u"Section 954(b)(4) high-tax exception", u"Sec954", nullptr, SchL_Box},
};
constexpr int SchL_PayorName = 1, SchL_PayorID = 2, SchL_OwnerID = 4, SchL_Line13 = 15;

void SchL_Header(TPrintLayout& l)
{
    l.Note(u"Use a separate Schedule L (Form 1118) for each category of income."_s);
    l.Fields(u"a"_s, {{u"Separate category (enter code)"_s, TFmzPage::Slot(SchL_Category), 24}});
    l.Fields(u"b"_s, {{u"Sanctioned country (code 901j)"_s, TFmzPage::Slot(SchL_Sanctioned), 30}});
    l.Fields(u"c"_s, {{u"Treaty country (an RBT code)"_s, TFmzPage::Slot(SchL_Treaty), 30}});
}

void SchL_RecordLines(TPrintLayout& l, bool increase)
{
    l.Fields(u"d"_s, {{u"Election under Regulations section 1.905-5(e) for pre-2018 tax years"_s,
                       TFmzPage::Slot(SchL_Election), 1, TPrintLayout::TField::fkBox}});
    l.Columns({u"A"_s, u"B"_s, u"C"_s}, 170);
    for (int i = 0; i < int(std::size(SchL_Lines)); ++i) {
        const TSchLLine& line = SchL_Lines[i];
        TSchLKind kind = line.Kind;
        QString caption = QString::fromUtf16(line.Caption);
        if (i == SchL_Line13 && !increase) {
            caption = u"Section 905(c)(2) two year rule applies"_s;
            kind = SchL_Box;
        }
        QStringList calcs;
        for (int record = 0; record < SchL_RecordsPerPage; ++record)
            calcs << TFmzPage::Slot(SchL_Cell(record, i));
        for (TQoElement* cell : l.Amounts(QString::fromUtf16(line.Line), caption, calcs)) {
            if (kind == SchL_Amount)
                continue;
            cell->Currency = false;
            cell->pPoint = 9;
            if (kind == SchL_Box) {
                cell->BoolPrint = bpXTrue;
                cell->MaxLength = 1;
                cell->Alignment = taCenter;
            } else {
                cell->Alignment = taLeftJustify;
            }
        }
    }
}

class TFmz1118SchL1 final : public TFmzPage {
public:
    explicit TFmz1118SchL1(QWidget* parent = nullptr)
        : TFmzPage(parent, u"1118 Sch L p1"_s, 2023, SchL_Name, SchL_Title, u"Page 1"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        SchL_Header(l);
        l.Part(u"Part I"_s, u"Increase in Amount of Foreign Taxes Accrued"_s);
        SchL_RecordLines(l, true);
        BoldAll();
    }
};

class TFmz1118SchL2 final : public TFmzPage {
public:
    explicit TFmz1118SchL2(QWidget* parent = nullptr)
        : TFmzPage(parent, u"1118 Sch L p2"_s, 2023, SchL_Name, SchL_Title, u"Page 2"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        SchL_Header(l);
        l.Part(u"Part II"_s, u"Decrease in Amount of Foreign Taxes Paid or Accrued"_s);
        SchL_RecordLines(l, false);
        BoldAll();
    }
};

// Page 3: Part III's rows (a back year's tax type other than the U.S. tax)
// in 10 + 5 k + 0 to 4 (back year, tax type, redetermined, as reported,
// difference); Part IV's (the U.S. tax) in 100 + 5 k the same way.
constexpr int SchL_ChangeRows = 16;
constexpr int SchL_USRows = 4;
int SchL_ChangeCell(int row, int column) { return 10 + 5 * row + column; }
int SchL_USCell(int row, int column) { return 100 + 5 * row + column; }
const QString SchL_USType = u"US"_s;

class TFmz1118SchL3 final : public TFmzPage {
public:
    explicit TFmz1118SchL3(QWidget* parent = nullptr)
        : TFmzPage(parent, u"1118 Sch L p3"_s, 2023, SchL_Name, SchL_Title, u"Page 3"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        SchL_Header(l);
        const std::vector<TColumn> columns = {{u"Relation back year"_s, 110},
                                              {u"Tax type"_s, 90},
                                              {u"Redetermined amount"_s, 160, TColumn::ckAmount},
                                              {u"Amount reported on return"_s, 160, TColumn::ckAmount},
                                              {u"Difference"_s, 160, TColumn::ckAmount}};
        l.Part(u"Part III"_s, u"Changes to Income Inclusions, Foreign Taxes, and Foreign Tax Credits of Relation Back "
                              u"Years"_s);
        l.Table(QString(), QString(), columns);
        for (int row = 0; row < SchL_ChangeRows; ++row)
            l.Row({Slot(SchL_ChangeCell(row, 0)), Slot(SchL_ChangeCell(row, 1)), Slot(SchL_ChangeCell(row, 2)),
                   Slot(SchL_ChangeCell(row, 3)), Slot(SchL_ChangeCell(row, 4))});
        l.Part(u"Part IV"_s, u"Change in U.S. Tax Liability"_s);
        l.Table(QString(), QString(), columns);
        for (int row = 0; row < SchL_USRows; ++row)
            l.Row({Slot(SchL_USCell(row, 0)), Slot(SchL_USCell(row, 1)), Slot(SchL_USCell(row, 2)),
                   Slot(SchL_USCell(row, 3)), Slot(SchL_USCell(row, 4))});
        BoldAll();
    }
};

// Page 4: Part V's contested taxes, row k's columns 1 to 9 in 10 + 10 k + 0
// to 8; the form sets them out in two tables, lines 1 to 4 and 5 to 9.
constexpr int SchL_ContestedRows = 8;
int SchL_ContestedCell(int row, int column) { return 10 + 10 * row + column; }
enum : int { SchL_ContestedOngoing = 5, SchL_ContestedResolved = 6 };

class TFmz1118SchL4 final : public TFmzPage {
public:
    explicit TFmz1118SchL4(QWidget* parent = nullptr)
        : TFmzPage(parent, u"1118 Sch L p4"_s, 2023, SchL_Name, SchL_Title, u"Page 4"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        SchL_Header(l);
        l.Part(u"Part V"_s, u"Annual Reporting for Contested Taxes"_s);
        l.Note(u"Each contested foreign tax liability for which an election under Regulations section "
               u"1.905-1(d)(4) was made to claim a provisional foreign tax credit."_s);
        const auto table = [&](const std::vector<TColumn>& columns, int first) {
            l.Table(QString(), QString(), columns);
            for (int row = 0; row < SchL_ContestedRows; ++row) {
                QStringList cells;
                for (int c = 0; c < int(columns.size()); ++c)
                    cells << Slot(SchL_ContestedCell(row, first + c));
                l.Row(cells);
            }
        };
        table({{u"1. Relation back year"_s, 110},
               {u"2. Name of payor entity"_s, 250},
               {u"3. Reference ID number for the contested tax"_s, 200},
               {u"4. Country or U.S. possession (code)"_s, 100}},
              0);
        table({{u"5. Amount of contested tax provisionally claimed as credit"_s, 160, TColumn::ckAmount},
               {u"6. Contest ongoing"_s, 80, TColumn::ckBox},
               {u"7. Contest resolved"_s, 80, TColumn::ckBox},
               {u"8. Date contest resolved"_s, 110},
               {u"9. Tax refunded or additional tax paid, if any"_s, 160, TColumn::ckAmount}},
              4);
        BoldAll();
    }
};

const TFedPrintClass SchL_Class1(u"TFmz1118SchL1", [](QWidget* p) -> QWidget* { return new TFmz1118SchL1(p); });
const TFedPrintClass SchL_Class2(u"TFmz1118SchL2", [](QWidget* p) -> QWidget* { return new TFmz1118SchL2(p); });
const TFedPrintClass SchL_Class3(u"TFmz1118SchL3", [](QWidget* p) -> QWidget* { return new TFmz1118SchL3(p); });
const TFedPrintClass SchL_Class4(u"TFmz1118SchL4", [](QWidget* p) -> QWidget* { return new TFmz1118SchL4(p); });

// ---- print events

void SchL_PrintHeader(int schL)
{
    ClearFedPrintSlots();
    if (!Dm1118 || schL < 0 || schL >= Dm1118->so1118SchL->RowCount())
        return;
    TCalcSchedule* t = Dm1118->so1118SchL;
    const QString category = t->GetSchItem(schL, u"Category")->Text();
    const QString country = t->GetSchItem(schL, u"CategoryCountry")->Text();
    PutSlot(SchL_Category, category);
    if (Dm1118->NeedsCatCountry(category))
        PutSlot(category.startsWith(u"RBT"_s) ? SchL_Treaty : SchL_Sanctioned, country);
    PutBool(SchL_Election, t->GetSchItem(schL, u"Sec19055e")->AsBoolean());
}

// Records first .. first + 2 of Part I (increase) or Part II.
void SchL_PrintRecords(int schL, bool increase, int first)
{
    SchL_PrintHeader(schL);
    if (!Dm1118 || schL < 0 || schL >= Dm1118->so1118SchL->RowCount())
        return;
    TCalcSchedule* t = increase ? Dm1118->Getso1118SchLIncrease(schL) : Dm1118->Getso1118SchLDecrease(schL);
    for (int record = 0; t && record < SchL_RecordsPerPage && first + record < t->RowCount(); ++record) {
        const int row = first + record;
        const auto text = [t, row](const char16_t* column) { return t->GetSchItem(row, column)->Text().trimmed(); };
        for (int i = 0; i < int(std::size(SchL_Lines)); ++i) {
            const TSchLLine& line = SchL_Lines[i];
            const int slot = SchL_Cell(record, i);
            const char16_t* column = !increase && line.DecreaseColumn ? line.DecreaseColumn : line.Column;
            if (i == SchL_PayorName || i == SchL_PayorID) {
                const int corp = Dm1118->GetCorpIndex(text(u"CorpID"));
                if (corp >= 0)
                    PutSlot(slot, i == SchL_PayorName ? Dm1118->so1118Corp->GetSchItem(corp, u"Name")->Text()
                                                      : Dm1118->GetEINorRefID(corp));
            } else if (i == SchL_OwnerID) {
                PutSlot(slot, text(u"OwnerEIN").isEmpty() ? text(u"OwnerRefID") : text(u"OwnerEIN"));
            } else if (line.Kind == SchL_Amount) {
                PutAmount(slot, t->GetSchItem(row, column));
            } else if (line.Kind == SchL_Box || (i == SchL_Line13 && !increase)) {
                PutBool(slot, t->GetSchItem(row, column)->AsBoolean());
            } else {
                PutSlot(slot, text(column));
            }
        }
    }
}

// The changes of a Schedule L, each a back year's tax type that holds an
// amount; the U.S. tax apart (Part IV).
struct TSchLChange {
    int Row, Type;
};
std::vector<TSchLChange> SchL_Changes(int schL, bool usTax)
{
    std::vector<TSchLChange> changes;
    TCalcSchedule* years = Dm1118 ? Dm1118->Getso1118SchLChanges(schL) : nullptr;
    for (int row = 0; years && row < years->RowCount(); ++row) {
        TCalcSchedule* types = Dm1118->GetsoSchLTaxTypes(years, row);
        for (int k = 0; types && k < types->RowCount(); ++k) {
            if ((types->GetSchItem(k, u"TaxType")->Text() == SchL_USType) != usTax)
                continue;
            if (!types->GetSchItem(k, u"Redetermined")->IsEmpty() || !types->GetSchItem(k, u"Return")->IsEmpty() ||
                !types->GetSchItem(k, u"Difference")->IsEmpty())
                changes.push_back({row, k});
        }
    }
    return changes;
}

void SchL_PrintChanges(int schL, int copy)
{
    SchL_PrintHeader(schL);
    if (!Dm1118 || schL < 0 || schL >= Dm1118->so1118SchL->RowCount())
        return;
    TCalcSchedule* years = Dm1118->Getso1118SchLChanges(schL);
    for (const bool usTax : {false, true}) {
        const std::vector<TSchLChange> changes = SchL_Changes(schL, usTax);
        const int perPage = usTax ? SchL_USRows : SchL_ChangeRows;
        for (int k = 0; k < perPage && copy * perPage + k < int(changes.size()); ++k) {
            const TSchLChange& c = changes[size_t(copy * perPage + k)];
            TCalcSchedule* types = Dm1118->GetsoSchLTaxTypes(years, c.Row);
            const auto cell = [usTax, k](int column) { return usTax ? SchL_USCell(k, column) : SchL_ChangeCell(k, column); };
            PutSlot(cell(0), years->GetSchItem(c.Row, u"BackYear")->Text());
            PutSlot(cell(1), types->GetSchItem(c.Type, u"TaxType")->Text());
            PutAmount(cell(2), types->GetSchItem(c.Type, u"Redetermined"));
            PutAmount(cell(3), types->GetSchItem(c.Type, u"Return"));
            PutAmount(cell(4), types->GetSchItem(c.Type, u"Difference"));
        }
    }
}

// Part V's rows the preparer entered something in.
std::vector<int> SchL_ContestedRowsOf(int schL)
{
    std::vector<int> rows;
    TCalcSchedule* t = Dm1118 ? Dm1118->Getso1118SchLContested(schL) : nullptr;
    for (int row = 0; t && row < t->RowCount(); ++row)
        if (!t->EmptyRecord(row))
            rows.push_back(row);
    return rows;
}

void SchL_PrintContested(int schL, int copy)
{
    SchL_PrintHeader(schL);
    if (!Dm1118 || schL < 0 || schL >= Dm1118->so1118SchL->RowCount())
        return;
    TCalcSchedule* t = Dm1118->Getso1118SchLContested(schL);
    const std::vector<int> rows = SchL_ContestedRowsOf(schL);
    for (int k = 0; k < SchL_ContestedRows && copy * SchL_ContestedRows + k < int(rows.size()); ++k) {
        const int row = rows[size_t(copy * SchL_ContestedRows + k)];
        const auto cell = [t, row](const char16_t* column) { return t->GetSchItem(row, column); };
        PutSlot(SchL_ContestedCell(k, 0), cell(u"BackYear")->Text().trimmed());
        if (const int corp = Dm1118->GetCorpIndex(cell(u"CorpID")->Text().trimmed()); corp >= 0)
            PutSlot(SchL_ContestedCell(k, 1), Dm1118->so1118Corp->GetSchItem(corp, u"Name")->Text());
        PutSlot(SchL_ContestedCell(k, 2), cell(u"RefID")->Text().trimmed());
        PutSlot(SchL_ContestedCell(k, 3), cell(u"Country")->Text().trimmed());
        PutAmount(SchL_ContestedCell(k, 4), cell(u"Claimed"));
        PutBool(SchL_ContestedCell(k, SchL_ContestedOngoing), cell(u"Ongoing")->AsBoolean());
        PutBool(SchL_ContestedCell(k, SchL_ContestedResolved), cell(u"Resolved")->AsBoolean());
        PutSlot(SchL_ContestedCell(k, 7), cell(u"ResolvedDate")->Text().trimmed());
        PutAmount(SchL_ContestedCell(k, 8), cell(u"Refund"));
    }
}

int SchL_Copies(int count, int perPage) { return (count + perPage - 1) / perPage; }

TQoformInfo* SchL_Link(TQoformInfo*) { return Dm1118 ? Dm1118->Input1118SchL : nullptr; }

// One category's pages; answers whether it added any.
bool SchL_Prepare(int schL, bool all)
{
    TCalcSchedule* increases = Dm1118->Getso1118SchLIncrease(schL);
    TCalcSchedule* decreases = Dm1118->Getso1118SchLDecrease(schL);
    const int changes = std::max(SchL_Copies(int(SchL_Changes(schL, false).size()), SchL_ChangeRows),
                                 SchL_Copies(int(SchL_Changes(schL, true).size()), SchL_USRows));
    const int pages[] = {SchL_Copies(increases ? increases->RowCount() : 0, SchL_RecordsPerPage),
                         SchL_Copies(decreases ? decreases->RowCount() : 0, SchL_RecordsPerPage), changes,
                         SchL_Copies(int(SchL_ContestedRowsOf(schL).size()), SchL_ContestedRows)};
    const bool election = Dm1118->so1118SchL->GetSchItem(schL, u"Sec19055e")->AsBoolean();
    if (!all && !election && pages[0] + pages[1] + pages[2] + pages[3] == 0)
        return false;
    const QString hint = SchL_Title + u" ("_s + Dm1118->GetCategoryAndCountry(schL, Dm1118->so1118SchL) + u')';
    const QString description = u"Form 1118 Sch L"_s;
    // The election alone prints on the first page.
    const bool electionOnly = !all && election && pages[0] + pages[1] + pages[2] + pages[3] == 0;
    for (int copy = 0; copy < std::max(pages[0], all || electionOnly ? 1 : 0); ++copy)
        AddFormCopy(description, hint, u"TFmz1118SchL1"_s,
                    [schL, copy](TQoformInfo*) { SchL_PrintRecords(schL, true, copy * SchL_RecordsPerPage); },
                    &SchL_Link);
    for (int copy = 0; copy < std::max(pages[1], all ? 1 : 0); ++copy)
        AddFormCopy(description, hint, u"TFmz1118SchL2"_s,
                    [schL, copy](TQoformInfo*) { SchL_PrintRecords(schL, false, copy * SchL_RecordsPerPage); },
                    &SchL_Link);
    for (int copy = 0; copy < std::max(pages[2], all ? 1 : 0); ++copy)
        AddFormCopy(description, hint, u"TFmz1118SchL3"_s, [schL, copy](TQoformInfo*) { SchL_PrintChanges(schL, copy); },
                    &SchL_Link);
    for (int copy = 0; copy < std::max(pages[3], all ? 1 : 0); ++copy)
        AddFormCopy(description, hint, u"TFmz1118SchL4"_s,
                    [schL, copy](TQoformInfo*) { SchL_PrintContested(schL, copy); }, &SchL_Link);
    return true;
}

}  // namespace

void PrintPrepare1118SchL(bool all)
{
    if (!Dm1118)
        return;
    // In the order of the 1118s, then the categories without one.
    std::vector<int> order;
    for (int form = 0; form < Dm1118->so1118->RowCount(); ++form) {
        const int schL = Dm1118->FindSchLCategory(Dm1118->so1118->GetSchItem(form, u"Category")->Text(),
                                                  Dm1118->so1118->GetSchItem(form, u"CategoryCountry")->Text());
        if (schL >= 0 && std::find(order.begin(), order.end(), schL) == order.end())
            order.push_back(schL);
    }
    for (int schL = 0; schL < Dm1118->so1118SchL->RowCount(); ++schL)
        if (std::find(order.begin(), order.end(), schL) == order.end())
            order.push_back(schL);
    bool any = false;
    for (int schL : order)
        any = SchL_Prepare(schL, all) || any;
    if (!any && all)
        for (const QString& pageClass : {u"TFmz1118SchL1"_s, u"TFmz1118SchL2"_s, u"TFmz1118SchL3"_s, u"TFmz1118SchL4"_s})
            AddFormCopy(u"Form 1118 Sch L"_s, SchL_Title, pageClass, [](TQoformInfo*) { ClearFedPrintSlots(); });
}
