#include "host/runtime/calc/DataModule.h"

TControlledDataModule::TControlledDataModule(const QString& name)
    : CalcLayer(new TCalcComponent(name, this)), FLayer(CalcLayer)
{
}

TControlledDataModule::~TControlledDataModule() = default;

TControlledDataModule* FindDataModule(QStringView name)
{
    TCalcComponent* layer = FindCalcLayer(name);
    return layer ? layer->Module() : nullptr;
}
