#include "host/app/email/DgSendEMail.h"

#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/app/email/DgEMailSettings.h"
#include "host/app/email/EMail.h"
#include "host/runtime/util/Exceptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

TFmDgSendEMail::TStartProgram& StartProgram()
{
    static TFmDgSendEMail::TStartProgram start;
    return start;
}

bool StartDetached(const QString& program, const QStringList& arguments)
{
    if (const TFmDgSendEMail::TStartProgram& start = StartProgram())
        return start(program, arguments);
    return QProcess::startDetached(program, arguments);
}

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

// ------------------------------------------------------------ TPARVENEMailData

TPARVENEMailData::TPARVENEMailData(const TPrmFile& client)
    : ClientFile(client.ClientFile), ClientName(client.GetTpFullName()), EMail(client.EMail.trimmed())
{
}

void TPARVENEMailData::AddAttachment(const QString& path, const QString& description, const QString& year,
                                     const QString& logID)
{
    Attachments << TEMailAttachment{path, description, year, logID, true};
}

void TPARVENEMailData::AddRecipient(const QString& label, const QString& address)
{
    FurtherRecipients << TEMailRecipient{label, address.trimmed()};
}

// ------------------------------------------------------------ TFmDgSendEMail

TFmDgSendEMail::TStartProgram TFmDgSendEMail::SetStartProgram(TStartProgram start)
{
    TStartProgram previous = std::move(StartProgram());
    StartProgram() = std::move(start);
    return previous;
}

QStringList TFmDgSendEMail::MailProgramArguments(const QString& to, const QStringList& cc, const QString& subject,
                                                 const QString& body, const QStringList& attachments)
{
    QStringList arguments{u"--utf8"_s};
    for (const QString& address : cc)
        arguments << u"--cc"_s << address;
    arguments << u"--subject"_s << subject << u"--body"_s << body;
    for (const QString& path : attachments)
        arguments << u"--attach"_s << QFileInfo(path).absoluteFilePath();
    if (!to.trimmed().isEmpty())
        arguments << to.trimmed();
    return arguments;
}

