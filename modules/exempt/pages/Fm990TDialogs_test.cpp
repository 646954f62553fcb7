// The Schedule A activity's modal dialogs of the 990-T driven as the preparer
// drives them: the acquisition debt's month count (out of range becomes 12,
// no number is refused and the old count stays), the months closed while
// none is held, a lone month count gone at close, Cancel putting the figures
// back, the average basis bound to its property, the set-asides of the
// current investment line and the directly connected deductions' list.

#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/pages/FmDg990TGrids.h"
#include "modules/exempt/pages/FmDg990TNOL.h"
#include "modules/exempt/pages/FmDg990TSchA.h"
#include "modules/exempt/pages/FmDgSchADirConnDeducs.h"
#include "modules/exempt/pages/FmDgSchASetAsides.h"
#include "modules/exempt/pages/FmDgT3AcqDebt_20.h"
#include "modules/exempt/pages/FmdgT3AvgBasis_20.h"

#include "modules/exempt/pages/PageBed_fixture.h"

#include "host/app/Help.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QApplication>
#include <QDialog>
#include <QVariant>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A gift shop with one debt-financed building (row 1 of two) and one
// investment-income line, the second activity of two.
class ActivityDialogs : public TPageTest {
protected:
    // The activities table is cleared and then given rows 0 and 1, so the gift shop is activity 1.
    // Its debt table gets rows 0 and 1, with the warehouse in row 1. Its investment table gets one
    // row. Each is made current, because dialogs built without a parameter fall back to the
    // current rows.
    ActivityDialogs() : TPageTest(&TNDescriptors::InputT1, &TNDescriptors::GenInfoT)
    {
        TCalcSchedule* activities = T().so990TSchA;
        activities->Clear();
        activities->EnsureRow(1);
        activities->GetSchItem(1, u"TradeDesc")->SetText(u"Gift shop"_s);
        activities->SetCurrent(1);
        TCalcSchedule* debt = T().Getso990TSchADebt(1);
        debt->EnsureRow(1);
        debt->GetSchItem(1, u"Description")->SetText(u"Warehouse on Elm St"_s);
        debt->SetCurrent(1);
        TCalcSchedule* invest = T().Getso990TSchAInvInc(1);
        invest->EnsureRow(0);
        invest->GetSchItem(0, u"Description")->SetText(u"Rental of member lists"_s);
        invest->SetCurrent(0);
        Turn();
    }
    // The activities are shared through Dm990T, so they are emptied to keep one test's rows out of
    // the next.
    ~ActivityDialogs() override { T().so990TSchA->Clear(); }
    static TDm990T& T() { return *Dm990T; }
    // This is the acquisition-debt table of activity 1's debt row 1, the warehouse.
    static TCalcSchedule* AcqDebt() { return T().Getso990TSchADebtAcqDebt(1, 1); }
    static TSEdit* EditOf(QWidget* dialog, const QString& name) { return dialog->findChild<TSEdit*>(name); }

    // Shows the dialog modally, acting in it as the preparer.
    template <class D>
    int Drive(D& dialog, const std::function<void(D&)>& act)
    {
        // The driver's callback runs once the modal dialog is up, so the test acts inside
        // ShowModal's loop.
        TDialogDriver driver([&](TQoDialog*) {
            ShowActive(&dialog);
            act(dialog);
        });
        dialog.ShowModal();
        // This is the number of times the callback ran; 0 means the dialog never showed.
        return driver.Shown;
    }
    TMessageCatcher Caught;
};

