// The Schedule L page and its grid dialogs driven as the preparer drives
// them: Part I's list of transactions, the loans dialog with its totals and
// the 990's line 26, the grants dialog and line 27, the business dialog's
// descriptions; a cancelled dialog puts its table back.
#include "modules/exempt/pages/Fm990SchL_12.h"

#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/pages/FmDgSchL.h"
#include "modules/exempt/pages/PageBed_fixture.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/Notes.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/schedules/Dm990SchLCalc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Each test builds the page from the Schedule L input and balance sheet descriptors, and starts
// with the excess benefit answer at Y and all four Schedule L tables empty, so row counts asserted
// later begin at zero.
class SchLPage : public TPageTest {
protected:
    SchLPage() : TPageTest(&TNDescriptors::InputSchL, &TNDescriptors::InputBalSheet)
    {
        DmNClc->cersExcessBenefitCurrent->SetText(u"Y"_s);
        // The tables are, in order, Part I's transactions, the loans, the grants and the business
        // transactions.
        for (TCalcSchedule* table : {L().soSchLExcessBenTrans, L().soSchLLoanToFrIntPrsn, L().soSchLGrantAsstIntPrsn,
                                     L().soSchLBusTransIntPrsn})
            table->Clear();
    }
    // Dereferences Dm990SchL without a check, so every test relies on the data module existing
    // once the fixture is built.
    static TDm990SchL& L() { return *Dm990SchL; }
    QStringList Lines() const { return Bed.Control<TRkTabbedListBox>(u"ls"_s)->Lines(); }
    // Returns an empty string when no widget has focus, so a focus assertion fails on the name
    // rather than crashing.
    static QString Focused()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    // Appends a loan straight to the table, without the dialog. toFrom is the column letter T or
    // F; the default purpose is the one the first loans test expects to see in SEdit1.
    static void AddLoan(const QString& name, const QString& toFrom, const QString& balance,
                        const QString& purpose = u"Van"_s)
    {
        TCalcSchedule* loans = L().soSchLLoanToFrIntPrsn;
        const int row = loans->AddRow();
        loans->GetSchItem(row, u"Name")->SetText(name);
        loans->GetSchItem(row, u"LoanToFromOrg")->SetText(toFrom);
        loans->GetSchItem(row, u"BalanceDue")->SetText(balance);
        loans->GetSchItem(row, u"Purpose")->SetText(purpose);
    }
    // Opens a part's dialog from its indicator and acts in it.
    template <class D>
    int Open(const char16_t* indicator, const std::function<void(D&)>& act)
    {
        // The page is turned first so the indicator edit exists and is bound before EnterDetail
        // opens the dialog.
        Turn();
        // The check runs in the driver's callback when the dialog shows; a failed ASSERT_NE leaves
        // only the lambda, so act never runs on a dialog of another class.
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* d = dynamic_cast<D*>(dialog);
            ASSERT_NE(d, nullptr);
            d->activateWindow();
            QApplication::processEvents();
            act(*d);
        });
        // The count of dialogs shown is returned, so a caller can tell that the indicator opened
        // nothing at all.
        Bed.Edit(indicator)->EnterDetail();
        return driver.Shown;
    }
    // Events are pumped twice so that events posted while the first batch is handled also run
    // before the caller checks focus.
    static void Key(QWidget* control, Qt::Key key)
    {
        QTest::keyClick(control, key);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // Every message the page or a dialog shows, answered OK.
    QStringList Told()
    {
        // Clears what it returns, so each call sees only the messages shown since the last call;
        // it returns an empty list when nothing was shown.
        const QStringList texts = Messages.Texts();
        Messages.Messages.clear();
        return texts;
    }
    // Answers queued on the recorder, such as mrYes, reply to the confirmations that deleting rows
    // asks for.
    TMessageRecorder Messages;
};

// ---------------------------------------------------------------- Part I

