// The full Form 990: revenue, functional expenses, accomplishments, balance
// sheet, page-1 summary and the reconciliation of net assets.

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "modules/exempt/core/DmNCalc.h"

using namespace Qt::StringLiterals;

namespace {

qint64 Amounts(std::initializer_list<const ICalcElement*> elements)
{
    qint64 total = 0;
    for (const ICalcElement* element : elements)
        AddAmount(total, element->AsAmount(), element);
    return total;
}

// A line's excluded column: what its related and unrelated columns leave.
void ExcludedColumn(const ICalcElement* line, const ICalcElement* related, const ICalcElement* unrelated,
                    ICalcElement* excluded)
{
    excluded->SetText(Subtract(line->Text(), AddEm({related, unrelated}), -1));
}

// Reads as an empty line.
class TNoFigure final : public ICalcElement {
public:
    const QString& Text() const override { return FEmpty; }
    void SetText(const QString&) override {}
    QString CalcPath() const override { return QString(); }

private:
    QString FEmpty;
};

void ZeroWhenEmpty(std::initializer_list<ICalcElement*> elements)
{
    for (ICalcElement* element : elements)
        if (element->IsEmpty())
            element->SetText(u"0"_s);
}

}  // namespace

ICalcElement* TDmNClc::FuncExp(int row, QStringView field) const { return soFuncExp->GetSchItem(row, field); }

void TDmNClc::Calc990()
{
    CalcRevenue();

    csFuncExp->CalcTotals();
    cspsaExemptPurpose->CalcTotals();
    cepsaExemptPurposeTotExp->SetText(cspsaExemptPurpose->GetTotalExpense());
    cepsaExemptPurposeTotGrt->SetText(cspsaExemptPurpose->GetTotalGrants());
    cepsaExemptPurposeTotRev->SetText(cspsaExemptPurpose->GetTotalRevenue());
    cepsaExemptPurpose->SetText(cspsaExemptPurpose->GetTotalExpense());
    // Program-service expense not yet described among the accomplishments.
    SetAmountOrNull(cepsaExemptPurBal,
                    FuncExp(TclcFuncExp::RowPrgSrv, u"Total")->AsAmount() - cepsaExemptPurpose->AsAmount());

    CalcBalSheets();
    CalcSummary();

    SetAmountOrNull(ceNARevLessExpense, cervTotal->AsAmount() - FuncExp(TclcFuncExp::RowTotal, u"Total")->AsAmount());
    SetAmountOrNull(ceNATotal, Amounts({ceNARevLessExpense, cc3IVNetAssetsA, ceNetUnrealGL, ceDonateSvcFac, ceInvExp,
                                        cePriorPerAdj, ceNAOtherChanges}));
    // Zero when the reconciliation agrees with the end-of-year balance sheet.
    ceNAtoBalance->SetText(Subtract(cc3IVNetAssetsB, ceNATotal, -1));
}

