#pragma once
// Schedule A of the 990: public charity status and public support. The
// module stores nothing itself: the 990 data file keeps each record below
// through a remote record of the main data module, so Schedule A is read,
// saved and rolled over with the return. Five-year groups run from the
// oldest year (ending Prior4 or PrYr4, column (a)) to the current year
// (ending CurYr, column (e)).

#include "host/runtime/calc/Calculator.h"
#include "host/runtime/calc/DataModule.h"

class TclcSchASupOrgDlg;

class TDm990SchA final : public TControlledDataModule {
public:
    TDm990SchA();
    ~TDm990SchA() override;

    TCalcNul* Loose_Headers = nullptr;

    // "SCHEDULEAPART1$": Part I, why the organization is no private foundation
    TSimpleHeader* ioSchAPart1 = nullptr;
    TCalcElement *ceA1TypeSupportOrg = nullptr, *ceA1CertifyControl = nullptr, *ceA1WritIRSType = nullptr,
                 *ceA1GiftFrPersonYN = nullptr, *ceA1GiftFrFamilYN = nullptr, *ceA1GiftFr35percentCntrlYN = nullptr,
                 *ceA1HospitalName = nullptr, *ceA1HospitalCity = nullptr, *ceA1HospitalState = nullptr,
                 *ceA1CollegeState = nullptr, *ceSchANonPriv = nullptr, *ceA1CollegeName = nullptr,
                 *ceA1CollegeCity = nullptr;

    // "SCHEDULEAPART2$": Part II, support of 170(b)(1)(A)(iv) and (vi) organizations
    TSimpleHeader* ioSchAPart2 = nullptr;
    TCalcElement *ceA2PubSupGiftGrantPrior4 = nullptr, *ceA2PubSupGiftGrantPrior3 = nullptr,
                 *ceA2PubSupGiftGrantPrior2 = nullptr, *ceA2PubSupGiftGrantPrior1 = nullptr,
                 *ceA2PubSupGiftGrantCurYr = nullptr;
    TCalcElement *ceA2PubSupTaxRevPrior4 = nullptr, *ceA2PubSupTaxRevPrior3 = nullptr,
                 *ceA2PubSupTaxRevPrior2 = nullptr, *ceA2PubSupTaxRevPrior1 = nullptr,
                 *ceA2PubSupTaxRevCurYr = nullptr;
    TCalcElement *ceA2PubSupValSVCPrior4 = nullptr, *ceA2PubSupValSVCPrior3 = nullptr,
                 *ceA2PubSupValSVCPrior2 = nullptr, *ceA2PubSupValSVCPrior1 = nullptr,
                 *ceA2PubSupValSVCCurYr = nullptr;
    TCalcElement* ceA2ExceedsPers2Pct = nullptr;
    TCalcElement *ceA2TotSupGrosIncPrior4 = nullptr, *ceA2TotSupGrosIncPrior3 = nullptr,
                 *ceA2TotSupGrosIncPrior2 = nullptr, *ceA2TotSupGrosIncPrior1 = nullptr,
                 *ceA2TotSupGrosIncCurYr = nullptr;
    TCalcElement *ceA2TotSupNetIncPrior4 = nullptr, *ceA2TotSupNetIncPrior3 = nullptr,
                 *ceA2TotSupNetIncPrior2 = nullptr, *ceA2TotSupNetIncPrior1 = nullptr,
                 *ceA2TotSupNetIncCurYr = nullptr;
    TCalcElement *ceA2TotSupOthrIncPrior4 = nullptr, *ceA2TotSupOthrIncPrior3 = nullptr,
                 *ceA2TotSupOthrIncPrior2 = nullptr, *ceA2TotSupOthrIncPrior1 = nullptr,
                 *ceA2TotSupOthrIncCurYr = nullptr;
    TCalcElement *ceA2PublicSupPriorYr = nullptr, *ceA23rdTestStopCurYr = nullptr, *ceA23rdTestStopPriorYr = nullptr,
                 *ceA2TenPctTestStopCurYr = nullptr, *ceA2TenPctTestStopPriorYr = nullptr,
                 *ceA2PrivFoundation = nullptr, *ceA2GrossRcptFrRelAct = nullptr, *ceA2FirstFiveTest = nullptr;

