#include "host/app/IniText.h"

#include <QSettings>
#include <QStringList>

using namespace Qt::StringLiterals;

QString IniText(const QSettings& ini, const QString& key)
{
    const QVariant value = ini.value(key);
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u", "_s);
    return value.toString().trimmed();
}

bool IniFlag(const QSettings& ini, const QString& key, bool byDefault)
{
    const QString text = IniText(ini, key);
    if (text.isEmpty())
        return byDefault;
    return text.compare(u"Y"_s, Qt::CaseInsensitive) == 0 || text.compare(u"true"_s, Qt::CaseInsensitive) == 0 ||
           text == u"1"_s;
}