void TDmNClc::CalcRevenue()
{
    // Events large enough to need the fundraising-events part of Schedule G.
    cersFundraisingRV->SetBoolean(cecntFundraising->AsAmount() + cervFundRaisingGross->AsAmount() > 15000);
    cecntNoncash->SetText(clcOvr(cecntNoncashClc, cecntNoncashOvr));
    cecntTotal->SetText(
        AddEm({ceCntFedCampaign, cecntMemDues, cecntFundraising, cecntRelatedOrg, cecntGovGrants, cecntOther}));

    // Program-service and miscellaneous revenue: the grid by business code plus
    // the line for everything else.
    const auto byBusinessCode = [](const ICalcElement* other, const ICalcElement* otherRl, const ICalcElement* otherUn,
                                   ICalcElement* otherEx, const ICalcElement* schTot, const ICalcElement* schTotRl,
                                   const ICalcElement* schTotUn, ICalcElement* total, ICalcElement* totalRl,
                                   ICalcElement* totalUn, ICalcElement* totalEx) {
        ExcludedColumn(other, otherRl, otherUn, otherEx);
        total->SetText(AddEm({schTot, other}));
        totalRl->SetText(AddEm({schTotRl, otherRl}));
        totalUn->SetText(AddEm({schTotUn, otherUn}));
        ExcludedColumn(total, totalRl, totalUn, totalEx);
    };
    byBusinessCode(cepsrOther, cepsrOtherRl, cepsrOtherUn, cepsrOtherEx, cepsrSchTot, cepsrSchTotRl, cepsrSchTotUn,
                   cepsrTotal, cepsrTotalRl, cepsrTotalUn, cepsrTotalEx);
    byBusinessCode(cemrOther, cemrOtherRl, cemrOtherUn, cemrOtherEx, cemrSchTot, cemrSchTotRl, cemrSchTotUn, cemrTotal,
                   cemrTotalRl, cemrTotalUn, cemrTotalEx);

    ExcludedColumn(cervInvInc, cervInvIncRl, cervInvIncUn, cervInvIncEx);
    ExcludedColumn(cervExemptBonds, cervExemptBondsRl, cervExemptBondsUn, cervExemptBondsEx);
    ExcludedColumn(cervRoyalties, cervRoyaltiesRl, cervRoyaltiesUn, cervRoyaltiesEx);

    cervRentsR->SetText(Subtract(cervGrossRentsR, cervRentExpenseR, -1));
    cervRentsP->SetText(Subtract(cervGrossRentsP, cervRentExpenseP, -1));
    cervRents->SetText(AddEm({cervRentsR, cervRentsP}));
    ExcludedColumn(cervRents, cervRentsRl, cervRentsUn, cervRentsEx);

    cervAssetGainS->SetText(Subtract(cervAssetSalesS, cervAssetCostS, -1));
    cervAssetGainO->SetText(Subtract(cervAssetSalesO, cervAssetCostO, -1));
    cervAssetGain->SetText(AddEm({cervAssetGainS, cervAssetGainO}));
    ExcludedColumn(cervAssetGain, cervAssetGainRl, cervAssetGainUn, cervAssetGainEx);

    cervFundRaising->SetText(Subtract(cervFundRaisingGross, cervFundRaisingExpense, -1));
    ExcludedColumn(cervFundRaising, cervFundRaisingRl, cervFundRaisingUn, cervFundRaisingEx);
    cervGaming->SetText(Subtract(cervGamingGross, cervGamingExpense, -1));
    ExcludedColumn(cervGaming, cervGamingRl, cervGamingUn, cervGamingEx);
    cervInven->SetText(Subtract(cervInvenGross, cervInvenExpense, -1));
    ExcludedColumn(cervInven, cervInvenRl, cervInvenUn, cervInvenEx);

    cervTotal->SetText(AddEm({cecntTotal, cepsrTotal, cervInvInc, cervExemptBonds, cervRoyalties, cervRents,
                              cervAssetGain, cervFundRaising, cervGaming, cervInven, cemrTotal}));
    // Contributions have no column split.
    cervTotalRl->SetText(AddEm({cepsrTotalRl, cervInvIncRl, cervExemptBondsRl, cervRoyaltiesRl, cervRentsRl,
                                cervAssetGainRl, cervFundRaisingRl, cervGamingRl, cervInvenRl, cemrTotalRl}));
    cervTotalUn->SetText(AddEm({cepsrTotalUn, cervInvIncUn, cervExemptBondsUn, cervRoyaltiesUn, cervRentsUn,
                                cervAssetGainUn, cervFundRaisingUn, cervGamingUn, cervInvenUn, cemrTotalUn}));
    // Page 1 line 7a reports the column's total even when nothing in it is
    // unrelated: the IRS takes no return without it, and the preparer cannot
    // enter a figure the return calculates.
    if (cervTotalUn->IsEmpty() && !cervTotal->IsEmpty())
        cervTotalUn->SetText(u"0"_s);
    cervTotalEx->SetText(AddEm({cepsrTotalEx, cervInvIncEx, cervExemptBondsEx, cervRoyaltiesEx, cervRentsEx,
                                cervAssetGainEx, cervFundRaisingEx, cervGamingEx, cervInvenEx, cemrTotalEx}));

    // Gross receipts: total revenue with the costs netted against rents,
    // sales, events, gaming and inventory added back.
    SetAmountOrNull(ceGrossReceiptsClc,
                    Amounts({cervRentExpenseR, cervRentExpenseP, cervAssetCostS, cervAssetCostO, cervFundRaisingExpense,
                             cervGamingExpense, cervInvenExpense, cervTotal}));
}

