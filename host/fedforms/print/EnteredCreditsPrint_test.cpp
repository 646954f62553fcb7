// Forms 982, 8994, 8936 and 8609-A print what the preparer entered on their pages,
// each figure on its own line, and nothing on a line nobody filled.
#include "host/fedforms/Dm3800.h"
#include "host/fedforms/Dm8936.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/F3800Print.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcElement.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(EnteredCreditsPrint, EachPagePrintsTheEntriesOfItsForm)
{
    TFedFormsBed bed;
    const struct {
        const char16_t* Page;
        const char16_t* Calc;
        const char16_t* Entered;
        const char16_t* Printed;
        const char16_t* Blank;  // a line of the page nobody filled
    } cases[] = {
        {u"TFmz982", u"Dm982.ce982Line2", u"125000", u"125,000", u"Dm982.ce982Line6"},
        {u"TFmz982", u"Dm982.ce982Line10a", u"40000", u"40,000", u"Dm982.ce982Line4"},
        {u"TFmz8994", u"Dm3800.ce8994CreditEntered", u"3250", u"3,250", u"Dm3800.ce8994PassThrough"},
        {u"TFmz8994", u"Dm3800.ce8994LeavePaid", u"Y", u"X", u"Dm3800.ce8994PolicyTwoWeeks"},
        {u"TFmz89361_23", u"Dm8936.ce8936CommercialPassThrough", u"40000", u"40,000",
         u"Dm8936.ce8936BusinessPassThrough"},
        {u"TFmz89361_20", u"Dm8936.ce8936BusinessPassThrough", u"7500", u"7,500", nullptr},
        {u"TFmz8609A", u"Dm8586.ce8609ALine18", u"21400", u"21,400", u"Dm8586.ce8609ALine1"},
    };
    for (const auto& c : cases) {
        const QString calc = QString::fromUtf16(c.Calc);
        SCOPED_TRACE(calc.toStdString());
        ICalcElement* entered = FindCalcPath(calc);
        ASSERT_NE(entered, nullptr);
        // The blank line is emptied before the page is built, so a value left by another test
        // cannot print on it.
        if (c.Blank)
            TFedFormsBed::Empty({FindCalcPath(QString::fromUtf16(c.Blank))});
        entered->SetText(QString::fromUtf16(c.Entered));
        TFedPageProbe probe(QString::fromUtf16(c.Page));
        ASSERT_TRUE(probe.Page);
        // The probe must report no problems with the page before it prints.
        EXPECT_EQ(probe.Problems(), QStringList());
        probe.Print();
        EXPECT_EQ(probe.ValueOf(calc), QString::fromUtf16(c.Printed));
        if (c.Blank)
            EXPECT_EQ(probe.ValueOf(QString::fromUtf16(c.Blank)), QString());
        // Only the entered line needs emptying; the blank one was emptied before the print.
        TFedFormsBed::Empty({entered});
    }
}

TEST(EnteredCreditsPrint, Form982ChecksTheBoxesOfTheDischarge)
{
    TFedFormsBed bed;
    ICalcElement* insolvent = FindCalcPath(u"Dm982.ce982Line1b"_s);
    ICalcElement* title11 = FindCalcPath(u"Dm982.ce982Line1a"_s);
    ASSERT_TRUE(insolvent && title11);
    TFedFormsBed::Empty({title11});
    insolvent->SetText(u"Y"_s);
    TFedPageProbe probe(u"TFmz982"_s);
    ASSERT_TRUE(probe.Page);
    probe.Print();
    EXPECT_EQ(probe.ValueOf(u"Dm982.ce982Line1b"_s), u"X"_s);
    EXPECT_EQ(probe.ValueOf(u"Dm982.ce982Line1a"_s), QString());
    TFedFormsBed::Empty({insolvent});
}

