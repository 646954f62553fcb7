#pragma once
// Schedule I of Form 990: grants and other assistance to governments,
// organizations and individuals in the United States. One grid holds every
// grant; the recipient kind of a row ("Government", "Organization" or
// "Individual") decides whether it belongs to Part II or Part III. The 990
// data file keeps both records through the main data module's remote
// records.

#include "host/runtime/calc/DataModule.h"

#include <QString>

#include <vector>

class TDm990SchI final : public TControlledDataModule {
public:
    TDm990SchI();
    ~TDm990SchI() override;

    // "SCHI$": Part I line 2 (records kept, "Y"/"N") and a further stored
    // answer this module neither reads nor writes.
    TSimpleHeader* ioSchI = nullptr;
    TCalcElement *ceSchIRecYN = nullptr, *ceSchIUnder5K = nullptr;

    // "SCHIGRANTS$": one row per grant
    TEmbeddedSchHeader* ioSchIGrants = nullptr;
    TCalcSchedule* soSchIGrants = nullptr;

    // Government and organization rows go to Part II, individual rows to
    // Part III; a row of no kind goes nowhere.
    bool IsOrgRow(int row) const;
    bool IsIndivRow(int row) const;
    // The grid rows of each part, in grid order.
    std::vector<int> OrgRows() const;
    std::vector<int> IndivRows() const;
    // Part II's counts (lines 2 and 3): governments and 501(c)(3)
    // organizations, then every other organization.
    int Count501c3() const;
    int CountOtherOrgs() const;

    // Part IV line 21 or 22 of the 990.
    static bool InputSchIGetInUse();
    bool PrintSchI1GetInUse() const;
    // Part IV line 22 and an individual row that names its type of grant.
    bool PrintSchI2GetInUse() const;

    // Next year's grants start from this year's recipients: the amounts and
    // recipient counts go, everything else (and Part I) stays.
    void Rollover();

    QString Cell(int row, QStringView column) const;

    static inline const QString NotRequiredKey = QStringLiteral("SchINotReq");
    static inline const QString ProceduresKey = QStringLiteral("SchIProcs");

protected:
    void InitializeCalcComponent() override;
};

// The one Schedule I data module while the module library is loaded.
extern TDm990SchI* Dm990SchI;
TDm990SchI* DmSchI();
