/*
 * Tests the exempt-organization e-file returns and their helpers through the TEfileReturn fixture,
 * which holds the organization's data module N, the 990-T module T and the preparer's Firm. Most
 * tests change the fixture's fields, call ReturnReadyToEFile to hand the general information to
 * the federal forms, build a return with fx.Make, and then read its listed sections, its problem
 * lines, its written XML or its jumper. The hand-over passes the fields' text as it stands at the
 * call, so a test that changes the name, address or year calls it again before building. Extension
 * tests write the program's row into the global 8868 schedule through SetExtensionRow, with a
 * TExtensionRows on the stack so the schedule is empty before and after. Checks are read either
 * through GenInfoProblems, which runs the return-level checks alone, or through the fixture's
 * Problems and Find.
 */
#include "modules/exempt/efile/Xml990Return.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/efile/FormJumper.h"
#include "host/fedforms/Dm8868calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/fedforms/efile/FedXml.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/efile/Cljumpto990.h"
#include "modules/exempt/efile/EfileReturn_fixture.h"
#include "modules/exempt/efile/IrsValidate_fixture.h"
#include "modules/exempt/efile/Xml990Header.h"
#include "modules/exempt/efile/Xml990N.h"
#include "modules/exempt/efile/XmlSchO.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// What the menu does before a build: the federal forms' general
// information gets the organization and its year.
void ReturnReadyToEFile(TEfileReturn& fx)
{
    // The data module is aliased only to keep the three calls below short.
    TDmNClc& n = fx.N;
    // Only the name and the EIN go in here; the other three arguments are passed empty.
    DmFed->GenInfo.SetCorpInfo(n.ceGenName->Text(), {}, n.ceGenEIN->Text(), {}, {});
    // Both the domestic and the foreign parts of the address are passed, so a test that switches
    // to a foreign state and country must call this again.
    DmFed->GenInfo.SetAddress(n.ceGenAddr->Text(), n.ceGenCity->Text(), n.ceGenState->Text(), n.ceGenZip->Text(),
                              n.ceGenForeignProvince->Text(), n.ceGenForeignCountry->Text(),
                              n.ceGenForeignZip->Text());
    // The fiscal-year fields are read as dates here, so the tests' text such as "06/16/2022" has
    // to parse as a date.
    DmFed->GenInfo.SetFYDates(n.ceFYBegin->AsDate(), n.ceFYEnd->AsDate());
}

// The return-level checks alone, as lines.
QStringList GenInfoProblems(TxmlReturn& r, bool diagnostics = false)
{
    // Clearing first keeps lines from an earlier check or build of the same return object out of
    // the result.
    r.Errors().Clear();
    // With true, the set-up checks of the e-file dialog are skipped, as
    // ARunThatWritesNothingSkipsTheSetUpChecks shows.
    r.Errors().SetDiagnostics(diagnostics);
    // The returned stop flag is ignored; the result is read from the error list.
    r.ErrorInGenInfo();
    return r.GetErrorsAndWarnings();
}

// An empty list joins to an empty string, which is how the tests say "no problems" in one
// comparison.
QString ReturnLines(const QStringList& lines) { return lines.join(u'\n'); }

// The attribute of the document's first element.
QString RootAttribute(const QByteArray& xml, const QString& name)
{
    // Reading stops at the first start element, so only the root's attribute is seen; an attribute
    // missing from it, or a document with no element, gives an empty string.
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.attributes().value(name).toString();
    return {};
}

// The extension row of the 990 family's program, as the 8868 page keeps it.
void SetExtensionRow(const QString& id, TEfileReturn::TValues values)
{
    // The program's row is found by its ID; a negative result means there is none yet.
    TCalcSchedule* table = Dm8868->so8868;
    int row = Dm8868->cs8868->FindProgAndExtPage(id);
    // A missing row is added at the end, as row RowCount.
    if (row < 0)
        row = table->RowCount();
    // The ID is written before the values so the next FindProgAndExtPage for the same ID finds
    // this row, and a second call overwrites it instead of adding another.
    TEfileReturn::SetRow(table, row, {{u"ID", id}});
    TEfileReturn::SetRow(table, row, values);
}

// Dm8868 is global, so rows left by one test would be found by the next; clearing on both
// construction and destruction keeps each test's rows its own.
struct TExtensionRows {
    TExtensionRows() { Dm8868->so8868->Clear(); }
    ~TExtensionRows() { Dm8868->so8868->Clear(); }
};

// ------------------------------------------------------------ versions

// The versions the IRS accepted, by kind and year; "" where the year is
// refused ("No schema version for <year>").
TEST(SchemaVersion, EachKindHasItsVersionForEachYearAndOtherYearsAreRefused)
{
    // The order here is the column order of Versions below.
    const QString kinds[] = {u"990"_s, u"990EZ"_s, u"990N"_s, u"990T"_s, u"8868"_s};
    struct TYear {
        int Year;
        QString Versions[5];  // in the order of `kinds`
    };
    // An empty entry marks a year the table must refuse for that kind: every kind in 2019 and
    // 2025, and the 990-N in 2024.
    const TYear years[] = {
        {2019, {u""_s, u""_s, u""_s, u""_s, u""_s}},
        {2020, {u"4.1"_s, u"4.1"_s, u"3.0"_s, u"1.1"_s, u"2.0"_s}},
        {2021, {u"4.1"_s, u"4.1"_s, u"1.1"_s, u"4.1"_s, u"2.0"_s}},
        {2022, {u"5.0"_s, u"5.0"_s, u"1.0"_s, u"7.0"_s, u"1.0"_s}},
        {2023, {u"5.1"_s, u"5.1"_s, u"1.0"_s, u"7.0"_s, u"2.0"_s}},
        {2024, {u"5.0"_s, u"5.0"_s, u""_s, u"5.0"_s, u"5.0"_s}},
        {2025, {u""_s, u""_s, u""_s, u""_s, u""_s}},
    };
    // Each of the seven years is tried with each of the five kinds.
    for (const TYear& y : years)
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(kinds[k].toStdString() + ' ' + std::to_string(y.Year));
            QString version;
            // When the call throws, version keeps its empty value, so the comparison below also
            // holds the refused cells to "".
            try {
                version = SchemaVersionFor(kinds[k], y.Year);
            } catch (const Exception& e) {
                // The message carries the four-digit year, for example "No schema version for
                // 2019".
                EXPECT_EQ(e.Message(), u"No schema version for "_s + QString::number(y.Year));
            }
            // For a held year no exception is expected, and the version must match the table; for
            // a refused one, it must stay empty.
            EXPECT_EQ(version, y.Versions[k]);
        }
    // An unknown kind is refused even for a year the table holds; only the type of the exception
    // is checked.
    EXPECT_THROW(SchemaVersionFor(u"990PF"_s, 2024), Exception);
}

