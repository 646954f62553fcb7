#include "host/webservice/DgPayment.h"

#include "host/app/efile/IrsTypes.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"
#include "host/webservice/WsPayment.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// An empty entry, or a picture nothing was typed into ("  /  /  ").
bool NoDigits(const QString& text) { return IrsDigits(text).isEmpty(); }

void Refuse(const QString& problem)
{
    if (!problem.isEmpty())
        throw EInvalidEntry(problem);
}

}  // namespace

TFmDgPayment::TFmDgPayment(TBankInformation& record, QWidget* parent) : TQoDialog(parent), FRecord(record)
{
    setObjectName(u"TFmDgPayment"_s);
    setWindowTitle(u"Payment by Electronic Withdrawal"_s);
    const QString dm = u"DmCommon."_s;
    std::vector<TControlDef> debit = YesNo(u"cbDebitY"_s, u"cbDebitN"_s, dm + u"ceBankDirectDebit"_s);
    debit[0].To(&cbDebitY);
    debit[1].To(&cbDebitN);
    BuildPage(this, Page(u"Payment by Electronic Withdrawal"_s, {
        // The sentence and the question read across the page: in the label
        // column they would push every field of the withdrawal far right.
        Section(QString(), {
            Row({Label(u"lbAmountDue"_s).To(&lbAmountDue)}).Across(),
            Row(u"Pay it by electronic withdrawal from the bank account?"_s, std::move(debit)).Across(),
        }),
        Section(u"Withdrawal"_s, {
            Row(u"Requested payment date:"_s,
                {Date(u"edDebitDate"_s, dm + u"ceBankDebitDate"_s).To(&edDebitDate).Exit([this](TSEdit* e) { DateExit(e); }),
                 Label(u"lbDueDate"_s).To(&lbDueDate)}),
            Row(u"Routing number:"_s, {Edit(u"edRTN"_s, dm + u"ceBankRTN"_s)
                                           .Special(u"0123456789"_s)
                                           .Length(9)
                                           .To(&edRTN)
                                           .Exit([this](TSEdit* e) { RTNExit(e); })}),
            Row(u"Account number:"_s, {Edit(u"edAcctNo"_s, dm + u"ceBankAcctNo"_s)
                                           .Length(17)
                                           .To(&edAcctNo)
                                           .Exit([this](TSEdit* e) { AcctNoExit(e); })}),
            Row(u"Account type:"_s, {Combo(u"cmAcctType"_s, dm + u"ceBankAcctType"_s,
                                           {u"Checking\t1"_s, u"Savings\t2"_s})
                                         .Mapped()
                                         .To(&cmAcctType)}),
            Row(u"Daytime phone:"_s, {Edit(u"edPhone"_s, dm + u"ceBankPhone"_s)
                                          .Mask(PhoneMask())
                                          .To(&edPhone)
                                          .Exit([this](TSEdit* e) { PhoneExit(e); })}),
        }),
        Section(QString(), {
            Row({Button(u"bbOK"_s, u"OK"_s).To(&bbOK).Pressed([this](QAbstractButton*) { OkClick(); }),
                 Button(u"bbCancel"_s, u"Cancel"_s).To(&bbCancel).Pressed([this](QAbstractButton*) { CancelClick(); })}),
        }),
    }));
    bbOK->setDefault(true);
}

void TFmDgPayment::QoDialogShow()
{
    const QString word = FRecord.DocumentWord().isEmpty() ? u"return"_s : FRecord.DocumentWord();
    const QString amount = u"$"_s + AmountDisplay(QString::number(FRecord.AmountDue()));
    lbAmountDue->setText(FRecord.FormName().isEmpty()
                             ? u"The amount due with this %1 is %2."_s.arg(word, amount)
                             : u"The amount due with this %1 (%2) is %3."_s.arg(word, FRecord.FormName(), amount));
    lbDueDate->setText(FRecord.RequestedPaymentDate().isValid()
                           ? u"Due date: %1"_s.arg(DateIntoMDY(FRecord.RequestedPaymentDate(), true))
                           : QString());
    // The withdrawal goes on the due date unless the preparer asks for an
    // earlier one; a date the IRS would not take is left for him to see.
    if (NoDigits(FRecord.DebitDate()->Text()))
        edDebitDate->SetText(DateIntoMDY(FRecord.LatestPaymentDate(Today)));
    QoDialogRecalculate(this);
}

void TFmDgPayment::QoDialogRecalculate(QObject*)
{
    const bool withdrawal = FRecord.DirectDebit()->AsBoolean();
    EnableControls({edDebitDate, edRTN, edAcctNo, cmAcctType, edPhone}, withdrawal);
}

void TFmDgPayment::QoDialogCloseQuery(bool& canClose)
{
    TQoDialog::QoDialogCloseQuery(canClose);
    if (!canClose || ResultByte() != 2)
        return;
    // The entry being typed counts; a refused one keeps the dialog open.
    try {
        Binding().MakeExit();
    } catch (...) {
        SetResultByte(0);
        throw;
    }
    const std::vector<TPaymentProblem> problems = FRecord.Problems(Today);
    if (!problems.empty()) {
        SetResultByte(0);
        SetFocusControl(problems.front().Control);
        throw EInvalidEntry(problems.front().Message);
    }
}

void TFmDgPayment::QoDialogClose()
{
    TQoDialog::QoDialogClose();
    if (ResultByte() == 2)
        FRecord.AcceptPayment();
}

void TFmDgPayment::DateExit(TSEdit* edit)
{
    if (!NoDigits(edit->text()))
        Refuse(FRecord.PaymentDateProblem(edit->text(), Today));
}

void TFmDgPayment::RTNExit(TSEdit* edit)
{
    if (!edit->text().trimmed().isEmpty())
        Refuse(RoutingNumberProblem(edit->text()));
}

void TFmDgPayment::AcctNoExit(TSEdit* edit)
{
    if (!edit->text().trimmed().isEmpty())
        Refuse(AccountNumberProblem(edit->text()));
}

void TFmDgPayment::PhoneExit(TSEdit* edit)
{
    if (!NoDigits(edit->text()))
        Refuse(DaytimePhoneProblem(edit->text()));
}
