// The data module of Schedule N: its records travel in the 990 data file at
// the positions earlier years wrote, its rows split into the two parts by
// their disposition, its in-use answers follow the return's own questions,
// and next year starts without this year's liquidation.

#include "modules/exempt/schedules/Dm990SchNCalc.h"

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

// Adds nothing to TScheduleBed; each test builds its own module on the stack.
class ScheduleN : public TScheduleBed {};

// Reusable(6) fills positions 1 to 6, the four role answers take 7 to 10, Reusable() takes 11, and
// the six yes/no answers take 12 to 17, so position 18 has no field.
TEST_F(ScheduleN, AnswersSitAtThePositionsEarlierFilesWrote)
{
    TDm990SchN s;
    struct {
        int Position;
        const char16_t* Name;  // empty: a retired position
    } cases[] = {{1, u""}, {6, u""}, {7, u"ceDirector"}, {10, u"ceRecvComp"}, {11, u""}, {12, u"ceDistGovYN"},
                 {15, u"cePaySTLawYN"}, {17, u"ceDefeaseBondYN"}};
    EXPECT_EQ(s.ioSchN->Tag(), u"IOSCHN$"_s);
    for (const auto& c : cases) {
        // A retired position still has a field, only with an empty name, so values written there
        // by earlier years have somewhere to load.
        TCalcElement* field = s.ioSchN->Field(c.Position);
        ASSERT_NE(field, nullptr) << c.Position;
        EXPECT_EQ(field->Name(), QString::fromUtf16(c.Name)) << c.Position;
    }
    EXPECT_EQ(s.ioSchN->Field(18), nullptr);
}

TEST_F(ScheduleN, RecordsTravelInTheDataFileUnderTheMainModulesTags)
{
    {
        TDm990SchN s;
        s.ceRecvComp->SetText(u"Y"_s);
        s.ceDefeaseBondYN->SetText(u"N"_s);
        // A retired answer of an earlier year stays in the file.
        s.ioSchN->Field(3)->SetText(u"old"_s);
        // Writing row 1 of an empty table leaves row 0 in place, which is why two rows come back
        // after loading.
        SetRow(s.soSchN, 1, {{u"Disposition", u"Significant"_s}, {u"FMVDist", u"3000000000"_s},
                             {u"EntityType", u"Trust"_s}});
        // Saving and loading go through N, not through the schedule module itself.
        N->SaveF(Bed.DataFile(), -1);
    }
    const QByteArray text = QJsonDocument(Bed.DataEntry()).toJson();
    // The tags sought are the file's names, "SCHN$" for the answers header, not the "IOSCHN$" tag
    // the header carries in memory.
    for (const char* tag : {"SCHN$", "SCHNDISPOSITION$"})
        EXPECT_TRUE(text.contains(tag)) << tag;

    TDm990SchN s;
    N->LoadF(Bed.DataFile());
    EXPECT_EQ(s.ceRecvComp->Text(), u"Y"_s);
    EXPECT_EQ(s.ceDefeaseBondYN->Text(), u"N"_s);
    EXPECT_EQ(s.ioSchN->Field(3)->Text(), u"old"_s);
    ASSERT_EQ(s.soSchN->RowCount(), 2);
    EXPECT_EQ(s.Cell(1, u"EntityType"), u"Trust"_s);
    // Three billion dollars is past what 32 bits hold.
    EXPECT_EQ(s.soSchN->GetSchItem(1, u"FMVDist")->AsAmount(), Q_INT64_C(3000000000));
}

