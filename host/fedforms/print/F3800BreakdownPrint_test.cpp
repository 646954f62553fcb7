// The breakdown of Form 3800's line 1zz: when it prints, and that its
// credits add up to the line Part III prints.
#include "host/fedforms/print/F3800BreakdownPrint.h"

#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm3800.h"
#include "host/fedforms/print/F3800Print.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class F3800BreakdownPrint : public ::testing::Test {
protected:
    void SetUp() override { Credits(QString(), QString()); }
    void TearDown() override
    {
        Credits(QString(), QString());
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
    }
    // detail: the credit of a line detail row on line 1zz, none when empty.
    static void Credits(const QString& f5884A, const QString& other, const QString& detail = {})
    {
        TDm3800& c = *Dm3800;
        while (c.so3800Lines->RowCount() > 0)
            c.so3800Lines->DeleteRecord(0);
        if (!detail.isEmpty()) {
            const int row = c.so3800Lines->AddRow();
            c.so3800Lines->GetSchItem(row, u"Line")->SetText(u"1zz"_s);
            c.so3800Lines->GetSchItem(row, u"Credit")->SetText(detail);
        }
        c.ce5884ACreditEntered->SetText(f5884A);
        c.ce3800OtherCredits->SetText(other);
        c.CalculateAllSchedules(nullptr);
    }
    TFedFormsBed Bed;
};

TEST_F(F3800BreakdownPrint, APageOnlyWhenLine1zzHoldsACreditWithoutALineOfItsOwn)
{
    const struct {
        const char* What;
        QString F5884A, Other;
        bool Page;
        QString Detail = {};
    } cases[] = {
        {"no credit", {}, {}, false},
        {"other credits alone are the line itself", {}, u"900"_s, false},
        {"Form 5884-A's credit", u"1200"_s, u"900"_s, true},
        {"a line detail row on line 1zz", {}, u"900"_s, true, u"250"_s},
    };
    QObject owner;
    auto* input = new TQoformInfo(&owner);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Credits(c.F5884A, c.Other, c.Detail);
        const std::vector<TQoformInfo*> pages =
            PreparedPages([input] { PrintPrepare3800Breakdown([input](TQoformInfo*) { return input; }); });
        ASSERT_EQ(pages.size(), c.Page ? 1u : 0u);
        if (!c.Page)
            continue;
        TQoformInfo* page = pages[0];
        EXPECT_EQ(page->Description, u"Form 3800 Breakdown"_s);
        EXPECT_EQ(page->GetFormClass(), u"TFmz3800Breakdown"_s);
        EXPECT_EQ(page->OnGetLinkForm(page), input);
    }
}

TEST_F(F3800BreakdownPrint, ItsCreditsAddUpToTheLine1zzPartIIIPrints)
{
    Credits(u"1,200"_s, u"500"_s, u"250"_s);
    // Line 1zz of Part III, as the Form 3800 pages print it (its slot there).
    Print3800Print(nullptr);
    const QString line1zz = Bed.Slot(15);
    ASSERT_EQ(line1zz, u"1950"_s);

    TFedPageProbe probe(u"TFmz3800Breakdown"_s);
    ASSERT_TRUE(probe.Page);
    EXPECT_EQ(probe.Problems(), QStringList());
    Print3800BreakdownPrint(nullptr);
    EXPECT_EQ(Bed.Slot(1), line1zz);
    probe.Print();
    const struct {
        QString Calc, Shown;
    } values[] = {
        {u"Dm3800.ce5884ACredit"_s, u"1,200"_s},
        {u"Dm3800.ce3800OtherCredits"_s, u"500"_s},
        {TFmzPage::Slot(2), u"250"_s},
        {TFmzPage::Slot(1), u"1,950"_s},
    };
    for (const auto& v : values)
        EXPECT_EQ(probe.ValueOf(v.Calc), v.Shown) << v.Calc.toStdString();
}

}  // namespace
