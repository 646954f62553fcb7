/*
 * Tests the Form 1118 module through its tables and calculated elements. Each test builds its own
 * T1118Bed, fills rows with SetCells in so1118 and its nested tables, then runs the module:
 * CalculateAllSchedules through Calc, or CalculateUnlessCurrent, Rollover, a pack method or one of
 * the helper classes directly. It reads the results back as cell text. An expected empty string
 * therefore means the module left the cell blank, which is not the same as "0"; several tests
 * check exactly that difference.
 */
#include "host/fedforms/Dm1118calc.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/StateCodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using TEntries = std::vector<std::pair<const char16_t*, QString>>;

// Writes each pair's text into the column of that row, in the list's order. The callers add the
// row first, since GetSchItem is given the row as it stands.
void SetCells(TCalcSchedule* table, int row, const TEntries& entries)
{
    for (const auto& [column, value] : entries)
        table->GetSchItem(row, QStringView(column))->SetText(value);
}

// The cell's text as the table holds it; a blank cell reads as an empty QString, which is what the
// expectations compare against.
QString Cell(TCalcSchedule* table, int row, const char16_t* column)
{
    return table->GetSchItem(row, QStringView(column))->Text();
}

// The module with the return's year it takes its rates from.
struct T1118Bed {
    // The year is set before anything is calculated, since rates such as Schedule I's are taken
    // from the return's year; a test may still change it before its Calc.
    T1118Bed() { Fed.ReturnYear = 2024; }
    // Fed is declared before Dm, so it is constructed first and destroyed last, and the module
    // never outlives the return data it reads.
    TDmFed Fed;
    TDm1118 Dm;

    // Adds an 1118 row and returns its index, which every other helper takes as "form". The
    // country stays empty for categories that take none.
    int AddForm(const QString& category, const QString& country = {})
    {
        const int row = Dm.so1118->AddRow();
        SetCells(Dm.so1118, row, {{u"Category", category}, {u"CategoryCountry", country}});
        return row;
    }
    // The row goes into the nested Schedule A and B table of that 1118, not into so1118; its index
    // is the "row" the nested getters want.
    int AddSchA(int form, const TEntries& entries)
    {
        TCalcSchedule* rows = Dm.Getso1118SchAandSchB(form);
        const int row = rows->AddRow();
        SetCells(rows, row, entries);
        return row;
    }
    // line may be an item of GetAllSchBFormsAndLines or just its line code such as "2a"; both are
    // expected to land on the same Schedule B line.
    void AddConversion(int form, int row, const QString& line, const QString& amount, const QString& rate)
    {
        TCalcSchedule* grid = Dm.GetsoSchBCurrConv(form, row);
        const int r = grid->AddRow();
        SetCells(grid, r, {{u"FormAndLine", line}, {u"FrgnCurrAmt", amount}, {u"ConversionRate", rate}});
    }
    QString Form(int form, const char16_t* column) { return Cell(Dm.so1118, form, column); }
    QString SchA(int form, int row, const char16_t* column) { return Cell(Dm.Getso1118SchAandSchB(form), row, column); }
    // The whole calculation, as a page would run it; sender is left out.
    void Calc() { Dm.CalculateAllSchedules(); }
};

// Dollars are the amount over the rate: 1000 / 1.25 = 800, 1001 / 2 = 500.5 giving 501, and -1001
// / 2 giving -501. A blank, zero, negative or non-numeric rate, or a blank amount, leaves the
// dollars blank rather than 0.
TEST(Dm1118CurrencyConversion, DollarsAreTheForeignAmountOverTheRateRoundedHalfAwayFromZero)
{
    struct TCase {
        const char16_t *Amount, *Rate, *Dollars;
    };
    const TCase cases[] = {
        {u"1000", u"1.25", u"800"},  {u"1001", u"2", u"501"},  {u"-1001", u"2", u"-501"},
        {u"1000", u"0.5", u"2000"},  {u"1000", u"", u""},      {u"1000", u"0", u""},
        {u"1000", u"-2", u""},       {u"", u"1.5", u""},       {u"1000", u"abc", u""},
    };
    T1118Bed bed;
    const int form = bed.AddForm(u"GEN"_s);
    const int row = bed.AddSchA(form, {{u"CorpID", u"1"_s}});
    // All cases go into one grid, so a case's index is its row in the grid.
    for (const TCase& c : cases)
        bed.AddConversion(form, row, u"2a"_s, QString::fromUtf16(c.Amount), QString::fromUtf16(c.Rate));
    // Made on no table and then handed one, as the grid dialog does; CalcTotals writes DollarAmt
    // into the grid's rows as well as keeping the total.
    Tclc1118SchBCurrConv conv;
    conv.SetTable(bed.Dm.GetsoSchBCurrConv(form, row));
    conv.CalcTotals();
    TCalcSchedule* grid = bed.Dm.GetsoSchBCurrConv(form, row);
    qint64 expected = 0;
    for (int r = 0; r < int(std::size(cases)); ++r) {
        EXPECT_EQ(Cell(grid, r, u"DollarAmt"), QString::fromUtf16(cases[r].Dollars))
            << QString::fromUtf16(cases[r].Amount).toStdString() << " at " << QString::fromUtf16(cases[r].Rate).toStdString();
        // A blank converts to 0 here, so the expected total sums only the filled rows: 800 + 501 -
        // 501 + 2000 = 2800.
        expected += QString::fromUtf16(cases[r].Dollars).toLongLong();
    }
    EXPECT_EQ(conv.GetTotal(), expected);
}

TEST(Dm1118CurrencyConversion, EachLineOfScheduleBGetsTheDollarsOfItsRows)
{
    T1118Bed bed;
    const QStringList items = bed.Dm.GetAllSchBFormsAndLines();
    ASSERT_EQ(items.size(), 9) << "one item per line 2a to 2i";
    const int form = bed.AddForm(u"GEN"_s);
    const int row = bed.AddSchA(form, {{u"CorpID", u"1"_s}});
    // 1000 / 2 = 500 plus the 300 typed as "2a" alone gives DividendsWH 800. items[6] is 90 / 0.9
    // = 100 on SalesTax, and items[8] has no rate, so OtherTax stays blank. The 900 total reaches
    // both the row and the form's Part I.
    bed.AddConversion(form, row, items[0], u"1000"_s, u"2"_s);
    bed.AddConversion(form, row, u"2a"_s, u"300"_s, u"1"_s);  // the line typed alone
    bed.AddConversion(form, row, items[6], u"90"_s, u"0.9"_s);
    bed.AddConversion(form, row, items[8], u"50"_s, u""_s);  // no rate: no dollars
    bed.Calc();
    const std::pair<const char16_t*, const char16_t*> lines[] = {
        {u"DividendsWH", u"800"}, {u"DistWH", u""},     {u"BranchRemit", u""}, {u"InterestWH", u""},
        {u"RentsWH", u""},        {u"OtherWH", u""},    {u"SalesTax", u"100"}, {u"ServicesTax", u""},
        {u"OtherTax", u""},       {u"TotalTaxPorA", u"900"},
    };
    for (const auto& [column, amount] : lines)
        EXPECT_EQ(bed.SchA(form, row, column), QString::fromUtf16(amount)) << QString::fromUtf16(column).toStdString();
    EXPECT_EQ(bed.Form(form, u"SchBPart1PorA"), u"900"_s);
}

