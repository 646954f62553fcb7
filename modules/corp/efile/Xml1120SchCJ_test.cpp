// Schedules C and J inside the marina's "IRS1120" document (HARBORMA): what
// they write for 2023, the names and types the IRS knows, when each is
// written, the elements that follow the return year, and their checks.

#include "modules/corp/efile/Xml1120SchCJ.h"
#include "modules/corp/efile/Xml1120Form_fixture.h"

#include "host/fedforms/Dm2439.h"
#include "host/runtime/calc/CalcElement.h"
#include "modules/corp/core/DmCCalc.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class Xml1120SchCJ : public ::testing::Test {
protected:
    Xml1120FormBed Bed;
    TDmCClc& C = *DmCClc;

    void Set(std::initializer_list<std::pair<TCalcElement*, const char16_t*>> values)
    {
        for (const auto& [element, text] : values)
            element->SetText(QString::fromUtf16(text));
    }
    // The leaves of one schedule ("IRS1120ScheduleJ"), without its tag.
    QStringList Schedule(const QString& tag, int year, const QStringList& attached = {})
    {
        QStringList result;
        for (const QString& leaf : Bed.Leaves(u"IRS1120"_s, attached, year))
            if (leaf.startsWith(tag + u'/'))
                result << leaf.mid(tag.size() + 1);
        return result;
    }
};

}  // namespace

TEST_F(Xml1120SchCJ, TheMarinasSchedulesOf2023)
{
    const QStringList expectedC = {
        u"DomCorpBelow20OwnDivRcvdAmt=18000"_s,
        u"DomCorpBelow20OwnDeductionAmt=9000"_s,
        u"DomCorp20OrMoreOwnDivRcvdAmt=12000"_s,
        u"DomCorp20OrMoreOwnDeductionAmt=7800"_s,
        u"DivRcvdLimitationAmt=30000"_s,
        u"DivRcvdDedLimitationAmt=16800"_s,
        u"TotDividendsInclusionsRcvdAmt=30000"_s,
        u"TotalSpecialDeductionsAmt=16800"_s,
    };
    const QStringList expectedJ = {
        u"IncomeTaxAmt=168104"_s,
        u"IncmTxBaseErosionTxCAMTSumAmt=168104"_s,
        u"TaxLessCreditsAmt=168104"_s,
        u"TotalTaxAmt=168104"_s,
        u"PriorYearOverpaymentCreditAmt=12000"_s,
        u"EstimatedTaxPaymentsAmt=160000"_s,
        u"BalanceAmt=172000"_s,
        u"TotalPaymentsAmt=172000"_s,
        u"TotalPaymentsAndCreditsAmt=172000"_s,
    };
    EXPECT_EQ(Schedule(u"IRS1120ScheduleC"_s, 2023).join(u'\n').toStdString(), expectedC.join(u'\n').toStdString());
    EXPECT_EQ(Schedule(u"IRS1120ScheduleJ"_s, 2023).join(u'\n').toStdString(), expectedJ.join(u'\n').toStdString());
}

