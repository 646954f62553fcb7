#include "modules/corp/core/DmCCalc.h"

void TDmCClc::FedSideForms() {}
void TDmCClc::FedCostOfGoods() {}
void TDmCClc::FedGains() {}
void TDmCClc::FedDepreciation() {}
void TDmCClc::FedOfficers() {}
void TDmCClc::Fed8990Interest() {}
void TDmCClc::Fed8990ATI(bool firstPass) { Q_UNUSED(firstPass); }
qint64 TDmCClc::Fed8990FirstAllowed() const { return 0; }
qint64 TDmCClc::Fed8990ATIAllowed() const { return 0; }
void TDmCClc::Fed2220() {}
void TDmCClc::FedLatePenalties() {}
void TDmCClc::FedSchedules6252(QObject* Sender) { Q_UNUSED(Sender); }
void TDmCClc::FedSchedules8990And4626(QObject* Sender, bool the4626)
{
    Q_UNUSED(Sender);
    Q_UNUSED(the4626);
}
void TDmCClc::FedSchedules2439(QObject* Sender) { Q_UNUSED(Sender); }
void TDmCClc::FedSchedules1125A(QObject* Sender) { Q_UNUSED(Sender); }
void TDmCClc::FedSchedulesCredits(QObject* Sender) { Q_UNUSED(Sender); }
void TDmCClc::FedSchedulesLast(QObject* Sender) { Q_UNUSED(Sender); }
void TDmCClc::SetFedFormInfos() {}
