#include "host/runtime/calc/CalcFileBytes.h"

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcFileFormat.h"

namespace CalcFileBytes {

void Load(TCalcComponent& layer, TCalcFile& file, const QByteArray& bytes, const QString& name, int dosTimeStamp)
{
    LoadCalcBytes(file, bytes, name, dosTimeStamp);
    layer.Touch();
}

QByteArray Save(TCalcFile& file) { return WriteCalcBytes(file); }

}  // namespace CalcFileBytes
