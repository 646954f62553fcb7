#pragma once
// The exempt-organization module's main calculation data module (one
// instance, DmNClc): its calculation tree and the 990 data file.
//
// The data file df990 holds everything a 990 client's preparer enters: the
// records of this module and, as remote records, those of the schedule
// modules, the 990-T and the federal forms the module uses. A record whose
// owner is not loaded is carried through as read, so nothing is lost.
// Retired positions stay as unnamed reusable fields so no position moves.
//
// Here: the tree, the data file's way in and out of the client archive
// (LoadF, UnZipFile, SaveF), the repairs of older layouts after loading
// (DoIOFixes), the permanent client information (AssignPermanentInformation)
// and the whole-return recalculation with its grid entries. The line
// calculators (Cl990), the dates, due dates and exempt status (NDates) and
// the Form 990 and 990-EZ figures (N990, N990EZ) have units of their own.

#include "host/runtime/calc/DataModule.h"
#include "modules/exempt/core/Cl990.h"
#include "modules/exempt/core/NNeighbours.h"

#include <functional>
#include <vector>

class TDmNClc final : public TControlledDataModule {
public:
    TDmNClc();
    ~TDmNClc() override;

    // ---- the data file
    // Loads the client's data: clears the tree, takes the data file (client
    // file + yy + program letter) and the client's letters out of the archive
    // (the same name ending in "Z") and reads the file. Answers the file's DOS
    // time stamp, -1 when nothing was read: a client new to this module is no
    // error, its tree stays empty. The after-load steps and DoIOFixes run
    // after every load, of an empty tree too. A damaged file raises, naming it.
    int LoadF(const QString& AFile);
    // Copies the client's letters out of the archive into the host's
    // temporary folder; answers how many files it wrote. The data file is
    // read from the archive in memory and never written out.
    int UnZipFile(const QString& AFile);
    // Writes the data file only when something changed, stamped with Stamp
    // unless it is -1, and brings the archive up to date: the data file when
    // written, the letters always. A failed write or archive update raises
    // and leaves the return marked changed, so the next save tries again.
    void SaveF(const QString& AFile, int Stamp);
    // Repairs data of older layouts after loading, by return year.
    void DoIOFixes();
    // Copies the host's permanent client information into the general record,
    // unless the preparer keeps the return's own (override or business
    // edition) and the return has a name.
    void AssignPermanentInformation();

    // The data file's entry in the client archive, as last read or written.
    QString DataFilename;

    // The neighbours' steps after every load, before DoIOFixes, in the order
    // added: the 990-T's Schedule D help context, the Schedule K-1 and Form
    // 4797 totals, Forms 4952 and 4684. Each module adds its own when it is made.
    std::vector<std::function<void()>> AfterLoadSteps;

    // ---- recalculation
    // The whole return in its fixed order, inside the calculation layer's
    // bracket: dates, identity, depreciation; for a "990" the Schedule D
    // parts, Form 990 or 990-EZ, Schedules A and C; for a "990T" the 990-T.
    // A step that raises leaves the bracket closed and the figures before it.
    void RecalcAll();
    // The grids' calculators the sender concerns (none, or a sender that is
    // not a calculator: every grid), then the module-level totals; never the
    // Form 990 or 990-EZ figures (callers follow it with RecalcAll).
    void CalculateAllSchedules(QObject* sender);
    // The one-total grids of the main forms and of the 990-T.
    void CalcSimpleSchedules(QObject* sender);
    // The balance sheet's other assets and other liabilities.
    void CalcSimpleBalSheetSchedules(QObject* sender);

    // What the recalculation asks of the schedule modules, the 990-T and the
    // federal forms library; each fills in its own when it is made.
    TExemptNeighbours Neighbours;

    // ---- line calculators, each bound to its grid; made and freed with the module
    TclcAssetSales* csAssetSales = nullptr;
    TclcSimple* csOthChanges = nullptr;
    TclcGrantAlloc* csGrantAlloc = nullptr;
    TclcOthExp* csOthExp = nullptr;
    TclcOthExp* csOthFees = nullptr;
    TclcOthPrgSrv* csOthPrgSrv = nullptr;
    TclcSimple* csOthAss = nullptr;
    TclcSimple* csOthLiab = nullptr;
    TclcSimple* csEZOthRevenue = nullptr;
    TclcEmpComp* csEmpComp = nullptr;
    TclcContractor* csContractor = nullptr;
    TclcBusCodeRevenue* csPrgSrvRev = nullptr;
    TclcBusCodeRevenue* csMiscRev = nullptr;
    TclcFuncExp* csFuncExp = nullptr;
    TclcpsaExemptPurpose* cspsaExemptPurpose = nullptr;
    // A second calculator over the other liabilities, for Schedule D.
    TclcSimple* csSchDOthLiab = nullptr;

    // ---- dates and exempt status (NDates)
    // The fiscal year's first day and the page-1 header of a fiscal or short
    // year, handed on to the federal forms library and the common data module.
    void CalcDates();
    QString ExemptStatus() const;
    // 501(c)(3) and the statuses treated alike: 501(e), (f), (k), (n).
    bool IsC3() const;
    bool IsC4() const;
    // A nonexempt charitable trust.
    bool Is4947() const;
    // The organizations that split their expenses into program, management
    // and fundraising columns: 501(c)(3), 501(c)(4), 4947(a)(1). Not 501(e).
    bool c3() const;
    // Any return type but "990T", the empty one included.
    bool Doing990() const;
    // Whether a Part VI answer is one Schedule O must explain: the part's
    // Schedule O box, figured with the return so that printing it changes
    // nothing.
    bool Part6ExplainedOnSchO() const;
    // The return names its paid preparer by number (Preparer's PTIN); none,
    // or a "P" or "S" alone, is a self-prepared return.
    bool NamesPaidPreparer() const;
    // The host's return year; without an application object (tests, tools)
    // the year set here.
    int ReturnYear() const;
    void SetReturnYear(int year) { FReturnYear = year; }

    // ---- Form 990 (N990)
    // Revenue, functional expenses and accomplishments, balance sheet,
    // summary and the reconciliation of net assets, in that order.
    void Calc990();
    // Whether gross receipts are normally more than $50,000.
    void CalcGrossReceipts();
    void CalcOtherRev();
    void CalcMemBene();

    // ---- Form 990-EZ (N990EZ)
    void Calc990EZ();
    void ShortFormFrom990();
    // The Form 990 lines the short form's lines 8, 16, 24 and 26 (end of
    // year) take in beside their own lists, as Schedule O describes them: those
    // with a figure, in form order.
    struct TLinePart {
        QString Caption;
        QString Amount;
    };
    std::vector<TLinePart> OtherExpensesFrom990() const;
    // Line 8: the 990's miscellaneous revenue, while the short form's own
    // list of other revenue is empty.
    std::vector<TLinePart> OtherRevenueFrom990() const;
    std::vector<TLinePart> OtherAssetsFrom990() const;
    std::vector<TLinePart> LiabilitiesFrom990() const;
    // Gross receipts and end-of-year assets both under their limits; asks
    // the figures of the last Calc990EZ.
    bool QualifiesFor990EZ() const;
    static void Get990EZThreshholds(int& Rcpts, int& Assets);
    // Gross receipts are normally $50,000 or less when they are at most
    // $75,000 with one year of figures, average at most $60,000 over two
    // and at most $50,000 over three. The captions show the multi-year figure.
    static void GetGRAvgThresholds(int& OneYrAvg, int& MultiYrAvg);
    static constexpr int GRAvgTwoYears = 60000;

