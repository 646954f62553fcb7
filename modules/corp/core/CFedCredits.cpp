#include "modules/corp/core/DmCCalc.h"

void TDmCClc::FedSchedules4626(QObject* Sender) { Q_UNUSED(Sender); }
void TDmCClc::FedSchedules2439(QObject* Sender) { Q_UNUSED(Sender); }
void TDmCClc::FedSchedulesCredits(QObject* Sender) { Q_UNUSED(Sender); }
void TDmCClc::FedSchedulesLast(QObject* Sender) { Q_UNUSED(Sender); }
