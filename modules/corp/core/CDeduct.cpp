// Schedule C (dividends and special deductions) and the charitable
// contributions deduction of the 1120.
#include "host/fedforms/Dm8283.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/Calculator.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/DmCCalc.h"

using namespace Qt::StringLiterals;

namespace {

qint64 SumOf(const std::vector<const ICalcElement*>& elements)
{
    qint64 total = 0;
    for (const ICalcElement* e : elements)
        AddAmount(total, e->AsAmount(), e);
    return total;
}

// Schedule C's percentage deductions (lines 1 to 8) and the deductions
// added to them on line 24.
std::vector<const ICalcElement*> PercentageDeductions(const TDmCClc& dm)
{
    return {dm.cePg2CDom70Ded, dm.cePg2CDom80Ded, dm.cePg2CDebtFinanceDed, dm.cePg2CPreferredDed,
            dm.cePg2CPrefMoreDed, dm.cePg2CFor70Ded, dm.cePg2CFor80Ded, dm.cePg2CForSubsidDed};
}

std::vector<const ICalcElement*> FurtherDeductions(const TDmCClc& dm)
{
    return {dm.cePg2C1958Ded, dm.cePg2CAffGrpDed, dm.cePg2CFSCDed, dm.cePg2CFrgn10perDed,
            dm.cePg2CSec965aDed, dm.cePg2CSubpartFDed, dm.cePg2CUtilitiesDed, dm.cePg2CSec250};
}

// Line 9 under the limit that holds, and line 24.
void TotalSpecialDeductions(TDmCClc& dm)
{
    dm.cePg2CDedSubtot->SetText(AddEm(PercentageDeductions(dm)));
    dm.ceDIVSpecLimitUsed->SetText(clcOvr(dm.ceDIVSpecLimitClc, dm.ceDIVSpecLimit));
    if (!dm.ceDIVSpecLimitUsed->IsEmpty() && !dm.cePg2CDedSubtot->IsEmpty()
        && dm.ceDIVSpecLimitUsed->AsAmount() < dm.cePg2CDedSubtot->AsAmount())
        dm.cePg2CDedSubtot->SetText(dm.ceDIVSpecLimitUsed->Text());
    std::vector<const ICalcElement*> total = FurtherDeductions(dm);
    total.insert(total.begin(), dm.cePg2CDedSubtot);
    dm.cePg2CDedTot->SetText(AddEm(total));
}

}  // namespace

void TDmCClc::Calc1120SchC()
{
    // Dividends-received deductions at the rates since 2018 (IRC 243(a),
    // 244, 245(a)); the element names keep the former 70 % and 80 %.
    cePg2CDom70Ded->SetText(Multiply(cePg2CDom70Div, 0.5));
    cePg2CDom80Ded->SetText(Multiply(cePg2CDom80Div, 0.65));
    cePg2CPreferredDed->SetText(Multiply(cePg2CPreferredDiv, 0.233));
    cePg2CPrefMoreDed->SetText(Multiply(cePg2CPrefMoreDiv, 0.267));
    cePg2CFor70Ded->SetText(Multiply(cePg2CFor70Div, 0.5));
    cePg2CFor80Ded->SetText(Multiply(cePg2CFor80Div, 0.65));
    cePg2CForSubsidDed->SetText(cePg2CForSubsidDiv->Text());
    cePg2CDivSubtot->SetText(AddEm({cePg2CDom70Div, cePg2CDom80Div, cePg2CDebtFinanceDiv, cePg2CPreferredDiv,
                                    cePg2CPrefMoreDiv, cePg2CFor70Div, cePg2CFor80Div, cePg2CForSubsidDiv}));
    for (auto [dividend, deduction] : {std::pair{cePg2C1958Div, cePg2C1958Ded}, {cePg2CFSCDiv, cePg2CFSCDed},
                                       {cePg2CAffGrpDiv, cePg2CAffGrpDed}, {cePg2CFrgn10perDiv, cePg2CFrgn10perDed},
                                       {cePg2CSubpartFDiv, cePg2CSubpartFDed}})
        deduction->SetText(dividend->Text());
    // The section 965(a) inclusion and its deduction belonged to the years
    // of the transition tax; from 2021 the lines are gone from the form.
    if (ReturnYear() >= 2021)
        BlankOutElements({cePg2CSec965aDiv, cePg2CSec965aDed});
    cePg2CTotDiv->SetText(AddEm({cePg2CDivSubtot, cePg2C1958Div, cePg2CAffGrpDiv, cePg2CFSCDiv, cePg2CFrgn10perDiv,
                                 cePg2COthForDiv, cePg2CSec965aDiv, cePg2CSubpartFDiv, cePg2CSubpartFHybrid,
                                 cePg2CSubpartFOther, cePg2CGILTI, cePg2CForGrossUp, cePg2CDISC, cePg2COthDiv}));
    // Taxable income is not known yet: LimitDividendsReceived figures the
    // limit once it is. Until then only the preparer's limit holds.
    ceDIVSpecLimitClc->SetText(QString());
    TotalSpecialDeductions(*this);
}

