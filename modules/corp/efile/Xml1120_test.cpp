/*
 * Tests T1120xmlReturn, the corporation's whole e-file return. They cover the schema version per
 * year, the general information checks, the sections listed per year and per entry, the statements
 * that follow their forms, the payment record of TBankInfo and some checks that span forms. The
 * fixture builds a page bed and sets a general information screen that raises nothing. Each test
 * builds a fresh return through NewReturn, for 2024 unless it sets another year. Problems flattens
 * the return's errors to "kind|control|message" so whole lists compare as strings. Tests that
 * change shared calculation objects put them back, mostly through qScopeGuard, so the next test
 * starts from the same entries.
 */
#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/efile/Xml1120Form.h"

#include "host/app/DmCommon.h"
#include "host/app/efile/ErrorEntry.h"
#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/Dm2220.h"
#include "host/fedforms/Dm3800.h"
#include "host/fedforms/Dm4255.h"
#include "host/fedforms/Dm6252.h"
#include "host/fedforms/Dm6765.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/Dm8586.h"
#include "host/fedforms/Dm8697.h"
#include "host/fedforms/Dm8824.h"
#include "host/fedforms/Dm8827.h"
#include "host/fedforms/Dm8866.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

#include <gtest/gtest.h>

#include <QScopeGuard>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The version strings do not follow year order, so each supported year is checked on its own.
TEST(Xml1120Schema, VersionByReturnYear)
{
    const struct {
        int Year;
        const char* Version;
    } cases[] = {{2020, "5.1"}, {2021, "4.1"}, {2022, "5.2"}, {2023, "5.2"}, {2024, "5.0"}};
    for (const auto& c : cases)
        EXPECT_EQ(Form1120SchemaVersion(c.Year).toStdString(), c.Version) << c.Year;
}

TEST(Xml1120Schema, YearWithoutVersionIsRefusedWithItsYear)
{
    // One year below the supported range and one above it; both must throw, and the message names
    // the year.
    for (const int year : {2019, 2025}) {
        try {
            Form1120SchemaVersion(year);
            // Reached only when no exception was thrown.
            ADD_FAILURE() << year << " was given a version";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"No schemaversion for "_s + QString::number(year));
        }
    }
}

// The marina with a general information screen that passes every check.
class Xml1120Return : public ::testing::Test {
protected:
    // Bed is built before the constructor body runs, so Sound writes into the bed's client.
    Xml1120Return() { Sound(); }
    // Sets every entry the general information checks read to a value that passes; the dates make
    // a 2024 calendar year, matching the year NewReturn sets.
    static void Sound()
    {
        TDmCClc& c = *DmCClc;
        Set(c.cePg1Name, u"Harbor Marine Inc"_s);
        Set(c.cePg1EIN, u"12-3456789"_s);
        Set(c.cePg1Addr, u"1 Dock Street"_s);
        Set(c.ceGenCity, u"Annapolis"_s);
        Set(c.ceGenState, u"MD"_s);
        Set(c.ceGenZip, u"21401"_s);
        Set(c.ceGenForeignCountry, QString());
        Set(c.cePg1Consolidated, QString());
        Set(c.cePg1HoldingCo, QString());
        Set(c.cePg1FinalRet, QString());
        Set(c.cePg1InitialRet, QString());
        // A preparer number starting with P; a number shaped as an SSN draws the PTIN warning
        // instead, as a later case shows.
        Set(c.cePg1PrepSSN, u"P12345678"_s);
        Set(c.cePg1TotAssets, u"500000"_s);
        c.dtFYBegin = QDate(2024, 1, 1);
        c.dtFYEnd = QDate(2024, 12, 31);
    }
    static void Set(TCalcElement* e, const QString& text)
    {
        // ASSERT_NE in a helper returns from Set only; the test goes on with the failure recorded.
        ASSERT_NE(e, nullptr);
        e->SetText(text);
    }
    std::unique_ptr<T1120xmlReturn> NewReturn()
    {
        // Each call gives its own return, freed when the pointer goes out of scope.
        auto r = std::make_unique<T1120xmlReturn>(u"Return"_s, DmCClc);
        r->SetReturnYear(2024);
        return r;
    }
    // "kind|control|message" of every problem of the return-level checks.
    QStringList Problems(T1120xmlReturn& r)
    {
        QStringList out;
        for (const TErrorItem& i : r.Errors().Items()) {
            // Every kind other than Fatal and Missing is printed as a warning.
            const char* kind = i.Kind == TErrorKind::Fatal ? "fatal" : i.Kind == TErrorKind::Missing ? "missing" : "warning";
            out.append(QString::fromLatin1(kind) + u'|' + i.Control + u'|' + i.Message);
        }
        return out;
    }
    TCorpPageBed Bed;
};

// The fixture's screen alone: no problem of any kind, not even a warning.
TEST_F(Xml1120Return, SoundGeneralInformationPassesTheChecks)
{
    auto r = NewReturn();
    EXPECT_FALSE(r->ErrorInGenInfo());
    EXPECT_TRUE(Problems(*r).isEmpty()) << Problems(*r).join(u'\n').toStdString();
}

