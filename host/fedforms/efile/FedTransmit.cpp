/*
 * Runs one federal e-file transmission and the dialogs around it. TransmitEFile walks the steps a
 * TEFileTransmission supplies in a fixed order: the year test, the readiness callbacks, the
 * return's own check, the new processing year's settings, the e-file information, the firm, the
 * set-up, the build, and the manifest package put into the outbox, then the record. BuildEFileXml
 * keeps the order of checks, payment offer, go-ahead and file write. Shared state is the wsInfo()
 * settings and the current preparer and ERO, which TransmitEFile sets and a scope guard clears on
 * every exit.
 */
#include "host/fedforms/efile/FedTransmit.h"

#include "host/app/DmCommon.h"
#include "host/app/TaxInterface.h"
#include "host/app/efile/XmlReturn.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"
#include "host/webservice/WsEFileInfo.h"
#include "host/webservice/WsMEFReturn.h"
#include "host/webservice/WsSettings.h"
#include "host/webservice/WsTransmissionHistory.h"
#include "host/webservice/WsXmlSubmission.h"

#include <QAction>
#include <QDateTime>
#include <QMenuBar>
#include <QFileInfo>
#include <QScopeGuard>

#include <memory>

using namespace Qt::StringLiterals;

bool AskTransmissionSettings(QWidget* owner, bool beforeTransmission)
{
    // A copy taken by value before the dialog, so the comparison at the end can see whether the
    // dialog changed the settings.
    const TWebServiceInfo before = wsInfo();
    // Without TaxApi this is false; otherwise it is true only when the tax year equals the
    // processing year.
    const bool currentYear =
        TaxApi && TaxApi->GetTaxYear().GetAsInt() == TaxApi->GetProcessingYear().GetAsInt();
    // Only mrNo stops the transmission: it is logged, then thrown. Any other answer falls through
    // to the comparison.
    if (ShowTransSettingsDlg(owner, wsInfo(), beforeTransmission, currentYear) == mrNo) {
        LogData(ETransmissionCanceled::Reason());
        throw ETransmissionCanceled();
    }
    return !wsInfo().Equal(before);
}

bool AskEFileSetup(QWidget* owner, bool transmitting, const QString& form, const QString& preparerSSN,
                   const QString& ein, const QString& kind, std::function<void()> setPreparerAndFirm,
                   std::function<void(const QString& pageID)> printAuthorization, const QString& focus)
{
    // The fields are joined by carriage returns. Transmitting form "X" with SSN s and EIN e gives
    // "Y\rX\rs\re".
    QString text = (transmitting ? u"Y"_s : u"N"_s) + u'\r' + form + u'\r' + preparerSSN + u'\r' + ein;
    // The kind is added as a fifth field only when it is set and differs from the form. Kind "X"
    // with form "X" adds nothing.
    if (!kind.isEmpty() && kind != form)
        text += u'\r' + kind;
    auto params = std::make_unique<TEFileParamFreeMe>(text, std::move(setPreparerAndFirm),
                                                      std::move(printAuthorization));
    params->FocusControl = focus;
    // Any answer other than mrOk counts as not confirmed.
    return ShowRegisteredDialog(GetEfileSetupDlgClassName(), std::move(params), owner) == mrOk;
}

bool BuildEFileXml(TxmlMEFReturn& xml, IMEFEFileInfo* info, const std::function<bool()>& offerPayment,
                   const std::function<void()>& beforeWrite)
{
    // This is evaluated again after the payment dialog. Without DmCommon it is always false.
    const auto needsPayment = [] { return DmCommon && DmCommon->NeedsPayment(false); };
    // The need is taken before the payment is offered, so that a change the payment dialog makes
    // can be detected.
    const bool neededPayment = needsPayment();
    // True from CheckForErrors means errors were found, so the build stops before the preparer is
    // asked anything.
    if (xml.CheckForErrors())
        return false;
    if (offerPayment && !offerPayment())
        return false;
    if (info && !info->ConfirmTransmission())
        return false;
    // The payment dialog added or dropped the withdrawal, so the list is made anew before anything
    // is written.
    if (needsPayment() != neededPayment)
        xml.RegenList();
    if (beforeWrite)
        beforeWrite();
    // The file is written only after every gate above has passed.
    xml.GenFile(u"xml"_s);
    return true;
}

void UpdateEFileMenu(QAction* launchEI, QAction* webService, const std::function<void()>& setItems)
{
    QMenuBar* mainMenu = TaxApi ? TaxApi->MainControls().MainMenu : nullptr;
    // Updates are turned off only if they were on. A caller that had already turned them off keeps
    // them off after this returns.
    const bool updating = mainMenu && mainMenu->updatesEnabled();
    if (updating)
        mainMenu->setUpdatesEnabled(false);
    // The guard restores updates even when setItems throws.
    const auto endUpdate = qScopeGuard([mainMenu, updating] {
        if (updating)
            mainMenu->setUpdatesEnabled(true);
    });
    if (setItems)
        setItems();
    if (launchEI)
        launchEI->setVisible(wsInfo().GetLaunchEI());
    if (webService)
        webService->setVisible(wsInfo().GetLaunchWebservice());
}

void LaunchWebService(QWidget* owner, bool readAnew)
{
    // The season is read when it is out of date or when readAnew asks. The main file is read only
    // on readAnew.
    if (TDmWebSrv::SeasonOutOfDate() || readAnew)
        TDmWebSrv::InitSeason();
    if (readAnew)
        TDmWebSrv::ReadMainFile();
    ShowWebServiceDlg(owner);
}

