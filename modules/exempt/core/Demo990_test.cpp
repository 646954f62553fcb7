// The demo return must agree with itself: later steps compute its totals and
// expect a balanced balance sheet and a net-asset roll that closes.

#include "modules/exempt/core/Demo990_fixture.h"
#include "modules/exempt/core/DmNCalc.h"

#include <gtest/gtest.h>

namespace {

// Adds the AsAmount of each listed element; elements that Fill never sets, such as cecntMemDues,
// are summed as well.
qint64 Sum(std::initializer_list<const ICalcElement*> elements)
{
    qint64 sum = 0;
    for (const ICalcElement* element : elements)
        sum += element->AsAmount();
    return sum;
}

// Walks every row the grid reports and adds the named column, so rows added to the fixture are
// counted without changing the test.
qint64 ColumnSum(TCalcSchedule* table, QStringView column)
{
    qint64 sum = 0;
    for (int r = 0; r < table->RowCount(); ++r)
        sum += table->GetSchItem(r, column)->AsAmount();
    return sum;
}

// Adds one row across the columns of the grid's definition, skipping nested ones; for row 1 of
// soFuncExp this gives 1,033,110.
qint64 RowSum(TCalcSchedule* table, int row)
{
    qint64 sum = 0;
    for (TCalcColumn* column : table->Def().Columns())
        if (!column->IsNested())
            sum += table->GetSchItem(row, column->Index())->AsAmount();
    return sum;
}

}  // namespace

TEST(Demo990, FiguresAgreeWithEachOther)
{
    TDmNClc n;
    Demo990::Fill(n);

    // Asset sales and events count net, 13,300 − 7,250 and 58,000 − 21,400; cecntNoncashOvr is
    // left out because it is already part of cecntOther.
    const qint64 revenue = Sum({n.ceCntFedCampaign, n.cecntMemDues, n.cecntFundraising, n.cecntRelatedOrg,
                                n.cecntGovGrants, n.cecntOther}) +
                           ColumnSum(n.soPrgSrvRev, u"Total") + n.cervInvInc->AsAmount() +
                           (n.cervAssetSalesO->AsAmount() - n.cervAssetCostO->AsAmount()) +
                           (n.cervFundRaisingGross->AsAmount() - n.cervFundRaisingExpense->AsAmount()) +
                           ColumnSum(n.soMiscRev, u"Total");
    EXPECT_EQ(revenue, Demo990::TotalRevenue);

    // Rows 1 to 3 hold the columns; depreciation's fundraising share is what
    // the total leaves after program and management.
    const qint64 depreciation = n.soFuncExp->GetSchItem(0, u"Depreciation")->AsAmount();
    // With Fill's figures this is 64,300 − 57,870 − 5,140 = 1,290, the fundraising share that row
    // 3 leaves blank.
    const qint64 deprFundraising = depreciation - n.soFuncExp->GetSchItem(1, u"Depreciation")->AsAmount() -
                                   n.soFuncExp->GetSchItem(2, u"Depreciation")->AsAmount();
    EXPECT_EQ(depreciation, n.ceDeprOvr->AsAmount());
    EXPECT_EQ(RowSum(n.soFuncExp, 1) + ColumnSum(n.soOthFees, u"PrgSrv") + ColumnSum(n.soOthExp, u"PrgSrv"),
              Demo990::ProgramExpenses);
    EXPECT_EQ(RowSum(n.soFuncExp, 2) + ColumnSum(n.soOthFees, u"Mgt") + ColumnSum(n.soOthExp, u"Mgt"),
              Demo990::ManagementExpenses);
    EXPECT_EQ(RowSum(n.soFuncExp, 3) + deprFundraising + ColumnSum(n.soOthFees, u"FundRaise") +
                  ColumnSum(n.soOthExp, u"FundRaise"),
              Demo990::FundraisingExpenses);
    // Checks the constants themselves: 2,519,610 + 223,190 + 85,000 = 2,827,800.
    EXPECT_EQ(Demo990::ProgramExpenses + Demo990::ManagementExpenses + Demo990::FundraisingExpenses,
              Demo990::TotalExpenses);
    EXPECT_EQ(ColumnSum(n.sopsaExemptPurpose, u"Expense"), Demo990::ProgramExpenses);
    // Officer compensation across the three functional rows must equal the Comp column of the
    // compensation grid, 112,500.
    EXPECT_EQ(n.soFuncExp->GetSchItem(1, u"OfficerComp")->AsAmount() +
                  n.soFuncExp->GetSchItem(2, u"OfficerComp")->AsAmount() +
                  n.soFuncExp->GetSchItem(3, u"OfficerComp")->AsAmount(),
              ColumnSum(n.soEmpComp, u"Comp"));

    const qint64 assetsA = Sum({n.ce3IVCashA, n.ce3IVSavingsA, n.ce3IVNetPlARA, n.ce3IVNetARA, n.ce3IVInvenA,
                                n.ce3IVPrepaidA, n.ce3IVNetFAA, n.ce3IVOtherAssetsA});
    const qint64 liabilitiesA = Sum({n.ce3IVAcctsPayableA, n.ce3IVNotesPayableA, n.ce3IVOtherLiabA});
    const qint64 netAssetsA = Sum({n.cebsNetwoDonorA, n.cebsNetwDonorA});
    EXPECT_EQ(assetsA, Demo990::TotalAssetsBegin);
    EXPECT_EQ(liabilitiesA, Demo990::TotalLiabilitiesBegin);
    EXPECT_EQ(assetsA, liabilitiesA + netAssetsA);

    // End-of-year fixed assets count net, as cost less accumulated depreciation, and other assets
    // come from the grid instead of a field.
    const qint64 assetsB = Sum({n.ce3IVCashB, n.ce3IVSavingsB, n.ce3IVPlAR, n.ce3IVAR, n.ce3IVInvenB,
                                n.ce3IVPrepaidB}) +
                           n.ce3IVFA->AsAmount() - n.ce3IVFAAccumDepr->AsAmount() + ColumnSum(n.soOthAss, u"Amount");
    const qint64 liabilitiesB = Sum({n.ce3IVAcctsPayableB, n.cebsNotesPayableB}) + ColumnSum(n.soOthLiab, u"Amount");
    const qint64 netAssetsB = Sum({n.cebsNetwoDonorB, n.cebsNetwDonorB});
    EXPECT_EQ(assetsB, Demo990::TotalAssetsEnd);
    EXPECT_EQ(liabilitiesB, Demo990::TotalLiabilitiesEnd);
    EXPECT_EQ(assetsB, liabilitiesB + netAssetsB);

    // Closes the net-asset roll: 1,320,350 − 1,298,500 = 21,850, which equals 2,849,650 −
    // 2,827,800.
    EXPECT_EQ(netAssetsB - netAssetsA, Demo990::TotalRevenue - Demo990::TotalExpenses);
}