TEST_F(Xml1120Return, EachFaultOfTheGeneralInformationIsReported)
{
    // Each case starts from Sound, makes one change and expects exactly the problems listed, in
    // order: Expected, then Also when it is given. The long-name case repeats a 23-character
    // phrase seven times and trims it to 160 characters, over the 2 × 75 = 150 its message names.
    const QString gis = u"General information screen"_s;
    const struct {
        const char* What;
        std::function<void(TDmCClc&)> Change;
        QString Expected;
        QString Also = {};  // a second problem the same fault brings
    } cases[] = {
        {"no name", [](TDmCClc& c) { Set(c.cePg1Name, u" "_s); }, u"missing|QoCorpName|Company Name"_s},
        {"EIN only a dash", [](TDmCClc& c) { Set(c.cePg1EIN, u"-"_s); }, u"missing|QoFEIN|Company EIN"_s},
        {"EIN all nines", [](TDmCClc& c) { Set(c.cePg1EIN, u"99-9999999"_s); },
         u"fatal|QoFEIN|EIN of the filer cannot be all nines on the "_s + gis},
        {"EIN of ten digits", [](TDmCClc& c) { Set(c.cePg1EIN, u"12-34567890"_s); },
         u"fatal|QoFEIN|Company EIN: \"12-34567890\" cannot be e-filed as an EIN, it has 10 digits where the IRS "
         "takes nine"_s},
        {"name in characters the IRS has none of", [](TDmCClc& c) { Set(c.cePg1Name, u"\u6e2f\u53e3"_s); },
         u"fatal|QoCorpName|Company Name: \"\u6e2f\u53e3\" cannot be e-filed as a business name, none of its "
         "characters is one a business name may hold"_s},
        {"name longer than its two lines",
         [](TDmCClc& c) { Set(c.cePg1Name, u"Harbor Marine Services "_s.repeated(7).trimmed()); },
         u"fatal|QoCorpName|Company Name: \""_s + u"Harbor Marine Services "_s.repeated(7).trimmed() +
             u"\" cannot be e-filed as a business name, it is longer than the two lines of 75 characters the IRS "
             "takes"_s},
        {"no city", [](TDmCClc& c) { Set(c.ceGenCity, QString()); }, u"missing|QoAddress|Company Address"_s},
        {"no zip", [](TDmCClc& c) { Set(c.ceGenZip, QString()); },
         u"missing|edZip|Zipcode"_s, u"fatal|edZip|Company zip code does not map to the state indicated on the "_s + gis},
        {"foreign without country", [](TDmCClc& c) { Set(c.ceGenState, u"OC"_s); },
         u"missing|cmState|Company Address (foreign country)"_s},
        {"zip of another state", [](TDmCClc& c) { Set(c.ceGenZip, u"90210"_s); },
         u"fatal|edZip|Company zip code does not map to the state indicated on the "_s + gis},
        {"zip ending in 00", [](TDmCClc& c) { Set(c.ceGenZip, u"21400"_s); },
         u"fatal|edZip|Company zip code can not end in 00"_s},
        {"armed forces city elsewhere",
         [](TDmCClc& c) {
             // The state stays MD, so an APO city outside the armed forces states is refused just
             // as the reverse would be.
             Set(c.ceGenCity, u"APO"_s);
         },
         u"fatal|edCity|When the company state is AA, AE, or AP, the city must be APO or FPO and vice-versa"_s},
        {"consolidated", [](TDmCClc& c) { Set(c.cePg1Consolidated, u"Y"_s); },
         u"fatal|QoCheckBox20|Cannot file return because Form 851 is required when \"Consolidated Return\" is "
         "checked on the "_s + gis},
        {"holding company without Schedule PH", [](TDmCClc& c) { Set(c.cePg1HoldingCo, u"Y"_s); },
         u"fatal|SEdit49|If Page 1, line A2 is checked on the "_s + gis +
             u" then Schedule PH must be attached and vice-versa"_s},
        {"year not over",
         [](TDmCClc& c) {
             // The year ends on the last day of the month two months ahead, so its end is still to
             // come whatever day the test runs.
             const QDate next = QDate::currentDate().addMonths(2);
             c.dtFYEnd = QDate(next.year(), next.month(), next.daysInMonth());
             // Beginning a day after one year back keeps the period a full year, so only the end
             // date is refused.
             c.dtFYBegin = c.dtFYEnd.addYears(-1).addDays(1);
         },
         u"fatal|Qo5253End|The fiscal year \"Tax Period Ending Date\" must be less than (today's transmission) "
         "\"Received Date\"."_s},
        {"full year ending mid-month", [](TDmCClc& c) {
             // A full year ending on the 15th, 16 days before the month's end and beyond the days
             // the message allows.
             c.dtFYBegin = QDate(2023, 12, 16);
             c.dtFYEnd = QDate(2024, 12, 15);
         },
         u"fatal|Qo5253End|Tax period ending date must be the last day of the month (plus or minus 3/6 days) on "
         "the "_s + gis},
        {"preparer's SSN", [](TDmCClc& c) { Set(c.cePg1PrepSSN, u"123-45-6789"_s); },
         u"warning|qoPreparerSSN|Paid tax preparer's should always use a PTIN when filing returns with the IRS. In "
         "future years, tax returns may be rejected if an SSN is included in this field"_s},
    };
    for (const auto& c : cases) {
        // Sound before each case undoes the previous case's change.
        Sound();
        c.Change(*DmCClc);
        auto r = NewReturn();
        // The result is ignored; only the recorded problems are compared.
        r->ErrorInGenInfo();
        const QStringList problems = Problems(*r);
        QStringList expected{c.Expected};
        if (!c.Also.isEmpty())
            expected.append(c.Also);
        EXPECT_EQ(problems, expected) << c.What;
    }
    // Puts the shared client back for the tests after this one, since the last case left a change.
    Sound();
}

TEST_F(Xml1120Return, MissingEntriesAreFiledUnderTheScreen)
{
    Set(DmCClc->cePg1Name, QString());
    auto r = NewReturn();
    // A missing name alone makes ErrorInGenInfo return true.
    EXPECT_TRUE(r->ErrorInGenInfo());
    ASSERT_EQ(r->Errors().Items().size(), 1u);
    // A missing entry carries the screen's name and the general input page, so the message can
    // lead there.
    EXPECT_EQ(r->Errors().Items()[0].Screen, u"General information screen"_s);
    EXPECT_EQ(r->Errors().Items()[0].Page, Bed.Forms().InputGen);
}

