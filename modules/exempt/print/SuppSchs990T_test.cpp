// The 990-T's statements and NOL worksheets: each item prints only when the
// return needs it, under its title and the return's heading, with the
// figures the form's line refers to.

#include "modules/exempt/print/NSuppSchs990T.h"

#include "host/fedforms/Dm4255.h"
#include "host/fedforms/Dm6252.h"
#include "host/fedforms/Dm8824.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/print/PrintFill_fixture.h"
#include "modules/exempt/print/T990Print_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Prints the 990-T statement and worksheet sets from the fixture's return R; each test sets cells
// on R, then reads the printed pages back as text.
class Supp990T : public T990PrintTest {
protected:
    void SetUp() override
    {
        T990PrintTest::SetUp();
        // Fixes the fiscal year to calendar 2022, which is where the headings' "For Year Ended
        // 12/31/2022" comes from; the guard skips this when the fixture has no federal data
        // module.
        if (DmFed)
            DmFed->GenInfo.SetFYDates(QDate(2022, 1, 1), QDate(2022, 12, 31));
    }

    // Each call runs PrepareSchedulePages again, so a test can change cells and call again to see
    // the pages that result.
    std::vector<TScheduleListPage> Statements() { return PrepareSchedulePages(R.Forms, u"990T"_s); }
    std::vector<TScheduleListPage> Worksheets() { return PrepareSchedulePages(R.Forms, u"990T worksheets"_s); }

    // Joins the lines of every page in page order, so one search covers the whole set.
    static QStringList Lines(const std::vector<TScheduleListPage>& pages)
    {
        QStringList lines;
        for (const TScheduleListPage& p : pages)
            lines += p.Lines;
        return lines;
    }
    // The statement line that begins (after blanks) with the text.
    static QString Line(const std::vector<TScheduleListPage>& pages, const QString& start)
    {
        // Returns the first match only, trimmed at both ends so that endsWith checks meet the
        // figure as the line's last characters. With no match it returns an empty string, on which
        // any endsWith check for a figure fails.
        for (const QString& line : Lines(pages))
            if (line.trimmed().startsWith(start))
                return line.trimmed();
        return QString();
    }

};

// With nothing entered, no item of the statement set prints, so no page is made at all.
TEST_F(Supp990T, NothingToSayPrintsNoStatement) { EXPECT_TRUE(Statements().empty()); }

TEST_F(Supp990T, StatementPagesCarryTheReturnsHeadingAndLeadToThe990T)
{
    // A proxy tax amount alone is enough for one statement page, which gives a page to check the
    // return's name, EIN and heading on.
    R.T.cePrxTax->SetText(u"420"_s);
    const std::vector<TScheduleListPage> pages = Statements();
    ASSERT_EQ(Descriptions(pages), QStringList{u"Supp Sch-Pg 1"_s});
    const QStringList lines = Lines(pages);
    EXPECT_TRUE(lines.join(u'\n').contains(u"Harbor Food Bank"_s));
    EXPECT_TRUE(lines.join(u'\n').contains(u"52-1234567"_s));
    EXPECT_TRUE(lines.join(u'\n').contains(u"Form 990-T - For Year Ended 12/31/2022"_s));
    // Print index 2 makes the worksheet page's description "990T ws p2", and its link callback
    // must lead to R.Forms.InputT1.
    TQoformInfo info;
    info.PrintIndex = 2;
    TSuppSch990TWorksheets().SetFormInfo(&info);
    EXPECT_EQ(info.Description, u"990T ws p2"_s);
    ASSERT_TRUE(info.OnGetLinkForm);
    EXPECT_EQ(info.OnGetLinkForm(&info), R.Forms.InputT1);
}

