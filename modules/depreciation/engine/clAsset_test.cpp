/*
 * Checks how the depreciation engine loads an asset, derives its date windows and qualifications,
 * and writes results back, using an in-memory data model. Each test builds a TAssetBed, adds an
 * asset with its book rows, and loads it through TCurrentAsset, with LoadRecord for the asset
 * schedule or LoadGridRecord for the grid. It then checks the loaded fields, the period and
 * Section 179 predicates, or the values written back to the book, asset and grid rows.
 * Table-driven tests build a fresh bed for every case, so no data-model state carries from one
 * case to the next. Date boundaries are checked on the day before and the day of each change.
 */
#include "modules/depreciation/engine/clAsset.h"

#include "modules/depreciation/engine/ZazData_fixture.h"
#include "modules/depreciation/engine/clZazCalc.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A bed with one group whose defaults are filled, for a 2024 calendar client.
struct TAssetBed {
    // Options are written into the data model before the group is added and before Init runs, so
    // they are already in place when the group and its defaults are set up.
    explicit TAssetBed(int taxYear = 2024, TColumnValues options = {}) : Bed(taxYear)
    {
        for (const auto& [element, value] : options)
            Bed.Dm.Set(element, value);
        G = Bed.Dm.AddGroup({{u"DefaultAssetType"_s, u"P"_s},
                             {u"DefaultMethod"_s, u"M"_s},
                             {u"DefaultLife"_s, u"7"_s},
                             {u"DefaultMethodA"_s, u"2"_s},
                             {u"DefaultLifeA"_s, u"7"_s},
                             {u"DefaultMethodC"_s, u"3"_s},
                             {u"DefaultLifeC"_s, u"10"_s},
                             {u"DefaultMethodI"_s, u"S"_s},
                             {u"DefaultLifeI"_s, u"5"_s},
                             {u"DefaultSch4562"_s, u"Sch C"_s},
                             {u"DefaultIndex4562"_s, u"1"_s},
                             {u"DefaultTangLoc"_s, u"2"_s},
                             {u"DefaultTangLine"_s, u"3"_s}});
        Bed.Init();
    }
    // An asset with its regular book; extra asset and regular-book columns.
    int Add(TColumnValues asset, TColumnValues book = {}, std::vector<TColumnValues> others = {})
    {
        // The regular book is row F with method M, life 7 and cost 10000. Caller entries are
        // appended after these defaults, and the tests that pass Method, Life or Cost expect the
        // appended value to be the one loaded.
        TColumnValues reg = {{u"Book"_s, u"F"_s}, {u"Method"_s, u"M"_s}, {u"Life"_s, u"7"_s},
                             {u"Cost"_s, u"10000"_s}};
        for (const auto& v : book)
            reg.push_back(v);
        // Inserted at the front, so the regular book is always the first book row and any extra
        // books follow it.
        others.insert(others.begin(), reg);
        return Bed.Dm.AddAsset(G, asset, others);
    }
    TZazTestBed Bed;
    int G = 0;
};

// Steps from group g's embedded asset schedule into asset a's embedded book schedule and counts
// its rows, one per book.
int BookRows(TDmZazFixture& dm, int g, int a)
{
    return dm.soAssetGroups->GetEmbSch(g, 0)->GetEmbSch(a, 0)->RowCount();
}

// ------------------------------------------------------------ date types

