/*
 * Tests the totals pass of the depreciation engine: the mid-quarter 40 percent test, the
 * register's book totals written to the federal form cells, the Section 179 room that the asset
 * dialog and the grid calculators work out, and the diagnostics for entries that cannot be read.
 * TTotalsBed builds one client year on a TZaz4562TestBed, sets the options, adds a default group
 * and calls Init, in that order, before its TclcZaz runs. Run sets the calculation sections and
 * the prompt mode, then calls CalcTotals. Notices reach the bed through the OnNotice callback, and
 * TDiagnosticsLog records what a run hands to the diagnostics interface.
 */
#include "modules/depreciation/engine/clZazTotals.h"

#include "modules/depreciation/engine/Zaz4562Data_fixture.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/engine/clZazDiag.h"

#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The diagnostics' general list, as a run feeds it.
struct TDiagnosticsLog final : IZazDiagnostics {
    // Each message passed to Add, in order; the tests expect four after a full run, with the 40
    // percent summary at index 1.
    QStringList General;
    // Calls to ClearAssetDiags, GenerateDiagnostics and SortAssetDiags; a run with clcDiag is
    // expected to make each call once.
    int Cleared = 0;
    int Checked = 0;
    int Sorted = 0;
    // The 4562 hooks are no-ops, so only the general list and the three counters are observed.
    void LoadAndClear4562Diags(bool) override {}
    void Add(const QString& message) override { General.append(message); }
    void Generate4562Diags() override {}
    void ClearAssetDiags() override { ++Cleared; }
    void GenerateDiagnostics(int, int) override { ++Checked; }
    void SortAssetDiags() override { ++Sorted; }
};

// A register of one client year; every class life elected out of the bonus
// so the figures are the plain MACRS ones unless a test asks otherwise.
struct TTotalsBed {
    // Totals is built from Bed.Ctx and Bed.Fed, so Bed must stay declared before Totals. Options
    // are set after the stimulus lives, so a test can override them. Everything is set before
    // Init, which reads the settings.
    explicit TTotalsBed(int taxYear = 2024, QChar clientType = u'C', TColumnValues options = {})
        : Bed(taxYear, clientType), Totals(Bed.Ctx, Bed.Fed)
    {
        Bed.Dm.Set(u"ceStimulusLives", u"$3$5$7$10$15$20$"_s);
        for (const auto& [element, value] : options)
            Bed.Dm.Set(element, value);
        // The default group gets method 2 and life 5; G keeps its index for every helper that
        // takes no group.
        G = Bed.Dm.AddGroup({{u"DefaultMethodA"_s, u"2"_s}, {u"DefaultLifeA"_s, u"5"_s}});
        Bed.Init();
        // The callback captures this, so a TTotalsBed must not be copied or moved once it is
        // built, or notices would go to a dead object.
        Totals.OnNotice = [this](const QString& notice) { Notices.append(notice); };
    }
    // Adds a current-book asset to group g, or to G when g is negative. The book is MACRS (method
    // M) with a 5-year life and the given cost, with any extra book columns added after the base
    // ones. Returns the asset index from AddAsset.
    int Personal(const QString& acquired, qint64 cost, TColumnValues asset = {}, TColumnValues book = {}, int g = -1)
    {
        asset.push_back({u"DateAcq"_s, acquired});
        // AssetType is added as P only when the caller did not give one, so the row never carries
        // two types.
        if (std::none_of(asset.begin(), asset.end(), [](const auto& v) { return v.first == u"AssetType"; }))
            asset.push_back({u"AssetType"_s, u"P"_s});
        TColumnValues reg = TZaz4562TestBed::RegBook(u"M"_s, u"5"_s, cost);
        for (const auto& v : book)
            reg.push_back(v);
        return Bed.Dm.AddAsset(g < 0 ? G : g, asset, {reg});
    }
    // By default a run computes every section plus the current Section 179, and speaks only when
    // the mid-quarter result changes.
    void Run(TCalcSections sections = {clcAll, clcCurrSec179}, TCalcsChangedPrompt prompt = ccpIfChanged)
    {
        Totals.CalcSections = sections;
        Totals.UserPrompt = prompt;
        Totals.CalcTotals();
    }
    // Reads the asset-level flag of group G. An empty string means the program never set it.
    QString MidQtr(int a) { return Bed.Dm.AssetValue(G, a, u"MidQtr"); }
    // Current depreciation of asset a in group G; the regular book F is the default.
    QString Zaz0(int a, QStringView book = u"F") { return Bed.Dm.BookValue(G, a, book, u"Zaz0"); }

    TZaz4562TestBed Bed;
    TclcZaz Totals;
    QStringList Notices;
    int G = 0;
};

// ---------------------------------------------------------------- mid-quarter

