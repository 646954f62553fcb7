/*
 * Runs the corporation return: T1120CReturn starts loading its data module on a loader thread when
 * it is built, and Start waits for that load, names the client archive, builds the side bar, menu
 * and input pages, then loads, recalculates and opens a page. Saving goes through SaveDataFile,
 * which refuses when the load failed; CanClose saves what changed, and Close takes the window
 * parts down. The return, the side bar and the data module live in file-scope globals that every
 * method reaches. InitializeCorpUnits registers the collected class factories, makes the side
 * modules and the return. FinalizeCorpUnits removes the hooks, deletes those objects and
 * unregisters the classes, after which FindClass finds none of them.
 */
#include "modules/corp/module/Ret1120c.h"
#include "modules/foreign/common/Ovaris.h"

#include "host/runtime/calc/DataModule.h"
#include "host/app/BackStack.h"
#include "host/app/DmCommon.h"
#include "host/app/FirmInfo.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/SideList.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/FedPageLinks.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/EFileChanged.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/archive/WriteFailure.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/core/Dm1120CmpYrs.h"
#include "modules/corp/core/Dm1120H.h"
#include "modules/corp/core/Dm1120PH.h"
#include "modules/corp/core/Dm1120SchO.h"
#include "modules/corp/efile/Cljumpto1120.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/module/MenuRastin.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

// Made by InitializeCorpUnits and deleted by FinalizeCorpUnits; the destructor nulls it only when
// it still points at that instance.
T1120CReturn* AReturn1120 = nullptr;

namespace {

// A QPointer turns null when the widget is deleted, so the code tests it before each use instead
// of holding a dangling side bar.
QPointer<TfmSide> CorpSideBar;

// Throws with a message instead of handing back a null reference when no application object is
// set.
TTaxInterface& CorpApi()
{
    if (!TaxApi)
        throw Exception(u"The corporation return needs the application object."_s);
    return *TaxApi;
}

// DmCClc is set by the loader thread in DoLoading, so callers wait for the load before relying on
// this.
TDmCClc& CorpDm()
{
    if (!DmCClc)
        throw Exception(u"The corporation data module is not loaded."_s);
    return *DmCClc;
}

QString CorpTaxYear2() { return CorpApi().GetTaxYear().GetAs2str(); }

// Shared by the load warning, the refused save and the close warning, so all three give the same
// reason.
QString CorpLoadFailedText()
{
    return u"The return's data file could not be read, so this return will not be saved: the client's archive "
           u"keeps the data file as it was."_s;
}

// A null record counts as empty; otherwise the record is empty unless some child that is a
// TCalcElement holds a value, and children of other types are ignored.
bool CorpRecordEmpty(const TCalcHeader* record)
{
    if (!record)
        return true;
    for (const auto& field : record->Children())
        if (const auto* element = dynamic_cast<const TCalcElement*>(field.get()); element && !element->IsEmpty())
            return false;
    return true;
}

}  // namespace

// ------------------------------------------------------------------ life

T1120CReturn::T1120CReturn()
{
    SetProgram(prCorporation);
    GeneratingF1120PDF = false;
    WhichReturn.clear();
    // Each handler captures this, so the object must outlive every call to them; SaveDataFile
    // calls OnSetReturnDueDates after each save.
    OnSetReturnDueDates = [this](QObject* sender) { SetReturnDueDates(sender); };
    OnBumpUpDates = [this](const QString& path) { BumpUpDates(path); };
    OnSkipDataModule = [this](const TControlledDataModule* child) { return SkipDataMoudle(child); };
    OnPrintPrepareFedForms = [this](QObject*) { PrintPrepareF1120FedForms(); };
    OnGenerateXMLAttachment = [this](QObject*) { GenerateXMLAttachmentforMainPages(); };
    // The descriptors exist before AttachSchDPrintPage and the loop below, which both read them.
    FForms = new TCDescriptors(this);
    AttachSchDPrintPage();
    for (TQoformInfo* descriptor : FForms->All())
        AddPageDescriptor(descriptor);
    // Cleared before the loader starts, so the loader's assignment is never overwritten.
    DmCClc = nullptr;
    // DoLoading runs on the loader thread; Start, GetLoaded and LoadAndRecalc wait for it before
    // they touch the data module.
    LoadDataModuleThread([this] { DoLoading(); });
}

