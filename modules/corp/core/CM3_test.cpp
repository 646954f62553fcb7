/*
 * Tests the corporate Schedule M-3 calculations on a TDmCClc return. Most tests use the M3Return
 * fixture, which puts a federal TDmSchM3 module beside the return. The fixture writes Part II and
 * III lines through their four transposed rows, one per column, and reads them back the same way;
 * AddRow appends rows to the detail lists by column name. Each test sets entries, runs CalcM3,
 * CalculateAllSchedules or one calculator's CalcTotals, and compares the text the cells then hold,
 * so blank and "0" are told apart throughout. Several amounts pass 2^31 to cover 64-bit sums.
 */
#include "modules/corp/core/CM3.h"

#include "host/fedforms/DmSchM3.h"
#include "host/runtime/calc/CalcFileBytes.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/DmCCalc.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A corporation with the federal Schedule M-3 module beside it, filing M-3.
struct M3Return {
    TDmSchM3 m3;
    TDmCClc dm;
    // Total assets of 25,000,000 make the return a required M-3 filer, since the first case table
    // puts the threshold at 10,000,000, so CalcM3 computes every part.
    M3Return()
    {
        dm.SetReturnYear(2023);
        dm.cePg4TotAssetsD->SetText(u"25000000"_s);
    }
    // Cell of one column of a Part II or III line: rows 0 to 3 are the columns (a) to (d).
    ICalcElement* P2(int row, QStringView line) { return dm.soM3Part2->GetSchItem(row, line); }
    ICalcElement* P3(int row, QStringView line) { return dm.soM3Part3->GetSchItem(row, line); }
    // A line of Part II or III: its cells in the columns (a) to (d).
    static void SetLine(TCalcSchedule* part, QStringView line, const QStringList& columns)
    {
        // Called on every write; it makes the part's four column rows (the records test finds four
        // rows after it), and the grid test shows that lines written earlier survive later calls.
        // A list shorter than four leaves the later columns as they were, so {a, b, c} leaves (d)
        // unset.
        TDmSchM3::CreateScheduleRecords({part});
        for (int row = 0; row < columns.size(); ++row)
            part->GetSchItem(row, line)->SetText(columns[row]);
    }
    // Always reads all four columns, so a blank cell appears as an empty string in the compared
    // list.
    static QStringList LineOf(TCalcSchedule* part, QStringView line)
    {
        QStringList columns;
        for (int row = 0; row < 4; ++row)
            columns << part->GetSchItem(row, line)->Text();
        return columns;
    }
    void SetP2(QStringView line, const QStringList& columns) { SetLine(dm.soM3Part2, line, columns); }
    void SetP3(QStringView line, const QStringList& columns) { SetLine(dm.soM3Part3, line, columns); }
    QStringList P2Line(QStringView line) { return LineOf(dm.soM3Part2, line); }
    QStringList P3Line(QStringView line) { return LineOf(dm.soM3Part3, line); }
};

// Appends one row to a detail list and fills only the named columns; the rest stay blank.
void AddRow(TCalcSchedule* table, std::initializer_list<std::pair<QStringView, QString>> cells)
{
    const int row = table->AddRow();
    for (const auto& [column, value] : cells)
        table->GetSchItem(row, column)->SetText(value);
}

}  // namespace

