// Form 4797 as it prints: each sale on the line its part gives it, the
// lines the form derives from them, one page 2 per four Part III
// properties (the summary of all of them on the first), the sales past page
// 1's room on a statement, and pages that bind and lay out cleanly.
#include "host/fedforms/print/F4797Print.h"

#include "host/fedforms/print/FedPageProbe_fixture.h"

#include "host/app/DmCommon.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm4797.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/print/PrintLayout.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every test starts from a client with no sales and nothing calculated, and leaves the print list
// and page registry as it found them.
class Form4797Print : public ::testing::Test {
protected:
    Form4797Print()
    {
        // Registers the federal print pages so that the Print47971Print and Print47972Print calls
        // below find TFmz47971 and TFmz47972; the destructor unregisters them.
        RegisterFedPrintPages();
        // The federal forms live as long as the test program: each test
        // starts from a client without sales.
        Dm4797->so4797Sch->Clear();
        // Clearing the sale list does not clear what Calc4797 derived, so the derived lines and
        // the carried-in lines below are emptied as well; otherwise one test's totals would show
        // up in the next.
        Dm4797->ClearCalculated();
        TFedFormsBed::Empty({Dm4797->ce4797PriorLosses, Dm4797->ce47974684LT, Dm4797->ce47974684ST,
                             Dm4797->ce47976252LT, Dm4797->ce47976252ST, Dm4797->ce47978824LT, Dm4797->ce47978824ST});
        // Each test sets printing up from the start, so the pages a PrintPrepare call adds are
        // compared against a list that holds only that call's own pages.
        TfiList::GetInstance().SetupPrinting(false);
    }
    ~Form4797Print() override
    {
        // The print setup is closed and its pages moved out before the page classes are
        // unregistered, so the destructor does not leave pages behind in the list.
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
        UnRegisterFedPrintPages();
    }
    // A sale: description, acquired, sold, price, cost, depreciation, expense, code, additional depreciation.
    static void Sale(const QString& description, const QString& acquired, const QString& sold, const QString& price,
                     const QString& cost, const QString& deprec, const QString& expense = {},
                     const QString& code = {}, const QString& addl = {})
    {
        TCalcSchedule* items = Dm4797->so4797Sch;
        // Each sale gets a new row at the end of the list, and its cells are set by column name;
        // an empty argument leaves that cell blank.
        const int row = items->AddRow();
        const std::pair<const char16_t*, QString> cells[] = {
            {u"Description", description}, {u"DateAcq", acquired}, {u"Sold", sold},     {u"SalesPrice", price},
            {u"Cost", cost},               {u"Deprec", deprec},    {u"SalesExpense", expense},
            {u"CodeSec", code},            {u"AddlDeprec", addl}};
        for (const auto& [column, text] : cells)
            items->GetSchItem(row, QStringView(column))->SetText(text);
    }
    QString Slot(int n) const { return Bed.Slot(n); }
    static void PrintPage2(int page)
    {
        TQoformInfo info;
        info.PageParam = page;
        Print47972Print(&info);
    }

    TFedFormsBed Bed;
};

TEST_F(Form4797Print, EachSaleGoesToItsPartAndTheDerivedLinesAreTheForms)
{
    EXPECT_FALSE(Dm4797->HasPage1());
    EXPECT_FALSE(Dm4797->HasPage2());
    Sale(u"Warehouse lot"_s, u"01/01/20"_s, u"06/01/24"_s, u"50000"_s, u"40000"_s, u"5000"_s, u"1000"_s);
    Sale(u"Forklift"_s, u"01/01/24"_s, u"06/01/24"_s, u"3000"_s, u"4000"_s, QString());
    Sale(u"Lathe"_s, u"03/01/18"_s, u"05/01/24"_s, u"20000"_s, u"25000"_s, u"15000"_s, QString(), u"45"_s);
    Sale(u"Office building"_s, u"02/01/00"_s, u"09/01/24"_s, u"300000"_s, u"250000"_s, u"60000"_s, QString(), u"50"_s,
         u"5000"_s);
    Dm4797->ce4797PriorLosses->SetText(u"20000"_s);
    Dm4797->Calc4797();
    EXPECT_TRUE(Dm4797->HasPage1());
    EXPECT_TRUE(Dm4797->HasPage2());
    // Page 1 prints with no sender, since it has no PageParam to choose from.
    Print47971Print(nullptr);
    const TFedSlotCase page1[] = {
        {1, u"Warehouse lot"_s, "line 2 (a)"},
        {3, u"06/01/24"_s, "line 2 (c)"},
        {4, u"50000"_s, "line 2 (d)"},
        {5, u"5000"_s, "line 2 (e)"},
        {6, u"41000"_s, "line 2 (f): cost plus the expense of sale"},
        {7, u"14000"_s, "line 2 (g)"},
        {8, QString(), "line 2's second row: no other Part I sale"},
        {29, u"Forklift"_s, "line 10 (a)"},
        {33, QString(), "line 10 (e): no depreciation given"},
        {35, u"-1000"_s, "line 10 (g)"},
        {57, u"105000"_s, "line 6: Part III's gain less its recapture"},
        {58, QString(), "line 11: line 7 is a gain"},
        {59, u"20000"_s, "line 12: line 7's gain up to line 8"},
        {60, u"15000"_s, "line 13: Part III's recapture"},
    };
    ExpectFedSlots(page1);
    EXPECT_EQ(Dm4797->ce4797Sec1231Net->Text(), u"119000"_s);

    PrintPage2(0);
    const TFedSlotCase page2[] = {
        {53, u"A"_s, "property A"},
        {1, u"Lathe"_s, "19A (a)"},
        {4, u"20000"_s, "20A"},
        {5, u"25000"_s, "21A"},
        {6, u"15000"_s, "22A"},
        {7, u"10000"_s, "23A"},
        {8, u"10000"_s, "24A"},
        {9, u"15000"_s, "25a A: section 1245"},
        {10, u"10000"_s, "25b A: the smaller of 24 and 25a"},
        {11, QString(), "26a A: no section 1250"},
        {54, u"B"_s, "property B"},
        {14, u"Office building"_s, "19B (a)"},
        {17, u"300000"_s, "20B"},
        {20, u"190000"_s, "23B"},
        {21, u"110000"_s, "24B"},
        {22, QString(), "25a B: no section 1245"},
        {24, u"5000"_s, "26a B"},
        {25, u"5000"_s, "26b B"},
        {26, u"5000"_s, "26g B"},
        {55, QString(), "no property C"},
        {57, u"120000"_s, "line 30"},
        {58, u"15000"_s, "line 31"},
        {59, u"105000"_s, "line 32"},
        {60, QString(), "Part IV: the module holds none of it"},
    };
    ExpectFedSlots(page2);
}

