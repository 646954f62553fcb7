// The Schedule J data module: Part I travels in the 990 data file, the
// pages are in use by Part IV line 23, a person's Schedule J entry is what
// the preparer typed (not what the Part VII calculator derives), pages of
// persons are counted by entry, and the rollover keeps the lasting answers.

#include "modules/exempt/schedules/Dm990SchJCalc.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/Cl990.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/core/ExemptArchive_fixture.h"
#include "modules/exempt/schedules/ScheduleBed_fixture.h"
#include "modules/exempt/schedules/SchModules.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Gives each test a schedule bed and a Persons helper that fills the Part VII list. The tests then
// reach Part II only through TDm990SchJ's static helpers.
class ScheduleJ : public TScheduleBed {
protected:
    // Persons named "P0", "P1" ...; those listed get a Schedule J record
    // holding a bonus.
    void Persons(int count, const std::vector<int>& withEntry)
    {
        // Each person gets a name and 200000 in Comp, whether or not they have an entry.
        for (int row = 0; row < count; ++row)
            SetRow(N->soEmpComp, row, {{u"Name", u"P"_s + QString::number(row)}, {u"Comp", u"200000"_s}});
        // Filling row 0 of a person's nested record is what gives that person a Schedule J record.
        for (int row : withEntry)
            SetRow(N->soEmpComp->GetEmbSch(row, 0), 0, {{u"BonusOrg", u"1000"_s}});
    }
};

TEST_F(ScheduleJ, PartITravelsInTheDataFileUnderTheMainModulesTag)
{
    {
        // This module lives only inside the block. Its destructor clears the global, so the module
        // made afterwards becomes the registered one that the load fills.
        TDm990SchJ j;
        j.ceClassTrav->SetText(u"FirstClass"_s);
        j.ceRebuttProcYN->SetText(u"Y"_s);
        N->SaveF(Bed.DataFile(), -1);
    }
    // The saved data entry must carry the "SCHJ$" header tag.
    EXPECT_TRUE(QJsonDocument(Bed.DataEntry()).toJson().contains("SCHJ$"));
    TDm990SchJ j;
    N->LoadF(Bed.DataFile());
    EXPECT_EQ(j.ceClassTrav->Text(), u"FirstClass"_s);
    EXPECT_EQ(j.ceRebuttProcYN->Text(), u"Y"_s);
    // Also checks the length of the answer list and that ceRebuttProcYN closes it.
    ASSERT_EQ(j.PartI().size(), 26u);
    EXPECT_EQ(j.PartI().back(), j.ceRebuttProcYN);
}

TEST_F(ScheduleJ, PagesAreInUseByLine23AndPartIPrintsOnceAnswered)
{
    TDm990SchJ j;
    Persons(1, {});
    EXPECT_FALSE(TDm990SchJ::InputSchJ2GetInUse());
    EXPECT_FALSE(TDm990SchJ::PrintSchJp2GetInUse());
    N->cersEmpComp->SetText(u"Y"_s);
    EXPECT_TRUE(TDm990SchJ::InputSchJ2GetInUse());
    EXPECT_TRUE(TDm990SchJ::PrintSchJp2GetInUse());
    // Line 23 Yes but no Part I answer: no Part I page.
    EXPECT_FALSE(j.PrintSchJp1GetInUse());
    // A single "N" answer counts as an answer given.
    j.ceRebuttProcYN->SetText(u"N"_s);
    EXPECT_TRUE(j.PrintSchJp1GetInUse());
    N->cersEmpComp->SetText(u"N"_s);
    EXPECT_FALSE(j.PrintSchJp1GetInUse());
}

TEST_F(ScheduleJ, ABoxIsMarkedByTheValueItHoldsNotOnlyByY)
{
    TDm990SchJ j;
    EXPECT_FALSE(j.AnyLine1aMarked());
    j.cePersSrvc->SetText(u"PersonalServices"_s);
    EXPECT_TRUE(j.AnyLine1aMarked());
    EXPECT_TRUE(TDm990SchJ::Marked(j.cePersSrvc));
    EXPECT_FALSE(TDm990SchJ::Marked(j.ceCompComm));
    EXPECT_EQ(j.Line1aBoxes().size() + j.Line3Boxes().size(), 14u);
}

TEST_F(ScheduleJ, AnEntryIsWhatThePreparerTypedNotWhatPartVIIDerives)
{
    TDm990SchJ j;
    // Four persons, none of them with a record row yet.
    Persons(4, {});
    TCalcSchedule* only = N->soEmpComp->GetEmbSch(1, 0);
    // An empty row gives person 1 a record with nothing typed in it.
    SetRow(only, 0, {});
    SetRow(N->soEmpComp->GetEmbSch(2, 0), 0, {{u"PrevRel", u"3000"_s}});
    SetRow(N->soEmpComp->GetEmbSch(3, 0), 0, {{u"OtherOrg", u"2500"_s}});
    N->csEmpComp->CalcTotals();
    // The visited person's record now holds the derived base and totals.
    EXPECT_EQ(only->GetSchItem(0, u"BaseOrg")->Text(), u"200000"_s);
    EXPECT_FALSE(TDm990SchJ::HasEntry(0)) << "no record";
    EXPECT_FALSE(TDm990SchJ::HasEntry(1)) << "derived figures only";
    EXPECT_TRUE(TDm990SchJ::HasEntry(2)) << "a prior-year figure alone";
    EXPECT_TRUE(TDm990SchJ::HasEntry(3));
    // Only persons 2 and 3 count, in list order.
    EXPECT_EQ(TDm990SchJ::EntryRows(), (std::vector<int>{2, 3}));
    // 197500 is the 200000 in Comp less the 2500 typed in OtherOrg.
    EXPECT_EQ(TDm990SchJ::Field(3, u"BaseOrg"), u"197500"_s);
    EXPECT_EQ(TDm990SchJ::Field(0, u"BaseOrg"), QString());
    // Row 9 is past the four persons, so Record gives null and the text is empty.
    EXPECT_EQ(TDm990SchJ::Field(9, u"BaseOrg"), QString());
}

