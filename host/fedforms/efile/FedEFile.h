#pragma once
// What the federal forms keep of a return's e-filing, for every return
// module alike: the e-file set-up (DmFed's "EFILESIGN$": officer, PINs, the
// ERO's EFIN and PIN, dates), the firm that transmits (TPrepAndERO), the PDF
// files attached to the return (DmFed's "PDFFILES$"), the record of each
// submission made ("TRANSHISTORY$"), and the host's e-file services the
// writers call (software id, the sender's IP address).

#include "host/app/FirmInfo.h"
#include "host/fedforms/FirmEFile.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>

class IMEFEFileInfo;
struct TTransmissionRecord;
class QWidget;

// ---- the firm of a transmission

// The paid preparer and the electronic return originator of one transmission:
// the signed-in preparer's record with the firm's EFIN and PIN. A return
// filed by the organization itself (no paid preparer) says so.
class TPrepAndERO : public TFirmInfo {
public:
    QString EFIN;
    QString PIN;
    QString EMail;
    bool NoPaidPreparer = false;

    // The signed-in preparer (TaxApi's firm record) with the firm's EFIN and
    // PIN (FirmsOwnEFIN, FirmsOwnPIN). The e-mail is the sender's address
    // of the firm's e-mail settings. A preparer whose record does not print
    // the paid-preparer block files no return as paid preparer. None when
    // no preparer is signed in.
    static std::unique_ptr<TPrepAndERO> FromSignedIn();
    // The text a submission names its originator by: "EFIN<TAB>firm name".
    QString IdentifyingText() const;
};

// The firm record of the transmission under way (the module menu stores it
// for the command and clears it after), none between commands.
TPrepAndERO* CurrentPrepAndERO();
void SetCurrentPrepAndERO(TPrepAndERO* firm);

// ---- the e-file set-up dialog

// The set-up text a module hands the dialog, read: "Y" while a return is
// being transmitted ("N" from the set-up command), the form, the preparer's
// SSN, the filer's EIN and, where it differs from the form, the kind
// ("990EZ", "990N", "8868T" ...). Lines end in CR (CR LF and LF are read too).
struct TEFileSetupText {
    bool Transmitting = false;
    QString Form;
    QString PreparerSSN;
    QString EIN;
    QString Kind;  // as given; empty when none followed the EIN

    // Raises Exception for a text that names no form.
    static TEFileSetupText Parse(const QString& text);

    // The return the set-up is for: the kind, else the form.
    QString ReturnKind() const { return Kind.isEmpty() ? Form : Kind; }
    bool Is990N() const { return ReturnKind() == u"990N"; }
    bool Is8868() const { return Form.startsWith(u"8868") || ReturnKind().startsWith(u"8868"); }
    // The 990, 990-EZ and 990-T name a signing officer and answer whether
    // the IRS's record of the responsible party is current.
    bool IsReturnOf990Family() const;
    // The officer who signs: every return but the 990-N, which no one signs.
    bool HasOfficer() const { return !Is990N(); }
    // The officer's telephone and e-mail go with a return, not an extension.
    bool HasOfficerContact() const { return HasOfficer() && !Is8868(); }
    // The page the authorization (Form 8879) prints for: "990", "990EZ",
    // "990T", "8868", "8868T"; "8879" for a corporation's 1120.
    QString AuthorizationPageID() const;
};

// What a module hands the set-up dialog (ShowRegisteredDialog takes it):
// the set-up text ("Y"/"N" CR form CR preparer's SSN CR EIN [CR kind]) and
// the callbacks; the dialog owns and frees it.
class TEFileParamFreeMe : public QObject {
public:
    TEFileParamFreeMe(QString text, std::function<void()> setPreparerAndFirm,
                      std::function<void(const QString& pageID)> printAuthorization,
                      std::function<void()> spare1 = {}, std::function<void()> spare2 = {});
    QString Text;
    std::function<void()> SetPreparerAndFirm;
    // None for a return that has no authorization to print (the 990-N).
    std::function<void(const QString& pageID)> PrintAuthorization;
    std::function<void()> Spare1, Spare2;
    // The control focused when the dialog opens; none: its first.
    QString FocusControl;
};

// The registered class name of the e-file set-up dialog ("TFmDgEFileSetup").
QString GetEfileSetupDlgClassName();
// Registers the set-up and PDF attachment dialogs (CreateFederalForms' caller
// does, once).
void RegisterFedEFileDialogs();

// ---- the e-file information and the record of a transmission

// Tells the e-file information what the federal forms know of the return:
// the EFIN of the set-up (else the host's), the entity's EIN and its tax
// period (DmFed's general information).
void SetupEFileInfo(IMEFEFileInfo* info);
// Records a submission prepared for the IRS in "TRANSHISTORY$" (kind, date,
// submission id, package, status "Prepared", the digest of the data it was
// made from: EFileChanged.h); the caller saves the return.
// An empty kind records the submission type of the record. The row marks
// the return's data file as changed. A record without a submission id is
// no submission: Exception, and nothing is recorded.
void WriteTransmission(const QString& kind, const TTransmissionRecord& record);
// The state of the latest submission recorded of one of the kinds
// ("Prepared 12/01/2025"; "Prepared 12/01/2025, changed since" when the
// return changed after it), for the client list; empty before the first.
QString LatestSubmission(std::initializer_list<QStringView> kinds);

// ---- PDF attachments ("PDFFILES$": "Prog", "Description", "FileName")

// The programs' codes: "990" the 990 family, "990T", "8868".
// The descriptions a program's attachments are expected under (the IRS and
// the writers look for them): "8453 Signature Document", "Subordinates
// Included", "Subordinates Not Included" for "990"; "8453 Signature
// Document" for "990T"; none for "8868".
QStringList GetPredefinedAttachments(const QString& prog);
// The rows of a program's attachments, in table order (a row naming no
// file is none).
QList<int> PDFAttachmentRows(const QString& prog);
int BinaryAttachmentCount(const QString& prog);
// A program's attachment of that description (compared without regard to
// case and surrounding blanks).
bool HasPDFAttachment(const QString& prog, const QString& description);
// The attached files of the program the e-file information is for, full
// paths, in table order.
QStringList GetPDFAttachmentNames(const QString& prog);
// The attachment dialog for a program; true when the list was changed.
bool ShowPdfAttachments(QWidget* parent, const QString& prog);

// ---- host services of the writers

// The software identifier the IRS assigned this program for a return kind
// ("990" and the rest of the 990 family, "990EZ", "990N", "8868", "8868T";
// "1120", "7004";
// "990T"): eight digits. Raises Exception for a kind this program files none of.
QString SoftwareId(const QString& kind);
// The sender's external IP address. The source can be replaced (tests, a
// set-up without network); by default it asks the address service of the
// web-service settings (TWebServiceInfo::AddressService) and, when that
// does not answer, the preparer (the "Public IP Address" dialog). Raises
// Exception ("no internet connection") when the preparer cancels.
QString GetExternalIPAddress();
using TIPAddressSource = std::function<QString()>;
TIPAddressSource SetExternalIPAddressSource(TIPAddressSource source);
// The default source: asks the address service (a URL answering the
// caller's address as text) with a short timeout. An empty URL, no answer,
// an HTTP error or a reply that is no IP address raise Exception.
QString AskIPAddressService(const QString& url);
// The address an address service answered, in the form the IRS takes: an
// IPv4 address in dotted decimal, an IPv6 address as its eight groups in
// upper-case hex ("2001:db8::1" gives "2001:DB8:0:0:0:0:0:1"). A reply that
// is no address raises Exception.
QString ParseIPAddressReply(const QByteArray& reply);
