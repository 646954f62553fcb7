// Placeholder: the Form 990 checks are being written.
#include "modules/exempt/efile/Xml990.h"

bool TIRS990Main::CheckForErrors() { return false; }
bool TIRS990Main::EmpCompRowComplete(TCalcSchedule*, int) { return false; }
int TIRS990Main::FirstNamedEmpCompRow(TCalcSchedule*) { return -1; }
int TIRS990Main::FirstCompleteEmpCompRow(TCalcSchedule*) { return -1; }
void TIRS990Main::CheckGeneral() {}
void TIRS990Main::CheckPage1() {}
void TIRS990Main::CheckPart3() {}
void TIRS990Main::CheckPart4() {}
void TIRS990Main::CheckPart5() {}
void TIRS990Main::CheckPart6() {}
void TIRS990Main::CheckPart7() {}
void TIRS990Main::CheckPart8() {}
void TIRS990Main::CheckPart9() {}
void TIRS990Main::CheckPart10() {}
void TIRS990Main::CheckPart11() {}
void TIRS990Main::CheckPart12() {}
