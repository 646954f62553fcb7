// Placeholder: the web-service settings are being written.
#include "host/webservice/WsSettings.h"

bool TWebServiceInfo::Equal(const TWebServiceInfo& o) const
{
    return Outbox == o.Outbox && IPAddressService == o.IPAddressService && LaunchEI == o.LaunchEI &&
           LaunchWebservice == o.LaunchWebservice && ProcessingYear == o.ProcessingYear;
}
void TWebServiceInfo::Load() {}
void TWebServiceInfo::Save() const {}
void TWebServiceInfo::SetupWebserviceForNewProcessingYear(const std::function<void()>&) {}
TWebServiceInfo& wsInfo()
{
    static TWebServiceInfo info;
    return info;
}
int ShowTransSettingsDlg(QWidget*, TWebServiceInfo&, bool, bool) { return 1; }
bool TDmWebSrv::SeasonOutOfDate() { return false; }
void TDmWebSrv::InitSeason() {}
void TDmWebSrv::ReadMainFile() {}
void ShowWebServiceDlg(QWidget*, const std::function<void()>&) {}
void ReviewTransmissions(QWidget*) {}
