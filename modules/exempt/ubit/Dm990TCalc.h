#pragma once
// The 990-T data module: the records of the unrelated business income return
// and its 990-W worksheet. It stores nothing itself: the 990 data file keeps
// every record below through a remote record of the main data module, so the
// 990-T is loaded, saved and backed up with the 990 return.
//
// So far this is the tree, as the data file and the repairs after loading
// need it, and the depreciation of page 1; the rest of the computation,
// printing and pages come with their own units.

#include "host/runtime/calc/Calculator.h"
#include "host/runtime/calc/DataModule.h"

#include <QDate>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TCalcSchedule;
class TclcSimple;
class Tclc990TSchA;
class TQoformInfo;

// The letter label of a 1-based position in the 990-T's tables and
// statements: A to Z, then AA, BB ... ZZ, then AAA.
QString NumToLetters(int n);

// The specific deduction of a religious association's local units: each
// unit's deduction is its gross unrelated business income up to 1,000.
class TclcTSpecificDed : public TclcSchedule {
public:
    using TclcSchedule::TclcSchedule;
    void CalcTotals() override;
    // Empty unless positive.
    QString GetTotal() const;

private:
    qint64 FTotal = 0;
};

class TDm990T final : public TControlledDataModule {
public:
    TDm990T();
    ~TDm990T() override;

    // "GenInfoT": general information
    TSimpleHeader* ioGenT = nullptr;
    TCalcElement *ceGenTAddrChg = nullptr, *ceGenTNameChg = nullptr, *ceGenTExmptSec = nullptr, *ceGenTBV = nullptr,
        *ceGenTCode = nullptr, *ceGenTGroupNo = nullptr, *ceGenTType = nullptr, *ceGenTActivity = nullptr,
        *ceGenTAffil = nullptr, *ceGenTParent = nullptr, *ceGenTaxedAs = nullptr, *ceGenTBooksICO = nullptr,
        *ceGenTBooksTel = nullptr, *ceGenTNumUnrelated = nullptr, *ceSchALastID = nullptr, *ceGenTAmended = nullptr,
        *ceGenTc3Consol = nullptr, *ceGenTOtherType = nullptr, *ceGenTRefundForm = nullptr,
        *ceGenTParentEIN = nullptr, *ceGenTBooksTypeOfName = nullptr, *ceGenTBooksAddress = nullptr,
        *ceGenTBooksCity = nullptr, *ceGenTBooksState = nullptr, *ceGenTBooksZip = nullptr,
        *ceGenTBooksProvince = nullptr, *ceGenTBooksCountry = nullptr, *ceGenTBooksForZip = nullptr,
        *ceGenTProxyTaxOnly = nullptr, *ceGenTOthTaxOnly = nullptr;

    // "PgT1$": page-1 entries
    TSimpleHeader* ioPgT1 = nullptr;
    TCalcElement *ceT1ContribOvr = nullptr, *ceT1DeprecOvr = nullptr, *ceT1NOLOvr = nullptr,
        *ceTSpecDedSmall = nullptr, *ceT1AmortOvr = nullptr, *ceTSec199AOvr = nullptr, *ceTInclDeferred = nullptr,
        *ceTDeferredTax = nullptr, *ceTAcctMethChg = nullptr, *ceTAcctMethDesc = nullptr, *ceTQualDiv = nullptr,
        *cePrintCharContrib = nullptr, *cePrxDues = nullptr, *cePrxLobby = nullptr, *cePrxNondeduc = nullptr;

