#include "host/fedforms/print/F3800BreakdownPrint.h"

#include "host/fedforms/Dm3800.h"
#include "host/fedforms/LineMath.h"
#include "host/fedforms/print/CreditFormsPrint.h"
#include "host/runtime/calc/CalcElement.h"

using namespace Qt::StringLiterals;

namespace {

enum : int { F3800Breakdown_Line1zz = 1, F3800Breakdown_Detail };

QString F3800Breakdown_El(const char16_t* name) { return u"Dm3800."_s + QString::fromUtf16(name); }

std::vector<TCreditLine> F3800Breakdown_Lines()
{
    return {CreditPart(u"Part III"_s, u"Line 1zz, Other Credits: the Credits It Gathers"_s),
            CreditColumn(u"Credit"_s),
            CreditAmount(QString(), u"Employee retention credit (Form 5884-A)"_s,
                         F3800Breakdown_El(u"ce5884ACredit")),
            CreditAmount(QString(), u"Other current year general business credits"_s,
                         F3800Breakdown_El(u"ce3800OtherCredits")),
            CreditAmount(QString(), u"Line detail rows: combine columns (e) and (f)"_s,
                         TFmzPage::Slot(F3800Breakdown_Detail)),
            CreditAmount(u"1zz"_s, u"Other credits. Add the lines above; the figure of Part III, line 1zz"_s,
                         TFmzPage::Slot(F3800Breakdown_Line1zz))};
}

const TFedPrintClass F3800Breakdown_Class(u"TFmz3800Breakdown", [](QWidget* parent) -> QWidget* {
    return new TFmzCreditPage(parent, {u"3800 p3"_s, 2023, u"Form 3800"_s, u"General Business Credit"_s,
                                       u"Part III breakdown"_s, F3800Breakdown_Lines()});
});

}  // namespace

void PrintPrepare3800Breakdown(std::function<TQoformInfo*(TQoformInfo*)> linkForm)
{
    if (!Dm3800
        || (Dm3800->ce5884ACredit->IsEmpty() && !Dm3800->LineDetailCredit(u"1zz"_s).Any))
        return;
    AddFormCopy(u"Form 3800 Breakdown"_s, u"General Business Credit"_s, u"TFmz3800Breakdown"_s,
                &Print3800BreakdownPrint, std::move(linkForm));
}

void Print3800BreakdownPrint(TQoformInfo*)
{
    ClearFedPrintSlots();
    if (!Dm3800)
        return;
    const TDm3800& c = *Dm3800;
    const TFigure detail = c.LineDetailCredit(u"1zz"_s);
    TFigure line = TFigure::Sum({c.ce3800OtherCredits, c.ce5884ACredit});
    line.Add(detail);
    PutSlot(F3800Breakdown_Detail, detail.Text());
    PutSlot(F3800Breakdown_Line1zz, line.Text());
}