T1120CReturn::~T1120CReturn()
{
    // Joined first, so the loader never writes to the globals or members of an object being
    // destroyed.
    JoinLoaderThread();
    if (AReturn1120 == this)
        AReturn1120 = nullptr;
}

void T1120CReturn::DoLoading()
{
    auto* module = new TDmCClc;
    // Assigned before LoadDataModule so code running during the load can reach the module through
    // the global.
    DmCClc = module;
    LoadDataModule(module);
}

bool T1120CReturn::GetLoaded()
{
    // Blocks until the loader is done and always answers true.
    WaitForDataModuleToBeLoaded();
    return true;
}

TfmSide* T1120CReturn::SideList() const { return CorpSideBar; }

QString T1120CReturn::DataFileName()
{
    const TPackage* pack = CorpApi().GetPack(prCorporation);
    // The client file, the two-character year and the package letter, 'C' when no package is
    // found: client file "ABC" with year text "23" gives "ABC23C".
    return CorpApi().GetClFile() + CorpTaxYear2() + QString(pack ? pack->Letter() : u'C');
}

QString T1120CReturn::DataFileBase() { return CorpApi().GetClFile() + CorpTaxYear2(); }

// The shared base plus 'Z', so the same example gives "ABC23Z".
QString T1120CReturn::ArchiveName() const { return DataFileBase() + u'Z'; }

// Only the federal data module is skipped; a null child never is.
bool T1120CReturn::SkipDataMoudle(const TControlledDataModule* child) const { return child && child == DmFed; }

// ------------------------------------------------------------------ Start

void T1120CReturn::Start()
{
    WaitForDataModuleToBeLoaded();
    // A checked-out client throws before any window part is shown or any file is read.
    if (CheckedOut())
        throw EClientLocked(CheckOutMessage());
    TTaxInterface& api = CorpApi();
    FChangeSaved = false;
    if (!ClZip)
        throw Exception(u"The corporation return needs the client archive."_s);
    // Named before RefreshDepreciationForStart and the data-file load that follow.
    ClZip->SetFilename(ArchiveName());

    // The depreciation module refreshes the client's depreciation and its
    // bridge before this return reads the bridge.
    RefreshDepreciationForStart();

    api.SetUseSidePanel(true);
    // The side bar is made once and reused by later Starts while the QPointer still holds it.
    if (!CorpSideBar) {
        CorpSideBar = new TfmSide(this);
        CorpSideBar->SetFirstPageInfo(FForms->InputPg1, FForms->PrintPg1);
    }
    // The lambda captures nothing and goes through the global, so it is a no-op once the side bar
    // is gone.
    api.BackStack()->Init([] {
        if (CorpSideBar)
            CorpSideBar->SyncList();
    });
    if (QToolBar* other = api.MainControls().Other)
        other->show();
    if (QToolBar* tools = api.MainControls().Tools)
        tools->show();
    SetProgramCaption(u"PARVEN 1120"_s);

    CreateMenu();
    SetupInputForms();
    // Cleared so a quit flag left from an earlier session does not make CanClose skip the save.
    FmMenuRastin()->QuitIt = false;
    api.Merge(FmMenuRastin()->MainMenu1);

    FForms->SetFedFormInfos();
    // FinalizeCorpUnits clears DmReturn only while it still points at this module.
    DmReturn = &CorpDm();
    if (DmFed)
        DmFed->ReturnYear = CorpDm().ReturnYear();
    ClearRemoteDataModules(CorpDm(), true);
    AddRemoteDetailForms(CorpDm(), [this](TQoformInfo* descriptor) { LoadRemoteDetailList(descriptor); });

    if (DmCommon)
        DmCommon->InitializeReturnDates();
    // Set before LoadAndRecalculate, which reads the file by this name.
    SetDataFile(DataFileName());
    LoadAndRecalculate();

    FStarting = true;
    {
        // The guard clears FStarting even if RedoFormsMenu throws; while it is set, RedoFormsMenu
        // does not jump to the first page, as Start picks the page itself below.
        const auto started = qScopeGuard([this] { FStarting = false; });
        RedoFormsMenu();
    }

    // The saved last page is tried first; failing that, a first-time flag of "N", which
    // SaveDataFile sets on a saved change, opens page 1, and anything else opens the general page.
    const bool found = !LastPageString().isEmpty() && SetLastProgramPage(LastPageString());
    if (!found)
        SetActivePage(CorpDm().ceFirstTime->Text() == u"N"_s ? FForms->InputPg1 : FForms->InputGen);

    // Not tested for null: this Start made the side bar above if it was missing.
    CorpSideBar->MyShow();
    CorpSideBar->SyncList();
    ShowToolBarButtons();
    SetCaption();
    if (DmFed)
        DmFed->PrepTime.RestartIt();
    // A return new to the client is saved at its first close, as made.
    if (!FLoadFailed && CorpDm().dfC1120->Loaded())
        MarkChangedSinceOpened(FilesSaved());
}

