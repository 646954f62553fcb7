/*
 * Exercises the 990-T and 990-W computations of TDm990T through small form setups checked against
 * fixed expected figures. Each case builds its own T990TBed, so its form starts empty with only a
 * return year and an organization type set. It then fills a few inputs, runs Calc990T, Calc990W or
 * Rollover, and compares element texts. An empty expected text means the element must stay blank,
 * which is not the same as "0". Some cases also construct neighbouring forms (Schedule D, 8283,
 * 6252, 2220, 1118, 4626, the return's TDmNClc) in the same scope, then read back what the
 * computation wrote into them or took from them.
 */
#include "modules/exempt/ubit/Dm990TCalc.h"

#include "host/fedforms/Dm4626.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/MinimumTaxCases_fixture.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/core/NNeighbours.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Turns a null-terminated UTF-16 literal into a QString. The tables write u"" for a blank field;
// it compares equal to an unset element's Text(), because Qt's equality looks at content only.
QString S(const char16_t* text) { return QString::fromUtf16(text); }

// A 990-T of its own for one return year.
struct T990TBed {
    // With no arguments the bed is a 2024 corporation. Tests that pass no arguments, such as the
    // balance, penalty and proxy-tax cases, rely on the 21 % corporate rate this default brings.
    explicit T990TBed(int year = 2024, const char16_t* type = u"501(c) corporation")
    {
        T.SetReturnYear(year);
        T.ceGenTType->SetText(S(type));
    }
    // The form under test. Because each bed owns one, a loop that declares its bed inside the body
    // gives every case a fresh form with no figures left over from the case before.
    TDm990T T;
};

}  // namespace

// ---------------------------------------------------------------- how it is taxed

TEST(Calc990T, TheOrganizationTypeDecidesHowItIsTaxed)
{
    // The help number follows only the taxed-as result: the corporation gets 65, and every
    // trust-like type gets 54, the same number a never-computed form reports.
    const struct {
        const char16_t* Type;
        const char16_t* TaxedAs;
        int SchDHelp;
    } cases[] = {
        {u"501(c) corporation", u"Corp", 65},      {u"501(c) trust", u"Trust", 54},
        {u"401(a) trust", u"Trust", 54},           {u"State college/university", u"Trust", 54},
        {u"6417(d)(1)(A) Applicable entity", u"Trust", 54},
    };
    for (const auto& c : cases) {
        T990TBed bed(2023, c.Type);
        int help = 0;
        // The callback records the context that UpdateSchDHelpContext sends out.
        // UpdateSchDHelpContext is called only after Calc990T, because the context depends on
        // ceGenTaxedAs, which the computation sets.
        bed.T.OnSchDHelpContext = [&help](int h) { help = h; };
        bed.T.Calc990T();
        EXPECT_EQ(bed.T.ceGenTaxedAs->Text(), S(c.TaxedAs)) << S(c.Type).toStdString();
        bed.T.UpdateSchDHelpContext();
        EXPECT_EQ(help, c.SchDHelp) << S(c.Type).toStdString();
    }
    // Before the first computation says how it is taxed: Form 1041's help.
    TDm990T fresh;
    EXPECT_EQ(fresh.SchDHelpContext(), 54);
}

// ---------------------------------------------------------------- the tax

namespace {

// One activity whose only figure is its gross receipts: its UBTI.
void OneActivity(TDm990T& t, const char16_t* receipts)
{
    // EnsureRow(0) creates row 0 if it is absent, so GetSchItem(0, ...) has a cell to fill. With
    // receipts as the only figure, the tests expect the UBTI to equal them: 10,000 in gives
    // ceT1UBTI "10000".
    t.so990TSchA->EnsureRow(0);
    t.so990TSchA->GetSchItem(0, u"Receipts")->SetText(S(receipts));
}

}  // namespace

// The corporation pays 10,000 × 21 % = 2,100 and leaves the trust line blank. Each trust row
// leaves the corporate line blank and expects the figure from that year's rate schedule; for
// example, 2024 gives 1,966 on the same 10,000.
TEST(Calc990T, ACorporationPays21PercentATrustTheRateScheduleOfTheReturnYear)
{
    const struct {
        int Year;
        const char16_t* Type;
        const char16_t *CorpTax, *TrustTax;
    } cases[] = {
        {2024, u"501(c) corporation", u"2100", u""},
        {2020, u"501(c) trust", u"", u"2097"},
        {2021, u"401(a) trust", u"", u"2079"},
        {2022, u"Other trust", u"", u"2032"},
        {2023, u"State college/university", u"", u"1994"},
        {2024, u"501(c) trust", u"", u"1966"},
        {2019, u"501(c) trust", u"", u"2113"},
        {2025, u"501(c) trust", u"", u"1959"},
    };
    for (const auto& c : cases) {
        T990TBed bed(c.Year, c.Type);
        OneActivity(bed.T, u"10000");
        bed.T.Calc990T();
        ASSERT_EQ(bed.T.ceT1UBTI->Text(), u"10000"_s) << c.Year;
        EXPECT_EQ(bed.T.ceT2CorpTax->Text(), S(c.CorpTax)) << c.Year << " " << S(c.Type).toStdString();
        EXPECT_EQ(bed.T.ceT2TrustTax->Text(), S(c.TrustTax)) << c.Year << " " << S(c.Type).toStdString();
        // Tax before credits must equal whichever of the two tax lines is filled, so exactly one
        // of them feeds the subtotal.
        EXPECT_EQ(bed.T.ceT2SubTot->Text(), S(c.CorpTax).isEmpty() ? S(c.TrustTax) : S(c.CorpTax)) << c.Year;
    }
}

// A year without the trust's rate schedule stops the computation naming the
// year: no tax, no total, no balance is left standing as if nothing were owed.
TEST(Calc990T, ATrustInAYearWithoutRatesIsRefusedNamingTheYear)
{
    // 2018 and 2026 lie just outside the 2019–2025 span that the rate-schedule test computes.
    for (const int year : {2018, 2026}) {
        T990TBed bed(year, u"501(c) trust");
        OneActivity(bed.T, u"10000");
        bed.T.ceT2PriorOverPayment->SetText(u"300"_s);  // a refund, were the tax nothing
        QString message;
        // If no ECalcError is thrown, message stays empty and the check for the year fails. The
        // case therefore demands the throw, not just a blank tax.
        try {
            bed.T.Calc990T();
        } catch (const ECalcError& e) {
            message = e.Message();
        }
        EXPECT_TRUE(message.contains(QString::number(year))) << year << " " << message.toStdString();
        // TrustTaxRefusal must return the exact thrown text, so the printed form and the
        // computation report the same refusal.
        EXPECT_EQ(bed.T.TrustTaxRefusal(), message) << "the print asks the same";
        // Part 1 still runs before the refusal: the UBTI of 10,000 is kept even though no tax is
        // computed.
        EXPECT_EQ(bed.T.ceT1UBTI->Text(), u"10000"_s) << year;
        // Every figure from the trust tax down to the refund must be blank. Otherwise the 300
        // prior overpayment could appear as a refund, as if no tax were owed.
        for (const TCalcElement* figure : {bed.T.ceT2TrustTax, bed.T.ceT2SubTot, bed.T.ceT2TotTax,
                                           bed.T.ceT2TaxDue, bed.T.ceT2OverPayment, bed.T.ceT2Refund})
            EXPECT_EQ(figure->Text(), QString()) << year << " " << figure->CalcPath().toStdString();
    }
    // A corporation's rate needs no schedule.
    T990TBed corp(2018, u"501(c) corporation");
    OneActivity(corp.T, u"10000");
    // The same refused year passes for a corporation, and its total tax is 10,000 × 21 % = 2,100.
    EXPECT_NO_THROW(corp.T.Calc990T());
    EXPECT_EQ(corp.T.ceT2TotTax->Text(), u"2100"_s);
}

