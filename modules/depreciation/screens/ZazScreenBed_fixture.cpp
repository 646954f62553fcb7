/*
 * Builds a loaded depreciation return for screen tests. A constructor stores a register filler and
 * then loads and recalculates the module, so tests find a complete data module. SmallRegister
 * fills two asset groups: Furniture and Equipment with a cooler, desks and a building, and
 * Vehicles with a van. Return and Dm look up the loaded module and throw an Exception when it or
 * its data module is absent.
 */
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"

#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/module/retZaz.h"

using namespace Qt::StringLiterals;

namespace {

// Each pair names a column and the text written into that cell of the given row.
void Fill(TCalcSchedule& table, int row, std::initializer_list<std::pair<QString, QString>> cells)
{
    for (const auto& [column, value] : cells)
        table.GetSchItem(row, column)->SetText(value);
}

// The asset goes into the group's nested schedule 0, and its regular book ("F") into the asset's
// own nested schedule 0. Returns the new asset's row.
int AddAsset(TDmDClc& dm, int group, std::initializer_list<std::pair<QString, QString>> asset,
             std::initializer_list<std::pair<QString, QString>> regularBook)
{
    TCalcSchedule& assets = *dm.soAssetGroups->Row(group)->Nested(0);
    const int a = assets.AddRow();
    Fill(assets, a, asset);
    TCalcSchedule& books = *assets.Row(a)->Nested(0);
    const int b = books.AddRow();
    books.GetSchItem(b, u"Book"_s)->SetText(u"F"_s);
    Fill(books, b, regularBook);
    return a;
}

}  // namespace

// The default bed is the small register.
TZazScreenBed::TZazScreenBed() : TZazScreenBed(SmallRegister) {}

TZazScreenBed::TZazScreenBed(const std::function<void(TDmDClc&)>& fill)
{
    // The filler is stored before the load, so the module reads the register it builds.
    StoreRegister(fill);
    Reload();
}

void TZazScreenBed::SmallRegister(TDmDClc& dm)
{
    // The last asset ID given matches the highest AssetID filled below, 4.
    dm.ceLastAssetID->SetText(u"4"_s);
    TCalcSchedule& groups = *dm.soAssetGroups;
    const int furniture = groups.AddRow();
    Fill(groups, furniture, {{u"Description"_s, u"Furniture and Equipment"_s}, {u"DefaultAssetType"_s, u"P"_s},
                             {u"DefaultMethod"_s, u"M"_s}, {u"DefaultLife"_s, u"7"_s}});
    AddAsset(dm, furniture,
             {{u"AssetID"_s, u"1"_s}, {u"Description"_s, u"Walk-in cooler"_s}, {u"DateAcq"_s, u"03/15/23"_s},
              {u"AssetType"_s, u"P"_s}},
             {{u"Cost"_s, u"18500"_s}, {u"Method"_s, u"M"_s}, {u"Life"_s, u"7"_s}, {u"Prior"_s, u"2644"_s}});
    AddAsset(dm, furniture,
             {{u"AssetID"_s, u"2"_s}, {u"Description"_s, u"Office desks"_s}, {u"DateAcq"_s, u"07/01/24"_s},
              {u"AssetType"_s, u"P"_s}},
             {{u"Cost"_s, u"4200"_s}, {u"Method"_s, u"M"_s}, {u"Life"_s, u"7"_s}});
    // The building is the only real property (type "R") and the only asset on method "3" with a
    // 39-year life.
    AddAsset(dm, furniture,
             {{u"AssetID"_s, u"3"_s}, {u"Description"_s, u"Warehouse building"_s}, {u"DateAcq"_s, u"01/10/15"_s},
              {u"AssetType"_s, u"R"_s}},
             {{u"Cost"_s, u"390000"_s}, {u"Method"_s, u"3"_s}, {u"Life"_s, u"39"_s}, {u"Prior"_s, u"85000"_s}});
    const int vehicles = groups.AddRow();
    Fill(groups, vehicles, {{u"Description"_s, u"Vehicles"_s}, {u"DefaultAssetType"_s, u"T"_s},
                            {u"DefaultMethod"_s, u"M"_s}, {u"DefaultLife"_s, u"5"_s}});
    AddAsset(dm, vehicles,
             {{u"AssetID"_s, u"4"_s}, {u"Description"_s, u"Delivery van"_s}, {u"DateAcq"_s, u"05/20/24"_s},
              {u"AssetType"_s, u"T"_s}, {u"PercentBusOvr"_s, u"100"_s}},
             {{u"Cost"_s, u"42000"_s}, {u"Method"_s, u"M"_s}, {u"Life"_s, u"5"_s}});
}

TZazReturn& TZazScreenBed::Return()
{
    TPackage* pack = Bed.Api().GetPack(prDepreciation);
    if (!pack)
        throw Exception(u"the depreciation module did not load"_s);
    auto* ret = dynamic_cast<TZazReturn*>(pack->GetRet());
    if (!ret)
        throw Exception(u"the depreciation module has no return object"_s);
    return *ret;
}

TDmDClc& TZazScreenBed::Dm()
{
    // The module is looked up first, so a module that did not load reports that before the missing
    // data module is checked.
    Return();
    if (!DmDClc)
        throw Exception(u"no depreciation data module"_s);
    return *DmDClc;
}

void TZazScreenBed::Reload()
{
    // Any identifier but the other returns' loads and computes without
    // saving, as the module's start does.
    Return().LoadAndRecalc(u"Screens"_s);
}
