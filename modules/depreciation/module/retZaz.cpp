/*
 * Implements the depreciation module's return object, from the package's load to the client's
 * close. InitializeUnits creates the return, and its constructor starts a loader thread that
 * builds the data module. Most methods then wait for that thread, or reach the module through
 * LoadedDm. Start opens a client: it reads the bridge, loads the register, initializes the client
 * and runs the full calculation. LoadAndRecalc repeats that run as a refresh, and CanClose and
 * Close save and tear down. The globals AReturn, DmDClc, SideBar and FmAbortIt are shared with
 * FinalizeUnits, and the flags FLoadFailed and FBridgeFailed decide what may be saved.
 */
#include "modules/depreciation/module/retZaz.h"

#include "host/runtime/calc/DataModule.h"
#include "host/app/AbortIt.h"
#include "host/app/BackStack.h"
#include "host/app/Package.h"
#include "host/app/PrmFile.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/Dm4797.h"
#include "host/fedforms/Dm4797calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/archive/SafeWrite.h"
#include "host/runtime/archive/WriteFailure.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/module/CalcLayerStates.h"
#include "modules/depreciation/module/LoadedDm.h"
#include "modules/depreciation/module/MenuZaz.h"
#include "modules/depreciation/module/SkarboSidebar.h"
#include "modules/depreciation/module/ZazPrintPrepare.h"
#include "modules/depreciation/reports/clZazPrint.h"
#include "modules/depreciation/screens/ZazScreens.h"
#include "modules/depreciation/engine/cl4562Bridge.h"
#include "modules/depreciation/engine/cl4562Zaz.h"
#include "modules/depreciation/engine/clTang.h"
#include "modules/depreciation/engine/clZazTotals.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <memory>

using namespace Qt::StringLiterals;

// The module's single return object: InitializeUnits creates it, and FinalizeUnits or the
// destructor set it back to null, so code holding it must check for null.
TZazReturn* AReturn = nullptr;

namespace {

// The module's side list, made by the first Start; the main window may take
// it down first, and the pointer then reads none.
QPointer<Skarbo::TfmSide> SideBar;

// SaveDataFile throws with this text, and the warnings of Start and CanClose append it, whenever
// the register failed to load.
QString LoadFailedText()
{
    return u"The client's depreciation data file could not be read, so it will not be saved: the client's "
           u"archive keeps the data file as it was."_s;
}

// LoadAndRecalc compares its id with this value to tell a return's opening refresh apart from the
// refreshes the module asks for itself.
const QString FedStart = u"FedStart"_s;

TTaxInterface& Api()
{
    // Api, Fed4562 and Archive throw an Exception rather than dereference a missing global, so the
    // catch blocks of Start and LoadAndRecalc report the problem as a warning.
    if (!TaxApi)
        throw Exception(u"The depreciation return needs the application object."_s);
    return *TaxApi;
}

Tdm4562& Fed4562()
{
    if (!dm4562)
        throw Exception(u"The federal Form 4562 module is not there."_s);
    return *dm4562;
}

TClientZipFile& Archive()
{
    if (!ClZip)
        throw Exception(u"The depreciation return needs the client archive."_s);
    return *ClZip;
}

// Forms the middle of the data and bridge file names, which are the client file, then these two
// characters, then a letter.
QString TwoDigitTaxYear() { return Api().GetTaxYear().GetAs2str(); }

QString QuitText(const Exception& e)
{
    // A save refused for lack of room keeps its own message, which the callers rethrow; any other
    // exception is wrapped in the quit-without-saving text.
    if (IsNoRoomToSave(e))
        return e.Message();
    return u"Load and Recalculate Exception: %1\r Quit without saving! Call PARVEN!"_s.arg(e.Message());
}

// While it lives, the hourglass; the normal cursor again whatever ends it.
class THourglass {
public:
    THourglass()
    {
        // Only a widget application has an override cursor. In a core-only process nothing is
        // pushed, and FSet stops the destructor from popping a cursor that was never set.
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            FSet = true;
        }
    }
    ~THourglass()
    {
        if (FSet)
            QApplication::restoreOverrideCursor();
    }
    THourglass(const THourglass&) = delete;
    THourglass& operator=(const THourglass&) = delete;

private:
    bool FSet = false;
};

