// The side forms a 990-T (and a 1120) sends with the return: Schedules D and
// I of Form 1041, Forms 1116, 4952, 6765, 8941 and 8995. For each year the
// writer serves, every leaf goes out under a path the IRS's display
// stylesheet of that year reads, each figure on the element of its line,
// and Form 6765 as its 2022 schema takes it.

#include "host/fedforms/efile/FedXmlForms.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/IrsSchema_fixture.h"
#include "host/app/efile/XmlLeaves_fixture.h"
#include "host/fedforms/Dm4952calc.h"
#include "host/fedforms/Dm6765.h"
#include "host/fedforms/Dm8801.h"
#include "host/fedforms/Dm8941.h"
#include "host/fedforms/DmSchD.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/Form1116List_fixture.h"
#include "host/fedforms/efile/FedReturn_fixture.h"
#include "host/fedforms/efile/SideFormPaths_fixture.h"
#include "host/runtime/calc/CalcElement.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The return years the 990-T's writers serve.
constexpr int kSideYears[] = {2020, 2021, 2022, 2023, 2024, 2025};

// The modules the seven forms read, empty, and the Form 8949 record.
struct TSideModules {
    TDmSchD SchD;
    TDm1041SchI SchI;
    TDm1116 F1116;
    TDm8801 F8801;
    TDm6765 F6765;
    TDm8941 F8941;
    TDm4952 F4952;
    TDm8995 F8995;
    TDm8949 F8949;

    // The sales as the Form 8949 record keeps them: description, box,
    // proceeds, cost.
    void Sales(const QList<QStringList>& rows)
    {
        QJsonArray array;
        for (const QStringList& row : rows)
            array.append(QJsonArray::fromStringList(row));
        F8949.io8949->OtherMembers()[u"table"_s] = QJsonObject{
            {u"columns"_s, QJsonArray{u"Description"_s, u"Box"_s, u"SalesPrice"_s, u"Cost"_s}}, {u"rows"_s, array}};
    }
};

// The return of the year with the one form, its data object's text given.
template <class T>
QByteArray SideXml(const QString& tag, int year, const QString& object = {})
{
    TFedReturn r([&](TFedReturn& ret) {
        ret.SetupSection<T>(tag, tag,
                            object.isEmpty() ? std::unique_ptr<TxmlFreeMe>() : std::make_unique<TxmlFreeMe>(object));
    });
    r.SetReturnYear(year);
    return r.GenXmlBytes();
}

// The form's first document against the IRS's 2022 schema of the form (a
// path under the package); nothing when the package is not there.
QStringList SideSchemaErrors(const QByteArray& xml, const QString& tag, const QString& xsd)
{
    const QString folder = IrsSchemaFolder();
    if (folder.isEmpty())
        return {};
    const QString form = QString::fromUtf8(xml).section(u'<' + tag + u' ', 1, 1).section(u"</"_s + tag + u'>', 0, 0);
    if (form.isEmpty())
        return {u"no "_s + tag};
    const QString document = u'<' + tag + u" xmlns=\"http://www.irs.gov/efile\" "_s + form + u"</"_s + tag + u'>';
    return XsdErrors(document.toUtf8(), folder + u'/' + xsd);
}

QString Joined(const QStringList& lines) { return lines.join(u'\n'); }

// For each year served: the form's leaves are the lines expected, every one
// on a path that year's stylesheet reads, and the form is valid against its
// 2022 schema where one is given.
template <class T>
void ExpectEachYear(const QString& tag, const QStringList& expected, const QString& object = {},
                    const QString& xsd = {})
{
    for (const int year : kSideYears) {
        SCOPED_TRACE(year);
        const QByteArray xml = SideXml<T>(tag, year, object);
        const QStringList leaves = XmlLeavesOf(xml, tag);
        EXPECT_EQ(leaves, expected) << Joined(leaves).toStdString();
        EXPECT_EQ(SideFormUnknownPaths(xml, tag, year), QStringList());
        if (!xsd.isEmpty())
            EXPECT_EQ(SideSchemaErrors(xml, tag, xsd), QStringList()) << xml.constData();
    }
}

}  // namespace