    // "SCHEDULEAPART3$": Part III, support of 509(a)(2) organizations
    TSimpleHeader* ioSchAPart3 = nullptr;
    TCalcElement *ceA3GiftGrantRcvdPrYr4 = nullptr, *ceA3GiftGrantRcvdPrYr3 = nullptr,
                 *ceA3GiftGrantRcvdPrYr2 = nullptr, *ceA3GiftGrantRcvdPrYr1 = nullptr,
                 *ceA3GiftGrantRcvdCurYr = nullptr;
    TCalcElement *ceA3GrosRcptRelTxExmpPrYr4 = nullptr, *ceA3GrosRcptRelTxExmpPrYr3 = nullptr,
                 *ceA3GrosRcptRelTxExmpPrYr2 = nullptr, *ceA3GrosRcptRelTxExmpPrYr1 = nullptr,
                 *ceA3GrosRcptRelTxExmpCurYr = nullptr;
    TCalcElement *ceA3GrosRcptActPrYr4 = nullptr, *ceA3GrosRcptActPrYr3 = nullptr, *ceA3GrosRcptActPrYr2 = nullptr,
                 *ceA3GrosRcptActPrYr1 = nullptr, *ceA3GrosRcptActCurYr = nullptr;
    TCalcElement *ceA3TxRevLvyPrYr4 = nullptr, *ceA3TxRevLvyPrYr3 = nullptr, *ceA3TxRevLvyPrYr2 = nullptr,
                 *ceA3TxRevLvyPrYr1 = nullptr, *ceA3TxRevLvyCurYr = nullptr;
    TCalcElement *ceA3ValSvcNoChPrYr4 = nullptr, *ceA3ValSvcNoChPrYr3 = nullptr, *ceA3ValSvcNoChPrYr2 = nullptr,
                 *ceA3ValSvcNoChPrYr1 = nullptr, *ceA3ValSvcNoChCurYr = nullptr;
    TCalcElement *ceA3AmtFrDisqualPersPrYr4 = nullptr, *ceA3AmtFrDisqualPersPrYr3 = nullptr,
                 *ceA3AmtFrDisqualPersPrYr2 = nullptr, *ceA3AmtFrDisqualPersPrYr1 = nullptr,
                 *ceA3AmtFrDisqualPersCurYr = nullptr;
    TCalcElement *ceA3AmtsInclExceedPrYr4 = nullptr, *ceA3AmtsInclExceedPrYr3 = nullptr,
                 *ceA3AmtsInclExceedPrYr2 = nullptr, *ceA3AmtsInclExceedPrYr1 = nullptr,
                 *ceA3AmtsInclExceedCurYr = nullptr;
    TCalcElement *ceA3TSGrosIncomePrYr4 = nullptr, *ceA3TSGrosIncomePrYr3 = nullptr,
                 *ceA3TSGrosIncomePrYr2 = nullptr, *ceA3TSGrosIncomePrYr1 = nullptr,
                 *ceA3TSGrosIncomeCurYr = nullptr;
    TCalcElement *ceA3TSUnrelBusTxIncPrYr4 = nullptr, *ceA3TSUnrelBusTxIncPrYr3 = nullptr,
                 *ceA3TSUnrelBusTxIncPrYr2 = nullptr, *ceA3TSUnrelBusTxIncPrYr1 = nullptr,
                 *ceA3TSUnrelBusTxIncCurYr = nullptr;
    TCalcElement *ceA3TSNetIncFrBusPrYr4 = nullptr, *ceA3TSNetIncFrBusPrYr3 = nullptr,
                 *ceA3TSNetIncFrBusPrYr2 = nullptr, *ceA3TSNetIncFrBusPrYr1 = nullptr,
                 *ceA3TSNetIncFrBusCurYr = nullptr;
    TCalcElement *ceA3TSOtherIncPrYr4 = nullptr, *ceA3TSOtherIncPrYr3 = nullptr, *ceA3TSOtherIncPrYr2 = nullptr,
                 *ceA3TSOtherIncPrYr1 = nullptr, *ceA3TSOtherIncCurYr = nullptr;
    TCalcElement *ceA3First5StopTest = nullptr, *ceA3PubSupPctPrYr = nullptr, *ceA3PubSupInvPctPrYr = nullptr,
                 *ceA3Stop33TestCurYr = nullptr, *ceA3Stop33TestPrYr = nullptr, *ceA3PrivFoundation = nullptr;

    // "SCHASUPORGDLG$": Part I line 12g, the supported organizations
    TEmbeddedSchHeader* ioSchASupOrgDlg = nullptr;
    TCalcSchedule* soSchASupOrgDlg = nullptr;
    // "SCHAOTHERINCOME590$": detail of Part III line 12
    TEmbeddedSchHeader* ioSchAOtherIncome590 = nullptr;
    TCalcSchedule* soSchAOtherIncome590 = nullptr;

