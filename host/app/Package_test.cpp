/*
 * Tests TPackage against module libraries the build makes for testing. The covered cases are
 * loading a module by program number, unloading it through Unload or the destructor, refusing
 * libraries that are missing, unloadable or not modules, undoing a failed start-up, keeping a
 * data-module build failure, and the order of the folder search. The fixture sets
 * PARVEN_MODULE_DIR to the build's test module folder. Tests that need a folder without modules
 * point it at FEmpty instead. Several tests load the same module again after an unload, checking
 * that its class and data module leave the host's registries and come back.
 */
#include "host/app/Package.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/Return.h"
#include "host/runtime/calc/DataModule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include <dlfcn.h>

#include "BuildPaths.h"
#include "host/runtime/util/QStringPrint_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// The loader logs what it loads and refuses; keep that out of the developer's own log.
class TLogInTempFolder : public ::testing::Environment {
public:
    // SetUp runs before any test, so every line the loader logs lands in the temporary folder,
    // which lives as long as this environment object.
    void SetUp() override { SetLogFile(FDir.filePath(u"app-tests.log"_s)); }

private:
    QTemporaryDir FDir;
};
// Google Test takes ownership of the environment; the variable exists only so the registration
// runs during static initialization, before the tests start.
[[maybe_unused]] ::testing::Environment* const LogEnvironment =
    ::testing::AddGlobalTestEnvironment(new TLogInTempFolder);

// Gives a thread id the text a standard stream writes for it, so the test's own thread can be
// compared with the text the module stored.
QString ThreadText(std::thread::id id)
{
    std::ostringstream text;
    text << id;
    return QString::fromStdString(text.str());
}

// The test module is not in the program table: it is made a program here.
TProgramInfo TestModProgram(const QString& moduleName = u"TestMod24"_s)
{
    // Program number 90 with letter 'T'; on Linux the module name becomes libTestMod24.so through
    // LibraryFileNames.
    return {90, u"Test Module"_s, u'T', moduleName, QString()};
}