    // ---- what the printed return and the letters share
    // "City, ST  12345-6789" of the organization, empty when city, state and
    // ZIP are all empty.
    QString GetCityLine() const;
    // Persons the 990-EZ page holds in Part IV.
    int GetKeyEmpItemsOnForm() const { return 12; }

    // ---- rollover and date bump-up (NRollover.cpp)
    // BEGIN rollover declarations
    // Turns the loaded and recalculated return of the year into the start of
    // the next: end-of-year figures become beginning-of-year and prior-year
    // ones, the answers that usually stay are kept, the year's amounts go,
    // and the schedules, the 990-T and the federal forms roll their own
    // records. A neighbour that cannot carry what it holds raises, naming
    // the form; the return is then not saved, and the next load reads the
    // year's file again.
    void Rollover();
    // The date bump-up of the data: the federal sale, installment and
    // Form 8949 dates and those of the preparer's Forms 4562 move on one
    // year, and the file is marked changed so that the save writes it.
    void BumpUpDates();
    // The rollover steps of the modules that keep their records in this
    // file and roll them themselves, filled in by each module when it is
    // made. A step left empty rolls nothing: while its module's records
    // hold no entry that is all there is to do, and records that hold
    // entries stop the rollover, naming the form (carried unchanged they
    // would be this year's figures in next year's return).
    struct TRolloverSteps {
        std::function<void()> RollValuesTo8801, Rollover990T;
        std::function<void()> SchA, SchB, SchC, SchD, SchF, SchG, SchI, SchJ, SchL, SchM, SchN;
    } RolloverSteps;
    // END rollover declarations

    // ---- print preparation: the print events of the 990 family (NPrint.cpp, NPrintEZ.cpp)
    // BEGIN print declarations
    // The host raises a page's print event just before it draws the page.
    // Each event empties the common module's print slots and fills those of
    // its page; the routines an event calls fill their lines and empty
    // nothing. What the preparer entered is only read.
    void PrintPage1Print(class TQoformInfo* Sender);
    void PrintPage2Print(TQoformInfo* Sender);
    void PrintPage3Print(TQoformInfo* Sender);
    void PrintPage4Print(TQoformInfo* Sender);
    void PrintPage5Print(TQoformInfo* Sender);
    void PrintPage6Print(TQoformInfo* Sender);
    void PrintPage7Print(TQoformInfo* Sender);
    void PrintPage8Print(TQoformInfo* Sender);
    void PrintPage9Print(TQoformInfo* Sender);
    void PrintPage10Print(TQoformInfo* Sender);
    void PrintPage11Print(TQoformInfo* Sender);
    void PrintPage12Print(TQoformInfo* Sender);
    // A Part VII continuation page: 20 persons from the page's PageParam on.
    void PrintSchJ2Print(TQoformInfo* Sender);
    // Persons StartNum .. Last of Part VII Section A on the page's lines from
    // the first; Last -1: as many as recsOnPage lines hold.
    void PrintEmpComp(int StartNum, int recsOnPage, int Last);
    // Section B's first five contractors (page 8).
    void PrintContractor();
    // The net-asset lines of Part X (page 11).
    void PrintBalanceSheet();
    // Parts XI and XII (page 12).
    void PrintFinancialStatements();
    // The officer's and the paid preparer's signature block, slots 153-165,
    // on every signed page of the family. The paid preparer's part, print
    // date included, only for a return that names its paid preparer, when
    // the preparer's record prints it.
    void FillInSignatureArea();
    // The organization's address lines into slots 1-3, empty lines closed
    // up, and its country into slot 16 when the address is foreign.
    void PrintAddressLines();
    // The year a fiscal or short tax year begins in, into line A's slot
    // (PrintSlots::FYBeginYearSlot); nothing for a calendar year.
    void PrintFYBeginYear();
    // The Part VII continuation pages ("Sch J-2 p" + n, 20 persons each) for
    // the persons after the 25th, as temporary print pages.
    void PrintPrepareEmpComp();

    void PrintZ1Print(TQoformInfo* Sender);
    void PrintZ2Print(TQoformInfo* Sender);
    void PrintZ3Print(TQoformInfo* Sender);
    void PrintZ4Print(TQoformInfo* Sender);
    void Print990NPrint(TQoformInfo* Sender);
    // The 990-EZ Part IV person lines; a list longer than the page holds is
    // "Attached" (the statement prints it).
    void PrintOfficers();
    // The e-file signature authorization pages the return needs: one for the
    // return, one for its extension when one is filed; blank ones when every
    // form prints and none applies.
    void PrintPrepare8879();
    // One authorization page for the return SpecificPageID names ("990",
    // "990EZ", "990T", "8868", "8868T"); any other raises, naming it.
    void PrintPrepare8879Dlg(const QString& SpecificPageID);
    QString Print8879GetClassName(TQoformInfo* Sender) const;
    // Fills an authorization page for the return its PageParam names.
    void Print8879DlgPrint(TQoformInfo* Sender);
    // END print declarations

