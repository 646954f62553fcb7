// The 990-T e-file return: its form list by year and taxation, the
// "IRS990T" checks and writing, the "IRS990TScheduleA" documents with their
// checks (message, page, control), and the activities' statements. The
// written return is validated against the IRS 990-T schemas of 2022.

#include "modules/exempt/efile/Xml990T.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/IrsSchema_fixture.h"
#include "host/app/efile/XmlReturn.h"
#include "host/fedforms/Dm3800.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/efile/EfileReturn_fixture.h"
#include "modules/exempt/efile/IrsValidate_fixture.h"
#include "modules/exempt/pages/FmDg990TGrids.h"

#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A museum taxed as a corporation with one gift shop, every figure in
// balance: UBTI 9,000 after the specific deduction, tax 1,890 at 21 %,
// estimated payments 2,000, so 110 is refunded.
// The written return's problems against the IRS 990-T schemas, "" when it
// is valid or the schemas are not there.
QString SchemaProblems(const QByteArray& xml)
{
    const TIrsCheck check = ValidateReturn(xml);
    return check.Errors.join(u'\n');
}

struct TMuseum {
    TMuseum()
    {
        // Every figure below goes into F.T, the 990-T form held by the fixture, so Return() and
        // Problems() read exactly these entries.
        TDm990T& t = F.T;
        t.ceGenTType->SetText(u"501(c) corporation"_s);
        t.ceGenTExmptSec->SetText(u"501(c)(3)"_s);
        t.ceGenTaxedAs->SetText(u"Corp"_s);
        t.ceGenTBV->SetText(u"2500000"_s);
        Shop(t.so990TSchA, 0);
        // Pairs of element and text, set in this order. Each wide literal is null-terminated,
        // which is what QString::fromUtf16 without a length needs.
        const std::pair<TCalcElement*, const char16_t*> figures[] = {
            {t.ceT1AllUnrelated, u"10000"}, {t.ceT2BeforeNOL, u"10000"}, {t.ceT1BeforeSpec, u"10000"},
            {t.ceT1SpecDed, u"1000"},       {t.ceTTotalDeduc, u"1000"},  {t.ceT1UBTI, u"9000"},
            {t.ceT2CorpTax, u"1890"},       {t.ceT2SubTot, u"1890"},     {t.ceT2TaxAfterCred, u"1890"},
            {t.ceT2TotTax, u"1890"},        {t.ceT2EstTax, u"2000"},     {t.ceT2Payments, u"2000"},
            {t.ceT2OverPayment, u"110"},    {t.ceT2Refund, u"110"},
        };
        for (const auto& [element, text] : figures)
            element->SetText(QString::fromUtf16(text));
        // Its preparer's answers: no parent corporation, no foreign account
        // or trust.
        for (TCalcElement* answer : {t.ceGenTAffil, t.ceT2ForAcct, t.ceT2ForTrust})
            answer->SetText(u"N"_s);
    }

    // Static, so tests can add the same activity at further rows; the sequence test puts it at
    // rows 1 and 2. The figures agree line by line. Receipts of 50,000 less cost of goods of
    // 20,000 is a profit of 30,000. Less 20,000 of salaries it leaves 10,000 of UBTI. Inventory of
    // 5,000 plus purchases of 20,000 makes 25,000, and less the 5,000 at the end, 20,000 is sold.
    static void Shop(TCalcSchedule* grid, int row)
    {
        TEfileReturn::SetRow(grid, row, {{u"BusCode", u"453220"_s},   {u"TradeDesc", u"Museum gift shop"_s},
                {u"Receipts", u"50000"_s},   {u"NetInc", u"50000"_s},
                {u"COGInc", u"20000"_s},     {u"ProfitInc", u"30000"_s},
                {u"TotalInc", u"30000"_s},   {u"TotalExp", u"0"_s},
                {u"TotalNet", u"30000"_s},   {u"Salaries", u"20000"_s},
                {u"TotalDeduc", u"20000"_s}, {u"BeforeNOL", u"10000"_s},
                {u"UBTI", u"10000"_s},       {u"COGInvVal", u"Cost"_s},
                {u"COGBegInv", u"5000"_s},   {u"COGPurchases", u"20000"_s},
                {u"COGTotal", u"25000"_s},   {u"COGEndInv", u"5000"_s},
                {u"COGSold", u"20000"_s}});
    }

    // Each call builds a new return from the form's current entries, so Problems() and Xml()
    // always see the latest SetText. The caller owns the returned object.
    std::unique_ptr<T990TxmlReturn> Return() { return F.Make<T990TxmlReturn>(); }
    QStringList Problems() { return TEfileReturn::SectionProblems(*Return()); }
    // Generates the XML of a freshly built return, so two calls around a change compare the return
    // before and after it.
    QByteArray Xml() { return Return()->GenXmlBytes(); }
    TCalcSchedule* SchA() { return F.T.so990TSchA; }

    // Each text of the cases entered in `entry` goes as the first `tag`
    // written, in a return the schemas take; `more` checks the rest.
    void ExpectWrittenAs(TCalcElement* entry, const QString& tag,
                         std::initializer_list<std::pair<QString, QString>> cases,
                         const std::function<void(const QByteArray&)>& more = {})
    {
        // Every case sets the same element, so a case replaces the previous text rather than
        // adding to it. SCOPED_TRACE labels a failure with the text that was entered.
        for (const auto& [entered, written] : cases) {
            SCOPED_TRACE(entered.toStdString());
            entry->SetText(entered);
            const QByteArray xml = Xml();
            EXPECT_EQ(FirstText(xml, tag), written);
            // An empty std::function converts to false, so `more` runs only when a caller passes
            // one.
            if (more)
                more(xml);
            // The schema check comes last, so a value written correctly but refused by the IRS
            // type still fails the case.
            EXPECT_EQ(SchemaProblems(xml), QString());
        }
    }

    // The fixture whose form F.T every helper reads and writes. Each TMuseum has its own, so fresh
    // copies in the case loops share none of these entries.
    TEfileReturn F;
};

// Google Test builds a new fixture for each TEST_F, so every test below starts from the balanced
// museum and calls Shop, Xml and Problems directly.
class T990TReturn : public ::testing::Test, public TMuseum {};

TEST_F(T990TReturn, TheMuseumPassesAndIsWrittenInTheFormsOrder)
{
    // The balanced museum yields no section problems at all, which the single-change cases in
    // MainFormChecks rely on.
    EXPECT_EQ(Problems(), QStringList());
    const QByteArray xml = Xml();
    EXPECT_EQ(XmlParseError(xml), QString());
    EXPECT_EQ(FirstText(xml, u"ReturnTypeCd"_s), u"990T"_s);
    // The direct children of IRS990T are compared in document order, so a reordering in the writer
    // fails here even when each value is right.
    EXPECT_EQ(ChildNames(xml, u"IRS990T"_s),
              (QStringList{u"Organization501IndicatorGrp"_s, u"BookValueAssetsEOYAmt"_s,
                           u"Organization501cCorporationInd"_s, u"Form990TScheduleAAttachedCnt"_s,
                           u"SubsidiaryCorporationInd"_s, u"TotalUBTIComputedAmt"_s,
                           u"TotalUBTIBeforeNOLSpecificAmt"_s, u"TotalUBTIBeforeSection199AAmt"_s,
                           u"SpecificDeductionAmt"_s, u"TotalDeductionAmt"_s, u"TotalUBTIAmt"_s,
                           u"TaxableCorporationAmt"_s, u"TotalTaxComputationAmt"_s, u"TaxLessCreditsAmt"_s,
                           u"TotalTaxAmt"_s, u"EstimatedTaxPaymentsAmt"_s, u"TotalPaymentsAmt"_s,
                           u"OverpaymentSection"_s, u"ForeignAccountsQuestionInd"_s,
                           u"ForeignTrustQuestionInd"_s}));
    // The exempt section "501(c)(3)" is written as its subsection code "c3", not as entered.
    EXPECT_EQ(FirstText(xml, u"Organization501cTypeTxt"_s), u"c3"_s);
    EXPECT_EQ(FirstText(xml, u"RefundAmt"_s), u"110"_s);
    // Schedule A's total net income is the shop's TotalNet of 30,000, before the 20,000 of
    // salaries are deducted.
    EXPECT_EQ(FirstText(xml, u"TotNetUnrltTrdBusIncmAmt"_s), u"30000"_s);
    // The inventory method entered as "Cost" goes out as the phrase the schema's code list uses.
    EXPECT_EQ(FirstText(xml, u"InventoryValuationMethodCd"_s), u"INVENTORIES AT COST"_s);
    EXPECT_EQ(SchemaProblems(xml), QString());
}

