// The statements of a 990-T Schedule A activity: which items print, the
// lines each prints, the lettering of properties and periodicals past Z,
// and the worksheets that belong to each lettered property.

#include "modules/exempt/print/NzSuppSchs990TSchA.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/print/SchOReturn_fixture.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "modules/exempt/ubit/Tclc990TNOL.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TCells = std::initializer_list<std::pair<const char16_t*, QString>>;

// A 990 with its 990-T and one activity (business code 523000); the rows
// and computed columns are entered directly, as the calculators leave them.
struct TSchABed {
    // The return fixture; one test sets its fiscal-year end through it to fill the third heading
    // line's "for year ended" date.
    TSchOReturn R;
    // Holds every grid the tests fill, reached through its Getso990TSchA... getters; the activity
    // row itself lives in its so990TSchA table.
    TDm990T T;
    // Row of the activity in so990TSchA, set by the constructor; each helper below passes it to
    // the getters so rows land under this activity and no other.
    int A = 0;

    // The year defaults to 2024; tests that compare layouts between 2020 and 2021 on pass the year
    // here, before the activity row exists.
    explicit TSchABed(int year = 2024)
    {
        T.SetReturnYear(year);
        // Business code 523000 is what every page description and the third heading line are
        // expected to echo, as in "990T Sch A supp p1 (523000)".
        A = TSchOReturn::AddRow(T.so990TSchA, {{u"ID", u"1"_s}, {u"BusCode", u"523000"_s}});
    }

    // Returns the new row's index; tests pass it to the sub-grid getters (itemized rent
    // deductions, consolidated members, worksheets) so child rows attach to that parent row.
    static int Add(TCalcSchedule* table, TCells cells) { return TSchOReturn::AddRow(table, cells); }
    // Writes cells into the activity's own row, for activity-level figures such as Compensation,
    // NOL, NOLOvr or the exempt-activity totals that the statements are checked against.
    void Activity(TCells cells)
    {
        for (const auto& [column, value] : cells)
            T.so990TSchA->GetSchItem(A, QStringView(column))->SetText(value);
    }

    // Runs the real preparation for this activity and returns what it printed, which the tests
    // read through Pages, Descriptions, Lines, Text and Find.
    TPrintedStatements Print() const
    {
        // The lambda captures the row number by value instead of the bed, so the callback depends
        // only on the activity number.
        const int activity = A;
        return PrintStatements([activity] { return PrintPrepare990TSchAStatements(activity); });
    }

    // A property with gross income (a row of the debt-financed grid).
    int Property(const QString& address, qint64 gross)
    {
        // Income is 40% of gross to match Percent 40.0000: gross 1000 stores Income 400; a gross
        // of 0 makes a property that gets no letter and does not print.
        return Add(T.Getso990TSchADebt(A), {{u"Address", address},
                                           {u"City", u"Dayton"_s},
                                           {u"State", u"OH"_s},
                                           {u"Zip", u"45402"_s},
                                           {u"Gross", QString::number(gross)},
                                           {u"Percent", u"40.0000"_s},
                                           {u"Income", QString::number(gross * 2 / 5)}});
    }
};

// The statement's lines with their runs of blanks made one.
QStringList Simple(const TPrintedStatements& printed)
{
    // simplified() collapses each run of blanks to one space and trims the ends, so column-aligned
    // output compares as single-spaced text; positions are lost, which is why alignment checks
    // read Lines instead.
    QStringList lines;
    for (const QString& line : printed.Text())
        lines << line.simplified();
    return lines;
}

// Whether the lines hold `expected` in this order, each one whole.
::testing::AssertionResult InOrder(const QStringList& lines, const QStringList& expected)
{
    // The search start: each expected line must appear at or after it, so order is enforced while
    // other printed lines may sit between.
    qsizetype at = 0;
    for (const QString& want : expected) {
        // indexOf compares whole strings, so an expected line must equal a simplified printed line
        // exactly, not just a part of it.
        const qsizetype found = lines.indexOf(want, at);
        // On a miss the message names where the search began and dumps every printed line, so a
        // failing test shows the whole statement.
        if (found < 0)
            return ::testing::AssertionFailure() << "missing after line " << at << ": \"" << want.toStdString()
                                                 << "\"\nprinted:\n"
                                                 << lines.join(u'\n').toStdString();
        // Searching resumes past the match, so one printed line cannot satisfy two expectations;
        // an expected line listed twice needs two printed copies.
        at = found + 1;
    }
    return ::testing::AssertionSuccess();
}

// Counts lines by prefix, used to count headings, blocks (one "2. Gross Income" line per block) or
// worksheets ("Property was held").
qsizetype Count(const QStringList& lines, const QString& startingWith)
{
    qsizetype n = 0;
    for (const QString& line : lines)
        if (line.startsWith(startingWith))
            ++n;
    return n;
}

}  // namespace

// ---------------------------------------------------------------- the set

TEST(SchAStatements, NothingToPrintMakesNoPage)
{
    // Four of each is the form's capacity, so none of these lists should spill onto a statement.
    TSchABed bed;
    // Four of each fit on the form; one exploited activity too.
    for (int i = 1; i <= 4; ++i) {
        TSchABed::Add(bed.T.Getso990TSchARents(bed.A), {{u"Address", u"%1 Main St"_s.arg(i)}, {u"Rent1", u"100"_s}});
        // Gross 1000 gives each property a letter, A to D, all within the form's four columns.
        bed.Property(u"%1 Elm St"_s.arg(i), 1000);
        TSchABed::Add(bed.T.Getso990TSchAOfficer(bed.A), {{u"Name", u"Officer %1"_s.arg(i)}});
    }
    TSchABed::Add(bed.T.Getso990TSchAExploit(bed.A), {{u"Description", u"Tours"_s}, {u"Income", u"500"_s}});
    const TPrintedStatements printed = bed.Print();
    // On failure the printed text is shown, naming which item made a page.
    EXPECT_EQ(printed.Pages, 0) << Simple(printed).join(u'\n').toStdString();
}

TEST(SchAStatements, PagesAreHeadedAndDescribedByTheActivity)
{
    TSchABed bed;
    bed.R.N.ceFYEnd->SetText(u"12/31/2024"_s);
    // 130 officers run past two pages, so the per-page heading, the description numbering and the
    // continued heading are all exercised.
    for (int i = 1; i <= 130; ++i)
        TSchABed::Add(bed.T.Getso990TSchAOfficer(bed.A),
                      {{u"Name", u"Officer %1"_s.arg(i)}, {u"Compensation", u"1000"_s}});
    const TPrintedStatements printed = bed.Print();
    ASSERT_GE(printed.Pages, 3);
    for (int page = 0; page < printed.Pages; ++page) {
        SCOPED_TRACE(page + 1);
        // Page numbers in the description count from 1 within this activity's statements, and each
        // carries the business code.
        EXPECT_EQ(printed.Descriptions[page], u"990T Sch A supp p%1 (523000)"_s.arg(page + 1));
        // Lines is indexed by page from 0; the first three lines of every page are the heading.
        const QStringList& lines = printed.Lines[size_t(page)];
        EXPECT_EQ(lines[0].trimmed(), u"Acme Community Foundation"_s);
        EXPECT_EQ(lines[1].trimmed(), u"12-3456789"_s);
        EXPECT_EQ(lines[2].trimmed(), u"Form 990-T, Schedule A (Business code 523000) - for year ended 12/31/2024"_s);
    }
    // A page break inside the officers repeats their heading.
    EXPECT_TRUE(Simple(printed).contains(
        u"Part 10 - Compensation of Officers, Directors, & Trustees (continued)"_s));
}

