// The year-end rollover of a client's depreciation and the date bump-up.
#include "modules/depreciation/module/retZaz.h"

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
#include "modules/depreciation/engine/ZazRollover.h"
#include "modules/depreciation/engine/clZazTotals.h"
#include "modules/depreciation/module/CalcLayerStates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

// What the year-end work cannot do without.
template <class T>
T& Needed(T* object, const QString& what)
{
    if (!object)
        throw Exception(u"The depreciation rollover needs %1."_s.arg(what));
    return *object;
}

TTaxInterface& Host() { return Needed(TaxApi, u"the application object"_s); }
TDmDClc& Register() { return Needed(DmDClc, u"the depreciation data module"_s); }
Tdm4562& BridgeModule() { return Needed(dm4562, u"the federal Form 4562 module"_s); }
TClientZipFile& ClientArchive() { return Needed(ClZip, u"the client archive"_s); }

// Next year's client goes by this client's name: written into the client's
// own folder it would take this client's place.
QString FolderForNextYear(const QString& folder, const QString& clientFile)
{
    if (folder.trimmed().isEmpty())
        throw Exception(u"No folder was named for the client's next year."_s);
    TReturn::RefuseThisYearsFolder(folder, clientFile);
    return QDir(folder).absolutePath() + u'/';
}

// While it lives, the host's organizers are active.
class TOrganizers {
public:
    explicit TOrganizers(TTaxInterface& host) : FHost(host) { FHost.SetOrganizersActive(true); }
    ~TOrganizers() { FHost.SetOrganizersActive(false); }
    TOrganizers(const TOrganizers&) = delete;
    TOrganizers& operator=(const TOrganizers&) = delete;

private:
    TTaxInterface& FHost;
};

}  // namespace

bool TZazReturn::HandBumpUpToHost()
{
    OnBumpUpDates = [this](const QString& folder) { BumpUpZazDates(folder); };
    return true;
}

int TZazReturn::LoadForYearEnd()
{
    TDmDClc& dm = Register();
    Tdm4562& fed = BridgeModule();
    ClientArchive().SetFilename(TDmDClc::ArchiveNameOf(DataFileName()));
    ReadDepreciationBridge();
    SetDataFile(DataFileName());
    dm.BackupOnLoad = false;
    const auto backups = qScopeGuard([&dm] { dm.BackupOnLoad = true; });
    const int stamp = dm.LoadF(DataFile());
    InitClient();
    BookTotals().UserPrompt = ccpInit;
    BookTotals().CalcSections = {clcAll, clcCurrSec179};
    RecalcAll();
    if (HasActivitiesDefined()) {
        CalculateDepreciation4562s();
    } else {
        // No form takes the register's figures: none of last run's may stay.
        fed.Sec179Summary = T4562Sec179Summary();
        fed.ClearComputedTables();
    }
    return stamp;
}

void TZazReturn::Rollover(const QString&, const QString& OutputPath, const QString&)
{
    LogData(u"In TZazReturn.Rollover"_s);
    WaitForDataModuleToBeLoaded();
    TTaxInterface& host = Host();
    TDmDClc& dm = Register();
    Tdm4562& fed = BridgeModule();
    const QString clientFile = host.GetClFile();
    const QString folder = FolderForNextYear(OutputPath, clientFile);
    const QString baseName = QFileInfo(clientFile).fileName();
    const int closingYear = host.GetTaxYear().GetAsInt();
    ClearRemoteDataModules(dm, true);

    int stamp = -1;
    bool hadBridge = false;
    {
        TOrganizers organizers(host);
        stamp = LoadForYearEnd();
        hadBridge = ClientArchive().ClientFileInZip(host.GetTaxYear().GetAs2str() + u'B');
        fed.RolloverBridge();
        dm.Rollover(folder);
        CleanUp(-1);
    }

    // Next year's program finds the client by its year's name and reads
    // only files marked for a year it prepares.
    const TNextYearsProgram nextYear(host);
    host.SetTempClFile(folder + baseName);
    SetHostFacts();
    SetDataFile(DataFileName());
    // The next year's client receives its register and bridge even where
    // the rollover changed nothing in them.
    dm.dfZaz->MarkModified();
    if (hadBridge)
        fed.dfBridge->MarkModified();
    SaveDataFile(stamp);
    SaveBridge(true);

    // The disposed assets' list goes into the next year's archive, where
    // the tangible-property return finds it; its writer named it.
    const QString list = folder + TangibleListName(baseName, closingYear);
    if (QFileInfo::exists(list)) {
        TClientZipFile& zip = ClientArchive();
        zip.SetFilename(TDmDClc::ArchiveNameOf(DataFile()));
        zip.ClearFilesToProcess();
        zip.AddFileToProcess(list);
        zip.Zip();
        zip.ClearFilesToProcess();
        QFile::remove(list);
    }
    LogData(u"Done TZazReturn.Rollover"_s);
}

void TZazReturn::BumpUpZazDates(const QString& Path)
{
    LogData(u"In TZazReturn.BumpUpZazDates"_s);
    WaitForDataModuleToBeLoaded();
    TTaxInterface& host = Host();
    TDmDClc& dm = Register();
    Tdm4562& fed = BridgeModule();
    const QString target = FolderForNextYear(Path, host.GetClFile()) + QFileInfo(host.GetClFile()).fileName();
    ClearRemoteDataModules(dm, true);

    bool hadBridge = false;
    {
        TOrganizers organizers(host);
        LoadForYearEnd();
        hadBridge = ClientArchive().ClientFileInZip(host.GetTaxYear().GetAs2str() + u'B');
        CleanUp(-1);
    }
    dm.CalcLayer->SetState(LayerOn);
    fed.CalcLayer->SetState(LayerOn);
    if (Dm4797)
        Dm4797->CalcLayer->SetState(LayerOn);

    const QStringList dates = {u"DateAcq"_s, u"Sold"_s};
    for (int g = 0; g < dm.soAssetGroups->RowCount(); ++g)
        dm.soAssetGroups->GetEmbSch(g, 0)->BumpDates(dates);
    if (Dm4797) {
        Dm4797->so4797Sch->BumpDates(dates);
        Dm4797->so4797SaleIDsZaz->BumpDates({u"DateSold"_s});
    }

    // The client's permanent information goes with the copy.
    MovePrmFileTo(host, target);
    SetHostFacts();
    SetDataFile(DataFileName());
    // A copy is written whatever the bump changed.
    dm.dfZaz->MarkModified();
    if (hadBridge)
        fed.dfBridge->MarkModified();
    SaveDataFile(-1);
    SaveBridge(true);
    LogData(u"Done TZazReturn.BumpUpZazDates"_s);
}
