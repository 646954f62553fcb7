// The Florida and Georgia tangible personal property listings as they print,
// over small registers of a client with both programs: a Florida listing by
// location and return line with the removed assets, the Georgia listing by
// life group and year, and the print-list pages both make.

#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/depreciation/reports/DzFLTangAssets.h"
#include "modules/depreciation/reports/DzGATangAssets.h"
#include "modules/depreciation/reports/ZazReportBed_fixture.h"
#include "modules/depreciation/reports/clZazPrint.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/clTang.h"
#include "modules/depreciation/module/ZazClient_fixture.h"
#include "modules/depreciation/module/ZazPrintPrepare.h"
#include "modules/depreciation/module/retZaz.h"

#include "host/app/Package.h"
#include "host/app/PrmFile.h"
#include "host/app/Programs.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

using namespace ZazReportBed;

// The host of a client with both tangible programs: two Florida and two
// Georgia locations.
class TTwoStates final : public ITangHost {
public:
    bool Florida = true;
    bool Georgia = true;
    bool HasProgram(int program) override
    {
        return (program == TangProgramFL && Florida) || (program == TangProgramGA && Georgia);
    }
    std::vector<TTangHostLocation> Locations(int program) override
    {
        if (program == TangProgramFL)
            return {{u"Miami shop"_s, u"1"_s}, {u"Tampa warehouse"_s, u"2"_s}};
        return {{u"Atlanta store"_s, u"1"_s}, {u"Savannah yard"_s, u"2"_s}};
    }
    bool ClientDataFileInArchive(int) override { return true; }
    QString StateSetting() override { return u"FL"_s; }
    bool KeepWhichTang() override { return true; }
};

// The client's register loaded and computed as the module's start does,
// with the engine made over the two-state host.
class TTangBed {
public:
    explicit TTangBed(const std::function<void(TDmDClc&)>& fill, int fyeMonth = 12, bool florida = true,
                      bool georgia = true)
    {
        Host.Florida = florida;
        Host.Georgia = georgia;
        if (fyeMonth != 12) {
            TPrmFile prm;
            prm.Load(Client.ClientFile);
            prm.FYEndMonth = fyeMonth;
            prm.Save();
            Client.Bed.Api().SetTempClFile(Client.ClientFile);
        }
        Client.StoreRegister(fill);
        auto* ret = dynamic_cast<TZazReturn*>(Client.Bed.Api().GetPack(prDepreciation)->GetRet());
        if (!ret)
            throw Exception(u"the depreciation module has no return object"_s);
        ret->GetLoaded();
        DmDClc->LinkEngine(*dm4562, &Host);
        ret->LoadAndRecalc(u"Screens"_s);
    }
    ~TTangBed() { FreeDPrint(); }

    TTwoStates Host;  // outlives the module's engine
    TZazClientBed Client;
};

void SetBook(TDmDClc& dm, int g, int a, const QString& book, TCells cells)
{
    TCalcSchedule& books = *dm.soAssetGroups->GetEmbSch(g, 0)->GetEmbSch(a, 0);
    for (int r = 0; r < books.RowCount(); ++r)
        if (books.GetSchItem(r, u"Book"_s)->Text() == book)
            Fill(books, r, cells);
}

