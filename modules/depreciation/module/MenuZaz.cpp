/*
 * Builds the depreciation module's menu form: a bar that is never shown, whose File, Setup, Group,
 * Asset, Depreciation Book, Forms and Tools items carry names, help contexts and group indexes for
 * the host, each wired through Guarded so an abort passes silently and any Exception becomes a
 * host error message. Most commands first close the diagnostics window, open a dialog or page only
 * if its class is registered, then recalculate the loaded data module and refresh the summary or
 * grid page currently active. LoadedDm throws when no data module is loaded, so such commands end
 * in that message instead. One form is published through FmMenuZaz and SetFmMenuZaz and
 * unpublished by its destructor.
 */
#include "modules/depreciation/module/MenuZaz.h"

#include "host/app/BackStack.h"
#include "host/app/Calculator.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintSetup.h"
#include "host/fedforms/Access4562.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/module/LoadedDm.h"
#include "modules/depreciation/module/SkarboSidebar.h"
#include "modules/depreciation/module/ZazPrintPrepare.h"
#include "modules/depreciation/module/retZaz.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The published menu form, null until SetFmMenuZaz is called; the destructor resets it only when
// it still points at the form being destroyed.
TFmMenuZaz* MenuForm = nullptr;

// Appends an item to the menu and tags it with its object name and the same HelpContext and
// GroupIndex properties that SetFolderMenu puts on submenus; groupIndex defaults to 1 unless a
// caller passes 2 or 3.
QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, int helpContext, int groupIndex = 1)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setProperty("HelpContext", helpContext);
    action->setProperty("GroupIndex", groupIndex);
    return action;
}

bool Active(TQoformInfo* page) { return ZazPageActive(page); }

// Checks the return, then its side list, then the mode, in that order, so neither pointer is used
// while null; with no return this is false.
bool Previewing()
{
    return AReturn && AReturn->SideList() && AReturn->SideList()->Mode() == Skarbo::TfmSide::rmPreview;
}

// Strips every ampersand, so "R&&D" and "R&D" both become "RD"; this is what lets a menu caption
// be matched to a group description.
QString WithoutAmpersands(QString text) { return text.remove(u'&'); }

// A group's description as a menu caption shows every "&" it holds.
QString MenuCaption(const QString& description)
{
    // Example: the description "R&D" becomes "R&&D", which the menu shows as "R&D" rather than
    // treating "D" as an accelerator.
    QString caption = description;
    return caption.replace(u"&"_s, u"&&"_s);
}

QString YN(const ICalcElement* e) { return e->AsBoolean() ? u"Y"_s : u"N"_s; }

// Example: " 7" gives "07"; text that is not a number gives 0 and so "00".
QString TwoDigits(const ICalcElement* e) { return u"%1"_s.arg(e->Text().trimmed().toInt(), 2, 10, QChar(u'0')); }

QString SixDigits(const ICalcElement* e)
{
    // Slashes are dropped before parsing and the number is zero-padded back to six digits, so
    // "06/24" parses to 624 and yields "000624".
    return u"%1"_s.arg(QString(e->Text()).remove(u'/').trimmed().toLongLong(), 6, 10, QChar(u'0'));
}

// What the setup options change that needs the register computed anew. The
// bonus rate elections of the options count with the other options: each
// changes the special allowance of assets already entered.
struct TOptionPrints {
    QString Options, Stimulus, Books, ShortYear;
    // Reads the current option values into four fingerprints; comparing one taken before the
    // options dialog with one taken after shows which groups of settings changed.
    static TOptionPrints Take(const TDmDClc& dm)
    {
        const TZazDataLink& link = dm.Ctx().Dm;
        // The retro 50% election may be absent from the data link, in which case it counts as "N",
        // so the fingerprint keeps the same length.
        const QString elections = dm.ceSpecAllPercent->Text().trimmed()
            + (link.ceSpecAllRetro50 ? YN(link.ceSpecAllRetro50) : u"N"_s) + YN(link.ceSpecAllElect40);
        // The four fields are the calculation flags plus elections, the stimulus lives text, the
        // five kept-book flags, and a 16-character short-year key built from 2+2+6+6 digits.
        return {YN(dm.ceMidQtrOption) + YN(dm.ceUseTaxTables) + YN(dm.ceSLOption) + elections,
                dm.ceStimulusLives->Text(),
                YN(dm.ceKeepAMT) + YN(dm.ceKeepACE) + YN(dm.ceKeepInt) + YN(dm.ceKeepState) + YN(dm.ceKeepOther),
                TwoDigits(dm.ceCurrentShortYearBeginMo) + TwoDigits(dm.ceNextYearsShortYearEndMo)
                    + SixDigits(dm.cePriorShortYearBegin) + SixDigits(dm.cePriorShortYearEnd)};
    }
};

}  // namespace

TFmMenuZaz* FmMenuZaz() { return MenuForm; }

void SetFmMenuZaz(TFmMenuZaz* menu) { MenuForm = menu; }

// Shown whenever a dialog or page class is not registered, in place of opening it.
void ShowNotAvailable(const QString& what)
{
    ShowInformation(u"%1 is not available in this version."_s.arg(what));
}

