#include "modules/corp/module/MenuRastin.h"

#include "host/app/Calculator.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/ClientBill.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/PrintSetup.h"
#include "host/app/print/TransLtr.h"
#include "host/runtime/print/PrintElements.h"
#include "host/fedforms/pages/Fm4562Page.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/EFileChanged.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/fedforms/efile/FedTransmit.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/WindowMessage.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StateCodes.h"
#include "host/runtime/util/StrFuncs.h"
#include "host/webservice/WsEFileInfo.h"
#include "host/webservice/WsSettings.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/efile/Xml1120Form.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/module/Ret1120c.h"
#include "modules/corp/print/DgEmailRastin.h"
#include "modules/corp/print/TransRastin.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

TFmMenuRastin* MenuForm = nullptr;

QAction* RastinMenuItem(QMenu* menu, const QString& name, const QString& caption, int helpContext, int group)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setProperty("HelpContext", helpContext);
    item->setProperty("GroupIndex", group);
    return item;
}

QMenu* RastinMenu(QMenuBar* bar, const QString& name, const QString& caption, int group, int helpContext)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setProperty("GroupIndex", group);
    menu->menuAction()->setProperty("HelpContext", helpContext);
    return menu;
}

// A command's error is the preparer's to read; it never ends the program.
template <typename Command>
void RastinGuarded(Command command)
{
    try {
        command();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ShowHostMessage(TTaxInterface::TMessageKind::Error, e.Message());
    }
}

QWidget* RastinDialogOwner(QWidget* menu)
{
    if (TaxApi && TaxApi->MainControls().MainForm)
        return TaxApi->MainControls().MainForm;
    return menu;
}

}  // namespace

TFmMenuRastin* FmMenuRastin() { return MenuForm; }
void SetFmMenuRastin(TFmMenuRastin* menu) { MenuForm = menu; }

