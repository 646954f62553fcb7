/*
 * Tests the Schedule O statement printers. Each test fills a return built by the TSchOReturn
 * fixture, prints Schedule O, and checks the printed pages: which statements appear, how their
 * columns line up, what their totals are and which SchOFrom or SchOFromEZ flags get set. Block
 * cuts one statement out of a page and Figures pulls the amounts out of a line, so the checks can
 * use column positions rather than whole pages. Table-driven tests build a new fixture for each
 * case, so no case sees another case's data.
 */
#include "modules/exempt/print/NSuppPrinters.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/print/NSchOFrom.h"
#include "modules/exempt/print/SchOReturn_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The lines of a statement from its heading up to the next heading or the
// end of the page's data, blank lines inside kept.
QStringList Block(const TSchOReturn::TPrinted& printed, const QString& heading)
{
    // Find gives a 1-based page and line, with page 0 when the heading is absent. The empty list
    // that results lets callers test for absence with isEmpty.
    const auto [page, line] = printed.Find(heading);
    if (page == 0)
        return {};
    // The heading itself is the first entry, at index line - 1. The loop then starts at index
    // line, the row below it.
    QStringList block{printed.Lines[size_t(page - 1)][line - 1]};
    const QStringList& lines = printed.Lines[size_t(page - 1)];
    // Collecting stops at index 58, where the page's data ends, or at the next statement's
    // heading, which starts with "Part ".
    for (int i = line; i < 58 && !lines[i].startsWith(u"Part "_s); ++i)
        block << lines[i];
    // Trailing blanks are dropped so a block's size counts only printed rows. Blank rows inside
    // the statement, such as the 990-EZ's empty header row, are kept.
    while (!block.isEmpty() && block.back().trimmed().isEmpty())
        block.removeLast();
    return block;
}

// The amounts of a line from a column on (1-based), left to right.
QStringList Figures(const QString& line, int from = 1)
{
    QStringList figures;
    // from is 1-based, so mid(from - 1) drops the first from - 1 characters. With from = 28, a
    // description such as "Expense 5" is skipped and its digit is not taken for an amount.
    for (const QString& word : line.mid(from - 1).split(u' ', Qt::SkipEmptyParts))
        if (word.front().isDigit() || word.front() == u'-')
            figures << word;
    return figures;
}

void SetFunctionalTotal(TSchOReturn& r, const QString& total)
{
    // Row 0 must exist before its Total cell can be fetched and set. That cell is the
    // functional-expense total that the tenth threshold is compared against.
    r.N.soFuncExp->EnsureRow(0);
    r.N.soFuncExp->GetSchItem(0, u"Total")->SetText(total);
}

void AddExpense(TCalcSchedule* table, int n, const QString& total)
{
    // Total and program services get the same amount and the other columns stay empty, so only the
    // total matters to the threshold.
    TSchOReturn::AddRow(table, {{u"Desc", u"Expense %1"_s.arg(n)}, {u"Total", total}, {u"PrgSrv", total}});
}

// ---------------------------------------------------------------- other expenses and fees

TEST(TOthExp, Form990ListsAreNeededOnlyAboveATenthOfTheFunctionalExpenses)
{
    const QString expenses = u"Part 9, Line 24 - Other Expenses"_s, fees = u"Part 9, Line 11g - Other Fees"_s;
    struct TCase {
        const char* Name;
        QString FunctionalTotal;
        int ExpenseRows;     // the fifth row on carries the amount
        QString BeyondForm;  // the total of the rows past the form's four
        QString Fees;        // one fee row of this total, none when null
        bool ExpensesPrint, FeesPrint;
    };
    // Worked thresholds: a tenth of 1000 is 100, so rows past the form totalling 100 don't print
    // and 101 does. A tenth of 1005 is 100.5, rounded to 101, so 101 doesn't print and 102 does.
    // Fees count every row, so a single fee of 101 against 1000 prints.
    const TCase cases[] = {
        {"four rows, whatever their size", u"1000"_s, 4, {}, {}, false, false},
        {"exactly a tenth", u"1000"_s, 5, u"100"_s, {}, false, false},
        {"above a tenth", u"1000"_s, 5, u"101"_s, {}, true, false},
        {"a tenth rounded up", u"1005"_s, 5, u"101"_s, {}, false, false},
        {"above the rounded tenth", u"1005"_s, 5, u"102"_s, {}, true, false},
        {"fees of exactly a tenth", u"1000"_s, 0, {}, u"100"_s, false, false},
        {"fees above a tenth", u"1000"_s, 0, {}, u"101"_s, false, true},
        {"negative functional total, nothing past the form", u"-50"_s, 4, {}, {}, false, false},
    };
    for (const TCase& c : cases) {
        TSchOReturn r;
        SetFunctionalTotal(r, c.FunctionalTotal);
        for (int i = 1; i <= c.ExpenseRows; ++i)
            AddExpense(r.N.soOthExp, i, i <= 4 ? u"5000"_s : c.BeyondForm);
        // A default-constructed QString is null, which tells "no fee row" apart from a row with an
        // empty amount.
        if (!c.Fees.isNull())
            AddExpense(r.N.soOthFees, 1, c.Fees);
        const auto printed = r.PrintSchO();
        EXPECT_EQ(printed.Has(expenses), c.ExpensesPrint) << c.Name;
        EXPECT_EQ(printed.Has(fees), c.FeesPrint) << c.Name;
    }
}

