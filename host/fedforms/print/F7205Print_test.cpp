// Form 7205 on paper: when the print list gets it, and the deduction the
// module keeps on line 3 of the laid-out page.
#include "host/fedforms/print/F7205Print.h"

#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm7205.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/PageForm.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class F7205Print : public ::testing::Test {
protected:
    void SetUp() override { Deduction(QString()); }
    void TearDown() override
    {
        Deduction(QString());
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
    }
    static void Deduction(const QString& entered)
    {
        Dm7205->ce7205DeductionEntered->SetText(entered);
        Dm7205->Calc7205();
    }
    TFedFormsBed Bed;
};

TEST_F(F7205Print, ThePageGoesWithTheDeductionOrAsTheBlankFormOfEveryForm)
{
    const struct {
        const char* What;
        QString Entered;
        bool All;
        bool Page;
    } cases[] = {
        {"no deduction", QString(), false, false},
        {"every form: the blank form", QString(), true, true},
        {"a deduction", u"182500"_s, false, true},
        {"a deduction of 0 is an answer", u"0"_s, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Deduction(c.Entered);
        const std::vector<TQoformInfo*> pages = PreparedPages([&c] { PrintPrepare7205(c.All); });
        ASSERT_EQ(pages.size(), c.Page ? 1u : 0u);
        if (!c.Page)
            continue;
        TQoformInfo* page = pages[0];
        // The corporation's link to its input page reads this description.
        EXPECT_EQ(page->Description, u"7205"_s);
        EXPECT_EQ(page->GetFormClass(), u"TFmz7205"_s);
        PutSlot(1, u"left over"_s);
        page->DoOnPrint();
        EXPECT_EQ(Bed.Slot(1), QString());
    }
}

TEST_F(F7205Print, TheDeductionPrintsOnLine3AndNothingElseIsInvented)
{
    Deduction(u"182,500"_s);
    TFedPageProbe probe(u"TFmz7205"_s);
    ASSERT_TRUE(probe.Page);
    EXPECT_EQ(probe.Problems(), QStringList());
    Print7205Print(nullptr);
    probe.Print();
    EXPECT_EQ(probe.ValueOf(u"Dm7205.ce7205Deduction"_s), u"182,500"_s);
    // The only figure on the page is the one the module keeps.
    for (const QString& calc : probe.Calcs()) {
        if (calc != u"Dm7205.ce7205Deduction"_s && !calc.startsWith(u"DmFed."_s)) {
            EXPECT_EQ(probe.ValueOf(calc), QString()) << calc.toStdString();
        }
    }
    EXPECT_TRUE(probe.Text().contains(u"Commercial Buildings Deduction"_s));
}

}  // namespace