TFmMenuRastin::TFmMenuRastin(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"FmMenuRastin"_s);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(u"MainMenu1"_s);
    MainMenu1->setProperty("Tag", -2);
    // The bar is never shown itself: its menus are merged into the host's.
    MainMenu1->setNativeMenuBar(false);
    MainMenu1->hide();

    FIle1 = RastinMenu(MainMenu1, u"FIle1"_s, u"File"_s, 1, 5);
    mnSave = RastinMenuItem(FIle1, u"mnSave"_s, u"Save"_s, 20071, 1);
    mnSave->setShortcut(QKeySequence::Save);
    FIle1->addSeparator()->setObjectName(u"N3"_s);
    PrintPreview1 = RastinMenuItem(FIle1, u"PrintPreview1"_s, u"Print Preview"_s, 20066, 1);
    mnPrintReturn = RastinMenuItem(FIle1, u"mnPrintReturn"_s, u"Print Return"_s, 20064, 1);
    mnPrintForms = RastinMenuItem(FIle1, u"mnPrintForms"_s, u"Print Forms"_s, 20065, 1);
    PrintAnyForm1 = RastinMenuItem(FIle1, u"PrintAnyForm1"_s, u"Print Any Form"_s, 20063, 1);
    mnViewAsPDF = RastinMenuItem(FIle1, u"mnViewAsPDF"_s, u"View as PDF"_s, 20086, 1);
    // The program writes its PDFs itself, so the command is there wherever
    // it runs; its click still makes sure a PDF can be written.
    mnEMail = RastinMenuItem(FIle1, u"mnEMail"_s, u"Email to client"_s, 0, 1);
    mnEMail->setProperty("Tag", 0);
    FIle1->addSeparator()->setObjectName(u"N4"_s);
    mnQuitwithoutsaving = RastinMenuItem(FIle1, u"mnQuitwithoutsaving"_s, u"Quit without saving"_s, 20071, 1);
    mnExit = RastinMenuItem(FIle1, u"mnExit"_s, u"&Exit"_s, 20020, 1);
    FIle1->addSeparator()->setObjectName(u"N2"_s);

    MnSetup = RastinMenu(MainMenu1, u"MnSetup"_s, u"&Setup"_s, 2, 20152);
    MnLetterDefaults = RastinMenuItem(MnSetup, u"MnLetterDefaults"_s, u"&Transmittal Letters"_s, 20085, 1);
    mnClientBill = RastinMenuItem(MnSetup, u"mnClientBill"_s, u"Client &Bills"_s, 20010, 1);

    Forms1 = RastinMenu(MainMenu1, u"Forms1"_s, u"Forms"_s, 4, 7);
    mnElections = RastinMenuItem(Forms1, u"mnElections"_s, u"Common Elections"_s, 20175, 100);
    xmlNotes1 = RastinMenuItem(Forms1, u"xmlNotes1"_s, u"Notes to IRS"_s, 20026, 100);

    MnTools = RastinMenu(MainMenu1, u"MnTools"_s, u"&Tools"_s, 5, 8);
    MnCalculator = RastinMenuItem(MnTools, u"MnCalculator"_s, u"&Calculator"_s, 20006, 1);
    MnCalculator->setShortcut(QKeySequence(Qt::Key_F2));
    mnDiagnostics = RastinMenuItem(MnTools, u"mnDiagnostics"_s, u"Diagnostics"_s, 20197, 1);

    mnefileSetup = RastinMenuItem(MnSetup, u"mnefileSetup"_s, u"EFile Client Setup"_s, 0, 1);
    EFileTransmissionSettings1 =
        RastinMenuItem(MnSetup, u"EFileTransmissionSettings1"_s, u"EFile Transmission Settings"_s, 0, 1);

    mnefile = RastinMenu(MainMenu1, u"mnefile"_s, u"e-file"_s, 6, 0);
    mnTransmit = RastinMenuItem(mnefile, u"mnTransmit"_s, u"1120 - &Transmit Return"_s, 0, 1);
    mnSuperseded = RastinMenuItem(mnefile, u"mnSuperseded"_s, u"1120 - Transmit Superseded Return"_s, 0, 2);
    mnTransmit7004 = RastinMenuItem(mnefile, u"mnTransmit7004"_s, u"7004 - Transmit &Return"_s, 0, 4);
    mnefile->addSeparator()->setObjectName(u"N6"_s);
    mnAttachPDF = RastinMenuItem(mnefile, u"mnAttachPDF"_s, u"Attach PDF document to return"_s, 0, 4);
    mnefile->addSeparator()->setObjectName(u"N1"_s);
    mnLaunchEI = RastinMenuItem(mnefile, u"mnLaunchEI"_s, u"Review Transmissions"_s, 20087, 4);
    mnWebService = RastinMenuItem(mnefile, u"mnWebService"_s, u"Launch Web Service"_s, 0, 4);
    // Whether Form 7004 is filed changes on its page: the item follows it
    // whenever the menu opens.
    connect(mnefile, &QMenu::aboutToShow, this, [this] { RastinGuarded([this] { InitMenuItems(); }); });
    // So does whether the association files Form 1120-H, which the set-up
    // items follow.
    connect(MnSetup, &QMenu::aboutToShow, this, [this] { RastinGuarded([this] { InitMenuItems(); }); });
    // The shell's own Help menu stands for the module's: its items open the
    // program's guide at the page or form in front.

    const auto bind = [this](QAction* action, void (TFmMenuRastin::*command)()) {
        connect(action, &QAction::triggered, this,
                [this, command] { RastinGuarded([this, command] { (this->*command)(); }); });
    };
    bind(mnSave, &TFmMenuRastin::mnSaveClick);
    bind(PrintPreview1, &TFmMenuRastin::PrintPreview1Click);
    bind(mnPrintReturn, &TFmMenuRastin::mnPrintReturnClick);
    bind(mnPrintForms, &TFmMenuRastin::mnPrintFormsClick);
    bind(PrintAnyForm1, &TFmMenuRastin::PrintAnyForm1Click);
    bind(mnViewAsPDF, &TFmMenuRastin::mnViewAsPDFClick);
    bind(mnEMail, &TFmMenuRastin::mnEMailClick);
    bind(mnQuitwithoutsaving, &TFmMenuRastin::mnQuitwithoutsavingClick);
    bind(mnExit, &TFmMenuRastin::mnExitClick);
    bind(MnLetterDefaults, &TFmMenuRastin::MnLetterDefaultsClick);
    bind(mnClientBill, &TFmMenuRastin::mnClientBillClick);
    bind(mnElections, &TFmMenuRastin::mnElectionsClick);
    bind(xmlNotes1, &TFmMenuRastin::xmlNotes1Click);
    bind(MnCalculator, &TFmMenuRastin::MnCalculatorClick);
    bind(mnDiagnostics, &TFmMenuRastin::mnDiagnosticsClick);
    bind(mnefileSetup, &TFmMenuRastin::mnefileSetupClick);
    connect(EFileTransmissionSettings1, &QAction::triggered, this,
            [this] { RastinGuarded([this] { EFileTransmissionSettings1Click(EFileTransmissionSettings1); }); });
    bind(mnTransmit, &TFmMenuRastin::mnTransmitClick);
    bind(mnSuperseded, &TFmMenuRastin::mnSupersededClick);
    bind(mnTransmit7004, &TFmMenuRastin::Transmit70041Click);
    bind(mnAttachPDF, &TFmMenuRastin::mnAttachPDFClick);
    bind(mnLaunchEI, &TFmMenuRastin::mnLaunchEIClick);
    connect(mnWebService, &QAction::triggered, this,
            [this] { RastinGuarded([this] { mnWebServiceClick(mnWebService); }); });
    hide();
}