TEST(MidQtrConvention, MoreThanFortyPercentInTheLastQuarter)
{
    // One scenario: the early and late costs, the late acquisition date, the expected flag and the
    // percent text as the test reports it.
    struct TCase {
        const char* Name;
        qint64 EarlyCost;
        const char16_t* LateDate;
        qint64 LateCost;
        bool MidQtr;
        const char16_t* Percent;
    };
    // The first case is 40,000 / 100,000 = 40.0000 %, and the test applies only above 40 %. In the
    // second, 40,001 / 100,001 = 40.0006 %, so it applies. September 30 is still the third
    // quarter. With nothing acquired, the text is "0", not "0.0000".
    const TCase cases[] = {
        {"exactly 40 %", 60000, u"10/01/24", 40000, false, u"40.0000"},
        {"one dollar above 40 %", 60000, u"10/01/24", 40001, true, u"40.0006"},
        {"the day before the quarter", 60000, u"09/30/24", 90000, false, u"0.0000"},
        {"the whole year in the last quarter", 0, u"12/31/24", 1, true, u"100.0000"},
        {"no acquisitions", 0, u"", 0, false, u"0"},
    };
    // Each case gets a fresh bed, so no flag or option carries over from the case before.
    for (const TCase& c : cases) {
        TTotalsBed t;
        if (c.EarlyCost)
            t.Personal(u"03/01/24"_s, c.EarlyCost);
        if (c.LateCost)
            t.Personal(QString::fromUtf16(c.LateDate), c.LateCost);
        // Neither counts: real property without Section 179, and an asset of an earlier year.
        t.Bed.Dm.AddAsset(t.G, {{u"DateAcq"_s, u"11/01/24"_s}, {u"AssetType"_s, u"R"_s}},
                          {TZaz4562TestBed::RegBook(u"3"_s, u"39"_s, 900000)});
        // The 900,000 building and the 900,000 prior-year asset would swamp the ratio if either
        // counted, so matching percents prove that both are left out.
        t.Personal(u"11/01/23"_s, 900000);
        TMidQtrConvention midQtr(t.Bed.Ctx);
        TDiagnosticsLog log;
        midQtr.Diagnostics = &log;
        // ccpInit is the mode used when a client is opened (see
        // ThePreparerTakingTheConventionOverClearsWhatTheProgramSet); here only the flag and the
        // diagnostics are checked.
        midQtr.CalcMidQtrAt40Percent(ccpInit);
        EXPECT_EQ(midQtr.Test().Over40Percent(), c.MidQtr) << c.Name;
        EXPECT_EQ(midQtr.Test().PercentText(), QString::fromUtf16(c.Percent)) << c.Name;
        // The result is also pushed into the program settings, where the per-asset calculations
        // read it.
        EXPECT_EQ(t.Bed.Ctx.CalcOps.Over40PercentInLastQtr(), c.MidQtr) << c.Name;
        // Exactly four general messages per run; only the second, the percent summary, is checked
        // by its text.
        ASSERT_EQ(log.General.size(), 4) << c.Name;
        EXPECT_TRUE(log.General[1].startsWith(QString::fromUtf16(c.Percent) + u"% of assets"_s)) << c.Name;
        EXPECT_TRUE(log.General[1].endsWith(c.MidQtr ? u"Mid-quarter convention applies."_s
                                                     : u"Mid-quarter convention does not apply."_s))
            << c.Name;
    }
}

TEST(MidQtrConvention, TheBasisLeavesOutSection179AndTheAllowanceOrCredit)
{
    // 100,000 less 20,000 of Section 179 in March; 60,000 in November,
    // less 5,000 in the column that reduces the basis: 55,000 / 135,000.
    struct TCase {
        int Year;
        const char* Reduced;
    };
    // In 2024 the reduction sits in the asset's ITC column. In 2009 it sits in the book's
    // SpecAllowance column. Both must give the same basis.
    for (const TCase& c : {TCase{2024, "ITC"}, TCase{2009, "SpecAllowance"}}) {
        TTotalsBed t(c.Year);
        // Two-digit year for the mm/dd/yy dates, e.g. 2009 gives "09".
        const QString y = QString::number(c.Year % 100).rightJustified(2, u'0');
        t.Personal(u"03/01/"_s + y, 100000, {}, {{u"Sec179"_s, u"20000"_s}});
        const bool itc = QLatin1StringView(c.Reduced) == "ITC"_L1;
        // ITC goes into the asset columns (third argument) and SpecAllowance into the book columns
        // (fourth); the other slot stays empty.
        t.Personal(u"11/01/"_s + y, 60000, itc ? TColumnValues{{u"ITC"_s, u"5000"_s}} : TColumnValues{},
                   itc ? TColumnValues{} : TColumnValues{{u"SpecAllowance"_s, u"5000"_s}});
        TMidQtrConvention midQtr(t.Bed.Ctx);
        const TMidQtrTest test = midQtr.Do40PercentCalculation();
        // 135,000 = (100,000 − 20,000) + (60,000 − 5,000).
        EXPECT_EQ(test.CurrentYearCost, 135000) << c.Year;
        EXPECT_EQ(test.LastQuarterCost, 55000) << c.Year;
    }
}

TEST(MidQtrConvention, TheLastQuarterOfAFiscalYear)
{
    struct TCase {
        QDate FYEnd;
        QDate Start;
    };
    const TCase cases[] = {
        {QDate(2024, 12, 31), QDate(2024, 10, 1)},
        {QDate(2025, 1, 31), QDate(2024, 11, 1)},
        {QDate(2025, 6, 30), QDate(2025, 4, 1)},
    };
    // Both the fiscal-year end and its month must be set before Init. For a year ending 01/31/25
    // the last quarter starts 11/01/24, three months before the month after the year end.
    for (const TCase& c : cases) {
        TZaz4562TestBed bed;
        bed.Ctx.Host.FYEnd = c.FYEnd;
        bed.Ctx.Host.FYEmo = QString::number(c.FYEnd.month());
        bed.Init();
        EXPECT_EQ(DateOfDay(TMidQtrConvention(bed.Ctx).LastQuarterStart()), c.Start) << c.FYEnd.toString().toStdString();
    }
}

