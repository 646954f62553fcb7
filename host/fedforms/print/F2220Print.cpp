#include "host/fedforms/print/F2220Print.h"

#include "host/fedforms/Dm2220.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcElement.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Each class is registered under the exact name its descriptor's lambda returns. The factory
// builds the page with the given parent.
const TFedPrintClass F2220_Page1Class(u"TFmz22201", [](QWidget* parent) -> QWidget* { return new TFmz22201(parent); });
const TFedPrintClass F2220_Page2Class(u"TFmz22202", [](QWidget* parent) -> QWidget* { return new TFmz22202(parent); });

// Page 2 fills its own slots as well: printed alone it still shows the
// penalty the return carries.
const TFedPrintDescriptor F2220_Print22201(u"Print22201", [] { return u"TFmz22201"_s; }, &Print2220Print);
// The test resolves each descriptor name to its page class and runs the event through it.
const TFedPrintDescriptor F2220_Print22202(u"Print22202", [] { return u"TFmz22202"_s; }, &Print2220Print);

// Both pages pass this title, and the layout year below, to TFmzPage for their headers.
const QString F2220_Title = u"Underpayment of Estimated Tax by Corporations"_s;
constexpr int F2220_LayoutYear = 2020;

// Turns an element name into the binding a layout line reads; for example "ce2220Tax" becomes
// "Dm2220.ce2220Tax". The test looks printed values up by these same names.
QString F2220_Element(const QString& name) { return u"Dm2220."_s + name; }

const QStringList F2220_Columns = {u"(a)"_s, u"(b)"_s, u"(c)"_s, u"(d)"_s};
// One empty entry per column, so the line prints its four cells with no figure in them.
const QStringList F2220_NoValues = {QString(), QString(), QString(), QString()};

// A null element, or one whose text is blank or only whitespace, counts as not given. "0" counts
// as given, which is what lets a preparer's zero override the figured penalty.
bool F2220_Given(const ICalcElement* value) { return value && !value->Text().trimmed().isEmpty(); }

}  // namespace

