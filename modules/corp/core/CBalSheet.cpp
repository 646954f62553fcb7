// Schedule L (the balance sheet per books), Schedule M-1 (book income to
// income per return) and Schedule M-2 (unappropriated retained earnings).
// Every difference here may be negative: a book figure is what it is.
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "modules/corp/core/DmCCalc.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace {

// Receipts and end-of-year total assets must both be strictly below this amount, so exactly 250000
// fails the small-corporation test.
constexpr qint64 BalSmallCorpLimit = 250000;

// Writes gross less its contra line into net. Buildings of 1000 with 1500 of accumulated
// depreciation give -500, which is kept rather than raised to zero.
void BalNet(TCalcElement* net, const ICalcElement* gross, const ICalcElement* less)
{
    net->SetText(Subtract(gross, less, true));
}

}  // namespace

void TDmCClc::CalcBalSheet()
{
    // Each net line is figured for the beginning column from the A entries and for the end column
    // from the C entries. These must come before the totals below, which add the net lines.
    BalNet(cePg4BadDebtsB, cePg4AcctsRecA, cePg4BadDebtsA);
    BalNet(cePg4BadDebtsD, cePg4AcctsRecC, cePg4BadDebtsC);
    BalNet(cePg4AccumZazB, cePg4BuildingsA, cePg4AccumZazA);
    BalNet(cePg4AccumZazD, cePg4BuildingsC, cePg4AccumZazC);
    BalNet(cePg4AccumDepletionB, cePg4DepletableA, cePg4AccumDepletionA);
    BalNet(cePg4AccumDepletionD, cePg4DepletableC, cePg4AccumDepletionC);
    BalNet(cePg4AccumAmortB, cePg4IntangAssetsA, cePg4AccumAmortA);
    BalNet(cePg4AccumAmortD, cePg4IntangAssetsC, cePg4AccumAmortC);

    cePg4TotAssetsB->SetText(AddEm({cePg4CashB, cePg4BadDebtsB, cePg4InventoriesB, cePg4AccumZazB, cePg4USObligationsB,
                                    cePg4ExemptSecuritiesB, cePg4OtherCurrAssetsB, cePg4LoansB, cePg4AccumDepletionB,
                                    cePg4MortgageLoansB, cePg4OtherInvestmentsB, cePg4LandB, cePg4AccumAmortB,
                                    cePg4OtherAssetsB}));
    cePg4TotAssetsD->SetText(AddEm({cePg4CashD, cePg4BadDebtsD, cePg4InventoriesD, cePg4AccumZazD, cePg4USObligationsD,
                                    cePg4ExemptSecuritiesD, cePg4OtherCurrAssetsD, cePg4LoansD, cePg4AccumDepletionD,
                                    cePg4MortgageLoansD, cePg4OtherInvestmentsD, cePg4LandD, cePg4AccumAmortD,
                                    cePg4OtherAssetsD}));
    // Page 1's total assets copies the end-of-year total, so it is current only after the sum
    // above.
    cePg1TotAssets->SetText(cePg4TotAssetsD->Text());

    // The stock lines in columns B and D add the preferred and common entries, for example 100 +
    // 400 = 500.
    cePg4ComStockB->SetText(AddEm({cePg4PrefStockA, cePg4ComStockA}));
    cePg4ComStockD->SetText(AddEm({cePg4PrefStockC, cePg4ComStockC}));
    const QString liabB = AddEm({cePg4AcctsPayableB, cePg4LessThan1YearB, cePg4LiabilitiesB, cePg4SHLoansB,
                                 cePg41orMoreYearsB, cePg4OtherLiabB, cePg4ComStockB, cePg4MoreCapitalB,
                                 cePg4EarnAppropB, cePg4RetainedEarningsB, cePg4SHEquityB});
    // Treasury stock comes off after the other lines are summed. For example, 3000 + 500 + 10700 -
    // 500 gives 13700, and 2000 of treasury stock against 1400 of other lines gives -600.
    cePg4TotLiabB->SetText(Subtract(liabB, cePg4TreasuryStockB->Text(), true));
    const QString liabD = AddEm({cePg4AcctsPayableD, cePg4LessThan1YearD, cePg4LiabilitiesD, cePg4SHLoansD,
                                 cePg41orMoreYearsD, cePg4OtherLiabD, cePg4ComStockD, cePg4MoreCapitalD,
                                 cePg4EarnAppropD, cePg4RetainedEarningsD, cePg4SHEquityD});
    cePg4TotLiabD->SetText(Subtract(liabD, cePg4TreasuryStockD->Text(), true));
}

