#pragma once
// A module's data file read from and written to bytes held in memory: the
// client archive hands its entry over and takes the new one back, and the
// taxpayer's data never lies in the clear in a folder on its way.

#include <QByteArray>
#include <QString>

class TCalcComponent;
class TCalcFile;

namespace CalcFileBytes {

// As TCalcComponent::LoadFile, from the bytes of the entry `name` (which
// names it in messages) with its DOS time stamp: a corrupt, truncated or
// foreign file raises EBadDataFile with every record of the file left empty.
void Load(TCalcComponent& layer, TCalcFile& file, const QByteArray& bytes, const QString& name, int dosTimeStamp);

// The file's bytes as TCalcComponent::SaveFile writes them. The file stays
// marked modified: it is saved only once the bytes are stored, and the
// caller clears the mark then.
QByteArray Save(TCalcFile& file);

}  // namespace CalcFileBytes
