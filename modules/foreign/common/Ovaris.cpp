/*
 * Keeps a process-wide list of named page and dialog factories, which static TOvarisClass objects
 * fill as they are constructed. OvarisInitialize and OvarisFinalize keep a use count: only the
 * first initialize registers every factory with the form class registry, and only the finalize
 * that brings the count back to zero unregisters them.
 */
#include "modules/foreign/common/Ovaris.h"

#include "host/runtime/forms/ClassRegistry.h"

#include <vector>

namespace {

struct TOvarisClassEntry {
    QString Name;
    std::function<QWidget*(QWidget*)> Factory;
};

std::vector<TOvarisClassEntry>& OvarisClasses()
{
    // A function-local static is built on first use, so TOvarisClass objects in other units can
    // add to it whatever order their static initialization runs in.
    static std::vector<TOvarisClassEntry> classes;
    return classes;
}

// Both modules may be loaded at once: the classes go with the last of them.
int OvarisUsers = 0;

}  // namespace

TOvarisClass::TOvarisClass(const char16_t* name, std::function<QWidget*(QWidget*)> factory)
{
    OvarisClasses().push_back({QString::fromUtf16(name), std::move(factory)});
}

QStringList OvarisClassNames()
{
    QStringList names;
    for (const TOvarisClassEntry& entry : OvarisClasses())
        names << entry.Name;
    return names;
}

void OvarisInitialize()
{
    // Only the call that finds the count at zero registers; later calls only count.
    if (OvarisUsers++ > 0)
        return;
    for (const TOvarisClassEntry& entry : OvarisClasses())
        RegisterClass(entry.Name, entry.Factory);
}

void OvarisFinalize()
{
    // A finalize with the count already at zero does nothing. Only the one that brings it from 1
    // to 0 unregisters the classes.
    if (OvarisUsers == 0 || --OvarisUsers > 0)
        return;
    for (const TOvarisClassEntry& entry : OvarisClasses())
        UnRegisterClass(entry.Name);
}
