/*
 * Two dialogs settle which preparer of a settings file signs in. AskForPreparer opens the creation
 * dialog when the file lists no preparer codes, and the sign-in dialog otherwise; it answers the
 * dialog's code when accepted and an empty string when cancelled. The sign-in list keeps each
 * record's code as item data and its has-a-password flag under Qt::UserRole + 1, which
 * ChoiceChanged reads to show or hide the password row. In both dialogs OK runs TryAccept, which
 * calls accept only once every check passes, so a refusal leaves the dialog open.
 */
#include "host/app/SignIn.h"

#include "host/app/FirmInfo.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Warnings go through ShowHostMessage, so the host's message hook, and a test's, sees every
// refusal.
void Tell(const QString& text) { ShowHostMessage(TTaxInterface::TMessageKind::Warning, text); }

}  // namespace

QString AskForPreparer(const QString& iniFile, QWidget* parent)
{
    // The creation dialog is only for a file that has no preparer at all.
    if (TFirmInfo::Codes(iniFile).isEmpty()) {
        TfmNewPreparer dialog(iniFile, parent);
        return dialog.exec() == QDialog::Accepted ? dialog.Code() : QString();
    }
    TfmSignIn dialog(iniFile, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.Code() : QString();
}

// ------------------------------------------------------------- TfmSignIn

TfmSignIn::TfmSignIn(const QString& iniFile, QWidget* parent)
    : QDialog(parent), FIniFile(iniFile), cmPreparer(new QComboBox), lbPassword(new QLabel(u"&Password:"_s)),
      edPassword(new QLineEdit)
{
    setObjectName(u"TfmSignIn"_s);
    setWindowTitle(u"Sign In"_s);
    cmPreparer->setObjectName(u"cmPreparer"_s);
    edPassword->setObjectName(u"edPassword"_s);
    edPassword->setEchoMode(QLineEdit::Password);
    lbPassword->setBuddy(edPassword);

    // A record that fails to load is logged and left out of the list. If every record fails, the
    // list is empty and Code answers "", which TryAccept refuses.
    for (const QString& code : TFirmInfo::Codes(iniFile)) {
        TFirmInfo record;
        try {
            record.Load(iniFile, code);
        } catch (const Exception& e) {
            LogData(u"Sign-in: "_s + e.Message());
            continue;
        }
        // An item shows as "code - name", for example "AS - Ann Smith"; its data is the bare code
        // that Code answers.
        cmPreparer->addItem(u"%1 - %2"_s.arg(record.Code, record.PreparerName), record.Code);
        // The item just added is at count() - 1.
        cmPreparer->setItemData(cmPreparer->count() - 1, record.HasPassword(), Qt::UserRole + 1);
    }

    auto* form = new QFormLayout;
    auto* preparerLabel = new QLabel(u"P&reparer:"_s);
    preparerLabel->setBuddy(cmPreparer);
    form->addRow(preparerLabel, cmPreparer);
    form->addRow(lbPassword, edPassword);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(u"Sign In"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, [this] { TryAccept(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(cmPreparer, &QComboBox::currentIndexChanged, this, [this] { ChoiceChanged(); });
    // Called once here because the list was filled before the signal was connected, so the first
    // item's password row has to be set now.
    ChoiceChanged();
}

QString TfmSignIn::Code() const { return cmPreparer->currentData().toString(); }

void TfmSignIn::SelectCode(const QString& code)
{
    // The match ignores case and does not stop at the first hit, so the last matching item wins.
    // With no match the choice stays as it was.
    for (int i = 0; i < cmPreparer->count(); ++i)
        if (cmPreparer->itemData(i).toString().compare(code, Qt::CaseInsensitive) == 0)
            cmPreparer->setCurrentIndex(i);
}

void TfmSignIn::SetPassword(const QString& password) { edPassword->setText(password); }

// Uses isHidden rather than isVisible, because a child of a dialog that is never shown is not
// visible even when it is not hidden.
bool TfmSignIn::PasswordShown() const { return !edPassword->isHidden(); }

void TfmSignIn::ChoiceChanged()
{
    const bool password = cmPreparer->currentData(Qt::UserRole + 1).toBool();
    lbPassword->setVisible(password);
    edPassword->setVisible(password);
    // Clearing the field keeps a password typed for one preparer from being tried for another.
    edPassword->clear();
}

bool TfmSignIn::TryAccept()
{
    if (Code().isEmpty()) {
        Tell(u"Choose a preparer."_s);
        return false;
    }
    TFirmInfo record;
    try {
        // The password is checked against the record as the file holds it now, not the flag stored
        // when the list was filled.
        record.Load(FIniFile, Code());
    } catch (const Exception& e) {
        Tell(e.Message());
        return false;
    }
    // A record without a password accepts whatever the hidden field holds.
    if (record.HasPassword() && !record.CheckPassword(edPassword->text())) {
        LogData(u"Sign-in refused: wrong password for "_s + record.Code);
        Tell(u"The password is not correct."_s);
        // With its text selected, the next typing replaces the wrong password.
        edPassword->selectAll();
        edPassword->setFocus();
        return false;
    }
    accept();
    return true;
}

// -------------------------------------------------------- TfmNewPreparer

TfmNewPreparer::TfmNewPreparer(const QString& iniFile, QWidget* parent)
    : QDialog(parent), FIniFile(iniFile), edCode(new QLineEdit), edName(new QLineEdit)
{
    setObjectName(u"TfmNewPreparer"_s);
    setWindowTitle(u"First Preparer"_s);
    edCode->setObjectName(u"edCode"_s);
    edCode->setMaxLength(10);
    edName->setObjectName(u"edName"_s);

    auto* intro = new QLabel(u"No preparer is set up yet. Enter the first preparer's code and name."_s);
    intro->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(u"&Code:"_s, edCode);
    form->addRow(u"&Name:"_s, edName);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, [this] { TryAccept(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The code is trimmed and upper-cased, so " as " becomes "AS". That form is checked, saved and
// answered to AskForPreparer.
QString TfmNewPreparer::Code() const { return edCode->text().trimmed().toUpper(); }

void TfmNewPreparer::SetEntry(const QString& code, const QString& name)
{
    edCode->setText(code);
    edName->setText(name);
}

bool TfmNewPreparer::TryAccept()
{
    // CheckNewCode answers a message for a code it refuses and an empty string for a good one. The
    // code is checked before the name.
    const QString problem = TFirmInfo::CheckNewCode(FIniFile, Code());
    if (!problem.isEmpty()) {
        Tell(problem);
        edCode->setFocus();
        return false;
    }
    // A name of spaces alone counts as no name.
    if (edName->text().trimmed().isEmpty()) {
        Tell(u"Enter the preparer's name."_s);
        edName->setFocus();
        return false;
    }
    TFirmInfo record;
    record.Code = Code();
    record.PreparerName = edName->text().trimmed();
    try {
        record.Save(FIniFile);
    } catch (const Exception& e) {
        // A failed save is shown as an error, and the dialog stays open for another try.
        ShowHostMessage(TTaxInterface::TMessageKind::Error, e.Message());
        return false;
    }
    LogData(u"First preparer created: "_s + record.Code);
    accept();
    return true;
}
