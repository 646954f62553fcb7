/*
 * Tests Schedule A of Form 990 e-filing. They check the XML written for each part, the problems
 * the schedule's checks report, and the jump from a reported problem to its row of a list. Each
 * test starts from the demo return, which TSchAReturn builds and recalculates. It then changes
 * entries through the TDm990SchA elements, recalculating or not, and reads either the generated
 * bytes or the problem list. XML is usually produced through TSchAOnly, so only Schedule A's
 * sections are written and checked. Helper functions pick elements, groups and counts out of the
 * raw XML bytes, and the schema helpers validate the schedule on its own.
 */
#include "modules/exempt/efile/XmlSchA.h"

#include "host/app/DmCommon.h"
#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/IrsSchema_fixture.h"
#include "host/app/efile/XmlReturn.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/efile/Cljumpto990.h"
#include "modules/exempt/efile/EfileReturn_fixture.h"
#include "modules/exempt/efile/IrsValidate_fixture.h"
#include "modules/exempt/efile/Xml990Return.h"
#include "modules/exempt/efile/XmlSchedules990.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/schedules/DemoSchA_fixture.h"
#include "modules/exempt/schedules/Dm990SchACalc.h"
#include "modules/exempt/schedules/SchModules.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A return of Schedule A alone: its checks are the only ones that run.
class TSchAOnly : public TxmlReturn {
public:
    using TxmlReturn::TxmlReturn;
    // Attaches the single section "IRS990ScheduleA", so GenXmlBytes and the checks cover this
    // schedule and nothing from the rest of the 990.
    void GenFormList() override { SetupSection<TIRS990ScheduleA>(u"IRS990ScheduleA"_s, u"IRS990ScheduleA"_s); }
};

// ---------------------------------------------------------------- the return

void Years(std::initializer_list<TCalcElement*> columns, std::initializer_list<qint64> amounts)
{
    // Pairs each column with the amount in the same position. The amount list must be at least as
    // long as the column list, since the iterator is advanced once per column without a bound
    // check.
    auto amount = amounts.begin();
    for (TCalcElement* column : columns)
        column->SetAmount(*amount++);
}

// Gives every element the same text, for example "N" to answer a whole run of yes/no questions at
// once.
void Answer(std::initializer_list<TCalcElement*> elements, const QString& answer)
{
    for (TCalcElement* element : elements)
        element->SetText(answer);
}

// The food bank's 990 with its Schedule A, as the return is filed.
class TSchAReturn {
public:
    // Connects the schedule modules and events before the demo entries are filled, then
    // recalculates. Every test therefore starts from computed totals, such as the Part II gifts of
    // 12787800, rather than from raw entries.
    TSchAReturn()
    {
        ConnectScheduleModules(F.N);
        SetScheduleEvents(F.Forms);
        FillDemoSchA();
        F.Recalc();
    }

    // A charity of line 10 (509(a)(2)) with five years of support.
    void Charity()
    {
        // "Charity" is the reason that writes PubliclySupportedOrg509a2Ind and the Part III
        // groups, as the reason table test below shows.
        A.ceSchANonPriv->SetText(u"Charity"_s);
        Years({A.ceA3GiftGrantRcvdPrYr4, A.ceA3GiftGrantRcvdPrYr3, A.ceA3GiftGrantRcvdPrYr2,
               A.ceA3GiftGrantRcvdPrYr1, A.ceA3GiftGrantRcvdCurYr},
              {900000, 950000, 1000000, 1100000, 1200000});
        // Gross receipts from related activities. With the gifts they give the Total509Grp
        // columns, for example 900000 + 40000 = 940000 four years back.
        Years({A.ceA3GrosRcptRelTxExmpPrYr4, A.ceA3GrosRcptRelTxExmpPrYr3, A.ceA3GrosRcptRelTxExmpPrYr2,
               A.ceA3GrosRcptRelTxExmpPrYr1, A.ceA3GrosRcptRelTxExmpCurYr},
              {40000, 42000, 44000, 46000, 48000});
        // Investment income of 3000 to 3400 a year, 16000 in all. It makes total support 5370000 +
        // 16000 = 5386000.
        Years({A.ceA3TSGrosIncomePrYr4, A.ceA3TSGrosIncomePrYr3, A.ceA3TSGrosIncomePrYr2,
               A.ceA3TSGrosIncomePrYr1, A.ceA3TSGrosIncomeCurYr},
              {3000, 3100, 3200, 3300, 3400});
        // Recalculates so that the Part III totals and percentages are derived from the amounts
        // just set.
        F.Recalc();
    }

    // A supporting organization of a type, every answer of Part IV given
    // "N" (so no gated answer is asked), one complete supported organization.
    void Supporting(const QString& type)
    {
        // "Disqual" is the reason that writes SupportingOrganization509a3Ind and the supporting
        // organization group.
        A.ceSchANonPriv->SetText(u"Disqual"_s);
        A.ceA1TypeSupportOrg->SetText(type);
        A.ceA1WritIRSType->SetBoolean(true);
        SupportedOrg(0, u"Harbor County Schools"_s, u"52-1234567"_s, u"2400"_s);
        // All answers are set to "N" first. Follow-up questions that are only asked after a "Y"
        // then stay unasked, and the checks report nothing for a plain base.
        Answer({A.ceA4InGovDocs, A.ceA4NoStatus, A.ceA4SuppC4, A.ceA4Foreign, A.ceA4ChgInSupp,
                A.ceA4SupportForOth, A.ceA4GrantToContrib, A.ceA4LoanToDisqual, A.ceA4CtrlByDisqual,
                A.ceA4DisqualInSupp, A.ceA4DisqualBenefits, A.ceA4HoldingRule, A.ceA4ContribByPers,
                A.ceA4ContribByFam, A.ceA4ContribBy35, A.ceA4PowerToAppoint, A.ceA4OperateForBene,
                A.ceA4DirectorsOnSupp, A.ceA4WrittenInfo, A.ceA4OffOnSuppOrg, A.ceA4VoiceInInvest,
                A.ceA4ExemptPurpose, A.ceA4RealSuppOrg, A.ceA4PowerToAppoint2, A.ceA4ExerciseDirection},
               u"N"_s);
        A.ceA4InGovDocs->SetText(u"Y"_s);
        // Picks the integration test "C", under which blank Section E answers raise no problem.
        A.ceA4IntegTest->SetText(u"C"_s);
        F.Recalc();
    }

    // A Type III non-functionally integrated organization with Part V filled:
    // both years of Sections A and B, the distributions of Section D and a
    // carryover from last year.
    void TypeIIINonFunctional()
    {
        // Type "4" makes this a Type III organization whose Part V is written and checked.
        Supporting(u"4"_s);
        // Both years of Sections A and B and all of Section D. Prior year adjusted net income is
        // 1000 + 0 + 90000 less 4000 + 0 + 6000, which is 81000. Prior year assets are 2000000 +
        // 100000 = 2100000, and 3.5 % of that is 73500. Distributions are 60000 + 5000 = 65000,
        // which is also the amount applied to this year.
        const std::pair<TCalcElement*, qint64> entries[] = {
            {A.ceA5STCGPY, 1000},        {A.ceA5STCG, 1200},         {A.ceA5RecovPY, 0},
            {A.ceA5Recov, 0},            {A.ceA5OthGrossPY, 90000},  {A.ceA5OthGross, 95000},
            {A.ceA5ZazPY, 4000},         {A.ceA5Zaz, 4000},          {A.ceA5OpExpPY, 0},
            {A.ceA5OpExp, 0},            {A.ceA5OthExpPY, 6000},     {A.ceA5OthExp, 6500},
            {A.ceA5AvgSecurPY, 2000000}, {A.ceA5AvgSecur, 2100000},  {A.ceA5AvgCashBalPY, 100000},
            {A.ceA5AvgCashBal, 110000},  {A.ceA5FMVAssetsPY, 0},     {A.ceA5FMVAssets, 0},
            {A.ceA5Discount, 0},         {A.ceA5IndebtPY, 0},        {A.ceA5Indebt, 0},
            {A.ceA5ExemptUsePY, 0},      {A.ceA5ExemptUse, 0},       {A.ceA5TaxImposed, 0},
            {A.ceA5PaidToSuppOrg, 60000}, {A.ceA5PaidForSuppOrg, 0}, {A.ceA5AdminExp, 5000},
            {A.ceA5PaidExemptUse, 0},    {A.ceA5SetAside, 0},        {A.ceA5OthDistrib, 0},
            {A.ceA5AttentiveOrg, 25000}, {A.ceA5Underdist, 0},       {A.ceA5AppliedToPYCO, 0},
            {A.ceA5AppliedToCYCO, 0},    {A.ceA5AppliedToPY, 0},     {A.ceA5AppliedToCY, 65000},
            {A.ceA5AncientExcess, 0}};
        for (const auto& [element, amount] : entries)
            element->SetAmount(amount);
        // One carryover row from an earlier year with 3000, which the allocations write as
        // ExcessDistributionCyovYr1Amt.
        TEfileReturn::SetRow(A.soSchAExcessCO, 0, {{u"Description", u"2022"_s}, {u"Amount", u"3000"_s}});
        F.Recalc();
    }

