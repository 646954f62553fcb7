/*
 * Builds small registers, runs the depreciation totals and then CalculateDepreciation4562s, and
 * checks what lands in the bridge entries' fields, their per-entry lists and the support tables.
 * TRegisterBed creates four activity entries and one asset group, and adds each asset with a
 * single book row. Its Calculate runs the totals before the bridge, so each asset's Zaz0 read
 * afterwards is the figure the bridge was filled from. The tests compare against those figures
 * rather than fixed depreciation amounts. TBridgeDiagnosticsLog captures the messages the Section
 * 179 split adds and counts the requests to generate 4562 diagnostics.
 */
#include "modules/depreciation/engine/cl4562Bridge.h"

#include "modules/depreciation/engine/Zaz4562Data_fixture.h"
#include "modules/depreciation/engine/cl4562Alloc.h"
#include "modules/depreciation/engine/clZazTotals.h"

#include "host/runtime/calc/CalcSchedule.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Only general messages and the count of Generate4562Diags calls are kept; the other hooks do
// nothing, so a test sees how often the run asked for 4562 diagnostics and what text it added.
struct TBridgeDiagnosticsLog final : IZazDiagnostics {
    QStringList General;
    int Generated = 0;
    void LoadAndClear4562Diags(bool) override {}
    void Add(const QString& message) override { General.append(message); }
    void Generate4562Diags() override { ++Generated; }
    void ClearAssetDiags() override {}
    void GenerateDiagnostics(int, int) override {}
    void SortAssetDiags() override {}
};

// An individual's register of 2024 reported on two Schedule C businesses, a
// rental on Schedule E and Form 2106.
struct TRegisterBed {
    // Entry indices in the order the constructor adds them: Bakery 0 and Catering 1 under Schedule
    // C, while the duplex and the taxpayer are each the only entry of their activity, hence both
    // 0.
    enum : int { Bakery, Catering };
    enum : int { Duplex = 0, Taxpayer = 0 };

    // The default list elects out of the special allowance for every life written in it; a test
    // may pass a narrower list or another tax year.
    explicit TRegisterBed(const QString& electedOutLives = u"$3$5$7$10$15$20$"_s, int taxYear = 2024)
        : Bed(taxYear, u'I'), Totals(Bed.Ctx, Bed.Fed)
    {
        Bed.Dm.Set(u"ceStimulusLives", electedOutLives);
        // The order of these calls fixes the entry indices the enums above name.
        Bed.AddEntry(actSchC, u"Bakery"_s);
        Bed.AddEntry(actSchC, u"Catering"_s);
        Bed.AddEntry(actSchE, u"Duplex"_s);
        Bed.AddEntry(act2106, u"Taxpayer"_s);
        // Every asset goes into this one group, whose index is passed to AddAsset and BookValue.
        G = Bed.Dm.AddGroup();
        Bed.Init();
    }
    // Returns the asset's index. The caller's extra asset columns come first, followed by the
    // description, type, date, schedule and 4562 entry index.
    int Add(const QString& description, const QString& type, const QString& acquired, const QString& sch,
            const QString& index, const TColumnValues& book, TColumnValues asset = {})
    {
        asset.insert(asset.end(), {{u"Description"_s, description},
                                   {u"AssetType"_s, type},
                                   {u"DateAcq"_s, acquired},
                                   {u"Sch4562"_s, sch},
                                   {u"Index4562"_s, index}});
        // Each asset gets exactly one book row, tagged "F", with the given book columns after the
        // tag.
        TColumnValues reg = {{u"Book"_s, u"F"_s}};
        reg.insert(reg.end(), book.begin(), book.end());
        return Bed.Dm.AddAsset(G, asset, {reg});
    }
    // Method, life and cost (as a decimal string) first, then extra columns such as Sec179 or
    // Prior.
    static TColumnValues Book(const QString& method, const QString& life, qint64 cost, const TColumnValues& more = {})
    {
        TColumnValues book = {{u"Method"_s, method}, {u"Life"_s, life}, {u"Cost"_s, QString::number(cost)}};
        book.insert(book.end(), more.begin(), more.end());
        return book;
    }
    // The totals must run first: the bridge reads the figures they leave on each asset.
    void Calculate(IZazDiagnostics* diagnostics = nullptr)
    {
        Totals.CalcSections = {clcAll, clcCurrSec179};
        Totals.UserPrompt = ccpInit;
        Totals.CalcTotals();
        CalculateDepreciation4562s(Bed.Ctx, Bed.Activities, Totals, diagnostics);
    }
    QString Field(int activity, int entry, QStringView field) { return Bed.Entry(activity, entry, field)->Text(); }
    qint64 Amount(int activity, int entry, QStringView field) { return Bed.Entry(activity, entry, field)->AsAmount(); }
    // The current-year figure read back from the "F" book row after Calculate.
    qint64 Zaz0(int a) { return Bed.Dm.BookValue(G, a, u"F", u"Zaz0").toLongLong(); }
    // Texts of one column in row order, so the tests check both the rows and the order the bridge
    // wrote them.
    QStringList Column(TCalcSchedule& table, QStringView column)
    {
        QStringList values;
        for (int r = 0; r < table.RowCount(); ++r)
            values.append(table.GetSchItem(r, column)->Text());
        return values;
    }