// Schedule D: lines 1a and 8a and the sales by their Form 8949 box, lines 4
// to 16, Part III in the trust's and the total column, each figure on its
// line; the 28 % rate gain puts the tax on the instructions' worksheet, so
// Part V stays blank.
TEST(FedXmlSideForms, Schedule1041DGoesOutLineByLineUnderEachYearsNames)
{
    TSideModules m;
    TDmSchD& d = m.SchD;
    m.Sales({{u"100 sh Alder"_s, u"A"_s, u"5000"_s, u"4000"_s}, {u"Lot 7"_s, u"D"_s, u"9000"_s, u"7000"_s}});
    d.ce1041D1aProceeds->SetText(u"2500"_s);
    d.ce1041D1aCost->SetText(u"2000"_s);
    d.ce1041D8aProceeds->SetText(u"4000"_s);
    d.ce1041D8aCost->SetText(u"3000"_s);
    d.ce1041D6252ST->SetText(u"150"_s);
    d.ce1041DSTK1->SetText(u"-300"_s);
    d.ce1041DSTCarryover->SetText(u"1200"_s);
    d.ce1041D6252LT->SetText(u"250"_s);
    d.ce1041DLTK1->SetText(u"4000"_s);
    d.ce1041DCapGainDist->SetText(u"900"_s);
    d.ce1041D4797->SetText(u"600"_s);
    d.ce1041DLTCarryover->SetText(u"500"_s);
    d.ce1041DUnrecap1250->SetText(u"800"_s);
    d.ce1041D28Rate->SetText(u"700"_s);
    d.Calc1041D();
    QStringList partIII;
    for (const QString& column : {u"EstateOrTrustCapGainOrLossGrp/"_s, u"TotalCapitalGainOrLossGrp/"_s})
        partIII << column + u"NetSTCapitalGainOrLossAmt=150"_s
                << column + u"NetLongTermGainOrLossGrp/TotalForYearAmt=8250"_s
                << column + u"NetLongTermGainOrLossGrp/UnrecapturedSection1250GainAmt=800"_s
                << column + u"NetLongTermGainOrLossGrp/Collectibles28PercentGainAmt=700"_s
                << column + u"TotalNetGainOrLossAmt=8400"_s;
    const QStringList expected =
        QStringList{u"TotalSTCGL1099BBssRptNoAdjGrp/TotalProceedsSalesPriceAmt=2500"_s,
                    u"TotalSTCGL1099BBssRptNoAdjGrp/TotalCostOrOtherBasisAmt=2000"_s,
                    u"TotalSTCGL1099BBssRptNoAdjGrp/TotalGainOrLossAmt=500"_s,
                    u"TotalSTCGL1099BShowsBasisGrp/TotalProceedsSalesPriceAmt=5000"_s,
                    u"TotalSTCGL1099BShowsBasisGrp/TotalCostOrOtherBasisAmt=4000"_s,
                    u"TotalSTCGL1099BShowsBasisGrp/TotalGainOrLossAmt=1000"_s,
                    u"STGainOrLossFromFormsAmt=150"_s,
                    u"NetSTGainOrLossFromSchK1Amt=-300"_s,
                    u"STCapitalLossCarryoverAmt=1200"_s,
                    u"NetSTCapitalGainOrLossAmt=150"_s,
                    u"TotalLTCGL1099BBssRptNoAdjGrp/TotalProceedsSalesPriceAmt=4000"_s,
                    u"TotalLTCGL1099BBssRptNoAdjGrp/TotalCostOrOtherBasisAmt=3000"_s,
                    u"TotalLTCGL1099BBssRptNoAdjGrp/TotalGainOrLossAmt=1000"_s,
                    u"TotalLTCGL1099BShowsBasisGrp/TotalProceedsSalesPriceAmt=9000"_s,
                    u"TotalLTCGL1099BShowsBasisGrp/TotalCostOrOtherBasisAmt=7000"_s,
                    u"TotalLTCGL1099BShowsBasisGrp/TotalGainOrLossAmt=2000"_s,
                    u"LTGainOrLossFromFormsAmt=250"_s,
                    u"NetLTGainOrLossFromSchK1Amt=4000"_s,
                    u"CapitalGainDistributionsAmt=900"_s,
                    u"Form4797GainOrLossAmt=600"_s,
                    u"LTCapitalLossCarryoverAmt=500"_s,
                    u"NetLTCapitalGainOrLossAmt=8250"_s} +
        partIII;
    ExpectEachYear<TIRS1041SchD>(u"IRS1041ScheduleD"_s, expected);
}

