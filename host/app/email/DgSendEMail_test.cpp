// The host's send dialog against a mail server on the loopback address:
// what reaches the server, what the client's e-mail log keeps (only what the
// server accepted), the files deleted or kept, the checks before anything
// goes out, and the preparer's own mail program where no server is set up.
#include "host/app/email/DgSendEMail.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/PrmFile.h"
#include "host/app/email/DgEMailSettings.h"
#include "host/app/email/EMail.h"
#include "host/app/email/SmtpServer_fixture.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test starts from a fresh application with one client whose permanent file holds an e-mail
// address and two PDFs on disk; the mail server's settings are written only by the tests that call
// SetUpServer, so the others see no server.
class SendDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        Bed.Api();
        ClientFile = Bed.AddClient(u"FOODBANK"_s, u"Riverside Food Bank"_s, u'E');
        Client.Load(ClientFile);
        // Saved before any dialog is built, because TPARVENEMailData(Client) takes the address
        // from the loaded record, and the log later lands in this same file.
        Client.EMail = u"director@foodbank.org"_s;
        Client.Save();
        Pdf990 = Bed.AddFile(u"Riverside Food Bank FD990 2024.pdf"_s, "%PDF-1.4 the return\n%%EOF\n");
        Pdf8868 = Bed.AddFile(u"Riverside Food Bank FD8868 2024.pdf"_s, "%PDF-1.4 the extension\n%%EOF\n");
    }

    // Writes the preparer's settings file with the loopback server's port. The sender's address
    // must be a complete one, or HasServer answers false and the dialog offers the mail program
    // instead of Send.
    void SetUpServer()
    {
        TPARVENEMail mail(Bed.PreparerIni());
        mail.Settings.Host = u"127.0.0.1"_s;
        mail.Settings.Port = Server.Port();
        // No user is set, so Send never asks to confirm a password over the unencrypted connection
        // the test server speaks.
        mail.Settings.Security = TSmtpSecurity::None;
        mail.Settings.FromAddress = u"returns@firm.example.com"_s;
        mail.Save();
    }

    // The body uses CR LF on purpose: the mail program test expects it handed on with LF only.
    // Both attachments carry a year and a log identifier, so each yields its own log row.
    TPARVENEMailData Data(bool deleteAfter = false) const
    {
        TPARVENEMailData data(Client);
        data.Subject = u"2024 Federal return and extension"_s;
        data.Body = u"Attached are the following return and extension (990 and 8868) for:\r\n  Riverside Food Bank."_s;
        data.DeleteAfterSending = deleteAfter;
        data.AddAttachment(Pdf990, u"FD 990"_s, u"2024"_s, u"FD990"_s);
        data.AddAttachment(Pdf8868, u"FD 8868"_s, u"2024"_s, u"FD8868"_s);
        data.AddRecipient(u"Signing officer's email"_s, u"treasurer@foodbank.org"_s);
        return data;
    }

    // Shows the dialog over the data, lets act work in it, answers its
    // modal result.
    int Run(const TPARVENEMailData& data, const std::function<void(TFmDgSendEMail*)>& act)
    {
        TFmDgSendEMail dialog(data);
        // The driver runs for every dialog shown while this one is modal. The send dialog goes to
        // act; any other, such as the settings dialog opened by bbSettingsClick, goes to OnOther.
        TDialogDriver driver([&](TQoDialog* shown) {
            if (auto* send = dynamic_cast<TFmDgSendEMail*>(shown))
                act(send);
            else if (OnOther)
                OnOther(shown);
        });
        return dialog.ShowModal();
    }

    // Rows in the client's e-mail log, read back from the permanent file each time.
    int LogRows() const { return TDmPrm::GetsoEMail(Client).RowCount(); }

    TAppTestBed Bed;
    TSmtpServer Server;
    TMessageRecorder Recorder;
    QString ClientFile;
    TPrmFile Client;
    QString Pdf990;
    QString Pdf8868;
    std::function<void(TQoDialog*)> OnOther;
};

