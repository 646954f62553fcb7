// The Schedule A activity calculator: the lines of an activity, the
// allocation of net operating losses over the activities and the total UBTI.

#include "modules/exempt/ubit/Tclc990TBed_fixture.h"
#include "modules/exempt/ubit/Tclc990TNOL.h"
#include "modules/exempt/ubit/Tclc990TSchA.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Adds one Amount row to the activity's own table for the line with this ID, the way the
// cost-of-goods and other simple lines are entered.
void Simple(TSchABed& bed, int activity, const QString& id, const QString& amount)
{
    TSchABed::Add(bed.Dm.Getso990TSchASimple(activity, id, true), {{"Amount", amount}});
}

// An activity with a line on every part of the schedule.
int FullActivity(TSchABed& bed)
{
    // The amounts are chosen so each derived line differs. Receipts 10000 less returns 500 give
    // NetInc 9500. Beginning inventory 1000, purchases 3000 and the lines COGCosts 200 and COG263a
    // 100 give COGTotal 4300, and less ending inventory 1500 that is COGSold 2800. ZazOvr 700
    // stands over ZazClc 800, and AmortManual 50 over AmortClc 90.
    const int a = bed.Activity({{"BusCode", u"453220"_s}, {"Receipts", u"10000"_s}, {"Returns", u"500"_s},
                                {"COGBegInv", u"1000"_s}, {"COGPurchases", u"3000"_s}, {"COGEndInv", u"1500"_s},
                                {"CLTrustInc", u"400"_s}, {"Salaries", u"1000"_s}, {"Taxes", u"300"_s},
                                {"ZazClc", u"800"_s}, {"ZazOvr", u"700"_s}, {"OtherDeprec", u"100"_s},
                                {"AmortClc", u"90"_s}, {"AmortManual", u"50"_s}});
    Simple(bed, a, u"COGCosts"_s, u"200"_s);
    Simple(bed, a, u"COG263a"_s, u"100"_s);
    Simple(bed, a, u"OthInc"_s, u"250"_s);
    Simple(bed, a, u"Interest"_s, u"75"_s);
    Simple(bed, a, u"OthDeducs"_s, u"125"_s);
    TSchABed::Add(bed.Dm.Getso990TSchAPships(a), {{"Gross", u"1000"_s}, {"Deducs", u"300"_s}});
    TSchABed::Add(bed.Dm.Getso990TSchASCorps(a), {{"GainLoss", u"200"_s}});
    // The 500 in the rent row's nested table 0 is what comes back as RentalExp, against the row's
    // Rent1 of 2000.
    const int rent = TSchABed::Add(bed.Dm.Getso990TSchARents(a), {{"Rent1", u"2000"_s}});
    TSchABed::Add(bed.Dm.Getso990TSchARents(a)->GetEmbSch(rent, 0), {{"Amount", u"500"_s}});
    // Income 1000 less Deducs 400 gives the ExemptActNet of 600 checked below.
    TSchABed::Add(bed.Dm.Getso990TSchAExploit(a),
                  {{"Income", u"1000"_s}, {"Deducs", u"400"_s}, {"Gross", u"200"_s}, {"Expense", u"900"_s}});
    TSchABed::Add(bed.Dm.Getso990TSchAOfficer(a), {{"Compensation", u"2000"_s}});
    return a;
}

}  // namespace

