// The rollover, the date bump-up and the due dates the host keeps after every save.
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/module/Ret990Units.h"

#include "host/app/DmCommon.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/ClientBill.h"
#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/core/NDates.h"
#include "modules/exempt/module/NDescriptors.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;
using namespace Ret990Units;

// ------------------------------------------------------------------ the constructor's callbacks

namespace {

// The Form 8868 row of a program ("" the 990 family, "T" the 990-T): named
// by program and extension on the forms before return year 2023, by return
// on the form of 2023 and later.
QString ExtensionCode(const QString& prog, int returnYear)
{
    return returnYear > 0 && returnYear < 2023 ? prog + u'1' : u"990"_s + prog;
}

// The 990-T's kind for its due date, named as the year's form names it.
QString DueDateKind990T(int returnYear) { return returnYear > 0 && returnYear < 2023 ? u"T"_s : u"990T"_s; }

QString FileNameOf(const QString& clientFile) { return QFileInfo(clientFile).fileName(); }

}  // namespace

void T990Return::SetReturnDueDates(QObject*)
{
    JDebug.Send(u"Trace"_s, u"SetReturnDueDates"_s);
    TTaxInterface& api = Api();
    const QDate yearEnd = mdyToDateTime(Dm().ceFYEnd->Text());
    const int year = TNDescriptors::ReturnYear();
    const auto extensionDate = [](const QString& code) -> QString {
        if (!Dm8868 || !Dm8868->cs8868 || !Dm8868->so8868 || !Dm8868->cs8868->FileIt(code))
            return {};
        const int row = Dm8868->cs8868->FindProgAndExtPage(code);
        return row < 0 ? QString() : Dm8868->so8868->GetSchItem(row, u"ExtDate")->Text();
    };
    api.SetDueDates(fpd990T, GetDueDate(yearEnd, 0, DueDateKind990T(year)),
                    extensionDate(ExtensionCode(u"T"_s, year)));
    api.SetProgramVersion(prExempt);
    api.SetDueDates(fpd990, GetDueDate(yearEnd, 0, QString()), extensionDate(ExtensionCode(QString(), year)));
    // The client list shows which form the return is and how far its e-file got.
    const TDmNClc& n = Dm();
    api.SetReturnForm(fpd990, !n.Doing990()                   ? u"990-T"_s
                              : n.ce990NQualifies->AsBoolean() ? u"990-N"_s
                              : n.ceFile990EZ->AsBoolean()     ? u"990-EZ"_s
                                                               : u"990"_s);
    api.SetEFileStatus(fpd990, LatestSubmission({u"990", u"990EZ", u"990N"}));
    api.SetEFileStatus(fpd990T, LatestSubmission({u"990T"}));
    JDebug.Send(u"Trace"_s, u"Leaving SetReturnDueDates"_s);
}

bool T990Return::SkipDataMoudle(const TControlledDataModule* module) const
{
    return module && module == DmFed;
}

// ------------------------------------------------------------------ rollover

qint64 T990Return::RollLoadDataFile()
{
    TDmNClc& n = Dm();
    TTaxInterface& api = Api();
    ClearRemoteDataModules(n, true);
    ReadDepreciationBridge();
    qint64 stamp = -1;
    try {
        stamp = n.LoadF(DataFile());
    } catch (const EMissingFile&) {
        n.CalcLayer->SetClientType(QString(api.GetClType()));
        n.CalcLayer->SetClientName(api.GetClName());
        return -1;
    }
    if (stamp < 0)
        return -1;
    FLoadFailed = false;
    if (n.csFuncExp)
        n.csFuncExp->ClientInit(true);
    SetPermanentFileInfo();
    if (DmCommon)
        DmCommon->ceFYEnd->SetText(DateIntoMDY(api.GetFYEnd(), true));
    CalculateDepreciation();
    n.CalculateAllSchedules(nullptr);
    n.RecalcAll();
    // The permanent file of those years kept the 990-T's due date itself.
    if (api.GetTaxYear().GetAsInt() <= 2022)
        api.SetDueDates(fpd990T, GetDueDate(api.GetFYEnd(), 0, u"T"_s), api.GetExtensionDate(fpd990T));
    return stamp;
}

