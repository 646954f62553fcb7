// The 1120's supplemental statements: which ones a return has, what each
// prints, how they page, and the pages the print list gets for them.
#include "modules/corp/print/CzSuppSchs.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/Dm1125A.h"
#include "host/fedforms/Dm2220.h"
#include "host/fedforms/Dm8697.h"
#include "host/fedforms/Dm8866.h"
#include "host/fedforms/DmSchM3.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/LineDetails_fixture.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/core/Dm1120PH.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// The statement pages the print list got, each as the lines of its grid.
struct CzSuppTest_Printed {
    // Descriptions, Pages and Infos run in step: entry n of each describes the same page of the
    // print list, in the list's order.
    QStringList Descriptions;
    // The text lines of each page's grid, blank ones kept, so that column positions and line order
    // can be checked as printed.
    std::vector<QStringList> Pages;
    // The page objects themselves, kept so that a test can ask a page what it links to or send it
    // to a print job; this struct never deletes them.
    std::vector<TImageFormInfo*> Infos;
    // Every line of every page, blank ones left out.
    QStringList Text() const
    {
        // Blank lines are dropped so that tests can count or filter lines without caring where the
        // statements left spacing or where the pages break.
        QStringList text;
        for (const QStringList& page : Pages)
            for (const QString& line : page)
                if (!line.trimmed().isEmpty())
                    text << line;
        return text;
    }
    // The lines of a statement: from its caption to the line before the
    // next statement's title.
    QStringList Statement(const QString& caption) const
    {
        // Each page opens with the corporation's name, its EIN and the
        // form: a statement that ends a page does not run into them.
        QStringList all;
        // The pages are joined into one stream with each page's heading cut off, so a statement
        // that runs over a page break reads as one list of lines.
        for (const QStringList& page : Pages) {
            // Counts down only on non-blank lines, so the first three non-blank lines of each page
            // are skipped. Blank lines seen before the third are dropped as well, because in that
            // state neither branch takes them.
            int heading = 3;
            for (const QString& line : page)
                if (heading > 0 && !line.trimmed().isEmpty())
                    --heading;
                else if (heading == 0)
                    all << line;
        }
        const qsizetype i = all.indexOf(caption);
        QStringList lines;
        // An empty result means the caption never printed; the tests rely on this to assert that a
        // statement is absent.
        if (i < 0)
            return lines;
        lines << all[i];
        // The page's number and the note that a page goes on are the page's, not the statement's.
        static const QRegularExpression pageLine(u"^\\s*(Page \\d+|\\(Continued on next page\\))$"_s);
        // Collects lines up to the next statement's title. Continued headings are not titles, so
        // they stay in the result when a statement runs over pages, while the page-number and
        // "Continued on next page" lines are filtered out.
        for (qsizetype j = i + 1; j < all.size() && !IsTitle(all[j]); ++j)
            if (!pageLine.match(all[j]).hasMatch())
                lines << all[j];
        // Trailing blanks are removed so that lines.back() is the statement's last printed line,
        // most often its total.
        while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
            lines.removeLast();
        return lines;
    }
    // A line opens a statement when it equals a non-empty caption of the set, or when it starts
    // with the fixed title of a printer for which Caption returns empty because that printer
    // prints its own title.
    static bool IsTitle(const QString& line)
    {
        // Tested first because a continued heading begins with the same words as the title. For
        // example, "Form 2220 - Penalty Computation (continued)" would otherwise pass the
        // startsWith test below and cut a statement short at a page break.
        if (line.endsWith(u" (continued)"_s))
            return false;
        // Walks every kind from 0 to ssOptionalSchs; kinds that have an empty caption are skipped
        // by the condition.
        for (int kind = 0; kind <= Rastin::ssOptionalSchs; ++kind)
            if (const QString caption = TSuppSch::Caption(kind); !caption.isEmpty() && line == caption)
                return true;
        // These prefixes cover the statements with no caption of their own: non-cash
        // contributions, the NOL statement, Schedule PH's parts, and the Forms 1125-A, 1118, 4562
        // and 2220 pages, along with the de minimis election title.
        return line.startsWith(u"Page 1, Line 19 - Non-cash"_s) || line.startsWith(u"Page 1, Line 29a"_s)
            || line.startsWith(u"Schedule PH, "_s) || line.startsWith(u"Sch PH, "_s)
            || line.startsWith(u"Form 1125-A - "_s) || line.startsWith(u"Form 1118 - "_s)
            || line.startsWith(u"Form 4562 - "_s)
            || line.trimmed() == u"Section 1.263(a)-1(f) de minimis safe harbor election"_s
            || line.startsWith(u"Form 2220 - "_s);
    }
};

// Calls prepare between SetupPrinting and MoveToPrintList, the same order a real print uses, and
// then reads back what the print list holds.
CzSuppTest_Printed CzSuppTest_List(const std::function<void()>& prepare)
{
    // The list is the process-wide instance, so each call replaces whatever pages an earlier call
    // in the same test left there.
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    // Prepare must come after SetupPrinting and before MoveToPrintList; pages registered outside
    // that window never reach PrintList().
    prepare();
    list.MoveToPrintList();
    CzSuppTest_Printed printed;
    TPrintList& pages = list.PrintList();
    for (int i = 0; i < pages.GetPrintListCount(); ++i) {
        // Only pages drawn as images carry grid lines; every other kind of entry in the print list
        // is skipped, so the three vectors hold statement pages alone.
        auto* page = dynamic_cast<TImageFormInfo*>(pages.GetfiPrintForm(i));
        if (!page)
            continue;
        printed.Descriptions << page->Description;
        // Reads the lines of the page this entry shows out of the document the page belongs to.
        printed.Pages.push_back(page->Document()->PageLines(page->Page()));
        printed.Infos.push_back(page);
    }
    return printed;
}

// Clear(true) first, so rows from an earlier case or test never linger. Rows are then made in
// vector order, so row r of the table is rows[r], and a column absent from a row's map is left
// empty.
void CzSuppTest_Fill(TCalcSchedule* table, const std::vector<std::map<QString, QString>>& rows)
{
    table->Clear(true);
    for (size_t r = 0; r < rows.size(); ++r) {
        table->EnsureRow(int(r));
        for (const auto& [column, text] : rows[r])
            table->GetSchItem(int(r), column)->SetText(text);
    }
}

// An amount as the statements print it: right-aligned, ending at the
// column before column + width.
int CzSuppTest_EndOf(const QString& line, const QString& text) { return int(line.indexOf(text) + text.size()); }

// C is bound after Bed is built, because members initialise in declaration order and Bed is
// declared first. Each test starts from the client named here.
class CzSuppStatements : public ::testing::Test {
protected:
    explicit CzSuppStatements(const QString& client = u"HARBORMA"_s) : Bed(client), C(*DmCClc) {}
    // Prints the full set through the forms' own print preparation, in the same way the 1120 print
    // list does.
    CzSuppTest_Printed Supplemental()
    {
        return CzSuppTest_List([this] { Bed.Forms().PrintPrepareSupplementalSchedules(); });
    }
    TCorpPageBed Bed;
    TDmCClc& C;
};

// This fixture uses a client whose return has Schedule M-3 in use; the M-3 tests assert that
// before they fill anything.
class CzSuppM3Statements : public CzSuppStatements {
protected:
    CzSuppM3Statements() : CzSuppStatements(u"CONTINEN"_s) {}
};

// ---------------------------------------------------------------- other income

TEST_F(CzSuppStatements, OtherIncomeListsEachAmountWithWhereItPassedThroughFromAndTheTotal)
{
    // The second row has no amount and must not print. The two pass-through rows print four lines
    // each, and the last amount is entered with a comma to show such input is read as 1015.
    CzSuppTest_Fill(C.soINCOthInc,
                    {{{u"Description"_s, u"Insurance recovery"_s}, {u"Amount"_s, u"1200"_s}},
                     {{u"Description"_s, u"Not an amount"_s}, {u"Amount"_s, u""_s}},
                     {{u"Description"_s, u"Partnership income"_s},
                      {u"Amount"_s, u"15000"_s},
                      {u"PassThruName"_s, u"Bayside Partners LP"_s},
                      {u"EIN"_s, u"12-3456789"_s},
                      {u"Address"_s, u"1 Harbor Way"_s},
                      {u"City"_s, u"Portland"_s},
                      {u"State"_s, u"ME"_s},
                      {u"Zip"_s, u"04101"_s}},
                     {{u"Description"_s, u"Foreign fund"_s},
                      {u"Amount"_s, u"-300"_s},
                      {u"PassThruName"_s, u"Maple Fund"_s},
                      {u"City"_s, u"Toronto"_s},
                      {u"State"_s, u"OC"_s},
                      {u"Province"_s, u"ON"_s},
                      {u"ForZip"_s, u"M5V 2T6"_s},
                      {u"Country"_s, u"CA"_s}},
                     {{u"Description"_s, u"Scrap sales"_s}, {u"Amount"_s, u"85"_s}},
                     {{u"Description"_s, u"Refund of prior year's fees"_s}, {u"Amount"_s, u"1,015"_s}}});
    // Statement() returns an empty list when the caption never printed, so the assertion below
    // separates a missing statement from a statement with wrong content.
    const QStringList s = Supplemental().Statement(u"Page 1, Line 10 - Other Income"_s);
    ASSERT_FALSE(s.isEmpty());
    const QString text = s.join(u'\n');
    EXPECT_FALSE(text.contains(u"Not an amount"_s));
    // Amounts end in one column, the total under them.
    const qsizetype recovery = s.indexOf(s.filter(u"Insurance recovery"_s).value(0));
    ASSERT_GE(recovery, 0);
    // The amount's last character sits in column 77, which is the right edge the test expects
    // every amount and the total to share.
    EXPECT_EQ(CzSuppTest_EndOf(s[recovery], u"1,200"_s), 77);
    // A pass-through row takes four lines in this order: the amount line, then the entity name
    // with its EIN at column 51, then the street, then the city line.
    const QStringList partnership = s.mid(s.indexOf(s.filter(u"Partnership income"_s).value(0)), 4);
    ASSERT_EQ(partnership.size(), 4);
    EXPECT_EQ(CzSuppTest_EndOf(partnership[0], u"15,000"_s), 77);
    EXPECT_TRUE(partnership[1].startsWith(u"Bayside Partners LP"_s));
    EXPECT_EQ(partnership[1].indexOf(u"12-3456789"_s), 51);
    EXPECT_EQ(partnership[2], u"1 Harbor Way"_s);
    EXPECT_TRUE(partnership[3].startsWith(u"Portland, ME"_s)) << partnership[3].toStdString();
    const QStringList foreign = s.mid(s.indexOf(s.filter(u"Foreign fund"_s).value(0)), 4);
    ASSERT_EQ(foreign.size(), 4);
    EXPECT_TRUE(foreign[0].trimmed().endsWith(u"-300"_s)) << foreign[0].toStdString();
    EXPECT_TRUE(foreign[3].startsWith(u"Toronto"_s));
    // The foreign row prints its country code as the country's name, at the same column 51 as the
    // EIN on the line above it.
    EXPECT_EQ(foreign[3].indexOf(u"Canada"_s), 51) << foreign[3].toStdString();
    // 1,200 + 15,000 - 300 + 85 + 1,015
    EXPECT_EQ(CzSuppTest_EndOf(s.back(), u"17,000"_s), 77) << text.toStdString();
}

