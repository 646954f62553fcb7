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

    // Drops what the last client left before the next one is read in: every
    // value, figure and table row of the tree, with nothing marked changed.
    // A module that also holds something of the whole run (the firm, the
    // preparer) or figures beside its tree overrides this to keep or drop them.
    virtual void EmptyForNextClient();

protected:
    // Declares the tree; a derived constructor calls it once.
    virtual void InitializeCalcComponent() {}

private:
    std::unique_ptr<TCalcComponent> FLayer;
};

// The data module registered under a name, without regard to case.
TControlledDataModule* FindDataModule(QStringView name);

// Every data module of the run empties itself for the next client. A client
// is read into modules of every program and of the federal forms, and its
// file holds records of only some of them: what another client left in the
// rest (its credits, the figures of forms this one reads but does not
// figure) would be taken for this client's own.
void EmptyEveryDataModule();
