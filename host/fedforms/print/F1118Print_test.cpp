// Form 1118's pages: which pages each 1118 prints and how many copies its
// tables take, the slots the print events fill from the module's tables,
// the paid-or-accrued pair of Schedule B, and pages a reader can read.
#include "host/fedforms/print/F1118Print.h"

#include "host/app/DmCommon.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/forms/TestApplication_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The seven page classes of one 1118 set, in print order. The blank-set test expects exactly one
// page per class in this order, and the binding test walks the same list.
const char16_t* const F1118Test_Classes[] = {u"TFmz1118",      u"TFmz1118SchB",  u"TFmz1118SchC", u"TFmz1118SchD",
                                             u"TFmz1118SchE1", u"TFmz1118SchE2", u"TFmz1118SchG"};

// SetUp builds the test application and the federal forms before setting printing up. TearDown
// sets printing up again and moves to the print list before FreeFederalForms, so the list is
// handled while the forms still exist.
class F1118PrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        CreateFederalForms();
        List().SetupPrinting(false);
    }
    void TearDown() override
    {
        List().SetupPrinting(false);
        List().MoveToPrintList();
        FreeFederalForms();
    }
    static TfiList& List() { return TfiList::GetInstance(); }
    // Slot reads print slot n through the fixture's own TDmCommon. Cell reads through the DmCommon
    // global, mapping a page's row and column to a slot with F1118TableSlot: row 0 is the copy's
    // first row, and the index after the page's last row is its totals row.
    QString Slot(int n) const { return Common.cePrint(n)->Text(); }
    static QString Cell(const QString& pageClass, int row, int column)
    {
        return DmCommon->cePrint(F1118TableSlot(pageClass, row, column))->Text();
    }
    static void Set(TCalcSchedule* t, int row, const char16_t* column, const char16_t* text)
    {
        // GetSchItem finds the cell by row index and column name. The UTF-16 literal becomes the
        // cell's text.
        t->GetSchItem(row, column)->SetText(QString::fromUtf16(text));
    }
    // The descriptions of the pages a preparation adds, one line each.
    static QString Descriptions(const std::vector<TQoformInfo*>& pages)
    {
        // Joining the descriptions with newlines lets one string comparison check both which pages
        // were added and their order.
        QStringList names;
        for (const TQoformInfo* page : pages)
            names << page->Description;
        return names.join(u'\n');
    }
    // A corporation of the list, by its number.
    static void AddCorp(int id, const char16_t* name, const char16_t* ein, const char16_t* refID,
                        const char16_t* country)
    {
        // Appends a corporation to the list. Its ID is the number a Schedule A row names in
        // CorpID, as SetUp's rows A, B and E do. An empty EIN or reference ID is stored as empty
        // text.
        TCalcSchedule* corps = Dm1118->so1118Corp;
        const int row = corps->AddRow();
        corps->GetSchItem(row, u"ID")->SetText(QString::number(id));
        Set(corps, row, u"Name", name);
        Set(corps, row, u"EIN", ein);
        Set(corps, row, u"RefIDNum", refID);
        Set(corps, row, u"Country", country);
    }

    TDmCommon Common;
};

TEST_F(F1118PrintTest, EveryPageBindsAndReadsWithoutOverlap)
{
    // The print pages must be registered before CreatePrintPage can build a class by name.
    RegisterFedPrintPages();
    for (const char16_t* name : F1118Test_Classes) {
        const QString className = QString::fromUtf16(name);
        // SCOPED_TRACE tags every failure inside this iteration with the page class.
        SCOPED_TRACE(className.toStdString());
        ASSERT_TRUE(FedPrintClassNames().contains(className));
        std::unique_ptr<TPrintPageForm> page = CreatePrintPage(className);
        ASSERT_TRUE(page);
        EXPECT_NO_THROW(page->BindElements());
        // Joining the problem lists into one string means a failure prints every overlap or
        // overflow, and success is the empty string.
        EXPECT_EQ(CheckLayout(*page).join(u"\n").toStdString(), "");
        EXPECT_EQ(CheckTextFits(*page).join(u"\n").toStdString(), "");
        // Schedule E's second page never prints bold; every other page asks
        // the host for each element.
        const bool bold = className != u"TFmz1118SchE2"_s;
        // An element asks the host through OnPrint only when its handler is set. Every element of
        // Schedule E's second page has none, and every element of the other pages has one.
        for (const TQoElement* element : page->Elements())
            EXPECT_EQ(bool(element->OnPrint), bold) << element->objectName().toStdString();
    }
    UnRegisterFedPrintPages();
}

