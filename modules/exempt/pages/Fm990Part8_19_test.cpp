// The Part VIII revenue page over the demo food bank: entries land in their
// elements and the totals follow, results are no entries, refused entries
// keep the old value, the revenue dialogs, the jump to Schedule M, and the
// forms menu following Schedule G's fundraising part.
#include "modules/exempt/pages/Fm990Part8_19.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/FmDgPrgSrv_08.h"
#include "modules/exempt/pages/PageBed_fixture.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test gets a fresh bed over the demo food bank, already turned to the Part VIII page. n is
// the global calculation module, so tests read the same elements the page's edits are bound to.
// page is declared after bed, so it is initialised after it and the turn runs on a bed that
// already exists.
class Part8Test : public ::testing::Test {
protected:
    TPageBed bed;
    TDmNClc& n = *DmNClc;
    TPageForm* page = bed.Turn(bed.Forms().InputPart8);
};

TEST_F(Part8Test, TheDemoFoodBankShowsItsRevenue)
{
    // The turned page must be the Part VIII class itself, and the demo's amounts must appear with
    // group separators, e.g. "36,500", not "36500".
    ASSERT_NE(dynamic_cast<TFm990Part8_19*>(page), nullptr);
    EXPECT_EQ(bed.Edit(u"SEdit6")->text(), u"36,500"_s);
    EXPECT_EQ(bed.Edit(u"SEdit8")->text(), u"612,000"_s);
    // Itemised program service and miscellaneous revenue are marked.
    EXPECT_EQ(bed.Edit(u"SEdit12")->text(), u"Attached"_s);
    EXPECT_EQ(bed.Edit(u"SEdit78")->text(), u"Attached"_s);
    EXPECT_FALSE(bed.Edit(u"SEdit11")->text().isEmpty());
    // Line 12 is the return's total revenue, right-aligned.
    EXPECT_EQ(bed.Edit(u"SEdit88")->Calc()->Text(), n.cervTotal->Text());
    EXPECT_FALSE(n.cervTotal->IsEmpty());
    EXPECT_TRUE(bed.Edit(u"SEdit88")->alignment() & Qt::AlignRight);
    EXPECT_FALSE(bed.Control<QLabel>(u"lbYear"_s)->text().isEmpty());
}

// The cases run in order on one bed, so each starts from whatever the cases before it left.
TEST_F(Part8Test, AnEntryLandsInItsElementAndTheLinesBelowFollow)
{
    struct TCase {
        const char16_t* Edit;
        ICalcElement* Element;
        const char16_t* Typed;
        const char16_t* Result;  // a display edit the entry feeds
        ICalcElement* ResultElement;
    };
    const TCase cases[] = {
        {u"SEdit5", n.ceCntFedCampaign, u"1000", u"SEdit2", n.cecntTotal},
        {u"SEdit18", n.cervGrossRentsR, u"24000", u"SEdit27", n.cervRentsR},
        {u"SEdit26", n.cervRentExpenseP, u"300", u"SEdit28", n.cervRentsP},
        {u"SEdit45", n.cervAssetSalesS, u"5200", u"SEdit49", n.cervAssetGainS},
        {u"SEdit57", n.cervFundRaisingExpense, u"1400", u"SEdit58", n.cervFundRaising},
        {u"SEdit34", n.cervInvIncRl, u"100", u"SEdit36", n.cervInvIncEx},
        {u"SEdit80", n.cemrOther, u"750", u"SEdit84", n.cemrTotal},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        // Both the result and the entry's old value are read before typing. The expected change is
        // therefore relative and holds whatever figures the demo starts with.
        const qint64 before = c.ResultElement->AsAmount();
        const qint64 old = c.Element->AsAmount();
        const qint64 typed = QString::fromUtf16(c.Typed).toLongLong();
        bed.Type(c.Edit, QString::fromUtf16(c.Typed));
        EXPECT_EQ(c.Element->AsAmount(), typed);
        // An expense entry lowers its net line, any other raises its total.
        const bool expense = c.Element == n.cervRentExpenseP || c.Element == n.cervFundRaisingExpense ||
                             c.Element == n.cervInvIncRl;
        // For example, if the rent expense were 200 before, typing 300 moves it up by 100, so net
        // rents go down by 100; typing 24000 over gross rents of 20000 would raise net rents by
        // 4000.
        EXPECT_EQ(c.ResultElement->AsAmount(), before + (expense ? -(typed - old) : typed - old));
        // The display is compared with the element formatted by QLocale, so the check holds under
        // any locale's separators.
        EXPECT_EQ(bed.Edit(c.Result)->text(), QLocale().toString(c.ResultElement->AsAmount()));
    }
}

// Each listed edit is a calculated line. It must be read-only, and its focus policy must lack the
// full Tab bit so that tabbing passes over it.
TEST_F(Part8Test, ResultsTakeNoEntryAndStandOutOfTheTabOrder)
{
    for (const char16_t* name : {u"SEdit2", u"SEdit11", u"SEdit17", u"SEdit19", u"SEdit36", u"SEdit27", u"SEdit29",
                                 u"SEdit32", u"SEdit49", u"SEdit51", u"SEdit55", u"SEdit58", u"SEdit64", u"SEdit70",
                                 u"SEdit77", u"SEdit84", u"SEdit88", u"SEdit91", u"SEdit92"}) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        EXPECT_TRUE(bed.Edit(name)->isReadOnly());
        EXPECT_NE(bed.Edit(name)->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    }
}