// The museum of each year the 990-T is written for, as the IRS schema of
// 2022 takes it: the elements of later years are the only ones taken out,
// and 2024 writes the Form 4255 tax as that year's chapter 1 tax.
TEST_F(T990TReturn, EachYearIsWrittenWithItsVersionAndValidates)
{
    // A Form 4255 tax of 40 is added and the total tax is raised to 1,930 (1,890 + 40). Every year
    // then has a 4255 amount to write.
    F.T.ceT24255->SetText(u"40"_s);
    F.T.ceT2TotTax->SetText(u"1930"_s);
    struct TCase {
        int Year;
        QString Version;
        QString Form4255;  // the element of the 4255 tax
        // The elements the validation took out before checking against the 2022 schemas, each
        // noted with the year it starts.
        QStringList Stripped;
    };
    // Each year writes the 4255 tax under a different element: an indicator in 2022, the increase
    // in tax in 2023, and the chapter 1 tax in 2024.
    const TCase cases[] = {
        {2022, u"2022v7.0"_s, u"Form4255Ind"_s, {}},
        {2023, u"2023v7.0"_s, u"TotalIncreaseInTaxAmt"_s, {u"IRS990T/TotalIncreaseInTaxAmt (from 2023)"_s}},
        {2024, u"2024v5.0"_s, u"TotalChapter1TaxAmt"_s, {u"IRS990T/TotalChapter1TaxAmt (from 2024)"_s}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Year);
        // The same form is reused across years, and only the year changes between cases.
        F.SetYear(c.Year);
        const QByteArray xml = Xml();
        EXPECT_TRUE(xml.contains(u"returnVersion=\"%1\""_s.arg(c.Version).toUtf8()));
        EXPECT_EQ(FirstText(xml, u"TaxYr"_s), QString::number(c.Year));
        EXPECT_TRUE(ChildNames(xml, u"IRS990T"_s).contains(c.Form4255));
        // The two 4255 elements of the other years must be absent, so no year writes the tax
        // twice.
        for (const QString& gone : {u"TotalIncreaseInTaxAmt"_s, u"TotalChapter1TaxAmt"_s, u"Form4255Ind"_s}) {
            if (gone != c.Form4255) {
                EXPECT_FALSE(ChildNames(xml, u"IRS990T"_s).contains(gone)) << gone.toStdString();
            }
        }
        // The unread-names check runs only from 2023; the 2022 return is written to the schema it
        // is validated against.
        if (c.Year >= 2023) {
            for (const QString& form : {u"IRS990T"_s, u"IRS990TScheduleA"_s}) {
                EXPECT_EQ(NamesTheIrsDoesNotRead(xml, form, c.Year), QStringList()) << form.toStdString();
            }
        }
        // When the schemas cannot be loaded, this year's error and stripped checks are skipped.
        // The version, year and element checks above have still run.
        const TIrsCheck check = ValidateReturn(xml);
        if (!check.Unavailable.isEmpty())
            continue;
        EXPECT_EQ(check.Errors, QStringList());
        EXPECT_EQ(check.Stripped, c.Stripped);
    }
}

// The parent corporation's name control is made of the name as entered: an
// "&" is one of its characters, never the start of its escape.
TEST_F(T990TReturn, ParentNameControlIsMadeOfTheNameAsEntered)
{
    // Answering "Y" with a parent EIN makes the return write the parent corporation's group, where
    // its name control goes.
    F.T.ceGenTAffil->SetText(u"Y"_s);
    F.T.ceGenTParentEIN->SetText(u"04-7654321"_s);
    // The expected controls keep the "&" of "A&B Holdings", skip the leading "The" of "The Museum
    // & Co", and take the first four letters of "Acme".
    ExpectWrittenAs(F.T.ceGenTParent, u"PrntCorporationNameControlTxt"_s,
                    {{u"A&B Holdings"_s, u"A&BH"_s},
                     {u"The Museum & Co"_s, u"MUSE"_s},
                     {u"Acme Holdings Inc"_s, u"ACME"_s}},
                    [](const QByteArray& xml) { EXPECT_EQ(FirstText(xml, u"BusinessNameLine1Txt"_s).isEmpty(), false); });
}

// Part IV's country of the foreign account goes as the IRS's code of the
// country, entered by its code or by its name, and only with the account.
TEST_F(T990TReturn, ForeignAccountCountryIsWrittenAsItsCode)
{
    // The country is written only while the foreign-account answer is "Y".
    F.T.ceT2ForAcct->SetText(u"Y"_s);
    // An entered code passes through uppercased ("ca" gives "CA"), and a country name is mapped to
    // its code.
    ExpectWrittenAs(F.T.ceT2ForCountry, u"ForeignCountryCd"_s,
                    {{u"CA"_s, u"CA"_s}, {u"ca"_s, u"CA"_s}, {u"Canada"_s, u"CA"_s}, {u"Mexico"_s, u"MX"_s}});
    // Back to "N", the country entered last is still in the form but is no longer written.
    F.T.ceT2ForAcct->SetText(u"N"_s);
    EXPECT_FALSE(Xml().contains("ForeignCountryCd"));
}

// A specific deduction over 1,000 names the local units' statement it comes
// from.
TEST_F(T990TReturn, SpecificDeductionReferencesTheLocalUnitsStatement)
{
    TDm990T& t = F.T;
    TEfileReturn::SetRow(t.soTSpecificDed, 0, {{u"Name", u"Local 12"_s}, {u"GrossUBI", u"700"_s}, {u"Deduc", u"700"_s}});
    TEfileReturn::SetRow(t.soTSpecificDed, 1, {{u"Name", u"Local 14"_s}, {u"GrossUBI", u"4000"_s}, {u"Deduc", u"1000"_s}});
    t.ceTSpecDedBig->SetText(u"1700"_s);
    t.ceT1SpecDed->SetText(u"1700"_s);
    const QByteArray xml = Xml();
    // The statement's documentId and SpecificDeductionAmt's referenceDocumentId are captured
    // separately, so the test proves they match rather than that each is present.
    static const QRegularExpression statement(u"<LocalUnitSpecificDeductionSch documentId=\"([^\"]+)\""_s);
    static const QRegularExpression reference(u"<SpecificDeductionAmt referenceDocumentId=\"([^\"]+)\""_s);
    const QRegularExpressionMatch written = statement.match(QString::fromUtf8(xml));
    // ASSERT stops the test here, since the captures compared below would be empty without a
    // match.
    ASSERT_TRUE(written.hasMatch()) << xml.toStdString();
    const QRegularExpressionMatch referred = reference.match(QString::fromUtf8(xml));
    ASSERT_TRUE(referred.hasMatch()) << "SpecificDeductionAmt without its reference";
    EXPECT_EQ(referred.captured(1), written.captured(1));
    EXPECT_EQ(SchemaProblems(xml), QString());

    // Up to 1,000 there is no statement and nothing to refer to.
    t.soTSpecificDed->Clear();
    t.ceTSpecDedBig->SetText({});
    t.ceT1SpecDed->SetText(u"1000"_s);
    EXPECT_TRUE(Xml().contains("<SpecificDeductionAmt>1000</SpecificDeductionAmt>"));
}

// An accounting-method change not described elsewhere is explained on the
// return with the part and line the preparer gave the note; a note without
// either is refused at its line.
TEST_F(T990TReturn, TheAccountingMethodNoteIsWrittenWithItsPartAndLine)
{
    // The year is pinned to 2022, and the method-change question is answered "Y" with the
    // description answer "N". That is the case the note has to explain.
    F.SetYear(2022);
    F.T.ceTAcctMethChg->SetText(u"Y"_s);
    F.T.ceTAcctMethDesc->SetText(u"N"_s);
    F.SetNote(u"TAcctMethChg"_s, u"Changed to accrual; Form 3115 not filed."_s, u"990T"_s);
    // The notes grid is reached through DmFed rather than the fixture, which is why the note is
    // removed explicitly at the end.
    TCalcSchedule* notes = DmFed->soNotes;
    // The row of the note set just above. ASSERT_GE stops the test if the note was not found,
    // before GetSchItem is given a negative row.
    const int row = TProgramNote(notes, u"TAcctMethChg"_s).Row();
    ASSERT_GE(row, 0);
    // LineRef is written as PartNum and RegRef as LineNum, each exactly as typed.
    notes->GetSchItem(row, u"LineRef")->SetText(u"990T, Part IV"_s);
    notes->GetSchItem(row, u"RegRef")->SetText(u"Line 6b"_s);
    EXPECT_EQ(Problems(), QStringList());
    const QByteArray xml = Xml();
    EXPECT_EQ(FirstText(xml, u"PartNum"_s), u"990T, Part IV"_s);
    EXPECT_EQ(FirstText(xml, u"LineNum"_s), u"Line 6b"_s);
    EXPECT_EQ(FirstText(xml, u"ExplanationTxt"_s), u"Changed to accrual; Form 3115 not filed."_s);
    EXPECT_EQ(SchemaProblems(xml), QString());

    // Blanking only the line number is enough to turn the note into an error on InputT1.
    notes->GetSchItem(row, u"RegRef")->SetText(QString());
    EXPECT_EQ(Problems(), QStringList{u"InputT1 SEdit4: Error: When specifying a note on 990T, Part 4, line 4b, the "
                                      u"note must contain a value for \"Part number\" and \"Line number\""_s});
    F.RemoveNote(u"TAcctMethChg"_s);
}