// Unregistering right after the page is built, before any ASSERT can return early, keeps the
// registry clean whatever the outcome.
TEST_F(F1118PrintTest, ScheduleBMarksPaidOrAccruedOnlyForTheExactWord)
{
    RegisterFedPrintPages();
    std::unique_ptr<TPrintPageForm> page = CreatePrintPage(u"TFmz1118SchB"_s);
    UnRegisterFedPrintPages();
    ASSERT_TRUE(page);
    const TQoElement* paid = page->findChild<TQoElement*>(u"PaidBox"_s);
    const TQoElement* accrued = page->findChild<TQoElement*>(u"AccruedBox"_s);
    ASSERT_TRUE(paid && accrued);
    // The two boxes share one calc name, so each box decides from the same text in its own
    // OnPrintX.
    EXPECT_EQ(paid->CalcNm, accrued->CalcNm) << "both boxes read one value";
    // Only the exact words "Paid" and "Accrued" check a box. A different case, a trailing space,
    // empty text or "Y" check neither box.
    const struct {
        const char16_t* Word;
        bool Paid, Accrued;
    } cases[] = {{u"Paid", true, false},     {u"Accrued", false, true}, {u"accrued", false, false},
                 {u"PAID", false, false},    {u"", false, false},       {u"Paid ", false, false},
                 {u"Y", false, false}};
    // A free-standing element named cePaidOrAccrued carries each word straight to OnPrintX,
    // without any 1118 row.
    TCalcElement value(u"cePaidOrAccrued"_s);
    for (const auto& c : cases) {
        value.SetText(QString::fromUtf16(c.Word));
        EXPECT_EQ(paid->OnPrintX(&value), c.Paid) << QString::fromUtf16(c.Word).toStdString();
        EXPECT_EQ(accrued->OnPrintX(&value), c.Accrued) << QString::fromUtf16(c.Word).toStdString();
    }
}

TEST_F(F1118PrintTest, WithNo1118OnlyTheWholeBlankSetPrints)
{
    // With no 1118, nothing prints unless every form is asked for. In that case each class adds
    // exactly one page.
    EXPECT_TRUE(PreparedPages([] { PrintPrepare1118(false); }).empty());
    const std::vector<TQoformInfo*> pages = PreparedPages([] { PrintPrepare1118(true); });
    ASSERT_EQ(pages.size(), std::size(F1118Test_Classes));
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i]->GetFormClass(), QString::fromUtf16(F1118Test_Classes[i]));
        // Slot 20 is filled before each blank page prints, so the check shows the page's print
        // event clears it rather than leaving an earlier page's text.
        PutSlot(20, u"left over"_s);
        pages[i]->DoOnPrint();
        EXPECT_EQ(Slot(20), QString()) << "a blank page prints nothing of an earlier one";
    }
}

