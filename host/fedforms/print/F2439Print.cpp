#include "host/fedforms/print/F2439Print.h"

#include "host/fedforms/Dm2439.h"
#include "host/fedforms/print/CreditFormsPrint.h"

using namespace Qt::StringLiterals;

namespace {

enum : int { F2439_Box2 = 1 };

const TFedPrintClass F2439_PageClass(u"TFmz2439", [](QWidget* parent) -> QWidget* { return new TFmz2439(parent); });
const TFedPrintDescriptor F2439_Print2439(u"Print2439", [] { return u"TFmz2439"_s; }, &Print2439Print);

}  // namespace

TFmz2439::TFmz2439(QWidget* parent)
    : TFmzPage(parent, u"2439"_s, 2020, u"Form 2439"_s,
               u"Notice to Shareholder of Undistributed Long-Term Capital Gains"_s, u"Copy B"_s)
{
    TPrintLayout l(*this);
    // The company's name, address and number are on the notice the filer
    // holds; the return does not keep them, so their box is left to fill in.
    l.Part(u"RIC or REIT"_s, u"Regulated investment company or real estate investment trust"_s);
    l.Lines(QString(), u"Name, address, and identification number"_s, {});
    l.Skip(2 * TPrintLayout::RowHeight);
    l.Part(u"Shareholder"_s, u"The filer of this return"_s);
    NameAndEIN(l);
    l.Columns(1, 110);
    l.Amount(u"1a"_s, u"Total undistributed long-term capital gains"_s, u"Dm2439.ce2439Amount2"_s);
    l.Amounts(u"1b"_s, u"Unrecaptured section 1250 gain"_s, {});
    l.Amounts(u"1c"_s, u"Section 1202 gain"_s, {});
    l.Amounts(u"1d"_s, u"Collectibles (28%) gain"_s, {});
    l.Amount(u"2"_s, u"Tax paid by the RIC or REIT on the box 1a gains"_s, Slot(F2439_Box2));
    BoldAll();
}

void Print2439Print(TQoformInfo*)
{
    ClearFedPrintSlots();
    if (Dm2439)
        PutEither(F2439_Box2, Dm2439->ce2439Credit, Dm2439->ce2439Amount1);
}