// A new transaction's disqualified person starts unnamed: the name typed
// at once is the name, never added to a word the program put there.
TEST_F(SchLPage, ANewTransactionIsAPersonWithTheCursorInItsEmptyName)
{
    // Before any row exists, the name, title, description and first check box are all disabled.
    Turn();
    for (const char16_t* control : {u"cmBusName", u"SEdit8", u"SEdit10", u"SEdit9", u"QoCheckBox1"})
        EXPECT_FALSE(Bed.Enabled(control)) << QString::fromUtf16(control).toStdString();
    // Adding a row stores the person caption with an empty name, shows an empty list line, puts
    // focus on SEdit8 and enables QoCheckBox2.
    Bed.Click(u"Button1"_s);
    ASSERT_EQ(L().soSchLExcessBenTrans->RowCount(), 1);
    EXPECT_EQ(L().soSchLExcessBenTrans->GetSchItem(0, u"TypeOfName")->Text(), u"Person's Name:"_s);
    EXPECT_EQ(L().soSchLExcessBenTrans->GetSchItem(0, u"NameDisqualPerson")->Text(), QString());
    EXPECT_EQ(Lines(), QStringList{QString()});
    ASSERT_EQ(Focused(), u"SEdit8"_s);
    EXPECT_TRUE(Bed.Enabled(u"QoCheckBox2"));

    // Leaving SEdit8 with Tab writes the typed name into both the row and its list line.
    TypeText(QApplication::focusWidget(), u"Dana Whitfield"_s);
    PressKey(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Lines(), QStringList{u"Dana Whitfield"_s});
    EXPECT_EQ(L().soSchLExcessBenTrans->GetSchItem(0, u"NameDisqualPerson")->Text(), u"Dana Whitfield"_s);
    // One click on QoCheckBox2 stores N in the row's Corrected column.
    Bed.Click(u"QoCheckBox2"_s);
    EXPECT_EQ(L().soSchLExcessBenTrans->GetSchItem(0, u"Corrected")->Text(), u"N"_s);
    // SEdit2 writes the tax imposed to ceLp1AmtTxImposed as the unformatted digits typed.
    Bed.Type(u"SEdit2", u"1250"_s);
    EXPECT_EQ(L().ceLp1AmtTxImposed->Text(), u"1250"_s);

    // The list shows the rows again when the preparer comes back.
    TurnAgain();
    EXPECT_EQ(Lines(), QStringList{u"Dana Whitfield"_s});
    EXPECT_EQ(Bed.Edit(u"SEdit8")->text(), u"Dana Whitfield"_s);
}

// Deleting the only row empties the table and the list, and clears and disables the row's edits
// without asking for confirmation; a second delete, with nothing selected, shows a message
// instead.
TEST_F(SchLPage, DeletingTheLastTransactionClearsAndDisablesItsControls)
{
    Turn();
    Bed.Click(u"Button1"_s);
    Bed.Type(u"SEdit10", u"Director"_s);
    Bed.Click(u"Button2"_s);
    EXPECT_EQ(L().soSchLExcessBenTrans->RowCount(), 0);
    EXPECT_TRUE(Lines().isEmpty());
    for (const char16_t* control : {u"SEdit8", u"SEdit10", u"SEdit9"}) {
        EXPECT_FALSE(Bed.Enabled(control)) << QString::fromUtf16(control).toStdString();
        EXPECT_TRUE(Bed.Edit(control)->text().isEmpty()) << QString::fromUtf16(control).toStdString();
    }
    EXPECT_TRUE(Told().isEmpty()) << "no confirmation is asked";
    Bed.Click(u"Button2"_s);
    EXPECT_EQ(Told(), QStringList{u"No item selected"_s});
}

