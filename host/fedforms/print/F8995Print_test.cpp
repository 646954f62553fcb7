// Forms 8995 and 4952 on paper: the lines the 8995 combines from the
// module's figures, the losses as the form shows them, and both pages
// bound to the module's lines.
#include "host/fedforms/print/F4952Print.h"
#include "host/fedforms/print/F8995Print.h"

#include "host/fedforms/Dm4952calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/runtime/calc/CalcElement.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The constructor empties every 8995 and 4952 element the tests set or read. It then recalculates
// 4952 so its derived lines match the empty inputs.
struct Form8995Print_Modules {
    TFedFormsBed Bed;
    TDmFed& Fed = *DmFed;
    TDm8995& F8995 = *Dm8995;
    TDm4952& F4952 = *Dm4952;

    Form8995Print_Modules()
    {
        TFedFormsBed::Empty({F8995.ce8995QBI, F8995.ce8995QBILossCO, F8995.ce8995REIT, F8995.ce8995REITLossCO,
                             F8995.ce8995TaxableIncome, F8995.ce8995NetCapGain, F8995.ce8995IncomeLimit,
                             F8995.ce8995Deduction, F8995.ce8995QBILossNext, F8995.ce8995REITLossNext,
                             F4952.ce4952Line1, F4952.ce4952Line2, F4952.ce4952Line4a, F4952.ce4952Line4b,
                             F4952.ce4952Line4d, F4952.ce4952NetCapGain, F4952.ce4952Line4g, F4952.ce4952Line5});
        F4952.Calc4952();
    }
    // Reads a slot's raw text, without the thousands separators the page adds.
    QString Slot(int n) const { return Bed.Slot(n); }
};

TEST(Form8995Print, TheEventCombinesTheLinesAsTheFormDoes)
{
    Form8995Print_Modules m;
    TDm8995& q = m.F8995;
    const struct {
        const char* Case;
        QString QBI, QBILossCO, REIT, REITLossCO, TaxableIncome, NetCapGain;
        QString Line3, Line4, Line5, Line8, Line9, Line10, Line13;
    } cases[] = {
        {"nothing given", {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}},
        {"income less last year's loss", u"50000"_s, u"10000"_s, {}, {}, u"90000"_s, u"5000"_s, u"-10000"_s,
         u"40000"_s, u"8000"_s, {}, {}, u"8000"_s, u"85000"_s},
        {"a loss carried on is no component", u"5000"_s, u"8000"_s, u"1000"_s, {}, {}, {}, u"-8000"_s, u"0"_s,
         u"0"_s, u"1000"_s, u"200"_s, u"200"_s, {}},
        {"a gain over the income leaves nothing to limit", {}, {}, u"2003"_s, u"0"_s, u"1000"_s, u"4000"_s, {}, {},
         {}, u"2003"_s, u"401"_s, u"401"_s, u"0"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        q.ce8995QBI->SetText(c.QBI);
        q.ce8995QBILossCO->SetText(c.QBILossCO);
        q.ce8995REIT->SetText(c.REIT);
        q.ce8995REITLossCO->SetText(c.REITLossCO);
        q.ce8995TaxableIncome->SetText(c.TaxableIncome);
        q.ce8995NetCapGain->SetText(c.NetCapGain);
        Print8995Print(nullptr);
        EXPECT_EQ(m.Slot(s8995Line3), c.Line3);
        EXPECT_EQ(m.Slot(s8995Line4), c.Line4);
        EXPECT_EQ(m.Slot(s8995Line5), c.Line5);
        EXPECT_EQ(m.Slot(s8995Line8), c.Line8);
        EXPECT_EQ(m.Slot(s8995Line9), c.Line9);
        EXPECT_EQ(m.Slot(s8995Line10), c.Line10);
        EXPECT_EQ(m.Slot(s8995Line13), c.Line13);
    }
    // The carryforwards to next year print as the losses they are.
    q.ce8995QBILossNext->SetText(u"3000"_s);
    q.ce8995REITLossNext->SetText(QString());
    Print8995Print(nullptr);
    EXPECT_EQ(m.Slot(s8995Line16), u"-3000"_s);
    EXPECT_EQ(m.Slot(s8995Line17), QString());
}

TEST(Form8995Print, ThePagesBindToTheModulesAndPrintTheirLines)
{
    Form8995Print_Modules m;
    m.Fed.ReturnYear = 2024;
    SetFedNameOnReturn(u"Millwork Pension Trust"_s, u"98-7654321"_s);
    m.F8995.ce8995QBI->SetText(u"50000"_s);
    m.F8995.ce8995QBILossCO->SetText(u"10000"_s);
    m.F8995.ce8995Deduction->SetText(u"8000"_s);
    Print8995Print(nullptr);
    m.F4952.ce4952Line1->SetText(u"12500"_s);
    m.F4952.ce4952Line4a->SetText(u"9000"_s);
    m.F4952.Calc4952();

    TFedPageProbe f8995(u"TFmz8995"_s);
    ASSERT_TRUE(f8995.Page);
    EXPECT_EQ(f8995.Problems(), QStringList());
    f8995.Print();
    EXPECT_TRUE(f8995.Text().contains(u"Millwork Pension Trust"_s)) << f8995.Text().toStdString();
    EXPECT_EQ(f8995.ValueOf(u"Dm8995.ce8995QBI"_s), u"50,000"_s);
    EXPECT_EQ(f8995.ValueOf(TFmzPage::Slot(s8995Line3)), u"-10,000"_s);
    EXPECT_EQ(f8995.ValueOf(TFmzPage::Slot(s8995Line5)), u"8,000"_s);
    EXPECT_EQ(f8995.ValueOf(u"Dm8995.ce8995Deduction"_s), u"8,000"_s);

    TFedPageProbe f4952(u"TFmz4952"_s);
    ASSERT_TRUE(f4952.Page);
    EXPECT_EQ(f4952.Problems(), QStringList());
    // Every line of the form the module holds, in the form's order.
    const QStringList lines = {u"1"_s, u"2"_s, u"3"_s, u"4a"_s, u"4b"_s, u"4c"_s, u"4d"_s, u"4e"_s,
                               u"4f"_s, u"4g"_s, u"4h"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s};
    QStringList expected;
    for (const QString& line : lines)
        expected << u"Dm4952.ce4952Line"_s + line;
    // Past the first two bindings, the page must bind exactly the module's 4952 lines, in the
    // form's order.
    EXPECT_EQ(f4952.Calcs().mid(2), expected);
    f4952.Print();
    EXPECT_EQ(f4952.ValueOf(u"Dm4952.ce4952Line1"_s), u"12,500"_s);
    EXPECT_EQ(f4952.ValueOf(u"Dm4952.ce4952Line2"_s), QString());
    const QString text = f4952.Text();
    // With ReturnYear set to 2024, the text must name both 2024 and the following year, 2025.
    for (const QString& s : {u"Investment Interest Expense Deduction"_s, u"paid or accrued in 2024"_s,
                             u"carried forward to 2025"_s})
        EXPECT_TRUE(text.contains(s)) << s.toStdString() << ":\n" << text.toStdString();
}

}  // namespace
