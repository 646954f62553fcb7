#pragma once
// The host's e-mail: the firm's mail server settings, kept in the preparers'
// settings file (group "EMail"), and sending a message with its attachments
// through that server (SMTP, with libcurl).
//
// A message counts as sent only when the server accepted it; whatever the
// server or the connection answered otherwise comes back as the reason, so
// the preparer can tell a wrong password from a refused address.

#include "host/app/email/EMailAddress.h"

#include <QString>
#include <QStringList>

#include <functional>

// How the connection to the mail server is protected: none (a server inside
// the office), STARTTLS on the submission port (587), or TLS from the first
// byte (465).
enum class TSmtpSecurity { None = 0, StartTLS = 1, SSL = 2 };

struct TEMailSettings {
    QString Host;
    int Port = 587;
    TSmtpSecurity Security = TSmtpSecurity::StartTLS;
    QString User;
    // Kept in the secrets file beside the settings file (TSecretStore), not
    // in the settings file itself.
    QString Password;
    QString FromAddress;
    QString FromName;
    // The "Delete PDF(s) after emailing" box's default in the send dialogs.
    bool DeleteAfterMailing = false;

    // The port a server usually listens on with that protection.
    static int DefaultPort(TSmtpSecurity security);
    bool operator==(const TEMailSettings&) const = default;
};

// One message: the recipients, the text and the files sent with it.
struct TEMailMessage {
    QString To;
    QStringList Cc;
    QString Subject;
    QString Body;
    QStringList Attachments;  // paths
};

class TPARVENEMail {
public:
    // The settings kept in this settings file (the preparers' settings file
    // the application object names); none set up when it is empty or has none.
    explicit TPARVENEMail(QString iniFile);

    // Asked before a user name and password go to a server over a
    // connection that is not encrypted (Security "None"); the host's own
    // question unless set. No answer is No: the message is not sent.
    std::function<bool(const QString& question)> ConfirmClearPassword;

    // The delete-after-mailing default.
    bool DeleteAfterMailing() const { return Settings.DeleteAfterMailing; }
    // A server to send through is set up: its name and the sender's address.
    bool HasServer() const;
    // What is wrong with the settings for sending, "" when nothing.
    QString CheckSettings() const;

    TEMailSettings Settings;
    const QString& IniFile() const { return FIniFile; }

    // Reads the settings again; a file without them leaves the defaults. A
    // password an earlier version kept in the settings file moves to the
    // secrets file.
    void Load();
    // Writes them (the file's other sections stay), the password into the
    // secrets file; raises Exception naming the file when it cannot be
    // written, and then neither file has changed.
    void Save() const;

    // Sends the message through the server. Answers "" when the server
    // accepted it, else why not: the server's own reply when it refused
    // ("550 5.1.1 No such user"), else what went wrong on the way. Nothing
    // is sent when an attachment is missing or an address is not valid.
    // The window keeps repainting while the message goes out; the
    // preparer's clicks wait.
    QString Send(const TEMailMessage& message) const;

    // The group of the settings file.
    static QString Group() { return QStringLiteral("EMail"); }
    // The password's key, in the secrets file (and in settings files of
    // earlier versions).
    static QString PasswordKey() { return Group() + QStringLiteral("/Password"); }

private:
    void SaveSettingsFile() const;

    QString FIniFile;
};
