#include "modules/corp/core/DmCCalc.h"

#include "host/fedforms/Dm3800.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/Dm8586.h"
#include "host/fedforms/Dm8826.h"
#include "host/fedforms/Dm8866.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/MinimumTaxCases_fixture.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A return of the year with every federal form module there.
struct TTaxReturn {
    explicit TTaxReturn(int year)
    {
        CreateFederalForms();
        Dm = std::make_unique<TDmCClc>();
        Dm->SetReturnYear(year);
        Dm->ceFYEnd->SetText(u"12/31/%1"_s.arg(year));
    }
    ~TTaxReturn()
    {
        Dm.reset();
        FreeFederalForms();
    }
    TDmCClc& operator*() { return *Dm; }
    TDmCClc* operator->() { return Dm.get(); }
    std::unique_ptr<TDmCClc> Dm;
};

// A Schedule PH module as the return reaches it: by its name and the
// element of its tax.
class TTaxScheduleSidePH final : public TControlledDataModule {
public:
    TTaxScheduleSidePH() : TControlledDataModule(u"Dm1120PH"_s)
    {
        CalcLayer->Build({CalcDef::Nul(u"Loose_Elements"_s, {CalcDef::El(u"cePHCTax"_s, &cePHCTax)})});
    }
    TCalcElement* cePHCTax = nullptr;
};

// A Form 1118 of the general category: one corporation's dividends from
// foreign sources out of the return's taxable income as typed on line 8a,
// with the foreign taxes paid in units converted at the rate given.
void OneGeneralCategory1118(TDm1118& f1118, const char16_t* income, const char16_t* dividends,
                            const char16_t* taxes, const char16_t* rate)
{
    const int form = f1118.so1118->AddRow();
    f1118.so1118->GetSchItem(form, u"Category")->SetText(u"GEN"_s);
    f1118.so1118->GetSchItem(form, u"IncomeFromReturn")->SetText(QString::fromUtf16(income));
    TCalcSchedule* schA = f1118.Getso1118SchAandSchB(form);
    const int row = schA->AddRow();
    schA->GetSchItem(row, u"CorpID")->SetText(u"1"_s);
    schA->GetSchItem(row, u"Dividends")->SetText(QString::fromUtf16(dividends));
    TCalcSchedule* grid = f1118.GetsoSchBCurrConv(form, row);
    const int tax = grid->AddRow();
    grid->GetSchItem(tax, u"FormAndLine")->SetText(f1118.GetAllSchBFormsAndLines().first());
    grid->GetSchItem(tax, u"FrgnCurrAmt")->SetText(QString::fromUtf16(taxes));
    grid->GetSchItem(tax, u"ConversionRate")->SetText(QString::fromUtf16(rate));
}

}  // namespace

TEST(CorpTax, TwentyOnePercentOfTaxableIncome)
{
    struct TCase {
        const char16_t *Income, *Tax;
    };
    const TCase cases[] = {
        {u"1000000", u"210000"}, {u"-5000", u"0"}, {u"", u""}, {u"0", u"0"}, {u"2", u"0"}, {u"3", u"1"},
        {u"100001", u"21000"},   {u"100003", u"21001"},
    };
    TTaxReturn r(2024);
    for (const TCase& c : cases) {
        r->cePg1TaxableIncome->SetText(QString::fromUtf16(c.Income));
        EXPECT_EQ(TDmCClc::CalcTax(r->cePg1TaxableIncome), QString::fromUtf16(c.Tax))
            << QString::fromUtf16(c.Income).toStdString();
    }
}

TEST(CorpTax, SameRateForPersonalServiceAndControlledGroups)
{
    for (const char16_t* flags : {u"", u"PS", u"CG", u"PSCG"}) {
        TTaxReturn r(2023);
        const QString f = QString::fromUtf16(flags);
        r->cePg1PersServiceCorp->SetText(f.contains(u"PS"_s) ? u"Y"_s : QString());
        r->cePg3JCtrlGrp->SetText(f.contains(u"CG"_s) ? u"Y"_s : QString());
        r->cePg3J50000->SetText(u"50000"_s);
        r->cePg1TaxableIncome->SetText(u"400000"_s);
        r->CalcSchJ();
        EXPECT_EQ(r->cePg3JTax->Text(), u"84000"_s) << f.toStdString();
        EXPECT_EQ(r->cePg1Tax->Text(), u"84000"_s) << f.toStdString();
    }
}