TEST(Tclc990TSchA, LinesOfAnActivity)
{
    TSchABed bed(2023);
    // These are return-level figures: with this activity the only one, CGInc and F4797Inc take 900
    // and -100 from them.
    bed.Dm.ceT1CapGain->SetText(u"900"_s);
    bed.Dm.ceT14797->SetText(u"-100"_s);
    const int a = FullActivity(bed);
    // One CalcTotals call is enough to fill every line compared below.
    bed.Dm.cs990TSchA->CalcTotals();

    // Worked income chain: ProfitInc 6700 is NetInc 9500 less COGSold 2800. PshipInc 700 is gross
    // 1000 less deductions 300, and K1Inc adds the S corporation's 200. TotalInc 11250 is 6700 +
    // 900 - 100 + 900 + 2000 + 600 + 250 + 400, less the trust's 400. BeforeNOL 5600 is TotalNet
    // 10350 less TotalDeduc 4750.
    const std::pair<const char*, const char*> lines[] = {
        {"NetInc", "9500"},      {"COGTotal", "4300"},   {"COGSold", "2800"},       {"ProfitInc", "6700"},
        {"CGInc", "900"},        {"F4797Inc", "-100"},   {"PshipInc", "700"},       {"SCorpInc", "200"},
        {"K1Inc", "900"},        {"RentalInc", "2000"},  {"RentalExp", "500"},      {"RentalNet", "1500"},
        {"ExemptActNet", "600"}, {"OtherIncNet", "250"}, {"CLTrustNet", "400"},
        // The trust's capital loss deduction comes off both totals.
        {"TotalInc", "11250"},   {"TotalExp", "900"},    {"TotalNet", "10350"},
        {"Zaz", "700"},          {"Deprec", "600"},      {"Amort", "50"},           {"OtherDeduc", "175"},
        {"Compensation", "2000"}, {"Interest", "75"},    {"ExcessExempt", "600"},   {"TotalDeduc", "4750"},
        {"BeforeNOL", "5600"},   {"NOL", ""},            {"UBTI", "5600"},
    };
    // Lines are compared as text, so NOL's empty expectation means a blank cell, not 0. TotalDeduc
    // 4750 is compensation 2000, salaries 1000, taxes 300, interest 75, Deprec 600, OtherDeduc 175
    // and ExcessExempt 600.
    for (const auto& [column, value] : lines)
        EXPECT_EQ(bed.Line(a, column), QString::fromLatin1(value)) << column;
    // With a single activity, the gain total, the UBTI total and the taxes total (the 300 entered)
    // all equal this activity's own figures.
    EXPECT_EQ(bed.Dm.cs990TSchA->GetTotalGainBeforeNOL(), u"5600"_s);
    EXPECT_EQ(bed.Dm.cs990TSchA->GetUBTI(), u"5600"_s);
    EXPECT_EQ(bed.Dm.cs990TSchA->GetTotalTaxesAndLicenses(), u"300"_s);
}

TEST(Tclc990TSchA, OnlyALoneActivityCarriesTheReturnsCapitalGains)
{
    TSchABed bed(2023);
    bed.Dm.ceT1CapGain->SetText(u"900"_s);
    bed.Dm.ceT14797->SetText(u"40"_s);
    // A lone activity with nothing entered picks up the return's 900 and 40.
    const int a = bed.Activity();
    bed.Dm.cs990TSchA->CalcTotals();
    EXPECT_EQ(bed.Line(a, "CGInc"), u"900"_s);
    EXPECT_EQ(bed.Line(a, "F4797Net"), u"40"_s);

    // Once a second activity exists the return's gain is no longer pushed down. Raising it to 5000
    // leaves a at its earlier 900 and b at its entered 15, which alone makes up b's TotalInc.
    const int b = bed.Activity({{"CGInc", u"15"_s}});
    bed.Dm.ceT1CapGain->SetText(u"5000"_s);
    bed.Dm.cs990TSchA->CalcTotals();
    EXPECT_EQ(bed.Line(a, "CGInc"), u"900"_s);
    EXPECT_EQ(bed.Line(b, "CGInc"), u"15"_s);
    EXPECT_EQ(bed.Line(b, "TotalInc"), u"15"_s);
}