TEST_F(Supp990T, TheFederalFormsExplanationsPrintWithTheReturnsStatements)
{
    struct TCase {
        const char* Name;
        TCalcElement* Explanation;
        QString Title;
    };
    ASSERT_TRUE(Dm6252 && Dm8824 && Dm4255);
    // Set once before the cases and left in place for all of them.
    Dm4255->ce4255Tax->SetText(u"1200"_s);
    const TCase cases[] = {
        {"6252", Dm6252->ce6252NotAvoidTaxExpln, u"Form 6252, Line 29e"_s},
        {"8824", Dm8824->ce8824PrincipalPurposeExpln, u"Form 8824, Line 11c"_s},
        {"4255", Dm4255->ce4255TherapeuticExpln, u"Form 4255 - Recapture"_s},
    };
    // Each case fills one form's explanation, checks that the statement shows that form's title
    // and the text, then clears it.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Explanation->SetText(u"Sold to a related party for a business reason."_s);
        const QString text = Lines(Statements()).join(u'\n');
        EXPECT_TRUE(text.contains(c.Title)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"Sold to a related party for a business reason."_s));
        // Clearing keeps an earlier form's explanation from showing under a later case's checks.
        c.Explanation->SetText(QString());
    }
}

TEST_F(Supp990T, TheBooksKeeperPrintsFrom2022WithAWholeAddress)
{
    struct TCase {
        const char* Name;
        int Year;
        const char16_t *Person, *Address, *City, *State;
        bool Prints;
    };
    // The rows give the rule: before 2022 nothing prints even with an address; in 2022 a missing
    // city keeps the statement off; a whole address prints even with no person named.
    const TCase cases[] = {
        {"2021, no address", 2021, u"Lee Wong", u"", u"", u"", false},
        {"2021, an address", 2021, u"Lee Wong", u"7 Pier Rd", u"Dover", u"DE", false},
        {"2022, no city", 2022, u"Lee Wong", u"7 Pier Rd", u"", u"DE", false},
        {"2022, an address without the person", 2022, u"", u"7 Pier Rd", u"Dover", u"DE", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Year(c.Year);
        R.T.ceGenTBooksICO->SetText(QString::fromUtf16(c.Person));
        R.T.ceGenTBooksAddress->SetText(QString::fromUtf16(c.Address));
        R.T.ceGenTBooksCity->SetText(QString::fromUtf16(c.City));
        R.T.ceGenTBooksState->SetText(QString::fromUtf16(c.State));
        // The zip is the same in every case, so only the person, street, city and state decide.
        R.T.ceGenTBooksZip->SetText(u"19901"_s);
        const std::vector<TScheduleListPage> pages = Statements();
        EXPECT_EQ(PagesShow(pages, u"Page 1, Line L - Person in charge of books and records"_s), c.Prints);
        if (c.Prints) {
            EXPECT_TRUE(PagesShow(pages, u"7 Pier Rd"_s));
            // City, state and zip are printed together on one line.
            EXPECT_TRUE(PagesShow(pages, u"Dover, DE 19901"_s));
        }
    }
}

TEST_F(Supp990T, TheProxyTaxPrintsItsComputationUnlessOverridden)
{
    R.T.cePrxDues->SetText(u"250000"_s);
    R.T.cePrxLobby->SetText(u"2000"_s);
    R.T.cePrxSmaller1->SetText(u"2000"_s);
    R.T.cePrxRate->SetText(u"0.21"_s);
    R.T.cePrxTax->SetText(u"420"_s);
    std::vector<TScheduleListPage> pages = Statements();
    EXPECT_TRUE(PagesShow(pages, u"Part 2, Line 3 - Proxy Tax"_s));
    EXPECT_TRUE(Line(pages, u"1. Dues, assessments"_s).endsWith(u"250,000"_s)) << Line(pages, u"1. Dues"_s).toStdString();
    // A rate keeps its decimals.
    EXPECT_TRUE(Line(pages, u"7. Proxy tax rate"_s).endsWith(u"0.21"_s));
    EXPECT_TRUE(Line(pages, u"8. Proxy tax"_s).endsWith(u"420"_s));
    // Once ceT2ProxyTax holds an amount, the whole Proxy Tax statement no longer prints.
    R.T.ceT2ProxyTax->SetText(u"500"_s);
    EXPECT_FALSE(PagesShow(Statements(), u"Proxy Tax"_s));
}

TEST_F(Supp990T, TheSpecificDeductionIsDetailedOnlyAboveAThousand)
{
    // The two rows' Deduc of 600 and 1000 give the 1,600 total checked on the Totals line.
    TPrintFill::SetRow(R.T.soTSpecificDed, 0, {{u"Name", u"St. Ann Parish"_s}, {u"GrossUBI", u"600"_s}, {u"Deduc", u"600"_s}});
    TPrintFill::SetRow(R.T.soTSpecificDed, 1, {{u"Name", u"St. Paul Parish"_s}, {u"GrossUBI", u"5000"_s}, {u"Deduc", u"1000"_s}});
    // A figure of exactly 1000 is not above a thousand, so nothing prints; 1001 is, and the
    // statement appears.
    R.T.ceTSpecDedBig->SetText(u"1000"_s);
    EXPECT_FALSE(PagesShow(Statements(), u"Specific deduction"_s));
    R.T.ceTSpecDedBig->SetText(u"1001"_s);
    const std::vector<TScheduleListPage> pages = Statements();
    EXPECT_TRUE(PagesShow(pages, u"Page 1, Line 8 - Specific deduction for a religious association"_s));
    EXPECT_TRUE(Line(pages, u"St. Paul Parish"_s).contains(u"5,000"_s)) << Line(pages, u"St. Paul"_s).toStdString();
    EXPECT_TRUE(Line(pages, u"Totals:"_s).endsWith(u"1,600"_s)) << Line(pages, u"Totals:"_s).toStdString();
}

TEST_F(Supp990T, TheContributionsStatementShowsTheIncomeLimitsCut)
{
    ASSERT_TRUE(Dm8283);
    Dm8283->ce8283TotalCash->SetText(u"4000"_s);
    Dm8283->ce8283TotalCY->SetText(u"6000"_s);
    Dm8283->ce8283ContribCOAll->SetText(u"1500"_s);
    R.T.ceT1From8283->SetText(u"10000"_s);
    R.T.ceT1Contrib->SetText(u"8000"_s);
    // The figures alone are not enough: the statement waits for cePrintCharContrib to be Y.
    EXPECT_FALSE(PagesShow(Statements(), u"Charitable contributions"_s)) << "not asked for";
    R.T.cePrintCharContrib->SetText(u"Y"_s);
    std::vector<TScheduleListPage> pages = Statements();
    EXPECT_TRUE(PagesShow(pages, u"Part 1, Line 4 - Charitable contributions"_s));
    // Traced: the 11,500 total less the 8,000 deducted leaves the 3,500 reported as expired or
    // carried over.
    EXPECT_TRUE(Line(pages, u"Total"_s).endsWith(u"11,500"_s)) << Line(pages, u"Total"_s).toStdString();
    EXPECT_TRUE(Line(pages, u"Current year deduction (Income limitation)"_s).endsWith(u"8,000"_s));
    EXPECT_TRUE(Line(pages, u"Expired / Carryover to next year"_s).endsWith(u"3,500"_s));
    // Deducted whole: no limitation to note.
    R.T.ceT1Contrib->SetText(u"11500"_s);
    pages = Statements();
    EXPECT_FALSE(PagesShow(pages, u"Income limitation"_s));
    EXPECT_TRUE(Line(pages, u"Expired / Carryover to next year"_s).endsWith(u"0"_s));
    // A trust's contributions are not the corporation's statement.
    R.T.ceGenTaxedAs->SetText(u"Trust"_s);
    EXPECT_FALSE(PagesShow(Statements(), u"Charitable contributions"_s));
}

TEST_F(Supp990T, TheOtherTaxesAndCreditsListTheirRows)
{
    TPrintFill::SetRow(R.T.soTOthTax, 0, {{u"Description", u"Recapture"_s}, {u"Amount", u"55"_s}});
    TPrintFill::SetRow(R.T.soTOthCreds, 0, {{u"Description", u"Fuel credit"_s}, {u"Amount", u"26"_s}});
    // In 2020 the credits row is entered but only the other-taxes statement prints; the same
    // credits row shows once the year is 2021.
    Year(2020);
    std::vector<TScheduleListPage> pages = Statements();
    EXPECT_TRUE(PagesShow(pages, u"Part 2, Line 4 - Other tax amounts"_s));
    EXPECT_TRUE(PagesShow(pages, u"Recapture"_s));
    // The other credits have their statement from 2021.
    EXPECT_FALSE(PagesShow(pages, u"Fuel credit"_s));
    Year(2021);
    pages = Statements();
    EXPECT_TRUE(PagesShow(pages, u"Part 3 - Line 6g, Other credits and payments"_s));
    EXPECT_TRUE(PagesShow(pages, u"Fuel credit"_s));
}

TEST_F(Supp990T, TheAccountingChangeExplanationGoesToTheStatementWhenPageTwoCannotHoldIt)
{
    // A method change (Y) that was not described on the last return (N) is what calls for an
    // explanation.
    R.T.ceTAcctMethChg->SetText(u"Y"_s);
    R.T.ceTAcctMethDesc->SetText(u"N"_s);
    // Two lines of 70 on the form hold it.
    R.SetNote(u"TAcctMethChg"_s, u"Moved from cash to accrual."_s);
    // In 2021 the short note stays on the form, so no statement mentions the change.
    Year(2021);
    EXPECT_FALSE(PagesShow(Statements(), u"acct change"_s));
    // Clearing the notes first means only the longer text is kept for the change.
    DmFed->soNotes->Clear();
    const QString longer = u"The shop moved from the cash method to the accrual method when its sales passed the "
                           u"threshold; the change was approved under the automatic procedures and the adjustment "
                           u"is spread over four years as the procedures allow."_s;
    R.SetNote(u"TAcctMethChg"_s, longer);
    Year(2020);
    EXPECT_TRUE(PagesShow(Statements(), u"Part 4, Line 4b - Org did not describe acct change on last return"_s));
    Year(2021);
    std::vector<TScheduleListPage> pages = Statements();
    EXPECT_TRUE(PagesShow(pages, u"Part 4, Line 6b - Org did not describe acct change on last return"_s));
    EXPECT_TRUE(PagesShow(pages, u"The shop moved from the cash method"_s));
    // Described on the last return: nothing to explain.
    R.T.ceTAcctMethDesc->SetText(u"Y"_s);
    EXPECT_FALSE(PagesShow(Statements(), u"acct change"_s));
}

TEST_F(Supp990T, ThePre2018NOLCalculationShowsWhereTheLossWent)
{
    R.T.ceNOLTotCarryover->SetText(u"9000"_s);
    R.T.ceNOLTotUsed->SetText(u"3800"_s);
    R.T.ceNOLTotRemaining->SetText(u"5200"_s);
    R.T.ceT1NOL->SetText(u"3800"_s);
    std::vector<TScheduleListPage> pages = Statements();
    EXPECT_TRUE(PagesShow(pages, u"Pre-2018 NOL Calculation"_s));
    EXPECT_TRUE(Line(pages, u"Pre-2018 NOL included on Part 1, line 6"_s).endsWith(u"3,800"_s));
    EXPECT_TRUE(Line(pages, u"Pre-2018 NOL carried over to next year"_s).endsWith(u"5,200"_s));
    // The preparer's own figure on the form: no calculation to show.
    R.T.ceT1NOLOvr->SetText(u"3000"_s);
    EXPECT_FALSE(PagesShow(Statements(), u"Pre-2018 NOL Calculation"_s));

    // Taken on Schedule A by two activities: by business code.
    R.T.ceNOLAllToSchA->SetText(u"Y"_s);
    // Activity row 1 carries code 541800. The 2016 loss's embedded schedule splits its use between
    // 453220 (3,000) and 541800 (800), and these two total the 3,800 printed for Schedule A.
    TPrintFill::SetRow(R.T.so990TSchA, 1, {{u"BusCode", u"541800"_s}});
    TPrintFill::SetRow(R.T.so990TNOL, 0, {{u"Year", u"2016"_s}, {u"LossCO", u"9000"_s}});
    TCalcSchedule* uses = R.T.so990TNOL->GetEmbSch(0, 0);
    TPrintFill::SetRow(uses, 0, {{u"BusAct", u"453220"_s}, {u"Amount", u"3000"_s}});
    TPrintFill::SetRow(uses, 1, {{u"BusAct", u"541800"_s}, {u"Amount", u"800"_s}});
    pages = Statements();
    EXPECT_TRUE(PagesShow(pages, u"Schedule A pre-2018 NOL (by business code):"_s));
    EXPECT_TRUE(Line(pages, u"453220"_s).endsWith(u"3,000"_s));
    EXPECT_TRUE(Line(pages, u"Total pre-2018 NOL included on Schedule A"_s).endsWith(u"3,800"_s));
}

TEST_F(Supp990T, TheCarryoversByActivityGoToTheStatementPastFour)
{
    // Codes 453220 to 453223 at 1,000 each; four activities stay on the form and print no
    // statement.
    for (int i = 0; i < 4; ++i)
        Carryover(i, u"45322"_s + QString::number(i), u"1000"_s);
    EXPECT_FALSE(PagesShow(Statements(), u"Post-2017 NOL carryovers by business activity"_s));
    // A fifth activity sends all five to the statement, each on its own line with its own amount.
    Carryover(4, u"453224"_s, u"2500"_s);
    const std::vector<TScheduleListPage> pages = Statements();
    EXPECT_TRUE(PagesShow(pages, u"Part 4, Line 5 - Post-2017 NOL carryovers by business activity"_s));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Line(pages, u"45322"_s + QString::number(i)).endsWith(u"1,000"_s)) << i;
    EXPECT_TRUE(Line(pages, u"453224"_s).endsWith(u"2,500"_s));
}