// A Form 990 return of the header and the 990-N section only: the version
// follows the return's class, whatever it lists.
class TSlim990 : public T990xmlReturn {
public:
    using T990xmlReturn::T990xmlReturn;
    // Listing only the header and the 990-N section keeps the test free of the schedules while the
    // class stays a Form 990 return.
    void GenFormList() override
    {
        // The header section gets a TxmlFreeMe1120Hdr built with "990" and "N".
        SetupSection<Txml990Header>(u"ReturnHeader"_s, u"ReturnHeader"_s,
                                    std::make_unique<TxmlFreeMe1120Hdr>(nullptr, u"990"_s, u"N"_s));
        SetupSection<TIRS990NMain>(u"IRS990N"_s);
    }
};

TEST(SchemaVersion, TheReturnIsWrittenWithTheVersionOfItsKindAndYear)
{
    // The fixture starts with a 2022 program year.
    TEfileReturn fx(2022);
    ReturnReadyToEFile(fx);
    // The 990-N's gross-receipts box is checked, as the 990-N's own check asks, so the build is
    // not stopped by it.
    fx.N.ce990NQualifies->SetBoolean(true);
    // TSlim990 writes the 990-N section but is a T990xmlReturn, so it takes the 990's 2022
    // version, 5.0, while the 990-N class takes 1.0, as the table in the first test holds.
    EXPECT_EQ(RootAttribute(fx.Make<TSlim990>()->GenXmlBytes(), u"returnVersion"_s), u"2022v5.0"_s);
    EXPECT_EQ(RootAttribute(fx.Make<T990NxmlReturn>()->GenXmlBytes(), u"returnVersion"_s), u"2022v1.0"_s);

    // The program's own year.
    fx.SetYear(2024);
    // The general information is handed over again after the year changes.
    ReturnReadyToEFile(fx);
    EXPECT_EQ(RootAttribute(fx.Make<TSlim990>()->GenXmlBytes(), u"returnVersion"_s), u"2024v5.0"_s);

    // A year the IRS versions are not known for is refused with the year,
    // whatever the kind.
    for (int year : {2019, 2025}) {
        fx.SetYear(year);
        ReturnReadyToEFile(fx);
        std::vector<std::unique_ptr<TxmlReturn>> returns;
        returns.push_back(fx.Make<TSlim990>());
        returns.push_back(fx.Make<T990NxmlReturn>());
        // The extension is not a T990BaseReturn but is refused with the same message.
        returns.push_back(fx.Make<T8868xmlReturn>());
        for (const auto& r : returns) {
            try {
                r->GenXmlBytes();
                // Reaching this line means the return was written, which is itself the failure.
                ADD_FAILURE() << "a return of " << year << " was written";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), u"No schema version for "_s + QString::number(year));
            }
        }
    }
}

// The returns of 2024 write only elements the IRS's own display of the
// 2024 forms reads, and the 990 is valid against the 2022v5.0 package but
// for its returnVersion.
TEST(SchemaVersion, The2024ReturnsWriteTheElementsOfThe2024Forms)
{
    // The 2024 fixture feeds both the 990 and the 8868 below.
    TEfileReturn fx(2024);
    ReturnReadyToEFile(fx);
    fx.AnswerOpenQuestionsNo();
    TExtensionRows rows;
    // The empty argument gives the ID of the current program's row, and the type as the return's
    // name maps to "01", the type that lists the affiliates.
    SetExtensionRow(TDm8868::GetProgAndExtID(QString()),
                    {{u"ExtType", u"Form 990/Form 990-EZ"_s}, {u"ExtDate", u"11/15/2025"_s}, {u"Books", u"Ana Ortiz"_s},
                     {u"BooksAddress", u"12 Elm St"_s}, {u"BooksCity", u"Salem"_s}, {u"BooksState", u"MA"_s},
                     {u"BooksZip", u"01970"_s}, {u"TelNo", u"9785550101"_s}, {u"TentTax", u"300"_s},
                     {u"EstTax", u"100"_s}, {u"BalDue", u"200"_s}});
    struct TCase {
        QString Form;
        std::unique_ptr<TxmlReturn> Return;
    };
    // The 990-EZ of 2024: EZReturn.TheDemoAsA990EZValidates.
    TCase cases[] = {{u"IRS990"_s, fx.Make<T990xmlReturn>()}, {u"IRS8868"_s, fx.Make<T8868xmlReturn>()}};
    for (TCase& c : cases) {
        SCOPED_TRACE(c.Form.toStdString());
        const QByteArray xml = c.Return->GenXmlBytes();
        // The version is the 2024 one of both kinds, 5.0, and the tax year written is the
        // program's own.
        EXPECT_EQ(RootAttribute(xml, u"returnVersion"_s), u"2024v5.0"_s);
        EXPECT_EQ(FirstText(xml, u"TaxYr"_s), u"2024"_s);
        EXPECT_EQ(NamesTheIrsDoesNotRead(xml, c.Form, 2024), QStringList());
        // For each schedule letter in the string, the schedule is checked only when its start tag
        // appears in the written bytes.
        for (const QChar letter : u"ABCDEFGIJLMNOR"_s) {
            const QString schedule = u"IRS990Schedule"_s + letter;
            // The tag is searched as "<" and the name followed by a space.
            if (xml.contains("<" + schedule.toUtf8() + ' ')) {
                EXPECT_EQ(NamesTheIrsDoesNotRead(xml, schedule, 2024), QStringList()) << schedule.toStdString();
            }
        }
        // Validation can be unavailable; Unavailable then holds why, and the schema errors are not
        // compared.
        const TIrsCheck check = ValidateReturn(xml);
        if (c.Form == u"IRS8868"_s) {
            // The 8868 body holds exactly these two children, in this order.
            EXPECT_EQ(ChildNames(xml, u"IRS8868"_s),
                      (QStringList{u"ExtensionReturnCd"_s, u"EOAutomaticExtensionFileTmGrp"_s}));
            // No public schema exists for the 8868, so validation must report itself unavailable.
            EXPECT_FALSE(check.Unavailable.isEmpty()) << "no public 8868 schema";
        } else if (check.Unavailable.isEmpty()) {
            EXPECT_EQ(check.Errors, QStringList());
        }
    }
}