// Where Part V figures the tax, its lines 21 to 27 and 45 go out as the
// module figures them; a net loss goes out as Part IV's limitation.
TEST(FedXmlSideForms, Schedule1041DWritesPartVWhereTheTaxIsFiguredThereAndPartIV)
{
    for (const int year : kSideYears) {
        SCOPED_TRACE(year);
        TSideModules m;
        TDmSchD& d = m.SchD;
        d.ce1041DLTK1->SetText(u"7000"_s);
        d.ce1041DTaxableIncome->SetText(u"20000"_s);
        d.ce1041DQualDiv->SetText(u"1500"_s);
        d.Calc1041D();
        d.Calc1041DTaxWorksheet(year, [year](qint64 income) { return TDmSchD::TrustTaxOn(income, year).value_or(0); },
                                {});
        ASSERT_EQ(d.ce1041DTaxMethod->Text(), u"D"_s);
        const QByteArray xml = SideXml<TIRS1041SchD>(u"IRS1041ScheduleD"_s, year);
        const QStringList leaves = XmlLeavesOf(xml, u"IRS1041ScheduleD"_s);
        const QStringList partV = leaves.mid(leaves.indexOf(u"TaxableIncomeAmt=20000"_s));
        EXPECT_EQ(partV, (QStringList{u"TaxableIncomeAmt=20000"_s, u"SmallerGainAmt=7000"_s,
                                      u"QlfyDividendsEstateTrustAmt=1500"_s, u"GainPlusDividendsAmt=8500"_s,
                                      u"InvestmentIncomeElectionAmt=0"_s, u"GainLessIncludedAmt=8500"_s,
                                      u"TaxableIncomeLessGainAmt=11500"_s, u"TaxAmt="_s + d.ce1041DTaxWS->Text()}))
            << Joined(leaves).toStdString();
        EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS1041ScheduleD"_s, year), QStringList());
    }
    TSideModules m;
    m.SchD.ce1041DSTCarryover->SetText(u"9000"_s);
    m.SchD.Calc1041D();
    const QByteArray xml = SideXml<TIRS1041SchD>(u"IRS1041ScheduleD"_s, 2024);
    EXPECT_TRUE(XmlLeavesOf(xml, u"IRS1041ScheduleD"_s).contains(u"CapitalLossLimitationAmt=3000"_s))
        << xml.constData();
    EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS1041ScheduleD"_s, 2024), QStringList());
}