TEST(GetDateTypes, WindowsOfAnAcquisitionDate)
{
    using T = TDateTypes;
    // Shared expectation for dates from 1999 up to 09/10/2001, and from 01/01/2005 until the 2008
    // flag begins.
    const T macrs99 = {MACRS, ACEsameAsAMT, NewMidMonth, AMTsameAsReg};
    struct TCase {
        const char16_t* Date;
        TDateTypes Expected;
    };
    // Blank dates and the bare separators "//" both give an empty set. Every other row pairs a
    // boundary day with its neighbour, so an off-by-one in any window changes a result.
    const TCase cases[] = {
        {u"", T{}},
        {u"//", T{}},
        {u"12/31/1980", T{Pre81}},
        {u"01/01/1981", T{ACRS, ACRS15}},
        {u"03/15/1984", T{ACRS, ACRS15}},
        {u"03/16/1984", T{ACRS, ACRS18}},
        {u"01/01/1985", T{ACRS, ACRS18}},
        {u"05/09/1985", T{ACRS, ACRS19}},
        {u"12/31/1986", T{ACRS, ACRS19}},
        {u"01/01/1987", T{MACRS}},
        {u"06/30/1995", T{MACRS, ACEsameAsAMT, NewMidMonth}},
        {u"01/01/1999", macrs99},
        {u"09/10/2001", macrs99},
        {u"09/11/2001", T{MACRS, ACEsameAsAMT, NewMidMonth, AMTsameAsReg, SEP11}},
        {u"12/30/2004", T{MACRS, ACEsameAsAMT, NewMidMonth, AMTsameAsReg, SEP11}},
        // The allowance window includes its last day.
        {u"12/31/2004", T{MACRS, ACEsameAsAMT, NewMidMonth, AMTsameAsReg, SEP11}},
        {u"01/01/2005", macrs99},
        {u"01/01/2008", T{MACRS, ACEsameAsAMT, NewMidMonth, AMTsameAsReg, STIM2008}},
        {u"09/27/2017", T{MACRS, ACEsameAsAMT, NewMidMonth, AMTsameAsReg, STIM2008}},
        {u"09/28/2017", T{MACRS, ACEsameAsAMT, NewMidMonth, AMTsameAsReg, STIM2008, NoCorpAMT}},
        {u"01/01/2018", T{MACRS, ACEsameAsAMT, NewMidMonth, AMTsameAsReg, STIM2008, NoCorpAMT, ResRental30}},
        {u"12/31/2024", T{MACRS, ACEsameAsAMT, NewMidMonth, AMTsameAsReg, STIM2008, NoCorpAMT, ResRental30}},
        {u"12/31/2025", T{MACRS, ACEsameAsAMT, NewMidMonth, AMTsameAsReg, STIM2008, NoCorpAMT, ResRental30}},
        // The bonus is permanent from 2026 on.
        {u"01/01/2026", T{MACRS, ACEsameAsAMT, NewMidMonth, AMTsameAsReg, STIM2008, NoCorpAMT, ResRental30}},
    };
    // Every date is classified against tax year 2024. The date is printed on failure so the
    // failing row can be identified.
    for (const TCase& c : cases)
        EXPECT_EQ(GetDateTypes(QString::fromUtf16(c.Date), 2024), c.Expected)
            << QString::fromUtf16(c.Date).toStdString();
}

// ------------------------------------------------------------ defaults

TEST(AssetDefaults, DefaultFieldNames)
{
    // The name is built as Default plus the field plus a book suffix; the regular book has no
    // suffix. The other book maps to the O suffix even though the bed's group defines no
    // DefaultLifeO.
    EXPECT_EQ(GetDefaultField(biInt, u"Life"_s), u"DefaultLifeI"_s);
    EXPECT_EQ(GetDefaultField(biReg, u"Method"_s), u"DefaultMethod"_s);
    EXPECT_EQ(GetDefaultField(biAMT, u"Method"_s), u"DefaultMethodA"_s);
    EXPECT_EQ(GetDefaultField(biOther, u"Life"_s), u"DefaultLifeO"_s);
}

TEST(AssetDefaults, ANewAssetGetsTheGroupsDefaultsForTheBooksKept)
{
    // ceKeepAMT makes the AMT book kept, so the new asset is expected to get two book rows, F and
    // A, each filled from its own defaults.
    TAssetBed t(2024, {{u"ceKeepAMT"_s, u"Y"_s}});
    // The asset is added with no columns and no book rows. The test makes the group current before
    // SetAssetDefaults is called.
    const int a = t.Bed.Dm.AddAsset(t.G, {}, {});
    t.Bed.Dm.soAssetGroups->SetCurrent(t.G);
    SetAssetDefaults(t.Bed.Ctx, a);
    EXPECT_EQ(BookRows(t.Bed.Dm, t.G, a), 2);
    EXPECT_EQ(t.Bed.Dm.BookValue(t.G, a, u"F", u"Method"), u"M"_s);
    EXPECT_EQ(t.Bed.Dm.BookValue(t.G, a, u"A", u"Method"), u"2"_s);
    EXPECT_EQ(t.Bed.Dm.BookValue(t.G, a, u"A", u"Life"), u"7"_s);
    EXPECT_EQ(t.Bed.Dm.AssetValue(t.G, a, u"AssetType"), u"P"_s);
    EXPECT_EQ(t.Bed.Dm.AssetValue(t.G, a, u"Sch4562"), u"Sch C"_s);
    EXPECT_EQ(t.Bed.Dm.AssetValue(t.G, a, u"TangLine"), u"3"_s);
}

TEST(AssetDefaults, AGridRowTakesTheScreenBooksDefaults)
{
    // With ceScreenBook C, the grid's unprefixed Method and Life columns are expected to take the
    // C defaults (3, 10), while RegMeth takes the regular default M.
    TAssetBed t(2024, {{u"ceScreenBook"_s, u"C"_s}});
    const int row = t.Bed.Dm.soAssetGrid->AddRow();
    // AMTMeth is given text beforehand, and the check below expects SetAssetDefaultsGrid to leave
    // it as it is.
    t.Bed.Dm.soAssetGrid->GetSchItem(row, u"AMTMeth")->SetText(u"untouched"_s);
    SetAssetDefaultsGrid(t.Bed.Ctx, row);
    auto cell = [&](QStringView c) { return t.Bed.Dm.soAssetGrid->GetSchItem(row, c)->Text(); };
    EXPECT_EQ(cell(u"Method"), u"3"_s);
    EXPECT_EQ(cell(u"Life"), u"10"_s);
    EXPECT_EQ(cell(u"RegMeth"), u"M"_s);
    EXPECT_EQ(cell(u"AMTMeth"), u"untouched"_s);
    EXPECT_EQ(cell(u"Index4562"), u"1"_s);
}

