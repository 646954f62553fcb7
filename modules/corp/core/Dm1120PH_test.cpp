#include "modules/corp/core/Dm1120PH.h"

#include "host/runtime/calc/CalcFileBytes.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/DmCCalc.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// C is declared before P, so the page-1 module is built before the Schedule PH module; the
// constructor body then sets the year and the holding company answer, without which Calc1120PH
// leaves the schedule blank.
struct PHBed {
    // 2023 is a year the tax computes for; a test that needs another year passes its own.
    explicit PHBed(int year = 2023)
    {
        C.SetReturnYear(year);
        C.cePg1HoldingCo->SetText(u"Y"_s);
    }
    TDmCClc C;
    TDm1120PH P;
};

// Appends one row per value and types that value into the named column, so the row count grows by
// the value count and the rows' other columns stay empty.
void PHAddRows(TCalcSchedule* grid, QStringView column, const QStringList& values)
{
    for (const QString& value : values)
        grid->GetSchItem(grid->AddRow(), column)->SetText(value);
}

}  // namespace

TEST(Dm1120PH, TwentyPercentOfUndistributedIncome)
{
    struct Case {
        const char* Name;
        QString BeforeNol, Charitable, Nol, DivPaid, ConsentDiv, EndOfYearDiv;
        QString NetIncome, DivLimit, Undistributed, Tax;
    };
    // The expected figures trace as follows: 90000 + 10000 of contributions gives 100000; 100000 −
    // 30000 paid − 20000 consent gives 50000, while the limit is 20 % of the dividends paid alone,
    // 30000 × 0.2 = 6000; 90000 paid gives 18000, held to the 10000 of net income; 10000 against a
    // loss of 25000 gives 0. The tax is 20 % of the undistributed income in every case.
    const Case cases[] = {
        {"plain", u"100000"_s, {}, {}, {}, {}, {}, u"100000"_s, u"0"_s, u"100000"_s, u"20000"_s},
        {"contributions added back", u"90000"_s, u"10000"_s, {}, {}, {}, {}, u"100000"_s, u"0"_s, u"100000"_s,
         u"20000"_s},
        {"dividends paid, consent dividends deducted only", u"100000"_s, {}, {}, u"30000"_s, u"20000"_s, {},
         u"50000"_s, u"6000"_s, u"50000"_s, u"10000"_s},
        {"dividend limit is 20 % of the dividends paid", u"100000"_s, {}, {}, u"30000"_s, {}, {}, u"70000"_s,
         u"6000"_s, u"70000"_s, u"14000"_s},
        {"dividend limit is the net income when smaller", u"100000"_s, {}, {}, u"90000"_s, {}, {}, u"10000"_s,
         u"10000"_s, u"10000"_s, u"2000"_s},
        {"deductions beyond the income", u"10000"_s, {}, u"25000"_s, {}, {}, {}, u"0"_s, u"0"_s, u"0"_s, u"0"_s},
        // Nothing paid during the year: nothing paid after its end counts.
        {"dividends after year end", u"100000"_s, {}, {}, {}, {}, u"40000"_s, u"100000"_s, u"0"_s, u"100000"_s,
         u"20000"_s},
        {"nothing entered", {}, {}, {}, {}, {}, {}, {}, {}, {}, {}},
    };
    // A fresh bed per case keeps one case's entries out of the next.
    for (const Case& c : cases) {
        PHBed bed;
        bed.C.cePg1BeforeNetOpLoss->SetText(c.BeforeNol);
        bed.C.cePg1Charitable->SetText(c.Charitable);
        bed.P.cePHNOL->SetText(c.Nol);
        bed.P.cePHwsDivPaid->SetText(c.DivPaid);
        bed.P.cePHwsConsentDiv->SetText(c.ConsentDiv);
        bed.P.cePHEndOfYearDiv->SetText(c.EndOfYearDiv);
        // These cases use no grid, so Calc1120PH alone is enough.
        bed.P.Calc1120PH();
        EXPECT_EQ(bed.P.cePHNetIncome->Text(), c.NetIncome) << c.Name;
        EXPECT_EQ(bed.P.cePHDivLimit->Text(), c.DivLimit) << c.Name;
        EXPECT_EQ(bed.P.cePHUndisPHCInc->Text(), c.Undistributed) << c.Name;
        EXPECT_EQ(bed.P.cePHCTax->Text(), c.Tax) << c.Name;
    }
}

