// The 990-T printed as a preparer prints it: the demo organization switched
// to its 990-T in the real main window, two unrelated businesses entered,
// "Print Return" into a PDF file, and the PDF read back as the client reads
// it: pages 1 and 2, each activity's Schedule A pages and the statements.
#include "modules/exempt/module/Demo990Client_fixture.h"

#include "host/app/ManagerPage.h"
#include "host/app/Package.h"
#include "host/app/Return.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/PrintSetup.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/print/PrintReturnBed_fixture.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "shell/mainform.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Each test gets the demo client opened through the print bed, fills or keeps the 990-T's entries,
// prints through Print Return into a PDF in Dir and reads the pages back by their print-list
// descriptions.
class PrintReturn990T : public ::testing::Test {
protected:
    // The tests dereference DmNClc and Dm990T, so the test stops here when the bed fails to open
    // or either is missing, with the demo's messages as the reason.
    void SetUp() override
    {
        ASSERT_TRUE(Bed.Open()) << Demo.TakeMessages().toStdString();
        ASSERT_TRUE(DmNClc && Dm990T);
    }

    // A failed ASSERT here returns from this helper only, so the calling test goes on to its own
    // checks.
    void PrintReturnInto(const QString& pdf) { ASSERT_TRUE(Bed.PrintReturnInto(pdf)) << "the print dialog was not shown"; }

    // EnsureRow comes first so GetSchItem finds the row; the cells are then set in the order
    // listed.
    static void Set(TCalcSchedule* table, int row, std::initializer_list<std::pair<const char16_t*, QString>> cells)
    {
        table->EnsureRow(row);
        for (const auto& [column, text] : cells)
            table->GetSchItem(row, QStringView(column))->SetText(text);
    }

    // Demo is bound to Bed's member, so Bed must stay declared before it for the reference to be
    // valid.
    TPrintReturnBed Bed;
    TDemo990Client& Demo = Bed.Demo;
    // The folder and the PDFs printed into it are removed when the fixture is destroyed.
    QTemporaryDir Dir;
};

TEST_F(PrintReturn990T, The990TPrintsItsPagesEachActivitysScheduleAAndItsStatements)
{
    // Switching the return type makes the 990-T pages the ones the print list below is expected to
    // hold.
    DmNClc->ceGenReturnType->SetText(u"990T"_s);
    TDm990T& t = *Dm990T;
    t.ceGenTType->SetText(u"501(c) corporation"_s);
    t.ceGenTExmptSec->SetText(u"501(c)(3)"_s);
    t.ceGenTBooksICO->SetText(u"Lee Wong"_s);
    // A gift shop with inventory and a manager, and advertising in the
    // organization's journal.
    Set(t.so990TSchA, 0, {{u"ID", u"1"_s}, {u"BusCode", u"453220"_s}, {u"TradeDesc", u"Museum gift shop"_s},
                          {u"Receipts", u"1250000"_s}, {u"COGBegInv", u"18000"_s}, {u"Compensation", u"9000"_s}});
    // Row 1 is the second activity; the officer and advertising tables below are fetched by the
    // same activity index, so the manager lands on the gift shop's page 4 and the periodical on
    // the journal's.
    Set(t.so990TSchA, 1, {{u"ID", u"2"_s}, {u"BusCode", u"541800"_s}, {u"TradeDesc", u"Journal advertising"_s},
                          {u"AdverInc", u"42000"_s}});
    // Page 4's lines come from the manager's and the periodical's rows.
    Set(t.Getso990TSchAOfficer(0), 0, {{u"Name", u"Lee Wong"_s}, {u"Title", u"Shop manager"_s},
                                      {u"Percent", u"50"_s}, {u"Compensation", u"9000"_s}});
    Set(t.Getso990TSchAAdver(1), 0, {{u"Name", u"Harbor Journal"_s}, {u"Gross", u"42000"_s}, {u"Costs", u"30000"_s}});
    // The other tax is expected on the supporting statement, "Supp Sch-Pg 1".
    Set(t.soTOthTax, 0, {{u"Description", u"Recapture of investment credit"_s}, {u"Amount", u"5500"_s}});

    const QString pdf = Dir.filePath(u"Museum 990-T.pdf"_s);
    PrintReturnInto(pdf);
    const QString messages = Demo.TakeMessages();
    // The messages name pages that were not printed; no 990-T or Schedule A page may be among
    // them.
    EXPECT_FALSE(messages.contains(u"990-T"_s)) << messages.toStdString();
    EXPECT_FALSE(messages.contains(u"Sch A"_s)) << messages.toStdString();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QStringList pages = TfiList::GetInstance().PrintList().Descriptions();
    const QStringList expected = {u"990-T  Page 1"_s,
                                  u"990-T  Page 2"_s,
                                  u"990T Sch A p1 (Museum gift shop)"_s,
                                  u"990T Sch A p2 (Museum gift shop)"_s,
                                  u"990T Sch A p4 (Museum gift shop)"_s,
                                  u"990T Sch A p1 (Journal advertising)"_s,
                                  u"990T Sch A p4 (Journal advertising)"_s,
                                  u"Supp Sch-Pg 1"_s};
    // Other pages may come before the 990-T, so the run is found by its first entry and compared
    // as a slice: if "990-T  Page 1" is at index 3, indexes 3 to 10 must equal the eight expected,
    // with no p3 for either activity and no p2 for the advertising.
    const qsizetype first = pages.indexOf(expected.front());
    ASSERT_GE(first, 0) << pages.join(u", "_s).toStdString();
    EXPECT_EQ(pages.mid(first, expected.size()), expected) << pages.join(u", "_s).toStdString();

    const TPdfText text = ReadPdfText(pdf);
    // With every listed page printed, list index i is PDF page i + 1, which the lambda below
    // relies on.
    EXPECT_EQ(text.Pages, pages.size());
    const auto shown = [&](const QString& page) { return PageText(text.Words, int(pages.indexOf(page)) + 1); };
    const QString name = DmNClc->ceGenName->Text();
    const QString page1 = shown(u"990-T  Page 1"_s);
    for (const QString& s : {name, u"Form 990-T"_s, u"Unrelated business taxable income"_s, u"Lee Wong"_s})
        EXPECT_TRUE(page1.contains(s)) << s.toStdString() << ":\n" << page1.toStdString();
    EXPECT_TRUE(shown(u"990-T  Page 2"_s).contains(u"Tax and Payments"_s));
    const QString shop = shown(u"990T Sch A p1 (Museum gift shop)"_s);
    // Amounts print with thousands separators: 1250000 entered shows as 1,250,000.
    for (const QString& s : {u"Museum gift shop"_s, u"453220"_s, u"1,250,000"_s, u"Gross receipts or sales"_s})
        EXPECT_TRUE(shop.contains(s)) << s.toStdString() << ":\n" << shop.toStdString();
    EXPECT_TRUE(shown(u"990T Sch A p2 (Museum gift shop)"_s).contains(u"18,000"_s));
    EXPECT_TRUE(shown(u"990T Sch A p4 (Journal advertising)"_s).contains(u"Harbor Journal"_s));
    EXPECT_TRUE(shown(u"990T Sch A p4 (Museum gift shop)"_s).contains(u"Shop manager"_s));
    EXPECT_TRUE(shown(u"Supp Sch-Pg 1"_s).contains(u"Recapture of investment credit"_s));
}

