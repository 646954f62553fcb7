// The minimum tax pages: Form 4626's tax computation read from its module,
// Form 8801's credit with the lines the form figures around it.
#include "host/fedforms/print/F4626Print.h"

#include "host/fedforms/Dm4626.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/runtime/calc/CalcElement.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Form4626Print_Modules {
    TFedFormsBed Bed;
    TDmFed& Fed = *DmFed;
    TDm4626& F4626 = *Dm4626;
    TDm8801& F8801 = *Dm8801;

    Form4626Print_Modules()
    {
        TFedFormsBed::Empty({F4626.ce4626TentMinTax, F4626.ce4626RegTax, F4626.ce4626BEAT, F8801.ce8801Available,
                             F8801.ce8801RegTax, F8801.ce8801TentMinTax});
        F4626.Calc4626();
        F8801.Calc8801();
    }
    QString Slot(int n) const { return Bed.Slot(n); }
};

TEST(Form8801Print, TheEventFiguresTheRoomAndTheCarryforwardOnlyWithACredit)
{
    Form4626Print_Modules m;
    TDm8801& f = m.F8801;
    const struct {
        const char* Case;
        QString Available, RegTax, TentMinTax;
        QString Line28, Line29, Line30;
    } cases[] = {
        {"no credit available: nothing figured", {}, u"9000"_s, u"4000"_s, {}, {}, {}},
        {"the room limits the credit", u"7000"_s, u"9000"_s, u"4000"_s, u"5000"_s, u"5000"_s, u"2000"_s},
        {"the credit fits the room", u"3000"_s, u"9000"_s, u"4000"_s, u"5000"_s, u"3000"_s, u"0"_s},
        {"no room", u"3000"_s, u"4000"_s, u"6000"_s, u"0"_s, u"0"_s, u"3000"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        f.ce8801Available->SetText(c.Available);
        f.ce8801RegTax->SetText(c.RegTax);
        f.ce8801TentMinTax->SetText(c.TentMinTax);
        f.Calc8801();
        Print88011Print(nullptr);
        EXPECT_EQ(m.Slot(s8801Line28), c.Line28);
        EXPECT_EQ(f.ce8801Credit->Text(), c.Line29);
        EXPECT_EQ(m.Slot(s8801Line30), c.Line30);
    }
}

TEST(Form4626Print, ThePagesBindAndPrintTheModulesLines)
{
    Form4626Print_Modules m;
    m.Fed.ReturnYear = 2024;
    SetFedNameOnReturn(u"Bayside Maritime Museum"_s, u"12-3456789"_s);
    m.F4626.ce4626TentMinTax->SetText(u"250000"_s);
    m.F4626.ce4626RegTax->SetText(u"180000"_s);
    m.F4626.Calc4626();
    m.F8801.ce8801Available->SetText(u"7000"_s);
    m.F8801.ce8801RegTax->SetText(u"9000"_s);
    m.F8801.ce8801TentMinTax->SetText(u"4000"_s);
    m.F8801.Calc8801();
    Print88011Print(nullptr);

    TFedPageProbe p3(u"TFmz4626p3"_s);
    ASSERT_TRUE(p3.Page);
    EXPECT_EQ(p3.Problems(), QStringList());
    p3.Print();
    EXPECT_EQ(p3.ValueOf(u"Dm4626.ce4626TentMinTax"_s), u"250,000"_s);
    EXPECT_EQ(p3.ValueOf(u"Dm4626.ce4626BEAT"_s), QString());
    EXPECT_EQ(p3.ValueOf(u"Dm4626.ce4626Tax"_s), u"70,000"_s);

    TFedPageProbe p1(u"TFmz88011"_s);
    ASSERT_TRUE(p1.Page);
    EXPECT_EQ(p1.Problems(), QStringList());
    p1.Print();
    EXPECT_EQ(p1.ValueOf(u"Dm8801.ce8801Available"_s), u"7,000"_s);
    EXPECT_EQ(p1.ValueOf(u"Dm8801.ce8801Credit"_s), u"5,000"_s);
    EXPECT_EQ(p1.ValueOf(TFmzPage::Slot(s8801Line30)), u"2,000"_s);
    const QString text = p1.Text();
    for (const QString& s : {u"Form 8801"_s, u"Carryforward to 2025"_s, u"2023 minimum tax credit carryforward"_s})
        EXPECT_TRUE(text.contains(s)) << s.toStdString() << ":\n" << text.toStdString();
}

}  // namespace