// Florida: Miami (FL1) and Tampa (FL2); the client's tangible state is
// Florida, so an asset without a location is Miami's. Tax and internal books.
void FloridaRegister(TDmDClc& dm)
{
    dm.ceWhichTang->SetText(u"FL"_s);
    dm.ceKeepInt->SetText(u"Y"_s);
    const int office = Group(dm, u"Office Furniture"_s, {{u"DefaultLife"_s, u"7"_s}});
    // Listed in the register before the line 10 assets: the lines print in order all the same.
    int a = Asset(dm, office, u"Copier"_s, u"06/01/20"_s, u"2500"_s, u"5"_s, {{u"TangLine"_s, u"11"_s}}, u"FB"_s);
    for (const QString& b : {u"F"_s, u"B"_s})
        SetBook(dm, office, a, b, {{u"Prior"_s, u"2212"_s}});
    a = Asset(dm, office, u"Desk set"_s, u"05/10/21"_s, u"5000"_s, u"7"_s,
              {{u"TangLine"_s, u"10"_s}, {u"TangLoc"_s, u"FL1"_s}}, u"FB"_s);
    for (const QString& b : {u"F"_s, u"B"_s})
        SetBook(dm, office, a, b, {{u"Prior"_s, u"2469"_s}});
    Asset(dm, office, u"Conference table"_s, u"03/01/24"_s, u"3000"_s, u"7"_s,
          {{u"TangLine"_s, u"10"_s}, {u"TangLoc"_s, u"FL1"_s}}, u"FB"_s);
    // Sold this year; its location was never typed: it was Miami's.
    a = Asset(dm, office, u"Old shelving"_s, u"02/01/19"_s, u"1200"_s, u"7"_s,
              {{u"TangLine"_s, u"10"_s}, {u"Sold"_s, u"08/15/24"_s}}, u"FB"_s);
    for (const QString& b : {u"F"_s, u"B"_s})
        SetBook(dm, office, a, b, {{u"Prior"_s, u"933"_s}});
    // Sold before the year: off the return.
    Asset(dm, office, u"Fax machine"_s, u"01/10/18"_s, u"400"_s, u"5"_s,
          {{u"TangLine"_s, u"11"_s}, {u"TangLoc"_s, u"FL1"_s}, {u"Sold"_s, u"05/01/23"_s}}, u"FB"_s);
    // Tampa by its group's location.
    const int shop = Group(dm, u"Shop Equipment"_s, {{u"DefaultTangLoc"_s, u"FL2"_s}, {u"DefaultLife"_s, u"7"_s}});
    a = Asset(dm, shop, u"Lathe"_s, u"07/01/22"_s, u"18000"_s, u"7"_s, {{u"TangLine"_s, u"13"_s}}, u"FB"_s);
    for (const QString& b : {u"F"_s, u"B"_s})
        SetBook(dm, shop, a, b, {{u"Prior"_s, u"6980"_s}});
    a = Asset(dm, shop, u"Drill press"_s, u"04/01/20"_s, u"4000"_s, u"7"_s,
              {{u"TangLine"_s, u"13"_s}, {u"TangLoc"_s, u"FL2"_s}, {u"Sold"_s, u"11/30/24"_s}}, u"FB"_s);
    for (const QString& b : {u"F"_s, u"B"_s})
        SetBook(dm, shop, a, b, {{u"Prior"_s, u"2501"_s}});
    // Not on a Florida line.
    Asset(dm, shop, u"Pallet jack"_s, u"01/15/23"_s, u"900"_s, u"7"_s, {{u"TangLoc"_s, u"FL2"_s}}, u"FB"_s);
    Asset(dm, shop, u"Atlanta racks"_s, u"01/15/23"_s, u"700"_s, u"7"_s, {{u"TangLoc"_s, u"GA1"_s}}, u"FB"_s);
}

TReportRun FloridaRun(const QString& books)
{
    return TReportRun({u"FL Tangible Personal Property"_s}, {}, books, PrintFLTangAssets);
}

TEST(FLTangible, AJuneYearEndListsLinesInOrderAddsBackHalfTheYearAndListsTheRemoved)
{
    TTangBed bed(FloridaRegister, 6);
    TReportRun run = FloridaRun(u"FB"_s);
    ExpectGolden(u"fl-tangible-june-fye"_s, run.Text());
    const QString text = run.Text();
    // The asset sold this year whose location was left to default is
    // listed as removed from Miami, where it was reported.
    const qsizetype miami = text.indexOf(u"Miami shop"_s);
    const qsizetype tampa = text.indexOf(u"Tampa warehouse"_s);
    const qsizetype shelving = text.indexOf(u"Old shelving"_s);
    ASSERT_GE(miami, 0);
    ASSERT_GT(tampa, miami);
    EXPECT_GT(shelving, text.indexOf(u"Removed - Office Furniture"_s));
    EXPECT_LT(shelving, tampa);
    EXPECT_FALSE(text.contains(u"Fax machine"_s));
    EXPECT_FALSE(text.contains(u"Pallet jack"_s));
    EXPECT_FALSE(text.contains(u"Atlanta racks"_s));
}