TEST(RecalcMidQtr, WhatSwitchesToMidQuarter)
{
    TTotalsBed t;
    // 60,000 + 40,001: the October asset is 40,001 / 100,001, just above 40 %.
    const int march = t.Personal(u"03/01/24"_s, 60000);
    const int october = t.Personal(u"10/15/24"_s, 40001);
    // Real property in November would push the last quarter up, but 39-year property is left out
    // of the test.
    const int building = t.Bed.Dm.AddAsset(t.G, {{u"DateAcq"_s, u"11/01/24"_s}, {u"AssetType"_s, u"R"_s}},
                                           {TZaz4562TestBed::RegBook(u"3"_s, u"39"_s, 500000)});
    // A 2020 asset flagged N must keep N, because only current-year assets are re-flagged.
    const int older = t.Personal(u"06/01/20"_s, 10000, {{u"MidQtr"_s, u"N"_s}});
    // Software on straight line (method S) is not MACRS, so it is never flagged.
    const int software = t.Bed.Dm.AddAsset(t.G, {{u"DateAcq"_s, u"11/01/24"_s}, {u"AssetType"_s, u"C"_s}},
                                           {TZaz4562TestBed::RegBook(u"S"_s, u"3"_s, 9000)});

    t.Run();
    EXPECT_EQ(t.MidQtr(march), u"Y"_s);
    EXPECT_EQ(t.MidQtr(october), u"Y"_s);
    EXPECT_EQ(t.MidQtr(building), QString()) << "39-year property never takes the flag";
    EXPECT_EQ(t.MidQtr(older), u"N"_s) << "earlier years keep their convention";
    EXPECT_EQ(t.MidQtr(software), QString()) << "only MACRS methods take the flag";
    // 60,000 × 35 % = 21,000 under the mid-quarter table; 40,001 × 5 % rounds to 2,000.
    EXPECT_EQ(t.Zaz0(march), u"21000"_s);  // first quarter: 35 %
    EXPECT_EQ(t.Zaz0(october), u"2000"_s);  // fourth quarter: 5 %
    // The first switch to mid-quarter raises exactly one notice.
    ASSERT_EQ(t.Notices.size(), 1);
    EXPECT_TRUE(t.Notices[0].startsWith(u"More than 40%"_s));

    // Unchanged: nothing is said again.
    t.Run();
    EXPECT_EQ(t.Notices.size(), 1);

    // Below the line again: back to half-year.
    t.Bed.Dm.soAssetGroups->GetEmbSch(t.G, 0)->GetEmbSch(october, 0)->GetSchItem(0, u"Cost")->SetText(u"39999"_s);
    t.Run();
    EXPECT_EQ(t.MidQtr(march), u"N"_s);
    EXPECT_EQ(t.MidQtr(october), u"N"_s);
    // Back to half-year: 60,000 × 20 % = 12,000.
    EXPECT_EQ(t.Zaz0(march), u"12000"_s);
    ASSERT_EQ(t.Notices.size(), 2);
    EXPECT_TRUE(t.Notices[1].startsWith(u"Less than 40%"_s));
}

TEST(RecalcMidQtr, ThePreparerTakingTheConventionOverClearsWhatTheProgramSet)
{
    TTotalsBed t;
    const int march = t.Personal(u"03/01/24"_s, 60000);
    // 50,000 / 110,000 ≈ 45 %, so the program flags both current assets.
    const int october = t.Personal(u"10/15/24"_s, 50000);
    t.Run({clcAll}, ccpInit);
    ASSERT_EQ(t.MidQtr(march), u"Y"_s);
    EXPECT_TRUE(t.Notices.isEmpty()) << "a client being opened is not told";

    t.Bed.Dm.Set(u"ceMidQtrOption", u"Y"_s);
    // Setting the option alone is not enough: the settings must be reloaded from the data before
    // the run sees that the preparer owns the convention.
    t.Bed.Ctx.CalcOps.UpdateOtherOptions(t.Bed.Ctx.Dm);
    // In this mode the flags the program set are cleared to N, the figures go back to half-year,
    // and one notice says so.
    t.Run({clcAll}, ccpUserDeterminesMidQtr);
    EXPECT_EQ(t.MidQtr(march), u"N"_s);
    EXPECT_EQ(t.MidQtr(october), u"N"_s);
    EXPECT_EQ(t.Zaz0(march), u"12000"_s);
    ASSERT_EQ(t.Notices.size(), 1);
    EXPECT_TRUE(t.Notices[0].startsWith(u"All current assets previously marked as mid-quarter"_s));

    // From now on the preparer's own flag stays.
    t.Bed.Dm.soAssetGroups->GetEmbSch(t.G, 0)->GetSchItem(october, u"MidQtr")->SetText(u"Y"_s);
    t.Run({clcAll}, ccpIfChanged);
    EXPECT_EQ(t.MidQtr(october), u"Y"_s);
    EXPECT_EQ(t.MidQtr(march), u"N"_s);
}

// ---------------------------------------------------------------- the register's totals

TEST(BookTotals, Section179CostAndTheZonesThatRaiseTheLimits)
{
    // Zone is the Zone179 asset text. Line2 is the expected Section 179 cost on the form.
    // DollarLimit and Threshold are the expected form texts, empty when the zone raises nothing.
    // ZoneColumn is the group column that should hold the cost.
    struct TCase {
        const char* Name;
        const char16_t* Zone;
        qint64 Cost;
        qint64 Line2;
        const char16_t* DollarLimit;
        const char16_t* Threshold;
        const char16_t* ZoneColumn;
    };
    // 2008: 250,000 and 800,000.
    const TCase cases[] = {
        {"no zone", u"", 70000, 70000, u"", u"", nullptr},
        {"enterprise zone: +35,000, half the cost counted", u"Ent", 70000, 35000, u"285000", u"", u"EntZone"},
        {"Liberty Zone", u"NYL", 20000, 10000, u"270000", u"", u"NYLZone"},
        {"Gulf Opportunity Zone", u"GO", 800000, 800000, u"350000", u"1400000", u"GoZone"},
        {"disaster area", u"DA", 50000, 50000, u"300000", u"850000", u"DAZone"},
        {"an unknown zone adds to none", u"XX", 70000, 70000, u"", u"", nullptr},
    };
    for (const TCase& c : cases) {
        // The zone limits are checked against 2008, the year the case figures use.
        TTotalsBed t(2008);
        t.Personal(u"05/01/08"_s, c.Cost, {{u"Zone179"_s, QString::fromUtf16(c.Zone)}},
                   {{u"Sec179"_s, u"1000"_s}});
        t.Run();
        // An enterprise zone counts half the cost (70,000 gives 35,000); so does the Liberty Zone
        // (20,000 gives 10,000).
        EXPECT_EQ(t.Bed.Fed.ceBrdgSec179CostClc->AsAmount(), c.Line2) << c.Name;
        EXPECT_EQ(t.Bed.Fed.ceBrdgMaxDollarLimit->Text(), QString::fromUtf16(c.DollarLimit)) << c.Name;
        EXPECT_EQ(t.Bed.Fed.ceBrdgThreshholdCost->Text(), QString::fromUtf16(c.Threshold)) << c.Name;
        // Only the matched zone's group column holds the full cost; the other three stay empty. An
        // unknown zone fills none.
        for (const char16_t* column : {u"GoZone", u"EntZone", u"NYLZone", u"DAZone"})
            EXPECT_EQ(t.Bed.Dm.GroupValue(t.G, QStringView(column)),
                      c.ZoneColumn && QStringView(column) == QStringView(c.ZoneColumn) ? QString::number(c.Cost)
                                                                                       : QString())
                << c.Name;
        // The group's Section 179 total is the elected 1,000 in every case, whatever the zone.
        EXPECT_EQ(t.Bed.Dm.GroupValue(t.G, u"Sec179"), u"1000"_s) << c.Name;
    }
}

