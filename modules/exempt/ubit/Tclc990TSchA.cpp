#include "modules/exempt/ubit/Tclc990TSchA.h"

#include "host/runtime/calc/CalcHelpers.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "modules/exempt/ubit/Tclc990TExploit.h"
#include "modules/exempt/ubit/Tclc990TInvest.h"
#include "modules/exempt/ubit/Tclc990TNOL.h"
#include "modules/exempt/ubit/Tclc990TPships.h"
#include "modules/exempt/ubit/Tclc990TRents.h"

QString TclcSimples::GetTotal(const QString& ID) const
{
    QString result;
    TCalcSchedule* lines = Table();
    // From the last row up, so that of two rows with one ID the upper one
    // answers, as the data module's own lookup does.
    for (int row = RowCount() - 1; row >= 0; --row) {
        if (lines->GetSchItem(row, u"ID")->Text() != ID)
            continue;
        TclcSimple line(lines->GetEmbSch(row, 0));
        line.CalcTotals();
        result = line.GetTotal();
    }
    return result;
}

Tclc990TSchA::Tclc990TSchA(TCalcSchedule* table)
    : TclcSchedule(table), FcsSimples(std::make_unique<TclcSimples>()), FcsPships(std::make_unique<TclcT1Pships>()),
      FcsSCorps(std::make_unique<TclcT1SCorps>()), FcsRents(std::make_unique<TclcT3Rents>()),
      FcsDebt(std::make_unique<TclcT3DebtFin>()), FcsCtrlOrg(std::make_unique<TclcT3ContOrg>()),
      FcsInvInc(std::make_unique<TclcT4Invest>()), FcsExploit(std::make_unique<TclcT4Exploited>()),
      FcsAdver(std::make_unique<TclcT4Adver>()), FcsOfficer(std::make_unique<TclcT4OffComp>()),
      FcsNOL(std::make_unique<Tclc990TNOL>())
{
}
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
ICalcElement* Tclc990TSchA::Col(QStringView column) const { return Table()->GetSchItem(Record(), column); }
void Tclc990TSchA::Accumulate(qint64) {}
void Tclc990TSchA::ComputeUBTI() {}
