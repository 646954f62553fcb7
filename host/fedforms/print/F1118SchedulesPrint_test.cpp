// Form 1118's Schedules H, I and L: which pages their preparations add for
// what the module holds, the slots each page's print event fills, the
// method boxes of Schedule H Part II, and how the pages read.
#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/F1118SchHPrint.h"
#include "host/fedforms/print/F1118SchIPrint.h"
#include "host/fedforms/print/F1118SchLPrint.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/app/print/PrintList.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/print/PrintElements.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class F1118SchedulesPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Wipe();
        // Schedule I's limitation takes the rate of the return's year.
        FYear = DmFed->ReturnYear;
        DmFed->ReturnYear = 2024;
    }
    void TearDown() override
    {
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
        Wipe();
        DmFed->ReturnYear = FYear;
    }
    // The federal forms live as long as the test program: each test starts
    // from an empty 1118.
    static void Wipe()
    {
        TDm1118& f = *Dm1118;
        for (TCalcSchedule* t : {f.so1118, f.so1118Corp, f.so1118SchHPart1, f.so1118SchHPart2, f.so1118SchL})
            t->Clear();
        f.ce1118SchHPart2Method->SetText(QString());
    }
    static int AddForm(const QString& category, const QString& country = {})
    {
        const int row = Dm1118->so1118->AddRow();
        Dm1118->so1118->GetSchItem(row, u"Category")->SetText(category);
        Dm1118->so1118->GetSchItem(row, u"CategoryCountry")->SetText(country);
        return row;
    }
    static void Set(TCalcSchedule* t, int row, const char16_t* column, const QString& text)
    {
        t->GetSchItem(row, column)->SetText(text);
    }
    static int Record(TCalcSchedule* t, const QString& id)
    {
        const int row = t->AddRow();
        Set(t, row, u"ID", id);
        return row;
    }
    // The pages a preparation adds: description is the same for all, so
    // their classes in order.
    static QStringList Classes(const std::vector<TQoformInfo*>& pages)
    {
        QStringList classes;
        for (TQoformInfo* page : pages)
            classes << page->GetFormClass();
        return classes;
    }
    // Prints the page: a slot the page before left does not survive.
    void Print(TQoformInfo* page)
    {
        PutSlot(1, u"left over"_s);
        PutSlot(250, u"left over"_s);
        page->DoOnPrint();
    }
    TFedFormsBed Bed;
    int FYear = 0;
};

TEST_F(F1118SchedulesPrintTest, EveryPageBindsAndReadsWithoutOverlap)
{
    for (const char16_t* name :
         {u"TFmz1118SchHPart1p1", u"TFmz1118SchHPart1p2", u"TFmz1118SchHPart1p3", u"TFmz1118SchHPart2",
          u"TFmz1118SchHPart3", u"TFmz1118SchI1", u"TFmz1118SchI2", u"TFmz1118SchL1", u"TFmz1118SchL2",
          u"TFmz1118SchL3", u"TFmz1118SchL4"}) {
        const QString className = QString::fromUtf16(name);
        SCOPED_TRACE(className.toStdString());
        TFedPageProbe probe(className);
        ASSERT_TRUE(probe.Page);
        EXPECT_EQ(probe.Problems().join(u"\n").toStdString(), "");
    }
    // The one-page blank Schedule L is gone for its three pages.
    EXPECT_FALSE(FedPrintClassNames().contains(u"TFmz1118SchL"_s));
}

// ---- Schedule H

