/*
 * Tests for the line calculators of Cl990.h, run against a TDmNClc data module. Each test fills
 * grid rows with SetRow and runs a calculator's CalcTotals, or the module's whole recalculation.
 * It then reads row cells with At and the return's totals through getters or return cells. Where
 * figures move between grids, the grids that feed the statement of functional expenses are
 * calculated before it. The parameterized suite changes status and form kind, saves and reopens
 * through TExemptBed, and checks three things: entries that stop applying are kept, they count in
 * no figure, and they count again once they apply.
 */
#include "modules/exempt/core/Cl990.h"

#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/core/ExemptArchive_fixture.h"
#include "modules/exempt/core/ScheduleCells_fixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// gtest builds a new fixture for each test, so each test starts from a default-built data module
// with empty grids.
class LineCalculators : public testing::Test {
protected:
    TDmNClc N;
    // Sets the exempt status that the calculators read, for example to decide whether the expense
    // split applies.
    void Status(const QString& status) { N.ceGenExemptStatus->SetText(status); }
};

// ---------------------------------------------------------------- asset sales

TEST_F(LineCalculators, AssetSalesSplitSecuritiesFromOtherAssetsAndFillTheFullForm)
{
    // Security, unrelated: gain = 10000 - 7000 cost - 200 expense = 2800, and its basis is cost
    // plus expense, 7200.
    SetRow(N.soAssetSales, 0, {{u"AssetType", u"S"}, {u"Price", u"10000"}, {u"Cost", u"7000"}, {u"Exp", u"200"},
                               {u"IncomeType", u"U"}});
    // Other asset, excluded: the depreciation lowers the basis to 8000 - 4000 = 4000, so gain =
    // 5000 - 4000 = 1000.
    SetRow(N.soAssetSales, 1, {{u"AssetType", u"O"}, {u"Price", u"5000"}, {u"Cost", u"8000"}, {u"Depr", u"4000"},
                               {u"IncomeType", u"E"}});
    // no type is another asset; no income type counts in none of the three
    SetRow(N.soAssetSales, 2, {{u"Price", u"1000"}, {u"Cost", u"1500"}});
    // Lower-case "s" is not taken as a security, so this row counts with the other assets. It has
    // no cost, so its gain is the full 300, reported as related income.
    SetRow(N.soAssetSales, 3, {{u"AssetType", u"s"}, {u"Price", u"300"}, {u"IncomeType", u"R"}});
    // CalcTotals runs every row and then writes the return's sales lines.
    N.csAssetSales->CalcTotals();

    const TclcAssetSales& c = *N.csAssetSales;
    EXPECT_EQ(At(N.soAssetSales, 0, u"Gain"), u"2800"_s);
    EXPECT_EQ(At(N.soAssetSales, 1, u"Gain"), u"1000"_s);
    EXPECT_EQ(At(N.soAssetSales, 2, u"Gain"), u"-500"_s);
    EXPECT_EQ(c.FTotPrice, 16300);
    // Basis per row: 7200 (cost plus expense), 4000 (cost less depreciation), 1500, and nothing
    // for the last row, giving 12700.
    EXPECT_EQ(c.FTotBasis, 7200 + 4000 + 1500);
    EXPECT_EQ(c.FTotGain, 2800 + 1000 - 500 + 300);
    EXPECT_EQ(c.FTotUBI, 2800);
    EXPECT_EQ(c.FTotExcl, 1000);
    EXPECT_EQ(c.FTotRel, 300);
    EXPECT_EQ(c.FTotGrossSec, 10000);
    EXPECT_EQ(c.FTotCostSec, 7200);
    EXPECT_EQ(c.FTotGainSec, 2800);
    // Other assets: 5000 + 1000 + 300 = 6300 gross, 4000 + 1500 = 5500 cost, and 1000 - 500 + 300
    // = 800 gain.
    EXPECT_EQ(c.FTotGrossOther, 6300);  // "s" is not a security
    EXPECT_EQ(c.FTotCostOther, 5500);
    EXPECT_EQ(c.FTotGainOther, 800);

    // The net from sales is the total gain of all rows, 3600. The full form also gets the split
    // cost lines.
    EXPECT_EQ(N.ccPg1NetFromSales->Text(), u"3600"_s);
    EXPECT_EQ(N.ccPg1CostSec->Text(), u"7200"_s);
    EXPECT_EQ(N.ccPg1CostOther->Text(), u"5500"_s);
    // A full Form 990 leaves the short form's lines empty.
    EXPECT_TRUE(N.cePgZ1GrossOther->IsEmpty());
    EXPECT_TRUE(N.cePgZ1CostOther->IsEmpty());
}

// Rows carried in from older files may hold figures no entry could: a total
// past the amount range stops the calculation naming the row, never wraps.
TEST_F(LineCalculators, TotalsPastTheAmountRangeRaiseNamingTheCell)
{
    // The three grids that sum an amount column, each with the column that carries the oversized
    // figure.
    struct {
        const char* What;
        TCalcSchedule* Table;
        TclcSchedule* Calculator;
        const char16_t* Column;
    } cases[] = {
        {"asset sales", N.soAssetSales, N.csAssetSales, u"Price"},
        {"contractors", N.soContractor, N.csContractor, u"Comp"},
        {"program service revenue", N.soPrgSrvRev, N.csPrgSrvRev, u"Total"},
    };
    for (const auto& c : cases) {
        // Row 0 holds the largest qint64, so adding row 1's 1 would pass the range.
        SetRow(c.Table, 0, {{c.Column, u"9223372036854775807"}});
        SetRow(c.Table, 1, {{c.Column, u"1"}});
        try {
            c.Calculator->CalcTotals();
            ADD_FAILURE() << c.What << ": no refusal";
        } catch (const ECalcError& error) {
            // The error names the cell of row 1, the row whose addition would pass the range.
            EXPECT_TRUE(error.Message().contains(c.Table->GetSchItem(1, QStringView(c.Column))->CalcPath()))
                << c.What << ": " << error.what();
        }
    }
}

TEST_F(LineCalculators, AssetSalesOfA990EZFillTheShortFormsLines)
{
    // The form kind is 990-EZ.
    N.ceFile990EZ->SetBoolean(true);
    SetRow(N.soAssetSales, 0, {{u"AssetType", u"S"}, {u"Price", u"10000"}, {u"Cost", u"7000"}});
    SetRow(N.soAssetSales, 1, {{u"Price", u"5000"}, {u"Cost", u"8000"}, {u"Depr", u"4000"}});
    N.csAssetSales->CalcTotals();
    // Gains are 3000 and 5000 - (8000 - 4000) = 1000, so the net is 4000.
    EXPECT_EQ(N.ccPg1NetFromSales->Text(), u"4000"_s);
    // On the short form securities and other assets share one line: gross 10000 + 5000 and cost
    // 7000 + 4000.
    EXPECT_EQ(N.cePgZ1GrossOther->Text(), u"15000"_s);
    EXPECT_EQ(N.cePgZ1CostOther->Text(), u"11000"_s);
    // The full form's cost lines stay empty on a 990-EZ.
    EXPECT_TRUE(N.ccPg1CostSec->IsEmpty());
    EXPECT_TRUE(N.ccPg1CostOther->IsEmpty());
}

