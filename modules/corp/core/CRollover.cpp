// The year-end rollover of the 1120 data and the date bump-up. Both work on
// the old year's return as loaded and recomputed; the return object saves
// the result as next year's file.
#include "modules/corp/core/DmCCalc.h"

#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/Dm1125A.h"
#include "host/fedforms/Dm2220.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/Dm4626.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/Dm7205.h"
#include "host/fedforms/Dm8586.h"
#include "host/fedforms/Dm8697.h"
#include "host/fedforms/Dm8866.h"
#include "host/fedforms/Dm8990.h"
#include "host/fedforms/Dm982.h"
#include "host/fedforms/DmSchM3.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/Calculator.h"
#include "host/runtime/calc/LineDetails.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/CNol.h"
#include "modules/corp/core/Dm1120CmpYrs.h"
#include "modules/corp/core/Dm1120H.h"
#include "modules/corp/core/Dm1120PH.h"
#include "modules/corp/core/Dm1120SchO.h"

using namespace Qt::StringLiterals;

namespace {

template <class T>
T* RollFed(QStringView name)
{
    return dynamic_cast<T*>(FindDataModule(name));
}

void RollCopy(const TCalcElement* from, TCalcElement* to) { to->SetText(from->Text()); }

void RollEmpty(TCalcSchedule* table)
{
    if (!table->RowCount())
        return;
    table->Clear(true);
    table->MarkModified();
}

void RollClearColumns(TCalcSchedule* table, const QStringList& columns)
{
    table->ClearColumns(columns);
    table->MarkModified();
}

void RollKeepColumns(TCalcSchedule* table, const QStringList& columns)
{
    table->KeepColumns(columns);
    table->MarkModified();
}

// The day after a date, as the date routine writes it.
QString RollDayAfter(const QDate& date) { return date.addDays(1).toString(u"MM/dd/yy"_s); }

// A date's year moved on one, written as it was typed ("12/31/23" becomes
// "12/31/24", "12/31/2023" becomes "12/31/2024", 99 becomes 00). Text that
// is no date stays as the preparer typed it.
void RollYearBump(TCalcElement* element)
{
    const QString text = element->Text().trimmed();
    const QDate date = mdyToDateTime(text);
    if (!date.isValid())
        return;
    const bool fourDigitYear = text.section(u'/', 2).trimmed().size() == 4;
    element->SetText(date.addYears(1).toString(fourDigitYear ? u"MM/dd/yyyy"_s : u"MM/dd/yy"_s));
}

}  // namespace