// The 10 % and the trust's limits are shares of this recalculation's income,
// so one recalculation of a new return already gives the deduction. Property
// gifts and the carryover are deducted within the limits like cash.
TEST(Calc990T, TheContributionLimitIsAShareOfThisRecalculationsIncome)
{
    // Tracing the corporation rows: the limit is 10 % of 10,000 = 1,000. Cash of 5,000 leaves an
    // excess of 4,000. Property 800 plus carryover 700 is deducted up to 1,000 with an excess of
    // 0, so only the year's gifts beyond the limit count as excess (1,500 − 1,000 = 500 in the
    // next row, while the carryover stays out of it). Trust rows: cash of 5,000 fits within 6,000
    // (60 %), a carryover of 7,000 is cut to 5,000 (50 %), and 3,000 of property leaves 2,000 of
    // the 50 % for the carryover.
    const struct {
        const char16_t* Type;
        const char16_t *Cash, *Property, *Carryover;
        const char16_t *Contrib, *Excess;
    } cases[] = {
        {u"501(c) corporation", u"5000", u"", u"", u"1000", u"4000"},   // 10 % of 10,000
        {u"501(c) trust", u"5000", u"", u"", u"5000", u"0"},            // cash within 60 % of 10,000
        {u"501(c) corporation", u"", u"600", u"300", u"900", u"0"},     // property and carryover within 1,000
        {u"501(c) corporation", u"", u"800", u"700", u"1000", u"0"},    // the year's gifts first
        {u"501(c) corporation", u"", u"1500", u"700", u"1000", u"500"},
        {u"501(c) trust", u"", u"", u"7000", u"5000", u"0"},            // carryover within 50 %
        {u"501(c) trust", u"", u"3000", u"4000", u"5000", u"0"},        // what the property leaves of 50 %
    };
    for (const auto& c : cases) {
        T990TBed bed(2024, c.Type);
        TDm8283 gifts;
        // Constructing TDm8283 makes the global Dm8283 point at it. The assert confirms this
        // before the 990-T computation reads the gifts.
        ASSERT_EQ(Dm8283, &gifts);
        // An empty amount adds no row, so a case lists only the gift kinds it uses.
        const auto gift = [&](const char16_t* kind, const char16_t* amount) {
            if (*amount == 0)
                return;
            const int row = gifts.so8283->AddRow();
            gifts.so8283->GetSchItem(row, u"Kind")->SetText(S(kind));
            gifts.so8283->GetSchItem(row, u"Amount")->SetText(S(amount));
        };
        gift(u"Cash", c.Cash);
        gift(u"Stock", c.Property);
        // The carryover goes to the separate carryover grid with an earlier year, not to the Form
        // 8283 rows.
        if (*c.Carryover != 0) {
            const int row = gifts.soContribCO->AddRow();
            gifts.soContribCO->GetSchItem(row, u"Year")->SetText(u"2021"_s);
            gifts.soContribCO->GetSchItem(row, u"Amount")->SetText(S(c.Carryover));
        }
        OneActivity(bed.T, u"10000");
        bed.T.Calc990T();
        const std::string name = S(c.Type).toStdString() + " " + S(c.Property).toStdString() + "/" +
                                 S(c.Carryover).toStdString();
        EXPECT_EQ(bed.T.ceT1AllUnrelated->Text(), u"10000"_s);
        EXPECT_EQ(bed.T.ceT1Contrib->Text(), S(c.Contrib)) << name;
        EXPECT_EQ(bed.T.ceT1ContribExcess->Text(), S(c.Excess)) << name;
    }
}

// The contribution override of 500 with no activities pushes income below zero, and the corporate
// tax on it is "0". Calling CalcCorpTax on the blank NOL override returns an empty text, not zero,
// so blank stays distinct from zero.
TEST(Calc990T, CorporateTaxOfNoIncomeIsZeroOfNothingEmpty)
{
    T990TBed bed;
    bed.T.ceT1ContribOvr->SetText(u"500"_s);
    bed.T.Calc990T();
    EXPECT_EQ(bed.T.ceT2CorpTax->Text(), u"0"_s) << "a loss is taxed 0";
    EXPECT_EQ(bed.T.CalcCorpTax(bed.T.ceT1NOLOvr), QString()) << "an empty income has no tax";
}

// Qualified dividends send the trust's tax through the Schedule D worksheet.
TEST(Calc990T, ATrustWithQualifiedDividendsTakesTheScheduleDWorksheetTax)
{
    // schD is created before the computation so that the worksheet's method, tax and taxable
    // income can be read from it afterwards.
    TDmSchD schD;
    T990TBed bed(2024, u"501(c) trust");
    OneActivity(bed.T, u"10000");
    // The first run without dividends fixes the rate-schedule figure of 1,966. The second run,
    // with 4,000 of qualified dividends, must switch to the worksheet.
    bed.T.Calc990T();
    ASSERT_EQ(bed.T.ceT2TrustTax->Text(), u"1966"_s);
    bed.T.ceTQualDiv->SetText(u"4000"_s);
    bed.T.Calc990T();
    EXPECT_EQ(schD.ce1041DTaxMethod->Text(), u"D"_s);
    EXPECT_EQ(bed.T.ceT2TrustTax->Text(), schD.ce1041DTaxWS->Text());
    // The worksheet tax is required to come out below the plain rate-schedule tax on the same
    // 10,000.
    EXPECT_LT(bed.T.ceT2TrustTax->AsAmount(), 1966);
    EXPECT_EQ(schD.ce1041DTaxableIncome->Text(), u"10000"_s) << "the worksheet had the return's figures";
}