// ---------------------------------------------------------------- grants

TEST_F(LineCalculators, GrantsAreTotalledByRecipientAndKind)
{
    // Donor-advised and non-cash.
    SetRow(N.soGrantAlloc, 0, {{u"DonorAdvised", u"Y"}, {u"NonCash", u"Y"}, {u"Amount", u"700"}});
    SetRow(N.soGrantAlloc, 1, {{u"DonorAdvised", u"Y"}, {u"Amount", u"500"}, {u"ForeignGrant", u"Y"}});
    // A row with no donor-advised mark counts as other.
    SetRow(N.soGrantAlloc, 2, {{u"NonCash", u"Y"}, {u"Amount", u"40"}});
    // "N" is also other; this row is cash because it has no non-cash mark.
    SetRow(N.soGrantAlloc, 3, {{u"DonorAdvised", u"N"}, {u"Amount", u"3"}});
    N.csGrantAlloc->CalcTotals();

    const TclcGrantAlloc& c = *N.csGrantAlloc;
    // 700 + 500 + 40 + 3; donor-advised 1200 and other 43.
    EXPECT_EQ(c.GetTotalGrants(), u"1243"_s);
    EXPECT_EQ(c.GetTotalDonor(), u"1200"_s);
    EXPECT_EQ(c.GetTotalDonorCash(), u"500"_s);
    EXPECT_EQ(c.GetTotalDonorNonCash(), u"700"_s);
    EXPECT_EQ(c.GetTotalOther(), u"43"_s);
    EXPECT_EQ(c.GetTotalOtherCash(), u"3"_s);
    EXPECT_EQ(c.GetTotalOtherNonCash(), u"40"_s);
    EXPECT_EQ(c.GetTotalCash(), u"503"_s);
    EXPECT_EQ(c.GetTotalNonCash(), u"740"_s);
    // Only the donor-advised row 1 is foreign, so only the donor flag is set.
    EXPECT_TRUE(c.HasForeignDonors());
    EXPECT_FALSE(c.HasForeignOther());

    // A dialog that loads a row on its own counts nothing twice.
    N.csGrantAlloc->LoadRecord(0);
    // LoadRecord runs CalcRecord for one row and does not add it again, so the total is still
    // 1243.
    EXPECT_EQ(c.GetTotalGrants(), u"1243"_s);
}

TEST_F(LineCalculators, GrantTotalsAreEmptyWhenNothingIsGranted)
{
    // An empty grid gives null strings, not "0".
    N.csGrantAlloc->CalcTotals();
    EXPECT_EQ(N.csGrantAlloc->GetTotalGrants(), QString());
    EXPECT_EQ(N.csGrantAlloc->GetTotalNonCash(), QString());
}

// ---------------------------------------------------------------- other expenses and program services

TEST_F(LineCalculators, OtherExpensesAndFeesAreSplitOnlyByOrganizationsThatSplitOnTheFullForm)
{
    struct TCase {
        const char16_t* Status;
        bool EZ;
        bool Split;
    };
    // Status, form kind, and whether the split applies. Only the three statuses on the full form
    // split; the same 501(c)(3) on the 990-EZ does not.
    for (const TCase& c : {TCase{u"501(c)(3)", false, true}, TCase{u"501(c)(4)", false, true},
                           TCase{u"4947(a)(1)", false, true}, TCase{u"501(c)(3)", true, false},
                           TCase{u"501(c)(6)", false, false}, TCase{u"501(e)", false, false},
                           TCase{u"", false, false}}) {
        // Other expenses and other fees use the same calculator class, so both are checked in each
        // case.
        for (TclcOthExp* calculator : {N.csOthExp, N.csOthFees}) {
            TCalcSchedule* grid = calculator->Table();
            SCOPED_TRACE(QString::fromUtf16(c.Status).toStdString() + (c.EZ ? " 990-EZ " : " 990 ") +
                         grid->Name().toStdString());
            Status(QString::fromUtf16(c.Status));
            N.ceFile990EZ->SetBoolean(c.EZ);
            // The entered total of 999 disagrees with the columns' 600, so the result shows which
            // one won.
            SetRow(grid, 0, {{u"Total", u"999"}, {u"PrgSrv", u"100"}, {u"Mgt", u"200"}, {u"FundRaise", u"300"}});
            calculator->CalcTotals();
            EXPECT_EQ(calculator->SplitApplies(), c.Split);
            // The split is the preparer's either way; it counts only where it applies.
            EXPECT_EQ(At(grid, 0, u"Total"), c.Split ? u"600"_s : u"999"_s);
            // Column entries are never cleared, whether or not the split applies.
            EXPECT_EQ(At(grid, 0, u"PrgSrv"), u"100"_s);
            EXPECT_EQ(At(grid, 0, u"Mgt"), u"200"_s);
            EXPECT_EQ(At(grid, 0, u"FundRaise"), u"300"_s);
            // Split: the total is 100 + 200 + 300. Not split: the entered 999 stands and is the
            // figure.
            EXPECT_EQ(calculator->GetTotal(), c.Split ? u"600"_s : u"999"_s);
            // Column totals are reported only where the split applies.
            EXPECT_EQ(calculator->GetTotalPrgSrv(), c.Split ? u"100"_s : QString());
            EXPECT_EQ(calculator->GetTotalMgt(), c.Split ? u"200"_s : QString());
            EXPECT_EQ(calculator->GetTotalFundRs(), c.Split ? u"300"_s : QString());
        }
    }
}

TEST_F(LineCalculators, OtherExpenseTotalsBelowZeroReadEmpty)
{
    Status(u"501(c)(6)"_s);
    SetRow(N.soOthFees, 0, {{u"Total", u"-50"}});
    N.csOthFees->CalcTotals();
    // The raw total keeps the negative amount.
    EXPECT_EQ(N.csOthFees->FTotTotal, -50);
    // The getter shows only a total above zero.
    EXPECT_EQ(N.csOthFees->GetTotal(), QString());
}

