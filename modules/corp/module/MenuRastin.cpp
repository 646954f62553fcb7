#include "modules/corp/module/MenuRastin.h"

#include "host/app/Calculator.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/Ret1120c.h"

#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {

TFmMenuRastin* MenuForm = nullptr;

QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

// A command's error is the preparer's to read; it never ends the program.
template <typename Command>
void RunGuarded(Command command)
{
    try {
        command();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ShowHostMessage(TTaxInterface::TMessageKind::Error, e.Message());
    }
}

}  // namespace

TFmMenuRastin* FmMenuRastin() { return MenuForm; }
void SetFmMenuRastin(TFmMenuRastin* menu) { MenuForm = menu; }

TFmMenuRastin::TFmMenuRastin(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"FmMenuRastin"_s);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(u"MainMenu1"_s);

    mnFile = MainMenu1->addMenu(u"&File"_s);
    mnFile->setObjectName(u"mnFile"_s);
    mnFile->menuAction()->setProperty("HelpContext", 5);
    mnFile->menuAction()->setProperty("GroupIndex", 1);
    mnSave = AddMenuItem(mnFile, u"mnSave"_s, u"&Save"_s);
    mnSave->setShortcut(QKeySequence::Save);
    mnFile->addSeparator();
    mnQuitWithoutSaving = AddMenuItem(mnFile, u"mnQuitWithoutSaving"_s, u"&Quit Without Saving"_s);
    mnExit = AddMenuItem(mnFile, u"mnExit"_s, u"&Exit"_s);
    mnExit->setProperty("HelpContext", 20020);

    mnTools = MainMenu1->addMenu(u"&Tools"_s);
    mnTools->setObjectName(u"mnTools"_s);
    mnTools->menuAction()->setProperty("GroupIndex", 4);
    mnCalculator = AddMenuItem(mnTools, u"mnCalculator"_s, u"&Calculator"_s);
    mnCalculator->setShortcut(QKeySequence(Qt::Key_F2));

    const auto bind = [this](QAction* action, void (TFmMenuRastin::*command)()) {
        connect(action, &QAction::triggered, this, [this, command] { RunGuarded([this, command] { (this->*command)(); }); });
    };
    bind(mnSave, &TFmMenuRastin::mnSaveClick);
    bind(mnQuitWithoutSaving, &TFmMenuRastin::mnQuitWithoutSavingClick);
    bind(mnExit, &TFmMenuRastin::mnExitClick);
    bind(mnCalculator, &TFmMenuRastin::mnCalculatorClick);
    hide();
}

TFmMenuRastin::~TFmMenuRastin()
{
    if (MenuForm == this)
        MenuForm = nullptr;
}

void TFmMenuRastin::InitMenuItems() {}

void TFmMenuRastin::mnSaveClick()
{
    if (!AReturn1120)
        return;
    if (TaxApi)
        TaxApi->MakeExit();
    AReturn1120->SaveDataFile(-1);
}

void TFmMenuRastin::mnQuitWithoutSavingClick()
{
    if (!DmCClc || !TaxApi)
        return;
    const bool modified = DmCClc->dfC1120->Modified() || DmCClc->dfCompareYears->Modified();
    if (modified
        && !TaxApi->Confirm(u"Current data will not be saved.  Are you sure you want to quit without saving?"_s))
        return;
    QuitIt = true;
    if (TaxApi->CloseClient())
        return;
    // The return stayed open (its page refused to be left): what the
    // preparer enters from here on is saved again.
    QuitIt = false;
}

void TFmMenuRastin::mnExitClick()
{
    if (TaxApi)
        TaxApi->CloseClient();
}

void TFmMenuRastin::mnCalculatorClick()
{
    ShowTheCalculator(TaxApi ? TaxApi->MainControls().MainForm : nullptr);
    if (CalculatorPasted() && DmCClc)
        DmCClc->RecalcAll();
}

QString TFmMenuRastin::SetupAndPrint(QObject*, int) { return QString(); }
