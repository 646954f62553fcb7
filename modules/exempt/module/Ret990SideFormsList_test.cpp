// The pages of Forms 3800, 8801, 8949 and 8995-A in the demo trust's 990-T
// print list: each goes with the return once the return holds what the
// page prints, in its step's place, and leads back to where it is entered.
#include "modules/exempt/module/Demo990Client_fixture.h"

#include "host/app/TaxInterface.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm3800.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/F8801Part3Print.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/DataModule.h"
#include "host/runtime/forms/PageForm.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test opens the MILLWORK demo client, asserts it is taxed as a trust and sets return year
// 2024. It then adds entries and reads the rebuilt print list through List and Page.
class SideFormsPrintList990T : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The open is asserted first because Dm990T and the other data modules used below are
        // reached only once the client is loaded.
        Demo.Client = u"MILLWORK"_s;
        ASSERT_TRUE(Demo.Open()) << Demo.TakeMessages().toStdString();
        ASSERT_TRUE(Dm990T->TaxedAsATrust());
        Demo.Api().SetReturnYear(2024);
    }
    void TearDown() override
    {
        // TfiList is a singleton shared by every test, so the print setup each test leaves behind
        // is reset here before the next one starts.
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
    }
    QStringList List(bool all = false)
    {
        TfiList::GetInstance().SetAllFormsRequested(all);
        Demo.Return().UpdatePrintList();
        // The all-forms flag is cleared right after the rebuild so that a later List() with no
        // argument builds only the pages the return needs.
        TfiList::GetInstance().SetAllFormsRequested(false);
        // The descriptions come back in print order, which the order checks depend on.
        return TfiList::GetInstance().PrintList().Descriptions();
    }
    // The page of the print list with that description; none without one.
    static TQoformInfo* Page(const QString& description)
    {
        const TPrintList& list = TfiList::GetInstance().PrintList();
        const int at = list.IndexOf(description);
        // IndexOf gives a negative index for a missing description, which becomes nullptr here;
        // callers either assert on the result or, as the Form 8995 test does, skip the link check.
        return at < 0 ? nullptr : list.GetfiPrintForm(at);
    }
    // Replaces the whole Form 8949 table. Each row must give six values in the column order listed
    // below. An empty vector leaves a table with no rows, which clears every sale.
    static void Sales(const std::vector<QJsonArray>& rows)
    {
        QJsonArray table;
        for (const QJsonArray& row : rows)
            table.append(row);
        auto* forms = dynamic_cast<TDm8949*>(FindDataModule(u"Dm8949"));
        // In gtest an ASSERT inside a void helper leaves only the helper; the calling test still
        // goes on.
        ASSERT_TRUE(forms);
        forms->io8949->OtherMembers()[u"table"_s] = QJsonObject{
            {u"columns"_s, QJsonArray{u"Description"_s, u"DateAcq"_s, u"Sold"_s, u"SalesPrice"_s, u"Cost"_s,
                                      u"Box"_s}},
            {u"rows"_s, table}};
    }
    // Runs the trust's unrelated business income up to the figure given.
    static void Receipts(const QString& amount)
    {
        // EnsureRow(0) makes sure the first activity row exists. Every call writes that same row,
        // so cases replace the figure rather than add to it.
        Dm990T->so990TSchA->EnsureRow(0);
        Dm990T->so990TSchA->GetSchItem(0, u"Receipts")->SetText(amount);
    }
    TDemo990Client Demo;
};

// pages: each comes, in this order, right after the page before it.
void SideForms990T_ExpectInOrder(const QStringList& list, const QStringList& pages)
{
    // The first page must be found, because every later page is compared by its offset from it.
    const qsizetype first = list.indexOf(pages.value(0));
    ASSERT_GE(first, 0) << pages.value(0).toStdString() << " is not in " << list.join(u", "_s).toStdString();
    // Each later page must sit at first + i. For example, with p3 at index 10, p4 must be at 11
    // and Breakdown at 12. QStringList::value returns an empty string past the end, so a short
    // list fails the check instead of reading out of range.
    for (qsizetype i = 1; i < pages.size(); ++i)
        EXPECT_EQ(list.value(first + i), pages[i]) << list.join(u", "_s).toStdString();
}

