/*
 * Builds each part of the engine over the data module and the Form 4562 module, then links them:
 * diagnostics to figures, activities and tangible locations, and totals to diagnostics.
 */
#include "modules/depreciation/engine/ZazEngine.h"

#include "modules/depreciation/engine/DmDCalc.h"

#include "host/fedforms/Dm4562calc.h"

// FNoTangible is declared before FTang, so it already exists when a null host binds FTang to it.
TZazEngine::TZazEngine(TDmDClc& dm, Tdm4562& fed, ITangHost* tangHost)
    : Dm(dm), Fed(fed), Context(TZazHost{}, TZazDataLink(*dm.CalcLayer)), Access(fed, *dm.CalcLayer),
      Totals(Context, fed), Figures(fed), Diags(Context, dm.soAssetDiag),
      FTang(tangHost ? *tangHost : static_cast<ITangHost&>(FNoTangible))
{
    Context.Dm.ceSpecAllRetro50 = fed.ceSpecAllRetro50;
    Diags.Figures = &Figures;
    Diags.AssetDiag.Activities = &Access;
    Diags.AssetDiag.Locations = &FTang.Loc();
    Totals.Diagnostics = &Diags;
}