// The December 31 estimate against the fiscal-year-end one, per client year end.
TEST(FLTangible, TheDecemberEstimateAddsBackOnlyTheMonthsAfterDecember)
{
    struct Case {
        int Month;
        int ShortYearBegins;  // 0: a full year
        double ProRate;
        bool FiscalColumns;
    } cases[] = {{12, 0, 0.0, false}, {6, 0, 0.5, true}, {3, 0, 0.25, true},
                 // A short year of October to June: six of its nine months are in the next calendar year.
                 {6, 10, 6.0 / 9, true}};
    for (const Case& c : cases) {
        TTangBed bed(
            [&c](TDmDClc& dm) {
                FloridaRegister(dm);
                if (c.ShortYearBegins)
                    dm.ceCurrentShortYearBeginMo->SetText(QString::number(c.ShortYearBegins));
            },
            c.Month);
        EXPECT_DOUBLE_EQ(GetProRate(c.Month), c.ProRate) << c.Month;
        TReportRun run = FloridaRun(u"F"_s);
        const QString text = run.Text();
        // "Est Reg Value" heads the December estimate; a second "Reg Value"
        // heads the fiscal year end's.
        EXPECT_EQ(text.count(u"Reg Value"_s) > text.count(u"Est Reg Value"_s), c.FiscalColumns) << c.Month;
        EXPECT_FALSE(text.contains(u"Int"_s)) << "the internal book was not chosen";
        // Desk set: cost 5000, 2469 before the year; the December estimate
        // puts back the year's share still to come.
        const QStringList lines = text.split(u'\n');
        const auto desk = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains(u"Desk set"_s); });
        ASSERT_NE(desk, lines.end()) << c.Month;
        const QStringList f = desk->simplified().split(u' ');
        const qint64 dec31 = f.value(f.size() - (c.FiscalColumns ? 2 : 1)).toLongLong();
        const qint64 yearEnd = c.FiscalColumns ? f.last().toLongLong() : dec31;
        const qint64 current = 5000 - 2469 - yearEnd;
        EXPECT_GT(current, 0) << c.Month;
        EXPECT_EQ(dec31 - yearEnd, qint64(current * c.ProRate)) << c.Month;
    }
}

TEST(FLTangible, OnlyTheInternalBookMarksTheCurrentAcquisitionInItsOwnColumns)
{
    TTangBed bed(FloridaRegister);
    TReportRun run = FloridaRun(u"B"_s);
    const QStringList lines = run.Text().split(u'\n');
    const auto table = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains(u"Conference table"_s); });
    ASSERT_NE(table, lines.end());
    EXPECT_EQ(table->mid(97, 1), u"$"_s) << table->toStdString();
    EXPECT_FALSE(run.Text().contains(u"Est Reg Value"_s));
}

void NoFloridaAsset(TDmDClc& dm)
{
    dm.ceWhichTang->SetText(u"GA"_s);
    const int g = Group(dm, u"Store"_s);
    // On a Florida line but without a location, and Georgia is the client's state.
    Asset(dm, g, u"Shelving"_s, u"04/01/21"_s, u"8000"_s, u"7"_s, {{u"TangLine"_s, u"10"_s}});
    Asset(dm, g, u"Racks"_s, u"04/01/21"_s, u"800"_s, u"7"_s, {{u"TangLoc"_s, u"FL1"_s}});
}

TEST(FLTangible, NoAssetOnAFloridaLineAtAFloridaLocationPrintsNothing)
{
    TTangBed bed(NoFloridaAsset);
    EXPECT_EQ(FloridaRun(u"FB"_s).Count(), 0);
}

// ---------------------------------------------------------------- Georgia

// Georgia: Atlanta (GA1) and Savannah (GA2); the client's state is Georgia,
// so an asset without a location is Atlanta's.
void GeorgiaRegister(TDmDClc& dm)
{
    dm.ceWhichTang->SetText(u"GA"_s);
    dm.ceKeepInt->SetText(u"Y"_s);
    const TCells atlanta = {{u"TangLoc"_s, u"GA1"_s}};
    const int store = Group(dm, u"Store Fixtures"_s);
    Asset(dm, store, u"Shelving"_s, u"04/01/21"_s, u"8000"_s, u"7"_s, atlanta, u"FB"_s);
    Asset(dm, store, u"Display case"_s, u"06/15/24"_s, u"3000"_s, u"5"_s, atlanta, u"FB"_s);
    Asset(dm, store, u"Cash register"_s, u"12/15/99"_s, u"1500"_s, u"5"_s, {}, u"FB"_s);
    Asset(dm, store, u"Walk-in cooler"_s, u"03/01/2005"_s, u"12000"_s, u"7"_s,
          {{u"TangLoc"_s, u"GA1"_s}, {u"Sold"_s, u"10/01/24"_s}}, u"FB"_s);
    Asset(dm, store, u"Neon sign"_s, u"09/20/22"_s, u"4500"_s, u"10"_s, atlanta, u"FB"_s);
    Asset(dm, store, u"Kiosk"_s, u"02/01/24"_s, u"2500"_s, u"5"_s, {{u"TangLoc"_s, u"GA1"_s}, {u"Sold"_s, u"11/01/24"_s}},
          u"FB"_s);
    Asset(dm, store, u"Old counter"_s, u"03/01/15"_s, u"900"_s, u"7"_s, {{u"TangLoc"_s, u"GA1"_s}, {u"Sold"_s, u"03/01/23"_s}},
          u"FB"_s);
    const int site = Group(dm, u"Site"_s);
    Asset(dm, site, u"Parking lot"_s, u"01/05/19"_s, u"45000"_s, u"15"_s, atlanta, u"FB"_s);
    Asset(dm, site, u"Store building"_s, u"07/01/15"_s, u"390000"_s, u"39"_s, atlanta, u"FB"_s);
    Asset(dm, site, u"Laptop"_s, u"02/10/23"_s, u"2000"_s, u"3"_s, atlanta, u"FB"_s);
    Asset(dm, site, u"Forklift"_s, u"02/01/25"_s, u"21000"_s, u"7"_s, atlanta, u"FB"_s);
    Asset(dm, site, u"Yard truck"_s, u"05/01/22"_s, u"30000"_s, u"5"_s, {{u"TangLoc"_s, u"GA2"_s}}, u"FB"_s);
}