    TZaz4562TestBed Bed;
    TclcZaz Totals;
    int G = 0;
};

TEST(Form4562Bridge, TheEntriesOfASmallRegister)
{
    TRegisterBed t;
    const int oven = t.Add(u"Oven"_s, u"P"_s, u"03/10/24"_s, u"Sch C"_s, u"0"_s, t.Book(u"M"_s, u"5"_s, 10000));
    const int mixer = t.Add(u"Mixer"_s, u"P"_s, u"07/20/24"_s, u"Sch C"_s, u"0"_s, t.Book(u"M"_s, u"5"_s, 6000));
    const int van = t.Add(u"Van"_s, u"T"_s, u"04/01/24"_s, u"Sch C"_s, u"0"_s,
                          t.Book(u"M"_s, u"5"_s, 30000, {{u"Sec179"_s, u"5000"_s}}),
                          {{u"PercentBusOvr"_s, u"100"_s}, {u"VIN"_s, u"1FTBW3XM"_s}, {u"PersUse"_s, u"Yes"_s}});
    t.Add(u"Register"_s, u"P"_s, u"05/01/24"_s, u"Sch C"_s, u"0"_s,
          t.Book(u"M"_s, u"5"_s, 2500, {{u"Sec179"_s, u"2500"_s}}));
    const int desk = t.Add(u"Desk"_s, u"P"_s, u"06/01/20"_s, u"Sch C"_s, u"0"_s,
                           t.Book(u"M"_s, u"7"_s, 4000, {{u"Prior"_s, u"2751"_s}}));
    const int shelving = t.Add(u"Shelving"_s, u"P"_s, u"06/01/19"_s, u"Sch C"_s, u"0"_s,
                               t.Book(u"S"_s, u"10"_s, 9000, {{u"Prior"_s, u"4050"_s}}));
    // An empty entry index.
    const int sign = t.Add(u"Sign"_s, u"P"_s, u"06/01/19"_s, u"Sch C"_s, QString(),
                           t.Book(u"S"_s, u"10"_s, 1000, {{u"Prior"_s, u"450"_s}}));
    // Index 9 while Schedule C has two entries; its basis shows up on the bakery's 3-year line.
    const int laptop = t.Add(u"Laptop"_s, u"P"_s, u"05/01/24"_s, u"Sch C"_s, u"9"_s, t.Book(u"M"_s, u"3"_s, 3000));
    // A Schedule F asset, though the bed has no Schedule F entry; it lands on the bakery's 10-year
    // line.
    const int tractor = t.Add(u"Tractor"_s, u"P"_s, u"04/01/24"_s, u"Sch F"_s, u"0"_s, t.Book(u"M"_s, u"10"_s, 10000));
    const int startup = t.Add(u"Start-up costs"_s, u"M"_s, u"01/01/24"_s, u"Sch C"_s, u"0"_s,
                              t.Book(u"S"_s, u"15"_s, 15000), {{u"AmortCode"_s, u"195"_s}});
    // Method "2" beside the cart's "M" on the same 5-year line gives catering a mixed method.
    const int fridge = t.Add(u"Fridge"_s, u"P"_s, u"02/01/24"_s, u"Sch C"_s, u"1"_s, t.Book(u"2"_s, u"5"_s, 5000));
    const int cart = t.Add(u"Cart"_s, u"P"_s, u"09/01/24"_s, u"Sch C"_s, u"1"_s, t.Book(u"M"_s, u"5"_s, 1000));
    int rental[4];
    // Units 0 and 1 share March, so the first residential line takes 200000 + 50000; units 2 and 3
    // are placed in different months and share the second line as 30000 + 20000.
    const char16_t* months[4] = {u"03/15/24", u"03/01/24", u"08/01/24", u"11/01/24"};
    const qint64 costs[4] = {200000, 50000, 30000, 20000};
    for (int i = 0; i < 4; ++i)
        rental[i] = t.Add(u"Unit "_s + QString::number(i), u"R"_s, QString::fromUtf16(months[i]), u"Sch E"_s,
                          u"0"_s, t.Book(u"3"_s, u"27"_s, costs[i]));
    // Type "A" on Form 2106.
    t.Add(u"Car"_s, u"A"_s, u"01/15/24"_s, u"2106"_s, u"0"_s, t.Book(u"M"_s, u"5"_s, 25000));

    TBridgeDiagnosticsLog log;
    t.Calculate(&log);
    using namespace Bridge4562;

    // Schedule C, the bakery: the 5-year line collects two half-year assets,
    // an entry index beyond the activity and a schedule not in use fall to
    // the first entry of the default activity.
    EXPECT_EQ(t.Amount(actSchC, t.Bakery, u"GDS5YrBasis"), 16000);
    // 16000 is oven 10000 plus mixer 6000; the van goes to listed property and the register is
    // fully expensed.
    EXPECT_EQ(t.Amount(actSchC, t.Bakery, u"GDS5YrDeprec"), t.Zaz0(oven) + t.Zaz0(mixer));
    EXPECT_EQ(t.Field(actSchC, t.Bakery, u"GDS5YrMethod"), u"200DB"_s);
    EXPECT_EQ(t.Field(actSchC, t.Bakery, u"GDS5YrConvention"), u"HY"_s);
    EXPECT_EQ(t.Field(actSchC, t.Bakery, u"GDS5YrLife"), u"5"_s);
    EXPECT_EQ(t.Amount(actSchC, t.Bakery, u"GDS3YrBasis"), 3000);
    EXPECT_EQ(t.Amount(actSchC, t.Bakery, u"GDS3YrDeprec"), t.Zaz0(laptop));
    EXPECT_EQ(t.Amount(actSchC, t.Bakery, u"GDS10YrBasis"), 10000);
    EXPECT_EQ(t.Amount(actSchC, t.Bakery, u"GDS10YrDeprec"), t.Zaz0(tractor));
    // The 2020 MACRS desk is prior-year depreciation, while the 2019 assets with method "S" go to
    // other depreciation.
    EXPECT_EQ(t.Amount(actSchC, t.Bakery, u"PriorGDSandADS"), t.Zaz0(desk));
    EXPECT_EQ(t.Amount(actSchC, t.Bakery, u"OtherDeprec"), t.Zaz0(shelving) + t.Zaz0(sign));
    EXPECT_GT(t.Zaz0(desk), 0);
    // The fully expensed register is on the Section 179 list only.
    EXPECT_EQ(t.Column(t.Bed.List(actSchC, t.Bakery, soSec179), u"Description"), QStringList{u"Register"_s});
    EXPECT_EQ(t.Column(t.Bed.List(actSchC, t.Bakery, soSec179), u"Sec179"), QStringList{u"2500"_s});
    // The van: listed property used more than 50 %, and its use.
    TCalcSchedule& listed = t.Bed.List(actSchC, t.Bakery, soListed179);
    ASSERT_EQ(listed.RowCount(), 1);
    EXPECT_EQ(listed.GetSchItem(0, u"Description")->Text(), u"Van"_s);
    EXPECT_EQ(listed.GetSchItem(0, u"Percent")->Text(), u"100"_s);
    // Basis 25000 is the 30000 cost less the 5000 Section 179 amount.
    EXPECT_EQ(listed.GetSchItem(0, u"Basis")->AsAmount(), 25000);
    EXPECT_EQ(listed.GetSchItem(0, u"Sec179")->AsAmount(), 5000);
    EXPECT_EQ(listed.GetSchItem(0, u"VIN")->Text(), u"1FTBW3XM"_s);
    EXPECT_EQ(listed.GetSchItem(0, u"Deprec")->AsAmount(), t.Zaz0(van));
    TCalcSchedule& use = t.Bed.List(actSchC, t.Bakery, soAutoUse);
    ASSERT_EQ(use.RowCount(), 1);
    EXPECT_EQ(use.GetSchItem(0, u"TotMiles")->Text(), u"100%"_s);
    EXPECT_EQ(use.GetSchItem(0, u"PersUse")->Text(), u"Y"_s);
    TCalcSchedule& amort = t.Bed.List(actSchC, t.Bakery, soAmort);
    ASSERT_EQ(amort.RowCount(), 1);
    EXPECT_EQ(amort.GetSchItem(0, u"AmortCode")->Text(), u"195"_s);
    EXPECT_EQ(amort.GetSchItem(0, u"Deprec")->AsAmount(), t.Zaz0(startup));
    // The only entry with Section 179 takes the whole deduction, and its total includes it.
    EXPECT_EQ(t.Field(actSchC, t.Bakery, u"S179Deduction"), u"7500"_s);
    // The total adds the deduction to the depreciation lines and the van; the start-up
    // amortization is not part of it.
    EXPECT_EQ(t.Amount(actSchC, t.Bakery, u"TotalZaz"),
              7500 + t.Zaz0(oven) + t.Zaz0(mixer) + t.Zaz0(laptop) + t.Zaz0(tractor) + t.Zaz0(desk) +
                  t.Zaz0(shelving) + t.Zaz0(sign) + t.Zaz0(van));
    // The basis for Section 199A of what was held at the end of 2023, "C" and "C0" alike.
    EXPECT_EQ(t.Amount(actSchC, t.Bakery, u"Sec199AUBIA"), 4000 + 9000 + 1000);

    // Schedule C, catering: a second method on the line.
    EXPECT_EQ(t.Amount(actSchC, t.Catering, u"GDS5YrBasis"), 6000);
    EXPECT_EQ(t.Amount(actSchC, t.Catering, u"GDS5YrDeprec"), t.Zaz0(fridge) + t.Zaz0(cart));
    EXPECT_EQ(t.Field(actSchC, t.Catering, u"GDS5YrMethod"), u" VAR "_s);
    // Catering elected no Section 179 and held nothing before 2024, so both figures are the text
    // "0".
    EXPECT_EQ(t.Field(actSchC, t.Catering, u"S179Deduction"), u"0"_s);
    EXPECT_EQ(t.Field(actSchC, t.Catering, u"Sec199AUBIA"), u"0"_s);

    // Schedule E: residential rental by month placed in service.
    EXPECT_EQ(t.Field(actSchE, t.Duplex, u"GDSResDateAcq1"), u"03/24"_s);
    EXPECT_EQ(t.Amount(actSchE, t.Duplex, u"GDSResBasis1"), 250000);
    EXPECT_EQ(t.Amount(actSchE, t.Duplex, u"GDSResDeprec1"), t.Zaz0(rental[0]) + t.Zaz0(rental[1]));
    EXPECT_EQ(t.Field(actSchE, t.Duplex, u"GDSResDateAcq2"), u" VARS "_s);
    EXPECT_EQ(t.Amount(actSchE, t.Duplex, u"GDSResBasis2"), 50000);
    EXPECT_EQ(t.Amount(actSchE, t.Duplex, u"TotalZaz"),
              t.Zaz0(rental[0]) + t.Zaz0(rental[1]) + t.Zaz0(rental[2]) + t.Zaz0(rental[3]));

    // Form 2106: the car is reported there, not as listed property.
    EXPECT_EQ(t.Bed.List(act2106, t.Taxpayer, soListed179).RowCount(), 0);
    EXPECT_EQ(t.Bed.List(act2106, t.Taxpayer, soListed).RowCount(), 0);
    EXPECT_EQ(t.Bed.List(act2106, t.Taxpayer, soAutoUse).RowCount(), 0);

    // The support tables list the assets behind the lines.
    EXPECT_EQ(t.Column(t.Bed.Support(sp5yr), u"Description"),
              (QStringList{u"Oven"_s, u"Mixer"_s, u"Fridge"_s, u"Cart"_s}));
    EXPECT_EQ(t.Column(t.Bed.Support(sp5yr), u"MidQtr"), (QStringList{u"HY"_s, u"HY"_s, u"HY"_s, u"HY"_s}));
    // One support table serves every entry; the index column tells the entries apart.
    EXPECT_EQ(t.Column(t.Bed.Support(sp5yr), u"Index4562"), (QStringList{u"0"_s, u"0"_s, u"1"_s, u"1"_s}));
    EXPECT_EQ(t.Column(t.Bed.Support(spRes), u"Life"), (QStringList{u"27"_s, u"27"_s, u"27"_s, u"27"_s}));
    EXPECT_EQ(t.Column(t.Bed.Support(spRes), u"MidQtr"), (QStringList{u"MM"_s, u"MM"_s, u"MM"_s, u"MM"_s}));
    // Assets placed in service this year, in register order; the start-up costs, the rentals and
    // the older assets are absent.
    EXPECT_EQ(t.Column(t.Bed.Support(spCost), u"Description"),
              (QStringList{u"Oven"_s, u"Mixer"_s, u"Van"_s, u"Register"_s, u"Laptop"_s, u"Tractor"_s, u"Fridge"_s,
                           u"Cart"_s, u"Car"_s}));
    EXPECT_EQ(t.Column(t.Bed.Support(spPrior), u"CurrZaz"), QStringList{QString::number(t.Zaz0(desk))});
    EXPECT_EQ(t.Column(t.Bed.Support(spACRS), u"Description"), (QStringList{u"Shelving"_s, u"Sign"_s}));
    // One run asks for the 4562 diagnostics once.
    EXPECT_EQ(log.Generated, 1);
    // The run marks the depreciation file modified.
    EXPECT_TRUE(t.Bed.Dm.dfZaz->Modified());
}

