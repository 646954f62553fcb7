/*
 * Tests Calc1120w through EstRun, which feeds in the taxable income and the prior year's tax and
 * then runs the worksheet. Each test holds the federal forms for its lifetime with TEstForms. The
 * cases cover the 500-dollar threshold and its override, and the split of the annual payment with
 * odd dollars first. They also cover the required payment as the smaller of expected and
 * prior-year tax, the expected-tax lines, the overpayment credit with per-instalment overrides,
 * and due dates moved off weekends and holidays.
 */
#include "modules/corp/core/DmCCalc.h"

#include "host/fedforms/FederalForms.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Declared before each TDmCClc in the same scope, so the forms exist while the calculation is
// built and are freed only after it is destroyed.
struct TEstForms {
    TEstForms() { CreateFederalForms(); }
    ~TEstForms() { FreeFederalForms(); }
};

// The recalculation's hand-over, then the worksheet.
void EstRun(TDmCClc& dm, const QString& taxableIncome, const QString& priorYearTax)
{
    // The preparer's override of taxable income replaces the value given, which is why
    // ExpectedTaxLines can pass 100000 yet compute from 200000.
    dm.ceWTaxInc->SetText(dm.ceWTaxIncOvr->IsEmpty() ? taxableIncome : dm.ceWTaxIncOvr->Text());
    dm.ceWPriorYrTaxClc->SetText(priorYearTax);
    dm.Calc1120w();
}

QStringList EstTexts(const std::array<TCalcElement*, 4>& elements)
{
    QStringList texts;
    for (const TCalcElement* e : elements)
        texts << e->Text();
    return texts;
}

}  // namespace

TEST(Corp1120W, NoInstalmentsUnderFiveHundredDollars)
{
    TEstForms forms;
    TDmCClc dm;
    dm.SetReturnYear(2024);
    dm.dtFYEnd = QDate(2024, 12, 31);
    // 2,380 * 21 % = 499.8, rounded 500; 2,376 gives 498.96, rounded 499.
    EstRun(dm, u"2376"_s, u"9000"_s);
    EXPECT_EQ(dm.ceWEstTaxClc->Text(), u"499"_s);
    EXPECT_EQ(EstTexts({dm.ceWInstall1, dm.ceWInstall2, dm.ceWInstall3, dm.ceWInstall4}),
              QStringList({QString(), QString(), QString(), QString()}));
    EXPECT_EQ(dm.ceWYrlyPay->Text(), QString());
    EstRun(dm, u"2380"_s, u"9000"_s);
    // A tax of 500 is not under the threshold, so it is split 500 / 4 = 125; the prior year's 9000
    // is not the smaller.
    EXPECT_EQ(dm.ceWEstTaxClc->Text(), u"500"_s);
    EXPECT_EQ(EstTexts({dm.ceWInsta, dm.ceWInstb, dm.ceWInstc, dm.ceWInstd}),
              QStringList({u"125"_s, u"125"_s, u"125"_s, u"125"_s}));
    // An annual payment the preparer gives is paid even under the threshold.
    dm.ceWYrlyPayOvr->SetText(u"40"_s);
    // Income 0 gives an expected tax of 0, yet the override of 40 is split 40 / 4 = 10 each.
    EstRun(dm, u"0"_s, u"9000"_s);
    EXPECT_EQ(EstTexts({dm.ceWInsta, dm.ceWInstb, dm.ceWInstc, dm.ceWInstd}),
              QStringList({u"10"_s, u"10"_s, u"10"_s, u"10"_s}));
}

TEST(Corp1120W, OddDollarsGoToTheEarliestInstalments)
{
    struct TCase {
        const char16_t* Annual;
        QStringList Instalments;
    };
    // Take 1003 = 4 × 250 + 3: the remainder 3 adds a dollar to each of the first three
    // instalments.
    const TCase cases[] = {
        {u"1003", {u"251"_s, u"251"_s, u"251"_s, u"250"_s}},
        {u"1002", {u"251"_s, u"251"_s, u"250"_s, u"250"_s}},
        {u"1001", {u"251"_s, u"250"_s, u"250"_s, u"250"_s}},
        {u"1000", {u"250"_s, u"250"_s, u"250"_s, u"250"_s}},
    };
    TEstForms forms;
    for (const TCase& c : cases) {
        TDmCClc dm;
        dm.SetReturnYear(2024);
        // The override decides the annual payment, so the income and prior tax passed to EstRun
        // play no part.
        dm.ceWYrlyPayOvr->SetText(QString::fromUtf16(c.Annual));
        EstRun(dm, u"100000"_s, u"50000"_s);
        EXPECT_EQ(EstTexts({dm.ceWInstall1, dm.ceWInstall2, dm.ceWInstall3, dm.ceWInstall4}), c.Instalments)
            << QString::fromUtf16(c.Annual).toStdString();
    }
}

