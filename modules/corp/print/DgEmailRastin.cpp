#include "modules/corp/print/DgEmailRastin.h"

#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/app/email/DgSendEMail.h"
#include "host/app/email/EMail.h"
#include "host/app/print/PrintSetup.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/module/MenuRastin.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// What the dialog knows of each return it saves and sends, in the order of
// its boxes (which is the menu's tag).
struct TFmDgEMailRastin::TReturnBox {
    QString Name;      // "1120", "1120-H", "7004"
    QString FormCode;  // the e-mail log's: "FD1120"
    QString KindWord;  // of the hint: "Return has not been emailed"
    bool Extension;
};

namespace {

constexpr int CzEMailBoxCount = 3;

QString CzEMail_ReturnYear() { return DmCClc ? QString::number(DmCClc->ReturnYear()) : QString(); }

const TPrmFile* CzEMail_Client() { return TaxApi ? TaxApi->PrmFile() : nullptr; }

QString CzEMail_ClientAddress()
{
    const TPrmFile* client = CzEMail_Client();
    return client ? client->EMail.trimmed() : QString();
}

QString CzEMail_ClientName()
{
    const TPrmFile* client = CzEMail_Client();
    if (client && !client->GetTpFullName().isEmpty())
        return client->GetTpFullName();
    return DmCClc ? DmCClc->cePg1Name->Text().trimmed() : QString();
}

// A save that wrote nothing is no PDF: an empty file goes to nobody.
bool CzEMail_Saved(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.size() > 0;
}

}  // namespace

const TFmDgEMailRastin::TReturnBox* TFmDgEMailRastin::Boxes()
{
    static const TReturnBox boxes[CzEMailBoxCount] = {
        {u"1120"_s, u"FD1120"_s, u"Return"_s, false},
        {u"1120-H"_s, u"FD1120H"_s, u"Return"_s, false},
        {u"7004"_s, u"FD7004"_s, u"Extension"_s, true},
    };
    return boxes;
}