TEST_F(Xml1120SchCJ, EveryElementIsOneTheIrsReadsAndOfItsType)
{
    // Every element of both schedules holds something.
    for (TCalcElement* TDmCClc::*e :
         {&TDmCClc::cePg2CDom70Div, &TDmCClc::cePg2CDom70Ded, &TDmCClc::cePg2CDom80Div, &TDmCClc::cePg2CDom80Ded,
          &TDmCClc::cePg2CDebtFinanceDiv, &TDmCClc::cePg2CDebtFinanceDed, &TDmCClc::cePg2CPreferredDiv,
          &TDmCClc::cePg2CPreferredDed, &TDmCClc::cePg2CPrefMoreDiv, &TDmCClc::cePg2CPrefMoreDed,
          &TDmCClc::cePg2CFor70Div, &TDmCClc::cePg2CFor70Ded, &TDmCClc::cePg2CFor80Div, &TDmCClc::cePg2CFor80Ded,
          &TDmCClc::cePg2CForSubsidDiv, &TDmCClc::cePg2CForSubsidDed, &TDmCClc::ceDIVSpecLimitUsed,
          &TDmCClc::cePg2CDedSubtot, &TDmCClc::cePg2C1958Div, &TDmCClc::cePg2C1958Ded, &TDmCClc::cePg2CFSCDiv,
          &TDmCClc::cePg2CFSCDed, &TDmCClc::cePg2CAffGrpDiv, &TDmCClc::cePg2CAffGrpDed, &TDmCClc::cePg2CFrgn10perDiv,
          &TDmCClc::cePg2CFrgn10perDed, &TDmCClc::cePg2COthForDiv, &TDmCClc::cePg2CSubpartFDiv,
          &TDmCClc::cePg2CSubpartFDed, &TDmCClc::cePg2CSubpartFHybrid, &TDmCClc::cePg2CSubpartFOther,
          &TDmCClc::cePg2CGILTI, &TDmCClc::cePg2CForGrossUp, &TDmCClc::cePg2CDISC, &TDmCClc::cePg2COthDiv,
          &TDmCClc::cePg2CUtilitiesDed, &TDmCClc::cePg2CSec250, &TDmCClc::cePg2CTotDiv, &TDmCClc::cePg2CDedTot,
          &TDmCClc::cePg3JTax, &TDmCClc::ceSchJ8991Ovr, &TDmCClc::ceSchJ4626Part2, &TDmCClc::cePg3JSubtot,
          &TDmCClc::ceSchJ1118, &TDmCClc::cePg38834, &TDmCClc::cePg3JBusCred, &TDmCClc::cePg3JPriorMinTax,
          &TDmCClc::cePg3JZoneCred, &TDmCClc::cePg3JTotCred, &TDmCClc::cePg3JTaxAfterCred, &TDmCClc::cePg3JPHCoTax,
          &TDmCClc::cePg3J4255, &TDmCClc::cePg3J8611, &TDmCClc::ceSchJ8697, &TDmCClc::ceSchJ8866,
          &TDmCClc::cePg3J8902, &TDmCClc::ceSchJSec453A, &TDmCClc::ceSchJSec453, &TDmCClc::cePg3JOther,
          &TDmCClc::cePg3JRecapTax, &TDmCClc::cePg3JTotTax, &TDmCClc::cePg1PriorOverpayment, &TDmCClc::cePg1EstTax,
          &TDmCClc::cePg1PriorRefund, &TDmCClc::cePg1PaymentsSubtot, &TDmCClc::cePg17004Tax, &TDmCClc::ceSchJWH,
          &TDmCClc::ceSchJPayments, &TDmCClc::cePg1UndisCGs, &TDmCClc::cePg1FuelCredit,
          &TDmCClc::ceSchJOthRefundable, &TDmCClc::ceSchJRefundable, &TDmCClc::ceSchJ3800Pymt,
          &TDmCClc::cePg1Payments, &TDmCClc::ceSchJ1120LTax, &TDmCClc::ceSchJSec1291Tax, &TDmCClc::ceSchJ8978Tax,
          &TDmCClc::ceSchJSec197Tax, &TDmCClc::ceSchJ4255Ch1Tax, &TDmCClc::ceSchJOthCh1Tax, &TDmCClc::ceSchJIncomeTax,
          &TDmCClc::ceSchJ8978Cred, &TDmCClc::ceSchJTaxBeforeDeferred, &TDmCClc::ceSchJQEFDeferred,
          &TDmCClc::ceSchJLIFODeferred, &TDmCClc::ceSchJCh3Withheld})
        (C.*e)->SetText(u"1234"_s);
    C.cePg3JCtrlGrp->SetText(u"Y"_s);
    for (int year : {2022, 2023, 2024}) {
        SCOPED_TRACE(year);
        const QByteArray xml = Bed.Xml({u"IRS1120ScheduleO"_s, u"IRS3800"_s}, year);
        // The names of 2022 are older than the stylesheets; each later year
        // is judged by its own.
        if (year >= 2023) {
            EXPECT_EQ(Xml1120FormUnknownPaths(xml, u"IRS1120"_s, year).join(u'\n').toStdString(), "");
        }
        EXPECT_EQ(Xml1120FormTypeErrors(xml, u"IRS1120"_s).join(u'\n').toStdString(), "");
    }
}