TEST(Form4562Bridge, ASecondRunReplacesTheFiguresAndKeepsTheAnswers)
{
    TRegisterBed t;
    t.Add(u"Oven"_s, u"P"_s, u"03/10/24"_s, u"Sch C"_s, u"0"_s, t.Book(u"M"_s, u"5"_s, 10000, {{u"Sec179"_s, u"1000"_s}}));
    t.Add(u"Van"_s, u"T"_s, u"04/01/24"_s, u"Sch C"_s, u"0"_s, t.Book(u"M"_s, u"5"_s, 30000),
          {{u"PercentBusOvr"_s, u"80"_s}});
    // A preparer's answer that the run must keep.
    t.Bed.Entry(actSchC, t.Bakery, u"BusUseProof")->SetText(u"Y"_s);
    // A stale figure that the run must clear.
    t.Bed.Entry(actSchC, t.Bakery, u"GDS7YrBasis")->SetText(u"123"_s);  // from an earlier register
    t.Calculate();
    const QString basis = t.Field(actSchC, t.Bakery, u"GDS5YrBasis");
    const QString total = t.Field(actSchC, t.Bakery, u"TotalZaz");
    // A second run must give the same figures and lists, not add to the first run's rows and
    // amounts.
    t.Calculate();
    EXPECT_EQ(t.Field(actSchC, t.Bakery, u"GDS5YrBasis"), basis);
    EXPECT_EQ(t.Field(actSchC, t.Bakery, u"TotalZaz"), total);
    EXPECT_EQ(t.Field(actSchC, t.Bakery, u"GDS7YrBasis"), QString());
    EXPECT_EQ(t.Field(actSchC, t.Bakery, u"BusUseProof"), u"Y"_s);
    EXPECT_EQ(t.Bed.List(actSchC, t.Bakery, Bridge4562::soSec179).RowCount(), 1);
    EXPECT_EQ(t.Bed.List(actSchC, t.Bakery, Bridge4562::soListed179).RowCount(), 1);
    EXPECT_EQ(t.Bed.List(actSchC, t.Bakery, Bridge4562::soAutoUse).RowCount(), 1);
    EXPECT_EQ(t.Bed.Support(sp5yr).RowCount(), 1);
}

