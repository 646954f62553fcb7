#pragma once
// The web-service settings of the e-file transmissions (the preparers'
// settings file, section "WebService"): where the outbox is, whether the
// menus show the transmission review and the web-service window, the
// processing year the settings were made for, the address service the
// sender's IP address is asked of. `wsInfo()` is the program's copy.
//
// The web-service window and the transmission review show the outbox's
// transmission history: with no connection to the IRS here, they list what
// was prepared; they never report an acknowledgement that did not come.

#include <QString>

#include <functional>

class QWidget;

class TWebServiceInfo {
public:
    QString Outbox;            // empty: "outbox" in the host's data folder
    QString IPAddressService;  // URL answering the caller's address as text
    bool LaunchEI = true;
    bool LaunchWebservice = true;
    int ProcessingYear = 0;    // the year the settings were confirmed for

    bool GetLaunchEI() const { return LaunchEI; }
    bool GetLaunchWebservice() const { return LaunchWebservice; }
    bool Equal(const TWebServiceInfo& other) const;

    void Load();
    void Save() const;

    // Before the first transmission of a processing year the settings are
    // confirmed: when they were made for another year, `settingsCommand`
    // runs (the module's settings command, which may abort the command).
    void SetupWebserviceForNewProcessingYear(const std::function<void()>& settingsCommand);
};

TWebServiceInfo& wsInfo();

// The transmission settings dialog. With `askIfCurrentYear` the dialog tells
// whether the tax year is the processing year. Answers the dialog result:
// QDialog::Accepted, Rejected, or 3 (mrNo: "do not transmit").
int ShowTransSettingsDlg(QWidget* parent, TWebServiceInfo& info, bool askIfCurrentYear, bool taxYearIsProcessingYear);
constexpr int mrNo = 3;

// The web-service window: the outbox's transmissions.
class TDmWebSrv {
public:
    static bool SeasonOutOfDate();
    static void InitSeason();
    static void ReadMainFile();
};
void ShowWebServiceDlg(QWidget* parent, const std::function<void()>& callback = {});
// The transmission review: every submission prepared, with its package.
void ReviewTransmissions(QWidget* parent);
