#pragma once
// The data of a pass-through client's program: the entity as its client
// record names it, and the federal forms' records of its Schedules K-2 and
// K-3, which live in this program's data file through remote blocks (read
// and written whole, carried as read while no module owns them).

#include "host/runtime/calc/DataModule.h"

class TCalcFile;
class TCalcElement;
class TRemoteHeader;
class TRemoteHeaderBlock;
class TSimpleHeader;

class TDmPassThru final : public TControlledDataModule {
public:
    TDmPassThru();
    ~TDmPassThru() override;

    TCalcFile* dfPassThru = nullptr;
    // "PTGENSCRN$": the entity's name, EIN, client type and year end, taken
    // from its client record each time the file is read; the tax year the
    // file was last written for.
    TSimpleHeader* ioGen = nullptr;
    TCalcElement *ceGenName = nullptr, *ceGenEIN = nullptr, *ceGenClientType = nullptr, *ceGenFYEnd = nullptr,
                 *ceGenTaxYear = nullptr;
    TRemoteHeaderBlock* hbSchK2 = nullptr;
    TRemoteHeaderBlock* hbSchK3 = nullptr;
    // The federal forms' notes and e-file responsibility, as the
    // corporation's file keeps them.
    TRemoteHeader* ioEFile = nullptr;
    TRemoteHeader* ioNotes = nullptr;

    // The file as read from and written to the client's archive (the entry
    // named as the loose data file); false when the archive holds none.
    bool LoadF(const QString& dataFile, int taxYear);
    void SaveF(const QString& dataFile, int taxYear);
};

extern TDmPassThru* DmPassThru;