void TDmCClc::Rollover()
{
    CalcLayer->SetState(1);
    if (Dm1120CmpYrs)
        Dm1120CmpYrs->AddYearlyComparisonRecord();

    // The NOL schedule carries unless the preparer replaced the computed
    // deduction with a figure of their own and no loss is left over.
    if (!ceTAXNOLOvr->IsEmpty() && ceTAXNOLOvr->Text() != ceTAXNOLclc->Text() && ceNOLCarryover->AsAmount() <= 0)
        RollEmpty(soNOL);
    else
        csNOLDeduc->Rollover();

    // The balance sheet: next year begins where this one ends.
    const std::pair<TCalcElement*, TCalcElement*> endToBegin[] = {
        {cePg4CashD, cePg4CashB}, {cePg4AcctsRecC, cePg4AcctsRecA}, {cePg4BadDebtsC, cePg4BadDebtsA},
        {cePg4BadDebtsD, cePg4BadDebtsB}, {cePg4InventoriesD, cePg4InventoriesB},
        {cePg4USObligationsD, cePg4USObligationsB}, {cePg4ExemptSecuritiesD, cePg4ExemptSecuritiesB},
        {cePg4OtherCurrAssetsD, cePg4OtherCurrAssetsB}, {cePg4LoansD, cePg4LoansB},
        {cePg4MortgageLoansD, cePg4MortgageLoansB}, {cePg4OtherInvestmentsD, cePg4OtherInvestmentsB},
        {cePg4BuildingsC, cePg4BuildingsA}, {cePg4AccumZazC, cePg4AccumZazA}, {cePg4AccumZazD, cePg4AccumZazB},
        {cePg4DepletableC, cePg4DepletableA}, {cePg4AccumDepletionC, cePg4AccumDepletionA},
        {cePg4AccumDepletionD, cePg4AccumDepletionB}, {cePg4LandD, cePg4LandB},
        {cePg4IntangAssetsC, cePg4IntangAssetsA}, {cePg4AccumAmortC, cePg4AccumAmortA},
        {cePg4AccumAmortD, cePg4AccumAmortB}, {cePg4OtherAssetsD, cePg4OtherAssetsB},
        {cePg4TotAssetsD, cePg4TotAssetsB}, {cePg4AcctsPayableD, cePg4AcctsPayableB},
        {cePg4LessThan1YearD, cePg4LessThan1YearB}, {cePg4LiabilitiesD, cePg4LiabilitiesB},
        {cePg4SHLoansD, cePg4SHLoansB}, {cePg41orMoreYearsD, cePg41orMoreYearsB},
        {cePg4OtherLiabD, cePg4OtherLiabB}, {cePg4PrefStockC, cePg4PrefStockA},
        {cePg4MoreCapitalD, cePg4MoreCapitalB}, {cePg4RetainedEarningsD, cePg4RetainedEarningsB},
        {cePg4SHEquityD, cePg4SHEquityB}, {cePg4TreasuryStockD, cePg4TreasuryStockB},
        {cePg4TotLiabD, cePg4TotLiabB}, {cePg4EarnAppropD, cePg4EarnAppropB}, {cePg4ComStockC, cePg4ComStockA},
        {cePg4ComStockD, cePg4ComStockB}};
    for (const auto& [end, begin] : endToBegin)
        RollCopy(end, begin);

    ceGenPYIncome->SetText(cePg1TotIncome->Text());
    if (Dm1120PH)
        Dm1120PH->Rollover();

    // Next year's estimated-tax worksheet starts from this year's tax.
    if (ceWEstTaxClc->AsAmount() > 0)
        ceWPriorYrTax->SetText(ceWEstTaxClc->Text());
    else
        ceWPriorYrTax->SetText(QString());

    // A 52-53 week year: the new year begins the day after this one ended,
    // and ends 364 days later.
    if (const QDate end = ce5253weekEnd->AsDate(); end.isValid()) {
        ce5253weekBegin->SetText(RollDayAfter(end));
        ce5253weekEnd->SetText(mdyToDateTime(ce5253weekBegin->Text()).addDays(364).toString(u"MM/dd/yy"_s));
    } else if (ce5253weekBegin->AsDate().isValid()) {
        ce5253weekBegin->SetText(QString());
    }

    ioGen->Rollover({cePg1Name, cePg1EIN, cePg1Name2, cePg1Addr, cePg1Incorp, ce5253weekBegin, ce5253weekEnd,
                     cePg1Consolidated, cePg1HoldingCo, cePg1PersServiceCorp, ceGenLifeConsol, cePg1PrepSSN,
                     cePg1SelfEmployed, ceGenIRSDiscuss, cePrmFileOvr, ceGenCity, ceGenState, ceGenZip,
                     ceGenForeignProvince, ceGenForeignCountry, ceGenForeignZip, ceGenVoluntaryM3, ceGenPYIncome});

    EmptyRecord(ioIncome);
    EmptyRecord(ioDividends);
    EmptyRecord(ioDeductions);
    EmptyRecord(ioDEDChar);

    // What was credited to next year's estimated tax is next year's
    // prior-year overpayment; an association filing Form 1120-H carries
    // what it credited there.
    cePg1PriorOverpayment->SetText(cePg1Credited->Text());
    if (Dm1120H && Dm1120H->Input1120HGetInUse()) {
        TCalcComponent& h = *Dm1120H->CalcLayer;
        const ICalcElement* credited = h.Element(u"ceHOATOTcredited");
        if (h.Element(u"ceHOATOToverpay")->AsAmount() > 0 && credited->AsAmount() > 0)
            cePg1PriorOverpayment->SetText(credited->Text());
    }
    ioTax->Rollover({cePg1PriorOverpayment});
    ioTaxComp->Rollover({cePg3JCtrlGrp});
    RollClearColumns(soSchJRefundable, {u"Amount"_s});

    // The Schedule K answers that are the year's own.
    const TCalcElement* const yearAnswers[] = {
        cePg3PayExcess, ceSchKSec351, cePg3KExempt, cePg3K35orLess, cePg3KNOLCarryback, cePg3KNOLCarryover,
        cePg3TotRec, cePg3CashDist, cePg3PropDist, cePg3SchUTP, ceSchK1099Req, ceSchK1099Filed,
        ceSchKSignifOwnerChg, ceSchKTrashedAssets, ceKUnallowed267AAmt, ceK8996Amt, ceKForeignCorpVote,
        ceKForeignCorpVal, ceKDigitalAsset};
    for (const TCalcElement* answer : yearAnswers)
        const_cast<TCalcElement*>(answer)->SetText(QString());
    // The 2024 form asks lines 29b, 30 and 31 anew: a 2023 answer is to
    // another question and must not stand as the new year's.
    if (ReturnYear() == 2023)
        for (TCalcElement* answer : {ceKCY4626Required, ceK7208Repurch, ceK7208FrgnRule, ceK7208Surrogate,
                                     ceKConsolBigMoney})
            answer->SetText(QString());
    // Line 12 asks for the loss the new year starts with: what the NOL
    // schedule carries into it, the year's own loss included.
    qint64 carried = 0;
    for (int row = 0; row < soNOL->RowCount(); ++row)
        carried += soNOL->GetSchItem(row, u"LossCO")->AsAmount();
    if (carried > 0)
        cePg3KNOLCarryover->SetAmount(carried);

    ioAssets->Rollover({cePg4CashB, cePg4AcctsRecA, cePg4BadDebtsA, cePg4InventoriesB, cePg4USObligationsB,
                        cePg4ExemptSecuritiesB, cePg4LoansB, cePg4MortgageLoansB, cePg4BuildingsA, cePg4AccumZazA,
                        cePg4DepletableA, cePg4AccumDepletionA, cePg4LandB, cePg4IntangAssetsA, cePg4AccumAmortA});
    ioLiabilities->Rollover({cePg4AcctsPayableB, cePg4LessThan1YearB, cePg4SHLoansB, cePg41orMoreYearsB,
                             cePg4PrefStockA, cePg4ComStockA, cePg4MoreCapitalB, cePg4RetainedEarningsB,
                             cePg4TreasuryStockB});
    ioSchM1->Rollover({ceM1ForcePrint});
    EmptyRecord(ioSchM2);
    EmptyRecord(io1120W);
    EmptyRecord(io1120X);

    if (Dm1120H)
        Dm1120H->Rollover();

    RolloverDetailSchedule(soLineDetails);
    EmptyRecord(ioM3Extra);

    // The income statement period of Schedule M-3 moves on a year: the new
    // one begins the day after this one ended.
    if (!RawDate(ceM31IncomeEndDate).isEmpty()) {
        ceM31IncomeStartDate->SetText(RollDayAfter(ceM31IncomeEndDate->AsDate()));
        RollYearBump(ceM31IncomeEndDate);
    } else {
        ceM31IncomeStartDate->SetText(QString());
    }
    for (TCalcElement* answer : {ceM31FileSEC10K, ceM31AuditedIncome, ceM31IncomeStatement, ceM31IncomeRestated,
                                 ceM31StatementIncome, ceM31NetIncomeOvr, ceM31UseSchM1})
        answer->SetText(QString());
    RollEmpty(soM3Part2);
    RollEmpty(soM3Part3);

    if (DmFed)
        DmFed->RolloverEFile();
    ceBill->SetText(QString());

    RolloverFederalForms();

    for (TCalcSchedule* table : {soINCOthInc, soDEDOthTax})
        RollClearColumns(table, {u"Amount"_s});
    RollEmpty(soNoncashContrib);
    for (TCalcSchedule* table : {soDEDOthDed, soM1BookExp, soM1BookInc, soM1Deduct, soM1IncSub, soM2Decrease,
                                 soM2Increase})
        RollClearColumns(table, {u"Amount"_s});
    for (TCalcSchedule* table : {soCorpOwnsMe, soIndOwnsMe, soiOwnCorp, soiOwnPship})
        RollClearColumns(table, {u"Percent"_s});

    for (TclcBalSheet* calculator : {csLASSOthCurrAss, csLASSOthInv, csLASSOthAss, csLLIABOthCurr, csLLIABEqAdj,
                                     csLLIABOthLiab, csLLIABRetain})
        calculator->Rollover();

    if (Dm1120SchO)
        Dm1120SchO->Rollover();
    RolloverSchM3();

    for (TCalcSchedule* table : {soM31Corp, soM31OtherAdj, soM31AcctAdj})
        RollClearColumns(table, {u"Amount"_s});
    RollClearColumns(soM31DivAdj, {u"Net"_s});
    for (TCalcSchedule* table : {soM32QEF, soM32Sec78, soM32GrossForDistrib, soM32MinorityInterest})
        RollKeepColumns(table, {u"Description"_s, u"EIN"_s});

    RolloverFederalAssets();

    // The amended return's explanations were this year's.
    if (DmFed && DmFed->soNotes) {
        TCalcSchedule* notes = DmFed->soNotes;
        for (int row = notes->RowCount() - 1; row >= 0; --row)
            if (notes->GetSchItem(row, u"Group")->Text().trimmed() == u"1120X"_s)
                notes->DeleteRecord(row);
        notes->MarkModified();
    }
}

