#include "modules/corp/pages/CorpPageDefs.h"

#include "modules/corp/core/DmCCalc.h"

void RecalcCorpReturn()
{
    if (DmCClc)
        DmCClc->RecalcAll();
}
