#include "host/fedforms/print/F8916APrint.h"

#include "host/fedforms/Dm982.h"
#include "host/fedforms/DmSchM3.h"
#include "host/fedforms/print/CreditFormsPrint.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

using namespace Qt::StringLiterals;

namespace {

const TFedPrintClass F8916A_Class1(u"TFmz8916A1", [](QWidget* parent) -> QWidget* { return new TFmz8916A1(parent); });
const TFedPrintClass F8916A_Class2(u"TFmz8916A2", [](QWidget* parent) -> QWidget* { return new TFmz8916A2(parent); });
const TFedPrintClass F982_Class(u"TFmz982", [](QWidget* parent) -> QWidget* { return new TFmz982(parent); });

const TFedPrintDescriptor F8916A_Print1(u"Print8916A1", &Print8916A1GetClassName, &Print8916A1Print);
const TFedPrintDescriptor F8916A_Print2(u"Print8916A2", &Print8916A2GetClassName, &Print8916A2Print);
const TFedPrintDescriptor F982_Print982(u"Print982", [] { return u"TFmz982"_s; }, &Print982Print);

const QString F8916A_Title = u"Supplemental Attachment to Schedule M-3"_s;
constexpr int F8916A_LayoutYear = 2019;

struct F8916A_Line {
    const char16_t* Line;
    const char16_t* Caption;
};

// Part I's lines in the order the module's columns keep them ("Total" last).
const F8916A_Line F8916A_CostLines[TFmz8916A1::Lines] = {
    {u"1", u"Amounts attributable to cost flow assumptions"},
    {u"2a", u"Stock option expense"},
    {u"b", u"Other equity-based compensation"},
    {u"c", u"Meals and entertainment"},
    {u"d", u"Parachute payments"},
    {u"e", u"Compensation with section 162(m) limitation"},
    {u"f", u"Pension and profit-sharing"},
    {u"g", u"Other post-retirement benefits"},
    {u"h", u"Deferred compensation"},
    {u"j", u"Amortization"},
    {u"k", u"Depletion"},
    {u"l", u"Depreciation"},
    {u"m", u"Corporate-owned life insurance premiums"},
    {u"n", u"Other section 263A costs"},
    {u"3", u"Inventory shrinkage accruals"},
    {u"4", u"Excess inventory and obsolescence reserves"},
    {u"5", u"Lower of cost or market write-downs"},
    {u"6", u"Other items with differences (attach statement)"},
    {u"7", u"Other items with no differences"},
    {u"8", u"Total cost of goods sold. Add lines 1 through 7 in columns a, b, c, and d"},
};

const F8916A_Line F8916A_IncomeLines[TFmz8916A2::IncomeLines] = {
    {u"1", u"Tax-exempt interest income"},
    {u"2", u"Interest income from hybrid securities"},
    {u"3", u"Sale/lease interest income"},
    {u"4a", u"Intercompany interest income - From outside tax affiliated group"},
    {u"b", u"Intercompany interest income - From tax affiliated group"},
    {u"5", u"Other interest income"},
    {u"6", u"Total interest income. Add lines 1 through 5 in columns a, b, c, and d"},
};

const F8916A_Line F8916A_ExpenseLines[TFmz8916A2::ExpenseLines] = {
    {u"1", u"Interest expense from hybrid securities"},
    {u"2", u"Lease/purchase interest expense"},
    {u"3a", u"Intercompany interest expense - Paid to outside tax affiliated group"},
    {u"b", u"Intercompany interest expense - Paid to tax affiliated group"},
    {u"4", u"Other interest expense"},
    {u"5", u"Total interest expense. Add lines 1 through 4 in columns a, b, c, and d"},
};

void F8916A_Rows(TPrintLayout& l, const F8916A_Line* lines, int count, int first)
{
    for (int line = 0; line < count; ++line) {
        QStringList calcs;
        for (int column = 0; column < 4; ++column)
            calcs << TFmzPage::Slot(F8916ASlot(first, line, column));
        l.Amounts(QString::fromUtf16(lines[line].Line), QString::fromUtf16(lines[line].Caption), calcs);
    }
}

// The module keeps a part as four rows, the columns (a) to (d), with a
// column per line: the form reads it turned, a row per line.
void F8916A_Fill(TCalcSchedule* part, int lines, int first)
{
    if (!part || part->RowCount() < 4)
        return;
    for (int line = 0; line < lines && line < part->Def().Count(); ++line)
        for (int column = 0; column < 4; ++column)
            PutAmount(F8916ASlot(first, line, column), DmSchM3->Figure8916A(part, column, line));
}

}  // namespace

