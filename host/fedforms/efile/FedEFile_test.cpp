// The federal forms' e-file record of a return: the set-up text a module
// hands the dialog, the firm of a transmission and the host's EFIN, the
// e-file information, the record of a submission, the PDF attachments the
// writers count and list, the software identifier and the sender's IP
// address.
#include "host/fedforms/efile/FedEFile.h"

#include "host/app/PrivateFiles.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/FirmInfo.h"
#include "host/app/email/EMail.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/EFileChanged.h"
#include "host/fedforms/efile/PublicAddressDlg.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "host/webservice/WsEFileInfo.h"
#include "host/webservice/WsSettings.h"
#include "host/webservice/WsTransmissionHistory.h"
#include "modules/exempt/core/DmNCalc.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// DmFed's e-file records, emptied before and after each test.
class FedEFileTest : public ::testing::Test {
protected:
    // The test application is made first, then the federal forms (DmFed), and only then are
    // DmFed's e-file records emptied, so no row left by an earlier test is counted by this one.
    void SetUp() override
    {
        TestApplication();
        CreateFederalForms();
        Clear();
    }
    // The federal forms go with the test: other tests of the program make their own.
    void TearDown() override
    {
        // The records are emptied while DmFed still exists; FreeFederalForms comes last because
        // Clear reaches every table through DmFed.
        Clear();
        FreeFederalForms();
    }

    // Resets every DmFed field the tests below write: both schedules, the e-file set-up record,
    // the general information, the FEIN cell and the return year. Each test's results then depend
    // only on the rows and cells it sets itself.
    static void Clear()
    {
        DmFed->soPDFFiles->Clear();
        DmFed->soTransHistory->Clear();
        DmFed->ioEFileSign->Clear();
        DmFed->GenInfo = TGenInfo();
        DmFed->ceFEIN->SetText({});
        DmFed->ReturnYear = 0;
    }

    // Appends one row to "PDFFILES$" and fills the three columns the attachment functions read.
    // Rows keep the order they were added in, so the first call makes row 0; PDFAttachmentRows is
    // checked against these indexes.
    static void AddPdfRow(const QString& prog, const QString& description, const QString& file)
    {
        TCalcSchedule* table = DmFed->soPDFFiles;
        const int row = table->AddRow();
        table->GetSchItem(row, u"Prog")->SetText(prog);
        table->GetSchItem(row, u"Description")->SetText(description);
        table->GetSchItem(row, u"FileName")->SetText(file);
    }
};

// ---------------------------------------------------------------- the set-up text

TEST(EFileSetupText, ReadsWhatTheModulesHandTheDialog)
{
    // One set-up text and what Parse and each predicate must give for it. Family, Officer, Contact
    // and Extension are the expected IsReturnOf990Family, HasOfficer, HasOfficerContact and
    // Is8868.
    struct TCase {
        QString Text;
        bool Transmitting;
        QString Form, SSN, EIN, ReturnKind, PageID;
        bool Family, Officer, Contact, Extension;
    };
    // Traced for the 990-N line: the form is "990" and the kind is "990N", so ReturnKind is "990N"
    // and Is990N holds. HasOfficer is then false, which makes HasOfficerContact false too. For
    // "8868" with kind "8868T", Is8868 holds through the form's prefix, so there is an officer but
    // no contact.
    const TCase cases[] = {
        // The 990 command: a 990-EZ filer's kind follows the form.
        {u"Y\r990\r123-45-6789\r12-3456789\r990EZ"_s, true, u"990"_s, u"123-45-6789"_s, u"12-3456789"_s,
         u"990EZ"_s, u"990EZ"_s, true, true, true, false},
        // The set-up command of a 990-T: the kind equals the form and is left off.
        {u"N\r990T\rP01234567\r12-3456789"_s, false, u"990T"_s, u"P01234567"_s, u"12-3456789"_s, u"990T"_s,
         u"990T"_s, true, true, true, false},
        // The 990-T command passes an empty kind: it still follows, empty.
        {u"Y\r990T\r\r12-3456789\r"_s, true, u"990T"_s, {}, u"12-3456789"_s, u"990T"_s, u"990T"_s, true, true,
         true, false},
        {u"Y\r990\r\r12-3456789\r990N"_s, true, u"990"_s, {}, u"12-3456789"_s, u"990N"_s, u"990N"_s, false, false,
         false, false},
        {u"Y\r8868\r\r12-3456789\r8868T"_s, true, u"8868"_s, {}, u"12-3456789"_s, u"8868T"_s, u"8868T"_s, false,
         true, false, true},
        // The corporation module's four lines; its authorization is Form 8879-C.
        {u"N\r1120\r123456789\r98-7654321"_s, false, u"1120"_s, u"123456789"_s, u"98-7654321"_s, u"1120"_s,
         u"8879"_s, false, true, true, false},
        // Line feeds and blanks around the parts are read as well.
        {u"y\r\n990 \n 123-45-6789\n12-3456789"_s, true, u"990"_s, u"123-45-6789"_s, u"12-3456789"_s, u"990"_s,
         u"990"_s, true, true, true, false},
    };
    // SCOPED_TRACE labels any failure with the raw text, CRs included, so the failing case can be
    // told apart.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        const TEFileSetupText setup = TEFileSetupText::Parse(c.Text);
        EXPECT_EQ(setup.Transmitting, c.Transmitting);
        EXPECT_EQ(setup.Form, c.Form);
        EXPECT_EQ(setup.PreparerSSN, c.SSN);
        EXPECT_EQ(setup.EIN, c.EIN);
        EXPECT_EQ(setup.ReturnKind(), c.ReturnKind);
        EXPECT_EQ(setup.AuthorizationPageID(), c.PageID);
        EXPECT_EQ(setup.IsReturnOf990Family(), c.Family);
        EXPECT_EQ(setup.HasOfficer(), c.Officer);
        EXPECT_EQ(setup.HasOfficerContact(), c.Contact);
        EXPECT_EQ(setup.Is8868(), c.Extension);
    }
}

