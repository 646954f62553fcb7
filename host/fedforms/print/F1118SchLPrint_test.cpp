// Schedule L of Form 1118: the return keeps no redetermination, so the
// schedule prints only as the blank form of every form.
#include "host/fedforms/print/F1118SchLPrint.h"

#include "host/app/print/PrintList.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/runtime/forms/PageForm.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(F1118SchLPrint, OnlyTheBlankFormOfEveryFormPrintsAndItReadsWithoutOverlaps)
{
    TFedFormsBed bed;
    EXPECT_TRUE(PreparedPages([] { PrintPrepare1118SchL(false); }).empty());
    const std::vector<TQoformInfo*> pages = PreparedPages([] { PrintPrepare1118SchL(true); });
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->Description, u"Form 1118 Sch L"_s);
    EXPECT_EQ(pages[0]->GetFormClass(), u"TFmz1118SchL"_s);
    PutSlot(1, u"left over"_s);
    pages[0]->DoOnPrint();
    EXPECT_EQ(bed.Slot(1), QString());
    TfiList::GetInstance().SetupPrinting(false);
    TfiList::GetInstance().MoveToPrintList();

    TFedPageProbe probe(u"TFmz1118SchL"_s);
    ASSERT_TRUE(probe.Page);
    EXPECT_EQ(probe.Problems(), QStringList());
    probe.Print();
    EXPECT_TRUE(probe.Text().contains(u"Foreign Tax Redeterminations"_s));
}

}  // namespace