TEST(Tclc990TSchA, ASocialClubsRentsStayAsEntered)
{
    TSchABed bed(2023);
    // Under 501(c)(7) the entered rental lines are kept, 50 less 20 giving RentalNet 30, and the
    // rents table's 2000 is not used.
    bed.Dm.ceGenTExmptSec->SetText(u"501(c)(7)"_s);
    const int a = bed.Activity({{"RentalInc", u"50"_s}, {"RentalExp", u"20"_s}});
    TSchABed::Add(bed.Dm.Getso990TSchARents(a), {{"Rent1", u"2000"_s}});
    bed.Dm.cs990TSchA->CalcTotals();
    EXPECT_EQ(bed.Line(a, "RentalInc"), u"50"_s);
    EXPECT_EQ(bed.Line(a, "RentalNet"), u"30"_s);

    // Under any other section, here 501(c)(3), the lines come from the table instead: income 2000,
    // and a blank expense line because there are no expense rows.
    bed.Dm.ceGenTExmptSec->SetText(u"501(c)(3)"_s);
    bed.Dm.cs990TSchA->CalcTotals();
    EXPECT_EQ(bed.Line(a, "RentalInc"), u"2000"_s);
    EXPECT_EQ(bed.Line(a, "RentalExp"), QString());
}

TEST(Tclc990TSchA, EmptyActivitiesAndLossesAddNoGain)
{
    TSchABed bed(2023);
    const int empty = bed.Activity();
    const int loss = bed.Activity({{"Salaries", u"700"_s}});
    const int gain = bed.Activity({{"Receipts", u"400"_s}});
    bed.Dm.cs990TSchA->CalcTotals();
    // An activity with nothing entered shows blanks rather than zeros.
    EXPECT_EQ(bed.Line(empty, "TotalInc"), QString());
    EXPECT_EQ(bed.Line(empty, "BeforeNOL"), QString());
    EXPECT_EQ(bed.Line(loss, "BeforeNOL"), u"-700"_s);
    // There are no pooled or own losses, so NOLClc stays blank and UBTI equals the -700 before
    // NOL.
    EXPECT_EQ(bed.Line(loss, "NOLClc"), QString());
    EXPECT_EQ(bed.Line(loss, "UBTI"), u"-700"_s);
    EXPECT_EQ(bed.Line(gain, "BeforeNOL"), u"400"_s);
    // The -700 loss is left out of both gain totals and, in 2023, out of the UBTI total, which
    // stays 400.
    EXPECT_EQ(bed.Dm.cs990TSchA->GetTotalGainBeforeNOL(), u"400"_s);
    EXPECT_EQ(bed.Dm.cs990TSchA->GetTotalBeforeNOLGainsOnly(), u"400"_s);
    EXPECT_EQ(bed.Dm.cs990TSchA->GetUBTI(), u"400"_s);
}

// ---------------------------------------------------------------- total UBTI by return year

TEST(Tclc990TSchA, ALoneLossLowersTheTotalOnlyBefore2022)
{
    struct TActivity {
        const char* column;
        QString amount;
    };
    struct {
        int year;
        std::vector<TActivity> activities;
        QString ubti;
    } const cases[] = {
        {2021, {{"Salaries", u"1000"_s}}, u"-1000"_s},
        {2022, {{"Salaries", u"1000"_s}}, u"0"_s},
        // A loss with no income, expense or deduction above zero: nothing to show.
        {2022, {{"Returns", u"1000"_s}}, QString()},
        {2021, {{"Salaries", u"1000"_s}, {"Receipts", u"3000"_s}}, u"3000"_s},
        {2023, {{"Salaries", u"1000"_s}, {"Receipts", u"3000"_s}}, u"3000"_s},
    };
    // Each case gets a fresh bed for its year. A lone salary loss totals -1000 in 2021 but 0 in
    // 2022.
    for (const auto& c : cases) {
        TSchABed bed(c.year);
        // Each entry makes its own activity, so the last two cases pair a 1000 loss activity with
        // a 3000 gain activity. Their total is 3000 in 2021 as in 2023, so the loss lowers the
        // total only when it stands alone.
        for (const TActivity& activity : c.activities)
            bed.Activity({{activity.column, activity.amount}});
        bed.Dm.cs990TSchA->CalcTotals();
        EXPECT_EQ(bed.Dm.cs990TSchA->GetUBTI(), c.ubti) << c.year << " with " << c.activities.size();
    }
}