// ------------------------------------------------------------ loading

TEST(AssetLoad, BusinessUse)
{
    struct TCase {
        const char* Name;
        QChar Type;
        const char16_t* BusMiles;
        const char16_t* TotMiles;
        const char16_t* Override;
        double Percent;
    };
    // Types A and T use miles: 6000 of 10000 gives 0.6. Business miles above the total, or a zero
    // total, give 1.0. An override is a percentage that beats the miles (50 gives 0.5), and it may
    // carry spaces and a % sign. Miles on type P are ignored, so P stays at 1.0.
    const TCase cases[] = {
        {"miles over the total count as all", u'A', u"150", u"100", u"", 1.0},
        {"no total miles count as all", u'A', u"150", u"0", u"", 1.0},
        {"miles", u'T', u"6000", u"10000", u"", 0.6},
        {"override wins over miles", u'A', u"6000", u"10000", u"50", 0.5},
        {"fractional override", u'P', u"", u"", u"50.5", 0.505},
        {"override with a percent sign", u'P', u"", u"", u" 75 %", 0.75},
        {"miles of a non-vehicle are ignored", u'P', u"10", u"100", u"", 1.0},
    };
    for (const TCase& c : cases) {
        TAssetBed t;
        const int a = t.Add({{u"DateAcq"_s, u"03/01/24"_s},
                             {u"AssetType"_s, QString(c.Type)},
                             {u"BusMiles"_s, QString::fromUtf16(c.BusMiles)},
                             {u"TotMiles"_s, QString::fromUtf16(c.TotMiles)},
                             {u"PercentBusOvr"_s, QString::fromUtf16(c.Override)}});
        TCurrentAsset asset(t.Bed.Ctx);
        asset->LoadRecord(t.G, a);
        EXPECT_NEAR(double(asset->PercentBus.AsReal()), c.Percent, 1e-12) << c.Name;
    }
    // AsStr drops trailing zeros (0.505 shows as 50.5), while AsSinglePercent always keeps one
    // decimal (0.5 shows as 50.0).
    TPercentBusiness half;
    half.SetAsReal(0.505L);
    EXPECT_EQ(half.AsStr(), u"50.5"_s);
    half.SetAsReal(0.5L);
    EXPECT_EQ(half.AsSinglePercent(), u"50.0"_s);
}

TEST(AssetLoad, EntriesThatAreNotNumbersAreRefusedWithAMessage)
{
    struct TCase {
        const char* Name;
        TColumnValues Asset;
        TColumnValues Book;
        const char16_t* Says;
    };
    // Each case must throw EInvalidEntry. The message must start with the asset's ID and
    // description and contain the phrase shown. A business-use override above 100 is refused just
    // like a non-number.
    const std::vector<TCase> cases = {
        {"life", {}, {{u"Life"_s, u"7.5"_s}}, u"whole number of years"},
        {"alternate recovery", {{u"AltRecov"_s, u"40.5"_s}}, {}, u"whole number of years"},
        {"credit", {{u"ITC"_s, u"12.5"_s}}, {}, u"investment tax credit"},
        {"business use", {{u"PercentBusOvr"_s, u"half"_s}}, {}, u"percentage"},
        {"business use over 100", {{u"PercentBusOvr"_s, u"150"_s}}, {}, u"percentage"},
        {"date", {{u"DateAcq"_s, u"13/45/24"_s}}, {}, u"Not a date"},
    };
    for (const TCase& c : cases) {
        TAssetBed t;
        TColumnValues asset = {{u"AssetID"_s, u"42"_s}, {u"Description"_s, u"Forklift"_s}};
        asset.insert(asset.end(), c.Asset.begin(), c.Asset.end());
        const int a = t.Add(asset, c.Book);
        TCurrentAsset loaded(t.Bed.Ctx);
        // ADD_FAILURE runs only when LoadRecord returns normally. An exception of any other type
        // is not caught here and fails the test on its own.
        try {
            loaded->LoadRecord(t.G, a);
            ADD_FAILURE() << c.Name << " accepted";
        } catch (const EInvalidEntry& e) {
            EXPECT_TRUE(e.Message().startsWith(u"Asset 42 (Forklift)"_s)) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QString::fromUtf16(c.Says))) << e.Message().toStdString();
        }
    }
    // Whole numbers written with a decimal point are fine.
    TAssetBed t;
    // Whole values written with zero decimals are accepted: ITC 1200.00 loads as 1200 and Life 7.0
    // loads as 7.
    const int a = t.Add({{u"ITC"_s, u"1200.00"_s}}, {{u"Life"_s, u"7.0"_s}});
    TCurrentAsset loaded(t.Bed.Ctx);
    loaded->LoadRecord(t.G, a);
    EXPECT_EQ(loaded->ITC, 1200);
    EXPECT_EQ(loaded->bkLife[biReg].AsInt(), 7);
}

