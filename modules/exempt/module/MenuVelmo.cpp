#include "modules/exempt/module/MenuVelmo.h"

#include "host/app/Calculator.h"
#include "host/app/DmCommon.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/ClientBill.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/PrintSetup.h"
#include "host/app/print/TransLtr.h"
#include "host/fedforms/pages/Fm4562Page.h"
#include "host/fedforms/FedPrint.h"
#include "host/runtime/print/PrintElements.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/EFileChanged.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/fedforms/efile/FedTransmit.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/PersonName.h"
#include "host/runtime/util/StrFuncs.h"
#include "host/webservice/WsEFileInfo.h"
#include "host/webservice/WsPayment.h"
#include "host/webservice/WsSettings.h"
#include "host/webservice/WsXmlSubmission.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/Xml990Return.h"
#include "modules/exempt/efile/Xml990T.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/print/Dg990n.h"
#include "modules/exempt/print/Dgemailvelmo.h"
#include "modules/exempt/print/NSuppSchO.h"
#include "modules/exempt/print/Trans990.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

TFmMenuVelmo* Menu = nullptr;

QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, int helpContext)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setProperty("HelpContext", helpContext);
    return action;
}

}  // namespace

TFmMenuVelmo* FmMenu() { return Menu; }

void SetFmMenu(TFmMenuVelmo* menu) { Menu = menu; }