TEST(CorpTax, RefusesAReturnYearWithoutRates)
{
    for (int year : {2019, 2025}) {
        TTaxReturn r(year);
        r->cePg1TaxableIncome->SetText(u"1000"_s);
        try {
            r->CalcSchJ();
            ADD_FAILURE() << year << " was taxed";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::number(year))) << e.Message().toStdString();
            EXPECT_TRUE(r->cePg1Tax->Text().isEmpty()) << "no tax of another year's rates";
        }
    }
    for (int year = 2020; year <= 2024; ++year) {
        TTaxReturn r(year);
        r->cePg1TaxableIncome->SetText(u"1000"_s);
        r->CalcSchJ();
        EXPECT_EQ(r->cePg1Tax->Text(), u"210"_s) << year;
    }
}

// Before 2023 the old minimum tax line and the entered foreign tax credit;
// from 2023 the base erosion tax, the corporate minimum tax of Form 4626 and
// the Form 1118 credit limited by the tax they make.
TEST(CorpTax, MinimumTaxesAndForeignTaxCreditByYear)
{
    struct TCase {
        int Year;
        const char16_t *Subtot, *Part2, *Credit, *AfterCred;
    };
    const TCase cases[] = {
        {2022, u"210700", u"", u"9000", u"201700"},
        // Tentative minimum tax 250,000 over the regular tax less the 9,000
        // credit and the BEAT: 48,000. The 1118 limit: 259,000 * 200,000 /
        // 1,000,000 = 51,800, above the 9,000 paid.
        {2023, u"259000", u"48000", u"9000", u"250000"},
        {2024, u"259000", u"48000", u"9000", u"250000"},
    };
    for (const TCase& c : cases) {
        TTaxReturn r(c.Year);
        r->cePg1TaxableIncome->SetText(u"1000000"_s);
        r->cePg3JAltMin->SetText(u"700"_s);
        r->cePg3JForTaxCred->SetText(u"9000"_s);
        r->ceSchJ8991Ovr->SetText(u"1000"_s);
        Dm4626->ce4626TentMinTax->SetText(u"250000"_s);
        // The taxes converted from 36,000 units at 4 to the dollar.
        OneGeneralCategory1118(*Dm1118, u"1000000", u"200000", u"36000", u"4");
        r->CalcSchJ();
        EXPECT_EQ(r->cePg3JSubtot->Text(), QString::fromUtf16(c.Subtot)) << c.Year;
        EXPECT_EQ(r->ceSchJ4626Part2->Text(), QString::fromUtf16(c.Part2)) << c.Year;
        EXPECT_EQ(r->ceSchJ1118->Text(), QString::fromUtf16(c.Credit)) << c.Year;
        EXPECT_EQ(r->cePg3JTaxAfterCred->Text(), QString::fromUtf16(c.AfterCred)) << c.Year;
    }
}

// The minimum tax is measured against the regular tax less the foreign tax
// credit, as the 990-T measures it (the cases: MinimumTaxCases_fixture.h).
TEST(CorpTax, TheMinimumTaxIsMeasuredAgainstTheTaxLessTheForeignTaxCredit)
{
    for (const TMinimumTaxCase& c : kMinimumTaxAfterForeignCredit) {
        SCOPED_TRACE(QString::fromUtf16(c.Taxes).toStdString());
        TTaxReturn r(2024);
        r->cePg1TaxableIncome->SetText(u"100000"_s);
        r->cePg1BeforeNetOpLoss->SetText(u"100000"_s);
        Dm4626->ce4626TentMinTax->SetText(u"25000"_s);
        OneGeneralCategory1118(*Dm1118, u"", u"40000", c.Taxes, u"1");
        r->CalcSchJ();
        EXPECT_EQ(Dm4626->ce4626RegTax->Text(), QString::fromUtf16(c.RegularTax));
        EXPECT_EQ(r->ceSchJ4626Part2->Text(), QString::fromUtf16(c.MinimumTax));
        EXPECT_EQ(r->ceSchJ1118->Text(), QString::fromUtf16(c.Credit));
        EXPECT_EQ(r->cePg3JTaxAfterCred->Text(), QString::fromUtf16(c.AfterCredit));
        // A second recalculation finds the same figures.
        r->CalcSchJ();
        EXPECT_EQ(r->ceSchJ4626Part2->Text(), QString::fromUtf16(c.MinimumTax));
        EXPECT_EQ(r->ceSchJ1118->Text(), QString::fromUtf16(c.Credit));
    }
}