// ---------------------------------------------------------------- net operating losses

TEST(Tclc990TSchA, ContributionsComeOffTheIncomeBeforeThePooledLosses)
{
    {
        // Contributions 300, pooled losses 1,000, one activity of 200: the
        // 200 goes to the contributions and the losses get nothing.
        TSchABed bed(2023);
        bed.Dm.ceT1Contrib->SetText(u"300"_s);
        bed.Pooled(2015, u"1000"_s);
        const int a = bed.Activity({{"Receipts", u"200"_s}});
        bed.Dm.cs990TSchA->CalcTotals();
        // Contributions of 300 against 200 of income leave 0 for the pooled losses, so none of the
        // 1000 is used.
        EXPECT_EQ(bed.Dm.ceNOLTI->Text(), u"0"_s);
        EXPECT_EQ(bed.Line(a, "NOL"), QString());
        EXPECT_EQ(bed.Line(a, "UBTI"), u"200"_s);
        EXPECT_EQ(TSchABed::Get(bed.Dm.so990TNOL, 0, "Used"), u"0"_s);
        EXPECT_EQ(TSchABed::Get(bed.Dm.so990TNOL, 0, "Remaining"), u"1000"_s);
        EXPECT_EQ(bed.Dm.cs990TSchA->GetUBTI(), u"200"_s);
    }
    {
        // Income enough for both: the allocation is redone with no
        // contributions set aside.
        TSchABed bed(2023);
        bed.Dm.ceT1Contrib->SetText(u"300"_s);
        bed.Pooled(2015, u"1000"_s);
        bed.Activity({{"Receipts", u"5000"_s}});
        bed.Dm.cs990TSchA->CalcTotals();
        // Here ceNOLTI is the full 5000, without the 300 of contributions taken off. The whole
        // pooled 1000 is used, and GetNOL2017 reports it.
        EXPECT_EQ(bed.Dm.ceNOLTI->Text(), u"5000"_s);
        EXPECT_EQ(TSchABed::Get(bed.Dm.so990TNOL, 0, "Used"), u"1000"_s);
        EXPECT_EQ(bed.Dm.cs990TSchA->NOL()->GetNOL2017(), u"1000"_s);
    }
}

