#pragma once

#include <QString>
#include <QStringList>

// The outcome of one system command.
struct TCommandResult {
    enum Outcome {
        NotFound,      // no such command in the system's folders
        NotStarted,    // found, but the system could not start it
        TimedOut,      // still running when its time was up; it was killed
        Crashed,       // ended by a signal
        Cancelled,     // the program was asked to quit while it ran; it was killed
        Exited,        // ended by itself; ExitCode tells how
    };
    Outcome outcome = NotFound;
    int ExitCode = -1;
    QString Program;   // the full path run, empty when not found
    QString Output;    // standard output
    QString Errors;    // standard error

    bool succeeded() const { return outcome == Exited && ExitCode == 0; }
    // The command's own first line of complaint, for a status line.
    QString firstErrorLine() const;
};

// Runs the system's own commands. A command is looked up by its bare name in
// the system's folders only: never in the program's own folder, the current
// folder or PATH, so a file that happens to bear the name of an
// administration command is never run with the rights the setup runs with.
// Tests hand in a folder of stand-ins instead.
class TSystemCommands {
public:
    static QStringList systemDirs();

    TSystemCommands() : TSystemCommands(systemDirs()) {}
    explicit TSystemCommands(QStringList dirs);

    const QStringList& dirs() const { return FDirs; }

    // The full path of the executable file `name` in the first folder that
    // has one; empty when none has, or when `name` is not a bare name.
    QString find(const QString& name) const;

    // A wait without a time limit: it ends when the command does, or when
    // the program is asked to quit.
    static constexpr int NoLimit = -1;

    // Runs `name` with `args` (no shell in between) and waits at most
    // `timeoutMs` (or NoLimit), keeping the window alive meanwhile.
    TCommandResult run(const QString& name, const QStringList& args, int timeoutMs) const;

private:
    QStringList FDirs;
};
