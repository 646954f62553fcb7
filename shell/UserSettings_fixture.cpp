/*
 * Points user-scope settings of both formats at the fixture's own folder FDir and reads, writes
 * and checks placement keys through the same PlacementSettings and SavePlacementSettings the
 * window uses, prefixing each name with the "PARVEN/" group.
 */
#include "shell/UserSettings_fixture.h"

#include "shell/SysMenu.h"

#include "host/app/IniText.h"

#include <QSettings>

TUserSettingsFolder::TUserSettingsFolder()
{
    // On Unix both formats read the same files; each is pointed here.
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, FDir.path());
}

QString TUserSettingsFolder::Stored(const QString& name)
{
    return TFmSysMenu::PlacementSettings().value(QStringLiteral("PARVEN/") + name).toString();
}

void TUserSettingsFolder::Store(const QString& name, const QVariant& value)
{
    TIniFile settings = TFmSysMenu::PlacementSettings();
    settings.setValue(QStringLiteral("PARVEN/") + name, value);
    TFmSysMenu::SavePlacementSettings(settings);
}

bool TUserSettingsFolder::Contains(const QString& name)
{
    return TFmSysMenu::PlacementSettings().contains(QStringLiteral("PARVEN/") + name);
}
