#include "modules/corp/core/Dm1120SchO.h"

TDm1120SchO* Dm1120SchO = nullptr;

TDm1120SchO::TDm1120SchO() : TControlledDataModule(QStringLiteral("Dm1120SchO"))
{
    if (!Dm1120SchO)
        Dm1120SchO = this;
}

TDm1120SchO::~TDm1120SchO()
{
    if (Dm1120SchO == this)
        Dm1120SchO = nullptr;
}

void TDm1120SchO::CalculateAllSchedules(QObject* Sender) { Q_UNUSED(Sender); }
void TDm1120SchO::Rollover() {}

