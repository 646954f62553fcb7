/*
 * Exercises book lookup, per-book recalculation and the write-back count against a test data
 * module. Each TCalcBed builds a bed for one tax year with a single group, and adds assets whose
 * first book row is a regular MACRS five-year row of 100,000 cost. Most tests load the asset
 * through TCurrentAsset, call RecalcAssetZaz with chosen periods and read the fields back. The
 * RecalcAssetBooks tests read what was written to the stored rows instead.
 */
#include "modules/depreciation/engine/clZazCalc.h"

#include "modules/depreciation/engine/ZazData_fixture.h"
#include "modules/depreciation/engine/clAsset.h"

#include "host/runtime/calc/CalcSchedule.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TCalcBed {
    // Options are set after the default stimulus lives, so an option of the same name replaces it.
    // The group's defaults, method 2 and life 5, are what a kept book without its own row is made
    // from.
    explicit TCalcBed(int taxYear = 2024, TColumnValues options = {}) : Bed(taxYear)
    {
        Bed.Dm.Set(u"ceStimulusLives", u"$3$5$7$10$15$20$"_s);
        for (const auto& [element, value] : options)
            Bed.Dm.Set(element, value);
        G = Bed.Dm.AddGroup({{u"DefaultMethodA"_s, u"2"_s}, {u"DefaultLifeA"_s, u"5"_s}});
        Bed.Init();
    }
    int Add(TColumnValues asset, TColumnValues book = {}, std::vector<TColumnValues> others = {})
    {
        // The regular row comes first among the book rows, so it is row 0 of the asset's books.
        // The test's book entries are appended after its defaults.
        TColumnValues reg = {{u"Book"_s, u"F"_s}, {u"Method"_s, u"M"_s}, {u"Life"_s, u"5"_s},
                             {u"Cost"_s, u"100000"_s}};
        for (const auto& v : book)
            reg.push_back(v);
        others.insert(others.begin(), reg);
        return Bed.Dm.AddAsset(G, asset, others);
    }
    TCalcSchedule& Books(int a) { return *Bed.Dm.soAssetGroups->GetEmbSch(G, 0)->GetEmbSch(a, 0); }
    TZazTestBed Bed;
    int G = 0;
};

// With the rows F, A, A, the first A row, index 1, answers for AMT, and a letter no row holds
// answers -1.
TEST(FindBook, FirstRowOfTheLetterOrNone)
{
    TCalcBed t;
    const int a = t.Add({}, {}, {{{u"Book"_s, u"A"_s}}, {{u"Book"_s, u"A"_s}}});
    EXPECT_EQ(FindBook(t.Books(a), biReg), 0);
    EXPECT_EQ(FindBook(t.Books(a), biAMT), 1);
    EXPECT_EQ(FindBook(t.Books(a), biState), -1);
}

// Both "N" and an empty method reach the no-depreciation route: the override becomes year 0 while
// the stale ZazClc and later-year figures are cleared.
TEST(RecalcAssetZaz, NoDepreciationTakesTheOverrideOnly)
{
    for (const char16_t* method : {u"N", u""}) {
        TCalcBed t;
        const int a = t.Add({{u"DateAcq"_s, u"03/01/20"_s}, {u"AssetType"_s, u"P"_s}},
                            {{u"Method"_s, QString::fromUtf16(method)}, {u"ZazOvr"_s, u"1234"_s},
                             {u"ZazClc"_s, u"99"_s}, {u"Zaz3"_s, u"5"_s}});
        TCurrentAsset asset(t.Bed.Ctx);
        asset->LoadRecord(t.G, a);
        RecalcAssetZaz(t.Bed.Ctx, {acCurrent, acNext});
        EXPECT_EQ(asset->GetZaz(0).AsStr(), u"1234"_s);
        EXPECT_TRUE(asset->ZazClc().Empty());
        EXPECT_TRUE(asset->GetZaz(3).Empty());
    }
}

