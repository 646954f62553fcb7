#include "host/webservice/WsSettings.h"

#include "host/app/IniText.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/util/Exceptions.h"
#include "host/webservice/DgTransSettings.h"
#include "host/webservice/DgWebService.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

const QString Group = u"WebService"_s;

QString PreparerIni() { return TaxApi ? TaxApi->GetPreparerIniFile() : QString(); }

int ProcessingYearNow() { return TaxApi ? TaxApi->GetProcessingYear().GetAsInt() : 0; }

struct TWebSrvData {
    std::vector<TTransmissionRecord> Records;
    int Unreadable = 0;
};

TWebSrvData& WebSrv()
{
    static TWebSrvData data;
    return data;
}

}  // namespace

// ------------------------------------------------------- TWebServiceInfo

bool TWebServiceInfo::Equal(const TWebServiceInfo& o) const
{
    return Outbox == o.Outbox && IPAddressService == o.IPAddressService && PublicAddress == o.PublicAddress && LaunchEI == o.LaunchEI &&
           LaunchWebservice == o.LaunchWebservice && ProcessingYear == o.ProcessingYear;
}

QString TWebServiceInfo::DefaultIPAddressService() { return u"https://api.ipify.org"_s; }

QString TWebServiceInfo::AddressService() const
{
    const QString service = IPAddressService.trimmed();
    return service.isEmpty() ? DefaultIPAddressService() : service;
}

QString TWebServiceInfo::OutboxFolder() const
{
    if (!Outbox.trimmed().isEmpty())
        return QDir::cleanPath(Outbox.trimmed());
    return TaxApi ? TaxApi->DataFolder() + u"/outbox"_s : QString();
}

void TWebServiceInfo::Load() { Load(PreparerIni()); }

void TWebServiceInfo::Save() const { Save(PreparerIni()); }

void TWebServiceInfo::Load(const QString& iniFile)
{
    *this = TWebServiceInfo();
    if (iniFile.isEmpty() || !QFileInfo(iniFile).isFile())
        return;
    QSettings ini(iniFile, PlainIniFormat());
    ini.beginGroup(Group);
    Outbox = IniText(ini, u"Outbox"_s);
    IPAddressService = IniText(ini, u"IPAddressService"_s);
    PublicAddress = IniText(ini, u"PublicAddress"_s);
    LaunchEI = IniFlag(ini, u"LaunchEI"_s, true);
    LaunchWebservice = IniFlag(ini, u"LaunchWebservice"_s, true);
    bool ok = false;
    const int year = IniText(ini, u"ProcessingYear"_s).toInt(&ok);
    ProcessingYear = ok && year > 0 ? year : 0;
    ini.endGroup();
}

void TWebServiceInfo::Save(const QString& iniFile) const
{
    if (iniFile.isEmpty())
        throw Exception(u"There is no settings file to keep the transmission settings in."_s);
    QDir().mkpath(QFileInfo(iniFile).absolutePath());
    TIniFile ini(iniFile, SettingsFileWhat);
    ini.beginGroup(Group);
    ini.setValue(u"Outbox"_s, Outbox.trimmed());
    ini.setValue(u"IPAddressService"_s, IPAddressService.trimmed());
    ini.setValue(u"PublicAddress"_s, PublicAddress.trimmed());
    ini.setValue(u"LaunchEI"_s, LaunchEI ? u"Y"_s : u"N"_s);
    ini.setValue(u"LaunchWebservice"_s, LaunchWebservice ? u"Y"_s : u"N"_s);
    ini.setValue(u"ProcessingYear"_s, QString::number(ProcessingYear));
    ini.endGroup();
    ini.Save();
}

void TWebServiceInfo::SetupWebserviceForNewProcessingYear(const std::function<void()>& settingsCommand)
{
    const int year = ProcessingYearNow();
    if (year == 0 || ProcessingYear == year)
        return;
    if (settingsCommand)
        settingsCommand();
    ProcessingYear = year;
    Save();
}

TWebServiceInfo& wsInfo()
{
    // Read once there is an application object to say where the settings
    // file is; asked for before, it holds the defaults until then.
    static TWebServiceInfo info;
    static bool loaded = false;
    if (!loaded && TaxApi) {
        info.Load();
        loaded = true;
    }
    return info;
}

int ShowTransSettingsDlg(QWidget* parent, TWebServiceInfo& info, bool askIfCurrentYear, bool taxYearIsProcessingYear)
{
    TFmDgTransSettings dialog(info, askIfCurrentYear, taxYearIsProcessingYear,
                              parent ? parent : QApplication::activeWindow());
    return dialog.ShowModal();
}

// ------------------------------------------------------- TDmWebSrv

bool TDmWebSrv::SeasonOutOfDate()
{
    const int year = ProcessingYearNow();
    return year != 0 && wsInfo().ProcessingYear != year;
}

void TDmWebSrv::InitSeason()
{
    WebSrv() = TWebSrvData();
    const QString folder = wsInfo().OutboxFolder();
    if (!folder.isEmpty() && !QDir().mkpath(folder))
        throw Exception(u"The outbox %1 cannot be made"_s.arg(QDir::toNativeSeparators(folder)));
}

void TDmWebSrv::ReadMainFile()
{
    TWebSrvData data;
    const QString folder = wsInfo().OutboxFolder();
    if (!folder.isEmpty()) {
        const TTransmissionHistory history(folder);
        data.Records = history.Records();
        data.Unreadable = history.UnreadableLines();
    }
    WebSrv() = std::move(data);
}

const std::vector<TTransmissionRecord>& TDmWebSrv::Transmissions() { return WebSrv().Records; }

int TDmWebSrv::UnreadableLines() { return WebSrv().Unreadable; }

// ------------------------------------------------------- the windows

namespace {

void ShowTransmissions(QWidget* parent, const QString& title)
{
    TDmWebSrv::ReadMainFile();
    TFmWebService window(wsInfo().OutboxFolder(), TDmWebSrv::Transmissions(), TDmWebSrv::UnreadableLines(),
                         parent ? parent : QApplication::activeWindow());
    window.setWindowTitle(title);
    window.ShowModal();
}

}  // namespace

void ShowWebServiceDlg(QWidget* parent, const std::function<void()>& callback)
{
    ShowTransmissions(parent, u"Web Service"_s);
    if (callback)
        callback();
}

void ReviewTransmissions(QWidget* parent) { ShowTransmissions(parent, u"Review Transmissions"_s); }
