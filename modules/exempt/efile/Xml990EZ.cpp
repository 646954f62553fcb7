// Placeholder: the Form 990-EZ writer is being written.
#include "modules/exempt/efile/Xml990EZ.h"

void TIRS990EZMain::AddOtherFormLevelAttributes() {}
bool TIRS990EZMain::CheckForErrors() { return false; }
void TIRS990EZMain::GenXML() {}
