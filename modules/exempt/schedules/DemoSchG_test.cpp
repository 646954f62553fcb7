// The demo food bank with its Schedule G: the events' figures are those its
// Form 990 Part VIII reports on lines 1c, 8a and 8b.

#include "modules/exempt/schedules/DemoSchG_fixture.h"

#include "modules/exempt/core/Demo990_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/Dm990SchGCalc.h"
#include "modules/exempt/schedules/SchModules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DemoSchG, EventsAgreeWithPartVIIILineEight)
{
    TDm990SchG g;
    TDmNClc n;
    ConnectScheduleModules(n);
    Demo990::Fill(n);
    FillDemoSchG();
    n.CalculateAllSchedules(nullptr);
    n.RecalcAll();

    EXPECT_EQ(g.csSchGEvents->GetTotalCharitable(), QString::number(DemoSchG::EventContributions));
    EXPECT_EQ(n.cecntFundraising->AsAmount(), DemoSchG::EventContributions);
    EXPECT_EQ(n.ceGEVTotalRevenue->AsAmount(), DemoSchG::EventGrossIncome);
    EXPECT_EQ(n.cervFundRaisingGross->AsAmount(), DemoSchG::EventGrossIncome);
    EXPECT_EQ(n.ceGEVTotalExpense->AsAmount(), DemoSchG::EventExpenses);
    EXPECT_EQ(n.cervFundRaisingExpense->AsAmount(), DemoSchG::EventExpenses);
    EXPECT_EQ(n.cervFundRaising->AsAmount(), DemoSchG::EventGrossIncome - DemoSchG::EventExpenses);
    // Over $15,000: Part II is required, Part I and III are not.
    EXPECT_TRUE(n.cersFundraisingRV->AsBoolean());
    EXPECT_FALSE(n.cersFundraisingFE->AsBoolean());
    EXPECT_FALSE(n.cersGamingRV->AsBoolean());
}