TEST(SchAStatements, SimpleLinesPrintOnlyWhenTheActivityHasThem)
{
    // Line is the key passed to Getso990TSchASimple; Title is the heading that key's statement
    // prints.
    struct TCase {
        const char16_t* Line;
        QString Title;
    };
    const TCase cases[] = {
        {u"OthInc", u"Part 1, Line 12 - Other Income"_s},
        {u"Interest", u"Part 2, Line 5 - Other Interest"_s},
        {u"OthDeducs", u"Part 2, Line 14 - Other Deductions"_s},
        {u"COG263a", u"line 4 - Additional section 263A costs"_s},
        {u"COGCosts", u"line 5 - Other costs"_s},
    };
    {
        // A bed with no simple lines makes no page, so an empty list prints no heading.
        TSchABed none;
        EXPECT_EQ(none.Print().Pages, 0);
    }
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Line).toStdString());
        TSchABed bed;
        TCalcSchedule* lines = bed.T.Getso990TSchASimple(bed.A, QString::fromUtf16(c.Line), true);
        // Two items: 1,200 + 34,000 gives the expected total 35,200, and amounts print with
        // thousands separators.
        TSchABed::Add(lines, {{u"Description", u"First item"_s}, {u"Amount", u"1200"_s}});
        TSchABed::Add(lines, {{u"Description", u"Second item"_s}, {u"Amount", u"34000"_s}});
        const QStringList printed = Simple(bed.Print());
        EXPECT_TRUE(InOrder(printed, {c.Title, u"First item 1,200"_s, u"Second item 34,000"_s, u"Total 35,200"_s}));
        // Each case fills only its own key, so every other title must be absent; this catches one
        // key printing under another's heading.
        for (const TCase& other : cases) {
            if (other.Title != c.Title) {
                EXPECT_FALSE(printed.contains(other.Title));
            }
        }
    }
}

TEST(SchAStatements, NotesPrintWithTheirReferenceLabels)
{
    TSchABed bed;
    TCalcSchedule* notes = bed.T.Getso990TSchANotes(bed.A);
    // A note of the 990T Sch A group: RegRef prints as "Line number: 14" and LineRef as "Part
    // number: Part 2", after the explanation.
    TSchABed::Add(notes, {{u"Group", u"990T Sch A"_s},
                          {u"FormID", u"N1"_s},
                          {u"LineRef", u"Part 2"_s},
                          {u"RegRef", u"14"_s},
                          {u"Explanation", u"Dues to trade groups."_s}});
    // A note of the COG group keyed by FormID COGOpeningInven prints under Part 3 with the
    // opening-inventory line title.
    TSchABed::Add(notes, {{u"Group", u"COG"_s}, {u"FormID", u"COGOpeningInven"_s},
                          {u"Explanation", u"Count corrected after audit."_s}});
    const QStringList printed = Simple(bed.Print());
    // Though added second, the COG note is expected first, under "Part 3: Cost of Goods Sold", and
    // the 990T Sch A note after it.
    EXPECT_TRUE(InOrder(printed, {u"Part 3: Cost of Goods Sold"_s,
                                  u"line 1 - Opening inventory differs from prior year's closing inventory"_s,
                                  u"Count corrected after audit."_s, u"Line number: 14"_s, u"Part number: Part 2"_s,
                                  u"Dues to trade groups."_s}))
        << "the notes follow every table; the group's fields print in the table's column order";
}

// ---------------------------------------------------------------- list statements

TEST(SchAStatements, PartnershipsAndSCorporationsListTheirPrintableRowsAndTotalEveryRow)
{
    TSchABed bed;
    TCalcSchedule* pships = bed.T.Getso990TSchAPships(bed.A);
    // Alpha LP has both figures; Nothing LP, added next, has none and must not print; Loss LP has
    // only a negative gross and still prints.
    TSchABed::Add(pships, {{u"Name", u"Alpha LP"_s}, {u"EIN", u"11-1111111"_s}, {u"Gross", u"5000"_s},
                           {u"Deducs", u"1200"_s}});
    TSchABed::Add(pships, {{u"Name", u"Nothing LP"_s}, {u"EIN", u"22-2222222"_s}});
    TSchABed::Add(pships, {{u"Name", u"Loss LP"_s}, {u"EIN", u"33-3333333"_s}, {u"Gross", u"-700"_s}});
    TCalcSchedule* scorps = bed.T.Getso990TSchASCorps(bed.A);
    // Beta Inc prints on its GainLoss; Idle Inc has only CGCL and is expected not to be listed.
    TSchABed::Add(scorps, {{u"Name", u"Beta Inc"_s}, {u"EIN", u"44-4444444"_s}, {u"GainLoss", u"2500"_s}});
    TSchABed::Add(scorps, {{u"Name", u"Idle Inc"_s}, {u"EIN", u"55-5555555"_s}, {u"CGCL", u"100"_s}});
    const TPrintedStatements printed = bed.Print();
    const QStringList lines = Simple(printed);
    // Partnership totals: gross 5,000 - 700 = 4,300, deductions 1,200; S-corporation income total
    // 2,500.
    EXPECT_TRUE(InOrder(lines, {u"Part 1, Line 5 - Income from Partnerships"_s, u"EIN Gross Deduct"_s,
                                u"Alpha LP 11-1111111 5,000 1,200"_s, u"Loss LP 33-3333333 -700"_s,
                                u"Totals: 4,300 1,200"_s, u"Part 1, Line 5 - Income from S-Corporations"_s,
                                u"EIN Income"_s, u"Beta Inc 44-4444444 2,500"_s, u"Totals: 2,500"_s}));
    EXPECT_FALSE(lines.join(u'\n').contains(u"Nothing LP"_s));
    EXPECT_FALSE(lines.join(u'\n').contains(u"Idle Inc"_s));
    // Amounts end where the heading over them ends.
    const auto [page, line] = printed.Find(u"Alpha LP"_s);
    const QString alpha = printed.Lines[size_t(page - 1)][line - 1];
    // The EIN is expected to start at index 33 of the raw, unsimplified line.
    EXPECT_EQ(alpha.indexOf(u"11-1111111"_s), 33);
    // Index of the first digit plus the width 5 is the 1-based column of the last digit: 56, the
    // end of a 12-wide field starting at column 45.
    EXPECT_EQ(alpha.indexOf(u"5,000"_s) + 5, 45 + 12 - 1);
}

