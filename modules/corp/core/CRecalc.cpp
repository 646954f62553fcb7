// The whole-return recalculation of the 1120. The order is what makes page 1
// agree with its schedules: federal side forms first, then income,
// deductions with the contribution limit and the net operating loss settled
// together, tax and penalty, balance due, and last the side returns and
// schedules that read page 1.
#include "modules/corp/core/DmCCalc.h"

#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/Calculator.h"
#include "modules/corp/core/CM3.h"
#include "modules/corp/core/Dm1120CmpYrs.h"
#include "modules/corp/core/Dm1120H.h"
#include "modules/corp/core/Dm1120PH.h"
#include "modules/corp/core/Dm1120SchO.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr int MaxSettlingPasses = 100;
}  // namespace

using namespace Qt::StringLiterals;

void TDmCClc::RecalcAll()
{
    CalcLayer->EnterCalculations();
    try {
        Recalc();
    } catch (...) {
        CalcLayer->ExitCalculations();
        throw;
    }
    CalcLayer->ExitCalculations();
}

void TDmCClc::CommonInputRecalcAll(QObject* Sender)
{
    Q_UNUSED(Sender);
    RecalcAll();
}

void TDmCClc::Recalc()
{
    const int year = ReturnYear();

    // ---- federal side forms
    CalcDates();
    FedSideForms();

    // ---- income, lines 1 to 11
    Calc1120SchC();
    cePg1Dividends->SetText(cePg2CTotDiv->Text());
    cePg1SpecialDed->SetText(cePg2CDedTot->Text());
    cePg1ReceiptsMinusReturns->SetText(Subtract(cePg1GrossSales, cePg1LessReturns));
    FedCostOfGoods();
    cePg1GrossProfit->SetText(Subtract(cePg1ReceiptsMinusReturns, cePg1CostOfGoods));
    FedGains();
    cePg1TotIncome->SetText(AddEm({cePg1GrossProfit, cePg1Dividends, cePg1INCInterest, cePg1GrossRents,
                                   cePg1GrossRoy, cePg1CGNetInc, cePg1NetGain4797II, cePg1OtherIncome}));

    // ---- deduction lines
    FedDepreciation();
    FedOfficers();
    cePg1Salaries->SetText(cePg1SalariesGross->IsEmpty() ? QString()
                                                         : QString::number(cePg1SalariesGross->AsAmount()));
    cePg1Licenses->SetText(AddEm({ceDEDF1120Tax, ceDEDOtherTax}));
    ceDEDMealsAt50->SetText(Multiply(ceDEDMeals, 0.5));
    // Restaurant meals were deductible in full in 2021 and 2022 only.
    if (year == 2021 || year == 2022)
        cePg1OtherDed->SetText(AddEm({cePg1Meals100, ceDEDMealsAt50, ceDEDAmort, ceDEDOtherSch}));
    else
        cePg1OtherDed->SetText(AddEm({ceDEDMealsAt50, ceDEDAmort, ceDEDOtherSch}));
    cePg1InterestExp->SetText(cePg1Interest->Text());
    if (year >= 2023)
        Fed8990Interest();

    // ---- total deductions, the NOL, contributions and taxable income. The
    // contribution limit reads taxable income after the NOL deduction, the
    // NOL's 80 % limit and the dividends-received limit read it after
    // contributions: the passes go on until none of the three moves, so
    // every limit holds on the final figures. With Form 8990 limiting
    // interest on taxable income the lines run once more.
    bool firstPass = true;
    for (;;) {
        cePg1TotDed->SetText(AddEm({cePg1OfficerComp, cePg1Salaries, cePg1Repairs, cePg1BadDebts, cePg1Rents,
                                    cePg1Licenses, cePg1InterestExp, cePg1Depreciation, cePg1Depletion,
                                    cePg1Advertising, cePg1Pension, cePg1EmpBenefit, cePg17205, cePg1OtherDed}));
        const qint64 base = cePg1TotDed->AsAmount();
        cePg1Charitable->SetText(QString());
        cePg1DomProduc->SetText(QString());
        // Each pass moves the figures by a small part of the last move;
        // the bound only keeps figures that never settle (a rounding that
        // swings a dollar back and forth) from hanging the program.
        for (int pass = 0; pass < MaxSettlingPasses; ++pass) {
            const QString before[] = {cePg1Charitable->Text(), cePg1NetOpLoss->Text(), cePg1SpecialDed->Text()};
            cePg1TotDed->SetAmount(base + cePg1Charitable->AsAmount());
            cePg1BeforeNetOpLoss->SetText(Subtract(cePg1TotIncome, cePg1TotDed));
            LimitDividendsReceived();
            CalcNOL();
            cePg1TotSpecialDed->SetText(AddEm({cePg1NetOpLoss, cePg1SpecialDed}));
            cePg1TaxableIncome->SetText(Subtract(cePg1BeforeNetOpLoss, cePg1TotSpecialDed));
            CalcContributions(base + cePg1SpecialDed->AsAmount() + cePg1NetOpLoss->AsAmount());
            const QString after[] = {cePg1Charitable->Text(), cePg1NetOpLoss->Text(), cePg1SpecialDed->Text()};
            if (std::equal(std::begin(before), std::end(before), std::begin(after)))
                break;
        }
        cePg1TotDed->SetAmount(base + cePg1Charitable->AsAmount() + cePg1DomProduc->AsAmount());
        cePg1BeforeNetOpLoss->SetText(Subtract(cePg1TotIncome, cePg1TotDed));
        cePg1TaxableIncome->SetText(Subtract(cePg1BeforeNetOpLoss, cePg1TotSpecialDed));
        if (year < 2023 || !firstPass)
            break;
        Fed8990ATI(true);
        if (Fed8990FirstAllowed() > Fed8990ATIAllowed()) {
            firstPass = false;
            continue;
        }
        break;
    }

    // ---- tax, penalty and balance due
    CalcSchJ();
    Fed2220();
    // The section 965 net tax liability installment is owed with the return
    // up to 2020 only; a figure kept from then stays in the file, left out.
    const qint64 sec965 = year >= 2021 ? 0 : ceSchJ965BTaxLiabOvr->AsAmount();
    const qint64 tax = cePg1Tax->AsAmount() + sec965 + cePg1Penalty->AsAmount();
    const qint64 paid = cePg1Payments->AsAmount();
    if (tax < paid) {
        // Line 35 stays blank on an overpayment, as the form has it.
        cePg1TaxDue->SetText(QString());
        cePg1Overpayment->SetAmount(paid - tax);
        // The preparer's choice stands as typed; no more than the overpayment
        // is credited, and it comes back in full once the overpayment does.
        cePg1Credited->SetText(cePg1CreditedOvr->IsEmpty() ? QString()
                               : cePg1Overpayment->AsAmount() < cePg1CreditedOvr->AsAmount()
                                   ? cePg1Overpayment->Text()
                                   : cePg1CreditedOvr->Text());
        cePg1Refund->SetText(Subtract(cePg1Overpayment, cePg1Credited));
    } else {
        if (tax > paid)
            cePg1TaxDue->SetAmount(tax - paid);
        else
            cePg1TaxDue->SetText(QString());
        cePg1Overpayment->SetText(QString());
        cePg1Credited->SetText(QString());
        cePg1Refund->SetText(QString());
    }

    // ---- side returns and schedules that read page 1
    if (Dm1120H)
        Dm1120H->CalcHOA();
    Calc1120x();
    ceWTaxIncClc->SetText(cePg1TaxableIncome->Text());
    ceWTaxInc->SetText(clcOvrS(ceWTaxIncClc->Text(), ceWTaxIncOvr->Text()));
    // The tax the next year's instalments may rest on leaves out the
    // personal holding company tax (IRC 6655(g)(1)).
    ceWPriorYrTaxClc->SetText(cePg3JPHTax->IsEmpty() ? cePg1Tax->Text() : Subtract(cePg1Tax, cePg3JPHTax, 0));
    Calc1120w();
    CalcBalSheet();
    CalcSchM1();
    CalcSchM2();
    CalcM3();
    FedLatePenalties();
}

