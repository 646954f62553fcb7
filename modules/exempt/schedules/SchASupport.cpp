// The support tests of Schedule A: the five-year public support schedules of
// Parts II and III with their percentages, and Part V's distribution
// requirement of Type III non-functionally integrated supporting
// organizations. Every result is recomputed from the entries each time; the
// entries are only read.

#include "modules/exempt/schedules/Dm990SchACalc.h"

#include "host/runtime/calc/CalcHelpers.h"

using namespace Qt::StringLiterals;

namespace {

// At most the given decimals, without trailing zeros and with a digit
// before the point: "0.25", "1", "18.18".
QString Decimals(double value, int decimals)
{
    // The 'f' format always writes exactly the given number of decimals, for example 18.18 with 3
    // gives "18.180", so any zeros after the point are padding that the loop below strips.
    QString text = QString::number(value, 'f', decimals);
    // Zeros are stripped only when a point is present, so a whole number such as "100" keeps its
    // zeros and never becomes "1".
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        // When every decimal was zero the point is left alone at the end, as in "1.000" to "1." to
        // "1"; dropping it leaves a plain whole number.
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    // A small negative value that rounds to nothing, such as -0.001 at two decimals, becomes
    // "-0.00", then "-0." and then "-0"; it is shown as "0" so a sign never stands on a zero.
    return text == u"-0" ? u"0"_s : text;
}

// numerator / denominator as a percentage with two decimals ("18.18",
// "100"), the quotient taken in extended precision; empty when the
// denominator is zero, as no percentage of nothing exists.
QString Percentage(qint64 numerator, qint64 denominator)
{
    // A zero denominator returns early, before any division is attempted.
    if (denominator == 0)
        return QString();
    // Both amounts are widened to long double before dividing, so large qint64 amounts keep their
    // precision in the quotient.
    const long double quotient = static_cast<long double>(numerator) / static_cast<long double>(denominator);
    // Multiplying the quotient by 10000 gives hundredths of a percent, which RoundIt turns into a
    // whole number: 12,345 / 67,890 = 0.181838…, times 10000 is 1818.38, rounded to 1818.
    const qint64 hundredths = RoundIt(static_cast<double>(quotient * 10000));
    // Dividing by 100 turns hundredths back into a percentage, 1818 into 18.18, and Decimals drops
    // trailing zeros, so 8000 becomes "80" and not "80.00".
    return Decimals(static_cast<double>(hundredths) / 100, 2);
}

// a - b - c ... as text, negative kept; empty when every one is empty.
QString Less(const ICalcElement* from, std::initializer_list<const ICalcElement*> amounts)
{
    // The subtraction starts from the text of `from`, so an empty starting amount stays empty
    // unless some later amount has a value.
    QString result = from->Text();
    // The amounts are taken off one at a time in list order; each result becomes the minuend for
    // the next amount.
    for (const ICalcElement* amount : amounts)
        result = Subtract(result, amount->Text(), -1);
    return result;
}

}  // namespace

