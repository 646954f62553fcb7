/*
 * Tests the submission flow from end to end. A sample 990 return is written through the e-file
 * information, a TxmlMEFSubmission builds its manifest and zip, and TransmitFile puts the zip in
 * the outbox and appends a Prepared record to the transmission history. The package is checked
 * from outside, with the unzip tool and a streaming XML reader, so the zip layout and the
 * manifest's content are proved apart from the class's own accessors. Further tests cover where
 * the manifest's facts come from, refusals and their messages, the no-overwrite rule, attachments
 * with a given outbox, the submission id's form and how the history file copes with a line cut
 * short.
 */
#include "host/webservice/WsXmlSubmission.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/efile/IrsSchema_fixture.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "host/webservice/SampleReturn_fixture.h"
#include "host/webservice/WsEFileInfo.h"
#include "host/webservice/WsTransmissionHistory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Answers an empty string on success, else the program's standard error, or "did not finish" after
// 30 seconds. Comparing with QString() in ASSERT_EQ therefore prints the tool's own complaint when
// it fails. Standard output reaches out only when the program finished.
QString RunTool(const QString& program, const QStringList& arguments, QByteArray* out = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return u"did not finish"_s;
    if (out)
        *out = process.readAllStandardOutput();
    return process.exitCode() == 0 ? QString() : QString::fromLocal8Bit(process.readAllStandardError());
}

// Answers the text of the first element with that local name anywhere in the document. It answers
// an empty string when no such element comes before the end or before malformed XML stops the
// reader.
QString Text(const QByteArray& xml, const QString& name)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == name)
            return reader.readElementText();
    }
    return {};
}

// A missing or unreadable file reads as empty bytes, which then fail the callers' comparisons
// instead of throwing.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A 990 return written through the e-file information of its command, the
// way the module menu builds one.
class SubmissionTest : public ::testing::Test {
protected:
    // The assertions below expect tax year 2023 and a tax period ending 2023-12-31 for the sample
    // return.
    void SetUp() override
    {
        Bed.Api().SetReturnYear(2023);
        Info = std::make_unique<TMEFEFileInfo>(nullptr, 23);
    }

    QString Outbox() const { return Bed.Folder() + u"/outbox"_s; }
    QStringList OutboxFiles() const { return QDir(Outbox()).entryList(QDir::Files, QDir::Name); }

    // Writes the sample return with the filer given and answers its path.
    QString WriteReturn(const TSampleFiler& filer = {})
    {
        // TxmlMEFSubmission overrides ReturnXmlFile, and tests that never pass this path rely on
        // the submission finding the file without being told.
        TSampleReturn r(filer);
        return r.GenFile(u"xml"_s);
    }

    TAppTestBed Bed;
    std::unique_ptr<TMEFEFileInfo> Info;
};