// Delete is ticked here because Data(true) asked for it, and the one further recipient starts
// ticked, shown as "label: address".
TEST_F(SendDialog, ShowsWhatItWasGiven)
{
    SetUpServer();
    Run(Data(true), [](TFmDgSendEMail* d) {
        EXPECT_EQ(d->edTo->text(), u"director@foodbank.org"_s);
        EXPECT_EQ(d->edSubject->text(), u"2024 Federal return and extension"_s);
        EXPECT_TRUE(d->meBody->toPlainText().endsWith(u"Riverside Food Bank."_s));
        ASSERT_EQ(d->cbRecipients.size(), 1);
        EXPECT_EQ(d->cbRecipients[0]->text(), u"Signing officer's email: treasurer@foodbank.org"_s);
        EXPECT_TRUE(d->cbRecipients[0]->isChecked());
        EXPECT_EQ(d->cbDelete->text(), u"Delete PDF(s) after emailing"_s);
        EXPECT_TRUE(d->cbDelete->isChecked());
        EXPECT_TRUE(d->bbSend->isEnabled());
        EXPECT_TRUE(d->bbMailProgram->isHidden()) << "a server is set up";
        d->CancelClick();
    });
}

// Runs twice over the same client, so log rows pile up; the expectations are written relative to
// the count before each run.
TEST_F(SendDialog, WhatTheServerAcceptedIsLoggedAndTheFilesGoWhenAsked)
{
    const struct {
        const char* Name;
        bool Delete;
        bool CopyOfficer;
    } cases[] = {
        {"files deleted, officer copied", true, true},
        {"files kept, officer not copied", false, false},
    };
    SetUpServer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clears what the server accepted earlier, so each case checks only its own message.
        Server.Accepted.clear();
        const int before = LogRows();
        const int result = Run(Data(c.Delete), [&](TFmDgSendEMail* d) {
            d->cbRecipients[0]->setChecked(c.CopyOfficer);
            // The blanks around the address and its capitals show what reaches the server:
            // trimmed, capitals as typed.
            d->edTo->setText(u" Director@FoodBank.org "_s);
            EXPECT_TRUE(d->bbSendClick()) << d->LastError().toStdString();
        });
        EXPECT_EQ(result, mrOk);
        ASSERT_EQ(Server.Accepted.size(), 1);
        QStringList expected{u"Director@FoodBank.org"_s};
        if (c.CopyOfficer)
            expected << u"treasurer@foodbank.org"_s;
        EXPECT_EQ(Server.Accepted[0].Recipients, expected);
        // One text part plus one part per attachment: 1 + 2 = 3.
        EXPECT_EQ(Server.Accepted[0].Parts().size(), 3);

        const TEMailLog log = TDmPrm::GetsoEMail(Client);
        // One row per attachment, in the order they were added: FD990 at `before`, FD8868 at
        // `before + 1`.
        ASSERT_EQ(log.RowCount(), before + 2);
        const int row990 = TDmPrm::FindEMailReturnRec(Client, u"director@foodbank.org"_s, u"2024"_s, u"FD990"_s);
        EXPECT_EQ(row990, before);
        EXPECT_EQ(TDmPrm::FindEMailReturnRec(Client, u"director@foodbank.org"_s, u"2024"_s, u"FD8868"_s), before + 1);
        // The lookup wants the identifier and the year exactly: "FD990T" and "2023" find nothing.
        EXPECT_LT(TDmPrm::FindEMailReturnRec(Client, u"director@foodbank.org"_s, u"2024"_s, u"FD990T"_s), 0);
        EXPECT_LT(TDmPrm::FindEMailReturnRec(Client, u"director@foodbank.org"_s, u"2023"_s, u"FD990"_s), 0);
        // Two digits, two digits and four digits for the date, then a 12-hour time with AM or PM.
        EXPECT_TRUE(QRegularExpression(u"^\\d\\d/\\d\\d/\\d{4} \\d{1,2}:\\d\\d [AP]M$"_s)
                        .match(log.Value(row990, u"DateTimeSent"_s))
                        .hasMatch())
            << log.Value(row990, u"DateTimeSent"_s).toStdString();
        EXPECT_EQ(log.Value(row990, u"FileName"_s), u"Riverside Food Bank FD990 2024.pdf"_s);
        EXPECT_EQ(QFileInfo::exists(Pdf990), !c.Delete);
        EXPECT_EQ(QFileInfo::exists(Pdf8868), !c.Delete);
        // The deleted files are made again so the next case still has something to attach.
        if (c.Delete) {
            Pdf990 = Bed.AddFile(u"Riverside Food Bank FD990 2024.pdf"_s, "%PDF-1.4\n");
            Pdf8868 = Bed.AddFile(u"Riverside Food Bank FD8868 2024.pdf"_s, "%PDF-1.4\n");
        }
    }
    // A successful send shows the preparer no message at all.
    EXPECT_TRUE(Recorder.Messages.empty()) << Recorder.Texts().join(u'\n').toStdString();
}