TEST_F(F1118SchedulesPrintTest, ScheduleHPartIIMarksTheMethodBoxByTheExactWord)
{
    TFedPageProbe probe(u"TFmz1118SchHPart2"_s);
    ASSERT_TRUE(probe.Page);
    const TQoElement* tax = probe.Page->findChild<TQoElement*>(u"cbMethodTax"_s);
    const TQoElement* alt = probe.Page->findChild<TQoElement*>(u"cbMethodAlt"_s);
    ASSERT_TRUE(tax && alt);
    for (const TQoElement* box : {tax, alt}) {
        EXPECT_EQ(box->CalcNm, u"Dm1118.ce1118SchHPart2Method"_s);
        EXPECT_EQ(box->BoolPrint, bpXTrue);
        ASSERT_TRUE(box->OnPrintX);
    }
    const struct {
        const char16_t* Method;
        bool Tax, Alt;
    } cases[] = {{u"Tax", true, false}, {u"Alt", false, true}, {u"tax", false, false}, {u"ALT", false, false},
                 {u"Tax ", false, false}, {u"", false, false},  {u"Y", false, false}};
    TCalcElement* method = Dm1118->ce1118SchHPart2Method;
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Method).toStdString());
        method->SetText(QString::fromUtf16(c.Method));
        EXPECT_EQ(tax->PrintText(method), c.Tax ? u"X"_s : QString());
        EXPECT_EQ(alt->PrintText(method), c.Alt ? u"X"_s : QString());
    }
    // Printed: one X, in the alternative box.
    method->SetText(u"Alt"_s);
    probe.Print();
    EXPECT_EQ(probe.Text().split(u' ', Qt::SkipEmptyParts).count(u"X"_s), 1);
    EXPECT_TRUE(probe.Text().contains(u"Alternative tax book value"_s));
}

TEST_F(F1118SchedulesPrintTest, ScheduleHPrintsOnlyThePartsThatHoldSomething)
{
    EXPECT_TRUE(PreparedPages([] { PrintPrepare1118SchH(false); }).empty());
    EXPECT_EQ(Classes(PreparedPages([] { PrintPrepare1118SchH(true); })),
              QStringList({u"TFmz1118SchHPart1p1"_s, u"TFmz1118SchHPart1p2"_s, u"TFmz1118SchHPart1p3"_s,
                           u"TFmz1118SchHPart2"_s, u"TFmz1118SchHPart3"_s}));
    // The method alone makes Part II; a Part III column alone Part III.
    Dm1118->ce1118SchHPart2Method->SetText(u"Tax"_s);
    EXPECT_EQ(Classes(PreparedPages([] { PrintPrepare1118SchH(false); })), QStringList({u"TFmz1118SchHPart2"_s}));
    Set(Dm1118->so1118SchHPart2, Record(Dm1118->so1118SchHPart2, u"Total"_s), u"Amort", u"500"_s);
    EXPECT_EQ(Classes(PreparedPages([] { PrintPrepare1118SchH(false); })),
              QStringList({u"TFmz1118SchHPart2"_s, u"TFmz1118SchHPart3"_s}));
}