TFmz22201::TFmz22201(QWidget* parent)
    : TFmzPage(parent, u"2220 p1"_s, F2220_LayoutYear, u"Form 2220"_s, F2220_Title, u"Page 1"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Part I"_s, u"Required Annual Payment"_s);
    l.Columns(1, 112);
    l.Amount(u"1"_s, u"Total tax (see instructions)"_s, F2220_Element(u"ce2220Tax"_s));
    l.InnerAmounts(u"2a"_s, u"Personal holding company tax (Schedule PH (Form 1120), line 26) included on line 1"_s,
                   {F2220_Element(u"ce2220PHTax"_s)});
    l.InnerAmounts(u"b"_s, u"Look-back interest included on line 1 under section 460(b)(2) for completed long-term "
                           u"contracts or section 167(g) for depreciation under the income forecast method"_s,
                   {QString()});
    l.InnerAmounts(u"c"_s, u"Credit for federal tax paid on fuels (see instructions)"_s,
                   {F2220_Element(u"ce2220FuelCredit"_s)});
    // Slot(...) binds the line to a slot that Print2220Print fills, not to a module element.
    l.Amount(u"d"_s, u"Total. Add lines 2a through 2c"_s, Slot(s2220Line2d));
    l.Amount(u"3"_s, u"Subtract line 2d from line 1. If the result is less than $500, do not complete or file this "
                     u"form. The corporation does not owe the penalty"_s,
             F2220_Element(u"ce2220Line3"_s));
    // The caption names the year before the return year; a ReturnYear of 2024 prints "2023".
    l.Amount(u"4"_s, u"Enter the tax shown on the corporation's %1 income tax return. Caution: If the tax is zero "
                     u"or the tax year was for less than 12 months, skip this line and enter the amount from line 3 "
                     u"on line 5"_s.arg(ReturnYear() - 1),
             F2220_Element(u"ce2220PriorYearTax"_s));
    l.Amount(u"5"_s, u"Required annual payment. Enter the smaller of line 3 or line 4. If the corporation is "
                     u"required to skip line 4, enter the amount from line 3"_s,
             Slot(s2220Line5));

    l.Part(u"Part II"_s, u"Reasons for Filing"_s);
    l.Note(u"Check the boxes below that apply. If any boxes are checked, the corporation must file Form 2220 even "
           u"if it does not owe a penalty."_s);
    l.Lines(u"6"_s, u"The corporation is using the adjusted seasonal installment method."_s, {});
    l.Lines(u"7"_s, u"The corporation is using the annualized income installment method."_s, {});
    l.Lines(u"8"_s, u"The corporation is a \"large corporation\" figuring its first required installment based on "
                    u"the prior year's tax."_s,
            {});

    l.Part(u"Part III"_s, u"Figuring the Underpayment"_s);
    l.Columns(F2220_Columns, 104);
    l.Amounts(u"9"_s, u"Installment due dates: the 15th day of the 4th (Form 990-PF and Form 990-T filers: 5th "
                      u"month), 6th, 9th, and 12th months of the corporation's tax year"_s,
              F2220_NoValues);
    l.Amounts(u"10"_s, u"Required installments. If the box on line 6 and/or line 7 is checked, the amounts from "
                       u"Schedule A, line 38; if the box on line 8 (but not 6 or 7), see instructions; otherwise "
                       u"25% (0.25) of line 5 in each column"_s,
              {Slot(s2220Line10), Slot(s2220Line10 + 1), Slot(s2220Line10 + 2), Slot(s2220Line10 + 3)});
    l.Amounts(u"11"_s, u"Estimated tax paid or credited for each period. For column (a) only, enter the amount "
                       u"from line 11 on line 15"_s,
              {F2220_Element(u"ceEstTaxPaid1"_s), F2220_Element(u"ceEstTaxPaid2"_s),
               F2220_Element(u"ceEstTaxPaid3"_s), F2220_Element(u"ceEstTaxPaid4"_s)});
    l.Note(u"Complete lines 12 through 18 of one column before going to the next column."_s);
    const std::pair<const char16_t*, const char16_t*> underpayment[] = {
        {u"12", u"Enter amount, if any, from line 18 of the preceding column"},
        {u"13", u"Add lines 11 and 12"},
        {u"14", u"Add amounts on lines 16 and 17 of the preceding column"},
        {u"15", u"Subtract line 14 from line 13. If zero or less, enter -0-"},
        {u"16", u"If the amount on line 15 is zero, subtract line 13 from line 14. Otherwise, enter -0-"},
        {u"17", u"Underpayment. If line 15 is less than or equal to line 10, subtract line 15 from line 10. Then "
                u"go to line 12 of the next column. Otherwise, go to line 18"},
        {u"18", u"Overpayment. If line 10 is less than line 15, subtract line 10 from line 15. Then go to line 12 "
                u"of the next column"},
    };
    for (const auto& [line, caption] : underpayment)
        l.Amounts(QString::fromUtf16(line), QString::fromUtf16(caption), F2220_NoValues);
    BoldAll();
}

