#include "host/app/email/EMail.h"

#include "host/app/IniText.h"
#include "host/app/PrivateFiles.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <curl/curl.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QSettings>
#include <QThread>
#include <QUuid>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString SecurityText(TSmtpSecurity security)
{
    switch (security) {
    case TSmtpSecurity::None:
        return u"None"_s;
    case TSmtpSecurity::SSL:
        return u"SSL"_s;
    case TSmtpSecurity::StartTLS:
        break;
    }
    return u"STARTTLS"_s;
}

TSmtpSecurity SecurityOf(const QString& text)
{
    if (text.compare(u"None"_s, Qt::CaseInsensitive) == 0)
        return TSmtpSecurity::None;
    if (text.compare(u"SSL"_s, Qt::CaseInsensitive) == 0)
        return TSmtpSecurity::SSL;
    return TSmtpSecurity::StartTLS;
}

bool IsAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 128)
            return false;
    return true;
}

// A header's text on one line: a line break in a subject or a name would
// start a header of the preparer's (or a client's) making.
QString OneLine(const QString& text)
{
    QString line = text;
    line.replace(u"\r\n"_s, u" "_s);
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line.trimmed();
}

// A header text as RFC 2047 words when it is not plain ASCII.
QString EncodedText(const QString& text)
{
    const QString line = OneLine(text);
    if (IsAscii(line))
        return line;
    return u"=?UTF-8?B?"_s + QString::fromLatin1(line.toUtf8().toBase64()) + u"?="_s;
}

// "Name <address>", the name quoted or encoded as it needs.
QString Mailbox(const QString& name, const QString& address)
{
    const QString shown = OneLine(name);
    if (shown.isEmpty())
        return address;
    QString phrase;
    if (!IsAscii(shown)) {
        phrase = EncodedText(shown);
    } else {
        static const QString specials = u"()<>[]:;@\\,.\""_s;
        bool quote = false;
        for (const QChar c : shown)
            quote = quote || specials.contains(c);
        phrase = shown;
        if (quote) {
            phrase.replace(u'\\', u"\\\\"_s);
            phrase.replace(u'"', u"\\\""_s);
            phrase = u'"' + phrase + u'"';
        }
    }
    return phrase + u" <"_s + address + u'>';
}

// The text with every line ending as mail wants it (CR LF).
QByteArray MailLines(const QString& text)
{
    QString lines = text;
    lines.replace(u"\r\n"_s, u"\n"_s);
    lines.replace(u'\r', u'\n');
    lines.replace(u'\n', u"\r\n"_s);
    return lines.toUtf8();
}

void InitCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The server's replies as libcurl reads them, to tell the preparer what the
// server said when it refused. libcurl says goodbye (QUIT) before it reports
// the failure: the reply that counts is the last one before that.
struct TServerReplies {
    std::string Pending;
    QStringList Last;  // the lines of the last complete reply
    bool Quitting = false;

    void Sent(const char* data, size_t size)
    {
        if (QByteArray(data, qsizetype(size)).trimmed().toUpper() == "QUIT")
            Quitting = true;
    }

    void Add(const char* data, size_t size)
    {
        if (Quitting)
            return;
        Pending.append(data, size);
        size_t end;
        while ((end = Pending.find('\n')) != std::string::npos) {
            QString line = QString::fromUtf8(Pending.data(), qsizetype(end)).trimmed();
            Pending.erase(0, end + 1);
            if (line.size() < 3)
                continue;
            // "250-..." continues a reply; "250 ..." ends it.
            const bool continued = line.size() > 3 && line[3] == u'-';
            if (!FInReply)
                Last.clear();
            Last << line;
            FInReply = continued;
        }
    }

    // The last reply when it was a refusal ("4xx" or "5xx"), else "".
    QString Refusal() const
    {
        if (Last.isEmpty())
            return {};
        const QString first = Last.first();
        if (first.size() < 3 || (first[0] != u'4' && first[0] != u'5') || !first[1].isDigit() || !first[2].isDigit())
            return {};
        QStringList texts;
        for (const QString& line : Last)
            texts << (line.size() > 4 ? line.left(3) + u' ' + line.mid(4).trimmed() : line);
        // A reply of several lines repeats its code: one code, then the text.
        QString joined = texts.first();
        for (qsizetype i = 1; i < texts.size(); ++i)
            joined += u' ' + texts[i].mid(4);
        return joined.trimmed();
    }

private:
    bool FInReply = false;
};

