// Schedule M's data module: its records travel in the 990 data file, its
// amounts are the 990's noncash contributions (64-bit, empty when none), the
// fixed lines are found by id whatever their row, and the rollover keeps
// only the answers of lines 31 and 32.

#include "modules/exempt/schedules/Dm990SchMCalc.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/core/ExemptArchive_fixture.h"
#include "modules/exempt/schedules/SchModules.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One fixed line's input: its id and the three cells a preparer fills.
struct TLine {
    TSchMID Id;
    QString NumItems, Amount, Method;
};

// Reuses the row found by id, or appends one tagged with the id's ordinal. It then overwrites all
// three cells, so an empty field clears a cell.
void SetLine(TDm990SchM& m, const TLine& line)
{
    int row = m.FindLine(line.Id);
    if (row < 0) {
        row = m.soSchM->AddRow();
        m.soSchM->GetSchItem(row, u"ID")->SetText(QString::number(int(line.Id)));
    }
    m.soSchM->GetSchItem(row, u"NumItems")->SetText(line.NumItems);
    m.soSchM->GetSchItem(row, u"Amount")->SetText(line.Amount);
    m.soSchM->GetSchItem(row, u"Method")->SetText(line.Method);
}

// Appends an other type with a description and amount only; count and method stay blank.
void AddOther(TDm990SchM& m, const QString& description, const QString& amount)
{
    const int row = m.soSchMOther->AddRow();
    m.soSchMOther->GetSchItem(row, u"Description")->SetText(description);
    m.soSchMOther->GetSchItem(row, u"Amount")->SetText(amount);
}

// TExemptBed supplies the data file; N is the main 990 module, made fresh for each test.
class ScheduleM : public ::testing::Test {
protected:
    TExemptBed Bed;
    std::unique_ptr<TDmNClc> N = std::make_unique<TDmNClc>();
};

TEST_F(ScheduleM, RecordsTravelInTheDataFileUnderTheMainModulesTags)
{
    {
        // Lives only inside this block, so the load below reads into a different module.
        TDm990SchM m;
        m.ceSchMNum8283sReceived->SetText(u"3"_s);
        m.ceSchMHired3p->SetText(u"N"_s);
        SetLine(m, {idFood, u"312"_s, u"1250000"_s, u"Fair market value"_s});
        AddOther(m, u"Pallets"_s, u"900"_s);
        // Only the main module saves, so Schedule M's records reach the file only through its
        // remote records.
        N->SaveF(Bed.DataFile(), -1);
    }
    const QByteArray text = QJsonDocument(Bed.DataEntry()).toJson();
    for (const char* tag : {"SCHMSIMPLE$", "SCHEDULEM$", "SCHEDULEMOTHER$"})
        EXPECT_TRUE(text.contains(tag)) << tag;

    // Made before LoadF, so the main module's records have a target to load into.
    TDm990SchM m;
    N->LoadF(Bed.DataFile());
    EXPECT_EQ(m.ceSchMNum8283sReceived->Text(), u"3"_s);
    EXPECT_EQ(m.ceSchMHired3p->Text(), u"N"_s);
    EXPECT_EQ(m.LineCell(idFood, u"NumItems"), u"312"_s);
    EXPECT_EQ(m.LineCell(idFood, u"Method"), u"Fair market value"_s);
    ASSERT_EQ(m.soSchMOther->RowCount(), 1);
    EXPECT_EQ(m.soSchMOther->GetSchItem(0, u"Description")->Text(), u"Pallets"_s);
}

