#include "host/fedforms/DmSchM3.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

void AddRows(TCalcSchedule* table, const QString& column, const QStringList& amounts)
{
    for (const QString& amount : amounts) {
        const int row = table->AddRow();
        table->GetSchItem(row, column)->SetText(amount);
    }
}

// Sets one line of a part of Form 8916-A: columns (a) to (d), row 0 to 3.
void SetLine(TCalcSchedule* part, QStringView line, const QStringList& columns)
{
    TDmSchM3::CreateScheduleRecords({part});
    for (int row = 0; row < columns.size(); ++row)
        part->GetSchItem(row, line)->SetText(columns[row]);
}

QStringList LineOf(TCalcSchedule* part, QStringView line)
{
    QStringList columns;
    for (int row = 0; row < 4; ++row)
        columns << part->GetSchItem(row, line)->Text();
    return columns;
}

}  // namespace

TEST(SchM3Lists, GainsLossesAndNetOfAnEntityList)
{
    struct Case {
        QStringList Amounts;
        QString Gain, Loss, Net;
    };
    const Case cases[] = {
        {{u"100"_s, u"-40"_s, u""_s, u"25"_s, u"-10"_s}, u"125"_s, u"50"_s, u"75"_s},
        // A list of losses nets to a loss, signed.
        {{u"-300"_s, u"50"_s}, u"50"_s, u"300"_s, u"-250"_s},
        {{u"40"_s, u"-40"_s}, u"40"_s, u"40"_s, u""_s},
        {{u""_s, u"0"_s}, u""_s, u""_s, u""_s},
        // Beyond 32 bits.
        {{u"6000000000"_s, u"-2500000000"_s}, u"6000000000"_s, u"2500000000"_s, u"3500000000"_s},
    };
    for (const Case& c : cases) {
        TDmSchM3 m3;
        AddRows(m3.soM31Foreign, u"Amount"_s, c.Amounts);
        m3.CalculatePart1(nullptr);
        SCOPED_TRACE(c.Amounts.join(u',').toStdString());
        EXPECT_EQ(m3.ceM31ForeignGain->Text(), c.Gain);
        EXPECT_EQ(m3.ceM31ForeignLoss->Text(), c.Loss);
        m3.csM31Foreign->CalcTotals();
        EXPECT_EQ(m3.csM31Foreign->Net(), c.Net);
    }
}

TEST(SchM3Lists, PartOneLinesTakeEachListsFigure)
{
    TDmSchM3 m3;
    AddRows(m3.soM31US, u"Amount"_s, {u"-70"_s, u"20"_s});
    AddRows(m3.soM31ForeignDisregarded, u"Amount"_s, {u"-5"_s, u"1"_s});
    AddRows(m3.soM31Disregarded, u"Amount"_s, {u"9"_s});
    AddRows(m3.soM31EliminationAdj, u"Amount"_s, {u"-12"_s, u"2"_s});
    AddRows(m3.soM31StatementAdj, u"Amount"_s, {u"3"_s, u"-3"_s});
    m3.CalculatePart1(nullptr);
    EXPECT_EQ(m3.ceM31USGain->Text(), u"20"_s);
    EXPECT_EQ(m3.ceM31USLoss->Text(), u"70"_s);
    EXPECT_EQ(m3.ceM31ForeignDisregarded->Text(), u"-4"_s);
    EXPECT_EQ(m3.ceM31Disregarded->Text(), u"9"_s);
    EXPECT_EQ(m3.ceM31EliminationAdj->Text(), u"-10"_s);
    EXPECT_EQ(m3.ceM31StatementAdj->Text(), u""_s);
}

// A grid dialog recalculates its own list only; a page or the whole return
// recalculates every list.
TEST(SchM3Lists, ARecalculationFromOneListLeavesTheOthers)
{
    TDmSchM3 m3;
    AddRows(m3.soM31Foreign, u"Amount"_s, {u"10"_s});
    AddRows(m3.soM31US, u"Amount"_s, {u"20"_s});
    m3.CalculatePart1(m3.csM31US);
    EXPECT_EQ(m3.ceM31ForeignGain->Text(), u""_s);
    EXPECT_EQ(m3.ceM31USGain->Text(), u"20"_s);
    QObject page;
    m3.CalculatePart1(&page);
    EXPECT_EQ(m3.ceM31ForeignGain->Text(), u"10"_s);
}