void TDmNClc::CalcBalSheets()
{
    SetAmountOrNull(cc3IVNetPlARB, ce3IVPlAR->AsAmount() - ce3IVPlARAllow->AsAmount());
    SetAmountOrNull(cc3IVNetARB, ce3IVAR->AsAmount() - ce3IVARAllow->AsAmount());
    SetAmountOrNull(cc3IVNetNotesARB, ce3IVNotesAR->AsAmount() - ce3IVNotesARAllow->AsAmount());

    cc3IVTotAssetsA->SetText(
        AddEm({ce3IVCashA, ce3IVSavingsA, ce3IVNetPlARA, ce3IVNetARA, ce3IVOfficersARA, ce3IVDisqualARA,
               ce3IVNetNotesARA, ce3IVInvenA, ce3IVPrepaidA, ce3IVNetFAA, ce3IVSecuritiesA, ce3IVSecuritiesOthA,
               cebsProgRelA, cebsIntangA, ce3IVOtherAssetsA}));
    cc3IVTotAssetsB->SetText(
        AddEm({ce3IVCashB, ce3IVSavingsB, cc3IVNetPlARB, cc3IVNetARB, cc3IVOfficersARB, cebsDisqualB, cc3IVNetNotesARB,
               ce3IVInvenB, ce3IVPrepaidB, cc3IVNetFAB, cc3IVSecuritiesB, cc3IVSecuritiesOthB, cebsProgRelB,
               cebsIntangB, cc3IVOtherAssetsB}));

    // Escrow and custodial accounts are Schedule D's; without its module they stay as entered.
    if (const ICalcElement* end = FindCalcPath(u"Dm990SchD.ceD4EndAssetBal"))
        cebsEscrowB->SetText(end->Text());
    if (const ICalcElement* begin = FindCalcPath(u"Dm990SchD.ceD4BeginAssetBal"))
        cebsEscrowA->SetText(begin->Text());

    cc3IVTotLiabA->SetText(AddEm({ce3IVAcctsPayableA, ce3IVGrantsPayableA, ce3IVDefRevA, ce3IVBondLiabA, cebsEscrowA,
                                  ce3IVOfficerLoansA, ce3IVNotesPayableA, cebsUnsecNotesA, ce3IVOtherLiabA}));
    cc3IVTotLiabB->SetText(AddEm({ce3IVAcctsPayableB, ce3IVGrantsPayableB, ce3IVDefRevB, cebsBondLiabB, cebsEscrowB,
                                  cc3IVOfficerLoansB, cebsNotesPayableB, cebsUnsecNotesB, cc3IVOtherLiabB}));
    if (cc3IVTotLiabA->IsEmpty() && !cc3IVTotAssetsA->IsEmpty())
        cc3IVTotLiabA->SetText(u"0"_s);
    if (cc3IVTotLiabB->IsEmpty() && !cc3IVTotAssetsB->IsEmpty())
        cc3IVTotLiabB->SetText(u"0"_s);

    // Net assets with and without donor restrictions, or the corporate
    // stock, paid-in capital and retained earnings: never a mix.
    if (ce3IVSFAS117->AsBoolean()) {
        cc3IVNetAssetsA->SetText(AddEm({cebsNetwoDonorA, cebsNetwDonorA}));
        cc3IVNetAssetsB->SetText(AddEm({cebsNetwoDonorB, cebsNetwDonorB}));
    } else {
        cc3IVNetAssetsA->SetText(AddEm({ce3IVStockA, ce3IVPaidInSurplusA, ce3IVRetainedEarningsA}));
        cc3IVNetAssetsB->SetText(AddEm({ce3IVStockB, ce3IVPaidInSurplusB, ce3IVRetainedEarningsB}));
    }
    cc3IVTotLiabFundA->SetText(AddEm({cc3IVTotLiabA, cc3IVNetAssetsA}));
    cc3IVTotLiabFundB->SetText(AddEm({cc3IVTotLiabB, cc3IVNetAssetsB}));
    SetAmountOrNull(cc3IVToBalA, cc3IVTotAssetsA->AsAmount() - cc3IVTotLiabFundA->AsAmount());
    SetAmountOrNull(cc3IVToBalB, cc3IVTotAssetsB->AsAmount() - cc3IVTotLiabFundB->AsAmount());

    // The Schedule D parts that Part IV of the return asks about.
    cerscbLandBE->SetBoolean(ce3IVFA->AsAmount() != 0 || ce3IVFAAccumDepr->AsAmount() != 0);
    const qint64 totalAssets = cc3IVTotAssetsB->AsAmount();
    // 5 % of total assets or more, compared in whole numbers: x >= 5 % of T is 20x >= T.
    const auto fivePercentOrMore = [totalAssets](const ICalcElement* line) {
        return totalAssets != 0 && 20 * line->AsAmount() >= totalAssets;
    };
    cerscbInvOthrSec->SetBoolean(fivePercentOrMore(cc3IVSecuritiesOthB));
    cerscbInvProgRel->SetBoolean(fivePercentOrMore(cebsProgRelB));
    cerscbOthrAsset->SetBoolean(fivePercentOrMore(cc3IVOtherAssetsB));
    cerscbOthrLiab->SetBoolean(cc3IVOtherLiabB->AsAmount() != 0);
}

