#include "host/runtime/calc/DataModule.h"

TControlledDataModule::TControlledDataModule(const QString& name)
    : CalcLayer(new TCalcComponent(name, this)), FLayer(CalcLayer)
{
}

TControlledDataModule::~TControlledDataModule() = default;

void TControlledDataModule::EmptyForNextClient() { CalcLayer->ClearCalcElements(); }

TControlledDataModule* FindDataModule(QStringView name)
{
    TCalcComponent* layer = FindCalcLayer(name);
    return layer ? layer->Module() : nullptr;
}

void EmptyEveryDataModule()
{
    for (TCalcComponent* layer : CalcLayers()) {
        if (TControlledDataModule* module = layer->Module())
            module->EmptyForNextClient();
        else
            layer->ClearCalcElements();
    }
}