// Form 1118 line 8a is the return's taxable income before the NOL and
// special deductions, followed as the return changes; a typed figure stands
// in its place and is kept.
TEST(CorpTax, Form1118WorldwideIncomeFromTheReturn)
{
    struct TCase {
        const char16_t *Typed, *BeforeNol, *Line8a, *Credit;
    };
    const TCase cases[] = {
        // 210,000 tax * 200,000 / 800,000 = 52,500: the 9,000 paid is allowed.
        {u"", u"800000", u"800000", u"9000"},
        // The return changed: its new figure, not the one of the last calculation.
        {u"", u"400000", u"400000", u"9000"},
        // 210,000 * 200,000 / 5,000,000 = 8,400.
        {u"5000000", u"800000", u"5000000", u"8400"},
        {u"", u"", u"", u"0"},
    };
    for (const TCase& c : cases) {
        TTaxReturn r(2024);
        r->cePg1TaxableIncome->SetText(u"1000000"_s);
        TDm1118& f1118 = *Dm1118;
        OneGeneralCategory1118(f1118, c.Typed, u"200000", u"9000", u"1");
        const int form = 0;
        // A figure of an earlier calculation must not linger.
        r->cePg1BeforeNetOpLoss->SetText(u"123456"_s);
        r->CalcSchJ();
        r->cePg1BeforeNetOpLoss->SetText(QString::fromUtf16(c.BeforeNol));
        r->CalcSchJ();
        SCOPED_TRACE(QString::fromUtf16(c.BeforeNol).toStdString());
        EXPECT_EQ(f1118.so1118->GetSchItem(form, u"IncomeAllSources")->Text(), QString::fromUtf16(c.Line8a));
        EXPECT_EQ(f1118.so1118->GetSchItem(form, u"IncomeFromReturn")->Text(), QString::fromUtf16(c.Typed));
        EXPECT_EQ(r->ceSchJ1118->Text(), QString::fromUtf16(c.Credit));
    }
}

