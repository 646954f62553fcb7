// The host's e-mail on its own: which addresses pass, the settings kept in
// the preparers' settings file, and messages sent to a mail server on the
// loopback address: what arrives, and what the sender is told when the
// server refuses.
#include "host/app/email/EMail.h"

#include "host/app/IniText.h"
#include "host/app/email/SmtpServer_fixture.h"
#include "host/runtime/archive/FullDisk_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each case pairs a text with whether ValidEMailAddress takes it. Valid ones include blanks around
// the address, a plus tag, an apostrophe and xn-- labels. Refused ones include a second address
// after a comma, a header smuggled in after a line break, an IP number and a quoted name.
TEST(EMailAddress, OnlyOneWholeAddressIsValid)
{
    const struct {
        const char* Text;
        bool Valid;
    } cases[] = {
        {"jane.doe@foodbank.org", true},
        {"  Jane.Doe@FoodBank.ORG ", true},  // blanks around it do not count
        {"a+tag@mail.example.co.uk", true},
        {"o'brien@example.com", true},
        {"x@xn--p1ai.xn--p1ai", true},      // an international domain in ASCII
        {"", false},
        {"jane", false},
        {"jane@", false},
        {"@foodbank.org", false},
        {"jane@foodbank", false},          // a domain of one label
        {"jane@@foodbank.org", false},
        {"jane@doe@foodbank.org", false},
        {"jane doe@foodbank.org", false},
        {"jane@food bank.org", false},
        {".jane@foodbank.org", false},
        {"jane.@foodbank.org", false},
        {"jane..doe@foodbank.org", false},
        {"jane@foodbank..org", false},
        {"jane@-foodbank.org", false},
        {"jane@foodbank.o", false},
        {"jane@192.168.1.20", false},      // a number is no top-level domain
        {"jane@foodbank.org, joe@foodbank.org", false},
        {"jane@foodbank.org\r\nBcc: x@y.com", false},
        {"\"jane\"@foodbank.org", false},
    };
    // The text is streamed with each expectation, so a failure names the case that broke.
    for (const auto& c : cases)
        EXPECT_EQ(ValidEMailAddress(QString::fromUtf8(c.Text)), c.Valid) << c.Text;
    // The letters are above ASCII, so they fail the c.unicode() < 128 test, though QChar counts
    // them as letters.
    EXPECT_FALSE(ValidEMailAddress(u"j\u00e9r\u00f4me@example.com"_s)) << "servers take ASCII names only";
    // With 65 letters the '@' sits at index 65 and fails the at > 64 test; with 64 letters it sits
    // at index 64 and passes.
    EXPECT_FALSE(ValidEMailAddress(QString(65, u'a') + u"@example.com"_s)) << "a name of more than 64 characters";
    EXPECT_TRUE(ValidEMailAddress(QString(64, u'a') + u"@example.com"_s));
}

// Each test gets its own temporary folder, removed with the fixture, so no settings or secrets
// file from one test reaches another.
class EMailSettings : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    // The secrets file is expected beside this file, as Preparer.secrets in the same folder.
    QString Ini() const { return Dir.filePath(u"Preparer.ini"_s); }
};