    // Writes all six fields of a supported organization row. Tests blank single fields later to
    // make a row incomplete.
    void SupportedOrg(int row, const QString& name, const QString& ein, const QString& support)
    {
        // The EIN is given with a dash, and the written XML holds it without one (52-1234567
        // becomes 521234567).
        TEfileReturn::SetRow(A.soSchASupOrgDlg, row,
                             {{u"NameSupportedOrg", name},
                              {u"EIN", ein},
                              {u"TypeOrganization", u"1"_s},
                              {u"OrgListedInGovDocYN", u"Y"_s},
                              {u"AmountOfSupport", support},
                              {u"OthSupport", u"0"_s}});
    }

    // Builds a new TSchAOnly on every call, so each XML reflects the elements as they stand,
    // recalculated or not.
    QByteArray Xml() { return F.Make<TSchAOnly>()->GenXmlBytes(); }

    // "page control: Error: text" of every problem Schedule A reports.
    QStringList Problems() { return TEfileReturn::SectionProblems(*F.Make<TSchAOnly>()); }

    // The whole return fixture: the main form N, the forms, the year, the notes and the
    // recalculation used by every test.
    TEfileReturn F;
    // The Schedule A data elements, the only entries these tests change on the schedule itself.
    TDm990SchA A;
};

// Joins gtest's fixture with the return, so TEST_F bodies reach A, F, Xml and Problems directly
// and each test gets a new return.
class SchA : public ::testing::Test, public TSchAReturn {};

// The elements of a group, "Name=text" for the ones holding text.
QStringList Group(const QByteArray& xml, const QString& group)
{
    // The result lists the children of the first group of that name only. Later groups of the same
    // name are not read.
    QStringList elements;
    const QByteArray open = "<" + group.toUtf8() + ">";
    // A group that is not written gives the single entry "(none)", so a comparison against the
    // expected children fails with a readable result.
    const qsizetype start = xml.indexOf(open);
    if (start < 0)
        return {u"(none)"_s};
    const QByteArray close = "</" + group.toUtf8() + ">";
    // Cuts from the opening tag through the first closing tag after it, closing tag included, so
    // ChildNames and FirstText see a complete element.
    const QByteArray body = xml.mid(start, xml.indexOf(close, start) + close.size() - start);
    for (const QString& name : ChildNames(body, group))
        elements << name + u'=' + FirstText(body, name);
    return elements;
}

// Written, with content or empty.
bool Has(const QByteArray& xml, const char* element)
{
    // A self-closing tag counts as written too, so tests can tell a group that is written empty
    // from one that is left out.
    return xml.contains("<" + QByteArray(element) + ">") || xml.contains("<" + QByteArray(element) + "/>");
}

// Counts only plain opening tags: a self-closing element or one carrying attributes is not
// counted.
int Count(const QByteArray& xml, const char* element) { return int(xml.count("<" + QByteArray(element) + ">")); }

// Schedule A of the written return validated alone against its IRS schema.
QStringList SchemaErrors(const QByteArray& xml) { return SectionSchemaErrors(xml, u"IRS990ScheduleA"_s); }

// The schedule fits the IRS schema and every path it writes is one the IRS
// knows.
void ExpectValid(const QByteArray& xml)
{
    // Both must come back empty: the schema errors and the XPath problems of paths that are not in
    // the IRS schema.
    EXPECT_EQ(SchemaErrors(xml), QStringList());
    EXPECT_EQ(XPathProblems(xml, u"IRS990ScheduleA"_s), QStringList());
}

// ---------------------------------------------------------------- the food bank

TEST_F(SchA, TheFoodBankFilesItsPublicSupportAndFitsTheSchema)
{
    // The 501(c)(3) demo return has Schedule A in use and no problem on it.
    EXPECT_TRUE(IsSchAInUse());
    EXPECT_EQ(Problems(), QStringList());
    const QByteArray xml = Xml();
    // A Part II filer (reason "Support") writes its indicator followed by the Part II groups in
    // this order, with no Part III or supporting organization groups.
    EXPECT_EQ(ChildNames(xml, u"IRS990ScheduleA"_s),
              (QStringList{u"PublicOrganization170Ind"_s, u"GiftsGrantsContriRcvd170Grp"_s,
                           u"TotalCalendarYear170Grp"_s, u"SubstantialContributorsTotAmt"_s,
                           u"PublicSupportTotal170Amt"_s, u"GrossInvestmentIncome170Grp"_s, u"OtherIncome170Grp"_s,
                           u"TotalSupportAmt"_s, u"GrossReceiptsRltdActivitiesAmt"_s, u"PublicSupportCY170Pct"_s,
                           u"PublicSupportPY170Pct"_s, u"ThirtyThrPctSuprtTestsCY170Ind"_s}));
    // The five demo years of gifts sum to 2610400 + 2455800 + 2398200 + 2582900 + 2740500 =
    // 12787800.
    EXPECT_EQ(Group(xml, u"GiftsGrantsContriRcvd170Grp"_s),
              (QStringList{u"CurrentTaxYearMinus4YearsAmt=2610400"_s, u"CurrentTaxYearMinus3YearsAmt=2455800"_s,
                           u"CurrentTaxYearMinus2YearsAmt=2398200"_s, u"CurrentTaxYearMinus1YearAmt=2582900"_s,
                           u"CurrentTaxYearAmt=2740500"_s, u"TotalAmt=12787800"_s}));
    EXPECT_EQ(FirstText(xml, u"PublicSupportTotal170Amt"_s), u"12590924"_s);
    EXPECT_EQ(FirstText(xml, u"TotalSupportAmt"_s), u"12828080"_s);
    // The percentage is written as a ratio of five decimals. 12590924 / 12828080 comes out as
    // 0.98150 here.
    EXPECT_EQ(FirstText(xml, u"PublicSupportCY170Pct"_s), u"0.98150"_s);
    EXPECT_EQ(FirstText(xml, u"PublicSupportPY170Pct"_s), u"0.98040"_s);
    // The 33 1/3 % test is met this year and written as the "X" indicator.
    EXPECT_EQ(FirstText(xml, u"ThirtyThrPctSuprtTestsCY170Ind"_s), u"X"_s);
    ExpectValid(xml);
}

TEST_F(SchA, TheFoodBanksReturnsCarryTheScheduleAndNoComplaintAboutIt)
{
    // The check is run for both the full 990 and the 990-EZ. The schedule must be attached and
    // written, and no problem of the whole return may mention Schedule A.
    const auto check = [](TxmlReturn& r) {
        EXPECT_TRUE(r.IsAttached<TIRS990ScheduleA>());
        for (const QString& problem : TEfileReturn::Problems(r))
            EXPECT_FALSE(problem.contains(u"Schedule A"_s)) << problem.toStdString();
        EXPECT_TRUE(r.GenXmlBytes().contains("<IRS990ScheduleA"));
    };
    check(*F.Make<T990xmlReturn>());
    // The EZ pages are filled before the EZ return is made, so that return has its own entries to
    // check.
    F.FillEZPages();
    check(*F.Make<T990EZxmlReturn>());
}

TEST_F(SchA, NotInUseForAnotherExemptStatus)
{
    // A 501(c)(4) status takes the schedule out of use, and the XML then does not name it at all.
    F.N.ceGenExemptStatus->SetText(u"501(c)(4)"_s);
    F.Recalc();
    EXPECT_FALSE(IsSchAInUse());
    EXPECT_FALSE(Xml().contains("IRS990ScheduleA"));
    // A 4947(a)(1) trust files Schedule A as well.
    F.N.ceGenExemptStatus->SetText(u"4947(a)(1)"_s);
    F.Recalc();
    EXPECT_TRUE(Xml().contains("<IRS990ScheduleA"));
}

