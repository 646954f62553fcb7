#pragma once
// The e-file returns of the exempt-organization module, one class per return
// kind: each chooses its IRS schema version, lists its sections in order,
// adds the return-level checks and names the jumper from an error to its
// page. The module menu creates them with ("Return", DmNClc), checks
// (CheckForErrors: true stops), writes (GenFile("xml")) or only checks
// (Diagnostics), and frees them. The 990-T return comes with the 990-T
// module.

#include "host/webservice/WsMEFReturn.h"
#include "host/webservice/WsPayment.h"

#include <QString>
#include <QStringList>

class IMEFEFileInfo;
class TDmNClc;

// The schema version of a return kind ("990", "990EZ", "990N", "990T",
// "8868") for a return year: "5.0" of 2024v5.0. Raises Exception "No schema
// version for " and the four-digit year for a year the table does not hold
// for that kind (2019, 2025; the 990-N of 2024).
QString SchemaVersionFor(const QString& kind, int year);

// The extension type of an 8868 row as the IRS codes it, two digits: the
// return's name as the 8868 page keeps it ("Form 990/Form 990-EZ" gives
// "01") or a code ("1" gives "01"); "" when the row holds none.
QString TwoDigitExtensionType(const QString& extType);

class T990BaseReturn : public TxmlMEFReturn {
public:
    using TxmlMEFReturn::TxmlMEFReturn;
    std::unique_ptr<TFormJumperBase> CreateFormJumper() override;
    void GenReturn() override;
    bool ErrorInGenInfo() override;
    // The e-file set-up's checks (skipped for a diagnostics run).
    bool ErrorInReturnHeader();
    // "990", "990EZ", "990N" or "990T".
    virtual QString ReturnKind() const = 0;

    // What the last GenFormList listed, in order, whether each section was
    // kept or not: the tags, and the supporting calls as
    // "Gen970SupportingXML(990)".
    const QStringList& ListedSections() const { return FListed; }

protected:
    TDmNClc* Nclc() const;
    QStringList FListed;
};

class T990xmlReturn : public T990BaseReturn {
public:
    using T990BaseReturn::T990BaseReturn;
    void GenFormList() override;
    void GenerateErrorsAndWarnings() override;
    QString ReturnKind() const override { return QStringLiteral("990"); }
};

class T990EZxmlReturn : public T990BaseReturn {
public:
    using T990BaseReturn::T990BaseReturn;
    void GenFormList() override;
    QString ReturnKind() const override { return QStringLiteral("990EZ"); }
};

class T990NxmlReturn : public T990BaseReturn {
public:
    using T990BaseReturn::T990BaseReturn;
    void GenFormList() override;
    QString ReturnKind() const override { return QStringLiteral("990N"); }
};

class T8868xmlReturn : public TxmlMEFReturn {
public:
    using TxmlMEFReturn::TxmlMEFReturn;
    std::unique_ptr<TFormJumperBase> CreateFormJumper() override;
    void GenReturn() override;
    void GenFormList() override;
    bool ErrorInGenInfo() override;
    bool ErrorInReturnHeader();
    // The e-file information the menu hands over; setting it also sets the
    // return's own (TxmlMEFReturn::SetEFileInfo).
    void SetEFileInfo(IMEFEFileInfo* info);
    IMEFEFileInfo* EFileInfo = nullptr;

    // As T990BaseReturn::ListedSections.
    const QStringList& ListedSections() const { return FListed; }
    // The two-digit type of the current program's extension row; "" when
    // the row is not there.
    QString ExtensionType() const;

private:
    QStringList FListed;
};

// The direct-debit payment request of a 990-T return or an extension: the
// host's payment record filled for the return (kind "Return") or the 8868
// row of the program (kind "Extension").
class TBankInfo : public TBankInformation {
public:
    TBankInfo(const QString& kind, const QString& whichReturn, ICalcElement* balanceDue);
};