// Schedule A rows by corporation and by single-line code: the corporation's lines are added up,
// the HTKO and NOL code rows each keep to the one line they feed, and a row with nothing but its
// corporation stays blank.
TEST(Dm1118ScheduleA, LinesTotalAndCodeRowsKeepToTheirLines)
{
    T1118Bed bed;
    const int form = bed.AddForm(u"PAS"_s);
    const int corp = bed.AddSchA(form, {{u"CorpID", u"1"_s},
                                        {u"InclusionsGrossUpExcl", u"100"_s},
                                        {u"SchCCYTaxes", u"20"_s},
                                        {u"SchDToGrossUp", u"30"_s},
                                        {u"Dividends", u"1000"_s},
                                        {u"Sec987Gain", u"50"_s},
                                        {u"Sec988Gain", u"-10"_s},
                                        {u"DivReceived", u"200"_s},
                                        {u"Sec986cLoss", u"5"_s},
                                        {u"SchHPart1", u"40"_s},
                                        {u"SchHPart3", u"60"_s},
                                        {u"NOL", u"15"_s}});
    // The nested other-income and other-deduction tables are totalled into the row's
    // ItemizedIncome (70) and OtherDeduc (25 + 5 = 30).
    TCalcSchedule* othInc = bed.Dm.GetsoSchAOthInc(form, corp);
    SetCells(othInc, othInc->AddRow(), {{u"Amount", u"70"_s}});
    TCalcSchedule* othDeduc = bed.Dm.GetsoSchAOthDeduc(form, corp);
    SetCells(othDeduc, othDeduc->AddRow(), {{u"Amount", u"25"_s}});
    SetCells(othDeduc, othDeduc->AddRow(), {{u"Amount", u"5"_s}});
    const int htko = bed.AddSchA(form, {{u"SingleLineCode", u"HTKO"_s}, {u"TotalIncomeLoss", u"-400"_s}});
    const int nol = bed.AddSchA(form, {{u"SingleLineCode", u"NOL"_s}, {u"NOL", u"300"_s}});
    const int empty = bed.AddSchA(form, {{u"CorpID", u"2"_s}});
    bed.Calc();

    const std::pair<const char16_t*, const char16_t*> corpLines[] = {
        {u"InclusionsGrossUp", u"50"}, {u"CurrencyGain", u"40"},    {u"ItemizedIncome", u"70"},
        {u"TotalIncome", u"1260"},     {u"CurrencyLoss", u"5"},     {u"OtherDeduc", u"30"},
        {u"OtherAllocable", u"30"},    {u"TotalAllocable", u"235"}, {u"Apportioned", u"100"},
        {u"TotalDeduc", u"350"},       {u"TotalIncomeLoss", u"910"},
    };
    for (const auto& [column, amount] : corpLines)
        EXPECT_EQ(bed.SchA(form, corp, column), QString::fromUtf16(amount)) << QString::fromUtf16(column).toStdString();
    EXPECT_EQ(bed.SchA(form, htko, u"TotalIncomeLoss"), u"-400"_s) << "the high-tax kickout's line 17 is the preparer's";
    EXPECT_EQ(bed.SchA(form, nol, u"TotalIncome"), QString());
    EXPECT_EQ(bed.SchA(form, nol, u"TotalDeduc"), u"300"_s);
    EXPECT_EQ(bed.SchA(form, nol, u"TotalIncomeLoss"), u"-300"_s);
    for (const char16_t* column : {u"TotalIncome", u"TotalDeduc", u"TotalIncomeLoss", u"TotalTaxPorA", u"TaxDeemedPaid"})
        EXPECT_EQ(bed.SchA(form, empty, column), QString()) << "nothing entered: " << QString::fromUtf16(column).toStdString();
    EXPECT_EQ(bed.Form(form, u"TotalIncomeLoss"), u"210"_s) << "910 - 400 - 300";
    EXPECT_EQ(bed.Form(form, u"OtherIncome"), u"70"_s);
    EXPECT_EQ(bed.Form(form, u"IncomeFromSch"), u"210"_s);

    // A second recalculation keeps the kickout's entry too.
    bed.Calc();
    EXPECT_EQ(bed.SchA(form, htko, u"TotalIncomeLoss"), u"-400"_s);
}

TEST(Dm1118DeemedPaid, SchedulesCDAndEGiveTheirShareOfTheTaxes)
{
    T1118Bed bed;
    const int form = bed.AddForm(u"951A"_s);
    // The form's own pro rata tested income is entered as well as the row's.
    bed.Dm.so1118->GetSchItem(form, u"SchDTestIncProRata")->SetText(u"4000"_s);
    const int row = bed.AddSchA(form, {{u"CorpID", u"1"_s},
                                       {u"SchCCYTaxes", u"300"_s},
                                       {u"SchCFrgnInclusion", u"1000"_s},
                                       {u"SchCInclusion", u"500"_s},
                                       {u"SchDTestIncProRata", u"1000"_s},
                                       {u"SchDTestInc", u"4000"_s},
                                       {u"SchD5471SchQ", u"800"_s},
                                       {u"SchDFrom8992Part2", u"2000"_s},
                                       {u"SchEPTEPTaxesOther", u"10"_s}});
    TCalcSchedule* tiered = bed.Dm.GetsoSchETiered(form, row);
    SetCells(tiered, tiered->AddRow(), {{u"PTEPPTEP", u"1000"_s}, {u"PTEPTaxes", u"90"_s}, {u"PTEPDist", u"250"_s}});
    SetCells(tiered, tiered->AddRow(), {{u"PTEPPTEP", u"0"_s}, {u"PTEPTaxes", u"40"_s}, {u"PTEPDist", u"10"_s}});
    // A deemed-paid figure typed on Schedule A without its schedule stays.
    const int typed = bed.AddSchA(form, {{u"CorpID", u"2"_s}, {u"SchCDeemedPaid", u"77"_s}, {u"SchCFrgnInclusion", u"0"_s},
                                         {u"SchCInclusion", u"5"_s}});
    bed.Calc();

    // Schedule E's figures fit these sums: tiered PTEP 1000 + 0 = 1000; taxes 90 + 40 = 130, plus
    // the row's 10 = 140; distributions 250 + 10 = 260, so the fraction is 0.26 and 140 x 0.26 =
    // 36.4 gives 36. The deemed-paid total is 150 + 80 + 36 = 266, and the gross-up is 300 + 100 =
    // 400.
    const std::pair<const char16_t*, const char16_t*> lines[] = {
        {u"SchCDivide", u"0.5000"},  {u"SchCDeemedPaid", u"150"},    // C: 300 x 500 / 1000
        {u"SchDDivide", u"0.2500"},  {u"SchDTaxesPorA", u"200"},     // D part 1: 800 x 1000 / 4000
        {u"SchDInclusion", u"0.5000"}, {u"SchDToGrossUp", u"100"},   // D part 2: 2000 / 4000 of 200
        {u"SchDDeemedPaid", u"80"},                                  // 80 %
        {u"SchEPTEPPTEPClc", u"1000"}, {u"SchEPTEPTaxesClc", u"130"}, {u"SchEPTEPTaxes", u"140"},
        {u"SchEPTEPDist", u"260"},   {u"SchEDivide", u"0.2600"},    {u"SchEDeemedPaid", u"36"},
        {u"TaxDeemedPaid", u"266"},  {u"InclusionsGrossUp", u"400"},
    };
    for (const auto& [column, amount] : lines)
        EXPECT_EQ(bed.SchA(form, row, column), QString::fromUtf16(amount)) << QString::fromUtf16(column).toStdString();
    // Each tiered row divides its own distribution by its own PTEP: 250 / 1000 = 0.25.
    EXPECT_EQ(Cell(tiered, 0, u"Divide"), u"0.2500"_s);
    EXPECT_EQ(Cell(tiered, 0, u"DeemedPaid"), u"23"_s) << "90 x 0.25, rounded half away from zero";
    EXPECT_EQ(Cell(tiered, 1, u"Divide"), QString()) << "no PTEP to divide by";
    EXPECT_EQ(Cell(tiered, 1, u"DeemedPaid"), QString());
    // With a zero foreign inclusion Schedule C has nothing to divide by, so the 77 typed on the
    // row is left as entered and carried into TaxDeemedPaid.
    EXPECT_EQ(bed.SchA(form, typed, u"SchCDivide"), QString());
    EXPECT_EQ(bed.SchA(form, typed, u"SchCDeemedPaid"), u"77"_s);
    EXPECT_EQ(bed.SchA(form, typed, u"TaxDeemedPaid"), u"77"_s);
}

