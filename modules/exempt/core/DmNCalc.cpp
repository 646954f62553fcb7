/*
 * Keeps an exempt-organization return as one calculation tree and drives its loading, saving, year
 * repairs and recalculation. The constructor builds the tree of loose headers and df990 file
 * records, then creates the table calculators on the tables that the tree has just bound. LoadF
 * empties the tree and reads the data entry from the client archive in memory, or starts an empty
 * client, then runs the registered after-load steps and the repairs chosen by return year. SaveF
 * queues letters and, when the return changed, the encrypted data entry, and writes the archive.
 * RecalcAll and CalculateAllSchedules call neighbouring schedule and 990-T modules through the
 * optional functions in Neighbours, which are skipped or replaced by this module's own figures
 * when unset. The first instance constructed is published through the global DmNClc pointer.
 */
#include "modules/exempt/core/DmNCalc.h"

#include "host/app/Package.h"
#include "host/app/PrmFile.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcFileBytes.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace CalcDef;

// Set by the first TDmNClc constructed and cleared only by that same instance's destructor. A
// later instance never replaces it, and it is null again once the publishing instance is gone.
TDmNClc* DmNClc = nullptr;

// The tree names each element after the member it binds, so the two cannot drift apart.
#define EL(name) El(QStringLiteral(#name), &name)

namespace {

// Every use of the host's tax interface in this file goes through here, so a missing TaxApi
// surfaces as an Exception that names what the data file needs.
TTaxInterface& Api()
{
    if (!TaxApi)
        throw Exception(u"The exempt-organization data file needs the application object."_s);
    return *TaxApi;
}

// The same guard for the client archive object ClZip; LoadF, SaveF and UnZipFile reach the archive
// only through it.
TClientZipFile& Archive()
{
    if (!ClZip)
        throw Exception(u"The exempt-organization data file needs the client archive."_s);
    return *ClZip;
}


// The data file's entry in the archive: the file-name part of "ACMEFOUN24N".
QString DataEntryOf(const QString& dataFile) { return QFileInfo(dataFile).fileName(); }

// "24" of "ACMEFOUN24N".
QString YearOf(const QString& dataFile) { return dataFile.size() >= 3 ? dataFile.mid(dataFile.size() - 3, 2) : QString(); }

// The table of another module that one of this file's remote records keeps;
// none while that module is not loaded.
TCalcSchedule* KeptTable(TRemoteHeader* remote)
{
    // A missing target and a target of another kind, such as a simple record, both give null, so
    // callers test a single pointer. The Kind check is what allows the static_cast below.
    TCalcHeader* target = remote->Target();
    if (!target || target->Kind() != TCalcKind::EmbeddedSchHeader)
        return nullptr;
    return static_cast<TEmbeddedSchHeader*>(target)->Schedule();
}

// A row's nested table by the name of its column.
TCalcSchedule* NestedOf(TCalcSchedule* table, int row, QStringView name)
{
    // Goes from the column name to its column index, then to the nested ordinal among the table's
    // nested columns, then to that row's embedded table. For example, soInvInc on row 2 of the
    // activities table gives row 2's investments.
    return table->GetEmbSch(row, table->Def().NestedOrdinal(table->ColumnIndex(name)));
}

// Looks up a row's cell by column name, so the repairs below read in terms of the column names of
// the other module's tables.
ICalcElement* Cell(TCalcSchedule* table, int row, QStringView column) { return table->GetSchItem(row, column); }

}  // namespace

TDmNClc::TDmNClc() : TControlledDataModule(u"DmNClc"_s)
{
    // The tree is built before the calculators because each calculator is handed a schedule
    // pointer such as soAssetSales, and Build fills those pointers in through the addresses given
    // in the tree. In the other order the calculators would receive pointers Build had not yet
    // set.
    InitializeCalcComponent();
    CreateCalculators();
    if (!DmNClc)
        DmNClc = this;
}

TDmNClc::~TDmNClc()
{
    // The global is cleared before the calculators are freed, and only if this instance published
    // it, so destroying a second instance leaves the first one reachable.
    if (DmNClc == this)
        DmNClc = nullptr;
    FreeCalculators();
}

// Two calculator shapes are built: those given the module as well as their table, and TclcSimple,
// given the table alone. csOthExp and csOthFees are the same type working on different tables.
void TDmNClc::CreateCalculators()
{
    csAssetSales = new TclcAssetSales(*this, soAssetSales);
    csOthChanges = new TclcSimple(soOthChanges);
    csGrantAlloc = new TclcGrantAlloc(*this, soGrantAlloc);
    csOthExp = new TclcOthExp(*this, soOthExp);
    csOthFees = new TclcOthExp(*this, soOthFees);
    csOthPrgSrv = new TclcOthPrgSrv(*this, soOthPrgSrv);
    csOthAss = new TclcSimple(soOthAss);
    csOthLiab = new TclcSimple(soOthLiab);
    csEZOthRevenue = new TclcSimple(soEZOthRevenue);
    csEmpComp = new TclcEmpComp(*this, soEmpComp);
    csContractor = new TclcContractor(*this, soContractor);
    csPrgSrvRev = new TclcBusCodeRevenue(*this, soPrgSrvRev);
    csMiscRev = new TclcBusCodeRevenue(*this, soMiscRev);
    csFuncExp = new TclcFuncExp(*this, soFuncExp);
    cspsaExemptPurpose = new TclcpsaExemptPurpose(*this, sopsaExemptPurpose);
    csSchDOthLiab = new TclcSimple(soOthLiab);
}

void TDmNClc::FreeCalculators()
{
    // Takes each pointer by reference, so it is both deleted and nulled; a repeated
    // FreeCalculators then deletes null pointers, which does nothing. The auto parameter lets one
    // lambda serve every calculator type.
    const auto free = [](auto*& calculator) {
        delete calculator;
        calculator = nullptr;
    };
    free(csAssetSales);
    free(csOthChanges);
    free(csGrantAlloc);
    free(csOthExp);
    free(csOthFees);
    free(csOthPrgSrv);
    free(csOthAss);
    free(csOthLiab);
    free(csEZOthRevenue);
    free(csEmpComp);
    free(csContractor);
    free(csPrgSrvRev);
    free(csMiscRev);
    free(csFuncExp);
    free(cspsaExemptPurpose);
    free(csSchDOthLiab);
}

