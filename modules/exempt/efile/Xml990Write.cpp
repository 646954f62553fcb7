// Placeholder: the Form 990 writer is being written.
#include "modules/exempt/efile/Xml990.h"

void TIRS990Main::AddOtherFormLevelAttributes() {}
void TIRS990Main::GenXML() {}
void TIRS990Main::GenHeading() {}
void TIRS990Main::GenPart1() {}
void TIRS990Main::GenPart3() {}
void TIRS990Main::GenPart4() {}
void TIRS990Main::GenPart5() {}
void TIRS990Main::GenPart6() {}
void TIRS990Main::GenPart7() {}
void TIRS990Main::GenPart8() {}
void TIRS990Main::GenPart9() {}
void TIRS990Main::GenPart10() {}
void TIRS990Main::GenPart11() {}
void TIRS990Main::GenPart12() {}
