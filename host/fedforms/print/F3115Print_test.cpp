// Forms 3115 and 970: a page for every form of the client's lists, each
// filled from its own line.
#include "host/fedforms/print/F3115Print.h"

#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class F3115Print : public ::testing::Test {
protected:
    void SetUp() override
    {
        Lists.so3115List->Clear();
        Lists.so970List->Clear();
    }
    void TearDown() override
    {
        SetUp();
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
    }
    void Application(const QString& description, const QString& dcn, const QString& year, const QString& adjustment,
                     const QString& filed = u"03/15/24"_s)
    {
        TCalcSchedule* table = Lists.so3115List;
        const int row = table->AddRow();
        table->GetSchItem(row, u"Description")->SetText(description);
        table->GetSchItem(row, u"DCN")->SetText(dcn);
        table->GetSchItem(row, u"YearOfChange")->SetText(year);
        table->GetSchItem(row, u"Sec481Adj")->SetText(adjustment);
        table->GetSchItem(row, u"DateFiled")->SetText(filed);
    }
    void Election(const QString& description, const QString& year, const QString& goods)
    {
        TCalcSchedule* table = Lists.so970List;
        const int row = table->AddRow();
        table->GetSchItem(row, u"Description")->SetText(description);
        table->GetSchItem(row, u"FirstYear")->SetText(year);
        table->GetSchItem(row, u"Goods")->SetText(goods);
    }
    std::vector<TQoformInfo*> Prepare(void (*prepare)(bool, std::function<TQoformInfo*(TQoformInfo*)>),
                                      bool all)
    {
        return PreparedPages([this, prepare, all] { prepare(all, [this](TQoformInfo*) { return &Link; }); });
    }
    QString Slot(int n) const { return Bed.Slot(n); }

    TFedFormsBed Bed;
    TDm3115& Lists = *Dm3115;
    TQoformInfo Link;
};