TFmMenuVelmo::TFmMenuVelmo(QWidget* parent) : TPageForm(parent), MainMenu1(new QMenuBar(this))
{
    setObjectName(u"FmMenuVelmo"_s);
    MainMenu1->setObjectName(u"MainMenu1"_s);
    // The bar is never shown itself: its menus are merged into the host's.
    MainMenu1->setNativeMenuBar(false);
    MainMenu1->hide();

    mnFile = MainMenu1->addMenu(u"&File"_s);
    mnFile->setObjectName(u"mnFile"_s);
    mnFile->menuAction()->setProperty("HelpContext", 51);
    mnSave = AddItem(mnFile, u"mnSave"_s, u"&Save"_s, 20071);
    // Ctrl+S saves here as on the corporation's return.
    mnSave->setShortcut(QKeySequence::Save);
    mnFile->addSeparator()->setObjectName(u"N1"_s);
    mnPrintPreview = AddItem(mnFile, u"mnPrintPreview"_s, u"P&rint Preview"_s, 20066);
    mnPrintReturn = AddItem(mnFile, u"mnPrintReturn"_s, u"&Print Return"_s, 20064);
    mnPrintForms = AddItem(mnFile, u"mnPrintForms"_s, u"Print &Forms"_s, 20065);
    PrintAnyForm1 = AddItem(mnFile, u"PrintAnyForm1"_s, u"Print Any Form"_s, 20063);
    mnViewAsPDF = AddItem(mnFile, u"mnViewAsPDF"_s, u"View as PDF"_s, 20086);
    // Qt writes the PDFs itself, so the command is there wherever the
    // program runs; its click still makes sure a PDF can be written.
    mnEMail = AddItem(mnFile, u"mnEMail"_s, u"EMail to client"_s, 0);
    mnFile->addSeparator()->setObjectName(u"N2"_s);
    mnQuitWithoutSaving = AddItem(mnFile, u"mnQuitWithoutSaving"_s, u"Quit Without Saving"_s, 20071);
    mnExit = AddItem(mnFile, u"mnExit"_s, u"&Exit"_s, 20020);
    mnFile->menuAction()->setProperty("GroupIndex", 1);

    mnSetup = MainMenu1->addMenu(u"&Setup"_s);
    mnSetup->setObjectName(u"mnSetup"_s);
    mnSetup->menuAction()->setProperty("HelpContext", 20152);
    mnSetup->menuAction()->setProperty("GroupIndex", 2);
    mnTransmittal = AddItem(mnSetup, u"mnTransmittal"_s, u"&Transmittal Letter"_s, 20085);
    mnClientBill = AddItem(mnSetup, u"mnClientBill"_s, u"Client &Bill"_s, 20010);

    mnEFileSetup = AddItem(mnSetup, u"mnEFileSetup"_s, u"EFile Client Setup"_s, 0);
    EFileTransmissionSettings1 =
        AddItem(mnSetup, u"EFileTransmissionSettings1"_s, u"EFile Transmission Settings"_s, 0);

    mnForms = MainMenu1->addMenu(u"F&orms"_s);
    mnForms->setObjectName(u"mnForms"_s);
    mnForms->menuAction()->setProperty("HelpContext", 53);
    mnForms->menuAction()->setProperty("GroupIndex", 3);
    mnNotes990 = AddItem(mnForms, u"mnNotes990"_s, u"Notes to IRS (990)"_s, 20026);
    mnNotes990T = AddItem(mnForms, u"mnNotes990T"_s, u"Notes to IRS (990-T)"_s, 20026);

    mnTools = MainMenu1->addMenu(u"&Tools"_s);
    mnTools->setObjectName(u"mnTools"_s);
    mnTools->menuAction()->setProperty("HelpContext", 101);
    mnTools->menuAction()->setProperty("GroupIndex", 4);
    mnCalculator = AddItem(mnTools, u"mnCalculator"_s, u"&Calculator"_s, 20006);
    mnCalculator->setShortcut(QKeySequence(Qt::Key_F2));
    mnDiagnostics = AddItem(mnTools, u"mnDiagnostics"_s, u"Diagnostics"_s, 0);
    mnDiagnostics->setProperty("Tag", 0);

    mneFile = MainMenu1->addMenu(u"e-File"_s);
    mneFile->setObjectName(u"mneFile"_s);
    mneFile->menuAction()->setProperty("GroupIndex", 5);
    mnTransmitReturn = AddItem(mneFile, u"mnTransmitReturn"_s, u"990 - Transmit Return"_s, 0);
    mn990TTransmitReturn = AddItem(mneFile, u"mn990TTransmitReturn"_s, u"990-T - Transmit Return"_s, 0);
    mn990NTransmitReturn = AddItem(mneFile, u"mn990NTransmitReturn"_s, u"990-N - Transmit Return"_s, 0);
    mn88681 = AddItem(mneFile, u"mn88681"_s, u"8868 - Transmit Extension"_s, 0);
    mneFile->addSeparator()->setObjectName(u"N5"_s);
    mnAttachPDF = AddItem(mneFile, u"mnAttachPDF"_s, u"Attach PDF document to return"_s, 0);
    mneFile->addSeparator()->setObjectName(u"N3"_s);
    mnLaunchEI = AddItem(mneFile, u"mnLaunchEI"_s, u"Review Transmissions"_s, 0);
    mnWebService = AddItem(mneFile, u"mnWebService"_s, u"Launch Web Service"_s, 0);
    // The shell's own Help menu stands for the module's: its items open the
    // program's guide at the page or form in front.

    const auto bind = [this](QAction* action, void (TFmMenuVelmo::*command)()) {
        connect(action, &QAction::triggered, this,
                [this, command] { Guarded([this, command] { (this->*command)(); }); });
    };
    // The commands that tell the menu from a caller of their own.
    const auto bindSender = [this](QAction* action, void (TFmMenuVelmo::*command)(QObject*)) {
        connect(action, &QAction::triggered, this,
                [this, action, command] { Guarded([this, action, command] { (this->*command)(action); }); });
    };
    bind(mnSave, &TFmMenuVelmo::mnSaveClick);
    bind(mnPrintPreview, &TFmMenuVelmo::mnPrintPreviewClick);
    bind(mnPrintReturn, &TFmMenuVelmo::mnPrintReturnClick);
    bind(mnPrintForms, &TFmMenuVelmo::mnPrintFormsClick);
    bind(PrintAnyForm1, &TFmMenuVelmo::PrintAnyForm1Click);
    bind(mnViewAsPDF, &TFmMenuVelmo::mnViewAsPDFClick);
    bind(mnEMail, &TFmMenuVelmo::mnEMailClick);
    bind(mnQuitWithoutSaving, &TFmMenuVelmo::mnQuitWithoutSavingClick);
    bind(mnExit, &TFmMenuVelmo::mnExitClick);
    bind(mnTransmittal, &TFmMenuVelmo::mnTransmittalClick);
    bind(mnClientBill, &TFmMenuVelmo::mnClientBillClick);
    bind(mnCalculator, &TFmMenuVelmo::mnCalculatorClick);
    bind(mnEFileSetup, &TFmMenuVelmo::mnEFileSetupClick);
    bindSender(EFileTransmissionSettings1, &TFmMenuVelmo::EFileTransmissionSettings1Click);
    bind(mnNotes990, &TFmMenuVelmo::mnNotes990Click);
    bind(mnNotes990T, &TFmMenuVelmo::mnNotes990TClick);
    bindSender(mnDiagnostics, &TFmMenuVelmo::mnDiagnosticsClick);
    bind(mnTransmitReturn, &TFmMenuVelmo::mnTransmitReturnClick);
    bind(mn990TTransmitReturn, &TFmMenuVelmo::mn990TTransmitReturnClick);
    bind(mn990NTransmitReturn, &TFmMenuVelmo::mn990NTransmitReturnClick);
    bind(mn88681, &TFmMenuVelmo::mn88681Click);
    bind(mnAttachPDF, &TFmMenuVelmo::mnAttachPDFClick);
    bind(mnLaunchEI, &TFmMenuVelmo::mnLaunchEIClick);
    bindSender(mnWebService, &TFmMenuVelmo::mnWebServiceClick);
    hide();
}

TFmMenuVelmo::~TFmMenuVelmo()
{
    if (Menu == this)
        Menu = nullptr;
}

void TFmMenuVelmo::Guarded(const std::function<void()>& command)
{
    try {
        command();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ShowHostMessage(TTaxInterface::TMessageKind::Error, e.Message());
    }
}

