#pragma once
// Base of every calculation data module. A data module owns one calculation
// layer, named after the module, and declares its tree in its constructor by
// calling InitializeCalcComponent, which builds the tree and binds the
// module's named members (ioGen, ceGenName, soAssetSales, df990 ...).

#include "host/runtime/calc/CalcComponent.h"

#include <memory>

class TControlledDataModule {
public:
    explicit TControlledDataModule(const QString& name);
    virtual ~TControlledDataModule();
    TControlledDataModule(const TControlledDataModule&) = delete;
    TControlledDataModule& operator=(const TControlledDataModule&) = delete;

    const QString& Name() const { return CalcLayer->Name(); }
    TCalcComponent* const CalcLayer;

protected:
    // Declares the tree; a derived constructor calls it once.
    virtual void InitializeCalcComponent() {}

private:
    std::unique_ptr<TCalcComponent> FLayer;
};

// The data module registered under a name, without regard to case.
TControlledDataModule* FindDataModule(QStringView name);