void TDmNClc::InitializeCalcComponent()
{
    // Declares the whole tree in one nested call. The two Nul branches sit outside the df990 File
    // node. Inside it, Simple and OneLine records hold single elements, and Table records bind a
    // record header and a schedule and name their columns. Nested columns carry a table per row,
    // and Remote and RemoteBlock records name another module and its header. A null address, as
    // for io1116List or io4136Fuel, keeps no member here. The repairs below find the nested tables
    // of other modules by column name, so a renamed column there stops their lookups matching.
    CalcLayer->Build({
        Nul(u"Loose_Headers"_s, {
            Group(u"ioPg1Clc"_s, &ioPg1Clc, {EL(ceFYBegin), EL(ceFYEnd), EL(cePg1FYBegin), EL(cePg1FyEndMo),
                EL(cePg1FYEndYr), EL(ccPg1NetFromSales), EL(ccPg1CostSec), EL(ccPg1CostOther), EL(ccPg1NetFromInven),
                EL(cePg1OtherRevClc), EL(cePg1OtherRev), EL(ccPg1ExcessDeficit), EL(ccPg1NetBeg), EL(ccPg1Changes),
                EL(ccPg1NetEnd)}),
            Limbo(u"ioSummaryClc"_s, &ioSummaryClc, {EL(ceSumInvInc), EL(ceSumOthRevenue), EL(ceSumTotRevenue),
                EL(ceSumTotRevenuePrior), EL(ceSumGrants), EL(ceSumMemBenefits), EL(ceSumSalaries), EL(ceSumPF),
                EL(ceSumC3FRExpense), EL(ceSumOthExp), EL(ceSumTotExp), EL(ceSumRevLessExp), EL(ceSumTotExpPrior),
                EL(ceSumRevLessExpPrior)}),
            Group(u"ioPg2Clc"_s, &ioPg2Clc, {EL(ce2IIGrantsA), EL(ce2IIMemberBeneA), EL(cepsaExemptPurposeTotExp),
                EL(cepsaExemptPurposeTotGrt), EL(cepsaExemptPurposeTotRev), EL(cepsaExemptPurpose),
                EL(cepsaExemptPurBal), EL(cc2IIIGrantsE), EL(cc2IIIExpensesE), EL(cc2IIITotExp)}),
            Group(u"ioPg3Clc"_s, &ioPg3Clc, {EL(cc3IVNetPlARB), EL(cc3IVNetARB), EL(cc3IVNetNotesARB),
                EL(cc3IVOfficersARB), EL(cc3IVNetFAB), EL(cc3IVSecuritiesOthB), EL(cc3IVOtherAssetsB),
                EL(cc3IVTotAssetsA), EL(cc3IVTotAssetsB), EL(cc3IVOfficerLoansB), EL(cc3IVOtherLiabB),
                EL(cc3IVTotLiabA), EL(cc3IVTotLiabB), EL(cc3IVNetAssetsA), EL(cc3IVNetAssetsB),
                EL(cc3IVTotLiabFundA), EL(cc3IVTotLiabFundB), EL(cc3IVToBalA), EL(cc3IVToBalB)}),
            Group(u"ioLooseDeprClc"_s, &ioLooseDeprClc, {EL(ccDeprClc), EL(ceDeprMan)}),
            Group(u"ioPgZ1Clc"_s, &ioPgZ1Clc, {EL(cePgZ1GrossOther), EL(cePgZ1CostOther), EL(cePgZ1TotRev),
                EL(cePgZ1TotExp), EL(cePgZ1BegAssets), EL(cePgZ1BegNet), EL(cePgZ1EndAssets), EL(cePgZ1EndNet),
                EL(cePgZ1Needed), EL(cePgZ1TotLines), EL(ceGEVTotalGaming), EL(ccPg1TotContClc),
                EL(cePg1PrgSrvRevClc), EL(cePgZ1InvestIncClc), EL(cePg1GrossInvenClc), EL(cePg1GrossCGSClc),
                EL(ccPg1TotCont), EL(cePg1PrgSrvRev), EL(cePgZ1InvestInc), EL(cePg1GrossInven), EL(cePg1GrossCGS),
                EL(cePgZ1SalariesClc),
                EL(cePgZ1ProfFeesClc), EL(cePgZ1RentClc), EL(cePgZ1BegCashClc), EL(cePgZ1EndCashClc),
                EL(cePgZ1BegLandClc), EL(cePgZ1EndLandClc), EL(cePgZ1BegOtherClc), EL(cePgZ1BegLiabClc),
                EL(cePgZ1Salaries), EL(cePgZ1ProfFees), EL(cePgZ1Rent), EL(cePgZ1BegCash), EL(cePgZ1EndCash),
                EL(cePgZ1BegLand), EL(cePgZ1EndLand), EL(cePgZ1BegOther), EL(cePgZ1BegLiab)}),
            Limbo(u"ioEmpCompClc"_s, &ioEmpCompClc, {EL(ceecTotComp), EL(ceecTotRelatedComp), EL(ceecTotOtherComp),
                EL(ceecOver100Gclc), EL(ceccOver100Gclc)}),
            Limbo(u"ioRevenueClc"_s, &ioRevenueClc, {EL(cecntNoncashClc), EL(cecntNoncash), EL(cecntTotal),
                EL(cepsrSchTot), EL(cepsrSchTotRl), EL(cepsrSchTotUn), EL(cepsrSchTotEx), EL(cepsrOtherEx),
                EL(cepsrTotal), EL(cepsrTotalRl), EL(cepsrTotalUn), EL(cepsrTotalEx), EL(cemrSchTot),
                EL(cemrSchTotRl), EL(cemrSchTotUn), EL(cemrSchTotEx), EL(cemrOtherEx), EL(cemrTotal),
                EL(cemrTotalRl), EL(cemrTotalUn), EL(cemrTotalEx), EL(cervInvIncEx), EL(cervExemptBondsEx),
                EL(cervRoyaltiesEx), EL(cervRentsR), EL(cervRentsP), EL(cervRents), EL(cervRentsEx),
                EL(cervAssetGainS), EL(cervAssetGainO), EL(cervAssetGain), EL(cervAssetGainEx), EL(cervFundRaising),
                EL(cervFundRaisingEx), EL(cervGaming), EL(cervGamingEx), EL(cervInven), EL(cervInvenEx),
                EL(cervTotal), EL(cervTotalRl), EL(cervTotalUn), EL(cervTotalEx), EL(ceGrossReceiptsClc)}),
            Limbo(u"ioNetAssets"_s, &ioNetAssets, {EL(ceNARevLessExpense), EL(ceNATotal), EL(ceNAtoBalance)}),
            Limbo(u"ioSchGClc"_s, &ioSchGClc, {EL(ceTotGrossRcpt), EL(ceTotAmtToCntr), EL(ceTotNetToOrg),
                EL(ceTotTop10Count), EL(ceGEVTotalRevenue), EL(ceGEVTotalExpense), EL(ceGEVNetIncome)}),
            Limbo(u"ioSchJClc"_s, &ioSchJClc, {}),
        }),
        Nul(u"Loose_Elements"_s, {EL(ceGenGrossRecAvg), EL(ccMemBeneTot), EL(ceHasReturn), EL(ceOthRevTot),
            EL(ceEmailingReturns)}),
        File(u"df990"_s, &df990, {
            Simple(u"NGENSCRN$"_s, u"ioGen"_s, &ioGen, {EL(ceGenName), EL(ceGenAddr), EL(ceUseHurricaneDueDate),
                EL(ceGenEIN), EL(ceGenPhone), EL(ceGenMeth), EL(ceGenMethOther), EL(ceGenShort), EL(ceGenAddrChg),
                EL(ceGenNameChg), EL(ceGenInitRet), EL(ceGenFinalRet), EL(ceGenAmendRet), EL(ceGenAppPend),
                EL(ceGenWebSite), EL(ceGenOrgType), EL(ceGenRecTest), EL(ceGenRecFile), EL(ceGenNoData),
                EL(ceGenGroupRet), EL(ce990NQualifies), EL(ceGenAffilIncl), EL(ceGenAcctPeriodApprvd), EL(ceGen4Gen),
                EL(ceGenSchB), EL(ceGenPrepSSN), EL(ceGenSelfEmployed), EL(cePrmFileOvr), EL(ceGenIRSDiscuss),
                EL(ceGenReturnType), EL(ceGenGrossRec1), EL(ceGenGrossRec2), EL(ceGenGrossRec3),
                EL(ceGenForeignProvince), EL(ceGenForeignCountry), EL(ceGenForeignZip), Reusable(), EL(ceGenName2),
                EL(ceFirstTime), EL(ceFile990EZ), EL(ceGenCity), EL(ceGenState), EL(ceGenZip), EL(ceGenExemptStatus),
                EL(ceGenYearOfFormation), EL(ceGenOfficer), EL(ceGenOfficerAddress), EL(ceGenOfficerCity),
                EL(ceGenOfficerState), EL(ceGenOfficerZip), EL(ceGenOrgTypeOtherType), EL(ceGenDomicileState),
                EL(ceGenDomicileCountry), EL(ceGenStateOrCountry), EL(ceGenSigningOfficer),
                EL(ceGenSigningOfficerTitle), EL(ceGenOfficerProvince), EL(ceGenOfficerCountry),
                EL(ceGenOfficerForZip)}),
            Table(u"AFFILIATES$"_s, u"ioAffiliates"_s, &ioAffiliates, u"soAffiliates"_s, &soAffiliates,
                  {Col(u"Name"_s), Col(u"FEIN"_s), Col(u"Address"_s), Col(u"City"_s), Col(u"State"_s), Col(u"Zip"_s),
                      Col(u"Province"_s), Col(u"Country"_s), Col(u"ForZip"_s)}),
            Simple(u"PG1$"_s, u"ioPg1Old"_s, &ioPg1Old, {EL(ceFuncExpSOP982), EL(ceFuncExpEducCampaign), Reusable(4),
                EL(cePg1PrgSrvRevOvr), EL(cePg1MemberDues), Reusable(6), EL(cePg1GrossSpecCont), EL(cePg1GrossSpec),
                EL(cePg1ExpSpec), EL(cePg1NetFromSpec), EL(cePg1GrossInvenOvr), EL(cePg1GrossCGSOvr), Reusable(4),
                EL(ceSumC3FRExpenseOvr)}),
            Simple(u"Pg2II$"_s, u"ioFuncExpenseOld"_s, &ioFuncExpenseOld, {Reusable(84), EL(ce2IISOP982),
                EL(ce2IIEducCmpg)}),
            Simple(u"Pg2III$"_s, u"ioPg2III"_s, &ioPg2III, {EL(ce2IIIExemptPurpose), EL(ce2IIIPurposeA1),
                EL(ce2IIIPurposeA2), EL(ce2IIIPurposeA3), EL(ce2IIIGrantsA), EL(ce2IIIExpensesA),
                EL(ce2IIIPurposeB1), EL(ce2IIIPurposeB2), EL(ce2IIIPurposeB3), EL(ce2IIIGrantsB),
                EL(ce2IIIExpensesB), EL(ce2IIIPurposeC1), EL(ce2IIIPurposeC2), EL(ce2IIIPurposeC3),
                EL(ce2IIIGrantsC), EL(ce2IIIExpensesC), EL(ce2IIIPurposeD1), EL(ce2IIIPurposeD2),
                EL(ce2IIIPurposeD3), EL(ce2IIIGrantsD), EL(ce2IIIExpensesD), EL(ce2IIIForGrantsA),
                EL(ce2IIIForGrantsB), EL(ce2IIIForGrantsC), EL(ce2IIIForGrantsD), EL(ce2IIIForGrantsE),
                EL(ceEZUseMissionStmt)}),
            Simple(u"Pg3IV$"_s, u"ioBalSheets"_s, &ioBalSheets, {EL(ce3IVCashA), EL(ce3IVSavingsA), EL(ce3IVNetARA),
                EL(ce3IVNetPlARA), EL(ce3IVGrantsARA), EL(ce3IVOfficersARA), EL(ce3IVNetNotesARA), EL(ce3IVInvenA),
                EL(ce3IVPrepaidA), EL(ce3IVSecuritiesA), Reusable(2), EL(ce3IVNetFAA), EL(ce3IVOtherAssetsA),
                EL(ce3IVAcctsPayableA), EL(ce3IVGrantsPayableA), EL(ce3IVDefRevA), EL(ce3IVOfficerLoansA),
                EL(ce3IVBondLiabA), EL(ce3IVNotesPayableA), EL(ce3IVOtherLiabA), EL(ce3IVUnrestrictedA),
                EL(ce3IVTempRestrictA), EL(ce3IVPermRestrictA), EL(ce3IVStockA), EL(ce3IVPaidInSurplusA),
                EL(ce3IVRetainedEarningsA), EL(ce3IVCashB), EL(ce3IVSavingsB), EL(ce3IVAR), EL(ce3IVARAllow),
                EL(ce3IVPlAR), EL(ce3IVPlARAllow), EL(ce3IVGrantsARB), EL(ce3IVNotesAR), EL(ce3IVNotesARAllow),
                EL(ce3IVInvenB), EL(ce3IVPrepaidB), EL(ce3IVFAInvest), EL(ce3IVFAInvestAccumDepr), EL(ce3IVFA),
                EL(ce3IVFAAccumDepr), EL(ce3IVAcctsPayableB), EL(ce3IVGrantsPayableB), EL(ce3IVDefRevB),
                EL(ce3IVUnrestrictedB), EL(ce3IVTempRestrictB), EL(ce3IVPermRestrictB), EL(ce3IVStockB),
                EL(ce3IVPaidInSurplusB), EL(ce3IVRetainedEarningsB), EL(ce3IVSFAS117), EL(ce3IVOffRec),
                EL(ce3IVOffAdv), EL(ce3IVCU), EL(ce3IVSship), EL(ce3IVNormal), EL(ce3IVInvSecValue),
                EL(ce3IVInvOthValue), EL(ce3IVDisqualARA), EL(ce3IVInvOthSecValue), EL(ce3IVSecuritiesOthA),
                EL(cc3IVSecuritiesB), EL(cebsProgRelA), EL(cebsProgRelB), EL(cebsIntangA), EL(cebsIntangB),
                EL(cebsEscrowA), EL(cebsEscrowB), EL(cebsUnsecNotesA), EL(cebsUnsecNotesB), EL(cebsDisqualB),
                EL(cebsNotesPayableB), EL(cebsBondLiabB), EL(cebsNetwoDonorA), EL(cebsNetwoDonorB),
                EL(cebsNetwDonorA), EL(cebsNetwDonorB)}),
            Simple(u"Pg5$"_s, u"ioPg5Old"_s, &ioPg5Old, {EL(ce5IRSActivity), EL(ce5DocChanges), Reusable(2),
                EL(ce5Liquidation), Reusable(3), EL(ce5PoliticalExp), EL(ce5File1120POL), Reusable(5),
                EL(ce5StmtNotTax), Reusable(8), EL(ce5InitFees), EL(ce5GrossPubUse), Reusable(3), EL(ce54911Tax),
                EL(ce54912Tax), EL(ce54955Tax), EL(ce5ExcessBeneTrans), Reusable(2), EL(ce5States), Reusable(),
                EL(ce5HasBooksName), EL(ce5HasBooksPhone), EL(ce5HasBooksAt), EL(ce5HasBooksZip), EL(ce5CharTrust),
                EL(ce5TaxExemptInt), Reusable(5), EL(ceForAcctName), Reusable(3), EL(ce5prohibTransac), Reusable(),
                EL(ce5HasBooksProvince), EL(ce5HasBooksCountry), EL(ce5HasBooksForZip), EL(ce5HasBooksTypeOfName),
                EL(ce5HasBooksCity), EL(ce5HasBooksState)}),
            Table(u"AssetSales$"_s, u"ioAssetSales"_s, &ioAssetSales, u"soAssetSales"_s, &soAssetSales,
                  {Col(u"Desc"_s), Col(u"AssetType"_s), Col(u"PubTrade"_s), Col(u"DateAcq"_s), Col(u"DateSold"_s),
                      Col(u"HowAcq"_s), Col(u"SoldTo"_s), Col(u"HowBasis"_s), Col(u"Price"_s), Col(u"Cost"_s),
                      Col(u"Depr"_s), Col(u"Exp"_s), Col(u"Gain"_s), Col(u"IncomeType"_s), Col(u"BsnsCode"_s),
                      Col(u"ExclCode"_s)}),
            Table(u"GrantAlloc$"_s, u"ioGrantAlloc"_s, &ioGrantAlloc, u"soGrantAlloc"_s, &soGrantAlloc,
                  {Col(u"DonorAdvised"_s), Col(u"PaidByExt"_s), Col(u"Class"_s), Col(u"Name"_s), Col(u"Addr1"_s),
                      Col(u"Addr2"_s), Col(u"Amount"_s), Col(u"Relation"_s), Col(u"NonCash"_s), Col(u"NCDesc"_s),
                      Col(u"NCBook"_s), Col(u"NCBookHow"_s), Col(u"NCFMV"_s), Col(u"NCFMVHow"_s), Col(u"NCDate"_s),
                      Col(u"ForeignGrant"_s)}),
            Simple(u"OtherRev$"_s, u"ioOtherRev"_s, &ioOtherRev, {EL(ceOthRevDesc1), EL(ceOthRevA1), EL(ceOthRevB1),
                EL(ceOthRevC1), EL(ceOthRevD1), EL(ceOthRevE1), EL(ceOthRevDesc2), EL(ceOthRevA2), EL(ceOthRevB2),
                EL(ceOthRevC2), EL(ceOthRevD2), EL(ceOthRevE2), EL(ceOthRevDesc3), EL(ceOthRevA3), EL(ceOthRevB3),
                EL(ceOthRevC3), EL(ceOthRevD3), EL(ceOthRevE3), EL(ceOthRevDesc4), EL(ceOthRevA4), EL(ceOthRevB4),
                EL(ceOthRevC4), EL(ceOthRevD4), EL(ceOthRevE4), EL(ceOthRevDesc5), EL(ceOthRevA5), EL(ceOthRevB5),
                EL(ceOthRevC5), EL(ceOthRevD5), EL(ceOthRevE5)}),
            Simple(u"MemBene$"_s, u"ioMemBene"_s, &ioMemBene, {EL(ceMemBeneDeath), EL(ceMemBeneUnemploy),
                EL(ceMemBeneDesc1), EL(ceMemBeneAmount1), EL(ceMemBeneDesc2), EL(ceMemBeneAmount2),
                EL(ceMemBeneDesc3), EL(ceMemBeneAmount3)}),
            Simple(u"Depr$"_s, u"ioDepr"_s, &ioDepr, {Reusable(), EL(ceDeprOvr)}),
            Table(u"OthChanges$"_s, u"ioOthChanges"_s, &ioOthChanges, u"soOthChanges"_s, &soOthChanges,
                  {Col(u"Description"_s), Col(u"Amount"_s)}),
            Table(u"OthExp$"_s, u"ioOthExp"_s, &ioOthExp, u"soOthExp"_s, &soOthExp,
                  {Col(u"Desc"_s), Col(u"Total"_s), Col(u"PrgSrv"_s), Col(u"Mgt"_s), Col(u"FundRaise"_s)}),
            Table(u"OTHFEES$"_s, u"ioOthFees"_s, &ioOthFees, u"soOthFees"_s, &soOthFees,
                  {Col(u"Desc"_s), Col(u"Total"_s), Col(u"PrgSrv"_s), Col(u"Mgt"_s), Col(u"FundRaise"_s)}),
            Table(u"OthPrgSrv$"_s, u"ioOthPrgSrv"_s, &ioOthPrgSrv, u"soOthPrgSrv"_s, &soOthPrgSrv,
                  {Col(u"Desc"_s), Col(u"Grants"_s), Col(u"Exp"_s)}),
            Table(u"OthAss$"_s, u"ioOthAss"_s, &ioOthAss, u"soOthAss"_s, &soOthAss,
                  {Col(u"Description"_s), Col(u"Amount"_s)}),
            Table(u"OthLiab$"_s, u"ioOthLiab"_s, &ioOthLiab, u"soOthLiab"_s, &soOthLiab,
                  {Col(u"Description"_s), Col(u"Amount"_s)}),
            Simple(u"PRGSRVACCOM$"_s, u"ioPrgSrvAccom"_s, &ioPrgSrvAccom, {EL(cepsaNewProgramServices),
                EL(cepsaSignificantChanges)}),
            Table(u"PSAEXEMPTPURPOSE$"_s, u"io990psaExemptPurpose"_s, &io990psaExemptPurpose,
                  u"sopsaExemptPurpose"_s, &sopsaExemptPurpose,
                  {Col(u"Description"_s), Col(u"Code"_s), Col(u"Expense"_s), Col(u"Grants"_s), Col(u"Revenue"_s),
                      Col(u"Net"_s), Nested(u"soExplain"_s, nullptr, {Col(u"Line"_s)})}),
            Simple(u"PAGE1SUMMARY$"_s, u"ioSummary"_s, &ioSummary, {EL(ceSumDiscontinued), EL(ceSumNumVolunteers),
                EL(ceSum990TIncome), EL(ceSumContribPrior), EL(ceSumPSRprior), EL(ceSumInvIncPrior),
                EL(ceSumOthRevPrior), EL(ceSumGrantsPrior), EL(ceSumMemBenefitsPrior), EL(ceSumSalariesPrior),
                EL(ceSumPFprior), EL(ceSumOthExpPrior)}),
            Simple(u"REQUIREDSCHEDULES$"_s, u"ioRequiredSchedules"_s, &ioRequiredSchedules, {EL(cersIsC3or4947),
                EL(cersSchBrequired), EL(cersCampaign), EL(cersLobby), EL(cersSec6033), EL(cersDonorAdvised),
                EL(cersEasement), EL(cersArtCollection), EL(cersCreditRepair), EL(cersQuasiEndowments),
                EL(cersSchDBig), EL(cersGAAP), EL(cersSchool), EL(cersForeignOffice), EL(cersForeignRevenue),
                EL(cersForeignOrg), EL(cersForeignInd), EL(cersFundraisingFE), EL(cersFundraisingRV),
                EL(cersGamingRV), EL(cersHospital), EL(cersGovtGrantsFE), EL(cersGrantsToIndFE), EL(cersEmpComp),
                EL(cersExemptBonds), EL(cersInvestBonds), EL(cersEscrow), EL(cersOnBehalfOf),
                EL(cersExcessBenefitCurrent), EL(cersExcessBenefitPrior), EL(cersLoanOutstanding),
                EL(cersGrantToOfficer), EL(cersBusRelationship), EL(cersFamilyBus), EL(cersOnRelatedBoard),
                EL(cersNonCash), EL(cersArtContributions), EL(cersOrgTerminated), EL(cersSellOffAssets),
                EL(cersReg301), EL(cersRelatedToExemptEnt), EL(cersControlledEntity), EL(cersExemptNonChar),
                EL(cersTaxedAsPship), EL(cersConsolFiler), EL(iorsConsolFiler), EL(cersSchOExplanations),
                EL(cerscbLandBE), EL(cerscbInvOthrSec), EL(cerscbInvProgRel), EL(cerscbOthrAsset),
                EL(cerscbOthrLiab), EL(cerscbFIN48), EL(cersControlledEntityPymt), EL(cersHospitalFinan)}),
            Simple(u"IRSFILINGS$"_s, u"ioIRSFilings"_s, &ioIRSFilings, {EL(ceif1096Emp), EL(ceifW2GEmp),
                EL(ceifBackupWH), EL(ceifW2Emp), EL(ceifFiledEmploymentReturns), EL(ceifUnrelatedBusIncome),
                EL(ceifFiled990ThisYear), EL(ceifForeignAuthority), EL(ceifForeignCountry), EL(ceifProhibTaxShelter),
                EL(ceifProhibOrgNotified), EL(ceif8886T), EL(ceifNonDeducContrib), EL(ceifStateNonDeduc),
                EL(ceifGoodsAndServices), EL(ceifDonorNotified), EL(ceifForm8282), EL(ceifNumOf8282s),
                EL(ceifReceiveFundsPBF), EL(ceifPayForPBF), EL(ceifForm8899), EL(ceifForm1098C),
                EL(ceifExcessBuildingHoldings), EL(ceifExcessBusHoldings), EL(ceifAnyTaxableDist),
                EL(ceifDistToDonor), EL(ceifInitiationFees), EL(ceifGrossReceipts), EL(ceifGrossIncomeSH),
                EL(ceifGrossIncomeOther), EL(ceif990InLieuOf1041), EL(ceifExemptInterest), EL(ce990LicSts),
                EL(ce990LicStsRsrvAmt), EL(ce990LicStsRsrvOnHand), EL(ce990IndoorTan), EL(ce990IndoorTan720),
                EL(ce990part5SchOcb), EL(ce9904960Tax), EL(ce9904968Excise), EL(ce990Sec4951)}),
            Simple(u"GOVERNINGBODY$"_s, u"ioGoverningBody"_s, &ioGoverningBody, {EL(cegvVotingMembers),
                EL(cegvIndependentVoters), EL(cegvOfficerRelationship), EL(cegvOffRespOutsourced),
                EL(cegvOrgDocumentChanges), EL(cegvDiversionOfAssets), EL(cegvMembersOrSH), EL(cegvMembersCanElect),
                EL(cegvDecisSubjToApprov), EL(cegvRecordsOnGovBody), EL(cegvRecordsOnCommittee), EL(cegvHasAffil),
                EL(cegvHasAffilPolicy), EL(cegv990Reviewed), EL(cegvOfficerNotAtOffice), EL(ce990part6SchOcb)}),
            Simple(u"POLICY$"_s, u"ioPolicy"_s, &ioPolicy, {EL(ceplConflictOfInterest), EL(ceplAnnualEmpDisclosure),
                EL(ceplMonitorCompliance), EL(ceplWhistleblower), EL(ceplDocumentRetention),
                EL(ceplCEOsalaryReviewed), EL(ceplOffSalaryReviewed), EL(ceplJointVenture),
                EL(ceplJointVenturePolicy)}),
            Simple(u"DISCLOSURE$"_s, u"ioDisclosure"_s, &ioDisclosure, {EL(cedsHasMultipleStates),
                EL(cedsOwnWebsite), EL(cedsOtherWebsite), EL(cedsOnRequest), EL(cedsBooksName), EL(cedsBooksAddress),
                EL(cedsBooksCity), EL(cedsBooksState), EL(cedsBooksZip), EL(cedsBooksPhone), EL(cedsSingleState),
                EL(cedsMultipleStates), EL(cedsBooksTypeOfName), EL(cedsOther)}),
            Simple(u"EMPCOMPSIMPLE$"_s, u"ioEmpCompSimple"_s, &ioEmpCompSimple, {EL(ceecZeroCompensation),
                EL(ceecFormerOfficersListed), EL(ceecGT150G), EL(ceecPaidBothWays), EL(ceecOver100GOth),
                EL(ceccOver100GOth)}),
            Table(u"EMPCOMP$"_s, u"ioEmpComp"_s, &ioEmpComp, u"soEmpComp"_s, &soEmpComp,
                  {Col(u"TypeOfName"_s), Col(u"Name"_s), Col(u"Title"_s), Col(u"AvgHrs"_s), Col(u"RelOrgHrs"_s),
                      Col(u"Director"_s), Col(u"InstTrustee"_s), Col(u"Officer"_s), Col(u"KeyEmp"_s),
                      Col(u"BigBucks"_s), Col(u"Former"_s), Col(u"Comp"_s), Col(u"PrgSrvComp"_s), Col(u"MgtComp"_s),
                      Col(u"FundRsComp"_s), Col(u"RelatedComp"_s), Col(u"OtherComp"_s), Col(u"EZBenefits"_s),
                      Nested(u"soSchJ"_s, nullptr,
                             {Col(u"BaseOrg"_s), Col(u"BonusOrg"_s), Col(u"OtherOrg"_s), Col(u"W2TotalOrg"_s),
                              Col(u"DeferCompOrg"_s), Col(u"NonTaxBeneOrg"_s), Col(u"PrevOrg"_s),
                              Col(u"TotColsOrg"_s), Col(u"BaseRel"_s), Col(u"BonusRel"_s), Col(u"OtherRel"_s),
                              Col(u"W2TotalRel"_s), Col(u"DeferCompRel"_s), Col(u"NonTaxBeneRel"_s),
                              Col(u"PrevRel"_s), Col(u"TotColsRel"_s)})}),
            Table(u"CONTRACTORCOMP$"_s, u"ioContractorComp"_s, &ioContractorComp, u"soContractor"_s, &soContractor,
                  {Col(u"TypeOfName"_s), Col(u"Name"_s), Col(u"Address"_s), Col(u"City"_s), Col(u"State"_s),
                      Col(u"Zip"_s), Col(u"Services"_s), Col(u"Comp"_s), Col(u"OthComp"_s)}),
            Simple(u"CONTRIBUTIONS$"_s, u"ioContributions"_s, &ioContributions, {EL(ceCntFedCampaign),
                EL(cecntMemDues), EL(cecntFundraising), EL(cecntRelatedOrg), EL(cecntGovGrants), EL(cecntOther),
                EL(cecntNoncashOvr)}),
            Simple(u"REVENUE$"_s, u"ioRevenue"_s, &ioRevenue, {EL(cervInvInc), EL(cervExemptBonds),
                EL(cervRoyalties), EL(cervGrossRentsR), EL(cervGrossRentsP), EL(cervRentExpenseR),
                EL(cervRentExpenseP), EL(cervAssetSalesS), EL(cervAssetSalesO), EL(cervAssetCostS),
                EL(cervAssetCostO), EL(cervFundRaisingContribExempt), EL(cervFundRaisingGross),
                EL(cervFundRaisingExpense), EL(cervGamingGross), EL(cervGamingExpense), EL(cervInvenGross),
                EL(cervInvenExpense)}),
            Simple(u"BUSCODEREVENUE$"_s, u"ioRevenueByBusCode"_s, &ioRevenueByBusCode, {EL(cepsrOtherBusCode),
                EL(cemrOtherBusCode), EL(cepsrOther), EL(cemrOther), EL(cepsrOtherRl), EL(cemrOtherRl),
                EL(cepsrOtherUn), EL(cemrOtherUn)}),
            Simple(u"REVENUECOLUMNS$"_s, u"ioRevenueColumns"_s, &ioRevenueColumns, {EL(cervInvIncRl),
                EL(cervInvIncUn), EL(cervExemptBondsRl), EL(cervExemptBondsUn), EL(cervRoyaltiesRl),
                EL(cervRoyaltiesUn), EL(cervRentsRl), EL(cervRentsUn), EL(cervAssetGainRl), EL(cervAssetGainUn),
                EL(cervFundRaisingRl), EL(cervFundRaisingUn), EL(cervGamingRl), EL(cervGamingUn), EL(cervInvenRl),
                EL(cervInvenUn)}),
            Table(u"PROGRAMSERVICESSCH$"_s, u"ioProgServicesRevenueSch"_s, &ioProgServicesRevenueSch,
                  u"soPrgSrvRev"_s, &soPrgSrvRev,
                  {Col(u"Description"_s), Col(u"BusCode"_s), Col(u"Total"_s), Col(u"Rl"_s), Col(u"Un"_s),
                      Col(u"Ex"_s)}),
            Table(u"MISCREVENUE$"_s, u"ioMiscRevenue"_s, &ioMiscRevenue, u"soMiscRev"_s, &soMiscRev,
                  {Col(u"Description"_s), Col(u"BusCode"_s), Col(u"Total"_s), Col(u"Rl"_s), Col(u"Un"_s),
                      Col(u"Ex"_s)}),
            Simple(u"FINANCIALSTATEMENTS$"_s, u"ioFinancialStatements"_s, &ioFinancialStatements, {
                EL(cefsReviewedByAccountant), EL(cefsAuditedByAccountant), EL(cefsCommitteeOverseesAudit),
                EL(cefsAuditRequired), EL(cefsUnderwentAudit), EL(cefsIssuedBasis), EL(ceNAOtherChanges),
                EL(ceNetUnrealGL), EL(ceDonateSvcFac), EL(ceInvExp), EL(cePriorPerAdj), EL(cefsIssuedBasis2)}),
            Table(u"FUNCTIONALEXPENSE$"_s, u"ioFunctionalExpense"_s, &ioFunctionalExpense, u"soFuncExp"_s, &soFuncExp,
                  {Col(u"GrantsInUS"_s), Col(u"GrantsToInd"_s), Col(u"GrantsForeign"_s), Col(u"Benefits"_s),
                      Col(u"OfficerComp"_s), Col(u"DisqualComp"_s), Col(u"OtherSalaries"_s),
                      Col(u"PensionContrib"_s), Col(u"OtherBenefits"_s), Col(u"PayrollTax"_s),
                      Col(u"FeesForServices"_s), Col(u"Mgt"_s), Col(u"Legal"_s), Col(u"Accounting"_s),
                      Col(u"Lobbying"_s), Col(u"Fundraising"_s), Col(u"InvMgt"_s), Col(u"OtherFees"_s),
                      Col(u"Advertising"_s), Col(u"OfficeExpense"_s), Col(u"InformationTech"_s), Col(u"Royalties"_s),
                      Col(u"Occupancy"_s), Col(u"Travel"_s), Col(u"FedEmpTravel"_s), Col(u"Conferences"_s),
                      Col(u"Interest"_s), Col(u"AffiliatePayments"_s), Col(u"Depreciation"_s), Col(u"Insurance"_s),
                      Col(u"Other"_s), Col(u"Total"_s), Col(u"JointCosts"_s)}),
            Remote(u"SCHEDULEAPART1$"_s, u"ioSchAPart1"_s, &ioSchAPart1, u"Dm990SchA"_s, u"ioSchAPart1"_s),
            Remote(u"SCHEDULEAPART2$"_s, u"ioSchAPart2"_s, &ioSchAPart2, u"Dm990SchA"_s, u"ioSchAPart2"_s),
            Remote(u"SCHEDULEAPART3$"_s, u"ioSchAPart3"_s, &ioSchAPart3, u"Dm990SchA"_s, u"ioSchAPart3"_s),
            Remote(u"SCHASUPORGDLG$"_s, u"ioSchASupOrgDlg"_s, &ioSchASupOrgDlg, u"Dm990SchA"_s, u"ioSchASupOrgDlg"_s),
            Remote(u"SCHAOTHERINCOME170$"_s, u"ioSchAOtherIncome170"_s, &ioSchAOtherIncome170,
                   u"Dm990SchA"_s, u"ioSchAOtherIncome170"_s),
            Remote(u"SCHAOTHERINCOME590$"_s, u"ioSchAOtherIncome590"_s, &ioSchAOtherIncome590,
                   u"Dm990SchA"_s, u"ioSchAOtherIncome590"_s),
            Remote(u"SCHAPART4$"_s, u"ioSchAPart4"_s, &ioSchAPart4, u"Dm990SchA"_s, u"ioSchAPart4"_s),
            Remote(u"SCHAPART5$"_s, u"ioSchAPart5"_s, &ioSchAPart5, u"Dm990SchA"_s, u"ioSchAPart5"_s),
            Remote(u"SCHAEXCESSCO$"_s, u"ioSchAExcessCO"_s, &ioSchAExcessCO, u"Dm990SchA"_s, u"ioSchAExcessCO"_s),
            Remote(u"SCHEDULEAEXCESSCONY$"_s, u"ioSchAExcessCONY"_s, &ioSchAExcessCONY,
                   u"Dm990SchA"_s, u"ioSchAExcessCONY"_s),
            Remote(u"SchB$"_s, u"ioSchB"_s, &ioSchB, u"Dm990SchB"_s, u"ioSchB"_s),
            Remote(u"SchBDonors$"_s, u"ioSchBDonors"_s, &ioSchBDonors, u"Dm990SchB"_s, u"ioSchBDonors"_s),
            Remote(u"SCHEDULECPART1$"_s, u"ioSchCPart1"_s, &ioSchCPart1, u"Dm990SchC"_s, u"ioSchCPart1"_s),
            Remote(u"SCHEDULECPART2$"_s, u"ioSchCPart2"_s, &ioSchCPart2, u"Dm990SchC"_s, u"ioSchCPart2"_s),
            Remote(u"SCHEDULECPART3$"_s, u"ioSchCPart3"_s, &ioSchCPart3, u"Dm990SchC"_s, u"ioSchCPart3"_s),
            Remote(u"SCHC527pOLoRGPAYMT$"_s, u"ioSchC527PolOrgPaymt"_s, &ioSchC527PolOrgPaymt,
                   u"Dm990SchC"_s, u"ioSchC527PolOrgPaymt"_s),
            Remote(u"SCHCAFFIL$"_s, u"ioSchCAffil"_s, &ioSchCAffil, u"Dm990SchC"_s, u"ioSchCAffil"_s),
            Remote(u"SCHEDULEDPART1$"_s, u"ioSchDPart1"_s, &ioSchDPart1, u"Dm990SchD"_s, u"ioSchDPart1"_s),
            Remote(u"SCHEDULEDPART2$"_s, u"ioSchDPart2"_s, &ioSchDPart2, u"Dm990SchD"_s, u"ioSchDPart2"_s),
            Remote(u"SCHEDULEDPART3$"_s, u"ioSchDPart3"_s, &ioSchDPart3, u"Dm990SchD"_s, u"ioSchDPart3"_s),
            Remote(u"SCHEDULEDPART4$"_s, u"ioSchDPart4"_s, &ioSchDPart4, u"Dm990SchD"_s, u"ioSchDPart4"_s),
            Remote(u"SCHEDULEDPART5$"_s, u"ioSchDPart5"_s, &ioSchDPart5, u"Dm990SchD"_s, u"ioSchDPart5"_s),
            Remote(u"SCHEDULEDPART6$"_s, u"ioSchDPart6"_s, &ioSchDPart6, u"Dm990SchD"_s, u"ioSchDPart6"_s),
            Remote(u"SCHEDULEDPART7$"_s, u"ioSchDPart7"_s, &ioSchDPart7, u"Dm990SchD"_s, u"ioSchDPart7"_s),
            Remote(u"SCHEDULEDPART10$"_s, u"ioSchDPart10"_s, &ioSchDPart10, u"Dm990SchD"_s, u"ioSchDPart10"_s),
            Remote(u"SCHEDULEDPART11$"_s, u"ioSchDPart11"_s, &ioSchDPart11, u"Dm990SchD"_s, u"ioSchDPart11"_s),
            Remote(u"SCHEDULEDPART12$"_s, u"ioSchDPart12"_s, &ioSchDPart12, u"Dm990SchD"_s, u"ioSchDPart12"_s),
            Remote(u"SCHEDULEDPART13$"_s, u"ioSchDPart13"_s, &ioSchDPart13, u"Dm990SchD"_s, u"ioSchDPart13"_s),
            Remote(u"SCHDINVESTMENT$"_s, u"ioSchDInvestment"_s, &ioSchDInvestment,
                   u"Dm990SchD"_s, u"ioSchDInvestment"_s),
            Remote(u"SCHDINVPROGREL$"_s, u"ioSchDInvProgRel"_s, &ioSchDInvProgRel,
                   u"Dm990SchD"_s, u"ioSchDInvProgRel"_s),
            Remote(u"SCHDDESCINV$"_s, u"ioSchDDescInv"_s, &ioSchDDescInv, u"Dm990SchD"_s, u"ioSchDDescInv"_s),
            Remote(u"SCHEDULEE$"_s, u"ioSchE"_s, &ioSchE, u"Dm990SchE"_s, u"ioSchE"_s),
            Remote(u"SCHF$"_s, u"ioSchF"_s, &ioSchF, u"Dm990SchF"_s, u"ioSchF"_s),
            Remote(u"SCHFGRANTS$"_s, u"ioSchFp2Grants"_s, &ioSchFp2Grants, u"Dm990SchF"_s, u"ioSchFp2Grants"_s),
            Remote(u"SCHFp1ACTIVITY$"_s, u"ioSchFp1Activity"_s, &ioSchFp1Activity,
                   u"Dm990SchF"_s, u"ioSchFp1Activity"_s),
            Remote(u"SCHGACTIVITIES$"_s, u"ioSchGActivities"_s, &ioSchGActivities,
                   u"Dm990SchG"_s, u"ioSchGActivities"_s),
            Remote(u"SCHGP1ACTIVITIES$"_s, u"ioSchGp1Activities"_s, &ioSchGp1Activities,
                   u"Dm990SchG"_s, u"ioSchGp1Activities"_s),
            Remote(u"SCHGEVENTS$"_s, u"ioSchGEvents"_s, &ioSchGEvents, u"Dm990SchG"_s, u"ioSchGEvents"_s),
            Remote(u"SCHGGAMING$"_s, u"ioSchGGaming"_s, &ioSchGGaming, u"Dm990SchG"_s, u"ioSchGGaming"_s),
            Remote(u"SCHGPG3GAMING$"_s, u"ioSchGp3Gaming"_s, &ioSchGp3Gaming, u"Dm990SchG"_s, u"ioSchGp3Gaming"_s),
            Remote(u"SCHIGRANTS$"_s, u"ioSchIGrants"_s, &ioSchIGrants, u"Dm990SchI"_s, u"ioSchIGrants"_s),
            Remote(u"SCHI$"_s, u"ioSchI"_s, &ioSchI, u"Dm990SchI"_s, u"ioSchI"_s),
            Remote(u"SCHJ$"_s, u"ioSchJ"_s, &ioSchJ, u"Dm990SchJ"_s, u"ioSchJ"_s),
            Remote(u"SCHEDULEL$"_s, u"ioSchL1"_s, &ioSchL1, u"Dm990SchL"_s, u"ioSchL1"_s),
            Remote(u"SCHLEXCESSbENtRANS$"_s, u"ioSchLExcessBenTrans"_s, &ioSchLExcessBenTrans,
                   u"Dm990SchL"_s, u"ioSchLExcessBenTrans"_s),
            Remote(u"SCHLLOANTOFRINTPRSN$"_s, u"ioSchLLoanToFrIntPrsn"_s, &ioSchLLoanToFrIntPrsn,
                   u"Dm990SchL"_s, u"ioSchLLoanToFrIntPrsn"_s),
            Remote(u"SCHLGRANTASSTINTPRSN$"_s, u"ioSchLGrantAsstIntPrsn"_s, &ioSchLGrantAsstIntPrsn,
                   u"Dm990SchL"_s, u"ioSchLGrantAsstIntPrsn"_s),
            Remote(u"SCHLBUSTANSINTPRSN$"_s, u"ioSchLBusTransIntPrsn"_s, &ioSchLBusTransIntPrsn,
                   u"Dm990SchL"_s, u"ioSchLBusTransIntPrsn"_s),
            Remote(u"SCHMSIMPLE$"_s, u"ioSchMSimple"_s, &ioSchMSimple, u"Dm990SchM"_s, u"ioSchMSimple"_s),
            Remote(u"SCHEDULEM$"_s, u"ioSchM"_s, &ioSchM, u"Dm990SchM"_s, u"ioSchM"_s),
            Remote(u"SCHEDULEMOTHER$"_s, u"ioSchMOther"_s, &ioSchMOther, u"Dm990SchM"_s, u"ioSchMOther"_s),
            Remote(u"SCHN$"_s, u"ioSchN"_s, &ioSchN, u"Dm990SchN"_s, u"ioSchN"_s),
            Remote(u"SCHNDISPOSITION$"_s, u"ioSchNDisposition"_s, &ioSchNDisposition,
                   u"Dm990SchN"_s, u"ioSchNDisposition"_s),
            Remote(u"GenInfoT"_s, u"ioGenT"_s, &ioGenT, u"Dm990T"_s, u"ioGenT"_s),
            Remote(u"PgT1$"_s, u"ioPgT1"_s, &ioPgT1, u"Dm990T"_s, u"ioPgT1"_s),
            Remote(u"FORM990TSPECIFICDED$"_s, u"io990TSpecificDed"_s, &io990TSpecificDed,
                   u"Dm990T"_s, u"ioTSpecificDed"_s),
            Remote(u"PgT2$"_s, u"ioPgT2"_s, &ioPgT2, u"Dm990T"_s, u"ioPgT2"_s),
            Remote(u"TOTHTAX$"_s, u"ioTOthTax"_s, &ioTOthTax, u"Dm990T"_s, u"ioTOthTax"_s),
            Remote(u"T2OthTax$"_s, u"ioT2OthTaxes"_s, &ioT2OthTaxes, u"Dm990T"_s, u"ioT2OthTaxes"_s),
            Remote(u"FORM990TOTHCREDS$"_s, u"ioTOthCreds"_s, &ioTOthCreds, u"Dm990T"_s, u"ioTOthCreds"_s),
            Remote(u"FORM990TSCHA$"_s, u"io990TSchA"_s, &io990TSchA, u"Dm990T"_s, u"io990TSchA"_s),
            Remote(u"FORM990TNOL$"_s, u"io990TNOL"_s, &io990TNOL, u"Dm990T"_s, u"io990TNOL"_s),
            Remote(u"F990TNOLMISC$"_s, u"io990TNOLMisc"_s, &io990TNOLMisc, u"Dm990T"_s, u"io990TNOLMisc"_s),
            Remote(u"FORM990W$"_s, u"io990W"_s, &io990W, u"Dm990T"_s, u"io990W"_s),
            Remote(u"FORM1041SCHD$"_s, u"io1041SchD"_s, &io1041SchD, u"DmSchD"_s, u"io1041D"_s),
            Remote(u"SCHD1250WS$"_s, u"ioSchD1250WS"_s, &ioSchD1250WS, u"DmSchD"_s, u"ioSchD1250ws"_s),
            Remote(u"FORM1041SCHI1$"_s, u"io1041SchI1"_s, &io1041SchI1, u"Dm1041SchI"_s, u"ioAltMin1"_s),
            Remote(u"FORM1041SCHI2$"_s, u"io1041SchI2"_s, &io1041SchI2, u"Dm1041SchI"_s, u"ioAltMin2"_s),
            Remote(u"FORM1041SCHI3$"_s, u"io1041SchI3"_s, &io1041SchI3, u"Dm1041SchI"_s, u"ioAltMin3"_s),
            Remote(u"FORM1041SCHIADJ$"_s, u"io1041SchIAdj"_s, &io1041SchIAdj, u"Dm1041SchI"_s, u"ioAltMinAdj"_s),
            Remote(u"FORM1116MISC$"_s, u"io1116Misc"_s, &io1116Misc, u"Dm1116"_s, u"io1116Misc"_s),
            Remote(u"FORM1116$"_s, u"io1116"_s, &io1116, u"Dm1116"_s, u"io1116"_s),
            Remote(u"FORM1116LIST$"_s, u"io1116List"_s, nullptr, u"Dm1116"_s, u"io1116List"_s),
            Remote(u"F1118MISC$"_s, u"io1118Misc"_s, &io1118Misc, u"Dm1118"_s, u"io1118Misc"_s),
            Remote(u"F1118CAT$"_s, u"io1118"_s, &io1118, u"Dm1118"_s, u"io1118"_s),
            Remote(u"F1118CORP$"_s, u"io1118Corp"_s, &io1118Corp, u"Dm1118"_s, u"io1118Corp"_s),
            Remote(u"F1118SCHH1$"_s, u"io1118SchHPart1"_s, &io1118SchHPart1, u"Dm1118"_s, u"io1118SchHPart1"_s),
            Remote(u"F1118SCHH2$"_s, u"io1118SchHPart2"_s, &io1118SchHPart2, u"Dm1118"_s, u"io1118SchHPart2"_s),
            Remote(u"F1118SCHL$"_s, u"io1118SchL"_s, &io1118SchL, u"Dm1118"_s, u"io1118SchL"_s),
            Remote(u"FORM1120SCHD$"_s, u"io1120SchD"_s, &io1120SchD, u"DmSchD"_s, u"io1120D"_s),
            Remote(u"FORM2220SCH$"_s, u"io2220Sch"_s, &io2220Sch, u"Dm2220"_s, u"io2220Sch"_s),
            Remote(u"FORM2220$"_s, u"io2220"_s, &io2220, u"Dm2220"_s, u"io2220"_s),
            Remote(u"ESTTAX$"_s, u"ioEstTax"_s, &ioEstTax, u"Dm2220"_s, u"ioEstTax"_s),
            Remote(QString(), u"io2439"_s, &io2439, u"Dm2439"_s, u"io2439"_s),
            Remote(QString(), u"io2439Misc"_s, &io2439Misc, u"Dm2439"_s, u"io2439Misc"_s),
            Remote(u"FORM3468SCH$"_s, u"io3468Sch"_s, &io3468Sch, u"Dm3468"_s, u"io3468Sch"_s),
            Remote(u"FORM3468$"_s, u"io3468"_s, &io3468, u"Dm3468"_s, u"io3468"_s),
            Remote(u"FORM3468LESSOR$"_s, u"io3468Lessor"_s, &io3468Lessor, u"Dm3468"_s, u"io3468Lessor"_s),
            Remote(u"FORM3468OTHER$"_s, u"io3468Other"_s, &io3468Other, u"Dm3468"_s, u"io3468Other"_s),
            Remote(u"FORM3468PRE1936$"_s, u"io3468Pre1936"_s, &io3468Pre1936, u"Dm3468"_s, u"io3468Pre1936"_s),
            Remote(u"FORM3468LESSEE$"_s, u"io3468Lessee"_s, &io3468Lessee, u"Dm3468"_s, u"io3468Lessee"_s),
            Remote(u"FORM3468STMT$"_s, u"io3468Stmt"_s, &io3468Stmt, u"Dm3468"_s, u"io3468Stmt"_s),
            Remote(u"FORM3468PROP$"_s, u"io3468Forms"_s, &io3468Forms, u"Dm3468"_s, u"io3468Forms"_s),
            RemoteBlock(u"hb3800"_s, &hb3800, u"Dm3800"_s, u"hb3800"_s),
            Remote(u"FORM3800$"_s, u"io3800"_s, &io3800, u"Dm3800"_s, u"io3800"_s),
            Remote(u"FORM3800SCH$"_s, u"io3800Sch"_s, &io3800Sch, u"Dm3800"_s, u"io3800Sch"_s),
            Remote(u"FORM4136SCH$"_s, u"io4136Sch"_s, &io4136Sch, u"Dm4136"_s, u"io4136Sch"_s),
            Remote(u"FORM4136MISC$"_s, u"io4136Misc"_s, &io4136Misc, u"Dm4136"_s, u"io4136RegNum"_s),
            // The fuels are read only by their module.
            Remote(u"FORM4136FUEL$"_s, u"io4136Fuel"_s, nullptr, u"Dm4136"_s, u"io4136Fuel"_s),
            Remote(u"FORM4255PROP$"_s, u"io4255Prop"_s, &io4255Prop, u"Dm4255"_s, u"io4255Prop"_s),
            Remote(u"FORM4255$"_s, u"io4255"_s, &io4255, u"Dm4255"_s, u"io4255"_s),
            Remote(u"MANUAL179SUM$"_s, u"io4562Sum"_s, &io4562Sum, u"dm4562"_s, u"io4562Sec179"_s),
            Remote(u"MANUAL4562RETT$"_s, u"io4562RetT"_s, &io4562RetT, u"dm4562"_s, u"io4562Ret"_s),
            Remote(u"MANUAL4562SCHA$"_s, u"io4562SchA"_s, &io4562SchA, u"dm4562"_s, u"io4562SchA"_s),
            RemoteBlock(u"hb4626"_s, &hb4626, u"Dm4626"_s, u"hb4626"_s),
            Remote(u"FORM4684$"_s, u"io4684"_s, &io4684, u"Dm4684"_s, u"io4684"_s),
            Remote(u"FORM4684CASUALTY$"_s, u"io4684Casualties"_s, &io4684Casualties, u"Dm4684"_s,
                   u"io4684Casualties"_s),
            Remote(u"FORM4684PONZI$"_s, u"io4684Ponzi"_s, &io4684Ponzi, u"Dm4684"_s, u"io4684Ponzi"_s),
            Remote(u"FORM4797$"_s, u"io4797"_s, &io4797, u"Dm4797"_s, u"io4797"_s),
            Remote(u"FORM4797SCH$"_s, u"io4797Sch"_s, &io4797Sch, u"Dm4797"_s, u"io4797Sch"_s),
            Remote(u"FORM4797SALEIDS$"_s, u"io4797SaleIDs"_s, &io4797SaleIDs, u"Dm4797"_s, u"io4797SaleIDsZaz"_s),
            Remote(u"FORM4952$"_s, u"io4952"_s, &io4952, u"Dm4952"_s, u"io4952"_s),
            Remote(u"C5884SCRN$"_s, u"io5884"_s, &io5884, u"DmFed"_s, u"io5884"_s),
            Remote(u"FORM6252$"_s, u"io6252"_s, &io6252, u"Dm6252"_s, u"io6252"_s),
            Remote(u"FORM6252SALE$"_s, u"io6252Sales"_s, &io6252Sales, u"Dm6252"_s, u"io6252Sales"_s),
            Remote(u"FORM6765$"_s, u"io6765"_s, &io6765, u"Dm6765"_s, u"io6765"_s),
            RemoteBlock(u"hb8283"_s, &hb8283, u"Dm8283"_s, u"hb8283"_s),
            Remote(u"FORM8801$"_s, u"io8801"_s, &io8801, u"Dm8801"_s, u"io8801"_s),
            Remote(u"FORM8801P1$"_s, u"io8801Part1"_s, nullptr, u"Dm8801"_s, u"io8801Part1"_s),
            Remote(u"FORM8801P3$"_s, u"io8801Part3"_s, nullptr, u"Dm8801"_s, u"io8801Part3"_s),
            Remote(u"FORM8824$"_s, u"io8824"_s, &io8824, u"Dm8824"_s, u"io8824"_s),
            Remote(u"FORM8824EXCH$"_s, u"io8824Exchanges"_s, &io8824Exchanges, u"Dm8824"_s, u"io8824Exchanges"_s),
            Remote(u"FORM8826$"_s, u"io8826"_s, &io8826, u"Dm8826"_s, u"io8826"_s),
            Remote(u"FORM8827$"_s, u"io8827"_s, &io8827, u"Dm8827"_s, u"io8827"_s),
            Remote(u"FORM8844$"_s, u"io8844"_s, &io8844, u"Dm3800"_s, u"io8844"_s),
            Remote(u"FORM8845$"_s, u"io8845"_s, &io8845, u"Dm3800"_s, u"io8845"_s),
            Remote(u"FORM8868$"_s, u"io8868"_s, &io8868, u"Dm8868"_s, u"io8868"_s),
            Remote(u"FORM8936$"_s, u"io8936"_s, &io8936, u"Dm8936"_s, u"io8936"_s),
            Remote(u"FORM8936VEH$"_s, u"io8936Veh"_s, &io8936Veh, u"Dm8936"_s, u"io8936Veh"_s),
            Remote(u"FORM8936CARS$"_s, u"io8936Cars"_s, &io8936Cars, u"Dm8936"_s, u"io8936Cars"_s),
            Remote(u"FORM8941$"_s, u"io8941"_s, &io8941, u"Dm8941"_s, u"io8941"_s),
            Remote(u"FORM8941SCH$"_s, u"io8941Sch"_s, &io8941Sch, u"Dm8941"_s, u"io8941Sch"_s),
            Remote(u"FORM8949INPUT$"_s, u"io8949Input"_s, &io8949Input, u"Dm8949"_s, u"io8949Input"_s),
            Remote(u"FORM8949$"_s, u"io8949"_s, &io8949, u"Dm8949"_s, u"io8949"_s),
            Remote(u"FORM8949SALE$"_s, u"io8949Sales"_s, &io8949Sales, u"Dm8949"_s, u"io8949Sales"_s),
            Remote(u"FORM8994$"_s, u"io8994"_s, &io8994, u"Dm3800"_s, u"io8994"_s),
            Remote(u"QBI$"_s, u"ioQBI"_s, &ioQBI, u"Dm8995"_s, u"ioQBI"_s),
            Remote(u"QBISCH$"_s, u"ioQBISch"_s, &ioQBISch, u"Dm8995"_s, u"ioQBISch"_s),
            Remote(u"PSK1$"_s, u"ioPSK1"_s, &ioPSK1, u"DmSchK1"_s, u"ioPSK1"_s),
            Remote(u"ETK1$"_s, u"ioETK1"_s, &ioETK1, u"DmSchK1"_s, u"ioETK1"_s),
            Simple(u"PgZ1$"_s, u"ioPgZ1"_s, &ioPgZ1, {EL(cePgZ1InvestIncOvr), EL(cePgZ1Gaming), Reusable(),
                EL(cePgZ1SalariesOvr), EL(cePgZ1ProfFeesOvr), EL(cePgZ1RentOvr), EL(cePgZ1Print), Reusable(),
                EL(cePgZ1OtherExp), EL(cePgZ1BegCashOvr), EL(cePgZ1EndCashOvr), EL(cePgZ1BegLandOvr),
                EL(cePgZ1EndLandOvr), Reusable(), EL(cePgZ1BegOtherOvr), EL(cePgZ1EndOther), Reusable(),
                EL(cePgZ1BegLiabOvr), EL(cePgZ1EndLiab),
                EL(ccPg1TotContOvr), EL(cePg1OtherRevOvr)}),
            Table(u"OTHREVENUE$"_s, u"ioEZOthRevenue"_s, &ioEZOthRevenue, u"soEZOthRevenue"_s, &soEZOthRevenue,
                  {Col(u"Description"_s), Col(u"Amount"_s)}),
            Simple(u"PgZ2$"_s, u"ioPgZ2"_s, &ioPgZ2, {EL(cePgZ2UBI1000), EL(cePgZ2UBI1000Yes), EL(cePgZ2Loans),
                EL(cePgZ3ForBank), EL(cePgZ3ForBankCountry), EL(cePgZ3ForOffice), EL(cePgZ3ForOffCountry),
                EL(ceezTransToNonchar), EL(ceezNonchar527), EL(ceezNoEmployees), EL(ceezNoContractors),
                EL(ceEZ3Tanning), EL(ceEZ3Form720), EL(cePgZ3UBI1000NeedSchC)}),
            Table(u"KEYEMPEZ$"_s, u"ioKeyEmpEZ"_s, &ioKeyEmpEZ, u"soKeyEmpEZ"_s, &soKeyEmpEZ,
                  {Col(u"Name"_s), Col(u"Addr"_s), Col(u"City"_s), Col(u"State"_s), Col(u"Zip"_s), Col(u"Title"_s),
                      Col(u"Hours"_s), Col(u"Comp"_s), Col(u"Bene"_s), Col(u"ExpAcct"_s)}),
            Table(u"FormerKeyEmp$"_s, u"ioFormerKeyEmp"_s, &ioFormerKeyEmp, u"soFormerKeyEmp"_s, &soFormerKeyEmp,
                  {Col(u"Name"_s), Col(u"Addr"_s), Col(u"Loans"_s), Col(u"Comp"_s), Col(u"Bene"_s),
                      Col(u"ExpAcct"_s)}),
            Remote(u"EFILE$"_s, u"ioEFile"_s, &ioEFile, u"DmFed"_s, u"ioEFileResponsibility"_s),
            Remote(u"BANKXML$"_s, u"ioBankXML"_s, &ioBankXML, u"DmCommon"_s, u"ioBank"_s),
            Remote(u"PDFFILES$"_s, u"ioPDFFiles"_s, &ioPDFFiles, u"DmFed"_s, u"ioPDFFiles"_s),
            Remote(u"TRANSHISTORY$"_s, u"ioTransHistory"_s, &ioTransHistory, u"DmFed"_s, u"ioTransHistory"_s),
            Remote(u"NOTES$"_s, u"ioNotes"_s, &ioNotes, u"DmFed"_s, u"ioNotes"_s),
            Simple(u"MISC$"_s, u"ioMisc"_s, &ioMisc, {EL(ceKEoption1), EL(ce990TEFilePayDate),
                EL(ceInvIncDeducsConverted)}),
            OneLine(u"PRNTBILL$"_s, u"ioBill"_s, &ioBill, EL(ceBill)),
            Remote(u"EFILESIGN$"_s, u"ioEFileSign"_s, &ioEFileSign, u"DmFed"_s, u"ioEFileSign"_s),
        }),
    });
}