TFmMenuRastin::~TFmMenuRastin()
{
    if (MenuForm == this)
        MenuForm = nullptr;
}

void TFmMenuRastin::InitMenuItems()
{
    // The print commands need the return's print pages; until page 1 can be
    // drawn they would only report that it cannot.
    const TCDescriptors* forms = AReturn1120 ? AReturn1120->Forms() : nullptr;
    const bool printable = forms && ClassRegistered(forms->PrintPg1->GetFormClass());
    UpdateEFileMenu(mnLaunchEI, mnWebService, [this, printable] {
        for (QAction* action : {mnPrintReturn, mnPrintForms, PrintAnyForm1, mnViewAsPDF, PrintPreview1})
            action->setEnabled(printable);
        // Elections are set on a dialog another part of the program provides.
        mnElections->setEnabled(ClassRegistered(u"TFmDgUsrElec"_s));
        mnTransmit7004->setEnabled(Dm7004 && Dm7004->Filed());
        // An association's Form 1120-H goes on paper: there is no 1120 to
        // send, to set up for sending or to attach a PDF to. The items say why.
        const bool onPaper = TCDescriptors::Print1120HGetInUse();
        const QString why = onPaper ? Paper1120HText() : QString();
        for (QAction* action : {mnTransmit, mnSuperseded, mnAttachPDF, mnefileSetup}) {
            action->setEnabled(!onPaper);
            action->setToolTip(why);
            action->setStatusTip(why);
        }
    });
}

bool TFmMenuRastin::Refuse1120H()
{
    if (!TCDescriptors::Print1120HGetInUse())
        return false;
    MessageDlg(Paper1120HText(), TMsgDlgType::mtInformation, mbOK);
    return true;
}

QString TFmMenuRastin::Paper1120HText()
{
    return u"This association files Form 1120-H. This program does not e-file Form 1120-H: print the return and "
           u"file it on paper."_s;
}

bool TFmMenuRastin::event(QEvent* e)
{
    if (e->type() == DiagnosticsMessage) {
        RastinGuarded([this] { mnDiagnosticsClick(); });
        return true;
    }
    return TPageForm::event(e);
}

// ------------------------------------------------------------------ e-file

bool TFmMenuRastin::ReadyToEFile()
{
    if (!DmCClc)
        return false;
    DmCClc->RecalcAll();
    if (AReturn1120)
        AReturn1120->HandCorporationToFederalForms();
    return true;
}

bool TFmMenuRastin::getEfileSetup(const QString& FormName, const QString& Kind, const QString& focus)
{
    if (!DmCClc)
        return false;
    // The extension is signed by no one: it has no authorization to print.
    std::function<void(const QString&)> printAuthorization;
    if (Kind == u"1120" || FormName.isEmpty())
        printAuthorization = [this](const QString& pageID) { PrintEFileAuthorization(pageID); };
    return AskEFileSetup(
        RastinDialogOwner(this), !FormName.isEmpty(), FormName.isEmpty() ? u"1120"_s : FormName,
        DmCClc->cePg1PrepSSN->Text(), DmCClc->cePg1EIN->Text(), QString(),
        [] {
            if (AReturn1120)
                AReturn1120->SetPreparerAndFirmElements(nullptr);
        },
        std::move(printAuthorization), focus);
}

void TFmMenuRastin::OpenSetupFromErrors(TxmlReturn& xml)
{
    xml.SetDialogOpener(GetEfileSetupDlgClassName(),
                        [this](const QString& focus) { return getEfileSetup(QString(), QString(), focus); });
}