// Three texts are refused: an empty text, a lone "Y" with no form line, and a text whose form line
// is empty. Each raises Exception. An empty SSN or EIN is accepted, as the cases above show, so
// the form is the part Parse insists on.
TEST(EFileSetupText, ATextNamingNoReturnIsRefused)
{
    for (const QString& text : {QString(), u"Y"_s, u"N\r\r123456789\r12-3456789"_s})
        EXPECT_THROW(TEFileSetupText::Parse(text), Exception) << text.toStdString();
}

// ---------------------------------------------------------------- the firm and the host's EFIN

class PrepAndERO : public FedEFileTest {
protected:
    // Saves a firm record under the code "DEMO" in the test bed's preparer ini and names it
    // through the PARVEN_PREPARER environment variable. The API is then initialized as manager.
    // The ASSERT stops the test when no firm record was loaded. Passing false clears
    // PrintPreparer, which FromSignedIn turns into NoPaidPreparer.
    void SignIn(bool printPreparer = true)
    {
        TFirmInfo firm;
        firm.Code = u"DEMO"_s;
        firm.PreparerName = u"Pat Preparer"_s;
        firm.PTIN = u"P12345678"_s;
        firm.FirmName = u"Ledger & Sons LLP"_s;
        firm.EIN = u"36-7654321"_s;
        firm.City = u"Peoria"_s;
        firm.PrintPreparer = printPreparer;
        firm.Save(Bed.PreparerIni());
        qputenv("PARVEN_PREPARER", "DEMO");
        Bed.Api().Initialize2(prManager);
        ASSERT_NE(Bed.Api().FirmInfo(), nullptr);
    }
    // Owns the application, the API and the preparer ini. gtest builds a new fixture for each
    // test, so every test starts with its own bed.
    TAppTestBed Bed;
};

TEST_F(PrepAndERO, NoneWithoutASignedInPreparer)
{
    // FromSignedIn gives none twice: before the API object exists, and after Bed.Api() creates it
    // with nobody signed in.
    EXPECT_EQ(TPrepAndERO::FromSignedIn(), nullptr) << "no application object";
    Bed.Api();
    EXPECT_EQ(TPrepAndERO::FromSignedIn(), nullptr) << "nobody signed in";
}

