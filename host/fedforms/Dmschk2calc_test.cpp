#include "host/fedforms/Dmschk2calc.h"

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using TEntries = std::vector<std::pair<const char16_t*, QString>>;

// Writes each (column, text) pair into the row. Every column named must exist in the table.
void SetCells(TCalcSchedule* table, int row, const TEntries& entries)
{
    for (const auto& [column, value] : entries)
        table->GetSchItem(row, QStringView(column))->SetText(value);
}

// The text of one cell. Totals are compared as text, so an empty string means nothing was entered
// or figured.
QString Cell(TCalcSchedule* table, int row, const char16_t* column)
{
    return table->GetSchItem(row, QStringView(column))->Text();
}

// Appends a row, fills it and returns its index, so a test can find the row again without
// searching.
int AddRow(TCalcSchedule* table, const TEntries& entries)
{
    const int row = table->AddRow();
    SetCells(table, row, entries);
    return row;
}

// A used category. The country is empty unless given, and the category lists then show the
// category alone, without "(country".
void AddCategory(TDmSchK2& dm, const QString& category, const QString& country = {})
{
    AddRow(dm.soK2Categories, {{u"Category", category}, {u"CategoryCountry", country}});
}

// A pass-through client's data file keeping the block, as the program of
// those clients declares it.
class TDmK2FileBed final : public TControlledDataModule {
public:
    // Declares one file, dfK2, whose only content is the remote block pointing at the module
    // "DmSchK2" and its block "hbSchK2". Saving and loading this file therefore write and read the
    // module's records.
    TDmK2FileBed() : TControlledDataModule(u"DmK2FileBed"_s)
    {
        using namespace CalcDef;
        CalcLayer->Build({File(u"dfK2"_s, &dfK2, {RemoteBlock(u"hbSchK2"_s, &hbSchK2, u"DmSchK2"_s, u"hbSchK2"_s)})});
    }
    TCalcFile* dfK2 = nullptr;
    TRemoteHeaderBlock* hbSchK2 = nullptr;
};

// The return's notes, where the 743(b) basis adjustments are kept.
class TDmK2NotesBed final : public TControlledDataModule {
public:
    TDmK2NotesBed() : TControlledDataModule(u"DmK2NotesBed"_s)
    {
        using namespace CalcDef;
        // Gives only the columns the 743(b) total and its test rows use; Group selects the notes
        // and Amount2 carries the figure.
        CalcLayer->Build({Table(u"K2TESTNOTES$"_s, u"ioNotes"_s, &ioNotes, u"soNotes"_s, &soNotes,
                                Cols({u"Group", u"FormID", u"Description", u"Explanation", u"Amount2"}))});
    }
    TEmbeddedSchHeader* ioNotes = nullptr;
    TCalcSchedule* soNotes = nullptr;
};

}  // namespace

// On a fresh module each counter starts at 1 and only moves forward, so an ID freed by a deletion
// never comes back.
TEST(DmSchK2IDs, EachCounterGivesItsTablesIDsAndNeverReusesOne)
{
    TDmSchK2 dm;
    struct TCase {
        TCalcSchedule* Table;
        TCalcElement* Counter;
    };
    // Seven of the module's tables, each paired with its own counter. The loop runs the same add,
    // add, delete, add sequence on each.
    const std::vector<TCase> cases = {{dm.soK2Income, dm.ceK2IncomeID},     {dm.soK2IncomeOther, dm.ceK2IncomeOtherID},
                                      {dm.soK2Deduc, dm.ceK2DeducID},       {dm.soK2DeducOther, dm.ceK2DeducOtherID},
                                      {dm.soK2Taxes, dm.ceK2TaxesID},       {dm.soK2SplitUn, dm.ceK2SplitUnID},
                                      {dm.soK2HighTax, dm.ceK2HighTaxID}};
    for (const TCase& c : cases) {
        const int first = AddRow(c.Table, {{u"ID", dm.NextID(c.Counter)}});
        const int second = AddRow(c.Table, {{u"ID", dm.NextID(c.Counter)}});
        EXPECT_EQ(Cell(c.Table, first, u"ID"), u"1"_s) << c.Table->TablePath().toStdString();
        EXPECT_EQ(Cell(c.Table, second, u"ID"), u"2"_s);
        // Deletes the row holding ID "2". The next ID must still be "3", because the counter, not
        // the rows, decides.
        c.Table->DeleteRecord(second);
        const int third = AddRow(c.Table, {{u"ID", dm.NextID(c.Counter)}});
        EXPECT_EQ(Cell(c.Table, third, u"ID"), u"3"_s) << "a deleted row's ID is not handed out again";
    }
    // Each table counts on its own.
    EXPECT_EQ(dm.NextID(dm.ceK2ReducID), u"1"_s);
}

