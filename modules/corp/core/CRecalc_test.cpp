// The balance due at the end of the whole-return recalculation.
#include "host/fedforms/Dm2220.h"
#include "host/fedforms/FederalForms.h"
#include "modules/corp/core/Dm1120CmpYrs.h"
#include "modules/corp/core/Dm1120H.h"
#include "modules/corp/core/Dm1120PH.h"
#include "modules/corp/core/Dm1120SchO.h"
#include "modules/corp/core/DmCCalc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct TRecalcBed {
    explicit TRecalcBed(int year)
    {
        CreateFederalForms();
        Corp = std::make_unique<TDmCClc>();
        Corp->SetReturnYear(year);
        Corp->ceFYEnd->SetText(u"12/31/%1"_s.arg(year % 100, 2, 10, QChar(u'0')));
        // Taxable income of 5,000: a tax of 1,050.
        Corp->cePg1GrossSales->SetText(u"5000"_s);
    }
    ~TRecalcBed()
    {
        Corp.reset();
        FreeFederalForms();
    }
    TDmCClc& C() { return *Corp; }
    TDm1120CmpYrs Compare;
    TDm1120H Association;
    TDm1120SchO ScheduleO;
    TDm1120PH Holding;
    std::unique_ptr<TDmCClc> Corp;
};

}  // namespace

TEST(CorpBalanceDue, TaxAgainstPaymentsAndWhatIsCredited)
{
    const struct {
        const char16_t* Paid;
        const char16_t* Credited;
        QString Due, Overpaid, CreditedAfter, Refund;
    } cases[] = {
        // Line 35 is blank on an overpayment, as on the form.
        {u"1250", u"500", QString(), u"200"_s, u"200"_s, u"0"_s},
        {u"1250", u"50", QString(), u"200"_s, u"50"_s, u"150"_s},
        {u"1050", u"50", QString(), QString(), QString(), QString()},
        {u"1000", u"50", u"50"_s, QString(), QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Paid).toStdString());
        TRecalcBed bed(2024);
        bed.C().cePg1PriorOverpayment->SetText(QString::fromUtf16(c.Paid));
        bed.C().cePg1CreditedOvr->SetText(QString::fromUtf16(c.Credited));
        bed.C().RecalcAll();
        ASSERT_EQ(bed.C().cePg1Tax->AsAmount(), 1050);
        EXPECT_EQ(bed.C().cePg1TaxDue->Text(), c.Due);
        EXPECT_EQ(bed.C().cePg1Overpayment->Text(), c.Overpaid);
        EXPECT_EQ(bed.C().cePg1Credited->Text(), c.CreditedAfter);
        EXPECT_EQ(bed.C().cePg1Refund->Text(), c.Refund);
        EXPECT_EQ(bed.C().cePg1CreditedOvr->Text(), QString::fromUtf16(c.Credited)) << "the entry stays as typed";
        if (!c.Overpaid.isEmpty())
            EXPECT_EQ(Dm2220->ce2220BalanceDue->Text(), u"0"_s) << "Form 2220 owes nothing on an overpayment";
    }
}

// What the preparer chose to credit survives a spell of tax due: once the
// overpayment is back, so is the whole credit.
TEST(CorpBalanceDue, TheCreditChosenComesBackWithTheOverpayment)
{
    TRecalcBed bed(2024);
    TDmCClc& c = bed.C();
    c.cePg1CreditedOvr->SetText(u"150"_s);
    for (const auto& [paid, credited] : {std::pair{u"1250", u"150"}, std::pair{u"900", u""}, std::pair{u"1250", u"150"}}) {
        c.cePg1PriorOverpayment->SetText(QString::fromUtf16(paid));
        c.RecalcAll();
        EXPECT_EQ(c.cePg1Credited->Text(), QString::fromUtf16(credited)) << QString::fromUtf16(paid).toStdString();
    }
    EXPECT_EQ(c.cePg1CreditedOvr->Text(), u"150"_s);
    EXPECT_EQ(c.cePg1Refund->Text(), u"50"_s);
}

// The section 965 installment is owed with returns up to 2020; a later
// return leaves the figure out of the balance and keeps what was entered.
TEST(CorpBalanceDue, TheSection965InstallmentUpTo2020Only)
{
    for (const int year : {2020, 2021}) {
        SCOPED_TRACE(year);
        TRecalcBed bed(year);
        bed.C().cePg1PriorOverpayment->SetText(u"1050"_s);
        bed.C().ceSchJ965BTaxLiabOvr->SetText(u"100"_s);
        bed.C().RecalcAll();
        EXPECT_EQ(bed.C().cePg1TaxDue->Text(), year == 2020 ? u"100"_s : QString());
        EXPECT_EQ(bed.C().ceSchJ965BTaxLiabOvr->Text(), u"100"_s) << "the entry stays";
    }
}

