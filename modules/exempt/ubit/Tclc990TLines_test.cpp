// The calculators of an activity's nested tables: rents, debt-financed
// property, controlled organizations, investment income, exploited
// activities, advertising, partnerships, S corporations and officers.

#include "modules/exempt/ubit/Tclc990TBed_fixture.h"
#include "modules/exempt/ubit/Tclc990TExploit.h"
#include "modules/exempt/ubit/Tclc990TInvest.h"
#include "modules/exempt/ubit/Tclc990TPships.h"
#include "modules/exempt/ubit/Tclc990TRents.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// ---------------------------------------------------------------- rents

TEST(TclcT3Rents, TotalsCountEveryRowButOnlyRentRowsPrint)
{
    TSchABed bed;
    const int a = bed.Activity();
    TCalcSchedule* rents = bed.Dm.Getso990TSchARents(a);
    // Two rents of 2,000,000,000 each, with two deductions of 1,500,000,000 in the row's nested
    // table 0, so the row's totals pass 2,147,483,647.
    const int shop = TSchABed::Add(rents, {{"Rent1", u"2000000000"_s}, {"Rent2", u"2000000000"_s}});
    TSchABed::Add(rents->GetEmbSch(shop, 0), {{"Amount", u"1500000000"_s}});
    TSchABed::Add(rents->GetEmbSch(shop, 0), {{"Amount", u"1500000000"_s}});
    // A negative rent still enters the totals: 2,000,000,000 less 300 is the first-rent total, and
    // 4,000,000,000 less 300 is the total of rents.
    TSchABed::Add(rents, {{"Rent1", u"-300"_s}, {"Rent2", u"0"_s}});
    // A row with no figures gets an empty rent total rather than 0.
    TSchABed::Add(rents, {{"Address", u"12 Main St"_s}});

    TclcT3Rents calc(rents);
    calc.CalcTotals();
    // Past the 32-bit range: a total held in 32 bits would wrap.
    EXPECT_EQ(calc.GetTotalRent1(), u"1999999700"_s);
    EXPECT_EQ(calc.GetTotalRents(), u"3999999700"_s);
    EXPECT_EQ(calc.GetTotalDeduc(), u"3000000000"_s);
    EXPECT_EQ(TSchABed::Get(rents, shop, "RentTotal"), u"4000000000"_s);
    EXPECT_EQ(TSchABed::Get(rents, shop, "Deducs"), u"3000000000"_s);
    EXPECT_EQ(TSchABed::Get(rents, 2, "RentTotal"), QString());
    // Only the first row prints. The negative-rent row does not, and a row past the end answers
    // false.
    EXPECT_EQ(TclcT3Rents::PrintableRecs(a), 1);
    EXPECT_FALSE(TclcT3Rents::PrintableRec(a, 1));
    EXPECT_FALSE(TclcT3Rents::PrintableRec(a, 7));
}

// ---------------------------------------------------------------- debt-financed property

namespace {

// One property's expectations. Gross income is 90,000 in each case, the percent is debt over basis
// capped at 100, and income is that share of the gross.
struct TDebtCase {
    int year;
    QString debt;       // average acquisition debt (one month)
    QString basis;      // the property's basis at both ends of the year
    QString percent;
    QString income;     // of gross 90,000
};

// A property with gross 90,000, its debt and its basis entered the way the
// return year asks: the basis table up to 2020, the depreciation items from
// 2021.
int Property(TSchABed& bed, int a, const QString& debt, const QString& basis)
{
    TCalcSchedule* debts = bed.Dm.Getso990TSchADebt(a);
    const int p = TSchABed::Add(debts, {{"Gross", u"90000"_s}});
    // One month of debt, so the average acquisition debt equals that month's amount.
    TSchABed::Add(debts->GetEmbSch(p, 2), {{"NumMo", u"1"_s}, {"Mo1", debt}});
    // The basis goes where the return year's calculator looks for it.
    if (bed.Dm.ReturnYear() <= 2020)
        TSchABed::Add(debts->GetEmbSch(p, 3), {{"CostF", basis}, {"CostL", basis}});
    else
        TSchABed::Add(debts->GetEmbSch(p, 0), {{"BasisF", basis}, {"Zaz", u"0"_s}});
    return p;
}

}  // namespace