// Two categories: one within its limitation, one over it.
struct TLimitCase {
    // Every figure is the text expected in the cell, so "0" and blank can be told apart.
    const char16_t* Category;
    const char16_t *Income, *Taxes, *Credit, *Excess;
};

TEST(Dm1118ScheduleB, TheLimitationOfEachCategoryAndTheCreditOfTheReturn)
{
    T1118Bed bed;
    // The tax and the boycott reduction are entered once and hold for every 1118; each form shows
    // the tax as TaxOnReturn.
    bed.Dm.ce1118TaxInput->SetText(u"21000"_s);
    bed.Dm.ce1118Boycott->SetText(u"1000"_s);
    const TLimitCase cases[] = {
        // 21000 x 40000 / 100000 = 8400: all 5000 taxes are credited
        {u"GEN", u"40000", u"5000", u"5000", u"0"},
        // 21000 x 30000 / 100000 = 6300 of 9000: 2700 carried
        {u"PAS", u"30000", u"9000", u"6300", u"2700"},
    };
    std::vector<int> forms;
    for (const TLimitCase& c : cases) {
        const int form = bed.AddForm(QString::fromUtf16(c.Category));
        // Both forms take the same worldwide income, so their limits differ only by their foreign
        // income.
        SetCells(bed.Dm.so1118, form, {{u"IncomeFromReturn", u"100000"_s}});
        const int row = bed.AddSchA(form, {{u"CorpID", u"1"_s}, {u"Dividends", QString::fromUtf16(c.Income)}});
        // A rate of 1 makes the converted dollars equal the foreign amount, so the taxes are the
        // case's figure.
        bed.AddConversion(form, row, u"2a"_s, QString::fromUtf16(c.Taxes), u"1"_s);
        forms.push_back(form);
    }
    bed.Calc();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const TLimitCase& c = cases[i];
        const int form = forms[i];
        SCOPED_TRACE(QString::fromUtf16(c.Category).toStdString());
        EXPECT_EQ(bed.Form(form, u"FrgnTaxTotal"), QString::fromUtf16(c.Taxes));
        EXPECT_EQ(bed.Form(form, u"Income"), u"100000"_s);
        EXPECT_EQ(bed.Form(form, u"TaxOnReturn"), u"21000"_s);
        EXPECT_EQ(bed.Form(form, u"Credit"), QString::fromUtf16(c.Credit));
        EXPECT_EQ(bed.Form(form, u"Excess"), QString::fromUtf16(c.Excess));
    }
    EXPECT_EQ(bed.Form(forms[0], u"USFraction"), u"0.4000"_s);
    EXPECT_EQ(bed.Form(forms[0], u"CreditLimit"), u"8400"_s);
    EXPECT_EQ(bed.Dm.ce1118GEN->Text(), u"5000"_s);
    EXPECT_EQ(bed.Dm.ce1118PAS->Text(), u"6300"_s);
    EXPECT_EQ(bed.Dm.ce1118FB->Text(), QString()) << "no FB 1118";
    // The category total 5000 + 6300 = 11300 stays under the 21000 tax, so only the boycott
    // reduction of 1000 comes off it.
    EXPECT_EQ(bed.Dm.ce1118CategoryTotal->Text(), u"11300"_s);
    EXPECT_EQ(bed.Dm.ce1118TaxCredit->Text(), u"10300"_s) << "less the boycott reduction";

    // A reduction of 20000 against a total of 11300 would go below zero.
    bed.Dm.ce1118Boycott->SetText(u"20000"_s);
    bed.Calc();
    EXPECT_EQ(bed.Dm.ce1118TaxCredit->Text(), u"0"_s) << "the boycott reduction takes the credit no lower than 0";

    // Next year: the categories stay, the year's figures go, the taxes the
    // limitation left are line 5.
    bed.Dm.Rollover();
    EXPECT_EQ(bed.Form(forms[1], u"Category"), u"PAS"_s);
    // The corporation's row stays with its CorpID, but its amounts and its currency conversion
    // rows go.
    EXPECT_EQ(bed.Dm.Getso1118SchAandSchB(forms[1])->RowCount(), 1);
    EXPECT_EQ(bed.SchA(forms[1], 0, u"CorpID"), u"1"_s);
    EXPECT_EQ(bed.SchA(forms[1], 0, u"Dividends"), QString());
    EXPECT_EQ(bed.Dm.GetsoSchBCurrConv(forms[1], 0)->RowCount(), 0);
    EXPECT_EQ(bed.Form(forms[1], u"IncomeFromReturn"), QString());
    // PAS's excess of 2700 becomes its carryover. GEN had no excess, and its carryover reads "0",
    // not blank.
    EXPECT_EQ(bed.Form(forms[1], u"CarryBack"), u"2700"_s);
    EXPECT_EQ(bed.Form(forms[0], u"CarryBack"), u"0"_s);
    // The boycott reduction is an entry of the year, so it goes too.
    EXPECT_EQ(bed.Dm.ce1118Boycott->Text(), QString());
    bed.Calc();
    // Recalculated, the carryover is the only foreign tax left: both COandCB and FrgnTaxTotal are
    // 2700.
    EXPECT_EQ(bed.Form(forms[1], u"COandCB"), u"2700"_s);
    EXPECT_EQ(bed.Form(forms[1], u"FrgnTaxTotal"), u"2700"_s);
}

