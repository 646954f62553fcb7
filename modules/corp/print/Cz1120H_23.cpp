// Form 1120-H from 2023: the layout of Cz1120H_03 with the payments of the
// 2023 form.
#include "modules/corp/print/Cz1120H.h"

#include "modules/corp/pages/CorpPageDefs.h"

namespace {

const TRastinClass RegisteredFmCz1120H_23 = RegisterCorpClass<TFmCz1120H_23>(u"TFmCz1120H_23");

}  // namespace