// Row lookups return row indexes and -1 when nothing matches, including an empty ID and indexes
// beyond the table.
TEST(DmSchK2Finders, RowsByIDAndOilAndGasCorporationsAndLines)
{
    TDmSchK2 dm;
    AddRow(dm.soK2Taxes, {{u"ID", u"4"_s}});
    AddRow(dm.soK2Taxes, {{u"ID", u"7"_s}});
    // IDs need not be consecutive: "7" sits in row 1, and the missing "5" gives -1.
    EXPECT_EQ(dm.FindK2ID(dm.soK2Taxes, u"7"_s), 1);
    EXPECT_EQ(dm.FindK2ID(dm.soK2Taxes, u"5"_s), -1);
    EXPECT_EQ(dm.FindK2ID(dm.soK2Taxes, QString()), -1);

    // An oil and gas category row; its corporations and their lines live in tables embedded under
    // it.
    const int category = AddRow(dm.soK2GasNOil, {{u"ID", dm.NextID(dm.ceK2GasNOilID)}, {u"Category", u"GEN"_s}});
    dm.AddGasNOilCorporation(category, u"FR"_s);
    const int second = dm.AddGasNOilCorporation(category, u"Sec 863b"_s);
    TCalcSchedule* corporations = dm.GetsoK2SchIPart1(category);
    EXPECT_EQ(dm.FindK2SchIPart1ID(corporations, Cell(corporations, second, u"Part1ID")), second);
    EXPECT_EQ(dm.FindK2SchIPart1ID(corporations, u"99"_s), -1);
    // A new corporation gets the placeholder name "New corporation" and its twelve line rows at
    // once.
    EXPECT_EQ(Cell(corporations, second, u"CorpName"), u"New corporation"_s);
    ASSERT_EQ(dm.GetsoK2SchIPart1Lines(category, second)->RowCount(), 12);
    // The lines are laid out in form order, so the first identifier is row 0 and the last of the
    // twelve is row 11.
    EXPECT_EQ(dm.FindK2SchIPart1Line(category, second, u"ExtractionInc"_s), 0);
    EXPECT_EQ(dm.FindK2SchIPart1Line(category, second, u"TotalTax"_s), 11);
    EXPECT_EQ(dm.FindK2SchIPart1Line(category, second, u"Nothing"_s), -1);
    // Corporation 5 does not exist under this category, so the lookup gives -1. Category 3
    // likewise gives a null table.
    EXPECT_EQ(dm.FindK2SchIPart1Line(category, 5, u"Taxable"_s), -1);
    EXPECT_EQ(dm.GetsoK2SchIPart1(3), nullptr);
}

// Each grid makes one row per line and column plus one "CatTot" row per line. A second
// CreateAllRecords adds nothing and leaves entered amounts as they are.
TEST(DmSchK2Grids, FixedRecordsAreMadeOnceAndKeepTheirFigures)
{
    TDmSchK2 dm;
    struct TCase {
        TclcK2Grid* Clc;
        TCalcSchedule* Table;
        int Lines;
        int Columns;
    };
    const std::vector<TCase> cases = {{dm.clcAssets.get(), dm.soK2Assets, 11, 5},
                                      {dm.clcFDII.get(), dm.soK2FDII, 4, 4},
                                      {dm.clcOthTax.get(), dm.soK2OthTax, 2, 6}};
    for (const TCase& c : cases) {
        c.Clc->CreateAllRecords();
        const int made = c.Table->RowCount();
        // Assets 11 × (5 + 1) = 66 rows, FDII 4 × (4 + 1) = 20, other tax 2 × (6 + 1) = 14. The +1
        // is the line's total row.
        EXPECT_EQ(made, c.Lines * (c.Columns + 1));
        const QString line = c.Clc->LineIDs().first();
        const int gen = c.Clc->FindRecord(line, u"GEN"_s);
        ASSERT_GE(gen, 0);
        SetCells(c.Table, gen, {{u"Amount", u"500"_s}});
        // Run again after entering 500, to show that existing rows are found and reused, not
        // replaced.
        c.Clc->CreateAllRecords();
        EXPECT_EQ(c.Table->RowCount(), made) << "twice adds nothing";
        EXPECT_EQ(Cell(c.Table, c.Clc->FindRecord(line, u"GEN"_s), u"Amount"), u"500"_s);
        EXPECT_GE(c.Clc->FindRecord(line + u"CatTot"_s, QString()), 0);
    }
    // A category without a column of its own gets no row from CreateAllRecords; such rows come
    // only from the other-category dialog.
    EXPECT_EQ(dm.clcAssets->FindRecord(u"AvgValue"_s, u"RBT GEN(FR"_s), -1);
}

