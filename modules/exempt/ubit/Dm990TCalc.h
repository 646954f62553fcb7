#pragma once
// The 990-T data module: the records of the unrelated business income return
// and its 990-W worksheet. It stores nothing itself: the 990 data file keeps
// every record below through a remote record of the main data module, so the
// 990-T is loaded, saved and backed up with the 990 return.
//
// So far this is the tree, as the data file and the repairs after loading
// need it, and the depreciation of page 1; the rest of the computation,
// printing and pages come with their own units.

#include "host/runtime/calc/DataModule.h"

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

    // Page 1's depreciation and amortization, computed and never stored: the
    // Form 4562 figures of the register's assets (Clc) and of the forms the
    // preparer filled in (Man), and the figure the page uses: the
    // preparer's override, else the manual figure, else the calculated one.
    TCalcElement *ceT1DeprecClc = nullptr, *ceT1DeprecMan = nullptr, *ceT1Deprec = nullptr,
        *ceT1AmortClc = nullptr, *ceT1AmortMan = nullptr, *ceT1Amort = nullptr;
    // The 990-T's totals the 990 reads (whether the 990-T has figures, its
    // tax on the e-file copies), computed and never stored; empty until the
    // 990-T computation fills them.
    TCalcElement *ceT1AllUnrelated = nullptr, *ceT2SubTot = nullptr, *ceT2TotTax = nullptr,
        *ceT2Payments = nullptr;

    // "PgT2$": page-2 entries
    TSimpleHeader* ioPgT2 = nullptr;
    TCalcElement *ceT2AltMin = nullptr, *ceT2ForTaxCred = nullptr, *ceT2OthCred = nullptr,
        *ceT2NonCompFacil = nullptr, *ceT2965TaxLiab = nullptr, *ceT2PriorMinTaxOvr = nullptr,
        *ceT2PriorOverPayment = nullptr, *ceT2ForeignWH = nullptr, *ceT2BackupWH = nullptr, *ceT2Credited = nullptr,
        *ceT2ForAcct = nullptr, *ceT2ForCountry = nullptr, *ceT2ForTrust = nullptr, *ceT2Exempt = nullptr,
        *ceT24255 = nullptr, *ceT28611 = nullptr, *ceT28697 = nullptr, *ceT28866 = nullptr, *ceT2OtherCred = nullptr,
        *ceT2ProxyTax = nullptr, *ceT22439 = nullptr, *ceT24136Ovr = nullptr, *ceT2SmallEmpHIovr = nullptr;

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

    // "FORM990W$"
    TSimpleHeader* io990W = nullptr;
    TCalcElement *ceWTaxableInc = nullptr, *ceWAltMin = nullptr, *ceWEstTaxCred = nullptr, *ceWOthTaxes = nullptr,
        *ceWFuelCredit = nullptr, *ceWPriorTax = nullptr, *ceWInstAOvr = nullptr, *ceWInstBOvr = nullptr,
        *ceWInstCOvr = nullptr, *ceWInstDOvr = nullptr;

    // Page 1's depreciation and amortization from the federal Form 4562
    // module, and the depreciation of the 990's statement of functional
    // expenses (the main data module's, reached by calc path): its
    // calculated and manual figures and the figure column (A) shows.
    // Without figures the elements stay empty, not 0. Overrides are only read.
    void Calc4562ForPage1990T();

    // The 990-T's figures for one row of the Form 8868 extensions grid
    // (Dm8868): the 990-T's own row gets its total tax and the prior year's
    // overpayment in its calculated columns; other returns' rows carry none.
    // The preparer's overrides are never touched.
    void Get8868ReturnValuesRec(int row);

protected:
    void InitializeCalcComponent() override;
};

// The one 990-T data module while it lives.
extern TDm990T* Dm990T;
