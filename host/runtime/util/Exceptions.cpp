#include "host/runtime/util/Exceptions.h"

Exception::Exception(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toUtf8()) {}

void Abort() { throw EAbort(); }