TEST_F(EMailSettings, AreKeptBesideThePreparersAndReadBack)
{
    {
        // The preparer's own section is written before any e-mail settings, so Save can be seen to
        // keep the file's other sections.
        QSettings ini(Ini(), QSettings::IniFormat);
        ini.setValue(u"DEMO/PreparerName"_s, u"Demo Preparer"_s);
    }
    // Each temporary object reads the file in its constructor; a file without the EMail group
    // gives no server and a false delete-after-mailing default.
    EXPECT_FALSE(TPARVENEMail(Ini()).HasServer()) << "nothing set up yet";
    EXPECT_FALSE(TPARVENEMail(Ini()).DeleteAfterMailing());

    TPARVENEMail mail(Ini());
    mail.Settings.Host = u"smtp.example.com"_s;
    mail.Settings.Port = 465;
    mail.Settings.Security = TSmtpSecurity::SSL;
    mail.Settings.User = u"frontdesk"_s;
    // A value with leading blanks and a comma must come back as the same single string, not
    // trimmed and not split into a list.
    mail.Settings.Password = u" pass, word "_s;  // blanks and a comma are part of it
    mail.Settings.FromAddress = u"returns@firm.example.com"_s;
    mail.Settings.FromName = u"Smith & Jones, CPAs"_s;
    mail.Settings.DeleteAfterMailing = true;
    mail.Save();

    const TPARVENEMail read(Ini());
    // The defaulted operator== compares every field, the password included, so this only holds if
    // the password comes back from the secrets file.
    EXPECT_EQ(read.Settings, mail.Settings);
    EXPECT_TRUE(read.HasServer());
    EXPECT_TRUE(read.DeleteAfterMailing());
    QSettings ini(Ini(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(u"DEMO/PreparerName"_s).toString(), u"Demo Preparer"_s) << "the preparer's section stays";
    QFile settingsFile(Ini());
    ASSERT_TRUE(settingsFile.open(QIODevice::ReadOnly));
    // The raw bytes are searched rather than read through QSettings, so the password cannot sit
    // under any other key unnoticed.
    EXPECT_FALSE(settingsFile.readAll().contains("pass, word")) << "the password is not in the settings file";
    // The current user's bits are masked out, and exactly owner read and write must remain: no
    // group, other or execute permission on the secrets file.
    EXPECT_EQ(QFileInfo(Dir.filePath(u"Preparer.secrets"_s)).permissions()
                  & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(EMailSettings, APasswordKeptInTheSettingsFileMovesToTheSecretsFileAtTheFirstRead)
{
    {
        QFile file(Ini());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // An earlier version's file, written raw with the password in the EMail group; the quotes
        // keep its leading blank.
        file.write("[EMail]\nSmtpHost=smtp.example.com\nUser=frontdesk\nPassword=\" hunter2\"\n"
                   "FromAddress=returns@firm.example.com\n");
    }
    // Only the constructor runs here, with no Save, so reading alone must move the password.
    const TPARVENEMail first(Ini());
    EXPECT_EQ(first.Settings.Password, u" hunter2"_s);
    EXPECT_EQ(first.Settings.User, u"frontdesk"_s);
    QFile file(Ini());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_FALSE(text.contains("hunter2")) << text.constData();
    // The other keys of the group stay in the settings file; only the password leaves it.
    EXPECT_TRUE(text.contains("SmtpHost=smtp.example.com")) << text.constData();
    // A second read finds no password left in the settings file, so equal settings show it was
    // read from the secrets file.
    EXPECT_EQ(TPARVENEMail(Ini()).Settings, first.Settings) << "read back from the secrets file";
}

// On a nearly full disk the settings are saved whole or not at all: the
// server is never asked with the old user and a new password. The
// preparers' settings file holds other sections and is the larger; the
// secrets file is there already, or not yet.
TEST_F(EMailSettings, ANearlyFullDiskSavesThemAllOrLeavesThemAll)
{
    const QString disk = Dir.filePath(u"small disk"_s);
    const QString ini = disk + u"/Preparer.ini"_s;
    const QString secrets = disk + u"/Preparer.secrets"_s;
    // Each Notes line holds 78 to 81 bytes ("Line", 1 to 3 digits, "=", 72 letters, a line end).
    // 300 of them make the settings file about 24 KB, so it cannot be rewritten in 16 KiB or less,
    // while the small secrets file can.
    QByteArray oldIni = "[EMail]\nSmtpHost=smtp.old.example.com\nUser=olduser\nFromAddress=returns@firm.example.com\n"
                        "\n[Notes]\n";
    for (int i = 0; i < 300; ++i)
        oldIni += "Line" + QByteArray::number(i) + "=" + QByteArray(72, 'n') + "\n";
    const QByteArray oldSecrets = "[EMail]\nPassword=old secret\n";
    // A missing file reads as "(none)", so a secrets file that was never there compares like
    // content.
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    };
    // Every pairing of a secrets file present or absent with 0, 4, 8, 16 or 64 KiB free is tried.
    for (const bool hadSecrets : {true, false}) {
        for (const int freeKiB : {0, 4, 8, 16, 64}) {
            SCOPED_TRACE(testing::Message() << freeKiB << " KiB free" << (hadSecrets ? "" : ", no secrets file yet"));
            // The first function lays down the old files and the second saves and describes both
            // files; an empty answer means no such disk could be made, and the test is skipped.
            const std::optional<QString> answer = RunOnANearlyFullDisk(
                disk, freeKiB * 1024,
                [&] {
                    QFile file(ini);
                    if (!file.open(QIODevice::WriteOnly) || file.write(oldIni) != oldIni.size())
                        throw Exception(u"no old file"_s);
                    QFile kept(secrets);
                    if (hadSecrets && (!kept.open(QIODevice::WriteOnly) || kept.write(oldSecrets) != oldSecrets.size()))
                        throw Exception(u"no old secrets"_s);
                },
                [&] {
                    TPARVENEMail mail(ini);
                    mail.Settings.Host = u"smtp.new.example.com"_s;
                    mail.Settings.User = u"newuser"_s;
                    mail.Settings.Password = u"new secret"_s;
                    // said stays "saved" only when Save returns; otherwise it holds the
                    // Exception's message.
                    QString said = u"saved"_s;
                    try {
                        mail.Save();
                    } catch (const Exception& e) {
                        said = e.Message();
                    }
                    const QByteArray nowIni = bytes(ini);
                    const QByteArray nowSecrets = bytes(secrets);
                    // A file counts as old when it is byte-identical to before, and new when it
                    // holds the new host and the last Notes line, so the other section survived.
                    // Anything else, a cut-off write for one, counts as damaged.
                    const QString settingsKept = nowIni == oldIni ? u"old"_s
                                                 : nowIni.contains("SmtpHost=smtp.new.example.com") && nowIni.contains("Line299=")
                                                     ? u"new"_s
                                                     : u"damaged"_s;
                    const QString secretsKept = nowSecrets == (hadSecrets ? oldSecrets : QByteArray("(none)")) ? u"old"_s
                                                : nowSecrets.contains("new secret")                        ? u"new"_s
                                                                                                           : u"damaged"_s;
                    // The message and the verdict are joined by a newline so the checks below can
                    // split them with section.
                    return said + u"\nsettings "_s + settingsKept + u", password "_s + secretsKept;
                });
            if (!answer)
                GTEST_SKIP() << "no disk of its own can be mounted here";
            const QString said = answer->section(u'\n', 0, 0);
            const QString kept = answer->section(u'\n', 1);
            // At 64 KiB both files fit and both must be new; below that both must stay old, so the
            // old user never meets the new password.
            if (freeKiB >= 64) {
                EXPECT_EQ(*answer, u"saved\nsettings new, password new"_s);
                continue;
            }
            EXPECT_EQ(kept, u"settings old, password old"_s) << said.toStdString();
            // Whatever file failed, the message names the full folder in the platform's
            // separators.
            EXPECT_TRUE(said.contains(u"the disk of its folder %1 is full"_s.arg(QDir::toNativeSeparators(disk))))
                << said.toStdString();
            // The settings file failed after the password was written.
            if (said.startsWith(SettingsFileWhat))
                EXPECT_TRUE(said.endsWith(u"None of the e-mail settings was changed, the password included."_s))
                    << said.toStdString();
        }
    }
}

// CheckSettings names one problem at a time, the server's name before the sender's address; a name
// given with a URL scheme is refused.
TEST_F(EMailSettings, WhatSendingNeedsIsChecked)
{
    TPARVENEMail mail(Ini());
    EXPECT_EQ(mail.CheckSettings(), u"Enter the mail server's name (as smtp.example.com)."_s);
    mail.Settings.Host = u"smtp://smtp.example.com"_s;
    mail.Settings.FromAddress = u"returns@firm.example.com"_s;
    EXPECT_TRUE(mail.CheckSettings().contains(u"is not a server name"_s));
    mail.Settings.Host = u"smtp.example.com"_s;
    mail.Settings.FromAddress = u"returns@"_s;
    EXPECT_EQ(mail.CheckSettings(), u"The sender's e-mail address \"returns@\" is not valid."_s);
    // The server's name alone is not enough: HasServer also needs a valid sender address.
    EXPECT_FALSE(mail.HasServer());
    mail.Settings.FromAddress = u"returns@firm.example.com"_s;
    EXPECT_EQ(mail.CheckSettings(), QString());
}

// A sender set up for the tests' server, and two PDF files to send.
class SendMail : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application comes first because the fixture server answers from its event loop.
        TestApplication();
        Mail.Settings.Host = u"127.0.0.1"_s;
        Mail.Settings.Port = Server.Port();
        // No encryption and no user: no login is sent, so no clear-password question is asked.
        Mail.Settings.Security = TSmtpSecurity::None;
        Mail.Settings.FromAddress = u"returns@firm.example.com"_s;
        Mail.Settings.FromName = u"Smith & Jones, CPAs"_s;
        Pdf1 = Write(u"Food Bank FD990 2024.pdf"_s, PdfBytes(1));
        Pdf2 = Write(u"Food Bank FD8868 2024.pdf"_s, PdfBytes(2));
    }

    // Bytes that survive only a faithful round trip: every byte value, line
    // ends of both kinds and a line of a lone dot.
    static QByteArray PdfBytes(int seed)
    {
        QByteArray bytes = "%PDF-1.4\n";
        for (int i = 0; i < 3000; ++i)
            bytes += char((i * 7 + seed) % 256);
        // A CRLF, a lone-dot line, a ".." line and a bare LF are what dot-stuffing or line-end
        // conversion would change if done wrongly.
        bytes += "\r\n.\r\n..\n%%EOF\n";
        return bytes;
    }

    QString Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(Dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The full path is what the message lists as an attachment.
        return file.fileName();
    }

    TEMailMessage Message() const
    {
        TEMailMessage message;
        message.To = u"director@foodbank.org"_s;
        message.Cc = {u"treasurer@foodbank.org"_s};
        message.Subject = u"2024 Federal return and extension"_s;
        // The body mixes CRLF and a bare LF and holds a line of only a dot; on arrival every line
        // end must be CRLF and the dot line intact.
        message.Body = u"Attached are the following return and extension (990 and 8868) for:\r\n  Food Bank.\n"
                       ".\nA line of a dot, and one more."_s;
        message.Attachments = {Pdf1, Pdf2};
        return message;
    }

    QTemporaryDir Dir;
    TSmtpServer Server;
    // With an empty file name no settings are read; SetUp fills in the fields the tests need.
    TPARVENEMail Mail{QString()};
    QString Pdf1;
    QString Pdf2;
};