// One 1118 of the general category: five Schedule A rows (two copies of
// page 1 and Schedule B), two of them with Schedule C, one with Schedule D,
// one with Schedule E and a tiered corporation under it, a Schedule G line.
class F1118PrintTablesTest : public F1118PrintTest {
protected:
    // Five Schedule A rows carry dividends of 1000 to 5000, which total 15000. Page 1 holds three
    // rows per copy, so rows A–C fill the first copy, D–E the second, and Schedule B follows the
    // same split.
    void SetUp() override
    {
        F1118PrintTest::SetUp();
        TDm1118& f = *Dm1118;
        // Corporation 1 has only a reference ID, which page 1 prints in 1(a). Corporation 2 has
        // only an EIN.
        AddCorp(1, u"Harbor GmbH", u"", u"HB-001", u"GM");
        AddCorp(2, u"Fjord AS", u"98-7654321", u"", u"NO");
        f.ce1118TaxInput->SetText(u"21000"_s);
        Form = f.so1118->AddRow();
        Set(f.so1118, Form, u"Category", u"GEN");
        Set(f.so1118, Form, u"PaidOrAccrued", u"Accrued");
        Set(f.so1118, Form, u"IncomeFromReturn", u"100000");
        Set(f.so1118, Form, u"SchGSec909", u"150");
        // The Schedule A table of this 1118 row is also where Schedule B's rows come from.
        TCalcSchedule* a = f.Getso1118SchAandSchB(Form);
        for (int n = 0; n < 5; ++n) {
            const int row = a->AddRow();
            a->GetSchItem(row, u"Dividends")->SetText(QString::number(1000 * (n + 1)));
        }
        // Rows A, B and E name corporations. Row C is a single-line NOL row with a 400 deduction
        // and no corporation. Row D has neither.
        Set(a, 0, u"CorpID", u"1");
        Set(a, 1, u"CorpID", u"2");
        Set(a, 2, u"SingleLineCode", u"NOL");
        Set(a, 2, u"NOL", u"400");
        Set(a, 4, u"CorpID", u"2");
        Set(a, 0, u"TaxAccruedDate", u"12/31/2024");
        // The taxes as the conversion grid gives them: 500 units at 2 to the
        // dollar on line 2i of row A, 75 on line 2d of row E.
        const auto tax = [&](int row, const char16_t* line, const char16_t* amount, const char16_t* rate) {
            TCalcSchedule* grid = f.GetsoSchBCurrConv(Form, row);
            const int g = grid->AddRow();
            Set(grid, g, u"FormAndLine", line);
            Set(grid, g, u"FrgnCurrAmt", amount);
            Set(grid, g, u"ConversionRate", rate);
        };
        tax(0, u"2i", u"500", u"2");
        tax(4, u"2d", u"75", u"1");
        // Schedule C on rows 1 and 4: 40,000 of 100,000 of the group's
        // 3,000 of taxes.
        for (int row : {1, 4}) {
            Set(a, row, u"SchCNetFrgnInc", u"100000");
            Set(a, row, u"SchCCYTaxes", u"3000");
            Set(a, row, u"SchCFrgnInclusion", u"100000");
            Set(a, row, u"SchCInclusion", u"40000");
        }
        // Row A's fraction is 5000 / 10000 = 0.5000, and its pro rata taxes are 0.5 × 800 = 400.
        Set(a, 0, u"SchDTestIncProRata", u"5000");
        Set(a, 0, u"SchDTestInc", u"10000");
        Set(a, 0, u"SchD5471SchQ", u"800");
        // The totals of Part I are the preparer's, over every corporation.
        Set(f.so1118, Form, u"SchDTestIncProRata", u"12000");
        Set(f.so1118, Form, u"SchDTaxesPorA", u"950");
        Set(a, 1, u"SchEGroupCode", u"959c1");
        Set(a, 1, u"SchEPTEPPTEPOther", u"2000");
        Set(a, 1, u"SchEPTEPTaxesOther", u"300");
        Set(a, 1, u"SchEPTEPDistOther", u"1000");
        TCalcSchedule* tiered = f.GetsoSchETiered(Form, 1);
        const int tier = tiered->AddRow();
        Set(tiered, tier, u"Name", u"Lower Tier BV");
        Set(tiered, tier, u"RefIDNum", u"LT-7");
        Set(tiered, tier, u"PTEPPTEP", u"900");
        Set(tiered, tier, u"PTEPTaxes", u"90");
        Set(tiered, tier, u"PTEPDist", u"450");
        // Calculating after every entry is made means the derived values exist before any page
        // prints.
        f.CalculateAllSchedules();
    }
    // The 1118's row in so1118, which stays -1 until SetUp adds it. The slot test checks that it
    // is still current after all nine pages print.
    int Form = -1;
};