// ---------------------------------------------------------------- Part I

TEST_F(SchA, EachReasonWritesItsOwnIndicatorAndNoOtherPart)
{
    // Twelve reasons of Part I, each with the one indicator it must write.
    const struct {
        const char16_t* Reason;
        const char* Indicator;
    } reasons[] = {{u"Church", "ChurchInd"},
                   {u"School", "SchoolInd"},
                   {u"Hospital", "HospitalInd"},
                   {u"Research", "MedicalResearchOrganizationInd"},
                   {u"College", "CollegeOrganizationInd"},
                   {u"Govt", "GovernmentalUnitInd"},
                   {u"Support", "PublicOrganization170Ind"},
                   {u"Trust", "CommunityTrustInd"},
                   {u"AgResearch", "AgriculturalResearchOrgInd"},
                   {u"Charity", "PubliclySupportedOrg509a2Ind"},
                   {u"Safety", "TestPublicSafetyInd"},
                   {u"Disqual", "SupportingOrganization509a3Ind"}};
    // The same return is reused across reasons. Each pass sets a new reason and recalculates, so
    // the previous reason's indicator must be gone.
    for (const auto& r : reasons) {
        SCOPED_TRACE(r.Indicator);
        A.ceSchANonPriv->SetText(QString::fromUtf16(r.Reason));
        F.Recalc();
        const QByteArray xml = Xml();
        int indicators = 0;
        // Counts every known indicator in the XML, so exactly one of the twelve may appear.
        for (const auto& other : reasons)
            indicators += Count(xml, other.Indicator);
        EXPECT_EQ(indicators, 1);
        EXPECT_EQ(FirstText(xml, QString::fromUtf8(r.Indicator)), u"X"_s);
        // Only the "College", "Support" and "Trust" reasons file Part II. Part III belongs to
        // "Charity" alone, and the supporting organization group to "Disqual" alone.
        const bool part2 = QStringView(r.Reason) == u"College" || QStringView(r.Reason) == u"Support" ||
                           QStringView(r.Reason) == u"Trust";
        EXPECT_EQ(Has(xml, "GiftsGrantsContriRcvd170Grp"), part2);
        EXPECT_EQ(Has(xml, "GiftsGrantsContrisRcvd509Grp"), QStringView(r.Reason) == u"Charity");
        EXPECT_EQ(Has(xml, "Form990SchASupportingOrgGrp"), QStringView(r.Reason) == u"Disqual");
    }
}

TEST_F(SchA, TheHospitalAndTheCollegeAreNamedWithTheirReason)
{
    // Both the hospital and the college are filled, so the test shows each reason picks only its
    // own name.
    A.ceA1HospitalName->SetText(u"Saint Anne Hospital"_s);
    A.ceA1HospitalCity->SetText(u"Dover"_s);
    A.ceA1HospitalState->SetText(u"DE"_s);
    A.ceA1CollegeName->SetText(u"Bay State College"_s);
    A.ceA1CollegeCity->SetText(u"Amherst"_s);
    A.ceA1CollegeState->SetText(u"MA"_s);

    // No recalculation before Xml: the writer reads the reason and the name texts as they are set.
    A.ceSchANonPriv->SetText(u"Research"_s);
    QByteArray xml = Xml();
    // The hospital group writes a name group, a city and a state. The name itself is read from
    // BusinessNameLine1Txt.
    EXPECT_EQ(ChildNames(xml, u"HospitalNameAndAddressGrp"_s),
              (QStringList{u"SupportedOrganizationName"_s, u"CityNm"_s, u"StateAbbreviationCd"_s}));
    EXPECT_EQ(FirstText(xml, u"BusinessNameLine1Txt"_s), u"Saint Anne Hospital"_s);
    EXPECT_FALSE(Has(xml, "AgriculturalNameAndAddressGrp"));
    EXPECT_EQ(SchemaErrors(xml), QStringList());

    A.ceSchANonPriv->SetText(u"AgResearch"_s);
    xml = Xml();
    // The agricultural research reason names the college instead, and the hospital group
    // disappears.
    EXPECT_EQ(Group(xml, u"AgriculturalNameAndAddressGrp"_s),
              (QStringList{u"CollegeUniversityName=Bay State College"_s, u"CityNm=Amherst"_s,
                           u"StateAbbreviationCd=MA"_s}));
    EXPECT_FALSE(Has(xml, "HospitalNameAndAddressGrp"));
}

TEST_F(SchA, IncompleteSupportedOrganizationsAreLeftOutButCountInTheSums)
{
    // Type 1 gives three rows: row 0 from the base, row 1 with "--" as EIN, and row 2 complete.
    Supporting(u"1"_s);
    SupportedOrg(1, u"Bayside Clinic"_s, u"--"_s, u"600"_s);
    SupportedOrg(2, u"Harbor Library"_s, u"52-7654321"_s, u"1000"_s);
    F.Recalc();
    const QByteArray xml = Xml();
    // The row whose EIN is "--" is not written, so two groups remain. Group reads the first of
    // them, which is row 0.
    EXPECT_EQ(Count(xml, "SupportedOrgInformationGrp"), 2);
    EXPECT_EQ(Group(xml, u"SupportedOrgInformationGrp"_s),
              (QStringList{u"SupportedOrganizationName=Harbor County Schools"_s, u"EIN=521234567"_s,
                           u"OrganizationTypeCd=1"_s, u"GoverningDocumentListedInd=true"_s, u"SupportAmt=2400"_s,
                           u"OtherSupportAmt=0"_s}));
    // Both counts report only the two written rows.
    EXPECT_EQ(FirstText(xml, u"SupportedOrganizationsCnt"_s), u"2"_s);
    EXPECT_EQ(FirstText(xml, u"SupportedOrganizationsTotalCnt"_s), u"2"_s);
    // The sum still takes all three rows: 2400 + 600 + 1000 = 4000.
    EXPECT_EQ(FirstText(xml, u"SupportSumAmt"_s), u"4000"_s);
    EXPECT_EQ(FirstText(xml, u"OtherSupportSumAmt"_s), u"0"_s);
    EXPECT_EQ(FirstText(xml, u"SupportingOrgType1Ind"_s), u"X"_s);
    EXPECT_EQ(FirstText(xml, u"IRSWrittenDeterminationInd"_s), u"X"_s);
    ExpectValid(xml);
}

// ---------------------------------------------------------------- Parts II and III

TEST_F(SchA, TheCurrentYearPercentagesAreRatiosOfFiveDecimalsAtMostOne)
{
    // Each row sets the same stored percentage on Part II, on Part III and on the investment
    // income line. "-" means the element is not written.
    struct {
        QString Percentage;
        QString Part2, Part3, Investment;  // "-": not written
    } cases[] = {
        {u""_s, u"0.00000"_s, u"-"_s, u"0.00000"_s},
        {u"0"_s, u"0.00000"_s, u"0.00000"_s, u"0.00000"_s},
        {u"45.5"_s, u"0.45500"_s, u"0.45500"_s, u"0.45500"_s},
        {u"33.33"_s, u"0.33330"_s, u"0.33330"_s, u"0.33330"_s},
        {u"100"_s, u"1.00000"_s, u"1.00000"_s, u"1.00000"_s},
        {u"100.5"_s, u"1.00000"_s, u"1.00000"_s, u"1.00000"_s},
    };
    // Returns the text of the element, or "-" when its opening tag is missing.
    const auto written = [](const QByteArray& xml, const QString& name) {
        return xml.contains("<" + name.toUtf8() + ">") ? FirstText(xml, name) : u"-"_s;
    };
    // Cases run in order on one return. Each sets the reason and the percentage again before its
    // own XML.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Percentage.toStdString());
        A.ceSchANonPriv->SetText(u"Support"_s);
        // The value is put in as text and written as the percentage divided by 100 with five
        // decimals. For example "45.5" becomes 0.45500, anything over 100 becomes 1.00000, and an
        // empty Part II value becomes 0.00000.
        A.ceA2PublicSupCurYr->SetText(c.Percentage);  // as the computation leaves it, unrecalculated
        EXPECT_EQ(written(Xml(), u"PublicSupportCY170Pct"_s), c.Part2);
        A.ceSchANonPriv->SetText(u"Charity"_s);
        A.ceA3PubSupPctCurYr->SetText(c.Percentage);
        A.ceA3PubSupInvPctCurYr->SetText(c.Percentage);
        const QByteArray xml = Xml();
        // An empty Part III percentage leaves PublicSupportCY509Pct out, while an empty investment
        // percentage is still written as zero.
        EXPECT_EQ(written(xml, u"PublicSupportCY509Pct"_s), c.Part3);
        EXPECT_EQ(written(xml, u"InvestmentIncomeCYPct"_s), c.Investment);
    }
}