// The note editor's title carries the row's name in parentheses. Its text is stored as row 0's
// description, and SEdit9 then reads Attached.
TEST_F(SchLPage, ATransactionsDescriptionIsItsNoteAndMarksTheIndicator)
{
    Turn();
    Bed.Click(u"Button1"_s);
    Bed.Type(u"SEdit8", u"Dana Whitfield"_s, Qt::Key_Tab);
    TDialogDriver describe([](TQoDialog* dialog) {
        auto* editor = dynamic_cast<TFmNoteEditor*>(dialog);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->windowTitle(), u"Description of excess benefit transaction (Dana Whitfield)"_s);
        editor->reNote->setPlainText(u"Rent above market value."_s);
        dialog->OkClick();
    });
    Bed.Detail(u"SEdit9"_s);
    EXPECT_EQ(describe.Shown, 1);
    EXPECT_EQ(TDm990SchL::Description(L().soSchLExcessBenTrans, 0), u"Rent above market value."_s);
    EXPECT_EQ(Bed.Edit(u"SEdit9")->text(), u"Attached"_s);
}

// ---------------------------------------------------------------- the loans

TEST_F(SchLPage, TheLoansDialogShowsItsTotalsAndTheOfficersShare)
{
    // One loan from the organization (F, 5000) and one to it (T, 2500): the total is 7,500, split
    // 5,000 and 2,500.
    AddLoan(u"Dana Whitfield"_s, u"F"_s, u"5000"_s);
    AddLoan(u"Harbor Trust"_s, u"T"_s, u"2500"_s);
    DmNClc->cebsDisqualB->SetText(QString());
    Open<TFmDgSchLLoans_12>(u"SEdit4", [&](TFmDgSchLLoans_12& d) {
        EXPECT_EQ(d.windowTitle(), u"Loans To and/or From Interested Persons"_s);
        EXPECT_EQ(d.SEdit1->text(), u"Van"_s) << "opened on the last loan";
        EXPECT_EQ(d.lbTotal->text(), u"7,500"_s) << "totals read as the form's amounts";
        EXPECT_EQ(d.lbTotalFrom->text(), u"5,000"_s);
        EXPECT_EQ(d.lbTotalTo->text(), u"2,500"_s);
        TPageBed::Type(d.SEdit2, u"1200"_s, Qt::Key_Tab);
        // The officers' share is the 5,000 from the organization less the 1,200 typed: 3,800.
        EXPECT_EQ(d.lbToOfficers->text(), u"3,800"_s);
        d.OkClick();
    });
    EXPECT_EQ(DmNClc->cebsDisqualB->Text(), u"1200"_s);
    EXPECT_EQ(DmNClc->cc3IVOfficersARB->Text(), u"3800"_s);
    EXPECT_EQ(DmNClc->cc3IVOfficerLoansB->Text(), u"2500"_s);
    EXPECT_EQ(DmNClc->cersLoanOutstanding->Text(), u"Y"_s);
    EXPECT_EQ(Bed.Edit(u"SEdit4")->text(), u"Attached"_s);

    // No loans from the organization: the officers' share is the line 6
    // amount taken away, shown below zero.
    L().soSchLLoanToFrIntPrsn->DeleteRecord(0);
    Open<TFmDgSchLLoans_12>(u"SEdit4", [&](TFmDgSchLLoans_12& d) {
        TPageBed::Type(d.SEdit2, u"100"_s, Qt::Key_Tab);
        EXPECT_EQ(d.lbTotalFrom->text(), QString());
        EXPECT_EQ(d.lbToOfficers->text(), u"-100"_s);
        d.OkClick();
    });
}