TEST_F(SendMail, TheServerReceivesTheTextAndTheFilesAsTheyAre)
{
    // "" means the server answered the end of data with 250, so the fixture holds exactly one
    // accepted mail.
    ASSERT_EQ(Mail.Send(Message()), QString());
    ASSERT_EQ(Server.Accepted.size(), 1);
    const TReceivedMail& got = Server.Accepted.first();
    EXPECT_EQ(got.From, u"returns@firm.example.com"_s);
    // The envelope lists the To address first, then each Cc.
    EXPECT_EQ(got.Recipients, (QStringList{u"director@foodbank.org"_s, u"treasurer@foodbank.org"_s}));
    EXPECT_EQ(got.Header(u"Subject"_s), u"2024 Federal return and extension"_s);
    EXPECT_EQ(got.Header(u"To"_s), u"director@foodbank.org"_s);
    EXPECT_EQ(got.Header(u"Cc"_s), u"treasurer@foodbank.org"_s);
    // The comma and the ampersand in the name require it to be quoted in the From header.
    EXPECT_EQ(got.Header(u"From"_s), u"\"Smith & Jones, CPAs\" <returns@firm.example.com>"_s);
    EXPECT_FALSE(got.Header(u"Date"_s).isEmpty());
    // The Message-ID's domain is the one from the sender's address.
    EXPECT_TRUE(got.Header(u"Message-ID"_s).endsWith(u"@firm.example.com>"_s));

    // Three parts: the text and one per attachment, in order. The fixture decodes each body, so
    // equality with PdfBytes proves a byte-exact round trip.
    const QList<TReceivedMail::TPart> parts = got.Parts();
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(QString::fromUtf8(parts[0].Body),
              u"Attached are the following return and extension (990 and 8868) for:\r\n  Food Bank.\r\n"
              ".\r\nA line of a dot, and one more."_s);
    EXPECT_EQ(parts[1].FileName(), u"Food Bank FD990 2024.pdf"_s);
    EXPECT_EQ(parts[1].Headers.value(u"content-type"_s), u"application/pdf"_s);
    EXPECT_EQ(parts[1].Body, PdfBytes(1));
    EXPECT_EQ(parts[2].FileName(), u"Food Bank FD8868 2024.pdf"_s);
    EXPECT_EQ(parts[2].Body, PdfBytes(2));
}

