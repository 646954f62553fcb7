/*
 * Checks the table operations on a fresh TFixtureExempt in each test: adding, deleting, swapping,
 * sorting, packing, clearing and rolling values forward, along with what marks the file modified
 * and what moves the change clock. AddSale appends a row and writes three of its columns by name
 * through GetSchItem. Column reads one column of every row as text, in row order.
 */
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/TestModules_fixture.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class CalcTables : public ::testing::Test {
protected:
    TFixtureExempt M;
    TDmFixtureNClc& N = M.NClc;
    TCalcSchedule* Sales = N.soAssetSales;

    void AddSale(const char* desc, const char* price, const char* date = "")
    {
        const int row = Sales->AddRow();
        Sales->GetSchItem(row, u"Desc")->SetText(QString::fromUtf8(desc));
        Sales->GetSchItem(row, u"Price")->SetText(QString::fromUtf8(price));
        // The date is written even when empty; an empty text equal to the cell's value changes
        // nothing.
        Sales->GetSchItem(row, u"DateSold")->SetText(QString::fromUtf8(date));
    }
    QStringList Column(const char* name) const
    {
        QStringList out;
        for (int r = 0; r < Sales->RowCount(); ++r)
            out << Sales->GetSchItem(r, QString::fromUtf8(name))->AsText();
        return out;
    }
};

TEST_F(CalcTables, RowsComeAndGoAndMarkTheFile)
{
    EXPECT_FALSE(N.df990->Modified());
    // Appending an empty row already marks the file.
    EXPECT_EQ(Sales->AddRow(), 0);
    EXPECT_TRUE(N.df990->Modified());
    AddSale("Truck", "9000");
    AddSale("Van", "4000");
    Sales->SetCurrent(2);
    // With current 2 on "Van", deleting row 1 moves Van to row 1, and the current row follows it.
    Sales->DeleteRecord(1);
    // Row 0 is the empty row from the first AddRow.
    EXPECT_EQ(Column("Desc"), (QStringList{QString(), QStringLiteral("Van")}));
    EXPECT_EQ(Sales->Current(), 1);  // still on the Van
    EXPECT_THROW(Sales->DeleteRecord(5), ECalcError);
    EXPECT_THROW(Sales->GetSchItem(9, u"Desc"), ECalcError);
    EXPECT_THROW(Sales->GetSchItem(0, u"NoColumn"), ECalcError);
}

TEST_F(CalcTables, DeleteRecordTakesItsNestedTableAlong)
{
    TCalcSchedule* psa = N.sopsaExemptPurpose;
    for (int r = 0; r < 3; ++r) {
        psa->AddRow();
        TCalcSchedule* lines = psa->GetEmbSch(r, 0);
        lines->GetSchItem(lines->AddRow(), u"Line")->SetText(QStringLiteral("line of %1").arg(r));
    }
    psa->DeleteRecord(1);
    ASSERT_EQ(psa->RowCount(), 2);
    // Former row 2 now sits at 1 and brings its nested line with it.
    EXPECT_EQ(psa->GetEmbSch(1, 0)->GetSchItem(0, u"Line")->AsText(), QStringLiteral("line of 2"));
    EXPECT_EQ(psa->GetEmbSchCount(), 1);
}

TEST_F(CalcTables, EmptyRecordIgnoresNamedColumnsAndSeesNestedRows)
{
    TCalcSchedule* psa = N.sopsaExemptPurpose;
    psa->AddRow();
    psa->GetSchItem(0, u"Code")->SetText(QStringLiteral("A"));
    EXPECT_FALSE(psa->EmptyRecord(0));
    // The ignored name is matched without regard to case.
    EXPECT_TRUE(psa->EmptyRecord(0, {QStringLiteral("code")}));
    TCalcSchedule* lines = psa->GetEmbSch(0, 0);
    lines->GetSchItem(lines->AddRow(), u"Line")->SetText(QStringLiteral("kept"));
    EXPECT_FALSE(psa->EmptyRecord(0, {QStringLiteral("Code")}, true));
    // The nested row counts only when checkNested is true.
    EXPECT_TRUE(psa->EmptyRecord(0, {QStringLiteral("Code")}, false));
}

TEST_F(CalcTables, PackDropsOnlyEmptyRows)
{
    AddSale("", "");
    AddSale("Truck", "9000");
    AddSale("", "", "");
    AddSale("Desk", "");
    Sales->SetCurrent(3);
    Sales->Pack();
    // Rows 0 and 2 hold only blanks, so Pack drops them; "Desk" stays, since a single value keeps
    // a row.
    EXPECT_EQ(Column("Desc"), (QStringList{QStringLiteral("Truck"), QStringLiteral("Desk")}));
    EXPECT_EQ(Sales->Current(), 1);
}