void TDmCClc::CalcSchM1()
{
    // Both contribution lines are cleared first because only one of them is set below. Without
    // this, a figure from an earlier run could remain on the side the adjustment no longer belongs
    // to.
    BlankOutElements({cePg4M1MoreContributions, cePg4M1Contributions});
    // An entered override takes the place of the page-1 tax; the tests show 8500 replacing 9000.
    cePg4M1FedIncTax->SetText(clcOvrS(cePg1Tax->Text(), ceM1IncomeTaxOvr->Text()));

    // Line 3 is this year's capital losses over gains, figured again on
    // every recalculation: the books charged them, the return may not
    // deduct them. The loss carried in from earlier years was never in this
    // year's books, so it is taken back out of the short-term result.
    qint64 netCapital = 0;
    if (DmSchD)
        netCapital = DmSchD->ce1120DNetST->AsAmount() + DmSchD->ce1120DSTCarryover->AsAmount()
            + DmSchD->ce1120DNetLT->AsAmount();
    cePg4M1ExcessCL->SetText(netCapital < 0 ? QString::number(-netCapital) : QString());

    // A positive adjustment goes to cePg4M1Contributions among the added expenses. An entered zero
    // or negative one goes, with its sign flipped, to cePg4M1MoreContributions among the
    // deductions, so -1200 becomes 1200. An empty entry fills neither line.
    const qint64 adjustment = ceDEDCHARM1Adj->AsAmount();
    if (adjustment > 0)
        cePg4M1Contributions->SetText(ceDEDCHARM1Adj->Text());
    else if (!ceDEDCHARM1Adj->IsEmpty())
        cePg4M1MoreContributions->SetAmount(-adjustment);

    // Equal meal figures, including both empty, leave the line blank; otherwise the difference,
    // such as 800 - 400 = 400, is added in.
    if (ceDEDMeals->AsAmount() == ceDEDMealsAt50->AsAmount())
        cePg4Entertainment->SetText(QString());
    else
        cePg4Entertainment->SetText(Subtract(ceDEDMeals, ceDEDMealsAt50, true));

    cePg4M1Expenses->SetText(AddEm({cePg4M1BookZaz, cePg4M1Contributions, cePg4Entertainment, cePg4M1OtherExpenses}));
    cePg4IncomePlusExpenses->SetText(
        AddEm({cePg4BookIncome, cePg4M1FedIncTax, cePg4M1ExcessCL, cePg4KIncome, cePg4M1Expenses}));
    cePg4M1Income->SetText(AddEm({cePg4ExemptInterest, cePg4M1OtherIncome}));
    cePg4M1Deductions->SetText(AddEm({cePg4M1Depreciation, cePg4M1MoreContributions, cePg4M1OtherDed}));
    cePg4IncludeZazAndExempt->SetText(AddEm({cePg4M1Income, cePg4M1Deductions}));
    // The result is the sum of the added items less the sum of the items taken out, for example
    // 62600 - 3250 = 59350, and it may be negative.
    cePg4M1Total->SetText(Subtract(cePg4IncomePlusExpenses, cePg4IncludeZazAndExempt, true));
}

void TDmCClc::CalcSchM2()
{
    // The opening balance reads Schedule L's beginning retained-earnings entry, and net income
    // reads the same book income as Schedule M-1. For example, 20000 - 3000 + 500, less 4000 cash
    // and 1000 property, ends at 12500.
    cePg4M2BalAtFYBegin->SetText(cePg4RetainedEarningsB->Text());
    cePg4M2NetBooks->SetText(cePg4BookIncome->Text());
    cePg4M2TotInc->SetText(AddEm({cePg4M2BalAtFYBegin, cePg4M2NetBooks, cePg4M2OthInc}));
    cePg4M2TotExp->SetText(AddEm({cePg4M2Cash, cePg4M2Stock, cePg4M2Property, cePg4M2Decreases}));
    cePg4M2Total->SetText(Subtract(cePg4M2TotInc, cePg4M2TotExp, true));
}

bool TDmCClc::ReceiptsAndAssetsUnder250K() const
{
    const QString receipts = AddEm({cePg1GrossSales, cePg1Dividends, cePg1INCInterest, cePg1GrossRents, cePg1GrossRoy,
                                    cePg1CGNetInc, cePg1NetGain4797II, cePg1OtherIncome});
    // Receipts add eight page-1 income lines, so a negative line such as a -60000 Form 4797 loss
    // lowers them. Assets read the end-of-year Schedule L total, which is current only after
    // CalcBalSheet has run.
    return AmountOf(receipts) < BalSmallCorpLimit && cePg4TotAssetsD->AsAmount() < BalSmallCorpLimit;
}