TFmDgEMailRastin::TFmDgEMailRastin(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDgEMailRastin"_s);
    setWindowTitle(u"Save as PDF and email to client"_s);

    const auto box = [this](const QString& name, const QString& caption) {
        auto* made = new TQoCheckBox(this);
        made->setObjectName(name);
        made->setText(caption);
        made->OnClick = [this](TQoCheckBox*) { cb1120Click(); };
        return made;
    };
    const QIcon glyph = style()->standardIcon(QStyle::SP_FileDialogContentsView);
    const auto view = [this, &glyph](const QString& name, void (TFmDgEMailRastin::*click)()) {
        auto* made = new TSpeedButton(this);
        made->setObjectName(name);
        made->setIcon(glyph);
        made->setToolTip(u"Open the saved PDF"_s);
        made->setVisible(false);
        connect(made, &QAbstractButton::clicked, this, [this, click] { (this->*click)(); });
        return made;
    };
    const auto button = [this](const QString& name, const QString& caption, void (TFmDgEMailRastin::*click)()) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(name);
        made->setAutoDefault(false);
        connect(made, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
        return made;
    };

    cb1120 = box(u"cb1120"_s, u"1120 Return"_s);
    cb1120H = box(u"cb1120H"_s, u"1120-H Return"_s);
    cb7004 = box(u"cb7004"_s, u"7004 Extension"_s);
    sb1120 = view(u"sb1120"_s, &TFmDgEMailRastin::sb1120Click);
    sb1120H = view(u"sb1120H"_s, &TFmDgEMailRastin::sb1120HClick);
    sb7004 = view(u"sb7004"_s, &TFmDgEMailRastin::sb7004Click);
    cbDelete = new TQoCheckBox(this);
    cbDelete->setObjectName(u"cbDelete"_s);
    cbDelete->setText(u"Delete PDF(s) after emailing"_s);
    lbNotEntered = new QLabel(u"Client email has not been entered or is invalid"_s, this);
    lbNotEntered->setObjectName(u"lbNotEntered"_s);
    lbNotEntered->setStyleSheet(u"color: maroon"_s);
    lbNotEntered->setVisible(false);
    bbPrint = button(u"bbPrint"_s, u"Save checked as PDF"_s, &TFmDgEMailRastin::bbPrintClick);
    bbToClient = button(u"bbToClient"_s, u"EMail to client"_s, &TFmDgEMailRastin::bbToClientClick);
    bbClose = button(u"bbClose"_s, u"Close"_s, &TFmDgEMailRastin::bbCloseClick);
    bbHelp = button(u"bbHelp"_s, u"Help"_s, &TFmDgEMailRastin::bbHelpClick);

    auto* returns = new QGridLayout;
    for (int i = 0; i < CzEMailBoxCount; ++i) {
        returns->addWidget(Box(i), i, 0);
        returns->addWidget(ViewButton(i), i, 1);
    }
    returns->setColumnStretch(0, 1);
    auto* actions = new QVBoxLayout;
    actions->addWidget(bbPrint);
    actions->addWidget(bbToClient);
    actions->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(returns, 1);
    top->addLayout(actions);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(bbClose);
    bottom->addWidget(bbHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(cbDelete);
    layout->addWidget(lbNotEntered);
    layout->addLayout(bottom);

    SaveAsPDF = [](QObject* item, int) {
        TFmMenuRastin* menu = FmMenuRastin();
        return menu ? menu->SetupAndPrint(item, paSaveAsPDF) : QString();
    };
}

TFmDgEMailRastin::~TFmDgEMailRastin() = default;

TQoCheckBox* TFmDgEMailRastin::Box(int index) const
{
    TQoCheckBox* const boxes[CzEMailBoxCount] = {cb1120, cb1120H, cb7004};
    return boxes[index];
}

TSpeedButton* TFmDgEMailRastin::ViewButton(int index) const
{
    TSpeedButton* const buttons[CzEMailBoxCount] = {sb1120, sb1120H, sb7004};
    return buttons[index];
}

QObject* TFmDgEMailRastin::EMailItem()
{
    if (TFmMenuRastin* menu = FmMenuRastin())
        if (QObject* item = menu->findChild<QObject*>(u"mnEMail"_s))
            return item;
    if (!FItem) {
        FItem = new QObject(this);
        FItem->setObjectName(u"mnEMail"_s);
    }
    return FItem;
}

void TFmDgEMailRastin::QoDialogShow()
{
    cbDelete->SetChecked(TPARVENEMail(TaxApi ? TaxApi->GetPreparerIniFile() : QString()).DeleteAfterMailing());
    lbNotEntered->setVisible(!ValidEMailAddress(CzEMail_ClientAddress()));
    cb1120->SetChecked(true);
    cb1120H->setEnabled(DmCClc && TCDescriptors::Print1120HGetInUse());
    cb7004->setEnabled(Dm7004 && Dm7004->Filed());
    EnableButtons();
}

void TFmDgEMailRastin::EnableButtons()
{
    const TPrmFile* client = CzEMail_Client();
    const QString address = CzEMail_ClientAddress();
    const QString year = CzEMail_ReturnYear();
    const TEMailLog log = client ? TDmPrm::GetsoEMail(*client) : TEMailLog();
    for (int i = 0; i < CzEMailBoxCount; ++i) {
        const TReturnBox& box = Boxes()[i];
        TQoCheckBox* check = Box(i);
        ViewButton(i)->setVisible(check->isEnabled() && check->isChecked()
                                  && QFileInfo(GetPDFFilename(box.Name)).isFile());
        const int row = client ? TDmPrm::FindEMailReturnRec(*client, address, year, box.FormCode) : -1;
        check->setToolTip(row >= 0 ? u"Emailed: "_s + log.Value(row, u"DateTimeSent"_s)
                                   : box.KindWord + u" has not been emailed"_s);
    }
}

int TFmDgEMailRastin::GetNumReturns() const
{
    int checked = 0;
    for (int i = 0; i < CzEMailBoxCount; ++i)
        checked += Box(i)->isChecked() ? 1 : 0;
    return checked;
}

QString TFmDgEMailRastin::GetPDFFilename(const QString& name)
{
    TSaveAsPDF pdf(GetPDFFolder(), DmCClc ? DmCClc->cePg1Name->Text() : QString());
    pdf.FormName = u"FD"_s + name;
    pdf.Year = CzEMail_ReturnYear();
    return pdf.FileName();
}

void TFmDgEMailRastin::bbPrintClick()
{
    if (GetNumReturns() == 0) {
        ShowInformation(u"No returns are checked. Please check a return."_s);
        return;
    }
    QString saved;
    for (int i = 0; i < CzEMailBoxCount; ++i) {
        if (!Box(i)->isChecked())
            continue;
        const QString expected = GetPDFFilename(Boxes()[i].Name);
        QObject* item = EMailItem();
        item->setProperty("Tag", i);
        QString path;
        try {
            path = SaveAsPDF ? SaveAsPDF(item, i) : QString();
        } catch (const Exception& e) {
            // Whatever copy lies under the name now is not this return as it
            // stands: it stays out of any message until a save succeeds.
            FFailed.insert(expected);
            ShowInformation(u"filename ("_s + QDir::toNativeSeparators(expected) + u") was not saved: "_s + e.Message());
            EnableButtons();
            return;
        }
        if (path.isEmpty()) {
            ShowInformation(u"Save was canceled"_s);
            EnableButtons();
            return;
        }
        if (!CzEMail_Saved(path)) {
            FFailed.insert(path);
            ShowInformation(u"filename ("_s + QDir::toNativeSeparators(path) + u") was not saved"_s);
            EnableButtons();
            return;
        }
        FFailed.remove(path);
        saved += u';' + path;
    }
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(saved.mid(1));
    ShowInformation(GetNumReturns() == 1
                        ? u"Return has been saved and the filename has been copied to the clipboard"_s
                        : u"Returns have been saved and the filenames have been copied to the clipboard"_s);
    EnableButtons();
}

void TFmDgEMailRastin::bbToClientClick()
{
    if (GetNumReturns() == 0) {
        ShowInformation(u"No returns are checked. Please check a return."_s);
        return;
    }
    const TPrmFile* client = CzEMail_Client();
    TPARVENEMailData data = client ? TPARVENEMailData(*client) : TPARVENEMailData();
    data.ClientName = CzEMail_ClientName();
    const QString year = CzEMail_ReturnYear();
    QString words;
    QStringList names;
    for (int i = 0; i < CzEMailBoxCount; ++i) {
        if (!Box(i)->isChecked())
            continue;
        const TReturnBox& box = Boxes()[i];
        const QString path = GetPDFFilename(box.Name);
        // Nothing goes to the client without the file it announces, nor
        // with an older copy left where a save failed.
        if (FFailed.contains(path)) {
            ShowInformation(u"filename ("_s + QDir::toNativeSeparators(path) + u") was not saved, exiting"_s);
            return;
        }
        if (!CzEMail_Saved(path)) {
            ShowInformation(u"filename ("_s + QDir::toNativeSeparators(path) + u") does not exist, exiting"_s);
            return;
        }
        if (box.Extension)
            words = words.isEmpty() ? u"extension"_s : words + u" and extension"_s;
        else
            words = words.isEmpty() ? u"return"_s : u"returns"_s;
        names << box.Name;
        data.AddAttachment(path, u"FD "_s + box.Name, year, box.FormCode);
    }

    const QString address = CzEMail_ClientAddress();
    if (cb1120->isChecked() && DmFed && DmFed->ceEFOfficerEMail) {
        const QString officer = DmFed->ceEFOfficerEMail->Text().trimmed();
        if (ValidEMailAddress(officer) && officer.compare(address, Qt::CaseInsensitive) != 0)
            data.AddRecipient(u"Signing officer's email"_s, officer);
    }
    data.Subject = year + u" Federal "_s + words;
    data.Body = u"Attached "_s
        + (names.size() == 1 ? u"is the "_s + names.last() + u' ' + words + u" for:"_s
                             : u"are the following "_s + words + u" ("_s + LastCommaToAnd(names.join(u", "_s))
                                   + u") for:"_s)
        + u"\r\n  "_s + data.ClientName + u'.';
    data.DeleteAfterSending = cbDelete->isChecked();
    data.PDFFolder = GetPDFFolder();
    data.FileFilter = u"*.pdf"_s;

    TFmDgSendEMail send(data, this);
    send.setWindowTitle(u"Sending "_s + words + u" to client ("_s + data.ClientName + u')');
    if (send.ShowModal() == mrOk)
        EnableButtons();
}

void TFmDgEMailRastin::cb1120Click() { EnableButtons(); }

void TFmDgEMailRastin::ViewPDF(int index)
{
    const QString path = GetPDFFilename(Boxes()[index].Name);
    if (!QFileInfo(path).isFile() || !ShowPDFFile(path))
        ShowInformation(u"filename ("_s + QDir::toNativeSeparators(path) + u") does not exist"_s);
}

void TFmDgEMailRastin::sb1120Click() { ViewPDF(0); }
void TFmDgEMailRastin::sb1120HClick() { ViewPDF(1); }
void TFmDgEMailRastin::sb7004Click() { ViewPDF(2); }

void TFmDgEMailRastin::bbCloseClick() { OkClick(); }

// The program has no help file yet: the button does what F1 does, nothing.
void TFmDgEMailRastin::bbHelpClick() {}

int ShowEMailRastin(QWidget* owner)
{
    TFmDgEMailRastin dialog(owner);
    return dialog.ShowModal();
}