// An installment sale's gain entered in a session reaches Schedule D at the
// next recalculation, as its section 1231 and ordinary parts reach Form 4797:
// the return printed or filed before the client is reopened carries it.
TEST(Calc990T, AnInstallmentSalesGainReachesScheduleDAtTheNextRecalculation)
{
    // Both kinds are run because the gain lands on the 1120 lines for a corporation and on the
    // 1041 lines for a trust.
    for (const char16_t* type : {u"501(c) corporation", u"501(c) trust"}) {
        TDmSchD schD;
        TDm6252 f6252;
        T990TBed bed(2024, type);
        OneActivity(bed.T, u"10000");
        // The first recalculation runs before the sale exists. The sale is added afterwards within
        // the same session, and the second recalculation alone must carry it to Schedule D.
        bed.T.Calc990T();
        const int sale = f6252.so6252->AddRow();
        f6252.so6252->GetSchItem(sale, u"ToSchDLT")->SetText(u"2500"_s);
        f6252.so6252->GetSchItem(sale, u"ToSchDST")->SetText(u"300"_s);
        bed.T.Calc990T();
        // TaxedAsACorp picks which Schedule D lines are checked, so the expectation follows
        // whatever the computation decided.
        const bool corp = bed.T.TaxedAsACorp();
        EXPECT_EQ((corp ? schD.ce1120D6252LT : schD.ce1041D6252LT)->Text(), u"2500"_s) << QString::fromUtf16(type).toStdString();
        EXPECT_EQ((corp ? schD.ce1120D6252ST : schD.ce1041D6252ST)->Text(), u"300"_s) << QString::fromUtf16(type).toStdString();
        // The capital gain on the 990-T is the long-term 2,500 plus the short-term 300, which
        // makes 2,800.
        EXPECT_EQ(bed.T.ceT1CapGain->AsAmount(), 2800) << QString::fromUtf16(type).toStdString();
    }
}

// ---------------------------------------------------------------- penalty

TEST(Calc990T, NoPenaltyUnderThe500DollarTestOrWhenThePreparerSaysNone)
{
    // The tax is entered as other taxes. Form 2220's calculated penalty is always 80, and the
    // cases vary only what lets it through: 499 blocks it, 500 passes it (500 + 80 = 580 due), an
    // override of 95 replaces it (595), and a "Y" no-penalty answer blocks even a 5,000 tax.
    const struct {
        const char* Name;
        const char16_t *Tax, *NoPenalty, *Override;
        const char16_t* Penalty;
        qint64 TaxDue;
    } cases[] = {
        {"a tax of 499", u"499", u"", u"", u"", 499},
        {"a tax of 500", u"500", u"", u"", u"80", 580},
        {"the override", u"500", u"", u"95", u"95", 595},
        {"the no-penalty answer", u"5000", u"Y", u"", u"", 5000},
    };
    for (const auto& c : cases) {
        TDm2220 f2220;
        T990TBed bed;
        bed.T.ceT2OthTaxes->SetText(S(c.Tax));
        f2220.ce2220PenaltyClc->SetText(u"80"_s);
        f2220.ce2220PenaltyOvr->SetText(S(c.Override));
        f2220.ce2220NoPenalty->SetText(S(c.NoPenalty));
        bed.T.Calc990T();
        // Form 2220 receives the 990-T's total tax as its own tax figure. The 500 test is judged
        // on that figure.
        EXPECT_EQ(f2220.ce2220Tax->Text(), S(c.Tax)) << c.Name << ": the form had the total tax";
        EXPECT_EQ(bed.T.ceT2Penalty->Text(), S(c.Penalty)) << c.Name;
        EXPECT_EQ(bed.T.ceT2TaxDue->AsAmount(), c.TaxDue) << c.Name;
    }
}

// ---------------------------------------------------------------- the return's recalculation

TEST(Calc990T, TheReturnRecalculatesThe990TLastForReturnType990TOnly)
{
    // Connect990T registers the 990-T among the return's neighbours, which is how RecalcAll
    // reaches it.
    TDmNClc n;
    T990TBed bed;
    Connect990T(n.Neighbours);
    n.ceGenReturnType->SetText(u"990"_s);
    // With return type 990 the 990-T is not computed, so ceGenTaxedAs stays blank.
    n.RecalcAll();
    EXPECT_EQ(bed.T.ceGenTaxedAs->Text(), QString());
    n.ceGenReturnType->SetText(u"990T"_s);
    bed.T.cePrxDues->SetText(u"10000"_s);
    bed.T.cePrxLobby->SetText(u"3000"_s);
    bed.T.cePrxNondeduc->SetText(u"1000"_s);
    // With type 990T the proxy figures yield 21 % of the smaller of 9,000 and 2,000 = 420, the
    // whole total tax because there is no income.
    n.RecalcAll();
    EXPECT_EQ(bed.T.ceGenTaxedAs->Text(), u"Corp"_s);
    EXPECT_EQ(bed.T.ceT2TotTax->Text(), u"420"_s);
}

// ---------------------------------------------------------------- proxy tax

TEST(Calc990T, ProxyTaxIsTheRateOnTheSmallerOfDuesAndLobbyingLessNondeductibleDues)
{
    // Trace of the first row: dues 10,000 − nondeductible 1,000 = 9,000, and lobbying 3,000 −
    // 1,000 = 2,000. The smaller is 2,000 and the tax is 2,000 × 0.21 = 420. Each subtraction is
    // floored at 0 ("no dues" gives 0; 500 − 1,000 gives 0), and nothing entered leaves every line
    // blank.
    const struct {
        const char* Name;
        const char16_t *Dues, *Lobby, *Nondeduc, *Override;
        const char16_t *Line4, *Line5, *Smaller, *Tax;
    } cases[] = {
        {"lobbying the smaller", u"10000", u"3000", u"1000", u"", u"9000", u"2000", u"2000", u"420"},
        {"dues the smaller", u"3000", u"10000", u"1000", u"", u"2000", u"9000", u"2000", u"420"},
        {"no dues: lobbying alone", u"", u"3000", u"1000", u"", u"0", u"2000", u"2000", u"420"},
        {"nondeductible above both", u"500", u"800", u"1000", u"", u"0", u"0", u"0", u"0"},
        {"the preparer's override", u"10000", u"3000", u"1000", u"77", u"9000", u"2000", u"2000", u"77"},
        {"nothing entered", u"", u"", u"", u"", u"", u"", u"", u""},
    };
    for (const auto& c : cases) {
        T990TBed bed;
        bed.T.cePrxDues->SetText(S(c.Dues));
        bed.T.cePrxLobby->SetText(S(c.Lobby));
        bed.T.cePrxNondeduc->SetText(S(c.Nondeduc));
        // The override is typed into ceT2ProxyTax, but it shows up in cePrxTax, as the 77 row
        // expects.
        bed.T.ceT2ProxyTax->SetText(S(c.Override));
        bed.T.Calc990T();
        EXPECT_EQ(bed.T.cePrxSubtract1->Text(), S(c.Line4)) << c.Name;
        EXPECT_EQ(bed.T.cePrxSubtract2->Text(), S(c.Line5)) << c.Name;
        EXPECT_EQ(bed.T.cePrxSmaller1->Text(), S(c.Smaller)) << c.Name;
        EXPECT_EQ(bed.T.cePrxTax->Text(), S(c.Tax)) << c.Name;
        // The rate is shown as 0.21 in every case, even when nothing is entered.
        EXPECT_EQ(bed.T.cePrxRate->Text(), u"0.21"_s) << c.Name;
        // The proxy tax is part of the tax before credits.
        EXPECT_EQ(bed.T.ceT2SubTot->AsAmount(), bed.T.cePrxTax->AsAmount()) << c.Name;
    }
}