// The return's recalculation skips a calculation the page just made; any
// entry since, a figure handed over, or a result written over by something
// else calls for it again.
TEST(Dm1118ScheduleB, ACalculationIsSkippedOnlyWhileNothingChanged)
{
    struct TCase {
        const char* What;
        std::function<void(T1118Bed&, int form, int row)> Change;
        // The credit expected once the change has been picked up, as text.
        QString Credit;
    };
    // The starting point in every case is 21000 x 40000 / 100000 = 8400 of limit, with all 5000
    // taxes credited. The added row makes it 41000 of income, a limit of 8610 and taxes of 5300.
    const TCase cases[] = {
        // 21000 x 20000 / 100000 = 4200 of the 5000 taxes
        {"an amount of a Schedule A row",
         [](T1118Bed& bed, int form, int row) {
             SetCells(bed.Dm.Getso1118SchAandSchB(form), row, {{u"Dividends", u"20000"_s}});
         },
         u"4200"_s},
        {"a tax converted",
         [](T1118Bed& bed, int form, int row) {
             SetCells(bed.Dm.GetsoSchBCurrConv(form, row), 0, {{u"FrgnCurrAmt", u"6000"_s}});
         },
         u"6000"_s},
        {"a Schedule A row added",
         [](T1118Bed& bed, int form, int) {
             const int row = bed.AddSchA(form, {{u"CorpID", u"2"_s}, {u"Dividends", u"1000"_s}});
             bed.AddConversion(form, row, u"2a"_s, u"300"_s, u"1"_s);
         },
         u"5300"_s},
        // 10000 x 40000 / 100000 = 4000 of the 5000 taxes
        {"the tax the return hands over",
         [](T1118Bed& bed, int, int) { bed.Dm.ce1118TaxInput->SetText(u"10000"_s); }, u"4000"_s},
        {"the boycott reduction", [](T1118Bed& bed, int, int) { bed.Dm.ce1118Boycott->SetText(u"1000"_s); },
         u"4000"_s},
        {"the credit written over", [](T1118Bed& bed, int, int) { bed.Dm.ce1118TaxCredit->SetText(u"1"_s); },
         u"5000"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // A fresh bed per case, so no change carries into the next case.
        T1118Bed bed;
        bed.Dm.ce1118TaxInput->SetText(u"21000"_s);
        const int form = bed.AddForm(u"GEN"_s);
        SetCells(bed.Dm.so1118, form, {{u"IncomeFromReturn", u"100000"_s}});
        const int row = bed.AddSchA(form, {{u"CorpID", u"1"_s}, {u"Dividends", u"40000"_s}});
        bed.AddConversion(form, row, u"2a"_s, u"5000"_s, u"1"_s);
        bed.Calc();
        // Run right after a whole calculation, with nothing changed in between.
        bed.Dm.CalculateUnlessCurrent();
        ASSERT_EQ(bed.Dm.ce1118TaxCredit->Text(), u"5000"_s);
        // One change: an entry in a nested table, a row added, a figure handed over, or a result
        // written over from outside.
        c.Change(bed, form, row);
        bed.Dm.CalculateUnlessCurrent();
        // Each change has to make the next CalculateUnlessCurrent run again; the overwritten
        // credit of 1 must come back as 5000.
        EXPECT_EQ(bed.Dm.ce1118TaxCredit->Text(), c.Credit);
    }
}

// A U.S. source loss: each category's foreign income is all the worldwide
// income, so each category's limit is the whole tax and the credits together
// would pass it. Schedule B Part III line 8 holds them to the tax.
TEST(Dm1118ScheduleB, TheCreditsOfAllCategoriesTogetherNeverPassTheTax)
{
    T1118Bed bed;
    bed.Dm.ce1118TaxInput->SetText(u"10000"_s);
    bed.Dm.ce1118Boycott->SetText(u"1000"_s);
    // Each category's income passes the 30000 worldwide income, so each fraction is held to 1 and
    // each limit is the whole 10000 tax.
    for (const auto& [category, income, taxes] : {std::tuple{u"GEN", u"40000", u"5000"},
                                                  std::tuple{u"PAS", u"30000", u"9000"}}) {
        const int form = bed.AddForm(QString::fromUtf16(category));
        SetCells(bed.Dm.so1118, form, {{u"IncomeFromReturn", u"30000"_s}});
        const int row = bed.AddSchA(form, {{u"CorpID", u"1"_s}, {u"Dividends", QString::fromUtf16(income)}});
        bed.AddConversion(form, row, u"2a"_s, QString::fromUtf16(taxes), u"1"_s);
    }
    bed.Calc();
    // Each category gets its whole tax (5000 and 9000), since each is under its own limit of
    // 10000.
    EXPECT_EQ(bed.Dm.ce1118CategoryTotal->Text(), u"14000"_s) << "5000 + 9000, each within its own limit";
    EXPECT_EQ(bed.Dm.ce1118CreditBeforeBoycott->Text(), u"10000"_s);
    EXPECT_EQ(bed.Dm.ce1118TaxCredit->Text(), u"9000"_s) << "less the boycott reduction";
}

TEST(Dm1118ScheduleB, TheLimitIsFiguredFromTheIncomesNotFromTheRoundedFraction)
{
    struct TCase {
        const char16_t *Foreign, *Worldwide, *Tax, *Fraction, *Limit;
    };
    // The first case holds the point: 300000 x 1 / 3 = 100000 exactly, while the shown fraction
    // 0.3333 would give 99990. The fraction is for display only. A zero or negative foreign or
    // worldwide income shows a fraction of "0" and allows no limit.
    const TCase cases[] = {
        {u"1", u"3", u"300000", u"0.3333", u"100000"},
        {u"2", u"3", u"100", u"0.6667", u"67"},       // 66.67 rounds up
        {u"1", u"8", u"100", u"0.1250", u"13"},       // 12.5: half away from zero
        {u"500", u"400", u"1000", u"1.0000", u"1000"},  // capped at the whole tax
        {u"-500", u"400", u"1000", u"0", u"0"},       // a foreign loss allows nothing
        {u"500", u"0", u"1000", u"0", u"0"},          // no worldwide income
        {u"500", u"-100", u"1000", u"0", u"0"},
    };
    for (const TCase& c : cases) {
        T1118Bed bed;
        const int form = bed.AddForm(u"GEN"_s);
        SetCells(bed.Dm.so1118, form, {{u"IncomeFromSchAOvr", QString::fromUtf16(c.Foreign)},
                                       {u"IncomeFromReturn", QString::fromUtf16(c.Worldwide)}});
        bed.Dm.ce1118TaxInput->SetText(QString::fromUtf16(c.Tax));
        bed.Calc();
        SCOPED_TRACE(QString::fromUtf16(c.Foreign).toStdString() + "/" + QString::fromUtf16(c.Worldwide).toStdString());
        EXPECT_EQ(bed.Form(form, u"IncomeFromSch"), QString::fromUtf16(c.Foreign)) << "the override is line 7";
        EXPECT_EQ(bed.Form(form, u"USFraction"), QString::fromUtf16(c.Fraction));
        EXPECT_EQ(bed.Form(form, u"CreditLimit"), QString::fromUtf16(c.Limit));
    }
}

TEST(Dm1118ScheduleB, PartTwoAddsItsLinesAndScheduleGReducesThem)
{
    T1118Bed bed;
    bed.Dm.ce1118TaxInput->SetText(u"50000"_s);
    const int form = bed.AddForm(u"GEN"_s);
    SetCells(bed.Dm.so1118, form, {{u"PYTaxSuspended", u"100"_s}, {u"HighTaxKickout", u"-50"_s},
                                   {u"CarryBack", u"400"_s}, {u"SchGSec901e", u"30"_s}, {u"SchGOther", u"20"_s},
                                   {u"IncomeFromReturn", u"100000"_s}, {u"OtherAdj", u"10000"_s},
                                   {u"CreditIncrease", u"5"_s}});
    bed.AddSchA(form, {{u"CorpID", u"1"_s}, {u"Dividends", u"9000"_s}, {u"SchCDeemedPaid", u"200"_s}});
    bed.Calc();
    // Income 9000 / 90000 = 0.1 of 50000 gives a limit of 5000, which the increase raises to 5005.
    // The taxes of 600 are under it, so all are credited and nothing is carried. Part I's paid
    // taxes stay blank, since the row has no conversion rows.
    const std::pair<const char16_t*, const char16_t*> lines[] = {
        {u"SchBPart1PorA", u""},     {u"SchBPart1Deemed", u"200"}, {u"SchGTotal", u"50"},
        {u"COandCB", u"400"},        {u"FrgnTaxTotal", u"600"},    // 100 + 200 - 50 - 50 + 400
        {u"Income", u"90000"},       {u"USFraction", u"0.1000"},   {u"CreditLimit", u"5000"},
        {u"CreditAllowed", u"5005"}, {u"Credit", u"600"},          {u"Excess", u"0"},
    };
    for (const auto& [column, amount] : lines)
        EXPECT_EQ(bed.Form(form, column), QString::fromUtf16(amount)) << QString::fromUtf16(column).toStdString();
}

// A Schedule A row with nothing but its corporation must leave every figure of the form, and the
// calculated elements, blank rather than 0.
TEST(Dm1118ScheduleB, FiguresStayEmptyWhereNothingWasEntered)
{
    T1118Bed bed;
    const int form = bed.AddForm(u"GEN"_s);
    bed.AddSchA(form, {{u"CorpID", u"1"_s}});
    bed.Calc();
    for (const char16_t* column : {u"TotalIncome", u"TotalIncomeLoss", u"SchBPart1PorA", u"FrgnTaxTotal", u"Income",
                                   u"USFraction", u"CreditLimit", u"Credit", u"Excess", u"SchGTotal", u"SchIReduction",
                                   u"SchHPart2Sec245A"})
        EXPECT_EQ(bed.Form(form, column), QString()) << QString::fromUtf16(column).toStdString();
    for (TCalcElement* element : {bed.Dm.ce1118GEN, bed.Dm.ce1118CategoryTotal, bed.Dm.ce1118TaxCredit,
                                  bed.Dm.ce1118SchHPart2Deducs, bed.Dm.ce1118SchHPart2Sec245A})
        EXPECT_EQ(element->Text(), QString()) << element->CalcPath().toStdString();
}

TEST(Dm1118ScheduleI, OilAndGasTaxesAboveTheLimitReduceTheCategorysTaxes)
{
    struct TCase {
        int Year;
        const char16_t *Limit, *Reduction, *Excess, *Limitation;
    };
    // Taxable 10000 - recapture 1000 = 9000; 21 % = 1890; taxes 2500.
    const TCase cases[] = {
        {2024, u"1890", u"610", u"0", u"0"},
        {2017, u"", u"", u"", u""},  // no rate the program knows: no figure
    };
    for (const TCase& c : cases) {
        T1118Bed bed;
        // The bed's year is replaced before the form is added, so the second case is calculated
        // for a year with no rate.
        bed.Fed.ReturnYear = c.Year;
        const int form = bed.AddForm(u"GEN"_s);
        SetCells(bed.Dm.so1118, form, {{u"SchISec907Recap", u"1000"_s}, {u"SchIFrgnTaxCO", u"300"_s}});
        TCalcSchedule* schI = bed.Dm.GetsoSchI(form);
        SetCells(schI, schI->AddRow(), {{u"CorpID", u"1"_s}, {u"ExtractionInc", u"12000"_s}, {u"OtherIncome", u"1000"_s},
                                        {u"AllocableDeduc", u"2500"_s}, {u"Apportioned", u"500"_s},
                                        {u"PaidOrAccrued", u"2000"_s}, {u"DeemedPaid", u"500"_s}});
        bed.Calc();
        SCOPED_TRACE(c.Year);
        EXPECT_EQ(Cell(schI, 0, u"TotalIncome"), u"13000"_s);
        EXPECT_EQ(Cell(schI, 0, u"TotalDeduc"), u"3000"_s);
        EXPECT_EQ(Cell(schI, 0, u"Taxable"), u"10000"_s);
        EXPECT_EQ(Cell(schI, 0, u"Total"), u"2500"_s);
        EXPECT_EQ(bed.Form(form, u"SchILessRecap"), u"9000"_s);
        EXPECT_EQ(bed.Form(form, u"SchIHighTaxRate"), QString::fromUtf16(c.Limit));
        EXPECT_EQ(bed.Form(form, u"SchIReduction"), QString::fromUtf16(c.Reduction));
        EXPECT_EQ(bed.Form(form, u"SchGFromSchI"), QString::fromUtf16(c.Reduction));
        EXPECT_EQ(bed.Form(form, u"SchIExcess"), QString::fromUtf16(c.Excess));
        EXPECT_EQ(bed.Form(form, u"SchILimitation"), QString::fromUtf16(c.Limitation));
    }

    // Room under the limit takes the carryover, as far as it goes.
    T1118Bed bed;
    const int form = bed.AddForm(u"GEN"_s);
    SetCells(bed.Dm.so1118, form, {{u"SchIFrgnTaxCO", u"300"_s}, {u"CarryBack", u"50"_s}});
    TCalcSchedule* schI = bed.Dm.GetsoSchI(form);
    SetCells(schI, schI->AddRow(), {{u"ExtractionInc", u"10000"_s}, {u"PaidOrAccrued", u"1900"_s}});
    bed.Calc();
    EXPECT_EQ(bed.Form(form, u"SchIExcess"), u"200"_s);
    EXPECT_EQ(bed.Form(form, u"SchILimitation"), u"200"_s);
    EXPECT_EQ(bed.Form(form, u"COandCB"), u"250"_s);

    // Leaving the page drops the rows nothing was entered in.
    schI->AddRow();
    SetCells(schI, schI->RowCount() - 1, {{u"CorpID", u"4"_s}});
    bed.Dm.PackSchIPart1Records(form);
    EXPECT_EQ(schI->RowCount(), 1);
}

TEST(Dm1118ScheduleH, PartOneApportionsResearchByGrossReceipts)
{
    T1118Bed bed;
    bed.AddForm(u"GEN"_s);
    // A 901j form with a country makes its own "901j - CU" records, beside those of GEN.
    bed.AddForm(u"901j"_s, u"CU"_s);
    TCalcSchedule* lines = bed.Dm.so1118SchHPart1;
    const int line = lines->AddRow();
    Tclc1118SchHPart1& clc = *bed.Dm.clcSchHPart1;
    clc.CreateAllRecords(line);
    TCalcSchedule* recs = bed.Dm.GetsoSchHPart1Recs(line);
    for (const QString id : {u"Worldwide"_s, u"FrgnSrcCategoryTotal"_s, u"FrgnSrcTpGross-GEN"_s,
                             u"FrgnSrcTotAppor-901j - CU"_s})
        EXPECT_GE(clc.FindID(line, id), 0) << id.toStdString();
    EXPECT_EQ(clc.FindID(line, u"FrgnSrcTpGross-PAS"_s), -1) << "no PAS 1118";
    // A product line that does not exist finds no record.
    EXPECT_EQ(clc.FindID(99, u"Worldwide"_s), -1);

    // Both helpers pass FindID's result straight to GetSchItem, so they are used only for IDs the
    // records hold.
    auto set = [&](const QString& id, const char16_t* column, const QString& value) {
        recs->GetSchItem(clc.FindID(line, id), QStringView(column))->SetText(value);
    };
    auto get = [&](const QString& id, const char16_t* column) {
        return recs->GetSchItem(clc.FindID(line, id), QStringView(column))->Text();
    };
    set(u"Worldwide"_s, u"RandE", u"1001"_s);
    set(u"Worldwide"_s, u"Receipts", u"10000"_s);
    set(u"USSrcTpGross"_s, u"Receipts", u"3000"_s);
    set(u"USSrcCtrlGross"_s, u"Receipts", u"1000"_s);
    set(u"FrgnSrcTpGross"_s, u"Receipts", u"6000"_s);
    set(u"FrgnSrcTpGross-GEN"_s, u"Receipts", u"5000"_s);
    set(u"FrgnSrcCtrlGross-901j - CU"_s, u"Receipts", u"1000"_s);
    set(u"FrgnSrcLn2bAppor-GEN"_s, u"RandE", u"400"_s);
    bed.Calc();
    const std::tuple<const char16_t*, const char16_t*, const char16_t*> cases[] = {
        {u"USSrcGII", u"RandE", u""},         {u"FrgnSrcGII", u"RandE", u"501"},  // half, no choice: foreign
        {u"RandEAppor", u"RandE", u"500"},    {u"USSrcTotal", u"Receipts", u"4000"},
        {u"USSrcTotal", u"RandE", u"200"},    {u"FrgnSrcTotal", u"RandE", u"300"},
        {u"FrgnSrcTotal-GEN", u"Receipts", u"5000"}, {u"FrgnSrcLn3Appor-GEN", u"RandE", u"250"},
        {u"FrgnSrcTotAppor-GEN", u"RandE", u"650"},  {u"FrgnSrcLn3Appor-901j - CU", u"RandE", u"50"},
        {u"FrgnSrcTotAppor-901j - CU", u"RandE", u"50"}, {u"FrgnSrcCategoryTotal", u"RandE", u"700"},
    };
    for (const auto& [id, column, amount] : cases)
        EXPECT_EQ(get(QString::fromUtf16(id), column), QString::fromUtf16(amount))
            << QString::fromUtf16(id).toStdString() << " " << QString::fromUtf16(column).toStdString();
    EXPECT_EQ(clc.GetTotalRandE(u"GEN"_s), 650);

    // Letter "a" on the product line moves the 501 to the U.S. side.
    lines->GetSchItem(line, u"ExclApporLetter")->SetText(u"a"_s);
    bed.Calc();
    EXPECT_EQ(get(u"USSrcGII"_s, u"RandE"), u"501"_s);
    EXPECT_EQ(get(u"FrgnSrcGII"_s, u"RandE"), QString());

    // A second product line adds to the category's total.
    const int second = lines->AddRow();
    clc.CreateAllRecords(second);
    TCalcSchedule* recs2 = bed.Dm.GetsoSchHPart1Recs(second);
    recs2->GetSchItem(clc.FindID(second, u"FrgnSrcLn2bAppor-GEN"_s), u"RandE")->SetText(u"100"_s);
    bed.Calc();
    // GEN's total runs over every product line: 650 from the first and 100 from the second.
    EXPECT_EQ(clc.GetTotalRandE(u"GEN"_s), 750);

    // Leaving the page drops the empty records and keeps those with figures.
    bed.Dm.PackSchHPart1Records();
    // The second line's records keep only those holding a figure.
    EXPECT_EQ(recs2->RowCount(), 3) << "line 2b's share, its total and line 7";
    EXPECT_GE(clc.FindID(line, u"Worldwide"_s), 0);
    // The first line's empty records go as well, while Worldwide, which holds figures, stays.
    EXPECT_EQ(clc.FindID(line, u"USSrcUnctrlGross"_s), -1);
}

TEST(Dm1118ScheduleH, PartTwoTotalsByCategoryAndColumn)
{
    T1118Bed bed;
    bed.Dm.ce1118TaxInput->SetText(u"10000"_s);
    const int gen = bed.AddForm(u"GEN"_s);
    SetCells(bed.Dm.so1118, gen, {{u"IncomeFromReturn", u"50000"_s}});
    // Schedule A's own figures feed the Part 2 deductions element.
    bed.AddSchA(gen, {{u"CorpID", u"1"_s}, {u"SalesExp", u"3"_s}, {u"Sec987Loss", u"7"_s}});
    // A PAS form with no figures, so its records are made but hold nothing.
    bed.AddForm(u"PAS"_s);
    Tclc1118SchHPart2& clc = *bed.Dm.clcSchHPart2;
    clc.CreateAllRecords();
    TCalcSchedule* t = bed.Dm.so1118SchHPart2;
    for (const QString id : {u"Total"_s, u"Apportion"_s, u"Sec245A-US Src"_s, u"Other-GEN"_s, u"Total-PAS"_s})
        EXPECT_GE(clc.FindID(id), 0) << id.toStdString();
    EXPECT_EQ(clc.FindID(u"Other-FB"_s), -1);
    auto set = [&](const QString& id, const char16_t* column, const QString& value) {
        t->GetSchItem(clc.FindID(id), QStringView(column))->SetText(value);
    };
    auto get = [&](const QString& id, const char16_t* column) {
        return t->GetSchItem(clc.FindID(id), QStringView(column))->Text();
    };
    set(u"Total"_s, u"AvgValueNonFi", u"1000"_s);
    set(u"Sec1861"_s, u"AvgValueNonFi", u"100"_s);
    set(u"OtherSpec"_s, u"AvgValueNonFi", u"50"_s);
    set(u"Excluded"_s, u"AvgValueNonFi", u"50"_s);
    set(u"Sec245A-GEN"_s, u"InterestNonFi", u"100"_s);
    set(u"Other-GEN"_s, u"InterestNonFi", u"300"_s);
    set(u"Other-GEN"_s, u"Stewardship", u"20"_s);
    set(u"Other-GEN"_s, u"CompExpense", u"70"_s);
    set(u"Sec245A-GEN"_s, u"Amort", u"5"_s);
    set(u"Sec245A-PAS"_s, u"InterestFinan", u"40"_s);
    bed.Calc();
    // Apportion is the total less the three exclusions: 1000 - 100 - 50 - 50 = 800. The interest
    // column has no total, so it stays blank.
    EXPECT_EQ(get(u"Apportion"_s, u"AvgValueNonFi"), u"800"_s);
    EXPECT_EQ(get(u"Apportion"_s, u"InterestNonFi"), QString());
    EXPECT_EQ(get(u"Total-GEN"_s, u"InterestNonFi"), u"400"_s);
    EXPECT_EQ(get(u"Total-GEN"_s, u"InterestFinan"), QString());
    // Sums over every record beginning "Total-": GEN's 400 plus PAS's 40 = 440. No figure was
    // entered in the Sec245A- records' columns, so that sum is 0.
    EXPECT_EQ(clc.GetColumnTotal(u"Total-"_s, u"$InterestNonFi$InterestFinan$"_s), 440);
    EXPECT_EQ(clc.GetColumnTotal(u"Sec245A-"_s, u"$Stewardship$IndusDamages$Part2Other$"_s), 0);
    // GEN's other apportionment is 300 + 20 = 320 in Part 2 and its compensation of 70 in Part 3;
    // PAS has none.
    EXPECT_EQ(clc.GetTotalOtherApportionment(u"2"_s, u"GEN"_s), 320);
    EXPECT_EQ(clc.GetTotalOtherApportionment(u"3"_s, u"GEN"_s), 70);
    EXPECT_EQ(clc.GetTotalOtherApportionment(u"2"_s, u"PAS"_s), 0);
    // The section 245A elements add over the categories: 100 + 40 = 140 in Part 2, and the 5 of
    // amortization in Part 3.
    EXPECT_EQ(bed.Dm.ce1118SchHPart2Sec245A->Text(), u"140"_s);
    EXPECT_EQ(bed.Dm.ce1118SchHPart3Sec245A->Text(), u"5"_s);
    EXPECT_EQ(bed.Dm.ce1118SchHPart2Deducs->Text(), u"7"_s) << "lines 13h and 13j";
    EXPECT_EQ(bed.Form(gen, u"SchHPart2Sec245A"), u"100"_s);
    EXPECT_EQ(bed.Form(gen, u"SchHPart3Sec245A"), u"5"_s);
    // 50000 + 100 + 5 = 50105.
    EXPECT_EQ(bed.Form(gen, u"Income"), u"50105"_s) << "line 8c adds the category's section 245A deductions back";

    bed.Dm.PackSchHPart2Records();
    // Packing drops PAS's record with nothing entered and keeps GEN's.
    EXPECT_EQ(clc.FindID(u"Other-PAS"_s), -1);
    EXPECT_GE(clc.FindID(u"Other-GEN"_s), 0);
}

TEST(Dm1118ScheduleL, TaxTypesDifferencesAndConvertedRedeterminations)
{
    T1118Bed bed;
    TCalcSchedule* l = bed.Dm.so1118SchL;
    const int row = l->AddRow();
    SetCells(l, row, {{u"Category", u"GEN"_s}});
    TCalcSchedule* changes = bed.Dm.Getso1118SchLChanges(row);
    const int year = changes->AddRow();
    Tclc1118SchLChanges clc(changes);
    clc.CreateAllTaxTypes(year);
    clc.CreateAllTaxTypes(year);  // a second time adds nothing
    TCalcSchedule* types = bed.Dm.GetsoSchLTaxTypes(changes, year);
    ASSERT_EQ(types->RowCount(), 9);
    // Each difference is redetermined less per return, and stays blank where both are blank. The
    // totals fit: 1200 + 300 + 900 + 4000 = 6400 redetermined, 1000 + 500 + 1000 + 3500 = 6000 per
    // return, and a difference of 400.
    const std::tuple<const char16_t*, const char16_t*, const char16_t*, const char16_t*> cases[] = {
        {u"901", u"1200", u"1000", u"200"},   {u"951(a)", u"", u"", u""},   {u"960(a)", u"300", u"", u"300"},
        {u"951A", u"", u"500", u"-500"},      {u"960(d)", u"", u"", u""},   {u"960(b)", u"", u"", u""},
        {u"902", u"", u"", u""},              {u"FTC", u"900", u"1000", u"-100"}, {u"US", u"4000", u"3500", u"500"},
    };
    for (const auto& [type, redetermined, perReturn, difference] : cases) {
        const int r = clc.FindTaxType(year, QString::fromUtf16(type));
        ASSERT_GE(r, 0) << QString::fromUtf16(type).toStdString();
        SetCells(types, r, {{u"Redetermined", QString::fromUtf16(redetermined)}, {u"Return", QString::fromUtf16(perReturn)}});
    }
    EXPECT_EQ(clc.FindTaxType(year, u"903"_s), -1);
    TCalcSchedule* inc = bed.Dm.Getso1118SchLIncrease(row);
    // The increase converts 1000 at 4 to 250 dollars and adds it to the 1000 of the return. The
    // decrease converts 500 at 2 to 250 and takes it off, leaving 750. The second increase row has
    // no rate.
    SetCells(inc, inc->AddRow(), {{u"AddlTaxLocal", u"1000"_s}, {u"LocalConvRate", u"4"_s}, {u"ReturnAmt", u"1000"_s}});
    SetCells(inc, inc->AddRow(), {{u"AddlTaxLocal", u"1000"_s}});
    TCalcSchedule* dec = bed.Dm.Getso1118SchLDecrease(row);
    SetCells(dec, dec->AddRow(), {{u"RefundedLocal", u"500"_s}, {u"LocalConvRate", u"2"_s}, {u"ReturnAmt", u"1000"_s}});
    bed.Calc();
    for (const auto& [type, redetermined, perReturn, difference] : cases)
        EXPECT_EQ(Cell(types, clc.FindTaxType(year, QString::fromUtf16(type)), u"Difference"), QString::fromUtf16(difference))
            << QString::fromUtf16(type).toStdString();
    // The types are listed in the order of TaxTypeCodes, not the order the amounts were typed in.
    EXPECT_EQ(clc.GetTaxTypes(year), u"901, 960(a), 951A, FTC, US"_s);
    EXPECT_EQ(clc.GetTotal(year, u"Redetermined"_s), 6400);
    EXPECT_EQ(clc.GetTotal(year, u"Return"_s), 6000);
    EXPECT_EQ(clc.GetTotal(year, u"Difference"_s), 400);
    EXPECT_EQ(Cell(inc, 0, u"AddlTaxDollars"), u"250"_s);
    EXPECT_EQ(Cell(inc, 0, u"RevisedTax"), u"1250"_s);
    EXPECT_EQ(Cell(inc, 1, u"AddlTaxDollars"), QString()) << "no rate: no dollars";
    EXPECT_EQ(Cell(dec, 0, u"RefundedDollars"), u"250"_s);
    EXPECT_EQ(Cell(dec, 0, u"RevisedTax"), u"750"_s);
}

// A contested tax is reported each year until its contest ends: next year
// keeps it and what identifies it; how the contest stood was the year's.
// The year's redeterminations go.
TEST(Dm1118ScheduleL, ContestedTaxesStayIntoTheNextYear)
{
    T1118Bed bed;
    TCalcSchedule* l = bed.Dm.so1118SchL;
    const int row = l->AddRow();
    SetCells(l, row, {{u"Category", u"GEN"_s}});
    TCalcSchedule* inc = bed.Dm.Getso1118SchLIncrease(row);
    SetCells(inc, inc->AddRow(), {{u"AddlTaxLocal", u"1000"_s}});
    TCalcSchedule* contested = bed.Dm.Getso1118SchLContested(row);
    // The first five columns identify the contested tax; the last four record how it stood during
    // the year.
    SetCells(contested, contested->AddRow(),
             {{u"BackYear", u"12/31/2023"_s}, {u"CorpID", u"1"_s}, {u"RefID", u"CL-7"_s}, {u"Country", u"CI"_s},
              {u"Claimed", u"4500"_s}, {u"Ongoing", u"Y"_s}, {u"Resolved", u"Y"_s}, {u"ResolvedDate", u"06/30/2025"_s},
              {u"Refund", u"-400"_s}});
    // Rollover empties the year's increases while the contested row stays.
    bed.Dm.Rollover();
    EXPECT_EQ(bed.Dm.Getso1118SchLIncrease(row)->RowCount(), 0);
    ASSERT_EQ(contested->RowCount(), 1);
    // The identifying columns carry over, and the contest's status columns are cleared for the new
    // year.
    for (const auto& [column, kept] :
         {std::pair{u"BackYear", u"12/31/2023"}, {u"CorpID", u"1"}, {u"RefID", u"CL-7"}, {u"Country", u"CI"},
          {u"Claimed", u"4500"}, {u"Ongoing", u""}, {u"Resolved", u""}, {u"ResolvedDate", u""}, {u"Refund", u""}})
        EXPECT_EQ(Cell(contested, 0, column), QString::fromUtf16(kept)) << QString::fromUtf16(column).toStdString();
}

// Each country code, taken from the second tab-separated field of CountryCodes, must map to a
// three-letter code that GetAllCurrencyCodes lists and that has a name.
TEST(Dm1118Lists, EveryCountryHasACurrencyWithAName)
{
    T1118Bed bed;
    const QStringList codes = bed.Dm.GetAllCurrencyCodes();
    for (const QString& entry : CountryCodes()) {
        const QString country = entry.section(u'\t', 1);
        const QString abbr = bed.Dm.GetCurrency(country, u"Abbr"_s);
        EXPECT_EQ(abbr.size(), 3) << country.toStdString();
        EXPECT_TRUE(codes.contains(abbr)) << country.toStdString();
        EXPECT_FALSE(bed.Dm.GetCurrency(country, u"Name"_s).isEmpty()) << country.toStdString();
    }
    EXPECT_EQ(bed.Dm.GetCurrency(u"JA"_s, u"Abbr"_s), u"JPY"_s);
    EXPECT_EQ(bed.Dm.GetCurrency(u"UK"_s, u"Name"_s), u"Pound Sterling"_s);
    // The test expects the name lookup to accept a lowercase code.
    EXPECT_EQ(bed.Dm.GetCurrencyName(u"eur"_s), u"Euro"_s);
    // Unknown country and currency codes give empty text.
    EXPECT_EQ(bed.Dm.GetCurrency(u"ZZ"_s, u"Abbr"_s), QString());
    EXPECT_EQ(bed.Dm.GetCurrencyName(u"XYZ"_s), QString());
}

TEST(Dm1118Lists, CategoriesOfTheReturnsFormsEachOnceInTheirOrder)
{
    T1118Bed bed;
    // Forms added out of order, with PAS twice and GEN given a country it takes no part in.
    bed.AddForm(u"RBT GEN"_s, u"UK"_s);
    bed.AddForm(u"PAS"_s);
    bed.AddForm(u"901j"_s, u"SY"_s);
    bed.AddForm(u"901j"_s, u"CU"_s);
    bed.AddForm(u"PAS"_s);
    bed.AddForm(u"GEN"_s, u"UK"_s);  // GEN takes no country
    // Unsorted, each entry appears once, in the order its first form was added.
    EXPECT_EQ(bed.Dm.GetAllCategoriesAndCountries(false, false),
              (QStringList{u"RBT GEN - UK"_s, u"PAS"_s, u"901j - SY"_s, u"901j - CU"_s, u"GEN"_s}));
    // Sorted, "US Src" comes first, then the order of the category codes, and the two 901j entries
    // come out CU before SY.
    EXPECT_EQ(bed.Dm.GetAllCategoriesAndCountries(true, true),
              (QStringList{u"US Src"_s, u"PAS"_s, u"GEN"_s, u"901j - CU"_s, u"901j - SY"_s, u"RBT GEN - UK"_s}));
}

TEST(Dm1118Lists, TextsOfScheduleC)
{
    T1118Bed bed;
    const QStringList groups = bed.Dm.GetAllSchCIncomeGroupNames(false);
    const QStringList combo = bed.Dm.GetAllSchCIncomeGroupNames(true);
    ASSERT_EQ(groups.size(), combo.size());
    // The combo item is the code before the tab, and each code has a description after it.
    for (int i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i].section(u'\t', 0, 0), combo[i]);
        EXPECT_LE(combo[i].size(), 10) << "the page looks a code up by its first ten characters";
        EXPECT_FALSE(groups[i].section(u'\t', 1).isEmpty());
    }
    // Subsections 1 to 4 have text; 5 and an empty code give none.
    for (const QString code : {u"1"_s, u"2"_s, u"3"_s, u"4"_s})
        EXPECT_FALSE(bed.Dm.GetSchCSubsectionText(code).isEmpty()) << code.toStdString();
    EXPECT_EQ(bed.Dm.GetSchCSubsectionText(u"5"_s), QString());
    EXPECT_EQ(bed.Dm.GetSchCSubsectionText(QString()), QString());
}

}  // namespace