TEST_F(F3115Print, APagePerFormOfEachListAndTheBlankFormOnlyWithAll)
{
    const struct {
        const char* Case;
        void (*Prepare)(bool, std::function<TQoformInfo*(TQoformInfo*)>);
        int Forms;
        bool All;
        QString PageClass;
        QStringList Pages;
    } cases[] = {
        {"no application", &PrintPrepare3115s, 0, false, u"TFmz3115"_s, {}},
        {"no application, every form: the blank form", &PrintPrepare3115s, 0, true, u"TFmz3115"_s,
         {u"F3115 p1"_s}},
        {"one application", &PrintPrepare3115s, 1, false, u"TFmz3115"_s, {u"F3115 p1"_s}},
        {"three applications, every form: no blank one more", &PrintPrepare3115s, 3, true, u"TFmz3115"_s,
         {u"F3115 p1"_s, u"F3115 p1 (2)"_s, u"F3115 p1 (3)"_s}},
        {"no election", &PrintPrepare970, 0, false, u"TFmz970"_s, {}},
        {"no election, every form: the blank form", &PrintPrepare970, 0, true, u"TFmz970"_s, {u"F970 p1"_s}},
        {"two elections", &PrintPrepare970, 2, false, u"TFmz970"_s, {u"F970 p1"_s, u"F970 p1 (2)"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        SetUp();
        for (int i = 0; i < c.Forms; ++i) {
            Application(u"Change %1"_s.arg(i + 1), u"7"_s, u"2024"_s, u"1000"_s);
            Election(u"Election %1"_s.arg(i + 1), u"2024"_s, u"Lumber"_s);
        }
        const std::vector<TQoformInfo*> pages = Prepare(c.Prepare, c.All);
        QStringList descriptions;
        for (int i = 0; i < int(pages.size()); ++i) {
            TQoformInfo* page = pages[size_t(i)];
            descriptions << page->Description;
            EXPECT_EQ(page->PageParam, i);
            EXPECT_EQ(page->GetFormClass(), c.PageClass);
            EXPECT_EQ(page->OnGetLinkForm(page), &Link);
            PutSlot(1, u"left over"_s);
            EXPECT_NO_THROW(page->DoOnPrint());
            // The blank form prints nothing of an earlier page.
            if (c.Forms == 0) {
                EXPECT_EQ(Slot(1), QString());
            }
        }
        EXPECT_EQ(descriptions, c.Pages);
    }
}

TEST_F(F3115Print, EachPagePrintsItsOwnLine)
{
    Application(u"Change from the cash to an accrual method for the company's service revenue"_s, u"122"_s,
                u"2024"_s, u"-45000"_s, u"10/15/24"_s);
    Application(
        u"Depreciation of the harbor warehouse's improvements moved from a 39-year recovery period to 15-year "
        u"qualified improvement property, with the unclaimed depreciation of the earlier years taken into account "
        u"as a negative adjustment spread over the year of change as the procedure permits for such changes"_s,
        u"7"_s, u"2023"_s, QString(), QString());
    Election(u"LIFO election for the marina's fuel inventory"_s, u"2022"_s, u"Gasoline and diesel fuel"_s);
    const std::vector<TQoformInfo*> pages = Prepare(&PrintPrepare3115s, false);
    ASSERT_EQ(pages.size(), 2u);

    pages[1]->DoOnPrint();
    const TFedSlotCase second[] = {
        {TFmz3115::sDCN, u"7"_s, "DCN"},
        {TFmz3115::sYearOfChange, u"2023"_s, "year of change"},
        {TFmz3115::sSec481Adj, QString(), "no adjustment given prints blank, never 0"},
        {TFmz3115::sDateFiled, QString(), "not filed yet"},
        {TFmz3115::DescriptionSlot(0),
         u"Depreciation of the harbor warehouse's improvements moved from a 39-year recovery period"_s,
         "description, first line"},
        {TFmz3115::DescriptionSlot(2),
         u"years taken into account as a negative adjustment spread over the year of change as the..."_s,
         "a description past its lines shows that it goes on"},
    };
    ExpectFedSlots(second);

    pages[0]->DoOnPrint();
    const TFedSlotCase first[] = {
        {TFmz3115::sDCN, u"122"_s, "DCN"},
        {TFmz3115::sSec481Adj, u"-45000"_s, "a decrease in income"},
        {TFmz3115::sDateFiled, u"10/15/24"_s, "date filed"},
        {TFmz3115::DescriptionSlot(1), QString(), "the second page's description is gone"},
    };
    ExpectFedSlots(first);
    // A page whose form was deleted from the list must not go out blank
    // (asked before the next preparation frees these pages).
    Lists.so3115List->DeleteRecord(1);
    EXPECT_THROW(pages[1]->DoOnPrint(), Exception);

    const std::vector<TQoformInfo*> elections = Prepare(&PrintPrepare970, false);
    ASSERT_EQ(elections.size(), 1u);
    elections[0]->DoOnPrint();
    const TFedSlotCase lifo[] = {
        {TFmz970::sFirstYear, u"2022"_s, "first year"},
        {TFmz970::DescriptionSlot(0), u"LIFO election for the marina's fuel inventory"_s, "description"},
        {TFmz970::GoodsSlot(0), u"Gasoline and diesel fuel"_s, "goods"},
        {TFmz970::GoodsSlot(1), QString(), "goods, one line only"},
    };
    ExpectFedSlots(lifo);

    Lists.so970List->Clear();
    EXPECT_THROW(elections[0]->DoOnPrint(), Exception);
}

TEST_F(F3115Print, ThePagesReadAsTheForms)
{
    DmFed->ReturnYear = 2024;
    SetFedNameOnReturn(u"Harbor Marine Supply Inc"_s, u"12-3456789"_s);
    Application(u"Change from the cash to an accrual method"_s, u"122"_s, u"2024"_s, u"-45000"_s, u"10/15/24"_s);
    Election(u"LIFO election for the fuel inventory"_s, u"2022"_s, u"Gasoline and diesel fuel"_s);
    const struct {
        QString PageClass;
        void (*Print)(TQoformInfo*);
        QStringList Texts;
    } forms[] = {
        {u"TFmz3115"_s,
         &Print3115Print,
         {u"Application for Change in Accounting Method"_s, u"Change from the cash to an accrual method"_s,
          u"Part I"_s, u"(DCN) 122"_s, u"Section 481(a) Adjustment"_s, u"-45,000"_s, u"10/15/24"_s}},
        {u"TFmz970"_s,
         &Print970Print,
         {u"Application To Use LIFO Inventory Method"_s, u"used 2022"_s, u"Gasoline and diesel fuel"_s}},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.PageClass.toStdString());
        TQoformInfo page;
        page.PageParam = 0;
        form.Print(&page);
        TFedPageProbe probe(form.PageClass);
        ASSERT_TRUE(probe.Page);
        EXPECT_EQ(probe.Problems(), QStringList());
        probe.Print();
        const QString text = probe.Text();
        for (const QString& s : form.Texts)
            EXPECT_TRUE(text.contains(s)) << s.toStdString() << ":\n" << text.toStdString();
    }
}

}  // namespace