TEST_F(LineCalculators, OtherProgramServicesBelongToTheOrganizationsThatReportThem)
{
    SetRow(N.soOthPrgSrv, 0, {{u"Desc", u"Tutoring"}, {u"Grants", u"1000"}, {u"Exp", u"4000"}});
    SetRow(N.soOthPrgSrv, 1, {{u"Desc", u"Meals"}, {u"Exp", u"250"}});

    // This status reports the other programs' figures.
    Status(u"4947(a)(1)"_s);
    N.csOthPrgSrv->CalcTotals();
    EXPECT_EQ(N.cc2IIIGrantsE->Text(), u"1000"_s);
    // Expenses are 4000 + 250. Grants come only from row 0.
    EXPECT_EQ(N.cc2IIIExpensesE->Text(), u"4250"_s);

    // Other organizations, and one whose status is not chosen yet, report no
    // totals; the rows stay as entered.
    for (const char16_t* status : {u"501(c)(6)", u""}) {
        SCOPED_TRACE(QString::fromUtf16(status).toStdString());
        // The return lines the last case wrote must be emptied, not left standing.
        Status(QString::fromUtf16(status));
        N.csOthPrgSrv->CalcTotals();
        EXPECT_TRUE(N.cc2IIIGrantsE->IsEmpty());
        EXPECT_TRUE(N.cc2IIIExpensesE->IsEmpty());
        EXPECT_EQ(At(N.soOthPrgSrv, 0, u"Grants"), u"1000"_s);
        EXPECT_EQ(At(N.soOthPrgSrv, 0, u"Exp"), u"4000"_s);
        EXPECT_EQ(At(N.soOthPrgSrv, 1, u"Exp"), u"250"_s);
    }
}

// ---------------------------------------------------------------- compensation and contractors

TEST_F(LineCalculators, OverOneHundredThousandMeansMoreThanIt)
{
    // The threshold is exclusive: 100000 does not count and 100001 does. An empty amount counts as
    // nothing.
    for (const auto& [comp, over] : {std::pair{u"100000", 0}, std::pair{u"100001", 1}, std::pair{u"", 0}}) {
        SCOPED_TRACE(QString::fromUtf16(comp).toStdString());
        SetRow(N.soEmpComp, 0, {{u"Comp", comp}});
        SetRow(N.soContractor, 0, {{u"Comp", comp}});
        N.csEmpComp->CalcTotals();
        N.csContractor->CalcTotals();
        // Counts are written with QString::number, so zero shows as "0".
        EXPECT_EQ(N.csEmpComp->GetNumOver100G(), QString::number(over));
        EXPECT_EQ(N.csContractor->GetNumOver100K(), QString::number(over));
    }
}

TEST_F(LineCalculators, CompensationTotalsAndManagementShare)
{
    Status(u"501(c)(3)"_s);
    // Management takes what program and fundraising leave: 150000 - 90000 - 10000 = 50000.
    SetRow(N.soEmpComp, 0, {{u"Comp", u"150000"}, {u"PrgSrvComp", u"90000"}, {u"FundRsComp", u"10000"},
                            {u"RelatedComp", u"5000"}, {u"OtherComp", u"12000"}, {u"BigBucks", u"Y"}});
    // Program takes all 40000, leaving a management share of 0, which reads blank.
    SetRow(N.soEmpComp, 1, {{u"Comp", u"40000"}, {u"PrgSrvComp", u"40000"}});
    N.csEmpComp->CalcTotals();
    const TclcEmpComp& c = *N.csEmpComp;
    EXPECT_EQ(At(N.soEmpComp, 0, u"MgtComp"), u"50000"_s);
    EXPECT_EQ(At(N.soEmpComp, 1, u"MgtComp"), QString());
    EXPECT_EQ(c.GetTotalComp(), u"190000"_s);
    EXPECT_EQ(c.GetPrgSrv(), u"130000"_s);
    EXPECT_EQ(c.GetMgtComp(), u"50000"_s);
    EXPECT_EQ(c.GetFundRsComp(), u"10000"_s);
    EXPECT_EQ(c.GetTotalRelatedComp(), u"5000"_s);
    EXPECT_EQ(c.GetTotalOtherComp(), u"12000"_s);
    // The one row marked BigBucks.
    EXPECT_EQ(c.GetNumOfHighestPaid(), u"1"_s);
    EXPECT_EQ(c.GetNumOver100G(), u"1"_s);

    // Organizations that do not split their expenses have no management column.
    Status(u"501(c)(6)"_s);
    // The same rows under a status that does not split expenses.
    N.csEmpComp->CalcTotals();
    // The management cell the calculator wrote earlier is cleared.
    EXPECT_EQ(At(N.soEmpComp, 0, u"MgtComp"), QString());
    EXPECT_EQ(c.GetMgtComp(), QString());
}

TEST_F(LineCalculators, CountsAreAlwaysShownAndAmountsOnlyAboveZero)
{
    N.csEmpComp->CalcTotals();
    N.csContractor->CalcTotals();
    EXPECT_EQ(N.csEmpComp->GetTotalComp(), QString());
    // An empty grid still shows its counts as "0", but its amounts stay blank.
    EXPECT_EQ(N.csEmpComp->GetNumOfHighestPaid(), u"0"_s);
    EXPECT_EQ(N.csContractor->GetTotal(), QString());
    EXPECT_EQ(N.csContractor->GetNumOver100K(), u"0"_s);
}

TEST_F(LineCalculators, ScheduleJFiguresNeedExactlyOneLinePerPerson)
{
    SetRow(N.soEmpComp, 0, {{u"Comp", u"112500"}, {u"RelatedComp", u"20000"}});
    // The person's embedded Schedule J grid.
    TCalcSchedule* schJ = N.soEmpComp->GetEmbSch(0, 0);
    SetRow(schJ, 0, {{u"BonusOrg", u"5000"}, {u"OtherOrg", u"1000"}, {u"DeferCompOrg", u"4500"},
                     {u"NonTaxBeneOrg", u"9700"}, {u"BonusRel", u"2000"}});
    N.csEmpComp->CalcTotals();
    // Base pay = W-2 112500 - bonus 5000 - other 1000 = 106500.
    EXPECT_EQ(At(schJ, 0, u"BaseOrg"), u"106500"_s);
    EXPECT_EQ(At(schJ, 0, u"W2TotalOrg"), u"112500"_s);
    // Sum of the columns: 106500 + 5000 + 1000 + 4500 + 9700 = 126700.
    EXPECT_EQ(At(schJ, 0, u"TotColsOrg"), u"126700"_s);
    // Related organizations: 20000 - 2000 bonus = 18000 base. The column total is back to 20000.
    EXPECT_EQ(At(schJ, 0, u"BaseRel"), u"18000"_s);
    EXPECT_EQ(At(schJ, 0, u"W2TotalRel"), u"20000"_s);
    EXPECT_EQ(At(schJ, 0, u"TotColsRel"), u"20000"_s);

    // Two lines are no one person's figures: none are derived.
    SetRow(N.soEmpComp, 1, {{u"Comp", u"90000"}});
    TCalcSchedule* two = N.soEmpComp->GetEmbSch(1, 0);
    SetRow(two, 0, {{u"BonusOrg", u"1000"}});
    SetRow(two, 1, {{u"BonusOrg", u"2000"}});
    // Row 1 has two Schedule J lines. Neither is derived, and the first person's single line is
    // still derived.
    N.csEmpComp->CalcTotals();
    for (int row : {0, 1}) {
        EXPECT_EQ(At(two, row, u"BaseOrg"), QString());
        EXPECT_EQ(At(two, row, u"TotColsOrg"), QString());
    }
}