    // "ioPgT1Clc": page 1's computed figures, never stored. The depreciation
    // and amortization are the Form 4562 figures of the register's assets
    // (Clc) and of the forms the preparer filled in (Man), and the figure
    // the page uses: the preparer's override, else the manual figure, else
    // the calculated one. Empty until the computation fills them.
    TCalcElement *ceT14797 = nullptr, *ceT1CapGain = nullptr, *ceT1BeforeSpec = nullptr, *ceT1UBTI = nullptr,
        *ceT1DeprecClc = nullptr, *ceT1DeprecMan = nullptr, *ceT1Deprec = nullptr, *ceT1AmortClc = nullptr,
        *ceT1AmortMan = nullptr, *ceT1Amort = nullptr, *ceT1AllUnrelated = nullptr, *ceTTotalDeduc = nullptr,
        *ceTOtherTaxes = nullptr, *ce990TSchALastPage = nullptr, *ceT1NOLClc = nullptr, *ceT1NOL = nullptr,
        *ceTSec199AClc = nullptr, *ceTSec199A = nullptr, *ceT1Contrib = nullptr, *ceT1From8283 = nullptr,
        *ceT1ContribExcess = nullptr, *cePrxSubtract1 = nullptr, *cePrxSubtract2 = nullptr, *cePrxSmaller1 = nullptr,
        *cePrxRate = nullptr, *cePrxTax = nullptr, *cePrxTaxClc = nullptr, *ce990TAltMinClc = nullptr,
        *ce990TAltMin = nullptr, *ceTSpecDedBig = nullptr, *ceT1SpecDed = nullptr;

    // "PgT2$": page-2 entries
    TSimpleHeader* ioPgT2 = nullptr;
    TCalcElement *ceT2AltMin = nullptr, *ceT2ForTaxCred = nullptr, *ceT2OthCred = nullptr,
        *ceT2NonCompFacil = nullptr, *ceT2965TaxLiab = nullptr, *ceT2PriorMinTaxOvr = nullptr,
        *ceT2PriorOverPayment = nullptr, *ceT2ForeignWH = nullptr, *ceT2BackupWH = nullptr, *ceT2Credited = nullptr,
        *ceT2ForAcct = nullptr, *ceT2ForCountry = nullptr, *ceT2ForTrust = nullptr, *ceT2Exempt = nullptr,
        *ceT24255 = nullptr, *ceT28611 = nullptr, *ceT28697 = nullptr, *ceT28866 = nullptr, *ceT2OtherCred = nullptr,
        *ceT2ProxyTax = nullptr, *ceT22439 = nullptr, *ceT24136Ovr = nullptr, *ceT2SmallEmpHIovr = nullptr;

    // "ioPgT2Clc": page 2's computed figures, never stored.
    TCalcElement *ceT2BeforeNOL = nullptr, *ceT2CorpTax = nullptr, *ceT2TrustTax = nullptr, *ceT2SubTot = nullptr,
        *ceT2BusCred = nullptr, *ceT2TotCred = nullptr, *ceT2TaxAfterCred = nullptr, *ceT2TotOthTaxes = nullptr,
        *ceT2TotTax = nullptr, *ceT2EstTax = nullptr, *ceT28868Tax = nullptr, *ceT2OtherCredTot = nullptr,
        *ceT2Payments = nullptr, *ceT2Penalty = nullptr, *ceT2TaxDue = nullptr, *ceT2OverPayment = nullptr,
        *ceT2Refund = nullptr, *ceT2SmallEmpHIclc = nullptr, *ceT2SmallEmpHI = nullptr, *ceT2PriorMinTax = nullptr,
        *ceT2From8801 = nullptr, *ceT2From8827 = nullptr, *ceT24136Clc = nullptr, *ceT24136 = nullptr,
        *ce990TFrgnTaxCred = nullptr, *ce990TFrom1116 = nullptr, *ceT2OthTaxes = nullptr, *ceT23800Payment = nullptr;
    // The part of ceT2Credited the balance uses: the preparer's entry kept
    // as entered, never more than the overpayment.
    TCalcElement* ceT2CreditedApplied = nullptr;