int DebugCallback(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    if (type == CURLINFO_HEADER_IN)
        static_cast<TServerReplies*>(user)->Add(data, size);
    else if (type == CURLINFO_HEADER_OUT)
        static_cast<TServerReplies*>(user)->Sent(data, size);
    return 0;
}

// The owned handles of one transfer.
struct TCurlTransfer {
    CURL* Curl = nullptr;
    curl_mime* Mime = nullptr;
    curl_slist* Recipients = nullptr;
    curl_slist* Headers = nullptr;
    ~TCurlTransfer()
    {
        if (Mime)
            curl_mime_free(Mime);
        if (Recipients)
            curl_slist_free_all(Recipients);
        if (Headers)
            curl_slist_free_all(Headers);
        if (Curl)
            curl_easy_cleanup(Curl);
    }
};

// Everything libcurl reads, kept alive (and in the encodings it wants)
// until the transfer ends.
struct TPreparedMail {
    QByteArray Url;
    QByteArray User;
    QByteArray Password;
    QByteArray From;
    std::vector<QByteArray> Recipients;
    std::vector<QByteArray> Headers;
    QByteArray Body;
    struct TFile {
        QByteArray Path;
        QByteArray Name;
        QByteArray Type;
    };
    std::vector<TFile> Files;
    TSmtpSecurity Security = TSmtpSecurity::StartTLS;
};

QString Perform(const TPreparedMail& mail)
{
    TCurlTransfer t;
    t.Curl = curl_easy_init();
    if (!t.Curl)
        return u"The mail library could not be started."_s;
    char errors[CURL_ERROR_SIZE] = {};
    TServerReplies replies;
    CURL* c = t.Curl;
    curl_easy_setopt(c, CURLOPT_URL, mail.Url.constData());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errors);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
    // A large return on a slow line takes its time; a line that carries
    // nothing for two minutes is dead.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 120L);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, DebugCallback);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &replies);
    // A password never crosses the line in the clear: STARTTLS is required,
    // not merely tried.
    if (mail.Security == TSmtpSecurity::StartTLS)
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    if (!mail.User.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, mail.User.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, mail.Password.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, mail.From.constData());
    for (const QByteArray& recipient : mail.Recipients)
        t.Recipients = curl_slist_append(t.Recipients, recipient.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, t.Recipients);
    for (const QByteArray& header : mail.Headers)
        t.Headers = curl_slist_append(t.Headers, header.constData());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, t.Headers);

    t.Mime = curl_mime_init(c);
    curl_mimepart* text = curl_mime_addpart(t.Mime);
    curl_mime_data(text, mail.Body.constData(), size_t(mail.Body.size()));
    curl_mime_type(text, "text/plain; charset=utf-8");
    curl_mime_encoder(text, "quoted-printable");
    for (const TPreparedMail::TFile& file : mail.Files) {
        curl_mimepart* part = curl_mime_addpart(t.Mime);
        if (curl_mime_filedata(part, file.Path.constData()) != CURLE_OK)
            return u"The attachment %1 cannot be read."_s.arg(QString::fromLocal8Bit(file.Path));
        curl_mime_filename(part, file.Name.constData());
        curl_mime_type(part, file.Type.constData());
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, t.Mime);

    const CURLcode result = curl_easy_perform(c);
    if (result == CURLE_OK)
        return {};
    if (const QString refusal = replies.Refusal(); !refusal.isEmpty())
        return refusal;
    const QString detail = QString::fromUtf8(errors).trimmed();
    return detail.isEmpty() ? QString::fromUtf8(curl_easy_strerror(result)) : detail;
}

}  // namespace

int TEMailSettings::DefaultPort(TSmtpSecurity security)
{
    switch (security) {
    case TSmtpSecurity::None:
        return 25;
    case TSmtpSecurity::SSL:
        return 465;
    case TSmtpSecurity::StartTLS:
        break;
    }
    return 587;
}

TPARVENEMail::TPARVENEMail(QString iniFile) : FIniFile(std::move(iniFile))
{
    ConfirmClearPassword = [](const QString& question) { return TaxApi && TaxApi->Confirm && TaxApi->Confirm(question); };
    Load();
}

bool TPARVENEMail::HasServer() const
{
    return !Settings.Host.trimmed().isEmpty() && ValidEMailAddress(Settings.FromAddress);
}

