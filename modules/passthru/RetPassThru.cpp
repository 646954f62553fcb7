#include "modules/passthru/RetPassThru.h"


#include "host/runtime/calc/DataModule.h"
#include "host/app/BackStack.h"
#include "host/app/Package.h"
#include "host/app/PrmFile.h"
#include "host/app/Programs.h"
#include "host/app/SideList.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcItem.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/foreign/common/Ovaris.h"
#include "modules/passthru/DmPassThru.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QPointer>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

TPassThruReturn* AReturnPassThru = nullptr;

namespace {

QPointer<TfmSide> PassThruSideBar;

TTaxInterface& PassThruApi()
{
    if (!TaxApi)
        throw Exception(u"The pass-through program needs the application object."_s);
    return *TaxApi;
}

TDmPassThru& PassThruDm()
{
    if (!DmPassThru)
        throw Exception(u"The pass-through data module is not loaded."_s);
    return *DmPassThru;
}

QString PassThruLoadFailedText()
{
    return u"The client's Schedules K-2 and K-3 could not be read, so they will not be saved: the client's archive "
           u"keeps the data file as it was."_s;
}

// Sets an element to what the client record says; true when that changed it.
bool PassThruTake(TCalcElement* element, const QString& text)
{
    if (element->Text() == text)
        return false;
    element->SetText(text);
    return true;
}

}  // namespace

// ------------------------------------------------------------------ life

TPassThruReturn::TPassThruReturn()
{
    SetProgram(prPassThrough);
    InputGen = MakeDescriptor(this, u"InputGen", pkInput, 1, u"General Information",
                              u"The entity as its client record names it", u"TFmPassThruGen");
    AddPageDescriptor(InputGen);
    OnSetReturnDueDates = [this](QObject* sender) { SetReturnForm(sender); };
    OnSkipDataModule = [](const TControlledDataModule* child) { return child && child == DmFed; };
    // Cleared before the loader starts, so the loader's assignment is never overwritten.
    DmPassThru = nullptr;
    LoadDataModuleThread([this] {
        auto* module = new TDmPassThru;
        DmPassThru = module;
        LoadDataModule(module);
    });
}

TPassThruReturn::~TPassThruReturn()
{
    JoinLoaderThread();
    delete FMenu.data();
    if (AReturnPassThru == this)
        AReturnPassThru = nullptr;
}

bool TPassThruReturn::GetLoaded()
{
    WaitForDataModuleToBeLoaded();
    return true;
}

TfmSide* TPassThruReturn::SideList() const { return PassThruSideBar; }

QString TPassThruReturn::DataFileName()
{
    TTaxInterface& api = PassThruApi();
    const TPackage* pack = api.GetPack(prPassThrough);
    return api.GetClFile() + api.GetTaxYear().GetAs2str() + QString(pack ? pack->Letter() : u'K');
}

QString TPassThruReturn::FormOfClientType(QChar clientType)
{
    return clientType.toUpper() == u'S' ? u"1120-S K-2/K-3"_s : u"1065 K-2/K-3"_s;
}

// ------------------------------------------------------------------ Start

void TPassThruReturn::Start()
{
    WaitForDataModuleToBeLoaded();
    if (CheckedOut())
        throw EClientLocked(CheckOutMessage());
    TTaxInterface& api = PassThruApi();
    if (!ClZip)
        throw Exception(u"The pass-through program needs the client archive."_s);
    SetDataFile(DataFileName());
    ClZip->SetFilename(TClientZipFile::ArchiveOfDataFile(DataFile()));

    api.SetUseSidePanel(true);
    if (!PassThruSideBar)
        PassThruSideBar = new TfmSide(this);
    PassThruSideBar->SetFirstPageInfo(InputGen, nullptr);
    api.BackStack()->Init([] {
        if (PassThruSideBar)
            PassThruSideBar->SyncList();
    });
    if (QToolBar* other = api.MainControls().Other)
        other->show();
    if (QToolBar* tools = api.MainControls().Tools)
        tools->show();
    SetProgramCaption(u"PARVEN K-2/K-3"_s);

    TDmPassThru& dm = PassThruDm();
    DmReturn = &dm;
    if (DmFed)
        DmFed->ReturnYear = api.GetTaxYear().GetAsInt();
    ClearRemoteDataModules(dm, true);
    TakeInRemotePages();
    LoadAndRecalculate();
    // The K-3 pages show a partner from the first page turn on: the first,
    // never one the client opened before chose (its IDs are its own).
    if (DmSchK3) {
        DmSchK3->SetCurrentSHID(QString());
        DmSchK3->KeepCurrentSHID();
    }
    RedoFormsMenu();

    // The page last used may be one of the schedules' pages as well as the
    // general page.
    const bool found = !LastPageString().isEmpty() && OpenPageOfSetupText(InputForms(), LastPageString());
    if (!found)
        SetActivePage(InputGen);
    PassThruSideBar->MyShow();
    PassThruSideBar->SyncList();
    ShowToolBarButtons();
    MergeMenu();
    SetCaption();
}