// ------------------------------------------------------------ the data file

int TDmNClc::LoadF(const QString& AFile)
{
    // Stays -1 when no data entry was read, as for a new client; otherwise it becomes df990's DOS
    // time stamp after the load.
    int stamp = -1;
    const QString archiveName = TClientZipFile::ArchiveOfDataFile(AFile);
    // The archive entry is named by the bare file name, without folders. SaveF derives it the same
    // way, so load and save address the same entry.
    DataFilename = DataEntryOf(AFile);

    // Emptying the tree alone leaves what csOthExp, csOthFees and csFuncExp hold apart from it.
    // They drop that here, so nothing of the previous client carries into this load.
    CalcLayer->ClearCalcElements();
    for (TclcNBase* calculator : std::initializer_list<TclcNBase*>{csOthExp, csOthFees, csFuncExp})
        calculator->ForgetFigures();

    // Tested before anything is read: with no archive on disk no entry is searched for, and the
    // client starts empty below.
    const bool archiveExists = QFileInfo::exists(archiveName);
    TClientZipFile& zip = Archive();
    zip.SetFilename(archiveName);
    // Drops any entries still queued from an earlier call, so nothing left over is written into or
    // read for this client's archive.
    zip.ClearFilesToProcess();

    // The data file goes from the archive into the tree in memory: a copy in
    // a folder would be the taxpayer's data in the clear for anyone to find
    // after a crash.
    QString entry;
    if (archiveExists) {
        // Extracts the client's letters to files; its result is not used here.
        UnZipFile(AFile);
        const TPackage* pack = Api().GetPack(prExempt);
        // Entries are matched by the two-digit year taken from the file name, followed by the
        // exempt package's letter when that package is present. For example, a name ending "23N"
        // gives "23", and a package letter N makes the pattern "23N". Without the package, only
        // the year is matched.
        const QString found = zip.GetMatchingFiles(AFile, YearOf(AFile) + (pack ? QString(pack->Letter()) : QString()));
        zip.ClearFilesToProcess();
        // Matches come back one per line and the first one is taken. An empty result leaves entry
        // empty, so the client is treated as new below.
        entry = found.section(u'\n', 0, 0);
    }
    // Set from the tax year before either branch, so the bytes read below follow this year's
    // setting. LoadF passes false here, and SaveF passes true just before it writes.
    df990->SetEncryptionType(Api().GetTaxYear().GetAsInt(), false);
    // A found entry means a stored return. No entry, whether because there is no archive or no
    // match, means a new client.
    if (!entry.isEmpty()) {
        int entryStamp = -1;
        const QByteArray bytes = zip.ReadEntry(entry, &entryStamp);
        // Load is told which entry of which archive it reads, with the archive path in native
        // separators, together with the entry's stored stamp.
        CalcFileBytes::Load(*CalcLayer, *df990, bytes,
                            u"%1 of the client archive %2"_s.arg(entry, QDir::toNativeSeparators(archiveName)),
                            entryStamp);
        // The stamp handed back is read from df990 after Load, not taken from entryStamp.
        stamp = df990->GetDOSTimeStamp();
    } else {
        // A client new to this module: it starts empty, as the host's client.
        df990->Clear(true);
        // Marked unmodified, so a client that is opened and closed without changes writes no data
        // entry: SaveF adds the entry only when df990 reports a change.
        df990->SetModified(false);
        // No stored file supplied a client type or name, so both come from the host.
        CalcLayer->SetClientType(QString(Api().GetClType()));
        CalcLayer->SetClientName(Api().GetClName());
    }

    // The registered steps run in order, for a loaded file and a new client alike, and always
    // before the year repairs.
    for (const std::function<void()>& step : AfterLoadSteps)
        step();
    // The repairs run last and on every load, so each must leave already converted data unchanged
    // when it runs again; the guards inside each repair keep to that.
    DoIOFixes();
    return stamp;
}

