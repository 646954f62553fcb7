#include "modules/exempt/ubit/Tclc990TNOL.h"

#include "modules/exempt/ubit/Dm990TCalc.h"

Tclc990TNOL::Tclc990TNOL(TCalcSchedule* pooled) : TclcSchedule(pooled) {}

void Tclc990TNOL::CalcTotals() {}
void Tclc990TNOL::LoadRecord(int) {}
void Tclc990TNOL::CalcRecord() {}
void Tclc990TNOL::LoadSiloedRecord(int) {}
void Tclc990TNOL::CalcSiloedRecord() {}
void Tclc990TNOL::ClearBusActRecSch() {}
QString Tclc990TNOL::GetNOL2017() const { return {}; }
qint64 Tclc990TNOL::GetNOL2017TotalLossCO() const { return 0; }
qint64 Tclc990TNOL::GetNOL2017Expires(int) const { return 0; }
QString Tclc990TNOL::GetNOL2018() const { return {}; }
QString Tclc990TNOL::GetAllBusActNOL() const { return {}; }
QString Tclc990TNOL::GetBusActUsed() const { return {}; }
QString Tclc990TNOL::GetTotalDeduc() const { return QStringLiteral("0"); }
QString Tclc990TNOL::GetTotalRemaining() const { return QStringLiteral("0"); }
QString Tclc990TNOL::GetTotalSiloedLossCO(int) { return {}; }
QString Tclc990TNOL::GetTotalSiloedUsed(int) { return {}; }
QString Tclc990TNOL::GetTotalSiloedRemaining(int) { return {}; }
void Tclc990TNOL::Rollover() {}
void Tclc990TNOL::RolloverSiloed(int) {}

void TDm990T::AddNOLYearsThru2017() {}
void TDm990T::CreateSiloedNOLYears(int) {}
QString TDm990T::GetSiloedLossCOByActivity() const { return {}; }