// The name goes on the menu itself, but GroupIndex and HelpContext go on its menu action, using
// the same property names AddItem puts on plain items.
void TFmMenuZaz::SetFolderMenu(QMenu* menu, const QString& name, int group, int helpContext)
{
    menu->setObjectName(name);
    menu->menuAction()->setProperty("GroupIndex", group);
    menu->menuAction()->setProperty("HelpContext", helpContext);
}

// Creates every menu in GroupIndex order 1 to 7 and then binds the commands; nothing here depends
// on a data module being loaded.
TFmMenuZaz::TFmMenuZaz(QWidget* parent) : TPageForm(parent), MainMenu1(new QMenuBar(this))
{
    setObjectName(u"FmMenuZaz"_s);
    InsContext = 1010;
    QFont font(u"Arial"_s);
    font.setPixelSize(13);
    setFont(font);
    MainMenu1->setObjectName(u"MainMenu1"_s);
    // The bar is never shown itself: its menus are merged into the host's.
    MainMenu1->setNativeMenuBar(false);
    // Hidden as well as non-native, so the bar never takes space in this form.
    MainMenu1->hide();

    mnFile = MainMenu1->addMenu(u"&File"_s);
    SetFolderMenu(mnFile, u"mnFile"_s, 1, 8);
    mnSave = AddItem(mnFile, u"mnSave"_s, u"&Save"_s, 20071);
    mnPrint = AddItem(mnFile, u"mnPrint"_s, u"&Print/Preview Reports"_s, 14);
    mnQuitWithoutSaving = AddItem(mnFile, u"mnQuitWithoutSaving"_s, u"&Quit without Saving"_s, 20071);
    mnFile->addSeparator();
    // The shell's own File menu, with its Exit, gives way to this one.
    mnExit = AddItem(mnFile, u"mnExit"_s, u"E&xit"_s, 20020);

    mnSetup = MainMenu1->addMenu(u"&Setup"_s);
    SetFolderMenu(mnSetup, u"mnSetup"_s, 2, 2);
    mnZazBooks = AddItem(mnSetup, u"mnZazBooks"_s, u"&Depreciation Books"_s, 17);
    mnCalcOptions = AddItem(mnSetup, u"mnCalcOptions"_s, u"&Calculation Options"_s, 18);
    mnSpecialAllowance = AddItem(mnSetup, u"mnSpecialAllowance"_s, u"Special &Allowance"_s, 13);
    mnShortYearInfo = AddItem(mnSetup, u"mnShortYearInfo"_s, u"&Short Year Information"_s, 19);
    mnTangTransfer = AddItem(mnSetup, u"mnTangTransfer"_s, u"Tangible Transfer"_s, 0);
    // The five setup items share one handler and differ only by this Tag, which
    // mnSetupOptionsClick passes to the options dialog as its tab; the tags run 1, 2, 3, 4 and 6.
    const std::pair<QAction*, int> tags[] = {
        {mnZazBooks, 1}, {mnCalcOptions, 2}, {mnSpecialAllowance, 3}, {mnShortYearInfo, 4}, {mnTangTransfer, 6}};
    for (const auto& [item, tag] : tags)
        item->setProperty("Tag", tag);
    mnActivitySetup = AddItem(mnSetup, u"mnActivitySetup"_s, u"Activities"_s, 37);
    mnCustomReports = mnSetup->addMenu(u"Custom Reports"_s);
    SetFolderMenu(mnCustomReports, u"mnCustomReports"_s, 2, 28);
    DesignReports1 = AddItem(mnCustomReports, u"DesignReports1"_s, u"Design Reports"_s, 20, 2);
    CustomQueries1 = AddItem(mnCustomReports, u"CustomQueries1"_s, u"Custom Queries"_s, 21, 2);
    mnViewFields = AddItem(mnSetup, u"mnViewFields"_s, u"&View Fields"_s, 51, 3);

    mnGroup = MainMenu1->addMenu(u"&Group"_s);
    SetFolderMenu(mnGroup, u"mnGroup"_s, 3, 46);
    mnNewAssetGroup = AddItem(mnGroup, u"mnNewAssetGroup"_s, u"&New Asset Group"_s, 33);
    mnNewAssetGroup->setShortcut(QKeySequence(Qt::ALT | Qt::Key_N));
    mnGroupMaintenance = AddItem(mnGroup, u"mnGroupMaintenance"_s, u"Group &Maintenance"_s, 33);
    mnGroupMaintenance->setShortcut(QKeySequence(Qt::ALT | Qt::Key_M));
    mnSummary = AddItem(mnGroup, u"mnSummary"_s, u"&Summary"_s, 25);
    mnSummary->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnGotoGroup = mnGroup->addMenu(u"&Go to"_s);
    SetFolderMenu(mnGotoGroup, u"mnGotoGroup"_s, 1, 26);

    mnAsset = MainMenu1->addMenu(u"&Asset"_s);
    SetFolderMenu(mnAsset, u"mnAsset"_s, 4, 45);
    mnNewAsset = AddItem(mnAsset, u"mnNewAsset"_s, u"New Asset"_s, 38);
    AssetMaintenance1 = AddItem(mnAsset, u"AssetMaintenance1"_s, u"Asset Maintenance"_s, 0);
    mnDeleteRecord = AddItem(mnAsset, u"mnDeleteRecord"_s, u"&Delete Asset"_s, 45);
    mnMoveAsset = AddItem(mnAsset, u"mnMoveAsset"_s, u"&Move Assets"_s, 49);
    // The Asset menu starts disabled; only ShowAssetButtonsOnToolbar(true) enables it.
    mnAsset->menuAction()->setEnabled(false);

    mnDepreciationBook = MainMenu1->addMenu(u"Depreciation Book"_s);
    SetFolderMenu(mnDepreciationBook, u"mnDepreciationBook"_s, 5, 0);
    // A QActionGroup is exclusive by default, so checking one book unchecks the others; the Tags
    // run from 0 for Regular to 5 for Other, in the order listed.
    BookItems = new QActionGroup(this);
    const std::pair<const char16_t*, const char16_t*> books[] = {
        {u"mnReg", u"&Regular Depreciation"}, {u"mnAMT", u"&AMT"},     {u"mnACE", u"A&CE"},
        {u"mnInternal", u"&Internal"},        {u"mnState", u"&State"}, {u"mnOther", u"&Other"}};
    int bookTag = 0;
    for (const auto& [name, caption] : books) {
        QAction* item = AddItem(mnDepreciationBook, QString::fromUtf16(name), QString::fromUtf16(caption), 0);
        item->setCheckable(true);
        item->setProperty("Tag", bookTag++);
        BookItems->addAction(item);
    }
    // Disabled and hidden here, and nothing in this form turns it back on.
    mnDepreciationBook->menuAction()->setEnabled(false);
    mnDepreciationBook->menuAction()->setVisible(false);

    mnForms = MainMenu1->addMenu(u"F&orms"_s);
    SetFolderMenu(mnForms, u"mnForms"_s, 6, 7);
    mn4562 = AddItem(mnForms, u"mn4562"_s, u"Form 4562"_s, 23);
    mnForm4797 = AddItem(mnForms, u"mnForm4797"_s, u"Form 4797"_s, 24);

    mnTools = MainMenu1->addMenu(u"&Tools"_s);
    SetFolderMenu(mnTools, u"mnTools"_s, 7, 11);
    mnCalculator = AddItem(mnTools, u"mnCalculator"_s, u"&Calculator"_s, 20006);
    mnCalculator->setShortcut(QKeySequence(Qt::Key_F2));
    mnRecalcAll = AddItem(mnTools, u"mnRecalcAll"_s, u"&Recalculate All"_s, 47);
    mnViewDiagnostics = AddItem(mnTools, u"mnViewDiagnostics"_s, u"&View Diagnostics"_s, 50);
    mnViewDiagnostics->setShortcut(QKeySequence(Qt::Key_F5));
    Import1 = AddItem(mnTools, u"Import1"_s, u"Import Assets"_s, 61);
    // The shell's own Help menu stands for the module's: its items open the
    // program's guide at the page or form in front.

    const auto bind = [this](QAction* action, std::function<void()> command) {
        connect(action, &QAction::triggered, this, [this, command = std::move(command)] { Guarded(command); });
    };
    bind(mnSave, [this] { mnSaveClick(); });
    bind(mnPrint, [this] { mnPrintClick(); });
    bind(mnQuitWithoutSaving, [this] { mnQuitWithoutSavingClick(); });
    bind(mnExit, [this] { mnExitClick(); });
    // Each setup item captures its own tag by value, so the lambdas do not share the loop
    // variable.
    for (const auto& [item, tag] : tags)
        bind(item, [this, tag = tag] { mnSetupOptionsClick(tag); });
    bind(mnActivitySetup, [this] { mnActivitySetupClick(); });
    bind(DesignReports1, [this] { DesignCustomReport1Click(); });
    bind(CustomQueries1, [this] { mnDesignCustomPrintingQueryClick(); });
    bind(mnViewFields, [this] { mnViewFieldsClick(); });
    bind(mnNewAssetGroup, [this] { mnNewAssetGroupClick(); });
    bind(mnGroupMaintenance, [this] { mnGroupMaintenanceClick(); });
    bind(mnSummary, [this] { mnSummaryClick(); });
    bind(mnNewAsset, [this] { mnNewAssetClick(); });
    bind(AssetMaintenance1, [this] { mnAssetMaintenanceClick(); });
    bind(mnDeleteRecord, [this] { mnDeleteRecordClick(); });
    bind(mnMoveAsset, [this] { mnMoveAssetClick(); });
    bind(mn4562, [this] { mn4562Click(true); });
    bind(mnForm4797, [this] { mnForm4797Click(); });
    bind(mnCalculator, [this] { mnCalculatorClick(); });
    bind(mnRecalcAll, [this] { mnRecalcAllClick(); });
    bind(mnViewDiagnostics, [this] { mnViewDiagnosticsClick(); });
    bind(Import1, [this] { Import1Click(); });
    // Hides the form itself; only its menus are meant to appear.
    hide();
}