// ---------------------------------------------------------------- NOL worksheets

TEST_F(Supp990T, TheWorksheetsPrintOnlyWhenAskedFor)
{
    // A carryover with a 2016 row prints no worksheet until ceNOLPrintSch is Y; then one page,
    // described by its page number, carries the worksheets heading.
    R.T.ceNOLTotCarryover->SetText(u"9000"_s);
    TPrintFill::SetRow(R.T.so990TNOL, 0, {{u"Year", u"2016"_s}, {u"LossCO", u"9000"_s}});
    EXPECT_TRUE(Worksheets().empty());
    R.T.ceNOLPrintSch->SetText(u"Y"_s);
    const std::vector<TScheduleListPage> pages = Worksheets();
    ASSERT_EQ(Descriptions(pages), QStringList{u"990T ws p1"_s});
    EXPECT_TRUE(PagesShow(pages, u"Form 990-T worksheets - For Year Ended 12/31/2022"_s));
}

TEST_F(Supp990T, ThePooledWorksheetStartsAtTheFirstYearWithACarryover)
{
    R.T.ceNOLPrintSch->SetText(u"Y"_s);
    // Years 2013 to 2015 have no carryover, so the pooled worksheet starts at 2016 and 2015 shows
    // nowhere. The 2016 row shows 4,000 carried, 3,000 used and 1,000 left.
    const char16_t* years[][4] = {{u"2013", u"", u"", u""},        {u"2014", u"", u"", u""},
                                  {u"2015", u"", u"", u""},        {u"2016", u"4000", u"3000", u"1000"},
                                  {u"2017", u"5000", u"800", u"4200"}};
    for (int r = 0; r < 5; ++r)
        TPrintFill::SetRow(R.T.so990TNOL, r, {{u"Year", QString::fromUtf16(years[r][0])},
                                              {u"LossCO", QString::fromUtf16(years[r][1])},
                                              {u"Used", QString::fromUtf16(years[r][2])},
                                              {u"Remaining", QString::fromUtf16(years[r][3])}});
    // The totals 9,000 and 5,200 must appear somewhere on the worksheet pages.
    R.T.ceNOLTotCarryover->SetText(u"9000"_s);
    R.T.ceNOLTotUsed->SetText(u"3800"_s);
    R.T.ceNOLTotRemaining->SetText(u"5200"_s);
    const std::vector<TScheduleListPage> pages = Worksheets();
    EXPECT_TRUE(PagesShow(pages, u"Pre-2018 Aggregate NOL Schedule"_s));
    EXPECT_FALSE(PagesShow(pages, u"2015"_s));
    const QString first = Line(pages, u"2016"_s);
    EXPECT_TRUE(first.contains(u"4,000"_s) && first.contains(u"3,000"_s) && first.endsWith(u"1,000"_s))
        << first.toStdString();
    const QStringList lines = Lines(pages);
    EXPECT_TRUE(lines.join(u'\n').contains(u"9,000"_s));
    EXPECT_TRUE(lines.join(u'\n').contains(u"5,200"_s));
    // Nothing carried over: no pooled worksheet.
    R.T.ceNOLTotCarryover->SetText(u"0"_s);
    EXPECT_FALSE(PagesShow(Worksheets(), u"Pre-2018 Aggregate NOL Schedule"_s));
}