TEST_F(T990TReturn, FormListFollowsYearTaxationAndScheduleA)
{
    // The lambda rebuilds the return each time, so the listing follows the year and the Schedule A
    // grid as they stand at that call.
    auto listed = [&] { return Return()->ListedSections(); };
    EXPECT_TRUE(listed().contains(u"InterestSchedule"_s));
    EXPECT_TRUE(listed().contains(u"AdvertisingIncomeExcessSch"_s));
    // In 2020 the advertising excess statement is no longer listed, although the same activity
    // still stands in Schedule A.
    F.SetYear(2020);
    EXPECT_FALSE(listed().contains(u"AdvertisingIncomeExcessSch"_s)) << "listed from 2021 only";
    // With no activity left, the activity statements drop out. The Schedule A form itself stays in
    // the list, ahead of the final binary attachment.
    SchA()->Clear();
    const QStringList none = listed();
    EXPECT_FALSE(none.contains(u"InterestSchedule"_s)) << "no activity: Schedule A is not attached";
    EXPECT_TRUE(none.contains(u"IRS990TScheduleA"_s));
    EXPECT_TRUE(none.indexOf(u"IRS990T"_s) < none.indexOf(u"ProxyTaxSchedule"_s));
    EXPECT_EQ(none.last(), u"BinaryAttachment"_s);
}

// ---- IRS990T checks: one change from the balanced museum and what it gives

// The books in the care of a person abroad, with this postal code.
void BooksAbroad(TDm990T& t, const QString& postalCode)
{
    // Fills every part of a foreign address except the one passed in. The cases can then show that
    // a blank postal code alone makes the address incomplete.
    t.ceGenTBooksICO->SetText(u"Ana Ortiz"_s);
    t.ceGenTBooksTypeOfName->SetText(u"Person's Name:"_s);
    t.ceGenTBooksAddress->SetText(u"12 Elgin St"_s);
    t.ceGenTBooksCity->SetText(u"Ottawa"_s);
    t.ceGenTBooksProvince->SetText(u"ON"_s);
    t.ceGenTBooksCountry->SetText(u"CA"_s);
    t.ceGenTBooksForZip->SetText(postalCode);
    t.ceGenTBooksTel->SetText(u"6135550101"_s);
}

// A payment of 300 from Form 2439, the totals following it.
void Form2439Paid(TDm990T& t)
{
    // Keeps the return balanced around the new payment: 2,000 + 300 = 2,300 of payments, and 2,300
    // − 1,890 = 410 both overpaid and refunded.
    t.ceT22439->SetText(u"300"_s);
    t.ceT2OtherCredTot->SetText(u"300"_s);
    t.ceT2Payments->SetText(u"2300"_s);
    t.ceT2OverPayment->SetText(u"410"_s);
    t.ceT2Refund->SetText(u"410"_s);
}

// Each case starts a fresh museum, sets the year, and applies one change. It then compares the
// complete list of problems in order, so an extra or missing problem fails the case.
TEST(T990TChecks, MainFormChecks)
{
    // The screen name, joined into the expected messages of the refund and address cases.
    const QString S = u"General Information screen"_s;
    struct TCase {
        const char* Name;
        int Year;
        std::function<void(TDm990T&)> Change;
        QStringList Problems;
    };
    const TCase cases[] = {
        {"no organization type", 2023, [](TDm990T& t) { t.ceGenTType->SetText({}); },
         {u"GenInfoT cmOrgType: Error: Organization type must be entered on the General Information screen"_s}},
        {"other trust typed in its own", 2023,
         [](TDm990T& t) {
             // Choosing "Other trust" with the placeholder "Type in your own" is what draws the
             // error. Moving the 1,890 to trust tax keeps the tax lines from adding problems of
             // their own.
             t.ceGenTType->SetText(u"Other trust"_s);
             t.ceGenTOtherType->SetText(u"Type in your own"_s);
             t.ceGenTaxedAs->SetText(u"Trust"_s);
             t.ceT2TrustTax->SetText(u"1890"_s);
         },
         {u"GenInfoT cmOrgType: Error: Please specify the \"other type of trust\" on the General Information "
          u"screen"_s}},
        {"exempt 501(d)", 2023, [](TDm990T& t) { t.ceGenTExmptSec->SetText(u"501(d)"_s); },
         {u"GenInfoT cmExempt: Error: When the organization type is not an \"Applicable Reinsurance Entity,\" "
          u"\"Exempt under section\" must \"begin with\" or \"have\" one of the following values: 501(a), 501(c), "
          u"220(e), 408A, 408(e), 529(a), 529A, or 530(a) on theGeneral Information screen"_s}},
        {"exempt 408A", 2023, [](TDm990T& t) { t.ceGenTExmptSec->SetText(u"408A"_s); }, {}},
        {"specific deduction exactly 1,000", 2023, [](TDm990T&) {}, {}},
        {"specific deduction 1,001 without the statement", 2023,
         [](TDm990T& t) {
             // 10,000 − 1,001 = 8,999, so the totals stay right and only the missing statement is
             // reported.
             t.ceT1SpecDed->SetText(u"1001"_s);
             t.ceTTotalDeduc->SetText(u"1001"_s);
             t.ceT1UBTI->SetText(u"8999"_s);
         },
         {u"InputT1 SEdit56: Error: When 990T, Part 1, line 8 (Specific deduction) has a value greater than "
          u"$1,000, a detailed schedule must be attached"_s}},
        {"line 10 equal to line 7 leaves line 11 to be 0", 2023,
         [](TDm990T& t) { t.ceT1SpecDed->SetText(u"10000"_s), t.ceTTotalDeduc->SetText(u"10000"_s); },
         {u"InputT1 SEdit56: Error: When 990T, Part 1, line 8 (Specific deduction) has a value greater than "
          u"$1,000, a detailed schedule must be attached"_s,
          u"InputT1 SEdit52: Error: Form 990T, Part 1, line 11, unrelated business taxable income must be equal to "
          u"line 7 minus line 10"_s}},
        {"corporate tax off by a dollar", 2023,
         [](TDm990T& t) {
             // 9,000 × 21 % is 1,890, so 1,889 is one dollar short. The later tax lines and an
             // overpayment of 2,000 − 1,889 = 111 follow it, so only the rate check fails.
             t.ceT2CorpTax->SetText(u"1889"_s);
             t.ceT2SubTot->SetText(u"1889"_s);
             t.ceT2TaxAfterCred->SetText(u"1889"_s);
             t.ceT2TotTax->SetText(u"1889"_s);
             t.ceT2OverPayment->SetText(u"111"_s);
         },
         {u"InputT1 SEdit60: Error: Form 990T, Part 2, line 1, Organizations taxable as corporations, must be equal "
          u"to Part 1, line 11 multiplied by 21%"_s}},
        {"corporate foreign tax credit in 2022", 2022, [](TDm990T& t) { t.ceT2ForTaxCred->SetText(u"300"_s); },
         {u"InputT1 SEdit10: Error: Cannot efile Form 990T because Part 3, line 1a, Foreign tax credit has a value "
          u"and Form 1118 is not supported at this time."_s}},
        // From 2023 the return carries the corporation's Form 1118.
        {"corporate foreign tax credit in 2023", 2023, [](TDm990T& t) { t.ceT2ForTaxCred->SetText(u"300"_s); }, {}},
        {"corporate foreign tax credit in 2024", 2024, [](TDm990T& t) { t.ceT2ForTaxCred->SetText(u"300"_s); }, {}},
        {"overpayment off", 2023, [](TDm990T& t) { t.ceT2OverPayment->SetText(u"100"_s); },
         {u"InputT1 SEdit30: Error: When the following sum: (1) 990T, Part 3, line 4, tax, plus (2) line 5, 965 tax "
          u"liability, plus (3) line 8, estimated tax penalty,\r is greater than line 7, total payments, then line "
          u"10, overpayment must be equal to \"total payments\" minus the sum"_s}},
        {"payments equal to the tax", 2023,
         [](TDm990T& t) {
             // Payments equal to the tax of 1,890 leave nothing overpaid, so both overpayment
             // lines are blanked.
             t.ceT2EstTax->SetText(u"1890"_s);
             t.ceT2Payments->SetText(u"1890"_s);
             t.ceT2OverPayment->SetText({});
             t.ceT2Refund->SetText({});
         },
         {}},
        {"refund only with an activity", 2023,
         [](TDm990T& t) { t.ceGenTRefundForm->SetText(u"BackupWH"_s); },
         {u"GenInfoT cb8941: Error: When you are \"only filing to claim a refund\" on the "_s + S +
              u" Form 990T, Schedule A, must not be in the return"_s,
          u"InputT1 edSchA: Error: When you are \"only filing to claim a refund\" on the "_s + S +
              u" Form 990T, Part 1, line \"1 & 3\" must not have a value"_s}},
        {"line 1 against Schedule A in 2022", 2022, [](TDm990T& t) { t.ceT1AllUnrelated->SetText(u"9000"_s); },
         {u"InputT1 edSchA: Error: Form 990T, Part 1, Line 1 must be equal to the sum of all non-negative amounts "
          u"on Schedule A, Part 2, line(s) 18."_s,
          u"InputT1 SEdit40: Error: Form 990T, Part 1, line 5 must be equal to Line 1 minus line 4"_s}},
        {"line 1 against Schedule A is not checked in 2021", 2021,
         [](TDm990T& t) {
             t.ceT1AllUnrelated->SetText(u"9000"_s);
             t.ceT2BeforeNOL->SetText(u"9000"_s);
             t.ceT1BeforeSpec->SetText(u"9000"_s);
             t.ceT1UBTI->SetText(u"8000"_s);
             t.ceT2CorpTax->SetText(u"1680"_s);
             t.ceT2SubTot->SetText(u"1680"_s);
             t.ceT2TaxAfterCred->SetText(u"1680"_s);
             t.ceT2TotTax->SetText(u"1680"_s);
             t.ceT2OverPayment->SetText(u"320"_s);
         },
         {}},
        // Form 2439's payment is line 6g's check box before 2023, line 6h after.
        {"Form 2439 payment without the form in 2022", 2022, [](TDm990T& t) { Form2439Paid(t); },
         {u"InputT1 ed2439: Error: When 990T, Part 3, line 6g, Form 2439 has a value, Form 2439 must be in the "
          u"return"_s}},
        {"Form 2439 payment without the form in 2023", 2023, [](TDm990T& t) { Form2439Paid(t); },
         {u"InputT1 ed2439: Error: When 990T, Part 3, line 6h, Form 2439 has a value, Form 2439 must be in the "
          u"return"_s}},
        {"accounting method changed without 4b", 2022, [](TDm990T& t) { t.ceTAcctMethChg->SetText(u"Y"_s); },
         {u"InputT1 -: Error: When 990T, Part 4, line 4a is answered \"Yes\",line 4b must also be answered"_s}},
        {"a kept accounting-method answer in 2023", 2023, [](TDm990T& t) { t.ceTAcctMethChg->SetText(u"Y"_s); },
         {}},
        {"books kept abroad with the whole address", 2024, [](TDm990T& t) { BooksAbroad(t, u"K1A 0B1"_s); }, {}},
        {"books kept abroad without the postal code", 2024, [](TDm990T& t) { BooksAbroad(t, QString()); },
         {u"GenInfoT QoAddress: Error: The complete address of \"Books are in care of:\" field is required on the "_s +
          S + u" when the name or phone number have been answered"_s}},
        {"books kept at home without the ZIP code", 2024,
         [](TDm990T& t) {
             // Clearing the country turns the address into a domestic one in MA. Its ZIP field was
             // never set, and the foreign postal code is left blank.
             BooksAbroad(t, QString());
             t.ceGenTBooksCountry->SetText({});
             t.ceGenTBooksState->SetText(u"MA"_s);
         },
         {u"GenInfoT QoAddress: Error: The complete address of \"Books are in care of:\" field is required on the "_s +
          S + u" when the name or phone number have been answered"_s}},
    };
    // A new TMuseum per case keeps one case's change out of the next. The year is set before the
    // change, because several checks depend on it.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Built inside the loop, so its fixture, form and entries end with the case.
        TMuseum fresh;
        fresh.F.SetYear(c.Year);
        c.Change(fresh.F.T);
        EXPECT_EQ(fresh.Problems(), c.Problems);
    }
}

