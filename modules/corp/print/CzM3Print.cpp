// The print events of Schedule M-3, Form 8879-C and the forwarded federal pages.
#include "modules/corp/print/CzPrintEvents.h"

#include "modules/corp/module/CDescriptors.h"

void BindM3PrintEvents(TCDescriptors&) {}