void PumpMessages()
{
    // Lets the windows repaint and lets the abort button's click reach its handler; with no
    // application instance it does nothing.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// The module's pages as the host lists them; their events are the print
// layer's (SetupZazPrintEvents).
void AddZazPageDescriptors()
{
    TZazPageDescriptors& pages = ZazPages();
    // Registers eight descriptors with the return, in this order.
    for (TQoformInfo* page : {pages.InputSummary, pages.InputGrid, pages.InputReportDesign, pages.InputReports,
                              pages.InputQueryDesign, pages.InputForm4797, pages.Print4562Sum, pages.Print47971})
        AReturn->AddPageDescriptor(page);
}

void InitializeUnits()
{
    // The global is cleared before the return object starts the loader, so
    // the loader's assignment is never overwritten.
    DmDClc = nullptr;
    AReturn = new TZazReturn;
    RegisterSkarboClasses();
    AddZazPageDescriptors();
}

void FinalizeUnits()
{
    // Teardown order: the print frame is unhooked before AReturn is deleted, so printing can never
    // reach a deleted return.
    UnRegisterSkarboClasses();
    FreeZazPages();
    if (AReturn && ZazPrintFrame() == AReturn)
        SetZazPrintFrame(nullptr);
    // The return object first: its destructor waits for the loader, which
    // may still be making the data module.
    delete AReturn;
    AReturn = nullptr;
    delete FmMenuZaz();
    SetFmMenuZaz(nullptr);
    SetZazMenu(nullptr);
    // SideBar is a QPointer, so if the main window has already destroyed the side list this
    // deletes null, which does nothing.
    delete SideBar.data();
    SideBar = nullptr;
    // The data module is deleted only after the return, because the return's destructor joins the
    // loader thread that may still be building it.
    delete DmDClc;
    DmDClc = nullptr;
    delete FmAbortIt;
    FmAbortIt = nullptr;
}

}  // namespace

// ------------------------------------------------------------------ life

TZazReturn::TZazReturn()
{
    // The loader thread runs DoLoading in the background; WaitForDataModuleToBeLoaded blocks each
    // later caller until it is done.
    SetProgram(prDepreciation);
    JDebug.Send(u"Trace"_s, u"In TZazReturn.Create"_s);
    LoadDataModuleThread([this] { DoLoading(); });
}

TZazReturn::~TZazReturn()
{
    // Joining first means the loader can never outlive the object whose DoLoading it is running.
    JoinLoaderThread();
    if (AReturn == this)
        AReturn = nullptr;
}

void TZazReturn::DoLoading()
{
    LogData(u"In TZazReturn.DoLoading"_s);
    auto* module = new TDmDClc;
    // The global points at the new module before the module loads, so code running during the load
    // already finds it.
    DmDClc = module;
    LoadDataModule(module);
    LogData(u"Leaving TZazReturn.DoLoading"_s);
}

bool TZazReturn::GetLoaded()
{
    // Blocks until the loader thread has finished, so the answer is true whenever the call
    // returns.
    WaitForDataModuleToBeLoaded();
    return true;
}

QString TZazReturn::DataFileName()
{
    const TPackage* pack = Api().GetPack(prDepreciation);
    // For example, client file SMITH and a year reading 23 give SMITH23D when the host lists no
    // depreciation package; the bridge name is the same with B, SMITH23B.
    return Api().GetClFile() + TwoDigitTaxYear() + QString(pack ? pack->Letter() : u'D');
}

QString TZazReturn::BridgeFileName() { return Api().GetClFile() + TwoDigitTaxYear() + u'B'; }

// ------------------------------------------------------------------ the engine

void TZazReturn::MakeEngine() { LoadedDm().LinkEngine(Fed4562()); }

TZazContext& TZazReturn::Context()
{
    // Context, BridgeAccess and BookTotals each link the engine to the federal Form 4562 module
    // before handing out one of its parts.
    MakeEngine();
    return LoadedDm().Ctx();
}

TZazBridgeAccess& TZazReturn::BridgeAccess()
{
    MakeEngine();
    return *LoadedDm().cs4562Zaz;
}

TclcZaz& TZazReturn::BookTotals()
{
    MakeEngine();
    return *LoadedDm().csZaz;
}

void TZazReturn::SetHostFacts()
{
    TTaxInterface& api = Api();
    TZazHost host;
    host.FYEnd = api.GetFYEnd();
    // Without a permanent file the fiscal year end month defaults to "12"; a null client type
    // becomes 'C', and any other type is upper-cased.
    host.FYEmo = api.PrmFile() ? QString::number(api.PrmFile()->GetFYEmo()) : u"12"_s;
    host.ClientType = api.GetClType().isNull() ? u'C' : api.GetClType().toUpper();
    host.TaxYear = api.GetTaxYear().GetAsInt();
    host.ReturnYear = api.GetReturnYear().GetAsInt();
    host.ProcessingYear = api.GetProcessingYear().GetAsInt();

    TDmDClc& dm = LoadedDm();
    // The same host facts go to the data module, the engine context and the federal module, so all
    // three agree on the client and the years.
    dm.Host.Zaz = host;
    dm.Host.ClientName = api.GetClName();
    dm.Host.WorkingFolder = api.TempFolder();
    dm.Host.ClientFile = api.GetClFile();
    Context().Host = host;

    Tdm4562& fed = Fed4562();
    fed.SetClient(host.ClientType, host.TaxYear, host.ReturnYear);
    fed.SetBridgeFile(BridgeFileName());
}