    TEmbeddedSchHeader* ioTOthTax = nullptr;  // "TOTHTAX$"
    TCalcSchedule* soTOthTax = nullptr;
    TEmbeddedSchHeader* ioT2OthTaxes = nullptr;  // "T2OthTax$"
    TCalcSchedule* soT2OthTaxes = nullptr;
    TEmbeddedSchHeader* ioTOthCreds = nullptr;  // "FORM990TOTHCREDS$"
    TCalcSchedule* soTOthCreds = nullptr;
    TEmbeddedSchHeader* ioTSpecificDed = nullptr;  // "FORM990TSPECIFICDED$"
    TCalcSchedule* soTSpecificDed = nullptr;
    // "FORM990TSCHA$": one row per unrelated trade or business, with its
    // nested tables (simple lines, rents, debt-financed property, controlled
    // organizations, investment income, exploited activities, advertising,
    // officers, partnerships, S corporations, NOL years, notes)
    TEmbeddedSchHeader* io990TSchA = nullptr;
    TCalcSchedule* so990TSchA = nullptr;
    TEmbeddedSchHeader* io990TNOL = nullptr;  // "FORM990TNOL$"
    TCalcSchedule* so990TNOL = nullptr;

    // "F990TNOLMISC$"
    TSimpleHeader* io990TNOLMisc = nullptr;
    TCalcElement *ceNOLOtherMod = nullptr, *ceNOLCarryBack = nullptr, *ceNOLAllToSchA = nullptr,
        *ceNOLPrintSch = nullptr;
    // "io990TNOLClc": the pooled losses' computed figures, never stored.
    TCalcElement *ceNOLTI = nullptr, *ceNOLTILimit = nullptr, *ceNOLCarryOver = nullptr, *ceNOLTotCarryover = nullptr,
        *ceNOLTotUsed = nullptr, *ceNOLTotRemaining = nullptr;

    // "FORM990W$"
    TSimpleHeader* io990W = nullptr;
    TCalcElement *ceWTaxableInc = nullptr, *ceWAltMin = nullptr, *ceWEstTaxCred = nullptr, *ceWOthTaxes = nullptr,
        *ceWFuelCredit = nullptr, *ceWPriorTax = nullptr, *ceWInstAOvr = nullptr, *ceWInstBOvr = nullptr,
        *ceWInstCOvr = nullptr, *ceWInstDOvr = nullptr;
    // "io990Wclc": the 990-W's computed figures, never stored: the tax on
    // next year's expected income, the estimated tax, and per instalment its
    // due date ("mm/15/yy" moved to a business day), the calculated amount,
    // the amount after the preparer's override, the overpayment of this year
    // applied to it and what is left to pay.
    TCalcElement *ceWTax = nullptr, *ceWTotalTax = nullptr, *ceWBalance = nullptr, *ceWTaxOutstanding = nullptr,
        *ceWEstTaxClc = nullptr, *ceWEstTax = nullptr, *ceWDueDateA = nullptr, *ceWDueDateB = nullptr,
        *ceWDueDateC = nullptr, *ceWDueDateD = nullptr, *ceWInstAClc = nullptr, *ceWInstBClc = nullptr,
        *ceWInstCClc = nullptr, *ceWInstDClc = nullptr, *ceWInstA = nullptr, *ceWInstB = nullptr,
        *ceWInstC = nullptr, *ceWInstD = nullptr, *ceWOverpayA = nullptr, *ceWOverpayB = nullptr,
        *ceWOverpayC = nullptr, *ceWOverpayD = nullptr, *ceWAmountDueA = nullptr, *ceWAmountDueB = nullptr,
        *ceWAmountDueC = nullptr, *ceWAmountDueD = nullptr;

    // The return year: the host's; without a host, the one set here, else
    // the federal forms' (tests and tools run without a host).
    int ReturnYear() const;
    void SetReturnYear(int year) { FReturnYear = year; }

    // ---- the organization's kind (general information)
    bool c7() const;  // a social club, VEBA or supplemental unemployment plan
    bool OrgedAsACorp() const;
    bool OrgedAsReinsurance() const;
    bool OrgedAsATrust() const;
    // The stored answer the computation rewrites from the organization type.
    bool TaxedAsACorp() const;
    bool TaxedAsATrust() const;
    // The trust's tax is the federal Schedule D worksheet's (its box on page
    // 1), not the rate schedule's.
    bool TrustTaxFromSchDWorksheet() const;
    bool ClaimARefund() const;
    // The organization types offered for the return year, separated by a
    // carriage return.
    static QString GetAllOrgTypes(int returnYear);
    QString GetAllOrgTypes() const;
    // The next Schedule A activity number, stored as the last one handed out.
    int GetNext990SchAID();