TEST_F(SchA, EmptySupportSchedulesWriteTheirRequiredGroupsWithATotalOnly)
{
    // Clears every Part II year entry, plus the two lines that would otherwise give the schedule
    // content.
    for (TCalcElement* entry :
         {A.ceA2PubSupGiftGrantPrior4, A.ceA2PubSupGiftGrantPrior3, A.ceA2PubSupGiftGrantPrior2,
          A.ceA2PubSupGiftGrantPrior1, A.ceA2PubSupGiftGrantCurYr, A.ceA2ExceedsPers2Pct, A.ceA2TotSupGrosIncPrior4,
          A.ceA2TotSupGrosIncPrior3, A.ceA2TotSupGrosIncPrior2, A.ceA2TotSupGrosIncPrior1, A.ceA2TotSupGrosIncCurYr,
          A.ceA2TotSupOthrIncPrior4, A.ceA2TotSupOthrIncPrior3, A.ceA2TotSupOthrIncPrior2,
          A.ceA2TotSupOthrIncPrior1, A.ceA2TotSupOthrIncCurYr, A.ceA23rdTestStopCurYr})
        entry->SetText({});
    // The other income list is emptied as well, so OtherIncome170Grp has nothing to write.
    A.soSchAOtherIncome170->Clear();
    F.Recalc();
    QByteArray xml = Xml();
    // The required gifts group keeps only its total, written as 0. The optional groups vanish.
    EXPECT_EQ(Group(xml, u"GiftsGrantsContriRcvd170Grp"_s), QStringList{u"TotalAmt=0"_s});
    for (const char* group : {"TaxRevLeviedOrgnztnlBnft170Grp", "GovtFurnSrvcFcltsVl170Grp",
                              "TotalCalendarYear170Grp", "GrossInvestmentIncome170Grp", "OtherIncome170Grp"})
        EXPECT_FALSE(Has(xml, group)) << group;
    EXPECT_EQ(FirstText(xml, u"PublicSupportCY170Pct"_s), u"0.00000"_s);
    EXPECT_EQ(SchemaErrors(xml), QStringList());

    // Switches to Part III after recalculation, which gives the same result: required groups with
    // TotalAmt=0 only, no Total509Grp, and a zero public support total.
    A.ceSchANonPriv->SetText(u"Charity"_s);
    F.Recalc();
    xml = Xml();
    EXPECT_EQ(Group(xml, u"GiftsGrantsContrisRcvd509Grp"_s), QStringList{u"TotalAmt=0"_s});
    EXPECT_EQ(Group(xml, u"TotalSupportCalendarYearGrp"_s), QStringList{u"TotalAmt=0"_s});
    EXPECT_FALSE(Has(xml, "Total509Grp"));
    EXPECT_EQ(FirstText(xml, u"PublicSupportTotal509Amt"_s), u"0"_s);
}

TEST_F(SchA, ACharityFilesItsFiveYearsOfSupport)
{
    Charity();
    const QByteArray xml = Xml();
    // Each column is gifts plus gross receipts: 940000, 992000, 1044000, 1146000 and 1248000,
    // summing to 5370000.
    EXPECT_EQ(Group(xml, u"Total509Grp"_s),
              (QStringList{u"CurrentTaxYearMinus4YearsAmt=940000"_s, u"CurrentTaxYearMinus3YearsAmt=992000"_s,
                           u"CurrentTaxYearMinus2YearsAmt=1044000"_s, u"CurrentTaxYearMinus1YearAmt=1146000"_s,
                           u"CurrentTaxYearAmt=1248000"_s, u"TotalAmt=5370000"_s}));
    EXPECT_EQ(Group(xml, u"InvestmentIncomeAndUBTIGrp"_s),
              (QStringList{u"CurrentTaxYearMinus4YearsAmt=3000"_s, u"CurrentTaxYearMinus3YearsAmt=3100"_s,
                           u"CurrentTaxYearMinus2YearsAmt=3200"_s, u"CurrentTaxYearMinus1YearAmt=3300"_s,
                           u"CurrentTaxYearAmt=3400"_s, u"TotalAmt=16000"_s}));
    EXPECT_EQ(FirstText(xml, u"PublicSupportTotal509Amt"_s), u"5370000"_s);
    // 5370000 / 5386000 is 99.703 %, written 0.99700. 16000 / 5386000 is 0.297 %, written 0.00300.
    EXPECT_EQ(FirstText(xml, u"PublicSupportCY509Pct"_s), u"0.99700"_s);
    EXPECT_EQ(FirstText(xml, u"InvestmentIncomeCYPct"_s), u"0.00300"_s);
    EXPECT_FALSE(Has(xml, "GiftsGrantsContriRcvd170Grp"));
    EXPECT_EQ(Problems(), QStringList());
    ExpectValid(xml);
}

// ---------------------------------------------------------------- Parts IV to VI

TEST_F(SchA, TheSupportingOrganizationsAnswersByType)
{
    // Per type: the answers added after the base, and the element names that must and must not
    // appear.
    struct {
        const char16_t* Type;
        std::function<void(TDm990SchA&)> Answers;
        QStringList Present, Absent;
    } cases[] = {
        {u"1", {}, {u"Form990SchAType1SuprtOrgGrp"_s}, {u"MajorityDirTrstSupportedOrgInd"_s, u"Form990SchAType3SprtOrgAllGrp"_s}},
        {u"2", {}, {u"MajorityDirTrstSupportedOrgInd"_s}, {u"Form990SchAType1SuprtOrgGrp"_s, u"Form990SchAType3SprtOrgAllGrp"_s}},
        {u"3", [](TDm990SchA& a) { a.ceA4IntegTest->SetText(u"B"_s); },
         {u"Form990SchAType3SprtOrgAllGrp"_s, u"Form990SchAType3FuncIntGrp"_s, u"ParentSupportedOrgInd"_s},
         {u"ActivitiesTestInd"_s, u"GovernmentalEntityInd"_s, u"MajorityDirTrstSupportedOrgInd"_s}},
        {u"4", {}, {u"Form990SchAType3SprtOrgAllGrp"_s}, {u"Form990SchAType3FuncIntGrp"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Type).toStdString());
        // Each pass reapplies the base over the same return, so a later type overwrites the
        // earlier one's reason and answers.
        Supporting(QString::fromUtf16(c.Type));
        if (c.Answers)
            c.Answers(A);
        const QByteArray xml = Xml();
        for (const QString& name : c.Present)
            EXPECT_TRUE(xml.contains("<" + name.toUtf8() + ">")) << name.toStdString();
        for (const QString& name : c.Absent)
            EXPECT_FALSE(xml.contains("<" + name.toUtf8() + ">")) << name.toStdString();
        // The type 2 answer stands in the section itself, not in a group.
        if (QStringView(c.Type) == u"2") {
            // The type 2 indicator must be a direct child of the schedule, not nested in a type
            // group.
            EXPECT_TRUE(ChildNames(xml, u"IRS990ScheduleA"_s).contains(u"MajorityDirTrstSupportedOrgInd"_s));
        }
        // Type 4 is not validated here, because without its Part V entries the schedule would not
        // fit the schema.
        if (QStringView(c.Type) != u"4") {  // type 4 needs its Part V for the schema
            EXPECT_EQ(SchemaErrors(xml), QStringList());
        }
    }
}

