// The short form: Form 990-EZ's revenue, expenses, net assets and balance
// sheet, whether an organization may file it, and the limits that decide.

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "modules/exempt/core/DmNCalc.h"

using namespace Qt::StringLiterals;

void TDmNClc::Get990EZThreshholds(int& Rcpts, int& Assets)
{
    Rcpts = 200000;
    Assets = 500000;
}

void TDmNClc::GetGRAvgThresholds(int& OneYrAvg, int& MultiYrAvg)
{
    OneYrAvg = 75000;
    MultiYrAvg = 50000;
}

void TDmNClc::Calc990EZ()
{
    // Schedule G's gaming income; none while its module is not loaded.
    const ICalcElement* gaming = FindCalcPath(u"Dm990SchG.ceTotGrossRev");
    ceGEVTotalGaming->SetText(gaming ? gaming->Text() : QString());
    SetAmountOrNull(cePg1NetFromSpec,
                    (gaming ? gaming->AsAmount() : 0) + cePg1GrossSpec->AsAmount() - cePg1ExpSpec->AsAmount());
    SetAmountOrNull(ccPg1NetFromInven, cePg1GrossInven->AsAmount() - cePg1GrossCGS->AsAmount());
    cePg1OtherRev->SetText(clcOvr(cePg1OtherRevClc, cePg1OtherRevOvr));

    cePgZ1TotRev->SetText(AddEm({ccPg1TotCont, cePg1PrgSrvRev, cePg1MemberDues, cePgZ1InvestInc, ccPg1NetFromSales,
                                 cePg1NetFromSpec, ccPg1NetFromInven, cePg1OtherRev}));
    cePgZ1TotExp->SetText(AddEm(
        {ce2IIGrantsA, ce2IIMemberBeneA, cePgZ1Salaries, cePgZ1ProfFees, cePgZ1Rent, cePgZ1Print, cePgZ1OtherExp}));
    SetAmountOrNull(ccPg1ExcessDeficit, cePgZ1TotRev->AsAmount() - cePgZ1TotExp->AsAmount());

    cePgZ1BegAssets->SetText(AddEm({cePgZ1BegCash, cePgZ1BegLand, cePgZ1BegOther}));
    SetAmountOrNull(cePgZ1BegNet, cePgZ1BegAssets->AsAmount() - cePgZ1BegLiab->AsAmount());
    ccPg1NetBeg->SetText(cePgZ1BegNet->Text());
    cePgZ1EndAssets->SetText(AddEm({cePgZ1EndCash, cePgZ1EndLand, cePgZ1EndOther}));
    SetAmountOrNull(cePgZ1EndNet, cePgZ1EndAssets->AsAmount() - cePgZ1EndLiab->AsAmount());
    ccPg1NetEnd->SetText(AddEm({ccPg1ExcessDeficit, ccPg1NetBeg, ccPg1Changes}));
    // Zero when the net-asset roll agrees with the balance sheet.
    SetAmountOrNull(cePgZ1Needed, ccPg1NetEnd->AsAmount() - cePgZ1EndNet->AsAmount());

    // Gross receipts: revenue with the costs netted against sales, events and
    // inventory added back.
    cePgZ1TotLines->SetText(AddEm({cePgZ1TotRev, cePgZ1CostOther, cePg1ExpSpec, cePg1GrossCGS}));

    // Only the organizations that report their programs' grants and expenses
    // have the totals. The three programs' figures are the preparer's: they
    // stay as entered, out of the totals, for when the status changes back.
    if (c3())
        cc2IIITotExp->SetText(AddEm({ce2IIIExpensesA, ce2IIIExpensesB, ce2IIIExpensesC, cc2IIIExpensesE}));
    else
        BlankOutElements({cc2IIIGrantsE, cc2IIIExpensesE, cc2IIITotExp});

    // Without the Schedule B module the return's own answer stands.
    if (Neighbours.SchB.FileB)
        ceGenSchB->SetBoolean(Neighbours.SchB.FileB());
}

bool TDmNClc::QualifiesFor990EZ() const
{
    int receiptsLimit = 0;
    int assetsLimit = 0;
    Get990EZThreshholds(receiptsLimit, assetsLimit);
    const qint64 grossReceipts =
        cePgZ1TotRev->AsAmount() + cePgZ1CostOther->AsAmount() + cePg1ExpSpec->AsAmount() + cePg1GrossCGS->AsAmount();
    return grossReceipts < receiptsLimit && cePgZ1EndAssets->AsAmount() < assetsLimit;
}