// ------------------------------------------------------------------ loading

bool TZazReturn::LoadBridge()
{
    TDmDClc& dm = LoadedDm();
    Tdm4562& fed = Fed4562();
    // Both calculation layers are switched off while the bridge is replaced, so no recalculation
    // runs on half-loaded data.
    dm.CalcLayer->SetState(LayerOff);
    BridgeAccess().Reset();
    fed.CalcLayer->SetState(LayerOff);
    // The guard switches the federal layer back on at every exit. The data module's layer stays
    // off until the caller switches it on.
    const auto on = qScopeGuard([&fed] { fed.CalcLayer->SetState(LayerOn); });
    // Stays true when the bridge loads or is missing, which gives an empty bridge. Only any other
    // exception makes it false, and Start then sets FBridgeFailed so the bridge is not saved at
    // close.
    bool read = true;
    try {
        fed.ClearBridge();
        fed.LoadBridge();
    } catch (const EMissingFile&) {
        // A client whose depreciation was never bridged: an empty bridge.
        fed.ClearBridge();
    } catch (const Exception& e) {
        read = false;
        const QString text =
            u"Load and Recalculate Exception reading bridge: %1\r Quit without saving! Call PARVEN."_s.arg(e.Message());
        LogData(text);
        ShowHostMessage(TTaxInterface::TMessageKind::Error, text);
    }
    // No other client's recapture details stay open, and every Form 4797
    // item has its identifier.
    if (Dm4797)
        Dm4797->Items->Init();
    return read;
}

void TZazReturn::ReadDepreciationBridge()
{
    SetHostFacts();
    Tdm4562& fed = Fed4562();
    BridgeAccess().Reset();
    TClientZipFile& zip = Archive();
    zip.SetFilename(TDmDClc::ArchiveNameOf(DataFileName()));
    // The bridge is loaded only when the archive holds an entry named for the year plus B;
    // otherwise it is cleared. The user activities are set from the result in either case.
    if (zip.ClientFileInZip(TwoDigitTaxYear() + u'B'))
        fed.LoadBridge();
    else
        fed.ClearBridge();
    BridgeAccess().SetUserActivities();
}

void TZazReturn::LoadDataFile() { LoadedDm().LoadF(DataFile()); }

void TZazReturn::HandClientToFederalForms()
{
    const TTaxInterface& api = Api();
    // Does nothing without the federal forms module. Without a permanent file, the name comes from
    // the host and the second name and ID stay empty.
    if (!DmFed)
        return;
    const TPrmFile* prm = api.PrmFile();
    const QString name = prm ? prm->Name : api.GetClName();
    const QString name2 = prm ? prm->Name2 : QString();
    const QString id = prm ? prm->GetSSNorFEIN() : QString();
    // Client type 'I', compared upper-cased, fills the taxpayer and spouse lines; every other type
    // fills the corporation line.
    if (api.GetClType().toUpper() == u'I') {
        // The permanent file keeps a person's name as one line.
        DmFed->GenInfo.SetTpInfo(QString(), QString(), name, id);
        DmFed->GenInfo.SetSpInfo(QString(), QString(), name2, QString());
    } else {
        DmFed->GenInfo.SetCorpInfo(name, name2, id, QString(), QString());
    }
}

void TZazReturn::InitClient()
{
    MakeEngine();
    TDmDClc& dm = LoadedDm();
    TTangProgram& tang = dm.Engine().Tang();
    // Resets the tangible program and reads the locations chosen by ceWhichTang before the context
    // builds its year table.
    tang.Initialize();
    tang.ReadTangibleLocations(dm.ceWhichTang);
    // A new year table (with the short-year information) and the options.
    Context().InitializeClient();
    // A client with no screen book starts on book F.
    if (dm.ceScreenBook->IsEmpty())
        dm.ceScreenBook->SetText(u"F"_s);
}

bool TZazReturn::HasActivitiesDefined()
{
    TZazBridgeAccess& access = BridgeAccess();
    const T4562Activities client = access.GetClientActivities();
    // Checks each activity from 0 through actNone inclusive, skipping those the client lacks. It
    // returns true at the first with a bridge schedule of at least one row.
    for (int a = 0; a <= actNone; ++a) {
        if (!client.Contains(a))
            continue;
        const TCalcSchedule* forms = access.GetBridgeSch(a);
        if (forms && forms->RowCount() > 0)
            return true;
    }
    return false;
}

void TZazReturn::CalculateAllSchedules() { LoadedDm().CalculateAllSchedules(this); }