TEST(Form4562Bridge, AnAssetWhoseWholeCostIsTheAllowanceShowsItsOwnLifeInTheSupport)
{
    // 2022: 100 % special allowance, 10-year property elected out of it.
    TRegisterBed t(u"$10$"_s, 2022);
    // Ten-year property is elected out of the allowance, so its cost is depreciated normally.
    t.Add(u"Ten-year"_s, u"P"_s, u"03/10/22"_s, u"Sch C"_s, u"0"_s, t.Book(u"M"_s, u"10"_s, 10000));
    // In 2022 the whole 1000 goes to the allowance, leaving nothing for the 5-year line.
    t.Add(u"Allowance only"_s, u"P"_s, u"03/10/22"_s, u"Sch C"_s, u"0"_s, t.Book(u"M"_s, u"5"_s, 1000));
    t.Calculate();
    EXPECT_EQ(t.Amount(actSchC, t.Bakery, u"Sep11Unlisted"), 1000);
    EXPECT_EQ(t.Field(actSchC, t.Bakery, u"GDS5YrBasis"), QString()) << "nothing is left to depreciate";
    TCalcSchedule& support = t.Bed.Support(sp5yr);
    ASSERT_EQ(support.RowCount(), 1);
    // The support row still shows the 5-year life and half-year convention although the bridge
    // line is empty.
    EXPECT_EQ(support.GetSchItem(0, u"Life")->Text(), u"5"_s);
    EXPECT_EQ(support.GetSchItem(0, u"MidQtr")->Text(), u"HY"_s);
    // The row names the elected class, not an asset.
    EXPECT_EQ(t.Column(t.Bed.List(actSchC, t.Bakery, Bridge4562::soBonusElect), u"Description"),
              QStringList{u"10-year property"_s});
}

