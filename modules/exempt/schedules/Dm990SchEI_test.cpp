// The data modules of Schedules E and I: their records travel in the 990
// data file, their in-use answers follow Part IV, and Schedule I's rollover
// clears only this year's amounts.

#include "modules/exempt/schedules/Dm990SchECalc.h"
#include "modules/exempt/schedules/Dm990SchICalc.h"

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

// Each test builds its own modules on the shared bed; the main module is reached through N.
class SchedulesEI : public TScheduleBed {};

TEST_F(SchedulesEI, RecordsTravelInTheDataFileUnderTheMainModulesTags)
{
    {
        // These modules live only inside the block, so the save happens through them and the
        // reload below goes through fresh instances that start out blank.
        TDm990SchE e;
        TDm990SchI i;
        e.ceERecRaclFinAwrdYN->SetText(u"N"_s);
        e.ceEOrgCertComplyYN->SetText(u"Y"_s);
        i.ceSchIRecYN->SetText(u"Y"_s);
        i.ceSchIUnder5K->SetText(u"kept"_s);
        // Setting row 1 of an empty grid leaves two rows, which is why the reload expects a row
        // count of 2.
        SetRow(i.soSchIGrants, 1, {{u"SourceCbox", u"Individual"_s}, {u"NumRecips", u"210"_s}});
        N->SaveF(Bed.DataFile(), -1);
    }
    const QJsonObject entry = Bed.DataEntry();
    const QByteArray text = QJsonDocument(entry).toJson();
    // Searches the serialized JSON of the data file entry, showing that both schedules' records
    // are stored under their own tags beside the main module's.
    for (const char* tag : {"SCHEDULEE$", "SCHIGRANTS$", "SCHI$"})
        EXPECT_TRUE(text.contains(tag)) << tag;

    TDm990SchE e;
    TDm990SchI i;
    // Loading through the main module fills the new instances' elements, proving the records
    // round-trip by tag rather than by object.
    N->LoadF(Bed.DataFile());
    EXPECT_EQ(e.ceERecRaclFinAwrdYN->Text(), u"N"_s);
    EXPECT_EQ(e.ceEOrgCertComplyYN->Text(), u"Y"_s);
    EXPECT_EQ(i.ceSchIRecYN->Text(), u"Y"_s);
    EXPECT_EQ(i.ceSchIUnder5K->Text(), u"kept"_s);
    ASSERT_EQ(i.soSchIGrants->RowCount(), 2);
    EXPECT_EQ(i.Cell(1, u"NumRecips"), u"210"_s);
}

TEST_F(SchedulesEI, ScheduleEIsInUseForASchoolOfSection501c3Or4947Only)
{
    TDm990SchE e;
    struct {
        const char16_t* Status;
        const char16_t* School;
        bool InUse;
    } cases[] = {
        {u"501(c)(3)", u"Y", true}, {u"4947(a)(1)", u"Y", true}, {u"501(c)(4)", u"Y", false},
        {u"501(c)(3)", u"N", false}, {u"501(c)(3)", u"", false},
    };
    // Each case overwrites the status and the school answer on the main module before asking, so
    // the cases do not leak into one another.
    for (const auto& c : cases) {
        N->ceGenExemptStatus->SetText(QString::fromUtf16(c.Status));
        N->cersSchool->SetText(QString::fromUtf16(c.School));
        EXPECT_EQ(TDm990SchE::InputSchEGetInUse(), c.InUse) << QString::fromUtf16(c.Status).toStdString();
    }
}

