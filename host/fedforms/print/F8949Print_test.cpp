// Form 8949 on paper: the pages its sales fill by part and box, the rows and
// totals each page carries, both maps onto the IRS's 2024 form and a page
// printed on the IRS's page with each figure in its field.
#include "host/fedforms/print/F8949Print.h"

#include "host/app/print/OfficialPdf.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/runtime/calc/DataModule.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/print/OfficialForm.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "host/runtime/util/Exceptions.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A sale as a kept table row gives it: the columns below, in that order.
struct F8949TestSale {
    QString Box = {}, Description = {}, Acquired = {}, Sold = {}, Proceeds = {}, Cost = {}, Code = {},
        Adjustment = {}, Gain = {};
};

class F8949Print : public ::testing::Test {
protected:
    void SetUp() override { Keep({}); }
    void TearDown() override
    {
        Keep({});
        KeepInput({});
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
    }
    static QJsonObject Table(const std::vector<F8949TestSale>& sales)
    {
        QJsonArray rows;
        for (const F8949TestSale& s : sales)
            rows.append(QJsonArray{s.Description, s.Acquired, s.Sold, s.Proceeds, s.Cost, s.Code, s.Adjustment,
                                   s.Gain, s.Box});
        // The names as a fuller layout might spell them: any case.
        const QJsonArray columns{u"DESCRIPTION"_s, u"DateAcq"_s, u"Sold"_s,  u"SalesPrice"_s, u"Cost"_s,
                                 u"AdjCode"_s,     u"Adjustment"_s, u"Gain"_s, u"box"_s};
        return QJsonObject{{u"columns"_s, columns}, {u"rows"_s, rows}};
    }
    void Keep(const std::vector<F8949TestSale>& sales) { Forms().io8949->OtherMembers()[u"table"_s] = Table(sales); }
    void KeepInput(const std::vector<F8949TestSale>& sales)
    {
        Forms().io8949Input->OtherMembers()[u"table"_s] = Table(sales);
    }
    // count sales of the box, sale n sold for 1,000 n with a cost of 600 n.
    static std::vector<F8949TestSale> Sales(const QString& box, int count, bool longTerm = false)
    {
        std::vector<F8949TestSale> sales;
        for (int n = 1; n <= count; ++n)
            sales.push_back({box, u"%1 sh. Lot %2"_s.arg(10 * n).arg(box + QString::number(n)),
                             longTerm ? u"02/01/2022"_s : u"02/01/2024"_s, u"11/15/2024"_s, QString::number(1000 * n),
                             QString::number(600 * n)});
        return sales;
    }
    static TDm8949& Forms() { return *dynamic_cast<TDm8949*>(FindDataModule(u"Dm8949")); }
    // The print list's order: short-term, then long-term.
    std::vector<TQoformInfo*> Prepare()
    {
        const auto link = [this](TQoformInfo*) { return &Link; };
        return PreparedPages([&link] {
            PrintPrepare8949ST(link);
            PrintPrepare8949LT(link);
        });
    }
    static std::unique_ptr<TQoformInfo> PageOf(int index)
    {
        auto page = std::make_unique<TQoformInfo>();
        page->Description = u"Form 8949 Box A"_s;
        page->PageParam = index;
        return page;
    }

    TFedFormsBed Bed;
    TQoformInfo Link;
};