TEST_F(LineCalculators, CompensationRolloverKeepsThePeopleAndLastYearsScheduleJTotals)
{
    SetRow(N.soEmpComp, 0, {{u"TypeOfName", u"Person's Name:"}, {u"Name", u"Maria Alvarez"},
                            {u"Title", u"Executive Director"}, {u"AvgHrs", u"45"}, {u"Officer", u"Y"},
                            {u"BigBucks", u"Y"}, {u"Comp", u"112500"}, {u"PrgSrvComp", u"56250"},
                            {u"RelatedComp", u"3000"}, {u"EZBenefits", u"800"}});
    // With no related bonus, Schedule J totals become 107500 base + 5000 + 4500 = 117000, and
    // related is 3000.
    SetRow(N.soEmpComp->GetEmbSch(0, 0), 0, {{u"BonusOrg", u"5000"}, {u"DeferCompOrg", u"4500"}});
    SetRow(N.soEmpComp, 1, {{u"Name", u"Two lines"}, {u"Comp", u"1"}});
    // Two lines, so nothing is derived. The entered 11 and 12 stay for the rollover to carry.
    SetRow(N.soEmpComp->GetEmbSch(1, 0), 0, {{u"TotColsOrg", u"11"}, {u"TotColsRel", u"12"}});
    SetRow(N.soEmpComp->GetEmbSch(1, 0), 1, {{u"TotColsOrg", u"21"}});
    SetRow(N.soEmpComp, 2, {{u"Name", u"No Schedule J"}, {u"Comp", u"5"}});
    // Rollover reads the Schedule J totals, so the calculation runs before it.
    N.csEmpComp->CalcTotals();
    N.csEmpComp->Rollover();

    EXPECT_EQ(At(N.soEmpComp, 0, u"Name"), u"Maria Alvarez"_s);
    EXPECT_EQ(At(N.soEmpComp, 0, u"Title"), u"Executive Director"_s);
    EXPECT_EQ(At(N.soEmpComp, 0, u"AvgHrs"), u"45"_s);
    EXPECT_EQ(At(N.soEmpComp, 0, u"Officer"), u"Y"_s);
    EXPECT_EQ(At(N.soEmpComp, 0, u"BigBucks"), u"Y"_s);
    for (const char16_t* cleared : {u"Comp", u"PrgSrvComp", u"MgtComp", u"RelatedComp", u"EZBenefits"})
        EXPECT_EQ(At(N.soEmpComp, 0, QStringView(cleared)), QString()) << QString::fromUtf16(cleared).toStdString();

    TCalcSchedule* schJ = N.soEmpComp->GetEmbSch(0, 0);
    // Last year's totals come from this year's 117000 and 3000.
    EXPECT_EQ(At(schJ, 0, u"PrevOrg"), u"117000"_s);
    EXPECT_EQ(At(schJ, 0, u"PrevRel"), u"3000"_s);
    for (const char16_t* cleared : {u"BonusOrg", u"BaseOrg", u"TotColsOrg", u"DeferCompOrg", u"TotColsRel"})
        EXPECT_EQ(At(schJ, 0, QStringView(cleared)), QString()) << QString::fromUtf16(cleared).toStdString();

    // A person of several lines carries the first line's totals.
    TCalcSchedule* two = N.soEmpComp->GetEmbSch(1, 0);
    // With several lines, only the first line's totals carry forward.
    EXPECT_EQ(At(two, 0, u"PrevOrg"), u"11"_s);
    EXPECT_EQ(At(two, 0, u"PrevRel"), u"12"_s);
    // Rollover adds no Schedule J line for a person who had none.
    EXPECT_EQ(N.soEmpComp->GetEmbSch(2, 0)->RowCount(), 0);
}

TEST_F(LineCalculators, ContractorsRollOverWithoutTheirCompensation)
{
    // Comp is summed and rolled; OthComp is kept on rollover.
    SetRow(N.soContractor, 0, {{u"Name", u"Harbor Refrigeration"}, {u"Services", u"Repairs"}, {u"Comp", u"118400"},
                               {u"OthComp", u"50"}});
    N.csContractor->CalcTotals();
    EXPECT_EQ(N.csContractor->GetTotal(), u"118400"_s);
    N.csContractor->Rollover();
    // Only the compensation is cleared. The contractor and the other fields stay for next year.
    EXPECT_EQ(At(N.soContractor, 0, u"Comp"), QString());
    EXPECT_EQ(At(N.soContractor, 0, u"Name"), u"Harbor Refrigeration"_s);
    EXPECT_EQ(At(N.soContractor, 0, u"OthComp"), u"50"_s);
}

// ---------------------------------------------------------------- revenue and accomplishments

TEST_F(LineCalculators, RevenueByBusinessCodeExcludesWhatIsNeitherRelatedNorUnrelated)
{
    // Excluded takes the rest: 48600 - 40000 - 600 = 8000.
    SetRow(N.soPrgSrvRev, 0, {{u"Description", u"Fees"}, {u"BusCode", u"624210"}, {u"Total", u"48600"},
                              {u"Rl", u"40000"}, {u"Un", u"600"}});
    // A negative total with no split: its excluded amount is -100.
    SetRow(N.soPrgSrvRev, 1, {{u"Description", u"Refund"}, {u"Total", u"-100"}});
    N.csPrgSrvRev->CalcTotals();
    EXPECT_EQ(At(N.soPrgSrvRev, 0, u"Ex"), u"8000"_s);
    EXPECT_EQ(N.csPrgSrvRev->GetTotal(), u"48500"_s);
    EXPECT_EQ(N.csPrgSrvRev->GetTotalRl(), u"40000"_s);
    EXPECT_EQ(N.csPrgSrvRev->GetTotalUn(), u"600"_s);
    // 8000 + (-100): the refund lowers the excluded total.
    EXPECT_EQ(N.csPrgSrvRev->GetTotalEx(), u"7900"_s);

    // Keeps each row's description and business code and clears the amounts.
    N.csPrgSrvRev->Rollover();
    EXPECT_EQ(At(N.soPrgSrvRev, 0, u"Description"), u"Fees"_s);
    EXPECT_EQ(At(N.soPrgSrvRev, 0, u"BusCode"), u"624210"_s);
    for (const char16_t* cleared : {u"Total", u"Rl", u"Un", u"Ex"})
        EXPECT_EQ(At(N.soPrgSrvRev, 0, QStringView(cleared)), QString());
    N.csPrgSrvRev->CalcTotals();
    // With every amount cleared, the total reads blank rather than "0".
    EXPECT_EQ(N.csPrgSrvRev->GetTotal(), QString());  // non-zero or empty
}