TEST_F(SchedulesEI, ScheduleEAnswersThatAskForExplanations)
{
    // A fresh module has every answer blank, so none of the four explanations is asked for.
    TDm990SchE e;
    // Blank answers ask for nothing: only "N" of lines 4 and 7, and Yes of 5 and 6.
    EXPECT_FALSE(e.RecordsNotKept());
    EXPECT_FALSE(e.Discriminates());
    EXPECT_FALSE(e.GovernmentAid());
    EXPECT_FALSE(e.NotCompliant());
    for (TCalcElement* answer : {e.ceERecRaclDemogrYN, e.ceERecRaclFinAwrdYN, e.ceECpyWrittenPubsYN})
        answer->SetText(u"Y"_s);
    EXPECT_FALSE(e.RecordsNotKept());
    e.ceECpyMatrlSolcitYN->SetText(u"N"_s);
    EXPECT_TRUE(e.RecordsNotKept());
    e.ceEOrgDscrmOthrXcurYN->SetText(u"Y"_s);
    EXPECT_TRUE(e.Discriminates());
    e.ceEGovFinAidRevokSuspYN->SetText(u"Y"_s);
    EXPECT_TRUE(e.GovernmentAid());
    e.ceEOrgCertComplyYN->SetText(u"N"_s);
    EXPECT_TRUE(e.NotCompliant());
    ASSERT_EQ(e.Questions().size(), 18u);
    EXPECT_EQ(e.Questions()[17].Line, u"7"_s);
}

TEST_F(SchedulesEI, ScheduleIPartsCountTheirOwnKindsOnly)
{
    TDm990SchI i;
    // Row 3 has no kind, so it falls in neither list. Row 0 is a government with code 501(c)(4),
    // yet it counts as a 501(c)(3) organization. Together with row 2 that makes 2, and row 4 alone
    // is the other organization.
    SetRow(i.soSchIGrants, 0, {{u"SourceCbox", u"Government"_s}, {u"IRCcode", u"501(c)(4)"_s}});
    SetRow(i.soSchIGrants, 1, {{u"SourceCbox", u"Individual"_s}, {u"NameTypeGrant", u"Groceries"_s}});
    SetRow(i.soSchIGrants, 2, {{u"SourceCbox", u"Organization"_s}, {u"IRCcode", u"501(c)(3)"_s}});
    SetRow(i.soSchIGrants, 3, {{u"NameTypeGrant", u"No kind yet"_s}});
    SetRow(i.soSchIGrants, 4, {{u"SourceCbox", u"Organization"_s}, {u"IRCcode", u"501(c)(6)"_s}});
    EXPECT_EQ(i.OrgRows(), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(i.IndivRows(), (std::vector<int>{1}));
    // A government counts with the 501(c)(3) organizations whatever its code.
    EXPECT_EQ(i.Count501c3(), 2);
    EXPECT_EQ(i.CountOtherOrgs(), 1);
}

TEST_F(SchedulesEI, ScheduleIInUseFollowsPartIVAndItsRows)
{
    TDm990SchI i;
    EXPECT_FALSE(TDm990SchI::InputSchIGetInUse());
    N->cersGovtGrantsFE->SetText(u"Y"_s);
    EXPECT_TRUE(TDm990SchI::InputSchIGetInUse());
    EXPECT_FALSE(i.PrintSchI1GetInUse());
    // A type made only of spaces is enough for page 1, yet below it does not name a type for page
    // 2.
    SetRow(i.soSchIGrants, 0, {{u"SourceCbox", u"Individual"_s}, {u"NameTypeGrant", u"  "_s}});
    EXPECT_TRUE(i.PrintSchI1GetInUse());
    // Page 2 wants line 22 and an individual grant that names its type.
    EXPECT_FALSE(i.PrintSchI2GetInUse());
    N->cersGrantsToIndFE->SetText(u"Y"_s);
    EXPECT_FALSE(i.PrintSchI2GetInUse());
    i.soSchIGrants->GetSchItem(0, u"NameTypeGrant")->SetText(u"Rent"_s);
    EXPECT_TRUE(i.PrintSchI2GetInUse());
}

TEST_F(SchedulesEI, ScheduleIRolloverKeepsEveryRowWithoutItsAmountsAndCounts)
{
    TDm990SchI i;
    // Plugs the schedule modules' steps into the main module; without it RolloverSteps.SchI is
    // empty and the assert below fails.
    ConnectScheduleModules(*N);
    i.ceSchIRecYN->SetText(u"Y"_s);
    SetRow(i.soSchIGrants, 0, {{u"SourceCbox", u"Organization"_s}, {u"NameTypeGrant", u"Eastside Pantry"_s},
                               {u"EINRcip", u"12-3456789"_s}, {u"AmtCash", u"6000"_s},
                               {u"AmtNonCash", u"4500"_s}, {u"MethValuate", u"FMV"_s}});
    SetRow(i.soSchIGrants, 1, {{u"SourceCbox", u"Individual"_s}, {u"NameTypeGrant", u"Groceries"_s},
                               {u"NumRecips", u"210"_s}, {u"AmtCash", u"2400"_s}});
    ASSERT_TRUE(N->RolloverSteps.SchI);
    N->RolloverSteps.SchI();
    ASSERT_EQ(i.soSchIGrants->RowCount(), 2);
    // Both rows lose their cash, noncash and recipient figures, while names, EIN, valuation method
    // and the record answer survive.
    for (int row : {0, 1})
        for (QStringView column : {u"AmtCash", u"AmtNonCash", u"NumRecips"})
            EXPECT_TRUE(i.Cell(row, column).isEmpty());
    EXPECT_EQ(i.Cell(0, u"NameTypeGrant"), u"Eastside Pantry"_s);
    EXPECT_EQ(i.Cell(0, u"EINRcip"), u"12-3456789"_s);
    EXPECT_EQ(i.Cell(0, u"MethValuate"), u"FMV"_s);
    EXPECT_EQ(i.Cell(1, u"NameTypeGrant"), u"Groceries"_s);
    EXPECT_EQ(i.ceSchIRecYN->Text(), u"Y"_s);
}

}  // namespace

