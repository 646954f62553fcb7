#include "modules/exempt/pages/Fm990SchL_12.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/schedules/Dm990SchLCalc.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers the page's class name with a factory for creation by name.
const TVelmoClass RegisteredFm990SchL_12(u"TFm990SchL_12", [](QWidget* parent) -> QWidget* { return new TFm990SchL_12(parent); });

// Prefix for controls bound to the current row of the excess benefit schedule.
const QString kExcessBenefitRow = u"Dm990SchL.soSchLExcessBenTrans."_s;

// Every caller goes through this, so a missing Schedule L module throws instead of dereferencing
// null.
TDm990SchL& SchL()
{
    if (!Dm990SchL)
        throw Exception(u"Schedule L is not available"_s);
    return *Dm990SchL;
}

TCalcSchedule* Transactions() { return SchL().soSchLExcessBenTrans; }

}  // namespace

TFm990SchL_12::TFm990SchL_12(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990SchL_12"_s);
    setWindowTitle(u"TFm990SchL_12"_s);
    HelpContext = 134;
    InsContext = 9041;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    // A display-only 8-character edit with a detail button; entering the detail runs the given
    // dialog opener.
    const auto indicator = [](const QString& name, const QString& button, std::function<void()> open) {
        return Edit(name).Display().Chars(8).Detail(button).EnterDetail([open](TSEdit*) { open(); });
    };
    BuildPage(this, QuestionsAbove(Page(u"Schedule L (Form 990 or 990-EZ)"_s, {
        Section(u"Transactions With Interested Persons"_s, {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
        }),
        Section(u"Part I  Excess Benefit Transactions (section 501(c)(3), section 501(c)(4), and section "
                u"501(c)(29) organizations only)"_s, {
            Row({List(u"ls"_s).Rows(6).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })}).Across(),
            Row({Button(u"Button1"_s, u"Add"_s).To(&Button1).Pressed([this](QAbstractButton*) { Button1Click(); }),
                 Button(u"Button2"_s, u"Delete"_s).To(&Button2).Pressed([this](QAbstractButton*) { Button2Click(); })}),
            Row(u"1 (a)  Name of disqualified person"_s,
                {Combo(u"cmBusName"_s, kExcessBenefitRow + u"TypeOfName"_s, {BUS_NAME(), PERSON_NAME()}).To(&cmBusName),
                 Edit(u"SEdit8"_s, kExcessBenefitRow + u"NameDisqualPerson"_s).Length(30).To(&SEdit8).Exit([this](TSEdit*) {
                     // Leaving the name edit copies the typed name into the list line.
                     SEdit8Exit();
                 })}),
            Row(u"(b)  Relationship between disqualified person and organization"_s,
                {Edit(u"SEdit10"_s, kExcessBenefitRow + u"RelationshipToOrg"_s).Length(20).To(&SEdit10).EnterDetail([this](TSEdit*) {
                    sbNoteClick();
                })}),
            Row(u"(c)  Description of transaction"_s,
                {Edit(u"SEdit9"_s).Display().Chars(8).To(&SEdit9).Detail(u"sbNote"_s).EnterDetail([this](TSEdit*) {
                    // Not bound to data; UpdateEdits sets its Attached text from the row's notes.
                    sbNoteClick();
                })}),
            Row(u"(d)  Corrected?"_s,
                {Check(u"QoCheckBox1"_s, kExcessBenefitRow + u"Corrected"_s, u"Yes"_s).Checked(u"Y"_s).Group(u"Corrected"_s)
                     .To(&QoCheckBox1),
                 Check(u"QoCheckBox2"_s, kExcessBenefitRow + u"Corrected"_s, u"No"_s).Checked(u"N"_s).Group(u"Corrected"_s)
                     .To(&QoCheckBox2)}),
            Row(u"2  Enter the amount of tax incurred by the organization managers or disqualified persons during "
                u"the year under section 4958"_s,
                {Amount(u"SEdit2"_s, u"Dm990SchL.ceLp1AmtTxImposed"_s).Chars(9).Length(9).To(&SEdit2)}),
            Row(u"3  Enter the amount of tax, if any, on line 2, above, reimbursed by the organization"_s,
                {Amount(u"SEdit3"_s, u"Dm990SchL.ceLp1AmtTxReimbrs"_s).Chars(9).Length(9).To(&SEdit3)}),
        }),
        Section(u"Part II  Loans to and/or From Interested Persons"_s, {
            Row(u"Loans to and/or from interested persons"_s,
                {indicator(u"SEdit4"_s, u"SpeedButton4"_s, [this] { SpeedButton4Click(); }).To(&SEdit4)}),
            Row(u"Total balance due"_s, {Amount(u"SEdit5"_s, u"Dm990SchL.ceLp2LoanToFrBal"_s).Display().To(&SEdit5)}),
        }),
        Section(u"Part III  Grants or Assistance Benefiting Interested Persons"_s, {
            Row(u"Grants or assistance benefiting interested persons"_s,
                {indicator(u"SEdit6"_s, u"SpeedButton6"_s, [this] { SpeedButton6Click(); }).To(&SEdit6)}),
        }),
        Section(u"Part IV  Business Transactions Involving Interested Persons"_s, {
            Row(u"Business transactions involving interested persons"_s,
                {indicator(u"SEdit7"_s, u"SpeedButton8"_s, [this] { SpeedButton8Click(); }).To(&SEdit7)}),
        }),
    })));
    // The detail button named in SEdit9's definition exists only after BuildPage, so it is looked
    // up here.
    sbNote = FindControl<QAbstractButton>(this, u"sbNote"_s);
}