TFmDgSendEMail::TFmDgSendEMail(const TPARVENEMailData& data, QWidget* parent, const QString& iniFile)
    : TQoDialog(parent), FData(data), FIniFile(iniFile)
{
    if (FIniFile.isEmpty() && TaxApi)
        FIniFile = TaxApi->GetPreparerIniFile();
    setObjectName(u"TFmDgSendEMail"_s);
    setWindowTitle(u"Send E-mail"_s);

    edTo = new QLineEdit(this);
    edTo->setObjectName(u"edTo"_s);
    edTo->setText(FData.EMail);
    edTo->setMinimumWidth(edTo->fontMetrics().averageCharWidth() * 50);
    edSubject = new QLineEdit(this);
    edSubject->setObjectName(u"edSubject"_s);
    edSubject->setText(FData.Subject);
    meBody = new QPlainTextEdit(this);
    meBody->setObjectName(u"meBody"_s);
    meBody->setPlainText(FData.Body);
    meBody->setTabChangesFocus(true);
    lsAttachments = new QListWidget(this);
    lsAttachments->setObjectName(u"lsAttachments"_s);
    lsAttachments->setMaximumHeight(lsAttachments->fontMetrics().height() * 6);
    cbDelete = new QCheckBox(u"Delete PDF(s) after emailing"_s, this);
    cbDelete->setObjectName(u"cbDelete"_s);
    cbDelete->setChecked(FData.DeleteAfterSending);
    lbServer = new QLabel(this);
    lbServer->setObjectName(u"lbServer"_s);
    lbServer->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(u"&To:"_s, edTo);
    for (int i = 0; i < FData.FurtherRecipients.size(); ++i) {
        const TEMailRecipient& recipient = FData.FurtherRecipients[i];
        auto* box = new QCheckBox(recipient.Label + u": "_s + recipient.Address, this);
        box->setObjectName(u"cbRecipient%1"_s.arg(i + 1));
        box->setChecked(true);
        cbRecipients << box;
        form->addRow(i == 0 ? u"Copy to:"_s : QString(), box);
    }
    form->addRow(u"&Subject:"_s, edSubject);
    form->addRow(u"&Message:"_s, meBody);

    bbAdd = new QPushButton(u"&Add..."_s, this);
    bbAdd->setObjectName(u"bbAdd"_s);
    bbRemove = new QPushButton(u"&Remove"_s, this);
    bbRemove->setObjectName(u"bbRemove"_s);
    auto* fileButtons = new QVBoxLayout;
    fileButtons->addWidget(bbAdd);
    fileButtons->addWidget(bbRemove);
    fileButtons->addStretch();
    auto* files = new QHBoxLayout;
    files->addWidget(lsAttachments, 1);
    files->addLayout(fileButtons);
    form->addRow(u"Attachments:"_s, files);
    form->addRow(QString(), cbDelete);

    bbSend = new QPushButton(u"Send"_s, this);
    bbSend->setObjectName(u"bbSend"_s);
    bbMailProgram = new QPushButton(u"Open in my mail program"_s, this);
    bbMailProgram->setObjectName(u"bbMailProgram"_s);
    bbSettings = new QPushButton(u"E-mail Settings..."_s, this);
    bbSettings->setObjectName(u"bbSettings"_s);
    bbCancel = new QPushButton(u"Cancel"_s, this);
    bbCancel->setObjectName(u"bbCancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bbSettings);
    buttons->addStretch();
    buttons->addWidget(bbSend);
    buttons->addWidget(bbMailProgram);
    buttons->addWidget(bbCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lbServer);
    layout->addLayout(buttons);

    connect(bbSend, &QPushButton::clicked, this, [this] { bbSendClick(); });
    connect(bbMailProgram, &QPushButton::clicked, this, [this] { bbMailProgramClick(); });
    connect(bbSettings, &QPushButton::clicked, this, [this] { bbSettingsClick(); });
    connect(bbAdd, &QPushButton::clicked, this, [this] { bbAddClick(); });
    connect(bbRemove, &QPushButton::clicked, this, [this] { bbRemoveClick(); });
    connect(bbCancel, &QPushButton::clicked, this, [this] { CancelClick(); });

    FillAttachments();
    ShowServer();
}

TFmDgSendEMail::~TFmDgSendEMail() = default;

void TFmDgSendEMail::QoDialogShow()
{
    ShowServer();
    (edTo->text().trimmed().isEmpty() ? static_cast<QWidget*>(edTo) : static_cast<QWidget*>(edSubject))->setFocus();
}

void TFmDgSendEMail::FillAttachments()
{
    lsAttachments->clear();
    for (const TEMailAttachment& attachment : FData.Attachments) {
        auto* item = new QListWidgetItem(QFileInfo(attachment.Path).fileName(), lsAttachments);
        item->setToolTip(Native(attachment.Path));
    }
    bbRemove->setEnabled(!FData.Attachments.isEmpty());
}

void TFmDgSendEMail::ShowServer()
{
    const TPARVENEMail mail(FIniFile);
    const bool server = mail.HasServer();
    bbSend->setEnabled(server);
    bbSend->setDefault(server);
    bbMailProgram->setVisible(!server);
    if (server) {
        lbServer->setText(u"Sent through %1 from %2."_s.arg(mail.Settings.Host, mail.Settings.FromAddress));
    } else {
        lbServer->setText(u"No mail server is set up (E-mail Settings). \"Open in my mail program\" hands "
                          "the message to your own mail program."_s);
    }
}

TPARVENEMailData TFmDgSendEMail::Data() const
{
    TPARVENEMailData data = FData;
    data.EMail = edTo->text().trimmed();
    data.Subject = edSubject->text();
    data.Body = meBody->toPlainText();
    data.DeleteAfterSending = cbDelete->isChecked();
    return data;
}

QStringList TFmDgSendEMail::CheckedRecipients() const
{
    QStringList addresses;
    for (int i = 0; i < cbRecipients.size(); ++i)
        if (cbRecipients[i]->isChecked())
            addresses << FData.FurtherRecipients[i].Address;
    return addresses;
}

QString TFmDgSendEMail::CheckEntries()
{
    const QString to = edTo->text().trimmed();
    if (to.isEmpty()) {
        edTo->setFocus();
        return u"Enter the address to send to in \"To\"."_s;
    }
    if (!ValidEMailAddress(to)) {
        edTo->setFocus();
        return u"The address in \"To\", \"%1\", is not a valid e-mail address."_s.arg(to);
    }
    for (int i = 0; i < cbRecipients.size(); ++i) {
        const TEMailRecipient& recipient = FData.FurtherRecipients[i];
        if (cbRecipients[i]->isChecked() && !ValidEMailAddress(recipient.Address)) {
            cbRecipients[i]->setFocus();
            return u"The address of \"%1\", \"%2\", is not a valid e-mail address."_s.arg(recipient.Label,
                                                                                          recipient.Address);
        }
    }
    // A message without the return it announces is worse than none.
    for (const TEMailAttachment& attachment : FData.Attachments) {
        if (!QFileInfo(attachment.Path).isFile()) {
            lsAttachments->setFocus();
            return u"The attachment %1 does not exist. Nothing was sent."_s.arg(Native(attachment.Path));
        }
    }
    return {};
}

bool TFmDgSendEMail::bbSendClick()
{
    FLastError = CheckEntries();
    if (!FLastError.isEmpty()) {
        ShowWarning(FLastError);
        return false;
    }
    const TPARVENEMail mail(FIniFile);
    if (!mail.HasServer()) {
        FLastError = u"No mail server is set up. Enter it in E-mail Settings."_s;
        ShowWarning(FLastError);
        return false;
    }

    const TPARVENEMailData data = Data();
    TEMailMessage message;
    message.To = data.EMail;
    message.Cc = CheckedRecipients();
    message.Subject = data.Subject;
    message.Body = data.Body;
    for (const TEMailAttachment& attachment : data.Attachments)
        message.Attachments << attachment.Path;

    QString reason;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        reason = mail.Send(message);
    }
    if (!reason.isEmpty()) {
        FLastError = reason;
        ShowError(u"The message was not sent. %1"_s.arg(reason));
        return false;
    }

    // The server has it: from here on the message counts as sent, whatever
    // else goes wrong.
    if (!data.ClientFile.isEmpty()) {
        QList<TEMailLogRow> rows;
        const QString sent = TEMailLogRow::Now();
        for (const TEMailAttachment& attachment : data.Attachments) {
            if (attachment.LogID.isEmpty())
                continue;
            rows << TEMailLogRow{data.EMail, attachment.Year, attachment.LogID, QFileInfo(attachment.Path).fileName(),
                                 data.Subject.trimmed(), sent};
        }
        TPrmFile client;
        client.ClientFile = data.ClientFile;
        try {
            TDmPrm::AddEMailRecs(client, rows);
        } catch (const Exception& error) {
            ShowWarning(u"The message was sent, but it could not be noted in the client's e-mail log. "_s
                        + error.Message());
        }
    }
    if (data.DeleteAfterSending) {
        QStringList kept;
        for (const TEMailAttachment& attachment : data.Attachments)
            if (attachment.Deletable && !QFile::remove(attachment.Path) && QFileInfo::exists(attachment.Path))
                kept << Native(attachment.Path);
        if (!kept.isEmpty())
            ShowWarning(u"The message was sent, but these files could not be deleted:\n"_s + kept.join(u'\n'));
    }
    OkClick();
    return true;
}

