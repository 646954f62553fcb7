/*
 * Tests printing Schedule C: that each of its four page classes builds from its registered name
 * and fits its sheet, and that the statements move off the form as they should. Each test fills a
 * TSchCPrint with rows and notes and runs the same preparation the return's print list uses. It
 * then checks the result page by page and line by line, with pages and lines counted from 1. The
 * status passed to the fixture decides which explanations and lists can appear.
 */
#include "modules/exempt/print/SuppSch990SchC.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/print/PrintLayout.h"
#include "host/runtime/print/PrintPage.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/print/FmNz990SchC.h"
#include "modules/exempt/print/PrintFill_fixture.h"
#include "modules/exempt/print/SchOReturn_fixture.h"
#include "modules/exempt/schedules/Dm990SchCCalc.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

// A 990 with Schedule C, printed as the print list does it.
struct TSchCPrint {
    TSchOReturn R;
    TDm990SchC C;
    // The status text goes into the return's general exempt status, and the tests depend on it: a
    // 501(c)(3) gets no section 527 list, and a 527 gets no correction note.
    explicit TSchCPrint(const char16_t* status = u"501(c)(3)")
    {
        R.N.ceGenExemptStatus->SetText(QString::fromUtf16(status));
    }
    // Prepares TSuppSch990SchC the way the print list does and hands it to PrintStatements, which
    // returns the page count, page descriptions, page classes and printed lines checked below.
    TSchOReturn::TPrinted Print()
    {
        return PrintStatements([] { return TPrintSuppBase::PrintPrepare<TSuppSch990SchC>(); });
    }
    // EnsureRow grows the table first, so a test can write row 6 of a table holding fewer rows.
    // Only the columns named are set; every other cell of the row keeps its text.
    static void Row(TCalcSchedule* table, int row, std::initializer_list<std::pair<const char16_t*, const char16_t*>> values)
    {
        table->EnsureRow(row);
        for (const auto& [column, value] : values)
            table->GetSchItem(row, QStringView(column))->SetText(QString::fromUtf16(value));
    }
};

// Converts the 1-based page and line to indexes. The page is looked up with at(); the line is
// looked up with value(), which gives an empty string past the end, so a missing line fails as a
// text mismatch rather than an exception.
QString Line(const TSchOReturn::TPrinted& printed, int page, int line)
{
    return printed.Lines.at(size_t(page - 1)).value(line - 1);
}

}  // namespace

// ---------------------------------------------------------------- the pages

TEST(SchCPages, EachPageReadsItsSlotsAndTheSchedulesElementsAndFitsItsSheet)
{
    TSchCPrint p;
    // As the module library registers its classes when it loads.
    RegisterClass(u"TFmNz990SchC1_08"_s, [](QWidget* parent) -> QWidget* { return new TFmNz990SchC1_08(parent); });
    RegisterClass(u"TFmNz990SchC2_11"_s, [](QWidget* parent) -> QWidget* { return new TFmNz990SchC2_11(parent); });
    RegisterClass(u"TFmNz990SchC3_08"_s, [](QWidget* parent) -> QWidget* { return new TFmNz990SchC3_08(parent); });
    RegisterClass(u"TFmNz990SchC4_08"_s, [](QWidget* parent) -> QWidget* { return new TFmNz990SchC4_08(parent); });
    // For each page: its class name, its tax-form title, its slot range ("1-42" on the first page,
    // none elsewhere) and how many elements read Dm990SchC fields. The fourth page, the statement
    // page, reads none.
    const struct {
        const char16_t *Class, *TaxForm, *Slots;
        int Direct;
    } pages[] = {
        {u"TFmNz990SchC1_08", u"990 - Sch C p1", u"1-42", 13},
        {u"TFmNz990SchC2_11", u"990 - Sch C p2", u"", 44},
        {u"TFmNz990SchC3_08", u"990 - Sch C p3", u"", 46},
        {u"TFmNz990SchC4_08", u"990 - Sch C p4", u"", 0},
    };
    for (const auto& c : pages) {
        const QString name = QString::fromUtf16(c.Class);
        // Tags each failure with the class under test, because all four pages share the same
        // checks.
        SCOPED_TRACE(name.toStdString());
        const std::unique_ptr<TPrintPageForm> page = CreatePrintPage(name);
        ASSERT_TRUE(page);
        ExpectPageBasics(*page, QString::fromUtf16(c.TaxForm), {}, QString::fromUtf16(c.Slots));
        EXPECT_EQ(page->xScrollBack1.FormName, u"Schedule C (Form 990)"_s);
        EXPECT_EQ(ElementsReading(*page, u"Dm990SchC."_s), c.Direct);
        // Binding against the fixture's return must not throw for any of the pages.
        EXPECT_NO_THROW(page->BindElements());
    }
}