TEST(BookTotals, AmountsBeyondThirtyTwoBits)
{
    TTotalsBed t;
    const int second = t.Bed.Dm.AddGroup();
    // Two assets go into G and one into a second group, so the group totals and the register total
    // all differ.
    for (int g : {t.G, t.G, second})
        t.Personal(u"02/01/24"_s, 1500000000, {}, {{u"Sec179"_s, u"1000000000"_s}}, g);
    t.Run();
    // The register total is 3 × 1,500,000,000 = 4,500,000,000, which only fits a 64-bit amount.
    EXPECT_EQ(t.Bed.Fed.ceBrdgSec179CostClc->AsAmount(), 4500000000LL);
    EXPECT_EQ(t.Bed.Dm.GroupValue(t.G, u"Sec179"), u"2000000000"_s);
    EXPECT_EQ(t.Bed.Dm.GroupValue(second, u"Sec179"), u"1000000000"_s);
    // 1,500,000,000 less 1,000,000,000 at 20 %.
    EXPECT_EQ(t.Zaz0(0), u"100000000"_s);
    // The 40 percent basis leaves out Section 179: 3 × (1,500,000,000 − 1,000,000,000) =
    // 1,500,000,000.
    EXPECT_EQ(t.Totals.MidQtrTest().CurrentYearCost, 1500000000LL);
}

TEST(BookTotals, TheGroupsSection179IsTheShownBooksForTheCurrentYear)
{
    // AMT is kept and is the book on screen, so the group total should come from the A book.
    TTotalsBed t(2024, u'C', {{u"ceKeepAMT"_s, u"Y"_s}, {u"ceScreenBook"_s, u"A"_s}});
    // One current asset with two books: the regular book elects 9,000 and the AMT book 7,000.
    t.Bed.Dm.AddAsset(t.G, {{u"DateAcq"_s, u"02/01/24"_s}, {u"AssetType"_s, u"P"_s}},
                      {TZaz4562TestBed::RegBook(u"M"_s, u"5"_s, 50000, {{u"Sec179"_s, u"9000"_s}}),
                       {{u"Book"_s, u"A"_s}, {u"Method"_s, u"2"_s}, {u"Life"_s, u"5"_s}, {u"Cost"_s, u"50000"_s},
                        {u"Sec179"_s, u"7000"_s}}});
    // Section 179 of a 2023 asset is not current, so it must not reach the group total.
    t.Personal(u"02/01/23"_s, 50000, {}, {{u"Sec179"_s, u"5000"_s}});
    t.Run();
    EXPECT_EQ(t.Bed.Dm.GroupValue(t.G, u"Sec179"), u"7000"_s);
    // Without clcCurrSec179 the group total is not recomputed; the test expects the 7,000 from the
    // earlier run to stay.
    t.Run({clcAll});
    EXPECT_EQ(t.Bed.Dm.GroupValue(t.G, u"Sec179"), u"7000"_s) << "left as it was without the section";
}

TEST(BookTotals, EachRunStartsTheFormTotalsAfresh)
{
    TTotalsBed t(2024, u'I', {{u"ceKeepAMT"_s, u"Y"_s}});
    // The Sch4562 and Index4562 columns key the Section 199A list; the 2022 assets carry Prior
    // amounts to stand as later-year assets.
    const int current = t.Personal(u"03/01/24"_s, 10000, {{u"Sch4562"_s, u"Sch C"_s}, {u"Index4562"_s, u"1"_s}});
    t.Personal(u"03/01/22"_s, 20000, {{u"Sch4562"_s, u"Sch C"_s}, {u"Index4562"_s, u"1"_s}}, {{u"Prior"_s, u"10400"_s}});
    t.Personal(u"03/01/22"_s, 5000, {{u"Sch4562"_s, u"4835"_s}}, {{u"Prior"_s, u"2600"_s}});
    // Straight line: no current MACRS depreciation of both books.
    t.Bed.Dm.AddAsset(t.G, {{u"DateAcq"_s, u"03/01/22"_s}, {u"AssetType"_s, u"P"_s}},
                      {TZaz4562TestBed::RegBook(u"S"_s, u"5"_s, 7000)});
    t.Run();
    // 10,000 on 5-year MACRS gives 2,000 regular (20 %) and 1,500 AMT (15 %).
    EXPECT_EQ(t.Zaz0(current), u"2000"_s);
    EXPECT_EQ(t.Zaz0(current, u"A"), u"1500"_s);
    auto sum = [&](QStringView book) {
        qint64 total = 0;
        // Only assets 0 to 2 are summed; the straight-line asset has no MACRS depreciation, so the
        // form totals must match these sums alone.
        for (int a = 0; a < 3; ++a)
            total += t.Zaz0(a, book).toLongLong();
        return total;
    };
    const qint64 reg = t.Bed.Fed.ceBrdgRegMACRS->AsAmount();
    const qint64 amt = t.Bed.Fed.ceBrdgAMTMACRS->AsAmount();
    EXPECT_EQ(reg, sum(u"F"));
    EXPECT_EQ(amt, sum(u"A"));
    EXPECT_GT(amt, 1500);
    // The basis of what was held at the end of the year before.
    EXPECT_EQ(t.Bed.Fed.ceSec199UBIA->AsAmount(), 32000);
    ASSERT_EQ(t.Totals.fsSec199A().size(), 2u);
    // One entry per Sch4562/Index4562 pair; the straight-line asset has neither and is absent,
    // though its 7,000 is in the UBIA.
    EXPECT_EQ(t.Totals.fsSec199A()[0].Key, u"C1"_s);
    EXPECT_EQ(t.Totals.fsSec199A()[0].Basis, 20000);
    EXPECT_EQ(t.Totals.fsSec199A()[1].Key, u"4"_s);
    EXPECT_EQ(t.Totals.fsSec199A()[1].Basis, 5000);

    // A second run must give the same totals, with no doubling and no list growth, and must write
    // no book whose figures did not change.
    t.Run();
    EXPECT_EQ(t.Bed.Fed.ceBrdgRegMACRS->AsAmount(), reg);
    EXPECT_EQ(t.Bed.Fed.ceBrdgAMTMACRS->AsAmount(), amt);
    EXPECT_EQ(t.Bed.Fed.ceSec199UBIA->AsAmount(), 32000);
    EXPECT_EQ(t.Totals.fsSec199A().size(), 2u);
    EXPECT_EQ(t.Totals.BooksWritten, 0) << "stored figures that did not change are not written again";
}

