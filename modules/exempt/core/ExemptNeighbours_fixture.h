#pragma once
// Stand-ins for the return's neighbours: every operation of TExemptNeighbours
// filled with a recorder that notes its name (and the sender it got), and the
// few elements of Schedules D and G the return reads and writes by calc path.

#include "host/runtime/calc/DataModule.h"
#include "modules/exempt/core/NNeighbours.h"

#include <QStringList>

#include <functional>

class TRecordedNeighbours {
public:
    // Fills every operation of the data module's neighbours.
    explicit TRecordedNeighbours(TExemptNeighbours& neighbours);

    // Names in call order; a grid step adds "(null)", "(same)" for the sender
    // handed to the constructor or "(other)".
    QStringList Calls;
    // What the in-use tests and FileB answer.
    bool SchC1InUse = false, SchC2InUse = false, SchC3InUse = false, FileB = false;
    const QObject* ExpectedSender = nullptr;
    // Runs inside the step of that name, after it is noted.
    std::function<void(const QString& step)> During;

private:
    void Note(const QString& step);
    void NoteGrid(const QString& step, const QObject* sender);
};

// Schedule D's elements the return reads and writes.
class TDmFixtureSchD final : public TControlledDataModule {
public:
    TDmFixtureSchD();
    TLimboHeader* ioSchDClc = nullptr;
    TCalcElement *ceD4BeginAssetBal = nullptr, *ceD4EndAssetBal = nullptr, *ceD9OthrAsstDtl = nullptr,
                 *ceD10OthrLiabAmt = nullptr, *ceD10OthrLiabFedTax = nullptr;
};

// Schedule G's gaming income.
class TDmFixtureSchG final : public TControlledDataModule {
public:
    TDmFixtureSchG();
    TLimboHeader* ioSchGClc = nullptr;
    TCalcElement* ceTotGrossRev = nullptr;
};