TEST_F(Xml1120Return, CalendarYearIsNoShortPeriodButAShortYearMayEndAnyDay)
{
    // A calendar year's last day is 364 days after its first: counted so,
    // every calendar year would be short and its end never checked.
    DmCClc->dtFYBegin = QDate(2024, 1, 17);
    // 2024-01-17 to 2024-12-17 is under a year, so it counts as a short year and any end day
    // passes.
    DmCClc->dtFYEnd = QDate(2024, 12, 17);
    auto shortYear = NewReturn();
    EXPECT_FALSE(shortYear->ErrorInGenInfo());
    DmCClc->dtFYBegin = QDate(2023, 1, 16);
    // 2023-01-16 to 2024-01-15 is a full year ending mid-month, so its end date is checked and
    // refused.
    DmCClc->dtFYEnd = QDate(2024, 1, 15);
    auto fullYear = NewReturn();
    EXPECT_TRUE(fullYear->ErrorInGenInfo());
}

// No number and no paid preparer named: the corporation prepared the
// return itself, nothing to warn about. A paid preparer named without a
// number is told: the return would go out without them.
TEST_F(Xml1120Return, BlankPreparerNumberIsNoPaidPreparerToWarnAbout)
{
    // All four preparer entries blank: a return the corporation prepared itself.
    Set(DmCClc->cePg1PrepSSN, QString());
    Set(DmCClc->cePg1PrepName, QString());
    Set(DmCClc->cePg1FirmName, QString());
    Set(DmCClc->cePg1SelfEmployed, QString());
    auto r = NewReturn();
    r->ErrorInGenInfo();
    EXPECT_TRUE(Problems(*r).isEmpty()) << Problems(*r).join(u'\n').toStdString();

    // Each entry is set alone and then cleared, so each shows that it brings the warning by
    // itself.
    for (TCalcElement* named : {DmCClc->cePg1PrepName, DmCClc->cePg1FirmName, DmCClc->cePg1SelfEmployed}) {
        Set(named, named == DmCClc->cePg1SelfEmployed ? u"Y"_s : u"Bayside Tax Services"_s);
        auto again = NewReturn();
        again->ErrorInGenInfo();
        EXPECT_EQ(Problems(*again), QStringList{u"warning|qoPreparerSSN|The paid preparer has no PTIN: the return goes "
                                                u"out without its paid preparer. Drop in the preparer's information "
                                                u"on the General page"_s});
        Set(named, QString());
    }
}

TEST_F(Xml1120Return, LargeCorporationWithoutScheduleM3IsStopped)
{
    const struct {
        const char* Assets;
        bool Stopped;
    } cases[] = {{"10000000", false}, {"10000001", true}};
    // 10,000,000 exactly is not over the limit; one dollar more needs Schedule M-3.
    for (const auto& c : cases) {
        Set(DmCClc->cePg1TotAssets, QString::fromLatin1(c.Assets));
        auto r = NewReturn();
        // GenerateErrorsAndWarnings runs the full checks, not only those of the general
        // information screen.
        r->GenerateErrorsAndWarnings();
        const bool stopped = Problems(*r).contains(
            u"fatal|QoCheckBox1|If total assets is greater than $10,000,000 then Schedule M-3 must be attached"_s);
        EXPECT_EQ(stopped, c.Stopped) << c.Assets;
    }
}

TEST_F(Xml1120Return, SupersededFlagReachesTheFormWriterAndStartsOff)
{
    auto r = NewReturn();
    // The flag starts off on a new return.
    EXPECT_FALSE(r->SupersededReturn());
    r->SetSupersededReturn(true);
    EXPECT_TRUE(r->SupersededReturn());
    // Is1120SupersededReturn reads the same flag from outside the return, which is how the form
    // writer sees it.
    EXPECT_TRUE(Is1120SupersededReturn());
    // Switched back off so later tests build ordinary returns.
    r->SetSupersededReturn(false);
    EXPECT_FALSE(Is1120SupersededReturn());
}

TEST_F(Xml1120Return, RefusedYearStopsTheFileWithItsMessage)
{
    auto r = NewReturn();
    // The year is changed after construction; GenReturn then throws with the same message
    // Form1120SchemaVersion gives.
    r->SetReturnYear(2025);
    try {
        r->GenReturn();
        ADD_FAILURE() << "2025 was written";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"No schemaversion for 2025"_s);
    }
}