// IRC 6655(d): the smaller of this year's expected tax and the tax shown
// for the year before, when that return showed a tax.
TEST(Corp1120W, RequiredAnnualPayment)
{
    struct TCase {
        const char16_t *PriorClc, *PriorOvr, *Annual;
    };
    // An income of 100000 at the rate of 21 % gives an expected tax of 21000. An override of "0"
    // beats 8000 but is not above zero, so no cap applies.
    const TCase cases[] = {
        {u"8000", u"", u"8000"},   // the return's tax is the smaller
        {u"30000", u"", u"21000"}, // the expected tax is the smaller
        {u"8000", u"6000", u"6000"},
        {u"", u"", u"21000"},
        // No tax shown for the year before: no exception, the expected tax.
        {u"8000", u"0", u"21000"}, {u"0", u"", u"21000"},
    };
    TEstForms forms;
    for (const TCase& c : cases) {
        TDmCClc dm;
        dm.SetReturnYear(2024);
        dm.ceWPriorYrTaxOvr->SetText(QString::fromUtf16(c.PriorOvr));
        EstRun(dm, u"100000"_s, QString::fromUtf16(c.PriorClc));
        EXPECT_EQ(dm.ceWYrlyPay->Text(), QString::fromUtf16(c.Annual))
            << QString::fromUtf16(c.PriorClc).toStdString() << "/" << QString::fromUtf16(c.PriorOvr).toStdString();
    }
}

TEST(Corp1120W, ExpectedTaxLines)
{
    TEstForms forms;
    TDmCClc dm;
    dm.SetReturnYear(2024);
    dm.ceWTaxIncOvr->SetText(u"200000"_s);
    dm.ceWEstTaxCred->SetText(u"1000"_s);
    dm.ceWRecapTax->SetText(u"300"_s);
    dm.ceWFuelTaxCred->SetText(u"200"_s);
    // Override 200000 × 21 % = 42000, less the 1000 credit gives 41000, plus the 300 recapture
    // gives 41300, and less the 200 fuel credit gives 41100.
    EstRun(dm, u"100000"_s, QString());
    EXPECT_EQ(dm.ceWTaxClc->Text(), u"42000"_s);
    EXPECT_EQ(dm.ceWTaxMinusCred->Text(), u"41000"_s);
    EXPECT_EQ(dm.ceWTaxLessFuel->Text(), u"41300"_s);
    EXPECT_EQ(dm.ceWEstTaxClc->Text(), u"41100"_s);
}

TEST(Corp1120W, OverpaymentCreditedAndOverrides)
{
    TEstForms forms;
    TDmCClc dm;
    dm.SetReturnYear(2024);
    // An annual 1000 gives 250 per instalment. The 600 credited fills 250, 250 and then 100, and
    // the loop stops with nothing left, so the fourth overpayment stays blank.
    dm.ceWYrlyPayOvr->SetText(u"1000"_s);
    dm.cePg1Credited->SetText(u"600"_s);
    EstRun(dm, u"100000"_s, QString());
    EXPECT_EQ(EstTexts({dm.ceWOverpay1, dm.ceWOverpay2, dm.ceWOverpay3, dm.ceWOverpay4}),
              QStringList({u"250"_s, u"250"_s, u"100"_s, QString()}));
    EXPECT_EQ(EstTexts({dm.ceWNet1, dm.ceWNet2, dm.ceWNet3, dm.ceWNet4}),
              QStringList({u"0"_s, u"0"_s, u"150"_s, u"250"_s}));
    // An override replaces only the amount to pay; the net of 150 underneath is still computed.
    dm.ceWOvr3->SetText(u"175"_s);
    EstRun(dm, u"100000"_s, QString());
    EXPECT_EQ(EstTexts({dm.ceWInsta, dm.ceWInstb, dm.ceWInstc, dm.ceWInstd}),
              QStringList({u"0"_s, u"0"_s, u"175"_s, u"250"_s}));
    EXPECT_EQ(dm.ceWNet3->Text(), u"150"_s);
}

// The 15th of the 4th, 6th, 9th and 12th months of the next year, moved
// off weekends and holidays (IRC 7503).
TEST(Corp1120W, InstalmentDueDates)
{
    struct TCase {
        QDate FYEnd;
        QStringList Dates;
    };
    // Each instalment falls in the 4th, 6th, 9th or 12th month after the year's end. 06/15/25 is a
    // Sunday, hence 06/16, and 01/15/24 was a Monday holiday, hence 01/16. An invalid year-end
    // leaves all four dates blank.
    const TCase cases[] = {
        {QDate(2024, 12, 31), {u"04/15/25"_s, u"06/16/25"_s, u"09/15/25"_s, u"12/15/25"_s}},
        {QDate(2024, 6, 30), {u"10/15/24"_s, u"12/16/24"_s, u"03/17/25"_s, u"06/16/25"_s}},
        {QDate(2023, 9, 30), {u"01/16/24"_s, u"03/15/24"_s, u"06/17/24"_s, u"09/16/24"_s}},
        {QDate(), {QString(), QString(), QString(), QString()}},
    };
    TEstForms forms;
    for (const TCase& c : cases) {
        TDmCClc dm;
        // The return year follows the year-end, or 2024 when there is none.
        dm.SetReturnYear(c.FYEnd.isValid() ? c.FYEnd.year() : 2024);
        dm.dtFYEnd = c.FYEnd;
        EstRun(dm, u"100000"_s, QString());
        EXPECT_EQ(EstTexts({dm.ceWDueDatea, dm.ceWDueDateb, dm.ceWDueDatec, dm.ceWDueDated}), c.Dates)
            << c.FYEnd.toString(u"MM/dd/yyyy"_s).toStdString();
    }
}
