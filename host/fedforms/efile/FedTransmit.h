#pragma once
// One transmission of a return or an extension to the IRS, the same for
// every return module: the year the IRS still takes, the return readied,
// the transmission settings of a new processing year, the e-file
// information, the firm that transmits, the set-up dialog, the build, the
// submission package put into the outbox and, for what the module records,
// the transmission written into the return, which is then saved.

#include "host/runtime/util/Exceptions.h"

#include <QString>

#include <functional>
#include <memory>

class IMEFEFileInfo;
class QAction;
class QWidget;
class TxmlMEFReturn;
class TxmlReturn;
class TControlledDataModule;
class TMEFEFileInfo;

// The preparer chose "do not transmit" in the transmission settings asked
// for before a transmission: the transmission ends without a word.
class ETransmissionCanceled final : public EAbort {
public:
    ETransmissionCanceled() : EAbort(Reason()) {}
    static QString Reason() { return QStringLiteral("Transmission canceled by user"); }
};

// The transmission settings dialog; beforeTransmission: asked by a
// transmission (a new processing year), where "do not transmit" raises
// ETransmissionCanceled. True when the settings were changed.
bool AskTransmissionSettings(QWidget* owner, bool beforeTransmission);

struct TEFileTransmission {
    TControlledDataModule* DataModule = nullptr;  // the return's main data module
    int Code = 0;                // the e-file information's return type code
    QString Kind;                // the kind the manifest and the go-ahead name, "" the code's
    bool YearTest = true;        // refuses returns the IRS no longer takes
    // Who the submission names as originator. Transmits: the signed-in firm,
    // which also stands as paid preparer and ERO for the length of the
    // command (a return). Originates: only the firm record's EFIN (an
    // extension no preparer signs). Host: the host's own EFIN.
    enum class TFirm { Transmits, Originates, Host };
    TFirm Firm = TFirm::Transmits;
    bool Record = true;          // records the transmission and saves the return
    QString RecordKind;          // what WriteTransmission is told
    QString Attachments;         // the program whose PDFs go along, "" none

    std::function<bool()> Ready;                         // readies the return; false stops
    std::function<bool()> Before;                        // asked before anything is set up
    // The return whose own checks run before the settings, the set-up and
    // the sender's address are asked: a return with errors shows them and
    // stops there, nothing asked.
    std::function<std::unique_ptr<TxmlReturn>()> Checked;
    std::function<void()> SettingsDialog;                // a new processing year's settings question
    std::function<void(TMEFEFileInfo&)> PrepareInfo;     // what the module adds to the information
    std::function<bool()> Setup;                         // the e-file set-up dialog; false stops
    std::function<bool(IMEFEFileInfo*)> Build;           // writes the XML; false stops
    std::function<void(const QString& submissionId)> AfterTransmit;  // before the record is written
    std::function<void()> Save;                          // saves the return
};

// The e-file set-up dialog for a return: its set-up text ("Y" while
// transmitting, else "N"; the form; the preparer's SSN; the filer's EIN;
// the kind where it is not the form), the return's refill of its
// paid-preparer block and the authorization's print (none: the return has
// none to print). True when the preparer confirmed it. `focus` names the
// control that has the focus when it opens (an e-file problem's entry).
bool AskEFileSetup(QWidget* owner, bool transmitting, const QString& form, const QString& preparerSSN,
                   const QString& ein, const QString& kind, std::function<void()> setPreparerAndFirm,
                   std::function<void(const QString& pageID)> printAuthorization, const QString& focus = {});

// The build every transmission makes of its XML: the checks (true stops),
// the payment offered (`offerPayment` false: the preparer cancelled), the
// go-ahead asked (no stops); the list made anew when the payment dialog
// added or dropped the withdrawal; `beforeWrite`, then the file written.
// False, with nothing written, when a step stopped it.
bool BuildEFileXml(TxmlMEFReturn& xml, IMEFEFileInfo* info, const std::function<bool()>& offerPayment,
                   const std::function<void()>& beforeWrite = {});

// Sets a module's menu items inside one update of the host's main menu
// (which shows them once they are all set): `setItems`, then the review
// and web-service items as the transmission settings ask.
void UpdateEFileMenu(QAction* launchEI, QAction* webService, const std::function<void()>& setItems);

// The web-service window; from the menu (`readAnew`) the season and the
// main file are read anew, else only a season out of date is.
void LaunchWebService(QWidget* owner, bool readAnew);

// The IRS takes returns of the processing year and its three prior years.
bool EFileYearAccepted();

// Runs the transmission; true when its package reached the outbox. The
// year refusal is told to the preparer, the return's errors are shown before
// anything is asked of the preparer; a step that answers false ends it
// quietly; what a step raises propagates (a package already in the outbox
// is recorded first, when the transmission records).
bool TransmitEFile(const TEFileTransmission& t);
