// The two- and four-year comparisons printed from a small history: the
// heading, each line's amounts in its year's column, the change, the group
// captions, and pages counted and listed as they are drawn.
#include "modules/corp/print/CzComparePrint.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "modules/corp/core/Dm1120CmpYrs.h"
#include "modules/corp/core/Dm1120H.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"

#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CzCompareReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        Bed.Api();
        // The federal forms an earlier test's host made give way to this
        // test's own.
        FreeFederalForms();
        CreateFederalForms();
        C = std::make_unique<TDmCClc>();
        Y = std::make_unique<TDm1120CmpYrs>();
        C->SetReturnYear(2024);
        C->cePg1Name->SetText(u"Harbor Marine Supply"_s);
    }
    void TearDown() override
    {
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
        Y.reset();
        C.reset();
        FreeFederalForms();
    }

    void AddYear(int year, std::initializer_list<std::pair<QStringView, QString>> cells)
    {
        const int row = Y->so1120Data->AddRow();
        Y->so1120Data->GetSchItem(row, u"Year")->SetText(QString::number(year));
        for (const auto& [column, value] : cells)
            Y->so1120Data->GetSchItem(row, column)->SetText(value);
    }

    // A small history: net sales and one deduction both years, tax, and a
    // balance due only in the return year.
    void SmallHistory()
    {
        AddYear(2023, {{u"Pg1ReceiptsMinusReturns", u"400000"_s},
                       {u"Pg1Salaries", u"150000"_s},
                       {u"Pg1TaxableIncome", u"250000"_s},
                       {u"Pg3JTax", u"52500"_s},
                       {u"Pg3JTotTax", u"52500"_s},
                       {u"Pg1PaymentsSubtot", u"52500"_s},
                       {u"Pg1TotPaid", u"52500"_s}});
        AddYear(2024, {{u"Pg1ReceiptsMinusReturns", u"450000"_s},
                       {u"Pg1Salaries", u"160000"_s},
                       {u"Pg1TaxableIncome", u"290000"_s},
                       {u"Pg3JTax", u"60900"_s},
                       {u"Pg3JTotTax", u"60900"_s},
                       {u"Pg1PaymentsSubtot", u"55000"_s},
                       {u"Pg1TotPaid", u"55000"_s},
                       {u"Pg1Underpaid", u"5900"_s},
                       {u"Pg1TaxDue", u"5900"_s}});
    }

    // The report as printed: its pages' lines.
    static std::vector<QStringList> Printed(void (*print)())
    {
        TmetafileSupp document;
        {
            TPrintCon con(document);
            print();
        }
        document.Finish();
        std::vector<QStringList> pages;
        for (int page = 0; page < document.GetCount(); ++page)
            pages.push_back(document.PageLines(page));
        return pages;
    }

    static QString LineWith(const QStringList& lines, const QString& text)
    {
        for (const QString& line : lines)
            if (line.contains(text))
                return line;
        return {};
    }

    // Where an amount ends on its line (1-based column of its last digit).
    static int EndOf(const QString& line, const QString& amount)
    {
        const qsizetype at = line.indexOf(amount);
        return at < 0 ? -1 : int(at + amount.size());
    }

    TAppTestBed Bed;
    std::unique_ptr<TDmCClc> C;
    std::unique_ptr<TDm1120CmpYrs> Y;
};