int TDmNClc::UnZipFile(const QString& AFile)
{
    // AFile plays no part here: which letters are extracted depends on the exempt package alone.
    Q_UNUSED(AFile);
    // Only the letters: the letter module opens them as files. The data
    // file is read from the archive in memory.
    Archive();
    // The host's result is passed straight back; LoadF ignores it.
    return Api().ExtractClientLetters(prExempt);
}

void TDmNClc::SaveF(const QString& AFile, int Stamp)
{
    TTaxInterface& api = Api();
    // Read once at the start; the queueing, the write and the reset to unmodified below all follow
    // this single reading.
    const bool modified = df990->Modified();
    const QString archiveName = TClientZipFile::ArchiveOfDataFile(AFile);
    DataFilename = DataEntryOf(AFile);
    TClientZipFile& zip = Archive();

    try {
        zip.SetFilename(archiveName);
        zip.ClearFilesToProcess();
        // The host reports letters to add and letters to remove. The ToAdd letters are queued
        // alongside the data entry, and the ToRemove letters are handled only after the write.
        const TTaxInterface::TRtfFilesToZip letters = api.GetRtfFilesToZip(prExempt, {});
        for (const QString& letter : letters.ToAdd)
            zip.AddFileToProcess(letter);
        if (modified) {
            // The encryption is set for the tax year with true, where LoadF passes false, just
            // before the bytes are produced. An unchanged return produces no bytes at all.
            df990->SetEncryptionType(api.GetTaxYear().GetAsInt(), true);
            // The caller's Stamp becomes the entry's stored stamp.
            zip.AddEntryToProcess(DataFilename, CalcFileBytes::Save(*df990), Stamp);
        }
        // Writes only when there is something to write. An unchanged return with no letters leaves
        // the archive file untouched, while an unchanged return with two letters to add zips just
        // the letters.
        if (modified || !zip.GetFilesToProcess().isEmpty())
            zip.Zip();
        // Empties the queue after the write, so the next caller starts from nothing.
        zip.ClearFilesToProcess();
        // Saved once the archive holds it; until then the return stays
        // changed, so the next save tries again.
        if (modified)
            df990->SetModified(false);
        // Letters are removed only after Zip has returned, so a failed write leaves them on disk.
        zip.RemoveFiles(letters.ToRemove);
    } catch (...) {
        // Neither the bytes nor the letters may ride along on someone else's save.
        zip.ClearFilesToProcess();
        // Set back to changed here as well, because SetModified(false) may already have run when
        // RemoveFiles throws, and the next save must still write the entry.
        if (modified)
            df990->SetModified(true);
        // Rethrown as caught, so the caller sees the original failure.
        throw;
    }
}

