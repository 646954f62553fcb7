#include "host/fedforms/Dm1125A.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Dm1125A, ItemizedCostsStandInForTheirLinesOnlyOnceTheyHoldAnAmount)
{
    TDm1125A f;
    f.Calc1125A();
    EXPECT_TRUE(f.ce1125ACOGS->IsEmpty()) << "no entry, no figure";
    f.ce1125ASec263A->SetText(u"700"_s);
    const int row = f.so1125ASec263a->AddRow();
    f.so1125ASec263a->GetSchItem(row, u"Description")->SetText(u"Storage"_s);
    f.Calc1125A();
    EXPECT_EQ(f.ce1125ALine4->Text(), u"700"_s) << "a row without an amount leaves the line as entered";
    f.so1125ASec263a->GetSchItem(row, u"Amount")->SetText(u"400"_s);
    f.Calc1125A();
    EXPECT_EQ(f.ce1125ALine4->Text(), u"400"_s);
    EXPECT_EQ(f.ce1125ALine6->Text(), u"400"_s);
}

TEST(Dm1125A, NextYearBeginsWithTheEndingInventoryAndTheOfficersListed)
{
    TDm1125A f;
    f.ce1125AInvBegin->SetText(u"10000"_s);
    f.ce1125APurchases->SetText(u"50000"_s);
    f.ce1125AInvEnd->SetText(u"12000"_s);
    const int other = f.so1125AOthCosts->AddRow();
    f.so1125AOthCosts->GetSchItem(other, u"Amount")->SetText(u"500"_s);
    const int officer = f.so1125E->AddRow();
    f.so1125E->GetSchItem(officer, u"Name")->SetText(u"Ada Marsh"_s);
    f.so1125E->GetSchItem(officer, u"CommonPct")->SetText(u"60"_s);
    f.so1125E->GetSchItem(officer, u"Compensation")->SetText(u"80000"_s);
    f.ce1125ELine3->SetText(u"5000"_s);
    f.Rollover();
    EXPECT_EQ(f.ce1125AInvBegin->Text(), u"12000"_s);
    EXPECT_TRUE(f.ce1125APurchases->IsEmpty());
    EXPECT_TRUE(f.ce1125AInvEnd->IsEmpty());
    EXPECT_EQ(f.so1125AOthCosts->RowCount(), 0);
    ASSERT_EQ(f.so1125E->RowCount(), 1);
    EXPECT_EQ(f.so1125E->GetSchItem(0, u"Name")->Text(), u"Ada Marsh"_s);
    EXPECT_EQ(f.so1125E->GetSchItem(0, u"CommonPct")->Text(), u"60"_s);
    EXPECT_TRUE(f.so1125E->GetSchItem(0, u"Compensation")->IsEmpty());
    EXPECT_TRUE(f.ce1125ELine3->IsEmpty());
}

// The way closing inventory is valued and whether section 263A applies hold
// from year to year; LIFO adopted, a writedown, the LIFO figures and a change
// were this year's.
TEST(Dm1125A, NextYearKeepsTheInventoryMethodsAndTheSection263AAnswerOnly)
{
    TDm1125A f;
    struct {
        TCalcElement* Answer;
        QString Text;
        bool Kept;
    } cases[] = {
        {f.ce1125AMethodCost, u"Y"_s, true},
        {f.ce1125AMethodLowerCost, u"Y"_s, true},
        {f.ce1125AMethodOther, u"Y"_s, true},
        {f.ce1125AMethodOtherDesc, u"Retail method"_s, true},
        {f.ce1125AMethodOtherExpl, u"Retail method under Reg. 1.471-8"_s, true},
        {f.ce1125AMethodNonIncidental, u"Y"_s, true},
        {f.ce1125AMethodAFS, u"Y"_s, true},
        {f.ce1125AMethodNonAFS, u"Y"_s, true},
        {f.ce1125ASec263ARules, u"N"_s, true},
        {f.ce1125ASubnormalGoods, u"Y"_s, false},
        {f.ce1125ALIFOAdopted, u"Y"_s, false},
        {f.ce1125ALIFOInventory, u"250000"_s, false},
        {f.ce1125ALIFOInventoryPct, u"40"_s, false},
        {f.ce1125ALIFOReserve, u"30000"_s, false},
        {f.ce1125ALIFOReservePct, u"5"_s, false},
        {f.ce1125AInvChange, u"Y"_s, false},
        {f.ce1125AInvChangeExpl, u"Counted by weight from this year"_s, false},
    };
    for (const auto& c : cases)
        c.Answer->SetText(c.Text);
    f.ce1125AInvEnd->SetText(u"12000"_s);
    f.Rollover();
    for (const auto& c : cases)
        EXPECT_EQ(c.Answer->Text(), c.Kept ? c.Text : QString()) << c.Answer->CalcPath().toStdString();
    EXPECT_EQ(f.ce1125AInvBegin->Text(), u"12000"_s);
    EXPECT_TRUE(f.ce1125AInvEnd->IsEmpty());
}
