// Part XI page: the reconciliation follows the revenue, the expenses and the
// preparer's own lines, and refuses what is no amount.
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/pages/PageBed_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Part11Page : public TPageTest {
protected:
    Part11Page() : TPageTest(&TNDescriptors::InputPart11, &TNDescriptors::InputPart8) {}
    // A reference to the shared calculator the page is bound to, so that tests can change elements
    // behind the page.
    TDmNClc& N = *DmNClc;
};

TEST_F(Part11Page, ARevenueChangeReachesTheReconciliation)
{
    // TurnAgain must return the page before any shown amount is read.
    ASSERT_NE(TurnAgain(), nullptr);
    const qint64 revenue = Bed.ShownAmount(u"SEdit20"), net = Bed.ShownAmount(u"SEdit2"),
                 end = Bed.ShownAmount(u"SEdit6"), gap = Bed.ShownAmount(u"SEdit8");
    EXPECT_NE(revenue, 0) << "the demo food bank has revenue";

    // Part VIII: other contributions up by 12,500.
    N.cecntOther->SetAmount(N.cecntOther->AsAmount() + 12500);
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit20"), revenue + 12500) << "line 1";
    EXPECT_EQ(Bed.ShownAmount(u"SEdit2"), net + 12500) << "line 3";
    EXPECT_EQ(Bed.ShownAmount(u"SEdit6"), end + 12500) << "line 10";
    EXPECT_EQ(Bed.ShownAmount(u"SEdit8"), gap - 12500) << "needed to balance against Part X";
}

TEST_F(Part11Page, ThePreparersLinesEnterTheTotalAndLossesStayNegative)
{
    ASSERT_NE(TurnAgain(), nullptr);
    const struct {
        const char16_t* Edit;
        ICalcElement* Element;
        const char* Entry;
        qint64 Amount;
    } cases[] = {
        {u"SEdit9", N.ceNetUnrealGL, "-2500", -2500},
        {u"SEdit10", N.ceDonateSvcFac, "4000", 4000},
        {u"SEdit11", N.ceInvExp, "-300", -300},
        {u"SEdit12", N.cePriorPerAdj, "150", 150},
        {u"SEdit4", N.ceNAOtherChanges, "-75", -75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        const qint64 before = Bed.ShownAmount(u"SEdit6") - c.Element->AsAmount();
        Bed.Type(c.Edit, QString::fromLatin1(c.Entry));
        // The element takes the typed amount, and losses keep their sign.
        EXPECT_EQ(c.Element->AsAmount(), c.Amount);
        EXPECT_EQ(Bed.ShownAmount(u"SEdit6"), before + c.Amount) << "line 10 follows at once";
    }
}

TEST_F(Part11Page, AnEntryThatIsNoAmountIsRefusedAndTheOldValueStays)
{
    // A known value, set before the visit, against which each refused entry is checked.
    N.ceDonateSvcFac->SetText(u"1800"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    TMessageCatcher messages;
    // A letter kept out would leave another figure ("12a4" as 124), and
    // separators that do not group thousands make no number: either is
    // refused as the line is left, naming it.
    for (const QString& entry : {u"12a4"_s, u"12,34"_s}) {
        SCOPED_TRACE(entry.toStdString());
        Bed.Type(u"SEdit10", entry);
        EXPECT_EQ(N.ceDonateSvcFac->Text(), u"1800"_s);
        EXPECT_EQ(messages.Take(),
                  QStringList{u"The entry in \"6  Donated services and use of facilities\" is not a number - Try again"_s});
        // A valid entry between cases restores the field and shows that a good entry raises no
        // message, so each bad entry starts from the same state.
        Bed.Type(u"SEdit10", u"1800"_s);  // put right before the next
        EXPECT_TRUE(messages.Take().isEmpty());
    }
}

TEST_F(Part11Page, TotalsAreShownNotTyped)
{
    ASSERT_NE(TurnAgain(), nullptr);
    // Every display-only line of the page, including the Part X comparison and the balancing line.
    for (const char16_t* name : {u"SEdit20", u"SEdit1", u"SEdit2", u"SEdit3", u"SEdit6", u"SEdit7", u"SEdit8"}) {
        auto* edit = Bed.Control<TSEdit>(QString::fromUtf16(name));
        EXPECT_TRUE(edit->isReadOnly()) << QString::fromUtf16(name).toStdString();
        // The Tab bit of the focus policy must be clear for each total.
        EXPECT_EQ(edit->focusPolicy() & Qt::TabFocus, 0) << "Tab skips " << QString::fromUtf16(name).toStdString();
    }
}

}  // namespace