bool TFmMenuRastin::BuildReturn(IMEFEFileInfo* EFileInfo, const QString& Kind)
{
    if (!DmCClc || !EFileInfo || Refuse1120H())
        return false;
    Rastin::TBankInfo payment(u"Return"_s, DmCClc->cePg1TaxDue);
    T1120xmlReturn xml(u"Return"_s, DmCClc);
    xml.SetSupersededReturn(Kind == u"S");
    // The mark is this submission's: the return written after it (a print's
    // e-file pages, Diagnostics, the original) is no superseded return.
    const auto original = qScopeGuard([] { Set1120SupersededReturn(false); });
    xml.SetEFileInfo(EFileInfo);
    OpenSetupFromErrors(xml);
    return BuildEFileXml(
        xml, EFileInfo, [&payment] { return payment.ShowPaymentIfAmountDue() != mrCancel; },
        [&xml] {
            // The pages go into the archive before the return is written;
            // the preparer's cancel while waiting for them stops here,
            // nothing written. The return data then names them as an
            // attachment, and the package carries them.
            if (!AReturn1120)
                return;
            const QString pdf = AReturn1120->GenerateXMLAttachmentforMainPages();
            if (pdf.isEmpty())
                return;
            xml.SetMainPagesPDF(pdf);
            xml.RegenList();
        });
}

void TFmMenuRastin::Transmit1120(bool superseded)
{
    if (!DmCClc || !AReturn1120)
        return;
    // The mark the checks and the build set is this transmission's alone.
    const auto original = qScopeGuard([] { Set1120SupersededReturn(false); });
    TEFileTransmission t;
    t.DataModule = DmCClc;
    t.Code = 18;
    t.Attachments = u"1120"_s;
    t.Ready = [this] { return ReadyToEFile(); };
    // Asked once the return is recalculated: whether it qualifies as an
    // 1120-H may have changed with the last entry.
    t.Before = [this] { return !Refuse1120H(); };
    t.Checked = [this, superseded] {
        auto xml = std::make_unique<T1120xmlReturn>(u"Return"_s, DmCClc);
        xml->SetSupersededReturn(superseded);
        OpenSetupFromErrors(*xml);
        return std::unique_ptr<TxmlReturn>(std::move(xml));
    };
    t.SettingsDialog = [this] { EFileTransmissionSettings1Click(nullptr); };
    t.Setup = [this] { return getEfileSetup(u"1120"_s, u"1120"_s); };
    t.Build = [this, superseded](IMEFEFileInfo* info) { return BuildReturn(info, superseded ? u"S"_s : QString()); };
    // The return keeps the submission id it was filed under; a superseded
    // return leaves the id of the original.
    if (!superseded)
        t.AfterTransmit = [](const QString& submissionId) {
            if (DmFed)
                DmFed->ceSubmissionID->SetText(submissionId);
        };
    t.Save = [] {
        if (AReturn1120)
            AReturn1120->SaveDataFile(-1);
    };
    TransmitEFile(t);
}

void TFmMenuRastin::mnTransmitClick() { Transmit1120(false); }

void TFmMenuRastin::mnSupersededClick() { Transmit1120(true); }

void TFmMenuRastin::Transmit70041Click()
{
    if (!DmCClc || !AReturn1120 || !Dm7004)
        return;
    TEFileTransmission t;
    t.DataModule = DmCClc;
    t.Code = 20;
    t.Firm = TEFileTransmission::TFirm::Originates;
    t.Ready = [this] { return ReadyToEFile(); };
    t.Checked = [] { return std::unique_ptr<TxmlReturn>(Dm7004->ExtensionReturn(false)); };
    t.SettingsDialog = [this] { EFileTransmissionSettings1Click(nullptr); };
    t.Setup = [this] { return getEfileSetup(u"7004"_s, QString()); };
    t.Build = [](IMEFEFileInfo* info) { return Dm7004 && Dm7004->BuildExtension(info, false); };
    // An extension in the outbox is as much the return's history as the
    // return itself: without its record the preparer could not tell it
    // was ever sent, and the next open would not know it either.
    t.Save = [] {
        if (AReturn1120)
            AReturn1120->SaveDataFile(-1);
    };
    TransmitEFile(t);
}

void TFmMenuRastin::mnDiagnosticsClick()
{
    if (!ReadyToEFile() || Refuse1120H())
        return;
    Rastin::TBankInfo payment(u"Return"_s, DmCClc->cePg1TaxDue);
    T1120xmlReturn xml(u"Return"_s, DmCClc);
    xml.SetSupersededReturn(false);
    OpenSetupFromErrors(xml);
    xml.Diagnostics();
}

void TFmMenuRastin::mnefileSetupClick() { getEfileSetup(QString(), QString()); }

void TFmMenuRastin::EFileTransmissionSettings1Click(QObject* sender)
{
    if (AskTransmissionSettings(RastinDialogOwner(this), sender == nullptr))
        InitMenuItems();
}

void TFmMenuRastin::ShowEFileAttachments(const QString& FormName)
{
    ShowPdfAttachments(RastinDialogOwner(this), FormName);
}

void TFmMenuRastin::mnAttachPDFClick() { ShowEFileAttachments(u"1120"_s); }

