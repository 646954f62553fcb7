#pragma once
// The trace log and the developer's debug channel.
//
// Trace lines (LogData, LogValue) go to the "parven.trace" category, which is
// on unless QT_LOGGING_RULES turns it off; debug values (JDebug.Send) go to
// "parven.debug", which is off unless PARVEN_DEBUG=1, QT_LOGGING_RULES or
// TJDebug::SetEnabled turns it on. Both end up, time-stamped, in one log file
// in the user's data folder. Logging never throws and never stops the
// program: a log that cannot be written is skipped.

#include <QLoggingCategory>
#include <QString>

#include <concepts>

const QLoggingCategory& lcParvenTrace();
const QLoggingCategory& lcParvenDebug();

// Past this size the log is moved to "<log>.1" (replacing the older one) and
// a fresh log is started, so two generations at most are kept.
inline constexpr qint64 LogFileRollSize = 4 * 1024 * 1024;

// An empty path returns to the default: $PARVEN_DATA_DIR/Parven24.log when
// that variable is set, else <generic data folder>/Parven24/Parven24.log.
void SetLogFile(const QString& path);
QString LogFile();

void LogData(const QString& line);

void LogValue(const QString& name, const QString& value);
void LogValue(const QString& name, qint64 value);
void LogValue(const QString& name, int value);
void LogValue(const QString& name, double value);
void LogValue(const QString& name, bool value);
// Other integer types (qsizetype, uint, long) would be ambiguous between the
// overloads above.
template <std::integral T>
    requires(!std::same_as<T, bool>)
void LogValue(const QString& name, T value)
{
    LogValue(name, static_cast<qint64>(value));
}
// A narrow string literal would otherwise silently become a bool.
void LogValue(const QString& name, const char* value) = delete;

// How values are spelled in the log, shared by LogValue and JDebug.
QString LogText(qint64 value);
QString LogText(double value);
QString LogText(bool value);

class TJDebug {
public:
    static bool Enabled() noexcept { return lcParvenDebug().isDebugEnabled(); }
    static void SetEnabled(bool enabled);

    // The checks are inline so that a disabled channel costs one load and
    // formats nothing.
    void Send(const QString& name, const QString& value) const
    {
        if (Enabled())
            Write(name, value);
    }
    void Send(const QString& name, qint64 value) const
    {
        if (Enabled())
            Write(name, LogText(value));
    }
    void Send(const QString& name, int value) const
    {
        if (Enabled())
            Write(name, LogText(qint64(value)));
    }
    void Send(const QString& name, double value) const
    {
        if (Enabled())
            Write(name, LogText(value));
    }
    void Send(const QString& name, bool value) const
    {
        if (Enabled())
            Write(name, LogText(value));
    }
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    void Send(const QString& name, T value) const
    {
        if (Enabled())
            Write(name, LogText(static_cast<qint64>(value)));
    }
    void Send(const QString& name, const char* value) const = delete;

private:
    static void Write(const QString& name, const QString& value);
};

extern TJDebug JDebug;
