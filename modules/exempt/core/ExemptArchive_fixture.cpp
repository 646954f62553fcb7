#include "modules/exempt/core/ExemptArchive_fixture.h"

#include "modules/exempt/core/DmNCalc.h"

#include "host/app/PrmFile.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

QStringList TLetterApi::GetRtfFilesToUnzip(int program) const
{
    AskedPrograms << program;
    return ToUnzip;
}

TLetterApi::TRtfFilesToZip TLetterApi::GetRtfFilesToZip(int program, const QStringList&) const
{
    AskedPrograms << program;
    return ToZip;
}

TExemptBed::TExemptBed() : FOldDataDir(qgetenv("PARVEN_DATA_DIR")), FHadDataDir(qEnvironmentVariableIsSet("PARVEN_DATA_DIR"))
{
    // The program's temporary folder lives in its data folder: this one's.
    qputenv("PARVEN_DATA_DIR", Dir.path().toUtf8());
    ClZip = &Zip;
    Api.SetTempClFile(Dir.filePath(u"ACMEFOUN"_s));
    Api.PrmFile()->ClientType = u'E';
    Api.PrmFile()->Name = u"Acme Foundation"_s;
}

TExemptBed::~TExemptBed()
{
    ClZip = nullptr;
    if (FHadDataDir)
        qputenv("PARVEN_DATA_DIR", FOldDataDir);
    else
        qunsetenv("PARVEN_DATA_DIR");
}

QString TExemptBed::DataFile() const { return Dir.filePath(u"ACMEFOUN24N"_s); }
QString TExemptBed::ArchiveFile() const { return Dir.filePath(u"ACMEFOUN24Z"_s); }
QString TExemptBed::Loose() const { return Api.TempFolder() + u"/ACMEFOUN24N"_s; }
QString TExemptBed::Path(const QString& name) const { return Dir.filePath(name); }

void TExemptBed::Store(const QStringList& files)
{
    TClientZipFile zip(ArchiveFile());
    for (const QString& file : files)
        zip.AddFileToProcess(file);
    zip.Zip();
}

QByteArray TExemptBed::Entry(const QString& name)
{
    TClientZipFile zip(ArchiveFile());
    return zip.ReadEntry(name);
}

QJsonObject TExemptBed::DataEntry() { return QJsonDocument::fromJson(Entry(u"ACMEFOUN24N"_s)).object(); }

void TExemptBed::SaveAndReopen(std::unique_ptr<TDmNClc>& n)
{
    n->SaveF(DataFile(), -1);
    n.reset();
    n = std::make_unique<TDmNClc>();
    n->LoadF(DataFile());
}