void TFmMenuVelmo::InitMenuItems()
{
    // The print commands need the return's print pages; until the first page
    // of the return can be drawn they would only report that it cannot.
    const TNDescriptors* forms = AReturn ? AReturn->Forms() : nullptr;
    bool printable = false;
    if (forms && DmNClc) {
        TQoformInfo* first = !DmNClc->Doing990()                ? forms->PrintT1
                             : DmNClc->ce990NQualifies->AsBoolean() ? forms->Print990N
                             : DmNClc->ceFile990EZ->AsBoolean()     ? forms->PrintZ1
                                                                    : forms->PrintPage1;
        printable = ClassRegistered(first->GetFormClass());
    }
    // The main menu shows the items once they are all set.
    UpdateEFileMenu(GetMergedItem(mnLaunchEI), GetMergedItem(mnWebService), [&] {
        for (QAction* action : {GetMergedItem(mnPrintReturn), GetMergedItem(mnPrintForms), GetMergedItem(PrintAnyForm1),
                                GetMergedItem(mnViewAsPDF)})
            action->setEnabled(printable);

        const QString returnType = DmNClc ? DmNClc->ceGenReturnType->Text() : QString();
        const bool is990T = returnType == u"990T";
        GetMergedItem(mnDiagnostics)->setProperty("Tag", is990T ? 84 : 0);
        QAction* transmit = GetMergedItem(mnTransmitReturn);
        transmit->setText((DmNClc && DmNClc->ceFile990EZ->AsBoolean() ? u"990-EZ"_s : u"990"_s)
                          + u" - Transmit Return"_s);
        transmit->setEnabled(!is990T);
        GetMergedItem(mn990TTransmitReturn)->setEnabled(is990T);
    });
}

QString TFmMenuVelmo::ShortName()
{
    if (!DmNClc || !DmNClc->Doing990())
        return u"990-T"_s;
    return DmNClc->ceFile990EZ->AsBoolean() ? u"990-EZ"_s : u"990"_s;
}

// ------------------------------------------------------------------ commands

void TFmMenuVelmo::mnSaveClick()
{
    if (!AReturn)
        return;
    if (TaxApi)
        TaxApi->MakeExit();
    TellOfChangesSinceEFilePrepared();
    AReturn->SaveDataFile(-1);
}

void TFmMenuVelmo::mnPrintPreviewClick()
{
    if (AReturn)
        AReturn->DoPrintPreview();
}

void TFmMenuVelmo::mnPrintReturnClick() { SetupAndPrint(mnPrintReturn, paPrintReturn); }

void TFmMenuVelmo::mnPrintFormsClick() { SetupAndPrint(mnPrintForms, paPrintForms); }

void TFmMenuVelmo::PrintAnyForm1Click() { SetupAndPrint(PrintAnyForm1, paPrintAnyForm); }

void TFmMenuVelmo::mnViewAsPDFClick() { SetupAndPrint(mnViewAsPDF, paViewPDF); }

void TFmMenuVelmo::mnQuitWithoutSavingClick()
{
    if (!DmNClc || !TaxApi)
        return;
    // A figure cleared and computed anew (a preview, a PDF) is nothing to lose.
    DmNClc->df990->ForgetUndoneChanges();
    const bool modified = DmNClc->df990->Modified();
    if (modified
        && !TaxApi->Confirm(u"Current data will not be saved.  Are you sure you want to quit without saving?"_s))
        return;
    QuitIt = true;
    DmNClc->df990->SetModified(false);
    if (TaxApi->CloseClient(TTaxInterface::TClosing::QuitWork))
        return;
    // The return stayed open (its page refused to be left): what the
    // preparer enters from here on is saved again, and so is what was there.
    QuitIt = false;
    if (modified)
        DmNClc->df990->SetModified(true);
}

void TFmMenuVelmo::mnExitClick()
{
    if (TaxApi)
        TaxApi->CloseClient();
}

void TFmMenuVelmo::mnTransmittalClick()
{
    if (TaxApi)
        TaxApi->MakeExit();
    // The client's copy of the letter is saved by the time the dialog
    // answers; the return is "changed" so that its archive takes it along.
    if (ShowClientLetters(u"990 Transmittal Letter"_s, [] { return TTransLtrRet::CreateLetterDialog(); }) && DmNClc)
        DmNClc->df990->MarkModified();
}

void TFmMenuVelmo::mnClientBillClick()
{
    if (DmNClc)
        ShowClientBill(DmNClc->ceBill, mnClientBill->property("HelpContext").toInt());
}