TEST_F(F1118SchedulesPrintTest, ScheduleHPartIFillsEachProductLineAndTheTotalsColumn)
{
    TDm1118& f = *Dm1118;
    AddForm(u"GEN"_s);
    AddForm(u"PAS"_s);
    // Three product lines: the third goes on a second set of Part I pages.
    const struct {
        const char16_t *SIC, *World, *Receipts, *GenReceipts;
    } lines[] = {{u"3571", u"10000", u"400000", u"100000"},
                 {u"7372", u"2000", u"100000", u""},
                 {u"2834", u"600", u"60000", u"30000"}};
    for (const auto& line : lines) {
        const int row = f.so1118SchHPart1->AddRow();
        Set(f.so1118SchHPart1, row, u"SIC", QString::fromUtf16(line.SIC));
        f.clcSchHPart1->CreateAllRecords(row);
        TCalcSchedule* recs = f.GetsoSchHPart1Recs(row);
        Set(recs, f.clcSchHPart1->FindID(row, u"Worldwide"_s), u"RandE", QString::fromUtf16(line.World));
        Set(recs, f.clcSchHPart1->FindID(row, u"Worldwide"_s), u"Receipts", QString::fromUtf16(line.Receipts));
        Set(recs, f.clcSchHPart1->FindID(row, u"FrgnSrcTpGross-GEN"_s), u"Receipts",
            QString::fromUtf16(line.GenReceipts));
    }
    f.CalculateAllSchedules();
    const std::vector<TQoformInfo*> pages = PreparedPages([] { PrintPrepare1118SchH(false); });
    ASSERT_EQ(Classes(pages), QStringList({u"TFmz1118SchHPart1p1"_s, u"TFmz1118SchHPart1p2"_s,
                                           u"TFmz1118SchHPart1p3"_s, u"TFmz1118SchHPart1p1"_s,
                                           u"TFmz1118SchHPart1p2"_s, u"TFmz1118SchHPart1p3"_s}));
    for (TQoformInfo* page : pages)
        EXPECT_EQ(page->Description, u"Form 1118 Sch H"_s);

    // Page 1 of the first set: lines A and B side by side, column (b) the
    // three lines' deductions. Row r's cells are 10 (r + 1) + 1 to 7.
    Print(pages[0]);
    const TFedSlotCase first[] = {
        {1, u"3571"_s, "line A's SIC code"},
        {2, u"7372"_s, "line B's SIC code"},
        {11, QString(), "line 1 A: no gross intangible income given"},
        {12, u"400000"_s, "line 1 A receipts"},
        {13, u"10000"_s, "line 1 A R&E"},
        {15, u"100000"_s, "line 1 B receipts"},
        {16, u"2000"_s, "line 1 B R&E"},
        {17, u"12600"_s, "line 1 (b): every product line's R&E"},
        {31, QString(), "line 2b has no receipts column"},
        {33, u"5000"_s, "line 2b A: half to foreign source"},
        {43, u"5000"_s, "line 3 A"},
        {250, QString(), "the slot the page before left"},
    };
    ExpectFedSlots(first);
    // Page 2: 6a and 6b, seven rows each, from row 0.
    Print(pages[1]);
    const TFedSlotCase categories[] = {
        {3, u"PAS"_s, "6a's code: the categories in the order of their codes"},
        {4, u"GEN"_s, "6b's code"},
        {5, QString(), "no third block on page 2"},
        {12, QString(), "6a(1) A: no receipts for PAS"},
        {82, u"100000"_s, "6b(1) A receipts"},
        {84, QString(), "6b(1) B: nothing entered"},
        {123, u"1250"_s, "6b(5) A: a quarter of line 3"},
        {143, u"1250"_s, "6b(7) A"},
        {147, u"1400"_s, "6b(7) (b): lines A and C"},
    };
    ExpectFedSlots(categories);
    // Page 1 of the second set: line C alone, no column (b).
    Print(pages[3]);
    const TFedSlotCase second[] = {
        {1, u"2834"_s, "line C's SIC code"},
        {2, QString(), "no fourth product line"},
        {13, u"600"_s, "line 1 C R&E"},
        {17, QString(), "column (b) only on the first set"},
    };
    ExpectFedSlots(second);
    // Page 3 of the first set: no category left for 6c to 6e, line 7 the total.
    Print(pages[2]);
    EXPECT_EQ(Bed.Slot(3), QString());
    EXPECT_EQ(Bed.Slot(10 * (21 + 1) + 3), u"1250"_s) << "line 7 A";
}

