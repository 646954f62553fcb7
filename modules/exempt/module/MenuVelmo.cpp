#include "modules/exempt/module/MenuVelmo.h"

#include "host/app/Calculator.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/PrintSetup.h"
#include "host/app/print/TransLtr.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/print/Dgemailvelmo.h"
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

    mnTools = MainMenu1->addMenu(u"&Tools"_s);
    mnTools->setObjectName(u"mnTools"_s);
    mnTools->menuAction()->setProperty("HelpContext", 101);
    mnTools->menuAction()->setProperty("GroupIndex", 4);
    mnCalculator = AddItem(mnTools, u"mnCalculator"_s, u"&Calculator"_s, 20006);
    mnCalculator->setShortcut(QKeySequence(Qt::Key_F2));

    const auto bind = [this](QAction* action, void (TFmMenuVelmo::*command)()) {
        connect(action, &QAction::triggered, this, [this, command] { Guarded(command); });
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
    hide();
}

TFmMenuVelmo::~TFmMenuVelmo()
{
    if (Menu == this)
        Menu = nullptr;
}

void TFmMenuVelmo::Guarded(void (TFmMenuVelmo::*command)())
{
    try {
        (this->*command)();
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
    for (QAction* action : {mnPrintReturn, mnPrintForms, PrintAnyForm1, mnViewAsPDF})
        action->setEnabled(printable);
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
    const bool modified = DmNClc->df990->Modified();
    if (modified
        && !TaxApi->Confirm(u"Current data will not be saved.  Are you sure you want to quit without saving?"_s))
        return;
    QuitIt = true;
    DmNClc->df990->SetModified(false);
    if (TaxApi->CloseClient())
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

// The host has no bill module: the preparer is told so rather than shown
// nothing.
void TFmMenuVelmo::mnClientBillClick()
{
    ShowHostMessage(TTaxInterface::TMessageKind::Information,
                    u"Client bills are not available in this version yet."_s);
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
    setup.SetDiagnosticsID(990, DmNClc->Doing990() ? 0 : 84);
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
        try {
            return setup.Run();
        } catch (const EAbort&) {
            return {};
        } catch (const Exception& e) {
            // Whoever asked for the PDF goes on without it; the preparer
            // learns why, and the copy saved before is still there.
            ShowHostMessage(TTaxInterface::TMessageKind::Error, e.Message());
            return {};
        }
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
    default:
        break;
    }
    return setup.Run();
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

bool TFmMenuVelmo::OKtoPrint(QObject*) { return !ShowOutOfBalanceMessage(); }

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
            lines += caption.arg(figure->Text()) + u'\r';
    };
    if (DmNClc->ceFile990EZ->AsBoolean()) {
        add(DmNClc->cePgZ1Needed, u"- Page 1, lines 21 and 27 (%1 dollars)"_s);
    } else {
        add(FindCalcPath(u"DmNClc.ccPg1ToBal"), u"- Part I Lines 18-21 (%1 dollars)"_s);
        add(DmNClc->cc3IVToBalA, u"- Beginning balance sheet - (%1 dollars)"_s);
        add(DmNClc->cc3IVToBalB, u"- Ending balance sheet - (%1 dollars)"_s);
    }
    if (lines.isEmpty())
        return false;
    return MessageDlg(u"Out of balance condition exists in\r"_s + lines, TMsgDlgType::mtInformation,
                      mbOK | mbCancel)
        == mrCancel;
}