TEST(TclcT3DebtFin, DebtOverBasisIsTheShareOfIncomeCappedAtAll)
{
    // 60,000 over 40,000 is 150 percent, capped so that all 90,000 is income. 10,000 over 30,000
    // is 33.3333 percent, giving 30,000, and 20,000 over 40,000 gives 50 percent and 45,000.
    const TDebtCase cases[] = {
        {2020, u"60000"_s, u"40000"_s, u"100.0000"_s, u"90000"_s},
        {2021, u"60000"_s, u"40000"_s, u"100.0000"_s, u"90000"_s},
        {2020, u"10000"_s, u"30000"_s, u"33.3333"_s, u"30000"_s},
        {2023, u"10000"_s, u"30000"_s, u"33.3333"_s, u"30000"_s},
        {2023, u"20000"_s, u"40000"_s, u"50"_s, u"45000"_s},
        // No basis: no share, and no division by zero.
        {2023, u"10000"_s, QString(), QString(), QString()},
        {2020, u"10000"_s, u"0"_s, QString(), QString()},
    };
    for (const TDebtCase& c : cases) {
        TSchABed bed(c.year);
        const int a = bed.Activity();
        const int p = Property(bed, a, c.debt, c.basis);
        TclcT3DebtFin calc(bed.Dm.Getso990TSchADebt(a));
        calc.SchAIndex = a;
        calc.CalcTotals();
        TCalcSchedule* debts = bed.Dm.Getso990TSchADebt(a);
        SCOPED_TRACE(c.year);
        SCOPED_TRACE(c.debt.toStdString() + " over " + c.basis.toStdString());
        EXPECT_EQ(TSchABed::Get(debts, p, "AcqDebt"), c.debt);
        EXPECT_EQ(TSchABed::Get(debts, p, "Percent"), c.percent);
        EXPECT_EQ(TSchABed::Get(debts, p, "Income"), c.income);
        EXPECT_EQ(calc.GetTotalIncome(), c.income);
    }
}

TEST(TclcT3DebtFin, MonthlyDebtAveragesTheMonthsCountedAtTheBusinessShare)
{
    TSchABed bed;
    const int a = bed.Activity();
    TCalcSchedule* debts = bed.Dm.Getso990TSchADebt(a);
    const int p = TSchABed::Add(debts, {{"Gross", u"1"_s}});
    TCalcSchedule* months = debts->GetEmbSch(p, 2);
    // Six months are counted, so months 7 to 12 stay out of the average although all twelve are
    // filled.
    TSchABed::Add(months, {{"NumMo", u"6"_s}});
    for (int m = 1; m <= 12; ++m)
        TSchABed::Set(months, 0, {{QStringLiteral("Mo%1").arg(m).toLatin1().constData(), u"3000000000"_s}});
    // Months 7 to 12 were typed but the property was held six months.
    TSchABed::Set(months, 0, {{"Mo6", u"3000000003"_s}});
    TclcT3DebtFin calc(debts);
    // Five months of 3,000,000,000 and one of 3,000,000,003 sum to 18,000,000,003. Over six months
    // that is 3,000,000,000.5, which rounds to 3,000,000,001. The blank business percentage is
    // written back as 100.
    EXPECT_EQ(calc.GetMonthlyDebtAverage(p), 3000000001);
    EXPECT_EQ(TSchABed::Get(months, 0, "Avg"), u"3000000001"_s);
    EXPECT_EQ(TSchABed::Get(months, 0, "BusPct"), u"100"_s);

    // The business share applies to the rounded average: half of 3,000,000,001.
    TSchABed::Set(months, 0, {{"BusPct", u"50"_s}});
    EXPECT_EQ(calc.GetMonthlyDebtAverage(p), 1500000001);  // 1,500,000,000.5 rounds away from zero
    // Without a month count the average is 0, and the month row's average is written as 0.
    TSchABed::Set(months, 0, {{"NumMo", QString()}});
    EXPECT_EQ(calc.GetMonthlyDebtAverage(p), 0);
    EXPECT_EQ(TSchABed::Get(months, 0, "Avg"), u"0"_s);

    // A property with no month row answers 0 and gets no month row added.
    const int bare = TSchABed::Add(debts, {});
    EXPECT_EQ(calc.GetMonthlyDebtAverage(bare), 0);
    EXPECT_EQ(debts->GetEmbSch(bare, 2)->RowCount(), 0);
}