std::vector<F8949TestSale> operator+(std::vector<F8949TestSale> a, const std::vector<F8949TestSale>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(F8949Print, APagePerFourteenSalesOfEachBoxShortTermFirst)
{
    const struct {
        const char* What;
        std::vector<F8949TestSale> Sales;
        QStringList Pages;
    } cases[] = {
        {"no sale: no page", {}, {}},
        {"fourteen fill one page", Sales(u"A"_s, 14), {u"Form 8949 Box A"_s}},
        {"the fifteenth starts another", Sales(u"A"_s, 15), {u"Form 8949 Box A"_s, u"Form 8949 Box A (2)"_s}},
        {"boxes never share a page, in the form's order",
         Sales(u"C"_s, 2) + Sales(u"A"_s, 1) + Sales(u"B"_s, 15),
         {u"Form 8949 Box A"_s, u"Form 8949 Box B"_s, u"Form 8949 Box B (2)"_s, u"Form 8949 Box C"_s}},
        {"long-term after short-term",
         Sales(u"F"_s, 1, true) + Sales(u"D"_s, 29, true) + Sales(u"A"_s, 1),
         {u"Form 8949 Box A"_s, u"Form 8949 Box D"_s, u"Form 8949 Box D (2)"_s, u"Form 8949 Box D (3)"_s,
          u"Form 8949 Box F"_s}},
        {"sales naming no box come after the boxed ones of their part",
         Sales(QString(), 1) + Sales(QString(), 1, true) + Sales(u"E"_s, 1, true),
         {u"Form 8949 Part I"_s, u"Form 8949 Box E"_s, u"Form 8949 Part II"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Keep(c.Sales);
        const std::vector<TQoformInfo*> pages = Prepare();
        QStringList descriptions;
        int shortTerm = 0;
        for (TQoformInfo* page : pages) {
            descriptions << page->Description;
            const bool longTerm = page->GetFormClass() == u"TFmz8949p2"_s;
            EXPECT_TRUE(longTerm || page->GetFormClass() == u"TFmz8949p1"_s) << page->GetFormClass().toStdString();
            // The index is the page's among its part's pages.
            EXPECT_EQ(page->PageParam, longTerm ? int(descriptions.size()) - 1 - shortTerm : shortTerm);
            if (!longTerm)
                ++shortTerm;
            EXPECT_EQ(page->OnGetLinkForm(page), &Link);
            EXPECT_NO_THROW(page->DoOnPrint());
        }
        EXPECT_EQ(descriptions, c.Pages);
    }
}

TEST_F(F8949Print, TheBoxTheRowNamesDecidesThePartElseTheDatesDo)
{
    const struct {
        const char* What;
        F8949TestSale Sale;
        bool LongTerm;
        QChar Box;
    } cases[] = {
        {"box A", {u"A"_s, u"X"_s, u"01/02/2020"_s, u"03/04/2024"_s, u"10"_s, u"5"_s}, false, u'A'},
        {"the preparer's box wins over the dates", {u"c"_s, u"X"_s, u"01/02/2020"_s, u"03/04/2024"_s}, false, u'C'},
        {"box D in lower case", {u"d"_s, u"X"_s, u"06/01/2024"_s, u"07/01/2024"_s}, true, u'D'},
        {"no box, held more than a year", {QString(), u"X"_s, u"03/04/2023"_s, u"03/05/2024"_s}, true, QChar()},
        {"no box, sold on the anniversary: one year or less", {QString(), u"X"_s, u"03/04/2023"_s, u"03/04/2024"_s},
         false, QChar()},
        {"no box, acquired at various dates: the dates do not tell", {QString(), u"X"_s, u"Various"_s, u"03/04/2024"_s},
         false, QChar()},
        {"a letter the form has no box for is none", {u"G"_s, u"X"_s, u"03/04/2020"_s, u"03/04/2024"_s}, true, QChar()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Keep({c.Sale});
        const std::vector<T8949Sale> sales = Form8949Sales();
        ASSERT_EQ(sales.size(), 1u);
        EXPECT_EQ(sales[0].LongTerm, c.LongTerm);
        EXPECT_EQ(sales[0].Box, c.Box);
        // The page checks the box, and only that one.
        const std::vector<T8949Page> pages = Form8949Pages(c.LongTerm);
        ASSERT_EQ(pages.size(), 1u);
        (c.LongTerm ? Print8949LTPrint : Print8949STPrint)(PageOf(0).get());
        const QString boxes = c.LongTerm ? u"DEF"_s : u"ABC"_s;
        for (int box = 0; box < 3; ++box)
            EXPECT_EQ(Bed.Slot(TFmz8949::BoxSlot(box)), boxes[box] == c.Box ? u"Y"_s : QString()) << box;
    }
}

TEST_F(F8949Print, EachPageCarriesItsRowsAndTheTotalsOfThoseRows)
{
    std::vector<F8949TestSale> sales = Sales(u"A"_s, 16);
    // An empty row is no sale; a wash sale's adjustment raises the gain.
    sales.insert(sales.begin() + 3, F8949TestSale{});
    sales[15].Code = u"W"_s;
    sales[15].Adjustment = u"250"_s;
    // The row's own gain gives way to the form's arithmetic.
    sales[16].Gain = u"1"_s;
    Keep(sales);
    ASSERT_EQ(Form8949Pages(false).size(), 2u);

    using P = TFmz8949;
    Print8949STPrint(PageOf(0).get());
    const TFedSlotCase firstPage[] = {
        {P::BoxSlot(0), u"Y"_s, "box A"},
        {P::RowSlot(0, P::csDescription), u"10 sh. Lot A1"_s, "the first sale"},
        {P::RowSlot(0, P::csAcquired), u"02/01/2024"_s, "date acquired"},
        {P::RowSlot(0, P::csSold), u"11/15/2024"_s, "date sold"},
        {P::RowSlot(0, P::csProceeds), u"1000"_s, "proceeds"},
        {P::RowSlot(0, P::csCost), u"600"_s, "cost"},
        {P::RowSlot(0, P::csCode), QString(), "no code"},
        {P::RowSlot(0, P::csAdjustment), QString(), "no adjustment: blank, not 0"},
        {P::RowSlot(0, P::csGain), u"400"_s, "(d) less (e)"},
        {P::RowSlot(3, P::csDescription), u"40 sh. Lot A4"_s, "the empty row is skipped"},
        {P::RowSlot(13, P::csDescription), u"140 sh. Lot A14"_s, "the fourteenth sale"},
        // 1 + 2 + ... + 14 thousand, and 600 times as much.
        {P::TotalSlot(P::csProceeds), u"105000"_s, "line 2 (d)"},
        {P::TotalSlot(P::csCost), u"63000"_s, "line 2 (e)"},
        {P::TotalSlot(P::csAdjustment), QString(), "no adjustment on the page"},
        {P::TotalSlot(P::csGain), u"42000"_s, "line 2 (h)"},
    };
    ExpectFedSlots(firstPage);

    Print8949STPrint(PageOf(1).get());
    const TFedSlotCase secondPage[] = {
        {P::BoxSlot(0), u"Y"_s, "box A again"},
        {P::RowSlot(0, P::csDescription), u"150 sh. Lot A15"_s, "the list goes on"},
        {P::RowSlot(0, P::csCode), u"W"_s, "the adjustment's code"},
        {P::RowSlot(0, P::csAdjustment), u"250"_s, "its amount"},
        {P::RowSlot(0, P::csGain), u"6250"_s, "15000 - 9000 + 250"},
        {P::RowSlot(1, P::csGain), u"6400"_s, "figured, not the row's 1"},
        {P::RowSlot(2, P::csDescription), QString(), "rows past the sales stay empty"},
        {P::TotalSlot(P::csProceeds), u"31000"_s, "only this page's sales"},
        {P::TotalSlot(P::csCost), u"18600"_s, "line 2 (e)"},
        {P::TotalSlot(P::csAdjustment), u"250"_s, "line 2 (g)"},
        {P::TotalSlot(P::csGain), u"12650"_s, "line 2 (h)"},
    };
    ExpectFedSlots(secondPage);
}

TEST_F(F8949Print, LossesAndRowsWithoutFiguresPrintAsTheyStand)
{
    Keep({{u"B"_s, u"Worthless bond"_s, u"05/05/2024"_s, u"12/31/2024"_s, u"0"_s, u"1,500"_s},
          {u"B"_s, u"Inherited land"_s, u"Inherited"_s, u"08/08/2024"_s, QString(), QString(), QString(), QString(),
           u"(300)"_s},
          {u"B"_s, u"Gift, basis unknown"_s, u"Various"_s, u"09/09/2024"_s},
          {u"B"_s, u"1,250 units Harbor Marine Supply Income Fund class B"_s, u"01/01/2024"_s, u"10/01/2024"_s}});
    using P = TFmz8949;
    Print8949STPrint(PageOf(0).get());
    const TFedSlotCase cases[] = {
        {P::RowSlot(0, P::csProceeds), u"0"_s, "nothing received is a figure"},
        {P::RowSlot(0, P::csCost), u"1500"_s, "separators read"},
        {P::RowSlot(0, P::csGain), u"-1500"_s, "a loss"},
        {P::RowSlot(1, P::csAcquired), u"Inherited"_s, "the date's text as given"},
        {P::RowSlot(1, P::csGain), u"-300"_s, "the row's own gain without figures to make it"},
        {P::RowSlot(2, P::csGain), QString(), "no figure at all: no gain invented"},
        {P::RowSlot(3, P::csDescription), u"1,250 units Harbor Marine Su..."_s, "a long description shows it is cut"},
        {P::TotalSlot(P::csProceeds), u"0"_s, "line 2 (d)"},
        {P::TotalSlot(P::csGain), u"-1800"_s, "line 2 (h)"},
    };
    ExpectFedSlots(cases);
}

TEST_F(F8949Print, BothRecordsSalesPrintTheInputRecordsFirst)
{
    KeepInput(Sales(u"A"_s, 1));
    Keep({{u"A"_s, u"From the form's record"_s, u"01/01/2024"_s, u"02/02/2024"_s, u"5"_s, u"4"_s}});
    const std::vector<T8949Sale> sales = Form8949Sales();
    ASSERT_EQ(sales.size(), 2u);
    EXPECT_EQ(sales[0].Description, u"10 sh. Lot A1"_s);
    EXPECT_EQ(sales[1].Description, u"From the form's record"_s);
}

TEST_F(F8949Print, APageWhoseSalesAreGoneRaisesRatherThanPrintBlank)
{
    Keep(Sales(u"A"_s, 3));
    for (int index : {-1, 1}) {
        SCOPED_TRACE(index);
        EXPECT_THROW(Print8949STPrint(PageOf(index).get()), Exception);
    }
    EXPECT_THROW(Print8949LTPrint(PageOf(0).get()), Exception);
}

TEST_F(F8949Print, TheSubstitutePagesReadWithoutOverlaps)
{
    for (const QString& pageClass : {u"TFmz8949p1"_s, u"TFmz8949p2"_s}) {
        SCOPED_TRACE(pageClass.toStdString());
        TFedPageProbe probe(pageClass);
        ASSERT_TRUE(probe.Page);
        EXPECT_EQ(probe.Problems(), QStringList());
    }
}

class F8949Official : public ::testing::Test {
protected:
    void SetUp() override { RegisterFedPrintPages(); }
    void TearDown() override
    {
        UnRegisterFedPrintPages();
        ForgetOfficialPages();
        dynamic_cast<TDm8949*>(FindDataModule(u"Dm8949"))->io8949->OtherMembers().remove(u"table"_s);
    }
    TFedFormsBed Bed;
};

TEST_F(F8949Official, BothPagesAreOnThe2024FormEveryElementInAFieldOfItsOwn)
{
    // Name, number, three boxes, fourteen rows of eight, four totals.
    const int elements = 2 + 3 + 14 * 8 + 4;
    ExpectEachElementOnThe2024IRSForm(u"TFmz8949p1"_s, u"forms/irs/2024/f8949.pdf"_s, elements, 0);
    ExpectEachElementOnThe2024IRSForm(u"TFmz8949p2"_s, u"forms/irs/2024/f8949.pdf"_s, elements, 1);
}

TEST_F(F8949Official, EachFigureIsInTheFieldOfItsRowAndColumn)
{
    using P = TFmz8949;
    const struct {
        const char16_t* PageClass;
        QString Calc;
        const char16_t *Label, *Column;
    } cases[] = {
        {u"TFmz8949p1", u"DmFed.ceNameOnReturn"_s, u"Name(s) shown on return", u""},
        {u"TFmz8949p1", u"DmFed.ceFEIN"_s, u"taxpayer identification number", u""},
        {u"TFmz8949p1", TFmzPage::Slot(P::BoxSlot(1)), u"(B) Short-term", u""},
        {u"TFmz8949p1", TFmzPage::Slot(P::BoxSlot(2)), u"(C) Short-term", u""},
        {u"TFmz8949p1", TFmzPage::Slot(P::RowSlot(0, P::csDescription)), u"Row: 1.", u"(a) Description"},
        {u"TFmz8949p1", TFmzPage::Slot(P::RowSlot(0, P::csAcquired)), u"Row: 1.", u"(b) Date acquired"},
        {u"TFmz8949p1", TFmzPage::Slot(P::RowSlot(6, P::csSold)), u"Row: 7.", u"(c) Date sold"},
        {u"TFmz8949p1", TFmzPage::Slot(P::RowSlot(9, P::csProceeds)), u"Row: 10.", u"(d) Proceeds"},
        {u"TFmz8949p1", TFmzPage::Slot(P::RowSlot(12, P::csCode)), u"Row: 13.", u"(f) Code"},
        {u"TFmz8949p1", TFmzPage::Slot(P::RowSlot(13, P::csAdjustment)), u"Row: 14.", u"(g) Amoun"},
        {u"TFmz8949p1", TFmzPage::Slot(P::RowSlot(13, P::csGain)), u"Row: 14.", u"(h) Gain"},
        {u"TFmz8949p1", TFmzPage::Slot(P::TotalSlot(P::csProceeds)), u"2. Totals.", u"Schedule D, line 1b"},
        {u"TFmz8949p1", TFmzPage::Slot(P::TotalSlot(P::csGain)), u"2. Totals.", u"(h) Gain"},
        {u"TFmz8949p2", TFmzPage::Slot(P::BoxSlot(2)), u"(F) Long-term", u""},
        {u"TFmz8949p2", TFmzPage::Slot(P::RowSlot(0, P::csCost)), u"Row: 1.", u"(e) Cost"},
        {u"TFmz8949p2", TFmzPage::Slot(P::RowSlot(13, P::csGain)), u"Row: 14.", u"(h) Gain"},
        {u"TFmz8949p2", TFmzPage::Slot(P::TotalSlot(P::csAdjustment)), u"2. Totals.", u"(g) Amount"},
        {u"TFmz8949p2", TFmzPage::Slot(P::TotalSlot(P::csCost)), u"2. Totals.", u"(e) Cost"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.PageClass).toStdString() + ' ' + c.Calc.toStdString());
        std::unique_ptr<TPrintPageForm> page = CreatePrintPage(QString::fromUtf16(c.PageClass));
        ASSERT_TRUE(page);
        const std::shared_ptr<const TOfficialPage> official = FindOfficialPage(*page, u"2024"_s);
        ASSERT_TRUE(official);
        const TQoElement* element = ElementOfCalc(*page, c.Calc);
        ASSERT_TRUE(element);
        const TOfficialField* field = official->FieldOf(element->objectName());
        ASSERT_TRUE(field);
        EXPECT_TRUE(field->Label.contains(QString::fromUtf16(c.Label))) << field->Label.toStdString();
        EXPECT_TRUE(field->Label.contains(QString::fromUtf16(c.Column))) << field->Label.toStdString();
    }
}

TEST_F(F8949Official, ALongTermPagePrintsOnTheIRSPageWithEachFigureInItsField)
{
    auto* forms = dynamic_cast<TDm8949*>(FindDataModule(u"Dm8949"));
    forms->io8949->OtherMembers()[u"table"_s] = QJsonObject{
        {u"columns"_s, QJsonArray{u"Description"_s, u"DateAcq"_s, u"Sold"_s, u"SalesPrice"_s, u"Cost"_s, u"AdjCode"_s,
                                  u"Adjustment"_s, u"Box"_s}},
        {u"rows"_s, QJsonArray{QJsonArray{u"500 sh. Lakeside Utilities"_s, u"03/14/2019"_s, u"06/30/2024"_s,
                                          u"48250"_s, u"31900"_s, QString(), QString(), u"E"_s},
                               QJsonArray{u"Harbor lot 12"_s, u"01/05/2015"_s, u"09/30/2024"_s, u"120000"_s,
                                          u"135500"_s, u"W"_s, u"2000"_s, u"E"_s}}}};
    SetFedNameOnReturn(u"Harbor Marine Supply Inc"_s, u"52-2345678"_s);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"f8949.pdf"_s);
    std::unique_ptr<TPrintPageForm> page = CreatePrintPage(u"TFmz8949p2"_s);
    ASSERT_TRUE(page);
    auto info = std::make_unique<TQoformInfo>();
    info->PageParam = 0;
    Print8949LTPrint(info.get());
    ASSERT_EQ(PrintOnIRSForm(*page, pdf), QString());

    const TPdfText text = ReadPdfText(pdf);
    ASSERT_EQ(text.Pages, 1);
    EXPECT_TRUE(PageText(text.Words, 1).contains(u"Long-Term"_s));
    const std::shared_ptr<const TOfficialPage> official = FindOfficialPage(*page, u"2024"_s);
    ASSERT_TRUE(official);
    using P = TFmz8949;
    const struct {
        int Slot;
        QString Shown;
    } values[] = {
        {P::BoxSlot(0), QString()},
        {P::BoxSlot(1), u"X"_s},
        {P::RowSlot(0, P::csDescription), u"500 sh. Lakeside Utilities"_s},
        {P::RowSlot(0, P::csAcquired), u"03/14/2019"_s},
        {P::RowSlot(0, P::csProceeds), u"48,250"_s},
        {P::RowSlot(0, P::csGain), u"16,350"_s},
        {P::RowSlot(1, P::csCode), u"W"_s},
        {P::RowSlot(1, P::csAdjustment), u"2,000"_s},
        {P::RowSlot(2, P::csDescription), QString()},
        {P::TotalSlot(P::csProceeds), u"168,250"_s},
        {P::TotalSlot(P::csCost), u"167,400"_s},
        {P::TotalSlot(P::csAdjustment), u"2,000"_s},
        {P::TotalSlot(P::csGain), u"2,850"_s},
    };
    for (const auto& v : values) {
        const QString calc = TFmzPage::Slot(v.Slot);
        SCOPED_TRACE(calc.toStdString());
        const TQoElement* element = ElementOfCalc(*page, calc);
        ASSERT_TRUE(element);
        const TOfficialField* field = official->FieldOf(element->objectName());
        ASSERT_TRUE(field);
        EXPECT_EQ(WordsInBox(text.Words, 1, field->Box), v.Shown);
        EXPECT_TRUE(WordsWhollyInside(text.Words, 1, field->Box));
    }
    // The loss of the second sale: 120,000 - 135,500 + 2,000.
    const TQoElement* loss = ElementOfCalc(*page, TFmzPage::Slot(P::RowSlot(1, P::csGain)));
    ASSERT_TRUE(loss);
    EXPECT_TRUE(WordsInBox(text.Words, 1, official->FieldOf(loss->objectName())->Box).contains(u"13,500"_s));
}

}  // namespace
