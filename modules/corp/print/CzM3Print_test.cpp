// Schedule M-3's three printed parts and Form 8879-C: what the print events
// put in which slot under which answers, that every slot filled has its
// place on the page, the pages' maps onto the IRS's form, and a return's
// Part II printed on the IRS's page.
#include "modules/corp/print/CzM3Print.h"

#include "host/fedforms/print/FedPageProbe_fixture.h"

#include "host/app/DmCommon.h"
#include "host/app/print/OfficialPdf.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/DmSchM3.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/print/OfficialForm.h"
#include "host/runtime/print/PrintPage.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace Qt::StringLiterals;

namespace {

QString CzM3Test_Slot(int n) { return u"DmCommon.cePrint"_s + QString::number(n); }

template <class TPage>
std::unique_ptr<TPage> CzM3Test_Page(const char16_t* name)
{
    auto page = std::make_unique<TPage>();
    page->setObjectName(QString::fromUtf16(name));
    return page;
}

const TQoElement* CzM3Test_ElementOf(const TPrintPageForm& page, const QString& calc, int nth = 0)
{
    for (const TQoElement* element : page.Elements())
        if (element->CalcNm.compare(calc, Qt::CaseInsensitive) == 0 && nth-- == 0)
            return element;
    return nullptr;
}

// The print slots a page reads.
std::set<int> CzM3Test_PageSlots(const TPrintPageForm& page)
{
    std::set<int> slots;
    for (const TQoElement* element : page.Elements())
        if (element->CalcNm.startsWith(u"DmCommon.cePrint"_s, Qt::CaseInsensitive))
            slots.insert(element->CalcNm.mid(16).toInt());
    return slots;
}

// The print slots holding something.
std::set<int> CzM3Test_FilledSlots()
{
    std::set<int> slots;
    for (int n = 1; n <= 272; ++n)
        if (!DmCommon->cePrint(n)->Text().isEmpty())
            slots.insert(n);
    return slots;
}

std::set<int> CzM3Test_Range(std::initializer_list<std::pair<int, int>> ranges)
{
    std::set<int> slots;
    for (const auto& [from, to] : ranges)
        for (int n = from; n <= to; ++n)
            slots.insert(n);
    return slots;
}

QString CzM3Test_Join(const std::set<int>& slots)
{
    QStringList list;
    for (int n : slots)
        list << QString::number(n);
    return list.join(u' ');
}

// ---------------------------------------------------------------- Part I

class CzM3Part1Print : public ::testing::Test {
protected:
    TCorpPageBed Bed{u"CONTINEN"_s};
    TDmCClc& C = *DmCClc;
    QString Slot(int n) const { return DmCommon->cePrint(n)->Text(); }

