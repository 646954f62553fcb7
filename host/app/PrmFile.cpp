#include "host/app/PrmFile.h"

#include "host/app/IniText.h"

#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

const QString Section = u"Client"_s;

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

QString TPrmFile::GetTpFullName() const
{
    const QString name = Name.trimmed();
    const QString second = Name2.trimmed();
    if (second.isEmpty())
        return name;
    return name.isEmpty() ? second : name + u' ' + second;
}

QString TPrmFile::ClientTypeName(QChar clientType)
{
    switch (clientType.toUpper().unicode()) {
    case u'E':
        return u"Exempt Organization"_s;
    case u'C':
        return u"Corporation"_s;
    case u'S':
        return u"S Corporation"_s;
    case u'I':
        return u"Individual"_s;
    case u'P':
        return u"Partnership"_s;
    case u'F':
        return u"Fiduciary"_s;
    default:
        return {};
    }
}

void TPrmFile::Load(const QString& clientFile)
{
    const QString path = clientFile + u".prm"_s;
    if (!QFileInfo(path).isFile())
        throw EMissingFile(u"The client's permanent file %1 is missing."_s.arg(Native(path)));

    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        throw EBadDataFile(u"The client's permanent file %1 cannot be read."_s.arg(Native(path)));

    // Read into a copy so that a refused file leaves this object as it was.
    TPrmFile read;
    read.ClientFile = clientFile;
    ini.beginGroup(Section);
    read.Name = IniText(ini, u"Name"_s);
    read.Name2 = IniText(ini, u"Name2"_s);
    read.Address = IniText(ini, u"Address"_s);
    read.City = IniText(ini, u"City"_s);
    read.State = IniText(ini, u"State"_s);
    read.Zip = IniText(ini, u"Zip"_s);
    read.SSNorFEIN = IniText(ini, u"SSNorFEIN"_s);
    read.Phone = IniText(ini, u"Phone"_s);
    read.EMail = IniText(ini, u"EMail"_s);
    read.Addressee = IniText(ini, u"Addressee"_s);
    read.SalutationName = IniText(ini, u"SalutationName"_s);
    const QString type = IniText(ini, u"ClientType"_s);
    const QString month = IniText(ini, u"FYEndMonth"_s);
    ini.endGroup();

    if (type.size() != 1 || !type[0].isLetter())
        throw EBadDataFile(u"%1 is not a client's permanent file: it names no client type."_s.arg(Native(path)));
    read.ClientType = type[0].toUpper();
    if (read.Name.isEmpty())
        throw EBadDataFile(u"%1 is not a client's permanent file: it names no client."_s.arg(Native(path)));
    if (!month.isEmpty()) {
        bool ok = false;
        read.FYEndMonth = month.toInt(&ok);
        if (!ok || read.FYEndMonth < 1 || read.FYEndMonth > 12)
            throw EBadDataFile(u"The client's permanent file %1 has a fiscal year end month of \"%2\"."_s.arg(
                Native(path), month));
    }
    *this = read;
}

void TPrmFile::Save() const
{
    if (ClientFile.isEmpty())
        throw Exception(u"The client has no client file name."_s);
    const QString path = Path();
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QSettings ini(path, QSettings::IniFormat);
        // QSettings writes a temporary file and renames it over the old one:
        // a failed save leaves the client's old file whole.
        ini.setAtomicSyncRequired(true);
        ini.beginGroup(Section);
        ini.setValue(u"Name"_s, Name);
        ini.setValue(u"Name2"_s, Name2);
        ini.setValue(u"Address"_s, Address);
        ini.setValue(u"City"_s, City);
        ini.setValue(u"State"_s, State);
        ini.setValue(u"Zip"_s, Zip);
        ini.setValue(u"SSNorFEIN"_s, SSNorFEIN);
        ini.setValue(u"Phone"_s, Phone);
        ini.setValue(u"EMail"_s, EMail);
        ini.setValue(u"Addressee"_s, Addressee);
        ini.setValue(u"SalutationName"_s, SalutationName);
        ini.setValue(u"ClientType"_s, QString(ClientType));
        ini.setValue(u"FYEndMonth"_s, QString::number(FYEndMonth));
        ini.endGroup();
        ini.sync();
        if (ini.status() == QSettings::NoError)
            return;
    }
    LogData(u"Permanent file not written: "_s + path);
    throw Exception(u"The client's permanent file %1 could not be written."_s.arg(Native(path)));
}

QStringList TPrmFile::ClientFiles(const QString& folder)
{
    QDir dir(folder);
    QStringList files;
    for (const QFileInfo& info : dir.entryInfoList({u"*.prm"_s}, QDir::Files, QDir::Name)) {
        // The filter ignores case; Path() does not.
        if (info.suffix() == u"prm"_s)
            files << dir.filePath(info.completeBaseName());
    }
    return files;
}