// The lines the 2024 form added to Schedule J count in its totals from 2024
// only: the taxes of chapter 1 in line 2, the Form 8978 adjustment among the
// credits of line 6, the deferred taxes off line 11a, and the credit for tax
// withheld under chapter 3 or 4 among the refundable credits of line 21.
TEST(CorpTax, TheLinesOfThe2024FormCountFrom2024)
{
    struct TCase {
        int Year;
        const char16_t *Line2, *Line4, *Line6, *Line11a, *Line12, *Line21, *Line23;
    };
    // Tax 21,000 (1a); 1f 100; 1b to 1z 10 + 20 + 30 + 40 + 50 + 60 = 210;
    // credits 5e 500 and 5f 700; 9z 1,000; 11b 300 and 11c 400; payments 13
    // 2,000; credits 20b 0, 20c 800 and 20z 90.
    const TCase cases[] = {
        {2023, u"21100", u"21100", u"500", u"21600", u"21600", u"90", u"2090"},
        {2024, u"21310", u"21310", u"1200", u"21110", u"20410", u"890", u"2890"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Year);
        TTaxReturn r(c.Year);
        r->cePg1TaxableIncome->SetText(u"100000"_s);
        r->ceSchJ8991Ovr->SetText(u"100"_s);
        r->ceSchJ1120LTax->SetText(u"10"_s);
        r->ceSchJSec1291Tax->SetText(u"20"_s);
        r->ceSchJ8978Tax->SetText(u"30"_s);
        r->ceSchJSec197Tax->SetText(u"40"_s);
        r->ceSchJ4255Ch1Tax->SetText(u"50"_s);
        r->ceSchJOthCh1Tax->SetText(u"60"_s);
        r->cePg3JZoneCred->SetText(u"500"_s);
        r->ceSchJ8978Cred->SetText(u"700"_s);
        r->cePg3JOther->SetText(u"1000"_s);
        r->ceSchJQEFDeferred->SetText(u"300"_s);
        r->ceSchJLIFODeferred->SetText(u"400"_s);
        r->cePg1PriorOverpayment->SetText(u"2000"_s);
        r->ceSchJCh3Withheld->SetText(u"800"_s);
        r->ceSchJOthRefundable->SetText(u"90"_s);
        r->CalcSchJ();
        EXPECT_EQ(r->ceSchJIncomeTax->Text(), QString::fromUtf16(c.Line2));
        EXPECT_EQ(r->cePg3JSubtot->Text(), QString::fromUtf16(c.Line4));
        EXPECT_EQ(r->cePg3JTotCred->Text(), QString::fromUtf16(c.Line6));
        EXPECT_EQ(r->ceSchJTaxBeforeDeferred->Text(), QString::fromUtf16(c.Line11a));
        EXPECT_EQ(r->cePg3JTotTax->Text(), QString::fromUtf16(c.Line12));
        EXPECT_EQ(r->cePg1Tax->Text(), QString::fromUtf16(c.Line12)) << "line 12 is page 1, line 31";
        EXPECT_EQ(r->ceSchJRefundable->Text(), QString::fromUtf16(c.Line21));
        EXPECT_EQ(r->cePg1Payments->Text(), QString::fromUtf16(c.Line23)) << "line 23 is page 1, line 33";
        // What the preparer typed stays as typed.
        EXPECT_EQ(r->ceSchJ8978Cred->Text(), u"700"_s);
        EXPECT_EQ(r->ceSchJCh3Withheld->Text(), u"800"_s);
    }
}

// Deferred taxes larger than the tax leave a total tax of nothing, never
// less; without them line 12 is line 11a.
TEST(CorpTax, TheDeferredTaxesTakeTheTotalTaxToZeroAtMost)
{
    TTaxReturn r(2024);
    r->cePg1TaxableIncome->SetText(u"10000"_s);  // tax 2,100
    r->CalcSchJ();
    EXPECT_EQ(r->cePg3JTotTax->Text(), u"2100"_s);
    r->ceSchJLIFODeferred->SetText(u"5000"_s);
    r->CalcSchJ();
    EXPECT_EQ(r->ceSchJTaxBeforeDeferred->Text(), u"2100"_s);
    EXPECT_EQ(r->cePg3JTotTax->Text(), u"0"_s);
}

TEST(CorpTax, CreditsNeverTakeTheTaxBelowZero)
{
    TTaxReturn r(2024);
    r->cePg1TaxableIncome->SetText(u"10000"_s);  // tax 2,100
    r->cePg3JZoneCred->SetText(u"2000"_s);
    r->cePg38834->SetText(u"500"_s);
    r->cePg3J8611->SetText(u"40"_s);
    r->CalcSchJ();
    EXPECT_EQ(r->cePg3JTotCred->Text(), u"2500"_s);
    EXPECT_EQ(r->cePg3JTaxAfterCred->Text(), u"0"_s);
    EXPECT_EQ(r->cePg3JTotTax->Text(), u"40"_s);
    EXPECT_EQ(r->cePg1Tax->Text(), u"40"_s);
}

// The credit forms the return figures itself reach Form 3800 and come off
// the tax as the general business credit, within its limit.
TEST(CorpTax, GeneralBusinessCreditFromTheCreditForms)
{
    TTaxReturn r(2024);
    r->cePg1TaxableIncome->SetText(u"100000"_s);  // tax 21,000
    Dm3468->ce3468CreditEntered->SetText(u"1000"_s);
    Dm8826->ce8826CreditEntered->SetText(u"200"_s);
    DmFed->ce5884CreditEntered->SetText(u"300"_s);
    DmFed->ce8846CreditEntered->SetText(u"400"_s);
    Dm3800->ce5884ACreditEntered->SetText(u"50"_s);
    Dm8941->ce8941CreditEntered->SetText(u"5"_s);
    Dm8586->ce8586CreditEntered->SetText(u"45"_s);
    r->CalcSchJ();
    EXPECT_EQ(r->cePg3JBusCred->Text(), u"2000"_s);
    EXPECT_EQ(r->cePg3JTaxAfterCred->Text(), u"19000"_s);

    // The 8834 credit comes off the regular tax the limit is figured on.
    Dm3800->ce3800OtherCredits->SetText(u"100000"_s);
    r->cePg38834->SetText(u"1000"_s);
    r->CalcSchJ();
    EXPECT_EQ(Dm3800->ce3800Limit->Text(), u"20000"_s);
}