TEST(TOthExp, TheForm990ListStartsAfterTheFourRowsOnTheFormAndTotalsItsColumns)
{
    // The default fixture is a Form 990 return; passing true builds a 990-EZ one.
    TSchOReturn r;
    SetFunctionalTotal(r, u"1000"_s);
    // Six rows of 1230 each: rows 5 and 6 sum to 2460, above the tenth of 1000, so the list
    // prints.
    for (int i = 1; i <= 6; ++i)
        TSchOReturn::AddRow(r.N.soOthExp, {{u"Desc", u"Expense %1"_s.arg(i)},
                                           {u"PrgSrv", u"1000"_s},
                                           {u"Mgt", u"200"_s},
                                           {u"FundRaise", u"30"_s},
                                           {u"Total", u"1230"_s}});
    const QStringList block = Block(r.PrintSchO(), u"Part 9, Line 24 - Other Expenses"_s);
    // Six lines: the heading, two header rows, rows 5 and 6, and the totals line.
    ASSERT_EQ(block.size(), 6) << block.join(u'\n').toStdString();
    EXPECT_TRUE(block[1].contains(u"Program"_s) && block[1].contains(u"Management"_s));
    EXPECT_TRUE(block[2].startsWith(u"Description"_s));
    EXPECT_TRUE(block[2].contains(u"Fundraising"_s) && block[2].trimmed().endsWith(u"Total"_s));
    EXPECT_TRUE(block[3].startsWith(u"Expense 5"_s));
    EXPECT_EQ(Figures(block[3], 28), (QStringList{u"1,000"_s, u"200"_s, u"30"_s, u"1,230"_s}));
    EXPECT_TRUE(block[4].startsWith(u"Expense 6"_s));
    // Amount columns begin at column 28, and the label starts ten characters before it. indexOf is
    // 0-based, so 28 - 10 - 1 = 17.
    EXPECT_EQ(block[5].indexOf(u"Totals:"_s), 28 - 10 - 1);
    EXPECT_EQ(Figures(block[5]), (QStringList{u"2,000"_s, u"400"_s, u"60"_s, u"2,460"_s}));
    // Amounts end at the right edge of their columns.
    EXPECT_EQ(block[5].size(), 64 + 11 - 1);
}

TEST(TOthExp, TheEZListHasEveryRowAndOnlyTheTotalColumn)
{
    TSchOReturn r(true);
    // No functional total is set: the 990-EZ list prints every row whatever its size.
    AddExpense(r.N.soOthExp, 1, u"75"_s);
    AddExpense(r.N.soOthExp, 2, u"25"_s);
    const QStringList block = Block(r.PrintSchO(), u"Part 1, Line 16 - Other Expenses"_s);
    // Six lines: the heading, a blank first header row, the description header, two rows and the
    // totals line.
    ASSERT_EQ(block.size(), 6) << block.join(u'\n').toStdString();
    EXPECT_EQ(block[1], QString());
    EXPECT_TRUE(block[2].startsWith(u"Description"_s) && !block[2].contains(u"Fundraising"_s));
    EXPECT_EQ(Figures(block[3], 28), QStringList{u"75"_s});
    // The single total column sums 75 + 25 = 100.
    EXPECT_EQ(Figures(block[5]), QStringList{u"100"_s});
    // The 990-EZ's only amount column starts at column 64, so the label sits ten characters before
    // it, at 0-based index 53.
    EXPECT_EQ(block[5].indexOf(u"Totals:"_s), 64 - 10 - 1);
    // Printing this list sets opEZ1, the same flag the Part 1 securities statement sets below.
    EXPECT_TRUE(SchOFromEZ.testFlag(opEZ1));
}