TFmz22202::TFmz22202(QWidget* parent)
    : TFmzPage(parent, u"2220 p2"_s, F2220_LayoutYear, u"Form 2220"_s, F2220_Title, u"Page 2"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Part IV"_s, u"Figuring the Penalty"_s);
    l.Columns(F2220_Columns, 104);
    l.Amounts(u"19"_s, u"Enter the date of payment or the 15th day of the 4th month after the close of the tax "
                       u"year, whichever is earlier (Form 990-PF and Form 990-T filers: 5th month)"_s,
              F2220_NoValues);
    l.Amounts(u"20"_s, u"Number of days from due date of installment on line 9 to the date shown on line 19"_s,
              F2220_NoValues);
    // The periods of the rates, from the first installment's quarter to the
    // due date of the next year's return.
    const int y = ReturnYear();
    // Each pair holds the exclusive bounds of one rate period. With y = 2024 the first is
    // 4/15/2024 to 7/1/2024 and the eighth is 12/31/2025 to 3/16/2026.
    const QString periods[][2] = {
        {u"4/15/%1"_s.arg(y), u"7/1/%1"_s.arg(y)},          {u"6/30/%1"_s.arg(y), u"10/1/%1"_s.arg(y)},
        {u"9/30/%1"_s.arg(y), u"1/1/%1"_s.arg(y + 1)},      {u"12/31/%1"_s.arg(y), u"4/1/%1"_s.arg(y + 1)},
        {u"3/31/%1"_s.arg(y + 1), u"7/1/%1"_s.arg(y + 1)},  {u"6/30/%1"_s.arg(y + 1), u"10/1/%1"_s.arg(y + 1)},
        {u"9/30/%1"_s.arg(y + 1), u"1/1/%1"_s.arg(y + 2)},  {u"12/31/%1"_s.arg(y + 1), u"3/16/%1"_s.arg(y + 2)},
    };
    int line = 21;
    for (const auto& period : periods) {
        l.Amounts(QString::number(line), u"Number of days on line 20 after %1 and before %2"_s.arg(period[0], period[1]),
                  F2220_NoValues);
        l.Amounts(QString::number(line + 1),
                  u"Underpayment on line 17 x (Number of days on line %1 / 365) x the period's rate (see instructions)"_s
                      .arg(line),
                  F2220_NoValues);
        line += 2;
    }
    l.Amounts(u"37"_s, u"Add lines 22, 24, 26, 28, 30, 32, 34, and 36"_s, F2220_NoValues);
    // Back to a single amount column for the total penalty.
    l.Columns(1, 112);
    l.Amount(u"38"_s, u"Penalty. Add columns (a) through (d) of line 37. Enter the total here and on the return's "
                      u"line for the penalty"_s,
             Slot(s2220Line38));
    BoldAll();
}

void Print2220Print(TQoformInfo*)
{
    // Clearing first means any slot the event skips prints blank rather than a value from an
    // earlier run.
    ClearFedPrintSlots();
    // Without the module, every slot stays cleared.
    if (!Dm2220)
        return;
    const TDm2220& f = *Dm2220;
    // Line 2b is not kept: the return's line 3 is figured without it.
    PutSlot(s2220Line2d, TFigure::Sum({f.ce2220PHTax, f.ce2220FuelCredit}).Text());
    // Line 5: line 3, or the smaller of lines 3 and 4 when last year's tax is there to compare.
    std::optional<qint64> line5;
    if (F2220_Given(f.ce2220Line3)) {
        line5 = f.ce2220Line3->AsAmount();
        if (F2220_Given(f.ce2220PriorYearTax) && f.ce2220PriorYearTax->AsAmount() != 0)
            line5 = std::min(*line5, f.ce2220PriorYearTax->AsAmount());
        // The installment step after this block divides (line5 + 2) by 4. Because line5 is
        // non-negative, this rounds the quarter to the nearest dollar with halves going up: 1002
        // gives 251, 1001 gives 250, 9700 gives 2425.
        PutSlot(s2220Line5, QString::number(*line5));
    }
    // The regular method's installments: none of the boxes of lines 6 to 8
    // is kept, so a quarter of line 5 each, in whole dollars.
    if (line5 && *line5 >= 0)
        for (int column = 0; column < 4; ++column)
            PutSlot(s2220Line10 + column, QString::number((*line5 + 2) / 4));
    // The preparer's override wins whenever it is given, even as "0"; otherwise the figured
    // penalty is used.
    const TCalcElement* penalty = F2220_Given(f.ce2220PenaltyOvr) ? f.ce2220PenaltyOvr : f.ce2220PenaltyClc;
    if (f.ce2220NoPenalty->Text() != u"Y")
        PutAmount(s2220Line38, penalty);
}
