#include "host/app/FirmInfo.h"

#include "host/app/IniText.h"
#include "host/app/PrivateFiles.h"

#include "host/runtime/archive/SafeWrite.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

const QString NameKey = u"PreparerName"_s;
const QString SigFontKey = u"SigFont"_s;
const QString HashKey = u"PasswordHash"_s;
// Where earlier versions kept the sign-in password itself.
const QString ClearPasswordKey = u"Password"_s;

// The section of a code as the file spells it; codes match without regard to
// case, as a preparer types them.
template <typename TSettings>
QString SectionOf(const TSettings& ini, const QString& code)
{
    const QString wanted = code.trimmed();
    for (const QString& group : ini.childGroups())
        if (group.compare(wanted, Qt::CaseInsensitive) == 0)
            return group;
    return {};
}

}  // namespace

QString TFirmInfo::GetCityLine() const
{
    const QString city = City.trimmed();
    const QString stateZip = (State.trimmed() + u' ' + Zip.trimmed()).trimmed();
    if (city.isEmpty())
        return stateZip;
    return stateZip.isEmpty() ? city : city + u", "_s + stateZip;
}

QString TFirmInfo::GetFirmPhone() const
{
    const QString firm = FirmPhone.trimmed();
    return firm.isEmpty() ? Phone.trimmed() : firm;
}

void TFirmInfo::Load(const QString& iniFile, const QString& code)
{
    if (!QFileInfo(iniFile).isFile())
        throw EMissingFile(u"The preparers' settings file %1 is missing."_s.arg(QDir::toNativeSeparators(iniFile)));
    QSettings ini(iniFile, PlainIniFormat());
    const QString section = SectionOf(ini, code);
    if (section.isEmpty() || !ini.contains(section + u'/' + NameKey))
        throw EMissingFile(u"There is no preparer \"%1\" in %2."_s.arg(code, QDir::toNativeSeparators(iniFile)));

    ini.beginGroup(section);
    TFirmInfo read;
    read.Code = section;
    read.PreparerName = IniText(ini, NameKey);
    read.SSN = IniText(ini, u"SSN"_s);
    read.PTIN = IniText(ini, u"PTIN"_s);
    read.SelfEmployed = IniFlag(ini, u"SelfEmployed"_s, false);
    read.PrintPreparer = IniFlag(ini, u"PrintPreparer"_s, true);
    read.FirmName = IniText(ini, u"FirmName"_s);
    read.AltFirmName = IniText(ini, u"AltFirmName"_s);
    read.UseAltFirmName = IniFlag(ini, u"UseAltFirmName"_s, false);
    read.EIN = IniText(ini, u"EIN"_s);
    read.Address = IniText(ini, u"Address"_s);
    read.City = IniText(ini, u"City"_s);
    read.State = IniText(ini, u"State"_s);
    read.Zip = IniText(ini, u"Zip"_s);
    read.Phone = IniText(ini, u"Phone"_s);
    read.FirmPhone = IniText(ini, u"FirmPhone"_s);
    read.PrintDate = IniFlag(ini, u"PrintDate"_s, true);
    read.PrintNameAsSignature = IniFlag(ini, u"PrintNameAsSignature"_s, false);
    read.SigFont = IniText(ini, SigFontKey);
    read.PasswordHash = ini.value(HashKey).toString().trimmed();
    // Not trimmed: a password is what the preparer typed.
    const QString clear = ini.value(ClearPasswordKey).toString();
    ini.endGroup();
    if (!clear.isEmpty() || ini.contains(section + u'/' + ClearPasswordKey)) {
        if (read.PasswordHash.isEmpty())
            read.SetPassword(clear);
        TIniFile saved(iniFile, SettingsFileWhat);
        if (!read.PasswordHash.isEmpty())
            saved.setValue(section + u'/' + HashKey, read.PasswordHash);
        saved.remove(section + u'/' + ClearPasswordKey);
        // The record signs in with its hash all the same; the file keeps the
        // clear password until it can be written.
        try {
            saved.Save();
            LogData(u"The sign-in password of %1 is now kept as a hash"_s.arg(section));
        } catch (const EFileNotWritten& e) {
            LogData(u"The sign-in password of %1 stays in the clear: %2"_s.arg(section, e.Message()));
        }
    }
    *this = read;
}