void TFmMenuVelmo::mnEMailClick()
{
    if (!DmNClc)
        return;
    QString reason;
    if (!PDFWriterWorks(&reason)) {
        MessageDlg(u"Writing PDF files is necessary for this program to save returns before being emailed. Exiting."_s
                       + u"\r"_s + reason,
                   TMsgDlgType::mtInformation, mbOK);
        return;
    }
    // The dialog turns the return into each kind it saves a PDF of; the
    // preparer's own choice comes back whatever happens there.
    const QString returnType = DmNClc->ceGenReturnType->Text();
    const QString file990EZ = DmNClc->ceFile990EZ->Text();
    DmNClc->ceEmailingReturns->SetText(u"Y"_s);
    const auto restore = [returnType, file990EZ] {
        if (!DmNClc)
            return;
        DmNClc->ceEmailingReturns->SetText(QString());
        DmNClc->ceGenReturnType->SetText(returnType);
        DmNClc->ceFile990EZ->SetText(file990EZ);
        DmNClc->RecalcAll();
    };
    try {
        ShowEMailVelmo(this);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TFmMenuVelmo::mnCalculatorClick()
{
    ShowTheCalculator(TaxApi ? TaxApi->MainControls().MainForm : nullptr);
    if (CalculatorPasted() && DmNClc)
        DmNClc->RecalcAll();
}

// ------------------------------------------------------------------ printing

int TFmMenuVelmo::SenderTag(const QObject* sender, bool* valid) const
{
    if (valid)
        *valid = true;
    if (!sender || sender == this)
        return Tag;
    const QVariant tag = sender->property("Tag");
    // An item that was never tagged has the tag 0, as every item starts.
    if (!tag.isValid())
        return 0;
    bool number = false;
    const int value = tag.toInt(&number);
    if (valid)
        *valid = number;
    return value;
}

QString TFmMenuVelmo::SetupAndPrint(QObject* sender, int action, const QString& PageID)
{
    if (!AReturn || !DmNClc)
        return {};
    // The return being made into a PDF is named only while it prints.
    AReturn->WhichReturn.clear();
    const auto clear = qScopeGuard([] {
        if (AReturn)
            AReturn->WhichReturn.clear();
    });
    QString which;
    if (action == paSaveAsPDF) {
        bool valid = false;
        const int tag = SenderTag(sender, &valid);
        static const QString returns[] = {u"990"_s, u"990EZ"_s, u"990T"_s, u"8868"_s};
        if (!valid || tag < 0 || tag > 3)
            throw Exception(u"Bad menu tag in SetupAndPrint"_s);
        which = returns[tag];
    }
    if (TaxApi)
        TaxApi->MakeExit();
    AReturn->WhichReturn = which;

    TPrintReturnSetup setup(this);
    setup.SetNeedsBill(DmNClc->ceBill->AsBoolean());
    const QString shortName = which == u"8868" ? which : ShortName();
    setup.SetShortName(shortName);
    switch (action) {
    case paPrintForms:
        setup.SetTitle(shortName + u" Tax Forms"_s);
        break;
    case paPrintAnyForm:
        setup.SetTitle(u"Print Any Form"_s);
        break;
    case paPrintPage:
        setup.SetTitle(u"Print Page"_s);
        break;
    case paPrintEFileAuthorization:
        setup.SetTitle(u"Print efile authorization"_s);
        break;
    case paSaveAsPDF:
        setup.SetTitle(shortName == u"8868" ? u"Federal 8868 extension"_s
                                            : u"Federal "_s + shortName + u" tax return"_s);
        break;
    default:
        setup.SetTitle(u"Federal "_s + shortName + u" tax return"_s);
        break;
    }
    setup.SetAction(action);
    if (sender)
        setup.SetHelpContext(sender->property("HelpContext").toInt());
    setup.SetReturn(AReturn);
    const int diagnosticsTag = DmNClc->Doing990() ? 0 : 84;
    setup.SetDiagnosticsID(990, diagnosticsTag);
    setup.OnDiagnostics = [this, diagnosticsTag](QObject*) {
        Guarded([this, diagnosticsTag] { ShowDiags(diagnosticsTag); });
    };
    setup.OnOKtoPrint = [this](QObject* printing) { return OKtoPrint(printing); };
    setup.OnPrintAllPages = [this](QObject* printing) { PrintAllPages(printing); };
    setup.OnAfterPrint = [this](QObject* printing) { UpdateLettersAndPrintDate(printing); };

    switch (action) {
    case paViewPDF:
        setup.SetNoPDFCopies(u"Default"_s, 0);
        break;
    case paSaveAsPDF: {
        auto target = std::make_unique<TSaveAsPDF>(GetPDFFolder(), DmNClc->ceGenName->Text());
        target->FormName = u"FD"_s + RawEIN(shortName);
        target->Year = TaxApi ? TaxApi->GetReturnYear().GetAs4str() : QString();
        setup.SetPDFTarget(std::move(target));
        if (shortName == u"8868")
            setup.OnSetPDFCopies = [](TPrintReturnSetup* printing) {
                if (AReturn)
                    AReturn->Set8868PDFReturnCopies(printing);
            };
        else
            setup.OnSetPDFCopies = [](TPrintReturnSetup* printing) {
                if (AReturn)
                    AReturn->Set990and990TPDFReturnCopies(printing);
            };
        setup.SetNoPDFCopies(u"Default"_s, 0);
        return setup.RunSavingPdf();
    }
    case paPrintPage:
        setup.SetPageIndex(SenderTag(sender));
        setup.OnShowPageDate = [this](QObject* printing) { return ShowPageDate(printing); };
        break;
    case paPrintEFileAuthorization: {
        const int year = TaxApi ? TaxApi->GetReturnYear().GetAsInt() : 0;
        setup.SetSpecificPage(PageID, year >= 2021 ? u"Form 8879-TE"_s : u"Form 8879-EO"_s);
        break;
    }
    case paPrintReturn:
        if (!DmNClc->Doing990()) {
            setup.OnPrintReturnCustomSetup = [this](QObject* printing, TFmPrDlg* dialog) {
                return PrintReturnCustomSetup(printing, dialog);
            };
            setup.OnSetReturnCopies = [this](QObject* printing, const TPrintChoice& choice) {
                SetReturnCopies(printing, choice);
            };
        }
        break;
    default:
        break;
    }
    return setup.Run();
}

namespace {

// The copy identifiers of the 990-T's copy lines, from the print dialog's table.
QString VelmoCopyID(int index) { return TFmPrDlg::CopyID().value(index); }

enum TVelmoCopyKind { vckTrans = 0, vckReturn = 1, vckBill = 2, vckWorksheet = 3, vckWildcard = 5 };

bool VelmoListHolds(const QString& description)
{
    return AReturn && AReturn->GetPrintable().contains(description);
}

}  // namespace

QString TFmMenuVelmo::PrintReturnCustomSetup(QObject* Sender, TFmPrDlg* dialog)
{
    const auto* setup = dynamic_cast<const TPrintReturnSetup*>(Sender);
    const bool bill = setup && setup->NeedsBill() && VelmoListHolds(u"Client Bill"_s);
    const auto line = [](const QString& label, int kind, bool asked) {
        return label + u'\t' + VelmoCopyID(kind) + u'\t' + (asked ? u"Y"_s : u"N"_s);
    };
    // The letters are asked only when the return made them for this print.
    const QStringList lines{
        line(u"Transmittal Letter Copies"_s, vckTrans, VelmoListHolds(u"Transmittal Letter"_s)),
        line(u"Return Copies"_s, vckReturn, true),
        line(u"Bill Copies"_s, vckBill, bill),
        line(u"Worksheet Copies"_s, vckWorksheet, true),
        line(u"Wildcard Letter Copies"_s, vckWildcard, VelmoListHolds(u"Wild card letter"_s)),
    };
    if (dialog) {
        QStringList map;
        const std::pair<int, const char16_t*> profiles[] = {
            {vckTrans, u"Trans"}, {vckReturn, u"Return"}, {vckBill, u"Bill"},
            {vckWorksheet, u"Worksheet"}, {vckWildcard, u"Wildcard"}};
        for (const auto& [kind, profile] : profiles)
            map << VelmoCopyID(kind) + u'\t' + QString::fromUtf16(profile);
        dialog->SetProfileMap(map.join(u'\r'));
    }
    return lines.join(u'\r');
}

int TFmMenuVelmo::SetReturnCopies(QObject* Sender, const TPrintChoice& choice)
{
    if (!AReturn)
        return choice.Copies;
    const auto* setup = dynamic_cast<const TPrintReturnSetup*>(Sender);
    const auto copies = [&choice](int kind) { return choice.CopiesOf(VelmoCopyID(kind)); };
    AReturn->SetAllPrintFormCopies(copies(vckReturn));
    AReturn->SetThisFormsCopies(u"Transmittal Letter"_s, copies(vckTrans));
    AReturn->SetThisFormsCopies(u"Wild card letter"_s, copies(vckWildcard));
    AReturn->SetWorksheetCopies(copies(vckWorksheet));
    if (setup && setup->NeedsBill())
        AReturn->SetThisFormsCopies(u"Client Bill"_s, copies(vckBill));
    return choice.Copies;
}

void TFmMenuVelmo::PrintOnePage(int index)
{
    Tag = index;
    SetupAndPrint(this, paPrintPage);
}

void TFmMenuVelmo::PrintEFileAuthorization(const QString& PageID)
{
    SetupAndPrint(this, paPrintEFileAuthorization, PageID);
}

bool TFmMenuVelmo::OKtoPrint(QObject*)
{
    // A 990-T whose tax cannot be figured is not printed as if nothing were owed.
    if (Dm990T && DmNClc && DmNClc->ceGenReturnType->Text() == u"990T") {
        const QString refusal = Dm990T->TrustTaxRefusal();
        if (!refusal.isEmpty()) {
            ShowHostMessage(TTaxInterface::TMessageKind::Error, refusal);
            return false;
        }
        if (Sec179BeyondIncomeStopsPrinting(Dm990T->ceT1AllUnrelated->AsAmount()))
            return false;
    }
    return !ShowOutOfBalanceMessage();
}

void TFmMenuVelmo::PrintAllPages(QObject* Sender)
{
    if (!AReturn)
        return;
    const auto* setup = dynamic_cast<const TPrintReturnSetup*>(Sender);
    // A page printed alone records its date only when it carries the date.
    AReturn->PrintAll(setup && setup->Counter() == 1 && setup->SetPrintDate());
}

void TFmMenuVelmo::UpdateLettersAndPrintDate(QObject*)
{
    if (AReturn)
        AReturn->UpdateLettersWithPrintDate();
}

bool TFmMenuVelmo::ShowPageDate(QObject* Sender)
{
    const auto* setup = dynamic_cast<const TPrintReturnSetup*>(Sender);
    const TQoformInfo* active = setup ? setup->ActivePage() : nullptr;
    const TNDescriptors* forms = AReturn ? AReturn->Forms() : nullptr;
    if (!active || !forms)
        return false;
    const QString dated = u"$"_s + forms->PrintPage1->Description + u"$"_s + forms->PrintZ4->Description + u"$"_s
                          + forms->PrintT2->Description + u"$"_s;
    return InDollarList(active->Description, dated);
}

bool TFmMenuVelmo::ShowOutOfBalanceMessage()
{
    if (!DmNClc || DmNClc->ceGenReturnType->Text() != u"990")
        return false;
    QString lines;
    const auto add = [&lines](const ICalcElement* figure, const QString& caption) {
        if (figure && figure->AsAmount() != 0)
            lines += caption.arg(DollarsText(figure->AsAmount())) + u'\r';
    };
    if (DmNClc->ceFile990EZ->AsBoolean()) {
        add(DmNClc->cePgZ1Needed, u"- Page 1, lines 21 and 27 (%1)"_s);
    } else {
        add(FindCalcPath(u"DmNClc.ccPg1ToBal"), u"- Part I Lines 18-21 (%1)"_s);
        add(DmNClc->cc3IVToBalA, u"- Beginning balance sheet - (%1)"_s);
        add(DmNClc->cc3IVToBalB, u"- Ending balance sheet - (%1)"_s);
    }
    if (lines.isEmpty())
        return false;
    return MessageDlg(u"Out of balance condition exists in\r"_s + lines, TMsgDlgType::mtInformation,
                      mbOK | mbCancel)
        == mrCancel;
}

// ------------------------------------------------------------------ e-file

namespace {

QWidget* DialogOwner(QWidget* menu)
{
    if (TaxApi && TaxApi->MainControls().MainForm)
        return TaxApi->MainControls().MainForm;
    return menu;
}

// The 8868 extension types the IRS takes no payment with.
bool ExtensionTakesPayment(const QString& twoDigitType)
{
    return !u"$01$03$08$10$"_s.contains(u'$' + twoDigitType + u'$');
}

// A row of the 8868 table extending Form 5330 (its payment is its own).
bool Is5330Extension(TCalcSchedule* table, int row)
{
    return table->GetSchItem(row, u"ExtType")->Text().contains(u"5330"_s);
}

// The column's element of a row, none when the table has no such column.
ICalcElement* OptionalCell(TCalcSchedule* table, int row, const QString& column)
{
    return table->Def().IndexOf(column) >= 0 ? table->GetSchItem(row, column) : nullptr;
}

}  // namespace

bool TFmMenuVelmo::ReadyToEFile()
{
    if (!DmNClc)
        return false;
    DmNClc->CalcSimpleSchedules(nullptr);
    DmNClc->RecalcAll();
    // The header and the federal forms' sections name the organization as
    // the return names it now.
    if (DmFed) {
        DmFed->GenInfo.SetCorpInfo(DmNClc->ceGenName->Text(), QString(), DmNClc->ceGenEIN->Text(), QString(),
                                   QString());
        DmFed->GenInfo.SetAddress(DmNClc->ceGenAddr->Text(), DmNClc->ceGenCity->Text(), DmNClc->ceGenState->Text(),
                                  DmNClc->ceGenZip->Text(), DmNClc->ceGenForeignProvince->Text(),
                                  DmNClc->ceGenForeignCountry->Text(), DmNClc->ceGenForeignZip->Text());
    }
    if (DmNClc->ceFile990EZ->AsBoolean())
        SetSchOFromEZ();
    else
        SetSchOFrom();
    return true;
}

namespace {

// The officer who signs the return is named on it: the set-up starts from
// that name. Only an empty name is filled, and the title only goes with the
// return's own officer, so nothing the preparer typed is replaced and no
// officer gets another's name or title.
void PrefillEFileOfficerFromReturn(const TDmNClc& n)
{
    if (!DmFed)
        return;
    const TPersonName signer = TPersonName::Parse(n.ceGenSigningOfficer->Text());
    if (signer.Last.isEmpty())
        return;
    ICalcElement* first = DmFed->ceEFOfficerFirst;
    ICalcElement* last = DmFed->ceEFOfficerLast;
    if (first->Text().trimmed().isEmpty() && last->Text().trimmed().isEmpty()) {
        first->SetText(signer.First);
        last->SetText(signer.LastWithSuffix());
    }
    const bool sameOfficer = first->Text().simplified().compare(signer.First, Qt::CaseInsensitive) == 0 &&
                             last->Text().simplified().compare(signer.LastWithSuffix(), Qt::CaseInsensitive) == 0;
    ICalcElement* title = DmFed->ceEFOfficerTitle;
    if (sameOfficer && title->Text().trimmed().isEmpty())
        title->SetText(n.ceGenSigningOfficerTitle->Text().trimmed());
}

}  // namespace

bool TFmMenuVelmo::getEfileSetup(const QString& form, const QString& kind, const QString& focus)
{
    if (!DmNClc)
        return false;
    // The e-Postcard names the principal officer, whom no one signs for.
    if (kind != u"990N")
        PrefillEFileOfficerFromReturn(*DmNClc);
    const QString formText = form.isEmpty() ? DmNClc->ceGenReturnType->Text() : form;
    std::function<void(const QString&)> printAuthorization;
    // The e-Postcard is signed by no one: it has no authorization to print.
    if (kind != u"990N")
        printAuthorization = [this](const QString& pageID) { PrintEFileAuthorization(pageID); };
    return AskEFileSetup(
        DialogOwner(this), !form.isEmpty(), formText, DmNClc->ceGenPrepSSN->Text(), DmNClc->ceGenEIN->Text(), kind,
        [] {
            if (AReturn)
                AReturn->SetPreparerAndFirmElements(nullptr);
        },
        std::move(printAuthorization), focus);
}

void TFmMenuVelmo::OpenSetupFromErrors(TxmlReturn& xml, const QString& kind)
{
    xml.SetDialogOpener(GetEfileSetupDlgClassName(),
                        [this, kind](const QString& focus) { return getEfileSetup(QString(), kind, focus); });
}

bool TFmMenuVelmo::BuildReturn(IMEFEFileInfo* info, const QString& kind)
{
    std::unique_ptr<TBankInfo> payment;
    if (kind == u"990T")
        payment = std::make_unique<TBankInfo>(u"Return"_s, u"990T"_s, Dm990T ? Dm990T->ceT2TaxDue : nullptr);
    const std::unique_ptr<TxmlMEFReturn> xml = ExemptEFileReturn(kind);
    xml->SetEFileInfo(info);
    OpenSetupFromErrors(*xml, kind);
    return BuildEFileXml(*xml, info, [&payment] { return !payment || payment->ShowPaymentIfAmountDue() != 2; });
}

namespace {

// The extension's row of the program the return files; raises Exception
// when there is none.
int ExtensionRow()
{
    const QString program = Dm8868 ? Dm8868->cs8868->GetProg() : QString();
    const int row = Dm8868 ? Dm8868->cs8868->FindProgAndExtPage(TDm8868::GetProgAndExtID(program)) : -1;
    if (!Dm8868 || !Dm8868->so8868 || row < 0)
        throw Exception(u"Extension record for 8868 not found"_s);
    return row;
}

}  // namespace

bool TFmMenuVelmo::BuildExtension(IMEFEFileInfo* info)
{
    const int row = ExtensionRow();
    TCalcSchedule* table = Dm8868->so8868;
    const QString program = Dm8868->cs8868->GetProg();
    const QString id = TDm8868::GetProgAndExtID(program);
    const QString type = ReturnCode8868(table->GetSchItem(row, u"ExtType")->Text());
    ICalcElement* amount = table->GetSchItem(row, u"BalDue");

    std::unique_ptr<TBankInfo> payment;
    const int year = TaxApi ? TaxApi->GetReturnYear().GetAsInt() : 0;
    if (year < 2023) {
        payment = std::make_unique<TBankInfo>(u"Extension"_s, u"1"_s, amount);
    } else {
        if (Is5330Extension(table, row))
            amount = table->GetSchItem(row, u"Payment5330");
        // From 2023 the payment names the extension as its row does ("990",
        // "990T"), which is how it tells a 990-T's extension.
        payment = std::make_unique<TBankInfo>(u"Extension"_s, id, amount);
    }

    T8868xmlReturn xml(u"Return"_s, DmNClc);
    xml.EFileInfo = info;
    xml.SetEFileInfo(info);
    OpenSetupFromErrors(xml, u"8868"_s + program);
    return BuildEFileXml(xml, info, [&] {
        return !(amount->AsAmount() > 0 && ExtensionTakesPayment(type)) || payment->ShowPayment() != 2;
    });
}

void TFmMenuVelmo::Transmit(const TTransmission& t)
{
    if (!DmNClc || !AReturn || !TaxApi)
        return;
    TEFileTransmission e;
    e.DataModule = DmNClc;
    e.Code = t.Code;
    // The go-ahead question and the manifest name the form as filed.
    if (t.BuildKind == u"990EZ" || t.BuildKind == u"990N")
        e.Kind = t.BuildKind;
    e.YearTest = t.YearTest;
    const bool extension = t.BuildKind == u"8868";
    e.Firm = extension ? TEFileTransmission::TFirm::Host : TEFileTransmission::TFirm::Transmits;
    e.Record = t.Record;
    e.RecordKind = t.RecordKind;
    e.Attachments = t.Attachments;
    e.Ready = [this] { return ReadyToEFile(); };
    e.Before = t.Before;
    e.Checked = [this, &t, extension] {
        // An extension without its row cannot be checked, let alone sent.
        if (extension)
            ExtensionRow();
        std::unique_ptr<TxmlReturn> xml = ExemptEFileReturn(t.BuildKind);
        OpenSetupFromErrors(*xml, t.BuildKind == u"8868" ? t.Kind : t.BuildKind);
        return xml;
    };
    e.SettingsDialog = [this] { EFileTransmissionSettings1Click(nullptr); };
    if (extension)
        e.PrepareInfo = [](TMEFEFileInfo& info) {
            // A Form 5330 extension covers the plan's year, not the organization's.
            TCalcSchedule* table = Dm8868 ? Dm8868->so8868 : nullptr;
            const int row = Dm8868 ? Dm8868->cs8868->FindProgAndExtPage(u"990"_s) : -1;
            if (table && row >= 0 && Is5330Extension(table, row)) {
                ICalcElement* begin = OptionalCell(table, row, u"PlanBeginDate"_s);
                ICalcElement* end = OptionalCell(table, row, u"PlanEndDate"_s);
                if (begin && end)
                    info.SetTaxPeriod(begin->AsDate(), end->AsDate());
            }
        };
    e.Setup = [this, &t] { return getEfileSetup(t.Form, t.Kind); };
    e.Build = [this, &t, extension](IMEFEFileInfo* info) {
        return extension ? BuildExtension(info) : BuildReturn(info, t.BuildKind);
    };
    if (t.AfterTransmit)
        e.AfterTransmit = [&t](const QString&) { t.AfterTransmit(); };
    e.Save = [] {
        if (AReturn)
            AReturn->SaveDataFile(-1);
    };
    TransmitEFile(e);
}

void TFmMenuVelmo::mnTransmitReturnClick()
{
    if (!DmNClc)
        return;
    const QString kind = DmNClc->ceFile990EZ->AsBoolean() ? u"990EZ"_s : u"990"_s;
    TTransmission t;
    t.Code = 23;
    t.Form = u"990"_s;
    t.Kind = kind;
    t.BuildKind = kind;
    t.RecordKind = kind;
    t.Attachments = u"990"_s;
    Transmit(t);
}

void TFmMenuVelmo::mn990TTransmitReturnClick()
{
    TTransmission t;
    t.Code = 25;
    t.Form = u"990T"_s;
    t.BuildKind = u"990T"_s;
    t.Attachments = u"990T"_s;
    t.AfterTransmit = [] {
        // The withdrawal date the return keeps for the 990-T's balance due.
        if (!Dm990T || !DmNClc || Dm990T->ceT2TaxDue->AsAmount() <= 0)
            return;
        ICalcElement* withdraw = FindCalcPath(u"DmCommon.ceBankDirectDebit"_s);
        ICalcElement* date = FindCalcPath(u"DmCommon.ceBankDebitDate"_s);
        const bool valid = withdraw && withdraw->AsBoolean() && date && date->AsDate().isValid();
        DmNClc->ce990TEFilePayDate->SetText(valid ? date->Text() : QString());
    };
    Transmit(t);
}

void TFmMenuVelmo::mn990NTransmitReturnClick()
{
    TTransmission t;
    t.Code = 24;
    t.Form = u"990"_s;
    t.Kind = u"990N"_s;
    t.BuildKind = u"990N"_s;
    t.Before = [this] {
        TFmDg990N notice(DialogOwner(this));
        return notice.ShowModal() == mrOk;
    };
    Transmit(t);
}

void TFmMenuVelmo::mn88681Click()
{
    const QString program = Dm8868 ? Dm8868->cs8868->GetProg() : QString();
    TTransmission t;
    t.Code = 26;
    t.Form = u"8868"_s;
    t.Kind = u"8868"_s + program;
    t.BuildKind = u"8868"_s;
    t.YearTest = false;
    t.Record = false;
    t.Attachments = u"8868"_s;
    Transmit(t);
}

void TFmMenuVelmo::mnDiagnosticsClick(QObject* sender)
{
    const QObject* item = sender ? sender : GetMergedItem(mnDiagnostics);
    if (!ReadyToEFile())
        return;
    QString kind = u"990"_s;
    if (item->property("Tag").toInt() == 84)
        kind = u"990T"_s;
    else if (DmNClc->ce990NQualifies->AsBoolean())
        // The return the print list prints: the 990-N's own test is checked.
        kind = u"990N"_s;
    else if (DmNClc->ceFile990EZ->AsBoolean())
        kind = u"990EZ"_s;
    const std::unique_ptr<TxmlMEFReturn> xml = ExemptEFileReturn(kind);
    OpenSetupFromErrors(*xml, kind);
    xml->Diagnostics();
}

void TFmMenuVelmo::ShowDiags(int lParam)
{
    QAction* item = GetMergedItem(mnDiagnostics);
    // The item goes back to the return it checks from the menu.
    const QVariant tag = item->property("Tag");
    const auto restore = qScopeGuard([item, tag] { item->setProperty("Tag", tag); });
    item->setProperty("Tag", lParam);
    mnDiagnosticsClick(item);
}

void TFmMenuVelmo::mnEFileSetupClick()
{
    if (!DmNClc)
        return;
    QString kind = u"990T"_s;
    if (DmNClc->ceGenReturnType->Text() == u"990")
        kind = DmNClc->ceFile990EZ->AsBoolean() ? u"990EZ"_s : u"990"_s;
    getEfileSetup(QString(), kind);
}

void TFmMenuVelmo::EFileTransmissionSettings1Click(QObject* sender)
{
    if (AskTransmissionSettings(DialogOwner(this), sender == nullptr))
        InitMenuItems();
}

void TFmMenuVelmo::ShowNotes(const QString& caption, const QString& group)
{
    if (!DmFed)
        return;
    if (TaxApi)
        TaxApi->MakeExit();
    TExplanation notes(caption, DialogOwner(this));
    notes.SetNotesTable(DmFed->soNotes);
    notes.AddAllGroupRecords(group);
    notes.ShowGroup(group);
}

void TFmMenuVelmo::mnNotes990Click() { ShowNotes(u"IRS efile Notes (990)"_s, u"IRS Reg"_s); }

void TFmMenuVelmo::mnNotes990TClick() { ShowNotes(u"IRS efile Notes (990-T)"_s, u"IRS 990T"_s); }

void TFmMenuVelmo::ShowEFileAttachments(const QString& form) { ShowPdfAttachments(DialogOwner(this), form); }

void TFmMenuVelmo::mnAttachPDFClick()
{
    const bool is990T = DmNClc && DmNClc->ceGenReturnType->Text() == u"990T";
    ShowEFileAttachments(is990T ? u"990T"_s : u"990"_s);
}

void TFmMenuVelmo::mnLaunchEIClick() { ReviewTransmissions(DialogOwner(this)); }

void TFmMenuVelmo::mnWebServiceClick(QObject* sender)
{
    LaunchWebService(DialogOwner(this), sender != nullptr);
}