void TFmMenuRastin::mnLaunchEIClick() { ReviewTransmissions(RastinDialogOwner(this)); }

void TFmMenuRastin::mnWebServiceClick(QObject* sender)
{
    LaunchWebService(RastinDialogOwner(this), sender != nullptr);
}

// ------------------------------------------------------------------ commands

void TFmMenuRastin::mnSaveClick()
{
    if (!AReturn1120)
        return;
    if (TaxApi)
        TaxApi->MakeExit();
    TellOfChangesSinceEFilePrepared();
    AReturn1120->SaveDataFile(-1);
    postsaved();
}

void TFmMenuRastin::postsaved()
{
    PostWindowMessage(TaxApi ? TaxApi->MainControls().MainMenu : nullptr, SavedMessage,
                      FIle1->actions().indexOf(mnQuitwithoutsaving), 0);
}

void TFmMenuRastin::PrintPreview1Click()
{
    if (AReturn1120)
        AReturn1120->DoPrintPreview();
}

void TFmMenuRastin::mnPrintReturnClick() { SetupAndPrint(mnPrintReturn, paPrintReturn); }

void TFmMenuRastin::mnPrintFormsClick() { SetupAndPrint(mnPrintForms, paPrintForms); }

void TFmMenuRastin::PrintAnyForm1Click() { SetupAndPrint(PrintAnyForm1, paPrintAnyForm); }

void TFmMenuRastin::mnViewAsPDFClick() { SetupAndPrint(mnViewAsPDF, paViewPDF); }

void TFmMenuRastin::mnEMailClick()
{
    QString reason;
    if (!PDFWriterWorks(&reason)) {
        MessageDlg(u"Writing PDF files is necessary for this program to save returns before being emailed. Exiting."_s
                       + u"\r"_s + reason,
                   TMsgDlgType::mtInformation, mbOK);
        return;
    }
    ShowEMailRastin(RastinDialogOwner(this));
}

void TFmMenuRastin::mnQuitwithoutsavingClick()
{
    if (!DmCClc || !TaxApi)
        return;
    if (MessageDlg(u"Current data will not be saved.  Are you sure you want to quit without saving?"_s,
                   TMsgDlgType::mtInformation, mbYes | mbNo)
        != mrYes)
        return;
    const bool modified = DmCClc->dfC1120->Modified();
    const bool compareModified = DmCClc->dfCompareYears->Modified();
    QuitIt = true;
    DmCClc->dfC1120->SetModified(false);
    if (TaxApi->CloseClient(TTaxInterface::TClosing::QuitWork))
        return;
    // The return stayed open (its page refused to be left): what the
    // preparer enters from here on is saved again, and so is what was there.
    QuitIt = false;
    if (DmCClc) {
        DmCClc->dfC1120->SetModified(modified);
        if (compareModified)
            DmCClc->dfCompareYears->SetModified(true);
    }
}

void TFmMenuRastin::mnExitClick()
{
    if (TaxApi)
        TaxApi->CloseClient();
}

void TFmMenuRastin::MnLetterDefaultsClick()
{
    if (TaxApi)
        TaxApi->MakeExit();
    // The client's copy of the letter is saved by the time the dialog
    // answers; the return is "changed" so that its archive takes it along.
    if (ShowClientLetters(u"1120 Transmittal Letter"_s, [] { return Rastin::TTransLtrRet::CreateLetterDialog(); })
        && DmCClc)
        DmCClc->dfC1120->MarkModified();
}

void TFmMenuRastin::mnClientBillClick()
{
    if (DmCClc)
        ShowClientBill(DmCClc->ceBill, mnClientBill->property("HelpContext").toInt());
}

void TFmMenuRastin::mnElectionsClick()
{
    if (!ClassRegistered(u"TFmDgUsrElec"_s)) {
        ShowHostMessage(TTaxInterface::TMessageKind::Information,
                        u"Common elections are not available in this version yet."_s);
        return;
    }
    ShowRegisteredDialog(u"TFmDgUsrElec"_s, nullptr, RastinDialogOwner(this));
}

void TFmMenuRastin::xmlNotes1Click()
{
    if (!DmFed)
        return;
    if (TaxApi)
        TaxApi->MakeExit();
    TExplanation notes(u"IRS efile Notes"_s, RastinDialogOwner(this));
    notes.SetNotesTable(DmFed->soNotes);
    notes.AddAllGroupRecords(u"IRS Reg"_s);
    notes.ShowGroup(u"IRS Reg"_s);
}

