/*
 * A small SMTP server for tests, listening on the loopback address and answering from the
 * application's event loop. Each connection gets a session of its own: Read cuts the incoming
 * bytes at CRLF, records every command line in Commands and answers it. Between DATA and a lone
 * dot it gathers the message, undoing dot-stuffing, and then adds it to Accepted. A refusal set by
 * Refuse replaces that step's answer for every later connection until Refuse is called again.
 * TReceivedMail keeps the raw message; Header and Parts parse it anew on each call.
 */
#include "host/app/email/SmtpServer_fixture.h"

#include "host/runtime/forms/TestApplication_fixture.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpSocket>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Headers of a block of lines (up to the first empty line), folded lines
// joined; names in lower case.
QMap<QString, QString> ParseHeaders(const QByteArray& block)
{
    QMap<QString, QString> headers;
    QString last;
    for (const QByteArray& raw : block.split('\n')) {
        const QString line = QString::fromUtf8(raw).remove(u'\r');
        if (line.isEmpty())
            continue;
        // A line starting with a blank or tab continues the header before it, joined with one
        // space.
        if ((line.startsWith(u' ') || line.startsWith(u'\t')) && !last.isEmpty()) {
            headers[last] += u' ' + line.trimmed();
            continue;
        }
        const qsizetype colon = line.indexOf(u':');
        // Lines with no colon, or starting with one, are skipped; a header that appears twice
        // keeps its last value.
        if (colon <= 0)
            continue;
        last = line.left(colon).trimmed().toLower();
        headers[last] = line.mid(colon + 1).trimmed();
    }
    return headers;
}

// Splits a message or part at its first empty line.
std::pair<QByteArray, QByteArray> SplitHead(const QByteArray& data)
{
    // A CRLF blank line is looked for before a bare-LF one. For "A: b\r\n\r\nbody" the head is "A:
    // b" and the body "body"; with neither, all of it is head.
    qsizetype at = data.indexOf("\r\n\r\n");
    if (at >= 0)
        return {data.left(at), data.mid(at + 4)};
    at = data.indexOf("\n\n");
    if (at >= 0)
        return {data.left(at), data.mid(at + 2)};
    return {data, {}};
}

QByteArray DecodeQuotedPrintable(const QByteArray& text)
{
    QByteArray out;
    // "=41" gives one byte 0x41; "=" before a line break is a soft break and is dropped. A pair
    // that yields no byte adds nothing but is still skipped.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '=') {
            out += c;
            continue;
        }
        if (text.mid(i + 1, 2) == "\r\n") {
            i += 2;  // a soft line break
        } else if (i + 1 < text.size() && text[i + 1] == '\n') {
            i += 1;
        } else {
            const QByteArray byte = QByteArray::fromHex(text.mid(i + 1, 2));
            if (!byte.isEmpty())
                out += byte[0];
            i += 2;
        }
    }
    return out;
}

QByteArray Decode(const QMap<QString, QString>& headers, const QByteArray& body)
{
    // Any other encoding, or none, leaves the body as it came.
    const QString encoding = headers.value(u"content-transfer-encoding"_s).toLower();
    if (encoding == u"base64")
        return QByteArray::fromBase64(body);
    if (encoding == u"quoted-printable")
        return DecodeQuotedPrintable(body);
    return body;
}

QString Parameter(const QString& header, const QString& name)
{
    // The value is either quoted, which allows spaces as in filename="Food Bank FD990 2024.pdf",
    // or runs up to a semicolon or blank.
    const QRegularExpression pattern(name + u"\\s*=\\s*(\"([^\"]*)\"|([^;\\s]+))"_s,
                                     QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(header);
    if (!match.hasMatch())
        return {};
    return match.captured(2).isEmpty() ? match.captured(3) : match.captured(2);
}

QString Address(const QString& argument)
{
    const qsizetype open = argument.indexOf(u'<');
    const qsizetype close = argument.indexOf(u'>');
    if (open >= 0 && close > open)
        return argument.mid(open + 1, close - open - 1);
    return argument.trimmed();
}

}  // namespace

QString TReceivedMail::TPart::FileName() const
{
    return Parameter(Headers.value(u"content-disposition"_s), u"filename"_s);
}

QString TReceivedMail::Header(const QString& name) const
{
    return ParseHeaders(SplitHead(Data).first).value(name.toLower());
}

QList<TReceivedMail::TPart> TReceivedMail::Parts() const
{
    const auto [head, body] = SplitHead(Data);
    const QMap<QString, QString> headers = ParseHeaders(head);
    const QString boundary = Parameter(headers.value(u"content-type"_s), u"boundary"_s);
    // A message without a boundary is one part: its headers and its decoded body.
    if (boundary.isEmpty())
        return {TPart{headers, Decode(headers, body)}};
    QList<TPart> parts;
    // The closing marker ends with "--" and sets inPart false, so text after it is ignored, as is
    // text before the first marker.
    const QByteArray marker = "--" + boundary.toUtf8();
    const QList<QByteArray> pieces = body.split('\n');
    QByteArray current;
    bool inPart = false;
    const auto finish = [&] {
        if (!inPart)
            return;
        // The line break before a boundary belongs to the boundary.
        if (current.endsWith("\r\n"))
            current.chop(2);
        else if (current.endsWith('\n'))
            current.chop(1);
        const auto [partHead, partBody] = SplitHead(current);
        const QMap<QString, QString> partHeaders = ParseHeaders(partHead);
        parts << TPart{partHeaders, Decode(partHeaders, partBody)};
    };
    for (const QByteArray& raw : pieces) {
        // Markers are compared without the CR, but the part keeps its raw bytes, so CRLF line ends
        // survive into the body.
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        if (line == marker || line == marker + "--") {
            finish();
            current.clear();
            inPart = line == marker;
            continue;
        }
        if (inPart)
            current += raw + '\n';
    }
    return parts;
}