TEST_F(PrepAndERO, TheSignedInPreparerWithTheOriginatorOfTheReturn)
{
    SignIn();
    // The e-mail settings are saved to the same ini as the firm, which is where FromSignedIn reads
    // the sender's address for EMail.
    TPARVENEMail mail(Bed.PreparerIni());
    mail.Settings.FromAddress = u"office@ledger.example"_s;
    mail.Save();

    // The firm's EFIN and PIN are kept once for every client; a client set
    // up before holds its own, which stand only while the firm has none.
    struct TCase {
        QString FirmEFIN, FirmPIN, SetupEFIN, SetupPIN, EFIN, PIN;
    };
    // The firm's EFIN and PIN, set through SetHostEFIN, win over the client's set-up cells
    // (ceEFIN, ceEFEROPIN). The set-up pair is used only when the firm's EFIN is empty. In the
    // third case the firm has an EFIN but no PIN, so the PIN comes out empty rather than the
    // client's.
    const TCase cases[] = {
        {u"999999"_s, u"11111"_s, u"123456"_s, u"54321"_s, u"999999"_s, u"11111"_s},
        {u"999999"_s, u"11111"_s, {}, {}, u"999999"_s, u"11111"_s},
        // A PIN goes with its EFIN: never the firm's EFIN with a client's PIN.
        {u"999999"_s, {}, u"123456"_s, u"54321"_s, u"999999"_s, {}},
        {{}, {}, u"123456"_s, u"54321"_s, u"123456"_s, u"54321"_s},
        {{}, {}, {}, {}, {}, {}},
    };
    // Each case writes both stores before the call, so a value left by the previous case cannot
    // leak in. IdentifyingText is EFIN, tab, firm name, so an empty EFIN yields text that begins
    // with the tab.
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.FirmEFIN + u'/' + c.FirmPIN + u' ' + c.SetupEFIN + u'/' + c.SetupPIN).toStdString());
        SetHostEFIN(c.FirmEFIN, c.FirmPIN);
        DmFed->ceEFIN->SetText(c.SetupEFIN);
        DmFed->ceEFEROPIN->SetText(c.SetupPIN);
        const std::unique_ptr<TPrepAndERO> firm = TPrepAndERO::FromSignedIn();
        ASSERT_NE(firm, nullptr);
        EXPECT_EQ(firm->EFIN, c.EFIN);
        EXPECT_EQ(firm->PIN, c.PIN);
        EXPECT_EQ(firm->PreparerName, u"Pat Preparer"_s);
        EXPECT_EQ(firm->PTIN, u"P12345678"_s);
        EXPECT_EQ(firm->EIN, u"36-7654321"_s);
        EXPECT_EQ(firm->EMail, u"office@ledger.example"_s);
        EXPECT_FALSE(firm->NoPaidPreparer);
        EXPECT_EQ(firm->IdentifyingText(), c.EFIN + u"\tLedger & Sons LLP"_s);
    }
}

TEST_F(PrepAndERO, APreparerWhoPrintsNoPreparerBlockFilesAsNoPaidPreparer)
{
    // With PrintPreparer false the firm is still returned, but flagged NoPaidPreparer. No e-mail
    // settings are saved in this test, so EMail stays empty.
    SignIn(false);
    const std::unique_ptr<TPrepAndERO> firm = TPrepAndERO::FromSignedIn();
    ASSERT_NE(firm, nullptr);
    EXPECT_TRUE(firm->NoPaidPreparer);
    EXPECT_TRUE(firm->EMail.isEmpty()) << "no e-mail settings";
}

