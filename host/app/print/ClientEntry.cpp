/*
 * Reads and writes the extra files kept for a client as whole entries of the client's archive, and
 * checks the JSON header such a file starts with. WithArchive uses the host's open archive object
 * ClZip when it names the same file, clearing its queued entries first, and otherwise a local
 * TClientZipFile; reads and writes both go through it. A write queues one entry, zips, and clears
 * the queue whether the zip succeeds or throws. ClientEntryDocument raises EBadDataFile for text
 * that is not a JSON object, has another format, or carries a newer version.
 */
#include "host/app/print/ClientEntry.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/util/Exceptions.h"

#include <QFileInfo>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

// Compares absolute paths, so a relative and an absolute spelling of one archive match.
bool SameFile(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// The archive object to use: the host's when it points at this archive (it
// holds the client's lock, which a second object of the same process could
// not take), else one of our own.
template <class F>
auto WithArchive(const QString& archive, F&& use)
{
    if (ClZip && SameFile(ClZip->Filename(), archive)) {
        // Clears what was queued earlier on the shared object, so none of it goes along with this
        // read or write.
        ClZip->ClearFilesToProcess();
        return use(*ClZip);
    }
    TClientZipFile own(archive);
    return use(own);
}

}  // namespace

QString ClientArchivePath()
{
    // No interface or no open client gives "".
    if (!TaxApi || TaxApi->GetClFile().isEmpty())
        return {};
    return TaxApi->ArchiveOf(TaxApi->GetClFile());
}

bool ReadClientEntry(const QString& archive, const QString& entry, QByteArray& bytes)
{
    // An archive that does not exist reads as "no entry" rather than as an error.
    if (archive.isEmpty() || !QFileInfo(archive).isFile())
        return false;
    return WithArchive(archive, [&](TClientZipFile& zip) {
        if (!zip.FileexistsInZip(entry))
            return false;
        bytes = zip.ReadEntry(entry);
        return true;
    });
}

void WriteClientEntry(const QString& archive, const QString& entry, const QByteArray& bytes)
{
    WithArchive(archive, [&](TClientZipFile& zip) {
        zip.AddEntryToProcess(entry, bytes);
        try {
            zip.Zip();
        } catch (...) {
            // The failed entry is dropped before rethrowing, so the shared ClZip does not carry it
            // into its next Zip.
            zip.ClearFilesToProcess();
            throw;
        }
        zip.ClearFilesToProcess();
        return true;
    });
}

QJsonObject ClientEntryDocument(const QByteArray& bytes, const QString& format, int version, const QString& what,
                                const QString& source)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject root = document.object();
    // A document that is not an object gives an empty root, whose format never matches, so parse
    // errors, arrays and foreign files all land in this one message.
    if (error.error != QJsonParseError::NoError || !document.isObject() || root.value(u"format"_s) != format)
        throw EBadDataFile(
            u"The client's %1 %2 is damaged and was not used; it is left as it is."_s.arg(what, source));
    // A missing version reads as 0 and is accepted; with version 1, files at 0 and 1 are read and
    // one at 2 is refused.
    if (root.value(u"version"_s).toInt() > version)
        throw EBadDataFile(u"The client's %1 %2 was written by a later version of the program and was not used."_s.arg(
            what, source));
    return root;
}