TEST_F(SendDialog, ARefusedMessageShowsTheServersReasonLogsNothingAndKeepsTheFiles)
{
    SetUpServer();
    // The server refuses at RCPT TO; LastError must be that reply word for word, not libcurl's own
    // text.
    Server.Refuse(TSmtpServer::AtRcptTo, "550 5.1.1 <director@foodbank.org>: Recipient address rejected");
    const int result = Run(Data(true), [](TFmDgSendEMail* d) {
        EXPECT_FALSE(d->bbSendClick());
        EXPECT_EQ(d->LastError(), u"550 5.1.1 <director@foodbank.org>: Recipient address rejected"_s);
        EXPECT_TRUE(d->isVisible()) << "the preparer may correct the address and send again";
        d->CancelClick();
    });
    EXPECT_EQ(result, mrCancel);
    ASSERT_EQ(Recorder.Messages.size(), 1u);
    EXPECT_TRUE(Recorder.Messages[0].Text.contains(u"Recipient address rejected"_s));
    // Delete was asked for, yet a refused message logs nothing and deletes nothing.
    EXPECT_EQ(LogRows(), 0);
    EXPECT_TRUE(QFileInfo::exists(Pdf990));
    EXPECT_TRUE(QFileInfo::exists(Pdf8868));
}