    // Every entry of the part, each one of its own.
    void EnterAll(const char16_t* tenK, const char16_t* audited, const char16_t* statement)
    {
        C.ceM31FileSEC10K->SetText(QString::fromUtf16(tenK));
        C.ceM31AuditedIncome->SetText(QString::fromUtf16(audited));
        C.ceM31IncomeStatement->SetText(QString::fromUtf16(statement));
        C.ceM31IncomeStartDate->SetText(u"01/01/2024"_s);
        C.ceM31IncomeEndDate->SetText(u"12/31/2024"_s);
        C.ceM31IncomeRestated->SetText(u"N"_s);
        C.ceM31PriorRestated->SetText(u"Y"_s);
        C.ceM31PubliclyTraded->SetText(u"Y"_s);
        C.ceM31StockSymbol->SetText(u"CNTL"_s);
        C.ceM31Cusip->SetText(u"123456789"_s);
        C.ceM31StatementIncome->SetText(u"4100000"_s);
        C.ceM31StmtIncAcctMeth->SetText(u"Other"_s);
        C.ceM31StmtIncAcctMethOther->SetText(u"Regulatory"_s);
        C.ceM31DivAdj->SetText(u"-1900"_s);
        C.ceM31AcctAdj->SetText(u"2000"_s);
        C.ceM31CorpTotal->SetText(u"2400"_s);
        TDmSchM3& m3 = *DmSchM3;
        const std::pair<TCalcElement*, const char16_t*> amounts[] = {
            {m3.ceM31ForeignGain, u"1100"},      {m3.ceM31ForeignLoss, u"1200"},   {m3.ceM31USGain, u"1300"},
            {m3.ceM31USLoss, u"1400"},           {m3.ceM31ForeignDisregarded, u"1500"},
            {m3.ceM31Disregarded, u"1600"},      {m3.ceM31EliminationAdj, u"1700"},
            {m3.ceM31StatementAdj, u"1800"},     {m3.ceM31OtherAdjSch, u"2100"},
        };
        for (const auto& [element, text] : amounts)
            element->SetText(QString::fromUtf16(text));
    }
};

TEST_F(CzM3Part1Print, TheAnswersOfLine1DecideWhatPrints)
{
    const std::set<int> always = {19, 20, 21, 22, 23};
    const std::set<int> statement = CzM3Test_Range({{3, 18}, {24, 24}});
    struct Case {
        const char16_t *What, *TenK, *Audited, *Statement;
        // The answers line 1b and 1c print ("" for none), and whether the
        // statement's lines 2a to 10 print.
        const char16_t *Slot1, *Slot2;
        bool Lines2To10;
    };
    const Case cases[] = {
        {u"no income statement at all", u"N", u"N", u"N", u"N", u"N", false},
        {u"a 10-K skips lines 1b and 1c", u"Y", u"N", u"N", u"", u"", true},
        {u"a 10-K whatever else was answered", u"Y", u"Y", u"Y", u"", u"", true},
        {u"an audited statement skips line 1c", u"N", u"Y", u"N", u"Y", u"", true},
        {u"an unaudited statement", u"N", u"N", u"Y", u"N", u"Y", true},
        {u"line 1 unanswered", u"", u"", u"", u"", u"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.What).toStdString());
        EnterAll(c.TenK, c.Audited, c.Statement);
        DmCommon->cePrint(40)->SetText(u"left by another page"_s);
        TCzM3Print::PrintM3Part1Print(nullptr);
        EXPECT_EQ(Slot(1), QString::fromUtf16(c.Slot1));
        EXPECT_EQ(Slot(2), QString::fromUtf16(c.Slot2));
        std::set<int> expected = always;
        if (c.Lines2To10)
            expected.insert(statement.begin(), statement.end());
        else
            expected.insert(10);
        if (!Slot(1).isEmpty())
            expected.insert(1);
        if (!Slot(2).isEmpty())
            expected.insert(2);
        EXPECT_EQ(CzM3Test_Join(CzM3Test_FilledSlots()), CzM3Test_Join(expected));
        EXPECT_EQ(Slot(10), u"4100000"_s) << "line 4a prints in every case";
    }

    // Each amount in the slot of its line.
    EnterAll(u"Y", u"", u"");
    TCzM3Print::PrintM3Part1Print(nullptr);
    const std::pair<int, const char16_t*> amounts[] = {{11, u"1100"}, {12, u"1200"}, {13, u"1300"}, {14, u"1400"},
                                                       {15, u"1500"}, {16, u"1600"}, {24, u"2400"}, {17, u"1700"},
                                                       {18, u"1800"}, {19, u"-1900"}, {20, u"2000"}, {21, u"2100"}};
    for (const auto& [slot, text] : amounts)
        EXPECT_EQ(Slot(slot), QString::fromUtf16(text)) << "slot " << slot;
    EXPECT_EQ(Slot(3), u"01/01/2024"_s);
    EXPECT_EQ(Slot(8), u"CNTL"_s);
    EXPECT_EQ(Slot(23), u"Regulatory"_s);
}

TEST_F(CzM3Part1Print, StockDataAndTheOtherStandardPrintOnlyWhereTheirAnswerAsksForThem)
{
    EnterAll(u"Y", u"", u"");
    C.ceM31PubliclyTraded->SetText(u"N"_s);
    C.ceM31StmtIncAcctMeth->SetText(u"GAAP"_s);
    TCzM3Print::PrintM3Part1Print(nullptr);
    EXPECT_EQ(Slot(7), u"N"_s);
    EXPECT_EQ(Slot(8), QString()) << "symbol entered before the stock was delisted";
    EXPECT_EQ(Slot(9), QString());
    EXPECT_EQ(Slot(22), u"GAAP"_s);
    EXPECT_EQ(Slot(23), QString()) << "the other standard's name belongs to \"Other\" only";
}

TEST_F(CzM3Part1Print, EachAccountingStandardMarksItsOwnBoxOnly)
{
    const std::unique_ptr<TFmCzM3p1_08> page = CzM3Test_Page<TFmCzM3p1_08>(u"TFmCzM3p1_08");
    const char16_t* boxes[] = {u"M3StdGAAP", u"M3StdIFRS", u"M3StdStatutory", u"M3StdTaxBasis", u"M3StdOther"};
    struct Case {
        const char16_t* Standard;
        int Box;  // -1: none
    };
    const Case cases[] = {{u"GAAP", 0},  {u"IFRS", 1}, {u"Statutory", 2}, {u"Tax-basis", 3},
                          {u"Other", 4}, {u"", -1},    {u"gaap", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Standard).toStdString());
        DmCommon->cePrint(22)->SetText(QString::fromUtf16(c.Standard));
        for (int i = 0; i < 5; ++i) {
            TQoElement* box = page->Element(QString::fromUtf16(boxes[i]));
            ASSERT_TRUE(box);
            EXPECT_EQ(box->CalcNm, CzM3Test_Slot(22));
            EXPECT_EQ(box->PrintText(DmCommon->cePrint(22)), i == c.Box ? u"X"_s : QString()) << i;
        }
    }
}

// ---------------------------------------------------------------- Part II

// Column j of row r (the form's column r) holds 1000 * (j + 1) + r.
void CzM3Test_FillEveryCell(TCalcSchedule& table)
{
    for (int r = 0; r < 4; ++r) {
        table.EnsureRow(r);
        for (int j = 0; j < table.Def().Count(); ++j)
            table.GetSchItem(r, j)->SetText(QString::number(1000 * (j + 1) + r));
    }
}

// A part kept as a schedule of four rows, one per column of the form.
class CzM3ScheduleTest : public ::testing::Test {
protected:
    explicit CzM3ScheduleTest(TCalcSchedule* TDmCClc::*table) : Table(*(DmCClc->*table)) {}
    TCorpPageBed Bed{u"CONTINEN"_s};
    TCalcSchedule& Table;
    QString Slot(int n) const { return DmCommon->cePrint(n)->Text(); }
    void FillEveryCell() { CzM3Test_FillEveryCell(Table); }
    QString Cell(int row, const char16_t* column) const
    {
        return Table.GetSchItem(row, QString::fromUtf16(column))->Text();
    }
};

class CzM3Part2Print : public CzM3ScheduleTest {
protected:
    CzM3Part2Print() : CzM3ScheduleTest(&TDmCClc::soM3Part2) {}
};

TEST_F(CzM3Part2Print, EachLinesColumnsGoToTheSlotsThePageReads)
{
    FillEveryCell();
    TCzM3Print::PrintM3Part2Print(nullptr);
    struct Case {
        int Slot;
        const char16_t* Column;
        int Row;
    };
    const Case copied[] = {
        {1, u"ForeignEquityMethod", 0}, {3, u"ForeignEquityMethod", 2}, {4, u"GrossForeignDiv", 0},
        {7, u"GrossForeignDiv", 3},     {8, u"QEF", 1},                 {10, u"QEF", 3},
        {115, u"Sec78GrossUp", 1},      {117, u"Sec78GrossUp", 3},      {11, u"GrossForeignDist", 0},
        {118, u"MinorityInterest", 0},  {120, u"MinorityInterest", 2},  {21, u"USpshipIncome", 0},
        {54, u"CostOfGoods", 1},        {55, u"CostOfGoods", 2},        {61, u"Sec481", 1},
        {76, u"IncomeOnSale", 0},       {79, u"GrossCapGain", 1},       {96, u"OtherDisp", 3},
        {97, u"OtherDiff", 0},          {108, u"FromPart3", 3},         {109, u"OtherNoDiff", 0},
        {110, u"OtherNoDiff", 3},       {111, u"Total", 0},             {114, u"Total", 3},
    };
    for (const Case& c : copied)
        EXPECT_EQ(Slot(c.Slot), Cell(c.Row, c.Column)) << "slot " << c.Slot;

    // Sums and the deducted cost of goods sold print as amounts.
    const auto sum = [this](int row, const char16_t* a, const char16_t* b) {
        return QString::number(AmountOf(Cell(row, a)) + AmountOf(Cell(row, b)));
    };
    EXPECT_EQ(Slot(17), sum(0, u"USDividends", u"USDividendsVoteStock"));
    EXPECT_EQ(Slot(20), sum(3, u"USDividends", u"USDividendsVoteStock"));
    EXPECT_EQ(Slot(121), sum(1, u"DisallowedCL", u"CapLossCF"));
    EXPECT_EQ(Slot(123), sum(3, u"DisallowedCL", u"CapLossCF"));
    EXPECT_EQ(Slot(53), u"-"_s + Cell(0, u"CostOfGoods"));
    EXPECT_EQ(Slot(56), u"-"_s + Cell(3, u"CostOfGoods"));

    // Every slot of 1 to 123 is written and none else: column (a) of line
    // 24 and columns (b) and (c) of line 28 have no place on the form.
    EXPECT_EQ(CzM3Test_Join(CzM3Test_FilledSlots()), CzM3Test_Join(CzM3Test_Range({{1, 123}})));
    for (const QString& shaded : {Cell(0, u"DisallowedCL"), Cell(1, u"OtherNoDiff"), Cell(0, u"QEF")})
        for (int n = 1; n <= 123; ++n)
            EXPECT_NE(Slot(n), shaded) << "slot " << n;
}

TEST_F(CzM3Part2Print, CostOfGoodsSoldIsDeductedInColumnsAAndDOnly)
{
    FillEveryCell();
    struct Case {
        int Row;
        const char16_t* Entered;
        int Slot;
        const char16_t* Printed;
    };
    const Case cases[] = {{0, u"500", 53, u"-500"}, {1, u"500", 54, u"500"}, {2, u"-75", 55, u"-75"},
                          {3, u"500", 56, u"-500"}, {0, u"", 53, u""},     {3, u"-40", 56, u"40"}};
    for (const Case& c : cases) {
        Table.GetSchItem(c.Row, u"CostOfGoods"_s)->SetText(QString::fromUtf16(c.Entered));
        TCzM3Print::PrintM3Part2Print(nullptr);
        EXPECT_EQ(Slot(c.Slot), QString::fromUtf16(c.Printed)) << "row " << c.Row << " " << QString::fromUtf16(c.Entered).toStdString();
    }
    // A sum of two empty cells is no answer, not 0.
    for (int r = 0; r < 4; ++r)
        for (const char16_t* column : {u"USDividends", u"USDividendsVoteStock"})
            Table.GetSchItem(r, QString::fromUtf16(column))->SetText(QString());
    TCzM3Print::PrintM3Part2Print(nullptr);
    EXPECT_EQ(Slot(17), QString());
}

TEST(CzM3Schedules, AnEmptyScheduleLeavesEverySlotEmpty)
{
    TCorpPageBed bed{u"CONTINEN"_s};
    const std::pair<TCalcSchedule* TDmCClc::*, void (*)(TQoformInfo*)> parts[] = {
        {&TDmCClc::soM3Part2, &TCzM3Print::PrintM3Part2Print},
        {&TDmCClc::soM3Part3, &TCzM3Print::PrintM3Part3Print},
    };
    for (const auto& [member, print] : parts) {
        TCalcSchedule& table = *(DmCClc->*member);
        while (table.RowCount() > 0)
            table.DeleteRecord(0);
        DmCommon->cePrint(5)->SetText(u"left by another page"_s);
        print(nullptr);
        EXPECT_TRUE(CzM3Test_FilledSlots().empty()) << CzM3Test_Join(CzM3Test_FilledSlots()).toStdString();
    }
}

// ---------------------------------------------------------------- Part III

class CzM3Part3Print : public CzM3ScheduleTest {
protected:
    CzM3Part3Print() : CzM3ScheduleTest(&TDmCClc::soM3Part3) {}
};

TEST_F(CzM3Part3Print, TheLastThreeLinesTakeTheSlotsThePageGivesThem)
{
    FillEveryCell();
    TCzM3Print::PrintM3Part3Print(nullptr);
    struct Case {
        int Slot;
        const char16_t* Column;
        int Row;
    };
    const Case cases[] = {
        {1, u"CurrUS", 0},     {41, u"CurrUS", 1},      {123, u"CurrState", 3}, {36, u"Sec118", 0},
        {39, u"FDICPrem", 0},  {119, u"FDICPrem", 2},   {159, u"FDICPrem", 3},  {37, u"OtherDiff", 0},
        {117, u"OtherDiff", 2}, {38, u"Total", 0},      {78, u"Total", 1},      {158, u"Total", 3},
        {61, u"CharLimit", 1}, {102, u"DomProd", 2},    {125, u"CurrForeign", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Slot(c.Slot), Cell(c.Row, c.Column)) << "slot " << c.Slot;

    // Line 29 is reserved; the cells the form shades print nowhere.
    const std::set<int> expected =
        CzM3Test_Range({{1, 20}, {23, 28}, {30, 39}, {41, 68}, {70, 79}, {81, 108}, {110, 119}, {123, 123},
                        {125, 125}, {127, 148}, {150, 159}});
    EXPECT_EQ(CzM3Test_Join(CzM3Test_FilledSlots()), CzM3Test_Join(expected));
}

// ---------------------------------------------------------------- every slot has its place

TEST(CzM3Pages, EverySlotAPrintEventFillsHasAnElementOnItsPage)
{
    TCorpPageBed bed{u"CONTINEN"_s};
    TDmCClc& c = *DmCClc;
    for (TCalcSchedule* table : {c.soM3Part2, c.soM3Part3})
        CzM3Test_FillEveryCell(*table);
    c.ceM31FileSEC10K->SetText(u"N"_s);
    c.ceM31AuditedIncome->SetText(u"N"_s);
    c.ceM31IncomeStatement->SetText(u"Y"_s);
    c.ceM31PubliclyTraded->SetText(u"Y"_s);
    for (TCalcElement* e : {c.ceM31IncomeStartDate, c.ceM31IncomeEndDate, c.ceM31IncomeRestated,
                            c.ceM31PriorRestated, c.ceM31StockSymbol, c.ceM31Cusip, c.ceM31StatementIncome,
                            c.ceM31DivAdj, c.ceM31AcctAdj, c.ceM31CorpTotal, c.ceM31StmtIncAcctMethOther})
        e->SetText(u"1"_s);
    c.ceM31StmtIncAcctMeth->SetText(u"Other"_s);
    for (TCalcElement* e : {DmSchM3->ceM31ForeignGain, DmSchM3->ceM31ForeignLoss, DmSchM3->ceM31USGain,
                            DmSchM3->ceM31USLoss, DmSchM3->ceM31ForeignDisregarded, DmSchM3->ceM31Disregarded,
                            DmSchM3->ceM31EliminationAdj, DmSchM3->ceM31StatementAdj, DmSchM3->ceM31OtherAdjSch})
        e->SetText(u"1"_s);

    struct Case {
        const char16_t* Class;
        void (*Print)(TQoformInfo*);
        std::set<int> Read;  // the slots the page reads
    };
    const Case cases[] = {
        {u"TFmCzM3p1_08", &TCzM3Print::PrintM3Part1Print, CzM3Test_Range({{1, 24}})},
        {u"TFmCzM3p2_10", &TCzM3Print::PrintM3Part2Print, CzM3Test_Range({{1, 123}})},
        {u"TFmCzM3p3_18", &TCzM3Print::PrintM3Part3Print,
         CzM3Test_Range({{1, 20}, {23, 39}, {41, 79}, {81, 119}, {123, 123}, {125, 125}, {127, 159}})},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(QString::fromUtf16(k.Class).toStdString());
        const TClassFactory factory = FindClass(QString::fromUtf16(k.Class));
        ASSERT_TRUE(factory);
        std::unique_ptr<QWidget> widget(factory(nullptr));
        auto* page = dynamic_cast<TPrintPageForm*>(widget.get());
        ASSERT_TRUE(page) << "registered under its name";
        k.Print(nullptr);
        const std::set<int> read = CzM3Test_PageSlots(*page);
        EXPECT_EQ(CzM3Test_Join(read), CzM3Test_Join(k.Read));
        for (int slot : CzM3Test_FilledSlots())
            EXPECT_TRUE(read.count(slot)) << "slot " << slot << " is filled and never printed";
    }
}

// ---------------------------------------------------------------- the IRS's form

class CzM3OfficialMap : public ::testing::Test {
protected:
    void SetUp() override { TestApplication(); }
    void TearDown() override { ForgetOfficialPages(); }

    static void ExpectOnTheForm(const TPrintPageForm& page, int elements, int pdfPage)
    {
        EXPECT_EQ(page.Elements().size(), elements);
        EXPECT_TRUE(CheckLayout(page).isEmpty()) << CheckLayout(page).join(u"\n"_s).toStdString();
        EXPECT_TRUE(CheckTextFits(page).isEmpty()) << CheckTextFits(page).join(u"\n"_s).toStdString();
        const QStringList problems = CheckOfficialMap(page, u"2024"_s);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u"\n"_s).toStdString();
        const std::shared_ptr<const TOfficialPage> official = FindOfficialPage(page, u"2024"_s);
        ASSERT_TRUE(official);
        EXPECT_TRUE(official->PdfFile.endsWith(u"forms/irs/2025/f1120sm3.pdf"_s)) << official->PdfFile.toStdString();
        EXPECT_EQ(official->PdfPage, pdfPage);
        // The December 2019 revision was current from 2020 on: each of those
        // years prints on it as 2024 does; an earlier year has no map.
        for (const char16_t* year : {u"2020", u"2021", u"2022", u"2023"}) {
            const std::shared_ptr<const TOfficialPage> then = FindOfficialPage(page, QString::fromUtf16(year));
            ASSERT_TRUE(then) << QString::fromUtf16(year).toStdString();
            EXPECT_EQ(then->PdfFile, official->PdfFile);
            EXPECT_EQ(then->PdfPage, pdfPage);
            EXPECT_EQ(then->Ties.size(), official->Ties.size());
        }
        EXPECT_FALSE(FindOfficialPage(page, u"2019"_s));
    }
    // The form's column of a field: (a) to (d) from the left, by where its box stands.
    static int ColumnOf(const TOfficialField& field)
    {
        int column = 0;
        for (const double boundary : {345.0, 424.5, 503.5})
            if (field.Box.center().x() > boundary * 96 / 72)
                ++column;
        return column;
    }
    static const TOfficialField* FieldOf(const TPrintPageForm& page, const QString& calc, int nth = 0)
    {
        const std::shared_ptr<const TOfficialPage> official = FindOfficialPage(page, u"2024"_s);
        const TQoElement* element = CzM3Test_ElementOf(page, calc, nth);
        return official && element ? official->FieldOf(element->objectName()) : nullptr;
    }
};

TEST_F(CzM3OfficialMap, PartIEachValueIsInTheFieldOfItsLine)
{
    const std::unique_ptr<TFmCzM3p1_08> page = CzM3Test_Page<TFmCzM3p1_08>(u"TFmCzM3p1_08");
    ExpectOnTheForm(*page, 50, 0);
    struct Case {
        const char16_t* Calc;
        int Nth;
        const char16_t* Label;
    };
    const Case cases[] = {
        {u"dmCClc.cePg1Name", 0, u"Name of corporation"},
        {u"dmCClc.cePg1EIN", 0, u"Employer identification number."},
        {u"dmCClc.ceM31NonConsol", 0, u"(1). Non-consolidated return."},
        {u"dmCClc.ceM31Consol", 0, u"(2). Consolidated return"},
        {u"dmCClc.ceM31MixedGroup", 0, u"(3). Mixed 1120/L/P C group."},
        {u"dmCClc.ceM31Dormant", 0, u"(4). Dormant subsidiaries"},
        {u"dmCClc.ceM31FileSEC10K", 0, u"1a. Did the corporation file S E C Form 10-K"},
        {u"dmCClc.ceM31FileSEC10K", 1, u"1a. No."},
        {u"1", 0, u"1b. Did the corporation prepare a certified audited"},
        {u"1", 1, u"1b. No."},
        {u"2", 0, u"1c. Did the corporation prepare a non-tax-basis"},
        {u"2", 1, u"1c. No."},
        {u"3", 0, u"2a. Enter the income statement period: Beginning"},
        {u"4", 0, u"2a. Ending"},
        {u"5", 0, u"2b. Has the corporation’s income statement been restated"},
        {u"5", 1, u"2b. No."},
        {u"6", 1, u"2c. No."},
        {u"7", 0, u"3a. Is any of the corporation’s voting common stock publicly traded? Yes."},
        {u"7", 1, u"3a. No."},
        {u"8", 0, u"3b. Enter the symbol"},
        {u"9", 0, u"3c. Enter the nine-digit C U S I P"},
        {u"10", 0, u"4a. Worldwide consolidated net income"},
        {u"22", 0, u"(1). G A A P."},
        {u"22", 1, u"(2). I F R S."},
        {u"22", 2, u"(3). Statutory."},
        {u"22", 3, u"(4). Tax-basis."},
        {u"22", 4, u"4b. (5). Other."},
        {u"23", 0, u"(5). Other (specify)."},
        {u"11", 0, u"5a. Open parenthesis. Net income from nonincludible foreign"},
        {u"12", 0, u"5b. Net loss from nonincludible foreign"},
        {u"13", 0, u"6a. Open parenthesis. Net income from nonincludible U.S."},
        {u"14", 0, u"6b. Net loss from nonincludible U.S."},
        {u"15", 0, u"7a. Net income (loss) of other includible foreign disregarded"},
        {u"16", 0, u"7b. Net income (loss) of other includible U.S. disregarded"},
        {u"24", 0, u"7c. Net income (loss) of other includible entities"},
        {u"17", 0, u"8. Adjustment to eliminations"},
        {u"18", 0, u"9. Adjustment to reconcile income statement period"},
        {u"19", 0, u"10a. Intercompany dividend adjustments"},
        {u"20", 0, u"10b. Other statutory accounting adjustments"},
        {u"21", 0, u"10c. Other adjustments"},
        {u"dmCClc.ceM31NetIncome", 0, u"11. Net income (loss) per income statement of includible corporations"},
        {u"DmSchM3.ceM3IncStmtAssets", 0, u"12. Enter the total amount (not just the corporation’s share) of the assets"},
        {u"DmSchM3.ceM3IncStmtLiab", 0, u"Row: 12a. Included on Part I, line 4. Column: Total Liabilities."},
        {u"DmSchM3.ceM3NonincForEntAssets", 0, u"Row: 12b. Removed on Part I, line 5. Column: Total Assets."},
        {u"DmSchM3.ceM3NonincUSentLiab", 0, u"Row: 12c. Removed on Part I, line 6. Column: Total Liabilities."},
        {u"DmSchM3.ceM3IncOtherEntAssets", 0, u"Row: 12d. Included on Part I, line 7. Column: Total Assets."},
    };
    for (const Case& c : cases) {
        QString calc = QString::fromUtf16(c.Calc);
        if (calc.front().isDigit())
            calc = CzM3Test_Slot(calc.toInt());
        SCOPED_TRACE(calc.toStdString() + " " + std::to_string(c.Nth));
        const TOfficialField* field = FieldOf(*page, calc, c.Nth);
        ASSERT_TRUE(field);
        EXPECT_TRUE(field->Label.contains(QString::fromUtf16(c.Label))) << field->Label.toStdString();
        EXPECT_EQ(field->CheckBox, CzM3Test_ElementOf(*page, calc, c.Nth)->BoolPrint != bpNone);
    }
}

TEST_F(CzM3OfficialMap, PartIIEachCellIsInItsLineAndColumn)
{
    const std::unique_ptr<TFmCzM3p2_10> page = CzM3Test_Page<TFmCzM3p2_10>(u"TFmCzM3p2_10");
    ExpectOnTheForm(*page, 131, 1);
    const std::pair<const char16_t*, const char16_t*> heading[] = {
        {u"dmCClc.cePg1Name", u"Name of corporation (common parent"},
        {u"dmCClc.cePg1EIN", u"Employer identification number."},
        {u"dmCClc.ceM31Consol", u"(1). Consolidated group."},
        {u"dmCClc.ceM31MixedGroup", u"(5). Mixed 1120/L/P C group."},
    };
    for (const auto& [calc, label] : heading) {
        const TOfficialField* field = FieldOf(*page, QString::fromUtf16(calc));
        ASSERT_TRUE(field) << QString::fromUtf16(calc).toStdString();
        EXPECT_TRUE(field->Label.contains(QString::fromUtf16(label))) << field->Label.toStdString();
    }
    // The IRS's file names each cell's row in the field's name ("Ln23b_Row",
    // "Ln4_Row"); its labels are cut short, and those of line 23a repeat
    // line 22's.
    const QString columns = u"abcd"_s;
    QString line;
    for (const TCzM3Part2Line& l : TCzM3Print::Part2Lines()) {
        const QString number = QString::fromUtf16(l.Line);
        line = number.front().isDigit() ? number : line.left(2) + number;
        const QStringView printed(l.Columns);
        for (qsizetype i = 0; i < printed.size(); ++i) {
            const QString slot = CzM3Test_Slot(l.FirstSlot + int(i));
            // The total prints on line 29a and again on line 30.
            for (int nth = 0; nth < (l.FirstSlot == 111 ? 2 : 1); ++nth) {
                const TOfficialField* field = FieldOf(*page, slot, nth);
                ASSERT_TRUE(field) << slot.toStdString();
                const QString row = nth == 0 ? line : u"30"_s;
                EXPECT_TRUE(field->Name.contains(u".Ln"_s + row + u"_Row"_s, Qt::CaseInsensitive))
                    << slot.toStdString() << " in " << field->Name.toStdString() << ", line " << row.toStdString();
                EXPECT_EQ(ColumnOf(*field), columns.indexOf(printed[i])) << slot.toStdString();
            }
        }
    }
}

TEST_F(CzM3OfficialMap, PartIIIEachCellIsInItsLineAndColumn)
{
    const std::unique_ptr<TFmCzM3p3_18> page = CzM3Test_Page<TFmCzM3p3_18>(u"TFmCzM3p3_18");
    ExpectOnTheForm(*page, 154, 2);
    for (int position = 1; position <= 39; ++position)
        for (int column = 0; column < 4; ++column) {
            const int slot = TCzM3Print::Part3Slot(position, column);
            if (slot == 0)
                continue;
            const TOfficialField* field = FieldOf(*page, CzM3Test_Slot(slot));
            ASSERT_TRUE(field) << "slot " << slot;
            // Line 37 is the FDIC premiums', whatever slot it reads.
            EXPECT_TRUE(field->Name.contains(u".Ln"_s + QString::number(position) + u"_Row"_s))
                << "slot " << slot << " in " << field->Name.toStdString();
            EXPECT_EQ(ColumnOf(*field), column) << "slot " << slot;
        }
    EXPECT_TRUE(FieldOf(*page, CzM3Test_Slot(TCzM3Print::Part3Slot(37, 0)))->Label.contains(u"F D I C"_s));
}

// ---------------------------------------------------------------- printed

// The page drawn into a PDF as the print job draws it for a 2024 return,
// the IRS's page placed under it; answers how many IRS pages went under.
QString CzM3Test_PrintOnTheForm(TPrintPageForm& page, const QString& pdf, const QString& pictureName)
{
    const QString problem = PrintOnIRSForm(page, pdf);
    TPrintSettings saved = PrintSettings();
    // Pictures to look at, the IRS's page and the substitute of a year
    // without it, when asked for.
    const QString pictures = qEnvironmentVariable("CZM3_OFFICIAL_PNG");
    if (!pictures.isEmpty()) {
        QProcess::execute(u"pdftoppm"_s, {u"-r"_s, u"80"_s, u"-png"_s, pdf, pictures + u'/' + pictureName});
        PrintSettings().ReturnYear = [] { return u"2023"_s; };
        const QString substitute = PrintPageToPdf(page, pdf + u".substitute.pdf"_s);
        QProcess::execute(u"pdftoppm"_s,
                          {u"-r"_s, u"80"_s, u"-png"_s, substitute, pictures + u'/' + pictureName + u"sub"_s});
    }
    PrintSettings() = saved;
    return problem;
}

TEST(CzM3Printed, EachPartPrintsOnThe2024FormWithEachValueInItsBox)
{
    TCorpPageBed bed{u"CONTINEN"_s};
    TDmCClc& c = *DmCClc;
    // Part I: a corporation with an unaudited income statement of its own.
    c.ceM31FileSEC10K->SetText(u"N"_s);
    c.ceM31AuditedIncome->SetText(u"N"_s);
    c.ceM31IncomeStatement->SetText(u"Y"_s);
    c.ceM31StatementIncome->SetText(u"4125000"_s);
    c.ceM31StmtIncAcctMeth->SetText(u"Tax-basis"_s);
    DmSchM3->ceM31ForeignGain->SetText(u"-215000"_s);
    // Parts II and III: a few cells, each of its own line and column.
    const struct {
        TCalcSchedule* Table;
        const char16_t* Column;
        int Row;
        const char16_t* Entered;
    } entered[] = {
        {c.soM3Part2, u"GrossForeignDiv", 0, u"1250000"}, {c.soM3Part2, u"Sec78GrossUp", 1, u"-3400"},
        {c.soM3Part2, u"CostOfGoods", 0, u"875000"},      {c.soM3Part2, u"Total", 3, u"98765432"},
        {c.soM3Part3, u"FDICPrem", 0, u"61000"},          {c.soM3Part3, u"OtherDiff", 2, u"7200"},
        {c.soM3Part3, u"Total", 1, u"-44100"},            {c.soM3Part3, u"CurrState", 3, u"19800"},
    };
    for (const auto& e : entered) {
        for (int r = 0; r < 4; ++r)
            e.Table->EnsureRow(r);
        e.Table->GetSchItem(e.Row, QString::fromUtf16(e.Column))->SetText(QString::fromUtf16(e.Entered));
    }

    struct Shown {
        QString Calc;
        int Nth;
        QString Text;
    };
    struct Case {
        const char16_t* Class;
        void (*Print)(TQoformInfo*);
        std::vector<Shown> Values;
    };
    const Case cases[] = {
        {u"TFmCzM3p1_08",
         &TCzM3Print::PrintM3Part1Print,
         {{u"dmCClc.cePg1Name"_s, 0, c.cePg1Name->Text().simplified()},
          {CzM3Test_Slot(1), 1, u"X"_s},  // 1b: No
          {CzM3Test_Slot(2), 0, u"X"_s},  // 1c: Yes
          {CzM3Test_Slot(10), 0, u"4,125,000"_s},
          {CzM3Test_Slot(22), 3, u"X"_s},  // 4b: (4) Tax-basis
          {CzM3Test_Slot(22), 2, QString()},
          // 5a: the form prints the parentheses of the amount it subtracts.
          {CzM3Test_Slot(11), 0, u"215,000"_s}}},
        {u"TFmCzM3p2_10",
         &TCzM3Print::PrintM3Part2Print,
         {{CzM3Test_Slot(4), 0, u"1,250,000"_s},
          {CzM3Test_Slot(115), 0, u"-3,400"_s},
          // The form prints line 17's parentheses: the cost goes in unsigned.
          {CzM3Test_Slot(53), 0, u"875,000"_s},
          {CzM3Test_Slot(114), 0, u"98,765,432"_s},
          {CzM3Test_Slot(114), 1, u"98,765,432"_s}}},
        {u"TFmCzM3p3_18",
         &TCzM3Print::PrintM3Part3Print,
         {{CzM3Test_Slot(39), 0, u"61,000"_s},
          {CzM3Test_Slot(117), 0, u"7,200"_s},
          {CzM3Test_Slot(78), 0, u"-44,100"_s},
          {CzM3Test_Slot(123), 0, u"19,800"_s}}},
    };
    QTemporaryDir dir;
    for (const Case& k : cases) {
        const QString name = QString::fromUtf16(k.Class);
        SCOPED_TRACE(name.toStdString());
        const TClassFactory factory = FindClass(name);
        ASSERT_TRUE(factory);
        std::unique_ptr<QWidget> widget(factory(nullptr));
        auto* page = dynamic_cast<TPrintPageForm*>(widget.get());
        ASSERT_TRUE(page);
        page->setObjectName(name);
        k.Print(nullptr);
        const QString pdf = dir.filePath(name + u".pdf"_s);
        ASSERT_EQ(CzM3Test_PrintOnTheForm(*page, pdf, name), QString()) << "the page draws on the IRS's form";

        const TPdfText text = ReadPdfText(pdf);
        ASSERT_EQ(text.Pages, 1);
        EXPECT_TRUE(PageText(text.Words, 1).contains(u"(Form 1120)"_s));
        const std::shared_ptr<const TOfficialPage> official = FindOfficialPage(*page, u"2024"_s);
        ASSERT_TRUE(official);
        for (const Shown& v : k.Values) {
            SCOPED_TRACE(v.Calc.toStdString());
            const TQoElement* element = CzM3Test_ElementOf(*page, v.Calc, v.Nth);
            ASSERT_TRUE(element);
            const TOfficialField* field = official->FieldOf(element->objectName());
            ASSERT_TRUE(field);
            EXPECT_EQ(WordsInBox(text.Words, 1, field->Box), v.Text);
            EXPECT_TRUE(WordsWhollyInside(text.Words, 1, field->Box));
        }
    }
    ForgetOfficialPages();
}

// The form prints the date's form grey in line 2a's boxes ("MM/DD/YYYY"):
// the period's dates cover it and read as the form asks, with their century.
TEST(CzM3Printed, TheIncomeStatementPeriodCoversTheFormsDateHint)
{
    TCorpPageBed bed{u"CONTINEN"_s};
    TDmCClc& c = *DmCClc;
    c.ceM31FileSEC10K->SetText(u"N"_s);
    c.ceM31AuditedIncome->SetText(u"N"_s);
    c.ceM31IncomeStatement->SetText(u"Y"_s);
    c.ceM31IncomeStartDate->SetText(u"01/01/24"_s);
    c.ceM31IncomeEndDate->SetText(u"12/31/2024"_s);
    std::unique_ptr<QWidget> widget(FindClass(u"TFmCzM3p1_08"_s)(nullptr));
    auto* page = dynamic_cast<TPrintPageForm*>(widget.get());
    ASSERT_TRUE(page);
    page->setObjectName(u"TFmCzM3p1_08"_s);
    TCzM3Print::PrintM3Part1Print(nullptr);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"m3.pdf"_s);
    ASSERT_EQ(PrintOnIRSForm(*page, pdf), QString());
    const TPdfText text = ReadPdfText(pdf);
    TPrintSettings saved = PrintSettings();
    PrintSettings().ReturnYear = [] { return u"2024"_s; };
    QImage image(PrintPageWidth, PrintPageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        SetupPageWindow(painter, QRectF(image.rect()));
        DrawPrintPage(painter, *page);
    }
    PrintSettings() = saved;
    if (const QString shot = qEnvironmentVariable("CZM3_DATE_PNG"); !shot.isEmpty())
        image.save(shot);
    const std::shared_ptr<const TOfficialPage> official = FindOfficialPage(*page, u"2024"_s);
    ASSERT_TRUE(official);
    const struct {
        int Slot;
        const char16_t* Shown;
    } dates[] = {{3, u"01/01/2024"}, {4, u"12/31/2024"}};
    for (const auto& d : dates) {
        const TQoElement* element = CzM3Test_ElementOf(*page, CzM3Test_Slot(d.Slot));
        ASSERT_TRUE(element) << d.Slot;
        const TOfficialField* field = official->FieldOf(element->objectName());
        ASSERT_TRUE(field) << d.Slot;
        EXPECT_TRUE(WordsInBox(text.Words, 1, field->Box).contains(QString::fromUtf16(d.Shown)))
            << WordsInBox(text.Words, 1, field->Box).toStdString();
        // The date's ink at the box's left; past it, above the box's rule, the
        // paper: none of the hint's grey letters (its "YYYY" fills the right).
        const QRect box = field->Box.adjusted(1, 1, -1, -3).toRect();
        int ink = 0, past = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const int g = qGray(image.pixel(x, y));
                ink += g < 100 ? 1 : 0;
                past += x > box.left() + box.width() * 3 / 4 && g < 235 ? 1 : 0;
            }
        EXPECT_GT(ink, 20) << d.Slot;
        EXPECT_EQ(past, 0) << "the form's grey date hint shows beside the date, slot " << d.Slot;
    }
    ForgetOfficialPages();
}