TEST_F(SchA, AGatedAnswerIsFiledOnlyWhenItsQuestionIsAnsweredYes)
{
    Supporting(u"1"_s);
    A.ceA4QualC4->SetText(u"Y"_s);
    A.ceA4ExcessHolding->SetText(u"N"_s);
    QByteArray xml = Xml();
    EXPECT_FALSE(Has(xml, "SupportedOrgQualifiedInd"));
    EXPECT_FALSE(Has(xml, "ExcessBusinessHoldingsInd"));
    EXPECT_EQ(FirstText(xml, u"ListedByNameGoverningDocInd"_s), u"true"_s);
    EXPECT_EQ(FirstText(xml, u"SupportedOrgSectionC456Ind"_s), u"false"_s);

    A.ceA4SuppC4->SetText(u"Y"_s);
    A.ceA4SuppExcl->SetText(u"N"_s);
    A.ceA4HoldingRule->SetText(u"Y"_s);
    xml = Xml();
    EXPECT_EQ(FirstText(xml, u"SupportedOrgQualifiedInd"_s), u"true"_s);
    EXPECT_EQ(FirstText(xml, u"SuprtExclusivelySec170c2BInd"_s), u"false"_s);
    EXPECT_EQ(FirstText(xml, u"ExcessBusinessHoldingsInd"_s), u"false"_s);
    EXPECT_EQ(SchemaErrors(xml), QStringList());
}

TEST_F(SchA, PartFiveOfATypeThreeNonFunctionallyIntegratedOrganization)
{
    // The base returns no problem, so any later error in this test comes from the XML alone.
    TypeIIINonFunctional();
    EXPECT_EQ(Problems(), QStringList());
    QByteArray xml = Xml();
    EXPECT_EQ(Group(xml, u"OtherGrossIncomeGrp"_s), (QStringList{u"PriorYearAmt=90000"_s, u"CurrentYearAmt=95000"_s}));
    // Adjusted net income: the prior year is 1000 + 90000 less 4000 + 6000 = 81000, and the
    // current year is 1200 + 95000 less 4000 + 6500 = 85700.
    EXPECT_EQ(Group(xml, u"TotalAdjustedNetIncomeGrp"_s),
              (QStringList{u"PriorYearAmt=81000"_s, u"CurrentYearAmt=85700"_s}));
    EXPECT_EQ(FirstText(xml, u"DiscountClaimedAmt"_s), u"0"_s);
    // 85 % of 81000 is 68850. The minimum asset amount is 73500, which is greater, and with no tax
    // imposed 73500 is distributable.
    EXPECT_EQ(Group(xml, u"DistributableAmountGrp"_s),
              (QStringList{u"CYAdjNetIncomeDistributableAmt=81000"_s, u"CYPct85AdjustedNetIncomeAmt=68850"_s,
                           u"CYTotalMinAstDistributableAmt=73500"_s, u"CYGreaterAdjustedMinimumAmt=73500"_s,
                           u"CYIncomeTaxImposedPYAmt=0"_s, u"CYDistributableAsAdjustedAmt=73500"_s}));
    EXPECT_EQ(FirstText(xml, u"CYTotalAnnualDistributionsAmt"_s), u"65000"_s);
    // 25000 to attentive organizations divided by 73500 is 0.3401, written with three decimals.
    EXPECT_EQ(FirstText(xml, u"CYDistributionYrRt"_s), u"0.340"_s);
    // Last year's excess is the carryover of year 1; next year's columns
    // carry this year's excess as year 1.
    const QStringList allocations = Group(xml, u"DistributionAllocationsGrp"_s);
    EXPECT_TRUE(allocations.contains(u"ExcessDistributionCyovYr1Amt=3000"_s)) << allocations.join(u' ').toStdString();
    EXPECT_TRUE(allocations.contains(u"ExcessDistributionCyovYr5Amt=0"_s));
    EXPECT_TRUE(allocations.contains(u"CYDistriAppDistributableAmt=65000"_s));
    ExpectValid(xml);

    // The 1970 qualifier writes its indicator and removes the adjusted net income group.
    A.ceA51970Qualifier->SetBoolean(true);
    F.Recalc();
    xml = Xml();
    EXPECT_EQ(FirstText(xml, u"TrustIntegralPartTestInd"_s), u"X"_s);
    EXPECT_FALSE(Has(xml, "AdjustedNetIncomeGrp"));
}

TEST_F(SchA, DistributionsAndAllocationsOnlyWhenThereIsSomethingToDistribute)
{
    TypeIIINonFunctional();
    // Clears every Section D distribution, the amount applied this year and the prior year
    // entries, so nothing is left to distribute.
    for (TCalcElement* entry : {A.ceA5PaidToSuppOrg, A.ceA5PaidForSuppOrg, A.ceA5AdminExp, A.ceA5PaidExemptUse,
                                A.ceA5SetAside, A.ceA5OthDistrib, A.ceA5AttentiveOrg, A.ceA5AppliedToCY,
                                A.ceA5STCGPY, A.ceA5OthGrossPY, A.ceA5AvgSecurPY, A.ceA5AvgCashBalPY})
        entry->SetText({});
    // The carryover list is emptied too, otherwise its 3000 would still give allocations to write.
    A.soSchAExcessCO->Clear();
    F.Recalc();
    QByteArray xml = Xml();
    EXPECT_FALSE(Has(xml, "DistributionsGrp"));
    EXPECT_FALSE(Has(xml, "DistributionAllocationsGrp"));

    // An underdistribution alone brings back the allocations group without the distributions
    // group.
    A.ceA5Underdist->SetAmount(1500);
    F.Recalc();
    xml = Xml();
    EXPECT_FALSE(Has(xml, "DistributionsGrp"));
    EXPECT_TRUE(Group(xml, u"DistributionAllocationsGrp"_s).contains(u"UnderdistributionsAmt=1500"_s));
}

TEST_F(SchA, DistributionRatioWithThreeDecimals)
{
    TypeIIINonFunctional();
    // Each stored ratio is written with three decimals: "0.333" stays as it is, "0.00" becomes
    // 0.000 and "1.5" becomes 1.500.
    for (const auto& [entered, written] : {std::pair{u"0.333"_s, u"0.333"_s}, std::pair{u"0.00"_s, u"0.000"_s},
                                           std::pair{u"1.5"_s, u"1.500"_s}}) {
        A.ceA5Divide2->SetText(entered);  // unrecalculated
        EXPECT_EQ(FirstText(Xml(), u"CYDistributionYrRt"_s), written);
    }
}

TEST_F(SchA, ExplanationsOfPartsFourAndFiveWithTheirLines)
{
    TypeIIINonFunctional();
    // Notes are keyed by element or line name. Paragraph markup in a note is written as text with
    // the paragraphs joined by a space.
    F.SetNote(u"A4OffOnSuppOrg"_s, u"<p>The officers meet monthly</p><p>with the schools' board.</p>"_s);
    // The note on line D3a is expected nowhere in the Part VI groups, while the note on D2, also
    // answered "N" by the base, is written.
    F.SetNote(u"A4VoiceInInvest"_s, u"Not answered yes: not written."_s);
    F.SetNote(u"A4Contrib"_s, u"No such gifts."_s);
    F.SetNote(u"SchAFactsAndCircum"_s, u"Not a Part II filer."_s);
    A.ceA4ContribByFam->SetText(u"Y"_s);
    A.ceA5Discount->SetAmount(1000);
    F.SetNote(u"A5Blockage"_s, u"Blockage discount on the shares."_s);
    F.Recalc();
    const QByteArray xml = Xml();
    QStringList groups;
    const QByteArray open = "<Form990ScheduleAPartVIGrp>";
    // Visits every Part VI group, searching again from one byte past the last match.
    for (qsizetype at = xml.indexOf(open); at >= 0; at = xml.indexOf(open, at + 1)) {
        const QByteArray group = xml.mid(at, xml.indexOf("</Form990ScheduleAPartVIGrp>", at) - at);
        // The slice stops before the closing tag, so the tag is added back for FirstText to find
        // whole elements.
        groups << FirstText(group + "</Form990ScheduleAPartVIGrp>", u"FormAndLineReferenceDesc"_s) + u" | "_s +
                      FirstText(group + "</Form990ScheduleAPartVIGrp>", u"ExplanationTxt"_s);
    }
    // Groups come in form order: Part 4 Section A, Part 4 Section D, then Part 5. The facts and
    // circumstances note is not among them.
    EXPECT_EQ(groups, (QStringList{u"Part 4, Section A - Line 11 | No such gifts."_s,
                                   u"Part 4, Section D - Line 2 | The officers meet monthly with the schools' board."_s,
                                   u"Part 5, Section B - Line 1e | Blockage discount on the shares."_s}));
    // That note is written in its own element instead.
    EXPECT_EQ(FirstText(xml, u"FactsAndCircumstancesTestTxt"_s), u"Not a Part II filer."_s);
    EXPECT_EQ(SchemaErrors(xml), QStringList());
}