TEST_F(F1118PrintTablesTest, EachScheduleWithRowsPrintsAndLongTablesGoOnToMoreCopies)
{
    // Nine pages: two copies each of page 1 and Schedule B, then one each of C, D, E p1, E p2 and
    // G. Every hint carries the GEN category.
    const std::vector<TQoformInfo*> pages = PreparedPages([] { PrintPrepare1118(false); });
    EXPECT_EQ(Descriptions(pages), u"Form 1118 p1\nForm 1118 p1\nForm 1118 Sch B\nForm 1118 Sch B\n"
                                   u"Form 1118 Sch C\nForm 1118 Sch D\nForm 1118 Sch E p1\nForm 1118 Sch E p2\n"
                                   u"Form 1118 Sch G"_s);
    for (const TQoformInfo* page : pages)
        EXPECT_EQ(page->Hint, u"Foreign Tax Credit - Corporations (GEN)"_s);
    // With every form asked, the same copies: a page without rows adds one
    // (none here), never fewer. The first list's pages are read before the
    // second preparation frees them.
    const QString some = Descriptions(pages);
    EXPECT_EQ(Descriptions(PreparedPages([] { PrintPrepare1118(true); })), some);
}

TEST_F(F1118PrintTablesTest, AnEmptyScheduleAddsItsPageOnlyWhenEveryFormPrints)
{
    TCalcSchedule* a = Dm1118->Getso1118SchAandSchB(Form);
    // Clearing every Schedule C column on every row leaves nothing for Schedule C. An empty
    // section 909 amount and an "N" in 901m do the same for Schedule G.
    for (int row = 0; row < a->RowCount(); ++row)
        for (const char16_t* column : {u"SchCNetFrgnInc", u"SchCCYTaxes", u"SchCFrgnInclusion", u"SchCInclusion",
                                       u"SchCDeemedPaid", u"SchCDivide"})
            Set(a, row, column, u"");
    Set(Dm1118->so1118, Form, u"SchGSec909", u"");
    Set(Dm1118->so1118, Form, u"SchGSec901m", u"N");
    Dm1118->CalculateAllSchedules();
    const QString some = Descriptions(PreparedPages([] { PrintPrepare1118(false); }));
    EXPECT_FALSE(some.contains(u"Sch C"_s));
    EXPECT_FALSE(some.contains(u"Sch G"_s)) << "an unchecked box is nothing to print";
    const QString every = Descriptions(PreparedPages([] { PrintPrepare1118(true); }));
    EXPECT_EQ(every.count(u"Form 1118 Sch C"_s), 1);
    EXPECT_EQ(every.count(u"Form 1118 Sch G"_s), 1);
}