TFmMenuZaz::~TFmMenuZaz()
{
    // data() is null once the dialog has been deleted, and deleting null does nothing, so this is
    // fine whether or not diagnostics were ever opened.
    delete FDiagnostics.data();
    if (MenuForm == this)
        MenuForm = nullptr;
    if (ZazMenu() == this)
        SetZazMenu(nullptr);
}

// Only EAbort is silenced and only Exception is reported; any other exception type passes through
// to the caller.
void TFmMenuZaz::Guarded(const std::function<void()>& command)
{
    try {
        command();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ShowHostMessage(TTaxInterface::TMessageKind::Error, e.Message());
    }
}

// ------------------------------------------------------------------ services

bool TFmMenuZaz::ShowDialog(const QString& className, const QString& caption, TZazDialogParam& param, int* result)
{
    // An unregistered class shows a notice and returns false without opening anything, and *result
    // is left untouched; callers return at once on false.
    if (!ClassRegistered(className)) {
        ShowNotAvailable(u"\"%1\""_s.arg(caption));
        return false;
    }
    const int answer = ShowZazDialog(className, param, window());
    if (result)
        *result = answer;
    return true;
}

void TFmMenuZaz::ShowPage(TQoformInfo* page, const QString& caption)
{
    // With no page or no return, nothing happens and no notice is shown.
    if (!page || !AReturn)
        return;
    if (!ClassRegistered(page->GetFormClass())) {
        ShowNotAvailable(u"\"%1\""_s.arg(caption));
        return;
    }
    AReturn->SetActivePage(page);
}

