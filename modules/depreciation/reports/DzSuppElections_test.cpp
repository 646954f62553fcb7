// The elections statement as it prints with the tax forms: the Section
// 179(f) election over the real property that took Section 179 this year,
// and no page at all for a client whose register calls for no election.

#include "modules/depreciation/reports/DzSuppElections.h"
#include "modules/depreciation/reports/ZazFormsBed_fixture.h"
#include "modules/depreciation/reports/ZazReportBed_fixture.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/module/ZazFormsPrepare.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"

#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintList.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace ZazReportBed;
using ZazFormsBed::TaxAsset;

// A store building (nonresidential real property, tax year 2024) with what
// the election must leave out: the building itself (no Section 179), last
// year's sprinkler system (its election was last year's), and shelving
// that took Section 179 as ordinary personal property.
void StoreRegister(TDmDClc& dm, bool improvedThisYear)
{
    const TCells real = {{u"AssetType"_s, u"R"_s}};
    const int building = Group(dm, u"Store Building"_s);
    TaxAsset(dm, building, u"Store at 12 Main Street"_s, u"07/01/24"_s, u"640000"_s, u"3"_s, u"39"_s, real);
    TaxAsset(dm, building, u"Sprinkler system"_s, u"05/01/23"_s, u"28000"_s, u"3"_s, u"39"_s, real,
             {{u"Sec179"_s, u"28000"_s}});
    if (improvedThisYear) {
        TaxAsset(dm, building, u"Roof replacement"_s, u"03/15/24"_s, u"85000"_s, u"3"_s, u"39"_s, real,
                 {{u"Sec179"_s, u"85000"_s}});
        TaxAsset(dm, building, u"HVAC system - rooftop units and ductwork"_s, u"10/01/24"_s, u"42500"_s, u"3"_s,
                 u"39"_s, real, {{u"Sec179"_s, u"30000"_s}});
    }
    const int fixtures = Group(dm, u"Store Fixtures"_s);
    TaxAsset(dm, fixtures, u"Shelving"_s, u"04/01/24"_s, u"12000"_s, u"M"_s, u"7"_s, {}, {{u"Sec179"_s, u"12000"_s}});
}

// The statement prepared as the tax forms prepare it: the pages it hands
// the form list and what they show.
struct TPrepared {
    int Pages = 0;
    QStringList Descriptions;
    QString Text;
};

TPrepared PrepareElections()
{
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    TPrepared made;
    made.Pages = PrintPrepareElections();
    made.Descriptions = list.Descriptions();
    list.MoveToPrintList();
    TPrintList& pages = list.PrintList();
    if (pages.GetPrintListCount() > 0)
        if (const auto* page = dynamic_cast<const TImageFormInfo*>(pages.GetfiPrintForm(0)))
            made.Text = GridText(*page->Document());
    list.SetupPrinting(false);
    pages.Clear();
    return made;
}

TEST(SuppElections, TheRealPropertyThatTookSection179ThisYearWithItsTotals)
{
    TZazScreenBed bed([](TDmDClc& dm) { StoreRegister(dm, true); });
    bed.Bed.Api().PrmFile()->SSNorFEIN = u"52-1234567"_s;
    bed.Reload();
    const TPrepared made = PrepareElections();
    EXPECT_EQ(made.Pages, 1);
    EXPECT_EQ(made.Descriptions, QStringList{u"Elections"_s});
    ExpectGolden(u"elections-real-property"_s, made.Text);
}

TEST(SuppElections, AnIndividualsStatementIsHeadedByTheTaxpayersNameAndNumber)
{
    TZazScreenBed bed([](TDmDClc& dm) { StoreRegister(dm, true); });
    TPrmFile& prm = *bed.Bed.Api().PrmFile();
    prm.ClientType = u'I';
    const QString name = u"Dana R. Whitfield and Morgan Whitfield-Abernathy Jr."_s;
    prm.Name = name;
    prm.SSNorFEIN = u"123-45-6789"_s;
    bed.Reload();
    const TPrepared made = PrepareElections();
    const QStringList lines = made.Text.split(u'\n');
    ASSERT_GE(lines.size(), 4) << made.Text.toStdString();
    // The name on the return stops at the fifty characters the forms give it.
    EXPECT_EQ(lines[1].toStdString(), name.left(50).toStdString());
    EXPECT_EQ(lines[2].toStdString(), "123-45-6789");
    EXPECT_EQ(lines[3].toStdString(), "Elections - For Year Ended 12/31/24");
}

TEST(SuppElections, ALongListGoesOnWithItsHeadingsAndNeverSplitsADescription)
{
    // Enough roof sections to fill the first page but its last line, then
    // an asset whose description takes two lines.
    const int sections = 52;
    TZazScreenBed bed([](TDmDClc& dm) {
        const TCells real = {{u"AssetType"_s, u"R"_s}};
        const int building = Group(dm, u"Store Building"_s);
        for (int n = 1; n <= sections; ++n)
            TaxAsset(dm, building, u"Roof section %1"_s.arg(n), u"03/15/24"_s, u"1000"_s, u"3"_s, u"39"_s, real,
                     {{u"Sec179"_s, u"1000"_s}});
        TaxAsset(dm, building, u"HVAC system - rooftop units and ductwork"_s, u"10/01/24"_s, u"42500"_s, u"3"_s,
                 u"39"_s, real, {{u"Sec179"_s, u"30000"_s}});
    });
    const TPrepared made = PrepareElections();
    ASSERT_EQ(made.Pages, 2) << made.Text.toStdString();
    const QString second = made.Text.section(u"=== page 2 ===\n"_s, 1);
    const QStringList lines = Printed(second.split(u'\n'));
    ASSERT_GE(lines.size(), 8) << second.toStdString();
    // The title lines (this client has no identifying number) and the
    // list's headings again.
    EXPECT_EQ(lines[0].toStdString(), "Riverside Community Food Bank");
    EXPECT_TRUE(lines[1].startsWith(u"Elections - For Year Ended"_s));
    EXPECT_EQ(lines[2].toStdString(), "Make Section 179(f) Real Property Election for: (continued)");
    EXPECT_TRUE(lines[4].startsWith(u"Description"_s));
    EXPECT_TRUE(lines[5].startsWith(u"HVAC system - rooftop units "_s)) << lines[5].toStdString();
    EXPECT_EQ(lines[6].toStdString(), "and ductwork");
    // The totals are the whole list's.
    EXPECT_TRUE(lines[7].startsWith(u"Total"_s));
    EXPECT_TRUE(lines[7].endsWith(u"94,500        82,000"_s)) << lines[7].toStdString();
    EXPECT_TRUE(made.Text.contains(u"(Continued on next page)"_s));
}

TEST(SuppElections, NoRealPropertyElectionThisYearMakesNoPage)
{
    TZazScreenBed bed([](TDmDClc& dm) { StoreRegister(dm, false); });
    const TPrepared made = PrepareElections();
    EXPECT_EQ(made.Pages, 0);
    EXPECT_TRUE(made.Descriptions.isEmpty()) << made.Descriptions.join(u", "_s).toStdString();
}

}  // namespace
