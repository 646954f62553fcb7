#pragma once
// Schedule M of Form 990: noncash contributions. Twenty-four fixed types of
// property are rows of one table, each found by its line's id (the rows are
// in the order they were made, not in line order); up to four further types
// have a grid of their own. Their amounts are the return's noncash
// contributions (Part VIII line 1g). The 990 data file keeps the three
// stored records through the main data module's remote records.

#include "host/runtime/calc/DataModule.h"

#include <QString>

#include <array>
#include <memory>

class QObject;
class TclcSimple;
class TCalcSchedule;

// The fixed lines 1 to 24, in form order; a row's "ID" is the ordinal.
enum TSchMID {
    idArtWork,
    idArtHistory,
    idArtFraction,
    idBooks,
    idClothing,
    idVehicles,
    idBoats,
    idIntellectual,
    idPubSecur,
    idCloselyHeld,
    idPshipTrust,
    idMiscSecur,
    idHistStruc,
    idQCC,
    idRRE,
    idCommRE,
    idOtherRE,
    idCollectibles,
    idFood,
    idDrugs,
    idTaxidermy,
    idArtifacts,
    idScientific,
    idArchaeogy,
};

namespace SchM {

constexpr int FixedLines = idArchaeogy + 1;
// Lines 25 to 28 hold this many other types; more go to the statement.
constexpr int OtherLinesOnForm = 4;

// The form's line number of a fixed line.
constexpr int LineNumber(TSchMID id) { return int(id) + 1; }
// Books and clothing (lines 4 and 5) have no count on the form or in the
// e-file section.
constexpr bool HasCount(TSchMID id) { return id != idBooks && id != idClothing; }

// The methods the page offers; the preparer may type another.
inline const QStringList& Methods()
{
    static const QStringList methods = {QStringLiteral("Cost / Selling price"), QStringLiteral("Comparable sales"),
                                        QStringLiteral("Replacement cost"), QStringLiteral("Expert opinions")};
    return methods;
}

}  // namespace SchM

// The ids' names without "id", in line order.
extern const std::array<const char16_t*, SchM::FixedLines> MIDDesc;

class TDm990SchM final : public TControlledDataModule {
public:
    TDm990SchM();
    ~TDm990SchM() override;

    // "SCHMSIMPLE$": line 29 (Forms 8283 received), 30a, 31 and 32a ("Y"/"N").
    TSimpleHeader* ioSchMSimple = nullptr;
    TCalcElement *ceSchMNum8283sReceived = nullptr, *ceSchMHoldFor3Years = nullptr,
                 *ceSchMReviewNonstandard = nullptr, *ceSchMHired3p = nullptr;

    // "SCHEDULEM$": the fixed lines ("ID", "Checked", "NumItems", "Amount", "Method").
    TEmbeddedSchHeader* ioSchM = nullptr;
    TCalcSchedule* soSchM = nullptr;
    // "SCHEDULEMOTHER$": the other types ("Description", "NumItems", "Amount", "Method").
    TEmbeddedSchHeader* ioSchMOther = nullptr;
    TCalcSchedule* soSchMOther = nullptr;
    // Not stored: the other types' total.
    TLimboHeader* ioSchMClc = nullptr;
    TCalcElement* ceSchMOther = nullptr;

    std::unique_ptr<TclcSimple> csSchM, csSchMOther;

    // Every fixed line gets a row (appended for the lines without one).
    void CreateAllLines();
    // The row of a fixed line; -1 when it has none.
    int FindLine(TSchMID id) const;
    // Removes the rows of fixed lines with no count, amount or method.
    void PackAllLines();
    // A cell of a fixed line; empty when the line has no row.
    QString LineCell(TSchMID id, QStringView column) const;
    // Whether a row holds a count, an amount or a method: a line the
    // schedule reports.
    static bool RowHasValues(const TCalcSchedule* table, int row);

    // The totals, and the return's noncash contributions (Part VIII line
    // 1g, calculated) from them: empty when no line holds an amount.
    void CalculateAllSchedules(QObject* sender);
    // Part IV line 29 or 30 of a Form 990 (never a 990-EZ).
    static bool InputSchMGetInUse();
    // Lines 31 and 32 carry into next year; the rest is this year's.
    void Rollover();

    static inline const QString HoldFor3YearsKey = QStringLiteral("SchMHoldFor3Years");
    static inline const QString Hired3pKey = QStringLiteral("SchMHired3p");
    static inline const QString ZeroAmountKey = QStringLiteral("SchMZeroAmount");
    static inline const QString NoteGroup = QStringLiteral("990SchM");

protected:
    void InitializeCalcComponent() override;
};

// The one Schedule M data module while the module library is loaded.
extern TDm990SchM* Dm990SchM;
TDm990SchM* DmSchM();