// The losses from 2018 on are each activity's own and, from 2021, take at
// most 80 % of the income the pooled (pre-2018) losses leave it; the rest
// carries in the year's Remaining.
TEST(Tclc990TSchA, LaterLossesTakeEightyPercentOfEachActivitysIncome)
{
    struct TTrade {
        QString receipts;
        QString loss2019;  // the activity's own carryover from 2019
        QString nol, ubti, remaining;
    };
    struct {
        const char* name;
        int year;
        QString pooled2015;
        std::vector<TTrade> trades;
        QString pooledUsed;  // deducted on Part I, off the total UBTI
        QString totalUBTI;
    } const cases[] = {
        {"limited", 2023, {}, {{u"50000"_s, u"100000"_s, u"40000"_s, u"10000"_s, u"60000"_s}}, {}, u"10000"_s},
        {"loss within the limit", 2023, {}, {{u"50000"_s, u"10000"_s, u"10000"_s, u"40000"_s, u"0"_s}}, {},
         u"40000"_s},
        {"before 2021 the whole income", 2020, {},
         {{u"50000"_s, u"100000"_s, u"50000"_s, QString(), u"50000"_s}}, {}, QString()},
        // The pooled 20,000 is deducted whole first; 80 % of the 30,000 left.
        {"after the pooled losses", 2023, u"20000"_s,
         {{u"50000"_s, u"100000"_s, u"24000"_s, u"26000"_s, u"76000"_s}}, u"20000"_s, u"26000"_s},
        // Another activity's income does not widen the limit.
        {"per activity", 2023, {},
         {{u"50000"_s, u"100000"_s, u"40000"_s, u"10000"_s, u"60000"_s},
          {u"30000"_s, QString(), QString(), u"30000"_s, QString()}},
         {}, u"40000"_s},
    };
    // Worked limit: in the limited case 80 % of 50000 caps the 2019 loss at 40000, leaving UBTI
    // 10000 and 100000 - 40000 = 60000 remaining. In the after-pooled case the cap is 24000 and
    // 76000 remains.
    for (const auto& c : cases) {
        TSchABed bed(c.year);
        if (!c.pooled2015.isEmpty())
            bed.Pooled(2015, c.pooled2015);
        std::vector<int> rows;
        for (const TTrade& t : c.trades) {
            // Business codes 111 and 222 give each activity a distinct code.
            const int a = bed.Activity({{"BusCode", QString::number(111 * (rows.size() + 1))}, {"Receipts", t.receipts}});
            if (!t.loss2019.isEmpty())
                TSchABed::Add(bed.Dm.Getso990TSchANOL(a), {{"Year", u"2019"_s}, {"LossCO", t.loss2019}});
            rows.push_back(a);
        }
        bed.Dm.cs990TSchA->CalcTotals();
        for (size_t i = 0; i < rows.size(); ++i) {
            const TTrade& t = c.trades[i];
            EXPECT_EQ(bed.Line(rows[i], "NOL"), t.nol) << c.name << " activity " << i;
            // A blank expected UBTI is checked as 0. In the 2020 case the loss takes the whole
            // income and the activity's line shows 0, while the total stays blank.
            EXPECT_EQ(bed.Line(rows[i], "UBTI"), t.ubti.isEmpty() ? u"0"_s : t.ubti) << c.name << " activity " << i;
            TCalcSchedule* own = bed.Dm.Getso990TSchANOL(rows[i]);
            // Remaining is read from the first row of the activity's own table, or taken as blank
            // when the table has no rows, as for the second activity of the per-activity case.
            EXPECT_EQ(own->RowCount() ? TSchABed::Get(own, 0, "Remaining") : QString(), t.remaining)
                << c.name << " activity " << i;
        }
        // Only the after-pooled case has pooled losses, so GetNOL2017 is 20000 there and blank in
        // every other case.
        EXPECT_EQ(bed.Dm.cs990TSchA->NOL()->GetNOL2017(), c.pooledUsed) << c.name;
        EXPECT_EQ(bed.Dm.cs990TSchA->GetUBTI(), c.totalUBTI) << c.name;
        // What the limit left is next year's carryover of the loss year.
        Tclc990TNOL nol;
        for (size_t i = 0; i < rows.size(); ++i) {
            nol.RolloverSiloed(rows[i]);
            TCalcSchedule* own = bed.Dm.Getso990TSchANOL(rows[i]);
            QString carried;
            for (int row = 0; row < own->RowCount(); ++row)
                if (TSchABed::Get(own, row, "Year") == u"2019"_s)
                    carried = TSchABed::Get(own, row, "LossCO");
            EXPECT_EQ(carried, c.trades[i].remaining == u"0"_s ? QString() : c.trades[i].remaining)
                << c.name << " activity " << i;
        }
    }
}

TEST(Tclc990TSchA, AllocatingTwiceUsesThePooledYearsOnce)
{
    TSchABed bed(2023);
    bed.Pooled(2015, u"1000"_s);
    // With ceNOLAllToSchA set, the pooled losses are taken on the activity's NOL line (600 here)
    // rather than off the total.
    bed.Dm.ceNOLAllToSchA->SetBoolean(true);
    const int a = bed.Activity({{"BusCode", u"111"_s}, {"Receipts", u"600"_s}});
    bed.Dm.cs990TSchA->CalcTotals();
    // The second CalcTotals redoes the allocation. The checks show the 1000 pool used once: 600 to
    // the activity, 400 remaining and one use row recorded.
    bed.Dm.cs990TSchA->CalcTotals();
    EXPECT_EQ(bed.Line(a, "NOL"), u"600"_s);
    EXPECT_EQ(TSchABed::Get(bed.Dm.so990TNOL, 0, "Remaining"), u"400"_s);
    EXPECT_EQ(bed.Dm.so990TNOL->GetEmbSch(0, 0)->RowCount(), 1);
}