TEST_F(Xml1120Return, SectionsAreListedInTheSchemaOrderByYear)
{
    // The return's sections in the schema's order, each with the years it
    // is listed in. The marina has a cost of goods sold: its Form 1125-A
    // brings the inventory statements.
    const auto always = [](int) { return true; };
    // from2023 holds for 2023 and later, from2024 for 2024 and later, and only2020 for 2020 alone.
    const auto from2023 = [](int year) { return year > 2022; };
    const auto only2020 = [](int year) { return year == 2020; };
    const auto from2024 = [](int year) { return year > 2023; };
    const struct {
        QString Tag;
        std::function<bool(int)> Listed;
    } rows[] = {
        {u"ReturnHeader"_s, always},
        {u"IRS1120"_s, always}, {u"IRS1120ScheduleB"_s, always}, {u"IRS1120ScheduleD"_s, always},
        {u"IRS1120ScheduleG"_s, always}, {u"IRS1120ScheduleM3"_s, always}, {u"IRS1120ScheduleO"_s, always},
        {u"IRS1120SchedulePH"_s, always}, {u"IRS1120X"_s, always},
        {u"IRS970"_s, always}, {u"IRS982"_s, always}, {u"IRS1118"_s, from2023},
        {u"IRS1118ScheduleI"_s, from2023}, {u"IRS1118ScheduleL"_s, from2023}, {u"IRS1125A"_s, always},
        {u"IRS1125E"_s, always}, {u"IRS2220"_s, always}, {u"IRS2439"_s, always}, {u"IRS3115"_s, always},
        {u"IRS3468"_s, always}, {u"IRS3800"_s, always}, {u"IRS4136"_s, always}, {u"IRS4255"_s, always},
        {u"IRS4562"_s, always}, {u"IRS4626"_s, from2023}, {u"IRS4626ScheduleA"_s, from2024},
        {u"IRS4684"_s, always}, {u"IRS4797"_s, always},
        {u"IRS5884"_s, always}, {u"IRS6252"_s, always}, {u"IRS6765"_s, always}, {u"IRS7205"_s, from2023},
        {u"IRS8283"_s, always}, {u"IRS8586"_s, always}, {u"IRS8609A"_s, always}, {u"IRS8697"_s, always},
        {u"IRS8824"_s, always}, {u"IRS8826"_s, always}, {u"IRS8827"_s, always}, {u"IRS8844"_s, always},
        {u"IRS8845"_s, always}, {u"IRS8846"_s, always}, {u"IRS8866"_s, always}, {u"IRS8881"_s, always},
        {u"IRS8882"_s, always}, {u"IRS8916A"_s, always}, {u"IRS8936"_s, always},
        {u"IRS8936ScheduleA"_s, from2023}, {u"IRS8941"_s, always}, {u"IRS8949"_s, always},
        {u"IRS8990"_s, from2023}, {u"IRS8994"_s, always}, {u"AdjToShareholdersEquitySch"_s, always},
        {u"ChangeInInventoryStatement"_s, always},
        {u"CharitableContriStatement"_s, always}, {u"ItemizedAddnlSect263ACostsSch"_s, always},
        // With Schedule M-1: the marina files no Schedule M-3.
        {u"ItemizedDedNotChargedBooksSch"_s, always}, {u"ItemizedExpensesRecOnBooksSch"_s, always},
        {u"ItemizedIncomeNotRecOnBooksSch"_s, always}, {u"ItemizedIncomeRecOnBooksSch"_s, always},
        {u"ItemizedOtherAssetsSchedule"_s, always}, {u"ItemizedOtherCostsSchedule"_s, always},
        {u"ItemizedOtherCurrentAssetsSch"_s, always}, {u"ItemizedOthCurrLiabilitiesSch"_s, always},
        {u"ItemizedOtherDecreasesSchedule"_s, always}, {u"ItemizedOtherDeductionSchedule"_s, always},
        {u"ItemizedOtherIncomeSchedule"_s, always}, {u"ItemizedOtherIncreasesSchedule"_s, always},
        {u"ItemizedOtherInvestmentsSch"_s, always}, {u"ItemizedOtherLiabilitiesSch"_s, always},
        {u"OtherRefundableCreditsSchedule"_s, always}, {u"OtherValuingClosingMethodStmt"_s, always},
        {u"RefiguredClosingInventoryStmt"_s, always}, {u"RetainedEarningsApprSchedule"_s, always},
        {u"IRSPayment"_s, always}, {u"Gen1118SupportingXML(1120)"_s, always},
        {u"Gen3115SupportingXML(1120)"_s, always},
        // The de minimis election and the other common elections.
        {u"GeneralDependencySmall"_s, always}, {u"GeneralDependencySmall"_s, always},
        {u"GeneralDependencySmall"_s, only2020}, {u"GeneralDependencySmall"_s, always},
        {u"BinaryAttachment"_s, always},
    };
    // Each year's expected list keeps the rows its predicates pass, in row order: 2022 lacks
    // IRS1118 and the other from2023 sections, and only 2020 has four general dependency sections
    // rather than three.
    for (const int year : {2024, 2023, 2022, 2020}) {
        QStringList expected;
        for (const auto& row : rows)
            if (row.Listed(year))
                expected << row.Tag;
        auto r = NewReturn();
        r->SetReturnYear(year);
        r->GenFormList();
        QStringList listed = r->ListedSections();
        // Removed wherever and however often it appears, so its presence does not decide the test.
        listed.removeAll(u"Gen970SupportingXML(1120)"_s);
        EXPECT_EQ(listed.join(u' '), expected.join(u' ')) << year;
    }
}

// Each Form 1118 lists its Schedule I with it, as it lists the form (the
// first also without one), so that each category's schedule can go out.
TEST_F(Xml1120Return, EachForm1118ListsItsOwnScheduleI)
{
    ASSERT_TRUE(Dm1118);
    TCalcSchedule* forms = Dm1118->so1118;
    const int before = forms->RowCount();
    // The guard deletes only the rows this test added, from the end, and runs even when an
    // assertion ends the test early.
    const auto restore = qScopeGuard([forms, before] {
        while (forms->RowCount() > before)
            forms->DeleteRecord(forms->RowCount() - 1);
    });
    // Rows accumulate: the second pass adds two to the one already there.
    for (const int count : {1, 3}) {
        while (forms->RowCount() < count)
            forms->AddRow();
        auto r = NewReturn();
        r->GenFormList();
        const QStringList listed = r->ListedSections();
        EXPECT_EQ(listed.count(u"IRS1118"_s), count);
        EXPECT_EQ(listed.count(u"IRS1118ScheduleI"_s), count);
    }
}