// OK answers line 26 by whether loans remain; Cancel puts the loans back and
// leaves the answer, though the totals follow the loans put back.
TEST_F(SchLPage, TheLoansDialogAnswersLine26OnOkAndACancelRestores)
{
    AddLoan(u"Dana Whitfield"_s, u"F"_s, u"5000"_s);
    DmNClc->cersLoanOutstanding->SetText(u"Y"_s);
    DmNClc->CalculateAllSchedules(nullptr);
    DmNClc->cebsDisqualB->SetText(u"700"_s);
    Open<TFmDgSchLLoans_12>(u"SEdit4", [&](TFmDgSchLLoans_12& d) {
        // The queued mrYes answers the delete confirmation; the delete itself happens at once in
        // the table.
        Messages.Answers.push_back(mrYes);
        d.sbDeleteClick();
        EXPECT_EQ(L().soSchLLoanToFrIntPrsn->RowCount(), 0);
        TPageBed::Type(d.SEdit2, u"900"_s, Qt::Key_Tab);
        d.CancelClick();
    });
    EXPECT_EQ(L().soSchLLoanToFrIntPrsn->RowCount(), 1);
    EXPECT_EQ(DmNClc->cebsDisqualB->Text(), u"700"_s) << "line 6 as it was";
    EXPECT_EQ(L().soSchLLoanToFrIntPrsn->GetSchItem(0, u"BalanceDue")->Text(), u"5000"_s);
    EXPECT_EQ(DmNClc->cersLoanOutstanding->Text(), u"Y"_s);
    EXPECT_EQ(L().ceLp2LoanToFrBal->Text(), u"5000"_s);

    Open<TFmDgSchLLoans_12>(u"SEdit4", [&](TFmDgSchLLoans_12& d) {
        Messages.Answers.push_back(mrYes);
        d.sbDeleteClick();
        d.OkClick();
    });
    EXPECT_EQ(L().soSchLLoanToFrIntPrsn->RowCount(), 0);
    EXPECT_EQ(DmNClc->cersLoanOutstanding->Text(), u"N"_s);
    EXPECT_EQ(L().ceLp2LoanToFrBal->Text(), QString());
    EXPECT_TRUE(Bed.Edit(u"SEdit4")->text().isEmpty());
}

TEST_F(SchLPage, LeavingANewLoansNameGoesToItsPurpose)
{
    // Only the name is filled, so the test shows Tab leaving the name column moving focus to the
    // purpose edit, SEdit1, while the grid stays on column 0.
    AddLoan(u"Dana Whitfield"_s, u""_s, u""_s, u""_s);
    Open<TFmDgSchLLoans_12>(u"SEdit4", [&](TFmDgSchLLoans_12& d) {
        d.Grid->setFocus();
        d.Grid->setCurrentCell(0, 0);
        QApplication::processEvents();
        Key(d.Grid, Qt::Key_Tab);
        EXPECT_EQ(Focused(), u"SEdit1"_s);
        EXPECT_EQ(d.Grid->currentColumn(), 0);
        TPageBed::Type(d.SEdit1, u"Bridge loan"_s, Qt::Key_Tab);
        EXPECT_EQ(L().soSchLLoanToFrIntPrsn->GetSchItem(0, u"Purpose")->Text(), u"Bridge loan"_s);
        d.OkClick();
    });
}

// Each column's status text; a column outside the table says so.
TEST_F(SchLPage, TheDialogsStatusLineFollowsTheColumn)
{
    // Each case opens the given part's dialog and checks the status text for one column.
    struct {
        const char16_t* Indicator;
        int Column;
        QString Status;
    } cases[] = {
        {u"SEdit4", 3, u"Loans (T)o or (F)rom the organization"_s},
        {u"SEdit4", 4, u"Original principal of the loan"_s},
        {u"SEdit4", 7, u"Is the loan approved by board or committee? - (Y)es or (N)o"_s},
        {u"SEdit6", 2, u"Relationship between organization and grantee"_s},
        {u"SEdit7", 4, u"Was transaction based on a percentage of revenue? (Y)es or (N)o"_s},
    };
    for (const auto& c : cases)
        Open<TFmGridDlg>(c.Indicator, [&](TFmGridDlg& d) {
            d.ChangeStatusBar(c.Column);
            EXPECT_EQ(d.PnStatusBar->text(), c.Status);
            // Column 12 is outside every table: the status falls back to a fixed text and exactly
            // one message is shown.
            d.ChangeStatusBar(12);
            EXPECT_EQ(d.PnStatusBar->text(), u"???????"_s);
            EXPECT_EQ(Told().size(), 1);
            d.CancelClick();
        });
}

