#pragma once
// The submission of a return: its IRS submission manifest and the package
// the IRS takes, a zip of
//
//   manifest/manifest.xml     the IRSSubmissionManifest
//   xml/submission.xml        the return as GenFile wrote it
//   attachment/<name>         the binary attachments, when there are any
//
// named by its submission id: the EFIN, the year and day of the year, and
// seven lower-case letters or digits (20 characters). With no connection to
// the IRS here, TransmitFile puts the package in the firm's outbox, records
// it in the outbox's transmission history and reports it as prepared: only
// the IRS's acknowledgement can say it was accepted.
//
//   TxmlMEFSubmission submission(u"IRSSubmissionManifest"_s, info);
//   submission.CreateSubmissionFile();
//   submission.TransmitFile();

#include "host/app/efile/XmlBase.h"
#include "host/webservice/WsTransmissionHistory.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class IMEFEFileInfo;

// What a manifest says of its submission.
struct TSubmissionFacts {
    QString EFIN;
    QString TIN;
    QString SubmissionType;
    int TaxYear = 0;
    QDate TaxPeriodBegin;
    QDate TaxPeriodEnd;
};

class TxmlIRSSubmission : public TxmlBaseClass {
public:
    explicit TxmlIRSSubmission(QString xmlTag);
    ~TxmlIRSSubmission() override;

    const QString& XmlTag() const { return FXmlTag; }

    // The return's XML file.
    void SetReturnXmlFile(const QString& path) { FReturnXmlFile = path; }
    virtual QString ReturnXmlFile() const { return FReturnXmlFile; }
    // Files to carry as binary attachments.
    void SetAttachmentNames(const QStringList& paths) { FAttachments = paths; }
    // The folder the package goes to: the one set, else "outbox" in the
    // host's data folder.
    void SetOutbox(const QString& folder) { FOutbox = folder; }
    QString Outbox() const;

    // Makes the manifest and the package. Raises Exception, saying what is
    // wrong, for a return file that is missing or no XML, facts the manifest
    // cannot be made of (an EFIN of other than 6 digits, a TIN of other than
    // 9, an unknown submission type) or an attachment that cannot be read.
    virtual void CreateSubmissionFile();
    // Puts the package into the outbox, records it as prepared and tells the
    // preparer so; answers the record. Makes the package first when
    // CreateSubmissionFile was not called. A package of the same id already
    // in the outbox is never overwritten.
    TTransmissionRecord TransmitFile();

    const QString& SubmissionId() const { return FSubmissionId; }
    const QByteArray& ManifestXml() const { return FManifest; }
    const QByteArray& PackageBytes() const { return FPackage; }
    // The package's path in the outbox once transmitted.
    const QString& PackageFile() const { return FPackageFile; }

    // A new id for the EFIN and day; `taken` tells ids already used.
    static QString NewSubmissionId(const QString& efin, const QDate& day,
                                   const std::function<bool(const QString&)>& taken = {});
    static bool ValidSubmissionId(const QString& id);

protected:
    virtual TSubmissionFacts Facts(const QByteArray& returnXml) const = 0;
    // Writes the manifest with the helpers; the writer is ready.
    virtual void GenManifest(const TSubmissionFacts& facts) = 0;
    const TSubmissionFacts& SubmissionFacts() const { return FFacts; }

private:
    QString FXmlTag;
    QString FReturnXmlFile;
    QStringList FAttachments;
    QString FOutbox;
    TSubmissionFacts FFacts;
    QString FSubmissionId;
    QByteArray FManifest;
    QByteArray FPackage;
    QString FPackageFile;
};

// The IRS submission manifest of a return built through an e-file
// information. Its facts come from the return's header, where the IRS reads
// them too, and from the e-file information where the header is silent.
class TxmlMEFSubmission : public TxmlIRSSubmission {
public:
    TxmlMEFSubmission(const QString& xmlTag, IMEFEFileInfo* info);

    // The originator's EFIN of the firm record, used when neither the return
    // nor the e-file information gives one.
    void SetOriginator(const QString& efin) { FOriginator = efin; }
    QString ReturnXmlFile() const override;
    void CreateSubmissionFile() override;

protected:
    TSubmissionFacts Facts(const QByteArray& returnXml) const override;
    void GenManifest(const TSubmissionFacts& facts) override;

private:
    IMEFEFileInfo* FInfo;
    QString FOriginator;
};
