#include "host/runtime/calc/CalcFileBytes.h"

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcFileFormat.h"

namespace CalcFileBytes {

void Load(TCalcComponent& layer, TCalcFile& file, const QByteArray& bytes, const QString& name, int dosTimeStamp)
{
    LoadCalcBytes(file, bytes, name, dosTimeStamp);
    layer.Touch();
}

QByteArray Save(TCalcFile& file)
{
    // What the archive holds from here on may differ from what was opened:
    // going back to the opened figures is a change to save again.
    file.ForgetAsOpened();
    return WriteCalcBytes(file);
}

}  // namespace CalcFileBytes
