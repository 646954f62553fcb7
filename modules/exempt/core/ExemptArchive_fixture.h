#pragma once
// One client, "ACMEFOUN", whose 990 data file ACMEFOUN24N lives in the client
// archive ACMEFOUN24Z, as the host keeps it: for saving a return and opening
// it again through the real archive.

#include "host/app/TaxInterface.h"
#include "host/runtime/archive/ClientZipFile.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class TDmNClc;

// The application object with letters of its own: the host keeps none yet.
class TLetterApi final : public TTaxInterface {
public:
    QStringList ToUnzip;
    TRtfFilesToZip ToZip;
    mutable QList<int> AskedPrograms;

    QStringList GetRtfFilesToUnzip(int program) const override;
    TRtfFilesToZip GetRtfFilesToZip(int program, const QStringList&) const override;
};

class TExemptBed {
public:
    TExemptBed();
    ~TExemptBed();

    QString DataFile() const;
    QString ArchiveFile() const;
    // The loose copy of the data file in the host's temporary folder.
    QString Loose() const;
    QString Path(const QString& name) const;

    // Puts files into the client archive as the host would have saved them.
    void Store(const QStringList& files);
    QByteArray Entry(const QString& name);
    QJsonObject DataEntry();

    // Saves the return into the archive, closes it and opens it again in a
    // new data module, as the preparer closing and reopening the client does.
    void SaveAndReopen(std::unique_ptr<TDmNClc>& n);

private:
    QByteArray FOldDataDir;
    bool FHadDataDir;

public:
    QTemporaryDir Dir;
    TLetterApi Api;
    TClientZipFile Zip;
};
