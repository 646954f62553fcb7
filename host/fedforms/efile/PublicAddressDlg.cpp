#include "host/fedforms/efile/PublicAddressDlg.h"

#include "host/fedforms/efile/FedEFile.h"
#include "host/runtime/util/Exceptions.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFmDgPublicAddress::TFmDgPublicAddress(const QString& why, const QString& suggested, QWidget* parent)
    : TQoDialog(parent)
{
    setObjectName(u"TFmDgPublicAddress"_s);
    setWindowTitle(u"Public IP Address"_s);
    lbWhy = new QLabel(this);
    lbWhy->setObjectName(u"lbWhy"_s);
    lbWhy->setWordWrap(true);
    lbWhy->setText(why + u"\n\nThe IRS asks for the public IP address of the computer that transmits the return. "
                         u"Type it as the router or the internet provider shows it, or choose Cancel to stop the "
                         u"transmission."_s);
    edAddress = new QLineEdit(this);
    edAddress->setObjectName(u"edAddress"_s);
    // No grey example in the box: it reads as an address already there,
    // which OK then refuses. The message names the forms an address takes.
    edAddress->setMaxLength(45);
    edAddress->setText(suggested);
    // The address offered is replaced by what the preparer types, not added to.
    edAddress->selectAll();
    auto* form = new QFormLayout;
    form->addRow(u"&Public IP address:"_s, edAddress);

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
    layout->addWidget(lbWhy);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    connect(bbOK, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(bbCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
}

void TFmDgPublicAddress::QoDialogCloseQuery(bool& canClose)
{
    canClose = true;
    if (ResultByte() != 2)
        return;
    const QString typed = edAddress->text().trimmed();
    try {
        FAddress = ParseIPAddressReply(typed.toUtf8());
    } catch (const Exception&) {
        edAddress->setFocus();
        edAddress->selectAll();
        SetResultByte(0);
        throw EInvalidEntry(u"Public IP address: \"%1\" is not an IP address (as 203.0.113.7 or 2001:db8::7)."_s.arg(
            typed));
    }
}

QString AskPublicAddress(const QString& why, const QString& suggested, QWidget* parent)
{
    TFmDgPublicAddress dialog(why, suggested, parent ? parent : QApplication::activeWindow());
    return dialog.ShowModal() == mrOk ? dialog.Address() : QString();
}
