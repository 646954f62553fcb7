#include "host/fedforms/Dm7004.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Fed7004, BalanceDueAndTaxDeposited)
{
    struct TCase {
        const char16_t *Filed, *Tax, *Payments, *Balance, *Deposited;
    };
    const TCase cases[] = {
        {u"Y", u"21000", u"5600", u"15400", u"15400"},
        {u"Y", u"1000", u"5600", u"0", u"0"},  // overpaid: nothing is due with it
        {u"Y", u"", u"", u"", u""},
        {u"Y", u"0", u"", u"0", u"0"},
        {u"", u"21000", u"5600", u"15400", u""},  // not filed: nothing deposited
    };
    TDm7004 form;
    for (const TCase& c : cases) {
        form.ce7004FileIt->SetText(QString::fromUtf16(c.Filed));
        form.ce7004TentTax->SetText(QString::fromUtf16(c.Tax));
        form.ce7004Payments->SetText(QString::fromUtf16(c.Payments));
        form.Calc7004();
        const std::string label = QString::fromUtf16(c.Tax).toStdString() + "/" +
                                  QString::fromUtf16(c.Payments).toStdString();
        EXPECT_EQ(form.ce7004BalDue->Text(), QString::fromUtf16(c.Balance)) << label;
        EXPECT_EQ(form.TaxDeposited(), QString::fromUtf16(c.Deposited)) << label;
    }
}

TEST(Fed7004, RolloverKeepsOnlyWhatIsNotTheYears)
{
    TDm7004 form;
    form.ce7004FileIt->SetText(u"Y"_s);
    form.ce7004For1120H->SetText(u"Y"_s);
    form.ce7004TentTax->SetText(u"100"_s);
    form.ce7004ExtDueDate->SetText(u"10/15/25"_s);
    form.ce7004BalDue->SetText(u"100"_s);
    form.ce7004Printed->SetText(u"Y"_s);
    form.io7004Subsid->Extra()[u"Members"_s] = u"kept"_s;
    form.Rollover();
    EXPECT_TRUE(form.ce7004FileIt->IsEmpty());
    EXPECT_TRUE(form.ce7004TentTax->IsEmpty());
    EXPECT_TRUE(form.ce7004ExtDueDate->IsEmpty());
    EXPECT_TRUE(form.ce7004BalDue->IsEmpty());
    EXPECT_FALSE(form.Printed());
    EXPECT_TRUE(form.For1120H());
    EXPECT_EQ(form.io7004Subsid->Extra().value(u"Members"_s).toString(), u"kept"_s);
}