// Table of section, group number, and expected written texts. Four digits are expected from the
// group: "12" is padded to "0012", and "123456" keeps its last four, "3456".
TEST_F(T990TReturn, ExemptSectionAndGroupNumberAsTheIrsCodesThem)
{
    struct TCase {
        const char16_t* Section;
        const char16_t* Group;
        const char16_t* TypeTxt;
        const char16_t* GroupNum;
    } cases[] = {{u"501(c)(3)", u"12", u"c3", u"0012"}, {u"501(a)", u"123456", u"", u"3456"}, {u"501(d)", u"", u"", u""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Section).toStdString());
        F.T.ceGenTExmptSec->SetText(QString::fromUtf16(c.Section));
        F.T.ceGenTGroupNo->SetText(QString::fromUtf16(c.Group));
        const QByteArray xml = Xml();
        EXPECT_EQ(FirstText(xml, u"Organization501cTypeTxt"_s), QString::fromUtf16(c.TypeTxt));
        EXPECT_EQ(FirstText(xml, u"GroupExemptionNum"_s), QString::fromUtf16(c.GroupNum));
    }
    // 501(a) writes its own type element, while the c-type element stays as checked above.
    F.T.ceGenTExmptSec->SetText(u"501(a)"_s);
    EXPECT_EQ(FirstText(Xml(), u"Organization501aTypeTxt"_s), u"a"_s);
}

TEST_F(T990TReturn, RefundOnlyWritesTheZeroTaxAndNoFurtherPartI)
{
    SchA()->Clear();
    F.T.ceT1UBTI->SetText({});
    F.T.ceGenTRefundForm->SetText(u"BackupWH"_s);
    const QByteArray xml = Xml();
    EXPECT_EQ(FirstText(xml, u"TaxableCorporationAmt"_s), u"0"_s);
    EXPECT_EQ(FirstText(xml, u"TotalUBTIAmt"_s), u"0"_s);
    EXPECT_EQ(FirstText(xml, u"TotalUBTIComputedAmt"_s), u"10000"_s);
    EXPECT_FALSE(xml.contains("SpecificDeductionAmt"));
    EXPECT_FALSE(xml.contains("TaxLessCreditsAmt"));
    EXPECT_FALSE(xml.contains("BalanceDueAmt"));
}

// The 990-T's elements of `names` as written, "Name=text" each and every
// attribute of one as "Name/@attribute=value" ahead of it.
QStringList TopLevelWritten(const QByteArray& xml, const QSet<QString>& names)
{
    // Collects the listed elements that are direct children of IRS990T, in document order.
    QStringList written;
    QXmlStreamReader r(xml);
    // -1 until the IRS990T start tag is read. After that it counts how deep the reader is below
    // IRS990T.
    int depth = -1;  // below IRS990T; -1 outside it
    QString name;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            // Only the first IRS990T start tag opens the count, which then starts at 0.
            if (depth < 0 && r.name() == u"IRS990T"_s) {
                depth = 0;
                continue;
            }
            // ++depth runs only inside IRS990T, on every start tag whether or not it matches. A
            // name is taken only at depth 1, so a nested element with a listed name is never
            // taken.
            if (depth >= 0 && ++depth == 1 && names.contains(r.name().toString())) {
                name = r.name().toString();
                // Attributes are recorded before the text. referenceDocumentId is skipped, since
                // its value is a generated id.
                for (const QXmlStreamAttribute& a : r.attributes())
                    if (a.name() != u"referenceDocumentId"_s)
                        written << name + u"/@"_s + a.name().toString() + u'=' + a.value().toString();
                // readElementText reads through the element's end tag, so no end event arrives for
                // it. Depth is lowered by hand instead.
                written << name + u'=' + r.readElementText().trimmed();
                --depth;
            }
        } else if (r.isEndElement() && depth >= 0) {
            // An end tag at depth 0 is IRS990T's own end, and nothing after it is read.
            if (depth == 0)
                break;
            --depth;
        }
    }
    return written;
}