TEST(AssetLoad, DatesAndPeriods)
{
    TAssetBed t;
    // "//" loads as an empty date, so the acquisition period is undefined. The sale in 2025 is
    // judged against tax year 2024.
    const int a = t.Add({{u"DateAcq"_s, u"//"_s}, {u"Sold"_s, u"06/30/2025"_s}});
    TCurrentAsset asset(t.Bed.Ctx);
    asset->LoadRecord(t.G, a);
    EXPECT_TRUE(asset->DateAcq.Empty());
    EXPECT_EQ(asset->CurrAcq(), caUndefined);
    // At year index 0 the 2025 sale is in the next year. Raising the index to 1 makes it current,
    // and 2 makes it prior, so each index step moves the year looked at forward by one.
    EXPECT_EQ(asset->CurrDisp(), caNext);
    asset->SetYearIndex(1);
    EXPECT_EQ(asset->CurrDisp(), caCurrent);
    asset->SetYearIndex(2);
    EXPECT_EQ(asset->CurrDisp(), caPrior);
}

TEST(AssetLoad, AKeptBookWithoutARowGetsOneFromTheGroup)
{
    struct TCase {
        const char* Name;
        const char16_t* RegMethod;
        const char16_t* Sec179;  // of the new AMT row
    };
    // Section 179 carries over only between methods that take it.
    const TCase cases[] = {{"MACRS", u"M", u"5000"}, {"straight line", u"S", u""}};
    for (const TCase& c : cases) {
        // AMT is kept but Add writes only the F row. LoadRecord is expected to add an A row, with
        // method 2 and life 7 from the group and cost 10000 copied from the regular book.
        TAssetBed t(2024, {{u"ceKeepAMT"_s, u"Y"_s}});
        const int a = t.Add({{u"DateAcq"_s, u"03/01/24"_s}, {u"AssetType"_s, u"P"_s}},
                            {{u"Method"_s, QString::fromUtf16(c.RegMethod)}, {u"Sec179"_s, u"5000"_s}});
        TCurrentAsset asset(t.Bed.Ctx);
        asset->LoadRecord(t.G, a);
        EXPECT_EQ(BookRows(t.Bed.Dm, t.G, a), 2) << c.Name;
        EXPECT_EQ(t.Bed.Dm.BookValue(t.G, a, u"A", u"Method"), u"2"_s) << c.Name;
        EXPECT_EQ(t.Bed.Dm.BookValue(t.G, a, u"A", u"Life"), u"7"_s) << c.Name;
        EXPECT_EQ(t.Bed.Dm.BookValue(t.G, a, u"A", u"Cost"), u"10000"_s) << c.Name;
        EXPECT_EQ(t.Bed.Dm.BookValue(t.G, a, u"A", u"Sec179"), QString::fromUtf16(c.Sec179)) << c.Name;
        EXPECT_EQ(asset->bkCost[biAMT].AsInt(), 10000) << c.Name;
    }
}

TEST(AssetLoad, NothingOfTheAssetLoadedBeforeStays)
{
    TAssetBed t;
    // The first asset also has a state book S with cost 777; the second has only F. Loading the
    // second into the same TCurrentAsset must leave the state-book fields empty rather than keep
    // 777.
    const int first = t.Add({{u"DateAcq"_s, u"03/01/24"_s}, {u"AssetType"_s, u"P"_s}}, {},
                            {{{u"Book"_s, u"S"_s}, {u"Method"_s, u"S"_s}, {u"Life"_s, u"5"_s}, {u"Cost"_s, u"777"_s}}});
    const int second = t.Add({{u"DateAcq"_s, u"03/01/24"_s}, {u"AssetType"_s, u"P"_s}});
    TCurrentAsset asset(t.Bed.Ctx);
    asset->LoadRecord(t.G, first);
    EXPECT_EQ(asset->bkCost[biState].AsInt(), 777);
    asset->LoadRecord(t.G, second);
    EXPECT_TRUE(asset->bkCost[biState].Empty());
    EXPECT_TRUE(asset->bkMethod[biState].Empty());
}

