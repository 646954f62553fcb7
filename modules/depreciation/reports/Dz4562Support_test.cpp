// The Form 4562 supporting schedules as they print: over a register that
// reports on two activities, the sections by activity entry and asset
// group, each MACRS class with its totals (25-year property included), the
// deduction lines, and the print-list pages they make.

#include "modules/depreciation/reports/Dz4562Support.h"
#include "modules/depreciation/reports/ZazFormsBed_fixture.h"
#include "modules/depreciation/reports/ZazReportBed_fixture.h"
#include "modules/depreciation/reports/clZazPrint.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/module/ZazFormsPrepare.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"
#include "modules/depreciation/screens/dgQueryFieldList.h"

#include "host/app/print/PrintList.h"
#include "host/fedforms/Access4562.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <gtest/gtest.h>

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

using namespace ZazReportBed;
using ZazFormsBed::TaxAsset;

// A food bank's thrift shop (990-T Schedule A: the shop and its cafe) and
// its parking concession (the 990-T itself); tax year 2024, bonus
// depreciation elected out so that every figure is the table's.
void FormsRegister(TDmDClc& dm)
{
    dm.ceStimulusLives->SetText(u"$3$5$7$10$15$20$25$"_s);
    const TCells shop = {{u"Sch4562"_s, u"Sch A"_s}, {u"Index4562"_s, u"0"_s}};
    const TCells parking = {{u"Sch4562"_s, u"990T"_s}, {u"Index4562"_s, u"0"_s}};
    const int fixtures = Group(dm, u"Thrift Shop Fixtures"_s);
    TaxAsset(dm, fixtures, u"Display cases"_s, u"03/01/24"_s, u"8000"_s, u"M"_s, u"7"_s, shop, {{u"Sec179"_s, u"3000"_s}});
    TaxAsset(dm, fixtures, u"Cash register"_s, u"05/15/24"_s, u"1500"_s, u"M"_s, u"5"_s, shop);
    TaxAsset(dm, fixtures, u"Clothing racks"_s, u"06/01/21"_s, u"4000"_s, u"M"_s, u"7"_s, shop, {{u"Prior"_s, u"2251"_s}});
    TaxAsset(dm, fixtures, u"Scale"_s, u"07/01/24"_s, u"2000"_s, u"M"_s, u"5"_s,
             {{u"Sch4562"_s, u"Sch A"_s}, {u"Index4562"_s, u"1"_s}, {u"PercentBusOvr"_s, u"75.5"_s}});
    const int lot = Group(dm, u"Parking Lot"_s);
    TaxAsset(dm, lot, u"Water main"_s, u"04/01/24"_s, u"30000"_s, u"3"_s, u"25"_s, parking);
    TaxAsset(dm, lot, u"Ticket machine"_s, u"09/20/24"_s, u"6000"_s, u"M"_s, u"7"_s, parking);
    TaxAsset(dm, lot, u"Sign"_s, u"06/01/19"_s, u"1000"_s, u"S"_s, u"10"_s, parking, {{u"Prior"_s, u"450"_s}});
    TaxAsset(dm, lot, u"Cashier booth"_s, u"08/01/24"_s, u"3500"_s, u"M"_s, u"7"_s, shop);
}

class Support4562 : public ZazFormsBed::TRegisterSuite {
protected:
    static void SetUpTestSuite()
    {
        Load(FormsRegister);
        TDmDClc& dm = Bed->Dm();
        ZazFormsBed::AddEntry(dm, actReturn, u"Parking concession"_s);
        ZazFormsBed::AddEntry(dm, actSchA, u"Thrift shop"_s);
        ZazFormsBed::AddEntry(dm, actSchA, u"Cafe"_s);
        dm.CalculateDepreciation4562s();
    }
};

