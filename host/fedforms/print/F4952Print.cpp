/*
 * Lays Form 4952 out as one page whose amounts are bound, by element name, to the Dm4952 module's
 * lines. The page class is registered as TFmz4952 and the Print4952 descriptor names it with no
 * print event, so the page's values come only from those bindings.
 */
#include "host/fedforms/print/F4952Print.h"


using namespace Qt::StringLiterals;

namespace {

const TFedPrintClass F4952_PageClass(u"TFmz4952", [](QWidget* parent) -> QWidget* { return new TFmz4952(parent); });
// Every line is the module's own: no print event.
const TFedPrintDescriptor F4952_Print4952(u"Print4952", [] { return u"TFmz4952"_s; });

// F4952_Line(u"4a") yields "Dm4952.ce4952Line4a", the element name the layout binds that amount
// to.
QString F4952_Line(const char16_t* line) { return u"Dm4952.ce4952Line"_s + QString::fromUtf16(line); }

}  // namespace

TFmz4952::TFmz4952(QWidget* parent)
    : TFmzPage(parent, u"4952 p1"_s, 2020, u"Form 4952"_s, u"Investment Interest Expense Deduction"_s, u"Page 1"_s)
{
    const int year = ReturnYear();
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Part I"_s, u"Total Investment Interest Expense"_s);
    l.Columns(1, 112);
    l.Amount(u"1"_s, u"Investment interest expense paid or accrued in %1 (see instructions)"_s.arg(year),
             F4952_Line(u"1"));
    l.Amount(u"2"_s, u"Disallowed investment interest expense from %1 Form 4952, line 7"_s.arg(year - 1),
             F4952_Line(u"2"));
    l.Amount(u"3"_s, u"Total investment interest expense. Add lines 1 and 2"_s, F4952_Line(u"3"));

    l.Part(u"Part II"_s, u"Net Investment Income"_s);
    l.InnerAmounts(u"4a"_s, u"Gross income from property held for investment (excluding any net gain from the "
                            u"disposition of property held for investment)"_s,
                   {F4952_Line(u"4a")});
    l.InnerAmounts(u"b"_s, u"Qualified dividends included on line 4a"_s, {F4952_Line(u"4b")});
    l.Amount(u"c"_s, u"Subtract line 4b from line 4a"_s, F4952_Line(u"4c"));
    l.InnerAmounts(u"d"_s, u"Net gain from the disposition of property held for investment"_s, {F4952_Line(u"4d")});
    l.InnerAmounts(u"e"_s, u"Enter the smaller of line 4d or your net capital gain from the disposition of "
                           u"property held for investment (see instructions)"_s,
                   {F4952_Line(u"4e")});
    l.Amount(u"f"_s, u"Subtract line 4e from line 4d"_s, F4952_Line(u"4f"));
    l.Amount(u"g"_s, u"Enter the amount from lines 4b and 4e that you elect to include in investment income "
                     u"(see instructions)"_s,
             F4952_Line(u"4g"));
    l.Amount(u"h"_s, u"Investment income. Add lines 4c, 4f, and 4g"_s, F4952_Line(u"4h"));
    l.Amount(u"5"_s, u"Investment expenses (see instructions)"_s, F4952_Line(u"5"));
    l.Amount(u"6"_s, u"Net investment income. Subtract line 5 from line 4h. If zero or less, enter -0-"_s,
             F4952_Line(u"6"));

    l.Part(u"Part III"_s, u"Investment Interest Expense Deduction"_s);
    l.Amount(u"7"_s, u"Disallowed investment interest expense to be carried forward to %1. Subtract line 6 from "
                     u"line 3. If zero or less, enter -0-"_s.arg(year + 1),
             F4952_Line(u"7"));
    l.Amount(u"8"_s, u"Investment interest expense deduction. Enter the smaller of line 3 or 6. See instructions"_s,
             F4952_Line(u"8"));
    // Comes after every line is added, so that the bolding reaches the whole layout.
    BoldAll();
}
