#include "modules/corp/core/CM3.h"

#include "modules/corp/core/DmCCalc.h"

TclcM3Part2::TclcM3Part2(TDmCClc& dm, TCalcSchedule* table) : TclcSchedule(table), FDm(dm) {}
TclcM3Part3::TclcM3Part3(TDmCClc& dm, TCalcSchedule* table) : TclcSchedule(table), FDm(dm) {}
TclcM31DivAdj::TclcM31DivAdj(TCalcSchedule* table) : TclcSchedule(table) {}
TclcBigBalSheetBCD::TclcBigBalSheetBCD(TCalcSchedule* table) : TclcSchedule(table) {}

bool TDmCClc::MustFileM3() const { return false; }
bool TDmCClc::VoluntaryM3Filer() const { return false; }
bool TDmCClc::QualifiesToReportM3onM1() const { return false; }
bool TDmCClc::ReportM3onM1() const { return false; }
void TDmCClc::CalcM3() {}
void TDmCClc::CalculateM3Schedules(QObject* Sender) { Q_UNUSED(Sender); }
void TDmCClc::GetM3Part1Enabled(bool& Statement, bool& BooksOnly, bool& Unanswered) const
{
    Statement = BooksOnly = Unanswered = false;
}