// 150 rows of 10 each cannot fit on one page. The test checks that every row prints exactly once,
// that each further page carrying rows repeats the heading with "(continued)", and that the 1,500
// total prints once.
TEST_F(CzSuppStatements, OtherIncomeThatOutrunsAPageGoesOnWithItsHeadingAndEveryRowPrintsOnce)
{
    std::vector<std::map<QString, QString>> rows;
    for (int i = 1; i <= 150; ++i)
        rows.push_back({{u"Description"_s, u"Receipt %1"_s.arg(i, 3, 10, QChar(u'0'))}, {u"Amount"_s, u"10"_s}});
    CzSuppTest_Fill(C.soINCOthInc, rows);
    const CzSuppTest_Printed printed = Supplemental();
    ASSERT_GE(printed.Pages.size(), 3u);
    const QStringList text = printed.Text();
    for (int i = 1; i <= 150; ++i)
        EXPECT_EQ(text.filter(u"Receipt %1 "_s.arg(i, 3, 10, QChar(u'0'))).size(), 1) << i;
    // Counts the pages that carry at least one row; every one of them except the first should open
    // with the continued heading.
    qsizetype spanned = 0;
    for (const QStringList& page : printed.Pages)
        spanned += page.filter(u"Receipt "_s).isEmpty() ? 0 : 1;
    ASSERT_GE(spanned, 3);
    EXPECT_EQ(text.filter(u"Page 1, Line 10 - Other Income (continued)"_s).size(), spanned - 1);
    // 150 × 10 = 1,500, and this figure appears only on the total line.
    EXPECT_EQ(text.filter(u"1,500"_s).size(), 1);
    for (size_t p = 0; p < printed.Pages.size(); ++p) {
        // The pages are described as "Supp Sch-Pg " followed by a number that counts from 1 across
        // the whole set, and each page's first line is the corporation's name.
        EXPECT_EQ(printed.Descriptions[qsizetype(p)], u"Supp Sch-Pg "_s + QString::number(p + 1));
        EXPECT_EQ(printed.Pages[p].front().trimmed(), C.cePg1Name->Text().trimmed()) << p;
    }
}

// PlannedLines is checked against hand counts. Plain then pass-through gives 1 + 4 + 1 total = 6.
// Pass-through then plain gives 4 + 1 blank + 1 + 1 total = 7. A zero row plus a plain row gives 0
// + 1 + 1 = 2.
TEST_F(CzSuppStatements, OtherIncomePlansALineForEachRowAndOneMoreAfterEachPassThroughThatIsNotLast)
{
    struct TCase {
        const char* Name;
        std::vector<std::map<QString, QString>> Rows;
        int Lines;
    };
    const std::map<QString, QString> plain{{u"Description"_s, u"Plain"_s}, {u"Amount"_s, u"100"_s}};
    const std::map<QString, QString> passThru{
        {u"Description"_s, u"Through"_s}, {u"Amount"_s, u"50"_s}, {u"PassThruName"_s, u"Fund LP"_s},
        {u"EIN"_s, u"12-3456789"_s}};
    const std::map<QString, QString> zero{{u"Description"_s, u"Zero"_s}, {u"Amount"_s, u"0"_s},
                                          {u"PassThruName"_s, u"Unused LP"_s}};
    const TCase cases[] = {
        {"plain then pass-through", {plain, passThru}, 6},
        {"pass-through then plain", {passThru, plain}, 7},
        {"a zero row counts for nothing", {zero, plain}, 2},
    };
    for (const TCase& c : cases) {
        CzSuppTest_Fill(C.soINCOthInc, c.Rows);
        // Builds the set and the printer directly, without any print list, so that PrintIt can be
        // called on its own.
        TSuppSch set(true);
        TPrintINCOthInc printer(&set, new TClassParameters(C.soINCOthInc));
        // The test deletes the parameters it passed to the printer when each loop iteration ends.
        std::unique_ptr<TClassParameters> owned(printer.Parameters());
        TmetafileSupp document;
        {
            // The print context is scoped so it closes before Finish() completes the document.
            TPrintCon con(document);
            printer.PrintIt(&set);
        }
        document.Finish();
        EXPECT_EQ(printer.PlannedLines, c.Lines) << c.Name;
        const QStringList lines = document.PageLines(0).filter(QRegularExpression(u"\\S"_s));
        // The total is 100 + 50 = 150 in both of the first two cases. The zero-row case totals
        // 100, so c.Lines == 2 exempts it from the check.
        EXPECT_TRUE(lines.back().trimmed() == u"150"_s || c.Lines == 2) << c.Name;
    }
}

// ---------------------------------------------------------------- NOL

TEST_F(CzSuppStatements, TheNOLStatementListsTheNewestLossFirst)
{
    // The row with no loss must not print. The other two rows go into the table oldest first, and
    // the statement must reverse that order.
    CzSuppTest_Fill(C.soNOL, {{{u"Year"_s, u"2019"_s}, {u"LossCO"_s, u"4000"_s}, {u"Used"_s, u"4000"_s}},
                              {{u"Year"_s, u"2020"_s}, {u"LossCO"_s, u""_s}},
                              {{u"Year"_s, u"2021"_s}, {u"LossCO"_s, u"9000"_s}, {u"Used"_s, u"1000"_s},
                               {u"Remaining"_s, u"8000"_s}}});
    C.ceNOLTotCarryover->SetText(u"13000"_s);
    C.ceNOLTotUsed->SetText(u"5000"_s);
    C.ceNOLTotRemaining->SetText(u"8000"_s);
    // The NOL statement has no caption from the set; its printer prints this title itself, and
    // IsTitle recognises it by prefix.
    const QStringList s = Supplemental().Statement(u"Page 1, Line 29a - Net Operating Loss Deduction"_s);
    ASSERT_GE(s.size(), 6) << s.join(u'\n').toStdString();
    // Year rows are indented by exactly ten spaces. The regex picks them out from the heading and
    // the totals line, which carry no year in that position.
    const QStringList years = s.filter(QRegularExpression(u"^ {10}20\\d\\d"_s));
    ASSERT_EQ(years.size(), 2) << s.join(u'\n').toStdString();
    EXPECT_TRUE(years[0].startsWith(u"          2021"_s));
    EXPECT_TRUE(years[1].startsWith(u"          2019"_s));
    // The loss carried over ends at column 26 and the remaining amount at column 50.
    EXPECT_EQ(CzSuppTest_EndOf(years[0], u"9,000"_s), 26);
    EXPECT_EQ(CzSuppTest_EndOf(years[0], u"8,000"_s), 50);
    // The totals share one line: 13,000 carried over together with 5,000 used.
    EXPECT_TRUE(s.filter(u"13,000"_s).size() == 1 && s.filter(u"13,000"_s)[0].contains(u"5,000"_s));
}

// ---------------------------------------------------------------- ownership

TEST_F(CzSuppStatements, OwnershipListsPrintEveryRowThatSaysAnythingUnderTheirOwnHeadings)
{
    struct TCase {
        const char* Name;
        // A pointer to a member, so each case can pick which of C's ownership tables to fill.
        TCalcSchedule* TDmCClc::*Table;
        QString Caption;
        std::map<QString, QString> Row;
        QString Printed;  // what the row's line shows
        QString Heading;
        // The country column's heading and the percentage's, whole, as the
        // form's columns name them.
        QString Country, Percent;
    };
    // Each case fills only one column besides the EIN, to show that a row with a single entry of
    // any kind still counts as an owner.
    const TCase cases[] = {
        {"entity with only a name", &TDmCClc::soCorpOwnsMe,
         u"Schedule G, Part 1 - Entities Owning Corporation's Voting Stock"_s,
         {{u"Name"_s, u"Bay Holdings LLC"_s}}, u"Bay Holdings LLC"_s, u"Entity Name"_s, u"organization"_s,
         u"voting stock"_s},
        {"individual with only a country", &TDmCClc::soIndOwnsMe,
         u"Schedule G, Part 2 - Individuals and Estates Owning Corporation's Voting Stock"_s,
         {{u"Country"_s, u"Canada"_s}}, u"Canada"_s, u"Name of Individual or Estate"_s, u"citizenship"_s,
         u"voting stock"_s},
        {"partnership with only a name", &TDmCClc::soiOwnPship, u"Page 4, Schedule K, Question 5b"_s,
         {{u"Name"_s, u"Dockside Ventures"_s}}, u"Dockside Ventures"_s, u"Entity Name"_s, u"organization"_s,
         u"loss or capital"_s},
        {"corporation owned", &TDmCClc::soiOwnCorp, u"Page 4, Schedule K, Question 5a"_s,
         {{u"Name"_s, u"Harbor Fuel Inc"_s}, {u"EIN"_s, u"98-7654321"_s}, {u"Country"_s, u"US"_s},
          {u"Percent"_s, u"55.00"_s}},
         u"Harbor Fuel Inc"_s, u"Entity Name"_s, u"incorporation"_s, u"voting stock"_s},
    };
    for (const TCase& c : cases) {
        // A second row whose only entry is "--" goes in as well. It must not print, because
        // hyphens alone do not make an owner.
        CzSuppTest_Fill(C.*c.Table, {c.Row, {{u"EIN"_s, u"--"_s}}});
        const QStringList s = Supplemental().Statement(c.Caption);
        ASSERT_FALSE(s.isEmpty()) << c.Name;
        // Each list's own name column heading must appear exactly once.
        EXPECT_EQ(s.filter(c.Heading).size(), 1) << c.Name << "\n" << s.join(u'\n').toStdString();
        // The two heading lines of the country and the percentage columns.
        const QString under = s.value(s.indexOf(s.filter(u"Country of"_s).value(0)) + 1);
        // The line after the one holding "Country of" carries the second words of the column
        // headings: the country heading fills columns 50 to 63 and the percentage heading runs
        // from column 64 on.
        EXPECT_EQ(under.mid(50, 14).trimmed(), c.Country) << c.Name << "\n" << s.join(u'\n').toStdString();
        EXPECT_EQ(under.mid(64).trimmed(), c.Percent) << c.Name << "\n" << s.join(u'\n').toStdString();
        const QStringList rows = s.filter(c.Printed);
        ASSERT_EQ(rows.size(), 1) << c.Name << "\n" << s.join(u'\n').toStdString();
        // The row without anything but hyphens in its EIN is no owner.
        EXPECT_EQ(s.filter(u"--"_s).size(), 0) << c.Name;
        (C.*c.Table)->Clear(true);
    }
    // One full row is filled in to pin columns: the EIN starts at column 31 and the percentage
    // ends at column 74.
    CzSuppTest_Fill(C.soiOwnCorp, {{{u"Name"_s, u"Harbor Fuel Inc"_s}, {u"EIN"_s, u"98-7654321"_s},
                                    {u"Country"_s, u"US"_s}, {u"Percent"_s, u"55.00"_s}}});
    const QString row = Supplemental().Statement(u"Page 4, Schedule K, Question 5a"_s).filter(u"Harbor Fuel"_s).value(0);
    EXPECT_EQ(row.indexOf(u"98-7654321"_s), 31);
    EXPECT_EQ(CzSuppTest_EndOf(row, u"55.00"_s), 74);
}

// ---------------------------------------------------------------- contributions

