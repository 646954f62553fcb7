#include "host/fedforms/Dm7205.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"

using namespace CalcDef;
using namespace Qt::StringLiterals;

TDm7205* Dm7205 = nullptr;

TDm7205::TDm7205() : TControlledDataModule(u"Dm7205"_s)
{
    CalcLayer->Build({
        FedRecords::Headers({FedRecords::Rec(u"FORM7205$"_s, u"io7205"_s, &io7205,
                                             {El(u"ce7205DeductionEntered"_s, &ce7205DeductionEntered)})}),
        FedRecords::Loose({El(u"ce7205Deduction"_s, &ce7205Deduction)}),
    });
    FedRecords::Register(Dm7205, this);
}

TDm7205::~TDm7205() { FedRecords::Unregister(Dm7205, this); }

void TDm7205::Calc7205() { FedRecords::PassFigure(ce7205DeductionEntered, ce7205Deduction); }

void TDm7205::Rollover()
{
    FedRecords::EmptyRecord(io7205);
    Calc7205();
}
