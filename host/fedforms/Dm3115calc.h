#pragma once
// The client's Forms 3115 (change in accounting method) and 970 (LIFO
// election). A change of method is the client's, not one return's: every
// return program of the client reads the same lists, kept in a data file of
// their own in the client archive, entry client file name + yy + "3115".

#include "host/runtime/calc/DataModule.h"

class TDm3115 final : public TControlledDataModule {
public:
    TDm3115();
    ~TDm3115() override;

    TCalcFile* df3115 = nullptr;
    TEmbeddedSchHeader* io3115List = nullptr;
    TCalcSchedule* so3115List = nullptr;
    TEmbeddedSchHeader* io970List = nullptr;
    TCalcSchedule* so970List = nullptr;

    // dataFileBase: the client file name and the two-digit tax year
    // (".../ACMEFOUN24"); the archive is dataFileBase + "Z". A client without
    // the entry starts with empty lists; a damaged entry raises EBadDataFile
    // naming it, with the lists left empty.
    void Load3115(const QString& dataFileBase);
    // Writes the lists into the archive when they changed since the load.
    void Save3115(const QString& dataFileBase);
    bool Modified() const;
    // A change of method and a LIFO election are the client's history: the
    // lists carry whole, marked changed so that next year's archive gets them.
    void Rollover();

    bool Input3115ListGetInUse() const;
    bool Input970ListGetInUse() const;

    // The archive entry of the lists for a data file base.
    static QString EntryName(const QString& dataFileBase);
};

extern TDm3115* Dm3115;