TEST(TclcT3DebtFin, AverageBasisUpTo2020ComesFromTheBasisTable)
{
    TSchABed bed(2020);
    const int a = bed.Activity();
    TCalcSchedule* debts = bed.Dm.Getso990TSchADebt(a);
    const int p = TSchABed::Add(debts, {});
    TCalcSchedule* basis = debts->GetEmbSch(p, 3);
    // Adjusted basis at the start is cost less depreciation and other adjustments, 100,000 -
    // 10,000 - 1,000 = 89,000, and at the end 100,000 - 20,000 = 80,000. Their average, 84,500, at
    // a 50 percent business share gives 42,250.
    TSchABed::Add(basis, {{"CostF", u"100000"_s}, {"DeprF", u"10000"_s}, {"OtherF", u"1000"_s},
                          {"CostL", u"100000"_s}, {"DeprL", u"20000"_s}, {"BusPct", u"50"_s}});
    TclcT3DebtFin calc(debts);
    EXPECT_EQ(calc.GetAverageAdjBasis(p), 42250);
    EXPECT_EQ(TSchABed::Get(basis, 0, "AdjBasisF"), u"89000"_s);
    EXPECT_EQ(TSchABed::Get(basis, 0, "AdjBasisL"), u"80000"_s);
    EXPECT_EQ(TSchABed::Get(basis, 0, "AvgBasis"), u"84500"_s);
}

TEST(TclcT3DebtFin, DeductionsTakeTheBusinessShareAndTheDebtShare)
{
    TSchABed bed(2023);
    const int a = bed.Activity();
    TCalcSchedule* debts = bed.Dm.Getso990TSchADebt(a);
    // Debt of 10,000 over a basis of 20,000 makes the debt share 50 percent.
    const int p = Property(bed, a, u"10000"_s, u"20000"_s);
    TSchABed::Set(debts, p, {{"OthDedBusPct", u"50"_s}});
    // The depreciation item's 3,000 becomes the property's straight-line depreciation.
    TSchABed::Set(debts->GetEmbSch(p, 0), 0, {{"Zaz", u"3000"_s}});
    // Other deductions of 1,001 at the 50 percent business share give 501, and 3,000 plus 501 is
    // 3,501. The debt share of that, 1,750.5, rounds to 1,751.
    TSchABed::Add(debts->GetEmbSch(p, 1), {{"Amount", u"1001"_s}});
    TclcT3DebtFin calc(debts);
    calc.CalcTotals();
    EXPECT_EQ(TSchABed::Get(debts, p, "SLZaz"), u"3000"_s);
    EXPECT_EQ(TSchABed::Get(debts, p, "OthDedClc"), u"1001"_s);
    EXPECT_EQ(TSchABed::Get(debts, p, "OthDed"), u"501"_s);  // half of 1,001, rounded away from zero
    EXPECT_EQ(TSchABed::Get(debts, p, "TotalDed"), u"3501"_s);
    EXPECT_EQ(TSchABed::Get(debts, p, "Percent"), u"50"_s);
    EXPECT_EQ(calc.GetTotalDeducs(), u"1751"_s);
}

TEST(TclcT3DebtFin, WithoutOtherDeductionsTheBusinessPercentageStaysAsTyped)
{
    // With no other-deductions row, the business percentage is not filled with a default and the
    // deduction stays empty.
    TSchABed bare(2023);
    const int b = bare.Activity();
    const int q = Property(bare, b, u"1"_s, u"1"_s);
    TclcT3DebtFin(bare.Dm.Getso990TSchADebt(b)).CalcTotals();
    EXPECT_EQ(TSchABed::Get(bare.Dm.Getso990TSchADebt(b), q, "OthDedBusPct"), QString());
    EXPECT_EQ(TSchABed::Get(bare.Dm.Getso990TSchADebt(b), q, "OthDed"), QString());
}