void TZazReturn::RecalcAll()
{
    MakeEngine();
    LoadedDm().RecalcAll();
}

void TZazReturn::CalculateDepreciation4562s()
{
    MakeEngine();
    LoadedDm().CalculateDepreciation4562s();
}

void TZazReturn::LoadAndRecalc(const QString& id)
{
    // The run matches Start's: host facts, bridge, register, federal client data, client setup,
    // schedules, then the full recalculation. Only the opening refresh can abort, stop early or
    // save.
    WaitForDataModuleToBeLoaded();
    TDmDClc& dm = LoadedDm();
    const bool fedStart = id == FedStart;
    // A return's opening runs the refresh with every module emptied already
    // and its own start under way.
    if (!fedStart)
        EmptyEveryDataModule();
    // A window needs the widget application; without one (a tool) the run
    // goes on without showing progress, and cannot be aborted.
    if (!FmAbortIt && qobject_cast<QApplication*>(QCoreApplication::instance()))
        FmAbortIt = new TFmAbortIt;
    // Only the opening refresh deletes the window; after other refreshes FmAbortIt stays and is
    // reused.
    const auto done = qScopeGuard([fedStart] {
        if (fedStart) {
            delete FmAbortIt;
            FmAbortIt = nullptr;
        }
    });
    SetDataFile(DataFileName());

    try {
        SetHostFacts();
        const bool bridgeRead = LoadBridge();
        // A bridge that cannot be read, or one whose return was filed with
        // its figures, must not be replaced by a refresh.
        if (fedStart && (!bridgeRead || Fed4562().BridgeStatus() == Tdm4562::ClosedBridge))
            return;

        THourglass hourglass;
        // Other refreshes run with no progress window, and aborted() then always answers false.
        TFmAbortIt* progress = fedStart ? FmAbortIt : nullptr;
        if (progress) {
            progress->SetAborted(false);
            progress->SetLines(u"Calculating Depreciation for the first time"_s, QString(),
                               u"Calculating %1 Depreciation"_s.arg(Api().GetTaxYear().GetAsInt()), QString(),
                               QString());
            progress->show();
        }
        const auto closeProgress = qScopeGuard([progress] {
            if (progress)
                progress->hide();
        });
        // The preparer's abort reaches the window only while events are pumped.
        const auto aborted = [progress] {
            if (!progress)
                return false;
            PumpMessages();
            return progress->Aborted();
        };

        PumpMessages();
        {
            // The refresh of a return's opening backs the register up only
            // when it replaces it: an opening that changes nothing leaves
            // the archive as it was.
            dm.BackupOnLoad = !fedStart;
            // Restores BackupOnLoad to true on every exit, including an exception thrown by
            // LoadDataFile.
            const auto backups = qScopeGuard([&dm] { dm.BackupOnLoad = true; });
            LoadDataFile();
        }
        if (fedStart)
            KeepAsOpened({dm.dfZaz, Fed4562().dfBridge});
        HandClientToFederalForms();
        InitClient();
        // The data module's layer goes on here, after LoadBridge left it off, so that the
        // schedules calculate.
        dm.CalcLayer->SetState(LayerOn);
        // Each check stops the refresh between stages only, never inside one. An aborted opening
        // leaves without saving the register or the bridge.
        if (aborted())
            return;
        CalculateAllSchedules();
        if (aborted())
            return;
        // The same prompt and sections as in Start, set before RecalcAll reads them.
        BookTotals().UserPrompt = ccpInit;
        BookTotals().CalcSections = {clcAll, clcCurrSec179, clcDiag};
        RecalcAll();
        if (aborted())
            return;
        if (HasActivitiesDefined())
            CalculateDepreciation4562s();
        if (fedStart) {
            // Figures computed again as they were are no change to save.
            ForgetUndoneChanges({dm.dfZaz, Fed4562().dfBridge});
            // The register is saved only if changes remain after the undone ones are forgotten,
            // with a backup of the loaded bytes made first. The bridge is saved either way.
            if (dm.dfZaz->Modified()) {
                dm.CreateBackup(dm.LoadedBytes);
                SaveDataFile(-1);
            }
            SaveBridge(false);
        }
        dm.CalcLayer->SetState(LayerOn);
    } catch (const Exception& e) {
        // An opening that cannot save is refused whole, with the reason,
        // rather than left open with a close that would be refused.
        if (IsNoRoomToSave(e))
            throw;
        const QString text = QuitText(e);
        LogData(text);
        ShowHostMessage(TTaxInterface::TMessageKind::Warning, text);
    }
}

// ------------------------------------------------------------------ saving