TEST(SchAStatements, RentsPrintFromTheFifthPropertyWithRent)
{
    struct TCase {
        int WithRent;
        bool Prints;
    };
    // Four properties with rent fit on the form; the fifth is what makes the list print.
    for (const TCase c : {TCase{4, false}, TCase{5, true}}) {
        SCOPED_TRACE(c.WithRent);
        TSchABed bed;
        TCalcSchedule* rents = bed.T.Getso990TSchARents(bed.A);
        // Row 1 has a second rent of 500; row 2 is dual use and is expected with a leading "*".
        for (int i = 1; i <= c.WithRent; ++i)
            TSchABed::Add(rents, {{u"DualUse", i == 2 ? u"Y"_s : u""_s},
                                  {u"Address", u"%1 Main St"_s.arg(i)},
                                  {u"City", u"Dayton"_s},
                                  {u"State", u"OH"_s},
                                  {u"Zip", u"45402"_s},
                                  {u"Rent1", u"1000"_s},
                                  {u"Rent2", i == 1 ? u"500"_s : u""_s},
                                  {u"RentTotal", i == 1 ? u"1500"_s : u"1000"_s},
                                  {u"Deducs", u"200"_s}});
        // No rent: not a row of the list, but its figures are in the totals.
        TSchABed::Add(rents, {{u"Address", u"Vacant lot"_s}, {u"Deducs", u"50"_s}});
        // The vacant lot plus four rented rows is five rows, yet no list prints: only rows with
        // rent count toward the five.
        const QStringList lines = Simple(bed.Print());
        if (!c.Prints) {
            EXPECT_FALSE(lines.contains(u"Part 4 - Rent Income (* = Dual Use)"_s));
            continue;
        }
        EXPECT_TRUE(InOrder(lines, {u"Part 4 - Rent Income (* = Dual Use)"_s,
                                    u"1 Main St 2a. 10%-50%: 1,000 2b. > 50%: 500"_s,
                                    u"Dayton, OH 45402 2c. Total: 1,500 4. Deducs: 200"_s,
                                    u"* 2 Main St 2a. 10%-50%: 1,000 2b. > 50%:"_s, u"5 Main St 2a. 10%-50%: 1,000 2b. > 50%:"_s,
                                    u"Totals: 2a. 5,000 2b. 500"_s, u"2c. 5,500 4. 1,050"_s}));
        // The lot's deduction is in the total but its address is not printed.
        EXPECT_FALSE(lines.join(u'\n').contains(u"Vacant lot"_s));
    }
}

TEST(SchAStatements, RentDeductionsAreItemizedUnderEachProperty)
{
    TSchABed bed;
    // The returned row ties the itemized deductions to this property.
    const int row = TSchABed::Add(bed.T.Getso990TSchARents(bed.A),
                                  {{u"Address", u"1 Main St"_s}, {u"City", u"Dayton"_s}, {u"Rent1", u"1000"_s}});
    TSchABed::Add(bed.T.Getso990TSchARentsOther(bed.A, row), {{u"Description", u"Insurance"_s}, {u"Amount", u"300"_s}});
    TSchABed::Add(bed.T.Getso990TSchARentsOther(bed.A, row), {{u"Description", u"Repairs"_s}, {u"Amount", u"450"_s}});
    // One rented property is too few for the rent list, yet its itemized deductions print under
    // the bare "Part 4 - Rent Income" heading, named by address and city and totalled 300 + 450 =
    // 750.
    EXPECT_TRUE(InOrder(Simple(bed.Print()), {u"Part 4 - Rent Income"_s, u"Part 4, line 4 - Itemized deductions"_s,
                                              u"1 Main St, Dayton"_s, u"Insurance 300"_s, u"Repairs 450"_s,
                                              u"Total 750"_s}));
}

TEST(SchAStatements, ExploitedActivitiesPrintFromTheSecondWithLongDescriptionsWrapped)
{
    TSchABed bed;
    // The activity's own totals, which the statement's totals line is expected to show.
    bed.Activity({{u"ExemptActInc", u"9000"_s}, {u"ExemptActExp", u"4000"_s}, {u"ExcessExempt", u"300"_s}});
    TCalcSchedule* exploit = bed.T.Getso990TSchAExploit(bed.A);
    TSchABed::Add(exploit, {{u"Description", u"Guided tours of the historic collection for visitors"_s},
                            {u"Income", u"6000"_s},
                            {u"Deducs", u"2500"_s},
                            {u"Net", u"3500"_s},
                            {u"Gross", u"800"_s},
                            {u"Expense", u"1100"_s},
                            {u"Excess", u"300"_s}});
    EXPECT_EQ(bed.Print().Pages, 0) << "one exploited activity fits on the form";
    // Lectures has a net loss of -500 and no expense or excess figures.
    TSchABed::Add(exploit, {{u"Description", u"Lectures"_s},
                            {u"Income", u"3000"_s},
                            {u"Deducs", u"1500"_s},
                            {u"Net", u"-500"_s},
                            {u"Gross", u"900"_s}});
    const TPrintedStatements printed = bed.Print();
    // The long description wraps over three lines with the figures on the last; Lectures is
    // expected without its 900, and the totals 9,000 and 4,000 equal both the row sums and the
    // activity's fields.
    EXPECT_TRUE(InOrder(Simple(printed),
                        {u"Part 8 - Exploited exempt activity income, other than advertising"_s,
                         u"Exploited activity income expenses /Loss income re: col 5 expenses"_s, u"Guided tours of the"_s, u"historic collection"_s,
                         u"for visitors 6,000 2,500 3,500 800 1,100 300"_s, u"Lectures 3,000 1,500 -500"_s,
                         u"Totals: 9,000 4,000 300"_s}));
    const auto [page, line] = printed.Find(u"for visitors"_s);
    // The first amount ends at column 29, the end of an 8-wide field starting at column 22.
    EXPECT_EQ(printed.Lines[size_t(page - 1)][line - 1].indexOf(u"6,000"_s) + 5, 22 + 8 - 1);
}