TEST_F(ScheduleM, NoncashContributionsAreTheLinesAndOtherTypesInWholeDollars)
{
    // Example: "both" gives 1000 + 250 = 1250 from the lines (a book line with no count still
    // counts) plus 40 + 60 = 100 from the others, so 1350. "a zero entered" gives "0" while the
    // other total stays empty.
    const struct {
        const char* Name;
        std::vector<TLine> Lines;
        QStringList Others;
        QString Noncash, OtherTotal;
    } cases[] = {
        {"nothing entered", {}, {}, QString(), QString()},
        {"a method alone", {{idArtWork, QString(), QString(), u"Expert opinions"_s}}, {}, QString(), QString()},
        {"other types only", {}, {u"500"_s}, u"500"_s, u"500"_s},
        {"both", {{idFood, u"12"_s, u"1000"_s, {}}, {idBooks, {}, u"250"_s, {}}}, {u"40"_s, u"60"_s}, u"1350"_s,
         u"100"_s},
        {"a zero entered", {{idDrugs, u"1"_s, u"0"_s, {}}}, {}, u"0"_s, QString()},
        // Past 32 bits both in a line and in the sum.
        {"billions",
         {{idCloselyHeld, u"1"_s, u"3000000000"_s, {}}, {idRRE, u"1"_s, u"2147483648"_s, {}}},
         {u"1500000000"_s},
         u"6647483648"_s,
         u"1500000000"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TDm990SchM m;
        // The 990 file keeps the rows of the module made before.
        m.soSchM->Clear();
        m.soSchMOther->Clear();
        for (const TLine& line : c.Lines)
            SetLine(m, line);
        for (const QString& amount : c.Others)
            AddOther(m, u"Other"_s, amount);
        // A stale value proves that the calculation clears the noncash figure before writing it.
        N->cecntNoncashClc->SetText(u"stale"_s);
        m.CalculateAllSchedules(nullptr);
        EXPECT_EQ(N->cecntNoncashClc->Text(), c.Noncash);
        EXPECT_EQ(m.ceSchMOther->Text(), c.OtherTotal);
    }
}

TEST_F(ScheduleM, TheReturnsRecalculationTakesItsNoncashFigureFromScheduleM)
{
    TDm990SchM m;
    ConnectScheduleModules(*N);
    SetLine(m, {idFood, u"312"_s, u"1250000"_s, u"Fair market value"_s});
    AddOther(m, u"Pallets"_s, u"900"_s);
    N->ceGenReturnType->SetText(u"990"_s);
    // The schedule's calculation fills the calculated noncash figure, and the recalculation then
    // picks what the return shows.
    const auto recalc = [this] {
        N->CalculateAllSchedules(nullptr);
        N->RecalcAll();
    };
    recalc();
    // 1250000 from the food line plus 900 from the pallets.
    EXPECT_EQ(N->cecntNoncashClc->Text(), u"1250900"_s);
    EXPECT_EQ(N->cecntNoncash->Text(), u"1250900"_s);
    // The preparer's override still wins over the schedule.
    N->cecntNoncashOvr->SetText(u"1000000"_s);
    recalc();
    EXPECT_EQ(N->cecntNoncashClc->Text(), u"1250900"_s);
    EXPECT_EQ(N->cecntNoncash->Text(), u"1000000"_s);
}

TEST_F(ScheduleM, LinesAreFoundByIdAndOnlyEmptyOnesArePacked)
{
    TDm990SchM m;
    SetLine(m, {idFood, u"312"_s, u"1250000"_s, {}});
    SetLine(m, {idArtWork, {}, {}, u"Comparable sales"_s});
    // A row whose id was lost is no line, however it reads.
    const int lost = m.soSchM->AddRow();
    m.soSchM->GetSchItem(lost, u"Amount")->SetText(u"7"_s);
    EXPECT_EQ(m.FindLine(idFood), 0);
    EXPECT_EQ(m.FindLine(idArtWork), 1);
    EXPECT_EQ(m.FindLine(idDrugs), -1);

    m.CreateAllLines();
    // The three rows made above plus the 24 fixed lines less the two already present: 25 rows.
    ASSERT_EQ(m.soSchM->RowCount(), 3 + SchM::FixedLines - 2);
    for (int id = 0; id < SchM::FixedLines; ++id)
        EXPECT_GE(m.FindLine(TSchMID(id)), 0) << id;
    EXPECT_EQ(m.LineCell(idFood, u"Amount"), u"1250000"_s);

    m.PackAllLines();
    // The lines with a value stay, a method alone included; the lost row
    // holds an amount, so it stays for the preparer to see in the file.
    ASSERT_EQ(m.soSchM->RowCount(), 3);
    EXPECT_EQ(m.LineCell(idArtWork, u"Method"), u"Comparable sales"_s);
    EXPECT_EQ(m.LineCell(idFood, u"NumItems"), u"312"_s);
    // The drugs line's row was dropped, so LineCell finds no row and returns empty.
    EXPECT_EQ(m.LineCell(idDrugs, u"Amount"), QString());
}

TEST_F(ScheduleM, InUseOnAForm990WithPartIVLine29Or30)
{
    const struct {
        const char16_t *EZ, *Line29, *Line30;
        bool InUse;
    } cases[] = {
        {u"", u"Y", u"", true},   {u"", u"N", u"Y", true},  {u"", u"N", u"N", false},
        {u"", u"", u"", false},   {u"Y", u"Y", u"Y", false},
    };
    for (const auto& c : cases) {
        N->ceFile990EZ->SetText(QString::fromUtf16(c.EZ));
        N->cersNonCash->SetText(QString::fromUtf16(c.Line29));
        N->cersArtContributions->SetText(QString::fromUtf16(c.Line30));
        EXPECT_EQ(TDm990SchM::InputSchMGetInUse(), c.InUse)
            << QString::fromUtf16(c.EZ).toStdString() << "/" << QString::fromUtf16(c.Line29).toStdString() << "/"
            << QString::fromUtf16(c.Line30).toStdString();
    }
}

TEST_F(ScheduleM, RolloverKeepsOnlyTheAnswersOfLines31And32)
{
    TDm990SchM m;
    ConnectScheduleModules(*N);
    m.ceSchMNum8283sReceived->SetText(u"4"_s);
    m.ceSchMHoldFor3Years->SetText(u"Y"_s);
    m.ceSchMReviewNonstandard->SetText(u"Y"_s);
    m.ceSchMHired3p->SetText(u"N"_s);
    SetLine(m, {idFood, u"312"_s, u"1250000"_s, u"Fair market value"_s});
    AddOther(m, u"Pallets"_s, u"900"_s);
    // Confirms the connection set the step before it is called.
    ASSERT_TRUE(N->RolloverSteps.SchM);
    // Runs Rollover through the main module's step, as a year's rollover would.
    N->RolloverSteps.SchM();
    EXPECT_EQ(m.ceSchMNum8283sReceived->Text(), QString());
    EXPECT_EQ(m.ceSchMHoldFor3Years->Text(), QString());
    EXPECT_EQ(m.ceSchMReviewNonstandard->Text(), u"Y"_s);
    EXPECT_EQ(m.ceSchMHired3p->Text(), u"N"_s);
    EXPECT_EQ(m.soSchM->RowCount(), 0);
    EXPECT_EQ(m.soSchMOther->RowCount(), 0);
}

}  // namespace