TEST_F(LineCalculators, AccomplishmentsNetRevenueAgainstExpense)
{
    SetRow(N.sopsaExemptPurpose, 0, {{u"Expense", u"2078400"}, {u"Revenue", u"48600"}});
    SetRow(N.sopsaExemptPurpose, 1, {{u"Expense", u"441210"}, {u"Grants", u"25000"}, {u"Revenue", u"6400"}});
    N.cspsaExemptPurpose->CalcTotals();
    // Net = revenue 48600 - expense 2078400.
    EXPECT_EQ(At(N.sopsaExemptPurpose, 0, u"Net"), u"-2029800"_s);
    EXPECT_EQ(N.cspsaExemptPurpose->GetTotalExpense(), u"2519610"_s);
    EXPECT_EQ(N.cspsaExemptPurpose->GetTotalGrants(), u"25000"_s);
    EXPECT_EQ(N.cspsaExemptPurpose->GetTotalRevenue(), u"55000"_s);
}

// ---------------------------------------------------------------- 64-bit totals

TEST_F(LineCalculators, TotalsPastTwoBillionDoNotWrap)
{
    Status(u"501(c)(3)"_s);
    for (int row : {0, 1}) {
        // Two rows of two billion sum to four billion, past the 32-bit range.
        SetRow(N.soPrgSrvRev, row, {{u"Total", u"2000000000"}});
        SetRow(N.soEmpComp, row, {{u"Comp", u"2000000000"}, {u"PrgSrvComp", u"2000000000"}});
        SetRow(N.soContractor, row, {{u"Comp", u"2000000000"}});
        SetRow(N.soAssetSales, row, {{u"Price", u"2000000000"}});
        SetRow(N.soOthPrgSrv, row, {{u"Exp", u"2000000000"}});
        SetRow(N.sopsaExemptPurpose, row, {{u"Expense", u"2000000000"}});
        SetRow(N.soOthExp, row, {{u"PrgSrv", u"2000000000"}});
    }
    N.csPrgSrvRev->CalcTotals();
    N.csEmpComp->CalcTotals();
    N.csContractor->CalcTotals();
    N.csAssetSales->CalcTotals();
    N.csOthPrgSrv->CalcTotals();
    N.cspsaExemptPurpose->CalcTotals();
    N.csOthExp->CalcTotals();
    // For this amount the sales net is the price alone, since no cost is entered.
    const QString four = u"4000000000"_s;
    EXPECT_EQ(N.csPrgSrvRev->GetTotal(), four);
    EXPECT_EQ(N.csEmpComp->GetTotalComp(), four);
    EXPECT_EQ(N.csEmpComp->GetPrgSrv(), four);
    EXPECT_EQ(N.csContractor->GetTotal(), four);
    EXPECT_EQ(N.ccPg1NetFromSales->Text(), four);
    EXPECT_EQ(N.cc2IIIExpensesE->Text(), four);
    EXPECT_EQ(N.cspsaExemptPurpose->GetTotalExpense(), four);
    EXPECT_EQ(N.csOthExp->GetTotalPrgSrv(), four);

    // Makes sure the statement has its four rows before cells are entered.
    N.csFuncExp->ClientInit(false);
    for (const char16_t* field : {u"OtherSalaries", u"Occupancy"})
        SetRow(N.soFuncExp, TclcFuncExp::RowPrgSrv, {{field, u"2000000000"}});
    N.csFuncExp->CalcTotals();
    // 2000000000 + 2000000000 entered, plus the other expenses' program column of 4000000000
    // carried into the "Other" line.
    EXPECT_EQ(At(N.soFuncExp, TclcFuncExp::RowPrgSrv, u"Total"), u"8000000000"_s);  // with the other expenses
    EXPECT_EQ(At(N.soFuncExp, TclcFuncExp::RowTotal, u"Total"), u"8000000000"_s);
}

// ---------------------------------------------------------------- functional expenses

class FunctionalExpenses : public LineCalculators {
protected:
    // Each test starts with the statement's four rows in place.
    void SetUp() override { N.csFuncExp->ClientInit(false); }
    QString Cell(int row, QStringView field) { return At(N.soFuncExp, row, field); }
    void Enter(int row, TValues values) { SetRow(N.soFuncExp, row, values); }
};

TEST_F(FunctionalExpenses, ClientInitGivesTheGridItsFourColumns)
{
    // A second ClientInit, even with the rollover flag, keeps four rows rather than adding more.
    EXPECT_EQ(N.soFuncExp->RowCount(), 4);
    N.csFuncExp->ClientInit(true);
    EXPECT_EQ(N.soFuncExp->RowCount(), 4);
    // The expense lines that make up the totals, without fees for services and without the total
    // line.
    EXPECT_EQ(N.csFuncExp->slFields.size(), 31);
    EXPECT_FALSE(N.csFuncExp->slFields.contains(u"FeesForServices"_s));
    EXPECT_FALSE(N.csFuncExp->slFields.contains(u"Total"_s));
}

TEST(FunctionalExpensesGrid, NeverInitializedIsStillTotalled)
{
    // This module never gets ClientInit.
    TDmNClc fresh;
    fresh.ceGenExemptStatus->SetText(u"501(c)(3)"_s);
    // CalcTotals alone gives the grid its four rows.
    fresh.csFuncExp->CalcTotals();
    ASSERT_EQ(fresh.soFuncExp->RowCount(), 4);
    SetRow(fresh.soFuncExp, 1, {{u"Travel", u"10"}});
    fresh.csFuncExp->CalcTotals();
    // The program row's 10 of travel reaches the grand total in row 0.
    EXPECT_EQ(At(fresh.soFuncExp, 0, u"Total"), u"10"_s);
}