// ---------------------------------------------------------------- affiliates

TEST(TPrintAffiliates, OnlyAGroupReturnThatLeavesAffiliatesOutListsThoseWithAnEIN)
{
    const QString heading = u"Line H(b) - Affiliates included in this return"_s;
    struct TCase {
        QString Group, Included;
        bool Printed;
    };
    // Only a group return ("Y") that leaves affiliates out ("N") prints the list. A null answer
    // counts as neither yes nor no.
    const TCase cases[] = {
        {u"Y"_s, u"N"_s, true}, {u"Y"_s, u"Y"_s, false}, {u"Y"_s, QString(), false},
        {u"N"_s, u"N"_s, false}, {QString(), u"N"_s, false},
    };
    for (const TCase& c : cases) {
        TSchOReturn r;
        r.N.ceGenGroupRet->SetText(c.Group);
        r.N.ceGenAffilIncl->SetText(c.Included);
        TSchOReturn::AddRow(r.N.soAffiliates, {{u"Name", u"North Chapter"_s}, {u"FEIN", u"11-1111111"_s}});
        // An EIN holding only its mask's dash and blanks was never entered, so this affiliate is
        // left off the list.
        TSchOReturn::AddRow(r.N.soAffiliates, {{u"Name", u"Chapter in formation"_s}, {u"FEIN", u"  -       "_s}});
        TSchOReturn::AddRow(r.N.soAffiliates, {{u"Name", u"South Chapter"_s}, {u"FEIN", u"22-2222222"_s}});
        const auto printed = r.PrintSchO();
        const QStringList block = Block(printed, heading);
        EXPECT_EQ(!block.isEmpty(), c.Printed) << c.Group.toStdString() << c.Included.toStdString();
        if (!c.Printed)
            continue;
        // Three lines: the heading plus the two affiliates that have an EIN.
        ASSERT_EQ(block.size(), 3);
        // Names are padded to 44 characters, so the EIN starts at index 44.
        EXPECT_EQ(block[1], u"North Chapter"_s.leftJustified(44) + u"11-1111111"_s);
        EXPECT_EQ(block[2], u"South Chapter"_s.leftJustified(44) + u"22-2222222"_s);
    }
}

// ---------------------------------------------------------------- securities