TEST(RecalcAssetZaz, AForm2106VehicleTakesItsTableAmountInTheRegularBookOnly)
{
    struct TCase {
        const char16_t* Sec179;
        qint64 Expected;  // 20 % of the 11,160 limit, less Section 179
    };
    // 20 percent of 11,160 is 2,232, and 1,000 of Section 179 leaves 1,232. The regular book
    // clears year 1, while the AMT book of the same asset runs its method and fills it.
    for (const TCase& c : {TCase{u"", 2232}, TCase{u"1000", 1232}}) {
        TCalcBed t(2024, {{u"ceKeepAMT"_s, u"Y"_s}});
        const int a = t.Add({{u"DateAcq"_s, u"03/01/24"_s}, {u"AssetType"_s, u"A"_s}, {u"Sch4562"_s, u"2106"_s}},
                            {{u"Cost"_s, u"30000"_s}, {u"Sec179"_s, QString::fromUtf16(c.Sec179)}});
        TCurrentAsset asset(t.Bed.Ctx);
        asset->LoadRecord(t.G, a);
        RecalcAssetZaz(t.Bed.Ctx, {acCurrent, acNext});
        EXPECT_EQ(asset->ZazClc().AsInt(), c.Expected);
        EXPECT_EQ(asset->GetZaz(0).AsInt(), c.Expected);
        EXPECT_TRUE(asset->GetZaz(1).Empty());
        asset->BookIndex = biAMT;
        RecalcAssetZaz(t.Bed.Ctx, {acCurrent, acNext});
        EXPECT_FALSE(asset->GetZaz(1).Empty()) << "the AMT book runs its method";
    }
}

TEST(RecalcAssetZaz, TheSpecialAllowanceOfAnEarlierYearIsKept)
{
    struct TCase {
        const char* Name;
        const char16_t* Acquired;
        TBookIndex Book;
        const char16_t* After;
    };
    // The 2019 and AMT-free cases show the allowance kept only inside the allowance periods. The
    // current-year case is cleared and recomputed to 0, and the state book is left as stored.
    const TCase cases[] = {
        {"acquired in an earlier year of the allowance periods", u"06/01/19", biReg, u"5000"},
        {"acquired before 09/11/01", u"06/01/00", biReg, u""},
        {"acquired this year: computed again", u"06/01/24", biReg, u"0"},
        {"state book: left as stored", u"06/01/24", biState, u"5000"},
    };
    for (const TCase& c : cases) {
        TCalcBed t(2024, {{u"ceKeepState"_s, u"Y"_s}});
        const int a = t.Add({{u"DateAcq"_s, QString::fromUtf16(c.Acquired)}, {u"AssetType"_s, u"P"_s},
                             {u"BonusZaz"_s, u"100"_s}},
                            {{u"SpecAllowance"_s, u"5000"_s}},
                            {{{u"Book"_s, u"S"_s}, {u"Method"_s, u"M"_s}, {u"Life"_s, u"5"_s},
                              {u"Cost"_s, u"100000"_s}, {u"SpecAllowance"_s, u"5000"_s}}});
        TCurrentAsset asset(t.Bed.Ctx);
        asset->LoadRecord(t.G, a);
        // Stimulus figures are set by hand here because RecalcAssetZaz relies on its caller for
        // them.
        asset->SetStimulusClc();
        asset->BookIndex = c.Book;
        RecalcAssetZaz(t.Bed.Ctx, {acCurrent, acNext});
        EXPECT_EQ(asset->SpecAllowance().AsStr(), QString::fromUtf16(c.After)) << c.Name;
    }
}