    // ---- the nested tables of a Schedule A row; none are created here
    TCalcSchedule* Getso990TSchASimples(int row) const;
    TCalcSchedule* Getso990TSchARents(int row) const;
    TCalcSchedule* Getso990TSchARentsOther(int row, int rentsRow) const;
    TCalcSchedule* Getso990TSchADebt(int row) const;
    TCalcSchedule* Getso990TSchADebtSLZaz(int row, int debtRow) const;
    TCalcSchedule* Getso990TSchADebtDeducs(int row, int debtRow) const;
    TCalcSchedule* Getso990TSchADebtAcqDebt(int row, int debtRow) const;
    TCalcSchedule* Getso990TSchADebtAvgBasis(int row, int debtRow) const;
    TCalcSchedule* Getso990TSchACtrlOrg(int row) const;
    TCalcSchedule* Getso990TSchAInvInc(int row) const;
    TCalcSchedule* Getso990TSchAInvIncDeducs(int row, int investRow) const;
    TCalcSchedule* Getso990TSchAInvIncDeducsExpSch(int row, int investRow, int deducRow) const;
    TCalcSchedule* Getso990TSchAInvIncSetAsides(int row, int investRow) const;
    TCalcSchedule* Getso990TSchAExploit(int row) const;
    TCalcSchedule* Getso990TSchAAdver(int row) const;
    TCalcSchedule* Getso990TSchAAdverConsol(int row, int periodicalRow) const;
    TCalcSchedule* Getso990TSchAOfficer(int row) const;
    TCalcSchedule* Getso990TSchAPships(int row) const;
    TCalcSchedule* Getso990TSchASCorps(int row) const;
    TCalcSchedule* Getso990TSchANOL(int row) const;
    TCalcSchedule* Getso990TSchANotes(int row) const;
    // The description/amount table of one simple line of a Schedule A row:
    // the first line row with the ID; with create, a new line row when none
    // has it; else none.
    TCalcSchedule* Getso990TSchASimple(int row, const QString& lineID, bool create);

    // ---- calculators, made with the module
    std::unique_ptr<TclcTSpecificDed> csTSpecificDed;
    std::unique_ptr<TclcSimple> csTOthTax, csT2OthTaxes, csTOthCreds;
    std::unique_ptr<Tclc990TSchA> cs990TSchA;

    // ---- the computation
    // Page 1's depreciation and amortization from the federal Form 4562
    // module, and the depreciation of the 990's statement of functional
    // expenses (the main data module's, reached by calc path): its
    // calculated and manual figures and the figure column (A) shows.
    // Without figures the elements stay empty, not 0. Overrides are only read.
    void Calc4562ForPage1990T();
    // The whole 990-T: income, deductions, tax, credits, payments, balance
    // and the 990-W.
    void Calc990T();
    void CalcContributions();
    QString CalcCorpTax(const ICalcElement* taxableIncome) const;
    QString CalcTrustTax(const ICalcElement* taxableIncome) const;
    // The recalculation routine the 990-T's grid dialogs name.
    void CalculateAllSchedules(QObject* sender);
    void CalcSimpleSchedules(QObject* sender);
    void UpdateSchDHelpContext();

    // The Schedule D page's help: Schedule D of Form 1120 for an
    // organization taxed as a corporation, of Form 1041 otherwise (also
    // before the first computation says how it is taxed). The return's page
    // descriptors hear it through OnSchDHelpContext.
    int SchDHelpContext() const;
    std::function<void(int helpContext)> OnSchDHelpContext;