// Sales that no line of the IRS's takes stop the return on the Schedule D
// screen: a part's sales entered as one total (as files of earlier versions
// keep them), and a Form 8949 sale that names no box.
TEST(FedXmlSideForms, Schedule1041DRefusesSalesTheIrsTakesOnNoLine)
{
    const struct {
        const char* Why;
        const char16_t* OneTotal;
        QStringList Sale;  // description, box, proceeds, cost
        QString Problem;
    } cases[] = {
        {"one total", u"3000", {}, u"Schedule D, lines 8a through 10: the sales and exchanges entered as one total "
                                   "(3000) must be listed on Form 8949 by the box they were reported in, or entered "
                                   "as line 8a: the IRS takes them by box"_s},
        {"a sale without its box", u"", {u"Lot 7"_s, QString(), u"9000"_s, u"6000"_s},
         u"Form 8949, \"Lot 7\": the sale names no box of the form (A, B or C short-term, D, E or F long-term): the "
         "IRS takes the sales by box"_s},
        {"a sale with its box", u"", {u"Lot 7"_s, u"D"_s, u"9000"_s, u"6000"_s}, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        TSideModules m;
        m.SchD.ce1041DLTGain->SetText(QString::fromUtf16(c.OneTotal));
        if (!c.Sale.isEmpty())
            m.Sales({c.Sale});
        m.SchD.Calc1041D();
        TFedReturn r([](TFedReturn& ret) { ret.SetupSection<TIRS1041SchD>(u"IRS1041ScheduleD"_s, u"D"_s); });
        r.RegenList();
        ASSERT_EQ(r.FormListCount(), 1);
        r.Errors().SetScreen(u"General information screen"_s);
        EXPECT_EQ(r.FormListItem(0)->CheckForErrors(), !c.Problem.isEmpty());
        QStringList found, screens;
        for (const TErrorItem& item : r.Errors().Items()) {
            found << item.Message;
            screens << item.Screen;
        }
        EXPECT_EQ(found, c.Problem.isEmpty() ? QStringList() : QStringList{c.Problem});
        EXPECT_EQ(screens, c.Problem.isEmpty() ? QStringList() : QStringList{u"Schedule D screen"_s});
    }
}

// Schedule I: lines 1, 3 and 7 and Part III, line 1's override in its place.
TEST(FedXmlSideForms, Schedule1041IGoesOutLineByLineUnderEachYearsNames)
{
    TSideModules m;
    TDm1041SchI& i = m.SchI;
    i.ce1041SchIAdjTotalInc->SetText(u"50000"_s);
    i.ce1041SchIAdjTotalIncOvr->SetText(u"48000"_s);
    i.ce1041SchITaxes->SetText(u"1200"_s);
    i.ce1041SchIExemptInt->SetText(u"300"_s);
    i.ce1041SchITentMinTax->SetText(u"9000"_s);
    i.ce1041SchIRegTax->SetText(u"7000"_s);
    i.ce1041SchIForTaxCred->SetText(u"500"_s);
    i.ce1041SchIAMT->SetText(u"2500"_s);
    i.Calc1041SchI({});
    ExpectEachYear<TIRS1041SchI>(u"IRS1041ScheduleI"_s,
                                 {u"AdjustedTotalIncomeAmt=48000"_s, u"TaxesAmt=1200"_s,
                                  u"ExemptPrivateActivityBondsAmt=300"_s, u"TentativeAlternativeMinTaxAmt=9000"_s,
                                  u"AdjustedRegularTaxAmt=6500"_s, u"AlternativeMinimumTaxAmt=2500"_s});
}

// Form 1116's Part III as the module figures it: the limitation on lines 21
// and 23, the fraction of line 19 as a decimal, the credit on 24, 33 and 35.
TEST(FedXmlSideForms, Form1116GoesOutLineByLineUnderEachYearsNames)
{
    TSideModules m;
    TDm1116& f = m.F1116;
    const int form = f.so1116->AddRow();
    f.so1116->GetSchItem(form, u"TaxesAvail")->SetText(u"3000"_s);
    f.so1116->GetSchItem(form, u"ForeignIncome")->SetText(u"40000"_s);
    f.so1116->GetSchItem(form, u"Category")->SetText(u"c"_s);
    f.ce1116TaxableIncome->SetText(u"100000"_s);
    f.ce1116TotalTax->SetText(u"20000"_s);
    f.Calc1116({});
    ExpectEachYear<TIRS1116>(u"IRS1116"_s,
                             {u"ForeignIncPassiveCategoryInd=X"_s, u"ForeignTaxAvailableForCrRedAmt=3000"_s, u"ForeignNetTaxableIncomeAmt=40000"_s,
                              u"ForeignTaxableIncBfExemptAmt=100000"_s, u"ForeignTaxableIncBfExemptRt=0.4000"_s,
                              u"TaxFromTaxReturnAmt=20000"_s, u"MaxAllowedForeignTaxCreditAmt=8000"_s,
                              u"CreditLimitationAmt=8000"_s, u"GrossForeignTaxCreditAmt=3000"_s,
                              u"SmllrOfRtnTaxOrForeignTaxCrAmt=3000"_s, u"ForeignTaxCreditAmt=3000"_s});
}

// Each category's box is the one its year's stylesheet reads for it,
// marked "X": the stylesheet shows a box of its own checked on that alone.
TEST(FedXmlSideForms, Form1116WritesTheBoxOfItsCategory)
{
    TSideModules m;
    TDm1116& f = m.F1116;
    const int form = f.so1116->AddRow();
    f.so1116->GetSchItem(form, u"TaxesAvail")->SetText(u"3000"_s);
    ICalcElement* category = f.so1116->GetSchItem(form, u"Category");
    const char16_t* boxes[] = {u"ForeignIncmSection951AInd", u"ForeignBranchIncomeInd",
                               u"ForeignIncPassiveCategoryInd", u"ForeignIncGeneralCategoryInd",
                               u"ForeignIncSection901jInd", u"ForeignIncResourcedTreatyInd",
                               u"ForeignIncLumpSumDistribInd"};
    for (int n = 0; n < int(std::size(boxes)); ++n) {
        category->SetText(TDm1116::CategoryLetter(n));
        for (const int year : kSideYears) {
            SCOPED_TRACE(year);
            const QByteArray xml = SideXml<TIRS1116>(u"IRS1116"_s, year);
            EXPECT_EQ(XmlLeavesOf(xml, u"IRS1116"_s).value(0), QString::fromUtf16(boxes[n]) + u"=X"_s);
            EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS1116"_s, year), QStringList());
        }
    }
    category->SetText(QString());
    EXPECT_EQ(XmlLeavesOf(SideXml<TIRS1116>(u"IRS1116"_s, 2024), u"IRS1116"_s).value(0),
              u"ForeignTaxAvailableForCrRedAmt=3000"_s)
        << "no category chosen, no box";
}

// Two forms: each its own category and lines; Part IV on the first form,
// each category's credit on its line, line 32 their sum and the credit of
// both on lines 33 and 35. (A form filed alone skips lines 25 to 32: the
// test above.)
TEST(FedXmlSideForms, EachForm1116GoesOutWithItsCategoryAndTheFirstWithTheCredit)
{
    TSideModules m;
    TDm1116& f = m.F1116;
    Add1116Forms(f, {{u"c", u"300", u"2500"}, {u"d", u"900", u"5000"}});
    f.ce1116TaxableIncome->SetText(u"10000"_s);
    f.ce1116TotalTax->SetText(u"2000"_s);
    f.Calc1116({});
    const QStringList expected[] = {
        {u"ForeignIncPassiveCategoryInd=X"_s, u"ForeignTaxAvailableForCrRedAmt=300"_s,
         u"ForeignNetTaxableIncomeAmt=2500"_s, u"ForeignTaxableIncBfExemptAmt=10000"_s,
         u"ForeignTaxableIncBfExemptRt=0.2500"_s, u"TaxFromTaxReturnAmt=2000"_s, u"MaxAllowedForeignTaxCreditAmt=500"_s,
         u"CreditLimitationAmt=500"_s, u"GrossForeignTaxCreditAmt=300"_s, u"ForeignPassiveIncTaxCreditAmt=300"_s,
         u"ForeignGeneralIncTaxCreditAmt=900"_s, u"TentativeForeignTaxCreditAmt=1200"_s,
         u"SmllrOfRtnTaxOrForeignTaxCrAmt=1200"_s, u"ForeignTaxCreditAmt=1200"_s},
        {u"ForeignIncGeneralCategoryInd=X"_s, u"ForeignTaxAvailableForCrRedAmt=900"_s,
         u"ForeignNetTaxableIncomeAmt=5000"_s, u"ForeignTaxableIncBfExemptAmt=10000"_s,
         u"ForeignTaxableIncBfExemptRt=0.5000"_s, u"TaxFromTaxReturnAmt=2000"_s, u"MaxAllowedForeignTaxCreditAmt=1000"_s,
         u"CreditLimitationAmt=1000"_s, u"GrossForeignTaxCreditAmt=900"_s},
    };
    for (int row = 0; row < 2; ++row)
        for (const int year : kSideYears) {
            SCOPED_TRACE(year);
            const QByteArray xml = SideXml<TIRS1116>(u"IRS1116"_s, year, QString::number(row));
            EXPECT_EQ(XmlLeavesOf(xml, u"IRS1116"_s), expected[row]) << row;
            EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS1116"_s, year), QStringList());
        }
}

// Form 8801 Parts I and II line by line at the year's amounts, each on a
// path its year's stylesheet reads; line 17 repeats line 15 and goes out once.
TEST(FedXmlSideForms, Form8801GoesOutLineByLineUnderEachYearsNames)
{
    TSideModules m;
    TDm8801& f = m.F8801;
    f.ce8801Line1->SetText(u"150000"_s);
    f.ce8801Line2->SetText(u"20000"_s);
    f.ce8801Line14->SetText(u"5000"_s);
    f.ce8801Line16->SetText(u"30000"_s);
    f.ce8801Available->SetText(u"12000"_s);
    f.ce8801RegTax->SetText(u"9000"_s);
    f.ce8801TentMinTax->SetText(u"4000"_s);
    for (const int year : kSideYears) {
        SCOPED_TRACE(year);
        const QByteArray xml = SideXml<TIRS8801>(u"IRS8801"_s, year);
        EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS8801"_s, year), QStringList());
        if (year == 2022)
            EXPECT_EQ(XmlLeavesOf(xml, u"IRS8801"_s),
                      (QStringList{u"NetMinTaxTaxableIncomeLossAmt=150000"_s, u"NetMinTaxExclusionItemsAmt=20000"_s,
                                   u"SumMinTaxCreditLossAndDedAmt=170000"_s, u"MinTaxCreditExemptionAmt=25700"_s,
                                   u"MinTaxCreditPhaseOutAmt=85650"_s, u"NetMinTaxCrMinusPhaseOutAmt=84350"_s,
                                   u"NetMinTaxCrTimesDecimalAmt=21088"_s, u"NetMinTaxMinusExemptionAmt=4612"_s,
                                   u"NetMinTaxLessLossAndDedAmt=165388"_s, u"NetMinTaxTimesTaxRateAmt=43001"_s,
                                   u"TentativeMinTaxOnExclItemsAmt=43001"_s, u"PYMinTaxApplicableRtnTaxAmt=5000"_s,
                                   u"NetMinTaxOnExclusionItemsAmt=38001"_s, u"PYAlternativeMinimumTaxAmt=30000"_s,
                                   u"NetAlternativeMinimumTaxAmt=-8001"_s, u"AMTPriorYearCarryforwardAmt=12000"_s,
                                   u"AMTCarryforwardPlusNegativeAmt=3999"_s, u"CYRegTaxLiabiMinusAllwblCrAmt=9000"_s,
                                   u"CYTentativeMinimumTaxAmt=4000"_s, u"TentMinTaxMinusRegTaxLiabAmt=5000"_s,
                                   u"MinAMTCrAmt=3999"_s, u"AMTCrCarryforwardToNextYearAmt=0"_s}))
                << xml.constData();
    }
    // Nothing of the form entered: no form.
    for (ICalcElement* e : {f.ce8801Line1, f.ce8801Line2, f.ce8801Line14, f.ce8801Line16, f.ce8801Available})
        e->SetText(QString());
    EXPECT_FALSE(SideXml<TIRS8801>(u"IRS8801"_s, 2024).contains("<IRS8801"));
}

// Part III follows Part II, each line the module figures on its element:
// line 27 is line 10 where Part I figures it, else the preparer's; line 41
// repeats line 36 and goes out once; lines the form skips (no section 1250
// gain: 29, 50 to 52) are not written. Every year, the figures are those of
// the form and the stylesheet of the year reads each; without an entry of
// Part III nothing of it goes out.
TEST(FedXmlSideForms, Form8801PartIIIGoesOutAsTheFormFiguresIt)
{
    const struct {
        const char* What;
        bool Part1;  // lines 1 and 2 entered
        std::vector<QString> Entries;  // lines 27, 28, 29, Schedule D Tax Worksheet line 10, 35, 42
        QStringList Expected2024;
    } cases[] = {
        {"line 27 from Part I's line 10, a section 1250 gain",
         true,
         {{}, u"40000"_s, u"5000"_s, u"42000"_s, u"20000"_s, u"20000"_s},
         {u"NetMinTaxLessDeductionsAmt=160450"_s, u"PYMinTaxApplicableCapGainAmt=40000"_s,
          u"PYUnrecapturedS1250GainAmt=5000"_s, u"SmallerPYSchDGainOrWrkshtAmt=42000"_s,
          u"SmallerNetAMTOrGainAmt=42000"_s, u"AMTLessSmallerOfTaxOrGainAmt=118450"_s,
          u"NetAdjAMTTxblIncTimesPctAmt=30797"_s, u"MaxCapGainsApplicableLimitAmt=3000"_s,
          u"AMTPriorYearApplicableGainAmt=20000"_s, u"MaxCapGainMinusApplcblLimitAmt=0"_s,
          u"SmllrNetMinTaxOrApplcblGainAmt=40000"_s, u"SmallerCalculatedNetOrGainAmt=0"_s,
          u"GainMinusSmallerNetAmt=40000"_s, u"FilingThresholdAmt=14650"_s, u"ApplcblCapGainsOrSchDWrkshtAmt=20000"_s,
          u"SumThresholdApplcblWrkshtAmt=20000"_s, u"FlngThrshldLessThesholdSumAmt=0"_s,
          u"SmllrAdjNetGainOrTxblIncAmt=0"_s, u"NetAltMinTaxableIncTimesPctAmt=0"_s, u"SumOfSmllrAmt=0"_s,
          u"ExcessOfSumAmt=40000"_s, u"ExcessOfSumTimesPctAmt=8000"_s, u"TotalNetAmt=158450"_s,
          u"NetSmallerSchDOrAdjNetGainAmt=2000"_s, u"NetSchDOrAdjNetGainTimesPctAmt=500"_s,
          u"SumOfAltMinTaxPercentagesAmt=39297"_s, u"NetAltMinTxblIncTimesFSPctAmt=41717"_s,
          u"TaxOnAlternativeMinimumGainAmt=39297"_s}},
        {"the preparer's line 27 without Part I, no section 1250 gain",
         false,
         {u"10000"_s, u"8000"_s, {}, {}, u"1000"_s, u"1000"_s},
         {u"NetMinTaxLessDeductionsAmt=10000"_s, u"PYMinTaxApplicableCapGainAmt=8000"_s,
          u"SmallerPYSchDGainOrWrkshtAmt=8000"_s, u"SmallerNetAMTOrGainAmt=8000"_s,
          u"AMTLessSmallerOfTaxOrGainAmt=2000"_s, u"NetAdjAMTTxblIncTimesPctAmt=520"_s,
          u"MaxCapGainsApplicableLimitAmt=3000"_s, u"AMTPriorYearApplicableGainAmt=1000"_s,
          u"MaxCapGainMinusApplcblLimitAmt=2000"_s, u"SmllrNetMinTaxOrApplcblGainAmt=8000"_s,
          u"SmallerCalculatedNetOrGainAmt=2000"_s, u"GainMinusSmallerNetAmt=6000"_s, u"FilingThresholdAmt=14650"_s,
          u"ApplcblCapGainsOrSchDWrkshtAmt=1000"_s, u"SumThresholdApplcblWrkshtAmt=3000"_s,
          u"FlngThrshldLessThesholdSumAmt=11650"_s, u"SmllrAdjNetGainOrTxblIncAmt=6000"_s,
          u"NetAltMinTaxableIncTimesPctAmt=900"_s, u"SumOfSmllrAmt=8000"_s, u"ExcessOfSumAmt=0"_s,
          u"ExcessOfSumTimesPctAmt=0"_s, u"SumOfAltMinTaxPercentagesAmt=1420"_s,
          u"NetAltMinTxblIncTimesFSPctAmt=2600"_s, u"TaxOnAlternativeMinimumGainAmt=1420"_s}},
        {"no entry of Part III", true, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TSideModules m;
        TDm8801& f = m.F8801;
        if (c.Part1) {
            f.ce8801Line1->SetText(u"150000"_s);
            f.ce8801Line2->SetText(u"20000"_s);
        }
        f.ce8801Line16->SetText(u"50000"_s);
        const int lines[] = {27, 28, 29, 30, 35, 42};
        for (size_t i = 0; i < c.Entries.size(); ++i)
            Entry8801Part3(f, lines[i])->SetText(c.Entries[i]);
        for (const int year : kSideYears) {
            SCOPED_TRACE(year);
            const QByteArray xml = SideXml<TIRS8801>(u"IRS8801"_s, year);
            EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS8801"_s, year), QStringList());
            // Part III is what follows Part II's last line.
            const QStringList leaves = XmlLeavesOf(xml, u"IRS8801"_s);
            const qsizetype line26 = leaves.indexOf(QRegularExpression(u"AMTCrCarryforwardToNextYearAmt=.*"_s));
            ASSERT_GE(line26, 0) << Joined(leaves).toStdString();
            const QStringList part3 = leaves.mid(line26 + 1);
            if (year == 2024)
                EXPECT_EQ(part3, c.Expected2024) << Joined(part3).toStdString();
            // The figures, in the form's order, are the form's own.
            const T8801Part3 figured = Figure8801(f, year).Part3;
            QStringList expected;
            for (int line = 27; line <= 55; ++line)
                if (const std::optional<qint64> figure = figured.Line(line); figure && line != 41)
                    expected << QString::number(*figure);
            QStringList written;
            for (const QString& leaf : part3)
                written << leaf.section(u'=', 1);
            EXPECT_EQ(written, expected);
        }
    }
}

// Form 4952: every line, 1 to 8, on its own element.
TEST(FedXmlSideForms, Form4952GoesOutLineByLineUnderEachYearsNames)
{
    TSideModules m;
    TDm4952& f = m.F4952;
    f.ce4952Line1->SetText(u"5000"_s);
    f.ce4952Line2->SetText(u"3000"_s);
    f.ce4952Line4a->SetText(u"8000"_s);
    f.ce4952Line4b->SetText(u"2000"_s);
    f.ce4952Line4d->SetText(u"3000"_s);
    f.ce4952NetCapGain->SetText(u"2500"_s);
    f.ce4952Line4g->SetText(u"1000"_s);
    f.ce4952Line5->SetText(u"500"_s);
    f.Calc4952();
    ExpectEachYear<TIRS4952>(u"IRS4952"_s,
                             {u"InvestmentInterestExpenseAmt=5000"_s, u"PriorYrDisallowInvsmtIntExpAmt=3000"_s,
                              u"TotalInvestmentInterestExpAmt=8000"_s, u"InvestmentPropGrossIncomeAmt=8000"_s,
                              u"InvestmentPropQualDividendsAmt=2000"_s, u"InvestmentPropNetGrossIncAmt=6000"_s,
                              u"InvestmentPropNetDispGainAmt=3000"_s, u"PropertyDspstnCapGainInvIncAmt=2500"_s,
                              u"InvestmentNetGainLessSmallAmt=500"_s, u"InvestmentIncomeElectionAmt=1000"_s,
                              u"InvestmentIncomeAmt=7500"_s, u"InvestmentExpenseAmt=500"_s,
                              u"NetInvestmentIncomeAmt=7000"_s, u"DisallowedCarryForwardExpAmt=1000"_s,
                              u"InvestmentInterestExpDeductAmt=7000"_s});
}

// Form 6765, Sections C and D: the credit of Section A or B on lines 36 and
// 38, the election on line 41's box and line 42, the payroll tax credit on
// line 44; valid against the IRS's 2022 schema of the form.
TEST(FedXmlSideForms, Form6765GoesOutLineByLineUnderEachYearsNames)
{
    TSideModules m;
    TDm6765& f = m.F6765;
    f.ce6765CreditAB->SetText(u"12000"_s);
    f.ce6765PayrollElect->SetText(u"5000"_s);
    f.Calc6765C();
    f.Calc6765D();
    ExpectEachYear<TIRS6765>(u"IRS6765"_s,
                             {u"NetEmployerDiffWagePymtCrAmt=12000"_s, u"CYResearchCreditAmt=12000"_s,
                              u"PayrollTaxCreditElectionInd=X"_s, u"PayrollTaxLimitationAmt=5000"_s,
                              u"PayrollTaxCreditAmt=5000"_s},
                             {}, u"CorporateIncomeTax/Common/IRS6765/IRS6765.xsd"_s);
    // No election: no box, no line 42 or 44.
    f.ce6765PayrollElect->SetText(QString());
    f.Calc6765C();
    f.Calc6765D();
    EXPECT_EQ(XmlLeavesOf(SideXml<TIRS6765>(u"IRS6765"_s, 2024), u"IRS6765"_s),
              (QStringList{u"NetEmployerDiffWagePymtCrAmt=12000"_s, u"CYResearchCreditAmt=12000"_s}));
}

// Form 8941: the credit on the line of the filer's kind.
TEST(FedXmlSideForms, Form8941GoesOutOnTheLineOfTheFilersKind)
{
    TSideModules m;
    m.F8941.ce8941CreditEntered->SetText(u"700"_s);
    m.F8941.Calc8941();
    struct TCase {
        const char* Filer;
        QString Object;
        QString Leaf;
    };
    const TCase cases[] = {{"tax-exempt (990-T)", u"TaxExempt"_s, u"SmllEmplrHIPTaxExemptCreditAmt=700"_s},
                           {"any other (1120)", QString(), u"SumSmllrAmtAndCreditForHIPAmt=700"_s}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Filer);
        ExpectEachYear<TIRS8941>(u"IRS8941"_s, {c.Leaf}, c.Object);
    }
}

// Form 8995: the lines the module keeps, each on its own; the loss
// carryforwards as the positive amounts the form puts in parentheses.
TEST(FedXmlSideForms, Form8995GoesOutLineByLineUnderEachYearsNames)
{
    TSideModules m;
    TDm8995& q = m.F8995;
    q.ce8995QBI->SetText(u"100000"_s);
    q.ce8995QBILossCO->SetText(u"10000"_s);
    q.ce8995REIT->SetText(u"5000"_s);
    q.ce8995REITLossCO->SetText(u"1000"_s);
    q.ce8995CapGain1->SetText(u"3000"_s);
    q.ce8995CapGain2->SetText(u"5000"_s);
    q.ce8995QualDiv->SetText(u"1000"_s);
    q.Set8995TaxableIncome(80000);
    q.Calc8995({});
    ExpectEachYear<TIRS8995>(u"IRS8995"_s,
                             {u"TotQlfyBusinessIncomeOrLossAmt=100000"_s, u"PYQlfyBusinessNetLossCfwdAmt=10000"_s,
                              u"QlfyREITDivPTPIncomeLossAmt=5000"_s, u"PYQlfyREITDivPTPLossCfwdAmt=1000"_s,
                              u"TaxableIncomeBeforeQBIDedAmt=80000"_s, u"NetCapitalGainAmt=4000"_s,
                              u"IncomeLimitationAmt=15200"_s, u"QualifiedBusinessIncomeDedAmt=15200"_s});
    q.ce8995QBI->SetText(u"-2000"_s);
    q.ce8995REIT->SetText(u"-500"_s);
    q.Calc8995({});
    const QByteArray xml = SideXml<TIRS8995>(u"IRS8995"_s, 2024);
    const QStringList leaves = XmlLeavesOf(xml, u"IRS8995"_s);
    for (const QString& leaf : {u"TotQlfyBusLossCarryforwardAmt=12000"_s, u"TotQlfyREITDivPTPLossCfwdAmt=1500"_s})
        EXPECT_TRUE(leaves.contains(leaf)) << leaf.toStdString() << "\n" << Joined(leaves).toStdString();
    EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS8995"_s, 2024), QStringList());
}