TEST_F(SendMail, HeadersStayOneLineAndNonAsciiTextIsEncoded)
{
    TEMailMessage message = Message();
    // A CRLF in the subject and an LF in the sender's name would each start a header of their own
    // if passed through as they are.
    message.Subject = u"2024 return\r\nBcc: spy@example.com"_s;
    message.Body = u"Caf\u00e9 receipts"_s;
    Mail.Settings.FromName = u"J\u00fcrgen\nBcc: spy@example.com"_s;
    ASSERT_EQ(Mail.Send(message), QString());
    ASSERT_EQ(Server.Accepted.size(), 1);
    const TReceivedMail& got = Server.Accepted.first();
    EXPECT_EQ(got.Header(u"Bcc"_s), QString()) << "a line break in a text makes no header";
    EXPECT_EQ(got.Header(u"Subject"_s), u"2024 return Bcc: spy@example.com"_s);
    // The name with ü arrives as an encoded word: UTF-8 in base64.
    EXPECT_TRUE(got.Header(u"From"_s).startsWith(u"=?UTF-8?B?"_s));
    // The envelope still holds the two real recipients only, with no address taken from the
    // injected text.
    EXPECT_EQ(got.Recipients.size(), 2);
    EXPECT_EQ(QString::fromUtf8(got.Parts().first().Body), u"Caf\u00e9 receipts"_s);
}