// Part III's payments other than those listed on their own lines: before
// 2023 line 6g holds 2439, 4136 and other amounts on its check boxes and a
// total; 2023 is read the same way without the total, the elective payment
// counting in line 7 only; from 2024 each is an element of its own.
TEST_F(T990TReturn, OtherPaymentsAreWrittenInTheLayoutOfTheirYear)
{
    TDm990T& t = F.T;
    // 300 from Form 2439, 200 from Form 4136, and 100 other, totalling 600.
    t.ceT22439->SetText(u"300"_s);
    t.ceT24136Clc->SetText(u"200"_s);
    t.ceT24136->SetText(u"200"_s);
    t.ceT2OtherCred->SetText(u"100"_s);
    t.ceT2OtherCredTot->SetText(u"600"_s);
    // Every element Part III may use for these payments in any year. TopLevelWritten reports
    // whichever of them the year's layout writes.
    const QSet<QString> line6 = {u"Form2439Ind"_s, u"Form4136Ind"_s, u"CreditsAdjPaymentOtherInd"_s,
                                 u"TotalOtherCreditsAdjPaymentAmt"_s, u"ElectivePaymentAmt"_s,
                                 u"TotalUndistributedLTCapGainAmt"_s, u"TotalFuelTaxCreditAmt"_s,
                                 u"CreditsAdjPaymentOtherAmt"_s, u"TotalPaymentsAmt"_s};
    const QStringList checkBoxes = {u"Form2439Ind/@totalUndistributedLTCapGainAmt=300"_s, u"Form2439Ind=X"_s,
                                    u"Form4136Ind/@totalFuelTaxCreditAmt=200"_s, u"Form4136Ind=X"_s,
                                    u"CreditsAdjPaymentOtherInd/@creditsAdjPaymentOtherAmt=100"_s,
                                    u"CreditsAdjPaymentOtherInd=X"_s};
    const struct {
        int Year;
        const char16_t* Elective;  // Form 3800's elective payment, none before 2023
        QStringList Written;
    } cases[] = {
        {2022, u"", checkBoxes + QStringList{u"TotalOtherCreditsAdjPaymentAmt=600"_s, u"TotalPaymentsAmt=2600"_s}},
        {2023, u"900", checkBoxes + QStringList{u"TotalPaymentsAmt=3500"_s}},
        {2024, u"900",
         {u"ElectivePaymentAmt=900"_s, u"TotalUndistributedLTCapGainAmt=300"_s, u"TotalFuelTaxCreditAmt=200"_s,
          u"CreditsAdjPaymentOtherAmt=100"_s, u"TotalPaymentsAmt=3500"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Year);
        F.SetYear(c.Year);
        // The elective payment is blank for 2022. For 2023 and 2024 it is 900, so total payments
        // are 2,000 + 600 + 900 = 3,500.
        t.ceT23800Payment->SetText(QString::fromUtf16(c.Elective));
        // Before 2023, 2,000 + 600 = 2,600. From then on the 900 is added as well.
        t.ceT2Payments->SetText(c.Year < 2023 ? u"2600"_s : u"3500"_s);
        const QByteArray xml = Xml();
        // The whole list must match, so an element missing or written in a year that lacks it
        // fails. For 2023 the expected list has no elective payment line and no other-payments
        // total.
        EXPECT_EQ(TopLevelWritten(xml, line6), c.Written);
        if (c.Year >= 2023) {
            EXPECT_EQ(NamesTheIrsDoesNotRead(xml, u"IRS990T"_s, c.Year), QStringList());
        }
        EXPECT_EQ(SchemaProblems(xml), QString());
    }
}

// A trust's tax comes from the rate schedule or from the federal Schedule D
// worksheet: the return ticks the one box page 1 ticks, in every year.
TEST_F(T990TReturn, ATrustTicksTheBoxOfItsTaxMethod)
{
    TDm990T& t = F.T;
    // The organisation becomes a trust. The 1,890 moves from corporate to trust tax, so only the
    // method box is in question.
    t.ceGenTType->SetText(u"501(c) trust"_s);
    t.ceGenTaxedAs->SetText(u"Trust"_s);
    t.ceT2CorpTax->SetText({});
    t.ceT2TrustTax->SetText(u"1890"_s);
    // DmSchD is a global and may be absent. The test stops rather than dereference it.
    ASSERT_TRUE(DmSchD);
    const struct {
        const char16_t* Method;
        const char* Ticked;
        const char* Blank;
    } cases[] = {{u"", "TaxRateScheduleInd", "Form1041ScheduleDInd"},
                 {u"D", "Form1041ScheduleDInd", "TaxRateScheduleInd"}};
    for (const auto& c : cases) {
        // A blank method ticks the rate schedule box, and "D" ticks the Schedule D box.
        DmSchD->ce1041DTaxMethod->SetText(QString::fromUtf16(c.Method));
        for (const int year : {2022, 2023, 2024}) {
            SCOPED_TRACE(std::string(c.Ticked) + " " + std::to_string(year));
            F.SetYear(year);
            const QByteArray xml = Xml();
            EXPECT_EQ(FirstText(xml, QString::fromLatin1(c.Ticked)), u"X"_s);
            // The other box must be missing, not merely blank.
            EXPECT_FALSE(ChildNames(xml, u"IRS990T"_s).contains(QString::fromLatin1(c.Blank)));
            if (year >= 2023)
                EXPECT_EQ(NamesTheIrsDoesNotRead(xml, u"IRS990T"_s, year), QStringList());
            EXPECT_EQ(SchemaProblems(xml), QString());
        }
    }
    // DmSchD is shared outside the fixture, so its method is cleared before the test ends.
    DmSchD->ce1041DTaxMethod->SetText({});
}

// Every kind of nested row written, and the return checked against the IRS
// 990-T schemas.
TEST_F(T990TReturn, DocumentsHoldTheIrsTypes)
{
    TDm990T& t = F.T;
    // A complete domestic address for the books, so the return writes the group that the schema
    // types must accept.
    t.ceGenTBooksICO->SetText(u"Ana Ortiz"_s);
    t.ceGenTBooksTypeOfName->SetText(u"Person's Name:"_s);
    t.ceGenTBooksAddress->SetText(u"12 Elm St"_s);
    t.ceGenTBooksCity->SetText(u"Salem"_s);
    t.ceGenTBooksState->SetText(u"MA"_s);
    t.ceGenTBooksZip->SetText(u"01970"_s);
    t.ceGenTBooksTel->SetText(u"9785550101"_s);
    // Debt-financed property of 1,200 gross at 45.5 % gives the 546 of income entered.
    TEfileReturn::SetRow(t.Getso990TSchADebt(0), 0,
                         {{u"Address", u"9 Dock St"_s}, {u"City", u"Salem"_s}, {u"State", u"MA"_s},
                          {u"Zip", u"01970"_s}, {u"Gross", u"1200"_s}, {u"Percent", u"45.5"_s},
                          {u"Income", u"546"_s}});
    TEfileReturn::SetRow(t.Getso990TSchAAdver(0), 0,
                         {{u"Name", u"Museum Quarterly"_s}, {u"Gross", u"4000"_s}, {u"Costs", u"3000"_s},
                          {u"GainLoss", u"1000"_s}});
    TEfileReturn::SetRow(t.Getso990TSchAOfficer(0), 0,
                         {{u"Name", u"Lee Park"_s}, {u"Title", u"Director"_s}, {u"Percent", u"10"_s},
                          {u"Compensation", u"0"_s}});
    TEfileReturn::SetRow(t.Getso990TSchACtrlOrg(0), 0,
                         {{u"Name", u"Museum Realty Inc"_s}, {u"EIN", u"04-1234567"_s}, {u"NonTaxable", u"500"_s},
                          {u"NonInGross", u"500"_s}});
    SchA()->GetSchItem(0, u"COGSec263ARules")->SetText(u"N"_s);
    const QByteArray xml = Xml();
    ASSERT_EQ(XmlParseError(xml), QString());
    EXPECT_EQ(SchemaProblems(xml), QString());
    // A percent of 45.5 is written as the fraction 0.455, to five decimals.
    EXPECT_EQ(FirstText(xml, u"AverageAcquisitionAdjBasisPct"_s), u"0.45500"_s);
    EXPECT_TRUE(xml.contains("<EIN>041234567</EIN>"));

    // A value the IRS type refuses is seen.
    SchA()->GetSchItem(0, u"BusCode")->SetText(u"45A220"_s);
    // Only checked when the schema folder is found. Without it there is nothing to refuse the
    // value.
    if (!IrsSchemaFolder().isEmpty()) {
        EXPECT_TRUE(SchemaProblems(Xml()).contains(u"PrincipalBusinessActivityCd"_s));
    }
}

// The loss statements: the pooled years' part expiring this year, and each
// activity's own years; a zero carryover makes no Part IV group.
TEST_F(T990TReturn, LossStatementsSplitWhatExpiresAndWhatCarriesOn)
{
    TDm990T& t = F.T;
    // Two pooled years with 4,000 and 6,000 remaining. In the expected output the 2003 amount is
    // the one that expires this year and the 2010 amount carries on.
    TEfileReturn::SetRow(t.so990TNOL, 0, {{u"Year", u"2003"_s}, {u"Remaining", u"4000"_s}});
    TEfileReturn::SetRow(t.so990TNOL, 1, {{u"Year", u"2010"_s}, {u"Remaining", u"6000"_s}});
    t.ceNOLTotCarryover->SetText(u"12000"_s);
    t.ceNOLTotRemaining->SetText(u"10000"_s);
    t.ceT1NOL->SetText(u"2000"_s);
    t.ceT1BeforeSpec->SetText(u"8000"_s);
    SchA()->GetSchItem(0, u"NOL")->SetText(u"2000"_s);
    // An activity's own year, 2019, with 500 used and a carryover of 0.
    TEfileReturn::SetRow(t.Getso990TSchANOL(0), 0, {{u"Year", u"2019"_s}, {u"LossCO", u"0"_s}, {u"Used", u"500"_s}});
    QByteArray xml = Xml();
    EXPECT_EQ(FirstText(xml, u"SpcfdYrNOLExpiringCYAmt"_s), u"4000"_s);
    EXPECT_EQ(FirstText(xml, u"SpcfdYrNOLCyovSubsequentYrAmt"_s), u"6000"_s);
    EXPECT_EQ(FirstText(xml, u"ActivityAmt"_s), u"2000"_s);
    EXPECT_TRUE(xml.contains("<TotalSpcfdYrNOLIncldSchANOLAmt>2000</TotalSpcfdYrNOLIncldSchANOLAmt>"));
    // The activity's own years: the 500 it used of them.
    EXPECT_TRUE(xml.contains("<Post2017NOLGrp>"));
    EXPECT_TRUE(xml.contains("<TotalSpcfdYrNOLIncldSchANOLAmt>500</TotalSpcfdYrNOLIncldSchANOLAmt>"));
    EXPECT_FALSE(xml.contains("Post2017NOLCarryoverGrp")) << "a zero carryover has no group";

    t.so990TSchA->GetSchItem(0, u"NOLOvr")->SetText(u"2000"_s);
    t.ceT1NOLOvr->SetText(u"2000"_s);
    xml = Xml();
    EXPECT_FALSE(xml.contains("Pre2018NOLSchedule")) << "an overridden deduction has no statement";
    EXPECT_FALSE(xml.contains("Post2017NOLSchedule"));
}

TEST_F(T990TReturn, ProxyTaxStatementOnlyForTheComputedTax)
{
    // Proxy tax of 420 with dues of 20,000 makes the statement, whose dues amount is written.
    F.T.cePrxTax->SetText(u"420"_s);
    F.T.cePrxDues->SetText(u"20000"_s);
    EXPECT_EQ(FirstText(Xml(), u"DuesAssessmentSimilarRcvdAmt"_s), u"20000"_s);
    // With the same 420 entered on the form's proxy tax line, the statement is no longer written.
    F.T.ceT2ProxyTax->SetText(u"420"_s);
    EXPECT_FALSE(Xml().contains("ProxyTaxSchedule"));
}

// ---- Schedule A

TEST_F(T990TReturn, EachActivityIsADocumentNumberedInTheSequence)
{
    // Two more copies of the shop make three activities and three Schedule A documents.
    Shop(SchA(), 1);
    Shop(SchA(), 2);
    const QByteArray xml = Xml();
    // The trailing space matches opening tags that carry attributes, one per document.
    EXPECT_EQ(xml.count("<IRS990TScheduleA "), 3);
    // Every document carries the total count of 3 and one of the numbers 1 to 3.
    EXPECT_EQ(xml.count("<SequenceTotalNum>3</SequenceTotalNum>"), 3);
    for (const char* n : {"1", "2", "3"})
        EXPECT_TRUE(xml.contains(QByteArray("<SequenceReferenceNum>") + n + "</SequenceReferenceNum>"));
}

// Part VIII: a single printable exploited activity is reported on the form
// whatever else stands in its grid; several go on the statements.
TEST_F(T990TReturn, ExploitedActivitiesOnTheFormOrOnTheStatements)
{
    // ASSERT stops the test if the grid does not exist, since every SetRow below writes into it.
    TCalcSchedule* exploit = F.T.Getso990TSchAExploit(0);
    ASSERT_NE(exploit, nullptr);
    const TEfileReturn::TValues printable = {{u"Description", u"Lecture series"_s}, {u"Income", u"4000"_s},
                                             {u"Deducs", u"1500"_s},                {u"Net", u"2500"_s},
                                             {u"Gross", u"100"_s},                  {u"Expense", u"800"_s},
                                             {u"Excess", u"700"_s}};
    // Row 0 holds only a description and is not printable, so row 1 is the single printable
    // activity and goes on the form.
    TEfileReturn::SetRow(exploit, 0, {{u"Description", u"Unused hall"_s}});
    TEfileReturn::SetRow(exploit, 1, printable);
    QByteArray xml = Xml();
    EXPECT_EQ(FirstText(xml, u"ExploitedActivityDesc"_s), u"Lecture series"_s);
    EXPECT_EQ(FirstText(xml, u"ExploitedExemptActivityIncmAmt"_s), u"4000"_s);
    // The excess is 700, the smaller of the net income of 2,500 (4,000 − 1,500) and expenses less
    // gross (800 − 100).
    EXPECT_EQ(FirstText(xml, u"ExploitedExcessExemptExpnssAmt"_s), u"700"_s);
    EXPECT_FALSE(xml.contains("ExploitedActivityUBISch"));

    // Deductions raised to 4,000 leave a net income of 0 and an excess of 0. The not-UBI amounts
    // are then not written.
    exploit->GetSchItem(1, u"Net")->SetText(u"0"_s);
    exploit->GetSchItem(1, u"Excess")->SetText(u"0"_s);
    exploit->GetSchItem(1, u"Deducs")->SetText(u"4000"_s);
    xml = Xml();
    EXPECT_EQ(FirstText(xml, u"ExploitedActivityNetIncomeAmt"_s), u"0"_s);
    EXPECT_FALSE(xml.contains("GrossIncomeActyNotUBIAmt")) << "no not-UBI amounts without a net income";

    // Row 0 is made printable as well. Two printable activities go on the statements, and the form
    // carries the consolidated code.
    TEfileReturn::SetRow(exploit, 0, printable);
    xml = Xml();
    EXPECT_EQ(FirstText(xml, u"ExploitedConsolidatedActyCd"_s), u"CONSOLIDATED ACTIVITIES"_s);
    EXPECT_FALSE(xml.contains("<ExploitedActivityDesc>Lecture series</ExploitedActivityDesc>\n    <Exploited"));
    // The totals add both rows: gross 4,000 + 4,000 = 8,000, and deductions 1,500 + 4,000 = 5,500.
    EXPECT_EQ(FirstText(xml, u"TotalGrossUBIAmt"_s), u"8000"_s);
    EXPECT_EQ(xml.count("<GrossIncomeActyUBIGrp>"), 2);
    EXPECT_EQ(xml.count("<ExpenseActivityUBIGrp>"), 2);
    EXPECT_EQ(FirstText(xml, u"TotalExploitExpnssCnnctUBIAmt"_s), u"5500"_s);
    // Only the row with a net income has amounts not from unrelated business.
    EXPECT_EQ(xml.count("<GrossIncomeActyNotUBIGrp>"), 1);
    EXPECT_EQ(FirstText(xml, u"GrossIncomeActyNotUBIAmt"_s), u"100"_s);
    EXPECT_EQ(FirstText(xml, u"GrossIncomeActyNotUBIExpnsAmt"_s), u"800"_s);
    EXPECT_EQ(FirstText(xml, u"ExploitExExmptExpnsAllwDedAmt"_s), u"700"_s);
    EXPECT_EQ(TEfileReturn::SectionProblems(*Return()), QStringList());
}

// Form 4562 line 11 left blank sets no business income limit: a Section 179
// deduction beyond what the 990-T's income takes is warned of at line 11.
TEST_F(T990TReturn, ASection179DeductionBeyondTheIncomeIsWarnedOfAtLine11)
{
    // dm4562 is a global and may be absent. The test stops rather than dereference it.
    ASSERT_TRUE(dm4562);
    // A Section 179 deduction of 50,000 in every case. Income before it is the written income plus
    // 50,000.
    dm4562->ceBrdgOvrSec179->SetText(u"50000"_s);
    struct TCase {
        const char* Name;
        const char16_t* Line11;
        const char16_t* Income;  // the unrelated business taxable income, the deduction taken
        const char16_t* Warned;  // the income figured before the deduction; none: no warning
    } cases[] = {
        {"a loss made by the deduction", u"", u"-20000", u"$30,000 of taxable income"},
        {"no income at all", u"", u"-75000", u"$0 of taxable income"},
        {"income that takes the whole deduction", u"", u"0", nullptr},
        {"line 11 entered limits it", u"0", u"-20000", nullptr},
    };
    for (const TCase& c : cases) {
        dm4562->ceBrdgIncomeLimitation->SetText(QString::fromUtf16(c.Line11));
        F.T.ceT1AllUnrelated->SetText(QString::fromUtf16(c.Income));
        auto r = Return();
        // The warnings are gathered by Problems before Find looks for one. The returned list
        // itself is not used.
        TEfileReturn::Problems(*r);
        const TEfileReturn::TFound found = TEfileReturn::Find(*r, u"Form 4562, line 11"_s);
        EXPECT_EQ(found.Found, c.Warned != nullptr) << c.Name;
        // Without an expected text, or without a warning found, the text and page checks are
        // skipped.
        if (!c.Warned || !found.Found)
            continue;
        EXPECT_TRUE(found.Text.contains(u"Section 179 deduction of $50,000"_s)) << found.Text.toStdString();
        EXPECT_TRUE(found.Text.contains(QString::fromUtf16(c.Warned))) << found.Text.toStdString();
        EXPECT_EQ(found.Page, u"Input4562"_s) << c.Name;
    }
}

// A Form 3800 line detail row that counts nowhere is named at the line
// detail, as the 1120 names it: a line of no Part III, or one the year's
// form reserves, whose credit the form would otherwise drop unsaid.
TEST_F(T990TReturn, AForm3800LineDetailRowThatCountsNowhereIsWarnedOfAtItsRow)
{
    ASSERT_TRUE(Dm3800 && DmFed);
    // DmFed's year is set to 2024, the year whose Form 3800 lines decide what is counted.
    DmFed->ReturnYear = 2024;
    for (const auto& [line, warned] : {std::pair{u"1a", false}, std::pair{u"1r", true}, std::pair{u"9x", true}}) {
        // The grid is emptied before each case, so its one row is always "row 1" in the warning.
        while (Dm3800->so3800Lines->RowCount() > 0)
            Dm3800->so3800Lines->DeleteRecord(0);
        const int row = Dm3800->so3800Lines->AddRow();
        Dm3800->so3800Lines->GetSchItem(row, u"Line")->SetText(QString::fromUtf16(line));
        Dm3800->so3800Lines->GetSchItem(row, u"Credit")->SetText(u"400"_s);
        auto r = Return();
        TEfileReturn::Problems(*r);
        const TEfileReturn::TFound found = TEfileReturn::Find(*r, u"Form 3800 line detail, row 1"_s);
        EXPECT_EQ(found.Found, warned) << QString::fromUtf16(line).toStdString();
        if (found.Found) {
            EXPECT_EQ(found.Page, u"Detail3800Line"_s);
        }
    }
}

// Each case overwrites the same business code, so at most one of the code problems shows at a
// time.
TEST_F(T990TReturn, ScheduleACodeAndDescriptionChecks)
{
    struct TCase {
        const char16_t* Code;
        QString Problem;
    } cases[] = {
        {u"", u"InputTSchA 0,ls: Error: Schedule A, Business activity code, (item #1) must not be blank"_s},
        {u"12345", u"InputTSchA 0,ls: Error: Schedule A, Business activity code (12345) must be 6 digits in length"_s},
        {u"000000",
         u"InputTSchA 0,ls: Error: Schedule A, Business activity code (000000) must be between 000001 and 999000 "
         u"inclusive"_s},
        {u"ABCDEF",
         u"InputTSchA 0,ls: Error: Schedule A, Business activity code (ABCDEF) must be between 000001 and 999000 "
         u"inclusive"_s},
        {u"999001",
         u"InputTSchA 0,ls: Error: Schedule A, Business activity code (999001) must be between 000001 and 999000 "
         u"inclusive"_s},
        {u"999000", {}},
    };
    for (const auto& c : cases) {
        SchA()->GetSchItem(0, u"BusCode")->SetText(QString::fromUtf16(c.Code));
        EXPECT_EQ(Problems(), c.Problem.isEmpty() ? QStringList() : QStringList{c.Problem})
            << QString::fromUtf16(c.Code).toStdString();
    }
}

// Fresh museum per case, as in MainFormChecks, with the full problem list compared after the
// filter below.
TEST(T990TChecks, ScheduleALineAndNestedRowChecksJumpToTheRow)
{
    struct TCase {
        const char* Name;
        std::function<void(TDm990T&)> Change;
        QStringList Problems;
    };
    // The "two warnings" case lists only the column(a) one. Its column(c) warning is dropped by
    // the filter below.
    const TCase cases[] = {
        {"blank totals are two warnings",
         [](TDm990T& t) {
             t.so990TSchA->GetSchItem(0, u"TotalInc")->SetText({});
             t.so990TSchA->GetSchItem(0, u"TotalExp")->SetText(u"-30000"_s);
         },
         {u"InputTSchA 0,SEdit28: Warning: Schedule A, Part 1, line 13, column(a), \"Total Income\" for the business "
          u"code, 453220 appears to be blank.  Is this correct?  If so, a zero will be reported to the IRS if "
          u"efiling"_s}},
        {"line 3 against lines 1 and 2",
         [](TDm990T& t) { t.so990TSchA->GetSchItem(0, u"ProfitInc")->SetText(u"29000"_s); },
         {u"InputTSchA 0,SEdit4: Error: Form 990T, Schedule A, Part 1, line 3, for the business code 453220 must be "
          u"equal to line 1 minus line 2"_s}},
        {"two rents rows with deductions and no statement: one error on the first",
         [](TDm990T& t) {
             // Two rents rows with deductions give a single error, named at the first row's
             // property.
             TEfileReturn::SetRow(t.Getso990TSchARents(0), 0, {{u"Address", u"1 Main"_s}, {u"Deducs", u"100"_s}});
             TEfileReturn::SetRow(t.Getso990TSchARents(0), 1, {{u"Address", u"2 Main"_s}, {u"Deducs", u"200"_s}});
         },
         {u"DetailSchASupport 0,Rent,0,SEdit3: Error: When 990T, Schedule A, Part 4, line 4, deductions, for the "
          u"business code and property, 453220 and 1 Main has a value, the corresponding schedule must be "
          u"attached"_s}},
        {"debt-financed property without a ZIP code",
         [](TDm990T& t) {
             TEfileReturn::SetRow(t.Getso990TSchADebt(0), 0,
                                  {{u"Address", u"9 Dock St"_s}, {u"City", u"Salem"_s}, {u"State", u"MA"_s}});
         },
         {u"DetailSchASupport 0,Debt,0,edAddressDebt: Error: All addresses in Schedule A, Part 5 for the business "
          u"code and property, 453220 and 9 Dock St,  must be complete"_s}},
        {"exploited excess limited by the net income",
         [](TDm990T& t) {
             // The excess of 700 must be the smaller of the net income of 500 (900 − 400) and
             // expenses less gross of 700 (800 − 100). Entered as 700, it is an error.
             TEfileReturn::SetRow(t.Getso990TSchAExploit(0), 0,
                                  {{u"Description", u"Tours"_s}, {u"Income", u"900"_s}, {u"Deducs", u"400"_s},
                                   {u"Net", u"500"_s}, {u"Gross", u"100"_s}, {u"Expense", u"800"_s},
                                   {u"Excess", u"700"_s}});
         },
         {u"DetailSchASupport 0,Exploit,0,SEdit27: Error: Form 990T, Schedule A, Part 8, line 7, Excess exempt "
          u"expenses, for the business code and activity, 453220 and Tours,  must be equal to the minumum of "
          u"\"line 4\" or \"line 6 minus line 5\""_s}},
        {"exploited excess when the gross covers the expenses",
         [](TDm990T& t) {
             // Gross of 900 covers expenses of 800, so the excess must be 0, and 0 passes.
             TEfileReturn::SetRow(t.Getso990TSchAExploit(0), 0,
                                  {{u"Description", u"Tours"_s}, {u"Income", u"900"_s}, {u"Deducs", u"400"_s},
                                   {u"Net", u"500"_s}, {u"Gross", u"900"_s}, {u"Expense", u"800"_s},
                                   {u"Excess", u"0"_s}});
         },
         {}},
        {"notes without their part or line number: each named with what it lacks",
         [](TDm990T& t) {
             // Note 1 lacks the part, note 2 is complete, note 3 lacks the line, and note 4 lacks
             // both. Only notes 1, 3 and 4 are reported.
             TEfileReturn::SetRow(t.Getso990TSchANotes(0), 0,
                                  {{u"Group", u"990T Sch A"_s}, {u"FormID", u"N1"_s}, {u"RegRef", u"Line 4"_s},
                                   {u"Explanation", u"Shop moved."_s}});
             TEfileReturn::SetRow(t.Getso990TSchANotes(0), 1,
                                  {{u"Group", u"990T Sch A"_s}, {u"FormID", u"N2"_s}, {u"LineRef", u"Part 1"_s},
                                   {u"RegRef", u"Line 4"_s}, {u"Explanation", u"Stock counted."_s}});
             TEfileReturn::SetRow(t.Getso990TSchANotes(0), 2,
                                  {{u"Group", u"990T Sch A"_s}, {u"FormID", u"N3"_s}, {u"LineRef", u"Part 2"_s},
                                   {u"Description", u"Rent"_s}, {u"Explanation", u"Lease ended."_s}});
             TEfileReturn::SetRow(t.Getso990TSchANotes(0), 3,
                                  {{u"Group", u"990T Sch A"_s}, {u"FormID", u"N4"_s},
                                   {u"Explanation", u"Café opened."_s}});
         },
         {u"InputTSchA 0,SEdit41: Error: When specifying a \"Note for selected activity\" on the input screen for "
          u"990T, Schedule A, at the top of the page for the business code 453220, note #1 must contain a value "
          u"for \"Part number\""_s,
          u"InputTSchA 0,SEdit41: Error: When specifying a \"Note for selected activity\" on the input screen for "
          u"990T, Schedule A, at the top of the page for the business code 453220, note #3 (\"Rent\") must contain "
          u"a value for \"Line number\""_s,
          u"InputTSchA 0,SEdit41: Error: When specifying a \"Note for selected activity\" on the input screen for "
          u"990T, Schedule A, at the top of the page for the business code 453220, note #4 must contain a value "
          u"for \"Part number\" and \"Line number\""_s}},
        {"officers named in Chinese characters, and as a business at length",
         [](TDm990T& t) {
             // The first officer's name is in characters the IRS cannot take. The second, 53
             // characters long, is a business name, and the 35-character person's-name limit is
             // not applied to it.
             TEfileReturn::SetRow(t.Getso990TSchAOfficer(0), 0, {{u"Name", u"\u674e\u5c0f\u9f8d"_s}});
             TEfileReturn::SetRow(t.Getso990TSchAOfficer(0), 1,
                                  {{u"Name", u"Maximilian Alexander Bartholomew von Habsburg-Lothrin"_s},
                                   {u"TypeOfName", u"Business Name:"_s}});
         },
         {u"DetailSchASupport 0,Officer,0,edOfficer: Error: Form 990T, Schedule A, Part 10, for the business code "
          u"453220, (a) Name of officer #1: \"\u674e\u5c0f\u9f8d\" cannot be e-filed as a person's name, the IRS "
          u"cannot take \"\u674e\", \"\u5c0f\" or \"\u9f8d\". The IRS takes a name of at most 35 characters: letters A-Z, "
          u"digits, hyphens, apostrophes and single blanks"_s}},
        {"books kept by a person of 53 characters",
         [](TDm990T& t) {
             // The same 53 characters as a person's name keeping the books exceed the 35 the IRS
             // takes. The rest of the address is complete, so the name is the only problem.
             t.ceGenTBooksTypeOfName->SetText(u"Person's Name:"_s);
             t.ceGenTBooksICO->SetText(u"Maximilian Alexander Bartholomew von Habsburg-Lothrin"_s);
             t.ceGenTBooksAddress->SetText(u"12 Elm St"_s);
             t.ceGenTBooksCity->SetText(u"Salem"_s);
             t.ceGenTBooksState->SetText(u"MA"_s);
             t.ceGenTBooksZip->SetText(u"01970"_s);
             t.ceGenTBooksTel->SetText(u"9785550101"_s);
         },
         {u"GenInfoT SEdit4: Error: Form 990T, Books are in care of, Name: \"Maximilian Alexander Bartholomew von "
          u"Habsburg-Lothrin\" cannot be e-filed as a person's name, it is 53 characters long. The IRS takes a name "
          u"of at most 35 characters: letters A-Z, digits, hyphens, apostrophes and single blanks"_s}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMuseum fresh;
        c.Change(fresh.F.T);
        QStringList problems = fresh.Problems();
        // Every problem mentioning column(c) is removed before comparing, so the cases list only
        // what else they produce.
        problems.removeIf([](const QString& p) { return p.contains(u"column(c)"_s); });
        EXPECT_EQ(problems, c.Problems);
    }
}

// ---- the activities' statements

TEST_F(T990TReturn, PropertyLettersCountEveryPresentProperty)
{
    // Three debt-financed rows share one complete address.
    TCalcSchedule* debt = F.T.Getso990TSchADebt(0);
    const TEfileReturn::TValues address = {{u"Address", u"9 Dock St"_s}, {u"City", u"Salem"_s},
                                           {u"State", u"MA"_s},          {u"Zip", u"01970"_s}};
    for (int n : {0, 1, 2})
        TEfileReturn::SetRow(debt, n, address);
    // Row 1 has a gross of 0 but straight-line depreciation of 50. Row 2 has 200 gross, 75 of
    // depreciation, and a detail row.
    TEfileReturn::SetRow(debt, 0, {{u"Gross", u"100"_s}});
    TEfileReturn::SetRow(debt, 1, {{u"Gross", u"0"_s}, {u"SLZaz", u"50"_s}});
    TEfileReturn::SetRow(debt, 2, {{u"Gross", u"200"_s}, {u"SLZaz", u"75"_s}});
    TEfileReturn::SetRow(F.T.Getso990TSchADebtSLZaz(0, 2), 0,
                         {{u"Description", u"Warehouse"_s}, {u"Cost", u"3000"_s}, {u"Zaz", u"75"_s}});
    const QByteArray xml = Xml();
    // The first straight-line group is expected to carry letter B, with the warehouse's
    // description and its 75.
    const QRegularExpression letterB(u"<StraightlineDepreciationGrp>\\s*<PropertyLineNum>B</PropertyLineNum>"_s);
    EXPECT_TRUE(QString::fromUtf8(xml).contains(letterB)) << xml.toStdString();
    EXPECT_EQ(FirstText(xml, u"TotalAllowableDeprecExpenseAmt"_s), u"75"_s);
    EXPECT_EQ(FirstText(xml, u"PropertyDesc"_s), u"Warehouse"_s);
}

TEST_F(T990TReturn, OtherDeductionsGoByCategoryWhateverTheLetterCase)
{
    // 550 of other deductions and 19,450 of salaries keep the activity's deductions at 20,000.
    SchA()->GetSchItem(0, u"OtherDeduc")->SetText(u"550"_s);
    SchA()->GetSchItem(0, u"Salaries")->SetText(u"19450"_s);
    TCalcSchedule* rows = F.T.Getso990TSchASimple(0, u"OthDeducs"_s, true);
    TEfileReturn::SetRow(rows, 0, {{u"Description", u"Legal fees"_s}, {u"Amount", u"300"_s}});
    // "Legal fees" and "LEGAL FEES" are one category regardless of case, so 300 + 200 = 500. Snow
    // removal fits none and goes to the other group. Travel of 0 is not written.
    TEfileReturn::SetRow(rows, 1, {{u"Description", u"LEGAL FEES"_s}, {u"Amount", u"200"_s}});
    TEfileReturn::SetRow(rows, 2, {{u"Description", u"Snow removal"_s}, {u"Amount", u"50"_s}});
    TEfileReturn::SetRow(rows, 3, {{u"Description", u"Travel"_s}, {u"Amount", u"0"_s}});
    const QByteArray xml = Xml();
    EXPECT_EQ(FirstText(xml, u"LegalFeesAmt"_s), u"500"_s);
    EXPECT_FALSE(xml.contains("TravelAmt"));
    EXPECT_EQ(xml.count("<OtherTypeDeductionGrp>"), 1);
    EXPECT_EQ(FirstText(xml, u"OtherDeductionsDesc"_s), u"Snow removal"_s);
    // The activity's document points at its statement.
    EXPECT_TRUE(xml.contains("<OtherDeductionsAmt referenceDocumentId="));
    EXPECT_EQ(TEfileReturn::SectionProblems(*Return()), QStringList());
}

// A description picked from the page's list is never taken for one the
// preparer typed: each goes to its own category.
TEST_F(T990TReturn, EachDescriptionThePageOffersGoesToItsCategory)
{
    // The page's list is paired by position with the categories. Its size must match theirs, or
    // the pairing below would be off.
    const QStringList offered = TFmDg990TSchAOthDeducs::Descriptions();
    const char* const categories[] = {"Form8873Amt",          "ManagementFeeNonEmployeeAmt", "LegalFeesAmt",
                                      "AccountingAmt",        "LobbyingAmt",                 "InvestmentManagementAmt",
                                      "AdvertisingPromotionAmt", "InsuranceAmt",             "OccupancyAmt",
                                      "TravelAmt",            "InformationTechnologyAmt",    "OfficeExpenseAmt"};
    ASSERT_EQ(offered.size(), qsizetype(std::size(categories)));
    TCalcSchedule* rows = F.T.Getso990TSchASimple(0, u"OthDeducs"_s, true);
    // Amounts of 10, 20 … 120 add up to 780, the total set for other deductions.
    for (int n = 0; n < offered.size(); ++n)
        TEfileReturn::SetRow(rows, n, {{u"Description", offered[n]}, {u"Amount", QString::number(10 * (n + 1))}});
    SchA()->GetSchItem(0, u"OtherDeduc")->SetText(u"780"_s);
    const QByteArray xml = Xml();
    for (int n = 0; n < offered.size(); ++n)
        EXPECT_EQ(FirstText(xml, QString::fromLatin1(categories[n])), QString::number(10 * (n + 1)))
            << qPrintable(offered[n]);
    // Every offered description lands in a named category, so no "other" group remains.
    EXPECT_EQ(xml.count("<OtherTypeDeductionGrp>"), 0) << xml.toStdString();
}

TEST(T990TChecks, LocalUnitsSpecificDeductionChecks)
{
    struct TCase {
        const char16_t* Gross;
        const char16_t* Deduc;
        const char* Rule;  // "" passes
    } cases[] = {{u"700", u"700", ""}, {u"700", u"1000", "less than"}, {u"5000", u"900", "greater than"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Rule);
        TMuseum fresh;
        TDm990T& t = fresh.F.T;
        TEfileReturn::SetRow(t.soTSpecificDed, 0,
                             {{u"Name", u"Local 12"_s}, {u"GrossUBI", QString::fromUtf16(c.Gross)},
                              {u"Deduc", QString::fromUtf16(c.Deduc)}});
        // The second unit, at 1,000 on 4,000, is the same in every case. Any problem found is
        // about Local 12.
        TEfileReturn::SetRow(t.soTSpecificDed, 1, {{u"Name", u"Local 14"_s}, {u"GrossUBI", u"4000"_s}, {u"Deduc", u"1000"_s}});
        t.ceTSpecDedBig->SetText(u"1700"_s);
        const QStringList problems = fresh.Problems();
        if (!*c.Rule) {
            EXPECT_EQ(problems, QStringList());
            continue;
        }
        // Exactly one problem is expected. It must start with Local 12's entry and contain the
        // case's rule.
        ASSERT_EQ(problems.size(), 1) << problems.join(u'\n').toStdString();
        EXPECT_TRUE(problems[0].startsWith(u"InputT1 SEdit63: Error: The entry for Local 12 is incorrect"_s));
        EXPECT_TRUE(problems[0].contains(QString::fromLatin1(c.Rule)));
    }
}

TEST_F(T990TReturn, AmendedChangesListOnlyTheAmendedGroup)
{
    // An amended return. A note in the "Amended" group is not written as a change.
    F.T.ceGenTAmended->SetText(u"Y"_s);
    F.SetNote(u"Chg1"_s, u"Shop income restated."_s, u"Amended"_s);
    EXPECT_FALSE(Xml().contains("AmendedReturnChanges2"));
    // A note in the "AmendedChg" group makes the single changes group with its explanation. The
    // amended indicator refers to that document.
    F.SetNote(u"Chg2"_s, u"Wages corrected."_s, u"AmendedChg"_s);
    const QByteArray xml = Xml();
    EXPECT_EQ(xml.count("<AmendedReturnChanges2Grp>"), 1);
    EXPECT_EQ(FirstText(xml, u"ExplanationTxt"_s), u"Wages corrected."_s);
    EXPECT_TRUE(xml.contains("<AmendedReturnInd referenceDocumentId="));
}

}  // namespace
