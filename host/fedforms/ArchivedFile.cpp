#include "host/fedforms/ArchivedFile.h"

#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcFileBytes.h"
#include "host/runtime/calc/CalcItem.h"
#include "host/runtime/util/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    const QString entry = QFileInfo(looseFile).fileName();
    TClientZipFile& zip = ClientArchive(what);
    zip.SetFilename(archive);
    if (!zip.FileexistsInZip(entry))
        return false;

    try {
        int stamp = -1;
        const QByteArray bytes = zip.ReadEntry(entry, &stamp);
        file.SetEncryptionType(taxYear, false);
        CalcFileBytes::Load(layer, file, bytes, entry, stamp);
    } catch (const EBadDataFile& error) {
        file.Clear();
        file.SetModified(false);
        throw EBadDataFile(u"The entry %1 of the client archive %2 cannot be read as %3: %4"_s.arg(
            entry, QDir::toNativeSeparators(archive), what, error.Message()));
    } catch (...) {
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
    Q_UNUSED(layer);
    TClientZipFile& zip = ClientArchive(what);
    try {
        file.SetEncryptionType(taxYear, true);
        zip.SetFilename(archive);
        zip.ClearFilesToProcess();
        zip.AddEntryToProcess(QFileInfo(looseFile).fileName(), CalcFileBytes::Save(file));
        zip.Zip();
        zip.ClearFilesToProcess();
    } catch (...) {
        // The archive still holds the old data: the change is not saved yet
        // and stays in memory for the next save. Nothing is left beside the
        // archive, where it would pass for a file of the client.
        zip.ClearFilesToProcess();
        file.MarkModified();
        throw;
    }
    file.SetModified(false);
    QFile::remove(looseFile);
}

}  // namespace ArchivedFile
