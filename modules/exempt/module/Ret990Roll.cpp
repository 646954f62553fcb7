// The rollover, the date bump-up and the due dates the host keeps after every save.
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/module/Ret990Units.h"

#include "host/app/BackStack.h"
#include "host/app/Calculator.h"
#include "host/app/DmCommon.h"
#include "host/app/FirmInfo.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/SideList.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintList.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"
#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/FederalForms.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/core/NDates.h"
#include "modules/exempt/module/FedLinks.h"
#include "modules/exempt/module/MenuVelmo.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QMainWindow>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace Ret990Units;

// ------------------------------------------------------------------ the constructor's callbacks

void T990Return::SetReturnDueDates(QObject*)
{
    JDebug.Send(u"Trace"_s, u"SetReturnDueDates"_s);
    TTaxInterface& api = Api();
    const QDate yearEnd = mdyToDateTime(Dm().ceFYEnd->Text());
    const int year = TNDescriptors::ReturnYear();
    const auto extensionDate = [](const QString& prog) -> QString {
        if (!Dm8868 || !Dm8868->cs8868 || !Dm8868->so8868)
            return {};
        const QString id = TDm8868::GetProgAndExtID(prog);
        if (!Dm8868->cs8868->FileIt(id))
            return {};
        const int row = Dm8868->cs8868->FindProgAndExtPage(id);
        return row < 0 ? QString() : Dm8868->so8868->GetSchItem(row, u"ExtDate")->Text();
    };
    api.SetDueDates(fpd990T, GetDueDate(yearEnd, 0, year < 2023 ? u"T"_s : u"990T"_s), extensionDate(u"T"_s));
    api.SetDueDates(fpd990, GetDueDate(yearEnd, 0, QString()), extensionDate(QString()));
    JDebug.Send(u"Trace"_s, u"Leaving SetReturnDueDates"_s);
}

bool T990Return::SkipDataMoudle(const TControlledDataModule* module) const
{
    return module && module == DmFed;
}

qint64 T990Return::RollLoadDataFile()
{
    TDmNClc& n = Dm();
    ClearRemoteDataModules(n, true);
    ReadDepreciationBridge();
    qint64 stamp = -1;
    try {
        stamp = n.LoadF(DataFile());
    } catch (const EMissingFile&) {
        n.CalcLayer->SetClientType(QString(Api().GetClType()));
        n.CalcLayer->SetClientName(Api().GetClName());
        return -1;
    }
    if (stamp < 0)
        return -1;
    if (n.csFuncExp)
        n.csFuncExp->ClientInit(true);
    SetPermanentFileInfo();
    CalculateDepreciation();
    n.CalculateAllSchedules(nullptr);
    n.RecalcAll();
    return stamp;
}

void T990Return::BumpUpDates(const QString& folder)
{
    WaitForDataModuleToBeLoaded();
    TTaxInterface& api = Api();
    const QString fileName = QFileInfo(api.GetClFile()).fileName();
    const QString target = QDir(folder).filePath(fileName);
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

    const TPackage* pack = api.GetPack(prExempt);
    if (ClZip)
        ClZip->SetFilename(newBase + u'Z');
    SetDataFile(newBase + QString(pack ? pack->Letter() : u'N'));
    api.SetTempClFile(target);
    SaveDataFile(-1);
}

void T990Return::BumpDataModuleDates()
{
    TDmNClc& n = Dm();
    n.CalcLayer->SetState(1);
    if (Dm4797 && Dm4797->so4797Sch)
        Dm4797->so4797Sch->BumpDates({u"DateAcq"_s, u"Sold"_s});
    n.df990->MarkModified();
}


void T990Return::Rollover(const QString&, const QString&, const QString&)
{
    // Built with the rollover: until then a client is not carried forward.
    throw Exception(u"The rollover of exempt-organization returns is not built yet."_s);
}