TEST(TclcDFSLZaz, RemainingLifeAndTheAverageBasisOfTheYear)
{
    for (const int year : {2020, 2021}) {
        TSchABed bed(year);
        const int a = bed.Activity();
        TCalcSchedule* debts = bed.Dm.Getso990TSchADebt(a);
        const int p = TSchABed::Add(debts, {});
        TCalcSchedule* items = debts->GetEmbSch(p, 0);
        // Acquired in the return year with a 10-year life, so all 10 years remain.
        const int fresh = TSchABed::Add(items, {{"YearAcq", QString::number(year)}, {"Life", u"10"_s}});
        // Acquired 12 years back with a 10-year life, so no years remain, rather than a negative
        // count.
        const int old = TSchABed::Add(items, {{"YearAcq", QString::number(year - 12)}, {"Life", u"10"_s}});
        // A typed remaining life is kept. Only this item carries depreciation, so the total is its
        // 1,000.
        const int typed = TSchABed::Add(items, {{"YearAcq", QString::number(year - 2)}, {"Life", u"10"_s},
                                                {"Remaining", u"4"_s}, {"BasisF", u"10000"_s},
                                                {"AnnualZaz", u"1000"_s}, {"OthAdj", u"500"_s}, {"Zaz", u"1000"_s}});
        TclcDFSLZaz calc(items);
        calc.CalcTotals();
        SCOPED_TRACE(year);
        EXPECT_EQ(TSchABed::Get(items, fresh, "Remaining"), u"10"_s);
        EXPECT_EQ(TSchABed::Get(items, old, "Remaining"), u"0"_s);
        EXPECT_EQ(TSchABed::Get(items, typed, "Remaining"), u"4"_s);
        EXPECT_EQ(calc.GetTotalZaz(), u"1000"_s);
        // Up to 2020 the basis comes from the basis table, so the items leave their end basis and
        // adjusted basis empty. From 2021 the end basis is 10,000 less 1,000 and 500, giving
        // 8,500, and the average of the two ends is 9,250.
        if (year == 2020) {
            EXPECT_EQ(TSchABed::Get(items, typed, "BasisL"), QString());
            EXPECT_EQ(TSchABed::Get(items, typed, "AdjBasis"), QString());
            EXPECT_EQ(calc.GetTotalAdjBasis(), QString());
        } else {
            EXPECT_EQ(TSchABed::Get(items, typed, "Percent"), u"100"_s);
            EXPECT_EQ(TSchABed::Get(items, typed, "BasisL"), u"8500"_s);
            EXPECT_EQ(TSchABed::Get(items, typed, "AvgBasis"), u"9250"_s);
            EXPECT_EQ(calc.GetTotalAdjBasis(), u"9250"_s);
        }
    }
}

// ---------------------------------------------------------------- controlled organizations, investment income

TEST(TclcT3ContOrg, IncomeAndDeductionsAddBothKindsAndPrintingLooksAtTheReportedFigures)
{
    TSchABed bed;
    const int a = bed.Activity();
    TCalcSchedule* orgs = bed.Dm.Getso990TSchACtrlOrg(a);
    // Income adds both included-in-gross figures, 400 + 600 = 1,000; the next row's 5 brings the
    // total to 1,005.
    TSchABed::Add(orgs, {{"ExInGross", u"400"_s}, {"NonInGross", u"600"_s}, {"ExDeducs", u"50"_s}});
    // A negative exempt income alone does not print, since exempt income counts only above zero;
    // the included-in-gross 5 plays no part in printing.
    TSchABed::Add(orgs, {{"ExIncome", u"-10"_s}, {"ExInGross", u"5"_s}});
    // Nonexempt income counts when nonzero, so -10 prints. With no included-in-gross figures, this
    // row's income stays empty.
    TSchABed::Add(orgs, {{"NonIncome", u"-10"_s}});
    TclcT3ContOrg calc(orgs);
    calc.CalcTotals();
    EXPECT_EQ(calc.GetTotalIncome(), u"1005"_s);
    EXPECT_EQ(calc.GetTotalDeducs(), u"50"_s);
    EXPECT_EQ(TSchABed::Get(orgs, 0, "Income"), u"1000"_s);
    EXPECT_EQ(TSchABed::Get(orgs, 2, "Income"), QString());
    EXPECT_TRUE(TclcT3ContOrg::PrintableRec(a, 0));
    EXPECT_FALSE(TclcT3ContOrg::PrintableRec(a, 1));  // a negative exempt income alone
    EXPECT_TRUE(TclcT3ContOrg::PrintableRec(a, 2));   // a negative nonexempt income
    // Rows 0 and 2 print.
    EXPECT_EQ(TclcT3ContOrg::PrintableRecs(a), 2);
}

