/*
 * Looks up commands by bare name in a fixed list of absolute folders and runs them with QProcess
 * while a local event loop keeps the window responsive. run calls find first and returns NotFound
 * with an empty Program when the lookup fails; otherwise it waits for the command to start, then
 * for it to end, for its time limit or for the program to quit, and sorts the ending into a
 * TCommandResult. Standard input is the null device, so a command that reads input gets end of
 * file instead of waiting.
 */
#include "printersetup/SystemCommands.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

using namespace Qt::StringLiterals;

// Returns the first line of standard error that is not blank after trimming, e.g. "\n  lpadmin:
// Forbidden\n" gives "lpadmin: Forbidden"; all-blank or empty output gives an empty string.
QString TCommandResult::firstErrorLine() const
{
    for (const QString& line : Errors.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return {};
}

QStringList TSystemCommands::systemDirs()
{
    return {u"/usr/sbin"_s, u"/usr/bin"_s, u"/sbin"_s, u"/bin"_s};
}

TSystemCommands::TSystemCommands(QStringList dirs) : FDirs(std::move(dirs)) {}

// Names with a slash, "." and ".." are refused so no path can lead out of the folders; the folders
// are tried in their given order and the first executable regular file wins.
QString TSystemCommands::find(const QString& name) const
{
    if (name.isEmpty() || name.contains(u'/') || name == u"."_s || name == u".."_s)
        return {};
    for (const QString& dir : FDirs) {
        // A relative folder would be read against the current folder.
        if (!QFileInfo(dir).isAbsolute())
            continue;
        const QFileInfo file(dir + u'/' + name);
        if (file.isFile() && file.isExecutable())
            return file.absoluteFilePath();
    }
    return {};
}

TCommandResult TSystemCommands::run(const QString& name, const QStringList& args, int timeoutMs) const
{
    TCommandResult result;
    result.Program = find(name);
    if (result.Program.isEmpty())
        return result;

    QProcess process;
    process.setProgram(result.Program);
    process.setArguments(args);
    process.setStandardInputFile(QProcess::nullDevice());

    QEventLoop loop;
    bool timedOut = false;
    bool ended = false;
    QTimer limit;
    limit.setSingleShot(true);
    // Each handler sets its flag before quitting the loop, so the code after exec() can tell a
    // time limit from an end; FailedToStart only quits, since a crash is reported through
    // finished.
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] { timedOut = true; loop.quit(); });
    QObject::connect(&process, &QProcess::finished, &loop, [&] { ended = true; loop.quit(); });
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });

    // A start that does not complete within the limit counts as TimedOut, any other start failure
    // as NotStarted.
    process.start();
    // Qt's own wait takes -1 for no limit.
    if (!process.waitForStarted(timeoutMs < 0 ? -1 : timeoutMs)) {
        result.outcome = process.error() == QProcess::Timedout ? TCommandResult::TimedOut
                                                               : TCommandResult::NotStarted;
        process.kill();
        process.waitForFinished(1000);
        return result;
    }
    // The limit counts from the moment the command has started, separately from the wait for its
    // start.
    if (timeoutMs >= 0)
        limit.start(timeoutMs);
    // The window keeps painting and blinking while the command runs. The
    // loop also ends when the program is asked to quit (closing the window
    // quits every loop), so no close waits on a command.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    else
        ended = true;

    // Neither finished nor errored into an end: the command is killed and given up to a second to
    // go; a fired limit means TimedOut, anything else Cancelled. Standard error is kept so the
    // status line can show it.
    if (!ended) {
        process.kill();
        process.waitForFinished(1000);
        result.outcome = timedOut ? TCommandResult::TimedOut : TCommandResult::Cancelled;
        result.Errors = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }
    result.Output = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.Errors = QString::fromLocal8Bit(process.readAllStandardError());
    // A crash leaves ExitCode at -1; only a normal exit fills it in.
    if (process.exitStatus() == QProcess::CrashExit) {
        result.outcome = TCommandResult::Crashed;
    } else {
        result.outcome = TCommandResult::Exited;
        result.ExitCode = process.exitCode();
    }
    return result;
}