TEST(SchM3Filing, TotalAssetsVoluntaryFilingAndTheScheduleM1Alternative)
{
    struct Case {
        const char* Assets;
        bool Voluntary, UseM1;
        bool Must, IsVoluntary, Qualifies, ReportOnM1;
    };
    // The rows give the rules. Assets of 10,000,000 or more must file, and the voluntary flag
    // counts only for a non-filer. The M-1 alternative qualifies any M-3 filer, required or
    // voluntary, with assets below 50,000,000; blank assets count as below every threshold.
    // ReportM3onM1 needs both the qualification and the election.
    const Case cases[] = {
        {"9999999", false, false, false, false, false, false},
        {"9999999", true, false, false, true, true, false},
        {"9999999", true, true, false, true, true, true},
        // The election means nothing to a corporation that files no M-3.
        {"9999999", false, true, false, false, false, false},
        {"10000000", false, false, true, false, true, false},
        {"10000000", true, true, true, false, true, true},
        {"10000001", false, true, true, false, true, true},
        {"49999999", false, true, true, false, true, true},
        {"50000000", false, true, true, false, false, false},
        {"50000000", true, true, true, false, false, false},
        {"", true, false, false, true, true, false},
        {"6000000000", false, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        // A fresh return per case, so no flag carries over from the previous row.
        TDmCClc dm;
        dm.cePg4TotAssetsD->SetText(QString::fromLatin1(c.Assets));
        if (c.Voluntary)
            dm.ceGenVoluntaryM3->SetBoolean(true);
        if (c.UseM1)
            dm.ceM31UseSchM1->SetBoolean(true);
        SCOPED_TRACE(c.Assets);
        SCOPED_TRACE(c.Voluntary ? "voluntary" : "not voluntary");
        SCOPED_TRACE(c.UseM1 ? "M-1 elected" : "no election");
        EXPECT_EQ(dm.MustFileM3(), c.Must);
        EXPECT_EQ(dm.VoluntaryM3Filer(), c.IsVoluntary);
        EXPECT_EQ(dm.QualifiesToReportM3onM1(), c.Qualifies);
        EXPECT_EQ(dm.ReportM3onM1(), c.ReportOnM1);
    }
}

TEST(SchM3PartI, WhichIncomeStatementTheAnswersName)
{
    struct Case {
        const char *SEC10K, *Audited, *IncomeStatement;
        bool Statement, BooksOnly, Unanswered;
    };
    // The three answers are read in order, and a blank stops the chain as unanswered. A Y to the
    // 10-K or audited question names a statement. N to both lets the income-statement answer
    // decide: Y for a statement, N for books only.
    const Case cases[] = {
        {"", "Y", "Y", false, false, true},
        {"Y", "", "", true, false, false},
        {"N", "", "Y", false, false, true},
        {"N", "Y", "", true, false, false},
        {"N", "N", "", false, false, true},
        {"N", "N", "N", false, true, false},
        {"N", "N", "Y", true, false, false},
    };
    for (const Case& c : cases) {
        TDmCClc dm;
        dm.ceM31FileSEC10K->SetText(QString::fromLatin1(c.SEC10K));
        dm.ceM31AuditedIncome->SetText(QString::fromLatin1(c.Audited));
        dm.ceM31IncomeStatement->SetText(QString::fromLatin1(c.IncomeStatement));
        // The outputs start true, so each case proves that GetM3Part1Enabled also writes false
        // where it should.
        bool statement = true, booksOnly = true, unanswered = true;
        dm.GetM3Part1Enabled(statement, booksOnly, unanswered);
        SCOPED_TRACE(std::string(c.SEC10K) + "/" + c.Audited + "/" + c.IncomeStatement);
        EXPECT_EQ(statement, c.Statement);
        EXPECT_EQ(booksOnly, c.BooksOnly);
        EXPECT_EQ(unanswered, c.Unanswered);
    }
}

// Lines 4 to 11 of Part I: the statement's income moved to the includible
// corporations, then the adjustments.
TEST(SchM3PartI, NetIncomeReconciliation)
{
    struct Case {
        const char *SEC10K, *Audited, *IncomeStatement, *Override;
        QString Calculated, NetIncome, OtherAdj;
    };
    // 1,000,000 of statement income; nonincludible foreign entities 30,000
    // of income and 4,000 of loss, U.S. ones 20,000 and 6,000; 7c 5,000,
    // 7a -1,500, 7b 2,500, 8 -700, 9 300; 10a 1,000, 10b -200, 10c 50.
    const Case cases[] = {
        {"Y", "", "", "", u"966450"_s, u"966450"_s, u"850"_s},
        {"N", "Y", "", "", u"966450"_s, u"966450"_s, u"850"_s},
        {"N", "N", "Y", "", u"966450"_s, u"966450"_s, u"850"_s},
        // Books only: the books' income and the three adjustment totals.
        {"N", "N", "N", "", u"1000850"_s, u"1000850"_s, u"850"_s},
        {"N", "N", "N", "990000", u"1000850"_s, u"990000"_s, u"850"_s},
        // No answer, no income: the override waits for one.
        {"N", "", "", "990000", u""_s, u""_s, u"850"_s},
    };
    for (const Case& c : cases) {
        M3Return r;
        TDmCClc& dm = r.dm;
        dm.ceM31FileSEC10K->SetText(QString::fromLatin1(c.SEC10K));
        dm.ceM31AuditedIncome->SetText(QString::fromLatin1(c.Audited));
        dm.ceM31IncomeStatement->SetText(QString::fromLatin1(c.IncomeStatement));
        dm.ceM31NetIncomeOvr->SetText(QString::fromLatin1(c.Override));
        dm.ceM31StatementIncome->SetText(u"1000000"_s);
        AddRow(r.m3.soM31Foreign, {{u"Amount", u"30000"_s}});
        AddRow(r.m3.soM31Foreign, {{u"Amount", u"-4000"_s}});
        AddRow(r.m3.soM31US, {{u"Amount", u"20000"_s}});
        AddRow(r.m3.soM31US, {{u"Amount", u"-6000"_s}});
        // soM31Corp belongs to the return, not the federal module; its gains and losses are
        // totaled apart, the loss shown positive: 6000 and 1000, net 5000.
        AddRow(dm.soM31Corp, {{u"Amount", u"6000"_s}});
        AddRow(dm.soM31Corp, {{u"Amount", u"-1000"_s}});
        AddRow(r.m3.soM31ForeignDisregarded, {{u"Amount", u"-1500"_s}});
        AddRow(r.m3.soM31Disregarded, {{u"Amount", u"2500"_s}});
        AddRow(r.m3.soM31EliminationAdj, {{u"Amount", u"-700"_s}});
        AddRow(r.m3.soM31StatementAdj, {{u"Amount", u"300"_s}});
        AddRow(dm.soM31DivAdj, {{u"Net", u"1000"_s}});
        AddRow(dm.soM31AcctAdj, {{u"Amount", u"-200"_s}});
        AddRow(dm.soM31OtherAdj, {{u"Amount", u"50"_s}});
        dm.CalculateAllSchedules(nullptr);
        dm.CalcM3();
        SCOPED_TRACE(std::string(c.SEC10K) + "/" + c.Audited + "/" + c.IncomeStatement + " override " + c.Override);
        EXPECT_EQ(dm.ceM31CorpGain->Text(), u"6000"_s);
        EXPECT_EQ(dm.ceM31CorpLoss->Text(), u"1000"_s);
        EXPECT_EQ(dm.ceM31CorpTotal->Text(), u"5000"_s);
        EXPECT_EQ(dm.ceM31OtherAdj->Text(), c.OtherAdj);
        EXPECT_EQ(dm.ceM31NetIncomeClc->Text(), c.Calculated);
        EXPECT_EQ(dm.ceM31NetIncome->Text(), c.NetIncome);
        // The override is the preparer's and stays.
        EXPECT_EQ(dm.ceM31NetIncomeOvr->Text(), QString::fromLatin1(c.Override));
    }
}

TEST(SchM3PartI, NothingIsComputedForAReturnWithoutScheduleM3)
{
    TDmCClc dm;  // no federal M-3 module either: it is not needed
    dm.cePg4TotAssetsD->SetText(u"200000"_s);
    dm.ceM31NetIncome->SetText(u"5"_s);
    // Assets of 200,000 are below the 10,000,000 threshold, so CalcM3 leaves the entered net
    // income alone and creates no Part II rows.
    dm.CalcM3();
    EXPECT_EQ(dm.ceM31NetIncome->Text(), u"5"_s);
    EXPECT_EQ(dm.soM3Part2->RowCount(), 0);

    // A filer's schedule needs the federal module's lines: refused, not zero.
    dm.cePg4TotAssetsD->SetText(u"20000000"_s);
    EXPECT_THROW(dm.CalcM3(), ECalcError);
}

TEST(SchM3PartII, ColumnDOfEachKindOfLine)
{
    struct Case {
        QStringView Line;
        QStringList Entered, Expected;
    };
    const Case cases[] = {
        // (d) is (a) + (b) + (c) where the form adds them.
        {u"Hedging", {u"100"_s, u"-20"_s, u"5"_s, u"999"_s}, {u"100"_s, u"-20"_s, u"5"_s, u"85"_s}},
        {u"Hedging", {u""_s, u"-20"_s, u"5"_s, u"999"_s}, {u""_s, u"-20"_s, u"5"_s, u""_s}},
        {u"USDividends", {u"0"_s, u""_s, u""_s, u""_s}, {u"0"_s, u""_s, u""_s, u"0"_s}},
        // The preparer's (d) of a line the form leaves to the return.
        {u"GrossCapGain", {u""_s, u"10"_s, u""_s, u"4000"_s}, {u""_s, u"10"_s, u""_s, u"4000"_s}},
        {u"CapLossCF", {u""_s, u""_s, u""_s, u"-600"_s}, {u""_s, u""_s, u""_s, u"-600"_s}},
        // No (d) on the form.
        {u"ForeignEquityMethod", {u"50"_s, u"-50"_s, u""_s, u"7"_s}, {u"50"_s, u"-50"_s, u""_s, u""_s}},
        {u"IncomeOnSale", {u"50"_s, u""_s, u""_s, u""_s}, {u"50"_s, u""_s, u""_s, u""_s}},
        // (d) from a detail list or Form 8916-A: untouched.
        {u"USpshipIncome", {u"300"_s, u"20"_s, u""_s, u"310"_s}, {u"300"_s, u"20"_s, u""_s, u"310"_s}},
        {u"CostOfGoods", {u"-800"_s, u""_s, u""_s, u"-750"_s}, {u"-800"_s, u""_s, u""_s, u"-750"_s}},
    };
    for (const Case& c : cases) {
        M3Return r;
        r.SetP2(c.Line, c.Entered);
        // Only Part II's calculator runs here, so the cases isolate its column (d) rules. A blank
        // (a) leaves (d) blank even when (b) and (c) hold figures, an entered 0 gives a (d) of 0,
        // and a (d) entered on an added line is overwritten: 999 becomes 85.
        r.dm.csM3Part2->CalcTotals();
        SCOPED_TRACE((c.Line.toString() + u' ' + c.Entered.join(u',')).toStdString());
        EXPECT_EQ(r.P2Line(c.Line), c.Expected);
    }
}

TEST(SchM3PartII, ColumnTotalsWithPartIIIAndItemsWithoutDifferences)
{
    M3Return r;
    r.SetP2(u"Hedging", {u"100"_s, u"-20"_s, u"5"_s});
    r.SetP2(u"GrossCapGain", {u""_s, u""_s, u""_s, u"4000000000"_s});
    r.SetP2(u"USpshipIncome", {u"300"_s, u"20"_s, u""_s, u"320"_s});
    r.SetP2(u"OtherNoDiff", {u"5000"_s, u""_s, u""_s, u"1"_s});
    r.SetP3(u"Meals", {u"300"_s, u""_s, u"-150"_s});
    r.SetP3(u"CurrUS", {u"900"_s, u""_s, u""_s});  // federal income tax: no (d)
    r.SetP3(u"CharLimit", {u""_s, u""_s, u""_s, u"-25"_s});
    r.dm.ceM31FileSEC10K->SetText(u"N"_s);
    r.dm.ceM31AuditedIncome->SetText(u"N"_s);
    r.dm.ceM31IncomeStatement->SetText(u"N"_s);
    r.dm.ceM31StatementIncome->SetText(u"4200"_s);
    r.dm.cePg1BeforeNetOpLoss->SetText(u"4000005230"_s);
    r.dm.CalcM3();

    EXPECT_EQ(r.P3Line(u"Meals"), (QStringList{u"300"_s, u""_s, u"-150"_s, u"150"_s}));
    EXPECT_EQ(r.P3Line(u"CurrUS"), (QStringList{u"900"_s, u""_s, u""_s, u""_s}));
    EXPECT_EQ(r.P3Line(u"Total"), (QStringList{u"1200"_s, u"0"_s, u"-150"_s, u"125"_s}));
    // Part III's totals enter Part II as deductions.
    EXPECT_EQ(r.P2Line(u"FromPart3"), (QStringList{u"-1200"_s, u"0"_s, u"150"_s, u"-125"_s}));
    EXPECT_EQ(r.P2Line(u"Subtotal"), (QStringList{u"400"_s, u"0"_s, u"5"_s, u"4000000405"_s}));
    // OtherNoDiff copies (a) into (d), replacing the entered 1.
    EXPECT_EQ(r.P2Line(u"OtherNoDiff"), (QStringList{u"5000"_s, u""_s, u""_s, u"5000"_s}));
    EXPECT_EQ(r.P2Line(u"Total"), (QStringList{u"4200"_s, u"0"_s, u"155"_s, u"4000005280"_s}));
    // Line 30 (a) agrees with Part I line 11; (d) is 50 short of page 1.
    EXPECT_EQ(r.dm.ceM31NetIncome->Text(), u"4200"_s);
    EXPECT_EQ(r.dm.ceM32ToBalanceA->Text(), u"0"_s);
    EXPECT_EQ(r.dm.ceM32ToBalanceD->Text(), u"-50"_s);
}

TEST(SchM3PartII, LineThirtyAgreesWithTheIncomePerTheReturn)
{
    struct Case {
        QString BeforeNol, ToBalanceD;
    };
    const Case cases[] = {{u"85"_s, u"0"_s}, {u"100"_s, u"15"_s}, {u"-15"_s, u"-100"_s}, {u""_s, u"-85"_s}};
    for (const Case& c : cases) {
        M3Return r;
        r.SetP2(u"Hedging", {u"100"_s, u"-20"_s, u"5"_s});
        r.dm.cePg1BeforeNetOpLoss->SetText(c.BeforeNol);
        r.dm.CalcM3();
        SCOPED_TRACE(c.BeforeNol.toStdString());
        EXPECT_EQ(r.P2(3, u"Total")->Text(), u"85"_s);
        EXPECT_EQ(r.dm.ceM32ToBalanceD->Text(), c.ToBalanceD);
    }
}

TEST(SchM3PartII, FormEightNineSixteenAFillsInterestAndCostOfGoods)
{
    M3Return r;
    TDmSchM3& m3 = r.m3;
    // The Form 8916-A lists are transposed too: row 0 is column (a), row 1 is (b) and row 2 is
    // (c), as the expected lines show.
    TDmSchM3::CreateScheduleRecords({m3.so8916ACOG, m3.so8916AIntExp});
    m3.so8916ACOG->GetSchItem(0, u"CostFlow")->SetText(u"7000"_s);
    m3.so8916ACOG->GetSchItem(1, u"CostFlow")->SetText(u"-500"_s);
    m3.so8916AIntExp->GetSchItem(0, u"OtherInterest")->SetText(u"250"_s);
    m3.so8916AIntExp->GetSchItem(2, u"OtherInterest")->SetText(u"-50"_s);
    // Interest income without a Form 8916-A part keeps the preparer's line.
    r.SetP2(u"InterestInc", {u"40"_s, u""_s, u""_s, u"40"_s});
    r.dm.CalcM3();
    // Cost of goods enters Part II with its sign reversed, as a deduction: 7000 and -500 become
    // -7000 and 500, with (d) -6500. Interest expense keeps its sign in Part III and reaches the
    // Part II total reversed through Part III's total: (a) -7000 + 40 - 250 = -7210.
    EXPECT_EQ(r.P2Line(u"CostOfGoods"), (QStringList{u"-7000"_s, u"500"_s, u""_s, u"-6500"_s}));
    EXPECT_EQ(r.P3Line(u"InterestExp"), (QStringList{u"250"_s, u""_s, u"-50"_s, u"200"_s}));
    EXPECT_EQ(r.P2Line(u"InterestInc"), (QStringList{u"40"_s, u""_s, u""_s, u"40"_s}));
    EXPECT_EQ(r.P2Line(u"Total"), (QStringList{u"-7210"_s, u"500"_s, u"50"_s, u"-6660"_s}));
}

TEST(SchM3Lists, DividendAdjustmentsAndColumnBToDTotalsKeepTheirSign)
{
    struct Case {
        QStringList ColB, ColC, ColD;
        QString TotB, TotC, TotD;
        bool InUse;
    };
    const Case cases[] = {
        // A negative inclusion is shown with its sign, not dropped.
        {{u"-300"_s, u"100"_s}, {u"50"_s, u""_s}, {u""_s, u"-5"_s}, u"-200"_s, u"50"_s, u"-5"_s, true},
        {{u"40"_s, u"-40"_s}, {u""_s, u""_s}, {u"0"_s, u""_s}, u""_s, u""_s, u""_s, false},
        {{u"7000000000"_s}, {u""_s}, {u""_s}, u"7000000000"_s, u""_s, u""_s, true},
    };
    // Case two sums to zero in every column, so each total is blank and InUse is false even though
    // the list has rows. Case three passes 2^31.
    for (const Case& c : cases) {
        TDmCClc dm;
        for (int i = 0; i < c.ColB.size(); ++i)
            AddRow(dm.soM32QEF, {{u"ColB", c.ColB[i]}, {u"ColC", c.ColC[i]}, {u"ColD", c.ColD[i]}});
        dm.csM32QEF->CalcTotals();
        SCOPED_TRACE(c.ColB.join(u',').toStdString());
        EXPECT_EQ(dm.csM32QEF->ColBTotal(), c.TotB);
        EXPECT_EQ(dm.csM32QEF->ColCTotal(), c.TotC);
        EXPECT_EQ(dm.csM32QEF->ColDTotal(), c.TotD);
        EXPECT_EQ(dm.csM32QEF->InUse(), c.InUse);
    }

    TDmCClc dm;
    AddRow(dm.soM31DivAdj, {{u"Net", u"-9000"_s}});
    AddRow(dm.soM31DivAdj, {{u"Net", u"2500"_s}});
    // CalculateAllSchedules totals soM31DivAdj: -9000 + 2500 = -6500 lands in ceM31DivAdj.
    dm.CalculateAllSchedules(nullptr);
    EXPECT_EQ(dm.ceM31DivAdj->Text(), u"-6500"_s);
}

// Table 1 of the grids: which source list writes which rows of which line.
TEST(SchM3Grids, EachSourceWritesItsRows)
{
    M3Return r;
    TDmCClc& dm = r.dm;
    TDmSchM3& m3 = r.m3;
    // Writes base to base+3 into ColA to ColD of a new row and skips any column the list lacks,
    // where IndexOf gives -1. A list without ColA, like the QEF one, therefore leaves row 0 of its
    // line at x.
    const auto fill = [](TCalcSchedule* list, int base) {
        const int row = list->AddRow();
        for (int c = 0; c < 4; ++c)
            if (const int column = list->Def().IndexOf(QStringList{u"ColA"_s, u"ColB"_s, u"ColC"_s, u"ColD"_s}[c]);
                column >= 0)
                list->GetSchItem(row, column)->SetText(QString::number(base + c));
    };
    struct Case {
        QStringView Line;
        TCalcSchedule* List;
        int Base;
        QStringList Expected;
    };
    const Case part2[] = {
        {u"ForeignEquityMethod", m3.soM32ForEqMeth, 10, {u"10"_s, u"11"_s, u"12"_s, u"x"_s}},
        {u"GrossForeignDist", dm.soM32GrossForDistrib, 20, {u"20"_s, u"21"_s, u"22"_s, u"x"_s}},
        {u"USEquityMethod", m3.soM32USEqMeth, 30, {u"30"_s, u"31"_s, u"32"_s, u"x"_s}},
        {u"MinorityInterest", dm.soM32MinorityInterest, 40, {u"40"_s, u"41"_s, u"42"_s, u"x"_s}},
        {u"QEF", dm.soM32QEF, 50, {u"x"_s, u"51"_s, u"52"_s, u"53"_s}},
        {u"Sec78GrossUp", dm.soM32Sec78, 60, {u"x"_s, u"61"_s, u"62"_s, u"63"_s}},
        {u"GrossForeignDiv", m3.soM32GrossForDiv, 70, {u"70"_s, u"71"_s, u"72"_s, u"73"_s}},
        {u"USDividendsVoteStock", m3.soM32Div10per, 80, {u"80"_s, u"81"_s, u"82"_s, u"83"_s}},
        {u"USpshipIncome", m3.soM32USpships, 90, {u"90"_s, u"91"_s, u"92"_s, u"93"_s}},
        {u"ForeignPshipIncome", m3.soM32ForPships, 100, {u"100"_s, u"101"_s, u"102"_s, u"103"_s}},
        {u"PassThruIncome", m3.soM32OtherPassThru, 110, {u"110"_s, u"111"_s, u"112"_s, u"113"_s}},
        {u"WorthlessStock", m3.soM32Worthless, 120, {u"x"_s, u"121"_s, u"122"_s, u"123"_s}},
        {u"OtherDiff", m3.soM32OtherDiff, 130, {u"130"_s, u"131"_s, u"132"_s, u"133"_s}},
    };
    const Case part3[] = {
        {u"RandD", m3.soM33RandD, 140, {u"140"_s, u"141"_s, u"142"_s, u"143"_s}},
        {u"Sec118", m3.soM33Sec118, 150, {u"150"_s, u"151"_s, u"152"_s, u"153"_s}},
        {u"OtherDiff", m3.soM33OtherDiff, 160, {u"160"_s, u"161"_s, u"162"_s, u"163"_s}},
    };
    // "x" marks a row the source never writes.
    for (const Case& c : part2) {
        r.SetP2(c.Line, {u"x"_s, u"x"_s, u"x"_s, u"x"_s});
        fill(c.List, c.Base);
    }
    for (const Case& c : part3) {
        r.SetP3(c.Line, {u"x"_s, u"x"_s, u"x"_s, u"x"_s});
        fill(c.List, c.Base);
    }
    // nullptr asks for every list, so each source writes its rows into its line.
    dm.CalculateAllSchedules(nullptr);
    for (const Case& c : part2)
        EXPECT_EQ(r.P2Line(c.Line), c.Expected) << c.Line.toString().toStdString();
    for (const Case& c : part3)
        EXPECT_EQ(r.P3Line(c.Line), c.Expected) << c.Line.toString().toStdString();
}

// A grid dialog of another list recalculates that list only; the M-3 lists
// that follow their own rule keep what they showed.
TEST(SchM3Grids, AnotherGridsRecalculationLeavesTheOwnRuleLists)
{
    M3Return r;
    TDmCClc& dm = r.dm;
    r.SetP2(u"QEF", {u""_s, u"x"_s, u"x"_s, u"x"_s});
    r.SetP2(u"OtherDiff", {u"x"_s, u"x"_s, u"x"_s, u"x"_s});
    AddRow(dm.soM32QEF, {{u"ColB", u"5"_s}});
    AddRow(r.m3.soM32OtherDiff, {{u"ColA", u"6"_s}});
    AddRow(dm.soM31Corp, {{u"Amount", u"7"_s}});
    AddRow(dm.soINCOthInc, {{u"Amount", u"8"_s}});
    // Naming csINCOthInc recalculates that list, so page 1 other income becomes 8. The QEF and
    // OtherDiff lines and the soM31Corp totals, entered before, stay as they were.
    dm.CalculateAllSchedules(dm.csINCOthInc);
    EXPECT_EQ(dm.cePg1OtherIncome->Text(), u"8"_s);
    EXPECT_EQ(r.P2(1, u"QEF")->Text(), u"x"_s);
    EXPECT_EQ(r.P2(0, u"OtherDiff")->Text(), u"x"_s);
    EXPECT_EQ(dm.ceM31CorpTotal->Text(), u""_s);

    // Naming the QEF list writes its (b) row only; OtherDiff is still x.
    dm.CalculateAllSchedules(dm.csM32QEF);
    EXPECT_EQ(r.P2(1, u"QEF")->Text(), u"5"_s);
    EXPECT_EQ(r.P2(0, u"OtherDiff")->Text(), u"x"_s);
}

// The federal module's records travel in the 1120 data file under its tags.
TEST(SchM3Records, TheFederalListsAreKeptInThe1120File)
{
    // The first return is saved and destroyed inside the block, so the second starts empty and
    // holds only what Load reads back.
    QByteArray bytes;
    {
        M3Return r;
        AddRow(r.m3.soM31Foreign, {{u"Entity", u"Lisbon Holdings Lda"_s}, {u"Amount", u"-4000"_s}});
        AddRow(r.m3.soM33RandD, {{u"Description", u"Pilot plant"_s}, {u"ColD", u"12500000000"_s}});
        TDmSchM3::CreateScheduleRecords({r.m3.so8916AIntInc});
        r.m3.so8916AIntInc->GetSchItem(2, u"Hybrid")->SetText(u"-60"_s);
        r.m3.ceM3NonincUSentLiab->SetText(u"3000000"_s);
        bytes = CalcFileBytes::Save(*r.dm.dfC1120);
    }
    M3Return r;
    CalcFileBytes::Load(*r.dm.CalcLayer, *r.dm.dfC1120, bytes, u"test"_s, -1);
    ASSERT_EQ(r.m3.soM31Foreign->RowCount(), 1);
    EXPECT_EQ(r.m3.soM31Foreign->GetSchItem(0, u"Entity")->Text(), u"Lisbon Holdings Lda"_s);
    EXPECT_EQ(r.m3.soM31Foreign->GetSchItem(0, u"Amount")->Text(), u"-4000"_s);
    ASSERT_EQ(r.m3.soM33RandD->RowCount(), 1);
    EXPECT_EQ(r.m3.soM33RandD->GetSchItem(0, u"ColD")->Text(), u"12500000000"_s);
    // CreateScheduleRecords made the four column rows of the 8916-A list; all four come back, with
    // the entry still in row 2.
    ASSERT_EQ(r.m3.so8916AIntInc->RowCount(), 4);
    EXPECT_EQ(r.m3.so8916AIntInc->GetSchItem(2, u"Hybrid")->Text(), u"-60"_s);
    EXPECT_EQ(r.m3.ceM3NonincUSentLiab->Text(), u"3000000"_s);
}