// ---------------------------------------------------------------- income and deductions

TEST(Calc990T, IncomeBeforeTheSpecificDeductionMayBeNegativeTheTaxableIncomeNot)
{
    // The contributions override of 5,000 gives −5,000 before the NOL. The NOL of 1,000 brings it
    // to −6,000 before the specific deduction. UBTI is still 0. A grid row with gross UBI of 2,500
    // yields a deduction of 1,000 in place of the 800 entry. An empty grid, or a row of −400, lets
    // the 800 entry stand.
    const struct {
        const char* Name;
        const char16_t *Contrib, *NOL, *Small;
        std::vector<const char16_t*> UnitsGross;
        const char16_t *BeforeNOL, *BeforeSpec, *SpecDed, *UBTI;
    } cases[] = {
        // The activities give nothing here: the contributions override takes
        // the income below zero.
        {"a loss before NOL grows with the NOL", u"5000", u"1000", u"", {}, u"-5000", u"-6000", u"", u"0"},
        {"a loss and a specific deduction", u"5000", u"1000", u"800", {}, u"-5000", u"-6000", u"800", u"0"},
        {"the grid stands for the small entry", u"", u"", u"800", {u"2500"}, u"", u"", u"1000", u"0"},
        {"an empty grid lets the entry through", u"", u"", u"800", {}, u"", u"", u"800", u"0"},
        {"a negative unit gives nothing", u"", u"", u"800", {u"-400"}, u"", u"", u"800", u"0"},
    };
    for (const auto& c : cases) {
        T990TBed bed;
        bed.T.ceT1ContribOvr->SetText(S(c.Contrib));
        bed.T.ceT1NOLOvr->SetText(S(c.NOL));
        bed.T.ceTSpecDedSmall->SetText(S(c.Small));
        for (const char16_t* gross : c.UnitsGross)
            bed.T.soTSpecificDed->GetSchItem(bed.T.soTSpecificDed->AddRow(), u"GrossUBI")->SetText(S(gross));
        // The grids are totalled before Calc990T, so the specific-deduction grid's rows are in
        // place when the deduction is computed.
        bed.T.CalculateAllSchedules(nullptr);
        bed.T.Calc990T();
        EXPECT_EQ(bed.T.ceT2BeforeNOL->Text(), S(c.BeforeNOL)) << c.Name;
        EXPECT_EQ(bed.T.ceT1BeforeSpec->Text(), S(c.BeforeSpec)) << c.Name;
        EXPECT_EQ(bed.T.ceT1SpecDed->Text(), S(c.SpecDed)) << c.Name;
        // Taxable income bottoms out at 0, and its text must not carry a minus sign.
        EXPECT_EQ(bed.T.ceT1UBTI->AsAmount(), 0) << c.Name;
        EXPECT_FALSE(bed.T.ceT1UBTI->Text().startsWith(u'-')) << c.Name;
        // The typed small entry is left as typed, even when the grid's figure replaces it.
        EXPECT_EQ(bed.T.ceTSpecDedSmall->Text(), S(c.Small)) << c.Name << ": the entry is kept";
    }
}

// ---------------------------------------------------------------- balance

namespace {

// Total tax 1,000 (other taxes), 965 liability 200: 1,200 due before payments.
void SetTaxes(TDm990T& t, const char16_t* payments, const char16_t* credited)
{
    // Payments go into the backup withholding field. Total tax is 1,000, and the 200 of 965
    // liability is added only to what is due.
    t.ceT2OthTaxes->SetText(u"1000"_s);
    t.ceT2965TaxLiab->SetText(u"200"_s);
    t.ceT2BackupWH->SetText(S(payments));
    t.ceT2Credited->SetText(S(credited));
}

}  // namespace

TEST(Calc990T, BalanceDueOrOverpaymentNeverCreditsMoreThanWasOverpaid)
{
    // Trace: payments of 1,000 against 1,200 leave 200 due. 1,201 leaves a 1 overpayment and
    // refund. 1,700 overpays by 500: crediting 300 refunds 200, and crediting 800 is cut to 500
    // with a warning. Any credit without an overpayment also warns.
    const struct {
        const char* Name;
        const char16_t *Payments, *Credited;
        const char16_t *TaxDue, *OverPayment, *Applied, *Refund;
        bool Warns;
    } cases[] = {
        {"under paid", u"1000", u"", u"200", u"", u"", u"", false},
        {"paid exactly", u"1200", u"", u"0", u"", u"", u"", false},
        {"one dollar over", u"1201", u"", u"", u"1", u"", u"1", false},
        {"credited below the overpayment", u"1700", u"300", u"", u"500", u"300", u"200", false},
        {"credited at the overpayment", u"1700", u"500", u"", u"500", u"500", u"0", false},
        {"credited above the overpayment", u"1700", u"800", u"", u"500", u"500", u"0", true},
        {"credited while payments are short", u"1000", u"800", u"200", u"", u"", u"", true},
        {"credited while paid exactly", u"1200", u"800", u"0", u"", u"", u"", true},
    };
    for (const auto& c : cases) {
        T990TBed bed;
        SetTaxes(bed.T, c.Payments, c.Credited);
        bed.T.Calc990T();
        // The total tax stays at 1,000 in every case. The 965 liability changes the due and
        // overpaid amounts but not the total tax.
        EXPECT_EQ(bed.T.ceT2TotTax->Text(), u"1000"_s) << c.Name;
        EXPECT_EQ(bed.T.ceT2TaxDue->Text(), S(c.TaxDue)) << c.Name;
        EXPECT_EQ(bed.T.ceT2OverPayment->Text(), S(c.OverPayment)) << c.Name;
        EXPECT_EQ(bed.T.ceT2CreditedApplied->Text(), S(c.Applied)) << c.Name;
        EXPECT_EQ(bed.T.ceT2Refund->Text(), S(c.Refund)) << c.Name;
        // The preparer's entry stays as typed, also with nothing to credit.
        EXPECT_EQ(bed.T.ceT2Credited->Text(), S(c.Credited)) << c.Name;
        // CreditedToNextYear returns the amount actually applied, not the typed entry, so callers
        // never see more than the overpayment.
        EXPECT_EQ(bed.T.CreditedToNextYear(), bed.T.ceT2CreditedApplied->AsAmount()) << c.Name;
        // Exactly one warning is required, on the credited element, whenever the entry exceeds
        // what was overpaid; otherwise there must be none.
        ASSERT_EQ(bed.T.CalcWarnings().size(), c.Warns ? 1u : 0u) << c.Name;
        if (c.Warns) {
            EXPECT_EQ(bed.T.CalcWarnings()[0].Element, bed.T.ceT2Credited) << c.Name;
            EXPECT_TRUE(bed.T.CalcWarnings()[0].Message.contains(u"credited to next year")) << c.Name;
        }
    }
}