TEST(Tclc990TSchA, OverriddenActivitiesDrawOnThePooledYearsFirst)
{
    TSchABed bed(2023);
    bed.Pooled(2015, u"1000"_s);
    bed.Dm.ceNOLAllToSchA->SetBoolean(true);
    const int plain = bed.Activity({{"BusCode", u"111"_s}, {"Receipts", u"800"_s}});
    // The overridden activity is added second, yet it becomes the first use row of the pooled
    // year.
    const int overridden = bed.Activity({{"BusCode", u"222"_s}, {"Receipts", u"800"_s}, {"NOLOvr", u"500"_s}});
    bed.Dm.cs990TSchA->CalcTotals();
    TCalcSchedule* uses = bed.Dm.so990TNOL->GetEmbSch(0, 0);
    // The uses table's row 0 is the overridden activity's 500 under BusAct 222. The plain activity
    // then gets the other 500 of the pool, so each activity's UBTI is 800 - 500 = 300 and the
    // total is 600.
    ASSERT_EQ(uses->RowCount(), 2);
    EXPECT_EQ(TSchABed::Get(uses, 0, "BusAct"), u"222"_s);
    EXPECT_EQ(TSchABed::Get(uses, 0, "Amount"), u"500"_s);
    EXPECT_EQ(bed.Line(overridden, "NOLClc"), u"500"_s);
    EXPECT_EQ(bed.Line(plain, "NOLClc"), u"500"_s);
    EXPECT_EQ(bed.Line(plain, "UBTI"), u"300"_s);
    EXPECT_EQ(bed.Dm.cs990TSchA->GetUBTI(), u"600"_s);
}

TEST(Tclc990TSchA, AmountsPastTheThirtyTwoBitRangeAllocateWhole)
{
    {
        TSchABed bed(2023);
        // The 4,000,000,000 pool, the 5,000,000,000 receipts and the 3,000,000,000 override all
        // exceed the signed 32-bit range. The override is taken whole, leaving UBTI 2,000,000,000
        // and 1,000,000,000 remaining.
        bed.Pooled(2010, u"4000000000"_s);
        bed.Dm.ceNOLAllToSchA->SetBoolean(true);
        const int a = bed.Activity({{"Receipts", u"5000000000"_s}, {"NOLOvr", u"3000000000"_s}});
        bed.Dm.cs990TSchA->CalcTotals();
        EXPECT_EQ(bed.Line(a, "NOLClc"), u"3000000000"_s);
        EXPECT_EQ(bed.Line(a, "UBTI"), u"2000000000"_s);
        EXPECT_EQ(TSchABed::Get(bed.Dm.so990TNOL, 0, "Remaining"), u"1000000000"_s);
        EXPECT_EQ(bed.Dm.cs990TSchA->GetUBTI(), u"2000000000"_s);
    }
    {
        TSchABed bed(2023);
        bed.Pooled(2010, u"4000000000"_s);
        bed.Activity({{"Receipts", u"6000000000"_s}});
        bed.Dm.cs990TSchA->CalcTotals();
        // RecalcNOL takes a qint64. Taking 2,500,000,000 off the 6,000,000,000 income gives
        // ceNOLTI 3,500,000,000, while the total UBTI stays at 6,000,000,000.
        bed.Dm.cs990TSchA->RecalcNOL(2500000000);
        EXPECT_EQ(bed.Dm.ceNOLTI->Text(), u"3500000000"_s);
        EXPECT_EQ(bed.Dm.cs990TSchA->GetUBTI(), u"6000000000"_s);
    }
}

// ---------------------------------------------------------------- the activity's tables

