// Form 1118's Schedule I: Part I, the oil and gas extraction income and
// taxes by foreign corporation or single-line code; Parts II and III, the
// reduction and the carryover, from the 1118's own figures.
#include "host/fedforms/print/F1118SchIPrint.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString SchI_Title = u"Foreign Tax Credit - Corporations"_s;
const QString SchI_Name = u"Schedule I (Form 1118)"_s;

// Part I's amount columns, in the order of the form.
const QStringView SchI_Columns[] = {u"ExtractionInc", u"RelatedIncome", u"Inclusions", u"OtherIncome",
                                    u"TotalIncome",   u"AllocableDeduc", u"Apportioned", u"TotalDeduc",
                                    u"Taxable",       u"PaidOrAccrued",  u"DeemedPaid",  u"Total"};
// The first five columns fill the income table and the remaining seven the deductions and taxes
// table.
constexpr int SchI_IncomeColumns = 5;
constexpr int SchI_AmountColumns = 12;

// Part I's rows on a page; the last copy has the totals under them.
constexpr int SchI_RowsPerPage = 14;

// Slots of page 1: row k (from 0, the totals row after the last) holds the
// corporation or code in 13 k + 10 and its amounts in 13 k + 11 to 22.
int SchI_Name_(int row) { return 13 * row + 10; }
// Row k's cells are 13 k + 11 + column, for columns 0 to 11; the totals row 14 gives 193 to 204,
// its name slot 192, and none of them meet the category slot 1.
int SchI_Cell(int row, int column) { return 13 * row + 11 + column; }
constexpr int SchI_TotalsRow = SchI_RowsPerPage;

class TFmz1118SchI1 final : public TFmzPage {
public:
    explicit TFmz1118SchI1(QWidget* parent = nullptr)
        : TFmzPage(parent, u"1118 Sch I p1"_s, 2023, SchI_Name, SchI_Title, u"Schedule I, Part I"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        // Slot 1 gets the category and country of the 1118 whose figures this copy prints.
        l.Fields(QString(), {{u"Separate category"_s, Slot(1), 24}});
        l.Part(u"Part I"_s, u"Oil and Gas Extraction Income and Taxes"_s);
        table(l, u"Income"_s,
              {{u"1 Foreign corporation or single-line code"_s, 182},
               {u"2(a) Extraction income"_s, 106, TColumn::ckAmount},
               {u"2(b) Related income"_s, 106, TColumn::ckAmount},
               {u"2(c) Inclusions"_s, 106, TColumn::ckAmount},
               {u"2(d) Other income"_s, 106, TColumn::ckAmount},
               {u"2(e) Total income"_s, 106, TColumn::ckAmount}},
              0, SchI_IncomeColumns);
        table(l, u"Deductions and taxes"_s,
              {{u"1 Foreign corporation or single-line code"_s, 128},
               {u"3(a) Allocable deductions"_s, 80, TColumn::ckAmount},
               {u"3(b) Apportioned deductions"_s, 80, TColumn::ckAmount},
               {u"3(c) Total deductions"_s, 80, TColumn::ckAmount},
               {u"4 Taxable income"_s, 80, TColumn::ckAmount},
               {u"5(a) Taxes paid or accrued"_s, 80, TColumn::ckAmount},
               {u"5(b) Taxes deemed paid"_s, 80, TColumn::ckAmount},
               {u"5(c) Total taxes"_s, 80, TColumn::ckAmount}},
              SchI_IncomeColumns, SchI_AmountColumns - SchI_IncomeColumns);
        BoldAll();
    }

private:
    // Lays out one table of rows 0 to 14, fourteen records plus the totals row; each row starts
    // with the same name slot, so the name repeats in both tables, followed by cells first to
    // first + count - 1.
    void table(TPrintLayout& l, const QString& caption, const std::vector<TColumn>& columns, int first, int count)
    {
        l.Table(QString(), caption, columns);
        for (int row = 0; row <= SchI_RowsPerPage; ++row) {
            QStringList calcs = {Slot(SchI_Name_(row))};
            for (int column = first; column < first + count; ++column)
                calcs << Slot(SchI_Cell(row, column));
            l.Row(calcs);
        }
        l.Skip();
    }
};