// Warnings are rebuilt on each computation. After the entry drops to 400, which fits within the
// 500 overpaid, the earlier warning must be gone.
TEST(Calc990T, TheWarningGoesOnceTheEntryFits)
{
    T990TBed bed;
    SetTaxes(bed.T, u"1700", u"800");
    bed.T.Calc990T();
    EXPECT_EQ(bed.T.CalcWarnings().size(), 1u);
    bed.T.ceT2Credited->SetText(u"400"_s);
    bed.T.Calc990T();
    EXPECT_TRUE(bed.T.CalcWarnings().empty());
}

// The 990-W applies this year's overpayment credited to next year: never
// more than there is overpaid.
TEST(Calc990W, AppliesNoMoreOverpaymentThanExists)
{
    // Trace of the first row: 2,200 − 1,200 overpays 1,000, and 600 of it is credited. It fills
    // the 250 instalments in order: A 250, B 250, C 100. That leaves 150 due in C and the whole
    // 250 in D. With 800 typed against 500 overpaid, only 500 is applied. Without an overpayment
    // nothing is applied.
    const struct {
        const char* Name;
        const char16_t *Payments, *Credited;
        qint64 Applied[4];
        qint64 Due[4];
    } cases[] = {
        {"600 credited of 1,000 overpaid", u"2200", u"600", {250, 250, 100, 0}, {0, 0, 150, 250}},
        {"800 credited of 500 overpaid", u"1700", u"800", {250, 250, 0, 0}, {0, 0, 250, 250}},
        {"credited without an overpayment", u"1000", u"800", {0, 0, 0, 0}, {250, 250, 250, 250}},
    };
    for (const auto& c : cases) {
        T990TBed bed;
        SetTaxes(bed.T, c.Payments, c.Credited);
        // 990-W other taxes of 1,000 make the estimated tax 1,000, which splits into four
        // instalments of 250.
        bed.T.ceWOthTaxes->SetText(u"1000"_s);
        bed.T.Calc990T();
        ASSERT_EQ(bed.T.ceWEstTax->Text(), u"1000"_s) << c.Name;
        TCalcElement* const applied[] = {bed.T.ceWOverpayA, bed.T.ceWOverpayB, bed.T.ceWOverpayC, bed.T.ceWOverpayD};
        TCalcElement* const due[] = {bed.T.ceWAmountDueA, bed.T.ceWAmountDueB, bed.T.ceWAmountDueC,
                                     bed.T.ceWAmountDueD};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(applied[k]->AsAmount(), c.Applied[k]) << c.Name << " instalment " << k;
            EXPECT_EQ(due[k]->AsAmount(), c.Due[k]) << c.Name << " instalment " << k;
        }
    }
}

// ---------------------------------------------------------------- 990-W

TEST(Calc990W, InstalmentsCarryTheRemainderFirstAndAddUp)
{
    // The remainder after an even split goes to the earliest instalments. For 1,003, 4 × 250
    // leaves 3, so A to C get 251 and D gets 250. A tax of 3 gives 1, 1, 1, 0, and a tax of 0
    // gives all zeros.
    const struct {
        qint64 EstTax;
        std::array<qint64, 4> Instalments;
    } cases[] = {{1003, {251, 251, 251, 250}}, {1002, {251, 251, 250, 250}}, {1001, {251, 250, 250, 250}},
                 {1000, {250, 250, 250, 250}}, {3, {1, 1, 1, 0}},                {0, {0, 0, 0, 0}}};
    for (const auto& c : cases)
        EXPECT_EQ(TDm990T::Instalments(c.EstTax), c.Instalments) << c.EstTax;
}

TEST(Calc990W, DueDatesFallFourSixNineAndTwelveMonthsAfterTheYearEnd)
{
    // Due dates fall on the 15th of the 4th, 6th, 9th and 12th month after the year end. For
    // 2023-06-30 that gives 10/15/23, 12/15/23, 03/15/24 and 06/15/24, in two-digit-year format.
    const struct {
        QDate FYEnd;
        const char16_t* Due[4];
    } cases[] = {
        {QDate(2023, 12, 31), {u"04/15/24", u"06/15/24", u"09/15/24", u"12/15/24"}},
        {QDate(2023, 6, 30), {u"10/15/23", u"12/15/23", u"03/15/24", u"06/15/24"}},
        {QDate(2024, 3, 31), {u"07/15/24", u"09/15/24", u"12/15/24", u"03/15/25"}},
        {QDate(2023, 9, 30), {u"01/15/24", u"03/15/24", u"06/15/24", u"09/15/24"}},
    };
    for (const auto& c : cases)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(TDm990T::InstalmentDueDate(c.FYEnd, k + 1), S(c.Due[k]))
                << c.FYEnd.toString(Qt::ISODate).toStdString() << " instalment " << k + 1;
    // An invalid QDate gives an empty due date instead of a computed one.
    EXPECT_EQ(TDm990T::InstalmentDueDate(QDate(), 1), QString());
}

TEST(Calc990W, DueDatesOfTheReturnMoveToABusinessDay)
{
    // The year end comes from the return's TDmNClc, not from the 990-T. Calc990W reads it there.
    TDmNClc n;
    T990TBed bed;
    n.ceFYEnd->SetText(u"12/31/2023"_s);
    bed.T.Calc990W();
    // June 15, 2024 is a Saturday, December 15, 2024 a Sunday.
    EXPECT_EQ(bed.T.ceWDueDateA->Text(), u"04/15/24"_s);
    // 06/15/24 is a Saturday and moves to Monday 06/17. 09/15/24 and 12/15/24 are Sundays and move
    // to Monday the 16th. 04/15/24 is a weekday and stays.
    EXPECT_EQ(bed.T.ceWDueDateB->Text(), u"06/17/24"_s);
    EXPECT_EQ(bed.T.ceWDueDateC->Text(), u"09/16/24"_s);
    EXPECT_EQ(bed.T.ceWDueDateD->Text(), u"12/16/24"_s);
    // Clearing the return's year end must also clear the due dates on the next computation.
    n.ceFYEnd->SetText(QString());
    bed.T.Calc990W();
    EXPECT_EQ(bed.T.ceWDueDateA->Text(), QString()) << "no year end, no due date";
}