TEST_F(CzCompareReport, TheTwoYearComparisonShowsBothYearsAndTheChange)
{
    SmallHistory();
    const std::vector<QStringList> pages = Printed(&Print2YearComparison);
    ASSERT_EQ(pages.size(), 1u);
    const QStringList& page = pages[0];
    EXPECT_EQ(page.value(1).trimmed(), u"Harbor Marine Supply"_s);
    EXPECT_EQ(page.value(2).trimmed(), u"Tax Return Summary"_s);
    EXPECT_EQ(page.value(3).trimmed(), u"For Years 2023 - 2024"_s);
    // Each heading ends where its column's amounts end.
    const QString headings = page.value(5);
    EXPECT_EQ(EndOf(headings, u"2023"_s), 55);
    EXPECT_EQ(EndOf(headings, u"2024"_s), 67);
    EXPECT_EQ(EndOf(headings, u"Change"_s), 79);

    const struct {
        const char16_t* Label;
        const char16_t *Prior, *Current, *Change;
    } lines[] = {
        {u"  Net sales.....................", u"400,000", u"450,000", u"50,000"},
        {u"  Salaries & wages (less credits)", u"150,000", u"160,000", u"10,000"},
        {u"Balance Due..................", u"", u"5,900", u"5,900"},
    };
    for (const auto& l : lines) {
        const QString line = LineWith(page, QString::fromUtf16(l.Label));
        ASSERT_FALSE(line.isEmpty()) << QString::fromUtf16(l.Label).toStdString() << "\n"
                                     << page.join(u'\n').toStdString();
        EXPECT_TRUE(line.startsWith(QString::fromUtf16(l.Label))) << line.toStdString();
        if (*l.Prior)
            EXPECT_EQ(EndOf(line.left(56), QString::fromUtf16(l.Prior)), 55) << line.toStdString();
        else
            EXPECT_TRUE(line.mid(44, 11).trimmed().isEmpty()) << line.toStdString();
        EXPECT_EQ(EndOf(line.mid(56, 11), QString::fromUtf16(l.Current)) + 56, 67) << line.toStdString();
        EXPECT_EQ(EndOf(line.mid(68), QString::fromUtf16(l.Change)) + 68, 79) << line.toStdString();
    }

    // The groups in the order of the return; a group with nothing in its
    // detail lines stands as its caption with its totals beside it.
    const QString text = page.join(u'\n');
    qsizetype at = -1;
    for (const QString& title : {u"Income"_s, u"Deductions"_s, u"Taxable Income.................."_s,
                                 u"Tax Computation"_s, u"Payments"_s, u"Balance Due.................."_s}) {
        const qsizetype found = text.indexOf(title, at + 1);
        EXPECT_GT(found, at) << title.toStdString() << "\n" << text.toStdString();
        at = std::max(at, found);
    }
    const QString taxable = LineWith(page, u"Taxable Income.................."_s);
    EXPECT_TRUE(taxable.contains(u"250,000"_s) && taxable.contains(u"290,000"_s) && taxable.contains(u"40,000"_s))
        << taxable.toStdString();
    EXPECT_FALSE(text.contains(u"Overpaid"_s)) << "no year was overpaid";
    EXPECT_FALSE(text.contains(u"Underpaid amount"_s)) << "without a penalty the balance due stands alone";
    EXPECT_TRUE(page.last().trimmed() == u"Page 1"_s) << page.last().toStdString();
}

TEST_F(CzCompareReport, TheFourYearComparisonHeadsEveryYearAndLeavesAMissingOneBlank)
{
    SmallHistory();
    AddYear(2021, {{u"Pg1ReceiptsMinusReturns", u"310000"_s}, {u"Pg1Salaries", u"120000"_s}});
    const std::vector<QStringList> pages = Printed(&Print4YearComparison);
    ASSERT_EQ(pages.size(), 1u);
    const QStringList& page = pages[0];
    EXPECT_EQ(page.value(3).trimmed(), u"For Years 2021 - 2024"_s);
    const QString headings = page.value(5);
    EXPECT_EQ(EndOf(headings, u"2021"_s), 44);
    EXPECT_EQ(EndOf(headings, u"2022"_s), 56) << "a year without a row is headed all the same";
    EXPECT_EQ(EndOf(headings, u"2023"_s), 68);
    EXPECT_EQ(EndOf(headings, u"2024"_s), 80);
    const QString sales = LineWith(page, u"  Net sales"_s);
    EXPECT_EQ(EndOf(sales, u"310,000"_s), 44);
    EXPECT_TRUE(sales.mid(45, 11).trimmed().isEmpty()) << sales.toStdString();
    EXPECT_EQ(EndOf(sales, u"400,000"_s), 68);
    EXPECT_EQ(EndOf(sales, u"450,000"_s), 80);
    EXPECT_FALSE(page.join(u'\n').contains(u"Change"_s));
}

TEST_F(CzCompareReport, TheTwoYearComparisonNamesNoPriorYearItDoesNotHave)
{
    AddYear(2024, {{u"Pg1ReceiptsMinusReturns", u"450000"_s}});
    const QStringList page = Printed(&Print2YearComparison).at(0);
    EXPECT_FALSE(page.value(5).contains(u"2023"_s)) << page.value(5).toStdString();
    EXPECT_EQ(EndOf(page.value(5), u"2024"_s), 67);
}