TEST(GATangible, LifeGroupsSplitIntoPriorYearsAdditionsAndRemovalsWithASummaryByYear)
{
    TTangBed bed(GeorgiaRegister);
    TReportRun run({u"GA Tangible Personal Property"_s}, {}, u"F"_s, [] {
        TPrintSuppGATang atlanta(nullptr);
        atlanta.TangFileID = u"GA1"_s;
        atlanta.PrintAllPages();
    });
    ExpectGolden(u"ga-tangible-life-groups"_s, run.Text());
    const QString text = run.Text();
    EXPECT_FALSE(text.contains(u"Yard truck"_s)) << "Savannah's";
    EXPECT_FALSE(text.contains(u"Forklift"_s)) << "bought after the year";
    EXPECT_FALSE(text.contains(u"Kiosk"_s)) << "bought and sold within the year";
    EXPECT_FALSE(text.contains(u"Old counter"_s)) << "sold before the year";
}

TEST(GATangible, OnePrintListEntryPerBookAndGeorgiaLocationThatHasAssets)
{
    TTangBed bed(GeorgiaRegister);
    if (!DPrint)
        CreateDPrint();
    DPrint->SetupGroups(QStringList{u"GA Tangible Personal Property"_s}, QStringList(), u"FB"_s);
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    const int pages = PrintPrepareGATangibleSupport();
    list.AddTempToList();
    EXPECT_EQ(pages, 4);
    EXPECT_EQ(list.Descriptions(),
              QStringList({u"GA Tangible Personal Property(Atlanta store-Reg) pg 1"_s,
                           u"GA Tangible Personal Property(Savannah yard-Reg) pg 1"_s,
                           u"GA Tangible Personal Property(Atlanta store-Int) pg 1"_s,
                           u"GA Tangible Personal Property(Savannah yard-Int) pg 1"_s}));
    list.SetupPrinting(false);
}

TEST(TangibleListings, ThePrintListFollowsTheReportTableAndOffersOnlyTheProgramsPresent)
{
    TTangBed bed(FloridaRegister);
    EXPECT_TRUE(FLTangibleListingAvailable());
    EXPECT_TRUE(GATangibleListingAvailable());
    if (!DPrint)
        CreateDPrint();
    // Chosen Georgia first: the print list still has Florida's pages first.
    DPrint->SetupGroups(QStringList{u"GA Tangible Personal Property"_s, u"fl tangible personal property"_s},
                        QStringList(), u"F"_s);
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    EXPECT_TRUE(DPrint->PrintPrepareGroups().isEmpty());
    list.AddTempToList();
    const QStringList pages = list.Descriptions();
    // The Florida register has one Georgia asset, off every Florida line.
    EXPECT_EQ(pages, QStringList({u"FL Tangible Personal Property pg 1"_s,
                                  u"GA Tangible Personal Property(Atlanta store-Reg) pg 1"_s}));
    list.SetupPrinting(false);
}

TEST(TangibleListings, AClientWithoutTheProgramsIsNotOfferedTheListings)
{
    struct Case {
        bool Florida, Georgia;
    } cases[] = {{true, false}, {false, true}, {false, false}};
    for (const Case& c : cases) {
        TTangBed bed(NoFloridaAsset, 12, c.Florida, c.Georgia);
        EXPECT_EQ(FLTangibleListingAvailable(), c.Florida);
        EXPECT_EQ(GATangibleListingAvailable(), c.Georgia);
    }
}

}  // namespace

