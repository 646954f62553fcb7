// Form 2439 as the return attaches it: the notice's gains and the tax the
// company paid, each in its box; box 2 as the e-file sends it.
#include "host/fedforms/print/F2439Print.h"

#include "host/fedforms/Dm2439.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/runtime/calc/CalcElement.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class F2439Print : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear() { TFedFormsBed::Empty({Dm2439->ce2439Amount1, Dm2439->ce2439Amount2, Dm2439->ce2439Credit}); }
    TFedFormsBed Bed;
};

TEST_F(F2439Print, TheNoticesFiguresPrintInTheirBoxes)
{
    Dm2439->ce2439Amount2->SetText(u"3100"_s);
    Dm2439->ce2439Amount1->SetText(u"870"_s);
    // Box 2 before the return is figured: the tax as entered.
    ExpectPagePrints(u"TFmz2439"_s, &Print2439Print,
                     {{u"Dm2439.ce2439Amount2"_s, u"3,100"_s}, {TFmzPage::Slot(1), u"870"_s}});
    // Then the credit figured from it, which the return takes.
    Dm2439->Calc2439();
    Dm2439->ce2439Amount1->SetText(QString());
    ExpectPagePrints(u"TFmz2439"_s, &Print2439Print, {{TFmzPage::Slot(1), u"870"_s}});

    TFedPageProbe probe(u"TFmz2439"_s);
    ASSERT_TRUE(probe.Page);
    probe.Print();
    for (const QString& caption : {u"Form 2439"_s, u"RIC or REIT"_s, u"Shareholder"_s, u"1a"_s, u"1b"_s, u"1c"_s,
                                   u"1d"_s, u"Collectibles (28%) gain"_s, u"Tax paid by the RIC or REIT"_s})
        EXPECT_TRUE(probe.Text().contains(caption)) << caption.toStdString() << ":\n" << probe.Text().toStdString();
}

}  // namespace