void TDmCClc::BumpUpDates()
{
    CalcLayer->SetState(1);
    TWhich4562::BumpManualDates();
    BumpFederalDates();
    dfC1120->MarkModified();
}

// ---- the federal forms' part, in their order

void TDmCClc::RolloverFederalForms()
{
    if (Dm982)
        Dm982->Rollover();
    if (Dm1118)
        Dm1118->Rollover();
    if (Dm2220) {
        // Next year's safe harbor reads this year's tax of the 500-dollar
        // test, for a return that had a prior-year tax to compare with.
        const QString next =
            Dm2220->ce2220PriorYearTax->AsAmount() > 0 ? Dm2220->ce2220Line3->Text() : QString();
        Dm2220->Rollover();
        if (!next.isEmpty()) {
            Dm2220->ce2220PriorYearTax->SetText(next);
            Dm2220->io2220->MarkModified();
        }
    }
    if (auto* f = RollFed<TDm2439>(u"Dm2439"))
        f->Rollover();
    if (auto* f = RollFed<TDm3468>(u"Dm3468"))
        f->Rollover();
    if (auto* f = RollFed<TDm3800>(u"Dm3800"))
        f->Rollover();
    if (auto* f = RollFed<TDm4136>(u"Dm4136"))
        f->Rollover();
    if (auto* f = RollFed<TDm4255>(u"Dm4255"))
        f->Rollover();
    if (Dm4626)
        Dm4626->Rollover();
    if (DmFed)
        DmFed->RolloverCredits();
    if (auto* f = RollFed<TDm6765>(u"Dm6765"))
        f->Rollover();
    if (Dm7004)
        Dm7004->Rollover();
    if (Dm7205)
        Dm7205->Rollover();
    // The contribution carryover of Form 8283 carries through the corporate limit.
    RolloverContributions();
    if (Dm8586)
        Dm8586->Rollover();
    if (auto* f = RollFed<TDm8824>(u"Dm8824"))
        f->Rollover();
    if (auto* f = RollFed<TDm8826>(u"Dm8826"))
        f->Rollover();
    if (auto* f = RollFed<TDm8827>(u"Dm8827"))
        f->Rollover();
    if (Dm8990)
        Dm8990->Rollover();
    if (Dm1125A)
        Dm1125A->Rollover();
}