void TDmCClc::LimitDividendsReceived()
{
    // IRC 246(b): the deductions of the 20 %-owned group (lines 2, 5, 7 and
    // 8) are held to 65 % of taxable income figured without them, the NOL
    // deduction and the section 250 deduction (page 1 line 28 less the
    // 100 % deductions of lines 10 to 12); those of the other group to 50 %
    // of that income less the 20 %-owned group's dividends. A debt-financed
    // deduction counts with the smaller group: its ownership is not known.
    const qint64 owned20 = SumOf({cePg2CDom80Ded, cePg2CPrefMoreDed, cePg2CFor80Ded, cePg2CForSubsidDed});
    const qint64 owned20Dividends = SumOf({cePg2CDom80Div, cePg2CPrefMoreDiv, cePg2CFor80Div, cePg2CForSubsidDiv});
    const qint64 others = SumOf({cePg2CDom70Ded, cePg2CDebtFinanceDed, cePg2CPreferredDed, cePg2CFor70Ded});
    const qint64 further = SumOf(FurtherDeductions(*this));
    const qint64 line28 = cePg1BeforeNetOpLoss->AsAmount();
    QString figured;
    // No limit in a year whose full deductions make or deepen a net
    // operating loss (IRC 246(b)(2)); a taxable income of nil is no loss.
    if (owned20 + others > 0 && line28 - owned20 - others - further >= 0) {
        const qint64 base = line28 - SumOf({cePg2C1958Ded, cePg2CAffGrpDed, cePg2CFSCDed});
        const qint64 allowed20 = std::min(owned20, std::max<qint64>(0, PercentOf(base, 65)));
        const qint64 allowedOthers = std::min(others, std::max<qint64>(0, PercentOf(base - owned20Dividends, 50)));
        if (allowed20 + allowedOthers < owned20 + others)
            figured = QString::number(allowed20 + allowedOthers);
    }
    ceDIVSpecLimitClc->SetText(figured);
    TotalSpecialDeductions(*this);
    cePg1SpecialDed->SetText(cePg2CDedTot->Text());
}

namespace {

TclcCorpContribLimit DeductContribLimit(const TDmCClc& dm, qint64 Reduction, qint64& Noncash)
{
    // The law figures the 10 % without the special deductions (IRC
    // 170(b)(2)(D)): what the recalculation took off for them goes back.
    TclcCorpContribLimit limit(dm.cePg1TotIncome->AsAmount(), Reduction - dm.cePg1SpecialDed->AsAmount(),
                               dm.cePg1CashContrib->AsAmount(), dm.cePg1CashContrib25Per->AsAmount(),
                               dm.cePg1CashContrib100Per->AsAmount());
    // Property reported on Form 8283 stands for the year's noncash gifts;
    // the small-gifts grid only when the form reports none.
    Noncash = AmountOf(dm.cePg18283->Text());
    if (Noncash == 0)
        Noncash = dm.cePg1NoncashSmall->AsAmount();
    limit.UseNoncash = true;
    limit.Noncash = Noncash;
    limit.SetCarryover(Dm8283 ? AmountOf(Dm8283->csContribCO->GetTotalFor(dm.ReturnYear())) : 0);
    limit.SetYear(dm.ReturnYear());
    limit.CalcCYDeduct();
    return limit;
}

}  // namespace

void TDmCClc::CalcContributions(qint64 Reduction)
{
    BlankOutElements({cePg1Charitable, cePg18283});
    QString carryover;
    if (Dm8283) {
        Dm8283->SetOrgedAsCorp(true);
        Dm8283->ce8283IsSCorp->SetText(QString());
        Dm8283->CalculateAllSchedules(nullptr);
        cePg18283->SetText(Dm8283->cs8283->GetTotalCY());
        carryover = Dm8283->csContribCO->GetTotalFor(ReturnYear());
    }
    csNoncashContrib->CalcTotals();
    cePg1NoncashSmall->SetText(csNoncashContrib->GetTotal());
    qint64 noncash = 0;
    const TclcCorpContribLimit limit = DeductContribLimit(*this, Reduction, noncash);
    // The rollover carries what this limit left, after the year's entries
    // are cleared.
    ContribLimit = std::make_shared<const TclcCorpContribLimit>(limit);
    const bool any = !cePg1CashContrib->IsEmpty() || !cePg1CashContrib25Per->IsEmpty()
        || !cePg1CashContrib100Per->IsEmpty() || !cePg18283->IsEmpty() || !cePg1NoncashSmall->IsEmpty()
        || !carryover.isEmpty();
    BlankOutElements({cePg1CharToF1120, ceDEDCHARM1Adj});
    if (!any)
        return;
    cePg1Charitable->SetAmount(limit.Deduction());
    // What was given and carried in, less what is deducted, carries on.
    cePg1CharToF1120->SetAmount(cePg1CashContrib->AsAmount() + AmountOf(carryover) + noncash - limit.Deduction());
    // The books charge the year's gifts; the return deducts the allowed part
    // of them and of the carryover. Schedule M-1 shows the difference.
    const qint64 contributions = limit.CYContribs() + limit.OtherCashContrib();
    if (contributions != limit.Deduction())
        ceDEDCHARM1Adj->SetAmount(contributions - limit.Deduction());
}

void TDmCClc::RolloverContributions()
{
    if (!Dm8283)
        return;
    qint64 noncash = 0;
    const TclcCorpContribLimit limit = ContribLimit ? *ContribLimit : DeductContribLimit(*this, 0, noncash);
    TclcPub526 worksheet(0, *Dm8283->cs8283, *Dm8283->csContribCO);
    worksheet.SetYear(ReturnYear());
    worksheet.SetCorporation(true);
    worksheet.TakeCorpLimit(limit);
    worksheet.RollAndDistributeCarryover();
    Dm8283->csContribCO->SetPub526(&worksheet);
    try {
        Dm8283->Rollover();
    } catch (...) {
        Dm8283->csContribCO->SetPub526(nullptr);
        throw;
    }
    Dm8283->csContribCO->SetPub526(nullptr);
}
