#include "modules/corp/core/Dm1120H.h"

TDm1120H* Dm1120H = nullptr;

TDm1120H::TDm1120H() : TControlledDataModule(QStringLiteral("Dm1120H"))
{
    if (!Dm1120H)
        Dm1120H = this;
}

TDm1120H::~TDm1120H()
{
    if (Dm1120H == this)
        Dm1120H = nullptr;
}

void TDm1120H::CalculateAllSchedules(QObject* Sender) { Q_UNUSED(Sender); }
void TDm1120H::Rollover() {}
void TDm1120H::CalcHOA() {}
bool TDm1120H::Print1120HGetInUse() const { return false; }