TEST(TPrintSecurities, PubliclyTradedSecuritiesAreSummedAndTheOthersListedWithTheirDetails)
{
    TSchOReturn r(true);
    const QString heading = u"Part 1 - Line 5, Sales of Securities and Non-inventory Items"_s;
    TSchOReturn::AddRow(r.N.soAssetSales, {{u"Desc", u"100 sh Acme"_s},
                                           {u"AssetType", u"S"_s},
                                           {u"PubTrade", u"Y"_s},
                                           {u"Price", u"4000"_s},
                                           {u"Cost", u"3000"_s},
                                           {u"Exp", u"50"_s}});
    TSchOReturn::AddRow(r.N.soAssetSales, {{u"Desc", u"200 sh Widget"_s},
                                           {u"AssetType", u"S"_s},
                                           {u"PubTrade", u"Y"_s},
                                           {u"Price", u"6000"_s},
                                           {u"Cost", u"5000"_s}});
    // Publicly traded securities alone are reported on the form.
    EXPECT_FALSE(r.PrintSchO().Has(heading));
    // With only publicly traded sales nothing prints, and the flag stays clear.
    EXPECT_FALSE(SchOFromEZ.testFlag(opEZ1));

    // Asset type "O" is not a publicly traded security, so this sale is listed by itself with its
    // details.
    TSchOReturn::AddRow(r.N.soAssetSales, {{u"Desc", u"Delivery van"_s},
                                           {u"AssetType", u"O"_s},
                                           {u"Price", u"9000"_s},
                                           {u"Cost", u"20000"_s},
                                           {u"Depr", u"12000"_s},
                                           {u"DateAcq", u"03/01/18"_s},
                                           {u"HowAcq", u"Purchased"_s},
                                           {u"DateSold", u"06/30/24"_s},
                                           {u"SoldTo", u"Bob's Motors"_s}});
    const auto printed = r.PrintSchO();
    EXPECT_TRUE(SchOFromEZ.testFlag(opEZ1));
    const QStringList block = Block(printed, heading);
    // Nine lines: the heading, the header rows, the summed securities row, the van and its four
    // detail lines.
    ASSERT_EQ(block.size(), 9) << block.join(u'\n').toStdString();
    EXPECT_TRUE(block[2].startsWith(u"Description"_s));
    // The traded sales collapse into one row: price 4000 + 6000 = 10,000 and cost 3000 + 5000 =
    // 8,000.
    EXPECT_TRUE(block[3].startsWith(u"Publicly traded securities"_s));
    // Price and cost always, expenses only when positive, no depreciation.
    EXPECT_EQ(Figures(block[3]), (QStringList{u"10,000"_s, u"8,000"_s, u"50"_s}));
    EXPECT_TRUE(block[4].startsWith(u"Delivery van"_s));
    EXPECT_EQ(Figures(block[4]), (QStringList{u"9,000"_s, u"20,000"_s, u"12,000"_s}));
    EXPECT_EQ(block[5], u"   Date Acquired: 03/01/18"_s);
    EXPECT_EQ(block[6].trimmed(), u"How Acquired:  Purchased"_s);
    EXPECT_EQ(block[7].trimmed(), u"Date Sold:     06/30/24"_s);
    EXPECT_EQ(block[8].trimmed(), u"Sold to:       Bob's Motors"_s);
    // The individual traded sales never print by description.
    EXPECT_FALSE(printed.Has(u"100 sh Acme"_s));
}

// ---------------------------------------------------------------- grants

TEST(TGrantsPaid, GrantsAllPaidEndWithTheirTotalsAndNoUnpaidSection)
{
    TSchOReturn r(true);
    TSchOReturn::AddRow(r.N.soGrantAlloc, {{u"Name", u"Food Shelf"_s}, {u"PaidByExt", u"Y"_s}, {u"Amount", u"500"_s}});
    TSchOReturn::AddRow(r.N.soGrantAlloc,
                        {{u"Name", u"Coat Drive"_s}, {u"PaidByExt", u"Y"_s}, {u"NonCash", u"Y"_s}, {u"Amount", u"300"_s}});
    const auto printed = r.PrintSchO();
    const QStringList block = Block(printed, u"Part 1, Line 10 - Expenses - Grants and similar amounts paid"_s);
    ASSERT_EQ(block.size(), 4) << block.join(u'\n').toStdString();
    // Cash amounts are right-aligned in a 12-wide column starting at index 37, so "500" starts at
    // 37 + 12 - 3. Non-cash amounts use the column starting at index 50.
    EXPECT_EQ(block[1], u" Food Shelf"_s.leftJustified(37 + 12 - 3) + u"500"_s);
    EXPECT_EQ(block[2], u" Coat Drive"_s.leftJustified(50 + 12 - 3) + u"300"_s);
    // The totals are 500 in the cash column and 300 in the non-cash column.
    EXPECT_EQ(block[3].indexOf(u"Totals:"_s), 38 - 10 - 1);
    EXPECT_EQ(Figures(block[3]), (QStringList{u"500"_s, u"300"_s}));
    // When every grant is paid there is neither a not-paid totals line nor a listing of unpaid
    // donees.
    EXPECT_FALSE(printed.Has(u"Not paid by filing date:"_s));
    EXPECT_FALSE(printed.Has(u"Donee's Name:"_s.rightJustified(18)));
}

