#include "host/fedforms/print/F4626Print.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcElement.h"

using namespace Qt::StringLiterals;

namespace {

const TFedPrintClass F4626_Page3Class(u"TFmz4626p3", [](QWidget* parent) -> QWidget* { return new TFmz4626p3(parent); });
const TFedPrintClass F8801_Page1Class(u"TFmz88011", [](QWidget* parent) -> QWidget* { return new TFmz88011(parent); });

// The tax computation reads the module's lines: no print event.
const TFedPrintDescriptor F4626_Print4626p3(u"Print4626p3", [] { return u"TFmz4626p3"_s; });
const TFedPrintDescriptor F8801_Print88011(u"Print88011", [] { return u"TFmz88011"_s; }, &Print88011Print);

}  // namespace

TFmz4626p3::TFmz4626p3(QWidget* parent)
    : TFmzPage(parent, u"4626 p3"_s, 2023, u"Form 4626"_s, u"Corporate Alternative Minimum Tax"_s, u"Page 3"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Part II"_s, u"Computation of Corporate Alternative Minimum Tax"_s);
    l.Columns(1, 112);
    l.Amount(u"8"_s, u"Tentative minimum tax"_s, u"Dm4626.ce4626TentMinTax"_s);
    l.Amount(u"9"_s, u"Regular tax"_s, u"Dm4626.ce4626RegTax"_s);
    l.Amount(u"10"_s, u"Base erosion minimum tax amount (Form 8991)"_s, u"Dm4626.ce4626BEAT"_s);
    l.Amount(u"11"_s, u"Corporate alternative minimum tax. Subtract the total of lines 9 and 10 from line 8. If "
                      u"zero or less, enter -0-. Enter here and on the applicable line of the corporation's return"_s,
             u"Dm4626.ce4626Tax"_s);
    BoldAll();
}

TFmz88011::TFmz88011(QWidget* parent)
    : TFmzPage(parent, u"8801 p1"_s, 2020, u"Form 8801"_s,
               u"Credit for Prior Year Minimum Tax - Individuals, Estates, and Trusts"_s, u"Page 1"_s)
{
    const int year = ReturnYear();
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Part II"_s, u"Minimum Tax Credit and Carryforward to %1"_s.arg(year + 1));
    l.Columns(1, 112);
    l.Amounts(u"22"_s, u"Enter the amount from line 21"_s, {QString()});
    l.Amounts(u"23"_s, u"Enter %1 minimum tax credit carryforward"_s.arg(year - 1), {QString()});
    l.Amounts(u"24"_s, u"Enter %1 unallowed qualified electric vehicle credit"_s.arg(year - 1), {QString()});
    l.Amount(u"25"_s, u"Combine lines 22, 23, and 24. If zero or less, stop here"_s, u"Dm8801.ce8801Available"_s);
    l.Amount(u"26"_s, u"Enter your %1 regular income tax liability minus allowable credits"_s.arg(year),
             u"Dm8801.ce8801RegTax"_s);
    l.Amount(u"27"_s, u"Enter your %1 tentative minimum tax (Schedule I (Form 1041))"_s.arg(year),
             u"Dm8801.ce8801TentMinTax"_s);
    l.Amount(u"28"_s, u"Subtract line 27 from line 26. If zero or less, enter -0-"_s, Slot(s8801Line28));
    l.Amount(u"29"_s, u"Minimum tax credit. Enter the smaller of line 25 or line 28"_s, u"Dm8801.ce8801Credit"_s);
    l.Amount(u"30"_s, u"Minimum tax credit carryforward to %1. Subtract line 29 from line 25"_s.arg(year + 1),
             Slot(s8801Line30));
    BoldAll();
}

void Print88011Print(TQoformInfo*)
{
    ClearFedPrintSlots();
    if (!Dm8801)
        return;
    const TDm8801& f = *Dm8801;
    // The credit is figured only once a credit is available: so are the lines that lead to it.
    if (f.ce8801Available->Text().trimmed().isEmpty())
        return;
    TFigure room = TFigure::Of(f.ce8801RegTax);
    room.Subtract(f.ce8801TentMinTax);
    room.Any = true;
    PutSlot(s8801Line28, room.NotBelowZero().Text());
    TFigure carryforward = TFigure::Of(f.ce8801Available);
    carryforward.Subtract(f.ce8801Credit);
    PutSlot(s8801Line30, carryforward.Text());
}