void TFmMenuRastin::MnCalculatorClick()
{
    ShowTheCalculator(TaxApi ? TaxApi->MainControls().MainForm : nullptr);
    if (CalculatorPasted() && DmCClc)
        DmCClc->RecalcAll();
}

// ------------------------------------------------------------------ printing

int TFmMenuRastin::SenderTag(const QObject* sender, bool* valid) const
{
    if (valid)
        *valid = true;
    if (!sender || sender == this)
        return Tag;
    const QVariant tag = sender->property("Tag");
    if (!tag.isValid())
        return 0;
    bool number = false;
    const int value = tag.toInt(&number);
    if (valid)
        *valid = number;
    return value;
}

QString TFmMenuRastin::SetupAndPrint(QObject* sender, int action)
{
    if (!AReturn1120 || !DmCClc)
        return {};
    // The return being made into a PDF is named only while it prints.
    AReturn1120->WhichReturn.clear();
    const auto clear = qScopeGuard([] {
        if (AReturn1120)
            AReturn1120->WhichReturn.clear();
    });
    QString shortName = u"1120"_s;
    if (action == paSaveAsPDF) {
        bool valid = false;
        const int tag = SenderTag(sender, &valid);
        static const QString returns[] = {u"1120"_s, u"1120-H"_s, u"7004"_s};
        if (!valid || tag < 0 || tag > 2)
            throw Exception(u"Bad menu tag in SetupAndPrint"_s);
        AReturn1120->WhichReturn = returns[tag];
        shortName = returns[tag];
    }
    if (TaxApi)
        TaxApi->MakeExit();

    TPrintReturnSetup setup(this);
    setup.SetNeedsBill(DmCClc->ceBill->AsBoolean());
    setup.SetShortName(shortName);
    setup.SetAction(action);
    switch (action) {
    case paPrintReturn:
    case paViewPDF:
        setup.SetTitle(u"Federal "_s + shortName + u" tax return"_s);
        break;
    case paPrintForms:
        setup.SetTitle(shortName + u" Tax Forms"_s);
        break;
    case paPrintAnyForm:
        setup.SetTitle(u"Print Any Form"_s);
        break;
    case paSaveAsPDF:
        setup.SetTitle(u"Federal "_s + shortName + (shortName == u"7004" ? u" extension"_s : u" tax return"_s));
        break;
    case paPrintPage:
        setup.SetTitle(u"Print Page"_s);
        break;
    case paPrintEFileAuthorization:
        setup.SetTitle(u"Print efile authorization"_s);
        break;
    default:
        return {};
    }
    if (sender)
        setup.SetHelpContext(sender->property("HelpContext").toInt());
    setup.SetReturn(AReturn1120);
    setup.SetLetterList({u"Transmittal Letter"_s, u"Amended Letter"_s, u"Wild card letter"_s});
    setup.SetDiagnosticsID(1120, 0);
    setup.OnDiagnostics = [this](QObject*) { RastinGuarded([this] { mnDiagnosticsClick(); }); };
    setup.OnOKtoPrint = [this](QObject* printing) { return OKtoPrint(printing); };
    setup.OnBadIRSCenter = [this](QObject* printing, const QStringList* chosen) {
        return BadIRSCenter(printing, chosen);
    };
    setup.OnPrintAllPages = [this](QObject* printing) { PrintAllPages(printing); };
    setup.OnAfterPrint = [this](QObject* printing) { UpdateLettersAndPrintDate(printing); };

    switch (action) {
    case paPrintReturn:
        setup.OnSetReturnCopies = [this](QObject* printing, const TPrintChoice& choice) {
            SetReturnCopies(printing, choice);
        };
        break;
    case paViewPDF:
        setup.SetNoPDFCopies(u"Default"_s, 0);
        break;
    case paSaveAsPDF: {
        auto target = std::make_unique<TSaveAsPDF>(GetPDFFolder(), DmCClc->cePg1Name->Text());
        target->FormName = u"FD"_s + RawEIN(shortName);
        target->Year = TaxApi ? TaxApi->GetReturnYear().GetAs4str() : QString();
        setup.SetPDFTarget(std::move(target));
        if (shortName == u"1120-H")
            setup.OnSetPDFCopies = [](TPrintReturnSetup* printing) { AReturn1120->Set1120HPDFReturnCopies(printing); };
        else if (shortName == u"7004")
            setup.OnSetPDFCopies = [](TPrintReturnSetup* printing) { AReturn1120->Set7004PDFReturnCopies(printing); };
        else
            setup.OnSetPDFCopies = [](TPrintReturnSetup* printing) { AReturn1120->Set1120PDFReturnCopies(printing); };
        setup.SetNoPDFCopies(u"Default"_s, 0);
        return setup.RunSavingPdf();
    }
    case paPrintPage:
        setup.SetPageIndex(SenderTag(sender));
        setup.OnShowPageDate = [this](QObject* printing) { return ShowPageDate(printing); };
        break;
    case paPrintEFileAuthorization:
        setup.SetSpecificPage(u"8879"_s, u"Form 8879-C"_s);
        break;
    default:
        break;
    }
    return setup.Run();
}