TEST_F(CzSuppStatements, ContributionsOf2020ShowOnlyTheCashLimitsGivenAndCountThemInTheTotal)
{
    // With only the 25% cash line filled, CashLines returns that line alone, as "label\tamount"
    // with the raw unformatted figure.
    C.SetReturnYear(2020);
    C.ceDEDCHARPrintIt->SetBoolean(true);
    C.cePg1CashContrib->SetText(u""_s);
    C.cePg1CashContrib25Per->SetText(u"2500"_s);
    C.cePg1CashContrib100Per->SetText(u""_s);
    C.cePg18283->SetText(u""_s);
    C.cePg1NoncashSmall->SetText(u"500"_s);
    C.cePg1Charitable->SetText(u"3000"_s);
    const QStringList cash = Rastin::TCharCont::CashLines();
    EXPECT_EQ(cash, QStringList{u"Cash contributions (25% limit)\t2500"_s});
    const QStringList s = Supplemental().Statement(u"Page 1, Line 19 - Charitable contributions"_s);
    ASSERT_FALSE(s.isEmpty());
    const QString total = s.filter(QRegularExpression(u"^ *Total "_s)).value(0);
    // The total is 3,000, which is cePg1Charitable and equals 2,500 in cash plus 500 non-cash.
    EXPECT_TRUE(total.trimmed().endsWith(u"3,000"_s)) << s.join(u'\n').toStdString();
    // The current-year deduction line carries no income limitation text in this case.
    EXPECT_EQ(s.filter(u"Current year deduction"_s).value(0).contains(u"Income limitation"_s), false);
}

// Each case fills its own schedule and then checks where the cells of the first row and the total
// land.
TEST_F(CzSuppStatements, EachListPrinterPutsItsCellsInTheirColumns)
{
    struct TCase {
        const char* Name;
        std::function<void()> Fill;
        QString Caption;
        QString Row;  // text the row's line begins with
        std::vector<std::pair<QString, int>> At;  // text and the column it starts at (from 0)
        QString Total;
        int TotalEnd;
    };
    // Non-cash: the kind is cut to 29 characters, the method starts at column 31, and 750 runs
    // from column 69 to 72. Credits: the reference is at 26, and 2,400 runs from 51 to 56. Assets:
    // the begin-year amount 1,200 starts at 56, and -300 runs from 73 to 77.
    const TCase cases[] = {
        {"non-cash contributions",
         [this] {
             C.cePg18283->SetText(u""_s);
             C.cePg1NoncashSmall->SetText(u"750"_s);
             CzSuppTest_Fill(C.soNoncashContrib, {{{u"Kind"_s, u"Marine electronics for the sea scouts"_s},
                                                   {u"Method"_s, u"Thrift shop value"_s}, {u"Amount"_s, u"750"_s}}});
         },
         u"Page 1, Line 19 - Non-cash contributions"_s, u"Marine electronics for the se"_s,
         {{u"Thrift shop value"_s, 31}, {u"750"_s, 69}}, u"750"_s, 72},
        {"other refundable credits",
         [this] {
             CzSuppTest_Fill(C.soSchJRefundable, {{{u"Description"_s, u"Fuel credit"_s}, {u"RegRef"_s, u"6427"_s},
                                                   {u"Amount"_s, u"2400"_s}},
                                                  {{u"Description"_s, u"No amount"_s}}});
         },
         TSuppSch::Caption(Rastin::ssSchJRefundable), u"Fuel credit"_s,
         {{u"6427"_s, 26}, {u"2,400"_s, 51}}, u"2,400"_s, 56},
        {"other current assets",
         [this] {
             // Set false so that the Schedule L statements are not held back for a corporation
             // under the $250,000 test (see the reduced-set cases).
             C.cePg3TotRec->SetBoolean(false);
             CzSuppTest_Fill(C.soLASSOthCurrAss, {{{u"Description"_s, u"Prepaid insurance"_s},
                                                   {u"YrBegin"_s, u"1200"_s}, {u"YrEnd"_s, u"-300"_s}}});
         },
         u"Page 6, Schedule L, Line 6"_s, u"  Prepaid insurance"_s, {{u"1,200"_s, 56}, {u"-300"_s, 73}}, u"-300"_s,
         77},
    };
    for (const TCase& c : cases) {
        c.Fill();
        const QStringList s = Supplemental().Statement(c.Caption);
        ASSERT_FALSE(s.isEmpty()) << c.Name;
        // The refundable-credit row with no amount must not print in any case.
        EXPECT_EQ(s.filter(u"No amount"_s).size(), 0) << c.Name;
        // Anchored at the start of the line, with the row text escaped, so that the two leading
        // spaces of the asset row count.
        const QString row = s.filter(QRegularExpression(u"^"_s + QRegularExpression::escape(c.Row))).value(0);
        ASSERT_FALSE(row.isEmpty()) << c.Name << "\n" << s.join(u'\n').toStdString();
        for (const auto& [text, column] : c.At)
            EXPECT_EQ(row.indexOf(text), column) << c.Name << " " << text.toStdString() << "\n" << row.toStdString();
        // The last line is the total. For the assets, the -300 end-of-year figure ends at column
        // 77.
        EXPECT_EQ(CzSuppTest_EndOf(s.back(), c.Total), c.TotalEnd) << c.Name << "\n" << s.join(u'\n').toStdString();
    }
}

TEST_F(CzSuppStatements, SchedulePHPrintsItsTaxesAndEachRentalPropertysExpenses)
{
    // Schedule PH's calculator must exist for this client, because its tables are filled directly
    // below.
    ASSERT_NE(Dm1120PH, nullptr);
    TDm1120PH& ph = *Dm1120PH;
    // The taxes total 1,800 + 200 = 2,000, and the year column starts at 31.
    CzSuppTest_Fill(ph.soPHWarProfits, {{{u"Description"_s, u"Foreign income tax"_s}, {u"TaxYear"_s, u"2024"_s},
                                         {u"Amount"_s, u"1800"_s}},
                                        {{u"Description"_s, u"War profits tax"_s}, {u"TaxYear"_s, u"2023"_s},
                                         {u"Amount"_s, u"200"_s}}});
    CzSuppTest_Fill(ph.soPHExcessExp, {{{u"Description"_s, u"Slip 14"_s}, {u"DateAcq"_s, u"03/01/19"_s},
                                        {u"Cost"_s, u"90000"_s}, {u"Depreciation"_s, u"3000"_s},
                                        {u"Repairs"_s, u"1500"_s}, {u"TotExp"_s, u"4500"_s}, {u"Rent"_s, u"4000"_s},
                                        {u"Excess"_s, u"500"_s}}});
    // The embedded schedule of row 0 holds that property's repairs, insurance and other items. It
    // prints as its own statement, captioned with the property's description.
    TCalcSchedule* repairs = ph.soPHExcessExp->GetEmbSch(0, 0);
    ASSERT_NE(repairs, nullptr);
    CzSuppTest_Fill(repairs, {{{u"Description"_s, u"Roof"_s}, {u"Amount"_s, u"1200"_s}},
                              {{u"Description"_s, u"Insurance"_s}, {u"Amount"_s, u"300"_s}}});
    // The excess amount entered here is what the Part V statement's last line shows.
    ph.cePHExcessExp->SetText(u"500"_s);
    const CzSuppTest_Printed printed = Supplemental();
    const QStringList taxes = printed.Statement(u"Schedule PH, Line 5"_s);
    ASSERT_FALSE(taxes.isEmpty());
    EXPECT_EQ(taxes.filter(u"Foreign income tax"_s).value(0).indexOf(u"2024"_s), 31);
    EXPECT_TRUE(taxes.back().contains(u"Total:"_s) && taxes.back().trimmed().endsWith(u"2,000"_s))
        << taxes.join(u'\n').toStdString();
    const QStringList excess =
        printed.Statement(u"Schedule PH, Part V, line 1, Excess of expenses/depr. over income..."_s);
    const QString slip = excess.filter(u"Slip 14"_s).value(0);
    ASSERT_FALSE(slip.isEmpty()) << excess.join(u'\n').toStdString();
    // The cost ends at column 32 and the total expenses at column 57.
    EXPECT_EQ(CzSuppTest_EndOf(slip, u"90,000"_s), 32);
    EXPECT_EQ(CzSuppTest_EndOf(slip, u"4,500"_s), 57);
    EXPECT_TRUE(excess.back().trimmed() == u"500"_s) << excess.join(u'\n').toStdString();
    const QStringList items = printed.Statement(u"Sch PH, Part V, Slip 14-Repairs, insur., other"_s);
    EXPECT_EQ(items.filter(u"Roof"_s).size(), 1) << printed.Text().join(u'\n').toStdString();
    // 1,200 + 300 = 1,500 for the property's items.
    EXPECT_TRUE(items.filter(u"Total"_s).value(0).trimmed().endsWith(u"1,500"_s));
    // None of it goes with the federal statement pages.
    const CzSuppTest_Printed federal =
        CzSuppTest_List([this] { Bed.Forms().PrintPrepareM1M2SupplementalSchedules(); });
    // The federal statement pages come from the reduced set, which holds no Schedule PH statement.
    EXPECT_TRUE(federal.Text().filter(u"Schedule PH"_s).isEmpty());
}

TEST_F(CzSuppStatements, TheAmendedReturnsExplanationsPrintOnTheirOwnPagesLinkedToForm1120X)
{
    // The amended return's explanations are read from the federal notes table.
    ASSERT_NE(DmFed, nullptr);
    TCalcSchedule* notes = DmFed->soNotes;
    const auto explanations = [this] {
        return CzSuppTest_List([this] { Bed.Forms().PrintPrepare1120xPg2(); });
    };
    // With no note in the 1120X group, not even an empty page is listed.
    EXPECT_TRUE(explanations().Pages.empty());
    // One note in the 1120X group is enough for a single page. That page is described as "1120X -
    // Page 2a" and links back to the 1120X input form.
    const int row = notes->AddRow();
    notes->GetSchItem(row, u"Group"_s)->SetText(u"1120X"_s);
    notes->GetSchItem(row, u"FormID"_s)->SetText(u"1120X1"_s);
    notes->GetSchItem(row, u"Description"_s)->SetText(u"Gross receipts"_s);
    notes->GetSchItem(row, u"LineRef"_s)->SetText(u"1a"_s);
    notes->GetSchItem(row, u"Explanation"_s)->SetText(u"A customer's late invoice was left out of sales."_s);
    const CzSuppTest_Printed printed = explanations();
    ASSERT_EQ(printed.Pages.size(), 1u);
    EXPECT_EQ(printed.Descriptions, QStringList{u"1120X - Page 2a"_s});
    EXPECT_EQ(printed.Infos[0]->OnGetLinkForm(printed.Infos[0]), Bed.Forms().Input1120X);
    const QStringList text = printed.Text();
    EXPECT_EQ(text.filter(QRegularExpression(u"^Explanation:"_s)).size(), 1);
    // The note's line reference prints as "Line #: " followed by the value of LineRef.
    EXPECT_EQ(text.filter(u"Line #: 1a"_s).size(), 1) << text.join(u'\n').toStdString();
    EXPECT_EQ(text.filter(u"A customer's late invoice was left out of sales."_s).size(), 1);
}

// ---------------------------------------------------------------- full and reduced sets