void TFmMenuZaz::LeavePreview()
{
    if (Previewing() && AReturn)
        AReturn->GotoInputForms();
}

void TFmMenuZaz::RefreshShownPage()
{
    // Only the page that is active is refreshed; a page that exists but is not shown is left as it
    // is.
    if (IZazSummaryPage* summary = ZazSummaryPage(); summary && Active(ZazPages().InputSummary))
        summary->UpdateGroups();
    if (IZazGridPage* grid = ZazGridPage(); grid && Active(ZazPages().InputGrid)) {
        grid->UpdateGroups();
        // TabChanged runs only when the grid has tabs; ChangePage runs in either case.
        if (grid->TabCount() > 0)
            grid->TabChanged();
        grid->ChangePage();
    }
}

// Runs a full recalculation with the given prompt, then computes the Form 4562 figures after
// RecalcAll, from the recalculated data.
void TFmMenuZaz::RecalcEverything(TCalcsChangedPrompt prompt)
{
    TDmDClc& dm = LoadedDm();
    dm.csZaz->UserPrompt = prompt;
    dm.csZaz->CalcSections = {clcAll};
    dm.RecalcAll();
    dm.CalculateDepreciation4562s();
}

void TFmMenuZaz::CloseForms(bool CloseDiagnostics)
{
    // The diagnostics window is closed and also deleted, so the next View Diagnostics recalculates
    // and builds a new one.
    if (CloseDiagnostics && FDiagnostics) {
        FDiagnostics->close();
        delete FDiagnostics.data();
    }
    if (IZazGridPage* grid = ZazGridPage(); grid && Active(ZazPages().InputGrid))
        grid->UpdateAssetGroup();
}

void TFmMenuZaz::EnableDialogs(bool Value)
{
    // Acts on the items GetMergedItem returns for these actions, not on the hidden bar's own
    // actions; Setup is switched as a whole through its menu action.
    for (QAction* item : {mnNewAssetGroup, mnGroupMaintenance, mnSetup->menuAction(), mn4562, mnRecalcAll,
                          mnViewDiagnostics})
        GetMergedItem(item)->setEnabled(Value);
}

void TFmMenuZaz::InitMenuItems()
{
    // Without a data module or a linked engine the Tangible Transfer item stays hidden; both
    // programs must be installed for it to show.
    bool both = false;
    if (DmDClc && DmDClc->EngineLinked()) {
        const TTangProgram& tang = DmDClc->Engine().Tang();
        both = tang.IsFLInstalled() && tang.IsGAInstalled();
    }
    GetMergedItem(mnTangTransfer)->setVisible(both);
}

void TFmMenuZaz::UpdateGridFromSchedule()
{
    if (IZazGridPage* grid = ZazGridPage(); grid && Active(ZazPages().InputGrid)) {
        grid->RememberCurrentRow();
        grid->UpdateGridGroup(true);
    }
}

// Toolbar buttons change only when a return and the tax interface exist, but the Asset menu is
// enabled or disabled in every case.
void TFmMenuZaz::ShowAssetButtonsOnToolbar(bool Value)
{
    if (AReturn && TaxApi) {
        if (Value) {
            AReturn->ShowTool(u"BM_MAINTENANCE"_s, u"Asset Maintenance"_s, true, [this] { mnAssetMaintenanceClick(); });
            AReturn->ShowTool(u"BM_ADD"_s, u"New Asset"_s, true, [this] { mnNewAssetClick(); });
            AReturn->ShowTool(u"BM_DELREC"_s, u"Delete Record"_s, true, [this] { mnDeleteRecordClick(); });
        } else {
            for (const QString& name : {u"BM_MAINTENANCE"_s, u"BM_ADD"_s, u"BM_DELREC"_s})
                TaxApi->RemoveTool(name);
        }
    }
    GetMergedItem(mnAsset->menuAction())->setEnabled(Value);
}