void TPassThruReturn::TakeInRemotePages()
{
    FRemotePages.clear();
    const bool partnership = PassThruApi().GetClType().toUpper() == u'P';
    AddRemoteDetailForms(PassThruDm(), [this, partnership](TQoformInfo* descriptor) {
        LoadRemoteDetailList(descriptor);
        // A page whose class this build lacks is not offered: it would only
        // say that it is missing.
        if (descriptor->Kind != pkInput || !FindClass(descriptor->GetFormClass()))
            return;
        if (!partnership && DmSchK2 && DmSchK2->PartnershipOnly(descriptor))
            return;
        FRemotePages.push_back(descriptor);
    });
    // Schedule K-2's pages before K-3's, each schedule's in its own order.
    std::stable_sort(FRemotePages.begin(), FRemotePages.end(),
                     [](const TQoformInfo* a, const TQoformInfo* b) { return a->Order < b->Order; });
}

void TPassThruReturn::LoadAndRecalculate()
{
    FLoadFailed = false;
    try {
        LoadDataFile();
    } catch (const Exception& e) {
        // What was read of a damaged file is not the client's data: saving
        // it would replace the file in the archive.
        FLoadFailed = true;
        const QString text = u"Load Exception: %1\n\n%2"_s.arg(e.Message(), PassThruLoadFailedText());
        LogData(text);
        ShowHostMessage(TTaxInterface::TMessageKind::Warning, text);
    }
}

// ------------------------------------------------------------------ loading

void TPassThruReturn::LoadDataFile()
{
    TTaxInterface& api = PassThruApi();
    TDmPassThru& dm = PassThruDm();
    if (!dm.LoadF(DataFile(), api.GetTaxYear().GetAsInt())) {
        dm.CalcLayer->SetClientType(QString(api.GetClType()));
        dm.CalcLayer->SetClientName(api.GetClName());
    }
    SetPermanentFileInfo();
    HandEntityToFederalForms();
}

void TPassThruReturn::SetPermanentFileInfo()
{
    TTaxInterface& api = PassThruApi();
    TDmPassThru& dm = PassThruDm();
    const TPrmFile* prm = api.PrmFile();
    const QDate yearEnd = api.GetFYEnd();
    bool changed = PassThruTake(dm.ceGenClientType, QString(api.GetClType().toUpper()));
    changed |= PassThruTake(dm.ceGenTaxYear, QString::number(api.GetTaxYear().GetAsInt()));
    changed |= PassThruTake(dm.ceGenFYEnd, yearEnd.isValid() ? yearEnd.toString(u"MM/dd/yyyy"_s) : QString());
    if (prm) {
        changed |= PassThruTake(dm.ceGenName, prm->Name);
        changed |= PassThruTake(dm.ceGenEIN, prm->GetSSNorFEIN());
    }
    // A file that named the entity otherwise (or a client new to this
    // program) is written anew at the next save; one that agrees is left as
    // it was, so opening and closing a client writes nothing.
    dm.dfPassThru->SetModified(changed);
}

void TPassThruReturn::HandEntityToFederalForms()
{
    const TDmPassThru& dm = PassThruDm();
    if (DmFed)
        DmFed->GenInfo.SetCorpInfo(dm.ceGenName->Text(), QString(), dm.ceGenEIN->Text(), QString(), QString());
    SetFedNameOnReturn(dm.ceGenName->Text(), dm.ceGenEIN->Text());
}