// ---------------------------------------------------------------- statements

TEST(SchCStatements, SevenOrganizationsGoToTheStatementOnTheThirdPageSixStayOnTheForm)
{
    // A 501(c)(4) gets the section 527 list, unlike the charity in the next test.
    TSchCPrint p(u"501(c)(4)");
    p.R.N.cersCampaign->SetBoolean(true);
    for (int row = 0; row < 6; ++row)
        TSchCPrint::Row(p.C.soSchC527PolOrgPaymt, row, {{u"Name", u"PAC"}});
    // Six organizations fit on the form itself, so no statement page is made.
    EXPECT_EQ(p.Print().Pages, 0);

    // Row 0 gets a long name and a full address so that the wrapping and column positions can be
    // checked below.
    TSchCPrint::Row(p.C.soSchC527PolOrgPaymt, 0,
                    {{u"Name", u"Citizens for a Cleaner River Valley Action Fund"}, {u"Address", u"12 Main Street"},
                     {u"City", u"Springfield"}, {u"State", u"IL"}, {u"Zip", u"62701"}, {u"EIN", u"12-3456789"},
                     {u"AmtPdFilingOrg", u"1500"}, {u"AmtPd2SepOrg", u"25"}});
    // A seventh row is more than the form holds, so the whole list, all seven rows, moves to the
    // statement.
    TSchCPrint::Row(p.C.soSchC527PolOrgPaymt, 6, {{u"Name", u"Seventh PAC"}});
    // The third page has room from line 46 only: the list goes on to a statement page.
    const auto printed = p.Print();
    ASSERT_EQ(printed.Pages, 2);
    EXPECT_EQ(printed.Descriptions, (QStringList{u"Sch C p3"_s, u"Sch C - Supp 2"_s}));
    EXPECT_EQ(printed.PageForms, (QStringList{u"TFmNz990SchC3_08"_s, u"TFmNz990SchC4_08"_s}));
    const auto title = printed.Find(u"Schedule C, Part I-C, Line 5 - Payments made to sec 527 orgs"_s);
    EXPECT_EQ(title.first, 1);
    EXPECT_GE(title.second, TSuppSch990SchC::FirstPageTopLine);
    // Two lines a row: name and address, then the rest of each with EIN and amounts.
    const int first = title.second + 3;
    // The name breaks at a word boundary ("Citizens for a Cleaner" on the first line), and the
    // first address line follows on the same line, ending with a comma.
    EXPECT_EQ(Line(printed, 1, first).trimmed(), u"Citizens for a Cleaner 12 Main Street,"_s);
    const QString second = Line(printed, 1, first + 1);
    EXPECT_TRUE(second.startsWith(u"River Valley Action "_s)) << second.toStdString();
    // The expected columns, counted from 0: city, state and ZIP at 23 (21 wide), the EIN at 47 (10
    // wide), then the two amounts right-justified at 58 (8 wide) and 67 (12 wide).
    EXPECT_EQ(second.mid(23, 21).trimmed(), u"Springfield, IL 62701"_s);
    EXPECT_EQ(second.mid(47, 10).trimmed(), u"12-3456789"_s);
    EXPECT_EQ(second.mid(58, 8), u"    1500"_s);
    EXPECT_EQ(second.mid(67, 12), u"          25"_s);
    EXPECT_TRUE(printed.Has(u"Seventh PAC"_s));
}