// ---------------------------------------------------------------- Form 8879-C

class Cz8879CPrint : public ::testing::Test {
protected:
    TCorpPageBed Bed;
    void TearDown() override { DmCClc->SetReturnYear(0); }
    QString Slot(int n) const { return DmCommon->cePrint(n)->Text(); }
};

TEST_F(Cz8879CPrint, TheModulesOwnPageServesTheYearsBefore2022)
{
    const std::pair<int, const char16_t*> years[] = {{2020, u"TFmCz8879C"}, {2021, u"TFmCz8879C"},
                                                     {2022, u"TFmz8879C"},  {2024, u"TFmz8879C"}};
    for (const auto& [year, name] : years) {
        DmCClc->SetReturnYear(year);
        EXPECT_EQ(TCzM3Print::Print8879GetClassName(), QString::fromUtf16(name)) << year;
        // The page made while printing asks the same question.
        TfiList& list = TfiList::GetInstance();
        list.SetupPrinting(false);
        Bed.Forms().PrintPrepare8879();
        list.MoveToPrintList();
        const int index = list.PrintList().IndexOf(u"Form 8879-C"_s);
        ASSERT_GE(index, 0);
        TQoformInfo* made = list.PrintList().GetfiPrintForm(index);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->PageForm, QString::fromUtf16(name)) << year;
    }
    ASSERT_TRUE(FindClass(u"TFmCz8879C"_s));
    std::unique_ptr<QWidget> page(FindClass(u"TFmCz8879C"_s)(nullptr));
    auto* form = dynamic_cast<TPrintPageForm*>(page.get());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Elements().size(), 16);
    EXPECT_EQ(CzM3Test_Join(CzM3Test_PageSlots(*form)), u"1 2 3 5 14 16"_s);
    EXPECT_TRUE(CheckLayout(*form).isEmpty()) << CheckLayout(*form).join(u"\n"_s).toStdString();
    // The tax year prints as the return keeps it; the rest in bold.
    EXPECT_FALSE(CzM3Test_ElementOf(*form, u"dmCClc.cePg1FYBegin"_s)->OnPrint);
    EXPECT_TRUE(CzM3Test_ElementOf(*form, u"dmCClc.cePg1TotIncome"_s)->OnPrint);
}