// The page count is the number of properties over four, rounded up: 0 properties give no page and
// 9 give 3. The last page's title names one property, since it holds only one.
TEST_F(Form4797Print, MorePartIIIPropertiesThanAPageHoldsTakeMorePagesNoneDropped)
{
    const struct {
        int Properties;
        QStringList Pages;
    } cases[] = {
        {0, {}},
        {4, {u"Form 4797 p2 - Properties A-D"_s}},
        {9, {u"Form 4797 p2 - Properties A-D"_s, u"Form 4797 p2 - Properties E-H"_s, u"Form 4797 p2 - Property I"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Properties);
        Dm4797->so4797Sch->Clear();
        for (int k = 0; k < c.Properties; ++k)
            Sale(u"Machine %1"_s.arg(k + 1), u"01/01/18"_s, u"06/01/24"_s, u"9000"_s, u"10000"_s, u"8000"_s, QString(),
                 u"45"_s);
        Dm4797->Calc4797();
        TfiList::GetInstance().SetupPrinting(false);
        EXPECT_EQ(PrintPrepare4797p2(), int(c.Pages.size()));
        EXPECT_EQ(TfiList::GetInstance().TempDescriptions(), c.Pages);
    }
    // The last page holds the ninth property; the summary is on the first only.
    PrintPage2(2);
    EXPECT_EQ(Slot(53), u"I"_s);
    EXPECT_EQ(Slot(1), u"Machine 9"_s);
    EXPECT_EQ(Slot(57), QString());
    PrintPage2(0);
    // Each machine: 10000 cost less 8000 depreciation is 2000, so a 9000 sale gains 7000; nine of
    // them give 63000.
    EXPECT_EQ(Slot(57), u"63000"_s) << "line 30 adds all nine properties";
    // A PageParam past the last prepared page throws instead of printing an empty page.
    EXPECT_ANY_THROW(PrintPage2(3));
    // Every form printing: a blank page 2 without any property.
    Dm4797->so4797Sch->Clear();
    Dm4797->Calc4797();
    TfiList::GetInstance().SetupPrinting(false);
    // With no property, blankWhenNone still adds one page, and printing it does not throw.
    EXPECT_EQ(PrintPrepare4797p2({}, true), 1);
    EXPECT_NO_THROW(PrintPage2(0));
}

TEST_F(Form4797Print, SalesPastPageOnesRoomGoToTheStatement)
{
    for (int k = 0; k < 4; ++k)
        Sale(u"Lot %1"_s.arg(k + 1), u"01/01/15"_s, u"06/01/24"_s, u"1000"_s, u"500"_s, QString());
    Dm4797->Calc4797();
    EXPECT_EQ(PrintPrepare4797SupplementalSchs(), 0) << "four sales fit on line 2";
    Sale(u"Lot 5"_s, u"01/01/15"_s, u"06/01/24"_s, u"1000"_s, u"500"_s, QString());
    Dm4797->Calc4797();
    TfiList::GetInstance().SetupPrinting(false);
    EXPECT_EQ(PrintPrepare4797SupplementalSchs(), 1);
    EXPECT_EQ(TfiList::GetInstance().Descriptions(), QStringList{u"4797 Supp Schs p1"_s});
}

TEST_F(Form4797Print, BothPagesBindEveryElementAndLayOutCleanly)
{
    for (const QString& name : {u"TFmz47971"_s, u"TFmz47972"_s}) {
        // The probe builds the page from its class name and lists any element it cannot bind or
        // lay out; both pages must yield an empty list.
        const TFedPageProbe probe(name);
        ASSERT_NE(probe.Page, nullptr) << name.toStdString();
        EXPECT_EQ(probe.Problems(), QStringList()) << name.toStdString();
    }
}

}  // namespace
