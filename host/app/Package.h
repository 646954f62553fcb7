#pragma once
// A program's package: the module library that implements it, loaded at run
// time by program number. Loading runs the library's unit initializations
// (its exported PackageInitialize: class registration, singletons), then asks
// it for its return object (exported GetReturn). Unloading runs its
// finalizations (exported PackageFinalize) and withdraws its classes.
//
// A module library exports, with C linkage:
//   void PackageInitialize();   TReturn* GetReturn();   void PackageFinalize();

#include "host/app/Programs.h"

#include <QLibrary>

#include <memory>

class TReturn;

class TPackage {
public:
    explicit TPackage(const TProgramInfo& program);
    ~TPackage();
    TPackage(const TPackage&) = delete;
    TPackage& operator=(const TPackage&) = delete;

    int Program() const { return FProgram.Number; }
    const QString& Name() const { return FProgram.Name; }
    QChar Letter() const { return FProgram.Letter; }
    QString GetModuleName() const { return FProgram.ModuleName; }
    bool Installed() const;  // the library file is there
    bool Loaded() const { return FReturn != nullptr; }

    // The return object, loading the library first. Raises Exception with a
    // message a preparer can act on when the program is not installed or the
    // library is not a module of this program.
    TReturn* GetRet();
    void Unload();

    // Whether a client of this program is open.
    bool ClientOpen() const { return FClientOpen; }
    void SetClientOpen(bool open) { FClientOpen = open; }

    // Where module libraries are looked for: PARVEN_MODULE_DIR, else the
    // "lib" folder beside the executable's folder, else the executable's own.
    static QStringList ModuleFolders();
    QString LibraryPath() const;

private:
    TProgramInfo FProgram;
    std::unique_ptr<QLibrary> FLibrary;
    TReturn* FReturn = nullptr;
    bool FClientOpen = false;
};

// Defines a module library's three entries. Its unit start and end run once
// however often the host calls them (the host's start-up may call them more
// than once), and a start-up that fails is undone by the finalization the
// loader calls next. Used once, at namespace scope, in the unit that owns
// the library's return object.
#define PARVEN_PACKAGE_ENTRIES(initializeUnits, finalizeUnits, returnObject)                \
    namespace {                                                                              \
    int PackageUnitCount = 0;                                                                \
    }                                                                                        \
    extern "C" {                                                                             \
    Q_DECL_EXPORT void PackageInitialize()                                                   \
    {                                                                                        \
        if (PackageUnitCount++ == 0)                                                         \
            initializeUnits();                                                               \
    }                                                                                        \
    Q_DECL_EXPORT TReturn* GetReturn() { return returnObject; }                              \
    Q_DECL_EXPORT void PackageFinalize()                                                     \
    {                                                                                        \
        if (PackageUnitCount > 0 && --PackageUnitCount == 0)                                 \
            finalizeUnits();                                                                 \
    }                                                                                        \
    }