TEST(TclcT4Invest, SetAsidesAreFlooredUpTo2020AndEntriesFrom2021)
{
    for (const int year : {2020, 2021}) {
        TSchABed bed(year);
        const int a = bed.Activity();
        TCalcSchedule* invest = bed.Dm.Getso990TSchAInvInc(a);
        // The same row is used in both years: 5,000 of income and 1,500 of charity costs against
        // 1,000 set aside for charity.
        const int r = TSchABed::Add(invest, {{"Income", u"5000"_s}, {"SetAsideCharCost", u"1500"_s}});
        // Up to 2020 the deductions (700) and the charity set-aside (1,000) come from nested
        // tables 0 and 1. From 2021 nested table 0 holds a directly connected deduction of 70
        // percent of 1,000, and the set-aside is typed on the row.
        if (year == 2020) {
            TSchABed::Add(invest->GetEmbSch(r, 0), {{"Amount", u"700"_s}});
            TSchABed::Add(invest->GetEmbSch(r, 1), {{"Type", u"C"_s}, {"Amount", u"1000"_s}});
        } else {
            TSchABed::Add(invest->GetEmbSch(r, 0), {{"Percent", u"70"_s}});
            TSchABed::Add(invest->GetEmbSch(r, 0)->GetEmbSch(0, 0), {{"Amount", u"1000"_s}});
            TSchABed::Set(invest, r, {{"SetAsideChar", u"1000"_s}});
        }
        TclcT4Invest calc(invest);
        calc.SchAIndex = a;
        calc.CalcTotals();
        SCOPED_TRACE(year);
        EXPECT_EQ(TSchABed::Get(invest, r, "Deducs"), u"700"_s);
        EXPECT_EQ(TSchABed::Get(invest, r, "SetAsideChar"), u"1000"_s);
        // Admin costs above the set-aside: none up to 2020, a negative one from 2021.
        EXPECT_EQ(TSchABed::Get(invest, r, "SetAsides"), year == 2020 ? u"0"_s : u"-500"_s);
        // Total deductions are the deductions plus the set-asides: 700 + 0, or 700 - 500.
        EXPECT_EQ(calc.GetTotalDeducs(), year == 2020 ? u"700"_s : u"200"_s);
        EXPECT_EQ(calc.GetTotalIncome(), u"5000"_s);
    }
}

TEST(TclcT4Invest, OnlyACapitalCMarksASetAsideForCharity)
{
    TSchABed bed(2020);
    const int a = bed.Activity();
    TCalcSchedule* invest = bed.Dm.Getso990TSchAInvInc(a);
    const int r = TSchABed::Add(invest, {});
    TCalcSchedule* setAsides = invest->GetEmbSch(r, 1);
    TSchABed::Add(setAsides, {{"Type", u"C"_s}, {"Amount", u"100"_s}});
    // The lower-case c and the blank type both count as benefits, 20 + 3 = 23, and the combined
    // total is 123.
    TSchABed::Add(setAsides, {{"Type", u"c"_s}, {"Amount", u"20"_s}});
    TSchABed::Add(setAsides, {{"Amount", u"3"_s}});
    Tclc990TSchAInvIncSetAsides calc(setAsides);
    calc.CalcTotals();
    EXPECT_EQ(calc.GetTotalToCharity(), u"100"_s);
    EXPECT_EQ(calc.GetTotalForBenefits(), u"23"_s);
    EXPECT_EQ(calc.GetdeTotal()->Text(), u"123"_s);
}