TEST_F(FunctionalExpenses, SplittingOrganizationsTotalTheColumnsIntoTheTotalColumn)
{
    Status(u"501(c)(3)"_s);
    // Joint costs and fees for services are entered here, so the totals show they are left out.
    Enter(1, {{u"OtherSalaries", u"562000"}, {u"Occupancy", u"133200"}, {u"JointCosts", u"7000"},
              {u"FeesForServices", u"999"}});
    // Management row.
    Enter(2, {{u"OtherSalaries", u"78400"}, {u"Legal", u"4200"}});
    Enter(3, {{u"OtherSalaries", u"43800"}});
    // depreciation is entered as a total: fundraising takes the rest
    Enter(0, {{u"Depreciation", u"1000"}});
    // With the depreciation total entered in row 0, fundraising is 1000 - 600 - 300 = 100.
    Enter(1, {{u"Depreciation", u"600"}});
    Enter(2, {{u"Depreciation", u"300"}});
    N.csFuncExp->CalcTotals();

    // Row 0 of each line sums its three columns: 562000 + 78400 + 43800.
    EXPECT_EQ(Cell(0, u"OtherSalaries"), u"684200"_s);
    EXPECT_EQ(Cell(0, u"Legal"), u"4200"_s);
    EXPECT_EQ(Cell(0, u"JointCosts"), u"7000"_s);
    // The rest of the depreciation.
    EXPECT_EQ(Cell(3, u"Depreciation"), u"100"_s);
    EXPECT_EQ(Cell(0, u"Depreciation"), u"1000"_s);
    // joint costs and fees for services are no part of any total
    EXPECT_EQ(Cell(1, u"Total"), u"695800"_s);
    EXPECT_EQ(Cell(2, u"Total"), u"82900"_s);
    EXPECT_EQ(Cell(3, u"Total"), u"43900"_s);
    // The grand total is the sum of the three column totals: 695800 + 82900 + 43900.
    EXPECT_EQ(Cell(0, u"Total"), u"822600"_s);
    EXPECT_EQ(N.csFuncExp->FTotal, 822600);
}

// Fundraising takes what the program and management columns leave of the
// depreciation only once the preparer has split it: a total not yet split
// (a return just rolled into its year) is no one column's.
TEST_F(FunctionalExpenses, FundraisingTakesTheRestOfTheDepreciationOnlyOnceItIsSplit)
{
    struct TCase {
        const char* Name;
        const char16_t* Program;
        const char16_t* Management;
        const char16_t* Fundraising;
    };
    // Empty program and management columns mean not split. An entered "0" counts as a split, and a
    // rest of zero shows "0".
    const TCase cases[] = {
        {"not split", u"", u"", u""},
        {"program only", u"700", u"", u"300"},
        {"management only", u"", u"1000", u"0"},
        {"a zero split", u"0", u"", u"1000"},
    };
    Status(u"501(c)(3)"_s);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case enters both columns again, so the previous case's split is cleared.
        Enter(0, {{u"Depreciation", u"1000"}});
        Enter(1, {{u"Depreciation", c.Program}});
        Enter(2, {{u"Depreciation", c.Management}});
        N.csFuncExp->CalcTotals();
        // The rest is written only when either column has an entry.
        EXPECT_EQ(Cell(3, u"Depreciation"), QString::fromUtf16(c.Fundraising));
        EXPECT_EQ(Cell(0, u"Depreciation"), u"1000"_s) << "the total is the preparer's";
    }
}

TEST_F(FunctionalExpenses, AColumnWithOnlyAZeroTotalsZeroAndAnEmptyOneStaysBlank)
{
    Status(u"501(c)(3)"_s);
    // An entered zero.
    Enter(2, {{u"Travel", u"0"}});
    N.csFuncExp->CalcTotals();
    // A column whose only entry is zero totals a shown "0", and so does row 0. The columns with
    // nothing stay blank.
    EXPECT_EQ(Cell(2, u"Total"), u"0"_s);
    EXPECT_EQ(Cell(0, u"Total"), u"0"_s);
    EXPECT_EQ(Cell(1, u"Total"), QString());
    EXPECT_EQ(Cell(3, u"Total"), QString());
}

TEST_F(FunctionalExpenses, TransfersFromTheOtherGridsIntoTheColumnsWhenSplit)
{
    Status(u"501(c)(3)"_s);
    // Membership benefits add up to 500 and go to the program column's Benefits line.
    N.ceMemBeneDeath->SetText(u"400"_s);
    N.ceMemBeneAmount2->SetText(u"100"_s);
    SetRow(N.soOthFees, 0, {{u"PrgSrv", u"6300"}, {u"Mgt", u"4200"}, {u"FundRaise", u"2100"}});
    SetRow(N.soOthExp, 0, {{u"PrgSrv", u"1480200"}, {u"Mgt", u"2300"}});
    // Other fees and other expenses are calculated before the statement, which takes their column
    // totals.
    N.csOthFees->CalcTotals();
    N.csOthExp->CalcTotals();
    N.csFuncExp->CalcTotals();

    EXPECT_EQ(N.ccMemBeneTot->Text(), u"500"_s);
    // The benefit total lands in the program column.
    EXPECT_EQ(Cell(1, u"Benefits"), u"500"_s);
    EXPECT_EQ(Cell(0, u"Benefits"), u"500"_s);
    EXPECT_EQ(Cell(1, u"OtherFees"), u"6300"_s);
    EXPECT_EQ(Cell(2, u"OtherFees"), u"4200"_s);
    EXPECT_EQ(Cell(3, u"OtherFees"), u"2100"_s);
    EXPECT_EQ(Cell(0, u"OtherFees"), u"12600"_s);
    EXPECT_EQ(Cell(1, u"Other"), u"1480200"_s);
    // The other expenses have no fundraising entry, so that cell stays blank.
    EXPECT_EQ(Cell(3, u"Other"), QString());
    EXPECT_EQ(Cell(0, u"Other"), u"1482500"_s);
}

TEST_F(FunctionalExpenses, OrganizationsThatDoNotSplitFillOnlyTheTotalColumn)
{
    // Under this status there is no split, so the statement fills only row 0.
    Status(u"501(c)(6)"_s);
    N.ceMemBeneUnemploy->SetText(u"250"_s);
    SetRow(N.soEmpComp, 0, {{u"Comp", u"90000"}});
    SetRow(N.soOthExp, 0, {{u"Total", u"3000"}});
    SetRow(N.soOthFees, 0, {{u"Total", u"700"}});
    N.csEmpComp->CalcTotals();
    N.csOthExp->CalcTotals();
    N.csOthFees->CalcTotals();
    Enter(0, {{u"Travel", u"50"}});
    // This program-column entry is kept but counted nowhere.
    Enter(1, {{u"Travel", u"9"}});  // a column entry of an earlier status is not totalled
    N.csFuncExp->CalcTotals();

    EXPECT_EQ(Cell(0, u"Benefits"), u"250"_s);
    EXPECT_EQ(Cell(0, u"OfficerComp"), u"90000"_s);
    EXPECT_EQ(Cell(0, u"Other"), u"3000"_s);
    EXPECT_EQ(Cell(0, u"OtherFees"), u"700"_s);
    EXPECT_EQ(Cell(0, u"Travel"), u"50"_s);
    // 250 + 90000 + 3000 + 700 + 50. The 9 in the program row is not included.
    EXPECT_EQ(Cell(0, u"Total"), u"94000"_s);
    for (int row : {1, 2, 3})
        EXPECT_EQ(Cell(row, u"Total"), QString()) << row;
}

// ---------------------------------------------------------------- entries that do not apply

// What makes the split of other expenses and fees, or the other programs'
// figures, stop applying to a full Form 990 of a 501(c)(3).
struct TSwitch {
    const char* Name;
    const char16_t* Status;
    bool EZ;
    bool ProgramsReported;  // the status still reports the other programs' figures
};