// ---------------------------------------------------------------- grants and business transactions

TEST_F(SchLPage, TheGrantsDialogAnswersLine27OnOk)
{
    Open<TFmDgSchLGrants_12>(u"SEdit6", [&](TFmDgSchLGrants_12& d) {
        EXPECT_EQ(d.windowTitle(), u"Grants or Assistance Benefiting Interested Persons"_s);
        d.sbInsertClick();
        d.OkClick();
    });
    EXPECT_EQ(DmNClc->cersGrantToOfficer->Text(), u"Y"_s);
    EXPECT_EQ(Bed.Edit(u"SEdit6")->text(), u"Attached"_s);
    Open<TFmDgSchLGrants_12>(u"SEdit6", [&](TFmDgSchLGrants_12& d) {
        Messages.Answers.push_back(mrYes);
        d.sbDeleteClick();
        d.CancelClick();
    });
    EXPECT_EQ(L().soSchLGrantAsstIntPrsn->RowCount(), 1) << "cancelled";
    EXPECT_EQ(DmNClc->cersGrantToOfficer->Text(), u"Y"_s);
}

// A description changed in the note editor is a change of the dialog, with
// no cell changed; the indicator follows the row.
TEST_F(SchLPage, AChangedDescriptionCountsAsAChangeOfTheBusinessDialog)
{
    TCalcSchedule* business = L().soSchLBusTransIntPrsn;
    // Two rows are added, each with only its name set.
    business->GetSchItem(business->AddRow(), u"NameIntPerson")->SetText(u"Bay Movers"_s);
    business->GetSchItem(business->AddRow(), u"NameIntPerson")->SetText(u"Chesapeake Cold Storage"_s);
    // The dialog opens on the last row: the table's own current row then
    // stays as it was, and nothing but the description changes.
    business->SetCurrent(1);
    // The dialog starts unmodified with SEdit1 empty. After the note editor's OK, both
    // NoteModified and Modified are set and SEdit1 reads Attached. Moving to row 0, which has no
    // note, empties SEdit1 again.
    Open<TFmDgSchLBusTrans_10>(u"SEdit7", [&](TFmDgSchLBusTrans_10& d) {
        EXPECT_FALSE(d.Modified());
        EXPECT_TRUE(d.SEdit1->text().isEmpty());
        TDialogDriver describe([](TQoDialog* dialog) {
            auto* editor = dynamic_cast<TFmNoteEditor*>(dialog);
            ASSERT_NE(editor, nullptr);
            editor->reNote->setPlainText(u"Freezer space rented at market rates."_s);
            dialog->OkClick();
        });
        d.SpeedButton1Click();
        EXPECT_EQ(describe.Shown, 1);
        EXPECT_TRUE(d.NoteModified);
        EXPECT_TRUE(d.Modified());
        EXPECT_EQ(d.SEdit1->text(), u"Attached"_s);
        d.Grid->setCurrentCell(0, 0);
        QApplication::processEvents();
        EXPECT_TRUE(d.SEdit1->text().isEmpty()) << "the first row has none";
        d.OkClick();
    });
    // The description stays on row 1, where it was written, after OK.
    EXPECT_EQ(TDm990SchL::Description(business, 1), u"Freezer space rented at market rates."_s);

    // A description changed in a cancelled dialog is put back with the rows.
    Open<TFmDgSchLBusTrans_10>(u"SEdit7", [&](TFmDgSchLBusTrans_10& d) {
        // The editor is cast without a check, since the first part of this test already showed the
        // editor to be a TFmNoteEditor.
        TDialogDriver describe([](TQoDialog* dialog) {
            static_cast<TFmNoteEditor*>(dialog)->reNote->setPlainText(u"Changed."_s);
            dialog->OkClick();
        });
        d.SpeedButton1Click();
        d.CancelClick();
    });
    EXPECT_EQ(TDm990SchL::Description(business, 1), u"Freezer space rented at market rates."_s);
}

}  // namespace
