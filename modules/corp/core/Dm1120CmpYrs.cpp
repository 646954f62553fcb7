#include "modules/corp/core/Dm1120CmpYrs.h"

TDm1120CmpYrs* Dm1120CmpYrs = nullptr;

TDm1120CmpYrs::TDm1120CmpYrs() : TControlledDataModule(QStringLiteral("Dm1120CmpYrs"))
{
    if (!Dm1120CmpYrs)
        Dm1120CmpYrs = this;
}

TDm1120CmpYrs::~TDm1120CmpYrs()
{
    if (Dm1120CmpYrs == this)
        Dm1120CmpYrs = nullptr;
}

void TDm1120CmpYrs::CalculateAllSchedules(QObject* Sender) { Q_UNUSED(Sender); }
void TDm1120CmpYrs::Rollover() {}

void TDm1120CmpYrs::AddYearlyComparisonRecord() {}