#include "modules/exempt/core/Demo990_fixture.h"
#include "modules/exempt/schedules/DemoSchI_fixture.h"

namespace {

// Adds cash and noncash amounts of the given rows in 64 bits, so it can be compared with Part IX
// lines directly.
qint64 Sum(const TDm990SchI& i, const std::vector<int>& rows)
{
    qint64 sum = 0;
    for (int row : rows)
        sum += i.soSchIGrants->GetSchItem(row, u"AmtCash")->AsAmount()
            + i.soSchIGrants->GetSchItem(row, u"AmtNonCash")->AsAmount();
    return sum;
}

TEST_F(SchedulesEI, DemoGrantsAgreeWithTheFoodBanksPartIXAndPartIV)
{
    TDm990SchI i;
    Demo990::Fill(*N);
    const auto programTotal = [this] {
        qint64 total = 0;
        for (int row = 0; row < N->soOthExp->RowCount(); ++row)
            total += N->soOthExp->GetSchItem(row, u"PrgSrv")->AsAmount();
        for (QStringView line : {u"GrantsInUS", u"GrantsToInd"})
            total += N->soFuncExp->GetSchItem(1, line)->AsAmount();
        return total;
    };
    const qint64 before = programTotal();
    FillDemoSchI();
    EXPECT_EQ(programTotal(), before);
    EXPECT_EQ(Sum(i, i.OrgRows()), N->soFuncExp->GetSchItem(1, u"GrantsInUS")->AsAmount());
    // The organization grants must match both Part IX line and the demo's own constant, tying the
    // demo data to the food bank's return.
    EXPECT_EQ(Sum(i, i.OrgRows()), DemoSchI::OrganizationGrants);
    EXPECT_EQ(Sum(i, i.IndivRows()), N->soFuncExp->GetSchItem(1, u"GrantsToInd")->AsAmount());
    // Part IV asks for Schedule I above $5,000 of either kind.
    EXPECT_GT(Sum(i, i.OrgRows()), 5000);
    EXPECT_GT(Sum(i, i.IndivRows()), 5000);
    EXPECT_TRUE(i.PrintSchI1GetInUse());
    EXPECT_TRUE(i.PrintSchI2GetInUse());
    // Three organization grants count as 501(c)(3) in the demo fill.
    EXPECT_EQ(i.Count501c3(), 3);
}

}  // namespace