    // ---- Form 990-W
    // The estimated tax, its instalments and due dates, and this year's
    // overpayment credited against them; the last step of Calc990T.
    void Calc990W();
    // A trust taxed in a year this program holds no rate schedule for (the
    // return's, or the 990-W's when it has an income): the message naming
    // the year, empty while the rates are there. Refusing raises ECalcError
    // with it, the tax figures left empty; the print asks it too.
    QString TrustTaxRefusal() const;
    void RefuseTrustTaxWithoutRates();
    void Blank990WTax();
    bool Input990WGetInUse() const;
    // The due date of instalment 1 to 4 of a year ending fyEnd, before any
    // move to a business day: "mm/15/yy", 4, 6, 9 and 12 months on.
    static QString InstalmentDueDate(const QDate& fyEnd, int instalment);
    // The four instalments of an estimated tax; the first carry the remainder.
    static std::array<qint64, 4> Instalments(qint64 estimatedTax);
    // This year's overpayment credited to next year's estimated tax: the
    // preparer's entry, never more than was overpaid.
    qint64 CreditedToNextYear() const;
    // The 990-W follows the tax year, not the return year.
    int TaxYear() const;

    // ---- what the last computation found the preparer should look at
    struct TCalcWarning {
        const ICalcElement* Element;  // the entry concerned
        QString Message;
    };
    const std::vector<TCalcWarning>& CalcWarnings() const { return FWarnings; }

    // ---- year end
    void RollValuesTo8801();
    void Rollover();
    // A group exemption number as next year's return carries it: four
    // digits, padded on the left or cut to the last four.
    static QString RolledGroupNumber(const QString& number);

    // ---- net operating losses
    void AddNOLYearsThru2017();
    void CreateSiloedNOLYears(int row);
    QString GetSiloedLossCOByActivity() const;

    // The 990-T's figures for one row of the Form 8868 extensions grid
    // (Dm8868), unless the row is printed as filed: a 990-T extension (types
    // 05 to 07; a row without a type by its identifier) gets the total tax,
    // the prior year's overpayment and the estimated tax in its calculated
    // columns and, for a fiscal year, its beginning date when empty; other
    // returns' rows carry none. The preparer's overrides are never touched.
    void Get8868ReturnValuesRec(int row);
    // The return's due-month rule, handed to the Form 8868 calculator.
    std::function<int(const QString& id)> OnGetDueMonths;

    // The figures of this return each federal form asks for while it
    // calculates (its return-value routine); they only write its inputs.
    void Get8995ReturnValues();
    void GetSchD2ReturnValues();
    void Get1116ReturnValues();
    void Get1041SchIReturnValues();
    void Get3800ReturnValues();
    void Get8827ReturnValues();

protected:
    void InitializeCalcComponent() override;

private:
    // The steps of Calc990T (Dm990TTax.cpp) and the federal forms they
    // drive (Dm990TFed.cpp).
    void CalcSalesOfProperty();
    void CalcCapitalGain();
    void SpreadDepreciationOnActivities();
    QString QualifiedBusinessIncomeDeduction();
    void CalcTrustTaxWorksheetAndCredits();
    void CalcProxyTax();
    void CalcCorporateAltMinTax();
    void CalcCorporateForeignTaxCredit();
    void CalcBusinessCredits();
    void CalcPriorYearMinimumTax();
    void CalcRecaptureTax();
    void CalcPaymentsAndCredits();
    void CalcPenalty();
    void CalcBalance();
    void CalcFederalSchedules(QObject* sender);
    // Schedule D's lines of the installment sales (Form 6252's figures).
    void TakeInstallmentSalesIntoScheduleD();
    // The federal Schedule D module's taxes of a year, as whole dollars.
    QString CorporateTax(qint64 taxableIncome, int year) const;
    QString TrustTax(qint64 taxableIncome, int year) const;

    int FReturnYear = 0;
    std::vector<TCalcWarning> FWarnings;
};

// The one 990-T data module while it lives.
extern TDm990T* Dm990T;

struct TExemptNeighbours;
// The 990-T's part of the return's recalculation: page 1's depreciation
// first, the 990-T last, and its grids. Each operation reaches Dm990T at
// the time of the call.
void Connect990T(TExemptNeighbours& neighbours);
