// The print events of the supplemental statements of the 1120.
#include "modules/corp/print/CzPrintEvents.h"

#include "modules/corp/module/CDescriptors.h"

void BindStatementPrinters(TCDescriptors&) {}