TFmz8916A1::TFmz8916A1(QWidget* parent)
    : TFmzPage(parent, u"8916-A p1"_s, F8916A_LayoutYear, u"Form 8916-A"_s, F8916A_Title, u"Page 1"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Part I"_s, u"Cost of Goods Sold"_s);
    l.Columns({u"(a) Expense per\nincome statement"_s, u"(b) Temporary\ndifference"_s,
               u"(c) Permanent\ndifference"_s, u"(d) Deduction per\ntax return"_s},
              100);
    F8916A_Rows(l, F8916A_CostLines, Lines, 1);
    BoldAll();
}

TFmz8916A2::TFmz8916A2(QWidget* parent)
    : TFmzPage(parent, u"8916-A p2"_s, F8916A_LayoutYear, u"Form 8916-A"_s, F8916A_Title, u"Page 2"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Part II"_s, u"Interest Income"_s);
    l.Columns({u"(a) Income (loss) per\nincome statement"_s, u"(b) Temporary\ndifference"_s,
               u"(c) Permanent\ndifference"_s, u"(d) Income (loss) per\ntax return"_s},
              100);
    F8916A_Rows(l, F8916A_IncomeLines, IncomeLines, 1);
    l.Part(u"Part III"_s, u"Interest Expense"_s);
    l.Columns({u"(a) Expense per\nincome statement"_s, u"(b) Temporary\ndifference"_s,
               u"(c) Permanent\ndifference"_s, u"(d) Deduction per\ntax return"_s},
              100);
    F8916A_Rows(l, F8916A_ExpenseLines, ExpenseLines, ExpenseFirstSlot);
    BoldAll();
}

QString Print8916A1GetClassName() { return u"TFmz8916A1"_s; }
QString Print8916A2GetClassName() { return u"TFmz8916A2"_s; }

bool Print8916A2GetInUse()
{
    return DmSchM3 && (DmSchM3->so8916AIntInc->RowCount() > 0 || DmSchM3->so8916AIntExp->RowCount() > 0);
}

void Print8916A1Print(TQoformInfo*)
{
    ClearFedPrintSlots();
    if (DmSchM3)
        F8916A_Fill(DmSchM3->so8916ACOG, TFmz8916A1::Lines, 1);
}

void Print8916A2Print(TQoformInfo*)
{
    ClearFedPrintSlots();
    if (!DmSchM3)
        return;
    F8916A_Fill(DmSchM3->so8916AIntInc, TFmz8916A2::IncomeLines, 1);
    F8916A_Fill(DmSchM3->so8916AIntExp, TFmz8916A2::ExpenseLines, TFmz8916A2::ExpenseFirstSlot);
}

// ---- Form 982

TFmz982::TFmz982(QWidget* parent)
    : TFmzPage(parent, u"982"_s, 2018, u"Form 982"_s,
               u"Reduction of Tax Attributes Due to Discharge of Indebtedness (and Section 1082 Basis Adjustment)"_s,
               u"Page 1"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    LayFormLines(l, u"Dm982"_s, TDm982::Lines(),
                 {{u"Part I"_s, u"General Information"_s}, {u"Part II"_s, u"Reduction of Tax Attributes"_s}});
    l.Part(u"Part III"_s, u"Consent of Corporation to Adjustment of Basis of Its Property Under Section 1082(a)(2)"_s);
    l.Note(u"The corporation consents to adjust the basis of its property as described in section 1082(a)(2) "
           u"when it files this part with its return."_s);
}

void Print982Print(TQoformInfo*) { ClearFedPrintSlots(); }
