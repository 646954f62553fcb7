// The demo 990-T clients opened through the module as a preparer opens them.
#include "modules/exempt/module/Ret990.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Demo990Client_fixture.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Demo990T, TheMuseumAndTheTrustOpenAsFormsOf990T)
{
    const struct {
        const char16_t* Client;
        const char16_t* Name;
        const char16_t* Type;
        int Activities;
        // What the computation makes of the entries: the UBTI, the tax and
        // the balance.
        const char16_t *UBTI, *CorpTax, *TrustTax, *Payments, *TaxDue, *Credited, *Refund;
    } cases[] = {
        // The store's 31,750 less its own losses of 18,500 up to 80 % of the
        // 19,550 the pooled 12,200 leave (15,640), the magazine's 6,000 of
        // advertising after its readership costs, the pooled 12,200 and the
        // specific deduction: 21 % of 8,910; 450 carried from last year and
        // 1,600 paid in estimated tax leave 179 over.
        {u"BAYSIDEM", u"Bayside Maritime Museum", u"501(c) corporation", 2, u"8910", u"1871", u"", u"2050", u"",
         u"100", u"79"},
        // 64,800 of investment income less 39,400 set aside for benefits
        // and 4,600 of fees, less its 2018-2023 loss of 1,850 and the
        // specific deduction: the 2024 trust rates on 17,950.
        {u"MILLWORK", u"Millworkers' Benefit Trust", u"501(c) trust", 1, u"17950", u"", u"4677", u"4800", u"",
         u"", u"123"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Client).toStdString());
        TDemo990Client demo;
        demo.Client = QString::fromUtf16(c.Client);
        ASSERT_TRUE(demo.Open());
        EXPECT_EQ(DmNClc->ceGenReturnType->Text(), u"990T"_s);
        EXPECT_EQ(DmNClc->ceGenName->Text(), QString::fromUtf16(c.Name));
        ASSERT_NE(Dm990T, nullptr);
        EXPECT_EQ(Dm990T->ceGenTType->Text(), QString::fromUtf16(c.Type));
        EXPECT_EQ(Dm990T->so990TSchA->RowCount(), c.Activities);
        DmNClc->RecalcAll();
        const std::pair<TCalcElement*, const char16_t*> figures[] = {
            {Dm990T->ceT1UBTI, c.UBTI},         {Dm990T->ceT2CorpTax, c.CorpTax},
            {Dm990T->ceT2TrustTax, c.TrustTax}, {Dm990T->ceT2Payments, c.Payments},
            {Dm990T->ceT2TaxDue, c.TaxDue},     {Dm990T->ceT2CreditedApplied, c.Credited},
            {Dm990T->ceT2Refund, c.Refund}};
        for (const auto& [element, expected] : figures)
            EXPECT_EQ(element->Text(), QString::fromUtf16(expected)) << element->Name().toStdString();
        EXPECT_TRUE(demo.Close());
    }
}
