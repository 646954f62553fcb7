// The federal pages the corporation's return lists: every descriptor gets a
// registered page that binds and lays out cleanly, and the credit forms'
// print events put the credit the module holds.
#include "host/fedforms/print/F8826CreditsPrint.h"

#include "host/fedforms/Dm3800.h"
#include "host/fedforms/Dm8826.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/print/PrintLayout.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(CorpFedPagesPrint, EachDescriptorGetsItsRegisteredPageAndPrintEvent)
{
    TFedFormsBed bed;
    const struct {
        const char16_t* Descriptor;
        QString Class;
        bool Event;
    } cases[] = {
        {u"Print1125A", u"TFmz1125A"_s, true},   {u"Print7004", u"TFmz7004"_s, true},
        {u"Print89901", u"TFmz89901"_s, true},   {u"Print89902", u"TFmz89902"_s, true},
        {u"Print8916A1", u"TFmz8916A1"_s, true}, {u"Print8916A2", u"TFmz8916A2"_s, true},
        {u"Print982", u"TFmz982"_s, true},       {u"Print8826", u"TFmz8826"_s, true},
        {u"Print8846", u"TFmz8846"_s, false},    {u"Print8881", u"TFmz8881"_s, true},
        {u"Print8882", u"TFmz8882"_s, true},     {u"Print5884A", u"TFmz5884A"_s, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Descriptor).toStdString());
        QObject owner;
        auto* info = new TQoformInfo(&owner);
        info->setObjectName(QString::fromUtf16(c.Descriptor));
        info->Kind = pkForm;
        AttachFedPrintPages({info});
        EXPECT_EQ(info->GetFormClass(), c.Class);
        EXPECT_EQ(bool(info->OnPrint), c.Event);
        if (info->OnPrint) {
            EXPECT_NO_THROW(info->DoOnPrint());
        }
    }
}

TEST(CorpFedPagesPrint, EveryPageBindsEveryElementAndLaysOutWithoutOverlap)
{
    TFedFormsBed bed;
    for (const char16_t* name :
         {u"TFmz1125A", u"TFmz1125E", u"TFmz7004", u"TFmz8879C", u"TFmz89901", u"TFmz89902", u"TFmz8916A1",
          u"TFmz8916A2", u"TFmz982", u"TFmz8826", u"TFmz8846", u"TFmz8881", u"TFmz8882", u"TFmz5884A"}) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        TFedPageProbe probe(QString::fromUtf16(name));
        ASSERT_TRUE(probe.Page);
        EXPECT_EQ(probe.Problems(), QStringList());
        EXPECT_TRUE(probe.Page->xScrollBack1.FormName.startsWith(u"Form "_s));
    }
}

TEST(F8826CreditsPrint, EachPrintEventPutsTheCreditCalculatedOrAsEnteredAndNothingWhenNoneIsHeld)
{
    TFedFormsBed bed;
    const struct {
        const char* Name;
        ICalcElement* Calculated;
        ICalcElement* Entered;
        void (*Event)(TQoformInfo*);
    } cases[] = {
        {"8826", Dm8826->ce8826Credit, Dm8826->ce8826CreditEntered, &Print8826Print},
        {"8881", Dm3800->ce8881Credit, Dm3800->ce8881CreditEntered, &Print8881Print},
        {"8882", Dm3800->ce8882Credit, Dm3800->ce8882CreditEntered, &Print8882Print},
        {"5884-A", Dm3800->ce5884ACredit, Dm3800->ce5884ACreditEntered, &Print5884APrint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TFedFormsBed::Empty({c.Calculated, c.Entered});
        PutSlot(1, u"left over"_s);
        c.Event(nullptr);
        EXPECT_EQ(bed.Slot(1), QString());
        // Not calculated yet: a page printed before the return's calculation.
        c.Entered->SetText(u"1,250"_s);
        c.Event(nullptr);
        EXPECT_EQ(bed.Slot(1), u"1250"_s);
        c.Calculated->SetText(u"1300"_s);
        c.Event(nullptr);
        EXPECT_EQ(bed.Slot(1), u"1300"_s);
        c.Calculated->SetText(u"0"_s);
        c.Event(nullptr);
        EXPECT_EQ(bed.Slot(1), u"0"_s) << "zero is an answer, not a blank";
        TFedFormsBed::Empty({c.Calculated, c.Entered});
    }
}

TEST(F8826CreditsPrint, Form8846ReadsTheCreditItsModuleFigures)
{
    TFedFormsBed bed;
    DmFed->ce8846CreditEntered->SetText(u"2400"_s);
    DmFed->Calc8846();
    TFedPageProbe probe(u"TFmz8846"_s);
    ASSERT_TRUE(probe.Page);
    ASSERT_TRUE(probe.Calcs().contains(u"DmFed.ce8846Credit"_s));
    probe.Print();
    EXPECT_EQ(probe.ValueOf(u"DmFed.ce8846Credit"_s), u"2,400"_s);
    TFedFormsBed::Empty({DmFed->ce8846CreditEntered});
    DmFed->Calc8846();
}

}  // namespace