void TZazReturn::SaveDataFile(int dosOrZipFormat)
{
    // A register that failed to load can never be written: this throw stops every save path,
    // CanClose included.
    if (FLoadFailed)
        throw Exception(LoadFailedText());
    LoadedDm().SaveF(DataFile(), dosOrZipFormat);
    // Runs only after SaveF returns, so a failed save never records the program version.
    Api().SetProgramVersion(prDepreciation);
}

void TZazReturn::SaveBridge(bool rollingOver)
{
    if (Dm4797) {
        // The items follow the assets they were made from (dates, cost,
        // depreciation) before they leave for the returns.
        if (DmDClc && DmDClc->EngineLinked())
            DmDClc->Update4797FromDepreciation();
        Dm4797->KeepRegisterSales();
    }
    Fed4562().SaveBridge(rollingOver);
}

void TZazReturn::CleanUp(int)
{
    TClientZipFile& zip = Archive();
    zip.SetFilename(TDmDClc::ArchiveNameOf(DataFile()));
    // right(3) takes the data file name's last three characters, e.g. 23D from SMITH23D, which are
    // its entry name in the archive.
    if (!zip.ClientFileInZip(DataFile().right(3)))
        return;
    // The archive holds the file: a loose copy beside the client or in the
    // working folder (where the data module reads and writes it) is stale.
    QFile::remove(DataFile());
    if (DmDClc && !DmDClc->Host.WorkingFolder.isEmpty())
        QFile::remove(QDir(DmDClc->Host.WorkingFolder).filePath(QFileInfo(DataFile()).fileName()));
}

// ------------------------------------------------------------------ Start

void TZazReturn::SetCaption()
{
    TTaxInterface& api = Api();
    // The host's display name and window title are kept only on the first call, so calling again
    // never overwrites the originals.
    if (!FCaptionSet) {
        FOldDisplayName = QGuiApplication::applicationDisplayName();
        if (QMainWindow* window = api.MainControls().MainForm)
            FOldTitle = window->windowTitle();
        FCaptionSet = true;
    }
    QGuiApplication::setApplicationDisplayName(u"PARVEN Depreciation"_s);
    if (QMainWindow* window = api.MainControls().MainForm)
        window->setWindowTitle(u"Depreciation - "_s + (DPrint ? DPrint->CompanyInfo() : QString()));
}

void TZazReturn::RestoreCaption()
{
    // Does nothing unless SetCaption ran; clearing the flag lets the next client keep the
    // originals again.
    if (!FCaptionSet)
        return;
    QGuiApplication::setApplicationDisplayName(FOldDisplayName);
    if (TaxApi)
        if (QMainWindow* window = TaxApi->MainControls().MainForm)
            window->setWindowTitle(FOldTitle);
    FCaptionSet = false;
}

Skarbo::TfmSide* TZazReturn::SideList() const { return SideBar; }

void TZazReturn::CreateMenu()
{
    // The menu is created once and reused by later clients until FinalizeUnits deletes it.
    if (FmMenuZaz())
        return;
    QWidget* panel = TaxApi ? TaxApi->MainControls().SidePanel : nullptr;
    auto* menu = new TFmMenuZaz(panel);
    SetFmMenuZaz(menu);
    SetZazMenu(menu);
}