// ------------------------------------------------------------ repairs

void TDmNClc::DoIOFixes()
{
    // The return year picks the repairs. 2020 runs the functional-expense move and then the 990-T
    // layout conversion, 2021 runs the move and then the investment deductions, 2022 runs the move
    // alone, and 2023 or later runs none.
    const int year = Api().GetReturnYear().GetAsInt();
    if (year <= 2022)
        MoveOldFunctionalExpenseAnswers();
    if (year == 2021)
        ClearOldInvestmentDeductions();
    if (year == 2020)
        Convert990TOldLayout();
}

// Two answers moved from the old functional-expense record to the page-1 record.
void TDmNClc::MoveOldFunctionalExpenseAnswers()
{
    // There is nothing to move when both old answers are empty, which is also the state after a
    // move, so repeated loads never blank the page-1 answers.
    if (ce2IISOP982->IsEmpty() && ce2IIEducCmpg->IsEmpty())
        return;
    // Both answers are copied together once either is filled, so an empty old answer also empties
    // its page-1 counterpart.
    ceFuncExpSOP982->SetText(ce2IISOP982->Text());
    ceFuncExpEducCampaign->SetText(ce2IIEducCmpg->Text());
    // Clearing the old answers is what makes the next load return early above.
    ce2IISOP982->SetText(QString());
    ce2IIEducCmpg->SetText(QString());
}

