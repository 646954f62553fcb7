// The screens' test bed itself: the register is loaded and computed, and the
// engine is there for a page or dialog.

#include "modules/depreciation/screens/ZazScreenBed_fixture.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazEngine.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ZazScreenBed, LoadsAndComputesTheSmallRegister)
{
    TZazScreenBed bed;
    TDmDClc& dm = bed.Dm();
    ASSERT_TRUE(dm.EngineLinked());
    ASSERT_EQ(dm.soAssetGroups->RowCount(), 2);
    TCalcSchedule& furniture = *dm.soAssetGroups->Row(0)->Nested(0);
    ASSERT_EQ(furniture.RowCount(), 3);
    // The cooler's second year of 7-year MACRS: the rest of its basis at twice the straight-line rate.
    TCalcSchedule& books = *furniture.Row(0)->Nested(0);
    EXPECT_EQ(books.GetSchItem(0, u"Zaz0"_s)->Text(), u"4530"_s) << bed.Messages().toStdString();
}
