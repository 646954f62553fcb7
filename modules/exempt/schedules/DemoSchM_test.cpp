// The demo food bank's Schedule M agrees with its 990: the donated food is
// Part VIII line 1g as the demo entered it, Part IV line 29 asks for the
// schedule, and Schedule B's non-cash gift is part of the food.

#include "modules/exempt/schedules/DemoSchM_fixture.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/Demo990_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/DemoSchB_fixture.h"
#include "modules/exempt/schedules/Dm990SchBCalc.h"
#include "modules/exempt/schedules/Dm990SchMCalc.h"
#include "modules/exempt/schedules/SchModules.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

TEST(DemoSchM, DonatedFoodIsTheFoodBanksLine1gAndHoldsItsScheduleBGift)
{
    auto n = std::make_unique<TDmNClc>();
    TDm990SchB b;
    TDm990SchM m;
    ConnectScheduleModules(*n);
    Demo990::Fill(*n);
    FillDemoSchB();
    const auto recalc = [&n] {
        n->CalculateAllSchedules(nullptr);
        n->RecalcAll();
    };
    recalc();
    const qint64 line1g = n->cecntNoncash->AsAmount();
    FillDemoSchM();
    recalc();

    EXPECT_EQ(n->cecntNoncash->AsAmount(), line1g) << "the 990's figures stay as they were";
    EXPECT_EQ(n->cecntNoncashClc->AsAmount(), DemoSchM::DonatedFood);
    EXPECT_TRUE(n->cecntNoncashOvr->IsEmpty()) << "line 1g comes from the schedule";
    // Within the contributions of line 1h, and past the $25,000 of line 29.
    EXPECT_LE(DemoSchM::DonatedFood, n->cecntTotal->AsAmount());
    EXPECT_GT(DemoSchM::DonatedFood, 25000);
    EXPECT_TRUE(TDm990SchM::InputSchMGetInUse());
    EXPECT_EQ(m.LineCell(idFood, u"NumItems"), QString::number(DemoSchM::FoodContributions));

    // Every non-cash gift of Schedule B is donated food.
    qint64 nonCash = 0;
    for (int row = 0; row < b.soSchBDonors->RowCount(); ++row)
        if (b.IsNonCash(row))
            nonCash += b.soSchBDonors->GetSchItem(row, u"FMV")->AsAmount();
    EXPECT_EQ(nonCash, DemoSchB::DonatedFood);
    EXPECT_LE(nonCash, DemoSchM::DonatedFood);
}

}  // namespace