void TZazReturn::Start()
{
    LogData(u"In TZazReturn.Start"_s);
    WaitForDataModuleToBeLoaded();
    // A client checked out elsewhere is refused before any window, menu or tool changes.
    if (CheckedOut())
        throw EClientLocked(CheckOutMessage());
    TTaxInterface& api = Api();
    TDmDClc& dm = LoadedDm();
    // The register is read and saved through the working folder: without it
    // the client is not opened at all, since a register left unread would
    // be refused at every save with nothing saying why.
    api.TempFolder();

    // Resets the state a previous client's session may have left behind.
    Quitting = false;
    PreviewFormIndex = -1;
    api.SetUseSidePanel(false);
    // The side list is created once and kept across clients; the back stack's callback resyncs it
    // after each step back.
    if (!SideBar)
        SideBar = Skarbo::TfmSide::CreateFor(this);
    api.BackStack()->Init([] {
        if (SideBar)
            SideBar->SyncList();
    });
    if (QToolBar* other = api.MainControls().Other)
        other->show();
    if (QToolBar* tools = api.MainControls().Tools)
        tools->show();

    CreateMenu();
    SetupZazPrintEvents();
    // Printing reaches the side list, the menu and the tool bar through the
    // return object while the client is open.
    SetZazPrintFrame(this);
    DmReturn = &dm;
    api.Merge(FmMenuZaz()->MainMenu1);
    ClearRemoteDataModules(dm, true);
    SetDataFile(DataFileName());

    FLoadFailed = false;
    FBridgeFailed = false;
    // Set only after LoadDataFile returns, so the catch block can tell a failed register read from
    // a later failure.
    bool loaded = false;
    try {
        SetHostFacts();
        FBridgeFailed = !LoadBridge();
        dm.InStart = api.GetTaxYear().GetAsInt() == 2023;
        THourglass hourglass;
        // Clears InStart at every exit from the try block, including an exception.
        const auto done = qScopeGuard([&dm] { dm.InStart = false; });
        PumpMessages();
        LoadDataFile();
        loaded = true;
        HandClientToFederalForms();
        PumpMessages();
        InitializeClient();
        PumpMessages();
        dm.CalcLayer->SetState(LayerOn);
        CalculateAllSchedules();
        BookTotals().UserPrompt = ccpInit;
        BookTotals().CalcSections = {clcAll, clcCurrSec179, clcDiag};
        RecalcAll();
        if (HasActivitiesDefined())
            CalculateDepreciation4562s();
        dm.CalcLayer->SetState(LayerOn);
    } catch (const Exception& e) {
        // What is left of a register that could not be read must never be
        // saved over the one the archive holds.
        FLoadFailed = !loaded;
        if (IsNoRoomToSave(e))
            throw;
        QString text = QuitText(e);
        if (FLoadFailed)
            text += u"\n\n"_s + LoadFailedText();
        LogData(text);
        ShowHostMessage(TTaxInterface::TMessageKind::Warning, text);
    }

    // These steps run even after a failure, so the client always opens on the summary page with
    // its tools and caption.
    SetActivePage(ZazPages().InputSummary);
    ShowToolBarButtons();
    SetCaption();
    if (TFmMenuZaz* menu = FmMenuZaz()) {
        menu->InitMenuItems();
        // The special allowance item is shown only when the engine is linked and
        // BonusDepreciationYear holds for the context.
        menu->GetMergedItem(menu->mnSpecialAllowance)->setVisible(dm.EngineLinked()
                                                                   && BonusDepreciationYear(dm.Ctx()));
    }

    dm.ClearReports = true;
    // The event is posted, not sent, so the summary page handles it after Start has returned.
    if (dm.EngineLinked() && BridgeAccess().NoActivitiesDefined())
        if (TPageForm* summary = ZazPages().InputSummary->GetPageForm())
            QCoreApplication::postEvent(summary, new QEvent(QO_SETUPINITIALACTIVITIES));
}

void TZazReturn::InitializeClient()
{
    InitClient();
    // After the year table: the company line names the year's end.
    CreateDPrint();
    CreateZazCustomLists();
    TDmDClc& dm = LoadedDm();
    TCalcSchedule& groups = *dm.soAssetGroups;
    groups.SetCurrent(0);
    bool isNumber = false;
    // For example, "3" with five groups selects row 3; "x", "-1" or "7" leaves row 0 current.
    const int screenGroup = dm.ceScreenGroup->Text().trimmed().toInt(&isNumber);
    if (isNumber && screenGroup >= 0 && screenGroup < groups.RowCount())
        groups.SetCurrent(screenGroup);
    if (TFmMenuZaz* menu = FmMenuZaz()) {
        menu->RebuildGroupMenuItems();
        menu->GetMergedItem(menu->mnActivitySetup)->setEnabled(!Fed4562().actReturnIsTheOnlyOne());
    }
    // The caption is refreshed only once Start has created the side list or set the caption, not
    // during an earlier call.
    if (SideBar || FCaptionSet)
        SetCaption();
}

// ------------------------------------------------------------------ pages and buttons

void TZazReturn::SetActivePage(TQoformInfo* page)
{
    TTaxInterface& api = Api();
    // Turning to the page already shown does nothing, not even a pushed back-stack entry.
    if (page == api.ActivePage())
        return;
    if (page)
        if (TPageForm* form = api.FormByClass(page->GetFormClass()))
            form->setProperty("PageValue", 0);
    // The host pushes the page being left on the back stack as it turns.
    {
        std::unique_ptr<THourglass> hourglass;
        // A new hourglass is made only when no wait cursor shows, so a caller's hourglass is left
        // as it is.
        if (!QGuiApplication::overrideCursor() || QGuiApplication::overrideCursor()->shape() != Qt::WaitCursor) {
            hourglass = std::make_unique<THourglass>();
            PumpMessages();
        }
        api.SetActivePage(page);
    }
    if (SideBar && SideBar->Mode() == Skarbo::TfmSide::rmPreview)
        SideBar->SyncList();
    // The back button is touched only while the tools are shown, and it is enabled only when the
    // back stack holds a page.
    if (FButtonsShown)
        api.GetTool(u"BM_BACK"_s)->setEnabled(api.BackStack()->Count() > 0);
    UpdatePrintPageButtons();
}

