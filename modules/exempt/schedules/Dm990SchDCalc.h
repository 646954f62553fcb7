#pragma once
// Schedule D of the 990 (supplemental financial statements): donor advised
// funds, conservation easements, collections, escrow arrangements,
// endowments, the detail behind Part X lines 10, 12, 13, 15 and 25, and the
// reconciliations with the audited statements. The module stores nothing
// itself: the 990 data file keeps its records through remote records of the
// main data module. It writes the Part X figures that the balance sheet
// takes (land, buildings and equipment, other securities, program-related
// investments), so the return's recalculation runs Parts VI and VII before
// the 990 itself.
//
// Every amount is a 64-bit whole-dollar figure; a blank reads zero.

#include "host/runtime/calc/Calculator.h"
#include "host/runtime/calc/DataModule.h"

#include <array>

class TDmNClc;

// Totals of an investment list (other securities, program-related
// investments): the book values of its rows.
class TclcSchDInvest final : public TclcSchedule {
public:
    explicit TclcSchDInvest(TCalcSchedule* table = nullptr) : TclcSchedule(table) {}
    // The total as text; empty when it is not above zero, as the form's
    // total line takes no negative book value.
    QString GetTotBkVal() const;
    qint64 TotBkVal() const { return FTotBkVal; }

protected:
    void ZeroTotals() override { FTotBkVal = 0; }
    void AddRecordToTotals() override;

private:
    qint64 FTotBkVal = 0;
};

// Other land, buildings and equipment held for investment: each row's book
// value is its two costs less its depreciation; the four columns are totalled.
class TclcSchDDescInv final : public TclcSchedule {
public:
    explicit TclcSchDDescInv(TCalcSchedule* table = nullptr) : TclcSchedule(table) {}
    void CalcRecord() override;
    // Each total as text; empty when it is not above zero.
    QString GetTotBkVal() const;
    QString GetTotCostInv() const;
    QString GetTotCostOth() const;
    QString GetTotDepr() const;

protected:
    void ZeroTotals() override;
    void AddRecordToTotals() override;

private:
    qint64 FTotBkVal = 0, FTotCostInv = 0, FTotCostOth = 0, FTotDepr = 0;
};

class TDm990SchD final : public TControlledDataModule {
public:
    TDm990SchD();
    ~TDm990SchD() override;

    // "SCHEDULEDPART1$": donor advised funds
    TSimpleHeader* ioSchDPart1 = nullptr;
    TCalcElement *ceD1TotNumDonorFnd = nullptr, *ceD1TotNumOthrFnd = nullptr, *ceD1AgContrDonorFnd = nullptr,
        *ceD1AgContrOthrFnd = nullptr, *ceD1AgGrantDonorFnd = nullptr, *ceD1AgGrantOthrFnd = nullptr,
        *ceD1AgValDonorFnd = nullptr, *ceD1AgValOthrFnd = nullptr, *ceD1InformDonorAssetYN = nullptr,
        *ceD1InformGranteeYN = nullptr;

    // "SCHEDULEDPART2$": conservation easements
    TSimpleHeader* ioSchDPart2 = nullptr;
    TCalcElement *ceD2TotConsrvtnEasmnt = nullptr, *ceD2TotAcreEasmnt = nullptr, *ceD2NumCertHistoric = nullptr,
        *ceD2NumEasmntAquird = nullptr, *ceD2NumEasmntMod = nullptr, *ceD2NumStOrgEasement = nullptr,
        *ceD2StaffHrsMonitoring = nullptr, *ceD2AmtExpMonitorEsmt = nullptr, *ceD2PurpPresrvLand = nullptr,
        *ceD2PurpProtectNatHab = nullptr, *ceD2PurpProtectOpenSpc = nullptr, *ceD2PurpPresrvHistLand = nullptr,
        *ceD2PurpPresrvHistStruct = nullptr, *ceD2WritPolicyMonitorYN = nullptr,
        *ceD2EasementSatsfyReqsYN = nullptr;