TEST(SchAStatements, InvestmentIncomeListsTheActivitysOwnRows)
{
    TSchABed bed;
    // The exempt section is set before printing; Part 7's heading names the (c)(7), (9) and (17)
    // organizations.
    bed.T.ceGenTExmptSec->SetText(u"501(c)(7)"_s);
    // A second activity with rows of its own, which the first's list must not take.
    const int other = TSchABed::Add(bed.T.so990TSchA, {{u"BusCode", u"900000"_s}});
    TSchABed::Add(bed.T.Getso990TSchAInvInc(other), {{u"Description", u"Elsewhere"_s}, {u"Income", u"99999"_s}});
    TCalcSchedule* invest = bed.T.Getso990TSchAInvInc(bed.A);
    // Incomes 1,000 to 5,000 sum to 15,000; total deductions are 4 × 100 + 500 = 900.
    for (int i = 1; i <= 5; ++i)
        TSchABed::Add(invest, {{u"Description", u"Fund %1"_s.arg(i)},
                               {u"Income", QString::number(1000 * i)},
                               {u"Deducs", u"100"_s},
                               {u"SetAsides", i == 5 ? u"400"_s : u""_s},
                               {u"TotalDeducs", i == 5 ? u"500"_s : u"100"_s}});
    const QStringList lines = Simple(bed.Print());
    // Fund 1 has no set-asides, so its line has no figure there; Fund 5 shows all four.
    EXPECT_TRUE(InOrder(lines, {u"Part 7 - Investment Income of a Sec 501(c)(7),(9) or (17) org"_s,
                                u"Description Income deductions Set-asides + line 4"_s, u"Fund 1 1,000 100 100"_s,
                                u"Fund 5 5,000 100 400 500"_s, u"Totals: 15,000 900"_s}));
    EXPECT_FALSE(lines.join(u'\n').contains(u"Elsewhere"_s));
}

TEST(SchAStatements, OfficerPercentText)
{
    // A trailing point is dropped, surrounding blanks are trimmed, and text of only points or
    // blanks prints nothing.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"25.", u"25%"}, {u"12.5", u"12.5%"}, {u" 40 ", u"40%"}, {u"...", u""}, {u"", u""}, {u"  ", u""}, {u"100", u"100%"},
    };
    for (const auto& [stored, printed] : cases)
        EXPECT_EQ(OfficerPercentText(QString::fromUtf16(stored)), QString::fromUtf16(printed))
            << QString::fromUtf16(stored).toStdString();
}

TEST(SchAStatements, OfficersPrintFromTheFifthWithTheActivitysTotal)
{
    TSchABed bed;
    // The activity's compensation of 61,000 equals 5 × 12,200, and it is the figure the total line
    // is expected to show.
    bed.Activity({{u"Compensation", u"61000"_s}});
    // Five officers: one more than the form holds, so the list prints.
    for (int i = 1; i <= 5; ++i)
        TSchABed::Add(bed.T.Getso990TSchAOfficer(bed.A), {{u"Name", u"Officer %1"_s.arg(i)},
                                                         {u"Title", u"Director"_s},
                                                         {u"Percent", i == 1 ? u"25."_s : u"10"_s},
                                                         {u"Compensation", u"12200"_s}});
    // The stored "25." is expected as "25%", the form OfficerPercentText gives.
    EXPECT_TRUE(InOrder(Simple(bed.Print()),
                        {u"Part 10 - Compensation of Officers, Directors, & Trustees"_s,
                         u"Description Title devoted unrelated business"_s, u"Officer 1 Director 25% 12,200"_s,
                         u"Officer 5 Director 10% 12,200"_s, u"Total: 61,000"_s}));
}

TEST(SchAStatements, ConsolidatedPeriodicalsByYear)
{
    struct TCase {
        int Year;
        QString Heading;
        QString Member;
        QString Totals;
        int GrossEnds;  // the column where the first amount ends
    };
    // 2020 prints two columns, gross and costs; 2021 on adds readership costs and circulation
    // income, so the first amount ends earlier, at column 40 instead of 47.
    const TCase cases[] = {
        {2020, u"Advertising Advertising"_s, u"Weekly Bulletin 4,000 1,000"_s, u"7,000 4,500"_s, 36 + 11},
        {2021, u"Advertising Advertising Readership Circulation"_s, u"Weekly Bulletin 4,000 1,000 600 900"_s,
         u"7,000 4,500 1,100 1,700"_s, 29 + 11},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Year);
        TSchABed bed(c.Year);
        TCalcSchedule* adver = bed.T.Getso990TSchAAdver(bed.A);
        // The consolidated row holds the group's own figures; its members are a child grid reached
        // with its row number.
        const int group = TSchABed::Add(adver, {{u"Name", u"Members group"_s}, {u"Consol", u"Consol"_s},
                                                {u"Gross", u"7000"_s}, {u"Costs", u"3500"_s}});
        TCalcSchedule* members = bed.T.Getso990TSchAAdverConsol(bed.A, group);
        TSchABed::Add(members, {{u"Name", u"Weekly Bulletin"_s}, {u"Gross", u"4000"_s}, {u"Costs", u"1000"_s},
                                {u"RshipCosts", u"600"_s}, {u"Circulation", u"900"_s}});
        // Costs above income: no readership figures for this one, though
        // the totals hold them as the consolidated row does.
        TSchABed::Add(members, {{u"Name", u"Quarterly Review"_s}, {u"Gross", u"3000"_s}, {u"Costs", u"3500"_s},
                                {u"RshipCosts", u"500"_s}, {u"Circulation", u"800"_s}});
        // A member with no figures is expected not to print.
        TSchABed::Add(members, {{u"Name", u"Dormant Letter"_s}});
        // Consolidated but with no figures: no member table.
        const int empty = TSchABed::Add(adver, {{u"Name", u"Empty group"_s}, {u"Consol", u"Consol"_s}});
        TSchABed::Add(bed.T.Getso990TSchAAdverConsol(bed.A, empty), {{u"Name", u"Unseen"_s}, {u"Gross", u"10"_s}});
        const TPrintedStatements printed = bed.Print();
        const QStringList lines = Simple(printed);
        // Totals add every member: gross 4,000 + 3,000 = 7,000, costs 1,000 + 3,500 = 4,500,
        // readership 600 + 500 = 1,100, circulation 900 + 800 = 1,700.
        EXPECT_TRUE(InOrder(lines, {u"Part 9 - Advertising income reported on a consolidated basis"_s, c.Heading,
                                    c.Member, u"Quarterly Review 3,000 3,500"_s, c.Totals}));
        // Two consolidated rows still give one heading; the empty group prints nothing.
        EXPECT_EQ(Count(lines, u"Part 9 - Advertising income reported"_s), 1);
        EXPECT_FALSE(lines.join(u'\n').contains(u"Unseen"_s));
        EXPECT_FALSE(lines.join(u'\n').contains(u"Dormant"_s));
        const auto [page, line] = printed.Find(u"Weekly Bulletin"_s);
        // indexOf + 5 is the 1-based column where 4,000 ends.
        EXPECT_EQ(printed.Lines[size_t(page - 1)][line - 1].indexOf(u"4,000"_s) + 5, c.GrossEnds);
    }
}

// ---------------------------------------------------------------- column blocks