QString TPARVENEMail::CheckSettings() const
{
    if (Settings.Host.trimmed().isEmpty())
        return u"Enter the mail server's name (as smtp.example.com)."_s;
    if (Settings.Host.trimmed().contains(u' ') || Settings.Host.contains(u'/'))
        return u"The mail server's name \"%1\" is not a server name (as smtp.example.com)."_s.arg(Settings.Host.trimmed());
    if (Settings.Port < 1 || Settings.Port > 65535)
        return u"The mail server's port must be from 1 to 65535."_s;
    if (!ValidEMailAddress(Settings.FromAddress))
        return u"The sender's e-mail address \"%1\" is not valid."_s.arg(Settings.FromAddress.trimmed());
    return {};
}

void TPARVENEMail::Load()
{
    Settings = TEMailSettings();
    if (FIniFile.isEmpty() || !QFileInfo(FIniFile).isFile())
        return;
    QSettings ini(FIniFile, PlainIniFormat());
    ini.beginGroup(Group());
    Settings.Host = IniText(ini, u"SmtpHost"_s);
    Settings.Security = SecurityOf(IniText(ini, u"Security"_s));
    bool ok = false;
    const int port = IniText(ini, u"Port"_s).toInt(&ok);
    Settings.Port = ok && port > 0 && port <= 65535 ? port : TEMailSettings::DefaultPort(Settings.Security);
    Settings.User = IniText(ini, u"User"_s);
    Settings.FromAddress = IniText(ini, u"FromAddress"_s);
    Settings.FromName = IniText(ini, u"FromName"_s);
    Settings.DeleteAfterMailing = IniFlag(ini, u"DeleteAfterMailing"_s, false);
    ini.endGroup();
    // A password may begin or end with a blank: it is read as it was kept.
    Settings.Password = TSecretStore(FIniFile).TakeFromSettings(FIniFile, PasswordKey());
}

void TPARVENEMail::Save() const
{
    if (FIniFile.isEmpty())
        throw Exception(u"There is no settings file to keep the e-mail settings in."_s);
    QDir().mkpath(QFileInfo(FIniFile).absolutePath());
    // The password and the rest change together: a settings file the disk
    // has no room for puts the secrets file back as it was, so the server
    // is never asked with the old user and the new password. The secrets
    // file goes first as the smaller: putting it back fits where it did.
    const TSecretStore secrets(FIniFile);
    const std::optional<QByteArray> oldSecrets = secrets.Kept();
    secrets.SetValue(PasswordKey(), Settings.Password);
    try {
        SaveSettingsFile();
    } catch (const Exception& notSaved) {
        try {
            secrets.PutBack(oldSecrets);
        } catch (const Exception& notPutBack) {
            LogData(u"E-mail settings: the password could not be put back: "_s + notPutBack.Message());
            throw Exception(notSaved.Message() + u" The new password is kept all the same, as it could not be put "
                                                 u"back: "_s + notPutBack.Message());
        }
        throw Exception(notSaved.Message() + u" None of the e-mail settings was changed, the password included."_s);
    }
}

void TPARVENEMail::SaveSettingsFile() const
{
    TIniFile ini(FIniFile, SettingsFileWhat);
    ini.beginGroup(Group());
    ini.setValue(u"SmtpHost"_s, Settings.Host.trimmed());
    ini.setValue(u"Port"_s, QString::number(Settings.Port));
    ini.setValue(u"Security"_s, SecurityText(Settings.Security));
    ini.setValue(u"User"_s, Settings.User.trimmed());
    ini.remove(u"Password"_s);
    ini.setValue(u"FromAddress"_s, Settings.FromAddress.trimmed());
    ini.setValue(u"FromName"_s, Settings.FromName.trimmed());
    ini.setValue(u"DeleteAfterMailing"_s, Settings.DeleteAfterMailing ? u"Y"_s : u"N"_s);
    ini.endGroup();
    ini.Save();
}

