// The Section 199A UBIA statement as it prints: the qualifying assets with
// the return's total, then for a trust each Form 4562 entry's own block
// and total; a partnership or S corporation gets the total list only.

#include "modules/depreciation/reports/DzSec199AUBIA.h"
#include "modules/depreciation/reports/ZazFormsBed_fixture.h"
#include "modules/depreciation/reports/ZazReportBed_fixture.h"
#include "modules/depreciation/reports/clZazPrint.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/cl4562Zaz.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"

#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/Access4562.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace ZazReportBed;
using ZazFormsBed::TaxAsset;

// A family trust's rentals (two Schedule E entries) and farm (Schedule F);
// tax year 2024. The furnace is past both its ten years and its recovery,
// the baler was sold before the year, the software is no qualified
// property: none of the three counts.
void TrustRegister(TDmDClc& dm)
{
    const TCells maple = {{u"Sch4562"_s, u"Sch E"_s}, {u"Index4562"_s, u"0"_s}};
    const TCells farm = {{u"Sch4562"_s, u"Sch F"_s}, {u"Index4562"_s, u"0"_s}};
    const int rental = Group(dm, u"Rental Property"_s);
    TaxAsset(dm, rental, u"Duplex"_s, u"05/01/18"_s, u"180000"_s, u"3"_s, u"27"_s,
             {{u"Sch4562"_s, u"Sch E"_s}, {u"Index4562"_s, u"0"_s}, {u"AssetType"_s, u"R"_s}});
    TaxAsset(dm, rental, u"Appliances"_s, u"05/01/21"_s, u"4000"_s, u"M"_s, u"5"_s,
             {{u"Sch4562"_s, u"Sch E"_s}, {u"Index4562"_s, u"1"_s}});
    TaxAsset(dm, rental, u"Old furnace"_s, u"01/10/08"_s, u"3000"_s, u"M"_s, u"7"_s, maple);
    const int equipment = Group(dm, u"Farm Equipment"_s);
    TaxAsset(dm, equipment, u"Tractor"_s, u"03/01/16"_s, u"45000"_s, u"M"_s, u"7"_s, farm);
    TaxAsset(dm, equipment, u"Baler"_s, u"06/01/20"_s, u"12000"_s, u"M"_s, u"7"_s,
             {{u"Sch4562"_s, u"Sch F"_s}, {u"Index4562"_s, u"0"_s}, {u"Sold"_s, u"02/01/23"_s}});
    TaxAsset(dm, equipment, u"Herd software"_s, u"01/15/22"_s, u"900"_s, u"S"_s, u"3"_s,
             {{u"Sch4562"_s, u"Sch F"_s}, {u"Index4562"_s, u"0"_s}, {u"AssetType"_s, u"C"_s}});
}

// The register loaded for a client of the type, its activity entries made
// and the Form 4562 run made over them.
std::unique_ptr<TZazScreenBed> TrustBed(QChar clientType)
{
    auto bed = std::make_unique<TZazScreenBed>(TrustRegister);
    bed->Bed.Api().PrmFile()->ClientType = clientType;
    bed->Reload();
    TDmDClc& dm = bed->Dm();
    // The entries the return type allows; what they leave out goes on the return's.
    const T4562Activities allowed = dm.cs4562Zaz->GetClientActivities();
    if (allowed.Contains(actReturn))
        ZazFormsBed::AddEntry(dm, actReturn, u"Return"_s);
    if (allowed.Contains(actSchE)) {
        ZazFormsBed::AddEntry(dm, actSchE, u"Maple St duplex"_s);
        ZazFormsBed::AddEntry(dm, actSchE, u"Oak Ave rental"_s);
    }
    if (allowed.Contains(actSchF))
        ZazFormsBed::AddEntry(dm, actSchF, u"Home farm"_s);
    dm.CalculateDepreciation4562s();
    return bed;
}

TEST(Sec199AUBIA, TheQualifyingAssetsWithTheTotalThenEachEntryOfTheTrustsActivities)
{
    const auto bed = TrustBed(u'F');
    TReportRun run({u"Sec 199A UBIA support"_s}, {}, u"F"_s, PrintSec199AUBIA);
    ExpectOnePageGolden(run, u"sec199a-ubia-trust"_s);

    // Chosen on the report page (in its own letter case), the standard
    // report's pages reach the print list under their name.
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    DPrint->SetupGroups(QStringList{u"Sec 199A UBIA Support"_s}, {}, u"F"_s);
    EXPECT_TRUE(DPrint->PrintPrepareGroups().isEmpty());
    EXPECT_EQ(list.Descriptions(), QStringList{u"Sec 199A UBIA pg 1"_s});
    list.SetupPrinting(false);
    FreeDPrint();
}

TEST(Sec199AUBIA, APartnershipOrSCorporationGetsTheTotalListOnlyAndOtherReturnsNothing)
{
    const struct {
        QChar Type;
        int Lists;
    } cases[] = {{u'S', 1}, {u'P', 1}, {u'C', 0}, {u'E', 0}};
    for (const auto& c : cases) {
        const auto bed = TrustBed(c.Type);
        TReportRun run({u"Sec 199A UBIA support"_s}, {}, u"F"_s, PrintSec199AUBIA);
        const QString text = run.Text();
        EXPECT_EQ(text.count(u"Unadjusted"_s), c.Lists) << QString(c.Type).toStdString() << "\n" << text.toStdString();
        if (c.Lists > 0)
            EXPECT_TRUE(text.contains(u"229,000"_s)) << text.toStdString();
        EXPECT_FALSE(text.contains(u"Maple St duplex"_s));
        FreeDPrint();
    }
}

}  // namespace