void TDm990SchA::CalcSchAPart2()
{
    // Each AddEm here sums one line across its five year columns; the tests show that all-empty
    // inputs give an empty total, not "0".
    ceA2PubSupGiftGrantTot->SetText(AddEm({ceA2PubSupGiftGrantPrior4, ceA2PubSupGiftGrantPrior3,
                                           ceA2PubSupGiftGrantPrior2, ceA2PubSupGiftGrantPrior1,
                                           ceA2PubSupGiftGrantCurYr}));
    ceA2PubSupTaxRevTot->SetText(AddEm({ceA2PubSupTaxRevPrior4, ceA2PubSupTaxRevPrior3, ceA2PubSupTaxRevPrior2,
                                        ceA2PubSupTaxRevPrior1, ceA2PubSupTaxRevCurYr}));
    ceA2PubSupValSVCTot->SetText(AddEm({ceA2PubSupValSVCPrior4, ceA2PubSupValSVCPrior3, ceA2PubSupValSVCPrior2,
                                        ceA2PubSupValSVCPrior1, ceA2PubSupValSVCCurYr}));

    // Each year's public support is that year's gifts and grants, tax revenues and value of
    // services added together, for example 2,000 + 300 + 45 = 2,345 for the oldest year.
    ceA2PubSupTotPrYr4->SetText(AddEm({ceA2PubSupGiftGrantPrior4, ceA2PubSupTaxRevPrior4, ceA2PubSupValSVCPrior4}));
    ceA2PubSupTotPrYr3->SetText(AddEm({ceA2PubSupGiftGrantPrior3, ceA2PubSupTaxRevPrior3, ceA2PubSupValSVCPrior3}));
    ceA2PubSupTotPrYr2->SetText(AddEm({ceA2PubSupGiftGrantPrior2, ceA2PubSupTaxRevPrior2, ceA2PubSupValSVCPrior2}));
    ceA2PubSupTotPrYr1->SetText(AddEm({ceA2PubSupGiftGrantPrior1, ceA2PubSupTaxRevPrior1, ceA2PubSupValSVCPrior1}));
    ceA2PubSupTotCurYr->SetText(AddEm({ceA2PubSupGiftGrantCurYr, ceA2PubSupTaxRevCurYr, ceA2PubSupValSVCCurYr}));
    // The five-year public support is summed from the year totals above, so those must be set
    // first; it equals the sum of the three line totals.
    ceA2PubSupTot->SetText(AddEm({ceA2PubSupTotPrYr4, ceA2PubSupTotPrYr3, ceA2PubSupTotPrYr2, ceA2PubSupTotPrYr1,
                                  ceA2PubSupTotCurYr}));

    // Line 5 is entered as one total for the five years.
    ceA2PubSupTotL2->SetText(Subtract(ceA2PubSupTot, ceA2ExceedsPers2Pct, -1));

    // These three income lines count only toward total support, never toward public support.
    ceA2TotSupGrosInc->SetText(AddEm({ceA2TotSupGrosIncPrior4, ceA2TotSupGrosIncPrior3, ceA2TotSupGrosIncPrior2,
                                      ceA2TotSupGrosIncPrior1, ceA2TotSupGrosIncCurYr}));
    ceA2TotSupNetInc->SetText(AddEm({ceA2TotSupNetIncPrior4, ceA2TotSupNetIncPrior3, ceA2TotSupNetIncPrior2,
                                     ceA2TotSupNetIncPrior1, ceA2TotSupNetIncCurYr}));
    ceA2TotSupOthrInc->SetText(AddEm({ceA2TotSupOthrIncPrior4, ceA2TotSupOthrIncPrior3, ceA2TotSupOthrIncPrior2,
                                      ceA2TotSupOthrIncPrior1, ceA2TotSupOthrIncCurYr}));
    ceA2TotSupAll->SetText(AddEm({ceA2PubSupTot, ceA2TotSupGrosInc, ceA2TotSupNetInc, ceA2TotSupOthrInc}));

    // No public support, no percentage; and total support of zero (the
    // investment income offsetting the public support) gives none either.
    ceA2PublicSupCurYr->SetText(QString());
    // Because the result is cleared first, an empty or zero numerator leaves it blank; a nonzero
    // numerator over a zero total support also leaves it blank, since Percentage returns an empty
    // string.
    if (ceA2PubSupTotL2->AsAmount() != 0)
        ceA2PublicSupCurYr->SetText(Percentage(ceA2PubSupTotL2->AsAmount(), ceA2TotSupAll->AsAmount()));
}