// Line numbers and identifiers convert both ways. Unknown inputs give empty strings.
TEST(DmSchK2Lines, PartTwoAndPartThreeLineNumbersAndDescriptions)
{
    struct TCase {
        const char16_t* Number;
        const char16_t* Description;
    };
    const std::vector<TCase> partTwo = {
        {u"1", u"Sales"},
        {u"10", u"Royalties and license fees"},
        {u"20", u"Other income (see instructions)"},
        {u"24", u"Total gross income (combine lines 1 through 23)"},
        {u"32", u"Research & experimental (R&E) expenses"},
        {u"41", u"Other interest expense - business"},
        {u"49", u"Other allocable deductions (see instructions)"},
        {u"55", u"Net income (loss) (subtract line 54 from line 24)"},
    };
    for (const TCase& c : partTwo) {
        const QString number = QString::fromUtf16(c.Number);
        EXPECT_EQ(TTransferToK2::GetLineDescription(number), QString::fromUtf16(c.Description));
        const QString id = TTransferToK2::GetLineID(number);
        EXPECT_FALSE(id.isEmpty());
        EXPECT_EQ(TTransferToK2::GetLineNumber(id), number) << "number and identifier convert both ways";
    }
    EXPECT_EQ(TTransferToK2::GetLineID(u"56"_s), QString());
    EXPECT_EQ(TTransferToK2::GetLineNumber(u"Nothing"_s), QString());

    ASSERT_EQ(TTransferK2Deducs::K2Ded_LineID.size(), 24);
    EXPECT_EQ(TTransferToK2::GetLineNumber(TTransferK2Deducs::K2Ded_LineID.first()), u"25"_s);
    EXPECT_EQ(TTransferToK2::GetLineNumber(TTransferK2Deducs::K2Ded_LineID.last()), u"48"_s);
    EXPECT_TRUE(TTransferK2Deducs::K2Ded_LineID.contains(u"RandEExp"_s));
    // The list is numbers wrapped in "$" signs, so splitting with SkipEmptyParts drops the empty
    // pieces at the ends and between signs.
    for (const QString& line : TclcK2AllIncome::dlTotalsLineOnly.split(u'$', Qt::SkipEmptyParts))
        EXPECT_FALSE(TTransferToK2::GetLineID(line).isEmpty()) << line.toStdString();

    TDmSchK2 dm;
    struct TGridCase {
        TclcK2Grid* Clc;
        int Index;
        const char16_t* Number;
        const char16_t* Description;
    };
    // Index is a position in LineIDs and differs from the form's number: asset position 5 is line
    // "6a" and position 10 is line "8".
    const std::vector<TGridCase> partThree = {
        {dm.clcAssets.get(), 0, u"1", u"Total average value of assets"},
        {dm.clcAssets.get(), 5, u"6a", u"Total assets used for apportionment (line 1 minus the sum of lines 3, 4, and 5)"},
        {dm.clcAssets.get(), 10, u"8", u"Basis in stock of CFCs (see attachment)"},
        {dm.clcFDII.get(), 1, u"2", u"Cost of goods sold (COGS)"},
        {dm.clcOthTax.get(), 1, u"2", u"Section 743(b) negative income adjustment"},
    };
    for (const TGridCase& c : partThree) {
        const QString number = c.Clc->GetLineNumber(c.Clc->LineIDs().at(c.Index));
        EXPECT_EQ(number, QString::fromUtf16(c.Number));
        EXPECT_EQ(c.Clc->GetLineDescription(number), QString::fromUtf16(c.Description));
    }
    EXPECT_EQ(TclcK2FDII::K2_LineID, (QStringList{u"Receipts"_s, u"COG"_s, u"Deducs"_s, u"OthDed"_s}));
}