TEST_F(ScheduleN, EachPartTakesOnlyRowsOfItsDispositionInTableOrder)
{
    TDm990SchN s;
    SetRow(s.soSchN, 0, {{u"Disposition", u"Total"_s}});
    SetRow(s.soSchN, 1, {{u"Disposition", u"Significant"_s}});
    SetRow(s.soSchN, 2, {{u"Description", u"No part chosen"_s}});
    SetRow(s.soSchN, 3, {{u"Disposition", u"Total"_s}});
    // Lowercase "total" matches neither part because PartRows compares exactly; row 2, with no
    // disposition, is in neither list either.
    SetRow(s.soSchN, 4, {{u"Disposition", u"total"_s}});
    EXPECT_EQ(s.PartRows(TDm990SchN::Total), (std::vector<int>{0, 3}));
    EXPECT_EQ(s.PartRows(TDm990SchN::Significant), (std::vector<int>{1}));
    s.DispositionCounts();
    EXPECT_EQ(s.TotalCount, 2);
    EXPECT_EQ(s.SignificantCount, 1);
}

TEST_F(ScheduleN, InUseFollowsTheReturnsOwnQuestion)
{
    TDm990SchN s;
    struct {
        const char16_t* EZ;
        const char16_t* Liquidation;  // 990-EZ line 36
        const char16_t* Terminated;   // Form 990 Part IV line 31
        const char16_t* SoldOff;      // line 32
        bool InUse;
    } cases[] = {
        {u"N", u"", u"", u"", false},  {u"N", u"Y", u"", u"", false}, {u"N", u"", u"Y", u"", true},
        {u"N", u"", u"", u"Y", true},  {u"Y", u"Y", u"", u"", true},  {u"Y", u"N", u"Y", u"Y", false},
        {u"Y", u"", u"Y", u"", false},
    };
    for (const auto& c : cases) {
        N->ceFile990EZ->SetText(QString::fromUtf16(c.EZ));
        N->ce5Liquidation->SetText(QString::fromUtf16(c.Liquidation));
        N->cersOrgTerminated->SetText(QString::fromUtf16(c.Terminated));
        N->cersSellOffAssets->SetText(QString::fromUtf16(c.SoldOff));
        EXPECT_EQ(TDm990SchN::InputSchNGetInUse(), c.InUse)
            << "EZ " << QString::fromUtf16(c.EZ).toStdString() << " line 36 " << QString::fromUtf16(c.Liquidation).toStdString() << " 31 "
            << QString::fromUtf16(c.Terminated).toStdString() << " 32 " << QString::fromUtf16(c.SoldOff).toStdString();
    }

    // Each printed part wants the schedule and a row of its own.
    N->ceFile990EZ->SetText(u"N"_s);
    N->cersOrgTerminated->SetText(u"Y"_s);
    // No rows yet: the schedule is in use but neither part has a row to print.
    EXPECT_FALSE(s.PrintSchNp1GetInUse());
    SetRow(s.soSchN, 0, {{u"Disposition", u"Significant"_s}});
    EXPECT_FALSE(s.PrintSchNp1GetInUse());
    EXPECT_TRUE(s.PrintSchNp2GetInUse());
    SetRow(s.soSchN, 1, {{u"Disposition", u"Total"_s}});
    EXPECT_TRUE(s.PrintSchNp1GetInUse());
    N->cersOrgTerminated->SetText(u"N"_s);
    EXPECT_FALSE(s.PrintSchNp1GetInUse());
    EXPECT_FALSE(s.PrintSchNp2GetInUse());
}

TEST_F(ScheduleN, RolloverStartsNextYearWithoutAssetsOrAnswers)
{
    TDm990SchN s;
    // The assert below checks that the rollover step was set once the schedule modules are
    // connected.
    ConnectScheduleModules(*N);
    s.ceDirector->SetText(u"Y"_s);
    s.ceDefeaseBondYN->SetText(u"N"_s);
    SetRow(s.soSchN, 0, {{u"Disposition", u"Total"_s}, {u"Description", u"Building"_s}});
    ASSERT_TRUE(N->RolloverSteps.SchN);
    // Running the step clears both the answers header and the asset table.
    N->RolloverSteps.SchN();
    EXPECT_EQ(s.soSchN->RowCount(), 0);
    EXPECT_TRUE(s.ceDirector->Text().isEmpty());
    EXPECT_TRUE(s.ceDefeaseBondYN->Text().isEmpty());
}

}  // namespace
