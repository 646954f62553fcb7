// The data side of the year-end rollover and of the date bump-up. It lives
// with the return object rather than the core: it reaches into the 990-T
// and the federal forms, which the core knows only by name.
#include "modules/exempt/core/DmNCalc.h"

#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/FedFormRecords.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

// A federal form module by its class; none while it is not made.
template <class T>
T* Fed(QStringView name)
{
    return dynamic_cast<T*>(FindDataModule(name));
}

void Copy(TCalcElement* from, TCalcElement* to) { to->SetText(from->Text()); }

void Empty(TCalcHeader* record) { FedRecords::EmptyRecord(record); }

void Empty(TCalcSchedule* table) { FedRecords::EmptyTable(table); }

// Every row keeps only the fields named: the others, its nested tables and
// what a newer layout stored in it go.
void KeepOnly(TCalcSchedule* table, const QStringList& fields)
{
    table->KeepColumns(fields);
    QStringList nested;
    for (int column : table->Def().NestedColumns())
        if (!fields.contains(table->Def().Columns()[size_t(column)]->Name(), Qt::CaseInsensitive))
            nested << table->Def().Columns()[size_t(column)]->Name();
    table->ClearColumns(nested);
    for (int row = 0; row < table->RowCount(); ++row)
        if (!table->Row(row)->Extra().isEmpty()) {
            table->Row(row)->Extra() = QJsonObject();
            table->MarkModified();
        }
}

// The step of a module that rolls its own records. Without one the records
// must hold nothing: carried as they are, this year's entries would stand
// in next year's return as that year's.
void RollNeighbour(const std::function<void()>& step, std::initializer_list<TCalcHeader*> records,
                   const QString& form)
{
    if (step) {
        step();
        return;
    }
    for (TCalcHeader* record : records)
        if (RecordHoldsEntries(record))
            throw Exception(u"%1 holds entries that this version cannot carry into next year."_s.arg(form));
}

bool TaxedAsACorp() { return Dm990T && Dm990T->ceGenTaxedAs->Text() == u"Corp"; }

// Removes the notes of these keys from the federal forms' notes table.
void DeleteNotes(const QStringList& keys)
{
    if (!DmFed || !DmFed->soNotes)
        return;
    TCalcSchedule& notes = *DmFed->soNotes;
    for (int row = notes.RowCount() - 1; row >= 0; --row)
        if (keys.contains(notes.GetSchItem(row, u"FormID")->Text()))
            notes.DeleteRecord(row);
}

}  // namespace