// Dividends paid after the year's end count up to 20 % of those paid during
// it and never beyond line 11, whenever the figures change after the entry;
// the entry itself stays as typed.
TEST(Dm1120PH, LineTwelveCountsNoMoreThanItsLimitationAndKeepsTheEntry)
{
    struct Case {
        const char* Name;
        QString BeforeNol, DivPaid, EndOfYearDiv;
        QString Allowed, Undistributed, Tax;
    };
    const Case cases[] = {
        {"within the limitation", u"100000"_s, u"30000"_s, u"5000"_s, u"5000"_s, u"65000"_s, u"13000"_s},
        {"exactly the limitation", u"100000"_s, u"30000"_s, u"6000"_s, u"6000"_s, u"64000"_s, u"12800"_s},
        {"beyond 20 % of the dividends paid", u"100000"_s, u"30000"_s, u"40000"_s, u"6000"_s, u"64000"_s,
         u"12800"_s},
        {"beyond line 11", u"100000"_s, u"95000"_s, u"40000"_s, u"5000"_s, u"0"_s, u"0"_s},
        {"nothing paid during the year", u"100000"_s, {}, u"40000"_s, u"0"_s, u"100000"_s, u"20000"_s},
        {"no entry", u"100000"_s, u"30000"_s, {}, {}, u"70000"_s, u"14000"_s},
    };
    for (const Case& c : cases) {
        PHBed bed;
        bed.C.cePg1BeforeNetOpLoss->SetText(c.BeforeNol);
        bed.P.cePHwsDivPaid->SetText(c.DivPaid);
        bed.P.cePHEndOfYearDiv->SetText(c.EndOfYearDiv);
        bed.P.Calc1120PH();
        EXPECT_EQ(bed.P.cePHEndOfYearDivAllowed->Text(), c.Allowed) << c.Name;
        EXPECT_EQ(bed.P.cePHUndisPHCInc->Text(), c.Undistributed) << c.Name;
        EXPECT_EQ(bed.P.cePHCTax->Text(), c.Tax) << c.Name;
        // The held amount goes only to cePHEndOfYearDivAllowed; the typed entry is never
        // overwritten.
        EXPECT_EQ(bed.P.cePHEndOfYearDiv->Text(), c.EndOfYearDiv) << c.Name << ": the entry as typed";
    }

    // An entry within the limitation when typed, beyond it once the dividends
    // paid during the year are lowered.
    PHBed bed;
    bed.C.cePg1BeforeNetOpLoss->SetText(u"100000"_s);
    bed.P.cePHwsDivPaid->SetText(u"30000"_s);
    bed.P.cePHEndOfYearDiv->SetText(u"6000"_s);
    bed.P.Calc1120PH();
    EXPECT_EQ(bed.P.cePHUndisPHCInc->Text(), u"64000"_s);
    // Lowering dividends paid to 10000 drops the limit to 2000 and raises the income to 90000, so
    // 90000 − 2000 = 88000 stays undistributed and is taxed at 17600, while the typed 6000 is
    // kept.
    bed.P.cePHwsDivPaid->SetText(u"10000"_s);
    bed.P.Calc1120PH();
    EXPECT_EQ(bed.P.cePHEndOfYearDivAllowed->Text(), u"2000"_s);
    EXPECT_EQ(bed.P.cePHUndisPHCInc->Text(), u"88000"_s);
    EXPECT_EQ(bed.P.cePHCTax->Text(), u"17600"_s);
    EXPECT_EQ(bed.P.cePHEndOfYearDiv->Text(), u"6000"_s);
}