// --------------------------------------------------------- section lists

const QStringList kSupportingAndAttachments = {
    u"Gen970SupportingXML(990)"_s, u"Gen3115SupportingXML(990)"_s, u"GeneralDependencySmall"_s,
    u"BinaryAttachment"_s};

// ListedSections holds every section the return asked for, in order, while FormListItem holds only
// those kept; this test compares the first and then checks the start of the second.
TEST(SectionList, EachKindListsItsSectionsInTheSchemaOrder)
{
    TEfileReturn fx;
    ReturnReadyToEFile(fx);
    // The supporting calls and the attachments close both the 990's list and the 990-EZ's.
    const QStringList form990 = QStringList{u"ReturnHeader"_s, u"IRS990"_s,
                                            u"IRS990ScheduleA"_s, u"IRS990ScheduleB"_s,
                                            u"IRS990ScheduleC"_s, u"IRS990ScheduleD"_s,
                                            u"IRS990ScheduleE"_s, u"IRS990ScheduleF"_s,
                                            u"IRS990ScheduleG"_s, u"IRS990ScheduleI"_s,
                                            u"IRS990ScheduleJ"_s, u"IRS990ScheduleL"_s,
                                            u"IRS990ScheduleM"_s, u"IRS990ScheduleN"_s,
                                            u"IRS990ScheduleO"_s, u"IRS970"_s,
                                            u"IRS3115"_s, u"AffiliateListing"_s,
                                            u"AffiliatedGroupSchedule"_s} +
                                kSupportingAndAttachments;
    // The 990-EZ lists fewer schedules than the 990 and no affiliate sections.
    const QStringList form990EZ =
        QStringList{u"ReturnHeader"_s,    u"IRS990EZ"_s,        u"IRS990ScheduleA"_s, u"IRS990ScheduleB"_s,
                    u"IRS990ScheduleC"_s, u"IRS990ScheduleE"_s, u"IRS990ScheduleG"_s, u"IRS990ScheduleL"_s,
                    u"IRS990ScheduleN"_s, u"IRS990ScheduleO"_s, u"IRS970"_s,          u"IRS3115"_s} +
        kSupportingAndAttachments;

    // Make leaves the return with its sections already listed, since the list is read straight
    // away.
    auto r990 = fx.Make<T990xmlReturn>();
    EXPECT_EQ(r990->ListedSections(), form990);
    auto rEZ = fx.Make<T990EZxmlReturn>();
    EXPECT_EQ(rEZ->ListedSections(), form990EZ);
    auto rN = fx.Make<T990NxmlReturn>();
    // The 990-N lists only its header and its own section, with no supporting calls or
    // attachments.
    EXPECT_EQ(rN->ListedSections(), (QStringList{u"ReturnHeader"_s, u"IRS990N"_s}));

    // What is kept starts with the header and the main form, whatever the
    // schedules decide.
    for (TxmlReturn* r : std::initializer_list<TxmlReturn*>{r990.get(), rEZ.get(), rN.get()}) {
        ASSERT_GE(r->FormListCount(), 2);
        EXPECT_EQ(r->FormListItem(0)->XmlTag(), u"ReturnHeader"_s);
        EXPECT_EQ(r->FormListItem(0)->Name(), u"ReturnHeader"_s);
        // Only the header is listed under a name; the main form's name is empty.
        EXPECT_TRUE(r->FormListItem(1)->Name().isEmpty()) << "the main form is listed without a name";
    }
    EXPECT_EQ(r990->FormListItem(1)->XmlTag(), u"IRS990"_s);
    EXPECT_EQ(rEZ->FormListItem(1)->XmlTag(), u"IRS990EZ"_s);
    EXPECT_EQ(rN->FormListItem(1)->XmlTag(), u"IRS990N"_s);
}

// The extension's optional section depends only on the row's type, given as a code or as the
// return's name.
TEST(SectionList, TheExtensionListsTheAffiliatesOrThePaymentByItsType)
{
    TEfileReturn fx;
    ReturnReadyToEFile(fx);
    TExtensionRows rows;
    const QString id = TDm8868::GetProgAndExtID(QString());
    struct TCase {
        QString Type;
        QStringList Listed;
    };
    // "01" and "1" list the affiliates, "04" lists the payment, and "03", "08" and "10" list
    // neither; the named forms follow the code they map to.
    const TCase cases[] = {
        {u"01"_s, {u"ReturnHeader"_s, u"IRS8868"_s, u"AffiliateListing"_s, u"BinaryAttachment"_s}},
        {u"1"_s, {u"ReturnHeader"_s, u"IRS8868"_s, u"AffiliateListing"_s, u"BinaryAttachment"_s}},
        {u"04"_s, {u"ReturnHeader"_s, u"IRS8868"_s, u"IRSPayment"_s, u"BinaryAttachment"_s}},
        {u"03"_s, {u"ReturnHeader"_s, u"IRS8868"_s, u"BinaryAttachment"_s}},
        {u"08"_s, {u"ReturnHeader"_s, u"IRS8868"_s, u"BinaryAttachment"_s}},
        {u"10"_s, {u"ReturnHeader"_s, u"IRS8868"_s, u"BinaryAttachment"_s}},
        // As the 8868 page keeps the type: the return's name.
        {u"Form 990/Form 990-EZ"_s, {u"ReturnHeader"_s, u"IRS8868"_s, u"AffiliateListing"_s, u"BinaryAttachment"_s}},
        {u"Form 4720 - Individual"_s, {u"ReturnHeader"_s, u"IRS8868"_s, u"BinaryAttachment"_s}},
        {u"Form 990-PF"_s, {u"ReturnHeader"_s, u"IRS8868"_s, u"IRSPayment"_s, u"BinaryAttachment"_s}},
    };
    for (const TCase& c : cases) {
        // The same row is overwritten for each case, and a new return is built each time, so each
        // case sees only its own type.
        SetExtensionRow(id, {{u"ExtType", c.Type}});
        auto r = fx.Make<T8868xmlReturn>();
        EXPECT_EQ(r->ListedSections(), c.Listed) << "type " << c.Type.toStdString();
    }
}