TEST(AssetLoad, ABookRowWithABadLetterStopsTheLoad)
{
    TAssetBed t;
    // A book row whose Book letter is Z must make LoadRecord throw; any Exception type is
    // accepted.
    const int a = t.Add({}, {}, {{{u"Book"_s, u"Z"_s}}});
    TCurrentAsset asset(t.Bed.Ctx);
    EXPECT_THROW(asset->LoadRecord(t.G, a), Exception);
}

TEST(AssetLoad, AmountsAreSixtyFourBit)
{
    // The stimulus list names every class, which the stimulus tests show turns the stimulus flag
    // off, so no bonus enters. Cost 50000000000 is beyond the 32-bit integer range.
    TAssetBed t(2024, {{u"ceStimulusLives"_s, u"$3$5$7$10$15$20$"_s}, {u"ceUseTaxTables"_s, u"Y"_s}});
    const int a = t.Add({{u"DateAcq"_s, u"03/01/24"_s}, {u"AssetType"_s, u"P"_s}},
                        {{u"Cost"_s, u"50000000000"_s}, {u"Life"_s, u"5"_s}});
    // Follows the regular book through tax years 2024 and 2025 with five-year tax tables.
    const std::vector<TZazYear> y = FollowAsset(t.Bed, t.G, a, biReg, 2024, 2025);
    // With no bonus, 2024 gives 10000000000, which is 20% of cost. 2025 gives 16000000000, which
    // is 32%. The F row's Accum is expected to hold their sum, 26000000000, with no truncation.
    EXPECT_EQ(y[0].Zaz, 10000000000LL);
    EXPECT_EQ(y[1].Zaz, 16000000000LL);
    EXPECT_EQ(t.Bed.Dm.BookValue(t.G, a, u"F", u"Accum"), u"26000000000"_s);
}

TEST(AssetWrite, ResultsGoBackToTheBookRowAndTheAssetRow)
{
    // "$" lists no elected-out class, so the stimulus flag can be set for this 2024 MACRS asset.
    TAssetBed t(2024, {{u"ceStimulusLives"_s, u"$"_s}});
    const int a = t.Add({{u"DateAcq"_s, u"03/01/24"_s}, {u"AssetType"_s, u"P"_s}});
    TCurrentAsset asset(t.Bed.Ctx);
    asset->LoadRecord(t.G, a);
    // The order used is LoadRecord, then SetStimulusClc, then RecalcAssetZaz over the current and
    // next years, and only then the write-back.
    asset->SetStimulusClc();
    RecalcAssetZaz(t.Bed.Ctx, {acCurrent, acNext});
    asset->BookIndex = biAMT;
    // A row index of -1 is passed for the AMT book, which has no row yet. The call is expected to
    // return 1 and to leave a row whose Book is A.
    EXPECT_EQ(asset->UpdateDepreciationSch(t.G, a, -1), 1);  // a row appended for the book
    EXPECT_EQ(t.Bed.Dm.BookValue(t.G, a, u"A", u"Book"), u"A"_s);
    asset->BookIndex = biReg;
    asset->UpdateDepreciationSch(t.G, a, 0);
    // The regular book row gets a special allowance of 6000 on the 10000 cost. BonusZaz and
    // SpecAllClc go to the asset row, not the book row.
    EXPECT_EQ(t.Bed.Dm.BookValue(t.G, a, u"F", u"SpecAllowance"), u"6000"_s);
    EXPECT_EQ(t.Bed.Dm.AssetValue(t.G, a, u"BonusZaz"), u"60"_s);
    EXPECT_EQ(t.Bed.Dm.AssetValue(t.G, a, u"SpecAllClc"), u"N"_s);
}

TEST(AssetGrid, LoadsTheScreenBookAndWritesItBack)
{
    // With screen book A, the grid's unprefixed Method, Life and Cost columns hold the AMT book,
    // and the Reg-prefixed columns hold the regular book.
    TAssetBed t(2024, {{u"ceScreenBook"_s, u"A"_s}, {u"ceKeepAMT"_s, u"Y"_s}, {u"ceStimulusLives"_s, u"$"_s}});
    TCalcSchedule& grid = *t.Bed.Dm.soAssetGrid;
    const int row = grid.AddRow();
    for (const auto& [column, value] :
         TColumnValues{{u"DateAcq"_s, u"03/01/24"_s}, {u"AssetType"_s, u"P"_s}, {u"Method"_s, u"2"_s},
                       {u"Life"_s, u"7"_s}, {u"Cost"_s, u"10000"_s}, {u"RegMeth"_s, u"M"_s},
                       {u"RegLife"_s, u"7"_s}, {u"RegCost"_s, u"10000"_s}})
        grid.GetSchItem(row, column)->SetText(value);
    TCurrentAsset asset(t.Bed.Ctx);
    // BookIndex is set to AMT before loading, so Method() below reads the AMT method 2 while
    // bkMethod[biReg] holds M.
    asset->BookIndex = biAMT;
    asset->LoadGridRecord(row);
    EXPECT_EQ(asset->bkMethod[biReg].AsChar(), u'M');
    EXPECT_EQ(asset->Method().AsChar(), u'2');
    asset->SetStimulusClc();
    RecalcAssetZaz(t.Bed.Ctx, {acCurrent, acNext});
    // After the recalculation the first-year Zaz cell is expected to be non-empty and to match
    // GetZaz(0) as text.
    asset->UpdateGridZaz(row);
    EXPECT_EQ(grid.GetSchItem(row, u"Zaz0")->Text(), asset->GetZaz(0).AsStr());
    EXPECT_FALSE(grid.GetSchItem(row, u"Zaz0")->Text().isEmpty());
}

