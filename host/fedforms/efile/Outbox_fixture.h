#pragma once
// A scratch outbox for a transmission test: while it lives the web-service
// settings send there (confirmed for the processing year given, so no
// settings question comes first) and the sender's address is a
// documentation address; both come back after. The packages it receives
// are read as the IRS reads them.

#include "host/fedforms/efile/FedEFile.h"
#include "host/webservice/WsSettings.h"

#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

class TScratchOutbox {
    // First: the folder is made in it.
    QTemporaryDir FDir;

public:
    explicit TScratchOutbox(int processingYear)
        : Folder(FDir.filePath(QStringLiteral("outbox"))), FSaved(wsInfo())
    {
        wsInfo().Outbox = Folder;
        wsInfo().ProcessingYear = processingYear;
        FOldIP = SetExternalIPAddressSource([] { return QStringLiteral("192.0.2.10"); });
    }
    ~TScratchOutbox()
    {
        SetExternalIPAddressSource(std::move(FOldIP));
        wsInfo() = FSaved;
    }
    TScratchOutbox(const TScratchOutbox&) = delete;
    TScratchOutbox& operator=(const TScratchOutbox&) = delete;

    // The packages' file names.
    QStringList Packages() const
    {
        return QDir(Folder).entryList({QStringLiteral("*.zip")}, QDir::Files);
    }
    QString Path(const QString& package) const { return QDir(Folder).filePath(package); }
    // What `unzip -t` says of a package that fails it, "" when it passes.
    QString UnzipProblem(const QString& package) const
    {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), Path(package)});
        if (!unzip.waitForFinished(30000))
            return QStringLiteral("unzip did not finish");
        return unzip.exitCode() == 0 ? QString() : QString::fromLocal8Bit(unzip.readAllStandardOutput());
    }
    // The return's XML the package carries.
    QByteArray ReturnXml(const QString& package) const
    {
        QProcess extract;
        extract.start(QStringLiteral("unzip"), {QStringLiteral("-p"), Path(package), QStringLiteral("xml/submission.xml")});
        extract.waitForFinished(30000);
        return extract.readAllStandardOutput();
    }

    const QString Folder;

private:
    TWebServiceInfo FSaved;
    TIPAddressSource FOldIP;
};
