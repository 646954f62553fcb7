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
void TDmCClc::FedSchedules8990(QObject* Sender) { Q_UNUSED(Sender); }
void TDmCClc::FedSchedules1125A(QObject* Sender) { Q_UNUSED(Sender); }
void TDmCClc::Get8990ReturnValues() {}
void TDmCClc::SetFedFormInfos() {}