// The files whose changes count for saving; the 3115 slot is null when that module is absent.
std::vector<TCalcFile*> T1120CReturn::FilesSaved() const
{
    const TDmCClc& c = CorpDm();
    return {c.dfC1120, c.dfCompareYears, Dm3115 ? Dm3115->df3115 : nullptr};
}

void T1120CReturn::LoadAndRecalculate()
{
    TDmCClc& c = CorpDm();
    FLoadFailed = false;
    try {
        // State 0 during the read and 1 after it; when the read throws, state 1 is never set.
        c.CalcLayer->SetState(0);
        LoadDataFile();
        c.CalcLayer->SetState(1);
    } catch (const Exception& e) {
        // An opening the disk has no room to save is refused whole, with the
        // reason, rather than left open with a close that would be refused.
        if (IsNoRoomToSave(e))
            throw;
        // A return whose files could not be read holds what was left of
        // them: saving it would replace the client's data in the archive.
        FLoadFailed = true;
        // The exception text followed by the shared reason the return will not be saved.
        const QString text =
            u"Load and Recalculate Exception: %1\n\n%2"_s.arg(e.Message(), CorpLoadFailedText());
        LogData(text);
        ShowHostMessage(TTaxInterface::TMessageKind::Warning, text);
    }
}

// ------------------------------------------------------------------ loading

void T1120CReturn::ReadDepreciationBridge() { ReadClientBridge(u'C', CorpDm().ReturnYear(), DataFileBase()); }

void T1120CReturn::SetPermanentFileInfo()
{
    TDmCClc& c = CorpDm();
    TTaxInterface& api = CorpApi();
    // The preparer defaults are applied only when the general record holds nothing.
    if (CorpRecordEmpty(c.ioGen)) {
        // A client new to this module takes the signed-in preparer's defaults.
        if (const TFirmInfo* preparer = api.FirmInfo()) {
            if (preparer->PrintPreparer)
                c.ceGenIRSDiscuss->SetText(u"Y"_s);
            // A PTIN of the letter "P" alone is no number.
            const QString ptin = preparer->PTIN;
            QString digits = ptin;
            // The letter is removed in either case anywhere in the text: "P" alone leaves nothing,
            // so the SSN is used, while "P12345678" leaves digits and the PTIN is kept.
            digits.remove(QChar(u'P'), Qt::CaseInsensitive);
            c.cePg1PrepSSN->SetText(!digits.trimmed().isEmpty() ? ptin : preparer->SSN);
            c.cePg1SelfEmployed->SetText(preparer->SelfEmployed ? u"Y"_s : u"N"_s);
        }
    }
    c.AssignPermanentInformation();
    const QDate yearEnd = api.GetFYEnd();
    // An invalid year end leaves the field empty instead of writing a bad date.
    c.ceFYEnd->SetText(yearEnd.isValid() ? yearEnd.toString(u"MM/dd/yy"_s) : QString());
}

void T1120CReturn::CalculateDepreciation()
{
    // Each calculation runs only when its module exists.
    if (Dm4797)
        Dm4797->CalcZaz4797();
    if (dm4562)
        dm4562->CalculateAll4562s();
}