    // ---- calculated only, never stored
    TSimpleHeader* ioPg1Clc = nullptr;
    TCalcElement *ceFYBegin = nullptr, *ceFYEnd = nullptr, *cePg1FYBegin = nullptr, *cePg1FyEndMo = nullptr,
        *cePg1FYEndYr = nullptr, *ccPg1NetFromSales = nullptr, *ccPg1CostSec = nullptr, *ccPg1CostOther = nullptr,
        *ccPg1NetFromInven = nullptr, *cePg1OtherRevClc = nullptr, *cePg1OtherRev = nullptr,
        *ccPg1ExcessDeficit = nullptr, *ccPg1NetBeg = nullptr, *ccPg1Changes = nullptr, *ccPg1NetEnd = nullptr;
    TLimboHeader* ioSummaryClc = nullptr;
    TCalcElement *ceSumInvInc = nullptr, *ceSumOthRevenue = nullptr, *ceSumTotRevenue = nullptr,
        *ceSumTotRevenuePrior = nullptr, *ceSumGrants = nullptr, *ceSumMemBenefits = nullptr,
        *ceSumSalaries = nullptr, *ceSumPF = nullptr, *ceSumC3FRExpense = nullptr, *ceSumOthExp = nullptr,
        *ceSumTotExp = nullptr, *ceSumRevLessExp = nullptr, *ceSumTotExpPrior = nullptr,
        *ceSumRevLessExpPrior = nullptr;
    TSimpleHeader* ioPg2Clc = nullptr;
    TCalcElement *ce2IIGrantsA = nullptr, *ce2IIMemberBeneA = nullptr, *cepsaExemptPurposeTotExp = nullptr,
        *cepsaExemptPurposeTotGrt = nullptr, *cepsaExemptPurposeTotRev = nullptr, *cepsaExemptPurpose = nullptr,
        *cepsaExemptPurBal = nullptr, *cc2IIIGrantsE = nullptr, *cc2IIIExpensesE = nullptr, *cc2IIITotExp = nullptr;
    TSimpleHeader* ioPg3Clc = nullptr;
    TCalcElement *cc3IVNetPlARB = nullptr, *cc3IVNetARB = nullptr, *cc3IVNetNotesARB = nullptr,
        *cc3IVOfficersARB = nullptr, *cc3IVNetFAB = nullptr, *cc3IVSecuritiesOthB = nullptr,
        *cc3IVOtherAssetsB = nullptr, *cc3IVTotAssetsA = nullptr, *cc3IVTotAssetsB = nullptr,
        *cc3IVOfficerLoansB = nullptr, *cc3IVOtherLiabB = nullptr, *cc3IVTotLiabA = nullptr,
        *cc3IVTotLiabB = nullptr, *cc3IVNetAssetsA = nullptr, *cc3IVNetAssetsB = nullptr,
        *cc3IVTotLiabFundA = nullptr, *cc3IVTotLiabFundB = nullptr, *cc3IVToBalA = nullptr, *cc3IVToBalB = nullptr;
    TSimpleHeader* ioLooseDeprClc = nullptr;
    TCalcElement *ccDeprClc = nullptr, *ceDeprMan = nullptr;
    TSimpleHeader* ioPgZ1Clc = nullptr;
    TCalcElement *cePgZ1GrossOther = nullptr, *cePgZ1CostOther = nullptr, *cePgZ1TotRev = nullptr,
        *cePgZ1TotExp = nullptr, *cePgZ1BegAssets = nullptr, *cePgZ1BegNet = nullptr, *cePgZ1EndAssets = nullptr,
        *cePgZ1EndNet = nullptr, *cePgZ1Needed = nullptr, *cePgZ1TotLines = nullptr, *ceGEVTotalGaming = nullptr;
    // The short form's lines that the 990's own entries also give: the 990's
    // figure (Clc), and the line as shown, the preparer's figure where one
    // was typed (Ovr, stored in "PgZ1$").
    TCalcElement *ccPg1TotContClc = nullptr, *cePg1PrgSrvRevClc = nullptr, *cePgZ1InvestIncClc = nullptr,
        *cePg1GrossInvenClc = nullptr, *cePg1GrossCGSClc = nullptr;
    TCalcElement *ccPg1TotCont = nullptr, *cePg1PrgSrvRev = nullptr, *cePgZ1InvestInc = nullptr,
        *cePg1GrossInven = nullptr, *cePg1GrossCGS = nullptr;
    TCalcElement *cePgZ1SalariesClc = nullptr, *cePgZ1ProfFeesClc = nullptr, *cePgZ1RentClc = nullptr,
        *cePgZ1BegCashClc = nullptr, *cePgZ1EndCashClc = nullptr, *cePgZ1BegLandClc = nullptr,
        *cePgZ1EndLandClc = nullptr, *cePgZ1BegOtherClc = nullptr, *cePgZ1BegLiabClc = nullptr;
    TCalcElement *cePgZ1Salaries = nullptr, *cePgZ1ProfFees = nullptr, *cePgZ1Rent = nullptr,
        *cePgZ1BegCash = nullptr, *cePgZ1EndCash = nullptr, *cePgZ1BegLand = nullptr, *cePgZ1EndLand = nullptr,
        *cePgZ1BegOther = nullptr, *cePgZ1BegLiab = nullptr;
    TLimboHeader* ioEmpCompClc = nullptr;
    TCalcElement *ceecTotComp = nullptr, *ceecTotRelatedComp = nullptr, *ceecTotOtherComp = nullptr,
        *ceecOver100Gclc = nullptr, *ceccOver100Gclc = nullptr;
    TLimboHeader* ioRevenueClc = nullptr;
    TCalcElement *cecntNoncashClc = nullptr, *cecntNoncash = nullptr, *cecntTotal = nullptr, *cepsrSchTot = nullptr,
        *cepsrSchTotRl = nullptr, *cepsrSchTotUn = nullptr, *cepsrSchTotEx = nullptr, *cepsrOtherEx = nullptr,
        *cepsrTotal = nullptr, *cepsrTotalRl = nullptr, *cepsrTotalUn = nullptr, *cepsrTotalEx = nullptr,
        *cemrSchTot = nullptr, *cemrSchTotRl = nullptr, *cemrSchTotUn = nullptr, *cemrSchTotEx = nullptr,
        *cemrOtherEx = nullptr, *cemrTotal = nullptr, *cemrTotalRl = nullptr, *cemrTotalUn = nullptr,
        *cemrTotalEx = nullptr, *cervInvIncEx = nullptr, *cervExemptBondsEx = nullptr, *cervRoyaltiesEx = nullptr,
        *cervRentsR = nullptr, *cervRentsP = nullptr, *cervRents = nullptr, *cervRentsEx = nullptr,
        *cervAssetGainS = nullptr, *cervAssetGainO = nullptr, *cervAssetGain = nullptr, *cervAssetGainEx = nullptr,
        *cervFundRaising = nullptr, *cervFundRaisingEx = nullptr, *cervGaming = nullptr, *cervGamingEx = nullptr,
        *cervInven = nullptr, *cervInvenEx = nullptr, *cervTotal = nullptr, *cervTotalRl = nullptr,
        *cervTotalUn = nullptr, *cervTotalEx = nullptr, *ceGrossReceiptsClc = nullptr;
    TLimboHeader* ioNetAssets = nullptr;
    TCalcElement *ceNARevLessExpense = nullptr, *ceNATotal = nullptr, *ceNAtoBalance = nullptr;
    TLimboHeader* ioSchGClc = nullptr;
    TCalcElement *ceTotGrossRcpt = nullptr, *ceTotAmtToCntr = nullptr, *ceTotNetToOrg = nullptr,
        *ceTotTop10Count = nullptr, *ceGEVTotalRevenue = nullptr, *ceGEVTotalExpense = nullptr,
        *ceGEVNetIncome = nullptr;
    TLimboHeader* ioSchJClc = nullptr;
    TCalcElement *ceGenGrossRecAvg = nullptr, *ccMemBeneTot = nullptr, *ceHasReturn = nullptr,
        *ceOthRevTot = nullptr, *ceEmailingReturns = nullptr;