    // "SCHAPART4$" in the 990 data file: Part IV, supporting organizations
    TSimpleHeader* ioSchAPart4 = nullptr;
    TCalcElement *ceA4InGovDocs = nullptr, *ceA4NoStatus = nullptr, *ceA4SuppC4 = nullptr, *ceA4QualC4 = nullptr,
                 *ceA4SuppExcl = nullptr, *ceA4Foreign = nullptr, *ceA4Ultimate = nullptr, *ceA4FrgnNonC3 = nullptr,
                 *ceA4ChgInSupp = nullptr, *ceA4SubstiInDocs = nullptr, *ceA4Substitute = nullptr,
                 *ceA4SupportForOth = nullptr, *ceA4GrantToContrib = nullptr, *ceA4LoanToDisqual = nullptr,
                 *ceA4CtrlByDisqual = nullptr, *ceA4DisqualInSupp = nullptr, *ceA4DisqualBenefits = nullptr,
                 *ceA4HoldingRule = nullptr, *ceA4ExcessHolding = nullptr, *ceA4ContribByPers = nullptr,
                 *ceA4ContribByFam = nullptr, *ceA4ContribBy35 = nullptr, *ceA4PowerToAppoint = nullptr,
                 *ceA4OperateForBene = nullptr, *ceA4DirectorsOnSupp = nullptr, *ceA4WrittenInfo = nullptr,
                 *ceA4OffOnSuppOrg = nullptr, *ceA4VoiceInInvest = nullptr, *ceA4IntegTest = nullptr,
                 *ceA4ExemptPurpose = nullptr, *ceA4RealSuppOrg = nullptr, *ceA4PowerToAppoint2 = nullptr,
                 *ceA4ExerciseDirection = nullptr;

    // "SCHAPART5$" in the 990 data file: Part V, Type III non-functionally
    // integrated supporting organizations; a name ending in PY is the prior
    // year's column (A)
    TSimpleHeader* ioSchAPart5 = nullptr;
    TCalcElement *ceA51970Qualifier = nullptr, *ceA5STCGPY = nullptr, *ceA5STCG = nullptr, *ceA5RecovPY = nullptr,
                 *ceA5Recov = nullptr, *ceA5OthGrossPY = nullptr, *ceA5OthGross = nullptr, *ceA5ZazPY = nullptr,
                 *ceA5Zaz = nullptr, *ceA5OpExpPY = nullptr, *ceA5OpExp = nullptr, *ceA5OthExpPY = nullptr,
                 *ceA5OthExp = nullptr, *ceA5AvgSecurPY = nullptr, *ceA5AvgSecur = nullptr,
                 *ceA5AvgCashBalPY = nullptr, *ceA5AvgCashBal = nullptr, *ceA5FMVAssetsPY = nullptr,
                 *ceA5FMVAssets = nullptr, *ceA5IndebtPY = nullptr, *ceA5Indebt = nullptr, *ceA5ExemptUsePY = nullptr,
                 *ceA5ExemptUse = nullptr, *ceA5TaxImposed = nullptr, *ceA5FirstYear = nullptr,
                 *ceA5PaidToSuppOrg = nullptr, *ceA5PaidForSuppOrg = nullptr, *ceA5AdminExp = nullptr,
                 *ceA5PaidExemptUse = nullptr, *ceA5SetAside = nullptr, *ceA5OthDistrib = nullptr,
                 *ceA5AttentiveOrg = nullptr, *ceA5Underdist = nullptr, *ceA5AppliedToPYCO = nullptr,
                 *ceA5AppliedToCYCO = nullptr, *ceA5AppliedToPY = nullptr, *ceA5AppliedToCY = nullptr,
                 *ceA5Discount = nullptr, *ceA5AncientExcess = nullptr;

    // "SCHAEXCESSCO$": excess distributions carried into the year, one row
    // per year of origin ("Description" the four-digit year)
    TEmbeddedSchHeader* ioSchAExcessCO = nullptr;
    TCalcSchedule* soSchAExcessCO = nullptr;
    // "SCHEDULEAEXCESSCONY$" in the 990 data file: carried to the next year
    TEmbeddedSchHeader* ioSchAExcessCONY = nullptr;
    TCalcSchedule* soSchAExcessCONY = nullptr;
    // "SCHAOTHERINCOME170$": detail of Part II line 10
    TEmbeddedSchHeader* ioSchAOtherIncome170 = nullptr;
    TCalcSchedule* soSchAOtherIncome170 = nullptr;