void TFmMenuZaz::EnableGroupMaintenance()
{
    // False when no data module is loaded, which disables Group Maintenance, Go to and the
    // summary's group buttons.
    const bool any = DmDClc && DmDClc->soAssetGroups->RowCount() > 0;
    GetMergedItem(mnGroupMaintenance)->setEnabled(any);
    GetMergedItem(mnGotoGroup->menuAction())->setEnabled(any);
    if (IZazSummaryPage* summary = ZazSummaryPage(); summary && Active(ZazPages().InputSummary))
        summary->EnableGroupButtons(any);
}

void TFmMenuZaz::AddGroupMenuItem(int index)
{
    TCalcSchedule& groups = *LoadedDm().soAssetGroups;
    // An index outside the schedule is ignored, so no item is added.
    if (index < 0 || index >= groups.RowCount())
        return;
    QAction* item = mnGotoGroup->addAction(MenuCaption(groups.GetSchItem(index, u"Description")->Text()));
    item->setVisible(true);
    // The click passes the item's text, which still has doubled ampersands; mnGotoGroupClick
    // strips them before comparing.
    connect(item, &QAction::triggered, this, [this, item] { Guarded([this, item] { mnGotoGroupClick(item->text()); }); });
}

void TFmMenuZaz::RebuildGroupMenuItems()
{
    // Clearing first means the rebuilt menu holds exactly one item per group row, in row order;
    // with no data module it is left empty.
    mnGotoGroup->clear();
    if (!DmDClc)
        return;
    for (int g = 0; g < DmDClc->soAssetGroups->RowCount(); ++g)
        AddGroupMenuItem(g);
}

void TFmMenuZaz::OnBackClick()
{
    if (AReturn)
        AReturn->OnBackClick();
}

bool TFmMenuZaz::BackEnabled() const { return TaxApi && TaxApi->BackStack()->Count() > 0; }

// ------------------------------------------------------------------ commands

void TFmMenuZaz::mnSaveClick()
{
    // Without a return nothing is saved, not even the Form 4562 figures.
    if (!AReturn)
        return;
    if (TaxApi)
        TaxApi->MakeExit();
    if (IZazGridPage* grid = ZazGridPage(); grid && Active(ZazPages().InputGrid))
        grid->UpdateAssetGroup();
    AReturn->SaveDataFile(-1);
    // The Form 4562 figures are recomputed after the data file is saved, and the bridge is saved
    // only when dm4562 exists.
    LoadedDm().CalculateDepreciation4562s();
    if (dm4562)
        AReturn->SaveBridge(false);
}

void TFmMenuZaz::mnPrintClick()
{
    // While the preview is up, Print acts as a toggle and just returns to the input forms.
    if (Previewing()) {
        LeavePreview();
        return;
    }
    CloseForms(true);
    // When the reports page is already active, a hint is shown instead of reopening it.
    if (Active(ZazPages().InputReports)) {
        ShowInformation(u"Click the buttons below to print various depreciation reports and Federal forms"_s);
        return;
    }
    ShowPage(ZazPages().InputReports, u"Print Reports"_s);
}

void TFmMenuZaz::PrintOnePage(int index)
{
    // A negative page index, or no return, does nothing.
    if (index < 0 || !AReturn)
        return;
    TPrintReturnSetup setup(this);
    setup.SetTitle(u"Depreciation Reports"_s);
    setup.SetHelpContext(53);
    setup.SetReturn(AReturn);
    setup.SetAction(paPrintPage);
    setup.SetPageIndex(index);
    // The module's own progress window: the page names its report, group
    // and book in it as it prints.
    setup.ShowProgress = false;
    // The global progress dialog is remembered and restored by the guard on every exit, including
    // an exception. The guard is declared after progress, so it runs first and the global never
    // points at a freed dialog.
    TFmAbortDlg* const outer = FmAbortDlg;
    std::unique_ptr<TFmAbortDlg> progress;
    const auto done = qScopeGuard([outer] { FmAbortDlg = outer; });
    // Saved only once the preparer chose to print; a cancelled dialog
    // leaves everything as it was.
    setup.AskPrintChoice = [this, &progress, ask = setup.AskPrintChoice](const QString& title,
                                                                        const QStringList& forms) {
        const TPrintChoice choice = ask(title, forms);
        if (!choice.Accepted)
            return choice;
        mnSaveClick();
        progress = std::make_unique<TFmAbortDlg>();
        progress->SetPrintItems(3);
        progress->SetLine(0, u"Print Preview Form"_s);
        progress->show();
        FmAbortDlg = progress.get();
        // Lets the progress window paint before printing starts.
        QCoreApplication::processEvents();
        return choice;
    };
    setup.OnPrintAllPages = [](QObject* printing) {
        // Assumes the object passed in is this TPrintReturnSetup; PrintAll gets whether its
        // Counter() equals 1.
        AReturn->PrintAll(static_cast<TPrintReturnSetup*>(printing)->Counter() == 1);
    };
    setup.Run();
}