TEST(Form4562Bridge, TheDeductionSplitAmongEntriesThatElected)
{
    // Each case sets the income limit and catering's override, then gives the expected deductions
    // and the text a single diagnostic must contain, or none.
    struct TCase {
        const char* Name;
        const char16_t* IncomeLimit;
        const char16_t* CateringOverride;
        qint64 Bakery;
        qint64 Catering;
        const char* Diagnostic;
    };
    // The bakery elected 30,000 and catering 10,000.
    const TCase cases[] = {
        {"no limit: each its own", u"", u"", 30000, 10000, nullptr},
        {"limited by income: in proportion", u"20000", u"", 15000, 5000, nullptr},
        {"an override below the share", u"20000", u"2000", 15000, 2000, "less than"},
        {"an override above the share", u"20000", u"9000", 15000, 9000, "greater than"},
    };
    for (const TCase& c : cases) {
        TRegisterBed t;
        t.Add(u"Oven"_s, u"P"_s, u"03/10/24"_s, u"Sch C"_s, u"0"_s,
              t.Book(u"M"_s, u"5"_s, 40000, {{u"Sec179"_s, u"30000"_s}}));
        t.Add(u"Fridge"_s, u"P"_s, u"03/10/24"_s, u"Sch C"_s, u"1"_s,
              t.Book(u"M"_s, u"5"_s, 20000, {{u"Sec179"_s, u"10000"_s}}));
        // An empty text sets no income limit.
        t.Bed.Fed.ceBrdgIncomeLimitation->SetText(QString::fromUtf16(c.IncomeLimit));
        t.Bed.Entry(actSchC, t.Catering, u"S179DeductionOvr")->SetText(QString::fromUtf16(c.CateringOverride));
        TBridgeDiagnosticsLog log;
        t.Calculate(&log);
        EXPECT_EQ(t.Amount(actSchC, t.Bakery, u"S179Deduction"), c.Bakery) << c.Name;
        EXPECT_EQ(t.Amount(actSchC, t.Catering, u"S179Deduction"), c.Catering) << c.Name;
        // The duplex elected nothing, so its deduction is the text "0".
        EXPECT_EQ(t.Field(actSchE, t.Duplex, u"S179Deduction"), u"0"_s) << c.Name;
        // The allocation table is scratch space for the split and holds no rows after the run.
        EXPECT_EQ(t.Bed.Dm.soZaz4562Alloc->RowCount(), 0) << "the working table is emptied";
        if (c.Diagnostic) {
            ASSERT_EQ(log.General.size(), 1) << c.Name;
            EXPECT_TRUE(log.General[0].contains(QLatin1StringView(c.Diagnostic))) << c.Name;
        } else {
            EXPECT_TRUE(log.General.isEmpty()) << c.Name;
        }
    }
}