void TDmNClc::CalcSummary()
{
    ceSumDiscontinued->SetBoolean(cersSellOffAssets->AsBoolean() || cersReg301->AsBoolean());

    SetAmountOrNull(ceSumInvInc, Amounts({cervInvInc, cervExemptBonds, cervAssetGain}));
    SetAmountOrNull(ceSumOthRevenue,
                    Amounts({cervRoyalties, cervRents, cervFundRaising, cervGaming, cervInven, cemrTotal}));
    SetAmountOrNull(ceSumTotRevenue, Amounts({cecntTotal, cepsrTotal, ceSumInvInc, ceSumOthRevenue}));
    SetAmountOrNull(ceSumTotRevenuePrior,
                    Amounts({ceSumContribPrior, ceSumPSRprior, ceSumInvIncPrior, ceSumOthRevPrior}));
    if (!ceSumTotRevenue->IsEmpty())
        ZeroWhenEmpty({cecntTotal, cepsrTotal, ceSumInvInc, ceSumOthRevenue});

    // A line of the total column that waits to be split counts in no figure.
    static const TNoFigure none;
    const auto line = [this](QStringView field) -> const ICalcElement* {
        return csFuncExp->LeftOut(field.toString()) ? &none : FuncExp(TclcFuncExp::RowTotal, field);
    };
    ceSumGrants->SetText(AddEm({line(u"GrantsInUS"), line(u"GrantsToInd"), line(u"GrantsForeign")}));
    ceSumMemBenefits->SetText(line(u"Benefits")->Text());
    ceSumSalaries->SetText(AddEm({line(u"OfficerComp"), line(u"DisqualComp"), line(u"OtherSalaries"),
                                  line(u"PensionContrib"), line(u"OtherBenefits"), line(u"PayrollTax")}));
    ceSumPF->SetText(line(u"Fundraising")->Text());
    ceSumC3FRExpense->SetText(c3() ? FuncExp(TclcFuncExp::RowFundRs, u"Total")->Text() : ceSumC3FRExpenseOvr->Text());
    // Every expense line but grants, benefits, compensation and professional fundraising.
    ceSumOthExp->SetText(AddEm(
        {line(u"Mgt"), line(u"Legal"), line(u"Accounting"), line(u"Lobbying"), line(u"InvMgt"), line(u"OtherFees"),
         line(u"Advertising"), line(u"OfficeExpense"), line(u"InformationTech"), line(u"Royalties"), line(u"Occupancy"),
         line(u"Travel"), line(u"FedEmpTravel"), line(u"Conferences"), line(u"Interest"), line(u"AffiliatePayments"),
         line(u"Depreciation"), line(u"Insurance"), line(u"Other")}));
    ceSumTotExp->SetText(AddEm({ceSumGrants, line(u"Benefits"), ceSumSalaries, line(u"Fundraising"), ceSumOthExp}));
    if (!ceSumTotExp->IsEmpty()) {
        ZeroWhenEmpty({ceSumGrants, ceSumMemBenefits, ceSumSalaries, ceSumPF, ceSumOthExp});
        if (c3())
            ZeroWhenEmpty({ceSumC3FRExpense});
    }

    SetAmountOrNull(ceSumRevLessExp, ceSumTotRevenue->AsAmount() - ceSumTotExp->AsAmount());
    SetAmountOrNull(ceSumTotExpPrior, Amounts({ceSumGrantsPrior, ceSumMemBenefitsPrior, ceSumSalariesPrior,
                                               ceSumPFprior, ceSumOthExpPrior}));
    SetAmountOrNull(ceSumRevLessExpPrior, ceSumTotRevenuePrior->AsAmount() - ceSumTotExpPrior->AsAmount());
}