// From 2023 each facility or property has its own Form 3468: the forms'
// credits together reach Form 3800 and Schedule J's general business credit.
TEST(CorpTax, TheForms3468sCreditsAddUpOnForm3800)
{
    TTaxReturn r(2024);
    DmFed->ReturnYear = 2024;
    r->cePg1TaxableIncome->SetText(u"100000"_s);  // tax 21,000
    for (const auto& [desc, credit] : {std::pair{u"Solar array"_s, u"1000"_s}, {u"Wind turbine"_s, u"1500"_s}}) {
        const int row = Dm3468->so3468->AddRow();
        Dm3468->so3468->GetSchItem(row, u"PropertyDesc")->SetText(desc);
        Dm3468->so3468->GetSchItem(row, u"Credit")->SetText(credit);
    }
    r->CalcSchJ();
    EXPECT_EQ(Dm3800->ce3800InvestCredit->Text(), u"2500"_s);
    EXPECT_EQ(r->cePg3JBusCred->Text(), u"2500"_s);
    EXPECT_EQ(r->cePg3JTaxAfterCred->Text(), u"18500"_s);
}

TEST(CorpTax, PriorYearMinimumTaxCreditRoom)
{
    struct TCase {
        int Year;
        const char16_t* Room;
    };
    const TCase cases[] = {{2022, u"-7900"}, {2023, u"0"}};
    for (const TCase& c : cases) {
        TTaxReturn r(c.Year);
        r->cePg1TaxableIncome->SetText(u"10000"_s);  // tax 2,100
        r->cePg38834->SetText(u"10000"_s);
        Dm8827->ce8827Available->SetText(u"500"_s);
        r->CalcSchJ();
        EXPECT_EQ(Dm8827->ce8827RegTax->Text(), QString::fromUtf16(c.Room)) << c.Year;
        EXPECT_EQ(r->cePg3JPriorMinTax->Text(), u"0"_s) << c.Year;
    }
}

TEST(CorpTax, LookBackInterestAndItsOverrides)
{
    TTaxReturn r(2024);
    r->cePg1TaxableIncome->SetText(u"50000"_s);
    r->cePg1BeforeNetOpLoss->SetText(u"60000"_s);
    Dm8697->ce8697Adjustment->SetText(u"10000"_s);
    Dm8697->ce8697InterestEntered->SetText(u"900"_s);
    Dm8866->ce8866InterestEntered->SetText(u"70"_s);
    r->CalcSchJ();
    EXPECT_EQ(Dm8697->ce8697Recomputed->Text(), u"70000"_s);
    EXPECT_EQ(Dm8697->ce8697Tax->Text(), u"14700"_s) << "the return's tax on the recomputed income";
    EXPECT_EQ(Dm8866->ce8866Recomputed->Text(), QString()) << "no change entered";
    EXPECT_EQ(r->ceSchJ8697->Text(), u"900"_s);
    EXPECT_EQ(r->ceSchJ8866->Text(), u"70"_s);
    EXPECT_EQ(r->cePg3JRecapTax->Text(), u"970"_s);

    r->cePg3J8697Ovr->SetText(u"100"_s);  // smaller than the figure: still the preparer's
    r->cePg3J8866Ovr->SetText(u"0"_s);
    r->CalcSchJ();
    EXPECT_EQ(r->ceSchJ8697Clc->Text(), u"900"_s);
    EXPECT_EQ(r->ceSchJ8697->Text(), u"100"_s);
    EXPECT_EQ(r->ceSchJ8866->Text(), u"0"_s);
    EXPECT_EQ(r->cePg3JRecapTax->Text(), u"100"_s);
}