void T1120CReturn::LoadDataFile()
{
    TDmCClc& c = CorpDm();
    // The bridge is read before the data file, so the load and the calculations below see it.
    ReadDepreciationBridge();
    FormYear = c.ReturnYear();
    try {
        c.LoadF(DataFile());
        // Before the register's figures and the calculations reach it.
        if (c.dfC1120->Loaded())
            KeepAsOpened({c.dfC1120, c.dfCompareYears});
    } catch (const EMissingFile&) {
        // A missing file means a new client: only the type and name are filled from the
        // application; other exceptions go on to the caller.
        c.CalcLayer->SetClientType(QString(CorpApi().GetClType()));
        c.CalcLayer->SetClientName(CorpApi().GetClName());
    }
    // Register sales are taken before the calculations so they are part of them.
    TakeRegister4797Sales();
    c.CalcLayer->EnterCalculations();
    {
        // The guard pairs EnterCalculations with ExitCalculations even when a step throws.
        const auto exit = qScopeGuard([&c] { c.CalcLayer->ExitCalculations(); });
        SetPermanentFileInfo();
        CalculateDepreciation();
        c.CalculateAllSchedules(nullptr);
        c.FedSection179Figure();
        c.Recalc();
        c.FedDropStaleZazOverrides();
    }
    // Cleared after the calculations, so recalculated figures alone do not count as a change to
    // save.
    c.dfC1120->SetModified(false);
    SetFirmInformation();
    if (Dm3115) {
        // The 3115 file is read from the shared base name and recorded as opened, like the 1120
        // files.
        Dm3115->Load3115(DataFileBase());
        KeepAsOpened({Dm3115->df3115});
    }
}

void T1120CReturn::SetFirmInformation() { SetPreparerAndFirmElements(nullptr); }

void T1120CReturn::SetPreparerAndFirmElements(QObject*)
{
    TDmCClc& c = CorpDm();
    TTaxInterface& api = CorpApi();
    std::unique_ptr<TFirmInfo> lookedUp;
    // lookedUp stays alive to the end of the method, so preparer can point into what the lookup
    // made.
    const TFirmInfo* preparer = api.PreparerOfPTIN(c.cePg1PrepSSN->Text(), lookedUp);
    if (!preparer)
        return;
    if (DmCommon)
        DmCommon->SetPreparerInformation(*preparer);
    TCalcElement* const page1[] = {c.cePg1FirmName, c.cePg1FirmAddr, c.cePg1FirmCity,
                                   c.cePg1FirmEIN,  c.cePg1PrepName, c.cePg1PrepPhone, c.cePg1SelfEmployed};
    // A preparer who is not printed gets every page 1 and common firm field blanked, and nothing
    // is filled.
    if (!preparer->PrintPreparer) {
        for (TCalcElement* element : page1)
            element->SetText(QString());
        if (DmCommon)
            for (TCalcElement* element :
                 {DmCommon->cePrepName, DmCommon->cePrepSSN, DmCommon->cePrepPTIN, DmCommon->cePrepSelfEmployed,
                  DmCommon->cePrepPhone, DmCommon->ceFirmName, DmCommon->ceFirmAddr, DmCommon->ceFirmCity,
                  DmCommon->ceFirmEIN, DmCommon->ceFirmPhone})
                element->SetText(QString());
        return;
    }
    // The alternate firm name is used only when flagged and not blank.
    c.cePg1FirmName->SetText(preparer->UseAltFirmName && !preparer->AltFirmName.trimmed().isEmpty()
                                 ? preparer->AltFirmName
                                 : preparer->FirmName);
    c.cePg1FirmAddr->SetText(preparer->Address);
    c.cePg1FirmCity->SetText(preparer->GetCityLine());
    c.cePg1FirmEIN->SetText(preparer->EIN);
    c.cePg1PrepName->SetText(preparer->PreparerName);
    c.cePg1PrepPhone->SetText(preparer->Phone);
    c.cePg1SelfEmployed->SetText(preparer->SelfEmployed ? u"Y"_s : u"N"_s);
}