TEST(Dm1120PH, NotAHoldingCompanyLeavesTheScheduleBlank)
{
    PHBed bed;
    // The bed's Y is replaced by N before any calculation runs.
    bed.C.cePg1HoldingCo->SetText(u"N"_s);
    bed.C.cePg1BeforeNetOpLoss->SetText(u"100000"_s);
    bed.P.cePHwsDivPaid->SetText(u"5000"_s);
    bed.P.cePHDividendsGross->SetText(u"800"_s);
    bed.P.Calc1120PH();
    // Every calculated element is empty, not zero; typed entries such as dividends paid survive,
    // and the module reports itself not in use.
    for (const TCalcElement* e : {bed.P.cePHwsTaxableDist, bed.P.cePHwsDeducForDiv, bed.P.cePHTotalInc,
                                  bed.P.cePHNetIncome, bed.P.cePHUndisPHCInc, bed.P.cePHCIncome, bed.P.cePHCTax,
                                  bed.P.cePHCTaxRate, bed.P.cePHDividends})
        EXPECT_TRUE(e->IsEmpty()) << e->CalcPath().toStdString();
    EXPECT_EQ(bed.P.cePHwsDivPaid->Text(), u"5000"_s);
    EXPECT_FALSE(bed.P.Input1120phGetInUse());
}

TEST(Dm1120PH, IncomeItemsLessTheirExclusionsNeverBelowZero)
{
    PHBed bed;
    bed.P.cePHDividendsGross->SetText(u"800"_s);
    bed.P.cePHDividendsExcl->SetText(u"300"_s);
    bed.P.cePHInterest->SetText(u"100"_s);
    PHAddRows(bed.P.soPHLessExcluded, u"Amount", {u"250"_s});
    bed.P.cePHRents->SetText(u"1000"_s);
    PHAddRows(bed.P.soPHRentsAdj, u"Amount", {u"100"_s, u"50"_s});
    bed.P.cePHRoyalties->SetText(u"40"_s);
    // CalculateAllSchedules runs first so the exclusion and rent-adjustment grids hand their
    // totals to their lines before Calc1120PH uses them.
    bed.P.CalculateAllSchedules(nullptr);
    bed.P.Calc1120PH();
    // 800 − 300 = 500; interest 100 less 250 excluded would be −150 and shows 0; rents 1000 less
    // 100 + 50 = 850; with royalties of 40 the income is 500 + 0 + 850 + 40 = 1390.
    EXPECT_EQ(bed.P.cePHDividends->Text(), u"500"_s);
    EXPECT_EQ(bed.P.cePHIntLessExcl->Text(), u"0"_s);
    EXPECT_EQ(bed.P.cePHRentsLessAdj->Text(), u"850"_s);
    EXPECT_EQ(bed.P.cePHCIncome->Text(), u"1390"_s);
}

// Totals run in 64-bit whole dollars: two rows of 1.5 billion do not wrap.
TEST(Dm1120PH, GridTotalsBeyondTwoBillion)
{
    PHBed bed;
    // Each total here lies beyond the range of a 32-bit integer.
    PHAddRows(bed.P.soPHWarProfits, u"Amount", {u"1500000000"_s, u"1500000000"_s});
    PHAddRows(bed.P.soPHExcessExp, u"Depreciation", {u"2000000000"_s, u"2000000000"_s});
    bed.P.CalculateAllSchedules(nullptr);
    EXPECT_EQ(bed.P.cePHWarProfits->Text(), u"3000000000"_s);
    EXPECT_EQ(bed.P.cePHExcessExp->Text(), u"4000000000"_s);
    // 10000000000 plus the 4000000000 of excess expenses gives 14000000000; less the 3000000000 of
    // war profits, 11000000000 stays undistributed, with no dividends to deduct.
    bed.C.cePg1BeforeNetOpLoss->SetText(u"10000000000"_s);
    bed.P.Calc1120PH();
    EXPECT_EQ(bed.P.cePHTotalInc->Text(), u"14000000000"_s);
    EXPECT_EQ(bed.P.cePHUndisPHCInc->Text(), u"11000000000"_s);
}