namespace {

// One Florida line longer than a page.
void LongFloridaLine(TDmDClc& dm)
{
    dm.ceWhichTang->SetText(u"FL"_s);
    const int g = Group(dm, u"Restaurant"_s, {{u"DefaultTangLoc"_s, u"FL1"_s}});
    NumberedAssets(dm, g, 60, u"Table"_s, u"03/15/22"_s, u"100"_s, u"7"_s, {{u"TangLine"_s, u"12"_s}}, u"F"_s);
}

TEST(FLTangible, ALineThatRunsOnToTheNextPageIsHeadedThereAgainAndTotalledOnce)
{
    TTangBed bed(LongFloridaLine);
    TReportRun run = FloridaRun(u"F"_s);
    ASSERT_EQ(run.Count(), 2) << run.Text().toStdString();
    for (int p = 0; p < 2; ++p) {
        const QStringList page = Printed(run.Page(p));
        ASSERT_GE(page.size(), 6);
        EXPECT_EQ(page[2].trimmed(), u"Miami shop"_s) << p;
        EXPECT_EQ(page[5].trimmed(), u"Line 12 - Restaurant"_s) << p;
        EXPECT_TRUE(page.last().trimmed().startsWith(u"Page "_s)) << p;
    }
    const QString text = run.Text();
    EXPECT_EQ(text.count(u"Line 12 - Restaurant"_s), 2);
    EXPECT_EQ(text.count(u"Table "_s), 60);
    const QRegularExpression totals(u"\\n   Totals +6000 "_s);
    EXPECT_TRUE(totals.match(text).hasMatch()) << text.toStdString();
    EXPECT_EQ(text.count(u"Totals"_s), 2) << "the line's totals and its current acquisitions";
}

void OnlyAnAddition(TDmDClc& dm)
{
    dm.ceWhichTang->SetText(u"GA"_s);
    const int g = Group(dm, u"Store Fixtures"_s);
    Asset(dm, g, u"Display case"_s, u"06/15/24"_s, u"3000"_s, u"5"_s, {}, u"F"_s);
}

TEST(GATangible, AScheduleOfAdditionsOnlyOpensWithThemAndNamesThemOnce)
{
    TTangBed bed(OnlyAnAddition);
    TReportRun run({u"GA Tangible Personal Property"_s}, {}, u"F"_s, [] {
        // The print framework frees a listing's parameters; here the test does.
        TGATangFreeMe listing(biReg, u"GA1"_s);
        TPrintSuppGATang atlanta(&listing);
        atlanta.PrintAllPages();
    });
    const QStringList page = Printed(run.Page(0));
    ASSERT_GE(page.size(), 8) << run.Text().toStdString();
    EXPECT_EQ(page[2].trimmed(), u"Group 1 - Lives of 5-7 years"_s);
    EXPECT_EQ(page[5].trimmed(), u"Additions"_s);
    EXPECT_TRUE(page[6].contains(u"Display case"_s));
    EXPECT_EQ(std::count_if(page.begin(), page.end(), [](const QString& l) { return l.trimmed() == u"Additions"_s; }),
              1);
    EXPECT_FALSE(run.Text().contains(u"Group 2"_s)) << "a life group without assets prints nothing";
}

}  // namespace

namespace {

// One life group longer than a page, with additions and a removal after it.
void LongGeorgiaGroup(TDmDClc& dm)
{
    dm.ceWhichTang->SetText(u"GA"_s);
    const int g = Group(dm, u"Dining Room"_s);
    NumberedAssets(dm, g, 56, u"Chair"_s, u"03/15/22"_s, u"100"_s, u"7"_s, {}, u"F"_s);
    Asset(dm, g, u"Booth"_s, u"05/01/24"_s, u"2400"_s, u"7"_s, {}, u"F"_s);
    Asset(dm, g, u"Bar"_s, u"05/01/20"_s, u"9000"_s, u"7"_s, {{u"Sold"_s, u"06/30/24"_s}}, u"F"_s);
}

TEST(GATangible, AGroupThatRunsOnToTheNextPageRepeatsItsHeadingsThere)
{
    TTangBed bed(LongGeorgiaGroup);
    TReportRun run({u"GA Tangible Personal Property"_s}, {}, u"F"_s, [] {
        // The print framework frees a listing's parameters; here the test does.
        TGATangFreeMe listing(biReg, u"GA1"_s);
        TPrintSuppGATang atlanta(&listing);
        atlanta.PrintAllPages();
    });
    ExpectGolden(u"ga-tangible-two-pages"_s, run.Text());
}

}  // namespace
