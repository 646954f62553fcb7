#include "modules/exempt/schedules/DemoSchA_fixture.h"

#include "modules/exempt/core/Demo990_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/Dm990SchACalc.h"
#include "modules/exempt/schedules/SchModules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The food bank's Schedule A agrees with its 990 and shows it a publicly
// supported charity by the 33 1/3 % test of this year.
TEST(DemoSchA, TheFoodBankMeetsTheOneThirdTestWithItsOwnFigures)
{
    TDmNClc n;
    TDm990SchA a;
    ConnectScheduleModules(n);
    Demo990::Fill(n);
    FillDemoSchA();
    n.CalculateAllSchedules(nullptr);
    n.RecalcAll();

    // The current year's column is the 990's Part VIII.
    EXPECT_EQ(a.ceA2PubSupGiftGrantCurYr->AsAmount(), n.cecntTotal->AsAmount());
    EXPECT_EQ(a.ceA2TotSupGrosIncCurYr->AsAmount(), n.cervInvInc->AsAmount());
    EXPECT_EQ(a.ceA2TotSupOthrIncCurYr->AsAmount(), n.cemrSchTot->AsAmount());
    EXPECT_EQ(DemoSchA::ProgramServiceCurYr, n.cepsrSchTot->AsAmount());

    EXPECT_TRUE(a.InputSchA2GetInUse());
    EXPECT_FALSE(a.InputSchA3GetInUse());
    EXPECT_EQ(a.ceA2PubSupTot->AsAmount(), 12787800);
    EXPECT_EQ(a.ceA2TotSupAll->AsAmount(), 12828080);
    // Line 5 is what the two large donors gave beyond 2 % of total support.
    const qint64 limit = (a.ceA2TotSupAll->AsAmount() * 2 + 99) / 100;
    EXPECT_EQ(a.ceA2ExceedsPers2Pct->AsAmount(), (410000 - limit) + (300000 - limit));
    EXPECT_EQ(a.ceA2PubSupTotL2->AsAmount(), 12590924);
    // Line 14 is well above a third: the preparer's check of line 16a holds.
    EXPECT_EQ(a.ceA2PublicSupCurYr->Text(), u"98.15"_s);
    EXPECT_GT(a.ceA2PubSupTotL2->AsAmount() * 3, a.ceA2TotSupAll->AsAmount());
    EXPECT_EQ(a.ceA23rdTestStopCurYr->Text(), u"Y"_s);
}