TEST_F(F1118SchedulesPrintTest, ScheduleHPartsIIAndIIIPutFiveGroupingsACopyAndUSSourceLast)
{
    TDm1118& f = *Dm1118;
    const QString categories[] = {u"951A"_s, u"FB"_s, u"PAS"_s, u"GEN"_s, u"901j"_s, u"RBT GEN"_s};
    for (const QString& category : categories)
        AddForm(category, category == u"901j"_s || category.startsWith(u"RBT"_s) ? u"CU"_s : QString());
    f.clcSchHPart2->CreateAllRecords();
    TCalcSchedule* t = f.so1118SchHPart2;
    Set(t, f.clcSchHPart2->FindID(u"Total"_s), u"AvgValueNonFi", u"900000"_s);
    Set(t, f.clcSchHPart2->FindID(u"Total"_s), u"InterestNonFi", u"30000"_s);
    Set(t, f.clcSchHPart2->FindID(u"Total"_s), u"Stewardship", u"1000"_s);
    Set(t, f.clcSchHPart2->FindID(u"Total"_s), u"CompExpense", u"8000"_s);
    Set(t, f.clcSchHPart2->FindID(u"Sec245A-GEN"_s), u"InterestNonFi", u"700"_s);
    Set(t, f.clcSchHPart2->FindID(u"Other-GEN"_s), u"InterestNonFi", u"2300"_s);
    Set(t, f.clcSchHPart2->FindID(u"Sec245A-GEN"_s), u"CompExpense", u"40"_s);
    Set(t, f.clcSchHPart2->FindID(u"Other-RBT GEN - CU"_s), u"InterestFinan", u"90"_s);
    Set(t, f.clcSchHPart2->FindID(u"Other-US Src"_s), u"InterestNonFi", u"20000"_s);
    Set(t, f.clcSchHPart2->FindID(u"Other-US Src"_s), u"Amort", u"75"_s);
    f.CalculateAllSchedules();
    const std::vector<TQoformInfo*> pages = PreparedPages([] { PrintPrepare1118SchH(false); });
    ASSERT_EQ(Classes(pages), QStringList({u"TFmz1118SchHPart2"_s, u"TFmz1118SchHPart2"_s, u"TFmz1118SchHPart3"_s,
                                           u"TFmz1118SchHPart3"_s}));
    // Part II: rows 1a, b, c, d, 2, then a(1) .. f(3) from row 5; row r's
    // columns (a)(i) .. (f) in 10 (r + 1) + 1 .. 8.
    Print(pages[0]);
    const TFedSlotCase part2[] = {
        {1, u"951A"_s, "line a's code"},
        {4, u"GEN"_s, "line d's code"},
        {5, u"901j - CU"_s, "line e's code, with its country"},
        {11, u"900000"_s, "1a (a)(i)"},
        {13, u"30000"_s, "1a (b)(iii)"},
        {18, u"31000"_s, "1a (f): the deductions, not the assets"},
        {51, u"900000"_s, "2 (a)(i): nothing taken off"},
        {10 * (5 + 9 + 1) + 3, u"700"_s, "d(1) (b)(iii)"},
        {10 * (5 + 9 + 1) + 8, u"700"_s, "d(1) (f)"},
        {10 * (5 + 11 + 1) + 8, u"3000"_s, "d(3) (f)"},
        {10 * (5 + 16 + 1) + 3, QString(), "U.S. source only on the last copy"},
    };
    ExpectFedSlots(part2);
    Print(pages[1]);
    const TFedSlotCase part2Next[] = {
        {1, u"RBT GEN - CU"_s, "the sixth grouping, line a of the second copy"},
        {2, QString(), "no seventh"},
        {11, QString(), "line 1a only on the first copy"},
        {10 * (5 + 1 + 1) + 4, u"90"_s, "a(2) (b)(iv)"},
        {10 * (5 + 16 + 1) + 3, u"20000"_s, "f(2) (b)(iii): U.S. source"},
    };
    ExpectFedSlots(part2Next);
    // Part III: row 0 line 1, then a(1) .. f(3); (f) on the (1) rows, (g) on the others.
    Print(pages[2]);
    const TFedSlotCase part3[] = {
        {11, u"8000"_s, "line 1 (a)"},
        {17, u"8000"_s, "line 1 (g)"},
        {16, QString(), "line 1 has no (f)"},
        {10 * (1 + 9 + 1) + 1, u"40"_s, "d(1) (a)"},
        {10 * (1 + 9 + 1) + 6, u"40"_s, "d(1) (f)"},
        {10 * (1 + 9 + 1) + 7, QString(), "d(1) has no (g)"},
    };
    ExpectFedSlots(part3);
    Print(pages[3]);
    EXPECT_EQ(Bed.Slot(10 * (1 + 16 + 1) + 2), u"75"_s) << "f(2) (b), U.S. source, on the last copy";
    EXPECT_EQ(Bed.Slot(10 * (1 + 16 + 1) + 7), u"75"_s) << "f(2) (g)";
}

// ---- Schedule I