// Return year 2021 itemizes the directly connected deductions of investment
// income; a table still holding the old description-and-amount rows is
// emptied. Once only: what the preparer enters afterwards stays.
void TDmNClc::ClearOldInvestmentDeductions()
{
    // The flag is set at the end of any run that reached the tables, whether or not something was
    // cleared, so later loads stop here.
    if (ceInvIncDeducsConverted->AsBoolean())
        return;
    TCalcSchedule* activities = KeptTable(io990TSchA);
    // The flag stays unset on this path, so the check is tried again on a load where the 990-T is
    // present.
    if (!activities)
        return;  // the 990-T is not loaded: its records are carried as read, converted when it is

    bool cleared = false;
    // Walks each activity, its investment rows in soInvInc, and each investment's deduction rows
    // in soDeduc; every level is found by column name in the 990-T's layout.
    for (int a = 0; a < activities->RowCount(); ++a) {
        TCalcSchedule* investments = NestedOf(activities, a, u"soInvInc");
        for (int i = 0; i < investments->RowCount(); ++i) {
            TCalcSchedule* deductions = NestedOf(investments, i, u"soDeduc");
            for (int d = 0; d < deductions->RowCount(); ++d)
                if (!Cell(deductions, d, u"Description")->IsEmpty() || !Cell(deductions, d, u"Amount")->IsEmpty()) {
                    // One filled description or amount empties that whole deduction table. The
                    // break leaves only this table's row loop, so the remaining investments are
                    // still checked; for example, rows ("Fees", empty) and (empty, empty) are both
                    // cleared.
                    deductions->Clear(true);
                    deductions->MarkModified();
                    cleared = true;
                    break;
                }
        }
    }
    // A conversion that changed nothing needs no save of its own: running it
    // again finds nothing either.
    if (cleared)
        ceInvIncDeducsConverted->SetBoolean(true);
    else
        ceInvIncDeducsConverted->Assign(u"Y"_s);
}

