// The rollover, the date bump-up and the due dates the host keeps after every save.
#include "modules/corp/module/Ret1120c.h"

#include "host/app/DmCommon.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/ClientBill.h"
#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/core/Dm1120H.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

TTaxInterface& RollApi()
{
    if (!TaxApi)
        throw Exception(u"The corporation return needs the application object."_s);
    return *TaxApi;
}

TDmCClc& RollDm()
{
    if (!DmCClc)
        throw Exception(u"The corporation data module is not loaded."_s);
    return *DmCClc;
}

QString RollFileName(const QString& clientFile) { return QFileInfo(clientFile).fileName(); }

}  // namespace

void T1120CReturn::SetReturnDueDates(QObject*)
{
    TTaxInterface& api = RollApi();
    TDmCClc& c = RollDm();
    const QDate yearEnd = mdyToDateTime(c.ceFYEnd->Text());
    if (!yearEnd.isValid())
        return;
    const QString due = TDmCClc::GetDueDate(yearEnd, 0);
    const QString extended = c.Filed7004() ? TDmCClc::GetDueDate(yearEnd, -1) : QString();
    api.SetProgramVersion(prCorporation);
    api.SetDueDates(fpd1120, due, extended);
    // An association that files Form 1120-H files it in place of Form 1120.
    const bool files1120H = Dm1120H && Dm1120H->Input1120HGetInUse();
    api.SetReturnForm(fpd1120, files1120H ? u"1120-H"_s : u"1120"_s);
    if (files1120H)
        api.SetDueDates(fpd1120H, due, extended);
    // The client list shows how far the return's e-file got.
    api.SetEFileStatus(fpd1120, LatestSubmission({u"1120"}));
}

int T1120CReturn::RollLoadDataFile()
{
    TDmCClc& c = RollDm();
    ClearRemoteDataModules(c, true);
    ReadDepreciationBridge();
    FormYear = c.ReturnYear();
    int stamp = -1;
    try {
        stamp = c.LoadF(DataFile());
    } catch (const EMissingFile&) {
        c.CalcLayer->SetClientType(QString(RollApi().GetClType()));
        c.CalcLayer->SetClientName(RollApi().GetClName());
        return -1;
    }
    FLoadFailed = false;
    SetPermanentFileInfo();
    if (Dm4797)
        Dm4797->CalcZaz4797();
    if (dm4562)
        dm4562->CalculateAll4562s();
    c.CalculateAllSchedules(nullptr);
    c.RecalcAll();
    return stamp;
}

void T1120CReturn::Rollover(const QString&, const QString& outputPath, const QString&)
{
    LogData(u"in T1120CReturn.Rollover"_s);
    WaitForDataModuleToBeLoaded();
    TTaxInterface& api = RollApi();
    TDmCClc& c = RollDm();
    const QString clientFile = api.GetClFile();
    RefuseThisYearsFolder(outputPath, clientFile);

    api.SetOrganizersActive(true);
    int stamp = -1;
    {
        const auto off = qScopeGuard([&api] { api.SetOrganizersActive(false); });
        if (DmCommon)
            DmCommon->InitializeReturnDates();
        SetDataFile(DataFileName());
        DmReturn = &c;
        if (DmFed)
            DmFed->ReturnYear = c.ReturnYear();
        // A corporation without this year's return (one whose depreciation
        // alone was kept here) starts next year's from its permanent
        // information, written with the time of writing.
        stamp = RollLoadDataFile();
        if (Dm3115)
            Dm3115->Load3115(DataFileBase());
        if (c.cePg1FinalRet->AsBoolean()) {
            // The corporation's last return: nothing goes on into next year.
            CleanUp(-1);
            return;
        }
        c.Rollover();
        CleanUp(0);
    }
    // The bill's lines go on to be billed again; whether it prints with
    // next year's return is asked anew (the rollover emptied the box).
    TFDmBill::RolloverBillFile(outputPath);

    // Next year's program finds the client by its year's name and reads
    // only a file marked for a year it prepares.
    const TNextYearsProgram nextYear(api);
    const QDate yearEnd = api.GetFYEnd();
    c.ceFYEnd->SetText(yearEnd.isValid() ? yearEnd.toString(u"MM/dd/yy"_s) : QString());
    api.SetTempClFile(QDir(outputPath).filePath(RollFileName(clientFile)));
    SetDataFile(DataFileName());
    // Next year's file is written even when the rollover changed nothing in
    // the tree: the folder must receive the client's return.
    c.dfC1120->MarkModified();
    // Next year's due dates are that year's program's to set.
    const std::function<void(QObject*)> dueDates = std::exchange(OnSetReturnDueDates, nullptr);
    {
        const auto restore = qScopeGuard([this, &dueDates] { OnSetReturnDueDates = dueDates; });
        SaveDataFile(stamp);
    }
    CleanUp(-1);
    LogData(u"Done TReturn.Rollover"_s);
}

void T1120CReturn::BumpUpDates(const QString& path)
{
    WaitForDataModuleToBeLoaded();
    TTaxInterface& api = RollApi();
    const QString target = QDir(path).filePath(RollFileName(api.GetClFile()));
    const QString base = target + api.GetTaxYear().GetAs2str();

    api.SetOrganizersActive(true);
    int stamp = -1;
    {
        const auto off = qScopeGuard([&api] { api.SetOrganizersActive(false); });
        if (DmCommon)
            DmCommon->InitializeReturnDates();
        SetDataFile(DataFileName());
        stamp = RollLoadDataFile();
    }
    if (stamp < 0)
        return;
    RollDm().BumpUpDates();
    // The due dates the save records go into the copy's permanent file.
    MovePrmFileTo(api, target);

    const TPackage* pack = api.GetPack(prCorporation);
    if (ClZip)
        ClZip->SetFilename(base + u'Z');
    SetDataFile(base + QString(pack ? pack->Letter() : u'C'));
    SaveDataFile(-1);
}