bool TFmDgSendEMail::bbMailProgramClick()
{
    const QString to = edTo->text().trimmed();
    QString problem;
    if (!to.isEmpty() && !ValidEMailAddress(to)) {
        edTo->setFocus();
        problem = u"The address in \"To\", \"%1\", is not a valid e-mail address."_s.arg(to);
    }
    for (const TEMailAttachment& attachment : FData.Attachments)
        if (problem.isEmpty() && !QFileInfo(attachment.Path).isFile())
            problem = u"The attachment %1 does not exist."_s.arg(Native(attachment.Path));
    if (!problem.isEmpty()) {
        FLastError = problem;
        ShowWarning(problem);
        return false;
    }
    QStringList paths;
    for (const TEMailAttachment& attachment : FData.Attachments)
        paths << attachment.Path;
    const QStringList arguments
        = MailProgramArguments(to, CheckedRecipients(), edSubject->text(), meBody->toPlainText(), paths);
    if (!StartDetached(u"xdg-email"_s, arguments)) {
        FLastError = u"Your mail program could not be opened (xdg-email did not start). Set up a mail server "
                     "in E-mail Settings to send from here."_s;
        ShowError(FLastError);
        return false;
    }
    // The mail program reads the files when the preparer sends: they stay,
    // and the log cannot say whether the client got them.
    CancelClick();
    return true;
}

void TFmDgSendEMail::bbSettingsClick()
{
    TFmDgEMailSettings settings(FIniFile, this);
    settings.ShowModal();
    ShowServer();
}

void TFmDgSendEMail::bbAddClick()
{
    const QString folder = FData.PDFFolder.isEmpty() ? QDir::homePath() : FData.PDFFolder;
    const QString filter = FData.FileFilter.isEmpty() ? u"*.*"_s : FData.FileFilter;
    const QStringList paths = QFileDialog::getOpenFileNames(this, u"Attach Files"_s, folder,
                                                            u"Files (%1);;All files (*)"_s.arg(filter));
    for (const QString& path : paths) {
        // A file the preparer adds is theirs: never deleted after sending.
        FData.Attachments << TEMailAttachment{path, QFileInfo(path).fileName(), QString(), QString(), false};
    }
    FillAttachments();
}

void TFmDgSendEMail::bbRemoveClick()
{
    const int row = lsAttachments->currentRow();
    if (row < 0 || row >= FData.Attachments.size())
        return;
    FData.Attachments.removeAt(row);
    FillAttachments();
}
