// The balance due at the end of the whole-return recalculation.
#include "host/fedforms/FederalForms.h"
#include "modules/corp/core/Dm1120CmpYrs.h"
#include "modules/corp/core/Dm1120H.h"
#include "modules/corp/core/Dm1120PH.h"
#include "modules/corp/core/Dm1120SchO.h"
#include "modules/corp/core/DmCCalc.h"

#include <gtest/gtest.h>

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
        {u"1250", u"500", u"0"_s, u"200"_s, u"200"_s, u"0"_s},
        {u"1250", u"50", u"0"_s, u"200"_s, u"50"_s, u"150"_s},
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