TEST_F(F1118SchedulesPrintTest, ScheduleIPrintsPerCategoryAndContinuesPartI)
{
    TDm1118& f = *Dm1118;
    EXPECT_TRUE(PreparedPages([] { PrintPrepare1118SchI(false); }).empty());
    EXPECT_EQ(Classes(PreparedPages([] { PrintPrepare1118SchI(true); })),
              QStringList({u"TFmz1118SchI1"_s, u"TFmz1118SchI2"_s}));
    AddForm(u"GEN"_s);
    const int pas = AddForm(u"PAS"_s);
    const int corp = f.so1118Corp->AddRow();
    Set(f.so1118Corp, corp, u"ID", u"7"_s);
    Set(f.so1118Corp, corp, u"Name", u"Nordsee Bohr GmbH"_s);
    Set(f.so1118Corp, corp, u"RefIDNum", u"DE-44"_s);
    // Fifteen rows: a page of fourteen and a second with the last and the totals.
    TCalcSchedule* schI = f.GetsoSchI(pas);
    for (int i = 0; i < 15; ++i) {
        const int row = schI->AddRow();
        if (i == 0)
            Set(schI, row, u"CorpID", u"7"_s);
        else
            Set(schI, row, u"SingleLineCode", u"C"_s + QString::number(i));
        Set(schI, row, u"ExtractionInc", u"1000"_s);
        Set(schI, row, u"PaidOrAccrued", u"300"_s);
    }
    f.so1118->GetSchItem(pas, u"SchIFrgnTaxCO")->SetText(u"50"_s);
    f.CalculateAllSchedules();
    const std::vector<TQoformInfo*> pages = PreparedPages([] { PrintPrepare1118SchI(false); });
    ASSERT_EQ(Classes(pages), QStringList({u"TFmz1118SchI1"_s, u"TFmz1118SchI1"_s, u"TFmz1118SchI2"_s}));
    EXPECT_TRUE(pages[0]->Hint.contains(u"PAS"_s));
    // Row k: name 13 k + 10, amounts 13 k + 11 .. 22; totals row 14.
    Print(pages[0]);
    const TFedSlotCase first[] = {
        {1, u"PAS"_s, "the category"},
        {10, u"Nordsee Bohr GmbH (DE-44)"_s, "row 1: the corporation by name and reference ID"},
        {11, u"1000"_s, "row 1 extraction income"},
        {13 * 13 + 10, u"C13"_s, "row 14: single-line code"},
        {13 * 14 + 10, QString(), "no totals before the last copy"},
    };
    ExpectFedSlots(first);
    Print(pages[1]);
    const TFedSlotCase last[] = {
        {10, u"C14"_s, "the fifteenth row on the second copy"},
        {23, QString(), "nothing after it"},
        {13 * 14 + 10, u"Totals"_s, "the totals row"},
        {13 * 14 + 11, u"15000"_s, "total extraction income"},
        {13 * 14 + 22, u"4500"_s, "total column 5(c)"},
    };
    ExpectFedSlots(last);
    EXPECT_EQ(f.so1118->Current(), pas);
    // Parts II and III: 4 is 21 % of 15,000; the 4,500 of taxes over it by 1,350.
    Print(pages[2]);
    const TFedSlotCase parts[] = {
        {1, u"15000"_s, "II 1"}, {2, QString(), "II 2: none entered"}, {4, u"3150"_s, "II 4"},
        {5, u"4500"_s, "II 5"},  {6, u"1350"_s, "II 6"},              {7, u"0"_s, "III 1"},
        {8, u"50"_s, "III 2"},
    };
    ExpectFedSlots(parts);
}

// ---- Schedule L

