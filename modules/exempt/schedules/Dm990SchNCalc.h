#pragma once
// Schedule N of Forms 990 and 990-EZ: liquidation, termination, dissolution
// or significant disposition of assets. One table holds the assets of both
// parts; each row's disposition ("Total" for Part I, "Significant" for
// Part II) says which part it belongs to, and a row without one belongs to
// neither until the preparer chooses. The questions of lines 2 to 6 are one
// record. The 990 data file keeps both records through the main data
// module's remote records.

#include "host/runtime/calc/DataModule.h"

#include <QString>

#include <vector>

class TDm990SchN final : public TControlledDataModule {
public:
    TDm990SchN();
    ~TDm990SchN() override;

    // "IOSCHN$" (kept as "SCHN$" in the 990 file): lines 2a to 2d, 3, 4a,
    // 4b, 5, 6a and 6b, each "Y", "N" or blank.
    TSimpleHeader* ioSchN = nullptr;
    TCalcElement *ceDirector = nullptr, *ceEmployee = nullptr, *ceOwnerSucc = nullptr, *ceRecvComp = nullptr,
                 *ceDistGovYN = nullptr, *ceReqNotifyAGYN = nullptr, *ceAGNotifyYN = nullptr,
                 *cePaySTLawYN = nullptr, *ceTaxExBondYN = nullptr, *ceDefeaseBondYN = nullptr;

    // "SCHNDISPOSITION$": one row per asset, of either part
    TEmbeddedSchHeader* ioSchNDisposition = nullptr;
    TCalcSchedule* soSchN = nullptr;

    TLimboHeader* ioSchNClc = nullptr;

    // The two dispositions a row may carry.
    static inline const QString Total = QStringLiteral("Total");
    static inline const QString Significant = QStringLiteral("Significant");

    // The rows of each part as last counted by DispositionCounts.
    int TotalCount = 0;
    int SignificantCount = 0;
    void DispositionCounts();

    // The table rows whose disposition is exactly `disposition`, in table
    // order (the two parts interleave as the preparer entered them).
    std::vector<int> PartRows(const QString& disposition) const;

    // A 990-EZ's own liquidation answer (line 36); a Form 990's Part IV
    // line 31 or 32.
    static bool InputSchNGetInUse();
    // The schedule is in use and the part has a row.
    bool PrintSchNp1GetInUse() const;
    bool PrintSchNp2GetInUse() const;

    // A liquidation is reported once: next year starts with no assets and
    // no answers.
    void Rollover();

    QString Cell(int row, QStringView column) const;

    // The explanations' keys in the notes (group "SchN"): line 2e, line 3
    // and line 6c.
    static inline const QString NoteGroup = QStringLiteral("SchN");
    static inline const QString PersonRoleKey = QStringLiteral("SchNNote1");
    static inline const QString NotDistributedKey = QStringLiteral("SchNNote2");
    static inline const QString BondsKey = QStringLiteral("SchNNote3");

protected:
    void InitializeCalcComponent() override;
};

// The one Schedule N data module while the module library is loaded.
extern TDm990SchN* Dm990SchN;
TDm990SchN* DmSchN();
