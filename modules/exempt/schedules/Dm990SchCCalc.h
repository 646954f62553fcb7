#pragma once
// Schedule C of Form 990 and 990-EZ: political campaign activities (Part I),
// lobbying with and without the section 501(h) election (Part II, with the
// affiliated group and the four-year averaging) and the lobbying and
// political expenditures of 501(c)(4), (5) and (6) organizations (Part III).
// The module stores nothing itself: the 990 data file keeps its records
// through remote records of the main data module.

#include "host/runtime/calc/Calculator.h"
#include "host/runtime/calc/DataModule.h"

#include <QString>

#include <memory>

class TCalcSchedule;
class TDmNClc;

// The affiliates of Part II-A, one row per member of the affiliated group:
// each row's totals, nontaxable amounts and excess. Every amount column,
// "Other" included, is the affiliate's own: the group's members file their
// own figures, so nothing of the filing organization's return reaches a row.
class TclcAffil final : public TclcSchedule {
public:
    using TclcSchedule::TclcSchedule;
    void CalcRecord() override;
    void CalcTotals() override;
};

class TDm990SchC final : public TControlledDataModule {
public:
    TDm990SchC();
    ~TDm990SchC() override;

    // ---- in use (the page descriptors, the calculations, print and e-file)
    bool InputSchC1GetInUse() const;
    bool InputSchC2GetInUse() const;
    bool InputSchC3GetInUse() const;
    // The section 501(h) election: a first-election date and no revocation.
    // Part II-A applies when true, Part II-B otherwise.
    bool Making501hElection() const;

    // ---- computations
    void CalcSchCpart1();
    void CalcSchCpart2();
    void CalcSchCpart3();
    // The lobbying nontaxable amount of a total of exempt purpose
    // expenditures (section 4911(c)(2)).
    static qint64 AffilGrpNonExemptExpenses(qint64 amount);
    // The grassroots nontaxable amount: a quarter of the lobbying one.
    static qint64 GrassrootsNontaxable(qint64 lobbyingNontaxable);
    // The grids have no totals that reach the return.
    void CalculateAllSchedules(QObject* sender) {}

    // Year-end rollover.
    void Rollover();

    // ---- print
    // Fills the print slots of the first page: the Part I-C line 5 list.
    void PrintSchC1Print();
    static QString PrintSchC2GetClassName() { return QStringLiteral("TFmNz990SchC2_11"); }
    // Rows of the Part I-C line 5 list that the first page holds.
    static constexpr int OrgsOnForm = 6;
    // The address line of a section 527 organization's row: address and
    // city-state-zip, "" when both are blank.
    QString OrgAddressLine(int row) const;

    // "SCHEDULECPART1$"
    TSimpleHeader* ioSchCPart1 = nullptr;
    TCalcElement *ceC1aPoliticalExp = nullptr, *ceC1aVolunteerHrs = nullptr, *ceC1bAmtExciseTaxOrg = nullptr,
        *ceC1bAmtExciseTaxOrgMgr = nullptr, *ceC1bFile4720ThisYrYN = nullptr, *ceC1bCorrectionMadeYN = nullptr,
        *ceC1cAmtDirctlyExpended = nullptr, *ceC1cAmtOrgInternalFunds = nullptr,
        *ceC1cFile1120PolThisYrYN = nullptr, *ceC1cDetail527Orgs = nullptr;