void T1120CReturn::LoadAndRecalc(const QString& id)
{
    Q_UNUSED(id);
    WaitForDataModuleToBeLoaded();
    // Every data module is emptied first, so nothing from the return open before survives the
    // reload.
    EmptyEveryDataModule();
    TDmCClc& c = CorpDm();
    FForms->SetFedFormInfos();
    DmReturn = &c;
    if (DmFed)
        DmFed->ReturnYear = c.ReturnYear();
    ClearRemoteDataModules(c, true);
    if (DmCommon)
        DmCommon->InitializeReturnDates();
    SetDataFile(DataFileName());
    CreateMenu();
    FmMenuRastin()->QuitIt = false;
    FLoadFailed = false;
    try {
        LoadDataFile();
        c.RecalcAll();
    } catch (const Exception& e) {
        // Any Exception is caught and only flags the return, so the later save is refused.
        FLoadFailed = true;
        const QString text = u"Load and Recalculate Exception: %1"_s.arg(e.Message());
        LogData(text);
        ShowHostMessage(TTaxInterface::TMessageKind::Warning, text);
    }
}

// ------------------------------------------------------------------ saving and closing

void T1120CReturn::SaveDataFile(int dosOrZipFormat)
{
    TDmCClc& c = CorpDm();
    // A return whose files could not be read is never written over the archive copy.
    if (FLoadFailed)
        throw Exception(CorpLoadFailedText());
    // A figure cleared and computed anew (a preview, a PDF) is no change to save.
    ForgetUndoneChanges(FilesSaved());
    // Only the normal save, format -1, counts as a change: e.g. another format still writes the
    // file but neither sets the first-time flag nor FChangeSaved.
    const bool change = c.dfC1120->Modified() && dosOrZipFormat == -1;
    if (change)
        c.ceFirstTime->SetText(u"N"_s);
    c.SaveF(DataFile(), dosOrZipFormat);
    // Once set it stays set, and CanClose feeds it into FStatusTickled.
    FChangeSaved = FChangeSaved || change;
    if (Dm3115)
        Dm3115->Save3115(DataFileBase());
    if (OnSetReturnDueDates)
        OnSetReturnDueDates(this);
}

bool T1120CReturn::CanClose()
{
    // False when the current page cannot be left, so the close is cancelled and nothing is saved.
    if (!LeavePageForClose())
        return false;
    TDmCClc& c = CorpDm();
    ForgetUndoneChanges(FilesSaved());
    const bool modified = c.dfC1120->Modified();
    // Tickled by an unsaved change, an earlier save or changed client dates or status; Close hands
    // it to the status window.
    FStatusTickled =
        modified || FChangeSaved || CorpApi().ClientDueDatesChanged() || CorpApi().ClientStatusChanged();
    // Broader than modified: the compare-years file and the 3115 module count for saving too.
    const bool changed = modified || c.dfCompareYears->Modified() || (Dm3115 && Dm3115->Modified());
    // A set QuitIt skips saving; a failed load warns instead of saving.
    if (!(FmMenuRastin() && FmMenuRastin()->QuitIt) && changed) {
        if (FLoadFailed)
            ShowHostMessage(TTaxInterface::TMessageKind::Warning,
                            u"The changes to this return were not saved. "_s + CorpLoadFailedText());
        else {
            if (DmFed) {
                // The time spent is written into its field before the save, so it is saved with
                // the return.
                DmFed->PrepTime.UpdateTimeInProgram();
                DmFed->cePrepTime->SetText(QString::number(DmFed->PrepTime.GetTotalPrepTime()));
            }
            TellOfChangesSinceEFilePrepared();
            SaveDataFile(-1);
        }
    }
    // Loose files are cleaned whether or not anything was saved.
    CleanUp(-1);
    return true;
}

void T1120CReturn::CleanUp(int dosOrZipFormat) { CleanUpLooseFiles(dosOrZipFormat); }

void T1120CReturn::Close()
{
    TTaxInterface& api = CorpApi();
    // From 2022 the status chosen holds for the association's Form 1120-H too.
    const bool files1120H = api.GetTaxYear().GetAsInt() >= 2022 && Dm1120H && Dm1120H->Input1120HGetInUse();
    ShowStatusUpdateWindow(FStatusTickled, files1120H ? u"$%1$"_s.arg(int(fpd1120H)) : QString());
    ClearInputForms();
    FPagesInUse.clear();
    if (FmMenuRastin())
        api.UnMerge(FmMenuRastin()->MainMenu1);
    ColdStoreForms();
    if (CorpSideBar)
        CorpSideBar->close();
    if (FmMenuRastin())
        FmMenuRastin()->close();
    RemoveToolBarButtons();
    FinishClose();
}

