#pragma once
// The exceptions every layer raises. Entry points of a return object catch
// Exception and show its message; EAbort is the silent one: it unwinds without
// a message, as when a preparer cancels a step that already said why.

#include <QByteArray>
#include <QString>
#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(QString message);
    const QString& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

#define PARVEN_EXCEPTION(Name, Base)                         \
    class Name : public Base {                               \
    public:                                                  \
        explicit Name(QString message) : Base(std::move(message)) {} \
    };

// An entry a page refuses; the message is shown to the preparer.
PARVEN_EXCEPTION(EInvalidEntry, Exception)
// The client is checked out by another preparer or process.
PARVEN_EXCEPTION(EClientLocked, Exception)
// A close that must not happen now (a page refused to be left).
PARVEN_EXCEPTION(ECantClose, Exception)
// The data file is not there: a client new to the module, not an error.
PARVEN_EXCEPTION(EMissingFile, Exception)
// A data file that is corrupt, truncated, of another program or another kind.
PARVEN_EXCEPTION(EBadDataFile, Exception)
// Misuse of the calculation tree: unknown names, rows out of range.
PARVEN_EXCEPTION(ECalcError, Exception)
// The client archive could not be read or written.
PARVEN_EXCEPTION(EArchiveError, Exception)

// Unwinds silently: callers catch it and show nothing.
class EAbort : public Exception {
public:
    EAbort() : Exception(QStringLiteral("Operation aborted")) {}
    // Still silent: the message says why in logs and to whoever catches it.
    explicit EAbort(const QString& message) : Exception(message) {}
};

[[noreturn]] void Abort();

#undef PARVEN_EXCEPTION