// Before transmission, CreateSubmissionFile alone fixes the id and builds the package in memory
// but writes nothing to the outbox. The id starts with the header's EFIN 123456 and the current
// year, because it carries the day it is made, not the tax year.
TEST_F(SubmissionTest, TheOutboxHoldsThePackageAndTheHistoryRecordsItAsPrepared)
{
    const QString returnFile = WriteReturn();
    TxmlMEFSubmission submission(u"IRSSubmissionManifest"_s, Info.get());
    submission.CreateSubmissionFile();
    const QString id = submission.SubmissionId();
    EXPECT_TRUE(TxmlIRSSubmission::ValidSubmissionId(id)) << id.toStdString();
    EXPECT_TRUE(id.startsWith(u"123456"_s + QDate::currentDate().toString(u"yyyy"_s))) << id.toStdString();
    EXPECT_EQ(Info->SubmissionId(), id) << "the module records the id from the information";
    EXPECT_TRUE(OutboxFiles().isEmpty()) << "nothing in the outbox before it is transmitted";

    // Transmitting adds exactly two files: the zip named by the id and TransmissionHistory.jsonl.
    // The name-sorted listing puts the digit-led zip first.
    const TTransmissionRecord record = submission.TransmitFile();
    EXPECT_EQ(record.SubmissionId, id);
    EXPECT_EQ(record.Status, u"Prepared"_s);
    EXPECT_EQ(record.ReturnType, u"990"_s);
    EXPECT_EQ(OutboxFiles(), (QStringList{id + u".zip"_s, u"TransmissionHistory.jsonl"_s}));
    EXPECT_EQ(submission.PackageFile(), Outbox() + u'/' + id + u".zip"_s);

    // A zip tool opens the package and finds the manifest and the return.
    QByteArray listing;
    // ASSERT, so that a missing or failing unzip stops the test rather than letting it check an
    // empty listing.
    ASSERT_EQ(RunTool(u"unzip"_s, {u"-l"_s, submission.PackageFile()}, &listing), QString());
    EXPECT_TRUE(listing.contains("manifest/manifest.xml")) << listing.constData();
    EXPECT_TRUE(listing.contains("xml/submission.xml")) << listing.constData();
    QByteArray manifest, returnXml;
    ASSERT_EQ(RunTool(u"unzip"_s, {u"-p"_s, submission.PackageFile(), u"manifest/manifest.xml"_s}, &manifest), QString());
    ASSERT_EQ(RunTool(u"unzip"_s, {u"-p"_s, submission.PackageFile(), u"xml/submission.xml"_s}, &returnXml), QString());
    // The manifest's fields must match the id and the sample header: EFIN 123456, TIN 123456789,
    // type 990.
    EXPECT_EQ(Text(manifest, u"SubmissionId"_s), id);
    EXPECT_EQ(Text(manifest, u"EFIN"_s), u"123456"_s);
    EXPECT_EQ(Text(manifest, u"TIN"_s), u"123456789"_s);
    EXPECT_EQ(Text(manifest, u"FederalSubmissionTypeCd"_s), u"990"_s);
    EXPECT_EQ(Text(manifest, u"TaxPeriodEndDt"_s), u"2023-12-31"_s);
    // The return goes into the zip unchanged, so the extracted bytes must equal the file GenFile
    // wrote.
    EXPECT_EQ(returnXml, ReadFile(returnFile)) << "the return as written, byte for byte";

    const std::vector<TTransmissionRecord> history = TTransmissionHistory(Outbox()).Records();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].SubmissionId, id);
    EXPECT_EQ(history[0].Status, u"Prepared"_s);
    EXPECT_EQ(history[0].ReturnType, u"990"_s);
    EXPECT_EQ(history[0].TIN, u"123456789"_s);
    EXPECT_EQ(history[0].TaxYear, 2023);
    // The recorded time must lie within a minute of now on either side, allowing for the time the
    // test itself takes.
    EXPECT_LE(std::abs(history[0].Time.secsTo(QDateTime::currentDateTime())), 60);

    // The preparer is told it is prepared, and nothing suggests the IRS has it.
    const QString told = Bed.LastMessage();
    // The wording must say the return is prepared and not yet sent, since only an IRS
    // acknowledgement could say more.
    EXPECT_TRUE(told.contains(u"is prepared and in the outbox"_s)) << told.toStdString();
    EXPECT_TRUE(told.contains(u"It has not been sent to the IRS yet"_s)) << told.toStdString();
}

TEST_F(SubmissionTest, TheManifestHoldsToTheIrsSchema)
{
    // The test is skipped, with IrsSchemaFolder's reason, where no IRS schemas are available.
    // XsdErrors answers an empty list for a valid document.
    QString why;
    if (IrsSchemaFolder(&why).isEmpty())
        GTEST_SKIP() << why.toStdString();
    WriteReturn();
    TxmlMEFSubmission submission(u"IRSSubmissionManifest"_s, Info.get());
    submission.CreateSubmissionFile();
    EXPECT_EQ(XsdErrors(submission.ManifestXml(), IrsSchemaFolder() + u"/Common/efileAttachments.xsd"_s),
              QStringList())
        << submission.ManifestXml().constData();
}

TEST_F(SubmissionTest, TheReturnHeaderSaysWhatTheInformationDoesNot)
{
    // The header is what the IRS checks the manifest against: it wins.
    Info->SetEFIN(u"654321"_s);
    // The information's EFIN and TIN differ from the header's 123456 and 123456789, so the
    // manifest shows which source won.
    Info->SetTIN(u"98-7654321"_s);
    TSampleFiler filer;
    filer.ReturnType = u"990EZ"_s;
    WriteReturn(filer);
    TxmlMEFSubmission fromHeader(u"IRSSubmissionManifest"_s, Info.get());
    fromHeader.CreateSubmissionFile();
    EXPECT_EQ(Text(fromHeader.ManifestXml(), u"EFIN"_s), u"123456"_s);
    EXPECT_EQ(Text(fromHeader.ManifestXml(), u"TIN"_s), u"123456789"_s);
    EXPECT_EQ(Text(fromHeader.ManifestXml(), u"FederalSubmissionTypeCd"_s), u"990EZ"_s);

    // A header without the filer's EIN and the originator: the information,
    // then the firm's originator.
    filer.EIN.clear();
    filer.EFIN.clear();
    WriteReturn(filer);
    // The information's EFIN is cleared too, so the EFIN comes from neither the header nor the
    // information and the originator 111222 is used.
    Info->SetEFIN(u""_s);
    TxmlMEFSubmission fromInfo(u"IRSSubmissionManifest"_s, Info.get());
    fromInfo.SetOriginator(u"111222"_s);
    fromInfo.CreateSubmissionFile();
    EXPECT_EQ(Text(fromInfo.ManifestXml(), u"TIN"_s), u"987654321"_s);
    EXPECT_EQ(Text(fromInfo.ManifestXml(), u"EFIN"_s), u"111222"_s);
    EXPECT_TRUE(fromInfo.SubmissionId().startsWith(u"111222"_s));
}