// Gives gtest a readable name for each parameter in its messages.
void PrintTo(const TSwitch& s, std::ostream* out) { *out << s.Name; }

class EntriesThatDoNotApply : public testing::TestWithParam<TSwitch> {
protected:
    void SetUp() override
    {
        // The full form, with a 501(c)(3) status set by Apply, so the split applies while the rows
        // are entered.
        N->ceGenReturnType->SetText(u"990"_s);
        Apply();
        SetRow(N->soOthExp, 0, {{u"Desc", u"Printing"}, {u"PrgSrv", u"100"}, {u"Mgt", u"200"}, {u"FundRaise", u"300"}});
        SetRow(N->soOthFees, 0,
               {{u"Desc", u"Payroll service"}, {u"PrgSrv", u"40"}, {u"Mgt", u"50"}, {u"FundRaise", u"60"}});
        SetRow(N->soOthPrgSrv, 0, {{u"Desc", u"Tutoring"}, {u"Grants", u"1000"}, {u"Exp", u"4000"}});
        // Figures every total while the split applies, so each grid's totals start as the
        // calculator's own.
        Recalculate();
    }
    void Apply()
    {
        N->ceGenExemptStatus->SetText(u"501(c)(3)"_s);
        N->ceFile990EZ->SetBoolean(false);
    }
    void Recalculate()
    {
        // Recalculates the way the module does after a load: rows first, then all schedules, then
        // the whole return.
        N->csFuncExp->ClientInit(false);
        // Each grid's calculator runs before RecalcAll.
        N->CalculateAllSchedules(nullptr);
        N->RecalcAll();
    }
    QString Func(int row, QStringView field) { return At(N->soFuncExp, row, field); }
    void ExpectEntriesKept()
    {
        EXPECT_EQ(At(N->soOthExp, 0, u"PrgSrv"), u"100"_s);
        EXPECT_EQ(At(N->soOthExp, 0, u"Mgt"), u"200"_s);
        EXPECT_EQ(At(N->soOthExp, 0, u"FundRaise"), u"300"_s);
        EXPECT_EQ(At(N->soOthFees, 0, u"PrgSrv"), u"40"_s);
        EXPECT_EQ(At(N->soOthFees, 0, u"Mgt"), u"50"_s);
        EXPECT_EQ(At(N->soOthFees, 0, u"FundRaise"), u"60"_s);
        EXPECT_EQ(At(N->soOthPrgSrv, 0, u"Grants"), u"1000"_s);
        EXPECT_EQ(At(N->soOthPrgSrv, 0, u"Exp"), u"4000"_s);
    }
    void ExpectLeftOut(const TSwitch& s, const QString& otherExpenses)
    {
        for (const TclcOthExp* grid : {N->csOthExp, N->csOthFees}) {
            // While the switch holds, neither grid reports column totals.
            EXPECT_EQ(grid->GetTotalPrgSrv(), QString());
            EXPECT_EQ(grid->GetTotalMgt(), QString());
            EXPECT_EQ(grid->GetTotalFundRs(), QString());
        }
        EXPECT_EQ(N->csOthExp->GetTotal(), otherExpenses);
        if (s.EZ) {
            EXPECT_EQ(N->cePgZ1OtherExp->Text(), otherExpenses);
        } else {
            // The statement of functional expenses has its total column only.
            EXPECT_EQ(Func(TclcFuncExp::RowTotal, u"Other"), otherExpenses);
            // The fees' columns sum to 40 + 50 + 60 = 150, which now stands as an entered total.
            EXPECT_EQ(Func(TclcFuncExp::RowTotal, u"OtherFees"), u"150"_s);
            for (int row = TclcFuncExp::RowPrgSrv; row <= TclcFuncExp::RowFundRs; ++row) {
                EXPECT_EQ(Func(row, u"Other"), QString()) << row;
                EXPECT_EQ(Func(row, u"OtherFees"), QString()) << row;
                EXPECT_EQ(Func(row, u"Total"), QString()) << row;
            }
        }
        // Only the statuses marked to report them keep the other programs' lines.
        EXPECT_EQ(N->cc2IIIGrantsE->Text(), s.ProgramsReported ? u"1000"_s : QString());
        EXPECT_EQ(N->cc2IIIExpensesE->Text(), s.ProgramsReported ? u"4000"_s : QString());
    }

    TExemptBed Bed;
    // Held through a unique_ptr, which SaveAndReopen takes.
    std::unique_ptr<TDmNClc> N = std::make_unique<TDmNClc>();
};

TEST_P(EntriesThatDoNotApply, AreKeptOutOfTheFiguresAndCountAgainWhenTheyApply)
{
    const TSwitch& s = GetParam();
    // SetUp's split: 100 + 200 + 300.
    ASSERT_EQ(At(N->soOthExp, 0, u"Total"), u"600"_s);
    ASSERT_EQ(Func(TclcFuncExp::RowMgt, u"Other"), u"200"_s);

    // Changes the status and form kind to the ones under test.
    N->ceGenExemptStatus->SetText(QString::fromUtf16(s.Status));
    N->ceFile990EZ->SetBoolean(s.EZ);
    Recalculate();
    ExpectEntriesKept();
    // The total last figured stands as the entry it now is.
    EXPECT_EQ(At(N->soOthExp, 0, u"Total"), u"600"_s);
    // The fees' last total, 150, is kept as an entry too.
    EXPECT_EQ(At(N->soOthFees, 0, u"Total"), u"150"_s);
    ExpectLeftOut(s, u"600"_s);

    {
        SCOPED_TRACE("saved and opened again");
        // After reopening, the kept totals and the left-out columns must survive the file.
        Bed.SaveAndReopen(N);
        Recalculate();
        ExpectEntriesKept();
        ExpectLeftOut(s, u"600"_s);
    }

    // A total of the preparer's own is the figure while the split does not apply.
    N->soOthExp->GetSchItem(0, u"Total")->SetText(u"650"_s);
    Recalculate();
    // The preparer's own total is kept as entered and becomes the figure.
    EXPECT_EQ(At(N->soOthExp, 0, u"Total"), u"650"_s);
    ExpectLeftOut(s, u"650"_s);

    Apply();
    Recalculate();
    ExpectEntriesKept();
    // Once the split applies again, the total follows its columns, and the 650 gives way to 600.
    EXPECT_EQ(At(N->soOthExp, 0, u"Total"), u"600"_s);
    EXPECT_EQ(At(N->soOthFees, 0, u"Total"), u"150"_s);
    EXPECT_EQ(Func(TclcFuncExp::RowPrgSrv, u"Other"), u"100"_s);
    EXPECT_EQ(Func(TclcFuncExp::RowMgt, u"Other"), u"200"_s);
    EXPECT_EQ(Func(TclcFuncExp::RowFundRs, u"Other"), u"300"_s);
    EXPECT_EQ(Func(TclcFuncExp::RowFundRs, u"OtherFees"), u"60"_s);
    EXPECT_EQ(Func(TclcFuncExp::RowTotal, u"Other"), u"600"_s);
    // Management: other expenses 200 + other fees 50.
    EXPECT_EQ(Func(TclcFuncExp::RowMgt, u"Total"), u"250"_s);
    EXPECT_EQ(N->cc2IIIGrantsE->Text(), u"1000"_s);
    EXPECT_EQ(N->cc2IIIExpensesE->Text(), u"4000"_s);
}

