#include "modules/exempt/schedules/DemoSchD_fixture.h"

#include "modules/exempt/core/Demo990_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/Dm990SchDCalc.h"

using namespace DemoSchD;
using namespace Qt::StringLiterals;

void FillDemoSchD()
{
    TDm990SchD& d = *Dm990SchD;
    // The food bank's own property: column (b), cost or other basis (other).
    d.ceD6LandCostOthr->SetAmount(LandCost);
    d.ceD6LBldsCostOthr->SetAmount(BuildingCost);
    d.ceD6LBldsDesc->SetAmount(BuildingDepreciation);
    d.ceD6EquipCostOthr->SetAmount(EquipmentCost);
    d.ceD6EquipDesc->SetAmount(EquipmentDepreciation);

    // The audited statements report what the return does; Part IV line 12a
    // says the food bank had them, which calls for the reconciliations.
    d.ceD12TotRevGain->SetAmount(Demo990::TotalRevenue);
    d.ceD13TotExpensLoss->SetAmount(Demo990::TotalExpenses);
    if (DmNClc)
        DmNClc->cersGAAP->SetText(u"Y"_s);
}
