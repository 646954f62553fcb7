#include "modules/exempt/schedules/SchModules.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

// Function-local, so a registrar in any unit finds the list made whatever
// the order the library's units are initialized in.
std::vector<TScheduleModule>& Modules()
{
    static std::vector<TScheduleModule> modules;
    return modules;
}

// Schedules are made and connected in the letters' order, whatever order
// their units registered in.
void Sort()
{
    std::stable_sort(Modules().begin(), Modules().end(),
                     [](const TScheduleModule& a, const TScheduleModule& b) { return a.Name < b.Name; });
}

}  // namespace

TScheduleModuleRegistrar::TScheduleModuleRegistrar(TScheduleModule module)
{
    Modules().push_back(std::move(module));
    Sort();
}

void CreateScheduleModules()
{
    for (const TScheduleModule& m : Modules())
        if (m.Create)
            m.Create();
}

void FreeScheduleModules()
{
    for (auto it = Modules().rbegin(); it != Modules().rend(); ++it)
        if (it->Free)
            it->Free();
}

void ConnectScheduleModules(TDmNClc& main)
{
    for (const TScheduleModule& m : Modules())
        if (m.Connect)
            m.Connect(main);
}

QStringList ScheduleModuleNames()
{
    QStringList names;
    for (const TScheduleModule& m : Modules())
        names << m.Name;
    return names;
}
