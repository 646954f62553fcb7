// What the program writes is its owner's only, whatever umask the session
// has: the host's start-up as the program runs it, then each kind of file
// written by the code that writes it in the program.
#include "shell/HostServices.h"

#include "host/app/FirmInfo.h"
#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintSetup.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "host/webservice/SampleReturn_fixture.h"
#include "host/webservice/WsEFileInfo.h"
#include "host/webservice/WsXmlSubmission.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

int ModeOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

void WriteFile(const QString& path, const QByteArray& bytes, int mode)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    file.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
}

// The session's umask is the usual 022, which leaves every new file
// readable by all; the data folder is a new one unless a test makes it.
class OwnerOnlyFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        FOldMask = ::umask(022);
        ASSERT_TRUE(FRoot.isValid());
        Data = FRoot.filePath(u"data"_s);
        qputenv("PARVEN_DATA_DIR", QFile::encodeName(Data));
        SetLogFile({});
        TestApplication();
    }
    void TearDown() override
    {
        FHost.reset();
        qunsetenv("PARVEN_DATA_DIR");
        SetLogFile({});
        ::umask(FOldMask);
    }

    void StartHost()
    {
        FHost = std::make_unique<THostServices>();
        FHost->Unattended([](const QString&) {});
    }

    // Every kind of file the program writes, each by its own writer; answers
    // each file (or folder) with what it is.
    std::vector<std::pair<const char*, QString>> WriteEveryKind()
    {
        TTaxInterface& api = FHost->Api();
        TFirmInfo preparer;
        preparer.Code = u"DEMO"_s;
        preparer.PreparerName = u"Demo Preparer"_s;
        preparer.EIN = u"36-7654321"_s;
        preparer.SetPassword(u"s3cret"_s);
        preparer.Save(api.GetPreparerIniFile());
        SetHostEFIN(u"123456"_s, u"54321"_s);

        TPrmFile prm;
        prm.ClientFile = api.ClientFolder() + u"/ACMEFOUN"_s;
        prm.Name = u"Acme Foundation"_s;
        prm.ClientType = u'E';
        prm.Save();

        const QString loose = api.TempFolder() + u"/ACMEFOUN24N"_s;
        WriteFile(loose, "the client's data", 0600);
        TClientZipFile zip(api.ArchiveOf(prm.ClientFile));
        zip.AddFileToProcess(loose);
        zip.Zip();

        TSaveAsPDF pdf(GetPDFFolder(), u"Acme Foundation"_s);
        pdf.FormName = u"990"_s;
        {
            QPainter painter(&pdf.InitializeSaveAsPDF());
            painter.drawText(QPointF(100, 100), u"Form 990"_s);
        }
        const QString pdfFile = pdf.Commit();

        api.SetReturnYear(2023);
        TSampleReturn sample;
        const QString returnXml = sample.GenFile(u"xml"_s);
        TMEFEFileInfo info(nullptr, 23);
        TxmlMEFSubmission submission(u"IRSSubmissionManifest"_s, &info);
        submission.SetReturnXmlFile(returnXml);
        submission.CreateSubmissionFile();
        submission.TransmitFile();

        LogData(u"a line of the log"_s);

        const QString outbox = Data + u"/outbox"_s;
        return {
            {"data folder", Data},
            {"clients folder", api.ClientFolder()},
            {"Preparer.ini", api.GetPreparerIniFile()},
            {"secrets file", Data + u"/Preparer.secrets"_s},
            {"permanent file", prm.Path()},
            {"archive", zip.Filename()},
            {"PDF folder", GetPDFFolder()},
            {"PDF", pdfFile},
            {"outbox", outbox},
            {"outbox package", submission.PackageFile()},
            {"TransmissionHistory.jsonl", outbox + u"/TransmissionHistory.jsonl"_s},
            {"log", LogFile()},
        };
    }

    void ExpectOwnerOnly(const std::vector<std::pair<const char*, QString>>& written)
    {
        for (const auto& [kind, path] : written) {
            const int expected = QFileInfo(path).isDir() ? 0700 : 0600;
            EXPECT_EQ(ModeOf(path), expected) << kind << ": " << path.toStdString() << " is 0"
                                              << std::oct << ModeOf(path);
        }
    }

    QTemporaryDir FRoot;
    QString Data;
    std::unique_ptr<THostServices> FHost;
    mode_t FOldMask = 0;
};

TEST_F(OwnerOnlyFiles, EveryKindOfFileWrittenUnderUmask022IsTheOwnersOnly)
{
    StartHost();
    EXPECT_EQ(ModeOf(Data), 0700) << "the data folder made at start-up";
    const auto written = WriteEveryKind();
    ExpectOwnerOnly(written);

    // A save that replaces a file leaves it as private as it was.
    const auto again = WriteEveryKind();
    ExpectOwnerOnly(again);
}

TEST_F(OwnerOnlyFiles, ADataFolderOpenToOthersIsClosedAtStartUpWithAllInIt)
{
    // As an earlier version left it: everything readable by all.
    ASSERT_TRUE(QDir().mkpath(Data + u"/clients"_s));
    ASSERT_EQ(::chmod(QFile::encodeName(Data).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(Data + u"/clients"_s).constData(), 0755), 0);
    WriteFile(Data + u"/Preparer.ini"_s, "[DEMO]\nPreparerName=Demo\n", 0644);
    WriteFile(Data + u"/clients/OLDCLIEN24Z"_s, "PK", 0644);
    WriteFile(Data + u"/clients/ACMEFOUN.prm"_s, "[Client]\nName=Acme\n", 0664);
    WriteFile(Data + u"/PDF/Acme 990.pdf"_s, "%PDF-", 0644);

    StartHost();
    EXPECT_EQ(ModeOf(Data), 0700);
    EXPECT_EQ(ModeOf(Data + u"/clients"_s), 0700);
    EXPECT_EQ(ModeOf(Data + u"/Preparer.ini"_s), 0600);
    EXPECT_EQ(ModeOf(Data + u"/clients/OLDCLIEN24Z"_s), 0600);
    EXPECT_EQ(ModeOf(Data + u"/clients/ACMEFOUN.prm"_s), 0600);
    EXPECT_EQ(ModeOf(Data + u"/PDF/Acme 990.pdf"_s), 0600);

    // What the program writes there from now on is as private.
    ExpectOwnerOnly(WriteEveryKind());
}

}  // namespace