TEST(Form4562Bridge, ElectionsOutOfTheSpecialAllowance)
{
    struct TCase {
        const char16_t* Lives;
        QStringList Rows;
    };
    // All six lives give one "All class lives" row, a subset gives one row per life in list order,
    // and "$" alone gives no row.
    const TCase cases[] = {
        {u"$3$5$7$10$15$20$", {u"All class lives"_s}},
        {u"$5$7$", {u"5-year property"_s, u"7-year property"_s}},
        {u"$15$", {u"15-year property"_s}},
        {u"$", {}},
    };
    for (const TCase& c : cases) {
        TRegisterBed t(QString::fromUtf16(c.Lives));
        // Only the bakery has an asset this year.
        t.Add(u"Oven"_s, u"P"_s, u"03/10/24"_s, u"Sch C"_s, u"0"_s, t.Book(u"M"_s, u"5"_s, 10000));
        t.Calculate();
        EXPECT_EQ(t.Column(t.Bed.List(actSchC, t.Bakery, Bridge4562::soBonusElect), u"Description"), c.Rows)
            << QString::fromUtf16(c.Lives).toStdString();
        // An entry with nothing this year makes no election.
        EXPECT_EQ(t.Bed.List(actSchC, t.Catering, Bridge4562::soBonusElect).RowCount(), 0);
    }
}

}  // namespace