TEST(SchM3Lists, FourColumnTotalsSignedAndEmptyWhereTheListHasNoColumn)
{
    TDmSchM3 m3;
    // Equity-method lists have no column (d).
    for (const auto& [a, b, c] : {std::tuple{u"100"_s, u"-30"_s, u"5"_s}, std::tuple{u"-400"_s, u""_s, u"-5"_s}}) {
        const int row = m3.soM32ForEqMeth->AddRow();
        m3.soM32ForEqMeth->GetSchItem(row, u"ColA")->SetText(a);
        m3.soM32ForEqMeth->GetSchItem(row, u"ColB")->SetText(b);
        m3.soM32ForEqMeth->GetSchItem(row, u"ColC")->SetText(c);
    }
    TclcM3IncAll& list = *m3.csM32ForEqMeth;
    list.CalcTotals();
    EXPECT_EQ(list.GetTotalColA(), u"-300"_s);
    EXPECT_EQ(list.GetTotalColB(), u"-30"_s);
    EXPECT_EQ(list.GetTotalColC(), u""_s);
    EXPECT_EQ(list.GetTotalColD(), u""_s);
    EXPECT_TRUE(list.InUse());
    EXPECT_TRUE(list.HasValues(1));
    EXPECT_THROW(list.Total(4), ECalcError);

    TclcM3IncAll& empty = *m3.csM32Worthless;
    empty.CalcTotals();
    EXPECT_FALSE(empty.InUse());
}

TEST(SchM3Lists, ATotalBeyondTheAmountRangeIsRefused)
{
    TDmSchM3 m3;
    AddRows(m3.soM32OtherDiff, u"ColA"_s, {u"9223372036854775807"_s, u"1"_s});
    EXPECT_THROW(m3.csM32OtherDiff->CalcTotals(), ECalcError);
}

TEST(Form8916A, ColumnDAndTotalsOfEachPart)
{
    TDmSchM3 m3;
    SetLine(m3.so8916ACOG, u"CostFlow", {u"1000"_s, u"-100"_s, u"50"_s, u"7"_s});
    SetLine(m3.so8916ACOG, u"Depreciation", {u""_s, u"200"_s, u""_s, u""_s});
    // Items with no differences: (d) is (a), whatever (b) and (c) hold.
    SetLine(m3.so8916ACOG, u"OtherNoDiff", {u"300"_s, u""_s, u""_s, u""_s});
    SetLine(m3.so8916AIntInc, u"TaxExempt", {u"80"_s, u""_s, u"-80"_s, u""_s});
    m3.Calc8916A();
    EXPECT_EQ(LineOf(m3.so8916ACOG, u"CostFlow"), (QStringList{u"1000"_s, u"-100"_s, u"50"_s, u"950"_s}));
    EXPECT_EQ(LineOf(m3.so8916ACOG, u"Depreciation"), (QStringList{u""_s, u"200"_s, u""_s, u"200"_s}));
    EXPECT_EQ(LineOf(m3.so8916ACOG, u"OtherNoDiff"), (QStringList{u"300"_s, u""_s, u""_s, u"300"_s}));
    EXPECT_EQ(LineOf(m3.so8916ACOG, u"Total"), (QStringList{u"1300"_s, u"100"_s, u"50"_s, u"1450"_s}));
    EXPECT_EQ(LineOf(m3.so8916AIntInc, u"TaxExempt"), (QStringList{u"80"_s, u""_s, u"-80"_s, u"0"_s}));
    EXPECT_EQ(LineOf(m3.so8916AIntInc, u"Total"), (QStringList{u"80"_s, u""_s, u"-80"_s, u""_s}));
    // A part the preparer never opened stays without rows.
    EXPECT_EQ(m3.so8916AIntExp->RowCount(), 0);
}

