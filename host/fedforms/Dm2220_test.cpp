#include "host/fedforms/Dm2220.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Dm2220, LateReturnPenaltiesByTheMonthsLate)
{
    struct TCase {
        const char* Name;
        const char16_t *DueNoExt, *DueExt, *Filed, *BalanceDue, *Interest;
        const char16_t *FilePenalty, *PayPenalty, *Fees;
    } cases[] = {
        {"no late filing date", u"04/15/2024", u"10/15/2024", u"", u"10000", u"", u"", u"", u""},
        {"filed within the extension", u"04/15/2024", u"10/15/2024", u"10/15/2024", u"10000", u"", u"0", u"300", u"300"},
        // 2 months late on the extension: 5 % x 2 less the 0.5 % x 2 of the
        // same months; the payment has run 8 months from April.
        {"late on the extension", u"04/15/2024", u"10/15/2024", u"11/20/2024", u"10000", u"120", u"900", u"400", u"1420"},
        {"exactly a month late counts one month", u"04/15/2024", u"", u"05/15/2024", u"10000", u"", u"450", u"50", u"500"},
        {"filing penalty stops at 25 %", u"04/15/2024", u"", u"12/20/2024", u"10000", u"", u"2250", u"450", u"2700"},
        // Over 60 days late: the year's minimum, but never more than the tax due.
        {"minimum, limited to the balance due", u"04/15/2024", u"10/15/2024", u"01/20/2025", u"300", u"", u"300", u"15", u"315"},
        {"minimum of a return due in 2023", u"04/18/2023", u"", u"07/19/2023", u"2000", u"", u"485", u"40", u"525"},
        {"nothing due", u"04/15/2024", u"", u"09/01/2024", u"", u"", u"0", u"0", u"0"},
    };
    for (const TCase& c : cases) {
        TDm2220 f;
        f.ce2220DueDateNoExt->SetText(QString::fromUtf16(c.DueNoExt));
        f.ce2220DueDateExt->SetText(QString::fromUtf16(c.DueExt));
        f.ce2220LateFilingDate->SetText(QString::fromUtf16(c.Filed));
        f.ce2220BalanceDue->SetText(QString::fromUtf16(c.BalanceDue));
        f.ce2220LatePayInterest->SetText(QString::fromUtf16(c.Interest));
        f.CalculateLateReturnPenalties();
        EXPECT_EQ(f.ce2220LateFilePenalty->Text(), QString::fromUtf16(c.FilePenalty)) << c.Name;
        EXPECT_EQ(f.ce2220LatePayPenalty->Text(), QString::fromUtf16(c.PayPenalty)) << c.Name;
        EXPECT_EQ(f.ce2220LateFees->Text(), QString::fromUtf16(c.Fees)) << c.Name;
    }
}

TEST(Dm2220, ARefusedYearOrAMissingDueDateIsNamed)
{
    TDm2220 f;
    f.ce2220LateFilingDate->SetText(u"09/01/2019"_s);
    f.ce2220DueDateNoExt->SetText(u"04/15/2019"_s);
    f.ce2220BalanceDue->SetText(u"1000"_s);
    try {
        f.CalculateLateReturnPenalties();
        FAIL() << "a return due in 2019 has no minimum here";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"2019"_s)) << e.Message().toStdString();
    }
    f.ce2220DueDateNoExt->SetText(QString());
    EXPECT_THROW(f.CalculateLateReturnPenalties(), Exception);
}

TEST(Dm2220, TheTestTaxLeavesOutThePersonalHoldingCompanyTaxAndTheFuelCredit)
{
    TDm2220 f;
    f.Calc2220();
    EXPECT_TRUE(f.ce2220Line3->IsEmpty()) << "no tax given, no figure";
    f.ce2220Tax->SetText(u"1000"_s);
    f.ce2220PHTax->SetText(u"300"_s);
    f.ce2220FuelCredit->SetText(u"250"_s);
    f.Calc2220();
    EXPECT_EQ(f.ce2220Line3->Text(), u"450"_s);
}