// A return built under one type and written after the row changes must follow the row as it is at
// writing, not as it was at building.
TEST(SectionList, TheExtensionIsListedAnewWhenItIsWritten)
{
    TEfileReturn fx;
    ReturnReadyToEFile(fx);
    TExtensionRows rows;
    const QString id = TDm8868::GetProgAndExtID(QString());
    // Type "01" lists the affiliates when the return is built.
    SetExtensionRow(id, {{u"ExtType", u"01"_s}});
    auto r = fx.Make<T8868xmlReturn>();
    ASSERT_TRUE(r->ListedSections().contains(u"AffiliateListing"_s));
    // The row now holds type "04", which lists the payment instead.
    SetExtensionRow(id, {{u"ExtType", u"04"_s}});
    // An exception from the build is turned into a failure so the section list below is still
    // checked.
    try {
        r->GenXmlBytes();
    } catch (const Exception& e) {
        ADD_FAILURE() << e.what();
    }
    EXPECT_TRUE(r->ListedSections().contains(u"IRSPayment"_s)) << ReturnLines(r->ListedSections()).toStdString();
    // The affiliates listed at building are gone, so the list is rebuilt rather than added to.
    EXPECT_FALSE(r->ListedSections().contains(u"AffiliateListing"_s));
}

// The extension writes only the PDF rows whose Prog is the 8868's, and the group members kept with
// its row.
TEST(SectionList, TheExtensionSendsItsOwnAttachmentsAndTheGroupMembersListedWithIt)
{
    TEfileReturn fx;
    ReturnReadyToEFile(fx);
    TExtensionRows rows;
    const QString id = TDm8868::GetProgAndExtID(QString());
    // A group number on a type "01" row is what gives the extension a group member to write.
    SetExtensionRow(id, {{u"ExtType", u"01"_s}, {u"GroupNum", u"1234"_s}});
    // The member is the first row of the group list of the program's 8868 row.
    TEfileReturn::SetRow(Dm8868->GroupMembers(Dm8868->cs8868->FindProgAndExtPage(id)), 0,
                         {{u"Name", u"Riverside Pantry East"_s}, {u"FEIN", u"98-7654321"_s}});
    // The PDF list is global, so it is cleared before the two rows are added.
    DmFed->soPDFFiles->Clear();
    TEfileReturn::SetRow(DmFed->soPDFFiles, 0,
                         {{u"Prog", u"8868"_s}, {u"Description", u"Board resolution"_s},
                          {u"FileName", u"/tmp/resolution.pdf"_s}});
    // The 990's attachment must not appear in the extension.
    TEfileReturn::SetRow(DmFed->soPDFFiles, 1,
                         {{u"Prog", u"990"_s}, {u"Description", u"Audit report"_s}, {u"FileName", u"/tmp/audit.pdf"_s}});
    const QByteArray xml = fx.Make<T8868xmlReturn>()->GenXmlBytes();
    // The list is cleared straight after the build so later tests do not find these rows.
    DmFed->soPDFFiles->Clear();
    // Gathers the full text of every element with the given name, the text of its child elements
    // included.
    const auto texts = [&xml](const QString& name) {
        QStringList found;
        QXmlStreamReader reader(xml);
        while (!reader.atEnd())
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name)
                found << reader.readElementText(QXmlStreamReader::IncludeChildElements);
        return found;
    };
    // The attachment is written by its file name alone, without the directory.
    EXPECT_EQ(texts(u"AttachmentLocationTxt"_s), QStringList{u"resolution.pdf"_s}) << "the 990's stay with the 990";
    EXPECT_EQ(texts(u"PartialGroupInd"_s), QStringList{u"X"_s});
    const QStringList members = texts(u"AffiliateListingGrp"_s);
    ASSERT_EQ(members.size(), 1);
    EXPECT_TRUE(members[0].contains(u"Riverside Pantry East"_s)) << members[0].toStdString();
    // The EIN "98-7654321" is written without its dash.
    EXPECT_TRUE(members[0].contains(u"987654321"_s)) << members[0].toStdString();
}

// Codes are trimmed and padded to two digits, names map to their code, and an empty value stays
// empty.
TEST(SectionList, TheExtensionTypeIsReadAsTwoDigits)
{
    EXPECT_EQ(TwoDigitExtensionType(u"1"_s), u"01"_s);
    EXPECT_EQ(TwoDigitExtensionType(u" 04 "_s), u"04"_s);
    EXPECT_EQ(TwoDigitExtensionType(u"10"_s), u"10"_s);
    EXPECT_EQ(TwoDigitExtensionType(QString()), QString());
    EXPECT_EQ(TwoDigitExtensionType(u"Form 990/Form 990-EZ"_s), u"01"_s);
    EXPECT_EQ(TwoDigitExtensionType(u"Form 5227"_s), u"10"_s);
}

// -------------------------------------------------------- general checks

struct ReturnCheckCase {
    // The trace label shown when a case fails.
    const char* Why;
    // Applied to a fresh fixture before the general information is handed over, so the change
    // reaches it.
    std::function<void(TEfileReturn&)> Change;
    // Compared with whole lines, so the text must match exactly.
    QString Line;  // the problem as the preparer reads it
    // False means the line must not be among the problems.
    bool Reported = true;
    // The objectName of the page the line jumps to, and the control on it; both are checked only
    // for a reported line, and empty means no page.
    QString Page = {};
    QString Control = {};
};

// Each case runs on its own fixture and its own return, so a fixture change of one case does not
// reach the next.
void RunCheckCases(std::initializer_list<ReturnCheckCase> cases, const std::function<std::unique_ptr<TxmlReturn>(TEfileReturn&)>& make)
{
    for (const ReturnCheckCase& c : cases) {
        SCOPED_TRACE(c.Why);
        TEfileReturn fx;
        c.Change(fx);
        ReturnReadyToEFile(fx);
        auto r = make(fx);
        const QStringList problems = GenInfoProblems(*r);
        EXPECT_EQ(problems.contains(c.Line), c.Reported) << ReturnLines(problems).toStdString();
        // The jump target is checked only when the line was both expected and found, so a missing
        // line is reported once, above.
        if (c.Reported && problems.contains(c.Line)) {
            for (const TErrorItem& item : r->Errors().Items())
                if (item.Text() == c.Line) {
                    // An item without a page compares as an empty name.
                    EXPECT_EQ(item.Page ? item.Page->objectName() : QString(), c.Page);
                    EXPECT_EQ(item.Control, c.Control);
                }
        }
    }
}

