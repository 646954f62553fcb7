// The print events of the side forms (1120-H, 1120-PH, 1120-W, 1120-X, Schedule O).
#include "modules/corp/print/CzPrintEvents.h"

#include "modules/corp/module/CDescriptors.h"

void BindSideFormPrintEvents(TCDescriptors&) {}