void TFmMenuZaz::mnExitClick()
{
    if (TaxApi)
        TaxApi->CloseClient();
}

void TFmMenuZaz::mnQuitWithoutSavingClick()
{
    if (!AReturn || !TaxApi)
        return;
    TDmDClc& dm = LoadedDm();
    TCalcFile* bridge = dm4562 ? dm4562->dfBridge : nullptr;
    // Both flags are kept so that only the ones set now are restored if closing fails.
    const bool dataModified = dm.dfZaz->Modified();
    const bool bridgeModified = bridge && bridge->Modified();
    // The confirmation appears only when the data or the bridge has changes; an answer other than
    // Yes leaves everything untouched.
    if (dataModified || bridgeModified) {
        if (MessageDlg(u"Current data will not be saved.  Are you sure you want to quit without saving?"_s,
                       TMsgDlgType::mtInformation, mbYes | mbNo)
            != mrYes)
            return;
        // The modified flags are cleared before closing, so the close sees nothing to save.
        dm.dfZaz->SetModified(false);
        if (bridge)
            bridge->SetModified(false);
    }
    AReturn->Quitting = true;
    // Returns as soon as the client closed; the lines below run only when it stayed open.
    if (TaxApi->CloseClient(TTaxInterface::TClosing::QuitWork))
        return;
    // The client stayed open (its page refused to be left): what the
    // preparer enters from here on is saved again, and so is what was there.
    AReturn->Quitting = false;
    if (dataModified)
        dm.dfZaz->SetModified(true);
    if (bridgeModified)
        bridge->SetModified(true);
}

void TFmMenuZaz::mnSetupOptionsClick(int tag)
{
    CloseForms(true);
    TDmDClc& dm = LoadedDm();
    // Fingerprints are taken before the dialog and again after it, to find which settings the
    // dialog changed.
    const TOptionPrints before = TOptionPrints::Take(dm);
    TZazDialogParam param;
    param.Tab = tag;
    if (!ShowDialog(u"TFmDgDOptions"_s, u"Setup Options"_s, param))
        return;
    const TOptionPrints after = TOptionPrints::Take(dm);
    // A change in stimulus lives counts as an options change. Example: if only the AMT book flag
    // flips, only books is true, so the books update runs, then one full recalculation.
    const bool options = before.Options != after.Options || before.Stimulus != after.Stimulus;
    const bool books = before.Books != after.Books;
    const bool shortYear = before.ShortYear != after.ShortYear;
    if (options || books || shortYear) {
        TZazContext& ctx = dm.Ctx();
        if (books) {
            ctx.CalcOps.UpdateBooksToKeep(ctx.Dm);
            if (IZazSummaryPage* summary = ZazSummaryPage(); summary && Active(ZazPages().InputSummary))
                summary->UpdateBooks();
            if (IZazGridPage* grid = ZazGridPage(); grid && Active(ZazPages().InputGrid))
                grid->UpdateBooks();
        }
        // Short-year information is applied only when the context has program dates.
        if (shortYear && ctx.ProgDates)
            ctx.ProgDates->SetShortYearInfo(ctx.Dm);
        if (options)
            ctx.CalcOps.UpdateOtherOptions(ctx.Dm);
        // Books, short year and options are applied in that order, then a single recalculation
        // whose prompt depends on whether the program decides the mid-quarter convention.
        RecalcEverything(ctx.CalcOps.ProgramDeterminesMidQtr ? ccpProgramDeterminesMidQtr : ccpUserDeterminesMidQtr);
    }
    // The summary and grid are refreshed even when nothing changed.
    if (IZazSummaryPage* summary = ZazSummaryPage(); summary && Active(ZazPages().InputSummary))
        summary->UpdateGroups();
    UpdateGridFromSchedule();
}

void TFmMenuZaz::mnViewFieldsClick()
{
    CloseForms(true);
    TZazDialogParam param;
    int result = mrCancel;
    if (!ShowDialog(u"TFmDgZazGridFlds"_s, u"Grid Field Settings"_s, param, &result))
        return;
    // Any existing grid syncs its fields on OK, whether or not it is the active page.
    if (result == mrOk)
        if (IZazGridPage* grid = ZazGridPage())
            grid->SyncGridFields();
    UpdateGridFromSchedule();
    // The field settings are reached from every page, the asset commands
    // only act on the grid's rows: elsewhere they stay off, or the summary
    // would offer buttons that add to or delete from a grid not shown.
    ShowAssetButtonsOnToolbar(Active(ZazPages().InputGrid));
}

void TFmMenuZaz::mnActivitySetupClick()
{
    CloseForms(true);
    TZazDialogParam param;
    int result = mrCancel;
    if (!ShowDialog(u"TFmDg4562Setup"_s, u"Form 4562 Setup"_s, param, &result))
        return;
    // The Form 4562 figures are recomputed only on OK, but the grid is refreshed either way.
    if (result == mrOk)
        LoadedDm().CalculateDepreciation4562s();
    UpdateGridFromSchedule();
}

