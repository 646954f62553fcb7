#pragma once
// A client's permanent file: who the client is, kept beside the client's
// archives as "<client file>.prm" (INI). The manager creates it; the returns
// read it. The file has one section, "Client"; keys this build does not
// know are kept when it is saved again.

#include <QChar>
#include <QString>
#include <QStringList>

class TPrmFile {
public:
    // The client file: folder and base name ("/data/clients/ACMEFOUN").
    QString ClientFile;
    QString Name;
    QString Name2;
    QString Address;
    QString City;
    QString State;
    QString Zip;
    QString SSNorFEIN;
    QString Phone;
    // Where the returns are e-mailed, and how letters address the client
    // ("Ms. Jane Doe", "Jane").
    QString EMail;
    QString Addressee;
    QString SalutationName;
    QChar ClientType;    // 'E', 'C', 'S', 'I', 'P', 'F'
    int FYEndMonth = 12;

    QString GetSSNorFEIN() const { return SSNorFEIN; }
    QString GetPhone() const { return Phone; }
    int GetFYEmo() const { return FYEndMonth; }
    QString GetTpFullName() const;
    QString Path() const { return ClientFile + QStringLiteral(".prm"); }

    // Raises EMissingFile when there is none, EBadDataFile when it is not one.
    void Load(const QString& clientFile);
    // Written atomically.
    void Save() const;
    // The client files of every permanent file in a folder, sorted.
    static QStringList ClientFiles(const QString& folder);

    // The client types a permanent file may hold, and their names
    // ("Exempt Organization" ...); "" for any other letter.
    static QString ClientTypes() { return QStringLiteral("ECSIPF"); }
    static QString ClientTypeName(QChar clientType);
};