// Only Exception is caught, so any other exception from GetRet escapes and fails the test; a
// successful load returns the marker text.
QString ErrorOfGetRet(TPackage& package)
{
    try {
        package.GetRet();
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"(no exception)"_s;
}

class PackageTest : public ::testing::Test {
protected:
    // An invalid FEmpty has an empty path, which ModuleFolders drops, so tests that point the
    // search there would silently search only beside the executable.
    void SetUp() override { ASSERT_TRUE(FEmpty.isValid()); }

    TEnvironmentVariable FModuleDir{"PARVEN_MODULE_DIR", QStringLiteral(PARVEN_TEST_MODULE_DIR)};
    QTemporaryDir FEmpty;
};

TEST_F(PackageTest, ModuleLoadedByProgramHandsOutItsReturnAndPageClass)
{
    TestApplication();
    TPackage package(TestModProgram());
    EXPECT_TRUE(package.Installed());
    EXPECT_FALSE(package.Loaded());
    EXPECT_FALSE(ClassRegistered(u"TFmTestModPage"_s));

    TReturn* ret = package.GetRet();
    ASSERT_NE(ret, nullptr);
    EXPECT_TRUE(package.Loaded());
    // A second GetRet returns the cached FReturn without touching the library again.
    EXPECT_EQ(package.GetRet(), ret) << "a second GetRet loaded the module again";
    EXPECT_EQ(ret->Program(), 90);

    // The data module was built on the loader thread and joined the host's registry.
    ASSERT_TRUE(ret->GetLoaded());
    ASSERT_NE(ret->DataModule(), nullptr);
    EXPECT_EQ(ret->DataModule()->Name(), u"DmTestMod"_s);
    EXPECT_EQ(FindDataModule(u"dmtestmod"), ret->DataModule());
    // Text differing from the test thread's id shows the data module was built on a thread other
    // than the one that called GetRet.
    const QString builtOn = ret->DataModule()->CalcLayer->Element(u"ceLoaderThread")->Text();
    EXPECT_FALSE(builtOn.isEmpty());
    EXPECT_NE(builtOn, ThreadText(std::this_thread::get_id()));

    // The page class is the host's to create, by any spelling of its name.
    const TClassFactory factory = FindClass(u"tfmtestmodpage"_s);
    ASSERT_TRUE(factory);
    ret->SetupInputForms();
    ASSERT_EQ(ret->InputForms().size(), 1u);
    EXPECT_EQ(ret->InputForms()[0]->GetFormClass(), u"TFmTestModPage"_s);
    {
        // Created without a parent and destroyed before Unload, while the library that holds the
        // page's code is still mapped.
        std::unique_ptr<QWidget> page(factory(nullptr));
        auto* form = dynamic_cast<TPageForm*>(page.get());
        ASSERT_NE(form, nullptr) << "the module's page is no TPageForm";
        EXPECT_EQ(form->objectName(), u"FmTestModPage"_s);
    }

    package.Unload();
    // After Unload the module's finalizations have withdrawn both its page class and its data
    // module.
    EXPECT_FALSE(package.Loaded());
    EXPECT_FALSE(ClassRegistered(u"TFmTestModPage"_s));
    EXPECT_FALSE(FindClass(u"TFmTestModPage"_s));
    EXPECT_EQ(FindDataModule(u"DmTestMod"), nullptr);

    // Loaded again from scratch: a new start-up, a new loader.
    TReturn* again = package.GetRet();
    ASSERT_NE(again, nullptr);
    // The registry lookup ignores case, as the lowercase spelling shows.
    EXPECT_TRUE(ClassRegistered(u"tfmTestModPage"_s));
    ASSERT_TRUE(again->GetLoaded());
    ASSERT_NE(again->DataModule(), nullptr);
    EXPECT_EQ(FindDataModule(u"DmTestMod"), again->DataModule());
}

TEST_F(PackageTest, DestructorUnloadsTheModule)
{
    {
        TPackage package(TestModProgram());
        ASSERT_NE(package.GetRet(), nullptr);
        EXPECT_TRUE(ClassRegistered(u"TFmTestModPage"_s));
    }
    // The destructor calls Unload, so leaving the scope withdraws the class.
    EXPECT_FALSE(ClassRegistered(u"TFmTestModPage"_s));
    EXPECT_EQ(FindDataModule(u"DmTestMod"), nullptr);
}

TEST_F(PackageTest, ProgramsWithoutModuleAreNotInstalled)
{
    struct TCase {
        QChar ClientType;
        int Program;
        const char* Message;
    };
    // Neither program has a module name, so GetRet raises before looking for any file, and
    // Installed is false because LibraryPath is empty.
    const TCase cases[] = {
        {u'I', prIndividual, "The Individual program is not installed."},
        {u'F', prFiduciary, "The Fiduciary program is not installed."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString(c.ClientType).toStdString());
        const int program = ProgramOfClientType(c.ClientType);
        ASSERT_EQ(program, c.Program);
        const TProgramInfo* info = FindProgram(program);
        ASSERT_NE(info, nullptr);
        TPackage package(*info);
        EXPECT_FALSE(package.Installed());
        EXPECT_EQ(ErrorOfGetRet(package), QString::fromUtf8(c.Message));
        EXPECT_FALSE(package.Loaded());
    }
}

TEST_F(PackageTest, MissingLibraryIsNamed)
{
    TEnvironmentVariable moduleDir("PARVEN_MODULE_DIR", FEmpty.path());
    // With no file in the only environment folder, LibraryPath falls back to the first folder
    // joined with the first candidate name, so the message names libAbsent24.so.
    TPackage package({prExempt, u"Exempt Organization"_s, u'N', u"Absent24"_s, u"E"_s});
    EXPECT_FALSE(package.Installed());
    EXPECT_EQ(ErrorOfGetRet(package),
              u"The Exempt Organization program is not installed: libAbsent24.so was not found."_s);
    EXPECT_FALSE(package.Loaded());
}

TEST_F(PackageTest, LibraryThatIsNoModuleIsRefusedAndUnloaded)
{
    TPackage package(TestModProgram(u"TestModBare24"_s));
    ASSERT_TRUE(package.Installed());
    // The second attempt runs the whole load again and must fail the same way, showing the refusal
    // left no half-loaded state.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QString message = ErrorOfGetRet(package);
        EXPECT_TRUE(message.startsWith(u"The Test Module program cannot be loaded from "_s)) << message.toStdString();
        EXPECT_TRUE(message.contains(u"libTestModBare24.so"_s)) << message.toStdString();
        EXPECT_TRUE(message.contains(u"not a module"_s)) << message.toStdString();
        // PackageInitialize is resolved first, so it is always the first name listed as missing.
        EXPECT_TRUE(message.contains(u"PackageInitialize"_s)) << "the loader's error is missing: "
                                                              << message.toStdString();
        EXPECT_FALSE(package.Loaded());
    }
    // Asked of the system, not of Qt: is the library still mapped?
    void* handle = ::dlopen(QFile::encodeName(package.LibraryPath()).constData(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(handle, nullptr) << "the refused library stayed loaded";
    if (handle)
        ::dlclose(handle);
}

TEST_F(PackageTest, LibraryThatDoesNotLoadIsRefused)
{
    {
        QFile broken(QDir(FEmpty.path()).filePath(u"libBroken24.so"_s));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        // Installed only checks that the file exists, so it reports true; the failure comes from
        // QLibrary::load.
        broken.write("this is no shared library\n");
    }
    TEnvironmentVariable moduleDir("PARVEN_MODULE_DIR", FEmpty.path());
    TPackage package(TestModProgram(u"Broken24"_s));
    EXPECT_TRUE(package.Installed());
    const QString message = ErrorOfGetRet(package);
    EXPECT_TRUE(message.startsWith(u"The Test Module program cannot be loaded from "_s)) << message.toStdString();
    EXPECT_TRUE(message.contains(u"libBroken24.so: "_s)) << message.toStdString();
    // The 16 is the length of "libBroken24.so: ", so the message must carry the loader's error
    // text after the path.
    EXPECT_GT(message.size(), message.indexOf(u"libBroken24.so: "_s) + 16) << "no loader error";
    EXPECT_FALSE(package.Loaded());
}

TEST_F(PackageTest, BuilderFailureOfAModuleReachesEveryWaiter)
{
    const QString why = u"DmTestMod could not be built: the test said so"_s;
    // With these set, the test expects the data module's build to fail with this text, after a
    // delay.
    TEnvironmentVariable fail("PARVEN_TESTMOD_FAIL", why);
    TEnvironmentVariable delay("PARVEN_TESTMOD_DELAY_MS", u"50"_s);
    TPackage package(TestModProgram());
    TReturn* ret = package.GetRet();
    ASSERT_NE(ret, nullptr);
    // Each of three waits gets the same message: the failure is kept rather than handed to the
    // first waiter only.
    for (int call = 0; call < 3; ++call) {
        try {
            ret->WaitForDataModuleToBeLoaded();
            ADD_FAILURE() << "call " << call << " did not raise";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), why);
        }
    }
    EXPECT_THROW(ret->GetLoaded(), Exception);
    EXPECT_FALSE(ret->Loaded());
    EXPECT_EQ(ret->DataModule(), nullptr);
    package.Unload();
    EXPECT_FALSE(ClassRegistered(u"TFmTestModPage"_s));
}

