#pragma once
// The client archive: one zip per client and tax year ("ACMEFOUN24Z") holding
// the modules' data files ("ACMEFOUN24N", "ACMEFOUN24D", backups, letters).
//
// A save never leaves a half-written archive: libzip writes a temporary file
// beside the archive and renames it over the old one, and any failure leaves
// the old archive exactly as it was. A damaged archive is refused, never
// overwritten. A lock file beside the archive keeps a second process off a
// client that one process is working on.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;

class TClientZipFile {
public:
    TClientZipFile();
    explicit TClientZipFile(const QString& archivePath);
    ~TClientZipFile();
    TClientZipFile(const TClientZipFile&) = delete;
    TClientZipFile& operator=(const TClientZipFile&) = delete;

    // Pointing the object at another archive releases the lock on the old one.
    void SetFilename(const QString& archivePath);
    QString Filename() const { return FFilename; }
    bool Exists() const;
    // The archive's file name less its last three characters: the client file
    // name the modules prefix to their data files ("ACMEFOUN24Z" -> "ACMEFOUN").
    QString ClientName() const;

    // No entry of a real return comes near this; a larger one is refused by
    // name before its bytes are read, whatever its header claims.
    static constexpr qint64 MaxEntrySize = qint64(64) << 20;

    // For ExtractFilesInZip: entry names; for Zip: paths of files on disk.
    QStringList& GetFilesToProcess() { return FFilesToProcess; }
    void ClearFilesToProcess()
    {
        FFilesToProcess.clear();
        FEntriesToStore.clear();
    }
    void AddFileToProcess(const QString& file) { FFilesToProcess.append(file); }
    // For Zip: bytes held in memory, stored as the named entry with the DOS
    // time stamp given (-1: now), so that a data file never has to be written
    // out in the clear to reach the archive.
    void AddEntryToProcess(const QString& entryName, const QByteArray& data, int dosTimeStamp = -1);
    int ProcessedCount() const { return FProcessedCount; }

    // Adds to the files to process the entries named as the file-name part of
    // `name` (and ending with `pattern` when given), ignoring case; returns the
    // names found, one a line, or "" when none or no archive.
    QString GetMatchingFiles(const QString& name, const QString& pattern);

    // The folder ExtractFilesInZip writes to; created when missing.
    void SetPath(const QString& folder) { FPath = folder; }
    QString Path() const { return FPath; }
    // Writes the listed entries into the folder under their plain file names,
    // with the entries' modification times; names not in the archive are
    // skipped. Returns how many were written (0 when there is no archive).
    int ExtractFilesInZip();

    // Stores the listed files under their file names and the entries added
    // from memory, replacing entries of the same name; creates the archive
    // when missing. All or nothing.
    void Zip();
    // Removes the named entries; names not in the archive are ignored. An
    // archive left with no entries is deleted (a zip cannot be empty).
    void RemoveFiles(const QStringList& entryNames);

    // The archive a data file lives in: "ACMEFOUN24N" in "ACMEFOUN24Z".
    // A name too short to be a client's data file of a year raises.
    static QString ArchiveOfDataFile(const QString& dataFile);

    bool FileexistsInZip(const QString& entryName);
    bool ClientFileInZip(const QString& suffix);
    QStringList EntryNames();
    // The entry's bytes and, when asked, its time as a DOS time stamp. An
    // entry past MaxEntrySize raises EBadDataFile naming it and the archive.
    QByteArray ReadEntry(const QString& entryName, int* dosTimeStamp = nullptr);

    // Takes the client for this process. Raises EClientLocked naming who holds
    // it when another live process does; a lock left by a crashed program is
    // taken over. Taking it again through the same object does nothing.
    // Holding the lock, it removes what a save killed midway left beside the
    // archive (libzip's "<archive>.XXXXXX" temporary copies).
    void Lock();
    void CheckOut() { Lock(); }
    void Unlock();
    bool IsLocked() const;
    QString LockFilename() const { return FFilename + QStringLiteral(".lck"); }

    // libzip's temporary archives beside this one; they are partial saves of
    // a process that died unless a live process holds the lock.
    QStringList PartialSaves() const;

private:
    std::unique_ptr<QLockFile> TryLock(bool forWriting) const;
    void RemovePartialSaves() const;

    struct TMemoryEntry {
        QString Name;
        QByteArray Data;
        int DosTimeStamp;
    };

    QString FFilename;
    QString FPath;
    QStringList FFilesToProcess;
    QList<TMemoryEntry> FEntriesToStore;
    int FProcessedCount = 0;
    std::unique_ptr<QLockFile> FLock;
};

// The process-wide archive of the client being worked on; the application
// creates it, tests make their own.
extern TClientZipFile* ClZip;

// GetDOSTimeStamp and FileSetDate live in host/runtime/util/DosTime.h.
#include "host/runtime/util/DosTime.h"