TEST_F(CalcTables, SortOrdersNumbersDatesAndTextAndKeepsTheCurrentEntry)
{
    AddSale("beta", "1,000", "03/01/24");
    AddSale("Alpha", "250", "12/15/23");
    AddSale("gamma", "99", "01/02/24");
    AddSale("", "", "");
    Sales->SetCurrent(0);  // beta
    Sales->Sort(QStringLiteral("Price\t1"));
    // The empty price sorts first as kind 0, then 99, 250 and "1,000", whose comma is removed. The
    // current row follows beta to 3.
    EXPECT_EQ(Column("Desc"), (QStringList{QString(), QStringLiteral("gamma"), QStringLiteral("Alpha"), QStringLiteral("beta")}));
    EXPECT_EQ(Sales->Current(), 3);
    Sales->Sort(QStringLiteral("DateSold\t1"));
    // Dates compare by day, so 12/15/23 is expected before 01/02/24.
    EXPECT_EQ(Column("Desc"), (QStringList{QString(), QStringLiteral("Alpha"), QStringLiteral("gamma"), QStringLiteral("beta")}));
    Sales->Sort(QStringLiteral("Desc\t0"));
    // Descending flips both the text order and the kind order, so the empty row goes last.
    EXPECT_EQ(Column("Desc"), (QStringList{QStringLiteral("gamma"), QStringLiteral("beta"), QStringLiteral("Alpha"), QString()}));
    EXPECT_THROW(Sales->Sort(QStringLiteral("NoColumn\t1")), ECalcError);
}

TEST_F(CalcTables, ColumnClearingAtRollover)
{
    TCalcSchedule* emp = N.soEmpComp;
    for (int r = 0; r < 2; ++r) {
        emp->AddRow();
        emp->GetSchItem(r, u"Name")->SetText(QStringLiteral("Person %1").arg(r));
        emp->GetSchItem(r, u"Title")->SetText(QStringLiteral("Director"));
        emp->GetSchItem(r, u"Comp")->SetAmount(1000 * (r + 1));
        TCalcSchedule* j = emp->GetEmbSch(r, 0);
        j->GetSchItem(j->AddRow(), u"TotColsOrg")->SetAmount(5);
    }
    // "name" matches Name without regard to case; every other plain value in row 0 is cleared.
    emp->ClearIndexedRecord(0, {QStringLiteral("name"), QStringLiteral("Title")});
    EXPECT_EQ(emp->GetSchItem(0, u"Name")->AsText(), QStringLiteral("Person 0"));
    EXPECT_EQ(emp->GetSchItem(0, u"Comp")->AsText(), QString());
    EXPECT_EQ(emp->GetEmbSch(0, 0)->RowCount(), 1);  // nested rows stay for the caller's carry

    emp->ClearIndexedRecord(1, {QStringLiteral("Title")}, true);
    EXPECT_EQ(emp->GetSchItem(1, u"Title")->AsText(), QString());
    EXPECT_EQ(emp->GetSchItem(1, u"Comp")->AsAmount(), 2000);

    emp->KeepColumns({QStringLiteral("Name")});
    EXPECT_EQ(emp->GetSchItem(1, u"Comp")->AsText(), QString());
    EXPECT_EQ(emp->GetSchItem(1, u"Name")->AsText(), QStringLiteral("Person 1"));
    EXPECT_EQ(emp->GetEmbSch(1, 0)->RowCount(), 1);

    // soSchJ is the nested column, so its rows empty while the outer rows remain.
    emp->ClearColumns({QStringLiteral("Name"), QStringLiteral("soSchJ")});
    EXPECT_EQ(emp->GetSchItem(1, u"Name")->AsText(), QString());
    EXPECT_EQ(emp->GetEmbSch(1, 0)->RowCount(), 0);
    EXPECT_EQ(emp->RowCount(), 2);
}

TEST_F(CalcTables, BumpDatesMovesOnlyTheNamedColumns)
{
    AddSale("Truck", "9000", "02/29/24");
    Sales->GetSchItem(0, u"DateAcq")->SetText(QStringLiteral("06/30/2019"));
    AddSale("Desk", "", "");
    Sales->BumpDates({QStringLiteral("DateSold"), QStringLiteral("DateAcq"), QStringLiteral("NoColumn")});
    // The test expects the leap day to move to 02/28 and the written year width to be kept.
    EXPECT_EQ(Sales->GetSchItem(0, u"DateSold")->AsText(), QStringLiteral("02/28/25"));
    EXPECT_EQ(Sales->GetSchItem(0, u"DateAcq")->AsText(), QStringLiteral("06/30/2020"));
    // "NoColumn" is skipped without throwing, and the blank date stays blank.
    EXPECT_EQ(Sales->GetSchItem(1, u"DateSold")->AsText(), QString());
}