// The lines Forms 8994 and 8936 add up print as figured: line 3 of Form
// 8994; lines 6, 8, 19 and 21 of Form 8936 from its vehicles' schedules.
TEST(EnteredCreditsPrint, TheLeaveAndCleanVehicleFormsPrintTheirTotals)
{
    TFedFormsBed bed;
    TDm3800& f = *Dm3800;
    TDm8936& v = *Dm8936;
    // Sets the return year for the calculation.
    DmFed->ReturnYear = 2024;
    f.ce8994CreditEntered->SetText(u"3250"_s);
    f.ce8994PassThrough->SetText(u"500"_s);
    v.so8936Veh->Clear();
    v.so8936Veh->AddRow();
    // One vehicle row is filled column by column.
    for (const auto& [column, text] : std::initializer_list<std::pair<const char16_t*, const char16_t*>>{
             {u"Tentative", u"7500"}, {u"BusinessPct", u"80"}, {u"Basis", u"50000"}, {u"GasOrDiesel", u"N"},
             {u"Incremental", u"20000"}, {u"MaxCredit", u"7500"}})
        v.so8936Veh->GetSchItem(0, QStringView(column))->SetText(QString::fromUtf16(text));
    v.ce8936BusinessPassThrough->SetText(u"100"_s);
    // The schedules and then Calc3800 must run before printing, since the pages print the figured
    // totals.
    f.CalculateAllSchedules(nullptr);
    f.Calc3800({});
    const struct {
        const char16_t *Page, *Calc, *Printed;
    } cases[] = {
        {u"TFmz8994", u"Dm3800.ce8994Credit", u"3,750"},
        {u"TFmz89361_23", u"Dm8936.ce8936Line6", u"6,000"},
        {u"TFmz89361_23", u"Dm8936.ce8936Line8", u"6,100"},
        {u"TFmz89361_23", u"Dm8936.ce8936Line19", u"7,500"},
        {u"TFmz89361_23", u"Dm8936.ce8936Line21", u"7,500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Calc).toStdString());
        TFedPageProbe probe(QString::fromUtf16(c.Page));
        ASSERT_TRUE(probe.Page);
        EXPECT_EQ(probe.Problems(), QStringList());
        probe.Print();
        EXPECT_EQ(probe.ValueOf(QString::fromUtf16(c.Calc)), QString::fromUtf16(c.Printed));
    }
    // Clears the vehicle and the entries, then recalculates, so later tests see no totals left
    // over from this one.
    v.so8936Veh->Clear();
    TFedFormsBed::Empty({f.ce8994CreditEntered, f.ce8994PassThrough, v.ce8936BusinessPassThrough});
    f.CalculateAllSchedules(nullptr);
    f.Calc3800({});
}

// Form 3800's Part III lines of the two forms, and its totals, carry the
// credits Form 3800 took: the commercial clean vehicle credit only from 2023.
TEST(EnteredCreditsPrint, Form3800PrintsTheCreditsOnTheirLines)
{
    TFedFormsBed bed;
    // The slots of Part III's lines 1y, 1aa and 4j, and of lines 2 and 5.
    enum { Line2 = 16, Line5 = 22, Line1y = 25, Line1aa = 26, Line4j = 27 };
    const struct {
        int Year;
        QString Y, AA, J, Two, Five;
    } cases[] = {
        {2024, u"7500"_s, u"40000"_s, u"2000"_s, u"47500"_s, u"2000"_s},
        {2022, u"7500"_s, QString(), u"2000"_s, u"7500"_s, u"2000"_s},
    };
    TDm3800& f = *Dm3800;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Year);
        TFedFormsBed::Empty({f.ce3800OtherCredits, f.ce3800Carryforward, f.ce3800InvestCredit, f.ce8844CreditEntered,
                             f.ce8845CreditEntered, f.ce5884ACreditEntered, f.ce8881CreditEntered,
                             f.ce8882CreditEntered, f.ce3800ReturnCredits});
        DmFed->ReturnYear = c.Year;
        f.ce8994CreditEntered->SetText(u"2000"_s);
        Dm8936->ce8936BusinessCredit->SetText(u"7500"_s);
        Dm8936->ce8936CommercialCredit->SetText(u"40000"_s);
        f.CalculateAllSchedules(nullptr);
        f.Calc3800({});
        // The print event fills the slots that ExpectFedSlots then reads.
        Print3800Print(nullptr);
        const TFedSlotCase slots[] = {{Line1y, c.Y, "line 1y"},  {Line1aa, c.AA, "line 1aa"},
                                      {Line4j, c.J, "line 4j"},  {Line2, c.Two, "line 2"},
                                      {Line5, c.Five, "line 5"}};
        ExpectFedSlots(slots);
    }
    // Empties the entries and recalculates so Form 3800 carries none of this test's credits
    // afterwards.
    TFedFormsBed::Empty({f.ce8994CreditEntered, Dm8936->ce8936BusinessCredit, Dm8936->ce8936CommercialCredit});
    f.CalculateAllSchedules(nullptr);
    f.Calc3800({});
}

}  // namespace