void TPassThruReturn::LoadAndRecalc(const QString& id)
{
    Q_UNUSED(id);
    WaitForDataModuleToBeLoaded();
    EmptyEveryDataModule();
    ClearRemoteDataModules(PassThruDm(), true);
    SetDataFile(DataFileName());
    LoadAndRecalculate();
}

// The Schedules K-2 and K-3 pages recalculate their own module; the entity
// has nothing of its own to work out.
void TPassThruReturn::Recalculate() {}

// ------------------------------------------------------------------ saving and closing

void TPassThruReturn::SaveDataFile(int dosOrZipFormat)
{
    Q_UNUSED(dosOrZipFormat);
    if (FLoadFailed)
        throw Exception(PassThruLoadFailedText());
    PassThruDm().SaveF(DataFile(), PassThruApi().GetTaxYear().GetAsInt());
    if (OnSetReturnDueDates)
        OnSetReturnDueDates(this);
}

void TPassThruReturn::SetReturnForm(QObject*)
{
    TTaxInterface& api = PassThruApi();
    api.SetReturnForm(fpdPassThrough, FormOfClientType(api.GetClType()));
}

bool TPassThruReturn::CanClose()
{
    if (!LeavePageForClose())
        return false;
    TTaxInterface& api = PassThruApi();
    const bool modified = PassThruDm().dfPassThru->Modified();
    FStatusTickled = modified || api.ClientDueDatesChanged() || api.ClientStatusChanged();
    if (modified) {
        if (FLoadFailed)
            ShowHostMessage(TTaxInterface::TMessageKind::Warning,
                            u"The changes to this client were not saved. "_s + PassThruLoadFailedText());
        else
            SaveDataFile(-1);
    }
    CleanUp(-1);
    return true;
}

void TPassThruReturn::CleanUp(int dosOrZipFormat) { CleanUpLooseFiles(dosOrZipFormat); }

void TPassThruReturn::Close()
{
    ShowStatusUpdateWindow(FStatusTickled, QString());
    ClearInputForms();
    ColdStoreForms();
    if (PassThruSideBar)
        PassThruSideBar->close();
    RemoveToolBarButtons();
    UnMergeMenu();
    FRemotePages.clear();
    FinishClose();
}

// ------------------------------------------------------------------ rollover

void TPassThruReturn::Rollover(const QString&, const QString& outputPath, const QString&)
{
    LogData(u"in TPassThruReturn.Rollover"_s);
    WaitForDataModuleToBeLoaded();
    TTaxInterface& api = PassThruApi();
    TDmPassThru& dm = PassThruDm();
    const QString clientFile = api.GetClFile();
    RefuseThisYearsFolder(outputPath, clientFile);

    api.SetOrganizersActive(true);
    {
        const auto off = qScopeGuard([&api] { api.SetOrganizersActive(false); });
        ClearRemoteDataModules(dm, true);
        SetDataFile(DataFileName());
        // Read as it is, or raised: a file that cannot be read is never
        // rolled into an empty one.
        dm.LoadF(DataFile(), api.GetTaxYear().GetAsInt());
        // Schedules K-2 and K-3 keep their categories, partners and line
        // rows into next year, not the year's figures.
        if (DmSchK2)
            DmSchK2->Rollover();
        if (DmSchK3)
            DmSchK3->Rollover();
        CleanUp(0);
    }

    // Next year's program finds the client by its year's name and reads
    // only a file marked for a year it prepares.
    const TNextYearsProgram nextYear(api);
    api.SetTempClFile(QDir(outputPath).filePath(QFileInfo(clientFile).fileName()));
    SetDataFile(DataFileName());
    SetPermanentFileInfo();
    // Next year's file is written even when nothing changed in the tree: the
    // folder must receive the client's schedules.
    dm.dfPassThru->MarkModified();
    // Next year's form is that year's program's to set.
    const std::function<void(QObject*)> form = std::exchange(OnSetReturnDueDates, nullptr);
    {
        const auto restore = qScopeGuard([this, &form] { OnSetReturnDueDates = form; });
        const bool failed = std::exchange(FLoadFailed, false);
        const auto back = qScopeGuard([this, failed] { FLoadFailed = failed; });
        SaveDataFile(-1);
    }
    CleanUp(-1);
    LogData(u"Done TPassThruReturn.Rollover"_s);
}