TEST_P(EntriesThatDoNotApply, TotalsEnteredMeanwhileWaitToBeSplit)
{
    const TSwitch& s = GetParam();
    // Only the full form has a statement of functional expenses, so only it gets the travel entry.
    const bool partIX = !s.EZ;  // the short form has no statement of functional expenses
    N->ceGenExemptStatus->SetText(QString::fromUtf16(s.Status));
    N->ceFile990EZ->SetBoolean(s.EZ);
    Recalculate();
    // Entered while the columns do not apply: totals only.
    SetRow(N->soOthExp, 1, {{u"Desc", u"Insurance"}, {u"Total", u"75"}});
    // Travel is entered in the total column only.
    if (partIX)
        N->soFuncExp->GetSchItem(TclcFuncExp::RowTotal, u"Travel")->SetText(u"50"_s);
    Recalculate();
    // Row 0's 600 plus the new row's 75, which is a figure while the split does not apply.
    EXPECT_EQ(N->csOthExp->GetTotal(), u"675"_s);
    if (partIX) {
        // Other 675 + other fees 150 + travel 50.
        EXPECT_EQ(Func(TclcFuncExp::RowTotal, u"Total"), u"875"_s);
    }

    Bed.SaveAndReopen(N);
    Apply();
    Recalculate();
    // Kept as entered, and in no figure: the columns hold nothing of them.
    EXPECT_EQ(At(N->soOthExp, 1, u"Total"), u"75"_s);
    // After the switch back, the 75 is kept but left out: only row 0's 600 counts.
    EXPECT_EQ(N->csOthExp->GetTotal(), u"600"_s);
    EXPECT_EQ(Func(TclcFuncExp::RowTotal, u"Other"), u"600"_s);
    if (partIX) {
        EXPECT_EQ(Func(TclcFuncExp::RowTotal, u"Travel"), u"50"_s);
        // 600 + 150. The 50 of travel still shows in its cell but is not summed.
        EXPECT_EQ(Func(TclcFuncExp::RowTotal, u"Total"), u"750"_s);
        EXPECT_EQ(N->ceSumOthExp->Text(), u"750"_s);
        EXPECT_EQ(N->ceSumTotExp->Text(), u"750"_s);
    }

    // Split, they count; their split cleared again, the totals follow it.
    N->soOthExp->GetSchItem(1, u"Mgt")->SetText(u"75"_s);
    // Management travel is entered, so the line is split and its total becomes the calculator's
    // own.
    N->soFuncExp->GetSchItem(TclcFuncExp::RowMgt, u"Travel")->SetText(u"50"_s);
    Recalculate();
    // Management column: 200 + the newly split 75.
    EXPECT_EQ(N->csOthExp->GetTotalMgt(), u"275"_s);
    EXPECT_EQ(Func(TclcFuncExp::RowTotal, u"Travel"), u"50"_s);
    // 675 + 150 + 50: both entries count again.
    EXPECT_EQ(Func(TclcFuncExp::RowTotal, u"Total"), u"875"_s);
    EXPECT_EQ(N->ceSumOthExp->Text(), u"875"_s);
    N->soOthExp->GetSchItem(1, u"Mgt")->SetText(QString());
    N->soFuncExp->GetSchItem(TclcFuncExp::RowMgt, u"Travel")->SetText(QString());
    Recalculate();
    // The split is cleared again, and the total, now the calculator's own, follows its columns to
    // empty.
    EXPECT_EQ(At(N->soOthExp, 1, u"Total"), QString());
    EXPECT_EQ(Func(TclcFuncExp::RowTotal, u"Travel"), QString());
    // Back to 600 + 150.
    EXPECT_EQ(Func(TclcFuncExp::RowTotal, u"Total"), u"750"_s);
}

TEST(EnteredTotals, OfAnotherReturnAreNotTakenForTheLastReturnsFigures)
{
    // The last return summed its travel to 50; the next one opened in the
    // same session holds 50 of travel entered before a status was chosen.
    TExemptBed bed;
    // One module is used for two returns, loaded one after the other.
    auto n = std::make_unique<TDmNClc>();
    n->ceGenReturnType->SetText(u"990"_s);
    n->csFuncExp->ClientInit(false);
    // Travel is entered in the total column with no status chosen, then saved with that entry.
    n->soFuncExp->GetSchItem(TclcFuncExp::RowTotal, u"Travel")->SetText(u"50"_s);
    n->SaveF(bed.DataFile(), -1);
    n->ceGenExemptStatus->SetText(u"501(c)(3)"_s);
    // Under 501(c)(3) the calculator sums program travel into the total column, which also reads
    // 50.
    n->soFuncExp->GetSchItem(TclcFuncExp::RowPrgSrv, u"Travel")->SetText(u"50"_s);
    n->RecalcAll();
    ASSERT_EQ(n->soFuncExp->GetSchItem(TclcFuncExp::RowTotal, u"Travel")->Text(), u"50"_s);

    // The saved return's 50 is its entry, not the previous return's sum, even though the two texts
    // match.
    n->LoadF(bed.DataFile());
    n->csFuncExp->ClientInit(false);
    n->ceGenExemptStatus->SetText(u"501(c)(3)"_s);
    n->RecalcAll();
    EXPECT_EQ(n->soFuncExp->GetSchItem(TclcFuncExp::RowTotal, u"Travel")->Text(), u"50"_s);
    // The loaded total waits to be split and is not made to follow the empty columns.
    EXPECT_TRUE(n->csFuncExp->LeftOut(u"Travel"_s));
}

// Five switches. Only a 501(c)(3) on the 990-EZ still reports the other programs, and the lambda
// names each test by the switch's Name.
INSTANTIATE_TEST_SUITE_P(Switches, EntriesThatDoNotApply,
                         testing::Values(TSwitch{"Form990EZ", u"501(c)(3)", true, true},
                                         TSwitch{"TradeAssociation", u"501(c)(6)", false, false},
                                         TSwitch{"NoStatusChosen", u"", false, false},
                                         TSwitch{"Section501e", u"501(e)", false, false},
                                         TSwitch{"SocialClubOn990EZ", u"501(c)(7)", true, false}),
                         [](const testing::TestParamInfo<TSwitch>& info) { return std::string(info.param.Name); });

}  // namespace
