// The demo food bank with its Schedule D: the balance sheet's land,
// buildings and equipment now come from Part VI and must be what the return
// reported before, so the balance sheet still balances.

#include "modules/exempt/schedules/DemoSchD_fixture.h"

#include "modules/exempt/core/Demo990_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/Dm990SchDCalc.h"
#include "modules/exempt/schedules/SchModules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DemoSchD, PartXLineTenFollowsPartVI)
{
    TDm990SchD d;
    TDmNClc n;
    ConnectScheduleModules(n);
    Demo990::Fill(n);
    FillDemoSchD();
    n.ceFYEnd->SetText(u"12/31/24"_s);
    n.csFuncExp->ClientInit(false);
    n.CalculateAllSchedules(nullptr);
    n.RecalcAll();

    EXPECT_EQ(n.ce3IVFA->Text(), u"1402600"_s);
    EXPECT_EQ(n.ce3IVFAAccumDepr->Text(), u"850100"_s);
    EXPECT_EQ(n.cc3IVNetFAB->Text(), u"552500"_s);
    EXPECT_EQ(d.ceD6LandBookVal->Text(), u"180000"_s);
    EXPECT_EQ(d.ceD6LBldsBookVal->Text(), u"332700"_s);
    EXPECT_EQ(d.ceD6EquipBookval->Text(), u"39800"_s);
    EXPECT_EQ(d.ceD6BookvalTot->Text(), u"552500"_s);
    EXPECT_EQ(n.cc3IVTotAssetsB->Text(), QString::number(Demo990::TotalAssetsEnd));
    EXPECT_EQ(n.cc3IVToBalB->Text(), QString());
    // The year's depreciation is part of what has accumulated.
    EXPECT_GE(n.ce3IVFAAccumDepr->AsAmount(), n.ceDeprOvr->AsAmount());

    // Part X's other liabilities reach Part X of the schedule.
    EXPECT_EQ(d.ceD10OthrLiabAmt->Text(), u"18400"_s);

    EXPECT_EQ(d.ceD12RecnRevAudtDiff2->Text(), QString::number(Demo990::TotalRevenue));
    EXPECT_EQ(d.ceD12BalanceAmt->Text(), u"0"_s);
    EXPECT_EQ(d.ceD13RecnExpAudtDiff2->Text(), QString::number(Demo990::TotalExpenses));
    EXPECT_EQ(d.ceD13BalanceAmt->Text(), u"0"_s);
}