// Schedule L is listed once per category it is kept for (once also
// without one), so that each category's redeterminations can go out.
TEST_F(Xml1120Return, EachScheduleLCategoryIsListed)
{
    ASSERT_TRUE(Dm1118);
    TCalcSchedule* schL = Dm1118->so1118SchL;
    const int before = schL->RowCount();
    const auto restore = qScopeGuard([schL, before] {
        while (schL->RowCount() > before)
            schL->DeleteRecord(schL->RowCount() - 1);
    });
    // With no rows Schedule L is still listed once; max(1, count) gives 1, 1 and 3.
    for (const int count : {0, 1, 3}) {
        while (schL->RowCount() < count)
            schL->AddRow();
        // A client with more rows than the case asks for cannot be cut down here, so that case is
        // skipped.
        if (schL->RowCount() != count)
            continue;  // the client keeps more categories than the case
        auto r = NewReturn();
        r->SetReturnYear(2024);
        r->GenFormList();
        EXPECT_EQ(r->ListedSections().count(u"IRS1118ScheduleL"_s), std::max(1, count)) << count;
    }
}

// The statements of a form are listed after the list only with their form,
// the recapture statement of Form 4255 only before 2023.
TEST_F(Xml1120Return, StatementsFollowTheirFormsAndTheYear)
{
    ASSERT_TRUE(Dm4255 && Dm6252 && Dm6765 && Dm8586 && Dm8824 && Dm8827 && DmFed);
    const struct {
        const char* Form;
        ICalcElement* Figure;
        QString Statement;
        QList<int> Years;  // the years it is listed
    } cases[] = {
        {"4255", Dm4255->ce4255TaxEntered, u"QlfyThrputicDiscvProjectCrStmt"_s, {2020, 2022}},
        {"6252", [] {
             Dm6252->so6252->EnsureRow(0);
             return Dm6252->so6252->GetSchItem(0, u"To4797LT");
         }(), u"ExplnDisposNotToAvoidTaxStmt"_s, {2020, 2022, 2023}},
        {"6765", Dm6765->ce6765CreditAB, u"CapExpensesDedAmountsSch"_s, {2020, 2022, 2023}},
        {"8824", [] {
             Dm8824->so8824->EnsureRow(0);
             return Dm8824->so8824->GetSchItem(0, u"To4797LT");
         }(), u"PrincipalPrpsRltdPartyExchStmt"_s, {2020, 2022, 2023}},
        {"8846", DmFed->ce8846CreditEntered, u"ComputationForTippedEmplSch"_s, {2020, 2022, 2023}},
        {"8827", Dm8827->ce8827Available, u"ComputationOfMinTaxCrStmt"_s, {2020, 2022, 2023}},
        {"8586", Dm8586->ce8586CreditEntered, u"MultipleBuildingProjectSch"_s, {2020, 2022, 2023}},
    };
    for (const auto& c : cases) {
        for (const int year : {2020, 2022, 2023}) {
            // Blank figure: the form is absent, and so is its statement, in every year.
            c.Figure->SetText(QString());
            auto r = NewReturn();
            r->SetReturnYear(year);
            r->GenFormList();
            EXPECT_FALSE(r->ListedSections().contains(c.Statement)) << c.Form << " without its form, " << year;
            // 1200 brings the form; the statement then appears only in its listed years, so Form
            // 4255's statement is missing in 2023.
            c.Figure->SetText(u"1200"_s);
            r = NewReturn();
            r->SetReturnYear(year);
            r->GenFormList();
            EXPECT_EQ(r->ListedSections().contains(c.Statement), c.Years.contains(year)) << c.Form << ", " << year;
        }
        // Left blank so the next case starts without the form.
        c.Figure->SetText(QString());
    }
}

// The prior-year minimum tax credit and the look-back interest of the
// income forecast method on Schedule J go with their forms, which the IRS
// wants with them: the return is not stopped for lack of the form.
TEST_F(Xml1120Return, ACreditOrInterestOnScheduleJGoesWithItsForm)
{
    ASSERT_TRUE(Dm8827 && Dm8866);
    // Replaced by a fixed source for the header checks; the guard puts the old source back.
    auto oldIP = SetExternalIPAddressSource([] { return u"192.0.2.10"_s; });
    const auto restore = qScopeGuard([&oldIP] {
        SetExternalIPAddressSource(std::move(oldIP));
        // The guard clears every entry either case makes, even when a case fails.
        for (TCalcElement* e : {Dm8827->ce8827Available, Dm8827->ce8827Credit, Dm8827->ce8827Carryforward,
                                Dm8866->ce8866InterestEntered, DmCClc->cePg3JPriorMinTax, DmCClc->ceSchJ8866})
            e->SetText(QString());
    });
    const struct {
        const char* Form;
        std::function<void()> Claim;
        QString Tag, Message;
    } cases[] = {
        {"8827",
         [] {
             Dm8827->ce8827Available->SetText(u"7000"_s);
             // The credit Calc8827 figures is copied to Schedule J's prior-year minimum tax line,
             // so the two agree.
             Dm8827->Calc8827([] { Dm8827->ce8827RegTax->SetText(u"4500"_s); });
             DmCClc->cePg3JPriorMinTax->SetText(Dm8827->ce8827Credit->Text());
         },
         u"IRS8827"_s, u"Form 8827 must be attached"_s},
        {"8866",
         [] {
             Dm8866->ce8866InterestEntered->SetText(u"400"_s);
             // Schedule J's line carries the same 400 as Form 8866.
             DmCClc->ceSchJ8866->SetText(u"400"_s);
         },
         u"IRS8866"_s, u"Form 8866 must be in the return"_s},
    };
    for (const auto& c : cases) {
        c.Claim();
        auto r = NewReturn();
        // RegenList runs first so the attached forms reflect the entries just made before the
        // checks run.
        r->RegenList();
        r->GenerateErrorsAndWarnings();
        // The form goes with the return, and its "must be" message is absent.
        EXPECT_TRUE(r->IsAttachedTag(c.Tag)) << c.Form;
        EXPECT_FALSE(Problems(*r).join(u'\n').contains(c.Message)) << Problems(*r).join(u'\n').toStdString();
    }
}