TEST_F(Xml1120SchCJ, WrittenOnlyWhenTheyHoldSomething)
{
    struct Case {
        const char* Why;
        std::function<void()> Enter;
        bool C, J;
    };
    const auto clear = [&] {
        for (TCalcElement* e : {C.cePg2CTotDiv, C.cePg2CDedTot, C.cePg3J8611, C.ceSchJ8697, C.ceSchJ8866,
                                C.cePg3J8902, C.cePg3JOther, C.cePg3JSubtot, C.cePg3JTotCred, C.cePg3JPHCoTax,
                                C.cePg3JPHTax, C.cePg3JRecapTax, C.cePg1Payments, C.cePg3JCtrlGrp,
                                C.cePg1PersServiceCorp})
            e->SetText({});
    };
    const Case cases[] = {
        {"nothing", [] {}, false, false},
        {"dividends", [&] { Set({{C.cePg2CTotDiv, u"10"}}); }, true, false},
        {"a special deduction alone", [&] { Set({{C.cePg2CDedTot, u"-5"}}); }, true, false},
        {"a controlled group", [&] { Set({{C.cePg3JCtrlGrp, u"Y"}}); }, false, true},
        {"a personal service corporation", [&] { Set({{C.cePg1PersServiceCorp, u"Y"}}); }, false, true},
        {"payments", [&] { Set({{C.cePg1Payments, u"1"}}); }, false, true},
        {"a negative total of credits", [&] { Set({{C.cePg3JTotCred, u"-1"}}); }, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Why);
        clear();
        k.Enter();
        const QByteArray xml = Bed.Xml({}, 2023);
        EXPECT_EQ(xml.contains("<IRS1120ScheduleC>"), k.C);
        EXPECT_EQ(xml.contains("<IRS1120ScheduleJ>"), k.J);
    }
}

// Line 9: column (a) adds lines 1 to 8 whatever the limitation; column (c)
// holds the deductions as the limitation the return figured on taxable
// income, or the preparer's in its place, leaves them.
TEST_F(Xml1120SchCJ, Line9AddsColumnAAndLimitsColumnC)
{
    const struct {
        const char16_t* Override;
        QString Deduction;
    } cases[] = {{u"", u"52000"_s}, {u"60000", u"60000"_s}, {u"90000", u"65000"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Override).toStdString());
        Set({{C.cePg2CDom70Div, u""}, {C.cePg2CDom80Div, u"100000"}, {C.ceDIVSpecLimit, c.Override}});
        C.Calc1120SchC();
        C.cePg1BeforeNetOpLoss->SetText(u"80000"_s);
        C.LimitDividendsReceived();
        for (const int year : {2023, 2024, 2025}) {
            const QStringList leaves = Schedule(u"IRS1120ScheduleC"_s, year);
            EXPECT_TRUE(leaves.contains(u"DivRcvdLimitationAmt=100000"_s)) << year << leaves.join(u' ').toStdString();
            EXPECT_TRUE(leaves.contains(u"DivRcvdDedLimitationAmt="_s + c.Deduction))
                << year << leaves.join(u' ').toStdString();
        }
    }
}

