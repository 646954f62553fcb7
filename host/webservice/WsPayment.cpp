// Placeholder: the payment record is being written.
#include "host/webservice/WsPayment.h"

namespace {
TBankInformation* Cur = nullptr;
}

TBankInformation::TBankInformation(QString kind, QString whichReturn, ICalcElement* balanceDue)
    : FKind(std::move(kind)), FWhichReturn(std::move(whichReturn)), FBalanceDue(balanceDue), FPrevious(Cur)
{
    Cur = this;
}
TBankInformation::~TBankInformation()
{
    if (Cur == this)
        Cur = FPrevious;
}
qint64 TBankInformation::AmountDue() const { return 0; }
bool TBankInformation::WithdrawalChosen() const { return false; }
int TBankInformation::ShowPaymentIfAmountDue() { return 1; }
int TBankInformation::ShowPayment() { return 1; }
TBankInformation* TBankInformation::Current() { return Cur; }