TEST_F(PrepAndERO, TheHostsEFINLivesBesideThePreparersWithoutDisturbingThem)
{
    // Without the application there is no settings file: SetHostEFIN throws and HostEFIN reads
    // empty.
    EXPECT_THROW(SetHostEFIN(u"999999"_s, u"11111"_s), Exception) << "no settings file without the application";
    EXPECT_TRUE(HostEFIN().isEmpty());

    SignIn();
    EXPECT_TRUE(HostEFIN().isEmpty());
    // The EFIN is stored trimmed under "EFile/EFIN" in the ini, while the PIN goes to the secret
    // store. The "EFile" section is not listed among the firm codes, and the firm record beside it
    // still loads unchanged.
    SetHostEFIN(u" 999999 "_s, u"11111"_s);
    EXPECT_EQ(HostEFIN(), u"999999"_s);
    EXPECT_EQ(HostPIN(), u"11111"_s);
    const QSettings ini(Bed.PreparerIni(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(u"EFile/EFIN"_s).toString(), u"999999"_s);
    EXPECT_FALSE(ini.contains(u"EFile/PIN"_s)) << "the PIN is kept in the secrets file";
    EXPECT_EQ(TSecretStore(Bed.PreparerIni()).Value(u"EFile/PIN"_s), u"11111"_s);
    EXPECT_EQ(TFirmInfo::Codes(Bed.PreparerIni()), QStringList{u"DEMO"_s}) << "the section is no preparer";
    TFirmInfo reread;
    reread.Load(Bed.PreparerIni(), u"DEMO"_s);
    EXPECT_EQ(reread.FirmName, u"Ledger & Sons LLP"_s);
}

TEST_F(PrepAndERO, APINKeptInTheSettingsFileMovesToTheSecretsFileAtTheFirstRead)
{
    SignIn();
    {
        // This scope closes the QSettings object, which writes its values to the file before
        // HostPIN reads it.
        QSettings ini(Bed.PreparerIni(), QSettings::IniFormat);
        ini.setValue(u"EFile/EFIN"_s, u"999999"_s);
        ini.setValue(u"EFile/PIN"_s, u"24680"_s);
    }
    // The first read finds the PIN in the ini and moves it: it is removed from the ini and the
    // EFIN stays. The second read then comes from the secret store.
    EXPECT_EQ(HostPIN(), u"24680"_s);
    const QSettings ini(Bed.PreparerIni(), QSettings::IniFormat);
    EXPECT_FALSE(ini.contains(u"EFile/PIN"_s));
    EXPECT_EQ(ini.value(u"EFile/EFIN"_s).toString(), u"999999"_s);
    EXPECT_EQ(HostPIN(), u"24680"_s) << "read from the secrets file after";
}

TEST_F(PrepAndERO, TheFirmOfTheTransmissionUnderWay)
{
    // The current firm is only a stored pointer. The test sets a stack object and clears it with
    // nullptr before that object goes out of scope; the store never owns it.
    EXPECT_EQ(CurrentPrepAndERO(), nullptr);
    TPrepAndERO firm;
    SetCurrentPrepAndERO(&firm);
    EXPECT_EQ(CurrentPrepAndERO(), &firm);
    SetCurrentPrepAndERO(nullptr);
    EXPECT_EQ(CurrentPrepAndERO(), nullptr);
}

// ---------------------------------------------------------------- e-file information and record

TEST_F(FedEFileTest, TheEFileInformationLearnsTheReturnsOriginatorFilerAndPeriod)
{
    // This test's own bed creates the API, so SetHostEFIN has a settings file to write (the test
    // above shows it throws without one).
    TAppTestBed bed;
    bed.Api();
    SetHostEFIN(u"999999"_s, u"11111"_s);
    DmFed->GenInfo.SetCorpInfo(u"Food Bank"_s, {}, u"12-3456789"_s, {}, {});
    DmFed->GenInfo.SetFYDates(QDate(2023, 7, 1), QDate(2024, 6, 30));
    DmFed->ReturnYear = 2023;

    TMEFEFileInfo info(DmFed, 23);
    SetupEFileInfo(&info);
    EXPECT_EQ(info.EFIN(), u"999999"_s) << "the firm's";
    EXPECT_EQ(info.TIN(), u"12-3456789"_s);
    EXPECT_EQ(info.TaxPeriodBegin(), QDate(2023, 7, 1));
    EXPECT_EQ(info.TaxPeriodEnd(), QDate(2024, 6, 30));
    EXPECT_EQ(info.TaxYear(), 2023);

    // For the second call, the client's set-up EFIN does not override the firm's. With GenInfo's
    // EIN cleared, the TIN falls back to the ceFEIN cell.
    DmFed->ceEFIN->SetText(u"123456"_s);
    DmFed->GenInfo.EIN.clear();
    DmFed->ceFEIN->SetText(u"98-7654321"_s);
    SetupEFileInfo(&info);
    EXPECT_EQ(info.EFIN(), u"999999"_s) << "the firm's, whatever the client's set-up held before";
    EXPECT_EQ(info.TIN(), u"98-7654321"_s) << "the EIN the print pages show when the return handed none";
}

TEST_F(FedEFileTest, ASubmissionIsRecordedAsPreparedInTheReturnsDataFile)
{
    // The exempt module's calc provides df990. Its modified flag is cleared first, so the final
    // check can only see the mark WriteTransmission left.
    TDmNClc n;
    n.df990->SetModified(false);

    TTransmissionRecord record;
    record.SubmissionId = u"12345620241050abc1234"_s;
    record.ReturnType = u"990N"_s;
    record.Time = QDateTime(QDate(2024, 4, 14), QTime(23, 50));
    record.Package = u"12345620241050abc1234.zip"_s;
    // Whatever the record says, the return says no more than "Prepared".
    record.Status = u"Accepted"_s;
    // An empty kind takes the record's ReturnType, here "990N".
    WriteTransmission({}, record);
    // The same struct is reused with a new id. The kind argument "990EZ" wins over the ReturnType
    // "990".
    record.SubmissionId = u"12345620241060xyz9876"_s;
    record.ReturnType = u"990"_s;
    WriteTransmission(u"990EZ"_s, record);

    const TCalcSchedule* table = DmFed->soTransHistory;
    ASSERT_EQ(table->RowCount(), 2);
    // GetSchItem is called on a non-const schedule, so the lambda casts const away just to read
    // the cells. The Date cell is month/day/year with two-digit month and day.
    const auto cell = [&](int row, const char16_t* column) {
        return const_cast<TCalcSchedule*>(table)->GetSchItem(row, QStringView(column))->Text();
    };
    EXPECT_EQ(cell(0, u"Kind"), u"990N"_s) << "no kind: the record's submission type";
    EXPECT_EQ(cell(0, u"Date"), u"04/14/2024"_s);
    EXPECT_EQ(cell(0, u"SubmissionId"), u"12345620241050abc1234"_s);
    EXPECT_EQ(cell(0, u"Package"), u"12345620241050abc1234.zip"_s);
    EXPECT_EQ(cell(0, u"Status"), u"Prepared"_s);
    EXPECT_EQ(cell(1, u"Kind"), u"990EZ"_s);
    EXPECT_EQ(cell(1, u"SubmissionId"), u"12345620241060xyz9876"_s);
    EXPECT_TRUE(n.df990->Modified()) << "the caller saves the return it marked";
}

// The return's data a submission was made from: what only says how the
// return was handled is no change, an entry is, told once at a save and
// cleared when the entry is taken back. A submission acknowledged, or one
// recorded before digests were kept, is never taken for changed, and the
// return prepared anew as the 990-EZ stands for the 990 it replaced.
TEST_F(FedEFileTest, AnEntryChangesAWaitingSubmissionOnce)
{
    TDmNClc n;
    // Captures the messages shown, so the change notice can be checked. The city is set before the
    // record is written, so the digest includes it.
    TMessageRecorder messages;
    n.ceGenCity->SetText(u"Annapolis"_s);
    TTransmissionRecord record;
    record.SubmissionId = u"12345620241050abc1234"_s;
    record.Time = QDateTime(QDate(2024, 4, 14), QTime(9, 0));
    WriteTransmission(u"990"_s, record);
    TCalcSchedule* table = DmFed->soTransHistory;
    // Passing all three 990-family kinds lets a 990-EZ record stand for the same return as the
    // 990.
    const auto latest = [] { return LatestSubmission({u"990", u"990EZ", u"990N"}); };

    // FirstTime, the submission id and the preparation time only say how the return was handled.
    // Setting them must leave the return unchanged against the digest.
    n.ceFirstTime->SetText(u"N"_s);
    DmFed->ceSubmissionID->SetText(record.SubmissionId);
    DmFed->cePrepTime->SetText(u"95"_s);
    EXPECT_FALSE(EFileChangedSincePrepared(0)) << "saved, its id and time kept: no entry";
    EXPECT_EQ(TellOfChangesSinceEFilePrepared(), QString());

    // Changing the city adds ", changed since" to the latest state.
    // TellOfChangesSinceEFilePrepared returns the notice and shows it once, and a second call is
    // empty. Restoring the city clears the Changed cell, and changing it again tells again.
    n.ceGenCity->SetText(u"Baltimore"_s);
    EXPECT_EQ(latest(), u"Prepared 04/14/2024, changed since"_s);
    const QString told = u"The e-file of Form 990 was prepared on 04/14/2024; the return has changed since: "
                         u"prepare it again before it is sent."_s;
    EXPECT_EQ(TellOfChangesSinceEFilePrepared(), told);
    EXPECT_EQ(messages.Texts(), QStringList{told});
    EXPECT_EQ(TellOfChangesSinceEFilePrepared(), QString()) << "told once";
    n.ceGenCity->SetText(u"Annapolis"_s);
    EXPECT_EQ(TellOfChangesSinceEFilePrepared(), QString());
    EXPECT_EQ(table->GetSchItem(0, u"Changed")->Text(), QString()) << "back as prepared";
    n.ceGenCity->SetText(u"Baltimore"_s);
    EXPECT_EQ(TellOfChangesSinceEFilePrepared(), told) << "changed anew";

    // Only a row with status "Prepared" that holds its digest can count as changed. An
    // acknowledged status, or an empty digest, never does. Every case rewrites row 0.
    const struct {
        const char16_t* Status;
        bool KeepsDigest;
        bool Changed;
    } rows[] = {
        {u"Prepared", true, true},
        {u"Accepted 04/20/2024", true, false},
        {u"Rejected", true, false},
        {u"Prepared", false, false},  // recorded before digests were kept
    };
    // The digest is kept aside so each case can put it back or blank it.
    const QString digest = table->GetSchItem(0, u"Digest")->Text();
    for (const auto& row : rows) {
        table->GetSchItem(0, u"Status")->SetText(QString::fromUtf16(row.Status));
        table->GetSchItem(0, u"Digest")->SetText(row.KeepsDigest ? digest : QString());
        EXPECT_EQ(EFileChangedSincePrepared(0), row.Changed) << QString::fromUtf16(row.Status).toStdString();
    }
    // Row 0 goes back to Prepared with its digest and an empty Changed cell, so the step below
    // starts from a change not yet told.
    table->GetSchItem(0, u"Status")->SetText(u"Prepared"_s);
    table->GetSchItem(0, u"Digest")->SetText(digest);
    table->GetSchItem(0, u"Changed")->SetText(QString());

    record.SubmissionId = u"12345620241060xyz9876"_s;
    // The new 990-EZ record is made from the current data, so the newest record of the family
    // matches it: the latest state has no ", changed since" and no notice is given.
    WriteTransmission(u"990EZ"_s, record);
    EXPECT_EQ(latest(), u"Prepared 04/14/2024"_s);
    EXPECT_EQ(TellOfChangesSinceEFilePrepared(), QString()) << "the 990-EZ stands for the return";
}

TEST_F(FedEFileTest, ARecordWithoutSubmissionIsNotRecorded)
{
    TTransmissionRecord record;
    record.ReturnType = u"990"_s;
    // A blank submission id counts as none: Exception, and the row count stays zero, so nothing
    // was added before the check failed.
    record.SubmissionId = u"  "_s;
    EXPECT_THROW(WriteTransmission(u"990"_s, record), Exception);
    EXPECT_EQ(DmFed->soTransHistory->RowCount(), 0);
}

// ---------------------------------------------------------------- PDF attachments

TEST_F(FedEFileTest, AttachmentsAreCountedAndListedPerReturn)
{
    // Rows 0 to 4 are filled. Row 3 names only blanks, so the 990 rows are 0 and 2 (row 1 belongs
    // to "990T"). "Subordinates Not Included" is then missing for the 990. The 8868's
    // "Explanation" does not count for "990", because the program must match too.
    AddPdfRow(u"990"_s, u"8453 Signature Document"_s, u"/docs/8453.pdf"_s);
    AddPdfRow(u"990T"_s, u"8453 Signature Document"_s, u"/docs/8453T.pdf"_s);
    AddPdfRow(u"990"_s, u" subordinates included "_s, u"/docs/subs.pdf"_s);
    // A row that names no file is no attachment.
    AddPdfRow(u"990"_s, u"Subordinates Not Included"_s, u"  "_s);
    AddPdfRow(u"8868"_s, u"Explanation"_s, u"/docs/ext.pdf"_s);

    EXPECT_EQ(PDFAttachmentRows(u"990"_s), (QList<int>{0, 2}));
    EXPECT_EQ(BinaryAttachmentCount(u"990"_s), 2);
    EXPECT_EQ(BinaryAttachmentCount(u"990T"_s), 1);
    EXPECT_EQ(BinaryAttachmentCount(u"8868"_s), 1);
    EXPECT_EQ(BinaryAttachmentCount(u"990EZ"_s), 0);
    // An empty program code matches no row, so the count is zero.
    EXPECT_EQ(BinaryAttachmentCount({}), 0);
    EXPECT_EQ(GetPDFAttachmentNames(u"990"_s), (QStringList{u"/docs/8453.pdf"_s, u"/docs/subs.pdf"_s}));
    EXPECT_EQ(GetPDFAttachmentNames(u"990T"_s), QStringList{u"/docs/8453T.pdf"_s});

    struct TCase {
        QString Prog, Description;
        bool Has;
    };
    const TCase cases[] = {
        {u"990"_s, u"8453 Signature Document"_s, true},
        {u"990"_s, u"Subordinates Included"_s, true},
        {u"990"_s, u"Subordinates Not Included"_s, false},
        {u"990T"_s, u"  8453 SIGNATURE DOCUMENT"_s, true},
        {u"8868"_s, u"8453 Signature Document"_s, false},
        {u"990"_s, u"Explanation"_s, false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(HasPDFAttachment(c.Prog, c.Description), c.Has) << (c.Prog + u'/' + c.Description).toStdString();
}

TEST(PdfAttachments, TheDescriptionsTheIRSLooksForPerReturn)
{
    // The lists come in this order, and "8868" expects none.
    EXPECT_EQ(GetPredefinedAttachments(u"990"_s),
              (QStringList{u"8453 Signature Document"_s, u"Subordinates Included"_s, u"Subordinates Not Included"_s}));
    EXPECT_EQ(GetPredefinedAttachments(u"990T"_s), QStringList{u"8453 Signature Document"_s});
    EXPECT_TRUE(GetPredefinedAttachments(u"8868"_s).isEmpty());
}

TEST(FedEFileDialogs, AreRegisteredByTheirClassNames)
{
    TestApplication();
    // Registering twice raises nothing. The lower-case lookup succeeding shows that class names
    // are matched without regard to case.
    RegisterFedEFileDialogs();
    EXPECT_EQ(GetEfileSetupDlgClassName(), u"TFmDgEFileSetup"_s);
    EXPECT_TRUE(ClassRegistered(GetEfileSetupDlgClassName()));
    EXPECT_TRUE(ClassRegistered(u"TFmDgPdfAttachment"_s));
    RegisterFedEFileDialogs();
    EXPECT_TRUE(ClassRegistered(u"tfmdgefilesetup"_s)) << "a second registration replaces the first";
}

// ---------------------------------------------------------------- software identifier

TEST(SoftwareIdentifier, OnePerKindOfReturn)
{
    // The identifiers are not compared to fixed values. The checks are: eight digits each, the 990
    // and 990-T ids differ, the rest of the 990 family shares the 990's id, and "1040" throws.
    const QString id990 = SoftwareId(u"990"_s);
    const QString id990T = SoftwareId(u"990T"_s);
    for (const QString& id : {id990, id990T}) {
        EXPECT_EQ(id.size(), 8);
        EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](QChar c) { return c.isDigit(); })) << id.toStdString();
    }
    EXPECT_NE(id990, id990T);
    for (const QString& kind : {u"990EZ"_s, u"990N"_s, u"8868"_s, u"8868T"_s})
        EXPECT_EQ(SoftwareId(kind), id990) << kind.toStdString();
    EXPECT_THROW(SoftwareId(u"1040"_s), Exception);
}