void TDmCClc::RolloverSchM3()
{
    if (DmSchM3)
        DmSchM3->Rollover();
}


void TDmCClc::RolloverFederalAssets()
{
    if (auto* schD = RollFed<TDmSchD>(u"DmSchD"))
        schD->Rollover(4);
    if (Dm3115)
        Dm3115->Rollover();
    if (dm4562)
        dm4562->Rollover();
    if (Dm4684)
        Dm4684->Rollover();
    if (Dm4797)
        Dm4797->Rollover4797();
    if (auto* f = RollFed<TDm6252>(u"Dm6252"))
        f->Rollover();
    if (auto* f = RollFed<TDm8936>(u"Dm8936"))
        f->Rollover();
    if (auto* f = RollFed<TDm8941>(u"Dm8941"))
        f->Rollover();
    if (auto* f = RollFed<TDm8949>(u"Dm8949"))
        f->Rollover();
    if (Dm8697)
        Dm8697->Rollover();
    if (Dm8866)
        Dm8866->Rollover();
}

void TDmCClc::BumpFederalDates()
{
    // The sales, installment sales and Form 8949 dates move on one year.
    if (Dm4797)
        Dm4797->so4797Sch->BumpDates({u"DateAcq"_s, u"Sold"_s});
    if (auto* f = RollFed<TDm6252>(u"Dm6252"))
        f->BumpDates();
    if (auto* f = RollFed<TDm8949>(u"Dm8949"))
        f->BumpDates();
}
