// The diagnostics report as it prints: the register-wide findings wrapped
// across the page, the asset findings under their groups with long texts
// wrapped into their columns, a page that breaks inside the asset findings,
// and the word wrap both use.

#include "modules/depreciation/reports/DzDiag.h"
#include "modules/depreciation/reports/ZazFormsBed_fixture.h"
#include "modules/depreciation/reports/ZazReportBed_fixture.h"
#include "modules/depreciation/reports/clZazPrint.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/module/ZazFormsPrepare.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"

#include "host/app/print/PrintList.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace ZazReportBed;

// Loads the six-asset register once for the suite; SetUp empties the general messages and the
// asset diagnostics table, so each test starts with no findings.
class Diagnostics : public ZazFormsBed::TRegisterSuite {
protected:
    static void SetUpTestSuite() { Load(SixAssets); }
    void SetUp() override
    {
        General().clear();
        Bed->Dm().soAssetDiag->Clear();
    }
    // A reference to the list GeneralLines reads, so clearing it here empties what the report
    // prints.
    static QStringList& General() { return Bed->Dm().Engine().Diags.GenDiag.slDiags(); }
    static void AddGeneral(const QString& message) { Bed->Dm().Engine().Diags.GenDiag.Add(message); }
    // Appends one asset row with the columns PrintAssets reads; the group name is copied from the
    // loaded register's asset groups, so the captions the tests expect come from that register.
    static void AddAsset(int group, const QString& description, const QString& acquired, const QString& type,
                         const QString& method, const QString& life, const QString& text)
    {
        TCalcSchedule& t = *Bed->Dm().soAssetDiag;
        const int r = t.AddRow();
        Fill(t, r, {{u"GroupIndex"_s, QString::number(group)},
                    {u"GroupName"_s, Bed->Dm().soAssetGroups->GetSchItem(group, u"Description"_s)->Text()},
                    {u"Book"_s, u"0"_s},
                    {u"Description"_s, description},
                    {u"DateAcq"_s, acquired},
                    {u"AssetType"_s, type},
                    {u"Method"_s, method},
                    {u"Life"_s, life},
                    {u"Diagnostic"_s, text}});
    }
};

TEST_F(Diagnostics, GeneralFindingsThenAssetFindingsGroupByGroup)
{
    // The long message wraps over several lines at full width; the short second one takes a single
    // line.
    AddGeneral(u"More than 40 percent of the year's personal property was placed in service in the last quarter: "
               u"the mid-quarter convention applies to every asset placed in service this year, and the "
               u"half-year figures of earlier runs no longer hold."_s);
    AddGeneral(u"Form 4562 line 11 was entered by hand."_s);
    AddAsset(0, u"Copier"_s, u"03/15/22"_s, u"P"_s, u"M"_s, u"5"_s,
             u"The regular tax life differs from the AMT life, although both books use the same method. Check that "
             u"the AMT book was meant to recover the copier over a longer period, or enter the same life in both."_s);
    // Both the description and the diagnostic here run past their widths, 30 and 80, and wrap.
    AddAsset(0, u"Laptops for the intake desk and the volunteer room"_s, u"02/01/24"_s, u"P"_s, u"M"_s, u"5"_s,
             u"Business use is 50 percent or less: listed property must use the straight-line method."_s);
    AddAsset(1, u"Forklift"_s, u"09/01/24"_s, u"P"_s, u"M"_s, u"7"_s, u"Placed in service in the last quarter."_s);
    AddAsset(2, u"Parking lot"_s, u"01/05/19"_s, u"P"_s, u"M"_s, u"15"_s, u"Land improvements are 15-year property."_s);
    // Groups 0, 1 and 2 each start with their own bold caption on the one page.
    TReportRun run({}, {}, u"F"_s, PrintDiagnostics);
    ExpectOnePageGolden(run, u"diagnostics-general-and-assets"_s);
}

TEST_F(Diagnostics, AssetFindingsRunningOverAPageRepeatTheHeadingWithTheGroupBeingPrinted)
{
    // Fifty chairs in group 0 then ten trucks in group 1: enough rows to pass the last data line,
    // with the group change falling on the first page.
    for (int i = 0; i < 50; ++i)
        AddAsset(0, u"Chair %1"_s.arg(i + 1), u"03/15/22"_s, u"P"_s, u"M"_s, u"7"_s, u"Life is 7 years."_s);
    for (int i = 0; i < 10; ++i)
        AddAsset(1, u"Truck %1"_s.arg(i + 1), u"04/10/23"_s, u"T"_s, u"M"_s, u"5"_s, u"Business use is missing."_s);
    TReportRun run({}, {}, u"F"_s, PrintDiagnostics);
    ASSERT_EQ(run.Count(), 2) << run.Text().toStdString();
    const QStringList first = Printed(run.Page(0));
    const QStringList second = Printed(run.Page(1));
    // Page 1: the company and title lines, the heading, the column
    // headings, the group, then the assets up to the last data line.
    EXPECT_TRUE(first.contains(u"Office Equipment"_s));
    EXPECT_TRUE(first.contains(u"Vehicles"_s)) << "the second group begins on the first page";
    ASSERT_GE(second.size(), 4);
    // Page 2 opens with the repeated report heading and the group being printed, taken from the
    // row that forced the break, then continues with trucks.
    EXPECT_EQ(second[2].trimmed(), u"Asset Diagnostics"_s);
    EXPECT_EQ(second[4].trimmed(), u"Vehicles"_s);
    EXPECT_TRUE(second[5].contains(u"Truck"_s)) << second[5].toStdString();
    // Every asset printed once.
    int assets = 0;
    for (const QStringList& page : {first, second})
        for (const QString& line : page)
            assets += line.contains(u"Chair "_s) || line.contains(u"Truck "_s) ? 1 : 0;
    // Each asset has a one-line row, so 60 matching lines mean no row was lost or repeated at the
    // page break.
    EXPECT_EQ(assets, 60);
}

TEST_F(Diagnostics, NoFindingsPrintNothing)
{
    // With no messages and no asset rows, no kind is registered and the run produces no page.
    TReportRun run({}, {}, u"F"_s, PrintDiagnostics);
    EXPECT_EQ(run.Count(), 0);
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    // The preparation step also finds nothing to print and adds no temporary descriptions to the
    // print list.
    EXPECT_EQ(PrintPrepareDiagnostics(), 0);
    EXPECT_TRUE(list.TempDescriptions().isEmpty());
}

// The width counts one leading blank: at width 8, one two fills 7 characters plus the blank, and
// adding three would need 14, so three starts a second line.
TEST(DiagnosticsWrap, WordsFillEachLineUpToTheWidth)
{
    const struct {
        const char16_t* Text;
        int Width;
        QStringList Lines;
    } cases[] = {
        {u"one two three", 30, {u"one two three"_s}},
        {u"one two three", 8, {u"one two"_s, u"three"_s}},
        // A word wider than the line keeps a line of its own.
        {u"a verylongword b", 6, {u"a"_s, u"verylongword"_s, u"b"_s}},
        // The first word does not fit after the leading blank.
        {u"abcdef", 6, {QString(), u"abcdef"_s}},
        {u"", 10, {QString()}},
        // A line break belongs to its word.
        {u"first\nsecond third", 13, {u"first\nsecond"_s, u"third"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapWords(QString::fromUtf16(c.Text), c.Width), c.Lines) << QString::fromUtf16(c.Text).toStdString();
}

}  // namespace
