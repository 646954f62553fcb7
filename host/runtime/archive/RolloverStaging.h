#pragma once
// The staging folder a client's rollover writes next year's files into,
// "<folder>/.rollover-<client>", before they go into next year's client
// folder, so that a client that fails leaves nothing there.
//
// The folder is locked for the process writing it (ProcessLock.h). Its last
// step, moving the files into the client folder, is begun by a mark left in
// the staging folder: a process killed between two moves leaves the mark,
// and whoever takes the client's staging folder next finishes the moves. A
// staging folder without the mark is the unfinished work of a dead process
// and goes.

#include <QString>

#include <functional>
#include <memory>

class QLockFile;

class TRolloverStaging {
public:
    // Takes the staging folder of the client `baseName` in `folder` for this
    // process, first settling what a dead process left there (see
    // FinishedEarlier). Raises Exception when another live process is
    // rolling the client over into that folder, when the moves of a dead
    // one cannot be finished, or when the folder cannot be made.
    TRolloverStaging(const QString& folder, const QString& baseName);
    // Removes the staging folder with what is left in it.
    ~TRolloverStaging();
    TRolloverStaging(const TRolloverStaging&) = delete;
    TRolloverStaging& operator=(const TRolloverStaging&) = delete;

    QString Path() const { return FPath; }
    // Whether taking the folder finished the moves of a rollover of this
    // client that a program killed midway had begun: the client is in the
    // folder now.
    bool FinishedEarlier() const { return FFinishedEarlier; }

    // Moves every file written here into the client folder, the permanent
    // file (".prm") last: a client is listed by its permanent file, and one
    // listed without its return would look rolled over. A file that cannot
    // be moved brings those moved before it back and raises Exception naming
    // it; nothing of the client is left in the folder then.
    void MoveIn();

    // Finishes or removes every staging folder in `folder` whose process
    // ended; those of live processes stay.
    static void SettleAbandoned(const QString& folder);

    // Called after each step of MoveIn ("marked", "moved <file>", "moved
    // in"); tests end the process there.
    std::function<void(const QString& step)> OnStep;

private:
    static void MoveFiles(const QString& folder, const QString& staging,
                          const std::function<void(const QString&)>& step);
    static bool SettleLeftover(const QString& folder, const QString& staging);
    void Step(const QString& step) const;

    QString FFolder;
    QString FPath;
    std::unique_ptr<QLockFile> FLock;
    bool FFinishedEarlier = false;
};
