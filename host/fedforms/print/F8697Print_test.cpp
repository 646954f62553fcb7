// The look-back interest forms (8697, 8866), Form 8586 with Form 8609-A and
// Schedule A (Form 8936) on paper: which pages a return's print list gets,
// the interest lines the forms derive by the interest's sign, what the
// pages and the interest computation statements print.
#include "host/fedforms/print/F8586Print.h"
#include "host/fedforms/print/F8697Print.h"
#include "host/fedforms/print/F8936SchAPrint.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm8586.h"
#include "host/fedforms/Dm8697.h"
#include "host/fedforms/Dm8866.h"
#include "host/fedforms/Dm8936.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class F8697PrintBed : public ::testing::Test {
protected:
    void SetUp() override
    {
        Fed.ReturnYear = 2024;
        SetFedNameOnReturn(u"Continental Builders Inc"_s, u"12-3456789"_s);
        EmptyAll();
    }
    void TearDown() override
    {
        EmptyAll();
        // Turns printing setup off on the shared TfiList instance and moves it to its print list,
        // so the preparations a test ran are not left in setup for the next test.
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
    }
    static void EmptyAll()
    {
        // Both modules keep their computation in the same TLookBackLines layout, so one loop
        // empties the same six elements of each. The entered interest and the calculated interest
        // are both emptied, so neither can carry a sign into the next case.
        for (const TLookBackLines* lines : {&Dm8697->Lines, &Dm8866->Lines})
            TFedFormsBed::Empty({lines->Income, lines->Adjustment, lines->Recomputed, lines->RecomputedTax,
                                 lines->InterestEntered, lines->Interest});
        // The due date feeds the interest statement's "figured to" text, and the two Form 8586
        // credit elements decide which credit prints. All three are emptied so a value left by one
        // test cannot print in another.
        TFedFormsBed::Empty({Dm8697->ce8697DueDate, Dm8586->ce8586Credit, Dm8586->ce8586CreditEntered});
        // Every table the tests fill is cleared, Form 8936's vehicles too, so each test starts
        // from empty tables whatever order the tests run in.
        for (TCalcSchedule* table :
             {Dm8697->so8697Years, Dm8697->so8697Simplified, Dm8697->so8697AltMethod, Dm8697->so8697PassThruEntities,
              Dm8697->so8697Contracts, Dm8866->so8866Sch, Dm8866->so8866Years, Dm8936->so8936Veh})
            table->Clear(true);
        // The filed-apart answers decide whether the statement sets of their own are made.
        // Emptying them leaves both forms going with the return until a test answers "Y".
        TFedFormsBed::Empty({Dm8697->ce8697FilingSeparately, Dm8866->ce8866FilingSeparately, Dm8866->ce8866Explanation});
    }
    // Two prior years of Part I: an increase of tax with interest due, a
    // decrease with interest to be refunded.
    static void PriorYears()
    {
        // The first year's recomputed income is 100000 + 20000 = 120000 and its tax rises 25200 -
        // 21000 = 4200, with 800 due. The second's tax falls 15750 - 16800 = -1050, with 90 to be
        // refunded. The page then nets 800 - 90 = 710 owed.
        TCalcSchedule* years = Dm8697->so8697Years;
        const std::vector<std::vector<std::pair<const char16_t*, QString>>> rows = {
            {{u"Year", u"12/2021"_s}, {u"Income", u"100000"_s}, {u"Adjustment", u"20000"_s}, {u"Tax", u"25200"_s},
             {u"TaxShown", u"21000"_s}, {u"InterestDue", u"800"_s}},
            {{u"Year", u"12/2022"_s}, {u"Income", u"80000"_s}, {u"Adjustment", u"-5000"_s}, {u"Tax", u"15750"_s},
             {u"TaxShown", u"16800"_s}, {u"InterestRefunded", u"90"_s}}};
        // EnsureRow is called before any GetSchItem of that row, so the row exists before its
        // cells are set.
        for (int row = 0; row < int(rows.size()); ++row) {
            years->EnsureRow(row);
            for (const auto& [column, text] : rows[size_t(row)])
                years->GetSchItem(row, QStringView(column))->SetText(text);
        }
        // Part I's calculation runs once every row is entered. The page and the statement print
        // what it leaves: the recomputed incomes, the increases and the interest totals.
        Dm8697->Calc8697Part1({});
    }
    // A look-back computation as the return's calculation leaves it.
    static void LookBack(TLookBackLines& lines, const QString& income, const QString& adjustment,
                         const QString& tax, const QString& interest)
    {
        lines.Income->SetText(income);
        lines.Adjustment->SetText(adjustment);
        lines.InterestEntered->SetText(interest);
        lines.Calc({});
        // The tax is set after Calc, so the figure printed is the one passed here, whatever Calc
        // left in that element.
        lines.RecomputedTax->SetText(tax);
    }
    // Answers the descriptions of the pages a preparation made, in order. For each page it also
    // checks that the link callback was kept and leads back to the fixture's Link, so a
    // preparation that drops linkForm fails here.
    QStringList Descriptions(const std::vector<TQoformInfo*>& pages) const
    {
        QStringList names;
        for (const TQoformInfo* page : pages) {
            names << page->Description;
            EXPECT_TRUE(page->OnGetLinkForm && page->OnGetLinkForm(nullptr) == &Link)
                << page->Description.toStdString();
        }
        return names;
    }
    // The text of the statement pages a preparation made.
    static QString StatementText(const std::vector<TQoformInfo*>& pages)
    {
        QStringList lines;
        for (TQoformInfo* page : pages) {
            const auto* image = dynamic_cast<TImageFormInfo*>(page);
            EXPECT_TRUE(image) << page->Description.toStdString();
            if (image)
                lines << image->Document()->PageLines(image->Page());
        }
        for (QString& line : lines)
            line = line.simplified();
        return lines.join(u'\n');
    }
    // The callback ignores the page it is given and always answers the fixture's Link, which
    // Descriptions checks for.
    std::function<TQoformInfo*(TQoformInfo*)> LinkTo() { return [this](TQoformInfo*) { return &Link; }; }

    TFedFormsBed Bed;
    TDmFed& Fed = *DmFed;
    TQoformInfo Link;
};