TEST(BookTotals, SectionsOfARun)
{
    TTotalsBed t;
    t.Personal(u"03/01/24"_s, 10000);
    TDiagnosticsLog log;
    t.Totals.Diagnostics = &log;

    // An interim-only run still computes the asset (one record, 2,000) but skips the 40 percent
    // test and the diagnostics.
    t.Run({clcInterim});
    EXPECT_EQ(t.Totals.TotalRecordCount, 1);
    EXPECT_EQ(t.Zaz0(0), u"2000"_s);
    EXPECT_TRUE(log.General.isEmpty()) << "the 40 % test runs with every section only";
    EXPECT_EQ(log.Checked, 0);

    // With clcDiag the log gets the four general messages, and each asset-diagnostic step runs
    // once.
    t.Run({clcAll, clcCurrSec179, clcDiag});
    EXPECT_EQ(log.General.size(), 4);
    EXPECT_EQ(log.Cleared, 1);
    EXPECT_EQ(log.Checked, 1);
    EXPECT_EQ(log.Sorted, 1);
}

// ---------------------------------------------------------------- availability

TEST(Sec179Available, PhaseOutAroundTheThreshold)
{
    // OtherCost is the other group's cost. Available and Limitation are what a 100,000 asset in G
    // may still take and the reason.
    struct TCase {
        const char* Name;
        qint64 OtherCost;  // Section 179 property of another group, which took 1,120,000
        qint64 Available;  // to the 100,000 asset, which elects nothing yet
        const char16_t* Limitation;
    };
    // 2024: 1,220,000, reduced above 3,050,000 of property placed in service.
    const TCase cases[] = {
        {"far below", 1200000, 100000, u"Cost"},
        {"at the threshold", 2950000, 100000, u"Cost"},
        {"one dollar above", 2950001, 99999, u"Available Section 179"},
        {"50,000 above", 3000000, 50000, u"Available Section 179"},
        {"fully phased out: nothing, not less", 4170000, 0, u"Available Section 179"},
    };
    for (const TCase& c : cases) {
        TTotalsBed t;
        const int other = t.Bed.Dm.AddGroup();
        t.Personal(u"01/15/24"_s, c.OtherCost, {}, {{u"Sec179"_s, u"1120000"_s}}, other);
        const int n = t.Personal(u"02/01/24"_s, 100000);
        // The dialog works on the current group, so it must be set first. CalcSec179OtherGroups
        // must then run before CalcAvailableSec179 reads the other groups' figures.
        t.Bed.Dm.soAssetGroups->SetCurrent(t.G);
        TclcZazAsset dialog(t.Bed.Ctx);
        dialog.CalcSec179OtherGroups();
        dialog.CalcAvailableSec179(n);
        EXPECT_EQ(dialog.GetSec179AvailableToAsset(biReg), c.Available) << c.Name;
        EXPECT_EQ(dialog.GetSec179Limitation(biReg), QString::fromUtf16(c.Limitation)) << c.Name;
    }
}

TEST(Sec179Available, WhatOtherAssetsTookAndTheLimitsOfTheAsset)
{
    struct TCase {
        const char* Name;
        const char16_t* Type;
        const char16_t* Acquired;
        qint64 Cost;
        TColumnValues Asset;
        qint64 Available;
        const char16_t* Limitation;
    };
    // Another group took 1,200,000 of 2024's 1,220,000; this one 5,000.
    const TCase cases[] = {
        {"what is left", u"P", u"03/01/24", 100000, {}, 15000, u"Available Section 179"},
        {"the business part of the cost", u"P", u"03/01/24", 20000, {{u"PercentBusOvr"_s, u"60"_s}}, 12000, u"Cost"},
        {"a heavy SUV", u"S", u"03/01/24", 60000, {{u"PercentBusOvr"_s, u"100"_s}}, 15000,
         u"Available Section 179"},
    };
    for (const TCase& c : cases) {
        TTotalsBed t;
        const int other = t.Bed.Dm.AddGroup();
        t.Personal(u"01/15/24"_s, 1200000, {}, {{u"Sec179"_s, u"1200000"_s}}, other);
        t.Personal(u"01/20/24"_s, 5000, {}, {{u"Sec179"_s, u"5000"_s}});
        // The case's AssetType is pushed here, so Personal keeps it and adds no P.
        TColumnValues asset = c.Asset;
        asset.push_back({u"AssetType"_s, QString::fromUtf16(c.Type)});
        const int n = t.Personal(QString::fromUtf16(c.Acquired), c.Cost, asset);
        t.Bed.Dm.soAssetGroups->SetCurrent(t.G);
        TclcZazAsset dialog(t.Bed.Ctx);
        dialog.CalcSec179OtherGroups();
        dialog.CalcAvailableSec179(n);
        // Used is the other group's 1,200,000 plus this group's 5,000.
        EXPECT_EQ(dialog.GetTotalUsed(biReg), 1205000) << c.Name;
        EXPECT_EQ(dialog.GetSec179AvailableToAsset(biReg), c.Available) << c.Name;
        EXPECT_EQ(dialog.GetSec179Limitation(biReg), QString::fromUtf16(c.Limitation)) << c.Name;
    }

    // A heavy SUV with room to spare stops at its own limit.
    TTotalsBed t;
    const int n = t.Personal(u"03/01/24"_s, 60000, {{u"AssetType"_s, u"S"_s}});
    t.Bed.Dm.soAssetGroups->SetCurrent(t.G);
    TclcZazAsset dialog(t.Bed.Ctx);
    dialog.CalcSec179OtherGroups();
    dialog.CalcAvailableSec179(n);
    // With the whole limit free, the SUV stops at 30,500 and the limitation text names it.
    EXPECT_EQ(dialog.GetSec179AvailableToAsset(biReg), 30500);
    EXPECT_EQ(dialog.GetSec179Limitation(biReg), u"Heavy SUV"_s);
}