TEST(TclcT4Invest, ADeductionWithoutAPercentageIsNone)
{
    TSchABed later(2021);
    const int b = later.Activity();
    TCalcSchedule* lines = later.Dm.Getso990TSchAInvInc(b);
    const int s = TSchABed::Add(lines, {{"Income", u"-40"_s}});
    // A deduction row with 900 of expenses in its own nested table but no percentage.
    const int d = TSchABed::Add(lines->GetEmbSch(s, 0), {});
    TSchABed::Add(lines->GetEmbSch(s, 0)->GetEmbSch(d, 0), {{"Amount", u"900"_s}});
    // A temporary calculator, with no SchAIndex set, still computes the rows.
    TclcT4Invest(lines).CalcTotals();
    EXPECT_EQ(TSchABed::Get(lines->GetEmbSch(s, 0), d, "ExpTotal"), u"900"_s);
    EXPECT_EQ(TSchABed::Get(lines->GetEmbSch(s, 0), d, "Deduc"), u"0"_s);
    EXPECT_FALSE(TclcT4Invest::PrintableRec(b, s));  // a negative income alone
}

// ---------------------------------------------------------------- exploited activities, advertising

TEST(TclcT4Exploited, ExcessExemptExpensesOnlyOffsetAGain)
{
    // For each case, Net is income less deductions. Excess is the exempt expense over the
    // exploited gross, capped at the net, and blank when the net is a loss.
    struct {
        const char *income, *deducs, *gross, *expense, *net, *excess;
    } const cases[] = {
        {"1000", "400", "200", "900", "600", "600"},  // 700 excess, capped at the net
        {"1000", "400", "200", "300", "600", "100"},
        {"1000", "400", "900", "200", "600", "0"},
        {"400", "1000", "200", "900", "-600", ""},    // a loss: no excess at all
    };
    TSchABed bed;
    const int a = bed.Activity();
    TCalcSchedule* rows = bed.Dm.Getso990TSchAExploit(a);
    for (const auto& c : cases)
        TSchABed::Add(rows, {{"Income", QString::fromLatin1(c.income)}, {"Deducs", QString::fromLatin1(c.deducs)},
                             {"Gross", QString::fromLatin1(c.gross)}, {"Expense", QString::fromLatin1(c.expense)},
                             {"Excess", u"999"_s}});
    TclcT4Exploited calc(rows);
    calc.CalcTotals();
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(TSchABed::Get(rows, r, "Net"), QString::fromLatin1(cases[r].net));
        EXPECT_EQ(TSchABed::Get(rows, r, "Excess"), QString::fromLatin1(cases[r].excess));
    }
    // The excess is 600 + 100 + 0, with the loss row adding nothing; income is 3 x 1,000 + 400 =
    // 3,400.
    EXPECT_EQ(calc.GetExcessExpense(), u"700"_s);
    EXPECT_EQ(calc.GetTotalIncome(), u"3400"_s);
    // The row with only a negative income is added after the calculation and does not print, so
    // the count stays at four.
    TSchABed::Add(rows, {{"Income", u"-5"_s}});
    EXPECT_EQ(TclcT4Exploited::PrintableRecs(a), 4);
}