// The four suites share the fixture and differ only in name, so each form's tests report under a
// name of its own.
class F8697Print : public F8697PrintBed {};
class F8866Print : public F8697PrintBed {};
class F8609APrint : public F8697PrintBed {};
class F8936SchAPrint : public F8697PrintBed {};

// Probes each page class by name. The page must exist, and Problems must come back empty: every
// element binds and no fields overlap.
TEST_F(F8697Print, EveryPageBindsAndLaysOutWithoutOverlap)
{
    for (const QString& name : {u"TFmz86971"_s, u"TFmz86972"_s, u"TFmz8866"_s, u"TFmz8586"_s, u"TFmz8609A"_s,
                                u"TFmz8936SchA"_s}) {
        SCOPED_TRACE(name.toStdString());
        TFedPageProbe probe(name);
        ASSERT_TRUE(probe.Page);
        EXPECT_EQ(probe.Problems(), QStringList());
    }
}

TEST_F(F8697Print, TheInterestGoesToTheLinesOfItsSign)
{
    const struct {
        const char* Case;
        QString Interest;
        QString Due, Refunded, NetRefunded, NetOwed;
    } cases[] = {
        {"interest due", u"1200"_s, u"1200"_s, {}, {}, u"1200"_s},
        {"interest refunded, a positive amount on the refund lines", u"-800"_s, {}, u"800"_s, u"800"_s, {}},
        {"none entered: every line blank, never 0", {}, {}, {}, {}, {}},
    };
    // No EmptyAll between cases: LookBack overwrites the entered interest each time, the empty
    // case included, so no case's interest outlives it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        LookBack(Dm8697->Lines, u"250000"_s, u"40000"_s, u"60900"_s, c.Interest);
        Print8697Part1Print(nullptr);
        const TFedSlotCase slots[] = {
            {TFmzLookBackPage::sInterestDue, c.Due, "line 7"},
            {TFmzLookBackPage::sInterestRefunded, c.Refunded, "line 8"},
            {TFmzLookBackPage::sNetRefunded, c.NetRefunded, "line 9"},
            {TFmzLookBackPage::sNetOwed, c.NetOwed, "line 10"},
        };
        ExpectFedSlots(slots);
    }
}