TEST(RecalcAssetZaz, PriorYearsAloneLeaveTheCurrentFiguresAlone)
{
    TCalcBed t;
    const int a = t.Add({{u"DateAcq"_s, u"06/01/20"_s}, {u"AssetType"_s, u"P"_s}},
                        {{u"Accum"_s, u"1"_s}, {u"Interim"_s, u"2"_s}, {u"Prior"_s, u"3"_s}});
    TCurrentAsset asset(t.Bed.Ctx);
    asset->LoadRecord(t.G, a);
    // A prior-years-only run fills Prior with the four years 2020 to 2023 of the 100,000 half-year
    // MACRS schedule. It leaves Accum and Interim as stored and restores the year index.
    RecalcAssetZaz(t.Bed.Ctx, {acPrior});
    EXPECT_EQ(asset->Prior().AsInt(), 20000 + 32000 + 19200 + 11520);
    EXPECT_EQ(asset->Accum().AsInt(), 1);
    EXPECT_EQ(asset->Interim().AsInt(), 2);
    EXPECT_EQ(asset->YearIndex(), 0);

    RecalcAssetZaz(t.Bed.Ctx, {acCurrent, acNext});
    EXPECT_EQ(asset->GetZaz(0).AsInt(), 11520);
    // The current run adds 2024's 11,520 to Prior for the accumulated figure, and the last
    // half-year of 5,760 falls in 2025.
    EXPECT_EQ(asset->Accum().AsInt(), 20000 + 32000 + 19200 + 11520 + 11520);
    EXPECT_EQ(asset->GetZaz(1).AsInt(), 5760);
    EXPECT_EQ(asset->GetZaz(2).AsInt(), 0);
    EXPECT_EQ(asset->YearIndex(), 0);
}

TEST(RecalcAssetZaz, AccumulatedIncludesSection179AndTheAllowance)
{
    // The stimulus lives of "$" alone change the bonus rate used for the allowance.
    TCalcBed t(2024, {{u"ceStimulusLives"_s, u"$"_s}});
    const int now = t.Add({{u"DateAcq"_s, u"06/01/24"_s}, {u"AssetType"_s, u"P"_s}}, {{u"Sec179"_s, u"10000"_s}});
    const int later = t.Add({{u"DateAcq"_s, u"06/01/25"_s}, {u"AssetType"_s, u"P"_s}});
    TCurrentAsset asset(t.Bed.Ctx);
    asset->LoadRecord(t.G, now);
    asset->SetStimulusClc();
    RecalcAssetZaz(t.Bed.Ctx, {acCurrent, acNext});
    // The figures fit 60 percent of the 90,000 left after Section 179, giving 54,000, then 20
    // percent of the remaining 36,000, giving 7,200.
    EXPECT_EQ(asset->SpecAllowance().AsInt(), 54000);
    EXPECT_EQ(asset->Accum().AsInt(), 10000 + 54000 + 7200);
    EXPECT_EQ(asset->ZazPlus30(0), 54000 + 7200);
    EXPECT_EQ(asset->ZazPlus30(1), asset->GetZaz(1).AsInt());
    // An asset acquired next year accumulates nothing but still has a next-year figure.
    asset->LoadRecord(t.G, later);
    RecalcAssetZaz(t.Bed.Ctx, {acCurrent, acNext});
    EXPECT_EQ(asset->Accum().AsInt(), 0);
    EXPECT_GT(asset->GetZaz(1).AsInt(), 0);
}

TEST(RecalcAssetZaz, InterimPeriodFigure)
{
    struct TCase {
        const char* Name;
        const char16_t* Acquired;
        const char16_t* Sold;
        qint64 Interim;
    };
    // Interim period January to June 2024; 5-year property, half-year convention.
    const TCase cases[] = {
        {"held all year: six of twelve months", u"06/01/20", u"", 5760},     // 11,520 / 12 * 6
        {"sold before the period", u"06/01/20", u"12/15/23", 0},
        {"sold inside the period: the whole year's amount", u"06/01/20", u"05/15/24", 5760},
        {"acquired in March: four of ten months", u"03/01/24", u"", 8000},  // 20,000 / 10 * 4
        {"acquired after the period", u"08/01/24", u"", 0},
    };
    for (const TCase& c : cases) {
        TCalcBed t;
        // The prior-years run goes first so Prior is filled before the fully-depreciated test
        // inside the interim computation.
        ASSERT_TRUE(t.Bed.Ctx.ProgDates->SetInterimDate(u"Jun 2024"));
        const int a = t.Add({{u"DateAcq"_s, QString::fromUtf16(c.Acquired)},
                             {u"AssetType"_s, u"P"_s},
                             {u"Sold"_s, QString::fromUtf16(c.Sold)}});
        TCurrentAsset asset(t.Bed.Ctx);
        asset->LoadRecord(t.G, a);
        RecalcAssetZaz(t.Bed.Ctx, {acPrior});
        RecalcAssetZaz(t.Bed.Ctx, {acCurrent, acNext});
        EXPECT_EQ(asset->Interim().AsInt(), c.Interim) << c.Name;
    }
}

