#pragma once
// The preparer and firm record the returns print in the paid-preparer block,
// kept in the preparers' settings file under the preparer's code. The same
// file holds sections that are no preparer's (settings of the modules); a
// preparer's section is the one with the key "PreparerName".

#include <QString>
#include <QStringList>

#include <memory>

class TFirmInfo {
public:
    QString Code;          // the preparer's code (the settings file's section)
    QString PreparerName;
    QString SSN;
    QString PTIN;
    bool SelfEmployed = false;
    bool PrintPreparer = true;
    QString FirmName;
    QString AltFirmName;
    bool UseAltFirmName = false;
    QString EIN;
    QString Address;
    QString City;
    QString State;
    QString Zip;
    QString Phone;         // the preparer's telephone
    // The firm's telephone when it is not the preparer's own.
    QString FirmPhone;
    // The signature block: the print date beside the preparer's signature,
    // and the preparer's name printed as the signature itself (a preparer
    // who signs by hand leaves it off). Records written before these were
    // kept read as date on, name off.
    bool PrintDate = true;
    bool PrintNameAsSignature = false;
    // The family the preparer's signature prints in; "" the default one.
    QString SigFont;
    // The sign-in password's salted hash (HashPassword), never the password
    // itself; empty: none asked at sign-in.
    QString PasswordHash;

    // The telephone the firm prints under: its own, else the preparer's.
    QString GetFirmPhone() const;

    // "City, ST 12345".
    QString GetCityLine() const;

    // The family the signature prints in: the chosen one when this machine
    // has it (a record moved from another machine may name one it lacks),
    // else DefaultSignatureFamily.
    QString SignatureFamily() const;
    // A handwriting family this machine has, else a serif one (never the
    // values' Courier); "Script" without a GUI, for the font matching.
    static QString DefaultSignatureFamily();
    // The family as this machine lists it ("Z003" may be "Z003 [URW]"); ""
    // when it has none of that name.
    static QString InstalledFamily(const QString& family);

    bool HasPassword() const { return !PasswordHash.isEmpty(); }
    bool CheckPassword(const QString& password) const;
    // A new sign-in password (a new salt with it); "" asks none.
    void SetPassword(const QString& password);

    // Raises EMissingFile when the file has no preparer of that code. Keys of
    // the section this record does not hold ("StateSetting") are kept by Save.
    // A password an earlier version kept in the clear is replaced in the
    // file by its hash as it is read.
    void Load(const QString& iniFile, const QString& code);
    void Save(const QString& iniFile) const;
    // A code a new preparer may take: 1 to 10 letters and digits; "" when it
    // may, else why not.
    static QString CheckNewCode(const QString& iniFile, const QString& code);
    // The preparer whose PTIN this is, none when no preparer has it.
    static std::unique_ptr<TFirmInfo> LookupPTIN(const QString& iniFile, const QString& ptin);
    // The preparer codes of a settings file, sorted.
    static QStringList Codes(const QString& iniFile);
};
