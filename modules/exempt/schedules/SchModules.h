#pragma once
// The schedule modules of the 990 as the return object sees them. Each
// schedule's unit registers its module once, with a static registrar; the
// module library makes every registered module when it loads (before the
// first client's file is read, so their records are adopted), hands each main
// data module it makes to every schedule to plug in its operations, and frees
// the modules when it unloads.

#include <QString>

#include <functional>

class TDmNClc;

struct TScheduleModule {
    QString Name;  // the data module's component name, "Dm990SchA"
    std::function<void()> Create;
    std::function<void()> Free;
    // Fills the main data module's neighbour operations and rollover step
    // with this schedule's, each reaching the module at the time of the call.
    std::function<void(TDmNClc&)> Connect;
};

class TScheduleModuleRegistrar {
public:
    explicit TScheduleModuleRegistrar(TScheduleModule module);
};

void CreateScheduleModules();
void FreeScheduleModules();
void ConnectScheduleModules(TDmNClc& main);
// The registered modules' names, in the order made.
QStringList ScheduleModuleNames();
