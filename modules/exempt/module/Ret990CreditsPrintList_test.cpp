// The credit forms in the 990-T's print list: which of their pages a return
// of each year prints, by what the credit modules hold, and in what order.
#include "modules/exempt/module/Demo990Client_fixture.h"

#include "host/app/TaxInterface.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test opens the demo client and makes it a 990-T, so that UpdatePrintList takes its 990-T
// branch: any return type other than "990" sends it to Update990TList.
class CreditsPrintList990T : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The demo must open before any entry is made; otherwise the test stops here and shows the
        // messages the client gave.
        ASSERT_TRUE(Demo.Open()) << Demo.TakeMessages().toStdString();
        DmNClc->ceGenReturnType->SetText(u"990T"_s);
        Dm990T->ceGenTType->SetText(u"501(c) corporation"_s);
        Dm990T->ceGenTaxedAs->SetText(u"Corp"_s);
    }
    // The list is built with the all-forms request set only for this one build. The flag is
    // cleared again before reading, so a later plain build in the same test does not print blank
    // forms.
    QStringList List(bool all = false)
    {
        TfiList::GetInstance().SetAllFormsRequested(all);
        Demo.Return().UpdatePrintList();
        TfiList::GetInstance().SetAllFormsRequested(false);
        QStringList pages = TfiList::GetInstance().PrintList().Descriptions();
        // The credit forms' pages only.
        pages.removeIf([](const QString& page) {
            // A page is kept when any of these numbers appears anywhere in its description. That
            // lets the post-2022 copy named "3468 p1", which lacks the word "Form", pass along
            // with "Form 3800 p1".
            for (const char16_t* form : {u"3468", u"3800", u"4136", u"4255", u"6765", u"8827", u"8844"})
                if (page.contains(QStringView(form)))
                    return false;
            return true;
        });
        return pages;
    }
    TDemo990Client Demo;
};

// Both layouts are checked: 2024 goes through PrintPrepare3468 and 2022 through the three separate
// Form 3468 pages. With no credit figure, no credit form's page holds an entry.
TEST_F(CreditsPrintList990T, NothingEnteredPrintsNoCreditForm)
{
    Demo.Api().SetReturnYear(2024);
    EXPECT_EQ(List(), QStringList());
    Demo.Api().SetReturnYear(2022);
    EXPECT_EQ(List(), QStringList());
}

// Five credit modules get a figure; Forms 4136 and 8844 get none, so neither appears in the
// expected lists below.
TEST_F(CreditsPrintList990T, EachYearPrintsItsLayoutOfTheFormsThatHoldAFigure)
{
    Dm3468->ce3468CreditEntered->SetText(u"4100"_s);
    Dm3800->ce3800OtherCredits->SetText(u"1500"_s);
    Dm4255->ce4255TaxEntered->SetText(u"1920"_s);
    Dm6765->ce6765CreditAB->SetText(u"6200"_s);
    Dm8827->ce8827Available->SetText(u"700"_s);
    const struct {
        int Year;
        QStringList Pages;
    } cases[] = {
        // From 2023 Form 3468 is a copy per property and Part IV prints
        // only with a carryforward.
        {2024,
         {u"3468 p1"_s, u"Form 3800 p1"_s, u"Form 3800 p2"_s, u"Form 3800 p3"_s, u"Form 3800 p4"_s,
          u"Form 4255"_s, u"Form 6765 p1"_s, u"Form 6765 p2"_s, u"Form 8827"_s}},
        // Before, the three pages of Form 3468 print by what they hold and
        // Part III of Form 3800 is a page of its own.
        {2022,
         {u"Form 3468 p1"_s, u"Form 3800 p1"_s, u"Form 3800 p2"_s, u"Form 3800 Part III"_s, u"Form 4255"_s,
          u"Form 6765 p1"_s, u"Form 6765 p2"_s, u"Form 8827"_s}},
    };
    // EXPECT_EQ compares the lists in order, so each case also checks that Update990TList adds the
    // forms in this order: 3468, 3800, 4255, 6765, 8827.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Year);
        Demo.Api().SetReturnYear(c.Year);
        EXPECT_EQ(List(), c.Pages);
    }
    Demo.Api().SetReturnYear(2024);
    // A carryforward is what brings Form 3800 pages 5 and 6, which Update990TList adds on
    // Has3800Part4 from 2023 on.
    Dm3800->ce3800Carryforward->SetText(u"300"_s);
    const QStringList withCarryforward = List();
    EXPECT_TRUE(withCarryforward.contains(u"Form 3800 p5"_s));
    EXPECT_TRUE(withCarryforward.contains(u"Form 3800 p6"_s));
}

// With every form requested, each credit form prints as a blank copy. Each year keeps its own
// layout: 2024 has no separate Part III page, and 2022 has no per-property "3468 p1" copy.
TEST_F(CreditsPrintList990T, EveryFormPrintsTheBlankCopiesOfTheFormsOfItsYear)
{
    Demo.Api().SetReturnYear(2024);
    const QStringList all2024 = List(true);
    // Only membership is checked here, not position, since the blank list also holds the pages of
    // every other form.
    for (const QString& page : {u"3468 p1"_s, u"Form 3800 p6"_s, u"Form 4136 p4"_s, u"Form 4255"_s,
                                u"Form 6765 p2"_s, u"Form 8827"_s, u"Form 8844"_s})
        EXPECT_TRUE(all2024.contains(page)) << page.toStdString();
    EXPECT_FALSE(all2024.contains(u"Form 3800 Part III"_s));
    Demo.Api().SetReturnYear(2022);
    const QStringList all2022 = List(true);
    for (const QString& page : {u"Form 3468 p3"_s, u"Form 3800 Part III"_s, u"Form 4255"_s})
        EXPECT_TRUE(all2022.contains(page)) << page.toStdString();
    EXPECT_FALSE(all2022.contains(u"3468 p1"_s));
}

}  // namespace