void TDmNClc::Rollover()
{
    CalcLayer->SetState(1);

    const std::initializer_list<TCalcHeader*> records990T = {ioGenT,        ioPgT1,      io990TSpecificDed, ioPgT2,
                                                             ioTOthTax,     ioT2OthTaxes, ioTOthCreds,      io990TSchA,
                                                             io990TNOL,     io990TNOLMisc, io990W};
    const QString form990T = u"The 990-T"_s;
    auto* f8801 = Fed<TDm8801>(u"Dm8801");
    // The 990-T fills the trust's Form 8801 carryover, Part III's included;
    // for any other organization the form has nothing to carry.
    if (RolloverSteps.RollValuesTo8801)
        RolloverSteps.RollValuesTo8801();
    else {
        RollNeighbour({}, records990T, form990T);
        if (f8801) {
            Empty(f8801->io8801);
            f8801->Rollover();
        }
    }

    // Form 990-EZ balance sheet, end of year to beginning: the preparer's own
    // figures; the rest comes from the 990's balance sheet, which rolls below.
    Copy(cePgZ1EndCashOvr, cePgZ1BegCashOvr);
    Copy(cePgZ1EndLandOvr, cePgZ1BegLandOvr);

    // The summary's current year becomes its prior year.
    Copy(cecntTotal, ceSumContribPrior);
    Copy(cepsrTotal, ceSumPSRprior);
    Copy(ceSumInvInc, ceSumInvIncPrior);
    Copy(ceSumOthRevenue, ceSumOthRevPrior);
    Copy(ceSumGrants, ceSumGrantsPrior);
    if (soFuncExp->RowCount() > 0) {
        ceSumMemBenefitsPrior->SetText(soFuncExp->GetSchItem(0, u"Benefits")->Text());
        ceSumPFprior->SetText(soFuncExp->GetSchItem(0, u"Fundraising")->Text());
    } else {
        BlankOutElements({ceSumMemBenefitsPrior, ceSumPFprior});
    }
    Copy(ceSumSalaries, ceSumSalariesPrior);
    Copy(ceSumOthExp, ceSumOthExpPrior);

    // Form 990 balance sheet, end of year (B) to beginning (A).
    const std::pair<TCalcElement*, TCalcElement*> balanceSheet[] = {
        {ce3IVCashB, ce3IVCashA},
        {ce3IVSavingsB, ce3IVSavingsA},
        {cc3IVNetARB, ce3IVNetARA},
        {cc3IVNetPlARB, ce3IVNetPlARA},
        {ce3IVGrantsARB, ce3IVGrantsARA},
        {cc3IVOfficersARB, ce3IVOfficersARA},
        {cebsDisqualB, ce3IVDisqualARA},
        {cc3IVNetNotesARB, ce3IVNetNotesARA},
        {ce3IVInvenB, ce3IVInvenA},
        {ce3IVPrepaidB, ce3IVPrepaidA},
        {cc3IVSecuritiesB, ce3IVSecuritiesA},
        {cc3IVSecuritiesOthB, ce3IVSecuritiesOthA},
        {cebsProgRelB, cebsProgRelA},
        {cebsIntangB, cebsIntangA},
        {cc3IVNetFAB, ce3IVNetFAA},
        {cc3IVOtherAssetsB, ce3IVOtherAssetsA},
        {ce3IVAcctsPayableB, ce3IVAcctsPayableA},
        {ce3IVGrantsPayableB, ce3IVGrantsPayableA},
        {ce3IVDefRevB, ce3IVDefRevA},
        {cc3IVOfficerLoansB, ce3IVOfficerLoansA},
        {cebsBondLiabB, ce3IVBondLiabA},
        {cebsEscrowB, cebsEscrowA},
        {cebsNotesPayableB, ce3IVNotesPayableA},
        {cebsUnsecNotesB, cebsUnsecNotesA},
        {cc3IVOtherLiabB, ce3IVOtherLiabA},
        {cebsNetwoDonorB, cebsNetwoDonorA},
        {cebsNetwDonorB, cebsNetwDonorA},
        {ce3IVStockB, ce3IVStockA},
        {ce3IVPaidInSurplusB, ce3IVPaidInSurplusA},
        {ce3IVRetainedEarningsB, ce3IVRetainedEarningsA},
    };
    for (const auto& [end, beginning] : balanceSheet)
        Copy(end, beginning);

    // The federal forms' own carryovers, before their records roll.
    if (auto* schD = Fed<TDmSchD>(u"DmSchD"))
        schD->Calc1041DCapLossCarryOverForNextYear(FindCalcPath(u"Dm990T.ceT1UBTI"), nullptr);
    if (auto* f2220 = Fed<TDm2220>(u"Dm2220"))
        f2220->RollPriorYearTax();

    BlankOutElements({ceGenShort, ceGenAddrChg, ceGenNameChg, ceGenInitRet, ceGenFinalRet, ceGenAmendRet,
                      ceGenAppPend, ceGenRecTest, ceGenRecFile, ceGenNoData, ceGenAffilIncl, ceGenGrossRec1,
                      ceGenGrossRec2, ceGenGrossRec3, ceGenSchB, ceFirstTime, ceUseHurricaneDueDate});
    ioPgZ1->Rollover({cePgZ1BegCashOvr, cePgZ1BegLandOvr});
    ioPgZ2->Rollover({cePgZ2UBI1000, cePgZ3ForBank, cePgZ3ForBankCountry, cePgZ3ForOffice, cePgZ3ForOffCountry,
                      ceEZ3Tanning, cePgZ3UBI1000NeedSchC});
    soKeyEmpEZ->ClearColumns({u"Hours"_s, u"Comp"_s, u"Bene"_s, u"ExpAcct"_s});
    ce990TEFilePayDate->SetText(QString());
    Empty(ioPg1Old);
    Empty(ioFuncExpenseOld);
    ioPg2III->Rollover({ce2IIIExemptPurpose, ceEZUseMissionStmt});
    RollNeighbour(RolloverSteps.SchG,
                  {ioSchGActivities, ioSchGp1Activities, ioSchGEvents, ioSchGGaming, ioSchGp3Gaming},
                  u"Schedule G"_s);
    ioSummary->Rollover({ceSumContribPrior, ceSumPSRprior, ceSumInvIncPrior, ceSumOthRevPrior, ceSumGrantsPrior,
                         ceSumMemBenefitsPrior, ceSumSalariesPrior, ceSumPFprior, ceSumOthExpPrior});
    Empty(ioPrgSrvAccom);
    KeepOnly(sopsaExemptPurpose, {u"Description"_s, u"Code"_s});
    ioIRSFilings->Rollover({ceifBackupWH, ceifFiledEmploymentReturns, ceifForeignAuthority, ceifForeignCountry,
                            ceifNonDeducContrib, ceif990InLieuOf1041, ce990LicSts, ce990IndoorTan,
                            ce990IndoorTan720, ce9904960Tax, ce9904968Excise});
    ioGoverningBody->Rollover({cegvVotingMembers, cegvIndependentVoters, cegvOfficerRelationship,
                               cegvOffRespOutsourced, cegvMembersOrSH, cegvMembersCanElect, cegvDecisSubjToApprov,
                               cegvRecordsOnGovBody, cegvRecordsOnCommittee, cegvHasAffil, cegvHasAffilPolicy,
                               cegv990Reviewed, cegvOfficerNotAtOffice});
    ioEmpCompSimple->Rollover({ceecZeroCompensation});
    Empty(ioContributions);

    // Revenue: the programs and their business codes stay, the amounts go.
    KeepOnly(soPrgSrvRev, {u"Description"_s, u"BusCode"_s});
    ioRevenueByBusCode->Rollover({cepsrOtherBusCode, cemrOtherBusCode});
    Empty(ioRevenue);
    Empty(ioRevenueColumns);
    KeepOnly(soMiscRev, {u"Description"_s, u"BusCode"_s});

    // The balance sheet keeps its beginning of year and its settings.
    ioBalSheets->Rollover({ce3IVCashA,          ce3IVSavingsA,       ce3IVNetARA,         ce3IVNetPlARA,
                           ce3IVGrantsARA,      ce3IVOfficersARA,    ce3IVDisqualARA,     ce3IVNetNotesARA,
                           ce3IVInvenA,         ce3IVPrepaidA,       ce3IVInvSecValue,    ce3IVSecuritiesA,
                           ce3IVSecuritiesOthA, cebsProgRelA,        cebsIntangA,         ce3IVInvOthValue,
                           ce3IVNetFAA,         ce3IVOtherAssetsA,   ce3IVAcctsPayableA,  ce3IVGrantsPayableA,
                           ce3IVDefRevA,        ce3IVOfficerLoansA,  ce3IVBondLiabA,      cebsEscrowA,
                           ce3IVNotesPayableA,  cebsUnsecNotesA,     ce3IVOtherLiabA,     ce3IVSFAS117,
                           ce3IVUnrestrictedA,  ce3IVTempRestrictA,  ce3IVPermRestrictA,  cebsNetwoDonorA,
                           cebsNetwDonorA,      ce3IVStockA,         ce3IVPaidInSurplusA, ce3IVRetainedEarningsA});
    soOthAss->ClearColumns({u"Amount"_s});
    soOthLiab->ClearColumns({u"Amount"_s});
    ioPg5Old->Rollover({ce5CharTrust, ce5States, ce5HasBooksTypeOfName, ce5HasBooksName, ce5HasBooksCity,
                        ce5HasBooksState, ce5HasBooksZip, ce5HasBooksPhone, ce5HasBooksAt, ce5HasBooksProvince,
                        ce5HasBooksCountry, ce5HasBooksForZip});
    Empty(ioOtherRev);
    Empty(ioMemBene);
    Empty(ioDepr);
    Empty(ioFinancialStatements);

    RollNeighbour(RolloverSteps.SchA,
                  {ioSchAPart1, ioSchAPart2, ioSchAPart3, ioSchASupOrgDlg, ioSchAOtherIncome170,
                   ioSchAOtherIncome590, ioSchAPart4, ioSchAPart5, ioSchAExcessCO, ioSchAExcessCONY},
                  u"Schedule A"_s);
    RollNeighbour(RolloverSteps.SchB, {ioSchB, ioSchBDonors}, u"Schedule B"_s);
    RollNeighbour(RolloverSteps.SchC, {ioSchCPart1, ioSchCPart2, ioSchCPart3, ioSchC527PolOrgPaymt, ioSchCAffil},
                  u"Schedule C"_s);
    RollNeighbour(RolloverSteps.SchD,
                  {ioSchDPart1, ioSchDPart2, ioSchDPart3, ioSchDPart4, ioSchDPart5, ioSchDPart6, ioSchDPart7,
                   ioSchDPart10, ioSchDPart11, ioSchDPart12, ioSchDPart13, ioSchDInvestment, ioSchDInvProgRel,
                   ioSchDDescInv},
                  u"Schedule D (Form 990)"_s);
    RollNeighbour(RolloverSteps.SchF, {ioSchF, ioSchFp2Grants, ioSchFp1Activity}, u"Schedule F"_s);
    RollNeighbour(RolloverSteps.SchI, {ioSchIGrants, ioSchI}, u"Schedule I"_s);
    RollNeighbour(RolloverSteps.SchJ, {ioSchJ}, u"Schedule J"_s);

    Empty(soAssetSales);
    KeepOnly(soGrantAlloc, {u"Class"_s, u"Name"_s, u"Addr1"_s, u"Addr2"_s, u"Relation"_s, u"ForeignGrant"_s});
    soOthChanges->ClearColumns({u"Amount"_s});
    KeepOnly(soOthExp, {u"Desc"_s});
    KeepOnly(soOthPrgSrv, {u"Desc"_s});

    RollNeighbour(RolloverSteps.SchL,
                  {ioSchL1, ioSchLExcessBenTrans, ioSchLLoanToFrIntPrsn, ioSchLGrantAsstIntPrsn, ioSchLBusTransIntPrsn},
                  u"Schedule L"_s);
    RollNeighbour(RolloverSteps.SchM, {ioSchMSimple, ioSchM, ioSchMOther}, u"Schedule M"_s);
    RollNeighbour(RolloverSteps.SchN, {ioSchN, ioSchNDisposition}, u"Schedule N"_s);

    soEZOthRevenue->ClearColumns({u"Amount"_s});
    csEmpComp->Rollover();
    soContractor->ClearColumns({u"Comp"_s, u"OthComp"_s});
    Empty(soFuncExp);
    KeepOnly(soOthFees, {u"Desc"_s});
    KeepOnly(soFormerKeyEmp, {u"Name"_s, u"Addr"_s});

    // The federal forms, in their order.
    if (Dm8868)
        Dm8868->Rollover();
    RollNeighbour(RolloverSteps.Rollover990T, records990T, form990T);
    if (auto* schD = Fed<TDmSchD>(u"DmSchD"))
        schD->Rollover(11);
    if (auto* f = Fed<TDm1041SchI>(u"Dm1041SchI"))
        f->Rollover();
    if (auto* f = Fed<TDm1116>(u"Dm1116"))
        f->Rollover();
    if (auto* f = Fed<TDm1118>(u"Dm1118"))
        f->Rollover();
    if (auto* f = Fed<TDm2220>(u"Dm2220"))
        f->Rollover();
    if (auto* f = Fed<TDm2439>(u"Dm2439"))
        f->Rollover();
    if (Dm3115)
        Dm3115->Rollover();
    if (auto* f = Fed<TDm3468>(u"Dm3468"))
        f->Rollover();
    if (auto* f = Fed<TDm3800>(u"Dm3800"))
        f->Rollover();
    if (auto* f = Fed<TDm4136>(u"Dm4136"))
        f->Rollover();
    if (auto* f = Fed<TDm4255>(u"Dm4255"))
        f->Rollover();
    if (dm4562)
        dm4562->Rollover();
    if (Dm4684)
        Dm4684->Rollover();
    if (Dm4797)
        Dm4797->Rollover4797();
    if (Dm4952)
        Dm4952->Rollover();
    if (auto* f = Fed<TDm6252>(u"Dm6252"))
        f->Rollover();
    if (auto* f = Fed<TDm6765>(u"Dm6765"))
        f->Rollover();

    LogData(u"Pub526ws"_s);
    if (auto* f8283 = Fed<TDm8283>(u"Dm8283")) {
        // The contributions are limited by the unrelated business taxable
        // income (a corporation's 10 %, a trust's Publication 526 limits);
        // what the limit leaves over carries.
        const ICalcElement* base = Dm990T ? Dm990T->ceT1AllUnrelated : nullptr;
        TclcPub526 worksheet(base ? base->AsAmount() : 0, *f8283->cs8283, *f8283->csContribCO);
        worksheet.SetCorporation(TaxedAsACorp());
        worksheet.LimitContrib();
        worksheet.RollAndDistributeCarryover();
        f8283->csContribCO->SetPub526(&worksheet);
        const auto detach = qScopeGuard([f8283] { f8283->csContribCO->SetPub526(nullptr); });
        f8283->Rollover();
    }

    if (auto* f = Fed<TDm8824>(u"Dm8824"))
        f->Rollover();
    if (auto* f = Fed<TDm8826>(u"Dm8826"))
        f->Rollover();
    if (auto* f = Fed<TDm8827>(u"Dm8827"))
        f->Rollover();
    if (auto* f = Fed<TDm8936>(u"Dm8936"))
        f->Rollover();
    if (DmSchK1)
        DmSchK1->Rollover();
    if (auto* f = Fed<TDm8941>(u"Dm8941"))
        f->Rollover();
    if (auto* f = Fed<TDm8949>(u"Dm8949"))
        f->Rollover();
    if (auto* f = Fed<TDm8995>(u"Dm8995"))
        f->Rollover();
    if (DmFed)
        DmFed->RolloverEFile();

    // Explanations of the year's audit and oversight go; an accounting
    // method "other" is explained again every year, so its note stays.
    QStringList notes = {u"OversightProcess"_s, u"AuditProcess"_s};
    if (ceGenMeth->Text() != u"O")
        notes << u"AcctMethChange"_s;
    DeleteNotes(notes);

    Empty(ioBill);
}

void TDmNClc::BumpUpDates()
{
    CalcLayer->SetState(1);
    TWhich4562::BumpManualDates();
    if (Dm4797) {
        Dm4797->so4797Sch->BumpDates({u"DateAcq"_s, u"Sold"_s});
        // The sales of several items for one price, as the depreciation
        // program's bump-up moves them.
        Dm4797->so4797SaleIDsZaz->BumpDates({u"DateSold"_s});
    }
    if (auto* f6252 = Fed<TDm6252>(u"Dm6252"))
        f6252->BumpDates();
    if (auto* f8949 = Fed<TDm8949>(u"Dm8949"))
        f8949->BumpDates();
    // The copy was sent to no one: what the IRS was sent stays the
    // original's, and the client list shows the copy without an e-file status.
    if (DmFed)
        Empty(DmFed->ioTransHistory);
    df990->MarkModified();
}