TEST(SchCStatements, ExplanationsPrintByStatusAndTheCharityGetsNoList)
{
    {
        // Eight rows would move to a statement for other statuses, but the charity prints no list
        // at all, while both of its explanations still print.
        TSchCPrint p(u"501(c)(3)");
        p.R.N.cersCampaign->SetBoolean(true);
        for (int row = 0; row < 8; ++row)
            TSchCPrint::Row(p.C.soSchC527PolOrgPaymt, row, {{u"Name", u"PAC"}});
        p.R.SetNote(SchCNotes::CampaignActivities, u"Candidate forums open to all."_s);
        p.R.SetNote(SchCNotes::CorrectionsMade, u"The payment was refunded."_s);
        const auto printed = p.Print();
        EXPECT_TRUE(printed.Has(u"Part I-A line 1 - Org's Direct/Indirect campaign activities"_s));
        EXPECT_TRUE(printed.Has(u"Part I-B line 4b - Recovery/Correction of Sec 4955 activity"_s));
        EXPECT_TRUE(printed.Has(u"The payment was refunded."_s));
        EXPECT_FALSE(printed.Has(u"Schedule C, Part I-C, Line 5"_s));
    }
    {
        // A political organization: its activities, no correction, no list.
        TSchCPrint q(u"527");
        q.R.N.cersCampaign->SetBoolean(true);
        q.R.SetNote(SchCNotes::CampaignActivities, u"Candidate forums open to all."_s);
        q.R.SetNote(SchCNotes::CorrectionsMade, u"The payment was refunded."_s);
        const auto printed = q.Print();
        EXPECT_TRUE(printed.Has(u"Candidate forums open to all."_s));
        // A 527's correction note is left out even though its text is set.
        EXPECT_FALSE(printed.Has(u"The payment was refunded."_s));
    }
}

TEST(SchCStatements, AffiliatesPrintThirteenLinesEachWithTheirOwnFigures)
{
    TSchCPrint p;
    p.R.N.cersLobby->SetBoolean(true);
    TSchCPrint::Row(p.C.soSchCAffil, 0,
                    {{u"Name", u"North chapter"}, {u"FEIN", u"12-3456789"}, {u"Address", u"1 Elm"}, {u"City", u"Troy"},
                     {u"State", u"NY"}, {u"Zip", u"12180"}, {u"Sec501h", u"Y"}, {u"GrassRoots", u"60000"},
                     {u"Direct", u"40000"}, {u"Other", u"900000"}});
    TSchCPrint::Row(p.C.soSchCAffil, 1,
                    {{u"Name", u"Abroad"}, {u"Address", u"3 Rue"}, {u"City", u"Paris"}, {u"State", u"OC"},
                     {u"Country", u"FR"}, {u"Direct", u"5"}});
    // The group's totals are computed before printing, because the expected lines check the
    // computed figures as well as the entered ones.
    p.C.CalcSchCpart2();
    const auto printed = p.Print();
    ASSERT_GE(printed.Pages, 1);
    const auto [page, title] = printed.Find(u"Part II-A - Affiliated group lobbying expenses"_s);
    ASSERT_EQ(page, 1);
    // Worked figures: 60,000 + 40,000 = 100,000 lobbying; adding 900,000 gives 1,000,000 exempt
    // purpose. Given 175,000 non-exempt, 25% of it is 43,750, and 60,000 − 43,750 leaves 16,250
    // excess grassroots. Other excess is 0 because 100,000 is below 175,000, so the total excess
    // is 16,250.
    const QStringList expected = {
        u"North chapter                           EIN: 12-3456789"_s,
        u"1 Elm                                   Make Section 501(h) election: Yes"_s,
        u"Troy, NY 12180"_s,
        u"Total grassroots lobbying expenditures        60,000"_s,
        u"Total direct lobbying expenditures            40,000"_s,
        u"Total lobbying expenditures                  100,000"_s,
        u"Other exempt purpose expenditures            900,000"_s,
        u"Total exempt purpose expenditures          1,000,000"_s,
        u"Non-exempt expenditures                      175,000"_s,
        u"Grassroots non-exempt (25%)                   43,750"_s,
        u"Excess/taxable grassroots expenditures        16,250"_s,
        u"Excess other taxable expenditures                  0"_s,
        u"Total excess lobbying expenditures            16,250"_s,
    };
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Line(printed, 1, title + 1 + i).trimmed(), expected[i]) << i;
    // The next affiliate does not fit under the first: it starts the next
    // page, with no EIN and no election line, and its country named.
    const auto [abroadPage, abroad] = printed.Find(u"Abroad"_s);
    ASSERT_EQ(abroadPage, 2);
    EXPECT_EQ(Line(printed, 2, abroad).trimmed(), u"Abroad"_s);
    EXPECT_EQ(Line(printed, 2, abroad + 1).trimmed(), u"3 Rue"_s);
    const QString cityLine = Line(printed, 2, abroad + 2);
    EXPECT_TRUE(cityLine.startsWith(u"Paris"_s)) << cityLine.toStdString();
    EXPECT_TRUE(cityLine.mid(40).startsWith(u"Country: France"_s)) << cityLine.toStdString();
}