// Slots of page 2: Part II's lines 1 to 6, Part III's lines 1 and 2 (line
// 3 is Schedule B's line 5 part, read from the 1118).
enum : int {
    // Numbered from 1 in form order; they reuse low slot numbers, which is possible only because
    // each page is filled on its own after a clear.
    SchI_P2Line1 = 1, SchI_P2Line2, SchI_P2Line3, SchI_P2Line4, SchI_P2Line5, SchI_P2Line6, SchI_P3Line1,
    SchI_P3Line2
};

QString SchI_F1118(const char16_t* name) { return u"Dm1118.so1118."_s + QString::fromUtf16(name); }

class TFmz1118SchI2 final : public TFmzPage {
public:
    explicit TFmz1118SchI2(QWidget* parent = nullptr)
        : TFmzPage(parent, u"1118 Sch I p2"_s, 2023, SchI_Name, SchI_Title, u"Schedule I, Parts II and III"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Part(u"Part II"_s, u"Reduction of Oil and Gas Extraction Taxes"_s);
        l.Columns(1);
        l.Amount(u"1"_s, u"Total foreign oil and gas extraction income (Part I, column 4 total)"_s, Slot(SchI_P2Line1));
        l.Amount(u"2"_s, u"Recapture of foreign oil and gas extraction losses (section 907(c)(4))"_s,
                 Slot(SchI_P2Line2));
        l.Amount(u"3"_s, u"Subtract line 2 from line 1"_s, Slot(SchI_P2Line3));
        l.Amount(u"4"_s, u"Multiply line 3 by the highest corporate tax rate (section 907(a))"_s, Slot(SchI_P2Line4));
        l.Amount(u"5"_s, u"Total foreign oil and gas extraction taxes (Part I, column 5(c) total)"_s,
                 Slot(SchI_P2Line5));
        l.Amount(u"6"_s, u"Reduction: line 5 less line 4, not below zero (to Schedule G, line B)"_s,
                 Slot(SchI_P2Line6));
        l.Part(u"Part III"_s, u"Foreign Oil and Gas Extraction Taxes Carried Over"_s);
        l.Amount(u"1"_s, u"Excess limitation: line 4 less line 5 of Part II, not below zero"_s, Slot(SchI_P3Line1));
        l.Amount(u"2"_s, u"Carryover of foreign oil and gas extraction taxes"_s, Slot(SchI_P3Line2));
        l.Amount(u"3"_s, u"Smaller of line 1 or line 2 (to Schedule B, Part II, line 5)"_s,
                 SchI_F1118(u"SchILimitation"));
        BoldAll();
    }
};

// The names must match those passed to AddFormCopy below.
const TFedPrintClass SchI_Class1(u"TFmz1118SchI1", [](QWidget* p) -> QWidget* { return new TFmz1118SchI1(p); });
const TFedPrintClass SchI_Class2(u"TFmz1118SchI2", [](QWidget* p) -> QWidget* { return new TFmz1118SchI2(p); });

// ---- print events

// The row's corporation by name (its EIN or reference ID after it), or its
// single-line code.
QString SchI_RowName(TCalcSchedule* t, int row)
{
    // A single-line code wins; only a row without one is named by its corporation.
    const QString code = t->GetSchItem(row, u"SingleLineCode")->Text().trimmed();
    if (!code.isEmpty())
        return code;
    const int corp = Dm1118->GetCorpIndex(t->GetSchItem(row, u"CorpID")->Text());
    // An unknown corporation ID gives an empty name rather than a lookup of a negative row.
    if (corp < 0)
        return {};
    const QString name = Dm1118->so1118Corp->GetSchItem(corp, u"Name")->Text().trimmed();
    const QString id = Dm1118->GetEINorRefID(corp);
    // Name followed by the EIN or reference ID in parentheses, or the name alone when there is no
    // ID.
    return id.isEmpty() ? name : name + u" ("_s + id + u')';
}

