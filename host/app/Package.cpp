#include "host/app/Package.h"

#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <exception>

#if defined(Q_OS_UNIX)
#include <dlfcn.h>
#endif

using namespace Qt::StringLiterals;

namespace {

using TPackageInitialize = void (*)();
using TGetReturn = TReturn* (*)();
using TPackageFinalize = void (*)();

// The executable's folder. Without an application object (tools, tests that
// make no QCoreApplication) Qt cannot say, so ask the system.
QString ExecutableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
#if defined(Q_OS_LINUX)
    const QFileInfo self(u"/proc/self/exe"_s);
    if (self.exists())
        return QFileInfo(self.canonicalFilePath()).absolutePath();
#endif
    return QDir::currentPath();
}

// The file names a module library may have on this platform, the one the
// build makes first.
QStringList LibraryFileNames(const QString& moduleName)
{
#if defined(Q_OS_WIN)
    return {moduleName + u".dll"_s};
#elif defined(Q_OS_MACOS)
    return {u"lib"_s + moduleName + u".dylib"_s, u"lib"_s + moduleName + u".so"_s, moduleName + u".so"_s};
#else
    return {u"lib"_s + moduleName + u".so"_s, moduleName + u".so"_s};
#endif
}

// The message of whatever a module's entry raised, taken as text so that the
// exception object (whose code may live in the library) is gone before the
// library is unloaded.
QString MessageOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return u"an unknown error"_s;
    }
}

// Why the last entry could not be resolved. Qt 6 leaves its error text
// alone when a symbol is missing; the system loader still says why.
QString ResolveError(const QLibrary& library)
{
#if defined(Q_OS_UNIX)
    if (const char* error = ::dlerror())
        return QString::fromLocal8Bit(error);
#endif
    return library.errorString();
}

}  // namespace

TPackage::TPackage(const TProgramInfo& program) : FProgram(program) {}

TPackage::~TPackage() { Unload(); }

QStringList TPackage::ModuleFolders()
{
    QStringList folders;
    const auto add = [&folders](const QString& folder) {
        if (folder.isEmpty())
            return;
        const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
        if (!folders.contains(clean))
            folders.append(clean);
    };
    // PARVEN_MODULE_DIR may name several folders, as PATH does.
    const QString fromEnvironment = qEnvironmentVariable("PARVEN_MODULE_DIR");
    for (const QString& folder : fromEnvironment.split(QDir::listSeparator(), Qt::SkipEmptyParts))
        add(folder);
    const QString exeFolder = ExecutableFolder();
    add(exeFolder + u"/../lib"_s);
    add(exeFolder);
    return folders;
}

QString TPackage::LibraryPath() const
{
    if (FProgram.ModuleName.isEmpty())
        return {};
    const QStringList folders = ModuleFolders();
    const QStringList names = LibraryFileNames(FProgram.ModuleName);
    for (const QString& folder : folders)
        for (const QString& name : names) {
            const QFileInfo candidate(QDir(folder).filePath(name));
            if (candidate.isFile())
                return candidate.absoluteFilePath();
        }
    // Not there: where it would be, so the message can name the file.
    return QDir(folders.value(0)).filePath(names.first());
}

bool TPackage::Installed() const
{
    const QString path = LibraryPath();
    return !path.isEmpty() && QFileInfo(path).isFile();
}

TReturn* TPackage::GetRet()
{
    if (FReturn)
        return FReturn;

    if (FProgram.ModuleName.isEmpty())
        throw Exception(u"The %1 program is not installed."_s.arg(FProgram.Name));
    const QString path = LibraryPath();
    if (!QFileInfo(path).isFile()) {
        LogData(u"Package %1: %2 not found in %3"_s.arg(FProgram.Name, QFileInfo(path).fileName(),
                                                         ModuleFolders().join(u", "_s)));
        throw Exception(
            u"The %1 program is not installed: %2 was not found."_s.arg(FProgram.Name, QFileInfo(path).fileName()));
    }

    LogData(u"Loading package %1"_s.arg(QDir::toNativeSeparators(path)));
    auto library = std::make_unique<QLibrary>(path);
    // Every symbol is bound at load: a module built against another host is
    // refused here, not halfway through a client.
    library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library->load())
        throw Exception(u"The %1 program cannot be loaded from %2: %3"_s.arg(
            FProgram.Name, QDir::toNativeSeparators(path), library->errorString()));

    const auto refuse = [&](const QString& why) {
        library->unload();
        LogData(u"Package %1 refused: %2"_s.arg(FProgram.Name, why));
        throw Exception(
            u"The %1 program cannot be loaded from %2: %3"_s.arg(FProgram.Name, QDir::toNativeSeparators(path), why));
    };

    QStringList missing;
    QString loaderError;
    const auto entry = [&](const char* name) {
        const QFunctionPointer function = library->resolve(name);
        if (!function) {
            missing << QString::fromLatin1(name);
            if (loaderError.isEmpty())
                loaderError = ResolveError(*library);
        }
        return function;
    };
    const auto initialize = reinterpret_cast<TPackageInitialize>(entry("PackageInitialize"));
    const auto getReturn = reinterpret_cast<TGetReturn>(entry("GetReturn"));
    const auto finalize = reinterpret_cast<TPackageFinalize>(entry("PackageFinalize"));
    if (!missing.isEmpty())
        refuse(u"the library is not a module: it does not export %1 (%2)"_s.arg(missing.join(u", "_s), loaderError));

    // A module whose start-up fails is taken down again: its finalizations
    // undo whatever part of the start-up ran.
    std::exception_ptr error;
    TReturn* ret = nullptr;
    try {
        initialize();
        ret = getReturn();
    } catch (...) {
        error = std::current_exception();
    }
    if (error || !ret) {
        const QString why = error ? u"its start-up failed: %1"_s.arg(MessageOf(error))
                                  : u"the module gave no return object"_s;
        error = nullptr;
        try {
            finalize();
        } catch (...) {
            LogData(u"Package %1: finalization after a failed start-up raised: %2"_s.arg(
                FProgram.Name, MessageOf(std::current_exception())));
        }
        refuse(why);
    }

    FLibrary = std::move(library);
    FReturn = ret;
    return FReturn;
}

void TPackage::Unload()
{
    FClientOpen = false;
    if (!FLibrary) {
        FReturn = nullptr;
        return;
    }
    LogData(u"Unloading package %1"_s.arg(QDir::toNativeSeparators(FLibrary->fileName())));
    if (const auto finalize = reinterpret_cast<TPackageFinalize>(FLibrary->resolve("PackageFinalize"))) {
        // Unload runs from destructors and shutdown: a failing finalization
        // is recorded, and the library goes regardless.
        try {
            finalize();
        } catch (...) {
            LogData(u"Package %1: finalization raised: %2"_s.arg(FProgram.Name,
                                                                 MessageOf(std::current_exception())));
        }
    }
    FReturn = nullptr;
    FLibrary->unload();
    FLibrary.reset();
}