TEST_F(CzSuppStatements, TheReducedSetKeepsTheFormsOwnStatementsAndLeavesOutTheRest)
{
    struct TCase {
        const char* Name;
        bool Full;
        bool TotRec;  // Schedule K: receipts and assets under $250,000
        bool ForcePrint;
        std::map<int, bool> SetUp;
    };
    using namespace Rastin;
    // "full" holds Schedule PH, the IRS notes, Form 6765, the optional schedules and Form 2220;
    // "reduced" drops them. A small corporation loses the Schedule L and M-1 statements but keeps
    // M-2, and forcing the print brings L and M-1 back.
    const TCase cases[] = {
        {"full", true, false, false,
         {{ssINCOthInc, true}, {ssLASSOthCurrAss, true}, {ssM2Increase, true}, {ssPHWarProfits, true},
          {ssIRSNotes, true}, {ss6765, true}, {ssOptionalSchs, true}, {ss2220, true}}},
        {"reduced", false, false, false,
         {{ssINCOthInc, true}, {ssNOL, true}, {ssLASSOthCurrAss, true}, {ssM2Decrease, true},
          {ssPHWarProfits, false}, {ssPHDivCO, false}, {ssIRSNotes, false}, {ss6765, false},
          {ssOptionalSchs, false}, {ss2220, false}}},
        {"small corporation", true, true, false,
         {{ssLASSOthCurrAss, false}, {ssLLIABEqAdj, false}, {ssM1IncSub, false}, {ssM2Increase, true},
          {ssM2Decrease, true}}},
        {"small corporation printing anyway", true, true, true,
         {{ssLASSOthCurrAss, true}, {ssM1Deduct, true}, {ssM2Increase, true}}},
    };
    for (const TCase& c : cases) {
        // Both flags are set for every case, so one case's settings never carry into the next.
        C.cePg3TotRec->SetBoolean(c.TotRec);
        C.ceM1ForcePrint->SetBoolean(c.ForcePrint);
        // A fresh set for each case; SetupStatements only registers statements and draws nothing.
        TSuppSch set(c.Full);
        set.SetupStatements();
        for (const auto& [kind, expected] : c.SetUp)
            EXPECT_EQ(set.IsSetUp(kind), expected) << c.Name << " statement " << kind;
        // Statements of other libraries' printers and the unused kinds are
        // never set up here.
        for (const int kind : {int(ssSchDST), int(ssSchDLT), int(ssNote1)})
            EXPECT_FALSE(set.IsSetUp(kind)) << c.Name << " statement " << kind;
    }
}

// The other refundable credits' line as the return year's Schedule J
// numbers it.
TEST(CzSuppCaptions, TheOtherRefundableCreditsAreTheYearsLine)
{
    using namespace Rastin;
    for (const auto& [year, line] : {std::pair{2022, u"19d"_s}, std::pair{2023, u"20z"_s}, std::pair{2024, u"20z"_s},
                                      std::pair{2025, u"20z"_s}}) {
        TDmCClc dm;
        dm.SetReturnYear(year);
        EXPECT_EQ(TSuppSch::Caption(ssSchJRefundable),
                  u"Page 3, Schedule J, Line %1, Other Refundable Credits"_s.arg(line))
            << year;
    }
}

TEST(CzSuppCaptions, CaptionsAndSecondLinesAreTheFormsReferences)
{
    using namespace Rastin;
    QString second;
    // The caption and the second line come back separately. Caption returns the first line, and
    // the second is written through the pointer.
    EXPECT_EQ(TSuppSch::Caption(ssLLIABEqAdj, &second), u"Page 6, Schedule L, Line 26"_s);
    EXPECT_EQ(second, u"Adjustment to S/H Equity"_s);
    EXPECT_EQ(TSuppSch::Caption(ssM33Other, &second), u"Sch M-3, Part III, Line 37 - Other expense/"_s);
    EXPECT_EQ(second, u"deduction items with differences"_s);
    // The NOL printer prints its own title, so its caption is empty.
    EXPECT_EQ(TSuppSch::Caption(ssNOL, &second), QString());
    EXPECT_EQ(TSuppSch::Caption(ssNote3), u"Note 3"_s);
    EXPECT_EQ(TSuppSch::Caption(ssIRSNotes), u"IRS Notes: "_s);
    // A kind past the end of the enum has no caption.
    EXPECT_EQ(TSuppSch::Caption(ssOptionalSchs + 1), QString());
    QStringList refs;
    const TSuppSch set(true);
    set.GetLineDescriptions(20, refs);
    EXPECT_EQ(refs, (QStringList{u"C4,M-1,8,D"_s, u"C4,M-1,8, Contributions"_s}));
    refs.clear();
    set.GetLineDescriptions(2, refs);
    EXPECT_TRUE(refs.isEmpty());
}

// ---------------------------------------------------------------- line details

// The rows behind a line print as a schedule of their own when the preparer
// asks for it: beside the statements of the lines around it on the form, or
// after every statement; titled as the preparer titled it or by the line.
TEST_F(CzSuppStatements, LineDetailsPrintWhereAndAsTheirPrintSettingsSay)
{
    CzSuppTest_Fill(C.soINCOthInc, {{{u"Description"_s, u"Insurance recovery"_s}, {u"Amount"_s, u"1200"_s}}});
    CzSuppTest_Fill(C.soDEDOthTax, {{{u"Description"_s, u"Harbor permit"_s}, {u"Amount"_s, u"300"_s}}});
    FillLineDetails(C.soLineDetails,
                       {{u"C1,13", u"Y", u"", u"", {{u"Deckhands", u"41,000"}, {u"Office", u"9000"}}},
                        {u"C1,14", u"Y", u"Repairs by vessel", u"E", {{u"Osprey", u"2500"}, {u"Tern", u"500"}}},
                        {u"C1,16", u"", u"", u"", {{u"Pier lease", u"6000"}}},
                        {u"C1,22", u"Y", u"", u"", {}},
                        {u"C4,M-1,8,D", u"y", u"", u"", {{u"Book over tax", u"700"}}},
                        {u"C1,26,M", u"Y", u"", u"", {{u"Client dinners", u"800"}}}});
    const QStringList text = Supplemental().Text();
    const QString all = text.join(u'\n');
    // Returns the index of the first non-blank line that starts with the text, or -1 when none
    // does.
    auto at = [&text](const QString& start) {
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text[i].trimmed().startsWith(start))
                return i;
        return qsizetype(-1);
    };
    const qsizetype otherIncome = at(u"Page 1, Line 10 - Other Income"_s);
    const qsizetype salaries = at(u"Form 1120, Page 1, Line 13"_s);
    const qsizetype taxes = at(u"Page 1, Line 17 - Taxes and Licenses"_s);
    const qsizetype meals = at(u"Form 1120, Page 1, Line 26, Meals"_s);
    const qsizetype depreciation = at(u"Form 1120, Schedule M-1, Line 8, Depreciation"_s);
    const qsizetype repairs = at(u"Repairs by vessel"_s);
    ASSERT_GE(otherIncome, 0) << all.toStdString();
    ASSERT_GE(salaries, 0) << all.toStdString();
    ASSERT_GE(taxes, 0) << all.toStdString();
    ASSERT_GE(meals, 0) << all.toStdString();
    ASSERT_GE(depreciation, 0) << all.toStdString();
    ASSERT_GE(repairs, 0) << all.toStdString();
    // Line 13 comes between the statements of lines 10 and 17; line 26 after
    // line 17's; the M-1 line with the M-1 statements; the one asked to go
    // last after everything else.
    EXPECT_LT(otherIncome, salaries);
    EXPECT_LT(salaries, taxes);
    EXPECT_LT(taxes, meals);
    EXPECT_LT(meals, depreciation);
    EXPECT_LT(depreciation, repairs);
    // Only one total follows the "E" schedule, so nothing else prints after it.
    EXPECT_EQ(text.mid(repairs).filter(u"Total"_s).size(), 1) << "nothing prints after the last schedule";
    // Each schedule: its rows and their total.
    auto totalAfter = [&text](qsizetype from) {
        for (qsizetype i = from; i < text.size(); ++i)
            if (text[i].trimmed().startsWith(u"Total"_s))
                return text[i];
        return QString();
    };
    // Amounts end where the other description-and-amount lists end theirs.
    const int end = CzSuppTest_EndOf(totalAfter(taxes), u"71,700"_s);
    EXPECT_TRUE(text[salaries + 1].contains(u"Deckhands"_s)) << all.toStdString();
    EXPECT_EQ(CzSuppTest_EndOf(text[salaries + 1], u"41,000"_s), end) << text[salaries + 1].toStdString();
    EXPECT_TRUE(text[salaries + 2].contains(u"Office"_s));
    // 41,000 + 9,000 = 50,000. The "41,000" entered with a comma is read as a number.
    EXPECT_EQ(CzSuppTest_EndOf(totalAfter(salaries), u"50,000"_s), end) << all.toStdString();
    // The "E" schedule totals 2,500 + 500 = 3,000.
    EXPECT_TRUE(totalAfter(repairs).contains(u"3,000"_s)) << all.toStdString();
    EXPECT_TRUE(totalAfter(depreciation).contains(u"700"_s)) << all.toStdString();
    // Not asked to print, or nothing to print: no schedule.
    EXPECT_FALSE(all.contains(u"Pier lease"_s));
    EXPECT_FALSE(all.contains(u"Line 16"_s));
    EXPECT_FALSE(all.contains(u"Line 22"_s));
}

TEST_F(CzSuppStatements, TheReducedSetPrintsNoLineDetails)
{
    // The same line details are printed once in the full set and once in the reduced set.
    FillLineDetails(C.soLineDetails, {{u"C1,13", u"Y", u"Crew wages", u"", {{u"Deckhands", u"41000"}}}});
    const CzSuppTest_Printed full = Supplemental();
    EXPECT_EQ(full.Text().filter(u"Crew wages"_s).size(), 1);
    const CzSuppTest_Printed reduced = CzSuppTest_List([] {
        // Prepares the pages of the Federal kind directly, with no linked form, rather than
        // through the forms' print routine.
        TPrintSuppBase::PrintPrepare<TCzSuppSchPages>(
            new TCzSuppSchPages::TWhich(TCzSuppSchPages::Federal, nullptr));
    });
    EXPECT_TRUE(reduced.Text().filter(u"Crew wages"_s).isEmpty());
}

TEST(CzSuppLineTitles, ALineWithoutATitleIsNamedByTheFormAndItsReference)
{
    // Each case pairs a line reference with the title it should get when no title was entered.
    const struct {
        const char16_t* Line;
        const char16_t* Title;
    } cases[] = {
        {u"C1,13", u"Form 1120, Page 1, Line 13"},
        {u"C1,1a", u"Form 1120, Page 1, Line 1a"},
        {u"C1,26,A", u"Form 1120, Page 1, Line 26, Amortization"},
        {u"C4,M-1,8,D", u"Form 1120, Schedule M-1, Line 8, Depreciation"},
        {u"C4,M-1,8, Contributions", u"Form 1120, Schedule M-1, Line 8, Contributions"},
        {u"C4,M-2,5a", u"Form 1120, Schedule M-2, Line 5a"},
        {u"S2,B,9", u"Form 1120, S2,B,9"},
        {u"", u"Form 1120"},
    };
    // "C1" names page 1 and "C4" the schedule named after it. A one-letter code after the line
    // becomes a word such as Amortization or Depreciation, while other text after the line is
    // kept. An unknown reference is appended as it stands, and an empty one gives the form's name
    // alone.
    for (const auto& c : cases)
        EXPECT_EQ(LineReferenceTitle(u"Form 1120"_s, QString::fromUtf16(c.Line)), QString::fromUtf16(c.Title))
            << QString::fromUtf16(c.Line).toStdString();
}

// ---------------------------------------------------------------- Schedule M-3 details