TEST_F(ActivityDialogs, TheMonthCountIsKeptWithinAYearAndANonNumberIsRefused)
{
    // Row 0 starts with a count of 0 and a first month of 400000, so Cancel has values to restore.
    AcqDebt()->EnsureRow(0);
    AcqDebt()->GetSchItem(0, u"NumMo")->SetText(u"0"_s);
    AcqDebt()->GetSchItem(0, u"Mo1")->SetText(u"400000"_s);
    TFmDgT3AcqDebt_20 dialog(nullptr, 1);
    Drive<TFmDgT3AcqDebt_20>(dialog, [&](TFmDgT3AcqDebt_20& d) {
        EXPECT_EQ(d.windowTitle(), u"Average Acquisition Indebtedness"_s);
        EXPECT_EQ(d.soSch, AcqDebt());
        // No month held: nothing of the months can be entered.
        for (const QString& name : {u"SEdit2"_s, u"SEdit13"_s, u"SEdit14"_s, u"edPercent"_s, u"edTotal"_s})
            EXPECT_FALSE(EditOf(&d, name)->isEnabled()) << name.toStdString();

        // Tracing the cases: "15" is above 12 and is stored as 12, and "6" is kept. "x" is refused
        // and 6 stays. "0" is below 1 and becomes 12. "4" is kept, and "-" is refused, leaving 4.
        const struct {
            const char16_t* Typed;
            const char16_t* Kept;
            bool Refused;
        } cases[] = {{u"15", u"12", false}, {u"6", u"6", false}, {u"x", u"6", true}, {u"0", u"12", false},
                     {u"4", u"4", false}, {u"-", u"4", true}};
        for (const auto& c : cases) {
            SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
            Caught.Messages.clear();
            TPageBed::Type(EditOf(&d, u"SEdit1"_s), QString::fromUtf16(c.Typed), Qt::Key_Tab);
            EXPECT_EQ(AcqDebt()->GetSchItem(0, u"NumMo")->Text(), QString::fromUtf16(c.Kept));
            if (c.Refused) {
                ASSERT_EQ(Caught.Messages.size(), 1);
                EXPECT_TRUE(Caught.Messages[0].startsWith(u"Number of calendar months"_s))
                    << Caught.Messages[0].toStdString();
                EXPECT_EQ(QApplication::focusWidget(), EditOf(&d, u"SEdit1"_s)) << "the focus stays";
                // After a refusal, the kept value is typed again so the edit holds a valid count
                // before the next case.
                TPageBed::Type(EditOf(&d, u"SEdit1"_s), QString::fromUtf16(c.Kept), Qt::Key_Tab);
            } else {
                EXPECT_EQ(Caught.Messages, QStringList());
                EXPECT_EQ(EditOf(&d, u"SEdit1"_s)->text(), QString::fromUtf16(c.Kept));
            }
        }
        // With a count of 4 stored, the month edits are enabled again.
        EXPECT_TRUE(EditOf(&d, u"SEdit2"_s)->isEnabled());
        TPageBed::Type(EditOf(&d, u"SEdit2"_s), u"380000"_s, Qt::Key_Tab);
        // The amount is shown with thousands separators, while the table stores digits only.
        EXPECT_EQ(EditOf(&d, u"SEdit2"_s)->text(), u"380,000"_s);
        d.bbCancelClick();
    });
    // Cancel puts back what the dialog opened with.
    ASSERT_EQ(AcqDebt()->RowCount(), 1);
    // The count of 0 and the first month come back even though 4 and 380000 were entered.
    EXPECT_EQ(AcqDebt()->GetSchItem(0, u"NumMo")->Text(), u"0"_s);
    EXPECT_EQ(AcqDebt()->GetSchItem(0, u"Mo1")->Text(), u"400000"_s);
}

TEST_F(ActivityDialogs, AMonthCountAloneIsNoAcquisitionDebt)
{
    // With only a count of 12 and no month's debt, OK leaves no row. A first month of 250000 keeps
    // the row.
    const struct {
        const char* How;
        const char16_t* Month1;
        int RowsLeft;
    } cases[] = {{"a month count alone", nullptr, 0}, {"with a month's debt", u"250000", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.How);
        AcqDebt()->Clear();
        AcqDebt()->EnsureRow(0);
        AcqDebt()->GetSchItem(0, u"NumMo")->SetText(u"12"_s);
        TFmDgT3AcqDebt_20 dialog(nullptr, 1);
        Drive<TFmDgT3AcqDebt_20>(dialog, [&](TFmDgT3AcqDebt_20& d) {
            if (c.Month1)
                TPageBed::Type(EditOf(&d, u"SEdit2"_s), QString::fromUtf16(c.Month1), Qt::Key_Tab);
            d.bbOKClick();
        });
        EXPECT_EQ(AcqDebt()->RowCount(), c.RowsLeft);
    }
}