TEST(TGrantsPaid, UnpaidGrantsAreSummedApartAndListedOneByOne)
{
    TSchOReturn r(true);
    TSchOReturn::AddRow(r.N.soGrantAlloc, {{u"Name", u"Food Shelf"_s}, {u"PaidByExt", u"Y"_s}, {u"Amount", u"500"_s}});
    TSchOReturn::AddRow(r.N.soGrantAlloc, {{u"Name", u"Youth League"_s},
                                           {u"PaidByExt", u"N"_s},
                                           {u"Amount", u"250"_s},
                                           {u"Addr1", u"5 Field Rd"_s},
                                           {u"Addr2", u"Springfield, IL"_s},
                                           {u"Class", u"Recreation"_s},
                                           {u"Relation", u"None"_s}});
    // This row sets no PaidByExt and is summed with the unpaid grants (700 non-cash below), so a
    // missing answer counts as not paid.
    TSchOReturn::AddRow(r.N.soGrantAlloc, {{u"Name", u"Library"_s},
                                           {u"NonCash", u"Y"_s},
                                           {u"Amount", u"700"_s},
                                           {u"NCDesc", u"Books"_s},
                                           {u"NCDate", u"05/01/24"_s},
                                           {u"NCBook", u"650"_s},
                                           {u"NCBookHow", u"Cost"_s},
                                           {u"NCFMV", u"700"_s},
                                           {u"NCFMVHow", u"Appraisal"_s}});
    const auto printed = r.PrintSchO();
    const QString heading = u"Part 1, Line 10 - Expenses - Grants and similar amounts paid"_s;
    const QStringList paid = Block(printed, heading);
    // Five lines: the heading, the one paid grant, the paid and not-paid subtotal lines, and the
    // totals line.
    ASSERT_EQ(paid.size(), 5) << paid.join(u'\n').toStdString();
    // The two labels are right-aligned: 14 + 20 and 10 + 24 both end at index 34.
    EXPECT_EQ(paid[2].indexOf(u"Paid by filing date:"_s), 38 - 23 - 1);
    EXPECT_EQ(Figures(paid[2]), (QStringList{u"500"_s, u"0"_s}));
    EXPECT_EQ(paid[3].indexOf(u"Not paid by filing date:"_s), 38 - 27 - 1);
    EXPECT_EQ(Figures(paid[3]), (QStringList{u"250"_s, u"700"_s}));
    // The totals are the grant calculator's: every grant, paid or not.
    EXPECT_EQ(Figures(paid[4]), (QStringList{u"750"_s, u"700"_s}));

    // The unpaid grants, then the non-cash grant, under the same heading.
    const QStringList lines = printed.Text();
    // Labels are right-aligned so every value starts at index 19. The amount follows at index 55
    // after "Amount:" and ten blanks.
    const QStringList expectedNotPaid = {
        u"     Donee's Name: Youth League"_s.leftJustified(55) + u"Amount:"_s + QString(10, u' ') + u"250"_s,
        u"          Address: 5 Field Rd"_s,
        u"                   Springfield, IL"_s,
        u"Class of Activity: Recreation"_s,
        u"     Relationship: None"_s,
    };
    // The first expected line is located, and then the five consecutive lines are compared as a
    // unit.
    const qsizetype at = lines.indexOf(expectedNotPaid[0]);
    ASSERT_GE(at, 0) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.mid(at, 5), expectedNotPaid);
    EXPECT_TRUE(lines.contains(u"     Donee's Name: Library"_s));
    EXPECT_TRUE(lines.contains(u" Prop Description: Books"_s.leftJustified(55) + u"Date of Gift: 05/01/24"_s));
    EXPECT_TRUE(lines.contains(u"       Book Value:"_s.leftJustified(28) + u"650   How Determined: Cost"_s));
    EXPECT_TRUE(lines.contains(u"Fair Market Value:"_s.leftJustified(28) + u"700   How Determined: Appraisal"_s));
}

// ---------------------------------------------------------------- key employees