QString TPARVENEMail::Send(const TEMailMessage& message) const
{
    if (const QString problem = CheckSettings(); !problem.isEmpty())
        return u"The e-mail settings are not complete: "_s + problem;
    const QString to = message.To.trimmed();
    if (!ValidEMailAddress(to))
        return u"\"%1\" is not a valid e-mail address."_s.arg(to);
    QStringList cc;
    for (const QString& address : message.Cc) {
        if (!ValidEMailAddress(address))
            return u"\"%1\" is not a valid e-mail address."_s.arg(address.trimmed());
        if (address.trimmed().compare(to, Qt::CaseInsensitive) != 0 && !cc.contains(address.trimmed(), Qt::CaseInsensitive))
            cc << address.trimmed();
    }

    // Over a connection that is not encrypted anyone on the way reads the
    // login (AUTH PLAIN is the password in base64).
    if (Settings.Security == TSmtpSecurity::None && !Settings.User.trimmed().isEmpty()) {
        const QString question =
            u"The mail server %1 is set up with Security \"None\": the connection is not encrypted, so the user "
            u"name and password would cross the network where anyone on the way can read them.\n\nSend the "
            u"password without encryption all the same?"_s.arg(Settings.Host.trimmed());
        if (!ConfirmClearPassword || !ConfirmClearPassword(question)) {
            LogData(u"E-mail to "_s + to + u" not sent: the password would go out unencrypted"_s);
            return u"The mail server's connection is not encrypted (Security \"None\"), so the password would "
                   u"cross the network in the clear. Choose STARTTLS or SSL in E-mail Settings, or confirm sending "
                   u"it unencrypted."_s;
        }
        LogData(u"E-mail: the preparer chose to send the password to %1 unencrypted"_s.arg(Settings.Host.trimmed()));
    }

    TPreparedMail mail;
    for (const QString& path : message.Attachments) {
        const QFileInfo info(path);
        if (!info.isFile())
            return u"The attachment %1 does not exist."_s.arg(QDir::toNativeSeparators(path));
        const bool pdf = info.suffix().compare(u"pdf"_s, Qt::CaseInsensitive) == 0;
        mail.Files.push_back({QFile::encodeName(info.absoluteFilePath()), info.fileName().toUtf8(),
                              pdf ? QByteArray("application/pdf") : QByteArray("application/octet-stream")});
    }

    const QString host = Settings.Host.trimmed();
    const QString scheme = Settings.Security == TSmtpSecurity::SSL ? u"smtps"_s : u"smtp"_s;
    // A name with a colon is an IPv6 address: bracketed in a URL.
    const QString shownHost = host.contains(u':') ? u'[' + host + u']' : host;
    mail.Url = (scheme + u"://"_s + shownHost + u':' + QString::number(Settings.Port)).toUtf8();
    mail.Security = Settings.Security;
    mail.User = Settings.User.trimmed().toUtf8();
    mail.Password = Settings.Password.toUtf8();
    const QString from = Settings.FromAddress.trimmed();
    mail.From = (u'<' + from + u'>').toUtf8();
    mail.Recipients.push_back((u'<' + to + u'>').toUtf8());
    for (const QString& address : cc)
        mail.Recipients.push_back((u'<' + address + u'>').toUtf8());

    const QString domain = from.mid(from.indexOf(u'@') + 1);
    mail.Headers.push_back((u"Date: "_s + QDateTime::currentDateTime().toString(Qt::RFC2822Date)).toUtf8());
    mail.Headers.push_back((u"From: "_s + Mailbox(Settings.FromName, from)).toUtf8());
    mail.Headers.push_back((u"To: "_s + to).toUtf8());
    if (!cc.isEmpty())
        mail.Headers.push_back((u"Cc: "_s + cc.join(u", "_s)).toUtf8());
    mail.Headers.push_back((u"Subject: "_s + EncodedText(message.Subject)).toUtf8());
    mail.Headers.push_back(
        (u"Message-ID: <"_s + QUuid::createUuid().toString(QUuid::WithoutBraces) + u'@' + domain + u'>').toUtf8());
    mail.Body = MailLines(message.Body);

    InitCurl();
    QString reason;
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread()) {
        reason = Perform(mail);
    } else {
        // The transfer runs beside the event loop: the windows repaint while
        // it takes its time, and the preparer's clicks wait until it is done.
        QEventLoop wait;
        std::unique_ptr<QThread> worker(QThread::create([&mail, &reason] { reason = Perform(mail); }));
        QObject::connect(worker.get(), &QThread::finished, &wait, &QEventLoop::quit);
        worker->start();
        if (!worker->isFinished())
            wait.exec(QEventLoop::ExcludeUserInputEvents);
        worker->wait();
    }
    if (reason.isEmpty())
        LogData(u"E-mail sent to "_s + to + (cc.isEmpty() ? QString() : u", "_s + cc.join(u", "_s)));
    else
        LogData(u"E-mail to "_s + to + u" not sent: "_s + reason);
    return reason;
}
