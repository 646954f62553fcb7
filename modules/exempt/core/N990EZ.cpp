// The short form: Form 990-EZ's revenue, expenses, net assets and balance
// sheet, whether an organization may file it, and the limits that decide.

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "modules/exempt/core/Cl990.h"

#include <array>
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

namespace {

// Each line as shown: the preparer's figure where one was typed, else the
// calculated one.
void ShowTypedOrCalculated(std::initializer_list<std::array<TCalcElement*, 3>> lines)
{
    for (const auto& [shown, calculated, typed] : lines)
        shown->SetText(clcOvr(calculated, typed));
}

// The parts' sum with the list's total; empty when nothing has a figure.
QString WithParts(const std::vector<TDmNClc::TLinePart>& parts, const QString& list)
{
    QString sum = list;
    for (const TDmNClc::TLinePart& part : parts)
        sum = AddTexts({sum, part.Amount});
    return sum;
}

std::vector<TDmNClc::TLinePart> Parts(std::initializer_list<std::pair<const char16_t*, const ICalcElement*>> lines)
{
    std::vector<TDmNClc::TLinePart> parts;
    for (const auto& [caption, line] : lines)
        if (!IsEmpty(line) && line->AsAmount() != 0)
            parts.push_back({QString::fromUtf16(caption), line->Text()});
    return parts;
}

}  // namespace

std::vector<TDmNClc::TLinePart> TDmNClc::OtherExpensesFrom990() const
{
    static const std::pair<const char16_t*, const char16_t*> lines[] = {
        {u"Advertising", u"Advertising and promotion"},
        {u"OfficeExpense", u"Office expenses"},
        {u"InformationTech", u"Information technology"},
        {u"Royalties", u"Royalties"},
        {u"Travel", u"Travel"},
        {u"FedEmpTravel", u"Payments of travel or entertainment expenses for any federal, state, or local public "
                          u"officials"},
        {u"Conferences", u"Conferences, conventions, and meetings"},
        {u"Interest", u"Interest"},
        {u"AffiliatePayments", u"Payments to affiliates"},
        {u"Depreciation", u"Depreciation, depletion, and amortization"},
        {u"Insurance", u"Insurance"},
    };
    std::vector<TLinePart> parts;
    if (soFuncExp->RowCount() == 0)
        return parts;
    for (const auto& [field, caption] : lines) {
        const ICalcElement* total = FuncExp(TclcFuncExp::RowTotal, field);
        if (!csFuncExp->LeftOut(QString::fromUtf16(field)) && !total->IsEmpty() && total->AsAmount() != 0)
            parts.push_back({QString::fromUtf16(caption), total->Text()});
    }
    return parts;
}

std::vector<TDmNClc::TLinePart> TDmNClc::OtherRevenueFrom990() const
{
    std::vector<TLinePart> parts;
    if (!csEZOthRevenue->GetTotal().isEmpty())
        return parts;
    for (int row = 0; row < soMiscRev->RowCount(); ++row) {
        const ICalcElement* total = soMiscRev->GetSchItem(row, u"Total");
        if (total->IsEmpty() || total->AsAmount() == 0)
            continue;
        const QString description = soMiscRev->GetSchItem(row, u"Description")->Text().trimmed();
        parts.push_back({description.isEmpty() ? u"Miscellaneous revenue"_s : description, total->Text()});
    }
    for (TLinePart& part : Parts({{u"All other revenue", cemrOther}}))
        parts.push_back(std::move(part));
    return parts;
}

std::vector<TDmNClc::TLinePart> TDmNClc::OtherAssetsFrom990() const
{
    return Parts({{u"Pledges and grants receivable, net", cc3IVNetPlARB},
                  {u"Accounts receivable, net", cc3IVNetARB},
                  {u"Loans and other receivables from current and former officers, directors, trustees, key "
                   u"employees, and highest compensated employees",
                   cc3IVOfficersARB},
                  {u"Loans and other receivables from other disqualified persons", cebsDisqualB},
                  {u"Notes and loans receivable, net", cc3IVNetNotesARB},
                  {u"Inventories for sale or use", ce3IVInvenB},
                  {u"Prepaid expenses and deferred charges", ce3IVPrepaidB},
                  {u"Intangible assets", cebsIntangB}});
}

std::vector<TDmNClc::TLinePart> TDmNClc::LiabilitiesFrom990() const
{
    return Parts({{u"Accounts payable and accrued expenses", ce3IVAcctsPayableB},
                  {u"Grants payable", ce3IVGrantsPayableB},
                  {u"Deferred revenue", ce3IVDefRevB},
                  {u"Tax-exempt bond liabilities", cebsBondLiabB},
                  {u"Escrow or custodial account liability", cebsEscrowB},
                  {u"Loans and other payables to current and former officers, directors, trustees, key employees, "
                   u"highest compensated employees, and disqualified persons",
                   cc3IVOfficerLoansB},
                  {u"Secured mortgages and notes payable to unrelated third parties", cebsNotesPayableB},
                  {u"Unsecured notes and loans payable to unrelated third parties", cebsUnsecNotesB}});
}