// Totals of the fixed grids, worked from entered amounts on the asset and other-tax pages.
TEST(DmSchK2Totals, LineTotalsOtherCategoriesAndLineSixA)
{
    TDmSchK2 dm;
    AddCategory(dm, u"GEN"_s);
    AddCategory(dm, u"951A"_s);
    AddCategory(dm, u"RBT PAS"_s, u"FR"_s);
    dm.CreateAllAssetRecs();
    dm.CreateAllOthTaxRecs();
    TclcK2Assets& assets = *dm.clcAssets;
    // Enters an amount in the line's row for the category. When the grid has no such row (an other
    // category), it first adds one with an ID from that grid's own counter, the way the dialog
    // does.
    auto put = [&](TclcK2Grid& clc, TCalcSchedule* table, const QString& line, const QString& category,
                   const QString& amount) {
        int row = clc.FindRecord(line, category);
        if (row < 0)
            row = AddRow(table, {{u"ID", dm.NextID(clc.Counter())}, {u"LineID", line}, {u"Category", category}});
        SetCells(table, row, {{u"Amount", amount}});
    };
    put(assets, dm.soK2Assets, u"AvgValue"_s, u"GEN"_s, u"1000"_s);
    put(assets, dm.soK2Assets, u"AvgValue"_s, u"U.S. source"_s, u"400"_s);
    put(assets, dm.soK2Assets, u"AvgValue"_s, u"951A"_s, u"30"_s);
    put(assets, dm.soK2Assets, u"AvgValue"_s, u"RBT PAS(FR"_s, u"20"_s);
    put(assets, dm.soK2Assets, u"Assets10e"_s, u"GEN"_s, u"100"_s);
    put(assets, dm.soK2Assets, u"Excluded"_s, u"GEN"_s, u"50"_s);
    put(assets, dm.soK2Assets, u"Excluded"_s, u"RBT GEN(FR"_s, u"15"_s);
    put(*dm.clcOthTax, dm.soK2OthTax, u"Sec743bPos"_s, u"951A"_s, u"70"_s);
    put(*dm.clcOthTax, dm.soK2OthTax, u"Sec743bPos"_s, u"RBT PAS(FR"_s, u"5"_s);
    dm.CalculateAllSchedules(nullptr);

    struct TCase {
        TclcK2Grid* Clc;
        const char16_t* Line;
        QString Category;
        const char16_t* Expected;
    };
    // Worked: 1000 + 400 + 30 + 20 = 1450; other = 30 + 20 = 50; 6a GEN = 1000 − 100 − 50 = 850;
    // 6a RBT GEN(FR = 0 − 15 = −15; 6a total = 850 + 400 + 30 + 20 − 15 = 1285; other tax: other =
    // 5 only, total = 70 + 5 = 75.
    const std::vector<TCase> cases = {
        {&assets, u"AvgValueCatTot", QString(), u"1450"},  // every category of the line
        {&assets, u"AvgValue", OTHER_CAT, u"50"},          // 951A counts as other on the asset lines
        {&assets, u"Apportion", u"RBT GEN(FR"_s, u"-15"},  // excluded assets without a line 1 figure
        {&assets, u"Apportion", u"GEN"_s, u"850"},         // line 1 less lines 3, 4 and 5
        {&assets, u"Apportion", u"U.S. source"_s, u"400"},
        {&assets, u"Apportion", u"RBT PAS(FR"_s, u"20"},  // other categories too
        {&assets, u"ApportionCatTot", QString(), u"1285"},
        {&assets, u"Sec734", OTHER_CAT, u""},              // nothing entered stays empty
        {dm.clcOthTax.get(), u"Sec743bPos", OTHER_CAT, u"5"},  // 951A has a column on the other-tax lines
        {dm.clcOthTax.get(), u"Sec743bPosCatTot", QString(), u"75"},
        {dm.clcOthTax.get(), u"Sec743bNegCatTot", QString(), u""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(c.Clc->GetOtherCatTotal(QString::fromUtf16(c.Line), c.Category), QString::fromUtf16(c.Expected))
            << QString::fromUtf16(c.Line).toStdString() << " " << c.Category.toStdString();

    // The categories the other-category dialog generates rows for.
    EXPECT_EQ(dm.GetAllOtherCategoriesAndCountries(), (QStringList{u"951A"_s, u"RBT PAS(FR"_s}));
}

// Figured lines of an oil and gas corporation and of a high-taxed income row, then the dialog
// totals, each computed on the table it was given.
TEST(DmSchK2Totals, OilAndGasHighTaxAndGridDialogTotals)
{
    TDmSchK2 dm;
    const int category = AddRow(dm.soK2GasNOil, {{u"ID", dm.NextID(dm.ceK2GasNOilID)}, {u"Category", u"GEN"_s}});
    const int corp = dm.AddGasNOilCorporation(category, u"NO"_s);
    TCalcSchedule* lines = dm.GetsoK2SchIPart1Lines(category, corp);
    // Entries go in the line's Ovr column. The figured result is read from Amount.
    auto enter = [&](const char16_t* line, const QString& amount) {
        SetCells(lines, dm.FindK2SchIPart1Line(category, corp, QString::fromUtf16(line)), {{u"Ovr", amount}});
    };
    auto amount = [&](const char16_t* line) {
        return Cell(lines, dm.FindK2SchIPart1Line(category, corp, QString::fromUtf16(line)), u"Amount");
    };
    // Worked: total income 900 + 100 = 1000, total deductions 1200 from the apportioned line,
    // taxable 1000 − 1200 = −200, total tax the 40 paid or accrued.
    enter(u"ExtractionInc", u"900"_s);
    enter(u"OtherIncome", u"100"_s);
    enter(u"Apportioned", u"1200"_s);
    enter(u"PaidOrAccrued", u"40"_s);
    // Worked: net income 300 − 50 + 20 = 270, total tax 45 + 2 = 47.
    const int high = AddRow(dm.soK2HighTax, {{u"WHHighIncome", u"300"_s}, {u"WHHighExp", u"50"_s},
                                             {u"OtherIncome", u"20"_s}, {u"WHHighTax", u"45"_s},
                                             {u"OtherTax", u"2"_s}});
    // A row with only a description gets no figures: its net income stays empty, not 0.
    const int empty = AddRow(dm.soK2HighTax, {{u"Description", u"QBU"_s}});
    dm.CalculateAllSchedules();
    EXPECT_EQ(amount(u"TotalIncome"), u"1000"_s);
    EXPECT_EQ(amount(u"TotalDeduc"), u"1200"_s);
    EXPECT_EQ(amount(u"Taxable"), u"-200"_s);
    EXPECT_EQ(amount(u"TotalTax"), u"40"_s);
    EXPECT_EQ(Cell(dm.soK2HighTax, high, u"NetIncome"), u"270"_s);
    EXPECT_EQ(Cell(dm.soK2HighTax, high, u"TotalTax"), u"47"_s);
    EXPECT_EQ(Cell(dm.soK2HighTax, empty, u"NetIncome"), QString());

    // Empty cells count as 0: business 10 + 7 = 17, investment 5, passive 3.
    AddRow(dm.soK2Assets10per, {{u"BusExpense", u"10"_s}, {u"InvExpense", u"5"_s}});
    AddRow(dm.soK2Assets10per, {{u"BusExpense", u"7"_s}, {u"PasExpense", u"3"_s}});
    TclcK2Assets10per tenPercent;
    tenPercent.SetTable(dm.soK2Assets10per);
    tenPercent.CalcTotals();
    EXPECT_EQ(tenPercent.GetTotalBus(), 17);
    EXPECT_EQ(tenPercent.GetTotalInv(), 5);
    EXPECT_EQ(tenPercent.GetTotalPas(), 3);
    AddRow(dm.soK2AssetsCFC, {{u"StockValue", u"250"_s}});
    AddRow(dm.soK2AssetsCFC, {{u"StockValue", u"750"_s}});
    TclcK2AssetsCFC cfc;
    cfc.SetTable(dm.soK2AssetsCFC);
    cfc.CalcTotals();
    EXPECT_EQ(cfc.GetTotal(), 1000);
    // The second loan has no interest entry, so the loan total is 5000 + 1000 = 6000 while the
    // expense stays 250.
    AddRow(dm.soK2LoansFromSH, {{u"Amount", u"5000"_s}, {u"IntExpense", u"250"_s}});
    AddRow(dm.soK2LoansFromSH, {{u"Amount", u"1000"_s}});
    TclcK2Loans loans;
    loans.SetTable(dm.soK2LoansFromSH);
    loans.CalcTotals();
    EXPECT_EQ(loans.GetTotal(), 6000);
    EXPECT_EQ(loans.GetTotalExpense(), 250);
}

TEST(DmSchK2Totals, SICTotalsOfLineThirtyTwoFollowTheLineAndKeepThePreparersRows)
{
    TDmSchK2 dm;
    AddRow(dm.soK2RandESH, {{u"SIC", u"123"_s}, {u"ProductLine", u"Pumps"_s}, {u"Amount", u"100"_s}});
    AddRow(dm.soK2RandESH, {{u"SIC", u"123"_s}, {u"ProductLine", u"Valves"_s}, {u"Amount", u"50"_s}});
    const int other = AddRow(dm.soK2RandESH, {{u"SIC", u"456"_s}, {u"Amount", u"10"_s}});
    const int own = AddRow(dm.soK2RandESICTotals, {{u"Form", u"User"_s}, {u"SIC", u"999"_s}, {u"Ovr", u"7"_s}});
    dm.UpdateRandESHSICForm();
    dm.UpdateRandESHSICForm();
    // The preparer's row plus one row each for SIC 123 and 456. The second update matched the
    // existing rows instead of adding more.
    ASSERT_EQ(dm.soK2RandESICTotals->RowCount(), 3) << "twice adds nothing";
    EXPECT_EQ(Cell(dm.soK2RandESICTotals, 1, u"SIC"), u"123"_s);
    EXPECT_EQ(Cell(dm.soK2RandESICTotals, 1, u"Amount"), u"150"_s);
    dm.soK2RandESH->DeleteRecord(other);
    dm.CalculateAllSchedules();
    ASSERT_EQ(dm.soK2RandESICTotals->RowCount(), 2);
    EXPECT_EQ(Cell(dm.soK2RandESICTotals, own, u"Amount"), u"7"_s);
}

// The free line a new reduction row defaults to. A line is taken once any row carries its LineID.
TEST(DmSchK2Texts, TheDefaultReductionLine)
{
    TDmSchK2 dm;
    const QStringList ids = TTransferToK2::REDUC_LINE_IDS;
    ASSERT_EQ(ids.size(), 6);
    EXPECT_TRUE(ids.contains(u"Other"_s));
    EXPECT_EQ(dm.DefaultReducLine(), ids.at(0)) << "nothing taken, no tax type: the first line";
    AddRow(dm.soK2Reduc, {{u"LineID", ids.at(0)}});
    AddRow(dm.soK2Reduc, {{u"LineID", ids.at(1)}});
    EXPECT_EQ(dm.DefaultReducLine(), ids.at(2)) << "the first free line";
    dm.ceK2ReducCorpDistribTT->SetText(u"WHTD"_s);
    dm.ceK2ReducMineralTT->SetText(u"OTH"_s);  // its line is taken
    EXPECT_EQ(dm.DefaultReducLine(), ids.at(4)) << "the first free line with a tax type";
    EXPECT_EQ(dm.GetReducTaxType(ids.at(4)), u"WHTD"_s);
    for (int i = 2; i < 6; ++i)
        AddRow(dm.soK2Reduc, {{u"LineID", ids.at(i)}});
    EXPECT_EQ(dm.DefaultReducLine(), QString()) << "every line taken";

    // "Long" descriptions carry the form's letter. Unknown tax type codes give empty text.
    EXPECT_EQ(dm.GetReducLineDesc(u"Other"_s, u"Long"_s), u"G. Other"_s);
    EXPECT_EQ(dm.GetReducLineDesc(u"Splitter"_s, u"Long"_s),
              u"E. Taxes with respect to splitter arrangements (sec 909)"_s);
    EXPECT_FALSE(dm.GetReducLineDesc(u"Splitter"_s, u"Short"_s).isEmpty());
    for (const QString& code : TDmSchK2::TaxTypeCodes())
        EXPECT_FALSE(dm.GetTaxTypeDescription(code).isEmpty()) << code.toStdString();
    EXPECT_EQ(dm.GetTaxTypeDescription(u"XX"_s), QString());
}

// Each category or category with country appears once, whatever the order of the rows.
TEST(DmSchK2Texts, CategoriesEachOnceWithTheirCountries)
{
    TDmSchK2 dm;
    AddCategory(dm, u"RBT PAS"_s, u"FR"_s);
    AddCategory(dm, u"GEN"_s);
    AddCategory(dm, u"RBT PAS"_s, u"DE"_s);
    AddCategory(dm, u"GEN"_s);
    // Unsorted keeps the order of first appearance, dropping the repeated GEN. Sorted gives GEN
    // before the RBT PAS entries and DE before FR, after the two sourcing entries withUSSource
    // adds.
    EXPECT_EQ(dm.GetAllCategoriesAndCountries(false, false),
              (QStringList{u"RBT PAS(FR"_s, u"GEN"_s, u"RBT PAS(DE"_s}));
    EXPECT_EQ(dm.GetAllCategoriesAndCountries(true, true),
              (QStringList{u"U.S. source"_s, u"Sourced by SH"_s, u"GEN"_s, u"RBT PAS(DE"_s, u"RBT PAS(FR"_s}));
}

// Only notes of group "K2Sec743bBasisAdj" are summed, and a missing table gives 0.
TEST(DmSchK2Texts, TheSection743bBasisAdjustmentsTotal)
{
    TDmK2NotesBed notes;
    AddRow(notes.soNotes, {{u"Group", u"K2Sec743bBasisAdj"_s}, {u"Explanation", u"Building"_s}, {u"Amount2", u"100"_s}});
    AddRow(notes.soNotes, {{u"Group", u"K2Sec743bBasisAdj"_s}, {u"Explanation", u"Land"_s}, {u"Amount2", u"250"_s}});
    AddRow(notes.soNotes, {{u"Group", u"K2OtherInternational"_s}, {u"Explanation", u"x"_s}, {u"Amount2", u"9"_s}});
    // 100 + 250 = 350. The 9 of the other group is left out.
    EXPECT_EQ(TDmSchK2::GetSec743bBasisAdjTotal(notes.soNotes), 350);
    AddRow(notes.soNotes, {{u"Group", u"K2Sec743bBasisAdj"_s}, {u"Description", u"Shed"_s}, {u"Amount2", u"40"_s}});
    // The last note has a Description but no Explanation and still adds its 40.
    EXPECT_EQ(TDmSchK2::GetSec743bBasisAdjTotal(notes.soNotes), 390) << "an adjustment without words counts";
    EXPECT_EQ(TDmSchK2::GetSec743bBasisAdjTotal(nullptr), 0);
}

// The typed text is split on commas into rows of soPaidDates, the first table embedded in the
// redetermination row.
TEST(DmSchK2Redeterminations, PaidDatesAreSeparatedIntoTheRow)
{
    TDmSchK2 dm;
    const int row = AddRow(dm.soK2Redeter, {{u"ID", dm.NextID(dm.ceK2RedeterID)}});
    // Three dates result: spaces around each date are trimmed and the empty piece between ",," is
    // dropped.
    dm.clcRedeter->SeparateDates(row, u" 1/15/23, 2/3/2023 ,,3/1/23"_s);
    TCalcSchedule* dates = dm.soK2Redeter->GetEmbSch(row, 0);
    ASSERT_EQ(dates->RowCount(), 3);
    EXPECT_EQ(Cell(dates, 1, u"PaidDate"), u"2/3/2023"_s);
    // A new entry replaces the earlier dates instead of adding to them.
    dm.clcRedeter->SeparateDates(row, u"4/4/24"_s);
    ASSERT_EQ(dates->RowCount(), 1) << "the dates of an earlier entry go";
    EXPECT_EQ(Cell(dm.soK2Redeter, row, u"CombinedPaidDates"), u"4/4/24"_s);
}

// The records save through the client's data file and come back whole, down to the embedded oil
// and gas lines and the ID counters.
TEST(DmSchK2Files, TheBlockRoundTripsThroughAPassThroughClientsDataFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"K2CLIENT24"_s);
    TDmSchK2 dm;
    TDmK2FileBed file;
    AddCategory(dm, u"RBT GEN"_s, u"FR"_s);
    AddRow(dm.soK2Income, {{u"ID", dm.NextID(dm.ceK2IncomeID)}, {u"LineID", TTransferToK2::GetLineID(u"6"_s)},
                           {u"Form", u"User"_s}, {u"CodeCountryOrNA", u"FR"_s}, {u"Category", u"GEN"_s},
                           {u"Ovr", u"1234"_s}});
    dm.CreateAllAssetRecs();
    SetCells(dm.soK2Assets, dm.clcAssets->FindRecord(u"CFC"_s, u"PAS"_s), {{u"Amount", u"88"_s}});
    const int category = AddRow(dm.soK2GasNOil, {{u"ID", dm.NextID(dm.ceK2GasNOilID)}, {u"Category", u"GEN"_s}});
    const int corp = dm.AddGasNOilCorporation(category, u"NO"_s);
    SetCells(dm.GetsoK2SchIPart1Lines(category, corp), 0, {{u"Ovr", u"321"_s}});
    dm.ceK2ReducOtherTT->SetText(u"OTH"_s);
    const int assetRows = dm.soK2Assets->RowCount();

    // Writing and reading use the file's encryption setting for the year. The test writes with one
    // flag value and reads with the other.
    file.dfK2->SetEncryptionType(2024, true);
    file.CalcLayer->SaveFile(file.dfK2, path);
    // Clears the module's elements, so everything checked after the load comes from the file.
    dm.CalcLayer->ClearCalcElements();
    EXPECT_EQ(dm.soK2Income->RowCount(), 0);
    file.dfK2->SetEncryptionType(2024, false);
    file.CalcLayer->LoadFile(file.dfK2, path);

    ASSERT_EQ(dm.soK2Categories->RowCount(), 1);
    EXPECT_EQ(Cell(dm.soK2Categories, 0, u"CategoryCountry"), u"FR"_s);
    ASSERT_EQ(dm.soK2Income->RowCount(), 1);
    EXPECT_EQ(Cell(dm.soK2Income, 0, u"Ovr"), u"1234"_s);
    EXPECT_EQ(dm.soK2Assets->RowCount(), assetRows);
    EXPECT_EQ(Cell(dm.soK2Assets, dm.clcAssets->FindRecord(u"CFC"_s, u"PAS"_s), u"Amount"), u"88"_s);
    // Only one category with one corporation was made, so both indexes are 0.
    EXPECT_EQ(Cell(dm.GetsoK2SchIPart1Lines(0, 0), 0, u"Ovr"), u"321"_s);
    EXPECT_EQ(dm.GetReducTaxType(u"Other"_s), u"OTH"_s);
    // One income ID was handed out before saving, so the restored counter gives "2".
    EXPECT_EQ(dm.NextID(dm.ceK2IncomeID), u"2"_s) << "the counter is kept with the records";
}

// Rollover keeps the rows and what identifies them, clears the year's amounts, and empties the tax
// translation table entirely.
TEST(DmSchK2Rollover, CategoriesLinesAndDescriptionsStayFiguresGo)
{
    TDmSchK2 dm;
    AddCategory(dm, u"PAS"_s);
    const int income = AddRow(dm.soK2Income, {{u"ID", dm.NextID(dm.ceK2IncomeID)}, {u"LineID", u"Interest"_s},
                                              {u"Form", u"User"_s}, {u"CodeCountryOrNA", u"DE"_s},
                                              {u"Category", u"PAS"_s}, {u"Ovr", u"500"_s}});
    const int other = AddRow(dm.soK2DeducOther, {{u"ID", dm.NextID(dm.ceK2DeducOtherID)}, {u"Description", u"Fees"_s},
                                                 {u"OtherFld", u"U.S. source"_s}, {u"Ovr", u"75"_s}});
    AddRow(dm.soK2TaxTrans, {{u"ID", dm.NextID(dm.ceK2TaxTransID)}, {u"TaxDollars", u"10"_s}});
    dm.CreateAllFDIIRecs();
    SetCells(dm.soK2FDII, dm.clcFDII->FindRecord(u"COG"_s, u"GEN"_s), {{u"Amount", u"60"_s}});
    const int category = AddRow(dm.soK2GasNOil, {{u"ID", dm.NextID(dm.ceK2GasNOilID)}, {u"Category", u"GEN"_s},
                                                 {u"SchICOFromLYOvr", u"12"_s}});
    const int corp = dm.AddGasNOilCorporation(category, u"NO"_s);
    SetCells(dm.GetsoK2SchIPart1Lines(category, corp), 0, {{u"Ovr", u"321"_s}});

    dm.Rollover();
    EXPECT_EQ(dm.soK2Categories->RowCount(), 1);
    EXPECT_EQ(Cell(dm.soK2Income, income, u"LineID"), u"Interest"_s);
    EXPECT_EQ(Cell(dm.soK2Income, income, u"CodeCountryOrNA"), u"DE"_s);
    EXPECT_EQ(Cell(dm.soK2Income, income, u"Category"), u"PAS"_s);
    // The row stays with its line, country and category, but its Ovr entry is cleared.
    EXPECT_EQ(Cell(dm.soK2Income, income, u"Ovr"), QString());
    EXPECT_EQ(Cell(dm.soK2DeducOther, other, u"Description"), u"Fees"_s);
    EXPECT_EQ(Cell(dm.soK2DeducOther, other, u"OtherFld"), u"U.S. source"_s);
    EXPECT_EQ(Cell(dm.soK2DeducOther, other, u"Ovr"), QString());
    EXPECT_EQ(dm.soK2TaxTrans->RowCount(), 0);
    EXPECT_EQ(Cell(dm.soK2FDII, dm.clcFDII->FindRecord(u"COG"_s, u"GEN"_s), u"Amount"), QString());
    // A category's own entries are cleared as well as its corporations' lines.
    EXPECT_EQ(Cell(dm.soK2GasNOil, category, u"SchICOFromLYOvr"), QString());
    EXPECT_EQ(Cell(dm.GetsoK2SchIPart1(category), corp, u"CodeOrCountry"), u"NO"_s);
    EXPECT_EQ(Cell(dm.GetsoK2SchIPart1Lines(category, corp), 0, u"LineID"), u"ExtractionInc"_s);
    EXPECT_EQ(Cell(dm.GetsoK2SchIPart1Lines(category, corp), 0, u"Ovr"), QString());
    // The counter is not reset, so the kept rows' IDs cannot be handed out again.
    EXPECT_EQ(dm.NextID(dm.ceK2IncomeID), u"2"_s) << "IDs already given stay given";
}

// Packing removes corporations with nothing entered, then categories left with none.
TEST(DmSchK2Pack, CorporationsWithoutEntriesAndEmptyCategoriesGo)
{
    TDmSchK2 dm;
    const int kept = AddRow(dm.soK2GasNOil, {{u"ID", dm.NextID(dm.ceK2GasNOilID)}, {u"Category", u"GEN"_s}});
    // This corporation has only its default name, which does not count as an entry, so it goes.
    // The one given an EIN stays.
    dm.AddGasNOilCorporation(kept, u"NO"_s);
    const int named = dm.AddGasNOilCorporation(kept, u"NO"_s);
    SetCells(dm.GetsoK2SchIPart1(kept), named, {{u"EIN", u"12-3456789"_s}});
    // This category ends up with no corporation left and no figures of its own, so it goes too.
    const int gone = AddRow(dm.soK2GasNOil, {{u"ID", dm.NextID(dm.ceK2GasNOilID)}, {u"Category", u"PAS"_s}});
    dm.AddGasNOilCorporation(gone, u"FR"_s);
    dm.PackSchK2GasNOilRecs();
    ASSERT_EQ(dm.soK2GasNOil->RowCount(), 1);
    ASSERT_EQ(dm.GetsoK2SchIPart1(0)->RowCount(), 1);
    EXPECT_EQ(Cell(dm.GetsoK2SchIPart1(0), 0, u"EIN"), u"12-3456789"_s);
}

// The boxes of the schedules the module keeps follow whether the tables have rows. The preparer's
// own answers, including No and unanswered, survive a save and load.
TEST(DmSchK2PartOne, BoxesOfKeptSchedulesFollowTheirRowsAndThePreparersAnswersAreKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"K2PARTONE24"_s);
    TDmSchK2 dm;
    TDmK2FileBed file;
    const struct {
        TCalcElement* Box;
        TCalcSchedule* Table;
        const char* What;
    } kept[] = {
        {dm.ceK2PersPropSale, dm.soK2PersProp, "personal property sales"},
        {dm.ceK2FrgnGasTax, dm.soK2GasNOil, "oil and gas"},
        {dm.ceK2Splitter, dm.soK2SplitSus, "suspended splitter taxes"},
        {dm.ceK2Splitter, dm.soK2SplitUn, "unsuspended splitter taxes"},
        {dm.ceK2FrgnTaxTrans, dm.soK2TaxTrans, "tax translation"},
        {dm.ceK2HighTaxed, dm.soK2HighTax, "high-taxed income"},
        {dm.ceK2SHLoans, dm.soK2LoansFromSH, "loans from owners"},
        {dm.ceK2SHLoans, dm.soK2LoansToSH, "loans to owners"},
    };
    // The splitter and loan boxes each have two tables, and a row in either one sets them. Each
    // case deletes its row so the next starts from an empty table.
    for (const auto& c : kept) {
        dm.CalculateAllSchedules();
        EXPECT_EQ(c.Box->Text(), QString()) << c.What << ": no rows, no box";
        const int row = c.Table->AddRow();
        dm.CalculateAllSchedules();
        EXPECT_EQ(c.Box->Text(), u"Y"_s) << c.What;
        c.Table->DeleteRecord(row);
    }

    // What only the preparer knows survives the file; the kept boxes are
    // figured anew, never read back.
    dm.ceK2Form5471->SetText(u"Y"_s);
    // "N" and empty are different answers and must be kept apart.
    dm.ceK2FrgnWHPship->SetText(u"N"_s);
    dm.ceK2DerivDealer->SetText(QString());
    dm.soK2PersProp->AddRow();
    dm.CalculateAllSchedules();
    file.dfK2->SetEncryptionType(2024, true);
    file.CalcLayer->SaveFile(file.dfK2, path);
    dm.CalcLayer->ClearCalcElements();
    file.dfK2->SetEncryptionType(2024, false);
    file.CalcLayer->LoadFile(file.dfK2, path);
    EXPECT_EQ(dm.ceK2Form5471->Text(), u"Y"_s);
    EXPECT_EQ(dm.ceK2FrgnWHPship->Text(), u"N"_s) << "an answered No stays No";
    EXPECT_EQ(dm.ceK2DerivDealer->Text(), QString()) << "an unanswered question stays unanswered";
    // Never set and never figured, so it stays empty after the load.
    EXPECT_EQ(dm.ceK2Form8858->Text(), QString());
    // The reloaded personal property row makes the box "Y" again once the schedules are figured.
    dm.CalculateAllSchedules();
    EXPECT_EQ(dm.ceK2PersPropSale->Text(), u"Y"_s);
}
