#include "host/fedforms/print/F8990Print.h"

#include "host/fedforms/Dm8990.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcElement.h"

using namespace Qt::StringLiterals;

namespace {

const TFedPrintClass F8990_Class1(u"TFmz89901", [](QWidget* parent) -> QWidget* { return new TFmz89901(parent); });
const TFedPrintClass F8990_Class2(u"TFmz89902", [](QWidget* parent) -> QWidget* { return new TFmz89902(parent); });

const TFedPrintDescriptor F8990_Print89901(u"Print89901", [] { return u"TFmz89901"_s; }, &Print8990AllPrint);
const TFedPrintDescriptor F8990_Print89902(u"Print89902", [] { return u"TFmz89902"_s; }, &Print8990AllPrint);

// The revision of December 2022 serves the returns since.
constexpr int F8990_LayoutYear = 2022;
const QString F8990_Title = u"Limitation on Business Interest Expense Under Section 163(j)"_s;

QString F8990(const char16_t* name) { return u"Dm8990."_s + QString::fromUtf16(name); }

}  // namespace

TFmz89901::TFmz89901(QWidget* parent)
    : TFmzPage(parent, u"8990 p1"_s, F8990_LayoutYear, u"Form 8990"_s, F8990_Title, u"Page 1"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Part I"_s, u"Computation of Section 163(j) Limitation"_s);
    l.Columns(1, 112);
    l.Note(u"Section I - Business Interest Expense"_s);
    l.Amount(u"1"_s, u"Current year business interest expense (not including floor plan financing interest "
                     u"expense)"_s,
             F8990(u"ce8990BusIntExp"));
    l.Amount(u"2"_s, u"Disallowed business interest expense carryforwards from prior years"_s,
             F8990(u"ce8990PYDisallowed"));
    l.Amounts(u"3"_s, u"Partner's excess business interest expense treated as paid or accrued in current year"_s, {});
    l.Amount(u"4"_s, u"Floor plan financing interest expense"_s, F8990(u"ce8990FloorPlan"));
    l.Amount(u"5"_s, u"Total business interest expense. Add lines 1 through 4"_s, F8990(u"ce8990TotalIntExp"));
    l.Note(u"Section II - Adjusted Taxable Income"_s);
    l.Amount(u"6"_s, u"Taxable income"_s, F8990(u"ce8990TaxableIncome"));
    l.Note(u"Additions (adjustments to be made if applicable):"_s);
    l.Amounts(u"7"_s, u"Any item of loss or deduction which is not properly allocable to a trade or business of "
                      u"the taxpayer"_s,
              {});
    l.Amount(u"8"_s, u"Any business interest expense not from a pass-through entity"_s, F8990(u"ce8990IntDeducted"));
    l.Amount(u"9"_s, u"Amount of any net operating loss deduction under section 172"_s,
             F8990(u"ce8990NOLDeduction"));
    l.Amounts(u"10"_s, u"Amount of any qualified business income deduction allowed under section 199A"_s, {});
    l.Amounts(u"11"_s, u"Deduction allowable for depreciation attributable to a trade or business (tax years "
                       u"beginning before January 1, 2022)"_s,
              {});
    l.Amounts(u"12"_s, u"Deduction allowable for amortization attributable to a trade or business (tax years "
                       u"beginning before January 1, 2022)"_s,
              {});
    l.Amounts(u"13"_s, u"Deduction allowable for depletion attributable to a trade or business (tax years "
                       u"beginning before January 1, 2022)"_s,
              {});
    l.Amounts(u"14"_s, u"Reserved for future use"_s, {});
    l.Amount(u"15"_s, u"Other additions"_s, Slot(s8990Line15));
    l.Amount(u"16"_s, u"Total. Combine lines 7 through 15"_s, Slot(s8990Line16));
    l.Note(u"Reductions (adjustments to be made if applicable):"_s);
    l.Amounts(u"17"_s, u"Any item of income or gain which is not properly allocable to a trade or business of the "
                       u"taxpayer"_s,
              {});
    l.Amount(u"18"_s, u"Any business interest income not from a pass-through entity"_s, Slot(s8990Line18));
    l.Amounts(u"19"_s, u"Amount of any income or gain items from a pass-through entity"_s, {});
    l.Amount(u"20"_s, u"Other reductions"_s, Slot(s8990Line20));
    l.Amount(u"21"_s, u"Total. Combine lines 17 through 20"_s, Slot(s8990Line21));
    l.Amount(u"22"_s, u"Adjusted taxable income. Combine lines 6, 16, and 21"_s, F8990(u"ce8990ATI"));
    l.Note(u"Section III - Business Interest Income"_s);
    l.Amount(u"23"_s, u"Current year business interest income"_s, F8990(u"ce8990BusIntInc"));
    l.Amounts(u"24"_s, u"Excess business interest income from pass-through entities (total of Schedules A and B)"_s,
              {});
    l.Amount(u"25"_s, u"Total. Add lines 23 and 24"_s, Slot(s8990Line25));
    l.Note(u"Section IV - 163(j) Limitation Calculation"_s);
    l.Amount(u"26"_s, u"Multiply the adjusted taxable income (line 22) by the applicable percentage (30%)"_s,
             F8990(u"ce8990ATILimit"));
    l.Amounts(u"27"_s, u"Excess taxable income (total of Schedule A, line 44)"_s, {});
    l.Amount(u"28"_s, u"Floor plan financing interest expense (line 4)"_s, F8990(u"ce8990FloorPlan"));
    l.Amount(u"29"_s, u"Total. Add lines 25 through 28"_s, F8990(u"ce8990Limit"));
    l.Note(u"Section V - Allowable Business Interest Expense"_s);
    l.Amount(u"30"_s, u"Total current year business interest expense deduction. Enter the smaller of line 5 or "
                      u"line 29"_s,
             F8990(u"ce8990Allowed"));
    l.Amount(u"31"_s, u"Disallowed business interest expense. Subtract line 29 from line 5. If zero or less, "
                      u"enter -0-"_s,
             F8990(u"ce8990CarryForward"));
    BoldAll();
}