// A five-digit business code is refused. The other cases check that the element takes at most the
// first six characters, and that an empty entry is accepted as empty.
TEST_F(Part8Test, ARefusedEntryKeepsTheOldValueWithAMessage)
{
    struct TCase {
        const char16_t* Edit;
        ICalcElement* Element;
        const char16_t* Typed;
        bool Refused;
        const char* Message;  // part of it
    };
    const TCase cases[] = {
        {u"SEdit13", n.cepsrOtherBusCode, u"62421", true, "Business code must be 6 numerics"},
        {u"SEdit79", n.cemrOtherBusCode, u"1234567", false, ""},  // the edit holds six digits only
        {u"SEdit13", n.cepsrOtherBusCode, u"624210", false, ""},
        {u"SEdit13", n.cepsrOtherBusCode, u"", false, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
        const QString old = c.Element->Text();
        // The catcher gathers the messages raised while it lives, so the test can count them and
        // no message box is left waiting.
        TMessageCatcher messages;
        bed.Type(c.Edit, QString::fromUtf16(c.Typed));
        if (c.Refused) {
            EXPECT_EQ(c.Element->Text(), old);
            ASSERT_EQ(messages.Messages.size(), 1);
            EXPECT_TRUE(messages.Messages.front().contains(QString::fromUtf8(c.Message)));
            // The refused text is put back and the edit is left with Tab. Otherwise the refusal
            // would still hang on the edit when the next case types.
            bed.Edit(c.Edit)->setText(old);
            PressKey(bed.Edit(c.Edit), Qt::Key_Tab);
        } else {
            EXPECT_TRUE(messages.Messages.isEmpty());
            EXPECT_EQ(c.Element->Text(), QString::fromUtf16(c.Typed).left(6));
        }
    }
    // Letters in an amount never reach the element.
    TMessageCatcher messages;
    // Messages are caught here too, so a refusal of the letters cannot block the test.
    bed.Type(u"SEdit9", u"12x4"_s);
    EXPECT_NE(n.cecntOther->Text(), u"12x4"_s);
}

TEST_F(Part8Test, TheProgramServiceDialogAddsRowsAndDropsTheEmptyOnesWhicheverWayItCloses)
{
    // The demo table starts with two rows. That is the baseline both runs are measured against.
    ASSERT_EQ(n.soPrgSrvRev->RowCount(), 2);
    const QString firstDescription = n.soPrgSrvRev->GetSchItem(0, u"Description")->Text();
    const QString total = n.cepsrSchTot->Text();
    struct TCase {
        const char* Name;
        bool Ok;
        int RowsAfter;
    };
    // Cancel runs first, so the ok run also starts from two rows.
    for (const TCase& c : {TCase{"cancel", false, 2}, TCase{"ok", true, 3}}) {
        SCOPED_TRACE(c.Name);
        int rowsWhileOpen = 0;
        // The driver's callback acts inside the dialog while it is open modally, then closes it
        // one way or the other.
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* d = dynamic_cast<TFmDgPrgSrv_08*>(dialog);
            ASSERT_NE(d, nullptr);
            rowsWhileOpen = n.soPrgSrvRev->RowCount();
            EXPECT_EQ(d->windowTitle(), u"Program Service Revenue"_s);
            bed.Type(FindControl<TSEdit>(d, u"SEdit13"_s), u"Summer camp fees"_s);
            bed.Type(FindControl<TSEdit>(d, u"SEdit18"_s), u"4800"_s);
            bed.Type(FindControl<TSEdit>(d, u"SEdit14"_s), u"611710"_s);
            // The dialog's column total follows the entry.
            EXPECT_EQ(n.cepsrSchTot->AsAmount(), AmountOf(total) + 4800);
            if (c.Ok)
                d->OkClick();
            else
                d->CancelClick();
        });
        // Entering detail on the line's edit opens the same dialog as the button.
        bed.Control<TSEdit>(u"SEdit12"_s)->EnterDetail();
        // While the dialog is open, the table holds five rows in both runs. It then shrinks back
        // to the filled rows: two after cancel, three after ok.
        EXPECT_EQ(rowsWhileOpen, 5);
        EXPECT_EQ(n.soPrgSrvRev->RowCount(), c.RowsAfter);
        EXPECT_EQ(n.soPrgSrvRev->GetSchItem(0, u"Description")->Text(), firstDescription);
        // The page's totals follow the table as the dialog left it.
        EXPECT_EQ(n.cepsrSchTot->AsAmount(), AmountOf(total) + (c.Ok ? 4800 : 0));
        EXPECT_EQ(bed.Edit(u"SEdit11")->text(), QLocale().toString(n.cepsrSchTot->AsAmount()));
    }
}

TEST_F(Part8Test, NoncashContributionsJumpToScheduleM)
{
    bed.Edit(u"SEdit92")->EnterDetail();
    // Pending events are processed before the active page is read, so the jump has run by then.
    QApplication::processEvents();
    EXPECT_EQ(bed.Demo.Return().GetActivePage(), bed.Forms().InputSchM);
}

TEST_F(Part8Test, TheFormsMenuFollowsTheFundraisingPartOfScheduleG)
{
    const auto listed = [&] { return bed.InFormsMenu(bed.Forms().InputSchG2); };
    // Line 8a alone keeps the events over the threshold in the demo: clear it first.
    bed.Type(u"SEdit56", QString());
    bed.Type(u"SEdit6", u"15000"_s);
    EXPECT_FALSE(listed());
    const struct {
        const char16_t* Edit;
        const char16_t* Typed;
        bool Listed;
    } steps[] = {
        {u"SEdit6", u"15001", true},   // line 1c crosses
        {u"SEdit6", u"20000", true},   // stays over
        {u"SEdit6", u"15000", false},  // back under
        {u"SEdit56", u"9000", true},   // line 8a brings it over with line 1c
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(QString::fromUtf16(step.Typed).toStdString());
        bed.Type(step.Edit, QString::fromUtf16(step.Typed));
        EXPECT_EQ(listed(), step.Listed);
    }
}

}  // namespace
