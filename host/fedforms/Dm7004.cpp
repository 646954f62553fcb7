#include "host/fedforms/Dm7004.h"

#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"

using namespace CalcDef;
using namespace Qt::StringLiterals;

TDm7004* Dm7004 = nullptr;

TDm7004::TDm7004() : TControlledDataModule(u"Dm7004"_s)
{
    // New entries take positions after these, never between them.
    CalcLayer->Build({
        Nul(u"Headers"_s,
            {Simple(u"C7004SCRN$"_s, u"io7004"_s, &io7004,
                    {El(u"ce7004FileIt"_s, &ce7004FileIt), El(u"ce7004For1120H"_s, &ce7004For1120H),
                     El(u"ce7004TentTax"_s, &ce7004TentTax), El(u"ce7004Payments"_s, &ce7004Payments),
                     El(u"ce7004ExtDueDate"_s, &ce7004ExtDueDate), El(u"ce7004BalDue"_s, &ce7004BalDue)}),
             Simple(u"7004SCH$"_s, u"io7004Subsid"_s, &io7004Subsid, {}),
             Simple(u"FORM7004PRINTED$"_s, u"io7004Printed"_s, &io7004Printed,
                    {El(u"ce7004Printed"_s, &ce7004Printed)})}),
    });
    if (!Dm7004)
        Dm7004 = this;
}

TDm7004::~TDm7004()
{
    if (Dm7004 == this)
        Dm7004 = nullptr;
}

bool TDm7004::Filed() const { return ce7004FileIt->AsBoolean(); }
bool TDm7004::For1120H() const { return ce7004For1120H->AsBoolean(); }
bool TDm7004::Printed() const { return ce7004Printed->AsBoolean(); }

void TDm7004::Calc7004()
{
    TFigure balance = TFigure::Of(ce7004TentTax);
    balance.Subtract(ce7004Payments);
    SetFigure(ce7004BalDue, balance.NotBelowZero());
}

QString TDm7004::TaxDeposited() const { return Filed() ? ce7004BalDue->Text() : QString(); }

void TDm7004::Rollover()
{
    io7004->Rollover({ce7004For1120H});
    io7004->MarkModified();
    io7004Printed->Rollover(QStringList());
    io7004Printed->MarkModified();
}