// Builds Part III in dependency order: the line totals over five years, the public support per
// year, the amounts from disqualified persons and the excess amounts, public support less those
// amounts, the investment income lines, total support per year and in all, and last the two
// current-year percentages.
void TDm990SchA::CalcSchAPart3()
{
    // Each of these five-column sums gives one public support line's five-year total.
    ceA3GiftGrantRcvdTot->SetText(AddEm({ceA3GiftGrantRcvdPrYr4, ceA3GiftGrantRcvdPrYr3, ceA3GiftGrantRcvdPrYr2,
                                         ceA3GiftGrantRcvdPrYr1, ceA3GiftGrantRcvdCurYr}));
    ceA3GrosRcptRelTxExmpTot->SetText(AddEm({ceA3GrosRcptRelTxExmpPrYr4, ceA3GrosRcptRelTxExmpPrYr3,
                                             ceA3GrosRcptRelTxExmpPrYr2, ceA3GrosRcptRelTxExmpPrYr1,
                                             ceA3GrosRcptRelTxExmpCurYr}));
    ceA3GrosRcptActTot->SetText(AddEm({ceA3GrosRcptActPrYr4, ceA3GrosRcptActPrYr3, ceA3GrosRcptActPrYr2,
                                       ceA3GrosRcptActPrYr1, ceA3GrosRcptActCurYr}));
    ceA3TxRevLvyTot->SetText(AddEm({ceA3TxRevLvyPrYr4, ceA3TxRevLvyPrYr3, ceA3TxRevLvyPrYr2, ceA3TxRevLvyPrYr1,
                                    ceA3TxRevLvyCurYr}));
    ceA3ValSvcNoChTot->SetText(AddEm({ceA3ValSvcNoChPrYr4, ceA3ValSvcNoChPrYr3, ceA3ValSvcNoChPrYr2,
                                      ceA3ValSvcNoChPrYr1, ceA3ValSvcNoChCurYr}));

    // Each year's public support adds that year's five public support lines, so every year is
    // built from entries alone and not from the line totals.
    ceAA3PubSupTotPrYr4->SetText(AddEm({ceA3GiftGrantRcvdPrYr4, ceA3GrosRcptRelTxExmpPrYr4, ceA3GrosRcptActPrYr4,
                                        ceA3TxRevLvyPrYr4, ceA3ValSvcNoChPrYr4}));
    ceAA3PubSupTotPrYr3->SetText(AddEm({ceA3GiftGrantRcvdPrYr3, ceA3GrosRcptRelTxExmpPrYr3, ceA3GrosRcptActPrYr3,
                                        ceA3TxRevLvyPrYr3, ceA3ValSvcNoChPrYr3}));
    ceAA3PubSupTotPrYr2->SetText(AddEm({ceA3GiftGrantRcvdPrYr2, ceA3GrosRcptRelTxExmpPrYr2, ceA3GrosRcptActPrYr2,
                                        ceA3TxRevLvyPrYr2, ceA3ValSvcNoChPrYr2}));
    ceAA3PubSupTotPrYr1->SetText(AddEm({ceA3GiftGrantRcvdPrYr1, ceA3GrosRcptRelTxExmpPrYr1, ceA3GrosRcptActPrYr1,
                                        ceA3TxRevLvyPrYr1, ceA3ValSvcNoChPrYr1}));
    ceAA3PubSupTotCurYr->SetText(AddEm({ceA3GiftGrantRcvdCurYr, ceA3GrosRcptRelTxExmpCurYr, ceA3GrosRcptActCurYr,
                                        ceA3TxRevLvyCurYr, ceA3ValSvcNoChCurYr}));
    // The five-year public support adds the five line totals rather than the year totals; both
    // paths add the same twenty-five entries.
    ceAA3PubSupTot->SetText(AddEm({ceA3GiftGrantRcvdTot, ceA3GrosRcptRelTxExmpTot, ceA3GrosRcptActTot,
                                   ceA3TxRevLvyTot, ceA3ValSvcNoChTot}));

    // Amounts from disqualified persons and the excess amounts are first totalled per line and per
    // year, then combined.
    ceA3AmtFrDisqualPersTot->SetText(AddEm({ceA3AmtFrDisqualPersPrYr4, ceA3AmtFrDisqualPersPrYr3,
                                            ceA3AmtFrDisqualPersPrYr2, ceA3AmtFrDisqualPersPrYr1,
                                            ceA3AmtFrDisqualPersCurYr}));
    ceA3AmtsInclExceedTot->SetText(AddEm({ceA3AmtsInclExceedPrYr4, ceA3AmtsInclExceedPrYr3,
                                          ceA3AmtsInclExceedPrYr2, ceA3AmtsInclExceedPrYr1,
                                          ceA3AmtsInclExceedCurYr}));
    ceA3AmtDisqExcsTotPrYr4->SetText(AddEm({ceA3AmtFrDisqualPersPrYr4, ceA3AmtsInclExceedPrYr4}));
    ceA3AmtDisqExcsTotPrYr3->SetText(AddEm({ceA3AmtFrDisqualPersPrYr3, ceA3AmtsInclExceedPrYr3}));
    ceA3AmtDisqExcsTotPrYr2->SetText(AddEm({ceA3AmtFrDisqualPersPrYr2, ceA3AmtsInclExceedPrYr2}));
    ceA3AmtDisqExcsTotPrYr1->SetText(AddEm({ceA3AmtFrDisqualPersPrYr1, ceA3AmtsInclExceedPrYr1}));
    ceA3AmtDisqExcsTotCurYr->SetText(AddEm({ceA3AmtFrDisqualPersCurYr, ceA3AmtsInclExceedCurYr}));
    // The combined deduction sums the year totals, for example 1,000 for the current year plus 500
    // for the year before gives 1,500.
    ceA3AmtDisqExcsTot->SetText(AddEm({ceA3AmtDisqExcsTotPrYr4, ceA3AmtDisqExcsTotPrYr3, ceA3AmtDisqExcsTotPrYr2,
                                       ceA3AmtDisqExcsTotPrYr1, ceA3AmtDisqExcsTotCurYr}));

    // This overload subtracts the two texts directly, and the tests show negative results are
    // kept: 10,000 of public support less 1,500 gives 8,500.
    ceA3PublicSupTotal->SetText(Subtract(ceAA3PubSupTot->Text(), ceA3AmtDisqExcsTot->Text(), -1));

    // Gross investment income and unrelated business taxable income are added per year, and their
    // combined total is the numerator of the investment income percentage below.
    ceA3TSGrosIncomeTot->SetText(AddEm({ceA3TSGrosIncomePrYr4, ceA3TSGrosIncomePrYr3, ceA3TSGrosIncomePrYr2,
                                        ceA3TSGrosIncomePrYr1, ceA3TSGrosIncomeCurYr}));
    ceA3TSUnrelBusTxIncTot->SetText(AddEm({ceA3TSUnrelBusTxIncPrYr4, ceA3TSUnrelBusTxIncPrYr3,
                                           ceA3TSUnrelBusTxIncPrYr2, ceA3TSUnrelBusTxIncPrYr1,
                                           ceA3TSUnrelBusTxIncCurYr}));
    // Each year adds only the two investment income lines; net business income and other income
    // stay out of this sum.
    ceA3TSGrIncUnrlBTxTotPr4->SetText(AddEm({ceA3TSGrosIncomePrYr4, ceA3TSUnrelBusTxIncPrYr4}));
    ceA3TSGrIncUnrlBTxTotPr3->SetText(AddEm({ceA3TSGrosIncomePrYr3, ceA3TSUnrelBusTxIncPrYr3}));
    ceA3TSGrIncUnrlBTxTotPr2->SetText(AddEm({ceA3TSGrosIncomePrYr2, ceA3TSUnrelBusTxIncPrYr2}));
    ceA3TSGrIncUnrlBTxTotPr1->SetText(AddEm({ceA3TSGrosIncomePrYr1, ceA3TSUnrelBusTxIncPrYr1}));
    ceA3TSGrIncUnrlBTxTotCur->SetText(AddEm({ceA3TSGrosIncomeCurYr, ceA3TSUnrelBusTxIncCurYr}));
    ceA3TSGrIncUnrlBTxTot->SetText(AddEm({ceA3TSGrIncUnrlBTxTotPr4, ceA3TSGrIncUnrlBTxTotPr3,
                                          ceA3TSGrIncUnrlBTxTotPr2, ceA3TSGrIncUnrlBTxTotPr1,
                                          ceA3TSGrIncUnrlBTxTotCur}));

    // These two five-year totals feed only the grand total of support.
    ceA3ceA3TSNetIncFrBusTot->SetText(AddEm({ceA3TSNetIncFrBusPrYr4, ceA3TSNetIncFrBusPrYr3,
                                             ceA3TSNetIncFrBusPrYr2, ceA3TSNetIncFrBusPrYr1,
                                             ceA3TSNetIncFrBusCurYr}));
    ceA3ceA3TSOtherIncTot->SetText(AddEm({ceA3TSOtherIncPrYr4, ceA3TSOtherIncPrYr3, ceA3TSOtherIncPrYr2,
                                          ceA3TSOtherIncPrYr1, ceA3TSOtherIncCurYr}));

    // Each year's total support adds that year's public support before the deduction, the combined
    // investment income, net business income and other income, so amounts from disqualified
    // persons still count here.
    ceA3TotalSupCurYr->SetText(
        AddEm({ceAA3PubSupTotCurYr, ceA3TSGrIncUnrlBTxTotCur, ceA3TSNetIncFrBusCurYr, ceA3TSOtherIncCurYr}));
    ceA3TotalSupPrYr1->SetText(
        AddEm({ceAA3PubSupTotPrYr1, ceA3TSGrIncUnrlBTxTotPr1, ceA3TSNetIncFrBusPrYr1, ceA3TSOtherIncPrYr1}));
    ceA3TotalSupPrYr2->SetText(
        AddEm({ceAA3PubSupTotPrYr2, ceA3TSGrIncUnrlBTxTotPr2, ceA3TSNetIncFrBusPrYr2, ceA3TSOtherIncPrYr2}));
    ceA3TotalSupPrYr3->SetText(
        AddEm({ceAA3PubSupTotPrYr3, ceA3TSGrIncUnrlBTxTotPr3, ceA3TSNetIncFrBusPrYr3, ceA3TSOtherIncPrYr3}));
    ceA3TotalSupPrYr4->SetText(
        AddEm({ceAA3PubSupTotPrYr4, ceA3TSGrIncUnrlBTxTotPr4, ceA3TSNetIncFrBusPrYr4, ceA3TSOtherIncPrYr4}));
    // The grand total adds the four line totals; it is the denominator for both percentages, and
    // it is empty when nothing is entered.
    ceA3TotalSupTot->SetText(
        AddEm({ceAA3PubSupTot, ceA3TSGrIncUnrlBTxTot, ceA3ceA3TSNetIncFrBusTot, ceA3ceA3TSOtherIncTot}));

    // When total support is zero or empty, AsAmount is read once and both calls to Percentage then
    // return empty.
    const qint64 totalSupport = ceA3TotalSupTot->AsAmount();
    // 8,500 of public support over 14,000 of total support gives "60.71".
    ceA3PubSupPctCurYr->SetText(Percentage(ceA3PublicSupTotal->AsAmount(), totalSupport));
    // A zero investment income percentage is an answer, shown as "0".
    ceA3PubSupInvPctCurYr->SetText(Percentage(ceA3TSGrIncUnrlBTxTot->AsAmount(), totalSupport));
}