TEST_F(F1118SchedulesPrintTest, ScheduleLPrintsEachCategorysRecordsThreeAPage)
{
    TDm1118& f = *Dm1118;
    EXPECT_TRUE(PreparedPages([] { PrintPrepare1118SchL(false); }).empty());
    EXPECT_EQ(Classes(PreparedPages([] { PrintPrepare1118SchL(true); })),
              QStringList({u"TFmz1118SchL1"_s, u"TFmz1118SchL2"_s, u"TFmz1118SchL3"_s, u"TFmz1118SchL4"_s}));
    AddForm(u"GEN"_s);
    AddForm(u"901j"_s, u"CU"_s);
    const int corp = f.so1118Corp->AddRow();
    Set(f.so1118Corp, corp, u"ID", u"3"_s);
    Set(f.so1118Corp, corp, u"Name", u"Andes Cobre SA"_s);
    Set(f.so1118Corp, corp, u"EIN", u"98-7654321"_s);
    // Schedule L of 901j kept before GEN's: printed in the order of the 1118s.
    const int cuba = f.so1118SchL->AddRow();
    Set(f.so1118SchL, cuba, u"Category", u"901j"_s);
    Set(f.so1118SchL, cuba, u"CategoryCountry", u"CU"_s);
    Set(f.so1118SchL, cuba, u"Sec19055e", u"Y"_s);
    const int gen = f.so1118SchL->AddRow();
    Set(f.so1118SchL, gen, u"Category", u"GEN"_s);
    TCalcSchedule* inc = f.Getso1118SchLIncrease(gen);
    for (int i = 0; i < 4; ++i) {
        const int row = inc->AddRow();
        Set(inc, row, u"CorpID", u"3"_s);
        Set(inc, row, u"BackYear", u"2021"_s);
        Set(inc, row, u"OwnerRefID", u"R-1"_s);
        Set(inc, row, u"AddlTaxLocal", QString::number(1000 * (i + 1)));
        Set(inc, row, u"LocalConvRate", u"2"_s);
        Set(inc, row, u"ReturnAmt", u"100"_s);
        Set(inc, row, u"Sec954", i == 1 ? u"Y"_s : QString());
    }
    TCalcSchedule* dec = f.Getso1118SchLDecrease(cuba);
    const int refund = dec->AddRow();
    Set(dec, refund, u"RefundedLocal", u"120"_s);
    Set(dec, refund, u"LocalConvRate", u"2"_s);
    Set(dec, refund, u"ReturnAmt", u"200"_s);
    Set(dec, refund, u"TwoYear", u"Y"_s);
    TCalcSchedule* changes = f.Getso1118SchLChanges(gen);
    const int year = changes->AddRow();
    Set(changes, year, u"BackYear", u"2021"_s);
    Tclc1118SchLChanges(changes).CreateAllTaxTypes(year);
    TCalcSchedule* types = f.GetsoSchLTaxTypes(changes, year);
    Tclc1118SchLChanges clc(changes);
    Set(types, clc.FindTaxType(year, u"901"_s), u"Redetermined", u"2500"_s);
    Set(types, clc.FindTaxType(year, u"901"_s), u"Return", u"2000"_s);
    Set(types, clc.FindTaxType(year, u"US"_s), u"Redetermined", u"-300"_s);
    f.CalculateAllSchedules();

    const std::vector<TQoformInfo*> pages = PreparedPages([] { PrintPrepare1118SchL(false); });
    ASSERT_EQ(Classes(pages), QStringList({u"TFmz1118SchL1"_s, u"TFmz1118SchL1"_s, u"TFmz1118SchL3"_s,
                                           u"TFmz1118SchL2"_s}));
    EXPECT_TRUE(pages[0]->Hint.contains(u"GEN"_s));
    EXPECT_TRUE(pages[3]->Hint.contains(u"901j - CU"_s));
    // Record j, line i (from 0: 1, 2a, 2b, 2c, 2d, 3 .. 14) in 10 + 20 j + i.
    Print(pages[0]);
    const TFedSlotCase first[] = {
        {1, u"GEN"_s, "a: the category"},
        {2, QString(), "b: no sanctioned country for GEN"},
        {4, u"N"_s, "d: no election"},
        {10, u"2021"_s, "A line 1"},
        {11, u"Andes Cobre SA"_s, "A line 2a: the corporation's name"},
        {12, u"98-7654321"_s, "A line 2b: its EIN"},
        {14, u"R-1"_s, "A line 2d: the reference ID without an EIN"},
        {19, u"1000"_s, "A line 7"},
        {22, u"500"_s, "A line 10: 1,000 at 2 to the dollar"},
        {24, u"600"_s, "A line 12"},
        {26, u"N"_s, "A line 14"},
        {30 + 16, u"Y"_s, "B line 14"},
        {50 + 9, u"3000"_s, "C line 7"},
    };
    ExpectFedSlots(first);
    Print(pages[1]);
    EXPECT_EQ(Bed.Slot(10 + 9), u"4000"_s) << "the fourth record, A of the second copy";
    EXPECT_EQ(Bed.Slot(30), QString()) << "nothing in B";
    // Page 3: Part III's 901 row, Part IV's U.S. tax row.
    Print(pages[2]);
    const TFedSlotCase third[] = {
        {10, u"2021"_s, "III back year"}, {11, u"901"_s, "III tax type"}, {12, u"2500"_s, "III redetermined"},
        {13, u"2000"_s, "III reported"},  {14, u"500"_s, "III difference"}, {15, QString(), "one change in III"},
        {101, u"US"_s, "IV tax type"},    {104, u"-300"_s, "IV difference"},
    };
    ExpectFedSlots(third);
    // The 901j category's decrease with its two-year rule and election.
    Print(pages[3]);
    const TFedSlotCase decrease[] = {
        {1, u"901j"_s, "a"}, {2, u"CU"_s, "b: the sanctioned country"}, {3, QString(), "c"},
        {4, u"Y"_s, "d: the election"}, {22, u"60"_s, "A line 10"}, {24, u"140"_s, "A line 12"},
        {25, u"Y"_s, "A line 13: the two-year rule"},
    };
    ExpectFedSlots(decrease);
}