TEST(TclcT4Adver, ReadershipCostsPastCirculationUpToTheGain)
{
    for (const int year : {2020, 2021}) {
        TSchABed bed(year);
        const int a = bed.Activity();
        TCalcSchedule* papers = bed.Dm.Getso990TSchAAdver(a);
        // A gain of 500, with readership costs of 300 below a circulation of 400, gives no costs
        // past circulation and no excess.
        const int small = TSchABed::Add(papers, {{"Gross", u"800"_s}, {"Costs", u"300"_s},
                                                 {"RshipCosts", u"300"_s}, {"Circulation", u"400"_s}});
        // Readership of 2,000 less circulation of 400 is 1,600, but the excess stops at the 500
        // gain.
        const int big = TSchABed::Add(papers, {{"Gross", u"800"_s}, {"Costs", u"300"_s},
                                               {"RshipCosts", u"2000"_s}, {"Circulation", u"400"_s}});
        // A loss of 200 blanks both lines, even the 9 typed into LessCirc.
        const int loss = TSchABed::Add(papers, {{"Gross", u"100"_s}, {"Costs", u"300"_s},
                                                {"RshipCosts", u"2000"_s}, {"LessCirc", u"9"_s}});
        // A consolidated group whose members give gross of 1,000, costs of 200 and a gain of 800.
        // Up to 2020 its own readership of 50 is kept, 50 past a circulation of 0. From 2021 the
        // members' 900 + 100 = 1,000 replaces it, and the excess is capped at the 800 gain.
        const int group = TSchABed::Add(papers, {{"Consol", u"Consol"_s}, {"Gross", u"1"_s}, {"Costs", u"1"_s},
                                                 {"RshipCosts", u"50"_s}, {"Circulation", u"0"_s}});
        TSchABed::Add(papers->GetEmbSch(group, 0), {{"Gross", u"600"_s}, {"Costs", u"100"_s},
                                                    {"RshipCosts", u"900"_s}, {"Circulation", u"100"_s}});
        TSchABed::Add(papers->GetEmbSch(group, 0), {{"Gross", u"400"_s}, {"Costs", u"100"_s},
                                                    {"RshipCosts", u"100"_s}});
        TclcT4Adver calc(papers);
        calc.SchAIndex = a;
        calc.CalcTotals();
        SCOPED_TRACE(year);
        EXPECT_EQ(TSchABed::Get(papers, small, "LessCirc"), u"0"_s);
        EXPECT_EQ(TSchABed::Get(papers, small, "Excess"), u"0"_s);
        EXPECT_EQ(TSchABed::Get(papers, big, "LessCirc"), u"1600"_s);
        EXPECT_EQ(TSchABed::Get(papers, big, "Excess"), u"500"_s);
        EXPECT_EQ(TSchABed::Get(papers, loss, "GainLoss"), u"-200"_s);
        EXPECT_EQ(TSchABed::Get(papers, loss, "LessCirc"), QString());
        EXPECT_EQ(TSchABed::Get(papers, loss, "Excess"), QString());
        // The group's own figures are its members'.
        EXPECT_EQ(TSchABed::Get(papers, group, "Gross"), u"1000"_s);
        EXPECT_EQ(TSchABed::Get(papers, group, "GainLoss"), u"800"_s);
        EXPECT_EQ(TSchABed::Get(papers, group, "RshipCosts"), year == 2020 ? u"50"_s : u"1000"_s);
        EXPECT_EQ(TSchABed::Get(papers, group, "Excess"), year == 2020 ? u"50"_s : u"800"_s);
        // The group's excess stays on its row.
        EXPECT_EQ(calc.GetExcessReadership(), u"500"_s);
        // Income is 800 + 800 + 100 + 1,000 = 2,700 and deductions are 300 x 3 + 200 = 1,100,
        // group included.
        EXPECT_EQ(calc.GetTotalIncome(), u"2700"_s);
        EXPECT_EQ(calc.GetTotalDeducs(), u"1100"_s);
    }
}

TEST(TclcT4Adver, AConsolidatedGroupAtALossBlanksItsReadershipFrom2021)
{
    // From 2021 a group whose members lose 300 has its readership costs and circulation blanked,
    // yet the row still prints.
    TSchABed bed(2022);
    const int a = bed.Activity();
    TCalcSchedule* papers = bed.Dm.Getso990TSchAAdver(a);
    const int group = TSchABed::Add(papers, {{"Consol", u"Consol"_s}, {"RshipCosts", u"50"_s},
                                             {"Circulation", u"5"_s}});
    TSchABed::Add(papers->GetEmbSch(group, 0), {{"Gross", u"100"_s}, {"Costs", u"400"_s}, {"RshipCosts", u"70"_s}});
    TclcT4Adver(papers).CalcTotals();
    EXPECT_EQ(TSchABed::Get(papers, group, "GainLoss"), u"-300"_s);
    EXPECT_EQ(TSchABed::Get(papers, group, "RshipCosts"), QString());
    EXPECT_EQ(TSchABed::Get(papers, group, "Circulation"), QString());
    EXPECT_TRUE(TclcT4Adver::PrintableRec(a, group));
}

