#include "host/fedforms/Dm982.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"

using namespace Qt::StringLiterals;

TDm982* Dm982 = nullptr;

TDm982::TDm982() : TControlledDataModule(u"Dm982"_s)
{
    CalcLayer->Build({FedRecords::Headers({FedRecords::Rec(u"IODISCHARGE$"_s, u"ioDischarge"_s, &ioDischarge)})});
    FedRecords::Register(Dm982, this);
}

TDm982::~TDm982() { FedRecords::Unregister(Dm982, this); }

void TDm982::Rollover() { FedRecords::EmptyRecord(ioDischarge); }