TEST_F(Supp990T, EachActivityWithSiloedCarryoversGetsItsWorksheetTitledByItsCode)
{
    R.T.ceNOLPrintSch->SetText(u"Y"_s);
    // The middle activity has no carryover and gets no worksheet; the other two get one each,
    // titled by their code.
    Carryover(0, u"453220"_s, u"1200"_s);
    Carryover(1, u"541800"_s, u""_s);
    Carryover(2, u"722513"_s, u"3400"_s);
    const std::vector<TScheduleListPage> pages = Worksheets();
    EXPECT_TRUE(PagesShow(pages, u"Post 2017 Siloed NOL Schedule (453220)"_s)) << Lines(pages).join(u'\n').toStdString();
    // Each table under its headings: the year's row holds its carryover.
    EXPECT_TRUE(Line(pages, u"2019"_s).contains(u"1,200"_s)) << Lines(pages).join(u'\n').toStdString();
    // The words "this year" come from the sub-table's own column headings.
    EXPECT_TRUE(PagesShow(pages, u"this year"_s));
    EXPECT_FALSE(PagesShow(pages, u"Post 2017 Siloed NOL Schedule (541800)"_s));
    EXPECT_TRUE(PagesShow(pages, u"Post 2017 Siloed NOL Schedule (722513)"_s));
    EXPECT_TRUE(PagesShow(pages, u"3,400"_s));
}

}  // namespace

