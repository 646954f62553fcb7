#pragma once
// The "ReturnHeader" section of every return of the exempt-organization
// module (990, 990-EZ, 990-N, 990-T and 8868): when and by whom the return is
// sent, the filer, its officer and the paid preparer, and the checks of the
// e-file set-up and the preparer behind them.
//
// The filer's identity, address and tax period are the federal forms'
// general information of the return (the menu fills it before a build); the
// officer, the signing officer and the dates are DmFed's e-file set-up; the
// preparer and the originator are the firm record of the transmission
// (CurrentPrepAndERO), else the host's own EFIN and PIN.

#include "host/app/efile/XmlForm.h"
#include "host/fedforms/efile/FedXmlHeader.h"

#include <QDate>
#include <QString>

class TDmNClc;
class TQoformInfo;

// The main data module of the section's return (DmNClc when the return was
// made over another module).
TDmNClc* ReturnNClc(const TxmForm* section);

// The filer as the federal forms' general information holds it; what it
// was not handed yet (identity, address or period) is the return's own.
using T990Filer = THeaderFiler;
T990Filer Read990Filer();

// ReturnID: "990", "990EZ", "990N", "990T" or "8868"; DemoType: the
// demographics page.
class Txml990Header : public TxmlReturnHeader {
public:
    void AddOtherFormLevelAttributes() override;
    bool CheckForErrors() override;
    void GenXML() override;
    // The preparer and originator checks; true when errors were found.
    bool ErrorInPreparer();

    // The sender's IP address the checks fetched; the writing reads it. It
    // outlives the section, since a return lists its sections anew between
    // its checks and its writing.
    static QString KeptIPAddress();
    static void SetKeptIPAddress(const QString& address);

protected:
    QString HeaderKind() const override { return QStringLiteral("990/8868"); }

private:
    int Year() const;
    bool Is990N() const { return ReturnID == QStringLiteral("990N"); }
    bool Is8868() const { return ReturnID == QStringLiteral("8868"); }
    bool Is8868From2023() const { return Is8868() && Year() >= 2023; }
    // The 990, 990-EZ and 990-T name a signing officer.
    bool HasSigningOfficer() const;
    // A "8453 Signature Document" attachment signs the return on paper.
    bool Has8453() const;
    // The EFIN test of the originator: missing entries and the length.
    void CheckEFIN(const QString& efin, const QString& pin);
    // The officer's and signing officer's names against their IRS types,
    // filed under the screen they are typed on.
    void CheckOfficerNames(const QString& screen);
    QString PreparationDate() const;
};