// ---------------------------------------------------------------- the sender's IP address

// An HTTP server on the loopback address that answers one request.
class TOneReplyServer {
public:
    // The port is left at zero by value-initialization, so bind lets the system pick a free
    // loopback port, and getsockname reads it back. The listen backlog is 1. The thread accepts
    // one client, reads one request, sends the canned response and closes.
    explicit TOneReplyServer(std::string response)
    {
        FSocket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(FSocket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(FSocket, reinterpret_cast<sockaddr*>(&address), &length);
        FPort = ntohs(address.sin_port);
        listen(FSocket, 1);
        // The response is moved into the lambda, so the thread owns its copy for as long as it
        // runs.
        FThread = std::thread([this, response = std::move(response)] {
            const int client = accept(FSocket, nullptr, nullptr);
            // accept fails when the destructor shuts the socket before any client connects, and
            // the thread then just returns.
            if (client < 0)
                return;
            char request[2048];
            (void)recv(client, request, sizeof request, 0);
            (void)send(client, response.data(), response.size(), 0);
            close(client);
        });
    }
    // Shutting the listening socket down before closing it wakes a thread still waiting in accept,
    // so join does not hang when no request came.
    ~TOneReplyServer()
    {
        shutdown(FSocket, SHUT_RDWR);
        close(FSocket);
        FThread.join();
    }
    QString Url() const { return u"http://127.0.0.1:%1/ip"_s.arg(FPort); }

private:
    int FSocket = -1;
    int FPort = 0;
    std::thread FThread;
};

// Content-Length comes from the body's size (a body "abc" gives 3), and "Connection: close" ends
// the reply, so the client reads exactly the body.
std::string HttpReply(const std::string& status, const std::string& body)
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size())
           + "\r\nConnection: close\r\n\r\n" + body;
}