    // Computed on every recalculation, never stored.
    // "SchedA1$": totals of the supported organizations
    TLimboHeader* ioSchedA1 = nullptr;
    TCalcElement *ceA1NameSupdOrg = nullptr, *ceA1TotOrgsSup = nullptr, *ceA1TotOrgsSupOth = nullptr;
    // "SchedA2$": Part II's totals and percentage
    TLimboHeader* ioSchedA2 = nullptr;
    TCalcElement *ceA2PubSupGiftGrantTot = nullptr, *ceA2PubSupTaxRevTot = nullptr, *ceA2PubSupValSVCTot = nullptr,
                 *ceA2PubSupTotPrYr4 = nullptr, *ceA2PubSupTotPrYr3 = nullptr, *ceA2PubSupTotPrYr2 = nullptr,
                 *ceA2PubSupTotPrYr1 = nullptr, *ceA2PubSupTotCurYr = nullptr, *ceA2PubSupTot = nullptr,
                 *ceA2PubSupTotL2 = nullptr, *ceA2TotSupGrosInc = nullptr, *ceA2TotSupNetInc = nullptr,
                 *ceA2TotSupOthrInc = nullptr, *ceA2TotSupAll = nullptr, *ceA2PublicSupCurYr = nullptr;
    // "SchedA3$": Part III's totals and percentages
    TLimboHeader* ioSchedA3 = nullptr;
    TCalcElement *ceA3GiftGrantRcvdTot = nullptr, *ceA3GrosRcptRelTxExmpTot = nullptr,
                 *ceA3GrosRcptActTot = nullptr, *ceA3TxRevLvyTot = nullptr, *ceA3ValSvcNoChTot = nullptr,
                 *ceAA3PubSupTotPrYr4 = nullptr, *ceAA3PubSupTotPrYr3 = nullptr, *ceAA3PubSupTotPrYr2 = nullptr,
                 *ceAA3PubSupTotPrYr1 = nullptr, *ceAA3PubSupTotCurYr = nullptr, *ceAA3PubSupTot = nullptr,
                 *ceA3AmtFrDisqualPersTot = nullptr, *ceA3AmtsInclExceedTot = nullptr,
                 *ceA3AmtDisqExcsTotPrYr4 = nullptr, *ceA3AmtDisqExcsTotPrYr3 = nullptr,
                 *ceA3AmtDisqExcsTotPrYr2 = nullptr, *ceA3AmtDisqExcsTotPrYr1 = nullptr,
                 *ceA3AmtDisqExcsTotCurYr = nullptr, *ceA3AmtDisqExcsTot = nullptr, *ceA3PublicSupTotal = nullptr,
                 *ceA3TSGrosIncomeTot = nullptr, *ceA3TSUnrelBusTxIncTot = nullptr,
                 *ceA3TSGrIncUnrlBTxTotPr4 = nullptr, *ceA3TSGrIncUnrlBTxTotPr3 = nullptr,
                 *ceA3TSGrIncUnrlBTxTotPr2 = nullptr, *ceA3TSGrIncUnrlBTxTotPr1 = nullptr,
                 *ceA3TSGrIncUnrlBTxTotCur = nullptr, *ceA3TSGrIncUnrlBTxTot = nullptr,
                 *ceA3ceA3TSNetIncFrBusTot = nullptr, *ceA3ceA3TSOtherIncTot = nullptr, *ceA3TotalSupTot = nullptr,
                 *ceA3PubSupPctCurYr = nullptr, *ceA3PubSupInvPctCurYr = nullptr, *ceA3TotalSupCurYr = nullptr,
                 *ceA3TotalSupPrYr1 = nullptr, *ceA3TotalSupPrYr2 = nullptr, *ceA3TotalSupPrYr3 = nullptr,
                 *ceA3TotalSupPrYr4 = nullptr;
    // Part V's results, with the totals of the two carryover grids
    TLimboHeader* ioSchA5Clc = nullptr;
    TCalcElement *ceA5IncPY = nullptr, *ceA5Inc = nullptr, *ceA5AdjNet = nullptr, *ceA5TotAssetsPY = nullptr,
                 *ceA5AdjNetPY = nullptr, *ceA5TotAssets = nullptr, *ceA5Subtract1PY = nullptr,
                 *ceA5Subtract1 = nullptr, *ceA5NetValPY = nullptr, *ceA5NetVal = nullptr,
                 *ceA5Multiply1PY = nullptr, *ceA5Multiply1 = nullptr, *ceA5MinAssetPY = nullptr,
                 *ceA5MinAsset = nullptr, *ceA5Divide1 = nullptr, *ceA5GreaterOf1 = nullptr, *ceA5Distrib = nullptr,
                 *ceA5AnnualDistrib = nullptr, *ceA5Divide2 = nullptr, *ceA5ExcessDistCO = nullptr,
                 *ceA5RemainderCO = nullptr, *ceA5Remainder = nullptr, *ceA5Subtract2 = nullptr,
                 *ceA5Subtract3 = nullptr, *ceA5Add1 = nullptr, *ceA5ExcessDistCONY = nullptr;