// A query on the entry's name keeps the assets reported on that entry; the
// value list offers the entries of the activities in use by their names.
TEST_F(Support4562, AQueryOnTheEntryNameKeepsTheAssetsReportedOnIt)
{
    QStringList labels, codes;
    for (const auto& [label, code] : QueryFieldEntries(u"Index4562"_s)) {
        labels << label;
        codes << code;
    }
    EXPECT_EQ(codes, QStringList({u"Parking concession"_s, u"Thrift shop"_s, u"Cafe"_s}));
    EXPECT_EQ(labels.value(0), u"990T - Parking concession"_s);

    if (!Querys)
        CreateZazCustomLists();
    const auto restore = qScopeGuard([] {
        Querys->SetActiveIndex(-1);
        Querys->Clear();
    });
    Querys->Clear();
    Querys->Add(u"By entry"_s)->slFields = {u"Form 4562 Index/Name\tIndex4562\t=\tCafe~Parking concession\t"_s};
    Querys->SetActiveIndex(0);
    if (!DPrint)
        CreateDPrint();
    DPrint->SetupGroups(QStringList(), QStringList(), u"F"_s);
    const QStringList passing = AssetsThatQualify();
    // The scale is the cafe's; the parking lot's assets but the cashier booth
    // (the thrift shop's) are the concession's.
    EXPECT_EQ(passing, QStringList({u"Scale"_s, u"Water main"_s, u"Ticket machine"_s, u"Sign"_s}));
}

TEST_F(Support4562, SectionsByActivityEntryAndGroupWithEveryClassAndItsTotals)
{
    TReportRun run({}, {}, u"F"_s, Print4562DetailSupportSupp);
    ExpectGolden(u"form4562-support-by-activity"_s, run.Text());
    const QString text = run.Text();
    // 25-year property has its own line of the form.
    EXPECT_TRUE(text.contains(u"Line 19g - Depreciation of GDS 25 yr Property"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"GDS 25 yr Property Totals:"_s)) << text.toStdString();
    // No 3-year property: not even the heading of its line.
    EXPECT_FALSE(text.contains(u"GDS 3 yr"_s));
}

TEST_F(Support4562, EveryPageIsAPrintListEntryNumberedFromOne)
{
    if (!DPrint)
        CreateDPrint();
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    const int pages = PrintPrepareForm4562DetailSupport();
    ASSERT_GT(pages, 0);
    QStringList expected;
    for (int p = 1; p <= pages; ++p)
        expected << u"Form 4562 - Detail Backup pg "_s + QString::number(p);
    EXPECT_EQ(list.TempDescriptions(), expected);
    list.SetupPrinting(false);
}

// Assets whose entry the Form 4562 run could not use were reported on the
// first entry of their activity, or of the default activity: the statement
// lists them there rather than leave them out.
void StrayEntriesRegister(TDmDClc& dm)
{
    dm.ceStimulusLives->SetText(u"$3$5$7$10$15$20$25$"_s);
    const int fixtures = Group(dm, u"Thrift Shop Fixtures"_s);
    TaxAsset(dm, fixtures, u"Mirror"_s, u"03/01/24"_s, u"1000"_s, u"M"_s, u"5"_s,
             {{u"Sch4562"_s, u"Sch A"_s}, {u"Index4562"_s, QString()}});
    TaxAsset(dm, fixtures, u"Hangers"_s, u"03/01/24"_s, u"500"_s, u"M"_s, u"5"_s,
             {{u"Sch4562"_s, u"Sch A"_s}, {u"Index4562"_s, u"7"_s}});
    TaxAsset(dm, fixtures, u"Counter"_s, u"03/01/24"_s, u"2000"_s, u"M"_s, u"5"_s,
             {{u"Sch4562"_s, u"Sch C"_s}, {u"Index4562"_s, u"0"_s}});
}

TEST(Support4562Entries, AssetsOfAnEntryTheRunCouldNotUseAreListedWhereTheyWereReported)
{
    TZazScreenBed bed(StrayEntriesRegister);
    ZazFormsBed::AddEntry(bed.Dm(), actSchA, u"Thrift shop"_s);
    bed.Dm().CalculateDepreciation4562s();
    TReportRun run({}, {}, u"F"_s, Print4562DetailSupportSupp);
    const QString text = run.Text();
    const auto at = [&text](const QString& what) { return text.indexOf(what); };
    const int fiveYear = at(u"Line 19b"_s);
    ASSERT_GE(fiveYear, 0) << text.toStdString();
    const int section = text.indexOf(u"Sch A - Thrift shop - Thrift Shop Fixtures"_s, fiveYear);
    ASSERT_GT(section, fiveYear) << text.toStdString();
    for (const QString& asset : {u"Mirror"_s, u"Hangers"_s, u"Counter"_s})
        EXPECT_GT(text.indexOf(asset, fiveYear), section) << asset.toStdString() << "\n" << text.toStdString();
    // One section: all three in one total, 20 percent of 3,500 in the half year.
    EXPECT_TRUE(text.contains(u"GDS 5 yr Property Totals:                             3,500"_s)) << text.toStdString();
    EXPECT_EQ(text.count(u"GDS 5 yr Property Totals:"_s), 1);
    FreeDPrint();
}