TEST(Tclc990TSchA, PackDropsRowsHoldingOnlyAMark)
{
    TSchABed bed(2023);
    const int a = bed.Activity({{"BusCode", u"111"_s}});
    TCalcSchedule* rents = bed.Dm.Getso990TSchARents(a);
    // A row holding only the DualUse mark counts as empty and is dropped; the next row, which also
    // has an address, stays.
    TSchABed::Add(rents, {{"DualUse", u"Y"_s}});
    TSchABed::Add(rents, {{"DualUse", u"Y"_s}, {"Address", u"12 Main St"_s}});
    TCalcSchedule* debts = bed.Dm.Getso990TSchADebt(a);
    const int p = TSchABed::Add(debts, {{"Description", u"Parking lot"_s}});
    // Nested tables are packed too: the row with only NumMo 12 in table 2 is dropped, while the
    // Amount row in table 1 and its parent row stay.
    TSchABed::Add(debts->GetEmbSch(p, 2), {{"NumMo", u"12"_s}});
    TSchABed::Add(debts->GetEmbSch(p, 1), {{"Amount", u"5"_s}});
    TCalcSchedule* papers = bed.Dm.Getso990TSchAAdver(a);
    // A Consol row with no members is dropped, while the group holding a paper stays and becomes
    // row 0.
    TSchABed::Add(papers, {{"Consol", u"Consol"_s}});
    const int group = TSchABed::Add(papers, {{"Consol", u"Consol"_s}});
    TSchABed::Add(papers->GetEmbSch(group, 0), {{"Name", u"Quarterly"_s}});

    bed.Dm.cs990TSchA->PackSchedules(a);
    ASSERT_EQ(rents->RowCount(), 1);
    EXPECT_EQ(TSchABed::Get(rents, 0, "Address"), u"12 Main St"_s);
    EXPECT_EQ(debts->RowCount(), 1);
    EXPECT_EQ(debts->GetEmbSch(p, 2)->RowCount(), 0);
    EXPECT_EQ(debts->GetEmbSch(p, 1)->RowCount(), 1);
    ASSERT_EQ(papers->RowCount(), 1);  // a group with members stays
    EXPECT_EQ(papers->GetEmbSch(0, 0)->RowCount(), 1);

    // With every activity row deleted, packing the old row index is still called; the test expects
    // only that it returns.
    bed.Dm.cs990TSchA->DeleteAllSchARecs(a);
    EXPECT_EQ(bed.Dm.so990TSchA->RowCount(), 0);
    bed.Dm.cs990TSchA->PackSchedules(a);
}

TEST(TclcSimples, TheFirstLineRowWithTheIDGivesTheTotal)
{
    TSchABed bed(2023);
    const int a = bed.Activity();
    TCalcSchedule* lines = bed.Dm.Getso990TSchASimples(a);
    const int first = TSchABed::Add(lines, {{"ID", u"OthInc"_s}});
    TSchABed::Add(lines->GetEmbSch(first, 0), {{"Amount", u"40"_s}});
    TSchABed::Add(lines->GetEmbSch(first, 0), {{"Amount", u"2"_s}});
    // GetTotal ignores a second row with the same ID, so its 999 never counts.
    const int second = TSchABed::Add(lines, {{"ID", u"OthInc"_s}});
    TSchABed::Add(lines->GetEmbSch(second, 0), {{"Amount", u"999"_s}});
    TSchABed::Add(lines, {{"ID", u"Interest"_s}});
    // A TclcSimples built directly on the activity's table can be queried without running the
    // Schedule A calculation.
    TclcSimples simples(lines);
    EXPECT_EQ(simples.GetTotal(u"OthInc"_s), u"42"_s);
    EXPECT_EQ(simples.GetTotal(u"Interest"_s), QString());  // a line with no amounts
    EXPECT_EQ(simples.GetTotal(u"OthDeducs"_s), QString());
    // The full calculation reads the same total, giving both OtherIncInc and TotalInc 42.
    bed.Dm.cs990TSchA->CalcTotals();
    EXPECT_EQ(bed.Line(a, "OtherIncInc"), u"42"_s);
    EXPECT_EQ(bed.Line(a, "TotalInc"), u"42"_s);
}