TEST(Calc990W, EstimatedTaxPriorYearSafeHarborOverridesAndInUse)
{
    // Trace: a prior-year tax of 600 replaces the smaller-or-equal 1,003 and gives 150 each. A
    // prior tax of 0 gives 0. A fuel credit of 500 over a 300 tax floors the estimate at 0. The
    // estimate is in use from 500 upward (499 is not). An override of instalment B replaces only
    // B, and having one marks the form in use even for a 100 tax.
    const struct {
        const char* Name;
        const char16_t *Outstanding, *Fuel, *Prior, *OverrideB;
        const char16_t* EstTax;
        qint64 Instalments[4];
        bool InUse;
    } cases[] = {
        {"the calculated tax", u"1003", u"", u"", u"", u"1003", {251, 251, 251, 250}, true},
        {"last year's smaller tax", u"1003", u"", u"600", u"", u"600", {150, 150, 150, 150}, true},
        {"last year's tax of 0", u"1003", u"", u"0", u"", u"0", {0, 0, 0, 0}, false},
        {"fuel credit over the tax", u"300", u"500", u"", u"", u"0", {0, 0, 0, 0}, false},
        {"499 is not in use", u"499", u"", u"", u"", u"499", {125, 125, 125, 124}, false},
        {"500 is in use", u"500", u"", u"", u"", u"500", {125, 125, 125, 125}, true},
        {"an override of instalment B", u"1000", u"", u"", u"400", u"1000", {250, 400, 250, 250}, true},
        {"an override of a small tax", u"100", u"", u"", u"0", u"100", {25, 0, 25, 25}, true},
    };
    for (const auto& c : cases) {
        T990TBed bed;
        // Other taxes stand for the tax here: no taxable income is expected.
        bed.T.ceWOthTaxes->SetText(S(c.Outstanding));
        bed.T.ceWFuelCredit->SetText(S(c.Fuel));
        bed.T.ceWPriorTax->SetText(S(c.Prior));
        bed.T.ceWInstBOvr->SetText(S(c.OverrideB));
        bed.T.Calc990W();
        EXPECT_EQ(bed.T.ceWEstTax->Text(), S(c.EstTax)) << c.Name;
        TCalcElement* const instalments[] = {bed.T.ceWInstA, bed.T.ceWInstB, bed.T.ceWInstC, bed.T.ceWInstD};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(instalments[k]->AsAmount(), c.Instalments[k]) << c.Name << " instalment " << k;
        EXPECT_EQ(bed.T.Input990WGetInUse(), c.InUse) << c.Name;
    }
}

// ---------------------------------------------------------------- simple grids

TEST(Calc990T, SimpleGridsTotalOnlyWhenTheSenderConcernsThem)
{
    T990TBed bed;
    const auto add = [](TCalcSchedule* grid, const char16_t* amount) {
        grid->GetSchItem(grid->AddRow(), u"Amount")->SetText(S(amount));
    };
    add(bed.T.soT2OthTaxes, u"100");
    add(bed.T.soTOthTax, u"20");
    add(bed.T.soTOthCreds, u"3");
    // Passing csTOthTax as sender totals only the grid that sender concerns (20). The part-2
    // other-taxes grid is left blank.
    bed.T.CalcSimpleSchedules(bed.T.csTOthTax.get());
    EXPECT_EQ(bed.T.ceTOtherTaxes->Text(), u"20"_s);
    EXPECT_EQ(bed.T.ceT2OthTaxes->Text(), QString()) << "another grid's sender";
    // A null sender totals every simple grid: the 100 of other taxes and the 3 of other credits.
    bed.T.CalcSimpleSchedules(nullptr);
    EXPECT_EQ(bed.T.ceT2OthTaxes->Text(), u"100"_s);
    EXPECT_EQ(bed.T.ceT2OtherCred->Text(), u"3"_s);
}

// ---------------------------------------------------------------- rollover

TEST(Rollover990T, GroupNumbersHaveFourDigits)
{
    // Rolled group numbers are padded to four digits: "123" becomes "0123", "01234" becomes
    // "1234", and a blank stays blank.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"123", u"0123"}, {u"12", u"0012"}, {u"01234", u"1234"}, {u"1234", u"1234"}, {u"", u""}};
    for (const auto& [number, rolled] : cases)
        EXPECT_EQ(TDm990T::RolledGroupNumber(S(number)), S(rolled)) << S(number).toStdString();
}

namespace {

// One activity with a row in each nested table the roll treats.
void FillActivity(TDm990T& t)
{
    // Fills one activity with descriptive columns that a roll keeps and amount columns that it
    // clears, so the rollover test can tell the two apart.
    TCalcSchedule* a = t.so990TSchA;
    a->EnsureRow(0);
    const std::pair<const char16_t*, const char16_t*> cells[] = {
        {u"ID", u"1"},           {u"BusCode", u"453220"}, {u"TradeDesc", u"Gift shop"}, {u"Receipts", u"90000"},
        {u"COGBegInv", u"5000"}, {u"COGPurchases", u"30000"}, {u"COGEndInv", u"8000"}, {u"COGInvVal", u"Cost"},
        {u"UBTI", u"4000"}};
    for (const auto& [column, value] : cells)
        a->GetSchItem(0, column)->SetText(S(value));
    // The final true asks for the OthInc grid to be created for activity 0. The rollover test
    // later passes false and asserts the grid is still there.
    TCalcSchedule* simple = t.Getso990TSchASimple(0, u"OthInc"_s, true);
    simple->GetSchItem(simple->AddRow(), u"Description")->SetText(u"Vending"_s);
    simple->GetSchItem(0, u"Amount")->SetText(u"75"_s);

    TCalcSchedule* debt = t.Getso990TSchADebt(0);
    debt->EnsureRow(0);
    debt->GetSchItem(0, u"Description")->SetText(u"Parking lot"_s);
    debt->GetSchItem(0, u"Gross")->SetText(u"12000"_s);
    // The nested grids are keyed by activity 0 and debt row 0, so each exists only under the debt
    // row created just above.
    TCalcSchedule* sl = t.Getso990TSchADebtSLZaz(0, 0);
    sl->EnsureRow(0);
    for (const auto& [column, value] : std::initializer_list<std::pair<const char16_t*, const char16_t*>>{
             {u"Description", u"Paving"}, {u"Cost", u"40000"}, {u"Life", u"15"}, {u"AnnualZaz", u"2667"},
             {u"Zaz", u"2667"}, {u"BasisF", u"30000"}, {u"BasisL", u"27333"}, {u"Percent", u"50"}})
        sl->GetSchItem(0, column)->SetText(S(value));
    TCalcSchedule* basis = t.Getso990TSchADebtAvgBasis(0, 0);
    basis->EnsureRow(0);
    basis->GetSchItem(0, u"CostF")->SetText(u"40000"_s);
    basis->GetSchItem(0, u"AvgBasis")->SetText(u"28666"_s);
    // The acquisition-debt table gets a single cell in row 0. The roll is expected to leave it
    // with no rows at all.
    t.Getso990TSchADebtAcqDebt(0, 0)->EnsureRow(0)->Cell(0).SetText(u"12"_s);

    TCalcSchedule* officers = t.Getso990TSchAOfficer(0);
    officers->EnsureRow(0);
    officers->GetSchItem(0, u"Name")->SetText(u"A. Chair"_s);
    officers->GetSchItem(0, u"Compensation")->SetText(u"5000"_s);
    TCalcSchedule* notes = t.Getso990TSchANotes(0);
    notes->GetSchItem(notes->AddRow(), u"Explanation")->SetText(u"Opened in May"_s);
}

}  // namespace