// Income alone never counts as an entry; only the net change or the interest does. With every form
// printing, Form 8697 adds Part II even blank, while Form 8866 has one page either way.
TEST_F(F8697Print, EachFormsPagesComeWithAnEntryOrWhenEveryFormPrints)
{
    const struct {
        const char* Case;
        TLookBackLines* Lines;
        QString Adjustment, Interest;
        bool All;
        QStringList Pages;
    } cases[] = {
        {"8697: nothing entered", &Dm8697->Lines, {}, {}, false, {}},
        {"8697: the change of income alone", &Dm8697->Lines, u"40000"_s, {}, false, {u"Form 8697 p1"_s}},
        {"8697: the interest alone", &Dm8697->Lines, {}, u"-300"_s, false, {u"Form 8697 p1"_s}},
        {"8697: every form, Part II blank", &Dm8697->Lines, {}, {}, true,
         {u"Form 8697 p1"_s, u"Form 8697 p2"_s}},
        {"8866: nothing entered", &Dm8866->Lines, {}, {}, false, {}},
        {"8866: the interest", &Dm8866->Lines, {}, u"500"_s, false, {u"Form 8866"_s}},
        {"8866: every form", &Dm8866->Lines, {}, {}, true, {u"Form 8866"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // The cases alternate between the two modules, so each starts from empty. Otherwise an
        // 8697 entry would still be present when an 8866 case, or the next 8697 case, runs.
        EmptyAll();
        // Every case enters income 250000, the "nothing entered" cases too. Those cases still
        // expect no page, which shows that income alone never makes one.
        LookBack(*c.Lines, u"250000"_s, c.Adjustment, {}, c.Interest);
        // Both parts of Form 8697 are prepared in one lambda, so the expected list holds page 2
        // only where every form prints and Part II holds no year.
        const std::vector<TQoformInfo*> pages = PreparedPages([&] {
            if (c.Lines == &Dm8697->Lines) {
                PrintPrepare8697Part1(c.All, LinkTo());
                PrintPrepare8697Part2(c.All, LinkTo());
            } else {
                PrintPrepare8866(c.All, LinkTo());
            }
        });
        EXPECT_EQ(Descriptions(pages), c.Pages);
    }
}

TEST_F(F8697Print, PageOneReadsAsPartIWithTheInterestOwed)
{
    LookBack(Dm8697->Lines, u"250000"_s, u"40000"_s, u"60900"_s, u"1200"_s);
    Print8697Part1Print(nullptr);
    TFedPageProbe probe(u"TFmz86971"_s);
    ASSERT_TRUE(probe.Page);
    probe.Print();
    const struct {
        QString Calc, Text;
    } values[] = {
        {u"Dm8697.ce8697Income"_s, u"250,000"_s},     {u"Dm8697.ce8697Adjustment"_s, u"40,000"_s},
        {u"Dm8697.ce8697Recomputed"_s, u"290,000"_s}, {u"Dm8697.ce8697Tax"_s, u"60,900"_s},
        {TFmzPage::Slot(TFmzLookBackPage::sInterestDue), u"1,200"_s},
        {TFmzPage::Slot(TFmzLookBackPage::sNetOwed), u"1,200"_s},
        {TFmzPage::Slot(TFmzLookBackPage::sNetRefunded), QString()},
    };
    for (const auto& v : values)
        EXPECT_EQ(probe.ValueOf(v.Calc), v.Text) << v.Calc.toStdString();
    const QString text = probe.Text();
    for (const QString& s : {u"Part I"_s, u"Regular Method"_s, u"Income tax liability shown on return"_s,
                             u"Net amount of interest you owe"_s})
        EXPECT_TRUE(text.contains(s)) << s.toStdString() << ":\n" << text.toStdString();
}

TEST_F(F8697Print, TheInterestComputationStatementListsTheComputationToTheDueDate)
{
    // Without an entry the statement is not made at all, so the first preparation must add no
    // page.
    EXPECT_EQ(PreparedPages([this] { PrintPrepare8697InterestCalc(LinkTo()); }).size(), 0u)
        << "no look-back entry: no statement";
    LookBack(Dm8697->Lines, u"250000"_s, u"40000"_s, u"60900"_s, u"1200"_s);
    // The due date is the date the interest runs to, and the statement prints it in "Interest due,
    // figured to 04/15/25".
    Dm8697->ce8697DueDate->SetText(u"04/15/25"_s);
    const std::vector<TQoformInfo*> pages = PreparedPages([this] { PrintPrepare8697InterestCalc(LinkTo()); });
    EXPECT_EQ(Descriptions(pages), QStringList{u"Form 8697 Interest p1"_s});
    const QString text = StatementText(pages);
    for (const QString& s :
         {u"Continental Builders Inc"_s, u"Form 8697 - Interest Computation Under the Look-Back Method"_s,
          u"Taxable income as reported 250,000"_s, u"Net change of income under the look-back method 40,000"_s,
          u"Recomputed taxable income 290,000"_s, u"Income tax on the recomputed taxable income 60,900"_s,
          u"Interest due, figured to 04/15/25 1,200"_s})
        EXPECT_TRUE(text.contains(s)) << s.toStdString() << ":\n" << text.toStdString();
}

// The prior years' interest lines total on lines 7 and 8 of the page, the
// net on line 10; the statement lists each year's lines under its year.
TEST_F(F8697Print, PriorYearsPrintTheirInterestTotalsAndTheirLines)
{
    PriorYears();
    EXPECT_EQ(Descriptions(PreparedPages([this] { PrintPrepare8697Part1(false, LinkTo()); })),
              QStringList{u"Form 8697 p1"_s});
    Print8697Part1Print(nullptr);
    const TFedSlotCase slots[] = {
        {TFmzLookBackPage::sInterestDue, u"800"_s, "line 7"},
        {TFmzLookBackPage::sInterestRefunded, u"90"_s, "line 8"},
        {TFmzLookBackPage::sNetRefunded, QString(), "line 9"},
        {TFmzLookBackPage::sNetOwed, u"710"_s, "line 10"},
    };
    ExpectFedSlots(slots);

    // The statement lists each year under its year ended with its derived lines: 120,000
    // recomputed, 4,200 more tax for 12/2021 and -1,050 for 12/2022. It closes with the net of
    // 710.
    const QString text = StatementText(PreparedPages([this] { PrintPrepare8697InterestCalc(LinkTo()); }));
    for (const QString& s : {u"Prior years redetermined"_s, u"Part I, year ended 12/2021"_s,
                             u"3 Recomputed taxable income (or loss) 120,000"_s,
                             u"6 Increase (or decrease) in tax 4,200"_s, u"7 Interest due on increase 800"_s,
                             u"Part I, year ended 12/2022"_s, u"6 Increase (or decrease) in tax -1,050"_s,
                             u"8 Interest to be refunded on decrease 90"_s, u"Interest due 710"_s})
        EXPECT_TRUE(text.contains(s)) << s.toStdString() << ":\n" << text.toStdString();
}

// Part II prints its years in columns (a) to (c), the totals and the net
// in column (d); the page comes once Part II holds a year.
TEST_F(F8697Print, PartTwoPrintsItsYearsInColumnsAndTheNetInTotal)
{
    // Before Part II holds a year, its page is not made when not every form prints.
    EXPECT_EQ(PreparedPages([this] { PrintPrepare8697Part2(false, LinkTo()); }).size(), 0u) << "no year: no page";
    TCalcSchedule* part = Dm8697->so8697Simplified;
    // Four years, but the page has three columns, so 12/2023 gets no column. Its 50 still counts:
    // column (d) totals 300 + 410 + 50 = 760 due and 90 refunded, which nets to 670 owed.
    const QString rows[][3] = {{u"12/2020"_s, u"300"_s, {}}, {u"12/2021"_s, u"410"_s, {}}, {u"12/2022"_s, {}, u"90"_s},
                               {u"12/2023"_s, u"50"_s, {}}};
    for (int row = 0; row < 4; ++row) {
        part->EnsureRow(row);
        part->GetSchItem(row, u"Year")->SetText(rows[row][0]);
        part->GetSchItem(row, u"InterestDue")->SetText(rows[row][1]);
        part->GetSchItem(row, u"InterestRefunded")->SetText(rows[row][2]);
    }
    EXPECT_EQ(Descriptions(PreparedPages([this] { PrintPrepare8697Part2(false, LinkTo()); })),
              QStringList{u"Form 8697 p2"_s});
    Print8697Part2Print(nullptr);
    const TFedSlotCase slots[] = {
        {TFmz86972::YearSlot(0, 0), u"12/2020"_s, "year (a)"},
        {TFmz86972::YearSlot(0, 2), u"12/2022"_s, "year (c)"},
        {TFmz86972::YearSlot(8, 1), u"410"_s, "line 8 (b)"},
        {TFmz86972::YearSlot(9, 2), u"90"_s, "line 9 (c)"},
        {TFmz86972::sTotalDue, u"760"_s, "line 8 (d): every year, the fourth too"},
        {TFmz86972::sTotalRefunded, u"90"_s, "line 9 (d)"},
        {TFmz86972::sNetRefunded, QString(), "line 10"},
        {TFmz86972::sNetOwed, u"670"_s, "line 11"},
    };
    ExpectFedSlots(slots);
    TFedPageProbe probe(u"TFmz86972"_s);
    ASSERT_TRUE(probe.Page);
    probe.Print();
    // Prints the page itself as well as checking the slots, so the net must reach the printed
    // field and the form's static text must appear.
    EXPECT_EQ(probe.ValueOf(TFmzPage::Slot(TFmz86972::sNetOwed)), u"670"_s);
    EXPECT_TRUE(probe.Text().contains(u"Overpayment ceiling"_s)) << probe.Text().toStdString();
}

// A prior year holding no interest still makes the form and its statement.
// The form's interest computation lists its contracts after its years,
// each under the schedule it goes on.
TEST_F(F8697Print, TheInterestComputationListsTheContracts)
{
    PriorYears();
    // One contract from a K-1, identified only by its entity's name. Its single year carries a K-1
    // adjustment of -900.
    TCalcSchedule* contracts = Dm8697->so8697Contracts;
    contracts->EnsureRow(0);
    contracts->GetSchItem(0, u"EntityName")->SetText(u"Bayside Contractors LP"_s);
    Dm8697->ContractYears(0)->EnsureRow(0);
    Dm8697->ContractYears(0)->GetSchItem(0, u"Year")->SetText(u"2020"_s);
    Dm8697->ContractYears(0)->GetSchItem(0, u"K1Adjustment")->SetText(u"-900"_s);
    const QString text = StatementText(PreparedPages([this] { PrintPrepare8697InterestCalc(LinkTo()); }));
    const QString lines = u"Schedule of Adjustments to Long-Term Contracts from\nSchedules K-1\n"
                          u"Entity name: Bayside Contractors LP\nYear 2020\nAdjustment from K-1 -900"_s;
    EXPECT_TRUE(text.contains(lines)) << text.toStdString();
    // The prior years print before the contracts' heading, and the heading prints before the K-1
    // schedule, so contracts follow the years.
    EXPECT_LT(text.indexOf(u"Part I, year ended 12/2022"_s), text.indexOf(u"\nAdjustments to Long-Term Contracts\n"_s));
    EXPECT_LT(text.indexOf(u"\nAdjustments to Long-Term Contracts\n"_s), text.indexOf(lines));
}

// Form 8866's prior years alone make its page, total on its lines 7 and 8
// with the net on line 10, and go on its interest statement year by year.
TEST_F(F8697Print, Form8866PriorYearsPrintTheirTotalsAndTheirLines)
{
    TCalcSchedule* years = Dm8866->so8866Years;
    const std::vector<std::vector<std::pair<const char16_t*, QString>>> rows = {
        {{u"Year", u"12/2021"_s}, {u"Income", u"100000"_s}, {u"Adjustment", u"5000"_s}, {u"InterestDue", u"120"_s}},
        {{u"Year", u"12/2022"_s}, {u"Tax", u"16380"_s}, {u"TaxShown", u"16800"_s}, {u"InterestRefunded", u"30"_s}}};
    for (int row = 0; row < int(rows.size()); ++row) {
        years->EnsureRow(row);
        for (const auto& [column, text] : rows[size_t(row)])
            years->GetSchItem(row, QStringView(column))->SetText(text);
    }
    // Calc8866 derives the years' lines and totals that the page and statement read, as
    // Calc8697Part1 does for Form 8697.
    Dm8866->Calc8866({});
    EXPECT_EQ(Descriptions(PreparedPages([this] { PrintPrepare8866(false, LinkTo()); })),
              QStringList{u"Form 8866"_s});
    Print8866Print(nullptr);
    const TFedSlotCase slots[] = {
        {TFmzLookBackPage::sInterestDue, u"120"_s, "line 7"},
        {TFmzLookBackPage::sInterestRefunded, u"30"_s, "line 8"},
        {TFmzLookBackPage::sNetOwed, u"90"_s, "line 10"},
    };
    ExpectFedSlots(slots);
    const QString text = StatementText(PreparedPages([this] { PrintPrepare8866InterestCalc(LinkTo()); }));
    for (const QString& s : {u"Part I, year ended 12/2021"_s, u"3 Recomputed taxable income (or loss) 105,000"_s,
                             u"Part I, year ended 12/2022"_s, u"6 Increase (or decrease) in tax -420"_s,
                             u"8 Interest to be refunded on decrease 30"_s})
        EXPECT_TRUE(text.contains(s)) << s.toStdString() << ":\n" << text.toStdString();
}

// A prior year holding only the tax shown, with no change and no interest, still counts as an
// entry. It makes page 1 and one interest statement page.
TEST_F(F8697Print, APriorYearAloneMakesTheForm)
{
    Dm8697->so8697Years->EnsureRow(0);
    Dm8697->so8697Years->GetSchItem(0, u"TaxShown")->SetText(u"21000"_s);
    EXPECT_EQ(Descriptions(PreparedPages([this] { PrintPrepare8697Part1(false, LinkTo()); })),
              QStringList{u"Form 8697 p1"_s});
    EXPECT_EQ(PreparedPages([this] { PrintPrepare8697InterestCalc(LinkTo()); }).size(), 1u);
}

// A form filed apart takes its statements in a set of its own, printed with
// it; a form that goes with the return leaves them to the return's set.
TEST_F(F8697Print, AFormFiledApartPrintsItsStatementsWithIt)
{
    // Fills row 0 of a table, creating the row first, with the given column and text pairs.
    const auto enter = [](TCalcSchedule* table, std::initializer_list<std::pair<const char16_t*, QString>> cells) {
        table->EnsureRow(0);
        for (const auto& [column, text] : cells)
            table->GetSchItem(0, QStringView(column))->SetText(text);
    };
    // Only "Y" files a form apart. "N" and an unanswered question both leave the statements to the
    // return's set, so neither form gets a set of its own.
    const struct {
        const char* Case;
        QString FiledApart;
        QStringList Pages8697, Pages8866;
    } cases[] = {
        {"with the return", u"N"_s, {}, {}},
        {"not answered", QString(), {}, {}},
        {"filed apart", u"Y"_s, {u"Form 8697 Statements p1"_s}, {u"Form 8866 Statements p1"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // Each case empties and re-enters everything, so only the filed-apart answer differs
        // between cases.
        EmptyAll();
        LookBack(Dm8697->Lines, u"250000"_s, u"40000"_s, u"60900"_s, u"1200"_s);
        LookBack(Dm8866->Lines, u"180000"_s, u"9000"_s, u"39690"_s, u"400"_s);
        enter(Dm8697->so8697AltMethod, {{u"Explanation", u"Daily compounding at the overpayment rate of each "
                                                          u"quarter from the due date of the return"_s},
                                        {u"Amount", u"1200"_s}});
        enter(Dm8697->so8697PassThruEntities, {{u"Name", u"Bayside Contractors LP"_s}, {u"EIN", u"98-7654321"_s}});
        enter(Dm8866->so8866Sch, {{u"Year", u"2021"_s}, {u"Property", u"Film library"_s}, {u"Deducted", u"5000"_s}});
        enter(Dm8697->so8697Contracts, {{u"ContractNum", u"C-114"_s}, {u"JobName", u"Harbour bridge deck"_s}});
        // The contract's first year row carries the income allocable. A second row holds only a
        // net adjustment with no year, and prints "Year (not given)".
        enter(Dm8697->ContractYears(0), {{u"Year", u"2021"_s}, {u"Allocable", u"135000"_s}});
        Dm8697->ContractYears(0)->EnsureRow(1);
        Dm8697->ContractYears(0)->GetSchItem(1, u"NetAdjustment")->SetText(u"-2000"_s);
        Dm8697->ce8697FilingSeparately->SetText(c.FiledApart);
        Dm8866->ce8866FilingSeparately->SetText(c.FiledApart);
        // A preparation's pages last until the next one.
        std::vector<TQoformInfo*> pages = PreparedPages([this] { PrintPrepare8697FiledApart(LinkTo()); });
        EXPECT_EQ(Descriptions(pages), c.Pages8697);
        QString text = StatementText(pages);
        pages = PreparedPages([this] { PrintPrepare8866FiledApart(LinkTo()); });
        EXPECT_EQ(Descriptions(pages), c.Pages8866);
        // Both forms' statement texts are joined, so each expected phrase may come from either
        // form's set.
        text += u'\n' + StatementText(pages);
        // When the form goes with the return, the only check is that no statement pages were made.
        if (c.Pages8697.isEmpty())
            continue;
        // The filed-apart sets carry what the return's statements would: the net interest, the
        // alternative method and its explanation, the pass-through entity, Form 8866's property,
        // and the contract schedule year by year.
        for (const QString& s : {u"Interest due 1,200"_s, u"Alternative Method of Interest Computation"_s,
                                 u"Explanation: Daily compounding at the overpayment rate"_s,
                                 u"each quarter from the due date of the return"_s,
                                 u"Name of pass-through entity: Bayside Contractors LP"_s,
                                 u"Name of property: Film library"_s,
                                 u"Column A: depreciation previously deducted 5,000"_s,
                                 u"Adjustments to Long-Term Contracts Schedule\nContract number: C-114\n"
                                 u"Job name: Harbour bridge deck\nYear 2021\n"
                                 u"Income allocable to each prior year based on actual\n"
                                 u"contract price and costs 135,000\nYear (not given)\n"
                                 u"Net adjustment to income from long-term contracts -2,000"_s})
            EXPECT_TRUE(text.contains(s)) << s.toStdString() << ":\n" << text.toStdString();
    }
}

TEST_F(F8866Print, ARefundPrintsOnTheRefundLinesAndInTheStatement)
{
    LookBack(Dm8866->Lines, u"180000"_s, u"-25000"_s, u"32550"_s, u"-640"_s);
    Print8866Print(nullptr);
    TFedPageProbe probe(u"TFmz8866"_s);
    ASSERT_TRUE(probe.Page);
    probe.Print();
    EXPECT_EQ(probe.ValueOf(u"Dm8866.ce8866Recomputed"_s), u"155,000"_s);
    EXPECT_EQ(probe.ValueOf(TFmzPage::Slot(TFmzLookBackPage::sInterestRefunded)), u"640"_s);
    EXPECT_EQ(probe.ValueOf(TFmzPage::Slot(TFmzLookBackPage::sNetOwed)), QString());
    EXPECT_TRUE(probe.Text().contains(u"Income Forecast Method"_s)) << probe.Text().toStdString();

    const std::vector<TQoformInfo*> pages = PreparedPages([this] { PrintPrepare8866InterestCalc(LinkTo()); });
    EXPECT_EQ(Descriptions(pages), QStringList{u"Form 8866 Interest p1"_s});
    const QString text = StatementText(pages);
    for (const QString& s : {u"Form 8866 - Interest Computation Under the Look-Back Method"_s,
                             u"Net change of income under the look-back method -25,000"_s,
                             u"Interest to be refunded 640"_s})
        EXPECT_TRUE(text.contains(s)) << s.toStdString() << ":\n" << text.toStdString();
}

// The calculated credit prints whenever it holds a value, even with an amount entered. The entered
// amount prints only when there is no calculated one, and with neither the slot stays blank.
TEST_F(F8609APrint, Form8586PrintsTheCreditCalculatedOrAsEntered)
{
    const struct {
        const char* Case;
        QString Calculated, Entered, Printed;
    } cases[] = {
        {"calculated", u"12345"_s, u"9000"_s, u"12345"_s},
        {"as entered", {}, u"9000"_s, u"9000"_s},
        {"none: blank", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Dm8586->ce8586Credit->SetText(c.Calculated);
        Dm8586->ce8586CreditEntered->SetText(c.Entered);
        Print8586Print(nullptr);
        const TFedSlotCase slots[] = {{s8586Credit, c.Printed, "the year's credit"}};
        ExpectFedSlots(slots);
    }
    // The return's descriptor of the page takes it with its print event.
    QObject owner;
    // The descriptor is parented to owner, so it is deleted with owner at the end of the test.
    auto* info = new TQoformInfo(&owner);
    info->setObjectName(u"Print8586"_s);
    info->Kind = pkForm;
    // Attaching binds the descriptor by its object name, Print8586, to the page class and the
    // print event checked below.
    AttachFedPrintPages({info});
    EXPECT_EQ(info->GetFormClass(), u"TFmz8586"_s);
    EXPECT_TRUE(bool(info->OnPrint));
}

// The buildings statement has no entry test of its own here: unless every form prints, it is not
// made.
TEST_F(F8609APrint, TheBuildingsStatementPrintsBlankOnlyWhenEveryFormPrints)
{
    EXPECT_EQ(Descriptions(PreparedPages([this] { PrintPrepare8609A(false, LinkTo()); })), QStringList());
    EXPECT_EQ(Descriptions(PreparedPages([this] { PrintPrepare8609A(true, LinkTo()); })),
              QStringList{u"Form 8609-A"_s});
}

// One schedule per vehicle listed, each page printing its own vehicle; a
// page whose vehicle was deleted stops the print rather than go out blank.
TEST_F(F8936SchAPrint, EachVehiclePrintsOnItsOwnSchedule)
{
    // Clears the vehicles before filling three rows. The middle row has no VIN and is not taken as
    // a vehicle, so the second page gets the suffix "(2)".
    TCalcSchedule* vehicles = Dm8936->so8936Veh;
    vehicles->Clear();
    const QStringList vins = {u"1HGBH41JXMN109186"_s, QString(), u"2HGBH41JXMN109187"_s};
    for (int row = 0; row < vins.size(); ++row) {
        vehicles->EnsureRow(row);
        vehicles->GetSchItem(row, u"VIN")->SetText(vins[row]);
    }
    vehicles->GetSchItem(2, u"OutsideUS")->SetText(u"N"_s);
    vehicles->GetSchItem(2, u"BusinessPct")->SetText(u"80"_s);
    const std::vector<TQoformInfo*> pages = PreparedPages([&] { PrintPrepare8936SchA(false, LinkTo()); });
    EXPECT_EQ(Descriptions(pages), (QStringList{u"Form 8936 Sch A"_s, u"Form 8936 Sch A (2)"_s}))
        << "the empty row is no vehicle";
    // The print slots follow the list's columns: line 2 (VIN) is the fourth,
    // line 4 the sixth, line 10 the twelfth.
    const struct {
        int Page;
        QString Vin, Abroad, Percent;
    } cases[] = {{0, vins[0], QString(), QString()}, {1, vins[2], u"No"_s, u"80%"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Page);
        // Each page prints the vehicle it was prepared for: the second page prints the third row's
        // VIN, not the empty second row.
        pages[size_t(c.Page)]->DoOnPrint();
        const TFedSlotCase slots[] = {{4, c.Vin, "line 2"}, {6, c.Abroad, "line 4"}, {12, c.Percent, "line 10"}};
        ExpectFedSlots(slots);
    }
    // Once that vehicle's row is deleted, printing its page throws an Exception instead of
    // printing a blank schedule.
    vehicles->DeleteRecord(2);
    EXPECT_THROW(pages[1]->DoOnPrint(), Exception);
    vehicles->Clear();
}

// The schedule exists from 2023. For 2024 it prints blank only when every form prints, and for
// 2022 it is not made even then. ReturnYear is set again to 2024 by the next test's SetUp.
TEST_F(F8936SchAPrint, TheScheduleIsAFormOf2023OnAndPrintsBlankWhenEveryFormPrints)
{
    const struct {
        int Year;
        bool All;
        QStringList Pages;
    } cases[] = {
        {2024, true, {u"Form 8936 Sch A"_s}},
        {2024, false, {}},
        {2022, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Year) + (c.All ? " every form" : ""));
        Fed.ReturnYear = c.Year;
        EXPECT_EQ(Descriptions(PreparedPages([&] { PrintPrepare8936SchA(c.All, LinkTo()); })), c.Pages);
    }
}

}  // namespace