    // "SCHEDULECPART2$"
    TSimpleHeader* ioSchCPart2 = nullptr;
    TCalcElement *ceC2aBilOrgBlongAfilGrp = nullptr, *ceC2aLimitContrlProv = nullptr,
        *ceC2aFilingOrgGrassRtLobby = nullptr, *ceC2aAfilGrpGrassRtLobby = nullptr,
        *ceC2aFilingOrgDirectLobby = nullptr, *ceC2aAfilGrpDirectLobby = nullptr,
        *ceC2aFilingOrgOthrExmpt = nullptr, *ceC2aAfilGrpOthrExmpt = nullptr, *ceC2aFile4720Rep4911YN = nullptr,
        *ceC2aLobbyNonTxAmtPrYr3 = nullptr, *ceC2aLobbyNonTxAmtPrYr2 = nullptr, *ceC2aLobbyNonTxAmtPrYr1 = nullptr,
        *ceC2aLobbyNonTxAmtCurYr = nullptr, *ceC2aGrassRtNonTxAmtPrYr3 = nullptr,
        *ceC2aGrassRtNonTxAmtPrYr2 = nullptr, *ceC2aGrassRtNonTxAmtPrYr1 = nullptr,
        *ceC2aGrassRtNonTxAmtCurYr = nullptr, *ceC2bInfluThruVolYN = nullptr, *ceC2bInfluThruPdStaffYN = nullptr,
        *ceC2bInfluThruPdStaffAmt = nullptr, *ceC2bInfluThruMediaYN = nullptr, *ceC2bInfluThruMediaAmt = nullptr,
        *ceC2bInfluThruMailYN = nullptr, *ceC2bInfluThruMailAmt = nullptr, *ceC2bInfluThruPublcatnYN = nullptr,
        *ceC2bInfluThruPublcatnAmt = nullptr, *ceC2bInfluThruGrantYN = nullptr, *ceC2bInfluThruGrantAmt = nullptr,
        *ceC2bInfluThruDirContYN = nullptr, *ceC2bInfluThruDirContAmt = nullptr,
        *ceC2bInfluThruRalliesYN = nullptr, *ceC2bInfluThruRalliesAmt = nullptr, *ceC2bInfluThruOtherYN = nullptr,
        *ceC2bInfluThruOtherAmt = nullptr, *ceC2bActvtyNotDescYN = nullptr, *ceC2bActvtyNDescTx4912 = nullptr,
        *ceC2bActvtyNDescOrgTx4912 = nullptr, *ceC2bIncur4912TxFile4720YN = nullptr,
        *ceC2aLobbyExpTotPr3 = nullptr, *ceC2aLobbyExpTotPr2 = nullptr, *ceC2aLobbyExpTotPr1 = nullptr,
        *ceC2aLobbyExpTotCur = nullptr, *ceC2aTotGrassRtPr3 = nullptr, *ceC2aTotGrassRtPr2 = nullptr,
        *ceC2aTotGrassRtPr1 = nullptr, *ceC2aTotGrassRtCur = nullptr, *ceC2First501hEndDate = nullptr,
        *ceC2501hRevoked = nullptr;

    // "SCHEDULECPART3$"
    TSimpleHeader* ioSchCPart3 = nullptr;
    TCalcElement *ceC3AllRecvdNondedudctYN = nullptr, *ceC3OnlyInHouseLobbyExYN = nullptr,
        *ceC3CarryOverExpendPrYrYN = nullptr, *ceC3DuesAssessAmtsFrMember = nullptr,
        *ceC3NonDeductLobbyExpCurYr = nullptr, *ceC3NonDeductLobbyExpLastYr = nullptr,
        *ceC3AggregateAmtReported = nullptr, *ceC3AmtCarryOverNextYr = nullptr;

    // "SCHC527pOLoRGPAYMT$": the section 527 organizations paid (Part I-C line 5)
    TEmbeddedSchHeader* ioSchC527PolOrgPaymt = nullptr;
    TCalcSchedule* soSchC527PolOrgPaymt = nullptr;
    // The affiliated group of Part II-A ("AFFILIATES$" here, stored by the
    // main module under "SCHCAFFIL$")
    TEmbeddedSchHeader* ioSchCAffil = nullptr;
    TCalcSchedule* soSchCAffil = nullptr;

    // Computed, never stored.
    TLimboHeader *ioSchedC1 = nullptr, *ioSchedC2 = nullptr, *ioSchedC3 = nullptr;
    TCalcElement* ceC1cAmtOrgFundsTot = nullptr;
    TCalcElement *ceC2aFilingOrgLobTot = nullptr, *ceC2aAfilGrpLobTot = nullptr, *ceC2aFilingOrgExmptTot = nullptr,
        *ceC2aAfilGrpExmptTot = nullptr, *ceC2aFilingOrgNonTxTot = nullptr, *ceC2aAfilGrpNonTxTot = nullptr,
        *ceC2aFilingOrgGrRtTot = nullptr, *ceC2aAfilGrpGrRtTot = nullptr, *ceC2aFilingOrgCalc1 = nullptr,
        *ceC2aAfilGrpCalc1 = nullptr, *ceC2aFilingOrgCalc2 = nullptr, *ceC2aAfilGrpCalc2 = nullptr,
        *ceC2aLobbyNonTxAmtTot = nullptr, *ceC2aLobbyCeilAmtTot = nullptr, *ceC2aLobbyExpTot = nullptr,
        *ceC2aGrassRtNonTxAmtTot = nullptr, *ceC2aGrassRtCeilAmtTot = nullptr, *ceC2aTotGrassRtTot = nullptr,
        *ceC2bInflunceTot = nullptr;
    TCalcElement *ceC3NonDductLobbyTot = nullptr, *ceC3TaxAmtLobbyExp = nullptr;

    std::unique_ptr<TclcAffil> csAffil;

protected:
    void InitializeCalcComponent() override;
};

extern TDm990SchC* Dm990SchC;

// The explanation keys of Schedule C in the federal notes.
namespace SchCNotes {
inline const QString CampaignActivities = QStringLiteral("SchCCampActvty");
inline const QString CorrectionsMade = QStringLiteral("Corrections Made");
inline const QString NotAllYears = QStringLiteral("Not All Years");
inline const QString InfluenceOther = QStringLiteral("Influence Other");
}  // namespace SchCNotes

// Whether the federal notes hold text under the key.
bool SchCHasNote(const QString& key);