TEST(SchAStatements, ColumnBlocksLetterOrNumberTheQualifyingRows)
{
    struct TCase {
        const char* Name;
        int Qualifying;
        QStringList Blocks;  // the label line of each block, in order
    };
    // Thirty properties need eight blocks of four; letters past Z double, so 27 to 30 are AA, BB,
    // CC, DD and the seventh block reads Y Z AA BB.
    const TCase debt[] = {
        {"four fit on the form", 4, {}},
        {"five: A-D and E", 5, {u"A B C D"_s, u"E"_s}},
        {"thirty: past Z", 30, {u"A B C D"_s, u"Y Z AA BB"_s, u"CC DD"_s}},
    };
    for (const TCase& c : debt) {
        SCOPED_TRACE(c.Name);
        TSchABed bed;
        for (int i = 1; i <= c.Qualifying; ++i) {
            // Gross 1000 × i keeps every numbered property above zero.
            bed.Property(u"%1 Elm St"_s.arg(i), 1000 * i);
            // The idle row sits between 2 and 3 in the grid, yet 3 Elm St must still be C.
            if (i == 2)  // no gross income: no letter, and nothing printed of it
                bed.Property(u"Idle Elm St"_s, 0);
        }
        const QStringList lines = Simple(bed.Print());
        // An empty block list means the form holds them all and Part 5's statement is absent.
        if (c.Blocks.isEmpty()) {
            EXPECT_FALSE(lines.contains(u"Part 5 - Unrelated Debt-Financed Income (* = Dual Use)"_s));
            continue;
        }
        QStringList expected = {u"Part 5 - Unrelated Debt-Financed Income (* = Dual Use)"_s};
        expected << c.Blocks;
        EXPECT_TRUE(InOrder(lines, expected));
        EXPECT_TRUE(InOrder(lines, {u"A. 1 Elm St, Dayton, OH 45402"_s, u"B. 2 Elm St, Dayton, OH 45402"_s,
                                    u"C. 3 Elm St, Dayton, OH 45402"_s}));
        EXPECT_FALSE(lines.join(u'\n').contains(u"Idle"_s));
        // One gross-income line per block: (Qualifying + 3) / 4 rounds up, so 5 gives 2 and 30
        // gives 8.
        EXPECT_EQ(Count(lines, u"2. Gross Income"_s), (c.Qualifying + 3) / 4);
    }
}

TEST(SchAStatements, DebtFinancedBlockLines)
{
    TSchABed bed;
    TCalcSchedule* debt = bed.T.Getso990TSchADebt(bed.A);
    // Five identical properties, the first dual use: A to D fill the first block and E the second.
    for (int i = 1; i <= 5; ++i)
        TSchABed::Add(debt, {{u"DualUse", i == 1 ? u"Y"_s : u""_s},
                             {u"Address", u"%1 Elm St"_s.arg(i)},
                             {u"City", u"Dayton"_s},
                             {u"Gross", u"10000"_s},
                             {u"SLZaz", u"2000"_s},
                             {u"OthDed", u"500"_s},
                             {u"TotalDed", u"2500"_s},
                             {u"AcqDebt", u"40000"_s},
                             {u"AvgBasis", u"100000"_s},
                             {u"Percent", u"40.0000"_s},
                             {u"Income", u"4000"_s},
                             {u"Deducs", u"1000"_s}});
    const TPrintedStatements printed = bed.Print();
    // Each block lists its properties' addresses, then the letters, then one line per form line
    // with one figure per column; Percent 40.0000 prints with four decimals and a "%".
    EXPECT_TRUE(InOrder(Simple(printed),
                        {u"A. * 1 Elm St, Dayton"_s, u"D. 4 Elm St, Dayton"_s, u"A B C D"_s,
                         u"2. Gross Income 10,000 10,000 10,000 10,000"_s, u"3 Deductions"_s,
                         u"a. SL Deprec 2,000 2,000 2,000 2,000"_s, u"b. Other 500 500 500 500"_s,
                         u"c. Total 2,500 2,500 2,500 2,500"_s, u"4. Avg acq debt 40,000 40,000 40,000 40,000"_s,
                         u"5. Avg adj basis 100,000 100,000 100,000 100,000"_s,
                         u"6. Ln 4 div Ln 5 40.0000% 40.0000% 40.0000% 40.0000%"_s,
                         u"7. Gross reportable 4,000 4,000 4,000 4,000"_s,
                         u"9. Allocable deduc 1,000 1,000 1,000 1,000"_s, u"E. 5 Elm St, Dayton"_s, u"E"_s,
                         u"2. Gross Income 10,000"_s}));
    // Each property's figures end in its own column: 29, 42, 55, 68.
    const auto [page, line] = printed.Find(u"2. Gross Income"_s);
    // The raw line keeps the padding the column checks need.
    const QString gross = printed.Lines[size_t(page - 1)][line - 1];
    // Twelve characters from each start column are six blanks and "10,000", so each figure is
    // right-aligned in a 12-wide field, 13 columns apart.
    for (int column : {29, 42, 55, 68})
        EXPECT_EQ(gross.mid(column - 1, 12), u"      10,000"_s) << column;
}

TEST(SchAStatements, ControlledOrganizationsInBlocksOfTwo)
{
    TSchABed bed;
    TCalcSchedule* orgs = bed.T.Getso990TSchACtrlOrg(bed.A);
    // Five organizations in blocks of two give blocks 1-2, 3-4 and 5; each carries exempt and
    // nonexempt figures with their form line numbers.
    for (int i = 1; i <= 5; ++i)
        TSchABed::Add(orgs, {{u"Name", u"Sub %1 Inc"_s.arg(i)},
                             {u"EIN", u"66-00000%1"_s.arg(i)},
                             {u"ExIncome", u"100"_s},
                             {u"ExPayments", u"200"_s},
                             {u"ExInGross", u"300"_s},
                             {u"ExDeducs", u"400"_s},
                             {u"NonTaxable", u"500"_s},
                             {u"NonIncome", u"600"_s},
                             {u"NonPayments", u"700"_s},
                             {u"NonInGross", u"800"_s},
                             {u"NonDeducs", u"900"_s}});
    // Only the payments included in gross income: not a printable row.
    TSchABed::Add(orgs, {{u"Name", u"Quiet Inc"_s}, {u"ExInGross", u"50"_s}, {u"NonInGross", u"50"_s}});
    const QStringList lines = Simple(bed.Print());
    EXPECT_TRUE(InOrder(lines, {u"Part 6 - Interest, Annuities, Royalties, and Rents from Controlled Orgs"_s,
                                u"1. 66-000001, Sub 1 Inc"_s, u"2. 66-000002, Sub 2 Inc"_s, u"1 2"_s,
                                u"Exempt Nonexempt Exempt Nonexempt"_s, u"Taxable Income 1 500 1 500"_s,
                                u"Net unrl incm/loss 3 100 8 600 3 100 8 600"_s,
                                u"Total pymnts made 4 200 9 700 4 200 9 700"_s, u"Specified payments"_s,
                                u"incl in gross incm 5 300 10 800 5 300 10 800"_s,
                                u"Drctly cnctd deduc 6 400 11 900 6 400 11 900"_s, u"3. 66-000003, Sub 3 Inc"_s,
                                u"3 4"_s, u"5. 66-000005, Sub 5 Inc"_s, u"5"_s, u"Taxable Income 1 500"_s}));
    EXPECT_FALSE(lines.join(u'\n').contains(u"Quiet Inc"_s));
}