void TFmMenuZaz::DesignCustomReport1Click()
{
    CloseForms(true);
    LeavePreview();
    ShowPage(ZazPages().InputReportDesign, u"Design Reports"_s);
}

void TFmMenuZaz::mnDesignCustomPrintingQueryClick()
{
    CloseForms(true);
    LeavePreview();
    ShowPage(ZazPages().InputQueryDesign, u"Custom Queries"_s);
}

void TFmMenuZaz::mnNewAssetGroupClick()
{
    CloseForms(true);
    TDmDClc& dm = LoadedDm();
    TCalcSchedule& groups = *dm.soAssetGroups;
    if (!ClassRegistered(u"TFmDgGroup"_s)) {
        ShowNotAvailable(u"\"Group Defaults\""_s);
        return;
    }
    // The current group is remembered only if a group page is shown and at least one group exists.
    const bool pageShown = Active(ZazPages().InputSummary) || Active(ZazPages().InputGrid);
    const int remembered = pageShown && groups.RowCount() > 0 ? groups.Current() : -1;
    // The row is added and made current before the dialog opens, so the dialog edits the new
    // group.
    const int row = groups.AddRow();
    groups.SetCurrent(row);
    TZazDialogParam param;
    param.NewGroup = true;
    int result = mrCancel;
    try {
        result = ShowZazDialog(u"TFmDgGroup"_s, param, window());
    } catch (...) {
        // On an exception the new row is removed and the current row restored, falling back to 0,
        // before rethrowing to Guarded.
        groups.DeleteRecord(row);
        groups.SetCurrent(remembered >= 0 ? remembered : 0);
        throw;
    }
    if (result != mrOk) {
        // Example: groups 0 to 2 with 1 current on the grid: row 3 is added, and Cancel sets the
        // screen group to 1, deletes row 3 and makes 1 current again. With no groups, row 0 is
        // added and back becomes -1; once the row is deleted the schedule is empty, so no current
        // row is set.
        const int back = remembered >= 0 ? remembered : row - 1;
        dm.ceScreenGroup->SetText(QString::number(back));
        groups.DeleteRecord(row);
        if (groups.RowCount() > 0)
            groups.SetCurrent(std::max(back, 0));
        UpdateGridFromSchedule();
    } else {
        RefreshShownPage();
        // On OK the new group also gets its Go to item.
        AddGroupMenuItem(row);
    }
    EnableGroupMaintenance();
}

void TFmMenuZaz::mnGroupMaintenanceClick()
{
    CloseForms(true);
    TCalcSchedule& groups = *LoadedDm().soAssetGroups;
    const int current = groups.Current();
    // Needs at least one group and a current index inside the schedule.
    if (groups.RowCount() == 0 || current < 0 || current >= groups.RowCount()) {
        ShowInformation(u"Asset Group must be selected first"_s);
        return;
    }
    const QString old = groups.GetSchItem(current, u"Description")->Text();
    TZazDialogParam param;
    param.NewGroup = false;
    int result = mrCancel;
    if (!ShowDialog(u"TFmDgGroup"_s, u"Group Defaults"_s, param, &result))
        return;
    // The row count is checked again, because the dialog may have left the schedule smaller.
    if (result == mrOk && current < groups.RowCount()) {
        const QString now = groups.GetSchItem(current, u"Description")->Text();
        if (now != old) {
            if (IZazSummaryPage* summary = ZazSummaryPage(); summary && Active(ZazPages().InputSummary))
                summary->UpdateGroups();
            else if (IZazGridPage* grid = ZazGridPage())
                grid->UpdateGroups();
            // Only the first Go to item with the old caption is renamed, so if two groups share a
            // description only one item changes.
            for (QAction* item : mnGotoGroup->actions())
                if (item->text() == MenuCaption(old)) {
                    item->setText(MenuCaption(now));
                    break;
                }
        }
    }
    UpdateGridFromSchedule();
}

void TFmMenuZaz::mnSummaryClick()
{
    LeavePreview();
    ShowPage(ZazPages().InputSummary, u"Depreciation Summary"_s);
}

void TFmMenuZaz::mnGotoGroupClick(const QString& caption)
{
    LeavePreview();
    TCalcSchedule& groups = *LoadedDm().soAssetGroups;
    const QString wanted = WithoutAmpersands(caption);
    // The first group whose description matches when ampersands are ignored becomes current; if
    // none matches, the only effect is leaving preview.
    for (int g = 0; g < groups.RowCount(); ++g) {
        if (WithoutAmpersands(groups.GetSchItem(g, u"Description")->Text()) != wanted)
            continue;
        groups.SetCurrent(g);
        if (IZazGridPage* grid = ZazGridPage(); grid && Active(ZazPages().InputGrid))
            grid->ChangePage();
        else
            ShowPage(ZazPages().InputGrid, u"Asset Grid"_s);
        return;
    }
}