TEST(Dm1120PH, ShareholderPercentagesOfTheFiveLargest)
{
    PHBed bed;
    // Seven rows, but only the first five count: 20 + 15.5 + 10 + 5.25 + 4 = 54.75.
    PHAddRows(bed.P.soPHSH, u"Common", {u"20"_s, u"15.5"_s, u"10"_s, u"5.25"_s, u"4"_s, u"3"_s, u"2"_s});
    // A text that is no number adds nothing, and the seventh row's 40 lies outside the five, so
    // preferred comes to 12.5 alone.
    bed.P.soPHSH->GetSchItem(0, u"Preferred")->SetText(u"abc"_s);
    bed.P.soPHSH->GetSchItem(1, u"Preferred")->SetText(u"12.5"_s);
    bed.P.soPHSH->GetSchItem(6, u"Preferred")->SetText(u"40"_s);
    bed.P.CalculateAllSchedules(nullptr);
    EXPECT_EQ(bed.P.cePHCommonTot->Text(), u"54.75"_s);
    EXPECT_EQ(bed.P.cePHPreferredTot->Text(), u"12.5"_s);
}

TEST(Dm1120PH, ExcessExpensesOfRentalProperties)
{
    struct Case {
        const char* Name;
        QStringList Depreciation, Rent;
        QString Total;
    };
    // Row 0's repairs grid holds 500 + 200 = 700, so its expenses are 1000 + 700 = 1700 and its
    // excess 1700 − 1200 = 500; a second row with 100 against a rent of 500 adds −400 for a total
    // of 100, while a rent of 900 adds −800, and the total of −300 shows empty.
    const Case cases[] = {
        {"expenses above the rent", {u"1000"_s}, {u"1200"_s}, u"500"_s},  // repairs of 700 on the first property
        {"a rent above its expenses reduces the total", {u"1000"_s, u"100"_s}, {u"1200"_s, u"500"_s}, u"100"_s},
        {"a total of nothing or less shows empty", {u"1000"_s, u"100"_s}, {u"1200"_s, u"900"_s}, {}},
    };
    for (const Case& c : cases) {
        PHBed bed;
        TCalcSchedule* grid = bed.P.soPHExcessExp;
        for (int i = 0; i < c.Depreciation.size(); ++i) {
            const int row = grid->AddRow();
            grid->GetSchItem(row, u"Depreciation")->SetText(c.Depreciation[i]);
            grid->GetSchItem(row, u"Rent")->SetText(c.Rent[i]);
        }
        // Row 0's own repairs grid, available once the row has been added.
        PHAddRows(grid->GetEmbSch(0, 0), u"Amount", {u"500"_s, u"200"_s});
        bed.P.CalculateAllSchedules(nullptr);
        EXPECT_EQ(grid->GetSchItem(0, u"Repairs")->Text(), u"700"_s) << c.Name;
        EXPECT_EQ(grid->GetSchItem(0, u"TotExp")->Text(), u"1700"_s) << c.Name;
        EXPECT_EQ(grid->GetSchItem(0, u"Excess")->Text(), u"500"_s) << c.Name;
        EXPECT_EQ(bed.P.cePHExcessExp->Text(), c.Total) << c.Name;
    }
}

TEST(Dm1120PH, TheCarryoverLineKeepsItsEntryWhileItsGridIsEmpty)
{
    PHBed bed;
    // With no rows the grid leaves the typed 900 alone; once it has rows, their 300 + 400 = 700
    // replaces the entry.
    bed.P.cePHwsDivCO->SetText(u"900"_s);
    bed.P.CalculateAllSchedules(nullptr);
    EXPECT_EQ(bed.P.cePHwsDivCO->Text(), u"900"_s);
    PHAddRows(bed.P.soPHDivCO, u"Amount", {u"300"_s, u"400"_s});
    bed.P.CalculateAllSchedules(nullptr);
    EXPECT_EQ(bed.P.cePHwsDivCO->Text(), u"700"_s);
}

