#pragma once
// A federal form module's own data file, kept as one entry of the client
// archive beside the returns' files (the Form 4562 bridge, the Form 3115
// lists). It goes between the archive and the tree in memory; the loose
// file beside the archive is written only when a store fails.

#include <QString>

class TCalcComponent;
class TCalcFile;
class TClientZipFile;

namespace ArchivedFile {

// The host's client archive; raises EArchiveError naming what needed it
// ("the depreciation bridge") when there is none.
TClientZipFile& ClientArchive(const QString& what);

// Reads the entry named as the loose file into the data file, which is
// emptied first whatever follows. False when the archive holds no such
// entry. A damaged entry raises EBadDataFile naming it and the archive,
// with the data file left empty.
bool Load(TCalcComponent& layer, TCalcFile& file, const QString& looseFile, const QString& archive, int taxYear,
          const QString& what);

// Stores the data file in the archive under the loose file's name. A store
// that fails is no save: the data file stays marked modified and the loose
// file, beside the archive, is written as the copy on disk of what was not
// stored; the next store that succeeds removes it.
void Store(TCalcComponent& layer, TCalcFile& file, const QString& looseFile, const QString& archive, int taxYear,
           const QString& what);

}  // namespace ArchivedFile