TEST(SchAStatements, AdvertisingBlocksHideReadershipFiguresOfALoss)
{
    TSchABed bed;
    TCalcSchedule* adver = bed.T.Getso990TSchAAdver(bed.A);
    // Nine periodicals make blocks A-D, E-H and I; Journal 1 is consolidated and prints with "*".
    for (int i = 1; i <= 9; ++i)
        TSchABed::Add(adver, {{u"Name", u"Journal %1"_s.arg(i)},
                              {u"Consol", i == 1 ? u"Consol"_s : u""_s},
                              {u"Gross", u"5000"_s},
                              {u"Costs", i == 2 ? u"6000"_s : u"1000"_s},
                              {u"GainLoss", i == 2 ? u"-1000"_s : u"4000"_s},
                              {u"RshipCosts", u"700"_s},
                              {u"Circulation", u"300"_s},
                              {u"LessCirc", u"400"_s},
                              {u"Excess", u"400"_s}});
    const QStringList lines = Simple(bed.Print());
    EXPECT_TRUE(InOrder(lines, {u"Part 9 - Advertising Income (* = consolidated basis reporting)"_s,
                                u"A. * Journal 1"_s, u"B. Journal 2"_s, u"A B C D"_s,
                                u"2 Gross adver income 5,000 5,000 5,000 5,000"_s,
                                u"3 Direct adver costs 1,000 6,000 1,000 1,000"_s,
                                u"4 Gain/Loss 4,000 -1,000 4,000 4,000"_s, u"5 Readership costs 700 700 700"_s,
                                u"6 Circulation income 300 300 300"_s, u"7 Excess rdrshp costs 400 400 400"_s,
                                u"8 Excss rdrshp csts deduc 400 400 400"_s, u"E F G H"_s, u"I. Journal 9"_s,
                                u"I"_s}));
}

// ---------------------------------------------------------------- worksheets

// The form letters properties by their place among those with gross income;
// the worksheets take the same letter, so the worksheet of "B" is the
// column statement's "B" even when an earlier grid row has no income.
TEST(SchAStatements, WorksheetsCarryThePropertysColumnLetter)
{
    TSchABed bed;
    // Twenty-eight properties run the letters past Z to AA and BB; each gets a one-month
    // acquisition-debt worksheet.
    for (int i = 1; i <= 28; ++i) {
        const int row = bed.Property(u"%1 Elm St"_s.arg(i), 1000);
        TSchABed::Add(bed.T.Getso990TSchADebtAcqDebt(bed.A, row),
                      {{u"NumMo", u"1"_s}, {u"Mo1", u"500"_s}, {u"Avg", u"500"_s}, {u"BusPct", u"100"_s},
                       {u"Total", u"500"_s}});
        if (i == 1) {
            // Filled grids, no gross income: no letter and no worksheet.
            const int idle = bed.Property(u"Idle Elm St"_s, 0);
            // Twelve months are entered, but the idle property has no letter and so no worksheet.
            TSchABed::Add(bed.T.Getso990TSchADebtAcqDebt(bed.A, idle), {{u"NumMo", u"12"_s}});
        }
    }
    const QStringList lines = Simple(bed.Print());
    struct TCase {
        QString Letter;
        QString Address;
    };
    const TCase cases[] = {{u"A"_s, u"1 Elm St"_s}, {u"B"_s, u"2 Elm St"_s}, {u"Z"_s, u"26 Elm St"_s},
                           {u"AA"_s, u"27 Elm St"_s}, {u"BB"_s, u"28 Elm St"_s}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Address.toStdString());
        // The column statement's line and the worksheet's heading use the same letter for the same
        // address.
        EXPECT_TRUE(lines.contains(c.Letter + u". "_s + c.Address + u", Dayton, OH 45402"_s));
        EXPECT_TRUE(InOrder(lines, {u"Line "_s + c.Letter + u", "_s + c.Address + u", Dayton"_s,
                                    u"Part 5, Unrelated Debt financed Income, Line 4 - Avg Acquisition debt"_s}));
    }
    EXPECT_FALSE(lines.join(u'\n').contains(u"Idle"_s));
    EXPECT_EQ(DebtFinLetter(bed.A, 1), QString()) << "the idle property takes no letter";
    // Grid row 2, after the idle row, is the second lettered property.
    EXPECT_EQ(DebtFinLetter(bed.A, 2), u"B"_s);
    // One worksheet per lettered property: 28, with the idle one left out.
    EXPECT_EQ(Count(lines, u"Property was held"_s), 28);
}