TEST_F(CalcTables, CreateCurrentRecordAndClearingWithItsFlag)
{
    Sales->SetCurrent(2);
    // SetCurrent accepts a row that does not exist yet, so CurrentRow is null.
    EXPECT_EQ(Sales->CurrentRow(), nullptr);
    // Rows 0 to 2 are created to reach the current row.
    Sales->CreateCurrentRecord();
    EXPECT_EQ(Sales->RowCount(), 3);
    Sales->GetSchItem(2, u"Desc")->SetText(QStringLiteral("x"));
    Sales->Clear(false);
    EXPECT_EQ(Sales->RowCount(), 3);
    EXPECT_EQ(Sales->GetSchItem(2, u"Desc")->AsText(), QString());
    Sales->Clear(true);
    EXPECT_EQ(Sales->RowCount(), 0);
}

TEST_F(CalcTables, HeaderRolloverKeepsOnlyTheListed)
{
    N.ceGenName->SetText(QStringLiteral("Acme Foundation"));
    N.ceGenEIN->SetText(QStringLiteral("12-3456789"));
    N.ceGenReturnType->SetText(QStringLiteral("990"));
    N.ioGen->Rollover({N.ceGenName, N.ceGenEIN});
    EXPECT_EQ(N.ceGenName->AsText(), QStringLiteral("Acme Foundation"));
    EXPECT_EQ(N.ceGenEIN->AsText(), QStringLiteral("12-3456789"));
    EXPECT_EQ(N.ceGenReturnType->AsText(), QString());
    // The only listed name is kept, matched here without regard to case, so the EIN is cleared.
    N.ioGen->Rollover(QStringList{QStringLiteral("CEGENNAME")});
    EXPECT_EQ(N.ceGenEIN->AsText(), QString());
    EXPECT_EQ(N.ceGenName->AsText(), QStringLiteral("Acme Foundation"));
}

TEST_F(CalcTables, OnlyRealChangesMarkTheFile)
{
    N.ceGenName->SetText(QStringLiteral("Acme"));
    N.df990->SetModified(false);
    // Same value, so nothing is marked.
    N.ceGenName->SetText(QStringLiteral("Acme"));
    N.cePg1Total->SetAmount(5);  // calculated only: no file
    EXPECT_FALSE(N.df990->Modified());
    N.ceGenName->SetText(QStringLiteral("Acme Inc"));
    EXPECT_TRUE(N.df990->Modified());
}

// What a calculation keeping sums over rows relies on: a value that changes
// stamps its row and the rows its table is nested in, and nothing else; rows
// coming, going or moving stamp the table.
TEST_F(CalcTables, ChangesStampTheirRowsAndTheRowsAbove)
{
    TCalcSchedule* psa = N.sopsaExemptPurpose;
    for (int r = 0; r < 2; ++r)
        psa->GetEmbSch(psa->AddRow(), 0)->AddRow();
    TCalcSchedule* lines = psa->GetEmbSch(1, 0);
    quint64 before = TCalcSchedule::ChangeClock();
    lines->GetSchItem(0, u"Line")->SetText(QStringLiteral("new"));
    EXPECT_GT(lines->Row(0)->Changed(), before);
    EXPECT_GT(psa->Row(1)->Changed(), before) << "the row the changed table is nested in";
    EXPECT_LE(psa->Row(0)->Changed(), before);
    // A cell change stamps rows, not the table's row clock.
    EXPECT_LE(psa->RowsChanged(), before) << "a value is no change of the rows";

    before = TCalcSchedule::ChangeClock();
    lines->GetSchItem(0, u"Line")->SetText(QStringLiteral("new"));
    // SetText returns before any tick when the text is unchanged.
    EXPECT_EQ(TCalcSchedule::ChangeClock(), before) << "the same value changes nothing";

    for (const auto& change : std::vector<std::function<void()>>{
             [&] { psa->AddRow(); }, [&] { psa->ExchangeRecords(0, 1); }, [&] { psa->DeleteRecord(0); },
             [&] { psa->Clear(false); }}) {
        before = TCalcSchedule::ChangeClock();
        change();
        EXPECT_GT(psa->RowsChanged(), before);
    }
}

}  // namespace
