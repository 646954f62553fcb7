// The Schedule F data module: its records travel in the 990 data file, its
// totals count and sum the grids in 64 bits, its in-use answers follow Part
// IV of the 990, and its rollover keeps the regions and grants.

#include "modules/exempt/schedules/Dm990SchFCalc.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/core/ExemptArchive_fixture.h"
#include "modules/exempt/schedules/ScheduleBed_fixture.h"
#include "modules/exempt/schedules/SchModules.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Each test builds its own TDm990SchF on this fixture, which also supplies the main module N, the
// data file Bed and the SetRow helper the tests fill grids with.
class ScheduleF : public TScheduleBed {};

TEST_F(ScheduleF, RecordsTravelInTheDataFileUnderTheMainModulesTags)
{
    {
        // This first module lives only inside the block, so whatever the second module reads back
        // below can only have come through what SaveF wrote.
        TDm990SchF f;
        f.ceSchFRecYN->SetText(u"Y"_s);
        f.ceOrgOpBoycotYN->SetText(u"N"_s);
        // Five billion is past the 32-bit range; the round trip must return the same text.
        SetRow(f.soSchFp1Activity, 0, {{u"Region", u"Sub-Saharan Africa"_s}, {u"RegnExpend", u"5000000000"_s}});
        // Setting row 1 of an empty grants grid makes it two rows long, and the reload expects
        // both rows, the blank row 0 included.
        SetRow(f.soSchFp2Grants, 1, {{u"SourceCbox", u"Individual"_s}, {u"ManCashDisp", u"wire transfer"_s}});
        N->SaveF(Bed.DataFile(), -1);
    }
    // The schedule's records are written under the main module's tags, so the serialized data
    // entry must name each one.
    const QByteArray text = QJsonDocument(Bed.DataEntry()).toJson();
    for (const char* tag : {"SCHF$", "SCHFGRANTS$", "SCHFp1ACTIVITY$"})
        EXPECT_TRUE(text.contains(tag)) << tag;

    TDm990SchF f;
    // Loading through N fills the newly built module, so the values must find their way back to
    // Schedule F.
    N->LoadF(Bed.DataFile());
    EXPECT_EQ(f.ceSchFRecYN->Text(), u"Y"_s);
    EXPECT_EQ(f.ceOrgOpBoycotYN->Text(), u"N"_s);
    ASSERT_EQ(f.soSchFp1Activity->RowCount(), 1);
    EXPECT_EQ(f.Activity(0, u"RegnExpend"), u"5000000000"_s);
    ASSERT_EQ(f.soSchFp2Grants->RowCount(), 2);
    EXPECT_EQ(f.Grant(1, u"ManCashDisp"), u"wire transfer"_s);
}