// The dialog keeps the rest of the group's figures between entries and the
// grid the other groups' cost: any change outside the asset on screen must
// show, as a calculator made afresh sees it.
TEST(Sec179Available, KeptFiguresFollowEveryChangeOutsideTheAsset)
{
    struct TCase {
        const char* Name;
        // Change edits the data after both calculators have run once; OtherGroups marks changes
        // outside G.
        std::function<void(TTotalsBed&, int other)> Change;
        // The dialog reads the other groups once, when it opens.
        bool OtherGroups = false;
    };
    // Writes column in book 0 of asset a of group g.
    const auto book = [](TTotalsBed& t, int g, int a, const QString& column, const QString& value) {
        t.Bed.Dm.soAssetGroups->GetEmbSch(g, 0)->GetEmbSch(a, 0)->GetSchItem(0, column)->SetText(value);
    };
    const TCase cases[] = {
        {"the asset on screen itself", [&](TTotalsBed& t, int) { book(t, t.G, 2, u"Sec179"_s, u"9000"_s); }},
        {"another asset's Section 179", [&](TTotalsBed& t, int) { book(t, t.G, 0, u"Sec179"_s, u"40000"_s); }},
        {"another asset's cost", [&](TTotalsBed& t, int) { book(t, t.G, 1, u"Cost"_s, u"3100000"_s); }},
        {"another asset bought last year",
         [](TTotalsBed& t, int) { t.Bed.Dm.soAssetGroups->GetEmbSch(t.G, 0)->GetSchItem(0, u"DateAcq")->SetText(u"01/20/23"_s); }},
        {"an asset added", [](TTotalsBed& t, int) { t.Personal(u"05/01/24"_s, 2000000, {}, {{u"Sec179"_s, u"70000"_s}}); }},
        {"an asset removed", [](TTotalsBed& t, int) { t.Bed.Dm.soAssetGroups->GetEmbSch(t.G, 0)->DeleteRecord(0); }},
        {"an asset of another group", [&](TTotalsBed& t, int other) { book(t, other, 0, u"Cost"_s, u"2900000"_s); },
         true},
        {"another group added",
         [](TTotalsBed& t, int) { t.Personal(u"06/01/24"_s, 500000, {}, {}, t.Bed.Dm.AddGroup()); }, true},
    };
    // The setup gives G three assets: 0 (50,000, electing 5,000), 1 (60,000), and 2, the one on
    // screen (100,000). The other group holds 2,700,000 electing 100,000, so 2,910,000 in all,
    // below the 3,050,000 threshold, and the cost changes cross it.
    for (const TCase& c : cases) {
        TTotalsBed t(2024, u'C', {{u"ceScreenBook"_s, u"F"_s}});
        const int other = t.Bed.Dm.AddGroup();
        t.Personal(u"01/15/24"_s, 2700000, {}, {{u"Sec179"_s, u"100000"_s}}, other);
        t.Personal(u"01/20/24"_s, 50000, {}, {{u"Sec179"_s, u"5000"_s}});
        t.Personal(u"02/20/24"_s, 60000);
        const int n = t.Personal(u"03/01/24"_s, 100000);
        t.Bed.Dm.soAssetGroups->SetCurrent(t.G);
        TclcZazAsset kept(t.Bed.Ctx);
        kept.CalcSec179OtherGroups();
        kept.CalcAvailableSec179(n);
        TclcZazGrid keptGrid(t.Bed.Ctx);
        keptGrid.CalcTotals();

        c.Change(t, other);
        // After "an asset removed" the shown index falls back to the last remaining row.
        const int shown = std::min(n, t.Bed.Dm.soAssetGroups->GetEmbSch(t.G, 0)->RowCount() - 1);
        // The kept calculators are only recomputed, not rebuilt, so any cached figure that missed
        // the change shows up as a mismatch with the fresh ones.
        kept.CalcAvailableSec179(shown);
        keptGrid.CalcTotals();
        TclcZazAsset fresh(t.Bed.Ctx);
        fresh.CalcSec179OtherGroups();
        fresh.CalcAvailableSec179(shown);
        TclcZazGrid freshGrid(t.Bed.Ctx);
        freshGrid.CalcTotals();
        if (!c.OtherGroups) {
            EXPECT_EQ(kept.GetTotalUsed(biReg), fresh.GetTotalUsed(biReg)) << c.Name;
            EXPECT_EQ(kept.GetTotalAvailable(biReg), fresh.GetTotalAvailable(biReg)) << c.Name;
            EXPECT_EQ(kept.GetSec179AvailableToAsset(biReg), fresh.GetSec179AvailableToAsset(biReg)) << c.Name;
        }
        EXPECT_EQ(keptGrid.Sec179().FOtherGroupsCost, freshGrid.Sec179().FOtherGroupsCost) << c.Name;
        EXPECT_EQ(keptGrid.Sec179().GetTotalAvailable(biReg), freshGrid.Sec179().GetTotalAvailable(biReg)) << c.Name;
    }
}