TEST_F(Xml1120SchCJ, ElementsFollowTheReturnYear)
{
    Set({{C.cePg2CTotDiv, u"100"}, {C.cePg2CSec965aDiv, u"11"}, {C.cePg3JAltMin, u"21"}, {C.ceSchJ8991Ovr, u"22"},
         {C.cePg3JSubtot, u"23"}, {C.ceSchJSec453A, u"31"}, {C.ceSchJSec453, u"32"}, {C.ceSchJ965BPaidOvr, u"41"},
         {C.ceSchJ3800Pymt, u"42"}, {C.cePg3JCtrlGrp, u"Y"}, {C.ceSchJ4626Part2, u"43"}, {C.cePg3JTax, u"1000"},
         {C.cePg3J4255, u"44"}, {C.cePg3JTotTax, u"45"}, {C.cePg1PaymentsSubtot, u"46"},
         {C.ceSchJTaxBeforeDeferred, u"47"}, {C.ceSchJIncomeTax, u"1022"}, {C.ceSchJ1120LTax, u"51"},
         {C.ceSchJSec1291Tax, u"52"}, {C.ceSchJ8978Tax, u"53"}, {C.ceSchJSec197Tax, u"54"},
         {C.ceSchJ4255Ch1Tax, u"55"}, {C.ceSchJOthCh1Tax, u"56"}, {C.ceSchJ8978Cred, u"57"},
         {C.ceSchJQEFDeferred, u"58"}, {C.ceSchJLIFODeferred, u"59"}, {C.ceSchJCh3Withheld, u"60"}});
    // The lines the 2024 form added, under their names of 2024.
    const QStringList lines2024 = {
        u"J:Form1120LTaxAmt=51"_s,          u"J:Section1291Amt=52"_s,      u"J:Form8978Amt=53"_s,
        u"J:Section197Amt=54"_s,            u"J:TotalChapter1TaxAmt=55"_s, u"J:OtherChapter1TaxAmt=56"_s,
        u"J:Form8978AdjustmentCrAmt=57"_s,  u"J:DefrdTaxCorpUndistrEarnQEFAmt=58"_s,
        u"J:DefrdLIFORcptrTaxAmt=59"_s,     u"J:TaxWithheldChapter3Or4CrAmt=60"_s};
    struct Case {
        int Year;
        QStringList Written, NotWritten;
    };
    const Case cases[] = {
        {2020,
         {u"C:Section965aInclusionRcvdAmt=11"_s, u"J:BaseErosionMinimumTaxAmt=21"_s,
          u"J:IncomeTaxPlusBaseErosionTaxAmt=23"_s, u"J:InterestTaxDueSection453Amt=31"_s,
          u"J:NetSection965TaxLiabilityAmt=41"_s, u"J:MemberOfControlledGroupInd=X"_s},
         {u"J:ElectivePaymentAmt=42"_s, u"J:CorpAlternativeMinimumTaxAmt=43"_s}},
        {2022,
         {u"J:BaseErosionMinimumTaxAmt=21"_s, u"J:InterestTaxDueSection453Amt=31"_s,
          u"J:MemberOfControlledGroupInd=X"_s},
         {u"C:Section965aInclusionRcvdAmt=11"_s, u"J:NetSection965TaxLiabilityAmt=41"_s,
          u"J:InterestTaxDueSection453AcAmt=31"_s, u"J:IncmTxBaseErosionTxCAMTSumAmt=23"_s}},
        {2023,
         {u"J:BaseErosionMinimumTaxAmt=22"_s, u"J:CorpAlternativeMinimumTaxAmt=43"_s,
          u"J:IncmTxBaseErosionTxCAMTSumAmt=23"_s, u"J:InterestTaxDueSection453AcAmt=31"_s,
          u"J:InterestTaxDueSection453IAmt=32"_s, u"J:ElectivePaymentAmt=42"_s, u"J:BalanceAmt=46"_s,
          u"J:TotalIncreaseInTaxAmt=44"_s},
         QStringList{u"J:MemberOfControlledGroupInd=X"_s, u"J:InterestTaxDueSection453Amt=31"_s,
                     u"J:IncomeTaxPlusBaseErosionTaxAmt=23"_s, u"J:TotalIncomeTaxAmt=1022"_s,
                     u"J:TotalNonChapter1TaxAmt=44"_s, u"J:TotTaxBeforeDefrdTaxesAmt=47"_s} +
             lines2024},
        {2024,
         QStringList{u"J:BaseErosionMinimumTaxAmt=22"_s, u"J:TotalIncomeTaxAmt=1022"_s,
                     u"J:CorpAlternativeMinimumTaxAmt=43"_s, u"J:IncmTxBaseErosionTxCAMTSumAmt=23"_s,
                     u"J:TotalNonChapter1TaxAmt=44"_s, u"J:TotTaxBeforeDefrdTaxesAmt=47"_s, u"J:TotalTaxAmt=45"_s,
                     u"J:ElectivePaymentAmt=42"_s} +
             lines2024,
         {u"J:BalanceAmt=46"_s, u"J:TotalIncreaseInTaxAmt=44"_s, u"J:MemberOfControlledGroupInd=X"_s}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Year);
        QStringList both;
        for (const QString& leaf : Schedule(u"IRS1120ScheduleC"_s, k.Year))
            both << u"C:"_s + leaf;
        for (const QString& leaf : Schedule(u"IRS1120ScheduleJ"_s, k.Year))
            both << u"J:"_s + leaf;
        for (const QString& leaf : k.Written)
            EXPECT_TRUE(both.contains(leaf)) << leaf.toStdString();
        for (const QString& leaf : k.NotWritten)
            EXPECT_FALSE(both.contains(leaf)) << leaf.toStdString();
    }
}