// Where the short form has a line the 990's own entries also give, the line
// shows the 990's figure unless the preparer typed one: an organization that
// turns to the short form keeps its books' figures, and one that keeps only
// the short form's entries finds them as typed (its 990 parts are empty).
void TDmNClc::ShortFormFrom990()
{
    const auto sumOf = [this](std::initializer_list<QStringView> lines) { return csFuncExp->SumOf(lines); };
    CalcRevenue();
    csFuncExp->CalcTotals();
    CalcBalSheets();

    // Revenue. Membership dues have no line of their own on the 990 (its
    // dues are contributions or program service revenue), and the events
    // come from Schedule G or the short form's own entries.
    ccPg1TotContClc->SetText(cecntTotal->Text());
    cePg1PrgSrvRevClc->SetText(cepsrTotal->Text());
    cePgZ1InvestIncClc->SetText(AddEm({cervInvInc, cervExemptBonds, cervRoyalties, cervRents}));
    cePg1GrossInvenClc->SetText(cervInvenGross->Text());
    cePg1GrossCGSClc->SetText(cervInvenExpense->Text());
    ShowTypedOrCalculated({{ccPg1TotCont, ccPg1TotContClc, ccPg1TotContOvr},
                           {cePg1PrgSrvRev, cePg1PrgSrvRevClc, cePg1PrgSrvRevOvr},
                           {cePgZ1InvestInc, cePgZ1InvestIncClc, cePgZ1InvestIncOvr},
                           {cePg1GrossInven, cePg1GrossInvenClc, cePg1GrossInvenOvr},
                           {cePg1GrossCGS, cePg1GrossCGSClc, cePg1GrossCGSOvr}});
    // The short form's own list of other revenue; without one, the 990's
    // miscellaneous revenue.
    if (csEZOthRevenue->GetTotal().isEmpty())
        cePg1OtherRevClc->SetText(WithParts(OtherRevenueFrom990(), QString()));
    // Its own list of grants; without one, the 990's grants (lines 1 to 3).
    if (csGrantAlloc->GetTotalGrants().isEmpty())
        ce2IIGrantsA->SetText(sumOf({u"GrantsInUS", u"GrantsToInd", u"GrantsForeign"}));

    cePgZ1SalariesClc->SetText(sumOf({u"OfficerComp", u"DisqualComp", u"OtherSalaries", u"PensionContrib",
                                      u"OtherBenefits", u"PayrollTax"}));
    // The fees and other-expense grids carry their own totals here: the 990's
    // columns do not apply to the short form.
    cePgZ1ProfFeesClc->SetText(
        AddTexts({sumOf({u"Mgt", u"Legal", u"Accounting", u"Lobbying", u"Fundraising", u"InvMgt"}),
                csOthFees->GetTotal()}));
    cePgZ1RentClc->SetText(sumOf({u"Occupancy"}));
    cePgZ1OtherExp->SetText(WithParts(OtherExpensesFrom990(), csOthExp->GetTotal()));
    ShowTypedOrCalculated({{cePgZ1Salaries, cePgZ1SalariesClc, cePgZ1SalariesOvr},
                           {cePgZ1ProfFees, cePgZ1ProfFeesClc, cePgZ1ProfFeesOvr},
                           {cePgZ1Rent, cePgZ1RentClc, cePgZ1RentOvr}});

    // The balance sheet: cash and investments, land, buildings and
    // equipment, and the rest of the assets, so that the totals are the 990's.
    cePgZ1BegCashClc->SetText(AddEm({ce3IVCashA, ce3IVSavingsA, ce3IVSecuritiesA, ce3IVSecuritiesOthA, cebsProgRelA}));
    cePgZ1EndCashClc->SetText(
        AddEm({ce3IVCashB, ce3IVSavingsB, cc3IVSecuritiesB, cc3IVSecuritiesOthB, cebsProgRelB}));
    cePgZ1BegLandClc->SetText(ce3IVNetFAA->Text());
    cePgZ1EndLandClc->SetText(cc3IVNetFAB->Text());
    cePgZ1BegOtherClc->SetText(Subtract(cc3IVTotAssetsA->Text(), AddEm({cePgZ1BegCashClc, cePgZ1BegLandClc}), -1));
    cePgZ1EndOther->SetText(WithParts(OtherAssetsFrom990(), cc3IVOtherAssetsB->Text()));
    cePgZ1BegLiabClc->SetText(cc3IVTotLiabA->Text());
    cePgZ1EndLiab->SetText(WithParts(LiabilitiesFrom990(), cc3IVOtherLiabB->Text()));
    ShowTypedOrCalculated({{cePgZ1BegCash, cePgZ1BegCashClc, cePgZ1BegCashOvr},
                           {cePgZ1EndCash, cePgZ1EndCashClc, cePgZ1EndCashOvr},
                           {cePgZ1BegLand, cePgZ1BegLandClc, cePgZ1BegLandOvr},
                           {cePgZ1EndLand, cePgZ1EndLandClc, cePgZ1EndLandOvr},
                           {cePgZ1BegOther, cePgZ1BegOtherClc, cePgZ1BegOtherOvr},
                           {cePgZ1BegLiab, cePgZ1BegLiabClc, cePgZ1BegLiabOvr}});
}

void TDmNClc::Calc990EZ()
{
    ShortFormFrom990();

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