TEST(Sec179Available, TheRealPropertyLimitOfTaxYears2010To2015)
{
    struct TCase {
        int Year;
        qint64 RealAvailable;  // to a 100,000 building; other real property took 200,000
    };
    // Other real property took 200,000. For 2010 to 2015 only 50,000 is left to the 100,000
    // building; from 2016 the building's cost limits it.
    const TCase cases[] = {{2009, 50000}, {2010, 50000}, {2015, 50000}, {2016, 100000}, {2024, 100000}};
    for (TCase c : cases) {
        // 2009's limit of 250,000 leaves 50,000 in any case.
        TTotalsBed t(c.Year);
        const QString y = QString::number(c.Year % 100).rightJustified(2, u'0');
        const int other = t.Bed.Dm.AddGroup();
        t.Bed.Dm.AddAsset(other, {{u"DateAcq"_s, u"01/15/"_s + y}, {u"AssetType"_s, u"R"_s}},
                          {TZaz4562TestBed::RegBook(u"3"_s, u"39"_s, 300000, {{u"Sec179"_s, u"200000"_s}})});
        const int n = t.Bed.Dm.AddAsset(t.G, {{u"DateAcq"_s, u"02/01/"_s + y}, {u"AssetType"_s, u"R"_s}},
                                        {TZaz4562TestBed::RegBook(u"3"_s, u"39"_s, 100000)});
        t.Bed.Dm.soAssetGroups->SetCurrent(t.G);
        TclcZazAsset dialog(t.Bed.Ctx);
        dialog.CalcSec179OtherGroups();
        dialog.CalcAvailableSec179(n);
        // The 200,000 of real property in the other group counts as used in every year.
        EXPECT_EQ(dialog.GetTotalRealPropUsed(biReg), 200000) << c.Year;
        EXPECT_EQ(dialog.GetSec179RealAvailableToAsset(biReg), c.RealAvailable) << c.Year;
    }
}

TEST(Sec179Available, AnAutomobileStopsAtItsFirstYearLimit)
{
    TTotalsBed t;
    const int n = t.Personal(u"03/01/24"_s, 60000, {{u"AssetType"_s, u"A"_s}, {u"PercentBusOvr"_s, u"80"_s}});
    t.Bed.Dm.soAssetGroups->SetCurrent(t.G);
    // The asset is loaded and its special allowance and stimulus figures are set before CalcRecord
    // and CalcAvailableSec179, so the automobile maximum is known when the room is worked out.
    TCurrentAsset asset(t.Bed.Ctx);
    asset->LoadRecord(t.G, n);
    asset->SetSpecAllClc();
    asset->SetStimulusClc();
    TclcZazAsset dialog(t.Bed.Ctx);
    dialog.CalcSec179OtherGroups();
    dialog.CalcRecord(t.G, n);
    dialog.CalcAvailableSec179(n);
    const qint64 autoMax = dialog.GetSec179AvailableToAsset(biReg);
    // The first-year automobile maximum is scaled by 80 % business use and rounded; the bounds
    // check that the limit really bites below the cost.
    EXPECT_EQ(autoMax, RoundIt(0.8 * asset->bkAutoMaxSec179[biReg].AsInt()));
    EXPECT_GT(autoMax, 0);
    EXPECT_LT(autoMax, 48000);
    EXPECT_EQ(dialog.GetSec179Limitation(biReg), u"Maximum depreciation for Auto"_s);
}

TEST(GridSec179, EachRowSeesWhatIsLeftWithTheRestOfTheRegister)
{
    TTotalsBed t(2024, u'C', {{u"ceScreenBook"_s, u"F"_s}});
    const int other = t.Bed.Dm.AddGroup();
    // The other group's Section 179 is typed on the group row, not summed from assets.
    t.Bed.Dm.soAssetGroups->GetSchItem(other, u"Sec179")->SetText(u"1000000"_s);
    // The other group's cost puts the register 10,000 over the threshold.
    t.Personal(u"01/15/24"_s, 2850000, {}, {}, other);
    TCalcSchedule& grid = *t.Bed.Dm.soAssetGrid;
    // Adds a row to the asset grid. Prior is stored as an amount and the rest as text; returns the
    // row index.
    auto row = [&](const QString& acquired, qint64 cost, qint64 sec179, qint64 prior = 0) {
        const int r = grid.AddRow();
        grid.GetSchItem(r, u"Prior")->SetAmount(prior);
        for (const auto& [column, value] : TColumnValues{{u"DateAcq"_s, acquired},
                                                         {u"AssetType"_s, u"P"_s},
                                                         {u"Method"_s, u"M"_s},
                                                         {u"Life"_s, u"5"_s},
                                                         {u"Cost"_s, QString::number(cost)},
                                                         {u"Sec179"_s, QString::number(sec179)}})
            grid.GetSchItem(r, column)->SetText(value);
        return r;
    };
    const int a = row(u"02/01/24"_s, 140000, 100000);
    const int b = row(u"03/01/24"_s, 70000, 50000);
    // 74,448 is 82.72 % of 90,000, the first four years of 5-year MACRS, so 2024 is the fifth
    // year.
    const int old = row(u"03/01/20"_s, 90000, 0, 74448);
    t.Bed.Dm.soAssetGroups->SetCurrent(t.G);
    TclcZazGrid calc(t.Bed.Ctx);
    calc.CalcTotals();

    // 1,220,000 less 10,000 of phase-out, less 1,150,000 used: 60,000 left.
    EXPECT_EQ(calc.Sec179().GetTotalAvailable(biReg), 60000);
    // Each row sees the 60,000 left plus its own election: 60,000 + 100,000 and 60,000 + 50,000.
    EXPECT_EQ(grid.GetSchItem(a, u"AvailableSec179")->AsAmount(), 160000);
    EXPECT_EQ(grid.GetSchItem(b, u"AvailableSec179")->AsAmount(), 110000);
    EXPECT_EQ(calc.Sec179().AvailableToAsset(a), 160000);
    // TotCost sums every row, the 2020 one included: 140,000 + 70,000 + 90,000.
    EXPECT_EQ(calc.TotCost(), 300000);
    // 90,000 × 11.52 %, the fifth-year 5-year MACRS rate.
    EXPECT_EQ(grid.GetSchItem(old, u"Zaz0")->AsAmount(), 10368);
}

