// The print events of the comparisons of years.
#include "modules/corp/print/CzPrintEvents.h"

#include "modules/corp/module/CDescriptors.h"

void BindComparisonPrinters(TCDescriptors&) {}