TEST_F(Cz8879CPrint, TheOfficersAndTheEROsEntries)
{
    DmCClc->SetReturnYear(2021);
    DmCommon->ceEROFirmName->SetText(u"Lee & Co"_s);
    TDmFed& fed = *DmFed;
    fed.ceEFOfficerPIN->SetText(u"24680"_s);
    fed.ceEFOfficerTitle->SetText(u"Treasurer"_s);
    fed.ceEFIN->SetText(u"123456"_s);
    fed.ceEFEROPIN->SetText(u"54321"_s);
    struct Case {
        const char16_t *Date, *Slot16;
    };
    const Case cases[] = {{u"03/14/2022", u"03/14/2022"}, {u"", u""}, {u"  /  /    ", u""}, {u"13/45/2022", u""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Date).toStdString());
        fed.ceEFSignatureDate->SetText(QString::fromUtf16(c.Date));
        DmCommon->cePrint(7)->SetText(u"left by another page"_s);
        TCzM3Print::Print8879DlgPrint(nullptr);
        EXPECT_TRUE(DmCommon->cePrint(1)->AsBoolean()) << "the ERO enters the officer's PIN";
        EXPECT_EQ(Slot(2), u"Lee & Co"_s);
        EXPECT_EQ(Slot(3), u"24680"_s);
        EXPECT_EQ(Slot(14), u"Treasurer"_s);
        EXPECT_EQ(Slot(5), u"12345654321"_s);
        EXPECT_EQ(Slot(16), QString::fromUtf16(c.Slot16));
        EXPECT_EQ(Slot(7), QString());
    }
    const QString pictures = qEnvironmentVariable("CZM3_OFFICIAL_PNG");
    if (!pictures.isEmpty()) {
        QTemporaryDir dir;
        TFmCz8879C page;
        const QString pdf = PrintPageToPdf(page, dir.filePath(u"8879C.pdf"_s));
        QProcess::execute(u"pdftoppm"_s, {u"-r"_s, u"80"_s, u"-png"_s, pdf, pictures + u"/f8879c"_s});
    }
}

