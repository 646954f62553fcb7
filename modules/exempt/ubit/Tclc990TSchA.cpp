#include "modules/exempt/ubit/Tclc990TSchA.h"

#include "modules/exempt/ubit/Tclc990TNOL.h"

Tclc990TSchA::Tclc990TSchA(TCalcSchedule* table) : TclcSchedule(table), FcsNOL(std::make_unique<Tclc990TNOL>()) {}
Tclc990TSchA::~Tclc990TSchA() = default;

void Tclc990TSchA::LoadRecord(int) {}
void Tclc990TSchA::CalcRecord() {}
void Tclc990TSchA::CalcTotals() {}
void Tclc990TSchA::LoadNOLRecord(int) {}
void Tclc990TSchA::CalcNOL(bool) {}
void Tclc990TSchA::RecalcNOL(qint64) {}
void Tclc990TSchA::CalculateAllNOL() {}
QString Tclc990TSchA::GetUBTI() const { return {}; }
QString Tclc990TSchA::GetTotalGainBeforeNOL() const { return {}; }
QString Tclc990TSchA::GetTotalBeforeNOLGainsOnly() const { return {}; }
QString Tclc990TSchA::GetTotalTaxesAndLicenses() const { return {}; }
void Tclc990TSchA::DeleteAllSchARecs(int) {}
void Tclc990TSchA::PackSchedules(int) {}