// The demo data passes the return-level checks of all three 990 kinds and of the extension; the
// return's tag names the failing one.
TEST(ReturnChecks, TheDemoReturnPassesTheReturnLevelChecks)
{
    TEfileReturn fx;
    ReturnReadyToEFile(fx);
    std::vector<std::unique_ptr<TxmlReturn>> returns;
    returns.push_back(fx.Make<T990xmlReturn>());
    returns.push_back(fx.Make<T990EZxmlReturn>());
    returns.push_back(fx.Make<T990NxmlReturn>());
    returns.push_back(fx.Make<T8868xmlReturn>());
    for (const auto& r : returns)
        EXPECT_EQ(ReturnLines(GenInfoProblems(*r)), QString()) << r->XmlTag().toStdString();
}

TEST(ReturnChecks, EachProblemOfTheGeneralInformationAndSetUpIsReported)
{
    // Builds a case's Change that sets the fiscal-year begin and end as text.
    auto setFY = [](const QString& begin, const QString& end) {
        return [begin, end](TEfileReturn& fx) {
            fx.N.ceFYBegin->SetText(begin);
            fx.N.ceFYEnd->SetText(end);
        };
    };
    // The last day of next month: a day d of month m goes to month m+2 and then back d days, which
    // lands on the last day of month m+1, so the year is not over yet.
    const QDate nextMonthEnd = QDate::currentDate().addMonths(2).addDays(-QDate::currentDate().addMonths(2).day());
    RunCheckCases(
        {
            {"an armed-forces state with a city that is not APO or FPO",
             [](TEfileReturn& fx) { fx.N.ceGenState->SetText(u"AE"_s); },
             u"Error: When the company state is AA, AE, or AP, the city must be APO or FPO and vice-versa"_s},
            {"a ZIP code of the state ending in 00", [](TEfileReturn& fx) { fx.N.ceGenZip->SetText(u"21400"_s); },
             u"Error: Company zip code can not end in 00"_s},
            {"a ZIP code of another state", [](TEfileReturn& fx) { fx.N.ceGenZip->SetText(u"90210"_s); },
             u"Error: Company zip code does not map to the state indicated on the Demographics screen"_s},
            {"a foreign address has no ZIP code to map",
             [](TEfileReturn& fx) {
                 // With a foreign country set and no ZIP code, the ZIP-to-state check has nothing
                 // to map and is not reported.
                 fx.N.ceGenState->SetText(u"OC"_s);
                 fx.N.ceGenZip->SetText(QString());
                 fx.N.ceGenForeignCountry->SetText(u"CA"_s);
             },
             u"Error: Company zip code does not map to the state indicated on the Demographics screen"_s, false},
            {"an EIN of nines", [](TEfileReturn& fx) { fx.N.ceGenEIN->SetText(u"99-9999999"_s); },
             u"Error: EIN of the filer cannot be all nines on the Demographics screen"_s},
            {"a preparer's SSN of zeros", [](TEfileReturn& fx) { fx.N.ceGenPrepSSN->SetText(u"000-00-0000"_s); },
             u"Error: SSN/PTIN of the preparer cannot be all zeros or nines on the Demographics screen"_s},
            {"a final return without Schedule N", [](TEfileReturn& fx) { fx.N.ceGenFinalRet->SetBoolean(true); },
             u"Error: When \"Final Return\" is checked on the General information screen, Schedule N must be in "
             "the return"_s,
             true, u"GenInfo"_s, u"cbFinal"_s},
            {"a year not yet over", setFY(u"01/01/"_s + QString::number(nextMonthEnd.year() - 1),
                                          nextMonthEnd.toString(u"MM/dd/yyyy"_s)),
             u"Error: The fiscal year \"Tax Period Ending Date\" must be less than (today's transmission) "
             "\"Received Date\" for returns that are NOT final returns"_s},
            {"a full year of 365 days ending mid-month", setFY(u"06/16/2022"_s, u"06/15/2023"_s),
             u"Error: Tax period ending date must be the last day of the month (plus or minus 3/6 days) on the "
             "General information screen"_s},
            {"a period of 364 days is short and may end on any day", setFY(u"06/17/2022"_s, u"06/15/2023"_s),
             u"Error: Tax period ending date must be the last day of the month (plus or minus 3/6 days) on the "
             "General information screen"_s,
             false},
            {"an initial return may end on any day",
             [setFY](TEfileReturn& fx) {
                 // The mid-month 365-day period of the case above, which is reported on its own,
                 // is not reported once the return is initial.
                 setFY(u"06/16/2022"_s, u"06/15/2023"_s)(fx);
                 fx.N.ceGenInitRet->SetBoolean(true);
             },
             u"Error: Tax period ending date must be the last day of the month (plus or minus 3/6 days) on the "
             "General information screen"_s,
             false},
            {"the firm's EFIN of the set-up", [](TEfileReturn&) { DmFed->ceEFIN->SetText(u"  "_s); },
             u"Missing: Firm EFIN (Efile Setup dialog)"_s},
            {"the firm's PIN of the set-up", [](TEfileReturn&) { DmFed->ceEFEROPIN->SetText(QString()); },
             u"Missing: Firm PIN (Efile Setup dialog)"_s},
            {"the officer's title", [](TEfileReturn&) { DmFed->ceEFOfficerTitle->SetText(QString()); },
             u"Missing: Officer Title (Efile Setup dialog)"_s},
            {"the officer's PIN of zeros", [](TEfileReturn&) { DmFed->ceEFOfficerPIN->SetText(u"00000"_s); },
             u"Error: Officer PIN must be entered and must not be 0 on the Efile Setup dialog"_s},
            {"a paid preparer's firm EIN of nines",
             [](TEfileReturn& fx) {
                 // A preparer number that starts with P is entered so the firm's EIN is checked
                 // against it.
                 fx.N.ceGenPrepSSN->SetText(u"P12345678"_s);
                 fx.Firm->EIN = u"99-9999999"_s;
             },
             u"Error: EIN of the preparer's firm cannot be all zeros or nines on the Efile Setup dialog"_s},
            {"a named preparer with neither number nor firm EIN",
             [](TEfileReturn& fx) {
                 // The firm's PTIN holds only "P" and its SSN and EIN are empty, so the preparer
                 // has no number to be identified by.
                 fx.N.ceGenPrepSSN->SetText(u"P12345678"_s);
                 fx.Firm->PTIN = u"P"_s;
                 fx.Firm->SSN.clear();
                 fx.Firm->EIN.clear();
             },
             u"Error: SSN/PTIN of the preparer or the Firm's EIN must be provided on the Efile Setup dialog when "
             "Preparer's Name or Firm's name is included in the return"_s},
            {"an EIN applied for", [](TEfileReturn& fx) { fx.N.ceGenEIN->SetText(u"Appld For"_s); },
             u"Error: Can not Efile with Applied For EIN"_s},
        },
        [](TEfileReturn& fx) { return std::unique_ptr<TxmlReturn>(fx.Make<T990xmlReturn>()); });
}