// The percentage dividends-received deductions are held to 65 % of taxable
// income before them, the NOL and the 100 % deductions, the 50 % group to
// 50 % of that income less the 20 %-owned dividends; not in a loss year.
TEST(CorpDividendsReceived, TheTaxableIncomeLimit)
{
    const struct {
        const char* Name;
        QString Sales, Rents, Dom70, Dom80, AffGrp, Override;
        QString Subtotal, Figured, Used, TaxableIncome;
    } cases[] = {
        {"65 % of 80,000", {}, u"20000"_s, {}, u"100000"_s, {}, {}, u"52000"_s, u"52000"_s, u"52000"_s,
         u"28000"_s},
        {"the 50 % group after the 20 %-owned dividends", {}, u"30000"_s, u"100000"_s, u"20000"_s, {}, {},
         u"48000"_s, u"48000"_s, u"48000"_s, u"42000"_s},
        {"the full deduction makes a loss: no limit", {}, u"40000"_s, {}, u"100000"_s, {}, {}, u"65000"_s, {}, {},
         u"-5000"_s},
        {"the full deduction leaves nil: no loss, the limit holds", {}, u"35000"_s, {}, u"100000"_s, {}, {},
         u"42250"_s, u"42250"_s, u"42250"_s, u"22750"_s},
        {"income enough: no limit", u"190000"_s, {}, {}, u"10000"_s, {}, {}, u"6500"_s, {}, {}, u"193500"_s},
        {"the preparer's limit wins", {}, u"20000"_s, {}, u"100000"_s, {}, u"60000"_s, u"60000"_s, u"52000"_s,
         u"60000"_s, u"20000"_s},
        {"the 100 % deductions come off first", {}, u"20000"_s, {}, u"100000"_s, u"10000"_s, {}, u"52000"_s,
         u"52000"_s, u"52000"_s, u"28000"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TRecalcBed bed(2024);
        TDmCClc& dm = bed.C();
        dm.cePg1GrossSales->SetText(c.Sales);
        dm.cePg1Rents->SetText(c.Rents);
        dm.cePg2CDom70Div->SetText(c.Dom70);
        dm.cePg2CDom80Div->SetText(c.Dom80);
        dm.cePg2CAffGrpDiv->SetText(c.AffGrp);
        dm.ceDIVSpecLimit->SetText(c.Override);
        dm.RecalcAll();
        EXPECT_EQ(dm.cePg2CDedSubtot->Text(), c.Subtotal);
        EXPECT_EQ(dm.ceDIVSpecLimitClc->Text(), c.Figured);
        EXPECT_EQ(dm.ceDIVSpecLimitUsed->Text(), c.Used);
        EXPECT_EQ(dm.cePg1SpecialDed->AsAmount(), dm.cePg2CDedTot->AsAmount());
        EXPECT_EQ(dm.cePg1TaxableIncome->Text(), c.TaxableIncome);
        EXPECT_EQ(dm.ceDIVSpecLimit->Text(), c.Override) << "the entry stays as typed";
    }
}

// Contributions are limited on income after the NOL deduction, the NOL on
// income after contributions: both limits hold on the final figures.
TEST(CorpContributionsAndNol, BothLimitsHoldTogether)
{
    TRecalcBed bed(2023);
    TDmCClc& dm = bed.C();
    dm.cePg1GrossSales->SetText(u"1000000"_s);
    dm.cePg1CashContrib->SetText(u"200000"_s);
    const int row = dm.soNOL->AddRow();
    dm.soNOL->GetSchItem(row, u"Year")->SetText(u"2019"_s);
    dm.soNOL->GetSchItem(row, u"LossCO")->SetText(u"2000000"_s);
    dm.RecalcAll();
    const qint64 contributions = dm.cePg1Charitable->AsAmount();
    const qint64 nol = dm.cePg1NetOpLoss->AsAmount();
    EXPECT_EQ(contributions, 21739);
    EXPECT_EQ(nol, 782609);
    EXPECT_EQ(dm.cePg1TaxableIncome->AsAmount(), 1000000 - contributions - nol);
    // 10 % of income without contributions, after the NOL; 80 % of income
    // after contributions, without the NOL; each within rounding.
    EXPECT_LE(std::llabs(contributions - (1000000 - nol) / 10), 1);
    EXPECT_LE(std::llabs(nol - (1000000 - contributions) * 8 / 10), 1);
}

// The prior-year tax of next year's estimate leaves out the personal
// holding company tax.
TEST(Corp1120WFromTheReturn, PriorYearTaxWithoutThePersonalHoldingCompanyTax)
{
    for (const QString& phTax : {QString(), u"4000"_s}) {
        SCOPED_TRACE(phTax.toStdString());
        TRecalcBed bed(2024);
        bed.C().PersonalHoldingCompanyTax = [phTax] { return phTax; };
        bed.C().RecalcAll();
        EXPECT_EQ(bed.C().cePg1Tax->AsAmount(), 1050 + phTax.toLongLong());
        EXPECT_EQ(bed.C().ceWPriorYrTaxClc->Text(), u"1050"_s);
    }
}
