#include "host/fedforms/Dm1118.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"

#include <algorithm>

using namespace CalcDef;
using namespace Qt::StringLiterals;

TDm1118* Dm1118 = nullptr;

TDm1118::TDm1118(TControlledDataModule&) {}

TDm1118::~TDm1118() = default;

void TDm1118::RecalculateAllSchedules()
{
    // The limitation needs the tax, given only once the tax is figured.
    ce1118Limitation->SetText(QString());
    ce1118Credit->SetText(QString());
}

void TDm1118::RecalcCredit()
{
    ForeignTaxCredit(ce1118ForeignIncome, ce1118TaxableIncome, ce1118TaxInput, ce1118TaxesAvail, ce1118Limitation,
                     ce1118Credit);
}

void TDm1118::Rollover()
{
    // Its carryover is figured per category on Schedule K, which this build
    // does not name: the entries are the year's and go.
    if (io1118 && RecordHoldsEntries(io1118)) {
        io1118->Clear(true);
        io1118->MarkModified();
    }
}
