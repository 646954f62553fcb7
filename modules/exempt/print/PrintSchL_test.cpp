// Schedule L on paper: each part's rows on the form up to its table's size
// and "Schedule Attached" past it, texts shortened on the form and printed
// whole on the statement, the statement's modes, page 2 doubling as the
// statement's first page, and the pages reading the slots the fills write.

#include "modules/exempt/print/NPrintSchL.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/print/PrintPage.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/module/Demo990Client_fixture.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/print/FmNz990SchL.h"
#include "modules/exempt/print/PrintFill_fixture.h"
#include "modules/exempt/schedules/DemoSchL_fixture.h"
#include "modules/exempt/schedules/Dm990SchLCalc.h"
#include "modules/exempt/schedules/SchModules.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace Qt::StringLiterals;
using namespace SchLPrint;

namespace {

// Fixture for the Schedule L print tests. R is the fill harness: its N answers, its Forms and the
// slots the print functions write, which Slot, Filled and ExpectSlots read back. L holds the four
// tables the tests fill.
class SchLPrint : public ::testing::Test {
protected:
    // The tests go through R.N for answers and recalculation, through R.Forms for the forms, and
    // through R itself to read slots after a fill.
    TPrintFill R;
    TDm990SchL L;

    void SetUp() override
    {
        TestApplication();
        // Connects the schedule modules to R.N and sets the forms' events before any test fills a
        // table or prepares pages.
        ConnectScheduleModules(R.N);
        SetScheduleEvents(R.Forms);
        // Answering the four questions Y puts Schedule L in use; the page test sets them back to N
        // and then expects nothing to print unless every form is asked for.
        for (TCalcElement* answer : {R.N.cersExcessBenefitCurrent, R.N.cersLoanOutstanding, R.N.cersGrantToOfficer,
                                     R.N.cersBusRelationship})
            answer->SetText(u"Y"_s);
    }

    // Writes "Person 1" to "Person count" into the given name column of rows 0 to count - 1; for
    // example, count 7 gives "Person 1" to "Person 7". Rows past count are left as they are, so a
    // caller that wants fewer rows clears the table first.
    static void Rows(TCalcSchedule* table, int count, const char16_t* nameColumn)
    {
        for (int i = 0; i < count; ++i)
            TPrintFill::SetRow(table, i, {{nameColumn, u"Person "_s + QString::number(i + 1)}});
    }

