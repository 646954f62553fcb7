// Schedule C (page 2) as the preparer fills it: the dividends typed, the
// deductions the law figures shown beside them and carried to page 1, a
// non-number refused, and the section 965(a) row of the transition years.
#include "modules/corp/pages/Fm11202.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpYearPage_fixture.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Every test below turns to the page through the page-2 descriptor. The page-1 descriptor is also
// handed to the fixture, and the tests read page-1 amounts from DmCClc after typing on page 2.
class Form1120SchCPage : public TCorpYearPageTest {
protected:
    Form1120SchCPage() : TCorpYearPageTest(&TCDescriptors::InputPg2, &TCDescriptors::InputPg1) {}
};

TEST_F(Form1120SchCPage, EntriesLandAndTheSpecialDeductionsFollowToPage1)
{
    ASSERT_NE(Turn(), nullptr);
    // The descriptor opens the base layout class, which the test recognises by its object name,
    // not the 2023 subclass.
    EXPECT_EQ(Bed.Page()->objectName(), u"TFm11202_18"_s);
    // Each entry names a control, the text typed into it, the calculator element it binds to, and
    // the text that element must then hold. The thousands separators are dropped on the way in, so
    // "10,000" is stored as "10000".
    Bed.ExpectEntriesLand({
        {u"SEdit3", u"10,000", &TDmCClc::cePg2CDom70Div, u"10000"},
        {u"SEdit5", u"2000", &TDmCClc::cePg2CDom80Div, u"2000"},
        {u"SEdit7", u"3,000", &TDmCClc::cePg2CDebtFinanceDiv, u"3000"},
        {u"SEdit6", u"400", &TDmCClc::cePg2CDebtFinanceDed, u"400"},
        {u"SEdit34", u"700", &TDmCClc::cePg2COthForDiv, u"700"},
        {u"SEdit20", u"800", &TDmCClc::cePg2CGILTI, u"800"},
        {u"SEdit37", u"900", &TDmCClc::cePg2COthDiv, u"900"},
        {u"SEdit38", u"60", &TDmCClc::cePg2CUtilitiesDed, u"60"},
        {u"SEdit41", u"70", &TDmCClc::cePg2CSec250, u"70"},
    });
    // 50 % of line 1 and 65 % of line 2, with the typed line 3, make line 9.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit26"), 5000);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit4"), 1300);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit25"), 5000 + 1300 + 400);
    // The two totals shown on the page must be the calculator's own amounts, not figures kept by
    // the page.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit40"), DmCClc->cePg2CDedTot->AsAmount());
    EXPECT_EQ(Bed.ShownAmount(u"SEdit39"), DmCClc->cePg2CTotDiv->AsAmount());
    // The special-deductions total reaches page 1 through the calculator alone, with no page-1
    // control involved.
    EXPECT_EQ(DmCClc->cePg1SpecialDed->AsAmount(), DmCClc->cePg2CDedTot->AsAmount()) << "page 1, line 29b";
    EXPECT_EQ(DmCClc->cePg1Dividends->AsAmount(), DmCClc->cePg2CTotDiv->AsAmount()) << "page 1, line 4";

    // The limitation caps line 9's deductions.
    Bed.Type(u"SEdit42", u"2,500"_s);
    // The limitation is stored without its separator, as every other entry is.
    EXPECT_EQ(DmCClc->ceDIVSpecLimit->Text(), u"2500"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit25"), 2500);
}

TEST_F(Form1120SchCPage, TheFiguredDeductionsAndTotalsAreShownNeverTyped)
{
    ASSERT_NE(Turn(), nullptr);
    // These controls show figured percentages or totals and must refuse typing.
    for (const char16_t* name : {u"SEdit26", u"SEdit4", u"SEdit8", u"SEdit10", u"SEdit18", u"SEdit21", u"SEdit23",
                                 u"SEdit12", u"SEdit25", u"SEdit27", u"SEdit31", u"SEdit29", u"SEdit1", u"SEdit13",
                                 u"SEdit39", u"SEdit40"})
        EXPECT_TRUE(Bed.Edit(name)->isReadOnly()) << QString::fromUtf16(name).toStdString();
    // The preparer's own entries on the same page stay editable.
    for (const char16_t* name : {u"SEdit3", u"SEdit6", u"SEdit42", u"SEdit38", u"SEdit41"})
        EXPECT_FALSE(Bed.Edit(name)->isReadOnly()) << QString::fromUtf16(name).toStdString();
}

TEST_F(Form1120SchCPage, ANonNumberIsRefusedNamingItsLineAndTheEntryStays)
{
    ASSERT_NE(Turn(), nullptr);
    // Each case gives a control, the text typed, the element and the value it must keep, and the
    // caption the refusal message must name.
    ExpectRefused({{u"SEdit3", u"1,234", u"12a", &TDmCClc::cePg2CDom70Div, u"1234", u"1  Dividends from less-than-20%-owned"},
                   {u"SEdit6", u"1,234", u"12a", &TDmCClc::cePg2CDebtFinanceDed, u"1234",
                    u"3  Debt-financed stock, column (c)"},
                   {u"SEdit41", u"1,234", u"12a", &TDmCClc::cePg2CSec250, u"1234", u"22  Section 250 deduction"}});
}

TEST_F(Form1120SchCPage, TheSection965RowIsOpenOnlyInTheTransitionYears)
{
    // Cases cover one year inside the transition window and two after it. After the window, the
    // caption reads "Reserved" and both row controls are disabled.
    const struct {
        int Year;
        bool Open;
        const char16_t* Caption;
    } cases[] = {{2020, true, u"15  Section 965(a) inclusion"}, {2021, false, u"15  Reserved"},
                 {2024, false, u"15  Reserved"}};
    for (const auto& c : cases) {
        // Failures inside the loop carry the year they occurred in.
        SCOPED_TRACE(c.Year);
        // TurnIn reopens the page under the given return year, so the year-dependent row is set up
        // fresh for each case.
        ASSERT_NE(TurnIn(c.Year), nullptr);
        // The inclusion and its deduction open and close together.
        EXPECT_EQ(Bed.Enabled(u"SEdit33"), c.Open);
        EXPECT_EQ(Bed.Enabled(u"SEdit11"), c.Open);
        EXPECT_EQ(Bed.Control<QLabel>(u"GenLabel69")->text(), QString::fromUtf16(c.Caption));
        // The year label shows the year the page was turned in.
        EXPECT_EQ(Bed.Control<QLabel>(u"lbYear")->text(), QString::number(c.Year));
    }
}

}  // namespace