// Part V prints each contested tax a row, eight a page, its payor by the
// corporation's name; a row with nothing in it is none, and the contested
// taxes alone print the category's Schedule L.
TEST_F(F1118SchedulesPrintTest, ScheduleLPartVPrintsEachContestedTax)
{
    TDm1118& f = *Dm1118;
    const int corp = f.so1118Corp->AddRow();
    Set(f.so1118Corp, corp, u"ID", u"3"_s);
    Set(f.so1118Corp, corp, u"Name", u"Andes Cobre SA"_s);
    const int gen = f.so1118SchL->AddRow();
    Set(f.so1118SchL, gen, u"Category", u"GEN"_s);
    TCalcSchedule* contested = f.Getso1118SchLContested(gen);
    contested->AddRow();  // started, nothing entered
    for (int i = 0; i < 9; ++i) {
        const int row = contested->AddRow();
        Set(contested, row, u"BackYear", u"12/31/2023"_s);
        Set(contested, row, u"CorpID", u"3"_s);
        Set(contested, row, u"RefID", u"CL-"_s + QString::number(i + 1));
        Set(contested, row, u"Country", u"CI"_s);
        Set(contested, row, u"Claimed", QString::number(1000 * (i + 1)));
        Set(contested, row, i == 0 ? u"Resolved" : u"Ongoing", u"Y"_s);
        if (i == 0) {
            Set(contested, row, u"ResolvedDate", u"06/30/2025"_s);
            Set(contested, row, u"Refund", u"-400"_s);
        }
    }
    const std::vector<TQoformInfo*> pages = PreparedPages([] { PrintPrepare1118SchL(false); });
    ASSERT_EQ(Classes(pages), QStringList({u"TFmz1118SchL4"_s, u"TFmz1118SchL4"_s}));
    // Row k, column c (from 0: lines 1 to 9) in 10 + 10 k + c.
    Print(pages[0]);
    const TFedSlotCase first[] = {
        {1, u"GEN"_s, "a"},
        {10, u"12/31/2023"_s, "(i) line 1"},
        {11, u"Andes Cobre SA"_s, "(i) line 2: the payor's name"},
        {12, u"CL-1"_s, "(i) line 3"},
        {13, u"CI"_s, "(i) line 4"},
        {14, u"1000"_s, "(i) line 5"},
        {15, u"N"_s, "(i) line 6"},
        {16, u"Y"_s, "(i) line 7"},
        {17, u"06/30/2025"_s, "(i) line 8"},
        {18, u"-400"_s, "(i) line 9"},
        {20 + 5, u"Y"_s, "(ii) line 6"},
        {80 + 4, u"8000"_s, "(viii) line 5"},
    };
    ExpectFedSlots(first);
    Print(pages[1]);
    EXPECT_EQ(Bed.Slot(14), u"9000"_s) << "the ninth on the second copy";
    EXPECT_EQ(Bed.Slot(24), QString());
}

TEST_F(F1118SchedulesPrintTest, PagesPrintWhatTheirSlotsHold)
{
    TFedPageProbe probe(u"TFmz1118SchL1"_s);
    ASSERT_TRUE(probe.Page);
    PutSlot(1, u"PAS"_s);
    PutSlot(11, u"Andes Cobre SA"_s);
    PutSlot(22, u"1234567"_s);
    PutBool(26, true);
    probe.Print();
    EXPECT_EQ(probe.ValueOf(TFmzPage::Slot(1)), u"PAS"_s);
    EXPECT_EQ(probe.ValueOf(TFmzPage::Slot(11)), u"Andes Cobre SA"_s);
    EXPECT_EQ(probe.ValueOf(TFmzPage::Slot(22)), u"1,234,567"_s);
    EXPECT_EQ(probe.ValueOf(TFmzPage::Slot(26)), u"X"_s);
    EXPECT_TRUE(probe.Text().contains(u"Increase in Amount of Foreign Taxes Accrued"_s));
}

}  // namespace