// ---------------------------------------------------------------- partnerships, S corporations, officers

TEST(TclcT1Pships, NetAndPrintableRows)
{
    TSchABed bed;
    const int a = bed.Activity();
    TCalcSchedule* pships = bed.Dm.Getso990TSchAPships(a);
    // Gross of 1,000 less deductions of 1,000 and -5 leaves a net of 5.
    TSchABed::Add(pships, {{"Gross", u"1000"_s}, {"Deducs", u"1000"_s}});
    // A nonzero deduction prints even with no gross; the all-zero row does not.
    TSchABed::Add(pships, {{"Gross", u"0"_s}, {"Deducs", u"-5"_s}});
    TSchABed::Add(pships, {{"Gross", u"0"_s}, {"Deducs", u"0"_s}});
    TclcT1Pships calc(pships);
    calc.CalcTotals();
    EXPECT_EQ(calc.GetTotGross(), u"1000"_s);
    EXPECT_EQ(calc.GetTotDeducs(), u"995"_s);
    EXPECT_EQ(calc.GetNet(), u"5"_s);
    EXPECT_TRUE(TclcT1Pships::PrintableRec(a, 1));
    EXPECT_FALSE(TclcT1Pships::PrintableRec(a, 2));
    EXPECT_EQ(TclcT1Pships::PrintableRecs(a), 2);

    // With the -5 row deleted the net is 0, which is shown empty.
    bed.Dm.Getso990TSchAPships(a)->DeleteRecord(1);
    calc.CalcTotals();
    EXPECT_EQ(calc.GetNet(), QString());  // gross equal to deductions
}

TEST(TclcT1SCorps, GainsAndLossesApart)
{
    TSchABed bed;
    const int a = bed.Activity();
    TCalcSchedule* corps = bed.Dm.Getso990TSchASCorps(a);
    // Gains of 300 and losses of 100 are kept apart, as are capital gains of 15 + 7 = 22 and
    // capital losses of 40. The net is 300 - 100 + 22 - 40 = 182.
    TSchABed::Add(corps, {{"GainLoss", u"300"_s}, {"CGCL", u"-40"_s}});
    TSchABed::Add(corps, {{"GainLoss", u"-100"_s}, {"CGCL", u"15"_s}});
    // A row with a capital gain alone does not print.
    TSchABed::Add(corps, {{"CGCL", u"7"_s}});
    TclcT1SCorps calc(corps);
    calc.CalcTotals();
    EXPECT_EQ(calc.GetTotalGain(), u"300"_s);
    EXPECT_EQ(calc.GetTotalLoss(), u"100"_s);
    EXPECT_EQ(calc.GetTotalCG(), u"22"_s);
    EXPECT_EQ(calc.GetTotalCL(), u"40"_s);
    EXPECT_EQ(calc.GetNet(), u"182"_s);
    EXPECT_FALSE(TclcT1SCorps::PrintableRec(a, 2));  // a capital gain alone
    EXPECT_EQ(TclcT1SCorps::PrintableRecs(a), 2);
}

TEST(TclcT4OffComp, ANegativeTotalLeavesTheLineEmpty)
{
    TSchABed bed;
    const int a = bed.Activity();
    TCalcSchedule* officers = bed.Dm.Getso990TSchAOfficer(a);
    // -80 + 30 = -50 leaves the compensation empty. With another 100 it is 50, since each
    // CalcTotals starts its total over.
    TSchABed::Add(officers, {{"Compensation", u"-80"_s}});
    TSchABed::Add(officers, {{"Compensation", u"30"_s}});
    TclcT4OffComp calc(officers);
    calc.CalcTotals();
    EXPECT_EQ(calc.GetCompensation(), QString());
    TSchABed::Add(officers, {{"Compensation", u"100"_s}});
    calc.CalcTotals();
    EXPECT_EQ(calc.GetCompensation(), u"50"_s);
}