TEST_F(CzSuppM3Statements, DetailStatementsOfThreeAndFourColumnsPrintEachRowWithItsTotals)
{
    ASSERT_TRUE(TCDescriptors::InputM3Part1GetInUse());
    ASSERT_NE(DmSchM3, nullptr);
    // The second row has an EIN but no amounts and must not print. In the first row, column (c) is
    // negative.
    CzSuppTest_Fill(C.soM32QEF, {{{u"Description"_s, u"Harbor Holdings BV"_s}, {u"EIN"_s, u"11-1111111"_s},
                                  {u"ColB"_s, u"100"_s}, {u"ColC"_s, u"-40"_s}, {u"ColD"_s, u"60"_s}},
                                 {{u"Description"_s, u"Nothing entered"_s}, {u"EIN"_s, u"22-2222222"_s}}});
    CzSuppTest_Fill(DmSchM3->soM32USpships,
                    {{{u"Description"_s, u"Coastal Partners"_s}, {u"EIN"_s, u"33-3333333"_s}, {u"ColB"_s, u"2500"_s}},
                     {{u"Description"_s, u"Inland Partners"_s}, {u"EIN"_s, u"44-4444444"_s}, {u"ColA"_s, u"90"_s},
                      {u"ProfitPer"_s, u"12.5"_s}, {u"LossPer"_s, u"10"_s}}});
    // Class "P" prints spelled out as "Preferred", on its own line under the EIN.
    CzSuppTest_Fill(DmSchM3->soM32Div10per,
                    {{{u"Description"_s, u"Bolt Sub Inc"_s}, {u"EIN"_s, u"55-5555555"_s}, {u"ColA"_s, u"100"_s},
                      {u"ClassOfStock"_s, u"P"_s}, {u"PercentageOfClass"_s, u"80"_s}}});
    const CzSuppTest_Printed printed = Supplemental();
    const QStringList qef = printed.Statement(u"Sch M-3, Part II, line 3"_s);
    ASSERT_FALSE(qef.isEmpty());
    EXPECT_EQ(qef[1], u"Subpart F, QEF and similar income inclusions"_s);
    EXPECT_EQ(qef.filter(u"Nothing entered"_s).size(), 0);
    const QString row = qef.filter(u"Harbor Holdings BV"_s).value(0);
    // The EIN starts at column 32, and columns (b), (c) and (d) end at 55, 67 and 79.
    EXPECT_EQ(row.indexOf(u"11-1111111"_s), 32);
    EXPECT_EQ(CzSuppTest_EndOf(row, u"100"_s), 55);
    EXPECT_EQ(CzSuppTest_EndOf(row, u"-40"_s), 67);
    EXPECT_EQ(CzSuppTest_EndOf(row, u"60"_s), 79);
    const QString totals = qef.filter(u"Totals:"_s).value(0);
    EXPECT_EQ(CzSuppTest_EndOf(totals, u"-40"_s), 67) << qef.join(u'\n').toStdString();

    const QStringList line9 = printed.Statement(u"Sch M-3, part II, Line 9 - Income/Loss"_s);
    ASSERT_FALSE(line9.isEmpty());
    const qsizetype at = line9.indexOf(line9.filter(u"Coastal Partners"_s).value(0));
    ASSERT_GE(at, 0) << line9.join(u'\n').toStdString();
    EXPECT_EQ(CzSuppTest_EndOf(line9[at], u"2,500"_s), 55);
    EXPECT_EQ(line9[at + 1].trimmed(), u"EIN: 33-3333333"_s);
    // No line shows shares nobody entered; the shares entered follow the EIN.
    EXPECT_EQ(line9.filter(u"Profit %"_s).size(), 1) << line9.join(u'\n').toStdString();
    const qsizetype inland = line9.indexOf(line9.filter(u"Inland Partners"_s).value(0));
    ASSERT_GE(inland, 0) << line9.join(u'\n').toStdString();
    EXPECT_EQ(line9[inland + 1].trimmed(), u"EIN: 44-4444444"_s);
    EXPECT_EQ(line9[inland + 2].trimmed(), u"Profit %: 12.5%  Loss %: 10"_s);
    // The caption and one other line contain "Income/Loss".
    EXPECT_EQ(line9.filter(u"Income/Loss"_s).size(), 2);

    const QStringList line7 = printed.Statement(u"Sch M-3, Part II, line 7"_s);
    const qsizetype payer = line7.indexOf(line7.filter(u"Bolt Sub Inc"_s).value(0));
    ASSERT_GE(payer, 0) << line7.join(u'\n').toStdString();
    EXPECT_EQ(line7[payer + 1].trimmed(), u"EIN: 55-5555555"_s);
    EXPECT_EQ(line7[payer + 2].trimmed(), u"Class of Stock: Preferred"_s);
}

// ---------------------------------------------------------------- federal forms' statements

// The federal printers' suites: the M-3 corporation, or the demo return
// for the forms any corporation files.
class M3GainLossStatement : public CzSuppM3Statements {};
// These empty subclasses only name the test groups, each on the client of its base fixture.
class M3IncomeStatement : public CzSuppM3Statements {};
class FedStatementSet : public CzSuppM3Statements {};
class Form1125AStatement : public CzSuppStatements {};
class Form1118Statement : public CzSuppStatements {};
class Form2220Statement : public CzSuppStatements {};

// A statement's rows of lines, read by what one of its lines holds.
QString CzFedTest_Line(const QStringList& statement, const QString& holding)
{
    // Returns the first line containing the text, or an empty string, so that a missing line fails
    // the comparison instead of throwing.
    return statement.filter(holding).value(0);
}

