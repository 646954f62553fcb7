#pragma once
// Schedule F of Form 990: activities outside the United States. Part I lists
// the regions of activity; one grid holds the grants of Parts II and III, the
// kind of a row ("TaxExempt" and "Organization" for Part II, "Individual" for
// Part III) deciding its part; Part IV is six yes/no answers. The 990 data
// file keeps the three records through the main data module's remote
// records; the totals are computed and never stored.

#include "host/runtime/calc/Calculator.h"
#include "host/runtime/calc/DataModule.h"

#include <QString>

#include <memory>
#include <vector>

class TDmNClc;

// Part I line 3c: offices, employees and expenditures over every region.
class TclcSchFPart1 final : public TclcSchedule {
public:
    TclcSchFPart1(TCalcSchedule* table, TCalcElement* offices, TCalcElement* employees, TCalcElement* expenditures);
    void CalcTotals() override;

private:
    TCalcElement *FTotOffice, *FTotEmploy, *FTotExpend;
};

// Part II lines 2 and 3: the rows of each Part II kind.
class TclcSchFPart2 final : public TclcSchedule {
public:
    TclcSchFPart2(TCalcSchedule* table, TCalcElement* taxExempt, TCalcElement* organizations);
    void CalcTotals() override;

private:
    TCalcElement *FTotTaxExempt, *FTotOrganization;
};

class TDm990SchF final : public TControlledDataModule {
public:
    TDm990SchF();
    ~TDm990SchF() override;

    // "SCHF$": Part I line 1, then Part IV lines 1 to 6; "Y", "N" or blank
    TSimpleHeader* ioSchF = nullptr;
    TCalcElement *ceSchFRecYN = nullptr, *ceOrgXferPropYN = nullptr, *ceOrg4nTrustYN = nullptr,
                 *ceOrgOwn4nCorpYN = nullptr, *ceOrgPassiv4nYN = nullptr, *ceOrgOwn4nPshipYN = nullptr,
                 *ceOrgOpBoycotYN = nullptr;
    // "SCHFGRANTS$": the grants of Parts II and III
    TEmbeddedSchHeader* ioSchFp2Grants = nullptr;
    TCalcSchedule* soSchFp2Grants = nullptr;
    // "SCHFp1ACTIVITY$": one row per region of Part I
    TEmbeddedSchHeader* ioSchFp1Activity = nullptr;
    TCalcSchedule* soSchFp1Activity = nullptr;
    // Computed, never stored.
    TLimboHeader* ioSchFClc = nullptr;
    TCalcElement *ceTotOffice = nullptr, *ceTotEmploy = nullptr, *ceTotExpend = nullptr,
                 *ceTotTaxExempt = nullptr, *ceTotOrganization = nullptr;

    std::unique_ptr<TclcSchFPart1> csSchFPart1;
    std::unique_ptr<TclcSchFPart2> csSchFPart2;

    // The Part IV answers in line order.
    std::vector<TCalcElement*> PartIVAnswers() const;

    void CalculateAllSchedules(QObject* sender);

    // ---- in use (Form 990 Part IV line 14b; lines 15 and 16)
    static bool InputSchF1GetInUse();
    static bool InputSchF2GetInUse();
    bool PrintSchF1GetInUse() const;
    static bool PrintSchF2GetInUse();
    // Line 16 and an individual grant that names its type.
    bool PrintSchF3GetInUse() const;
    // Schedule F in use and any Part IV question answered.
    bool PrintSchF4GetInUse() const;
    // Whether the grants page leads to Part II's print page (an empty grid or
    // any organization grant) rather than Part III's.
    bool GrantsLinkToPartII() const;

    // ---- the grid rows of each part
    bool IsOrgRow(int row) const;
    bool IsIndivRow(int row) const;
    std::vector<int> OrgRows() const;
    std::vector<int> IndivRows() const;
    QString Activity(int row, QStringView column) const;
    // Offices, employees and expenditures of the regions from row `first` up
    // to `last` (excluded; past the grid: to its end), in 64 bits. Any: a
    // region was summed.
    struct TRegionTotals {
        qint64 Offices = 0, Employees = 0, Spent = 0;
        bool Any = false;
    };
    TRegionTotals RegionTotals(int first, int last) const;
    QString Grant(int row, QStringView column) const;

    // Next year starts from this year's regions and grants: employees,
    // expenditures, recipients and amounts go; everything else stays.
    void Rollover();

    // The explanations' keys in the notes.
    static inline const QString NotRequiredKey = QStringLiteral("SchFNotReq");
    static inline const QString ProceduresKey = QStringLiteral("SchFProcs");
    static inline const QString PartIAcctMethKey = QStringLiteral("SchF1AcctMeth");
    static inline const QString PartIIAcctMethKey = QStringLiteral("SchF2AcctMeth");
    static inline const QString PartIIIAcctMethKey = QStringLiteral("SchF3AcctMeth");
    // The group of the notes of this schedule.
    static inline const QString NotesGroup = QStringLiteral("SchF");

protected:
    void InitializeCalcComponent() override;

private:
    // The grant rows of a kind, in grid order.
    std::vector<int> GrantRows(bool (TDm990SchF::*kind)(int) const) const;
};

// The one Schedule F data module while the module library is loaded.
extern TDm990SchF* Dm990SchF;