// Part I's rows from first, a page's worth; the column totals on the last copy.
void SchI_PrintPart1(int form, int first, bool last)
{
    ClearFedPrintSlots();
    // An index past the 1118s clears the page and prints nothing.
    if (!Dm1118 || form >= Dm1118->so1118->RowCount())
        return;
    Dm1118->so1118->SetCurrent(form);
    PutSlot(1, Dm1118->GetCategoryAndCountry(form));
    TCalcSchedule* t = Dm1118->GetsoSchI(form);
    if (!t)
        return;
    // At most fourteen rows from first; on the last copy the loop stops at the final record,
    // leaving the remaining rows blank.
    for (int k = 0; k < SchI_RowsPerPage && first + k < t->RowCount(); ++k) {
        PutSlot(SchI_Name_(k), SchI_RowName(t, first + k));
        for (int column = 0; column < SchI_AmountColumns; ++column)
            PutAmount(SchI_Cell(k, column), t->GetSchItem(first + k, SchI_Columns[column]));
    }
    if (!last)
        return;
    // The totals add every row of the schedule, not only this page's: 30 rows give copies from 0,
    // 14 and 28, and the third shows rows 28 and 29 with the totals of all 30.
    PutSlot(SchI_Name_(SchI_TotalsRow), u"Totals"_s);
    for (int column = 0; column < SchI_AmountColumns; ++column) {
        std::vector<const ICalcElement*> items;
        for (int row = 0; row < t->RowCount(); ++row)
            items.push_back(t->GetSchItem(row, SchI_Columns[column]));
        PutSlot(SchI_Cell(SchI_TotalsRow, column), AddEm(items));
    }
}

void SchI_PrintParts2And3(int form)
{
    ClearFedPrintSlots();
    if (!Dm1118 || form >= Dm1118->so1118->RowCount())
        return;
    Dm1118->so1118->SetCurrent(form);
    TCalcSchedule* f = Dm1118->so1118;
    const struct {
        int Slot;
        const char16_t* Column;
    } lines[] = {{SchI_P2Line1, u"SchIOilAndGasInc"}, {SchI_P2Line2, u"SchISec907Recap"},
                 {SchI_P2Line3, u"SchILessRecap"},    {SchI_P2Line4, u"SchIHighTaxRate"},
                 {SchI_P2Line5, u"SchITaxFromPart1"}, {SchI_P2Line6, u"SchIReduction"},
                 {SchI_P3Line1, u"SchIExcess"},       {SchI_P3Line2, u"SchIFrgnTaxCO"}};
    for (const auto& line : lines)
        PutAmount(line.Slot, f->GetSchItem(form, line.Column));
}

bool SchI_Holds(int form)
{
    TCalcSchedule* t = Dm1118->GetsoSchI(form);
    if (t && t->RowCount() > 0)
        return true;
    for (QStringView column : {u"SchISec907Recap", u"SchIFrgnTaxCO"})
        if (!Dm1118->so1118->GetSchItem(form, column)->IsEmpty())
            return true;
    return false;
}

TQoformInfo* SchI_Link(TQoformInfo*) { return Dm1118 ? Dm1118->Input1118SchI : nullptr; }

}  // namespace

void PrintPrepare1118SchI(bool all)
{
    if (!Dm1118)
        return;
    const QString description = u"Form 1118 Sch I"_s;
    bool any = false;
    for (int form = 0; form < Dm1118->so1118->RowCount(); ++form) {
        if (!SchI_Holds(form) && !all)
            continue;
        any = true;
        const QString hint = SchI_Title + u" ("_s + Dm1118->GetCategoryAndCountry(form) + u')';
        TCalcSchedule* t = Dm1118->GetsoSchI(form);
        const int rows = t ? t->RowCount() : 0;
        // Fourteen rows a copy, at least one: 0 rows give 1 copy, 15 give 2.
        const int copies = std::max(1, (rows + SchI_RowsPerPage - 1) / SchI_RowsPerPage);
        for (int copy = 0; copy < copies; ++copy)
            AddFormCopy(description, hint, u"TFmz1118SchI1"_s,
                        [form, first = copy * SchI_RowsPerPage, last = copy == copies - 1](TQoformInfo*) {
                            SchI_PrintPart1(form, first, last);
                        },
                        &SchI_Link);
        AddFormCopy(description, hint, u"TFmz1118SchI2"_s, [form](TQoformInfo*) { SchI_PrintParts2And3(form); },
                    &SchI_Link);
    }
    // With all set, every 1118 passes the check above, so these blank pages are added only when
    // the module has no 1118 at all; they are added without an input form link.
    if (!any && all) {
        AddFormCopy(description, SchI_Title, u"TFmz1118SchI1"_s, [](TQoformInfo*) { ClearFedPrintSlots(); });
        AddFormCopy(description, SchI_Title, u"TFmz1118SchI2"_s, [](TQoformInfo*) { ClearFedPrintSlots(); });
    }
}