QString TFirmInfo::InstalledFamily(const QString& family)
{
    const QString wanted = family.trimmed();
    if (wanted.isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    const QStringList families = QFontDatabase::families();
    for (const QString& installed : families)
        if (installed.compare(wanted, Qt::CaseInsensitive) == 0)
            return installed;
    // A family some foundries share is listed as "Z003 [URW]".
    for (const QString& installed : families)
        if (installed.section(u" ["_s, 0, 0).compare(wanted, Qt::CaseInsensitive) == 0)
            return installed;
    return {};
}

QString TFirmInfo::DefaultSignatureFamily()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return u"Script"_s;
    // Every signed page asks while it is made: the installed families are
    // searched once a run.
    static const QString family = [] {
        for (const char16_t* wanted : {u"Z003", u"URW Chancery L", u"TeX Gyre Chorus", u"Chancery", u"Script",
                                       u"DejaVu Serif", u"Liberation Serif"})
            if (const QString installed = InstalledFamily(QString::fromUtf16(wanted)); !installed.isEmpty())
                return installed;
        return u"Serif"_s;
    }();
    return family;
}

QString TFirmInfo::SignatureFamily() const
{
    const QString installed = InstalledFamily(SigFont);
    return installed.isEmpty() ? DefaultSignatureFamily() : installed;
}

bool TFirmInfo::CheckPassword(const QString& password) const { return PasswordMatches(password, PasswordHash); }

void TFirmInfo::SetPassword(const QString& password) { PasswordHash = HashPassword(password); }

void TFirmInfo::Save(const QString& iniFile) const
{
    if (Code.trimmed().isEmpty())
        throw Exception(u"The preparer has no code."_s);
    QDir().mkpath(QFileInfo(iniFile).absolutePath());
    {
        TIniFile ini(iniFile, SettingsFileWhat);
        const QString existing = SectionOf(ini, Code);
        ini.beginGroup(existing.isEmpty() ? Code.trimmed() : existing);
        ini.setValue(NameKey, PreparerName);
        ini.setValue(u"SSN"_s, SSN);
        ini.setValue(u"PTIN"_s, PTIN);
        ini.setValue(u"SelfEmployed"_s, YorN(SelfEmployed));
        ini.setValue(u"PrintPreparer"_s, YorN(PrintPreparer));
        ini.setValue(u"FirmName"_s, FirmName);
        ini.setValue(u"AltFirmName"_s, AltFirmName);
        ini.setValue(u"UseAltFirmName"_s, YorN(UseAltFirmName));
        ini.setValue(u"EIN"_s, EIN);
        ini.setValue(u"Address"_s, Address);
        ini.setValue(u"City"_s, City);
        ini.setValue(u"State"_s, State);
        ini.setValue(u"Zip"_s, Zip);
        ini.setValue(u"Phone"_s, Phone);
        ini.setValue(u"FirmPhone"_s, FirmPhone);
        ini.setValue(u"PrintDate"_s, YorN(PrintDate));
        ini.setValue(u"PrintNameAsSignature"_s, YorN(PrintNameAsSignature));
        if (SigFont.trimmed().isEmpty())
            ini.remove(SigFontKey);
        else
            ini.setValue(SigFontKey, SigFont.trimmed());
        if (PasswordHash.isEmpty())
            ini.remove(HashKey);
        else
            ini.setValue(HashKey, PasswordHash);
        ini.remove(ClearPasswordKey);
        ini.endGroup();
        ini.Save();
    }
}

QString TFirmInfo::CheckNewCode(const QString& iniFile, const QString& code)
{
    const QString wanted = code.trimmed();
    if (wanted.isEmpty())
        return u"Enter the preparer's code."_s;
    if (wanted.size() > 10)
        return u"A preparer's code has at most 10 letters and digits."_s;
    for (const QChar c : wanted)
        if (!(c.isDigit() || (c.isLetter() && c.unicode() < 128)))
            return u"A preparer's code has letters and digits only."_s;
    // QSettings keeps the keys outside any section under "General".
    if (wanted.compare(u"General"_s, Qt::CaseInsensitive) == 0)
        return u"\"%1\" cannot be a preparer's code."_s.arg(wanted);
    // Any section counts: a preparer named like a module's settings section
    // would share its keys.
    if (QFileInfo(iniFile).isFile() && !SectionOf(QSettings(iniFile, PlainIniFormat()), wanted).isEmpty())
        return u"The code \"%1\" is taken."_s.arg(wanted);
    return {};
}

std::unique_ptr<TFirmInfo> TFirmInfo::LookupPTIN(const QString& iniFile, const QString& ptin)
{
    const QString wanted = ptin.trimmed();
    if (wanted.isEmpty())
        return nullptr;
    for (const QString& code : Codes(iniFile)) {
        auto record = std::make_unique<TFirmInfo>();
        record->Load(iniFile, code);
        if (record->PTIN.compare(wanted, Qt::CaseInsensitive) == 0)
            return record;
    }
    return nullptr;
}

QStringList TFirmInfo::Codes(const QString& iniFile)
{
    if (!QFileInfo(iniFile).isFile())
        return {};
    QSettings ini(iniFile, PlainIniFormat());
    QStringList codes;
    for (const QString& group : ini.childGroups())
        if (ini.contains(group + u'/' + NameKey))
            codes << group;
    codes.sort(Qt::CaseInsensitive);
    return codes;
}