TEST(Rollover990T, ActivitiesKeepWhatDescribesThemAndStartTheYearWithTheEndingInventory)
{
    // Two years are run because the roll treats the basis columns of the nested debt grids
    // differently in 2020 and in 2023.
    for (int year : {2020, 2023}) {
        // SCOPED_TRACE tags every failure inside the loop body with the year being rolled.
        SCOPED_TRACE(year);
        T990TBed bed(year);
        TDm990T& t = bed.T;
        t.ceGenTGroupNo->SetText(u"123"_s);
        t.ceGenTAmended->SetText(u"Y"_s);
        t.ceTAcctMethChg->SetText(u"Y"_s);
        t.ceT1ContribOvr->SetText(u"900"_s);
        t.ceT2ForCountry->SetText(u"CA"_s);
        t.ceT2Credited->SetText(u"300"_s);
        t.ceWPriorTax->SetText(u"1000"_s);
        t.ceNOLAllToSchA->SetText(u"Y"_s);
        t.ceNOLCarryBack->SetText(u"500"_s);
        t.soTOthTax->GetSchItem(t.soTOthTax->AddRow(), u"Description")->SetText(u"Recapture"_s);
        t.soTOthTax->GetSchItem(0, u"Amount")->SetText(u"40"_s);
        t.soTSpecificDed->GetSchItem(t.soTSpecificDed->AddRow(), u"Name")->SetText(u"Parish"_s);
        t.soTSpecificDed->GetSchItem(0, u"GrossUBI")->SetText(u"2500"_s);
        FillActivity(t);

        // Rollover is called once on the filled form. Everything below checks which entries
        // survive into the next year.
        t.Rollover();

        // Identity and preparer choices survive, with the group number padded to four digits.
        // This-year figures are cleared: the amended flag, the overrides, the amount credited, the
        // prior-year tax and the NOL carryback.
        EXPECT_EQ(t.ceGenTGroupNo->Text(), u"0123"_s);
        EXPECT_EQ(t.ceGenTAmended->Text(), QString());
        EXPECT_EQ(t.ceGenTType->Text(), u"501(c) corporation"_s);
        EXPECT_EQ(t.ceTAcctMethChg->Text(), u"Y"_s);
        EXPECT_EQ(t.ceT1ContribOvr->Text(), QString());
        EXPECT_EQ(t.ceT2ForCountry->Text(), u"CA"_s);
        EXPECT_EQ(t.ceT2Credited->Text(), QString());
        EXPECT_EQ(t.ceWPriorTax->Text(), QString());
        EXPECT_EQ(t.ceNOLAllToSchA->Text(), u"Y"_s);
        EXPECT_EQ(t.ceNOLCarryBack->Text(), QString());
        // In the grids, descriptive columns are kept and amounts are emptied, so next year's rows
        // keep their labels.
        EXPECT_EQ(t.soTOthTax->GetSchItem(0, u"Description")->Text(), u"Recapture"_s);
        EXPECT_EQ(t.soTOthTax->GetSchItem(0, u"Amount")->Text(), QString());
        EXPECT_EQ(t.soTSpecificDed->GetSchItem(0, u"Name")->Text(), u"Parish"_s);
        EXPECT_EQ(t.soTSpecificDed->GetSchItem(0, u"GrossUBI")->Text(), QString());

        TCalcSchedule* a = t.so990TSchA;
        ASSERT_EQ(a->RowCount(), 1);
        EXPECT_EQ(a->GetSchItem(0, u"TradeDesc")->Text(), u"Gift shop"_s);
        EXPECT_EQ(a->GetSchItem(0, u"COGInvVal")->Text(), u"Cost"_s);
        // The ending inventory of 8,000 becomes the beginning inventory, while the ending figure,
        // purchases and receipts are cleared.
        EXPECT_EQ(a->GetSchItem(0, u"COGBegInv")->Text(), u"8000"_s);
        EXPECT_EQ(a->GetSchItem(0, u"COGEndInv")->Text(), QString());
        EXPECT_EQ(a->GetSchItem(0, u"COGPurchases")->Text(), QString());
        EXPECT_EQ(a->GetSchItem(0, u"Receipts")->Text(), QString());
        EXPECT_EQ(a->GetSchItem(0, u"UBTI")->Text(), QString());
        TCalcSchedule* simple = t.Getso990TSchASimple(0, u"OthInc"_s, false);
        ASSERT_NE(simple, nullptr);
        EXPECT_EQ(simple->GetSchItem(0, u"Description")->Text(), u"Vending"_s);
        EXPECT_EQ(simple->GetSchItem(0, u"Amount")->Text(), QString());

        TCalcSchedule* debt = t.Getso990TSchADebt(0);
        EXPECT_EQ(debt->GetSchItem(0, u"Description")->Text(), u"Parking lot"_s);
        EXPECT_EQ(debt->GetSchItem(0, u"Gross")->Text(), QString());
        // The acquisition-debt rows are removed, not just emptied.
        EXPECT_EQ(t.Getso990TSchADebtAcqDebt(0, 0)->RowCount(), 0);
        TCalcSchedule* sl = t.Getso990TSchADebtSLZaz(0, 0);
        TCalcSchedule* basis = t.Getso990TSchADebtAvgBasis(0, 0);
        EXPECT_EQ(sl->GetSchItem(0, u"Cost")->Text(), u"40000"_s);
        EXPECT_EQ(sl->GetSchItem(0, u"AnnualZaz")->Text(), QString());
        // 2020 keeps both basis columns and empties only the average basis. 2023 moves the ending
        // basis 27,333 into the beginning basis, clears the ending basis, keeps the percent, and
        // drops the average-basis rows.
        if (year == 2020) {
            // The old grid keeps its basis columns as they were.
            EXPECT_EQ(sl->GetSchItem(0, u"BasisF")->Text(), u"30000"_s);
            EXPECT_EQ(sl->GetSchItem(0, u"BasisL")->Text(), u"27333"_s);
            EXPECT_EQ(basis->GetSchItem(0, u"CostF")->Text(), u"40000"_s);
            EXPECT_EQ(basis->GetSchItem(0, u"AvgBasis")->Text(), QString());
        } else {
            // The year's ending basis is next year's beginning basis.
            EXPECT_EQ(sl->GetSchItem(0, u"BasisF")->Text(), u"27333"_s);
            EXPECT_EQ(sl->GetSchItem(0, u"BasisL")->Text(), QString());
            EXPECT_EQ(sl->GetSchItem(0, u"Percent")->Text(), u"50"_s);
            EXPECT_EQ(basis->RowCount(), 0);
        }
        TCalcSchedule* officers = t.Getso990TSchAOfficer(0);
        EXPECT_EQ(officers->GetSchItem(0, u"Name")->Text(), u"A. Chair"_s);
        EXPECT_EQ(officers->GetSchItem(0, u"Compensation")->Text(), QString());
        EXPECT_EQ(t.Getso990TSchANotes(0)->GetSchItem(0, u"Explanation")->Text(), u"Opened in May"_s);
    }
}