// Each case runs TransmitFile on a fresh submission. Messages are compared by their start only, so
// the paths and details after it may vary.
TEST_F(SubmissionTest, WhatCannotBecomeASubmissionIsRefusedWithItsReason)
{
    struct Case {
        const char* what;
        std::function<void(TxmlMEFSubmission&)> prepare;
        QString message;  // the start of the message
    } cases[] = {
        {"no return written", [](auto&) {}, u"No e-file return was given"_s},
        {"the return file is gone",
         [](auto& s) { s.SetReturnXmlFile(u"/nonexistent/return.xml"_s); }, u"The e-file return /nonexistent"_s},
        {"a return cut short",
         [this](auto& s) {
             // This keeps only the first 300 bytes of a real return, so the file exists but is no
             // complete XML.
             const QString path = Bed.AddFile(u"cut.xml"_s, ReadFile(WriteReturn()).left(300));
             s.SetReturnXmlFile(path);
         },
         u"The e-file return "_s},
        {"an EFIN of 5 digits",
         [this](auto& s) {
             TSampleFiler filer;
             filer.EFIN = u"12345"_s;
             s.SetReturnXmlFile(WriteReturn(filer));
         },
         u"The submission needs the originator's EFIN of 6 digits, not \"12345\""_s},
        {"no EIN anywhere",
         [this](auto& s) {
             TSampleFiler filer;
             // The header's EIN is not nine digits, so it cannot serve as the filer's TIN.
             filer.EIN = u"Appld For"_s;
             s.SetReturnXmlFile(WriteReturn(filer));
         },
         u"The submission needs the filer's EIN of 9 digits"_s},
        {"a return type no submission is made for",
         [this](auto& s) {
             TSampleFiler filer;
             filer.ReturnType = u"1040"_s;
             s.SetReturnXmlFile(WriteReturn(filer));
         },
         u"No e-file submission is made for the return type \"1040\""_s},
        {"an attachment that is not there",
         [this](auto& s) {
             s.SetReturnXmlFile(WriteReturn());
             s.SetAttachmentNames({Bed.Folder() + u"/missing.pdf"_s});
         },
         u"The attachment "_s},
    };
    for (const Case& c : cases) {
        // Clears any return file the shared information still holds from an earlier case, so each
        // case sees only what its own prepare sets.
        Info->SetReturnXmlFile({});
        TxmlMEFSubmission submission(u"IRSSubmissionManifest"_s, Info.get());
        c.prepare(submission);
        try {
            // TransmitFile is used rather than CreateSubmissionFile because it builds the package
            // itself when none was made. This also shows that a failure at that stage leaves no
            // file behind.
            submission.TransmitFile();
            ADD_FAILURE() << c.what << ": transmitted";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(c.message)) << c.what << ": " << e.Message().toStdString();
        }
        // The outbox is shared by all cases, so this check also catches any file a refused case
        // left behind.
        EXPECT_TRUE(OutboxFiles().isEmpty()) << c.what << ": the outbox is untouched";
    }
}

TEST_F(SubmissionTest, APackageAlreadyInTheOutboxIsNeverOverwritten)
{
    WriteReturn();
    TxmlMEFSubmission submission(u"IRSSubmissionManifest"_s, Info.get());
    submission.CreateSubmissionFile();
    // Plants a zip under the very id this submission will use, before TransmitFile runs.
    QDir().mkpath(Outbox());
    const QString path = Outbox() + u'/' + submission.SubmissionId() + u".zip"_s;
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier package");
    }
    // The transmission must throw, keep the earlier bytes and record nothing in the history.
    EXPECT_THROW(submission.TransmitFile(), Exception);
    EXPECT_EQ(ReadFile(path), QByteArray("an earlier package"));
    EXPECT_TRUE(TTransmissionHistory(Outbox()).Records().empty()) << "nothing recorded";

    // A new submission takes an id the outbox does not hold.
    TxmlMEFSubmission next(u"IRSSubmissionManifest"_s, Info.get());
    // The same EFIN and day give the same 13-character prefix (6 + 4 + 3), so the new id can
    // differ only in its last seven characters, and it must avoid the zip the outbox now holds.
    next.CreateSubmissionFile();
    EXPECT_NE(next.SubmissionId(), submission.SubmissionId());
}

