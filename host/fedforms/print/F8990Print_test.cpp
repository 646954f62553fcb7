// Forms 8990 and 8916-A on paper: the lines Form 8990 derives from the
// module's figures, and Form 8916-A's parts turned into the form's rows.
#include "host/fedforms/print/F8990Print.h"
#include "host/fedforms/print/F8916APrint.h"

#include "host/fedforms/Dm8990.h"
#include "host/fedforms/DmSchM3.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(F8990Print, TheAdditionsAndReductionsLeadingToAdjustedTaxableIncome)
{
    TFedFormsBed bed;
    TDm8990& f = *Dm8990;
    const struct {
        const char* Case;
        QString Exempt, Adjust, Income;
        QString Line15, Line16, Line18, Line20, Line21, Line25;
    } cases[] = {
        {"other additions", u"N"_s, u"5000"_s, u"2000"_s, u"5000"_s, u"67000"_s, u"-2000"_s, {}, u"-2000"_s,
         u"2000"_s},
        {"other reductions", u"N"_s, u"-3000"_s, u"2000"_s, {}, u"62000"_s, u"-2000"_s, u"-3000"_s, u"-5000"_s,
         u"2000"_s},
        {"no interest income, no adjustment", u"N"_s, {}, {}, {}, u"62000"_s, {}, {}, {}, {}},
        {"exempt by its gross receipts: no limit figured", u"Y"_s, u"5000"_s, u"2000"_s, {}, {}, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        f.ce8990BusIntExp->SetText(u"40000"_s);
        f.ce8990TotalIntExp->SetText(u"40000"_s);
        f.ce8990IntDeducted->SetText(u"40000"_s);
        f.ce8990NOLDeduction->SetText(u"22000"_s);
        f.ce8990ATI->SetText(u"100000"_s);
        f.ce8990Exempt->SetText(c.Exempt);
        f.ce8990ATIAdjust->SetText(c.Adjust);
        f.ce8990BusIntInc->SetText(c.Income);
        Print8990AllPrint(nullptr);
        const TFedSlotCase slots[] = {
            {s8990Line15, c.Line15, "line 15"}, {s8990Line16, c.Line16, "line 16"},
            {s8990Line18, c.Line18, "line 18"}, {s8990Line20, c.Line20, "line 20"},
            {s8990Line21, c.Line21, "line 21"}, {s8990Line25, c.Line25, "line 25"},
        };
        ExpectFedSlots(slots);
    }
    // No interest entered: nothing of the form is figured.
    TFedFormsBed::Empty({f.ce8990TotalIntExp});
    Print8990AllPrint(nullptr);
    EXPECT_EQ(bed.Slot(s8990Line16), QString());
    TFedFormsBed::Empty({f.ce8990BusIntExp, f.ce8990IntDeducted, f.ce8990NOLDeduction, f.ce8990ATI, f.ce8990Exempt,
                         f.ce8990ATIAdjust, f.ce8990BusIntInc});
}

TEST(F8916APrint, EachPartsColumnsPrintAsTheFormsRowsAndPageTwoIsInUseWithInterest)
{
    TFedFormsBed bed;
    TDmSchM3& m3 = *DmSchM3;
    for (TCalcSchedule* part : {m3.so8916ACOG, m3.so8916AIntInc, m3.so8916AIntExp})
        part->Clear();
    EXPECT_FALSE(Print8916A2GetInUse());
    // The module keeps a part as four rows (columns (a) to (d)) with a
    // column per line of the form.
    for (int row = 0; row < 4; ++row)
        m3.so8916ACOG->AddRow();
    m3.so8916ACOG->GetSchItem(0, u"CostFlow")->SetText(u"1500"_s);
    m3.so8916ACOG->GetSchItem(2, u"Meals")->SetText(u"-800"_s);
    m3.so8916ACOG->GetSchItem(3, u"Total")->SetText(u"700"_s);
    Print8916A1Print(nullptr);
    const TFedSlotCase costs[] = {
        {F8916ASlot(1, 0, 0), u"1500"_s, "line 1, column (a)"},
        {F8916ASlot(1, 0, 1), QString(), "line 1, column (b): blank, not 0"},
        {F8916ASlot(1, 3, 2), u"-800"_s, "line 2c, column (c)"},
        {F8916ASlot(1, 19, 3), u"700"_s, "line 8, column (d)"},
    };
    ExpectFedSlots(costs);

    for (int row = 0; row < 4; ++row)
        m3.so8916AIntExp->AddRow();
    EXPECT_TRUE(Print8916A2GetInUse());
    m3.so8916AIntExp->GetSchItem(3, u"OtherInterest")->SetText(u"4200"_s);
    Print8916A2Print(nullptr);
    const TFedSlotCase interest[] = {
        {F8916ASlot(TFmz8916A2::ExpenseFirstSlot, 4, 3), u"4200"_s, "Part III line 4, column (d)"},
        {F8916ASlot(1, 5, 3), QString(), "Part II, which holds no row, stays blank"},
    };
    ExpectFedSlots(interest);
    for (TCalcSchedule* part : {m3.so8916ACOG, m3.so8916AIntInc, m3.so8916AIntExp})
        part->Clear();
}

// Part I line 6 prints as the form takes it: its statement's totals in the
// columns the preparer left empty.
TEST(F8916APrint, Line6PrintsItsStatementsTotalsWhereNotTyped)
{
    TFedFormsBed bed;
    TDmSchM3& m3 = *DmSchM3;
    const auto clear = [&m3] {
        for (TCalcSchedule* part : {m3.so8916ACOG, m3.so8916AIntInc, m3.so8916AIntExp, m3.so8916AOtherDiff})
            part->Clear();
    };
    clear();
    const int item = m3.so8916AOtherDiff->AddRow();
    m3.so8916AOtherDiff->GetSchItem(item, u"Description")->SetText(u"Freight"_s);
    m3.so8916AOtherDiff->GetSchItem(item, u"ColA")->SetText(u"300"_s);
    m3.so8916AOtherDiff->GetSchItem(item, u"ColC")->SetText(u"40"_s);
    m3.Calc8916A();
    m3.so8916ACOG->GetSchItem(2, u"OtherDiff")->SetText(u"15"_s);
    m3.Calc8916A();
    Print8916A1Print(nullptr);
    const TFedSlotCase line6[] = {
        {F8916ASlot(1, 17, 0), u"300"_s, "line 6, column (a): the statement's"},
        {F8916ASlot(1, 17, 1), QString(), "line 6, column (b): blank in both"},
        {F8916ASlot(1, 17, 2), u"15"_s, "line 6, column (c): typed"},
        {F8916ASlot(1, 17, 3), u"315"_s, "line 6, column (d)"},
        {F8916ASlot(1, 19, 0), u"300"_s, "line 8, column (a)"},
    };
    ExpectFedSlots(line6);
    clear();
}

}  // namespace