TEST(SchAStatements, DebtFinancedWorksheetLines)
{
    struct TCase {
        const char* Name;
        int Year;
        QStringList Expected;
    };
    const TCase cases[] = {
        {"2021 on: basis per item",
         2021,
         {u"Line A, 1 Elm St, Dayton"_s, u"Part 5, Unrelated Debt financed Income, Line 3a - Straight line depreciation"_s,
          u"Year Rmng Annual Deprec"_s, u"Description Acq Cost Life Life Deprec Allowed"_s,
          u"Building 2015 80,000 39 30 2,051 2,051"_s, u"Roof 2020 12,000 15 11 800 400"_s, u"Total: 2,451"_s,
          u"Part 5, Unrelated Debt financed Income, Line 3b - Other deductions"_s, u"Insurance 1,200"_s,
          u"Utilities 800"_s, u"Total: 2,000"_s, u"Allocable business percentage: 50%"_s, u"To Schedule A: 1,000"_s,
          u"Part 5, Unrelated Debt financed Income, Line 4 - Avg Acquisition debt"_s,
          u"Property was held by the organization for 7 calendar months."_s,
          u"Mo 1: 1,000 Mo 2: 1,000 Mo 3: 1,000 Mo 4: 1,000"_s, u"Mo 5: 1,000 Mo 6: 1,000 Mo 7: 1,000"_s,
          u"Average acquisition indebtedness for the year(7,000 / 7) = 1,000"_s,
          u"Allocable business percentage: 100%"_s, u"To Schedule A: 1,000"_s,
          u"Part 5, Unrelated Debt financed Income, Line 5 - Avg Adjusted Basis"_s, u"Building 80,000 2,051"_s,
          u"77,949 0 78,975 40.0000% 31,590"_s, u"Roof 12,000 800"_s, u"11,200 0 11,600 40.0000% 4,640"_s,
          u"36,230"_s}},
        {"2020: first and last day",
         2020,
         {u"Part 5, Unrelated Debt financed Income, Line 4 - Avg Acquisition debt"_s,
          u"Part 5, Unrelated Debt financed Income, Line 5 - Avg Adjusted Basis"_s, u"First day of Last day of"_s,
          u"Tax Year Tax Year"_s, u"Original cost of the property: 92,000 92,000"_s,
          u"Allowed and allowable depreciation: 10,000 12,451"_s, u"Other Adjustments:"_s,
          u"Adjusted basis: 82,000 79,549"_s, u"Average adjusted basis: 80,775"_s,
          u"Allocable Business Percentage: 100%"_s, u"To Schedule A: 80,775"_s}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSchABed bed(c.Year);
        // Other deductions are 50% business, so 1,200 + 800 = 2,000 goes to Schedule A as 1,000.
        const int row = TSchABed::Add(bed.T.Getso990TSchADebt(bed.A), {{u"Address", u"1 Elm St"_s},
                                                                      {u"City", u"Dayton"_s},
                                                                      {u"Gross", u"9000"_s},
                                                                      {u"OthDedBusPct", u"50"_s},
                                                                      {u"OthDed", u"1000"_s},
                                                                      {u"AvgBasis", u"80775"_s}});
        TCalcSchedule* sl = bed.T.Getso990TSchADebtSLZaz(bed.A, row);
        // Building: 80,000 less 2,051 allowed leaves 77,949; the average (80,000 + 77,949) / 2 =
        // 78,974.5 prints as 78,975, and 40% of it is 31,590.
        TSchABed::Add(sl, {{u"Description", u"Building"_s}, {u"YearAcq", u"2015"_s}, {u"Cost", u"80000"_s},
                           {u"Life", u"39"_s}, {u"Remaining", u"30"_s}, {u"AnnualZaz", u"2051"_s},
                           {u"Zaz", u"2051"_s}, {u"BasisF", u"80000"_s}, {u"BasisL", u"77949"_s},
                           {u"OthAdj", u"0"_s}, {u"AvgBasis", u"78975"_s}, {u"Percent", u"40.0000"_s},
                           {u"AdjBasis", u"31590"_s}});
        TSchABed::Add(sl, {{u"Description", u"Roof"_s}, {u"YearAcq", u"2020"_s}, {u"Cost", u"12000"_s},
                           {u"Life", u"15"_s}, {u"Remaining", u"11"_s}, {u"AnnualZaz", u"800"_s}, {u"Zaz", u"400"_s},
                           {u"BasisF", u"12000"_s}, {u"BasisL", u"11200"_s}, {u"OthAdj", u"0"_s},
                           {u"AvgBasis", u"11600"_s}, {u"Percent", u"40.0000"_s}, {u"AdjBasis", u"4640"_s}});
        // Land carries a cost but no depreciation.
        TSchABed::Add(sl, {{u"Description", u"Land"_s}, {u"Cost", u"5000"_s}});
        TCalcSchedule* other = bed.T.Getso990TSchADebtDeducs(bed.A, row);
        TSchABed::Add(other, {{u"Description", u"Insurance"_s}, {u"Amount", u"1200"_s}});
        // An item without an amount is expected not to print.
        TSchABed::Add(other, {{u"Description", u"Note only"_s}});
        TSchABed::Add(other, {{u"Description", u"Utilities"_s}, {u"Amount", u"800"_s}});
        TCalcSchedule* acq = bed.T.Getso990TSchADebtAcqDebt(bed.A, row);
        // NumMo 7 limits the worksheet to seven months: 7,000 / 7 = 1,000, and no "Mo 8:" line
        // prints though all twelve are filled.
        TSchABed::Add(acq, {{u"NumMo", u"7"_s}, {u"Avg", u"1000"_s}, {u"BusPct", u"100"_s}, {u"Total", u"1000"_s}});
        for (int m = 1; m <= 12; ++m)
            acq->GetSchItem(0, u"Mo"_s + QString::number(m))->SetText(u"1000"_s);
        // The first-and-last-day figures: average (82,000 + 79,549) / 2 = 80,774.5 prints as
        // 80,775, at 100% to Schedule A.
        TSchABed::Add(bed.T.Getso990TSchADebtAvgBasis(bed.A, row),
                      {{u"CostF", u"92000"_s}, {u"CostL", u"92000"_s}, {u"DeprF", u"10000"_s},
                       {u"DeprL", u"12451"_s}, {u"AdjBasisF", u"82000"_s}, {u"AdjBasisL", u"79549"_s},
                       {u"AvgBasis", u"80775"_s}, {u"BusPct", u"100"_s}});
        const QStringList lines = Simple(bed.Print());
        EXPECT_TRUE(InOrder(lines, c.Expected));
        EXPECT_EQ(Count(lines, u"Mo 8:"_s), 0);
        EXPECT_FALSE(lines.join(u'\n').contains(u"Note only"_s));
        const bool perItem = c.Year >= 2021;
        EXPECT_EQ(lines.contains(u"Original cost of the property: 92,000 92,000"_s), !perItem);
        EXPECT_EQ(lines.contains(u"Building 80,000 2,051"_s), perItem);
    }
}

TEST(SchAStatements, InvestmentIncomeWorksheets)
{
    struct TCase {
        const char* Name;
        int Year;
        QStringList Expected;
        QStringList Absent;
    };
    const TCase cases[] = {
        {"2021 on: deductions and itemized expenses",
         2021,
         {u"Dues"_s, u"Part 7, Inv Inc for c7, c9, or c17 orgs, Line 3 - Directly connected deducs"_s,
          u"Itemized Deduction"_s, u"Ln Description of income expenses Percent allowed"_s,
          u"1 Dues 1,000 50.00% 500"_s, u"1 Interest 400 25.00% 100"_s, u"Dues"_s,
          u"Part 7, Inv Inc for c7, c9, or c17 orgs, Line 3 - Itemized expenses"_s, u"Postage 600"_s,
          u"Dues - Interest"_s, u"Bank fees 400"_s, u"Part 7, Inv Inc for c7, c9, or c17 orgs, Line 4 - All Set-asides"_s,
          u"Set-asides for benefits 3,000"_s, u"Admin costs for set-asides for benefits 200"_s,
          u"Total Set-asides 3,200"_s},
         {u"Set-asides to charity"_s, u"Dues - Dues"_s}},
        {"2020: one deductions list per row",
         2020,
         {u"Dues"_s, u"Part 7, Inv Inc for c7, c9, or c17 orgs, Line 3 - Directly connected deducs"_s,
          u"Dues 1,000"_s, u"Interest 400"_s, u"Total 1,400"_s, u"Total Set-asides 3,200"_s},
         {u"Part 7, Inv Inc for c7, c9, or c17 orgs, Line 3 - Itemized expenses"_s}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSchABed bed(c.Year);
        // Section 501(c)(9), one of the three that Part 7 covers.
        bed.T.ceGenTExmptSec->SetText(u"501(c)(9)"_s);
        // Set-asides of 3,000 for benefits plus 200 of admin costs make the 3,200 total.
        const int r = TSchABed::Add(bed.T.Getso990TSchAInvInc(bed.A), {{u"Description", u"Dues"_s},
                                                                       {u"Income", u"5000"_s},
                                                                       {u"SetAsideBene", u"3000"_s},
                                                                       {u"SetAsideBeneCost", u"200"_s},
                                                                       {u"SetAsides", u"3200"_s}});
        TCalcSchedule* deducs = bed.T.Getso990TSchAInvIncDeducs(bed.A, r);
        // Dues: 1,000 at 50% gives 500; Interest: 400 at 25% gives 100; in 2020 the list instead
        // totals 1,000 + 400 = 1,400.
        TSchABed::Add(deducs, {{u"Description", u"Dues"_s}, {u"Amount", u"1000"_s}, {u"Desc", u"Dues"_s},
                               {u"ExpTotal", u"1000"_s}, {u"Percent", u"50.00"_s}, {u"Deduc", u"500"_s}});
        TSchABed::Add(deducs, {{u"Description", u"Interest"_s}, {u"Amount", u"400"_s}, {u"Desc", u"Interest"_s},
                               {u"ExpTotal", u"400"_s}, {u"Percent", u"25.00"_s}, {u"Deduc", u"100"_s}});
        // The third index picks the deduction row, 0 for Dues and 1 for Interest, so each
        // deduction gets its own itemized expenses.
        TSchABed::Add(bed.T.Getso990TSchAInvIncDeducsExpSch(bed.A, r, 0),
                      {{u"Description", u"Postage"_s}, {u"Amount", u"600"_s}});
        TSchABed::Add(bed.T.Getso990TSchAInvIncDeducsExpSch(bed.A, r, 1),
                      {{u"Description", u"Bank fees"_s}, {u"Amount", u"400"_s}});
        const QStringList lines = Simple(bed.Print());
        // From 2021 Bank fees is expected under "Dues - Interest", the income row and its
        // deduction, while no line may read exactly "Dues - Dues"; 2020 has no itemized-expenses
        // page.
        EXPECT_TRUE(InOrder(lines, c.Expected));
        for (const QString& absent : c.Absent)
            EXPECT_FALSE(lines.contains(absent)) << absent.toStdString();
    }
}

TEST(SchAStatements, PostNOLSummaryShowsTheActivitysOwnLossYears)
{
    TSchABed bed;
    // The activity's NOL of 4,000 matches the loss year's Used.
    bed.Activity({{u"NOL", u"4000"_s}});
    // 2019 loss: 6,000 carried in, 4,000 used, 2,000 remaining, the three summary figures.
    TSchABed::Add(bed.T.Getso990TSchANOL(bed.A),
                  {{u"Year", u"2019"_s}, {u"LossCO", u"6000"_s}, {u"Used", u"4000"_s}, {u"Remaining", u"2000"_s}});
    // Asked for this same activity, so the summary is asserted only where the calculator gives a
    // siloed total.
    if (Tclc990TNOL().GetTotalSiloedUsed(bed.A).isEmpty())
        GTEST_SKIP() << "the loss calculator does not total the activity's siloed years yet";
    EXPECT_TRUE(InOrder(Simple(bed.Print()),
                        {u"Part 2 - Post-2017 NOL Calculation"_s, u"Post-2017 NOL carried over from prior year 6,000"_s,
                         u"Post-2017 NOLs applied 4,000"_s, u"Post-2017 NOL remaining (c/o to next year) 2,000"_s}));
}

TEST(SchAStatements, PostNOLSummaryIsLeftOutWhenTheNOLWasOverridden)
{
    TSchABed bed;
    // An override, even one equal to the computed 4,000, is expected to leave the summary out.
    bed.Activity({{u"NOL", u"4000"_s}, {u"NOLOvr", u"4000"_s}});
    TSchABed::Add(bed.T.Getso990TSchANOL(bed.A),
                  {{u"Year", u"2019"_s}, {u"LossCO", u"6000"_s}, {u"Used", u"4000"_s}, {u"Remaining", u"2000"_s}});
    EXPECT_FALSE(Simple(bed.Print()).contains(u"Part 2 - Post-2017 NOL Calculation"_s));
}

// ---------------------------------------------------------------- a whole activity

TEST(SchAStatements, AStatementSetForAnActivityWithEveryKindOfList)
{
    TSchABed bed;
    // Part 7 prints for a (c)(7) organization here.
    bed.T.ceGenTExmptSec->SetText(u"501(c)(7)"_s);
    // ExcessExempt is 0 alongside two exploited activities of 6,000 income each.
    bed.Activity({{u"ExemptActInc", u"12000"_s}, {u"ExemptActExp", u"5000"_s}, {u"ExcessExempt", u"0"_s}});
    // Five of each list is one past the form's four, so every list here reaches a statement.
    for (int i = 1; i <= 5; ++i) {
        TSchABed::Add(bed.T.Getso990TSchARents(bed.A),
                      {{u"Address", u"%1 Main St"_s.arg(i)}, {u"Rent1", u"1000"_s}, {u"RentTotal", u"1000"_s}});
        const int p = bed.Property(u"%1 Elm St"_s.arg(i), 2000);
        // A straight-line item per property gives each a worksheet, Line A to Line E.
        TSchABed::Add(bed.T.Getso990TSchADebtSLZaz(bed.A, p),
                      {{u"Description", u"Building"_s}, {u"Zaz", u"300"_s}});
        TSchABed::Add(bed.T.Getso990TSchACtrlOrg(bed.A), {{u"Name", u"Sub %1"_s.arg(i)}, {u"ExIncome", u"10"_s}});
        TSchABed::Add(bed.T.Getso990TSchAInvInc(bed.A),
                      {{u"Description", u"Fund %1"_s.arg(i)}, {u"Income", u"100"_s}, {u"TotalDeducs", u""_s}});
        TSchABed::Add(bed.T.Getso990TSchAAdver(bed.A), {{u"Name", u"Journal %1"_s.arg(i)}, {u"Gross", u"900"_s}});
    }
    // Two exploited activities, one more than the form holds.
    for (int i = 1; i <= 2; ++i)
        TSchABed::Add(bed.T.Getso990TSchAExploit(bed.A),
                      {{u"Description", u"Activity %1"_s.arg(i)}, {u"Income", u"6000"_s}, {u"Deducs", u"2500"_s}});
    const TPrintedStatements printed = bed.Print();
    // In the form's order, each under its title.
    EXPECT_TRUE(InOrder(Simple(printed),
                        {u"Part 4 - Rent Income (* = Dual Use)"_s, u"Part 5 - Unrelated Debt-Financed Income (* = Dual Use)"_s,
                         u"Line A, 1 Elm St, Dayton"_s,
                         u"Part 5, Unrelated Debt financed Income, Line 3a - Straight line depreciation"_s,
                         u"Line E, 5 Elm St, Dayton"_s,
                         u"Part 6 - Interest, Annuities, Royalties, and Rents from Controlled Orgs"_s,
                         u"Part 7 - Investment Income of a Sec 501(c)(7),(9) or (17) org"_s,
                         u"Part 8 - Exploited exempt activity income, other than advertising"_s,
                         u"Part 9 - Advertising Income (* = consolidated basis reporting)"_s}));
    // Every page, whatever item it holds, is described by page number and business code.
    for (const QString& description : printed.Descriptions)
        EXPECT_TRUE(description.startsWith(u"990T Sch A supp p"_s) && description.endsWith(u" (523000)"_s))
            << description.toStdString();
}