TEST(ExternalIPAddress, AReplyIsAnAddressInTheFormTheIRSTakes)
{
    struct TCase {
        QByteArray Reply;
        QString Address;  // empty: refused
    };
    // Surrounding blanks and line ends are trimmed, but the whole reply must be one address: text
    // or HTML around it is refused. IPv6 comes out upper-case, with "::" expanded to zero groups
    // and leading zeros dropped. A mapped IPv4 tail becomes two hex groups: 192.0 gives C000, and
    // 2.1 gives 0201, which is written 201.
    const TCase cases[] = {
        {"192.0.2.10\n", u"192.0.2.10"_s},
        {"  203.0.113.255 \r\n", u"203.0.113.255"_s},
        {"2001:db8::1", u"2001:DB8:0:0:0:0:0:1"_s},
        {"fe80:0:0:0:aaaa:bbbb:cccc:dddd", u"FE80:0:0:0:AAAA:BBBB:CCCC:DDDD"_s},
        {"::ffff:192.0.2.1", u"0:0:0:0:0:FFFF:C000:201"_s},
        {"", {}},
        {"256.1.1.1", {}},
        {"192.0.2", {}},
        {"192.0.2.10 is your address", {}},
        {"<html><body>192.0.2.10</body></html>", {}},
        {"2001:db8:::1", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Reply.toStdString());
        // An empty expected address marks a reply that must be refused.
        if (c.Address.isEmpty()) {
            EXPECT_THROW(ParseIPAddressReply(c.Reply), Exception);
        } else {
            EXPECT_EQ(ParseIPAddressReply(c.Reply), c.Address);
        }
    }
}