TEST(CorpTax, Section453AInterestEntry)
{
    TTaxReturn r(2024);
    r->cePg1TaxableIncome->SetText(u"10000"_s);
    r->ceSchJSec453->SetText(u"5"_s);
    r->ceSchJSec453A->SetText(u"-1"_s);  // older files' mark of none
    r->CalcSchJ();
    EXPECT_EQ(r->cePg3JRecapTax->Text(), u"5"_s);
    EXPECT_EQ(r->ceSchJSec453A->Text(), u"-1"_s) << "the entry stays as it was";

    r->ceSchJSec453A->SetText(u"12x"_s);
    try {
        r->CalcSchJ();
        ADD_FAILURE() << "a figure that is no amount was taken";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"453A"_s)) << e.Message().toStdString();
    }
    EXPECT_EQ(r->ceSchJSec453A->Text(), u"12x"_s);
}

TEST(CorpTax, PersonalHoldingCompanyTaxReadFromTheSchedulesModule)
{
    TTaxReturn r(2024);
    r->cePg1TaxableIncome->SetText(u"10000"_s);
    r->CalcSchJ();
    EXPECT_EQ(r->cePg3JPHTax->Text(), QString()) << "no schedule, no tax";
    TTaxScheduleSidePH ph;
    ph.cePHCTax->SetText(u"4000"_s);
    r->CalcSchJ();
    EXPECT_EQ(r->cePg3JPHTaxClc->Text(), u"4000"_s);
    EXPECT_EQ(r->cePg3JTotTax->Text(), u"6100"_s);
}

TEST(CorpTax, PersonalHoldingCompanyTax)
{
    TTaxReturn r(2024);
    r->cePg1TaxableIncome->SetText(u"10000"_s);
    int asked = 0;
    r->PersonalHoldingCompanyTax = [&] {
        ++asked;
        return u"4000"_s;  // 20 % of 20,000 undistributed income
    };
    r->CalcSchJ();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(r->cePg3JPHTaxClc->Text(), u"4000"_s);
    EXPECT_EQ(r->cePg3JTotTax->Text(), u"6100"_s);
    r->cePg3JPHCoTax->SetText(u"3000"_s);
    r->CalcSchJ();
    EXPECT_EQ(r->cePg3JPHTax->Text(), u"3000"_s);
    EXPECT_EQ(r->cePg3JTotTax->Text(), u"5100"_s);
    EXPECT_EQ(r->cePg3JPHTaxClc->Text(), u"4000"_s);
}

// The Form 2439 credit is figured before the payments that include it, so
// one recalculation gives them all.
TEST(CorpTax, UndistributedCapitalGainsCreditReachesThePaymentsAtOnce)
{
    TTaxReturn r(2024);
    r->cePg1TaxableIncome->SetText(u"100000"_s);
    r->cePg1PriorOverpayment->SetText(u"1000"_s);
    Dm2439->ce2439Amount1->SetText(u"300"_s);
    Dm4136->ce4136CreditEntered->SetText(u"20"_s);
    r->CalcSchJ();
    EXPECT_EQ(r->cePg1UndisCGs->Text(), u"300"_s);
    EXPECT_EQ(r->cePg1OtherCredits->Text(), u"320"_s);
    EXPECT_EQ(r->cePg1TotPaid->Text(), u"1320"_s);
    EXPECT_EQ(Dm7004->ce7004Payments->Text(), u"1320"_s);
    EXPECT_EQ(r->ceSchJRefundable->Text(), u"320"_s);
    EXPECT_EQ(r->cePg1Payments->Text(), u"1320"_s);
}