TEST_F(SubmissionTest, AttachmentsTravelInThePackageAndAGivenOutboxIsUsed)
{
    // The spaces in the name must survive into the zip's attachment/ path unchanged.
    const QString pdf = Bed.AddFile(u"8453 Signature Document.pdf"_s, "%PDF-1.4 signature");
    WriteReturn();
    TxmlMEFSubmission submission(u"IRSSubmissionManifest"_s, Info.get());
    submission.SetAttachmentNames({pdf});
    // A given outbox that does not exist yet is created, and the data folder's default outbox is
    // never made.
    submission.SetOutbox(Bed.Folder() + u"/firm/outbox"_s);
    submission.TransmitFile();
    EXPECT_TRUE(submission.PackageFile().startsWith(Bed.Folder() + u"/firm/outbox/"_s));
    QByteArray attached;
    ASSERT_EQ(RunTool(u"unzip"_s, {u"-p"_s, submission.PackageFile(), u"attachment/8453 Signature Document.pdf"_s},
                  &attached),
              QString());
    EXPECT_EQ(attached, QByteArray("%PDF-1.4 signature"));
    EXPECT_EQ(TTransmissionHistory(Bed.Folder() + u"/firm/outbox"_s).Records().size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(Outbox())) << "the data folder's outbox is not touched";
}

TEST(SubmissionId, EfinYearDayAndSevenLowerCaseCharacters)
{
    // 2024-02-01 is day 32, written as "032". 6 + 4 + 3 + 7 characters make 20.
    const QString id = TxmlIRSSubmission::NewSubmissionId(u"123456"_s, QDate(2024, 2, 1));
    EXPECT_EQ(id.size(), 20);
    EXPECT_TRUE(id.startsWith(u"1234562024032"_s)) << id.toStdString();
    EXPECT_TRUE(TxmlIRSSubmission::ValidSubmissionId(id)) << id.toStdString();
    // The last day of 2023 is day 365, which fills all three day digits.
    EXPECT_TRUE(TxmlIRSSubmission::NewSubmissionId(u"123456"_s, QDate(2023, 12, 31)).startsWith(u"1234562023365"_s));

    // The callback reports the first two candidates as taken and the third as free, so exactly
    // three ids are tried.
    int asked = 0;
    const QString free = TxmlIRSSubmission::NewSubmissionId(u"123456"_s, QDate(2024, 2, 1),
                                                            [&](const QString&) { return ++asked < 3; });
    EXPECT_EQ(asked, 3) << "ids taken are passed over";
    EXPECT_TRUE(TxmlIRSSubmission::ValidSubmissionId(free));
    // An id generator for which every id is taken throws instead of answering. A five-digit EFIN
    // throws as well.
    EXPECT_THROW(TxmlIRSSubmission::NewSubmissionId(u"123456"_s, QDate(2024, 2, 1), [](const QString&) { return true; }),
                 Exception);
    EXPECT_THROW(TxmlIRSSubmission::NewSubmissionId(u"12345"_s, QDate(2024, 2, 1)), Exception);

    // These ids are refused for upper-case letters, for only six final characters (19 in all) and
    // for a letter inside the EFIN.
    for (const QString& bad : {u"1234562024032ABCDEFG"_s, u"1234562024032abcdef"_s, u"12345A2024032abcdefg"_s})
        EXPECT_FALSE(TxmlIRSSubmission::ValidSubmissionId(bad)) << bad.toStdString();
}

// The history keeps one JSON record per line in a .jsonl file.
TEST(TransmissionHistory, RecordsAreAppendedAndALineCutShortLosesNoOther)
{
    QTemporaryDir dir;
    TTransmissionHistory history(dir.path());
    EXPECT_TRUE(history.Records().empty());
    TTransmissionRecord first{u"12345620240320000001"_s, u"990"_s, QDateTime::currentDateTime(), u"Prepared"_s,
                              u"12345620240320000001.zip"_s, u"123456789"_s, 2023};
    history.Add(first);
    {
        QFile file(history.FileName());
        ASSERT_TRUE(file.open(QIODevice::Append));
        // The fragment has no line end, yet the next Add's record must still read back, so a
        // cut-short line costs only itself.
        file.write("{\"submissionId\":\"1234562024");  // a crash in the middle of a line
    }
    TTransmissionRecord second = first;
    second.SubmissionId = u"12345620240320000002"_s;
    second.ReturnType = u"1120"_s;
    history.Add(second);

    const std::vector<TTransmissionRecord> records = history.Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(history.UnreadableLines(), 1);
    EXPECT_EQ(records[0].SubmissionId, first.SubmissionId);
    EXPECT_EQ(records[1].SubmissionId, second.SubmissionId);
    EXPECT_EQ(records[1].ReturnType, u"1120"_s);
    // Times are compared to the whole second, the precision the check demands of the stored time.
    EXPECT_EQ(records[1].Time.toSecsSinceEpoch(), first.Time.toSecsSinceEpoch());
    EXPECT_TRUE(history.Contains(second.SubmissionId));
    EXPECT_FALSE(history.Contains(u"12345620240320000003"_s));
}

}  // namespace