TEST_F(PackageTest, FailedStartUpIsUndoneAndRaised)
{
    {
        // The start-up raises; GetRet runs the finalization and then refuses, ending the message
        // with the start-up's own text through MessageOf.
        TEnvironmentVariable fail("PARVEN_TESTMOD_INIT_FAIL", u"no licence for this module"_s);
        TPackage package(TestModProgram());
        const QString message = ErrorOfGetRet(package);
        EXPECT_TRUE(message.startsWith(u"The Test Module program cannot be loaded from "_s)) << message.toStdString();
        EXPECT_TRUE(message.endsWith(u"its start-up failed: no licence for this module"_s)) << message.toStdString();
        EXPECT_FALSE(package.Loaded());
        // Its finalization ran: the class it had registered is gone again.
        EXPECT_FALSE(ClassRegistered(u"TFmTestModPage"_s));
    }
    // A fresh package loads normally afterwards, showing the failed start-up left the module able
    // to start again.
    TPackage package(TestModProgram());
    ASSERT_NE(package.GetRet(), nullptr);
    EXPECT_TRUE(package.GetRet()->GetLoaded());
}

// Where the libraries are looked for: the environment's folders first, then
// the "lib" folder beside the executable's folder (where the build puts them).
TEST_F(PackageTest, LibraryFoundInEnvironmentFolderFirstThenBesideTheExecutable)
{
    const QString built = QDir(QStringLiteral(PARVEN_TEST_MODULE_DIR)).filePath(u"libTestMod24.so"_s);
    ASSERT_TRUE(QFileInfo(built).isFile());
    {
        TEnvironmentVariable moduleDir("PARVEN_MODULE_DIR", FEmpty.path());
        const QStringList folders = TPackage::ModuleFolders();
        ASSERT_GE(folders.size(), 2);
        // Environment folders come first, made absolute and cleaned.
        EXPECT_EQ(folders[0], QDir(FEmpty.path()).absolutePath());
        // The build puts executables in bin/ and modules in lib/.
        TPackage package(TestModProgram());
        // FEmpty holds no module, so the search falls through to the lib folder beside the
        // executable's folder, where the build put the module.
        EXPECT_EQ(QFileInfo(package.LibraryPath()).canonicalFilePath(), QFileInfo(built).canonicalFilePath());
        EXPECT_TRUE(package.Installed());

        const QString copy = QDir(FEmpty.path()).filePath(u"libTestMod24.so"_s);
        ASSERT_TRUE(QFile::copy(built, copy));
        // Once a copy sits in the first folder, it wins over the one in lib.
        EXPECT_EQ(package.LibraryPath(), copy);
    }
    {
        // An empty variable splits into no folders, leaving only the folders beside the
        // executable.
        TEnvironmentVariable moduleDir("PARVEN_MODULE_DIR", QString());
        TPackage package(TestModProgram());
        EXPECT_TRUE(package.Installed()) << "not found beside the executable";
    }
}

}  // namespace