TEST_F(ScheduleF, TotalsSumRegionsIn64BitsAndCountEachPartIIKind)
{
    TDm990SchF f;
    // A null sender recalculates every grid of the schedule.
    f.CalculateAllSchedules(nullptr);
    // No region: the line 3c totals stay empty rather than zero.
    for (TCalcElement* total : {f.ceTotOffice, f.ceTotEmploy, f.ceTotExpend, f.ceTotTaxExempt, f.ceTotOrganization})
        EXPECT_EQ(total->Text(), QString()) << total->Name().toStdString();

    // Offices sum 2 + 1 = 3; employees come only from row 0's 40, because row 1 leaves them blank;
    // expenditures sum 3,000,000,000 + 2,500,000,000 = 5,500,000,000, past 32 bits.
    SetRow(f.soSchFp1Activity, 0, {{u"NumOffice", u"2"_s}, {u"NumEmploy", u"40"_s}, {u"RegnExpend", u"3000000000"_s}});
    SetRow(f.soSchFp1Activity, 1, {{u"NumOffice", u"1"_s}, {u"RegnExpend", u"2500000000"_s}});
    // A row holding only a region adds nothing to any total.
    SetRow(f.soSchFp1Activity, 2, {{u"Region", u"South America"_s}});
    // Rows 0 to 5 get these kinds in order: row 2's empty kind, row 3's Individual and row 5's
    // lowercase spelling are the ones no Part II count takes.
    const char16_t* kinds[] = {u"TaxExempt", u"Organization", u"", u"Individual", u"Organization", u"taxexempt"};
    for (int row = 0; row < 6; ++row)
        SetRow(f.soSchFp2Grants, row, {{u"SourceCbox", QString::fromUtf16(kinds[row])}});
    f.CalculateAllSchedules(nullptr);
    EXPECT_EQ(f.ceTotOffice->Text(), u"3"_s);
    EXPECT_EQ(f.ceTotEmploy->Text(), u"40"_s);
    EXPECT_EQ(f.ceTotExpend->AsAmount(), 5500000000LL);
    // A row of no kind, of Part III's kind or a kind spelt otherwise counts nowhere.
    EXPECT_EQ(f.ceTotTaxExempt->Text(), u"1"_s);
    EXPECT_EQ(f.ceTotOrganization->Text(), u"2"_s);
    // OrgRows gathers rows of either Part II kind in row order: TaxExempt row 0 and Organization
    // rows 1 and 4. IndivRows keeps the single Individual row 3.
    EXPECT_EQ(f.OrgRows(), (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(f.IndivRows(), (std::vector<int>{3}));

    // A grid's own calculator recalculates only its own totals.
    SetRow(f.soSchFp2Grants, 6, {{u"SourceCbox", u"TaxExempt"_s}});
    SetRow(f.soSchFp1Activity, 3, {{u"NumOffice", u"7"_s}});
    // Passing csSchFPart2 recounts only the grants: the new TaxExempt row 6 lifts that count from
    // 1 to 2, while row 3's seven offices never reach ceTotOffice, which stays 3.
    f.CalculateAllSchedules(f.csSchFPart2.get());
    EXPECT_EQ(f.ceTotTaxExempt->Text(), u"2"_s);
    EXPECT_EQ(f.ceTotOffice->Text(), u"3"_s);
}

TEST_F(ScheduleF, PagesInUseFollowPartIVOfThe990AndTheGrids)
{
    TDm990SchF f;
    struct {
        const char* Name;
        const char16_t *Line14b, *Line15, *Line16;
        bool Regions, IndividualWithType, PartIVAnswered;
        bool Input1, Input2, Print1, Print2, Print3, Print4;
    } cases[] = {
        {"nothing answered", u"", u"", u"", true, true, true, false, false, false, false, false, false},
        {"14b without regions", u"Y", u"N", u"N", false, false, false, true, false, false, false, false, false},
        {"14b with regions", u"Y", u"", u"", true, false, true, true, false, true, false, false, true},
        {"15 only", u"N", u"Y", u"N", false, true, true, false, true, false, true, false, true},
        {"16, individual row of a type", u"", u"", u"Y", false, true, false, false, true, false, false, true, false},
        {"16, individual row without a type", u"", u"", u"Y", false, false, true, false, true, false, false, false,
         true},
    };
    for (const auto& c : cases) {
        // Each case starts from empty grids and blank answers, so no row or answer from an earlier
        // case carries over.
        f.soSchFp1Activity->Clear();
        f.soSchFp2Grants->Clear();
        for (TCalcElement* answer : f.PartIVAnswers())
            answer->SetText(QString());
        N->cersForeignRevenue->SetText(QString::fromUtf16(c.Line14b));
        N->cersForeignOrg->SetText(QString::fromUtf16(c.Line15));
        N->cersForeignInd->SetText(QString::fromUtf16(c.Line16));
        if (c.Regions)
            SetRow(f.soSchFp1Activity, 0, {{u"Region", u"Europe"_s}});
        // Every case lists one Individual grant; only whether it has a PurpOrType changes.
        SetRow(f.soSchFp2Grants, 0,
               {{u"SourceCbox", u"Individual"_s}, {u"PurpOrType", c.IndividualWithType ? u"Tuition"_s : QString()}});
        // Even an N answer counts as answered here.
        if (c.PartIVAnswered)
            f.ceOrgPassiv4nYN->SetText(u"N"_s);
        EXPECT_EQ(TDm990SchF::InputSchF1GetInUse(), c.Input1) << c.Name;
        EXPECT_EQ(TDm990SchF::InputSchF2GetInUse(), c.Input2) << c.Name;
        EXPECT_EQ(f.PrintSchF1GetInUse(), c.Print1) << c.Name;
        EXPECT_EQ(TDm990SchF::PrintSchF2GetInUse(), c.Print2) << c.Name;
        EXPECT_EQ(f.PrintSchF3GetInUse(), c.Print3) << c.Name;
        EXPECT_EQ(f.PrintSchF4GetInUse(), c.Print4) << c.Name;
    }
}

TEST_F(ScheduleF, TheGrantsPageLeadsToPartIIUnlessEveryGrantIsAnotherKind)
{
    TDm990SchF f;
    EXPECT_TRUE(f.GrantsLinkToPartII());
    SetRow(f.soSchFp2Grants, 0, {{u"SourceCbox", u"Individual"_s}});
    SetRow(f.soSchFp2Grants, 1, {{u"PurpOrType", u"No kind yet"_s}});
    // An Individual row and a row with no kind leave no Part II grant, so the link turns off; a
    // kindless row does not keep it on.
    EXPECT_FALSE(f.GrantsLinkToPartII());
    SetRow(f.soSchFp2Grants, 2, {{u"SourceCbox", u"TaxExempt"_s}});
    EXPECT_TRUE(f.GrantsLinkToPartII());
}

TEST_F(ScheduleF, TheReturnsRecalculationAndRolloverReachTheModule)
{
    EXPECT_TRUE(ScheduleModuleNames().contains(u"Dm990SchF"_s));
    TDm990SchF f;
    // Connecting the modules fills N's rollover step, which the ASSERT requires before the step is
    // called.
    ConnectScheduleModules(*N);
    ASSERT_TRUE(N->RolloverSteps.SchF);

    SetRow(f.soSchFp1Activity, 0,
           {{u"Region", u"East Asia and the Pacific"_s}, {u"NumOffice", u"3"_s}, {u"NumEmploy", u"12"_s},
            {u"ActivType", u"Program services"_s}, {u"PrgSvcDesc", u"Clinics"_s}, {u"RegnExpend", u"90000"_s}});
    SetRow(f.soSchFp2Grants, 0,
           {{u"SourceCbox", u"Organization"_s}, {u"PurpOrType", u"Relief"_s}, {u"Region", u"Europe"_s},
            {u"NumRecips", u"4"_s}, {u"CashGrant", u"1000"_s}, {u"CashDisburse", u"kept"_s},
            {u"NonCashGrant", u"200"_s}, {u"DescNonCash", u"Tents"_s}, {u"MethValuate", u"FMV"_s},
            {u"ManCashDisp", u"check"_s}});
    f.ceOrgXferPropYN->SetText(u"Y"_s);
    // The main module's recalculation reaches Schedule F: the region's 90000 lands in ceTotExpend
    // and the single Organization grant is counted.
    N->CalculateAllSchedules(nullptr);
    EXPECT_EQ(f.ceTotExpend->Text(), u"90000"_s);
    EXPECT_EQ(f.ceTotOrganization->Text(), u"1"_s);

    // Rollover keeps each region's place and activity but clears its staff and spending; grants
    // keep their descriptions and methods and lose counts and amounts, while the Part IV answer
    // stays.
    N->RolloverSteps.SchF();
    EXPECT_EQ(f.Activity(0, u"Region"), u"East Asia and the Pacific"_s);
    EXPECT_EQ(f.Activity(0, u"NumOffice"), u"3"_s);
    EXPECT_EQ(f.Activity(0, u"ActivType"), u"Program services"_s);
    EXPECT_EQ(f.Activity(0, u"PrgSvcDesc"), u"Clinics"_s);
    EXPECT_EQ(f.Activity(0, u"NumEmploy"), QString());
    EXPECT_EQ(f.Activity(0, u"RegnExpend"), QString());
    for (const char16_t* kept : {u"SourceCbox", u"PurpOrType", u"Region", u"CashDisburse", u"DescNonCash",
                                 u"MethValuate", u"ManCashDisp"})
        EXPECT_FALSE(f.Grant(0, kept).isEmpty()) << QString::fromUtf16(kept).toStdString();
    for (const char16_t* cleared : {u"NumRecips", u"CashGrant", u"NonCashGrant"})
        EXPECT_EQ(f.Grant(0, cleared), QString()) << QString::fromUtf16(cleared).toStdString();
    EXPECT_EQ(f.ceOrgXferPropYN->Text(), u"Y"_s);
}

}  // namespace