TEST_F(M3GainLossStatement, ListsEachEntityWithItsEINAndTheFormsTotals)
{
    ASSERT_NE(DmSchM3, nullptr);
    struct TCase {
        const char* Name;
        TCalcSchedule* Table;
        QString Caption;
        // The total lines: label and amount as printed.
        std::vector<std::pair<QString, QString>> Totals;
    };
    const TCase cases[] = {
        // Lines 5 and 6 take the income and the loss apart, the loss as a positive figure.
        {"line 5", DmSchM3->soM31Foreign, u"Schedule M-3, Part I, Line 5 - Net income/loss"_s,
         {{u"Total income"_s, u"5,000"_s}, {u"Total loss"_s, u"1,200"_s}}},
        {"line 7c", C.soM31Corp, u"Schedule M-3, Part I, Line 7c - Net income/loss"_s, {{u"Total"_s, u"3,800"_s}}},
        {"line 10", C.soM31OtherAdj, u"Sch M-3, Part I, Line 10 - Other adjustments"_s, {{u"Total"_s, u"3,800"_s}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // All three tables are cleared each pass, so only the case's own statement holds these
        // rows.
        for (TCalcSchedule* table : {DmSchM3->soM31Foreign, C.soM31Corp, C.soM31OtherAdj})
            table->Clear(true);
        // The second entity's name and description are longer than their columns. The third row
        // has no amount and must not print.
        CzSuppTest_Fill(c.Table, {{{u"Entity"_s, u"Nordsee Befestigungen GmbH"_s},
                                   {u"EIN"_s, u"98-7654321"_s},
                                   {u"Description"_s, u"Share of net income"_s},
                                   {u"Amount"_s, u"5000"_s}},
                                  {{u"Entity"_s, u"Fastener Trading Company of the Pacific Rim Limited"_s},
                                   {u"Description"_s, u"Net loss of the year after restructuring"_s},
                                   {u"Amount"_s, u"-1200"_s}},
                                  {{u"Entity"_s, u"Dormant Holdings"_s}, {u"EIN"_s, u"11-2223333"_s}}});
        const QStringList s = Supplemental().Statement(c.Caption);
        ASSERT_FALSE(s.isEmpty());
        const QString text = s.join(u'\n');
        const QString first = CzFedTest_Line(s, u"Nordsee"_s);
        // Columns for this layout: the EIN at 32, the description at 44, and amounts ending at 79.
        EXPECT_EQ(first.indexOf(u"98-7654321"_s), 32) << text.toStdString();
        EXPECT_EQ(first.indexOf(u"Share of net income"_s), 44);
        EXPECT_EQ(CzSuppTest_EndOf(first, u"5,000"_s), 79);
        // A name longer than its column goes on under it; the amount stays on the row's first line.
        const qsizetype loss = s.indexOf(CzFedTest_Line(s, u"Fastener Trading"_s));
        ASSERT_GE(loss, 0) << text.toStdString();
        EXPECT_TRUE(s[loss].trimmed().endsWith(u"-1,200"_s)) << s[loss].toStdString();
        EXPECT_TRUE(s[loss + 1].startsWith(u"Pacific Rim Limited "_s)) << text.toStdString();
        EXPECT_EQ(s[loss + 1].mid(44).trimmed(), u"after restructuring"_s) << text.toStdString();
        // The totals come after the last line of the last row, never over it.
        EXPECT_GT(s.indexOf(CzFedTest_Line(s, c.Totals.front().first)), loss + 1) << text.toStdString();
        // An entity kept from last year with no amount this year lists nothing.
        EXPECT_FALSE(text.contains(u"Dormant"_s));
        // Each total line's amount ends at column 79, the same as the rows' amounts.
        for (const auto& [label, amount] : c.Totals) {
            const QString line = CzFedTest_Line(s, label);
            EXPECT_EQ(CzSuppTest_EndOf(line, amount), 79) << label.toStdString() << "\n" << text.toStdString();
        }
    }
}

TEST_F(M3IncomeStatement, PrintsTheColumnsItsListHoldsAndWhoTheAmountsAreOf)
{
    ASSERT_NE(DmSchM3, nullptr);
    // Line 1 holds the columns (a) to (c); line 2 all four.
    CzSuppTest_Fill(DmSchM3->soM32ForEqMeth, {{{u"Description"_s, u"Rheinland Fasteners AG"_s},
                                               {u"EIN"_s, u"98-1112222"_s},
                                               {u"EntityType"_s, u"Corp"_s},
                                               {u"ColA"_s, u"40000"_s},
                                               {u"ColB"_s, u"-40000"_s}},
                                              {{u"Description"_s, u"Unnamed branch"_s}, {u"ColC"_s, u"700"_s}}});
    CzSuppTest_Fill(DmSchM3->soM32GrossForDiv, {{{u"Description"_s, u"Osaka Screw KK"_s},
                                                 {u"EIN"_s, u"98-3334444"_s},
                                                 {u"ColA"_s, u"1500"_s},
                                                 {u"ColD"_s, u"1500"_s}}});
    const CzSuppTest_Printed printed = Supplemental();

    const QStringList line1 = printed.Statement(u"Sch M-3, Part II, line 1"_s);
    ASSERT_FALSE(line1.isEmpty());
    const QString text1 = line1.join(u'\n');
    EXPECT_EQ(line1[1], u"Income/loss from equity method foreign corporations"_s);
    EXPECT_FALSE(text1.contains(u"Tax Return"_s)) << text1.toStdString();
    const qsizetype rheinland = line1.indexOf(CzFedTest_Line(line1, u"Rheinland"_s));
    ASSERT_GE(rheinland, 0) << text1.toStdString();
    EXPECT_EQ(CzSuppTest_EndOf(line1[rheinland], u"40,000"_s), 43);
    EXPECT_EQ(CzSuppTest_EndOf(line1[rheinland], u"-40,000"_s), 55);
    EXPECT_EQ(line1[rheinland + 1].trimmed(), u"EIN: 98-1112222   Entity type: Corp"_s);
    // A row nobody named an EIN or a type for has no line of empty labels.
    const qsizetype branch = line1.indexOf(CzFedTest_Line(line1, u"Unnamed branch"_s));
    ASSERT_GE(branch, 0);
    EXPECT_EQ(CzSuppTest_EndOf(line1[branch], u"700"_s), 67);
    EXPECT_FALSE(line1.value(branch + 1).contains(u"EIN"_s));
    const QString totals1 = CzFedTest_Line(line1, u"Totals:"_s);
    EXPECT_EQ(CzSuppTest_EndOf(totals1, u"40,000"_s), 43) << text1.toStdString();
    EXPECT_EQ(CzSuppTest_EndOf(totals1, u"700"_s), 67);

    const QStringList line2 = printed.Statement(u"Sch M-3, Part II, line 2"_s);
    ASSERT_FALSE(line2.isEmpty());
    const qsizetype osaka = line2.indexOf(CzFedTest_Line(line2, u"Osaka"_s));
    ASSERT_GE(osaka, 0);
    EXPECT_EQ(CzSuppTest_EndOf(line2[osaka], u"1,500"_s), 43);
    EXPECT_TRUE(line2[osaka].trimmed().endsWith(u"1,500"_s));
    EXPECT_EQ(line2[osaka + 1].trimmed(), u"EIN: 98-3334444"_s);
    EXPECT_EQ(line2.filter(u"Tax Return"_s).size(), 1);
}

TEST_F(M3IncomeStatement, ThatOutrunsAPageKeepsEachCorporationWithItsEIN)
{
    ASSERT_NE(DmSchM3, nullptr);
    std::vector<std::map<QString, QString>> rows;
    // 40 rows of 100 each make 4,000 in column (a). The rows are enough to run past one page, and
    // each row must keep its EIN line on the same page.
    for (int i = 1; i <= 40; ++i)
        rows.push_back({{u"Description"_s, u"Affiliate %1"_s.arg(i, 2, 10, QChar(u'0'))},
                        {u"EIN"_s, u"98-00000%1"_s.arg(i, 2, 10, QChar(u'0'))},
                        {u"ColA"_s, u"100"_s}});
    CzSuppTest_Fill(DmSchM3->soM32USEqMeth, rows);
    const CzSuppTest_Printed printed = Supplemental();
    int pages = 0;
    for (const QStringList& page : printed.Pages) {
        if (page.filter(u"Affiliate "_s).isEmpty())
            continue;
        ++pages;
        for (int i = 1; i <= 40; ++i) {
            const QStringList row = page.filter(u"Affiliate %1"_s.arg(i, 2, 10, QChar(u'0')));
            // -1 when the affiliate is not on this page; such rows are checked on the page where
            // they do appear.
            const qsizetype at = row.isEmpty() ? -1 : page.indexOf(row.front());
            if (at >= 0) {
                EXPECT_EQ(page.value(at + 1).trimmed(), u"EIN: 98-00000%1"_s.arg(i, 2, 10, QChar(u'0')))
                    << i << "\n" << page.join(u'\n').toStdString();
            }
        }
    }
    EXPECT_GE(pages, 2);
    const QStringList text = printed.Text();
    for (int i = 1; i <= 40; ++i)
        EXPECT_EQ(text.filter(u"Affiliate %1"_s.arg(i, 2, 10, QChar(u'0'))).size(), 1) << i;
    EXPECT_EQ(text.filter(u"Sch M-3, Part II, line 6 (continued)"_s).size(), pages - 1);
    EXPECT_EQ(CzSuppTest_EndOf(text.filter(u"Totals:"_s).value(0), u"4,000"_s), 43);
}

TEST_F(M3IncomeStatement, Form8916AOtherItemsPrintUnderExpenseHeadingsOnlyInTheFullSetWithTheFormInUse)
{
    ASSERT_NE(DmSchM3, nullptr);
    ASSERT_TRUE(TCDescriptors::InputM3Part2GetInUse());
    CzSuppTest_Fill(DmSchM3->so8916AOtherDiff,
                    {{{u"Description"_s, u"Inventory write-down"_s}, {u"ColA"_s, u"9000"_s}, {u"ColB"_s, u"-9000"_s}}});
    const QString caption = u"Form 8916A, Cost of Goods Sold"_s;
    // The statement alone is the form's line 6: it prints with the form.
    EXPECT_FALSE(Supplemental().Statement(caption).isEmpty());
    DmSchM3->so8916AOtherDiff->Clear();
    EXPECT_TRUE(Supplemental().Statement(caption).isEmpty()) << "nothing of the form entered";
    CzSuppTest_Fill(DmSchM3->so8916AOtherDiff,
                    {{{u"Description"_s, u"Inventory write-down"_s}, {u"ColA"_s, u"9000"_s}, {u"ColB"_s, u"-9000"_s}}});
    // Adding a cost-of-goods-sold record with OtherDiff makes the statement print its Expense and
    // Deduction headings, each once.
    TDmSchM3::CreateScheduleRecords({DmSchM3->so8916ACOG});
    DmSchM3->so8916ACOG->GetSchItem(0, u"OtherDiff"_s)->SetText(u"9000"_s);
    const QStringList s = Supplemental().Statement(caption);
    ASSERT_FALSE(s.isEmpty());
    const QString text = s.join(u'\n');
    EXPECT_EQ(s[1], u"Other items with differences"_s);
    EXPECT_EQ(s.filter(u"Expense"_s).size(), 1) << text.toStdString();
    EXPECT_EQ(s.filter(u"Deduction"_s).size(), 1);
    // The -9,000 in column (b) ends at column 55.
    EXPECT_EQ(CzSuppTest_EndOf(CzFedTest_Line(s, u"Inventory write-down"_s), u"-9,000"_s), 55);
    const CzSuppTest_Printed reduced =
        CzSuppTest_List([this] { Bed.Forms().PrintPrepareM1M2SupplementalSchedules(); });
    EXPECT_TRUE(reduced.Statement(caption).isEmpty());
}

TEST_F(Form1125AStatement, ItemizesTheCostsOfLines4And5WithTheirTotalsInBothSets)
{
    ASSERT_NE(Dm1125A, nullptr);
    // No itemized costs: the lines stand on the form as entered.
    EXPECT_TRUE(Supplemental().Statement(u"Form 1125-A - Cost of Goods Sold"_s).isEmpty());
    CzSuppTest_Fill(Dm1125A->so1125ASec263a, {{{u"Description"_s, u"Storage costs"_s}, {u"Amount"_s, u"12500"_s}},
                                              {{u"Description"_s, u"Purchasing department"_s}, {u"Amount"_s, u"4000"_s}}});
    CzSuppTest_Fill(Dm1125A->so1125AOthCosts, {{{u"Description"_s, u"Freight in"_s}, {u"Amount"_s, u"800"_s}}});
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced" : "full");
        const CzSuppTest_Printed printed = CzSuppTest_List([this, reduced] {
            if (reduced)
                Bed.Forms().PrintPrepareM1M2SupplementalSchedules();
            else
                Bed.Forms().PrintPrepareSupplementalSchedules();
        });
        const QStringList s = printed.Statement(u"Form 1125-A - Cost of Goods Sold"_s);
        ASSERT_FALSE(s.isEmpty());
        const QString text = s.join(u'\n');
        const qsizetype line4 = s.indexOf(u"Line 4 - Additional section 263A costs"_s);
        const qsizetype line5 = s.indexOf(u"Line 5 - Other costs"_s);
        ASSERT_GE(line4, 0) << text.toStdString();
        ASSERT_GT(line5, line4) << text.toStdString();
        EXPECT_TRUE(s[line4 + 1].contains(u"Storage costs"_s));
        EXPECT_TRUE(s[line4 + 1].trimmed().endsWith(u"12,500"_s));
        const QStringList totals = s.filter(u"Total"_s);
        ASSERT_EQ(totals.size(), 2) << text.toStdString();
        EXPECT_TRUE(totals[0].trimmed().endsWith(u"16,500"_s));
        EXPECT_TRUE(totals[1].trimmed().endsWith(u"800"_s));
    }
}

// The explanations line 9 asks to attach print under the statement's own
// lines, each under its line; nothing for a line without one.
TEST_F(Form1125AStatement, AttachesTheExplanationsOfLine9)
{
    ASSERT_NE(Dm1125A, nullptr);
    const QString title = u"Form 1125-A - Cost of Goods Sold"_s;
    Dm1125A->ce1125AMethodOther->SetText(u"Y"_s);
    Dm1125A->ce1125AInvChange->SetText(u"N"_s);
    // Yes or No answers alone print nothing; only the explanations do.
    EXPECT_TRUE(Supplemental().Statement(title).isEmpty()) << "answers without an explanation";
    Dm1125A->ce1125AMethodOtherDesc->SetText(u"Retail method"_s);
    Dm1125A->ce1125AMethodOtherExpl->SetText(
        u"The retail method under Regulations section 1.471-8 values the closing inventory of the marina's chandlery "
        u"at its retail price less the markup."_s);
    Dm1125A->ce1125AInvChangeExpl->SetText(u"Fuel is counted by volume from this year."_s);
    // The inputs are reset right after the print, before any assertion can return early, so later
    // tests start without these answers.
    const QStringList s = Supplemental().Statement(title);
    Dm1125A->ce1125AMethodOther->SetText(QString());
    Dm1125A->ce1125AInvChange->SetText(QString());
    Dm1125A->ce1125AMethodOtherDesc->SetText(QString());
    Dm1125A->ce1125AMethodOtherExpl->SetText(QString());
    Dm1125A->ce1125AInvChangeExpl->SetText(QString());
    const QString text = s.join(u'\n');
    const qsizetype other = s.indexOf(u"Line 9a(iii) - Other method used for valuing closing inventory"_s);
    ASSERT_GE(other, 0) << text.toStdString();
    EXPECT_EQ(s[other + 1].trimmed(), u"Method used: Retail method"_s);
    EXPECT_TRUE(s[other + 2].trimmed().startsWith(u"The retail method under Regulations section 1.471-8"_s));
    // The long explanation wraps onto a second line.
    EXPECT_TRUE(s[other + 3].trimmed().endsWith(u"the markup."_s)) << "a long explanation wraps";
    const qsizetype change = s.indexOf(u"Line 9f - Change in determining inventory quantities, cost, or valuations"_s);
    ASSERT_GT(change, other) << text.toStdString();
    EXPECT_EQ(s[change + 1].trimmed(), u"Fuel is counted by volume from this year."_s);
}

TEST_F(Form1118Statement, ShowsHowTheCreditIsLimitedFrom2023On)
{
    ASSERT_NE(Dm1118, nullptr);
    const QString title = u"Form 1118 - Foreign Tax Credit Limitation"_s;
    EXPECT_TRUE(Supplemental().Statement(title).isEmpty());
    // A general category 1118: 200,000 of the 1,000,000 taxable income is
    // foreign, 50,000 of taxes paid on it; the tax of 210,000 limits the
    // credit to a fifth of it.
    TCalcSchedule* forms = Dm1118->so1118;
    const int form = forms->AddRow();
    forms->GetSchItem(form, u"Category")->SetText(u"GEN"_s);
    forms->GetSchItem(form, u"IncomeFromReturn")->SetText(u"1000000"_s);
    TCalcSchedule* schA = Dm1118->Getso1118SchAandSchB(form);
    schA->GetSchItem(schA->AddRow(), u"Dividends")->SetText(u"200000"_s);
    TCalcSchedule* grid = Dm1118->GetsoSchBCurrConv(form, 0);
    const int tax = grid->AddRow();
    grid->GetSchItem(tax, u"FormAndLine")->SetText(u"2i"_s);
    grid->GetSchItem(tax, u"FrgnCurrAmt")->SetText(u"50000"_s);
    grid->GetSchItem(tax, u"ConversionRate")->SetText(u"1"_s);
    Dm1118->ce1118TaxInput->SetText(u"210000"_s);
    // The schedules are recalculated so that the limitation lines have values before printing.
    Dm1118->CalculateAllSchedules();
    const QStringList s = Supplemental().Statement(title);
    // Eight lines: the title, the category, and the six figures checked below.
    ASSERT_EQ(s.size(), 8) << s.join(u'\n').toStdString();
    EXPECT_EQ(s[1].trimmed(), u"Category: GEN"_s) << "each 1118 under its category";
    const std::pair<const char16_t*, const char16_t*> lines[] = {
        {u"Foreign source taxable income", u"200,000"},      {u"Taxable income from all sources", u"1,000,000"},
        {u"Tax against which the credit is taken", u"210,000"}, {u"Limitation", u"42,000"},
        {u"Foreign taxes available for credit", u"50,000"},  {u"Credit (lesser", u"42,000"}};
    for (size_t i = 0; i < std::size(lines); ++i) {
        EXPECT_TRUE(s[qsizetype(i) + 2].trimmed().startsWith(QString::fromUtf16(lines[i].first))) << i;
        // In the amount column of the set's other lists of single amounts.
        EXPECT_EQ(CzSuppTest_EndOf(s[qsizetype(i) + 2], QString::fromUtf16(lines[i].second)), 78) << i;
    }
    // In a 2022 return year, the 1118 statement is not set up.
    C.SetReturnYear(2022);
    TSuppSch set(true);
    set.SetupStatements();
    EXPECT_FALSE(set.IsSetUp(Rastin::ss1118));
}

TEST_F(Form2220Statement, ShowsThePenaltyAndALateReturnsPenaltiesWithWhatTheyAreFiguredOn)
{
    ASSERT_NE(Dm2220, nullptr);
    TDm2220& f = *Dm2220;
    const QString title = u"Form 2220 - Penalty Computation"_s;
    const auto line = [](const QStringList& s, const QString& label) {
        return s.filter(QRegularExpression(u"^\\s*"_s + QRegularExpression::escape(label))).value(0);
    };
    // Empties the penalty and late-filing inputs, sets the tax to 20,000 and recalculates, so each
    // case starts from the same base.
    const auto clear = [&f] {
        for (TCalcElement* e : {f.ce2220NoPenalty, f.ce2220PenaltyClc, f.ce2220PenaltyOvr, f.ce2220LateFilingDate,
                                f.ce2220LatePayInterest, f.ce2220PHTax, f.ce2220FuelCredit})
            e->SetText(QString());
        f.ce2220Tax->SetText(u"20000"_s);
        f.Calc2220();
        f.CalculateLateReturnPenalties();
    };
    clear();
    // Tax of the 500-dollar test and installments paid, as the form has them.
    f.ce2220PriorYearTax->SetText(u"18000"_s);
    for (TCalcElement* paid : {f.ceEstTaxPaid1, f.ceEstTaxPaid2, f.ceEstTaxPaid3, f.ceEstTaxPaid4})
        paid->SetText(u"4500"_s);
    // Without a penalty or a late filing date, nothing prints.
    EXPECT_TRUE(Supplemental().Statement(title).isEmpty()) << "no penalty and no late filing";

    struct TCase {
        const char* Name;
        const char16_t *Figured, *Override, *NoPenalty, *Filed, *BalanceDue;
        // label -> figure as printed; a null figure: the line is not printed
        std::vector<std::pair<const char16_t*, const char16_t*>> Lines;
    } cases[] = {
        {"penalty figured", u"312", u"", u"", u"", u"10000",
         {{u"Line 1 - Total tax", u"20,000"}, {u"Line 3 - Line 1 less line 2d", u"20,000"},
          {u"Line 4 - Tax shown on the prior year's return", u"18,000"},
          {u"Line 11 - Estimated tax paid or credited, column (d)", u"4,500"},
          {u"Line 38 - Penalty as figured on the form", u"312"}, {u"Penalty on the return", u"312"},
          {u"Penalty entered by the preparer", nullptr}, {u"Late filing and late payment", nullptr}}},
        // The preparer's penalty stands in place of the figured one, both shown.
        {"penalty overridden", u"312", u"250", u"", u"", u"10000",
         {{u"Line 38 - Penalty as figured on the form", u"312"}, {u"Penalty entered by the preparer", u"250"},
          {u"Penalty on the return", u"250"}}},
        // Two months late on the extension, the payment eight months from April:
        // 10,000 x (5 % x 2 less 0.5 % x 2), 10,000 x 0.5 % x 8, 120 of interest.
        {"late return, no penalty due", u"312", u"", u"Y", u"11/20/2024", u"10000",
         {{u"Line 38", nullptr}, {u"Due date of the return", u"04/15/2024"},
          {u"Due date with the extension", u"10/15/2024"}, {u"Date the return is filed", u"11/20/2024"},
          {u"Balance due", u"10,000"}, {u"Months or parts of one filed late", u"2"},
          {u"Months or parts of one paid late", u"8"}, {u"Late filing penalty (5% a month", u"900"},
          {u"Late payment penalty", u"400"}, {u"Interest on the late payment", u"120"},
          {u"Total penalties and interest", u"1,420"}}},
        // More than 60 days late: the year's minimum in place of the months'
        // penalty, never more than the balance due.
        {"minimum late filing penalty", u"", u"", u"", u"01/20/2025", u"300",
         {{u"Late filing penalty (the minimum", u"300"}, {u"Late payment penalty", u"15"},
          {u"Line 1 - Total tax", nullptr}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        clear();
        f.ce2220PenaltyClc->SetText(QString::fromUtf16(c.Figured));
        f.ce2220PenaltyOvr->SetText(QString::fromUtf16(c.Override));
        f.ce2220NoPenalty->SetText(QString::fromUtf16(c.NoPenalty));
        f.ce2220LateFilingDate->SetText(QString::fromUtf16(c.Filed));
        f.ce2220DueDateNoExt->SetText(u"04/15/2024"_s);
        f.ce2220DueDateExt->SetText(u"10/15/2024"_s);
        f.ce2220BalanceDue->SetText(QString::fromUtf16(c.BalanceDue));
        // Interest of 120 is entered only in the cases that give a filing date.
        f.ce2220LatePayInterest->SetText(QString::fromUtf16(c.Filed).isEmpty() ? QString() : u"120"_s);
        f.CalculateLateReturnPenalties();
        const QStringList s = Supplemental().Statement(title);
        ASSERT_FALSE(s.isEmpty());
        const QString text = s.join(u'\n');
        // A null figure means the label must not print at all. Otherwise the figure must end at
        // column 78.
        for (const auto& [label, figure] : c.Lines) {
            const QString printed = line(s, QString::fromUtf16(label));
            if (!figure) {
                EXPECT_TRUE(printed.isEmpty()) << QString::fromUtf16(label).toStdString() << "\n" << text.toStdString();
                continue;
            }
            // In the amount column of the set's other lists of single amounts.
            EXPECT_EQ(CzSuppTest_EndOf(printed, QString::fromUtf16(figure)), 78)
                << QString::fromUtf16(label).toStdString() << "\n" << text.toStdString();
        }
    }
    // Runs once more so that the calculator is left without a penalty or a late filing date.
    clear();
}

TEST_F(FedStatementSet, BothSetsKeepTheM3Details1125AAnd4562AndLeaveOutTheFormsWithNothingToList)
{
    using namespace Rastin;
    // Both sets are checked with the same expectations for the forms they share.
    for (const bool full : {true, false}) {
        TSuppSch set(full);
        set.SetupStatements();
        for (const int kind : {int(ssM31Foreign), int(ssM31US), int(ssM31ForeignDisregard), int(ssM31Disregard),
                               int(ssM31Corp), int(ssM31OtherStatutory), int(ssM31OtherAdj), int(ssM32EqMethForCorps),
                               int(ssM32GrossForDiv), int(ssM32GrossForDistrib), int(ssM32EqMethUSCorps),
                               int(ssM32MinorityInterest), int(ss1118), int(ss1125A), int(ss4562)})
            EXPECT_TRUE(set.IsSetUp(kind)) << full << " statement " << kind;
        // These forms' modules keep single figures or print their rows on
        // their own pages: no statement of theirs is set up.
        for (const int kind : {int(ss8697), int(ss8866)})
            EXPECT_FALSE(set.IsSetUp(kind)) << full << " statement " << kind;
        // The explanations and lists the forms ask for go with the full set
        // alone, as Form 4797's page 1 goes with the full print list alone.
        for (const int kind : {int(ss3468), int(ss4136), int(ss4255), int(ss4797LT), int(ss4797ST), int(ss6252),
                               int(ss8283OrigRpt), int(ss8283), int(ss8824)})
            EXPECT_EQ(set.IsSetUp(kind), full) << full << " statement " << kind;
        // These two statements are set up only for the full set with a return year of 2023 or
        // later.
        EXPECT_EQ(set.IsSetUp(ss4626), full && DmCClc->ReturnYear() >= 2023) << full;
        EXPECT_EQ(set.IsSetUp(ss7205), full && DmCClc->ReturnYear() >= 2023) << full;
    }
}

// ---------------------------------------------------------------- pages

TEST_F(CzSuppStatements, EveryListedStatementPagePrintsAndTheyAreAllThePagesTheSetDraws)
{
    std::vector<std::map<QString, QString>> rows;
    // 90 rows are enough to fill at least two pages.
    for (int i = 1; i <= 90; ++i)
        rows.push_back({{u"Description"_s, u"Item %1"_s.arg(i)}, {u"Amount"_s, u"5"_s}});
    CzSuppTest_Fill(C.soINCOthInc, rows);
    for (const bool reduced : {false, true}) {
        const CzSuppTest_Printed printed = CzSuppTest_List([this, reduced] {
            if (reduced)
                Bed.Forms().PrintPrepareM1M2SupplementalSchedules();
            else
                Bed.Forms().PrintPrepareSupplementalSchedules();
        });
        // Draws the same set straight into a document, to show that the print list listed exactly
        // the pages the set draws.
        TmetafileSupp document;
        {
            TPrintCon con(document);
            PrintSupplementalSchedules(reduced);
        }
        document.Finish();
        ASSERT_GE(document.GetCount(), 2);
        EXPECT_EQ(int(printed.Pages.size()), document.GetCount()) << reduced;
        for (int p = 0; p < document.GetCount(); ++p) {
            EXPECT_EQ(printed.Descriptions[p],
                      (reduced ? u"Federal Supp Sch-Pg "_s : u"Supp Sch-Pg "_s) + QString::number(p + 1));
            // Each listed page holds the same lines as the directly drawn page with the same
            // number.
            EXPECT_EQ(printed.Pages[size_t(p)], document.PageLines(p));
            // Every statement page links back to page 1 of the input.
            EXPECT_EQ(printed.Infos[size_t(p)]->OnGetLinkForm(printed.Infos[size_t(p)]), Bed.Forms().InputPg1);
        }
        QTemporaryDir dir;
        QPdfWriter pdf(dir.filePath(u"supp.pdf"_s));
        // Sends every listed page to a real print job; all of them must print and none may be
        // reported as not printed.
        TPrintJob job(pdf);
        for (TImageFormInfo* page : printed.Infos)
            job.PrintForm(page);
        EXPECT_EQ(job.PagesPrinted(), document.GetCount());
        EXPECT_TRUE(job.NotPrinted().isEmpty());
    }
}

}  // namespace

// ---------------------------------------------------------------- elections

// An election made on the Common Elections dialog prints as its statement,
// naming the taxpayer; one not made prints nothing, not even its caption.
TEST_F(CzSuppStatements, AnElectionPrintsItsStatementOnlyWhenMade)
{
    const QString realPropCaption = u"Make Section 179(f) Real Property Election for:"_s;
    const QString deMinimisTitle = u"Section 1.263(a)-1(f) de minimis safe harbor election"_s;
    struct TCase {
        const char* Name;
        QString DeMinimis, RealProperty;
    };
    const TCase cases[] = {
        {"none", {}, {}}, {"answered no", u"N"_s, u"N"_s}, {"de minimis", u"Y"_s, {}},
        {"179(f)", {}, u"Y"_s}, {"both", u"Y"_s, u"Y"_s}};
    // The covered property is set once; only the answers change from case to case.
    DmFed->ceElect179fProperty->SetText(u"Roof of the boat storage building, placed in service 03/01/2024"_s);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        DmFed->ceElectDeMinimis->SetText(c.DeMinimis);
        DmFed->ceElect179f->SetText(c.RealProperty);
        const CzSuppTest_Printed printed = Supplemental();
        const QString text = printed.Text().join(u'\n');
        const QStringList realProp = printed.Statement(realPropCaption);
        if (c.RealProperty == u"Y") {
            ASSERT_FALSE(realProp.isEmpty()) << text.toStdString();
            // Joining the lines and simplifying the spaces lets the sentence checks match across
            // wrapped lines.
            const QString statement = realProp.join(u' ').simplified();
            EXPECT_TRUE(statement.contains(u"The taxpayer elects under section 179(f) to treat qualified real "
                                           u"property as section 179 property."_s))
                << statement.toStdString();
            EXPECT_TRUE(statement.contains(u"The election covers: Roof of the boat storage building"_s));
            // The statement names the taxpayer by EIN.
            EXPECT_TRUE(statement.contains(u"EIN: "_s + DmFed->GenInfo.EIN)) << statement.toStdString();
        } else {
            EXPECT_TRUE(realProp.isEmpty()) << text.toStdString();
        }
        const bool deMinimis = c.DeMinimis == u"Y";
        // The de minimis statement appears only when that election was answered Y, whatever the
        // 179(f) answer is.
        EXPECT_EQ(text.contains(deMinimisTitle), deMinimis) << text.toStdString();
        EXPECT_EQ(text.contains(u"The taxpayer is making the de minimis safe harbor election under Treas. Reg."_s),
                  deMinimis);
    }
}

// The dialog's other elections print as one statement after the others,
// each under the title its regulation requires; none made, nothing prints.
TEST_F(CzSuppStatements, TheOtherCommonElectionsPrintEachUnderItsTitle)
{
    const QString smallTitle = u"Section 1.263(a)-3(h) Safe Harbor Election for Small Taxpayers"_s;
    const QString repairsTitle = u"Section 1.263(a)-3(n) Election"_s;
    const struct {
        const char* Name;
        QString SmallTaxpayer, Repairs;
    } cases[] = {{"none", {}, {}}, {"answered no", u"N"_s, u"N"_s}, {"safe harbor", u"Y"_s, {}},
                 {"repairs", {}, u"Y"_s}, {"both", u"Y"_s, u"Y"_s}};
    // The two other elections are cleared so that only the dialog's remaining elections can print.
    DmFed->ceElectDeMinimis->SetText(QString());
    DmFed->ceElect179f->SetText(QString());
    DmFed->ceElectSmallTaxpayerBuildings->SetText(u"Boat storage building, 12 Dock Street"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        DmFed->ceElectSmallTaxpayer->SetText(c.SmallTaxpayer);
        DmFed->ceElectCapRepairs->SetText(c.Repairs);
        const QStringList lines = Supplemental().Text();
        const QString text = lines.join(u'\n');
        const auto at = [&lines](const QString& title) {
            for (qsizetype n = 0; n < lines.size(); ++n)
                if (lines[n].trimmed() == title)
                    return n;
            return qsizetype(-1);
        };
        const qsizetype small = at(smallTitle);
        const qsizetype repairs = at(repairsTitle);
        EXPECT_EQ(small >= 0, c.SmallTaxpayer == u"Y") << text.toStdString();
        EXPECT_EQ(repairs >= 0, c.Repairs == u"Y") << text.toStdString();
        // The building line prints only together with the safe harbor statement for small
        // taxpayers.
        EXPECT_EQ(text.contains(u"Eligible building property: Boat storage building"_s), small >= 0);
        if (small >= 0 && repairs >= 0)
            EXPECT_LT(small, repairs) << "in the dialog's order";
        if (small >= 0)
            EXPECT_TRUE(lines.mid(small).join(u' ').contains(u"EIN: "_s + DmFed->GenInfo.EIN))
                << "the statement names the taxpayer";
    }
}

// ---------------------------------------------------------------- look-back forms

// A look-back form that goes with the return prints its computation among
// the statements; one filed apart from the return carries it itself.
TEST_F(CzSuppStatements, ALookBackComputationPrintsWithTheReturnUnlessTheFormIsFiledApart)
{
    const QString title8697 = u"Form 8697 - Interest Computation Under the Look-Back Method"_s;
    const QString title8866 = u"Form 8866 - Interest Computation Under the Look-Back Method"_s;
    // Both calculators are set up once; the cases change only the flags for filing apart.
    Dm8697->ce8697Income->SetText(u"250000"_s);
    Dm8697->ce8697Adjustment->SetText(u"15000"_s);
    Dm8697->ce8697InterestEntered->SetText(u"900"_s);
    Dm8697->Calc8697Part1({});
    Dm8866->ce8866Adjustment->SetText(u"9000"_s);
    Dm8866->ce8866InterestEntered->SetText(u"-400"_s);
    Dm8866->Calc8866({});
    struct TCase {
        const char16_t *Apart8697, *Apart8866;
        bool Prints8697, Prints8866;
    };
    // An empty answer or "N" means the form goes with the return, and its computation prints; "Y"
    // means it is filed apart.
    const TCase cases[] = {{u"", u"", true, true}, {u"N", u"Y", true, false}, {u"Y", u"N", false, true},
                           {u"Y", u"Y", false, false}};
    for (const TCase& c : cases) {
        Dm8697->ce8697FilingSeparately->SetText(QString::fromUtf16(c.Apart8697));
        Dm8866->ce8866FilingSeparately->SetText(QString::fromUtf16(c.Apart8866));
        const QStringList text = Supplemental().Text();
        const std::string label = QString::fromUtf16(c.Apart8697).toStdString() + "/" +
                                  QString::fromUtf16(c.Apart8866).toStdString();
        EXPECT_EQ(text.contains(title8697), c.Prints8697) << label;
        EXPECT_EQ(text.contains(title8866), c.Prints8866) << label;
        if (c.Prints8697) {
            // The net change printed is the 15,000 adjustment.
            EXPECT_TRUE(text.filter(u"Net change of income under the look-back method"_s).value(0).endsWith(u"15,000"_s))
                << text.join(u'\n').toStdString();
            EXPECT_FALSE(text.filter(u"Interest due"_s).isEmpty()) << label;
        }
        // The 8866 interest of -400 prints as 400 to be refunded.
        if (c.Prints8866)
            EXPECT_TRUE(text.filter(u"Interest to be refunded"_s).value(0).endsWith(u"400"_s))
                << text.join(u'\n').toStdString();
    }
}

// Form 8697's statement comes with a prior year alone and lists each year's
// lines, the alternative method and the pass-through entities; Form 8866's
// lists its properties.
TEST_F(CzSuppStatements, TheLookBackStatementsListThePriorYearsAndTheFormsLists)
{
    // The scope guard clears these tables when the test leaves, even after a failed assertion.
    const auto clear = qScopeGuard([] {
        for (TCalcSchedule* table : {Dm8697->so8697Years, Dm8697->so8697AltMethod, Dm8697->so8697PassThruEntities,
                                     Dm8697->so8697Contracts, Dm8866->so8866Sch})
            table->Clear(true);
        Dm8866->ce8866InterestEntered->SetText(QString());
        Dm8866->Calc8866({});
    });
    CzSuppTest_Fill(Dm8697->so8697Years, {{{u"Year"_s, u"12/2021"_s}, {u"TaxShown"_s, u"21000"_s}}});
    CzSuppTest_Fill(Dm8697->so8697AltMethod, {{{u"Explanation"_s, u"Daily compounding"_s}, {u"Amount"_s, u"640"_s}}});
    CzSuppTest_Fill(Dm8697->so8697PassThruEntities, {{{u"Name"_s, u"Bayside Contractors LP"_s}}});
    CzSuppTest_Fill(Dm8697->so8697Contracts, {{{u"EntityName"_s, u"Bayside Contractors LP"_s}}});
    // ContractYears(0) holds the years of the first contract row, which is the one filled just
    // above.
    CzSuppTest_Fill(Dm8697->ContractYears(0), {{{u"Year"_s, u"2020"_s}, {u"K1Adjustment"_s, u"-900"_s}}});
    Dm8866->ce8866InterestEntered->SetText(u"400"_s);
    Dm8866->Calc8866({});
    CzSuppTest_Fill(Dm8866->so8866Sch, {{{u"Year"_s, u"2021"_s}, {u"Property"_s, u"Film library"_s},
                                         {u"Allowable"_s, u"4200"_s}}});
    const QStringList text = Supplemental().Text();
    const auto line = [&text](const QString& label) { return text.filter(label).value(0).simplified(); };
    EXPECT_TRUE(text.contains(u"Form 8697 - Interest Computation Under the Look-Back Method"_s))
        << text.join(u'\n').toStdString();
    EXPECT_FALSE(line(u"Part I, year ended 12/2021"_s).isEmpty()) << text.join(u'\n').toStdString();
    EXPECT_TRUE(line(u"5 Income tax liability shown on return"_s).endsWith(u"21,000"_s));
    EXPECT_TRUE(line(u"Explanation: Daily compounding"_s).startsWith(u"Explanation"_s));
    EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](const QString& l) {
        return l.simplified().startsWith(u"Amount"_s) && l.simplified().endsWith(u" 640"_s);
    })) << text.join(u'\n').toStdString();
    EXPECT_FALSE(line(u"Name of pass-through entity: Bayside Contractors LP"_s).isEmpty());
    EXPECT_FALSE(line(u"Schedule of Adjustments to Long-Term Contracts from"_s).isEmpty())
        << text.join(u'\n').toStdString();
    EXPECT_FALSE(line(u"Entity name: Bayside Contractors LP"_s).isEmpty());
    EXPECT_FALSE(line(u"Year 2020"_s).isEmpty());
    EXPECT_TRUE(line(u"Adjustment from K-1"_s).endsWith(u"-900"_s)) << text.join(u'\n').toStdString();
    EXPECT_FALSE(line(u"Name of property: Film library"_s).isEmpty());
    EXPECT_TRUE(line(u"Column B: depreciation allowable for prior year"_s).endsWith(u"4,200"_s));
}