TEST_F(ScheduleJ, AdvancingCountsOnlyPersonsWithAnEntry)
{
    // 20 persons, entries on all but 3, 7, 11 and 19.
    std::vector<int> with;
    // Sixteen persons with entries; the last entry is on row 18.
    for (int row = 0; row < 20; ++row)
        if (row != 3 && row != 7 && row != 11 && row != 19)
            with.push_back(row);
    Persons(20, with);
    // Worked cases: {3, 1, 5} skips the gap at row 3 and counts row 4. {18, 16, 20} counts row 18
    // and then runs out of rows. {25, 16, 25} starts past the end and comes back unchanged. A
    // count of 0 returns the start.
    const struct {
        int From, Count, Row;
    } cases[] = {
        {0, 16, 19},  // the 16th entry is row 18
        {0, 1, 1},    {3, 1, 5},    {18, 16, 20}, {19, 16, 20}, {25, 16, 25}, {0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDm990SchJ::Advance(c.From, c.Count), c.Row) << c.From << " by " << c.Count;
}

TEST_F(ScheduleJ, RolloverEmptiesTheYearlyAnswersAndKeepsTheLastingOnes)
{
    TDm990SchJ j;
    // Runs the registrars' wiring, which sets RolloverSteps.SchJ.
    ConnectScheduleModules(*N);
    for (TCalcElement* answer : j.PartI())
        answer->SetText(u"Y"_s);
    ASSERT_TRUE(N->RolloverSteps.SchJ);
    N->RolloverSteps.SchJ();
    const std::vector<TCalcElement*> emptied = {j.ceSevPaymtYN,      j.ceCompFilOrgYN,    j.ceCompRelOrgYN,
                                                j.ceCompNetFilOrgYN, j.ceCompNetRelOrgYN, j.ceAnyNonFixPymtYN,
                                                j.ceInitContExcepYN, j.ceRebuttProcYN};
    for (TCalcElement* answer : j.PartI()) {
        // Only the eight answers that Rollover blanks should be empty.
        const bool yearly = std::find(emptied.begin(), emptied.end(), answer) != emptied.end();
        EXPECT_EQ(answer->Text(), yearly ? QString() : u"Y"_s) << answer->Name().toStdString();
    }
}

}  // namespace

#include "modules/exempt/core/Demo990_fixture.h"
#include "modules/exempt/schedules/DemoSchJ_fixture.h"

namespace {

TEST_F(ScheduleJ, TheDemoDirectorsScheduleJAgreesWithPartVIIAndPartIX)
{
    TDm990SchJ j;
    Demo990::Fill(*N);
    // Sums rows 1 to 3 of a soFuncExp column as amounts.
    const auto column = [this](QStringView line) {
        qint64 total = 0;
        for (int row = 1; row <= 3; ++row)
            total += N->soFuncExp->GetSchItem(row, line)->AsAmount();
        return total;
    };
    // Taken before Schedule J is filled, to show that filling it and recalculating leave these
    // totals as they were.
    const qint64 salaries = column(u"OfficerComp") + column(u"OtherSalaries");
    FillDemoSchJ();
    FillDemoSchJ();  // a second fill changes nothing
    // Recalculates every schedule before the checks below.
    N->CalculateAllSchedules(nullptr);
    EXPECT_EQ(column(u"OfficerComp") + column(u"OtherSalaries"), salaries);
    EXPECT_EQ(column(u"OfficerComp"), DemoSchJ::DirectorComp) << "line 5 is the director's Part VII pay";
    EXPECT_EQ(N->soEmpComp->GetSchItem(0, u"Comp")->AsAmount(), DemoSchJ::DirectorComp);
    EXPECT_GT(DemoSchJ::DirectorComp, 150000) << "she is why Schedule J is filed";
    // Row 0's PrgSrvComp, MgtComp and FundRsComp amounts must add up to the same pay.
    EXPECT_EQ(N->soEmpComp->GetSchItem(0, u"PrgSrvComp")->AsAmount() + N->soEmpComp->GetSchItem(0, u"MgtComp")->AsAmount()
                  + N->soEmpComp->GetSchItem(0, u"FundRsComp")->AsAmount(),
              DemoSchJ::DirectorComp);
    EXPECT_EQ(N->soEmpComp->GetSchItem(0, u"OtherComp")->AsAmount(),
              TDm990SchJ::Field(0, u"DeferCompOrg").toLongLong() + TDm990SchJ::Field(0, u"NonTaxBeneOrg").toLongLong())
        << "Part VII column (F) is Schedule J columns (C) and (D)";
    // BaseOrg, BonusOrg and OtherOrg together must give the full Part VII pay.
    EXPECT_EQ(TDm990SchJ::Field(0, u"BaseOrg").toLongLong() + TDm990SchJ::Field(0, u"BonusOrg").toLongLong()
                  + TDm990SchJ::Field(0, u"OtherOrg").toLongLong(),
              DemoSchJ::DirectorComp);
    // Only the director's row has an entry.
    EXPECT_EQ(TDm990SchJ::EntryRows(), std::vector<int>{0});
    EXPECT_TRUE(TDm990SchJ::InputSchJ2GetInUse());
    EXPECT_TRUE(j.PrintSchJp1GetInUse());
}

}  // namespace