bool EFileYearAccepted()
{
    if (!TaxApi)
        return false;
    // Example: with processing year 2024, return years 2021 and later pass, and 2020 fails.
    return TaxApi->GetReturnYear().GetAsInt() >= TaxApi->GetProcessingYear().GetAsInt() - 3;
}

bool TransmitEFile(const TEFileTransmission& t)
{
    // Missing modules end the transmission quietly, without a message.
    if (!t.DataModule || !TaxApi)
        return false;
    if (t.YearTest && !EFileYearAccepted()) {
        MessageDlg(u"IRS only accepts efile returns for the current year and 2 prior years"_s, TMsgDlgType::mtError,
                   mbOK);
        return false;
    }
    TaxApi->MakeExit();
    if (t.Ready && !t.Ready())
        return false;
    if (t.Before && !t.Before())
        return false;
    // A return that cannot go says so before the preparer answers anything
    // for its transmission.
    if (t.Checked) {
        const std::unique_ptr<TxmlReturn> checked = t.Checked();
        if (checked && checked->StoppedBeforeAsking())
            return false;
    }
    // When no SettingsDialog is supplied, an empty callable is passed so the callee always
    // receives something it can call.
    wsInfo().SetupWebserviceForNewProcessingYear(t.SettingsDialog ? t.SettingsDialog : std::function<void()>([] {}));

    TMEFEFileInfo info(t.DataModule, t.Code);
    SetupEFileInfo(&info);
    // A set Kind overrides the one SetupEFileInfo gave.
    if (!t.Kind.isEmpty())
        info.SetKind(t.Kind);
    if (t.PrepareInfo)
        t.PrepareInfo(info);

    std::unique_ptr<TPrepAndERO> firm;
    QString originator = FirmsOwnEFIN();
    // With nobody signed in, an empty TPrepAndERO stands in, and the originator becomes its EFIN.
    const auto readFirm = [&] {
        firm = TPrepAndERO::FromSignedIn();
        if (!firm)
            firm = std::make_unique<TPrepAndERO>();
        originator = firm->EFIN;
        SetCurrentPrepAndERO(firm.get());
    };
    if (t.Firm == TEFileTransmission::TFirm::Transmits)
        readFirm();
    // For Originates and Host the firm is null, so this clears any current preparer. For Transmits
    // it sets the same record again.
    SetCurrentPrepAndERO(firm.get());
    // Cleared on every exit, including the throws below.
    const auto dropFirm = qScopeGuard([] { SetCurrentPrepAndERO(nullptr); });

    if (t.Setup && !t.Setup())
        return false;
    // The set-up may have taken the firm's EFIN or PIN just now: the return
    // is checked and sent with what the firm's record holds after it.
    info.SetEFIN(FirmsOwnEFIN());
    // The firm is re-read to pick up what the set-up changed. Originates takes the firm record's
    // EFIN as it is now. Host keeps the EFIN read before the set-up.
    if (firm) {
        readFirm();
    } else if (t.Firm == TEFileTransmission::TFirm::Originates) {
        originator = FirmsOwnEFIN();
    }
    // A missing Build counts as a stop.
    if (!t.Build || !t.Build(&info))
        return false;

    TxmlMEFSubmission submission(u"IRSSubmissionManifest"_s, &info);
    submission.SetOriginator(originator);
    const QString outbox = wsInfo().OutboxFolder();
    if (!outbox.isEmpty())
        submission.SetOutbox(outbox);
    // The program's PDFs come first, then the attachments the information made.
    QStringList attachments = t.Attachments.isEmpty() ? QStringList() : GetPDFAttachmentNames(t.Attachments);
    attachments << info.MadeAttachments();
    submission.SetAttachmentNames(attachments);
    submission.CreateSubmissionFile();
    const auto recordAndSave = [&t](const TTransmissionRecord& record) {
        WriteTransmission(t.RecordKind, record);
        if (t.Save)
            t.Save();
    };
    // The record is filled either by TransmitFile or, on a failure after the package exists, by
    // hand below.
    TTransmissionRecord record;
    try {
        // Tells the preparer where the package is and that it is prepared,
        // not yet accepted.
        record = submission.TransmitFile();
    } catch (const Exception&) {
        // A package that reached the outbox may be sent: the return keeps
        // its record even when the outbox's own list could not take it.
        if (submission.PackageFile().isEmpty() || !t.Record)
            throw;
        // The fallback record is built from the submission and the information, with the status
        // Prepared.
        record.SubmissionId = submission.SubmissionId();
        record.ReturnType = info.SubmissionType();
        record.Time = QDateTime::currentDateTime();
        record.Status = TTransmissionHistory::Prepared();
        record.Package = QFileInfo(submission.PackageFile()).fileName();
        record.TIN = info.TIN();
        record.TaxYear = info.TaxYear();
        // What the return keeps of its submission goes with the record: the
        // package may be sent under this id.
        if (t.AfterTransmit)
            t.AfterTransmit(record.SubmissionId);
        recordAndSave(record);
        // The original exception still propagates after the record is saved.
        throw;
    }
    // With Record off, reaching the outbox is success, and nothing is written.
    if (!t.Record)
        return true;
    // AfterTransmit runs before WriteTransmission, in the same order as the failure path.
    if (t.AfterTransmit)
        t.AfterTransmit(record.SubmissionId);
    recordAndSave(record);
    return true;
}