TEST(ExternalIPAddress, TheSourceCanBeReplacedAndPutBack)
{
    // Setting a source returns the one it replaced. Putting the old one back keeps later tests on
    // the default, and the returned function is still callable.
    TIPAddressSource old = SetExternalIPAddressSource([] { return u"198.51.100.7"_s; });
    EXPECT_EQ(GetExternalIPAddress(), u"198.51.100.7"_s);
    TIPAddressSource mine = SetExternalIPAddressSource(std::move(old));
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine(), u"198.51.100.7"_s);
}

TEST(ExternalIPAddress, ByDefaultTheAddressServiceOfTheSettingsIsAsked)
{
    // The settings are shared. The service URL is saved and restored after the server's block
    // ends, and the default source reads IPAddressService at the time of the call.
    TWebServiceInfo& settings = wsInfo();
    const QString before = settings.IPAddressService;
    {
        TOneReplyServer server(HttpReply("200 OK", "192.0.2.44\n"));
        settings.IPAddressService = server.Url();
        EXPECT_EQ(GetExternalIPAddress(), u"192.0.2.44"_s);
    }
    settings.IPAddressService = before;
}

TEST(ExternalIPAddress, WhenTheServiceDoesNotAnswerThePreparerTypesTheAddressOrStops)
{
    TestApplication();
    TWebServiceInfo& settings = wsInfo();
    const TWebServiceInfo before = settings;
    // The kept address starts empty, so the first case offers nothing. Each accepted address is
    // offered by the next case. After the cancel, the fourth case still offers the second case's
    // address, so cancelling keeps nothing.
    settings.PublicAddress.clear();
    TMessageRecorder messages;
    struct TCase {
        const char* Name;
        QStringList Typed;    // tried in turn; the last is kept or cancelled
        bool Cancel;
        QString Suggested;    // what the dialog offers
        QString Address;      // empty: no address, the transmission stops
        int Refusals;
    };
    const TCase cases[] = {
        {"an IPv4 address", {u" 203.0.113.9 "_s}, false, QString(), u"203.0.113.9"_s, 0},
        {"refused, then typed right", {u"203.0.113"_s, u"my router"_s, u"2001:db8::7"_s}, false,
         u"203.0.113.9"_s, u"2001:DB8:0:0:0:0:0:7"_s, 2},
        {"cancelled", {u"198.51.100.1"_s}, true, u"2001:DB8:0:0:0:0:0:7"_s, QString(), 0},
        // The address offered is in the box, not a grey example: Enter takes it.
        {"the last address taken with Enter", {}, false, u"2001:DB8:0:0:0:0:0:7"_s, u"2001:DB8:0:0:0:0:0:7"_s, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        messages.Messages.clear();
        QString why;
        // Runs when the dialog is shown. It records the reason label and checks that the box holds
        // the suggested address, with no placeholder. With nothing typed, Enter takes the offered
        // address; otherwise each entry is typed and OK is clicked. A refused entry gives a
        // message and leaves the same dialog open.
        TDialogDriver driver([&](TQoDialog* shown) {
            auto* dialog = dynamic_cast<TFmDgPublicAddress*>(shown);
            ASSERT_NE(dialog, nullptr);
            why = dialog->lbWhy->text();
            EXPECT_EQ(dialog->edAddress->text(), c.Suggested);
            EXPECT_EQ(dialog->edAddress->placeholderText(), QString());
            if (c.Typed.isEmpty()) {
                dialog->edAddress->setFocus();
                QTest::keyClick(dialog->edAddress, Qt::Key_Return);
                return;
            }
            for (const QString& typed : c.Typed) {
                // Typed as the preparer types: over the address offered, or the one refused.
                QTest::keyClicks(dialog->edAddress, typed);
                if (c.Cancel) {
                    dialog->bbCancel->click();
                    return;
                }
                dialog->bbOK->click();
            }
        });
        // The 503 reply makes the service fail, so the dialog is the fallback, and its reason
        // names the service's URL.
        TOneReplyServer server(HttpReply("503 Service Unavailable", ""));
        settings.IPAddressService = server.Url();
        // Cancelling must end in an Exception whose message begins "No internet connection".
        if (c.Address.isEmpty()) {
            try {
                GetExternalIPAddress();
                ADD_FAILURE() << "an address nobody gave";
            } catch (const Exception& e) {
                EXPECT_TRUE(e.Message().startsWith(u"No internet connection"_s)) << e.Message().toStdString();
            }
        } else {
            EXPECT_EQ(GetExternalIPAddress(), c.Address);
        }
        // Each call shows the dialog exactly once; refusals do not reopen it, and each refusal is
        // one recorded message.
        EXPECT_EQ(driver.Shown, 1);
        EXPECT_TRUE(why.contains(server.Url())) << why.toStdString();
        ASSERT_EQ(int(messages.Messages.size()), c.Refusals);
        for (const TMessageRequest& refused : messages.Messages)
            EXPECT_TRUE(refused.Text.startsWith(u"Public IP address: \""_s)) << refused.Text.toStdString();
    }
    // The whole settings struct is put back, the kept address included.
    settings = before;
}

TEST(ExternalIPAddress, AServiceThatFailsIsNoConnection)
{
    {
        // An error status fails even when its body is an address.
        TOneReplyServer server(HttpReply("503 Service Unavailable", "192.0.2.44"));
        EXPECT_THROW(AskIPAddressService(server.Url()), Exception) << "an error status";
    }
    {
        TOneReplyServer server(HttpReply("200 OK", "<html>Your address</html>"));
        EXPECT_THROW(AskIPAddressService(server.Url()), Exception) << "a page, no address";
    }
    QString closed;
    {
        TOneReplyServer server(HttpReply("200 OK", ""));
        closed = server.Url();
        EXPECT_THROW(AskIPAddressService(server.Url()), Exception) << "an empty reply";
    }
    // The server was destroyed when its block ended, so its URL points at a closed port, and
    // asking it throws as well.
    EXPECT_THROW(AskIPAddressService(closed), Exception) << "nobody listening";
}

}  // namespace