// The detail page opens the dialogs by name and hands over the activity and the row.
TEST_F(ActivityDialogs, OpenedByNameADialogTakesTheActivityAndRowItIsHanded)
{
    // Activity 0 is made current, so the dialog can reach activity 1 only through the handed
    // SchAIndex.
    T().so990TSchA->SetCurrent(0);
    AcqDebt()->EnsureRow(0);
    AcqDebt()->GetSchItem(0, u"NumMo")->SetText(u"9"_s);
    AcqDebt()->GetSchItem(0, u"Mo1")->SetText(u"1000"_s);
    TDialogDriver driver([&](TQoDialog* dialog) {
        auto* d = dynamic_cast<TFmDgT3AcqDebt_20*>(dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->n, 1);
        EXPECT_EQ(d->soSch, AcqDebt());
        EXPECT_EQ(EditOf(d, u"SEdit1"_s)->text(), u"9"_s);
        d->bbOKClick();
    });
    auto parameter = std::make_unique<QObject>();
    // Row 1 is handed as "n" and activity 1 as "SchAIndex".
    parameter->setProperty("n", 1);
    parameter->setProperty("SchAIndex", 1);
    // The dialog is found by its registered name in lower case, and the parameter object is handed
    // to it.
    EXPECT_EQ(ShowRegisteredDialog(u"tfmdgt3acqdebt_20"_s, std::move(parameter), Bed.Page()), int(mrOk));
    EXPECT_EQ(driver.Shown, 1);
}

TEST_F(ActivityDialogs, TheAverageBasisShowsItsPropertysFigureAndCancelRestores)
{
    TCalcSchedule* basis = T().Getso990TSchADebtAvgBasis(1, 1);
    basis->EnsureRow(0);
    basis->GetSchItem(0, u"CostF")->SetText(u"900000"_s);
    // The property's own AvgBasis lives on debt row 1, apart from the basis table's CostF in row
    // 0.
    T().Getso990TSchADebt(1)->GetSchItem(1, u"AvgBasis")->SetText(u"812000"_s);
    // Cancel runs first, so the OK pass starts again from the restored 900000.
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "Cancel" : "OK");
        TfmdgT3AvgBasis_20 dialog(nullptr, 1);
        Drive<TfmdgT3AvgBasis_20>(dialog, [&](TfmdgT3AvgBasis_20& d) {
            EXPECT_EQ(d.windowTitle(), u"Average Adjusted Basis"_s);
            EXPECT_EQ(EditOf(&d, u"edSchA"_s)->text(), u"812,000"_s) << "the property's own figure";
            EXPECT_EQ(EditOf(&d, u"SEdit1"_s)->text().remove(u','), u"900000"_s);
            TPageBed::Type(EditOf(&d, u"SEdit1"_s), u"950000"_s, Qt::Key_Tab);
            TPageBed::Type(EditOf(&d, u"SEdit4"_s), u"60000"_s, Qt::Key_Tab);
            cancel ? d.bbCancelClick() : d.bbOKClick();
        });
        EXPECT_EQ(basis->GetSchItem(0, u"CostF")->Text(), cancel ? u"900000"_s : u"950000"_s);
        // DeprL was never set before, so after Cancel it is empty again rather than 0.
        EXPECT_EQ(basis->GetSchItem(0, u"DeprL")->Text(), cancel ? QString() : u"60000"_s);
    }
}

TEST_F(ActivityDialogs, TheSetAsidesAreTheCurrentInvestmentLines)
{
    // Built without a parameter, the dialog works on the current activity (1) and its current
    // investment line (0).
    TFmDgSchASetAsides dialog;
    Drive<TFmDgSchASetAsides>(dialog, [&](TFmDgSchASetAsides& d) {
        EXPECT_EQ(d.windowTitle(), u"Amounts set aside for charity"_s);
        TPageBed::Type(EditOf(&d, u"SEdit1"_s), u"12000"_s, Qt::Key_Tab);
        TPageBed::Type(EditOf(&d, u"SEdit4"_s), u"800"_s, Qt::Key_Tab);
        EXPECT_EQ(EditOf(&d, u"SEdit1"_s)->text(), u"12,000"_s);
        // bbClose is neither OK nor Cancel, so nothing sets the Cancel flag and the typed amounts
        // stay.
        TPageBed::Click(d.findChild<QPushButton*>(u"bbClose"_s));
    });
    TCalcSchedule* invest = T().Getso990TSchAInvInc(1);
    EXPECT_EQ(invest->GetSchItem(0, u"SetAsideChar")->Text(), u"12000"_s);
    EXPECT_EQ(invest->GetSchItem(0, u"SetAsideBeneCost")->Text(), u"800"_s);
    // Activity 0's investment table was never filled, so any rows there would mean the dialog
    // wrote to the wrong activity.
    EXPECT_EQ(T().Getso990TSchAInvInc(0)->RowCount(), 0) << "the first activity is not the current one";
}

