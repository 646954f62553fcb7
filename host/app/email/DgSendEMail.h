#pragma once
// The host's dialog that e-mails files to a client: the address, further
// recipients the caller suggests (each with a label saying who it is), the
// subject, the message, the files and "Delete PDF(s) after emailing".
//
// Send goes through the firm's mail server (TPARVENEMail); only after the
// server accepted the message is it written to the client's e-mail log and
// are the files deleted when asked. Where no server is set up, "Open in my
// mail program" hands everything to the preparer's own mail program
// (xdg-email); the host cannot know whether it was sent then, so nothing is
// logged and nothing deleted. The e-mail settings are a button away.

#include "host/runtime/forms/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class TPrmFile;

// A file sent: its path, what it is ("FD 990"), the return year and the
// e-mail log's identifier of the return ("FD990"; none: not logged).
struct TEMailAttachment {
    QString Path;
    QString Description;
    QString Year;
    QString LogID;
    // "Delete PDF(s) after emailing" removes it: the files the caller made
    // for the message, not those the preparer added from elsewhere.
    bool Deletable = true;
};

struct TEMailRecipient {
    QString Label;  // "Signing officer's email"
    QString Address;
};

// What the send dialog is opened with, for one client record.
class TPARVENEMailData {
public:
    TPARVENEMailData() = default;
    // The client's address and name; the log goes into its permanent file.
    explicit TPARVENEMailData(const TPrmFile& client);

    QString ClientFile;
    QString ClientName;
    QString EMail;
    QString Subject;
    QString Body;
    bool DeleteAfterSending = false;
    // Where further files are picked from, and which.
    QString PDFFolder;
    QString FileFilter = QStringLiteral("*.pdf");
    QList<TEMailAttachment> Attachments;
    QList<TEMailRecipient> FurtherRecipients;

    void AddAttachment(const QString& path, const QString& description, const QString& year,
                       const QString& logID = {});
    void AddRecipient(const QString& label, const QString& address);
};

class TFmDgSendEMail : public TQoDialog {
public:
    // iniFile: the settings file of the e-mail settings; empty: the
    // application object's preparers' settings file.
    explicit TFmDgSendEMail(const TPARVENEMailData& data, QWidget* parent = nullptr, const QString& iniFile = {});
    ~TFmDgSendEMail() override;

    void QoDialogShow() override;

    // Checks the entries, sends, logs and deletes as asked, and closes with
    // OK. Answers whether the message went; when not, the preparer was told
    // why and the dialog stays open.
    bool bbSendClick();
    // The preparer's own mail program with the message; closes with Cancel
    // (nothing is known to be sent). Answers whether the program started.
    bool bbMailProgramClick();
    void bbSettingsClick();
    void bbAddClick();
    void bbRemoveClick();

    // What the dialog holds now.
    TPARVENEMailData Data() const;
    // The further recipients ticked to receive a copy.
    QStringList CheckedRecipients() const;
    // The server's or the check's reason of the last refused Send.
    const QString& LastError() const { return FLastError; }

    // Starts a program and answers whether it started; tests replace it.
    using TStartProgram = std::function<bool(const QString& program, const QStringList& arguments)>;
    static TStartProgram SetStartProgram(TStartProgram start);
    // The xdg-email arguments of a message.
    static QStringList MailProgramArguments(const QString& to, const QStringList& cc, const QString& subject,
                                            const QString& body, const QStringList& attachments);

    QLineEdit* edTo = nullptr;
    QList<QCheckBox*> cbRecipients;
    QLineEdit* edSubject = nullptr;
    QPlainTextEdit* meBody = nullptr;
    QListWidget* lsAttachments = nullptr;
    QCheckBox* cbDelete = nullptr;
    QLabel* lbServer = nullptr;
    QPushButton* bbSend = nullptr;
    QPushButton* bbMailProgram = nullptr;
    QPushButton* bbSettings = nullptr;
    QPushButton* bbAdd = nullptr;
    QPushButton* bbRemove = nullptr;
    QPushButton* bbCancel = nullptr;

private:
    void ShowServer();
    void FillAttachments();
    // What keeps the message from going: "" when nothing; the field gets
    // the focus.
    QString CheckEntries();

    TPARVENEMailData FData;
    QString FIniFile;
    QString FLastError;
};
