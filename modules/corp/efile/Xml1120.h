#pragma once
// The corporation's e-file return (Form 1120): the IRS schema version by
// return year, the return's sections in the schema's order, and the
// return-level checks that must pass before the file is written. The module
// menu creates the return with ("Return", DmCClc) together with the payment
// record (Rastin::TBankInfo), checks (CheckForErrors: true stops), writes
// (GenFile("xml")) or only checks (Diagnostics), and frees both.

#include "host/webservice/WsMEFReturn.h"
#include "host/webservice/WsPayment.h"

#include <QSet>
#include <QString>
#include <QStringList>

class ICalcElement;
class TDmCClc;

// The schema version ("5.0" of "2024v5.0") of the Form 1120 for a return
// year. Raises Exception "No schemaversion for " and the four-digit year for
// a year the table does not hold.
QString Form1120SchemaVersion(int year);

// The documents the return's e-file sends as the return stands, by tag
// ("IRS1120ScheduleD"): each section's own test of whether it has figures
// to file. The print takes every form of them too.
QSet<QString> Form1120DocumentsSent();

class T1120xmlReturn : public TxmlMEFReturn {
public:
    T1120xmlReturn(const QString& xmlTag, TControlledDataModule* dataObject);

    bool SupersededReturn() const { return FSupersededReturn; }
    void SetSupersededReturn(bool value);

    std::unique_ptr<TFormJumperBase> CreateFormJumper() override;
    void GenerateErrorsAndWarnings() override;
    void GenReturn() override;
    void GenFormList() override;
    bool ErrorInGenInfo() override;
    // The header is written once the return lists it; until its writer is
    // in the program the return goes without one.
    void GenReturnHeader() override;

    // The PDF of the return's main pages, made for the transmission: the
    // list made after it is set carries it as a binary attachment, and the
    // file written tells the e-file information to put it in the package.
    void SetMainPagesPDF(const QString& path) { FMainPagesPDF = path; }
    static QString MainPagesDescription();
    QString GenFile(const QString& kind) override;

    // What the last GenFormList listed, in order, kept or not: the tags,
    // and the supporting calls as "Gen970SupportingXML(1120)".
    const QStringList& ListedSections() const { return FListed; }

private:
    TDmCClc* Cclc() const;
    bool FSupersededReturn = false;
    QString FMainPagesPDF;
    QStringList FListed;
};

namespace Rastin {

// The direct-debit payment request of a Form 1120: the host's payment
// record filled for the return, paying the balance due.
class TBankInfo : public TBankInformation {
public:
    // `kind` is always "Return"; balanceDue is DmCClc's cePg1TaxDue.
    TBankInfo(const QString& kind, ICalcElement* balanceDue);
};

}  // namespace Rastin
