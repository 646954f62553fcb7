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

#include "host/runtime/forms/Dialogs.h"
#include "host/webservice/WsTransmissionHistory.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

class TWebServiceInfo {
public:
    QString Outbox;            // empty: "outbox" in the host's data folder
    QString IPAddressService;  // URL answering the caller's address as text; empty: the default
    QString PublicAddress;     // the address the preparer last typed when the service did not answer
    bool LaunchEI = true;
    bool LaunchWebservice = true;
    int ProcessingYear = 0;    // the year the settings were confirmed for

    bool GetLaunchEI() const { return LaunchEI; }
    bool GetLaunchWebservice() const { return LaunchWebservice; }
    bool Equal(const TWebServiceInfo& other) const;

    // The service a transmission asks when the preparer set up none: it
    // answers the caller's public address as plain text. It is asked only
    // while a return is being transmitted.
    static QString DefaultIPAddressService();
    // The service to ask: IPAddressService, else the default.
    QString AddressService() const;

    // The outbox folder the submissions go to: Outbox, else "outbox" in the
    // host's data folder (empty without an application object).
    QString OutboxFolder() const;

    // The preparers' settings file of the application object; without one,
    // Load leaves the defaults and Save raises Exception.
    void Load();
    void Save() const;
    // The settings of that file; a missing file or section gives the
    // defaults. Save raises Exception when the file cannot be written.
    void Load(const QString& iniFile);
    void Save(const QString& iniFile) const;

    // Before the first transmission of a processing year the settings are
    // confirmed: when they were made for another year than the application
    // object's processing year, `settingsCommand` runs (the module's
    // settings command, which may abort the command: the year is then not
    // stored and the next transmission asks again); afterwards the year is
    // stored and saved.
    void SetupWebserviceForNewProcessingYear(const std::function<void()>& settingsCommand);
};

// Loaded from the preparers' settings file the first time it is asked for.
TWebServiceInfo& wsInfo();

// The transmission settings dialog (TFmDgTransSettings) over `info`: OK keeps
// the entries in `info` and saves them. With `askIfCurrentYear` the dialog
// tells whether the tax year is the processing year and offers "Do not
// transmit". Answers mrOk, mrCancel, or mrNo for "Do not transmit".
int ShowTransSettingsDlg(QWidget* parent, TWebServiceInfo& info, bool askIfCurrentYear, bool taxYearIsProcessingYear);

// The web-service window's data: the transmissions of the outbox.
class TDmWebSrv {
public:
    // The settings were made for another year than the processing year.
    static bool SeasonOutOfDate();
    // Makes the outbox folder of the settings when it is missing and forgets
    // the transmissions read of another season. Raises Exception when the
    // folder cannot be made.
    static void InitSeason();
    // Reads the outbox's transmission history.
    static void ReadMainFile();
    static const std::vector<TTransmissionRecord>& Transmissions();
    // Lines of the history that were no record, at the last read.
    static int UnreadableLines();
};
// The web-service window: the outbox's transmissions, read afresh when it
// opens. `callback` runs once it is closed.
void ShowWebServiceDlg(QWidget* parent, const std::function<void()>& callback = {});
// The transmission review: every submission prepared, with its package.
void ReviewTransmissions(QWidget* parent);