// A trust's foreign tax credit from 2021 is Form 1116's: the statement shows
// how each form's credit is limited by its category's share of the tax, and
// the credit of all the forms; a corporation's return and a 2020 trust's
// take no Form 1116.
TEST_F(Supp990T, ATrustsForm1116StatementShowsEachCategorysLimitation)
{
    ASSERT_TRUE(Dm1116);
    // Clears Form 1116's rows and totals when the test ends, also after a failed assertion returns
    // early, so later tests start without a foreign tax credit.
    struct TClearForms {
        ~TClearForms()
        {
            Dm1116->so1116->Clear();
            for (TCalcElement* e : {Dm1116->ce1116TaxableIncome, Dm1116->ce1116TotalTax, Dm1116->ce1116Credit})
                e->SetText(QString());
        }
    } clearForms;
    TCalcSchedule* forms = Dm1116->so1116;
    const int form = forms->AddRow();
    forms->GetSchItem(form, u"Category")->SetText(u"c"_s);
    forms->GetSchItem(form, u"TaxesAvail")->SetText(u"3000"_s);
    forms->GetSchItem(form, u"ForeignIncome")->SetText(u"25000"_s);
    forms->GetSchItem(form, u"Limitation")->SetText(u"2500"_s);
    forms->GetSchItem(form, u"Credit")->SetText(u"2500"_s);
    Dm1116->ce1116TaxableIncome->SetText(u"100000"_s);
    Dm1116->ce1116TotalTax->SetText(u"10000"_s);
    Dm1116->ce1116Credit->SetText(u"2500"_s);
    const struct {
        int Year;
        const char16_t* TaxedAs;
        bool Prints;
    } cases[] = {{2021, u"Trust", true}, {2024, u"Trust", true}, {2020, u"Trust", false}, {2022, u"Corp", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Year);
        Year(c.Year);
        R.T.ceGenTaxedAs->SetText(QString::fromUtf16(c.TaxedAs));
        const std::vector<TScheduleListPage> pages = Statements();
        EXPECT_EQ(PagesShow(pages, u"Form 1116 - Foreign Tax Credit Limitation"_s), c.Prints);
        if (!c.Prints)
            continue;
        // The category's name is taken from TDm1116::Categories() at index 2, so the check follows
        // that list rather than fixed text.
        EXPECT_EQ(Line(pages, u"Category c"_s), u"Category c - "_s + TDm1116::Categories()[2]);
        EXPECT_TRUE(Line(pages, u"Line 14 - Foreign taxes available for credit"_s).endsWith(u"3,000"_s));
        // The ratio prints with four decimals, unlike the whole-dollar amounts.
        EXPECT_TRUE(Line(pages, u"Line 19 - Line 17 divided by line 18"_s).endsWith(u"0.2500"_s));
        EXPECT_TRUE(Line(pages, u"Line 21 - Limitation (line 20 x line 19)"_s).endsWith(u"2,500"_s));
        EXPECT_TRUE(Line(pages, u"Line 35 - Foreign tax credit of all the forms"_s).endsWith(u"2,500"_s));
    }
}
