// The demo corporations, as makedemo writes them, computed by the whole
// return: what a preparer opening them sees must hold together.
#include "modules/corp/core/DemoCorp_fixture.h"

#include "host/fedforms/Dm1125A.h"
#include "host/fedforms/DmSchM3.h"
#include "host/fedforms/FederalForms.h"
#include "modules/corp/core/Dm1120CmpYrs.h"
#include "modules/corp/core/Dm1120H.h"
#include "modules/corp/core/Dm1120PH.h"
#include "modules/corp/core/Dm1120SchO.h"
#include "modules/corp/core/DmCCalc.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The four member modules are built before this body runs, so they exist before the federal forms
// do. The return's module is made only after the forms and is set to return year 2024.
struct TDemoCorpBed {
    TDemoCorpBed()
    {
        CreateFederalForms();
        Corp = std::make_unique<TDmCClc>();
        Corp->SetReturnYear(2024);
    }
    // Destroys the return's module before freeing the federal forms. The four member modules are
    // destroyed after this body, once the forms are already freed.
    ~TDemoCorpBed()
    {
        Corp.reset();
        FreeFederalForms();
    }
    TDm1120CmpYrs Compare;
    TDm1120H Association;
    TDm1120SchO ScheduleO;
    TDm1120PH Holding;
    // Held by pointer so that its creation and destruction can be placed around the federal forms,
    // instead of following member order.
    std::unique_ptr<TDmCClc> Corp;
};

}  // namespace

TEST(DemoCorporations, TheMarineSuppliersReturnHoldsTogether)
{
    TDemoCorpBed bed;
    TDmCClc& c = *bed.Corp;
    FillHarborMarine(c);
    // Form 1125-A: 620000 + 2910000 + 45000 − 655000 = 2920000. Officers: 185000 + 140000 =
    // 325000.
    EXPECT_EQ(c.cePg1CostOfGoods->AsAmount(), 2920000);
    EXPECT_EQ(c.cePg1OfficerComp->AsAmount(), 325000);
    EXPECT_EQ(c.cePg1Dividends->AsAmount(), 30000);
    EXPECT_EQ(c.cePg1SpecialDed->AsAmount(), 9000 + 7800) << "50 % and 65 % dividends received";
    EXPECT_GT(c.cePg1Charitable->AsAmount(), 0);
    EXPECT_EQ(c.cePg1NetOpLoss->AsAmount(), 90000) << "what is left of the 2019 loss";
    EXPECT_EQ(c.cePg1EstTax->AsAmount(), 160000) << "four instalments of 40,000";
    EXPECT_EQ(c.cePg1Payments->AsAmount(), 172000) << "with last year's 12,000 credited";
    // 21 % rounded to the nearest dollar. For example, taxable income 100003 gives (2100063 + 50)
    // / 100 = 21001.
    EXPECT_EQ(c.cePg1Tax->AsAmount(), (c.cePg1TaxableIncome->AsAmount() * 21 + 50) / 100);
    // Whichever of balance due and overpayment the return shows, their difference equals tax plus
    // penalty less payments.
    EXPECT_EQ(c.cePg1TaxDue->AsAmount() - c.cePg1Overpayment->AsAmount(),
              c.cePg1Tax->AsAmount() + c.cePg1Penalty->AsAmount() - c.cePg1Payments->AsAmount());
    // Schedules L, M-1 and M-2 balance.
    EXPECT_EQ(c.cePg4TotAssetsB->AsAmount(), c.cePg4TotLiabB->AsAmount());
    EXPECT_EQ(c.cePg4TotAssetsD->AsAmount(), c.cePg4TotLiabD->AsAmount());
    EXPECT_EQ(c.cePg4M1Total->AsAmount(), c.cePg1BeforeNetOpLoss->AsAmount());
    EXPECT_EQ(c.cePg4M2Total->AsAmount(), c.cePg4RetainedEarningsD->AsAmount());
}

TEST(DemoCorporations, TheAssociationFilesForm1120H)
{
    TDemoCorpBed bed;
    FillLakesideHOA(*bed.Corp);
    EXPECT_TRUE(Dm1120H->Input1120HGetInUse());
    // Reserve interest 2300 less the 100 deduction.
    EXPECT_EQ(Dm1120H->ceHOATOTtaxInc->AsAmount(), 2200) << "interest less the $100 specific deduction";
    // 660 is 30 % of 2200.
    EXPECT_EQ(Dm1120H->ceHOATOTtax->AsAmount(), 660);
}

TEST(DemoCorporations, TheManufacturerFilesScheduleM3ThatBalances)
{
    TDemoCorpBed bed;
    TDmCClc& c = *bed.Corp;
    FillContinentalM3(c);
    // The fixture's end-of-year assets exceed $10 million, so the return files Schedule M-3.
    EXPECT_TRUE(c.MustFileM3());
    EXPECT_EQ(c.ceM31NetIncome->Text(), c.ceM31StatementIncome->Text());
    EXPECT_EQ(c.ceM32ToBalanceA->AsAmount(), 0);
    EXPECT_EQ(c.ceM32ToBalanceD->AsAmount(), 0);
    EXPECT_EQ(c.cePg4TotAssetsD->AsAmount(), c.cePg4TotLiabD->AsAmount());
}