// ---------------------------------------------------------------- the checks

struct TCheckCase {
    const char* Name;
    // Runs after the base, and recalculates only when the case does so itself, so a set total
    // stays as entered.
    std::function<void(TSchAReturn&)> Entries;  // after the base and its recalculation
    // The exact problems expected, in the order the checks report them. Empty means none.
    QStringList Problems;
};

// Each case on a return of its own, made as the base makes it.
void RunCases(const std::function<void(TSchAReturn&)>& base, std::initializer_list<TCheckCase> cases)
{
    // A new return per case keeps one case's entries from reaching the next.
    for (const TCheckCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSchAReturn r;
        base(r);
        c.Entries(r);
        EXPECT_EQ(r.Problems(), c.Problems);
    }
}

TEST(SchAChecks, PartOne)
{
    // Each case starts from a type 1 supporting organization with one complete row.
    RunCases([](TSchAReturn& r) { r.Supporting(u"1"_s); },
        {
            {"no reason",
             [](TSchAReturn& t) { t.A.ceSchANonPriv->SetText({}); },
             {u"InputSchA1 -: Error: You must identify the type of organization on Schedule A, Part 1, line 1 thru 12"_s}},
            {"a medical research organization without the hospital's city",
             [](TSchAReturn& t) {
                 TDm990SchA& a = t.A;
                 // The state is set but not the city, which is enough for the hospital location
                 // error.
                 a.ceSchANonPriv->SetText(u"Research"_s);
                 a.ceA1HospitalState->SetText(u"DE"_s);
             },
             {u"InputSchA1 QoCheckBox3: Error: When Schedule A, Part 1, Line 4 is checked, there must be a city and "
              u"state associated with the hospital"_s}},
            {"no type and three complete organizations",
             [](TSchAReturn& t) {
                 auto& s = t;
                 s.SupportedOrg(1, u"B"_s, u"52-0000002"_s, u"1"_s);
                 s.SupportedOrg(2, u"C"_s, u"52-0000003"_s, u"1"_s);
                 // Three complete rows without a type give both the warning and the error. The
                 // completeness of the rows does not stand in for the type.
                 s.A.ceA1TypeSupportOrg->SetText({});
             },
             {u"InputSchA1 QoCheckBox12: Warning: \"Type of supporting organization\" on Schedule A, Part 1, line 12 "
              u"has not been identified"_s,
              u"InputSchA1 QoCheckBox10: Error: When Schedule A, Part 1, line 12 is checked, line 12a, 12b, 12c, or "
              u"12d must also be checked"_s}},
            {"the only organization without an EIN",
             [](TSchAReturn& t) { TEfileReturn::SetRow(t.A.soSchASupOrgDlg, 0, {{u"EIN", u""_s}}); },
             {u"InputSchA1 0,SEdit83: Warning: Supporting Organization information on Schedule A, Part 1, line 12g, "
              u"for Harbor County Schools must include \"Name\", \"EIN\", \"Org Type\", \"Listed in gov docs\", "
              u"\"Monetary support\", and \"Other Support\" in order to be reported"_s,
              u"InputSchA1 SEdit83: Error: When Schedule A, Part 1, line 12e is checked, there must be at least one "
              u"complete entry in the list of supported organizations (line 12g).  Incomplete entries will not be "
              u"reported."_s}},
            {"a second organization without its other support",
             [](TSchAReturn& t) {
                 auto& s = t;
                 s.SupportedOrg(1, u"Bayside Clinic"_s, u"52-0000002"_s, u"1"_s);
                 // An incomplete second row only warns, prefixed with its row "1,", because row 0
                 // is still complete.
                 TEfileReturn::SetRow(s.A.soSchASupOrgDlg, 1, {{u"OthSupport", u""_s}});
             },
             {u"InputSchA1 1,SEdit83: Warning: Supporting Organization information on Schedule A, Part 1, line 12g, "
              u"for Bayside Clinic must include \"Name\", \"EIN\", \"Org Type\", \"Listed in gov docs\", "
              u"\"Monetary support\", and \"Other Support\" in order to be reported"_s}},
        });
}

TEST(SchAChecks, PartTwo)
{
    const QString line1 = u"InputSchA2 SEdit4: Error: Schedule A, Part 2, line 1, Total, must equal the sum of all "
                          u"years on line 1 (plus or minus $1)"_s;
    const QString line6 = u"InputSchA2 SEdit25: Error: Schedule A, Part 2, line 6, total, must equal the sum of the "
                          u"\"total amounts\" on line 1, 2, && 3 less the \"total amount\" on line 5f (plus or minus "
                          u"100)"_s;
    // The base is the demo return as built. Its Part II totals are the ones quoted, 12787800,
    // 12590924 and 12828080.
    RunCases([](TSchAReturn&) {},
        {
            {"line 1's total one dollar off", [](TSchAReturn& t) { t.A.ceA2PubSupGiftGrantTot->SetAmount(12787801); }, {}},
            {"line 1's total two dollars off",
             [](TSchAReturn& t) { t.A.ceA2PubSupGiftGrantTot->SetAmount(12787802); },
             {line1}},
            {"line 6 off by 100", [](TSchAReturn& t) { t.A.ceA2PubSupTotL2->SetAmount(12591024); }, {}},
            {"line 6 off by 101", [](TSchAReturn& t) { t.A.ceA2PubSupTotL2->SetAmount(12591025); }, {line6}},
            {"line 11 off by 101",
             [](TSchAReturn& t) { t.A.ceA2TotSupAll->SetAmount(12827979); },
             {u"InputSchA2 SEdit52: Error: Schedule A, Part 2, line 11, total, must equal the sum of lines 4, 8, 9, "
              u"&& 10 (plus or minus 100)"_s}},
            {"no public support on line 6",
             [](TSchAReturn& t) {
                 TDm990SchA& a = t.A;
                 a.ceA2PubSupTotL2->SetText({});
                 a.ceA2PublicSupCurYr->SetText({});
             },
             {u"InputSchA2 SEdit25: Error: Schedule A, Part 2, line 6, total, must have a value when Schedule A, "
              u"Part 1, line 5, 7, or 8 is checked"_s,
              line6,
              u"InputSchA2 SEdit54: Error: Schedule A, Part 2, line 14 must have a value when Schedule A, Part 1, "
              u"line 5, 7, or 8 is checked and Schedule A, Part 2, line 13 is not checked"_s}},
            {"line 14 empty in the first five years", [](TSchAReturn& t) {
                 TDm990SchA& a = t.A;
                 a.ceA2PublicSupCurYr->SetText({});
                 a.ceA2FirstFiveTest->SetBoolean(true);
             }, {}},
            {"the 10 % test without the facts and circumstances",
             [](TSchAReturn& t) { t.A.ceA2TenPctTestStopPriorYr->SetText(u"Y"_s); },
             {u"InputSchA2 SEdit55: Warning: Facts and Circumstances has not been answered on Schedule A, Part 2, "
              u"line 17"_s}},
            {"the 10 % test explained",
             [](TSchAReturn& t) {
                 t.A.ceA2TenPctTestStopCurYr->SetText(u"Y"_s);
                 t.F.SetNote(u"SchAFactsAndCircum"_s, u"Broad public base."_s);
             },
             {}},
        });
}

