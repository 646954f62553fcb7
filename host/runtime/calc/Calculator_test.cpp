#include "host/runtime/calc/Calculator.h"
#include "host/runtime/calc/TestModules_fixture.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

namespace {

TEST(Calculators, SimpleTotalIsEmptyUntilAnAmountIsThere)
{
    TDmFixture3800 m;
    TCalcSchedule* t = m.so3800Sch;
    TclcSimple calc(t);
    calc.CalcTotals();
    EXPECT_EQ(calc.GetTotal(), QString());
    t->AddRow();
    calc.CalcTotals();
    EXPECT_EQ(calc.GetTotal(), QString());
    t->GetSchItem(0, u"Amount")->SetText(QStringLiteral("0"));
    calc.CalcTotals();
    EXPECT_EQ(calc.GetTotal(), QStringLiteral("0"));
    t->GetSchItem(t->AddRow(), u"Amount")->SetText(QStringLiteral("3000000000"));
    t->GetSchItem(t->AddRow(), u"Amount")->SetText(QStringLiteral("-1"));
    calc.CalcTotals();
    EXPECT_EQ(calc.GetTotal(), QStringLiteral("2999999999"));
    EXPECT_EQ(calc.Total(), 2999999999LL);
}

TEST(Calculators, SimpleTotalPastTheAmountRangeRaisesNamingTheRow)
{
    TDmFixture3800 m;
    TCalcSchedule* t = m.so3800Sch;
    TclcSimple calc(t);
    t->GetSchItem(t->AddRow(), u"Amount")->SetText(QStringLiteral("9223372036854775807"));
    t->GetSchItem(t->AddRow(), u"Amount")->SetText(QStringLiteral("9223372036854775808"));  // no number
    calc.CalcTotals();
    EXPECT_EQ(calc.Total(), 9223372036854775807LL);
    const ICalcElement* third = t->GetSchItem(t->AddRow(), u"Amount");
    t->GetSchItem(2, u"Amount")->SetText(QStringLiteral("1"));
    try {
        calc.CalcTotals();
        ADD_FAILURE() << "the total wrapped to " << calc.Total();
    } catch (const ECalcError& error) {
        EXPECT_TRUE(error.Message().contains(third->CalcPath())) << error.what();
    }
}

// A line calculator in the way the modules write them: LoadRecord binds the
// row, CalcRecord derives the row, the totals add it up.
class TclcSales final : public TclcSchedule {
public:
    using TclcSchedule::TclcSchedule;
    qint64 TotalGain = 0;
    int Loads = 0;

protected:
    void CalcRecord() override
    {
        ++Loads;
        Field(u"Gain")->SetAmount(Field(u"Price")->AsAmount() - Field(u"Cost")->AsAmount());
    }
    void ZeroTotals() override { TotalGain = 0; }
    void AddRecordToTotals() override { TotalGain += Field(u"Gain")->AsAmount(); }
};

TEST(Calculators, LineCalculatorDerivesRowsAndTotals)
{
    TFixtureExempt m;
    TCalcSchedule* t = m.NClc.soAssetSales;
    const qint64 rows[][2] = {{9000, 4000}, {1500, 2500}, {0, 0}};
    for (auto& r : rows) {
        const int row = t->AddRow();
        t->GetSchItem(row, u"Price")->SetAmount(r[0]);
        t->GetSchItem(row, u"Cost")->SetAmount(r[1]);
    }
    TclcSales calc(t);
    calc.CalcTotals();
    EXPECT_EQ(calc.TotalGain, 4000);
    EXPECT_EQ(t->GetSchItem(1, u"Gain")->AsAmount(), -1000);
}

TEST(Calculators, RecalcIfNeededAnswersTheSendersThatConcernIt)
{
    TFixtureExempt m;
    TclcSales sales(m.NClc.soAssetSales);
    TclcSales sameTable(m.NClc.soAssetSales);
    TclcSimple otherTable(m.F3800.so3800Sch);
    QObject page;  // a page or control: could have touched anything

    struct {
        const char* Name;
        QObject* Sender;
        bool Recalculates;
    } cases[] = {
        {"no sender", nullptr, true},
        {"itself", &sales, true},
        {"a calculator over the same table", &sameTable, true},
        {"a calculator over another table", &otherTable, false},
        {"a page", &page, true},
    };
    for (const auto& c : cases) {
        sales.Loads = 0;
        m.NClc.soAssetSales->Clear(true);
        m.NClc.soAssetSales->AddRow();
        EXPECT_EQ(sales.RecalcIfNeeded(c.Sender), c.Recalculates) << c.Name;
        EXPECT_EQ(sales.Loads, c.Recalculates ? 1 : 0) << c.Name;
    }
}

}  // namespace
