// The estimated tax page: the worksheet follows its entries, an override
// wins over what the return gives and the figure comes back when it is
// cleared, the installments follow the annual payment, refused entries keep
// the old value, and the year shown is the season's.
#include "modules/corp/pages/Fm1120W_18.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"
#include "modules/corp/pages/CorpRefusals_fixture.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Fixture for the 1120-W page, opened with page 1 as the second descriptor. Before each test it
// clears every override and entry the page takes, so the worksheet starts from what the return
// gives. Dm is DmCClc under a shorter name, and Refused collects the refusal messages.
class Form1120WPage : public TCorpPageTest {
protected:
    Form1120WPage() : TCorpPageTest(&TCDescriptors::Input1120W, &TCDescriptors::InputPg1)
    {
        for (TCalcElement* entry : {Dm.ceWTaxIncOvr, Dm.ceWPriorYrTaxOvr, Dm.ceWYrlyPayOvr, Dm.ceWEstTaxCred,
                                    Dm.ceWRecapTax, Dm.ceWFuelTaxCred, Dm.ceWOvr1, Dm.ceWOvr2, Dm.ceWOvr3, Dm.ceWOvr4})
            entry->SetText(QString());
    }
    TDmCClc& Dm = *DmCClc;
    TMessageCatcher Refused;
};

TEST_F(Form1120WPage, TheWorksheetFollowsItsEntries)
{
    ASSERT_NE(TurnAgain(), nullptr);
    // Expected taxable income of 200,000: 42,000 of tax at 21%.
    Bed.ExpectEntriesLand({
        {u"SEdit35", u"200,000", &TDmCClc::ceWTaxIncOvr, u"200000"},
        {u"SEdit14", u"2,000", &TDmCClc::ceWEstTaxCred, u"2000"},
        {u"SEdit16", u"500", &TDmCClc::ceWRecapTax, u"500"},
        {u"SEdit21", u"300", &TDmCClc::ceWFuelTaxCred, u"300"},
    });
    EXPECT_EQ(Bed.ShownAmount(u"SEdit11"), 200000);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit18"), 42000);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit15"), 40000);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit20"), 40500);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit22"), 40200);
    // Last year's tax above this year's estimate: the estimate is paid.
    Bed.Type(u"SEdit47", u"90,000"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit24"), 40200);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit29") + Bed.ShownAmount(u"SEdit30") + Bed.ShownAmount(u"SEdit31")
                  + Bed.ShownAmount(u"SEdit32"),
              40200)
        << "the four installments make the year's payment";
    // Every entry above was accepted, so no message was caught.
    EXPECT_EQ(Refused.Messages, QStringList());
}

TEST_F(Form1120WPage, AnOverrideWinsAndClearingItBringsBackWhatTheReturnGives)
{
    ASSERT_NE(TurnAgain(), nullptr);
    const struct {
        const char16_t* Calculated;
        const char16_t* Override;
        const char16_t* Result;
    } lines[] = {
        {u"seTaxable", u"SEdit35", u"SEdit11"},
        {u"SEdit46", u"SEdit47", u"SEdit23"},
        {u"SEdit48", u"SEdit49", u"SEdit24"},
    };
    // An estimate above the 500 that needs none, so every line is worked out.
    Bed.Type(u"SEdit35", u"150,000"_s);
    for (const auto& line : lines) {
        SCOPED_TRACE(QString::fromUtf16(line.Override).toStdString());
        Bed.Type(line.Override, u"12,345"_s);
        EXPECT_EQ(Bed.ShownAmount(line.Result), 12345);
        if (line.Override != std::u16string_view(u"SEdit35")) {
            Bed.Type(line.Override, QString());
            EXPECT_EQ(Bed.Edit(line.Result)->text(), Bed.Edit(line.Calculated)->text());
        }
    }
    Bed.Type(u"SEdit35", QString());
    EXPECT_EQ(Bed.Edit(u"SEdit11")->text(), Bed.Edit(u"seTaxable")->text());
    // With no override, the calculated taxable income is page 1's taxable income.
    EXPECT_EQ(Dm.ceWTaxIncClc->Text(), Dm.cePg1TaxableIncome->Text());
}

TEST_F(Form1120WPage, WhatTheProgramWorksOutIsShownNotTypedAndTheOverridesAreEntered)
{
    ASSERT_NE(TurnAgain(), nullptr);
    for (const char16_t* name : {u"seTaxable", u"SEdit11", u"SEdit18", u"SEdit15", u"SEdit20", u"SEdit22", u"SEdit46",
                                 u"SEdit23", u"SEdit48", u"SEdit24", u"SEdit25", u"SEdit28", u"SEdit29", u"SEdit32",
                                 u"SEdit50", u"SEdit53", u"SEdit54", u"SEdit57"}) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        EXPECT_TRUE(Bed.Edit(name)->IsResult());
        // A shown figure takes no tab focus, so tabbing passes only through the entries.
        EXPECT_EQ(Bed.Edit(name)->focusPolicy() & Qt::TabFocus, 0);
    }
    Bed.ExpectEntriesLand({
        {u"SEdit58", u"5,000", &TDmCClc::ceWOvr1, u"5000"},
        {u"SEdit61", u"6,000", &TDmCClc::ceWOvr4, u"6000"},
    });
}

TEST_F(Form1120WPage, AnEntryThatIsNoNumberIsRefusedNamingItsFieldAndTheOldValueStays)
{
    ASSERT_NE(TurnAgain(), nullptr);
    ExpectNumbersRefused(Bed, Refused, u"700"_s, {
        {u"SEdit35", u"Line 1 Taxable income override"},
        {u"SEdit14", u"Line 3 Tax credits"},
        {u"SEdit60", u"Quarterly payments override, installment (c)"},
    });
}

TEST_F(Form1120WPage, TheYearShownIsTheSeasonsEvenOnAnEarlierReturn)
{
    // The season year and the return year are read separately. The return is then set two years
    // back, so the label can only match the season.
    const int season = Bed.Demo.Api().GetTaxYear().GetAsInt();
    const int kept = Bed.Demo.Api().GetReturnYear().GetAsInt();
    Bed.Demo.Api().SetReturnYear(season - 2);
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_EQ(Bed.Control<QLabel>(u"lbYear")->text(), QString::number(season));
    // Puts the return year back so later tests see the year they expect.
    Bed.Demo.Api().SetReturnYear(kept);
}

}  // namespace
