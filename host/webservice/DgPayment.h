#pragma once
// The payment dialog of a return or extension with an amount due: whether
// the amount is paid by electronic withdrawal from the organization's bank
// account, and the account, the requested payment date and the daytime
// phone the IRS needs for it. The controls are bound to DmCommon's bank
// record. An entry the IRS would not take is refused as it is left, with a
// message naming the field, and the record keeps what it held; OK with the
// withdrawal chosen is refused, naming the field, until every entry is
// there. Cancel puts the record back as it was.

#include "host/runtime/forms/Dialogs.h"

#include <QDate>

class QLabel;
class QPushButton;
class TBankInformation;
class TQoCheckBox;
class TQoComboBox;
class TSEdit;

class TFmDgPayment final : public TQoDialog {
public:
    explicit TFmDgPayment(TBankInformation& record, QWidget* parent = nullptr);

    void QoDialogShow() override;
    void QoDialogRecalculate(QObject* sender) override;
    void QoDialogCloseQuery(bool& canClose) override;
    void QoDialogClose() override;

    // The day the checks count from; today unless a test sets another.
    QDate Today = QDate::currentDate();

    QLabel* lbAmountDue = nullptr;
    TQoCheckBox* cbDebitY = nullptr;
    TQoCheckBox* cbDebitN = nullptr;
    QLabel* lbDueDate = nullptr;
    TSEdit* edDebitDate = nullptr;
    TSEdit* edRTN = nullptr;
    TSEdit* edAcctNo = nullptr;
    TQoComboBox* cmAcctType = nullptr;
    TSEdit* edPhone = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbCancel = nullptr;

private:
    void DateExit(TSEdit* edit);
    void RTNExit(TSEdit* edit);
    void AcctNoExit(TSEdit* edit);
    void PhoneExit(TSEdit* edit);

    TBankInformation& FRecord;
};
