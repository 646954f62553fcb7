#include "host/app/email/DgEMailReturns.h"
#include "host/app/Help.h"

#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/app/email/DgSendEMail.h"
#include "host/app/email/EMail.h"
#include "host/app/print/PrintSetup.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"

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

namespace {

const TPrmFile* EMailReturnsClient() { return TaxApi ? TaxApi->PrmFile() : nullptr; }

QString EMailReturnsAddress()
{
    const TPrmFile* client = EMailReturnsClient();
    return client ? client->EMail.trimmed() : QString();
}

// A save that wrote nothing is no PDF: an empty file goes to nobody.
bool EMailReturnsSaved(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.size() > 0;
}

QString EMailReturnsNative(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

TFmDgEMailReturns::TFmDgEMailReturns(QWidget* parent, std::vector<TReturnBox> boxes)
    : TQoDialog(parent), FBoxes(std::move(boxes))
{
    setWindowTitle(u"Save as PDF and email to client"_s);
    const QIcon glyph = style()->standardIcon(QStyle::SP_FileDialogContentsView);
    const auto button = [this](const QString& name, const QString& caption, void (TFmDgEMailReturns::*click)()) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(name);
        made->setAutoDefault(false);
        connect(made, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
        return made;
    };

    auto* returns = new QGridLayout;
    for (int i = 0; i < BoxCount(); ++i) {
        const TReturnBox& box = FBoxes[size_t(i)];
        auto* check = new TQoCheckBox(this);
        check->setObjectName(u"cb"_s + box.Control);
        check->setText(box.Caption);
        check->OnClick = [this](TQoCheckBox*) { EnableButtons(); };
        auto* view = new TSpeedButton(this);
        view->setObjectName(u"sb"_s + box.Control);
        view->setIcon(glyph);
        view->setToolTip(u"Open the saved PDF"_s);
        view->setVisible(false);
        connect(view, &QAbstractButton::clicked, this, [this, i] { ViewPDF(i); });
        FChecks.push_back(check);
        FViews.push_back(view);
        returns->addWidget(check, i, 0);
        returns->addWidget(view, i, 1);
    }
    returns->setColumnStretch(0, 1);

    cbDelete = new TQoCheckBox(this);
    cbDelete->setObjectName(u"cbDelete"_s);
    cbDelete->setText(u"Delete PDF(s) after emailing"_s);
    lbNotEntered = new QLabel(u"Client email has not been entered or is invalid"_s, this);
    lbNotEntered->setObjectName(u"lbNotEntered"_s);
    lbNotEntered->setStyleSheet(u"color: maroon"_s);
    lbNotEntered->setVisible(false);
    bbPrint = button(u"bbPrint"_s, u"Save checked as PDF"_s, &TFmDgEMailReturns::bbPrintClick);
    bbToClient = button(u"bbToClient"_s, u"EMail to client"_s, &TFmDgEMailReturns::bbToClientClick);
    bbClose = button(u"bbClose"_s, u"Close"_s, &TFmDgEMailReturns::bbCloseClick);
    bbHelp = button(u"bbHelp"_s, u"Help"_s, &TFmDgEMailReturns::bbHelpClick);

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
}

TFmDgEMailReturns::~TFmDgEMailReturns() = default;

void TFmDgEMailReturns::ShowClientSettings()
{
    cbDelete->SetChecked(TPARVENEMail(TaxApi ? TaxApi->GetPreparerIniFile() : QString()).DeleteAfterMailing());
    lbNotEntered->setVisible(!ValidEMailAddress(EMailReturnsAddress()));
}

QString TFmDgEMailReturns::PDFFileName(const QString& client, const QString& name, const QString& year)
{
    TSaveAsPDF pdf(GetPDFFolder(), client);
    pdf.FormName = u"FD"_s + name;
    pdf.Year = year;
    return pdf.FileName();
}

QString TFmDgEMailReturns::PDFFile(int index) const
{
    return PDFFileName(ReturnName(), FBoxes[size_t(index)].Name, ReturnYear());
}

void TFmDgEMailReturns::EnableButtons()
{
    const TPrmFile* client = EMailReturnsClient();
    const QString address = EMailReturnsAddress();
    const QString year = ReturnYear();
    const TEMailLog log = client ? TDmPrm::GetsoEMail(*client) : TEMailLog();
    for (int i = 0; i < BoxCount(); ++i) {
        const TReturnBox& box = FBoxes[size_t(i)];
        TQoCheckBox* check = Box(i);
        ViewButton(i)->setVisible(check->isEnabled() && check->isChecked() && QFileInfo(PDFFile(i)).isFile());
        const int row = client ? TDmPrm::FindEMailReturnRec(*client, address, year, box.LogID) : -1;
        check->setToolTip(row >= 0 ? u"Emailed: "_s + log.Value(row, u"DateTimeSent"_s)
                                   : (box.Extension ? u"Extension"_s : u"Return"_s) + u" has not been emailed"_s);
    }
}

int TFmDgEMailReturns::GetNumReturns() const
{
    int checked = 0;
    for (int i = 0; i < BoxCount(); ++i)
        checked += Box(i)->isChecked() ? 1 : 0;
    return checked;
}

void TFmDgEMailReturns::bbPrintClick()
{
    if (GetNumReturns() == 0) {
        ShowInformation(u"No returns are checked. Please check a return."_s);
        return;
    }
    QString saved;
    for (int i = 0; i < BoxCount(); ++i) {
        if (!Box(i)->isChecked())
            continue;
        BeforeSave(i);
        const QString expected = PDFFile(i);
        QObject* item = SaveItem();
        if (item)
            item->setProperty("Tag", i);
        QString path;
        try {
            path = SaveAsPDF ? SaveAsPDF(item, i) : QString();
        } catch (const Exception& e) {
            // Whatever copy lies under the name now is not the return as it
            // stands: it stays out of any message until a save succeeds.
            FFailed.insert(expected);
            ShowInformation(u"filename ("_s + EMailReturnsNative(expected) + u") was not saved: "_s + e.Message());
            EnableButtons();
            return;
        }
        if (path.isEmpty()) {
            ShowInformation(u"Save was canceled"_s);
            EnableButtons();
            return;
        }
        if (!EMailReturnsSaved(path)) {
            FFailed.insert(path);
            ShowInformation(u"filename ("_s + EMailReturnsNative(path) + u") was not saved"_s);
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

void TFmDgEMailReturns::bbToClientClick()
{
    if (GetNumReturns() == 0) {
        ShowInformation(u"No returns are checked. Please check a return."_s);
        return;
    }
    const TPrmFile* client = EMailReturnsClient();
    TPARVENEMailData data = client ? TPARVENEMailData(*client) : TPARVENEMailData();
    data.ClientName = client && !client->GetTpFullName().isEmpty() ? client->GetTpFullName() : ReturnName().trimmed();
    const QString year = ReturnYear();
    QString words;
    QStringList names;
    for (int i = 0; i < BoxCount(); ++i) {
        if (!Box(i)->isChecked())
            continue;
        const TReturnBox& box = FBoxes[size_t(i)];
        const QString path = PDFFile(i);
        // Nothing goes to the client without the file it announces, nor
        // with an older copy left where a save failed.
        if (FFailed.contains(path)) {
            ShowInformation(u"filename ("_s + EMailReturnsNative(path) + u") was not saved, exiting"_s);
            return;
        }
        if (!EMailReturnsSaved(path)) {
            ShowInformation(u"filename ("_s + EMailReturnsNative(path) + u") does not exist, exiting"_s);
            return;
        }
        if (box.Extension)
            words = words.isEmpty() ? u"extension"_s : words + u" and extension"_s;
        else
            words = words.isEmpty() ? u"return"_s : u"returns"_s;
        names << box.Name;
        data.AddAttachment(path, u"FD "_s + box.Name, year, box.LogID);
    }

    // The officer who signs gets the return itself, when theirs is another
    // address than the client's.
    const QString address = EMailReturnsAddress();
    if (Box(0)->isChecked()) {
        const QString officer = SigningOfficerAddress().trimmed();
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

void TFmDgEMailReturns::ViewPDF(int index)
{
    const QString path = PDFFile(index);
    if (!QFileInfo(path).isFile() || !ShowPDFFile(path))
        ShowInformation(u"filename ("_s + EMailReturnsNative(path) + u") does not exist"_s);
}

void TFmDgEMailReturns::bbCloseClick() { OkClick(); }

// The program has no help file yet: the button does what F1 does, nothing.
void TFmDgEMailReturns::bbHelpClick() { ShowHelpFor(this); }