void TZazReturn::FirstPage()
{
    // In preview mode the first print page is shown, if there is one; otherwise the report page is
    // shown.
    if (SideBar && SideBar->Mode() == Skarbo::TfmSide::rmPreview) {
        if (TQoformInfo* first = PrintPageByIndex(0))
            SetActivePage(first);
        return;
    }
    SetActivePage(ZazPages().InputReports);
}

void TZazReturn::OnBackClick()
{
    // The host shows the page popped; its refresh routine syncs the side list.
    Api().GoBack();
    UpdatePrintPageButtons();
}

void TZazReturn::GotoInputForms()
{
    FreeDynoSheets();
    Api().SetUseSidePanel(false);
    if (TFmMenuZaz* menu = FmMenuZaz())
        menu->EnableDialogs(true);
    if (SideBar)
        SideBar->SetMode(Skarbo::TfmSide::rmInput);
    ShowPrintSelectionCombo(false);
}

TQoformInfo* TZazReturn::GetInitialTaxForm() const
{
    // A negative index means no page to preview; the nulls of PrintPageByIndex pass through.
    if (PreviewFormIndex < 0)
        return nullptr;
    return PrintPageByIndex(PreviewFormIndex);
}

void TZazReturn::ShowTool(const QString& name, const QString& hint, bool enabled, std::function<void()> onClick)
{
    Api().ShowTool(name, hint, enabled, std::move(onClick));
}

void TZazReturn::ShowToolBarButtons()
{
    Api().ShowBackTool();
    ShowTool(u"BM_SAVE"_s, u"Save"_s, true, [] {
        if (FmMenuZaz())
            FmMenuZaz()->mnSaveClick();
    });
    ShowTool(u"BM_PRINT"_s, u"Print Reports"_s, true, [] {
        if (FmMenuZaz())
            FmMenuZaz()->mnPrintClick();
    });
    ShowTool(u"BM_CALC"_s, u"Calculator"_s, true, [] {
        if (FmMenuZaz())
            FmMenuZaz()->mnCalculatorClick();
    });
    FButtonsShown = true;
    // Shows or removes the page tools to match the page active right now.
    UpdatePrintPageButtons();
}

void TZazReturn::UpdatePrintPageButtons()
{
    // Nothing is shown or removed until ShowToolBarButtons has run, or after RemoveToolBarButtons.
    if (!FButtonsShown)
        return;
    TTaxInterface& api = Api();
    const TQoformInfo* active = api.ActivePage();
    // Only pages of kind pkForm get the zoom and print-page tools; any other page removes all
    // three.
    if (active && active->Kind == pkForm) {
        ShowTool(u"BM_ZOOMIN"_s, u"Zoom in on preview page"_s, true, [] {
            if (TaxApi && TaxApi->Callbacks().ChangeZoom)
                TaxApi->Callbacks().ChangeZoom(1);
        });
        ShowTool(u"BM_ZOOMOUT"_s, u"Zoom out on preview page"_s, true, [] {
            if (TaxApi && TaxApi->Callbacks().ChangeZoom)
                TaxApi->Callbacks().ChangeZoom(-1);
        });
        ShowTool(u"BM_PFORM"_s, u"Print current page"_s, true, [this] { PrintOneForm(nullptr); });
        return;
    }
    for (const QString& name : {u"BM_ZOOMIN"_s, u"BM_ZOOMOUT"_s, u"BM_PFORM"_s})
        api.RemoveTool(name);
}

void TZazReturn::RemoveToolBarButtons()
{
    TTaxInterface& api = Api();
    // Clearing the flag first keeps UpdatePrintPageButtons from showing tools again while the
    // client closes.
    FButtonsShown = false;
    for (const QString& name : {u"BM_BACK"_s, u"BM_SAVE"_s, u"BM_PRINT"_s, u"BM_DELREC"_s, u"BM_CALC"_s,
                                u"BM_MAINTENANCE"_s, u"BM_ADD"_s, u"BM_INSREC"_s, u"BM_CPYFLD"_s, u"BM_CPYREC"_s,
                                u"BM_ZOOMIN"_s, u"BM_ZOOMOUT"_s, u"BM_PFORM"_s})
        api.RemoveTool(name);
}

// ------------------------------------------------------------------ closing

bool TZazReturn::CheckForNoAssets()
{
    TClientZipFile& zip = Archive();
    zip.SetFilename(TDmDClc::ArchiveNameOf(DataFile()));
    // Asks only when the archive holds D.bak and the register has no groups. It answers true only
    // when the preparer chooses Abort, and that skips the save.
    if (!zip.FileexistsInZip(u"D.bak"_s) || LoadedDm().soAssetGroups->RowCount() > 0)
        return false;
    const int answer = MessageDlg(
        u"No assets or asset groups detected - possible data loss! Click \"Ignore\" if there are no assets or "
        u"groups defined.  Click \"Abort\" to discontinue saving and retrieve a backup file"_s,
        TMsgDlgType::mtWarning, mbAbort | mbIgnore);
    if (answer != mrAbort)
        return false;
    ShowInformation(u"There is a data loss problem with this client's depreciation. PARVEN support will help you "
                    u"restore the program data from before depreciation was opened for this client. Do not open "
                    u"depreciation for this client again until the client has been saved to another directory."_s);
    return true;
}