TEST(CorpTax, ExtensionFiguresUntilTheFormIsPrinted)
{
    TTaxReturn r(2024);
    r->cePg1TaxableIncome->SetText(u"100000"_s);  // tax 21,000
    r->cePg1PriorOverpayment->SetText(u"1000"_s);
    Dm2220->ceEstTaxPaid1->SetText(u"5000"_s);
    r->cePg1PriorRefund->SetText(u"400"_s);  // applied for: comes off the payments
    Dm7004->ce7004FileIt->SetText(u"Y"_s);
    r->CalcSchJ();
    EXPECT_EQ(r->cePg1EstTax->Text(), u"5000"_s);
    EXPECT_EQ(r->cePg1PaymentsSubtot->Text(), u"5600"_s);
    EXPECT_EQ(Dm7004->ce7004TentTax->Text(), u"21000"_s);
    EXPECT_EQ(Dm7004->ce7004Payments->Text(), u"5600"_s);
    EXPECT_EQ(Dm7004->ce7004BalDue->Text(), u"15400"_s);
    EXPECT_EQ(Dm7004->ce7004ExtDueDate->Text(), u"10/15/25"_s);
    EXPECT_EQ(r->cePg17004Tax->Text(), u"15400"_s);
    EXPECT_EQ(r->cePg1Payments->Text(), u"21000"_s);

    Dm7004->ce7004Printed->SetText(u"Y"_s);
    r->cePg1TaxableIncome->SetText(u"200000"_s);
    r->CalcSchJ();
    EXPECT_EQ(r->cePg1Tax->Text(), u"42000"_s);
    EXPECT_EQ(Dm7004->ce7004TentTax->Text(), u"21000"_s);
    EXPECT_EQ(r->cePg17004Tax->Text(), u"15400"_s);

    Dm7004->ce7004FileIt->SetText(QString());
    r->CalcSchJ();
    EXPECT_EQ(r->cePg17004Tax->Text(), QString()) << "nothing deposited without the extension";
}

TEST(CorpTax, ExtensionForTheHomeownersReturnTakesItsFigures)
{
    TTaxReturn r(2024);
    r->cePg1TaxableIncome->SetText(u"100000"_s);
    Dm7004->ce7004UseHOA->SetText(u"Y"_s);
    r->CalcSchJ();
    // No 1120-H module in this build's test: its figures are none, never the 1120's.
    EXPECT_EQ(Dm7004->ce7004TentTax->Text(), QString());
    EXPECT_EQ(Dm7004->ce7004Payments->Text(), QString());
}

TEST(CorpTax, PaymentLinesByYear)
{
    struct TCase {
        int Year;
        const char16_t* Payments;
    };
    // Withholding 10, section 965 instalment 200, elective payment 3,000.
    const TCase cases[] = {{2020, u"210"}, {2021, u"10"}, {2022, u"10"}, {2023, u"3010"}, {2024, u"3010"}};
    for (const TCase& c : cases) {
        TTaxReturn r(c.Year);
        r->cePg1TaxableIncome->SetText(u"100000"_s);
        r->ceSchJWH->SetText(u"10"_s);
        r->ceSchJ965BPaidOvr->SetText(u"200"_s);
        Dm3800->ce3800ElectivePayEntered->SetText(u"3000"_s);
        r->CalcSchJ();
        EXPECT_EQ(r->cePg1Payments->Text(), QString::fromUtf16(c.Payments)) << c.Year;
        EXPECT_EQ(r->ceSchJ965BPaidOvr->Text(), u"200"_s) << "the entry stays, " << c.Year;
    }
}

TEST(CorpTax, Form4626RequiredByScheduleK)
{
    struct TCase {
        const char16_t *SafeHarbor, *PriorYear, *CurrentYear;
        bool Required;
    };
    const TCase cases[] = {
        {u"N", u"", u"", true},    {u"N", u"N", u"N", true}, {u"Y", u"Y", u"Y", true},
        {u"", u"Y", u"Y", true},   {u"Y", u"Y", u"N", false}, {u"", u"", u"Y", false},
        {u"n", u"", u"", false},   {u"", u"", u"", false},
    };
    TTaxReturn r(2023);
    for (const TCase& c : cases) {
        r->ceK4626SafeHarbor->SetText(QString::fromUtf16(c.SafeHarbor));
        r->ceKPYSec59k1->SetText(QString::fromUtf16(c.PriorYear));
        r->ceKCY4626Required->SetText(QString::fromUtf16(c.CurrentYear));
        EXPECT_EQ(r->Is4626Required(), c.Required) << QString::fromUtf16(c.SafeHarbor).toStdString() << "/"
                                                   << QString::fromUtf16(c.PriorYear).toStdString() << "/"
                                                   << QString::fromUtf16(c.CurrentYear).toStdString();
    }
}
