#pragma once
// A food bank's client folder for the depreciation module's tests and
// benchmarks: its permanent file and client archive, the host's application
// object and federal forms; the module is loaded by the host from the
// build's lib folder, as the program loads it.

#include "host/app/AppTestBed_fixture.h"
#include "host/runtime/archive/ClientZipFile.h"

#include <QByteArray>
#include <QString>

#include <functional>

class TDmDClc;

class TZazClientBed {
public:
    TZazClientBed();
    ~TZazClientBed();
    TZazClientBed(const TZazClientBed&) = delete;
    TZazClientBed& operator=(const TZazClientBed&) = delete;

    TAppTestBed Bed;
    TClientZipFile Zip;
    QString ClientFile;

    QString Archive() const { return ClientFile + QStringLiteral("24Z"); }
    QString DataEntry() const;
    QString BridgeFile() const { return ClientFile + QStringLiteral("24B"); }
    QByteArray ArchiveBytes() const;
    QByteArray Entry(const QString& name) const;
    // Every message the host was asked to show, one a line.
    QString Messages() const;

    // Stores the register the routine fills as the client's depreciation
    // data file of tax year 2024, as the module would have saved it.
    void StoreRegister(const std::function<void(TDmDClc&)>& fill);

private:
    TClientZipFile* FPreviousZip;
    bool FMadeFederalForms = false;
};