TEST(TPrintKeyEmp, ThirteenPersonsPrintEveryOneSinceTheFormThenListsNone)
{
    // Twelve persons fit on the form and print no statement. Thirteen send all of them here.
    for (const int persons : {12, 13}) {
        TSchOReturn r(true);
        for (int i = 1; i <= persons; ++i)
            TSchOReturn::AddRow(r.N.soEmpComp, {{u"Name", u"Person %1"_s.arg(i)},
                                                {u"Title", u"Director"_s},
                                                {u"AvgHrs", u"2"_s},
                                                {u"Comp", u"12000"_s},
                                                {u"EZBenefits", u"800"_s},
                                                {u"OtherComp", u"50"_s}});
        const auto printed = r.PrintSchO();
        const QString heading = u"Page 2, Part 4 - Other Officers, Directors, Trustees, & Key employees"_s;
        EXPECT_EQ(printed.Has(heading), persons == 13) << persons;
        if (persons == 12)
            continue;
        for (int i = 1; i <= persons; ++i)
            EXPECT_TRUE(printed.Has(u"Person %1 "_s.arg(i))) << i;
        const auto [page, line] = printed.Find(u"Person 1 "_s);
        const QString first = printed.Lines[size_t(page - 1)][line - 1];
        // Reading from column 30 skips the name. The figures are hours, compensation, benefits and
        // other compensation.
        EXPECT_EQ(Figures(first, 30), (QStringList{u"2"_s, u"12,000"_s, u"800"_s, u"50"_s}));
        // The last amount ends the line, right-aligned in an 8-wide column starting at index 73.
        EXPECT_EQ(first.size(), 73 + 8 - 1);
        // The title prints alone on the line below the person.
        EXPECT_EQ(printed.Lines[size_t(page - 1)][line], u"Director"_s);
    }
}

// ---------------------------------------------------------------- contractors, books, programs

TEST(TPrintContractor, EachContractorGetsNameAddressCityAndItsServicesBeside)
{
    TSchOReturn r;
    TSchOReturn::AddRow(r.N.soContractor, {{u"Name", u"Builders Inc"_s},
                                           {u"Address", u"1 Main St"_s},
                                           {u"City", u"Springfield"_s},
                                           {u"State", u"IL"_s},
                                           {u"Zip", u"62701"_s},
                                           {u"Services", u"General construction of the new warehouse and the "
                                                         u"repair of the old one"_s},
                                           {u"Comp", u"150000"_s}});
    TSchOReturn::AddRow(r.N.soContractor, {{u"Name", u"Audit LLP"_s}, {u"Services", u"Audit"_s}, {u"Comp", u"9000"_s}});
    const QStringList block = Block(r.PrintSchO(), u"Part 7, Section B - Independent Contractors"_s);
    // ASSERT_GE, because the long services text may wrap onto more lines than the name and address
    // need.
    ASSERT_GE(block.size(), 6) << block.join(u'\n').toStdString();
    // A blank line separates the first contractor from the next.
    EXPECT_EQ(block[5], QString());
    EXPECT_EQ(block[1], u"Name & Address"_s.leftJustified(40) + u"Compensation / Description of Services"_s);
    // Compensation is right-aligned in 12 characters after the 40-wide name column.
    EXPECT_EQ(block[2], u"Builders Inc"_s.leftJustified(40) + u"     150,000"_s);
    // The services wrap within the column from index 40, beside the address and city lines.
    EXPECT_EQ(block[3], u"1 Main St"_s.leftJustified(40) + u"General construction of the new"_s);
    EXPECT_EQ(block[4], u"Springfield, IL 62701"_s.leftJustified(40) + u"warehouse and the repair of the old one"_s);
    // Printing the contractors sets opPart7 in SchOFrom.
    EXPECT_TRUE(SchOFrom.testFlag(opPart7));
}

TEST(TPrintBooksMan, ThePersonInChargeOfTheBooksPrintsWithTheCityLine)
{
    TSchOReturn r;
    r.N.cedsBooksName->SetText(u"Jane Ledger"_s);
    r.N.cedsBooksAddress->SetText(u"9 Elm St"_s);
    r.N.cedsBooksCity->SetText(u"Springfield"_s);
    r.N.cedsBooksState->SetText(u"IL"_s);
    r.N.cedsBooksZip->SetText(u"62701"_s);
    // The phone is typed with its mask's parentheses and prints as 217-555-1234.
    r.N.cedsBooksPhone->SetText(u"(217) 555-1234"_s);
    const QStringList block =
        Block(r.PrintSchO(), u"Part 6, Section C, Line 20 - Person in charge of books and records"_s);
    // Exactly three lines: the name beside the address, then the phone beside the city, state and
    // ZIP line.
    EXPECT_EQ(block, (QStringList{u"Part 6, Section C, Line 20 - Person in charge of books and records"_s,
                                  u"Jane Ledger"_s.leftJustified(40) + u"9 Elm St"_s,
                                  u"217-555-1234"_s.leftJustified(40) + u"Springfield, IL 62701"_s}));
}

