// Schedule J's other refundable credits in their grid dialog, opened as the
// Schedule J page opens it: the total and where it goes, the status line,
// an amount that is no number, Cancel, and a row added and left empty.
#include "modules/corp/pages/FmDgSimpleReg.h"

#include "modules/corp/pages/CorpPageBed_fixture.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/GridDialog.h"
#include "modules/corp/core/DmCCalc.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class FmDgSimpleRegTest : public ::testing::Test {
protected:
    // Each test starts from one credit of 1200, recalculated so the Schedule J element already
    // holds 1200 before the dialog opens.
    FmDgSimpleRegTest()
    {
        DmCClc->soSchJRefundable->Clear();
        const int row = DmCClc->soSchJRefundable->AddRow();
        DmCClc->soSchJRefundable->GetSchItem(row, u"Description")->SetText(u"Backup withholding"_s);
        DmCClc->soSchJRefundable->GetSchItem(row, u"RegRef")->SetText(u"3406"_s);
        DmCClc->soSchJRefundable->GetSchItem(row, u"Amount")->SetText(u"1200"_s);
        DmCClc->RecalcAll();
    }
    // Opens the dialog as the Schedule J page does and acts in it.
    void Open(const std::function<void(TFmDgSimpleReg&)>& act)
    {
        // The driver runs this lambda once the dialog is shown. An assertion failure inside it
        // returns only from the lambda.
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* d = dynamic_cast<TFmDgSimpleReg*>(dialog);
            ASSERT_NE(d, nullptr);
            dialog->activateWindow();
            QApplication::processEvents();
            act(*d);
        });
        // Built the way the Schedule J page builds it: same caption, class name, data module and
        // whole-return recalculation.
        TGridDialog dialog(Bed.Page());
        dialog.SetCaption(u"Other Refundable Credits"_s);
        dialog.SetDialogClass(u"TFmDgSimpleReg"_s);
        dialog.SetDataModule(DmCClc);
        dialog.SetRecalc([](QObject* sender) { DmCClc->CalculateAllSchedules(sender); });
        dialog.ShowGridDialog(DmCClc->csSchJRefundable);
        // Guards against act never running, which would otherwise pass silently.
        EXPECT_EQ(driver.Shown, 1);
    }

    TCorpPageBed Bed;
    TMessageRecorder Messages;
};

}  // namespace

TEST_F(FmDgSimpleRegTest, TheTotalReachesScheduleJAndTheStatusLineNamesEachColumn)
{
    Open([](TFmDgSimpleReg& d) {
        EXPECT_EQ(d.lbTotal->text(), u"1,200"_s);
        // The inserted row becomes row 1, after the seeded row 0.
        d.sbInsertClick();
        d.Table()->GetSchItem(1, u"Description")->SetText(u"Credit for tax on undistributed capital gains"_s);
        d.Table()->GetSchItem(1, u"Amount")->SetText(u"800"_s);
        // RecalcGrid refreshes the total: 1200 + 800 shows as "2,000".
        d.RecalcGrid();
        EXPECT_EQ(d.lbTotal->text(), u"2,000"_s);
        const QStringList status = {u"Description"_s, u"Regulations Reference"_s, u"Amount"_s};
        // Each column's status text is checked while row 1 is current.
        for (int column = 0; column < status.size(); ++column) {
            d.Grid->setCurrentCell(1, column);
            QApplication::processEvents();
            EXPECT_EQ(d.PnStatusBar->text(), status[column]);
        }
        d.OkClick();
    });
    // OK writes both rows back. The Schedule J element then holds the plain sum "2000", without
    // the grouping shown in the dialog.
    EXPECT_EQ(DmCClc->soSchJRefundable->RowCount(), 2);
    EXPECT_EQ(DmCClc->ceSchJOthRefundable->Text(), u"2000"_s);
}

TEST_F(FmDgSimpleRegTest, CancelAndAnEmptyRowLeaveTheCreditsAsTheyWere)
{
    Open([](TFmDgSimpleReg& d) {
        // An edit and an inserted row, both thrown away by Cancel.
        d.Table()->GetSchItem(0, u"Amount")->SetText(u"5"_s);
        d.sbInsertClick();
        d.CancelClick();
    });
    // After Cancel, the row count, the amount and the Schedule J element are all unchanged.
    EXPECT_EQ(DmCClc->soSchJRefundable->RowCount(), 1);
    EXPECT_EQ(DmCClc->soSchJRefundable->GetSchItem(0, u"Amount")->Text(), u"1200"_s);
    EXPECT_EQ(DmCClc->ceSchJOthRefundable->Text(), u"1200"_s);

    Open([](TFmDgSimpleReg& d) {
        // A row that gets no entry is dropped on OK rather than kept.
        d.sbInsertClick();
        d.OkClick();
    });
    EXPECT_EQ(DmCClc->soSchJRefundable->RowCount(), 1) << "a row added and left empty is not kept";
}

TEST_F(FmDgSimpleRegTest, AnAmountThatIsNoNumberKeepsTheDialogOpen)
{
    Open([this](TFmDgSimpleReg& d) {
        // Letter O's in place of zeros, so the amount is no number.
        d.Table()->GetSchItem(0, u"Amount")->SetText(u"12OO"_s);
        d.OkClick();
        EXPECT_EQ(Messages.Texts(), QStringList{u"Amount on line 1 is not an amount: \"12OO\""_s});
        // The failed check keeps the dialog open rather than closing it with OK.
        EXPECT_NE(d.ModalResult(), mrOk);
        d.CancelClick();
    });
    // Cancel after the rejected OK leaves the stored amount untouched.
    EXPECT_EQ(DmCClc->soSchJRefundable->GetSchItem(0, u"Amount")->Text(), u"1200"_s);
}
