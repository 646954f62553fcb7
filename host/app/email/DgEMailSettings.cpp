#include "host/app/email/DgEMailSettings.h"

#include "host/app/email/EMail.h"
#include "host/runtime/util/Exceptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFmDgEMailSettings::TFmDgEMailSettings(const QString& iniFile, QWidget* parent)
    : TQoDialog(parent), FIniFile(iniFile)
{
    setObjectName(u"TFmDgEMailSettings"_s);
    setWindowTitle(u"E-mail Settings"_s);

    const auto edit = [this](const QString& name) {
        auto* made = new QLineEdit(this);
        made->setObjectName(name);
        return made;
    };
    edHost = edit(u"edHost"_s);
    edHost->setPlaceholderText(u"smtp.example.com"_s);
    edHost->setMinimumWidth(edHost->fontMetrics().averageCharWidth() * 40);
    sePort = new QSpinBox(this);
    sePort->setObjectName(u"sePort"_s);
    sePort->setRange(1, 65535);
    cmSecurity = new QComboBox(this);
    cmSecurity->setObjectName(u"cmSecurity"_s);
    cmSecurity->addItem(u"None"_s, int(TSmtpSecurity::None));
    cmSecurity->addItem(u"STARTTLS"_s, int(TSmtpSecurity::StartTLS));
    cmSecurity->addItem(u"SSL/TLS"_s, int(TSmtpSecurity::SSL));
    edUser = edit(u"edUser"_s);
    edPassword = edit(u"edPassword"_s);
    edPassword->setEchoMode(QLineEdit::Password);
    edFromAddress = edit(u"edFromAddress"_s);
    edFromName = edit(u"edFromName"_s);
    cbDelete = new QCheckBox(u"Delete PDF(s) after emailing"_s, this);
    cbDelete->setObjectName(u"cbDelete"_s);

    auto* form = new QFormLayout;
    form->addRow(u"Mail &server:"_s, edHost);
    form->addRow(u"&Port:"_s, sePort);
    form->addRow(u"Se&curity:"_s, cmSecurity);
    form->addRow(u"&User name:"_s, edUser);
    form->addRow(u"Pass&word:"_s, edPassword);
    form->addRow(u"Sender's &e-mail address:"_s, edFromAddress);
    form->addRow(u"Sender's &name:"_s, edFromName);
    form->addRow(QString(), cbDelete);
    bbOK = new QPushButton(u"OK"_s, this);
    bbOK->setObjectName(u"bbOK"_s);
    bbOK->setDefault(true);
    bbCancel = new QPushButton(u"Cancel"_s, this);
    bbCancel->setObjectName(u"bbCancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bbOK);
    buttons->addWidget(bbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(bbOK, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(bbCancel, &QPushButton::clicked, this, [this] { CancelClick(); });

    const TPARVENEMail mail(FIniFile);
    const TEMailSettings& settings = mail.Settings;
    edHost->setText(settings.Host);
    sePort->setValue(settings.Port);
    cmSecurity->setCurrentIndex(cmSecurity->findData(int(settings.Security)));
    FSecurity = int(settings.Security);
    edUser->setText(settings.User);
    edPassword->setText(settings.Password);
    edFromAddress->setText(settings.FromAddress);
    edFromName->setText(settings.FromName);
    cbDelete->setChecked(settings.DeleteAfterMailing);
    connect(cmSecurity, &QComboBox::currentIndexChanged, this, [this] { SecurityChange(); });
}

void TFmDgEMailSettings::SecurityChange()
{
    // A port left at the usual one follows the protection; one the preparer
    // chose stays.
    const auto security = TSmtpSecurity(cmSecurity->currentData().toInt());
    if (sePort->value() == TEMailSettings::DefaultPort(TSmtpSecurity(FSecurity)))
        sePort->setValue(TEMailSettings::DefaultPort(security));
    FSecurity = int(security);
}

TEMailSettings TFmDgEMailSettings::Entered() const
{
    TEMailSettings settings;
    settings.Host = edHost->text().trimmed();
    settings.Port = sePort->value();
    settings.Security = TSmtpSecurity(cmSecurity->currentData().toInt());
    settings.User = edUser->text().trimmed();
    settings.Password = edPassword->text();
    settings.FromAddress = edFromAddress->text().trimmed();
    settings.FromName = edFromName->text().trimmed();
    settings.DeleteAfterMailing = cbDelete->isChecked();
    return settings;
}

void TFmDgEMailSettings::QoDialogCloseQuery(bool& canClose)
{
    canClose = true;
    if (ResultByte() != 2)
        return;
    TPARVENEMail mail(FIniFile);
    mail.Settings = Entered();
    // No server at all is a choice (the preparer's mail program is used); a
    // server without what sending needs is not.
    if (!mail.Settings.Host.isEmpty()) {
        if (const QString problem = mail.CheckSettings(); !problem.isEmpty()) {
            ShowWarning(problem);
            (ValidEMailAddress(mail.Settings.FromAddress) ? static_cast<QWidget*>(edHost)
                                                          : static_cast<QWidget*>(edFromAddress))
                ->setFocus();
            canClose = false;
            return;
        }
    }
    try {
        mail.Save();
    } catch (const Exception& error) {
        ShowError(error.Message());
        canClose = false;
    }
}
