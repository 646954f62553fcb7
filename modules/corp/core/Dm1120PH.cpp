#include "modules/corp/core/Dm1120PH.h"

TDm1120PH* Dm1120PH = nullptr;

TDm1120PH::TDm1120PH() : TControlledDataModule(QStringLiteral("Dm1120PH"))
{
    if (!Dm1120PH)
        Dm1120PH = this;
}

TDm1120PH::~TDm1120PH()
{
    if (Dm1120PH == this)
        Dm1120PH = nullptr;
}

void TDm1120PH::CalculateAllSchedules(QObject* Sender) { Q_UNUSED(Sender); }
void TDm1120PH::Rollover() {}

