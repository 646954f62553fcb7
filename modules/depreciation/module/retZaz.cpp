#include "modules/depreciation/module/retZaz.h"

#include "host/app/AbortIt.h"
#include "host/app/Package.h"
#include "host/app/PrmFile.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/screens/ZazScreens.h"
#include "modules/depreciation/engine/cl4562Bridge.h"
#include "modules/depreciation/engine/cl4562Zaz.h"
#include "modules/depreciation/engine/clTang.h"
#include "modules/depreciation/engine/clZazTotals.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <memory>

using namespace Qt::StringLiterals;

TZazReturn* AReturn = nullptr;

namespace {

// The calculation layer's states.
constexpr int LayerOn = 0;
constexpr int LayerOff = 1;

const QString FedStart = u"FedStart"_s;

TTaxInterface& Api()
{
    if (!TaxApi)
        throw Exception(u"The depreciation return needs the application object."_s);
    return *TaxApi;
}

TDmDClc& Dm()
{
    if (!DmDClc)
        throw Exception(u"The depreciation data module is not loaded."_s);
    return *DmDClc;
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

QString TwoDigitTaxYear() { return Api().GetTaxYear().GetAs2str(); }

QString QuitText(const QString& message)
{
    return u"Load and Recalculate Exception: %1\r Quit without saving! Call PARVEN!"_s.arg(message);
}

// While it lives, the hourglass; the normal cursor again whatever ends it.
class THourglass {
public:
    THourglass()
    {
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
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void InitializeUnits()
{
    // The global is cleared before the return object starts the loader, so
    // the loader's assignment is never overwritten.
    DmDClc = nullptr;
    AReturn = new TZazReturn;
    RegisterSkarboClasses();
}

void FinalizeUnits()
{
    UnRegisterSkarboClasses();
    FreeZazPages();
    // The return object first: its destructor waits for the loader, which
    // may still be making the data module.
    delete AReturn;
    AReturn = nullptr;
    delete DmDClc;
    DmDClc = nullptr;
    delete FmAbortIt;
    FmAbortIt = nullptr;
}

}  // namespace

// ------------------------------------------------------------------ life

TZazReturn::TZazReturn()
{
    SetProgram(prDepreciation);
    JDebug.Send(u"Trace"_s, u"In TZazReturn.Create"_s);
    LoadDataModuleThread([this] { DoLoading(); });
}

TZazReturn::~TZazReturn()
{
    JoinLoaderThread();
    if (AReturn == this)
        AReturn = nullptr;
}

void TZazReturn::DoLoading()
{
    LogData(u"In TZazReturn.DoLoading"_s);
    auto* module = new TDmDClc;
    DmDClc = module;
    LoadDataModule(module);
    LogData(u"Leaving TZazReturn.DoLoading"_s);
}

bool TZazReturn::GetLoaded()
{
    WaitForDataModuleToBeLoaded();
    return true;
}

QString TZazReturn::DataFileName()
{
    const TPackage* pack = Api().GetPack(prDepreciation);
    return Api().GetClFile() + TwoDigitTaxYear() + QString(pack ? pack->Letter() : u'D');
}

QString TZazReturn::BridgeFileName() { return Api().GetClFile() + TwoDigitTaxYear() + u'B'; }

// ------------------------------------------------------------------ the engine

void TZazReturn::MakeEngine() { Dm().LinkEngine(Fed4562()); }

TZazContext& TZazReturn::Context()
{
    MakeEngine();
    return Dm().Ctx();
}

TZazBridgeAccess& TZazReturn::BridgeAccess()
{
    MakeEngine();
    return *Dm().cs4562Zaz;
}

TclcZaz& TZazReturn::BookTotals()
{
    MakeEngine();
    return *Dm().csZaz;
}

void TZazReturn::SetHostFacts()
{
    TTaxInterface& api = Api();
    TZazHost host;
    host.FYEnd = api.GetFYEnd();
    host.FYEmo = api.PrmFile() ? QString::number(api.PrmFile()->GetFYEmo()) : u"12"_s;
    host.ClientType = api.GetClType().isNull() ? u'C' : api.GetClType().toUpper();
    host.TaxYear = api.GetTaxYear().GetAsInt();
    host.ReturnYear = api.GetReturnYear().GetAsInt();
    host.ProcessingYear = api.GetProcessingYear().GetAsInt();

    TDmDClc& dm = Dm();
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
    TDmDClc& dm = Dm();
    Tdm4562& fed = Fed4562();
    dm.CalcLayer->SetState(LayerOff);
    BridgeAccess().Reset();
    fed.CalcLayer->SetState(LayerOff);
    const auto on = qScopeGuard([&fed] { fed.CalcLayer->SetState(LayerOn); });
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
    return read;
}

void TZazReturn::ReadDepreciationBridge()
{
    SetHostFacts();
    Tdm4562& fed = Fed4562();
    BridgeAccess().Reset();
    TClientZipFile& zip = Archive();
    zip.SetFilename(TDmDClc::ArchiveNameOf(DataFileName()));
    if (zip.ClientFileInZip(TwoDigitTaxYear() + u'B'))
        fed.LoadBridge();
    else
        fed.ClearBridge();
    BridgeAccess().SetUserActivities();
}

void TZazReturn::LoadDataFile() { Dm().LoadF(DataFile()); }

void TZazReturn::HandClientToFederalForms()
{
    const TTaxInterface& api = Api();
    if (!DmFed)
        return;
    const TPrmFile* prm = api.PrmFile();
    const QString name = prm ? prm->Name : api.GetClName();
    const QString name2 = prm ? prm->Name2 : QString();
    const QString id = prm ? prm->GetSSNorFEIN() : QString();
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
    TDmDClc& dm = Dm();
    TTangProgram& tang = dm.Engine().Tang();
    tang.Initialize();
    tang.ReadTangibleLocations(dm.ceWhichTang);
    // A new year table (with the short-year information) and the options.
    Context().InitializeClient();
    if (dm.ceScreenBook->IsEmpty())
        dm.ceScreenBook->SetText(u"F"_s);
}

bool TZazReturn::HasActivitiesDefined()
{
    TZazBridgeAccess& access = BridgeAccess();
    const T4562Activities client = access.GetClientActivities();
    for (int a = 0; a <= actNone; ++a) {
        if (!client.Contains(a))
            continue;
        const TCalcSchedule* forms = access.GetBridgeSch(a);
        if (forms && forms->RowCount() > 0)
            return true;
    }
    return false;
}

void TZazReturn::CalculateAllSchedules() { Dm().CalculateAllSchedules(this); }

void TZazReturn::RecalcAll()
{
    MakeEngine();
    Dm().RecalcAll();
}

void TZazReturn::CalculateDepreciation4562s()
{
    MakeEngine();
    Dm().CalculateDepreciation4562s();
}

void TZazReturn::LoadAndRecalc(const QString& id)
{
    WaitForDataModuleToBeLoaded();
    TDmDClc& dm = Dm();
    const bool fedStart = id == FedStart;
    // A window needs the widget application; without one (a tool) the run
    // goes on without showing progress, and cannot be aborted.
    if (!FmAbortIt && qobject_cast<QApplication*>(QCoreApplication::instance()))
        FmAbortIt = new TFmAbortIt;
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
        LoadDataFile();
        HandClientToFederalForms();
        InitClient();
        dm.CalcLayer->SetState(LayerOn);
        if (aborted())
            return;
        CalculateAllSchedules();
        if (aborted())
            return;
        BookTotals().UserPrompt = ccpInit;
        BookTotals().CalcSections = {clcAll, clcCurrSec179, clcDiag};
        RecalcAll();
        if (aborted())
            return;
        if (HasActivitiesDefined())
            CalculateDepreciation4562s();
        if (fedStart) {
            SaveDataFile(-1);
            Fed4562().SaveBridge(false);
        }
        dm.CalcLayer->SetState(LayerOn);
    } catch (const Exception& e) {
        const QString text = QuitText(e.Message());
        LogData(text);
        ShowHostMessage(TTaxInterface::TMessageKind::Warning, text);
    }
}

// ------------------------------------------------------------------ saving

void TZazReturn::SaveDataFile(int dosOrZipFormat) { Dm().SaveF(DataFile(), dosOrZipFormat); }

void TZazReturn::CleanUp(int)
{
    TClientZipFile& zip = Archive();
    zip.SetFilename(TDmDClc::ArchiveNameOf(DataFile()));
    if (!zip.ClientFileInZip(DataFile().right(3)))
        return;
    // The archive holds the file: a loose copy beside the client or in the
    // working folder (where the data module reads and writes it) is stale.
    QFile::remove(DataFile());
    if (DmDClc && !DmDClc->Host.WorkingFolder.isEmpty())
        QFile::remove(QDir(DmDClc->Host.WorkingFolder).filePath(QFileInfo(DataFile()).fileName()));
}

// ------------------------------------------------------------------ the package's entries

PARVEN_PACKAGE_ENTRIES(InitializeUnits, FinalizeUnits, AReturn)