    // ---- the data file and its records, in file order
    TCalcFile* df990 = nullptr;
    // "NGENSCRN$"
    TSimpleHeader* ioGen = nullptr;
    TCalcElement *ceGenName = nullptr, *ceGenAddr = nullptr, *ceUseHurricaneDueDate = nullptr, *ceGenEIN = nullptr,
        *ceGenPhone = nullptr, *ceGenMeth = nullptr, *ceGenMethOther = nullptr, *ceGenShort = nullptr,
        *ceGenAddrChg = nullptr, *ceGenNameChg = nullptr, *ceGenInitRet = nullptr, *ceGenFinalRet = nullptr,
        *ceGenAmendRet = nullptr, *ceGenAppPend = nullptr, *ceGenWebSite = nullptr, *ceGenOrgType = nullptr,
        *ceGenRecTest = nullptr, *ceGenRecFile = nullptr, *ceGenNoData = nullptr, *ceGenGroupRet = nullptr,
        *ce990NQualifies = nullptr, *ceGenAffilIncl = nullptr, *ceGenAcctPeriodApprvd = nullptr,
        *ceGen4Gen = nullptr, *ceGenSchB = nullptr, *ceGenPrepSSN = nullptr, *ceGenSelfEmployed = nullptr,
        *cePrmFileOvr = nullptr, *ceGenIRSDiscuss = nullptr, *ceGenReturnType = nullptr, *ceGenGrossRec1 = nullptr,
        *ceGenGrossRec2 = nullptr, *ceGenGrossRec3 = nullptr, *ceGenForeignProvince = nullptr,
        *ceGenForeignCountry = nullptr, *ceGenForeignZip = nullptr, *ceGenName2 = nullptr, *ceFirstTime = nullptr,
        *ceFile990EZ = nullptr, *ceGenCity = nullptr, *ceGenState = nullptr, *ceGenZip = nullptr,
        *ceGenExemptStatus = nullptr, *ceGenYearOfFormation = nullptr, *ceGenOfficer = nullptr,
        *ceGenOfficerAddress = nullptr, *ceGenOfficerCity = nullptr, *ceGenOfficerState = nullptr,
        *ceGenOfficerZip = nullptr, *ceGenOrgTypeOtherType = nullptr, *ceGenDomicileState = nullptr,
        *ceGenDomicileCountry = nullptr, *ceGenStateOrCountry = nullptr, *ceGenSigningOfficer = nullptr,
        *ceGenSigningOfficerTitle = nullptr, *ceGenOfficerProvince = nullptr, *ceGenOfficerCountry = nullptr,
        *ceGenOfficerForZip = nullptr;
    TEmbeddedSchHeader* ioAffiliates = nullptr;  // "AFFILIATES$"
    TCalcSchedule* soAffiliates = nullptr;
    // "PG1$"
    TSimpleHeader* ioPg1Old = nullptr;
    TCalcElement *ceFuncExpSOP982 = nullptr, *ceFuncExpEducCampaign = nullptr, *cePg1PrgSrvRevOvr = nullptr,
        *cePg1MemberDues = nullptr, *cePg1GrossSpecCont = nullptr, *cePg1GrossSpec = nullptr,
        *cePg1ExpSpec = nullptr, *cePg1NetFromSpec = nullptr, *cePg1GrossInvenOvr = nullptr,
        *cePg1GrossCGSOvr = nullptr,
        *ceSumC3FRExpenseOvr = nullptr;
    // "Pg2II$"
    TSimpleHeader* ioFuncExpenseOld = nullptr;
    TCalcElement *ce2IISOP982 = nullptr, *ce2IIEducCmpg = nullptr;
    // "Pg2III$"
    TSimpleHeader* ioPg2III = nullptr;
    TCalcElement *ce2IIIExemptPurpose = nullptr, *ce2IIIPurposeA1 = nullptr, *ce2IIIPurposeA2 = nullptr,
        *ce2IIIPurposeA3 = nullptr, *ce2IIIGrantsA = nullptr, *ce2IIIExpensesA = nullptr, *ce2IIIPurposeB1 = nullptr,
        *ce2IIIPurposeB2 = nullptr, *ce2IIIPurposeB3 = nullptr, *ce2IIIGrantsB = nullptr, *ce2IIIExpensesB = nullptr,
        *ce2IIIPurposeC1 = nullptr, *ce2IIIPurposeC2 = nullptr, *ce2IIIPurposeC3 = nullptr, *ce2IIIGrantsC = nullptr,
        *ce2IIIExpensesC = nullptr, *ce2IIIPurposeD1 = nullptr, *ce2IIIPurposeD2 = nullptr,
        *ce2IIIPurposeD3 = nullptr, *ce2IIIGrantsD = nullptr, *ce2IIIExpensesD = nullptr,
        *ce2IIIForGrantsA = nullptr, *ce2IIIForGrantsB = nullptr, *ce2IIIForGrantsC = nullptr,
        *ce2IIIForGrantsD = nullptr, *ce2IIIForGrantsE = nullptr, *ceEZUseMissionStmt = nullptr;
    // "Pg3IV$"
    TSimpleHeader* ioBalSheets = nullptr;
    TCalcElement *ce3IVCashA = nullptr, *ce3IVSavingsA = nullptr, *ce3IVNetARA = nullptr, *ce3IVNetPlARA = nullptr,
        *ce3IVGrantsARA = nullptr, *ce3IVOfficersARA = nullptr, *ce3IVNetNotesARA = nullptr, *ce3IVInvenA = nullptr,
        *ce3IVPrepaidA = nullptr, *ce3IVSecuritiesA = nullptr, *ce3IVNetFAA = nullptr, *ce3IVOtherAssetsA = nullptr,
        *ce3IVAcctsPayableA = nullptr, *ce3IVGrantsPayableA = nullptr, *ce3IVDefRevA = nullptr,
        *ce3IVOfficerLoansA = nullptr, *ce3IVBondLiabA = nullptr, *ce3IVNotesPayableA = nullptr,
        *ce3IVOtherLiabA = nullptr, *ce3IVUnrestrictedA = nullptr, *ce3IVTempRestrictA = nullptr,
        *ce3IVPermRestrictA = nullptr, *ce3IVStockA = nullptr, *ce3IVPaidInSurplusA = nullptr,
        *ce3IVRetainedEarningsA = nullptr, *ce3IVCashB = nullptr, *ce3IVSavingsB = nullptr, *ce3IVAR = nullptr,
        *ce3IVARAllow = nullptr, *ce3IVPlAR = nullptr, *ce3IVPlARAllow = nullptr, *ce3IVGrantsARB = nullptr,
        *ce3IVNotesAR = nullptr, *ce3IVNotesARAllow = nullptr, *ce3IVInvenB = nullptr, *ce3IVPrepaidB = nullptr,
        *ce3IVFAInvest = nullptr, *ce3IVFAInvestAccumDepr = nullptr, *ce3IVFA = nullptr, *ce3IVFAAccumDepr = nullptr,
        *ce3IVAcctsPayableB = nullptr, *ce3IVGrantsPayableB = nullptr, *ce3IVDefRevB = nullptr,
        *ce3IVUnrestrictedB = nullptr, *ce3IVTempRestrictB = nullptr, *ce3IVPermRestrictB = nullptr,
        *ce3IVStockB = nullptr, *ce3IVPaidInSurplusB = nullptr, *ce3IVRetainedEarningsB = nullptr,
        *ce3IVSFAS117 = nullptr, *ce3IVOffRec = nullptr, *ce3IVOffAdv = nullptr, *ce3IVCU = nullptr,
        *ce3IVSship = nullptr, *ce3IVNormal = nullptr, *ce3IVInvSecValue = nullptr, *ce3IVInvOthValue = nullptr,
        *ce3IVDisqualARA = nullptr, *ce3IVInvOthSecValue = nullptr, *ce3IVSecuritiesOthA = nullptr,
        *cc3IVSecuritiesB = nullptr, *cebsProgRelA = nullptr, *cebsProgRelB = nullptr, *cebsIntangA = nullptr,
        *cebsIntangB = nullptr, *cebsEscrowA = nullptr, *cebsEscrowB = nullptr, *cebsUnsecNotesA = nullptr,
        *cebsUnsecNotesB = nullptr, *cebsDisqualB = nullptr, *cebsNotesPayableB = nullptr, *cebsBondLiabB = nullptr,
        *cebsNetwoDonorA = nullptr, *cebsNetwoDonorB = nullptr, *cebsNetwDonorA = nullptr, *cebsNetwDonorB = nullptr;
    // "Pg5$"
    TSimpleHeader* ioPg5Old = nullptr;
    TCalcElement *ce5IRSActivity = nullptr, *ce5DocChanges = nullptr, *ce5Liquidation = nullptr,
        *ce5PoliticalExp = nullptr, *ce5File1120POL = nullptr, *ce5StmtNotTax = nullptr, *ce5InitFees = nullptr,
        *ce5GrossPubUse = nullptr, *ce54911Tax = nullptr, *ce54912Tax = nullptr, *ce54955Tax = nullptr,
        *ce5ExcessBeneTrans = nullptr, *ce5States = nullptr, *ce5HasBooksName = nullptr, *ce5HasBooksPhone = nullptr,
        *ce5HasBooksAt = nullptr, *ce5HasBooksZip = nullptr, *ce5CharTrust = nullptr, *ce5TaxExemptInt = nullptr,
        *ceForAcctName = nullptr, *ce5prohibTransac = nullptr, *ce5HasBooksProvince = nullptr,
        *ce5HasBooksCountry = nullptr, *ce5HasBooksForZip = nullptr, *ce5HasBooksTypeOfName = nullptr,
        *ce5HasBooksCity = nullptr, *ce5HasBooksState = nullptr;
    TEmbeddedSchHeader* ioAssetSales = nullptr;  // "AssetSales$"
    TCalcSchedule* soAssetSales = nullptr;
    TEmbeddedSchHeader* ioGrantAlloc = nullptr;  // "GrantAlloc$"
    TCalcSchedule* soGrantAlloc = nullptr;
    // "OtherRev$"
    TSimpleHeader* ioOtherRev = nullptr;
    TCalcElement *ceOthRevDesc1 = nullptr, *ceOthRevA1 = nullptr, *ceOthRevB1 = nullptr, *ceOthRevC1 = nullptr,
        *ceOthRevD1 = nullptr, *ceOthRevE1 = nullptr, *ceOthRevDesc2 = nullptr, *ceOthRevA2 = nullptr,
        *ceOthRevB2 = nullptr, *ceOthRevC2 = nullptr, *ceOthRevD2 = nullptr, *ceOthRevE2 = nullptr,
        *ceOthRevDesc3 = nullptr, *ceOthRevA3 = nullptr, *ceOthRevB3 = nullptr, *ceOthRevC3 = nullptr,
        *ceOthRevD3 = nullptr, *ceOthRevE3 = nullptr, *ceOthRevDesc4 = nullptr, *ceOthRevA4 = nullptr,
        *ceOthRevB4 = nullptr, *ceOthRevC4 = nullptr, *ceOthRevD4 = nullptr, *ceOthRevE4 = nullptr,
        *ceOthRevDesc5 = nullptr, *ceOthRevA5 = nullptr, *ceOthRevB5 = nullptr, *ceOthRevC5 = nullptr,
        *ceOthRevD5 = nullptr, *ceOthRevE5 = nullptr;
    // "MemBene$"
    TSimpleHeader* ioMemBene = nullptr;
    TCalcElement *ceMemBeneDeath = nullptr, *ceMemBeneUnemploy = nullptr, *ceMemBeneDesc1 = nullptr,
        *ceMemBeneAmount1 = nullptr, *ceMemBeneDesc2 = nullptr, *ceMemBeneAmount2 = nullptr,
        *ceMemBeneDesc3 = nullptr, *ceMemBeneAmount3 = nullptr;
    // "Depr$"
    TSimpleHeader* ioDepr = nullptr;
    TCalcElement* ceDeprOvr = nullptr;
    TEmbeddedSchHeader* ioOthChanges = nullptr;  // "OthChanges$"
    TCalcSchedule* soOthChanges = nullptr;
    TEmbeddedSchHeader* ioOthExp = nullptr;  // "OthExp$"
    TCalcSchedule* soOthExp = nullptr;
    TEmbeddedSchHeader* ioOthFees = nullptr;  // "OTHFEES$"
    TCalcSchedule* soOthFees = nullptr;
    TEmbeddedSchHeader* ioOthPrgSrv = nullptr;  // "OthPrgSrv$"
    TCalcSchedule* soOthPrgSrv = nullptr;
    TEmbeddedSchHeader* ioOthAss = nullptr;  // "OthAss$"
    TCalcSchedule* soOthAss = nullptr;
    TEmbeddedSchHeader* ioOthLiab = nullptr;  // "OthLiab$"
    TCalcSchedule* soOthLiab = nullptr;
    // "PRGSRVACCOM$"
    TSimpleHeader* ioPrgSrvAccom = nullptr;
    TCalcElement *cepsaNewProgramServices = nullptr, *cepsaSignificantChanges = nullptr;
    TEmbeddedSchHeader* io990psaExemptPurpose = nullptr;  // "PSAEXEMPTPURPOSE$"
    TCalcSchedule* sopsaExemptPurpose = nullptr;
    // "PAGE1SUMMARY$"
    TSimpleHeader* ioSummary = nullptr;
    TCalcElement *ceSumDiscontinued = nullptr, *ceSumNumVolunteers = nullptr, *ceSum990TIncome = nullptr,
        *ceSumContribPrior = nullptr, *ceSumPSRprior = nullptr, *ceSumInvIncPrior = nullptr,
        *ceSumOthRevPrior = nullptr, *ceSumGrantsPrior = nullptr, *ceSumMemBenefitsPrior = nullptr,
        *ceSumSalariesPrior = nullptr, *ceSumPFprior = nullptr, *ceSumOthExpPrior = nullptr;
    // "REQUIREDSCHEDULES$"
    TSimpleHeader* ioRequiredSchedules = nullptr;
    TCalcElement *cersIsC3or4947 = nullptr, *cersSchBrequired = nullptr, *cersCampaign = nullptr,
        *cersLobby = nullptr, *cersSec6033 = nullptr, *cersDonorAdvised = nullptr, *cersEasement = nullptr,
        *cersArtCollection = nullptr, *cersCreditRepair = nullptr, *cersQuasiEndowments = nullptr,
        *cersSchDBig = nullptr, *cersGAAP = nullptr, *cersSchool = nullptr, *cersForeignOffice = nullptr,
        *cersForeignRevenue = nullptr, *cersForeignOrg = nullptr, *cersForeignInd = nullptr,
        *cersFundraisingFE = nullptr, *cersFundraisingRV = nullptr, *cersGamingRV = nullptr, *cersHospital = nullptr,
        *cersGovtGrantsFE = nullptr, *cersGrantsToIndFE = nullptr, *cersEmpComp = nullptr,
        *cersExemptBonds = nullptr, *cersInvestBonds = nullptr, *cersEscrow = nullptr, *cersOnBehalfOf = nullptr,
        *cersExcessBenefitCurrent = nullptr, *cersExcessBenefitPrior = nullptr, *cersLoanOutstanding = nullptr,
        *cersGrantToOfficer = nullptr, *cersBusRelationship = nullptr, *cersFamilyBus = nullptr,
        *cersOnRelatedBoard = nullptr, *cersNonCash = nullptr, *cersArtContributions = nullptr,
        *cersOrgTerminated = nullptr, *cersSellOffAssets = nullptr, *cersReg301 = nullptr,
        *cersRelatedToExemptEnt = nullptr, *cersControlledEntity = nullptr, *cersExemptNonChar = nullptr,
        *cersTaxedAsPship = nullptr, *cersConsolFiler = nullptr, *iorsConsolFiler = nullptr,
        *cersSchOExplanations = nullptr, *cerscbLandBE = nullptr, *cerscbInvOthrSec = nullptr,
        *cerscbInvProgRel = nullptr, *cerscbOthrAsset = nullptr, *cerscbOthrLiab = nullptr, *cerscbFIN48 = nullptr,
        *cersControlledEntityPymt = nullptr, *cersHospitalFinan = nullptr;
    // "IRSFILINGS$"
    TSimpleHeader* ioIRSFilings = nullptr;
    TCalcElement *ceif1096Emp = nullptr, *ceifW2GEmp = nullptr, *ceifBackupWH = nullptr, *ceifW2Emp = nullptr,
        *ceifFiledEmploymentReturns = nullptr, *ceifUnrelatedBusIncome = nullptr, *ceifFiled990ThisYear = nullptr,
        *ceifForeignAuthority = nullptr, *ceifForeignCountry = nullptr, *ceifProhibTaxShelter = nullptr,
        *ceifProhibOrgNotified = nullptr, *ceif8886T = nullptr, *ceifNonDeducContrib = nullptr,
        *ceifStateNonDeduc = nullptr, *ceifGoodsAndServices = nullptr, *ceifDonorNotified = nullptr,
        *ceifForm8282 = nullptr, *ceifNumOf8282s = nullptr, *ceifReceiveFundsPBF = nullptr, *ceifPayForPBF = nullptr,
        *ceifForm8899 = nullptr, *ceifForm1098C = nullptr, *ceifExcessBuildingHoldings = nullptr,
        *ceifExcessBusHoldings = nullptr, *ceifAnyTaxableDist = nullptr, *ceifDistToDonor = nullptr,
        *ceifInitiationFees = nullptr, *ceifGrossReceipts = nullptr, *ceifGrossIncomeSH = nullptr,
        *ceifGrossIncomeOther = nullptr, *ceif990InLieuOf1041 = nullptr, *ceifExemptInterest = nullptr,
        *ce990LicSts = nullptr, *ce990LicStsRsrvAmt = nullptr, *ce990LicStsRsrvOnHand = nullptr,
        *ce990IndoorTan = nullptr, *ce990IndoorTan720 = nullptr, *ce990part5SchOcb = nullptr,
        *ce9904960Tax = nullptr, *ce9904968Excise = nullptr, *ce990Sec4951 = nullptr;
    // "GOVERNINGBODY$"
    TSimpleHeader* ioGoverningBody = nullptr;
    TCalcElement *cegvVotingMembers = nullptr, *cegvIndependentVoters = nullptr, *cegvOfficerRelationship = nullptr,
        *cegvOffRespOutsourced = nullptr, *cegvOrgDocumentChanges = nullptr, *cegvDiversionOfAssets = nullptr,
        *cegvMembersOrSH = nullptr, *cegvMembersCanElect = nullptr, *cegvDecisSubjToApprov = nullptr,
        *cegvRecordsOnGovBody = nullptr, *cegvRecordsOnCommittee = nullptr, *cegvHasAffil = nullptr,
        *cegvHasAffilPolicy = nullptr, *cegv990Reviewed = nullptr, *cegvOfficerNotAtOffice = nullptr,
        *ce990part6SchOcb = nullptr;
    // "POLICY$"
    TSimpleHeader* ioPolicy = nullptr;
    TCalcElement *ceplConflictOfInterest = nullptr, *ceplAnnualEmpDisclosure = nullptr,
        *ceplMonitorCompliance = nullptr, *ceplWhistleblower = nullptr, *ceplDocumentRetention = nullptr,
        *ceplCEOsalaryReviewed = nullptr, *ceplOffSalaryReviewed = nullptr, *ceplJointVenture = nullptr,
        *ceplJointVenturePolicy = nullptr;
    // "DISCLOSURE$"
    TSimpleHeader* ioDisclosure = nullptr;
    TCalcElement *cedsHasMultipleStates = nullptr, *cedsOwnWebsite = nullptr, *cedsOtherWebsite = nullptr,
        *cedsOnRequest = nullptr, *cedsBooksName = nullptr, *cedsBooksAddress = nullptr, *cedsBooksCity = nullptr,
        *cedsBooksState = nullptr, *cedsBooksZip = nullptr, *cedsBooksPhone = nullptr, *cedsSingleState = nullptr,
        *cedsMultipleStates = nullptr, *cedsBooksTypeOfName = nullptr, *cedsOther = nullptr;
    // "EMPCOMPSIMPLE$"
    TSimpleHeader* ioEmpCompSimple = nullptr;
    TCalcElement *ceecZeroCompensation = nullptr, *ceecFormerOfficersListed = nullptr, *ceecGT150G = nullptr,
        *ceecPaidBothWays = nullptr, *ceecOver100GOth = nullptr, *ceccOver100GOth = nullptr;
    TEmbeddedSchHeader* ioEmpComp = nullptr;  // "EMPCOMP$"
    TCalcSchedule* soEmpComp = nullptr;
    TEmbeddedSchHeader* ioContractorComp = nullptr;  // "CONTRACTORCOMP$"
    TCalcSchedule* soContractor = nullptr;
    // "CONTRIBUTIONS$"
    TSimpleHeader* ioContributions = nullptr;
    TCalcElement *ceCntFedCampaign = nullptr, *cecntMemDues = nullptr, *cecntFundraising = nullptr,
        *cecntRelatedOrg = nullptr, *cecntGovGrants = nullptr, *cecntOther = nullptr, *cecntNoncashOvr = nullptr;
    // "REVENUE$"
    TSimpleHeader* ioRevenue = nullptr;
    TCalcElement *cervInvInc = nullptr, *cervExemptBonds = nullptr, *cervRoyalties = nullptr,
        *cervGrossRentsR = nullptr, *cervGrossRentsP = nullptr, *cervRentExpenseR = nullptr,
        *cervRentExpenseP = nullptr, *cervAssetSalesS = nullptr, *cervAssetSalesO = nullptr,
        *cervAssetCostS = nullptr, *cervAssetCostO = nullptr, *cervFundRaisingContribExempt = nullptr,
        *cervFundRaisingGross = nullptr, *cervFundRaisingExpense = nullptr, *cervGamingGross = nullptr,
        *cervGamingExpense = nullptr, *cervInvenGross = nullptr, *cervInvenExpense = nullptr;
    // "BUSCODEREVENUE$"
    TSimpleHeader* ioRevenueByBusCode = nullptr;
    TCalcElement *cepsrOtherBusCode = nullptr, *cemrOtherBusCode = nullptr, *cepsrOther = nullptr,
        *cemrOther = nullptr, *cepsrOtherRl = nullptr, *cemrOtherRl = nullptr, *cepsrOtherUn = nullptr,
        *cemrOtherUn = nullptr;
    // "REVENUECOLUMNS$"
    TSimpleHeader* ioRevenueColumns = nullptr;
    TCalcElement *cervInvIncRl = nullptr, *cervInvIncUn = nullptr, *cervExemptBondsRl = nullptr,
        *cervExemptBondsUn = nullptr, *cervRoyaltiesRl = nullptr, *cervRoyaltiesUn = nullptr, *cervRentsRl = nullptr,
        *cervRentsUn = nullptr, *cervAssetGainRl = nullptr, *cervAssetGainUn = nullptr, *cervFundRaisingRl = nullptr,
        *cervFundRaisingUn = nullptr, *cervGamingRl = nullptr, *cervGamingUn = nullptr, *cervInvenRl = nullptr,
        *cervInvenUn = nullptr;
    TEmbeddedSchHeader* ioProgServicesRevenueSch = nullptr;  // "PROGRAMSERVICESSCH$"
    TCalcSchedule* soPrgSrvRev = nullptr;
    TEmbeddedSchHeader* ioMiscRevenue = nullptr;  // "MISCREVENUE$"
    TCalcSchedule* soMiscRev = nullptr;
    // "FINANCIALSTATEMENTS$"
    TSimpleHeader* ioFinancialStatements = nullptr;
    TCalcElement *cefsReviewedByAccountant = nullptr, *cefsAuditedByAccountant = nullptr,
        *cefsCommitteeOverseesAudit = nullptr, *cefsAuditRequired = nullptr, *cefsUnderwentAudit = nullptr,
        *cefsIssuedBasis = nullptr, *ceNAOtherChanges = nullptr, *ceNetUnrealGL = nullptr, *ceDonateSvcFac = nullptr,
        *ceInvExp = nullptr, *cePriorPerAdj = nullptr, *cefsIssuedBasis2 = nullptr;
    TEmbeddedSchHeader* ioFunctionalExpense = nullptr;  // "FUNCTIONALEXPENSE$"
    TCalcSchedule* soFuncExp = nullptr;
    // kept for Dm990SchA
    TRemoteHeader *ioSchAPart1 = nullptr, *ioSchAPart2 = nullptr, *ioSchAPart3 = nullptr, *ioSchASupOrgDlg = nullptr,
        *ioSchAOtherIncome170 = nullptr, *ioSchAOtherIncome590 = nullptr, *ioSchAPart4 = nullptr,
        *ioSchAPart5 = nullptr, *ioSchAExcessCO = nullptr, *ioSchAExcessCONY = nullptr;
    // kept for Dm990SchB
    TRemoteHeader *ioSchB = nullptr, *ioSchBDonors = nullptr;
    // kept for Dm990SchC
    TRemoteHeader *ioSchCPart1 = nullptr, *ioSchCPart2 = nullptr, *ioSchCPart3 = nullptr,
        *ioSchC527PolOrgPaymt = nullptr, *ioSchCAffil = nullptr;
    // kept for Dm990SchD
    TRemoteHeader *ioSchDPart1 = nullptr, *ioSchDPart2 = nullptr, *ioSchDPart3 = nullptr, *ioSchDPart4 = nullptr,
        *ioSchDPart5 = nullptr, *ioSchDPart6 = nullptr, *ioSchDPart7 = nullptr, *ioSchDPart10 = nullptr,
        *ioSchDPart11 = nullptr, *ioSchDPart12 = nullptr, *ioSchDPart13 = nullptr, *ioSchDInvestment = nullptr,
        *ioSchDInvProgRel = nullptr, *ioSchDDescInv = nullptr;
    // kept for Dm990SchE
    TRemoteHeader* ioSchE = nullptr;
    // kept for Dm990SchF
    TRemoteHeader *ioSchF = nullptr, *ioSchFp2Grants = nullptr, *ioSchFp1Activity = nullptr;
    // kept for Dm990SchG
    TRemoteHeader *ioSchGActivities = nullptr, *ioSchGp1Activities = nullptr, *ioSchGEvents = nullptr,
        *ioSchGGaming = nullptr, *ioSchGp3Gaming = nullptr;
    // kept for Dm990SchI
    TRemoteHeader *ioSchIGrants = nullptr, *ioSchI = nullptr;
    // kept for Dm990SchJ
    TRemoteHeader* ioSchJ = nullptr;
    // kept for Dm990SchL
    TRemoteHeader *ioSchL1 = nullptr, *ioSchLExcessBenTrans = nullptr, *ioSchLLoanToFrIntPrsn = nullptr,
        *ioSchLGrantAsstIntPrsn = nullptr, *ioSchLBusTransIntPrsn = nullptr;
    // kept for Dm990SchM
    TRemoteHeader *ioSchMSimple = nullptr, *ioSchM = nullptr, *ioSchMOther = nullptr;
    // kept for Dm990SchN
    TRemoteHeader *ioSchN = nullptr, *ioSchNDisposition = nullptr;
    // kept for Dm990T
    TRemoteHeader *ioGenT = nullptr, *ioPgT1 = nullptr, *io990TSpecificDed = nullptr, *ioPgT2 = nullptr,
        *ioTOthTax = nullptr, *ioT2OthTaxes = nullptr, *ioTOthCreds = nullptr, *io990TSchA = nullptr,
        *io990TNOL = nullptr, *io990TNOLMisc = nullptr, *io990W = nullptr;
    // kept for DmSchD
    TRemoteHeader *io1041SchD = nullptr, *ioSchD1250WS = nullptr;
    // kept for Dm1041SchI
    TRemoteHeader *io1041SchI1 = nullptr, *io1041SchI2 = nullptr, *io1041SchI3 = nullptr, *io1041SchIAdj = nullptr;
    // kept for Dm1116
    TRemoteHeader *io1116Misc = nullptr, *io1116 = nullptr;
    // Form 1118 of a 990-T taxed as a corporation, each record under its own tag.
    TRemoteHeader *io1118Misc = nullptr, *io1118 = nullptr, *io1118Corp = nullptr, *io1118SchHPart1 = nullptr,
                  *io1118SchHPart2 = nullptr, *io1118SchL = nullptr;
    // kept for DmSchD
    TRemoteHeader* io1120SchD = nullptr;
    // kept for Dm2220
    TRemoteHeader *io2220Sch = nullptr, *io2220 = nullptr, *ioEstTax = nullptr;
    // kept for Dm2439
    TRemoteHeader *io2439 = nullptr, *io2439Misc = nullptr;
    // kept for Dm3468
    TRemoteHeader *io3468Sch = nullptr, *io3468 = nullptr, *io3468Lessor = nullptr;
    TRemoteHeader *io3468Other = nullptr, *io3468Pre1936 = nullptr, *io3468Lessee = nullptr, *io3468Stmt = nullptr,
                  *io3468Forms = nullptr;
    TRemoteHeaderBlock* hb3800 = nullptr;  // every record of Dm3800
    // kept for Dm3800
    TRemoteHeader *io3800 = nullptr, *io3800Sch = nullptr;
    // kept for Dm4136
    TRemoteHeader *io4136Sch = nullptr, *io4136Misc = nullptr;
    // kept for Dm4255
    TRemoteHeader *io4255Prop = nullptr, *io4255 = nullptr;
    // kept for dm4562
    TRemoteHeader *io4562Sum = nullptr, *io4562RetT = nullptr, *io4562SchA = nullptr;
    TRemoteHeaderBlock* hb4626 = nullptr;  // every record of Dm4626
    // kept for Dm4684
    TRemoteHeader *io4684 = nullptr, *io4684Casualties = nullptr, *io4684Ponzi = nullptr;
    // kept for Dm4797
    TRemoteHeader *io4797 = nullptr, *io4797Sch = nullptr, *io4797SaleIDs = nullptr;
    // kept for Dm4952
    TRemoteHeader* io4952 = nullptr;
    // kept for DmFed: Form 5884, the work opportunity credit as entered
    TRemoteHeader* io5884 = nullptr;
    // kept for Dm6252
    TRemoteHeader *io6252 = nullptr, *io6252Sales = nullptr;
    // kept for Dm6765
    TRemoteHeader* io6765 = nullptr;
    TRemoteHeaderBlock* hb8283 = nullptr;  // every record of Dm8283
    // kept for Dm8801
    TRemoteHeader* io8801 = nullptr;
    // kept for Dm8824
    TRemoteHeader *io8824 = nullptr, *io8824Exchanges = nullptr;
    // kept for Dm8826
    TRemoteHeader* io8826 = nullptr;
    // kept for Dm8827
    TRemoteHeader* io8827 = nullptr;
    // kept for Dm3800
    TRemoteHeader *io8844 = nullptr, *io8845 = nullptr;
    // kept for Dm8868
    TRemoteHeader* io8868 = nullptr;
    // kept for Dm8936
    TRemoteHeader *io8936 = nullptr, *io8936Veh = nullptr, *io8936Cars = nullptr;
    // kept for Dm8941
    TRemoteHeader *io8941 = nullptr, *io8941Sch = nullptr;
    // kept for Dm8949
    TRemoteHeader *io8949Input = nullptr, *io8949 = nullptr, *io8949Sales = nullptr;
    // kept for Dm3800
    TRemoteHeader* io8994 = nullptr;
    // kept for Dm8995
    TRemoteHeader *ioQBI = nullptr, *ioQBISch = nullptr;
    // kept for DmSchK1
    TRemoteHeader *ioPSK1 = nullptr, *ioETK1 = nullptr;
    // "PgZ1$"
    TSimpleHeader* ioPgZ1 = nullptr;
    TCalcElement *cePgZ1InvestIncOvr = nullptr, *cePgZ1Gaming = nullptr, *cePgZ1SalariesOvr = nullptr,
        *cePgZ1ProfFeesOvr = nullptr, *cePgZ1RentOvr = nullptr, *cePgZ1Print = nullptr, *cePgZ1OtherExp = nullptr,
        *cePgZ1BegCashOvr = nullptr, *cePgZ1EndCashOvr = nullptr, *cePgZ1BegLandOvr = nullptr,
        *cePgZ1EndLandOvr = nullptr, *cePgZ1BegOtherOvr = nullptr, *cePgZ1EndOther = nullptr,
        *cePgZ1BegLiabOvr = nullptr, *cePgZ1EndLiab = nullptr,
        *ccPg1TotContOvr = nullptr, *cePg1OtherRevOvr = nullptr;
    TEmbeddedSchHeader* ioEZOthRevenue = nullptr;  // "OTHREVENUE$"
    TCalcSchedule* soEZOthRevenue = nullptr;
    // "PgZ2$"
    TSimpleHeader* ioPgZ2 = nullptr;
    TCalcElement *cePgZ2UBI1000 = nullptr, *cePgZ2UBI1000Yes = nullptr, *cePgZ2Loans = nullptr,
        *cePgZ3ForBank = nullptr, *cePgZ3ForBankCountry = nullptr, *cePgZ3ForOffice = nullptr,
        *cePgZ3ForOffCountry = nullptr, *ceezTransToNonchar = nullptr, *ceezNonchar527 = nullptr,
        *ceezNoEmployees = nullptr, *ceezNoContractors = nullptr, *ceEZ3Tanning = nullptr, *ceEZ3Form720 = nullptr,
        *cePgZ3UBI1000NeedSchC = nullptr;
    TEmbeddedSchHeader* ioKeyEmpEZ = nullptr;  // "KEYEMPEZ$"
    TCalcSchedule* soKeyEmpEZ = nullptr;
    TEmbeddedSchHeader* ioFormerKeyEmp = nullptr;  // "FormerKeyEmp$"
    TCalcSchedule* soFormerKeyEmp = nullptr;
    // kept for DmFed
    TRemoteHeader* ioEFile = nullptr;
    // kept for DmCommon
    TRemoteHeader* ioBankXML = nullptr;
    // kept for DmFed
    TRemoteHeader *ioPDFFiles = nullptr, *ioTransHistory = nullptr, *ioNotes = nullptr;
    // "MISC$"
    TSimpleHeader* ioMisc = nullptr;
    TCalcElement *ceKEoption1 = nullptr, *ce990TEFilePayDate = nullptr;
    // "Y" once a return of year 2021 has had the investment-income deduction
    // tables of its 990-T converted from the old layout: they are cleared
    // once, never again. Added at the end of the record, so older files read
    // as not converted and older builds carry the position through.
    TCalcElement* ceInvIncDeducsConverted = nullptr;
    // "PRNTBILL$"
    TOneLineHeader* ioBill = nullptr;
    TCalcElement* ceBill = nullptr;
    // "EFILESIGN$": the federal forms' e-file signature record
    TRemoteHeader* ioEFileSign = nullptr;

protected:
    void InitializeCalcComponent() override;

private:
    void MoveOldFunctionalExpenseAnswers();
    void ClearOldInvestmentDeductions();
    void Convert990TOldLayout();

    void CreateCalculators();
    void FreeCalculators();
    // The neighbours' steps, or the least each would do without its module.
    void Depreciation990T();
    void SchD6to10();
    void RunSchC();
    void CalcRevenue();
    void CalcBalSheets();
    void CalcSummary();
    // The functional-expense grid's cell; the grid always has its four rows
    // once the functional expenses have been totalled.
    ICalcElement* FuncExp(int row, QStringView field) const;

    int FReturnYear = 0;
};

// The one main data module while it lives.
extern TDmNClc* DmNClc;