void T1120CReturn::SetCaption()
{
    QMainWindow* window = CorpApi().MainControls().MainForm;
    if (window)
        window->setWindowTitle(u"PARVEN 1120 - "_s + CorpDm().cePg1Name->Text());
}

void T1120CReturn::Recalculate() { CorpDm().RecalcAll(); }

void T1120CReturn::CreateMenu()
{
    // Made once; its parent is the side panel, or none when no application object is set.
    if (FmMenuRastin())
        return;
    QWidget* panel = TaxApi ? TaxApi->MainControls().SidePanel : nullptr;
    SetFmMenuRastin(new TFmMenuRastin(panel));
}

// ------------------------------------------------------------------ input pages

void T1120CReturn::SetupInputForms()
{
    // Starts from every input screen and deletes those the return does not file.
    SetInputForms(FForms->InputScreens());
    const TCDescriptors& f = *FForms;
    const TDmCClc& c = CorpDm();
    // The schedules a return files only when it answers for them.
    for (TQoformInfo* page : {f.Input1120ph, f.InputM3Part1, f.InputM3Part2, f.InputM3Part3, f.InputSchO})
        if (!page->InUse())
            DeleteTaxForm(page);
    const int year = c.ReturnYear();
    // Years after 2022 drop the 5884-A and 8845 pages; 2022 and earlier drop the 1118 list, 4626
    // and 7205 instead.
    if (year > 2022) {
        DeleteTaxForm(f.Input5884A);
        DeleteTaxForm(f.Input8845);
    } else {
        for (TQoformInfo* page : {f.Input1118List, f.Input4626, f.Input7205})
            DeleteTaxForm(page);
    }
}

void T1120CReturn::SetActivePage(TQoformInfo* page)
{
    // The same page again is a no-op, so the side bar and buttons are not refreshed.
    if (!TaxApi || page == TaxApi->ActivePage())
        return;
    TaxApi->SetActivePage(page);
    if (CorpSideBar)
        CorpSideBar->SyncList();
    if (QToolButton* back = TaxApi->GetTool(u"BM_BACK"_s))
        back->setEnabled(TaxApi->BackStack()->Count() > 0);
    UpdatePrintPageButtons();
}

void T1120CReturn::UpdatePrintPageButtons()
{
    // Until Start shows the buttons there are none to trade.
    if (!FButtonsShown || !TaxApi)
        return;
    TTaxInterface& api = *TaxApi;
    const TQoformInfo* active = api.ActivePage();
    // Form pages get print and zoom buttons; any other page has them removed.
    if (active && active->Kind == pkForm) {
        api.ShowTool(u"BM_PFORM"_s, u"Print current page"_s, true, [this] { PrintOneForm(); });
        api.ShowTool(u"BM_ZOOMIN"_s, u"Zoom in on preview page"_s, true, [] {
            // The zoom lambdas test the application object at click time, not when the button was
            // made.
            if (TaxApi && TaxApi->Callbacks().ChangeZoom)
                TaxApi->Callbacks().ChangeZoom(1);
        });
        api.ShowTool(u"BM_ZOOMOUT"_s, u"Zoom out on preview page"_s, true, [] {
            if (TaxApi && TaxApi->Callbacks().ChangeZoom)
                TaxApi->Callbacks().ChangeZoom(-1);
        });
        return;
    }
    for (const QString& name : {u"BM_ZOOMIN"_s, u"BM_ZOOMOUT"_s, u"BM_PFORM"_s})
        api.RemoveTool(name);
}

bool T1120CReturn::SetLastProgramPage(const QString& text) { return OpenPageOfSetupText(FForms->All(), text); }

bool T1120CReturn::HasM3InSidebar() const { return InputFormIndexOf(FForms->InputM3Part1) >= 0; }