TEST(Rollover990T, AReinsuranceEntityOf2020ChoosesItsTypeAnew)
{
    // A reinsurance entity from 2020 has its type cleared on rollover, so it must be chosen again.
    T990TBed bed(2020, u"Applicable Reinsurance Entity");
    bed.T.Rollover();
    EXPECT_EQ(bed.T.ceGenTType->Text(), QString());
}

namespace {

// A Form 1118 of the general category: 40,000 of the 100,000 taxable income
// from foreign sources, with the foreign taxes paid.
void OneGeneralCategory1118(TDm1118& f1118, const char16_t* taxes)
{
    // Sets up one general-category 1118 on 100,000 of taxable income, with 40,000 of
    // foreign-source interest.
    const int form = f1118.so1118->AddRow();
    f1118.so1118->GetSchItem(form, u"Category")->SetText(u"GEN"_s);
    f1118.so1118->GetSchItem(form, u"IncomeFromReturn")->SetText(u"100000"_s);
    TCalcSchedule* schA = f1118.Getso1118SchAandSchB(form);
    schA->GetSchItem(schA->AddRow(), u"Interest")->SetText(u"40000"_s);
    // A conversion rate of 1 makes the foreign-currency tax equal the dollar amount, so the taxes
    // entered go straight to the credit.
    TCalcSchedule* grid = f1118.GetsoSchBCurrConv(form, 0);
    const int tax = grid->AddRow();
    grid->GetSchItem(tax, u"FormAndLine")->SetText(u"2d"_s);
    grid->GetSchItem(tax, u"FrgnCurrAmt")->SetText(S(taxes));
    grid->GetSchItem(tax, u"ConversionRate")->SetText(u"1"_s);
}

}  // namespace

// From 2023 a corporation's foreign tax credit is Form 1118's: the tax goes
// to the 1118s as the tax the credit is allowed against, the credit comes
// back, never above the limitation of its category.
TEST(Calc990T, ACorporationsForeignTaxCreditIsForm1118sWithinItsLimitation)
{
    // The limitation is 21,000 × 40,000 / 100,000 = 8,400. Taxes of 5,000 are credited in full
    // (21,000 − 5,000 = 16,000). Taxes of 20,000 are cut to 8,400 (12,600 after credit). No taxes
    // give a credit of 0.
    const struct {
        const char16_t *Taxes, *Credit, *AfterCredit;
    } cases[] = {
        {u"5000", u"5000", u"16000"},   // within 21,000 x 40,000 / 100,000 = 8,400
        {u"20000", u"8400", u"12600"},  // the limitation
        {u"", u"0", u"21000"},          // no foreign taxes
    };
    for (const auto& c : cases) {
        T990TBed bed(2024);
        TDm1118 f1118;
        OneGeneralCategory1118(f1118, c.Taxes);
        OneActivity(bed.T, u"100000");
        bed.T.Calc990T();
        // Tax before credits is 21 % of 100,000 = 21,000, and this is the amount sent to the 1118
        // as the tax the credit is allowed against.
        ASSERT_EQ(bed.T.ceT2SubTot->Text(), u"21000"_s);
        EXPECT_EQ(f1118.ce1118TaxInput->Text(), u"21000"_s);
        EXPECT_EQ(bed.T.ceT2ForTaxCred->Text(), S(c.Credit)) << S(c.Taxes).toStdString();
        EXPECT_EQ(bed.T.ce990TFrgnTaxCred->Text(), S(c.Credit)) << S(c.Taxes).toStdString();
        EXPECT_EQ(bed.T.ceT2TaxAfterCred->Text(), S(c.AfterCredit)) << S(c.Taxes).toStdString();
    }
}

// The minimum tax is measured against the regular tax less the foreign tax
// credit, as the 1120 measures it (the cases: MinimumTaxCases_fixture.h).
TEST(Calc990T, ACorporationsMinimumTaxIsMeasuredAgainstItsTaxLessTheForeignTaxCredit)
{
    // The expected figures come from the shared fixture cases, each keyed by its foreign taxes,
    // which SCOPED_TRACE names on failure.
    for (const TMinimumTaxCase& c : kMinimumTaxAfterForeignCredit) {
        SCOPED_TRACE(S(c.Taxes).toStdString());
        T990TBed bed(2024);
        TDm1118 f1118;
        TDm4626 f4626;
        // A tentative minimum tax of 25,000 is set on Form 4626. The checks confirm that 4626
        // receives the regular tax net of the foreign tax credit.
        f4626.ce4626TentMinTax->SetText(u"25000"_s);
        OneGeneralCategory1118(f1118, c.Taxes);
        OneActivity(bed.T, u"100000");
        bed.T.Calc990T();
        EXPECT_EQ(f4626.ce4626RegTax->Text(), S(c.RegularTax));
        EXPECT_EQ(bed.T.ce990TAltMin->Text(), S(c.MinimumTax));
        EXPECT_EQ(bed.T.ce990TFrgnTaxCred->Text(), S(c.Credit));
        EXPECT_EQ(bed.T.ceT2TaxAfterCred->Text(), S(c.AfterCredit));
        // A second recalculation finds the same figures.
        bed.T.Calc990T();
        EXPECT_EQ(bed.T.ce990TAltMin->Text(), S(c.MinimumTax));
    }
}
