#include "modules/depreciation/reports/ZazFormsBed_fixture.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/engine/cl4562Zaz.h"

#include "host/runtime/calc/CalcSchedule.h"

using namespace Qt::StringLiterals;

namespace ZazFormsBed {

int TaxAsset(TDmDClc& dm, int group, const QString& description, const QString& acquired, const QString& cost,
             const QString& method, const QString& life, TCells asset, TCells book)
{
    const int a = ZazReportBed::Asset(dm, group, description, acquired, cost, life, asset, u"F"_s);
    TCalcSchedule& books = *dm.soAssetGroups->Row(group)->Nested(0)->Row(a)->Nested(0);
    ZazReportBed::Fill(books, 0, {{u"Method"_s, method}});
    ZazReportBed::Fill(books, 0, book);
    return a;
}

int AddEntry(TDmDClc& dm, int activity, const QString& name)
{
    TCalcElement* const flags[BridgeActivityCount] = {dm.ceActReturn, dm.ceActSchC, dm.ceActSchE, dm.ceActSchF,
                                                      dm.ceAct2106,   dm.ceAct4835, dm.ceActSchA};
    TZazBridgeAccess& access = *dm.cs4562Zaz;
    TCalcSchedule& bridge = *access.GetBridgeSch(activity);
    const int e = bridge.AddRow();
    bridge.GetSchItem(e, u"Description")->SetText(name);
    flags[activity]->SetText(u"Y"_s);
    access.Reset();
    return e;
}

}  // namespace ZazFormsBed