TEST_F(ActivityDialogs, ADirectlyConnectedDeductionStartsFromItsIncomeLine)
{
    TCalcSchedule* deducs = T().Getso990TSchAInvIncDeducs(1, 0);
    TMessageRecorder boxes;
    TFmDgSchADirConnDeducs dialog;
    Drive<TFmDgSchADirConnDeducs>(dialog, [&](TFmDgSchADirConnDeducs& d) {
        EXPECT_EQ(d.soThis, deducs);
        EXPECT_EQ(d.ls->count(), 0);
        EXPECT_FALSE(EditOf(&d, u"edInvInc"_s)->isEnabled()) << "no deduction chosen";
        // Delete with no deduction chosen shows one message box and removes nothing.
        TPageBed::Click(d.findChild<QPushButton*>(u"bbDelete"_s));
        ASSERT_EQ(boxes.Messages.size(), 1u);
        EXPECT_EQ(boxes.Messages[0].Text, u"No item selected"_s);

        // A new deduction copies its description from the income line, gets 100 as its percent and
        // takes the focus to its edit.
        TPageBed::Click(d.findChild<QPushButton*>(u"bbAdd"_s));
        ASSERT_EQ(deducs->RowCount(), 1);
        EXPECT_EQ(deducs->GetSchItem(0, u"Desc")->Text(), u"Rental of member lists"_s);
        EXPECT_EQ(deducs->GetSchItem(0, u"Percent")->Text(), u"100"_s);
        EXPECT_EQ(QApplication::focusWidget(), EditOf(&d, u"edInvInc"_s));
        TPageBed::Type(EditOf(&d, u"edInvInc"_s), u"List brokerage"_s, Qt::Key_Tab);
        EXPECT_EQ(deducs->GetSchItem(0, u"Desc")->Text(), u"List brokerage"_s);
        // Each list item shows the description in its first tab-separated field.
        EXPECT_EQ(d.ls->item(0)->text().section(u'\t', 0, 0), u"List brokerage"_s);

        // The second deduction becomes row 1 and is selected. Deleting it selects row 0 again and
        // shows row 0's description.
        TPageBed::Click(d.findChild<QPushButton*>(u"bbAdd"_s));
        ASSERT_EQ(d.ls->count(), 2);
        EXPECT_EQ(d.ls->currentRow(), 1);
        TPageBed::Click(d.findChild<QPushButton*>(u"bbDelete"_s));
        EXPECT_EQ(deducs->RowCount(), 1);
        EXPECT_EQ(d.ls->count(), 1);
        EXPECT_EQ(d.ls->currentRow(), 0);
        EXPECT_EQ(EditOf(&d, u"edInvInc"_s)->text(), u"List brokerage"_s);
        TPageBed::Click(d.findChild<QPushButton*>(u"bbClose"_s));
    });
    EXPECT_EQ(deducs->RowCount(), 1);
}

}  // namespace

namespace {

// The Help button of each of the 990-T's dialogs opens the guide at the
// 990-T's section.
TEST_F(ActivityDialogs, EveryDialogsHelpButtonOpensTheGuideAtThe990T)
{
    // The Help key is installed first, because the buttons open the guide through it.
    InstallHelpKey();
    struct TCase {
        std::function<QDialog*()> Make;
        const char16_t* Button;
    };
    // Some dialogs name their Help button bbHelp and others sbHelp, so each case gives the name.
    const TCase cases[] = {
        {[] { return new TFmDg990TSchA; }, u"bbHelp"},
        {[] { return new TFmDg990TNOL; }, u"bbHelp"},
        {[] { return new TFmDg990TNOL_22; }, u"bbHelp"},
        {[] { return new TFmDgSchADirConnDeducs; }, u"bbHelp"},
        {[] { return new TFmDgSchAPships; }, u"sbHelp"},
        {[] { return new TFmDg990TSpecificDed; }, u"sbHelp"},
        {[] { return new TFmDgPeriodicals_21; }, u"sbHelp"},
    };
    for (const TCase& c : cases) {
        std::unique_ptr<QDialog> dialog(c.Make());
        SCOPED_TRACE(dialog->objectName().toStdString());
        auto* help = dialog->findChild<QPushButton*>(QString::fromUtf16(c.Button));
        ASSERT_NE(help, nullptr) << "no Help button";
        // Any earlier help window is deleted, so the check sees only the window this click opens.
        delete HelpWindow();
        TPageBed::Click(help);
        ASSERT_NE(HelpWindow(), nullptr);
        EXPECT_EQ(HelpWindow()->CurrentSection(), u"exempt-990t"_s);
    }
    // The last help window is deleted, so none outlives the test.
    delete HelpWindow();
}

}  // namespace
