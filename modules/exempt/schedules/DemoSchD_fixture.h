#pragma once
// The demo food bank's Schedule D: the land, warehouse and equipment behind
// its balance sheet's line 10 (cost 1,402,600, accumulated depreciation
// 850,100, all held for its own use, none for investment), and its audited
// statements' totals, which agree with the return's so both reconciliations
// balance, with Part IV line 12a answered Yes. Only entries are filled;
// Schedule D's module must exist.

#include <QtGlobal>

namespace DemoSchD {

constexpr qint64 LandCost = 180000;
constexpr qint64 BuildingCost = 845000;
constexpr qint64 BuildingDepreciation = 512300;
constexpr qint64 EquipmentCost = 377600;
constexpr qint64 EquipmentDepreciation = 337800;

}  // namespace DemoSchD

void FillDemoSchD();