// Part I line 6 takes the totals of its statement of other items in the
// columns the preparer left empty; a typed column stands, even at 0, and
// what the preparer typed is never written over.
TEST(Form8916A, Line6TakesItsStatementsTotalsWhereNotTyped)
{
    struct Case {
        const char* What;
        QStringList Typed;                  // line 6, columns (a) to (c)
        std::vector<QStringList> Statement;  // rows of (a) to (d)
        QStringList Line6;                  // as the form takes it, (a) to (d)
        QStringList Total;                  // line 8, (a) to (d)
    };
    const Case cases[] = {
        {"nothing typed",
         {u""_s, u""_s, u""_s},
         {{u"300"_s, u"20"_s, u""_s, u"320"_s}, {u"-50"_s, u""_s, u""_s, u"-50"_s}},
         {u"250"_s, u"20"_s, u""_s, u"270"_s},
         {u"1250"_s, u"20"_s, u""_s, u"1270"_s}},
        {"(a) typed, (b) typed as 0",
         {u"900"_s, u"0"_s, u""_s},
         {{u"300"_s, u"20"_s, u"-5"_s, u"315"_s}},
         {u"900"_s, u"0"_s, u"-5"_s, u"895"_s},
         {u"1900"_s, u""_s, u"-5"_s, u"1895"_s}},
        {"no statement",
         {u"40"_s, u""_s, u""_s},
         {},
         {u"40"_s, u""_s, u""_s, u"40"_s},
         {u"1040"_s, u""_s, u""_s, u"1040"_s}},
    };
    const QStringView StatementColumns[4] = {u"ColA", u"ColB", u"ColC", u"ColD"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TDmSchM3 m3;
        SetLine(m3.so8916ACOG, u"CostFlow", {u"1000"_s});
        SetLine(m3.so8916ACOG, u"OtherDiff", c.Typed);
        for (const QStringList& item : c.Statement) {
            const int row = m3.so8916AOtherDiff->AddRow();
            m3.so8916AOtherDiff->GetSchItem(row, u"Description")->SetText(u"Freight"_s);
            for (int column = 0; column < 4; ++column)
                m3.so8916AOtherDiff->GetSchItem(row, StatementColumns[column])->SetText(item[column]);
        }
        m3.Calc8916A();
        QStringList line6;
        for (int row = 0; row < 4; ++row)
            line6 << m3.Figure8916A(m3.so8916ACOG, row, u"OtherDiff")->Text();
        EXPECT_EQ(line6, c.Line6);
        EXPECT_EQ(LineOf(m3.so8916ACOG, u"OtherDiff").mid(0, 3), c.Typed) << "the typed columns as typed";
        EXPECT_EQ(LineOf(m3.so8916ACOG, u"Total"), c.Total);
        // Recalculated, the line follows a changed statement and nothing else.
        m3.Calc8916A();
        EXPECT_EQ(LineOf(m3.so8916ACOG, u"Total"), c.Total);
    }

    // A statement alone makes Part I: line 6 holds its totals.
    TDmSchM3 m3;
    EXPECT_FALSE(m3.Has8916A());
    const int row = m3.so8916AOtherDiff->AddRow();
    m3.so8916AOtherDiff->GetSchItem(row, u"ColB")->SetText(u"-700"_s);
    EXPECT_TRUE(m3.Has8916A());
    m3.Calc8916A();
    EXPECT_EQ(LineOf(m3.so8916ACOG, u"Total"), (QStringList{u""_s, u"-700"_s, u""_s, u"-700"_s}));
    EXPECT_EQ(m3.ce8916AOtherDiffB->Text(), u"-700"_s);
    EXPECT_EQ(LineOf(m3.so8916ACOG, u"OtherDiff"), (QStringList{u""_s, u""_s, u""_s, u"-700"_s}));
}

