#include "host/fedforms/ArchivedFile.h"

#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcItem.h"
#include "host/runtime/util/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace ArchivedFile {

TClientZipFile& ClientArchive(const QString& what)
{
    if (!ClZip)
        throw EArchiveError(u"No client archive is open for %1."_s.arg(what));
    return *ClZip;
}

bool Load(TCalcComponent& layer, TCalcFile& file, const QString& looseFile, const QString& archive, int taxYear,
          const QString& what)
{
    // Another client's data must not survive into this one, whatever the
    // archive holds.
    file.Clear();
    file.SetModified(false);
    const QFileInfo loose(looseFile);
    const QString entry = loose.fileName();
    TClientZipFile& zip = ClientArchive(what);
    zip.SetFilename(archive);
    if (!zip.FileexistsInZip(entry))
        return false;

    // The loose copy never outlives the load: one left behind could be
    // stored over the archive's by a later save.
    const auto removeLoose = qScopeGuard([&looseFile] { QFile::remove(looseFile); });
    try {
        zip.ClearFilesToProcess();
        zip.AddFileToProcess(entry);
        zip.SetPath(loose.absolutePath());
        zip.ExtractFilesInZip();
        zip.ClearFilesToProcess();
        file.SetEncryptionType(taxYear, false);
        layer.LoadFile(&file, looseFile);
    } catch (const EBadDataFile& error) {
        zip.ClearFilesToProcess();
        file.Clear();
        file.SetModified(false);
        throw EBadDataFile(u"The entry %1 of the client archive %2 cannot be read as %3: %4"_s.arg(
            entry, QDir::toNativeSeparators(archive), what, error.Message()));
    } catch (...) {
        zip.ClearFilesToProcess();
        file.Clear();
        file.SetModified(false);
        throw;
    }
    file.SetModified(false);
    return true;
}

void Store(TCalcComponent& layer, TCalcFile& file, const QString& looseFile, const QString& archive, int taxYear,
           const QString& what)
{
    TClientZipFile& zip = ClientArchive(what);
    try {
        QDir().mkpath(QFileInfo(looseFile).absolutePath());
        file.SetEncryptionType(taxYear, true);
        layer.SaveFile(&file, looseFile);
        zip.SetFilename(archive);
        zip.ClearFilesToProcess();
        zip.AddFileToProcess(looseFile);
        zip.Zip();
        zip.ClearFilesToProcess();
    } catch (...) {
        // The archive still holds the old data: the change is not saved yet.
        zip.ClearFilesToProcess();
        file.MarkModified();
        throw;
    }
    file.SetModified(false);
    QFile::remove(looseFile);
}

}  // namespace ArchivedFile