TEST_F(SendMail, ARefusalIsReportedWithTheServersReplyAndNothingIsAccepted)
{
    const struct {
        TSmtpServer::TStep Step;
        const char* Reply;
    } cases[] = {
        {TSmtpServer::AtMailFrom, "553 5.7.1 Sender address rejected: not owned by user"},
        {TSmtpServer::AtRcptTo, "550 5.1.1 <director@foodbank.org>: Recipient address rejected"},
        {TSmtpServer::AtData, "554 5.5.1 Error: no valid recipients"},
        {TSmtpServer::AtEndOfData, "552 5.3.4 Message size exceeds fixed limit"},
        {TSmtpServer::AtRcptTo, "451 4.3.0 Try again later"},
    };
    // Each Refuse replaces the step of the one before, so only one step refuses per case. Send
    // must hand back the server's reply word for word, the temporary 451 included, and nothing may
    // be accepted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Reply);
        Server.Refuse(c.Step, c.Reply);
        EXPECT_EQ(Mail.Send(Message()), QString::fromLatin1(c.Reply));
        EXPECT_TRUE(Server.Accepted.isEmpty());
    }
}

TEST_F(SendMail, NothingGoesOutWithAMissingFileOrAWrongAddress)
{
    TEMailMessage message = Message();
    message.Attachments << Dir.filePath(u"gone.pdf"_s);
    // A missing attachment after two present ones is enough to stop the whole message.
    EXPECT_EQ(Mail.Send(message), u"The attachment %1 does not exist."_s.arg(Dir.filePath(u"gone.pdf"_s)));
    message = Message();
    message.Cc = {u"treasurer@foodbank"_s};
    EXPECT_EQ(Mail.Send(message), u"\"treasurer@foodbank\" is not a valid e-mail address."_s);
    message = Message();
    message.To = QString();
    // An empty To is reported like any other invalid address, as two quotes with nothing between.
    EXPECT_EQ(Mail.Send(message), u"\"\" is not a valid e-mail address."_s);
    // All three checks fail before any connection, so the fixture never saw a command line.
    EXPECT_TRUE(Server.Commands.isEmpty()) << "the server was not even called";
}