TEST_F(Xml1120SchCJ, ReferencesToTheFormsBehindTheLines)
{
    Set({{C.ceSchJ1118, u"70"}, {C.cePg3JBusCred, u"80"}, {C.cePg3JTotCred, u"150"}});
    const QByteArray xml = Bed.Xml({u"IRS1118"_s, u"IRS1118"_s, u"IRS3800"_s}, 2023);
    EXPECT_TRUE(xml.contains("<ForeignTaxCreditAmt referenceDocumentId=\"RetDoc2 RetDoc3\">70<")) << xml.constData();
    EXPECT_TRUE(xml.contains("<CYGenBusinessCreditAllowedAmt referenceDocumentId=\"RetDoc4\">80<"))
        << xml.constData();
}

TEST_F(Xml1120SchCJ, Checks)
{
    const auto clear = [&] {
        for (TCalcElement* e : {C.cePg2CSubpartFDiv, C.cePg2CSubpartFHybrid, C.cePg2CSubpartFOther, C.cePg3JCtrlGrp,
                                C.cePg3JAltMin, C.ceSchJ8991Ovr, C.ceSchJ1118, C.cePg38834, C.cePg3JBusCred,
                                C.cePg3JPriorMinTax, C.cePg3JZoneCred, C.cePg3JPHTax, C.cePg3JPHCoTax, C.cePg3J4255,
                                C.cePg3J8611, C.cePg3J8697Ovr, C.ceSchJ8697, C.cePg3J8866Ovr, C.ceSchJ8866,
                                C.ceSchJWH, C.cePg1UndisCGs, C.cePg1FuelCredit, C.ceSchJ965BPaidOvr})
            e->SetText({});
        Dm2439->ce2439Credit->SetText({});
    };
    struct Case {
        const char* Why;
        std::function<void()> Enter;
        QStringList Attached;
        int Year;
        bool ScheduleC;  // else J
        QStringList Expected;
    };
    const Case cases[] = {
        {"subpart F income, 2021", [&] { Set({{C.cePg2CSubpartFHybrid, u"5"}}); }, {}, 2021, true,
         {u"InputPg2 SEdit33: Cannot efile this return because Form 5471 is required when Schedule C, line 16a, 16b, or 16c has a "
          "non-zero value"_s}},
        {"subpart F income, 2022", [&] { Set({{C.cePg2CSubpartFHybrid, u"5"}}); }, {}, 2022, true, {}},
        {"a controlled group without Schedule O, 2022", [&] { Set({{C.cePg3JCtrlGrp, u"Y"}}); }, {}, 2022, false,
         {u"InputSchJ cbCtrlGrp: If Schedule J, line 1 is checked then Schedule O must be attached"_s}},
        {"a controlled group, 2023", [&] { Set({{C.cePg3JCtrlGrp, u"Y"}}); }, {}, 2023, false, {}},
        {"base erosion tax, 2022", [&] { Set({{C.cePg3JAltMin, u"9"}}); }, {}, 2022, false,
         {u"InputSchJ SEdit16: If Schedule J, line 3 is non-zero then Form 8991 must be attached. PARVEN does not support Form 8991"_s}},
        {"base erosion tax, 2023", [&] { Set({{C.ceSchJ8991Ovr, u"9"}}); }, {}, 2023, false,
         {u"InputSchJ SEdit16: If Schedule J, line 2 is non-zero then Form 8991 must be attached. PARVEN does not support Form 8991"_s}},
        {"base erosion tax, 2024", [&] { Set({{C.ceSchJ8991Ovr, u"9"}}); }, {}, 2024, false,
         {u"InputSchJ SEdit16: If Schedule J, line 1f is non-zero then Form 8991 must be attached. PARVEN does not support Form 8991"_s}},
        {"a foreign tax credit with Form 1118, 2022", [&] { Set({{C.ceSchJ1118, u"9"}}); }, {u"IRS1118"_s}, 2022,
         false,
         {u"InputSchJ SEdit6: Cannot efile this return because Form 1118 is required when Schedule J, line 5a is non-zero"_s}},
        {"a foreign tax credit with Form 1118, 2023", [&] { Set({{C.ceSchJ1118, u"9"}}); }, {u"IRS1118"_s}, 2023,
         false, {}},
        {"a business credit without Form 3800", [&] { Set({{C.cePg3JBusCred, u"-9"}}); }, {}, 2023, false,
         {u"InputSchJ SEdit3: If Schedule J, line 5c is non-zero then Form 3800 must be attached"_s}},
        {"personal holding company tax overridden", [&] { Set({{C.cePg3JPHTax, u"9"}, {C.cePg3JPHCoTax, u"9"}}); },
         {u"IRS1120SchedulePH"_s}, 2023, false,
         {u"InputSchJ SEdit34: If Schedule J, line 8 is non-zero then Schedule PH must be attached (and cannot be overridden)"_s}},
        {"Form 8697 overridden and missing", [&] { Set({{C.cePg3J8697Ovr, u"9"}, {C.ceSchJ8697, u"9"}}); }, {},
         2023, false,
         {u"InputSchJ sedit28: Form 8697 must be in the return, and not overridden when there is an amount on Schedule J, line 9c"_s}},
        {"Form 8697 missing", [&] { Set({{C.ceSchJ8697, u"9"}}); }, {}, 2023, false,
         {u"InputSchJ sedit28: When there is an amount on Schedule J, line 9c, Form 8697 must be in the return"_s}},
        {"credits without their forms",
         [&] {
             Set({{C.cePg38834, u"1"}, {C.cePg3JPriorMinTax, u"2"}, {C.cePg3JZoneCred, u"3"}, {C.cePg3J4255, u"4"},
                  {C.cePg3J8611, u"5"}});
         },
         {}, 2023, false,
         {u"InputSchJ SEdit7: If Schedule J, line 5b is greater than -0- then Form 5735 or Form 8834 must be "
          "attached"_s,
          u"InputSchJ SEdit10: If Schedule J, line 5d is non-zero then Form 8827 must be attached"_s,
          u"InputSchJ SEdit18: Cannot efile this return because Form 8912 is required when Schedule J, line 5e has "
          "a non-zero value"_s,
          u"InputSchJ SEdit15: If Schedule J, line 9a includes amounts from the 4255 then Form 4255 must be "
          "attached"_s,
          u"InputSchJ SEdit26: Cannot efile this return because Form 8611 is required when Schedule J, line 9b is "
          "checked"_s}},
        {"Form 8866 overridden", [&] { Set({{C.cePg3J8866Ovr, u"-9"}, {C.ceSchJ8866, u"9"}}); }, {}, 2023, false,
         {u"InputSchJ SEdit32: Form 8866 must be in the return, and not overridden when there is an amount on "
          "Schedule J, line 9d"_s}},
        {"Form 8866 missing", [&] { Set({{C.ceSchJ8866, u"9"}}); }, {}, 2023, false,
         {u"InputSchJ sedit32: When there is an amount on Schedule J, line 9d, Form 8866 must be in the return"_s}},
        {"Form 8866 in the return", [&] { Set({{C.ceSchJ8866, u"9"}}); }, {u"IRS8866"_s}, 2023, false, {}},
        {"withholding of 499", [&] { Set({{C.ceSchJWH, u"499"}}); }, {}, 2023, false, {}},
        {"withholding of 500 without the 1099s", [&] { Set({{C.ceSchJWH, u"500"}}); }, {}, 2023, false,
         {u"InputSchJ SEdit25: When Schedule J, line 18, withholding is greater than or equal to $500, a pdf attachment with a "
          "description of \"1099\" is required to be attached to the return"_s}},
        {"undistributed gains without Form 2439", [&] { Set({{C.cePg1UndisCGs, u"300"}}); }, {}, 2023, false,
         {u"InputSchJ ed2439: Form 2439 must be attached when Schedule J, line 20a is non-zero"_s}},
        {"undistributed gains that differ from Form 2439",
         [&] { Set({{C.cePg1UndisCGs, u"300"}, {Dm2439->ce2439Credit, u"250"}}); }, {u"IRS2439"_s}, 2023, false,
         {u"InputSchJ ed2439: Schedule J, line 20a must be equal to the sum of all 2439s, line 2 (and must not be overridden)"_s}},
        {"undistributed gains as on Form 2439",
         [&] { Set({{C.cePg1UndisCGs, u"300"}, {Dm2439->ce2439Credit, u"300"}}); }, {u"IRS2439"_s}, 2023, false,
         {}},
        {"a fuel credit without Form 4136", [&] { Set({{C.cePg1FuelCredit, u"-7"}}); }, {}, 2024, false,
         {u"InputSchJ SEdit8: If Schedule J, line 20b is non-zero then Form 4136 must be attached"_s}},
        {"a fuel credit with Form 4136", [&] { Set({{C.cePg1FuelCredit, u"7"}}); }, {u"IRS4136"_s}, 2024, false,
         {}},
        {"a section 965 liability paid, 2020", [&] { Set({{C.ceSchJ965BPaidOvr, u"1"}}); }, {}, 2020, false,
         {u"InputSchJ SEdit14: Cannot efile this return because Form 965-B is required when Schedule J, line 22 "
          "has a value. PARVEN does not support Form 965-B."_s}},
        {"a negative section 965 amount, 2020", [&] { Set({{C.ceSchJ965BPaidOvr, u"-1"}}); }, {}, 2020, false,
         {}},
        {"a section 965 amount left from an older year, 2021", [&] { Set({{C.ceSchJ965BPaidOvr, u"1"}}); }, {},
         2021, false, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Why);
        clear();
        k.Enter();
        // A section not needed is not listed: check it through a return that
        // needs it.
        Set({{C.cePg2CTotDiv, u"1"}, {C.cePg1Payments, u"1"}});
        const QStringList found = k.ScheduleC ? Bed.Problems<TIRS1120SchC>(k.Attached, k.Year)
                                              : Bed.Problems<TIRS1120SchJ>(k.Attached, k.Year);
        EXPECT_EQ(found.join(u'\n').toStdString(), k.Expected.join(u'\n').toStdString());
    }
}