TEST_F(CzCompareReport, EveryLineInUseFitsOnOnePageAboveItsFooting)
{
    std::initializer_list<std::pair<QStringView, QString>> all = {
        {u"Pg1ReceiptsMinusReturns", u"9"_s}, {u"Pg1CostOfGoods", u"1"_s},   {u"Pg1Dividends", u"1"_s},
        {u"Pg1INCInterest", u"1"_s},          {u"Pg1GrossRents", u"1"_s},    {u"Pg1GrossRoy", u"1"_s},
        {u"Pg1CGNetInc", u"1"_s},             {u"Pg1NetGain4797II", u"1"_s}, {u"Pg1OtherIncome", u"1"_s},
        {u"Pg1OfficerComp", u"1"_s},          {u"Pg1Salaries", u"1"_s},      {u"Pg1Repairs", u"1"_s},
        {u"Pg1BadDebts", u"1"_s},             {u"Pg1Rents", u"1"_s},         {u"Pg1Licenses", u"1"_s},
        {u"Pg1Interest", u"1"_s},             {u"Pg1Charitable", u"1"_s},    {u"Pg1Depreciation", u"1"_s},
        {u"Pg1Depletion", u"1"_s},            {u"Pg1Advertising", u"1"_s},   {u"Pg1Pension", u"1"_s},
        {u"Pg1EmpBenefit", u"1"_s},           {u"Pg1DomProdAct", u"1"_s},    {u"Pg1OtherDed", u"1"_s},
        {u"Pg1NetOpLoss", u"1"_s},            {u"Pg1SpecialDed", u"1"_s},    {u"Pg3JTax", u"1"_s},
        {u"Pg3JAltMin", u"1"_s},              {u"Pg3JBusCred", u"1"_s},      {u"Pg3OtherCred", u"1"_s},
        {u"Pg3JPHTax", u"1"_s},               {u"Pg3JRecapTax", u"1"_s},     {u"Pg1PaymentsSubtot", u"1"_s},
        {u"Pg17004Tax", u"1"_s},              {u"Pg1OtherCred", u"1"_s},     {u"Pg1Overpayment", u"1"_s},
        {u"Pg1Credited", u"1"_s},             {u"Pg1Underpaid", u"1"_s},     {u"Pg1Penalty", u"1"_s},
    };
    AddYear(2023, all);
    AddYear(2024, all);
    for (void (*print)() : {&Print2YearComparison, &Print4YearComparison}) {
        const std::vector<QStringList> pages = Printed(print);
        ASSERT_EQ(pages.size(), 1u);
        const QStringList& page = pages[0];
        for (const QString& label : {u"  Net sales"_s, u"  Other deductions"_s, u"  Special deductions"_s,
                                     u"  Recapture taxes"_s, u"  Other Payment Credits"_s,
                                     u"  Credited to estimated tax:"_s, u"  Underpayment penalty"_s})
            EXPECT_FALSE(LineWith(page, label).isEmpty()) << label.toStdString();
        for (qsizetype line = 61; line < page.size() - 1; ++line)
            EXPECT_TRUE(page[line].trimmed().isEmpty()) << "below the last data line: " << line + 1;
        EXPECT_EQ(page.last().trimmed(), u"Page 1"_s);
    }
}

TEST_F(CzCompareReport, ThePrintListHasAPageForEachPagePrintedAndEachPrints)
{
    SmallHistory();
    auto h = std::make_unique<TDm1120H>();
    TCDescriptors forms(nullptr);
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    forms.PrintPrepare4YearComparison();
    forms.PrintPrepare2YearComparison();
    list.MoveToPrintList();
    ASSERT_EQ(list.PrintList().Descriptions(),
              (QStringList{u"4 Year Comparison p.1"_s, u"2 Year Comparison p.1"_s}));

    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(u"compare.pdf"_s));
    TPrintJob job(pdf);
    for (int i = 0; i < list.PrintList().GetPrintListCount(); ++i)
        job.PrintForm(list.PrintList().GetfiPrintForm(i));
    job.End();
    EXPECT_TRUE(job.NotPrinted().isEmpty()) << job.NotPrinted().join(u", "_s).toStdString();
    auto* two = dynamic_cast<TImageFormInfo*>(list.PrintList().GetfiPrintForm(1));
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->Tag, 1) << "a comparison page keeps its number in Tag";
    ASSERT_TRUE(two->OnGetLinkForm);
    EXPECT_EQ(two->OnGetLinkForm(two), forms.InputCompare);
    EXPECT_EQ(forms.InputCompare->OnGetLinkForm(forms.InputCompare),
              list.PrintList().GetfiPrintForm(0)) << "the compare-years page links to the four-year comparison";
    const QString text = two->Document()->PageLines(two->Page()).join(u'\n');
    EXPECT_TRUE(text.contains(u"For Years 2023 - 2024"_s)) << text.toStdString();

}

}  // namespace