    // "SCHEDULEDPART3$": collections of art and similar assets
    TSimpleHeader* ioSchDPart3 = nullptr;
    TCalcElement *ceD3SFAS116ReportRevIncl = nullptr, *ceD3SFAS116RepportAssetIncl = nullptr,
        *ceD3SFAS116RevIncluded = nullptr, *ceD3SFAS116AssetIncluded = nullptr, *ceD3DonateYN = nullptr,
        *ceD3SignifUsePublicExhib = nullptr, *ceD3SignifUseScholResearch = nullptr,
        *ceD3SignifUsePresFutureGen = nullptr, *ceD3SignifUseLoanExchProg = nullptr,
        *ceD3SignificantUseOther = nullptr, *ceD3SigUseOtherDesc = nullptr;

    // "SCHEDULEDPART4$": escrow and custodial arrangements
    TSimpleHeader* ioSchDPart4 = nullptr;
    TCalcElement *ceD4BeginAssetBal = nullptr, *ceD4AddAssetYr = nullptr, *ceD4DestribAssetYr = nullptr,
        *ceD4IntermediaryYN = nullptr, *ceD4IncludAmtYN = nullptr;

    // "SCHEDULEDPART5$": endowment funds, the current year and four back
    TSimpleHeader* ioSchDPart5 = nullptr;
    TCalcElement *ceD5EndowmntBegCurrYr = nullptr, *ceD5EndowmntContrCurrYr = nullptr,
        *ceD5EndowmntGrantCurrYr = nullptr, *ceD5EndowmntOtherCurrYr = nullptr, *ceD5EstHeldQuassiEndow = nullptr,
        *ceD5EstHeldPermantEndow = nullptr, *ceD5EstHeldTermEndow = nullptr, *ceD5EndowmntAdminCurrYr = nullptr,
        *ceD5EndowmntInvestCurrYr = nullptr, *ceD5EndowmntUnrelatedYN = nullptr, *ceD5EndowmntRelatedYN = nullptr,
        *ceD5ListSchdRYN = nullptr;
    TCalcElement *ceD5EndowmntBegYrBack1 = nullptr, *ceD5EndowmntContrYrBack1 = nullptr,
        *ceD5EndowmntGrantYrBack1 = nullptr, *ceD5EndowmntOtherYrBack1 = nullptr, *ceD5EndowmntAdminYrBack1 = nullptr,
        *ceD5EndowmntInvestYrBack1 = nullptr;
    TCalcElement *ceD5EndowmntBegYrBack2 = nullptr, *ceD5EndowmntContrYrBack2 = nullptr,
        *ceD5EndowmntGrantYrBack2 = nullptr, *ceD5EndowmntOtherYrBack2 = nullptr, *ceD5EndowmntAdminYrBack2 = nullptr,
        *ceD5EndowmntInvestYrBack2 = nullptr;
    TCalcElement *ceD5EndowmntBegYrBack3 = nullptr, *ceD5EndowmntContrYrBack3 = nullptr,
        *ceD5EndowmntGrantYrBack3 = nullptr, *ceD5EndowmntOtherYrBack3 = nullptr, *ceD5EndowmntAdminYrBack3 = nullptr,
        *ceD5EndowmntInvestYrBack3 = nullptr;
    TCalcElement *ceD5EndowmntBegYrBack4 = nullptr, *ceD5EndowmntContrYrBack4 = nullptr,
        *ceD5EndowmntGrantYrBack4 = nullptr, *ceD5EndowmntOtherYrBack4 = nullptr, *ceD5EndowmntAdminYrBack4 = nullptr,
        *ceD5EndowmntInvestYrBack4 = nullptr;

