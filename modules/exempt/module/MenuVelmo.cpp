#include "modules/exempt/module/MenuVelmo.h"

#include "host/app/Calculator.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/PrintSetup.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"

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

// The letter and the bill come with their own dialogs; until then the
// preparer is told so rather than shown nothing.
void TFmMenuVelmo::mnTransmittalClick()
{
    if (TaxApi)
        TaxApi->MakeExit();
    ShowHostMessage(TTaxInterface::TMessageKind::Information,
                    u"Transmittal letters are not available in this version yet."_s);
}

void TFmMenuVelmo::mnClientBillClick()
{
    ShowHostMessage(TTaxInterface::TMessageKind::Information,
                    u"Client bills are not available in this version yet."_s);
}

void TFmMenuVelmo::mnEMailClick() {}

void TFmMenuVelmo::mnCalculatorClick()
{
    ShowTheCalculator(TaxApi ? TaxApi->MainControls().MainForm : nullptr);
    if (CalculatorPasted() && DmNClc)
        DmNClc->RecalcAll();
}

// ------------------------------------------------------------------ printing

QString TFmMenuVelmo::SetupAndPrint(QObject* sender, int action)
{
    if (!AReturn || !DmNClc)
        return {};
    if (TaxApi)
        TaxApi->MakeExit();
    AReturn->WhichReturn.clear();
    const auto clear = qScopeGuard([] {
        if (AReturn)
            AReturn->WhichReturn.clear();
    });

    TPrintReturnSetup setup(this);
    setup.SetNeedsBill(DmNClc->ceBill->AsBoolean());
    const QString shortName = ShortName();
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
        setup.SetPageIndex(Tag);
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
    setup.OnOKtoPrint = [this](QObject*) { return !ShowOutOfBalanceMessage(); };
    setup.OnShowPageDate = [](QObject* printing) {
        const auto* active = static_cast<TPrintReturnSetup*>(printing)->ActivePage();
        const TNDescriptors* forms = NForms;
        if (!active || !forms)
            return false;
        return active->Description == forms->PrintPage1->Description
            || active->Description == forms->PrintZ4->Description
            || active->Description == forms->PrintT2->Description;
    };
    return setup.Run();
}

void TFmMenuVelmo::PrintOnePage(int index)
{
    Tag = index;
    SetupAndPrint(this, paPrintPage);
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
