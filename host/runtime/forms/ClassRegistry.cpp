/*
 * Keeps one process-wide table from the lower-cased class name to the name as registered and its
 * factory. A single mutex guards it, and each function holds that lock for its whole body, so
 * lookups by any case of the name see whole entries.
 */
#include "host/runtime/forms/ClassRegistry.h"

#include <QHash>
#include <QMutex>

namespace {

struct TRegistry {
    QMutex Lock;
    QHash<QString, std::pair<QString, TClassFactory>> Classes;  // lower-case name -> (name, factory)
};

TRegistry& Registry()
{
    // A function-local static is built on first call, so a library can register classes while its
    // own statics are still being initialised.
    static TRegistry registry;
    return registry;
}

}  // namespace

void RegisterClass(const QString& className, TClassFactory factory)
{
    QMutexLocker lock(&Registry().Lock);
    Registry().Classes.insert(className.toLower(), {className, std::move(factory)});
}

void UnRegisterClass(const QString& className)
{
    QMutexLocker lock(&Registry().Lock);
    Registry().Classes.remove(className.toLower());
}

TClassFactory FindClass(const QString& className)
{
    QMutexLocker lock(&Registry().Lock);
    // For a missing key, value() returns a default pair whose factory is an empty function.
    return Registry().Classes.value(className.toLower()).second;
}

bool ClassRegistered(const QString& className)
{
    QMutexLocker lock(&Registry().Lock);
    return Registry().Classes.contains(className.toLower());
}

QStringList RegisteredClasses()
{
    QMutexLocker lock(&Registry().Lock);
    QStringList names;
    for (const auto& entry : Registry().Classes)
        names << entry.first;
    names.sort(Qt::CaseInsensitive);
    return names;
}