// The final-return line is asked of the 990 and the 990-EZ, but the 990-N may be final without
// Schedule N.
TEST(ReturnChecks, OnlyThe990NMayBeFinalWithoutScheduleN)
{
    const QString line = u"Error: When \"Final Return\" is checked on the General information screen, Schedule N "
                         "must be in the return"_s;
    TEfileReturn fx;
    fx.N.ceGenFinalRet->SetBoolean(true);
    ReturnReadyToEFile(fx);
    EXPECT_TRUE(GenInfoProblems(*fx.Make<T990xmlReturn>()).contains(line));
    EXPECT_TRUE(GenInfoProblems(*fx.Make<T990EZxmlReturn>()).contains(line));
    EXPECT_FALSE(GenInfoProblems(*fx.Make<T990NxmlReturn>()).contains(line));
}

TEST(ReturnChecks, TheOfficerOfTheSetUpIsNotAskedOfThe990N)
{
    // The officer's title and PIN are emptied in the shared set-up, for both returns below.
    TEfileReturn fx;
    DmFed->ceEFOfficerTitle->SetText(QString());
    DmFed->ceEFOfficerPIN->SetText(QString());
    ReturnReadyToEFile(fx);
    // The 990-N asks nothing of the officer, so its checks come out empty.
    const QStringList n = GenInfoProblems(*fx.Make<T990NxmlReturn>());
    EXPECT_EQ(ReturnLines(n), QString());
    const QStringList f = GenInfoProblems(*fx.Make<T990xmlReturn>());
    // The 990 reports all three officer lines, the name's included.
    for (const QString& line : {u"Missing: Officer Name (Efile Setup dialog)"_s,
                                u"Missing: Officer Title (Efile Setup dialog)"_s,
                                u"Missing: Officer PIN (Efile Setup dialog)"_s})
        EXPECT_TRUE(f.contains(line)) << line.toStdString() << '\n' << ReturnLines(f).toStdString();
}

// In a diagnostics run the set-up checks are skipped while the general-information checks still
// run.
TEST(ReturnChecks, ARunThatWritesNothingSkipsTheSetUpChecks)
{
    TEfileReturn fx;
    // An empty EFIN and an officer PIN of 0 would each be reported in a writing run.
    DmFed->ceEFIN->SetText(QString());
    DmFed->ceEFOfficerPIN->SetText(u"0"_s);
    fx.N.ceGenEIN->SetText(u"99-9999999"_s);
    ReturnReadyToEFile(fx);
    auto r = fx.Make<T990xmlReturn>();
    const QStringList problems = GenInfoProblems(*r, true);
    // Only the filer's EIN of nines is left, as the single line.
    EXPECT_EQ(problems, QStringList{u"Error: EIN of the filer cannot be all nines on the Demographics screen"_s});
}

// A Form 990 that lists no Schedule O: what the return adds to its
// sections' checks.
class TNoScheduleO : public T990xmlReturn {
public:
    using T990xmlReturn::T990xmlReturn;
    // Only the header is listed, so Schedule O is never attached.
    void GenFormList() override
    {
        SetupSection<Txml990Header>(u"ReturnHeader"_s, u"ReturnHeader"_s,
                                    std::make_unique<TxmlFreeMe1120Hdr>(nullptr, u"990"_s, u"N"_s));
    }
};

TEST(ReturnChecks, AForm990WithoutScheduleOIsStoppedUnlessNothingIsWritten)
{
    TEfileReturn fx;
    ReturnReadyToEFile(fx);
    auto bare = fx.Make<TNoScheduleO>();
    // Problems runs the full checks, whose lines Find then searches by part of a line.
    TEfileReturn::Problems(*bare);
    const TEfileReturn::TFound found = TEfileReturn::Find(*bare, u"Schedule O is not attached"_s);
    EXPECT_TRUE(found.Found);
    // The line is reported with no page to jump to.
    EXPECT_TRUE(found.Page.isEmpty()) << "the return has nowhere to jump for it";
    // Run again as diagnostics, the same return does not report the missing schedule.
    TEfileReturn::Problems(*bare, true);
    EXPECT_FALSE(TEfileReturn::Find(*bare, u"Schedule O is not attached"_s).Found);

    auto full = fx.Make<T990xmlReturn>();
    TEfileReturn::Problems(*full);
    // For the full 990, the line is expected exactly when Schedule O is not attached, so the test
    // holds whichever way the demo's Schedule O decides.
    EXPECT_EQ(TEfileReturn::Find(*full, u"Schedule O is not attached"_s).Found,
              !full->IsAttached<TIRS990ScheduleO>());
}

// The extension's own checks, run on a T8868xmlReturn; its address lines name the General
// information screen where the 990's name the Demographics screen.
TEST(ReturnChecks, TheExtensionChecksItsSetUpAndTheFiler)
{
    const auto make = [](TEfileReturn& fx) { return std::unique_ptr<TxmlReturn>(fx.Make<T8868xmlReturn>()); };
    RunCheckCases(
        {
            {"a taxpayer PIN of zeros", [](TEfileReturn&) { DmFed->ceEFTaxpayerPIN->SetText(u"00000"_s); },
             u"Error: Taxpayer PIN cannot be all zero's on the Efile Setup dialog"_s},
            {"the officer's title", [](TEfileReturn&) { DmFed->ceEFOfficerTitle->SetText(QString()); },
             u"Missing: Officer Title (Efile Setup dialog)"_s},
            {"an officer's PIN of 0 is the set-up's business, not the extension's",
             [](TEfileReturn&) { DmFed->ceEFOfficerPIN->SetText(u"0"_s); },
             u"Error: Officer PIN must be entered and must not be 0 on the Efile Setup dialog"_s, false},
            {"the firm's EFIN", [](TEfileReturn&) { DmFed->ceEFIN->SetText(QString()); },
             u"Missing: Firm EFIN (Efile Setup dialog)"_s},
            {"the EIN", [](TEfileReturn& fx) { fx.N.ceGenEIN->SetText(QString()); },
             u"Missing: Company EIN (General information screen)"_s},
            {"the name", [](TEfileReturn& fx) { fx.N.ceGenName->SetText(QString()); },
             u"Missing: Company Name (General information screen)"_s},
            {"a ZIP code of a dash only", [](TEfileReturn& fx) { fx.N.ceGenZip->SetText(u"-"_s); },
             u"Missing: Company Address (General information screen)"_s},
            {"a foreign address without its country",
             [](TEfileReturn& fx) {
                 fx.N.ceGenState->SetText(u"OC"_s);
                 fx.N.ceGenForeignCountry->SetText(QString());
             },
             u"Missing: Company Address (foreign country) (General information screen)"_s},
            {"an EIN of nines", [](TEfileReturn& fx) { fx.N.ceGenEIN->SetText(u"99-9999999"_s); },
             u"Error: EIN of the filer cannot be all nines on the General information screen"_s},
            {"an EIN applied for", [](TEfileReturn& fx) { fx.N.ceGenEIN->SetText(u"Appld For"_s); },
             u"Error: Cannot efile this extension with \"Applied For EIN\""_s},
            {"a ZIP code of another state", [](TEfileReturn& fx) { fx.N.ceGenZip->SetText(u"90210"_s); },
             u"Error: Company zip code does not map to the state indicated on the General information screen"_s},
            {"an armed-forces city in a state", [](TEfileReturn& fx) { fx.N.ceGenCity->SetText(u"APO"_s); },
             u"Error: When the company state is AA, AE, or AP, the city must be APO or FPO and vice-versa"_s},
        },
        make);
}

