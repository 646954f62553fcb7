/*
 * Sets up a test client for the module. It points the global ClZip at its own archive object, and
 * makes the federal forms only when none exist. It adds a client to the host test bed as the
 * temporary client file. The destructor undoes these steps in reverse, freeing only forms it made
 * and restoring the previous ClZip. StoreRegister saves a filled register into a staging folder
 * and zips it into the client's archive.
 */
#include "modules/depreciation/module/ZazClient_fixture.h"

#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "modules/depreciation/engine/DmDCalc.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

TZazClientBed::TZazClientBed()
    : FPreviousZip(ClZip)
{
    // FPreviousZip already holds the old pointer, so the destructor can restore it.
    ClZip = &Zip;
    if (!dm4562) {
        CreateFederalForms();
        FMadeFederalForms = true;
    }
    ClientFile = Bed.AddClient(u"FOODBANK"_s, u"Riverside Community Food Bank"_s, u'E');
    Bed.Api().SetTempClFile(ClientFile);
}

TZazClientBed::~TZazClientBed()
{
    Bed.DestroyApi();
    if (FMadeFederalForms)
        FreeFederalForms();
    ClZip = FPreviousZip;
}

// The directory is dropped, so the entry name matches what StoreRegister zips.
QString TZazClientBed::DataEntry() const { return QFileInfo(ClientFile).fileName() + u"24D"_s; }

QByteArray TZazClientBed::ArchiveBytes() const
{
    QFile file(Archive());
    // An archive that cannot be opened, for example one not written yet, reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray TZazClientBed::Entry(const QString& name) const
{
    TClientZipFile zip(Archive());
    return zip.ReadEntry(name);
}

QString TZazClientBed::Messages() const
{
    QStringList texts;
    for (const TAppTestBed::TMessage& m : Bed.Messages)
        texts << m.Text;
    return texts.join(u'\n');
}

void TZazClientBed::StoreRegister(const std::function<void(TDmDClc&)>& fill)
{
    // The staging folder and the saved file are removed when this returns, after zipping.
    QTemporaryDir staging;
    const QString path = staging.filePath(DataEntry());
    {
        TDmDClc d;
        d.CalcLayer->SetClientType(u"E"_s);
        d.CalcLayer->SetClientName(u"Riverside Community Food Bank"_s);
        d.ceActReturn->SetText(u"Y"_s);
        // The routine runs after the client defaults, so it can override them before the save.
        fill(d);
        d.dfZaz->SetEncryptionType(2024, true);
        d.CalcLayer->SaveFile(d.dfZaz, path);
    }
    TClientZipFile zip(Archive());
    zip.AddFileToProcess(path);
    zip.Zip();
}
