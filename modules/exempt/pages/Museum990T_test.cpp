// The demo museum's 990-T as its preparer works it in the main window: an
// activity added on Schedule A with its figures moves the tax and the
// balance of page 1 as it is typed.
#include "modules/exempt/pages/FmDg990TSchA.h"
#include "modules/exempt/pages/PageBed_fixture.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Museum990T, AnActivityAddedOnScheduleAMovesTheTaxAndTheBalance)
{
    TPageBed bed(u"BAYSIDEM"_s);
    ASSERT_NE(bed.Turn(bed.Forms().InputT1), nullptr);
    EXPECT_EQ(bed.ShownAmount(u"SEdit5"), 1871) << "21 % of the demo's 8,910";
    EXPECT_EQ(Dm990T->ceT2Refund->Text(), u"79"_s);

    // A third activity: the museum's parking lot, rented to the public.
    ASSERT_NE(bed.Turn(bed.Forms().InputTSchA), nullptr);
    TDialogDriver driver([](TQoDialog* dialog) {
        auto* d = dynamic_cast<TFmDg990TSchA*>(dialog);
        ASSERT_NE(d, nullptr);
        TPageBed::Type(d->edCode, u"812930"_s, Qt::Key_Tab);
        TPageBed::Type(d->edTrade, u"Public parking in the museum's lot"_s, Qt::Key_Tab);
        d->bbOKClick();
    });
    bed.Click(u"sbAdd");
    ASSERT_EQ(driver.Shown, 1);
    ASSERT_EQ(Dm990T->so990TSchA->RowCount(), 3);
    bed.Type(u"SEdit1", u"10000"_s, Qt::Key_Tab);  // gross receipts
    EXPECT_EQ(Dm990T->so990TSchA->GetSchItem(2, u"Receipts")->Text(), u"10000"_s);

    // 10,000 more of UBTI: 2,100 more tax, and the overpayment turns into a
    // balance due of 2,100 - 179.
    ASSERT_NE(bed.Turn(bed.Forms().InputT1), nullptr);
    EXPECT_EQ(bed.ShownAmount(u"SEdit5"), 3971);
    EXPECT_EQ(Dm990T->ceT2TaxDue->Text(), u"1921"_s);
    EXPECT_EQ(Dm990T->ceT2Refund->Text(), QString());
    EXPECT_EQ(Dm990T->ceT2Credited->Text(), u"100"_s) << "the preparer's entry stays";
}