TEST(Dm1120PH, RolloverKeepsDescriptionsShareholdersAndProperties)
{
    PHBed bed;
    bed.P.cePHInterest->SetText(u"100"_s);
    PHAddRows(bed.P.soPHWarProfits, u"Amount", {u"5"_s});
    TCalcSchedule* divco = bed.P.soPHDivCO;
    divco->GetSchItem(divco->AddRow(), u"Description")->SetText(u"2022 carryover"_s);
    divco->GetSchItem(0, u"Amount")->SetText(u"300"_s);
    TCalcSchedule* sh = bed.P.soPHSH;
    sh->GetSchItem(sh->AddRow(), u"Name")->SetText(u"Dana Reyes"_s);
    sh->GetSchItem(0, u"Common")->SetText(u"60"_s);
    TCalcSchedule* props = bed.P.soPHExcessExp;
    props->GetSchItem(props->AddRow(), u"Description")->SetText(u"Duplex"_s);
    props->GetSchItem(0, u"Cost")->SetText(u"250000"_s);
    props->GetSchItem(0, u"Rent")->SetText(u"12000"_s);
    TCalcSchedule* repairs = props->GetEmbSch(0, 0);
    repairs->GetSchItem(repairs->AddRow(), u"Description")->SetText(u"Roof"_s);
    repairs->GetSchItem(0, u"Amount")->SetText(u"4000"_s);

    // Amounts clear while descriptions, the shareholder's name and the property's cost stay; the
    // war-profits grid loses its rows altogether.
    bed.P.Rollover();
    EXPECT_TRUE(bed.P.cePHInterest->IsEmpty());
    EXPECT_EQ(bed.P.soPHWarProfits->RowCount(), 0);
    EXPECT_EQ(divco->GetSchItem(0, u"Description")->Text(), u"2022 carryover"_s);
    EXPECT_TRUE(divco->GetSchItem(0, u"Amount")->IsEmpty());
    EXPECT_EQ(sh->GetSchItem(0, u"Name")->Text(), u"Dana Reyes"_s);
    EXPECT_TRUE(sh->GetSchItem(0, u"Common")->IsEmpty());
    EXPECT_EQ(props->GetSchItem(0, u"Cost")->Text(), u"250000"_s);
    EXPECT_TRUE(props->GetSchItem(0, u"Rent")->IsEmpty());
    EXPECT_EQ(repairs->GetSchItem(0, u"Description")->Text(), u"Roof"_s);
    EXPECT_TRUE(repairs->GetSchItem(0, u"Amount")->IsEmpty());
}

TEST(Dm1120PH, AYearWithoutRatesIsRefused)
{
    // 2019 has no rate, so Calc1120PH throws ECalcError instead of computing a tax.
    PHBed bed(2019);
    bed.C.cePg1BeforeNetOpLoss->SetText(u"1000"_s);
    EXPECT_THROW(bed.P.Calc1120PH(), ECalcError);
}

TEST(Dm1120PH, RecordsReadBackThroughTheReturnsDataFile)
{
    QByteArray bytes;
    {
        // The first bed lives only inside this block, so the second bed gets nothing from it but
        // the saved bytes.
        PHBed bed;
        bed.P.cePHDividendsExcl->SetText(u"77"_s);
        PHAddRows(bed.P.soPHOilAdj, u"Amount", {u"12"_s});
        TCalcSchedule* props = bed.P.soPHExcessExp;
        props->AddRow();
        PHAddRows(props->GetEmbSch(0, 0), u"Amount", {u"4000"_s});
        bytes = CalcFileBytes::Save(*bed.C.dfC1120);
    }
    PHBed bed;
    // Loading the fresh bed's 1120 data file fills the Schedule PH records too, row 0's embedded
    // repairs grid included.
    CalcFileBytes::Load(*bed.C.CalcLayer, *bed.C.dfC1120, bytes, u"test"_s, -1);
    EXPECT_EQ(bed.P.cePHDividendsExcl->Text(), u"77"_s);
    ASSERT_EQ(bed.P.soPHOilAdj->RowCount(), 1);
    EXPECT_EQ(bed.P.soPHOilAdj->GetSchItem(0, u"Amount")->Text(), u"12"_s);
    ASSERT_EQ(bed.P.soPHExcessExp->RowCount(), 1);
    EXPECT_EQ(bed.P.soPHExcessExp->GetEmbSch(0, 0)->GetSchItem(0, u"Amount")->Text(), u"4000"_s);
}