    // Grid calculators, made with the module and freed with it.
    TclcSchASupOrgDlg* csSchASupOrgDlg = nullptr;
    TclcSimple* csSchAOtherIncome170 = nullptr;
    TclcSimple* csSchAOtherIncome590 = nullptr;
    TclcSimple* csSchAExcessCO = nullptr;
    TclcSimple* csSchAExcessCONY = nullptr;

    // ---- which pages are in use and which page classes show them
    // Schedule A belongs to 501(c)(3)-type and 4947(a)(1) organizations (the
    // main data module's answer; false while there is none).
    bool IsSchAInUse() const;
    bool InputSchA1GetInUse() const;
    bool InputSchA2GetInUse() const;
    bool InputSchA3GetInUse() const;
    bool InputSchA4GetInUse() const;
    bool InputSchA5GetInUse() const;
    // Part V's figures are asked of Type III non-functionally integrated
    // organizations that did not qualify under the November 1970 rule.
    bool NeedsPart5Answers() const;
    QString InputSchA1GetClassName() const;
    QString InputSchA2GetClassName() const;
    QString InputSchA3GetClassName() const;
    QString PrintSchA1GetClassName() const;
    QString PrintSchA2GetClassName() const;
    QString PrintSchA3GetClassName() const;

    // The amount of the first row of a carryover grid whose "Description" is
    // the year; empty when no row is.
    void LookupYear(const TCalcSchedule* Grid, int Year, QString& Amount) const;
    // The first row of a carryover grid whose "Description" is the year, as
    // LookupYear finds it; -1 when no row is (SchAPages.cpp).
    int YearRow(const TCalcSchedule* Grid, int Year) const;

    // ---- computations (SchASupport.cpp)
    void CalcSchAPart2();
    void CalcSchAPart3();
    void CalcSchAPart5();
    // Grid totals into the elements that show them, for the grids the
    // sender concerns.
    void CalculateAllSchedules(QObject* Sender);
    void CalcSimpleSchedules(QObject* Sender);

    // Carries the schedule into the next year: the five-year columns move
    // one year back, this year's percentages become last year's, the year's
    // answers and amounts go and Part V's carryovers move on.
    void Rollover();

    // ---- print pages (SchAPrint.cpp)
    // Each empties the print slots and fills those its page reads: the
    // boxes of the reason and type codes, the name-city-state lines, the
    // supported organizations, the first box of a stop-here chain, the
    // answers a page shows only where the form asks them, and the
    // carryovers by year. The sender is not used.
    void PrintSchA1Print(QObject* Sender);
    void PrintSchA2Print(QObject* Sender);
    void PrintSchA3Print(QObject* Sender);
    void PrintSchA4Print(QObject* Sender);
    void PrintSchA5Print(QObject* Sender);
    void PrintSchA6Print(QObject* Sender);
    void PrintSchA7Print(QObject* Sender);
    // The organizations line 12g has rows for; more go to a statement.
    static constexpr int SupportedOrgsOnForm = 5;

protected:
    void InitializeCalcComponent() override;

private:
    void ControlledDataModuleCreate();
    void ControlledDataModuleDestroy();
};

// The total monetary and other support of the supported organizations.
class TclcSchASupOrgDlg final : public TclcSchedule {
public:
    using TclcSchedule::TclcSchedule;

    void CalcTotals() override;
    // Empty when zero.
    QString GetTotSupport() const;
    QString GetTotOther() const;

private:
    qint64 FTotSupport = 0;
    qint64 FTotOther = 0;
};

// The one Schedule A data module while it lives.
extern TDm990SchA* Dm990SchA;
TDm990SchA* DmSchA();