// -------------------------------------------------------------- 990-N

TEST(Form990N, TheGrossReceiptsBoxUncheckedStopsTheReturnWithOneError)
{
    // The 990-N with its gross-receipts box unchecked.
    TEfileReturn fx;
    ReturnReadyToEFile(fx);
    fx.N.ce990NQualifies->SetBoolean(false);
    auto r = fx.Make<T990NxmlReturn>();
    // The box is the only problem, reported once and as an error.
    EXPECT_EQ(TEfileReturn::Problems(*r),
              QStringList{u"Error: You must check the box that indicates your gross receipts are less than or equal "
                          "to $50,000"_s});
    // The error has no page to jump to.
    EXPECT_TRUE(TEfileReturn::Find(*r, u"gross receipts"_s).Page.isEmpty());

    fx.N.ce990NQualifies->SetBoolean(true);
    // Problems reads the box again on the same return object, so checking it clears the error
    // without building a new return.
    EXPECT_EQ(ReturnLines(TEfileReturn::Problems(*r)), QString());
}

// The firm's EFIN and ERO PIN are kept once, in the firm's e-file set-up,
// for every client: a client whose own set-up holds none is not told they
// are missing, and an older client's own pair gives way to the firm's.
TEST(ReturnChecks, TheFirmsEFINAndPINAreKeptOnceForEveryClient)
{
    TEfileReturn fx;
    ReturnReadyToEFile(fx);
    // The host's API is started so the firm-level EFIN and PIN can be set.
    TAppTestBed bed;
    bed.Api();
    // The firm's pair is set at host level while the client's own set-up holds none.
    SetHostEFIN(u"999999"_s, u"11111"_s);
    DmFed->ceEFIN->SetText(QString());
    DmFed->ceEFEROPIN->SetText(QString());
    const QStringList missing = {u"Missing: Firm EFIN (Efile Setup dialog)"_s, u"Missing: Firm PIN (Efile Setup dialog)"_s};
    // Both the extension and the 990 are checked, each built anew.
    for (const auto& make : std::vector<std::function<std::unique_ptr<TxmlReturn>()>>{
             [&] { return std::unique_ptr<TxmlReturn>(fx.Make<T8868xmlReturn>()); },
             [&] { return std::unique_ptr<TxmlReturn>(fx.Make<T990xmlReturn>()); }}) {
        const std::unique_ptr<TxmlReturn> r = make();
        const QStringList problems = GenInfoProblems(*r);
        for (const QString& line : missing)
            EXPECT_FALSE(problems.contains(line)) << r->XmlTag().toStdString() << '\n' << ReturnLines(problems).toStdString();
    }
    // The client's own pair is then filled in, and the firm's own pair must still be the host's.
    DmFed->ceEFIN->SetText(u"123456"_s);
    DmFed->ceEFEROPIN->SetText(u"54321"_s);
    EXPECT_EQ(FirmsOwnEFIN(), u"999999"_s);
    EXPECT_EQ(FirmsOwnPIN(), u"11111"_s);
}