void TDmCClc::CalculateAllSchedules(QObject* Sender)
{
    // The module's own grids: a calculator the sender concerns recomputes
    // and hands its total to its line.
    const auto simple = [Sender](TclcSimple* calculator, TCalcElement* line) {
        if (calculator->RecalcIfNeeded(Sender))
            line->SetText(calculator->GetTotal());
    };
    const auto balance = [Sender](TclcBalSheet* calculator, TCalcElement* begin, TCalcElement* end) {
        if (calculator->RecalcIfNeeded(Sender)) {
            begin->SetText(calculator->GetTotal(0));
            end->SetText(calculator->GetTotal(1));
        }
    };
    const int year = ReturnYear();

    FedSchedules6252(Sender);
    simple(csINCOthInc, cePg1OtherIncome);
    // Other taxes without rows keep the amount typed on the line.
    if (soDEDOthTax->RowCount() > 0)
        simple(csDEDOthTax, ceDEDOtherTax);
    if (year >= 2023)
        FedSchedules8990(Sender);
    simple(csDEDOthDed, ceDEDOtherSch);
    if (year >= 2023)
        FedSchedules4626(Sender);
    FedSchedules2439(Sender);
    simple(csSchJRefundable, ceSchJOthRefundable);

    balance(csLASSOthCurrAss, cePg4OtherCurrAssetsB, cePg4OtherCurrAssetsD);
    balance(csLASSOthInv, cePg4OtherInvestmentsB, cePg4OtherInvestmentsD);
    balance(csLASSOthAss, cePg4OtherAssetsB, cePg4OtherAssetsD);
    balance(csLLIABOthCurr, cePg4LiabilitiesB, cePg4LiabilitiesD);
    balance(csLLIABOthLiab, cePg4OtherLiabB, cePg4OtherLiabD);
    balance(csLLIABRetain, cePg4EarnAppropB, cePg4EarnAppropD);
    balance(csLLIABEqAdj, cePg4SHEquityB, cePg4SHEquityD);

    simple(csM1IncSub, cePg4KIncome);
    simple(csM1BookExp, cePg4M1OtherExpenses);
    simple(csM1BookInc, cePg4M1OtherIncome);
    simple(csM1Deduct, cePg4M1OtherDed);
    simple(csM2Increase, cePg4M2OthInc);
    simple(csM2Decrease, cePg4M2Decreases);

    CalculateM3Schedules(Sender);

    if (Dm1120SchO)
        Dm1120SchO->CalculateAllSchedules(Sender);
    if (Dm1120PH)
        Dm1120PH->CalculateAllSchedules(Sender);
    if (Dm1120H)
        Dm1120H->CalculateAllSchedules(Sender);
    FedSchedules1125A(Sender);
    FedSchedulesCredits(Sender);
    FedSchedulesLast(Sender);
    if (Dm1120CmpYrs)
        Dm1120CmpYrs->CalculateAllSchedules(Sender);
}