TEST_F(F1118PrintTablesTest, ThePrintEventsFillEachRowFromItsScheduleRow)
{
    const std::vector<TQoformInfo*> pages = PreparedPages([] { PrintPrepare1118(false); });
    ASSERT_EQ(pages.size(), 9u);
    // Before each page prints, "stale" goes into page 1's row C dividend slot. The later checks
    // that this slot is empty show that a page clears slots it does not fill.
    const auto print = [&](int index) {
        PutSlot(F1118TableSlot(u"TFmz1118"_s, 2, 5), u"stale"_s);
        pages[size_t(index)]->DoOnPrint();
    };
    const QString p1 = u"TFmz1118"_s, schB = u"TFmz1118SchB"_s, schC = u"TFmz1118SchC"_s,
                  schD = u"TFmz1118SchD"_s, schE1 = u"TFmz1118SchE1"_s, schE2 = u"TFmz1118SchE2"_s;

    // Page 1, first copy: rows A to C; the totals wait for the last copy.
    print(0);
    std::vector<TFedSlotCase> cases = {
        {12, u"GEN"_s, "category"},
        {15, u"A"_s, "first row's letter"},
        {17, u"C"_s, "third row's letter"},
        {F1118TableSlot(p1, 0, 0), u"HB-001"_s, "1(a) reference ID without an EIN"},
        {F1118TableSlot(p1, 1, 0), u"98-7654321"_s, "1(a) the EIN"},
        {F1118TableSlot(p1, 0, 2), u"GM"_s, "2 the corporation's country"},
        {F1118TableSlot(p1, 2, 1), u"NOL"_s, "1(b) a single-line code"},
        {F1118TableSlot(p1, 2, 0), u""_s, "a single-line row has no corporation"},
        {F1118TableSlot(p1, 0, 5), u"1000"_s, "4 dividends"},
        {F1118TableSlot(p1, 2, 5), u"3000"_s, "4 dividends of row C"},
        {F1118TableSlot(p1, 2, 26), u"400"_s, "15 the NOL row's deduction"},
        {F1118TableSlot(p1, 3, 5), u""_s, "no totals before the last copy"},
    };
    ExpectFedSlots(cases);
    // Second copy: rows D and E, then the 1118's totals.
    print(1);
    cases = {
        {15, u"D"_s, "letters go on"},
        {16, u"E"_s, "fifth row"},
        {17, u""_s, "no third row"},
        {F1118TableSlot(p1, 0, 5), u"4000"_s, "row D's dividends"},
        {F1118TableSlot(p1, 1, 0), u"98-7654321"_s, "row E's corporation"},
        {F1118TableSlot(p1, 2, 5), u""_s, "nothing left of the first copy"},
        {F1118TableSlot(p1, 3, 5), u"15000"_s, "4 total"},
        {F1118TableSlot(p1, 3, 2), u""_s, "no total of countries"},
    };
    ExpectFedSlots(cases);

    // Schedule B: the paid-or-accrued word, Part I by row, Part II and III
    // on the first copy only.
    print(2);
    cases = {
        {12, u"Accrued"_s, "the 1118's word"},
        {15, u"A"_s, "rows lettered as Schedule A's"},
        {F1118TableSlot(schB, 0, 1), u"12/31/2024"_s, "date accrued"},
        {F1118TableSlot(schB, 0, 11), u"250"_s, "2(i) other taxes"},
        {F1118TableSlot(schB, 0, 12), u"250"_s, "2(j) row total"},
        {F1118TableSlot(schB, 1, 13), u"1395"_s, "3 deemed paid: row B's Schedules C and E"},
        {1, u"325"_s, "Part II line 1a"},
        {4, u"150"_s, "line 3 from Schedule G"},
        {F1118TableSlot(schB, 3, 12), u""_s, "totals only on the last copy"},
        // Part III in the 2024 revision's nine lines: line 7 the total,
        // line 8 the boycott reduction, line 9 the credit.
        {206, Dm1118->ce1118CategoryTotal->Text(), "Part III line 7, the total"},
        {207, Dm1118->ce1118Boycott->Text(), "line 8, the boycott reduction"},
        {208, Dm1118->ce1118TaxCredit->Text(), "line 9, the credit"},
        {209, u""_s, "no tenth line"},
    };
    ExpectFedSlots(cases);
    // Schedule B's totals sit at row index 3, just after its three rows. On the second copy, 2(j)
    // is 325, split as 75 on 2(d) and 250 on 2(i).
    print(3);
    cases = {
        {15, u"D"_s, "second copy goes on from row D"},
        {F1118TableSlot(schB, 1, 6), u"75"_s, "row E's withheld interest"},
        {F1118TableSlot(schB, 3, 12), u"325"_s, "2(j) total"},
        // Every column the e-file totals has its total on the page.
        {F1118TableSlot(schB, 3, 6), u"75"_s, "2(d) total"},
        {F1118TableSlot(schB, 3, 11), u"250"_s, "2(i) total"},
        {F1118TableSlot(schB, 3, 2), u""_s, "2(a) total: no dividends withheld"},
        {1, u""_s, "Part II on the first copy only"},
        {200, u""_s, "Part III on the first copy only"},
    };
    ExpectFedSlots(cases);

    // Schedule C: only rows B and E, which have Schedule C entries.
    print(4);
    cases = {
        {F1118TableSlot(schC, 0, 0), u"Fjord AS"_s, "1a name"},
        {F1118TableSlot(schC, 0, 9), u"100000"_s, "6 net income"},
        {F1118TableSlot(schC, 0, 12), u"40000"_s, "8(b) inclusion"},
        {F1118TableSlot(schC, 0, 13), u"0.4000"_s, "9 the fraction"},
        {F1118TableSlot(schC, 0, 14), u"1200"_s, "10 deemed paid"},
        {F1118TableSlot(schC, 1, 14), u"1200"_s, "row E"},
        {F1118TableSlot(schC, 2, 0), u""_s, "two rows only"},
    };
    ExpectFedSlots(cases);
    // Schedule D: row A, its totals from the 1118.
    print(5);
    cases = {
        {F1118TableSlot(schD, 0, 0), u"Harbor GmbH"_s, "1a name"},
        {F1118TableSlot(schD, 0, 1), u"HB-001"_s, "1b reference ID"},
        {F1118TableSlot(schD, 0, 7), u"0.5000"_s, "7 the fraction"},
        {F1118TableSlot(schD, 0, 9), u"400"_s, "9 pro rata taxes"},
        {F1118TableSlot(schD, 4, 5), u"12000"_s, "5 total, as entered"},
        {F1118TableSlot(schD, 4, 9), u"950"_s, "9 total, as entered"},
    };
    ExpectFedSlots(cases);
    // Schedule E Part I row B; Part II the tiered corporation under it.
    print(6);
    cases = {
        {F1118TableSlot(schE1, 0, 0), u"Fjord AS"_s, "1a distributing corporation"},
        {F1118TableSlot(schE1, 0, 3), u"NO"_s, "3 the corporation's country"},
        {F1118TableSlot(schE1, 0, 5), u"959c1"_s, "5 PTEP group"},
        {F1118TableSlot(schE1, 0, 7), u"2900"_s, "7 PTEP with Part II's"},
        {F1118TableSlot(schE1, 0, 11), u"195"_s, "11 deemed paid"},
    };
    ExpectFedSlots(cases);
    print(7);
    cases = {
        {F1118TableSlot(schE2, 0, 0), u"Fjord AS"_s, "1a the Schedule A row's corporation"},
        {F1118TableSlot(schE2, 0, 4), u"Lower Tier BV"_s, "4a the tiered corporation"},
        {F1118TableSlot(schE2, 0, 5), u"LT-7"_s, "4b its reference ID"},
        {F1118TableSlot(schE2, 0, 14), u"0.5000"_s, "13 the fraction"},
        {F1118TableSlot(schE2, 0, 15), u"45"_s, "14 deemed paid"},
    };
    ExpectFedSlots(cases);
    // Schedule G's only entry is line E's 150, which is also its total.
    print(8);
    cases = {{5, u"150"_s, "line E section 909"}, {9, u"150"_s, "total"}, {1, u""_s, "line A blank"}};
    ExpectFedSlots(cases);
    // Printing the pages leaves this 1118 as the current row.
    EXPECT_EQ(Dm1118->so1118->Current(), Form);
}