TEST(RecalcAssetBooks, WritesOnlyWhatChanged)
{
    TCalcBed t(2024, {{u"ceKeepAMT"_s, u"Y"_s}});
    const int a = t.Add({{u"DateAcq"_s, u"06/01/24"_s}, {u"AssetType"_s, u"P"_s}});
    TCurrentAsset asset(t.Bed.Ctx);
    // The AMT row is made from the group's defaults and both books are written.
    EXPECT_EQ(RecalcAssetBooks(t.Bed.Ctx, t.G, a, {acCurrent, acNext, acDiags}), 2);
    EXPECT_EQ(t.Books(a).RowCount(), 2);
    EXPECT_EQ(t.Bed.Dm.BookValue(t.G, a, u"F", u"Zaz0"), u"20000"_s);
    EXPECT_EQ(t.Bed.Dm.BookValue(t.G, a, u"A", u"Zaz0"), u"15000"_s);
    EXPECT_EQ(RecalcAssetBooks(t.Bed.Ctx, t.G, a, {acCurrent, acNext, acDiags}), 0);

    // Only the regular row's cost changes, so only that row is rewritten, and its year-0 figure
    // halves.
    t.Books(a).GetSchItem(0, u"Cost")->SetText(u"50000"_s);
    EXPECT_EQ(RecalcAssetBooks(t.Bed.Ctx, t.G, a, {acCurrent, acNext, acDiags}), 1);
    EXPECT_EQ(t.Bed.Dm.BookValue(t.G, a, u"F", u"Zaz0"), u"10000"_s);

    // A change of the bonus rate alone is written too.
    t.Bed.Dm.Set(u"ceStimulusLives", u"$"_s);
    // A new bonus rate changes both books' figures, so both rows are written.
    EXPECT_EQ(RecalcAssetBooks(t.Bed.Ctx, t.G, a, {acCurrent, acNext, acDiags}), 2);
    EXPECT_EQ(t.Bed.Dm.AssetValue(t.G, a, u"BonusZaz"), u"60"_s);
}

TEST(RecalcAssetBooks, AStraightLineInAnotherBookKeepsTheRegularBooksBonus)
{
    TCalcBed t(2024, {{u"ceKeepInt"_s, u"Y"_s}, {u"ceStimulusLives"_s, u"$"_s}});
    const int a = t.Add({{u"DateAcq"_s, u"06/01/24"_s}, {u"AssetType"_s, u"P"_s}}, {},
                        {{{u"Book"_s, u"B"_s}, {u"Method"_s, u"S"_s}, {u"Life"_s, u"5"_s}, {u"Cost"_s, u"100000"_s}}});
    TCurrentAsset asset(t.Bed.Ctx);
    // The internal book's straight line goes through the pre-1981 allowance rules. It clears the
    // allowance there but not the bonus rate, because that book is not the regular one.
    RecalcAssetBooks(t.Bed.Ctx, t.G, a, {acCurrent, acNext, acDiags});
    EXPECT_EQ(t.Bed.Dm.AssetValue(t.G, a, u"BonusZaz"), u"60"_s);
    // A second run changes nothing: the election is not lost and found again.
    EXPECT_EQ(RecalcAssetBooks(t.Bed.Ctx, t.G, a, {acCurrent, acNext, acDiags}), 0);
    EXPECT_EQ(t.Bed.Dm.AssetValue(t.G, a, u"BonusZaz"), u"60"_s);
}

}  // namespace
