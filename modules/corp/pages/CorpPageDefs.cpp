#include "modules/corp/pages/CorpPageDefs.h"

#include "modules/corp/core/DmCCalc.h"

void RecalcCorpReturn()
{
    if (!DmCClc)
        return;
    DmCClc->RecalcAll();
    if (AReturn1120)
        AReturn1120->RedoFormsMenuWhenPagesChange();
}