bool TZazReturn::CanClose()
{
    TDmDClc& dm = LoadedDm();
    // The group count at entry is compared at each numbered check. A drop from some groups to none
    // throws, and the number tells which stage lost them.
    const int groupsAtEntry = dm.soAssetGroups->RowCount();
    const bool previewing = SideBar && SideBar->Mode() == Skarbo::TfmSide::rmPreview;
    try {
        // Leaving the page commits its edits; a refusal or an abort keeps the client open without
        // a message, and any other error beeps and shows it.
        SetActivePage(nullptr);
    } catch (const ECantClose&) {
        return false;
    } catch (const EAbort&) {
        return false;
    } catch (const Exception& e) {
        QApplication::beep();
        ShowHostMessage(TTaxInterface::TMessageKind::Error, e.Message());
        return false;
    }
    const auto checkGroups = [&dm, groupsAtEntry](int check) {
        if (groupsAtEntry > 0 && dm.soAssetGroups->RowCount() == 0)
            throw Exception(u"%1. Something bad happened here - Call PARVEN"_s.arg(check));
    };
    checkGroups(1);
    if (previewing) {
        ShowPrintSelectionCombo(false);
        if (SideBar)
            SideBar->SetMode(Skarbo::TfmSide::rmInput);
    }
    checkGroups(2);

    TClientZipFile& zip = Archive();
    zip.SetFilename(TDmDClc::ArchiveNameOf(DataFile()));
    const QString yy = TwoDigitTaxYear();
    // The bridge is saved only when not quitting and both loads succeeded. Otherwise a loose
    // bridge file is removed, but only when the archive holds the bridge.
    if (!Quitting && !FLoadFailed && !FBridgeFailed) {
        SaveBridge(false);
    } else if (zip.ClientFileInZip(yy + u'B')) {
        QFile::remove(BridgeFileName());
    }
    checkGroups(3);
    if (dm.CalcLayer->State() != LayerOn)
        dm.CalcLayer->SetState(LayerOn);
    checkGroups(4);

    // A modified register is saved unless the user is quitting, the load failed, or
    // CheckForNoAssets answers Abort. After that it returns true, leaving the loose file.
    if (!Quitting && dm.dfZaz->Modified()) {
        if (FLoadFailed)
            ShowHostMessage(TTaxInterface::TMessageKind::Warning,
                            u"The changes to this client's depreciation were not saved. "_s + LoadFailedText());
        else if (!CheckForNoAssets())
            SaveDataFile(-1);
        if (!FLoadFailed)
            return true;
    }
    // Reached when quitting, when nothing changed or when the load failed: the loose data file is
    // removed only when the archive holds the register.
    if (zip.ClientFileInZip(DataFile().right(3)))
        QFile::remove(DataFile());
    return true;
}

void TZazReturn::Close()
{
    TTaxInterface& api = Api();
    if (QToolBar* tools = api.MainControls().Tools)
        tools->show();
    if (TFmMenuZaz* menu = FmMenuZaz()) {
        // The menu's forms are closed before its menu is unmerged from the host.
        menu->CloseForms(true);
        api.UnMerge(menu->MainMenu1);
    }
    ShowPrintSelectionCombo(false);
    // Unhooked only when it points at this return, so printing can no longer reach the closed
    // client.
    if (ZazPrintFrame() == this)
        SetZazPrintFrame(nullptr);
    ColdStoreForms();
    if (SideBar && SideBar->isVisible())
        SideBar->close();
    if (TFmMenuZaz* menu = FmMenuZaz())
        menu->close();
    RemoveToolBarButtons();
    if (QToolBar* other = api.MainControls().Other)
        other->hide();
    api.BackStack()->Init(nullptr);
    // Resets the tangible program only when the engine was linked.
    if (DmDClc && DmDClc->EngineLinked())
        DmDClc->Engine().Tang().Initialize();
    FreeDPrint();
    FreeZazCustomLists();
    ClearDynoPrint();
    // DmReturn is cleared only when it still points at this module.
    if (DmReturn == DmDClc)
        DmReturn = nullptr;
    CheckItIn();
    // The host's caption comes back last, after every other part of the client's session is gone.
    RestoreCaption();
}

// ------------------------------------------------------------------ the package's entries

PARVEN_PACKAGE_ENTRIES(InitializeUnits, FinalizeUnits, AReturn)