TEST(SchCStatements, TheAveragingNoteStatesTheElectionBeforeTheExplanationAndLaterPagesAreSupplements)
{
    TSchCPrint p;
    p.R.N.cersLobby->SetBoolean(true);
    // The election date goes into the sentence checked below; the NotAllYears note must print on
    // the line right after it.
    p.C.ceC2First501hEndDate->SetText(u"12/31/15"_s);
    p.R.SetNote(SchCNotes::NotAllYears, u"The organization was formed in 2022."_s);
    p.C.ceC2bInfluThruOtherYN->SetText(u"Y"_s);
    QStringList lines;
    // Forty lines of influence explanation are more than the rest of the third page holds, forcing
    // a supplement page.
    for (int i = 0; i < 40; ++i)
        lines << u"Town hall meeting %1."_s.arg(i + 1);
    p.R.SetNote(SchCNotes::InfluenceOther, lines.join(u'\n'));
    const auto printed = p.Print();
    ASSERT_EQ(printed.Pages, 2);
    EXPECT_EQ(printed.Descriptions, (QStringList{u"Sch C p3"_s, u"Sch C - Supp 2"_s}));
    EXPECT_EQ(printed.PageForms, (QStringList{u"TFmNz990SchC3_08"_s, u"TFmNz990SchC4_08"_s}));
    const auto [page, line] = printed.Find(u"First 501(h) election was made"_s);
    EXPECT_EQ(page, 1);
    EXPECT_EQ(Line(printed, 1, line).trimmed(), u"First 501(h) election was made 12/31/15 and has not been revoked."_s);
    EXPECT_EQ(Line(printed, 1, line + 1).trimmed(), u"The organization was formed in 2022."_s);
    // The second page starts at the top of the statement page.
    const auto town = printed.Find(u"Town hall meeting 40."_s);
    EXPECT_EQ(town.first, 2);
    // Finds the first 1-based line on page 2 that holds a continued line, to check that the
    // continuation starts near the statement page's top line (7) rather than lower down.
    int firstOnPage2 = 0;
    for (qsizetype i = 0; i < printed.Lines.at(1).size() && !firstOnPage2; ++i)
        if (printed.Lines.at(1)[i].contains(u"Town hall"_s))
            firstOnPage2 = int(i) + 1;
    EXPECT_GT(firstOnPage2, TSuppSch990SchC::TopLine - 1);
    EXPECT_LT(firstOnPage2, 12);
}
