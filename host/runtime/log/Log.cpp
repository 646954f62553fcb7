#include "host/runtime/log/Log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

#include <chrono>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcParvenTrace, "parven.trace", QtInfoMsg)

namespace {

// Created once and never destroyed: a return object torn down at exit may
// still write a line after static destructors have run.
QLoggingCategory& DebugCategory()
{
    static QLoggingCategory* category = [] {
        auto* c = new QLoggingCategory("parven.debug", QtInfoMsg);
        if (qEnvironmentVariableIntValue("PARVEN_DEBUG") != 0)
            c->setEnabled(QtDebugMsg, true);
        return c;
    }();
    return *category;
}

QString DefaultLogFile()
{
    const QString dataDir = qEnvironmentVariable("PARVEN_DATA_DIR");
    if (!dataDir.isEmpty())
        return QDir(dataDir).filePath(u"Parven24.log"_s);
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    return base + u"/Parven24/Parven24.log"_s;
}

class TLogSink {
public:
    void SetPath(const QString& path)
    {
        QMutexLocker lock(&FMutex);
        FFile.close();
        FPath = path;
        FRetryAt = {};
    }

    QString Path()
    {
        QMutexLocker lock(&FMutex);
        return ResolvedPath();
    }

    void Append(const QString& text)
    {
        QMutexLocker lock(&FMutex);
        const QByteArray line =
            (QDateTime::currentDateTime().toString(u"yyyy-MM-dd hh:mm:ss.zzz"_s) + u' ' + text + u'\n')
                .toUtf8();
        if ((!FFile.isOpen() || FFile.size() >= LogFileRollSize) && !Reopen())
            return;
        // A short write (disk full) loses this line only; the next one tries again.
        FFile.write(line);
    }

private:
    QString ResolvedPath()
    {
        if (FPath.isEmpty())
            FPath = DefaultLogFile();
        return FPath;
    }

    bool Reopen()
    {
        FFile.close();
        const auto now = std::chrono::steady_clock::now();
        if (now < FRetryAt)
            return false;
        const QString path = ResolvedPath();
        const QFileInfo info(path);
        QDir().mkpath(info.absolutePath());
        // Another process sharing the log may have rolled it already; only
        // roll what is still too large under its own name.
        if (info.size() >= LogFileRollSize) {
            QFile::remove(path + u".1"_s);
            QFile::rename(path, path + u".1"_s);
        }
        FFile.setFileName(path);
        if (!FFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            // Do not retry on every line: a log folder that cannot be written
            // would otherwise cost a failed mkpath and open per trace line.
            FRetryAt = now + std::chrono::seconds(5);
            return false;
        }
        return true;
    }

    QMutex FMutex;
    QString FPath;
    QFile FFile;
    std::chrono::steady_clock::time_point FRetryAt{};
};

TLogSink& Sink()
{
    static TLogSink* sink = new TLogSink;
    return *sink;
}

void AppendValue(const QString& name, const QString& value)
{
    if (lcParvenTrace().isInfoEnabled())
        Sink().Append(name + u" = "_s + value);
}

} // namespace

TJDebug JDebug;

const QLoggingCategory& lcParvenDebug() { return DebugCategory(); }

void SetLogFile(const QString& path) { Sink().SetPath(path); }

QString LogFile() { return Sink().Path(); }

void LogData(const QString& line)
{
    if (lcParvenTrace().isInfoEnabled())
        Sink().Append(line);
}

QString LogText(qint64 value) { return QString::number(value); }

QString LogText(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

QString LogText(bool value) { return value ? u"true"_s : u"false"_s; }

void LogValue(const QString& name, const QString& value) { AppendValue(name, value); }

void LogValue(const QString& name, qint64 value)
{
    if (lcParvenTrace().isInfoEnabled())
        AppendValue(name, LogText(value));
}

void LogValue(const QString& name, int value) { LogValue(name, qint64(value)); }

void LogValue(const QString& name, double value)
{
    if (lcParvenTrace().isInfoEnabled())
        AppendValue(name, LogText(value));
}

void LogValue(const QString& name, bool value)
{
    if (lcParvenTrace().isInfoEnabled())
        AppendValue(name, LogText(value));
}

void TJDebug::SetEnabled(bool enabled) { DebugCategory().setEnabled(QtDebugMsg, enabled); }

void TJDebug::Write(const QString& name, const QString& value)
{
    // Also through Qt's handler, so a developer sees the values live on the
    // console; the log file keeps them for a preparer's bug report.
    qCDebug(lcParvenDebug).noquote() << name << "=" << value;
    Sink().Append(u"debug: "_s + name + u" = "_s + value);
}