TFm990SchL_12::~TFm990SchL_12() = default;

void TFm990SchL_12::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

void TFm990SchL_12::PageTurn(QObject* sender)
{
    lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    // Cached so that Recalculate can tell when the need for Schedule L changes.
    NeedsSchL = TDm990SchL::InputSchLGetInUse();
    FillListBox();
    // Runs after FillListBox so that the list has lines to select.
    SelectListItem();
    // Each indicator reflects whether its schedule has rows.
    UpdateAttached(SchL().soSchLLoanToFrIntPrsn, SEdit4);
    UpdateAttached(SchL().soSchLGrantAsstIntPrsn, SEdit6);
    UpdateAttached(SchL().soSchLBusTransIntPrsn, SEdit7);
    TPageForm::PageTurn(sender);
}

void TFm990SchL_12::Recalculate(QObject*)
{
    // Recalculates first, because the in-use test reads the calculated state.
    DmNClc->RecalcAll();
    const bool needs = TDm990SchL::InputSchLGetInUse();
    if (needs != NeedsSchL) {
        // Rebuilt only on a change, and only when a return is open.
        if (AReturn)
            AReturn->RedoFormsMenu();
        NeedsSchL = needs;
    }
}

// ---------------------------------------------------------------- Part I list

int TFm990SchL_12::SelectedLine() const
{
    // A current row whose item isn't selected counts as no selection (-1).
    const int line = ls->currentRow();
    return line >= 0 && ls->currentItem() && ls->currentItem()->isSelected() ? line : -1;
}

void TFm990SchL_12::Button1Click() { AddItemToList(); }

void TFm990SchL_12::Button2Click() { DeleteItemFromList(); }

void TFm990SchL_12::lsClick() { UpdateEdits(); }

void TFm990SchL_12::SEdit8Exit() { UpdateListItem(); }

void TFm990SchL_12::FillListBox()
{
    QStringList lines;
    TCalcSchedule* rows = Transactions();
    for (int row = 0; row < rows->RowCount(); ++row)
        lines << rows->GetSchItem(row, u"NameDisqualPerson")->Text();
    ls->SetLines(lines);
}

void TFm990SchL_12::SelectListItem()
{
    TCalcSchedule* rows = Transactions();
    const int current = rows->Current();
    // A valid current row is shown in the list; setCurrentRow is skipped when it is already
    // selected.
    if (current >= 0 && current < rows->RowCount()) {
        if (SelectedLine() != current)
            ls->setCurrentRow(current);
    } else {
        rows->SetCurrent(0);
        if (rows->RowCount() > 0)
            ls->setCurrentRow(0);
    }
    lsClick();
}

void TFm990SchL_12::AddItemToList()
{
    TCalcSchedule* rows = Transactions();
    // AddRow returns the new row's index, which equals the list index of the line added below.
    const int row = rows->AddRow();
    // New rows default to a person's name rather than a business name.
    rows->GetSchItem(row, u"TypeOfName")->SetText(PERSON_NAME());
    // The name starts empty: what the preparer types first is the name.
    ls->addItem(QString());
    ls->setCurrentRow(row);
    // Makes the new row current so the bound edits show it, then puts the cursor on the name.
    UpdateEdits();
    SEdit8->setFocus();
}

void TFm990SchL_12::DeleteItemFromList()
{
    const int line = SelectedLine();
    if (line < 0) {
        ShowInformation(u"No item selected"_s);
        return;
    }
    // The calculation layer is released while the row and its list line are removed together.
    ReleaseCalcLayer();
    Transactions()->DeleteRecord(line);
    delete ls->takeItem(line);
    if (line < ls->count())
        ls->setCurrentRow(line);
    else if (ls->count() > 0)
        ls->setCurrentRow(ls->count() - 1);
    SetupCalcLayer();
    UpdateEdits();
    // Totals and dependent values follow the removed row.
    RaiseRecalculate(this);
}

void TFm990SchL_12::UpdateEdits()
{
    const int line = SelectedLine();
    TCalcSchedule* rows = Transactions();
    if (line >= 0 && line < rows->RowCount()) {
        // The current row changes only while the layer is released, so the bound controls switch
        // to the new row.
        ReleaseCalcLayer();
        rows->SetCurrent(line);
        // The indicator shows whether the row's own notes hold a description.
        UpdateAttached(TProgramNote::HasExplanation(TDm990SchL::RowNotes(rows, line), TDm990SchL::DescriptionKey),
                       SEdit9);
        SetupCalcLayer();
    }
    EnableEdits();
}