void TFmMenuRastin::PrintOnePage(int index)
{
    Tag = index;
    SetupAndPrint(this, paPrintPage);
}

void TFmMenuRastin::PrintEFileAuthorization(const QString&) { SetupAndPrint(this, paPrintEFileAuthorization); }

bool TFmMenuRastin::OKtoPrint(QObject* Sender)
{
    return !ShowOutOfBalanceMessage()
           && !(DmCClc && Sec179BeyondIncomeStopsPrinting(DmCClc->cePg1BeforeNetOpLoss->AsAmount()));
}

namespace {

// The question asked before printing when receipts and assets are both under
// $250,000 but Schedule K's line 13 does not say so: it names the answer
// given, or that none was.
QString SmallReceiptsMessage(bool unanswered)
{
    // Line 13 and its distributions open page 5 on the Form 1120 of every
    // year the program prints.
    constexpr int line13Page = 5;
    return u"Total receipts and total assets are both less than $250,000. "_s
        + (unanswered ? u"Schedule K, Line 13 is not answered. "_s
                      : u"Schedule K, Line 13 is answered No (receipts and total assets not both less than "
                        u"$250,000). "_s)
        + u"If it is answered Yes, you will not have to file Schedules L, M-1, and M-2, and you should check the "
          u"cash and property distributions entered on Line 13, Page %1.  Cancel printing?"_s.arg(line13Page);
}

}  // namespace

bool TFmMenuRastin::ShowOutOfBalanceMessage()
{
    // An association filing Form 1120-H files neither the balance sheet,
    // Schedules M-1 and M-2 nor Schedule K: nothing of them to weigh or ask.
    if (!DmCClc || TCDescriptors::Print1120HGetInUse())
        return false;
    TDmCClc& c = *DmCClc;
    QStringList lines;
    const auto differ = [&lines](const TCalcElement* one, const TCalcElement* other, const QString& title) {
        const qint64 difference = std::llabs(one->AsAmount() - other->AsAmount());
        if (difference != 0)
            lines << title + DollarsText(difference) + u')';
    };
    differ(c.cePg4TotAssetsB, c.cePg4TotLiabB, u"- Beginning balance sheet - ("_s);
    differ(c.cePg4TotAssetsD, c.cePg4TotLiabD, u"- Ending balance sheet - ("_s);
    differ(c.cePg4M1Total, c.cePg1BeforeNetOpLoss, u"- Sch M1 Total versus Taxable Income before NOL - ("_s);
    differ(c.cePg4M2Total, c.cePg4RetainedEarningsD,
           u"- Sch M2 Total versus Sch L Unappropriated Retained earnings - ("_s);
    if (!lines.isEmpty()
        && MessageDlg(u"Out of balance condition exists in\r"_s + lines.join(u'\r')
                          + u".\rClick OK to continue printing or Cancel to quit printing and fix these errors."_s,
                      TMsgDlgType::mtInformation, mbOK | mbCancel)
               == mrCancel)
        return true;

    qint64 receipts = 0;
    for (const TCalcElement* line : {c.cePg1GrossSales, c.cePg1Dividends, c.cePg1INCInterest, c.cePg1GrossRents,
                                     c.cePg1GrossRoy, c.cePg1CGNetInc, c.cePg1NetGain4797II, c.cePg1OtherIncome})
        receipts += line->AsAmount();
    const bool small = receipts < 250000 && c.cePg4TotAssetsD->AsAmount() < 250000;
    const bool answeredSmall = c.cePg3TotRec->AsBoolean();
    if (small == answeredSmall)
        return false;
    if (small)
        return MessageDlg(SmallReceiptsMessage(c.cePg3TotRec->IsEmpty()), TMsgDlgType::mtConfirmation, mbYes | mbNo)
               == mrYes;
    if (MessageDlg(u"Total receipts and/or total assets are $250,000 or greater. Schedule K, Line 13 states receipts "
                   u"are less than $250,000. You will need to file Schedules L, M-1, and M-2 if you have not already "
                   u"done so. Change Schedule K, Line 13 and continue?"_s,
                   TMsgDlgType::mtConfirmation, mbOK | mbCancel)
        != mrOk)
        return true;
    c.cePg3TotRec->SetText(u"N"_s);
    return false;
}