// ------------------------------------------------------------------ pages

void TPassThruReturn::SetupInputForms()
{
    std::vector<TQoformInfo*> pages{InputGen};
    pages.insert(pages.end(), FRemotePages.begin(), FRemotePages.end());
    SetInputForms(std::move(pages));
}

void TPassThruReturn::SetActivePage(TQoformInfo* page)
{
    if (!TaxApi || page == TaxApi->ActivePage())
        return;
    TaxApi->SetActivePage(page);
    if (PassThruSideBar)
        PassThruSideBar->SyncList();
    if (QToolButton* back = TaxApi->GetTool(u"BM_BACK"_s))
        back->setEnabled(TaxApi->BackStack()->Count() > 0);
}

void TPassThruReturn::RedoFormsMenu()
{
    TReturn::RedoFormsMenu();
    ClearInputForms();
    SetupInputForms();
    if (PassThruSideBar)
        PassThruSideBar->RefreshAvailable();
}

void TPassThruReturn::FirstPage()
{
    if (PassThruSideBar)
        PassThruSideBar->FirstPage();
}

void TPassThruReturn::LastPage()
{
    if (PassThruSideBar)
        PassThruSideBar->LastPage();
}

void TPassThruReturn::NextPage()
{
    if (PassThruSideBar)
        PassThruSideBar->NextPage();
}

void TPassThruReturn::PrevPage()
{
    if (PassThruSideBar)
        PassThruSideBar->PrevPage();
}

void TPassThruReturn::SetCaption()
{
    if (QMainWindow* window = PassThruApi().MainControls().MainForm)
        window->setWindowTitle(u"PARVEN K-2/K-3 - "_s + PassThruDm().ceGenName->Text());
}

// ------------------------------------------------------------------ tool buttons

void TPassThruReturn::ShowToolBarButtons()
{
    TTaxInterface& api = PassThruApi();
    api.ShowBackTool();
    api.ShowTool(u"BM_SAVE"_s, u"Save"_s, true, [this] {
        try {
            SaveDataFile(-1);
            CleanUp(-1);
        } catch (const Exception& e) {
            ShowHostMessage(TTaxInterface::TMessageKind::Error, u"The client was not saved: "_s + e.Message());
        }
    });
}

void TPassThruReturn::RemoveToolBarButtons()
{
    TTaxInterface& api = PassThruApi();
    for (const QString& name : {u"BM_BACK"_s, u"BM_SAVE"_s})
        api.RemoveTool(name);
}

// ------------------------------------------------------------------ the library

namespace {

struct TTovinClassEntry {
    QString Name;
    std::function<QWidget*(QWidget*)> Factory;
};

std::vector<TTovinClassEntry>& TovinClasses()
{
    static std::vector<TTovinClassEntry> classes;
    return classes;
}

void InitializePassThruUnits()
{
    for (const TTovinClassEntry& entry : TovinClasses())
        RegisterClass(entry.Name, entry.Factory);
    // The foreign-reporting pages and dialogs.
    OvarisInitialize();
    AReturnPassThru = new TPassThruReturn;
    PassThruSideBar = nullptr;
}

void FinalizePassThruUnits()
{
    if (DmReturn && DmReturn == DmPassThru)
        DmReturn = nullptr;
    // The return object first: its destructor waits for the loader, which
    // may still be assigning the data module.
    delete AReturnPassThru;
    AReturnPassThru = nullptr;
    delete PassThruSideBar.data();
    PassThruSideBar = nullptr;
    delete DmPassThru;
    DmPassThru = nullptr;
    for (const TTovinClassEntry& entry : TovinClasses())
        UnRegisterClass(entry.Name);
    OvarisFinalize();
}

}  // namespace

TTovinClass::TTovinClass(const char16_t* name, std::function<QWidget*(QWidget*)> factory)
{
    TovinClasses().push_back({QString::fromUtf16(name), std::move(factory)});
}

QStringList TovinClassNames()
{
    QStringList names;
    for (const TTovinClassEntry& entry : TovinClasses())
        names << entry.Name;
    return names;
}

PARVEN_PACKAGE_ENTRIES(InitializePassThruUnits, FinalizePassThruUnits, AReturnPassThru)
