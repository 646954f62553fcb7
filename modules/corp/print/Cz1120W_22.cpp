// Form 1120-W from 2022: the layout of Cz1120W_18 with the heading's period
// from the print event's slots.
#include "modules/corp/print/Cz1120W.h"

#include "modules/corp/pages/CorpPageDefs.h"

namespace {

const TRastinClass RegisteredFmCz1120W_22 = RegisterCorpClass<TFmCz1120W_22>(u"TFmCz1120W_22");

}  // namespace
