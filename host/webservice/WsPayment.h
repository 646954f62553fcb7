#pragma once
// The payment record of a return or extension filed with an electronic
// withdrawal (direct debit) from the organization's bank account: the bank
// elements of the host's common module (DmCommon's "BANKXML$", kept in each
// return's own data file), the amount due, the requested payment date and
// the form it pays. The module menu makes one for a build, shows it with
// ShowPaymentIfAmountDue or ShowPayment and frees it after the XML is
// written; while it lives it is the current one, which the "IRSPayment"
// section writes.

#include <QDate>
#include <QString>

class ICalcElement;

class TBankInformation {
public:
    // kind "Return" or "Extension"; whichReturn the program code of the
    // return or extension; balanceDue the element of the amount due.
    TBankInformation(QString kind, QString whichReturn, ICalcElement* balanceDue);
    virtual ~TBankInformation();
    TBankInformation(const TBankInformation&) = delete;
    TBankInformation& operator=(const TBankInformation&) = delete;

    const QString& Kind() const { return FKind; }
    const QString& WhichReturn() const { return FWhichReturn; }
    ICalcElement* BalanceDue() const { return FBalanceDue; }
    // The amount due in whole dollars (0 for an empty or negative amount).
    qint64 AmountDue() const;

    // ---- the record the payment dialog shows and the XML writes
    void SetFormName(const QString& name) { FFormName = name; }
    const QString& FormName() const { return FFormName; }
    void SetDocumentWord(const QString& word) { FDocumentWord = word; }
    const QString& DocumentWord() const { return FDocumentWord; }
    void SetRequestedPaymentDate(const QDate& date) { FPaymentDate = date; }
    const QDate& RequestedPaymentDate() const { return FPaymentDate; }
    void SetCanSettleOnSameDay(bool on) { FSameDay = on; }
    bool CanSettleOnSameDay() const { return FSameDay; }
    // An extension of a 990-T (or of a 5330) program.
    void SetIs990TExtension(bool on) { FIs990TExtension = on; }
    bool Is990TExtension() const { return FIs990TExtension; }
    void SetHasBalanceDue(bool on) { FHasBalanceDue = on; }
    bool HasBalanceDue() const { return FHasBalanceDue; }
    void SetCode(const QString& code) { FCode = code; }
    const QString& Code() const { return FCode; }

    // The electronic withdrawal is chosen and the bank account complete.
    bool WithdrawalChosen() const;

    // The payment dialog when an amount is due (else nothing, answering 1);
    // ShowPayment always shows it. 1 OK, 2 the preparer cancelled.
    int ShowPaymentIfAmountDue();
    int ShowPayment();

    // The record of the build under way, none between builds.
    static TBankInformation* Current();

private:
    QString FKind, FWhichReturn, FFormName, FDocumentWord, FCode;
    ICalcElement* FBalanceDue;
    QDate FPaymentDate;
    bool FSameDay = false, FIs990TExtension = false, FHasBalanceDue = false;
    TBankInformation* FPrevious = nullptr;
};