void TFm990SchL_12::EnableEdits()
{
    // Enabled only with at least one row and a selected line.
    const bool enabled = Transactions()->RowCount() > 0 && SelectedLine() >= 0;
    const QList<QWidget*> controls{cmBusName, SEdit8, SEdit10, SEdit9, sbNote, QoCheckBox1, QoCheckBox2};
    for (QWidget* control : controls) {
        // Null controls are skipped, and nothing is cleared while enabled.
        if (!control || enabled)
            continue;
        // Only what the control shows is cleared: without a row there is
        // nothing of the preparer's to erase.
        if (auto* edit = dynamic_cast<TSEdit*>(control)) {
            // Calls QLineEdit's setText directly instead of any TSEdit version.
            edit->QLineEdit::setText(QString());
        } else if (auto* box = dynamic_cast<TQoCheckBox*>(control)) {
            // Signals are blocked so that clearing the display runs no change handlers.
            const QSignalBlocker quiet(box);
            box->setChecked(false);
        } else if (auto* combo = dynamic_cast<TQoComboBox*>(control)) {
            const QSignalBlocker quiet(combo);
            combo->setCurrentIndex(-1);
        }
    }
    for (QWidget* control : controls)
        EnableControl(control, enabled);
}

void TFm990SchL_12::UpdateListItem()
{
    const int line = SelectedLine();
    // Keeps the list line in step with the name typed for the selected row.
    if (line >= 0)
        ls->item(line)->setText(SEdit8->text());
}

void TFm990SchL_12::sbNoteClick()
{
    TCalcSchedule* rows = Transactions();
    // Uses the schedule's current row, not the list selection, and does nothing when it is out of
    // range.
    const int row = rows->Current();
    if (row < 0 || row >= rows->RowCount())
        return;
    // The editor's title is built from the row's disqualified person's name. Its notes table is
    // the row's own, and the description is written under DescriptionKey.
    TExplanation editor(TDm990SchL::DescriptionTitle(rows->GetSchItem(row, u"NameDisqualPerson")->Text()), this);
    editor.SetNotesTable(TDm990SchL::RowNotes(rows, row));
    editor.AddThisNoteRecord(TDm990SchL::NoteGroup, TDm990SchL::DescriptionKey, QString());
    // SEdit9 is passed as the indicator for the editor.
    editor.ShowOne(SEdit9);
}

// ---------------------------------------------------------------- the grid dialogs

void TFm990SchL_12::SpeedButton4Click()
{
    TDm990SchL& l = SchL();
    TGridDialog dialog(this);
    dialog.SetCaption(u"Loans To and/or From Interested Persons"_s);
    dialog.SetDialogClass(u"TFmDgSchLLoans_12"_s);
    dialog.SetEdit(SEdit4);
    // The dialog edits the loans calculation schedule. Only OK sets the outstanding-loan flag,
    // which is true when at least one row exists.
    if (dialog.ShowGridDialog(l.csSchLLoanToFrIntPrsn) == mrOk)
        DmNClc->cersLoanOutstanding->SetBoolean(l.soSchLLoanToFrIntPrsn->RowCount() > 0);
    // The totals follow the table even when the dialog was cancelled.
    DmNClc->CalculateAllSchedules(l.csSchLLoanToFrIntPrsn);
    // The indicator and the recalculation run whether or not the dialog was confirmed.
    UpdateAttached(l.soSchLLoanToFrIntPrsn, SEdit4);
    RaiseRecalculate(this);
}

void TFm990SchL_12::SpeedButton6Click()
{
    TDm990SchL& l = SchL();
    TGridDialog dialog(this);
    dialog.SetCaption(u"Grants or Assistance Benefiting Interested Persons"_s);
    dialog.SetDialogClass(u"TFmDgSchLGrants_12"_s);
    dialog.SetEdit(SEdit6);
    // This dialog also gets the data module and a recalculation callback, so it can recalculate
    // for whatever sender it passes.
    dialog.SetDataModule(DmNClc);
    dialog.SetRecalc([](QObject* sender) { DmNClc->CalculateAllSchedules(sender); });
    // Only OK sets the grant flag from whether any row exists.
    if (dialog.ShowGridDialog(l.soSchLGrantAsstIntPrsn) == mrOk)
        DmNClc->cersGrantToOfficer->SetBoolean(l.soSchLGrantAsstIntPrsn->RowCount() > 0);
    UpdateAttached(l.soSchLGrantAsstIntPrsn, SEdit6);
    RaiseRecalculate(this);
}

void TFm990SchL_12::SpeedButton8Click()
{
    TDm990SchL& l = SchL();
    TGridDialog dialog(this);
    dialog.SetCaption(u"Business Transactions Involving Interested Persons"_s);
    dialog.SetDialogClass(u"TFmDgSchLBusTrans_10"_s);
    dialog.SetEdit(SEdit7);
    // The result is ignored; no flag depends on this table, but the indicator and recalculation
    // always follow.
    dialog.ShowGridDialog(l.soSchLBusTransIntPrsn);
    UpdateAttached(l.soSchLBusTransIntPrsn, SEdit7);
    RaiseRecalculate(this);
}
