#pragma once
// A mail server of the tests' own on the loopback address: it speaks as much
// SMTP as a client needs (EHLO, HELO, MAIL FROM, RCPT TO, DATA, RSET, NOOP,
// QUIT), keeps every message it accepted and can be told to refuse one
// step with a reply of the test's choosing. It lives in the thread that
// makes it; the sender pumps that thread's events while it waits.
//
// TReceivedMail takes a received message apart: headers, the MIME parts
// with their bodies decoded (base64, quoted-printable).

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

struct TReceivedMail {
    QString From;           // the MAIL FROM address
    QStringList Recipients; // the RCPT TO addresses
    QByteArray Data;        // the message as received, dots unstuffed

    struct TPart {
        QMap<QString, QString> Headers;  // names in lower case
        QByteArray Body;                 // decoded
        QString FileName() const;
    };
    // A header of the message (name without regard to case), "" when none.
    QString Header(const QString& name) const;
    // The parts of a multipart message; the whole body as one part otherwise.
    QList<TPart> Parts() const;
};

class TSmtpServer : public QObject {
public:
    enum TStep { Never, AtMailFrom, AtRcptTo, AtData, AtEndOfData };

    TSmtpServer();
    ~TSmtpServer() override;

    quint16 Port() const { return FServer.serverPort(); }

    // Refuses the step with this reply ("550 5.1.1 No such user here").
    void Refuse(TStep step, const QByteArray& reply);

    QList<TReceivedMail> Accepted;
    // Every command received, as sent.
    QStringList Commands;

private:
    struct TSession;
    void NewConnection();
    void Read(QTcpSocket* socket, TSession& session);

    QTcpServer FServer;
    TStep FRefuseAt = Never;
    QByteArray FRefusal;
};