// 990-T data of return year 2020 written in the layout before it.
void TDmNClc::Convert990TOldLayout()
{
    // All three records must resolve: the two kept tables and the page-2 header. If any one is
    // missing nothing is converted, and the next 2020 load tries again.
    TCalcSchedule* activities = KeptTable(io990TSchA);
    TCalcSchedule* otherCredits = KeptTable(ioTOthCreds);
    TCalcHeader* page2 = ioPgT2->Target();
    if (!activities || !otherCredits || !page2)
        return;  // the 990-T is not loaded: its records are carried as read, converted when it is
    // The 990-T's own calculation layer is reached through its page-2 header, and its two single
    // amounts are read from that layer by element name.
    TCalcComponent* ubit = page2->Layer();
    const ICalcElement* t2439 = ubit->Element(u"ceT22439");
    const ICalcElement* otherCredit = ubit->Element(u"ceT2OtherCred");

    // Form 2439 payments move to the federal form, unless it has its own.
    if (t2439->AsAmount() > 0)
        if (TCalcHeader* f2439 = io2439->Target(); f2439 && f2439->Kind() == TCalcKind::SimpleHeader) {
            auto* form = static_cast<TSimpleHeader*>(f2439);
            // The federal form's fields are taken by position, 1 and 2.
            TCalcElement* first = form->Field(1);
            TCalcElement* second = form->Field(2);
            // Copied only when both fields are empty, and the 990-T amount is left in place. For
            // example, 500 on the 990-T with an empty federal form puts "500" in field 1, and a
            // second load then finds field 1 filled and changes nothing.
            if (first && second && first->IsEmpty() && second->IsEmpty())
                first->SetText(t2439->Text());
        }

    // The single other-credit amount becomes a row of the other-credits table.
    if (otherCredits->RowCount() == 0 && !otherCredit->IsEmpty()) {
        // A row is added only to an empty table, and the single amount is not cleared, so the row
        // count is what stops a reload from adding a second "Miscellaneous" row.
        const int row = otherCredits->AddRow();
        Cell(otherCredits, row, u"Description")->SetText(u"Miscellaneous"_s);
        Cell(otherCredits, row, u"Amount")->SetText(otherCredit->Text());
    }

    // Always 2020 here, since the caller runs this only for that return year; it is the year that
    // ExpandYear widens two-digit years against.
    const int year = Api().GetReturnYear().GetAsInt();
    for (int a = 0; a < activities->RowCount(); ++a) {
        // An NOL entered before the calculated and override columns existed is an override.
        ICalcElement* nol = Cell(activities, a, u"NOL");
        ICalcElement* nolOvr = Cell(activities, a, u"NOLOvr");
        // All three conditions must hold: a filled NOL, an empty NOLClc and an empty NOLOvr. NOL
        // 1200 with NOLClc 800 is left alone, and once NOLOvr holds the copy, a second pass
        // changes nothing.
        if (!nol->IsEmpty() && Cell(activities, a, u"NOLClc")->IsEmpty() && nolOvr->IsEmpty())
            nolOvr->SetText(nol->Text());
        // Federal depreciation and amortization became overrides of the calculated figures.
        for (const auto& [from, to] : {std::pair{u"FedDeprec", u"ZazOvr"}, std::pair{u"FedAmort", u"AmortOvr"}}) {
            // Each old figure overwrites its override column and is then emptied, so a second pass
            // finds nothing to move.
            ICalcElement* old = Cell(activities, a, from);
            if (!old->IsEmpty()) {
                Cell(activities, a, to)->SetText(old->Text());
                old->SetText(QString());
            }
        }

        // Straight-line depreciation is kept by year acquired, no longer by date.
        TCalcSchedule* debts = NestedOf(activities, a, u"soDebt");
        // Straight-line rows sit two levels down: in soSLZaz, under each debt row of soDebt.
        for (int d = 0; d < debts->RowCount(); ++d) {
            TCalcSchedule* straightLine = NestedOf(debts, d, u"soSLZaz");
            for (int s = 0; s < straightLine->RowCount(); ++s) {
                ICalcElement* dateAcq = Cell(straightLine, s, u"DateAcq");
                ICalcElement* yearAcq = Cell(straightLine, s, u"YearAcq");
                // Skips rows without a valid date, and rows whose year is already filled, so a
                // year the preparer entered is kept.
                if (!dateAcq->AsDate().isValid() || !yearAcq->IsEmpty())
                    continue;
                const QString text = dateAcq->Text().trimmed();
                // The year is the last two characters of the trimmed date text. For example, text
                // ending in "98" gives 98, which ExpandYear widens against the return year. The
                // date is then emptied, so the row is not converted twice.
                yearAcq->SetText(QString::number(ExpandYear(text.right(2).toInt(), year)));
                dateAcq->SetText(QString());
            }
        }

        // A consolidated periodical is listed in its own table of periodicals.
        TCalcSchedule* periodicals = NestedOf(activities, a, u"soAdver");
        for (int p = 0; p < periodicals->RowCount(); ++p) {
            // Only rows whose Consol text is exactly "Consol" take part; any other text, or an
            // empty cell, skips the row.
            if (Cell(periodicals, p, u"Consol")->Text() != u"Consol")
                continue;
            const ICalcElement* gross = Cell(periodicals, p, u"Gross");
            const ICalcElement* costs = Cell(periodicals, p, u"Costs");
            TCalcSchedule* consolidated = NestedOf(periodicals, p, u"soConsol");
            // Rows with neither gross nor costs have nothing to list. Because the original cells
            // are kept, a consolidated table that already has rows counts as converted.
            if ((gross->IsEmpty() && costs->IsEmpty()) || consolidated->RowCount() > 0)
                continue;
            // The new row copies the periodical's name, gross and costs as text.
            const int row = consolidated->AddRow();
            Cell(consolidated, row, u"Name")->SetText(Cell(periodicals, p, u"Name")->Text());
            Cell(consolidated, row, u"Gross")->SetText(gross->Text());
            Cell(consolidated, row, u"Costs")->SetText(costs->Text());
        }
    }
}

// ------------------------------------------------------------ permanent information

void TDmNClc::AssignPermanentInformation()
{
    TTaxInterface& api = Api();
    // keepOwn comes from the override box or the business edition. Either way, a filled name keeps
    // the whole block as entered, while an empty name is still filled from the record.
    const bool keepOwn = cePrmFileOvr->AsBoolean() || api.IsBusinessEdition();
    if (keepOwn && !ceGenName->IsEmpty())
        return;
    const TPrmFile* prm = api.PrmFile();
    // Without a permanent-information record nothing changes.
    if (!prm)
        return;
    // These six are overwritten even when they are filled, because this point is reached only when
    // the block is not kept or its name is empty; the EIN comes from GetSSNorFEIN.
    ceGenName->SetText(prm->Name);
    ceGenAddr->SetText(prm->Address);
    ceGenCity->SetText(prm->City);
    ceGenState->SetText(prm->State);
    ceGenZip->SetText(prm->Zip);
    ceGenEIN->SetText(prm->GetSSNorFEIN());
    // The second name line and the telephone are never locked: what the
    // preparer typed there stays; an empty box starts from the record.
    if (ceGenName2->IsEmpty())
        ceGenName2->SetText(prm->Name2);
    if (ceGenPhone->IsEmpty())
        ceGenPhone->SetText(prm->GetPhone());
}

// ------------------------------------------------------------ recalculation

namespace {

// Forwards to a neighbour's function only when one is set, so calls aimed at a module that
// supplied nothing are skipped without error.
template <typename Signature, typename... Args>
void Call(const std::function<Signature>& step, Args&&... args)
{
    if (step)
        step(std::forward<Args>(args)...);
}

// A neighbour's element, none while its module is not loaded.
ICalcElement* Neighbour(QStringView path) { return FindCalcPath(path); }

// Writes through a path such as Dm990SchD.ceD9OthrAsstDtl; when the path finds nothing, the value
// is dropped silently.
void SetNeighbour(QStringView path, const QString& value)
{
    if (ICalcElement* element = Neighbour(path))
        element->SetText(value);
}

// Closes the calculation bracket however the recalculation ends.
class TCalcBracket {
public:
    // Enters the calculation bracket in the constructor and exits it in the destructor, so a throw
    // from any step of RecalcAll still closes it. Copying is deleted, so each object exits exactly
    // once.
    explicit TCalcBracket(TCalcComponent* layer) : FLayer(layer) { FLayer->EnterCalculations(); }
    ~TCalcBracket() { FLayer->ExitCalculations(); }
    TCalcBracket(const TCalcBracket&) = delete;
    TCalcBracket& operator=(const TCalcBracket&) = delete;

private:
    TCalcComponent* FLayer;
};

// The grids this module tests itself: no sender, a sender that is not a
// calculator (a page or a control) or the calculator itself.
bool Recalculates(const QObject* sender, const TclcSchedule* calculator)
{
    // A sender that is some other calculator means only that grid changed, so this one is skipped.
    // For example, with csMiscRev as sender, csMiscRev recalculates and csPrgSrvRev does not,
    // while a null sender recalculates both.
    return !sender || sender == calculator || !dynamic_cast<const TclcSchedule*>(sender);
}

}  // namespace