// Seventy assets of one class run onto a second page.
void LongRegister(TDmDClc& dm)
{
    dm.ceStimulusLives->SetText(u"$3$5$7$10$15$20$25$"_s);
    const int fixtures = Group(dm, u"Thrift Shop Fixtures"_s);
    for (int i = 1; i <= 70; ++i)
        TaxAsset(dm, fixtures, u"Rack %1"_s.arg(i), u"03/01/24"_s, u"100"_s, u"M"_s, u"5"_s,
                 {{u"Sch4562"_s, u"Sch A"_s}, {u"Index4562"_s, u"0"_s}, {u"PercentBusOvr"_s, u"40"_s}});
}

TEST(Support4562Pages, AClassRunningOntoANewPageRepeatsItsHeadingsAndGroupLine)
{
    TZazScreenBed bed(LongRegister);
    ZazFormsBed::AddEntry(bed.Dm(), actSchA, u"Thrift shop"_s);
    bed.Dm().CalculateDepreciation4562s();
    TReportRun run({}, {}, u"F"_s, Print4562DetailSupportSupp);
    ASSERT_EQ(run.Count(), 2) << run.Text().toStdString();
    const QStringList second = Printed(run.Page(1));
    ASSERT_GE(second.size(), 6);
    EXPECT_EQ(second[2], u"Page 1,  PART III,  Line 19b - Depreciation of GDS 5 yr Property"_s);
    EXPECT_TRUE(second[3].trimmed().startsWith(u"Description"_s)) << second[3].toStdString();
    EXPECT_EQ(second[4].trimmed(), u"Sch A - Thrift shop - Thrift Shop Fixtures"_s);
    EXPECT_TRUE(second[5].contains(u"Rack "_s)) << second[5].toStdString();
    const QString text = run.Text();
    int racks = 0;
    for (int i = 1; i <= 70; ++i)
        racks += text.contains(u"Rack %1 "_s.arg(i)) ? 1 : 0;
    EXPECT_EQ(racks, 70);
    // Each rack: 40 percent of 100 in the half year of 20 percent.
    EXPECT_TRUE(text.contains(u"GDS 5 yr Property Totals:                             2,800"_s)) << text.toStdString();
    FreeDPrint();
}

TEST(Support4562Percent, TheShareOfBusinessUseAsTheStatementShowsIt)
{
    const struct {
        const char16_t* Stored;
        const char16_t* Printed;
    } cases[] = {
        {u"100", u""},          // full business use says nothing
        {u"", u""},             // nor does no entry
        {u"50", u"50%"},        //
        {u" 80 ", u"80%"},      // the stored text trimmed
        {u"75.5", u" 76%"},     // a decimal share rounds to whole percent
        {u"75.4", u" 75%"},     //
        {u"100.0", u" 100%"},   // only the exact "100%" is left blank
        {u"6.25", u" 6%"},      //
    };
    for (const auto& c : cases)
        EXPECT_EQ(Support4562PercentText(QString::fromUtf16(c.Stored)), QString::fromUtf16(c.Printed))
            << QString::fromUtf16(c.Stored).toStdString();
}

TEST(Support4562Empty, ARegisterWithNothingForForm4562PrintsNoPage)
{
    TZazScreenBed bed(SixAssets);
    // The client has no Form 4562 entry: no asset was reported on one.
    TReportRun run({}, {}, u"F"_s, Print4562DetailSupportSupp);
    EXPECT_EQ(run.Count(), 0) << run.Text().toStdString();
    FreeDPrint();
}

}  // namespace