    // One printed page: its description and page-form class as the print list reports them, and
    // its text lines. Lines stays empty for entries that are not image forms.
    struct TPage {
        QString Description, PageForm;
        QStringList Lines;
    };
    // Runs the print path for Schedule L in this order: set up printing, prepare schedule "L",
    // move to the print list, then read each entry. The flag all goes both to SetupPrinting and to
    // PrintPrepareSchedule; with true, "Sch L" comes out even when the four answers are N.
    std::vector<TPage> Prepare(bool all = false)
    {
        // The list is one shared instance, and each call runs the whole sequence on it again.
        TfiList& list = TfiList::GetInstance();
        list.SetupPrinting(all);
        PrintPrepareSchedule(u"L"_s, R.Forms, list, all);
        list.MoveToPrintList();
        std::vector<TPage> pages;
        TPrintList& printed = list.PrintList();
        for (int i = 0; i < printed.GetPrintListCount(); ++i) {
            TQoformInfo* info = printed.GetfiPrintForm(i);
            TPage page{info->Description, info->PageForm, {}};
            // Only image form entries have a document whose page lines can be read; other entries
            // keep empty Lines.
            if (auto* image = dynamic_cast<TImageFormInfo*>(info))
                page.Lines = image->Document()->PageLines(image->Page());
            pages.push_back(page);
        }
        return pages;
    }
    // Gives the descriptions in print order so that tests can compare the whole sequence of pages
    // at once.
    static QStringList Descriptions(const std::vector<TPage>& pages)
    {
        QStringList d;
        for (const TPage& p : pages)
            d << p.Description;
        return d;
    }
    // Joins every page's lines with newlines, so a contains check searches all pages; a phrase
    // broken across two lines does not match.
    static QString Text(const std::vector<TPage>& pages)
    {
        QStringList all;
        for (const TPage& p : pages)
            all << p.Lines;
        return all.join(u'\n');
    }
};

// With a limit of 19, a 19-character text comes back unchanged. A 20-character text keeps its
// first 16 characters plus "...", 19 in all. A null string stays null.
TEST_F(SchLPrint, ShortenedTextsEndInDotsOnlyWhenCut)
{
    EXPECT_EQ(Shorten(u"Nineteen characters"_s, 19), u"Nineteen characters"_s);
    EXPECT_EQ(Shorten(u"Twenty characters !!"_s, 19), u"Twenty character..."_s);
    EXPECT_EQ(Shorten(QString(), 12), QString());
}

// Each part fills its rows up to the form's table; one row more puts
// "Schedule Attached" in the table's place and nothing of the rows.
TEST_F(SchLPrint, EachPartsTableHoldsItsRowsOrSaysScheduleAttached)
{
    // Table is a pointer to member that picks one of L's tables. OnForm is the number of rows the
    // form holds. Page2 selects PrintSchL2Print, which is used for Part IV. AtCapacity and Beyond
    // are the slot values expected with OnForm rows and with one row more.
    struct {
        const char* Name;
        TCalcSchedule* TDm990SchL::* Table;
        const char16_t* NameColumn;
        int OnForm;
        bool Page2;
        TSlots AtCapacity, Beyond;
    } cases[] = {
        {"Part I", &TDm990SchL::soSchLExcessBenTrans, u"NameDisqualPerson", 6, false,
         {{1, u"Person 1"_s}, {16, u"Person 6"_s}}, {{1, u"Schedule Attached"_s}, {4, u""_s}, {16, u""_s}}},
        {"Part II", &TDm990SchL::soSchLLoanToFrIntPrsn, u"Name", 10, false,
         {{19, u"Person 1"_s}, {54, u"Person 6"_s}, {110, u"Person 7"_s}, {131, u"Person 10"_s},
          {109, u"Relationships and"_s}, {203, u"Purposes attached"_s}},
         {{19, u"Schedule"_s}, {26, u"Attached"_s}, {22, u"1100"_s}, {110, u""_s}, {109, u""_s}, {203, u""_s}}},
        {"Part III", &TDm990SchL::soSchLGrantAsstIntPrsn, u"NameIntPerson", 10, false,
         {{61, u"Person 1"_s}, {76, u"Person 6"_s}, {145, u"Person 7"_s}, {154, u"Person 10"_s}},
         {{61, u"Schedule"_s}, {64, u"Attached"_s}, {145, u""_s}}},
        {"Part IV", &TDm990SchL::soSchLBusTransIntPrsn, u"NameIntPerson", 10, true,
         {{79, u"Person 1"_s}, {104, u"Person 6"_s}, {1, u"Person 7"_s}, {16, u"Person 10"_s}},
         {{79, u"Schedule Attached"_s}, {84, u""_s}, {1, u""_s}}},
    };
    for (const auto& c : cases) {
        // Resolves the member pointer on this fixture's L.
        TCalcSchedule* table = L.*c.Table;
        table->Clear();
        Rows(table, c.OnForm, c.NameColumn);
        // Part II rows also get a BalanceDue of 100. The extra row added below gets 100 too, so
        // the 11 rows sum to 1100, which the beyond case expects in slot 22.
        for (int i = 0; i < table->RowCount() && c.Table == &TDm990SchL::soSchLLoanToFrIntPrsn; ++i)
            table->GetSchItem(i, u"BalanceDue")->SetText(u"100"_s);
        // Recalculates before each fill, so the fill sees the current row count and totals.
        const auto fill = [&] {
            R.N.CalculateAllSchedules(nullptr);
            if (c.Page2)
                PrintSchL2Print(nullptr);
            else
                PrintSchLPrint(nullptr);
        };
        fill();
        ExpectSlots(R, c.AtCapacity, std::string(c.Name) + " at capacity");
        // Rewrites the OnForm names and adds one row past the form's capacity, for example a
        // seventh row for Part I.
        Rows(table, c.OnForm + 1, c.NameColumn);
        // Fills a second column of the extra row: BalanceDue 100 for Part II, and an empty
        // TypeOfName for the other parts.
        table->GetSchItem(c.OnForm, c.Table == &TDm990SchL::soSchLLoanToFrIntPrsn ? u"BalanceDue" : u"TypeOfName")
            ->SetText(c.Table == &TDm990SchL::soSchLLoanToFrIntPrsn ? u"100"_s : u""_s);
        fill();
        ExpectSlots(R, c.Beyond, std::string(c.Name) + " beyond");
        // Empties the table so that later cases and tests start without its rows.
        table->Clear();
    }
}

// A row's values reach their slots, cut to the form's columns; descriptions
// too long for their one line say "Attached".
TEST_F(SchLPrint, RowsFillTheirSlotsShortenedToTheFormsColumns)
{
    // The 19-character name fits the column whole and prints in slot 1; row 1's 20-character name
    // prints as "Twenty character..." in slot 4.
    TPrintFill::SetRow(L.soSchLExcessBenTrans, 0,
                       {{u"NameDisqualPerson", u"Nineteen characters"_s}, {u"RelationshipToOrg", u"Director"_s},
                        {u"Corrected", u"Y"_s}});
    // "Excess rent paid" fits its line and prints in slot 2. Row 1's longer description puts
    // "Attached" in slot 5 instead.
    SetSchLDescription(L.soSchLExcessBenTrans, 0, u"Excess rent paid"_s);
    TPrintFill::SetRow(L.soSchLExcessBenTrans, 1, {{u"NameDisqualPerson", u"Twenty characters !!"_s}});
    SetSchLDescription(L.soSchLExcessBenTrans, 1, u"Rent paid above the market value"_s);
    // "Bartholomew Smith" becomes "Bartholom..." in slot 19: 9 characters plus dots, 12 in all.
    TPrintFill::SetRow(L.soSchLLoanToFrIntPrsn, 0,
                       {{u"Name", u"Bartholomew Smith"_s}, {u"LoanToFromOrg", u"F"_s}, {u"OrigPrincipleAmt", u"9000"_s},
                        {u"BalanceDue", u"4000"_s}, {u"InDefault", u"N"_s}, {u"ApprvBoardComm", u"Y"_s},
                        {u"WrittenAgreemant", u"Y"_s}});
    // The name becomes "Lee Whitfield...", 13 characters plus dots, which is 16 as checked below.
    // The relationship becomes "Child of dir...", 15 characters.
    TPrintFill::SetRow(L.soSchLGrantAsstIntPrsn, 0,
                       {{u"NameIntPerson", u"Lee Whitfield-Ramos"_s}, {u"RelatnIntPrsnOrg", u"Child of director"_s},
                        {u"Grant", u"1500"_s}, {u"Assistance", u"Scholarship"_s}, {u"Purpose", u"Tuition"_s}});
    // Part IV prints on page 2, so its values are checked only after PrintSchL2Print; its
    // description prints there as "Attached" in slot 82.
    TPrintFill::SetRow(L.soSchLBusTransIntPrsn, 0,
                       {{u"NameIntPerson", u"Bay Movers"_s}, {u"RelatnIntPrsnOrg", u"Owned by director"_s},
                        {u"AmtTransaction", u"18000"_s}, {u"SharOrgRevenue", u"N"_s}});
    SetSchLDescription(L.soSchLBusTransIntPrsn, 0, u"Moving services"_s);
    R.N.CalculateAllSchedules(nullptr);
    PrintSchLPrint(nullptr);
    ExpectSlots(R, {{1, u"Nineteen characters"_s}, {2, u"Excess rent paid"_s}, {3, u"Y"_s}, {157, u"Director"_s},
                    {4, u"Twenty character..."_s}, {5, u"Attached"_s},
                    {19, u"Bartholom..."_s}, {20, u"F"_s}, {21, u"9000"_s}, {22, u"4000"_s},
                    {23, u"N"_s}, {24, u"Y"_s}, {25, u"Y"_s},
                    {61, u"Lee Whitfield..."_s}, {62, u"Child of dir..."_s}, {63, u"1500"_s},
                    {183, u"Scholarship"_s}, {184, u"Tuition"_s}});
    // Pins the cut name's length so that the Part III limit is exact.
    EXPECT_EQ(R.Slot(61).length(), 16);
    PrintSchL2Print(nullptr);
    ExpectSlots(R, {{79, u"Bay Movers"_s}, {80, u"Owned by director"_s}, {81, u"18000"_s},
                    {82, u"Attached"_s}, {83, u"N"_s}});
}

// A 990-EZ files Parts I and II: Parts III and IV print nothing, page 2 is
// not printed and the statement leaves them out.
TEST_F(SchLPrint, A990EZPrintsPartsIAndIIOnly)
{
    // Marks a 990-EZ filer with loans to report.
    R.N.ceFile990EZ->SetText(u"Y"_s);
    R.N.cePgZ2Loans->SetText(u"Y"_s);
    TPrintFill::SetRow(L.soSchLLoanToFrIntPrsn, 0, {{u"Name", u"Harbor Bank"_s}, {u"Purpose", u"Van"_s}});
    // Part III and Part IV rows are set up, and the test then expects them to reach neither the
    // form nor the statement.
    TPrintFill::SetRow(L.soSchLGrantAsstIntPrsn, 0, {{u"NameIntPerson", u"A grantee with a long name"_s}});
    TPrintFill::SetRow(L.soSchLBusTransIntPrsn, 0, {{u"NameIntPerson", u"Movers"_s}});
    SetSchLDescription(L.soSchLBusTransIntPrsn, 0, u"A description far too long for the form"_s);
    PrintSchLPrint(nullptr);
    EXPECT_EQ(R.Slot(19), u"Harbor Bank"_s);
    // Slot 61 holds Part III's first name in the other tests; here it stays empty.
    EXPECT_EQ(R.Slot(61), QString());
    PrintSchL2Print(nullptr);
    // The page 2 fill writes no slot at all for a 990-EZ.
    EXPECT_TRUE(R.Filled().empty());
    const std::vector<TPage> pages = Prepare();
    // The loan's purpose sends Part II to the statement, so page 2 appears only as "Sch L p2", the
    // statement's first page.
    EXPECT_EQ(Descriptions(pages), (QStringList{u"Sch L"_s, u"Sch L p2"_s}));
    const QString text = Text(pages);
    EXPECT_TRUE(text.contains(u"Part II - Loans to/from Interested Persons"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Part III"_s));
    EXPECT_FALSE(text.contains(u"Part IV"_s));
}

// What goes to the statement in each mode: the whole table when the form
// says "Schedule Attached", otherwise only what the form could not hold.
TEST_F(SchLPrint, TheStatementListsWhatTheFormCannotHold)
{
    // Fill sets up the tables for one case. Every text in Shows must appear in the prepared pages
    // and no text in Hides may.
    struct {
        const char* Name;
        std::function<void(TDm990SchL&)> Fill;
        QStringList Shows, Hides;
    } cases[] = {
        {"seven transactions: all, with their relationships",
         [](TDm990SchL& l) {
             // Seven rows are one more than Part I's six, so the whole table goes to the
             // statement, including row 0's relationship and its short description.
             Rows(l.soSchLExcessBenTrans, 7, u"NameDisqualPerson");
             l.soSchLExcessBenTrans->GetSchItem(0, u"RelationshipToOrg")->SetText(u"Treasurer"_s);
             SetSchLDescription(l.soSchLExcessBenTrans, 0, u"Short"_s);
         },
         {u"Part I - Excess Benefit Transactions"_s, u"Relationship between disq."_s, u"Person 7"_s, u"Treasurer"_s,
          u"Short"_s},
         {}},
        {"six transactions: only the one the form cut",
         [](TDm990SchL& l) {
             // Six rows fit the form. Only row 2's long description overflows, so only Person 3 is
             // listed, without the relationship column.
             Rows(l.soSchLExcessBenTrans, 6, u"NameDisqualPerson");
             l.soSchLExcessBenTrans->GetSchItem(0, u"RelationshipToOrg")->SetText(u"Treasurer"_s);
             SetSchLDescription(l.soSchLExcessBenTrans, 2, u"Rent paid above the market value"_s);
         },
         {u"Person 3"_s, u"Rent paid above the market value"_s},
         {u"Person 1"_s, u"Treasurer"_s, u"Relationship between disq."_s}},
        {"loans on the form: relationships and purposes",
         [](TDm990SchL& l) {
             // A loan that fits the form still has its relationship and purpose listed under the
             // "Name / Purpose" layout, without the Principal column of the full table.
             TPrintFill::SetRow(l.soSchLLoanToFrIntPrsn, 0,
                                {{u"Name", u"Harbor Bank"_s}, {u"RelationLoan", u"Director's bank"_s},
                                 {u"Purpose", u"Delivery van"_s}});
         },
         {u"Name / Purpose"_s, u"Director's bank"_s, u"Delivery van"_s},
         {u"Principal"_s}},
        {"eleven loans: the whole table",
         [](TDm990SchL& l) {
             // Eleven loans are one past the form's ten, so the full table prints with amounts
             // grouped by thousands: 12500 shows as "12,500".
             Rows(l.soSchLLoanToFrIntPrsn, 11, u"Name");
             l.soSchLLoanToFrIntPrsn->GetSchItem(10, u"OrigPrincipleAmt")->SetText(u"12500"_s);
         },
         {u"Principal"_s, u"Person 11"_s, u"12,500"_s},
         {u"Name / Purpose"_s}},
        {"ten short grants: nothing",
         [](TDm990SchL& l) { Rows(l.soSchLGrantAsstIntPrsn, 10, u"NameIntPerson"); },
         {},
         {u"Part III"_s}},
        {"a grant with a long purpose: the extended columns",
         [](TDm990SchL& l) {
             // A purpose too long for the form brings in the extended columns for this grant.
             TPrintFill::SetRow(l.soSchLGrantAsstIntPrsn, 0,
                                {{u"NameIntPerson", u"Lee"_s}, {u"Purpose", u"College tuition"_s}});
         },
         {u"(extended columns)"_s, u"College tuition"_s},
         {}},
        {"eleven grants: every one",
         [](TDm990SchL& l) { Rows(l.soSchLGrantAsstIntPrsn, 11, u"NameIntPerson"); },
         {u"Part III - Grants/assistance benefiting interested persons"_s, u"Person 11"_s},
         {u"(extended columns)"_s}},
        {"a transaction with a long description: it alone",
         [](TDm990SchL& l) {
             // Only row 1's description overflows, so Person 2 is listed alone and the "Amount of"
             // column stays out.
             Rows(l.soSchLBusTransIntPrsn, 2, u"NameIntPerson");
             SetSchLDescription(l.soSchLBusTransIntPrsn, 1, u"Rent of refrigerated warehouse space"_s);
         },
         {u"Part IV - Business transactions"_s, u"Person 2"_s, u"Rent of refrigerated warehouse space"_s},
         {u"Person 1"_s, u"Amount of"_s}},
        {"eleven transactions: every one with its amount",
         [](TDm990SchL& l) {
             // Eleven transactions go to the statement in full, with 42000 shown as "42,000".
             Rows(l.soSchLBusTransIntPrsn, 11, u"NameIntPerson");
             l.soSchLBusTransIntPrsn->GetSchItem(0, u"AmtTransaction")->SetText(u"42000"_s);
         },
         {u"Amount of"_s, u"Person 1"_s, u"Person 11"_s, u"42,000"_s},
         {}},
    };
    for (const auto& c : cases) {
        // All four tables are cleared first, so each case sees only the rows its own Fill adds.
        for (TCalcSchedule* table : {L.soSchLExcessBenTrans, L.soSchLLoanToFrIntPrsn, L.soSchLGrantAsstIntPrsn,
                                     L.soSchLBusTransIntPrsn})
            table->Clear();
        c.Fill(L);
        // Recalculates before preparing the pages, so the statement follows the new rows.
        R.N.CalculateAllSchedules(nullptr);
        const QString text = Text(Prepare());
        for (const QString& shown : c.Shows)
            EXPECT_TRUE(text.contains(shown)) << c.Name << ": " << shown.toStdString() << "\n" << text.toStdString();
        for (const QString& hidden : c.Hides)
            EXPECT_FALSE(text.contains(hidden)) << c.Name << ": " << hidden.toStdString() << "\n" << text.toStdString();
    }
}

// Page 2 prints once: as the statement's first page when there is a
// statement, else as itself when Part IV has rows.
TEST_F(SchLPrint, PageTwoIsTheStatementsFirstPageOrPrintsAlone)
{
    // With the answers Y but no rows, no page prints.
    EXPECT_TRUE(Prepare().empty());
    // A single Part IV row prints page 2 on its own as "Sch L2".
    TPrintFill::SetRow(L.soSchLBusTransIntPrsn, 0, {{u"NameIntPerson", u"Movers"_s}});
    EXPECT_EQ(Descriptions(Prepare()), QStringList{u"Sch L2"_s});
    TPrintFill::SetRow(L.soSchLExcessBenTrans, 0, {{u"NameDisqualPerson", u"A name of twenty-five chars"_s}});
    std::vector<TPage> pages = Prepare();
    EXPECT_EQ(Descriptions(pages), (QStringList{u"Sch L"_s, u"Sch L p2"_s}));
    EXPECT_EQ(pages[1].PageForm, u"TFmNz990SchL2_10"_s);
    // Sixty grants overflow the statement onto a further page, "Sch L - Supp 2", which uses the
    // page 3 form.
    Rows(L.soSchLGrantAsstIntPrsn, 60, u"NameIntPerson");
    pages = Prepare();
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(pages[2].Description, u"Sch L - Supp 2"_s);
    EXPECT_EQ(pages[2].PageForm, u"TFmNz990SchL3"_s);
    // Without Schedule L nothing prints, unless every form is asked for.
    for (TCalcElement* answer : {R.N.cersExcessBenefitCurrent, R.N.cersLoanOutstanding, R.N.cersGrantToOfficer,
                                 R.N.cersBusRelationship})
        answer->SetText(u"N"_s);
    EXPECT_TRUE(Prepare().empty());
    // Prepare(true) asks for every form, so "Sch L" leads the list even with all four answers N.
    EXPECT_EQ(Descriptions(Prepare(true)).mid(0, 1), QStringList{u"Sch L"_s});
}

// ---------------------------------------------------------------- the pages

using SchLPages = TDemoPagesTest;

// Each entry gives a page class, its title and the slot ranges that page reads; the page 3
// statement form reads none. The prefix names the data object whose fields the pages use.
TEST_F(SchLPages, EveryPageIsRegisteredReadsItsSlotsAndFitsItsSheet)
{
    ExpectSchedulePrintPages({
        {u"TFmNz990SchL1_12", u"990 - Sch L p1", u"1-78, 109-137, 145-162, 183-203"_s, 3},
        {u"TFmNz990SchL2_10", u"990 - Sch L p2", u"1-20, 79-108"_s, 0},
        {u"TFmNz990SchL3", u"990 - Sch L p3", u""_s, 0},
    }, u"Dm990SchL."_s);
    // Schedule L's print form is built from the page 1 class.
    EXPECT_EQ(NForms->PrintSchL->GetFormClass(), u"TFmNz990SchL1_12"_s);

    // Page 2 is the statement's first page: Part IV ends above the line the
    // statement starts on (63 lines between quarter-inch margins).
    const std::unique_ptr<TPrintPageForm> page2 = CreatePrintPage(u"TFmNz990SchL2_10"_s);
    ASSERT_TRUE(page2);
    // Takes the lowest bottom edge among all elements and labels on page 2.
    int bottom = 0;
    for (const TQoElement* element : page2->Elements())
        bottom = std::max(bottom, element->pTop + element->pHeight);
    for (const TPrintLabel& label : page2->Labels())
        bottom = std::max(bottom, label.Top + label.Height);
    // Splits the page height less 48 (two margins of 24) into 63 lines. The statement's first line
    // starts at 24 + (FirstPageTopLine - 1) lines, and page 2's content must end at or above it.
    const double line = (PrintPageHeight - 48) / 63.0;
    EXPECT_LE(bottom, 24 + (TSuppSch990SchL::FirstPageTopLine - 1) * line);
}

// The To and From boxes of a loan share its slot: each marks its own letter.
TEST_F(SchLPages, TheLoansToAndFromBoxesEachMarkTheirLetter)
{
    // On page 1, the elements that have OnPrintX are the loan's To and From check boxes.
    const std::unique_ptr<TPrintPageForm> page = CreatePrintPage(u"TFmNz990SchL1_12"_s);
    ASSERT_TRUE(page);
    int boxes = 0;
    std::set<int> slots;
    for (TQoElement* element : page->Elements()) {
        if (!element->OnPrintX)
            continue;
        ++boxes;
        // Reads the slot number from the element's calc name after the "DmCommon.cePrint" prefix.
        slots.insert(element->CalcNm.mid(QStringLiteral("DmCommon.cePrint").size()).toInt());
        TCalcElement value(u"probe"_s);
        int marked = 0;
        // Each box is probed with "T", "F", empty and lowercase "t". A total of 1 means exactly
        // one of the four values marks it.
        for (const QString& text : {u"T"_s, u"F"_s, u""_s, u"t"_s}) {
            value.SetText(text);
            marked += element->OnPrintX(&value);
        }
        EXPECT_EQ(marked, 1) << element->CalcNm.toStdString();
    }
    // Twenty boxes in ten slots: two boxes share each loan row's slot, which is 7 apart, with six
    // rows in 20 to 55 and four in 111 to 132.
    EXPECT_EQ(boxes, 20);
    EXPECT_EQ(slots, (std::set<int>{20, 27, 34, 41, 48, 55, 111, 118, 125, 132}));
}

}  // namespace
