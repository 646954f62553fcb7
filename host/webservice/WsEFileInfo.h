#pragma once
// The e-file information of one transmit command: which return is filed
// (the module's return type code), for whom and by which originator, where
// its XML file was written and which submission carries it. The module menu
// creates it for its data module before the build and frees it after the
// transmission; while it lives it is the current one, so that the return
// written and the submission built find the same information.

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class TControlledDataModule;

class IMEFEFileInfo {
public:
    virtual ~IMEFEFileInfo() = default;

    virtual int ReturnTypeCode() const = 0;
    // The IRS submission type: "990", "990EZ", "990N", "990T", "8868",
    // "1120" or "7004".
    virtual QString SubmissionType() const = 0;
    // The menu names the kind where the code covers two ("990EZ" of code
    // 23); raises Exception for a kind no return is filed as.
    virtual void SetKind(const QString& kind) = 0;
    virtual TControlledDataModule* DataModule() const = 0;

    // What the e-file set-up gives; the return's header says the same.
    virtual QString EFIN() const = 0;
    virtual QString TIN() const = 0;
    virtual int TaxYear() const = 0;
    virtual QDate TaxPeriodBegin() const = 0;
    virtual QDate TaxPeriodEnd() const = 0;

    virtual QString ReturnXmlFile() const = 0;
    virtual void SetReturnXmlFile(const QString& path) = 0;
    virtual QString SubmissionId() const = 0;
    virtual void SetSubmissionId(const QString& id) = 0;
    // The PDFs the return's data names beyond the preparer's attachment
    // list (those the program made for the return, full paths): the
    // submission package carries them with the preparer's.
    virtual QStringList MadeAttachments() const = 0;
    virtual void SetMadeAttachments(const QStringList& paths) = 0;

    // The preparer's go-ahead before the return is written; false stops.
    virtual bool ConfirmTransmission() = 0;
};

class TMEFEFileInfo : public IMEFEFileInfo {
public:
    // Return type codes: 18 Form 1120, 20 Form 7004, 23 Form 990 (or 990-EZ),
    // 24 Form 990-N, 25 Form 990-T, 26 Form 8868. Another code raises
    // Exception.
    TMEFEFileInfo(TControlledDataModule* dataModule, int returnTypeCode);
    ~TMEFEFileInfo() override;
    TMEFEFileInfo(const TMEFEFileInfo&) = delete;
    TMEFEFileInfo& operator=(const TMEFEFileInfo&) = delete;

    static QString SubmissionTypeOf(int returnTypeCode);
    // The submission types this program files.
    static bool KnownSubmissionType(const QString& type);

    int ReturnTypeCode() const override { return FCode; }
    QString SubmissionType() const override { return FType; }
    void SetKind(const QString& kind) override;
    TControlledDataModule* DataModule() const override { return FDataModule; }

    QString EFIN() const override { return FEFIN; }
    void SetEFIN(const QString& efin) { FEFIN = efin.trimmed(); }
    QString TIN() const override { return FTIN; }
    void SetTIN(const QString& tin) { FTIN = tin.trimmed(); }
    // The host's return year unless one is set.
    int TaxYear() const override;
    void SetTaxYear(int year) { FTaxYear = year; }
    QDate TaxPeriodBegin() const override { return FBegin; }
    QDate TaxPeriodEnd() const override { return FEnd; }
    void SetTaxPeriod(const QDate& begin, const QDate& end)
    {
        FBegin = begin;
        FEnd = end;
    }

    QString ReturnXmlFile() const override { return FXmlFile; }
    void SetReturnXmlFile(const QString& path) override { FXmlFile = path; }
    QString SubmissionId() const override { return FSubmissionId; }
    void SetSubmissionId(const QString& id) override { FSubmissionId = id; }
    QStringList MadeAttachments() const override { return FMadeAttachments; }
    void SetMadeAttachments(const QStringList& paths) override { FMadeAttachments = paths; }

    // Asks through OnConfirm when set, else through the host's question.
    bool ConfirmTransmission() override;
    std::function<bool(const QString& question)> OnConfirm;

private:
    TControlledDataModule* FDataModule;
    int FCode;
    QString FType;
    QString FEFIN;
    QString FTIN;
    int FTaxYear = 0;
    QDate FBegin;
    QDate FEnd;
    QString FXmlFile;
    QString FSubmissionId;
    QStringList FMadeAttachments;
};

// The e-file information of the transmit command under way, none between
// commands.
IMEFEFileInfo* CurrentEFileInfo();