// The demo museum as its preparer left it: the figures its entries come to
// are the ones on paper.
TEST(PrintReturn990TMuseum, TheDemoMuseumsReturnPrintsItsTaxAndBothActivities)
{
    // This test builds its own bed and prints the museum with its stored entries unchanged.
    TPrintReturnBed bed(u"BAYSIDEM"_s);
    ASSERT_TRUE(bed.Open()) << bed.Demo.TakeMessages().toStdString();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"Museum 990-T.pdf"_s);
    ASSERT_TRUE(bed.PrintReturnInto(pdf));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << bed.Demo.TakeMessages().toStdString();
    const QStringList pages = TfiList::GetInstance().PrintList().Descriptions();
    const TPdfText text = ReadPdfText(pdf);
    // Unlike the fixture test's lambda, a page missing from the list is reported as a failure and
    // yields empty text rather than reading page 0.
    const auto shown = [&](const QString& page) {
        const int at = int(pages.indexOf(page)) + 1;
        EXPECT_GT(at, 0) << page.toStdString() << " is not printed: " << pages.join(u", "_s).toStdString();
        return at > 0 ? PageText(text.Words, at) : QString();
    };
    // The figures chain: 22,110 less 12,200 is 9,910, less the 1,000 specific deduction is 8,910,
    // and 21 % of 8,910 is 1,871.1, printed as 1,871.
    const QString page1 = shown(u"990-T  Page 1"_s);
    // Total UBTI, the pooled losses, UBTI after the specific deduction, 21 % of it.
    for (const QString& s : {u"Bayside Maritime Museum"_s, u"22,110"_s, u"12,200"_s, u"8,910"_s, u"1,871"_s})
        EXPECT_TRUE(page1.contains(s)) << s.toStdString() << ":\n" << page1.toStdString();
    // Part I line by line: line 3 carries line 1 past the reserved line 2.
    EXPECT_TRUE(page1.contains(u"businesses 22,110 2 Reserved 3 Add lines 1 and 2 22,110 4 Charitable"_s))
        << page1.toStdString();
    // 2,050 paid less the 1,871 tax leaves 179 overpaid, split as 100 credited to next year and 79
    // refunded.
    const QString page2 = shown(u"990-T  Page 2"_s);
    // Payments, the overpayment, what goes to next year and what is refunded.
    for (const QString& s : {u"2,050"_s, u"179"_s, u"100"_s, u"79"_s})
        EXPECT_TRUE(page2.contains(s)) << s.toStdString() << ":\n" << page2.toStdString();
    // The page description carries the activity's full trade description in parentheses; 16,110 is
    // 31,750 less 15,640.
    const QString store = shown(u"990T Sch A p1 (Museum store sales of merchandise unrelated to the collection)"_s);
    for (const QString& s : {u"184,500"_s, u"31,750"_s, u"15,640"_s, u"16,110"_s,
                             u"here: Museum store sales of merchandise unrelated to the collection Part I"_s})
        EXPECT_TRUE(store.contains(s)) << s.toStdString() << ":\n" << store.toStdString();
    // The advertising activity is checked only on its page 4, for the periodical's name.
    EXPECT_TRUE(shown(u"990T Sch A p4 (Advertising in the Tidewater Log members' magazine)"_s)
                    .contains(u"Tidewater Log"_s));
}

}  // namespace