TEST_F(SideFormsPrintList990T, Form3800sLine1zzCreditsPrintTheirBreakdownAfterItsPages)
{
    // Line 1zz's credits are named on a page of their own.
    const int row = Dm3800->so3800Lines->AddRow();
    Dm3800->so3800Lines->GetSchItem(row, u"Line")->SetText(u"1zz"_s);
    Dm3800->so3800Lines->GetSchItem(row, u"Credit")->SetText(u"3000"_s);
    const QStringList list2024 = List();
    SideForms990T_ExpectInOrder(list2024, {u"Form 3800 p3"_s, u"Form 3800 p4"_s, u"Form 3800 Breakdown"_s});
    TQoformInfo* breakdown = Page(u"Form 3800 Breakdown"_s);
    ASSERT_TRUE(breakdown);
    // OnGetLinkForm gives the input page a print page leads back to; for the breakdown that is
    // Form 3800's entry page.
    EXPECT_EQ(breakdown->OnGetLinkForm(breakdown), Demo.Forms().Input3800);
    // Before 2023 the form's Part III page carried them.
    Demo.Api().SetReturnYear(2022);
    const QStringList list2022 = List();
    EXPECT_FALSE(list2022.contains(u"Form 3800 Breakdown"_s)) << list2022.join(u", "_s).toStdString();
}

// The Indian employment credit ended with the tax years of 2021: Form 8845
// prints, and its credit reaches Form 3800, through 2022; a later return
// keeps the entry but neither prints the form nor takes the credit.
TEST_F(SideFormsPrintList990T, Form8845AndItsCreditPrintThrough2022Only)
{
    Dm3800->ce8845CreditEntered->SetText(u"3000"_s);
    for (const int year : {2022, 2023, 2024}) {
        SCOPED_TRACE(year);
        Demo.Api().SetReturnYear(year);
        const QStringList list = List();
        EXPECT_EQ(list.contains(u"Form 8845"_s), year <= 2022) << list.join(u", "_s).toStdString();
        EXPECT_FALSE(list.contains(u"Form 3800 Breakdown"_s)) << list.join(u", "_s).toStdString();
        // The computed credit is empty after 2022, while the assertion below checks that the
        // entered 3000 stays.
        EXPECT_EQ(Dm3800->ce8845Credit->Text(), year <= 2022 ? u"3000"_s : QString());
        EXPECT_EQ(Dm3800->ce8845CreditEntered->Text(), u"3000"_s) << "the entry is kept";
    }
}

TEST_F(SideFormsPrintList990T, Form8801sPartIIIPrintsOnPages3And4OnceLastYearsGainsAreEntered)
{
    // With only the available credit entered, pages 1 and 2 print and page 3 must not.
    Dm8801->ce8801Available->SetText(u"2500"_s);
    const QStringList credit = List();
    SideForms990T_ExpectInOrder(credit, {u"Form 8801 p1"_s, u"Form 8801 p2"_s});
    EXPECT_FALSE(credit.contains(u"Form 8801 p3"_s)) << credit.join(u", "_s).toStdString();
    Entry8801Part3(*Dm8801, 27)->SetText(u"60000"_s);
    Entry8801Part3(*Dm8801, 28)->SetText(u"40000"_s);
    SideForms990T_ExpectInOrder(List(), {u"Form 8801 p1"_s, u"Form 8801 p2"_s, u"Form 8801 p3"_s, u"Form 8801 p4"_s});
    for (const QString& page : {u"Form 8801 p3"_s, u"Form 8801 p4"_s}) {
        TQoformInfo* info = Page(page);
        ASSERT_TRUE(info) << page.toStdString();
        // The page's last digit picks the class, so "Form 8949" is not involved: "Form 8801 p3"
        // gives TFmz88013 and p4 gives TFmz88014.
        EXPECT_EQ(info->GetFormClass(), page.endsWith(u'3') ? u"TFmz88013"_s : u"TFmz88014"_s);
        EXPECT_EQ(info->OnGetLinkForm(info), Demo.Forms().Input8801);
    }
}