// Each case spoils one thing and expects exactly one message; the server must never see a command,
// so the checks come before any connection.
TEST_F(SendDialog, NothingGoesOutUntilTheEntriesAreRight)
{
    SetUpServer();
    const struct {
        const char* Name;
        std::function<void(TFmDgSendEMail*)> Spoil;
        const char* Message;
    } cases[] = {
        {"no address", [](TFmDgSendEMail* d) { d->edTo->clear(); }, "Enter the address to send to in \"To\"."},
        {"a wrong address", [](TFmDgSendEMail* d) { d->edTo->setText(u"director@foodbank"_s); },
         "The address in \"To\", \"director@foodbank\", is not a valid e-mail address."},
        {"a missing file", [this](TFmDgSendEMail*) { QFile::remove(Pdf8868); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Recorder.Messages.clear();
        Run(Data(true), [&](TFmDgSendEMail* d) {
            c.Spoil(d);
            EXPECT_FALSE(d->bbSendClick());
        });
        ASSERT_EQ(Recorder.Messages.size(), 1u);
        const QString expected = c.Message
            ? QString::fromUtf8(c.Message)
            : u"The attachment %1 does not exist. Nothing was sent."_s.arg(Pdf8868);
        EXPECT_EQ(Recorder.Messages[0].Text, expected);
    }
    // Checked after all three cases: none of them opened a connection.
    EXPECT_TRUE(Server.Commands.isEmpty());
    EXPECT_EQ(LogRows(), 0);
    EXPECT_TRUE(QFileInfo::exists(Pdf990)) << "nothing deleted";
}

// No SetUpServer here, so HasServer is false. The replaced starter records what it was given and
// answers according to `starts`.
TEST_F(SendDialog, WithoutAServerTheMailProgramGetsEverythingAndNothingIsLogged)
{
    QString program;
    QStringList arguments;
    bool starts = false;
    const auto previous = TFmDgSendEMail::SetStartProgram([&](const QString& p, const QStringList& a) {
        program = p;
        arguments = a;
        return starts;
    });
    // The program does not start: the preparer is told, the dialog stays.
    Run(Data(true), [](TFmDgSendEMail* d) {
        // Without a server, Send is disabled and the mail-program button is shown instead.
        EXPECT_FALSE(d->bbSend->isEnabled());
        EXPECT_FALSE(d->bbMailProgram->isHidden());
        EXPECT_FALSE(d->bbMailProgramClick());
        EXPECT_TRUE(d->isVisible());
    });
    ASSERT_EQ(Recorder.Messages.size(), 1u);
    EXPECT_TRUE(Recorder.Messages[0].Text.startsWith(u"Your mail program could not be opened"_s));

    // The second run lets the program start; the previous starter is put back right after, so
    // later tests start programs as before.
    starts = true;
    const int result = Run(Data(true), [](TFmDgSendEMail* d) { EXPECT_TRUE(d->bbMailProgramClick()); });
    TFmDgSendEMail::SetStartProgram(previous);
    EXPECT_EQ(result, mrCancel) << "nothing is known to be sent";
    EXPECT_EQ(program, u"xdg-email"_s);
    // The order is --utf8, then --cc for each ticked recipient, subject, body with LF endings, one
    // --attach per file as an absolute path, and the To address last.
    EXPECT_EQ(arguments,
              (QStringList{u"--utf8"_s, u"--cc"_s, u"treasurer@foodbank.org"_s, u"--subject"_s,
                           u"2024 Federal return and extension"_s, u"--body"_s,
                           u"Attached are the following return and extension (990 and 8868) for:\n  Riverside Food Bank."_s,
                           u"--attach"_s, QFileInfo(Pdf990).absoluteFilePath(), u"--attach"_s,
                           QFileInfo(Pdf8868).absoluteFilePath(), u"director@foodbank.org"_s}));
    EXPECT_EQ(LogRows(), 0);
    // Delete was ticked, yet the files stay and no log row is written.
    EXPECT_TRUE(QFileInfo::exists(Pdf990)) << "the mail program reads the files later";
}

// The test starts without a server; the settings dialog is filled through OnOther while the send
// dialog waits.
TEST_F(SendDialog, TheSettingsAreReachableAndASetUpServerSends)
{
    OnOther = [this](TQoDialog* shown) {
        auto* settings = dynamic_cast<TFmDgEMailSettings*>(shown);
        ASSERT_NE(settings, nullptr);
        settings->edHost->setText(u"127.0.0.1"_s);
        settings->cmSecurity->setCurrentIndex(settings->cmSecurity->findText(u"None"_s));
        // Choosing "None" sets the port to 25, the value DefaultPort gives for no protection.
        EXPECT_EQ(settings->sePort->value(), 25) << "the usual port follows the protection";
        settings->sePort->setValue(Server.Port());
        settings->edFromAddress->setText(u"returns@firm"_s);
        settings->OkClick();
        // The first OK is refused for the sender's address, so the settings dialog stays open, and
        // this refusal is the single message recorded.
        EXPECT_TRUE(settings->isVisible()) << "a sender's address that is not one is refused";
        settings->edFromAddress->setText(u"returns@firm.example.com"_s);
        settings->OkClick();
        EXPECT_FALSE(settings->isVisible());
    };
    const int result = Run(Data(), [](TFmDgSendEMail* d) {
        EXPECT_FALSE(d->bbSend->isEnabled());
        d->bbSettingsClick();
        // Closing the settings re-reads them: Send is enabled and the mail-program button hides
        // without reopening the dialog.
        EXPECT_TRUE(d->bbSend->isEnabled());
        EXPECT_TRUE(d->bbMailProgram->isHidden());
        EXPECT_TRUE(d->bbSendClick());
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(Server.Accepted.size(), 1);
    ASSERT_EQ(Recorder.Messages.size(), 1u);
    // The only message is the settings refusal; the send itself showed nothing.
    EXPECT_EQ(Recorder.Messages[0].Text, u"The sender's e-mail address \"returns@firm\" is not valid."_s);
    EXPECT_EQ(TPARVENEMail(Bed.PreparerIni()).Settings.Port, Server.Port());
}

// The client's permanent file is removed after the data was taken from it, so the send succeeds
// but the log has nowhere to go.
TEST_F(SendDialog, ASentMessageIsNotUndoneWhenTheLogCannotBeWritten)
{
    SetUpServer();
    TPARVENEMailData data = Data(true);
    QFile::remove(Client.Path());
    const int result = Run(data, [](TFmDgSendEMail* d) { EXPECT_TRUE(d->bbSendClick()); });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(Server.Accepted.size(), 1);
    ASSERT_EQ(Recorder.Messages.size(), 1u);
    EXPECT_TRUE(Recorder.Messages[0].Text.startsWith(u"The message was sent, but it could not be noted"_s));
    // The failed log write must not create a permanent file holding only the log.
    EXPECT_FALSE(QFileInfo::exists(Client.Path())) << "no permanent file of the log alone";
}

}  // namespace