TEST_F(SchA, PartTwoAsksForTheYearsGiftsByForm)
{
    A.ceA2PubSupGiftGrantCurYr->SetText({});
    A.ceA2PubSupGiftGrantPrior1->SetText({});
    struct {
        bool EZ;
        int Year;
        const char16_t* Lines;
        const char16_t* Form;
    } cases[] = {{false, 2023, u"5, 7, 8 or 9", u"Form 990, Part 8, line 1h, column A"},
                 {true, 2020, u"5, 7, 8 or 9", u"Form 990-EZ, Part 1, line 1"},
                 {true, 2021, u"5, 7, or 8", u"Form 990-EZ, Part 1, line 1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Year);
        F.SetYear(c.Year);
        F.N.ceFile990EZ->SetBoolean(c.EZ);
        // The return's gift figures are set non-zero so the blank Part II line is noticed. The
        // checks run without recalculation.
        F.N.ccPg1TotCont->SetText(u"2740500"_s);
        F.N.cecntTotal->SetText(u"2740500"_s);
        const QStringList problems = Problems();
        // ASSERT stops the pass before reading the first element of an empty list.
        ASSERT_FALSE(problems.isEmpty());
        EXPECT_EQ(problems.first(), u"InputSchA2 SEdit4: Error: Schedule A, Part 2, line 1 cannot be blank when "_s +
                                        QString::fromUtf16(c.Form) + u" is non-zero, and Schedule A, Part 1, lines "_s +
                                        QString::fromUtf16(c.Lines) + u" is checked"_s);
    }
    // Part II asks only for gifts the return reports as positive.
    F.N.cecntTotal->SetText(u"-50"_s);
    F.N.ceFile990EZ->SetBoolean(false);
    for (const QString& line : Problems())
        EXPECT_FALSE(line.contains(u"cannot be blank")) << line.toStdString();
}

TEST(SchAChecks, PartThree)
{
    const QString gifts = u"InputSchA3 SEdit4: Error: When Form 990, Part 8, Line 1h, col(a) has a value and Schedule "
                          u"A, Part 1, line 10 is checked, then Schedule A, Part 3, line 1, col(e) (current year) must "
                          u"have a value"_s;
    RunCases([](TSchAReturn& r) { r.Charity(); },
        {
            {"line 1's total two dollars off",
             [](TSchAReturn& t) { t.A.ceA3GiftGrantRcvdTot->SetAmount(5150002); },
             {u"InputSchA3 SEdit4: Error: Schedule A, Part 3, line 1, total, must equal the sum of all years on line 1 "
              u"(plus or minus $1)"_s}},
            {"line 8 off by 101",
             [](TSchAReturn& t) { t.A.ceA3PublicSupTotal->SetAmount(5370101); },
             {u"InputSchA3 SEdit47: Error: Schedule A, Part 3, line 8, total must equal the sum of lines 1, 2, 3, 4 "
              u"&& 5 less line 7c (plus or minus 100)"_s}},
            {"no gifts this year though the 990 reports a negative figure",
             [](TSchAReturn& t) {
                 // The gifts are cleared and recalculated, then the 990 figure is made negative.
                 // Part III still asks for the current year.
                 auto& s = t;
                 s.A.ceA3GiftGrantRcvdCurYr->SetText({});
                 s.F.Recalc();
                 s.F.N.cecntTotal->SetText(u"-50"_s);
             },
             {gifts}},
            {"no line 8",
             [](TSchAReturn& t) { t.A.ceA3PublicSupTotal->SetText({}); },
             {u"InputSchA3 SEdit47: Error: Schedule A, Part 3, line 8, total, must have a value when Schedule A, "
              u"Part 1, line 10 is checked"_s,
              u"InputSchA3 SEdit47: Error: Schedule A, Part 3, line 8, total must equal the sum of lines 1, 2, 3, 4 "
              u"&& 5 less line 7c (plus or minus 100)"_s}},
            {"line 13 off by 101",
             [](TSchAReturn& t) { t.A.ceA3TotalSupTot->SetAmount(5386101); },
             {u"InputSchA3 SEdit90: Error: Schedule A, Part 3, line 13, total, must equal the sum of lines 9, 10c, 11 "
              u"&& 12 (plus or minus 100)"_s}},
            {"no line 17",
             [](TSchAReturn& t) { t.A.ceA3PubSupInvPctCurYr->SetText({}); },
             {u"InputSchA3 SEdit94: Error: Schedule A, Part 3, line 15 and 17 must have values when Schedule A, Part "
              u"1, line 10 is checked and Schedule A, Part 3, line 14 is not checked"_s}},
        });

    TSchAReturn r;
    r.Charity();
    r.F.SetYear(2020);
    r.A.ceA3GiftGrantRcvdCurYr->SetText({});
    // 3950000 is the total without the cleared 1200000 current year, so that the total's own sum
    // stays correct.
    r.A.ceA3GiftGrantRcvdTot->SetAmount(3950000);
    EXPECT_TRUE(r.Problems().contains(u"InputSchA3 SEdit4: Error: When Form 990, Part 8, Line 1h, col(a) has a value "
                                    u"and Schedule A, Part 1, line 11 is checked, then Schedule A, Part 3, line 1, "
                                    u"col(e) (current year) must have a value"_s));
}

TEST(SchAChecks, PartFourSectionA)
{
    // Builds a case's entries from a pointer to the element member and the answer text.
    const auto answer = [](TCalcElement* TDm990SchA::*element, const char16_t* text) {
        return [element, text](TSchAReturn& t) { (t.A.*element)->SetText(QString::fromUtf16(text)); };
    };
    const auto error = [](const char16_t* control, const char16_t* text) {
        return u"InputSchA4 "_s + QString::fromUtf16(control) + u": Error: "_s + QString::fromUtf16(text);
    };
    // Type 2 base: the Section C question blanked below is asked of type 2 organizations.
    RunCases([](TSchAReturn& r) { r.Supporting(u"2"_s); },
        {
            {"line 1", answer(&TDm990SchA::ceA4InGovDocs, u""), {error(u"cb1Y", u"Schedule A, Part 4, Line 1 must be answered")}},
            {"line 2", answer(&TDm990SchA::ceA4NoStatus, u""), {error(u"cb2Y", u"Schedule A, Part 4, Line 2 must be answered")}},
            {"line 3a", answer(&TDm990SchA::ceA4SuppC4, u""), {error(u"cb3aY", u"Schedule A, Part 4, Line 3a must be answered")}},
            {"line 3a yes", answer(&TDm990SchA::ceA4SuppC4, u"Y"),
             {error(u"cb3bY", u"When Schedule A, Part 4, line 3a is checked \"Yes\", line 3b and line 3c must also be answered")}},
            {"line 4a", answer(&TDm990SchA::ceA4Foreign, u""),
             {error(u"cb4aY", u"Schedule A, Part 4, Section A, Line 4a must be answered")}},
            {"line 4a yes for type 2", answer(&TDm990SchA::ceA4Foreign, u"Y"),
             {error(u"cb4bY", u"When Schedule A, Part 4, Section A, line 4a is checked \"Yes\", all type 1 and type 2 "
                              u"organizations must answer line 4b and line 4c as well")}},
            {"line 5a", answer(&TDm990SchA::ceA4ChgInSupp, u""),
             {error(u"cb5aY", u"Schedule A, Part 4, Section A, Line 5a must be answered")}},
            {"line 5a yes for type 2", answer(&TDm990SchA::ceA4ChgInSupp, u"Y"),
             {error(u"cb5bY", u"When Schedule A, Part 4, Section A, line 5a is checked \"Yes\", all type 1 and type 2 "
                              u"organizations must answer line 5b as well")}},
            {"line 6", answer(&TDm990SchA::ceA4SupportForOth, u""),
             {error(u"cb6Y", u"Schedule A, Part 4, Section A, Line 6 must be answered")}},
            {"line 7", answer(&TDm990SchA::ceA4GrantToContrib, u""),
             {error(u"cb7Y", u"Schedule A, Part 4, Section A, Line 7 must be answered")}},
            {"line 8", answer(&TDm990SchA::ceA4LoanToDisqual, u""),
             {error(u"cb8Y", u"Schedule A, Part 4, Section A, Line 8 must be answered")}},
            {"line 9b", answer(&TDm990SchA::ceA4DisqualInSupp, u""),
             {error(u"cb9aY", u"Schedule A, Part 4, Section A, Line 9a, 9b and 9c must all be answered")}},
            {"line 10a", answer(&TDm990SchA::ceA4HoldingRule, u""),
             {error(u"cb10aY", u"Schedule A, Part 4, Section A, Line 10a must be answered")}},
            {"line 10a yes", answer(&TDm990SchA::ceA4HoldingRule, u"Y"),
             {error(u"cb10aY", u"When Schedule A, Part 4, Section A, line 10a is checked \"Yes\", line 10b must also be answered")}},
            {"line 11c", answer(&TDm990SchA::ceA4ContribBy35, u""),
             {error(u"cb11aY", u"Schedule A, Part 4, Section A, Line 11a, 11b and 11c must all be answered")}},
            {"line 5c unanswered is not asked", answer(&TDm990SchA::ceA4Substitute, u""), {}},
            {"section C", answer(&TDm990SchA::ceA4DirectorsOnSupp, u""),
             {error(u"cbC1Y", u"Schedule A, Part 4, Section C must be answered when Schedule A, Part 1, line 12b is checked")}},
        });

    // Lines 4b and 4c and line 5b are asked of types 1 and 2 only.
    TSchAReturn r;
    r.Supporting(u"3"_s);
    r.A.ceA4Foreign->SetText(u"Y"_s);
    r.A.ceA4ChgInSupp->SetText(u"Y"_s);
    EXPECT_EQ(r.Problems(), QStringList());
}

TEST(SchAChecks, PartFourSectionsBToE)
{
    const auto error = [](const char16_t* control, const char16_t* text) {
        return u"InputSchA4 "_s + QString::fromUtf16(control) + u": Error: "_s + QString::fromUtf16(text);
    };
    const QString sectionD = error(u"cbD1Y", u"All questions must be answered in Schedule A, Part 4, Section D when "
                                             u"Schedule A, Part 1, line 12c is checked");
    // Each case takes a type, the answers blanked on a new return, and the exact problems
    // expected.
    struct {
        const char16_t* Type;
        std::function<void(TDm990SchA&)> Entries;
        QStringList Problems;
    } cases[] = {
        {u"1", [](TDm990SchA& a) { a.ceA4OperateForBene->SetText({}); },
         {error(u"cbB1Y", u"All questions must be answered in Schedule A, Part 4, Section B when Schedule A, Part 1, "
                          u"line 12a is checked")}},
        {u"3", [](TDm990SchA& a) { a.ceA4WrittenInfo->SetText({}); }, {sectionD}},
        {u"3",
         [](TDm990SchA& a) {
             a.ceA4IntegTest->SetText(u"A"_s);
             a.ceA4RealSuppOrg->SetText({});
         },
         {error(u"cbE2aY", u"When Schedule A, Part 4, Section E, Line 1a is checked, line 2a and 2b must be answered")}},
        {u"3",
         [](TDm990SchA& a) {
             a.ceA4IntegTest->SetText(u"B"_s);
             a.ceA4VoiceInInvest->SetText({});
             a.ceA4PowerToAppoint2->SetText({});
         },
         {sectionD,
          error(u"cbE3aY", u"When Schedule A, Part 4, Section E, Line 1b is checked, line 3a and 3b must be answered")}},
        {u"3",
         [](TDm990SchA& a) {
             // Under "C" the blanked Section E answers are not asked, and nothing is reported.
             a.ceA4IntegTest->SetText(u"C"_s);
             a.ceA4ExemptPurpose->SetText({});
             a.ceA4ExerciseDirection->SetText({});
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Type).toStdString());
        TSchAReturn r;
        r.Supporting(QString::fromUtf16(c.Type));
        c.Entries(r.A);
        EXPECT_EQ(r.Problems(), c.Problems);
    }
}

TEST(SchAChecks, PartFive)
{
    const auto warning = [](const char16_t* control, const char16_t* text) {
        return u"InputSchA5 "_s + QString::fromUtf16(control) + u": Warning: "_s + QString::fromUtf16(text);
    };
    // Blanks the named elements and recalculates, so derived Part V lines see the gaps.
    const auto blank = [](std::initializer_list<TCalcElement* TDm990SchA::*> elements) {
        return [elements](TSchAReturn& t) {
            auto& s = t;
            for (TCalcElement* TDm990SchA::*element : elements)
                (s.A.*element)->SetText({});
            s.F.Recalc();
        };
    };
    // The Type III non-functionally integrated base, whose Part V has no problem of its own.
    RunCases([](TSchAReturn& r) { r.TypeIIINonFunctional(); },
        {
            {"a prior year of Section A", blank({&TDm990SchA::ceA5OpExpPY}),
             {warning(u"SEdit1", u"All prior year values without entries on Schedule A, Part 5, Section A will be "
                                 u"reported as zeros")}},
            {"line 1e", blank({&TDm990SchA::ceA5Discount}),
             {warning(u"SEdit19", u"Line 1e and all prior year values without entries on Schedule A, Part 5, Section B "
                                  u"will be reported as zeros")}},
            {"line 4 beyond 32 bits",
             [](TSchAReturn& t) {
                 auto& s = t;
                 s.A.ceA5AvgSecurPY->SetAmount(Q_INT64_C(85714286000));
                 s.F.Recalc();
             },
             {}},
            {"line 4 not the greater",
             [](TSchAReturn& t) {
                 auto& s = t;
                 s.F.Forms.PrintSchA6->OnPrint = [old = s.F.Forms.PrintSchA6->OnPrint](TQoformInfo* page) {
                     old(page);
                     DmCommon->cePrint(42)->SetAmount(100);
                 };
             },
             {u"InputSchA5 SEdit63: Error: Schedule A, Part 5, Section C, Line 4 must be equal to the greater of line 2 "
              u"or line 3"_s}},
            {"line 5 empty", blank({&TDm990SchA::ceA5TaxImposed}),
             {warning(u"SEdit63", u"Schedule A, Part 5, Section C, Line 5 will be reported as a zero")}},
            {"part of Section D", blank({&TDm990SchA::ceA5SetAside}),
             {warning(u"SEdit1", u"All values without entries on Schedule A, Part 5, Section D will be reported as zeros")}},
            {"Section E without what was applied", blank({&TDm990SchA::ceA5AppliedToPY}),
             {warning(u"SEdit1", u"All values without entries on Schedule A, Part 5, Section E will be reported as zeros")}},
            {"no Section D and a distributable amount",
             blank({&TDm990SchA::ceA5PaidToSuppOrg, &TDm990SchA::ceA5PaidForSuppOrg, &TDm990SchA::ceA5AdminExp,
                    &TDm990SchA::ceA5PaidExemptUse, &TDm990SchA::ceA5SetAside, &TDm990SchA::ceA5OthDistrib,
                    &TDm990SchA::ceA5AttentiveOrg}),
             {u"- -: Error: Schedule A, Part 5, Section D must be filled out when there is a distributable amount on "
              u"Part 5, Section C"_s}},
            {"the November 1970 rule asks nothing", [](TSchAReturn& t) { t.A.ceA51970Qualifier->SetBoolean(true); }, {}},
        });
}

// ---------------------------------------------------------------- the jump

TEST_F(SchA, AnIncompleteOrganizationJumpsToItsRowOfTheList)
{
    // Row 1 has no EIN, so its warning is reported first with the control "1,SEdit83".
    Supporting(u"1"_s);
    SupportedOrg(1, u"Bayside Clinic"_s, u""_s, u"600"_s);
    SupportedOrg(2, u"Harbor Library"_s, u"52-7654321"_s, u"1000"_s);
    // The list starts on row 0, so the move to row 1 is seen.
    A.soSchASupOrgDlg->SetCurrent(0);
    auto r = F.Make<TSchAOnly>();
    // The errors are cleared, then each section checks itself directly, so the list holds only
    // this run's items.
    r->Errors().Clear();
    r->ForEachSection([](TxmForm* section) { section->CheckForErrors(); });
    ASSERT_FALSE(r->Errors().Items().empty());
    const TErrorItem& item = r->Errors().Items().front();
    ASSERT_EQ(item.Control, u"1,SEdit83"_s);
    EXPECT_EQ(item.Screen, u"Sch A - Part 1 screen"_s);
    TFormJumper jumper(&F.N, nullptr);
    // The jumper takes the row from the control's prefix, selects that row of the list and focuses
    // the control name without the prefix.
    jumper.SetJumpParameters(item);
    EXPECT_EQ(jumper.FocusControl(), u"SEdit83"_s);
    EXPECT_EQ(A.soSchASupOrgDlg->Current(), 1);
    // A row the list does not have is not made.
    TErrorItem beyond = item;
    // Row 7 is beyond the three rows. The jump leaves the row count and the current row as they
    // were.
    beyond.Control = u"7,SEdit83"_s;
    jumper.SetJumpParameters(beyond);
    EXPECT_EQ(A.soSchASupOrgDlg->RowCount(), 3);
    EXPECT_EQ(A.soSchASupOrgDlg->Current(), 1);
}

}  // namespace
