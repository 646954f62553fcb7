// Part X page: totals follow the entries, the net-asset lines follow the
// FASB ASC 958 answer from the moment the page is shown, the forms menu is
// rebuilt only when a schedule comes into use, the other-assets grid and
// the jumps to the schedules that keep a line.
#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/GridDialog.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/PageBed_fixture.h"
#include "modules/exempt/schedules/Dm990SchDCalc.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fixture over the balance-sheet page, with the Part IX page as its second descriptor; every test
// checks that TurnAgain() gives a page before it reads or types anything.
class BalanceSheetPage : public TPageTest {
protected:
    BalanceSheetPage() : TPageTest(&TNDescriptors::InputBalSheet, &TNDescriptors::InputPart9) {}
    // Shortcut to the module's calculation data, so a test can set an answer directly and then
    // turn to the page to see it take effect.
    TDmNClc& N = *DmNClc;
};

// The demo's sheet balances in both columns, so both needed-to-balance lines, SEdit73 and SEdit74,
// read 0 while both total-assets lines are above 0.
TEST_F(BalanceSheetPage, TheDemoFoodBankBalances)
{
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_GT(Bed.ShownAmount(u"SEdit40"), 0) << "total assets, end of year";
    EXPECT_GT(Bed.ShownAmount(u"SEdit39"), 0) << "total assets, beginning of year";
    for (const char16_t* toBalance : {u"SEdit73", u"SEdit74"})
        EXPECT_EQ(Bed.Control<TSEdit>(QString::fromUtf16(toBalance))->text(), u"0"_s)
            << "a balanced sheet shows 0 needed to balance";
}