// The limit figured on taxable income is shown beside the preparer's, which
// takes its place while typed and gives it back once cleared.
TEST_F(Form1120SchCPage, TheFiguredLimitAndThePreparersInItsPlace)
{
    ASSERT_NE(Turn(), nullptr);
    // The figured limit is display-only; the preparer's override goes in SEdit42.
    EXPECT_TRUE(Bed.Edit(u"SEdit43")->isReadOnly());
    // The marina without its dividends and gifts, its rents raised so that
    // 100,000 of dividends leave page 1 line 28 at 80,000.
    DmCClc->cePg1CashContrib->SetText(QString());
    Bed.Type(u"SEdit3", QString());
    Bed.Type(u"SEdit5", QString());
    const qint64 withoutDividends = DmCClc->cePg1BeforeNetOpLoss->AsAmount();
    DmCClc->cePg1Rents->SetAmount(DmCClc->cePg1Rents->AsAmount() + withoutDividends + 20000);
    Bed.Type(u"SEdit5", u"100,000"_s);
    ASSERT_EQ(DmCClc->cePg1BeforeNetOpLoss->AsAmount(), 80000);
    // The figured limit is 65 % × 80,000 = 52,000.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit43"), 52000) << "65 % of 80,000";
    EXPECT_EQ(Bed.ShownAmount(u"SEdit25"), 52000);
    Bed.Type(u"SEdit42", u"60,000"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit43"), 52000);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit25"), 60000);
    Bed.Type(u"SEdit42", QString());
    EXPECT_EQ(Bed.ShownAmount(u"SEdit25"), 52000);
    // The limitation element is left empty, not zero, once the override is cleared.
    EXPECT_EQ(DmCClc->ceDIVSpecLimit->Text(), QString());
}