    // "SCHEDULEDPART6$": land, buildings and equipment
    TSimpleHeader* ioSchDPart6 = nullptr;
    TCalcElement *ceD6LandCostInv = nullptr, *ceD6LandCostOthr = nullptr, *ceD6LandDesc = nullptr,
        *ceD6LandBookVal = nullptr, *ceD6BldsCostInv = nullptr, *ceD6LBldsCostOthr = nullptr,
        *ceD6LBldsDesc = nullptr, *ceD6LBldsBookVal = nullptr, *ceD6LeasImpCostInv = nullptr,
        *ceD6LeasImpCostOthr = nullptr, *ceD6LeasImpDesc = nullptr, *ceD6LeasImpBookVal = nullptr,
        *ceD6EquipCostInv = nullptr, *ceD6EquipCostOthr = nullptr, *ceD6EquipDesc = nullptr,
        *ceD6EquipBookval = nullptr;

    // "SCHEDULEDPART7$": other securities
    TSimpleHeader* ioSchDPart7 = nullptr;
    TCalcElement *ceD7FinDerivBookVal = nullptr, *ceD7FinDerivMthdVal = nullptr, *ceD7HldEqtyIntBookVal = nullptr,
        *ceD7HldEqtyIntMthdVal = nullptr;

    // "SCHEDULEDPART10$": other liabilities
    TSimpleHeader* ioSchDPart10 = nullptr;
    TCalcElement* ceD10OthrLiabFedTax = nullptr;

    // "SCHEDULEDPART11$": a reconciliation of net assets no form line uses
    // any more; kept so older files read whole, emptied at rollover.
    TSimpleHeader* ioSchDPart11 = nullptr;
    TCalcElement *ceD11UnrealizedGains = nullptr, *ceD11DonatedSvcsFacs = nullptr, *ceD11InvestExpense = nullptr,
        *ceD11PriorAdj = nullptr, *ceD11Other = nullptr;

    // "SCHEDULEDPART12$": the form's Part XI, revenue per audited statements
    TSimpleHeader* ioSchDPart12 = nullptr;
    TCalcElement *ceD12TotRevGain = nullptr, *ceD12UnrealizedGains = nullptr, *ceD12DonatdSvc = nullptr,
        *ceD12RecovPrGrant = nullptr, *ceD12InvestExpense = nullptr, *ceD12Other = nullptr, *ceD12Other2 = nullptr;

    // "SCHEDULEDPART13$": the form's Part XII, expenses per audited statements
    TSimpleHeader* ioSchDPart13 = nullptr;
    TCalcElement *ceD13TotExpensLoss = nullptr, *ceD13DoantedSvcFac = nullptr, *ceD13PriorYrAdj = nullptr,
        *ceD13LossRetd = nullptr, *ceD13InvestExpense = nullptr, *ceD13Other = nullptr, *ceD13Other2 = nullptr;

    // Lists: Part VII other securities, Part VIII program-related
    // investments ("Description", "BookValue", "Method"), Part VI other
    // fixed assets ("Description", "CostBasisInv", "CostBasisOther", "Depr",
    // "BookValue").
    TEmbeddedSchHeader* ioSchDInvestment = nullptr;
    TCalcSchedule* soSchDInvestment = nullptr;
    TEmbeddedSchHeader* ioSchDInvProgRel = nullptr;
    TCalcSchedule* soSchDInvProgRel = nullptr;
    TEmbeddedSchHeader* ioSchDDescInv = nullptr;
    TCalcSchedule* soSchDDescInv = nullptr;