void T990Return::BumpUpDates(const QString& folder)
{
    WaitForDataModuleToBeLoaded();
    TTaxInterface& api = Api();
    const QString target = QDir(folder).filePath(FileNameOf(api.GetClFile()));
    const QString newBase = target + TwoDigitTaxYear();

    api.SetOrganizersActive(true);
    qint64 stamp = -1;
    {
        const auto off = qScopeGuard([&api] { api.SetOrganizersActive(false); });
        if (DmCommon)
            DmCommon->InitializeReturnDates();
        SetDataFile(DataFileName());
        stamp = RollLoadDataFile();
    }
    if (stamp < 0)
        return;
    BumpDataModuleDates();
    // The due dates the save records go into the copy's permanent file.
    MovePrmFileTo(api, target);

    const TPackage* pack = api.GetPack(prExempt);
    if (ClZip)
        ClZip->SetFilename(newBase + u'Z');
    SetDataFile(newBase + QString(pack ? pack->Letter() : u'N'));
    SaveDataFile(-1);
}

void T990Return::BumpDataModuleDates() { Dm().BumpUpDates(); }

void T990Return::Rollover(const QString&, const QString& folder, const QString&)
{
    LogData(u"In T990Return.Rollover"_s);
    WaitForDataModuleToBeLoaded();
    TTaxInterface& api = Api();
    TDmNClc& n = Dm();
    const QString clientFile = api.GetClFile();
    RefuseThisYearsFolder(folder, clientFile);

    api.SetOrganizersActive(true);
    int stamp = -1;
    bool carried = false;
    {
        const auto off = qScopeGuard([&api] { api.SetOrganizersActive(false); });
        if (DmCommon)
            DmCommon->InitializeReturnDates();
        SetDataFile(DataFileName());
        // The extension's rows are named by the year of the return they extend.
        DmReturn = &n;
        if (DmFed)
            DmFed->ReturnYear = TNDescriptors::ReturnYear();
        ReadDepreciationBridge();
        // Without this year's file there is nothing to carry: an empty return
        // written for next year would look like a client rolled over.
        if (!TClientZipFile(ArchiveName()).ClientFileInZip(DataFile().right(3)))
            throw Exception(u"no 990 data file for %1"_s.arg(api.GetTaxYear().GetAsInt()));
        try {
            stamp = n.LoadF(DataFile());
        } catch (const EMissingFile&) {
            return;
        }
        FLoadFailed = false;
        if (Dm3115)
            Dm3115->Load3115(DataFileBase());
        if (n.ceGenFinalRet->AsBoolean()) {
            // The organization's last return: nothing goes on into next year.
            CleanUp(-1);
            return;
        }
        if (n.csFuncExp)
            n.csFuncExp->ClientInit(true);
        SetPermanentFileInfo();
        CalculateDepreciation();
        n.CalculateAllSchedules(nullptr);
        n.RecalcAll();
        n.Rollover();
        CleanUp(0);
        carried = true;
    }
    if (!carried)
        return;

    // The permanent file of those years kept the 990's due date itself.
    if (api.GetTaxYear().GetAsInt() <= 2022) {
        const QDate yearEnd = api.GetFYEnd();
        api.SetDueDates(fpd990, GetDueDate(yearEnd, 0, QString()), api.GetExtensionDate(fpd990));
    }
    // The bill's lines go on to be billed again; whether it prints with
    // next year's return is asked anew (the rollover emptied the box).
    TFDmBill::RolloverBillFile(folder);

    // Next year's program finds the client by its year's name and reads
    // only a file marked for a year it prepares.
    const TNextYearsProgram nextYear(api);
    const QDate yearEnd = api.GetFYEnd();
    n.ceFYEnd->SetText(yearEnd.isValid() ? DateIntoMDY(yearEnd) : QString());
    if (DmCommon)
        DmCommon->ceFYEnd->SetText(yearEnd.isValid() ? DateIntoMDY(yearEnd, true) : QString());
    api.SetTempClFile(QDir(folder).filePath(FileNameOf(clientFile)));
    SetDataFile(DataFileName());
    // Next year's file is written even when the rollover changed nothing in
    // the tree: the folder must receive the client's return.
    n.df990->MarkModified();
    // Next year's due dates are that year's program's to set: this year's
    // would be wrong there.
    const std::function<void(QObject*)> dueDates = std::exchange(OnSetReturnDueDates, nullptr);
    {
        const auto restore = qScopeGuard([this, &dueDates] { OnSetReturnDueDates = dueDates; });
        SaveDataFile(stamp);
    }
    CleanUp(-1);
    LogData(u"Done T990Return.Rollover"_s);
}