// ------------------------------------------------------------ Section 179

TEST(AssetSec179, Qualification)
{
    struct TCase {
        const char* Name;
        QChar Type;
        const char16_t* Method;
        const char16_t* Life;
        const char16_t* Cost;
        const char16_t* Sec179;
        const char16_t* Acquired;
        const char16_t* Business;
        bool InYear;
        bool InOrBefore;
    };
    // InYear needs acquisition in tax year 2024, and InOrBefore also accepts earlier years; a 2025
    // acquisition fails both. MACRS personal property qualifies even at cost 0. Business use of 50
    // and life 27 fail. Real property qualifies only with a Sec179 amount, software only under
    // straight line, and type M never.
    const TCase cases[] = {
        {"personal, MACRS, in the year, even at cost 0", u'P', u"M", u"7", u"0", u"0", u"03/01/24", u"", true, true},
        {"straight line does not qualify", u'P', u"S", u"7", u"1000", u"1000", u"03/01/24", u"", false, false},
        {"acquired last year", u'P', u"M", u"7", u"1000", u"1000", u"03/01/23", u"", false, true},
        {"acquired next year", u'P', u"M", u"7", u"1000", u"1000", u"03/01/25", u"", false, false},
        {"half business use", u'P', u"M", u"7", u"1000", u"1000", u"03/01/24", u"50", false, false},
        {"residential rental life", u'P', u"3", u"27", u"1000", u"1000", u"03/01/24", u"", false, false},
        {"real property with an amount", u'R', u"3", u"15", u"1000", u"500", u"03/01/24", u"", true, true},
        {"real property without one", u'R', u"3", u"15", u"1000", u"", u"03/01/24", u"", false, false},
        {"software, straight line", u'C', u"S", u"3", u"1000", u"500", u"03/01/24", u"", true, true},
        {"software, MACRS", u'C', u"M", u"3", u"1000", u"500", u"03/01/24", u"", false, false},
        {"amortizable", u'M', u"M", u"7", u"1000", u"500", u"03/01/24", u"", false, false},
    };
    for (const TCase& c : cases) {
        TAssetBed t;
        const int a = t.Add({{u"DateAcq"_s, QString::fromUtf16(c.Acquired)},
                             {u"AssetType"_s, QString(c.Type)},
                             {u"PercentBusOvr"_s, QString::fromUtf16(c.Business)}},
                            {{u"Method"_s, QString::fromUtf16(c.Method)},
                             {u"Life"_s, QString::fromUtf16(c.Life)},
                             {u"Cost"_s, QString::fromUtf16(c.Cost)},
                             {u"Sec179"_s, QString::fromUtf16(c.Sec179)}});
        TCurrentAsset asset(t.Bed.Ctx);
        asset->LoadRecord(t.G, a);
        EXPECT_EQ(asset->ApplicSec179Cost(InYearIndexYear), c.InYear) << c.Name;
        EXPECT_EQ(asset->ApplicSec179Cost(InOrBeforeYearIndexEnd), c.InOrBefore) << c.Name;
        // ApplicSec179 is expected to return the book's Sec179 amount when the asset qualifies in
        // the year, and 0 otherwise.
        EXPECT_EQ(asset->ApplicSec179(InYearIndexYear), c.InYear ? asset->Sec179().AsInt() : 0) << c.Name;
    }
}