// Buffer keeps bytes not yet ended by CRLF; InData is true from DATA's 354 reply until the lone
// dot.
struct TSmtpServer::TSession {
    QByteArray Buffer;
    bool InData = false;
    TReceivedMail Mail;
};

TSmtpServer::TSmtpServer()
{
    // The server answers from the application's event loop: made first.
    TestApplication();
    QObject::connect(&FServer, &QTcpServer::newConnection, this, [this] { NewConnection(); });
    // Port 0 lets the system pick a free port on the loopback address.
    FServer.listen(QHostAddress::LocalHost, 0);
}

TSmtpServer::~TSmtpServer() = default;

void TSmtpServer::Refuse(TStep step, const QByteArray& reply)
{
    FRefuseAt = step;
    FRefusal = reply;
}

void TSmtpServer::NewConnection()
{
    // Every pending connection is taken, not just the one that raised the signal.
    while (QTcpSocket* socket = FServer.nextPendingConnection()) {
        // The session lives as long as the connection's handler.
        auto session = std::make_shared<TSession>();
        // The socket is the connection's context, so the handler, and the session it holds, goes
        // when the socket is deleted after disconnecting.
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, session] { Read(socket, *session); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The 220 greeting goes first, as an SMTP client waits for it before EHLO.
        socket->write("220 localhost ESMTP test server\r\n");
    }
}

void TSmtpServer::Read(QTcpSocket* socket, TSession& state)
{
    TSession* session = &state;
    session->Buffer += socket->readAll();
    qsizetype end;
    // Only whole CRLF lines are handled; the rest waits in Buffer for the next readyRead.
    while ((end = session->Buffer.indexOf("\r\n")) >= 0) {
        const QByteArray line = session->Buffer.left(end);
        session->Buffer.remove(0, end + 2);
        // Message lines are not recorded in Commands.
        if (session->InData) {
            if (line == ".") {
                session->InData = false;
                // A refusal at the end of data drops the gathered mail; either way the session
                // starts a fresh one.
                if (FRefuseAt == AtEndOfData) {
                    socket->write(FRefusal + "\r\n");
                } else {
                    Accepted << session->Mail;
                    socket->write("250 2.0.0 Ok: queued\r\n");
                }
                session->Mail = TReceivedMail();
                continue;
            }
            // A line that begins with a dot was sent with one more.
            session->Mail.Data += (line.startsWith('.') ? line.mid(1) : line) + "\r\n";
            continue;
        }
        const QString command = QString::fromUtf8(line);
        // Every command line is recorded, AUTH included, so tests can check what the client sent.
        Commands << command;
        const QString verb = command.section(u' ', 0, 0).toUpper();
        // At the refused step the configured reply is written instead of the usual success.
        const auto refused = [&](TStep step) {
            if (FRefuseAt != step)
                return false;
            socket->write(FRefusal + "\r\n");
            return true;
        };
        if (verb == u"EHLO") {
            // SIZE and 8BITMIME are offered, but neither STARTTLS nor AUTH.
            socket->write("250-localhost\r\n250-SIZE 52428800\r\n250 8BITMIME\r\n");
        } else if (verb == u"HELO") {
            socket->write("250 localhost\r\n");
        } else if (verb == u"MAIL") {
            if (!refused(AtMailFrom)) {
                // MAIL starts a new mail, so recipients of an earlier transaction do not carry
                // over.
                session->Mail = TReceivedMail();
                session->Mail.From = Address(command.section(u':', 1));
                socket->write("250 2.1.0 Ok\r\n");
            }
        } else if (verb == u"RCPT") {
            if (!refused(AtRcptTo)) {
                session->Mail.Recipients << Address(command.section(u':', 1));
                socket->write("250 2.1.5 Ok\r\n");
            }
        } else if (verb == u"DATA") {
            if (!refused(AtData)) {
                session->InData = true;
                socket->write("354 End data with <CR><LF>.<CR><LF>\r\n");
            }
        } else if (verb == u"RSET" || verb == u"NOOP") {
            socket->write("250 2.0.0 Ok\r\n");
        } else if (verb == u"QUIT") {
            socket->write("221 2.0.0 Bye\r\n");
            // Returning after QUIT leaves any remaining buffered bytes unread.
            socket->disconnectFromHost();
            return;
        } else {
            // AUTH and STARTTLS end up here as well and get 502.
            socket->write("502 5.5.2 Error: command not recognized\r\n");
        }
    }
}