void T1120CReturn::RedoFormsMenu()
{
    TTaxInterface& api = CorpApi();
    TReturn::RedoFormsMenu();
    CreateMenu();
    // The menu is unmerged before the pages are rebuilt and merged again after, then its items are
    // set up for the new pages.
    api.UnMerge(FmMenuRastin()->MainMenu1);
    ClearInputForms();
    SetupInputForms();
    api.Merge(FmMenuRastin()->MainMenu1);
    FmMenuRastin()->InitMenuItems();
    if (CorpSideBar)
        CorpSideBar->RefreshAvailable();
    FPagesInUse = PagesInUse();
    // When the active page is no longer an input page, outside Start, the side bar resets and the
    // first page opens; otherwise the side bar only resyncs.
    if (InputFormIndexOf(api.ActivePage()) < 0 && !FStarting && CorpSideBar) {
        CorpSideBar->SetFirstPageInfo(FForms->InputPg1, FForms->PrintPg1);
        CorpSideBar->MyShow();
        FirstPage();
    } else if (CorpSideBar) {
        CorpSideBar->SyncList();
    }
}

// One flag per non-form descriptor, in the order of All(), so two lists compare element by
// element.
std::vector<bool> T1120CReturn::PagesInUse() const
{
    std::vector<bool> inUse;
    if (FForms)
        for (TQoformInfo* page : FForms->All())
            if (page->Kind != pkForm)
                inUse.push_back(page->InUse());
    return inUse;
}

void T1120CReturn::RedoFormsMenuWhenPagesChange()
{
    // An empty saved list, as before the first RedoFormsMenu, or an unchanged one, means no
    // rebuild.
    if (!FForms || !FmMenuRastin() || FPagesInUse.empty() || FPagesInUse == PagesInUse())
        return;
    RedoFormsMenu();
}

void T1120CReturn::FirstPage()
{
    // The page moves here and below are no-ops while there is no side bar.
    if (CorpSideBar)
        CorpSideBar->FirstPage();
}

void T1120CReturn::LastPage()
{
    if (CorpSideBar)
        CorpSideBar->LastPage();
}

void T1120CReturn::NextPage()
{
    if (CorpSideBar)
        CorpSideBar->NextPage();
}

void T1120CReturn::PrevPage()
{
    if (CorpSideBar)
        CorpSideBar->PrevPage();
}

// ------------------------------------------------------------------ tool buttons

void T1120CReturn::ShowToolBarButtons()
{
    TTaxInterface& api = CorpApi();
    api.ShowBackTool();
    api.ShowTool(u"BM_SAVE"_s, u"Save"_s, true, [] {
        // Each click looks up the menu at click time, so a deleted menu makes the button do
        // nothing.
        if (FmMenuRastin())
            FmMenuRastin()->mnSaveClick();
    });
    api.ShowTool(u"BM_PRINT"_s, u"Print Return"_s, true, [] {
        if (FmMenuRastin())
            FmMenuRastin()->mnPrintReturnClick();
    });
    api.ShowTool(u"BM_PFORMS"_s, u"Print Selected Forms"_s, true, [] {
        if (FmMenuRastin())
            FmMenuRastin()->mnPrintFormsClick();
    });
    // The business edition has no letters or bills and no set-up of them.
    const bool business = api.IsBusinessEdition();
    // The set-up menu item is shown only outside the business edition.
    if (FmMenuRastin() && FmMenuRastin()->MnSetup)
        FmMenuRastin()->MnSetup->menuAction()->setVisible(!business);
    if (!business) {
        api.ShowTool(u"BM_LETTER"_s, u"Prepare Transmittal Letter"_s, true, [] {
            if (FmMenuRastin())
                FmMenuRastin()->MnLetterDefaultsClick();
        });
        api.ShowTool(u"BM_BILL"_s, u"Prepare Client Bill"_s, true, [] {
            if (FmMenuRastin())
                FmMenuRastin()->mnClientBillClick();
        });
    }
    api.ShowTool(u"BM_CALC"_s, u"Calculator"_s, true, [] {
        if (FmMenuRastin())
            FmMenuRastin()->MnCalculatorClick();
    });
    // Set before UpdatePrintPageButtons, which does nothing until it is.
    FButtonsShown = true;
    UpdatePrintPageButtons();
}

void T1120CReturn::RemoveToolBarButtons()
{
    TTaxInterface& api = CorpApi();
    // Cleared first so later page changes do not add the print page buttons back.
    FButtonsShown = false;
    for (const QString& name : {u"BM_BACK"_s, u"BM_PRINT"_s, u"BM_PFORMS"_s, u"BM_SAVE"_s, u"BM_LETTER"_s,
                                u"BM_BILL"_s, u"BM_CALC"_s, u"BM_PFORM"_s, u"BM_ZOOMIN"_s, u"BM_ZOOMOUT"_s})
        api.RemoveTool(name);
}