TEST_F(F1118PrintTablesTest, ScheduleBPrintsItsAccruedBoxAndPartsIntoThePdf)
{
    // pages[2] is Schedule B's first copy. Its print event fills the slots that the probe then
    // renders and reads back.
    const std::vector<TQoformInfo*> pages = PreparedPages([] { PrintPrepare1118(false); });
    ASSERT_EQ(pages.size(), 9u);
    pages[2]->DoOnPrint();
    TFedPageProbe probe(u"TFmz1118SchB"_s);
    ASSERT_TRUE(probe.Page);
    EXPECT_EQ(probe.Problems(), QStringList());
    probe.Print();
    EXPECT_EQ(probe.ValueOf(TFmzPage::Slot(1)), u"325"_s);
    EXPECT_TRUE(probe.Text().contains(u"Part III"_s));
    EXPECT_TRUE(probe.Text().contains(u"Total foreign tax credit (subtract line 8 from line 7)"_s))
        << probe.Text().toStdString();
    EXPECT_FALSE(probe.Text().contains(u"Enter the smaller of Schedule B, Part II, line 10"_s));
    EXPECT_TRUE(probe.Text().contains(u"Accrued"_s));
    // The accrued box's X only: the page prints one X.
    EXPECT_EQ(probe.Text().count(u" X "_s) + probe.Text().startsWith(u"X "_s), 1) << probe.Text().toStdString();
}

}  // namespace