TFmz89902::TFmz89902(QWidget* parent)
    : TFmzPage(parent, u"8990 p2"_s, F8990_LayoutYear, u"Form 8990"_s, F8990_Title, u"Page 2"_s)
{
    // The corporation has no pass-through items of its own to report: the
    // parts print as the form asks them, without figures.
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Part II"_s, u"Partnership Pass-Through Items"_s);
    l.Columns(1, 112);
    l.Amounts(u"32"_s, u"Excess business interest expense"_s, {});
    l.Amounts(u"33"_s, u"Excess taxable income"_s, {});
    l.Amounts(u"34"_s, u"Excess business interest income"_s, {});
    l.Part(u"Part III"_s, u"S Corporation Pass-Through Items"_s);
    l.Amounts(u"35"_s, u"Current year business interest expense"_s, {});
    l.Amounts(u"36"_s, u"Disallowed business interest expense carryforwards from prior years"_s, {});
    l.Amounts(u"37"_s, u"Excess taxable income"_s, {});
    l.Amounts(u"38"_s, u"Excess business interest income"_s, {});
    l.Amounts(u"39"_s, u"Disallowed business interest expense carryforward from the S corporation"_s, {});
    BoldAll();
}

void Print8990AllPrint(TQoformInfo*)
{
    ClearFedPrintSlots();
    if (!Dm8990 || Dm8990->ce8990TotalIntExp->IsEmpty() || Dm8990->ce8990Exempt->AsBoolean() ||
        Dm8990->ce8990ATI->IsEmpty())
        return;
    const TDm8990& f = *Dm8990;
    // The module's adjustment is the other additions less the other
    // reductions: it goes to the line of its sign.
    const qint64 adjust = f.ce8990ATIAdjust->AsAmount();
    TFigure additions = TFigure::Sum({f.ce8990IntDeducted, f.ce8990NOLDeduction});
    TFigure reductions;
    if (adjust > 0) {
        PutSlot(s8990Line15, QString::number(adjust));
        additions.Add(TFigure(adjust, true));
    }
    if (!f.ce8990BusIntInc->IsEmpty()) {
        PutSlot(s8990Line18, QString::number(-f.ce8990BusIntInc->AsAmount()));
        reductions.Add(TFigure(-f.ce8990BusIntInc->AsAmount(), true));
    }
    if (adjust < 0) {
        PutSlot(s8990Line20, QString::number(adjust));
        reductions.Add(TFigure(adjust, true));
    }
    PutSlot(s8990Line16, additions.Text());
    PutSlot(s8990Line21, reductions.Text());
    PutAmount(s8990Line25, f.ce8990BusIntInc);
}

void PrintPrepare8990SchASchB(bool) {}