TEST_F(SendMail, STARTTLSIsRequiredNotTriedSoNothingGoesOutInTheClear)
{
    // The fixture's EHLO reply offers no STARTTLS, so the send must fail rather than fall back to
    // plain text.
    Mail.Settings.Security = TSmtpSecurity::StartTLS;
    Mail.Settings.User = u"frontdesk"_s;
    Mail.Settings.Password = u"secret"_s;
    EXPECT_FALSE(Mail.Send(Message()).isEmpty());
    EXPECT_TRUE(Server.Accepted.isEmpty());
    // Neither the sender nor the login may have gone out before the failure.
    for (const QString& command : Server.Commands) {
        EXPECT_FALSE(command.startsWith(u"MAIL"_s));
        EXPECT_FALSE(command.startsWith(u"AUTH"_s));
    }
}

// Over Security "None" the login would cross the network readable by anyone
// on the way: the preparer is told, and asked.
TEST_F(SendMail, APasswordGoesOutUnencryptedOnlyWhenThePreparerConfirms)
{
    const struct {
        const char* Name;
        const char* User;
        int Answer;  // -1: no one to ask
        bool Asked;
        bool Sent;
    } cases[] = {
        {"no one to ask", "frontdesk", -1, false, false},
        {"the preparer says no", "frontdesk", 0, true, false},
        {"the preparer confirms", "frontdesk", 1, true, true},
        {"no login, no question", "", 0, false, true},
    };
    for (const auto& c : cases) {
        // Each case gets a server of its own, so Commands and Accepted start empty.
        TSmtpServer server;
        Mail.Settings.Port = server.Port();
        Mail.Settings.User = QString::fromUtf8(c.User);
        Mail.Settings.Password = u"secret"_s;
        QString asked;
        // The callback is cleared each time so one case's answer cannot leak into the next.
        Mail.ConfirmClearPassword = nullptr;
        if (c.Answer >= 0)
            Mail.ConfirmClearPassword = [&](const QString& question) {
                asked = question;
                return c.Answer == 1;
            };
        const QString reason = Mail.Send(Message());
        EXPECT_EQ(!asked.isEmpty(), c.Asked) << c.Name;
        if (c.Asked)
            EXPECT_TRUE(asked.contains(u"not encrypted"_s) && asked.contains(u"127.0.0.1"_s)) << asked.toStdString();
        EXPECT_EQ(reason.isEmpty(), c.Sent) << c.Name << ": " << reason.toStdString();
        if (!c.Sent) {
            // A refusal tells the preparer why and which protection to choose instead.
            EXPECT_TRUE(reason.contains(u"not encrypted"_s) && reason.contains(u"STARTTLS or SSL"_s)) << reason.toStdString();
            EXPECT_TRUE(server.Commands.isEmpty()) << c.Name << ": the server was not even called";
        } else {
            // The last case sends without any login although a password is set, since no user is
            // given.
            EXPECT_EQ(server.Accepted.size(), 1) << c.Name;
        }
    }
}

TEST_F(SendMail, AServerThatIsNotThereIsReported)
{
    quint16 closed = 0;
    {
        // The server is made and destroyed at once, so its port is known and nothing of the
        // fixture listens there any more.
        TSmtpServer gone;
        closed = gone.Port();
    }
    Mail.Settings.Port = closed;
    const QString reason = Mail.Send(Message());
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(Server.Accepted.isEmpty());
}

}  // namespace