void TDmNClc::RecalcAll()
{
    // The bracket lives for the whole method, so every step below runs inside one
    // EnterCalculations/ExitCalculations pair.
    const TCalcBracket bracket(CalcLayer);

    CalcDates();
    // The identity and address are pushed into the federal module before anything else is
    // calculated, with the last two SetCorpInfo arguments left empty.
    Call(Neighbours.Fed.SetCorpInfo, ceGenName->Text(), ceGenName2->Text(), ceGenEIN->Text(), QString(), QString());
    Call(Neighbours.Fed.SetAddress, ceGenAddr->Text(), ceGenCity->Text(), ceGenState->Text(), ceGenZip->Text(),
         ceGenForeignProvince->Text(), ceGenForeignCountry->Text(), ceGenForeignZip->Text());
    // Runs for every return type, before the 990 branch works on the statement of functional
    // expenses.
    Depreciation990T();

    // The return type is compared as exact text: "990" takes this branch, "990T" takes the one
    // below, and any other value takes neither, leaving only the steps above.
    if (ceGenReturnType->Text() == u"990") {
        // Schedule D parts 3 to 5, then 6 to 10, run before the 990 or 990-EZ calculation, and
        // parts 11 to 13 run after Schedule C.
        Call(Neighbours.SchD.CalcSchD3to5);
        SchD6to10();
        if (ceFile990EZ->AsBoolean())
            Calc990EZ();
        else
            Calc990();
        // Flagged when ceifFiled990ThisYear is "N", ce990LicSts is yes, or ce990IndoorTan720 is
        // "N". An empty answer on either text test does not count.
        ce990part5SchOcb->SetBoolean(ceifFiled990ThisYear->Text() == u"N" || ce990LicSts->AsBoolean() ||
                                     ce990IndoorTan720->Text() == u"N");
        ce990part6SchOcb->SetBoolean(Part6ExplainedOnSchO());
        // Set before Schedule A, because this flag alone decides whether its three parts are
        // calculated.
        cersIsC3or4947->SetBoolean(IsC3() || Is4947());
        if (cersIsC3or4947->AsBoolean()) {
            Call(Neighbours.SchA.CalcSchAPart2);
            Call(Neighbours.SchA.CalcSchAPart3);
            Call(Neighbours.SchA.CalcSchAPart5);
        }
        RunSchC();
        Call(Neighbours.SchD.CalcSchD11to13);
    }
    // A 990T return only asks the 990-T module to calculate; nothing of the 990 branch runs for
    // it.
    if (ceGenReturnType->Text() == u"990T")
        Call(Neighbours.Ubit.Calc990T);
}

// A yes on any of the seven questions, or an exact "N" on any of the three records and policy
// questions, calls for a Schedule O explanation. For example, all ten empty gives false, while
// cegvHasAffilPolicy "N" alone gives true.
bool TDmNClc::Part6ExplainedOnSchO() const
{
    for (const TCalcElement* yes : {cegvOfficerRelationship, cegvOffRespOutsourced, cegvOrgDocumentChanges,
                                    cegvDiversionOfAssets, cegvMembersOrSH, cegvMembersCanElect,
                                    cegvDecisSubjToApprov})
        if (yes->AsBoolean())
            return true;
    for (const TCalcElement* no : {cegvRecordsOnGovBody, cegvRecordsOnCommittee, cegvHasAffilPolicy})
        if (no->Text() == u"N")
            return true;
    return false;
}

// The depreciation of the statement of functional expenses comes from the
// federal Form 4562 through the 990-T module.
void TDmNClc::Depreciation990T()
{
    // When the 990-T module supplies this calculation it does the whole job, and none of the
    // figures below are used.
    if (Neighbours.Ubit.Calc4562ForPage1990T) {
        Neighbours.Ubit.Calc4562ForPage1990T();
        return;
    }
    // The figure is clcOvrS of ccDeprClc and ceDeprMan, with that result passed again to clcOvrS
    // together with ceDeprOvr in the outer call.
    const QString depreciation = clcOvrS(clcOvrS(ccDeprClc->Text(), ceDeprMan->Text()), ceDeprOvr->Text());
    // An empty figure never creates the first row: with no rows and nothing to write, it returns.
    // With rows present it still writes, so an empty figure blanks row 0's Depreciation.
    if (depreciation.isEmpty() && soFuncExp->RowCount() == 0)
        return;
    // Row 0 carries the depreciation; EnsureRow creates it when the table is empty.
    soFuncExp->EnsureRow(0);
    soFuncExp->GetSchItem(0, u"Depreciation")->SetText(depreciation);
}

void TDmNClc::SchD6to10()
{
    // Without the Schedule D function, only net fixed assets are worked out here: ce3IVFA less
    // ce3IVFAAccumDepr, written to cc3IVNetFAB.
    if (Neighbours.SchD.CalcSchD6to10)
        Neighbours.SchD.CalcSchD6to10();
    else
        cc3IVNetFAB->SetText(Subtract(ce3IVFA, ce3IVFAAccumDepr, -1));
}

void TDmNClc::RunSchC()
{
    // A neighbour's in-use test wins when it is set, and only when it is unset does this module's
    // own answer decide. Even when a part is in use, Call still skips a calculation the neighbour
    // does not supply.
    const auto inUse = [](const TExemptNeighbours::TTest& test, const auto& ownAnswer) {
        return test ? test() : ownAnswer();
    };
    if (inUse(Neighbours.SchC.InputSchC1GetInUse, [this] { return cersCampaign->AsBoolean(); }))
        Call(Neighbours.SchC.CalcSchCpart1);
    // The own answer for part 2 needs both a C3 or 4947 organization and a yes on the lobbying
    // answer.
    if (inUse(Neighbours.SchC.InputSchC2GetInUse, [this] { return (IsC3() || Is4947()) && cersLobby->AsBoolean(); }))
        Call(Neighbours.SchC.CalcSchCpart2);
    const auto part3 = [this] {
        // Which answers signal the activities depends on the form: for the 990-EZ, either of two
        // page-2 answers; for the full 990, the Section 6033 answer.
        const bool activities = ceFile990EZ->AsBoolean()
                                    ? cePgZ2UBI1000->AsBoolean() || cePgZ3UBI1000NeedSchC->AsBoolean()
                                    : cersSec6033->AsBoolean();
        const QString status = ExemptStatus();
        // The status must equal one of three texts exactly. For example, an EZ filer with status
        // "501(c)(4)" and cePgZ2UBI1000 yes qualifies, while "501(c)(3)" never does here.
        return activities && (status == u"501(c)(4)" || status == u"501(c)(5)" || status == u"501(c)(6)");
    };
    if (inUse(Neighbours.SchC.InputSchC3GetInUse, part3))
        Call(Neighbours.SchC.CalcSchCpart3);
}

void TDmNClc::CalculateAllSchedules(QObject* sender)
{
    // The simple grids are totalled first, so their totals are already in place for the grids and
    // neighbour calculations below.
    CalcSimpleSchedules(sender);

    // Each of this module's grids runs only under the Recalculates rule, or for the RecalcIfNeeded
    // calculators, under that calculator's own test of the sender.
    if (Recalculates(sender, csAssetSales))
        csAssetSales->CalcTotals();
    // The other-expenses total reaches the 990-EZ line only on a pass where the grid recalculated;
    // otherwise cePgZ1OtherExp keeps its last value.
    if (csOthExp->RecalcIfNeeded(sender))
        cePgZ1OtherExp->SetText(csOthExp->GetTotal());
    csOthFees->RecalcIfNeeded(sender);
    // Four compensation totals are copied into loose elements, including the count from
    // GetNumOver100G, and only when the grid recalculated.
    if (Recalculates(sender, csEmpComp)) {
        csEmpComp->CalcTotals();
        ceecTotComp->SetText(csEmpComp->GetTotalComp());
        ceecTotRelatedComp->SetText(csEmpComp->GetTotalRelatedComp());
        ceecTotOtherComp->SetText(csEmpComp->GetTotalOtherComp());
        ceecOver100Gclc->SetText(csEmpComp->GetNumOver100G());
    }
    if (Recalculates(sender, csContractor)) {
        csContractor->CalcTotals();
        ceccOver100Gclc->SetText(csContractor->GetNumOver100K());
    }
    // The program-service and miscellaneous revenue grids share a calculator type, and each fills
    // its total and its Rl, Un and Ex splits.
    if (Recalculates(sender, csPrgSrvRev)) {
        csPrgSrvRev->CalcTotals();
        cepsrSchTot->SetText(csPrgSrvRev->GetTotal());
        cepsrSchTotRl->SetText(csPrgSrvRev->GetTotalRl());
        cepsrSchTotUn->SetText(csPrgSrvRev->GetTotalUn());
        cepsrSchTotEx->SetText(csPrgSrvRev->GetTotalEx());
    }
    if (Recalculates(sender, csMiscRev)) {
        csMiscRev->CalcTotals();
        cemrSchTot->SetText(csMiscRev->GetTotal());
        cemrSchTotRl->SetText(csMiscRev->GetTotalRl());
        cemrSchTotUn->SetText(csMiscRev->GetTotalUn());
        cemrSchTotEx->SetText(csMiscRev->GetTotalEx());
    }

    // Neighbour grids are given the same sender; a module that supplied no function is skipped.
    Call(Neighbours.SchD.CalculateAllSchedules, sender);
    Call(Neighbours.SchA.CalculateAllSchedules, sender);
    Call(Neighbours.SchF.CalculateAllSchedules, sender);
    Call(Neighbours.SchG.CalculateAllSchedules, sender);
    Call(Neighbours.SchL.CalculateAllSchedules, sender);
    Call(Neighbours.SchM.CalculateAllSchedules, sender);

    // Calculate3115Schedules is always given nullptr, never the sender.
    Call(Neighbours.Fed.Calculate3115Schedules, nullptr);
    Call(Neighbours.Fed.Calculate8936Schedules, sender);
    Call(Neighbours.Fed.Calculate8941Sch, sender);

    // These run after every grid and neighbour above has written its totals. csOthPrgSrv is
    // totalled on every pass, whatever the sender.
    CalcGrossReceipts();
    CalcOtherRev();
    csOthPrgSrv->CalcTotals();
    // Grant allocations feed ce2IIGrantsA only on a pass where that grid recalculated.
    if (csGrantAlloc->RecalcIfNeeded(sender))
        ce2IIGrantsA->SetText(csGrantAlloc->GetTotalGrants());

    // The 990-T module's grids run last.
    Call(Neighbours.Ubit.CalculateAllSchedules, sender);
}

void TDmNClc::CalcSimpleSchedules(QObject* sender)
{
    // Schedule A's simple grids go first and the 990-T's last, with this module's other-changes,
    // balance-sheet and 990-EZ other-revenue grids in between.
    Call(Neighbours.SchA.CalcSimpleSchedules, sender);
    if (Recalculates(sender, csOthChanges)) {
        csOthChanges->CalcTotals();
        ccPg1Changes->SetText(csOthChanges->GetTotal());
    }
    CalcSimpleBalSheetSchedules(sender);
    if (Recalculates(sender, csEZOthRevenue)) {
        csEZOthRevenue->CalcTotals();
        cePg1OtherRevClc->SetText(csEZOthRevenue->GetTotal());
    }
    Call(Neighbours.Ubit.CalcSimpleSchedules, sender);
}

void TDmNClc::CalcSimpleBalSheetSchedules(QObject* sender)
{
    // One other-assets total is written to three places: the balance sheet's end-of-year column,
    // the Schedule D detail when that module is loaded, and the 990-EZ end-of-year figure.
    if (csOthAss->RecalcIfNeeded(sender)) {
        const QString total = csOthAss->GetTotal();
        cc3IVOtherAssetsB->SetText(total);
        SetNeighbour(u"Dm990SchD.ceD9OthrAsstDtl", total);
        cePgZ1EndOther->SetText(total);
    }
    if (csOthLiab->RecalcIfNeeded(sender)) {
        // Federal income taxes are listed among the other liabilities on Schedule D.
        const ICalcElement* federalTax = Neighbour(u"Dm990SchD.ceD10OthrLiabFedTax");
        // The grid's amount total plus the federal tax figure from Schedule D, or plus 0 when that
        // module is not loaded; for example, rows totalling 1,000 and a tax of 250 give 1,250.
        SetAmountOrNull(cc3IVOtherLiabB, csOthLiab->Total() + (federalTax ? federalTax->AsAmount() : 0));
        // The combined figure, read back from cc3IVOtherLiabB as text, is what Schedule D and the
        // 990-EZ end-of-year liabilities receive, so all three carry the same value.
        SetNeighbour(u"Dm990SchD.ceD10OthrLiabAmt", cc3IVOtherLiabB->Text());
        cePgZ1EndLiab->SetText(cc3IVOtherLiabB->Text());
    }
}