TEST_F(BalanceSheetPage, TotalsFollowAnEntry)
{
    ASSERT_NE(TurnAgain(), nullptr);
    // Each case raises one entry by 1000 and checks its column total and that column's balancing
    // gap; for example raising SEdit42 by 1000 lifts SEdit56 by 1000 and, with Sign -1, lowers
    // SEdit74 by 1000.
    const struct {
        const char16_t* Edit;
        const char16_t* Total;
        const char16_t* ToBalance;
        qint64 Sign;  // an asset widens the gap, a liability or net asset closes it
    } cases[] = {
        {u"SEdit2", u"SEdit40", u"SEdit74", 1},
        {u"SEdit1", u"SEdit39", u"SEdit73", 1},
        {u"SEdit42", u"SEdit56", u"SEdit74", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        // Values are read just before typing, so each case is measured against what the earlier
        // cases left, not against the demo's original figures.
        const qint64 entry = Bed.ShownAmount(c.Edit), total = Bed.ShownAmount(c.Total), gap = Bed.ShownAmount(c.ToBalance);
        Bed.Type(c.Edit, QString::number(entry + 1000));
        EXPECT_EQ(Bed.ShownAmount(c.Total), total + 1000);
        EXPECT_EQ(Bed.ShownAmount(c.ToBalance), gap + c.Sign * 1000);
    }
    // A net line of column (B) is its gross less the allowance.
    Bed.Type(u"SEdit5", u"8000"_s);
    // 8000 gross less 1200 allowance gives 6800 on SEdit8.
    Bed.Type(u"SEdit6", u"1200"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit8"), 6800);
}

TEST_F(BalanceSheetPage, NetAssetLinesFollowTheFasbAnswerAtPageTurnAndOnAClick)
{
    // Lines SEdit57 to SEdit60 are open only under a Yes answer and SEdit63 to SEdit68 only under
    // a No; every line is checked in both states.
    const auto expectLines = [this](bool fasb) {
        for (const char16_t* edit : {u"SEdit57", u"SEdit58", u"SEdit59", u"SEdit60"})
            EXPECT_EQ(Bed.Enabled(edit), fasb) << QString::fromUtf16(edit).toStdString();
        for (const char16_t* edit : {u"SEdit63", u"SEdit64", u"SEdit65", u"SEdit66", u"SEdit67", u"SEdit68"})
            EXPECT_EQ(Bed.Enabled(edit), !fasb) << QString::fromUtf16(edit).toStdString();
    };
    // The answer is set on the data before the turn, so this shows the enabled state is applied at
    // page turn and not only by a click on the check box.
    for (const bool fasb : {true, false}) {
        N.ce3IVSFAS117->SetBoolean(fasb);
        ASSERT_NE(TurnAgain(), nullptr);
        expectLines(fasb);
    }
    // Yes to No by a click: 27-28 close, 29-31 open.
    N.ce3IVSFAS117->SetBoolean(true);
    ASSERT_NE(TurnAgain(), nullptr);
    Bed.Click<TQoCheckBox>(u"QoCheckBox15");
    // The click stores the answer on the shared element as the text N, and the lines follow it
    // without another turn.
    EXPECT_EQ(N.ce3IVSFAS117->Text(), u"N"_s);
    expectLines(false);
}

TEST_F(BalanceSheetPage, TheFormsMenuIsRebuiltOnlyWhenAScheduleComesIntoUse)
{
    // An organization with no property: no Schedule D Part VI to give line 10.
    Dm990SchD->ioSchDPart6->Clear();
    N.ce3IVFA->SetText(QString());
    N.ce3IVFAAccumDepr->SetText(QString());
    for (ICalcElement* answer : {N.cerscbInvOthrSec, N.cerscbInvProgRel, N.cerscbOthrAsset, N.cerscbOthrLiab,
                                 N.cerscbFIN48, N.cerscbLandBE})
        answer->SetText(u"N"_s);
    N.cc3IVSecuritiesOthB->SetText(QString());
    N.cebsProgRelB->SetText(QString());
    N.soOthAss->Clear();
    N.soOthLiab->Clear();
    N.cc3IVOtherAssetsB->SetText(QString());
    N.cc3IVOtherLiabB->SetText(QString());
    ASSERT_NE(TurnAgain(), nullptr);
    ASSERT_FALSE(Bed.Forms().InputSchD6GetInUse());

    // Counts forms-menu rebuilds from here on; the cash entry just below touches no schedule, so
    // it must leave the count at 0.
    TMenuRebuilds rebuilds;
    Bed.Type(u"SEdit2", QString::number(N.ce3IVCashB->AsAmount() + 10));
    EXPECT_EQ(rebuilds.Count(), 0) << "no schedule came into use";
    // Accumulated depreciation brings Schedule D, Part VI in.
    Bed.Type(u"SEdit34", u"45000"_s);
    EXPECT_TRUE(Bed.Forms().InputSchD6GetInUse());
    EXPECT_EQ(rebuilds.Count(), 1);
    Bed.Type(u"SEdit34", u"46000"_s);
    EXPECT_EQ(rebuilds.Count(), 1) << "still in use: no rebuild";
    // The schedule's page has joined the return's list of input forms.
    const auto& inputs = Bed.Demo.Return().InputForms();
    EXPECT_NE(std::find(inputs.begin(), inputs.end(), Bed.Forms().InputSchD6), inputs.end());
}

TEST_F(BalanceSheetPage, OtherAssetsGridOkAddsToTheLineAndCancelLeavesEverything)
{
    // The program registers the host's grid dialogs at start-up; the demo
    // client's host here does not.
    if (!ClassRegistered(u"TFmDgSimple"_s))
        RegisterGridDialogClasses();
    ASSERT_NE(TurnAgain(), nullptr);
    const int rows = N.soOthAss->RowCount();
    const qint64 line15 = N.cc3IVOtherAssetsB->AsAmount(), total = Bed.ShownAmount(u"SEdit40");
    TMessageRecorder messages;
    TMessageCatcher refused;
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        QString caption;
        // The driver runs this callback when the grid dialog shows: it inserts a row, fills the
        // description and the amount 3500 into its first two columns, then presses OK or Cancel.
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* grid = static_cast<TFmGridDlg*>(dialog);
            caption = grid->windowTitle();
            grid->sbInsert->click();
            const int row = grid->Grid->currentRow();
            grid->Grid->item(row, 0)->setText(u"Security deposit on warehouse lease"_s);
            grid->Grid->item(row, 1)->setText(u"3500"_s);
            (ok ? grid->sbOkay : grid->sbCancel)->click();
        });
        // The detail button of SEdit38 opens the Other Assets grid; if no dialog was shown, the
        // recorded messages and refusals are printed to show why.
        Bed.Detail(u"SEdit38");
        ASSERT_EQ(driver.Shown, 1) << (messages.Texts() + refused.Messages).join(u" | "_s).toStdString();
        EXPECT_EQ(caption, u"Other Assets"_s);
        EXPECT_EQ(N.soOthAss->RowCount(), rows + (ok ? 1 : 0));
        EXPECT_EQ(N.cc3IVOtherAssetsB->AsAmount(), line15 + (ok ? 3500 : 0));
        EXPECT_EQ(Bed.ShownAmount(u"SEdit40"), total + (ok ? 3500 : 0)) << "the page recalculated after the dialog";
        // Neither pass may raise a message or a refusal.
        EXPECT_EQ(messages.Texts() + refused.Messages, QStringList());
    }
}

TEST_F(BalanceSheetPage, TheDetailOfLine12TurnsToScheduleDAndBackReturnsToLine12)
{
    ASSERT_NE(TurnAgain(), nullptr);
    Bed.Detail(u"SEdit76");
    // Lets pending events run before the active page is checked.
    QApplication::processEvents();
    EXPECT_EQ(Bed.Demo.Api().ActivePage(), Bed.Forms().InputSchD6);
    // The focus is checked only when the Schedule D page has a control named SEdit22.
    if (QWidget* target = FindControl<QWidget>(Bed.Page(), u"SEdit22"_s)) {
        EXPECT_EQ(Bed.Page()->focusWidget(), target) << "lands on sedit22 of the Schedule D page";
    }

    // Back returns to the balance sheet, with the focus on the line whose detail button was
    // pressed.
    Bed.GoBack();
    EXPECT_EQ(Bed.Demo.Api().ActivePage(), Bed.Forms().InputBalSheet);
    QWidget* focused = Bed.Page()->focusWidget();
    EXPECT_EQ(focused ? focused->objectName() : QString(), u"SEdit76"_s);
}

}  // namespace