TEST_F(SideFormsPrintList990T, TheSalesPrintOnForm8949AndLeadBackToScheduleD)
{
    // The first sale is held under a year and goes in box A; the second, held since 2019, goes in
    // box D. Each box prints on a page of its own.
    Sales({{u"100 sh. Alder Corp"_s, u"02/01/2024"_s, u"11/15/2024"_s, u"5000"_s, u"4000"_s, u"A"_s},
           {u"50 sh. Birch Inc"_s, u"02/01/2019"_s, u"11/15/2024"_s, u"9000"_s, u"3000"_s, u"D"_s}});
    const QStringList list = List();
    SideForms990T_ExpectInOrder(list, {u"Form 8949 Box A"_s, u"Form 8949 Box D"_s});
    for (const QString& page : {u"Form 8949 Box A"_s, u"Form 8949 Box D"_s}) {
        TQoformInfo* info = Page(page);
        ASSERT_TRUE(info) << page.toStdString();
        EXPECT_EQ(info->OnGetLinkForm(info), Demo.Forms().InputSchD);
    }
    // An empty table takes the Form 8949 pages back out of the list.
    Sales({});
    const QStringList none = List();
    EXPECT_FALSE(none.contains(u"Form 8949 Box A"_s)) << none.join(u", "_s).toStdString();
}

TEST_F(SideFormsPrintList990T, TheDeductionPrintsOnForm8995AAboveTheThreshold)
{
    const QString f8995 = u"Form 8995"_s;
    // Pages must appear together in the order given; NotPages must all be absent. All asks for
    // every form to print.
    const struct {
        const char* What;
        QString Receipts, LossCO;
        bool All;
        QStringList Pages, NotPages;
    } cases[] = {
        {"below the threshold: the simplified form", u"20000"_s, {}, false, {f8995},
         {u"8995-A p1"_s, u"8995-A Sch C"_s}},
        {"above it: Form 8995-A in its place", u"600000"_s, {}, false, {u"8995-A p1"_s, u"8995-A p2"_s},
         {f8995, u"8995-A Sch A"_s, u"8995-A Sch C"_s, u"8995-A Sch D"_s}},
        {"last year's loss nets on Schedule C", u"600000"_s, u"3000"_s, false,
         {u"8995-A p1"_s, u"8995-A p2"_s, u"8995-A Sch C"_s}, {f8995}},
        {"every form", u"20000"_s, {}, true,
         {f8995, u"8995-A p1"_s, u"8995-A p2"_s, u"8995-A Sch A"_s, u"8995-A Sch C"_s, u"8995-A Sch D"_s}, {}},
    };
    // The qualified business income stays at 48000 in every case; only the receipts and the
    // carried loss change between cases.
    Dm8995->ce8995QBI->SetText(u"48000"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Receipts(c.Receipts);
        // Every case sets the carried loss, so the empty value in the last case clears the 3000
        // left by the case before it.
        Dm8995->ce8995QBILossCO->SetText(c.LossCO);
        const QStringList list = List(c.All);
        SideForms990T_ExpectInOrder(list, c.Pages);
        for (const QString& page : c.NotPages)
            EXPECT_FALSE(list.contains(page)) << page.toStdString() << ": " << list.join(u", "_s).toStdString();
        // The link is checked only when page 1 of Form 8995-A is in the list; in the
        // below-threshold case it is not.
        if (TQoformInfo* first = Page(u"8995-A p1"_s)) {
            EXPECT_EQ(first->OnGetLinkForm(first), Demo.Forms().Input8995);
        }
    }
}

}  // namespace