// The Indian employment credit ended with the tax years of 2021: from 2023
// an entry kept on Form 8845 stays, but Form 3800 takes no credit from it
// and the form is not sent.
TEST_F(Xml1120Return, Form8845CountsAndGoesOutThrough2022Only)
{
    ASSERT_TRUE(Dm3800 && DmFed);
    // Saved so the guard can put back the demo's year and recalculate.
    const int demoYear = DmFed->ReturnYear;
    const auto restore = qScopeGuard([demoYear] {
        Dm3800->ce8845CreditEntered->SetText(QString());
        DmFed->ReturnYear = demoYear;
        DmCClc->RecalcAll();
    });
    for (const int year : {2022, 2023, 2024}) {
        SCOPED_TRACE(year);
        DmFed->ReturnYear = year;
        Dm3800->ce8845CreditEntered->SetText(QString());
        DmCClc->RecalcAll();
        // The credit available without the entry, so the difference isolates the 450.
        const qint64 without = Dm3800->ce3800Available->AsAmount();
        Dm3800->ce8845CreditEntered->SetText(u"450"_s);
        DmCClc->RecalcAll();
        // 2022 counts the credit and sends the form; 2023 and 2024 do neither.
        const bool files = year <= 2022;
        EXPECT_EQ(Dm3800->ce3800Available->AsAmount() - without, files ? 450 : 0);
        auto r = NewReturn();
        r->SetReturnYear(year);
        // DocumentsSent lists what would go; Form 8845 is there only through 2022.
        EXPECT_EQ(r->DocumentsSent().contains(u"IRS8845"_s), files);
        EXPECT_EQ(Dm3800->ce8845CreditEntered->Text(), u"450"_s) << "the entry is kept";
    }
}

TEST_F(Xml1120Return, PaymentRecordDebitsTheBalanceDueOnlyWhenChosen)
{
    ASSERT_NE(DmCommon, nullptr);
    ASSERT_NE(Dm2220, nullptr);
    // The due date the payment record takes as its requested payment date.
    Dm2220->ce2220DueDate->SetText(u"04/15/2025"_s);
    Set(DmCClc->cePg1TaxDue, u"1250"_s);
    const struct {
        const char* DirectDebit;
        const char* Amount;
    } cases[] = {{"Y", "1250"}, {"", ""}};
    // Nothing of the payment goes to the program's output: it is the client's.
    static QStringList printed;
    printed.clear();
    // The lambda captures nothing so that it converts to the function pointer
    // qInstallMessageHandler takes, which is why printed is static; the old handler is saved for
    // the guard to reinstall.
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { printed << text; });
    const auto restore = qScopeGuard([before] { qInstallMessageHandler(before); });
    for (const auto& c : cases) {
        DmCommon->ceBankDirectDebit->SetText(QString::fromLatin1(c.DirectDebit));
        DmCommon->ceBankDebitDate->SetText(u"04/01/2025"_s);
        // Built after the entries are set; the checks below read what its construction leaves
        // behind.
        Rastin::TBankInfo bank(u"Return"_s, DmCClc->cePg1TaxDue);
        EXPECT_EQ(printed, QStringList()) << c.DirectDebit;
        // With direct debit on, the debit amount is the tax due, 1250; with it off, the amount is
        // blank.
        EXPECT_EQ(DmCommon->ceBankDebitAmount->Text().toStdString(), c.Amount) << c.DirectDebit;
        // The typed debit date is blank afterwards once its slashes are removed.
        EXPECT_TRUE(DmCommon->ceBankDebitDate->Text().trimmed().remove(u'/').isEmpty());
        EXPECT_EQ(bank.FormName(), u"Form 1120"_s);
        EXPECT_EQ(bank.Code(), u"N"_s);
        EXPECT_TRUE(bank.CanSettleOnSameDay());
        // 2025-04-15 comes from the Form 2220 due date, not from the 04/01 typed.
        EXPECT_EQ(bank.RequestedPaymentDate(), QDate(2025, 4, 15));
    }
}

TEST_F(Xml1120Return, ExtensionDoesNotPostponeThePayment)
{
    ASSERT_NE(Dm7004, nullptr);
    // The extended due date.
    Dm2220->ce2220DueDate->SetText(u"10/15/2025"_s);
    DmCClc->ceFYEnd->SetText(u"12/31/2024"_s);
    DmCClc->dtFYEnd = QDate(2024, 12, 31);
    const struct {
        const char* Filed;
        QDate Date;
    } cases[] = {{"", QDate(2025, 10, 15)}, {"Y", QDate(2025, 4, 15)}};
    // Without Form 7004 the requested date is the Form 2220 date, October 15; with it filed, it is
    // April 15, when the tax was due without the extension.
    for (const auto& c : cases) {
        Dm7004->ce7004FileIt->SetText(QString::fromLatin1(c.Filed));
        Rastin::TBankInfo bank(u"Return"_s, DmCClc->cePg1TaxDue);
        EXPECT_EQ(bank.RequestedPaymentDate(), c.Date) << "7004 filed: " << c.Filed;
        // The record says the extension was filed and when the tax was due without it.
        EXPECT_EQ(bank.ExtensionFiled(), *c.Filed != 0) << "7004 filed: " << c.Filed;
        // The unextended date 2025-04-15 is given only when the extension was filed; otherwise it
        // is an invalid date.
        EXPECT_EQ(bank.UnextendedDueDate(), *c.Filed ? QDate(2025, 4, 15) : QDate()) << "7004 filed: " << c.Filed;
    }
    // Cleared so later tests see no extension.
    Dm7004->ce7004FileIt->SetText(QString());
}