    // Computed, never stored; the page texts beside the note buttons are
    // only shown.
    TLimboHeader *ioSchedD2 = nullptr, *ioSchedD3 = nullptr, *ioSchedD4 = nullptr, *ioSchedD5 = nullptr,
                 *ioSchedD6 = nullptr, *ioSchedD7 = nullptr, *ioSchedD8 = nullptr, *ioSchedD9 = nullptr,
                 *ioSchedD10 = nullptr, *ioSchedD12 = nullptr, *ioSchedD13 = nullptr;
    TCalcElement* ceD2DescConsrvEsmt = nullptr;
    TCalcElement *ceD3NoReprtRevText = nullptr, *ceD3DescCollection = nullptr;
    TCalcElement *ceD4IntermediaryDesc = nullptr, *ceD4EndAssetBal = nullptr, *ceD4IncludAmtDesc = nullptr;
    TCalcElement *ceD5EndowmntEOYBal = nullptr, *ceD5EndowmntEOYBalBk1 = nullptr, *ceD5EndowmntEOYBalBk2 = nullptr,
        *ceD5EndowmntEOYBalBk3 = nullptr, *ceD5EndowmntEOYBalBk4 = nullptr;
    TCalcElement *ceD6OtherCostInv = nullptr, *ceD6OtherCostOthr = nullptr, *ceD6OtherDepr = nullptr,
        *ceD6OtherBookval = nullptr, *ceD6BookvalTot = nullptr;
    TCalcElement *ceD7OtherBookVal = nullptr, *ceD7BookValTot = nullptr;
    TCalcElement *ceD8InvstProgRelDtl = nullptr, *ceD8InvstProgRelTot = nullptr;
    TCalcElement* ceD9OthrAsstDtl = nullptr;
    TCalcElement* ceD10OthrLiabAmt = nullptr;
    TCalcElement *ceD12OtherDesc = nullptr, *ceD12RecnRevAudtSum1 = nullptr, *ceD12RecnRevAudtDiff1 = nullptr,
        *ceD12Other2Desc = nullptr, *ceD12RecnRevAudtSum2 = nullptr, *ceD12RecnRevAudtDiff2 = nullptr,
        *ceD12BalanceAmt = nullptr;
    TCalcElement *ceD13OtherDesc = nullptr, *ceD13RecnExpAudtSum1 = nullptr, *ceD13RecnExpAudtDiff1 = nullptr,
        *ceD13Other2Desc = nullptr, *ceD13RecnExpAudtSum2 = nullptr, *ceD13RecnExpAudtDiff2 = nullptr,
        *ceD13BalanceAmt = nullptr;

    // The grid calculators, living as long as the module.
    TclcSchDInvest* csSchDInvestment = nullptr;
    TclcSchDInvest* csSchDInvProgRel = nullptr;
    TclcSchDDescInv* csSchDDescInv = nullptr;

    // One year column of the endowment table (Part V line 1), current year
    // first, then one to four years back.
    struct TEndowmentYear {
        TCalcElement *Beg, *Contr, *Invest, *Grant, *Other, *Admin, *EndOfYear;
    };
    std::array<TEndowmentYear, 5> Endowment{};

    // Parts IV and V: the escrow account's ending balance and each
    // endowment column's end-of-year balance.
    void CalcSchD3to5();
    // Parts VI and VII, and the Part X figures of the 990 they give: lines
    // 10a, 10b, 10c and 12.
    void CalcSchD6to10(TDmNClc& n);
    // Part VI holds an entry: from then on it gives lines 10a and 10b.
    bool HoldsPartVI() const;
    // The form's Parts XI and XII, against the 990's total revenue and
    // expenses (Part I lines 12 and 18), which must be computed first.
    void CalcSchD11to13(const TDmNClc& n);
    // The lists' totals, for the calculators the sender concerns; the
    // program-related total is the 990's Part X line 13.
    void CalculateAllSchedules(TDmNClc& n, QObject* sender);

    // Which input pages belong to the return: none on a 990-EZ.
    bool InputSchD1GetInUse(const TDmNClc& n) const;
    bool InputSchD3GetInUse(const TDmNClc& n) const;
    bool InputSchD6GetInUse(const TDmNClc& n) const;
    bool InputSchD11GetInUse(const TDmNClc& n) const;
    QString InputSchD6GetClassName() const;
    QString InputSchD11GetClassName() const;
    QString PrintSchD1GetClassName() const;
    QString PrintSchD2GetClassName() const;
    QString PrintSchD3GetClassName() const;
    QString PrintSchD4GetClassName() const;

    // Carries the schedule into the next year: balances move on, this
    // year's activity is emptied, descriptions and standing answers stay.
    // The return is recalculated first, so the end-of-year figures moved
    // into next year's beginning are current.
    void Rollover();

protected:
    void InitializeCalcComponent() override;
};

// The one Schedule D module while it lives.
extern TDm990SchD* Dm990SchD;