// ---------------------------------------------------------------- entries the engine cannot read

// The asset-table rows of the diagnostics, as "group | asset | message".
QStringList DiagRows(const TCalcSchedule& table)
{
    // Each row is rendered as "GroupName | Diagnostic" so a test can match both at once.
    QStringList rows;
    for (int r = 0; r < table.RowCount(); ++r)
        rows.append(table.Row(r)->Cell(table.ColumnIndex(u"GroupName")).Text() + u" | "_s +
                    table.Row(r)->Cell(table.ColumnIndex(u"Diagnostic")).Text());
    return rows;
}

TEST(RegisterRun, OneBadEntryLeavesItsAssetOutAndTheRestIsComputed)
{
    struct TCase {
        const char* Name;
        TColumnValues Asset;
        TColumnValues Book;
        const char16_t* Says;
    };
    const TCase cases[] = {
        {"business use over 100", {{u"PercentBusOvr"_s, u"150"_s}}, {}, u"Business use"},
        {"business use not a number", {{u"PercentBusOvr"_s, u"abc"_s}}, {}, u"Business use"},
        {"sale date", {{u"Sold"_s, u"13/45/24"_s}}, {}, u"Date sold"},
        {"life in half years", {}, {{u"Life"_s, u"7.5"_s}}, u"Life"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTotalsBed t;
        // The group description appears in the asset diagnostic row as the group's name.
        t.Bed.Dm.soAssetGroups->GetSchItem(t.G, u"Description")->SetText(u"Shop"_s);
        const int before = t.Personal(u"03/01/24"_s, 10000, {{u"AssetID"_s, u"1"_s}});
        TColumnValues asset = c.Asset;
        asset.push_back({u"AssetID"_s, u"2"_s});
        TColumnValues book = c.Book;
        // A stored Zaz0 of 111 shows whether the run overwrote the bad asset.
        book.push_back({u"Zaz0"_s, u"111"_s});
        const int bad = t.Personal(u"03/01/24"_s, 50000, asset, book);
        const int after = t.Personal(u"03/01/24"_s, 20000, {{u"AssetID"_s, u"3"_s}});
        // The real diagnostics, writing into the asset-diagnostic table, so the rows and the
        // per-asset lines can both be read.
        TZazDiagnostics diags(t.Bed.Ctx, t.Bed.Dm.soAssetDiag);
        t.Totals.Diagnostics = &diags;
        ASSERT_NO_THROW(t.Run({clcAll, clcDiag, clcCurrSec179}));

        // The others are computed: 5-year MACRS, 20 % of the cost.
        EXPECT_EQ(t.Zaz0(before), u"2000"_s);
        EXPECT_EQ(t.Zaz0(after), u"4000"_s);
        // The bad one stays as stored and out of the Section 179 cost.
        EXPECT_EQ(t.Zaz0(bad), u"111"_s);
        // 10,000 + 20,000; the bad asset's 50,000 stays out.
        EXPECT_EQ(t.Bed.Fed.ceBrdgSec179CostClc->AsAmount(), 30000);

        const QStringList rows = DiagRows(*t.Bed.Dm.soAssetDiag);
        const QString *row = nullptr;
        // The last row mentioning Asset 2 is kept.
        for (const QString& r : rows)
            if (r.contains(u"Asset 2"_s))
                row = &r;
        ASSERT_NE(row, nullptr) << rows.join(u'\n').toStdString();
        EXPECT_TRUE(row->startsWith(u"Shop | Group Shop, Asset 2"_s)) << row->toStdString();
        EXPECT_TRUE(row->contains(QString::fromUtf16(c.Says))) << row->toStdString();

        // The asset's own diagnostics say the same.
        QStringList lines;
        diags.AssetDiag.GetCurrent(t.G, bad, lines);
        // Blank lines are dropped first, so exactly one real message is left.
        lines.removeAll(QString());
        ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
        EXPECT_TRUE(lines[0].contains(QString::fromUtf16(c.Says))) << lines[0].toStdString();
    }
}

TEST(RegisterRun, ACarOfAYearWithoutLimitsIsReportedUntilItsDateIsCorrected)
{
    // 2026 is a year the test expects to raise the automobile-limits diagnostic for a car placed
    // in service that year.
    TTotalsBed t(2026);
    const int car = t.Personal(u"03/01/26"_s, 90000, {{u"AssetID"_s, u"9"_s}, {u"AssetType"_s, u"A"_s}});
    TZazDiagnostics diags(t.Bed.Ctx, t.Bed.Dm.soAssetDiag);
    t.Totals.Diagnostics = &diags;
    auto reported = [&](const QStringList& lines) {
        return std::any_of(lines.begin(), lines.end(),
                           [](const QString& l) { return l.contains(u"automobile limits"_s); });
    };
    QStringList lines;

    t.Run({clcAll, clcDiag, clcCurrSec179});
    EXPECT_TRUE(reported(DiagRows(*t.Bed.Dm.soAssetDiag)));
    diags.AssetDiag.GetCurrent(t.G, car, lines);
    EXPECT_TRUE(reported(lines));

    // Moving the date to 2025 clears the asset's own lines at once, without a run. The table row
    // goes only after the next run.
    t.Bed.Dm.soAssetGroups->GetEmbSch(t.G, 0)->GetSchItem(car, u"DateAcq")->SetText(u"03/01/25"_s);
    diags.AssetDiag.GetCurrent(t.G, car, lines);
    EXPECT_FALSE(reported(lines));
    t.Run({clcAll, clcDiag, clcCurrSec179});
    EXPECT_FALSE(reported(DiagRows(*t.Bed.Dm.soAssetDiag)));
}

}  // namespace