// The IRS withdraws at most $999,999.99 with the return: a larger balance
// is reported before the file goes, never withdrawn in part.
TEST_F(Xml1120Return, APaymentAboveTheIRSLimitIsRefused)
{
    ASSERT_NE(DmCommon, nullptr);
    DmCommon->ceBankDirectDebit->SetText(u"Y"_s);
    const auto restore = qScopeGuard([] {
        DmCommon->ceBankDirectDebit->SetText(QString());
        DmCClc->cePg1TaxDue->SetText(QString());
    });
    const struct {
        const char* Due;
        bool Refused;
    } cases[] = {{"999999", false}, {"1000000", true}};
    // 999,999 is under the limit; 1,000,000 is over it, and the whole payment is refused.
    for (const auto& c : cases) {
        Set(DmCClc->cePg1TaxDue, QString::fromLatin1(c.Due));
        Rastin::TBankInfo bank(u"Return"_s, DmCClc->cePg1TaxDue);
        EXPECT_EQ(!bank.PaymentAmountProblem().isEmpty(), c.Refused) << c.Due;
    }
}

// Schedule M-3 asked for on page 1 goes with the return, and with it the
// check that it must be attached is met.
TEST(Xml1120ReturnM3, ScheduleM3AskedForIsAttached)
{
    // A second demo client, whose M-3 page the next assertion requires to be in use.
    TCorpPageBed bed{u"CONTINEN"_s};
    // The return header's checks ask for the sender's address.
    auto oldIP = SetExternalIPAddressSource([] { return u"192.0.2.10"_s; });
    const auto restoreIP = qScopeGuard([&oldIP] { SetExternalIPAddressSource(std::move(oldIP)); });
    ASSERT_TRUE(TCDescriptors::InputM3Part1GetInUse());
    T1120xmlReturn r(u"Return"_s, DmCClc);
    r.SetReturnYear(2024);
    // RegenList runs before the checks so the attached list reflects the client's entries.
    r.RegenList();
    r.GenerateErrorsAndWarnings();
    EXPECT_TRUE(r.IsAttachedTag(u"IRS1120ScheduleM3"_s));
    EXPECT_TRUE(r.IsAttachedTag(u"IRS1120ScheduleB"_s));
    // Neither of the messages asking for Schedule M-3 may appear.
    const auto& items = r.Errors().Items();
    const auto m3 = std::find_if(items.begin(), items.end(), [](const TErrorItem& i) {
        return i.Message == u"If Page 1, line A4 is checked then Schedule M-3 must be attached"_s ||
               i.Message == u"If total assets is greater than $10,000,000 then Schedule M-3 must be attached"_s;
    });
    // gtest streams the message only on failure, so m3 is dereferenced only when it points at an
    // item.
    EXPECT_EQ(m3, items.end()) << m3->Message.toStdString();
}

