#include "modules/exempt/print/Dgemailvelmo.h"

#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/app/email/DgSendEMail.h"
#include "host/app/email/EMail.h"
#include "host/app/print/PrintSetup.h"
#include "host/fedforms/Dm8868calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/MenuVelmo.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QAction>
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

#include <cstdlib>

using namespace Qt::StringLiterals;

// What the dialog knows of each return it saves and sends, in the order of
// its boxes.
struct TFmDgEMailVelmo::TReturnBox {
    QString FormCode;  // "990", "990EZ", "990T", "8868"
    QString LogID;     // the e-mail log's identifier: the 990-EZ counts as the 990
    QString KindWord;  // of the hint: "Return has not been emailed"
    int MenuTag;       // of the menu's "EMail to client" item
    bool Extension;
};

namespace {

constexpr int BoxCount = 4;

QString ReturnYear4() { return DmNClc ? QString::number(DmNClc->ReturnYear()) : QString(); }

// The client record the returns go to: its address and its name.
const TPrmFile* ClientRecord() { return TaxApi ? TaxApi->PrmFile() : nullptr; }

QString ClientAddress()
{
    const TPrmFile* client = ClientRecord();
    return client ? client->EMail.trimmed() : QString();
}

QString ClientName()
{
    const TPrmFile* client = ClientRecord();
    if (client && !client->GetTpFullName().isEmpty())
        return client->GetTpFullName();
    return DmNClc ? DmNClc->ceGenName->Text().trimmed() : QString();
}

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

void CopyToClipboard(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

// The return type and 990-EZ choice the dialog tests or saves a return as.
void SetReturnType(const QString& type, bool file990EZ)
{
    DmNClc->ceGenReturnType->SetText(type);
    DmNClc->ceFile990EZ->SetText(file990EZ ? u"Y"_s : QString());
    DmNClc->RecalcAll();
}

}  // namespace

const TFmDgEMailVelmo::TReturnBox* TFmDgEMailVelmo::Boxes() const
{
    static const TReturnBox boxes[BoxCount] = {
        {u"990"_s, u"FD990"_s, u"Return"_s, 0, false},
        {u"990EZ"_s, u"FD990"_s, u"Return"_s, 1, false},
        {u"990T"_s, u"FD990T"_s, u"Return"_s, 2, false},
        {u"8868"_s, u"FD8868"_s, u"Extension"_s, 3, true},
    };
    return boxes;
}

TFmDgEMailVelmo::TFmDgEMailVelmo(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDgEMailVelmo"_s);
    setWindowTitle(u"Save as PDF and email to client"_s);

    const auto box = [this](const QString& name, const QString& caption) {
        auto* made = new TQoCheckBox(this);
        made->setObjectName(name);
        made->setText(caption);
        made->OnClick = [this](TQoCheckBox*) { cb990Click(); };
        return made;
    };
    const QIcon glyph = style()->standardIcon(QStyle::SP_FileDialogContentsView);
    const auto view = [this, &glyph](const QString& name, void (TFmDgEMailVelmo::*click)()) {
        auto* made = new TSpeedButton(this);
        made->setObjectName(name);
        made->setIcon(glyph);
        made->setToolTip(u"Open the saved PDF"_s);
        made->setVisible(false);
        connect(made, &QAbstractButton::clicked, this, [this, click] { (this->*click)(); });
        return made;
    };
    const auto button = [this](const QString& name, const QString& caption, void (TFmDgEMailVelmo::*click)()) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(name);
        made->setAutoDefault(false);
        connect(made, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
        return made;
    };

    cb990 = box(u"cb990"_s, u"990 Return"_s);
    cb990EZ = box(u"cb990EZ"_s, u"990-EZ Return"_s);
    cb990T = box(u"cb990T"_s, u"990-T Return"_s);
    cb8868 = box(u"cb8868"_s, u"8868 Extension"_s);
    sb990 = view(u"sb990"_s, &TFmDgEMailVelmo::sb990Click);
    sb990EZ = view(u"sb990EZ"_s, &TFmDgEMailVelmo::sb990EZClick);
    sb990T = view(u"sb990T"_s, &TFmDgEMailVelmo::sb990TClick);
    sb8868 = view(u"sb8868"_s, &TFmDgEMailVelmo::sb8868Click);
    cbDelete = new TQoCheckBox(this);
    cbDelete->setObjectName(u"cbDelete"_s);
    cbDelete->setText(u"Delete PDF(s) after emailing"_s);
    lbNotEntered = new QLabel(u"Client email has not been entered or is invalid"_s, this);
    lbNotEntered->setObjectName(u"lbNotEntered"_s);
    lbNotEntered->setStyleSheet(u"color: maroon"_s);
    lbNotEntered->setVisible(false);
    bbPrint = button(u"bbPrint"_s, u"Save checked as PDF"_s, &TFmDgEMailVelmo::bbPrintClick);
    bbToClient = button(u"bbToClient"_s, u"EMail to client"_s, &TFmDgEMailVelmo::bbToClientClick);
    bbClose = button(u"bbClose"_s, u"Close"_s, &TFmDgEMailVelmo::bbCloseClick);
    bbHelp = button(u"bbHelp"_s, u"Help"_s, &TFmDgEMailVelmo::bbHelpClick);

    auto* returns = new QGridLayout;
    int row = 0;
    for (const auto& [check, viewButton] : {std::pair{cb990, sb990}, std::pair{cb990EZ, sb990EZ},
                                            std::pair{cb990T, sb990T}, std::pair{cb8868, sb8868}}) {
        returns->addWidget(check, row, 0);
        returns->addWidget(viewButton, row, 1);
        ++row;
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
        TFmMenuVelmo* menu = FmMenu();
        return menu ? menu->SetupAndPrint(item, paSaveAsPDF) : QString();
    };
}

TFmDgEMailVelmo::~TFmDgEMailVelmo() = default;

TQoCheckBox* TFmDgEMailVelmo::Box(int index) const
{
    TQoCheckBox* const boxes[BoxCount] = {cb990, cb990EZ, cb990T, cb8868};
    return boxes[index];
}

TSpeedButton* TFmDgEMailVelmo::ViewButton(int index) const
{
    TSpeedButton* const buttons[BoxCount] = {sb990, sb990EZ, sb990T, sb8868};
    return buttons[index];
}

void TFmDgEMailVelmo::QoDialogShow()
{
    cbDelete->SetChecked(TPARVENEMail(TaxApi ? TaxApi->GetPreparerIniFile() : QString()).DeleteAfterMailing());
    lbNotEntered->setVisible(!ValidEMailAddress(ClientAddress()));
    EnableCheckBoxes();
    for (int i = 0; i < BoxCount; ++i)
        Box(i)->SetChecked(false);
    for (int i = 0; i < BoxCount; ++i) {
        if (Box(i)->isEnabled()) {
            Box(i)->SetChecked(true);
            break;
        }
    }
    EnableButtons();
}

void TFmDgEMailVelmo::Choose990Or990EZ(qint64 ezRevenue, bool qualifiesForEZ, qint64 revenue990, bool& enable990,
                                       bool& enable990EZ)
{
    if (!(ezRevenue > 0 && qualifiesForEZ)) {
        enable990 = true;
        enable990EZ = false;
        return;
    }
    const qint64 margin = RoundIt(double(ezRevenue) * 0.05);
    if (revenue990 > 0 && revenue990 > ezRevenue + margin) {
        enable990 = true;
        enable990EZ = false;
    } else if (std::llabs(revenue990 - ezRevenue) < margin) {
        enable990 = true;
        enable990EZ = true;
    } else {
        enable990 = false;
        enable990EZ = true;
    }
}

void TFmDgEMailVelmo::EnableCheckBoxes()
{
    for (int i = 0; i < BoxCount; ++i)
        Box(i)->setEnabled(false);
    if (!DmNClc)
        return;

    SetReturnType(u"990"_s, true);
    const qint64 ezRevenue = DmNClc->cePgZ1TotRev->AsAmount();
    // The 990-EZ test reads the figures of the 990-EZ just computed.
    const bool qualifies = DmNClc->QualifiesFor990EZ();
    SetReturnType(u"990"_s, false);
    bool enable990 = true;
    bool enable990EZ = false;
    Choose990Or990EZ(ezRevenue, qualifies, DmNClc->ceSumTotRevenue->AsAmount(), enable990, enable990EZ);
    cb990->setEnabled(enable990);
    cb990EZ->setEnabled(enable990EZ);

    SetReturnType(u"990T"_s, false);
    const bool hasFigures = Dm990T
        && (Dm990T->ceT1AllUnrelated->AsAmount() != 0 || Dm990T->ceT2SubTot->AsAmount() != 0
            || Dm990T->ceT2TotTax->AsAmount() != 0 || Dm990T->ceT2Payments->AsAmount() != 0);
    cb990T->setEnabled(hasFigures);

    // The 8868's rows are named by the form's year: "1" and "T1" before
    // 2023, "990" and "990T" from then on.
    const bool extension = Dm8868 && Dm8868->cs8868
        && (Dm8868->cs8868->FileIt(TDm8868::GetProgAndExtID(QString()))
            || Dm8868->cs8868->FileIt(TDm8868::GetProgAndExtID(u"T"_s)));
    cb8868->setEnabled(extension);
}

void TFmDgEMailVelmo::EnableButtons()
{
    const TPrmFile* client = ClientRecord();
    const QString address = ClientAddress();
    const QString year = ReturnYear4();
    const TEMailLog log = client ? TDmPrm::GetsoEMail(*client) : TEMailLog();
    for (int i = 0; i < BoxCount; ++i) {
        const TReturnBox& box = Boxes()[i];
        TQoCheckBox* check = Box(i);
        ViewButton(i)->setVisible(check->isEnabled() && check->isChecked()
                                  && QFileInfo(GetPDFFilename(box.FormCode)).isFile());
        const int row = client ? TDmPrm::FindEMailReturnRec(*client, address, year, box.LogID) : -1;
        check->setToolTip(row >= 0 ? u"Emailed: "_s + log.Value(row, u"DateTimeSent"_s)
                                   : box.KindWord + u" has not been emailed"_s);
    }
}

int TFmDgEMailVelmo::GetNumReturns() const
{
    int checked = 0;
    for (int i = 0; i < BoxCount; ++i)
        checked += Box(i)->isChecked() ? 1 : 0;
    return checked;
}

QString TFmDgEMailVelmo::GetPDFFilename(const QString& formCode)
{
    TSaveAsPDF pdf(GetPDFFolder(), DmNClc ? DmNClc->ceGenName->Text() : QString());
    pdf.FormName = u"FD"_s + formCode;
    pdf.Year = ReturnYear4();
    return pdf.FileName();
}

void TFmDgEMailVelmo::bbPrintClick()
{
    if (GetNumReturns() == 0) {
        ShowInformation(u"No returns are checked. Please check a return."_s);
        return;
    }
    QString saved;
    for (int i = 0; i < BoxCount; ++i) {
        if (!Box(i)->isChecked())
            continue;
        const TReturnBox& box = Boxes()[i];
        // Each return prints with its own figures: the type is set and the
        // return computed as that return before it is saved.
        if (box.FormCode == u"990")
            SetReturnType(u"990"_s, false);
        else if (box.FormCode == u"990EZ")
            SetReturnType(u"990"_s, true);
        else if (box.FormCode == u"990T")
            SetReturnType(u"990T"_s, DmNClc->ceFile990EZ->AsBoolean());
        QAction* item = FmMenu() ? FmMenu()->mnEMail : nullptr;
        if (item)
            item->setProperty("Tag", box.MenuTag);
        const QString path = SaveAsPDF ? SaveAsPDF(item, box.MenuTag) : QString();
        if (path.isEmpty()) {
            ShowInformation(u"Save was canceled"_s);
            return;
        }
        saved += u';' + path;
    }
    CopyToClipboard(saved.mid(1));
    ShowInformation(GetNumReturns() == 1
                        ? u"Return has been saved and the filename has been copied to the clipboard"_s
                        : u"Returns have been saved and the filenames have been copied to the clipboard"_s);
    EnableButtons();
}

void TFmDgEMailVelmo::bbToClientClick()
{
    if (GetNumReturns() == 0) {
        ShowInformation(u"No returns are checked. Please check a return."_s);
        return;
    }
    const TPrmFile* client = ClientRecord();
    TPARVENEMailData data = client ? TPARVENEMailData(*client) : TPARVENEMailData();
    data.ClientName = ClientName();
    const QString year = ReturnYear4();
    QString words;
    QStringList codes;
    for (int i = 0; i < BoxCount; ++i) {
        if (!Box(i)->isChecked())
            continue;
        const TReturnBox& box = Boxes()[i];
        if (box.Extension)
            words = words.isEmpty() ? u"extension"_s : words + u" and extension"_s;
        else
            words = words.isEmpty() ? u"return"_s : u"returns"_s;
        const QString path = GetPDFFilename(box.FormCode);
        // Nothing goes to the client without the file it announces.
        if (!QFileInfo(path).isFile()) {
            ShowInformation(u"filename ("_s + Native(path) + u") does not exist, exiting"_s);
            return;
        }
        codes << box.FormCode;
        data.AddAttachment(path, u"FD "_s + box.FormCode, year, box.LogID);
    }

    const QString address = ClientAddress();
    if (cb990->isChecked() && DmFed && DmFed->ceEFOfficerEMail) {
        const QString officer = DmFed->ceEFOfficerEMail->Text().trimmed();
        if (ValidEMailAddress(officer) && officer.compare(address, Qt::CaseInsensitive) != 0)
            data.AddRecipient(u"Signing officer's email"_s, officer);
    }
    data.Subject = year + u" Federal "_s + words;
    data.Body = u"Attached "_s
        + (codes.size() == 1 ? u"is the "_s + codes.first() + u' ' + words + u" for:"_s
                             : u"are the following "_s + words + u" ("_s + LastCommaToAnd(codes.join(u", "_s))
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

void TFmDgEMailVelmo::cb990Click() { EnableButtons(); }

void TFmDgEMailVelmo::ViewPDF(int index)
{
    const QString path = GetPDFFilename(Boxes()[index].FormCode);
    if (!QFileInfo(path).isFile() || !ShowPDFFile(path))
        ShowInformation(u"filename ("_s + Native(path) + u") does not exist"_s);
}

void TFmDgEMailVelmo::sb990Click() { ViewPDF(0); }
void TFmDgEMailVelmo::sb990EZClick() { ViewPDF(1); }
void TFmDgEMailVelmo::sb990TClick() { ViewPDF(2); }
void TFmDgEMailVelmo::sb8868Click() { ViewPDF(3); }

void TFmDgEMailVelmo::bbCloseClick() { OkClick(); }

// The program has no help file yet: the button does what F1 does, nothing.
void TFmDgEMailVelmo::bbHelpClick() {}

int ShowEMailVelmo(QWidget* owner)
{
    TFmDgEMailVelmo dialog(owner);
    return dialog.ShowModal();
}
