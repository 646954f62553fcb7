// Placeholder: the e-file returns are being written.
#include "modules/exempt/efile/Xml990Return.h"

#include "host/app/efile/FormJumper.h"
#include "host/runtime/util/Exceptions.h"

using namespace Qt::StringLiterals;

QString SchemaVersionFor(const QString&, int year)
{
    throw Exception(u"No schema version for "_s + QString::number(year));
}
std::unique_ptr<TFormJumperBase> T990BaseReturn::CreateFormJumper() { return TxmlMEFReturn::CreateFormJumper(); }
void T990BaseReturn::GenReturn() { TxmlMEFReturn::GenReturn(); }
bool T990BaseReturn::ErrorInGenInfo() { return false; }
bool T990BaseReturn::ErrorInReturnHeader() { return false; }
void T990xmlReturn::GenFormList() {}
void T990xmlReturn::GenerateErrorsAndWarnings() { T990BaseReturn::GenerateErrorsAndWarnings(); }
void T990EZxmlReturn::GenFormList() {}
void T990NxmlReturn::GenFormList() {}
std::unique_ptr<TFormJumperBase> T8868xmlReturn::CreateFormJumper() { return TxmlMEFReturn::CreateFormJumper(); }
void T8868xmlReturn::GenReturn() { TxmlMEFReturn::GenReturn(); }
void T8868xmlReturn::GenFormList() {}
bool T8868xmlReturn::ErrorInGenInfo() { return false; }
bool T8868xmlReturn::ErrorInReturnHeader() { return false; }
TBankInfo::TBankInfo(const QString& kind, const QString& whichReturn, ICalcElement* balanceDue)
    : TBankInformation(kind, whichReturn, balanceDue)
{
}
