#pragma once
// The schedule modules of the 990 as the return object sees them. Each
// schedule's unit registers its module once, with a static registrar; the
// module library makes every registered module when it loads (before the
// first client's file is read, so their records are adopted), hands each main
// data module it makes to every schedule to plug in its operations, and frees
// the modules when it unloads.

#include <QString>

#include <functional>
#include <type_traits>

class TDmNClc;

struct TScheduleModule {
    QString Name;  // the data module's component name, "Dm990SchA"
    std::function<void()> Create;
    std::function<void()> Free;
    // Fills the main data module's neighbour operations and rollover step
    // with this schedule's, each reaching the module at the time of the call.
    std::function<void(TDmNClc&)> Connect;
};

// A schedule whose one module lives in `global`: made when there is none,
// freed by deleting it (its constructor and destructor set the global).
template <class M>
TScheduleModule ScheduleModule(QString name, M* const& global, std::function<void(TDmNClc&)> connect = {})
{
    return {std::move(name),
            [&global] {
                if (!global)
                    new M;
            },
            [&global] { delete global; }, std::move(connect)};
}

class TScheduleModuleRegistrar {
public:
    explicit TScheduleModuleRegistrar(TScheduleModule module);
};

void CreateScheduleModules();
void FreeScheduleModules();
void ConnectScheduleModules(TDmNClc& main);
// The registered modules' names, in the order made.
QStringList ScheduleModuleNames();

// A neighbour operation or rollover step that calls a routine of the module
// the global `module` points to when it runs: the module may be made again
// after the main data module was connected. Without the module the call does
// nothing and answers the result type's empty value.
template <class M, class R, class... Args>
std::function<R(Args...)> ModuleStep(M* const& module, R (M::*routine)(Args...))
{
    return [&module, routine](Args... args) -> R {
        if (!module)
            return R();
        return (module->*routine)(args...);
    };
}
template <class M, class R, class... Args>
std::function<R(Args...)> ModuleStep(M* const& module, R (M::*routine)(Args...) const)
{
    return [&module, routine](Args... args) -> R {
        if (!module)
            return R();
        return (module->*routine)(args...);
    };
}
// The same for a routine that is handed the main data module first.
template <class M, class N, class... Args>
std::function<void(Args...)> ModuleStep(M* const& module, void (M::*routine)(N&, Args...),
                                        std::type_identity_t<N>& main)
{
    return [&module, routine, &main](Args... args) {
        if (module)
            (module->*routine)(main, args...);
    };
}