// Gross receipts normally more than $50,000, by the years the preparer
// listed, are warned of.
TEST(Form990N, GrossReceiptsNormallyMoreThan50000AreWarnedOf)
{
    // Appended to the warning's lead-in.
    const QString limit = u": a 990-N may be filed only when gross receipts are normally $50,000 or less"_s;
    const struct {
        const char* Name;
        QStringList Years;
        QString Expected;
    } cases[] = {
        {"three years averaging 55,000", {u"60000"_s, u"55000"_s, u"50000"_s},
         u"Warning: The gross receipts of the years entered average 55,000"_s + limit},
        {"three years averaging 50,000", {u"55000"_s, u"50000"_s, u"45000"_s}, {}},
        {"a first year of 70,000", {u"70000"_s}, {}},
        {"no years listed", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TEfileReturn fx;
        ReturnReadyToEFile(fx);
        fx.N.ce990NQualifies->SetBoolean(true);
        // The listed years fill the three fields in order; fields past the list keep the fixture's
        // values.
        TCalcElement* years[] = {fx.N.ceGenGrossRec1, fx.N.ceGenGrossRec2, fx.N.ceGenGrossRec3};
        for (int i = 0; i < int(c.Years.size()); ++i)
            years[i]->SetText(c.Years[i]);
        // Recalculating lets the check see the new years.
        fx.Recalc();
        auto r = fx.Make<T990NxmlReturn>();
        // The warning is the only line, so the box checked above raises no error.
        EXPECT_EQ(ReturnLines(TEfileReturn::Problems(*r)), c.Expected);
        if (!c.Expected.isEmpty()) {
            const TEfileReturn::TFound found = TEfileReturn::Find(*r, u"990-N may be filed"_s);
            // The warning jumps to control SEdit16 on page GenInfoZ.
            EXPECT_EQ(found.Page, u"GenInfoZ"_s);
            EXPECT_EQ(found.Control, u"SEdit16"_s);
        }
    }
}

// The 990-N's children follow a fixed order, and an element whose value is empty is left out.
TEST(Form990N, ThePostcardWritesItsElementsInOrderAndLeavesOutWhatIsEmpty)
{
    TEfileReturn fx;
    ReturnReadyToEFile(fx);
    fx.N.ce990NQualifies->SetBoolean(true);
    // A final return and a doing-business-as name bring in FinalReturnInd and DoingBusinessAsName.
    fx.N.ceGenFinalRet->SetBoolean(true);
    fx.N.ceGenName2->SetText(u"Riverside Pantry"_s);
    QByteArray xml = fx.Make<T990NxmlReturn>()->GenXmlBytes();
    EXPECT_EQ(ChildNames(xml, u"IRS990N"_s),
              (QStringList{u"FinalReturnInd"_s, u"GrossReceiptsLimitInd"_s, u"DoingBusinessAsName"_s,
                           u"WebsiteAddressTxt"_s, u"PersonNm"_s, u"USAddress"_s}));
    // The person's name is written from the fixture's data as shown.
    EXPECT_TRUE(xml.contains("<PersonNm>Dana Reyes</PersonNm>")) << xml.toStdString();

    // Final off, the doing-business-as name and website emptied, and a foreign address: the three
    // optional elements go, and ForeignAddress replaces USAddress.
    fx.N.ceGenFinalRet->SetBoolean(false);
    fx.N.ceGenName2->SetText(QString());
    fx.N.ceGenWebSite->SetText(QString());
    fx.N.ceGenState->SetText(u"OC"_s);
    fx.N.ceGenForeignCountry->SetText(u"CA"_s);
    // The address changed, so it is handed over again before the build.
    ReturnReadyToEFile(fx);
    xml = fx.Make<T990NxmlReturn>()->GenXmlBytes();
    EXPECT_EQ(ChildNames(xml, u"IRS990N"_s),
              (QStringList{u"GrossReceiptsLimitInd"_s, u"PersonNm"_s, u"ForeignAddress"_s}));
}

// -------------------------------------------------------------- jumper

TEST(Jumper, TheFamilyJumpsOverItsDataModuleAndTheExtensionOverTheCurrentReturn)
{
    // The 990 family's jumper works over the organization's data module, while the extension's
    // works over whatever DmReturn points at when it is created.
    TEfileReturn fx;
    auto r = fx.Make<T990xmlReturn>();
    auto jumper = r->CreateFormJumper();
    ASSERT_NE(dynamic_cast<TFormJumper*>(jumper.get()), nullptr);
    EXPECT_EQ(jumper->DataModule(), &fx.N);

    // DmReturn is global; it is pointed at the 990-T module only while the extension's jumper is
    // created.
    TControlledDataModule* old = DmReturn;
    DmReturn = &fx.T;
    auto ext = fx.Make<T8868xmlReturn>();
    auto extJumper = ext->CreateFormJumper();
    // The old value is put back before the assertions, so a failed ASSERT cannot leave DmReturn
    // pointing into the fixture.
    DmReturn = old;
    ASSERT_NE(dynamic_cast<TFormJumper*>(extJumper.get()), nullptr);
    EXPECT_EQ(extJumper->DataModule(), &fx.T);
}

// ------------------------------------------------------------- payment

TEST(Payment, TheRecordPaysTheFormItIsFor)
{
    // Three 8868 rows: the 990-T's with its own date, the 990's with a zero balance and a Form
    // 5330 payment, and a T1 row with a date only.
    TEfileReturn fx;
    ReturnReadyToEFile(fx);
    TExtensionRows rows;
    SetExtensionRow(u"990T"_s, {{u"ExtDate", u"11/16/2024"_s}, {u"BalDue", u"300"_s}});
    SetExtensionRow(u"990"_s, {{u"ExtDate", u"11/15/2024"_s}, {u"BalDue", u"0"_s}, {u"Payment5330", u"250"_s}});
    SetExtensionRow(u"T1"_s, {{u"ExtDate", u"11/18/2024"_s}});
    // The 990 row's balance and 5330 payment elements are the balances handed to the records
    // below.
    const int row990 = Dm8868->cs8868->FindProgAndExtPage(u"990"_s);
    ICalcElement* balDue990 = Dm8868->so8868->GetSchItem(row990, u"BalDue");
    ICalcElement* payment5330 = Dm8868->so8868->GetSchItem(row990, u"Payment5330");

    {
        // A return payment takes its balance from the 990-T's total tax.
        TBankInfo bank(u"Return"_s, u"990T"_s, fx.T.ceT2TotTax);
        EXPECT_EQ(bank.FormName(), u"Form 990-T"_s);
        EXPECT_TRUE(bank.DocumentWord().isEmpty());
        EXPECT_EQ(bank.RequestedPaymentDate(), QDate(2024, 5, 15)) << "the 990-T's own due date";
        EXPECT_EQ(bank.Code(), u"N"_s);
        EXPECT_TRUE(bank.CanSettleOnSameDay());
        // While it lives, the record is the one Current gives back.
        EXPECT_EQ(TBankInformation::Current(), &bank);
    }
    {
        // The date comes from the row named by whichReturn, here the 990-T's, although the balance
        // element is the 990 row's.
        TBankInfo bank(u"Extension"_s, u"990T"_s, balDue990);
        EXPECT_EQ(bank.FormName(), u"Form 8868"_s);
        EXPECT_EQ(bank.DocumentWord(), u"extension"_s);
        EXPECT_EQ(bank.RequestedPaymentDate(), QDate(2024, 11, 16)) << "the 990-T extension's date";
        EXPECT_TRUE(bank.Is990TExtension());
    }
    {
        // Any program row can be named; the date is that row's.
        TBankInfo bank(u"Extension"_s, u"T1"_s, balDue990);
        EXPECT_EQ(bank.RequestedPaymentDate(), QDate(2024, 11, 18));
    }
    {
        // With the 990 row's balance of zero the record has nothing to pay, is not a 990-T
        // extension and keeps the 990's due date.
        TBankInfo bank(u"Extension"_s, u"990"_s, balDue990);
        EXPECT_EQ(bank.RequestedPaymentDate(), QDate(2024, 5, 15)) << "the 990's due date";
        EXPECT_FALSE(bank.Is990TExtension());
        EXPECT_FALSE(bank.HasBalanceDue());
    }
    {
        // The same 990 row paid through its Form 5330 element counts as a 990-T extension, has a
        // balance due and takes the row's extension date; the balance element, not the row,
        // decides.
        TBankInfo bank(u"Extension"_s, u"990"_s, payment5330);
        EXPECT_TRUE(bank.Is990TExtension()) << "a Form 5330 extension";
        EXPECT_TRUE(bank.HasBalanceDue());
        EXPECT_EQ(bank.RequestedPaymentDate(), QDate(2024, 11, 15));
    }
}

}  // namespace