// ------------------------------------------------------------------ the library

namespace {

// Hold a side module only when this library made it; each stays null when its global was already
// set.
std::unique_ptr<TDm1120CmpYrs> OwnCmpYrs;
std::unique_ptr<TDm1120H> OwnH;
std::unique_ptr<TDm1120SchO> OwnSchO;
std::unique_ptr<TDm1120PH> OwnPH;

struct TRastinClassEntry {
    QString Name;
    std::function<QWidget*(QWidget*)> Factory;
};

std::vector<TRastinClassEntry>& RastinClasses()
{
    // A function-local static is made on first use, so TRastinClass objects built during static
    // initialization can append to it in any order.
    static std::vector<TRastinClassEntry> classes;
    return classes;
}

void InitializeCorpUnits()
{
    // Every collected factory is registered before the return is built.
    for (const TRastinClassEntry& entry : RastinClasses())
        RegisterClass(entry.Name, entry.Factory);
    // The Form 1118 pages.
    OvarisInitialize();
    // The side modules keep their records in the 1120 file: they are there
    // before the first client's file is read.
    if (!Dm1120CmpYrs)
        OwnCmpYrs = std::make_unique<TDm1120CmpYrs>();
    if (!Dm1120H)
        OwnH = std::make_unique<TDm1120H>();
    if (!Dm1120SchO)
        OwnSchO = std::make_unique<TDm1120SchO>();
    if (!Dm1120PH)
        OwnPH = std::make_unique<TDm1120PH>();
    // The constructor starts the loader thread for the data module.
    AReturn1120 = new T1120CReturn;
    // Cleared so the next Start makes a fresh side bar and menu.
    CorpSideBar = nullptr;
    SetFmMenuRastin(nullptr);
    // An e-file error on a donated vehicle finds the vehicle by its VIN.
    Rastin::TFormJumper::SetVehicleBackEntry(&Rastin::TFormJumper::VehicleBackEntry);
}

void FinalizeCorpUnits()
{
    // The hooks holding this library's code are cleared first, then the objects are deleted, then
    // the classes unregistered.
    Rastin::TFormJumper::SetVehicleBackEntry({});
    if (DmFed)
        DmFed->FormInfos = {};
    SetFedPageLinks({});
    // The print list and the federal forms' print set-up hold events of
    // this library's code: they go before the library does.
    if (dm4562)
        dm4562->PrintSetup = {};
    TfiList& printList = TfiList::GetInstance();
    printList.SetupPrinting(false);
    printList.MoveToPrintList();
    // DmReturn is cleared only when it points at the module about to be deleted.
    if (DmReturn && DmReturn == DmCClc)
        DmReturn = nullptr;
    // Deleting the return joins its loader thread, so the data module is not deleted below while
    // still loading.
    delete AReturn1120;
    AReturn1120 = nullptr;
    delete FmMenuRastin();
    SetFmMenuRastin(nullptr);
    delete CorpSideBar.data();
    CorpSideBar = nullptr;
    delete DmCClc;
    DmCClc = nullptr;
    // Released in reverse order of creation.
    OwnPH.reset();
    OwnSchO.reset();
    OwnH.reset();
    OwnCmpYrs.reset();
    for (const TRastinClassEntry& entry : RastinClasses())
        UnRegisterClass(entry.Name);
    OvarisFinalize();
}

}  // namespace

TRastinClass::TRastinClass(const char16_t* name, std::function<QWidget*(QWidget*)> factory)
{
    // Appends in construction order; a repeated name gets a second entry, and both are registered
    // and unregistered.
    RastinClasses().push_back({QString::fromUtf16(name), std::move(factory)});
}

QStringList RastinClassNames()
{
    // The names come back in registration order, repeats included.
    QStringList names;
    for (const TRastinClassEntry& entry : RastinClasses())
        names << entry.Name;
    return names;
}

PARVEN_PACKAGE_ENTRIES(InitializeCorpUnits, FinalizeCorpUnits, AReturn1120)