// The look-back forms' statements follow their forms: the elections of
// Form 8697 in the list with the form, the property schedule and the
// explanation of Form 8866 after the list once the form shows interest
// owed on a property list.
TEST_F(Xml1120Return, LookBackStatementsFollowTheirForms)
{
    ASSERT_TRUE(Dm8697 && Dm8866);
    // Clears every entry and table the cases touch; it runs after each case and once more through
    // the guard.
    const auto clear = [] {
        for (TCalcElement* e : {Dm8697->ce8697Adjustment, Dm8697->ce8697InterestEntered, Dm8697->ce8697Interest,
                                Dm8866->ce8866InterestEntered, Dm8866->ce8866Interest})
            e->SetText(QString());
        Dm8697->ce8697FilingSeparately->SetText(QString());
        for (TCalcSchedule* table : {Dm8866->so8866Sch, Dm8697->so8697AltMethod, Dm8697->so8697PassThruEntities,
                                     Dm8697->so8697Contracts, Dm8697->so8697Simplified})
            table->Clear(true);
    };
    const auto restore = qScopeGuard(clear);
    // Only these tags are compared; the other sections of the list are ignored.
    const QStringList statements = {u"DeMinimisExceptionElection"_s,   u"SmplfdMarginalImpctMthdElect"_s,
                                    u"AltMethodInterestCmptStmt"_s,    u"IDOfPassThruEntitiesStmt"_s,
                                    u"AdjustmentToTaxableIncomeSch"_s, u"ExplanationOfComputedInterest"_s,
                                    u"AdjustmentLongTermContractsSch"_s, u"AdjLongTermContractsFromK1Sch"_s,
                                    u"AdjLTContractsSimplifiedSch"_s,    u"AdjLTContractsSimplifiedK1Sch"_s,
                                    u"AltMinTxblIncmAdjSimplifiedSch"_s, u"AltMinTxblIncmAdjSmplfdK1Sch"_s};
    // A contract of the taxpayer's own, an entity's from its Schedule K-1
    // (marked for alternative minimum taxable income: Part II only), and
    // one that holds nothing.
    const auto contracts = [] {
        // Row 0 is a contract of the taxpayer's own, row 1 an entity's with an embedded Schedule
        // K-1 adjustment, and row 2 is left empty.
        TCalcSchedule* t = Dm8697->so8697Contracts;
        t->EnsureRow(2);
        t->GetSchItem(0, u"ContractNum")->SetText(u"C-114"_s);
        t->GetSchItem(1, u"EntityName")->SetText(u"Bayside Contractors LP"_s);
        // Marked AMT, so this K-1 row is expected only in the Part II schedule.
        t->GetSchItem(1, u"AMT")->SetText(u"Y"_s);
        t->GetEmbSch(1, 0)->EnsureRow(0);
        t->GetEmbSch(1, 0)->GetSchItem(0, u"K1Adjustment")->SetText(u"-900"_s);
    };
    const auto statementsOf8697 = [] {
        Dm8697->ce8697Adjustment->SetText(u"15000"_s);
        Dm8697->so8697AltMethod->EnsureRow(0);
        Dm8697->so8697AltMethod->GetSchItem(0, u"Amount")->SetText(u"640"_s);
        Dm8697->so8697PassThruEntities->EnsureRow(0);
        Dm8697->so8697PassThruEntities->GetSchItem(0, u"Name")->SetText(u"Bayside Contractors LP"_s);
    };
    const struct {
        const char* Case;
        std::function<void()> Enter;
        QStringList Listed;
    } cases[] = {
        {"nothing", [] {}, {}},
        {"8697", [] { Dm8697->ce8697Adjustment->SetText(u"15000"_s); },
         {u"DeMinimisExceptionElection"_s, u"SmplfdMarginalImpctMthdElect"_s}},
        {"8697 with its statements", statementsOf8697,
         {u"DeMinimisExceptionElection"_s, u"SmplfdMarginalImpctMthdElect"_s, u"AltMethodInterestCmptStmt"_s,
          u"IDOfPassThruEntitiesStmt"_s}},
        {"8697 filed apart: its statements go with it, not the return",
         [&] {
             // The statements are entered as in the case before, then the form is marked as filed
             // separately; only the two elections remain listed.
             statementsOf8697();
             Dm8697->ce8697FilingSeparately->SetText(u"Y"_s);
         },
         {u"DeMinimisExceptionElection"_s, u"SmplfdMarginalImpctMthdElect"_s}},
        {"8697 with its contracts: Part I",
         [&] {
             Dm8697->ce8697Adjustment->SetText(u"15000"_s);
             contracts();
         },
         {u"DeMinimisExceptionElection"_s, u"SmplfdMarginalImpctMthdElect"_s, u"AdjustmentLongTermContractsSch"_s,
          u"AdjLongTermContractsFromK1Sch"_s}},
        {"8697 with its contracts: Part II",
         [&] {
             // Part II is reached through a simplified-method row with interest due.
             Dm8697->so8697Simplified->EnsureRow(0);
             Dm8697->so8697Simplified->GetSchItem(0, u"InterestDue")->SetText(u"300"_s);
             contracts();
         },
         {u"DeMinimisExceptionElection"_s, u"SmplfdMarginalImpctMthdElect"_s, u"AdjLTContractsSimplifiedSch"_s,
          u"AltMinTxblIncmAdjSmplfdK1Sch"_s}},
        {"8697 filed apart: its contracts go with it",
         [&] {
             Dm8697->ce8697Adjustment->SetText(u"15000"_s);
             Dm8697->ce8697FilingSeparately->SetText(u"Y"_s);
             contracts();
         },
         {u"DeMinimisExceptionElection"_s, u"SmplfdMarginalImpctMthdElect"_s}},
        {"8866 without a list", [] { Dm8866->ce8866InterestEntered->SetText(u"400"_s); }, {}},
        {"8866 refund",
         [] {
             // A negative amount with a list row lists nothing, the same as having no list.
             Dm8866->ce8866InterestEntered->SetText(u"-400"_s);
             Dm8866->so8866Sch->EnsureRow(0);
         },
         {}},
        {"8866",
         [] {
             Dm8866->ce8866InterestEntered->SetText(u"400"_s);
             Dm8866->so8866Sch->EnsureRow(0);
         },
         {u"AdjustmentToTaxableIncomeSch"_s, u"ExplanationOfComputedInterest"_s}},
    };
    for (const auto& c : cases) {
        c.Enter();
        auto r = NewReturn();
        r->GenFormList();
        QStringList listed = r->ListedSections();
        // Keeps only the statement tags, in the order the return lists them.
        listed.removeIf([&statements](const QString& tag) { return !statements.contains(tag); });
        EXPECT_EQ(listed, c.Listed) << c.Case;
        // Cleared after each case so the next one starts with nothing entered.
        clear();
    }
}

// A Form 3800 line detail row naming no line of Part III counts nowhere: the
// checks name the row and what it holds and lead to the line detail page; a
// row on a line of Part III raises nothing.
TEST(Xml1120ReturnChecks, ALineDetailRowOfNoLineOfPartIIIIsReported)
{
    TCorpPageBed bed;
    auto oldIP = SetExternalIPAddressSource([] { return u"192.0.2.10"_s; });
    const auto restoreIP = qScopeGuard([&oldIP] { SetExternalIPAddressSource(std::move(oldIP)); });
    TCalcSchedule* rows = Dm3800->so3800Lines;
    // Empties the table when the test ends, whatever it held.
    const auto clearRows = qScopeGuard([rows] {
        while (rows->RowCount() > 0)
            rows->DeleteRecord(0);
    });
    // 1b is a line of Part III and 7q is not; each row carries a 500 credit.
    for (const char16_t* line : {u"1b", u"7q"}) {
        const int row = rows->AddRow();
        rows->GetSchItem(row, u"Line")->SetText(QString::fromUtf16(line));
        rows->GetSchItem(row, u"Credit")->SetText(u"500"_s);
    }
    T1120xmlReturn r(u"Return"_s, DmCClc);
    r.SetReturnYear(2024);
    r.RegenList();
    r.GenerateErrorsAndWarnings();
    std::vector<TErrorItem> reported;
    for (const TErrorItem& item : r.Errors().Items())
        if (item.Message.startsWith(u"Form 3800 line detail"_s))
            reported.push_back(item);
    // Only the 7q row is reported.
    ASSERT_EQ(reported.size(), 1u);
    // Rows are numbered from 1 in the message, so the second row added is "row 2".
    EXPECT_TRUE(reported[0].Message.contains(u"row 2"_s)) << reported[0].Message.toStdString();
    EXPECT_TRUE(reported[0].Message.contains(u"7q"_s)) << reported[0].Message.toStdString();
    // The item points at the Form 3800 line detail page, so the message leads there.
    EXPECT_EQ(reported[0].Page.data(), bed.Forms().Detail3800Line);
}

}  // namespace
