/*
 * Tests Calc1120x by filling column (a) and column (c) entries on a TDmCClc, running the
 * calculation and comparing the text of its outputs. One test covers taxable income and the column
 * (b) changes. One runs a table of tax and payment cases through the balance-due and overpayment
 * lines, with their credit and refund. One checks that only column (c) payments and credits reach
 * the total.
 */
#include "modules/corp/core/DmCCalc.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Corp1120X, TaxableIncomeAndNetChangeColumns)
{
    TDmCClc dm;
    dm.SetReturnYear(2023);
    // With no entries at all, both taxable-income lines stay blank, because each is figured only
    // when its income or deduction line holds something.
    dm.Calc1120x();
    EXPECT_EQ(dm.ceXTaxIncClc->Text(), QString()) << "no income and no deductions: no taxable income";
    EXPECT_EQ(dm.ceXTaxIncRep->Text(), QString());

    dm.ceXTotIncClc->SetText(u"100000"_s);
    dm.ceXTotDedClc->SetText(u"120000"_s);
    dm.ceXTotDedRep->SetText(u"90000"_s);
    dm.ceXTaxClc->SetText(u"5000"_s);  // column (c) left blank
    dm.ceXPriorYrClc->SetText(u"100"_s);
    dm.ceXRefundClc->SetText(u"300"_s);
    dm.ceXPriorYrRep->SetText(u"100"_s);
    dm.ceXEstTaxRep->SetText(u"2000"_s);
    dm.ceXFuelCredClc->SetText(u"40"_s);
    dm.ceXFuelCredRep->SetText(u"0"_s);
    dm.Calc1120x();
    // Taxable income is income less deductions in each column: 100000 - 120000 = -20000 in column
    // (a). Column (c) has only deductions, so it is 0 - 90000 = -90000, and the change is -70000.
    EXPECT_EQ(dm.ceXTaxIncClc->Text(), u"-20000"_s);
    EXPECT_EQ(dm.ceXTaxIncRep->Text(), u"-90000"_s);
    EXPECT_EQ(dm.ceXTaxIncChg->Text(), u"-70000"_s);
    EXPECT_EQ(dm.ceXTotIncChg->Text(), QString()) << "column (c) blank";
    EXPECT_EQ(dm.ceXTotDedChg->Text(), u"-30000"_s);
    EXPECT_EQ(dm.ceXTaxChg->Text(), QString()) << "column (c) blank, column (a) not";
    // Payments are the prior-year credit plus estimated tax less the refund: column (a) is 100 + 0
    // - 300 = -200, column (c) is 100 + 2000 - 0 = 2100, and the change is 2300.
    EXPECT_EQ(dm.ceXPaidClc->Text(), u"-200"_s);
    EXPECT_EQ(dm.ceXPaidRep->Text(), u"2100"_s);
    EXPECT_EQ(dm.ceXPaidChg->Text(), u"2300"_s);
    EXPECT_EQ(dm.ceXEstTaxChg->Text(), u"2000"_s);
    // A typed 0 in column (c) counts as an entry, so the change 0 - 40 = -40 is shown rather than
    // left blank.
    EXPECT_EQ(dm.ceXFuelCredChg->Text(), u"-40"_s);
}

TEST(Corp1120X, TaxDueOrOverpaymentAndItsCredit)
{
    struct TCase {
        const char16_t *Tax, *Paid, *Overpaid, *Credit;
        const char16_t *Due, *Overpay, *CreditAfter, *Refund;
    };
    const TCase cases[] = {
        // Overpaid 500, 800 asked to be credited: 500 credited, nothing refunded.
        {u"1000", u"1500", u"", u"800", u"0", u"500", u"500", u"0"},
        // Overpaid 500, 200 credited, 300 refunded: the credit stays.
        {u"1000", u"1500", u"", u"200", u"0", u"500", u"200", u"300"},
        // Tax due: no credit, no refund.
        {u"2000", u"1500", u"", u"200", u"500", u"0", u"", u""},
        // The original return's overpayment comes off what was paid.
        {u"1000", u"1500", u"700", u"", u"200", u"0", u"", u""},
        // Tax equal to payments.
        {u"1500", u"1500", u"", u"200", u"0", u"0", u"", u""},
    };
    // Each case builds its own TDmCClc, so no credit or refund from an earlier row can carry into
    // the next.
    for (const TCase& c : cases) {
        TDmCClc dm;
        dm.SetReturnYear(2024);
        dm.ceXTaxRep->SetText(QString::fromUtf16(c.Tax));
        dm.ceXTaxPaid->SetText(QString::fromUtf16(c.Paid));
        dm.ceXoverpay->SetText(QString::fromUtf16(c.Overpaid));
        dm.ceXCreditedOvr->SetText(QString::fromUtf16(c.Credit));
        dm.Calc1120x();
        const std::string label = QString::fromUtf16(c.Tax).toStdString() + "/" +
                                  QString::fromUtf16(c.Paid).toStdString() + "/" +
                                  QString::fromUtf16(c.Credit).toStdString();
        EXPECT_EQ(dm.ceXDue->Text(), QString::fromUtf16(c.Due)) << label;
        EXPECT_EQ(dm.ceXOverpay2->Text(), QString::fromUtf16(c.Overpay)) << label;
        EXPECT_EQ(dm.ceXCredited->Text(), QString::fromUtf16(c.CreditAfter)) << label;
        EXPECT_EQ(dm.ceXRefund->Text(), QString::fromUtf16(c.Refund)) << label;
        EXPECT_EQ(dm.ceXCreditedOvr->Text(), QString::fromUtf16(c.Credit)) << label << ": the entry stays as typed";
    }
}

TEST(Corp1120X, PaymentsAndCreditsOfTheCorrectColumn)
{
    TDmCClc dm;
    dm.SetReturnYear(2024);
    dm.ceXTaxPaid->SetText(u"100"_s);
    dm.ceXPriorYrRep->SetText(u"10"_s);
    dm.ceXEstTaxRep->SetText(u"1000"_s);
    dm.ceXRefundRep->SetText(u"5"_s);
    dm.ceX7004Rep->SetText(u"200"_s);
    dm.ceXInvCoRep->SetText(u"30"_s);
    dm.ceXFuelCredRep->SetText(u"4"_s);
    dm.ceX7004Clc->SetText(u"999"_s);  // the original column does not count
    dm.ceXoverpay->SetText(u"39"_s);
    dm.ceXTaxRep->SetText(u"1000"_s);
    dm.Calc1120x();
    // The total is the 100 of tax paid, plus column (c) payments of 10 + 1000 - 5 = 1005, plus
    // 200, 30 and 4, which gives 1339; the 999 in column (a) is left out. Less the 39 overpaid it
    // is 1300, which is 300 over the 1000 tax; with no credit asked, all 300 is refunded.
    EXPECT_EQ(dm.ceXPayAndCred->Text(), u"1339"_s);
    EXPECT_EQ(dm.ceXOwe->Text(), u"1300"_s);
    EXPECT_EQ(dm.ceXOverpay2->Text(), u"300"_s);
    EXPECT_EQ(dm.ceXRefund->Text(), u"300"_s);
}
