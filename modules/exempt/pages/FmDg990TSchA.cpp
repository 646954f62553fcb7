/*
 * Edits the business code and trade description of one 990-T Schedule A row, or adds a row.
 * QoDialogShow loads the row into the edits, leaving them blank when the index is not an existing
 * row. OK and Cancel set result byte 2 or 1 and close. QoDialogClose writes only on byte 2: when
 * the index is not an existing row it first adds a row with the next ID, and it then makes the
 * written row current.
 */
#include "modules/exempt/pages/FmDg990TSchA.h"

#include "host/app/Help.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

void CheckBusinessCode(TSEdit* edit)
{
    // Only the length is checked here: an empty code passes, and any other must have exactly six
    // characters after trimming, so "45322" is refused.
    const QString code = edit->EntryText().trimmed();
    if (!code.isEmpty() && code.size() != 6)
        throw EInvalidEntry(u"Business code must be 6 numerics"_s);
}

}  // namespace

TFmDg990TSchA::TFmDg990TSchA(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDg990TSchA"_s);
    setWindowTitle(u"Unrelated Business Taxable Income"_s);
    BuildPage(this, Page(QString(), {Section(QString(), {
        Row(u"Business activity code:"_s,
            {Edit(u"edCode"_s).Special(u"0123456789"_s).Length(6).Chars(8).To(&edCode).Exit(CheckBusinessCode),
             Speed(u"sbCode"_s, u"Codes..."_s).To(&sbCode).Pressed([this](QAbstractButton*) { sbCodeClick(); })}),
        Row(u"Unrelated trade or business:"_s, {Edit(u"edTrade"_s).Length(60).Chars(50).To(&edTrade)}),
        Row({Button(u"bbOK"_s, u"&OK"_s).To(&bbOK).Pressed([this](QAbstractButton*) { bbOKClick(); }),
             Button(u"bbCancel"_s, u"&Cancel"_s).To(&bbCancel).Pressed([this](QAbstractButton*) { bbCancelClick(); }),
             Button(u"bbHelp"_s, u"&Help"_s).Pressed([this](QAbstractButton*) { ShowHelpFor(this); })}),
    })}));
}

void TFmDg990TSchA::QoDialogShow()
{
    OldCode.clear();
    OldBus.clear();
    TCalcSchedule* activities = Dm990T ? Dm990T->so990TSchA : nullptr;
    // A bounds check, so -1 or an index past the last row opens with blank edits rather than
    // reading a missing row.
    if (activities && SchAIndex >= 0 && SchAIndex < activities->RowCount()) {
        OldCode = activities->GetSchItem(SchAIndex, u"BusCode")->Text();
        OldBus = activities->GetSchItem(SchAIndex, u"TradeDesc")->Text();
    }
    edCode->setText(OldCode);
    edTrade->setText(OldBus);
    edCode->setFocus(Qt::OtherFocusReason);
}

void TFmDg990TSchA::QoDialogClose()
{
    TQoDialog::QoDialogClose();
    TCalcSchedule* activities = Dm990T ? Dm990T->so990TSchA : nullptr;
    // Byte 2 comes only from bbOKClick. Closing any other way, or with no 990-T module, returns
    // mrCancel and writes nothing.
    if (ResultByte() != 2 || !activities) {
        SetModalResult(mrCancel);
        return;
    }
    SetModalResult(mrOk);
    int row = SchAIndex;
    // A new row takes its ID from GetNext990SchAID, while an existing row keeps the ID it has.
    if (row < 0 || row >= activities->RowCount()) {
        row = activities->AddRow();
        activities->GetSchItem(row, u"ID")->SetText(QString::number(Dm990T->GetNext990SchAID()));
    }
    activities->GetSchItem(row, u"BusCode")->SetText(edCode->EntryText().trimmed());
    activities->GetSchItem(row, u"TradeDesc")->SetText(edTrade->text().trimmed());
    activities->SetCurrent(row);
}

void TFmDg990TSchA::bbOKClick()
{
    // The entry being typed is checked as if it were left.
    edCode->MakeExit();
    SetResultByte(2);
    Close();
}

void TFmDg990TSchA::bbCancelClick()
{
    SetResultByte(1);
    Close();
}

void TFmDg990TSchA::sbCodeClick()
{
    edCode->setFocus(Qt::OtherFocusReason);
    TFmDgBusCodes picker(this);
    picker.SetCode(edCode->text().trimmed());
    // The picker starts on the current code. Nothing changes unless it returns OK with a non-empty
    // code.
    if (picker.ShowModal() != mrOk || picker.Code().isEmpty())
        return;
    edCode->setText(picker.Code());
    const QString description = picker.Description();
    const QString trade = edTrade->text().trimmed();
    if (trade.isEmpty()) {
        edTrade->setText(description);
        return;
    }
    // A blank trade takes the code's description without asking; otherwise the question comes only
    // when the two differ, ignoring case.
    if (trade.toUpper() != description.toUpper() &&
        MessageDlg(u"Do you want to replace the \"trade or business description\" with the \"business activity "
                   u"code description\"?"_s,
                   TMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes)
        edTrade->setText(description);
}