bool TFmMenuRastin::BadIRSCenter(QObject* Sender, const QStringList* Chosen)
{
    const auto isLetter = [](const QString& text) { return text.startsWith(u"Transmittal Letter"); };
    bool letter = false;
    if (Chosen) {
        letter = std::any_of(Chosen->begin(), Chosen->end(), isLetter);
    } else {
        const auto* setup = dynamic_cast<const TPrintReturnSetup*>(Sender);
        letter = true;
        if (setup && setup->Action() == paPrintPage) {
            // The page printed alone is found before the print starts.
            const TQoformInfo* page = AReturn1120 ? AReturn1120->GetfiPrintForm(Tag) : nullptr;
            letter = page && isLetter(page->Description);
        }
    }
    if (!letter)
        return false;
    // The state as the print list handed it to the federal forms; a return
    // that has not built its list yet names the state it holds.
    QString state = DmFed ? DmFed->GenInfo.State : QString();
    if (state.isEmpty() && DmCClc)
        state = DmCClc->ceGenState->Text();
    QString message;
    if (u"$PR$VI$AA$AE$AP$FM$GU$MH$MP$PW$OC$"_s.contains(u'$' + state + u'$'))
        message = u"The abbreviation for the state you have entered on the general information screen is not "
                  u"recognized as one of the 50 states.  The IRS center printed in the transmittal letter will be "
                  u"identified as the center for out of country returns.  Continue printing?"_s;
    else if (!GoodStateCode(state))
        message = u"The abbreviation for the state you have entered on the general information screen cannot be "
                  u"recognized.  The program recognizes 2 letter state abbreviations or full state names.  The IRS "
                  u"center printed in the transmittal letter will be identified as the center for out of country "
                  u"returns.  Continue printing?"_s;
    if (message.isEmpty())
        return false;
    return MessageDlg(message, TMsgDlgType::mtInformation, mbOK | mbCancel) == mrCancel;
}

void TFmMenuRastin::SetReturnCopies(QObject* Sender, const TPrintChoice& Values)
{
    if (!AReturn1120)
        return;
    const auto* setup = dynamic_cast<const TPrintReturnSetup*>(Sender);
    const int returns = Values.CopiesOf(TFmPrDlg::CopyID().value(1));
    const int letters = Values.CopiesOf(TFmPrDlg::CopyID().value(0));
    AReturn1120->SetAllPrintFormCopies(returns);
    AReturn1120->SetThisFormsCopies(u"Transmittal Letter"_s, letters);
    AReturn1120->SetThisFormsCopies(u"Amended Letter"_s, letters);
    AReturn1120->SetThisFormsCopies(u"Wild card letter"_s, Values.CopiesOf(TFmPrDlg::CopyID().value(5)));
    if (setup && setup->NeedsBill())
        AReturn1120->SetThisFormsCopies(u"Client Bill"_s, Values.CopiesOf(TFmPrDlg::CopyID().value(2)));
}

void TFmMenuRastin::PrintAllPages(QObject* Sender)
{
    if (!AReturn1120)
        return;
    const auto* setup = dynamic_cast<const TPrintReturnSetup*>(Sender);
    // A page printed alone records its date only when it carries the date.
    AReturn1120->PrintAll(setup && setup->Counter() == 1 && setup->SetPrintDate());
}

bool TFmMenuRastin::ShowPageDate(QObject* Sender)
{
    const auto* setup = dynamic_cast<const TPrintReturnSetup*>(Sender);
    const TQoformInfo* active = setup ? setup->ActivePage() : nullptr;
    const TCDescriptors* forms = AReturn1120 ? AReturn1120->Forms() : nullptr;
    if (!active || !forms)
        return false;
    const QString& description = active->Description;
    if (description.contains(u"Letter"_s, Qt::CaseInsensitive) || description == u"Client Bill")
        return true;
    const QString dated = u"$"_s + forms->PrintPg1->Description + u"$"_s + forms->Print1120H->Description + u"$"_s
                          + forms->Print1120X1->Description + u"$"_s;
    return InDollarList(description, dated);
}

void TFmMenuRastin::UpdateLettersAndPrintDate(QObject*)
{
    if (AReturn1120)
        AReturn1120->UpdateLettersWithPrintDate();
}

bool TFmMenuRastin::SetFormInfoCopies(int index)
{
    if (AReturn1120)
        AReturn1120->SetPrintFormCopies(index, FCopies);
    return true;
}