void TFmMenuZaz::mnNewAssetClick()
{
    // The asset commands act on the grid whenever one exists, active or not.
    if (IZazGridPage* grid = ZazGridPage())
        grid->mnNewRecordClick();
}

void TFmMenuZaz::mnAssetMaintenanceClick()
{
    if (IZazGridPage* grid = ZazGridPage())
        grid->mnRecordViewClick();
}

void TFmMenuZaz::mnDeleteRecordClick()
{
    if (IZazGridPage* grid = ZazGridPage())
        grid->sbDeleteClick();
}

void TFmMenuZaz::mnMoveAssetClick()
{
    CloseForms(true);
    TZazDialogParam param;
    if (!ShowDialog(u"TFmDgMoveAsset"_s, u"Move Assets to different group"_s, param))
        return;
    // Reactivated only if the grid is the active page.
    if (IZazGridPage* grid = ZazGridPage(); grid && Active(ZazPages().InputGrid))
        grid->Reactivate();
}

void TFmMenuZaz::mn4562Click(bool fromMenu)
{
    CloseForms(true);
    if (!ClassRegistered(u"TFmDg4562Sec179"_s)) {
        ShowNotAvailable(u"\"Form 4562 - Section 179 and Other Information\""_s);
        return;
    }
    // A full recalculation comes first only when the command was chosen from the menu; only then
    // is the Section 179 limit checked.
    if (fromMenu)
        RecalcEverything(ccpIfChanged);
    TZazDialogParam param;
    ShowZazDialog(u"TFmDg4562Sec179"_s, param, window());
    TDmDClc& dm = LoadedDm();
    dm.CalculateDepreciation4562s();
    UpdateGridFromSchedule();
    if (!fromMenu || !dm4562)
        return;
    const qint64 claimed = dm4562->GetUnlistedSec179() + dm4562->GetListedSec179();
    bool isNumber = false;
    // If the bridge's limit text is not a plain integer (for example "1,050,000"), the limit comes
    // from the tax year instead. With no tax interface it stays 0, so any positive claim warns.
    qint64 limit = dm4562->ceBrdgMaxDollarLimit->Text().trimmed().toLongLong(&isNumber);
    if (!isNumber && TaxApi)
        limit = GetSec179MaxValue(TaxApi->GetTaxYear().GetAsInt());
    if (claimed > limit)
        ShowWarning(u"Warning, Assets claim more Section 179 than is allowed on Form 4562.  You should adjust the "
                    u"amounts claimed for Section 179 for the appropriate assets, otherwise calculations may be "
                    u"incorrect"_s);
}

void TFmMenuZaz::mnForm4797Click()
{
    CloseForms(true);
    LeavePreview();
    ShowPage(ZazPages().InputForm4797, u"Form 4797"_s);
}

void TFmMenuZaz::mnCalculatorClick() { ShowTheCalculator(window()); }

void TFmMenuZaz::mnRecalcAllClick()
{
    CloseForms(true);
    RecalcEverything(ccpIfChanged);
    // Here the grid is refreshed with UpdateGridGroup(false) and without remembering its current
    // row, unlike UpdateGridFromSchedule.
    if (IZazGridPage* grid = ZazGridPage(); grid && Active(ZazPages().InputGrid))
        grid->UpdateGridGroup(false);
    if (IZazSummaryPage* summary = ZazSummaryPage(); summary && Active(ZazPages().InputSummary))
        summary->UpdateGroups();
    ShowInformation(u"Done Recalculating"_s);
}

void TFmMenuZaz::mnViewDiagnosticsClick()
{
    // An open diagnostics window is brought to the front as it is, without a recalculation.
    if (FDiagnostics) {
        FDiagnostics->show();
        FDiagnostics->raise();
        FDiagnostics->activateWindow();
        return;
    }
    const TClassFactory factory = FindClass(u"TFmDgDDiags"_s);
    if (!factory) {
        ShowNotAvailable(u"\"Diagnostics\""_s);
        return;
    }
    TDmDClc& dm = LoadedDm();
    dm.csZaz->UserPrompt = ccpIfChanged;
    // Diagnostics add current Section 179 and diagnostic sections to the full recalculation.
    dm.csZaz->CalcSections = {clcAll, clcCurrSec179, clcDiag};
    dm.RecalcAll();
    dm.CalculateDepreciation4562s();
    QWidget* dialog = factory(nullptr);
    // With delete-on-close turned off, closing only hides the window; it stays held in
    // FDiagnostics until CloseForms(true) or the destructor deletes it.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    FDiagnostics = dialog;
    // Modeless: the preparer works on while it stays open.
    dialog->show();
    dialog->raise();
}

void TFmMenuZaz::Import1Click()
{
    CloseForms(true);
    TZazDialogParam param;
    if (!ShowDialog(u"TFmDgDImport"_s, u"Import Data"_s, param))
        return;
    // Pending events are processed before refreshing, and the whole Go to menu is rebuilt, because
    // the import may have added groups.
    QCoreApplication::processEvents();
    RefreshShownPage();
    RebuildGroupMenuItems();
    EnableGroupMaintenance();
}