// From 2022 the federal forms' page: the corporation hands it the total
// income and lets the federal module fill the year and the signatures.
TEST_F(Cz8879CPrint, From2022TheFederalPageTakesTheTotalIncomeAndTheOfficersEntries)
{
    DmCClc->SetReturnYear(2024);
    DmCClc->cePg1TotIncome->SetText(u"1234567"_s);
    DmFed->ceEFOfficerPIN->SetText(u"24680"_s);
    DmFed->ceEFOfficerTitle->SetText(u"Treasurer"_s);
    DmCommon->cePrint(16)->SetText(u"left by another page"_s);
    TCzM3Print::Print8879DlgPrint(nullptr);
    EXPECT_EQ(Slot(6), u"1234567"_s);
    EXPECT_EQ(Slot(11), u"24680"_s);
    EXPECT_EQ(Slot(13), u"Treasurer"_s);
    EXPECT_EQ(Slot(16), QString()) << "the slots are cleared first";
}

// ---------------------------------------------------------------- the descriptors

TEST(CzM3Descriptors, ThePagesPrintEventsAreBound)
{
    TCorpPageBed bed;
    TCDescriptors& forms = bed.Forms();
    struct Case {
        TQoformInfo* Page;
        const char16_t* Class;
    };
    const Case cases[] = {{forms.PrintM3Part1, u"TFmCzM3p1_08"},
                          {forms.PrintM3Part2, u"TFmCzM3p2_10"},
                          {forms.PrintM3Part3, u"TFmCzM3p3_18"}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.Page->GetFormClass(), QString::fromUtf16(c.Class));
        EXPECT_TRUE(c.Page->OnPrint) << QString::fromUtf16(c.Class).toStdString();
        EXPECT_TRUE(FindClass(QString::fromUtf16(c.Class))) << QString::fromUtf16(c.Class).toStdString();
    }
    EXPECT_TRUE(forms.OnPrint8879Dlg);
    // The print event clears what the page before it left.
    DmCommon->cePrint(200)->SetText(u"left"_s);
    forms.PrintM3Part3->DoOnPrint();
    EXPECT_EQ(DmCommon->cePrint(200)->Text(), QString());
}

}  // namespace

namespace {

// The attached federal forms' pages take their print events from the
// federal forms library, which fills what each page reads: the return's
// descriptors must carry them under the federal names.
TEST(CzM3Forwarding, TheFederalFormsPagesPrintThroughTheirOwnModules)
{
    TCorpPageBed bed;
    TCDescriptors& forms = bed.Forms();
    const char16_t* forwarded[] = {u"Print34681", u"Print38001",  u"Print38002",  u"Print3800p3", u"Print3800p4",
                                   u"Print41364", u"Print5884",   u"Print22201",  u"Print47971",  u"Print67651",
                                   u"Print67652", u"Print8827",   u"Print8844",   u"Print8845",   u"Print8941"};
    for (const char16_t* name : forwarded) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        TQoformInfo* page = forms.ByName(QString::fromUtf16(name));
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->OnPrint);
        EXPECT_TRUE(FindClass(page->GetFormClass())) << page->GetFormClass().toStdString();
    }
}

}  // namespace