TEST(TPrintpsaExemptPurpose, ProgramsPastTheThirdPrintWithTheFiguresTheirStatusReports)
{
    struct TCase {
        QString Status;
        bool Figures, Revenue;
    };
    // 501(c)(3) and 501(c)(4) show both figures and revenue, 4947(a)(1) shows figures without
    // revenue, and 501(c)(7) shows neither.
    const TCase cases[] = {
        {u"501(c)(3)"_s, true, true},
        {u"501(c)(4)"_s, true, true},
        {u"4947(a)(1)"_s, true, false},
        {u"501(c)(7)"_s, false, false},
    };
    for (const TCase& c : cases) {
        TSchOReturn r;
        r.N.ceGenExemptStatus->SetText(c.Status);
        for (int i = 1; i <= 4; ++i) {
            // AddRow returns the row index, which is needed to reach that row's embedded
            // description grid.
            const int row = TSchOReturn::AddRow(r.N.sopsaExemptPurpose, {{u"Description", u"Program %1"_s.arg(i)},
                                                                         {u"Code", u"%1"_s.arg(i * 100)},
                                                                         {u"Expense", u"5000"_s},
                                                                         {u"Grants", u"1000"_s},
                                                                         {u"Revenue", u"200"_s}});
            TSchOReturn::AddLines(r.N.sopsaExemptPurpose->GetEmbSch(row, 0), 2, u"Served meals"_s);
        }
        const auto printed = r.PrintSchO();
        const QStringList block = Block(printed, u"Part 3, Line 4 - Exempt purpose achievements for:"_s);
        // The heading, the code line, the figures line when the status reports figures, and two
        // description lines.
        ASSERT_EQ(block.size(), c.Figures ? 5 : 4) << c.Status.toStdString();
        // Only the fourth program prints; the first three are on the form.
        EXPECT_EQ(block[1], u"Code: 400"_s.leftJustified(20) + u"Description: Program 4"_s);
        if (c.Figures) {
            QString figures = u"Expenses: 5,000"_s.leftJustified(20) + u"including grants of: 1,000"_s;
            if (c.Revenue)
                figures = figures.leftJustified(51) + u"Revenue: 200"_s;
            EXPECT_EQ(block[2], figures) << c.Status.toStdString();
        }
        // The embedded description lines print last, in order.
        EXPECT_EQ(block.mid(block.size() - 2), (QStringList{u"Served meals 1"_s, u"Served meals 2"_s}));
        EXPECT_FALSE(printed.Has(u"Code: 300"_s));
    }
}

TEST(TServAccom, OtherProgramServicesShowGrantsAndExpensesOnlyWhereTheStatusReportsThem)
{
    for (const bool c3 : {true, false}) {
        TSchOReturn r(true);
        r.N.ceGenExemptStatus->SetText(c3 ? u"501(c)(3)"_s : u"501(c)(6)"_s);
        TSchOReturn::AddRow(r.N.soOthPrgSrv, {{u"Desc", u"Tutoring"_s}, {u"Grants", u"100"_s}, {u"Exp", u"900"_s}});
        TSchOReturn::AddRow(r.N.soOthPrgSrv, {{u"Desc", u"Mentoring"_s}, {u"Grants", u"50"_s}, {u"Exp", u"400"_s}});
        const QStringList block = Block(r.PrintSchO(), u"Page 2, Part 3 - Line 31, Other Program Services"_s);
        // With grants and expenses shown: the heading, two header rows, two programs and a totals
        // line. Without them, the totals line is absent.
        ASSERT_EQ(block.size(), 6 - (c3 ? 0 : 1)) << c3;
        EXPECT_EQ(block[1].contains(u"Grants &"_s), c3);
        // The amount column totals are 100 and 900 for Tutoring; a status that doesn't report them
        // prints no figures at all.
        EXPECT_EQ(Figures(block[3]), c3 ? (QStringList{u"100"_s, u"900"_s}) : QStringList()) << c3;
        if (c3) {
            // Totals: 100 + 50 = 150 grants and 900 + 400 = 1,300 expenses.
            EXPECT_EQ(Figures(block[5]), (QStringList{u"150"_s, u"1,300"_s}));
        } else {
            // Without amount columns, the first header row is blank.
            EXPECT_EQ(block[1], QString());
        }
        // opEZ3 is set whether or not the amounts print.
        EXPECT_TRUE(SchOFromEZ.testFlag(opEZ3));
    }
}

}  // namespace