// The de minimis exception election lists each trade or business under the
// election and its date, and only when the election is made.
TEST_F(CzSuppStatements, TheDeMinimisExceptionElectionListsItsTradesWhenMade)
{
    CzSuppTest_Fill(Dm8697->so8697DeminimusTrades,
                    {{{u"Name"_s, u"Harbour Builders Inc"_s}, {u"EIN"_s, u"12-3456789"_s},
                      {u"Business"_s, u"Bridge construction"_s}},
                     {{u"Name"_s, u"Ann Carver"_s}, {u"SSN"_s, u"123-45-6789"_s}}});
    Dm8697->ce8697DeminimusDate->SetText(u"01/01/2024"_s);
    // The trades and the election date print only when the answer is "Y"; "N" and an empty answer
    // both leave them out.
    for (const char16_t* answer : {u"Y", u"N", u""}) {
        Dm8697->ce8697Deminimus->SetText(QString::fromUtf16(answer));
        const QStringList text = Supplemental().Text();
        const bool made = QString::fromUtf16(answer) == u"Y"_s;
        const std::string label = QString::fromUtf16(answer).toStdString() + "\n" + text.join(u'\n').toStdString();
        EXPECT_EQ(text.contains(u"Deminimus Exception Election   Yes"_s), made) << label;
        EXPECT_EQ(text.contains(u"Trade or business names and election date   01/01/2024"_s), made) << label;
        EXPECT_EQ(!text.filter(u"Harbour Builders Inc   12-3456789"_s).isEmpty(), made) << label;
        EXPECT_EQ(!text.filter(u"Bridge construction"_s).isEmpty(), made) << label;
        EXPECT_EQ(!text.filter(u"Ann Carver   123-45-6789"_s).isEmpty(), made) << label;
    }
}
