#include "host/fedforms/Dm8866.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"

using namespace CalcDef;
using namespace Qt::StringLiterals;

TDm8866* Dm8866 = nullptr;

TDm8866::TDm8866() : TControlledDataModule(u"Dm8866"_s)
{
    // New entries take positions after these, never between them.
    CalcLayer->Build({
        Nul(u"Headers"_s,
            {Simple(u"FORM8866$"_s, u"io8866"_s, &io8866,
                    {El(u"ce8866InterestEntered"_s, &ce8866InterestEntered),
                     El(u"ce8866Adjustment"_s, &ce8866Adjustment),
                     El(u"ce8866FilingSeparately"_s, &ce8866FilingSeparately),
                     El(u"ce8866Explanation"_s, &ce8866Explanation)}),
             Simple(u"FORM8866PASSTHRU$"_s, u"io8866PassThruOwner"_s, &io8866PassThruOwner, {}),
             Table(u"FORM8866SCH$"_s, u"io8866Sch"_s, &io8866Sch, u"so8866Sch"_s, &so8866Sch,
                   Cols({u"Year", u"Property", u"Deducted", u"Allowable"})),
             Table(u"FORM8866YEARS$"_s, u"io8866Years"_s, &io8866Years, u"so8866Years"_s, &so8866Years,
                   Cols({u"Year", u"Income", u"Adjustment", u"Recomputed", u"Tax", u"TaxShown", u"Change",
                         u"InterestDue", u"InterestRefunded"}))}),
        Nul(u"Loose_Elements"_s,
            {El(u"ce8866Income"_s, &ce8866Income), El(u"ce8866Recomputed"_s, &ce8866Recomputed),
             El(u"ce8866Tax"_s, &ce8866Tax), El(u"ce8866Interest"_s, &ce8866Interest)}),
    });
    Lines = {ce8866Income, ce8866Adjustment, ce8866Recomputed, ce8866Tax, ce8866InterestEntered, ce8866Interest};
    if (!Dm8866)
        Dm8866 = this;
}

TDm8866::~TDm8866()
{
    if (Dm8866 == this)
        Dm8866 = nullptr;
}

bool TDm8866::FilingSeparately() const { return ce8866FilingSeparately->AsBoolean(); }

QString TDm8866::TotalInterestDue() const { return TDm8697::Total(so8866Years, u"InterestDue"_s); }

QString TDm8866::TotalInterestRefunded() const { return TDm8697::Total(so8866Years, u"InterestRefunded"_s); }

void TDm8866::Calc8866(const TLookBackReturnValues& getReturnValues)
{
    Lines.Calc(getReturnValues);
    CalcLookBackYears(so8866Years);
    CalcLookBackInterest(ce8866Interest, ce8866InterestEntered, {so8866Years});
}

void TDm8866::Rollover()
{
    for (TSimpleHeader* record : {io8866, io8866PassThruOwner})
        EmptyRecord(record);
    for (TCalcSchedule* table : {so8866Sch, so8866Years})
        FedRecords::EmptyTable(table);
}