// Works out Part V from the entries in five sections, A to E, with each later section reading
// results from earlier ones. Every result is cleared before any work, so when NeedsPart5Answers
// says no, figures from an earlier recalculation are gone and the entries are left as they were.
void TDm990SchA::CalcSchAPart5()
{
    // This list must name every result written below; one left out would keep stale figures when
    // Part V is not needed.
    BlankOutElements({ceA5IncPY,        ceA5AdjNetPY,   ceA5Inc,        ceA5AdjNet,      ceA5TotAssetsPY,
                      ceA5Subtract1PY,  ceA5NetValPY,   ceA5Multiply1PY, ceA5MinAssetPY, ceA5TotAssets,
                      ceA5Subtract1,    ceA5NetVal,     ceA5Multiply1,  ceA5MinAsset,    ceA5Divide1,
                      ceA5GreaterOf1,   ceA5Distrib,    ceA5AnnualDistrib, ceA5Divide2,  ceA5RemainderCO,
                      ceA5Remainder,    ceA5Subtract2,  ceA5Subtract3,  ceA5Add1});
    // Returning here leaves every result blank after the clearing above.
    if (!NeedsPart5Answers())
        return;

    // Section A: adjusted net income, last year and this year.
    ceA5IncPY->SetText(AddEm({ceA5STCGPY, ceA5RecovPY, ceA5OthGrossPY}));
    // Adjusted net income is the gross income less the three expense lines taken in order: 100,000
    // - 5,000 - 3,000 - 2,000 = 90,000. It may go negative, as 1,500 - 2,000 = -500.
    ceA5AdjNetPY->SetText(Less(ceA5IncPY, {ceA5ZazPY, ceA5OpExpPY, ceA5OthExpPY}));
    ceA5Inc->SetText(AddEm({ceA5STCG, ceA5Recov, ceA5OthGross}));
    ceA5AdjNet->SetText(Less(ceA5Inc, {ceA5Zaz, ceA5OpExp, ceA5OthExp}));

    // Section B: minimum asset amount; the recoveries count again on line 7.
    ceA5TotAssetsPY->SetText(AddEm({ceA5AvgSecurPY, ceA5AvgCashBalPY, ceA5FMVAssetsPY}));
    // Indebtedness and then exempt-use assets come off in two separate results, which keeps the
    // subtotal after indebtedness.
    ceA5Subtract1PY->SetText(Less(ceA5TotAssetsPY, {ceA5IndebtPY}));
    ceA5NetValPY->SetText(Less(ceA5Subtract1PY, {ceA5ExemptUsePY}));
    // 3.5 % of 1,000,010 is 35,000.35, which Multiply turns into 35,000, as the tests show.
    ceA5Multiply1PY->SetText(Multiply(ceA5NetValPY, 0.035));
    // The recoveries added here are the same entries already summed into income in Section A, so
    // they count twice: 35,000 + 2,000 = 37,000.
    ceA5MinAssetPY->SetText(AddEm({ceA5Multiply1PY, ceA5RecovPY}));
    ceA5TotAssets->SetText(AddEm({ceA5AvgSecur, ceA5AvgCashBal, ceA5FMVAssets}));
    ceA5Subtract1->SetText(Less(ceA5TotAssets, {ceA5Indebt}));
    ceA5NetVal->SetText(Less(ceA5Subtract1, {ceA5ExemptUse}));
    ceA5Multiply1->SetText(Multiply(ceA5NetVal, 0.035));
    ceA5MinAsset->SetText(AddEm({ceA5Multiply1, ceA5Recov}));

    // Section C: this year's distributable amount rests on last year's figures.
    ceA5Divide1->SetText(Multiply(ceA5AdjNetPY, 0.85));
    // When both sides are empty, the greater-of stays blank from the clearing above; otherwise
    // empty counts as zero, as in 37,000 against 85 % of 90,000 = 76,500, which gives 76,500.
    if (!ceA5MinAssetPY->IsEmpty() || !ceA5Divide1->IsEmpty())
        ceA5GreaterOf1->SetAmount(max(ceA5MinAssetPY->AsAmount(), ceA5Divide1->AsAmount()));
    // Taking off last year's tax can leave a zero or negative distributable amount: 76,500 -
    // 80,000 gives -3,500.
    ceA5Distrib->SetText(Less(ceA5GreaterOf1, {ceA5TaxImposed}));

    // Section D: distributions, and the share that went to attentive
    // supported organizations.
    ceA5AnnualDistrib->SetText(AddEm({ceA5PaidToSuppOrg, ceA5PaidForSuppOrg, ceA5AdminExp, ceA5PaidExemptUse,
                                      ceA5SetAside, ceA5OthDistrib}));
    // The share is computed only for a positive distributable amount; zero or a negative amount
    // would give no meaningful ratio, so it gets the fixed text below instead.
    const qint64 distributable = ceA5Distrib->AsAmount();
    if (distributable > 0) {
        // 25,500 over 75,500 is 0.33774…, shown with three decimals as "0.338"; a share of all of
        // it gives "1.000", which Decimals shortens to "1".
        const long double share = static_cast<long double>(ceA5AttentiveOrg->AsAmount()) / distributable;
        ceA5Divide2->SetText(Decimals(static_cast<double>(share), 3));
    } else {
        // This fixed text is written directly and does not go through Decimals, so it keeps both
        // zeros.
        ceA5Divide2->SetText(u"0.00"_s);
    }

    // Section E: carryovers applied, underdistributions left, and what
    // carries into next year.
    ceA5RemainderCO->SetText(Less(ceA5ExcessDistCO, {ceA5AppliedToPYCO, ceA5AppliedToCYCO, ceA5AncientExcess}));
    // Distributions less the amounts applied to the prior and current years may go negative:
    // 65,000 - 3,000 - 70,000 = -8,000.
    ceA5Remainder->SetText(Less(ceA5AnnualDistrib, {ceA5AppliedToPY, ceA5AppliedToCY}));
    // The underdistribution and Section E's remaining lines keep negative results, so amounts
    // applied beyond a figure show as a negative amount rather than zero.
    ceA5Subtract2->SetText(Less(ceA5Underdist, {ceA5AppliedToPY, ceA5AppliedToPYCO}));
    ceA5Subtract3->SetText(Less(ceA5Distrib, {ceA5AppliedToCYCO, ceA5AppliedToCY}));
    // What carries into next year adds the unapplied carryovers to this year's remainder: 5,500 +
    // (-8,000) = -2,500.
    ceA5Add1->SetText(AddEm({ceA5RemainderCO, ceA5Remainder}));
}