TEST(AssetSec179, HeavySUVLimitByYear)
{
    struct TCase {
        const char16_t* Acquired;
        qint64 Limit;
    };
    // Each limit holds for a whole calendar year of acquisition, and the change happens on 01/01.
    // The 12/31 and 01/01 pairs pin each edge.
    const TCase cases[] = {{u"12/31/2018", 25000}, {u"01/01/2019", 25500}, {u"12/31/2019", 25500},
                           {u"01/01/2020", 25900}, {u"12/31/2020", 25900}, {u"01/01/2021", 26200},
                           {u"01/01/2022", 27000}, {u"12/31/2022", 27000}, {u"01/01/2023", 28900},
                           {u"12/31/2023", 28900}, {u"01/01/2024", 30500}, {u"12/31/2024", 30500},
                           {u"01/01/2025", 31300}, {u"12/31/2025", 31300},
                           {u"01/01/2026", 32000}};
    for (const TCase& c : cases) {
        TAssetBed t;
        const int a = t.Add({{u"DateAcq"_s, QString::fromUtf16(c.Acquired)}, {u"AssetType"_s, u"S"_s}});
        TCurrentAsset asset(t.Bed.Ctx);
        asset->LoadRecord(t.G, a);
        EXPECT_EQ(asset->SUVSec179Limit(), c.Limit) << QString::fromUtf16(c.Acquired).toStdString();
    }
}

// ------------------------------------------------------------ special allowance periods

TEST(AssetPeriods, DateWindowsOnBothSidesOfTheirDays)
{
    struct TCase {
        const char16_t* Acquired;
        bool InSpecAll;
        bool AfterSpecAll;
        bool InStimulus;
        bool After50;
        bool Retro100;
        bool Is80;
    };
    // Per the expected values: the special allowance runs from 09/11/2001 to 12/31/2004 inclusive,
    // with the after flag set from 2005. Stimulus starts on 01/01/2008. The 50 and retroactive-100
    // flags start on 09/28/2017, and retroactive 100 ends after 12/31/2022. The 80 flag covers
    // 2023 only, and no date falls in the GO zone period alone.
    const TCase cases[] = {
        {u"09/10/2001", false, false, false, false, false, false},
        {u"09/11/2001", true, false, false, false, false, false},
        {u"12/31/2004", true, false, false, false, false, false},
        {u"01/01/2005", false, true, false, false, false, false},
        {u"12/31/2007", false, true, false, false, false, false},
        {u"01/01/2008", false, true, true, false, false, false},
        {u"09/27/2017", false, true, true, false, false, false},
        {u"09/28/2017", false, true, true, true, true, false},
        {u"12/31/2022", false, true, true, true, true, false},
        {u"01/01/2023", false, true, true, true, false, true},
        {u"12/31/2023", false, true, true, true, false, true},
        {u"01/01/2024", false, true, true, true, false, false},
        {u"12/31/2024", false, true, true, true, false, false},
        {u"01/01/2025", false, true, true, true, false, false},
        {u"12/31/2025", false, true, true, true, false, false},
        {u"01/01/2026", false, true, true, true, false, false},
    };
    for (const TCase& c : cases) {
        TAssetBed t;
        const int a = t.Add({{u"DateAcq"_s, QString::fromUtf16(c.Acquired)}, {u"AssetType"_s, u"P"_s}});
        TCurrentAsset asset(t.Bed.Ctx);
        asset->LoadRecord(t.G, a);
        const std::string d = QString::fromUtf16(c.Acquired).toStdString();
        EXPECT_EQ(asset->InSpecAllPeriod(), c.InSpecAll) << d;
        EXPECT_EQ(asset->AfterSpecAllPeriod(), c.AfterSpecAll) << d;
        EXPECT_EQ(asset->InStimulusPeriod(), c.InStimulus) << d;
        EXPECT_EQ(asset->IsAfterStimBonus50PerEndDate(), c.After50) << d;
        EXPECT_EQ(asset->IsRetroactive100PercentBonusPeriod(), c.Retro100) << d;
        EXPECT_EQ(asset->Is80PercentBonusPeriod(), c.Is80) << d;
        EXPECT_FALSE(asset->InGOZonePeriodOnly()) << d;
    }
}