void TDmNClc::CalcGrossReceipts()
{
    int years = 0;
    qint64 sum = 0;
    for (const ICalcElement* year : {ceGenGrossRec1, ceGenGrossRec2, ceGenGrossRec3}) {
        if (year->IsEmpty())
            continue;
        ++years;
        AddAmount(sum, year->AsAmount(), year);
    }
    if (years == 0) {
        ceGenGrossRecAvg->SetText(QString());
        ceGenRecTest->SetText(u"No"_s);
        return;
    }
    const qint64 average = RoundIt(double(sum) / years);
    SetAmountOrNull(ceGenGrossRecAvg, average);

    int oneYear = 0;
    int threeYears = 0;
    GetGRAvgThresholds(oneYear, threeYears);
    const qint64 limit = years == 1 ? oneYear : years == 2 ? GRAvgTwoYears : threeYears;
    // The whole-dollar average the preparer sees is what is tested: an
    // average shown as 50,000 is not more than $50,000.
    ceGenRecTest->SetText(average > limit ? u"Yes"_s : u"No"_s);
}

void TDmNClc::CalcOtherRev()
{
    SetAmountOrNull(ceOthRevTot, Amounts({ceOthRevB1, ceOthRevB2, ceOthRevB3, ceOthRevB4, ceOthRevB5, ceOthRevD1,
                                          ceOthRevD2, ceOthRevD3, ceOthRevD4, ceOthRevD5, ceOthRevE1, ceOthRevE2,
                                          ceOthRevE3, ceOthRevE4, ceOthRevE5}));
    // The 990-EZ's other revenue comes from its own grid.
    if (!ceFile990EZ->AsBoolean())
        SetAmountOrNull(cePg1OtherRev, ceOthRevTot->AsAmount());
}

void TDmNClc::CalcMemBene()
{
    ccMemBeneTot->SetText(
        AddEm({ceMemBeneDeath, ceMemBeneUnemploy, ceMemBeneAmount1, ceMemBeneAmount2, ceMemBeneAmount3}));
    ce2IIMemberBeneA->SetText(ccMemBeneTot->Text());
}