TEST(SchM3Rollover, ListsKeepTheirEntitiesAndLoseTheYearsFigures)
{
    TDmSchM3 m3;
    const int foreign = m3.soM31Foreign->AddRow();
    m3.soM31Foreign->GetSchItem(foreign, u"Entity")->SetText(u"Lisbon Holdings Lda"_s);
    m3.soM31Foreign->GetSchItem(foreign, u"EIN")->SetText(u"98-7654321"_s);
    m3.soM31Foreign->GetSchItem(foreign, u"Amount")->SetText(u"5000"_s);
    AddRows(m3.soM31US, u"Amount"_s, {u"70"_s});  // a row of nothing but a figure goes
    const int equity = m3.soM32USEqMeth->AddRow();
    m3.soM32USEqMeth->GetSchItem(equity, u"Description")->SetText(u"Ridge Terminal LLC"_s);
    m3.soM32USEqMeth->GetSchItem(equity, u"EntityType")->SetText(u"C"_s);
    m3.soM32USEqMeth->GetSchItem(equity, u"ColA")->SetText(u"900"_s);
    const int adj = m3.soM31EliminationAdj->AddRow();
    m3.soM31EliminationAdj->GetSchItem(adj, u"Description")->SetText(u"Management fees"_s);
    m3.soM31EliminationAdj->GetSchItem(adj, u"Amount")->SetText(u"-40"_s);
    SetLine(m3.so8916AIntExp, u"Hybrid", {u"10"_s});
    m3.ceM3IncStmtAssets->SetText(u"120000000"_s);
    // The class of stock held stays; the shares and the part of the class
    // held are the year's end, to be entered again.
    const int partnership = m3.soM32ForPships->AddRow();
    m3.soM32ForPships->GetSchItem(partnership, u"Description")->SetText(u"Rhein Draht KG"_s);
    m3.soM32ForPships->GetSchItem(partnership, u"ProfitPer")->SetText(u"40"_s);
    m3.soM32ForPships->GetSchItem(partnership, u"LossPer")->SetText(u"35"_s);
    const int payer = m3.soM32Div10per->AddRow();
    m3.soM32Div10per->GetSchItem(payer, u"Description")->SetText(u"Bolt Sub Inc"_s);
    m3.soM32Div10per->GetSchItem(payer, u"ClassOfStock")->SetText(u"C"_s);
    m3.soM32Div10per->GetSchItem(payer, u"PercentageOfClass")->SetText(u"80"_s);

    m3.Rollover();

    ASSERT_EQ(m3.soM32ForPships->RowCount(), 1);
    EXPECT_EQ(m3.soM32ForPships->GetSchItem(0, u"Description")->Text(), u"Rhein Draht KG"_s);
    EXPECT_EQ(m3.soM32ForPships->GetSchItem(0, u"ProfitPer")->Text(), u""_s);
    EXPECT_EQ(m3.soM32ForPships->GetSchItem(0, u"LossPer")->Text(), u""_s);
    ASSERT_EQ(m3.soM32Div10per->RowCount(), 1);
    EXPECT_EQ(m3.soM32Div10per->GetSchItem(0, u"ClassOfStock")->Text(), u"C"_s);
    EXPECT_EQ(m3.soM32Div10per->GetSchItem(0, u"PercentageOfClass")->Text(), u""_s);

    ASSERT_EQ(m3.soM31Foreign->RowCount(), 1);
    EXPECT_EQ(m3.soM31Foreign->GetSchItem(0, u"Entity")->Text(), u"Lisbon Holdings Lda"_s);
    EXPECT_EQ(m3.soM31Foreign->GetSchItem(0, u"EIN")->Text(), u"98-7654321"_s);
    EXPECT_EQ(m3.soM31Foreign->GetSchItem(0, u"Amount")->Text(), u""_s);
    EXPECT_EQ(m3.soM31US->RowCount(), 0);
    ASSERT_EQ(m3.soM32USEqMeth->RowCount(), 1);
    EXPECT_EQ(m3.soM32USEqMeth->GetSchItem(0, u"EntityType")->Text(), u"C"_s);
    EXPECT_EQ(m3.soM32USEqMeth->GetSchItem(0, u"ColA")->Text(), u""_s);
    ASSERT_EQ(m3.soM31EliminationAdj->RowCount(), 1);
    EXPECT_EQ(m3.soM31EliminationAdj->GetSchItem(0, u"Amount")->Text(), u""_s);
    EXPECT_EQ(m3.so8916AIntExp->RowCount(), 0);
    EXPECT_EQ(m3.ceM3IncStmtAssets->Text(), u""_s);
}

// Parts II and III rest on Part I: a return not filing Part I files
// neither, whatever its Part II page answers.
TEST(SchM3Parts, PartsTwoAndThreeGoOnlyWithPartOne)
{
    TDmSchM3 m3;
    const struct {
        bool Part1, Part2, UsingPart1, UsingPart2;
    } cases[] = {{false, false, false, false}, {true, false, true, false}, {true, true, true, true},
                 {false, true, false, false}};
    for (const auto& c : cases) {
        m3.SetUsingM3(c.Part1, c.Part2);
        EXPECT_EQ(m3.UsingM3Part1(), c.UsingPart1) << c.Part1 << c.Part2;
        EXPECT_EQ(m3.UsingM3Part2(), c.UsingPart2) << c.Part1 << c.Part2;
    }
}