TEST(AssetPeriods, StimulusFlagByElectionUseAndClass)
{
    struct TCase {
        const char* Name;
        const char16_t* Lives;
        const char16_t* Acquired;
        const char16_t* Life;
        QChar Type;
        const char16_t* Used;
        bool Stimulus;
    };
    // Lives lists elected-out classes between $ signs. A life above 20 or type M never gets the
    // flag. Used property gets it in 2018 but not in 2016. An asset acquired in a prior year keeps
    // the flag even though its class is elected out.
    const TCase cases[] = {
        {"5-year elected out", u"$5$7$", u"06/01/24", u"5", u'P', u"", false},
        {"3-year not elected out", u"$5$7$", u"06/01/24", u"3", u'P', u"", true},
        {"every class elected out", u"$3$5$7$10$15$20$", u"06/01/24", u"3", u'P', u"", false},
        {"no election", u"$", u"06/01/24", u"20", u'P', u"", true},
        {"life over 20", u"$", u"06/01/24", u"25", u'P', u"", false},
        {"amortizable", u"$", u"06/01/24", u"5", u'M', u"", false},
        {"used, 2016", u"$", u"06/01/16", u"7", u'P', u"Y", false},
        {"used, 2018", u"$", u"06/01/18", u"7", u'P', u"Y", true},
        {"prior-year asset keeps it", u"$5$", u"06/01/20", u"5", u'P', u"", true},
    };
    for (const TCase& c : cases) {
        // The tax year is taken from the acquisition's two-digit year, so each asset is acquired
        // in its own tax year, except the prior-year case, which uses 2024 for a 2020 asset.
        const int year = 2000 + QString::fromUtf16(c.Acquired).right(2).toInt();
        TAssetBed t(c.Name == std::string("prior-year asset keeps it") ? 2024 : year,
                    {{u"ceStimulusLives"_s, QString::fromUtf16(c.Lives)}});
        const int a = t.Add({{u"DateAcq"_s, QString::fromUtf16(c.Acquired)},
                             {u"AssetType"_s, QString(c.Type)},
                             {u"UsedProperty"_s, QString::fromUtf16(c.Used)}},
                            {{u"Life"_s, QString::fromUtf16(c.Life)}});
        TCurrentAsset asset(t.Bed.Ctx);
        asset->LoadRecord(t.G, a);
        asset->SetStimulusClc();
        EXPECT_EQ(asset->StimulusClc, c.Stimulus) << c.Name;
    }
}

TEST(AssetPeriods, SpecialAllowanceOfTwoThousandOneToTwoThousandFour)
{
    // The tax year is 2004 and the five-year class is elected out. The seven-year asset qualifies,
    // while the five-year asset and the used asset do not. The same TCurrentAsset is reloaded,
    // with SetSpecAllClc called after each load.
    TAssetBed t(2004, {{u"ceSpecAllLives"_s, u"$5$"_s}});
    const int seven = t.Add({{u"DateAcq"_s, u"06/01/04"_s}, {u"AssetType"_s, u"P"_s}});
    const int five = t.Add({{u"DateAcq"_s, u"06/01/04"_s}, {u"AssetType"_s, u"P"_s}}, {{u"Life"_s, u"5"_s}});
    const int used = t.Add({{u"DateAcq"_s, u"06/01/04"_s}, {u"AssetType"_s, u"P"_s}, {u"UsedProperty"_s, u"Y"_s}});
    TCurrentAsset asset(t.Bed.Ctx);
    asset->LoadRecord(t.G, seven);
    asset->SetSpecAllClc();
    EXPECT_TRUE(asset->SpecAllClc);
    EXPECT_TRUE(asset->SpecAll());
    asset->LoadRecord(t.G, five);
    asset->SetSpecAllClc();
    EXPECT_FALSE(asset->SpecAllClc);
    asset->LoadRecord(t.G, used);
    asset->SetSpecAllClc();
    EXPECT_FALSE(asset->SpecAllClc);
}

TEST(AssetPeriods, Section199ABasis)
{
    struct TCase {
        const char* Name;
        QChar Type;
        const char16_t* Method;
        const char16_t* Life;
        const char16_t* Acquired;
        const char16_t* Sold;
        bool Included;
    };
    // Tax year 2024: the basis is counted at 12/31/2023.
    const TCase cases[] = {
        {"within ten years", u'P', u"M", u"5", u"06/01/15", u"", true},
        {"past ten years and its recovery", u'P', u"M", u"5", u"06/01/13", u"", false},
        {"residential rental still in its recovery period", u'R', u"3", u"27", u"07/15/1997", u"", true},
        {"acquired after the year end", u'P', u"M", u"5", u"01/01/24", u"", false},
        {"sold before the year end", u'P', u"M", u"5", u"06/01/20", u"12/31/23", false},
        {"sold after it, held 120 days", u'P', u"M", u"5", u"06/01/20", u"01/05/24", true},
        {"held less than 120 days", u'P', u"M", u"5", u"12/01/23", u"01/05/24", false},
        {"software", u'C', u"S", u"3", u"06/01/22", u"", false},
        {"real property without depreciation", u'R', u"N", u"39", u"06/01/22", u"", false},
    };
    for (const TCase& c : cases) {
        TAssetBed t;
        const int a = t.Add({{u"DateAcq"_s, QString::fromUtf16(c.Acquired)},
                             {u"AssetType"_s, QString(c.Type)},
                             {u"Sold"_s, QString::fromUtf16(c.Sold)}},
                            {{u"Method"_s, QString::fromUtf16(c.Method)}, {u"Life"_s, QString::fromUtf16(c.Life)}});
        TCurrentAsset asset(t.Bed.Ctx);
        asset->LoadRecord(t.G, a);
        EXPECT_EQ(asset->IsSec199AUBIAAsset(), c.Included) << c.Name;
    }
}

}  // namespace
